#include "SimResetKey.h"

#include <cstring>

#include "KXSecureLink.h"

namespace devsim {
namespace {
const char kHex[] = "0123456789abcdef";

std::string Hex(const uint8_t* data, size_t size)
{
    std::string out;
    for (size_t i = 0; i < size; ++i)
    {
        out += kHex[data[i] >> 4];
        out += kHex[data[i] & 15];
    }
    return out;
}

// The text between <tag> and </tag>; false without both.
bool Element(const std::string& text, const std::string& tag, std::string* out)
{
    const std::string open = "<" + tag + ">";
    const size_t begin = text.find(open);
    if (begin == std::string::npos)
    {
        return false;
    }
    const size_t end = text.find("</" + tag + ">", begin + open.size());
    if (end == std::string::npos)
    {
        return false;
    }
    *out = text.substr(begin + open.size(), end - begin - open.size());
    return true;
}
}  // namespace

std::string MakeKeyFile(const std::string& serial, const uint8_t challenge[kResetChallengeSize])
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KeyFile><Serial>" + serial + "</Serial><Challenge>" +
           Hex(challenge, kResetChallengeSize) + "</Challenge></KeyFile>\n";
}

bool ReadKeyFile(const std::string& text, std::string* serial, uint8_t challenge[kResetChallengeSize])
{
    std::string hex;
    if (!Element(text, "Serial", serial) || !Element(text, "Challenge", &hex) || hex.size() != 2 * kResetChallengeSize)
    {
        return false;
    }
    for (size_t i = 0; i < kResetChallengeSize; ++i)
    {
        const char* high = strchr(kHex, hex[2 * i]);
        const char* low = strchr(kHex, hex[2 * i + 1]);
        if (!high || !low || !*high || !*low)
        {
            return false;
        }
        challenge[i] = static_cast<uint8_t>((high - kHex) * 16 + (low - kHex));
    }
    return true;
}

std::string ResetAnswer(const std::string& secret, const std::string& serial,
                        const uint8_t challenge[kResetChallengeSize])
{
    uint8_t mac[32];
    kxwire::Hmac(reinterpret_cast<const uint8_t*>(secret.data()), secret.size(), "kx-lddp-reset",
                 reinterpret_cast<const uint8_t*>(serial.data()), serial.size(), challenge, kResetChallengeSize, mac);
    return Hex(mac, sizeof(mac));
}

std::string MakeAnswerFile(const std::string& secret, const std::string& keyFile)
{
    std::string serial;
    uint8_t challenge[kResetChallengeSize];
    if (!ReadKeyFile(keyFile, &serial, challenge))
    {
        return "";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ResetAnswer><Serial>" + serial + "</Serial><Answer>" +
           ResetAnswer(secret, serial, challenge) + "</Answer></ResetAnswer>\n";
}

bool ReadAnswerFile(const uint8_t* data, size_t size, std::string* answer)
{
    return Element(std::string(reinterpret_cast<const char*>(data), size), "Answer", answer) && answer->size() == 64;
}
}  // namespace devsim

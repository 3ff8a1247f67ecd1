#include "StreamUrl.h"

#include <cstring>

namespace vards {
namespace {
const char kScheme[] = "rtsp://";
const char kSuffix[] = "/av_stream";
const int kMaxStreamType = 9;

bool MustEncode(unsigned char c)
{
    return c < 0x20 || c == 0x7F || c == ' ' || c == ':' || c == '/' || c == '@' || c == '%' || c == '?' || c == '#';
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F')
    {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f')
    {
        return c - 'a' + 10;
    }
    return -1;
}

// Letters, digits, "." and "-", and ":" for IPv6; nothing that has a meaning in the URL.
bool ValidAddress(const std::string& address)
{
    if (address.empty() || address.size() > kMaxUrlAddress)
    {
        return false;
    }
    for (char c : address)
    {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
                        c == '-' || c == ':';
        if (!ok)
        {
            return false;
        }
    }
    return true;
}

// Decimal digits only, within [low, high].
bool ParseNumber(const std::string& text, long low, long high, long* value)
{
    if (text.empty() || text.size() > 5)
    {
        return false;
    }
    long result = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
        {
            return false;
        }
        result = result * 10 + (c - '0');
    }
    if (result < low || result > high)
    {
        return false;
    }
    *value = result;
    return true;
}

// Takes "[address]" or an address up to the given separator from the front of rest.
bool TakeAddress(std::string& rest, bool lastColon, std::string* address)
{
    size_t end;
    if (!rest.empty() && rest[0] == '[')
    {
        const size_t close = rest.find(']');
        if (close == std::string::npos || close + 1 >= rest.size() || rest[close + 1] != ':')
        {
            return false;
        }
        *address = rest.substr(1, close - 1);
        end = close + 1;
    }
    else
    {
        end = lastColon ? rest.rfind(':') : rest.find(':');
        if (end == std::string::npos)
        {
            return false;
        }
        *address = rest.substr(0, end);
        if (!lastColon && address->find(':') != std::string::npos)
        {
            return false;
        }
    }
    rest.erase(0, end + 1);
    return ValidAddress(*address);
}

std::string Bracketed(const std::string& address, bool bracket)
{
    return bracket ? "[" + address + "]" : address;
}
}  // namespace

std::string EncodeCredential(const std::string& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
    {
        const auto c = static_cast<unsigned char>(ch);
        if (MustEncode(c))
        {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
        else
        {
            out += ch;
        }
    }
    return out;
}

bool DecodeCredential(const std::string& text, std::string* plain)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '%')
        {
            if (i + 2 >= text.size())
            {
                return false;
            }
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0 || (high == 0 && low == 0))
            {
                return false;
            }
            out += static_cast<char>(high * 16 + low);
            i += 2;
        }
        else if (MustEncode(c))
        {
            return false;
        }
        else
        {
            out += static_cast<char>(c);
        }
        if (out.size() > kMaxUrlCredential)
        {
            return false;
        }
    }
    *plain = out;
    return true;
}

bool BuildStreamUrl(const StreamUrl& url, std::string* out)
{
    out->clear();
    if (!ValidAddress(url.serverAddress) || !ValidAddress(url.deviceAddress) || url.serverPort == 0 ||
        url.devicePort == 0 || url.channelIndex < 0 || url.channelIndex > kZeroChannelIndex || url.streamType < 0 ||
        url.streamType > kMaxStreamType || url.user.size() > kMaxUrlCredential ||
        url.password.size() > kMaxUrlCredential || url.user.find('\0') != std::string::npos ||
        url.password.find('\0') != std::string::npos)
    {
        return false;
    }
    const bool serverBracket = url.serverAddress.find(':') != std::string::npos;
    const bool deviceBracket =
        url.deviceAddress.find('.') == std::string::npos || url.deviceAddress.find(':') != std::string::npos;
    std::string text = kScheme + Bracketed(url.serverAddress, serverBracket) + ":" + std::to_string(url.serverPort) +
                       "/" + Bracketed(url.deviceAddress, deviceBracket) + ":" + std::to_string(url.devicePort) + ":" +
                       kDeviceModel + ":" + std::to_string(url.channelIndex) + ":" + std::to_string(url.streamType) +
                       ":" + EncodeCredential(url.user) + ":" + EncodeCredential(url.password) + kSuffix;
    if (text.size() > kMaxUrlLength)
    {
        return false;
    }
    *out = std::move(text);
    return true;
}

bool ParseStreamUrl(const std::string& text, StreamUrl* url)
{
    const size_t schemeLength = sizeof(kScheme) - 1;
    const size_t suffixLength = sizeof(kSuffix) - 1;
    if (text.size() > kMaxUrlLength || text.size() < schemeLength + suffixLength ||
        text.compare(0, schemeLength, kScheme) != 0 ||
        text.compare(text.size() - suffixLength, suffixLength, kSuffix) != 0)
    {
        return false;
    }
    std::string body = text.substr(schemeLength, text.size() - schemeLength - suffixLength);
    const size_t slash = body.find('/');
    if (slash == std::string::npos || body.find('/', slash + 1) != std::string::npos)
    {
        return false;
    }
    StreamUrl parsed;
    long number = 0;
    // Server: "[address]:port" or "address:port" (the port follows the last ":").
    std::string authority = body.substr(0, slash);
    if (!TakeAddress(authority, true, &parsed.serverAddress) || !ParseNumber(authority, 1, 65535, &number))
    {
        return false;
    }
    parsed.serverPort = static_cast<uint16_t>(number);

    std::string rest = body.substr(slash + 1);
    if (!TakeAddress(rest, false, &parsed.deviceAddress))
    {
        return false;
    }
    std::string fields[6];
    for (int i = 0; i < 6; ++i)
    {
        const size_t colon = rest.find(':');
        if ((i < 5) != (colon != std::string::npos))
        {
            return false;
        }
        fields[i] = rest.substr(0, colon);
        rest.erase(0, colon == std::string::npos ? rest.size() : colon + 1);
    }
    if (!ParseNumber(fields[0], 1, 65535, &number))
    {
        return false;
    }
    parsed.devicePort = static_cast<uint16_t>(number);
    if (fields[1] != kDeviceModel || !ParseNumber(fields[2], 0, kZeroChannelIndex, &number))
    {
        return false;
    }
    parsed.channelIndex = static_cast<int>(number);
    if (!ParseNumber(fields[3], 0, kMaxStreamType, &number))
    {
        return false;
    }
    parsed.streamType = static_cast<int>(number);
    if (!DecodeCredential(fields[4], &parsed.user) || !DecodeCredential(fields[5], &parsed.password))
    {
        return false;
    }
    *url = std::move(parsed);
    return true;
}
}  // namespace vards

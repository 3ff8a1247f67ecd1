#include "CipherUtil.h"

#include <cstring>

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const int kLineLength = 80;

int AlphabetIndex(char c)
{
    const char* found = c != '\0' ? std::strchr(kAlphabet, c) : nullptr;
    return found != nullptr ? static_cast<int>(found - kAlphabet) : -1;
}
}  // namespace

int Encrypt_Base64(const unsigned char* data, int length, std::string& out)
{
    out.clear();
    if (data == nullptr || length <= 0)
    {
        return -1;
    }
    int line = 0;
    auto put = [&](char c) {
        out += c;
        if (++line == kLineLength)
        {
            out += "\r\n";
            line = 0;
        }
    };
    for (int i = 0; i < length; i += 3)
    {
        unsigned value = static_cast<unsigned>(data[i]) << 16;
        int count = length - i;
        if (count > 1)
        {
            value |= static_cast<unsigned>(data[i + 1]) << 8;
        }
        if (count > 2)
        {
            value |= data[i + 2];
        }
        put(kAlphabet[(value >> 18) & 0x3F]);
        put(kAlphabet[(value >> 12) & 0x3F]);
        put(count > 1 ? kAlphabet[(value >> 6) & 0x3F] : '=');
        put(count > 2 ? kAlphabet[value & 0x3F] : '=');
    }
    return static_cast<int>(out.size());
}

int Decrypt_Base64(const char* text, std::string& out, int count)
{
    out.clear();
    if (text == nullptr || count <= 0)
    {
        return -1;
    }
    unsigned value = 0;
    int bits = 0;
    for (int i = 0; i < count && text[i] != '\0'; ++i)
    {
        char c = text[i];
        if (c == '\r' || c == '\n' || c == '=')
        {
            continue;
        }
        int index = AlphabetIndex(c);
        if (index < 0)
        {
            return -1;
        }
        value = (value << 6) | static_cast<unsigned>(index);
        bits += 6;
        if (bits >= 8)
        {
            bits -= 8;
            out += static_cast<char>((value >> bits) & 0xFF);
        }
    }
    return static_cast<int>(out.size());
}

#include "EncryptLevel.h"

#include <cctype>

namespace Kestrel {
int EncryptLevel::GetEnCryptLevel(const std::string& userName, const std::string& password)
{
    if (password.size() < 8)
    {
        return 0;
    }
    if (password == userName || password == std::string(userName.rbegin(), userName.rend()))
    {
        return 0;
    }
    bool upper = false;
    bool lower = false;
    bool digit = false;
    bool special = false;
    for (char c : password)
    {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && std::isdigit(byte))
        {
            digit = true;
        }
        else if (std::isupper(byte))
        {
            upper = true;
        }
        else if (std::islower(byte))
        {
            lower = true;
        }
        else
        {
            special = true;
        }
    }
    const int classes = int(upper) + int(lower) + int(digit) + int(special);
    if (classes <= 1)
    {
        return 0;
    }
    if (classes == 2)
    {
        return (digit && (upper || lower)) ? 1 : 2;
    }
    return 3;
}
}  // namespace Kestrel

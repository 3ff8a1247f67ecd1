#pragma once
// Strength of a password chosen for a user name: 0 risk, 1 weak, 2 medium, 3 strong.
//
// Threads: any; classification follows the calling process's current C locale.

#include <string>

namespace Kestrel {
class EncryptLevel
{
public:
    static int GetEnCryptLevel(const std::string& userName, const std::string& password);
};
}  // namespace Kestrel

#pragma once
// A picture stored on a device: its name on the device, its time, its stated size, a kind number
// (255 for pictures found by the picture search) and the card number stored with it.
//
// Threads: not shared while it changes.

#include <cstdint>
#include <string>

namespace Kestrel {
class CPictureFile
{
public:
    CPictureFile(const std::string& name, long time, uint32_t size, uint32_t kind, const std::string& cardNumber)
        : m_strFileName(name), m_tTime(time), m_dwFileSize(size), m_dwKind(kind), m_strCardNumber(cardNumber)
    {
    }

    std::string m_strFileName;
    long m_tTime = -1;
    uint32_t m_dwFileSize = 0;
    uint32_t m_dwKind = 255;
    std::string m_strCardNumber;
};
}  // namespace Kestrel

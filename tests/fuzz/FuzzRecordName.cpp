// Recording file names made from device-given channel names: the name part must stay one file-name
// part (no separator, no control character, no ".." run) however the name looks.
#include "RecordNaming.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string name(reinterpret_cast<const char*>(data), size);
    const std::string part = KxLocalStore::SafeNamePart(name);
    for (unsigned char c : part)
    {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F)
        {
            std::fprintf(stderr, "unsafe byte 0x%02x in name part\n", c);
            std::abort();
        }
    }
    if (part.find("..") != std::string::npos)
    {
        std::fprintf(stderr, "dot run left in name part\n");
        std::abort();
    }
    const std::string file = KxLocalStore::RecordFileName(name, 1700000000, 2);
    if (file.find('/') != std::string::npos)
    {
        std::abort();
    }
    return 0;
}

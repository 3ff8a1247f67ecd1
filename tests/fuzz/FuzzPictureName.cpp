// Cache file names of device pictures: the device's picture name must not leave the cache folder
// or carry a separator, control byte or ".." run into the name, however it looks.
#include "PlaybackPicture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < sizeof(uint32_t))
    {
        return 0;
    }
    uint32_t index = 0;
    std::memcpy(&index, data, sizeof(index));
    const std::string deviceName(reinterpret_cast<const char*>(data) + sizeof(index), size - sizeof(index));
    const std::string name = Kestrel::details::PictureCacheFileName(index, deviceName);
    for (unsigned char c : name)
    {
        if (c == '/' || c == '\\' || c < 0x20 || c >= 0x7F)
        {
            std::fprintf(stderr, "unsafe byte 0x%02x in picture name\n", c);
            std::abort();
        }
    }
    if (name.find("..") != std::string::npos || name == "." || name.empty())
    {
        std::fprintf(stderr, "dot run in picture name\n");
        std::abort();
    }
    const std::string prefix = std::to_string(index) + "_";
    if (name.compare(0, prefix.size(), prefix) != 0 || name.size() < 4 || name.compare(name.size() - 4, 4, ".jpg") != 0)
    {
        std::fprintf(stderr, "picture name lost its index or extension\n");
        std::abort();
    }
    // Joined to the cache folder the path stays one level below it.
    const std::filesystem::path folder("/cache/pictures");
    const std::filesystem::path joined = (folder / name).lexically_normal();
    if (joined.parent_path() != folder)
    {
        std::fprintf(stderr, "picture name leaves the cache folder\n");
        std::abort();
    }
    return 0;
}

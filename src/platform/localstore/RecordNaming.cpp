/*
 * Builds the day folder and file name of a recording from a name and a local time. Both get their
 * digits through LocalTm, so a time that cannot be converted gives zeros instead of an error.
 * Nothing here touches the disk or keeps state.
 */
#include "RecordNaming.h"

#include <cstdio>

namespace KxLocalStore {
namespace {
std::tm LocalTm(std::time_t t)
{
    std::tm out{};
    if (t < 0 || localtime_r(&t, &out) == nullptr)
    {
        out = std::tm{};
        out.tm_year = -1900;  // all digits 0
        out.tm_mon = -1;
    }
    return out;
}
}  // namespace

std::string SafeNamePart(const std::string& name)
{
    std::string out = name;
    for (char& c : out)
    {
        // Unsigned, or the bytes of a UTF-8 letter could be negative and count as control
        // characters.
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f)
        {
            c = '_';
        }
    }
    // "a...b" becomes "a___b", while the single dot in "a.b" stays.
    for (size_t i = 0; i + 1 < out.size(); ++i)
    {
        if (out[i] == '.' && out[i + 1] == '.')
        {
            size_t j = i;
            while (j < out.size() && out[j] == '.')
            {
                out[j++] = '_';
            }
            i = j;
        }
    }
    return out;
}

std::string DayFolder(const std::string& storageFolder, std::time_t now)
{
    const std::tm tm = LocalTm(now);
    char day[40];
    std::snprintf(day, sizeof(day), "%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    std::string folder = storageFolder;
    // "/data//" becomes "/data"; a lone "/" is kept as it is.
    while (folder.size() > 1 && folder.back() == '/')
    {
        folder.pop_back();
    }
    return folder + "/" + kRecordFolder + "/" + day;
}

std::string RecordFileName(const std::string& name, std::time_t now, unsigned n)
{
    const std::tm tm = LocalTm(now);
    char stamp[64];
    std::snprintf(stamp, sizeof(stamp), "%04d%02d%02d%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    std::string out = SafeNamePart(name) + "_" + stamp;
    // 0 and 1 both give the plain name.
    if (n > 1)
    {
        out += "_" + std::to_string(n);
    }
    return out + ".mp4";
}
}  // namespace KxLocalStore

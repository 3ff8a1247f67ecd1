/*
 * Implements the helpers on top of OSAL, std::filesystem and /proc. The two text parsers share
 * ReadNumber, which moves a position owned by the caller; the parsers check the separators
 * themselves and accept only when the whole text is used up. The program folder inside
 * GetCurExeDir is the only state kept between calls. Failures show up as false, 0 or an empty
 * result, except in MakeFullPathDir, which drops them.
 */
#include "CoreHelper.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

#include "osal.h"

namespace Kestrel {
namespace {
bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

// Reads one to max decimal digits at text[pos]; false when there is none or too many.
bool ReadNumber(const std::string& text, size_t& pos, size_t maxDigits, int& value)
{
    size_t start = pos;
    value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
    {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        // Tested after each digit, so with a limit of 2 the text "123" fails at its third digit.
        // This also keeps value far from int overflow for the limits of 2 and 3 used here. On
        // failure pos stays where reading stopped.
        if (pos - start > maxDigits)
        {
            return false;
        }
    }
    return pos > start;
}

void SkipBlanks(const std::string& text, size_t& pos)
{
    while (pos < text.size() && text[pos] == ' ')
    {
        ++pos;
    }
}
}  // namespace

const std::string& GetCurExeDir()
{
    static std::string s_dir;
    static std::atomic<bool> s_ready{false};
    static std::mutex s_mutex;
    // The acquire load pairs with the release store below: a thread that sees true also sees the
    // finished s_dir and needs no lock.
    if (s_ready.load(std::memory_order_acquire))
    {
        return s_dir;
    }
    std::lock_guard<std::mutex> lock(s_mutex);
    if (!s_ready.load(std::memory_order_relaxed))
    {
        std::vector<char> path(4096, '\0');
        // A failed read leaves s_ready false, so the next call tries again.
        if (OSAL_GetCurExePath(path.data(), static_cast<unsigned>(path.size())) == 0)
        {
            std::string full(path.data());
            size_t cut = full.find_last_of("/\\");
            // "/opt/app/bin" gives "/opt/app/". Callers append file names directly, so the
            // separator has to stay.
            s_dir = cut == std::string::npos ? std::string() : full.substr(0, cut + 1);
            s_ready.store(true, std::memory_order_release);
        }
    }
    return s_dir;
}

void MakeFullPathDir(const std::string& path)
{
    for (size_t i = 0; i < path.size(); ++i)
    {
        // For "/a/b/" this makes "/a" and then "/a/b", parents first. A separator at index 0 is
        // skipped because the part before it is empty.
        if (IsSeparator(path[i]) && i > 0)
        {
            OSAL_MakeDir(path.substr(0, i).c_str());
        }
    }
}

bool DeleteDir(const std::string& path)
{
    if (path.empty())
    {
        return false;
    }
    std::error_code error;
    // symlink_status describes the link itself. Following it would make a link to a folder look
    // like a folder, and the contents of its target would be deleted.
    std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (error || status.type() == std::filesystem::file_type::not_found)
    {
        return false;
    }
    if (status.type() != std::filesystem::file_type::directory)
    {
        return OSAL_DeleteFile(path.c_str()) == 0;  // a file, or a link itself
    }
    OSAL_DIR_HANDLE dir = OSAL_OpenDir(path.c_str());
    if (dir == nullptr)
    {
        return false;
    }
    OSAL_DIR_ENTRY entry;
    bool ok = true;
    while (ok && OSAL_FindFileInDir(dir, &entry) == 0)
    {
        std::string name(entry.name);
        // Descending into these would recurse into the same folder again or climb into its parent.
        if (name == "." || name == "..")
        {
            continue;
        }
        std::string child = path + "/" + name;
        if (entry.type == OSAL_DIRENT_DIR)
        {
            ok = DeleteDir(child);
        }
        else
        {
            ok = OSAL_DeleteFile(child.c_str()) == 0;  // files and links: never followed
        }
    }
    // Reached on failure too, so the handle is released either way. A failed child keeps the
    // folder, but entries deleted before it are gone.
    OSAL_CloseDir(dir);
    return ok && OSAL_RemoveDir(path.c_str()) == 0;
}

bool IsStrTimeValid(const std::string& text)
{
    static const int kLimits[3] = {23, 59, 59};
    size_t pos = 0;
    for (int field = 0; field < 3; ++field)
    {
        int value = 0;
        if (!ReadNumber(text, pos, 2, value) || value > kLimits[field])
        {
            return false;
        }
        if (field < 2)
        {
            // A colon is required after hours and minutes only: "7:5:09" passes, "24:00:00" fails
            // at its first field.
            if (pos >= text.size() || text[pos] != ':')
            {
                return false;
            }
            ++pos;
        }
    }
    // Rejects trailing text such as "1:2:3 ".
    return pos == text.size();
}

bool checkIPStr(const std::string& text, uint32_t& value)
{
    value = 0;
    if (text.empty())
    {
        return true;
    }
    int dots = 0;
    for (char c : text)
    {
        if (c == '.')
        {
            ++dots;
        }
        else if (c != ' ' && (c < '0' || c > '9'))
        {
            return false;
        }
    }
    // Text of blanks alone fails here, unlike the empty text accepted above.
    if (dots != 3)
    {
        return false;
    }
    uint32_t result = 0;
    size_t pos = 0;
    for (int part = 0; part < 4; ++part)
    {
        // Blanks are skipped before a number but not before a dot: "10. 0.0.1" passes, "10 .0.0.1"
        // fails.
        SkipBlanks(text, pos);
        int number = 0;
        if (!ReadNumber(text, pos, 3, number) || number > 255)
        {
            return false;
        }
        if (part < 3)
        {
            if (pos >= text.size() || text[pos] != '.')
            {
                return false;
            }
            ++pos;
        }
        result = (result << 8) | static_cast<uint32_t>(number);
    }
    SkipBlanks(text, pos);
    if (pos != text.size())
    {
        return false;
    }
    // Written only after every check has passed, so a rejected text leaves the 0 set at the start.
    value = result;
    return true;
}

void GetAddressByName(const std::string& host, std::list<std::string>& addresses)
{
    addresses.clear();
    if (host.empty())
    {
        return;
    }
    OSAL_ADDRESS_INFO* list = nullptr;
    if (OSAL_GetAddressInfo(host.c_str(), 0, 0, &list) != 0)
    {
        return;
    }
    for (OSAL_ADDRESS_INFO* p = list; p != nullptr; p = p->next)
    {
        // The longest text is the IPv6 form: 39 characters and the terminator.
        char text[64];
        const uint8_t* a = p->address;
        if (p->family == OSAL_AF_INET)
        {
            std::snprintf(text, sizeof(text), "%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
        }
        else if (p->family == OSAL_AF_INET6)
        {
            std::snprintf(text, sizeof(text), "%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x",
                          a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14],
                          a[15]);
        }
        else
        {
            // Other address families are left out. Results keep the order of the lookup, and
            // duplicates are not removed.
            continue;
        }
        addresses.push_back(text);
    }
    OSAL_FreeAddressInfo(list);
}

uint64_t GetProcessPagefileUsage()
{
    // The second figure of statm: resident pages.
    std::FILE* file = std::fopen("/proc/self/statm", "re");
    if (file == nullptr)
    {
        return 0;
    }
    unsigned long long size = 0;
    unsigned long long resident = 0;
    const int read = std::fscanf(file, "%llu %llu", &size, &resident);
    std::fclose(file);
    const long page = sysconf(_SC_PAGESIZE);
    // Pages times page size, in 64 bits: 2500 pages of 4096 bytes give 10240000. sysconf returns
    // -1 on failure, hence the test on page.
    return read == 2 && page > 0 ? uint64_t(resident) * uint64_t(page) : 0;
}
}  // namespace Kestrel

/*
 * Turns packed device times into seconds and text, builds media file names that stay within the
 * path limit, claims those names on disk, and steps a player port's speed. A name is made in two
 * stages: the texts are cut and joined into a stem, then a number from a process-wide counter is
 * added until a free name is found. Finished files are moved by a rename that refuses to replace,
 * with the picture's name reserved first. Failures come back as return values, and the naming and
 * moving code leaves the reason in errno, so callers should read it before any other system call.
 */
#include "MediaHelper.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>

#include "KXLocalTime.h"
#include "PlayKit.h"
#include "RecordNaming.h"
#include "osal.h"

namespace Kestrel {
time_t PackedTimeToSeconds(uint32_t packed)
{
    if (packed == 0xFFFFFFFFu)
    {
        return -1;
    }
    const kxwire::LocalFields fields{
        static_cast<int>((packed >> 26) & 0x3F) + 2000, static_cast<int>((packed >> 22) & 0x0F),
        static_cast<int>((packed >> 17) & 0x1F),        static_cast<int>((packed >> 12) & 0x1F),
        static_cast<int>((packed >> 6) & 0x3F),         static_cast<int>(packed & 0x3F)};
    // Four and five bit fields can hold more than a clock shows, such as month 15 or hour 31, so
    // the ranges are checked before converting. Second 60 passes as a leap second. The day needs
    // no upper check here because five bits end at 31.
    if (fields.month < 1 || fields.month > 12 || fields.day < 1 || fields.hour > 23 || fields.minute > 59 ||
        fields.second > 60)
    {
        return -1;
    }
    return time_t(kxwire::LocalToSeconds(fields));
}

uint32_t PackFrameTime(unsigned year, unsigned month, unsigned day, unsigned hour, unsigned minute, unsigned second)
{
    // The year is clamped rather than masked: 2070 masked to six bits would become 2006 and sort
    // before older frames.
    const unsigned y = std::min(63u, year < 2000 ? 0u : year - 2000);
    return (y << 26) | ((month & 0x0F) << 22) | ((day & 0x1F) << 17) | ((hour & 0x1F) << 12) | ((minute & 0x3F) << 6) |
           (second & 0x3F);
}

std::string FormatLocalTime(time_t t, const char* format, const char* negative)
{
    struct tm parts = {};
    if (t < 0 || localtime_r(&t, &parts) == nullptr)
    {
        return negative;
    }
    char text[64] = {};
    // strftime returns 0 when the text and its terminator do not fit in 64 bytes, and the buffer
    // is then undefined, so the fallback text is returned.
    if (strftime(text, sizeof(text), format, &parts) == 0)
    {
        return negative;
    }
    return text;
}

namespace {
// Characters of a UTF-8 text (bytes that do not continue a sequence).
size_t CharacterCount(const std::string& text)
{
    size_t count = 0;
    for (char c : text)
    {
        // Continuation bytes have the form 10xxxxxx. For C3 A9 the first byte counts and the
        // second does not, giving one character.
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// Drops the last character of a UTF-8 text.
void DropLastCharacter(std::string& text)
{
    // Trailing continuation bytes go first, then the lead or ASCII byte below: 61 C3 A9 becomes
    // 61.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
    {
        text.pop_back();
    }
    if (!text.empty())
    {
        text.pop_back();
    }
}
}  // namespace

size_t LongestMediaPath(const std::string& folder, MediaFolderUse use)
{
    const size_t day = 9;          // "YYYYMMDD/"
    const size_t twoNames = 3;     // "<group>_<camera>", one character each
    const size_t timeLength = 15;  // "_YYYYMMDDHHMMSS"
    if (use == MediaFolderUse::PICTURES)
    {
        // The snapshot code puts the dated folder straight after the folder's text.
        return folder.size() + day + twoNames + timeLength + kUniqueNumberLength + kMediaExtensionLength;
    }
    // Clips and downloads add a "/" to a folder without one.
    const size_t slash = folder.empty() || folder.back() != '/' ? 1 : 0;
    const size_t clip =
        folder.size() + slash + day + twoNames + kFinishedTimesLength + kUniqueNumberLength + kMediaExtensionLength;
    // The recorder's folder loses its final slashes before "/LocalRecord/<day>/" is added.
    std::string stripped = folder;
    // A folder that is only "/" keeps its slash, because the loop stops at one character.
    while (stripped.size() > 1 && stripped.back() == '/')
    {
        stripped.pop_back();
    }
    const size_t numbers = 1 + 5 + 3 * (1 + 11);  // "_" port, then "_" and a signed 32-bit number, three times
    // The number part is 42 bytes: 6 for the port and 3 times 12 for the others. The single 1
    // before it is the address cut to one character. The tail is measured on a name built by the
    // recorder's own function, so a change of its format is followed here.
    const size_t recording = stripped.size() + 1 + std::char_traits<char>::length(KxLocalStore::kRecordFolder) + 1 +
                             day + 1 + numbers +
                             KxLocalStore::RecordFileName(std::string(), 0, KxLocalStore::kMaxNameTries).size();
    return std::max(clip, recording);
}

bool FitNameStem(const std::string& folder, const std::vector<std::string>& texts, size_t reserve, std::string& stem)
{
    std::vector<std::string> parts = texts;
    // Lengths are in bytes and include the "_" between texts. Folder 200, reserve 45 and texts of
    // 10 and 6 ASCII bytes give 262, so six characters go and both texts end at 5.
    size_t length = folder.size() + reserve + (parts.empty() ? 0 : parts.size() - 1);
    for (const std::string& part : parts)
    {
        length += part.size();
    }
    while (length > kMaxMediaPathLength)
    {
        std::string* longest = nullptr;
        for (std::string& part : parts)
        {
            // Length is compared in bytes because the limit is in bytes, while the character count
            // keeps one whole character of each text. On a tie the first text is cut.
            if (CharacterCount(part) > 1 && (longest == nullptr || part.size() > longest->size()))
            {
                longest = &part;
            }
        }
        if (longest == nullptr)
        {
            errno = ENAMETOOLONG;
            return false;
        }
        const size_t before = longest->size();
        DropLastCharacter(*longest);
        length -= before - longest->size();
    }
    stem.clear();
    for (size_t i = 0; i < parts.size(); ++i)
    {
        stem += (i == 0 ? "" : "_") + parts[i];
    }
    return true;
}

bool MakeUniqueFileName(const std::string& folder, const std::string& stem, const std::string& extension, bool create,
                        std::string& name)
{
    // Shared by all callers, so two threads never try the same number in one run. Files left by an
    // earlier run are met by the checks below.
    static std::atomic<uint64_t> s_counter{1};
    for (int attempt = 0; attempt < 100000; ++attempt)
    {
        const std::string candidate = stem + "_" + std::to_string(s_counter.fetch_add(1)) + extension;
        const std::string path = folder + candidate;
        if (path.size() > kMaxMediaPathLength)
        {
            errno = ENAMETOOLONG;
            return false;
        }
        if (!create)
        {
            // Only ENOENT counts as free; another error, such as a denied search, does not prove
            // the name unused. Nothing is reserved in this mode, so the caller's later step must
            // itself refuse an existing file.
            if (::access(path.c_str(), F_OK) != 0 && errno == ENOENT)
            {
                name = candidate;
                return true;
            }
            continue;
        }
        // O_EXCL makes the test and the creation one step, so two writers cannot both get the
        // name.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0)
        {
            ::close(fd);
            name = candidate;
            return true;
        }
        // Only a taken name is worth another number; a missing folder or denied access ends the
        // search with errno kept.
        if (errno != EEXIST)
        {
            return false;
        }
    }
    return false;
}

bool MakeMediaFileName(const std::string& folder, const std::vector<std::string>& texts, const std::string& fixed,
                       const std::string& extension, bool create, std::string& name)
{
    std::string stem;
    // The reserve covers all that follows the stem: 15 bytes of time, 11 of number and 4 of
    // extension make 30.
    return FitNameStem(folder, texts, fixed.size() + kUniqueNumberLength + extension.size(), stem) &&
           MakeUniqueFileName(folder, stem + fixed, extension, create, name);
}

bool RenameWithoutReplacing(const std::string& from, const std::string& to)
{
    // The kernel checks and renames in one step, which a separate existence test could not do. A
    // file system without support for this flag makes the call fail.
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

bool MoveToFreeName(const std::string& from, const std::string& folder, const std::string& stem,
                    const std::string& number, std::string& base, const std::string& extension)
{
    std::string candidate = stem + number;
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        if (attempt > 0)
        {
            std::string name;
            if (!MakeUniqueFileName(folder, stem, extension, false, name))
            {
                return false;
            }
            candidate = name.substr(0, name.size() - extension.size());
        }
        // The picture is claimed before the move, so a clash here costs nothing and the source
        // file has not been touched.
        const std::string picture = folder + candidate + ".jpg";
        const int fd = ::open(picture.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
        {
            if (errno == EEXIST)
            {
                continue;
            }
            return false;
        }
        ::close(fd);
        const std::string target = folder + candidate + extension;
        if (RenameWithoutReplacing(from, target))
        {
            base = folder + candidate;
            return true;
        }
        // Saved because unlink may change errno, which decides below between another number and
        // giving up.
        const int error = errno;
        ::unlink(picture.c_str());  // the empty picture made above
        if (error != EEXIST)
        {
            errno = error;
            return false;
        }
    }
    errno = EEXIST;
    return false;
}

uint64_t ReadFileSize(const std::string& path)
{
    OSAL_FILE_HANDLE file = OSAL_OpenFile(path.c_str(), OSAL_FILE_READ, OSAL_FILE_ATTR_READ);
    if (file == OSAL_INVALID_FILE)
    {
        return 0;
    }
    OSAL_FILE_STAT stat = {};
    uint64_t size = 0;
    // Sizes of zero or less stay 0, so a negative value cannot turn into a huge unsigned one.
    if (OSAL_FileStat(file, &stat) == 0 && stat.size > 0)
    {
        size = static_cast<uint64_t>(stat.size);
    }
    OSAL_CloseFile(file);
    return size;
}

std::string FileNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
SpeedStep StepSpeed(int port, std::atomic<int>& speed, unsigned throwBFrames, bool up)
{
    const int step = speed.load();
    if (up ? step >= 3 : step <= -3)
    {
        return SpeedStep::AT_LIMIT;
    }
    // The player is asked first and the step stored only on success, so the stored step follows
    // what the port accepted.
    if ((up ? PlayKit_Fast(port) : PlayKit_Slow(port)) != TRUE)
    {
        return SpeedStep::PLAYER_FAILED;
    }
    speed.store(up ? step + 1 : step - 1);
    // The count changes only on crossing 0/+1 and +2/+3. With throwBFrames 1 only the upper
    // crossing acts, going to 2 and back to 1; with 2 or more neither does.
    if (up && step == 0 && throwBFrames == 0)
    {
        PlayKit_ThrowBFrameNum(port, 1);
    }
    else if (up && step == 2 && throwBFrames < 2)
    {
        PlayKit_ThrowBFrameNum(port, 2);
    }
    else if (!up && step == 1 && throwBFrames == 0)
    {
        PlayKit_ThrowBFrameNum(port, 0);
    }
    else if (!up && step == 3 && throwBFrames < 2)
    {
        PlayKit_ThrowBFrameNum(port, 1);
    }
    return SpeedStep::DONE;
}
}  // namespace Kestrel

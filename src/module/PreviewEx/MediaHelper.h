#pragma once
// Helpers of the media core: packed picture times, local-time texts, safe and unique media file
// names, file sizes.
//
// Threads: every function may be called from any thread.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace Kestrel {
// Seconds of a packed picture time (bits 26..31 year - 2000, 22..25 month, 17..21 day, 12..16 hour,
// 6..11 minute, 0..5 second): device local time, read as the SDK reads it (KXLocalTime.h); -1 for
// 0xFFFFFFFF or a time that cannot be converted.
time_t PackedTimeToSeconds(uint32_t packed);
// The packed picture time of a frame's device time fields (years 2000 to 2063; other years are
// pulled to those ends). Packed times order as the times they hold.
uint32_t PackFrameTime(unsigned year, unsigned month, unsigned day, unsigned hour, unsigned minute, unsigned second);

// strftime of the local time of t; `negative` when t is negative or cannot be broken down.
std::string FormatLocalTime(time_t t, const char* format, const char* negative);

// Longest path a file record keeps whole (its text fields hold 256 bytes). Every recording, clip,
// download and snapshot path fits in it, or the file is refused before anything is written.
constexpr size_t kMaxMediaPathLength = 256;
// Client error number of a file refused for that reason (playback and preview modules, source 0).
constexpr uint32_t kErrorPathTooLong = 27;
// Bytes MakeUniqueFileName adds to a stem besides the extension: "_" and up to ten digits.
constexpr size_t kUniqueNumberLength = 11;
// What a finished clip or download adds to the stem of its temporary file: "_" begin "_" end (two
// 14-digit times), and the 4-byte extension ".mp4" or ".jpg".
constexpr size_t kFinishedTimesLength = 30;
constexpr size_t kMediaExtensionLength = 4;

// What the client keeps in a folder of its settings.
enum class MediaFolderUse
{
    // Snapshots: "<folder><YYYYMMDD>/<group>_<camera>_<time>_<n>.jpg" (the folder's text as stored).
    PICTURES,
    // Local recordings "<folder>/LocalRecord/<YYYYMMDD>/<address>_<port>_<channel>_<entry>_<server>_<time>_<n>.mp4",
    // clips and downloads "<folder>/<YYYYMMDD>/<group>_<camera>_<begin>_<end>_<n>.mp4" (and their ".jpg").
    VIDEOS,
};
// The length of the longest path the client makes for a file in the folder: the name texts cut
// as far as the file code cuts them (one character each), every number and time at its widest. A
// folder whose longest path passes kMaxMediaPathLength makes files that are refused.
size_t LongestMediaPath(const std::string& folder, MediaFolderUse use);

// The one rule for media file names: the texts (each already a safe name part) joined with "_".
// When folder + stem + reserve bytes would pass kMaxMediaPathLength, the longest text loses its
// last character (never inside a UTF-8 sequence), again and again, down to one character each;
// false with errno ENAMETOOLONG when even that does not fit. reserve counts every byte the final
// name has after the stem (fixed parts such as times, the unique number, the extension).
bool FitNameStem(const std::string& folder, const std::vector<std::string>& texts, size_t reserve, std::string& stem);

// A name stem + "_" + number + extension that no file in the folder has, the number counting up
// from a process-wide counter. With create, the file is created exclusively (empty) so that no
// other writer takes the name; the caller overwrites or deletes it. name receives the file name
// without folder; false when no name can be had (with create: no file can be made there), with
// errno ENAMETOOLONG when folder + name would pass kMaxMediaPathLength.
bool MakeUniqueFileName(const std::string& folder, const std::string& stem, const std::string& extension, bool create,
                        std::string& name);

// The two together for a name that gets nothing more: "<texts joined and cut><fixed>_<n><extension>"
// (fixed kept whole), created as MakeUniqueFileName does. errno ENAMETOOLONG when it cannot fit.
bool MakeMediaFileName(const std::string& folder, const std::vector<std::string>& texts, const std::string& fixed,
                       const std::string& extension, bool create, std::string& name);

// Renames from to to unless a file (or anything else) stands at to: false with errno EEXIST then,
// or the rename's own errno.
bool RenameWithoutReplacing(const std::string& from, const std::string& to);

// Moves a finished file to "<stem><number><extension>" in folder (with its final "/") and reserves
// its picture "<stem><number>.jpg" beside it (created empty), neither in the place of an existing
// file: the given number first, then fresh ones (MakeUniqueFileName of the stem). extension has
// four bytes (".mp4", ".kxs"). base receives the final path without its extension; false (errno
// set) when the file cannot be moved, and then it keeps its name.
bool MoveToFreeName(const std::string& from, const std::string& folder, const std::string& stem,
                    const std::string& number, std::string& base, const std::string& extension = ".mp4");

// Size of the file read through the portable runtime; 0 when it cannot be opened or queried.
uint64_t ReadFileSize(const std::string& path);

// The part of a path after its last "/" or "\".
std::string FileNameOf(const std::string& path);
// Outcome of one step on a player port's speed ladder (-3 .. +3).
enum class SpeedStep
{
    DONE,           // the port changed speed; the step is stored
    AT_LIMIT,       // already at +3 (or -3): nothing done
    PLAYER_FAILED,  // the player refused
};
// One step faster (up) or slower on the port. At +1 and +3 the player drops one and two B frames,
// unless the caller asked for more (throwBFrames); stepping back restores the lower count.
SpeedStep StepSpeed(int port, std::atomic<int>& speed, unsigned throwBFrames, bool up);
}  // namespace Kestrel

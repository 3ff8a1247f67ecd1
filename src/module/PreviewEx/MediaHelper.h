#pragma once
// Helpers of the media core: packed picture times, local-time texts, safe and unique media file
// names, file sizes.
//
// Threads: every function may be called from any thread.

#include <atomic>
#include <cstdint>
#include <ctime>
#include <string>

namespace Kestrel {
// Seconds of a packed picture time (bits 26..31 year - 2000, 22..25 month, 17..21 day, 12..16 hour,
// 6..11 minute, 0..5 second): device local time, read as the SDK reads it (KXLocalTime.h); -1 for
// 0xFFFFFFFF or a time that cannot be converted.
time_t PackedTimeToSeconds(uint32_t packed);

// strftime of the local time of t; `negative` when t is negative or cannot be broken down.
std::string FormatLocalTime(time_t t, const char* format, const char* negative);

// A name part of a media file: "/", "\", control characters and ".." become "_".
std::string SanitizeNamePart(const std::string& text);

// A name stem + "_" + number + extension that no file in the folder has, the number counting up
// from a process-wide counter. With create, the file is created exclusively (empty) so that no
// other writer takes the name; the caller overwrites or deletes it. name receives the file name
// without folder; false when no name can be had (with create: no file can be made there).
bool MakeUniqueFileName(const std::string& folder, const std::string& stem, const std::string& extension, bool create,
                        std::string& name);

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

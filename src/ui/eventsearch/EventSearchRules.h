#pragma once
// The event search page's decisions that need no widget: whether a span may be searched, which
// result channels go to the four windows and which are offered at all, what a playback request
// answers without channels, the players' silent error, the speed selector's steps and the day the
// page offers when it is shown.
//
// Threads: any; plain values only.

#include <QDate>
#include <QDateTime>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace KestrelEventSearch {
constexpr long kLongestSpanSeconds = 86399;
constexpr size_t kPlayWindows = 4;
// The players' error for a time that lies in no found file.
constexpr uint32_t kNoFileAtTimeError = 16;
constexpr int kZeroChannelType = 2;
// The speed selector's position of normal speed (positions 0 to 6: 1/8x to 8x).
constexpr int kNormalSpeedPosition = 3;

enum class SpanCheck
{
    Ok,
    EndBeforeStart,
    LongerThanOneDay,
};

// Start and end in seconds since 1970; equal times and exactly 86399 s pass.
SpanCheck CheckSearchSpan(long start, long end);

// A camera entry of the searched group, in group order.
struct GroupEntry
{
    uint32_t deviceKey = uint32_t(-1);  // the key of the channel's device
    int channelType = 0;
    int channelNo = -1;
    bool permitted = false;  // the user may play its recordings back
};

struct ChannelAssignment
{
    std::vector<unsigned> playChannels;  // windows 0 onward, at most four
    std::vector<size_t> playEntries;     // the group entry of each play channel
    std::vector<unsigned> permittedChannels;
    bool channelsAvailable = false;  // some result channel matched a camera of the group
};

// For each result channel in ascending order, the first entry of the group on the searched device,
// not a zero channel, with that number.
ChannelAssignment AssignResultChannels(const std::vector<unsigned>& resultChannels, uint32_t searchedDeviceKey,
                                       const std::vector<GroupEntry>& entries);

enum class PlaybackRefusal
{
    None,
    NoChannelAvailable,  // "All channels are not available."
    NoPrivilege,         // "All channels no remote playback privilege."
};
PlaybackRefusal CheckPlaybackRequest(const ChannelAssignment& assignment);

// Whether a failed start or time change tells the operator (the low half of the last error).
bool IsPlaybackErrorShown(uint32_t lowError);

// The span the page offers for a day: from 00:00:00 to 23:59:59 of it, local time.
QDateTime OfferedSpanStart(const QDate& day);
QDateTime OfferedSpanEnd(const QDate& day);

// Whether the page, being shown on `today`, offers today's span in place of the dates it holds:
// only when they are still the span it last offered (for `offeredDay`), so dates the user chose
// stay, and only when that day is not today.
bool OffersToday(const QDate& offeredDay, const QDateTime& start, const QDateTime& end, const QDate& today);

// The playback object's speed step for a selector position.
inline int SpeedStepForPosition(int position)
{
    return position - kNormalSpeedPosition;
}
}  // namespace KestrelEventSearch

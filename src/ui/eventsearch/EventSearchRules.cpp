/*
 * Judges plain values for the event search page and keeps no state between calls. The assignment
 * built from a search's result channels is the input of the playback check, which uses it to tell
 * a missing camera from a missing right.
 */
#include "EventSearchRules.h"

namespace KestrelEventSearch {
QDateTime OfferedSpanStart(const QDate& day)
{
    return QDateTime(day, QTime(0, 0, 0));
}

QDateTime OfferedSpanEnd(const QDate& day)
{
    return QDateTime(day, QTime(23, 59, 59));
}

bool OffersToday(const QDate& offeredDay, const QDateTime& start, const QDateTime& end, const QDate& today)
{
    if (!today.isValid() || offeredDay == today)
    {
        return false;
    }
    // An invalid offered day counts as nothing offered yet, so today is taken. With 3 May offered,
    // an end moved to 12:00:00 no longer equals 23:59:59 and the dates stay.
    return !offeredDay.isValid() || (start == OfferedSpanStart(offeredDay) && end == OfferedSpanEnd(offeredDay));
}

SpanCheck CheckSearchSpan(long start, long end)
{
    if (end < start)
    {
        return SpanCheck::EndBeforeStart;
    }
    // 00:00:00 to 23:59:59 of one day is 86399 s and passes; 86400 s is refused.
    if (end > start + kLongestSpanSeconds)
    {
        return SpanCheck::LongerThanOneDay;
    }
    return SpanCheck::Ok;
}

ChannelAssignment AssignResultChannels(const std::vector<unsigned>& resultChannels, uint32_t searchedDeviceKey,
                                       const std::vector<GroupEntry>& entries)
{
    ChannelAssignment result;
    for (unsigned channel : resultChannels)
    {
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const GroupEntry& entry = entries[i];
            if (entry.deviceKey != searchedDeviceKey || entry.channelType == kZeroChannelType ||
                entry.channelNo != int(channel))
            {
                continue;
            }
            result.channelsAvailable = true;
            if (entry.permitted)
            {
                // With six permitted channels, four get windows and all six go to
                // permittedChannels. Both play lists grow together, so an index means the same
                // window in each.
                if (result.playChannels.size() < kPlayWindows)
                {
                    result.playChannels.push_back(channel);
                    result.playEntries.push_back(i);
                }
                result.permittedChannels.push_back(channel);
            }
            // The first match decides, even without permission; later entries with the same number
            // are not tried.
            break;
        }
    }
    return result;
}

PlaybackRefusal CheckPlaybackRequest(const ChannelAssignment& assignment)
{
    // Must come first: playChannels is empty in this case too.
    if (!assignment.channelsAvailable)
    {
        return PlaybackRefusal::NoChannelAvailable;
    }
    if (assignment.playChannels.empty())
    {
        return PlaybackRefusal::NoPrivilege;
    }
    return PlaybackRefusal::None;
}

bool IsPlaybackErrorShown(uint32_t lowError)
{
    return lowError != kNoFileAtTimeError;
}
}  // namespace KestrelEventSearch

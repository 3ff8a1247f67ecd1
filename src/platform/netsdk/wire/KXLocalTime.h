#pragma once
// Device local time: the calendar fields that records, stream packets and file names carry (no
// daylight-saving flag) and seconds since the epoch, in the process's time zone. The SDK and the device
// emulator both convert through here, so that a field set means the same second on both sides.
//
// Fields of a repeated hour (clocks set back) name its first pass; fields that clocks set forward skip
// are read with the offset in force before the change (02:30 of a skipped hour is 03:30 after it).
// Fields -> seconds -> fields gives back every field set that exists; seconds -> fields -> seconds gives
// back every second except those of a repeated hour's second pass (IsRepeatedPass), which no field set
// names. Unlike mktime with an open daylight-saving flag, the result never depends on earlier calls.
//
// Threads: any thread. LocalToSeconds takes up a changed TZ variable, as mktime does (it calls tzset);
// code that changes TZ calls tzset itself.

#include <cstdint>
#include <ctime>

#include "KXRecords.h"

namespace kxwire {
struct LocalFields
{
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The zone's offset from UTC at a second; false when the C library cannot convert it.
inline bool OffsetAt(int64_t seconds, long* offset)
{
    const time_t t = static_cast<time_t>(seconds);
    std::tm parts{};
    if (localtime_r(&t, &parts) == nullptr)
    {
        return false;
    }
    *offset = parts.tm_gmtoff;
    return true;
}

// The local fields of a second; false when the C library cannot convert it.
inline bool SecondsToLocal(int64_t seconds, LocalFields* out)
{
    const time_t t = static_cast<time_t>(seconds);
    std::tm parts{};
    if (localtime_r(&t, &parts) == nullptr)
    {
        return false;
    }
    *out =
        LocalFields{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
    return true;
}

// The second that local fields name. Fields out of their range carry over as in timegm (day 32 is the
// next month's first); -1 when no offset of the zone can be found.
inline int64_t LocalToSeconds(const LocalFields& f)
{
    tzset();
    std::tm parts{};
    parts.tm_year = f.year - 1900;
    parts.tm_mon = f.month - 1;
    parts.tm_mday = f.day;
    parts.tm_hour = f.hour;
    parts.tm_min = f.minute;
    parts.tm_sec = f.second;
    // The fields read as UTC; the answer is that minus an offset in force within a day of it (every
    // zone's offset lies within 14 hours), so the offsets a day before, at and a day after hold it.
    const int64_t asUtc = static_cast<int64_t>(timegm(&parts));
    bool any = false;
    bool found = false;
    int64_t best = 0;
    int64_t latest = 0;
    for (int64_t probe : {asUtc - 86400, asUtc, asUtc + 86400})
    {
        long offset = 0;
        if (!OffsetAt(probe, &offset))
        {
            continue;
        }
        const int64_t candidate = asUtc - offset;
        latest = any ? (candidate > latest ? candidate : latest) : candidate;
        any = true;
        long there = 0;
        if (OffsetAt(candidate, &there) && there == offset && (!found || candidate < best))
        {
            best = candidate;  // the earliest second these fields name
            found = true;
        }
    }
    if (found)
    {
        return best;
    }
    // Fields skipped by clocks set forward: the offset before the change gives the later candidate.
    return any ? latest : -1;
}

// True for a second of a repeated hour's second pass: its fields name an earlier second.
inline bool IsRepeatedPass(int64_t seconds)
{
    LocalFields f;
    return SecondsToLocal(seconds, &f) && LocalToSeconds(f) != seconds;
}

// The second itself, or for a second of a repeated hour's second pass the first second after that
// pass: the earliest second at or after it whose fields name it. A search that ends in the second pass
// sends these fields as its end, since the pass's own fields would end it an hour (the clocks' step)
// too early.
inline int64_t SecondAfterRepeatedPass(int64_t seconds)
{
    if (!IsRepeatedPass(seconds))
    {
        return seconds;
    }
    // The pass lasts as long as the clocks' step back, well under a day: within [inside, outside) the
    // seconds turn from the pass to after it once.
    int64_t inside = seconds;
    int64_t outside = seconds + 86400;
    while (outside - inside > 1)
    {
        const int64_t middle = inside + (outside - inside) / 2;
        (IsRepeatedPass(middle) ? inside : outside) = middle;
    }
    return outside;
}

// Local midnight of the day that holds the second, or of the calendar day dayShift days from it (days
// of 23 to 25 hours); -1 as LocalToSeconds.
inline int64_t LocalDayStart(int64_t seconds, int dayShift = 0)
{
    LocalFields f;
    SecondsToLocal(seconds, &f);
    f.day += dayShift;
    f.hour = 0;
    f.minute = 0;
    f.second = 0;
    return LocalToSeconds(f);
}

inline int64_t NextLocalDayStart(int64_t seconds)
{
    return LocalDayStart(seconds, 1);
}

// The record form. A negative second or one that does not convert is all zeros.
inline NET_KX_TIME ToKxTime(int64_t seconds)
{
    NET_KX_TIME t{};
    LocalFields f;
    if (seconds < 0 || !SecondsToLocal(seconds, &f))
    {
        return t;
    }
    t.dwYear = static_cast<uint32_t>(f.year);
    t.dwMonth = static_cast<uint32_t>(f.month);
    t.dwDay = static_cast<uint32_t>(f.day);
    t.dwHour = static_cast<uint32_t>(f.hour);
    t.dwMinute = static_cast<uint32_t>(f.minute);
    t.dwSecond = static_cast<uint32_t>(f.second);
    return t;
}

// The second of a record time whose fields the caller has checked to be in range.
inline int64_t FromKxTime(const NET_KX_TIME& t)
{
    return LocalToSeconds(LocalFields{static_cast<int>(t.dwYear), static_cast<int>(t.dwMonth),
                                      static_cast<int>(t.dwDay), static_cast<int>(t.dwHour),
                                      static_cast<int>(t.dwMinute), static_cast<int>(t.dwSecond)});
}
}  // namespace kxwire

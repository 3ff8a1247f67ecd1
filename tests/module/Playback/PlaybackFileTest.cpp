/*
 * Checks how recorded files are searched by time, copied by kind, and laid out over local calendar
 * days. The first tests build file objects from plain second counts, so the time zone plays no
 * part in them. The later ones run in a fixture that fixes the process time zone, because their
 * conversions between device times, epoch seconds and day starts depend on it. A file's begin
 * belongs to it and its end does not, both in the position search and in the day lists.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "PlaybackFile.h"
#include "KXLocalTime.h"
#include "RemoteFindFile.h"

using namespace Kestrel;

namespace {
TEST(PlaybackFile, FindFileAndPosOverFilesWithGaps)
{
    CSimplePlaybackFile a("a", 0, 100, 200);
    CSimplePlaybackFile b("b", 0, 300, 400);
    // The two ranges leave 200 to 300 uncovered, so a time there has to move forward to the start
    // of the second file.
    const std::vector<CPlaybackFile*> files = {&a, &b};
    struct Case
    {
        const char* name;
        long t;
        bool found;
        unsigned long index;
        // Where playback would start: the asked time itself inside a file, otherwise the begin of
        // the next one. Time 50 gives 100, and 250 gives 300.
        long pos;
    };
    const Case cases[] = {
        {"before_first", 50, true, 0, 100},
        {"inside_first", 150, true, 0, 150},
        {"at_first_end_moves_on", 200, true, 1, 300},
        {"in_gap", 250, true, 1, 300},
        {"inside_last", 399, true, 1, 399},
        {"at_last_end", 400, false, 0, -1},
        {"after_last", 500, false, 0, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Starts as 0 and 0 in each round, so the -1 values expected on a miss must have been
        // written by the call.
        std::pair<unsigned long, long> pos;
        EXPECT_EQ(CPlaybackFile::FindFileAndPos(pos, files, c.t), c.found);
        if (c.found)
        {
            EXPECT_EQ(pos.first, c.index);
        }
        else
        {
            // The index is unsigned, so -1 here is the largest unsigned long; test the return
            // value before using it as an index.
            EXPECT_EQ(pos.first, static_cast<unsigned long>(-1));
        }
        EXPECT_EQ(pos.second, c.pos);
    }
    std::pair<unsigned long, long> pos;
    EXPECT_FALSE(CPlaybackFile::FindFileAndPos(pos, std::vector<CPlaybackFile*>(), 0));
    EXPECT_EQ(pos.second, -1);
    // The iterator form counts from its first iterator.
    EXPECT_TRUE(CPlaybackFile::FindFileAndPos(pos, files.begin() + 1, files.end(), 150));
    // Index 0 means the second file here, as the search began one past the first. Time 150 lies
    // before that file, so the position becomes its begin, 300.
    EXPECT_EQ(pos.first, 0u);
    EXPECT_EQ(pos.second, 300);
}

TEST(PlaybackFile, StreamRangesAndCopiesPerKind)
{
    CDVREventFile event(1000, 1100);
    // An event's stream reaches 30 seconds past the event on both sides: 1000 - 30 = 970 and 1100
    // + 30 = 1130.
    EXPECT_EQ(event.GetStreamBegTime(), 970);
    EXPECT_EQ(event.GetStreamEndTime(), 1130);
    // A stream begin set explicitly replaces the one worked out from the event's begin.
    event.m_tStreamBegTime = 1050;
    EXPECT_EQ(event.GetStreamBegTime(), 1050);
    // An end of -1 keeps the source's end, 1100, while the new begin gives 1010 - 30 = 980.
    std::unique_ptr<CPlaybackFile> eventCopy(event.Duplicate(1010, -1));
    EXPECT_EQ(eventCopy->GetFileType(), CPlaybackFile::FILE_DVR_EVENT);
    EXPECT_EQ(eventCopy->GetStreamBegTime(), 980);  // the stream begin is not carried over
    EXPECT_EQ(eventCopy->m_tEnd, 1100);

    // A label marks one moment and lasts one second, so its stream ends at 5000 + 1 + 30 = 5031.
    CDVRLabelFile label("L", "G1-1-1", 5000);
    EXPECT_EQ(label.GetStreamBegTime(), 4970);
    EXPECT_EQ(label.GetStreamEndTime(), 5031);
    // The end passed in is ignored for a label: 9999 is dropped and the copy ends at 6000 + 1.
    std::unique_ptr<CPlaybackFile> labelCopy(label.Duplicate(6000, 9999));
    EXPECT_EQ(labelCopy->m_tEnd, 6001);
    EXPECT_EQ(static_cast<CDVRLabelFile*>(labelCopy.get())->m_strLabelID, "G1-1-1");

    CDVRSmartFile hit(10, 20);
    EXPECT_EQ(hit.GetStreamEndTime(), 21);

    CDVRContinuousFile rec("CH001_20240101_000000", 4096, 100, 700, 3, true);
    std::unique_ptr<CPlaybackFile> recCopy(rec.Duplicate(300, -1));
    // The cast relies on the copy having the same dynamic type as its source, although it is
    // returned as the base type.
    auto* typed = static_cast<CDVRContinuousFile*>(recCopy.get());
    EXPECT_EQ(typed->m_tBegin, 300);
    EXPECT_EQ(typed->m_tEnd, 700);
    EXPECT_EQ(typed->m_nRecordType, 3);
    EXPECT_TRUE(typed->m_bCardRecord);
    EXPECT_EQ(typed->m_strFileName, rec.m_strFileName);

    CNVRContinuousFile nvr("n", 1, 1, 2, 0, false, true);
    std::unique_ptr<CPlaybackFile> nvrCopy(nvr.Duplicate(1, 5));
    EXPECT_TRUE(static_cast<CNVRContinuousFile*>(nvrCopy.get())->m_bPCNVRFile);
    EXPECT_EQ(nvrCopy->m_tEnd, 5);
}

TEST(PlaybackFile, NasDiskNumberComesFromTheName)
{
    CNASContinuousFile nas("ND07_20240101000000_20240101001000", 10, "127.0.0.1/nas", 1, 2, 0, false);
    EXPECT_EQ(nas.m_nDiskNo, 7);
    std::unique_ptr<CPlaybackFile> copy(nas.Duplicate(5, -1));
    EXPECT_EQ(static_cast<CNASContinuousFile*>(copy.get())->m_strDiskPath, "127.0.0.1/nas");
    EXPECT_EQ(static_cast<CNASContinuousFile*>(copy.get())->m_nDiskNo, 7);
    // A one-character name is too short to hold a disk number, and the constructor throws instead
    // of choosing a default.
    EXPECT_THROW(CNASContinuousFile("N", 0, "s/p", 1, 2, 0, false), std::out_of_range);
}

// Days of recordings in a zone with a daylight-saving change (the last Sunday of March 2024).
class DaysInZone : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* old = std::getenv("TZ");
        // Remembers whether the variable existed at all, since an unset zone and an empty one are
        // restored differently.
        m_hadTz = old != nullptr;
        m_oldTz = old ? old : "";
        // POSIX zone strings count westward, so -1 means one hour ahead of UTC. Summer time starts
        // on the last Sunday of March and ends on the last Sunday of October at 03:00.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override
    {
        if (m_hadTz)
        {
            setenv("TZ", m_oldTz.c_str(), 1);
        }
        else
        {
            unsetenv("TZ");
        }
        // Makes the C library read the restored zone, so that later tests don't run with this one.
        tzset();
    }
    static long At(int month, int day, int hour, int minute = 0)
    {
        std::tm tm{};
        tm.tm_year = 124;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        // Lets mktime decide whether summer time applies on that date; a fixed 0 would shift
        // summer dates by an hour.
        tm.tm_isdst = -1;
        return long(mktime(&tm));
    }
    bool m_hadTz = false;
    std::string m_oldTz;
};

// A device's time comes back as it went; a field outside its calendar range, however large
// (the sanitizer build checks the arithmetic), makes the time invalid (-1), as callers expect.
TEST_F(DaysInZone, DeviceTimesRoundTripAndOutOfRangeFieldsAreInvalid)
{
    const long t = At(3, 20, 13) + 17 * 60 + 5;
    EXPECT_EQ(FromNetTime(ToNetTime(t)), t);
    NET_KX_TIME leap = ToNetTime(t);
    leap.dwSecond = 60;
    // Second 60 is accepted and carries over: 13:17:05 becomes 13:17:60, which is 13:18:00, or t +
    // 55.
    EXPECT_EQ(FromNetTime(leap), t - 5 + 60);
    struct Row
    {
        uint32_t NET_KX_TIME::*field;
        uint32_t value;
    };
    const Row rows[] = {
        {&NET_KX_TIME::dwYear, 0x80000000u},
        {&NET_KX_TIME::dwYear, 0xFFFFFFFFu},
        {&NET_KX_TIME::dwYear, 1899},
        {&NET_KX_TIME::dwYear, 10000},
        {&NET_KX_TIME::dwMonth, 0x80000000u},
        {&NET_KX_TIME::dwMonth, 0},
        {&NET_KX_TIME::dwMonth, 13},
        {&NET_KX_TIME::dwDay, 0x80000000u},
        {&NET_KX_TIME::dwDay, 0},
        {&NET_KX_TIME::dwDay, 32},
        {&NET_KX_TIME::dwHour, 0x80000000u},
        {&NET_KX_TIME::dwHour, 24},
        {&NET_KX_TIME::dwMinute, 0xFFFFFFFFu},
        {&NET_KX_TIME::dwMinute, 60},
        {&NET_KX_TIME::dwSecond, 0x80000000u},
        {&NET_KX_TIME::dwSecond, 61},
    };
    for (size_t i = 0; i < std::size(rows); ++i)
    {
        // Each row starts again from a valid time, so the one field replaced is the sole reason
        // for the -1.
        NET_KX_TIME hostile = ToNetTime(t);
        hostile.*rows[i].field = rows[i].value;
        EXPECT_EQ(FromNetTime(hostile), -1) << "row " << i;
    }
    EXPECT_EQ(FromNetTime(NET_KX_TIME{}), -1);
}

// 27 October 2024: 03:00 summer time is followed by 02:00 winter time. An SDK time cannot tell the two
// passes of that hour apart: it reads as the first, whatever time was read before (mktime with an open
// daylight-saving flag answers from the offset of its previous call), and every other second of those
// hours comes back as it went.
TEST_F(DaysInZone, TheRepeatedHourReadsAsItsFirstPassWhateverWasReadBefore)
{
    // Reached by adding an hour to 01:00, which occurs once that day; asking mktime for 02:00
    // directly would be ambiguous.
    const long firstPass = At(10, 27, 1) + 3600;  // 02:00 summer time
    const long repeat = firstPass + 3600;         // 02:00 winter time
    for (long t = firstPass - 1800; t < repeat + 5400; ++t)
    {
        // Times in the second pass are expected one hour earlier: 02:01 winter time reads as 02:01
        // summer time.
        const long expected = t >= repeat && t < repeat + 3600 ? t - 3600 : t;
        ASSERT_EQ(FromNetTime(ToNetTime(t)), expected) << t;
    }
    const NET_KX_TIME halfPast = ToNetTime(firstPass + 1800);
    for (long before : {At(11, 4, 12), At(7, 1, 12), At(11, 4, 12)})
    {
        // The result is dropped on purpose; the call is made for the offset it may leave behind in
        // mktime, winter and summer in turn.
        FromNetTime(ToNetTime(before));
        EXPECT_EQ(FromNetTime(halfPast), firstPass + 1800) << before;
    }
    // The day of 25 hours starts and ends where the calendar says.
    EXPECT_EQ(kxwire::NextLocalDayStart(kxwire::LocalDayStart(repeat)) - kxwire::LocalDayStart(repeat), 25 * 3600);
}

TEST_F(DaysInZone, EveryCalendarDayARecordingTouchesEndExclusive)
{
    struct Case
    {
        const char* name;
        long begin;
        long end;
        std::vector<long> days;
    };
    const std::vector<Case> cases = {
        {"across_midnight", At(3, 20, 23), At(3, 21, 1), {At(3, 20, 0), At(3, 21, 0)}},
        {"ends_at_midnight", At(3, 20, 23), At(3, 21, 0), {At(3, 20, 0)}},
        {"within_short_day", At(3, 31, 1), At(3, 31, 5), {At(3, 31, 0)}},
        {"across_short_day", At(3, 30, 22), At(4, 1, 1), {At(3, 30, 0), At(3, 31, 0), At(4, 1, 0)}},
        {"across_long_day", At(10, 26, 23), At(10, 28, 0, 30), {At(10, 26, 0), At(10, 27, 0), At(10, 28, 0)}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSimplePlaybackFile f("", 0, c.begin, c.end);
        EXPECT_EQ(CRemoteFindFileDatas::DaysOf({&f}), c.days);
    }
    // The day after the short day starts 23 hours after it.
    EXPECT_EQ(kxwire::NextLocalDayStart(At(3, 31, 0)) - At(3, 31, 0), 23 * 3600);
    EXPECT_EQ(kxwire::NextLocalDayStart(At(10, 27, 0)) - At(10, 27, 0), 25 * 3600);
    // Several files: each day once, ascending.
    CSimplePlaybackFile a("", 0, At(3, 29, 10), At(3, 29, 11));
    // Begins on the day the first file lies in, so 29 March is touched twice but must be listed
    // once.
    CSimplePlaybackFile b("", 0, At(3, 29, 23), At(3, 31, 3));
    EXPECT_EQ(CRemoteFindFileDatas::DaysOf({&a, &b}), (std::vector<long>{At(3, 29, 0), At(3, 30, 0), At(3, 31, 0)}));
    // Only the days asked for, however long a file the device reports.
    CSimplePlaybackFile century("", 0, 0, At(3, 20, 0) + 100L * 365 * 86400);
    // The end of the asked range is exclusive, so 22 March is left out, and the other file, on 29
    // March, adds nothing.
    EXPECT_EQ(CRemoteFindFileDatas::DaysOf({&century, &a}, At(3, 20, 0), At(3, 22, 0)),
              (std::vector<long>{At(3, 20, 0), At(3, 21, 0)}));
    EXPECT_TRUE(CRemoteFindFileDatas::DaysOf({&a}, At(3, 20, 0), At(3, 22, 0)).empty());
}
}  // namespace

// The emulator's recording index: determinism, file layout, numbering, days and daylight saving.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

#include "KXLocalTime.h"
#include "SimRecordings.h"

namespace {
// Switches the process's time zone for one test.
class CZone
{
public:
    // Copies the old value before setenv, which may invalidate the pointer from getenv. tzset then
    // makes the C time functions take up the new zone. The setting is process-wide, so tests using
    // it must not run side by side in threads.
    explicit CZone(const char* zone)
    {
        const char* old = getenv("TZ");
        m_had = old != nullptr;
        m_old = old ? old : "";
        setenv("TZ", zone, 1);
        tzset();
    }
    // Runs on an early return from a failed ASSERT too, so the next test starts in the zone it
    // would have had.
    ~CZone()
    {
        if (m_had)
        {
            setenv("TZ", m_old.c_str(), 1);
        }
        else
        {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Tells an unset TZ from one set to an empty text, which m_old alone cannot do.
    bool m_had;
    std::string m_old;
};

int64_t LocalTime(int year, int month, int day, int hour = 0, int minute = 0)
{
    // Interprets its arguments in the current zone, so a CZone must already be in place. For 1
    // June 2026 the fields become year 126 and month 5.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    // Minus one lets mktime work out whether summer time applies; a fixed 0 would put summer dates
    // in Berlin an hour off.
    tm.tm_isdst = -1;
    return static_cast<int64_t>(mktime(&tm));
}

devsim::RecordingSetup IndexSetup(const std::string& serial, int days)
{
    // The common base: ten-minute files on two channels and one alarm input. Tests change single
    // fields before they build an index.
    devsim::RecordingSetup s;
    s.serial = serial;
    s.recordDays = days;
    s.fileSeconds = 600;
    s.channels = {1, 2};
    s.alarmInputs = 1;
    return s;
}
}  // namespace

TEST(RecordingIndexTest, FilesAreFixedLengthPiecesBetweenGapsNumberedWithoutHoles)
{
    CZone zone("UTC");
    const int64_t first = LocalTime(2026, 6, 1);
    const int64_t now = LocalTime(2026, 6, 8, 13, 7);
    // The start is given as 01:00, yet the index begins at midnight: the constructor goes back to
    // the start of the local day.
    devsim::CRecordingIndex index(IndexSetup("IDX-1", 8), first + 3600);
    EXPECT_EQ(index.IndexBegin(), first);
    auto files = index.Files("", 1, first, now, now);
    // From 1 June to 8 June 13:07 are 652020 seconds, about 1087 pieces of 600 seconds without
    // gaps. The limit of 900 leaves room for the gaps.
    ASSERT_GT(files.size(), 900u);
    EXPECT_GE(files.front().begin, first);
    EXPECT_LT(files.front().begin, first + 3600);
    EXPECT_EQ(files.back().end, now);  // the file being recorded ends at "now"
    EXPECT_EQ(files.front().firstNumber, 0u);
    int gaps = 0;
    for (size_t i = 1; i < files.size(); ++i)
    {
        const auto& a = files[i - 1];
        const auto& b = files[i];
        ASSERT_LE(a.end, b.begin);
        // Numbers advance by 25 for each recorded second and stand still in a gap. After a full
        // first file of 600 seconds the second one starts at 15000, whether it follows directly or
        // hours later.
        ASSERT_EQ(b.firstNumber, a.firstNumber + static_cast<uint64_t>(a.end - a.begin) * 25);
        if (a.end < b.begin)
        {
            ++gaps;
        }
        else
        {
            EXPECT_EQ(a.end - a.begin, 600) << "only the piece before a gap is shorter";
        }
    }
    EXPECT_GE(gaps, 8);

    // The same serial gives the same recordings, another serial others.
    devsim::CRecordingIndex again(IndexSetup("IDX-1", 8), first);
    // Built from midnight instead of 01:00, this index must still agree, since both times fall on
    // the same day.
    auto same = again.Files("", 1, first, now, now);
    ASSERT_EQ(same.size(), files.size());
    for (size_t i = 0; i < files.size(); ++i)
    {
        ASSERT_EQ(same[i].begin, files[i].begin);
        ASSERT_EQ(same[i].type, files[i].type);
    }
    devsim::CRecordingIndex other(IndexSetup("IDX-2", 8), first);
    auto different = other.Files("", 1, first, now, now);
    // One difference is enough, so two serials may happen to share a file count or a single start
    // time.
    EXPECT_TRUE(different.size() != files.size() || different[5].begin != files[5].begin ||
                different.back().begin != files.back().begin);
    // A later "now" does not change what was recorded before.
    auto later = index.Files("", 1, first, now, now + 86400);
    // The last file is left out because it was cut off at the earlier "now" and may have grown
    // since.
    for (size_t i = 0; i + 1 < files.size(); ++i)
    {
        ASSERT_EQ(later[i].begin, files[i].begin);
        ASSERT_EQ(later[i].end, files[i].end);
    }
}

TEST(RecordingIndexTest, RecordingsCrossMidnightAndSomeEndExactlyAtIt)
{
    CZone zone("UTC");
    const int64_t first = LocalTime(2026, 3, 1);
    const int64_t now = LocalTime(2026, 3, 31, 12);
    devsim::CRecordingIndex index(IndexSetup("MIDNIGHT", 31), first);
    auto files = index.Files("", 2, first, now, now);
    int across = 0;
    int endingAtMidnight = 0;
    for (const auto& f : files)
    {
        const int64_t day = kxwire::LocalDayStart(f.begin);
        // Measured from the day in which the file begins. A file from 23:55 to 00:05 counts as
        // crossing, one from 23:50 to 00:00 as ending at midnight.
        across += f.end > kxwire::NextLocalDayStart(day) ? 1 : 0;
        endingAtMidnight += f.end == kxwire::NextLocalDayStart(day) ? 1 : 0;
    }
    EXPECT_GT(across, 0);
    EXPECT_GT(endingAtMidnight, 0);
}

// An ATM recorder: a few files a day carry one of the three card numbers; other devices none.
TEST(RecordingIndexTest, AtmRecorderFilesCarryCardNumbers)
{
    CZone zone("UTC");
    const int64_t first = LocalTime(2026, 3, 1);
    const int64_t now = LocalTime(2026, 3, 30, 12);
    auto setup = IndexSetup("ATM", 30);
    setup.cardRecordsPerDay = 3;
    devsim::CRecordingIndex atm(setup, first);
    // Same serial and days as the ATM index, so the card setting is the one difference between the
    // two.
    devsim::CRecordingIndex plain(IndexSetup("ATM", 30), first);
    std::map<std::string, int> perNumber;
    int carded = 0;
    for (const auto& f : atm.Files("", 1, first, now, now))
    {
        if (!f.cardNo.empty())
        {
            ++carded;
            ++perNumber[f.cardNo];
        }
    }
    // About 3 a day over 29.5 days, each number used.
    EXPECT_GT(carded, 30);
    // Three a day over 29.5 days makes about 88; the limits are wide because the numbers are
    // spread by the index, not counted out evenly.
    EXPECT_LT(carded, 180);
    EXPECT_EQ(perNumber.size(), 3u);
    for (const auto& entry : perNumber)
    {
        EXPECT_NE(std::find(std::begin(devsim::kCardNumbers), std::end(devsim::kCardNumbers), entry.first),
                  std::end(devsim::kCardNumbers));
    }
    for (const auto& f : plain.Files("", 1, first, now, now))
    {
        EXPECT_TRUE(f.cardNo.empty());
    }
}

TEST(RecordingIndexTest, DaysFollowTheCalendarAcrossADaylightSavingChange)
{
    CZone zone("Europe/Berlin");
    // 29 March 2026: clocks go from 02:00 to 03:00, a day of 23 hours.
    const int64_t day = LocalTime(2026, 3, 29);
    // Adding 86400 seconds instead would land at 01:00 on 30 March, so day arithmetic has to go
    // through the calendar.
    EXPECT_EQ(kxwire::NextLocalDayStart(day) - day, 23 * 3600);
    EXPECT_EQ(kxwire::LocalDayStart(day + 23 * 3600 - 1), day);
    const int64_t now = LocalTime(2026, 3, 31, 12);
    devsim::CRecordingIndex index(IndexSetup("DST", 5), LocalTime(2026, 3, 27, 12));
    EXPECT_EQ(index.IndexBegin(), LocalTime(2026, 3, 27));
    auto files = index.Files("", 1, day, kxwire::NextLocalDayStart(day), now);
    ASSERT_FALSE(files.empty());
    for (const auto& f : files)
    {
        // The form is CH001_20260329_000000: 5 + 1 + 8 + 1 + 6 = 21 characters. It holds local
        // time, so parsing must find the same second again on the day of the change.
        EXPECT_EQ(devsim::RecordingName(1, f.begin).size(), 21u);
        int channel = 0;
        int64_t begin = 0;
        ASSERT_TRUE(devsim::ParseRecordingName(devsim::RecordingName(1, f.begin), &channel, &begin));
        EXPECT_EQ(begin, f.begin);
    }
}

// 31 October 2027 in Berlin: 03:00 summer time is followed by 02:00 winter time. Nothing lies in the
// repeated pass, whose local times name the first; every time of the index crosses the device's local
// time and comes back as it was, and so do the names.
TEST(RecordingIndexTest, TheRepeatedPassOfAnHourHoldsNothing)
{
    CZone zone("Europe/Berlin");
    // Given as epoch seconds because the local time 02:00 occurs twice that night. The repeat is
    // 10800 seconds after midnight: three hours have passed while the clock shows two.
    const int64_t day = 1824933600;     // 2027-10-31 00:00 CEST
    const int64_t repeat = 1824944400;  // 02:00 CET
    const int64_t now = 1825066800;     // 2027-11-01 12:00 CET
    EXPECT_EQ(kxwire::NextLocalDayStart(day) - day, 25 * 3600);
    auto setup = IndexSetup("REPEAT", 4);
    // A picture each minute and 200 motion events a day are dense enough that an index which did
    // not leave out the hour would be caught.
    setup.pictureIntervalSeconds = 60;
    setup.motionEventsPerDay = 200;
    devsim::CRecordingIndex index(setup, day - 2 * 86400);
    const int64_t first = index.IndexBegin();
    // A time in the second pass fails this: 02:00 winter time is written as 02:00 and read back as
    // the first pass, 3600 seconds earlier.
    auto crosses = [](int64_t t) { return kxwire::FromKxTime(kxwire::ToKxTime(t)) == t; };
    // The second before the change is left out too: an end at the change would name the first pass.
    auto outside = [&](int64_t b, int64_t e) { return e <= repeat - 1 || b >= repeat + 3600; };
    for (int channel : {1, 2})
    {
        const auto files = index.Files("", channel, first, now, now);
        ASSERT_FALSE(files.empty());
        bool beforeIt = false;
        bool afterIt = false;
        for (const auto& f : files)
        {
            EXPECT_TRUE(outside(f.begin, f.end)) << f.begin;
            EXPECT_TRUE(crosses(f.begin) && crosses(f.end)) << f.begin;
            int parsedChannel = 0;
            int64_t begin = 0;
            ASSERT_TRUE(devsim::ParseRecordingName(devsim::RecordingName(channel, f.begin), &parsedChannel, &begin));
            EXPECT_EQ(begin, f.begin);
            // Together with the check at the start of the second pass's end, this pins the gap to
            // exactly one second before the repeat until one hour after it. Files that merely
            // happened to miss the hour would not pass.
            beforeIt = beforeIt || f.end == repeat - 1;
            afterIt = afterIt || f.begin == repeat + 3600;
        }
        EXPECT_TRUE(beforeIt && afterIt) << "recordings stop at the repeat and go on after it";
        for (const auto& m : index.Motion(channel, first, now, now))
        {
            EXPECT_TRUE(outside(m.begin, m.end) && crosses(m.begin) && crosses(m.end)) << m.begin;
        }
        for (const auto& p : index.Pictures(channel, first, now, now))
        {
            // A picture has a single time, so it is treated as lasting one second to fit the
            // interval check.
            EXPECT_TRUE(outside(p.time, p.time + 1) && crosses(p.time)) << p.name;
            devsim::RecPicture found;
            // Names carry local time as well, so looking one up must lead back to the same picture
            // and not to one an hour away.
            EXPECT_TRUE(index.PictureByName(p.name, now, &found) && found.time == p.time) << p.name;
        }
        for (const auto& l : index.Labels(channel, first, now, now))
        {
            EXPECT_TRUE(outside(l.time, l.time + 1) && crosses(l.time)) << l.name;
        }
    }
    const auto alarms = index.Alarms(0, first, now, now);
    ASSERT_FALSE(alarms.empty());
    for (const auto& a : alarms)
    {
        EXPECT_TRUE(outside(a.begin, a.end) && crosses(a.begin) && crosses(a.end)) << a.begin;
    }
}

TEST(RecordingIndexTest, NamesParseBackAndOthersAreRefused)
{
    CZone zone("UTC");
    int channel = 0;
    int64_t begin = 0;
    const int64_t t = LocalTime(2026, 12, 24, 18, 30);
    ASSERT_TRUE(devsim::ParseRecordingName(devsim::RecordingName(12, t), &channel, &begin));
    EXPECT_EQ(channel, 12);
    EXPECT_EQ(begin, t);
    // Among these are a trailing character, a letter in the channel and wrong separators. 31
    // February has the right form but must be refused too, although mktime would quietly turn it
    // into 3 March.
    for (const char* bad : {"", "CH001_20261224_183000x", "CH001_20260231_000000", "CH0a1_20261224_183000",
                            "../../etc/passwd", "CH001-20261224-183000"})
    {
        EXPECT_FALSE(devsim::ParseRecordingName(bad, &channel, &begin)) << bad;
    }
}

TEST(RecordingIndexTest, EventsAvoidGapsAndMarkTheFileTypes)
{
    CZone zone("UTC");
    const int64_t first = LocalTime(2026, 6, 1);
    const int64_t now = LocalTime(2026, 6, 4);
    auto setup = IndexSetup("EVENTS", 3);
    // Ties alarm input 0 to channel 2 alone, which the alarm checks at the end rely on.
    setup.alarmChannels[0] = {2};
    devsim::CRecordingIndex index(setup, first);
    auto files = index.Files("", 1, first, now, now);
    auto motion = index.Motion(1, first, now, now);
    ASSERT_GE(motion.size(), 12u);
    for (const auto& m : motion)
    {
        EXPECT_LT(m.begin, m.end);
        EXPECT_LE(m.bottom, 64);
        EXPECT_LE(m.right, 96);
        bool covered = false;
        for (const auto& f : files)
        {
            // Files are half-open, so a motion that begins on the boundary of two adjoining files
            // belongs to the later one.
            if (f.begin <= m.begin && m.begin < f.end)
            {
                covered = true;
                // Tested as a bit and not for equality, since a file may carry the alarm bit 2 as
                // well.
                EXPECT_TRUE(f.type & 1);
            }
        }
        EXPECT_TRUE(covered) << "motion in a gap";
    }
    auto alarms = index.Alarms(0, first, now, now);
    ASSERT_FALSE(alarms.empty());
    for (const auto& a : alarms)
    {
        EXPECT_EQ(a.channels, std::vector<int>({2}));
    }
    // Files asks for those touching the alarm's span, so each of them has to bear the alarm bit.
    for (const auto& f : index.Files("", 2, alarms[0].begin, alarms[0].end, now))
    {
        EXPECT_TRUE(f.type & 2);
    }
}

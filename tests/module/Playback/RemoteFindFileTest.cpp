#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <optional>
#include <set>

#include "PlaybackTestSupport.h"
#include "KXLocalTime.h"
#include "RemoteFindFile.h"
#include "TestSupport.h"

using namespace Kestrel;

namespace {
class RemoteFindFileTest : public playbacktest::EmulatorTest
{
};

TEST_F(RemoteFindFileTest, DayOfRecordingsWithGapsGivesKindsSizesAndTimes)
{
    CRemoteFindFile finder;
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(finder.FindRocordFiles(files, m_user, 1, {}, false, m_yesterday, m_today, 255, LockedType::ALL, ""));
    const auto expected = m_dvr->Recordings().Files("", 1, m_yesterday, m_today, m_now);
    ASSERT_EQ(files.size(), expected.size());
    ASSERT_GT(files.size(), 100u);
    for (size_t i = 0; i < files.size(); ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_EQ(files[i]->GetFileType(), CPlaybackFile::FILE_DVR_CONTINUOUS);
        auto* f = static_cast<CDVRContinuousFile*>(files[i]);
        EXPECT_EQ(f->m_tBegin, std::max<long>(long(expected[i].begin), m_yesterday));
        EXPECT_EQ(f->m_tEnd, expected[i].end);
        EXPECT_EQ(f->m_nRecordType, expected[i].type);
        EXPECT_EQ(f->m_strFileName, devsim::RecordingName(1, expected[i].begin));
        EXPECT_GT(f->m_dwFileSize, 0u);
    }
    // A file that starts before the search begin is cut to it, its size in proportion.
    const CPlaybackFile* first = files[1];  // a whole file
    CRemoteFindFile other;
    std::vector<CPlaybackFile*> half;
    const long middle = (first->m_tBegin + first->m_tEnd) / 2;
    ASSERT_TRUE(other.FindRocordFiles(half, m_user, 1, {}, false, middle, first->m_tEnd, 255, LockedType::ALL, ""));
    ASSERT_EQ(half.size(), 1u);
    EXPECT_EQ(half[0]->m_tBegin, middle);
    EXPECT_EQ(half[0]->m_dwFileSize, uint32_t(uint64_t(first->m_dwFileSize) * uint64_t(first->m_tEnd - middle) /
                                              uint64_t(first->m_tEnd - first->m_tBegin)));

    // NVR descriptors from the same search form.
    ASSERT_TRUE(
        finder.FindRocordFiles(files, m_user, 1, {}, true, m_yesterday, m_yesterday + 3600, 255, LockedType::ALL, ""));
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files[0]->GetFileType(), CPlaybackFile::FILE_NVR_CONTINUOUS);
    EXPECT_FALSE(static_cast<CNVRContinuousFile*>(files[0])->m_bPCNVRFile);
}

TEST_F(RemoteFindFileTest, RefusedAndFailedSearches)
{
    CRemoteFindFile finder;
    std::vector<CPlaybackFile*> files;
    EXPECT_FALSE(
        finder.FindRocordFiles(files, m_user, 1, {}, false, m_yesterday, m_yesterday, 255, LockedType::ALL, ""));
    EXPECT_FALSE(finder.FindRocordFiles(files, m_user, 1, {}, false, m_yesterday, m_today, 8, LockedType::ALL, ""));
    EXPECT_EQ(finder.GetLastErrorCode(), 0u);
    EXPECT_TRUE(finder.FindRocordFiles(files, m_user, 1, {}, false, m_yesterday, m_today, 9, LockedType::ALL, "C1"));
    EXPECT_TRUE(files.empty());  // a card number finds nothing here, but the search succeeded
    // A failed search is a failure, not "no recordings".
    ASSERT_EQ(NET_KX_Logout_V30(m_user), 1);
    EXPECT_FALSE(finder.FindRocordFiles(files, m_user, 1, {}, false, m_yesterday, m_today, 255, LockedType::ALL, ""));
    EXPECT_NE(finder.GetLastErrorCode(), 0u);
    CRemoteFindFileDatas days;
    std::vector<long> dates;
    EXPECT_FALSE(days.FindFileExistedDates(dates, m_user, 1, m_yesterday, m_today, 255, LockedType::ALL, ""));
    EXPECT_NE(days.GetLastErrorCode(), 0u);
    EXPECT_THROW(days.IsFilesExisted(0, 1, m_today, 8, LockedType::ALL, ""), CError);
}

TEST_F(RemoteFindFileTest, StillSearchingAndFullPasses)
{
    const int32_t slow = Login("slow");
    ASSERT_GE(slow, 0);
    CRemoteFindFile finder;
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(
        finder.FindRocordFiles(files, slow, 1, {}, false, m_yesterday, m_yesterday + 7200, 255, LockedType::ALL, ""));
    EXPECT_EQ(files.size(),
              m_sim.Find("slow")->Recordings().Files("", 1, m_yesterday, m_yesterday + 7200, m_now).size());
    // A deadline shorter than the device's search gives a failure.
    finder.SetPassDeadline(30);
    EXPECT_FALSE(
        finder.FindRocordFiles(files, slow, 1, {}, false, m_yesterday, m_yesterday + 7200, 255, LockedType::ALL, ""));

    // A day of 10-second files needs several passes of 4000; each file is returned once, in order.
    const int32_t many = Login("many");
    ASSERT_GE(many, 0);
    auto* device = m_sim.Find("many");
    const int64_t now = device->DeviceNow();
    const int64_t today = kxwire::LocalDayStart(now);
    const int64_t yesterday = kxwire::LocalDayStart(today - 1);
    const auto expected = device->Recordings().Files("", 1, yesterday, today, now);
    ASSERT_GT(expected.size(), CRemoteFindFile::kPassLimit);
    CRemoteFindFile full;
    ASSERT_TRUE(full.FindRocordFiles(files, many, 1, {}, false, yesterday, today, 255, LockedType::ALL, ""));
    ASSERT_EQ(files.size(), expected.size());
    for (size_t i = 1; i < files.size(); ++i)
    {
        ASSERT_LT(files[i - 1]->m_tBegin, files[i]->m_tBegin) << i;
    }
}

TEST_F(RemoteFindFileTest, LabelsFindInsertRenameDelete)
{
    CRemoteFindLabelFile finder;
    std::vector<CPlaybackFile*> labels;
    EXPECT_FALSE(finder.FindLabelFiles(labels, m_user, 1, m_today, m_today, ""));
    ASSERT_TRUE(finder.FindLabelFiles(labels, m_user, 1, m_yesterday, m_today, ""));
    const auto expected = m_dvr->Recordings().Labels(1, m_yesterday, m_today, m_now);
    ASSERT_EQ(labels.size(), expected.size());
    ASSERT_FALSE(labels.empty());
    for (size_t i = 0; i < labels.size(); ++i)
    {
        ASSERT_EQ(labels[i]->GetFileType(), CPlaybackFile::FILE_DVR_LABEL);
        EXPECT_EQ(labels[i]->m_tBegin, expected[i].time);
        EXPECT_EQ(labels[i]->m_tEnd, expected[i].time + 1);
        EXPECT_EQ(labels[i]->m_strFileName, expected[i].name);
        EXPECT_EQ(static_cast<CDVRLabelFile*>(labels[i])->m_strLabelID, expected[i].id);
    }

    // A label added through a playback of a recording, before the generated ones in time.
    int64_t at = 0;
    ASSERT_TRUE(playbacktest::FindRecorded(m_dvr, "", 1, m_yesterday, m_yesterday + 6 * 3600, 10, &at));
    NET_KX_TIME start = ToNetTime(long(at));
    NET_KX_TIME stop = ToNetTime(long(at + 10));
    const int32_t play = NET_KX_PlayBackByTime(m_user, 1, &start, &stop, nullptr);
    ASSERT_GE(play, 0) << NET_KX_GetLastError();
    CPlaybackFile* added = finder.InsertLabelFile(m_user, long(at + 2), play, "");
    ASSERT_NE(added, nullptr) << finder.GetLastErrorCode();
    EXPECT_EQ(added->m_strFileName, "TAG");
    ASSERT_TRUE(finder.FindLabelFiles(labels, m_user, 1, m_yesterday, m_today, ""));
    ASSERT_EQ(labels.size(), expected.size() + 1);
    EXPECT_TRUE(std::is_sorted(labels.begin(), labels.end(), BegTimeLessFunctor()));  // sorted within the pass
    NET_KX_StopPlayBack(play);

    EXPECT_TRUE(finder.ModifyLabelFile(m_user, "Renamed", long(at + 2)));
    EXPECT_FALSE(finder.ModifyLabelFile(m_user, "Nothing", long(at + 5)));
    EXPECT_EQ(finder.GetLastErrorCode(), CErrorMgr::CreateErrorCode(3, 0, 23));
    ASSERT_TRUE(finder.FindLabelFiles(labels, m_user, 1, long(at), long(at + 10), ""));
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->m_strFileName, "Renamed");
    EXPECT_TRUE(finder.DeleteLabelFiles(m_user, long(at + 2)));
    ASSERT_TRUE(finder.FindLabelFiles(labels, m_user, 1, long(at), long(at + 10), ""));
    EXPECT_TRUE(labels.empty());
}

TEST_F(RemoteFindFileTest, MotionHitsInsideADrawnArea)
{
    const auto events = m_dvr->Recordings().Motion(1, m_yesterday, m_today, m_now);
    ASSERT_FALSE(events.empty());
    const auto& event = events.front();
    static unsigned char mask[64][96];
    std::memset(mask, 0, sizeof(mask));
    for (int r = event.top; r < event.bottom; ++r)
    {
        for (int c = event.left; c < event.right; ++c)
        {
            mask[r][c] = 1;
        }
    }
    CRemoteFindSmartFile finder;
    std::vector<CPlaybackFile*> hits;
    EXPECT_FALSE(finder.FindSmartFiles(hits, m_user, 1, m_yesterday, m_today, mask, 0));
    EXPECT_FALSE(finder.FindSmartFiles(hits, m_user, 1, m_yesterday, m_today, mask, 4));
    ASSERT_TRUE(finder.FindSmartFiles(hits, m_user, 1, m_yesterday, m_today, mask, 2));
    ASSERT_FALSE(hits.empty());
    bool found = false;
    for (const CPlaybackFile* h : hits)
    {
        EXPECT_EQ(h->GetFileType(), CPlaybackFile::FILE_DVR_SMART);
        EXPECT_LT(h->m_tBegin, h->m_tEnd);
        found = found || (h->m_tBegin == std::max<long>(long(event.begin), m_yesterday) && h->m_tEnd == event.end);
    }
    EXPECT_TRUE(found);
}

TEST_F(RemoteFindFileTest, DaysWithRecordingsMatchTheIndex)
{
    CRemoteFindFileDatas finder;
    std::vector<long> dates;
    const long from = long(kxwire::LocalDayStart(m_today - 2 * 86400 + 3600));
    ASSERT_TRUE(finder.FindFileExistedDates(dates, m_user, 1, from, long(m_now), 255, LockedType::ALL, ""));
    std::set<long> expected;
    for (const auto& f : m_dvr->Recordings().Files("", 1, from, m_now + 1, m_now))
    {
        for (int64_t day = kxwire::LocalDayStart(std::max<int64_t>(f.begin, from)); day < f.end;
             day = kxwire::NextLocalDayStart(day))
        {
            expected.insert(long(day));
        }
    }
    EXPECT_EQ(dates, std::vector<long>(expected.begin(), expected.end()));
    EXPECT_TRUE(finder.IsFilesExisted(m_user, 1, long(m_yesterday + 100), 255, LockedType::ALL, ""));
    EXPECT_FALSE(finder.IsFilesExisted(m_user, 1, long(m_today + 5 * 86400), 255, LockedType::ALL, ""));
    EXPECT_EQ(finder.GetLastErrorCode(), 0u);
    EXPECT_FALSE(finder.FindFileExistedDates(dates, m_user, unsigned(-1), from, long(m_now), 255, LockedType::ALL, ""));
}
TEST_F(RemoteFindFileTest, DaysWithRecordingsStayInTheDaysAskedForWhateverSpanAFileHas)
{
    // The device states a first recording from 1971 to 2600.
    m_dvr->SetSearchRecordsHook([](uint32_t kind, std::vector<uint8_t>* records) {
        if (kind == kxwire::FIND_FILES && records->size() >= sizeof(NET_KX_FINDDATA_V30))
        {
            NET_KX_FINDDATA_V30 first;
            std::memcpy(&first, records->data(), sizeof(first));
            first.struStartTime = NET_KX_TIME{1971, 1, 1, 0, 0, 0};
            first.struStopTime = NET_KX_TIME{2600, 1, 1, 0, 0, 0};
            std::memcpy(records->data(), &first, sizeof(first));
        }
    });
    CRemoteFindFileDatas finder;
    std::vector<long> dates;
    EXPECT_TRUE(
        finder.FindFileExistedDates(dates, m_user, 1, long(m_yesterday + 3600), long(m_now), 255, LockedType::ALL, ""));
    m_dvr->SetSearchRecordsHook(nullptr);
    EXPECT_EQ(dates, (std::vector<long>{long(m_yesterday), long(m_today)}));
}

// The device's clock on 1 November 2027 in Berlin: the day before has 25 hours, 03:00 summer time being
// followed by 02:00 winter time. The device records nothing in the repeated pass, whose times its records
// could not name; every other recording and event of the day comes through with its own times.
class RepeatedHourTest : public playbacktest::EmulatorTest
{
protected:
    static constexpr int64_t kNoon = 1825066800;       // 2027-11-01 12:00 CET
    static constexpr int64_t kDay = 1824933600;        // 2027-10-31 00:00 CEST
    static constexpr int64_t kFirstPass = 1824940800;  // 02:00 CEST
    static constexpr int64_t kRepeat = 1824944400;     // 02:00 CET

    // Runs after the database fixture has set its own zone, before the emulator starts.
    void Configure(devsim::SimConfig& config) override
    {
        m_zone.emplace("Europe/Berlin");
        for (auto& d : config.devices)
        {
            if (d.name == "dvr")
            {
                d.clockOffsetSeconds = kNoon - int64_t(time(nullptr));
            }
        }
    }

    std::optional<KestrelTest::CScopedTimeZone> m_zone;
};

TEST_F(RepeatedHourTest, FilesAndEventsOfTheDayKeepTheirTimes)
{
    ASSERT_EQ(m_yesterday, kDay);
    ASSERT_EQ(m_today - m_yesterday, 25 * 3600);
    CRemoteFindFile finder;
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(finder.FindRocordFiles(files, m_user, 1, {}, false, m_yesterday, m_today, 255, LockedType::ALL, ""));
    const auto expected = m_dvr->Recordings().Files("", 1, m_yesterday, m_today, m_now);
    ASSERT_EQ(files.size(), expected.size());
    bool firstPass = false;
    for (size_t i = 0; i < files.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(files[i]->m_tBegin, std::max<long>(long(expected[i].begin), m_yesterday));
        EXPECT_EQ(files[i]->m_tEnd, expected[i].end);
        EXPECT_TRUE(files[i]->m_tEnd < kRepeat || files[i]->m_tBegin >= kRepeat + 3600);
        if (i > 0)
        {
            EXPECT_GE(files[i]->m_tBegin, files[i - 1]->m_tEnd);
        }
        firstPass = firstPass || (files[i]->m_tBegin < kRepeat && files[i]->m_tEnd > kFirstPass);
    }
    EXPECT_TRUE(firstPass) << "the first pass of the hour is recorded";

    static unsigned char everywhere[64][96];
    std::memset(everywhere, 1, sizeof(everywhere));
    CRemoteFindSmartFile smart;
    std::vector<CPlaybackFile*> hits;
    ASSERT_TRUE(smart.FindSmartFiles(hits, m_user, 1, m_yesterday, m_today, everywhere, 2));
    const auto motion = m_dvr->Recordings().Motion(1, m_yesterday, m_today, m_now);
    ASSERT_EQ(hits.size(), motion.size());
    for (size_t i = 0; i < hits.size(); ++i)
    {
        EXPECT_EQ(hits[i]->m_tBegin, std::max<long>(long(motion[i].begin), m_yesterday)) << i;
        EXPECT_EQ(hits[i]->m_tEnd, motion[i].end) << i;
    }
}
}  // namespace

// The device's clock half an hour into the second pass of Berlin's repeated hour (2027-10-31 02:30 CET,
// after the clocks went back): the fields of a search end in that pass name the first pass, an hour
// earlier, yet the files of that hour are found and none that begins after the end.
class SecondPassEndTest : public playbacktest::EmulatorTest
{
protected:
    static constexpr int64_t kSecondPass = 1824944400 + 1800;

    void Configure(devsim::SimConfig& config) override
    {
        m_zone.emplace("Europe/Berlin");
        for (auto& d : config.devices)
        {
            d.clockOffsetSeconds = kSecondPass - int64_t(time(nullptr));
            if (d.name == "dvr")
            {
                d.motionEventsPerDay = 288;  // one every five minutes: the last hour has motion
            }
        }
    }

    // The device also answers with one record at the stop time sent, as a device that counts its stop
    // second in does: it lies after the end asked for.
    template <typename Record>
    void AnswerAtTheStopTime(uint32_t kind, Record record)
    {
        m_dvr->SetSearchRecordsHook([kind, record](uint32_t asked, std::vector<uint8_t>* records) {
            if (asked == kind)
            {
                const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
                records->insert(records->end(), bytes, bytes + sizeof(record));
            }
        });
    }

    std::optional<KestrelTest::CScopedTimeZone> m_zone;
};

TEST_F(SecondPassEndTest, ARecordSearchEndingInTheSecondPassFindsTheLastHour)
{
    // Files overlapping the end were whole before the search began: none is cut by the device's clock.
    const long end = long(m_now) - 180;
    ASSERT_TRUE(kxwire::IsRepeatedPass(end)) << end;
    const long begin = end - 3 * 3600;
    const auto expected = m_dvr->Recordings().Files("", 1, begin, end, m_now);
    ASSERT_TRUE(std::any_of(expected.begin(), expected.end(), [&](const auto& f) { return f.begin >= end - 3600; }))
        << "the device recorded in the hour the end's fields leave out";
    CRemoteFindFile finder;
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(finder.FindRocordFiles(files, m_user, 1, {}, false, begin, end, 255, LockedType::ALL, ""));
    ASSERT_EQ(files.size(), expected.size());
    for (size_t i = 0; i < files.size(); ++i)
    {
        EXPECT_EQ(files[i]->m_tBegin, std::max<long>(long(expected[i].begin), begin)) << i;
        EXPECT_EQ(files[i]->m_tEnd, expected[i].end) << i;
    }
}

TEST_F(SecondPassEndTest, ALabelSearchEndingInTheSecondPassFindsTheLastHour)
{
    const long end = long(m_now) - 180;
    ASSERT_TRUE(kxwire::IsRepeatedPass(end)) << end;
    const long begin = end - 3 * 3600;
    int64_t at = 0;
    ASSERT_TRUE(playbacktest::FindRecorded(m_dvr, "", 1, end - 3600, end, 10, &at))
        << "the device recorded in the hour the end's fields leave out";
    devsim::RecLabel added;
    ASSERT_TRUE(m_dvr->Recordings().AddLabel(1, at + 2, "Last hour", m_now, &added));
    const auto expected = m_dvr->Recordings().Labels(1, begin, end, m_now);
    NET_KX_FINDLABEL_DATA late{};
    std::strcpy(late.sLabelName, "Past the end");
    std::strcpy(reinterpret_cast<char*>(late.struLabelId.sLabelIdentify), "LATE");
    late.struTimeLabel = kxwire::ToKxTime(kxwire::SecondAfterRepeatedPass(end));
    AnswerAtTheStopTime(kxwire::FIND_LABELS, late);

    CRemoteFindLabelFile finder;
    std::vector<CPlaybackFile*> labels;
    ASSERT_TRUE(finder.FindLabelFiles(labels, m_user, 1, begin, end, "")) << finder.GetLastErrorCode();
    m_dvr->SetSearchRecordsHook(nullptr);
    ASSERT_EQ(labels.size(), expected.size());
    for (size_t i = 0; i < labels.size(); ++i)
    {
        EXPECT_EQ(labels[i]->m_tBegin, expected[i].time) << i;
        EXPECT_EQ(static_cast<CDVRLabelFile*>(labels[i])->m_strLabelID, expected[i].id) << i;
    }
}

TEST_F(SecondPassEndTest, AMotionSearchEndingInTheSecondPassFindsTheLastHour)
{
    // Motion overlapping the end was over before the search began: none is cut by the device's clock.
    const long end = long(m_now) - 180;
    ASSERT_TRUE(kxwire::IsRepeatedPass(end)) << end;
    const long begin = end - 3 * 3600;
    const auto expected = m_dvr->Recordings().Motion(1, begin, end, m_now);
    ASSERT_TRUE(std::any_of(expected.begin(), expected.end(), [&](const auto& m) { return m.begin >= end - 3600; }))
        << "the device saw motion in the hour the end's fields leave out";
    NET_KX_SMART_SEARCH_RET late{};
    late.struStartTime = kxwire::ToKxTime(kxwire::SecondAfterRepeatedPass(end));
    late.struEndTime = kxwire::ToKxTime(kxwire::SecondAfterRepeatedPass(end) + 10);
    AnswerAtTheStopTime(kxwire::FIND_SMART, late);

    static unsigned char everywhere[64][96];
    std::memset(everywhere, 1, sizeof(everywhere));
    CRemoteFindSmartFile finder;
    std::vector<CPlaybackFile*> hits;
    ASSERT_TRUE(finder.FindSmartFiles(hits, m_user, 1, begin, end, everywhere, 2)) << finder.GetLastErrorCode();
    m_dvr->SetSearchRecordsHook(nullptr);
    ASSERT_EQ(hits.size(), expected.size());
    for (size_t i = 0; i < hits.size(); ++i)
    {
        EXPECT_EQ(hits[i]->m_tBegin, std::max<long>(long(expected[i].begin), begin)) << i;
        EXPECT_EQ(hits[i]->m_tEnd, expected[i].end) << i;
    }
}

namespace {
// The day ends with the second pass, in which no recording can be named.
class MidnightRepeatTest : public playbacktest::SantiagoMidnightTest
{
protected:
    // The device answers the file search with only the files it found that begin in [from, to]
    // (their names carry their begin; their fields cannot tell the two passes apart).
    void KeepFilesBeginningIn(int64_t from, int64_t to)
    {
        m_dvr->SetSearchRecordsHook([from, to](uint32_t kind, std::vector<uint8_t>* records) {
            if (kind != kxwire::FIND_FILES)
            {
                return;
            }
            std::vector<uint8_t> kept;
            for (size_t at = 0; at + sizeof(NET_KX_FINDDATA_V30) <= records->size(); at += sizeof(NET_KX_FINDDATA_V30))
            {
                NET_KX_FINDDATA_V30 r;
                std::memcpy(&r, records->data() + at, sizeof(r));
                int channel = 0;
                int64_t begin = 0;
                const std::string name(r.sFileName, strnlen(r.sFileName, sizeof(r.sFileName)));
                if (devsim::ParseRecordingName(name, &channel, &begin) && begin >= from && begin <= to)
                {
                    kept.insert(kept.end(), records->begin() + long(at),
                                records->begin() + long(at + sizeof(NET_KX_FINDDATA_V30)));
                }
            }
            *records = kept;
        });
    }
};

// Whether the day holds a recording, and which days do, asked up to 23:59:59 of the day: those
// fields name the first pass's last second, and so take in every recording of the day, the last
// hour's included; a recording that begins at the next midnight is not the day's.
TEST_F(MidnightRepeatTest, TheDaySearchesTakeInTheLastHourBeforeTheClocksGoBack)
{
    ASSERT_EQ(kxwire::NextLocalDayStart(kDay), kNextDay);
    ASSERT_TRUE(kxwire::IsRepeatedPass(kRepeat + 1800));
    ASSERT_FALSE(m_dvr->Recordings().Files("", 1, kRepeat - 3600, kRepeat, m_now).empty());
    struct Row
    {
        const char* name;
        int64_t from;
        int64_t to;
        bool found;
    };
    const Row rows[] = {
        {"in_the_last_hour_before_the_change", kRepeat - 3600, kRepeat - 1, true},
        {"from_the_next_midnight", kNextDay, kNextDay + 86400, false},
    };
    CRemoteFindFileDatas finder;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        KeepFilesBeginningIn(row.from, row.to);
        EXPECT_EQ(finder.IsFilesExisted(m_user, 1, long(kDay + 3600), 255, LockedType::ALL, ""), row.found);
        EXPECT_EQ(finder.GetLastErrorCode(), 0u);
    }
    // The calendar's days, asked up to the second before the next day.
    KeepFilesBeginningIn(kRepeat - 3600, kRepeat - 1);
    std::vector<long> dates;
    ASSERT_TRUE(
        finder.FindFileExistedDates(dates, m_user, 1, long(kDay), long(kNextDay - 1), 255, LockedType::ALL, ""));
    EXPECT_EQ(dates, (std::vector<long>{long(kDay)}));
    m_dvr->SetSearchRecordsHook(nullptr);
}
}  // namespace

/*
 * Checks the alarm record classes and the memory pools behind them. A table of factory functions
 * lets one test run the same construct, compare, duplicate and destruct steps over twenty classes;
 * the other tests look at time and text, at null input, and at how a pool grows, reuses and
 * destroys its elements. No emulator or database is needed, just the string table and a fixed
 * time. The pools of the alarm classes outlive a single test, so tests give back what they take.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>
#include <vector>

#include "AlarmFixture.h"
#include "RecordPool.h"

namespace {
using namespace Kestrel;
using alarmtest::kAny;

struct ClassRow
{
    const char* name;
    int32_t type;
    bool channel;
    const char* text;
    std::function<CAlarmInfo*(uint32_t device, uint32_t channel, const std::string& description)> make;
};

template <typename X>
ClassRow WithChannel(const char* name, int32_t type, const char* text)
{
    return {name, type, true, text, [](uint32_t d, uint32_t c, const std::string& s) {
                return X::Construct(CAlarmInfo::SOURCE_DEVICE, d, c, s);
            }};
}

// Construct takes no channel here, so the lambda drops its channel argument. Using SOURCE_NVR in
// these rows and SOURCE_DEVICE in the others lets the test derive the expected source from the
// channel flag.
template <typename X>
ClassRow WithoutChannel(const char* name, int32_t type, const char* text)
{
    return {name, type, false, text,
            [](uint32_t d, uint32_t, const std::string& s) { return X::Construct(CAlarmInfo::SOURCE_NVR, d, s); }};
}

std::vector<ClassRow> Classes()
{
    return {
        WithChannel<CSemaphoreAlarmInfo>("sensor", 0, "Sensor Alarm"),
        WithoutChannel<CHDDFullAlarmInfo>("hdd_full", 1, "HDD Full Alarm"),
        WithChannel<CSignalLossAlarmInfo>("video_lost", 2, "Video Lost Alarm"),
        WithChannel<CMotionDetectionAlarmInfo>("motion", 3, "Motion Detection Alarm"),
        WithoutChannel<CHDDNotFormattedAlarmInfo>("hdd_unformatted", 4, "HDD Unformatted Alarm"),
        WithoutChannel<CHDDReadAndWriteFailedAlarmInfo>("hdd_error", 5, "HDD Read/Write Error Alarm"),
        WithChannel<CMaskAlarmAlarmInfo>("tampering", 6, "Video Tampering Alarm"),
        WithoutChannel<CVideoStandardNotMatchAlarmInfo>("standard", 7, "Video Standard Mismatch Alarm"),
        WithoutChannel<CIllegalAccessAlarmInfo>("illegal_access", 8, "Illegal Access Alarm"),
        WithChannel<CVidoSignalExceptedAlarmInfo>("signal", 9, "Video Signal Exception"),
        WithChannel<CRecordExceptedAlarmInfo>("record", 10, "Alarm For Record Error"),
        WithoutChannel<CRaidExceptedAlarmInfo>("raid", 12, "Array Exception"),
        WithChannel<CResolutionNotMatchAlarmInfo>("resolution", 13, "Input/recording resolution mismatch"),
        WithChannel<CVcaTraversePlaneAlarmInfo>("traverse", 901, "VCA traverse plane Alarm"),
        WithChannel<CVcaIntrusionAlarmInfo>("intrusion", 904, "VCA intrusion Alarm"),
        WithChannel<CUploadFaceSnapAlarmInfo>("face", 1001, "Face Detection Alarm"),
        WithChannel<CDefocusAlarmInfo>("defocus", 1101, "Defocus Alarm"),
        WithChannel<CSceneChangeAlarmInfo>("scene", 1102, "Scence Change Alarm"),
        WithChannel<CAudioExceptionAlarmInfo>("audio_exception", 1201, "Audio Exception Alarm"),
        WithChannel<CAudioMutationAlarmInfo>("audio_mutation", 1202, "Audio Mutation Alarm"),
    };
}

class AlarmInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set again for each test, because one of them overwrites slot 3 of the table.
        alarmtest::SetStartupTexts();
        AlarmClock::SetTimeSource(&alarmtest::FakeTime);
    }
    void TearDown() override { AlarmClock::SetTimeSource(nullptr); }
};

TEST_F(AlarmInfoTest, EveryClassHasItsTypeChannelKeyAndText)
{
    for (const ClassRow& row : Classes())
    {
        SCOPED_TRACE(row.name);
        CAlarmInfo* record = row.make(7, 42, "Front Gate");
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetAlarmType(), row.type);
        EXPECT_EQ(record->GetDeviceLSH(), 7u);
        // The factory is given 42 in both cases; a class without a channel must still report kAny.
        EXPECT_EQ(record->GetChannelLSH(), row.channel ? 42u : kAny);
        EXPECT_EQ(record->GetAlarmTime(), 1700000000);
        EXPECT_EQ(record->GetDescription(), "Front Gate");
        EXPECT_STREQ(record->GetContent(), row.text);

        CAlarmInfo* copy = record->Duplicate();
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, record);
        // The original goes first, so the checks that follow show that the copy does not depend on
        // it.
        EXPECT_TRUE(CAlarmInfo::Destruct(record));
        EXPECT_EQ(copy->GetAlarmType(), row.type);
        EXPECT_EQ(copy->GetSource(), row.channel ? CAlarmInfo::SOURCE_DEVICE : CAlarmInfo::SOURCE_NVR);
        EXPECT_EQ(copy->GetChannelLSH(), row.channel ? 42u : kAny);
        EXPECT_EQ(copy->GetDescription(), "Front Gate");
        EXPECT_TRUE(CAlarmInfo::Destruct(copy));
    }
}

TEST_F(AlarmInfoTest, DuplicateKeepsTheTimeAndSharesTheTranslatedText)
{
    CMotionDetectionAlarmInfo* first = CMotionDetectionAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, 1, kAny, "x");
    // The clock moves between the construction and the copy: a Duplicate that read the time anew
    // would give 1800000000.
    AlarmClock::SetTimeSource([]() -> int64_t { return 1800000000; });
    CAlarmInfo* copy = first->Duplicate();
    CMotionDetectionAlarmInfo* later = CMotionDetectionAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, 1, 2, "y");
    EXPECT_EQ(first->GetChannelLSH(), kAny);
    EXPECT_EQ(copy->GetAlarmTime(), 1700000000);
    EXPECT_EQ(later->GetAlarmTime(), 1800000000);
    // Compares the pointers, not the letters: both records return the same string. That is why the
    // new text written below shows up in a copy made before it.
    EXPECT_EQ(first->GetContent(), later->GetContent());
    CopyToField(g_struStrResource.szAlarmType[3], "Bewegungsalarm");
    EXPECT_STREQ(copy->GetContent(), "Bewegungsalarm");
    alarmtest::SetStartupTexts();
    EXPECT_TRUE(CMotionDetectionAlarmInfo::Destruct(first));
    EXPECT_TRUE(CAlarmInfo::Destruct(copy));
    EXPECT_TRUE(CAlarmInfo::Destruct(later));
}

TEST_F(AlarmInfoTest, DestructRefusesNullAndReturnsRecordsToTheirOwnPool)
{
    EXPECT_FALSE(CAlarmInfo::Destruct(nullptr));
    EXPECT_FALSE(CRaidExceptedAlarmInfo::Destruct(nullptr));
    CRaidExceptedAlarmInfo* raid = CRaidExceptedAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, 1, "r");
    CAlarmInfo* base = raid;
    ASSERT_TRUE(CAlarmInfo::Destruct(base));
    // The freed element is the head of the RAID pool again, not of another class's pool.
    CRaidExceptedAlarmInfo* again = CRaidExceptedAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, 1, "r");
    // Allocation takes the lowest free address, so giving raid back makes its element the next one
    // handed out. Freed through a base pointer into some other pool, it would not come back here.
    // raid is used just for its address, as the record is gone.
    EXPECT_EQ(static_cast<void*>(again), static_cast<void*>(raid));
    EXPECT_TRUE(CRaidExceptedAlarmInfo::Destruct(again));
}

TEST_F(AlarmInfoTest, PoolGrowsPastItsFirstBlock)
{
    std::vector<CDefocusAlarmInfo*> records;
    // With blocks of 32, 64 and 128 elements, 100 records fill the first two, 96 together, and
    // reach into the third.
    for (int i = 0; i < 100; ++i)
    {
        records.push_back(CDefocusAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, 1, i, std::to_string(i)));
    }
    std::vector<CDefocusAlarmInfo*> sorted = records;
    std::sort(sorted.begin(), sorted.end());
    // After sorting, equal addresses would be neighbours, so unique returns end() when no element
    // was handed out twice.
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (int i = 0; i < 100; ++i)
    {
        EXPECT_EQ(records[i]->GetChannelLSH(), static_cast<uint32_t>(i));
        EXPECT_EQ(records[i]->GetDescription(), std::to_string(i));
        EXPECT_TRUE(CAlarmInfo::Destruct(records[i]));
    }
}

// A type of its own gives the test a pool that no alarm class has used, so the number of free
// elements is known at the start.
struct Probe
{
    explicit Probe(int v) : value(v) {}
    int value;
};

TEST_F(AlarmInfoTest, FreedElementsComeBackLowestAddressFirst)
{
    typedef CAlarmInfoMemPoolBase<Probe> Pool;
    // 32 + 64 + 128: three full blocks, so the free list holds only what is freed below.
    std::vector<Probe*> all;
    for (int i = 0; i < 224; ++i)
    {
        all.push_back(Pool::Make(i));
    }
    std::vector<Probe*> freed = {all[200], all[3], all[77]};
    for (Probe* p : freed)
    {
        EXPECT_TRUE(Pool::Destruct(p));
    }
    // Sorted by address, not by index: the blocks may lie anywhere, so all[3] need not be the
    // lowest of the three.
    std::sort(freed.begin(), freed.end());
    for (Probe* expected : freed)
    {
        Probe* p = Pool::Make(-1);
        EXPECT_EQ(p, expected);
        *std::find(all.begin(), all.end(), expected) = p;
    }
    EXPECT_FALSE(Pool::Destruct(nullptr));
    for (Probe* p : all)
    {
        Pool::Destruct(p);
    }
}

struct Counted
{
    explicit Counted(int* alive) : m_alive(alive) { ++*m_alive; }
    ~Counted() { --*m_alive; }
    int* m_alive;
};

// Records still taken when a pool goes are destroyed with it; memory given back unconstructed and
// destroyed records are not destroyed twice.
TEST_F(AlarmInfoTest, PoolDestroysWhatIsStillTakenWhenItGoes)
{
    // Declared outside the block because the pool's destructor, at the closing brace, still leads
    // to a count-down through this address.
    int alive = 0;
    {
        CRecordPool<Counted> pool;
        std::vector<Counted*> taken;
        for (int i = 0; i < 100; ++i)  // three blocks
        {
            taken.push_back(new (pool.malloc()) Counted(&alive));
        }
        // Indexes 0, 3 and so on up to 99 are 34 records, which leaves 100 - 34 = 66 alive. The
        // free below must not change that, as unconstructed memory has no destructor to run.
        for (int i = 0; i < 100; i += 3)
        {
            pool.destroy(taken[size_t(i)]);
        }
        pool.free(pool.malloc());  // a construction that failed
        EXPECT_EQ(alive, 66);
    }
    EXPECT_EQ(alive, 0);
}
}  // namespace

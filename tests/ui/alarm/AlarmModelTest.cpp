// The alarm list model against the core's alarm centre: rows from the emulator's alarms, their
// Stop rows, numbering, the row cap, the filter keys and the records that cannot be copied.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <new>
#include <thread>

#include "AlarmInfo.h"
#include "AlarmModel.h"
#include "AlarmSortRules.h"
#include "AlarmTestSupport.h"
#include "Singleton.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"
#include "UiHelper.h"

using namespace Kestrel;

namespace AlarmTest {
namespace {
// Anchored at both ends: the cell must hold one full date and time and nothing else.
const QRegularExpression kTimeText(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"));

// A record whose pool is exhausted: its copy is empty, or throws as the pool does.
class CUncopyableRecord : public CAlarmInfo
{
public:
    explicit CUncopyableRecord(bool throws) : CAlarmInfo(SOURCE_DEVICE, 1, 0, "Pool Dry"), m_bThrows(throws) {}
    AlarmType::Type GetAlarmType() const override { return AlarmType::MOTION_DETECTION; }
    const char* GetContent() const override { return "Motion Detection Alarm"; }
    // Fails in one of two ways a caller has to cope with: a null result or std::bad_alloc. Type
    // and content stay readable, so what goes wrong is the copy alone.
    CAlarmInfo* Duplicate() const override
    {
        if (m_bThrows)
        {
            throw std::bad_alloc();
        }
        return nullptr;
    }

private:
    bool m_bThrows;
};

// Tests either drive the emulator through Control, so that alarms pass through the core, or hand
// records to a model directly with Feed. In both cases rows appear through the event loop, so a
// test waits for a row count before it reads cells.
class AlarmModelTest : public CAlarmFixture
{
protected:
    // Looked up from the device DVR-Lobby on each call, so the base fixture must have set it up.
    // Rows carry these values under kDeviceRole and kChannelRole.
    unsigned DeviceKey() const { return m_core.Device("DVR-Lobby")->GetDeviceData().LSH; }
    unsigned ChannelKey(int number) const { return m_core.Device("DVR-Lobby")->GetChannelByChanNo(number)->GetLSH(); }

    // Hands a record of the DVR's channel to the model as the alarm centre would.
    template <typename T>
    void Feed(CAlarmModel& model, CAlarmInfo::Source source, int channelNo, const std::string& detail,
              bool start = true)
    {
        // The record belongs to the caller and is destroyed as soon as the model's call returns,
        // before its row exists, so the model has to take its own copy within that call.
        T* record = T::Construct(source, DeviceKey(), ChannelKey(channelNo), detail);
        start ? model.Receive(record) : model.ReceiveFinishAlarm(record);
        T::Destruct(record);
    }
};

// Follows one alarm from start to expiry. The first half reads what a Start row shows and the keys
// its preview cell carries; the second checks what the Stop row takes over (number, notation,
// alarm time) and what it does not (start flag, buttons).
TEST_F(AlarmModelTest, RaisedAlarmTopsTheListAndItsExpiryGivesTheStopRowUnderTheSameNumber)
{
    CAlarmModel model;
    QSignalSpy updates(&model, &CAlarmModel::SignalUpdateAlarm);
    ASSERT_TRUE(Control("alarm DVR-Lobby motion 1"));
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 1; }));

    const QString detail = QString::fromStdString(Detail("DVR-Lobby", 1));
    EXPECT_EQ(Cell(&model, 0, 0), "1");
    // The sort value is a number, not text: 1001 for alarm 1. The keys in the sort rule test at
    // the end have the same form.
    EXPECT_EQ(model.index(0, 0).data(CAlarmModel::kSortRole).toInt(), 1001);
    EXPECT_TRUE(kTimeText.match(Cell(&model, 0, 1)).hasMatch()) << Cell(&model, 0, 1).toStdString();
    const QModelIndex keys = model.index(0, CAlarmModel::COL_PREVIEW);
    const int alarmTime = keys.data(CAlarmModel::kTimeRole).toInt();
    // The alarm was stamped some time before time(nullptr) is read here, hence the tolerance of 60
    // seconds.
    EXPECT_LE(std::abs(alarmTime - static_cast<int>(time(nullptr))), 60);
    // Checked against the row's own seconds value and not the clock, so a second ticking over in
    // between cannot fail it.
    EXPECT_EQ(Cell(&model, 0, 1), QDateTime::fromSecsSinceEpoch(alarmTime).toString("yyyy-MM-dd hh:mm:ss"));
    EXPECT_EQ(Cell(&model, 0, 2), "DVR");
    EXPECT_EQ(Cell(&model, 0, 3), detail);
    EXPECT_EQ(Cell(&model, 0, 4), "Motion Detection Alarm Start");
    EXPECT_EQ(Cell(&model, 0, 4, CAlarmModel::kFilterRole), "Filter003");
    EXPECT_EQ(keys.data(CAlarmModel::kNumberRole).toInt(), 1);
    EXPECT_EQ(keys.data(CAlarmModel::kSourceRole).toInt(), 0);
    EXPECT_EQ(keys.data(CAlarmModel::kDetailRole).toString(), detail);
    EXPECT_EQ(keys.data(CAlarmModel::kTypeNameRole).toString(), "Motion Detection Alarm");
    EXPECT_EQ(keys.data(CAlarmModel::kTypeRole).toInt(), 3);
    EXPECT_EQ(keys.data(CAlarmModel::kDeviceRole).toUInt(), DeviceKey());
    EXPECT_EQ(keys.data(CAlarmModel::kChannelRole).toUInt(), ChannelKey(1));
    EXPECT_TRUE(keys.data(CAlarmModel::kStartRole).toBool());
    EXPECT_TRUE(keys.data(CAlarmModel::kButtonRole).toBool());
    EXPECT_FALSE(keys.data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_TRUE(model.index(0, CAlarmModel::COL_EMAIL).data(CAlarmModel::kButtonRole).toBool());
    EXPECT_EQ(model.index(0, CAlarmModel::COL_NOTATION).data(CAlarmModel::kMaxLengthRole).toInt(), 64);
    for (int column = 0; column < CAlarmModel::COLUMN_COUNT; ++column)
    {
        const QModelIndex cell = model.index(0, column);
        EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0)) << column;
        EXPECT_EQ(cell.flags().testFlag(Qt::ItemIsEditable), column == CAlarmModel::COL_NOTATION) << column;
    }
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(model.headerData(7, Qt::Horizontal).toString(), "Alarm Notation");
    // 129 is Qt::AlignLeft (1) together with Qt::AlignVCenter (128).
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);

    // Written before the alarm ends, because the Stop row takes its notation from the Start row
    // when it is made.
    model.setData(model.index(0, CAlarmModel::COL_NOTATION), QStringLiteral("guard sent"));
    ExpireAlarms();
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 2; }));
    EXPECT_EQ(Cell(&model, 0, 0), "1") << "the Stop row keeps the Start row's number";
    EXPECT_EQ(Cell(&model, 0, 4), "Motion Detection Alarm Stop");
    EXPECT_EQ(Cell(&model, 0, 7), "guard sent");
    EXPECT_TRUE(kTimeText.match(Cell(&model, 0, 1)).hasMatch());
    EXPECT_FALSE(model.index(0, 5).data(CAlarmModel::kStartRole).toBool());
    EXPECT_FALSE(model.index(0, 5).data(CAlarmModel::kButtonRole).toBool());
    EXPECT_FALSE(model.index(0, 6).data(CAlarmModel::kButtonRole).toBool());
    EXPECT_EQ(model.index(0, 5).data(CAlarmModel::kTimeRole).toInt(), alarmTime);
    EXPECT_EQ(Cell(&model, 1, 4), "Motion Detection Alarm Start") << "the Start row stays";
    EXPECT_EQ(model.GetAlarmCounter(), 1) << "no number used up";
    // Still the one signal from the Start row: the Stop row did not emit SignalUpdateAlarm.
    EXPECT_EQ(updates.count(), 1);

    // The next alarm gets number 2 although two rows are already listed: numbers count alarms, not
    // rows.
    ASSERT_TRUE(Control("alarm DVR-Lobby motion 2"));
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 3; }));
    EXPECT_EQ(Cell(&model, 0, 0), "2");
}

// A Stop row gets its number and notation from the listed Start row. With alarm 1's Start row
// gone, its Stop row counts as new and moves the counter from 2 to 3, while alarm 2's Stop row
// still reads 2.
TEST_F(AlarmModelTest, StopRowWhoseStartRowIsGoneTakesANewNumberAndNoNotation)
{
    CAlarmModel model;
    // One alarm at a time, with a wait after each, fixes the numbering: the first gets number 1
    // and is pushed down to row 1 by the second.
    ASSERT_TRUE(Control("alarm DVR-Lobby motion 1"));
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 1; }));
    ASSERT_TRUE(Control("alarm DVR-Lobby motion 2"));
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 2; }));
    // Alarm 1's Start row leaves the list (as at the row limit).
    model.setData(model.index(1, CAlarmModel::COL_NOTATION), QStringLiteral("first"));
    ASSERT_EQ(Cell(&model, 1, 0), "1");
    model.removeRow(1);
    ExpireAlarms();
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 3; }));
    QStringList numbers;
    // Rows 0 and 1 are the two Stop rows; row 2 is alarm 2's Start row. Which alarm ends first is
    // left open, so the numbers are sorted before they are compared.
    for (int row = 0; row < 2; ++row)
    {
        EXPECT_TRUE(Cell(&model, row, 4).endsWith("Stop"));
        // The notation "first" went with the removed row, and alarm 2 had none to pass on.
        EXPECT_TRUE(Cell(&model, row, 7).isEmpty());
        numbers << Cell(&model, row, 0);
    }
    numbers.sort();
    EXPECT_EQ(numbers, (QStringList{"2", "3"})) << "alarm 2 keeps its number, alarm 1 gets the next";
    EXPECT_EQ(model.GetAlarmCounter(), 3);
}

// Receive is called here from a thread other than the model's. The records wait while this thread
// sits in join, and the rows are made once WaitFor runs the event loop. Of 1100 records the first
// 100 fall off the end, so numbers run from 1100 at row 0 down to 1100 - 999 = 101 at row 999.
TEST_F(AlarmModelTest, ListKeepsAThousandRowsFedFromAWorkerThread)
{
    CAlarmModel model;
    // Looked up before the worker starts, so the worker uses plain numbers and does not touch the
    // device objects.
    const unsigned device = DeviceKey();
    const unsigned channel = ChannelKey(1);
    std::thread worker([&] {
        for (int i = 1; i <= 1100; ++i)
        {
            CMotionDetectionAlarmInfo* record = CMotionDetectionAlarmInfo::Construct(
                CAlarmInfo::SOURCE_DEVICE, device, channel, "worker alarm " + std::to_string(i));
            model.Receive(record);
            CMotionDetectionAlarmInfo::Destruct(record);
        }
    });
    worker.join();
    // The counter, not the row count, tells when the last record is in: the row count stops at
    // 1000 while records are still coming.
    ASSERT_TRUE(WaitFor([&] { return model.GetAlarmCounter() == 1100; }));
    EXPECT_EQ(model.rowCount(), 1000);
    EXPECT_EQ(Cell(&model, 0, 0), "1100");
    EXPECT_EQ(Cell(&model, 0, 3), "worker alarm 1100");
    EXPECT_EQ(Cell(&model, 999, 0), "101");
    EXPECT_EQ(model.GetValidPreviewIndexs().size(), 1000);
    // The list of rows with a preview starts with the oldest, number 101, although that row is
    // last in the model.
    EXPECT_EQ(model.GetValidPreviewIndexs().first().data(CAlarmModel::kNumberRole).toInt(), 101);

    // Clearing resets the counter too, so the next alarm is number 1 again.
    model.ClearAlarm();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(model.GetValidPreviewIndexs().isEmpty());
    Feed<CMotionDetectionAlarmInfo>(model, CAlarmInfo::SOURCE_DEVICE, 1, "after clearing");
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 1; }));
    EXPECT_EQ(Cell(&model, 0, 0), "1");
}

// Rows taken in batches read as if each had come alone: the Stop rows find the Start rows that
// one-by-one arrival would still have listed, and a batch over the limit keeps its newest rows.
TEST_F(AlarmModelTest, RowsTakenInBatchesReadAsIfTakenOneByOne)
{
    const unsigned device = DeviceKey();
    const unsigned channel = ChannelKey(1);
    std::vector<CMotionDetectionAlarmInfo*> records;
    // One call to a model: which record, and whether it is fed as a start or as an end. A's and
    // C's records appear in two steps.
    struct Step
    {
        int record;
        bool start;
    };
    // The script has 2006 steps: 999 starts, A's Stop, C's start, 999 fillers, C's Stop and 5 more
    // fillers. Both models replay the same script, so a difference between their rows comes from
    // batching alone.
    std::vector<Step> script;
    // Returns the record's place in records, which falls behind its place in script once a Stop
    // step has been added: C is record 999 but script entry 1000, both counted from 0.
    auto raise = [&](const std::string& detail) {
        records.push_back(CMotionDetectionAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, device, channel, detail));
        script.push_back({int(records.size()) - 1, true});
        return int(records.size()) - 1;
    };
    auto fill = [&](int count) {
        for (int i = 0; i < count; ++i)
        {
            raise("filler " + std::to_string(records.size()));
        }
    };
    // Alarm A's Start row is row 998 when its Stop row comes: still listed. Alarm C's is row 999:
    // the Stop row's arrival removes it first.
    const int a = raise("alarm A");
    fill(CAlarmModel::kMaxRows - 2);
    script.push_back({a, false});
    const int c = raise("alarm C");
    fill(CAlarmModel::kMaxRows - 1);
    script.push_back({c, false});
    fill(5);

    // Batched: C's Start row is listed at row 500 when the second batch begins.
    const size_t firstBatch = size_t(c) + 501;
    // Replays the script into a model. One by one, the queue is emptied after each step; otherwise
    // steps pile up, with a single wait after the first 1500 (999 + 501), so that C's Start row is
    // listed well before its Stop, the 2001st step, is fed. A failing ASSERT_TRUE in here leaves
    // the lambda, not the test.
    auto feed = [&](CAlarmModel& model, bool oneByOne) {
        for (size_t at = 0; at < script.size(); ++at)
        {
            const Step& step = script[at];
            step.start ? model.Receive(records[step.record]) : model.ReceiveFinishAlarm(records[step.record]);
            if (oneByOne)
            {
                // The record, then its batch.
                QCoreApplication::sendPostedEvents(&model);
                QCoreApplication::sendPostedEvents(&model);
            }
            else if (at + 1 == firstBatch)
            {
                ASSERT_TRUE(WaitFor([&] { return model.rowCount() > 0; }));
            }
        }
    };
    CAlarmModel single;
    // With interval 0 a batch follows as a posted event. The sendPostedEvents calls in feed depend
    // on that, since they deliver posted events and do not run timers.
    single.SetBatchInterval(0);
    feed(single, true);
    // Batched, a batch follows the records queued before it.
    CAlarmModel batched;
    batched.SetBatchInterval(0);
    QSignalSpy inserted(&batched, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&batched, &QAbstractItemModel::rowsRemoved);
    feed(batched, false);
    // Both counters end at 2005: 2004 starts and C's Stop row.
    ASSERT_TRUE(WaitFor([&] { return batched.GetAlarmCounter() == single.GetAlarmCounter(); }));
    // The records have to outlive both replays, because feed hands the same pointers to both
    // models.
    for (CMotionDetectionAlarmInfo* record : records)
    {
        CMotionDetectionAlarmInfo::Destruct(record);
    }

    // The first 1501 records: a full batch of 1000, then the other 501, which push 501 out at once;
    // then the last 505.
    EXPECT_EQ(inserted.count(), 3) << "one insertion per batch";
    // Three insertions but two removals: the first batch goes into an empty list and fits, so it
    // has nothing to trim.
    EXPECT_EQ(removed.count(), 2) << "one trim of the tail per batch";
    // 2006 steps less the 1000 rows kept: 1006 rows dropped in either model.
    EXPECT_EQ(batched.DroppedRows(), script.size() - CAlarmModel::kMaxRows);
    EXPECT_EQ(single.DroppedRows(), script.size() - CAlarmModel::kMaxRows);
    ASSERT_EQ(single.rowCount(), CAlarmModel::kMaxRows);
    ASSERT_EQ(batched.rowCount(), CAlarmModel::kMaxRows);
    EXPECT_EQ(batched.GetAlarmCounter(), single.GetAlarmCounter());
    // Differences are added up and checked once, so a shift by one row gives one failure and not
    // thousands.
    int differing = 0;
    for (int row = 0; row < CAlarmModel::kMaxRows; ++row)
    {
        for (int column : {int(CAlarmModel::COL_ID), int(CAlarmModel::COL_DETAIL), int(CAlarmModel::COL_CONTENT)})
        {
            differing += Cell(&batched, row, column) != Cell(&single, row, column);
        }
        differing += batched.index(row, CAlarmModel::COL_PREVIEW).data(CAlarmModel::kNumberRole) !=
                     single.index(row, CAlarmModel::COL_PREVIEW).data(CAlarmModel::kNumberRole);
    }
    EXPECT_EQ(differing, 0);
    // A's Stop row took A's number (and has left the list since); C's took a new one.
    QStringList stops;
    for (int row = 0; row < CAlarmModel::kMaxRows; ++row)
    {
        if (Cell(&single, row, CAlarmModel::COL_CONTENT).endsWith("Stop"))
        {
            stops << Cell(&single, row, CAlarmModel::COL_DETAIL) + " " + Cell(&single, row, CAlarmModel::COL_ID);
        }
    }
    // C's Stop row comes after 1999 starts and finds no Start row, so it takes number 2000. A's
    // Stop row was the 1000th step and is among the 1006 rows dropped.
    EXPECT_EQ(stops, (QStringList{QStringLiteral("alarm C %1").arg(2 * CAlarmModel::kMaxRows)}));
    EXPECT_EQ(single.GetAlarmCounter(), 2 * CAlarmModel::kMaxRows + 5) << "A's Stop row used up no number";

    // The next batch trims the tail once.
    Feed<CMotionDetectionAlarmInfo>(batched, CAlarmInfo::SOURCE_DEVICE, 1, "one more");
    Feed<CMotionDetectionAlarmInfo>(batched, CAlarmInfo::SOURCE_DEVICE, 1, "and another");
    // Both records are queued before the event loop runs, so they share a batch: insertions go
    // from 3 to 4 and removals from 2 to 3, with the last record fed on top.
    ASSERT_TRUE(WaitFor([&] { return inserted.count() == 4; }));
    EXPECT_EQ(removed.count(), 3);
    EXPECT_EQ(batched.rowCount(), CAlarmModel::kMaxRows);
    EXPECT_EQ(Cell(&batched, 0, CAlarmModel::COL_DETAIL), "and another");
}

// A key is the word Filter and the type, padded with zeros to at least three digits: 0 gives
// Filter000, 12 gives Filter012, and 1001 keeps its four digits.
TEST_F(AlarmModelTest, FilterKeysAndSourceTexts)
{
    struct Case
    {
        const char* name;
        int type;
        const char* key;
    };
    const Case keys[] = {{"sensor", 0, "Filter000"},
                         {"motion", 3, "Filter003"},
                         {"raid", 12, "Filter012"},
                         {"traverse", 901, "Filter901"},
                         {"face", 1001, "Filter1001"}};
    for (const Case& c : keys)
    {
        EXPECT_EQ(CAlarmModel::FilterKey(c.type), c.key) << c.name;
    }

    CAlarmModel model;
    Feed<CSemaphoreAlarmInfo>(model, CAlarmInfo::SOURCE_DEVICE, 1, "sensor");
    Feed<CVcaTraversePlaneAlarmInfo>(model, CAlarmInfo::SOURCE_NVR, 1, "traverse");
    Feed<CUploadFaceSnapAlarmInfo>(model, CAlarmInfo::SOURCE_DECODER, 1, "face");
    // The newest row is on top, so the rows read face, traverse, sensor: the reverse of the
    // feeding order.
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 3; }));
    EXPECT_EQ(Cell(&model, 2, 4, CAlarmModel::kFilterRole), "Filter000");
    EXPECT_EQ(Cell(&model, 2, 2), "DVR");
    EXPECT_EQ(Cell(&model, 1, 4, CAlarmModel::kFilterRole), "Filter901");
    EXPECT_EQ(Cell(&model, 1, 2), "NVR");
    EXPECT_EQ(Cell(&model, 0, 4, CAlarmModel::kFilterRole), "Filter1001");
    EXPECT_EQ(Cell(&model, 0, 2), "") << "decoder alarms name no source";
    EXPECT_EQ(Cell(&model, 0, 4), "Face Detection Alarm Start");
}

// The HDD alarm is constructed without a channel key. Its row has no preview button or icon, is
// left out of GetValidPreviewIndexs and emits neither signal, even with auto preview on.
TEST_F(AlarmModelTest, AlarmWithoutAChannelHasNoPreviewButtonAndEmitsNothing)
{
    CAlarmModel model;
    model.SetAutoPreview(true);
    QSignalSpy updates(&model, &CAlarmModel::SignalUpdateAlarm);
    QSignalSpy previews(&model, &CAlarmModel::SignalOutoPreview);
    CHDDFullAlarmInfo* record = CHDDFullAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, DeviceKey(), "DVR-Lobby HDD1");
    model.Receive(record);
    CHDDFullAlarmInfo::Destruct(record);
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 1; }));
    const QModelIndex keys = model.index(0, CAlarmModel::COL_PREVIEW);
    EXPECT_FALSE(keys.data(CAlarmModel::kButtonRole).toBool());
    EXPECT_TRUE(keys.data(Qt::DecorationRole).isNull());
    // No channel is stored as the largest 32-bit unsigned value, so code that reads this role must
    // not take 0 as the sign of a missing channel.
    EXPECT_EQ(keys.data(CAlarmModel::kChannelRole).toUInt(), 4294967295u);
    EXPECT_EQ(Cell(&model, 0, 4), "HDD Full Alarm Start");
    EXPECT_TRUE(model.GetValidPreviewIndexs().isEmpty());
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(previews.count(), 0);

    // The same spies must now count one signal each, which shows that the zeros above came from
    // the missing channel and not from spies that hear nothing.
    Feed<CMotionDetectionAlarmInfo>(model, CAlarmInfo::SOURCE_DEVICE, 1, "with channel");
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 2; }));
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(previews.count(), 1);
}

// Neither a null copy nor an exception from the copy may get out of Receive or ReceiveFinishAlarm,
// or make a row. Two records, each fed as start and as end, give 2 x 2 = 4 log lines.
TEST_F(AlarmModelTest, RecordThatCannotBeCopiedIsDroppedWithALogLine)
{
    CAlarmModel model;
    for (bool throws : {false, true})
    {
        // The record dies at the end of the loop body, before the event loop runs, so a model that
        // kept a pointer to it would be left with a dead object.
        CUncopyableRecord record(throws);
        model.Receive(&record);
        model.ReceiveFinishAlarm(&record);
    }
    // Fed last, the good record marks the end of the queue: once its row is in, rows from the
    // earlier records would be there too. Its number 1 shows that the failed ones used none.
    Feed<CMotionDetectionAlarmInfo>(model, CAlarmInfo::SOURCE_DEVICE, 1, "a sound one");
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 1; }));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(model.rowCount(), 1) << "no row without a record";
    EXPECT_EQ(Cell(&model, 0, 3), "a sound one");
    EXPECT_EQ(Cell(&model, 0, 0), "1");
    const std::string log = m_core.ClientLog();
    size_t lines = 0;
    for (size_t at = log.find("could not be copied"); at != std::string::npos;
         at = log.find("could not be copied", at + 1))
    {
        ++lines;
    }
    EXPECT_EQ(lines, 4u) << log;
}

// LastSound holds the file last chosen for playing. The files come from the system configuration
// by alarm type: a relative path is resolved against the program folder, an absolute one is taken
// as it stands, and a type without a sound leaves LastSound as it was.
TEST_F(AlarmModelTest, SoundOfTheTypeForStartAndStopRows)
{
    CSystemCfg* config = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
    ASSERT_NE(config, nullptr);
    ASSERT_TRUE(config->SetMotionSoundFile("Sound/motion.wav"));
    ASSERT_TRUE(config->SetDeviceAbnormalSoundFile("/opt/sounds/device.wav"));
    CAlarmModel model;
    Feed<CMotionDetectionAlarmInfo>(model, CAlarmInfo::SOURCE_DEVICE, 1, "muted");
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 1; }));
    EXPECT_TRUE(model.LastSound().isEmpty()) << "sound is off by default";

    model.SetOpenVoice(true);
    // An end with no start before it still gives a Stop row, which is enough to test the sound.
    Feed<CMotionDetectionAlarmInfo>(model, CAlarmInfo::SOURCE_DEVICE, 1, "loud", false);
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 2; }));
    EXPECT_EQ(model.LastSound(), qKestrel::GetTargetPathFile(QStringLiteral("Sound/motion.wav")))
        << "a Stop row plays too, from the program folder";
    Feed<CResolutionNotMatchAlarmInfo>(model, CAlarmInfo::SOURCE_DEVICE, 1, "no sound");
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 3; }));
    EXPECT_EQ(model.LastSound(), qKestrel::GetTargetPathFile(QStringLiteral("Sound/motion.wav")))
        << "type 13 plays nothing";
    // Built by hand because the HDD record takes no channel key, which Feed would pass.
    CHDDFullAlarmInfo* full = CHDDFullAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, DeviceKey(), "disk");
    model.Receive(full);
    CHDDFullAlarmInfo::Destruct(full);
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 4; }));
    EXPECT_EQ(model.LastSound(), "/opt/sounds/device.wav");
}

// The number counts first; for equal numbers a start (true) comes before its stop (false). So
// {1002, false} against {1001, true} is settled by the numbers alone. Identical keys are not less
// than each other, as a sort needs for a strict order.
TEST(AlarmSortRulesTest, EqualCellsOrderByNumberThenStartBeforeStop)
{
    using KestrelAlarm::CRowOrderKey;
    struct Row
    {
        const char* name;
        CRowOrderKey a;
        CRowOrderKey b;
        bool less;
    } rows[] = {
        {"lower_number_first", {1001, true}, {1002, true}, true},
        {"higher_number_last", {1002, false}, {1001, true}, false},
        {"start_before_its_stop", {1001, true}, {1001, false}, true},
        {"stop_after_its_start", {1001, false}, {1001, true}, false},
        {"same_row_is_not_less", {1001, true}, {1001, true}, false},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(KestrelAlarm::TieLess(row.a, row.b), row.less) << row.name;
    }
}
}  // namespace
}  // namespace AlarmTest

// The event list: entries from several threads, arming failures, time synchronisation results.

#include <gtest/gtest.h>

#include <QSortFilterProxyModel>
#include <QTest>

#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include "AlarmMgr.h"
#include "AlarmTestSupport.h"
#include "EventList.h"
#include "EventModel.h"
#include "Singleton.h"
#include "SyncTimeMgr.h"
#include "SyncTimeTestSupport.h"
#include "TestSupport.h"

using namespace Kestrel;

namespace AlarmTest {
namespace {
using EventModelTest = CAlarmFixture;

// Fills in only the key and the name; a name longer than the field is cut and still terminated.
tagDeviceData Row(unsigned key, const char* name)
{
    tagDeviceData row;
    row.LSH = key;
    snprintf(row.Name, sizeof(row.Name), "%s", name);
    return row;
}

// Local noon of a day after today, a new one for each call (the worker serves each moment once):
// never in a clock change.
time_t Noon()
{
    static int s_day = 0;
    const time_t now = time(nullptr);
    tm parts{};
    localtime_r(&now, &parts);
    // The first call gives tomorrow, the second the day after. Running past the month's end is
    // fine, as mktime normalises it: 31 January plus one becomes 1 February.
    parts.tm_mday += ++s_day;
    parts.tm_hour = 12;
    parts.tm_min = 0;
    parts.tm_sec = 0;
    // Negative lets mktime work out whether daylight saving applies on the target day, which may
    // differ from today.
    parts.tm_isdst = -1;
    return mktime(&parts);
}

// Four threads add 300 entries each, 1200 in all, so the list has to drop 200 to stay at its limit
// of 1000.
TEST_F(EventModelTest, EntriesFromSeveralThreadsArriveNewestOnTopUpToAThousand)
{
    CEventModel* model = EventModel();
    const QDateTime when(QDate(2026, 12, 24), QTime(18, 30, 5));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back([t, when] {
            for (int i = 0; i < 300; ++i)
            {
                qKestrel::AddToEventList(QStringLiteral("thread %1 entry %2").arg(t).arg(i), when);
            }
        });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    ASSERT_TRUE(WaitFor([&] { return model->rowCount() == 1000; }));
    // The count can reach 1000 while up to 200 entries are still queued; delivering them shows
    // that the limit holds afterwards too.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(model->rowCount(), 1000);
    // Each thread's entries keep their order: the later one above.
    std::vector<int> last(4, 300);
    // Going down the rows, each thread's numbers must fall. The start value 300 is one above the
    // highest entry, 299, so the first row met for a thread passes.
    for (int row = 0; row < model->rowCount(); ++row)
    {
        const QStringList words = Cell(model, row, 1).split(' ');
        // "thread 2 entry 17" splits into four words, with the numbers at positions 1 and 3.
        ASSERT_EQ(words.size(), 4) << row;
        const int thread = words[1].toInt();
        const int entry = words[3].toInt();
        EXPECT_LT(entry, last[thread]) << row;
        last[thread] = entry;
        EXPECT_EQ(Cell(model, row, 0), "2026-12-24 18:30:05");
    }

    qKestrel::AddToEventList(QStringLiteral("  first line\n\tsecond   line  "), when);
    // Line breaks, tabs and repeated spaces collapse for display, while the tooltip keeps the text
    // as given. The row count stays at 1000, so the new entry pushed one out.
    ASSERT_TRUE(WaitFor([&] { return Cell(model, 0, 1) == "first line second line"; }));
    EXPECT_EQ(Cell(model, 0, 1, Qt::ToolTipRole), "  first line\n\tsecond   line  ");
    EXPECT_EQ(model->rowCount(), 1000);
    EXPECT_EQ(model->item(0, 0)->foreground().color(), QColor(255, 0, 0));
    EXPECT_FALSE(model->item(0, 1)->isEditable());
}

TEST_F(EventModelTest, FailedArmingGivesItsFailureRow)
{
    CEventModel* model = EventModel();
    const int before = model->rowCount();
    // The device stays silent just for the arming attempt, which makes it fail; it answers again
    // before the row is awaited.
    ASSERT_TRUE(m_core.Sim().SetSilent("IPC-Gate", true));
    CSingleton<CAlarmMgr>::Instance()->OnGuard(m_core.Device("IPC-Gate"));
    ASSERT_TRUE(m_core.Sim().SetSilent("IPC-Gate", false));
    ASSERT_TRUE(WaitFor([&] { return model->rowCount() == before + 1; }));
    // Only the text before the error code is compared, so the test does not depend on a particular
    // code.
    const QString prefix = QStringLiteral("Failed to setup alarm, device name: IPC-Gate, error code: ");
    EXPECT_TRUE(Cell(model, 0, 1).startsWith(prefix)) << Cell(model, 0, 1).toStdString();
    CSingleton<CAlarmMgr>::Instance()->DelGuard(m_core.Device("IPC-Gate"));
}

TEST_F(EventModelTest, DestroyedModelWithdrawsItsArmingCallback)
{
    {
        // A second model beside the registry's, destroyed at the end of this block, before the
        // failed arming below.
        CEventModel passing;
    }
    // Nothing reaches the destroyed model (nor crashes): its callback went with it.
    ASSERT_TRUE(m_core.Sim().SetSilent("IPC-Gate", true));
    CSingleton<CAlarmMgr>::Instance()->OnGuard(m_core.Device("IPC-Gate"));
    ASSERT_TRUE(m_core.Sim().SetSilent("IPC-Gate", false));
    CSingleton<CAlarmMgr>::Instance()->DelGuard(m_core.Device("IPC-Gate"));
    // Runs calls still queued for the main thread, where one aimed at the destroyed model would
    // show.
    QCoreApplication::sendPostedEvents();
    SUCCEED();
}

// Runs the time synchronisation manager with a hand-moved clock and scripted results: devices 71
// and 72 succeed, 73 fails. No real time has to pass and no device is asked.
class SyncPassTest : public CAlarmFixture
{
protected:
    void SetUp() override
    {
        CAlarmFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        m_clock = std::make_shared<synctimetest::ManualClock>();
        m_source = std::make_shared<synctimetest::ScriptedSource>();
        m_source->SetTime("12:00:00");
        m_source->SetResult({Row(71, "cam-1"), Row(72, "cam-2")}, {Row(73, "offline")});
        // Stopped before the clock and source are swapped, so no pass is running on the old ones;
        // TearDown keeps the same order.
        Sync()->StopSyncTime();
        Sync()->SetClock(m_clock);
        Sync()->SetSource(m_source);
    }
    void TearDown() override
    {
        Sync()->StopSyncTime();
        Sync()->SetClock(nullptr);
        Sync()->SetSource(nullptr);
        CAlarmFixture::TearDown();
    }
    static CSyncTimeMgr* Sync() { return CSingleton<CSyncTimeMgr>::Instance(); }
    // One pass at local noon of the day.
    void PassAt(time_t noon)
    {
        // Starts two seconds early, then steps to 11:59:59 and 12:00:01, so the scheduled 12:00:00
        // is crossed exactly once. Pass a fresh moment from Noon() each time.
        m_clock->Put(noon - 2);
        ASSERT_TRUE(Sync()->StartSyncTime());
        ASSERT_TRUE(m_clock->Set(noon - 1));
        ASSERT_TRUE(m_clock->Set(noon + 1));
        Sync()->StopSyncTime();
    }
    std::vector<tagOperationLog> SyncRows()
    {
        EXPECT_TRUE(m_core.SettleLogs());
        std::vector<tagOperationLog> rows;
        for (const tagOperationLog& row : m_core.OperationRows())
        {
            if (row.LogType == 500)
            {
                rows.push_back(row);
            }
        }
        return rows;
    }

    std::shared_ptr<synctimetest::ManualClock> m_clock;
    std::shared_ptr<synctimetest::ScriptedSource> m_source;
};

TEST_F(SyncPassTest, TwoSuccessesAndAFailureGiveThreeRowsAndTwoLogRows)
{
    CEventModel* model = EventModel();
    PassAt(Noon());
    ASSERT_EQ(m_source->Calls(), 1);
    ASSERT_TRUE(WaitFor([&] { return model->rowCount() == 3; }));
    // Newest is on top, so the rows read backwards: cam-1, cam-2 and then the failed device were
    // added in that order.
    EXPECT_EQ(Cell(model, 0, 1), "Device offline synchronize time failed.");
    EXPECT_EQ(Cell(model, 1, 1), "Device cam-2 synchronize time Successful.");
    EXPECT_EQ(Cell(model, 2, 1), "Device cam-1 synchronize time Successful.");
    const std::vector<tagOperationLog> rows = SyncRows();
    // The failed device 73 appears in the event list but leaves no operation log row.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].DeviceLSH, 71u);
    EXPECT_EQ(rows[1].DeviceLSH, 72u);
    for (const tagOperationLog& row : rows)
    {
        EXPECT_STREQ(row.Content, "Synchronize Time");
        EXPECT_EQ(row.CurrentUserLSH, CurrentUserKey());
        EXPECT_EQ(row.GroupLSH, 4294967295u);
        EXPECT_EQ(row.StreamLSH, 4294967295u);
    }
}

TEST_F(SyncPassTest, NobodyLoggedInGivesNothing)
{
    CEventModel* model = EventModel();
    m_core.LogoutUser();
    PassAt(Noon());
    // Proves that the pass did run, so the empty list and log below come from the missing login
    // and not from a pass that never started.
    ASSERT_EQ(m_source->Calls(), 1);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_TRUE(SyncRows().empty());
}
}  // namespace
}  // namespace AlarmTest

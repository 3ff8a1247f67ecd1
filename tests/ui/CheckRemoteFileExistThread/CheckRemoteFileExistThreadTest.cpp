// The recording-days worker against the emulated demo cameras: the days of a month as the
// emulator's recording index has them, repeats answered at once, a superseded search that says
// nothing, and a search while the camera is offline that is not taken for "no recordings".

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <vector>

#include "CheckRemoteFileExistThread.h"
#include "Device.h"
#include "KXLocalTime.h"
#include "KXWire.h"
#include "SimDevice.h"
#include "TestSupport.h"
#include "UiCoreFixture.h"

namespace {
using Kestrel::CHandle;
using Kestrel::CStream;

constexpr int kWaitMs = 30000;

// Every signal of the worker as the GUI thread receives it, and how many were sent from the worker.
class CFinishLog : public QObject
{
public:
    explicit CFinishLog(CCheckRemoteFileExistThread& checker)
    {
        connect(&checker, &CCheckRemoteFileExistThread::SignalCheckFinish, this, [this] { ++m_nCount; });
        QThread* gui = thread();
        connect(
            &checker, &CCheckRemoteFileExistThread::SignalCheckFinish, this,
            [this, gui] { m_nFromWorker += QThread::currentThread() != gui ? 1 : 0; }, Qt::DirectConnection);
    }
    int Count() const { return m_nCount; }
    int FromWorker() const { return m_nFromWorker.load(); }
    bool WaitFor(int count) const
    {
        return QTest::qWaitFor([&] { return m_nCount >= count; }, kWaitMs);
    }

private:
    int m_nCount = 0;
    std::atomic<int> m_nFromWorker{0};
};

class CheckRemoteFileExistThreadTest : public KestrelUiTest::CCoreTest
{
protected:
    // More than a month of hour-long recordings, so that a whole calendar month lies in the past.
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.configure = [](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                device.recordDays = 35;
                device.recordFileSeconds = 3600;
            }
        };
        return options;
    }
    void SetUp() override
    {
        KestrelUiTest::CCoreTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        m_gate = m_core.Stream("IPC-Gate", 1);
        m_lobby = m_core.Stream("DVR-Lobby", 1);
        ASSERT_FALSE(m_gate.IsEmpty());
        ASSERT_FALSE(m_lobby.IsEmpty());
        // The calendar month of the first day of the gate's recordings: over before today.
        const QDate first = QDateTime::fromSecsSinceEpoch(Index("IPC-Gate").IndexBegin()).date();
        m_from = QDate(first.year(), first.month(), 1);
        m_to = m_from.addMonths(1).addDays(-1);
        ASSERT_LT(m_to, QDate::currentDate());
    }
    devsim::CRecordingIndex& Index(const char* device) { return m_core.Sim().Find(device)->Recordings(); }

    // The days from `from` to `to` that the emulator's index gives a recording of the device's
    // channel 1.
    std::vector<QDate> Expected(const char* device, const QDate& from, const QDate& to)
    {
        const int64_t begin = from.startOfDay().toSecsSinceEpoch();
        const int64_t end = to.addDays(1).startOfDay().toSecsSinceEpoch();
        std::set<int64_t> days;
        for (const auto& file : Index(device).Files("", 1, begin, end, int64_t(time(nullptr))))
        {
            for (int64_t day = kxwire::LocalDayStart(std::max(file.begin, begin)); day < std::min(file.end, end);
                 day = kxwire::NextLocalDayStart(day))
            {
                days.insert(day);
            }
        }
        std::vector<QDate> dates;
        for (const int64_t day : days)
        {
            dates.push_back(QDateTime::fromSecsSinceEpoch(day).date());
        }
        return dates;
    }
    static std::vector<QDate> Found(CCheckRemoteFileExistThread& checker)
    {
        std::vector<QDate> days;
        checker.GetExistFileDate(days);
        return days;
    }

    CHandle<CStream> m_gate;
    CHandle<CStream> m_lobby;
    QDate m_from;
    QDate m_to;
};

TEST_F(CheckRemoteFileExistThreadTest, DaysOfAMonthAndRepeatsAnsweredAtOnce)
{
    CCheckRemoteFileExistThread checker;
    ASSERT_TRUE(checker.InitThread());
    CFinishLog log(checker);
    const std::vector<QDate> expected = Expected("IPC-Gate", m_from, m_to);
    ASSERT_FALSE(expected.empty());

    checker.StartCheck(m_from, m_to, m_gate, false);
    ASSERT_TRUE(log.WaitFor(1));
    EXPECT_EQ(log.FromWorker(), 1);
    EXPECT_EQ(Found(checker), expected);

    // The same camera within the range, not forced: answered before StartCheck returns, on this
    // thread, with the days kept.
    checker.StartCheck(m_from.addDays(3), m_to, m_gate, false);
    EXPECT_EQ(log.Count(), 2);
    checker.StartCheck(m_from, m_to, m_gate, false);
    EXPECT_EQ(log.Count(), 3);
    EXPECT_EQ(log.FromWorker(), 1);
    EXPECT_EQ(Found(checker), expected);

    // Forced, beyond the range, or another camera: searched again; nothing to read meanwhile.
    checker.StartCheck(m_from, m_to, m_gate, true);
    EXPECT_EQ(log.Count(), 3);
    EXPECT_TRUE(Found(checker).empty());
    ASSERT_TRUE(log.WaitFor(4));
    EXPECT_EQ(Found(checker), expected);

    checker.StartCheck(m_from.addDays(-1), m_to, m_gate, false);
    EXPECT_EQ(log.Count(), 4);
    ASSERT_TRUE(log.WaitFor(5));
    EXPECT_EQ(Found(checker), Expected("IPC-Gate", m_from.addDays(-1), m_to));

    checker.StartCheck(m_from, m_to, m_lobby, false);
    EXPECT_EQ(log.Count(), 5);
    ASSERT_TRUE(log.WaitFor(6));
    EXPECT_EQ(Found(checker), Expected("DVR-Lobby", m_from, m_to));
    checker.UninitThread();
}

// A request while a search runs: the running search ends unreported, the newer one is searched
// and signalled; the days are not handed out while the search runs.
TEST_F(CheckRemoteFileExistThreadTest, ASupersededSearchSaysNothing)
{
    CCheckRemoteFileExistThread checker;
    ASSERT_TRUE(checker.InitThread());
    CFinishLog log(checker);
    checker.StartCheck(m_from, m_to, m_lobby, false);
    ASSERT_TRUE(log.WaitFor(1));
    ASSERT_FALSE(Found(checker).empty());

    KestrelTest::CFlag entered;
    KestrelTest::CFlag release;
    std::atomic<bool> hold{true};
    devsim::CSimDevice* gate = m_core.Sim().Find("IPC-Gate");
    gate->SetSearchRecordsHook([&](uint32_t kind, std::vector<uint8_t>*) {
        if (kind == kxwire::FIND_FILES && hold.exchange(false))
        {
            entered.Set();
            release.WaitFor(std::chrono::milliseconds(kWaitMs));
        }
    });
    checker.StartCheck(m_from, m_to, m_gate, false);
    ASSERT_TRUE(entered.WaitFor(std::chrono::milliseconds(kWaitMs)));
    EXPECT_TRUE(Found(checker).empty()) << "the lobby's days are not the gate's";
    checker.StartCheck(m_from, m_to, m_lobby, false);
    EXPECT_EQ(log.Count(), 1);
    release.Set();

    ASSERT_TRUE(log.WaitFor(2));
    EXPECT_EQ(Found(checker), Expected("DVR-Lobby", m_from, m_to));
    // A later request's signal comes after any the superseded search could have sent.
    checker.StartCheck(m_from, m_to, m_gate, true);
    ASSERT_TRUE(log.WaitFor(3));
    EXPECT_EQ(log.Count(), 3);
    EXPECT_EQ(Found(checker), Expected("IPC-Gate", m_from, m_to));
    checker.UninitThread();
    gate->SetSearchRecordsHook(nullptr);
}

// While the camera is offline its days cannot be searched: the empty answer is signalled but not
// kept, so the same request searches again once the camera is back.
TEST_F(CheckRemoteFileExistThreadTest, ASearchWhileOfflineIsRepeatedOnceBack)
{
    const CHandle<Kestrel::CDevice> device = m_core.Device("IPC-Gate");
    ASSERT_TRUE(m_core.SetOnline("IPC-Gate", false));
    ASSERT_TRUE(m_core.DropConnections("IPC-Gate"));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return !device->IsLogin(); }));

    CCheckRemoteFileExistThread checker;
    ASSERT_TRUE(checker.InitThread());
    CFinishLog log(checker);
    checker.StartCheck(m_from, m_to, m_gate, false);
    ASSERT_TRUE(log.WaitFor(1));
    EXPECT_TRUE(Found(checker).empty());

    ASSERT_TRUE(m_core.SetOnline("IPC-Gate", true));
    ASSERT_TRUE(device->Login());
    checker.StartCheck(m_from, m_to, m_gate, false);
    EXPECT_EQ(log.Count(), 1) << "not answered from the failed search";
    ASSERT_TRUE(log.WaitFor(2));
    const std::vector<QDate> expected = Expected("IPC-Gate", m_from, m_to);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Found(checker), expected);
    // Now kept: the repeat is answered at once.
    checker.StartCheck(m_from, m_to, m_gate, false);
    EXPECT_EQ(log.Count(), 3);
    checker.UninitThread();
}

TEST_F(CheckRemoteFileExistThreadTest, NothingAfterUninitAndADestructorThatStopsTheWorker)
{
    const int before = CCheckRemoteFileExistThread::LiveWorkers();
    {
        CCheckRemoteFileExistThread checker;
        CFinishLog log(checker);
        ASSERT_TRUE(checker.InitThread());
        EXPECT_FALSE(checker.InitThread()) << "one worker";
        checker.UninitThread();
        checker.StartCheck(m_from, m_to, m_gate, false);
        checker.StartCheck(m_from, m_to, m_gate, true);
        EXPECT_EQ(log.Count(), 0);
        EXPECT_TRUE(Found(checker).empty());
        EXPECT_FALSE(checker.IsRunning());
    }
    // A page deleted without closing: the worker, with a request waiting, stops with the object.
    auto* checker = new CCheckRemoteFileExistThread;
    ASSERT_TRUE(checker->InitThread());
    checker->StartCheck(m_from, m_to, m_gate, false);
    delete checker;
    // A search already under way finishes on its own thread; the emulator and the SDK stay until it
    // has gone.
    EXPECT_TRUE(KestrelTest::WaitFor([before] { return CCheckRemoteFileExistThread::LiveWorkers() == before; }));
}

// An idle worker ends with its owner: no thread of it is left to outlive the program's end.
TEST_F(CheckRemoteFileExistThreadTest, AnIdleWorkerIsGoneWhenItsOwnerIs)
{
    const int before = CCheckRemoteFileExistThread::LiveWorkers();
    {
        CCheckRemoteFileExistThread checker;
        CFinishLog log(checker);
        ASSERT_TRUE(checker.InitThread());
        checker.StartCheck(m_from, m_to, m_gate, false);
        ASSERT_TRUE(log.WaitFor(1));
    }
    EXPECT_EQ(CCheckRemoteFileExistThread::LiveWorkers(), before);
}

// The page closes while the emulator holds the search: the GUI thread is back at once, the
// worker's answer is dropped, and the worker ends and goes once the device answers.
TEST_F(CheckRemoteFileExistThreadTest, ClosingDuringAHeldSearchReturnsAtOnceAndDropsTheAnswer)
{
    KestrelTest::CFlag entered;
    KestrelTest::CFlag release;
    devsim::CSimDevice* gate = m_core.Sim().Find("IPC-Gate");
    struct CRelease
    {
        ~CRelease()
        {
            release.Set();
            EXPECT_TRUE(KestrelTest::WaitFor([] { return CCheckRemoteFileExistThread::LiveWorkers() == 0; }));
            gate->SetSearchRecordsHook(nullptr);
        }
        KestrelTest::CFlag& release;
        devsim::CSimDevice* gate;
    } releaseAtEnd{release, gate};
    gate->SetSearchRecordsHook([&](uint32_t kind, std::vector<uint8_t>*) {
        if (kind == kxwire::FIND_FILES)
        {
            entered.Set();
            release.WaitFor(std::chrono::milliseconds(kWaitMs));
        }
    });

    const int before = CCheckRemoteFileExistThread::LiveWorkers();
    auto checker = std::make_unique<CCheckRemoteFileExistThread>();
    ASSERT_TRUE(checker->InitThread());
    auto log = std::make_unique<CFinishLog>(*checker);
    int late = 0;
    QObject page;
    QObject::connect(
        checker.get(), &CCheckRemoteFileExistThread::SignalCheckFinish, &page, [&late] { ++late; },
        Qt::QueuedConnection);
    checker->StartCheck(m_from, m_to, m_gate, false);
    ASSERT_TRUE(entered.WaitFor(std::chrono::milliseconds(kWaitMs)));

    QElapsedTimer closing;
    closing.start();
    checker->UninitThread();
    EXPECT_FALSE(checker->IsRunning());
    log.reset();
    checker.reset();
    EXPECT_LT(closing.elapsed(), 100) << "the page waited for the device";
    EXPECT_EQ(CCheckRemoteFileExistThread::LiveWorkers(), before + 1) << "the worker still searches";

    release.Set();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return CCheckRemoteFileExistThread::LiveWorkers() == before; }));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(late, 0) << "an answer reached the closed page";
}
}  // namespace

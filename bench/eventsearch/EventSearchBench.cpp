// The event search: a dense day of motion events (the emulated DVR at 20000 a day) searched through
// the page's worker into a result table and a time bar as the event search page takes them (each
// batch posted to the page, appended, then acknowledged), shown at 1024 x 768. Prints the rows per
// second and the longest time the GUI thread was held, by one batch's handler and by any turn of
// its event loop while the rows came, each beside its goal; then the local snapshot browser over a
// month of snapshots (LocalCaptureBench.cpp). Exits 1 when a goal is missed. Run by hand
// (offscreen works):
//   bench_eventsearch [--events N] [--records N] [--no-fail]

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "BenchVerdicts.h"
#include "EventSearchBench.h"
#include "EventSearchThread.h"
#include "KXLocalTime.h"
#include "LocalLogEvent.h"
#include "PlaybackEvent.h"
#include "SimDevice.h"
#include "TableView.h"
#include "TestSupport.h"
#include "TimeSlider.h"
#include "UiCoreFixture.h"

namespace {
constexpr qint64 kHoldGoalMs = 50;

// The result side of the event search page: the table and the time bar.
class CResultPage : public QWidget
{
public:
    explicit CResultPage(CEventSearchThread* worker) : m_pWorker(worker)
    {
        auto* layout = new QVBoxLayout(this);
        m_pTable = new CTableView(this);
        m_pTable->SetHeaderLabels({QStringLiteral("Start Time"), QStringLiteral("Event Type")});
        m_pSlider = new CTimeSlider(this);
        layout->addWidget(m_pTable, 1);
        layout->addWidget(m_pSlider);
        connect(worker, &CEventSearchThread::SetInfoToView, this,
                [this](const QList<CTreeViewItem*>& rows, int index, int total) {
                    QCoreApplication::postEvent(this, new LocalLogEvent(rows, index, total));
                });
        connect(worker, &CEventSearchThread::SetTimeToView, this, [this](QList<CDateTimePair> spans) {
            QElapsedTimer hold;
            hold.start();
            m_pSlider->AddTime(spans);
            m_nLongestSpansMs = std::max(m_nLongestSpansMs, hold.elapsed());
        });
        connect(worker, &CEventSearchThread::SendWriteOver, this, [this] { m_bOver = true; });
        connect(worker, &CEventSearchThread::SignalSearchFail, this, [this] { m_bFailed = true; });
    }

    void customEvent(QEvent* event) override
    {
        if (event->type() != LocalLogEvent::kType)
        {
            return;
        }
        QElapsedTimer hold;
        hold.start();
        const QList<CTreeViewItem*> rows = static_cast<LocalLogEvent*>(event)->GetKvp();
        m_pTable->AddTopLevelItems(rows);
        m_pWorker->StartNow();
        m_nLongestBatchMs = std::max(m_nLongestBatchMs, hold.elapsed());
        if (m_nFirstRowsMs < 0)
        {
            m_nFirstRowsMs = m_clock.elapsed();
        }
        ++m_nBatches;
    }

    CEventSearchThread* m_pWorker;
    CTableView* m_pTable = nullptr;
    CTimeSlider* m_pSlider = nullptr;
    QElapsedTimer m_clock;
    qint64 m_nLongestBatchMs = 0;
    qint64 m_nLongestSpansMs = 0;
    qint64 m_nFirstRowsMs = -1;
    int m_nBatches = 0;
    bool m_bOver = false;
    bool m_bFailed = false;
};

bool RunDenseDay(KestrelUiTest::CCoreFixture& core)
{
    devsim::CSimDevice* dvr = core.Sim().Find("DVR-Lobby");
    if (dvr == nullptr)
    {
        std::fprintf(stderr, "no emulated DVR-Lobby\n");
        return false;
    }
    // Yesterday: a whole recorded day at any hour.
    const long dayStart = long(kxwire::LocalDayStart(dvr->DeviceNow(), -1));
    Kestrel::CPlaybackEvent playback;
    CEventSearchThread worker;
    worker.SetPlaybackEvent(&playback);
    worker.SetEventInfo(core.Device("DVR-Lobby")->GetChannelByChanNo(1), dayStart, dayStart + 86399);
    CResultPage page(&worker);
    page.resize(1024, 768);
    page.m_pSlider->OnSetCurTime(QDateTime::fromSecsSinceEpoch(dayStart).date());
    page.show();
    QCoreApplication::processEvents();

    // A zero timer runs once per turn of the event loop: the longest gap between two runs is the
    // longest time anything held the GUI thread (batches, time bar, painting).
    qint64 longestTurnMs = 0;
    QElapsedTimer turn;
    QTimer beat;
    beat.setInterval(0);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        if (page.m_nBatches > 0)
        {
            longestTurnMs = std::max(longestTurnMs, turn.elapsed());
        }
        turn.restart();
    });

    page.m_clock.start();
    turn.start();
    beat.start();
    worker.StartThread();
    QElapsedTimer deadline;
    deadline.start();
    while (!page.m_bOver && !page.m_bFailed && deadline.elapsed() < 600000)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    beat.stop();
    const qint64 totalMs = page.m_clock.elapsed();
    if (!page.m_bOver)
    {
        std::fprintf(stderr, "the search did not end\n");
        return false;
    }
    const int rows = page.m_pTable->GetRowCount();
    const size_t inDay = dvr->Recordings().Motion(1, dayStart, dayStart + 86400, dvr->DeviceNow()).size();
    std::printf("motion events in the day  %zu on the emulated DVR's channel 1\n", inDay);
    const qint64 rowsMs = std::max<qint64>(1, totalMs - page.m_nFirstRowsMs);
    std::printf("rows found                %d in %d batches (device search %lld ms)\n", rows, page.m_nBatches,
                static_cast<long long>(page.m_nFirstRowsMs));
    std::printf("rows into the table       %.0f rows/s after the search, %.0f rows/s from the start\n",
                rows * 1000.0 / double(rowsMs), rows * 1000.0 / double(std::max<qint64>(1, totalMs)));
    std::printf("longest batch handler     %lld ms (goal < %lld ms): %s\n",
                static_cast<long long>(page.m_nLongestBatchMs), static_cast<long long>(kHoldGoalMs),
                KestrelBench::Judge(page.m_nLongestBatchMs < kHoldGoalMs));
    std::printf("longest time-bar update   %lld ms (goal < %lld ms): %s\n",
                static_cast<long long>(page.m_nLongestSpansMs), static_cast<long long>(kHoldGoalMs),
                KestrelBench::Judge(page.m_nLongestSpansMs < kHoldGoalMs));
    std::printf("longest GUI thread turn   %lld ms (goal < %lld ms): %s\n", static_cast<long long>(longestTurnMs),
                static_cast<long long>(kHoldGoalMs), KestrelBench::Judge(longestTurnMs < kHoldGoalMs));
    return rows > 0;
}
}  // namespace

int main(int argc, char** argv)
{
    KestrelBench::TakeNoFail(argc, argv);
    int events = 20000;
    int records = 5000;
    for (int i = 1; i + 1 < argc; ++i)
    {
        if (std::strcmp(argv[i], "--events") == 0)
        {
            events = std::atoi(argv[i + 1]);
        }
        else if (std::strcmp(argv[i], "--records") == 0)
        {
            records = std::atoi(argv[i + 1]);
        }
    }
    KestrelTest::SetUpProgramDir();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    KestrelUiTest::CCoreFixture core;
    KestrelUiTest::CCoreOptions options;
    options.devices = {"DVR-Lobby"};
    options.configure = [events](devsim::SimConfig& config) {
        for (devsim::SimDeviceConfig& device : config.devices)
        {
            if (device.name == "DVR-Lobby")
            {
                device.motionEventsPerDay = events;
                device.recordDays = 2;
            }
        }
    };
    std::string error;
    if (!core.Start(options, &error))
    {
        std::fprintf(stderr, "core did not start: %s\n", error.c_str());
        return 1;
    }
    std::printf("-- a dense day: %d motion events\n", events);
    const bool searched = RunDenseDay(core);
    std::printf("-- local snapshots: %d records over a month\n", records);
    RunLocalCaptureBench(core, records);
    core.Stop();
    const int code = KestrelBench::Verdicts().ExitCode();
    return searched ? code : 1;
}

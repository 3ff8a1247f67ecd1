// The event search worker: its batches and their hand-over, stops and failures, and a real search
// of the emulated DVR's motion events.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "EventSearchThread.h"
#include "PlaybackEvent.h"
#include "UiCoreFixture.h"

namespace {
constexpr int kWaitMs = 30000;
constexpr long kStart = 1700000000;

// A worker whose search finds `count` files of 10 s, one a minute from kStart, or fails.
class CFakeSearch : public CEventSearchThread
{
public:
    explicit CFakeSearch(int count, bool fail = false) : m_nCount(count), m_bFail(fail) {}
    ~CFakeSearch() override
    {
        StopThread();
        wait();
    }

protected:
    bool Search(std::vector<std::pair<long, long>>& spans, QString& error) override
    {
        if (m_bFail)
        {
            error = QStringLiteral("search refused");
            return false;
        }
        for (int i = 0; i < m_nCount; ++i)
        {
            spans.emplace_back(kStart + 60L * i, kStart + 60L * i + 10);
        }
        return true;
    }

private:
    int m_nCount;
    bool m_bFail;
};

// What the page sees, in order; it acknowledges each batch unless told to stop after the first.
struct CPageLog : QObject
{
    explicit CPageLog(CEventSearchThread* worker, bool stopAfterFirst = false)
    {
        connect(worker, &CEventSearchThread::SetTimeToView, this,
                [this](const QList<CDateTimePair>& spans) { spanCounts.push_back(spans.size()); });
        connect(worker, &CEventSearchThread::SetInfoToView, this,
                [this, worker, stopAfterFirst](const QList<CTreeViewItem*>& rows, int index, int total) {
                    batches.push_back({int(rows.size()), index, total});
                    if (!rows.isEmpty())
                    {
                        firstTexts.push_back(rows.front()->data(0, Qt::DisplayRole).toString() + QLatin1Char('|') +
                                             rows.front()->data(1, Qt::DisplayRole).toString());
                    }
                    qDeleteAll(rows);
                    order.push_back("batch");
                    if (stopAfterFirst)
                    {
                        worker->StopThread();
                        return;
                    }
                    order.push_back("ack");
                    worker->StartNow();
                });
        connect(worker, &CEventSearchThread::SendWriteOver, this, [this] { order.push_back("over"); });
        connect(worker, &CEventSearchThread::SignalSearchFail, this, [this] { order.push_back("fail"); });
        connect(worker, &CEventSearchThread::SendSearchError, this, [this](const QString& text) { error = text; });
    }
    bool Ended() const
    {
        return !order.empty() && (order.back() == std::string("over") || order.back() == std::string("fail"));
    }

    std::vector<std::vector<int>> batches;
    std::vector<int> spanCounts;
    std::vector<QString> firstTexts;
    std::vector<std::string> order;
    QString error;
};

struct BatchCase
{
    const char* name;
    int files;
    std::vector<std::vector<int>> batches;  // rows, index, total
    std::vector<int> spans;
};

TEST(EventSearchThreadTest, FoundFilesGoOutInAcknowledgedBatches)
{
    const BatchCase rows[] = {
        {"none", 0, {}, {}},
        {"exactly_one_batch", 500, {{500, 500, 500}}, {500}},
        {"one_over", 501, {{500, 500, 501}, {1, 501, 501}}, {500, 501}},
        {"three_batches", 1234, {{500, 500, 1234}, {500, 1000, 1234}, {234, 1234, 1234}}, {500, 1000, 1234}},
    };
    for (const BatchCase& row : rows)
    {
        CFakeSearch worker(row.files);
        CPageLog page(&worker);
        worker.StartThread();
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.Ended(); }, kWaitMs)) << row.name;
        ASSERT_TRUE(QTest::qWaitFor([&] { return worker.isFinished(); }, kWaitMs)) << row.name;
        QCoreApplication::processEvents();
        EXPECT_EQ(page.batches, row.batches) << row.name;
        EXPECT_EQ(page.spanCounts, row.spans) << row.name;
        // Every batch was acknowledged, and the end came once, after the last acknowledgement.
        std::vector<std::string> expected;
        for (size_t i = 0; i < row.batches.size(); ++i)
        {
            expected.insert(expected.end(), {"batch", "ack"});
        }
        expected.push_back("over");
        EXPECT_EQ(page.order, expected) << row.name;
        if (row.files > 0)
        {
            EXPECT_EQ(page.firstTexts.front(),
                      QDateTime::fromSecsSinceEpoch(kStart).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) +
                          QStringLiteral("|Motion Detection"))
                << row.name;
        }
    }
}

TEST(EventSearchThreadTest, AStopWhileItWaitsEndsTheSearch)
{
    CFakeSearch worker(1234);
    {
        CPageLog page(&worker, true);
        worker.StartThread();
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.Ended(); }, kWaitMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return worker.isFinished(); }, kWaitMs));
        QCoreApplication::processEvents();
        EXPECT_EQ(page.order, (std::vector<std::string>{"batch", "over"}));
    }

    // The same worker searches again afterwards.
    CPageLog again(&worker);
    worker.StartThread();
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.Ended(); }, kWaitMs));
    EXPECT_EQ(again.batches.size(), 3u);
}

TEST(EventSearchThreadTest, AFailedSearchTellsWhyAndNeverEnds)
{
    CFakeSearch worker(10, true);
    CPageLog page(&worker);
    worker.StartThread();
    ASSERT_TRUE(QTest::qWaitFor([&] { return worker.isFinished(); }, kWaitMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(page.order, std::vector<std::string>{"fail"});
    EXPECT_EQ(page.error, QStringLiteral("search refused"));
}

TEST(EventSearchThreadTest, ADestroyedWorkerStopsWhileItWaits)
{
    auto worker = std::make_unique<CFakeSearch>(1234);
    QSignalSpy batches(worker.get(), &CEventSearchThread::SetInfoToView);
    worker->StartThread();
    ASSERT_TRUE(batches.wait(kWaitMs));
    worker.reset();
    for (const QList<QVariant>& batch : batches)
    {
        qDeleteAll(batch.at(0).value<QList<CTreeViewItem*>>());
    }
    EXPECT_EQ(batches.count(), 1);
}

class EventSearchEmulatorTest : public KestrelUiTest::CCoreTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {"DVR-Lobby"};
        options.configure = [](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == "DVR-Lobby")
                {
                    device.motionEventsPerDay = 48;
                    device.recordDays = 2;
                }
            }
        };
        return options;
    }
};

TEST_F(EventSearchEmulatorTest, MotionEventsOfTheLastDayArriveAsRows)
{
    Kestrel::CPlaybackEvent playback;
    CEventSearchThread worker;
    worker.SetPlaybackEvent(&playback);
    const long now = long(time(nullptr));
    worker.SetEventInfo(m_core.Device("DVR-Lobby")->GetChannelByChanNo(1), now - 86399, now);
    CPageLog page(&worker);
    worker.StartThread();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Ended(); }, kWaitMs));
    ASSERT_EQ(page.order.back(), "over") << page.error.toStdString();
    ASSERT_FALSE(page.batches.empty());
    EXPECT_EQ(size_t(page.batches.back()[2]), playback.GetResults().size());
    EXPECT_TRUE(page.firstTexts.front().endsWith(QStringLiteral("|Motion Detection")));
}
}  // namespace

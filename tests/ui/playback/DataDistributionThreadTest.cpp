// The worker that builds the download dialog's file rows: one row per hand-shake, in list order,
// and a stop that ends the waits but still sends every row. Every wait is bounded.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QCoreApplication>
#include <QStandardItem>
#include <QTest>

#include <memory>
#include <vector>

#include "DataDistributionThread.h"
#include "PlaybackFile.h"
#include "UiHelper.h"

namespace {
constexpr int kWaitMs = 10000;

// The dialog's side of the hand-shake, on the GUI thread (the worker's signals reach it queued):
// takes each row, and lets the worker go on when asked; notes the progress and the end.
class CRowSink : public QObject
{
public:
    explicit CRowSink(CDataDistributionThread* thread, bool answer) : m_pThread(thread), m_bAnswer(answer)
    {
        connect(thread, &CDataDistributionThread::SignalProgressChanged, this, [this](int index, int count) {
            progress.push_back({index, count});
        });
        connect(thread, &CDataDistributionThread::SendFinished, this, [this] { ++finished; });
        connect(thread, &CDataDistributionThread::SignalSendItems, this, [this](const QList<QStandardItem*>& row) {
            ++m_nOutstanding;
            m_nMostOutstanding = std::max(m_nMostOutstanding, m_nOutstanding);
            rows.push_back(row);
            if (m_bAnswer)
            {
                // Later, as the dialog's append only lets the worker go once the row is in.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        --m_nOutstanding;
                        m_pThread->OnStartNow();
                    },
                    Qt::QueuedConnection);
            }
        });
    }
    ~CRowSink() override
    {
        for (const QList<QStandardItem*>& row : rows)
        {
            qDeleteAll(row);
        }
    }

    std::vector<QList<QStandardItem*>> rows;
    std::vector<std::pair<int, int>> progress;
    int finished = 0;
    int m_nMostOutstanding = 0;

private:
    CDataDistributionThread* m_pThread;
    bool m_bAnswer;
    int m_nOutstanding = 0;
};

class DataDistributionThreadTest : public ::testing::Test
{
protected:
    std::vector<Kestrel::CPlaybackFile*> Files(int count)
    {
        std::vector<Kestrel::CPlaybackFile*> files;
        for (int i = 0; i < count; ++i)
        {
            // Sizes near the top of the 32-bit range, so a cut or sign change would show.
            m_files.push_back(std::make_unique<Kestrel::CSimplePlaybackFile>(
                "f" + std::to_string(i), 0xFFFFFF00u + uint32_t(i), m_begin + 600 * i, m_begin + 600 * i + 599));
            files.push_back(m_files.back().get());
        }
        return files;
    }
    // A fixed local time, so the texts are known on any day and in any zone.
    const long m_begin = long(QDateTime(QDate(2026, 3, 14), QTime(9, 0, 0)).toSecsSinceEpoch());
    std::vector<std::unique_ptr<Kestrel::CPlaybackFile>> m_files;
};

TEST_F(DataDistributionThreadTest, AnEmptyListSendsOnlyTheEnd)
{
    CDataDistributionThread thread(Files(0));
    CRowSink sink(&thread, true);
    thread.StartThread();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sink.finished == 1 && thread.isFinished(); }, kWaitMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(sink.finished, 1);
    EXPECT_TRUE(sink.progress.empty());
    EXPECT_TRUE(sink.rows.empty());
}

TEST_F(DataDistributionThreadTest, OneFileGivesOneRowOfItsCells)
{
    CDataDistributionThread thread(Files(1));
    CRowSink sink(&thread, true);
    thread.StartThread();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sink.finished == 1; }, kWaitMs));
    ASSERT_EQ(sink.progress.size(), 1u);
    EXPECT_EQ(sink.progress[0], std::make_pair(0, 1));
    ASSERT_EQ(sink.rows.size(), 1u);
    const QList<QStandardItem*>& row = sink.rows[0];
    ASSERT_EQ(row.size(), 5);
    EXPECT_EQ(row[0]->text(), "1");
    EXPECT_TRUE(row[0]->isCheckable());
    EXPECT_EQ(row[0]->checkState(), Qt::Unchecked);
    EXPECT_EQ(row[0]->data(CDataDistributionThread::kSizeRole).toULongLong(), 0xFFFFFF00ull);
    EXPECT_EQ(row[1]->text(), "2026-03-14 09:00:00");
    EXPECT_EQ(row[2]->text(), "2026-03-14 09:09:59");
    EXPECT_EQ(row[3]->text(), qKestrel::GetFileSize(0xFFFFFF00ull));
    EXPECT_EQ(row[4]->text(), "Wait");
    for (QStandardItem* cell : row)
    {
        EXPECT_FALSE(cell->isEditable());
    }
}

TEST_F(DataDistributionThreadTest, RowsComeInListOrderOneHandShakeAtATime)
{
    CDataDistributionThread thread(Files(6));
    CRowSink sink(&thread, true);
    thread.StartThread();
    thread.StartThread();  // running: changes nothing
    ASSERT_TRUE(QTest::qWaitFor([&] { return sink.finished == 1; }, kWaitMs));
    ASSERT_EQ(sink.rows.size(), 6u);
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(sink.rows[size_t(i)][0]->text(), QString::number(i + 1));
        EXPECT_EQ(sink.progress[size_t(i)], std::make_pair(i, 6));
    }
    EXPECT_EQ(sink.progress.size(), 6u) << "a second start would have sent the list again";
    EXPECT_EQ(sink.m_nMostOutstanding, 1) << "the worker never ran ahead of the dialog";
}

TEST_F(DataDistributionThreadTest, AStopWhileItWaitsStillSendsEveryRow)
{
    CDataDistributionThread thread(Files(4));
    CRowSink sink(&thread, false);  // never answers: the worker waits after the first row
    thread.StartThread();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sink.rows.size() == 1; }, kWaitMs));
    // It keeps waiting for the answer.
    QTest::qWait(50);
    EXPECT_EQ(sink.rows.size(), 1u);
    EXPECT_EQ(sink.finished, 0);
    thread.StopThread();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sink.finished == 1; }, kWaitMs));
    ASSERT_EQ(sink.rows.size(), 4u);
    EXPECT_EQ(sink.rows[3][0]->text(), "4");
    ASSERT_TRUE(QTest::qWaitFor([&] { return thread.isFinished(); }, kWaitMs));
}

TEST_F(DataDistributionThreadTest, TheDestructorReturnsOnlyAfterTheLastRow)
{
    std::vector<QList<QStandardItem*>> rows;
    {
        CDataDistributionThread thread(Files(3));
        QObject::connect(
            &thread, &CDataDistributionThread::SignalSendItems, &thread,
            [&](const QList<QStandardItem*>& row) { rows.push_back(row); }, Qt::DirectConnection);
        thread.StartThread();
    }
    EXPECT_EQ(rows.size(), 3u);
    for (const QList<QStandardItem*>& row : rows)
    {
        qDeleteAll(row);
    }
}
}  // namespace

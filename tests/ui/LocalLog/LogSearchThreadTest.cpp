// The local log search thread on the real database: its pages and counts, the cap with the oldest
// rows kept (and the decoder alarms dropped first), stops while waiting and right after a wake-up,
// a restart, a refused second start, and the contents of the rows it builds.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QIcon>
#include <QTest>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Device.h"
#include "LocalLogTestSupport.h"
#include "LogSearchThread.h"
#include "UiCoreFixture.h"

using namespace LocalLogTest;
using Kestrel::tagALarmLog;
using Kestrel::tagOperationLog;
using Kestrel::tagSystemLog;

namespace {
constexpr int kWaitMs = 30000;

// What the page sees of a search; it takes each page (StartNow) unless told to hold.
class CPageRecorder : public QObject
{
public:
    explicit CPageRecorder(CLogSearchThread& thread, bool take = true) : m_thread(thread), m_bTake(take)
    {
        connect(&thread, &CLogSearchThread::SetInfoToView, this,
                [this](QList<CTreeViewItem*> items, int shown, int total) {
                    pages.push_back({shown, total});
                    sizes.push_back(static_cast<int>(items.size()));
                    for (CTreeViewItem* item : items)
                    {
                        rows.emplace_back(item);
                    }
                    if (m_bTake)
                    {
                        m_thread.StartNow();
                    }
                });
    }

    QString Text(int row, int column) const
    {
        return rows[static_cast<size_t>(row)]->data(column, Qt::DisplayRole).toString();
    }
    QVariant Data(int row, int column, int role) const { return rows[static_cast<size_t>(row)]->data(column, role); }

    std::vector<std::pair<int, int>> pages;
    std::vector<int> sizes;
    std::vector<std::unique_ptr<CTreeViewItem>> rows;

private:
    CLogSearchThread& m_thread;
    bool m_bTake;
};

class LogSearchThreadTest : public KestrelUiTest::CCoreTest
{
protected:
    void SetUp() override
    {
        CCoreTest::SetUp();
        m_user = CurrentUser();
        m_base = BaseTime();
        ASSERT_NE(m_user, kNone);
    }

    // Runs the search to its end; false when it did not end in time.
    bool Run(CLogSearchThread& thread, unsigned type, unsigned subType = kNone, unsigned group = kNone,
             unsigned camera = kNone)
    {
        thread.SetLogInfo(type, subType, {m_user}, group, camera, m_base, m_base + 86399);
        thread.StartThread();
        return QTest::qWaitFor([&] { return thread.isFinished(); }, kWaitMs);
    }

    unsigned DeviceKey(const char* name) const { return m_core.Device(name)->GetDeviceData().LSH; }

    unsigned m_user = kNone;
    long m_base = 0;
};

std::vector<std::pair<int, int>> Pages(std::initializer_list<std::pair<int, int>> pages)
{
    return std::vector<std::pair<int, int>>(pages);
}

TEST_F(LogSearchThreadTest, PagesAndCountsFollowTheResult)
{
    struct Case
    {
        int rows;
        std::vector<std::pair<int, int>> pages;
    };
    const Case cases[] = {
        {0, Pages({{1, 1}})},
        {500, Pages({{500, 500}})},
        {501, Pages({{500, 501}, {501, 501}})},
        {10001, {}},
    };
    int written = 0;
    for (const Case& c : cases)
    {
        // The system rows of each case lie in a span of their own; written newest first.
        const long begin = m_base + 20000L * (&c - cases);
        std::vector<tagSystemLog> rows;
        for (int i = c.rows - 1; i >= 0; --i)
        {
            rows.push_back(SystemRow(begin + i, m_user, "row " + std::to_string(i)));
        }
        Insert<Kestrel::CSystemLogDataProcess>(rows);
        written += c.rows;
        CLogSearchThread thread;
        CPageRecorder page(thread);
        thread.SetLogInfo(2, kNone, {m_user}, kNone, kNone, begin, begin + 19999);
        ASSERT_TRUE(thread.StartThread() || c.rows == 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return thread.isFinished(); }, kWaitMs)) << c.rows;
        QCoreApplication::processEvents();
        if (c.rows <= 10000)
        {
            EXPECT_EQ(page.pages, c.pages) << c.rows;
            continue;
        }
        // Over the cap: 20 pages of 500, the oldest 10,000 rows, numbered on across pages.
        ASSERT_EQ(page.pages.size(), 20u);
        EXPECT_EQ(page.pages.front(), std::make_pair(500, 10000));
        EXPECT_EQ(page.pages.back(), std::make_pair(10000, 10000));
        ASSERT_EQ(page.rows.size(), 10000u);
        EXPECT_EQ(page.Text(0, 2), QStringLiteral("row 0"));
        EXPECT_EQ(page.Text(9999, 2), QStringLiteral("row 9999"));
        EXPECT_EQ(page.Text(500, 0), QStringLiteral("501"));
    }
    EXPECT_GT(written, 0);
}

TEST_F(LogSearchThreadTest, OperationSearchOfAGroupKeepsTheOldestOfBothQueries)
{
    const unsigned group = m_core.Group()->GetLSH();
    // 6,000 rows of the group at odd seconds and 6,000 without group at even ones.
    std::vector<tagOperationLog> rows;
    for (int i = 0; i < 12000; ++i)
    {
        tagOperationLog row = OperationRow(m_base + i, m_user, 1300, std::to_string(i));
        row.GroupLSH = (i % 2 == 1) ? group : kNone;
        rows.push_back(row);
    }
    Insert<Kestrel::COperationLogDataProcess>(rows);
    CLogSearchThread thread;
    CPageRecorder page(thread);
    ASSERT_TRUE(Run(thread, 1, 13, group, kNone));
    QCoreApplication::processEvents();
    ASSERT_EQ(page.rows.size(), 10000u);
    EXPECT_EQ(page.pages.back(), std::make_pair(10000, 10000));
    for (int row : {0, 1, 4999, 9999})
    {
        EXPECT_EQ(page.Text(row, 2), QString::number(row)) << row;
    }
}

TEST_F(LogSearchThreadTest, AlarmCutDropsDecoderRowsFirst)
{
    const unsigned device = DeviceKey("DVR-Lobby");
    std::vector<tagALarmLog> rows;
    // Decoder rows older than every alarm row: still the ones dropped.
    for (int i = 0; i < 5; ++i)
    {
        tagALarmLog row = AlarmRow(m_base + i, m_user, 4000000 + i, kNone, "decoder");
        row.DecoderLSH = 7;
        row.LogType = tagALarmLog::ILLEGAL_ACCESS;
        rows.push_back(row);
    }
    for (int i = 0; i < 10000; ++i)
    {
        rows.push_back(AlarmRow(m_base + 100 + i, m_user, device, kNone, "device"));
    }
    Insert<Kestrel::CAlarmLogDataProcess>(rows);
    CLogSearchThread thread;
    CPageRecorder page(thread);
    ASSERT_TRUE(Run(thread, 0));
    QCoreApplication::processEvents();
    ASSERT_EQ(page.rows.size(), 10000u);
    EXPECT_EQ(page.Text(0, 5), QStringLiteral("device"));
    EXPECT_EQ(page.Text(9999, 5), QStringLiteral("device"));

    // Below the cap the decoder rows stay, in time order.
    CLogSearchThread few;
    CPageRecorder fewPage(few);
    few.SetLogInfo(0, kNone, {m_user}, kNone, kNone, m_base, m_base + 101);
    few.StartThread();
    ASSERT_TRUE(QTest::qWaitFor([&] { return few.isFinished(); }, kWaitMs));
    QCoreApplication::processEvents();
    ASSERT_EQ(fewPage.rows.size(), 7u);
    EXPECT_EQ(fewPage.Text(0, 5), QStringLiteral("decoder"));
    EXPECT_EQ(fewPage.Text(6, 5), QStringLiteral("device"));
}

TEST_F(LogSearchThreadTest, StopsRestartsAndRefusesASecondStart)
{
    std::vector<tagSystemLog> rows;
    for (int i = 0; i < 1600; ++i)
    {
        rows.push_back(SystemRow(m_base + i, m_user));
    }
    Insert<Kestrel::CSystemLogDataProcess>(rows);
    CLogSearchThread thread;
    auto page = std::make_unique<CPageRecorder>(thread, false);
    thread.SetLogInfo(2, kNone, {m_user}, kNone, kNone, m_base, m_base + 86399);
    ASSERT_TRUE(thread.StartThread());
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->pages.size() == 1; }, kWaitMs));
    // Waiting for the page to be taken: a second start is refused and changes nothing.
    EXPECT_FALSE(thread.StartThread());
    EXPECT_TRUE(thread.isRunning());
    // Stopped while waiting: it ends without another page.
    thread.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return thread.isFinished(); }, kWaitMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(page->pages, Pages({{500, 1600}}));

    // A restart runs the whole search again.
    page = std::make_unique<CPageRecorder>(thread, true);
    ASSERT_TRUE(thread.StartThread());
    ASSERT_TRUE(QTest::qWaitFor([&] { return thread.isFinished(); }, kWaitMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(page->pages, Pages({{500, 1600}, {1000, 1600}, {1500, 1600}, {1600, 1600}}));

    // Woken and stopped at once: at most the page it was building follows, and it ends without
    // being woken again.
    page = std::make_unique<CPageRecorder>(thread, false);
    ASSERT_TRUE(thread.StartThread());
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->pages.size() == 1; }, kWaitMs));
    thread.StartNow();
    thread.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return thread.isFinished(); }, kWaitMs));
    QCoreApplication::processEvents();
    EXPECT_LE(page->pages.size(), 2u);
}

TEST_F(LogSearchThreadTest, RowsCarryTextsKeysAndIcons)
{
    const unsigned device = DeviceKey("DVR-Lobby");
    const Kestrel::CHandle<Kestrel::CStream> stream = m_core.Stream("DVR-Lobby", 1);
    ASSERT_FALSE(stream.IsEmpty());
    const QString channelName = QString::fromStdString(stream->GetChannel()->GetName());
    const QString deviceName = QString::fromLatin1(m_core.Device("DVR-Lobby")->GetDeviceData().Name);

    tagOperationLog both = OperationRow(m_base + 1, m_user, 900, "both");
    both.DeviceLSH = kNone;
    both.GroupLSH = m_core.Group()->GetLSH();
    both.StreamLSH = stream->GetLSH();
    both.IsClip = true;
    both.ClipFileLSH = 11;
    both.IsSnapshot = true;
    both.SnapShotFileLSH = 12;
    tagOperationLog snapshot = OperationRow(m_base + 2, m_user, 900, "snapshot");
    snapshot.DeviceLSH = device;
    snapshot.IsSnapshot = true;
    snapshot.SnapShotFileLSH = 13;
    // Written for a user and a camera that do not exist.
    tagOperationLog orphan = OperationRow(m_base + 3, 999999, 900, "orphan");
    orphan.StreamLSH = 888888;
    Insert<Kestrel::COperationLogDataProcess>(std::vector<tagOperationLog>{both, snapshot, orphan});
    Insert<Kestrel::CAlarmLogDataProcess>(
        std::vector<tagALarmLog>{AlarmRow(m_base + 4, m_user, device, stream->GetChannel()->GetLSH(), "motion")});

    CLogSearchThread operations;
    CPageRecorder page(operations);
    operations.SetLogInfo(1, kNone, {m_user, 999999}, kNone, kNone, m_base, m_base + 10);
    operations.StartThread();
    ASSERT_TRUE(QTest::qWaitFor([&] { return operations.isFinished(); }, kWaitMs));
    QCoreApplication::processEvents();
    ASSERT_EQ(page.rows.size(), 3u);
    // Clip and snapshot: the clip icon, every key of the row.
    EXPECT_EQ(page.Text(0, 0), QStringLiteral("1"));
    EXPECT_EQ(page.Text(0, 1), QDateTime::fromSecsSinceEpoch(m_base + 1).toString("yyyy-MM-dd hh:mm:ss"));
    EXPECT_EQ(page.Text(0, 2), QStringLiteral("both"));
    EXPECT_EQ(page.Text(0, 3), QStringLiteral("admin"));
    EXPECT_EQ(page.Text(0, 4), deviceName);
    EXPECT_EQ(page.Text(0, 5), channelName);
    EXPECT_EQ(page.Data(0, 6, CLogSearchThread::kIconNameRole).toString(),
              QStringLiteral(":/images/MenuBar/Video.png"));
    EXPECT_TRUE(page.Data(0, 6, Qt::UserRole + 102).toBool());
    EXPECT_FALSE(qvariant_cast<QIcon>(page.Data(0, 6, Qt::DecorationRole)).isNull());
    EXPECT_EQ(page.Data(0, 6, CLogSearchThread::kClipRole).toUInt(), 11u);
    EXPECT_EQ(page.Data(0, 6, CLogSearchThread::kSnapshotRole).toUInt(), 12u);
    EXPECT_EQ(page.Data(0, 6, CLogSearchThread::kStreamRole).toUInt(), stream->GetLSH());
    // Snapshot only: the snapshot icon, whose path resolves.
    const QString snapshotIcon = page.Data(1, 6, CLogSearchThread::kIconNameRole).toString();
    EXPECT_EQ(snapshotIcon, QStringLiteral(":images/MainView/Preview/snapshot.png"));
    EXPECT_FALSE(QIcon(snapshotIcon).pixmap(16, 16).isNull());
    EXPECT_EQ(page.Text(1, 4), deviceName);
    EXPECT_TRUE(page.Text(1, 5).isEmpty());
    // Gone user and camera: empty names, no button.
    EXPECT_TRUE(page.Text(2, 3).isEmpty());
    EXPECT_TRUE(page.Text(2, 4).isEmpty());
    EXPECT_TRUE(page.Text(2, 5).isEmpty());
    EXPECT_FALSE(page.Data(2, 6, Qt::UserRole + 102).isValid());

    // An alarm row: the details in column 5, the channel not shown there.
    CLogSearchThread alarms;
    CPageRecorder alarmPage(alarms);
    ASSERT_TRUE(Run(alarms, 0));
    QCoreApplication::processEvents();
    ASSERT_EQ(alarmPage.rows.size(), 1u);
    EXPECT_EQ(alarmPage.Text(0, 4), deviceName);
    EXPECT_EQ(alarmPage.Text(0, 5), QStringLiteral("motion"));
}
}  // namespace

// The log file reader's bounds: the size and field limits refuse a file unread, the progress
// reaches the caller and can stop the reading, and a large file is read off the GUI thread while
// the viewer's window goes on answering.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "LoadLogFile.h"
#include "LogFileReader.h"
#include "ScreenTest.h"
#include "WarningDlg.h"

namespace {
// Builds a log file with count rows in the operation section, numbered from 1, between empty alarm
// and system sections. A row takes about 290 bytes, so 2,000 rows make roughly 580 KB and 60,000
// roughly 17.5 MB.
QByteArray Rows(int count)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LogTypes><AlarmLog/><OperationLog><Logs>\n";
    for (int i = 1; i <= count; ++i)
    {
        text +=
            "<Log><ID>" + QByteArray::number(i) +
            "</ID><OperationTime>2026-01-02 03:04:05</OperationTime><Contents>Local Log Backup</Contents>"
            "<UserName>admin</UserName><ServerName>DVR</ServerName><ChannelName>Camera 01</ChannelName>"
            "<Action ClipFileLsh=\"4294967295\" CaptureLsh=\"4294967295\" Pixmap=\"\"/><Notation></Notation></Log>\n";
    }
    return text + "</Logs></OperationLog><SystemLog/></LogTypes>\n";
}

class LogFileReaderTest : public KestrelUiTest::CScreenTest
{
protected:
    // Returns the full path. The local QFile is closed by its destructor, so the content is on
    // disk before the caller reads it. EXPECT is used because ASSERT cannot leave a function that
    // returns a value.
    QString Write(const char* name, const QByteArray& content)
    {
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }
    QTemporaryDir m_dir;
};
}  // namespace

TEST_F(LogFileReaderTest, BoundsRefuseAFileUnreadAndProgressCanStopIt)
{
    using LogFileReader::Outcome;
    const QString path = Write("rows.xml", Rows(2000));
    LogFileReader::Limits limits;
    EXPECT_EQ(LogFileReader::Read(path, limits).outcome, Outcome::Read);
    EXPECT_EQ(LogFileReader::Read(path, limits).rows.size(), 2000);
    // Far below the roughly 580 KB of the file, so the size alone decides, and the refused result
    // must not carry any rows.
    limits.maxBytes = 1000;
    const LogFileReader::Result large = LogFileReader::Read(path, limits);
    EXPECT_EQ(large.outcome, Outcome::TooLarge);
    EXPECT_TRUE(large.rows.isEmpty());
    EXPECT_EQ(LogFileReader::OutcomeText(LogFileReader::Result{Outcome::TooLarge}),
              QStringLiteral("The log file is larger than 32 MB and is not read."));
    // Starts from the defaults again, so that the size limit no longer interferes. The time field
    // alone, with its 19 characters, exceeds the 10 allowed.
    limits = LogFileReader::Limits();
    limits.maxFieldChars = 10;
    EXPECT_EQ(LogFileReader::Read(path, limits).outcome, Outcome::FieldTooLong);

    qint64 lastDone = -1;
    qint64 seenTotal = 0;
    int calls = 0;
    const LogFileReader::Result all =
        LogFileReader::Read(path, LogFileReader::Limits(), [&](qint64 done, qint64 total) {
            // The position may stand still between two calls but must not go back, and starting
            // from -1 lets a first report of 0 pass.
            EXPECT_GE(done, lastDone);
            lastDone = done;
            seenTotal = total;
            ++calls;
            return true;
        });
    EXPECT_EQ(all.outcome, Outcome::Read);
    EXPECT_GT(calls, 1);
    EXPECT_EQ(seenTotal, QFile(path).size());
    // Refuses to go on at the first report. The rows read up to then are discarded, so a caller
    // cannot mistake a part for the whole file.
    const LogFileReader::Result stopped =
        LogFileReader::Read(path, LogFileReader::Limits(), [](qint64, qint64) { return false; });
    EXPECT_EQ(stopped.outcome, Outcome::Stopped);
    EXPECT_TRUE(stopped.rows.isEmpty());
    EXPECT_EQ(LogFileReader::Read(m_dir.filePath(QStringLiteral("missing.xml"))).outcome, Outcome::Unreadable);
    // A directory exists but cannot be read as a file, and it gives the same outcome as a missing
    // path.
    EXPECT_EQ(LogFileReader::Read(m_dir.path()).outcome, Outcome::Unreadable);
}

// A row before any known section is read as a local one, and a remote section after it does not
// switch the layout of the rows that follow: every row has the cells of the file's one kind.
TEST_F(LogFileReaderTest, RowsOfOneFileShareOneLayout)
{
    // Leaves out the user, server and channel elements on purpose: the row must still come out
    // with all eight cells of the local layout.
    const QByteArray row =
        "<Log><ID>1</ID><OperationTime>2026-01-02 03:04:05</OperationTime><Contents>x</Contents>"
        "<Action ClipFileLsh=\"1\" CaptureLsh=\"1\" Pixmap=\"\"/><Notation></Notation></Log>";
    const QString path =
        Write("mixed.xml", "<?xml version=\"1.0\"?><LogTypes><UnknownLog><Logs>" + row +
                               "</Logs></UnknownLog><RemoteLog><Logs>" + row + "</Logs></RemoteLog></LogTypes>");
    const LogFileReader::Result result = LogFileReader::Read(path, LogFileReader::Limits());
    EXPECT_EQ(result.kind, LogFileReader::Kind::Local);
    ASSERT_EQ(result.rows.size(), 2);
    for (const LogFileReader::Row& read : result.rows)
    {
        EXPECT_EQ(read.cells.size(), 8);
    }
}

TEST_F(LogFileReaderTest, ALargeFileIsReadWhileTheWindowAnswers)
{
    // Large enough to keep the reader busy for a while, yet below the 32 MB at which a file is
    // refused.
    const QString path = Write("large.xml", Rows(60000));
    // Answers any warning with 0, so that no dialog can block the test. The provider is static and
    // is therefore cleared at the end.
    CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 0; });
    auto* viewer = new LoadLogFile(nullptr);
    viewer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
    QElapsedTimer chosen;
    chosen.start();
    viewer->OnComboBoxChanged(path);
    EXPECT_LT(chosen.elapsed(), 1000) << "the choice returns at once";
    EXPECT_TRUE(viewer->IsReading());
    EXPECT_TRUE(viewer->Form().m_plabelLogType->text().startsWith(QStringLiteral("Reading")));
    // The wait runs the event loop, so the window goes on handling its events while the file is
    // read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewer->IsReading(); }, 60000)) << "the reading ends";
    EXPECT_EQ(viewer->Form().pViewLog->GetRowCount(), 60000);
    EXPECT_EQ(viewer->Form().m_plabelLogType->text(), QStringLiteral("Local Log"));
    // Choosing again and closing during a reading stop it.
    viewer->OnComboBoxChanged(path);
    viewer->OnComboBoxChanged(path);
    // Deleted without waiting, so the destructor meets a reading that was only just chosen. The
    // test passes here by neither hanging nor crashing.
    delete viewer;
    CWarningDlg::SetAnswerProvider({});
}

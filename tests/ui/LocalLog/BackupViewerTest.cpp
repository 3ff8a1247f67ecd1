// The backup file and the log file viewer: the writer's file against a golden file (compared after
// parsing), an empty table, overwriting, a missing folder and a full device; the viewer on the
// writer's files of each log type, rejected, broken and device log files, icon paths it may read,
// dropped files and the action cell.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#include <cerrno>
#include <memory>
#include <vector>

#include "BasePlayWnd.h"
#include "FileDataProcess.h"
#include "InformationDlg.h"
#include "LoadLogFile.h"
#include "LocalLogRules.h"
#include "LocalLogTestSupport.h"
#include "LogFileReader.h"
#include "LogActionOpener.h"
#include "LogWriteThread.h"
#include "ReplaceFile.h"
#include "ScreenTest.h"
#include "TableView.h"
#include "TreeViewModel.h"
#include "WarningDlg.h"

namespace {
// An upper limit for each wait on a worker thread. A wait ends as soon as its condition holds, so
// a large value costs time mainly when something fails.
constexpr int kWaitMs = 30000;
// The roles under which an action cell carries its two keys. The table fixture sets them for the
// writer, and the viewer tests read them back from the loaded table, so the numbers have to match
// those the writer and the viewer use.
constexpr int kClipRole = Qt::UserRole + 114;
constexpr int kSnapshotRole = Qt::UserRole + 115;

// One log row as a test states it. texts has seven entries for eight columns: column 6 is the
// action cell, described by the other three fields, so texts[6] belongs to column 7. Rows that
// give just the texts get no button and no keys.
struct Row
{
    QStringList texts;  // columns 0 to 5 and 7
    // 0xFFFFFFFF means that the row has no such key; 0 would be read as a key.
    unsigned clip = 0xFFFFFFFFu;
    unsigned snapshot = 0xFFFFFFFFu;
    QString icon;  // empty: no action button
};

// A table as the page fills it.
class CTableFixture
{
public:
    // Builds the model the backup writer reads. The order of the labels fixes the column numbers
    // used throughout these tests, for example 2 for the contents and 6 for the action.
    explicit CTableFixture(const std::vector<Row>& rows)
    {
        m_table.SetHeaderLabels({"ID", "Operation Time", "Contents", "User Name", "Server Name", "Channel Name",
                                 "Action", "Alarm Notation"});
        QList<CTreeViewItem*> items;
        for (const Row& row : rows)
        {
            auto* item = new CTreeViewItem(nullptr);
            for (int column = 0; column < 6; ++column)
            {
                // value() gives an empty string past the end of the list, so a row with fewer
                // texts leaves the remaining cells blank.
                item->SetData(column, Qt::DisplayRole, row.texts.value(column));
            }
            item->SetData(7, Qt::DisplayRole, row.texts.value(6));
            // Without an icon the clip and snapshot keys of the row are not stored at all,
            // whatever they hold.
            if (!row.icon.isEmpty())
            {
                item->SetData(6, CTableView::kButtonRole, 1);
                item->SetData(6, Qt::UserRole + 104, row.icon);
                item->SetData(6, kClipRole, row.clip);
                item->SetData(6, kSnapshotRole, row.snapshot);
            }
            items.append(item);
        }
        m_table.AddTopLevelItems(items);
    }
    // Belongs to the table, so it is valid as long as the fixture lives. A writer thread has to be
    // finished before the fixture goes out of scope.
    QAbstractItemModel* Model() { return m_table.model(); }

private:
    CTableView m_table;
};

// Writes the table's rows as a backup of the log type; the writer's result.
int WriteBackup(const QString& path, int logType, QAbstractItemModel* model)
{
    // The writer takes its input from public fields, so they are set before start(); afterwards
    // they are shared with the running thread.
    CLogWriteThread writer;
    writer.m_strFilePath = path;
    writer.m_nLogType = logType;
    writer.m_pModel = model;
    // Attached before the thread starts, so that a quick write cannot signal unseen.
    QSignalSpy over(&writer, &CLogWriteThread::SendWriteOver);
    writer.start();
    // wait() reports an emission that arrives while it is waiting. The count covers a signal that
    // came before the wait began.
    EXPECT_TRUE(over.wait(kWaitMs) || over.count() == 1);
    // The signal comes from inside the thread, which may still be running then, and destroying a
    // running QThread aborts the program.
    writer.wait();
    // -1 stands for a signal that did not come exactly once, so the callers' comparison with a
    // write result fails.
    return over.count() == 1 ? over.front().front().toInt() : -1;
}

// Elements, attributes and texts of a document, in order.
QStringList Parsed(const QString& path)
{
    // Flattens the document into tokens so that two files can be compared without regard to
    // indentation. An element such as Action with ClipFileLsh 5 becomes "<Action ClipFileLsh=[5]"
    // followed by "/Action"; texts start with a single quote.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        return {QStringLiteral("unreadable")};
    }
    QStringList tokens;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
    {
        switch (xml.readNext())
        {
            case QXmlStreamReader::StartElement:
            {
                QString start = QStringLiteral("<") + xml.name().toString();
                for (const QXmlStreamAttribute& attribute : xml.attributes())
                {
                    start += QStringLiteral(" %1=[%2]").arg(attribute.name().toString(), attribute.value().toString());
                }
                tokens << start;
                break;
            }
            case QXmlStreamReader::EndElement:
                tokens << QStringLiteral("/") + xml.name().toString();
                break;
            case QXmlStreamReader::Characters:
                // Drops the line breaks and indentation between elements, which the parser reports
                // as text.
                if (!xml.isWhitespace())
                {
                    tokens << QStringLiteral("'") + xml.text().toString();
                }
                break;
            // The XML declaration and comments give no token, so a difference in them does not
            // show in a comparison.
            default:
                break;
        }
    }
    // A parse error ends the loop. As a token of its own it keeps a truncated file from matching a
    // well-formed one.
    if (xml.hasError())
    {
        tokens << QStringLiteral("error: ") + xml.errorString();
    }
    return tokens;
}

// Rows 1 and 2 have a clip and a snapshot button, the others none. The texts mix markup
// characters, both kinds of quotes, non-ASCII names and empty cells, to exercise escaping and
// encoding. The golden file and several viewer tests depend on the order, the keys 11 and 12 and
// the count of five, so a change here has to be carried over to them.
std::vector<Row> OperationRows()
{
    return {
        {{"1", "2026-01-02 03:04:05", "Start <clip> & \"record\"", "admin", QString::fromUtf8("大门 DVR"), "Camera 01",
          ""},
         11,
         0xFFFFFFFFu,
         LocalLogRules::kClipIconPath},
        {{"2", "2026-01-02 03:04:06", "Snapshot", "admin", "DVR", "Camera 02", ""},
         0xFFFFFFFFu,
         12,
         LocalLogRules::kSnapshotIconPath},
        {{"3", "2026-01-02 03:04:07", "Local Log Search", "admin", "", "", ""}},
        {{"4", "2026-01-02 03:04:08", "it's 'single' & \"double\"", QString::fromUtf8("操作员"), "a<b",
          QString::fromUtf8("通道 1"), ""}},
        {{"5", "2026-01-02 03:04:09", "Local Log Backup", "admin", "", "", ""}},
    };
}

// Gives each test a temporary folder of its own, which is removed with its contents when the test
// ends.
class BackupFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
};

TEST_F(BackupFileTest, OperationBackupMatchesTheGoldenFile)
{
    CTableFixture table(OperationRows());
    const QString path = Path("operation.xml");
    // Log type 1 puts the rows into the operation section; type 0 is the alarm log and type 2 the
    // system log.
    ASSERT_EQ(WriteBackup(path, 1, table.Model()), LocalLogRules::WRITE_DONE);
    EXPECT_EQ(Parsed(path), Parsed(QStringLiteral(LOCALLOG_GOLDEN_DIR "/OperationBackup.xml")));
    // The token comparison ignores the declaration and the whitespace, so these are checked on the
    // raw bytes.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << bytes.left(60).constData();
    EXPECT_TRUE(bytes.contains(QString::fromUtf8("大门").toUtf8())) << "stored as UTF-8";
    EXPECT_TRUE(bytes.contains("    <AlarmLog/>")) << "four spaces a level, empty elements closed at once";
    EXPECT_TRUE(bytes.endsWith("\n"));
}

TEST_F(BackupFileTest, EmptyTableOverwriteAndFailures)
{
    // A table with its headers and no rows.
    CTableFixture empty({});
    const QString path = Path("backup.xml");
    {
        // Puts a longer file with five rows at the path first, so that the second write has
        // something to replace.
        CTableFixture table(OperationRows());
        ASSERT_EQ(WriteBackup(path, 0, table.Model()), LocalLogRules::WRITE_DONE);
    }
    // Written again without rows: the whole file is replaced.
    ASSERT_EQ(WriteBackup(path, 0, empty.Model()), LocalLogRules::WRITE_DONE);
    // The three sections are present even without rows. Anything left of the longer file would
    // show as extra tokens or as a parse error at the end.
    EXPECT_EQ(Parsed(path), (QStringList{"<LogTypes", "<AlarmLog", "/AlarmLog", "<OperationLog", "/OperationLog",
                                         "<SystemLog", "/SystemLog", "/LogTypes"}));

    // The writer reports the missing folder and does not create it.
    const QString missing = Path("no-such-folder/backup.xml");
    EXPECT_EQ(WriteBackup(missing, 1, empty.Model()), LocalLogRules::WRITE_OPEN_FAILED);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_FALSE(QDir(Path("no-such-folder")).exists());
    // On Linux this device refuses each write as if the disk were full. Systems without it leave
    // the case out.
    if (QFile::exists(QStringLiteral("/dev/full")))
    {
        // A device is never replaced, nor reported written.
        CTableFixture table(OperationRows());
        EXPECT_EQ(WriteBackup(QStringLiteral("/dev/full"), 1, table.Model()), LocalLogRules::WRITE_OPEN_FAILED);
        // isFile() holds for regular files only, so it would turn true if a finished temporary
        // file had been moved over the device.
        EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile());
    }
}

TEST_F(BackupFileTest, AFailedWriteKeepsTheOldBackupAndSaysWhy)
{
    const QString path = Path("backup.xml");
    CTableFixture table(OperationRows());
    ASSERT_EQ(WriteBackup(path, 1, table.Model()), LocalLogRules::WRITE_DONE);
    // The mask covers the read, write and execute bits of the group and of others; all six have to
    // be off.
    EXPECT_EQ(int(QFileInfo(path).permissions() & QFileDevice::Permissions(0x0077)), 0) << "owner-only";
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray good = saved.readAll();
    saved.close();
    // In the midway case 100 bytes still go through before the error appears, so a partly written
    // file exists at that moment. The other two cases fail at the first byte.
    const struct
    {
        const char* name;
        int64_t allowed;  // bytes written before the fault
        int error;
        const char* reason;
    } rows[] = {
        {"disk_full_at_once", 0, ENOSPC, "The disk is full."},
        {"disk_full_midway", 100, ENOSPC, "The disk is full."},
        {"no_permission", 0, EACCES, "No permission to write there."},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The fault applies to the whole process, not to one writer. It is set back to -1 and 0 as
        // soon as the thread has ended, before the results are checked.
        KxFile::SetReplaceWriteFaultForTest(row.allowed, row.error);
        // Driven by hand and not through WriteBackup, because the reason is read from the writer
        // object afterwards.
        CLogWriteThread writer;
        writer.m_strFilePath = path;
        // The saved backup has type 1. Writing type 0 now would put the rows into another section,
        // so a replaced file could not have the same bytes.
        writer.m_nLogType = 0;
        writer.m_pModel = table.Model();
        QSignalSpy over(&writer, &CLogWriteThread::SendWriteOver);
        writer.start();
        ASSERT_TRUE(over.wait(kWaitMs) || over.count() == 1);
        writer.wait();
        KxFile::SetReplaceWriteFaultForTest(-1, 0);
        EXPECT_EQ(over.front().front().toInt(), LocalLogRules::WRITE_FAILED);
        EXPECT_EQ(writer.m_strReason, QString::fromLatin1(row.reason));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        // Compared byte for byte: the old backup has to survive untouched.
        EXPECT_EQ(saved.readAll(), good);
        saved.close();
        // The folder may hold the backup and nothing else; a temporary file left by the failed
        // write would be listed too.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"backup.xml"}) << "no temporary file left";
    }
    // A new name that fails leaves no file behind.
    KxFile::SetReplaceWriteFaultForTest(10, ENOSPC);
    EXPECT_EQ(WriteBackup(Path("new.xml"), 1, table.Model()), LocalLogRules::WRITE_FAILED);
    KxFile::SetReplaceWriteFaultForTest(-1, 0);
    EXPECT_FALSE(QFile::exists(Path("new.xml")));
}

// A camera name with an escape sequence, and other characters XML cannot hold: the backup is
// written and its reader gets every row back, each such character as U+FFFD.
TEST_F(BackupFileTest, ControlCharactersAreWrittenAsReplacementCharacters)
{
    // Each unusable character becomes exactly one of these, and its neighbours stay: in the camera
    // name the escape character is replaced while "[1m" remains as plain text. The second row
    // begins with half of a surrogate pair, which is no character on its own.
    const QString r(QChar(0xFFFD));
    CTableFixture table({
        {{"1", "2026-01-02 03:04:05", QStringLiteral("Start\x01"), "admin", "DVR", QStringLiteral("Gate\x1B[1mCam"),
          ""},
         11,
         0xFFFFFFFFu,
         LocalLogRules::kClipIconPath},
        {{"2", "2026-01-02 03:04:06", QString(QChar(0xD800)) + QStringLiteral("x"), "admin", "DVR", "Camera 02", ""}},
    });
    const QString path = Path("control.xml");
    ASSERT_EQ(WriteBackup(path, 1, table.Model()), LocalLogRules::WRITE_DONE);
    // Reads with the viewer's reader directly, so the check covers the cells as parsed, without a
    // window in between.
    const LogFileReader::Result read = LogFileReader::Read(path);
    ASSERT_EQ(read.outcome, LogFileReader::Outcome::Read);
    ASSERT_EQ(read.rows.size(), 2);
    EXPECT_EQ(read.rows[0].cells.value(2), QStringLiteral("Start") + r);
    EXPECT_EQ(read.rows[0].cells.value(5), QStringLiteral("Gate") + r + QStringLiteral("[1mCam"));
    // The key of the row comes through although its texts had to be altered.
    EXPECT_EQ(read.rows[0].action.clip, 11u);
    EXPECT_EQ(read.rows[1].cells.value(2), r + QStringLiteral("x"));
    EXPECT_EQ(read.rows[1].cells.value(5), QStringLiteral("Camera 02"));
}

// Gives an empty string when no notice is on the screen, so a comparison with an expected text
// fails instead of reading a null pointer.
QString NoticeText()
{
    CInformationDlg* notice = CInformationDlg::Current();
    return notice != nullptr && notice->isVisible() ? notice->ShownText() : QString();
}

// Shows a viewer with no parent for each test and collects the message boxes it raises. The input
// files come from the real writer where it can produce them and are written by hand where it
// cannot, as with damaged files or logs of a device.
class LogViewerTest : public KestrelUiTest::CScreenTest
{
protected:
    void SetUp() override
    {
        CScreenTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        // Answers the boxes in place of the user, since a modal box would block the test. Title
        // and text are joined, so an expected entry reads "Error: Log File is not match!".
        CWarningDlg::SetAnswerProvider([this](const QString& title, const QString& text, bool) {
            m_messages << title + QStringLiteral(": ") + text;
            return 0;
        });
        m_viewer = new LoadLogFile(nullptr);
        m_viewer->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_viewer));
    }

    void TearDown() override
    {
        // The viewer goes first, while the provider that answers its boxes is still set. A viewer
        // already gone leaves a null pointer here, which delete accepts.
        delete m_viewer.data();
        // The providers outlive a test unless they are reset. This one points to the fixture and
        // the snapshot shower to a local variable of the test.
        CWarningDlg::SetAnswerProvider({});
        LogActionOpener::SetSnapshotShower({});
        CInformationDlg::HideInformation();
        CScreenTest::TearDown();
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // The file is closed when the function returns, so its content is on disk before the viewer
    // opens it. Zero bytes inside the content are written as well.
    QString WriteFile(const QString& name, const QByteArray& content) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }
    // Uses the real writer, so the viewer tests also prove that both sides agree on the format.
    QString Backup(const QString& name, int logType, const std::vector<Row>& rows) const
    {
        CTableFixture table(rows);
        EXPECT_EQ(WriteBackup(Path(name), logType, table.Model()), LocalLogRules::WRITE_DONE);
        return Path(name);
    }

    // Chooses the file and waits for its reading, which runs on a worker.
    void Load(const QString& path)
    {
        m_viewer->OnComboBoxChanged(path);
        WaitForReading();
    }
    void WaitForReading()
    {
        // A failed assertion leaves just this function, not the test that called it; the test goes
        // on with whatever the viewer shows by then.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !m_viewer->IsReading(); }, kWaitMs)) << "the reading ends";
    }

    CTableView* Local() const { return m_viewer->Form().pViewLog; }
    CTableView* Remote() const { return m_viewer->Form().m_pViewRemoteLog; }
    // A row or column outside the table gives an empty string.
    QString Cell(CTableView* table, int row, int column) const
    {
        return table->model()->index(row, column).data().toString();
    }
    // The title of column 5 depends on the kind of log, which makes it a quick sign of the layout
    // in use.
    QString Header5() const { return Local()->model()->headerData(5, Qt::Horizontal).toString(); }

    QTemporaryDir m_dir;
    // Becomes null by itself if the viewer is deleted elsewhere, which keeps TearDown from
    // deleting it twice.
    QPointer<LoadLogFile> m_viewer;
    QStringList m_messages;
};

TEST_F(LogViewerTest, WriterFilesShowInTheirTypesLayout)
{
    // The sixth text goes to column 5, the detail of an alarm, and the seventh to column 7, its
    // notation.
    std::vector<Row> alarm = {{{"1", "2026-01-02 03:04:05", "alarm", "admin", "DVR", "motion <zone 1>", "checked"}}};
    // The backups are written while the array is built, before the first one is loaded. The last
    // case shows that an alarm backup without rows does not get the alarm layout: the columns stay
    // those of the other logs.
    const struct
    {
        QString path;
        int rows;
        bool alarmLayout;
    } cases[] = {
        {Backup("alarm.xml", 0, alarm), 1, true},
        {Backup("operation.xml", 1, OperationRows()), 5, false},
        {Backup("system.xml", 2, {{{"1", "t", "User Login", "admin", "", "", ""}}}), 1, false},
        {Backup("empty-alarm.xml", 0, {}), 0, false},
    };
    // One viewer takes the files in turn, so each load also has to undo the layout of the previous
    // one.
    for (const auto& c : cases)
    {
        Load(c.path);
        EXPECT_EQ(m_viewer->Form().m_plabelLogType->text(), QStringLiteral("Local Log")) << c.path.toStdString();
        EXPECT_TRUE(Local()->isVisibleTo(m_viewer));
        EXPECT_FALSE(Remote()->isVisibleTo(m_viewer));
        EXPECT_FALSE(Local()->header()->isHidden());
        EXPECT_EQ(Local()->GetRowCount(), c.rows) << c.path.toStdString();
        EXPECT_EQ(Header5(), c.alarmLayout ? QStringLiteral("Alarm Detail") : QStringLiteral("Channel Name"));
        // The alarm layout hides the server name in column 4 and shows the notation in column 7;
        // the other layout does the reverse.
        EXPECT_EQ(Local()->isColumnHidden(4), c.alarmLayout);
        EXPECT_EQ(Local()->isColumnHidden(7), !c.alarmLayout);
    }
    // The loop left the empty alarm file on show, so the files are loaded again for a look at
    // their cells.
    Load(cases[0].path);
    EXPECT_EQ(Cell(Local(), 0, 5), QStringLiteral("motion <zone 1>"));
    EXPECT_EQ(Cell(Local(), 0, 7), QStringLiteral("checked"));
    Load(cases[1].path);
    EXPECT_EQ(Cell(Local(), 3, 2), QStringLiteral("it's 'single' & \"double\""));
    EXPECT_EQ(Cell(Local(), 3, 3), QString::fromUtf8("操作员"));
    // Buttons only where the page had them; keys as written.
    EXPECT_TRUE(Local()->model()->index(0, 6).data(CTableView::kButtonRole).toBool());
    EXPECT_EQ(Local()->model()->index(0, 6).data(kClipRole).toUInt(), 11u);
    EXPECT_EQ(Local()->model()->index(1, 6).data(kSnapshotRole).toUInt(), 12u);
    // The snapshot row had no clip, and the mark for "no key" has to come back as that value, not
    // as 0.
    EXPECT_EQ(Local()->model()->index(1, 6).data(kClipRole).toUInt(), 0xFFFFFFFFu);
    EXPECT_FALSE(Local()->model()->index(2, 6).data(CTableView::kButtonRole).toBool());
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(LogViewerTest, RejectedBrokenAndDeviceFiles)
{
    // Well-formed XML with a section that log files have; the name of the root element alone rules
    // it out.
    Load(WriteFile("other.xml", "<?xml version=\"1.0\"?><Other><AlarmLog/></Other>"));
    EXPECT_EQ(m_messages, QStringList{"Error: Log File is not match!"});
    EXPECT_EQ(Local()->GetRowCount(), 0);

    // Refused files say why, and leave no table or kind of an earlier file.
    const QString good = Backup("good.xml", 1, OperationRows());
    // Nested entities that grow tenfold with each name: a stands for 10 characters, b for 100, and
    // j, the tenth, for 10 to the power of 10. The declaration must lead to a refusal before
    // anything is expanded.
    QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE LogTypes [<!ENTITY a \"aaaaaaaaaa\">";
    for (char name = 'b'; name <= 'j'; ++name)
    {
        const char before = char(name - 1);
        // Fills the value with ten references to the previous entity: ten ampersands, each turned
        // into a full reference, so b holds ten references to a.
        bomb += QByteArray("<!ENTITY ") + name + " \"" +
                QByteArray(10, '&').replace("&", QByteArray("&") + before + ";") + "\">";
    }
    bomb += "]>\n<LogTypes><OperationLog><Logs><Log><ID>&j;</ID><Notation/></Log></Logs></OperationLog></LogTypes>\n";
    // Each message has to match exactly. The binary content is given with its length because it
    // begins with a zero byte, where a plain string would end. The long field has 20000 characters
    // against a limit of 16384.
    const struct
    {
        const char* name;
        QByteArray content;
        const char* message;
    } refused[] = {
        {"text.xml", "just some text, no markup", "Error: The file is not a log file: it holds no XML document."},
        {"binary.xml", QByteArray("\x00\x01\xff\xfe\x89PNG\r\n", 10),
         "Error: The file is not a log file: it holds no XML document."},
        {"empty.xml", "", "Error: The log file is empty."},
        {"bomb.xml", bomb, "Error: The file declares entities, which log files never do; it is not read."},
        {"long-field.xml",
         "<?xml version=\"1.0\"?><LogTypes><OperationLog><Logs><Log><ID>" + QByteArray(20000, 'x') +
             "</ID><Notation/></Log></Logs></OperationLog></LogTypes>",
         "Error: A field of the log file is longer than 16384 characters; the file is not read."},
    };
    for (const auto& row : refused)
    {
        SCOPED_TRACE(row.name);
        // Loads five rows first, so that the empty table and label afterwards prove that the
        // refusal cleared them.
        Load(good);
        ASSERT_EQ(Local()->GetRowCount(), 5);
        m_messages.clear();
        Load(WriteFile(QString::fromLatin1(row.name), row.content));
        EXPECT_EQ(m_messages, QStringList{QString::fromLatin1(row.message)});
        EXPECT_EQ(Local()->GetRowCount(), 0);
        EXPECT_TRUE(m_viewer->Form().m_plabelLogType->text().isEmpty());
    }

    // Cut inside the second row: the first one shows, and the cut is said.
    m_messages.clear();
    QFile whole(Backup("whole.xml", 1, OperationRows()));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray content = whole.readAll();
    // The four added characters keep the opening ID tag and cut right before the 2, so the first
    // row is complete and the second has no value yet.
    const int cut = content.indexOf("<ID>2</ID>") + 4;
    Load(WriteFile("cut.xml", content.left(cut)));
    EXPECT_EQ(Local()->GetRowCount(), 1);
    EXPECT_EQ(m_messages,
              QStringList{"Error: The log file was cut: it ends in the middle. The rows before the cut are shown."});
    m_messages.clear();

    // Built by hand, because the three types the writer is used with here are all local logs. A
    // device log has elements of its own and goes into the other table.
    QByteArray device = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LogTypes><RemoteLog><Logs>";
    for (int i = 1; i <= 2; ++i)
    {
        // The ampersand is escaped first; done last, it would escape again the ampersands that the
        // other two replacements bring in.
        device += "<Log><ID>" + QByteArray::number(i) +
                  "</ID><OperationTime>2026-01-02 03:04:05</OperationTime><MajorType>Operation</MajorType>"
                  "<MinorType>0x5a</MinorType><RemoteOperator>admin</RemoteOperator><LocalOperator>op</LocalOperator>"
                  "<RemoteHostAddress>127.0.0.1</RemoteHostAddress><ChannelName>D1</ChannelName>"
                  "<Description>" +
                  QString::fromUtf8("开始 & <录像>")
                      .toUtf8()
                      .replace("&", "&amp;")
                      .replace("<", "&lt;")
                      .replace(">", "&gt;") +
                  "</Description></Log>";
    }
    device += "</Logs></RemoteLog></LogTypes>\n";
    Load(WriteFile("device.xml", device));
    // The label and the visible table both switch, although a local log was shown just before.
    EXPECT_EQ(m_viewer->Form().m_plabelLogType->text(), QStringLiteral("Remote Log"));
    EXPECT_TRUE(Remote()->isVisibleTo(m_viewer));
    EXPECT_FALSE(Local()->isVisibleTo(m_viewer));
    ASSERT_EQ(Remote()->GetRowCount(), 2);
    const QStringList expected{"2",
                               "2026-01-02 03:04:05",
                               "Operation",
                               "0x5a",
                               "admin",
                               "op",
                               "127.0.0.1",
                               "D1",
                               QString::fromUtf8("开始 & <录像>")};
    // Looks at the second row, whose ID is 2, over all nine columns.
    for (int column = 0; column < 9; ++column)
    {
        EXPECT_EQ(Cell(Remote(), 1, column), expected[column]) << column;
    }
}

TEST_F(LogViewerTest, OnlyThePagesIconPathsAreRead)
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LogTypes><AlarmLog/><OperationLog><Logs>";
    // Makes a complete row in which just the action element differs, so each result depends on
    // that element alone.
    const auto row = [](const char* action) {
        return QByteArray(
                   "<Log><ID>1</ID><OperationTime>t</OperationTime><Contents>c</Contents><UserName>u"
                   "</UserName><ServerName>s</ServerName><ChannelName>n</ChannelName>") +
               action + "<Notation></Notation></Log>";
    };
    // The rows are an empty icon path, a foreign path with a snapshot key alone, a foreign path
    // with a clip key alone, and a clip key that is no number. 4294967295 is 0xFFFFFFFF, the mark
    // for no key. Reading /dev/zero has no end, so a viewer that opened the path would not finish
    // loading.
    const QByteArray content =
        head + row("<Action ClipFileLsh=\"5\" CaptureLsh=\"6\" Pixmap=\"\"/>") +
        row("<Action ClipFileLsh=\"4294967295\" CaptureLsh=\"6\" Pixmap=\"/dev/zero\"/>") +
        row("<Action ClipFileLsh=\"7\" Pixmap=\"/dev/zero\"/>") +
        row("<Action ClipFileLsh=\"x\" CaptureLsh=\"6\" Pixmap=\":/images/MenuBar/Video.png\"/>") +
        "</Logs></OperationLog><SystemLog/></LogTypes>\n";
    Load(WriteFile("icons.xml", content));
    ASSERT_EQ(Local()->GetRowCount(), 4);
    const auto cell = [this](int r) { return Local()->model()->index(r, 6); };
    EXPECT_FALSE(cell(0).data(CTableView::kButtonRole).toBool()) << "an empty Pixmap is no button";
    EXPECT_TRUE(qvariant_cast<QIcon>(cell(0).data(Qt::DecorationRole)).isNull());
    // A foreign path is not read: the cell shows the icon its keys call for.
    const QImage snapshotIcon = QIcon(QString::fromLatin1(LocalLogRules::kSnapshotIconPath)).pixmap(16).toImage();
    // Icons cannot be compared directly, so both sides are drawn at 16 pixels and compared as
    // images.
    const QImage clipIcon = QIcon(QString::fromLatin1(LocalLogRules::kClipIconPath)).pixmap(16).toImage();
    EXPECT_TRUE(cell(1).data(CTableView::kButtonRole).toBool());
    EXPECT_EQ(qvariant_cast<QIcon>(cell(1).data(Qt::DecorationRole)).pixmap(16).toImage(), snapshotIcon);
    EXPECT_EQ(qvariant_cast<QIcon>(cell(2).data(Qt::DecorationRole)).pixmap(16).toImage(), clipIcon);
    EXPECT_EQ(cell(2).data(kSnapshotRole).toUInt(), 0xFFFFFFFFu) << "a missing attribute means no key";
    EXPECT_EQ(cell(3).data(kClipRole).toUInt(), 0u) << "a key that is no number reads as 0";
}

TEST_F(LogViewerTest, DroppedFilesLoadInOrder)
{
    const QString first = Backup("first.xml", 1, OperationRows());
    const QString second = Backup("second.xml", 2, {{{"1", "t", "User Login", "admin", "", "", ""}}});
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // An item view receives drag and drop events on its viewport, so they are sent there and not
    // to the view.
    QCoreApplication::sendEvent(Local()->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Local()->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    WaitForReading();
    // The box holds a single entry, the last file dropped. The table agrees: one row from the
    // system log and none of the five from the first file.
    EXPECT_EQ(m_viewer->Form().pCBox->count(), 1);
    EXPECT_EQ(m_viewer->Form().pCBox->currentText(), second);
    EXPECT_EQ(Local()->GetRowCount(), 1);
    EXPECT_EQ(Cell(Local(), 0, 2), QStringLiteral("User Login"));

    QMimeData text;
    text.setText(QStringLiteral("no files"));
    QDragEnterEvent other(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Starts the event as refused, so it could end up accepted only if the viewer took it.
    other.ignore();
    QCoreApplication::sendEvent(m_viewer, &other);
    EXPECT_FALSE(other.isAccepted());
}

// The title bar keeps one viewer: choosing "Open Log File" again while it is open shows the same
// viewer with its content, without blocking; closed, it is deleted, and the next choice makes a
// fresh, empty one.
TEST_F(LogViewerTest, TheTitleBarKeepsOneViewerUntilItCloses)
{
    // A plain widget in place of the title bar. The fixture's own viewer has no parent and stays
    // out of this test.
    QWidget title;
    title.show();
    // Held by a guarded pointer, because the test has to notice when the viewer is deleted.
    QPointer<LoadLogFile> first = OpenLogFileViewer(&title);
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->parentWidget(), &title);
    first->OnComboBoxChanged(Backup("shown.xml", 1, OperationRows()));
    // The fixture's wait watches its own viewer, so this one needs a separate wait.
    ASSERT_TRUE(QTest::qWaitFor([&first] { return !first->IsReading(); }, kWaitMs));
    ASSERT_EQ(first->Form().pViewLog->GetRowCount(), 5);

    // Hidden, not closed, as closing would delete it. The next call has to bring back the same
    // object.
    first->hide();
    EXPECT_EQ(OpenLogFileViewer(&title), first.data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->Form().pViewLog->GetRowCount(), 5) << "the same viewer with its rows";

    first->close();
    // The deletion is awaited with the event loop running, since it need not have happened when
    // close() returns.
    ASSERT_TRUE(QTest::qWaitFor([&first] { return first.isNull(); }, kWaitMs)) << "a closed viewer is deleted";
    QPointer<LoadLogFile> second = OpenLogFileViewer(&title);
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->Form().pViewLog->GetRowCount(), 0);
    EXPECT_TRUE(second->Form().m_plabelLogType->text().isEmpty());
    // Waits for this deletion too, so that no viewer is left when the parent widget is destroyed
    // at the end.
    second->close();
    ASSERT_TRUE(QTest::qWaitFor([&second] { return second.isNull(); }, kWaitMs));
}

TEST_F(LogViewerTest, ActionCellPlaysTheClipFirstOrNamesWhatIsMissing)
{
    // One byte is enough, because the test checks which path is opened and not what is played or
    // drawn.
    const QString clipPath = WriteFile(QStringLiteral("clip.mp4"), "x");
    const QString picturePath = WriteFile(QStringLiteral("picture.png"), "x");
    Kestrel::tagClipFileData clip;
    Kestrel::CopyToField(clip.FilePath, clipPath.toStdString());
    // The keys are read after both inserts, when the rows below are built; the database records
    // have to exist before the cells refer to them.
    Kestrel::CClipFileDataProcess::InsertInto(clip);
    Kestrel::tagSnapshotFileData picture;
    Kestrel::CopyToField(picture.FilePath, picturePath.toStdString());
    Kestrel::CSnapshotFileDataProcess::InsertInto(picture);
    std::vector<QString> shown;
    // Takes the place of the picture window and notes the path. The vector is local, so the shower
    // must not be called after the test; TearDown resets it.
    LogActionOpener::SetSnapshotShower([&shown](QWidget*, const QString& path) { shown.push_back(path); });

    // One row with both keys, one with a picture alone, and one with the key 888888, for which
    // nothing was inserted.
    const std::vector<Row> rows = {
        {{"1", "t", "both", "admin", "", "", ""}, clip.LSH, picture.LSH, LocalLogRules::kClipIconPath},
        {{"2", "t", "picture", "admin", "", "", ""}, 0xFFFFFFFFu, picture.LSH, LocalLogRules::kSnapshotIconPath},
        {{"3", "t", "gone", "admin", "", "", ""}, 0xFFFFFFFFu, 888888, LocalLogRules::kSnapshotIconPath},
    };
    Load(Backup(QStringLiteral("actions.xml"), 1, rows));
    ASSERT_EQ(Local()->GetRowCount(), 3);
    m_viewer->OnClickAction(Local()->model()->index(0, 6));
    const QList<CBasePlayWnd*> players = m_viewer->findChildren<CBasePlayWnd*>();
    // Asserted before front() is used, which needs a player in the list.
    ASSERT_EQ(players.size(), 1) << "the clip wins";
    EXPECT_EQ(QString::fromStdString(players.front()->GetPlayFileName()), clipPath);
    EXPECT_TRUE(shown.empty());
    players.front()->close();
    m_viewer->OnClickAction(Local()->model()->index(1, 6));
    // The list covers both clicks so far, so it also proves that the first one showed no picture.
    EXPECT_EQ(shown, std::vector<QString>{picturePath});
    // Removes any earlier notice, so the text read next must come from the third click.
    CInformationDlg::HideInformation();
    m_viewer->OnClickAction(Local()->model()->index(2, 6));
    EXPECT_EQ(NoticeText(), QStringLiteral(" is not exist."));
}
}  // namespace

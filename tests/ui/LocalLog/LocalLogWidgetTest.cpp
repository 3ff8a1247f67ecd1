// The local log page on the real core: a search that fills the table page by page and logs itself,
// the span notices, the day offered when shown, the users searched, the group and camera filters
// per type, the columns per type, a cancelled search whose rows back up, the action cell, foreign
// events and the backup's results.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "BasePlayWnd.h"
#include "FileDataProcess.h"
#include "InformationDlg.h"
#include "LocalLogEvent.h"
#include "LocalLogTestSupport.h"
#include "LocalLogWidget.h"
#include "LogActionOpener.h"
#include "ModelManager.h"
#include "NextModal.h"
#include "Progress.h"
#include "ScreenTest.h"
#include "TableView.h"
#include "TreeViewModel.h"
#include "UserModel.h"

using namespace LocalLogTest;
using KestrelUiTest::ModalAnswer;

namespace {
// Upper bound in milliseconds for the waits below. qWaitFor returns as soon as its condition
// holds, so the generous value costs time only when a test fails.
constexpr int kWaitMs = 30000;

// Gives the text of the notice the user can see now. A dialog that exists but is hidden counts as
// none, so HideInformation() before a step ensures that the text read afterwards comes from that
// step.
QString NoticeText()
{
    CInformationDlg* notice = CInformationDlg::Current();
    return notice != nullptr && notice->isVisible() ? notice->ShownText() : QString();
}

// Gives each test a shown page, the key of the current user and a base time that the log rows are
// counted from. A fatal failure in SetUp keeps the test body from running.
class LocalLogWidgetTest : public KestrelUiTest::CScreenTest
{
protected:
    void SetUp() override
    {
        CScreenTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_user = CurrentUser();
        m_base = BaseTime();
        // Reloaded before the page is made, so that the page does not meet a user list left from
        // before this test's core was set up.
        qobject_cast<UserModel*>(Kestrel::CSingleton<CModelManager>::Instance()->GetModel(5))->Reload();
        m_page = std::make_unique<CLocalLogWidget>();
        m_page->resize(1024, 768);
        m_page->show();
        // Visibility, column widths and the viewport's size mean something only once the window is
        // on screen, so the tests start from an exposed page.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
    }

    void TearDown() override
    {
        // The shower is static state and a test's lambda captures a local vector by reference,
        // which is gone by now. Clearing it keeps a later call from reaching that vector.
        LogActionOpener::SetSnapshotShower({});
        // Destroyed here because the fixture's own destructor would release the page only after
        // CScreenTest::TearDown() has run.
        m_page.reset();
        CInformationDlg::HideInformation();
        CScreenTest::TearDown();
    }

    const KestrelUiForMac::Ui_CLocalLogWidgetClass& Form() const { return m_page->Form(); }
    CTableView* Table() const { return Form().pLocalLogTreeView; }
    int Rows() const { return Table()->GetRowCount(); }

    // The span of the base day, the log type chosen.
    void Choose(int logType, int subTypeRow = 0)
    {
        // The log type comes first: changing it fills the sub-type box anew, which would discard a
        // sub-type row chosen before it.
        Form().pLogTypeCbox->setCurrentIndex(logType);
        Form().pMinorTypeCbox->setCurrentIndex(subTypeRow);
        // The local calendar day that holds m_base, from 00:00:00 to 23:59:59. Rows a test wants
        // found must lie within it, and the span stays far below the 30 days the page refuses.
        const QDate day = QDateTime::fromSecsSinceEpoch(m_base).date();
        Form().pStartTime->setDateTime(QDateTime(day, QTime(0, 0)));
        Form().pEndTime->setDateTime(QDateTime(day, QTime(23, 59, 59)));
    }

    // Runs a search to its end (the progress dialog closes itself).
    void Search()
    {
        // The empty answer leaves the progress dialog alone, so a dialog that failed to close by
        // itself would show up in the checks that follow a search.
        ModalAnswer guard([](QWidget*) {});
        m_page->on_pSearchBtn_clicked();
        // A failed ASSERT leaves this helper but not the calling test, which is why callers check
        // Rows() themselves before they rely on the table.
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_page->SearchThread().isFinished(); }, kWaitMs));
        // The thread can finish while its last results are still queued for the GUI thread. They
        // are handled here, before the caller looks at the table.
        QCoreApplication::processEvents();
    }

    // Writes rows one second apart from m_base on, so time order equals insertion order and table
    // row i reads "row i". The count must be small enough for m_base + count - 1 to stay within
    // the chosen day.
    void InsertSystemRows(int count)
    {
        std::vector<Kestrel::tagSystemLog> rows;
        for (int i = 0; i < count; ++i)
        {
            rows.push_back(SystemRow(m_base + i, m_user, "row " + std::to_string(i)));
        }
        Insert<Kestrel::CSystemLogDataProcess>(rows);
    }

    QTemporaryDir m_dir;
    unsigned m_user = kNone;
    long m_base = 0;
    std::unique_ptr<CLocalLogWidget> m_page;
};

TEST_F(LocalLogWidgetTest, SearchFillsTheTablePageByPageAndLogsItself)
{
    // More than one page: the search thread hands over 500 rows at a time, so 600 arrive as 500
    // and then 100.
    InsertSystemRows(600);
    Choose(2);
    Search();
    EXPECT_EQ(Rows(), 600);
    // The first column numbers the rows from 1 and counts on across pages: index 599 is the 100th
    // row of the second page and still shows 600, not 100.
    EXPECT_EQ(Table()->model()->index(599, 0).data().toString(), QStringLiteral("600"));
    EXPECT_EQ(Table()->model()->index(0, 2).data().toString(), QStringLiteral("row 0"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the progress dialog closed at 100 %";
    EXPECT_EQ(m_page->LastLogType(), 2);
    // One entry for the whole search, although two pages were delivered.
    EXPECT_EQ(m_core.OperationRowsOfType(CLocalLogWidget::kSearchLog).size(), 1u);
    // The rows are leaves, and every cell answers the flags its row would (the model answers
    // without reading the rows).
    const QAbstractItemModel* model = Table()->model();
    // The first row, one inside the first page and the last row of the second page, so that rows
    // appended to a filled table are covered too.
    for (int row : {0, 299, 599})
    {
        const QModelIndex first = model->index(row, 0);
        EXPECT_FALSE(model->hasChildren(first)) << row;
        for (int column = 0; column < model->columnCount(); ++column)
        {
            const QModelIndex cell = model->index(row, column);
            // The expected value is what the row item reports for that column plus the leaf mark.
            // If an item's flags change without the model's shortcut following, this comparison
            // fails.
            EXPECT_EQ(model->flags(cell), Table()->GetItemFromIndex(cell)->GetFlags(column) | Qt::ItemNeverHasChildren)
                << row << ", " << column;
        }
    }

    // Nothing found: the table stays empty and the dialog closes.
    Form().pStartTime->setDateTime(Form().pStartTime->dateTime().addDays(1));
    // Both ends move by one day, so the span keeps its accepted length, while the inserted rows of
    // the base day all fall outside it.
    Form().pEndTime->setDateTime(Form().pEndTime->dateTime().addDays(1));
    Search();
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(LocalLogWidgetTest, SpanChecksStopTheSearch)
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(m_base);
    // The cases sit on the edges of the two checks. An end equal to the start is accepted, 30 days
    // less one second (2,591,999 s) is accepted, exactly 30 days (2,592,000 s) is refused, and so
    // is an end one second before the start.
    const struct
    {
        QDateTime stop;
        const char* notice;
    } cases[] = {
        {start, ""},
        {start.addSecs(30LL * 86400 - 1), ""},
        {start.addSecs(30LL * 86400), "Only support the log query within one month period."},
        {start.addSecs(-1), "The start time should be earlier than  end time."},
    };
    for (const auto& c : cases)
    {
        // Clears the notice of the case before, which would otherwise be read as this one's.
        CInformationDlg::HideInformation();
        // A fresh page: a refused search leaves the last searched type as it was.
        m_page = std::make_unique<CLocalLogWidget>();
        Form().pLogTypeCbox->setCurrentIndex(1);
        Form().pStartTime->setDateTime(start);
        Form().pEndTime->setDateTime(c.stop);
        ModalAnswer guard([](QWidget*) {});
        m_page->on_pSearchBtn_clicked();
        EXPECT_EQ(NoticeText(), QString::fromLatin1(c.notice)) << c.notice;
        // A fresh page holds -1 as its last searched type. An accepted search sets it to the
        // chosen type, 1, and a refused one leaves -1, which shows that the check came before
        // anything was started.
        EXPECT_EQ(m_page->LastLogType(), *c.notice == 0 ? 1 : -1) << c.notice;
        // A refused search never starts its thread, and a QThread that was not started does not
        // report finished, hence the second condition. The wait matters because the next round
        // destroys this page.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return m_page->SearchThread().isFinished() || !m_page->SearchThread().isRunning(); }, kWaitMs));
    }
}

// The page was made the evening before (the client started then): shown after midnight it offers
// the new day, whose rows a search finds; a span the user chose stays over the next midnight
// until the page is reset.
TEST_F(LocalLogWidgetTest, ShownAfterMidnightThePageOffersTheNewDayUnlessTheUserChoseASpan)
{
    const QDate today = QDateTime::fromSecsSinceEpoch(m_base).date();
    const QDate evening = today.addDays(-1);
    QDate clock = evening;
    m_page->hide();
    // The page keeps a function that reads the local variable clock by reference, so the test
    // moves the date by assigning to it. The page outlives that variable, so the function has to
    // be taken back at the end of the test.
    m_page->SetToday([&clock] { return clock; });
    m_page->OnUpdate();
    ASSERT_EQ(Form().pStartTime->dateTime(), QDateTime(evening, QTime(0, 0)));
    // One row at 23:50 of the evening and one on the new day. Finding exactly the second shows
    // that the search used the renewed span and not the one from before midnight.
    Insert<Kestrel::CSystemLogDataProcess>(std::vector<Kestrel::tagSystemLog>{
        SystemRow(long(QDateTime(evening, QTime(23, 50)).toSecsSinceEpoch()), m_user, "evening"),
        SystemRow(m_base, m_user, "today")});

    clock = today;
    // Showing the page is what makes it look at the clock again; nothing else is called between
    // the change of date and the checks.
    m_page->show();
    EXPECT_EQ(Form().pStartTime->dateTime(), QDateTime(today, QTime(0, 0)));
    EXPECT_EQ(Form().pEndTime->dateTime(), QDateTime(today, QTime(23, 59, 59)));
    Form().pLogTypeCbox->setCurrentIndex(2);
    Search();
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Table()->model()->index(0, 2).data().toString(), QStringLiteral("today"));

    const QDateTime from(evening, QTime(20, 0));
    // Changing just the start is enough to count as a choice: the whole span is then kept, so the
    // end still reads 23:59:59 of today although the clock has moved on to tomorrow.
    Form().pStartTime->setDateTime(from);
    m_page->hide();
    clock = today.addDays(1);
    m_page->show();
    EXPECT_EQ(Form().pStartTime->dateTime(), from);
    EXPECT_EQ(Form().pEndTime->dateTime(), QDateTime(today, QTime(23, 59, 59)));
    // The reset also forgets that the user chose a span, which the next midnight proves: hidden
    // and shown again two days after the base day, the page offers the new date.
    m_page->OnUpdate();
    EXPECT_EQ(Form().pStartTime->dateTime(), QDateTime(today.addDays(1), QTime(0, 0)));
    m_page->hide();
    clock = today.addDays(2);
    m_page->show();
    EXPECT_EQ(Form().pStartTime->dateTime(), QDateTime(today.addDays(2), QTime(0, 0)));
    m_page->SetToday({});
}

TEST_F(LocalLogWidgetTest, UsersSearchedFollowTheUserList)
{
    Kestrel::CUser* op = m_core.AddUser("op1", 2);
    ASSERT_NE(op, nullptr);
    const unsigned opKey = op->GetLSH();
    m_page->OnUpdate();
    // Three rows: the entry for all users, the current user and op1. With the first row chosen the
    // filter lists the key of each user instead of leaving the list empty.
    ASSERT_EQ(Form().pUserCbox->count(), 3);
    EXPECT_EQ(Form().pUserCbox->itemText(0), QStringLiteral("All User"));
    EXPECT_EQ(m_page->ReadFilters().users, (std::vector<unsigned>{m_user, opKey}));
    Form().pUserCbox->setCurrentIndex(2);
    EXPECT_EQ(m_page->ReadFilters().users, (std::vector<unsigned>{opKey}));

    // An operator sees only himself.
    ASSERT_TRUE(m_core.LoginAs("op1"));
    m_page->OnUpdate();
    // Without the row for all users, index 0 is the operator himself, so the same index that stood
    // for everybody above now yields one key.
    ASSERT_EQ(Form().pUserCbox->count(), 1);
    EXPECT_EQ(m_page->ReadFilters().users, (std::vector<unsigned>{opKey}));
}

TEST_F(LocalLogWidgetTest, GroupAndCameraFollowTypeAndSubType)
{
    // Sub-types are given by their item data, not by their row, and are looked up with findData
    // below. The same type can go both ways: type 0 allows a group with sub-type 3 but not with
    // sub-type 1.
    const struct
    {
        int logType;
        int subType;
        bool enabled;
    } cases[] = {{0, -1, true}, {0, 1, false}, {0, 3, true}, {1, -1, true}, {1, 13, false}, {2, -1, false}};
    // A real group is chosen before the cases run. With the first row selected the filter would
    // hold kNone in every case, and the check of filters.group could not tell an enabled box from
    // a disabled one.
    Form().pGroupCbox->setCurrentIndex(1);
    ASSERT_GT(Form().pStreamCBox->count(), 1) << "the group's cameras";
    for (const auto& c : cases)
    {
        Form().pLogTypeCbox->setCurrentIndex(c.logType);
        Form().pMinorTypeCbox->setCurrentIndex(Form().pMinorTypeCbox->findData(c.subType, Qt::UserRole));
        EXPECT_EQ(Form().pGroupCbox->isEnabled(), c.enabled) << c.logType << "/" << c.subType;
        EXPECT_EQ(Form().pStreamCBox->isEnabled(), c.enabled) << c.logType << "/" << c.subType;
        const CLocalLogWidget::Filters filters = m_page->ReadFilters();
        // A disabled box keeps its selected row, yet its group must not reach the search: the
        // filter then holds kNone.
        EXPECT_EQ(filters.group != kNone, c.enabled);
    }
    Form().pGroupCbox->setCurrentIndex(0);
    EXPECT_EQ(Form().pStreamCBox->count(), 1);
    EXPECT_EQ(Form().pStreamCBox->itemText(0), QStringLiteral("All Camera"));
}

TEST_F(LocalLogWidgetTest, TypeChangeClearsTheTableAndSwitchesColumns)
{
    InsertSystemRows(3);
    Choose(2);
    Search();
    ASSERT_EQ(Rows(), 3);
    const QAbstractItemModel* model = Table()->model();
    // Column 5 changes its meaning with the type: the channel name for system rows, the detail
    // text for alarms. Columns 4 and 7 swap their visibility at the same time.
    EXPECT_EQ(model->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Channel Name"));
    EXPECT_FALSE(Table()->isColumnHidden(4));
    EXPECT_TRUE(Table()->isColumnHidden(7));
    Form().pLogTypeCbox->setCurrentIndex(0);
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(model->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Alarm Detail"));
    EXPECT_TRUE(Table()->isColumnHidden(4));
    EXPECT_FALSE(Table()->isColumnHidden(7));
    EXPECT_EQ(Form().pMinorTypeCbox->count(), 19);
    // The type change has just emptied the table, so there is nothing left to write and the page
    // says so.
    m_page->on_pBackupBtn_clicked();
    EXPECT_EQ(NoticeText(), QStringLiteral("No log to backup."));
}

// Closing the page's tab lets it close and brings it back to its start: the first rows of the
// lists, today's span and an empty table; the sub-types are filled anew only when the log type
// changes, so a chosen alarm sub-type stays.
TEST_F(LocalLogWidgetTest, ClosingTheTabResetsListsSpanAndTable)
{
    InsertSystemRows(2);
    Choose(2, 1);
    Search();
    ASSERT_EQ(Rows(), 2);
    Form().pUserCbox->setCurrentIndex(1);
    Form().pGroupCbox->setCurrentIndex(1);
    // Takes the date from before and after the close because the page uses the real clock here. If
    // midnight passes in between, either day is a valid start, but the end must lie on the same
    // day as the start.
    const auto expectStart = [this](const QDate& before, const QDate& after) {
        EXPECT_EQ(Form().pLogTypeCbox->currentIndex(), 0);
        EXPECT_EQ(Form().pUserCbox->currentIndex(), 0);
        EXPECT_EQ(Form().pGroupCbox->currentIndex(), 0);
        EXPECT_EQ(Form().pStreamCBox->currentIndex(), 0);
        EXPECT_EQ(Rows(), 0);
        const QDateTime start = Form().pStartTime->dateTime();
        const QDateTime stop = Form().pEndTime->dateTime();
        EXPECT_TRUE(start.date() == before || start.date() == after) << start.toString().toStdString();
        EXPECT_EQ(start.time(), QTime(0, 0, 0));
        EXPECT_EQ(stop.date(), start.date());
        EXPECT_EQ(stop.time(), QTime(23, 59, 59));
    };
    QDate before = QDate::currentDate();
    EXPECT_TRUE(m_page->IsClose());
    expectStart(before, QDate::currentDate());
    EXPECT_EQ(Form().pMinorTypeCbox->currentIndex(), 0) << "the alarm sub-types were filled anew";

    // The log type is already 0, so this second close does not change it and the sub-types are not
    // refilled: row 3 survives, while the other lists return to their first row.
    Form().pMinorTypeCbox->setCurrentIndex(3);
    Form().pGroupCbox->setCurrentIndex(1);
    before = QDate::currentDate();
    EXPECT_TRUE(m_page->IsClose());
    expectStart(before, QDate::currentDate());
    EXPECT_EQ(Form().pMinorTypeCbox->currentIndex(), 3);
}

// The rows of a search arrive without the table changing its width: a scroll bar appearing with
// the first page would lay out and paint every row again while the next page waits.
TEST_F(LocalLogWidgetTest, TableKeepsItsWidthWhileRowsArriveAndGo)
{
    // Lets pending layout work finish first, so that the sizes taken next are the settled ones
    // that later values are compared with.
    QCoreApplication::processEvents();
    const int width = Table()->viewport()->width();
    // Column 7 is hidden for system rows and comes back with the alarm type. Its width is noted
    // now to show that hiding and showing gives the same width back.
    const int notation = Table()->header()->sectionSize(7);
    EXPECT_TRUE(Table()->verticalScrollBar()->isVisible()) << "the empty table shows its scroll bar";

    InsertSystemRows(600);
    Choose(2);
    Search();
    ASSERT_EQ(Rows(), 600);
    EXPECT_TRUE(Table()->verticalScrollBar()->isVisible());
    EXPECT_EQ(Table()->viewport()->width(), width);

    Form().pLogTypeCbox->setCurrentIndex(0);  // clears the table, shows the notation column again
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Table()->viewport()->width(), width);
    EXPECT_EQ(Table()->header()->sectionSize(7), notation);
}

TEST_F(LocalLogWidgetTest, CancelledSearchKeepsItsRowsForTheBackup)
{
    // Six pages of 500, enough that a cancel after the first page still finds rows outstanding.
    InsertSystemRows(3000);
    Choose(2);
    int kept = -1;
    ModalAnswer cancel(
        [this, &kept](QWidget* modal) {
            // Waits inside the modal dialog for the first page, since a cancel before that would
            // leave no rows to back up.
            ASSERT_TRUE(QTest::qWaitFor([this] { return Rows() >= 500; }, kWaitMs));
            qobject_cast<QDialog*>(modal)->reject();
            // Counted after the reject, so kept is what the table held when the search was given
            // up. A page added later would make the final count differ.
            kept = Rows();
        },
        std::chrono::milliseconds(kWaitMs), "CProgress");
    m_page->on_pSearchBtn_clicked();
    ASSERT_TRUE(cancel.Answered());
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_page->SearchThread().isFinished(); }, kWaitMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(), kept) << "pages still on their way are dropped";
    // Shows that the cancel really cut the search short and did not merely follow its last page.
    EXPECT_LT(kept, 3000);
    EXPECT_EQ(m_page->LastLogType(), 2);

    // Backed up under a name without ".xml".
    const QString path = m_dir.filePath(QStringLiteral("cancelled"));
    {
        ModalAnswer guard([](QWidget*) {});
        m_page->OnBackUp(path);
    }
    EXPECT_EQ(NoticeText(), QStringLiteral("Backup successful."));
    QFile file(path + QStringLiteral(".xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Counts one element per row. The closing bracket in the pattern keeps the enclosing <Logs>
    // element out of the count.
    EXPECT_EQ(file.readAll().count("<Log>"), kept);
    EXPECT_EQ(m_core.OperationRowsOfType(CLocalLogWidget::kBackupLog).size(), 1u);
}

TEST_F(LocalLogWidgetTest, ActionCellOpensClipOrSnapshotOrNamesWhatIsMissing)
{
    const QString clipPath = m_dir.filePath(QStringLiteral("clip.mp4"));
    const QString gonePath = m_dir.filePath(QStringLiteral("gone.mp4"));
    const QString picturePath = m_dir.filePath(QStringLiteral("picture.png"));
    // Just these two files are created; gone.mp4 gets a database record below but no file.
    for (const QString& path : {clipPath, picturePath})
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // Inserts a clip record for the path and returns its key, read from the row after the insert.
    auto clipRecord = [](const QString& path) {
        Kestrel::tagClipFileData row;
        Kestrel::CopyToField(row.FilePath, path.toStdString());
        Kestrel::CClipFileDataProcess::InsertInto(row);
        return row.LSH;
    };
    const unsigned present = clipRecord(clipPath);
    const unsigned gone = clipRecord(gonePath);
    Kestrel::tagSnapshotFileData picture;
    Kestrel::CopyToField(picture.FilePath, picturePath.toStdString());
    Kestrel::CSnapshotFileDataProcess::InsertInto(picture);

    std::vector<Kestrel::tagOperationLog> rows;
    // The four clip rows in table order: a file that exists, a record whose file is missing, a key
    // without a record, and the first clip again. Each gets the next second as its time, so the
    // row index equals the position in this list.
    for (unsigned clip : {present, gone, 777777u, present})
    {
        Kestrel::tagOperationLog row = OperationRow(m_base + static_cast<long>(rows.size()), m_user, 1000);
        row.IsClip = true;
        row.ClipFileLSH = clip;
        rows.push_back(row);
    }
    // Ten seconds after the base, later than the clip rows, so the snapshot becomes row 4.
    Kestrel::tagOperationLog snapshot = OperationRow(m_base + 10, m_user, 900);
    snapshot.IsSnapshot = true;
    snapshot.SnapShotFileLSH = picture.LSH;
    rows.push_back(snapshot);
    Insert<Kestrel::COperationLogDataProcess>(rows);
    std::vector<std::pair<QWidget*, QString>> shown;
    // Records the request instead of opening a window. The lambda refers to the local vector, and
    // TearDown takes it back.
    LogActionOpener::SetSnapshotShower(
        [&shown](QWidget* owner, const QString& path) { shown.emplace_back(owner, path); });

    Choose(1);
    Search();
    ASSERT_EQ(Rows(), 5);
    const auto click = [this](int row) {
        CInformationDlg::HideInformation();
        m_page->OnClickAction(Table()->model()->index(row, 6));
    };
    click(1);
    EXPECT_EQ(NoticeText(), gonePath + QStringLiteral(" is not exist."));
    click(2);
    // Without a record there is no path to name, so the text begins with the blank that otherwise
    // follows the path.
    EXPECT_EQ(NoticeText(), QStringLiteral(" is not exist."));
    EXPECT_EQ(m_page->findChildren<CBasePlayWnd*>().size(), 0);
    click(0);
    QList<CBasePlayWnd*> players = m_page->findChildren<CBasePlayWnd*>();
    ASSERT_EQ(players.size(), 1);
    // A QPointer turns null if closing deletes the player, and the later comparison with the one
    // player found would then fail.
    QPointer<CBasePlayWnd> player(players.front());
    EXPECT_EQ(QString::fromStdString(player->GetPlayFileName()), clipPath);
    EXPECT_TRUE(player->isVisible());
    player->close();
    click(3);
    EXPECT_EQ(m_page->findChildren<CBasePlayWnd*>(), QList<CBasePlayWnd*>{player.data()}) << "the player is reused";
    player->close();
    click(4);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().first, m_page.get());
    EXPECT_EQ(shown.front().second, picturePath);
}

TEST_F(LocalLogWidgetTest, ForeignEventsAreNotPages)
{
    InsertSystemRows(2);
    Choose(2);
    Search();
    ASSERT_EQ(Rows(), 2);
    // Plain events in the user range that carry no rows. postEvent takes ownership, so they must
    // come from the heap and are not deleted here.
    QCoreApplication::postEvent(m_page.get(), new QEvent(QEvent::Type(QEvent::User + 7)));
    QCoreApplication::postEvent(m_page.get(), new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(), 2);
}

TEST_F(LocalLogWidgetTest, WriterResultsReachTheUser)
{
    const struct
    {
        int result;
        const char* notice;
        // Whether the result also adds one entry to the event list: the success does not, both
        // failures do.
        bool listed;
    } cases[] = {{1, "Backup successful.", false},
                 {0, "Open file failed!", true},
                 {2, "Backup failed: The disk is full.", true}};
    for (const auto& c : cases)
    {
        CInformationDlg::HideInformation();
        const size_t before = m_events.Texts().size();
        // The same error text is passed every time, but only result 2 shows it, appended to its
        // notice.
        m_page->OnWriteOver(c.result, QStringLiteral("The disk is full."));
        EXPECT_EQ(NoticeText(), QString::fromLatin1(c.notice));
        EXPECT_EQ(m_events.Texts().size(), before + (c.listed ? 1 : 0)) << c.notice;
    }
}
}  // namespace

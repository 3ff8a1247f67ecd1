// Row actions of the alarm panel: notations and their carry-over, the stored notation, e-mail of a
// row and the preview seam.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>

#include <memory>

#include "AlarmClock.h"
#include "AlarmDataBackup.h"
#include "AlarmEvent.h"
#include "AlarmInfo.h"
#include "AlarmModel.h"
#include "AlarmPreview.h"
#include "AlarmTestSupport.h"
#include "BaseProcess.h"
#include "EmailSend.h"
#include "EventModel.h"
#include "PreviewStream.h"
#include "Singleton.h"
#include "SmtpSink.h"
#include "SystemCfgMgr.h"
#include "TableView.h"
#include "User.h"
#include "WarningDlg.h"

using namespace Kestrel;

namespace AlarmTest {
namespace {
// The same value on each call stamps the alarms of a test alike, so their time cannot tell them
// apart and the detail text has to.
int64_t FixedTime()
{
    return 1798675200;  // 2027-01-01 00:00:00 UTC
}

// The tests feed motion records into the model of a real, unfolded CAlarmEvent panel and then act
// on its table by mouse and keyboard. Helpers look rows up in the source model by detail text and
// start flag, which stays valid however the view is sorted, while clicks and edits use proxy
// indexes because the view shows the proxy. Results are read from the model, the alarm log, the
// notices, a local mail sink or a recorded preview opener.
class AlarmRowActionTest : public CAlarmFixture
{
protected:
    void SetUp() override
    {
        CAlarmFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        m_panel = std::make_unique<CAlarmEvent>();
        m_panel->resize(1000, 30);
        m_panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_panel.get()));
        // The panel starts folded, and the click needs an exposed window. The list must be
        // unfolded because Type and ClickCell work on cells laid out in the view.
        QTest::mouseClick(m_panel->Form().btnShowHideContent, Qt::LeftButton);
        ASSERT_TRUE(m_panel->IsRaise());
    }
    void TearDown() override
    {
        // The panel goes first, while the core it works with is still up. The time source and the
        // mail settings are not part of the panel, so they are put back separately or they would
        // carry over into the next test.
        m_panel.reset();
        AlarmClock::SetTimeSource(nullptr);
        SetEmailTransferSettings(tagEmailTransferSettings());
        CAlarmFixture::TearDown();
    }

    CAlarmModel* Model() const { return m_panel->GetAlarmModel(); }
    QSortFilterProxyModel* Proxy() const { return m_panel->GetAlarmProxy(); }
    CTableView* View() const { return m_panel->Form().pAlarmView; }
    unsigned DeviceKey() const { return m_core.Device("DVR-Lobby")->GetDeviceData().LSH; }
    unsigned ChannelKey(int number) const { return m_core.Device("DVR-Lobby")->GetChannelByChanNo(number)->GetLSH(); }

public:
    // A motion alarm of the DVR's first channel starting or ending, as the centre hands it over.
    void Motion(const std::string& detail, bool start)
    {
        CMotionDetectionAlarmInfo* record =
            CMotionDetectionAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, DeviceKey(), ChannelKey(1), detail);
        const int rows = Model()->rowCount();
        start ? Model()->Receive(record) : Model()->ReceiveFinishAlarm(record);
        CMotionDetectionAlarmInfo::Destruct(record);
        // An ending alarm gets a row of its own beside the Start row, so either call adds exactly
        // one.
        ASSERT_TRUE(WaitFor([&] { return Model()->rowCount() == rows + 1; }));
    }

    // The model row of an alarm's Start or Stop row by its detail text; -1 when not listed.
    int RowOf(const QString& detail, bool start) const
    {
        for (int row = 0; row < Model()->rowCount(); ++row)
        {
            // The start flag is a role of the preview column, not a text of its own.
            const QModelIndex keys = Model()->index(row, CAlarmModel::COL_PREVIEW);
            if (Cell(Model(), row, CAlarmModel::COL_DETAIL) == detail &&
                keys.data(CAlarmModel::kStartRole).toBool() == start)
            {
                return row;
            }
        }
        return -1;
    }

    QString NotationOf(const QString& detail, bool start) const
    {
        const int row = RowOf(detail, start);
        // The marker keeps a missing row apart from an empty notation; otherwise a case that
        // expects "" would pass with no row at all.
        return row < 0 ? QStringLiteral("<none>") : Cell(Model(), row, CAlarmModel::COL_NOTATION);
    }

    // Types the notation into the row's cell as the user does: the editor opens, the text is
    // replaced and Return ends the editing.
    void Type(const QString& detail, bool start, const QString& text)
    {
        const int row = RowOf(detail, start);
        ASSERT_GE(row, 0) << detail.toStdString();
        // RowOf gives a source row, but the view knows only proxy indexes. The mapped index is
        // invalid if the proxy filters the row out.
        const QModelIndex cell = Proxy()->mapFromSource(Model()->index(row, CAlarmModel::COL_NOTATION));
        ASSERT_TRUE(cell.isValid());
        View()->scrollTo(cell);
        View()->setCurrentIndex(cell);
        // Called through the base class, where the one-argument edit() is public; an edit()
        // declared in a derived view would hide it.
        static_cast<QAbstractItemView*>(View())->edit(cell);
        // An opened editor takes the focus, so it is found there; the cast gives null if something
        // else has it.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        // The selection is deleted by a key of its own because typing "" sends no keys. Without
        // this, emptying a notation would leave the old text in place.
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    void ClickCell(const QModelIndex& index)
    {
        // Takes a proxy index. Scrolling comes first because the rectangle of a cell out of sight
        // lies outside the viewport, which is the widget that receives the mouse events of the
        // cells.
        View()->scrollTo(index);
        const QRect cell = View()->visualRect(index);
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // The comment stored in the alarm log for the alarm of the detail text.
    static std::string StoredComment(const std::string& detail)
    {
        // Stays as it is when the query finds nothing, so a missing log row differs from a row
        // with an empty comment.
        std::string comment = "<no row>";
        CBaseProcess::QueryFirst("SELECT Comment FROM TLog_Alarm WHERE Details = ?", {detail},
                                 [&](const CSQLite3Recordset& rs) { comment = rs.GetString(0); });
        return comment;
    }

    std::unique_ptr<CAlarmEvent> m_panel;
};

TEST_F(AlarmRowActionTest, NotationsCarryOverBetweenTheRowsOfAnAlarm)
{
    AlarmClock::SetTimeSource(&FixedTime);
    struct Case
    {
        const char* name;
        // The fixture is passed in, so the lambdas capture nothing and can sit in a table built
        // before they run.
        std::function<void(AlarmRowActionTest&, const QString&)> steps;
        const char* startNotation;
        const char* stopNotation;
    };
    const Case cases[] = {
        {"typed_while_running_is_taken_by_the_stop_row",
         [](AlarmRowActionTest& t, const QString& d) {
             t.Motion(d.toStdString(), true);
             // No Stop row exists yet, so the text has to wait in the backup until the alarm ends.
             // In the next two cases both rows are listed when the text is typed.
             t.Type(d, true, "ladder at gate");
             t.Motion(d.toStdString(), false);
         },
         "ladder at gate", "ladder at gate"},
        {"typed_on_the_start_row_after_the_stop_row_is_copied",
         [](AlarmRowActionTest& t, const QString& d) {
             t.Motion(d.toStdString(), true);
             t.Motion(d.toStdString(), false);
             t.Type(d, true, "late remark");
         },
         "late remark", "late remark"},
        {"typed_on_the_stop_row_is_copied_to_the_start_row",
         [](AlarmRowActionTest& t, const QString& d) {
             t.Motion(d.toStdString(), true);
             t.Motion(d.toStdString(), false);
             t.Type(d, false, "from the stop row");
         },
         "from the stop row", "from the stop row"},
        {"emptied_before_the_stop_row_leaves_it_empty",
         [](AlarmRowActionTest& t, const QString& d) {
             t.Motion(d.toStdString(), true);
             t.Type(d, true, "false alarm");
             t.Type(d, true, "");
             t.Motion(d.toStdString(), false);
         },
         "", ""},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        // Rows of earlier cases stay in the list. The counter gives each case its own detail,
        // "DVR-Lobby case 1" to "DVR-Lobby case 4", so the lookups find only its rows.
        const QString detail = QStringLiteral("DVR-Lobby case %1").arg(++index);
        c.steps(*this, detail);
        EXPECT_EQ(NotationOf(detail, true), c.startNotation) << c.name;
        EXPECT_EQ(NotationOf(detail, false), c.stopNotation) << c.name;
        EXPECT_EQ(m_panel->GetBackup()->Count(), 0) << c.name << ": nothing left waiting";
    }

    // Two alarms that differ only in their detail keep their own notations.
    Motion("DVR-Lobby twin A", true);
    Motion("DVR-Lobby twin B", true);
    Type("DVR-Lobby twin A", true, "note A");
    Type("DVR-Lobby twin B", true, "note B");
    EXPECT_EQ(m_panel->GetBackup()->Count(), 2);
    // The twins end in the reverse of their starting order, so a match by age or position would
    // swap the notes. Two notations wait before this and none after both have ended.
    Motion("DVR-Lobby twin B", false);
    Motion("DVR-Lobby twin A", false);
    EXPECT_EQ(NotationOf("DVR-Lobby twin A", false), "note A");
    EXPECT_EQ(NotationOf("DVR-Lobby twin B", false), "note B");
    EXPECT_EQ(m_panel->GetBackup()->Count(), 0);
}

TEST_F(AlarmRowActionTest, StopRowOfAnOlderAlarmTakesItsNotationWhileSortedNewestFirst)
{
    AlarmClock::SetTimeSource(&FixedTime);
    Motion("DVR-Lobby old", true);
    // Its Start row leaves the list (as at the row limit): the notation waits in the backup.
    Type("DVR-Lobby old", true, "kept for the end");
    Model()->removeRow(RowOf("DVR-Lobby old", true));
    for (int i = 0; i < 3; ++i)
    {
        // Rows of other alarms now fill the list, so a notation written to a fixed position would
        // land on the wrong alarm.
        Motion("DVR-Lobby newer " + std::to_string(i), true);
    }
    Motion("DVR-Lobby old", false);
    // With the Start row removed there is no listed row to copy from; the text can come only from
    // the backup.
    EXPECT_EQ(NotationOf("DVR-Lobby old", false), "kept for the end");
    EXPECT_EQ(m_panel->Form().m_pInformationLabel->text(), "Motion Detection Alarm Stop");
}

TEST_F(AlarmRowActionTest, NotationIsStoredInTheAlarmLogOnlyForTheUserWhoSawTheAlarm)
{
    // Connected before anything is typed, so no signal can be missed.
    QSignalSpy notStored(m_panel.get(), &CAlarmEvent::SignalNotationNotStored);
    ASSERT_TRUE(Control("alarm DVR-Lobby motion 1"));
    ASSERT_TRUE(WaitFor([&] { return Model()->rowCount() == 1; }));
    ASSERT_TRUE(m_core.SettleLogs());
    const std::string detail = Detail("DVR-Lobby", 1);
    // Empty rather than "<no row>": the log row exists before the notation is typed, so the update
    // has a row to reach.
    ASSERT_EQ(StoredComment(detail), "");
    Type(QString::fromStdString(detail), true, "checked by the guard");
    ASSERT_TRUE(m_core.SettleLogs());
    EXPECT_EQ(StoredComment(detail), "checked by the guard");
    // Lets a queued signal arrive before the count is compared with zero; without it a late one
    // would go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(notStored.count(), 0);

    ASSERT_NE(m_core.AddUser("nightshift", 1), nullptr);
    ASSERT_TRUE(m_core.LoginAs("nightshift"));
    // List and log part ways here: the cell takes the new text, the log keeps the first user's
    // comment, and the signal carries the text that was not stored.
    Type(QString::fromStdString(detail), true, "changed by another user");
    ASSERT_TRUE(m_core.SettleLogs());
    EXPECT_EQ(StoredComment(detail), "checked by the guard") << "another user's notation reaches no row";
    ASSERT_TRUE(WaitFor([&] { return notStored.count() == 1; }));
    EXPECT_EQ(notStored.first().at(0).toString(), "changed by another user");
    EXPECT_TRUE(Notice().startsWith("The notation was not stored in the alarm log")) << Notice().toStdString();
    EXPECT_EQ(NotationOf(QString::fromStdString(detail), true), "changed by another user") << "the list keeps it";
}

TEST_F(AlarmRowActionTest, EmailAsksToConfigureWithDefaultSettings)
{
    Motion("DVR-Lobby mail", true);
    QString question;
    // The provider answers in place of the dialog, so the test does not wait for a user, and it
    // keeps title and text for the comparison.
    CWarningDlg::SetAnswerProvider([&](const QString& title, const QString& text, bool) {
        question = title + "|" + text;
        return 0;
    });
    ClickCell(Proxy()->index(0, CAlarmModel::COL_EMAIL));
    EXPECT_EQ(question, "Information|Do you want to configure email?");
}

TEST_F(AlarmRowActionTest, ConfiguredEmailCarriesTheEightCellTexts)
{
    KestrelTest::CSmtpSink sink("mailer", "Mail12345");
    ASSERT_TRUE(sink.Started()) << sink.Failure();
    CEmailCfg* email = CSingleton<CSystemCfgMgr>::Instance()->GetEmailCfg();
    // Mail goes to the local sink over a plain connection, with neither SSL nor STARTTLS and with
    // no user name.
    email->SetSMTPAddr("127.0.0.1");
    email->SetSMTPPort(sink.PlainPort());
    email->SetSSL(false);
    email->SetSTARTTLS(false);
    email->SetSMTPUserName("");
    email->SetSMTPPwd("");
    email->SetEmailFrom("client@example.test");
    email->SetEmailTo("guard@example.test");
    // Complete settings must lead straight to sending, so a question of any kind fails the test.
    CWarningDlg::SetAnswerProvider([&](const QString&, const QString& text, bool) {
        ADD_FAILURE() << "asked: " << text.toStdString();
        return 0;
    });
    Motion("DVR-Lobby mailed", true);
    Model()->setData(Model()->index(0, CAlarmModel::COL_NOTATION), QStringLiteral("see camera"));
    QString expected;
    // Each cell is followed by two spaces, empty cells and the last one included. The texts come
    // from the proxy, as the clicked row does.
    for (int column = 0; column < CAlarmModel::COLUMN_COUNT; ++column)
    {
        expected += Cell(Proxy(), 0, column) + QStringLiteral("  ");
    }
    ClickCell(Proxy()->index(0, CAlarmModel::COL_EMAIL));
    // Read straight after the click without waiting, so the check relies on the mail having been
    // sent by the time the click returns.
    const std::vector<Json::Value> mails = sink.Events("mail");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["subject"].asString(), "Alarm");
    EXPECT_EQ(QString::fromStdString(mails[0]["body"].asString()), expected);
    // Pins the order of the cells in a literal, which a comparison of two generated texts would
    // not do. The six spaces after "Start" are its own two and two for each of two empty cells.
    EXPECT_TRUE(expected.contains("DVR-Lobby mailed  Motion Detection Alarm Start      see camera  "));
}

TEST_F(AlarmRowActionTest, EmailWithoutTheRightIsRefused)
{
    Motion("DVR-Lobby refused", true);
    CUser* user = m_core.AddUser("viewer", 2);
    ASSERT_NE(user, nullptr);
    // Rights are removed before the login, so the result does not depend on what a new user is
    // given.
    user->DelAllPermises();
    ASSERT_TRUE(m_core.LoginAs("viewer"));
    // The refusal has to come before any question about the settings.
    CWarningDlg::SetAnswerProvider([&](const QString&, const QString& text, bool) {
        ADD_FAILURE() << "asked: " << text.toStdString();
        return 0;
    });
    ClickCell(Proxy()->index(0, CAlarmModel::COL_EMAIL));
    EXPECT_EQ(Notice(), "No email privilege.");
    // The refusal is reported twice, as a notice and as a row in the event list.
    ASSERT_TRUE(WaitFor([&] { return EventModel()->rowCount() == 1; }));
    EXPECT_EQ(Cell(EventModel(), 0, 1), "No email privilege.");
}

TEST_F(AlarmRowActionTest, PreviewCellOpensThroughTheSeamAndTellsItComesLater)
{
    // With an empty opener the click opens no window and only shows the notice.
    CAlarmEvent::SetPreviewOpener({});
    Motion("DVR-Lobby seen", true);
    ClickCell(Proxy()->index(0, CAlarmModel::COL_PREVIEW));
    EXPECT_EQ(Notice(), CAlarmEvent::PreviewLaterText());

    // Records what the panel hands to the opener: the alarm number and the window open at that
    // moment, null if there is none.
    struct Call
    {
        unsigned number;
        QWidget* open;
    };
    std::vector<Call> calls;
    QWidget window;
    CAlarmEvent::SetPreviewOpener([&](CAlarmEvent*, CAlarmModel*, unsigned number, QWidget* open) {
        calls.push_back({number, open});
        return &window;
    });
    Motion("DVR-Lobby second", true);
    // The newest alarm is at the top, so row 1 is alarm 1 and row 0 is alarm 2. The first call
    // finds no open window; the second is given the one the first returned.
    ClickCell(Proxy()->index(1, CAlarmModel::COL_PREVIEW));
    ClickCell(Proxy()->index(0, CAlarmModel::COL_PREVIEW));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].number, 1u);
    EXPECT_EQ(calls[0].open, nullptr);
    EXPECT_EQ(calls[1].number, 2u);
    EXPECT_EQ(calls[1].open, &window) << "the open window is switched";
    EXPECT_EQ(m_panel->GetPreview(), &window);

    // Automatic preview leaves an open window alone; without one it opens the oldest alarm.
    QTest::mouseClick(m_panel->Form().m_pAlarmAutoPreviewBtn, Qt::LeftButton);
    Motion("DVR-Lobby third", true);
    EXPECT_EQ(calls.size(), 2u);
    // Makes the panel let go of its preview window, so the next alarm meets the other case of
    // automatic preview.
    m_panel->OnUpdate();
    EXPECT_EQ(m_panel->GetPreview(), nullptr);
    Motion("DVR-Lobby fourth", true);
    ASSERT_EQ(calls.size(), 3u);
    // Four alarms are listed and number 1 is opened, not number 4, whose arrival caused the call.
    EXPECT_EQ(calls[2].number, 1u);
}

TEST_F(AlarmRowActionTest, PreviewCellOpensThePreviewWindowAndSwitchesTheOpenOne)
{
    Motion("DVR-Lobby seen", true);
    Motion("DVR-Lobby second", true);
    ClickCell(Proxy()->index(1, CAlarmModel::COL_PREVIEW));
    // No opener is set in this test, so the click has to produce a real CAlarmPreview; the cast
    // gives null for any other widget.
    QPointer<CAlarmPreview> preview = qobject_cast<CAlarmPreview*>(m_panel->GetPreview());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->parentWidget(), m_panel.get());
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->AlarmId(), 1u);
    EXPECT_TRUE(preview->Preview()->m_bTakeStream.load());
    EXPECT_TRUE(Notice().isEmpty()) << Notice().toStdString();

    // Row 0 is the newer alarm. The same window moves from alarm 1 to alarm 2, and no second one
    // is created.
    ClickCell(Proxy()->index(0, CAlarmModel::COL_PREVIEW));
    EXPECT_EQ(m_panel->GetPreview(), preview.data()) << "one window, switched";
    EXPECT_EQ(preview->AlarmId(), 2u);

    m_panel->OnUpdate();
    // The window is destroyed by a deferred delete, so the pointer turns null only after these
    // events have run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(preview, nullptr);
}
}  // namespace
}  // namespace AlarmTest

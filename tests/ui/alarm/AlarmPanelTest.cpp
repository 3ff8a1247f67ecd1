// The alarm and event panel: its start state, display states, filter, sorting, auto-hide,
// clearing, selection colour and the text of the bar.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QElapsedTimer>
#include <QTimer>
#include <QToolButton>

#include <memory>

#include "AlarmEvent.h"
#include "AlarmInfo.h"
#include "AlarmModel.h"
#include "AlarmTestSupport.h"
#include "EventList.h"
#include "EventModel.h"
#include "NextModal.h"
#include "PushButton.h"
#include "TableView.h"
#include "WarningDlg.h"

using namespace Kestrel;

namespace AlarmTest {
namespace {
// Fixture with a shown, collapsed panel on top of the alarm fixture's core. Feed puts alarms
// straight into the panel's model; the Shown helpers read through the proxy and so see the rows as
// filtered and sorted, while Model gives them in order of arrival.
class AlarmPanelTest : public CAlarmFixture
{
protected:
    void SetUp() override
    {
        CAlarmFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        m_panel = std::make_unique<CAlarmEvent>();
        m_panel->resize(900, 30);
        m_panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_panel.get()));
    }
    void TearDown() override
    {
        // The panel and its model go before the kept records are freed and before the base fixture
        // takes the core down.
        m_panel.reset();
        for (auto& started : m_started)
        {
            CAlarmInfo::Destruct(started.second);
        }
        m_started.clear();
        CAlarmFixture::TearDown();
    }

    unsigned DeviceKey() const { return m_core.Device("DVR-Lobby")->GetDeviceData().LSH; }
    unsigned ChannelKey(int number) const { return m_core.Device("DVR-Lobby")->GetChannelByChanNo(number)->GetLSH(); }
    CAlarmModel* Model() const { return m_panel->GetAlarmModel(); }
    QSortFilterProxyModel* Proxy() const { return m_panel->GetAlarmProxy(); }
    CTableView* View() const { return m_panel->Form().pAlarmView; }

    // A started (or ended) alarm of the type on the DVR's first channel, as the centre hands it over:
    // an alarm ends with the record it started with, so its time is the start's.
    void Feed(int type, const std::string& detail, bool start = true)
    {
        // Type and detail together name an alarm, so two alarms of one type that are active at
        // once need different details.
        const auto started = m_started.find({type, detail});
        if (!start && started != m_started.end())
        {
            // Counted before the hand-over, as the row comes later through the event loop. Waiting
            // for one more row holds as long as the list is below its row limit.
            const int rows = Model()->rowCount();
            Model()->ReceiveFinishAlarm(started->second);
            // The model works on a copy, so the kept record can be freed as soon as the call
            // returns.
            CAlarmInfo::Destruct(started->second);
            m_started.erase(started);
            ASSERT_TRUE(WaitFor([&] { return Model()->rowCount() == rows + 1; }));
            return;
        }
        CAlarmInfo* record = nullptr;
        const unsigned device = DeviceKey();
        const unsigned channel = ChannelKey(1);
        switch (type)
        {
            case 0:
                record = CSemaphoreAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, device, channel, detail);
                break;
            case 1:
                record = CHDDFullAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, device, detail);
                break;
            case 2:
                record = CSignalLossAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, device, channel, detail);
                break;
            case 3:
                record = CMotionDetectionAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, device, channel, detail);
                break;
            case 1001:
                record = CUploadFaceSnapAlarmInfo::Construct(CAlarmInfo::SOURCE_DEVICE, device, channel, detail);
                break;
            default:
                // FAIL returns from Feed, not from the calling test, which goes on without the
                // row.
                FAIL() << "no record class for type " << type;
        }
        const int rows = Model()->rowCount();
        start ? Model()->Receive(record) : Model()->ReceiveFinishAlarm(record);
        // A start is kept so that its end can be fed with the same record. A second start under
        // the same key is freed at once and does not replace the kept record, which would then
        // leak; an end with no start on record is freed too.
        if (start && m_started.count({type, detail}) == 0)
        {
            m_started[{type, detail}] = record;
        }
        else
        {
            CAlarmInfo::Destruct(record);
        }
        ASSERT_TRUE(WaitFor([&] { return Model()->rowCount() == rows + 1; }));
    }

    QList<int> ShownTypes() const
    {
        QList<int> types;
        for (int row = 0; row < Proxy()->rowCount(); ++row)
        {
            types << Proxy()->index(row, CAlarmModel::COL_PREVIEW).data(CAlarmModel::kTypeRole).toInt();
        }
        // Sorted so that tests can compare which types are shown without depending on the row
        // order.
        std::sort(types.begin(), types.end());
        return types;
    }

    QList<int> ShownNumbers() const
    {
        // Left in the proxy's order from the top row down, since the sorting tests check that
        // order.
        QList<int> numbers;
        for (int row = 0; row < Proxy()->rowCount(); ++row)
        {
            numbers << Proxy()->index(row, CAlarmModel::COL_ID).data().toInt();
        }
        return numbers;
    }

    void ClickHeader(int column)
    {
        QHeaderView* header = View()->header();
        // sectionViewportPosition allows for horizontal scrolling, so the point is the middle of
        // the section as it stands on screen. The panel must be raised first, or the table is
        // hidden.
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }

    void ClickCell(const QModelIndex& index)
    {
        // The index has to come from the proxy the view shows at the time, alarm or event; an
        // index of the source model means nothing to the view.
        const QRect cell = View()->visualRect(index);
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Started records the fixture still owns, keyed by type and detail. Feed takes one out when
    // its alarm ends, and TearDown frees the rest.
    std::map<std::pair<int, std::string>, CAlarmInfo*> m_started;
    std::unique_ptr<CAlarmEvent> m_panel;
};

// The tool tips name what a click would do and not the present state: Open Sound while sound is
// off, Close Sound once it is on.
TEST_F(AlarmPanelTest, StartsCollapsedOnTheAlarmListWithEveryTypeShown)
{
    const auto& ui = m_panel->Form();
    EXPECT_FALSE(m_panel->IsRaise());
    EXPECT_FALSE(m_panel->IsMaximized());
    EXPECT_FALSE(m_panel->IsAutoHide());
    EXPECT_TRUE(m_panel->IsAlarmListShown());
    EXPECT_EQ(m_panel->height(), 30);
    EXPECT_FALSE(ui.pAlarmView->isVisible());
    EXPECT_FALSE(ui.pFrameDown->isVisible());
    for (QCheckBox* box : {ui.pMotionChBox, ui.pVideoChBox, ui.pInputChBox, ui.pDeviceChBox})
    {
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    }
    EXPECT_FALSE(Model()->IsVoiceOpened());
    EXPECT_FALSE(Model()->IsAutoPreview());
    EXPECT_EQ(ui.m_pVoiceBtn->toolTip(), "Open Sound");
    EXPECT_EQ(ui.m_pAlarmAutoPreviewBtn->toolTip(), "Open AutoPreview");
    EXPECT_EQ(ui.m_pLockBtn->toolTip(), "Auto Hide");
    EXPECT_EQ(ui.btnShowHideContent->toolTip(), "Show");
    EXPECT_TRUE(ui.m_pInformationLabel->text().isEmpty());
    EXPECT_EQ(View()->model(), Proxy());
    // The pattern joins with | the keys in the form CAlarmModel::FilterKey gives, after a first
    // part that is no such key. The order is part of the check, so regrouping the types changes
    // the expected text.
    EXPECT_EQ(m_panel->FilterPattern(),
              "Filter All Alarm.|Filter003|Filter901|Filter904|Filter1001|Filter002|Filter006|Filter009|Filter1101|"
              "Filter1102|Filter1201|Filter1202|Filter000|Filter001|Filter004|Filter005|Filter007|Filter008|"
              "Filter010|Filter012|Filter013");
    // The same 15 is sent by ShowAlarmToTab when the panel is maximised.
    EXPECT_EQ(m_panel->GetType(), 15);

    QTest::mouseClick(ui.m_pVoiceBtn, Qt::LeftButton);
    EXPECT_TRUE(Model()->IsVoiceOpened());
    EXPECT_EQ(ui.m_pVoiceBtn->toolTip(), "Close Sound");
    QTest::mouseClick(ui.m_pAlarmAutoPreviewBtn, Qt::LeftButton);
    EXPECT_TRUE(Model()->IsAutoPreview());
    EXPECT_EQ(ui.m_pAlarmAutoPreviewBtn->toolTip(), "Close AutoPreview");
}

// The panel is collapsed (30 high), raised (215 high) or maximised. The show button steps between
// the first two, and Raise carries true on showing and false on hiding. Maximising asks for a tab,
// and OnCloseTab leads back to collapsed.
TEST_F(AlarmPanelTest, ShowHideAndMaximiseStepThroughTheDisplayStates)
{
    const auto& ui = m_panel->Form();
    QSignalSpy raised(m_panel.get(), &CAlarmPanelBase::Raise);
    QSignalSpy toTab(m_panel.get(), &CAlarmPanelBase::ShowAlarmToTab);
    QSignalSpy maxSize(m_panel.get(), &CAlarmPanelBase::ShowMaxSize);

    QTest::mouseClick(ui.btnShowHideContent, Qt::LeftButton);
    EXPECT_TRUE(m_panel->IsRaise());
    EXPECT_EQ(m_panel->height(), 215);
    EXPECT_TRUE(ui.pAlarmView->isVisible());
    EXPECT_TRUE(ui.pFrameDown->isVisible());
    EXPECT_EQ(ui.btnShowHideContent->toolTip(), "Hide");
    ASSERT_EQ(raised.count(), 1);
    EXPECT_TRUE(raised.last().at(0).toBool());

    QTest::mouseClick(ui.btnShowHideContent, Qt::LeftButton);
    EXPECT_FALSE(m_panel->IsRaise());
    EXPECT_EQ(m_panel->height(), 30);
    EXPECT_FALSE(ui.pAlarmView->isVisible());
    ASSERT_EQ(raised.count(), 2);
    EXPECT_FALSE(raised.last().at(0).toBool());

    // Either list button raises; the one of the list shown only raises.
    QTest::mouseClick(ui.m_pBtnEvents, Qt::LeftButton);
    EXPECT_TRUE(m_panel->IsRaise());
    EXPECT_FALSE(m_panel->IsAlarmListShown());
    EXPECT_EQ(View()->model(), m_panel->GetEventProxy());
    QTest::mouseClick(ui.m_pBtnAlarm, Qt::LeftButton);
    EXPECT_TRUE(m_panel->IsAlarmListShown());
    EXPECT_EQ(View()->model(), Proxy());

    // Auto-hide is switched on to see that maximising turns it off; OnCloseTab below does not
    // bring it back.
    QTest::mouseClick(ui.m_pLockBtn, Qt::LeftButton);
    ASSERT_TRUE(m_panel->IsAutoHide());
    QTest::mouseClick(ui.btnMaxsize, Qt::LeftButton);
    EXPECT_TRUE(m_panel->IsMaximized());
    EXPECT_FALSE(m_panel->IsRaise());
    EXPECT_FALSE(m_panel->IsAutoHide()) << "maximising switches auto-hide off";
    EXPECT_FALSE(ui.btnMaxsize->isVisible());
    EXPECT_FALSE(ui.btnShowHideContent->isVisible());
    EXPECT_FALSE(ui.m_pLockBtn->isVisible());
    // IsRaise is false in this state and yet the table is visible, so IsRaise alone does not tell
    // whether the list can be seen.
    EXPECT_TRUE(ui.pAlarmView->isVisible());
    ASSERT_EQ(toTab.count(), 1);
    EXPECT_EQ(toTab.last().at(0).toInt(), 15);
    EXPECT_EQ(maxSize.count(), 1);
    // In the maximised state the list buttons change nothing but the list.
    const int raises = raised.count();
    // On a collapsed or raised panel the list buttons raise it; here the signal count must stay as
    // it was just before the click.
    QTest::mouseClick(ui.m_pBtnAlarm, Qt::LeftButton);
    EXPECT_EQ(raised.count(), raises);
    EXPECT_TRUE(m_panel->IsMaximized());

    // The panel had been raised before it was maximised, and still comes back collapsed.
    m_panel->OnCloseTab();
    EXPECT_FALSE(m_panel->IsMaximized());
    EXPECT_FALSE(m_panel->IsRaise());
    EXPECT_EQ(m_panel->height(), 30);
    EXPECT_TRUE(ui.btnMaxsize->isVisible());
    EXPECT_TRUE(ui.btnShowHideContent->isVisible());
    EXPECT_TRUE(ui.m_pLockBtn->isVisible());
    EXPECT_FALSE(m_panel->IsAutoHide());
}

// One row of each type stays in the model throughout, and the proxy decides which are shown. Types
// 3 and 1001 answer to the motion box, 2 to video, 0 to input and 1 to device. With no box ticked
// no rows are shown, rather than the whole list.
TEST_F(AlarmPanelTest, FilterBoxesShowTheRowsOfTheirTypes)
{
    for (int type : {3, 2, 0, 1, 1001})
    {
        Feed(type, "type " + std::to_string(type));
    }
    const auto& ui = m_panel->Form();
    struct Case
    {
        const char* name;
        bool motion, video, input, device;
        QList<int> shown;
    };
    // The keys Filter001 (type 1) and Filter1001 (type 1001) differ by one digit, so the device
    // case also makes sure that the first does not catch the second.
    const Case cases[] = {
        {"none", false, false, false, false, {}},
        {"motion", true, false, false, false, {3, 1001}},
        {"video_abnormal", false, true, false, false, {2}},
        {"alarm_input", false, false, true, false, {0}},
        {"device_abnormal_hides_face_detection", false, false, false, true, {1}},
        {"motion_and_device", true, false, false, true, {1, 3, 1001}},
        {"all", true, true, true, true, {0, 1, 2, 3, 1001}},
    };
    for (const Case& c : cases)
    {
        // The boxes are set one after another, so the filter passes through mixed states; the rows
        // are compared after the fourth.
        ui.pMotionChBox->setChecked(c.motion);
        ui.pVideoChBox->setChecked(c.video);
        ui.pInputChBox->setChecked(c.input);
        ui.pDeviceChBox->setChecked(c.device);
        EXPECT_EQ(ShownTypes(), c.shown) << c.name;
    }
}

// Eleven alarms are needed to tell the two orders apart: as text, 10 and 11 would come between 1
// and 2.
TEST_F(AlarmPanelTest, IdColumnSortsByNumberNotByText)
{
    // Raised first, because a collapsed panel hides the table whose header is clicked below.
    QTest::mouseClick(m_panel->Form().btnShowHideContent, Qt::LeftButton);
    for (int i = 1; i <= 11; ++i)
    {
        Feed(3, "alarm " + std::to_string(i));
    }
    EXPECT_EQ(ShownNumbers().first(), 11) << "newest on top";
    ClickHeader(CAlarmModel::COL_ID);
    QList<int> numbers = ShownNumbers();
    // The first click may sort either way, so a second one follows if the list does not begin with
    // 1. From there one more click must reverse it.
    if (numbers.first() != 1)
    {
        ClickHeader(CAlarmModel::COL_ID);
        numbers = ShownNumbers();
    }
    EXPECT_EQ(numbers, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    ClickHeader(CAlarmModel::COL_ID);
    EXPECT_EQ(ShownNumbers(), (QList<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));

    ClickHeader(CAlarmModel::COL_DETAIL);
    QStringList details;
    for (int row = 0; row < Proxy()->rowCount(); ++row)
    {
        details << Proxy()->index(row, CAlarmModel::COL_DETAIL).data().toString();
    }
    // Either direction is accepted, as the point is that the order follows the text: alarm 1,
    // alarm 10, alarm 11, alarm 2.
    QStringList sorted = details;
    std::sort(sorted.begin(), sorted.end());
    if (details != sorted)
    {
        std::reverse(sorted.begin(), sorted.end());
    }
    EXPECT_EQ(details, sorted) << "other columns sort by their text";
    // A proxy has one sort role for its whole set of columns, so a role used for the ID column's
    // numbers must not stay in force when a text column is sorted.
    EXPECT_EQ(Proxy()->sortRole(), int(Qt::DisplayRole));
}

// The two rows of an alarm share a number. In ascending order the tie goes to the start; reversing
// the order therefore puts the stop above it.
TEST_F(AlarmPanelTest, StopRowsSitAboveTheirStartRowsNewestFirst)
{
    QTest::mouseClick(m_panel->Form().btnShowHideContent, Qt::LeftButton);
    // The two alarms overlap: the rows arrive as gate start, yard start, gate stop, yard stop.
    Feed(3, "gate");
    Feed(3, "yard");
    Feed(3, "gate", false);
    Feed(3, "yard", false);
    auto shown = [&] {
        QStringList rows;
        for (int row = 0; row < Proxy()->rowCount(); ++row)
        {
            rows << Proxy()->index(row, CAlarmModel::COL_ID).data().toString() + " " +
                        Proxy()->index(row, CAlarmModel::COL_DETAIL).data().toString() + " " +
                        (Proxy()->index(row, CAlarmModel::COL_PREVIEW).data(CAlarmModel::kStartRole).toBool() ? "start"
                                                                                                              : "stop");
        }
        return rows;
    };
    // Plain arrival order would read from the top yard stop, gate stop, yard start, gate start.
    // The pairs are together instead, so the proxy sorts by number before a header has been
    // clicked.
    const QStringList newestFirst{"2 yard stop", "2 yard start", "1 gate stop", "1 gate start"};
    EXPECT_EQ(shown(), newestFirst) << "as the rows arrived";
    ClickHeader(CAlarmModel::COL_ID);
    // Ends in ascending order whichever way the first click sorted.
    if (View()->header()->sortIndicatorOrder() == Qt::DescendingOrder)
    {
        ClickHeader(CAlarmModel::COL_ID);
    }
    EXPECT_EQ(shown(), (QStringList{"1 gate start", "1 gate stop", "2 yard start", "2 yard stop"}));
    ClickHeader(CAlarmModel::COL_ID);
    EXPECT_EQ(shown(), newestFirst) << "sorted again";
    // Rows that arrive while a sort is in force go to their sorted place: number 3 above 2, and
    // its stop above its start.
    Feed(3, "lane");
    Feed(3, "lane", false);
    EXPECT_EQ(shown().mid(0, 2), (QStringList{"3 lane stop", "3 lane start"}));
}

// Enter raises the panel if auto-hide is on, leave starts a timer of 1000 ms, and an enter before
// the timer runs out stops it. The events are sent straight to the panel, so the test need not
// move the real pointer.
TEST_F(AlarmPanelTest, AutoHideRaisesOnEnterAndCollapsesASecondAfterLeaving)
{
    const auto& ui = m_panel->Form();
    // sendEvent does not take ownership, so these two events on the stack can be sent several
    // times.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_panel.get(), &enter);
    EXPECT_FALSE(m_panel->IsRaise()) << "auto-hide is off";

    QTest::mouseClick(ui.m_pLockBtn, Qt::LeftButton);
    ASSERT_TRUE(m_panel->IsAutoHide());
    EXPECT_EQ(ui.m_pLockBtn->toolTip(), "Lock");
    QCoreApplication::sendEvent(m_panel.get(), &enter);
    EXPECT_TRUE(m_panel->IsRaise());
    QCoreApplication::sendEvent(m_panel.get(), &leave);
    EXPECT_TRUE(m_panel->GetAutoHideTimer()->isActive());
    EXPECT_EQ(m_panel->GetAutoHideTimer()->interval(), 1000);
    // Back within the second: it stays up.
    QCoreApplication::sendEvent(m_panel.get(), &enter);
    EXPECT_FALSE(m_panel->GetAutoHideTimer()->isActive());
    EXPECT_TRUE(m_panel->IsRaise());

    QCoreApplication::sendEvent(m_panel.get(), &leave);
    QElapsedTimer clock;
    clock.start();
    // Ten seconds leave room for a slow machine; how long the panel stayed up is checked by the
    // lower bound that follows.
    ASSERT_TRUE(WaitFor([&] { return !m_panel->IsRaise(); }, std::chrono::milliseconds(10000)));
    // 900 and not 1000, because the clock starts after the timer and a coarse Qt timer may fire up
    // to 5 percent early.
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_EQ(m_panel->height(), 30);

    QTest::mouseClick(ui.m_pLockBtn, Qt::LeftButton);
    EXPECT_FALSE(m_panel->IsAutoHide());
    EXPECT_EQ(ui.m_pLockBtn->toolTip(), "Auto Hide");
}

// Clearing does not leave the list empty while alarms are active: their Stop rows follow although
// the test asks for no expiry. The old Start rows and the counter are gone, so they take new
// numbers, 1 and 2.
TEST_F(AlarmPanelTest, ClearingWithActiveAlarmsIsFollowedByTheirStopRows)
{
    int asked = 0;
    // Answers the question box in the user's place: 1 accepts and 0 declines. It captures a local
    // by reference; the provider set further down replaces it before the test ends.
    CWarningDlg::SetAnswerProvider([&](const QString& title, const QString& text, bool question) {
        ++asked;
        EXPECT_EQ(title, "Information");
        EXPECT_EQ(text, "Are you sure you want to clear alarm information?");
        EXPECT_TRUE(question);
        return 1;
    });
    QTest::mouseClick(m_panel->Form().m_pClearAlarmBtn, Qt::LeftButton);
    EXPECT_EQ(asked, 0) << "an empty list asks nothing";

    ASSERT_TRUE(Control("alarm DVR-Lobby motion 1"));
    ASSERT_TRUE(Control("alarm DVR-Lobby motion 2"));
    ASSERT_TRUE(WaitFor([&] { return Model()->rowCount() == 2; }));
    ASSERT_EQ(m_panel->Form().m_pInformationLabel->text(), "Motion Detection Alarm Start");
    QTest::mouseClick(m_panel->Form().m_pClearAlarmBtn, Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    // Read straight after the click, before the next wait lets the Stop rows in.
    EXPECT_TRUE(m_panel->Form().m_pInformationLabel->text().isEmpty());
    // Two rows were listed before clearing as well, so the count alone proves nothing; the Stop
    // text checked below tells the new rows from the old.
    ASSERT_TRUE(WaitFor([&] { return Model()->rowCount() == 2; }));
    for (int row = 0; row < 2; ++row)
    {
        EXPECT_EQ(Cell(Model(), row, 4), "Motion Detection Alarm Stop") << row;
    }
    QStringList numbers{Cell(Model(), 0, 0), Cell(Model(), 1, 0)};
    // Which alarm's Stop row arrives first is left open.
    numbers.sort();
    EXPECT_EQ(numbers, (QStringList{"1", "2"})) << "numbering starts again";

    // Declined: nothing changes.
    CWarningDlg::SetAnswerProvider([&](const QString&, const QString&, bool) { return 0; });
    QTest::mouseClick(m_panel->Form().m_pClearAlarmBtn, Qt::LeftButton);
    EXPECT_EQ(Model()->rowCount(), 2);
}

// Clear works on the list being shown, so the event list is opened first; the question then speaks
// of event information and the event model is emptied.
TEST_F(AlarmPanelTest, ClearingTheEventListAsksItsOwnQuestion)
{
    QTest::mouseClick(m_panel->Form().m_pBtnEvents, Qt::LeftButton);
    QString question;
    CWarningDlg::SetAnswerProvider([&](const QString&, const QString& text, bool) {
        question = text;
        return 1;
    });
    qKestrel::AddToEventList(QStringLiteral("device went offline"), QDateTime::currentDateTime());
    ASSERT_TRUE(WaitFor([&] { return EventModel()->rowCount() == 1; }));
    // Through the table's menu, as a right click opens it: its one entry "Clear".
    QStringList entries;
    // Set up before the right click is sent, because the open menu holds up sendEvent until it
    // closes.
    KestrelUiTest::OnNextModal(
        [&entries](QWidget* window) {
            auto* menu = static_cast<QMenu*>(window);
            QAction* clear = nullptr;
            for (QAction* action : menu->actions())
            {
                entries << action->text();
                clear = action;
            }
            // The menu is closed before its action runs, so the question is not asked with a popup
            // still open.
            menu->close();
            clear->trigger();
        },
        "QMenu", true);
    CTableView* table = m_panel->Form().pAlarmView;
    const QPoint at = table->viewport()->rect().center();
    // The event wants the point in the widget's own and in screen coordinates; both give the
    // middle of the table.
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &request);
    // The handler has run by the time sendEvent returns. A list of one entry also shows that the
    // action left in clear by the loop was the one named Clear.
    EXPECT_EQ(entries, QStringList{QStringLiteral("Clear")});
    EXPECT_EQ(question, "Are you sure you want to clear event information?");
    EXPECT_EQ(EventModel()->rowCount(), 0);
}

// The colours are read from the source models and not from the view: a selection changes what the
// model returns under Qt::ForegroundRole for that row.
TEST_F(AlarmPanelTest, SelectedRowTurnsBlackOthersStayRed)
{
    QTest::mouseClick(m_panel->Form().btnShowHideContent, Qt::LeftButton);
    Feed(3, "first");
    Feed(3, "second");
    ClickCell(Proxy()->index(0, CAlarmModel::COL_DETAIL));
    // Row 0 of the view need not be row 0 of the model, so the clicked index is mapped back. With
    // two rows, the other one is 1 - selected.
    const int selected = Proxy()->mapToSource(Proxy()->index(0, 0)).row();
    for (int column = 0; column < CAlarmModel::COLUMN_COUNT; ++column)
    {
        EXPECT_EQ(Model()->index(selected, column).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 0))
            << column;
        EXPECT_EQ(Model()->index(1 - selected, column).data(Qt::ForegroundRole).value<QBrush>().color(),
                  QColor(255, 0, 0))
            << column;
    }

    // The event list's rows too, with the event list's own selection.
    QTest::mouseClick(m_panel->Form().m_pBtnEvents, Qt::LeftButton);
    qKestrel::AddToEventList(QStringLiteral("seen entry"), QDateTime::currentDateTime());
    ASSERT_TRUE(WaitFor([&] { return EventModel()->rowCount() == 1; }));
    // The index now comes from the event proxy, since the view has switched to that list.
    ClickCell(m_panel->GetEventProxy()->index(0, 1));
    EXPECT_EQ(EventModel()->index(0, 1).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 0));
}

// The colour goes by the outcome and not by a word such as reconnect: the third text mentions a
// reconnect too, but reports a failure and is red.
TEST_F(AlarmPanelTest, GoodNewsIsGreenNotTheErrorsRed)
{
    struct Row
    {
        const char* text;
        QColor colour;
    };
    const Row rows[] = {
        {"IPC-Gate_Camera01 Reconnect successful.", QColor(0, 128, 0)},
        {"Device IPC-Gate synchronize time Successful.", QColor(0, 128, 0)},
        {"IPC-Gate_Camera01 Get stream failed, begin reconnect. Connect failed", QColor(255, 0, 0)},
        {"Device IPC-Gate synchronize time failed.", QColor(255, 0, 0)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.text);
        // Events pile up over the loop, so the wait is for one more than before. A new event goes
        // to row 0, which is the row read below.
        const int before = EventModel()->rowCount();
        qKestrel::AddToEventList(QString::fromLatin1(row.text), QDateTime::currentDateTime());
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return EventModel()->rowCount() == before + 1; }));
        for (int column = 0; column < 2; ++column)
        {
            EXPECT_EQ(EventModel()->index(0, column).data(Qt::ForegroundRole).value<QBrush>().color(), row.colour);
        }
    }
}

// The bar follows alarms and events alike and shows the latest to arrive, but skips alarms hidden
// by the filter boxes.
TEST_F(AlarmPanelTest, BarShowsTheNewestAlarmOrEventButNoFilteredAlarm)
{
    QLabel* label = m_panel->Form().m_pInformationLabel;
    ASSERT_TRUE(Control("alarm DVR-Lobby motion 1"));
    ASSERT_TRUE(WaitFor([&] { return label->text() == "Motion Detection Alarm Start"; }));
    EXPECT_EQ(label->toolTip(), label->text());
    // The line break in the event text becomes a space in the bar.
    qKestrel::AddToEventList(QStringLiteral("Device IPC-Gate\nis offline"), QDateTime::currentDateTime());
    ASSERT_TRUE(WaitFor([&] { return label->text() == "Device IPC-Gate is offline"; }));

    m_panel->Form().pMotionChBox->setChecked(false);
    // Feed waits on the model, which takes the row although the proxy hides it, so the alarm has
    // surely arrived when the label is checked.
    Feed(3, "hidden by the filter");
    // Delivers what is still queued, so that a late change of the label would fail the next check.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(label->text(), "Device IPC-Gate is offline");
    // Type 2 belongs to the video box, which is still ticked, so the bar moves on.
    Feed(2, "a lost signal");
    EXPECT_EQ(label->text(), "Video Lost Alarm Start");
}
}  // namespace
}  // namespace AlarmTest

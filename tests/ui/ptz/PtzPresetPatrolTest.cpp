// The panel's preset, pattern and patrol pages against the emulated PTZ camera.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QtTest/QTest>

#include <ostream>

#include "Channel.h"
#include "DevSimConfig.h"
#include "InputInfoDlg.h"
#include "NextModal.h"
#include "PtzTestSupport.h"
#include "ToolTip.h"
#include "Validator.h"
#include "WarningDlg.h"
#include "ui_CPTZAddPatrolPath.h"

using namespace Kestrel;
using namespace PtzTest;

namespace {
// Dialogs opened by the panel block the call that opens them. Each test therefore registers its
// answer with OnNextModal first and then triggers the panel; when that call returns, the dialog is
// closed and the camera, the tables and the log can be checked.
class PtzPresetPatrolTest : public CPtzTest
{
protected:
    // Answers the next name dialog with the name; with keepOpen the dialog is then cancelled.
    void AnswerName(const QString& name, bool keepOpen = false, QString* tip = nullptr)
    {
        // The values are captured by copy because the handler runs after AnswerName has returned.
        // The tip is written through the caller's pointer, so that string must live until the
        // dialog has closed.
        KestrelUiTest::OnNextModal(
            [name, keepOpen, tip](QWidget* w) {
                auto* dialog = qobject_cast<CInputInfoDlg*>(w);
                ASSERT_NE(dialog, nullptr);
                dialog->SetName(name);
                dialog->ClickedOKBtn();
                if (keepOpen)
                {
                    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays for another try";
                    if (tip != nullptr)
                    {
                        *tip = CToolTip::text();
                    }
                    // A refused name leaves the dialog open, and the panel's call would not return
                    // until something closes it.
                    dialog->reject();
                }
            },
            "CInputInfoDlg");
    }

    // Rows count from 0 and presets from 1, so row 2 stands for preset 3.
    void SelectPreset(CPTZControlWnd* panel, int row)
    {
        CTableView* table = panel->Form().m_pTreeViewPreset;
        table->setCurrentIndex(table->SetIndex(row, 1));
    }

    // Fills the open patrol point dialog as a user types: preset row, dwell and speed texts (an
    // empty text leaves the field empty); accepts it.
    static void FillPoint(QWidget* w, int presetRow, const QString& time, const QString& speed)
    {
        auto* dialog = qobject_cast<QDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        auto* preset = w->findChild<QComboBox*>(QStringLiteral("m_pComboPreset"));
        const QList<CIntSpinBox*> edits = w->findChildren<CIntSpinBox*>();
        ASSERT_NE(preset, nullptr);
        // The loop below takes whichever field is not m_pEditTime for the speed, which holds only
        // while there are exactly two.
        ASSERT_EQ(edits.size(), 2);
        preset->setCurrentIndex(presetRow);
        for (CIntSpinBox* edit : edits)
        {
            const QString text = edit->objectName() == QLatin1String("m_pEditTime") ? time : speed;
            auto* line = edit->findChild<QLineEdit*>();
            line->selectAll();
            // Selecting all and pressing Backspace empties the field, and typing an empty text
            // then adds nothing. Setting a value on the spin box could not leave the field empty.
            QTest::keyClick(line, Qt::Key_Backspace);
            QTest::keyClicks(line, text);
        }
        dialog->accept();
    }

    // Answers the next patrol point dialog as FillPoint does.
    static void AnswerPoint(int presetRow, const QString& time, const QString& speed)
    {
        KestrelUiTest::OnNextModal([presetRow, time, speed](QWidget* w) { FillPoint(w, presetRow, time, speed); });
    }

    // Columns 1 to 4 hold number, preset, dwell and speed. Column 0 is the one clicked to add or
    // remove a point.
    static QString Cell(CPTZControlWnd* panel, int row, int column)
    {
        return panel->Form().m_pTreeViewPatrol->GetText(row, column);
    }
};

TEST_F(PtzPresetPatrolTest, ASavedNameShowsOnEveryPanelOfTheChannelAndIsLogged)
{
    CPTZControlWnd* panel = MakePanel();
    CPTZControlWnd* second = MakePanel();
    CPreviewPlayWnd* wnd = StartWith(panel, m_yard);
    // Binds the second panel to the same preview, so both work on one channel and a name saved
    // through the first must show on the second.
    second->SetControlHandle(wnd->PreviewObject());
    // Entries still being written must be in before the rows are counted, or they would be taken
    // for entries of the save below.
    ASSERT_TRUE(m_core.SettleLogs());
    const size_t rows = m_core.OperationRows().size();

    SelectPreset(panel, 2);
    AnswerName(QStringLiteral("Gate view"));
    panel->OnClickBtnPresetEdit();
    EXPECT_EQ(Camera().Snapshot().presets.count(3), 1u);
    EXPECT_EQ(second->Form().m_pTreeViewPreset->GetText(2, 1), QStringLiteral("Gate view"));
    EXPECT_EQ(m_yard->GetChannel()->GetPresetName(3), "Gate view");
    ASSERT_TRUE(m_core.SettleLogs());
    std::vector<tagOperationLog> log = m_core.OperationRows();
    // An accepted save logs two entries: one for the control command, one for the preset
    // operation.
    ASSERT_EQ(log.size(), rows + 2);
    EXPECT_STREQ(log[rows].Content, "PTZ Control");
    EXPECT_STREQ(log[rows + 1].Content, "PTZ Preset Operation");

    // A refused save stores nothing and leaves only the first entry.
    Camera().RefuseCommand(8, 29);
    SelectPreset(panel, 3);
    AnswerName(QStringLiteral("Drive"));
    panel->OnClickBtnPresetEdit();
    EXPECT_EQ(Camera().Snapshot().presets.count(4), 0u);
    EXPECT_EQ(panel->Form().m_pTreeViewPreset->GetText(3, 1), QStringLiteral("Preset 4"));
    EXPECT_TRUE(m_yard->GetChannel()->GetPresetName(4).empty());
    ASSERT_TRUE(m_core.SettleLogs());
    log = m_core.OperationRows();
    // Two entries came from the accepted save and only one from the refused, so the total is rows
    // + 3.
    ASSERT_EQ(log.size(), rows + 3);
    EXPECT_STREQ(log.back().Content, "PTZ Control");
    // A second argument of 0 lifts the refusal, so the steps that follow meet a camera that
    // accepts saves again.
    Camera().RefuseCommand(8, 0);

    // The dialog names what it does and starts from the stored name, never from the default one.
    struct Opening
    {
        int row;
        const char* title;
        const char* field;
    };
    // Row 2 now has a stored name and opens for modification with it. Row 4 shows only its default
    // name, so the dialog offers to add and its field is empty.
    for (const Opening& o : {Opening{2, "Modify Preset", "Gate view"}, Opening{4, "Add Preset", ""}})
    {
        SCOPED_TRACE(o.title);
        SelectPreset(panel, o.row);
        QString title;
        QString field;
        // Capturing by reference works here because OnClickBtnPresetEdit returns only after the
        // dialog is rejected, while title and field are still in scope.
        KestrelUiTest::OnNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<CInputInfoDlg*>(w);
            ASSERT_NE(dialog, nullptr);
            title = dialog->GetTitle();
            field = dialog->GetName();
            dialog->reject();
        });
        panel->OnClickBtnPresetEdit();
        EXPECT_EQ(title, QLatin1String(o.title));
        EXPECT_EQ(field, QLatin1String(o.field));
    }

    // Another preset's default name is taken: refused at the field, nothing sent.
    SelectPreset(panel, 3);
    const uint32_t requests = Camera().Snapshot().requests;
    QString tip;
    // Preset 5 belongs to row 4 and was never saved, yet its default name may not be given to
    // preset 4.
    AnswerName(QStringLiteral("Preset 5"), true, &tip);
    panel->OnClickBtnPresetEdit();
    EXPECT_EQ(tip, QStringLiteral("This preset name already exist."));
    EXPECT_EQ(Camera().Snapshot().requests, requests);
}

TEST_F(PtzPresetPatrolTest, ACalledPresetMovesTheCameraThereAndARemovalIsToldEitherWay)
{
    CPTZControlWnd* panel = MakePanel();
    StartWith(panel, m_yard);
    ASSERT_TRUE(panel->Control()->PTZPreset(8, 1));
    const devsim::PtzPosition saved = Camera().Snapshot().presets.at(1);
    // Moves the camera directly, past the panel: 0 as the second argument starts the movement and
    // 1 stops it.
    ASSERT_EQ(Camera().Control(24, 0, 7), 0u);
    // The pan must really have left the saved value, or the equality after the preset call would
    // hold without any call.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Camera().Position().pan != saved.pan; }, 10000));
    ASSERT_EQ(Camera().Control(24, 1, 7), 0u);
    SelectPreset(panel, 0);
    QTest::mouseClick(panel->Form().m_pBtnPresetRun, Qt::LeftButton);
    // Read straight after the click with no wait, so the camera must have reached the preset by
    // the time the click has been handled.
    EXPECT_DOUBLE_EQ(Camera().Position().pan, saved.pan);

    int asked = 0;
    // Stands in for the user in the confirmation box. Returning 1 agrees to the deletion, so both
    // removals below go on to the camera.
    CWarningDlg::SetAnswerProvider([&](const QString&, const QString& text, bool question) {
        ++asked;
        EXPECT_TRUE(question);
        EXPECT_EQ(text, QStringLiteral("Are you sure want to delete?"));
        return 1;
    });
    Camera().RefuseCommand(9, 29);
    SelectPreset(panel, 2);
    panel->OnClickBtnPresetRemove();
    EXPECT_EQ(asked, 1);
    // The two outcomes are told in different places: a failure is looked for in Told() with the
    // preset's name, a success in Notice().
    EXPECT_TRUE(Told().contains(QStringLiteral("Delete preset failed: Preset 3"))) << Told().join("; ").toStdString();
    Camera().RefuseCommand(9, 0);
    SelectPreset(panel, 0);
    panel->OnClickBtnPresetRemove();
    EXPECT_EQ(Camera().Snapshot().presets.count(1), 0u);
    EXPECT_TRUE(QTest::qWaitFor([] { return Notice() == QStringLiteral("Delete preset success."); }, 10000))
        << Notice().toStdString();
}

TEST_F(PtzPresetPatrolTest, PointsAreAddedChangedAndDeletedWithTheirCommandSequences)
{
    CPTZControlWnd* panel = MakePanel();
    StartWith(panel, m_yard);
    panel->Form().m_pTabWidget->setCurrentWidget(panel->Form().m_pTabCruise);
    ASSERT_EQ(panel->Form().m_pTreeViewPatrol->GetRowCount(), 1) << "the add row alone";

    // Remembers how many requests have arrived, so that ReceivedSince gives only those caused by
    // the next step.
    size_t before = Received().size();
    AnswerPoint(1, QStringLiteral("15"), QStringLiteral("20"));
    panel->OnPatrolTableClicked(panel->Form().m_pTreeViewPatrol->SetIndex(0, 0));
    // Each entry is command, route, point and value. Row 1 of the preset box is preset 2, so 30
    // carries 2, 31 the dwell of 15 and 32 the speed of 20. Adding a point wraps these in 41 and
    // 42.
    EXPECT_EQ(Plain(ReceivedSince(before)),
              (std::vector<Req>{{41, 1, 1, 2}, {30, 1, 1, 2}, {31, 1, 1, 15}, {32, 1, 1, 20}, {42, 1, 1, 2}}));
    ASSERT_EQ(panel->Form().m_pTreeViewPatrol->GetRowCount(), 2);
    EXPECT_EQ(Cell(panel, 0, 1), QStringLiteral("1"));
    EXPECT_EQ(Cell(panel, 0, 2), QStringLiteral("Preset 2"));
    EXPECT_EQ(Cell(panel, 0, 3), QStringLiteral("15s"));
    EXPECT_EQ(Cell(panel, 0, 4), QStringLiteral("20"));

    before = Received().size();
    AnswerPoint(0, QStringLiteral("9"), QStringLiteral("3"));
    panel->OnDoubleClickedPatrol(panel->Form().m_pTreeViewPatrol->SetIndex(0, 2));
    // Changing an existing point sends the same three values, but without the enclosing 41 and 42.
    EXPECT_EQ(Plain(ReceivedSince(before)), (std::vector<Req>{{30, 1, 1, 1}, {31, 1, 1, 9}, {32, 1, 1, 3}}));
    EXPECT_EQ(Cell(panel, 0, 2), QStringLiteral("Preset 1"));
    EXPECT_EQ(Cell(panel, 0, 3), QStringLiteral("9s"));

    // A change with an empty dwell or speed is refused with its reason, and the same dialog opens
    // again, the field still empty, until it holds both.
    struct Empty
    {
        const char* time;
        const char* speed;
        const char* told;
        const char* field;
    };
    for (const Empty& e : {Empty{"", "3", "Time can't be empty.", "m_pEditTime"},
                           Empty{"7", "", "Speed can't be empty.", "m_pEditSpeed"}})
    {
        SCOPED_TRACE(e.told);
        before = Received().size();
        int opened = 0;
        KestrelUiTest::OnNextModal([&](QWidget* w) {
            ++opened;
            // The second handler is registered before the first accepts the dialog, because the
            // dialog may open again as soon as the first is done. It copies w, a parameter of the
            // outer handler that no longer exists when the inner one runs.
            KestrelUiTest::OnNextModal([&, w](QWidget* again) {
                ++opened;
                EXPECT_EQ(again, w) << "the same dialog";
                EXPECT_EQ(Notice(), QLatin1String(e.told));
                auto* field = again->findChild<CIntSpinBox*>(QLatin1String(e.field));
                ASSERT_NE(field, nullptr);
                EXPECT_TRUE(field->text().isEmpty()) << "shown as the user left it";
                // Filling both fields this time ends the round; another empty one would bring the
                // dialog up again with no handler registered for it.
                FillPoint(again, 0, QStringLiteral("7"), QStringLiteral("3"));
            });
            FillPoint(w, 0, QLatin1String(e.time), QLatin1String(e.speed));
        });
        panel->OnDoubleClickedPatrol(panel->Form().m_pTreeViewPatrol->SetIndex(0, 2));
        EXPECT_EQ(opened, 2);
        // Exactly one set of three commands: the attempt with the empty field sent nothing.
        EXPECT_EQ(Plain(ReceivedSince(before)), (std::vector<Req>{{30, 1, 1, 1}, {31, 1, 1, 7}, {32, 1, 1, 3}}));
        EXPECT_EQ(Cell(panel, 0, 3), QStringLiteral("7s"));
    }

    // A refused delete keeps the row; an accepted one removes it.
    Camera().RefuseCommand(33, 29);
    panel->OnPatrolTableClicked(panel->Form().m_pTreeViewPatrol->SetIndex(0, 0));
    EXPECT_EQ(panel->Form().m_pTreeViewPatrol->GetRowCount(), 2);
    // The camera's routes and points are indexed from 0 here, so this is point 1 of route 1. A
    // preset of 0 marks an unused point, as the check after the accepted delete shows.
    EXPECT_EQ(Camera().Snapshot().routes[0][0].preset, 1);
    Camera().RefuseCommand(33, 0);
    before = Received().size();
    panel->OnPatrolTableClicked(panel->Form().m_pTreeViewPatrol->SetIndex(0, 0));
    EXPECT_EQ(Plain(ReceivedSince(before)), (std::vector<Req>{{33, 1, 1, 1}}));
    EXPECT_EQ(panel->Form().m_pTreeViewPatrol->GetRowCount(), 1);
    EXPECT_EQ(Camera().Snapshot().routes[0][0].preset, 0);
}

TEST_F(PtzPresetPatrolTest, ThePointsPresetListOffersEveryPresetInAListOfBoundedHeight)
{
    CPTZControlWnd* panel = MakePanel();
    StartWith(panel, m_yard);
    panel->Form().m_pTabWidget->setCurrentWidget(panel->Form().m_pTabCruise);
    int offered = 0;
    // Starts at -1 so that the height check fails if the handler never ran or gave up before
    // measuring.
    int popupHeight = -1;
    KestrelUiTest::OnNextModal([&](QWidget* w) {
        auto* preset = w->findChild<QComboBox*>(QStringLiteral("m_pComboPreset"));
        ASSERT_NE(preset, nullptr);
        offered = preset->count();
        preset->showPopup();
        // The list's view sits inside a separate popup window, and it is that window whose height
        // is limited. It is measured once visible and closed again before the dialog is.
        QWidget* popup = preset->view()->window();
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 5000));
        popupHeight = popup->height();
        preset->hidePopup();
        qobject_cast<QDialog*>(w)->reject();
    });
    panel->OnPatrolTableClicked(panel->Form().m_pTreeViewPatrol->SetIndex(0, 0));
    EXPECT_EQ(offered, 255);
    EXPECT_GT(popupHeight, 0);
    EXPECT_LE(popupHeight, 13 * 30) << "a dozen rows, then it scrolls";
}

TEST_F(PtzPresetPatrolTest, AFullRouteShowsItsPointsAndRefusesAnother)
{
    // The route is written to the camera before any panel is bound, so the rows shown must have
    // been read from the camera.
    for (uint32_t p = 1; p <= 32; ++p)
    {
        // Presets cycle through 2, 3 and 1. Point 32 gets 1 + 32 % 3 = 3, which is the Preset 3
        // expected in the last row.
        ASSERT_EQ(Camera().Cruise(30, 2, p, 1 + p % 3), 0u);
    }
    CPTZControlWnd* panel = MakePanel();
    StartWith(panel, m_yard);
    panel->Form().m_pComboPatrol->setCurrentIndex(1);
    panel->Form().m_pTabWidget->setCurrentWidget(panel->Form().m_pTabCruise);
    CTableView* table = panel->Form().m_pTreeViewPatrol;
    // 32 points and the add row make 33 rows, so the add row has index 32.
    ASSERT_EQ(table->GetRowCount(), 33);
    EXPECT_EQ(Cell(panel, 31, 1), QStringLiteral("32"));
    EXPECT_EQ(Cell(panel, 31, 2), QStringLiteral("Preset 3"));
    const uint32_t requests = Camera().Snapshot().requests;
    panel->OnPatrolTableClicked(table->SetIndex(32, 0));
    EXPECT_EQ(Notice(), QStringLiteral("The total patrol path number has already achieved maximum."));
    // An unchanged count shows that the full route is recognised before anything is sent.
    EXPECT_EQ(Camera().Snapshot().requests, requests);
    // Only the last point carries the remove button: a click on a middle point does nothing.
    panel->OnPatrolTableClicked(table->SetIndex(5, 0));
    EXPECT_EQ(Camera().Snapshot().requests, requests);
    EXPECT_EQ(table->GetRowCount(), 33);

    QTest::mouseClick(panel->Form().m_pBtnPatrolRun, Qt::LeftButton);
    // Holds the number of the running route, here 2 for index 1 of the box, and 0 when none runs.
    EXPECT_EQ(Camera().Snapshot().patrolRunning, 2);
    QTest::mouseClick(panel->Form().m_pBtnPatrolStop, Qt::LeftButton);
    EXPECT_EQ(Camera().Snapshot().patrolRunning, 0);
}

TEST_F(PtzPresetPatrolTest, ThePatternButtonsFollowRecordingAndRunning)
{
    CPTZControlWnd* panel = MakePanel();
    StartWith(panel, m_yard);
    auto& f = panel->Form();
    f.m_pTabWidget->setCurrentWidget(f.tab_2);
    EXPECT_TRUE(f.m_pBtnPatternStart->isEnabled());
    QTest::mouseClick(f.m_pBtnPatternStart, Qt::LeftButton);
    EXPECT_TRUE(Camera().Snapshot().recordingPattern);
    EXPECT_TRUE(f.m_pBtnPatternEnd->isEnabled());
    EXPECT_FALSE(f.m_pBtnPatternRun->isEnabled());
    QTest::mousePress(f.m_pBtnRight, Qt::LeftButton);
    // Pans while the recording is on, so the pattern holds a real movement before it is ended and
    // run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Camera().Position().pan > 1; }, 10000));
    QTest::mouseRelease(f.m_pBtnRight, Qt::LeftButton);
    QTest::mouseClick(f.m_pBtnPatternEnd, Qt::LeftButton);
    EXPECT_FALSE(Camera().Snapshot().recordingPattern);
    QTest::mouseClick(f.m_pBtnPatternRun, Qt::LeftButton);
    EXPECT_TRUE(Camera().Snapshot().runningPattern);
    EXPECT_TRUE(f.m_pBtnPatternStop->isEnabled());
    QTest::mouseClick(f.m_pBtnPatternStop, Qt::LeftButton);
    EXPECT_FALSE(Camera().Snapshot().runningPattern);
    EXPECT_TRUE(f.m_pBtnPatternRun->isEnabled());
}

// The pattern state is the channel's, but a second panel learns of it only when it is bound again:
// its Call Pattern stays enabled while the first panel records, and pressing it says why nothing
// runs instead of sending the call into the recording.
TEST_F(PtzPresetPatrolTest, CallingThePatternWhileAnotherPanelRecordsItIsRefusedWithItsReason)
{
    CPTZControlWnd* recorder = MakePanel();
    CPTZControlWnd* caller = MakePanel();
    CPreviewPlayWnd* yard = StartWith(recorder, m_yard);
    // The caller is bound before the recording starts. Bound later it would learn of the
    // recording, and its button would not be in the state this test needs.
    caller->SetControlHandle(yard->PreviewObject());
    recorder->Form().m_pTabWidget->setCurrentWidget(recorder->Form().tab_2);
    caller->Form().m_pTabWidget->setCurrentWidget(caller->Form().tab_2);
    QTest::mouseClick(recorder->Form().m_pBtnPatternStart, Qt::LeftButton);
    ASSERT_TRUE(Camera().Snapshot().recordingPattern);
    ASSERT_TRUE(caller->Form().m_pBtnPatternRun->isEnabled());

    QStringList shown;
    CWarningDlg::SetAnswerProvider([&](const QString& title, const QString& text, bool question) {
        EXPECT_FALSE(question);
        shown << title + QStringLiteral("|") + text;
        return 1;
    });
    const size_t before = Received().size();
    QTest::mouseClick(caller->Form().m_pBtnPatternRun, Qt::LeftButton);
    // All messages are joined before comparing, so a second box would fail the check just as a
    // wrong text would.
    EXPECT_EQ(shown.join(QStringLiteral("; ")).toStdString(), "Information|Please stop recording pattern!");
    EXPECT_TRUE(ReceivedSince(before).empty()) << "nothing goes to the camera";
    EXPECT_TRUE(Camera().Snapshot().recordingPattern);
    EXPECT_FALSE(Camera().Snapshot().runningPattern);

    // Once the recording has ended, the same button runs the pattern.
    QTest::mouseClick(recorder->Form().m_pBtnPatternEnd, Qt::LeftButton);
    ASSERT_FALSE(Camera().Snapshot().recordingPattern);
    QTest::mouseClick(caller->Form().m_pBtnPatternRun, Qt::LeftButton);
    EXPECT_TRUE(Camera().Snapshot().runningPattern);
    // Still one message: the call that succeeds shows no box.
    EXPECT_EQ(shown.size(), 1);
}

// The camera answers every route with the points given: one that breaks its own limits (a dwell of
// 0, a speed outside 1 to 40) before the route's end is refused and the refusal told, with only the
// add row left; what follows the end of a route is never read.
struct StatedRoute
{
    // Also becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores only.
    const char* name;
    std::vector<devsim::SimPatrolPoint> points;
    std::vector<QStringList> rows;  // the rows shown (number, preset, dwell, speed); empty: refused
};
// Test names, not bytes, in the test list.
void PrintTo(const StatedRoute& stated, std::ostream* os)
{
    *os << stated.name;
}

// Each parameter configures the emulated camera through Options, so every stated route gets a
// camera that answers with it from the start.
class PtzHostileRouteTest : public CPtzTest, public ::testing::WithParamInterface<StatedRoute>
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        // The points are copied into the configure function, which may run after Options has
        // returned.
        const std::vector<devsim::SimPatrolPoint> points = GetParam().points;
        options.configure = [points](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == "IPC-Yard-PTZ")
                {
                    device.hostile.patrol = true;
                    device.hostile.patrolPoints = points;
                }
            }
        };
        return options;
    }
};

TEST_P(PtzHostileRouteTest, ARouteIsShownOnlyWithinItsLimits)
{
    const StatedRoute& stated = GetParam();
    CPTZControlWnd* panel = MakePanel();
    StartWith(panel, m_yard);
    // Counted after binding and before the patrol tab is opened, so only what is told on opening
    // the tab is judged.
    const int toldBefore = Told().size();
    panel->Form().m_pTabWidget->setCurrentWidget(panel->Form().m_pTabCruise);
    CTableView* table = panel->Form().m_pTreeViewPatrol;
    // A refused route has no expected rows, which leaves a count of 1. The assertion also stops
    // the test before the loop could ask for rows that are not there.
    ASSERT_EQ(table->GetRowCount(), int(stated.rows.size()) + 1) << "the points and the add row";
    for (int row = 0; row < int(stated.rows.size()); ++row)
    {
        for (int column = 1; column <= 4; ++column)
        {
            // Column 0 is the button column and is not in the expected texts, so table column 1
            // matches list entry 0.
            EXPECT_EQ(table->GetText(row, column), stated.rows[size_t(row)][column - 1]) << row << ", " << column;
        }
    }
    const QStringList told = Told().mid(toldBefore);
    if (stated.rows.empty())
    {
        // One message for the whole route, not one for each point in it.
        ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral("; ")).toStdString();
        EXPECT_TRUE(told.front().contains(QStringLiteral("controls PTZ failed."))) << told.front().toStdString();
    }
    else
    {
        EXPECT_TRUE(told.isEmpty()) << told.join(QStringLiteral("; ")).toStdString();
    }
}

// A point is given as preset, dwell, speed. In speed_above_forty the first point is valid, yet the
// 41 in the second refuses the route as a whole. In nothing_read_after_the_end the point of zeros
// ends the route; the third, with dwell 0 and speed 255, would cause a refusal if it were read.
INSTANTIATE_TEST_SUITE_P(
    Stated, PtzHostileRouteTest,
    ::testing::Values(
        StatedRoute{"dwell_zero", {{1, 0, 4}}, {}}, StatedRoute{"speed_zero", {{1, 5, 0}}, {}},
        StatedRoute{"speed_above_forty", {{1, 5, 4}, {2, 5, 41}}, {}},
        StatedRoute{"every_bit_set", {{255, 255, 255}}, {}},
        StatedRoute{"limits_themselves",
                    {{255, 255, 40}, {1, 1, 1}},
                    {{"1", "Preset 255", "255s", "40"}, {"2", "Preset 1", "1s", "1"}}},
        StatedRoute{"nothing_read_after_the_end", {{2, 5, 4}, {0, 0, 0}, {3, 0, 255}}, {{"1", "Preset 2", "5s", "4"}}}),
    [](const ::testing::TestParamInfo<StatedRoute>& info) { return std::string(info.param.name); });
}  // namespace

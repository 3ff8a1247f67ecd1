// The live view container: division of the 64 windows among the four views, position indexes,
// the cycle question, the exchange of two windows' previews, the keyboard move, tree icons, the
// memory-shortage stop and the first show from a fresh program folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStandardItem>
#include <QtTest/QTest>

#include <array>
#include <cstdlib>
#include <set>

#include "ContainerTestSupport.h"
#include "CyclePreviewParams.h"
#include "CalendarLabel.h"
#include "CalendarWidget.h"
#include "KBCmdReceverMgr.h"
#include "MainViewContainer.h"
#include "MainViewCycleControl.h"
#include "MainViewMulit.h"
#include "MainViewSplitLayout.h"
#include "MainViewTestSupport.h"
#include "PlayWndSeams.h"
#include "PreviewPlayWnd.h"
#include "PreviewWorkState.h"
#include "WorkStateMgr.h"

using ContainerTest::Join;
using ContainerTest::Range;
using Kestrel::CHandle;
using Kestrel::CStream;

namespace {
// The tests open live views through the container and check what then happens to the windows,
// cameras, cycles and recordings. Types 2, 16, 17 and 18 stand for views 0 to 3. Opening or
// closing one of them divides the 64 windows again, so which view a window number belongs to
// depends on the views opened so far. Previews and recordings change state with a delay, so their
// results are polled with a time limit. The PTZ fixture further down registers its panel maker
// before the common set-up runs.
class MainViewContainerTest : public ContainerTest::CContainerTest
{
protected:
    // Every window in exactly one open view, all 64 while any view is open.
    void ExpectDivisionWhole()
    {
        // A multiset keeps a window number that turns up twice, which the distinct count below
        // relies on.
        std::multiset<int> seen;
        for (int v = 0; v < CMainViewContainer::kViewCount; ++v)
        {
            if (!Page(v)->IsOpen())
            {
                EXPECT_TRUE(Numbers(v).empty()) << "closed view " << v;
            }
            for (int n : Numbers(v))
            {
                seen.insert(n);
            }
        }
        // With no view open, no window may belong to a view, so the expected total drops from 64
        // to 0.
        const size_t expected = m_container->GetOpenedMainViewCount() > 0 ? 64 : 0;
        EXPECT_EQ(seen.size(), expected);
        // The total alone can hide a fault: window 5 in two views and window 6 in none still gives
        // 64 entries, but only 63 distinct ones.
        EXPECT_EQ(std::set<int>(seen.begin(), seen.end()).size(), seen.size()) << "a window in two views";
    }
};

// One open or close call, with the complete division expected after it.
struct Step
{
    bool open;
    int type;
    // Expected window numbers by view index, not by type. The vectors are compared element by
    // element, so the order inside a view counts too: after a close, the windows taken over follow
    // the view's own.
    std::array<std::vector<int>, 4> views;
};

// A sequence of steps that starts with all four views closed; each step builds on the division
// left by the one before.
struct DivisionRow
{
    const char* name;
    std::vector<Step> steps;
};

TEST_F(MainViewContainerTest, DivisionFollowsOpeningAndClosing)
{
    const std::vector<int> none;
    // An opening view takes the upper half of the fullest view: view 0 with 0..63 keeps 0..31 and
    // gives 32..63. A closing view's windows go back to the open ones: with views 0 and 2 at 16
    // each, the 32..63 of view 1 is split into 32..47 for view 0 and 48..63 for view 2. Opening a
    // view that is already open changes nothing.
    const std::vector<DivisionRow> rows = {
        {"open_all_four_in_order_then_close_view_1",
         {{true, 2, {Range(0, 63), none, none, none}},
          {true, 16, {Range(0, 31), Range(32, 63), none, none}},
          // view 0 gives on the tie between two views of 32
          {true, 17, {Range(0, 15), Range(32, 63), Range(16, 31), none}},
          {true, 18, {Range(0, 15), Range(32, 47), Range(16, 31), Range(48, 63)}},
          {true, 16, {Range(0, 15), Range(32, 47), Range(16, 31), Range(48, 63)}},
          {false, 16, {Join(Range(0, 15), Range(32, 47)), none, Range(16, 31), Range(48, 63)}}}},
        {"close_one_of_three",
         {{true, 2, {Range(0, 63), none, none, none}},
          {true, 16, {Range(0, 31), Range(32, 63), none, none}},
          {true, 17, {Range(0, 15), Range(32, 63), Range(16, 31), none}},
          {false, 16, {Join(Range(0, 15), Range(32, 47)), none, Join(Range(16, 31), Range(48, 63)), none}}}},
        {"close_the_only_view_then_open_another",
         {{true, 16, {none, Range(0, 63), none, none}},
          {false, 16, {none, none, none, none}},
          {true, 18, {none, none, none, Range(0, 63)}}}},
        {"other_types_and_closed_views_change_nothing",
         {{true, 5, {none, none, none, none}},
          {true, 17, {none, none, Range(0, 63), none}},
          {false, 2, {none, none, Range(0, 63), none}},
          {false, 3, {none, none, Range(0, 63), none}}}},
    };
    for (const DivisionRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        // All rows share one container, so the views left open by the previous row are closed
        // first.
        for (int type : {2, 16, 17, 18})
        {
            m_container->CloseMainView(type);
        }
        int index = 0;
        for (const Step& step : row.steps)
        {
            SCOPED_TRACE(testing::Message() << "step " << index++ << (step.open ? " open " : " close ") << step.type);
            if (step.open)
            {
                CMainViewMulit* page = m_container->OpenMainViewPage(step.type);
                EXPECT_EQ(page, m_container->GetMainView(step.type));
                // The page is null exactly when the type has no view index, as with type 5; for
                // such a type both calls above must agree on null.
                EXPECT_EQ(page != nullptr, CMainViewContainer::GetMainViewIndex(step.type) >= 0);
            }
            else
            {
                m_container->CloseMainView(step.type);
            }
            for (int v = 0; v < 4; ++v)
            {
                EXPECT_EQ(Numbers(v), step.views[size_t(v)]) << "view " << v;
                // An empty expected list also means a closed view. This works because every open
                // view in the table holds at least 16 windows.
                EXPECT_EQ(Page(v)->IsOpen(), !step.views[size_t(v)].empty()) << "view " << v;
            }
            ExpectDivisionWhole();
        }
    }
}

TEST_F(MainViewContainerTest, PositionIndexesNameTheSamePlaceBothWays)
{
    m_container->OpenMainViewPage(2);
    m_container->OpenMainViewPage(16);
    m_container->OpenMainViewPage(17);
    // view 0 holds 0..15, view 1 32..63, view 2 16..31, view 3 nothing
    struct Row
    {
        const char* name;
        // A position index is the view index times 1000 plus the position inside the view: 2005 is
        // position 5 of view 2, which holds 16..31, so window 21.
        int posIndex;
        int wndNo;
    };
    // 1032 is one past the 32 windows of view 1, and 999 reads as position 999 of view 0, so both
    // give -1 and do not run on into another view.
    const Row toWindow[] = {
        {"view_2_position_5", 2005, 21}, {"view_0_first", 0, 0},
        {"view_1_last", 1031, 63},       {"view_1_past_its_end", 1032, -1},
        {"closed_view_3", 3005, -1},     {"negative", -1, -1},
        {"past_view_3", 4000, -1},       {"position_beyond_1000", 999, -1},
    };
    for (const Row& row : toWindow)
    {
        EXPECT_EQ(m_container->PlayWndPosIndexToID(row.posIndex), row.wndNo) << row.name;
    }
    // The columns keep their order, so here the input is the last one. Window 40 is the ninth
    // window of view 1, which starts at 32, hence 1000 + 8 = 1008.
    const Row toPosition[] = {
        {"window_21", 2005, 21}, {"window_40", 1008, 40}, {"window_15", 15, 15},
        {"negative", -1, -1},    {"past_63", -1, 64},
    };
    for (const Row& row : toPosition)
    {
        EXPECT_EQ(m_container->PlayWndIDToPosIndex(row.wndNo), row.posIndex) << row.name;
    }

    m_container->OpenMainViewPage(18);
    // View 1 was the fullest with 32 windows and gave 48..63 to view 3, so position 5 there is 48
    // + 5 = 53.
    EXPECT_EQ(m_container->PlayWndPosIndexToID(3005), 53);
    // With all four views open each window has a place, so going to the position index and back
    // must return the same number for all 64.
    for (int n = 0; n < 64; ++n)
    {
        EXPECT_EQ(m_container->PlayWndPosIndexToID(m_container->PlayWndIDToPosIndex(n)), n) << "window " << n;
    }
    EXPECT_EQ(m_container->GetOpenedIndex(3), 3);
    // 32 is the sum of the 16 windows each in views 0 and 1. It is not the lowest window number of
    // view 2, which is 16.
    EXPECT_EQ(m_container->GetPlayWndStartIndex(2), 32);

    for (int type : {2, 16, 17, 18})
    {
        m_container->CloseMainView(type);
    }
    EXPECT_EQ(m_container->PlayWndIDToPosIndex(0), -1) << "a window of no view";
    EXPECT_EQ(m_container->PlayWndPosIndexToID(0), -1);
}

TEST_F(MainViewContainerTest, OpeningAnotherViewAsksWhileAnyCycleRuns)
{
    m_container->OpenMainViewPage(2);
    m_container->OpenMainViewPage(16);
    // Window 40 lies in view 1, so the cycle runs outside the first view and the question has to
    // take in the other open view.
    ASSERT_TRUE(Wnd(40)->StartGroupCyclePreview(m_core.Group(), 20));
    struct Row
    {
        const char* name;
        int type;
        bool result;
        // Tells a refusal the user may override from a plain one: a closed live view returns false
        // and asks, while a type that is no live view returns false without asking.
        bool ask;
    };
    const Row rows[] = {
        {"open_view", 2, true, false},
        {"closed_view", 17, false, true},
        {"not_a_live_view", 5, false, false},
    };
    for (const Row& row : rows)
    {
        // Starts with the opposite of the expected value, so a call that leaves the output
        // argument unwritten fails the check.
        bool ask = !row.ask;
        EXPECT_EQ(m_container->CanOpenMainView(row.type, ask), row.result) << row.name;
        EXPECT_EQ(ask, row.ask) << row.name;
    }
    EXPECT_TRUE(m_container->IsPlayWndInCyclePreview(40));
    EXPECT_FALSE(m_container->IsPlayWndInCyclePreview(39));

    m_container->StopAllCycle();
    bool ask = true;
    EXPECT_TRUE(m_container->CanOpenMainView(17, ask));
    EXPECT_FALSE(ask);

    // A page's own cycle over its windows asks as well.
    Page(0)->CycleControl()->CyclePanel()->SetCycleTime(20);
    CHandle<Kestrel::CGroup> group = m_core.Group();
    ASSERT_TRUE(Page(0)->CycleControl()->StartGroupCyclePreview(group, true));
    EXPECT_FALSE(m_container->CanOpenMainView(18, ask));
    EXPECT_TRUE(ask);
    // Only the windows of view 0 take part in the page's cycle; window 32 is the first one of view
    // 1.
    EXPECT_TRUE(m_container->IsPlayWndInCyclePreview(0));
    EXPECT_FALSE(m_container->IsPlayWndInCyclePreview(32));
}

TEST_F(MainViewContainerTest, ExchangeMovesTheCamerasAndTheirRecording)
{
    m_container->OpenMainViewPage(2);
    m_container->OpenMainViewPage(16);

    // One window previewing: the empty entry does not start in it, its camera moves to the other.
    Start(3, m_gate);
    // False does not mean that nothing happened: one of the two starts had no camera to show, yet
    // the camera has moved to window 40.
    EXPECT_FALSE(m_container->ExchangePreview(3, 40));
    EXPECT_TRUE(WaitShows(Wnd(40), m_gate));
    EXPECT_TRUE(WaitShows(Wnd(3), CHandle<CStream>()));

    // Both previewing, one recording: the cameras change places and the recording follows its camera.
    Start(3, m_lobby);
    // Window 40 still shows the gate camera from the exchange above, so it can be recorded without
    // another start.
    ASSERT_TRUE(Wnd(40)->UiStartLocalRecord(m_gate));
    // The recording has to be running before the exchange, otherwise there would be nothing to
    // follow the camera.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Wnd(40)->IsLocalRecord(); }, 20000));
    EXPECT_TRUE(m_container->ExchangePreview(40, 3));
    EXPECT_TRUE(WaitShows(Wnd(40), m_lobby));
    EXPECT_TRUE(WaitShows(Wnd(3), m_gate));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Wnd(3)->IsLocalRecord(); }, 20000));
    EXPECT_FALSE(Wnd(40)->IsLocalRecord());
    EXPECT_TRUE(m_container->IsStreamRecord(m_gate));
    // The recording belongs to the camera and not to the window: window 40 now shows the lobby
    // camera, which must not have inherited it.
    EXPECT_FALSE(m_container->IsStreamRecord(m_lobby));
    Wnd(3)->StopLocalRecord();

    // A window of no open view: nothing changes.
    m_container->CloseMainView(16);
    m_container->CloseMainView(2);
    EXPECT_FALSE(m_container->ExchangePreview(3, 40));
}

TEST_F(MainViewContainerTest, PerCameraAnswersAndStopsCoverAllViews)
{
    m_container->OpenMainViewPage(2);
    m_container->OpenMainViewPage(16);
    Start(1, m_gate);
    ASSERT_TRUE(Wnd(33)->StartGroupCyclePreview(m_core.Group(), 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Wnd(33)->IsPreviewing(); }, 20000));
    const CHandle<CStream> cycled = Wnd(33)->GetPreviewStream();
    ASSERT_FALSE(cycled.IsEmpty());
    // The stops below tell the two windows apart by camera, so the cycle must not be showing the
    // gate camera as well.
    ASSERT_FALSE(cycled == m_gate) << "the group's first camera is not the gate's";

    EXPECT_TRUE(m_container->IsStreamPreview(m_gate));
    EXPECT_TRUE(m_container->IsStreamNormalPreview(m_gate));
    EXPECT_TRUE(m_container->IsStreamCyclePreview(cycled));
    // Only two of the 64 windows were started, so an empty handle compared with the idle ones
    // would wrongly answer yes.
    EXPECT_FALSE(m_container->IsStreamPreview(CHandle<CStream>()));

    // The normal stop leaves the cycle's window showing.
    m_container->StopStreamNormalPreview(cycled);
    m_container->StopStreamNormalPreview(m_gate);
    EXPECT_TRUE(WaitShows(Wnd(1), CHandle<CStream>()));
    EXPECT_TRUE(Wnd(33)->IsSingalCyclePreview());
    // A stop with the cycle ends the cycle and the preview.
    m_container->StopStreamPreview(cycled, true);
    EXPECT_FALSE(Wnd(33)->IsSingalCyclePreview());
    EXPECT_TRUE(WaitShows(Wnd(33), CHandle<CStream>()));
}

TEST_F(MainViewContainerTest, KeyboardMovesStayInsideTheView)
{
    m_container->OpenMainViewPage(2);
    m_container->OpenMainViewPage(16);
    // Four windows in two rows, 0 1 above 2 3, so down from 1 gives 3 and left from 3 gives 2.
    Page(0)->SetLayoutType(CMainViewMulit::SplitType(qKestrel::struSplitTypeData::SPLIT_2X2_4));
    Page(0)->resize(1200, 800);
    Page(0)->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Page(0)));
    struct Row
    {
        const char* name;
        int from;
        CMainViewContainer::SelectWindowMoveDirection direction;
        int to;
    };
    const Row rows[] = {
        {"up_from_top_row_stays", 0, CMainViewContainer::MOVE_UP, 0},
        {"right", 0, CMainViewContainer::MOVE_RIGHT, 1},
        {"down", 1, CMainViewContainer::MOVE_DOWN, 3},
        {"left", 3, CMainViewContainer::MOVE_LEFT, 2},
        {"window_of_no_view", 64, CMainViewContainer::MOVE_UP, -1},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(m_container->MoveSelectPlayWndToNext(row.from, row.direction), row.to) << row.name;
        // A move that stays put selects nothing new, and -1 names no window to compare with. The
        // remaining targets 1, 3 and 2 all differ, so a selection left over from the row before
        // would be noticed.
        if (row.to >= 0 && row.to != row.from)
        {
            EXPECT_EQ(Page(0)->GetSelectedPlayWnd(), Wnd(row.to)) << row.name;
            // The keyboard manager is a singleton with its own current window index, which must
            // stay in step with the page's selection.
            EXPECT_EQ(Kestrel::CSingleton<CKBCmdReceverMgr>::Instance()->GetCurPreviewWndIndex(), row.to) << row.name;
        }
    }
}

TEST_F(MainViewContainerTest, TreeIconFollowsPreviewAndRecording)
{
    m_container->OpenMainViewPage(2);
    QStandardItem* item = m_container->GetStreamItem(m_gate);
    ASSERT_NE(item, nullptr);
    // Icons are compared as 16 x 16 images, because QIcon has no equality operator.
    const auto shows = [&](const char* path) {
        const QImage expected = QIcon(QString::fromLatin1(path)).pixmap(16, 16).toImage();
        // A missing resource gives a null image, which would equal that of an item without an
        // icon, so the comparison could pass for nothing. EXPECT is used since ASSERT cannot
        // return from a lambda that yields a bool.
        EXPECT_FALSE(expected.isNull()) << path;
        return QTest::qWaitFor(
            [&] { return item->data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage() == expected; }, 20000);
    };
    Start(5, m_gate);
    EXPECT_TRUE(shows(":/images/public/TreeView/camera_playing.png"));
    ASSERT_TRUE(Wnd(5)->UiStartLocalRecord(m_gate));
    EXPECT_TRUE(shows(":/images/public/TreeView/camera_recording.png"));
    Wnd(5)->StopLocalRecord();
    // Only the recording has ended; the camera still plays, so the icon goes back one stage and
    // not to the idle one.
    EXPECT_TRUE(shows(":/images/public/TreeView/camera_playing.png"));
    Wnd(5)->StopPreview();
    EXPECT_TRUE(shows(":/images/public/TreeView/camera.png"));
}

// The shared PTZ panel as a maker gives it, recording what the container asks of it.
class CRecordingPtzPanel : public QWidget, public IPtzPanel
{
public:
    // The explicit hide keeps the panel hidden when its parent page is shown, so only a direct
    // show() on it makes it appear.
    explicit CRecordingPtzPanel(QWidget* parent) : QWidget(parent) { hide(); }
    QWidget* PanelWidget() override { return this; }
    void SetEnableControl(bool enable) override { m_bEnabled = enable; }
    bool IsEnableControl() override { return m_bEnabled; }
    void PTZControl(int, int, int) override {}
    // The pointer is kept for comparison only; the panel neither owns the preview nor calls it.
    void SetControlHandle(Kestrel::CPreviewStream* preview) override { m_pBound = preview; }
    Kestrel::CPreviewStream* GetControlHandle() override { return m_pBound; }
    CHandle<CStream> GetStream() override { return CHandle<CStream>(); }
    // Counts only the calls that end 3D positioning; a stop with the third flag unset leaves the
    // count alone.
    void StopAutoPattern3DPos(bool, bool, bool position3D) override { m_n3DStops += position3D ? 1 : 0; }
    void PTZSelZoomIn(const NET_KX_POINT_FRAME&) override {}

    int m_n3DStops = 0;

private:
    bool m_bEnabled = true;
    Kestrel::CPreviewStream* m_pBound = nullptr;
};

class ContainerPtzTest : public MainViewContainerTest
{
protected:
    void SetUp() override
    {
        // The maker has to be in place before the base set-up, during which the container asks for
        // its panel. The play area becomes the panel's Qt parent and so deletes it.
        CMainViewContainer::SetPtzPanelMaker([this](QWidget* playArea) {
            m_pPanel = new CRecordingPtzPanel(playArea);
            return m_pPanel;
        });
        MainViewContainerTest::SetUp();
    }
    void TearDown() override
    {
        MainViewContainerTest::TearDown();
        // The maker is static and captures this fixture, so it is cleared once the base tear-down
        // is done; left in place, a later container would call into a destroyed object.
        CMainViewContainer::SetPtzPanelMaker({});
    }

    // Not owned here, and not to be used after the base tear-down, when its parent may be gone.
    CRecordingPtzPanel* m_pPanel = nullptr;
};

// When the last live preview of all views stops, the panel closes as its own close button would:
// 3D positioning ends, it hides and lets go of the preview it was bound to.
TEST_F(ContainerPtzTest, TheLastPreviewStoppingClosesThePanel)
{
    ASSERT_NE(m_pPanel, nullptr);
    m_container->OpenMainViewPage(2);
    m_container->OpenMainViewPage(16);
    Start(3, m_gate);
    Start(40, m_lobby);
    m_pPanel->SetControlHandle(Wnd(3)->PreviewObject());
    m_pPanel->show();

    // The panel lies on a page that is not on the screen here: shown means not hidden.
    Wnd(3)->StopPreview();
    ASSERT_TRUE(WaitShows(Wnd(3), CHandle<CStream>()));
    // Delivers events still queued after the stop, so that a panel closed too early would show up
    // in the checks below.
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_pPanel->isHidden()) << "a view still plays";
    // The panel is bound to the very preview that has stopped and still stays open: what counts is
    // whether any view plays, not the bound window.
    EXPECT_EQ(m_pPanel->GetControlHandle(), Wnd(3)->PreviewObject());
    EXPECT_EQ(m_pPanel->m_n3DStops, 0);

    Wnd(40)->StopPreview();
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_pPanel->GetControlHandle() == nullptr; }, 20000));
    // Checked without another wait, so hiding and the 3D stop must be done by the time the handle
    // reads null.
    EXPECT_TRUE(m_pPanel->isHidden());
    // Exactly one: the first stop must not have counted, and the closing must not run twice.
    EXPECT_EQ(m_pPanel->m_n3DStops, 1);
}

TEST_F(MainViewContainerTest, MemoryShortageLogsThePreviewsAndStopsThem)
{
    m_container->OpenMainViewPage(2);
    Start(2, m_gate);
    m_container->SetMemNotEnoughStopPlay();
    EXPECT_TRUE(WaitShows(Wnd(2), CHandle<CStream>()));
    const std::string log = m_core.ClientLog();
    EXPECT_NE(log.find("memory is short"), std::string::npos);
    // View 0 holds all 64 windows here, so window number and position are both 2.
    EXPECT_NE(log.find("window 2 position 2 camera " + m_gate->GetName() + ": normal preview"), std::string::npos)
        << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
}
}  // namespace

TEST_F(MainViewContainerTest, CurrentDateReachesTheCalendarOfEveryPage)
{
    for (int type = 2; type <= 5; ++type)
    {
        m_container->OpenMainViewPage(type);
    }
    const QDate date(2026, 3, 14);
    m_container->SetCurrentDate(date);
    for (int v = 0; v < CMainViewContainer::kViewCount; ++v)
    {
        auto* label = Page(v)->findChild<CCalendarLabel*>();
        // Stops the test before a missing label is dereferenced below.
        ASSERT_NE(label, nullptr) << "view " << v;
        EXPECT_EQ(label->GetCalendarWidget()->SelectedDate(), date) << "view " << v;
    }
}

// A fresh program folder holds no layout files: the first show restores them and draws the chosen
// layout (the 2 x 2 one, or the one saved at the last exit), each window in its cell of the grid.
TEST_F(MainViewContainerTest, AFreshProgramFolderShowsTheChosenLayoutAtTheFirstShow)
{
    MainViewTest::CScopedAppStyleSheet style;
    const struct
    {
        const char* name;
        std::string saved;  // the live view's layout text of the last exit
        int grid;           // windows per row and column
    } rows[] = {
        {"nothing_saved", "", 2},
        {"three_by_three_saved", "0-4_1-0_2-0_3-0_", 3},
    };
    for (const auto& row : rows)
    {
        // The container from the set-up goes first, so that the new one below starts with the
        // folder already removed. Doing this for each row also clears away the files that the
        // first row's show has written.
        TearDownContainer();
        ASSERT_TRUE(QDir(QFileInfo(MainViewTest::DefaultFile()).absolutePath()).removeRecursively());
        // The saved layout must be set before the new container is built and restored, or the show
        // would use the previous row's state.
        Kestrel::CWorkStateMgr::Instance()->GetPreviewWorkState().SetParam(row.saved);
        m_container = std::make_unique<CMainViewContainer>();
        CMainViewMulit* page = m_container->OpenMainViewPage(2);
        ASSERT_NE(page, nullptr) << row.name;
        page->resize(1024, 768);
        page->show();
        m_container->RestoreState();

        const int n = row.grid;
        QWidget* area = page->GetPlayArea();
        // Window i belongs in column i % n and row i / n, so with n = 3 window 5 is in column 2 of
        // row 1. Multiplying before dividing spreads the remainder: in an area 1000 wide, column 2
        // starts at 666 and is 333 wide. One pixel of difference is allowed for other ways of
        // rounding.
        const auto inCell = [&](int i) {
            // Read again on each poll, because the play area can still change size while the
            // layout settles.
            const QRect cells = area->contentsRect();
            const QRect cell(cells.x() + cells.width() * (i % n) / n, cells.y() + cells.height() * (i / n) / n,
                             cells.width() / n, cells.height() / n);
            const QRect shown = page->GetAllPlayWnd()[i]->geometry();
            return page->GetAllPlayWnd()[i]->isVisible() && std::abs(shown.x() - cell.x()) <= 1 &&
                   std::abs(shown.y() - cell.y()) <= 1 && std::abs(shown.width() - cell.width()) <= 1 &&
                   std::abs(shown.height() - cell.height()) <= 1;
        };
        for (int i = 0; i < n * n; ++i)
        {
            EXPECT_TRUE(QTest::qWaitFor([&] { return inCell(i); }, 5000))
                << row.name << ": window " << i << " at " << page->GetAllPlayWnd()[i]->geometry().x() << ","
                << page->GetAllPlayWnd()[i]->geometry().y() << " " << page->GetAllPlayWnd()[i]->width() << "x"
                << page->GetAllPlayWnd()[i]->height();
        }
        // The first window outside the grid, number 4 or 9, must stay hidden.
        EXPECT_FALSE(page->GetAllPlayWnd()[n * n]->isVisible()) << row.name;
        EXPECT_EQ(page->Layout()->GetShowPlayWndCount(), n * n) << row.name;

        // The standard file is the shipped one; the custom one can be written.
        EXPECT_EQ(MainViewTest::ReadBytes(MainViewTest::DefaultFile()),
                  MainViewTest::ReadBytes(MainViewTest::StagedLayoutFile("Default.xml")))
            << row.name;
        EXPECT_TRUE(QFileInfo(MainViewTest::DefaultFile()).permissions() & QFile::WriteOwner) << row.name;
        EXPECT_EQ(MainViewTest::ReadBytes(MainViewTest::CustomFile()).trimmed(), QByteArray("<Config/>")) << row.name;

        // Pictures are written only when this variable is set; the row name in the file name keeps
        // one row from overwriting the other.
        const QByteArray folder = qgetenv("KESTREL_SCREENSHOT_DIR");
        if (!folder.isEmpty())
        {
            QDir().mkpath(QString::fromLocal8Bit(folder));
            page->grab().save(QString::fromLocal8Bit(folder) +
                              QStringLiteral("/LiveViewFirstShow-%1.png").arg(QLatin1String(row.name)));
        }
    }
}

// Page container windows: pages by type, tabs, closing, drags and the window records.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QCursor>
#include <QStackedWidget>
#include <QTest>

#include "BaseDragFrame.h"
#include "ClientRestoreMgr.h"
#include "PagesTestSupport.h"
#include "TabScene.h"
#include "TabView.h"
#include "UiEvent.h"
#include "UiHelper.h"
#include "UiSingleton.h"
#include "WarningDlg.h"

namespace PagesTest {
namespace {
using Type = qKestrel::struFrameTypeData;

// Drives page container windows through show and select events, direct calls of their tab handlers
// and simulated mouse drags. After each step the tests compare the page types in the tab strip
// with the record that ClientRestoreMgr keeps for that window, and often with the page area and
// the calls logged by the fakes. Windows are numbered from 0 in the order they are made, and
// window 0 acts as the main container.
QList<int> TabTypes(CBaseDragFrame* window)
{
    QList<int> types;
    for (int i = 0; i < window->GetTabScene()->Count(); ++i)
    {
        types.append(window->GetTabScene()->TabData(i).toInt());
    }
    return types;
}

// Reads the type stored with the selected tab. QVariant turns missing data into 0, which is not in
// the fake page table.
int CurrentType(CBaseDragFrame* window)
{
    return window->GetTabScene()->TabData(window->GetTabScene()->CurrentIndex()).toInt();
}

class PageContainerTest : public PagesFixture
{
};

TEST_F(PageContainerTest, PagesOpenByTypeBehindTheFixedControlPanel)
{
    CBaseDragFrame* main = NewWindow();
    ASSERT_EQ(main->GetWndId(), 0);
    SendShowPage(main, Type::FRAME_CONTROL_PANEL);
    EXPECT_EQ(TabTypes(main), QList<int>({1}));
    EXPECT_TRUE(main->GetTabScene()->Item(0)->IsFixed());
    EXPECT_EQ(Record(0), QList<int>({1}));

    SendShowPage(main, Type::FRAME_DEVICE);
    SendShowPage(main, Type::FRAME_LOCAL_LOG);
    // New pages go directly behind the fixed tab, not at the end: {1} becomes {1, 9} and then {1,
    // 7, 9}.
    EXPECT_EQ(TabTypes(main), QList<int>({1, 7, 9}));
    EXPECT_EQ(Record(0), QList<int>({1, 7, 9}));
    EXPECT_EQ(CurrentType(main), 7);
    EXPECT_EQ(CurrentRecord(0), 7);
    EXPECT_EQ(main->GetPageArea()->currentWidget(), m_store.Page(7));
    EXPECT_TRUE(m_store.Page(7)->GetVisible());
    EXPECT_EQ(m_store.Page(7)->m_nShowInTab, 1);

    // A page that stands here already is selected, not inserted again.
    SendShowPage(main, Type::FRAME_DEVICE);
    EXPECT_EQ(TabTypes(main), QList<int>({1, 7, 9}));
    EXPECT_EQ(CurrentType(main), 9);
    EXPECT_EQ(CurrentRecord(0), 9);
    EXPECT_EQ(main->GetPageArea()->currentWidget(), m_store.Page(9));
    EXPECT_EQ(m_store.Page(9)->m_nShowInTab, 1);

    // A type outside the page table changes nothing.
    SendShowPage(main, 12);
    EXPECT_EQ(TabTypes(main), QList<int>({1, 7, 9}));
}

TEST_F(PageContainerTest, PageOfAnotherWindowMakesNoTabAndShowViewFindsItsWindow)
{
    CBaseDragFrame* main = NewWindow();
    CBaseDragFrame* second = NewWindow();
    ASSERT_EQ(second->GetWndId(), 1);
    SendShowPage(main, Type::FRAME_CONTROL_PANEL);
    SendShowPage(second, Type::FRAME_EMAP);
    SendShowPage(second, Type::FRAME_USER);
    EXPECT_EQ(CurrentType(second), 8);

    // Page 3 already stands in the second window. A show event sent to the main window neither
    // takes it over nor selects it there.
    SendShowPage(main, Type::FRAME_EMAP);
    EXPECT_EQ(TabTypes(main), QList<int>({1}));
    EXPECT_EQ(CurrentType(second), 8);

    // This way goes through the store's ShowView, which looks up the window that holds the page
    // and shows it there, so the second window changes its selection.
    main->GetWindowTitle()->ShowPage(Type::FRAME_EMAP);
    EXPECT_EQ(m_store.m_vecShowView, std::vector<int>({3}));
    EXPECT_EQ(CurrentType(second), 3);
    EXPECT_EQ(CurrentRecord(1), 3);
}

TEST_F(PageContainerTest, ClosingTabsFollowTheRecords)
{
    CBaseDragFrame* main = NewWindow();
    auto* title = static_cast<FakeTitle*>(main->GetWindowTitle());
    SendShowPage(main, Type::FRAME_DEVICE);
    // A first page other than the control panel is not fixed, so later pages are placed in front
    // of it.
    EXPECT_FALSE(main->GetTabScene()->Item(0)->IsFixed());

    // The last tab of the main container closes the main window instead.
    main->OnTabClosed(0);
    EXPECT_EQ(title->m_nCloseWindow, 1);
    EXPECT_EQ(TabTypes(main), QList<int>({9}));

    SendShowPage(main, Type::FRAME_ALARM_EVENT);
    SendShowPage(main, Type::FRAME_MAIN_VIEW2);
    EXPECT_EQ(m_live.m_vecOpened, std::vector<int>({16}));
    EXPECT_EQ(TabTypes(main), QList<int>({16, 15, 9}));
    // The tab list is copied while the signal is being emitted, which shows that the alarm tab is
    // gone before listeners are told.
    QList<int> tabsAtAlarmSignal;
    QObject::connect(main, &CBaseDragFrame::SignalCloseAlarmFromTab, main,
                     [&]() { tabsAtAlarmSignal = TabTypes(main); });

    main->OnTabClosed(1);
    EXPECT_EQ(tabsAtAlarmSignal, QList<int>({16, 9}));
    EXPECT_FALSE(m_store.Page(15)->GetVisible());
    EXPECT_EQ(Record(0), QList<int>({16, 9}));

    main->OnTabClosed(0);
    // Closing a live-view tab must also tell the live-view host, just as opening it did.
    EXPECT_EQ(m_live.m_vecClosed, std::vector<int>({16}));
    EXPECT_EQ(TabTypes(main), QList<int>({9}));
    // Page 9 was not fixed when it was opened, but becomes so once it is the only tab left.
    EXPECT_TRUE(main->GetTabScene()->Item(0)->IsFixed());
    EXPECT_EQ(Record(0), QList<int>({9}));
    // The main container's pages stay in it.
    EXPECT_NE(m_store.Page(16)->parent(), nullptr);
}

TEST_F(PageContainerTest, SecondaryWindowClosesWithItsLastTabAndLetsThePageGo)
{
    NewWindow();
    // The window deletes itself later, so a QPointer is used to see when it is gone.
    QPointer<CBaseDragFrame> second = NewWindow();
    SendShowPage(second, Type::FRAME_NVR);
    ASSERT_EQ(Record(1), QList<int>({10}));
    FakePage* page = m_store.Page(10);

    second->OnTabClosed(0);
    ASSERT_TRUE(Settle([&]() { return second.isNull(); }));
    EXPECT_EQ(m_store.Page(10), page);
    // The page has to lose its parent before the window dies, because a QWidget deletes its
    // children. The store still holds the same page and can show it elsewhere.
    EXPECT_EQ(page->parent(), nullptr);
    EXPECT_FALSE(page->GetVisible());
    EXPECT_EQ(CUiSingleton<ClientRestoreMgr>::Instance()->GetWndById(1), nullptr);
}

TEST_F(PageContainerTest, CloseAsksEachTabOnceAndKeepsExactlyTheRefusingOnes)
{
    NewWindow();
    CBaseDragFrame* second = NewWindow();
    for (int type : {Type::FRAME_USER, Type::FRAME_DEVICE, Type::FRAME_NVR, Type::FRAME_SMS})
    {
        SendShowPage(second, type);
    }
    // Each new tab goes to the front, so the order is the reverse of opening.
    ASSERT_EQ(TabTypes(second), QList<int>({11, 10, 9, 8}));
    m_store.Page(11)->m_bAllowClose = false;
    m_store.Page(9)->m_bAllowClose = false;

    EXPECT_FALSE(second->close());
    EXPECT_EQ(TabTypes(second), QList<int>({11, 9}));
    EXPECT_EQ(Record(1), QList<int>({11, 9}));
    // Tabs disappear while the window is asking them. The count of one per page shows that none is
    // skipped or asked twice as the indexes shift.
    for (int type : {8, 9, 10, 11})
    {
        EXPECT_EQ(m_store.Page(type)->m_nCloseAsked, 1) << type;
    }
    EXPECT_TRUE(second->isVisible());

    m_store.Page(11)->m_bAllowClose = true;
    m_store.Page(9)->m_bAllowClose = true;
    // After a successful close the window is destroyed, so only the guard may be looked at.
    QPointer<CBaseDragFrame> guard = second;
    EXPECT_TRUE(second->close());
    EXPECT_TRUE(Settle([&]() { return guard.isNull(); }));
}

TEST_F(PageContainerTest, EventsShowSelectAndAskForTheSystemOptions)
{
    // The small width is needed further down, where some tabs must not fit into the strip.
    CBaseDragFrame* main = NewWindow(360);
    auto* title = static_cast<FakeTitle*>(main->GetWindowTitle());
    QSignalSpy maxAlarm(main, &CBaseDragFrame::SignalShowMaxAlarm);
    SendShowPage(main, Type::FRAME_ALARM_EVENT);
    SendShowPage(main, Type::FRAME_ALARM_EVENT);
    // The signal comes with each alarm request, also when the alarm page is already open.
    EXPECT_EQ(maxAlarm.count(), 2);

    SendShowPage(main, Type::FRAME_SYSTEM_OPTION);
    // The system options are handed to the title bar with page 0 and never become a tab.
    EXPECT_EQ(title->m_vecSystemPages, std::vector<int>({0}));
    EXPECT_EQ(TabTypes(main), QList<int>({15}));

    // A narrow strip hides the later tabs; 1103 selects only a shown one.
    for (int type : {3, 4, 5, 6})
    {
        SendShowPage(main, type);
    }
    CTabScene* strip = main->GetTabScene();
    // Both conditions are needed for the rest to mean anything: at least one tab is shown and at
    // least one is hidden.
    ASSERT_GT(strip->ShowCount(), 0);
    ASSERT_LT(strip->ShowCount(), strip->Count());
    const int hiddenType = strip->TabData(strip->Count() - 1).toInt();
    const int shownType = strip->TabData(strip->ShowCount() - 1).toInt();
    // postEvent takes ownership of the event, so it has to come from the heap. The lambda is
    // called on the spot and only builds it.
    QCoreApplication::postEvent(main, [hiddenType]() {
        auto* event = new qKestrel::CCustomEvent(CBaseDragFrame::kSelectPageEvent);
        event->SetData(hiddenType, Qt::UserRole);
        return event;
    }());
    // Delivers the events posted to this window at once, without running an event loop.
    QCoreApplication::sendPostedEvents(main);
    // The request for the hidden tab is ignored and page 6, opened last, stays selected.
    EXPECT_EQ(CurrentType(main), 6);
    auto* select = new qKestrel::CCustomEvent(CBaseDragFrame::kSelectPageEvent);
    select->SetData(shownType, Qt::UserRole);
    QCoreApplication::postEvent(main, select);
    QCoreApplication::sendPostedEvents(main);
    EXPECT_EQ(CurrentType(main), shownType);
    EXPECT_EQ(CurrentRecord(0), shownType);
}

TEST_F(PageContainerTest, LiveViewRequestAsksBeforeStoppingCyclePreviews)
{
    CBaseDragFrame* main = NewWindow();
    m_live.m_bCanOpen = false;
    int asked = 0;
    int answer = 0;
    // The provider stands in for the dialog. It holds answer by reference, so changing the
    // variable later changes the next reply.
    CWarningDlg::SetAnswerProvider([&](const QString&, const QString& text, bool question) {
        ++asked;
        EXPECT_TRUE(question);
        EXPECT_EQ(text, "This operation will stop all cycle preview, do you want continue?");
        return answer;
    });
    main->OnShowPage(Type::FRAME_MAIN_VIEW);
    EXPECT_EQ(asked, 1);
    // Answer 0 ends the request before the store is asked or a cycle is stopped.
    EXPECT_TRUE(m_store.m_vecShowView.empty());
    EXPECT_EQ(m_live.m_nCycleStops, 0);

    answer = 1;
    main->OnShowPage(Type::FRAME_MAIN_VIEW);
    EXPECT_EQ(m_live.m_nCycleStops, 1);
    // The store is asked for 16, the value that its GetRealMainViewType returns.
    EXPECT_EQ(m_store.m_vecShowView, std::vector<int>({16}));
    EXPECT_EQ(TabTypes(main), QList<int>({16}));

    // Other pages go straight to the store.
    main->OnShowPage(Type::FRAME_EMAP);
    // The count stays at 2 although the live-view host still refuses, so only live-view requests
    // lead to the question.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(m_store.m_vecShowView, std::vector<int>({16, 3}));
    EXPECT_EQ(TabTypes(main), QList<int>({3, 16}));
}

TEST_F(PageContainerTest, StatusWidgetAndShellSignalsReachTheirTargets)
{
    QWidget mainWindow;
    auto* main = new CBaseDragFrame(&mainWindow);
    // Registered like the windows from NewWindow, so TearDown can find it.
    m_vecWindows.push_back(main);
    auto* status = static_cast<FakeStatus*>(main->GetStatusWidget());
    auto* title = static_cast<FakeTitle*>(main->GetWindowTitle());
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->m_pMain, &mainWindow);
    EXPECT_TRUE(status->isHidden());
    // The restore manager keeps the parent under the window's number, beside the window itself.
    EXPECT_EQ(CUiSingleton<ClientRestoreMgr>::Instance()->GetParentWndById(0), &mainWindow);

    emit status->SignalCurrentDateChange(QDate(2024, 5, 6));
    emit status->SignalMemNotEnough();
    EXPECT_EQ(m_live.m_date, QDate(2024, 5, 6));
    EXPECT_EQ(m_live.m_nMemStops, 1);
    main->ShowSize(1280, 1024);
    EXPECT_EQ(title->m_vecSizes, std::vector<QSize>({QSize(1280, 1024)}));
    main->CloseDragFrame();
    EXPECT_EQ(status->m_nStops, 1);
    // The window goes before its parent on the stack does. The QPointer in m_vecWindows then turns
    // null, so TearDown does not delete it again.
    delete main;
}

TEST_F(PageContainerTest, DragAwayAndOutMovesThePageIntoANewWindow)
{
    CBaseDragFrame* main = NewWindow();
    SendShowPage(main, Type::FRAME_CONTROL_PANEL);
    SendShowPage(main, Type::FRAME_EVENT_SEARCH);
    CTabScene* strip = main->GetTabScene();
    // Puts the pending drag data in place by hand, as if page 4 had been pulled from the strip.
    strip->SetDragOutTab(new CTabItem(QIcon(), "Page 4", strip), 4);

    main->OnDragLeaveTabBar();
    EXPECT_FALSE(m_store.Page(4)->GetVisible());
    EXPECT_EQ(Record(0), QList<int>({1}));
    EXPECT_FALSE(strip->DragPixmap().isNull());
    // The picture carried with the pointer is limited to 600 x 400, however large the page is.
    EXPECT_LE(strip->DragPixmap().width(), 600);
    EXPECT_LE(strip->DragPixmap().height(), 400);

    // Let go near the screen's bottom-right corner: the new window stays on the screen.
    const QRect screen(0, 0, 1280, 1024);
    // A made-up single screen keeps the result independent of the display that runs the test.
    qKestrel::SetScreenGeometrySource([screen] { return QList<qKestrel::ScreenGeometry>{{screen, screen}}; });
    // With its corner at the pointer a window 1024 wide would reach x 2294, far beyond 1280. To
    // fit, a 1024 x 768 window must start at 256 or less on both axes.
    QCursor::setPos(1270, 1000);
    main->OnDragOutTabBar();
    // The source is reset before the first assertion that can leave the test, so it cannot leak
    // into others.
    qKestrel::SetScreenGeometrySource({});
    auto* second = qobject_cast<CBaseDragFrame*>(CUiSingleton<ClientRestoreMgr>::Instance()->GetWndById(1));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(second->isWindow());
    EXPECT_TRUE(screen.contains(second->geometry()))
        << second->x() << "," << second->y() << " " << second->width() << " x " << second->height();
    EXPECT_EQ(TabTypes(second), QList<int>({4}));
    EXPECT_EQ(Record(1), QList<int>({4}));
    EXPECT_EQ(second->GetPageArea()->currentWidget(), m_store.Page(4));
    EXPECT_EQ(static_cast<FakeTitle*>(second->GetWindowTitle())->m_vecSizes, std::vector<QSize>({QSize(1024, 768)}));
}

// A tab pulled out of the strip with the mouse and let go away from every strip gets a window of
// its own; pulled back into the strip before the release it stays.
TEST_F(PageContainerTest, TabPulledOutOfTheStripWithTheMouseGetsItsOwnWindow)
{
    CBaseDragFrame* main = NewWindow();
    SendShowPage(main, Type::FRAME_CONTROL_PANEL);
    SendShowPage(main, Type::FRAME_EVENT_SEARCH);
    SendShowPage(main, Type::FRAME_EMAP);
    CTabScene* strip = main->GetTabScene();
    auto* view = main->findChild<CTabView*>();
    ASSERT_NE(view, nullptr);
    QWidget* viewport = view->viewport();
    // Worked out anew at each call, because tabs move when one is added or taken away.
    auto tabPoint = [&](int index) { return view->mapFromScene(strip->Item(index)->sceneBoundingRect().center()); };
    auto drag = [&](const QPoint& from, const QList<QPoint>& path) {
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        for (const QPoint& point : path)
        {
            QTest::mouseMove(viewport, point);
        }
        // Sets the real cursor too, so that code asking QCursor::pos() during the release gets the
        // same point as the event.
        QCursor::setPos(viewport->mapToGlobal(path.last()));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, path.last());
    };

    const QList<int> tabs = TabTypes(main);
    ASSERT_EQ(tabs.size(), 3);
    // The strip reads {1, 3, 4} here, so page 3 is torn out and page 4 stays.
    const int torn = tabs.at(1);
    const int kept = tabs.at(2);
    const QPoint start = tabPoint(1);
    // Added to any point within the strip, this ends at least 40 pixels past the tear-off
    // distance.
    const int below = view->height() + CTabScene::kTearOffDistance + 40;
    // Goes far below the strip and then back to 5 pixels beside the start, so the release happens
    // over the strip.
    drag(start, {start + QPoint(0, below), start + QPoint(5, 0)});
    EXPECT_EQ(TabTypes(main), tabs) << "back in the strip before the release";
    EXPECT_EQ(CUiSingleton<ClientRestoreMgr>::Instance()->GetWndById(1), nullptr);

    // The short first step begins the drag inside the strip, and the second leaves it.
    drag(tabPoint(1), {tabPoint(1) + QPoint(0, 10), tabPoint(1) + QPoint(30, below)});
    EXPECT_EQ(TabTypes(main), QList<int>({1, kept}));
    EXPECT_EQ(Record(0), QList<int>({1, kept}));
    auto* second = qobject_cast<CBaseDragFrame*>(CUiSingleton<ClientRestoreMgr>::Instance()->GetWndById(1));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(second->isWindow());
    EXPECT_EQ(TabTypes(second), QList<int>({torn}));
    EXPECT_EQ(Record(1), QList<int>({torn}));
    EXPECT_EQ(second->GetPageArea()->currentWidget(), m_store.Page(torn));
    EXPECT_EQ(main->GetPageArea()->currentWidget(), m_store.Page(CurrentType(main)));

    // The fixed control panel stays where it is.
    drag(tabPoint(0), {tabPoint(0) + QPoint(0, below)});
    EXPECT_EQ(TabTypes(main), QList<int>({1, kept}));
}

TEST_F(PageContainerTest, DragOutWithoutAPageMakesNoWindow)
{
    CBaseDragFrame* main = NewWindow();
    SendShowPage(main, Type::FRAME_EVENT_SEARCH);
    CTabScene* strip = main->GetTabScene();
    // Every new container takes a number from the store, so an unchanged counter means that no
    // window was made, not even a short-lived one.
    const int windowsBefore = m_store.m_nCounter;

    main->OnDragOutTabBar();            // no pending data at all
    strip->SetDragOutTab(nullptr, 12);  // a type without a page
    main->OnDragOutTabBar();
    // Text that is no number converts to 0, which has no page either.
    strip->SetDragOutTab(nullptr, QStringLiteral("garbage"));
    main->OnDragOutTabBar();

    EXPECT_EQ(m_store.m_nCounter, windowsBefore);
    EXPECT_EQ(CUiSingleton<ClientRestoreMgr>::Instance()->GetWndById(1), nullptr);
    EXPECT_EQ(Record(0), QList<int>({4}));
}

TEST_F(PageContainerTest, ReorderAndDropsUpdateTheRecord)
{
    CBaseDragFrame* main = NewWindow();
    SendShowPage(main, Type::FRAME_CONTROL_PANEL);
    SendShowPage(main, Type::FRAME_EMAP);
    SendShowPage(main, Type::FRAME_USER);
    ASSERT_EQ(Record(0), QList<int>({1, 8, 3}));
    // Moving index 2 to index 1 turns {1, 8, 3} into {1, 3, 8}.
    main->OnTabMoved(2, 1);
    EXPECT_EQ(Record(0), QList<int>({1, 3, 8}));
    // Index 5 is outside the three tabs, so the record must stay as it is.
    main->OnTabMoved(5, 0);
    EXPECT_EQ(Record(0), QList<int>({1, 3, 8}));

    // A dropped tab is recorded where it lands and its page shows.
    new FakePage(Type::FRAME_MAIN_VIEW3);
    CTabScene* strip = main->GetTabScene();
    auto* dropped = new CTabItem(QIcon(), "Page 17", strip);
    // The type has to be stored under the tab data key, from which the strip reads it back.
    dropped->setData(qKestrel::kTabDataKey, 17);
    strip->SetDragOutTab(dropped, 17);
    strip->OnDropAtHideItem(17);
    // A drop on the hidden-tabs item lands at the end, here index 3.
    EXPECT_EQ(Record(0), QList<int>({1, 3, 8, 17}));
    EXPECT_EQ(m_live.m_vecOpened, std::vector<int>({17}));
    EXPECT_EQ(CurrentType(main), 17);
    EXPECT_EQ(main->GetPageArea()->currentWidget(), m_store.Page(17));
}

TEST(PageBaseTest, PagesJoinAndLeaveTheStore)
{
    FakePageStore store;
    qKestrel::SetPageStore(&store);
    auto* page = new FakePage(7);
    EXPECT_EQ(store.GetViewByType(7), page);
    EXPECT_FALSE(page->GetVisible());
    page->SetVisibled(true);
    EXPECT_TRUE(page->GetVisible());
    delete page;
    EXPECT_EQ(store.GetViewByType(7), nullptr);
    EXPECT_TRUE(store.m_vecPages.empty());
    // The store is a local variable, so the global pointer to it is cleared before it goes out of
    // scope.
    qKestrel::SetPageStore(nullptr);
}
}  // namespace
}  // namespace PagesTest

// The registry: making pages (makers, the alarm-panel placeholder, types without a page), keeping them, clearing
// them, and bringing them to the front in the right window through real page containers.

#include <gtest/gtest.h>

#include <QStackedWidget>
#include <QString>

#include "AlarmPanelPlaceholder.h"
#include "BaseDragFrame.h"
#include "ClientRestoreMgr.h"
#include "LiveViewStandIn.h"
#include "RegistryTestSupport.h"
#include "UiSingleton.h"
#include "ViewStoregeManager.h"
#include "WarningDlg.h"

namespace RegistryTest {
namespace {
ClientRestoreMgr* Restore()
{
    return CUiSingleton<ClientRestoreMgr>::Instance();
}

// The types that have a page, in table order. 12 (no row) and 14 (a row without a page) are left
// out, which gives 16.
const int kPageTypes[] = {1, 2, 16, 17, 18, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15};

class RegistryTest : public RegistryFixture
{
};

TEST_F(RegistryTest, TypesWithoutAPageMakeNothing)
{
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    int made = 0;
    // Even with a maker registered, type 14 must make nothing; the counter shows that the maker is
    // not called at all.
    CViewStoregeManager::SetPageMaker(14, [&made]() -> CBaseFrame* {
        ++made;
        return new MadePage(14);
    });
    for (int type : {12, 14, 0, 19, 99, -1})
    {
        EXPECT_EQ(store->CreatViewByType(type), nullptr) << "type " << type;
    }
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(store->GetViews().isEmpty());
}

TEST_F(RegistryTest, OnePagePerTypeMadeByItsMaker)
{
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    int made = 0;
    // Takes the place of the fixture's maker for type 9, so that its calls can be counted.
    CViewStoregeManager::SetPageMaker(9, [&made]() -> CBaseFrame* {
        ++made;
        return new MadePage(9);
    });
    CBaseFrame* first = store->CreatViewByType(9);
    // The second request returns the kept page, so the maker runs once.
    EXPECT_EQ(store->CreatViewByType(9), first);
    EXPECT_EQ(made, 1);
    EXPECT_NE(qobject_cast<MadePage*>(first), nullptr);
    EXPECT_EQ(store->GetViewByType(9), first);

    for (int type : kPageTypes)
    {
        CBaseFrame* page = store->CreatViewByType(type);
        ASSERT_NE(page, nullptr) << "type " << type;
        EXPECT_EQ(page->GetType(), type);
        if (type == 15)
        {
            EXPECT_NE(qobject_cast<CAlarmEventPlaceholder*>(page), nullptr);
        }
        else
        {
            EXPECT_NE(qobject_cast<MadePage*>(page), nullptr) << "type " << type;
        }
    }
    // The loop asked for type 9 again and still got the first page.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(store->GetViews().size(), 16);
}

TEST_F(RegistryTest, MakerThatMakesNothingAndMakerRemoved)
{
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    // A maker may return null: the caller then gets null and no empty entry is stored.
    CViewStoregeManager::SetPageMaker(7, []() -> CBaseFrame* { return nullptr; });
    EXPECT_EQ(store->CreatViewByType(7), nullptr);
    EXPECT_TRUE(store->GetViews().isEmpty());
    // An empty function takes the maker away, and the type makes nothing from then on.
    CViewStoregeManager::SetPageMaker(7, {});
    EXPECT_FALSE(CViewStoregeManager::GetPageMaker(7));
    EXPECT_EQ(store->CreatViewByType(7), nullptr);
    // The alarm panel's type likewise: the registry makes no panel of its own.
    CViewStoregeManager::SetPageMaker(15, {});
    EXPECT_EQ(store->CreatViewByType(15), nullptr);
    EXPECT_TRUE(store->GetViews().isEmpty());
}

TEST_F(RegistryTest, PagesKeptOnceInOrderAndRemovedByIdentity)
{
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    // A page enters the installed store while it is constructed. That is why the size is 3 below,
    // although b and c are never passed to StoreView; storing a again or storing null adds
    // nothing.
    auto* a = new MadePage(3);
    auto* b = new MadePage(3);  // a second page of one type: lookups find the first
    auto* c = new MadePage(4);
    store->StoreView(a);
    store->StoreView(nullptr);
    ASSERT_EQ(store->GetViews().size(), 3);
    EXPECT_EQ(store->GetViewByType(3), a);
    // Removal goes by pointer and not by type, so the other page of type 3 stays and is now the
    // one found.
    store->RemoveViewByType(a);
    EXPECT_EQ(store->GetViewByType(3), b);
    // a is no longer listed, so this second removal must not take b instead.
    store->RemoveViewByType(a);
    EXPECT_EQ(store->GetViews().size(), 2);
    // A page stored anew goes to the end: b, c becomes b, c, a.
    store->StoreView(a);
    EXPECT_EQ(store->GetViews().last().data(), a);
    // Deleting a page takes its entry out too, which leaves c, a.
    delete b;
    EXPECT_EQ(store->GetViews().size(), 2);
    EXPECT_EQ(store->GetViewByType(3), a);
    EXPECT_EQ(store->GetViewByType(4), c);
}

TEST_F(RegistryTest, ClearDeletesEveryPageAndStepsOverDeadEntries)
{
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    QPointer<CBaseFrame> kept = store->CreatViewByType(1);
    // Deleted while no store is installed: its entry stays, guarded and null.
    QPointer<CBaseFrame> gone = store->CreatViewByType(3);
    qKestrel::SetPageStore(nullptr);
    delete gone.data();
    // Installed again before the next page is made, so that this page enters the store as third
    // entry, behind the dead one.
    CViewStoregeManager::Install();
    QPointer<CBaseFrame> last = store->CreatViewByType(15);
    ASSERT_EQ(store->GetViews().size(), 3);
    EXPECT_EQ(store->GetViews()[1].data(), nullptr);
    // GetViews shows the dead entry as null, while GetAllViews leaves it out.
    EXPECT_EQ(store->GetAllViews(), (QList<CBaseFrame*>{kept.data(), last.data()}));

    EXPECT_EQ(store->TakeWindowNumber(), 0);
    EXPECT_EQ(store->TakeWindowNumber(), 1);
    store->Clear();
    EXPECT_TRUE(kept.isNull());
    EXPECT_TRUE(last.isNull());
    EXPECT_TRUE(store->GetViews().isEmpty());
    // Clear also starts the window numbers again at 0.
    EXPECT_EQ(store->TakeWindowNumber(), 0);
    // Clearing an empty store must do no harm.
    store->Clear();
}

// Window records without windows: which window lists which live view.
TEST_F(RegistryTest, RealMainViewType)
{
    // window0 and window1 are the page types that each window lists; window 0 is the main one.
    struct Case
    {
        const char* name;
        QList<int> window0;
        QList<int> window1;
        int expected;
    };
    // The results follow one rule. A main view listed in window 0 wins, in the order 2, 16, 17,
    // 18. Otherwise it is the first of these that no window lists: with 2 and 16 in window 1 the
    // answer is 17. When all four are elsewhere, it falls back to 2.
    const Case cases[] = {
        {"nothing_listed", {1}, {}, 2},
        {"two_and_16_in_main", {1, 2, 16}, {}, 2},
        {"16_in_main_2_elsewhere", {16}, {2}, 16},
        {"2_elsewhere_16_nowhere", {1}, {2}, 16},
        {"2_and_16_elsewhere", {1}, {2, 16}, 17},
        {"three_elsewhere", {1}, {2, 17, 16}, 18},
        {"all_four_elsewhere", {1}, {2, 16, 17, 18}, 2},
        {"18_in_main", {1, 18}, {2}, 18},
    };
    // Windows with a parent: clearing the records leaves them alone.
    QWidget holder;
    // Declared after holder, so both are destroyed before it; otherwise holder would delete its
    // children, which live on the stack.
    QWidget main(&holder);
    QWidget second(&holder);
    for (const Case& c : cases)
    {
        // Each case starts without records, or the types of the case before would still be listed.
        Restore()->Clear();
        Restore()->RecordWnd(0, &main, &main);
        Restore()->RecordWnd(1, &second, &second);
        for (int i = 0; i < c.window0.size(); ++i)
        {
            Restore()->InsertValue(0, i, c.window0[i]);
        }
        for (int i = 0; i < c.window1.size(); ++i)
        {
            Restore()->InsertValue(1, i, c.window1[i]);
        }
        EXPECT_EQ(CViewStoregeManager::Instance()->GetRealMainViewType(), c.expected) << c.name;
    }
    // The records name windows on this stack, so they are dropped before the windows go.
    Restore()->Clear();
}

TEST_F(RegistryTest, EveryPageOpensSwitchesAndClosesThroughTheRegistry)
{
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    CLiveViewStandIn* live = CLiveViewStandIn::Instance();
    CBaseDragFrame* main = MainContainer();
    for (int type : kPageTypes)
    {
        // One call makes the page if needed, opens its tab and brings it to the front. The checks
        // then compare tab, page area, window record and, for main views, the live-view host.
        store->ShowView(type);
        CBaseFrame* page = store->GetViewByType(type);
        ASSERT_NE(page, nullptr) << "type " << type;
        EXPECT_TRUE(page->GetVisible()) << "type " << type;
        EXPECT_EQ(CurrentTab(main), type);
        EXPECT_EQ(main->GetPageArea()->currentWidget(), page) << "type " << type;
        EXPECT_EQ(Restore()->GetCurrentValue(0), type);
        if (qKestrel::IsMainViewType(type))
        {
            EXPECT_TRUE(live->IsOpen(type)) << "type " << type;
        }
    }
    EXPECT_EQ(Tabs(main).size(), 16);
    EXPECT_EQ(Tabs(main).first(), 1);
    // The window record keeps step with the tabs: 16 of each.
    EXPECT_EQ(Restore()->Values(0).size(), 16);

    // Switching back: no second tab, the page comes to the front.
    for (int type : {5, 1, 16, 15})
    {
        store->ShowView(type);
        EXPECT_EQ(CurrentTab(main), type);
        EXPECT_EQ(main->GetPageArea()->currentWidget(), store->GetViewByType(type));
    }
    EXPECT_EQ(Tabs(main).size(), 16);

    // Closing every tab but the control panel's.
    for (int type : kPageTypes)
    {
        if (type == 1)
        {
            continue;
        }
        // Closing a tab shifts those behind it, so the index is looked up anew for each type.
        const int index = Tabs(main).indexOf(type);
        ASSERT_GE(index, 0) << "type " << type;
        main->OnTabClosed(index);
        EXPECT_FALSE(Tabs(main).contains(type)) << "type " << type;
        // Closing a tab hides the page but leaves it in the store, so GetViewByType still finds
        // it.
        EXPECT_FALSE(store->GetViewByType(type)->GetVisible()) << "type " << type;
        // -1 means that no window lists the type any more.
        EXPECT_EQ(Restore()->FindValue(type), -1) << "type " << type;
        if (qKestrel::IsMainViewType(type))
        {
            EXPECT_FALSE(live->IsOpen(type)) << "type " << type;
        }
    }
    EXPECT_EQ(Tabs(main), QList<int>{1});
    // The pages live on: showing one again opens a new tab.
    store->ShowView(8);
    EXPECT_EQ(Tabs(main), (QList<int>{1, 8}));
}

TEST_F(RegistryTest, ShowViewUsesTheWindowThatListsTheType)
{
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    CBaseDragFrame* main = MainContainer();
    CBaseDragFrame* second = SecondWindow();
    ASSERT_EQ(second->GetWndId(), 1);
    store->ShowView(1);
    // Opened through the container itself, so that window 1, not window 0, lists 4 and 5.
    second->ShowPageByType(4);
    second->ShowPageByType(5);
    EXPECT_EQ(CurrentTab(second), 5);

    // The registry finds 4 in window 1 and switches there; the main window gets no tab for it.
    store->ShowView(4);
    EXPECT_EQ(CurrentTab(second), 4);
    EXPECT_EQ(Restore()->GetCurrentValue(1), 4);
    EXPECT_EQ(Tabs(main), QList<int>{1});

    // Listed nowhere: window 0.
    store->ShowView(7);
    EXPECT_EQ(Tabs(main), (QList<int>{1, 7}));
    // Window 1 reads 5, 4 although 4 was opened first, so this fixes the tab order as well as the
    // set of types.
    EXPECT_EQ(Tabs(second), (QList<int>{5, 4}));
}

TEST_F(RegistryTest, SystemOptionsGoToTheMainTitle)
{
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    CBaseDragFrame* main = MainContainer();
    store->ShowView(14);
    store->ShowSystemOptionWidget(4);
    // Type 14 has no page, so ShowView passes it to the main window's title as option page 0; the
    // second call passes its own page, 4.
    EXPECT_EQ(TitleOf(main)->m_vecSystemPages, (std::vector<int>{0, 4}));
    EXPECT_TRUE(Tabs(main).isEmpty());
    EXPECT_EQ(store->GetViewByType(14), nullptr);
}

// A "Main View" request while a cycle preview runs asks before stopping it.
TEST_F(RegistryTest, LiveViewRequestAsksBeforeStoppingCycles)
{
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    CLiveViewStandIn* live = CLiveViewStandIn::Instance();
    CBaseDragFrame* main = MainContainer();
    store->ShowView(1);
    std::vector<QString> asked;
    int answer = 0;
    // Answers in place of the dialog. It reads answer by reference, so the case can change the
    // reply between two requests: 0 refuses, 1 agrees.
    CWarningDlg::SetAnswerProvider([&](const QString& title, const QString& text, bool question) {
        EXPECT_TRUE(question);
        EXPECT_EQ(title, QStringLiteral("Information"));
        asked.push_back(text);
        return answer;
    });

    live->SetCycleRunning(true);
    // Refused: the cycle goes on, and neither a view nor a tab is opened.
    main->OnShowPage(2);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("This operation will stop all cycle preview, do you want continue?"));
    EXPECT_TRUE(live->IsCycleRunning());
    EXPECT_FALSE(live->IsOpen(2));
    EXPECT_EQ(Tabs(main), QList<int>{1});

    answer = 1;
    // The same request, now agreed to, stops the cycle first and then opens view 2.
    main->OnShowPage(2);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_FALSE(live->IsCycleRunning());
    EXPECT_TRUE(live->IsOpen(2));
    EXPECT_EQ(Tabs(main), (QList<int>{1, 2}));

    // An open view is shown again without a question, also while a cycle runs.
    store->ShowView(1);
    live->SetCycleRunning(true);
    main->OnShowPage(2);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(CurrentTab(main), 2);

    // With view 2 in the main window, "Main View" stays on it; without, the next free view opens.
    main->OnTabClosed(Tabs(main).indexOf(2));
    // With no cycle running, opening a new view needs no question, and the count stays at 2.
    live->SetCycleRunning(false);
    CBaseDragFrame* second = SecondWindow();
    second->ShowPageByType(2);
    // Asks for 2, but window 1 lists it and the main window has no main view, so 16 opens.
    main->OnShowPage(2);
    EXPECT_EQ(Tabs(main), (QList<int>{1, 16}));
    EXPECT_TRUE(live->IsOpen(16));
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(RegistryTest, StandInAnswers)
{
    CLiveViewStandIn* live = CLiveViewStandIn::Instance();
    // Set to the opposite before the calls, so that the checks prove that the call writes the
    // flag.
    bool flag = true;
    // 5 is not a main view: refused, and the flag stays false because no cycle is the reason.
    EXPECT_FALSE(live->CanOpenMainView(5, flag));
    EXPECT_FALSE(flag);
    flag = true;
    EXPECT_TRUE(live->CanOpenMainView(17, flag));
    EXPECT_FALSE(flag);
    live->SetCycleRunning(true);
    // Refused because a cycle runs; the true flag tells this apart from the refusal above.
    EXPECT_FALSE(live->CanOpenMainView(17, flag));
    EXPECT_TRUE(flag);
    live->OpenMainView(17);
    // 3 is not a main view, so this call opens nothing.
    live->OpenMainView(3);
    // View 17 is open by now, so it is allowed even while the cycle runs.
    EXPECT_TRUE(live->CanOpenMainView(17, flag));
    EXPECT_FALSE(flag);
    EXPECT_FALSE(live->IsOpen(3));
    live->StopAllCycle();
    EXPECT_FALSE(live->IsCycleRunning());

    // Install keeps a live-view host that is registered already.
    CLiveViewStandIn other;
    qKestrel::SetLiveViewHost(&other);
    CViewStoregeManager::Install();
    EXPECT_EQ(qKestrel::GetLiveViewHost(), &other);
    qKestrel::SetLiveViewHost(nullptr);
    CViewStoregeManager::Install();
    EXPECT_EQ(qKestrel::GetLiveViewHost(), live);
    EXPECT_EQ(qKestrel::GetPageStore(), CViewStoregeManager::Instance());
}
}  // namespace
}  // namespace RegistryTest

// Every menu the client builds, in each language at 1024 x 768: each entry's text shows whole, each
// entry lies inside its menu and each menu on the screen. The menus open through the screens' own
// slots and builders, as a right click or a menu button opens them; their sub-menus open beside
// their entries.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QtTest/QTest>

#include "AlarmEvent.h"
#include "BaseDragFrame.h"
#include "CutTextTestSupport.h"
#include "EMapItems.h"
#include "ElectronicMap.h"
#include "EventPlaybackPlayWnd.h"
#include "EventSearch.h"
#include "GroupComboBox.h"
#include "GroupTreeView.h"
#include "LineEdit.h"
#include "ImportGroupWidget.h"
#include "MainViewContainer.h"
#include "MainWindow.h"
#include "MainviewGroupView.h"
#include "MapFiles.h"
#include "ModelManager.h"
#include "PlayBackWidget.h"
#include "PlaybackTestSupport.h"
#include "PreviewPlayWnd.h"
#include "StreamConfig.h"
#include "TabScene.h"
#include "Singleton.h"
#include "ViewStoregeManager.h"
#include "WindowTitle.h"

namespace CutTextTest {
namespace {
class CutTextMenus : public CLanguageScreenTest
{
protected:
    // The pointer over the middle of the widget, where a right click opens its menu.
    static void PointAt(QWidget* widget) { QCursor::setPos(widget->mapToGlobal(widget->rect().center())); }

    // The first top-level row of the view's model and the first row below it.
    static QModelIndex FirstGroup(QAbstractItemView* view) { return view->model()->index(0, 0); }
    static QModelIndex FirstChild(QAbstractItemView* view) { return view->model()->index(0, 0, FirstGroup(view)); }
};

// The title bar's menus (each menu of its bar, opened below its entry) and its window size menu.
TEST_P(CutTextMenus, TitleBarMenus)
{
    auto* title = MainWindow()->findChild<CWindowTitle*>();
    ASSERT_NE(title, nullptr);
    QMenuBar* bar = title->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    int n = 0;
    for (QAction* entry : bar->actions())
    {
        if (entry->menu() != nullptr)
        {
            QCursor::setPos(bar->mapToGlobal(bar->actionGeometry(entry).bottomLeft()));
            CheckMenu(entry->menu(), QStringLiteral("title-%1").arg(++n));
        }
    }
    EXPECT_GT(n, 0);
    // The bar itself: its entries inside it.
    KestrelUiTest::ExpectNoCutTexts(MainWindow());
    // A window of its own has the window size menu on its title's size button.
    auto* window = new CBaseDragFrame();
    window->resize(640, 480);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* own = window->findChild<CWindowTitle*>();
    ASSERT_NE(own, nullptr);
    PointAt(own);
    CheckMenu(own->GetSizeMenu(), QStringLiteral("title-size"));
}

// The live view: a window's live menu and its instant-playback menu, the camera tree's camera and
// group menus.
TEST_P(CutTextMenus, LiveViewMenus)
{
    ASSERT_NE(ShowPage(2), nullptr);
    CPreviewPlayWnd* wnd = LiveViews()->GetPlayWndByID(0);
    ASSERT_NE(wnd, nullptr);
    PointAt(wnd);
    CheckMenuOpenedBy([wnd] { wnd->ShowMenu(QPoint()); }, QStringLiteral("live-window"));
    CheckMenu(wnd->PlaybackMenu(), QStringLiteral("live-window-playback"));

    auto* tree = CViewStoregeManager::Instance()->GetViewByType(2)->findChild<CMainviewGroupView*>();
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(Settle([tree] { return tree->model() != nullptr && FirstChild(tree).isValid(); }));
    PointAt(tree);
    tree->setCurrentIndex(FirstChild(tree));
    CheckMenuOpenedBy([tree] { tree->OnShowMenu(QPoint()); }, QStringLiteral("live-tree-camera"));
    tree->setCurrentIndex(FirstGroup(tree));
    CheckMenuOpenedBy([tree] { tree->OnShowMenu(QPoint()); }, QStringLiteral("live-tree-group"));
}

// The camera import page's group tree: its camera and group menus.
TEST_P(CutTextMenus, CameraImportMenus)
{
    ASSERT_NE(ShowPage(6), nullptr);
    auto* groups = CViewStoregeManager::Instance()->GetViewByType(6)->findChild<CImportGroupWidget*>();
    ASSERT_NE(groups, nullptr);
    CGroupTreeView* tree = groups->GroupView();
    ASSERT_TRUE(Settle([tree] { return tree->model() != nullptr && FirstChild(tree).isValid(); }));
    PointAt(tree);
    tree->setCurrentIndex(FirstChild(tree));
    CheckMenuOpenedBy([groups, tree] { groups->ItemRightClicked(FirstChild(tree)); },
                      QStringLiteral("import-tree-camera"));
    tree->setCurrentIndex(FirstGroup(tree));
    CheckMenuOpenedBy([groups, tree] { groups->ItemRightClicked(FirstGroup(tree)); },
                      QStringLiteral("import-tree-group"));
}

// The e-map page: the map tree's menu and a camera spot's menus, in view and in edit mode.
TEST_P(CutTextMenus, EMapMenus)
{
    auto* model =
        qobject_cast<EmapModel*>(Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_EMAP));
    ASSERT_NE(model, nullptr);
    const QModelIndex group = model->index(0, 0);
    const QString plan = EmapTestFiles::WritePicture(EmapTestFiles::Folder(QStringLiteral("plans")),
                                                     QStringLiteral("plan.png"), 1200, 900);
    ASSERT_TRUE(model->addMap(group, plan, QStringLiteral("Lobby floor")));
    ASSERT_TRUE(model->CreateHotspot(model->index(1, 0, group), QStringLiteral("Lobby"), 300, 200, Qt::green, 0));
    auto* page = qobject_cast<CElectronicMap*>(ShowPage(3));
    ASSERT_NE(page, nullptr);
    PointAt(page);
    CheckMenuOpenedBy([page, model] { page->ItemRightClicked(model->index(0, 0)); }, QStringLiteral("emap-tree"));
    ASSERT_EQ(1, page->CameraNodeCount());
    CCameraNode* spot = page->CameraNodes().at(0);
    CheckMenu(spot->ContextMenu(), QStringLiteral("emap-spot"));
    CheckMenu(spot->AlarmMenu(), QStringLiteral("emap-spot-alarm"));
    page->Form().m_pBtnEditEMap->click();
    ASSERT_TRUE(page->IsEditMode());
    page->HotspotClicked(0, false);
    CheckMenu(page->CameraNodes().at(0)->ContextMenu(), QStringLiteral("emap-spot-edit"));
    page->Form().m_pBtnViewMap->click();
}

// The page strip's menu of the pages it has no room for.
TEST_P(CutTextMenus, PageStripMenu)
{
    for (int type : {2, 16, 17, 18, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13})
    {
        ASSERT_NE(ShowPage(type), nullptr) << "page " << type;
    }
    CTabScene* scene = MainWindow()->GetFirstContainer()->GetTabScene();
    ASSERT_LT(scene->ShowCount(), scene->Count()) << "the strip does not overflow";
    CheckMenuOpenedBy([scene] { scene->OnArrowClicked(); }, QStringLiteral("page-strip"));
}

// The camera settings page's camera chooser: its group menu.
TEST_P(CutTextMenus, CameraChooserMenu)
{
    CBaseFrame* page = ShowPage(CStreamConfig::kPageType);
    ASSERT_NE(page, nullptr);
    auto* chooser = page->findChild<CGroupComboBox*>();
    ASSERT_NE(chooser, nullptr);
    CGroupTreeView* tree = chooser->TreeView();
    ASSERT_TRUE(Settle([tree] { return tree->model() != nullptr && FirstGroup(tree).isValid(); }));
    PointAt(chooser);
    CheckMenuOpenedBy([chooser, tree] { chooser->OnItemRightClicked(FirstGroup(tree)); },
                      QStringLiteral("camera-chooser"));
}

// A password field's menu: the toolkit's editing menu without Paste.
TEST_P(CutTextMenus, PasswordFieldMenu)
{
    QWidget window;
    window.resize(300, 60);
    auto* field = new CPasswordLineEdit(&window);
    field->setGeometry(10, 10, 200, 28);
    field->setText(QStringLiteral("secret"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PointAt(field);
    CheckMenuOpenedBy(
        [field] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(),
                                    field->mapToGlobal(field->rect().center()));
            QApplication::sendEvent(field, &event);
        },
        QStringLiteral("password-field"));
}

// The alarm panel's menu.
TEST_P(CutTextMenus, AlarmPanelMenu)
{
    auto* panel = MainWindow()->findChild<CAlarmEvent*>();
    ASSERT_NE(panel, nullptr);
    PointAt(MainWindow());
    CheckMenuOpenedBy([panel] { panel->RightMouseResponse(QPoint()); }, QStringLiteral("alarm-panel"));
}

// The playback page's camera tree menu and a playing window's menu with its tag and smart-search
// sub-menus; the event search page's window menu with its channel sub-menu.
class CutTextPlaybackMenus : public CutTextMenus
{
protected:
    KestrelUiTest::CCoreOptions Options() const override { return KestrelPlaybackTest::LobbyOptions(); }

    void SetUp() override
    {
        CutTextMenus::SetUp();
        ASSERT_TRUE(KestrelPlaybackTest::InstallLayoutFiles());
    }
};

TEST_P(CutTextPlaybackMenus, PlaybackMenus)
{
    auto* page = qobject_cast<CPlayBackWidget*>(ShowPage(5));
    ASSERT_NE(page, nullptr);
    auto* tree = page->findChild<CGroupTreeView*>();
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(Settle([tree] { return tree->model() != nullptr && FirstGroup(tree).isValid(); }));
    PointAt(tree);
    CheckMenuOpenedBy([page, tree] { page->OnItemRightClicked(FirstGroup(tree)); }, QStringLiteral("playback-tree"));

    const long moment = KestrelPlaybackTest::CommonRecordedMoment(m_core, 1, 120);
    ASSERT_GT(moment, 0);
    ASSERT_TRUE(KestrelPlaybackTest::Install(m_core, *page, 0, 1, moment));
    page->OnStartPlayback(0, moment);
    CPlaybackWnd* wnd = page->Window(0);
    ASSERT_TRUE(Settle([wnd] { return wnd->TimeText() != QStringLiteral("0000-00-00 00:00:00"); }));
    PointAt(wnd);
    CheckMenuOpenedBy([wnd] { wnd->OnRightMouseResponse(QPoint()); }, QStringLiteral("playback-window"));
    page->OnStopAllPlayback();
}

TEST_P(CutTextPlaybackMenus, EventSearchMenus)
{
    auto* page = qobject_cast<CEventSearch*>(ShowPage(4));
    ASSERT_NE(page, nullptr);
    CEventPlaybackPlayWnd* wnd = page->PlayWnd(0);
    ASSERT_NE(wnd, nullptr);
    PointAt(wnd);
    CheckMenuOpenedBy([wnd] { wnd->RightMouseResponse(QPoint()); }, QStringLiteral("event-window"));
}

INSTANTIATE_TEST_SUITE_P(Languages, CutTextMenus, testing::ValuesIn(kScreenLanguages), LanguageName);
INSTANTIATE_TEST_SUITE_P(Languages, CutTextPlaybackMenus, testing::ValuesIn(kScreenLanguages), LanguageName);
}  // namespace
}  // namespace CutTextTest

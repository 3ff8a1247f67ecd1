// Every menu the client builds, in each language at 1024 x 768: each entry's text shows whole, each
// entry lies inside its menu and each menu on the screen. The menus open through the screens' own
// slots and builders, as a right click or a menu button opens them; their sub-menus open beside
// their entries. The pages' menus are checked by the pages' cases (CutTextMenus.h).
#include "CutTextMenus.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QTest>

#include "AlarmEvent.h"
#include "BaseDragFrame.h"
#include "BaseFrame.h"
#include "ChartSeriesKinds.h"
#include "ChartView.h"
#include "CutTextTestSupport.h"
#include "EMapItems.h"
#include "ElectronicMap.h"
#include "ElectronicMapTreeMenu.h"
#include "EventPlaybackPlayWnd.h"
#include "EventSearch.h"
#include "GroupComboBox.h"
#include "GroupTreeView.h"
#include "ImportGroupWidget.h"
#include "LineEdit.h"
#include "MainViewContainer.h"
#include "MainWindow.h"
#include "MainviewGroupView.h"
#include "ModelManager.h"
#include "PlayBackWidget.h"
#include "PreviewPlayWnd.h"
#include "Singleton.h"
#include "TabScene.h"
#include "TagTimeSlider.h"
#include "ViewStoregeManager.h"
#include "WindowTitle.h"

namespace CutTextTest {
namespace {
// The pointer over the middle of the widget, where a right click opens its menu.
void PointAt(QWidget* widget)
{
    QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
}

// The first top-level row of the view's model and the first row below it.
QModelIndex FirstGroup(QAbstractItemView* view)
{
    return view->model()->index(0, 0);
}
QModelIndex FirstChild(QAbstractItemView* view)
{
    return view->model()->index(0, 0, FirstGroup(view));
}

bool HasRows(QAbstractItemView* view, bool children)
{
    return view->model() != nullptr && (children ? FirstChild(view) : FirstGroup(view)).isValid();
}

class CutTextMenus : public CLanguageScreenTest
{
};

// The title bar's menus (each menu of its bar, opened below its entry), the bar itself, a window's
// size menu and the alarm panel's menu.
TEST_P(CutTextMenus, MainWindowMenus)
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

    auto* panel = MainWindow()->findChild<CAlarmEvent*>();
    ASSERT_NE(panel, nullptr);
    PointAt(MainWindow());
    CheckMenuOpenedBy([panel] { panel->RightMouseResponse(QPoint()); }, QStringLiteral("alarm-panel"));
}

// The page strip's menu of the pages it has no room for: pages opened until the strip overflows,
// the cheaper ones first.
TEST_P(CutTextMenus, PageStripMenu)
{
    MainWindow();
    CTabScene* scene = MainWindow()->GetFirstContainer()->GetTabScene();
    for (int type : {3, 4, 6, 7, 8, 9, 10, 11, 5, 13, 2, 16, 17, 18})
    {
        ASSERT_NE(ShowPage(type), nullptr) << "page " << type;
        if (scene->ShowCount() < scene->Count())
        {
            break;
        }
    }
    ASSERT_LT(scene->ShowCount(), scene->Count()) << "the strip does not overflow";
    CheckMenuOpenedBy([scene] { scene->OnArrowClicked(); }, QStringLiteral("page-strip"));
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

// The menu on a tag of the instant playback's time bar, opened by a right click on its flag.
TEST_P(CutTextMenus, TimeBarTagMenu)
{
    CTagTimeSlider slider(nullptr);
    slider.resize(1024, 60);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    const QDate day(2026, 12, 30);
    slider.SetTimeRange(day, day);
    CDateTimePair tag(QDateTime(day, QTime(10, 0)), QDateTime(day, QTime(10, 30)));
    tag.SetData(QStringLiteral("Door"), qKestrel::ROLE_TAG_NAME);
    QList<CDateTimePair> tags{tag};
    slider.AddTagTime(tags);
    QCoreApplication::sendPostedEvents();
    // The flag where the bar has drawn it: the first point of the plot a right click finds it at.
    CChartView* view = slider.GetChartView();
    QPoint flag;
    const auto findFlag = [&slider, view, &flag] {
        int time = -1;
        for (int y = 0; y < view->height(); y += 2)
        {
            for (int x = 0; x < view->width(); x += 2)
            {
                if (slider.GetTagSeries()->IsClickTag(QPoint(x, y), time))
                {
                    flag = QPoint(x, y);
                    return true;
                }
            }
        }
        view->update();
        return false;
    };
    ASSERT_TRUE(Settle(findFlag)) << "the tag's flag is not drawn";
    QCursor::setPos(view->mapToGlobal(flag));
    CheckMenuOpenedBy([&slider, flag] { slider.RightMouseResponse(flag); }, QStringLiteral("time-bar-tag"));
}

INSTANTIATE_TEST_SUITE_P(Languages, CutTextMenus, testing::ValuesIn(kScreenLanguages), LanguageName);
}  // namespace

void CheckLiveViewMenus(CMainViewContainer* liveViews)
{
    SCOPED_TRACE("live view menus");
    CPreviewPlayWnd* wnd = liveViews->GetPlayWndByID(0);
    ASSERT_NE(wnd, nullptr);
    PointAt(wnd);
    CShellScreenTest::CheckMenuOpenedBy([wnd] { wnd->ShowMenu(QPoint()); }, QStringLiteral("live-window"));
    CShellScreenTest::CheckMenu(wnd->PlaybackMenu(), QStringLiteral("live-window-playback"));

    auto* tree = CViewStoregeManager::Instance()->GetViewByType(2)->findChild<CMainviewGroupView*>();
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(Settle([tree] { return HasRows(tree, true); }));
    PointAt(tree);
    tree->setCurrentIndex(FirstChild(tree));
    CShellScreenTest::CheckMenuOpenedBy([tree] { tree->OnShowMenu(QPoint()); }, QStringLiteral("live-tree-camera"));
    tree->setCurrentIndex(FirstGroup(tree));
    CShellScreenTest::CheckMenuOpenedBy([tree] { tree->OnShowMenu(QPoint()); }, QStringLiteral("live-tree-group"));
}

void CheckCameraImportMenus()
{
    SCOPED_TRACE("camera import menus");
    auto* groups = CViewStoregeManager::Instance()->GetViewByType(6)->findChild<CImportGroupWidget*>();
    ASSERT_NE(groups, nullptr);
    CGroupTreeView* tree = groups->GroupView();
    ASSERT_TRUE(Settle([tree] { return HasRows(tree, true); }));
    PointAt(tree);
    tree->setCurrentIndex(FirstChild(tree));
    CShellScreenTest::CheckMenuOpenedBy([groups, tree] { groups->ItemRightClicked(FirstChild(tree)); },
                                        QStringLiteral("import-tree-camera"));
    tree->setCurrentIndex(FirstGroup(tree));
    CShellScreenTest::CheckMenuOpenedBy([groups, tree] { groups->ItemRightClicked(FirstGroup(tree)); },
                                        QStringLiteral("import-tree-group"));
}

void CheckEMapMenus(CElectronicMap* page)
{
    SCOPED_TRACE("e-map menus");
    auto* model =
        qobject_cast<EmapModel*>(Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_EMAP));
    ASSERT_NE(model, nullptr);
    PointAt(page);
    CShellScreenTest::CheckMenuOpenedBy([page, model] { page->TreeMenu()->ItemRightClicked(model->index(0, 0)); },
                                        QStringLiteral("emap-tree"));
    ASSERT_FALSE(page->CameraNodes().isEmpty());
    CCameraNode* spot = page->CameraNodes().at(0);
    CShellScreenTest::CheckMenu(spot->ContextMenu(), QStringLiteral("emap-spot"));
    CShellScreenTest::CheckMenu(spot->AlarmMenu(), QStringLiteral("emap-spot-alarm"));
    page->Form().m_pBtnEditEMap->click();
    ASSERT_TRUE(page->IsEditMode());
    page->HotspotClicked(0, false);
    CShellScreenTest::CheckMenu(page->CameraNodes().at(0)->ContextMenu(), QStringLiteral("emap-spot-edit"));
    page->Form().m_pBtnViewMap->click();
}

void CheckCameraChooserMenu(CBaseFrame* page)
{
    SCOPED_TRACE("camera chooser menu");
    auto* chooser = page->findChild<CGroupComboBox*>();
    ASSERT_NE(chooser, nullptr);
    CGroupTreeView* tree = chooser->TreeView();
    ASSERT_TRUE(Settle([tree] { return HasRows(tree, false); }));
    PointAt(chooser);
    CShellScreenTest::CheckMenuOpenedBy([chooser, tree] { chooser->OnItemRightClicked(FirstGroup(tree)); },
                                        QStringLiteral("camera-chooser"));
}

void CheckPlaybackTreeMenu(CPlayBackWidget* page)
{
    SCOPED_TRACE("playback tree menu");
    auto* tree = page->findChild<CGroupTreeView*>();
    ASSERT_NE(tree, nullptr);
    PointAt(tree);
    // On a group row, or on the tree's empty room where it has none: the same menu opens on both.
    CShellScreenTest::CheckMenuOpenedBy([page, tree] { page->OnItemRightClicked(FirstGroup(tree)); },
                                        QStringLiteral("playback-tree"));
}

void CheckEventSearchWindowMenu(CEventSearch* page)
{
    SCOPED_TRACE("event search window menu");
    CEventPlaybackPlayWnd* wnd = page->PlayWnd(0);
    ASSERT_NE(wnd, nullptr);
    PointAt(wnd);
    CShellScreenTest::CheckMenuOpenedBy([wnd] { wnd->RightMouseResponse(QPoint()); }, QStringLiteral("event-window"));
}
}  // namespace CutTextTest

// Every page of the client in the main window at 1024 x 768: no text cut without its tool tip, no
// icon under 12 px. One case per page family; the known exceptions are sizes the screens are given.
#include <gtest/gtest.h>

#include "BaseFrame.h"
#include "CutTextTestSupport.h"
#include "MainViewBottomBar.h"
#include "MainViewContainer.h"
#include "MainViewMulit.h"
#include "MainWindow.h"
#include "SelectCutNum.h"
#include "Singleton.h"
#include "ViewStoregeManager.h"

namespace CutTextTest {
namespace {
using KestrelUiTest::CCutTextException;

class CutTextPages : public CShellScreenTest
{
protected:
    void CheckPage(int type, const QList<CCutTextException>& exceptions = {})
    {
        CBaseFrame* page = ShowPage(type);
        ASSERT_NE(page, nullptr) << "page " << type << " did not show";
        Grab(MainWindow(), QStringLiteral("page-%1").arg(type));
        SCOPED_TRACE(testing::Message() << "page " << type);
        KestrelUiTest::ExpectNoCutTexts(MainWindow(), exceptions);
    }
};

TEST_F(CutTextPages, ControlPanel)
{
    CheckPage(1);
}

TEST_F(CutTextPages, LiveViews)
{
    const QList<CCutTextException> known = {
        {"m_pBtnShrink", nullptr, "the group panel's handle is a fixed 10 x 39 button; its arrow fills it"},
    };
    for (int type : {2, 16})
    {
        CheckPage(type, known);
    }
    // The layout picker pop-up; its buttons' 40 x 32 icons and 45 px height are given, so the
    // numbers under the icons carry their tool tips.
    auto* picker = CViewStoregeManager::Instance()->GetViewByType(2)->findChild<CSelectCutNum*>();
    ASSERT_NE(picker, nullptr);
    picker->show();
    ASSERT_TRUE(Settle([picker] { return picker->isVisible(); }));
    Grab(picker, QStringLiteral("layout-picker"));
    KestrelUiTest::ExpectNoCutTexts(picker);
    picker->hide();
}

// The live view's snapshot and clip pages in its picture area.
TEST_F(CutTextPages, LiveViewFileBrowsers)
{
    ASSERT_NE(ShowPage(2), nullptr);
    CMainViewContainer* container = Kestrel::CSingleton<CMainViewContainer>::Existing();
    ASSERT_NE(container, nullptr);
    CMainViewMulit* live = nullptr;
    for (int v = 0; v < CMainViewContainer::kViewCount && live == nullptr; ++v)
    {
        CMainViewMulit* view = container->GetMainViewByIndex(v);
        live = view != nullptr && view->isVisible() ? view : nullptr;
    }
    ASSERT_NE(live, nullptr);
    Kestrel::CHandle<Kestrel::CGroup> group = m_core.Group();
    const QList<CCutTextException> known = {
        {"m_pBtnShrink", nullptr, "the group panel's handle is a fixed 10 x 39 button; its arrow fills it"},
    };
    live->BottomBar()->DisplaySnapshot(group);
    Settle([] { return true; });
    Grab(MainWindow(), QStringLiteral("page-2-snapshots"));
    {
        SCOPED_TRACE("snapshots");
        KestrelUiTest::ExpectNoCutTexts(MainWindow(), known);
    }
    live->BottomBar()->DisplayLocalClip(group);
    Settle([] { return true; });
    Grab(MainWindow(), QStringLiteral("page-2-clips"));
    {
        SCOPED_TRACE("clips");
        KestrelUiTest::ExpectNoCutTexts(MainWindow(), known);
    }
}

TEST_F(CutTextPages, CameraImport)
{
    CheckPage(6);
}

TEST_F(CutTextPages, UserManagement)
{
    CheckPage(8);
}

TEST_F(CutTextPages, DeviceManagement)
{
    CheckPage(9);
}

TEST_F(CutTextPages, AlarmAndEvents)
{
    CheckPage(15);
}

// The pages that come in later versions show their placeholder.
TEST_F(CutTextPages, LaterPages)
{
    for (int type : {3, 4, 5, 7, 10, 11, 13})
    {
        CheckPage(type);
    }
}
}  // namespace
}  // namespace CutTextTest

// The two openers of the settings view that take a camera: a live window's "Camera Configure" and
// the group tree's menu. Without right 5 on the camera neither opens the view.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "MainViewBarSeams.h"
#include "MainViewStreamActions.h"
#include "ModelManager.h"
#include "PlayWndTestSupport.h"
#include "PreviewPlayWnd.h"
#include "Singleton.h"
#include "StreamConfig.h"
#include "User.h"
#include "ViewStoregeManager.h"
#include "WarningDlg.h"

using namespace Kestrel;

namespace {
// The live view page as the group menu's actions see it.
class CTreePage : public IMainViewBarPage
{
public:
    // The page owns this widget as a plain member, so the pointer is good only while the page
    // object lives. The test therefore creates its page before the actions that hold it.
    QWidget* PageWidget() override { return &widget; }
    int GetPageType() override { return 2; }
    CPreviewPlayWnd* GetSelectedPlayWnd() override { return nullptr; }
    bool IsPageWindow(CPreviewPlayWnd*) override { return false; }
    bool IsAnyWindowWorking() override { return false; }
    bool IsMultiCyclePreview() override { return false; }
    bool GetCurrentItemType(qKestrel::ItemType&) override { return false; }
    QPoint GetStreamStatePos() override { return QPoint(); }
    bool IsFullScreen() override { return false; }
    void ExitFullScreen() override {}

    QWidget widget;
};

class EntryTest : public PlayWndTest::CPlayWndTest
{
protected:
    void SetUp() override
    {
        CPlayWndTest::SetUp();
        // A fatal failure in the base class ends only the base SetUp. This check stops here as
        // well, before the models and the view store are touched.
        ASSERT_FALSE(HasFatalFailure());
        CModelManager* models = CSingleton<CModelManager>::Instance();
        if (models->GetModel(CModelManager::MODEL_GROUP) == nullptr)
        {
            models->Init();
        }
        CViewStoregeManager::Install();
        // The store has no view at this point. This maker gives it a real CStreamConfig to build
        // when a page of this type is requested.
        CViewStoregeManager::SetPageMaker(CStreamConfig::kPageType, [] { return new CStreamConfig(nullptr); });
    }
    void TearDown() override
    {
        // The answer provider is in place before IsClose is asked, so a question raised while
        // closing gets 0 and does not wait for a user.
        CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 0; });
        // The cast gives null when no view was opened, and closing is then skipped.
        if (auto* view = dynamic_cast<CStreamConfig*>(Store()->GetViewByType(CStreamConfig::kPageType)))
        {
            view->IsClose();
            view->OnClose();
        }
        Store()->Clear();
        CViewStoregeManager::SetPageMaker(CStreamConfig::kPageType, {});
        qKestrel::SetPageStore(nullptr);
        CSingleton<CModelManager>::Instance()->Clear();
        CWarningDlg::SetAnswerProvider(nullptr);
        CPlayWndTest::TearDown();
    }
    static CViewStoregeManager* Store() { return CViewStoregeManager::Instance(); }
    CStreamConfig* View() { return dynamic_cast<CStreamConfig*>(Store()->GetViewByType(CStreamConfig::kPageType)); }
};

TEST_F(EntryTest, CameraConfigureAndTheGroupMenuOpenTheViewOnlyWithRight5)
{
    CPreviewPlayWnd* wnd = AddWindow();
    Start(wnd, m_yard);
    CTreePage page;
    CMainViewStreamActions actions(&page);

    // The operator gets right 1 on both cameras and no grant of right 5, so the refusals below
    // come from the missing right 5.
    CUser* user = m_core.AddUser("Operator 1", tagUserData::Operator);
    ASSERT_NE(user, nullptr);
    for (const CHandle<CStream>& camera : {m_yard, m_gate})
    {
        ASSERT_TRUE(user->SetPermis(1, camera->GetLSH()));
    }
    ASSERT_TRUE(m_core.LoginAs("Operator 1"));
    wnd->ShowStreamConfig();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Notice() == Name(m_yard) + " No camera configure privilege."; }, 5000))
        << Notice().toStdString();
    // The expected notice names m_gate, so the notice still standing from m_yard cannot satisfy
    // this wait.
    actions.OnGroupMenuShowConfig(m_gate->GetLSH());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Notice() == Name(m_gate) + " No camera configure privilege."; }, 5000))
        << Notice().toStdString();
    EXPECT_EQ(View(), nullptr) << "nothing opens";

    ASSERT_TRUE(m_core.LoginAs(KestrelUiTest::CCoreFixture::kSuperUser));
    wnd->ShowStreamConfig();
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->CurrentStream(), m_yard);
    // The view is already open on m_yard. The second opener has to move it to m_gate.
    actions.OnGroupMenuShowConfig(m_gate->GetLSH());
    EXPECT_EQ(View()->CurrentStream(), m_gate);
}
}  // namespace

// The menus with the real page registry: a View or Tools entry opens its page as a tab of
// window 0 (a placeholder while the page's screen is not built).

#include <QStackedWidget>
#include <QTest>

#include "BaseDragFrame.h"
#include "PlaceholderPage.h"
#include "TabScene.h"
#include "TitleTestSupport.h"
#include "ViewStoregeManager.h"

namespace TitleTest {
namespace {
class RegistryDispatchTest : public TitleFixture
{
protected:
    void SetUp() override
    {
        TitleFixture::SetUp();
        CViewStoregeManager::Install();
    }

    void TearDown() override
    {
        m_pTarget.reset();
        CViewStoregeManager::Instance()->Clear();
        qKestrel::SetLiveViewHost(nullptr);
        TitleFixture::TearDown();
    }

    QList<int> Tabs() const
    {
        QList<int> types;
        for (int i = 0; i < m_pFrame->GetTabScene()->Count(); ++i)
        {
            types << m_pFrame->GetTabScene()->TabData(i).toInt();
        }
        return types;
    }

    CBaseDragFrame* m_pFrame = nullptr;
};

TEST_F(RegistryDispatchTest, MenuEntriesOpenTheirPagesInWindowZero)
{
    m_pTarget = std::make_unique<CTargetWindow>(CWindowTitle::kMinimizeEvent);
    m_pFrame = new CBaseDragFrame(m_pTarget.get());
    m_pFrame->resize(1024, 768);
    m_pTarget->resize(1024, 768);
    m_pTarget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pTarget.get()));
    auto* title = qobject_cast<CWindowTitle*>(m_pFrame->GetWindowTitle());
    ASSERT_NE(title, nullptr);

    title->SelectMenu(title->FindMenuAction(CWindowTitle::MENU_CAMERA_IMPORT));
    EXPECT_EQ(Tabs(), QList<int>{6});
    auto* page = qobject_cast<CPlaceholderPage*>(m_pFrame->GetPageArea()->currentWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetType(), 6);
    EXPECT_EQ(page->GetInfoText(), CPlaceholderPage::LaterText());

    title->SelectMenu(title->FindMenuAction(CWindowTitle::MENU_MAIN_VIEW));
    EXPECT_TRUE(Tabs().contains(2)) << "the first live view, resolved by the registry";
    title->SelectMenu(title->FindMenuAction(CWindowTitle::MENU_CONTROL_PANEL));
    EXPECT_EQ(Tabs().first(), 1) << "the control panel takes the first tab";
    EXPECT_EQ(Tabs().size(), 3);

    // A second request for a shown page only selects its tab.
    title->SelectMenu(title->FindMenuAction(CWindowTitle::MENU_CAMERA_IMPORT));
    EXPECT_EQ(Tabs().size(), 3);
    EXPECT_EQ(m_pFrame->GetTabScene()->TabData(m_pFrame->GetTabScene()->CurrentIndex()).toInt(), 6);
}
}  // namespace
}  // namespace TitleTest

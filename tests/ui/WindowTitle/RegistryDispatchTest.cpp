// The menus with the real page registry: a View or Tools entry opens its page as a tab of
// window 0 (a placeholder while the page's screen is not built), and every enabled entry of every
// menu changes something on screen.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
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

    // Window 0 of the page containers inside a shown 1024 x 768 target; its main title.
    CWindowTitle* ShowMainContainer()
    {
        m_pTarget = std::make_unique<CTargetWindow>(CWindowTitle::kMinimizeEvent);
        m_pFrame = new CBaseDragFrame(m_pTarget.get());
        m_pFrame->resize(1024, 768);
        m_pTarget->resize(1024, 768);
        m_pTarget->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pTarget.get()));
        return qobject_cast<CWindowTitle*>(m_pFrame->GetWindowTitle());
    }

    CBaseDragFrame* m_pFrame = nullptr;
};

TEST_F(RegistryDispatchTest, MenuEntriesOpenTheirPagesInWindowZero)
{
    CWindowTitle* title = ShowMainContainer();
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

// What the user can see: the tabs and the current one, the windows shown (the fixture's login,
// guide, viewer and desktop openers count as windows), the notice, the main window and the size marks.
QStringList LookNow(CBaseDragFrame* frame, CWindowTitle* title, QWidget* target, int seamCalls)
{
    QStringList look;
    CTabScene* tabs = frame->GetTabScene();
    for (int i = 0; i < tabs->Count(); ++i)
    {
        look << QStringLiteral("tab %1").arg(tabs->TabData(i).toInt());
    }
    look << QStringLiteral("current %1").arg(tabs->CurrentIndex());
    for (QWidget* top : QApplication::topLevelWidgets())
    {
        if (top->isVisible() && qobject_cast<QMenu*>(top) == nullptr)
        {
            look << QString::fromLatin1(top->metaObject()->className()) + QLatin1Char('/') + top->windowTitle();
        }
    }
    look << QStringLiteral("opened %1").arg(seamCalls);
    look << QStringLiteral("target %1 %2x%3")
                .arg(target->isVisible())
                .arg(target->width())
                .arg(target->height());
    for (int number : {513, 514, 515})
    {
        look << QStringLiteral("size %1 %2").arg(number).arg(title->GetSizeAction(number)->isChecked());
    }
    return look;
}

TEST_F(RegistryDispatchTest, EveryEnabledMenuEntryChangesTheScreen)
{
    CWindowTitle* title = ShowMainContainer();
    ASSERT_NE(title, nullptr);
    auto seamCalls = [this] {
        return int(m_vecLogins.size() + m_vecGuides.size() + m_vecOpened.size() + m_vecViewers.size() +
                   m_vecFileDialogs.size());
    };
    auto look = [&] { return LookNow(m_pFrame, title, m_pTarget.get(), seamCalls()); };
    int walked = 0;
    for (QAction* menu : title->GetMenuBar()->actions())
    {
        ASSERT_NE(menu->menu(), nullptr);
        for (QAction* entry : menu->menu()->actions())
        {
            if (entry->isSeparator() || !entry->isEnabled())
            {
                continue;
            }
            SCOPED_TRACE(entry->text().toStdString());
            // A plain start: no notice or other window, the main window shown and a page current
            // that no entry opens.
            CloseNotice();
            for (QWidget* top : QApplication::topLevelWidgets())
            {
                if (top->isVisible() && top != m_pTarget.get())
                {
                    top->hide();
                }
            }
            m_pTarget->show();
            CViewStoregeManager::Instance()->ShowView(7);
            ASSERT_EQ(m_pFrame->GetTabScene()->TabData(m_pFrame->GetTabScene()->CurrentIndex()).toInt(), 7);
            const QStringList before = look();
            bool dialogSeen = false;
            ModalAnswer answer([&dialogSeen](QWidget* modal) {
                dialogSeen = true;
                modal->close();
            });
            entry->trigger();
            EXPECT_TRUE(dialogSeen || QTest::qWaitFor([&] { return dialogSeen || look() != before; }, 3000))
                << "the entry changed nothing on screen";
            ++walked;
        }
    }
    EXPECT_EQ(walked, 28);
}
}  // namespace
}  // namespace TitleTest

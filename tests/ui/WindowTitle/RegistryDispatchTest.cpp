// The menus with the real page registry: a View or Tools entry opens its page (one of the test's own
// makers) as a tab of window 0, and every enabled entry of every menu changes something on screen. With the shell's
// parts registered as at start-up, no title menu entry, control panel icon or live window entry leads to a stand-in.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <map>

#include "AlarmPanelPlaceholder.h"
#include "BaseDragFrame.h"
#include "CutTextTestSupport.h"
#include "FishEyeDialog.h"
#include "InformationDlg.h"
#include "ListWidget.h"
#include "MainViewContainer.h"
#include "MainViewMulit.h"
#include "MainWindow.h"
#include "PTZControlWnd.h"
#include "PreviewPlayBottom.h"
#include "PreviewPlayWnd.h"
#include "RegistryTestSupport.h"
#include "Singleton.h"
#include "TabScene.h"
#include "TitleMenus.h"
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
        RegistryTest::RegisterMadePages();
    }

    void TearDown() override
    {
        m_pTarget.reset();
        CViewStoregeManager::Instance()->Clear();
        RegistryTest::RemovePageMakers();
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
    auto* page = qobject_cast<RegistryTest::MadePage*>(m_pFrame->GetPageArea()->currentWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetType(), 6);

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
    look << QStringLiteral("target %1 %2x%3").arg(target->isVisible()).arg(target->width()).arg(target->height());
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

// The client's screens with the shell's parts registered as at start-up, over the running core with
// the PTZ and the fisheye camera among its devices.
class ShellPartsTest : public CutTextTest::CShellScreenTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {"DVR-Lobby", "IPC-Yard-PTZ", "IPC-Fisheye"};
        return options;
    }

    void TearDown() override
    {
        CWindowTitle::SetUrlOpener({});
        CConfigTransfer::SetFileDialogFunction({});
        CutTextTest::CShellScreenTest::TearDown();
    }
};

// A stand-in says that its screen comes later.
bool IsStandInText(const QString& text)
{
    return text.contains(QStringLiteral("later version"), Qt::CaseInsensitive) ||
           text.contains(QStringLiteral("comes later"), Qt::CaseInsensitive) ||
           text.contains(QStringLiteral("not built yet"), Qt::CaseInsensitive);
}

// Every stand-in in the windows shown, on their hidden pages too: the alarm panel's placeholder, and
// any label, button, entry, tool tip or window title (the notice's among them) that says its screen
// comes later.
QStringList StandIns()
{
    QStringList found;
    for (QWidget* widget : QApplication::allWidgets())
    {
        if (!widget->window()->isVisible())
        {
            continue;
        }
        const QString name =
            QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char('/') + widget->objectName();
        if (qobject_cast<CAlarmEventPlaceholder*>(widget) != nullptr)
        {
            found << name + QStringLiteral(": placeholder of page ") +
                         QString::number(qobject_cast<CBaseFrame*>(widget)->GetType());
        }
        QStringList texts{widget->toolTip(), widget->windowTitle()};
        if (auto* label = qobject_cast<QLabel*>(widget))
        {
            texts << label->text();
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
        {
            texts << button->text();
        }
        for (QAction* action : widget->actions())
        {
            texts << action->text() << action->toolTip();
        }
        for (const QString& text : texts)
        {
            if (IsStandInText(text))
            {
                found << name + QStringLiteral(": ") + text;
            }
        }
    }
    return found;
}

// The page each title menu entry opens; the main view stands for the four live views.
const std::map<int, int> kMenuPages = {
    {CWindowTitle::MENU_CONTROL_PANEL, 1},
    {CWindowTitle::MENU_MAIN_VIEW, 2},
    {CWindowTitle::MENU_EMAP, 3},
    {CWindowTitle::MENU_EVENT_SEARCH, 4},
    {CWindowTitle::MENU_PLAYBACK, 5},
    {CWindowTitle::MENU_CAMERA_IMPORT, 6},
    {CWindowTitle::MENU_USER_MANAGEMENT, 8},
    {CWindowTitle::MENU_DVR_MANAGEMENT, 9},
    {CWindowTitle::MENU_NVR_MANAGEMENT, 10},
    {CWindowTitle::MENU_STREAM_MEDIA_SERVER, 11},
    {CWindowTitle::MENU_CAMERA_CONFIG, 13},
};

void CloseNotices()
{
    for (QWidget* notice :
         {static_cast<QWidget*>(CInformationDlg::Current()), static_cast<QWidget*>(CSnapshotInfoWnd::Current())})
    {
        if (notice != nullptr)
        {
            notice->close();
        }
    }
}

CWindowTitle* MainTitle(CMainWindow* window)
{
    for (CWindowTitle* title : window->findChildren<CWindowTitle*>())
    {
        if (title->IsMainTitle())
        {
            return title;
        }
    }
    return nullptr;
}

// Runs the step; a modal window it opens is searched for stand-ins, named and closed.
QStringList StandInsAfter(const std::function<void()>& step, QString* modalClass = nullptr)
{
    QStringList found;
    KestrelUiTest::ModalAnswer answer([&](QWidget* modal) {
        found << StandIns();
        if (modalClass != nullptr)
        {
            *modalClass = QString::fromLatin1(modal->metaObject()->className());
        }
        modal->close();
    });
    step();
    CutTextTest::Settle([] { return true; });
    found << StandIns();
    return found;
}

std::string Listed(const QStringList& texts)
{
    return texts.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ShellPartsTest, NoEntryOpensAStandIn)
{
    CMainWindow* window = MainWindow();
    ASSERT_NE(window, nullptr);
    CWindowTitle* title = MainTitle(window);
    ASSERT_NE(title, nullptr);
    std::vector<QUrl> opened;
    CWindowTitle::SetUrlOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    CConfigTransfer::SetFileDialogFunction([](const CConfigTransfer::FileRequest&) { return QString(); });
    EXPECT_EQ(Listed(StandIns()), "") << "at the start";

    // Every title menu entry is offered, as its menu shows it, and opens no stand-in. Exit, Lock and
    // Switch User end or hold the session, so they are only looked at.
    for (QAction* menu : title->GetMenuBar()->actions())
    {
        ASSERT_NE(menu->menu(), nullptr);
        emit menu->menu()->aboutToShow();
    }
    for (const qKestrel::TitleMenu& menu : qKestrel::TitleMenuTable())
    {
        for (const qKestrel::TitleMenuItem& item : menu.items)
        {
            if (item.number == 0)
            {
                continue;
            }
            SCOPED_TRACE(testing::Message() << item.text);
            QAction* action = title->FindMenuAction(item.number);
            ASSERT_NE(action, nullptr);
            EXPECT_TRUE(action->isEnabled()) << "disabled for want of an opener";
            if (item.number == CWindowTitle::MENU_EXIT || item.number == CWindowTitle::MENU_LOCK ||
                item.number == CWindowTitle::MENU_SWITCH_USER)
            {
                continue;
            }
            EXPECT_EQ(Listed(StandInsAfter([&] { title->SelectMenu(action); })), "");
            const auto page = kMenuPages.find(item.number);
            if (page != kMenuPages.end())
            {
                const int type =
                    page->second == 2 ? CViewStoregeManager::Instance()->GetRealMainViewType() : page->second;
                EXPECT_TRUE(CutTextTest::Settle([type] {
                    CBaseFrame* shown = CViewStoregeManager::Instance()->GetViewByType(type);
                    return shown != nullptr && shown->isVisible();
                })) << "page "
                    << type << " did not show";
            }
            CloseNotices();
        }
    }
    EXPECT_EQ(opened.size(), 1u) << "the licences document";

    // Every control panel icon opens its page, or the options dialog, and no stand-in.
    CBaseFrame* panel = ShowPage(1);
    ASSERT_NE(panel, nullptr);
    int icons = 0;
    for (CListWidget* list : panel->findChildren<CListWidget*>())
    {
        for (int i = 0; i < list->count(); ++i)
        {
            const int type = list->item(i)->data(Qt::UserRole).toInt();
            SCOPED_TRACE(testing::Message() << "control panel, page type " << type);
            ASSERT_NE(ShowPage(1), nullptr);
            QString modal;
            const QRect cell = list->visualItemRect(list->item(i));
            const auto click = [&] {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            };
            EXPECT_EQ(Listed(StandInsAfter(click, &modal)), "");
            if (type == 14)
            {
                EXPECT_EQ(modal, QStringLiteral("CSystemOptionWidget"));
            }
            else
            {
                const int shownType = type == 2 ? CViewStoregeManager::Instance()->GetRealMainViewType() : type;
                EXPECT_TRUE(CutTextTest::Settle([shownType] {
                    CBaseFrame* shown = CViewStoregeManager::Instance()->GetViewByType(shownType);
                    return shown != nullptr && shown->isVisible();
                })) << "page "
                    << shownType << " did not show";
            }
            ++icons;
        }
    }
    EXPECT_EQ(icons, 12);

    // A live window's PTZ button and "PTZ Control" show the PTZ panel; "Fisheye Expansion" opens
    // the fisheye dialog.
    ASSERT_NE(ShowPage(CViewStoregeManager::Instance()->GetRealMainViewType()), nullptr);
    CMainViewContainer* live = LiveViews();
    ASSERT_NE(live, nullptr);
    auto start = [&](int wndNo, const char* device) {
        CPreviewPlayWnd* wnd = live->GetPlayWndByID(wndNo);
        CMainViewMulit* page = live->GetMainViewByIndex(live->GetMainViewIndexByPlayWndID(wndNo));
        Kestrel::CHandle<Kestrel::CStream> camera = m_core.Stream(device, 1);
        EXPECT_TRUE(wnd != nullptr && page != nullptr && !camera.IsEmpty()) << device;
        if (wnd == nullptr || page == nullptr || camera.IsEmpty() || !page->UiStartStreamPreview(camera, wnd))
        {
            return static_cast<CPreviewPlayWnd*>(nullptr);
        }
        return CutTextTest::Settle([&] { return wnd->IsPreviewing() && wnd->Menus().actSnapshot->isEnabled(); })
                   ? wnd
                   : nullptr;
    };
    auto entry = [](CPreviewPlayWnd* wnd, const QString& text) -> QAction* {
        for (QAction* action : wnd->PrepareMenu()->actions())
        {
            if (action->text() == text)
            {
                return action;
            }
        }
        return nullptr;
    };
    auto panelShown = [live] {
        auto* ptz = dynamic_cast<CPTZControlWnd*>(live->PtzPanel());
        return ptz != nullptr && ptz->isVisible();
    };
    CPreviewPlayWnd* yard = start(0, "IPC-Yard-PTZ");
    ASSERT_NE(yard, nullptr) << "Yard PTZ does not play";
    QToolButton* ptzButton = yard->PlayBottom()->preview_pBtnPTZ;
    ASSERT_TRUE(ptzButton->isEnabled());
    EXPECT_EQ(Listed(StandInsAfter([&] { ptzButton->click(); })), "");
    EXPECT_TRUE(CutTextTest::Settle(panelShown)) << "the PTZ button";
    live->PtzPanel()->PanelWidget()->hide();
    QAction* ptzEntry = entry(yard, QStringLiteral("PTZ Control"));
    ASSERT_NE(ptzEntry, nullptr);
    ASSERT_TRUE(ptzEntry->isEnabled());
    EXPECT_EQ(Listed(StandInsAfter([&] { ptzEntry->trigger(); })), "");
    EXPECT_TRUE(CutTextTest::Settle(panelShown)) << "PTZ Control";

    CPreviewPlayWnd* hall = start(1, "IPC-Fisheye");
    ASSERT_NE(hall, nullptr) << "Hall fisheye does not play";
    QAction* fishEye = entry(hall, QStringLiteral("Fisheye Expansion"));
    ASSERT_NE(fishEye, nullptr);
    ASSERT_TRUE(fishEye->isEnabled());
    QString modal;
    EXPECT_EQ(Listed(StandInsAfter([&] { fishEye->trigger(); }, &modal)), "");
    EXPECT_EQ(modal, QStringLiteral("FishEyeDialog"));
}
}  // namespace
}  // namespace TitleTest

// The menus of the main title and their dispatcher: every number reaches its page, dialog, notice
// or action through the main container, and nothing else.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <set>

#include "BaseDialog.h"
#include "BasePlayWnd.h"
#include "BroadCastWidget.h"
#include "BroadcastCtrl.h"
#include "KXNetSDK.h"
#include "LoadLogFile.h"
#include "Singleton.h"
#include "BaseDragFrame.h"
#include "TitleMenus.h"
#include "ShellParts.h"
#include "SystemOptionWidget.h"
#include "UserLoginDialog.h"
#include "TitleTestSupport.h"
#include "UiHelper.h"

namespace TitleTest {
namespace {
// Names the one effect a menu number should have. The dispatch test turns it into an expectation
// for every outlet it watches, so a new effect needs its own check there and an empty expectation
// for the other rows.
enum class Effect
{
    Nothing,
    Page,      // value: the page type the store is asked to show
    Login,     // value: the login dialog's type
    Transfer,  // value: 1 import, 0 export; nobody is logged in, so the transfer refuses
    Close,
    Licence,
    Size,  // the size action of the number is marked
    About,
    Arming,     // the arming dialog opens modally
    Broadcast,  // the broadcast dialog opens without waiting
    Player,     // the title's video file player shows (the same one each time)
    Guide,      // value: the guide's result; finished (1), the control panel shows
    Viewer,     // the snapshot viewer's opener runs with the title
    LogViewer,  // the log file viewer shows without waiting (the same one while it is open)
    Options,    // value: the system options dialog opens modally on that page
};

struct DispatchCase
{
    const char* name;
    int number;
    Effect effect;
    // Read according to the effect, as noted at the enumerators; rows whose effect has no value
    // carry 0.
    int value;
};

void PrintTo(const DispatchCase& row, std::ostream* out)
{
    *out << row.name;
}

// Runs each row in a real page container, so a selected number travels from the title through the
// container to the page store, as opposed to a title standing alone.
class MenuDispatchTest : public TitleFixture, public testing::WithParamInterface<DispatchCase>
{
protected:
    // Window 0 of the page containers inside the target, with the factory's main title.
    CWindowTitle* NewMainContainer()
    {
        m_pTarget = std::make_unique<CTargetWindow>(CWindowTitle::kMinimizeEvent);
        // The window is the frame's parent and deletes it, so the member below is a plain pointer
        // that must not outlive the window.
        m_pFrame = new CBaseDragFrame(m_pTarget.get());
        m_pTarget->setGeometry(100, 50, 1024, 768);
        m_pFrame->setGeometry(0, 0, 1024, 768);
        m_pTarget->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pTarget.get()));
        // Null if the container's title is of another class; the test asserts on it before use.
        return qobject_cast<CWindowTitle*>(m_pFrame->GetWindowTitle());
    }

    CBaseDragFrame* m_pFrame = nullptr;
};

// Selects one number and then checks all outlets, not just the expected one: pages, guides,
// logins, viewers, file dialogs, opened documents, notices and windows. That is what shows that a
// number does nothing besides its own job.
TEST_P(MenuDispatchTest, NumberReachesItsTarget)
{
    const DispatchCase row = GetParam();
    // The main view entry has no fixed page; the store resolves it. With 16 set here, number 517
    // must show page 16.
    m_store.m_nRealMainView = 16;
    CWindowTitle* title = NewMainContainer();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->IsMainTitle());

    QAction* action = title->FindMenuAction(row.number);
    QAction stray;
    // An unused number must have no menu entry. To test the dispatcher all the same, a loose
    // action carrying that number, such as 258, is handed to SelectMenu directly.
    if (row.effect == Effect::Nothing)
    {
        EXPECT_EQ(action, nullptr);
        stray.setData(row.number);
        action = &stray;
    }
    ASSERT_NE(action, nullptr);
    // The guide result is set before the selection, since the guide runs inside it. Number 1025
    // has two rows, one finishing with 1 and one closing with 0.
    m_nGuideResult = row.effect == Effect::Guide ? row.value : 0;

    QString aboutTitle;
    // Stays -1 unless the options dialog opens, because 0 is a real page, General.
    int optionsPage = -1;
    // Modal dialogs block SelectMenu, so they are read and closed from here. Whether this ran is
    // not checked, since many rows open nothing modal.
    ModalAnswer answer([&aboutTitle, &optionsPage](QWidget* modal) {
        if (auto* options = qobject_cast<CSystemOptionWidget*>(modal))
        {
            optionsPage = options->Form().m_pListWidget->currentRow();
        }
        // A second if rather than an else: for the options dialog both the page and the title are
        // expected, so both casts have to be tried.
        if (auto* dialog = qobject_cast<CBaseDialog*>(modal))
        {
            aboutTitle = dialog->GetTitle();
        }
        modal->close();
    });
    title->SelectMenu(action);

    // A page row expects its value once. A finished guide expects page 1, the control panel, and
    // every other row expects no page at all.
    std::vector<int> pages = row.effect == Effect::Page ? std::vector<int>{row.value} : std::vector<int>{};
    if (row.effect == Effect::Guide && row.value == 1)
    {
        pages = {1};
    }
    EXPECT_EQ(m_store.m_vecShown, pages);
    EXPECT_EQ(m_vecGuides, row.effect == Effect::Guide ? std::vector<QWidget*>{title} : std::vector<QWidget*>{});
    const std::vector<std::pair<int, QWidget*>> logins = row.effect == Effect::Login
                                                             ? std::vector<std::pair<int, QWidget*>>{{row.value, title}}
                                                             : std::vector<std::pair<int, QWidget*>>{};
    EXPECT_EQ(m_vecLogins, logins);
    EXPECT_EQ(m_vecViewers, row.effect == Effect::Viewer ? std::vector<QWidget*>{title} : std::vector<QWidget*>{});
    // Holds for the import and export rows too: with nobody logged in they are refused before a
    // file is asked for.
    EXPECT_TRUE(m_vecFileDialogs.empty());
    EXPECT_EQ(m_vecOpened.size(), row.effect == Effect::Licence ? 1u : 0u);
    // Only the exit row may hide the main window; in the others it has to be still visible.
    EXPECT_EQ(!m_pTarget->isVisible(), row.effect == Effect::Close);
    const QString modalTitle = row.effect == Effect::About     ? QStringLiteral("About")
                               : row.effect == Effect::Arming  ? QStringLiteral("Device Setalarm")
                               : row.effect == Effect::Options ? QStringLiteral("System Option")
                                                               : QString();
    // Rows without a modal dialog expect an empty title, so a dialog opening by mistake shows up
    // here.
    EXPECT_EQ(aboutTitle, modalTitle);
    EXPECT_EQ(optionsPage, row.effect == Effect::Options ? row.value : -1);
    const QList<CBroadCastWidget*> broadcast = title->findChildren<CBroadCastWidget*>();
    // ASSERT rather than EXPECT, because front() below needs an element.
    ASSERT_EQ(broadcast.size(), row.effect == Effect::Broadcast ? 1 : 0);
    if (row.effect == Effect::Broadcast)
    {
        EXPECT_TRUE(broadcast.front()->isVisible());
        EXPECT_FALSE(broadcast.front()->isModal());
        EXPECT_EQ(broadcast.front()->GetTitle(), QStringLiteral("Broadcast"));
    }
    if (row.effect == Effect::Transfer)
    {
        // Number 262 carries 1 and must name the import, 263 carries 0 and must name the export.
        EXPECT_EQ(NoticeText(), row.value == 1 ? QStringLiteral("No import Configuration File privilege.")
                                               : QStringLiteral("No Export Configuration File privilege."));
    }
    else
    {
        EXPECT_EQ(NoticeText(), QString());
    }
    auto* player = qobject_cast<CBasePlayWnd*>(title->GetLocalPlayWnd());
    EXPECT_EQ(player != nullptr, row.effect == Effect::Player);
    if (player != nullptr)
    {
        EXPECT_TRUE(player->isVisible());
        EXPECT_FALSE(player->isModal());
        EXPECT_EQ(player->parentWidget(), title);
        EXPECT_EQ(player->GetTitle(), QStringLiteral("Player"));
        EXPECT_TRUE(player->findChild<QWidget*>(QStringLiteral("m_pBtnPath"))->isVisible()) << "it opens files";
        // Closing must only hide the player: selecting the entry again has to bring back the same
        // object.
        player->close();
        title->SelectMenu(action);
        EXPECT_EQ(title->GetLocalPlayWnd(), player) << "one player for the whole run";
        EXPECT_TRUE(player->isVisible());
    }
    const QList<LoadLogFile*> logViewers = title->findChildren<LoadLogFile*>();
    ASSERT_EQ(logViewers.size(), row.effect == Effect::LogViewer ? 1 : 0);
    if (row.effect == Effect::LogViewer)
    {
        LoadLogFile* viewer = logViewers.front();
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_FALSE(viewer->isModal());
        EXPECT_EQ(viewer->GetTitle(), QStringLiteral("Log File"));
        // While the viewer is open, a second selection must not create another; the list must
        // still hold the same single pointer.
        title->SelectMenu(action);
        EXPECT_EQ(title->findChildren<LoadLogFile*>(), logViewers) << "one viewer while it is open";
        // Unlike the player, this viewer is destroyed on closing. That may need a turn of the
        // event loop, hence the wait of up to five seconds and the QPointer that notices it.
        QPointer<LoadLogFile> closed(viewer);
        viewer->close();
        EXPECT_TRUE(QTest::qWaitFor([&closed] { return closed.isNull(); }, 5000)) << "deleted when closed";
    }
    if (row.effect == Effect::Size)
    {
        EXPECT_TRUE(title->GetSizeAction(row.number)->isChecked());
    }
    else
    {
        // Outside the size rows none of the three sizes may be marked, neither by opening the
        // window nor by another entry.
        for (int number : {513, 514, 515})
        {
            EXPECT_FALSE(title->GetSizeAction(number)->isChecked()) << number;
        }
    }
}

// A number is the menu's place times 256 plus the entry's own number: 259 is 1 * 256 + 3 in
// System, 774 is 3 * 256 + 6 in Tools. The last four rows cover a gap in System, a gap in Tools,
// zero, and the number just after the last Help entry.
INSTANTIATE_TEST_SUITE_P(
    Menus, MenuDispatchTest,
    testing::Values(
        DispatchCase{"open_snapshot_file", 1, Effect::Viewer, 0},
        DispatchCase{"open_video_file_shows_the_player", 2, Effect::Player, 0},
        DispatchCase{"open_log_file_shows_the_viewer", 3, Effect::LogViewer, 0},
        DispatchCase{"exit_closes_the_main_window", 4, Effect::Close, 0}, DispatchCase{"lock", 257, Effect::Login, 2},
        DispatchCase{"switch_user", 259, Effect::Login, 1},
        DispatchCase{"system_option_opens_on_general", 261, Effect::Options, 0},
        DispatchCase{"import_config", 262, Effect::Transfer, 1},
        DispatchCase{"export_config", 263, Effect::Transfer, 0}, DispatchCase{"size_1024", 513, Effect::Size, 0},
        DispatchCase{"size_1280", 514, Effect::Size, 0}, DispatchCase{"size_maximum", 515, Effect::Size, 0},
        DispatchCase{"control_panel", 516, Effect::Page, 1},
        DispatchCase{"main_view_resolved_by_the_store", 517, Effect::Page, 16},
        DispatchCase{"emap_view", 520, Effect::Page, 3}, DispatchCase{"event_search", 518, Effect::Page, 4},
        DispatchCase{"playback", 519, Effect::Page, 5}, DispatchCase{"camera_import", 778, Effect::Page, 6},
        DispatchCase{"camera_config", 774, Effect::Page, 13}, DispatchCase{"user_management", 769, Effect::Page, 8},
        DispatchCase{"dvr_management", 770, Effect::Page, 9}, DispatchCase{"nvr_management", 772, Effect::Page, 10},
        DispatchCase{"stream_media_server", 771, Effect::Page, 11},
        DispatchCase{"device_setalarm", 779, Effect::Arming, 0},
        DispatchCase{"voice_broadcast", 773, Effect::Broadcast, 0},
        DispatchCase{"open_guide_finished_shows_the_control_panel", 1025, Effect::Guide, 1},
        DispatchCase{"open_guide_closed_changes_nothing", 1025, Effect::Guide, 0},
        DispatchCase{"about", 1027, Effect::About, 0}, DispatchCase{"licences", 1029, Effect::Licence, 0},
        DispatchCase{"unused_system_number", 258, Effect::Nothing, 0},
        DispatchCase{"unused_tools_number", 775, Effect::Nothing, 0}, DispatchCase{"zero", 0, Effect::Nothing, 0},
        DispatchCase{"beyond_help", 1030, Effect::Nothing, 0}),
    [](const testing::TestParamInfo<DispatchCase>& info) { return std::string(info.param.name); });

using MenuTest = TitleFixture;

TEST_F(MenuTest, MenusHoldEveryNumberOnceUnderTheirMenu)
{
    CWindowTitle* title = NewTitle(true);
    QMenuBar* bar = title->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parentWidget(), title);
    // A native bar would be drawn by the platform outside the title, so the bar must stay an
    // ordinary child widget.
    EXPECT_FALSE(bar->isNativeMenuBar());
    EXPECT_TRUE(bar->isVisible());

    const QStringList titles = {"&File", "&System", "&View", "&Tools", "&Help"};
    const QList<QAction*> menus = bar->actions();
    ASSERT_EQ(menus.size(), titles.size());
    // A multiset keeps duplicates, so a number placed in two entries makes the final comparison
    // fail; a set would hide it.
    std::multiset<int> numbers;
    for (int i = 0; i < menus.size(); ++i)
    {
        EXPECT_EQ(menus[i]->text(), titles[i]);
        ASSERT_NE(menus[i]->menu(), nullptr);
        for (QAction* action : menus[i]->menu()->actions())
        {
            // Separators carry no number; their empty data would be counted as 0.
            if (action->isSeparator())
            {
                continue;
            }
            const int number = action->data().toInt();
            numbers.insert(number);
            // The high byte is the menu's place: File 0, System 1, View 2, Tools 3, Help 4.
            EXPECT_EQ(number >> 8, i) << action->text().toStdString();
            // The three sizes are the exception among the entries: they are checkable and have no
            // icon, while the rest must have one.
            const bool sizeItem = number >= 513 && number <= 515;
            EXPECT_EQ(action->icon().isNull(), sizeItem) << action->text().toStdString();
            if (sizeItem)
            {
                EXPECT_EQ(action, title->GetSizeAction(number));
                EXPECT_TRUE(action->isCheckable());
            }
            EXPECT_TRUE(action->isEnabled() && action->isVisible());
        }
    }
    const std::multiset<int> expected = {1,   2,   3,   4,   257, 259, 261, 262, 263, 513, 514, 515,  516,  517,
                                         518, 519, 520, 769, 770, 771, 772, 773, 774, 778, 779, 1025, 1027, 1029};
    EXPECT_EQ(numbers, expected);
}

// An entry whose dialog has no opener is disabled and does nothing; an opener registered later
// enables it when its menu opens.
TEST_F(MenuTest, EntriesWithoutAnOpenerAreDisabled)
{
    struct Row
    {
        const char* name;
        int number;
        std::function<void()> takeAway;
    };
    // Each row removes one hook. The login dialog and the guide are started by runners of their
    // own, the others by the opener registered under their number.
    const Row rows[] = {
        {"snapshot", CWindowTitle::MENU_OPEN_SNAPSHOT, [] { CWindowTitle::SetMenuOpener(1, {}); }},
        {"video_player", CWindowTitle::MENU_OPEN_VIDEO, [] { CWindowTitle::SetMenuOpener(2, {}); }},
        {"import_config", CWindowTitle::MENU_IMPORT_CONFIG, [] { CWindowTitle::SetMenuOpener(262, {}); }},
        {"device_setalarm", CWindowTitle::MENU_DEVICE_SETALARM, [] { CWindowTitle::SetMenuOpener(779, {}); }},
        {"voice_broadcast", CWindowTitle::MENU_VOICE_BROADCAST, [] { CWindowTitle::SetMenuOpener(773, {}); }},
        {"switch_user", CWindowTitle::MENU_SWITCH_USER, [] { CWindowTitle::SetLoginDialogRunner({}); }},
        {"guide", CWindowTitle::MENU_OPEN_GUIDE, [] { CWindowTitle::SetGuideRunner({}); }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Removed before the title is created, so the entry has to be disabled from the start and
        // not just once its menu has opened.
        row.takeAway();
        CWindowTitle* title = NewTitle(true);
        QAction* action = title->FindMenuAction(row.number);
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->isEnabled());
        // Calling SelectMenu directly goes around Qt's own blocking of disabled entries, so the
        // dispatcher itself must also do nothing.
        title->SelectMenu(action);
        EXPECT_EQ(NoticeText(), QString());
        EXPECT_TRUE(m_vecLogins.empty());
        EXPECT_TRUE(m_vecGuides.empty());
        EXPECT_EQ(title->GetLocalPlayWnd(), nullptr);
        EXPECT_TRUE(title->findChildren<CBroadCastWidget*>().isEmpty());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // Removing one opener must leave About alone, as the title handles that entry itself.
        EXPECT_TRUE(title->FindMenuAction(CWindowTitle::MENU_ABOUT)->isEnabled()) << "the title's own entries stay";

        int opened = 0;
        CWindowTitle::SetMenuOpener(row.number, [&opened](CWindowTitle*) { ++opened; });
        // These two depend on their runners, not on an opener, so enabling them by registration is
        // not tested; the opener just set is withdrawn.
        if (row.number == CWindowTitle::MENU_SWITCH_USER || row.number == CWindowTitle::MENU_OPEN_GUIDE)
        {
            CWindowTitle::SetMenuOpener(row.number, {});
        }
        else
        {
            QMenu* menu = qobject_cast<QMenu*>(action->parent());
            ASSERT_NE(menu, nullptr);
            // Emitted by hand, this makes the menu refresh its entries without popping up on the
            // screen.
            emit menu->aboutToShow();
            EXPECT_TRUE(action->isEnabled());
            title->SelectMenu(action);
            EXPECT_EQ(opened, 1);
            // The registered lambda refers to the local counter, so it has to be withdrawn before
            // the counter's scope ends.
            CWindowTitle::SetMenuOpener(row.number, {});
        }
        // The row's window goes first; then the shell registers its openers again, since the row
        // ended with its own opener cleared.
        m_pTarget.reset();
        KestrelShell::RegisterTitleOpeners();
    }
}

// Follows the real mouse path, from the bar to the popup to the entry, where the dispatch test
// calls SelectMenu itself. It needs the container, because the page request has to arrive in the
// store.
TEST_F(MenuTest, ClickingThroughTheMenuBarDispatches)
{
    m_pTarget = std::make_unique<CTargetWindow>(CWindowTitle::kMinimizeEvent);
    auto* container = new CBaseDragFrame(m_pTarget.get());
    m_pTarget->setGeometry(100, 50, 1024, 768);
    container->setGeometry(0, 0, 1024, 768);
    m_pTarget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pTarget.get()));
    auto* title = qobject_cast<CWindowTitle*>(container->GetWindowTitle());
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->IsMainTitle());

    QMenuBar* bar = title->GetMenuBar();
    QAction* view = bar->actions().at(2);
    // The geometry of an action is relative to the widget that holds it, so the bar is clicked
    // here and the popup further down, each with its own coordinates.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(view).center());
    QMenu* menu = view->menu();
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QAction* panel = title->FindMenuAction(CWindowTitle::MENU_CONTROL_PANEL);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(panel).center());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_store.m_vecShown.empty(); }));
    EXPECT_EQ(m_store.m_vecShown, std::vector<int>{1});
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(MenuTest, LicenceDocumentIsTheProgramFolderFile)
{
    CWindowTitle* title = NewTitle(true);
    title->OnOpenSourceSoftwareLicenses();
    ASSERT_EQ(m_vecOpened.size(), 1u);
    const QUrl url = m_vecOpened.front();
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile(), qKestrel::GetTargetPathFile(QStringLiteral("Open Source Software Licenses")));
    // The comparison above uses the same path helper on both sides; this one pins the file name
    // independently of it.
    EXPECT_TRUE(url.toLocalFile().endsWith(QStringLiteral("/Open Source Software Licenses")));
    EXPECT_EQ(NoticeText(), QString());
}

TEST_F(MenuTest, LockButtonRunsTheLockDialogOnly)
{
    CWindowTitle* title = NewTitle(false);
    auto* lock = title->findChild<QPushButton*>(QStringLiteral("m_pLockBtn"));
    ASSERT_NE(lock, nullptr);
    QTest::mouseClick(lock, Qt::LeftButton);
    ASSERT_EQ(m_vecLogins.size(), 1u);
    EXPECT_EQ(m_vecLogins.front().first, CWindowTitle::kLoginLock);
    // The title itself must be handed over as the dialog's parent.
    EXPECT_EQ(m_vecLogins.front().second, title);
    // Nothing else stops: the window stays as it was.
    EXPECT_TRUE(m_pTarget->isVisible());
    EXPECT_FALSE(m_pTarget->isMinimized());
}

// Checks the two ways to the options dialog from the container: page type 14 has to open it on
// page 0, and OnOpenSystem on the page it is given, here 4.
TEST_F(MenuTest, SystemOptionFromTheContainerOpensTheDialog)
{
    m_pTarget = std::make_unique<CTargetWindow>(CWindowTitle::kMinimizeEvent);
    auto* container = new CBaseDragFrame(m_pTarget.get());
    container->resize(1024, 768);
    m_pTarget->resize(1024, 768);
    m_pTarget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pTarget.get()));
    struct Seen
    {
        int page = -1;
        QWidget* parent = nullptr;
    };
    for (int page : {0, 4})
    {
        Seen seen;
        // A new answer for each round, since each round opens one dialog. Both calls below block
        // until it is closed, so the values are complete when they are compared.
        ModalAnswer answer([&seen](QWidget* modal) {
            if (auto* options = qobject_cast<CSystemOptionWidget*>(modal))
            {
                seen = {options->Form().m_pListWidget->currentRow(), options->parentWidget()};
            }
            modal->close();
        });
        // Page type 14 is the system options dialog, which the container asks the title for; other
        // screens ask the title for a page.
        if (page == 0)
        {
            container->ShowPageByType(14);
        }
        else
        {
            container->OnOpenSystem(page);
        }
        EXPECT_EQ(seen.page, page);
        // The dialog belongs to the title, not to the container that asked for it.
        EXPECT_EQ(seen.parent, container->GetWindowTitle());
        EXPECT_EQ(NoticeText(), QString());
    }
}
}  // namespace
}  // namespace TitleTest

namespace TitleTest {
namespace {
struct LoginCase
{
    const char* name;
    int number;
    CUserLoginDialog::LoginType type;
};

void PrintTo(const LoginCase& row, std::ostream* out)
{
    *out << row.name;
}

class LoginDialogPathTest : public TitleFixture, public testing::WithParamInterface<LoginCase>
{
};

TEST_P(LoginDialogPathTest, MenuRunsTheLoginDialogModally)
{
    const LoginCase row = GetParam();
    // Puts the real dialog runner in place of the fixture's, which merely records the calls;
    // without this no dialog would appear to inspect.
    CWindowTitle::SetLoginDialogRunner(&RunUserLoginDialog);
    CWindowTitle* title = NewTitle(true);
    // Minus one means that no login dialog was seen, so a wrong modal fails the type check.
    int seenType = -1;
    QWidget* seenParent = nullptr;
    bool appModal = false;
    ModalAnswer answer([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<CUserLoginDialog*>(modal))
        {
            seenType = dialog->GetLoginType();
            seenParent = dialog->parentWidget();
            appModal = dialog->windowModality() == Qt::ApplicationModal;
            // Rejecting counts as a cancelled login and ends the modal run. The return keeps the
            // fallback below from closing the dialog a second time.
            dialog->reject();
            return;
        }
        modal->close();
    });
    title->SelectMenu(title->FindMenuAction(row.number));
    EXPECT_TRUE(answer.Answered());
    EXPECT_EQ(seenType, row.type);
    EXPECT_EQ(seenParent, title);
    EXPECT_TRUE(appModal);
    EXPECT_TRUE(m_pTarget->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is gone once it returned";
}

INSTANTIATE_TEST_SUITE_P(Login, LoginDialogPathTest,
                         testing::Values(LoginCase{"lock", 257, CUserLoginDialog::LOGIN_LOCK},
                                         LoginCase{"switch_user", 259, CUserLoginDialog::LOGIN_SWITCH}),
                         [](const testing::TestParamInfo<LoginCase>& info) { return std::string(info.param.name); });
}  // namespace
}  // namespace TitleTest

namespace TitleTest {
namespace {
using SwitchUserTest = TitleFixture;

TEST_F(SwitchUserTest, RefusedWhileBroadcasting)
{
    // The SDK is initialised before the broadcast starts, and the cleanup at the end pairs with
    // it.
    ASSERT_TRUE(NET_KX_Init());
    Kestrel::CBroadcastCtrl* broadcast = Kestrel::CSingleton<Kestrel::CBroadcastCtrl>::Instance();
    ASSERT_TRUE(broadcast->StartBroadcast());
    CWindowTitle* title = NewTitle(true);

    title->SelectMenu(title->FindMenuAction(CWindowTitle::MENU_SWITCH_USER));
    // The fixture's runner records each login request, so an empty list proves that the refusal
    // came before the dialog.
    EXPECT_TRUE(m_vecLogins.empty()) << "the login dialog does not open";
    EXPECT_EQ(NoticeText(),
              QStringLiteral("Some device is proceeding voice talk broadcast or voice talk, please stop first."));

    broadcast->StopBroadcast();
    // The old notice is closed before the second try, which must now get through to the login
    // runner.
    CloseNotice();
    title->OnSwitchUser();
    ASSERT_EQ(m_vecLogins.size(), 1u);
    EXPECT_EQ(m_vecLogins.front().first, CWindowTitle::kLoginSwitch);
    NET_KX_Cleanup();
}

// Another user logged in: what the File menu opened for the previous one is closed; a cancelled
// switch leaves it open. The menu opens the viewers again afterwards.
TEST_F(SwitchUserTest, ASuccessfulSwitchClosesTheFileMenuViewers)
{
    // The shell's real openers are needed here, because the test looks for actual viewer windows.
    KestrelShell::RegisterTitleOpeners();
    int loginResult = 0;
    // The runner reads loginResult by reference, so changing the variable later switches its
    // answer from 0, cancelled, to 1, logged in, without registering it again.
    CWindowTitle::SetLoginDialogRunner([&loginResult](int, QWidget*) { return loginResult; });
    CWindowTitle* title = NewTitle(true);
    const auto openViewers = [title] {
        for (int number :
             {CWindowTitle::MENU_OPEN_SNAPSHOT, CWindowTitle::MENU_OPEN_VIDEO, CWindowTitle::MENU_OPEN_LOG})
        {
            title->SelectMenu(title->FindMenuAction(number));
        }
    };
    // Lists which viewer classes have a visible window under the title. Hidden ones count as
    // closed, because the player is kept after closing. The break names a class once however many
    // windows it has, and the fixed class order lets the result be compared directly with the full
    // list.
    const auto shown = [title] {
        QStringList names;
        for (const char* viewerClass : {"SnapShotDialog", "CBasePlayWnd", "LoadLogFile"})
        {
            for (QWidget* widget : title->findChildren<QWidget*>())
            {
                if (widget->inherits(viewerClass) && widget->isVisible())
                {
                    names << QString::fromLatin1(viewerClass);
                    break;
                }
            }
        }
        return names;
    };
    const QStringList all = {QStringLiteral("SnapShotDialog"), QStringLiteral("CBasePlayWnd"),
                             QStringLiteral("LoadLogFile")};
    openViewers();
    ASSERT_EQ(shown(), all);

    title->OnSwitchUser();
    // Checked at once, without a wait: at this point nothing may have changed.
    EXPECT_EQ(shown(), all) << "a cancelled switch keeps them";

    loginResult = 1;
    title->SelectMenu(title->FindMenuAction(CWindowTitle::MENU_SWITCH_USER));
    // Waits because a viewer may disappear only after further events have been handled; on failure
    // the message names those still open.
    EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown().isEmpty(); }, 5000)) << shown().join(", ").toStdString();

    openViewers();
    // Opening must work a second time, both for viewers that were destroyed and for the player,
    // which was only hidden.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == all; }, 5000)) << shown().join(", ").toStdString();
}
}  // namespace
}  // namespace TitleTest

namespace TitleTest {
namespace {
using MenuKeyboardTest = TitleFixture;

// Covers the keyboard path alone: Alt+V for the menu, Down to the entry and Return to choose it,
// ending in the title's ShowPage signal.
TEST_F(MenuKeyboardTest, AltLetterOpensTheMenuAndKeysChooseAnEntry)
{
    CWindowTitle* title = NewTitle(true);
    m_pTarget->activateWindow();
    // Menu shortcuts react only in the active window, so sending Alt+V earlier could go unnoticed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pTarget.get()));
    QTest::keyClick(m_pTarget.get(), Qt::Key_V, Qt::AltModifier);
    QMenu* view = title->GetMenuBar()->actions().at(2)->menu();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
    // The spy must exist before Return is pressed, or the signal would be missed.
    QSignalSpy pages(title, &CWindowTitle::ShowPage);
    // Down to "Control Panel", past the three sizes and the separator.
    QAction* panel = title->FindMenuAction(CWindowTitle::MENU_CONTROL_PANEL);
    // Four presses are enough, three sizes and then the panel, as Down skips the separator. The
    // limit of eight ends the loop if the entry is never reached, and the assertion after it
    // reports that.
    for (int i = 0; i < 8 && view->activeAction() != panel; ++i)
    {
        QTest::keyClick(view, Qt::Key_Down);
    }
    ASSERT_EQ(view->activeAction(), panel);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }));
    ASSERT_EQ(pages.count(), 1);
    // The first argument of the single signal is the page type, 1 for the control panel.
    EXPECT_EQ(pages.at(0).at(0).toInt(), 1);
}
}  // namespace
}  // namespace TitleTest

/*
 * Fills the title bar's menus from a table and carries out the entry the user picks. The number
 * stored as an action's data is the link between the two: SelectMenu reads it back and emits
 * ShowPage, calls a handler of the window, or runs a callable registered from outside. Those
 * callables live in function-local statics, so one registration serves every CWindowTitle.
 * HasOpener decides from them whether an entry can work, and both the greying of actions and
 * SelectMenu rely on its answer.
 */
#include "WindowTitle.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <map>

#include "BroadcastCtrl.h"
#include "KestrelStyle.h"
#include "Singleton.h"
#include "TitleMenus.h"
#include "UiHelper.h"
#include "VoiceIntercom.h"

namespace {
using FrameType = qKestrel::struFrameTypeData;

// The static is created on first use, so a setter may run before this file's other statics exist.
// The reference lets the setter and the readers share one object.
CWindowTitle::LoginDialogRunner& LoginRunner()
{
    static CWindowTitle::LoginDialogRunner s_runner;
    return s_runner;
}

CWindowTitle::GuideRunner& GuideOpener()
{
    static CWindowTitle::GuideRunner s_runner;
    return s_runner;
}

CWindowTitle::UrlOpener& Opener()
{
    static CWindowTitle::UrlOpener s_opener;
    return s_opener;
}

// Keyed by menu number. A missing key means "not registered": the setters erase a number instead
// of storing an empty callable, so whatever is found here can be called.
std::map<int, CWindowTitle::PageOpener>& MenuOpeners()
{
    static std::map<int, CWindowTitle::PageOpener> s_openers;
    return s_openers;
}

// The login dialog of the type through the registered runner; 0 without one.
int RunLogin(int type, QWidget* parent)
{
    const CWindowTitle::LoginDialogRunner& runner = LoginRunner();
    return runner ? runner(type, parent) : 0;
}

// A voice talk through a camera or a broadcast is running.
bool IsVoiceRunning()
{
    Kestrel::CStreamVoiceIntercom* voice = Kestrel::CSingleton<Kestrel::CStreamVoiceIntercom>::Instance();
    return voice->IsVoice(voice->GetStream()) ||
           Kestrel::CSingleton<Kestrel::CBroadcastCtrl>::Instance()->IsBroadcasting();
}
}  // namespace

// The file name as handed to GetTargetPathFile; it has no extension, so the document must be
// deployed under exactly this name.
const char* const CWindowTitle::kLicenceDocument = "Open Source Software Licenses";

void CWindowTitle::SetLoginDialogRunner(LoginDialogRunner runner)
{
    LoginRunner() = std::move(runner);
}

void CWindowTitle::SetGuideRunner(GuideRunner runner)
{
    GuideOpener() = std::move(runner);
}

void CWindowTitle::SetUrlOpener(UrlOpener opener)
{
    Opener() = std::move(opener);
}

// Wraps the opener in a page opener that drops the page, so both kinds share one map. Registering
// either kind replaces what the number had before.
void CWindowTitle::SetMenuOpener(int number, MenuOpener opener)
{
    // The test comes before the wrapping: a lambda around an empty opener would itself count as
    // set, the entry would be enabled and the call would reach nothing.
    if (opener)
    {
        SetPageMenuOpener(number, [opener = std::move(opener)](CWindowTitle* title, int) { opener(title); });
    }
    else
    {
        MenuOpeners().erase(number);
    }
}

void CWindowTitle::SetPageMenuOpener(int number, PageOpener opener)
{
    if (opener)
    {
        MenuOpeners()[number] = std::move(opener);
    }
    else
    {
        MenuOpeners().erase(number);
    }
}

// Numbers not listed here count as available, unknown ones included. An entry that starts to
// depend on a registered callable needs a case here; otherwise it stays enabled and does nothing
// when chosen.
bool CWindowTitle::HasOpener(int number)
{
    switch (number)
    {
        case MENU_LOCK:
        case MENU_SWITCH_USER:
            return static_cast<bool>(LoginRunner());
        case MENU_OPEN_GUIDE:
            return static_cast<bool>(GuideOpener());
        case MENU_OPEN_SNAPSHOT:
        case MENU_OPEN_VIDEO:
        case MENU_OPEN_LOG:
        case MENU_SYSTEM_OPTION:
        case MENU_IMPORT_CONFIG:
        case MENU_EXPORT_CONFIG:
        case MENU_DEVICE_SETALARM:
        case MENU_VOICE_BROADCAST:
            return MenuOpeners().count(number) != 0;
        default:
            return true;
    }
}

// Returns false when nothing is registered for the number. The page reaches only openers set
// through SetPageMenuOpener.
bool CWindowTitle::RunOpener(int number, int page)
{
    const auto found = MenuOpeners().find(number);
    if (found == MenuOpeners().end())
    {
        return false;
    }
    // A copy: the opener may register openers itself.
    const PageOpener opener = found->second;
    opener(this, page);
    return true;
}

// Runs at the end of InitMenu and again whenever a menu is about to show, so an opener registered
// after the menus were built enables its entry the next time a menu opens.
void CWindowTitle::UpdateMenuOpeners()
{
    if (m_pMenuBar == nullptr)
    {
        return;
    }
    for (QAction* menuAction : m_pMenuBar->actions())
    {
        if (QMenu* menu = menuAction->menu())
        {
            for (QAction* action : menu->actions())
            {
                if (!action->isSeparator())
                {
                    // An action without data reads as 0, which HasOpener takes as available, so it
                    // stays enabled.
                    action->setEnabled(HasOpener(action->data().toInt()));
                }
            }
        }
    }
}

// Only direct children count: a widget of the same name deeper in the tree is not found, and the
// result is then null.
QWidget* CWindowTitle::GetLocalPlayWnd() const
{
    return findChild<QWidget*>(QString::fromLatin1(kLocalPlayWndName), Qt::FindDirectChildrenOnly);
}

// Needs m_pMenuBar to exist already. Table order is menu order.
void CWindowTitle::InitMenu()
{
    for (const qKestrel::TitleMenu& table : qKestrel::TitleMenuTable())
    {
        // The table holds the untranslated texts, so they are looked up here at run time, under
        // the context given by name.
        QMenu* menu = m_pMenuBar->addMenu(QCoreApplication::translate("CWindowTitle", table.title));
        connect(menu, &QMenu::aboutToShow, this, &CWindowTitle::UpdateMenuOpeners);
        for (const qKestrel::TitleMenuItem& item : table.items)
        {
            // Number 0 marks a separator in the table, so no real entry can use it.
            if (item.number == 0)
            {
                menu->addSeparator();
                continue;
            }
            // Size entries use the action GetSizeAction supplies, and the table's text and icon
            // are not applied to it. Its data is not set here either, yet SelectMenu and
            // FindMenuAction recognise an action only by that number.
            if (QAction* size = GetSizeAction(item.number))
            {
                menu->addAction(size);
                continue;
            }
            const QString icon = QString::fromLatin1(item.icon);
            QAction* action = menu->addAction(QCoreApplication::translate("CWindowTitle", item.text));
            // A leading colon marks a Qt resource path, which is loaded directly; any other text
            // goes to CreateIconSet as a name.
            action->setIcon(icon.startsWith(QLatin1Char(':')) ? QIcon(icon) : qKestrel::CreateIconSet(icon));
            action->setData(item.number);
        }
    }
    // Sets the enabled states once now, so they are right even before a menu has been opened.
    UpdateMenuOpeners();
}

// Gives the first action with the number, searching the menus in bar order, or null when there is
// none or no menu bar.
QAction* CWindowTitle::FindMenuAction(int number) const
{
    if (m_pMenuBar == nullptr)
    {
        return nullptr;
    }
    for (QAction* menuAction : m_pMenuBar->actions())
    {
        QMenu* menu = menuAction->menu();
        if (menu == nullptr)
        {
            continue;
        }
        for (QAction* action : menu->actions())
        {
            // Separators carry no data and would read as 0, so they are left out of the
            // comparison.
            if (!action->isSeparator() && action->data().toInt() == number)
            {
                return action;
            }
        }
    }
    return nullptr;
}

void CWindowTitle::SelectMenu(QAction* action)
{
    if (action == nullptr)
    {
        return;
    }
    const int number = action->data().toInt();
    // Asked again here because the enabled state is refreshed only when a menu opens and may be
    // out of date. For example, MENU_LOCK without a login runner ends here.
    if (!HasOpener(number))
    {
        return;
    }
    switch (number)
    {
        // File
        case MENU_OPEN_SNAPSHOT:
            OnOpenSnapshotFile();
            break;
        case MENU_OPEN_VIDEO:
            OnOpenVideoFile();
            break;
        case MENU_OPEN_LOG:
            OnOpenLogFile();
            break;
        case MENU_EXIT:
            OnCloseWindow();
            break;
        // System
        case MENU_LOCK:
            OnLockUser();
            break;
        case MENU_SWITCH_USER:
            OnSwitchUser();
            break;
        case MENU_SYSTEM_OPTION:
            OnOpenSystemOption(0);
            break;
        case MENU_IMPORT_CONFIG:
            OnImportConfigFile();
            break;
        case MENU_EXPORT_CONFIG:
            OnExportConfigFile();
            break;
        // View
        case MENU_SIZE_1024:
            ChangSizeTo1024();
            break;
        case MENU_SIZE_1280:
            ChangSizeTo1280();
            break;
        case MENU_SIZE_FULL:
            ChangSizeToFull();
            break;
        case MENU_CONTROL_PANEL:
            emit ShowPage(FrameType::FRAME_CONTROL_PANEL);
            break;
        case MENU_MAIN_VIEW:
            emit ShowPage(FrameType::FRAME_MAIN_VIEW);
            break;
        case MENU_EMAP:
            emit ShowPage(FrameType::FRAME_EMAP);
            break;
        case MENU_EVENT_SEARCH:
            emit ShowPage(FrameType::FRAME_EVENT_SEARCH);
            break;
        case MENU_PLAYBACK:
            emit ShowPage(FrameType::FRAME_PLAYBACK);
            break;
        // Tools
        case MENU_CAMERA_IMPORT:
            emit ShowPage(FrameType::FRAME_IMPORT);
            break;
        case MENU_CAMERA_CONFIG:
            emit ShowPage(FrameType::FRAME_CAMERA_SETTING);
            break;
        case MENU_USER_MANAGEMENT:
            emit ShowPage(FrameType::FRAME_USER);
            break;
        case MENU_DVR_MANAGEMENT:
            emit ShowPage(FrameType::FRAME_DEVICE);
            break;
        case MENU_NVR_MANAGEMENT:
            emit ShowPage(FrameType::FRAME_NVR);
            break;
        case MENU_STREAM_MEDIA_SERVER:
            emit ShowPage(FrameType::FRAME_SMS);
            break;
        case MENU_DEVICE_SETALARM:
            OnMenuDeviceSetalarm();
            break;
        case MENU_VOICE_BROADCAST:
            OnMenuVoiceBroadcast();
            break;
        // Help
        case MENU_OPEN_GUIDE:
            OnOpenGuide();
            break;
        case MENU_ABOUT:
            OnAbout();
            break;
        case MENU_LICENSES:
            OnOpenSourceSoftwareLicenses();
            break;
        // Reached by numbers HasOpener lets through without knowing them; they do nothing.
        default:
            break;
    }
}

// The object name GetLocalPlayWnd searches for; the play window must be a direct child that
// carries it.
const char* const CWindowTitle::kLocalPlayWndName = "LocalPlayWnd";

void CWindowTitle::OnOpenSnapshotFile()
{
    RunOpener(MENU_OPEN_SNAPSHOT);
}

void CWindowTitle::OnOpenVideoFile()
{
    RunOpener(MENU_OPEN_VIDEO);
}

void CWindowTitle::OnOpenLogFile()
{
    RunOpener(MENU_OPEN_LOG);
}

void CWindowTitle::OnOpenSystemOption(int page)
{
    RunOpener(MENU_SYSTEM_OPTION, page);
}

void CWindowTitle::OnMenuDeviceSetalarm()
{
    RunOpener(MENU_DEVICE_SETALARM);
}

void CWindowTitle::OnMenuVoiceBroadcast()
{
    RunOpener(MENU_VOICE_BROADCAST);
}

void CWindowTitle::OnOpenGuide()
{
    const GuideRunner& runner = GuideOpener();
    // Only a result of 1 leads on to the control panel; after any other result the current page
    // stays.
    if (runner && runner(this) == 1)
    {
        emit ShowPage(FrameType::FRAME_CONTROL_PANEL);
    }
}

void CWindowTitle::OnLockUser()
{
    // Nothing is stopped or hidden: the pages keep running behind the modal dialog.
    RunLogin(kLoginLock, this);
}

void CWindowTitle::OnSwitchUser()
{
    // Tested before the dialog opens, so a refused switch leaves the user and the open viewers as
    // they were.
    if (IsVoiceRunning())
    {
        ShowNotice(tr("Some device is proceeding voice talk broadcast or voice talk, please stop first."));
        return;
    }
    // Any result but 1, including the 0 of a missing runner, keeps the viewers open.
    if (RunLogin(kLoginSwitch, this) == 1)
    {
        CloseFileMenuViewers();
    }
}

void CWindowTitle::CloseFileMenuViewers()
{
    // What the File menu opened for the user before: the log file viewer, the video file player and
    // the snapshot viewer, the first of each among the title's descendants.
    const QList<QWidget*> descendants = findChildren<QWidget*>();
    for (const char* viewerClass : {"LoadLogFile", "CBasePlayWnd", "SnapShotDialog"})
    {
        for (QWidget* widget : descendants)
        {
            // Matching by class name spares this file the viewers' headers and also accepts
            // derived classes. The break ends the search after one hit: of two open snapshot
            // viewers, the second stays.
            if (widget->inherits(viewerClass))
            {
                widget->close();
                break;
            }
        }
    }
}

void CWindowTitle::OnImportConfigFile()
{
    RunOpener(MENU_IMPORT_CONFIG);
}

void CWindowTitle::OnExportConfigFile()
{
    RunOpener(MENU_EXPORT_CONFIG);
}

void CWindowTitle::OnOpenSourceSoftwareLicenses()
{
    // No existence test and no message: a document that cannot be opened shows nothing.
    const QUrl url = QUrl::fromLocalFile(qKestrel::GetTargetPathFile(QString::fromLatin1(kLicenceDocument)));
    const UrlOpener& opener = Opener();
    // A registered opener replaces the desktop call entirely; without one the system's default
    // handler gets the URL.
    if (opener)
    {
        opener(url);
    }
    else
    {
        QDesktopServices::openUrl(url);
    }
}

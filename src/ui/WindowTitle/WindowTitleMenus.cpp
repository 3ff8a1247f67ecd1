#include "WindowTitle.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "BasePlayWnd.h"
#include "BroadCastWidget.h"
#include "BroadcastCtrl.h"
#include "ConfigTransfer.h"
#include "DeviceSetalarm.h"
#include "GuideDialog.h"
#include "KestrelStyle.h"
#include "Singleton.h"
#include "TitleMenus.h"
#include "UiHelper.h"
#include "UserLoginDialog.h"
#include "VoiceIntercom.h"

namespace {
using FrameType = qKestrel::struFrameTypeData;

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

CWindowTitle::SnapshotViewerOpener& ViewerOpener()
{
    static CWindowTitle::SnapshotViewerOpener s_opener;
    return s_opener;
}

CWindowTitle::UrlOpener& Opener()
{
    static CWindowTitle::UrlOpener s_opener;
    return s_opener;
}

// The login dialog of the type, run modally and destroyed; its result.
int RunLogin(int type, QWidget* parent)
{
    const CWindowTitle::LoginDialogRunner& runner = LoginRunner();
    if (runner)
    {
        return runner(type, parent);
    }
    // Guarded: the dialog goes with its parent if that is deleted while it runs.
    QPointer<CUserLoginDialog> dialog = new CUserLoginDialog(type, parent);
    const int result = dialog->exec();
    delete dialog;
    return result;
}

// A voice talk through a camera or a broadcast is running.
bool IsVoiceRunning()
{
    Kestrel::CStreamVoiceIntercom* voice = Kestrel::CSingleton<Kestrel::CStreamVoiceIntercom>::Instance();
    return voice->IsVoice(voice->GetStream()) ||
           Kestrel::CSingleton<Kestrel::CBroadcastCtrl>::Instance()->IsBroadcasting();
}
}  // namespace

const char* const CWindowTitle::kLicenceDocument = "Open Source Software Licenses";

void CWindowTitle::SetLoginDialogRunner(LoginDialogRunner runner)
{
    LoginRunner() = std::move(runner);
}

void CWindowTitle::SetGuideRunner(GuideRunner runner)
{
    GuideOpener() = std::move(runner);
}

void CWindowTitle::SetSnapshotViewerOpener(SnapshotViewerOpener opener)
{
    ViewerOpener() = std::move(opener);
}

void CWindowTitle::SetUrlOpener(UrlOpener opener)
{
    Opener() = std::move(opener);
}

void CWindowTitle::InitMenu()
{
    for (const qKestrel::TitleMenu& table : qKestrel::TitleMenuTable())
    {
        QMenu* menu = m_pMenuBar->addMenu(QCoreApplication::translate("CWindowTitle", table.title));
        for (const qKestrel::TitleMenuItem& item : table.items)
        {
            if (item.number == 0)
            {
                menu->addSeparator();
                continue;
            }
            if (QAction* size = GetSizeAction(item.number))
            {
                menu->addAction(size);
                continue;
            }
            const QString icon = QString::fromLatin1(item.icon);
            QAction* action = menu->addAction(QCoreApplication::translate("CWindowTitle", item.text));
            action->setIcon(icon.startsWith(QLatin1Char(':')) ? QIcon(icon) : qKestrel::CreateIconSet(icon));
            action->setData(item.number);
        }
    }
}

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
    switch (action->data().toInt())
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
    default:
        break;
    }
}

// The snapshot and log viewers and the system options are not part of this version.
void CWindowTitle::OnOpenSnapshotFile()
{
    if (const SnapshotViewerOpener& opener = ViewerOpener())
    {
        opener(this);
    }
}

void CWindowTitle::OnOpenVideoFile()
{
    if (m_pLocalPlayWnd == nullptr)
    {
        m_pLocalPlayWnd = new CBasePlayWnd(this, true);
    }
    m_pLocalPlayWnd->show();
    m_pLocalPlayWnd->raise();
    m_pLocalPlayWnd->activateWindow();
}

void CWindowTitle::OnOpenLogFile()
{
    ShowLaterVersionNotice(MENU_OPEN_LOG);
}

void CWindowTitle::OnOpenSystemOption(int page)
{
    (void)page;
    ShowLaterVersionNotice(MENU_SYSTEM_OPTION);
}

void CWindowTitle::OnMenuDeviceSetalarm()
{
    CDeviceSetalarm dialog(this);
    dialog.exec();
}

void CWindowTitle::OnMenuVoiceBroadcast()
{
    // Closing only hides it; the title deletes it.
    auto* dialog = new CBroadCastWidget(this);
    dialog->show();
}

void CWindowTitle::OnOpenGuide()
{
    const GuideRunner& runner = GuideOpener();
    if ((runner ? runner(this) : qKestrel::RunGuide(this)) == 1)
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
    if (IsVoiceRunning())
    {
        ShowNotice(tr("Some device is proceeding voice talk broadcast or voice talk, please stop first."));
        return;
    }
    RunLogin(kLoginSwitch, this);
}

void CWindowTitle::OnImportConfigFile()
{
    CConfigTransfer::ImportConfigFile(this);
}

void CWindowTitle::OnExportConfigFile()
{
    CConfigTransfer::ExportConfigFile(this);
}

void CWindowTitle::OnOpenSourceSoftwareLicenses()
{
    // No existence test and no message: a document that cannot be opened shows nothing.
    const QUrl url = QUrl::fromLocalFile(qKestrel::GetTargetPathFile(QString::fromLatin1(kLicenceDocument)));
    const UrlOpener& opener = Opener();
    if (opener)
    {
        opener(url);
    }
    else
    {
        QDesktopServices::openUrl(url);
    }
}

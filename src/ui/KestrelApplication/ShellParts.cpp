#include "ShellParts.h"

#include "AddDvrDialog.h"
#include "AlarmEventRegistration.h"
#include "BasePlayWnd.h"
#include "BroadCastWidget.h"
#include "ConfigTransfer.h"
#include "ControlPanelFrame.h"
#include "DeviceManage.h"
#include "DeviceSetalarm.h"
#include "DisplayPlayBackVideo.h"
#include "ElectronicMap.h"
#include "EventSearch.h"
#include "FishEyeDialog.h"
#include "GuideDialog.h"
#include "ImportGroupWidget.h"
#include "InformationDlg.h"
#include "LoadLogFile.h"
#include "LocalLogWidget.h"
#include "LogActionOpener.h"
#include "ImportStream.h"
#include "MainViewContainer.h"
#include "MainViewMulit.h"
#include "MainViewPageBars.h"
#include "MainWindow.h"
#include "NVRManage.h"
#include "PageShell.h"
#include "PlayBackWidget.h"
#include "PlaybackGroupModel.h"
#include "PTZControlWnd.h"
#include "RemoteConfigFrame.h"
#include "SMSManage.h"
#include "PageShellFactory.h"
#include "SnapShotDialog.h"
#include "StreamConfig.h"
#include "SystemOptionWidget.h"
#include "UserLoginDialog.h"
#include "UserManagement.h"
#include "ViewStoregeManager.h"
#include "WindowTitle.h"

namespace KestrelShell {
void RegisterGuideParts()
{
    CGuideDialog::SetPartMaker(CGuideDialog::PAGE_DEVICE, [](QWidget* parent) { return new CDeviceManage(parent); });
    CGuideDialog::SetPartMaker(CGuideDialog::PAGE_GROUP,
                               [](QWidget* parent) { return new CImportGroupWidget(parent); });
    CGuideDialog::SetPartMaker(CGuideDialog::PAGE_IMPORT, [](QWidget* parent) { return new CImportStream(parent); });
}

void RegisterTitleOpeners()
{
    using Title = CWindowTitle;
    Title::SetLoginDialogRunner(&RunUserLoginDialog);
    Title::SetGuideRunner(&qKestrel::RunGuide);
    Title::SetMenuOpener(Title::MENU_OPEN_SNAPSHOT, [](Title* title) { OpenProgramSnapshotViewer(title); });
    Title::SetMenuOpener(Title::MENU_OPEN_VIDEO, [](Title* title) {
        CBasePlayWnd::ShowFilePlayer(title, QString::fromLatin1(Title::kLocalPlayWndName));
    });
    Title::SetMenuOpener(Title::MENU_OPEN_LOG, [](Title* title) { OpenLogFileViewer(title); });
    // The live views that exist take a changed picture scale.
    CSystemOptionWidget::SetLiveViewScaleApplier([](int scale) {
        if (CMainViewContainer* views = CMainViewContainer::Existing())
        {
            views->SetPlayWndScale(scale);
        }
    });
    Title::SetPageMenuOpener(Title::MENU_SYSTEM_OPTION,
                             [](Title* title, int page) { RunSystemOptionDialog(title, page); });
    Title::SetMenuOpener(Title::MENU_IMPORT_CONFIG, [](Title* title) { CConfigTransfer::ImportConfigFile(title); });
    Title::SetMenuOpener(Title::MENU_EXPORT_CONFIG, [](Title* title) { CConfigTransfer::ExportConfigFile(title); });
    Title::SetMenuOpener(Title::MENU_DEVICE_SETALARM, [](Title* title) { CDeviceSetalarm(title).exec(); });
    // Closing only hides it; the title deletes it.
    Title::SetMenuOpener(Title::MENU_VOICE_BROADCAST, [](Title* title) { (new CBroadCastWidget(title))->show(); });
}

void RegisterShellParts()
{
    CViewStoregeManager::Install();
    InstallRemoteConfigFrame();
    // The pages of the page table, each from its maker (a type without one makes no page).
    CViewStoregeManager::SetPageMaker(1, [] { return new CControlPanelFrame(nullptr); });
    CViewStoregeManager::SetPageMaker(CStreamConfig::kPageType, [] { return new CStreamConfig(nullptr); });
    CStreamConfig::SetPtzPanelMaker(&MakeSettingsPtzPanel);
    CStreamConfig::SetNvrManageMaker([] { return new CNVRManage(nullptr); });
    CStreamConfig::SetSmsManageMaker(&KestrelSMS::MakeManageDialogPage);
    // The four live views, pages of the live view container, with their shared PTZ panel.
    CMainViewContainer::SetPtzPanelMaker(&MakePtzPanel);
    CMainViewContainer::Install();
    CMainViewPageBars::SetLocalFileBrowserMaker([](bool clips, QWidget* parent) -> ILocalFileBrowser* {
        if (clips)
        {
            return new CDisplayPlayBackVideo(parent);
        }
        return new CDisplayPicture(parent);
    });
    CSnapshotInfoWnd::SetViewerOpener([](QWidget* parent, const QString& path) { OpenSnapshotViewer(parent, path); });
    RegisterUserManagementPage();
    RegisterLocalLogPage();
    // The local log page's and the log file viewer's snapshots: the owner's one picture window.
    LogActionOpener::SetSnapshotShower([](QWidget* owner, const QString& path) {
        auto* viewer = owner->findChild<SnapShotDialog*>(QString(), Qt::FindDirectChildrenOnly);
        if (viewer == nullptr)
        {
            viewer = new SnapShotDialog(owner);
        }
        viewer->SetSnapFile(path);
        viewer->show();
    });
    RegisterImportStreamPage();
    CImportStream::SetDeviceDialogRunner(&KestrelDeviceManage::RunDeviceDialog);
    RegisterDeviceManagePage();
    RegisterNVRManagePage();
    RegisterEventSearchPage();
    RegisterPlaybackPage();
    qKestrel::RegisterElectronicMapPage();
    // Also the event list model under key 9, so before the model registry is made.
    qKestrel::RegisterAlarmEventPage();
    // The playback page's camera tree under key 11, likewise before the model registry is made.
    CPlaybackGroupModel::RegisterModelMaker();
    // The server model under key 8 too.
    KestrelSMS::RegisterSMSManagePage();
    RegisterGuideParts();
    CMainWindow::SetGuideOpener(&qKestrel::RunGuide);
    RegisterTitleOpeners();
    // The live and playback windows' "Fisheye Expansion".
    RegisterFishEyeDialog();
    static CPageShellFactory s_factory;
    qKestrel::SetPageShellFactory(&s_factory);
}
}  // namespace KestrelShell

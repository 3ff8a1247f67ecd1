#include "ShellParts.h"

#include "AlarmEventRegistration.h"
#include "ControlPanelFrame.h"
#include "DeviceManage.h"
#include "DisplayPlayBackVideo.h"
#include "GuideDialog.h"
#include "InformationDlg.h"
#include "ImportStream.h"
#include "MainViewContainer.h"
#include "MainViewMulit.h"
#include "MainWindow.h"
#include "PageShell.h"
#include "PageShellFactory.h"
#include "SnapShotDialog.h"
#include "UserManagement.h"
#include "ViewStoregeManager.h"
#include "WindowTitle.h"

namespace KestrelShell {
void RegisterShellParts()
{
    CViewStoregeManager::Install();
    // The pages that are built; every other type of the page table shows its placeholder.
    CViewStoregeManager::SetPageMaker(1, [] { return new CControlPanelFrame(nullptr); });
    // The four live views, pages of the live view container.
    CMainViewContainer::Install();
    CMainViewMulit::SetLocalFileBrowserMaker([](bool clips, QWidget* parent) -> ILocalFileBrowser* {
        if (clips)
        {
            return new CDisplayPlayBackVideo(parent);
        }
        return new CDisplayPicture(parent);
    });
    CSnapshotInfoWnd::SetViewerOpener([](QWidget* parent, const QString& path) { OpenSnapshotViewer(parent, path); });
    CWindowTitle::SetSnapshotViewerOpener([](QWidget* parent) { OpenProgramSnapshotViewer(parent); });
    RegisterUserManagementPage();
    RegisterImportStreamPage();
    RegisterDeviceManagePage();
    // Also the event list model under key 9, so before the model registry is made.
    qKestrel::RegisterAlarmEventPage();
    CMainWindow::SetGuideOpener(&qKestrel::RunGuide);
    static CPageShellFactory s_factory;
    qKestrel::SetPageShellFactory(&s_factory);
}
}  // namespace KestrelShell

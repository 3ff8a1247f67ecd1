#pragma once
// The live view page's bars: the instant playback bar (calendar, time slider, the recording-days
// worker), the bottom bar with the picture area's local snapshot and clip browsers, and the tree's
// camera actions. It is the page as the bars see it (IMainViewBarPage), answering from the page.
// The page makes it once its form, group tree and layout are there, and keeps it for its life.
//
// Threads: GUI thread only (every method and member); the recording-days worker reports to the
// instant bar queued.

#include <functional>
#include <memory>

#include "MainViewBarSeams.h"

class CCheckRemoteFileExistThread;
class CMainViewBottomBar;
class CMainViewInstantBar;
class CMainViewMulit;
class CMainViewStreamActions;
class CStreamStateWnd;
class ILocalFileBrowser;

class CMainViewPageBars : public IMainViewBarPage
{
public:
    // Makes the local snapshot (clips false) or clip browser of a page's picture area, a child of
    // the parent; set at start-up. Without a maker the picture area has no browsers.
    using LocalFileBrowserMaker = std::function<ILocalFileBrowser*(bool clips, QWidget* parent)>;
    static void SetLocalFileBrowserMaker(LocalFileBrowserMaker maker);

    explicit CMainViewPageBars(CMainViewMulit& page);
    ~CMainViewPageBars() override;

    CMainViewInstantBar* InstantBar() const { return m_pInstantBar.get(); }
    CMainViewBottomBar* BottomBar() const { return m_pBottomBar.get(); }
    CMainViewStreamActions* StreamActions() const { return m_pStreamActions.get(); }
    CCheckRemoteFileExistThread* RemoteCheckThread() const;
    // The shared camera state window (not owned).
    void SetStreamStateWnd(CStreamStateWnd* wnd);

    // IMainViewBarPage.
    QWidget* PageWidget() override;
    int GetPageType() override;
    CPreviewPlayWnd* GetSelectedPlayWnd() override;
    bool IsPageWindow(CPreviewPlayWnd* wnd) override;
    bool IsAnyWindowWorking() override;
    bool IsMultiCyclePreview() override;
    bool GetCurrentItemType(qKestrel::ItemType& type) override;
    // The centre of the page.
    QPoint GetStreamStatePos() override;
    bool IsFullScreen() override;
    void ExitFullScreen() override;

private:
    CMainViewMulit& m_page;
    std::unique_ptr<CMainViewInstantBar> m_pInstantBar;
    std::unique_ptr<CMainViewBottomBar> m_pBottomBar;
    std::unique_ptr<CMainViewStreamActions> m_pStreamActions;
    ILocalFileBrowser* m_pSnapshotBrowser = nullptr;  // children of the picture page
    ILocalFileBrowser* m_pClipBrowser = nullptr;
    CStreamStateWnd* m_pStreamStateWnd = nullptr;
};

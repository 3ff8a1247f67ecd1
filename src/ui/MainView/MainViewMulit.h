#pragma once
// A live view page (page types 2, 16, 17, 18): the camera group tree, the play area with the play
// windows the live view container lends the page laid out in a split layout, and the bottom bar.
// The page starts and stops single cameras in its windows (one operation, UiStartStreamPreview,
// with the main or sub stream rule), shows whole groups at once and cycles groups larger than the
// layout through its windows (its own stream cycle) or through the selected window (that window's
// cycle; CMainViewCycleControl). The windows are the container's; the page keeps one set of connections per window it
// holds.
//
// Threads: GUI thread only. The stream cycle turns its pages on its own thread and starts the
// windows' preview objects there; the windows' states reach the page queued.

#include <QMetaObject>
#include <QModelIndex>
#include <QPointer>
#include <QVector>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "BaseFrame.h"
#include "InstantPlayback.h"
#include "MainViewBarSeams.h"
#include "MainViewPageHost.h"
#include "Group.h"
#include "Handle.h"
#include "InterfaceSplitManager.h"
#include "PlayWndSeams.h"
#include "PopWndOwner.h"
#include "PreviewCycle.h"
#include "SplitTypeData.h"
#include "Stream.h"
#include "ui_CMainViewMulitWndClass.h"

class CMainViewCycleControl;
class CMainViewGroupTree;
class CMainViewPageBars;
class CMainViewSplitLayout;
class CMainviewGroupModel;
class CPreviewPlayWnd;
class IMainViewPageHost;

class CMainViewMulit : public CBaseFrame,
                       public IPlayWndPage,
                       public IPopWndOwner,
                       public IInstantPlaybackPage,
                       public IMainViewPageParts
{
    Q_OBJECT
    // The cycle control and the split layout toggle their pop-ups as the page's one open popup.
    friend class CMainViewCycleControl;
    friend class CMainViewSplitLayout;

public:
    using SplitType = qKestrel::struSplitTypeData::SplitType;

    explicit CMainViewMulit(QWidget* parent = nullptr);
    ~CMainViewMulit() override;

    // View number 0..3 gives page type 2, 16, 17, 18; any other number type 2.
    void SetIndex(int viewIndex);
    int GetViewIndex() const;
    void SetPTZWnd(IPtzPanel* panel);
    QWidget* GetPlayArea() const;

    // The windows the container lends the page now, in its order (empty for a closed page).
    void SetAvaliablePlayWnd(const QVector<CPreviewPlayWnd*>& windows);
    const QVector<CPreviewPlayWnd*>& GetAllPlayWnd() const { return m_vecPlayWnd; }
    void OpenView() { m_bOpen = true; }
    void CloseView();
    bool IsOpen() const { return m_bOpen; }

    void SetLayoutType(SplitType type) { LayoutPlayWnd(type); }
    void LayoutPlayWnd(SplitType type);

    void GetPlayWnd(int first, int count, QVector<CPreviewPlayWnd*>& out) const;
    // The window's position in the page; -1 for a number outside 0..63 or a window not held.
    int GetPlayWndDisplayIndex(int wndNo) const;
    bool IsContainWindow(const CPreviewPlayWnd* wnd) const;
    CPreviewPlayWnd* GetSelectedPlayWnd() const { return m_pSelectedPlayWnd; }
    void StopAllPreview();
    bool IsAnyWindowWorking() const;

    // Starting and stopping cameras.
    // 0 main stream, 1 sub stream: the sub stream only with the automatic option on, for a window
    // of at most a ninth of the layout's cells that is not shown maximised.
    int GetPlayStreamType(CPreviewPlayWnd* wnd) const;
    // Sets the window's camera to the rule's stream type and starts it again.
    void UpdatePlayWindowStreamType(CPreviewPlayWnd* wnd);
    void FindPreviewWndByStreamItem(std::vector<CPreviewPlayWnd*>& out,
                                    const Kestrel::CHandle<Kestrel::CStream>& stream) const;
    // The host's answer, or the page's own windows while no host is registered.
    bool IsStreamPreviewAnywhere(const Kestrel::CHandle<Kestrel::CStream>& stream) const;
    // The window (its number) is in a cycle: the host's answer, or the page's own windows.
    bool IsPlayWndInCycle(int wndNo) const;
    // The automatic stream type option.
    bool IsAutoStream() const;
    // Sets the camera's stream type unless it sits on a zero channel.
    static void SetStreamTypeOf(const Kestrel::CHandle<Kestrel::CStream>& stream, int type);

    // The form's widgets and the page's parts, for the neighbouring screens and tests.
    const KestrelUiForMac::Ui_CMainViewMulitWndClass& Form() const { return m_ui; }
    // The camera group tree and its model.
    CMainViewGroupTree* GroupTree() const { return m_pGroupTree.get(); }
    // The split layout, its manager and its picker.
    CMainViewSplitLayout* Layout() const { return m_pLayout.get(); }
    // Group preview, the stream cycle and the selected window's cycle.
    CMainViewCycleControl* CycleControl() const { return m_pCycleControl.get(); }
    // The instant playback bar, the bottom bar and the tree's camera actions.
    CMainViewPageBars* Bars() const { return m_pBars.get(); }

    // CBaseFrame.
    int GetType() override { return m_nType; }
    bool IsClose() override;
    bool IsEnableSwitch() override { return !IsAnyWindowWorking(); }
    void OnClose() override;
    void StopWorking() override { StopAllPreview(); }

    // IPlayWndPage.
    void UpdateBottomState() override;
    void SetSelectedPlayWnd(CPreviewPlayWnd* wnd, bool force) override;
    bool IsMultiCyclePreview() override;
    bool IsFullPlayArea(CPreviewPlayWnd* wnd) override;
    bool IsFullScreen() override { return m_bFullScreen; }
    void FullScreenCtrl() override;
    bool IsMainViewAndStreamConfigInSameFrame() override;
    Kestrel::CHandle<Kestrel::CGroup> GetGroup(int groupRow) override;
    Kestrel::CHandle<Kestrel::CStream> GetStream(int groupRow, int streamRow) override;
    bool UiStartStreamPreview(Kestrel::CHandle<Kestrel::CStream>& stream, CPreviewPlayWnd* wnd) override;
    void StopPlayWndPreview(CPreviewPlayWnd* wnd) override;
    void ShowSnapshotWnd(const QString& path) override;
    void ShowStreamState(const Kestrel::CHandle<Kestrel::CStream>& stream) override;

    // Leaves the play area's full screen; nothing when it is not full screen.
    void ExitFullScreen();

    // IInstantPlaybackPage.
    void SetTimeSlider(time_t t) override;

    // IMainViewPageParts: the calendar and the finished search go to the instant playback bar.
    void SetCalenderDate(const QDate& date) override;
    void SetPlaybackSearchFinishState(CPreviewPlayWnd* wnd) override;
    // The PTZ panel's top-left corner for this page: 2 pixels right of the state strip's left edge,
    // its bottom on the strip's top edge (global coordinates).
    QPoint GetPTZPos() override;

    // Full screen of the play area.
    void OnFullScreenBtnClicked();
    // 3D positioning and digital zoom exclude each other: the panel started 3D positioning, or the
    // window opened its digital zoom.
    void OnOpen3DPos();
    void OnOpenEZoom();

    // IPopWndOwner.
    OwnerKind GetPopWndOwnerKind() const override { return OWNER_LIVE_VIEW; }
    void PopWndHided() override { m_pOpenPopup = nullptr; }

public slots:

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The page's slots of one window's signals; the returned connections are dropped when the
    // page gives the window up.
    virtual std::vector<QMetaObject::Connection> ConnectPlayWnd(CPreviewPlayWnd* wnd);

private:
    // The bottom bar, calendar, file browsers and tree actions over the form's widgets.
    void OnPlayBeStopped(CPreviewPlayWnd* wnd, unsigned int streamKey);
    void OnReceiveLocalRecord() { UpdateBottomState(); }
    void OnDoubleClickedPlayWnd(CPreviewPlayWnd* wnd);
    void DisconnectPlayWnd(CPreviewPlayWnd* wnd);
    // The host's answer, or the page's own windows while no host is registered.
    int PlayWndIndex(CPreviewPlayWnd* wnd) const;
    void StopStreamNormalPreview(const Kestrel::CHandle<Kestrel::CStream>& stream);

    KestrelUiForMac::Ui_CMainViewMulitWndClass m_ui;
    bool m_bOpen = false;
    int m_nType = qKestrel::struFrameTypeData::FRAME_MAIN_VIEW;
    bool m_bFullScreen = false;
    bool m_bGroupPanelHidden = false;
    std::unique_ptr<CMainViewGroupTree> m_pGroupTree;
    QVector<CPreviewPlayWnd*> m_vecPlayWnd;
    std::map<CPreviewPlayWnd*, std::vector<QMetaObject::Connection>> m_mapWndConnections;
    CPreviewPlayWnd* m_pSelectedPlayWnd = nullptr;
    IPtzPanel* m_pPTZWnd = nullptr;
    QMetaObject::Connection m_open3DPosConnection;  // the panel's 3D switch-on to OnOpen3DPos
    std::unique_ptr<CMainViewSplitLayout> m_pLayout;
    QPointer<QWidget> m_pOpenPopup;
    std::unique_ptr<CMainViewPageBars> m_pBars;
    QPointer<QWidget> m_pHostFrameWnd;
    std::unique_ptr<CMainViewCycleControl> m_pCycleControl;
};

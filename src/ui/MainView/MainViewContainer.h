#pragma once
// The live view as a whole: the four live view pages (views 0..3, page types 2, 16, 17, 18), the
// 64 play windows that the open pages share, the shared PTZ panel and camera state window. It
// divides the windows among the open views, answers and stops per camera across all 64 windows,
// exchanges two windows' previews, maps window numbers to saved positions (1000 * view + place in
// the view's list) and back, moves the selection for the control keyboard, stops all live work on
// a memory shortage, and saves the live view at exit and restores it at the next start
// (MainViewContainerState.cpp).
//
// CSingleton<CMainViewContainer>::Instance() is made on first use (Install registers the page
// makers that make it); it registers itself as the shell's live-view host, the play windows' pool
// and the pages' host. Pages and windows are parentless widgets that the pages lay out; the
// registry may delete pages at exit, so both are held by guarded pointers.
//
// Threads: GUI thread only; no locks.

#include <QDate>
#include <QPoint>
#include <QPointer>
#include <QVector>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Group.h"
#include "Handle.h"
#include "MainViewPageHost.h"
#include "PageShell.h"
#include "PlayWndSeams.h"
#include "Singleton.h"
#include "Stream.h"

class CMainViewMulit;
class CMainviewGroupModel;
class CPreviewPlayWnd;
class CStreamStateWnd;
class QWidget;

class CMainViewContainer : public qKestrel::ILiveViewHost,
                           public IPlayWndPool,
                           public IMainViewPageHost,
                           public Kestrel::CSingleton<CMainViewContainer>
{
public:
    static constexpr int kViewCount = 4;
    static constexpr int kPlayWndCount = 64;
    static constexpr int kPosIndexPerView = 1000;

    enum SelectWindowMoveDirection : int
    {
        MOVE_UP = 0,
        MOVE_DOWN = 1,
        MOVE_LEFT = 2,
        MOVE_RIGHT = 3,
    };

    // Makes the shared PTZ panel over view 0's play area; empty: the container has none.
    using PtzPanelMaker = std::function<IPtzPanel*(QWidget* playArea)>;
    static void SetPtzPanelMaker(PtzPanelMaker maker);
    // Registers the four live view page types with the page registry (their pages come from the
    // container, made on first use).
    static void Install();

    CMainViewContainer();
    ~CMainViewContainer() override;
    CMainViewContainer(const CMainViewContainer&) = delete;
    CMainViewContainer& operator=(const CMainViewContainer&) = delete;

    // View index of a live view page type (2, 16, 17, 18 give 0..3), -1 for any other type.
    static int GetMainViewIndex(int type);
    static int GetMinPlayWndCount(int openViews);
    static int GetMaxPlayWndCount(int openViews);
    static int GetPlayWndCount(int openViews, int k);

    // Pages and division.
    CMainViewMulit* GetMainView(int type) const;
    CMainViewMulit* GetMainViewByIndex(int viewIndex) const;
    CMainViewMulit* OpenMainViewPage(int type);
    int GetOpenedMainViewCount() const;
    int GetOpenedIndex(int viewIndex) const;
    int GetPlayWndStartIndex(int viewIndex) const;
    int GetMaxPlayWndMainViewIndex() const;
    int GetMainViewIndexByPlayWndID(int wndNo) const;
    int GetPlayWndIndex(const void* wnd) const;
    CPreviewPlayWnd* GetPlayWndByID(int wndNo) const;

    // Per camera entry, across all 64 windows.
    bool IsStreamRecord(const Kestrel::CHandle<Kestrel::CStream>& stream) override;
    bool IsStreamPreview(const Kestrel::CHandle<Kestrel::CStream>& stream) override;
    bool IsStreamCyclePreview(const Kestrel::CHandle<Kestrel::CStream>& stream) override;
    bool IsStreamNormalPreview(const Kestrel::CHandle<Kestrel::CStream>& stream) override;
    bool IsPlayWndInCyclePreview(int wndNo) override;
    bool IsCyclePreview() const;
    QStandardItem* GetStreamItem(const Kestrel::CHandle<Kestrel::CStream>& stream) override;
    void StopStreamPreview(const Kestrel::CHandle<Kestrel::CStream>& stream, bool stopCycle) override;
    void StopStreamCyclePreview(const Kestrel::CHandle<Kestrel::CStream>& stream) override;
    void StopStreamNormalPreview(const Kestrel::CHandle<Kestrel::CStream>& stream) override;
    void StopStreamRecord(const Kestrel::CHandle<Kestrel::CStream>& stream) override;
    // The window's UiStartLocalRecord result; -1 when no window previews the camera unrecorded.
    int StartStreamRecord(const Kestrel::CHandle<Kestrel::CStream>& stream);
    void StreamSnapshot(const Kestrel::CHandle<Kestrel::CStream>& stream);
    void UpdateStreamIcon(const Kestrel::CHandle<Kestrel::CStream>& stream) override;
    void SetStreamRecordState(bool recording, unsigned int streamKey) override;
    void SetStreamStopPreviewState(unsigned int streamKey) override;

    // Whole views.
    void StopAllWorking();
    void PlaybackSearchFinish(int wndNo);
    void SetPlayWndScale(int scaleType);
    void SetPlayWndSelected(int viewIndex, int wndNo) override;
    // Window number of the new selection, -1 when it does not move within the view.
    int MoveSelectPlayWndToNext(int wndNo, SelectWindowMoveDirection direction);
    QPoint GetPTZPos(CMainViewMulit* page);
    QPoint GetStreamStatePos(CMainViewMulit* page);
    int PlayWndIDToPosIndex(int wndNo) const;
    int PlayWndPosIndexToID(int posIndex) const;
    bool ExchangePreview(int fromWndNo, int toWndNo) override;

    // Saving and restoring (MainViewContainerState.cpp).
    void SaveLayoutState();
    void SavePreviewState();
    bool CheckRestoreInfo() const;
    void RestoreLayoutState();
    void RestorePreviewState();
    void SavePreviewStateToLog() const;
    // The layout text of the four views as saved.
    std::string LayoutStateText() const;

    // qKestrel::ILiveViewHost
    void RestoreState() override;
    void SaveState() override;
    bool CanOpenMainView(int type, bool& askStopCycle) override;
    void OpenMainView(int type) override { OpenMainViewPage(type); }
    void CloseMainView(int type) override;
    void SetCurrentDate(const QDate& date) override;
    void SetMemNotEnoughStopPlay() override;
    void StopAllCycle() override;
    void MoveSelectPlayWndToNext(int wndNo, int direction) override;
    void SetPtzControl(int wndNo, int command, int stop, int speed) override;

    // IPlayWndPool (the rest is above)
    QWidget* GetShowPtzMainView() override;
    bool IsStateSaved() override { return m_bStateSaved; }
    bool IsStreamPreview(unsigned int streamKey) override;
    QPoint GetPTZPos(QWidget* page) override;
    int GetPlayWndIndex(CPreviewPlayWnd* wnd) override;

    CStreamStateWnd* StreamStateWnd() const { return m_pStreamStateWnd; }
    IPtzPanel* PtzPanel() const { return m_pPTZControlWnd; }

private:
    // The live pages and windows (a page or window deleted at exit is left out).
    std::vector<CMainViewMulit*> Pages() const;
    std::vector<CPreviewPlayWnd*> PlayWnds() const;
    bool IsViewOpen(int viewIndex) const;
    int PlayWndCountOf(int viewIndex) const;
    // Camera entry of the key; empty when none.
    static Kestrel::CHandle<Kestrel::CStream> FindStream(unsigned int streamKey);

    QVector<QPointer<CMainViewMulit>> m_vecMainView;
    std::array<QPointer<CPreviewPlayWnd>, kPlayWndCount> m_pPlayWnd;
    IPtzPanel* m_pPTZControlWnd = nullptr;
    CStreamStateWnd* m_pStreamStateWnd = nullptr;
    QPointer<CMainviewGroupModel> m_pGroupModel;
    QPointer<CMainViewMulit> m_pPtzMainView;
    QPointer<CMainViewMulit> m_pStateMainView;
    bool m_bStateSaved = false;
};

#pragma once
// The live view page's group preview and its two kinds of cycle: the page's multi-window stream
// cycle over the windows the layout shows, and the selected window's own cycle. It owns the page's
// stream cycle and the cycle settings panel, and answers the page's group, cycle and start buttons.
// The page owns it and stops its cycle before the page goes; the windows, the layout and the selection stay the
// page's.
//
// Threads: every method is called on the GUI thread. The stream cycle turns its pages on its own
// thread and starts the windows' preview objects there; its state is read through its own locks.

#include <QObject>

#include <memory>
#include <vector>

#include "Group.h"
#include "Handle.h"
#include "PreviewCycle.h"
#include "Stream.h"

class CCyclePreviewParams;
class CMainViewMulit;
class CPreviewPlayWnd;

class CMainViewCycleControl : public QObject
{
    Q_OBJECT

public:
    // The panel is a child of the page's cycle settings button; the cycle takes the clock and pause
    // set by SetStreamCycleClock.
    explicit CMainViewCycleControl(CMainViewMulit& page);
    ~CMainViewCycleControl() override;

    // The clock and pause of the stream cycles made from now on (tests step the dwell time); empty
    // ones give the monotonic clock and the normal pause.
    static void SetStreamCycleClock(Kestrel::CPreviewStreamCycle::Clock clock,
                                    Kestrel::CPreviewStreamCycle::Pause pause);

    Kestrel::CPreviewStreamCycle* StreamCycle() const { return m_pStreamCycle.get(); }
    CCyclePreviewParams* CyclePanel() const { return m_pCyclePreviewParams; }

    // Group preview: the group's cameras in the windows the layout shows, through the stream cycle
    // when there are more cameras than windows (or forceCycle).
    bool UiStartGroupPreview(Kestrel::CHandle<Kestrel::CGroup>& group, bool chooseLayout);
    bool StartGroupPreview(Kestrel::CHandle<Kestrel::CGroup>& group);
    bool StartMultiStreamPreview(const std::vector<void*>& handles,
                                 const std::vector<Kestrel::CPreviewStream*>& previews,
                                 std::vector<Kestrel::CHandle<Kestrel::CStream>>& cameras, bool forceCycle);
    void StopGroupPreview(Kestrel::CHandle<Kestrel::CGroup>& group);
    bool IsGroupPreview(const Kestrel::CHandle<Kestrel::CGroup>& group) const;

    // Cycles.
    bool IsGroupCyclePreview(const Kestrel::CHandle<Kestrel::CGroup>& group) const;
    void StopGroupCyclePreview(const Kestrel::CHandle<Kestrel::CGroup>& group);
    bool StartGroupCyclePreview(Kestrel::CHandle<Kestrel::CGroup> group, bool multiWindow);
    void StopCyclePreview();
    void StopMultiCyclePreview();
    void SetAllEnableUpdatePreviewWindow(bool enable);
    bool IsMultiCyclePreview() const;
    bool IsCyclePreview() const;
    bool IsStreamMultiCyclePreview(const Kestrel::CHandle<Kestrel::CStream>& stream) const;
    bool IsWindowInCyclePreview(const CPreviewPlayWnd* wnd) const;
    void GetMulitCycleInfo(unsigned int& dwell, unsigned int& groupKey, std::vector<int>& windows) const;

    // The page's buttons and a group dropped on a window.
    void OnStartPreviewBtnClicked();
    void OnDragGroupPreview(unsigned int groupKey);
    void OnCycleBtnClicked();
    void OnCyclePreBtnClicked();
    void OnCycleNextBtnClicked();
    void OnCyclePreviewCtrlBtnClicked();

private:
    // The host's answer, or the page's own windows while no host is registered.
    bool IsStreamCycleAnywhere(const Kestrel::CHandle<Kestrel::CStream>& stream) const;

    CMainViewMulit& m_page;
    CCyclePreviewParams* m_pCyclePreviewParams = nullptr;  // a child of the page's button
    std::unique_ptr<Kestrel::CPreviewStreamCycle> m_pStreamCycle;
};

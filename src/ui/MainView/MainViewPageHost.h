#pragma once
// What a live view page asks of the live view as a whole (the 64 play windows across the four
// pages): the window's number, whether a camera plays or cycles anywhere, the stops of one camera
// everywhere and the selection for the control keyboard. The live view container answers; a page
// without one registered treats its own windows as the whole live view.
//
// Threads: GUI thread only. The registered host is set at start-up, not owned.

#include <QDate>
#include <QPoint>

#include "Handle.h"
#include "Stream.h"

class CPreviewPlayWnd;

class IMainViewPageHost
{
public:
    virtual ~IMainViewPageHost() = default;

    // The window's number in the live view (0..63); negative when it is not one of the 64.
    virtual int GetPlayWndIndex(CPreviewPlayWnd* wnd) = 0;
    // The window of that number runs its own cycle or belongs to a page whose multi-window cycle runs.
    virtual bool IsPlayWndInCyclePreview(int wndNo) = 0;
    virtual bool IsStreamPreview(const Kestrel::CHandle<Kestrel::CStream>& stream) = 0;
    // Some window previews the camera outside every cycle.
    virtual bool IsStreamNormalPreview(const Kestrel::CHandle<Kestrel::CStream>& stream) = 0;
    virtual bool IsStreamCyclePreview(const Kestrel::CHandle<Kestrel::CStream>& stream) = 0;
    virtual void StopStreamPreview(const Kestrel::CHandle<Kestrel::CStream>& stream, bool stopCycle) = 0;
    virtual void StopStreamNormalPreview(const Kestrel::CHandle<Kestrel::CStream>& stream) = 0;
    virtual void StopStreamCyclePreview(const Kestrel::CHandle<Kestrel::CStream>& stream) = 0;
    // The camera of that key stopped playing in the page's windows.
    virtual void SetStreamStopPreviewState(unsigned int streamKey) = 0;
    virtual void UpdateStreamIcon(const Kestrel::CHandle<Kestrel::CStream>& stream) = 0;
    virtual void SetPlayWndSelected(int viewIndex, int wndNo) = 0;
};

// What the container asks of a live view page beyond its windows and cycles: the calendar's date,
// a window's finished record search and where the page puts the PTZ panel. A page that does not
// implement it is left alone for these.
class IMainViewPageParts
{
public:
    virtual ~IMainViewPageParts() = default;
    virtual void SetCalenderDate(const QDate& date) = 0;
    virtual void SetPlaybackSearchFinishState(CPreviewPlayWnd* wnd) = 0;
    // Global position of the PTZ panel for this page.
    virtual QPoint GetPTZPos() = 0;
};

void SetMainViewPageHost(IMainViewPageHost* host);
IMainViewPageHost* GetMainViewPageHost();

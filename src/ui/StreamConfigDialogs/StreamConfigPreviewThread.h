#pragma once
// The settings preview's worker: takes the newest request (a start replaces any request not yet
// taken), stops what the pane's preview plays and starts the requested camera in the pane's
// window, logging its device in first. Outcomes go out as signals emitted on the worker; the pane
// connects them automatically, so its slots run queued on the GUI thread. Notices (no preview
// right) go through the notification facade, which queues them to the GUI thread. The right check
// and the device login run here, so a slow login blocks the worker, never the GUI.
//
// Shutdown (UninitThread): the stop flag is set and the waiting request cleared, the thread is
// joined, and only then is a running preview stopped, so a pass under way cannot start a new one
// after the stop.
//
// Threads: the owner's (GUI) thread constructs, posts, calls InitThread and UninitThread and
// deletes; Run, StartCurPreview, InitInstance and ExitInstance run on the worker. m_mutex guards
// m_bStart, m_stream and m_hWnd; m_bPending is atomic and written under m_mutex, so the
// re-read after a copy sees a request posted meanwhile.

#include <QObject>

#include <atomic>
#include <mutex>

#include "BaseThread.h"
#include "Handle.h"
#include "PreviewStream.h"
#include "Stream.h"

class StreamConfigPreviewThread : public QObject, public Kestrel::CBaseThread
{
    Q_OBJECT

public:
    // Idle poll of the worker.
    static constexpr unsigned kIdleMs = 100;

    explicit StreamConfigPreviewThread(Kestrel::CPreviewStream* preview);
    ~StreamConfigPreviewThread() override;

    bool InitThread();
    int UninitThread();
    // Both ignored without a preview object.
    void ThreadStartPreview(const Kestrel::CHandle<Kestrel::CStream>& stream, void* window);
    void ThreadStopPreview();

    // Whether the preview object plays a stream now.
    static bool IsPlaying(Kestrel::CPreviewStream* preview);

signals:
    void SignalPreviewStopped();
    void SingalPreviewStarted();
    void SingalPreviewFailed();

protected:
    bool Run() override;
    bool InitInstance() override;
    void ExitInstance() override;

private:
    bool StartCurPreview(Kestrel::CHandle<Kestrel::CStream>& stream, void* window);
    // Stops a playing preview and its recording; true when it played.
    bool StopPlaying();

    std::mutex m_mutex;
    std::atomic<bool> m_bPending{false};
    std::atomic<bool> m_bClosing{false};  // UninitThread began: no request is taken or started
    bool m_bStart = false;
    Kestrel::CHandle<Kestrel::CStream> m_stream;
    void* m_hWnd = nullptr;
    Kestrel::CPreviewStream* m_pPreview;
};

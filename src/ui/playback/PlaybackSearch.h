#pragma once
// The playback page's search procedure, from the Search button or a drop of cameras on a window
// to the refilled time bar and the started windows: the refusals, the windows the cameras go to
// (each with a new playback object), the operation log, the synchronous group, the layout growth,
// the search conditions, the time-bar rows, the search thread behind the busy box and what follows
// the box. The page owns this object and gives it its state, its controls and the calls into its
// windows (hooks), so the procedure holds no widget of its own.
//
// While a search runs, cameras whose tree rows go are remembered and their windows reset only
// after the thread has ended; after a Cancel the event loop turns until the thread has ended.
//
// Threads: GUI thread only; the search thread reports by the queued SendWriteOver.

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

#include "Handle.h"
#include "Stream.h"

class CCalendarWidget;
class ChaseDialog;
class CPlaybackGroupModel;
class CPlaybackSearchThread;
class CPlayBackWidgetPrivate;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTreeView;
class QWidget;

namespace Kestrel {
class CPlaybackRemote;
}

namespace PlaybackSearch {
// Logs the entry's device in when it is not (blocking: search thread only).
void LogInDevice(const Kestrel::CHandle<Kestrel::CStream>& stream);
// The card controls after a change of the tree's checks (unchecking the box switches the record
// types back through its toggled signal).
void InitCardCheckBox(CPlaybackGroupModel* model, QCheckBox* box, QLineEdit* line);
// The windows whose playback object plays one of the cameras, or has lost its camera.
std::vector<int> WindowsOf(CPlayBackWidgetPrivate* d, const QList<Kestrel::CHandle<Kestrel::CStream>>& streams);
}  // namespace PlaybackSearch

// The page's controls the search reads.
struct CPlaybackSearchControls
{
    QWidget* page = nullptr;
    CPlaybackGroupModel* model = nullptr;
    QTreeView* view = nullptr;
    CCalendarWidget* calendar = nullptr;
    QComboBox* recordType = nullptr;
    QCheckBox* card = nullptr;
    QLineEdit* cardNumber = nullptr;
};

// What the search asks of the page's windows and state.
struct CPlaybackSearchHooks
{
    // Installs the window's new playback object (the state's SetPlaybackRemote).
    std::function<void(int, Kestrel::CPlaybackRemote*)> installRemote;
    // Binds the camera to the window and its playback object (CPlaybackWnd::SetStream).
    std::function<void(int, const Kestrel::CHandle<Kestrel::CStream>&)> bindWindow;
    // The window's play-window id for the synchronous group.
    std::function<void*(int)> playWndId;
    // Starts the window (CPlaybackWnd::OnPlay).
    std::function<void(int)> playWindow;
    // Resets the window (CPlaybackWnd::Reset).
    std::function<void(int)> resetWindow;
    // The busy box of a search, parented to the page; the default box when empty.
    std::function<ChaseDialog*(QWidget*, CPlaybackSearchThread*)> makeBusyBox;
};

class CPlaybackSearch : public QObject
{
    Q_OBJECT

public:
    CPlaybackSearch(CPlayBackWidgetPrivate* d, const CPlaybackSearchControls& controls, CPlaybackSearchHooks hooks,
                    QObject* parent = nullptr);
    ~CPlaybackSearch() override;

    // True when a search ran (whatever the box's end).
    bool OnSearchPlayback();
    bool OnSearchSelected(int first);
    // Refills the time bar from the result maps.
    void OnSearchFinished();
    // The time bar's day range: the calendar's selection joined with the other windows' searches.
    void GetRangDate(QDate& first, QDate& last) const;
    // Resets the windows of cameras whose rows go (after the search when one runs).
    void OnStreamsLeaving(const QList<Kestrel::CHandle<Kestrel::CStream>>& streams);

    bool IsSearching() const { return m_bSearching; }
    // Runs the thread behind the busy box (parented to `parent`) until both have ended; the rows
    // that went meanwhile reset their windows then. `finished` gets the thread's queued end first.
    // True when the box ended accepted (the search ran to its end).
    bool RunBehindBusyBox(CPlaybackSearchThread& thread, QWidget* parent, QObject* finished);

private:
    // The windows get their cameras from `first` on; the cameras beyond window 15 get none.
    void AssignCameras(int first, const std::vector<Kestrel::CHandle<Kestrel::CStream>>& cameras);
    void GrowLayout(int n, int cameras);
    void SetConditions();
    void PrepareRows(int i);
    // The busy box's result (accepted or not).
    bool RunSearch(int flags);
    bool CardOn() const;
    // Permission 7 on the camera, and the notice of its refusal.
    static bool MayPlayBack(const Kestrel::CHandle<Kestrel::CStream>& stream);
    void TellRefused(const Kestrel::CHandle<Kestrel::CStream>& stream) const;
    void ResetWindow(int w);

    CPlayBackWidgetPrivate* m_pPrivate;
    CPlaybackSearchControls m_controls;
    CPlaybackSearchHooks m_hooks;
    bool m_bSearching = false;
    QList<Kestrel::CHandle<Kestrel::CStream>> m_leaving;  // rows gone during the search
};

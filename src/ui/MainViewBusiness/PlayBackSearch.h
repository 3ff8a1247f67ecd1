#pragma once
// The record search of a live-view play window: one day of a camera's recordings and tags, searched
// on a thread of the portable runtime, with the window's remote playback object, whose states it
// passes on to the window as queued signals.
//
// A search that is asked for while one runs is merged into it: the running thread searches the new
// condition after its pass and one SearchFinish reports the merged run (the window index when any
// request of the run came from the page, -1 when all were tag refreshes). A failed recording search
// shows the device's error and ends the run without SearchFinish, so the time bar keeps its content.
// The results reach the GUI thread with SearchFinish as shared-owned copies, which stay valid while
// a holder keeps them, whatever later searches do.
//
// StopSearch and the destructor do not wait for a device pass: they end the run (nothing of it is
// reported any more) and leave the thread to finish its pass within the finders' deadline; the
// thread holds what it uses (the remote playback object included) until it ends and is joined by a
// reaper.
//
// Threads: construction, destruction, StartSearch, StopSearch, ReStartSearch and the getters on the
// GUI thread; the search loop on its own thread; Update on the core's notifying threads (it only
// emits queued signals). CShared::mutex guards the run, the condition and the owner pointer; the
// result vectors are written on the GUI thread only (in the slot the finish is delivered to).

#include <QDate>
#include <QMetaType>
#include <QObject>

#include <atomic>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "Handle.h"
#include "Observer.h"
#include "PlaybackFile.h"
#include "PlaybackRemote.h"
#include "Stream.h"

using PlaybackFilePtr = std::shared_ptr<Kestrel::CPlaybackFile>;

// The value and text that travel with a remote playback state.
typedef struct tagRemotePlaybackData
{
    tagRemotePlaybackData();
    // Copies at most 256 bytes of the text, never part of a UTF-8 character.
    void SetText(const char* text);

    int32_t nValue;
    char szText[260];
    // A download's end (its exception or stop): the files the player could not read, which were not
    // kept, and what is said of them (UTF-8; empty for none).
    std::vector<int32_t> notKept;
    std::string notKeptText;
} REMOTE_PLAYBACK_DATA;

Q_DECLARE_METATYPE(REMOTE_PLAYBACK_DATA)

class CPlayBackSearch : public QObject, public Kestrel::CObserver
{
    Q_OBJECT

public:
    explicit CPlayBackSearch(int index, QObject* parent = nullptr);
    ~CPlayBackSearch() override;
    CPlayBackSearch(const CPlayBackSearch&) = delete;
    CPlayBackSearch& operator=(const CPlayBackSearch&) = delete;

    // False for an empty camera or when the thread does not start.
    bool StartSearch(Kestrel::CHandle<Kestrel::CStream>& stream, QDate& date);
    bool StopSearch();
    // Searches the stored camera and day again (after a tag change); reported as SearchFinish(-1).
    bool ReStartSearch();
    bool GetResult(std::vector<PlaybackFilePtr>& files);
    // False when the last search found no tags.
    bool GetTagFiles(std::vector<PlaybackFilePtr>& files);
    time_t GetStartSearchTime();
    bool IsSearching() const;
    // Search threads of all search objects that have not ended yet (stopped passes included).
    static int RunningThreads();

    Kestrel::CPlaybackRemote* Remote() { return m_pRemote.get(); }

    void Update() override;

    struct CShared;
    struct CRun;

signals:
    void SearchFinish(int index);
    void UpdatePlayStateSig(Kestrel::CPlaybackRemote::StateType state, REMOTE_PLAYBACK_DATA data, uint streamLSH);
    void SignalUpdateSwitchFile();

private:
    static void* SearchProcess(void* arg);
    bool StartRunLocked(bool refresh);
    void ReapThread();
    // The start and stop rows of a clip the player saved (core threads, from Update).
    void LogSavedClip(const Kestrel::CHandle<Kestrel::CStream>& stream, const Kestrel::tagClipFileData& clip);
    void OnRunFinished(int index, std::vector<PlaybackFilePtr> files, std::vector<PlaybackFilePtr> tags,
                       bool filesSearched);

    std::shared_ptr<Kestrel::CPlaybackRemote> m_pRemote;
    std::shared_ptr<CShared> m_pShared;
    std::vector<PlaybackFilePtr> m_vecFiles;
    std::vector<PlaybackFilePtr> m_vecTagFiles;
    std::atomic<long> m_tClipStart{0};  // written and read in Update (core threads)
    const int m_nWndIndex;
};

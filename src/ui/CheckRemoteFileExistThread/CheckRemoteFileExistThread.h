#pragma once
// Finds in the background on which days of a range a camera entry has recordings on its device and
// on the NVR that records it, for a calendar to mark. A request that the last search already
// answers (same entry, range within, not forced) is answered at once; a newer request supersedes
// the one searching, whose result is then neither kept nor signalled.
//
// Threads: the owner's (GUI) thread calls the constructor, InitThread, StartCheck, GetExistFileDate,
// UninitThread and the destructor; InitInstance, Run and ExitInstance run on the worker, which
// emits SignalCheckFinish (queued to GUI receivers); StartCheck emits it on the caller's thread when
// it answers at once. m_mutex guards m_tStart, m_tEnd, m_hStream, m_bNewTask, m_bChecking,
// m_bResultKept and m_vecExistDate. m_pPlaybackRemote is the worker's while it runs; the owner's
// thread deletes it only after joining the worker.

#include <QDate>
#include <QObject>

#include <vector>

#include "BaseThread.h"
#include "Handle.h"
#include "Stream.h"
#include "osal.h"

namespace Kestrel
{
class CPlaybackRemote;
}

class CCheckRemoteFileExistThread : public QObject, public Kestrel::CBaseThread
{
    Q_OBJECT

public:
    CCheckRemoteFileExistThread();
    // Stops the worker and frees the playback object when UninitThread was not called.
    ~CCheckRemoteFileExistThread() override;

    bool InitThread();
    // Stops and joins the worker; later requests do nothing.
    void UninitThread();

    // Asks for the days from `from` to `to` of the entry.
    void StartCheck(const QDate& from, const QDate& to, const Kestrel::CHandle<Kestrel::CStream>& stream, bool force);
    // The days found by the last search, ascending; empty while a request waits or a search runs.
    void GetExistFileDate(std::vector<QDate>& days);

signals:
    void SignalCheckFinish();

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    Kestrel::CPlaybackRemote* m_pPlaybackRemote = nullptr;
    Kestrel::CHandle<Kestrel::CStream> m_hStream;
    bool m_bNewTask = false;
    bool m_bChecking = false;
    // The last search succeeded, so its days answer a repeated request.
    bool m_bResultKept = false;
    OSAL_Mutex m_mutex;
    std::vector<long> m_vecExistDate;  // local midnights, ascending
    long m_tStart = 0;
    long m_tEnd = 0;
};

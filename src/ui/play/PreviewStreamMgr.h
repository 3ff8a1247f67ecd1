#pragma once
// The live preview object of a frame that shows one camera, and its observer: every state the
// preview notifies goes out again as UpdatePlayStateSig(state, camera key), which the frame
// receives queued. A stream loss (8) is passed on once until a reconnection (7) or a stop (2)
// comes, and a reconnection only after a passed loss; a refused login (12) only while the stream
// is still lost; nothing is passed on once the camera entry
// is gone.
//
// Threads: construction, destruction and getOSDTime on the GUI thread; Update on the thread that
// notifies (a core worker, a library thread, the GUI thread) while the preview holds its
// notification lock. m_bStreamGood is changed by one atomic exchange per state, so a loss or a
// recovery is neither lost nor doubled. The record of a finished file is copied on the notifying
// thread with its state 5 (right after the preview wrote it there) and taken on the GUI thread in
// turn; m_mutexClips guards m_finishedClips.

#include <QMetaType>
#include <QObject>

#include <atomic>
#include <deque>
#include <mutex>

#include "Observer.h"
#include "PreviewStream.h"
#include "VoiceIntercom.h"

Q_DECLARE_METATYPE(Kestrel::CPreviewStream::StateType)
Q_DECLARE_METATYPE(Kestrel::CStreamVoiceIntercom::StateType)

class CPreviewStreamMgr : public QObject, public Kestrel::CObserver
{
    Q_OBJECT

public:
    CPreviewStreamMgr();
    ~CPreviewStreamMgr() override;

    Kestrel::CPreviewStream* GetPreviewStream() const { return m_pPreviewStream; }
    // The on-screen-display time of the live picture, seconds since 1970.
    int getOSDTime() const;
    // The oldest finished record file not taken yet, one per state 5; false when there is none.
    bool TakeFinishedClip(Kestrel::tagClipFileData& clip);

    void Update() override;

signals:
    void UpdatePlayStateSig(Kestrel::CPreviewStream::StateType state, uint key);

private:
    Kestrel::CPreviewStream* m_pPreviewStream;
    std::atomic<bool> m_bStreamGood{true};
    std::mutex m_mutexClips;
    std::deque<Kestrel::tagClipFileData> m_finishedClips;  // guarded by m_mutexClips
};

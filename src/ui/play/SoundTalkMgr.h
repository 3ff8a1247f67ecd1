#pragma once
// Voice talk for the camera of one frame, through the program's one stream voice intercom, and the
// intercom's states routed to that frame: every frame has its own manager, all observe the one
// intercom, and a state reaches the frames that show the talking camera.
//
// Threads: everything on the GUI thread but Update, which runs on the intercom's notifying thread
// (the GUI thread, a login thread, the SDK's exception thread) and only reads the intercom and emits
// SignalUpdateTalkState; its automatic connection to OnUpdateTalkState is queued from other threads.

#include <QObject>

#include "Handle.h"
#include "Observer.h"
#include "PreviewStreamMgr.h"
#include "Stream.h"
#include "VoiceIntercom.h"

class CBasePreviewPlayFrame;

class CSoundTalkMgr : public QObject, public Kestrel::CObserver
{
    Q_OBJECT

public:
    explicit CSoundTalkMgr(CBasePreviewPlayFrame* owner);
    ~CSoundTalkMgr() override;

    // Starts talking with the camera's device (a running talk with another stops first); a failure
    // is told with the intercom's last error.
    bool StartVoiceTalk(const Kestrel::CHandle<Kestrel::CStream>& camera);
    // Stops the talk when it runs through this camera.
    void StopVoiceTalk(const Kestrel::CHandle<Kestrel::CStream>& camera);
    bool IsVoiceTalk(const Kestrel::CHandle<Kestrel::CStream>& camera);

    void Update() override;

signals:
    // key: the talking camera's key, -1 when there is none.
    void SignalUpdateTalkState(Kestrel::CStreamVoiceIntercom::StateType state, uint key);

public slots:
    void OnUpdateTalkState(Kestrel::CStreamVoiceIntercom::StateType state, uint key);

private:
    CBasePreviewPlayFrame* m_pOwnerFrame;
};

#pragma once
// The base of every frame that shows one camera live (the live view's play windows, the
// single-camera preview): it owns the preview object through its CPreviewStreamMgr and the voice
// talk through its CSoundTalkMgr, tells which camera it shows, gives the live picture's
// on-screen-display time as text, and writes the logs and the notice of a finished local record file.
//
// Threads: GUI thread only; the managers bring the core's states here queued.

#include <QFrame>
#include <QString>

#include "Handle.h"
#include "PreviewStreamMgr.h"
#include "SoundTalkMgr.h"
#include "Stream.h"

class CBasePreviewPlayFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CBasePreviewPlayFrame(QWidget* parent = nullptr);
    // Stops the talk of the shown camera, then deletes the preview object and the talk manager.
    ~CBasePreviewPlayFrame() override;

    // The camera the preview object previews now; empty when it does not.
    Kestrel::CHandle<Kestrel::CStream> GetHStream() const;
    // "yyyy-MM-dd hh:mm:ss" in local time; "" without a preview object. Called by name.
    Q_INVOKABLE QString getOSDTime();

    // A talk state of the shown camera; the base emits SignalUpdateTalkState.
    virtual void SetVoiceTalkState(Kestrel::CObservableStreamVoiceIntercom::StateType state, unsigned int key);
    virtual void FilterFunctionByChannelType() {}

    // The logs (205, 206) and the file's notice for the preview's finished record file: the one its
    // state 5 reported (in turn when several came), nothing when none is left.
    void SetPreviewRecordFinishFile();

    CPreviewStreamMgr* PreviewStreamMgr() const { return m_pPreviewStreamMgr; }
    CSoundTalkMgr* SoundTalkMgr() const { return m_pSoundTalkMgr; }

signals:
    void SignalUpdateTalkState(Kestrel::CStreamVoiceIntercom::StateType state, uint key);

protected:
    CPreviewStreamMgr* m_pPreviewStreamMgr = nullptr;
    CSoundTalkMgr* m_pSoundTalkMgr = nullptr;
};

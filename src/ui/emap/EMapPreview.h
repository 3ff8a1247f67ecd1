#pragma once
// The live pop-ups of the e-map: CEMapPreviewPlayDlg shows one camera beside its hot spot (no tool
// bar, no PTZ panel) and tells what befalls its preview: a stop writes the "Stop Preview" row, a
// lost stream and its reconnection are told with the camera's name, and so is a voice-talk
// exception of its camera. CEMapPreviewMgr keeps at most four of them, one per camera entry, closing
// the oldest for a fifth. A pop-up whose start fails is closed, so none shows another camera's
// last picture or goes untracked.
//
// Threads: GUI thread only.

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include "Handle.h"
#include "PreviewPlayDlg.h"
#include "PreviewStreamMgr.h"
#include "Stream.h"

class CCameraNode;

class CEMapPreviewPlayDlg : public CPreviewPlayDlg
{
    Q_OBJECT

public:
    explicit CEMapPreviewPlayDlg(QWidget* parent = nullptr);

    Kestrel::CHandle<Kestrel::CStream> Entry() const { return m_hStream; }
    void SetEntry(const Kestrel::CHandle<Kestrel::CStream>& stream) { m_hStream = stream; }

    // The preview's states and the camera's talk states, queued from the core's observers.
    void UpdatePreviewState(Kestrel::CPreviewStream::StateType state, unsigned int streamKey);
    void VoidTalkChanged(Kestrel::CStreamVoiceIntercom::StateType state, unsigned int streamKey);

private:
    // A lost stream is said over its picture, as in the live windows, until it is back or stopped.
    void TellLossInPicture(Kestrel::CPreviewStream::StateType state);

    Kestrel::CHandle<Kestrel::CStream> m_hStream;
};

class CEMapPreviewMgr : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxWindows = 4;

    explicit CEMapPreviewMgr(QWidget* page);
    ~CEMapPreviewMgr() override;

    // Opens the pop-up of the hot spot's camera with its top-left at the point; the pop-up that shows
    // the camera already moves there and starts its preview afresh.
    void StartToPreview(CCameraNode* spot, const QPoint& at);
    // The pop-up now shows another camera (a hot spot switched); closed when that start fails.
    void UpdatePreivewStream(const Kestrel::CHandle<Kestrel::CStream>& from,
                             const Kestrel::CHandle<Kestrel::CStream>& to, const QString& title);
    void CloseRemovedCamera(const Kestrel::CHandle<Kestrel::CStream>& stream);
    void CloseAllWnd();
    void HideAllWnd();
    void ShowAllPlayingWnd();

    QList<CEMapPreviewPlayDlg*> Windows() const;

private:
    void Forget(CEMapPreviewPlayDlg* dialog);
    void Close(CEMapPreviewPlayDlg* dialog);

    QWidget* m_pPage = nullptr;
    QList<QPointer<CEMapPreviewPlayDlg>> m_listWnds;  // oldest first
    QList<QPointer<CEMapPreviewPlayDlg>> m_listHidden;
};

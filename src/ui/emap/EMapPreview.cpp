/*
 * Plays live video of the map's cameras in pop-up windows and keeps their number within
 * kMaxWindows. The windows delete themselves when closed, so the manager holds them through
 * QPointer and drops them from its lists on ClosedSignal. Each window receives the state changes
 * of its preview and voice talk through queued connections and turns them into a notice in the
 * picture, a log entry or a message. HideAllWnd and ShowAllPlayingWnd belong together: the first
 * notes in m_listHidden which windows the second brings back.
 */
#include "EMapPreview.h"

#include "BusinessInterfaceMgr.h"
#include "EMapItems.h"
#include "ErrorInfoMgr.h"
#include "Group.h"
#include "GroupMgr.h"
#include "OperationLog.h"
#include "PreviewPlayFrame.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "VideoSurface.h"

using namespace Kestrel;

namespace {
constexpr int kStopPreviewLog = 201;
// The stream key that stands for no camera; it is never looked up.
constexpr unsigned int kNoKey = 0xFFFFFFFFu;

// Can be null, so callers test it before use.
CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

// The name of the camera's stream row; null when the entry is gone.
QString CameraName(const CHandle<CStream>& camera)
{
    // Using a handle whose entry has been removed throws, which here becomes a null name that
    // callers can test for.
    try
    {
        return camera.IsEmpty() ? QString() : qKestrel::ConvertToUnicode(camera->GetName().c_str(), false);
    }
    catch (const CHandleException&)
    {
        return QString();
    }
}
}  // namespace

CEMapPreviewPlayDlg::CEMapPreviewPlayDlg(QWidget* parent) : CPreviewPlayDlg(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, true);
    // Queued, so the slots run later from the event loop and not inside the emitter's call; calls
    // still waiting when the window is deleted are dropped by Qt.
    connect(m_pPreviewFrame->PreviewStreamMgr(), &CPreviewStreamMgr::UpdatePlayStateSig, this,
            &CEMapPreviewPlayDlg::UpdatePreviewState, Qt::QueuedConnection);
    connect(m_pPreviewFrame, &CBasePreviewPlayFrame::SignalUpdateTalkState, this, &CEMapPreviewPlayDlg::VoidTalkChanged,
            Qt::QueuedConnection);
}

// Reports a change of the preview's state. The camera is looked up by the signal's key and stays
// empty without one, in which case a stop is not logged and a reconnect not announced.
void CEMapPreviewPlayDlg::UpdatePreviewState(CPreviewStream::StateType state, unsigned int streamKey)
{
    CHandle<CGroup> group;
    CHandle<CStream> camera;
    if (streamKey != kNoKey)
    {
        CSingleton<CGroupMgr>::Instance()->FindGroupAndStream(group, camera, streamKey);
    }
    CBusinessInterfaceMgr* facade = Facade();
    // Done before the messages, so the picture's notice does not depend on the facade being there.
    TellLossInPicture(state);
    switch (int(state))
    {
        case CObservablePreview::STATE_PREVIEW_STOPPED:
            m_pVideoSurface->SetIdleBackground(true);
            if (!camera.IsEmpty())
            {
                g_WriteUserLog(static_cast<enum tagOperationLog::LogType>(kStopPreviewLog), camera);
            }
            break;
        case CObservablePreview::STATE_STREAM_CONNECTED:
        {
            const QString name = CameraName(camera);
            if (facade != nullptr && !name.isNull())
            {
                facade->ShowInfoAtRightBottomANDAddEvent(name + QLatin1Char(' ') + tr("Reconnect successful."), this);
            }
            break;
        }
        case CObservablePreview::STATE_STREAM_FAILED:
            if (facade != nullptr)
            {
                // Named after the window's own camera, not the key's; the message appears even
                // when that name is null.
                facade->ShowLastErrorInfo(m_pPreviewStream, CameraName(m_hStream),
                                          tr("Get stream failed, begin reconnect."), this);
            }
            break;
        default:
            break;
    }
}

void CEMapPreviewPlayDlg::TellLossInPicture(CPreviewStream::StateType state)
{
    switch (int(state))
    {
        case CObservablePreview::STATE_PREVIEW_STARTED:
        case CObservablePreview::STATE_PREVIEW_STOPPED:
        case CObservablePreview::STATE_STREAM_CONNECTED:
            m_pVideoSurface->SetNotice(QString());
            break;
        case CObservablePreview::STATE_STREAM_FAILED:
        {
            // The reason under the notice, as the event list has it.
            const uint64_t error = m_pPreviewStream->GetLastErrorCode();
            const QString reason = CErrorInfoMgr::Instance()->GetErrorInfo(static_cast<unsigned>(error >> 32),
                                                                           static_cast<unsigned>(error & 0xFFFFFFFFu));
            // Without a known reason the notice stays a single line, with no line break at its
            // end.
            m_pVideoSurface->SetNotice(tr("Get stream failed, begin reconnect.") +
                                       (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
            break;
        }
        default:
            break;
    }
}

// Lets through only a talk exception of this window's own camera; a camera entry that is gone
// counts as no match.
void CEMapPreviewPlayDlg::VoidTalkChanged(CStreamVoiceIntercom::StateType state, unsigned int streamKey)
{
    if (streamKey == kNoKey || state != CStreamVoiceIntercom::STATE_STREAM_VOICE_EXCEPTION)
    {
        return;
    }
    try
    {
        if (m_hStream.IsEmpty() || m_hStream->GetLSH() != streamKey)
        {
            return;
        }
    }
    catch (const CHandleException&)
    {
        return;
    }
    if (CBusinessInterfaceMgr* facade = Facade())
    {
        facade->ShowInformationAtScreenRightBottom(tr("Voice talk exception."), this);
    }
}

CEMapPreviewMgr::CEMapPreviewMgr(QWidget* page) : QObject(page), m_pPage(page) {}

CEMapPreviewMgr::~CEMapPreviewMgr()
{
    // Some windows may already have been deleted with the page, their parent; Windows() leaves
    // those out.
    CloseAllWnd();
}

// Returns a new list of the windows still alive, oldest first. Callers can therefore close windows
// while they walk through it, although Close changes m_listWnds.
QList<CEMapPreviewPlayDlg*> CEMapPreviewMgr::Windows() const
{
    QList<CEMapPreviewPlayDlg*> out;
    for (const QPointer<CEMapPreviewPlayDlg>& dialog : m_listWnds)
    {
        if (!dialog.isNull())
        {
            out << dialog.data();
        }
    }
    return out;
}

void CEMapPreviewMgr::Forget(CEMapPreviewPlayDlg* dialog)
{
    m_listWnds.removeAll(QPointer<CEMapPreviewPlayDlg>(dialog));
    m_listHidden.removeAll(QPointer<CEMapPreviewPlayDlg>(dialog));
}

// Forgets the window before closing it, so it stops counting in Windows() at once, whenever its
// deletion takes place. A ClosedSignal that follows finds nothing left to remove.
void CEMapPreviewMgr::Close(CEMapPreviewPlayDlg* dialog)
{
    Forget(dialog);
    dialog->close();
}

void CEMapPreviewMgr::StartToPreview(CCameraNode* spot, const QPoint& at)
{
    if (spot == nullptr || spot->GetHStream().IsEmpty())
    {
        return;
    }
    const Kestrel::CHandle<Kestrel::CStream> stream = spot->GetHStream();
    for (CEMapPreviewPlayDlg* dialog : Windows())
    {
        if (dialog->Entry() == stream)
        {
            // Asked again: the pop-up moves to the point and its preview starts afresh, so a lost
            // picture comes back; a failed start leaves it there without video, still this camera's.
            dialog->move(at);
            if (dialog->StartPreview(stream))
            {
                dialog->SetTitle(spot->GetCameraText());
                dialog->ShowWnd();
                dialog->BringToFront();
            }
            return;
        }
    }
    // A window of the page's window: the window manager keeps it over the map and gives it the focus.
    auto* dialog = new CEMapPreviewPlayDlg(m_pPage);
    dialog->SetEntry(stream);
    dialog->SetTitle(spot->GetCameraText());
    // Started before any other window is closed, so a failed start costs no running preview.
    if (!dialog->StartPreview(stream))
    {
        delete dialog;  // a refused right or start changes nothing
        return;
    }
    // Makes room for one more: with kMaxWindows open, the oldest is closed, hidden or not.
    while (Windows().size() >= kMaxWindows)
    {
        Close(Windows().first());
    }
    connect(dialog, &CPreviewPlayDlg::ClosedSignal, this, [this, dialog] { Forget(dialog); });
    m_listWnds << QPointer<CEMapPreviewPlayDlg>(dialog);
    dialog->move(at);
    dialog->ShowWnd();
}

// Hands the first window showing one camera over to another. The old preview stops before the
// entry changes, and a window with no new camera, or whose start fails, is closed.
void CEMapPreviewMgr::UpdatePreivewStream(const Kestrel::CHandle<Kestrel::CStream>& from,
                                          const Kestrel::CHandle<Kestrel::CStream>& to, const QString& title)
{
    for (CEMapPreviewPlayDlg* dialog : Windows())
    {
        if (dialog->Entry() != from)
        {
            continue;
        }
        dialog->StopPreview();
        dialog->SetEntry(to);
        dialog->SetTitle(title);
        if (to.IsEmpty() || !dialog->StartPreview(to))
        {
            Close(dialog);
        }
        return;
    }
}

// Closes every window of that camera, as a handover can leave two windows with the same one.
void CEMapPreviewMgr::CloseRemovedCamera(const Kestrel::CHandle<Kestrel::CStream>& stream)
{
    for (CEMapPreviewPlayDlg* dialog : Windows())
    {
        if (dialog->Entry() == stream)
        {
            Close(dialog);
        }
    }
}

void CEMapPreviewMgr::CloseAllWnd()
{
    for (CEMapPreviewPlayDlg* dialog : Windows())
    {
        Close(dialog);
    }
    // Hidden windows are in m_listWnds too and were closed above; this drops any dead pointers
    // left over.
    m_listHidden.clear();
}

void CEMapPreviewMgr::HideAllWnd()
{
    for (CEMapPreviewPlayDlg* dialog : Windows())
    {
        // Only visible windows are noted, so a second call in a row adds none twice. Hiding is not
        // closing: the window is kept and its preview is not stopped here.
        if (dialog->isVisible())
        {
            m_listHidden << QPointer<CEMapPreviewPlayDlg>(dialog);
            dialog->hide();
        }
    }
}

void CEMapPreviewMgr::ShowAllPlayingWnd()
{
    for (const QPointer<CEMapPreviewPlayDlg>& dialog : m_listHidden)
    {
        if (!dialog.isNull())
        {
            dialog->show();
        }
    }
    // Emptied so that the next hiding starts a new list.
    m_listHidden.clear();
}

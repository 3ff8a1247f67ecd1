#pragma once
// The small "Preview" dialog (300 x 275, not resizable) that shows one camera live outside the
// live view: a camera entry through the frame's stream preview, or a device channel that need not
// be a camera entry through the dialog's own channel preview. Each start stops what the dialog
// showed before; closing stops both previews and emits ClosedSignal. Return and Enter close it too.
//
// Openers keep the dialog and reuse it:
// - the camera import page: StartPreview(channel), then exec() when it returned true;
// - the e-map derives from it: StartPreview(entry), then ShowWnd(); the members below are open to
//   it, and it connects the frame's signals.
//
// A device channel is previewed with the preview right (1) on every camera entry of the channel,
// or, when it is in no group, with the group management right (301); a refusal is told as
// "<name> No preview privilege.".
//
// Threads: GUI thread only; the core previews report their states on their own observers.

#include <QString>

#include "BaseDialog.h"
#include "Channel.h"
#include "Handle.h"
#include "Stream.h"

class CPreviewPlayFrame;
class CVideoSurface;
class QCloseEvent;
class QGridLayout;

namespace Kestrel {
class CPreviewChannel;
class CPreviewStream;
}  // namespace Kestrel

class CPreviewPlayDlg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CPreviewPlayDlg(QWidget* parent = nullptr);
    ~CPreviewPlayDlg() override;

    // Logs the entry's device in when needed, checks the preview right and starts the entry.
    bool StartPreview(const Kestrel::CHandle<Kestrel::CStream>& entry);
    // Starts the channel of a logged-in device; failures are told with the channel's name.
    bool StartPreview(const Kestrel::CHandle<Kestrel::CChannel>& channel);
    void StopPreview();
    // Shows the dialog as a tool window, not modal.
    void ShowWnd();
    void* GetPlayWndId() const { return m_hPlayWnd; }

    CPreviewPlayFrame* PreviewFrame() const { return m_pPreviewFrame; }
    CVideoSurface* VideoSurface() const { return m_pVideoSurface; }
    Kestrel::CPreviewStream* PreviewStream() const { return m_pPreviewStream; }
    Kestrel::CPreviewChannel* PreviewChannel() const { return m_pPreviewChannel; }

signals:
    void ClosedSignal();

protected:
    void closeEvent(QCloseEvent* event) override;

    CPreviewPlayFrame* m_pPreviewFrame = nullptr;
    CVideoSurface* m_pVideoSurface = nullptr;  // the frame's surface
    QGridLayout* m_pLayout = nullptr;
    void* m_hPlayWnd = nullptr;                           // the surface's handle, taken at construction
    Kestrel::CPreviewStream* m_pPreviewStream = nullptr;  // owned by the frame
    Kestrel::CPreviewChannel* m_pPreviewChannel = nullptr;

private:
    // The preview right for a device channel, told when refused.
    bool VerifyChannelPreview(unsigned int channelLSH, const QString& name);
    void SetSurfaceUpdates(bool enabled);
};

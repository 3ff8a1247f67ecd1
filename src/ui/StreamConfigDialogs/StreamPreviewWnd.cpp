#include "StreamPreviewWnd.h"

#include "MotionAreaHandler.h"

CStreamPreviewWnd::CStreamPreviewWnd(QWidget* parent) : QFrame(parent)
{
    m_pMotionHandler = new CMotionAreaHandler(this);
    resize(kPreviewWidth, kPalHeight);
}

CStreamPreviewWnd::~CStreamPreviewWnd() = default;

bool CStreamPreviewWnd::StartPreview(Kestrel::CHandle<Kestrel::CStream>&) { return true; }
bool CStreamPreviewWnd::StopPreview() { return true; }
bool CStreamPreviewWnd::IsPreviewing() const { return false; }
void CStreamPreviewWnd::SetPreviewSize(int ntsc) { m_nPreviewHeight = ntsc != 0 ? kNtscHeight : kPalHeight; }
bool CStreamPreviewWnd::SetRegisterDrawFun(DrawModeType mode)
{
    m_nDrawMode = mode;
    return false;
}
void CStreamPreviewWnd::BeginDrawOSD() {}
void CStreamPreviewWnd::ShowOSDDlg() {}
void CStreamPreviewWnd::EndDrawOSD() {}
void CStreamPreviewWnd::SetRectDisplay(int, bool) {}
void CStreamPreviewWnd::SetMotionCellInfo(const QVector<bool>&) {}
void CStreamPreviewWnd::GetMotionCellInfo(QVector<bool>& cells) const { cells.clear(); }
void CStreamPreviewWnd::SetAllMotionCellEnable(bool) {}
void CStreamPreviewWnd::OnClose() {}
void CStreamPreviewWnd::DrawRectWithOpenGL(const CVideoDrawContext&) {}
bool CStreamPreviewWnd::OsdDisplay(int) const { return false; }
void CStreamPreviewWnd::CheckPlayState() {}
void CStreamPreviewWnd::OnPreviewStarted() {}
void CStreamPreviewWnd::OnPreviewStopped() {}
void CStreamPreviewWnd::OnPreviewFailed() {}
void CStreamPreviewWnd::OnUpdatePreviewState(Kestrel::CPreviewStream::StateType, uint) {}
void CStreamPreviewWnd::OnGetTimeOK() {}
void CStreamPreviewWnd::OnOSDMousePressed() {}
void CStreamPreviewWnd::OnOSDMouseRelease(int, QPoint) {}
void CStreamPreviewWnd::mousePressEvent(QMouseEvent*) {}
void CStreamPreviewWnd::mouseReleaseEvent(QMouseEvent*) {}
void CStreamPreviewWnd::mouseMoveEvent(QMouseEvent*) {}
void CStreamPreviewWnd::resizeEvent(QResizeEvent* event) { QFrame::resizeEvent(event); }
void CStreamPreviewWnd::DispatchMouse(MouseStep, const QPoint&) {}
void CStreamPreviewWnd::SetVideoShown(bool) {}
void CStreamPreviewWnd::DrawFun(int, void*, intptr_t) {}

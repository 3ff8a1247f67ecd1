/*
 * Joins a video surface, a preview object and the editing tools into one pane. Playing goes
 * through the worker, whose signals come back to the OnPreview slots and are passed on from there.
 * Drawing and editing both branch on m_nDrawMode: DrawFun draws the current overlay in the
 * surface's drawing pass, while mouse events, including those the event filter catches on the
 * surface, go through DispatchMouse to the motion handler or the area editor. OnClose has to run
 * before the members that the overlay draws with are deleted.
 */
#include "StreamPreviewWnd.h"

#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTimer>

#include "BusinessInterfaceMgr.h"
#include "GroupMgr.h"
#include "MotionAreaHandler.h"
#include "PreviewStreamMgr.h"
#include "Singleton.h"
#include "StreamConfigPreviewThread.h"
#include "TextConvert.h"
#include "VideoDrawContext.h"
#include "VideoOverlay.h"
#include "VideoSurface.h"

#include <cstdio>
#include <cstring>

using namespace Kestrel;

namespace {
constexpr uint kNoKey = 4294967295u;

constexpr int kTimeSlot = 9;

Qt::CursorShape CursorShape(CAreaRectEditor::Cursor cursor)
{
    switch (cursor)
    {
        case CAreaRectEditor::Cursor::OpenHand:
            return Qt::OpenHandCursor;
        case CAreaRectEditor::Cursor::ClosedHand:
            return Qt::ClosedHandCursor;
        case CAreaRectEditor::Cursor::SizeFDiag:
            return Qt::SizeFDiagCursor;
        case CAreaRectEditor::Cursor::SizeBDiag:
            return Qt::SizeBDiagCursor;
        case CAreaRectEditor::Cursor::SizeHor:
            return Qt::SizeHorCursor;
        case CAreaRectEditor::Cursor::SizeVer:
            return Qt::SizeVerCursor;
        case CAreaRectEditor::Cursor::Arrow:
        default:
            return Qt::ArrowCursor;
    }
}

CBusinessInterfaceMgr* Facade()
{
    // Only reads the pointer and creates nothing, so the result can be null and the caller has to
    // test it.
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

// The camera entry's name for a notice; false when no entry has the key.
bool EntryName(uint key, QString& name)
{
    if (key == kNoKey)
    {
        return false;
    }
    try
    {
        CHandle<CGroup> group;
        CHandle<CStream> stream;
        if (!CSingleton<CGroupMgr>::Instance()->FindGroupAndStream(group, stream, key))
        {
            return false;
        }
        name = qKestrel::ConvertToUnicode(stream->GetName().c_str(), false);
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}
}  // namespace

CStreamPreviewWnd::CStreamPreviewWnd(QWidget* parent) : QFrame(parent)
{
    m_pPreviewMgr = new CPreviewStreamMgr;
    // The object belongs to the manager: the pane never deletes it, it only drops the pointer in
    // OnClose before deleting the manager.
    m_pPreviewStream = m_pPreviewMgr->GetPreviewStream();
    move(0, 0);
    resize(kPreviewWidth, kPalHeight);
    for (QRect& area : m_areaRects)
    {
        // Two equal corner points give left = right = 0 and top = bottom = 0, which fails the left
        // < right test of a valid slot. A default QRect would have right and bottom at -1 instead.
        area = QRect(QPoint(0, 0), QPoint(0, 0));
    }

    m_pSurface = new CVideoSurface(this);
    m_pSurface->setObjectName(QStringLiteral("m_pPreviewSurface"));
    m_pSurface->setGeometry(rect());
    // The surface covers the pane: its mouse events are the pane's.
    m_pSurface->setMouseTracking(true);
    m_pSurface->installEventFilter(this);

    m_pCheckTimer = new QTimer(this);
    connect(m_pCheckTimer, &QTimer::timeout, this, &CStreamPreviewWnd::CheckPlayState);
    setMouseTracking(true);
    // Queued: the time text is refreshed inside the surface's drawing pass.
    connect(this, &CStreamPreviewWnd::SignalGetTimeOK, this, &CStreamPreviewWnd::OnGetTimeOK, Qt::QueuedConnection);
    connect(m_pPreviewMgr, &CPreviewStreamMgr::UpdatePlayStateSig, this, &CStreamPreviewWnd::OnUpdatePreviewState,
            Qt::QueuedConnection);
    m_bEditEnabled = true;
    m_pMotionHandler = new CMotionAreaHandler(this);
    // QRect's corner points are inclusive, hence the - 1: (0, 0) to (351, 287) is 352 x 288
    // pixels, which 22 columns and 18 rows divide into cells of 16 x 16.
    m_pMotionHandler->SetGridInfo(QRect(QPoint(0, 0), QPoint(kPreviewWidth - 1, kPalHeight - 1)), kPalRows,
                                  kGridColumns);
}

CStreamPreviewWnd::~CStreamPreviewWnd()
{
    // The worker must be gone before the preview it drives.
    OnClose();
    // The frames were made with the pane as parent; deleted here, before QFrame's destructor, they
    // leave the pane's child list and are not deleted twice.
    for (CTextFrame*& frame : m_pOsdFrames)
    {
        delete frame;
        frame = nullptr;
    }
    delete m_pMotionHandler;
    m_pMotionHandler = nullptr;
}

bool CStreamPreviewWnd::StartPreview(CHandle<CStream>& stream)
{
    if (m_pPreviewStream == nullptr)
    {
        return true;  // closed
    }
    if (m_pPreviewThread == nullptr)
    {
        // Connected before InitThread, so no outcome can be emitted while its slot is still
        // missing. The worker is then kept for later starts until OnClose.
        m_pPreviewThread = new StreamConfigPreviewThread(m_pPreviewStream);
        connect(m_pPreviewThread, &StreamConfigPreviewThread::SignalPreviewStopped, this,
                &CStreamPreviewWnd::OnPreviewStopped);
        connect(m_pPreviewThread, &StreamConfigPreviewThread::SingalPreviewStarted, this,
                &CStreamPreviewWnd::OnPreviewStarted);
        connect(m_pPreviewThread, &StreamConfigPreviewThread::SingalPreviewFailed, this,
                &CStreamPreviewWnd::OnPreviewFailed);
        m_pPreviewThread->InitThread();
    }
    // The window handle is fetched here, on the GUI thread; the worker receives only its value.
    m_pPreviewThread->ThreadStartPreview(stream, m_pSurface->Handle());
    return true;
}

bool CStreamPreviewWnd::StopPreview()
{
    if (m_pPreviewStream != nullptr && m_pPreviewThread != nullptr)
    {
        m_pPreviewThread->ThreadStopPreview();
    }
    return true;
}

bool CStreamPreviewWnd::IsPreviewing() const
{
    return StreamConfigPreviewThread::IsPlaying(m_pPreviewStream);
}

void CStreamPreviewWnd::SetPreviewSize(int ntsc)
{
    m_nPreviewHeight = ntsc != 0 ? kNtscHeight : kPalHeight;
    resize(m_nPreviewWidth, m_nPreviewHeight);
    // With 240 lines the rectangle ends at (351, 239), and 15 rows keep the cells at 16 x 16
    // pixels.
    m_pMotionHandler->SetGridInfo(QRect(QPoint(0, 0), QPoint(m_nPreviewWidth - 1, m_nPreviewHeight - 1)),
                                  ntsc != 0 ? kNtscRows : kPalRows, kGridColumns);
}

bool CStreamPreviewWnd::SetRegisterDrawFun(DrawModeType mode)
{
    m_nDrawMode = mode;
    if (mode == DRAW_OSD)
    {
        // The frames have to exist and be placed before ShowOSDDlg can show them.
        BeginDrawOSD();
        ShowOSDDlg();
    }
    else
    {
        EndDrawOSD();
    }
    if (!IsPreviewing())
    {
        return false;  // the view registers again after the next start
    }
    // The pane's address travels as a number and DrawFun casts it back, so the preview must be
    // gone before the pane is; the destructor's call of OnClose sees to that.
    return m_pPreviewStream->RegisterDrawFun(&CStreamPreviewWnd::DrawFun, reinterpret_cast<intptr_t>(this));
}

// Runs on entering the OSD mode and again after a time refresh, so a moved pane or a changed text
// is picked up at the next pass. It changes no frame's visibility; that is left to ShowOSDDlg and
// EndDrawOSD.
void CStreamPreviewWnd::BeginDrawOSD()
{
    m_bOsdSuspended = false;
    const QPoint borderTopLeft = mapToGlobal(QPoint(0, 0));
    const QPoint borderBottomRight = mapToGlobal(QPoint(width(), height()));
    const QFontMetrics metrics(CTextFrame::GetTextFont());
    for (int i = 0; i < kOsdCount; ++i)
    {
        // A full slot has no terminator: the field's 44 bytes are all taken.
        const QString text = qKestrel::ConvertToUnicode(m_osdTexts[i], kOsdTextBytes, true);
        CTextFrame*& frame = m_pOsdFrames[i];
        if (frame == nullptr)
        {
            // Made once per slot and reused: connecting again on each refresh would call the mouse
            // slots several times for one click.
            frame = new CTextFrame(this);
            connect(frame, &CTextFrame::SignalMouseRelease, this, &CStreamPreviewWnd::OnOSDMouseRelease);
            connect(frame, &CTextFrame::SignalMousePressed, this, &CStreamPreviewWnd::OnOSDMousePressed);
        }
        frame->SetMaxWidth(width());
        frame->SetNumber(i);
        frame->SetShowText(text);
        frame->SetBorder(borderTopLeft, borderBottomRight);
        const QRect box = metrics.boundingRect(text);
        frame->setFixedSize(box.width() + 8, box.height() + 8);
        frame->move(mapToGlobal(m_osdRects[i].topLeft()));
    }
}

void CStreamPreviewWnd::ShowOSDDlg()
{
    for (int i = 0; i < kOsdCount; ++i)
    {
        if (m_pOsdFrames[i] != nullptr && m_osdTexts[i][0] != '\0')
        {
            m_pOsdFrames[i]->setVisible(m_bOsdDisplay[i]);
        }
    }
}

void CStreamPreviewWnd::EndDrawOSD()
{
    // A SignalGetTimeOK still in the queue meets this flag in OnGetTimeOK and does nothing;
    // otherwise BeginDrawOSD would clear it again. The frames are hidden, not deleted, and serve
    // the next time.
    m_bOsdSuspended = true;
    for (CTextFrame* frame : m_pOsdFrames)
    {
        if (frame != nullptr)
        {
            frame->hide();
        }
    }
}

void CStreamPreviewWnd::SetRectDisplay(int index, bool show)
{
    if (index >= 0 && index < kOsdCount)
    {
        m_bOsdDisplay[index] = show;
    }
}

bool CStreamPreviewWnd::OsdDisplay(int index) const
{
    return index >= 0 && index < kOsdCount && m_bOsdDisplay[index];
}

CTextFrame* CStreamPreviewWnd::OsdFrame(int index) const
{
    return index >= 0 && index < kOsdCount ? m_pOsdFrames[index] : nullptr;
}

void CStreamPreviewWnd::SetMotionCellInfo(const QVector<bool>& cells)
{
    m_pMotionHandler->SetCellInfo(cells);
}

void CStreamPreviewWnd::GetMotionCellInfo(QVector<bool>& cells) const
{
    m_pMotionHandler->GetCellInfo(cells);
}

void CStreamPreviewWnd::SetAllMotionCellEnable(bool enable)
{
    m_pMotionHandler->SetAllCellEnable(enable);
}

void CStreamPreviewWnd::OnClose()
{
    if (m_pPreviewThread != nullptr)
    {
        // Comes while the preview object still exists, because UninitThread stops it. If it was
        // playing, OnPreviewStopped runs inside this call, so the pane tells the stop before the
        // worker is deleted.
        m_pPreviewThread->UninitThread();
        delete m_pPreviewThread;
        m_pPreviewThread = nullptr;
    }
    if (m_pPreviewMgr != nullptr)
    {
        // Null from here on: IsPreviewing answers false, StartPreview posts nothing, and queued
        // starts or failures find the pane closed. As each pointer is tested, a second OnClose,
        // such as the destructor's, changes nothing.
        m_pPreviewStream = nullptr;
        delete m_pPreviewMgr;
        m_pPreviewMgr = nullptr;
    }
    if (m_pCheckTimer != nullptr)
    {
        m_pCheckTimer->stop();
    }
}

void CStreamPreviewWnd::DrawFun(int port, void* context, intptr_t user)
{
    Q_UNUSED(port);
    const CVideoDrawContext* draw = CVideoDrawContext::From(context);
    auto* pane = reinterpret_cast<CStreamPreviewWnd*>(user);
    if (draw != nullptr && pane != nullptr)
    {
        pane->DrawRectWithOpenGL(*draw);
    }
}

void CStreamPreviewWnd::DrawRectWithOpenGL(const CVideoDrawContext& context)
{
    const int width = m_nPreviewWidth;
    const int height = m_nPreviewHeight;
    switch (m_nDrawMode)
    {
        case DRAW_MOTION:
            context.Draw([&](auto& drawer) { m_pMotionHandler->DrawRectWithOpenGL(drawer, width, height); });
            break;
        case DRAW_TAMPER:
        case DRAW_PRIVACY:
        {
            const CAreaRectEditor::Frame frame = AreaFrame();
            context.Draw([&](auto& drawer) { m_areaEditor.Draw(drawer, frame); });
            break;
        }
        case DRAW_OSD:
            // While a frame is held, no new time is written and no refresh is asked for.
            if (!m_bOsdSuspended)
            {
                WriteTimeText();
                emit SignalGetTimeOK();
            }
            break;
        case DRAW_NONE:
        default:
            break;
    }
}

void CStreamPreviewWnd::WriteTimeText()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    char text[kOsdTextBytes] = {};
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.year(), date.month(), date.day(),
                  time.hour(), time.minute(), time.second());
    // The format gives 19 characters for a four-digit year, well inside the 43 bytes kept.
    // Clearing the slot first removes the rest of an earlier, longer text.
    std::memset(m_osdTexts[kTimeSlot], 0, kOsdTextBytes);
    std::memcpy(m_osdTexts[kTimeSlot], text, std::min<size_t>(std::strlen(text), kOsdTextBytes - 1));
}

CAreaRectEditor::Frame CStreamPreviewWnd::AreaFrame() const
{
    CAreaRectEditor::Frame frame;
    // Each mode but DRAW_TAMPER becomes Privacy here; the callers ask for a frame only in modes 2
    // and 3.
    frame.mode = m_nDrawMode == DRAW_TAMPER ? CAreaRectEditor::Mode::Tamper : CAreaRectEditor::Mode::Privacy;
    frame.width = m_nPreviewWidth;
    frame.height = m_nPreviewHeight;
    return frame;
}

void CStreamPreviewWnd::CheckPlayState()
{
    // Called every 3 seconds from a start until a stop, a failure or OnClose. A preview that ends
    // without the worker brings no stop signal from it, so this poll is what restores the idle
    // look.
    if (!IsPreviewing())
    {
        RefreshSurface();
    }
}

void CStreamPreviewWnd::OnPreviewStarted()
{
    if (m_pPreviewStream == nullptr)
    {
        return;  // a start that finished while the pane closed
    }
    m_pCheckTimer->start(kCheckIntervalMs);
    RefreshSurface();
    emit SingalPreviewStarted();
}

void CStreamPreviewWnd::OnPreviewStopped()
{
    // Works after OnClose too: the timer and the surface are children of the pane and live until
    // it is destroyed.
    m_pCheckTimer->stop();
    RefreshSurface();
    emit SignalPreviewStopped();
}

void CStreamPreviewWnd::OnPreviewFailed()
{
    if (m_pPreviewStream == nullptr)
    {
        return;
    }
    m_pCheckTimer->stop();
    RefreshSurface();
    emit SingalPreviewFailed();
}

void CStreamPreviewWnd::OnUpdatePreviewState(CPreviewStream::StateType state, uint key)
{
    if (state != CObservablePreview::STATE_STREAM_FAILED && state != CObservablePreview::STATE_STREAM_CONNECTED)
    {
        return;
    }
    QString name;
    CBusinessInterfaceMgr* facade = Facade();
    if (facade == nullptr || !EntryName(key, name))
    {
        return;
    }
    if (state == CObservablePreview::STATE_STREAM_FAILED)
    {
        // The report is queued and can arrive after OnClose, when there is no preview object left
        // to take the error from.
        if (m_pPreviewStream != nullptr)
        {
            facade->ShowLastErrorInfo(m_pPreviewStream, name, tr("Get stream failed, begin reconnect."), this);
        }
        return;
    }
    facade->ShowInfoAtRightBottomANDAddEvent(name + QLatin1Char(' ') + tr("Reconnect successful."), this);
}

void CStreamPreviewWnd::OnGetTimeOK()
{
    // Tested again although DrawRectWithOpenGL did so: a frame can be pressed between the signal
    // and this queued call.
    if (!m_bOsdSuspended)
    {
        BeginDrawOSD();
    }
}

void CStreamPreviewWnd::OnOSDMousePressed()
{
    // A held frame is not pulled back to its stored place by the refresh.
    m_bOsdSuspended = true;
    setCursor(Qt::ClosedHandCursor);
}

void CStreamPreviewWnd::OnOSDMouseRelease(int number, QPoint pos)
{
    m_bOsdSuspended = false;
    setCursor(Qt::ArrowCursor);
    if (number >= 0 && number < kOsdCount)
    {
        // The inverse of the mapping in BeginDrawOSD: with the pane's corner at (500, 300) on the
        // screen, a frame released at (540, 320) is stored at (40, 20), and the next refresh puts
        // it back there.
        m_osdRects[number].moveTopLeft(mapFromGlobal(pos));
    }
}

void CStreamPreviewWnd::mousePressEvent(QMouseEvent* event)
{
    DispatchMouse(MouseStep::Press, event->position().toPoint());
}

void CStreamPreviewWnd::mouseReleaseEvent(QMouseEvent* event)
{
    DispatchMouse(MouseStep::Release, event->position().toPoint());
}

void CStreamPreviewWnd::mouseMoveEvent(QMouseEvent* event)
{
    DispatchMouse(MouseStep::Move, event->position().toPoint());
}

bool CStreamPreviewWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pSurface)
    {
        const QEvent::Type type = event->type();
        // Qt sends a double click in place of the second press, so it counts as a press; otherwise
        // a fast second drag would have moves and a release but no beginning.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove ||
            type == QEvent::MouseButtonRelease)
        {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint pos = m_pSurface->mapTo(this, mouse->position().toPoint());
            const MouseStep step = type == QEvent::MouseMove            ? MouseStep::Move
                                   : type == QEvent::MouseButtonRelease ? MouseStep::Release
                                                                        : MouseStep::Press;
            DispatchMouse(step, pos);
            // Taken here, or the surface could pass an ignored event up to the pane and the same
            // step would be dispatched twice.
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void CStreamPreviewWnd::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // No layout holds the surface, so it is fitted to the pane by hand; the pointer is null until
    // the constructor has made it.
    if (m_pSurface != nullptr)
    {
        m_pSurface->setGeometry(rect());
    }
}

void CStreamPreviewWnd::DispatchMouse(MouseStep step, const QPoint& pos)
{
    if (!m_bEditEnabled || m_nDrawMode == DRAW_NONE)
    {
        setCursor(Qt::ArrowCursor);
        return;
    }
    switch (m_nDrawMode)
    {
        case DRAW_MOTION:
            if (step == MouseStep::Press)
            {
                m_pMotionHandler->DragBegin(pos);
            }
            else if (step == MouseStep::Move)
            {
                m_pMotionHandler->DragMove(pos);
            }
            else
            {
                m_pMotionHandler->DragEnd(pos);
            }
            m_pSurface->update();
            break;
        case DRAW_TAMPER:
        case DRAW_PRIVACY:
            DispatchArea(step, pos);
            break;
        case DRAW_OSD:
        default:
            break;
    }
}

void CStreamPreviewWnd::DispatchArea(MouseStep step, const QPoint& pos)
{
    const CAreaRectEditor::Frame frame = AreaFrame();
    const std::optional<CAreaRectEditor::Cursor> cursor = step == MouseStep::Press  ? m_areaEditor.Press(frame, pos)
                                                          : step == MouseStep::Move ? m_areaEditor.Move(frame, pos)
                                                                                    : m_areaEditor.Release(frame, pos);
    // No value means the cursor stays as it is.
    if (cursor)
    {
        setCursor(CursorShape(*cursor));
    }
    m_pSurface->update();
}

void CStreamPreviewWnd::RefreshSurface()
{
    // The idle background stays on (Qt's updates stay on while video plays): a surface whose feed
    // went away shows the idle look again instead of its last picture.
    m_pSurface->SetIdleBackground(true);
    m_pSurface->update();
}

// The play window's mouse, keys, wheel and drag: PTZ by zones, the digital-zoom and 3D-positioning
// rectangle, the zero channel's double click, and drags between windows and from the camera tree.
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QWheelEvent>

#include "BusinessInterfaceMgr.h"
#include "DragSource.h"
#include "KXRecords.h"
#include "MainviewGroupView.h"
#include "PreviewPlayWnd.h"
#include "PrivilegeCheck.h"
#include "Singleton.h"
#include "StreamLookup.h"
#include "TabDragPayload.h"
#include "VideoOverlay.h"
#include "VideoSurface.h"

using namespace Kestrel;

namespace {
const int kPtzRight = 2;
const char* const kWndMime = "PreviewWndIndex/0";
const char* const kTreeMime = "Group/Stream";

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

QCursor PictureCursor(const char* path, int hotX, int hotY)
{
    const QPixmap picture(QString::fromLatin1(path));
    return QCursor(picture, hotX < 0 ? picture.width() / 2 : hotX, hotY < 0 ? picture.height() / 2 : hotY);
}
}  // namespace

bool CPreviewPlayWnd::Is3DPosition() const
{
    return PTZ_Is3DPosition(m_pPreviewStream);
}

int CPreviewPlayWnd::MouseEventToPtzCommand(const QPoint& pos) const
{
    const int left = m_nViewX + m_nViewWidth / 3;
    const int right = left + m_nViewWidth / 3;
    const int top = m_nViewY + m_nViewHeight / 3;
    const int bottom = top + m_nViewHeight / 3;
    const int column = pos.x() < left ? 0 : (pos.x() <= right ? 1 : 2);
    const int row = pos.y() < top ? 0 : (pos.y() <= bottom ? 1 : 2);
    static const int zones[3][3] = {{PTZ_UP_LEFT, PTZ_UP, PTZ_UP_RIGHT},
                                    {PTZ_LEFT, PTZ_AUTO, PTZ_RIGHT},
                                    {PTZ_DOWN_LEFT, PTZ_DOWN, PTZ_DOWN_RIGHT}};
    return zones[row][column];
}

void CPreviewPlayWnd::PTZControl(int command, int stop, int speed)
{
    ConnectPtzControl(true);
    const bool allowed = VerifyPtzRight(stop == 0);
    if (m_pPTZWnd == nullptr)
    {
        return;
    }
    m_pPTZWnd->SetEnableControl(allowed);
    if (allowed)
    {
        m_pPTZWnd->PTZControl(command, stop, speed);
    }
}

bool CPreviewPlayWnd::VerifyPtzRight(bool tell)
{
    // One press is told its refusal once, however many commands it starts.
    const bool notice = tell && !(m_bInPtzPress && m_bPtzRefusalTold);
    const bool allowed =
        g_VerifyPrivilege(static_cast<tagPermissionData::PermissionType>(kPtzRight), GetHStream(), this,
                          notice ? qKestrel::SHOW_NO_PRIVILEGE_NOTICE : qKestrel::SHOW_NO_PRIVILEGE_NONE);
    if (!allowed && notice && m_bInPtzPress)
    {
        m_bPtzRefusalTold = true;
    }
    return allowed;
}

void CPreviewPlayWnd::PTZControlByMouse(int command)
{
    if (m_bZoomOpen || Is3DPosition() || command < 0)
    {
        return;
    }
    m_nMousePtzZone = command;
    if (command == PTZ_AUTO)
    {
        // Automatic pan toggles once per press.
        if (m_bAutoPanToggled)
        {
            return;
        }
        m_bAutoPanToggled = true;
        PTZControl(PTZ_AUTO, PTZ_IsAutoTurn(m_pPreviewStream) ? 1 : 0, 0);
        return;
    }
    PTZControl(command, 0, 0);
    m_nMousePtzCmd = command;
}

void CPreviewPlayWnd::SetPTZMouse(int command)
{
    const bool playback = GetWndState() == 1;
    if (m_bMouseOnBar || command < 0)
    {
        if (!m_bMouseOnBar && !playback && Is3DPosition())
        {
            setCursor(PictureCursor(":/images/cursor/3DPosition.png", 14, 14));
        }
        else if (!m_bMouseOnBar && !playback && m_bZoomOpen)
        {
            setCursor(PictureCursor(":/images/cursor/EZoom.png", 11, 11));
        }
        else
        {
            setCursor(Qt::ArrowCursor);
        }
        return;
    }
    if (!playback && Is3DPosition())
    {
        setCursor(PictureCursor(":/images/cursor/3DPosition.png", 14, 14));
        return;
    }
    if (!playback && m_bZoomOpen)
    {
        setCursor(PictureCursor(":/images/cursor/EZoom.png", 11, 11));
        return;
    }
    const char* path = ":/images/cursor/Ptz_UpLeft.png";
    switch (command)
    {
        case PTZ_UP:
            path = ":/images/cursor/PTZ_Up.png";
            break;
        case PTZ_DOWN:
            path = ":/images/cursor/Ptz_Down.png";
            break;
        case PTZ_LEFT:
            path = ":/images/cursor/Ptz_Left.png";
            break;
        case PTZ_RIGHT:
            path = ":/images/cursor/Ptz_Right.png";
            break;
        case PTZ_UP_LEFT:
            path = ":/images/cursor/Ptz_UpLeft.png";
            break;
        case PTZ_UP_RIGHT:
            path = ":/images/cursor/Ptz_UpRight.png";
            break;
        case PTZ_DOWN_LEFT:
            path = ":/images/cursor/Ptz_DownLeft.png";
            break;
        case PTZ_DOWN_RIGHT:
            path = ":/images/cursor/Ptz_DownRight.png";
            break;
        case PTZ_AUTO:
            path = ":/images/cursor/Ptz_Auto.png";
            break;
        default:
            break;
    }
    setCursor(PictureCursor(path, -1, -1));
}

void CPreviewPlayWnd::mousePressEvent(QMouseEvent* event)
{
    m_bInPtzPress = event->button() == Qt::LeftButton;
    m_bPtzRefusalTold = false;
    const bool wasSelected = m_bSelected;
    SingleClick();
    if (event->button() == Qt::LeftButton)
    {
        QWidget* panel = m_pPTZWnd != nullptr ? m_pPTZWnd->PanelWidget() : nullptr;
        if (panel != nullptr && panel->isVisible())
        {
            if (IPlayWndPool* pool = GetPlayWndPool())
            {
                panel->move(pool->GetPTZPos(m_pMainViewWidget));
            }
            m_nMousePtzZone = -1;
            m_bAutoPanToggled = false;
            if (!m_bZoomOpen && !Is3DPosition() && wasSelected)
            {
                PTZControlByMouse(MouseEventToPtzCommand(event->position().toPoint()));
                m_bMousePtzActive = true;
            }
        }
        else
        {
            m_ptPress = event->position().toPoint();
        }
    }
    CBasePreviewPlayFrame::mousePressEvent(event);
}

void CPreviewPlayWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pPTZWnd != nullptr && m_pPreviewStream != nullptr)
    {
        QWidget* panel = m_pPTZWnd->PanelWidget();
        const QPoint pos = event->position().toPoint();
        if (panel != nullptr && panel->isVisible() && m_pPTZWnd->IsEnableControl() && m_bSelected && IsPreviewing() &&
            GetWndState() == 0)
        {
            const int zone = MouseEventToPtzCommand(pos);
            SetPTZMouse(zone);
            // A held button steers by the zone under the cursor; a command goes out when it changes.
            if (!Is3DPosition() && !m_bZoomOpen && m_bMousePtzActive && zone != m_nMousePtzZone)
            {
                PTZControlByMouse(zone);
            }
        }
        else
        {
            SetPTZMouse(-1);
            if ((event->buttons() & Qt::LeftButton) && !Is3DPosition() && IsPreviewing() && !m_bZoomOpen &&
                m_pMainView != nullptr && (pos - m_ptPress).manhattanLength() >= QApplication::startDragDistance())
            {
                QByteArray payload;
                ConvertIntToArray(m_nWndNo, 0, payload);
                auto* data = new QMimeData();
                data->setData(QString::fromLatin1(kWndMime), payload);
                auto* drag = new QDrag(this);
                drag->setMimeData(data);
                drag->setPixmap(QPixmap(QStringLiteral(":/images/public/TreeView/camera.png")));
                drag->exec(Qt::MoveAction);
            }
        }
    }
    CBasePreviewPlayFrame::mouseMoveEvent(event);
}

void CPreviewPlayWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !m_bZoomOpen && !Is3DPosition())
    {
        if (m_nMousePtzCmd >= 0 && m_nMousePtzCmd != PTZ_AUTO)
        {
            PTZControl(m_nMousePtzCmd, 1, 0);
        }
        m_nMousePtzCmd = -1;
    }
    m_bMousePtzActive = false;
    m_nMousePtzZone = -1;
    m_bAutoPanToggled = false;
    m_bInPtzPress = false;
    CBasePreviewPlayFrame::mouseReleaseEvent(event);
}

void CPreviewPlayWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit DoubleClickedSignal();
    CBasePreviewPlayFrame::mouseDoubleClickEvent(event);
}

namespace {
int ArrowCommand(int key)
{
    switch (key)
    {
        case Qt::Key_Left:
            return CPreviewPlayWnd::PTZ_LEFT;
        case Qt::Key_Up:
            return CPreviewPlayWnd::PTZ_UP;
        case Qt::Key_Right:
            return CPreviewPlayWnd::PTZ_RIGHT;
        case Qt::Key_Down:
            return CPreviewPlayWnd::PTZ_DOWN;
        default:
            return -1;
    }
}
}  // namespace

void CPreviewPlayWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
    {
        event->ignore();
        return;
    }
    const int command = ArrowCommand(event->key());
    // Only a window that previews steers: an idle one has no camera to bind the panel to.
    if (command >= 0 && IsPreviewing())
    {
        PTZControl(command, 0, 0);
    }
    CBasePreviewPlayFrame::keyPressEvent(event);
}

void CPreviewPlayWnd::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
    {
        event->ignore();
        return;
    }
    const int command = ArrowCommand(event->key());
    if (command >= 0 && IsPreviewing())
    {
        PTZControl(command, 1, 0);
    }
}

void CPreviewPlayWnd::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    if (std::abs(delta.y()) >= std::abs(delta.x()) && IsPreviewing())
    {
        const int command = delta.y() > 0 ? PTZ_ZOOM_IN : PTZ_ZOOM_OUT;
        PTZControl(command, 0, 0);
        // The step ends a moment later on the event loop; the GUI thread never sleeps for it.
        QTimer::singleShot(kWheelStepMs, this, [this, command] { PTZControl(command, 1, 0); });
    }
    CBasePreviewPlayFrame::wheelEvent(event);
}

// ---- The rectangle of digital zoom and 3D positioning -----------------------------------------

void CPreviewPlayWnd::SetRectCorners(const QPoint& start, const QPoint& end)
{
    m_ptRectStart = start;
    m_ptRectEnd = end;
    m_corners.Store(start, end);
}

void CPreviewPlayWnd::DrawFun3D(int port, void* context, intptr_t user)
{
    Q_UNUSED(port);
    const CVideoDrawContext* drawContext = CVideoDrawContext::From(context);
    if (drawContext != nullptr && user != 0)
    {
        reinterpret_cast<const CPreviewPlayWnd*>(user)->DrawRectWithOpenGL(*drawContext);
    }
}

void CPreviewPlayWnd::DrawRectWithOpenGL(const CVideoDrawContext& context) const
{
    QPoint start;
    QPoint end;
    m_corners.Load(start, end);
    if (start == end || context.nWidth <= 0 || context.nHeight <= 0)
    {
        return;
    }
    const int w = context.nWidth;
    const int h = context.nHeight;
    context.Draw([&](auto& drawer) {
        drawer.SetColor(172, 168, 168);
        drawer.DrawLine(start, QPoint(start.x(), end.y()), w, h);
        drawer.DrawLine(start, QPoint(end.x(), start.y()), w, h);
        drawer.SetColor(169, 172, 172);
        drawer.SetLineWidth(2);
        drawer.DrawLine(QPoint(start.x(), end.y()), end, w, h);
        drawer.DrawLine(QPoint(end.x(), start.y()), end, w, h);
    });
}

bool CPreviewPlayWnd::FilterPreviewSurface(QEvent* event)
{
    if (!IsPreviewing())
    {
        return false;
    }
    const int w = m_pPreviewFrame->width();
    const int h = m_pPreviewFrame->height();
    switch (event->type())
    {
        case QEvent::MouseButtonPress:
        {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && (Is3DPosition() || m_bZoomOpen))
            {
                const QPoint point = mouse->position().toPoint();
                SetRectCorners(point, point);
                if (!m_pPreviewStream->RegisterDrawFun(&CPreviewPlayWnd::DrawFun3D, reinterpret_cast<intptr_t>(this)))
                {
                    Facade()->ShowLastErrorInfo(m_pPreviewStream, CameraName(GetHStream()),
                                                tr("start 3D position failed."), this);
                }
            }
            break;
        }
        case QEvent::MouseMove:
        {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if ((mouse->buttons() & Qt::LeftButton) && (Is3DPosition() || m_bZoomOpen))
            {
                SetRectCorners(m_ptRectStart, mouse->position().toPoint());
            }
            m_pPreviewFrame->update();
            break;
        }
        case QEvent::MouseButtonRelease:
        {
            if (w <= 0 || h <= 0)
            {
                break;
            }
            if (m_bZoomOpen)
            {
                if (m_ptRectStart.x() == m_ptRectEnd.x())
                {
                    m_pPreviewStream->SetDisplayRegion(1, 1, 0, 0);
                }
                else
                {
                    m_pPreviewStream->SetDisplayRegion(float(m_ptRectStart.x()) / w, float(m_ptRectStart.y()) / h,
                                                       float(m_ptRectEnd.x()) / w, float(m_ptRectEnd.y()) / h);
                }
            }
            else if (Is3DPosition())
            {
                if (m_pPTZWnd != nullptr)
                {
                    m_pPTZWnd->StopAutoPattern3DPos(true, true, false);
                    NET_KX_POINT_FRAME frame{};
                    frame.xTop = (m_ptRectStart.x() - m_nMarginX) * 255 / w;
                    frame.yTop = (m_ptRectStart.y() - m_nMarginY) * 255 / h;
                    frame.xBottom = (m_ptRectEnd.x() - m_nMarginX) * 255 / w;
                    frame.yBottom = (m_ptRectEnd.y() - m_nMarginY) * 255 / h;
                    frame.bCounter = 0;
                    m_pPTZWnd->PTZSelZoomIn(frame);
                }
            }
            else
            {
                break;
            }
            m_pPreviewStream->RegisterDrawFun(nullptr, reinterpret_cast<intptr_t>(this));
            SetRectCorners(m_ptRectStart, m_ptRectStart);
            m_pPreviewFrame->update();
            break;
        }
        case QEvent::MouseButtonDblClick:
        {
            const CHandle<CStream> camera = GetHStream();
            if (!StreamIsZeroChannel(camera))
            {
                break;
            }
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (ZeroIsFullScreen(camera))
            {
                if (m_pMainView != nullptr && m_pMainView->IsFullPlayArea(this))
                {
                    ZeroZoom(camera, 0, 0, false);
                }
                emit DoubleClickedSignal();
                return true;
            }
            if (mouse->button() != Qt::LeftButton || w <= 0 || h <= 0)
            {
                return true;
            }
            const QPointF point = mouse->position();
            if (!ZeroZoom(camera, float(point.x() / w), float(point.y() / h), true))
            {
                emit DoubleClickedSignal();
            }
            return true;
        }
        default:
            break;
    }
    return false;
}

bool CPreviewPlayWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pPreviewFrame)
    {
        return FilterPreviewSurface(event);
    }
    if (watched == m_pPlayBottom)
    {
        switch (event->type())
        {
            case QEvent::Enter:
                m_bMouseOnBar = true;
                setCursor(Qt::ArrowCursor);
                break;
            case QEvent::Leave:
                m_bMouseOnBar = false;
                if (HidesBarOnLeave(mapFromGlobal(QCursor::pos())))
                {
                    m_pPlayBottom->hide();
                    m_pSpeedLabel->hide();
                }
                break;
            case QEvent::Hide:
                m_pSpeedLabel->hide();
                break;
            default:
                break;
        }
    }
    return CBasePreviewPlayFrame::eventFilter(watched, event);
}

// ---- Drop target ----------------------------------------------------------------------------

void CPreviewPlayWnd::dragEnterEvent(QDragEnterEvent* event)
{
    QObject* source = qKestrel::DragEventSource(event);
    const bool fromWindow = source != nullptr && source != this && qobject_cast<CPreviewPlayWnd*>(source) != nullptr;
    const auto* tree = qobject_cast<CMainviewGroupView*>(source);
    const bool fromTree = tree != nullptr && m_pMainViewWidget != nullptr && tree->ParentView() == m_pMainViewWidget;
    if (fromWindow || fromTree)
    {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void CPreviewPlayWnd::dragMoveEvent(QDragMoveEvent* event)
{
    QObject* source = qKestrel::DragEventSource(event);
    if (source != nullptr && source != this)
    {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void CPreviewPlayWnd::dropEvent(QDropEvent* event)
{
    QObject* source = qKestrel::DragEventSource(event);
    if (source == nullptr || source == this)
    {
        event->ignore();
        return;
    }
    const QMimeData* data = event->mimeData();
    if (data->hasFormat(QString::fromLatin1(kWndMime)))
    {
        QByteArray payload = data->data(QString::fromLatin1(kWndMime));
        int from = -1;
        int unused = -1;
        ConvertArrayToInt(payload, from, unused);
        if (IPlayWndPool* pool = GetPlayWndPool())
        {
            pool->ExchangePreview(from, m_nWndNo);
        }
    }
    else if (data->hasFormat(QString::fromLatin1(kTreeMime)) && m_pMainView != nullptr)
    {
        QByteArray payload = data->data(QString::fromLatin1(kTreeMime));
        int groupRow = -1;
        int streamRow = -1;
        ConvertArrayToInt(payload, groupRow, streamRow);
        if (groupRow >= 0)
        {
            if (streamRow < 0)
            {
                const CHandle<CGroup> group = m_pMainView->GetGroup(groupRow);
                try
                {
                    if (!group.IsEmpty())
                    {
                        emit SignalDragGroupPreview(group->GetLSH());
                    }
                }
                catch (const CHandleException&)
                {
                }
            }
            else
            {
                CHandle<CStream> camera = m_pMainView->GetStream(groupRow, streamRow);
                if (!camera.IsEmpty())
                {
                    m_pMainView->UiStartStreamPreview(camera, this);
                    SingleClick();
                }
            }
        }
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

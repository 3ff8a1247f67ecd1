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
#include "PlayWndCameraFacts.h"
#include "PreviewPlayWnd.h"
#include "PrivilegeCheck.h"
#include "Singleton.h"
#include "StreamLookup.h"
#include "TabDragPayload.h"
#include "VideoOverlay.h"
#include "VideoSurface.h"

using namespace Kestrel;

namespace {
// Turns mouse, key, wheel and drag events into PTZ commands, zoom rectangles and camera moves
// between windows. Steering from mouse, keys and wheel ends in PTZControl(), which binds the
// panel, checks the right and sends a start or a stop. Digital zoom and 3D positioning take the
// left button away from steering and use m_rectangle, which FilterPreviewSurface() fills from
// press to release. A start must be followed by its stop: the button helper, the key release and a
// timer for the wheel take care of that. Drags carry two integers, written and read by the same
// pair of converters.
const int kPtzRight = 2;
const char* const kWndMime = "PreviewWndIndex/0";
const char* const kTreeMime = "Group/Stream";

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

// A negative hot spot means the middle of the picture: a picture 32 pixels wide gets 16. The
// direction cursors use this, the mode cursors give fixed points.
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
    return CPlayWndPtzMouse::ZoneCommand(ViewRect(), pos);
}

// Lets the mouse helper send commands through the same right check as keys and wheel, at speed 0.
// The function captures this, so it must not be kept longer than the window lives.
CPlayWndPtzMouse::Sender CPreviewPlayWnd::PtzSender()
{
    return [this](int command, int stop) { PTZControl(command, stop, 0); };
}

// A stop of 0 starts a movement and 1 ends it. The right is checked before the panel is tested, so
// a refusal is told even when there is no panel.
void CPreviewPlayWnd::PTZControl(int command, int stop, int speed)
{
    ConnectPtzControl(true);
    // Only a start may tell the user about a missing right; the stop that follows stays silent.
    const bool allowed = VerifyPtzRight(stop == 0);
    if (m_pPTZWnd == nullptr)
    {
        return;
    }
    // Records the outcome on the panel even when refused. mouseMoveEvent() reads it back through
    // IsEnableControl() and stops offering zones to a user without the right.
    m_pPTZWnd->SetEnableControl(allowed);
    if (allowed)
    {
        m_pPTZWnd->PTZControl(command, stop, speed);
    }
}

bool CPreviewPlayWnd::VerifyPtzRight(bool tell)
{
    // One press is told its refusal once, however many commands it starts.
    const bool notice = m_ptzMouse.TellsRefusal(tell);
    const bool allowed =
        g_VerifyPrivilege(static_cast<tagPermissionData::PermissionType>(kPtzRight), GetHStream(), this,
                          notice ? qKestrel::SHOW_NO_PRIVILEGE_NOTICE : qKestrel::SHOW_NO_PRIVILEGE_NONE);
    // Noted only when the notice was really requested, so that a silent check does not use up the
    // one notice of this press.
    if (!allowed && notice)
    {
        m_ptzMouse.NoteRefusalTold();
    }
    return allowed;
}

void CPreviewPlayWnd::PTZControlByMouse(int command)
{
    // A negative command means that the cursor is in no zone. While zoom or 3D positioning is on,
    // the left button draws a rectangle and must not move the camera as well.
    if (m_bZoomOpen || Is3DPosition() || command < 0)
    {
        return;
    }
    // The second argument is true only when the automatic zone is chosen while automatic turning
    // already runs, which lets the helper tell a switch-off from a switch-on.
    m_ptzMouse.Steer(command, command == PTZ_AUTO && PTZ_IsAutoTurn(m_pPreviewStream), PtzSender());
}

// Picks the cursor by priority: arrow over the bar, then 3D positioning, then zoom, then the
// direction of the zone. Playback skips the two mode cursors. A command of -1 leaves out the
// direction and ends with the mode cursor or the arrow.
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
    // Also serves as the picture for commands that the switch does not name.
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
    m_ptzMouse.BeginPress(event->button() == Qt::LeftButton);
    // Taken before SingleClick(), which can change the selection. Steering below therefore needs a
    // window that was selected already, and the click that selects it does not move the camera.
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
            // Comes before the first command, so the helper knows that this press may steer;
            // SetSteering(true) follows only if a command was really tried.
            m_ptzMouse.BeginSteering();
            if (!m_bZoomOpen && !Is3DPosition() && wasSelected)
            {
                PTZControlByMouse(MouseEventToPtzCommand(event->position().toPoint()));
                m_ptzMouse.SetSteering(true);
            }
        }
        else
        {
            // Start point for the drag test in mouseMoveEvent(). It is stored only while the panel
            // is hidden, because a visible panel uses the press for steering.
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
        // Zones count only in a selected live window whose panel is visible and enabled. In all
        // other cases the move can become a window drag instead.
        if (panel != nullptr && panel->isVisible() && m_pPTZWnd->IsEnableControl() && m_bSelected && IsPreviewing() &&
            GetWndState() == 0)
        {
            const int zone = MouseEventToPtzCommand(pos);
            SetPTZMouse(zone);
            // A held button steers by the zone under the cursor; a command goes out when it changes.
            if (!Is3DPosition() && !m_bZoomOpen && m_ptzMouse.ChangesZone(zone))
            {
                PTZControlByMouse(zone);
            }
        }
        else
        {
            SetPTZMouse(-1);
            // The drag waits until the cursor has left the press point by the platform distance.
            // With a distance of 10, a move from (100,100) to (106,105) adds up to 11 and starts
            // it, while (104,103) adds up to 7 and does not.
            if ((event->buttons() & Qt::LeftButton) && !Is3DPosition() && IsPreviewing() && !m_bZoomOpen &&
                m_pMainView != nullptr && (pos - m_ptPress).manhattanLength() >= QApplication::startDragDistance())
            {
                QByteArray payload;
                // The first number is this window's; the 0 only fills the second place of the pair
                // and dropEvent() does not use it.
                ConvertIntToArray(m_nWndNo, 0, payload);
                auto* data = new QMimeData();
                data->setData(QString::fromLatin1(kWndMime), payload);
                auto* drag = new QDrag(this);
                // The drag object takes ownership of the mime data, so it must not be deleted
                // here.
                drag->setMimeData(data);
                drag->setPixmap(QPixmap(QStringLiteral(":/images/public/TreeView/camera.png")));
                // Blocks until the drop or the cancel, running events meanwhile, so the base
                // handler below sees this move only afterwards.
                drag->exec(Qt::MoveAction);
            }
        }
    }
    CBasePreviewPlayFrame::mouseMoveEvent(event);
}

void CPreviewPlayWnd::mouseReleaseEvent(QMouseEvent* event)
{
    // The first argument says whether this release belongs to steering: with zoom or 3D
    // positioning on, the release finishes a rectangle instead.
    m_ptzMouse.EndPress(event->button() == Qt::LeftButton && !m_bZoomOpen && !Is3DPosition(), PtzSender());
    CBasePreviewPlayFrame::mouseReleaseEvent(event);
}

void CPreviewPlayWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit DoubleClickedSignal();
    CBasePreviewPlayFrame::mouseDoubleClickEvent(event);
}

namespace {
// Returns -1 for other keys, the same sign for no command that the mouse zones use, so callers
// test for a value of at least 0.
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
    // Holding a key produces repeated press and release pairs. Skipping them here and in
    // keyReleaseEvent() leaves one start and one stop for the whole hold, and ignore() passes the
    // repeats on to the parent.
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
        // Ends the movement that the press of the same key started, with the same command and a
        // stop of 1.
        PTZControl(command, 1, 0);
    }
}

void CPreviewPlayWnd::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // Mainly sideways scrolling is left out: a delta of (120,30) sends nothing, while (0,120)
    // zooms in and (0,-120) zooms out.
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

bool CPreviewPlayWnd::FilterPreviewSurface(QEvent* event)
{
    // Handles events of the video surface. Returning false lets the surface process them too; true
    // is kept for double clicks on a zero channel.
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
                // Both corners start at the press point, so a click without movement stays a
                // rectangle of no size, which the release can recognise.
                m_rectangle.SetCorners(point, point);
                // The draw callback receives the address of m_rectangle as a number and reads it
                // while drawing, so the member has to outlive the registration. The release takes
                // the callback off again.
                if (!m_pPreviewStream->RegisterDrawFun(&CPlayWndRectangle::DrawFun3D,
                                                       reinterpret_cast<intptr_t>(&m_rectangle)))
                {
                    Facade()->ShowLastErrorInfo(m_pPreviewStream, PlayWndCamera::Name(GetHStream()),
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
                // Keeps the corner of the press and moves the other one; the update below then
                // repaints the surface with the new shape.
                m_rectangle.SetCorners(m_rectangle.Start(), mouse->position().toPoint());
            }
            m_pPreviewFrame->update();
            break;
        }
        case QEvent::MouseButtonRelease:
        {
            // Both sizes are divisors further down, so a surface without area must stop here.
            if (w <= 0 || h <= 0)
            {
                break;
            }
            // Zoom is tested before 3D positioning, so it wins if both are on.
            if (m_bZoomOpen)
            {
                // A click without horizontal movement goes back to the whole picture, since the
                // left edge is then not less than the right.
                if (m_rectangle.Start().x() == m_rectangle.End().x())
                {
                    m_pPreviewStream->SetDisplayRegion(1, 1, 0, 0);
                }
                else
                {
                    // The region is given in fractions of the surface: on a width of 640, a drag
                    // from x 160 to x 480 gives 0.25 to 0.75. The float cast comes before the
                    // division, which would otherwise cut these to 0.
                    m_pPreviewStream->SetDisplayRegion(
                        float(m_rectangle.Start().x()) / w, float(m_rectangle.Start().y()) / h,
                        float(m_rectangle.End().x()) / w, float(m_rectangle.End().y()) / h);
                }
            }
            else if (Is3DPosition())
            {
                if (m_pPTZWnd != nullptr)
                {
                    m_pPTZWnd->StopAutoPattern3DPos(true, true, false);
                    NET_KX_POINT_FRAME frame{};
                    // Scales pixels to a range of 0 to 255 in whole numbers. With a margin of 0
                    // and a width of 510, x 102 becomes 102 * 255 / 510 = 51; dividing first would
                    // give 0.
                    frame.xTop = (m_rectangle.Start().x() - CPlayWndLayout::m_nMarginX) * 255 / w;
                    frame.yTop = (m_rectangle.Start().y() - CPlayWndLayout::m_nMarginY) * 255 / h;
                    frame.xBottom = (m_rectangle.End().x() - CPlayWndLayout::m_nMarginX) * 255 / w;
                    frame.yBottom = (m_rectangle.End().y() - CPlayWndLayout::m_nMarginY) * 255 / h;
                    frame.bCounter = 0;
                    m_pPTZWnd->PTZSelZoomIn(frame);
                }
            }
            else
            {
                break;
            }
            m_pPreviewStream->RegisterDrawFun(nullptr, reinterpret_cast<intptr_t>(&m_rectangle));
            // Collapses the rectangle after the callback is removed, so the next press does not
            // begin with the old shape.
            m_rectangle.SetCorners(m_rectangle.Start(), m_rectangle.Start());
            m_pPreviewFrame->update();
            break;
        }
        case QEvent::MouseButtonDblClick:
        {
            const CHandle<CStream> camera = GetHStream();
            // Other cameras leave here with false, and their double click continues along the
            // normal path.
            if (!StreamIsZeroChannel(camera))
            {
                break;
            }
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (ZeroIsFullScreen(camera))
            {
                // An enlarged zero channel is set back to its overview when the window fills the
                // play area. The signal follows in both cases, so the window layout still reacts
                // to the double click.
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
            // The point is passed as fractions: (480,90) on a surface of 640 by 360 becomes 0.75
            // and 0.25. If the zoom is refused, the double click falls back to its usual signal.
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
                // While this is set, SetPTZMouse() keeps the arrow, so that zone cursors do not
                // show over the buttons.
                m_bMouseOnBar = true;
                setCursor(Qt::ArrowCursor);
                break;
            case QEvent::Leave:
                m_bMouseOnBar = false;
                // A leave event carries no position, so the cursor is read globally and mapped
                // into this window before deciding whether it really left the bar's area.
                if (HidesBarOnLeave(mapFromGlobal(QCursor::pos())))
                {
                    m_pPlayBottom->hide();
                    m_pSpeedLabel->hide();
                }
                break;
            case QEvent::Hide:
                // The speed label is hidden separately, so it must follow the bar whenever the bar
                // is hidden from elsewhere.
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
    // Accepts another play window, or a camera tree belonging to the same main view. The casts
    // give null for a null or foreign source, which ends in ignore().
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
    // Less strict than dragEnterEvent(), because Qt sends move events only after the enter event
    // was accepted.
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
    // Dropping a window on itself changes nothing, so it is refused before the payload is read.
    if (source == nullptr || source == this)
    {
        event->ignore();
        return;
    }
    const QMimeData* data = event->mimeData();
    if (data->hasFormat(QString::fromLatin1(kWndMime)))
    {
        QByteArray payload = data->data(QString::fromLatin1(kWndMime));
        // Starts at -1 so that an unread number cannot pass for the first window, which a 0 might.
        int from = -1;
        int unused = -1;
        ConvertArrayToInt(payload, from, unused);
        if (IPlayWndPool* pool = GetPlayWndPool())
        {
            // The two windows trade their previews: dropping window 2 on window 5 calls
            // ExchangePreview(2, 5).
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
            // A group row with a negative stream row means that the group itself was dragged:
            // (3,-1) previews group 3, while (3,0) previews its first camera here.
            if (streamRow < 0)
            {
                const CHandle<CGroup> group = m_pMainView->GetGroup(groupRow);
                try
                {
                    // The group may vanish between drag and drop. An empty handle is skipped and
                    // one that throws on access is swallowed, so the drop then has no effect.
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

// Window tools of a playback window: digital zoom, snapshot, clip, context menu and the fisheye dialog.
#include "PlaybackWnd.h"

#include <QAction>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

#include "BusinessInterfaceMgr.h"
#include "Channel.h"
#include "DiskSpace.h"
#include "ErrorInfoMgr.h"
#include "OperationLogRow.h"
#include "PlayBackWidgetPrivate.h"
#include "PlayWndBottom.h"
#include "PlayWndSeams.h"
#include "PlaybackRemote.h"
#include "PlaybackWndPrivate.h"
#include "SmartMenu.h"
#include "TagMenu.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "VideoSurface.h"

using Kestrel::CHandle;
using Kestrel::CHandleException;
using Kestrel::CStream;
using KestrelPlayback::CAreaRect;

namespace {
constexpr int kSnapshotRight = 3;
constexpr int kRecordRight = 9;
constexpr int kRemoteCaptureLog = 806;

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

QCursor ZoomCursor()
{
    return QCursor(QPixmap(QStringLiteral(":/images/cursor/EZoom.png")), 11, 11);
}

void ShowSpaceError(int space, QWidget* parent)
{
    if (Facade() != nullptr)
    {
        Facade()->ShowInfoAtRightBottomANDAddEvent(
            CErrorInfoMgr::Instance()->GetUiErrorInfo(static_cast<unsigned>(space)), parent);
    }
}
}  // namespace

void CPlaybackWnd::SetModeLook(QWidget* button, bool pressed)
{
    if (button == nullptr || button->property("pressed").toBool() == pressed)
    {
        return;
    }
    button->setProperty("pressed", pressed);
    button->style()->unpolish(button);
    button->style()->polish(button);
}

CAreaRect CPlaybackWnd::AreaRect() const
{
    return CAreaRect{m_area.m_dAreaLeft, m_area.m_dAreaTop, m_area.m_dAreaRight, m_area.m_dAreaBottom};
}

void CPlaybackWnd::OnDigitalZoom()
{
    OnSelectedThis();
    Kestrel::CPlaybackRemote* remote = Remote();
    if (!IsOpen())
    {
        return;
    }
    m_area.m_bDigitalZoom = !m_area.m_bDigitalZoom;
    if (m_area.m_bDigitalZoom)
    {
        SetModeLook(m_pPrivate->m_pDigitalZoomBtn, true);
        m_area.ClearRect();
        if (m_bZoomCursor)
        {
            setCursor(ZoomCursor());
        }
    }
    else
    {
        setCursor(Qt::ArrowCursor);
        if (!remote->SetDisplayRegion(0, 0, 0, 0))
        {
            m_pPrivate->m_pWidgetPrivate->ShowErrorCode(static_cast<int>(m_nIndex));
        }
        SetModeLook(m_pPrivate->m_pDigitalZoomBtn, false);
    }
    // Digital zoom and the search-area drawing exclude each other.
    m_area.m_bDrawArea = false;
    SetModeLook(m_pPrivate->m_pWidgetPrivate->m_pBtnDrawArea, false);
    m_area.m_bAllArea = false;
    m_area.Publish();
}

void CPlaybackWnd::RestoreDigitalZoom()
{
    m_area.m_bDigitalZoom = false;
    setCursor(Qt::ArrowCursor);
    if (Kestrel::CPlaybackRemote* remote = Remote())
    {
        remote->SetDisplayRegion(0, 0, 0, 0);
    }
    SetModeLook(m_pPrivate->m_pDigitalZoomBtn, false);
    m_area.Publish();
}

bool CPlaybackWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pVideoSurface)
    {
        return CPlayerFrame::eventFilter(watched, event);
    }
    switch (event->type())
    {
        case QEvent::MouseButtonPress:
        {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
            {
                m_ptPress = mouse->position();
                m_bMousePressed = true;
            }
            break;
        }
        case QEvent::MouseMove:
        {
            if (IsOpen() && m_bMousePressed && (m_area.m_bDrawArea || m_area.m_bDigitalZoom) && !m_area.m_bAllArea)
            {
                const QPointF at = static_cast<QMouseEvent*>(event)->position();
                const CAreaRect rect = KestrelPlayback::DragRect(m_ptPress.x(), m_ptPress.y(), at.x(), at.y(),
                                                                 m_pVideoSurface->width(), m_pVideoSurface->height());
                m_area.m_dAreaLeft = rect.left;
                m_area.m_dAreaTop = rect.top;
                m_area.m_dAreaRight = rect.right;
                m_area.m_dAreaBottom = rect.bottom;
                m_area.Publish();
                update();
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            if (IsOpen() && m_bMousePressed)
            {
                m_bMousePressed = false;
                if (m_area.m_bDigitalZoom)
                {
                    const CAreaRect region = KestrelPlayback::ZoomRegion(AreaRect());
                    if (!Remote()->SetDisplayRegion(float(region.left), float(region.top), float(region.right),
                                                    float(region.bottom)))
                    {
                        m_pPrivate->m_pWidgetPrivate->ShowErrorCode(static_cast<int>(m_nIndex));
                    }
                    m_area.ClearRect();
                    m_area.Publish();
                }
                // In draw-area mode the rectangle stays: it is the search area.
                update();
            }
            break;
        case QEvent::Enter:
            if (m_area.m_bDigitalZoom)
            {
                m_bZoomCursor = true;
                setCursor(ZoomCursor());
            }
            break;
        case QEvent::Leave:
            setCursor(Qt::ArrowCursor);
            m_bZoomCursor = false;
            break;
        default:
            break;
    }
    return false;
}

bool CPlaybackWnd::HasToolRight(int right, const QString& refusal)
{
    if (m_camera.Permitted(right))
    {
        return true;
    }
    if (Facade() != nullptr)
    {
        Facade()->ShowInformationAtScreenRightBottom(CameraName() + QStringLiteral(" ") + refusal, this, false);
    }
    return false;
}

void CPlaybackWnd::OnSnapshot()
{
    OnSelectedThis();
    Kestrel::CPlaybackRemote* remote = Remote();
    if (remote == nullptr || remote->GetStream().IsEmpty())
    {
        return;
    }
    if (!HasToolRight(kSnapshotRight, tr("No remote snapshot privilege.")))
    {
        return;
    }
    if (const int space = CheckSnapshotSpace(QString()); space != DISK_SPACE_ENOUGH)
    {
        ShowSpaceError(space, this);
        return;
    }
    if (!remote->Snapshot())
    {
        if (Facade() != nullptr)
        {
            Facade()->ShowLastErrorInfo(remote, CameraName(), tr("Snapshot failed."), this);
        }
        return;
    }
    const Kestrel::tagSnapshotFileData shot = remote->GetPlayer().GetLastSnapshot();
    Kestrel::tagOperationLog row = m_camera.NewLogRow(kRemoteCaptureLog, tr("Remote Capture"));
    row.HappenTime = shot.CreateTime;
    row.IsSnapshot = true;
    row.SnapShotFileLSH = shot.LSH;
    BusinessLog::AddRow(row);
    if (Facade() != nullptr)
    {
        Facade()->ShowSnapshotAtScreenRightBottom(
            qKestrel::ConvertToUnicode(shot.FilePath, sizeof(shot.FilePath), false), this);
    }
}

void CPlaybackWnd::OnRecord()
{
    OnSelectedThis();
    Kestrel::CPlaybackRemote* remote = Remote();
    if (remote == nullptr || remote->GetStream().IsEmpty())
    {
        return;
    }
    if (!HasToolRight(kRecordRight, tr("No remote record privilege.")))
    {
        return;
    }
    // A running clip stops whatever the free space; only a start needs room.
    if (remote->GetPlayer().IsClipping())
    {
        remote->GetPlayer().StopClips();
        return;
    }
    if (const int space = CheckVedioSpace(QString()); space != DISK_SPACE_ENOUGH)
    {
        ShowSpaceError(space, this);
        return;
    }
    // From what the window shows: its time label may still show the second before the picture's.
    if (!remote->StartClips(m_title.ShownTime()) && Facade() != nullptr)
    {
        Facade()->ShowLastErrorInfo(remote, CameraName(), tr("start recording failed."), this);
    }
}

QMenu* CPlaybackWnd::BuildContextMenu()
{
    auto* menu = new QMenu(this);
    menu->addActions({m_actions.m_pActPlay, m_actions.m_pActPause, m_actions.m_pActStop, m_actions.m_pActSlow,
                      m_actions.m_pActFast, m_actions.m_pActSingleFrame});
    menu->addSeparator();
    menu->addAction(m_actions.m_pActDigitalZoom);
    menu->addSeparator();
    QMenu* tags = TagMenu();
    CSmartMenu* smart = SmartMenu();
    if (smart != nullptr)
    {
        smart->OnSensitivity(m_pPrivate->m_pWidgetPrivate->m_nSensitivity - 1);
    }
    for (QMenu* sub : {static_cast<QMenu*>(tags), static_cast<QMenu*>(smart)})
    {
        if (sub != nullptr)
        {
            menu->addMenu(sub)->setEnabled(sub->isEnabled());
        }
    }
    menu->addSeparator();
    menu->addActions(
        {m_actions.m_pActSnapshot, m_actions.m_pActRecord, m_actions.m_pActDownLoad, m_actions.m_pActVoice});
    menu->addSeparator();
    menu->addAction(m_actions.m_pActFish);
    const bool fullScreen = parentWidget() != nullptr && parentWidget()->isFullScreen();
    m_actions.m_pActFullScreen->setText(fullScreen ? tr("Exit Full Screen") : tr("Full Screen"));
    menu->addAction(m_actions.m_pActFullScreen);
    return menu;
}

void CPlaybackWnd::OnRightMouseResponse(const QPoint&)
{
    QMenu* menu = BuildContextMenu();
    menu->exec(QCursor::pos());
    delete menu;
}

void CPlaybackWnd::OnFishEyeStart()
{
    Kestrel::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return;
    }
    std::unique_ptr<IFishEyeDialog> dialog = MakeFishEyeDialog(this, true);
    QDialog* window = dialog ? dialog->Dialog() : nullptr;
    if (window == nullptr)
    {
        return;
    }
    // The dialog's slot takes the state by reference: each report is handed over as its own copy.
    connect(this, &CPlaybackWnd::SignalPlaybackRemoteEvent, window, [window](const qKestrel::CPlaybackRemoteEvent& e) {
        qKestrel::CPlaybackRemoteEvent copy(e);
        QMetaObject::invokeMethod(window, "OnPlaybackRemoteEvent", Qt::DirectConnection,
                                  Q_ARG(qKestrel::CPlaybackRemoteEvent&, copy));
    });
    unsigned channelKey = static_cast<unsigned>(-1);
    int loginId = -1;
    int channelNo = -1;
    try
    {
        const CHandle<CStream> stream = remote->GetStream();
        if (stream.IsEmpty() || stream->GetChannel().IsEmpty())
        {
            return;
        }
        const CHandle<Kestrel::CChannel>& channel = stream->GetChannel();
        channelKey = channel->GetLSH();
        loginId = channel->GetHostDeviceUserID();
        channelNo = channel->GetChannelNo();
    }
    catch (const CHandleException&)
    {
        return;
    }
    if (channelKey == static_cast<unsigned>(-1) || loginId < 0)
    {
        return;
    }
    dialog->setControlObject(QStringLiteral("playback"), BottomBanner(), this);
    dialog->setFishEyeMainPort(remote->getPort(), loginId, channelKey, channelNo);
    dialog->startFishEye();
    window->setFocus(Qt::OtherFocusReason);
    window->exec();
}

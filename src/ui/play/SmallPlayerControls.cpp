/*
 * Drives the button bar, labels, slider, size buttons and digital zoom of a small player window
 * from states its owner reports. The owner collects the widgets with FindWidgets(), constructs the
 * object, then calls the Apply...Look() methods as its player starts, pauses and stops. Control
 * runs the other way through m_calls, where clicks on the sound buttons, a zoom toggle and mouse
 * releases on the surface become player operations. The played time and speed step are pushed in
 * by the owner, and m_totalTime, set at each start, is what links later time updates to that
 * start.
 */
#include "SmallPlayerControls.h"

#include <QAbstractButton>
#include <QDebug>
#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QTimer>

#include <algorithm>

#include "BusinessInterfaceMgr.h"
#include "PlaySlider.h"
#include "PlayWndFrame.h"
#include "Singleton.h"
#include "VolumeButton.h"

namespace {
// The faded face of a disabled button follows the two looks.
const char kZoomOnStyle[] =
    "QToolButton{border-image: url(:/images/Player/ZoomHover.png);}"
    "QToolButton:hover{border-image: url(:/images/Player/ZoomHover.png);}"
    "QToolButton:disabled{border-image: url(:/images/Player/ZoomDisabled.png);}";
const char kZoomOffStyle[] =
    "QToolButton{border-image: url(:/images/Player/Zoom.png);}"
    "QToolButton:hover{border-image: url(:/images/Player/ZoomHover.png);}"
    "QToolButton:disabled{border-image: url(:/images/Player/ZoomDisabled.png);}";

// The picture name fills %1, so "Cif.png" gives border-image:url(:/images/Player/Cif.png).
QString SizeButtonStyle(const char* picture)
{
    return QStringLiteral("QPushButton{border: none;margin:0px;border-image:url(:/images/Player/%1);}")
        .arg(QLatin1String(picture));
}

// Accepts null, so a player whose form lacks one of these buttons can share the same looks.
void SetEnabled(QWidget* widget, bool enabled)
{
    if (widget != nullptr)
    {
        widget->setEnabled(enabled);
    }
}
}  // namespace

CSmallPlayerControls::CSmallPlayerControls(QDialog* dialog, const Widgets& widgets, PlayerCalls calls)
    : QObject(dialog), m_pDialog(dialog), m_widgets(widgets), m_calls(std::move(calls))
{
    // The border images are the buttons' faces; the forms' "..." would show over them.
    m_widgets.normal->setText(QString());
    m_widgets.pause->setText(QString());

    // Nothing here connects to the timeout. The owner fetches the timer through RefreshTimer() and
    // decides what a tick does, while the started and stop looks switch it on and off.
    m_pTimer = new QTimer(dialog);
    m_pTimer->setInterval(kRefreshMs);

    CPlaySlider* slider = m_widgets.slider;
    // The flag is only recorded here and read through IsSliderPressed(), which lets the owner tell
    // a drag in progress from an idle slider.
    connect(slider, &CPlaySlider::SliderMousePress, this, [this](int) { m_bSliderPressed = true; });
    connect(slider, &CPlaySlider::SliderMouseRelease, this, [this](int value) {
        // Cleared before the signal, so a directly connected slot that updates the slider already
        // sees it as released.
        m_bSliderPressed = false;
        emit SignalSliderReleased(value);
    });

    m_widgets.cifButton->show();
    m_widgets.fourCifButton->show();
    connect(m_widgets.cifButton, &QAbstractButton::clicked, this, [this] { SetSizeLevel(SIZE_CIF); });
    connect(m_widgets.fourCifButton, &QAbstractButton::clicked, this, [this] { SetSizeLevel(SIZE_4CIF); });

    CVolumeButton* openSound = m_widgets.openSound;
    CVolumeButton* closeSound = m_widgets.closeSound;
    // openSound is the button on view while the sound is off, hence the closed icon and the false
    // state; closeSound is its mirror image.
    openSound->SetPopupIcon(QIcon(QStringLiteral(":/images/public/Volume/CloseSound.png")));
    openSound->SetVoiceOpened(false);
    closeSound->SetPopupIcon(QIcon(QStringLiteral(":/images/public/Volume/OpenSound.png")));
    closeSound->SetVoiceOpened(true);
    connect(openSound, &CVolumeButton::SignalVoiceOpened, this, &CSmallPlayerControls::OnOpenVoiceClicked);
    // Volume changes are taken from closeSound alone, the button on view while the sound is on.
    connect(closeSound, &CVolumeButton::SignalVolumeValueChanged, this, &CSmallPlayerControls::OnVolumeChanged);
    connect(closeSound, &CVolumeButton::SignalVoiceOpened, this, &CSmallPlayerControls::OnCloseVoiceClicked);

    // The label floats over the native video as a sibling of the surface.
    QLabel* speed = m_widgets.speedLabel;
    // Qt hides a widget and moves it to (0, 0) when its parent changes. The label gets its real
    // place from eventFilter() at the surface's next resize.
    speed->setParent(m_widgets.surface->parentWidget());
    speed->raise();
    speed->hide();

    m_widgets.surface->installEventFilter(this);
    // The pointer over the dialog is the pointer over one of its parts (title, content). The dialog
    // itself is left alone: its owner's player hands states over as events queued to it from the
    // player's threads, which a filter here would read.
    for (QWidget* part : m_pDialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    {
        // A direct child that is a window of its own, such as a nested dialog, covers a separate
        // area, so entering it does not count as entering this dialog.
        if (!part->isWindow())
        {
            part->installEventFilter(this);
        }
    }
}

// Nothing to delete: the timer is the dialog's child and the widgets are only borrowed.
CSmallPlayerControls::~CSmallPlayerControls() = default;

// A name or type that does not match leaves a null pointer. Only stop, fast, slow, frame and
// snapshot are enabled through a null check, and the constructor dereferences the surface, labels,
// slider and sound buttons at once, so a form must carry those names.
CSmallPlayerControls::Widgets CSmallPlayerControls::FindWidgets(QWidget* form, QAbstractButton* cifButton,
                                                                QAbstractButton* fourCifButton)
{
    Widgets w;
    w.surface = form->findChild<CPlayWndFrame*>(QStringLiteral("m_pFramePlayWnd"));
    w.speedLabel = form->findChild<QLabel*>(QStringLiteral("m_pLabelSpeed"));
    w.stateLabel = form->findChild<QLabel*>(QStringLiteral("m_pLabelState"));
    w.slider = form->findChild<CPlaySlider*>(QStringLiteral("m_pSlider"));
    w.play = form->findChild<QAbstractButton*>(QStringLiteral("m_pBtnPlay"));
    w.normal = form->findChild<QAbstractButton*>(QStringLiteral("m_pBtnNormal"));
    w.pause = form->findChild<QAbstractButton*>(QStringLiteral("m_pBtnPause"));
    w.stop = form->findChild<QAbstractButton*>(QStringLiteral("m_pBtnStop"));
    w.slow = form->findChild<QAbstractButton*>(QStringLiteral("m_pBtnSlow"));
    w.fast = form->findChild<QAbstractButton*>(QStringLiteral("m_pBtnFast"));
    w.frame = form->findChild<QAbstractButton*>(QStringLiteral("m_pBtnFrame"));
    w.zoom = form->findChild<QAbstractButton*>(QStringLiteral("m_pBtnZoom"));
    w.snapshot = form->findChild<QAbstractButton*>(QStringLiteral("m_pBtnSnapshot"));
    w.openSound = form->findChild<CVolumeButton*>(QStringLiteral("m_pBtnToOpenSound"));
    w.closeSound = form->findChild<CVolumeButton*>(QStringLiteral("m_pBtnToCloseSound"));
    w.cifButton = cifButton;
    w.fourCifButton = fourCifButton;
    return w;
}

// Each step doubles or halves the speed: step 3 gives 1 << 3, "X8", and step -2 gives "X1/4". The
// cap of 30 keeps the shift inside a signed 32-bit int.
QString CSmallPlayerControls::SpeedText(int step)
{
    const int magnitude = step < 0 ? -step : step;
    const int factor = 1 << std::min(magnitude, 30);
    return step >= 0 ? QStringLiteral("X%1").arg(factor) : QStringLiteral("X1/%1").arg(factor);
}

// The remainder is taken in 64 bits before the cast to int. For example, 3661 gives 01:01:01, and
// 90000 leaves 3600 and gives 01:00:00.
QString CSmallPlayerControls::TimeText(qint64 seconds)
{
    return QTime(0, 0).addSecs(int(seconds % 86400)).toString(Qt::TextDate);
}

// The default QSize() has negative sides, so isValid() is false and SetSizeLevel() can reject the
// level.
QSize CSmallPlayerControls::VideoSize(int level)
{
    switch (level)
    {
        case SIZE_CIF:
            return QSize(352, 288);
        case SIZE_4CIF:
            return QSize(704, 576);
        default:
            return QSize();
    }
}

void CSmallPlayerControls::SetToolTips()
{
    m_widgets.play->setToolTip(tr("Play"));
    m_widgets.stop->setToolTip(tr("Stop"));
    m_widgets.fast->setToolTip(tr("Fast"));
    m_widgets.slow->setToolTip(tr("Slow"));
    m_widgets.frame->setToolTip(tr("Frame"));
    // Shown in place of play while paused, so it carries the same tip.
    m_widgets.normal->setToolTip(tr("Play"));
    m_widgets.pause->setToolTip(tr("Pause"));
    if (m_widgets.snapshot != nullptr)
    {
        m_widgets.snapshot->setToolTip(tr("Snapshot"));
    }
    m_widgets.openSound->setToolTip(tr("Open Sound"));
    m_widgets.closeSound->setToolTip(tr("Close Sound"));
    m_widgets.zoom->setToolTip(tr("Digital Zoom"));
}

// stop stands apart from the group that needs a running picture: fast, slow, frame and snapshot
// share the steps flag.
void CSmallPlayerControls::SetControlsEnabled(bool stop, bool steps)
{
    SetEnabled(m_widgets.stop, stop);
    SetEnabled(m_widgets.fast, steps);
    SetEnabled(m_widgets.slow, steps);
    SetEnabled(m_widgets.frame, steps);
    SetEnabled(m_widgets.snapshot, steps);
}

// Reads the volume through m_calls, so that callback must be set by now; calling an empty
// std::function throws.
void CSmallPlayerControls::ApplyInitialLook()
{
    m_widgets.normal->hide();
    m_widgets.pause->hide();
    m_widgets.play->show();
    SetControlsEnabled(false, false);
    m_widgets.openSound->setEnabled(false);
    m_widgets.closeSound->setEnabled(false);
    m_widgets.zoom->setEnabled(false);
    m_widgets.openSound->show();
    m_widgets.closeSound->hide();
    m_widgets.openSound->SetVolumeValue(m_calls.volume());
    m_widgets.slider->setValue(0);
}

// Touches neither slider, timer, sound nor zoom, which lets it serve a resume after a pause as
// well as the first part of a start.
void CSmallPlayerControls::ApplyPlayingLook()
{
    m_widgets.play->hide();
    m_widgets.normal->hide();
    m_widgets.pause->show();
    SetControlsEnabled(true, true);
}

// Fast, slow, frame and snapshot keep whatever state they had, and the refresh timer is not
// stopped.
void CSmallPlayerControls::ApplyPausedLook()
{
    m_widgets.play->hide();
    m_widgets.pause->hide();
    m_widgets.normal->show();
    m_widgets.stop->setEnabled(true);
}

// Which of the two sound buttons is visible is not decided here; ApplySoundOpened() and
// ApplySoundClosed() do that.
void CSmallPlayerControls::ApplyStartedLook(qint64 totalSeconds)
{
    ApplyPlayingLook();
    m_widgets.openSound->setEnabled(true);
    m_widgets.closeSound->setEnabled(true);
    m_widgets.zoom->setEnabled(true);
    m_widgets.closeSound->SetVolumeValue(m_calls.volume());
    // The surface keeps the last picture while the player paints it.
    m_widgets.surface->SetIdleBackground(false);
    m_pTimer->start();
    m_widgets.slider->setValue(0);
    m_widgets.slider->setEnabled(true);
    SetSpeedStep(0);
    // Must be set before SetPlayedTime(), which reads it for the right half of the label. With
    // 3725 seconds the label becomes "00:00:00/01:02:05".
    m_totalTime = QTime(0, 0).addSecs(int(totalSeconds % 86400));
    SetPlayedTime(0);
    m_widgets.speedLabel->show();
}

// The time label keeps its last text; ResetTimeLabel() is a separate call for the owner.
void CSmallPlayerControls::ApplyStopLook()
{
    m_widgets.pause->hide();
    m_widgets.normal->hide();
    m_widgets.closeSound->hide();
    m_widgets.speedLabel->hide();
    SetControlsEnabled(false, false);
    m_widgets.openSound->setEnabled(false);
    m_widgets.closeSound->setEnabled(false);
    m_widgets.zoom->setEnabled(false);
    m_widgets.play->show();
    m_widgets.openSound->show();
    m_widgets.openSound->SetVolumeValue(m_calls.volume());
    // Undoes the SetIdleBackground(false) of the start, now that no player paints the surface.
    m_widgets.surface->SetIdleBackground(true);
    m_pTimer->stop();
    m_widgets.slider->setValue(0);
    m_widgets.slider->setEnabled(false);
}

// Swaps the faces only. The click handler asks the player to open the sound but does not call
// this, so the owner has to once the sound is on.
void CSmallPlayerControls::ApplySoundOpened()
{
    m_widgets.openSound->hide();
    m_widgets.closeSound->show();
    m_widgets.closeSound->SetVolumeValue(m_calls.volume());
}

void CSmallPlayerControls::ApplySoundClosed()
{
    m_widgets.closeSound->hide();
    m_widgets.openSound->show();
    m_widgets.openSound->SetVolumeValue(m_calls.volume());
}

void CSmallPlayerControls::SetSpeedStep(int step)
{
    m_widgets.speedLabel->setText(SpeedText(step));
}

void CSmallPlayerControls::SetPlayedTime(qint64 playedSeconds)
{
    m_widgets.stateLabel->setText(TimeText(playedSeconds) + QLatin1Char('/') + m_totalTime.toString(Qt::TextDate));
}

void CSmallPlayerControls::ResetTimeLabel()
{
    m_widgets.stateLabel->setText(QStringLiteral("00:00:00/00:00:00"));
}

// An unknown level returns before any widget or m_nSizeLevel changes. The button of the chosen
// level is disabled and wears its highlighted picture, leaving only the other size to click.
bool CSmallPlayerControls::SetSizeLevel(int level)
{
    const QSize video = VideoSize(level);
    if (!video.isValid())
    {
        return false;
    }
    const bool cif = level == SIZE_CIF;
    m_widgets.cifButton->setEnabled(!cif);
    m_widgets.cifButton->setStyleSheet(SizeButtonStyle(cif ? "CifHover.png" : "Cif.png"));
    m_widgets.fourCifButton->setEnabled(cif);
    m_widgets.fourCifButton->setStyleSheet(SizeButtonStyle(cif ? "4cif.png" : "4cifHover.png"));
    m_widgets.surface->setMinimumSize(video);
    // CIF gives a dialog of 360 x 408 (352 + 8, 288 + 120), 4CIF one of 712 x 696.
    m_pDialog->resize(video.width() + kDialogExtraWidth, video.height() + kDialogExtraHeight);
    m_nSizeLevel = level;
    return true;
}

// Switching on sends no region to the player. The picture changes only when the mouse is released
// on the surface and eventFilter() passes the drawn rectangle on.
void CSmallPlayerControls::ToggleZoom()
{
    if (m_bZoomOn.load())
    {
        m_widgets.zoom->setStyleSheet(QLatin1String(kZoomOffStyle));
        m_bZoomOn = false;
        // Four zeros stand for no region, which ends the magnified view.
        m_calls.setDisplayRegion(0, 0, 0, 0);
        m_widgets.surface->SetZoomCursor(false);
    }
    else
    {
        m_widgets.zoom->setStyleSheet(QLatin1String(kZoomOnStyle));
        m_widgets.surface->SetZoomCursor(true);
        m_bZoomOn = true;
    }
}

// Only the change to on matters here. The player may refuse, in which case the user gets a
// message, or nothing if the interface manager does not exist.
void CSmallPlayerControls::OnOpenVoiceClicked(bool on)
{
    if (!on)
    {
        return;
    }
    if (m_calls.openSound())
    {
        m_widgets.closeSound->ShowVolumeWidget();
    }
    else if (CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance)
    {
        facade->ShowInformationAtScreenRightBottom(tr("The video file does not support voice."), m_pDialog, false);
    }
}

// The sound is closed only for false, while the volume widget of openSound is shown in both cases.
void CSmallPlayerControls::OnCloseVoiceClicked(bool on)
{
    if (!on)
    {
        m_calls.closeSound();
    }
    m_widgets.openSound->ShowVolumeWidget();
}

void CSmallPlayerControls::OnVolumeChanged(int volume)
{
    qDebug() << "small player volume" << volume;
    // The player takes an unsigned short, so the value has to lie within 0 to 65535 to arrive
    // unchanged.
    m_calls.setVolume(static_cast<unsigned short>(volume));
    m_widgets.closeSound->SetVolumeValue(volume);
}

// Surface events are tested first, so the surface is never handled as a dialog part, even if it is
// a direct child. The base class returns false, which lets each event travel on to its widget.
bool CSmallPlayerControls::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widgets.surface)
    {
        if (event->type() == QEvent::Resize)
        {
            const QWidget* surface = m_widgets.surface;
            // Right-aligns the label to the surface's top edge in the parent's coordinates, which
            // both share as siblings. A surface at x 4, 352 wide, with a label 40 wide, puts it at
            // x 316.
            m_widgets.speedLabel->move(surface->x() + surface->width() - m_widgets.speedLabel->width(), surface->y());
        }
        else if (event->type() == QEvent::MouseButtonRelease && m_bZoomOn.load())
        {
            // The surface clears its rectangle after this filter has seen the release.
            const CPlayWndFrame::ZoomRect rect = m_widgets.surface->GetZoomRect();
            m_calls.setDisplayRegion(float(rect.left), float(rect.top), float(rect.right), float(rect.bottom));
        }
    }
    else if (watched->isWidgetType() && static_cast<QWidget*>(watched)->parentWidget() == m_pDialog)
    {
        // Moving from one part to another gives a Leave, then an Enter, so the label comes back
        // during play; without play it stays hidden.
        if (event->type() == QEvent::Enter && m_calls.isPlaying())
        {
            m_widgets.speedLabel->show();
        }
        else if (event->type() == QEvent::Leave)
        {
            m_widgets.speedLabel->hide();
        }
    }
    return QObject::eventFilter(watched, event);
}

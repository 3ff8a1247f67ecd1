/*
 * Plays one recording file of a device by steering m_player and showing what it reports back.
 * SetParams and SetPlaybackFile prepare the player and OnStartPlay starts it. The pause, speed and
 * frame slots only pass a command on; the buttons change when the resulting state arrives through
 * Update, the queued SignalPlayerState and OnPlayerState. Meanwhile a timer moves the slider and
 * the time label by the picture's OSD time, and a released slider becomes a seek. The player works
 * with plain pointers to the file held here, so its list is changed before the file is let go.
 */
#include "RemotePlayWnd.h"

#include <QCloseEvent>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <vector>

#include "BusinessInterfaceMgr.h"
#include "OperationLogRow.h"
#include "PlaySlider.h"
#include "PlayWndFrame.h"
#include "RemoteFindFile.h"
#include "Singleton.h"
#include "SmallPlayerControls.h"
#include "SmallPlayerTitle.h"
#include "TextConvert.h"
#include "VideoDrawContext.h"
#include "VolumeButton.h"

using Kestrel::CStreamPlayer;

namespace {
enum LogType
{
    kLogStartRemotePlayback = 800,
    kLogStopRemotePlayback = 801,
};

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}
}  // namespace

CRemotePlayWnd::CRemotePlayWnd(QWidget* parent) : CBaseDialog(parent, false, true, true, false, true)
{
    m_form.setupUi(GetSetUpUiWidget());
    SetTitle(tr("Player"));
    SetShowCloseBtn(true);
    // Return would click the hidden confirm button and hide a playing player.
    SetOKBtnBehavior(false);

    CSmallPlayerControls::PlayerCalls calls;
    calls.isPlaying = [this] { return m_player.IsPlayback(); };
    calls.setDisplayRegion = [this](float left, float top, float right, float bottom) {
        m_player.SetDisplayRegion(left, top, right, bottom);
    };
    calls.openSound = [this] { return m_player.OpenSound(); };
    calls.closeSound = [this] { m_player.CloseSound(); };
    calls.setVolume = [this](unsigned short volume) { m_player.SetVolume(volume); };
    calls.volume = [this] { return m_player.GetPlayStream().GetVolume(); };
    CSmallPlayerControls::Widgets widgets =
        CSmallPlayerControls::FindWidgets(GetSetUpUiWidget(), ui.m_pCifBtn, ui.m_p4CifBtn);
    widgets.snapshot = nullptr;  // this player offers no snapshot
    // The controls connect the size buttons, the sound buttons and the slider's press, and filter
    // the surface (after its own filter) and the dialog.
    m_pControls = new CSmallPlayerControls(this, widgets, std::move(calls));
    // Needs m_pControls, so it cannot move above the line that creates them.
    OnCifBtnClicked();

    connect(m_pControls->RefreshTimer(), &QTimer::timeout, this, &CRemotePlayWnd::OnTimer);
    connect(m_form.m_pBtnPlay, &QAbstractButton::clicked, this, &CRemotePlayWnd::OnStartPlay);
    connect(m_form.m_pBtnStop, &QAbstractButton::clicked, this, &CRemotePlayWnd::OnStopPlay);
    connect(m_form.m_pBtnPause, &QAbstractButton::clicked, this, &CRemotePlayWnd::OnPause);
    connect(m_form.m_pBtnNormal, &QAbstractButton::clicked, this, &CRemotePlayWnd::OnNormal);
    connect(m_form.m_pBtnFast, &QAbstractButton::clicked, this, &CRemotePlayWnd::OnFast);
    connect(m_form.m_pBtnSlow, &QAbstractButton::clicked, this, &CRemotePlayWnd::OnSlow);
    connect(m_form.m_pBtnFrame, &QAbstractButton::clicked, this, &CRemotePlayWnd::OnFrame);
    connect(m_form.m_pBtnZoom, &QAbstractButton::clicked, this, &CRemotePlayWnd::OnEnableZoom);
    connect(m_pControls, &CSmallPlayerControls::SignalSliderReleased, this, &CRemotePlayWnd::OnSliderChanged);
    // OnPlayerState emits these three on the GUI thread, so their slots run directly within the
    // emit; the queued connection below is the one that crosses threads.
    connect(this, &CRemotePlayWnd::SignalStateStopPlay, this, &CRemotePlayWnd::OnStateStopPlayEvent);
    connect(this, &CRemotePlayWnd::SignalStateOpenSound, this, &CRemotePlayWnd::OnStateOpenSound);
    connect(this, &CRemotePlayWnd::SignalStateCloseSound, this, &CRemotePlayWnd::OnStateCloseSound);
    // Queued from every thread: a handler run inside the player's notification would hold its
    // notification lock while it calls the player and the sound controller, which lock in the
    // other order when sound reopens on the stream's thread.
    connect(this, &CRemotePlayWnd::SignalPlayerState, this, &CRemotePlayWnd::OnPlayerState, Qt::QueuedConnection);

    m_pControls->SetToolTips();
    m_pControls->ApplyInitialLook();
    m_form.m_pBtnSnapshot->hide();
    m_pControls->ResetTimeLabel();
    // The observer is registered last, when the controls and connections that a reported state
    // needs are in place.
    RegisterWith(&m_player);
}

CRemotePlayWnd::~CRemotePlayWnd()
{
    // States notified by this stop are only queued, and Qt discards queued calls to an object that
    // is destroyed, so OnPlayerState does not run for them.
    m_player.StopPlayback(false);
    UnregisterWith(&m_player);
    // The list holds a plain pointer to the file, so it is emptied before the file is released.
    m_player.SetPlaybackFiles({});
    m_pPlaybackFile.reset();
    // The controls call the player; they go before it does.
    delete m_pControls;
    m_pControls = nullptr;
}

bool CRemotePlayWnd::IsZoomOn() const
{
    return m_pControls != nullptr && m_pControls->IsZoomOn();
}

bool CRemotePlayWnd::ReadFindData(const NET_KX_FINDDATA_V30& data, std::string* name, long* begin, long* end)
{
    const char* text = data.sFileName;
    // A name that fills the whole field has no closing NUL; strnlen keeps the read within the
    // field.
    name->assign(text, strnlen(text, sizeof(data.sFileName)));
    *begin = Kestrel::FromNetTime(data.struStartTime);
    *end = Kestrel::FromNetTime(data.struStopTime);
    // Equal times are refused too, so an accepted file lasts at least one second and its duration
    // is never 0.
    return *begin >= 0 && *begin < *end;
}

long CRemotePlayWnd::PlayedSeconds(long osd, long base, long duration)
{
    // With base 1000 and duration 60, OSD time 990 gives 0, 1030 gives 30 and 1100 gives 60.
    // std::clamp requires an upper bound not below the lower one, hence the max for a negative
    // duration.
    return std::clamp(osd - base, 0L, std::max(duration, 0L));
}

int CRemotePlayWnd::SliderValue(long played, long duration)
{
    // Without a file the duration is 0, and the division below must not be reached.
    if (duration <= 0)
    {
        return 0;
    }
    // Adding 0.5 rounds to the nearest step: 50 of 300 seconds is 16.67 percent and gives 17. A
    // played time from PlayedSeconds keeps the result within 0 to 100.
    return int(double(played) * 100.0 / double(unsigned(duration)) + 0.5);
}

long CRemotePlayWnd::SeekTime(long begin, long duration, int value)
{
    // With begin 1000, duration 300 and value 50 this gives 1000 + 150 = 1150. The product is
    // taken in unsigned arithmetic, which at value 100 holds durations up to 42,949,672 seconds.
    return long(double(begin) + double(unsigned(duration) * unsigned(value)) * 0.01 + 0.5);
}

void CRemotePlayWnd::DrawFun(int port, void* context, intptr_t user)
{
    Q_UNUSED(port);
    const CVideoDrawContext* draw = CVideoDrawContext::From(context);
    // The number is the dialog's address that OnStartPlay registered with the callback. The dialog
    // is only read here, and nothing is drawn unless zoom is on.
    const auto* dialog = reinterpret_cast<const CRemotePlayWnd*>(user);
    if (draw != nullptr && dialog != nullptr && dialog->IsZoomOn())
    {
        dialog->m_form.m_pFramePlayWnd->DrawRectWithOpenGL(*draw);
    }
}

bool CRemotePlayWnd::SetParams(int userID, const std::string& name, unsigned deviceLSH, unsigned spare,
                               unsigned channel)
{
    // The player owns a record it accepts and frees it when it takes the next one. It refuses one
    // while a file plays, with its own error code, so no code of an earlier call is left to show.
    auto param = std::make_unique<Kestrel::CStreamPlayerParam>(m_form.m_pFramePlayWnd->Handle(), userID, channel,
                                                               kNoKey, spare, std::string(), std::string());
    if (!m_player.SetParams(param.get()))
    {
        return false;
    }
    // The accepted record now belongs to the player, so the unique_ptr must give it up or it would
    // be freed twice. After a refusal the unique_ptr frees it on return.
    param.release();
    // These are stored only after acceptance, so a refused call leaves the earlier camera's name
    // and keys in force.
    m_strFileName = name;
    m_uDeviceLSH = deviceLSH;
    m_uSpare = spare;
    m_uChannel = channel;
    return true;
}

bool CRemotePlayWnd::SetPlaybackFile(const NET_KX_FINDDATA_V30& data)
{
    if (m_player.IsPlayback())
    {
        return false;
    }
    std::string name;
    long begin = -1;
    long end = -1;
    if (!ReadFindData(data, &name, &begin, &end))
    {
        // A later start must not play the file held before.
        m_player.SetPlaybackFiles({});
        m_pPlaybackFile.reset();
        m_nDuration = 0;
        return false;
    }
    auto file = std::make_shared<Kestrel::CSimplePlaybackFile>(name, data.dwFileSize, begin, end);
    // The old file is still alive while the player swaps its list. If the player refuses, the new
    // file is dropped and the old file, its duration and the title stay together.
    if (!m_player.SetPlaybackFiles({file.get()}))
    {
        return false;
    }
    m_pPlaybackFile = std::move(file);
    m_nDuration = end - begin;
    ShowTitle(qKestrel::ConvertToUnicode(name.c_str(), false));
    return true;
}

void CRemotePlayWnd::ShowTitle(const QString& file)
{
    const QString camera = qKestrel::ConvertToUnicode(m_strFileName.c_str(), false);
    const QString title = KestrelPlay::SmallPlayerTitle(tr("Player"), camera, file);
    SetTitle(title);
    FitTitleToButtons();
    // A long name is cut in the title bar: the whole title is its tool tip.
    ui.m_pTitleWidget->setToolTip(camera.isEmpty() && file.isEmpty() ? QString() : title);
}

void CRemotePlayWnd::OnStartPlay()
{
    // The draw callback is registered anew after each successful start; a failed start leaves it
    // alone and shows the player's last error.
    if (m_player.StartPlayback(0))
    {
        m_player.RegisterDrawFun(&CRemotePlayWnd::DrawFun, reinterpret_cast<intptr_t>(this));
    }
    else if (CBusinessInterfaceMgr* facade = Facade())
    {
        facade->ShowLastErrorInfo<CStreamPlayer*>(&m_player, QString(), tr("Start remote playback failed!"), this);
    }
}

void CRemotePlayWnd::OnStopPlay()
{
    m_player.StopPlayback(false);
    ZoomOffIfOn();
}

void CRemotePlayWnd::OnPause()
{
    m_player.Pause(true);
}

void CRemotePlayWnd::OnNormal()
{
    m_player.Normal();
}

void CRemotePlayWnd::OnFast()
{
    m_player.Fast();
}

void CRemotePlayWnd::OnSlow()
{
    m_player.Slow();
}

void CRemotePlayWnd::OnFrame()
{
    m_player.Frame();
}

void CRemotePlayWnd::OnEnableZoom()
{
    m_pControls->ToggleZoom();
}

void CRemotePlayWnd::ZoomOffIfOn()
{
    // ToggleZoom flips the state, so an unconditional call would switch zoom on when it was off.
    if (m_pControls->IsZoomOn())
    {
        m_pControls->ToggleZoom();
    }
}

void CRemotePlayWnd::SetWndPlayedTime(bool updateSlider, bool updateLabel)
{
    if (!m_player.IsPlayback())
    {
        return;
    }
    const long osd = long(m_player.GetOSDTime());
    if (osd < 0)
    {
        return;  // no picture shown yet
    }
    // -1 means that no picture has been seen since the last start. The first OSD time becomes the
    // zero point, so with a first picture at 5000 a later one at 5012 shows 12 seconds.
    if (m_nPlayedBase == -1)
    {
        m_nPlayedBase = osd;
    }
    // A picture before the first one (a seek back) shows 0, one past the end the whole length.
    const long played = PlayedSeconds(osd, m_nPlayedBase, m_nDuration);
    if (updateLabel)
    {
        m_pControls->SetPlayedTime(played);
    }
    if (updateSlider)
    {
        m_form.m_pSlider->setValue(SliderValue(played, m_nDuration));
    }
}

void CRemotePlayWnd::OnTimer()
{
    const Kestrel::CPlayStream& stream = m_player.GetPlayStream();
    // In pause and single-frame mode the display stands still here; StateFrame updates it once for
    // each reported frame instead.
    if (!stream.IsPaused() && !stream.IsOneByOne())
    {
        // While the user holds the slider only the label moves on, otherwise each tick would pull
        // the handle away from the mouse.
        SetWndPlayedTime(!m_pControls->IsSliderPressed(), true);
    }
}

void CRemotePlayWnd::OnSliderChanged(int value)
{
    // The controls cleared the pressed flag.
    if (m_player.IsPlayback() && m_pPlaybackFile)
    {
        // The seek counts from the file's recorded start, not from m_nPlayedBase, which is the
        // time of the first picture shown.
        m_player.SetPlaybackTime(SeekTime(m_pPlaybackFile->GetStreamBegTime(), m_nDuration, value));
    }
}

void CRemotePlayWnd::OnCifBtnClicked()
{
    m_pControls->SetSizeLevel(CIF);
}

void CRemotePlayWnd::FastSlowStateChanged()
{
    m_pControls->ApplyPlayingLook();
    // The step is read from the player rather than counted from clicks, so a command that changed
    // nothing does not shift the display.
    m_pControls->SetSpeedStep(m_player.GetSpeed());
}

void CRemotePlayWnd::OnStateStopPlayEvent()
{
    m_pControls->ApplyStopLook();
}

void CRemotePlayWnd::OnStateOpenSound()
{
    m_pControls->ApplySoundOpened();
}

void CRemotePlayWnd::OnStateCloseSound()
{
    m_pControls->ApplySoundClosed();
}

void CRemotePlayWnd::WriteOperationLog(int type, const QString& text)
{
    // A row needs both a device key and a current user; with either missing nothing is logged. The
    // key stays kNoKey until SetParams succeeds, and a caller may pass kNoKey to keep playback out
    // of the log.
    if (m_uDeviceLSH == kNoKey || BusinessLog::CurrentUserLSH() == kNoKey)
    {
        return;
    }
    Kestrel::tagOperationLog row = BusinessLog::NewRow(static_cast<enum Kestrel::tagOperationLog::LogType>(type), text);
    row.DeviceLSH = m_uDeviceLSH;
    BusinessLog::AddRow(row);
}

void CRemotePlayWnd::Update()
{
    // On the notifying thread: the player clears its state when this returns, so the number is
    // copied now and only the number crosses.
    emit SignalPlayerState(int(m_player.GetState()));
}

// Runs later than the notification: the number is the state as it was then, while the speed and
// the OSD time are read from the player as they are now.
void CRemotePlayWnd::OnPlayerState(int state)
{
    if (m_pControls == nullptr)
    {
        return;  // destruction
    }
    const CSmallPlayerControls::Widgets& w = m_pControls->GetWidgets();
    switch (state)
    {
        case CStreamPlayer::StatePlayStart:
            // Forgets the zero point of the run before; otherwise a second start would go on
            // counting from the first picture of the earlier one.
            m_nPlayedBase = -1;
            m_pControls->ApplyStartedLook(m_nDuration);
            WriteOperationLog(kLogStartRemotePlayback, tr("Start Remote Playback"));
            break;
        case CStreamPlayer::StatePlayChanged:
            m_pControls->ApplyPlayingLook();
            break;
        // A stop by the user, the end of the file and a failure all end alike, so each resets the
        // display and writes the same stop row.
        case CStreamPlayer::StatePlayStop:
        case CStreamPlayer::StatePlayEnd:
        case CStreamPlayer::StatePlayException:
            m_pControls->ResetTimeLabel();
            emit SignalStateStopPlay();
            WriteOperationLog(kLogStopRemotePlayback, tr("Stop Remote Playback"));
            break;
        case CStreamPlayer::StatePause:
            m_pControls->ApplyPausedLook();
            // Set after the common paused look so that these settings have the last word. Pause
            // and single frame differ in one button: the frame button is off here and on after
            // StateFrame.
            w.fast->setEnabled(false);
            w.slow->setEnabled(false);
            w.frame->setEnabled(false);
            break;
        case CStreamPlayer::StateFast:
        case CStreamPlayer::StateSlow:
            FastSlowStateChanged();
            break;
        case CStreamPlayer::StateFrame:
            m_pControls->ApplyPausedLook();
            w.frame->setEnabled(true);
            w.fast->setEnabled(false);
            w.slow->setEnabled(false);
            // The timer skips single-frame mode, so the slider and the label are moved here.
            SetWndPlayedTime(true, true);
            break;
        case CStreamPlayer::StateNormal:
            m_pControls->ApplyPlayingLook();
            m_pControls->SetSpeedStep(0);
            break;
        case CStreamPlayer::StateSoundOpened:
            emit SignalStateOpenSound();
            break;
        case CStreamPlayer::StateSoundClosed:
            emit SignalStateCloseSound();
            break;
        case CStreamPlayer::StateDecodeFailed:
            if (CBusinessInterfaceMgr* facade = Facade())
            {
                facade->ShowInformationAtScreenRightBottom(tr("The pictures of the video file cannot be decoded."),
                                                           this, false);
            }
            break;
        default:
            break;
    }
}

void CRemotePlayWnd::paintEvent(QPaintEvent* event)
{
    if (m_player.IsPlayback())
    {
        m_player.RefreshPlay();
    }
    CBaseDialog::paintEvent(event);
}

void CRemotePlayWnd::closeEvent(QCloseEvent* event)
{
    // The dialog can be opened again, so closing also takes back zoom, size and title. The
    // player's file and its duration are kept.
    m_player.StopPlayback(false);
    ZoomOffIfOn();
    OnCifBtnClicked();
    // ShowTitle reads this name, so it is cleared first; with both names empty the tool tip goes
    // too.
    m_strFileName.clear();
    ShowTitle(QString());
    CBaseDialog::closeEvent(event);
}

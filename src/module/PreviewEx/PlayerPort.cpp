/*
 * Holds a player port and the state that goes with it, and turns control calls into calls on that
 * port. The constructor takes the port and enters the player in a shared map, through which the
 * static callbacks get from a port number back to the object. Most control calls check the playing
 * flag, call the port, update the atomic flags and then report through the virtual OnPortEvent.
 * The derived players set and clear the playing flag themselves; ReleasePort is called once they
 * have stopped.
 */
#include "PlayerPort.h"

#include "MediaHelper.h"
#include "PlayKit.h"
#include "SafeMapPointer.h"
#include "SoundControler.h"

namespace Kestrel {
namespace {
// One map for all players, created at first use, since the callbacks are static functions that
// receive only a port number and a user value.
CSafeMapPointer<CPlayerPort>& PortMap()
{
    static CSafeMapPointer<CPlayerPort> s_map;
    return s_map;
}

uint64_t PlaybackCode(uint32_t source, uint32_t number)
{
    return CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, source, number);
}
}  // namespace

CPlayerPort::CPlayerPort(const Rules& rules) : m_rules(rules)
{
    int port = -1;
    // If no port is given, m_lPort stays -1 and the player is not entered in the map; the derived
    // players check for this before playing.
    if (PlayKit_GetPort(&port) == TRUE)
    {
        m_lPort = port;
        PortMap().Insert(port, this);
    }
}

CPlayerPort::~CPlayerPort()
{
    // For a player that already released its port this skips the port part, as m_lPort is -1 by
    // then.
    ReleasePort();
}

void CPlayerPort::ReleasePort()
{
    // The controller is asked directly, because this class's own CloseSound does nothing once
    // playing has stopped.
    CSoundControler::Instance()->CloseSound(this);
    if (m_lPort != -1)
    {
        // Out of the map only after the port stopped, so a callback never finds a freed player.
        PortMap().Remove(m_lPort, this);
        // Freed only after the map entry is gone, as the library may give the same number to a new
        // player that enters itself under it.
        PlayKit_FreePort(m_lPort);
        m_lPort = -1;
    }
}

bool CPlayerPort::IsShown() const
{
    return !m_bPlaying.load() || PlayKit_IsShown(m_lPort) != FALSE;
}

bool CPlayerPort::PlayerFailed()
{
    // This is the port's latest error, so callers use it before making further calls on the port
    // to clean up.
    SetLastErrorCode(PlaybackCode(ERROR_SOURCE_PLAYKIT, static_cast<uint32_t>(PlayKit_GetLastError(m_lPort))));
    return false;
}

bool CPlayerPort::ClientFailed(uint32_t number)
{
    SetLastErrorCode(PlaybackCode(ERROR_SOURCE_CLIENT, number));
    return false;
}

bool CPlayerPort::NeedPlaying()
{
    // ClientFailed returns false, so a player that is not playing gets error number 0 recorded and
    // the caller gets false.
    return m_bPlaying.load() || ClientFailed(0);
}

void CPlayerPort::ResetPlayState()
{
    // The playing and sound flags are not touched here: the players clear the first themselves,
    // Update clears the second.
    m_bPaused.store(false);
    m_bOneByOne.store(false);
    m_iSpeed.store(0);
    m_uThrowBFrameNum.store(0);
    m_hPlayWnd.store(nullptr);
}

bool CPlayerPort::Pause(bool pause)
{
    if (!NeedPlaying())
    {
        return false;
    }
    // Asking for the state already held succeeds without a call to the port and without an event.
    if (m_bPaused.load() == pause)
    {
        return true;
    }
    const bool ok = PlayKit_Pause(m_lPort, pause ? TRUE : FALSE) == TRUE;
    // With pauseKeptOnFailure a refused Pause(true) returns false and tells no event, yet the flag
    // is set; a second Pause(true) then returns true without asking the port.
    if (ok || m_rules.pauseKeptOnFailure)
    {
        m_bPaused.store(pause);
    }
    if (!ok)
    {
        return PlayerFailed();
    }
    OnPortEvent(pause ? EVENT_PAUSED : EVENT_RESUMED);
    return true;
}

bool CPlayerPort::Fast()
{
    return Step(true);
}

bool CPlayerPort::Slow()
{
    return Step(false);
}

bool CPlayerPort::Step(bool faster)
{
    if (!NeedPlaying())
    {
        return false;
    }
    // StepSpeed gets the speed itself and the caller's B-frame count. SetSpeedTo and Normal loop
    // until m_iSpeed reaches their goal, so they depend on it moving with a successful step.
    switch (StepSpeed(m_lPort, m_iSpeed, m_uThrowBFrameNum.load(), faster))
    {
        case SpeedStep::AT_LIMIT:
            return ClientFailed(0);
        case SpeedStep::PLAYER_FAILED:
            return PlayerFailed();
        case SpeedStep::DONE:
            break;
    }
    // Only the flag is cleared; the port is not told to resume and no EVENT_RESUMED is sent.
    if (m_rules.stepResumes)
    {
        m_bPaused.store(false);
    }
    OnPortEvent(faster ? EVENT_FASTER : EVENT_SLOWER);
    return true;
}

bool CPlayerPort::Frame()
{
    if (!NeedPlaying())
    {
        return false;
    }
    if (PlayKit_OneByOne(m_lPort) != TRUE)
    {
        return PlayerFailed();
    }
    // Single frames replace the pause, so a later Pause(false) finds nothing to do; Normal or a
    // stop is needed to leave them.
    m_bPaused.store(false);
    m_bOneByOne.store(true);
    OnPortEvent(EVENT_FRAME);
    return true;
}

bool CPlayerPort::Normal()
{
    if (!NeedPlaying())
    {
        return false;
    }
    // The result is ignored on purpose of the steps below: even if resuming is refused, the speed
    // is brought back and the port is told to play.
    Pause(false);
    // From speed 3 this takes three slower steps, each with its own event. A failing step ends the
    // loop, so it cannot run forever.
    while (m_iSpeed.load() > 0 && Slow())
    {
    }
    while (m_iSpeed.load() < 0 && Fast())
    {
    }
    m_bOneByOne.store(false);
    // Playing again into the remembered window is what takes the port out of single frames.
    const bool ok = PlayKit_Play(m_lPort, m_hPlayWnd.load()) == TRUE;
    if (!ok)
    {
        PlayerFailed();
    }
    // Told even when the port refused, because the single-frame flag has changed by now.
    OnPortEvent(EVENT_NORMAL);
    return ok;
}

bool CPlayerPort::ThrowBFrame(unsigned int count)
{
    if (!NeedPlaying())
    {
        return false;
    }
    if (PlayKit_ThrowBFrameNum(m_lPort, count) != TRUE)
    {
        return PlayerFailed();
    }
    // Remembered only once the port accepted it; each speed step passes it on, and a stop sets it
    // back to 0.
    m_uThrowBFrameNum.store(count);
    return true;
}

unsigned int CPlayerPort::GetPlayedTime()
{
    return m_bPlaying.load() ? PlayKit_GetPlayedTime(m_lPort) : 0;
}

time_t CPlayerPort::GetOSDTime()
{
    return m_bPlaying.load() ? PackedTimeToSeconds(PlayKit_GetSpecialData(m_lPort)) : -1;
}

bool CPlayerPort::GetShownPicture(uint32_t& packed, int64_t& stamp)
{
    return m_bPlaying.load() && PlayKit_GetShownPicture(m_lPort, &packed, &stamp) == TRUE;
}

bool CPlayerPort::RegisterDrawFun(PlayDrawFun draw, intptr_t user)
{
    return PlayKit_RegisterDrawFun(m_lPort, draw, user) == TRUE || PlayerFailed();
}

bool CPlayerPort::SetPaceGroup(intptr_t group)
{
    return PlayKit_SetPaceGroup(m_lPort, group) == TRUE || PlayerFailed();
}

bool CPlayerPort::SetDisplayRegion(float left, float top, float right, float bottom)
{
    // Written as negated comparisons so that a NaN edge also counts as an empty region. This way
    // back to the whole picture needs no picture size.
    if (!(left < right) || !(top < bottom))
    {
        return PlayKit_SetDisplayRegion(m_lPort, 0, nullptr, nullptr, TRUE) == TRUE || PlayerFailed();
    }
    int32_t width = 0;
    int32_t height = 0;
    if (PlayKit_GetPictureSize(m_lPort, &width, &height) != TRUE)
    {
        return PlayerFailed();
    }
    PLAYKIT_RECT region;
    // Adding 0.5 before the cut rounds to the nearest pixel: 0.25 of a width of 1922 is 480.5 and
    // gives 481.
    region.left = static_cast<int32_t>(left * width + 0.5f);
    region.top = static_cast<int32_t>(top * height + 0.5f);
    region.right = static_cast<int32_t>(right * width + 0.5f);
    region.bottom = static_cast<int32_t>(bottom * height + 0.5f);
    return PlayKit_SetDisplayRegion(m_lPort, 0, &region, nullptr, TRUE) == TRUE || PlayerFailed();
}

bool CPlayerPort::OpenSound()
{
    if (!NeedPlaying())
    {
        return false;
    }
    if (m_bSoundOpen.load())
    {
        return true;
    }
    CSoundControler* sound = CSoundControler::Instance();
    if (!sound->OpenSound(m_lPort, this))
    {
        // The error comes from the controller, with its own source, not from this port's last
        // error.
        SetLastErrorCode(PlaybackCode(static_cast<uint32_t>(sound->m_iErrorSource), sound->m_iErrorCode));
        return false;
    }
    // Set before the event, so an observer asking IsSoundOpen gets true.
    m_bSoundOpen.store(true);
    OnPortEvent(EVENT_SOUND_OPENED);
    return true;
}

bool CPlayerPort::CloseSound()
{
    if (!m_bPlaying.load() || !m_bSoundOpen.load())
    {
        return true;
    }
    // The flag is not cleared here; Update does that when the controller reports the sound closed.
    return CSoundControler::Instance()->CloseSound(this);
}

bool CPlayerPort::SetVolume(unsigned short volume)
{
    if (!m_bPlaying.load() || !m_bSoundOpen.load())
    {
        return ClientFailed(0);
    }
    // The volume is kept by the shared controller, not by the player, so GetVolume answers even
    // for a player without sound.
    CSoundControler::Instance()->SetVolume(volume, this);
    OnPortEvent(EVENT_VOLUME_CHANGED);
    return true;
}

unsigned short CPlayerPort::GetVolume()
{
    return CSoundControler::Instance()->GetVolume();
}

void CPlayerPort::Update()
{
    // The exchange clears the flag and tells whether it was set, so a closed sound is reported
    // once and a player that held none stays silent. While the controller is in another state, the
    // flag is not touched.
    if (CSoundControler::Instance()->GetState() == CSoundControler::STATE_SOUND_CLOSED && m_bSoundOpen.exchange(false))
    {
        OnPortEvent(EVENT_SOUND_CLOSED);
    }
}

void CPlayerPort::DisplayCBFun(int port, char* buffer, int32_t size, int32_t width, int32_t height, int32_t,
                               int32_t type, int32_t)
{
    // Out of the map only after the port stopped, so the player outlives this call.
    CPlayerPort* player = PortMap().Find(port);
    // A port that is no longer in the map has its picture dropped.
    if (player != nullptr)
    {
        player->m_snapshot.OnPicture(buffer, size, width, height, type);
    }
}

void CPlayerPort::PlayEndCallBack(int port, void*)
{
    // The user value is the player; it is found through the port map all the same.
    CPlayerPort* player = PortMap().Find(port);
    if (player != nullptr)
    {
        // This runs on the library's thread; the file player passes it to its observers, the
        // stream player ignores it.
        player->OnPortEvent(EVENT_FILE_END);
    }
}

// As with the file end, the user value is ignored and a port without a player does nothing.
void CPlayerPort::DecodeFailCallBack(int port, void*)
{
    CPlayerPort* player = PortMap().Find(port);
    if (player != nullptr)
    {
        player->OnPortEvent(EVENT_DECODE_FAILED);
    }
}
}  // namespace Kestrel

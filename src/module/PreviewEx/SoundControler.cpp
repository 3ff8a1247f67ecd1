#include "SoundControler.h"

#include "Error.h"
#include "PlayKit.h"

namespace Kestrel {
CSoundControler::CSoundControler() = default;

CSoundControler::~CSoundControler()
{
    OSAL_MutexGuard lock(m_mutex);
    if (m_bSoundOpened && m_pOwner != nullptr)
    {
        CloseLocked();
    }
}

bool CSoundControler::CloseLocked()
{
    const BOOL stopped = PlayKit_StopSound();
    m_bSoundOpened = false;
    NotifyObservers(STATE_SOUND_CLOSED);
    // An owner that has gone has left the subject already; it is never reached through the pointer.
    if (m_pOwner != nullptr && IsRegisterObserver(m_pOwner))
    {
        m_pOwner->UnregisterWith(this);
    }
    m_pOwner = nullptr;
    m_iPort = -1;
    return stopped == TRUE;
}

bool CSoundControler::OpenSound(int port, CObserver* owner)
{
    OSAL_MutexGuard lock(m_mutex);
    if (port < 0 || owner == nullptr)
    {
        m_iErrorSource = ERROR_SOURCE_CLIENT;
        m_iErrorCode = 0;
        return false;
    }
    if (m_bSoundOpened && m_pOwner != nullptr)
    {
        CloseLocked();
    }
    if (PlayKit_PlaySound(port) != TRUE)
    {
        m_iErrorSource = ERROR_SOURCE_PLAYKIT;
        m_iErrorCode = static_cast<uint32_t>(PlayKit_GetLastError(port));
        return false;
    }
    PlayKit_SetVolume(port, m_wVolume);
    m_pOwner = owner;
    m_iPort = port;
    owner->RegisterWith(this);
    m_bSoundOpened = true;
    NotifyObservers(STATE_SOUND_OPENED);
    return true;
}

bool CSoundControler::CloseSound(CObserver* owner)
{
    OSAL_MutexGuard lock(m_mutex);
    if (!m_bSoundOpened || owner == nullptr || owner != m_pOwner)
    {
        return true;
    }
    return CloseLocked();
}

bool CSoundControler::IsSoundOpened(CObserver* owner)
{
    OSAL_MutexGuard lock(m_mutex);
    return m_bSoundOpened && owner != nullptr && owner == m_pOwner;
}

uint16_t CSoundControler::GetVolume()
{
    OSAL_MutexGuard lock(m_mutex);
    return m_wVolume;
}

void CSoundControler::SetVolume(uint16_t volume, CObserver* caller)
{
    OSAL_MutexGuard lock(m_mutex);
    if (caller != nullptr)
    {
        caller->UnregisterWith(this);
    }
    if (volume != m_wVolume)
    {
        m_wVolume = volume;
        if (m_iPort >= 0)
        {
            PlayKit_SetVolume(m_iPort, volume);
        }
        NotifyObservers(STATE_VOLUME_CHANGED);
    }
    if (caller != nullptr)
    {
        caller->RegisterWith(this);
    }
}
}  // namespace Kestrel

#pragma once
// The one sound output of the player library: at most one owner (a stream player or the local
// file player) holds it; opening it for another owner takes it from the current one, who is told
// (state 3). Also keeps the one volume every player uses. CSingleton<CSoundControler>::Instance().
//
// Threads: OpenSound and SetVolume from the GUI thread, CloseSound also from players' worker and
// data threads. m_mutex (re-entrant) guards every member and is held across the notifications, so
// a take-over and a close never interleave; observers may call IsSoundOpened from their Update.

#include <cstdint>

#include "ObservableState.h"
#include "Observer.h"
#include "Singleton.h"
#include "osal.h"

namespace Kestrel {
class CObservableSoundControler : public CStateObservable<int32_t>
{
public:
    enum StateType
    {
        STATE_VOLUME_CHANGED = 1,
        STATE_SOUND_OPENED = 2,
        STATE_SOUND_CLOSED = 3,
    };
};

class CSoundControler : public CObservableSoundControler
{
public:
    CSoundControler();
    ~CSoundControler() override;
    CSoundControler(const CSoundControler&) = delete;
    CSoundControler& operator=(const CSoundControler&) = delete;

    static CSoundControler* Instance() { return CSingleton<CSoundControler>::Instance(); }

    // Opens the sound of the port for the owner, taking it from the current owner first. False with
    // the error pair (0, 0) for a negative port or no owner, (5, player error) when the player
    // refuses (the old owner has lost the sound all the same).
    bool OpenSound(int port, CObserver* owner);
    // Closes the sound when the owner holds it; true when it does not. Else whether the player
    // stopped the sound.
    bool CloseSound(CObserver* owner);
    // Sound is open and held by exactly this owner.
    bool IsSoundOpened(CObserver* owner);
    uint16_t GetVolume();
    // Stores and applies a new volume (state 1 to everyone but the caller); the caller is an
    // observer of the controller afterwards.
    void SetVolume(uint16_t volume, CObserver* caller);

    // Error pair of the last failure: source 0 (client) or 5 (player library), and its number.
    int32_t m_iErrorSource = 0;
    uint32_t m_iErrorCode = 0;

    // Read under m_mutex (public members of the Part; tests read them).
    bool m_bSoundOpened = false;
    CObserver* m_pOwner = nullptr;
    uint16_t m_wVolume = 0x7FFF;
    int32_t m_iPort = -1;

private:
    // Stops the sound and lets the owner go; m_mutex held.
    bool CloseLocked();

    OSAL_Mutex m_mutex{OSAL_MUTEX_RECURSIVE};
};
}  // namespace Kestrel

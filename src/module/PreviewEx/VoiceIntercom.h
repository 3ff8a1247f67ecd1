#pragma once
// Voice talk with one device at a time (CVoiceIntercom, by login id), the talk tied to a camera entry
// (CStreamVoiceIntercom), reached through CSingleton<...>::Instance().
//
// CVoiceIntercom states: 1 talk started, 2 talk stopped, 3 talk broken (just before 2 when the SDK
// reported the break). CStreamVoiceIntercom states: 1 talk started through GetStream(), 2 stopped,
// 3 broken.
//
// Threads: calls come from the GUI thread (windows, dialogs), from device logouts on login threads and
// from the SDK's exception thread (StopVoice with bException true). CVoiceIntercom::m_mutex serialises
// start and stop and is held while it notifies; its observers must not start or stop a talk from inside
// Update. CStreamVoiceIntercom::m_mutex serialises stop requests; the lock order is always stream
// intercom, then voice intercom. The talk handles and login id are atomics; m_hStream changes only in
// CStreamVoiceIntercom::StartVoice and is copied, compared and replaced under m_streamMutex (held for
// nothing else), so GetStream may be called from any thread.

#include <atomic>
#include <cstdint>
#include <mutex>

#include "Error.h"
#include "Handle.h"
#include "ObservableState.h"
#include "Observer.h"
#include "Singleton.h"
#include "Stream.h"
#include "osal.h"

namespace Kestrel {
class CObservableVoiceIntercom : public CStateObservable<int32_t>
{
public:
    enum StateType : int32_t
    {
        STATE_VOICE_START = 1,
        STATE_VOICE_STOP = 2,
        STATE_VOICE_EXCEPTION = 3,
    };
};

class CVoiceIntercom : public CObservableVoiceIntercom, public CBaseErrorCode
{
public:
    CVoiceIntercom() = default;
    ~CVoiceIntercom() override;

    // Serves the devices' talk (DeviceVoice.h) through the process's talk object.
    static void InstallDeviceVoice();

    // Starts a talk with the device of the login (stopping a talk with another device first); true when a
    // talk with it runs. A negative login id gives false with no error set.
    bool StartVoice(int32_t lUserID);
    // Stops the talk when it runs with exactly this login id; bException sends 3 before the 2.
    void StopVoice(int32_t lUserID, bool bException);

    bool IsTalking() const { return m_lVoiceHandle.load() != -1; }
    // The login id of the last started talk (kept after a stop); -1 before the first.
    int32_t GetUserID() const { return m_lUserID.load(); }
    int32_t GetVoiceHandle() const { return m_lVoiceHandle.load(); }

private:
    static void VoiceDataCallBack(int32_t handle, char* data, uint32_t size, uint8_t flag, void* user);
    void StopLocked(bool bException);  // under m_mutex

    std::atomic<int32_t> m_lVoiceHandle{-1};
    std::atomic<int32_t> m_lUserID{-1};
    OSAL_Mutex m_mutex;
};

class CObservableStreamVoiceIntercom : public CStateObservable<int32_t>
{
public:
    enum StateType : int32_t
    {
        STATE_STREAM_VOICE_START = 1,
        STATE_STREAM_VOICE_STOP = 2,
        STATE_STREAM_VOICE_EXCEPTION = 3,
    };
};

class CStreamVoiceIntercom : public CObservableStreamVoiceIntercom, public CBaseErrorCode, public CObserver
{
public:
    CStreamVoiceIntercom();
    ~CStreamVoiceIntercom() override;

    // Talks with the device that hosts the camera entry's channel.
    bool StartVoice(const CHandle<CStream>& stream);
    void StopVoice(const CHandle<CStream>& stream, bool bException);
    // This object has a talk and it runs through the entry.
    bool IsVoice(const CHandle<CStream>& stream) const;
    // The entry the talk runs (or last ran) through.
    CHandle<CStream> GetStream() const;

    void Update() override;

private:
    // The login id of the device hosting the entry's channel; -1 for an empty entry or channel.
    static int32_t UserIdOf(const CHandle<CStream>& stream);

    std::atomic<int32_t> m_lVoiceHandle{-1};
    CHandle<CStream> m_hStream;  // m_streamMutex
    mutable std::mutex m_streamMutex;
    OSAL_Mutex m_mutex;
};
}  // namespace Kestrel

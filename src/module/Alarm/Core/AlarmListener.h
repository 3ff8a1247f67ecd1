#pragma once
// The listener interface of the alarm centre and the core's own alarm-log listener.
//
// Threads: Receive runs on the alarm factory's thread (or the registering thread, for the replay)
// while the centre holds its mutex; ReceiveFinishAlarm runs on the centre's thread or on the thread
// that clears the alarms, without it. Neither may register, unregister or clear from inside
// Receive. m_bRegistered is written only by the centre under its mutex.

#include <atomic>
#include <cstdint>

#include "AlarmInfo.h"

namespace Kestrel {
class CAlarmListener
{
public:
    static constexpr uint32_t s_uAny = 0xFFFFFFFFu;

    // -1 for either key means any.
    CAlarmListener(uint32_t deviceLSH, uint32_t channelLSH);
    // Unregisters when still registered. A derived listener calls UnregisterFromCenter first thing
    // in its own destructor, so the centre never calls it half-destroyed.
    virtual ~CAlarmListener();
    CAlarmListener(const CAlarmListener&) = delete;
    CAlarmListener& operator=(const CAlarmListener&) = delete;

    // A new alarm; the record is valid only during the call (Duplicate it to keep it).
    virtual void Receive(const CAlarmInfo* alarm) = 0;
    // The alarm has ended.
    virtual void ReceiveFinishAlarm(const CAlarmInfo* alarm);
    // True when alarms of this type are not wanted.
    virtual bool FilterAlarmType(AlarmType::Type type) const;

    uint32_t GetDeviceLSH() const { return m_uDeviceLSH; }
    uint32_t GetChannelLSH() const { return m_uChannelLSH; }
    bool IsRegistered() const { return m_bRegistered.load(); }

    // The centre's rule: type filter, then channel key, then device key.
    bool Wants(const CAlarmInfo& alarm) const;

protected:
    // Leaves the centre and waits for a call to this listener in progress on another thread.
    void UnregisterFromCenter();

private:
    friend class CAlarmCenter;

    const uint32_t m_uDeviceLSH;
    const uint32_t m_uChannelLSH;
    std::atomic<bool> m_bRegistered{false};
};

// Writes one row of the local alarm log per new alarm, with the logged-in user; nothing while
// nobody is logged in.
class CAlarmAppLog : public CAlarmListener
{
public:
    CAlarmAppLog(uint32_t deviceLSH = s_uAny, uint32_t channelLSH = s_uAny);
    ~CAlarmAppLog() override;

    void Receive(const CAlarmInfo* alarm) override;
};

// Keeps the channel-bound kinds of types 0 to 10: 0, 2, 3, 6, 9 and 10.
class CAlarmAppHotspot : public CAlarmListener
{
public:
    explicit CAlarmAppHotspot(uint32_t channelLSH);
    bool FilterAlarmType(AlarmType::Type type) const override;
};

class CAlarmAppViewVideo : public CAlarmListener
{
public:
    explicit CAlarmAppViewVideo(uint32_t channelLSH);
    bool FilterAlarmType(AlarmType::Type type) const override;
};

// The type filter of the hot spot and video listeners.
bool IsNotChannelAlarmType(AlarmType::Type type);
}  // namespace Kestrel

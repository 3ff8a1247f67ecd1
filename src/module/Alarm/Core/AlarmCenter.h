#pragma once
// The alarm centre: turns the stream of alarm records into alarm periods. The first record of an
// alarm is handed to the listeners, repeats only refresh its last-seen time, and an alarm not seen
// for ten seconds ends (ReceiveFinishAlarm). Records of devices or channels that are gone, and of
// channels in no camera group, are dropped. CSingleton<CAlarmCenter>::Instance().
//
// Threads: ProcessAlarm runs on the alarm factory's thread; Run on the centre's own thread;
// RegisterListener, UnregisterListener and ClearAlarms on the user-interface thread (a listener's
// destructor may unregister from any thread). m_mutex (re-entrant) guards m_lstActive, m_mapActive
// and m_lstListeners with every entry's pin and waiter counts. Receive is called with m_mutex held;
// ReceiveFinishAlarm with it released, the listener's entry pinned so that UnregisterListener waits
// for the call (unless the call runs on the unregistering thread itself). Lock order: m_mutex, then
// the device manager's and the device's locks, the handles' mutexes and the clock's mutex. StartCenter
// and Close are for the alarm manager's thread.

#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "AlarmInfo.h"
#include "AlarmListener.h"
#include "BaseThread.h"
#include "Singleton.h"
#include "osal.h"

namespace Kestrel {
class CAlarmCenter : public CSingleton<CAlarmCenter>, public CBaseThread
{
public:
    typedef std::vector<std::shared_ptr<CAlarmInfo>> AlarmList;

    CAlarmCenter();
    ~CAlarmCenter() override;

    // Adds the listener at the front and replays the active alarms to it; nothing when registered.
    void RegisterListener(CAlarmListener* listener);
    // After it returns the listener is called no more.
    void UnregisterListener(CAlarmListener* listener);

    // False when the thread already runs, else BeginThread's result.
    bool StartCenter();
    // Ends the thread; active alarms stay.
    int Close();

    // The records of one device message, in order. Records it refuses stay in the caller's list.
    void ProcessAlarm(const AlarmList& records);
    // True when the record repeats an active alarm, whose last-seen time is then refreshed.
    // Called under m_mutex.
    bool FilterAlarmInfo(const std::shared_ptr<CAlarmInfo>& record);
    // Ends every active alarm at once, telling the listeners.
    void ClearAlarms();

    // One expiry pass: what Run does before its sleep.
    void ExpireAlarms();
    size_t GetActiveCount() const;

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    struct ActiveAlarm
    {
        std::shared_ptr<CAlarmInfo> record;  // the record kept since the alarm started
        uint32_t lastSeen;                   // run-time seconds
    };
    typedef std::list<ActiveAlarm> ActiveList;

    // What makes two records the same alarm; the text views the kept record's description.
    struct AlarmKey
    {
        int32_t source;
        int32_t type;
        uint32_t device;
        uint32_t channel;
        std::string_view description;
        bool operator==(const AlarmKey& other) const
        {
            return source == other.source && type == other.type && device == other.device && channel == other.channel &&
                   description == other.description;
        }
    };
    struct AlarmKeyHash
    {
        size_t operator()(const AlarmKey& key) const;
    };
    static AlarmKey KeyOf(const CAlarmInfo& record);

    struct ListenerEntry
    {
        CAlarmListener* listener;
        int pins = 0;     // calls to it in progress (and walks resting on it)
        int waiters = 0;  // UnregisterListener calls waiting for the calls to end
        bool removed = false;
    };
    typedef std::list<ListenerEntry> ListenerList;

    // Under m_mutex: the record's device and channel still exist and the channel is in a group.
    bool CheckResource(const CAlarmInfo& record) const;
    // Under m_mutex: every wanting listener's Receive.
    void NotifyReceive(const CAlarmInfo& record);
    // Under m_mutex (held once by this thread): ReceiveFinishAlarm of every wanting listener, the
    // mutex released around each call.
    void NotifyFinish(const CAlarmInfo& record);
    // Under m_mutex: takes the longest unseen alarm off both lists.
    std::shared_ptr<CAlarmInfo> TakeFront();
    // Under m_mutex: erases a removed entry nobody uses any more; returns the next entry.
    ListenerList::iterator Release(ListenerList::iterator entry);

    ActiveList m_lstActive;  // longest unseen first
    std::unordered_map<AlarmKey, ActiveList::iterator, AlarmKeyHash> m_mapActive;
    ListenerList m_lstListeners;  // most recently registered first
    mutable OSAL_Mutex m_mutex;
    std::condition_variable_any m_cvCalls;  // an entry's pin count fell
};
}  // namespace Kestrel

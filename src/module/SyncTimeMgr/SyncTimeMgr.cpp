#include "SyncTimeMgr.h"

#include <algorithm>
#include <cctype>

#include "DeviceMgr.h"
#include "KXLocalTime.h"
#include "LogService.h"
#include "SystemCfgMgr.h"

namespace Kestrel {
namespace {
const unsigned kSleepSliceMs = 50;

class CSystemClock : public CSyncTimeMgr::CClock
{
public:
    time_t Now() override { return time(nullptr); }
    void Sleep(unsigned milliseconds) override { OSAL_Sleep(milliseconds); }
};

class CCoreSource : public CSyncTimeMgr::CSource
{
public:
    bool IsAutoSyncTime() override
    {
        const CSystemCfg* cfg = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
        return cfg != nullptr && cfg->GetIsAutoSyncTime();
    }
    std::string GetSyncTime() override
    {
        const CSystemCfg* cfg = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
        return cfg != nullptr ? cfg->GetSyncTime() : std::string();
    }
    bool CheckTimeAll(std::vector<tagDeviceData>& succeeded, std::vector<tagDeviceData>& failed) override
    {
        return CSingleton<CDeviceMgr>::Instance()->CheckTimeAll(succeeded, failed);
    }
};

// "HH:MM:SS" exactly, as the clock's own "%H:%M:%S" text would read.
bool ParseTimeOfDay(const std::string& text, int& hour, int& minute, int& second)
{
    if (text.size() != 8 || text[2] != ':' || text[5] != ':')
    {
        return false;
    }
    for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u})
    {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
        {
            return false;
        }
    }
    hour = (text[0] - '0') * 10 + (text[1] - '0');
    minute = (text[3] - '0') * 10 + (text[4] - '0');
    second = (text[6] - '0') * 10 + (text[7] - '0');
    return hour <= 23 && minute <= 59 && second <= 59;
}

// The moment of that time of day on the local day of `day`, `dayShift` days later.
time_t AtTimeOfDay(time_t day, int dayShift, int hour, int minute, int second)
{
    kxwire::LocalFields parts;
    if (!kxwire::SecondsToLocal(day, &parts))
    {
        return -1;
    }
    parts.day += dayShift;
    parts.hour = hour;
    parts.minute = minute;
    parts.second = second;
    return static_cast<time_t>(kxwire::LocalToSeconds(parts));
}
}  // namespace

CSyncTimeMgr::CSyncTimeMgr() : m_pClock(std::make_shared<CSystemClock>()), m_pSource(std::make_shared<CCoreSource>()) {}

CSyncTimeMgr::~CSyncTimeMgr()
{
    EndThread();
}

void CSyncTimeMgr::InitSyncTimeMgr()
{
    if (m_pSource->IsAutoSyncTime())
    {
        BeginThread();
    }
}

void CSyncTimeMgr::UninitSyncTimeMgr()
{
    EndThread();
}

bool CSyncTimeMgr::StartSyncTime()
{
    return BeginThread();
}

void CSyncTimeMgr::StopSyncTime()
{
    EndThread();
}

std::vector<tagDeviceData> CSyncTimeMgr::GetLastSuccDeviceDatas() const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_vecSuccDevices;
}

std::vector<tagDeviceData> CSyncTimeMgr::GetLastFailDeviceDatas() const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_vecFailDevices;
}

void CSyncTimeMgr::SetClock(std::shared_ptr<CClock> clock)
{
    m_pClock = clock ? std::move(clock) : std::make_shared<CSystemClock>();
}

void CSyncTimeMgr::SetSource(std::shared_ptr<CSource> source)
{
    m_pSource = source ? std::move(source) : std::make_shared<CCoreSource>();
}

bool CSyncTimeMgr::IsDue(const std::string& setting, time_t previous, time_t now, time_t& lastFired)
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!ParseTimeOfDay(setting, hour, minute, second) || now < 0 || previous >= now)
    {
        return false;
    }
    // Today's moment, and yesterday's for a span that crossed midnight.
    for (int shift : {0, -1})
    {
        const time_t moment = AtTimeOfDay(now, shift, hour, minute, second);
        if (moment != -1 && moment > previous && moment <= now && moment != lastFired)
        {
            lastFired = moment;
            return true;
        }
    }
    return false;
}

bool CSyncTimeMgr::InitInstance()
{
    m_lastSample = -1;
    WriteLog(LOG_INF, __FILE__, __LINE__, "[CSyncTimeMgr]time synchronisation thread started");
    return true;
}

void CSyncTimeMgr::ExitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[CSyncTimeMgr]time synchronisation thread ended");
}

bool CSyncTimeMgr::Run()
{
    const std::string setting = m_pSource->GetSyncTime();
    const time_t now = m_pClock->Now();
    // The first sample after a start covers its own second only.
    const time_t previous = m_lastSample == -1 ? now - 1 : m_lastSample;
    if (now >= 0)
    {
        m_lastSample = now;
    }
    if (IsDue(setting, previous, now, m_lastFired))
    {
        {
            OSAL_MutexGuard lock(m_mutex);
            m_pSource->CheckTimeAll(m_vecSuccDevices, m_vecFailDevices);
        }
        NotifyObservers(SyncTimeState::SYNC_FINISHED);
    }
    // Sleep in slices so that a stop is not held up for the whole cycle.
    for (unsigned slept = 0; slept < CycleMs && !IsStopRequested(); slept += kSleepSliceMs)
    {
        m_pClock->Sleep(std::min(kSleepSliceMs, CycleMs - slept));
    }
    return true;
}
}  // namespace Kestrel

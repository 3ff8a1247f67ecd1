#include "AlarmListener.h"

#include "AlarmCenter.h"
#include "LocalLogMgr.h"
#include "Singleton.h"
#include "UserDataProcess.h"
#include "UserMgr.h"

namespace Kestrel {
CAlarmListener::CAlarmListener(uint32_t deviceLSH, uint32_t channelLSH)
    : m_uDeviceLSH(deviceLSH), m_uChannelLSH(channelLSH)
{
}

CAlarmListener::~CAlarmListener()
{
    UnregisterFromCenter();
}

void CAlarmListener::UnregisterFromCenter()
{
    if (m_bRegistered.load())
    {
        CSingleton<CAlarmCenter>::Instance()->UnregisterListener(this);
    }
}

void CAlarmListener::ReceiveFinishAlarm(const CAlarmInfo* /*alarm*/) {}

bool CAlarmListener::FilterAlarmType(AlarmType::Type /*type*/) const
{
    return false;
}

bool CAlarmListener::Wants(const CAlarmInfo& alarm) const
{
    if (FilterAlarmType(alarm.GetAlarmType()))
    {
        return false;
    }
    if (m_uChannelLSH != s_uAny)
    {
        return m_uChannelLSH == alarm.GetChannelLSH();
    }
    if (m_uDeviceLSH != s_uAny)
    {
        return m_uDeviceLSH == alarm.GetDeviceLSH();
    }
    return true;
}

CAlarmAppLog::CAlarmAppLog(uint32_t deviceLSH, uint32_t channelLSH) : CAlarmListener(deviceLSH, channelLSH) {}

CAlarmAppLog::~CAlarmAppLog()
{
    UnregisterFromCenter();
}

void CAlarmAppLog::Receive(const CAlarmInfo* alarm)
{
    if (alarm == nullptr)
    {
        return;
    }
    tagUserData user;
    if (!CSingleton<CUserMgr>::Instance()->GetCurrentUserData(user))
    {
        return;
    }
    const uint32_t none = CAlarmInfo::s_uNoChannel;
    uint32_t device = none;
    uint32_t nvr = none;
    uint32_t decoder = none;
    uint32_t channel = alarm->GetChannelLSH();
    switch (alarm->GetSource())
    {
        case CAlarmInfo::SOURCE_DEVICE:
            device = alarm->GetDeviceLSH();
            break;
        case CAlarmInfo::SOURCE_NVR:
            nvr = alarm->GetDeviceLSH();
            break;
        case CAlarmInfo::SOURCE_DECODER:
            decoder = alarm->GetDeviceLSH();
            break;
        default:
            channel = none;
            break;
    }
    CSingleton<CLocalLogMgr>::Instance()->AddAlarmLog(device, channel, nvr, decoder, alarm->GetAlarmTime(),
                                                      static_cast<enum tagALarmLog::LogType>(alarm->GetAlarmType()),
                                                      alarm->GetContent(), alarm->GetDescription(), user.LSH);
}

bool IsNotChannelAlarmType(AlarmType::Type type)
{
    const uint32_t number = static_cast<uint32_t>(type);
    if (number > 10)
    {
        return true;
    }
    switch (number)
    {
        case 1:
        case 4:
        case 5:
        case 7:
        case 8:
            return true;
        default:
            return false;
    }
}

CAlarmAppHotspot::CAlarmAppHotspot(uint32_t channelLSH) : CAlarmListener(s_uAny, channelLSH) {}

bool CAlarmAppHotspot::FilterAlarmType(AlarmType::Type type) const
{
    return IsNotChannelAlarmType(type);
}

CAlarmAppViewVideo::CAlarmAppViewVideo(uint32_t channelLSH) : CAlarmListener(s_uAny, channelLSH) {}

bool CAlarmAppViewVideo::FilterAlarmType(AlarmType::Type type) const
{
    return IsNotChannelAlarmType(type);
}
}  // namespace Kestrel

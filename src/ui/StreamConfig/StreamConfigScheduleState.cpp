#include "StreamConfigScheduleState.h"

#include "StreamConfigRules.h"

using Kestrel::CStreamCfgBusiness;

namespace KestrelStreamConfig {

void SchedulePageBlocks::Reset()
{
    *this = SchedulePageBlocks();
}

void SchedulePageBlocks::Read(int loginId, int channel, const ScheduleSupport& support)
{
    states.record = ReadBlock(record, recordDevice, [&](NET_KX_RECORD_V30* block) {
        return CStreamCfgBusiness::GetRecordParameters(loginId, channel, block);
    });
    states.cabac = ReadBlock(cabac, cabacDevice, [&](tagNET_KX_STREAM_CABAC* block) {
        return CStreamCfgBusiness::GetCabacPatameters(loginId, channel, block);
    });
    if (support.holidaySettings)
    {
        states.holiday = ReadBlock(holiday, holidayDevice, [&](tagNET_KX_HOLIDAY_RECORD* block) {
            return CStreamCfgBusiness::GetRecordHolidayParameters(loginId, channel, block);
        });
    }
    if (support.captureSched)
    {
        states.captureSched = ReadBlock(captureSched, captureSchedDevice, [&](tagNET_KX_SCHED_CAPTURECFG* block) {
            return CStreamCfgBusiness::GetSnapshotSchedParameters(loginId, channel, block);
        });
    }
    if (support.captureCfg)
    {
        states.captureCfg = ReadBlock(captureCfg, captureCfgDevice, [&](tagNET_KX_JPEG_CAPTURE_CFG* block) {
            return CStreamCfgBusiness::GetSnapshotCfgParameters(loginId, channel, block);
        });
    }
}

ScheduleBlocks SchedulePageBlocks::Differs() const
{
    ScheduleBlocks differs;
    differs.record = BlocksDiffer(&record, &recordDevice, sizeof record);
    differs.cabac = BlocksDiffer(&cabac, &cabacDevice, sizeof cabac);
    differs.holiday = BlocksDiffer(&holiday, &holidayDevice, sizeof holiday);
    differs.captureCfg = BlocksDiffer(&captureCfg, &captureCfgDevice, sizeof captureCfg);
    differs.captureSched = BlocksDiffer(&captureSched, &captureSchedDevice, sizeof captureSched);
    return differs;
}

void SchedulePageBlocks::Restore()
{
    record = recordDevice;
    cabac = cabacDevice;
    holiday = holidayDevice;
    captureSched = captureSchedDevice;
    captureCfg = captureCfgDevice;
}

}  // namespace KestrelStreamConfig

#pragma once
// The Schedule page's data for one camera: the working and device copies of its five blocks
// (record schedule, CABAC, holiday record schedule, capture schedule, capture settings) and where
// each stands.
//
// Threads: GUI thread only. Read is synchronous SDK calls.

#include "KXRecords.h"
#include "StreamCfgBusiness.h"
#include "StreamConfigScheduleRules.h"

namespace KestrelStreamConfig {

struct SchedulePageBlocks
{
    // Forgets the camera's blocks.
    void Reset();
    // Reads the record and CABAC blocks, and the holiday, capture schedule and capture settings
    // blocks where the camera supports them; each device copy is the block as read.
    void Read(int loginId, int channel, const ScheduleSupport& support);
    // The blocks whose working copy differs from the device copy.
    ScheduleBlocks Differs() const;
    // Every working copy back to the device's.
    void Restore();

    // Device blocks are packed records; kept 8-aligned so that their 32-bit fields are.
    alignas(8) NET_KX_RECORD_V30 record{};
    alignas(8) NET_KX_RECORD_V30 recordDevice{};
    alignas(8) tagNET_KX_STREAM_CABAC cabac{};
    alignas(8) tagNET_KX_STREAM_CABAC cabacDevice{};
    alignas(8) tagNET_KX_HOLIDAY_RECORD holiday{};
    alignas(8) tagNET_KX_HOLIDAY_RECORD holidayDevice{};
    alignas(8) tagNET_KX_SCHED_CAPTURECFG captureSched{};
    alignas(8) tagNET_KX_SCHED_CAPTURECFG captureSchedDevice{};
    alignas(8) tagNET_KX_JPEG_CAPTURE_CFG captureCfg{};
    alignas(8) tagNET_KX_JPEG_CAPTURE_CFG captureCfgDevice{};
    ScheduleStates states;
};

}  // namespace KestrelStreamConfig

#pragma once
// Device-level parameter blocks of the camera settings: one synchronous SDK request each (several for
// the alarm outputs). Every reader returns 0 on success and -1 on failure: -1 at once for a negative
// login id or a null target; otherwise the device's block is read into a zeroed buffer and copied to
// the target only on success.
//
// The wrappers of one page live in a .cpp file of their own (DeviceCfgBusiness.cpp: the blocks read
// when a camera is loaded); all use CfgCall.h.
//
// Threads: any; each call blocks until the device answers.

#include "KXRecords.h"

namespace Kestrel {
class CDeviceCfgBusiness
{
public:
    // ---- Read when a camera is loaded (DeviceCfgBusiness.cpp) ----
    // Command 1100.
    static int GetDeviceV40Parameters(int loginId, NET_KX_DEVICECFG_V40* cfg);
    // Command 1062.
    static int GetIPParametersV40(int loginId, tagNET_KX_IPPARACFG_V40* cfg);
    // Command 1028; byte 14 non-zero: NTSC.
    static int GetVideoOutInfo(int loginId, NET_KX_VIDEOOUT_V30* videoOut);
    // The device block (100) for the number of alarm outputs, the IP alarm output table (1052, when
    // the device has IP channels), then each output below that number and each assigned IP output
    // (1026) into outputs[NET_KX_MAX_ALARMOUT_V30] (index k, and 32 + j for IP output j). Entries not
    // read stay zero. holidays, when not null, is zeroed: the outputs keep no holiday blocks of their
    // own. -1 when the device block cannot be read (everything then stays zero).
    static int GetAlarmOutputSettings(int loginId, NET_KX_ALARMOUTCFG_V30* outputs, NET_KX_IPALARMOUTCFG* ipOutputs,
                                      tagNET_KX_HOLIDAY_HANDLE* holidays);
};
}  // namespace Kestrel

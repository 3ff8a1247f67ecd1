#pragma once
// The decisions of the Tampering and Video Loss pages that need no widget: what the tampering
// value stores, which linkage bits each page manages, and which blocks a save writes.
//
// Threads: pure functions; any thread.

#include <QRect>

#include <cstdint>

#include "StreamConfigAlarmRules.h"
#include "StreamConfigDrawingRules.h"
#include "StreamConfigRules.h"

namespace KestrelStreamConfig {
constexpr uint32_t kTamperSensitivityMin = 1;
constexpr uint32_t kTamperSensitivityMax = 3;

// The tampering field: 0 while detection is off, else the slider's sensitivity kept within 1 to 3.
uint32_t TamperValueOf(bool enabled, int slider);

// The tampering area a save stores from the pane's rectangle: the area held when the rectangle is
// the one it shows (an odd device coordinate is not rounded down by a save), else the rectangle's.
DeviceArea TamperAreaToSave(const DeviceArea& held, const QRect& paneRect);

// The linkage bits of the Tampering or Video Loss page (no FTP box on either): tampering never
// sets the monitor bit on a PC-based NVR, video loss keeps its hidden box's bit there.
LinkageScope AlarmPageLinkageScope(DetectionPage page, int deviceType);

// What one of the two pages holds: its block and holiday block, read or not, and changed or not.
struct AlarmPageBlocks
{
    BlockState block = BlockState::NotRead;
    BlockState holiday = BlockState::NotRead;
    bool holidaySupported = false;  // the device type keeps holiday rows
    bool blockDiffers = false;
    bool holidayDiffers = false;
};
// The holiday block is written only where the device keeps it and it was read.
bool HolidayWritable(const AlarmPageBlocks& blocks);
bool IsAlarmPageChanged(const AlarmPageBlocks& blocks);
}  // namespace KestrelStreamConfig

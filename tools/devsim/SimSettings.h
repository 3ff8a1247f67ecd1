#pragma once
// The camera settings a device serves (docs/devsim-settings.md): its ability documents, PTZ protocol
// lists and the ranges it accepts on writes.
//
// Threads: any; no state.

#include <cstdint>
#include <string>
#include <vector>

#include "DevSimConfig.h"
#include "KXRecords.h"

namespace devsim {
// The root element name of an XML ability type; empty for other types.
std::string AbilityRoot(uint32_t type);
// The document a device gives for the ability of a channel (or the device, channel < 0) when its
// configuration does not override it.
std::string DefaultAbilityDocument(uint32_t type, const SimDeviceConfig& config, int channel,
                                   const std::vector<int>& channels);
// The first <channelNO> of a request; -1 when there is none or it is not a number.
int RequestChannel(const std::string& request);

// A channel's protocol list (index in channel order; -1 the device's list).
const std::vector<SimPtzProtocol>& ProtocolsOf(const SimDeviceConfig& config, int channelIndex);
// The answer block: up to 200 entries, the count as the list has it (a device may claim more).
void FillProtocols(const std::vector<SimPtzProtocol>& protocols, NET_KX_PTZCFG* block);

// The channel's decoder block as the device starts with it; the bytes no page shows are non-zero,
// so that a writer that keeps them shows it.
void FillDecoder(const SimDeviceConfig& config, NET_KX_DECODERCFG_V30* block);
// Whether a written decoder block is within the device's ranges: baud 0 to 14, data bits 0 to 3, stop
// bits 0 to 1, parity and flow control 0 to 2, address 0 to 255, and a protocol of the channel's list
// (0 when the list is empty).
bool DecoderInRange(const NET_KX_DECODERCFG_V30& block, const std::vector<SimPtzProtocol>& protocols);

// The stream compression ability (0x401) for a stream of the condition (1 main, 2 sub, 3 event): a
// frame-rate group (type 4) up to the stream's frame rate and a bitrate group (type 6) up to 16384
// Kbps for pictures of 1280 x 720 and more as the condition's record sets them, else 4096 Kbps.
// False for another stream number.
bool FillStreamCompressionAbility(const SimDeviceConfig& config, const NET_KX_COMPRESSION_ABILITY_COND& query,
                                  NET_KX_COMPRESSIONCFG_ABILITY* answer);
}  // namespace devsim

namespace devsim {
// ---- quality page (SimSettingsQuality.cpp) ----
// A written compression block: in each of the main, event and sub records a stream type of 0 or 1
// (the event record's bit 7 aside), bitrate type 0 or 1, quality 0 to 5, a bitrate code 1 to 27 or a
// self-defined 32 to 16384 Kbps, frame rate code 0 to 16, I-frame interval 1 to 400, frame type 0 to
// 2, encoding 0, 1, 2, 7 or 255 and complexity 0 to 2.
bool CompressionInRange(const NET_KX_COMPRESSIONCFG_V30& block);
// Audio encodings 0, 1, 2 and 6.
bool AudioCompressionInRange(const tagNET_KX_COMPRESSION_AUDIO& block);
// Interface types 0 to 5.
bool AccessCameraInRange(const tagNET_KX_ACCESS_CAMERA_INFO& block);
// The blocks as a device starts with them; the bytes no page shows are non-zero.
void FillAudioCompression(const SimDeviceConfig& config, tagNET_KX_COMPRESSION_AUDIO* block);
void FillAccessCamera(const SimDeviceConfig& config, int channel, tagNET_KX_ACCESS_CAMERA_INFO* block);
void FillCameraParam(tagNET_KX_CAMERAPARAMCFG* block);
// Schedule page (SimSettingsSchedule.cpp). The holiday table: entry 0 enabled when the device has
// holidays.
void FillHolidayTable(const SimDeviceConfig& config, tagNET_KX_HOLIDAY_PARAM_CFG* table);
// A channel's holiday record schedule and capture schedule as the device starts: all day, type 0.
void FillHolidayRecord(tagNET_KX_HOLIDAY_RECORD* block);
void FillCaptureSchedule(tagNET_KX_SCHED_CAPTURECFG* block);
// Whether a written holiday record or capture schedule is within the device's ranges: flags 0 or 1,
// types 0 to 13, spans from hh:mm (0 to 23, 0 to 59) to a later hh:mm or 24:00, or all zero.
bool HolidayRecordInRange(const tagNET_KX_HOLIDAY_RECORD& block);
bool CaptureScheduleInRange(const tagNET_KX_SCHED_CAPTURECFG& block);
// ---- Display page (SimSettingsDisplay.cpp) ----
// The picture configuration's name and date display and privacy masks as a channel starts with them:
// name and date shown, privacy masks off.
void FillPictureDisplay(const SimDeviceConfig& config, NET_KX_PICCFG_V30* block);
// A written picture configuration's display fields and masks are within the device's ranges: name
// and date positions inside the 704 x 576 picture (704 x 480 on an NTSC device), date format 0 to 5,
// hour type 0 or 1, attribute 1 to 4, font size 0 to 2, each mask inside the picture.
bool PictureDisplayInRange(const SimDeviceConfig& config, const NET_KX_PICCFG_V30& block);
// The text lines as a channel starts with them (one line shown), and whether written ones are within
// range: each length at most 44 and that of its text, each position inside the picture.
void FillShowString(const SimDeviceConfig& config, NET_KX_SHOWSTRING_V30* block);
bool ShowStringInRange(const SimDeviceConfig& config, const NET_KX_SHOWSTRING_V30& block);
// ---- Motion page (SimSettingsMotion.cpp) ----
void FillMotion(const SimDeviceConfig& config, NET_KX_MOTION_V30* block);
bool MotionInRange(const SimDeviceConfig& config, const NET_KX_MOTION_V30& block);
// The holiday rows of the arming schedules (1242, 1244, 1246).
void FillHolidayHandle(tagNET_KX_HOLIDAY_HANDLE* block);
bool HolidayHandleInRange(const tagNET_KX_HOLIDAY_HANDLE& block);
// ---- Tampering and video-loss pages (SimSettingsAlarm.cpp) ----
// A channel starts with tampering off (its area the middle quarter of the picture, upload to the
// centre) and video loss on (monitor, audio, centre); both armed all day.
void FillCover(const SimDeviceConfig& config, NET_KX_HIDEALARM_V30* block);
// Sensitivity 0 to 3, the area inside 704 x 576 (480 NTSC), the arming week in range.
bool CoverInRange(const SimDeviceConfig& config, const NET_KX_HIDEALARM_V30& block);
void FillVideoLoss(const SimDeviceConfig& config, NET_KX_VILOST_V30* block);
// Enable 0 or 1, the arming week in range.
bool VideoLossInRange(const NET_KX_VILOST_V30& block);
// An arming span is all zero or runs from hh:mm (0 to 23, 0 to 59) to a later hh:mm or 24:00.
bool ArmingSpanInRange(const NET_KX_SCHEDTIME_ARM& span);
bool ArmingWeekInRange(const NET_KX_SCHEDTIME_ARM (&week)[7][8]);
// The arming week as a device starts with it: 00:00 to 24:00 every day.
void FillAllDayWeek(NET_KX_SCHEDTIME_ARM (&week)[7][8]);
// The times of any schedule span: all zero, or hh:mm (0 to 23, 0 to 59) to a later hh:mm or 24:00
// (SimSettingsSchedule.cpp).
bool SpanTimesInRange(uint8_t startHour, uint8_t startMin, uint8_t stopHour, uint8_t stopMin);
// ---- Recording and capture dialogs (SimSettingsRecord.cpp) ----
// The document a device gives for an ability of a channel: its configuration's override, else the
// generated one.
std::string AbilityDocumentOf(uint32_t type, const SimDeviceConfig& config, int channel,
                              const std::vector<int>& channels);
// The blocks as a channel starts with them; the bytes no dialog names are non-zero, so that a
// writer that keeps them shows it.
void FillRecord(NET_KX_RECORD_V30* block);
void FillCabac(tagNET_KX_STREAM_CABAC* block);
void FillJpegCapture(tagNET_KX_JPEG_CAPTURE_CFG* block);
// The keeping duration's maximum of a channel input ability document: its recorderDuration's "max",
// 60 when there is none.
int RecordDurationMax(const std::string& channelInputDocument);
// Whether a written block is within the device's ranges (docs/devsim-settings.md).
bool RecordInRange(const NET_KX_RECORD_V30& block, int durationMax);
bool CabacInRange(const tagNET_KX_STREAM_CABAC& block);
bool JpegCaptureInRange(const tagNET_KX_JPEG_CAPTURE_CFG& block, const std::string& jpegAbilityDocument);
}  // namespace devsim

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

namespace devsim
{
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

#pragma once
// Channel parameter blocks of the camera settings: one synchronous SDK request each. Every wrapper
// returns 0 on success and -1 on failure: -1 at once, without a call, for a negative login id or
// channel or a null block; a reader fills a zeroed buffer and copies it to the target only on success
// (a failed read leaves the target untouched); a writer sends the block as the caller left it.
//
// The wrappers of one page live in a .cpp file of their own (StreamCfgBusinessPtz.cpp,
// StreamCfgBusinessAudio.cpp, ...); all use CfgCall.h.
//
// Threads: any; each call blocks until the device answers.

#include <cstdint>
#include <string>

#include "KXRecords.h"

// The picture values of the settings view: brightness, contrast, saturation and hue as levels 1 to
// 10, sharpness and noise reduction as the camera gives them.
struct _tagPictureColor
{
    int32_t nBrightness;
    int32_t nContrast;
    int32_t nSaturation;
    int32_t nHue;
    int32_t nSharpness;
    int32_t nDenoising;
};

// The name and date display of the settings view, filled from the picture configuration (60 bytes).
struct _tagOSDParameters
{
    int32_t dwShowChanName;      // 0: 1 shown
    uint16_t wShowNameTopLeftX;  // 4: device coordinates
    uint16_t wShowNameTopLeftY;  // 6
    uint8_t sChanName[36];       // 8: device code page; the first 32 bytes are the device's name field
    int32_t dwShowOsd;           // 44: nonzero shown
    uint16_t wOSDTopLeftX;       // 48
    uint16_t wOSDTopLeftY;       // 50
    uint8_t byOSDType;           // 52: date format 0 to 5
    uint8_t byDispWeek;          // 53
    uint8_t byOSDAttrib;         // 54
    uint8_t byHourOSDType;       // 55
    uint8_t byFontSize;          // 56
    uint8_t byRes[3];            // 57
};
static_assert(sizeof(_tagOSDParameters) == 60, "display record is 60 bytes");

// The privacy masks of the picture configuration (its bytes 7640 to 7675).
struct _tagPrivacyParameters
{
    int32_t dwEnableHide;        // 0: nonzero masks on
    uint16_t struShelter[4][4];  // 4: x, y, width, height per mask, device coordinates
};
static_assert(sizeof(_tagPrivacyParameters) == 36, "privacy record is 36 bytes");

namespace Kestrel {
class CStreamCfgBusiness
{
public:
    // ---- Audio input (StreamCfgBusinessAudio.cpp) ----
    // Commands 3201 / 3202, 8 bytes.
    static int GetAudioInputParameters(int loginId, int channel, tagNET_KX_AUDIO_INPUT_PARAM* param);
    static int SetAudioInputParameters(int loginId, int channel, tagNET_KX_AUDIO_INPUT_PARAM* param);

    // ---- PTZ (StreamCfgBusinessPtz.cpp) ----
    // Commands 1042 / 1043, 784 bytes; the writer keeps the size field as the caller left it.
    static int GetPTZParameters(int loginId, int channel, NET_KX_DECODERCFG_V30* cfg);
    static int SetPTZParameters(int loginId, int channel, NET_KX_DECODERCFG_V30* cfg);
    // The device's protocol list, and one channel's. The count is cut to the 200 entries the block
    // holds, whatever the device claims.
    static int GetPTZProtocol(int loginId, NET_KX_PTZCFG* list);
    static int GetPTZProtocolEx(int loginId, int channel, NET_KX_PTZCFG* list);
    // The name of a list entry: its bytes up to the first zero, at most 16, as the device sent them
    // (its code page; the caller decodes).
    static std::string PTZProtocolName(const NET_KX_PTZ_PROTOCOL& entry);

    // ---- Picture (StreamCfgBusinessPicture.cpp) ----
    // Commands 1286 / 1287, 248 bytes.
    static int GetVideoInputEffect(int loginId, int channel, tagNET_KX_VIDEO_INPUT_EFFECT* effect);
    static int SetVideoInputEffect(int loginId, int channel, tagNET_KX_VIDEO_INPUT_EFFECT* effect);
    // The four colour levels (1 to 10) of the channel; sharpness and noise reduction are neither read
    // nor written.
    static int GetVideoPictureParameters(int loginId, int channel, _tagPictureColor* color);
    static int SetVideoPictureParameters(int loginId, int channel, _tagPictureColor* color);
    // The default values of effect modes (6105): count conditions of 44 bytes in, count answers of 36
    // bytes out. status receives the first non-zero entry status (0 when all succeeded); the answers
    // are copied out only when the call succeeds.
    static int GetDefaultVideoEffect(int loginId, int count, tagNET_KX_DEFAULT_VIDEO_COND* condition,
                                     tagNET_KX_VIDEO_EFFECT* effect, unsigned int& status);
    // One picture value (remote control 6106, 24 bytes); the channel travels in the command.
    static int SetSingleVideoEffect(int loginId, int channel, tagNET_KX_VIDEOPARA_V40* command);

    // ---- Quality (StreamCfgBusinessQuality.cpp) ----
    // Commands 1040 / 1041, 116 bytes; the writer sends the block as the caller left it.
    static int GetCompressionParameters(int loginId, int channel, NET_KX_COMPRESSIONCFG_V30* cfg);
    static int SetCompressionParameters(int loginId, int channel, NET_KX_COMPRESSIONCFG_V30* cfg);
    // Ability 1024 with the 4-byte channel number as its condition; the whole 160232 bytes, the counts
    // bounded (BoundAbilityLists).
    static int GetCompressionAbility(int loginId, int channel, tagNET_KX_COMPRESSIONCFG_ABILITY* ability);
    // Commands 1058 / 1059, 8 bytes.
    static int GetAudioParameters(int loginId, int channel, tagNET_KX_COMPRESSION_AUDIO* audio);
    static int SetAudioParameters(int loginId, int channel, tagNET_KX_COMPRESSION_AUDIO* audio);
    // Command 6201, 68 bytes (read only; written by NET_KX_SetAccessCameraInfo).
    static int GetAccessCameraInfo(int loginId, int channel, tagNET_KX_ACCESS_CAMERA_INFO* info);
    // Command 1067, 152 bytes (read only).
    static int GetCCDParameters(int loginId, int channel, tagNET_KX_CAMERAPARAMCFG* cfg);

    // ---- Schedule (StreamCfgBusinessSchedule.cpp) ----
    // Commands 1252 / 1253, 92 bytes; the writer sets the size field to 92.
    static int GetRecordHolidayParameters(int loginId, int channel, tagNET_KX_HOLIDAY_RECORD* cfg);
    static int SetRecordHolidayParameters(int loginId, int channel, tagNET_KX_HOLIDAY_RECORD* cfg);
    // Commands 1282 / 1283, 596 bytes; the writer sets the size field to 596.
    static int GetSnapshotSchedParameters(int loginId, int channel, tagNET_KX_SCHED_CAPTURECFG* cfg);
    static int SetSnapshotSchedParameters(int loginId, int channel, tagNET_KX_SCHED_CAPTURECFG* cfg);
    // The device's holidays are switched on: any entry of its holiday table (command 1240, channel -1)
    // is enabled; false when none is or the read fails.
    static bool ParaseAllHolidayEnable(int loginId);
    // Any holiday entry enabled that lies wholly within the bytes the device returned.
    static bool AnyHolidayEnabled(const tagNET_KX_HOLIDAY_PARAM_CFG& table, uint32_t returned);

    // ---- Recording and capture dialogs (StreamCfgBusinessRecord.cpp) ----
    // Commands 1004 / 1005, 508 bytes; the writer sets the size field to 508 first.
    static int GetRecordParameters(int loginId, int channel, NET_KX_RECORD_V30* out);
    static int SetRecordParameters(int loginId, int channel, NET_KX_RECORD_V30* cfg);
    // Commands 6118 / 6119, 36 bytes; the writer sets the size field to 36 first.
    static int GetCabacPatameters(int loginId, int channel, tagNET_KX_STREAM_CABAC* out);
    static int SetCabacPatameters(int loginId, int channel, tagNET_KX_STREAM_CABAC* cfg);
    // Commands 1280 / 1281, 1840 bytes; the writer sets the size field to 1840 first.
    static int GetSnapshotCfgParameters(int loginId, int channel, tagNET_KX_JPEG_CAPTURE_CFG* out);
    static int SetSnapshotCfgParameters(int loginId, int channel, tagNET_KX_JPEG_CAPTURE_CFG* cfg);
    // The capture resolutions of a channel (ability 1026, the channel number as condition), the
    // counts bounded as BoundAbilityLists does; on failure the answer is untouched.
    static int GetCaptureResolutionAbility(int loginId, int channel, tagNET_KX_COMPRESSIONCFG_ABILITY* ability);

    // ---- Parts of the picture configuration (StreamCfgBusinessPictureCfg.cpp) ----
    // Each reads command 1002; each writer reads 1002 again, replaces only its own part and writes
    // the whole block with 1003, so the other parts stay as the device has them.
    static int GetOSDParameters(int loginId, int channel, _tagOSDParameters* osd);
    // The name and date display, and the privacy masks, of a picture configuration as read.
    static _tagOSDParameters OSDOf(const NET_KX_PICCFG_V30& picture);
    static _tagPrivacyParameters PrivacyOf(const NET_KX_PICCFG_V30& picture);
    // With keepName the device's channel name stays as it is.
    static int SetOSDParameters(int loginId, int channel, _tagOSDParameters* osd, bool keepName);
    static int GetPrivacyParameters(int loginId, int channel, _tagPrivacyParameters* privacy);
    // The result's low word is 0 or -1.
    static int64_t SetPrivacyParameters(int loginId, int channel, _tagPrivacyParameters* privacy);
    static int GetMotionParameters(int loginId, int channel, NET_KX_MOTION_V30* motion);
    static int SetMotionParameters(int loginId, int channel, NET_KX_MOTION_V30* motion);
    static int GetCoverParameters(int loginId, int channel, NET_KX_HIDEALARM_V30* cover);
    static int SetCoverParameters(int loginId, int channel, NET_KX_HIDEALARM_V30* cover);
    static int GetVideoLossParameters(int loginId, int channel, NET_KX_VILOST_V30* loss);
    static int SetVideoLossParameters(int loginId, int channel, NET_KX_VILOST_V30* loss);
    // Commands 1030 / 1031, 420 bytes.
    static int GetShowString(int loginId, int channel, NET_KX_SHOWSTRING_V30* strings);
    static int SetShowString(int loginId, int channel, NET_KX_SHOWSTRING_V30* strings);
    // The holiday row of an arming schedule: command 1242 / 1243 (motion), 1244 / 1245 (video
    // loss) or 1246 / 1247 (tampering), 276 bytes; the writer sets the size field to 276.
    static int GetMotionHolidayParameters(int loginId, int channel, uint32_t command, tagNET_KX_HOLIDAY_HANDLE* block);
    static int SetMotionHolidayParameters(int loginId, int channel, uint32_t command, tagNET_KX_HOLIDAY_HANDLE* block);

    // ---- Bounds of device answers (StreamCfgBusinessBounds.cpp) ----
    // Cuts the list count to the 12 lists the ability answer holds and each list's node count to its
    // 256 nodes, whatever the device claims.
    static void BoundAbilityLists(tagNET_KX_COMPRESSIONCFG_ABILITY* ability);

    // ---- Stream compression ability (StreamCfgBusinessCompression.cpp) ----
    // Ability 0x401 for one stream, given the settings being edited (the 140-byte condition): a
    // zeroed answer, bounded as above, copied to the caller only on success.
    static int GetStreamCompressionAbility(int loginId, const CompressionAbilityQuery* query,
                                           tagNET_KX_COMPRESSIONCFG_ABILITY* ability);

    // ---- Bitrate and resolution labels (StreamCfgBusinessText.cpp) ----
    // Kbps of a bitrate code: bit 31 set gives bits 10 to 30 (a self-defined rate); codes above 30 give 0.
    static int TransCompresstoNum(unsigned int code);
    // The display label of a resolution name (PAL or NTSC size where they differ).
    static std::string TransResolution(const std::string& name, bool pal);
};
}  // namespace Kestrel

/*
 * Fills the audio compression, access camera and camera parameter blocks of the emulated device
 * and checks the ranges of compression, audio and camera blocks. The Fill functions take their
 * values from SimDeviceConfig where it has them and put a counting pattern into the reserved
 * bytes. The InRange functions change nothing and answer for the block as a whole: one bad field
 * refuses it.
 */
#include <cstdio>
#include <cstring>

#include "SimSettings.h"

namespace devsim {
namespace {
// With this bit set the rest of dwVideoBitrate is a rate; without it the field is a table code
// from 1 to 27, and 0 is refused.
constexpr uint32_t kSelfDefined = 0x80000000u;
constexpr int kMinKbps = 32;
constexpr int kMaxKbps = 16384;
constexpr uint32_t kMaxBitrateCode = 27;
constexpr uint32_t kMaxFrameRateCode = 16;
constexpr uint16_t kMaxIFrame = 400;
constexpr uint8_t kNoValue = 255;

bool EncodingAccepted(uint8_t type)
{
    return type == 0 || type == 1 || type == 2 || type == 7 || type == kNoValue;
}

bool StreamInRange(const NET_KX_COMPRESSION_INFO_V30& s, bool event)
{
    // The event stream may carry a flag in the top bit, which is dropped before the check: 0x81
    // counts as 1 there and is refused for the other streams.
    const uint8_t streamType = event ? static_cast<uint8_t>(s.byStreamType & 0x7F) : s.byStreamType;
    if (streamType > 1 || s.byBitrateType > 1 || s.byPicQuality > 5)
    {
        return false;
    }
    if ((s.dwVideoBitrate & kSelfDefined) != 0)
    {
        // The shift divides by 1024 and drops the remainder: 0x80200000 without its flag is
        // 2097152, which gives 2048. At most 21 bits remain, so the cast cannot turn negative.
        const int kbps = static_cast<int>((s.dwVideoBitrate & ~kSelfDefined) >> 10);
        if (kbps < kMinKbps || kbps > kMaxKbps)
        {
            return false;
        }
    }
    else if (s.dwVideoBitrate == 0 || s.dwVideoBitrate > kMaxBitrateCode)
    {
        return false;
    }
    return s.dwVideoFrameRate <= kMaxFrameRateCode && s.wIntervalFrameI >= 1 && s.wIntervalFrameI <= kMaxIFrame &&
           s.byIntervalBPFrame <= 2 && EncodingAccepted(s.byVideoEncType) && s.byVideoEncComplexity <= 2;
}
}  // namespace

bool CompressionInRange(const NET_KX_COMPRESSIONCFG_V30& block)
{
    return StreamInRange(block.struNormHighRecordPara, false) && StreamInRange(block.struEventRecordPara, true) &&
           StreamInRange(block.struNetPara, false);
}

bool AudioCompressionInRange(const tagNET_KX_COMPRESSION_AUDIO& block)
{
    const uint8_t t = block.byAudioEncType;
    return t == 0 || t == 1 || t == 2 || t == 6;
}

bool AccessCameraInRange(const tagNET_KX_ACCESS_CAMERA_INFO& block)
{
    return block.byInterfaceType <= 5;
}

void FillAudioCompression(const SimDeviceConfig& config, tagNET_KX_COMPRESSION_AUDIO* block)
{
    block->byAudioEncType = static_cast<uint8_t>(config.audioEncodeType);
    for (size_t i = 0; i < sizeof(block->byRes); ++i)
    {
        block->byRes[i] = static_cast<uint8_t>(0x60 + i);
    }
}

void FillAccessCamera(const SimDeviceConfig& config, int channel, tagNET_KX_ACCESS_CAMERA_INFO* block)
{
    block->dwSize = sizeof(*block);
    // One byte longer than the field, so snprintf's terminator falls outside it: a long text is
    // cut to fill the field completely, and a short one is followed by zeros.
    char text[sizeof(block->sCameraInfo) + 1] = {};
    std::snprintf(text, sizeof text, "%s %d", config.accessCameraInfo.c_str(), channel);
    std::memcpy(block->sCameraInfo, text, sizeof(block->sCameraInfo));
    block->byInterfaceType = static_cast<uint8_t>(config.accessCameraInterface);
    for (size_t i = 0; i < sizeof(block->byRes); ++i)
    {
        block->byRes[i] = static_cast<uint8_t>(0x70 + i);
    }
}

void FillCameraParam(tagNET_KX_CAMERAPARAMCFG* block)
{
    block->dwSize = sizeof(*block);
    for (size_t i = 0; i < sizeof(block->byRes); ++i)
    {
        block->byRes[i] = static_cast<uint8_t>(i);
    }
}
}  // namespace devsim

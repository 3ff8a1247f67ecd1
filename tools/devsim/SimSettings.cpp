#include "SimSettings.h"
#include "SimPicture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace devsim {
namespace {
std::string ChannelEntries(const std::vector<int>& channels, const std::string& inner)
{
    std::string text = "<ChannelList>";
    for (int channel : channels)
    {
        text += "<ChannelEntry><channelNO>" + std::to_string(channel) + "</channelNO>" + inner + "</ChannelEntry>";
    }
    return text + "</ChannelList>";
}

// A resolution entry of the compression document for a picture size.
std::string ResolutionEntry(int width, int height, int frameRate)
{
    struct Size
    {
        int width, height, index;
        const char* name;
    };
    static const Size kSizes[] = {{352, 288, 1, "CIF"},  {176, 144, 2, "QCIF"},     {704, 576, 3, "4CIF"},
                                  {640, 480, 16, "VGA"}, {1280, 720, 19, "HD720P"}, {1920, 1080, 27, "HD1080P"}};
    int index = 1;
    std::string name = "CIF";
    for (const Size& size : kSizes)
    {
        if (size.width == width && size.height == height)
        {
            index = size.index;
            name = size.name;
        }
    }
    // Frame-rate codes: 0 the full rate, then by rate those up to the stream's (code, frames per second).
    static const int kRateCodes[][2] = {{5, 1},   {6, 2},   {7, 4},   {8, 6},   {9, 8},   {10, 10},
                                        {11, 12}, {14, 15}, {12, 16}, {15, 18}, {13, 20}, {16, 22}};
    std::string rates = "0";
    for (const auto& code : kRateCodes)
    {
        if (code[1] <= frameRate)
        {
            rates += "," + std::to_string(code[0]);
        }
    }
    return "<VideoResolutionEntry><Index>" + std::to_string(index) + "</Index><Name>" + name +
           "</Name><VideoFrameRate>" + rates + "</VideoFrameRate><VideoBitrate><Min>32</Min><Max>8192</Max>" +
           "</VideoBitrate></VideoResolutionEntry>";
}

std::string Stream(const char* element, const SimStreamSize& size, bool cabac)
{
    // The stream's own size, and CIF beside it unless that is its size.
    std::string entries = ResolutionEntry(size.width, size.height, size.frameRate);
    if (size.width != 352 || size.height != 288)
    {
        entries += ResolutionEntry(352, 288, std::min(size.frameRate, 25));
    }
    return std::string("<") + element + "><VideoEncodeType>1</VideoEncodeType>" +
           "<VideoEncodeEfficiency>0,1,2</VideoEncodeEfficiency><VideoResolutionList>" + entries +
           "</VideoResolutionList>" + "<IntervalBPFrame>0,1,2</IntervalBPFrame>" + (cabac ? "<VideoCabac/>" : "") +
           "</" + element + ">";
}

// Devices with effect modes report all five modes and the sharpness and noise reduction ranges;
// the others two modes and the four colours.
std::string PictureEffectElements(uint16_t deviceType)
{
    const bool modes = (deviceType >= 185 && deviceType <= 191) || (deviceType >= 194 && deviceType <= 198) ||
                       deviceType == 2001 || deviceType == 2002 || deviceType == 2004;
    const std::string colours =
        "<bright min=\"0\" max=\"100\"/><contrast min=\"0\" max=\"100\"/>"
        "<saturation min=\"0\" max=\"100\"/><hue min=\"0\" max=\"100\"/>";
    if (!modes)
    {
        return "<mode opt=\"Mode1,Mode2\"/>" + colours;
    }
    return "<mode opt=\"selfDefine,standard,mode1,mode2,mode3\"/>" + colours + "<sharpness min=\"0\" max=\"" +
           std::to_string(CSimPictures::kMaxSharpness) + "\"/>" + "<denoising min=\"0\" max=\"" +
           std::to_string(CSimPictures::kMaxDenoising) + "\"/>";
}
}  // namespace

std::string AbilityRoot(uint32_t type)
{
    switch (type)
    {
        case NET_KX_JPEG_CAPTURE_ABILITY:
            return "JpegCaptureAbility";
        case NET_KX_CHANNEL_INPUT_ABILITY:
            return "ChannelInputAbility";
        case NET_KX_BASIC_CAPABILITY:
            return "BasicCapability";
        case NET_KX_AUDIO_VIDEO_COMPRESS_INFO:
            return "AudioVideoCompressInfo";
        case NET_KX_ALARM_ABILITY:
            return "AlarmAbility";
        case NET_KX_CAMERA_PARA_ABILITY:
            return "CameraPara";
        case NET_KX_VIDEO_PIC_ABILITY:
            return "VideoPicAbility";
        default:
            return std::string();
    }
}

std::string DefaultAbilityDocument(uint32_t type, const SimDeviceConfig& config, int channel,
                                   const std::vector<int>& channels)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const std::string root = AbilityRoot(type);
    const std::string open = head + "<" + root + " version=\"2.0\">";
    const std::string close = "</" + root + ">";
    const std::string channelNo = "<channelNO>" + std::to_string(channel) + "</channelNO>";
    const std::vector<int> asked = channel >= 0 ? std::vector<int>{channel} : channels;
    switch (type)
    {
        case NET_KX_JPEG_CAPTURE_ABILITY:
            return open + channelNo + "<SchedCapture><TimingCap>" +
                   "<ResolutionEntry><Resolution>0</Resolution><Name>CIF</Name></ResolutionEntry>" +
                   "<ResolutionEntry><Resolution>2</Resolution><Name>4CIF</Name></ResolutionEntry>" +
                   "<intervalUnit>s</intervalUnit><interval min=\"1\" max=\"604800\"/>" +
                   "<RecorderDuration/><DayCapture/><TimeSlot/><HolidayDay/><HolidayTimeSlot/></TimingCap>" +
                   "<EventCap><ResolutionEntry><Resolution>0</Resolution><Name>CIF</Name></ResolutionEntry>" +
                   "<intervalUnit>s</intervalUnit><interval min=\"1\" max=\"65535\"/>" +
                   "<capTimes min=\"1\" max=\"10\"/></EventCap></SchedCapture>" + close;
        case NET_KX_CHANNEL_INPUT_ABILITY:
            return open + channelNo + "<RecordPlan><recorderDuration min=\"0\" max=\"60\"/></RecordPlan>" + close;
        case NET_KX_BASIC_CAPABILITY:
            return open + "<SoftwareCapability><RedundancyRecord>" + std::string(config.disks > 1 ? "true" : "false") +
                   "</RedundancyRecord><UploadFTP>1</UploadFTP></SoftwareCapability>" + close;
        case NET_KX_AUDIO_VIDEO_COMPRESS_INFO:
            return open + "<AudioCompressInfo><Audio>" + ChannelEntries(asked, "<AudioInType opt=\"0,1\"/>") +
                   "</Audio><VoiceTalk>" + ChannelEntries({1}, "<VoiceTalkEncodeType>1,2</VoiceTalkEncodeType>") +
                   "</VoiceTalk></AudioCompressInfo><VideoCompressInfo>" +
                   ChannelEntries(asked, Stream("MainChannel", config.mainStream, true) + "<SubChannelList>" +
                                             Stream("SubChannelEntry", config.subStream, false) + "</SubChannelList>" +
                                             Stream("EventChannel", config.mainStream, true)) +
                   "</VideoCompressInfo>" + close;
        case NET_KX_ALARM_ABILITY:
            return open + ChannelEntries(asked, "") + close;
        case NET_KX_CAMERA_PARA_ABILITY:
            return open + ChannelEntries(asked, "<Brightness/><Contrast/><Saturation/><Hue/><Sharpness/>") + close;
        case NET_KX_VIDEO_PIC_ABILITY:
            return open + channelNo + "<VideoInputEffect>" + PictureEffectElements(config.deviceType) +
                   "</VideoInputEffect>" +
                   "<OSD><OSDType opt=\"xxxx-xx-xxYMD,xx-xx-xxxxMDY,xxxxYxxMxxD,xxMxxDxxxxY,xx-xx-xxxxDMY," +
                   "xxDxxMxxxxY\"/></OSD><VideoLoss/>" + close;
        default:
            return std::string();
    }
}

int RequestChannel(const std::string& request)
{
    static const std::string kOpen = "<channelNO>";
    const size_t at = request.find(kOpen);
    if (at == std::string::npos)
    {
        return -1;
    }
    const char* begin = request.c_str() + at + kOpen.size();
    char* end = nullptr;
    const long value = std::strtol(begin, &end, 10);
    if (end == begin || value < 0 || value > 0xFFFF)
    {
        return -1;
    }
    return static_cast<int>(value);
}

const std::vector<SimPtzProtocol>& ProtocolsOf(const SimDeviceConfig& config, int channelIndex)
{
    if (channelIndex >= 0 && static_cast<size_t>(channelIndex) < config.channelPtzProtocols.size())
    {
        return config.channelPtzProtocols[static_cast<size_t>(channelIndex)];
    }
    return config.ptzProtocols;
}

void FillProtocols(const std::vector<SimPtzProtocol>& protocols, NET_KX_PTZCFG* block)
{
    memset(block, 0, sizeof(*block));
    block->dwSize = sizeof(*block);
    const size_t used = std::min<size_t>(protocols.size(), NET_KX_MAX_PTZ_PROTOCOLS);
    for (size_t i = 0; i < used; ++i)
    {
        block->struPtz[i].dwType = protocols[i].code;
        memcpy(block->struPtz[i].byDescribe, protocols[i].name.data(),
               std::min(protocols[i].name.size(), sizeof(block->struPtz[i].byDescribe)));
    }
    block->dwPtzNum = static_cast<uint32_t>(protocols.size());
}

void FillDecoder(const SimDeviceConfig& config, NET_KX_DECODERCFG_V30* block)
{
    memset(block, 0, sizeof(*block));
    block->dwSize = sizeof(*block);
    const SimPtzDecoder& d = config.ptzDecoder;
    block->dwBaudRate = d.baud;
    block->byDataBit = static_cast<uint8_t>(d.dataBits);
    block->byStopBit = static_cast<uint8_t>(d.stopBits);
    block->byParity = static_cast<uint8_t>(d.parity);
    block->byFlowcontrol = static_cast<uint8_t>(d.flowControl);
    block->wDecoderType = d.protocol;
    block->wDecoderAddress = d.address;
    uint8_t* rest = block->bySetPreset;
    for (size_t i = 0; i < sizeof(*block) - offsetof(NET_KX_DECODERCFG_V30, bySetPreset); ++i)
    {
        rest[i] = static_cast<uint8_t>(0x30 + i % 64);
    }
}

bool DecoderInRange(const NET_KX_DECODERCFG_V30& block, const std::vector<SimPtzProtocol>& protocols)
{
    if (block.dwBaudRate > 14 || block.byDataBit > 3 || block.byStopBit > 1 || block.byParity > 2 ||
        block.byFlowcontrol > 2 || block.wDecoderAddress > 255)
    {
        return false;
    }
    if (protocols.empty())
    {
        return block.wDecoderType == 0;
    }
    const size_t listed = std::min<size_t>(protocols.size(), NET_KX_MAX_PTZ_PROTOCOLS);
    return std::any_of(protocols.begin(), protocols.begin() + static_cast<std::ptrdiff_t>(listed),
                       [&block](const SimPtzProtocol& p) { return p.code == block.wDecoderType; });
}
}  // namespace devsim

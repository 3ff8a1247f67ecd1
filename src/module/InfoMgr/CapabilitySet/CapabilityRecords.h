#pragma once
// The capability records filled from a device's XML ability documents (CCapabilityApp). Each record
// and part has a present flag, set when it was filled; what is absent keeps its default. The element
// names are listed in docs/capability-documents.md.
//
// Threads: plain values.

#include <string>
#include <vector>

namespace Kestrel {
// A minimum and a maximum ("min" and "max", as attributes or child elements).
struct MinMaxElement
{
    bool bPresent = false;
    int nMin = 0;
    int nMax = 0;
};

// A list of codes (an "opt" attribute or the element's text, comma separated).
struct RangeElement
{
    bool bPresent = false;
    std::vector<int> vecValues;
};

// A bitrate: a minimum and maximum in Kbps ("Min", "Max"), or, only when neither is given, a list of
// bitrate codes.
struct MinMaxOrRangeElement
{
    MinMaxElement minMax;
    RangeElement range;
};

struct VideoResolutionEntryOfAVCI
{
    int Index = -1;  // resolution code; -1 when the element is absent
    std::string Name;
    std::vector<int> vecFrameRates;  // "VideoFrameRate", comma separated
    MinMaxOrRangeElement VideoBitrate;
};

// One stream's compression abilities ("MainChannel", "EventChannel", a "SubChannelEntry").
struct MainChannel
{
    bool bPresent = false;
    RangeElement VideoEncodeType;
    RangeElement VideoEncodeEfficiency;  // 0 low, 1 middle, 2 high
    std::vector<VideoResolutionEntryOfAVCI> VideoResolutionList;
    RangeElement VideoFrameRate;
    MinMaxOrRangeElement VideoBitrate;
    RangeElement IntervalBPFrame;  // 0, 1, 2
    bool bVideoCabac = false;      // "VideoCabac" present
};

struct SubChannelEntry : MainChannel
{
};

struct ChannelEntryOfVCI
{
    bool bPresent = false;
    int channelNO = 0;
    MainChannel mainChannel;
    std::vector<SubChannelEntry> SubChannelList;
    MainChannel EventChannel;  // its bPresent tells whether the element was there
};

struct VideoCompressInfo
{
    bool bPresent = false;
    std::vector<ChannelEntryOfVCI> ChannelList;
};

struct ChannelEntryOfAudio
{
    bool bPresent = false;
    int channelNO = 0;
    bool bAudioInType = false;  // "AudioInType" present
    RangeElement AudioInType;
};

struct ChannelEntryOfVoiceTalk
{
    bool bPresent = false;
    int channelNO = 0;
    RangeElement VoiceTalkEncodeType;
};

struct AudioList
{
    bool bPresent = false;
    std::vector<ChannelEntryOfAudio> entries;
};

struct VoiceTalkList
{
    bool bPresent = false;
    std::vector<ChannelEntryOfVoiceTalk> entries;
};

struct AudioCompressInfo
{
    bool bPresent = false;
    AudioList Audio;
    VoiceTalkList VoiceTalk;
};

// The audio and video compression abilities of one camera.
struct AudioVideoCompressInfo
{
    bool bPresent = false;  // parsed from a non-empty document
    AudioCompressInfo audioCompressInfo;
    VideoCompressInfo videoCompressInfo;
};

struct SoftwareCapability
{
    bool bPresent = false;
    bool RedundancyRecord = false;
    int UploadFTP = 0;  // 1: supported
};

struct BasicCapability
{
    bool bPresent = false;
    SoftwareCapability softwareCapability;
};

struct AlarmChannelEntry
{
    int channelNO = 0;
};

struct AlarmAbility
{
    bool bPresent = false;  // at least one channel entry was listed
    std::vector<AlarmChannelEntry> ChannelList;
};

struct RecordPlan
{
    bool bPresent = false;           // "recorderDuration" was read
    MinMaxElement recorderDuration;  // minimum 0, maximum the "max" attribute (60 when empty)
};

struct ChannelInputAbility
{
    bool bPresent = false;  // "channelNO" or a present record plan was read
    int channelNO = 0;
    RecordPlan recordPlan;
};

struct CaptureResolutionEntry
{
    std::string name;
    int resolution = 0;
};

// An interval: its "min" and "max" attributes (0 when missing) and the "opt" list.
struct IntervalElement
{
    bool bPresent = false;
    int nMin = 0;
    int nMax = 0;
    std::vector<int> vecOptions;
};

struct TimingCap
{
    bool bPresent = false;
    std::vector<CaptureResolutionEntry> ResolutionList;
    std::string intervalUnit;
    IntervalElement interval;
    bool bRecorderDuration = false;
    bool bDayCapture = false;
    bool bTimeSlot = false;
    bool bHolidayDay = false;
    bool bHolidayTimeSlot = false;
};

struct EventCap
{
    bool bPresent = false;
    std::vector<CaptureResolutionEntry> ResolutionList;
    std::string intervalUnit;
    IntervalElement interval;
    MinMaxElement capTimes;  // present when minimum or maximum is not 0
};

struct JpegCaptureAbility
{
    bool bPresent = false;
    bool bSchedCapture = false;  // "SchedCapture" present
    TimingCap timingCap;
    EventCap eventCap;
};

struct VideoInputEffect
{
    bool bPresent = false;
    std::vector<std::string> modes;  // the "opt" attribute of "mode"
    MinMaxElement bright;
    MinMaxElement contrast;
    MinMaxElement saturation;
    MinMaxElement hue;
    MinMaxElement sharpness;
    MinMaxElement denoising;
};

struct OSDAbility
{
    bool bPresent = false;
    bool bDateFormats = false;             // "OSDType" with its "opt" attribute
    std::vector<std::string> dateFormats;  // "0" to "5" in the document's order
};

struct VideoPicAbility
{
    bool bPresent = false;
    VideoInputEffect videoInputEffect;
    OSDAbility osd;
    bool bVideoLoss = false;  // "VideoLoss" present: video-loss detection
};
}  // namespace Kestrel

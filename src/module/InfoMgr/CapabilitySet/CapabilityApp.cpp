#include "CapabilityApp.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <vector>

#include "CapabilityXml.h"
#include "KXNetSDK.h"

namespace Kestrel {
namespace {
using CapabilityXml::Attribute;
using CapabilityXml::Child;
using CapabilityXml::Children;
using CapabilityXml::Codes;
using CapabilityXml::IntOf;
using CapabilityXml::Load;
using CapabilityXml::TextOf;

MinMaxElement MinMaxOf(const CGenericDS& element)
{
    MinMaxElement range;
    if (element.IsNull())
    {
        return range;
    }
    range.bPresent = true;
    // Attributes, or "Min" and "Max" children.
    range.nMin = IntOf(Attribute(element, "min"), IntOf(TextOf(Child(element, "Min")), 0));
    range.nMax = IntOf(Attribute(element, "max"), IntOf(TextOf(Child(element, "Max")), 0));
    return range;
}

RangeElement RangeOf(const CGenericDS& element)
{
    RangeElement range;
    if (!element.IsNull())
    {
        range.bPresent = true;
        range.vecValues = Codes(element);
    }
    return range;
}

MinMaxOrRangeElement BitrateOf(const CGenericDS& element)
{
    MinMaxOrRangeElement bitrate;
    if (element.IsNull())
    {
        return bitrate;
    }
    const CGenericDS minElement = Child(element, "Min");
    const CGenericDS maxElement = Child(element, "Max");
    if (!minElement.IsNull() || !maxElement.IsNull())
    {
        bitrate.minMax.bPresent = true;
        bitrate.minMax.nMin = IntOf(TextOf(minElement), 0);
        bitrate.minMax.nMax = IntOf(TextOf(maxElement), 0);
        return bitrate;
    }
    bitrate.range = RangeOf(Child(element, "Range"));
    return bitrate;
}

void FillStream(const CGenericDS& element, MainChannel& stream)
{
    stream = MainChannel();
    if (element.IsNull())
    {
        return;
    }
    stream.bPresent = true;
    stream.VideoEncodeType = RangeOf(Child(element, "VideoEncodeType"));
    stream.VideoEncodeEfficiency = RangeOf(Child(element, "VideoEncodeEfficiency"));
    for (const CGenericDS& entry : Children(Child(element, "VideoResolutionList"), "VideoResolutionEntry"))
    {
        VideoResolutionEntryOfAVCI resolution;
        const CGenericDS index = Child(entry, "Index");
        resolution.Index = index.IsNull() ? -1 : IntOf(TextOf(index), -1);
        resolution.Name = TextOf(Child(entry, "Name"));
        resolution.vecFrameRates = Codes(Child(entry, "VideoFrameRate"));
        resolution.VideoBitrate = BitrateOf(Child(entry, "VideoBitrate"));
        stream.VideoResolutionList.push_back(resolution);
    }
    stream.VideoFrameRate = RangeOf(Child(element, "VideoFrameRate"));
    stream.VideoBitrate = BitrateOf(Child(element, "VideoBitrate"));
    stream.IntervalBPFrame = RangeOf(Child(element, "IntervalBPFrame"));
    stream.bVideoCabac = !Child(element, "VideoCabac").IsNull();
}

IntervalElement IntervalOf(const CGenericDS& element)
{
    IntervalElement interval;
    if (element.IsNull())
    {
        return interval;
    }
    interval.bPresent = true;
    interval.nMin = IntOf(Attribute(element, "min"), 0);
    interval.nMax = IntOf(Attribute(element, "max"), 0);
    interval.vecOptions = CapabilityXml::CodesOf(Attribute(element, "opt"));
    return interval;
}

std::vector<CaptureResolutionEntry> CaptureResolutionsOf(const CGenericDS& element)
{
    std::vector<CaptureResolutionEntry> entries;
    for (const CGenericDS& entry : Children(element, "ResolutionEntry"))
    {
        CaptureResolutionEntry resolution;
        resolution.name = TextOf(Child(entry, "Name"));
        resolution.resolution = IntOf(TextOf(Child(entry, "Resolution")), 0);
        entries.push_back(resolution);
    }
    return entries;
}

// Channel entries: children "ChannelEntry" of the element's "ChannelList", or of the element itself.
std::vector<CGenericDS> ChannelEntries(const CGenericDS& element)
{
    const CGenericDS list = Child(element, "ChannelList");
    return Children(list.IsNull() ? element : list, "ChannelEntry");
}

std::string ChannelsText(const std::vector<int>& channels)
{
    std::string text;
    for (int channel : channels)
    {
        text += "<channelNO>" + std::to_string(channel) + "</channelNO>";
    }
    return text;
}

// Asks the device for one document; false with the SDK's error.
bool AskDocument(int loginId, uint32_t type, const std::string& request, QByteArray& document, unsigned& error)
{
    document.clear();
    if (loginId < 0)
    {
        error = NET_KX_USERNOTEXIST;
        return false;
    }
    std::vector<char> answer(CCapabilityApp::kMaxDocumentBytes, '\0');
    std::vector<char> input(request.begin(), request.end());
    if (!NET_KX_GetDeviceAbility(loginId, type, input.empty() ? nullptr : input.data(),
                                 static_cast<uint32_t>(input.size()), answer.data(),
                                 static_cast<uint32_t>(answer.size())))
    {
        error = NET_KX_GetLastError();
        return false;
    }
    // The document ends at its first zero byte, or at the end of the room.
    const auto end = std::find(answer.begin(), answer.end(), '\0');
    document = QByteArray(answer.data(), static_cast<qsizetype>(end - answer.begin()));
    error = 0;
    return true;
}

template <typename Record>
bool AskAndParse(int loginId, uint32_t type, const std::string& request, Record& record, unsigned& error,
                 bool (*parse)(const QByteArray&, Record&))
{
    record = Record();
    QByteArray document;
    if (!AskDocument(loginId, type, request, document, error))
    {
        return false;
    }
    if (!parse(document, record))
    {
        error = NET_KX_NETWORK_ERRORDATA;
        return false;
    }
    return true;
}
}  // namespace

std::string CCapabilityApp::ChannelRequest(const std::string& root, int channel, const std::string& childName)
{
    std::string text = "<" + root + " version=\"2.0\"><channelNO>" + std::to_string(channel) + "</channelNO>";
    if (!childName.empty())
    {
        text += "<" + childName + "/>";
    }
    return text + "</" + root + ">";
}

std::string CCapabilityApp::ChannelListRequest(const std::string& root, const std::vector<int>& channels)
{
    return "<" + root + " version=\"2.0\"><ChannelList>" + ChannelsText(channels) + "</ChannelList></" + root + ">";
}

bool CCapabilityApp::ParseAlarmAbility(const QByteArray& document, AlarmAbility& ability)
{
    ability = AlarmAbility();
    CGenericDS root;
    if (!Load(document, "AlarmAbility", root))
    {
        return false;
    }
    for (const CGenericDS& entry : ChannelEntries(root))
    {
        ability.ChannelList.push_back(AlarmChannelEntry{IntOf(TextOf(Child(entry, "channelNO")), 0)});
    }
    ability.bPresent = !ability.ChannelList.empty();
    return true;
}

bool CCapabilityApp::ParseAudioVideoCompressInfo(const QByteArray& document, AudioVideoCompressInfo& info)
{
    info = AudioVideoCompressInfo();
    CGenericDS root;
    if (!Load(document, "AudioVideoCompressInfo", root))
    {
        return false;
    }
    info.bPresent = true;
    const CGenericDS audio = Child(root, "AudioCompressInfo");
    if (!audio.IsNull())
    {
        AudioCompressInfo& part = info.audioCompressInfo;
        part.bPresent = true;
        const CGenericDS audioList = Child(audio, "Audio");
        part.Audio.bPresent = !audioList.IsNull();
        for (const CGenericDS& entry : ChannelEntries(audioList))
        {
            ChannelEntryOfAudio channel;
            channel.bPresent = true;
            channel.channelNO = IntOf(TextOf(Child(entry, "channelNO")), 0);
            const CGenericDS inType = Child(entry, "AudioInType");
            channel.bAudioInType = !inType.IsNull();
            channel.AudioInType = RangeOf(inType);
            part.Audio.entries.push_back(channel);
        }
        const CGenericDS talkList = Child(audio, "VoiceTalk");
        part.VoiceTalk.bPresent = !talkList.IsNull();
        for (const CGenericDS& entry : ChannelEntries(talkList))
        {
            ChannelEntryOfVoiceTalk channel;
            channel.bPresent = true;
            channel.channelNO = IntOf(TextOf(Child(entry, "channelNO")), 0);
            channel.VoiceTalkEncodeType = RangeOf(Child(entry, "VoiceTalkEncodeType"));
            part.VoiceTalk.entries.push_back(channel);
        }
    }
    const CGenericDS video = Child(root, "VideoCompressInfo");
    if (!video.IsNull())
    {
        VideoCompressInfo& part = info.videoCompressInfo;
        part.bPresent = true;
        for (const CGenericDS& entry : ChannelEntries(video))
        {
            ChannelEntryOfVCI channel;
            channel.bPresent = true;
            channel.channelNO = IntOf(TextOf(Child(entry, "channelNO")), 0);
            FillStream(Child(entry, "MainChannel"), channel.mainChannel);
            for (const CGenericDS& sub : Children(Child(entry, "SubChannelList"), "SubChannelEntry"))
            {
                SubChannelEntry stream;
                FillStream(sub, stream);
                channel.SubChannelList.push_back(stream);
            }
            FillStream(Child(entry, "EventChannel"), channel.EventChannel);
            part.ChannelList.push_back(channel);
        }
    }
    return true;
}

bool CCapabilityApp::ParseBasicCapability(const QByteArray& document, BasicCapability& capability)
{
    capability = BasicCapability();
    CGenericDS root;
    if (!Load(document, "BasicCapability", root))
    {
        return false;
    }
    capability.bPresent = true;
    const CGenericDS software = Child(root, "SoftwareCapability");
    if (!software.IsNull())
    {
        capability.softwareCapability.bPresent = true;
        const std::string redundancy = TextOf(Child(software, "RedundancyRecord"));
        capability.softwareCapability.RedundancyRecord = redundancy == "true" || redundancy == "1";
        capability.softwareCapability.UploadFTP = IntOf(TextOf(Child(software, "UploadFTP")), 0);
    }
    return true;
}

bool CCapabilityApp::ParseChannelInputAbility(const QByteArray& document, ChannelInputAbility& ability)
{
    ability = ChannelInputAbility();
    CGenericDS root;
    if (!Load(document, "ChannelInputAbility", root))
    {
        return false;
    }
    const CGenericDS channel = Child(root, "channelNO");
    ability.channelNO = IntOf(TextOf(channel), 0);
    const CGenericDS duration = Child(Child(root, "RecordPlan"), "recorderDuration");
    if (!duration.IsNull())
    {
        RecordPlan& plan = ability.recordPlan;
        plan.bPresent = true;
        plan.recorderDuration.nMin = 0;
        plan.recorderDuration.nMax = IntOf(Attribute(duration, "max"), 60);
        plan.recorderDuration.bPresent = plan.recorderDuration.nMin != 0 || plan.recorderDuration.nMax != 0;
    }
    ability.bPresent = !channel.IsNull() || ability.recordPlan.bPresent;
    return true;
}

bool CCapabilityApp::ParseJpegCaptureAbility(const QByteArray& document, JpegCaptureAbility& ability)
{
    ability = JpegCaptureAbility();
    CGenericDS root;
    if (!Load(document, "JpegCaptureAbility", root))
    {
        return false;
    }
    ability.bPresent = true;
    const CGenericDS sched = Child(root, "SchedCapture");
    ability.bSchedCapture = !sched.IsNull();
    const CGenericDS timing = Child(sched, "TimingCap");
    if (!timing.IsNull())
    {
        TimingCap& part = ability.timingCap;
        part.bPresent = true;
        part.ResolutionList = CaptureResolutionsOf(timing);
        part.intervalUnit = TextOf(Child(timing, "intervalUnit"));
        part.interval = IntervalOf(Child(timing, "interval"));
        part.bRecorderDuration = !Child(timing, "RecorderDuration").IsNull();
        part.bDayCapture = !Child(timing, "DayCapture").IsNull();
        part.bTimeSlot = !Child(timing, "TimeSlot").IsNull();
        part.bHolidayDay = !Child(timing, "HolidayDay").IsNull();
        part.bHolidayTimeSlot = !Child(timing, "HolidayTimeSlot").IsNull();
    }
    const CGenericDS event = Child(sched, "EventCap");
    if (!event.IsNull())
    {
        EventCap& part = ability.eventCap;
        part.bPresent = true;
        part.ResolutionList = CaptureResolutionsOf(event);
        part.intervalUnit = TextOf(Child(event, "intervalUnit"));
        part.interval = IntervalOf(Child(event, "interval"));
        const CGenericDS times = Child(event, "capTimes");
        if (!times.IsNull())
        {
            part.capTimes.nMin = IntOf(Attribute(times, "min"), 0);
            part.capTimes.nMax = IntOf(Attribute(times, "max"), 0);
            part.capTimes.bPresent = part.capTimes.nMin != 0 || part.capTimes.nMax != 0;
        }
    }
    return true;
}

bool CCapabilityApp::ParseVideoPicAbility(const QByteArray& document, VideoPicAbility& ability)
{
    ability = VideoPicAbility();
    CGenericDS root;
    if (!Load(document, "VideoPicAbility", root))
    {
        return false;
    }
    ability.bPresent = true;
    const CGenericDS effect = Child(root, "VideoInputEffect");
    if (!effect.IsNull())
    {
        VideoInputEffect& part = ability.videoInputEffect;
        part.bPresent = true;
        const QString modes = QString::fromStdString(Attribute(Child(effect, "mode"), "opt"));
        for (const QString& mode : modes.split(QLatin1Char(','), Qt::SkipEmptyParts))
        {
            part.modes.push_back(mode.trimmed().toStdString());
        }
        part.bright = MinMaxOf(Child(effect, "bright"));
        part.contrast = MinMaxOf(Child(effect, "contrast"));
        part.saturation = MinMaxOf(Child(effect, "saturation"));
        part.hue = MinMaxOf(Child(effect, "hue"));
        part.sharpness = MinMaxOf(Child(effect, "sharpness"));
        part.denoising = MinMaxOf(Child(effect, "denoising"));
    }
    const CGenericDS osd = Child(root, "OSD");
    if (!osd.IsNull())
    {
        ability.osd.bPresent = true;
        const CGenericDS type = Child(osd, "OSDType");
        std::string options;
        if (!type.IsNull() && type.GetAttribute("opt", options))
        {
            static const char* const kFormats[] = {"xxxx-xx-xxYMD", "xx-xx-xxxxMDY", "xxxxYxxMxxD",
                                                   "xxMxxDxxxxY",   "xx-xx-xxxxDMY", "xxDxxMxxxxY"};
            ability.osd.bDateFormats = true;
            for (const QString& token : QString::fromStdString(options).split(QLatin1Char(','), Qt::SkipEmptyParts))
            {
                const std::string name = token.trimmed().toStdString();
                for (size_t i = 0; i < std::size(kFormats); ++i)
                {
                    if (name == kFormats[i])
                    {
                        ability.osd.dateFormats.push_back(std::to_string(i));
                    }
                }
            }
        }
    }
    ability.bVideoLoss = !Child(root, "VideoLoss").IsNull();
    return true;
}

bool CCapabilityApp::GetAlarmAbility(AlarmAbility& ability, unsigned& error, int loginId,
                                     const std::vector<int>& channels)
{
    return AskAndParse(loginId, NET_KX_ALARM_ABILITY, ChannelListRequest("AlarmAbility", channels), ability, error,
                       &CCapabilityApp::ParseAlarmAbility);
}

bool CCapabilityApp::GetAudioVideoCompressInfo(AudioVideoCompressInfo& info, const std::vector<int>& audioChannels,
                                               const std::vector<int>& voiceTalkChannels,
                                               const std::vector<int>& videoChannels, unsigned& error, int loginId)
{
    const std::string request = "<AudioVideoCompressInfo version=\"2.0\"><AudioChannelList>" +
                                ChannelsText(audioChannels) + "</AudioChannelList><VoiceTalkChannelList>" +
                                ChannelsText(voiceTalkChannels) + "</VoiceTalkChannelList><VideoChannelList>" +
                                ChannelsText(videoChannels) + "</VideoChannelList></AudioVideoCompressInfo>";
    return AskAndParse(loginId, NET_KX_AUDIO_VIDEO_COMPRESS_INFO, request, info, error,
                       &CCapabilityApp::ParseAudioVideoCompressInfo);
}

bool CCapabilityApp::GetBasicCapability(BasicCapability& capability, unsigned& error, int loginId)
{
    return AskAndParse(loginId, NET_KX_BASIC_CAPABILITY, "<BasicCapability version=\"2.0\"/>", capability, error,
                       &CCapabilityApp::ParseBasicCapability);
}

bool CCapabilityApp::GetCameraParam(CameraPara& para, unsigned& error, int loginId, const std::vector<int>& channels)
{
    para = CameraPara();
    QByteArray document;
    if (!AskDocument(loginId, NET_KX_CAMERA_PARA_ABILITY, ChannelListRequest("CameraPara", channels), document, error))
    {
        return false;
    }
    CGenericDS root;
    if (!Load(document, "CameraPara", root))
    {
        error = NET_KX_NETWORK_ERRORDATA;
        return false;
    }
    para = CameraPara(document.toStdString());
    return true;
}

bool CCapabilityApp::GetChannelInputAbility(ChannelInputAbility& ability, unsigned& error, int loginId, int channel,
                                            const std::string& request)
{
    return AskAndParse(loginId, NET_KX_CHANNEL_INPUT_ABILITY,
                       request.empty() ? ChannelRequest("ChannelInputAbility", channel) : request, ability, error,
                       &CCapabilityApp::ParseChannelInputAbility);
}

bool CCapabilityApp::GetJpegCaptureAbility(JpegCaptureAbility& ability, unsigned& error, int loginId, int channel,
                                           const std::string& request)
{
    return AskAndParse(loginId, NET_KX_JPEG_CAPTURE_ABILITY,
                       request.empty() ? ChannelRequest("JpegCaptureAbility", channel) : request, ability, error,
                       &CCapabilityApp::ParseJpegCaptureAbility);
}

bool CCapabilityApp::GetVideoPicAbility(VideoPicAbility& ability, unsigned& error, int loginId, int channel,
                                        const std::string& childName)
{
    return AskAndParse(loginId, NET_KX_VIDEO_PIC_ABILITY, ChannelRequest("VideoPicAbility", channel, childName),
                       ability, error, &CCapabilityApp::ParseVideoPicAbility);
}
}  // namespace Kestrel

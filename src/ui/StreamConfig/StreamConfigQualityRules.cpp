/*
 * Decides what the Quality page offers, shows and writes, working only from the blocks and
 * abilities passed in and keeping no state between calls. For the resolutions SourceOf picks a
 * source and one of the three list builders turns it into lists for the boxes. Quality codes pass
 * through LevelOfQuality on the way to the control and through SavedQuality on the way back. The
 * audio functions answer separately which rows to show, which values to collect and which blocks
 * to write. Statuses of an access-camera request are turned into an action and a text.
 */
#include "StreamConfigQualityRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "StreamCfgBusiness.h"

namespace KestrelStreamConfig {
namespace Quality {
namespace {
constexpr int kLow = 1;
constexpr int kMiddle = 2;
constexpr int kHigh = 3;
// One bit of the stream type byte; the other seven bits belong to the stream type and have to be
// preserved.
constexpr uint8_t kEventSwitch = 0x80;
// With this code in the main stream's audio encoding type, the audio input is neither shown nor
// written.
constexpr uint8_t kNoAudio = 255;
constexpr uint32_t kListMain = 1;
constexpr uint32_t kListSub = 2;
constexpr uint32_t kListEvent = 3;
// Nodes of this list hold bitrate codes, not resolutions, so BinaryLists skips it and StreamKbps
// reads it.
constexpr uint32_t kListEventBitrate = 6;

// Looks the text up in the view's translation context. The literals passed in are marked with
// QT_TRANSLATE_NOOP, since the translation tools cannot find them through this wrapper.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CStreamConfig", text);
}

ResolutionList FromXml(const std::vector<Kestrel::VideoResolutionEntryOfAVCI>& entries)
{
    ResolutionList list;
    for (const Kestrel::VideoResolutionEntryOfAVCI& entry : entries)
    {
        // An index of -1 gives no code that could be stored, so the entry is not offered.
        if (entry.Index != -1)
        {
            list.push_back({entry.Name, entry.Index});
        }
    }
    return list;
}

// The description may fill its field without a terminating zero, so the length is bounded by the
// field.
std::string NodeText(const NET_KX_DESC_NODE& node)
{
    const auto* bytes = reinterpret_cast<const char*>(node.byDescribe);
    return std::string(bytes, strnlen(bytes, sizeof node.byDescribe));
}

ResolutionList Named(std::initializer_list<ResolutionItem> items)
{
    return ResolutionList(items);
}

// Only the first entry counts, and it may be read only after the test for an empty list.
bool HasAudioInType(const Kestrel::AudioVideoCompressInfo& info)
{
    const Kestrel::AudioList& audio = info.audioCompressInfo.Audio;
    return audio.bPresent && !audio.entries.empty() && audio.entries.front().bAudioInType;
}

bool HasVoiceTalkEncodeType(const Kestrel::AudioVideoCompressInfo& info)
{
    const Kestrel::VoiceTalkList& talk = info.audioCompressInfo.VoiceTalk;
    return talk.bPresent && !talk.entries.empty() && talk.entries.front().VoiceTalkEncodeType.bPresent;
}
}  // namespace

// Folds the device's codes into three levels, a lower code being a better picture: 0 and 1 are
// high, 4 and 5 low. 2, 3 and any unknown code are middle.
int LevelOfQuality(int code)
{
    if (code == 0 || code == 1)
    {
        return kHigh;
    }
    if (code == 4 || code == 5)
    {
        return kLow;
    }
    return kMiddle;
}

// Each of the codes 1, 3 and 5 leads back to its own level through LevelOfQuality. The 2 given for
// a level outside 1 to 3 reads back as middle.
int CanonicalQuality(int level)
{
    switch (level)
    {
        case kHigh:
            return 1;
        case kMiddle:
            return 3;
        case kLow:
            return 5;
        default:
            return 2;
    }
}

// Keeps the device's own code when it is at most one step from the level's canonical code, so
// saving an untouched level does not rewrite it: level 3 with device code 0 has canonical 1 and
// distance 1, and 0 stays. Level 1 with device code 1 has canonical 5 and distance 4, and 5 is
// stored. Canonical device codes lie two apart, so choosing another level then always takes
// effect.
uint8_t SavedQuality(int level, uint8_t deviceCopyCode)
{
    const int canonical = CanonicalQuality(level);
    const int distance = deviceCopyCode > canonical ? deviceCopyCode - canonical : canonical - deviceCopyCode;
    return static_cast<uint8_t>(distance <= 1 ? deviceCopyCode : canonical);
}

// XML abilities win; the support bit for the binary ability is looked at only without them, and
// the built-in lists are the last resort.
ResolutionSource SourceOf(bool xmlVideoValid, uint8_t deviceSupport)
{
    if (xmlVideoValid)
    {
        return ResolutionSource::Xml;
    }
    return (deviceSupport & NET_KX_DEVICECFG_SUPPORT_COMPRESS_ABILITY) != 0 ? ResolutionSource::Binary
                                                                            : ResolutionSource::Fixed;
}

ResolutionLists XmlLists(const Kestrel::VideoCompressInfo& video)
{
    ResolutionLists lists;
    if (video.ChannelList.empty())
    {
        // Main and sub are set to empty lists and not left unset, so that their boxes are cleared
        // and keep no items of another camera.
        lists.main = ResolutionList();
        lists.sub = ResolutionList();
        lists.eventRows = false;
        return lists;
    }
    // Only the first channel entry is used, and below it only the first sub stream.
    const Kestrel::ChannelEntryOfVCI& entry = video.ChannelList.front();
    lists.main = FromXml(entry.mainChannel.VideoResolutionList);
    lists.sub =
        entry.SubChannelList.empty() ? ResolutionList() : FromXml(entry.SubChannelList.front().VideoResolutionList);
    lists.eventRows = entry.EventChannel.bPresent;
    if (lists.eventRows)
    {
        lists.event = FromXml(entry.EventChannel.VideoResolutionList);
    }
    return lists;
}

ResolutionLists BinaryLists(const tagNET_KX_COMPRESSIONCFG_ABILITY& ability)
{
    ResolutionLists lists;
    // The counts come from the device, so both are cut to the array sizes before they are used as
    // loop limits.
    const uint32_t count = std::min<uint32_t>(ability.dwAbilityNum, std::size(ability.struAbilityNode));
    for (uint32_t i = 0; i < count; ++i)
    {
        const NET_KX_ABILITY_LIST& list = ability.struAbilityNode[i];
        std::optional<ResolutionList>* target = list.dwAbilityType == kListMain    ? &lists.main
                                                : list.dwAbilityType == kListSub   ? &lists.sub
                                                : list.dwAbilityType == kListEvent ? &lists.event
                                                                                   : nullptr;
        // Lists of other types are passed over. A type the device does not send leaves its list
        // unset, and the box then keeps its items; if a type comes twice, the later list replaces
        // the earlier one.
        if (target == nullptr)
        {
            continue;
        }
        ResolutionList items;
        const uint32_t nodes = std::min<uint32_t>(list.dwNodeNum, std::size(list.struDescNode));
        for (uint32_t n = 0; n < nodes; ++n)
        {
            items.push_back({NodeText(list.struDescNode[n]), list.struDescNode[n].iValue});
        }
        *target = std::move(items);
    }
    return lists;
}

ResolutionLists FixedLists(int deviceType, int channel, int analogChannels)
{
    ResolutionLists lists;
    const ResolutionList sub = Named({{"CIF", 1}, {"QCIF", 2}});
    ResolutionList main;
    // Checked before the device type, so a channel above the analog count gets this list on every
    // device. With 16 analog channels, channel 17 lands here and channel 16 is decided by the
    // device type.
    if (channel > analogChannels)
    {
        main = Named({{"DCIF", 0},
                      {"CIF", 1},
                      {"QCIF", 2},
                      {"4CIF", 3},
                      {"2CIF", 4},
                      {"VGA", 16},
                      {"UXGA", 17},
                      {"HD720P", 19}});
    }
    else if (deviceType == 31 || deviceType == 41)
    {
        main = Named({{"DCIF", 0},
                      {"CIF", 1},
                      {"QCIF", 2},
                      {"4CIF", 3},
                      {"2CIF", 4},
                      {"VGA", 16},
                      {"UXGA", 17},
                      {"SVGA", 18},
                      {"HD720P", 19},
                      {"HD900P", 21}});
    }
    else if (deviceType == 32 || deviceType == 42)
    {
        main = Named({{"VGA", 16}, {"HD720P", 19}, {"XVGA", 20}});
    }
    else
    {
        main = Named({{"DCIF", 0}, {"CIF", 1}, {"QCIF", 2}, {"4CIF", 3}, {"2CIF", 4}});
    }
    lists.main = main;
    // The event stream offers the same choices as the main stream; the sub stream has its own
    // short list on all devices.
    lists.event = main;
    lists.sub = sub;
    return lists;
}

QString ResolutionLabel(const ResolutionItem& item, bool pal)
{
    return QString::fromStdString(Kestrel::CStreamCfgBusiness::TransResolution(item.name, pal));
}

// A PC NVR can get the heading but neither of the two rows. Missing audio abilities leave the rows
// at their defaults.
AudioRows AudioRowsOf(const Kestrel::AudioVideoCompressInfo& info, int deviceType, uint8_t mainAudioEncType)
{
    AudioRows rows;
    if (!info.bPresent || !info.audioCompressInfo.bPresent)
    {
        return rows;
    }
    const Kestrel::VoiceTalkList& talk = info.audioCompressInfo.VoiceTalk;
    const bool codes = !talk.entries.empty() && !talk.entries.front().VoiceTalkEncodeType.vecValues.empty();
    if (codes)
    {
        rows.heading = true;
        rows.encoding = deviceType != kDeviceTypePcNvr;
    }
    if (HasAudioInType(info) && mainAudioEncType != kNoAudio)
    {
        rows.heading = true;
        rows.input = deviceType != kDeviceTypePcNvr;
    }
    else
    {
        // The heading stays visible only together with the audio-input row.
        rows.heading = false;
    }
    return rows;
}

// Offers the known encodings whose code the device lists, in the order of the table and not of the
// device. Codes 6, 1 and 5 from a device, for example, give G711_U and then G726; 5 is not in the
// table and is dropped.
std::vector<AudioEncodingItem> AudioEncodingItems(const Kestrel::AudioVideoCompressInfo& info)
{
    static const AudioEncodingItem kItems[] = {
        {QT_TRANSLATE_NOOP("CStreamConfig", "OggVorbis"), 0},
        {QT_TRANSLATE_NOOP("CStreamConfig", "G711_U"), 1},
        {QT_TRANSLATE_NOOP("CStreamConfig", "G711_A"), 2},
        {QT_TRANSLATE_NOOP("CStreamConfig", "G726"), 6},
    };
    std::vector<AudioEncodingItem> items;
    const Kestrel::VoiceTalkList& talk = info.audioCompressInfo.VoiceTalk;
    if (talk.entries.empty())
    {
        return items;
    }
    const std::vector<int>& codes = talk.entries.front().VoiceTalkEncodeType.vecValues;
    for (const AudioEncodingItem& item : kItems)
    {
        if (std::find(codes.begin(), codes.end(), item.code) != codes.end())
        {
            items.push_back(item);
        }
    }
    return items;
}

// Does not follow the rows shown: a PC NVR has no encoding row, yet the encoding is written there
// and a refusal is ignored.
AudioWrites AudioWritesOf(const Kestrel::AudioVideoCompressInfo& info, int deviceType, uint8_t mainAudioEncType)
{
    AudioWrites writes;
    if (!info.bPresent)
    {
        return writes;
    }
    writes.input = HasAudioInType(info) && mainAudioEncType != kNoAudio;
    writes.encoding = HasVoiceTalkEncodeType(info);
    writes.encodingFailureIgnored = deviceType == kDeviceTypePcNvr;
    return writes;
}

bool TakesAudioEncoding(const Kestrel::AudioVideoCompressInfo& info)
{
    return info.bPresent && HasVoiceTalkEncodeType(info);
}

// Unlike AudioRowsOf and AudioWritesOf, this does not look at the main stream's audio encoding
// type.
bool TakesAudioInput(const Kestrel::AudioVideoCompressInfo& info)
{
    return info.bPresent && HasAudioInType(info);
}

// Returns the rate behind a bitrate code. Only an event stream whose code gives 0 falls back on
// the first node of the ability's event bitrate list; a main or sub stream then stays at 0.
int StreamKbps(uint32_t bitrateCode, bool eventStream, const tagNET_KX_COMPRESSIONCFG_ABILITY* ability)
{
    int kbps = Kestrel::CStreamCfgBusiness::TransCompresstoNum(bitrateCode);
    if (kbps != 0 || !eventStream || ability == nullptr)
    {
        return kbps;
    }
    const uint32_t count = std::min<uint32_t>(ability->dwAbilityNum, std::size(ability->struAbilityNode));
    for (uint32_t i = 0; i < count; ++i)
    {
        const NET_KX_ABILITY_LIST& list = ability->struAbilityNode[i];
        if (list.dwAbilityType == kListEventBitrate && list.dwNodeNum > 0)
        {
            kbps = Kestrel::CStreamCfgBusiness::TransCompresstoNum(static_cast<uint32_t>(list.struDescNode[0].iValue));
        }
    }
    return kbps;
}

QString SizePerDayText(int kbps)
{
    // Kilobits per second times the seconds of a day, divided by 8192 for megabytes and by 1024
    // for gigabytes. 2048 kbps gives about 21.09 and is shown as 21.1G.
    float size = static_cast<float>(kbps) * 3600.0f * 24.0f * (1.0f / 8192.0f) * (1.0f / 1024.0f);
    // A small rate would be rounded to 0.0G and look like no recording: 1 kbps is about 0.01 and
    // is shown as 0.1G. A rate of 0 does stay 0.0G.
    if (kbps > 0 && size < 0.1f)
    {
        size = 0.1f;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%3.1fG", static_cast<double>(size));
    return QString::fromLatin1(text);
}

// Changes only the switch bit: 0x02 becomes 0x82 when checked, and 0x82 becomes 0x02 when not.
// Without a usable box the device's value is returned unchanged.
uint8_t EventStreamType(uint8_t streamType, bool boxVisible, bool mt4400, bool checked)
{
    if (!boxVisible || mt4400)
    {
        return streamType;
    }
    return checked ? static_cast<uint8_t>(streamType | kEventSwitch) : static_cast<uint8_t>(streamType & ~kEventSwitch);
}

bool EventBoxChecked(uint8_t streamType, bool boxVisible)
{
    return !boxVisible || (streamType & kEventSwitch) != 0;
}

// Compares the stream type and video encoding of main and sub, and the audio encoding. Changes of
// resolution, quality or bitrate, or of the event stream, do not ask for a reboot. The device
// copies must still hold the values from before the save.
bool NeedsRebootNotice(const NET_KX_COMPRESSIONCFG_V30& working, const NET_KX_COMPRESSIONCFG_V30& device,
                       const tagNET_KX_COMPRESSION_AUDIO& workingAudio, const tagNET_KX_COMPRESSION_AUDIO& deviceAudio)
{
    const auto differs = [](const NET_KX_COMPRESSION_INFO_V30& a, const NET_KX_COMPRESSION_INFO_V30& b) {
        return a.byStreamType != b.byStreamType || a.byVideoEncType != b.byVideoEncType;
    };
    return differs(working.struNormHighRecordPara, device.struNormHighRecordPara) ||
           differs(working.struNetPara, device.struNetPara) ||
           workingAudio.byAudioEncType != deviceAudio.byAudioEncType;
}

QString SaveSuccessText(bool reboot)
{
    return reboot ? Tr(QT_TRANSLATE_NOOP("CStreamConfig",
                                         "Save successful. The parameters will take effect after rebooting device."))
                  : Tr(QT_TRANSLATE_NOOP("CStreamConfig", "Save successful."));
}

QString SaveFailedText(const QString& failedCameras)
{
    return Tr(QT_TRANSLATE_NOOP("CStreamConfig", "Save failed! Failed Camera:")) + failedCameras;
}

AccessStatusAction AccessStatusActionOf(uint32_t status, bool handleMatches, bool cameraMatches)
{
    // The handle is checked first, so a status of a superseded or closed request does nothing at
    // all. The camera matters only for a final result, which is merely shown when another camera
    // is in view.
    if (!handleMatches)
    {
        return AccessStatusAction::Ignore;
    }
    switch (status)
    {
        case NET_KX_LONGCFG_PROCESSING:
            return AccessStatusAction::InProgress;
        case NET_KX_LONGCFG_SUCCEEDED:
            return cameraMatches ? AccessStatusAction::Applied : AccessStatusAction::NoticeOnly;
        case NET_KX_LONGCFG_FAILED:
            return cameraMatches ? AccessStatusAction::Failed : AccessStatusAction::NoticeOnly;
        default:
            return AccessStatusAction::Ignore;
    }
}

// Gives an empty text for an unknown status; AccessStatusActionOf ignores such a status, so no
// empty notice is shown.
QString AccessStatusText(uint32_t status)
{
    switch (status)
    {
        case NET_KX_LONGCFG_PROCESSING:
            return Tr(QT_TRANSLATE_NOOP("CStreamConfig", "Setting access camera info..."));
        case NET_KX_LONGCFG_SUCCEEDED:
            return Tr(QT_TRANSLATE_NOOP("CStreamConfig", "Set access camera info succeed."));
        case NET_KX_LONGCFG_FAILED:
            return Tr(QT_TRANSLATE_NOOP("CStreamConfig", "Set access camera info failed."));
        default:
            return QString();
    }
}
}  // namespace Quality
}  // namespace KestrelStreamConfig

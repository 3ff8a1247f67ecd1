#include "CompressionChoices.h"

#include <QCoreApplication>

#include "TextConvert.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace KestrelStreamConfig {
namespace {
const char* const kContext = "AdvancedResolutionCfg";

QString Tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// Kbps of the dialog's bitrate codes 0 to 27.
constexpr int kBitrateKbps[] = {0,   16,  32,  48,  64,  80,   96,   128,  160,  192,  224,  256,  320,  384,
                                448, 512, 640, 768, 896, 1024, 1280, 1536, 1792, 2048, 3072, 4096, 8192, 16384};
constexpr int kLastBitrateCode = 27;

// Frame-rate texts by code; only "Full Frame" is translated.
const char* const kFrameRateTexts[] = {QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "Full Frame"),
                                       "1/16",
                                       "1/8",
                                       "1/4",
                                       "1/2",
                                       "1",
                                       "2",
                                       "4",
                                       "6",
                                       "8",
                                       "10",
                                       "12",
                                       "16",
                                       "20",
                                       "15",
                                       "18",
                                       "22"};
constexpr int kLastFrameRateCode = 16;
// The fixed list by rate: 15 fps (14) before 16 (12), 18 (15) before 20 (13).
constexpr int kFrameRatesByRate[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 12, 15, 13, 16};

constexpr uint32_t kMaxGroups = 12;
constexpr uint32_t kMaxItems = 256;
constexpr int kSelfDefineFloorKbps = 32;
constexpr int kSelfDefineCeilingKbps = 16384;
constexpr uint32_t kSelfDefineCeilingValue = 0x81000000u;
constexpr int kIFrameMin = 1;

bool Holds(const std::vector<int>& codes, int code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

uint32_t GroupCount(const tagNET_KX_COMPRESSIONCFG_ABILITY& ability)
{
    return std::min(ability.dwAbilityNum, kMaxGroups);
}

uint32_t ItemCount(const NET_KX_ABILITY_LIST& group)
{
    return std::min(group.dwNodeNum, kMaxItems);
}

// The item's 32-byte text, always ending within its field.
QByteArray Description(const NET_KX_DESC_NODE& item)
{
    char text[sizeof(item.byDescribe) + 1] = {};
    std::memcpy(text, item.byDescribe, sizeof(item.byDescribe));
    return QByteArray(text);
}

// Frame-rate items of a list of codes, in its order; unknown codes are skipped.
ChoiceList FrameRatesOfCodes(const std::vector<int>& codes)
{
    ChoiceList items;
    for (int code : codes)
    {
        Choice choice;
        if (CCompressionChoices::FrameRateChoice(code, &choice))
        {
            items.push_back(choice);
        }
    }
    return items;
}

// Codes 1 to 27 whose Kbps lie within min and max (unsigned compare), then "self-define".
ChoiceList BitratesWithin(int min, int max)
{
    ChoiceList items;
    for (int code = 1; code <= kLastBitrateCode; ++code)
    {
        const auto kbps = static_cast<unsigned>(kBitrateKbps[code]);
        if (kbps >= static_cast<unsigned>(min) && kbps <= static_cast<unsigned>(max))
        {
            items.push_back({CCompressionChoices::BitrateText(code), code});
        }
    }
    items.push_back({CCompressionChoices::SelfDefineText(), kSelfDefineCode});
    return items;
}

void AppendCodes(const std::vector<int>& codes, ChoiceList* items)
{
    for (int code : codes)
    {
        items->push_back({CCompressionChoices::BitrateText(code), code});
    }
}

const Kestrel::VideoResolutionEntryOfAVCI* FirstEntry(const Kestrel::MainChannel* part, int resolution)
{
    if (part == nullptr)
    {
        return nullptr;
    }
    for (const auto& entry : part->VideoResolutionList)
    {
        if (entry.Index == resolution)
        {
            return &entry;
        }
    }
    return nullptr;
}
}  // namespace

int CCompressionChoices::BitrateKbps(int code)
{
    return code >= 0 && code <= kLastBitrateCode ? kBitrateKbps[code] : 0;
}

QString CCompressionChoices::BitrateText(int code)
{
    if (code < 1 || code > kLastBitrateCode)
    {
        return QString();
    }
    return QString::number(kBitrateKbps[code]) + QStringLiteral("Kbps");
}

bool CCompressionChoices::IsSelfDefineBitrate(const QString& text)
{
    return text.contains(QStringLiteral("self"), Qt::CaseInsensitive) ||
           text.contains(QStringLiteral("def"), Qt::CaseInsensitive) ||
           text.contains(QStringLiteral("Custom"), Qt::CaseInsensitive);
}

bool CCompressionChoices::FrameRateChoice(int code, Choice* out)
{
    if (code < 0 || code > kLastFrameRateCode)
    {
        return false;
    }
    out->code = code;
    out->text = code == 0 ? Tr(kFrameRateTexts[0]) : QString::fromLatin1(kFrameRateTexts[code]);
    return true;
}

ChoiceList CCompressionChoices::FixedFrameRates()
{
    return FrameRatesOfCodes({std::begin(kFrameRatesByRate), std::end(kFrameRatesByRate)});
}

ChoiceList CCompressionChoices::StreamTypes()
{
    return {{Tr(QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "Video")), 0},
            {Tr(QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "Video & Audio")), 1}};
}

ChoiceList CCompressionChoices::BitrateTypes()
{
    return {{Tr(QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "Variable")), 0},
            {Tr(QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "Constant")), 1}};
}

ChoiceList CCompressionChoices::EventFrameTypes()
{
    return {{QStringLiteral("BBP"), 0}, {QStringLiteral("P"), 2}};
}

QString CCompressionChoices::SelfDefineText()
{
    return Tr(QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "self-define"));
}

uint32_t CCompressionChoices::EncodeSelfDefined(int kbps)
{
    const int64_t bits = std::max<int64_t>(static_cast<int64_t>(kbps) * 1024, kSelfDefineFloorKbps * 1024);
    if (bits > static_cast<int64_t>(kSelfDefineCeilingKbps) * 1024)
    {
        return kSelfDefineCeilingValue;
    }
    return 0x80000000u | static_cast<uint32_t>(bits);
}

NET_KX_COMPRESSION_INFO_V30* CCompressionChoices::StreamRecord(NET_KX_COMPRESSIONCFG_V30& block, int stream)
{
    switch (stream)
    {
        case StreamMain:
            return &block.struNormHighRecordPara;
        case StreamSub:
            return &block.struNetPara;
        case StreamEvent:
            return &block.struEventRecordPara;
        default:
            return nullptr;
    }
}

const NET_KX_COMPRESSION_INFO_V30* CCompressionChoices::StreamRecord(const NET_KX_COMPRESSIONCFG_V30& block, int stream)
{
    return StreamRecord(const_cast<NET_KX_COMPRESSIONCFG_V30&>(block), stream);
}

bool CCompressionChoices::HasChannelEntry(const Kestrel::AudioVideoCompressInfo* info)
{
    return info != nullptr && !info->videoCompressInfo.ChannelList.empty();
}

const Kestrel::MainChannel* CCompressionChoices::StreamPart(const Kestrel::AudioVideoCompressInfo* info, int stream)
{
    if (!HasChannelEntry(info))
    {
        return nullptr;
    }
    const Kestrel::ChannelEntryOfVCI& entry = info->videoCompressInfo.ChannelList.front();
    switch (stream)
    {
        case StreamMain:
            return &entry.mainChannel;
        case StreamSub:
            return entry.SubChannelList.empty() ? nullptr : &entry.SubChannelList.front();
        case StreamEvent:
            return &entry.EventChannel;
        default:
            return nullptr;
    }
}

bool CCompressionChoices::SupportCompressAbility20(const Kestrel::MainChannel* part, int resolution)
{
    return !GetVideoFrameRateMain20(part, resolution).empty();
}

bool CCompressionChoices::VideoRange20Capable(const Kestrel::MainChannel* part, int resolution)
{
    const Kestrel::VideoResolutionEntryOfAVCI* entry = FirstEntry(part, resolution);
    return entry != nullptr && entry->VideoBitrate.range.bPresent;
}

bool CCompressionChoices::VideoRange10Capable(const Kestrel::MainChannel* part)
{
    return part != nullptr && part->VideoBitrate.range.bPresent;
}

std::vector<int> CCompressionChoices::GetVideoFrameRateMain20(const Kestrel::MainChannel* part, int resolution)
{
    if (part == nullptr)
    {
        return {};
    }
    for (const auto& entry : part->VideoResolutionList)
    {
        if (entry.Index == resolution && !entry.vecFrameRates.empty())
        {
            return entry.vecFrameRates;
        }
    }
    return {};
}

ChoiceList CCompressionChoices::DefaultBitrates()
{
    return BitratesWithin(BitrateKbps(1), BitrateKbps(kLastBitrateCode));
}

bool CCompressionChoices::BitratesFromChannelAbility(const tagNET_KX_COMPRESSIONCFG_ABILITY* ability, ChoiceList* out)
{
    if (ability == nullptr)
    {
        return false;
    }
    bool found = false;
    for (uint32_t g = 0; g < GroupCount(*ability); ++g)
    {
        const NET_KX_ABILITY_LIST& group = ability->struAbilityNode[g];
        if (group.dwAbilityType != kAbilityBitrates)
        {
            continue;
        }
        found = true;
        out->clear();
        for (uint32_t i = 0; i < ItemCount(group); ++i)
        {
            const NET_KX_DESC_NODE& item = group.struDescNode[i];
            const QString text = qKestrel::ConvertToUnicode(Description(item).constData(), true);
            out->push_back({IsSelfDefineBitrate(text) ? SelfDefineText() : BitrateText(item.iValue), item.iValue});
        }
    }
    return found;
}

BitrateChoices CCompressionChoices::BitratesFromXml(const Kestrel::MainChannel* part, int resolution)
{
    BitrateChoices choices;
    auto setRange = [&choices](int min, int max) {
        choices.rangeSet = true;
        choices.min = min;
        choices.max = max;
    };
    if (SupportCompressAbility20(part, resolution))
    {
        const Kestrel::VideoResolutionEntryOfAVCI* entry = FirstEntry(part, resolution);
        const int min = entry->VideoBitrate.minMax.nMin;
        const int max = entry->VideoBitrate.minMax.nMax;
        if (VideoRange20Capable(part, resolution))
        {
            AppendCodes(entry->VideoBitrate.range.vecValues, &choices.items);
            if (min < max)
            {
                choices.items.push_back({SelfDefineText(), kSelfDefineCode});
                setRange(min, max);
            }
        }
        else
        {
            choices.items = BitratesWithin(min, max);
            setRange(min, max);
        }
        return choices;
    }
    const int min = part != nullptr ? part->VideoBitrate.minMax.nMin : 0;
    const int max = part != nullptr ? part->VideoBitrate.minMax.nMax : 0;
    if (VideoRange10Capable(part))
    {
        std::vector<int> codes = part->VideoBitrate.range.vecValues;
        std::sort(codes.begin(), codes.end());
        AppendCodes(codes, &choices.items);
        if (min < max)
        {
            setRange(min, max);
            choices.items.push_back({SelfDefineText(), kSelfDefineCode});
        }
    }
    else
    {
        setRange(min, max);
        choices.items = BitratesWithin(min, max);
    }
    return choices;
}

ChoiceList CCompressionChoices::FrameRates(const Kestrel::AudioVideoCompressInfo* info, int stream, int resolution,
                                           const tagNET_KX_COMPRESSIONCFG_ABILITY* streamAbility)
{
    if (HasChannelEntry(info))
    {
        const Kestrel::MainChannel* part = StreamPart(info, stream);
        if (SupportCompressAbility20(part, resolution))
        {
            return FrameRatesOfCodes(GetVideoFrameRateMain20(part, resolution));
        }
        const Kestrel::MainChannel& main = info->videoCompressInfo.ChannelList.front().mainChannel;
        if (main.VideoFrameRate.bPresent && !main.VideoFrameRate.vecValues.empty())
        {
            return FrameRatesOfCodes(main.VideoFrameRate.vecValues);
        }
    }
    ChoiceList items;
    if (streamAbility == nullptr)
    {
        return items;
    }
    for (uint32_t g = 0; g < GroupCount(*streamAbility); ++g)
    {
        const NET_KX_ABILITY_LIST& group = streamAbility->struAbilityNode[g];
        if (group.dwAbilityType != kAbilityFrameRates)
        {
            continue;
        }
        items.clear();
        for (uint32_t i = 0; i < ItemCount(group); ++i)
        {
            const NET_KX_DESC_NODE& item = group.struDescNode[i];
            const QString text = item.iValue == 0 ? Tr(kFrameRateTexts[0])
                                                  : qKestrel::ConvertToUnicode(Description(item).constData(), true);
            items.push_back({text, item.iValue});
        }
    }
    return items;
}

OfferedChoices CCompressionChoices::FrameTypes(const Kestrel::AudioVideoCompressInfo* info, int stream)
{
    OfferedChoices offered;
    if (stream == StreamEvent || info == nullptr || !info->bPresent)
    {
        offered.visible = true;
        offered.items = EventFrameTypes();
        return offered;
    }
    const Kestrel::MainChannel* part = StreamPart(info, stream);
    if (part == nullptr || !part->IntervalBPFrame.bPresent)
    {
        return offered;
    }
    offered.visible = true;
    static const char* const kTexts[] = {QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "BBP"),
                                         QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "BP"),
                                         QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "P")};
    for (int code : part->IntervalBPFrame.vecValues)
    {
        if (code >= 0 && code <= 2)
        {
            offered.items.push_back({Tr(kTexts[code]), code});
        }
    }
    return offered;
}

ChoiceList CCompressionChoices::VideoEncTypes(const Kestrel::AudioVideoCompressInfo* info, int stream)
{
    ChoiceList items;
    if (info == nullptr || !info->videoCompressInfo.bPresent || (stream != StreamMain && stream != StreamSub))
    {
        return items;
    }
    const Kestrel::MainChannel* part = StreamPart(info, stream);
    if (part == nullptr || !part->VideoEncodeType.bPresent)
    {
        return items;
    }
    static const struct
    {
        int code;
        const char* text;
    } kTypes[] = {{0, QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "VARD_H264")},
                  {1, QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "STD_H264")},
                  {2, QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "STD_MPEG4")},
                  {7, QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "M_JPEG")}};
    for (const auto& type : kTypes)
    {
        if (Holds(part->VideoEncodeType.vecValues, type.code))
        {
            items.push_back({Tr(type.text), type.code});
        }
    }
    return items;
}

OfferedChoices CCompressionChoices::Complexities(const Kestrel::MainChannel* part, uint8_t videoEncType)
{
    OfferedChoices offered;
    if (part == nullptr || !part->VideoEncodeEfficiency.bPresent || videoEncType == 255)
    {
        return offered;
    }
    offered.visible = true;
    static const char* const kTexts[] = {QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "Low"),
                                         QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "Middle"),
                                         QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "High")};
    for (int code = 0; code <= 2; ++code)
    {
        if (Holds(part->VideoEncodeEfficiency.vecValues, code))
        {
            offered.items.push_back({Tr(kTexts[code]), code});
        }
    }
    return offered;
}

CompressionAbilityQuery CCompressionChoices::StreamAbilityQuery(int channel, int stream,
                                                                const NET_KX_COMPRESSIONCFG_V30& block)
{
    CompressionAbilityQuery query;
    std::memset(&query, 0, sizeof(query));
    query.dwSize = sizeof(query);
    query.dwChannel = static_cast<uint32_t>(channel);
    query.byStream = static_cast<uint8_t>(stream + 1);
    query.struCompressionCfg = block;
    return query;
}

EntryRefusal CCompressionChoices::CheckIFrame(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
    {
        return EntryRefusal::IFrameEmpty;
    }
    // The field's validator keeps typed numbers within 1 to 400; a stored interval above it stands.
    bool ok = false;
    const int value = trimmed.toInt(&ok, 10);
    return ok && value >= kIFrameMin ? EntryRefusal::None : EntryRefusal::IFrameRange;
}

EntryRefusal CCompressionChoices::CheckSelfDefined(const QString& text, int min, int max)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
    {
        return EntryRefusal::BitrateEmpty;
    }
    bool ok = false;
    const int value = trimmed.toInt(&ok, 10);
    if (ok && min != max && (value < min || value > max))
    {
        return EntryRefusal::BitrateAbilityRange;
    }
    if (!ok || value < kSelfDefineFloorKbps || value > kSelfDefineCeilingKbps)
    {
        return EntryRefusal::BitrateRange;
    }
    return EntryRefusal::None;
}

QString CCompressionChoices::RangeTip(int min, int max)
{
    return Tr(QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "Max bitrate ranges from %1 to %2.")).arg(min).arg(max);
}

QString CCompressionChoices::RefusalText(EntryRefusal refusal, int min, int max)
{
    switch (refusal)
    {
        case EntryRefusal::IFrameEmpty:
            return Tr(QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "I frame interval cannot be empty."));
        case EntryRefusal::IFrameRange:
            return Tr(QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "I frame interval ranges from 1 to 400."));
        case EntryRefusal::BitrateEmpty:
            return Tr(QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "Max bit rate cannot be empty."));
        case EntryRefusal::BitrateAbilityRange:
            return RangeTip(min, max);
        case EntryRefusal::BitrateRange:
            return Tr(QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "Max bit rate ranges from 32 to 16384."));
        case EntryRefusal::None:
            break;
    }
    return QString();
}
}  // namespace KestrelStreamConfig

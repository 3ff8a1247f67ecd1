#pragma once
// The choice lists of the advanced video compression dialog, widget-free: the code tables (bitrate,
// frame rate, frame type, encoding, complexity, stream and bitrate type), the lists built from the
// device's abilities (the XML record, the channel ability 1024 and the stream ability 1025), the
// self-defined bitrate encoding, the stream records of the block and the confirm checks. Texts are
// translated in the context "AdvancedResolutionCfg".
//
// Ability answers are walked within their 12 groups of 256 items, whatever counts the device claims.
//
// Threads: any (plain functions over plain values).

#include <QString>

#include <cstdint>
#include <vector>

#include "CapabilityRecords.h"
#include "KXRecords.h"

namespace KestrelStreamConfig {
// Streams as the dialog numbers them.
enum CompressionStream
{
    StreamMain = 0,
    StreamSub = 1,
    StreamEvent = 2,
};

// Data of the self-defined bitrate item.
constexpr int kSelfDefineCode = -1;
// Ability group types that are read.
constexpr uint32_t kAbilityFrameRates = 4;
constexpr uint32_t kAbilityBitrates = 6;

struct Choice
{
    QString text;
    int code = 0;

    bool operator==(const Choice& other) const { return text == other.text && code == other.code; }
};
using ChoiceList = std::vector<Choice>;

// A list that may also be hidden (frame types, complexities).
struct OfferedChoices
{
    bool visible = false;
    ChoiceList items;
};

// The maximum-bitrate list built from the XML ability, with the self-defined range it fixes (set:
// the field gets a validator 0 to max, the range tooltip, and the confirm check uses min and max).
struct BitrateChoices
{
    ChoiceList items;
    bool rangeSet = false;
    int min = 0;
    int max = 0;
};

// A refusal of the confirm checks; None lets the value stand.
enum class EntryRefusal
{
    None,
    IFrameEmpty,
    IFrameRange,
    BitrateEmpty,
    BitrateAbilityRange,
    BitrateRange,
};

class CCompressionChoices
{
public:
    // ---- Code tables ----
    // Kbps of a bitrate code of the dialog's table (0 to 27); 0 outside it.
    static int BitrateKbps(int code);
    // "16Kbps" ... "16384Kbps" for codes 1 to 27, empty otherwise.
    static QString BitrateText(int code);
    // "self", "def" or "Custom" anywhere, any case.
    static bool IsSelfDefineBitrate(const QString& text);
    // The item of a frame-rate code 0 to 16 ("Full Frame" translated); false for any other code.
    static bool FrameRateChoice(int code, Choice* out);
    static ChoiceList FixedFrameRates();  // 17 items in rate order
    static ChoiceList StreamTypes();      // "Video" 0, "Video & Audio" 1
    static ChoiceList BitrateTypes();     // "Variable" 0, "Constant" 1
    static ChoiceList EventFrameTypes();  // "BBP" 0, "P" 2
    static QString SelfDefineText();

    // ---- Self-defined bitrate ----
    // 0x80000000 | Kbps * 1024, raised to 32 Kbps, above 16384 Kbps stored as 0x81000000.
    static uint32_t EncodeSelfDefined(int kbps);
    static bool IsSelfDefined(uint32_t value) { return (value & 0x80000000u) != 0; }
    static int SelfDefinedKbps(uint32_t value) { return static_cast<int>((value & 0x7FFFFFFFu) / 1024); }

    // ---- The stream's parts ----
    // Record 0, 3 or 2 of the block for the main, sub or event stream; null for another number.
    static NET_KX_COMPRESSION_INFO_V30* StreamRecord(NET_KX_COMPRESSIONCFG_V30& block, int stream);
    static const NET_KX_COMPRESSION_INFO_V30* StreamRecord(const NET_KX_COMPRESSIONCFG_V30& block, int stream);
    // The stream's part of the first channel entry; null without a record, an entry or a sub entry.
    static const Kestrel::MainChannel* StreamPart(const Kestrel::AudioVideoCompressInfo* info, int stream);
    static bool HasChannelEntry(const Kestrel::AudioVideoCompressInfo* info);
    // An entry of the current resolution with a non-empty frame-rate list.
    static bool SupportCompressAbility20(const Kestrel::MainChannel* part, int resolution);
    // The first current resolution entry gives its bitrate as a list.
    static bool VideoRange20Capable(const Kestrel::MainChannel* part, int resolution);
    // The channel-level bitrate is a list.
    static bool VideoRange10Capable(const Kestrel::MainChannel* part);
    // The frame rates of the first current resolution entry that has some.
    static std::vector<int> GetVideoFrameRateMain20(const Kestrel::MainChannel* part, int resolution);

    // ---- The lists ----
    // Codes 1 to 27, then "self-define" (-1).
    static ChoiceList DefaultBitrates();
    // Bitrate items of the last type-6 group of the channel ability (a self-defining device text
    // becomes "self-define", keeping the device's index); false when there is no such group.
    static bool BitratesFromChannelAbility(const tagNET_KX_COMPRESSIONCFG_ABILITY* ability, ChoiceList* out);
    // The bitrate list of the XML ability for the stream part and the current resolution.
    static BitrateChoices BitratesFromXml(const Kestrel::MainChannel* part, int resolution);
    // Frame rates: the resolution entry, the main stream's channel list, else the stream ability's
    // type-4 groups.
    static ChoiceList FrameRates(const Kestrel::AudioVideoCompressInfo* info, int stream, int resolution,
                                 const tagNET_KX_COMPRESSIONCFG_ABILITY* streamAbility);
    // Frame types of the main and sub stream; the event stream gets the fixed two.
    static OfferedChoices FrameTypes(const Kestrel::AudioVideoCompressInfo* info, int stream);
    // Encoding types the stream part lists, in the fixed order 0, 1, 2, 7.
    static ChoiceList VideoEncTypes(const Kestrel::AudioVideoCompressInfo* info, int stream);
    // Complexities of the stream part; hidden without a list or for an encoding type of 255.
    static OfferedChoices Complexities(const Kestrel::MainChannel* part, uint8_t videoEncType);

    // ---- Stream ability request ----
    // The 140-byte condition of ability 1025 for the stream and the block copy.
    static CompressionAbilityQuery StreamAbilityQuery(int channel, int stream, const NET_KX_COMPRESSIONCFG_V30& block);

    // ---- Confirm checks ----
    static EntryRefusal CheckIFrame(const QString& text);
    // The self-defined Kbps against the remembered range (when min differs from max), else 32 to 16384.
    static EntryRefusal CheckSelfDefined(const QString& text, int min, int max);
    // The message of a refusal (min and max fill the range message).
    static QString RefusalText(EntryRefusal refusal, int min, int max);
    static QString RangeTip(int min, int max);
};
}  // namespace KestrelStreamConfig

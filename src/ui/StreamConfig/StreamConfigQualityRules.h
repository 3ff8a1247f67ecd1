#pragma once
// The decisions of the settings view's Quality page that need no widget: the quality levels, the
// three sources of the resolution lists, the audio rows and writes, the recording size per day, the
// event switch, the save texts and what an access-camera status may do.
//
// Threads: stateless and pure; any thread.

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CapabilityRecords.h"
#include "KXRecords.h"

namespace KestrelStreamConfig {
namespace Quality {
// Device types with a rule of their own on this page.
constexpr int kDeviceTypeAccessCameraRead1 = 204;
constexpr int kDeviceTypeAccessCameraWrite = 205;
constexpr int kDeviceTypePcNvr = 2301;

// ---- quality levels: 1 Low, 2 Middle, 3 High ----
int LevelOfQuality(int code);
// The level's canonical code; 2 for any other level.
int CanonicalQuality(int level);
// The code a save writes: the device copy's code when it is within 1 of the level's canonical code,
// otherwise the canonical code.
uint8_t SavedQuality(int level, uint8_t deviceCopyCode);

// ---- resolution lists ----
struct ResolutionItem
{
    std::string name;  // as the device or the fixed list names it; shown through TransResolution
    int code = 0;
    bool operator==(const ResolutionItem& other) const { return name == other.name && code == other.code; }
};
using ResolutionList = std::vector<ResolutionItem>;

enum class ResolutionSource
{
    Xml,     // the video part of the XML compression ability
    Binary,  // the binary ability (1024), when the device flags it
    Fixed,   // the fixed sets by device type or IP channel
};
ResolutionSource SourceOf(bool xmlVideoValid, uint8_t deviceSupport);

// The lists a source gives; a list left empty (nullopt) leaves its control as it was.
struct ResolutionLists
{
    std::optional<ResolutionList> main;
    std::optional<ResolutionList> sub;
    std::optional<ResolutionList> event;
    bool eventRows = true;  // the event rows are shown
};
ResolutionLists XmlLists(const Kestrel::VideoCompressInfo& video);
ResolutionLists BinaryLists(const tagNET_KX_COMPRESSIONCFG_ABILITY& ability);
// channel > analogChannels is an IP channel.
ResolutionLists FixedLists(int deviceType, int channel, int analogChannels);
// A label of a list item.
QString ResolutionLabel(const ResolutionItem& item, bool pal);

// ---- audio ----
struct AudioRows
{
    bool heading = false;  // "Audio elements:" and its rule
    bool encoding = false;
    bool input = false;
};
AudioRows AudioRowsOf(const Kestrel::AudioVideoCompressInfo& info, int deviceType, uint8_t mainAudioEncType);
// The encoding items the voice-talk list offers, in the page's order: (caption source, code).
struct AudioEncodingItem
{
    const char* text;
    int code;
};
std::vector<AudioEncodingItem> AudioEncodingItems(const Kestrel::AudioVideoCompressInfo& info);

// What one camera's save writes besides the compression block.
struct AudioWrites
{
    bool input = false;
    bool encoding = false;
    bool encodingFailureIgnored = false;
};
AudioWrites AudioWritesOf(const Kestrel::AudioVideoCompressInfo& info, int deviceType, uint8_t mainAudioEncType);
// Whether the encoding and input controls are taken into the working copies.
bool TakesAudioEncoding(const Kestrel::AudioVideoCompressInfo& info);
bool TakesAudioInput(const Kestrel::AudioVideoCompressInfo& info);

// ---- recording size per day ----
// Kbps of a stream; the event stream falls back on the first node of the last non-empty type-6 list.
int StreamKbps(uint32_t bitrateCode, bool eventStream, const tagNET_KX_COMPRESSIONCFG_ABILITY* ability);
QString SizePerDayText(int kbps);

// ---- event switch (bit 7 of the event record's stream type) ----
uint8_t EventStreamType(uint8_t streamType, bool boxVisible, bool mt4400, bool checked);
// The box is checked when hidden or when the bit is set.
bool EventBoxChecked(uint8_t streamType, bool boxVisible);

// ---- save ----
bool NeedsRebootNotice(const NET_KX_COMPRESSIONCFG_V30& working, const NET_KX_COMPRESSIONCFG_V30& device,
                       const tagNET_KX_COMPRESSION_AUDIO& workingAudio, const tagNET_KX_COMPRESSION_AUDIO& deviceAudio);
QString SaveSuccessText(bool reboot);
QString SaveFailedText(const QString& failedCameras);

// ---- access-camera status ----
enum class AccessStatusAction
{
    Ignore,
    InProgress,  // "Setting access camera info..."
    Applied,     // succeeded: device copy, save again, read and show again
    NoticeOnly,  // succeeded or failed for a camera no longer shown: its text, nothing else
    Failed,      // "Set access camera info failed."
};
// handleMatches: the status belongs to the latest request; cameraMatches: that request's camera is
// still the one shown.
AccessStatusAction AccessStatusActionOf(uint32_t status, bool handleMatches, bool cameraMatches);
QString AccessStatusText(uint32_t status);
}  // namespace Quality
}  // namespace KestrelStreamConfig

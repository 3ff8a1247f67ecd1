#pragma once
// The decisions of the advanced recording and picture capture dialogs that need no widget: the
// bound of the keeping duration, what the capture ability offers (check boxes, typed or listed
// intervals, the count), how a group's interval and the count are read back, the quality levels
// and the capture resolutions a 1026 answer lists.
//
// Threads: stateless and pure; any thread.

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CapabilityRecords.h"
#include "KXRecords.h"

namespace KestrelAdvancedCfg {
// ---- Recording ----
constexpr int kDefaultDurationMax = 60;
constexpr int kDeviceType2301 = 2301;

// The largest keeping duration: the channel's record plan maximum when it has one, else 60.
int DurationMax(const Kestrel::ChannelInputAbility& ability);
// The duration the form shows for a stored one: capped at the maximum.
uint32_t ShownDuration(uint32_t stored, int max);
// The duration field read back: trimmed, an unsigned 16-bit decimal; 0 when it is not one.
uint32_t DurationOfText(const QString& text);

// ---- Picture capture ----
// One group (continuous or event) as the ability offers it.
struct GroupLayout
{
    bool switchShown = false;  // the check box (options hold 0), instead of the plain group label
    bool typed = false;        // the interval is typed within [min, max] instead of chosen from 1 to 5
    int min = 0;
    int max = 0;
    std::string unit;  // the typed interval's unit, as the ability names it
};

struct SnapshotLayout
{
    bool abilityPresent = false;
    bool resolutionsFromAbility = false;  // the ability has its timed-capture part
    GroupLayout continuous;
    GroupLayout event;
    bool countShown = false;  // the event part has a capture-times range
    int countMin = 0;
    int countMax = 0;  // at most 255, the count's byte
};
SnapshotLayout LayoutOf(const Kestrel::JpegCaptureAbility* ability);

// The fixed list's item (1 to 5) a stored interval selects: itself below 6, else 2; 0 selects none.
int ListIntervalItem(uint32_t stored);
// Whether an offered check box starts ticked.
inline bool SwitchStartsTicked(uint32_t stored)
{
    return stored != 0;
}

// The form's state of one group's interval when confirmed.
struct IntervalInput
{
    bool ticked = false;          // the check box, when offered
    std::optional<int> listItem;  // the fixed list's current item data; none without a current item
    QString typedText;            // the typed field
    bool typedEnabled = true;     // the typed field is enabled
};
// The interval to store, or none when the typed number is refused (outside [min, max]). A disabled
// or empty typed field keeps the stored value, unless a ticked box would then store 0.
std::optional<uint32_t> IntervalOnConfirm(const GroupLayout& group, const IntervalInput& input, uint32_t stored);

// The count to store, or none when it is refused. Read only while the count row is shown and its
// field enabled; otherwise the stored count is kept.
std::optional<uint8_t> CountOnConfirm(const SnapshotLayout& layout, bool shownAndEnabled, const QString& text,
                                      uint8_t stored);

// A resolution list's current item data, or the stored code when the list has no current item.
inline uint16_t ResolutionOnConfirm(std::optional<int> current, uint16_t stored)
{
    return current ? static_cast<uint16_t>(*current) : stored;
}

// Device quality (0 high, 1 middle, 2 low) to the selector's level (1 low, 2 middle, 3 high), and back.
int SdkQualityToRankValue(int quality);
int RankValueToSdkQuality(int level);

// The capture resolutions of a 1026 answer: every slot of every entry of kind 1, as (code, name
// bytes up to the first zero, at most 32), the counts bounded to the answer's room.
std::vector<std::pair<int, std::string>> CaptureResolutions(const NET_KX_COMPRESSIONCFG_ABILITY& answer);
// The list without an answer.
std::vector<std::pair<int, std::string>> FixedCaptureResolutions();
}  // namespace KestrelAdvancedCfg

/*
 * Holds the advanced settings' rules as functions without stored state: what a camera's abilities
 * allow to be shown, and what the user's input becomes on confirm. LayoutOf turns the snapshot
 * ability into a layout, and IntervalOnConfirm and CountOnConfirm later check the input against
 * that same layout. Both return no value when the input must be refused, which differs from
 * returning the stored value unchanged. The remaining functions convert durations, list rows,
 * quality levels and resolution lists between device and display form.
 */
#include "AdvancedCfgRules.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace KestrelAdvancedCfg {
namespace {
constexpr int kCountByteMax = 255;
constexpr int kListIntervalMax = 5;
constexpr int kListIntervalOverflow = 2;
constexpr uint32_t kResolutionKind = 1;

bool HasZero(const std::vector<int>& options)
{
    return std::find(options.begin(), options.end(), 0) != options.end();
}

// A 0 among the options means the interval can be switched off, so a switch is shown. Equal bounds
// leave nothing to type, and the group falls back to its list.
GroupLayout GroupOf(const Kestrel::IntervalElement& interval, const std::string& unit)
{
    GroupLayout group;
    group.switchShown = HasZero(interval.vecOptions);
    group.typed = interval.nMin != interval.nMax;
    group.min = interval.nMin;
    group.max = interval.nMax;
    group.unit = unit;
    return group;
}

// The typed field as a number: 0 when it is not one.
int64_t TypedNumber(const QString& text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    return ok ? value : 0;
}
}  // namespace

// The camera's limit counts only if every enclosing part is present and it is positive. A limit of
// 100000 comes out as 65535.
int DurationMax(const Kestrel::ChannelInputAbility& ability)
{
    const Kestrel::RecordPlan& plan = ability.recordPlan;
    if (ability.bPresent && plan.bPresent && plan.recorderDuration.bPresent && plan.recorderDuration.nMax > 0)
    {
        // The field holds 16 bits when it is read back.
        return std::min(plan.recorderDuration.nMax, 0xFFFF);
    }
    return kDefaultDurationMax;
}

uint32_t ShownDuration(uint32_t stored, int max)
{
    // A negative limit is raised to 0 before the cast; cast directly, -1 would become a huge
    // unsigned limit. Stored 900 with a limit of 600 shows 600.
    return std::min(stored, static_cast<uint32_t>(std::max(max, 0)));
}

uint32_t DurationOfText(const QString& text)
{
    bool ok = false;
    // toUShort fails for blank, negative or non-numeric text and for anything above 65535, and
    // each of these yields 0.
    const ushort value = text.trimmed().toUShort(&ok, 10);
    return ok ? value : 0;
}

SnapshotLayout LayoutOf(const Kestrel::JpegCaptureAbility* ability)
{
    SnapshotLayout layout;
    if (ability == nullptr || !ability->bPresent)
    {
        return layout;
    }
    layout.abilityPresent = true;
    layout.resolutionsFromAbility = ability->timingCap.bPresent;
    layout.continuous = GroupOf(ability->timingCap.interval, ability->timingCap.intervalUnit);
    layout.event = GroupOf(ability->eventCap.interval, ability->eventCap.intervalUnit);
    const Kestrel::MinMaxElement& times = ability->eventCap.capTimes;
    layout.countShown = times.bPresent;
    if (layout.countShown)
    {
        // The count is stored in one byte, so both bounds are cut to 0..255. The lower bound feeds
        // the second clamp, keeping max from falling below min: 300 and 10 become 255 and 255.
        layout.countMin = std::clamp(times.nMin, 0, kCountByteMax);
        layout.countMax = std::clamp(times.nMax, layout.countMin, kCountByteMax);
    }
    return layout;
}

int ListIntervalItem(uint32_t stored)
{
    // Values 0 to 5 are their own row; a larger one selects row 2. So 3 gives 3, and 6 gives 2.
    return stored <= static_cast<uint32_t>(kListIntervalMax) ? static_cast<int>(stored) : kListIntervalOverflow;
}

std::optional<uint32_t> IntervalOnConfirm(const GroupLayout& group, const IntervalInput& input, uint32_t stored)
{
    if (group.switchShown && !input.ticked)
    {
        return 0u;
    }
    if (!group.typed)
    {
        // In list mode the row number itself is the value; no selection, or -1, gives 0.
        return static_cast<uint32_t>(std::max(input.listItem.value_or(0), 0));
    }
    const bool keep = !input.typedEnabled || input.typedText.trimmed().isEmpty();
    // A blank or disabled field normally keeps the stored value. The exception is a ticked switch
    // over a stored 0: keeping 0 would mean off, so 0 goes through the range check instead. With a
    // range of 1 to 10 that is refused.
    if (keep && !(group.switchShown && stored == 0))
    {
        return stored;
    }
    // Text that is no number counts as 0 and is refused unless the range includes 0. The 64-bit
    // value lets oversized input fail the check rather than wrap.
    const int64_t value = keep ? 0 : TypedNumber(input.typedText);
    if (value < group.min || value > group.max)
    {
        return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

std::optional<uint8_t> CountOnConfirm(const SnapshotLayout& layout, bool shownAndEnabled, const QString& text,
                                      uint8_t stored)
{
    if (!layout.countShown || !shownAndEnabled)
    {
        return stored;
    }
    const int64_t value = TypedNumber(text);
    if (value < layout.countMin || value > layout.countMax)
    {
        return std::nullopt;
    }
    return static_cast<uint8_t>(value);
}

// Ranks run opposite to the device's numbers: 2, 1, 0 become 1, 2, 3. Other numbers also become 3,
// which RankValueToSdkQuality turns into 0, so they do not survive a round trip.
int SdkQualityToRankValue(int quality)
{
    switch (quality)
    {
        case 2:
            return 1;
        case 1:
            return 2;
        default:
            return 3;
    }
}

int RankValueToSdkQuality(int level)
{
    switch (level)
    {
        case 1:
            return 2;
        case 2:
            return 1;
        default:
            return 0;
    }
}

std::vector<std::pair<int, std::string>> CaptureResolutions(const NET_KX_COMPRESSIONCFG_ABILITY& answer)
{
    std::vector<std::pair<int, std::string>> list;
    // The counts come from the device's answer, so each is limited to its array's size before it
    // is used as a loop bound.
    const uint32_t entries = std::min<uint32_t>(answer.dwAbilityNum, std::size(answer.struAbilityNode));
    for (uint32_t i = 0; i < entries; ++i)
    {
        const NET_KX_ABILITY_LIST& entry = answer.struAbilityNode[i];
        if (entry.dwAbilityType != kResolutionKind)
        {
            continue;
        }
        const uint32_t slotCount = std::min<uint32_t>(entry.dwNodeNum, std::size(entry.struDescNode));
        for (uint32_t j = 0; j < slotCount; ++j)
        {
            const NET_KX_DESC_NODE& slot = entry.struDescNode[j];
            const auto* name = reinterpret_cast<const char*>(slot.byDescribe);
            // A description may fill its field with no terminating zero, so the length search
            // stops at the field's end. The string copies the bytes and does not depend on the
            // answer afterwards.
            const size_t length = strnlen(name, sizeof(slot.byDescribe));
            list.emplace_back(slot.iValue, std::string(name, length));
        }
    }
    return list;
}

std::vector<std::pair<int, std::string>> FixedCaptureResolutions()
{
    // Same value-and-name pairs as CaptureResolutions gives. The rows are not in value order, QCIF
    // being 1 and CIF 0, so select by value and not by row.
    return {{1, "QCIF"}, {0, "CIF"}, {2, "4CIF"}};
}
}  // namespace KestrelAdvancedCfg

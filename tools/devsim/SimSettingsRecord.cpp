// The record, CABAC and picture capture blocks of the emulator: defaults and write ranges.
#include "SimSettings.h"

#include <cstdlib>
#include <cstring>
#include <optional>

namespace devsim {
namespace {
constexpr uint32_t kPreRecordMax = 7;
constexpr uint32_t kPostRecordMax = 6;
constexpr int kDefaultDurationMax = 60;
constexpr uint16_t kQualityMax = 2;
constexpr uint32_t kListIntervalMax = 5;

// Fills reserved bytes with a pattern that a client which zeroes them would lose.
void Pattern(uint8_t* bytes, size_t size, uint8_t base)
{
    for (size_t i = 0; i < size; ++i)
    {
        // The pattern repeats after 32 bytes: base 0x60 runs to 0x7F and starts again.
        bytes[i] = static_cast<uint8_t>(base + i % 32);
    }
}

// The number of an attribute of the first element of that name inside a section of the document
// (the whole document when the section is empty); none when either is missing.
std::optional<long> Attribute(const std::string& document, const std::string& section, const std::string& element,
                              const std::string& attribute)
{
    size_t begin = 0;
    size_t end = document.size();
    if (!section.empty())
    {
        begin = document.find("<" + section);
        if (begin == std::string::npos)
        {
            return std::nullopt;
        }
        end = document.find("</" + section, begin);
        // A section without a closing tag reaches to the end of the document.
        end = end == std::string::npos ? document.size() : end;
    }
    size_t at = document.find("<" + element, begin);
    while (at != std::string::npos && at < end)
    {
        // The character after the name tells a whole name from a prefix: a search for "interval"
        // must pass over "<intervalList". At the end of the document the '\0' matches none of the
        // three.
        const char next = at + 1 + element.size() < document.size() ? document[at + 1 + element.size()] : '\0';
        if (next == ' ' || next == '/' || next == '>')
        {
            break;
        }
        at = document.find("<" + element, at + 1);
    }
    // The search itself does not stop at the section's end, so a hit behind it belongs to
    // something else and counts as missing.
    if (at == std::string::npos || at >= end)
    {
        return std::nullopt;
    }
    const size_t close = document.find('>', at);
    // Cut before the '>' so that an attribute of a later element cannot be taken for this one's.
    // An unclosed tag takes the rest of the document.
    const std::string tag = document.substr(at, close == std::string::npos ? std::string::npos : close - at);
    // The leading space keeps "min" from matching the end of a longer attribute name. The value
    // must follow in double quotes with no space around the equals sign.
    const std::string key = " " + attribute + "=\"";
    const size_t value = tag.find(key);
    if (value == std::string::npos)
    {
        return std::nullopt;
    }
    const char* text = tag.c_str() + value + key.size();
    char* stop = nullptr;
    const long number = std::strtol(text, &stop, 10);
    // strtol leaves stop at the start when it finds no digits, which tells a missing number from a
    // real 0. Text after the digits is ignored.
    return stop == text ? std::nullopt : std::optional<long>(number);
}

// An interval: 0 (off), or within the ability's range when it gives one, else one of the fixed
// list's 1 to 5 seconds.
bool IntervalInRange(uint32_t interval, const std::string& document, const std::string& section)
{
    if (interval == 0)
    {
        return true;
    }
    // A missing attribute reads as 0, so a document without either bound ends up in the fixed list
    // below.
    const long min = Attribute(document, section, "interval", "min").value_or(0);
    const long max = Attribute(document, section, "interval", "max").value_or(0);
    if (min != max)
    {
        // Negative bounds are raised to 0 before the cast, since -1 would become a huge unsigned
        // number. With 2 to 60, an interval of 60 passes and 1 does not.
        return interval >= static_cast<unsigned long>(std::max(min, 0L)) &&
               interval <= static_cast<unsigned long>(std::max(max, 0L));
    }
    // Equal bounds are no range, but their value is accepted beside the list: with both at 10, the
    // intervals 1 to 5 and 10 pass.
    return interval <= kListIntervalMax || interval == static_cast<unsigned long>(std::max(min, 0L));
}

bool TimeInRange(uint8_t hour, uint8_t minute)
{
    return hour < 24 ? minute <= 59 : hour == 24 && minute == 0;
}
}  // namespace

// A document set in the configuration is returned whole, and channel and channels then have no
// effect. The map is keyed by the root name of the type, not by its number.
std::string AbilityDocumentOf(uint32_t type, const SimDeviceConfig& config, int channel,
                              const std::vector<int>& channels)
{
    const auto overridden = config.abilityDocuments.find(AbilityRoot(type));
    if (overridden != config.abilityDocuments.end())
    {
        return overridden->second;
    }
    return DefaultAbilityDocument(type, config, channel, channels);
}

// Clears the block first, so the schedule slots are all zero, which RecordInRange accepts.
void FillRecord(NET_KX_RECORD_V30* block)
{
    memset(block, 0, sizeof(*block));
    block->size = sizeof(*block);
    for (NET_KX_RECORDDAY& day : block->allDay)
    {
        day.allDayRecord = 1;
        day.recordType = 0;
        day.res = 0x5A;
    }
    block->postRecordCode = 1;
    block->preRecordCode = 2;
    block->durationDays = 30;
    Pattern(block->res, sizeof(block->res), 0x60);
}

void FillCabac(tagNET_KX_STREAM_CABAC* block)
{
    memset(block, 0, sizeof(*block));
    block->size = sizeof(*block);
    Pattern(block->res, sizeof(block->res), 0x70);
}

void FillJpegCapture(tagNET_KX_JPEG_CAPTURE_CFG* block)
{
    memset(block, 0, sizeof(*block));
    block->size = sizeof(*block);
    block->continuousResolution = 0;
    block->continuousQuality = 0;
    // Passes JpegCaptureInRange only with an ability document whose TimingCap bounds admit 60, as
    // the fixed list ends at 5.
    block->continuousInterval = 60;
    block->eventResolution = 0;
    block->eventQuality = 1;
    block->eventInterval = 2;
    block->captureCount = 3;
    Pattern(block->res1, sizeof(block->res1), 0x40);
    Pattern(block->res2, sizeof(block->res2), 0x41);
    Pattern(block->res3, sizeof(block->res3), 0x42);
}

// A maximum that is missing, 0 or negative gives the default of 60.
int RecordDurationMax(const std::string& channelInputDocument)
{
    const std::optional<long> max = Attribute(channelInputDocument, "RecordPlan", "recorderDuration", "max");
    return max && *max > 0 ? static_cast<int>(*max) : kDefaultDurationMax;
}

bool RecordInRange(const NET_KX_RECORD_V30& block, int durationMax)
{
    if (block.preRecordCode > kPreRecordMax || block.postRecordCode > kPostRecordMax ||
        block.durationDays > static_cast<uint32_t>(durationMax) || block.redundantRecord > 1 || block.audioRecord > 1)
    {
        return false;
    }
    for (const auto& day : block.schedule)
    {
        for (const NET_KX_RECORDSCHED& slot : day)
        {
            // Each time is checked alone, not start against stop, so an all-zero slot passes.
            // 24:00 is the only time accepted with hour 24.
            if (!TimeInRange(slot.startHour, slot.startMin) || !TimeInRange(slot.stopHour, slot.stopMin))
            {
                return false;
            }
        }
    }
    return true;
}

bool CabacInRange(const tagNET_KX_STREAM_CABAC& block)
{
    return block.cabacEnabled <= 1;
}

bool JpegCaptureInRange(const tagNET_KX_JPEG_CAPTURE_CFG& block, const std::string& jpegAbilityDocument)
{
    if (block.continuousQuality > kQualityMax || block.eventQuality > kQualityMax)
    {
        return false;
    }
    if (!IntervalInRange(block.continuousInterval, jpegAbilityDocument, "TimingCap") ||
        !IntervalInRange(block.eventInterval, jpegAbilityDocument, "EventCap"))
    {
        return false;
    }
    const std::optional<long> countMin = Attribute(jpegAbilityDocument, "EventCap", "capTimes", "min");
    const std::optional<long> countMax = Attribute(jpegAbilityDocument, "EventCap", "capTimes", "max");
    // The count is checked only when the document names both bounds and at least one is not 0;
    // otherwise every count passes.
    if (countMin && countMax && (*countMin != 0 || *countMax != 0))
    {
        return block.captureCount >= *countMin && block.captureCount <= *countMax;
    }
    return true;
}
}  // namespace devsim

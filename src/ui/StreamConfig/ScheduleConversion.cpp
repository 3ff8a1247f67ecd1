/*
 * Translates the schedule bytes of a device block into editor spans and back, with a
 * ScheduleLayout per kind telling the shared day routines where to read and write. ToWeek and
 * FromWeek pick the layout, check the block's size, then run ReadDay or WriteDay for seven days
 * and, given holiday bytes, for the holiday as day 0 of its own layout. The size check sits only
 * there, so a direct caller of the day routines must pass a block that fits. Several device codes
 * share an editor type, so codes may change on a round trip.
 */
#include "ScheduleConversion.h"

#include <algorithm>
#include <cstring>

namespace KestrelStreamConfig {
namespace {
constexpr int kPcNvrDeviceType = 2301;
constexpr int kEditorConfirm = 0x2;
// QTime cannot hold 24:00, so this value stands for it: ReadDay yields it for an end hour of 24 or
// more, and WriteDay turns it back into 24:00.
const QTime kEndOfDay(23, 59, 59);

// The block must reach the largest of three bounds. For the capture week these are 596, the spans'
// end at 36 + 7 * 8 * 8 = 484 and the all-day entries' end at 8 + 7 * 4 = 36.
bool Fits(const ScheduleLayout& layout, size_t size)
{
    const size_t spansEnd = static_cast<size_t>(layout.spansOffset) +
                            static_cast<size_t>(layout.days) * kSpansPerDay * static_cast<size_t>(layout.spanBytes);
    // An offset of -1 must not enter the unsigned sum, so a layout without all-day entries gets
    // the bound 0.
    const size_t allDayEnd = layout.allDayOffset < 0
                                 ? 0
                                 : static_cast<size_t>(layout.allDayOffset) +
                                       static_cast<size_t>(layout.days) * static_cast<size_t>(layout.allDayStride);
    return size >= layout.blockSize && size >= spansEnd && size >= allDayEnd;
}

// Clamps device bytes so that the QTime stays valid: 30:75 becomes 23:59.
QTime TimeOf(int hour, int minute)
{
    return QTime(std::min(hour, 23), std::min(minute, 59));
}
}  // namespace

ScheduleLayout WeekLayoutOf(ScheduleKind kind)
{
    ScheduleLayout layout;
    switch (kind)
    {
        case ScheduleKind::Record:
            // The all-day entries fill bytes 8 to 35 (7 * 4) and the spans bytes 36 to 483 (7 * 8
            // * 8).
            layout = {508, kWeekDays, 8, 4, 2, 2, 36, 8};
            break;
        case ScheduleKind::Capture:
            layout = {596, kWeekDays, 8, 4, 1, 1, 36, 8};
            break;
        case ScheduleKind::Motion:
            layout = {6536, kWeekDays, -1, 4, 2, 2, 6248, 4};
            break;
        case ScheduleKind::Tampering:
            // The spans end exactly at the block's end: 112 + 7 * 8 * 4 = 336.
            layout = {336, kWeekDays, -1, 4, 2, 2, 112, 4};
            break;
        case ScheduleKind::VideoLoss:
            layout = {328, kWeekDays, -1, 4, 2, 2, 104, 4};
            break;
    }
    return layout;
}

ScheduleLayout HolidayLayoutOf(ScheduleKind kind)
{
    switch (kind)
    {
        case ScheduleKind::Record:
            return {92, 1, 4, 4, 2, 2, 8, 8};
        case ScheduleKind::Capture:
            // The holiday follows the week in the same block: the week's spans end at 36 + 7 * 64
            // = 484, where the holiday's all-day entry lies, with its spans from 488.
            return {596, 1, 484, 4, 1, 1, 488, 8};
        default:
            return {276, 1, -1, 4, 2, 2, 4, 4};
    }
}

// A code without a case, 0 included, reads as continuous, so zeroed spans still get a type the
// editor has.
int RecordTypeToEditor(int code, bool pcNvr)
{
    if (code == 1)
    {
        return pcNvr ? EditorMotion : EditorEvent;
    }
    if (code == 2)
    {
        return pcNvr ? EditorAlarm : EditorEvent;
    }
    if (code == 3 || code == 4)
    {
        return EditorEvent;
    }
    if (code == 5)
    {
        return EditorCommand;
    }
    if (code >= 10 && code <= 13)
    {
        return EditorOther;
    }
    return EditorContinuous;
}

// Each editor type has one code, so codes that shared a type on reading collapse: 4 reads as
// EditorEvent and returns as 3, 10 reads as EditorOther and returns as 13. EditorCommand gets its
// 5 through the default.
int EditorToRecordType(int type)
{
    switch (type)
    {
        case EditorContinuous:
        case EditorEventCommand:
            return 0;
        case EditorMotion:
            return 1;
        case EditorAlarm:
            return 2;
        case EditorEvent:
            return 3;
        case EditorOther:
            return 13;
        default:
            return 5;
    }
}

int CaptureTypeToEditor(int code)
{
    return RecordTypeToEditor(code, false);
}

int EditorToCaptureType(int type)
{
    switch (type)
    {
        case EditorContinuous:
        case EditorEventCommand:
            return 0;
        case EditorEvent:
            return 3;
        default:
            return 5;
    }
}

CScheduleConversion::CScheduleConversion(ScheduleKind kind, int deviceType) : m_kind(kind), m_deviceType(deviceType) {}

int CScheduleConversion::EditorOptions() const
{
    switch (m_kind)
    {
        case ScheduleKind::Record:
            return 0x10 | kEditorConfirm;
        case ScheduleKind::Capture:
            return 0x200 | kEditorConfirm;
        case ScheduleKind::Motion:
            return 0x20 | kEditorConfirm;
        case ScheduleKind::Tampering:
            return 0x40 | kEditorConfirm;
        case ScheduleKind::VideoLoss:
            return 0x80 | kEditorConfirm;
    }
    return kEditorConfirm;
}

bool CScheduleConversion::PcNvrMode() const
{
    return m_kind == ScheduleKind::Record && m_deviceType == kPcNvrDeviceType;
}

int CScheduleConversion::ToEditor(int code) const
{
    switch (m_kind)
    {
        case ScheduleKind::Record:
            return RecordTypeToEditor(code, m_deviceType == kPcNvrDeviceType);
        case ScheduleKind::Capture:
            return CaptureTypeToEditor(code);
        case ScheduleKind::Tampering:
            return EditorTampering;
        case ScheduleKind::VideoLoss:
            return EditorVideoLoss;
        case ScheduleKind::Motion:
            break;
    }
    return EditorMotion;
}

int CScheduleConversion::ToDevice(int type) const
{
    switch (m_kind)
    {
        case ScheduleKind::Record:
            return EditorToRecordType(type);
        case ScheduleKind::Capture:
            return EditorToCaptureType(type);
        // The arming layouts have 4-byte spans without a type, so WriteDay does not store this 0.
        default:
            return 0;
    }
}

std::vector<WeekSpan> CScheduleConversion::ReadDay(const unsigned char* block, const ScheduleLayout& layout,
                                                   int day) const
{
    std::vector<WeekSpan> spans;
    // Days lie back to back with eight spans each: in the record week, day 2 starts at 36 + 2 * 8
    // * 8 = 164.
    const unsigned char* first = block + layout.spansOffset + day * kSpansPerDay * layout.spanBytes;
    for (int i = 0; i < kSpansPerDay; ++i)
    {
        const unsigned char* span = first + i * layout.spanBytes;
        WeekSpan out;
        out.start = TimeOf(span[0], span[1]);
        // Tested before clamping, which would turn 24:00 into 23:00 and lose the last hour.
        out.end = span[2] >= 24 ? kEndOfDay : TimeOf(span[2], span[3]);
        // In a 4-byte span, byte 4 would already belong to the next span, so it is not read.
        out.type = ToEditor(layout.spanBytes >= 8 ? span[4] : 0);
        spans.push_back(out);
    }
    if (layout.allDayOffset >= 0)
    {
        const unsigned char* entry = block + layout.allDayOffset + day * layout.allDayStride;
        uint16_t flag = entry[0];
        if (layout.allDayFlagBytes == 2)
        {
            // Copied because the entry may not be aligned for a 16-bit read. Only zero or non-zero
            // counts, so byte order plays no part. With a one-byte flag, the next byte is the type
            // and must stay out of the test.
            std::memcpy(&flag, entry, sizeof flag);
        }
        if (flag != 0)
        {
            // Replaces the first span, so the day keeps eight; the other seven stay as their bytes
            // give them.
            spans[0] = {QTime(0, 0), kEndOfDay, ToEditor(entry[layout.allDayTypeOffset])};
        }
    }
    return spans;
}

void CScheduleConversion::WriteDay(unsigned char* block, const ScheduleLayout& layout, int day,
                                   const std::vector<WeekSpan>& spans) const
{
    unsigned char* first = block + layout.spansOffset + day * kSpansPerDay * layout.spanBytes;
    // Clearing first empties the slots that are not refilled, so a day cut from three spans to one
    // keeps no old ones.
    std::memset(first, 0, static_cast<size_t>(kSpansPerDay * layout.spanBytes));
    if (layout.allDayOffset >= 0)
    {
        // A flag left set would make ReadDay replace the first written span with a whole day. An
        // all-day entry therefore returns to the device as an ordinary span from 00:00 to 24:00.
        std::memset(block + layout.allDayOffset + day * layout.allDayStride, 0,
                    static_cast<size_t>(layout.allDayFlagBytes));
    }
    const size_t count = std::min(spans.size(), static_cast<size_t>(kSpansPerDay));
    for (size_t i = 0; i < count; ++i)
    {
        const WeekSpan& in = spans[i];
        unsigned char* span = first + i * static_cast<size_t>(layout.spanBytes);
        span[0] = static_cast<unsigned char>(in.start.hour());
        span[1] = static_cast<unsigned char>(in.start.minute());
        // Only the exact 23:59:59 becomes 24:00; 23:59:00 is written as 23:59, since seconds are
        // not stored.
        const bool toEnd = in.end == kEndOfDay;
        span[2] = static_cast<unsigned char>(toEnd ? 24 : in.end.hour());
        span[3] = static_cast<unsigned char>(toEnd ? 0 : in.end.minute());
        if (layout.spanBytes >= 8)
        {
            span[4] = static_cast<unsigned char>(ToDevice(in.type));
        }
    }
}

WeekSpans CScheduleConversion::ToWeek(const void* week, size_t weekSize, const void* holiday, size_t holidaySize) const
{
    WeekSpans spans;
    const ScheduleLayout layout = WeekLayoutOf(m_kind);
    if (week == nullptr || !Fits(layout, weekSize))
    {
        return spans;
    }
    for (int day = 0; day < kWeekDays; ++day)
    {
        spans[day] = ReadDay(static_cast<const unsigned char*>(week), layout, day);
    }
    const ScheduleLayout holidayLayout = HolidayLayoutOf(m_kind);
    // A missing or short holiday block only leaves key 7 out; the week is still returned.
    if (holiday != nullptr && Fits(holidayLayout, holidaySize))
    {
        spans[kHolidayKey] = ReadDay(static_cast<const unsigned char*>(holiday), holidayLayout, 0);
    }
    return spans;
}

void CScheduleConversion::FromWeek(const WeekSpans& spans, void* week, size_t weekSize, void* holiday,
                                   size_t holidaySize) const
{
    const ScheduleLayout layout = WeekLayoutOf(m_kind);
    if (week == nullptr || !Fits(layout, weekSize))
    {
        return;
    }
    for (int day = 0; day < kWeekDays; ++day)
    {
        // For a day missing from the map, value gives an empty list, so that day is cleared in the
        // block, not kept.
        WriteDay(static_cast<unsigned char*>(week), layout, day, spans.value(day));
    }
    const ScheduleLayout holidayLayout = HolidayLayoutOf(m_kind);
    if (holiday != nullptr && Fits(holidayLayout, holidaySize))
    {
        WriteDay(static_cast<unsigned char*>(holiday), holidayLayout, 0, spans.value(kHolidayKey));
    }
}

bool CScheduleConversion::HolidayRowShown(bool holidaySupported, bool holidaySwitch) const
{
    // Capture goes by the switch alone; the other kinds need the support flag as well.
    return m_kind == ScheduleKind::Capture ? holidaySwitch : holidaySupported && holidaySwitch;
}

bool CScheduleConversion::HolidayWritten(bool holidaySupported, const WeekSpans& edited) const
{
    // For capture the presence of key 7 counts, even with an empty list. The other kinds follow
    // the support flag, and FromWeek then clears the holiday if key 7 is absent.
    return m_kind == ScheduleKind::Capture ? edited.contains(kHolidayKey) : holidaySupported;
}

int SpansPerDayOf(bool ipDevice)
{
    return ipDevice ? kIpSpansPerDay : kSpansPerDay;
}

bool PcNvrWeekAllowed(const WeekSpans& spans, bool withHoliday)
{
    for (auto it = spans.constBegin(); it != spans.constEnd(); ++it)
    {
        if (it.key() == kHolidayKey && !withHoliday)
        {
            continue;
        }
        for (const WeekSpan& span : it.value())
        {
            // Empty spans are checked too; unused recording spans with code 0 read as
            // EditorContinuous and pass.
            if (span.type != EditorContinuous && span.type != EditorEvent)
            {
                return false;
            }
        }
    }
    return true;
}
}  // namespace KestrelStreamConfig

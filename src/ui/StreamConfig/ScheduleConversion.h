#pragma once
// The week schedules of the settings view and their conversion to and from the schedule editor's
// week: recording, picture capture and the arming schedules of motion detection, tampering and
// video loss. Each schedule is a set of all-day entries and time spans at fixed places of its
// device block (and of a holiday block); the conversion reads and writes those bytes only, so the
// rest of a block stays as the device sent it.
//
// Threads: stateless; any thread.

#include <QMap>
#include <QTime>

#include <cstddef>
#include <vector>

namespace KestrelStreamConfig {
// Item types of the schedule editor.
enum EditorType : int
{
    EditorContinuous = 1,
    EditorEvent = 2,
    EditorCommand = 3,
    EditorMotion = 4,
    EditorTampering = 5,
    EditorVideoLoss = 6,
    EditorAlarm = 7,
    EditorEventCommand = 8,
    EditorOther = 10,
};

// One span of a day as the editor takes it; an end of 23:59:59 is the end of the day.
struct WeekSpan
{
    QTime start;
    QTime end;
    int type = EditorContinuous;
};
// Days 0 to 6 as the device numbers them, key 7 the holiday.
using WeekSpans = QMap<int, std::vector<WeekSpan>>;
constexpr int kHolidayKey = 7;
constexpr int kWeekDays = 7;
// Spans a device day holds; the all-day entry takes the first one's place.
constexpr int kSpansPerDay = 8;
constexpr int kIpSpansPerDay = 4;

enum class ScheduleKind
{
    Record,
    Capture,
    Motion,
    Tampering,
    VideoLoss,
};

// Where a schedule lies in its block.
struct ScheduleLayout
{
    size_t blockSize = 0;
    int days = kWeekDays;   // 1 for a holiday
    int allDayOffset = -1;  // -1: no all-day entries
    int allDayStride = 4;
    int allDayFlagBytes = 2;   // a 16-bit or an 8-bit flag
    int allDayTypeOffset = 2;  // within the entry
    int spansOffset = 0;
    int spanBytes = 8;  // 8 with the type at byte 4; 4 without a type
};
ScheduleLayout WeekLayoutOf(ScheduleKind kind);
// The holiday spans: the holiday record block (recording), the capture block itself (capture) or
// the holiday handle block (the arming schedules).
ScheduleLayout HolidayLayoutOf(ScheduleKind kind);

// Device record type to editor type; device type 2301 has its own column.
int RecordTypeToEditor(int code, bool pcNvr);
int EditorToRecordType(int type);
// The capture schedule reads with the record table of all other devices, whatever the device.
int CaptureTypeToEditor(int code);
int EditorToCaptureType(int type);

class CScheduleConversion
{
public:
    CScheduleConversion(ScheduleKind kind, int deviceType);

    ScheduleKind Kind() const { return m_kind; }
    // The editor's options: the schedule's group and the confirm button.
    int EditorOptions() const;
    // The recording editor of a PC-based NVR offers its two types only.
    bool PcNvrMode() const;
    int ToEditor(int code) const;
    int ToDevice(int type) const;

    // The block's days as editor spans: eight per day, empty ones included (start equals end).
    // With holiday bytes, key 7 too. Blocks smaller than their layout give nothing.
    WeekSpans ToWeek(const void* week, size_t weekSize, const void* holiday = nullptr, size_t holidaySize = 0) const;
    // Writes days 0 to 6 into the block: the spans and all-day flags cleared, then at most eight
    // spans per day from the first. With holiday bytes, the holiday the same way from key 7 (none
    // clears it).
    void FromWeek(const WeekSpans& spans, void* week, size_t weekSize, void* holiday = nullptr,
                  size_t holidaySize = 0) const;

    std::vector<WeekSpan> ReadDay(const unsigned char* block, const ScheduleLayout& layout, int day) const;
    void WriteDay(unsigned char* block, const ScheduleLayout& layout, int day,
                  const std::vector<WeekSpan>& spans) const;

    // The editor shows the holiday row.
    bool HolidayRowShown(bool holidaySupported, bool holidaySwitch) const;
    // An accepted edit writes the holiday spans back.
    bool HolidayWritten(bool holidaySupported, const WeekSpans& edited) const;

private:
    ScheduleKind m_kind;
    int m_deviceType;
};

// The most spans per day the editor allows.
int SpansPerDayOf(bool ipDevice);
// A PC-based NVR records continuously or on events only: false when a span of days 0 to 6 (and of
// the holiday when it counts) has another type.
bool PcNvrWeekAllowed(const WeekSpans& spans, bool withHoliday);
}  // namespace KestrelStreamConfig

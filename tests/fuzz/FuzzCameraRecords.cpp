// The camera-parameter records of the camera settings pages, as a device sends them, through the
// readers the pages run on them: the compression block and the stream ability answer (Quality and
// its advanced dialog), the picture effect answer (Picture), the name, date and text lines, the
// privacy masks (Display), the motion, tampering and video-loss parts with their arming weeks, the
// recording and capture schedules, the holiday table, the capture settings and the PTZ protocol
// list. The answers are bounded as the core's getters bound them (CStreamCfgBusiness).
//
// Input: byte 0 picks the record, byte 1 is a parameter (device type, channel, grid size, the bytes
// the device returned); the rest is the record and the records read beside it, one after the other,
// each copied into a zeroed block of its size (a short input leaves the rest zero, a long one is
// cut).
//
// Besides crashes, aborts when a reader gives what the page cannot show: a list longer than its
// block, a protocol name beyond its 16 bytes or a code beyond the list, a schedule time that is no
// time of day, a day of another span count, a colour level outside 0 to 10, a hidden text frame with
// text, a motion grid of another size than asked (bounded by the block), or a compression block that
// differs from itself.
#include <QCoreApplication>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AdvancedCfgRules.h"
#include "CompressionChoices.h"
#include "KXRecords.h"
#include "ScheduleConversion.h"
#include "StreamCfgBusiness.h"
#include "StreamConfigDrawingRules.h"
#include "StreamConfigPictureRules.h"
#include "StreamConfigQualityRules.h"
#include "StreamConfigRules.h"
#include "TextConvert.h"

namespace {
using namespace KestrelStreamConfig;
using Kestrel::CStreamCfgBusiness;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_camera_records: %s\n", what);
    std::abort();
}

void Expect(bool held, const char* what)
{
    if (!held)
    {
        Fail(what);
    }
}

// The record of the input, zero-filled behind what the input holds; on the heap, so that a read
// past its end is reported.
template <typename Record>
std::unique_ptr<Record> RecordOf(const uint8_t* data, size_t size)
{
    auto record = std::make_unique<Record>();
    std::memset(static_cast<void*>(record.get()), 0, sizeof(Record));
    std::memcpy(static_cast<void*>(record.get()), data, std::min(size, sizeof(Record)));
    return record;
}

// Device types the schedule readers tell apart: a plain DVR, the PC-NVR, an IP camera.
int DeviceTypeOf(uint8_t parameter)
{
    static const int kTypes[] = {0, 2301, 30};
    return kTypes[parameter % std::size(kTypes)];
}

void CheckWeek(const WeekSpans& week, bool holidayGiven)
{
    Expect(week.isEmpty() || week.size() == kWeekDays + (holidayGiven ? 1 : 0), "a week of another day count");
    for (auto day = week.cbegin(); day != week.cend(); ++day)
    {
        Expect(day.value().size() == static_cast<size_t>(kSpansPerDay), "a day of another span count");
        for (const WeekSpan& span : day.value())
        {
            Expect(span.start.isValid() && span.end.isValid(), "a schedule time that is no time of day");
        }
    }
}

// The week of a block and, where its kind has one, its holiday row.
template <typename Week, typename Holiday>
void ReadWeek(ScheduleKind kind, int deviceType, const Week& week, const Holiday* holiday)
{
    const CScheduleConversion conversion(kind, deviceType);
    CheckWeek(conversion.ToWeek(&week, sizeof week), false);
    if (holiday != nullptr)
    {
        CheckWeek(conversion.ToWeek(&week, sizeof week, holiday, sizeof *holiday), true);
    }
}

// The stream ability answer (160232 bytes).
void ReadAbility(uint8_t parameter, const uint8_t* data, size_t size)
{
    auto ability = RecordOf<tagNET_KX_COMPRESSIONCFG_ABILITY>(data, size);
    CStreamCfgBusiness::BoundAbilityLists(ability.get());
    const Quality::ResolutionLists lists = Quality::BinaryLists(*ability);
    for (const auto* list : {&lists.main, &lists.sub, &lists.event})
    {
        Expect(!*list || (*list)->size() <= std::size(ability->struAbilityNode[0].struDescNode),
               "a resolution list longer than its block");
        if (*list)
        {
            for (const Quality::ResolutionItem& item : **list)
            {
                Expect(item.name.size() <= sizeof(ability->struAbilityNode[0].struDescNode[0].byDescribe),
                       "a resolution name beyond its field");
                (void)Quality::ResolutionLabel(item, parameter & 1);
            }
        }
    }
    (void)Quality::StreamKbps(parameter, true, ability.get());
    ChoiceList bitrates;
    (void)CCompressionChoices::BitratesFromChannelAbility(ability.get(), &bitrates);
    for (const auto& resolution : KestrelAdvancedCfg::CaptureResolutions(*ability))
    {
        Expect(resolution.second.size() <= sizeof(ability->struAbilityNode[0].struDescNode[0].byDescribe),
               "a capture resolution name beyond its field");
    }
}

// The compression block (116 bytes), then the audio encoding (8).
void ReadCompression(uint8_t parameter, const uint8_t* data, size_t size)
{
    auto block = RecordOf<NET_KX_COMPRESSIONCFG_V30>(data, size);
    const size_t rest = size > sizeof *block ? size - sizeof *block : 0;
    auto audio = RecordOf<tagNET_KX_COMPRESSION_AUDIO>(data + std::min(size, sizeof *block), rest);
    for (int stream = 0; stream < 3; ++stream)
    {
        const NET_KX_COMPRESSION_INFO_V30* record = CCompressionChoices::StreamRecord(*block, stream);
        if (record == nullptr)
        {
            continue;
        }
        (void)Quality::StreamKbps(record->dwVideoBitrate, stream == 2, nullptr);
        (void)CStreamCfgBusiness::TransCompresstoNum(record->dwVideoBitrate);
        (void)Quality::LevelOfQuality(record->byPicQuality);
        Choice rate;
        (void)CCompressionChoices::FrameRateChoice(static_cast<int>(record->dwVideoFrameRate), &rate);
        (void)CCompressionChoices::BitrateText(static_cast<int>(record->dwVideoBitrate));
        (void)Quality::EventBoxChecked(record->byStreamType, parameter & 1);
        const CompressionAbilityQuery query = CCompressionChoices::StreamAbilityQuery(parameter, stream, *block);
        Expect(query.dwSize == sizeof query, "a stream ability condition of another size");
    }
    Expect(!Quality::NeedsRebootNotice(*block, *block, *audio, *audio), "a compression block differs from itself");
}

// The picture configuration (7752 bytes, then the text lines' 420): the name and date display and
// the privacy masks (Display), the motion, tampering and video-loss parts with their arming weeks.
// The holiday rows of the arming weeks are the bytes after the text lines.
void ReadPictureConfiguration(uint8_t parameter, const uint8_t* data, size_t size)
{
    auto picture = RecordOf<NET_KX_PICCFG_V30>(data, size);
    size_t at = std::min(size, sizeof *picture);
    auto strings = RecordOf<NET_KX_SHOWSTRING_V30>(data + at, size - at);
    at = std::min(size, at + sizeof *strings);
    auto holiday = RecordOf<tagNET_KX_HOLIDAY_HANDLE>(data + at, size - at);

    const _tagOSDParameters osd = CStreamCfgBusiness::OSDOf(*picture);
    for (const OsdFrame& frame : OsdFramesOf(osd, *strings))
    {
        if (!frame.visible)
        {
            Expect(std::all_of(frame.text.begin(), frame.text.end(), [](char c) { return c == 0; }),
                   "a hidden text frame with text");
            continue;
        }
        (void)qKestrel::ConvertToUnicode(frame.text.data(), frame.text.size(), true);
    }
    const _tagPrivacyParameters privacy = CStreamCfgBusiness::PrivacyOf(*picture);
    for (int mask = 0; mask < 4; ++mask)
    {
        (void)PaneRectOfDeviceArea(PrivacyArea(privacy, mask));
    }

    const NET_KX_MOTION_V30& motion = picture->struMotion;
    constexpr int kRows = sizeof(motion.byMotionScope) / sizeof(motion.byMotionScope[0]);
    constexpr int kColumns = sizeof(motion.byMotionScope[0]);
    // Grid sizes from none to beyond the block, and negative ones.
    const int rows = static_cast<int>(parameter & 0x7F) - 8;
    const int columns = static_cast<int>(parameter) - 16;
    const QVector<bool> cells = MotionCellsOf(motion, rows, columns);
    Expect(cells.size() == std::clamp(rows, 0, kRows) * std::clamp(columns, 0, kColumns),
           "a motion grid of another size than asked");
    (void)MotionSliderValue(motion.byMotionSensitive);
    (void)PaneRectOfDeviceArea(TamperArea(picture->struHideAlarm));
    (void)TamperSliderValue(picture->struHideAlarm.dwEnableHideAlarm);

    const int deviceType = DeviceTypeOf(parameter);
    ReadWeek(ScheduleKind::Motion, deviceType, motion, holiday.get());
    ReadWeek(ScheduleKind::Tampering, deviceType, picture->struHideAlarm, holiday.get());
    ReadWeek(ScheduleKind::VideoLoss, deviceType, picture->struVILost, holiday.get());
}

// The recording parameters (508 bytes) and the holiday record (92) after them.
void ReadRecording(uint8_t parameter, const uint8_t* data, size_t size)
{
    auto record = RecordOf<NET_KX_RECORD_V30>(data, size);
    const size_t at = std::min(size, sizeof *record);
    auto holiday = RecordOf<tagNET_KX_HOLIDAY_RECORD>(data + at, size - at);
    ReadWeek(ScheduleKind::Record, DeviceTypeOf(parameter), *record, holiday.get());
    (void)KestrelAdvancedCfg::ShownDuration(record->durationDays, parameter);
}

// The capture schedule (596 bytes, its holiday row inside it).
void ReadCaptureSchedule(uint8_t parameter, const uint8_t* data, size_t size)
{
    auto capture = RecordOf<tagNET_KX_SCHED_CAPTURECFG>(data, size);
    ReadWeek(ScheduleKind::Capture, DeviceTypeOf(parameter), *capture, capture.get());
}

// The holiday table (2340 bytes) with the count of bytes the device returned: what the input
// holds, or one from the parameter (beyond the table too).
void ReadHolidays(uint8_t parameter, const uint8_t* data, size_t size)
{
    auto table = RecordOf<tagNET_KX_HOLIDAY_PARAM_CFG>(data, size);
    const uint32_t returned = (parameter & 1) != 0 ? static_cast<uint32_t>(size) : parameter * 37u;
    (void)CStreamCfgBusiness::AnyHolidayEnabled(*table, returned);
}

// The capture settings (1840 bytes).
void ReadCaptureSettings(const uint8_t* data, size_t size)
{
    auto jpeg = RecordOf<tagNET_KX_JPEG_CAPTURE_CFG>(data, size);
    for (uint32_t interval : {jpeg->continuousInterval, jpeg->eventInterval})
    {
        const int item = KestrelAdvancedCfg::ListIntervalItem(interval);
        Expect(item >= 0 && item <= 5, "a capture interval item outside the list");
        (void)KestrelAdvancedCfg::SwitchStartsTicked(interval);
    }
    for (uint16_t quality : {jpeg->continuousQuality, jpeg->eventQuality})
    {
        (void)KestrelAdvancedCfg::SdkQualityToRankValue(quality);
    }
}

void ExpectLevels(const _tagPictureColor& colour)
{
    for (int level : {colour.nBrightness, colour.nContrast, colour.nSaturation, colour.nHue})
    {
        Expect(level >= 0 && level <= 10, "a colour level outside 0 to 10");
    }
}

// The picture state (248 bytes), then a default effect answer (36).
void ReadPicture(const uint8_t* data, size_t size)
{
    auto input = RecordOf<tagNET_KX_VIDEO_INPUT_EFFECT>(data, size);
    ExpectLevels(PictureOfEffect(input->struVideoEffect));
    const size_t at = std::min(size, sizeof *input);
    auto effect = RecordOf<NET_KX_VIDEO_EFFECT>(data + at, size - at);
    ExpectLevels(PictureOfEffect(*effect));
}

// The protocol list (4016 bytes), then the decoder settings (784).
void ReadProtocols(const uint8_t* data, size_t size)
{
    auto list = RecordOf<NET_KX_PTZCFG>(data, size);
    const int count = ProtocolCount(list->dwPtzNum);
    Expect(count >= 0 && count <= NET_KX_MAX_PTZ_PROTOCOLS, "a protocol list longer than its block");
    for (int i = 0; i < count; ++i)
    {
        const NET_KX_PTZ_PROTOCOL& entry = list->struPtz[i];
        const QByteArray bytes = ProtocolDescription(reinterpret_cast<const char*>(entry.byDescribe));
        Expect(bytes.size() <= static_cast<int>(sizeof entry.byDescribe), "a protocol name beyond its 16 bytes");
        Expect(CStreamCfgBusiness::PTZProtocolName(entry).size() <= sizeof entry.byDescribe,
               "a protocol name beyond its 16 bytes");
        (void)qKestrel::ConvertToUnicode(bytes.constData(), static_cast<size_t>(bytes.size()), true);
    }
    const size_t at = std::min(size, sizeof *list);
    auto decoder = RecordOf<NET_KX_DECODERCFG_V30>(data + at, size - at);
    Expect(NormalizedProtocol(decoder->wDecoderType) < NET_KX_MAX_PTZ_PROTOCOLS, "a protocol code beyond the list");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The readers' texts go through the translator of the application.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
    {
        return 0;
    }
    const uint8_t parameter = data[1];
    const uint8_t* record = data + 2;
    const size_t bytes = size - 2;
    switch (data[0] % 10)
    {
        case 0:
            ReadAbility(parameter, record, bytes);
            break;
        case 1:
            // A stream ability answer shorter than announced: cut after any of its lists' first nodes.
            ReadAbility(parameter, record, std::min<size_t>(bytes, 8 + parameter * 628u));
            break;
        case 2:
            ReadCompression(parameter, record, bytes);
            break;
        case 3:
            ReadPictureConfiguration(parameter, record, bytes);
            break;
        case 4:
            ReadRecording(parameter, record, bytes);
            break;
        case 5:
            ReadCaptureSchedule(parameter, record, bytes);
            break;
        case 6:
            ReadHolidays(parameter, record, bytes);
            break;
        case 7:
            ReadCaptureSettings(record, bytes);
            break;
        case 8:
            ReadPicture(record, bytes);
            break;
        default:
            ReadProtocols(record, bytes);
            break;
    }
    return 0;
}

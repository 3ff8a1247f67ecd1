#include "PlaybackSearchRules.h"

#include <QCoreApplication>
#include <QTime>

#include <algorithm>

namespace PlaybackRules {
namespace {
const char kContinuous[] = ":images/public/Timeslider/IconContinuous.png";
const char kEvent[] = ":images/public/Timeslider/IconEvent.png";
const char kCommand[] = ":images/public/Timeslider/IconCommand.png";

const QColor kBlue(103, 121, 254);
const QColor kGreen(141, 239, 41);
const QColor kOrange(197, 113, 43);
const QColor kTagColour(255, 239, 11);

QString Tr(const char* text)
{
    return QCoreApplication::translate("CRecordFileTypeModel", text);
}

// Both variants, code 0 upward: plain text, card text, plain icon, card icon.
struct TypeRow
{
    const char* plain;
    const char* card;
    const char* plainIcon;
    const char* cardIcon;
};
const TypeRow kRows[] = {
    {QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Schedule"), QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Schedule"),
     kContinuous, kContinuous},
    {QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Motion Detection"),
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Motion Detection"), kEvent, kEvent},
    {QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Alarm"), QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Approach Alarm"),
     kEvent, kEvent},
    {QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Alarm | Motion"),
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "CashOut Alarm"), kEvent, kEvent},
    {QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Alarm & Motion"),
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "CashIn Alarm"), kEvent, kEvent},
    {QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Command"), QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Command"),
     kCommand, kCommand},
    {QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Manual Record"),
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Manual Record"), kContinuous, kContinuous},
    {QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Intelligent Record"),
     QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Vibration Alarm"), kCommand, kEvent},
    {nullptr, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Environment Alarm"), nullptr, kEvent},
    {nullptr, QT_TRANSLATE_NOOP("CRecordFileTypeModel", "Intelligent Alarm"), nullptr, kCommand},
};
constexpr int kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));

const TypeRow* Row(int code)
{
    return code >= 0 && code < kRowCount ? &kRows[code] : nullptr;
}
}  // namespace

bool KeepsCheck(int checkedCount, bool anyZeroChannel)
{
    return checkedCount <= kMaxChecked && !anyZeroChannel;
}

int ShiftClickState(const std::vector<int>& selectedStates)
{
    const bool allSet = std::all_of(selectedStates.begin(), selectedStates.end(), [](int s) { return s != 0; });
    return allSet ? kUnchecked : kChecked;
}

int PlainClickState(const ClickKeys& keys, bool cameraRow, int currentState)
{
    if (keys.other && !keys.control)
    {
        return -1;
    }
    if (!cameraRow)
    {
        return -1;
    }
    return currentState == kChecked ? kUnchecked : kChecked;
}

CardControls CardControlsFor(const std::vector<bool>& checkedAtm, bool boxChecked)
{
    CardControls out;
    const bool allAtm = std::all_of(checkedAtm.begin(), checkedAtm.end(), [](bool atm) { return atm; });
    if (!allAtm)
    {
        out.clearLine = true;
        return out;
    }
    out.boxEnabled = true;
    out.boxChecked = boxChecked;
    out.lineEnabled = boxChecked;
    return out;
}

std::vector<int> RecordTypeCodes(bool card)
{
    std::vector<int> codes{kAllTypes};
    for (int code = 0; code < 20; ++code)
    {
        if (RecordTypeText(code, card).isEmpty())
        {
            break;
        }
        codes.push_back(code);
    }
    return codes;
}

QString RecordTypeText(int code, bool card)
{
    if (code == kAllTypes)
    {
        return Tr(QT_TRANSLATE_NOOP("CRecordFileTypeModel", "All"));
    }
    const TypeRow* row = Row(code);
    const char* text = row == nullptr ? nullptr : (card ? row->card : row->plain);
    return text == nullptr ? QString() : Tr(text);
}

QString RecordTypeIcon(int code, bool card)
{
    const TypeRow* row = Row(code);
    const char* icon = row == nullptr ? nullptr : (card ? row->cardIcon : row->plainIcon);
    return icon == nullptr ? QString() : QString::fromLatin1(icon);
}

SegmentStyle RecordSegment(bool card, int code)
{
    SegmentStyle style;
    style.hasLevel = true;
    style.level = code;
    const QString icon = RecordTypeIcon(code, card);
    if (icon == QLatin1String(kContinuous))
    {
        style.colour = kBlue;
    }
    else if (icon == QLatin1String(kCommand))
    {
        style.colour = kGreen;
    }
    else if (icon == QLatin1String(kEvent))
    {
        style.colour = kOrange;
    }
    style.hasBrush = style.colour.isValid();
    return style;
}

SegmentStyle FileSegment(int fileType, bool card, int code)
{
    switch (fileType)
    {
        case 1:
        case 4:
        case 5:
            return RecordSegment(card, code);
        case 3:
            return SegmentStyle{true, kTagLevel, true, kTagColour};
        case 6:
            return SegmentStyle{true, kSmartLevel, true, QColor(Qt::red)};
        default:
            return SegmentStyle();
    }
}

LayoutGrowth GrowLayout(int currentSplit, int n, int cameras, bool synEnabled, bool synChecked)
{
    int target = currentSplit;
    if (synEnabled && synChecked)
    {
        target = 2;
    }
    else if (n > 1)
    {
        target = n < 5 ? 2 : (n < 10 ? 4 : 8);
    }
    LayoutGrowth out;
    out.splitType = currentSplit;
    if (cameras != 1 && currentSplit < target)
    {
        out.splitType = target;
        out.grows = true;
    }
    out.synEnabled = out.splitType == 2;
    return out;
}

SearchRefusal CheckSearchRequest(int checkedCount, int firstRefused, bool cardOn, const QString& cardText)
{
    if (firstRefused >= 0)
    {
        return SearchRefusal::NoPermission;
    }
    if (checkedCount <= 0)
    {
        return SearchRefusal::NoCamera;
    }
    if (checkedCount > kMaxChecked)
    {
        return SearchRefusal::TooMany;
    }
    if (cardOn && cardText.trimmed().isEmpty())
    {
        return SearchRefusal::EmptyCard;
    }
    return SearchRefusal::None;
}

QString RefusalText(SearchRefusal refusal)
{
    switch (refusal)
    {
        case SearchRefusal::NoPermission:
            return QCoreApplication::translate("CPlayBackWidget", "No remote playback privilege.");
        case SearchRefusal::NoCamera:
            return QCoreApplication::translate("CPlayBackWidget", "Please select a camera to search.");
        case SearchRefusal::EmptyCard:
            return QCoreApplication::translate("CPlayBackWidget", "Card cannot be empty.");
        case SearchRefusal::None:
        case SearchRefusal::TooMany:
            break;
    }
    return QString();
}

std::vector<int> AssignWindows(int first, int cameras)
{
    std::vector<int> windows;
    for (int i = 0; i < cameras && first + i < kMaxWindows; ++i)
    {
        windows.push_back(first + i);
    }
    return windows;
}

int DropAssignCount(const std::vector<bool>& zeroChannel)
{
    for (size_t i = 0; i < zeroChannel.size(); ++i)
    {
        if (zeroChannel[i])
        {
            return zeroChannel.size() == 1 ? -1 : int(i);
        }
    }
    return int(zeroChannel.size());
}

SearchEnd SearchEndFor(bool accepted, bool fromButton, int cameras)
{
    SearchEnd end;
    end.play = accepted && cameras > 0;
    end.uncheckTree = accepted && fromButton;
    return end;
}

time_t DayBegin(const QDate& day)
{
    return time_t(QDateTime(day, QTime(0, 0, 0)).toSecsSinceEpoch());
}

time_t DayEnd(const QDate& day)
{
    return time_t(QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch());
}

void MonthRange(int year, int month, QDate& first, QDate& last)
{
    first = QDate(year, month, 1);
    last = first.addMonths(1).addDays(-1);
}

QDateTime CalendarClickTime(const QDate& clicked, time_t begin, time_t end)
{
    time_t t = time_t(QDateTime(clicked, QTime(12, 0, 0)).toSecsSinceEpoch());
    t = std::max(t, begin);
    t = std::min(t, end);
    return QDateTime(QDateTime::fromSecsSinceEpoch(t).date(), QTime(12, 0, 0));
}

void RangeDays(const QDate& chosenFirst, const QDate& chosenLast, const std::vector<SearchedRange>& others,
               QDate& first, QDate& last)
{
    time_t lo = DayBegin(chosenFirst);
    time_t hi = DayEnd(chosenLast);
    for (const SearchedRange& range : others)
    {
        if (range.begin != 0 && range.end != 0)
        {
            lo = std::min(lo, range.begin);
            hi = std::max(hi, range.end);
        }
    }
    first = QDateTime::fromSecsSinceEpoch(lo).date();
    last = QDateTime::fromSecsSinceEpoch(hi).date();
}
}  // namespace PlaybackRules

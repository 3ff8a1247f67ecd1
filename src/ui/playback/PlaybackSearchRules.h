#pragma once
// The rules of the playback page's search side that need no widget: which checks the camera tree
// keeps, what a click on it does, when the card controls are offered, the record types of both
// variants, the time-bar level and colour of a found file, the layout a search grows to, the
// refusals of a search request, which windows the cameras go to, what happens when the busy box
// ends, the time a calendar click shows and the day range of the time bar.
//
// Threads: stateless and pure; any thread.

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <ctime>
#include <vector>

#include "DateTimePair.h"

namespace PlaybackRules {
constexpr int kMaxChecked = 16;
constexpr int kMaxWindows = 16;
constexpr int kAllTypes = 255;
constexpr int kSmartLevel = 100;
constexpr int kTagLevel = 101;
// The roles the time bars read a segment's level and brush from.
constexpr int kLevelRole = qKestrel::ROLE_TIME_LEVEL;
constexpr int kBrushRole = qKestrel::ROLE_SEGMENT_BRUSH;

// Check states as the model stores them.
constexpr int kUnchecked = 0;
constexpr int kChecked = 2;

// A new check stays only while no more than 16 cameras are checked and none of them is on a zero
// channel.
bool KeepsCheck(int checkedCount, bool anyZeroChannel);

// What a left-button release on the tree does.
struct ClickKeys
{
    bool shift = false;
    bool control = false;
    bool other = false;  // Alt, Meta or the keypad modifier
};
// Shift: the state every selected row gets (0 when all of them are checked, else 2).
int ShiftClickState(const std::vector<int>& selectedStates);
// Without Shift: the new state of the clicked row, or -1 for no change (a group row, or a modifier
// other than Control held without Control).
int PlainClickState(const ClickKeys& keys, bool cameraRow, int currentState);

// The card controls after a change of the checks.
struct CardControls
{
    bool boxEnabled = false;
    bool boxChecked = false;
    bool lineEnabled = false;
    bool clearLine = false;
};
// checkedAtm: for each checked camera, whether its device is an ATM recorder.
CardControls CardControlsFor(const std::vector<bool>& checkedAtm, bool boxChecked);

// Record types: codes in list order ("All" first) and their texts and icons; an empty text or icon
// path for a code the variant lacks (no icon for 255).
std::vector<int> RecordTypeCodes(bool card);
QString RecordTypeText(int code, bool card);
QString RecordTypeIcon(int code, bool card);

// The time level and brush colour of a time-bar segment.
struct SegmentStyle
{
    bool hasLevel = false;
    int level = 0;
    bool hasBrush = false;
    QColor colour;
};
// A continuous record by its record type code and card flag.
SegmentStyle RecordSegment(bool card, int code);
// Any found file by its kind (the core's file type numbers); card and code count only for the
// continuous kinds 1, 4 and 5.
SegmentStyle FileSegment(int fileType, bool card, int code);

// The layout after a search of `cameras` cameras filling windows up to n - 1.
struct LayoutGrowth
{
    int splitType = 0;   // the split type to show (the current one when it does not grow)
    bool grows = false;  // a new split type is shown
    bool synEnabled = false;
};
LayoutGrowth GrowLayout(int currentSplit, int n, int cameras, bool synEnabled, bool synChecked);

// The first refusal of a Search-button request, in check order.
enum class SearchRefusal
{
    None,
    NoPermission,  // the first checked camera without permission 7
    NoCamera,
    TooMany,  // silent
    EmptyCard,
};
// firstRefused: index among the checked cameras of the first without permission, -1 for none.
SearchRefusal CheckSearchRequest(int checkedCount, int firstRefused, bool cardOn, const QString& cardText);
// The notice of a refusal; empty for None and TooMany. NoPermission is preceded by the camera's
// name and a blank.
QString RefusalText(SearchRefusal refusal);

// The windows the cameras of a search go to, starting at `first`; none beyond window 15.
std::vector<int> AssignWindows(int first, int cameras);
// A drop: how many of the dropped cameras get a window (zero channels end the walk; a single
// zero-channel camera stops the drop, -1).
int DropAssignCount(const std::vector<bool>& zeroChannel);

// What follows the busy box: unchecking the tree and starting the searched windows.
struct SearchEnd
{
    bool uncheckTree = false;
    bool play = false;
};
SearchEnd SearchEndFor(bool accepted, bool fromButton, int cameras);

// 00:00:00 of the first day and 23:59:59 of the last, local time.
time_t DayBegin(const QDate& day);
time_t DayEnd(const QDate& day);
// The first and last day of a month.
void MonthRange(int year, int month, QDate& first, QDate& last);
// Noon of the clicked day kept inside [begin, end], at noon of its day.
QDateTime CalendarClickTime(const QDate& clicked, time_t begin, time_t end);

// A window's last record search (begin and end; both 0 when none was made).
struct SearchedRange
{
    time_t begin = 0;
    time_t end = 0;
};
// The day range of the time bar: the chosen days joined with every other searched range.
void RangeDays(const QDate& chosenFirst, const QDate& chosenLast, const std::vector<SearchedRange>& others,
               QDate& first, QDate& last);
}  // namespace PlaybackRules

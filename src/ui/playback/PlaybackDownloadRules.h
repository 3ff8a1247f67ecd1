#pragma once
// What the playback download dialog decides without widgets: the checks of its four time periods,
// whether the searched record files hold a span, the selected size, which kind of download comes
// next, and what each download state does to the dialog. The dialog applies the answers.
//
// Threads: stateless and pure; any thread.

#include <QtGlobal>

#include <array>
#include <vector>

namespace PlaybackDownloadRules {
constexpr int kPeriodCount = 4;

// One time period of the "Download By Time" tab, seconds since 1970.
struct Period
{
    bool checked = false;
    qint64 begin = 0;
    qint64 end = 0;
};
using Periods = std::array<Period, kPeriodCount>;

// The answer of the period check.
struct PeriodCheck
{
    enum Kind
    {
        Ok,
        NotEarlier,  // period `period` (1 to 4) does not begin before it ends
        Cross,       // two checked periods share an instant
    };
    Kind kind = Ok;
    int period = 0;
};
// The first checked period whose begin is not before its end, else any two checked periods that
// share an instant (touching ends included), else Ok.
PeriodCheck CheckPeriods(const Periods& periods);

// A record file's span, seconds since 1970.
struct Span
{
    qint64 begin = 0;
    qint64 end = 0;
};
// True when some file shares an instant with [begin, end] (bounds included).
bool HasFile(const std::vector<Span>& files, qint64 begin, qint64 end);

// Sum of the sizes of the checked rows, in 64 bits.
struct Row
{
    bool checked = false;
    quint64 size = 0;
};
quint64 SelectedBytes(const std::vector<Row>& rows);

// The next kind to download: files, then periods, then tags.
enum class Kind
{
    None = -1,
    File = 0,
    Time = 1,
    Tag = 2,
};
Kind NextKind(bool filesSelected, bool anyPeriodChecked, bool tagsSelected);

// The download states of a remote playback and what the dialog does with each.
enum State : int
{
    StateStarted = 21,
    StateStopped = 22,
    StateFinished = 23,
    StateException = 24,
    StateFileStarted = 25,
    StateFileFinished = 26,
};

enum class Cell
{
    None,
    Current,  // the file the downloader works on
    Stopped,  // the file just stopped or failed
};

enum class ResumeKey
{
    Keep,
    Clear,  // -1: the file starts anew next time
    Store,  // the event's key: the file is continued next time
};

struct Reaction
{
    bool handled = false;          // a download state (21 to 26); every other state changes nothing
    bool stopTimer = false;        // the one-second check ends
    bool locks = false;            // selection controls off, Stop and Set on
    bool unlocks = false;          // selection controls back, Stop and Set off
    int log = 0;                   // operation log type to write (804, 805), 0 none
    Cell cell = Cell::None;        // the Status cell that changes (file and tag downloads)
    const char* status = nullptr;  // its text (translated in the dialog's context)
    ResumeKey key = ResumeKey::Keep;
    bool untick = false;            // the row's Index cell is unchecked
    bool needsRow = false;          // file and tag downloads end here when the cell names no row
    bool periodBar = false;         // a time download's bar takes the event's total progress
    bool untickPeriod = false;      // a time download unchecks its first checked period
    bool fileLink = false;          // a notice shows the finished or stopped file's path
    bool spaceText = false;         // a pending free-space error is shown again and cleared
    bool chain = false;             // the next selection starts, or "Download Completed." is told
    const char* message = nullptr;  // a notice of the dialog's name followed by this text
};
Reaction ReactionTo(int state);

// The row a reported position names among `count` downloaded rows; -1 when none.
int RowOf(int position, int count);
}  // namespace PlaybackDownloadRules

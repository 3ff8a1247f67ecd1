#pragma once
// What the event file download dialog does with each state of its stream downloader, which status
// cell a reported file index names, and when its DownLoad button is offered. No widgets: the
// dialog applies the answers.
//
// Threads: stateless and pure; any thread.

#include <QString>

namespace EventDownloadRules {
// The downloader's states (as it notifies them).
enum State : int
{
    StateStarted = 1,
    StateStopped = 2,
    StateFinished = 3,
    StateException = 4,
    StateFileStarted = 5,
    StateFileFinished = 6,
};

// Which reported index names the status cell that changes.
enum class Cell
{
    None,
    Current,  // the file being downloaded
    Stopped,  // the file last finished or stopped
};

struct Reaction
{
    bool begins = false;            // channel controls, table and DownLoad off, Stop on, start log
    bool ends = false;              // the end steps: controls back, Stop off, end log
    Cell cell = Cell::None;         // the status cell that changes
    const char* status = nullptr;   // its new text (translated in the dialog's context)
    bool untick = false;            // that row's check box is cleared
    bool fileLink = false;          // a notice shows the download record's file path as a link
    bool spaceText = false;         // a pending free-space error is shown and cleared
    const char* message = nullptr;  // a notice of the dialog's title followed by this text
};

Reaction ReactionTo(int state);

// The status cell of a reported index among `count` downloaded files; -1 when it names none.
int StatusIndex(int index, int count);

// DownLoad is offered while idle and at least one row is ticked (header state 1 or 2).
bool DownloadOffered(bool busy, int headerState);

// The dialog's title: the translated word, then the window's title in brackets. The window's title
// starts with a blank (" Window01:..."), which the brackets do not keep.
QString DialogTitle(const QString& word, const QString& windowTitle);
}  // namespace EventDownloadRules

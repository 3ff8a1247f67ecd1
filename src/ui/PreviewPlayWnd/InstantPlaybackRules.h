#pragma once
// What a remote playback state does to a play window's instant playback, without widgets: the
// window's playback state afterwards, its bar, the menu entries that change and the notices told.
//
// Threads: stateless and pure; any thread.

namespace KestrelInstantPlayback {
// The play entry's look.
enum class StartEntry
{
    Keep,
    Pause,
    NormalPlay,
};
// The fast, slow, frame and snapshot entries.
enum class StepEntries
{
    Keep,
    On,
    Off,
    OffButFrame,  // fast, slow and snapshot off; frame kept
};
// The record and sound entries: Stop/Close while recording or sounding, Start/Open while not.
enum class ToggleEntry
{
    Keep,
    Running,
    Idle,
};
enum class Notice
{
    None,
    Finished,           // playback finished
    PlaybackException,  // the camera's playback stopped on an exception (also an event)
    DeviceText,         // the state's own text, briefly
    DownloadComplete,
    DownloadException,  // the camera's download stopped on an exception (also an event)
};

struct Reaction
{
    int state = 5;         // the window's playback state afterwards
    bool stopped = false;  // the stop look: play entry, running entries and tags off, idle picture
    bool bar = false;      // the bottom bar applies the state
    StartEntry start = StartEntry::Keep;
    bool running = false;  // running entries and tags on, the picture live
    bool started = false;  // the playback clock starts and the start is logged
    StepEntries steps = StepEntries::Keep;
    ToggleEntry record = ToggleEntry::Keep;
    bool spaceWatchStops = false;  // the recording space watch ends
    ToggleEntry sound = ToggleEntry::Keep;
    bool download = false;  // the download dialog takes the state
    Notice notice = Notice::None;
    bool spaceError = false;  // the pending recording space error is told as an event and cleared
};

// The reaction to the remote's state `event` in the window's playback state `state`; `inPage`
// when the window sits in a page, `named` when the camera's name is known, `spaceErrorPending`
// when a recording stopped for lack of space has not been told yet.
Reaction React(int state, int event, bool inPage, bool named, bool spaceErrorPending);
}  // namespace KestrelInstantPlayback

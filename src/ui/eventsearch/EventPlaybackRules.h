#pragma once
// What an event playback window does with each state its player reports, as one table that
// needs no widget: which controls follow, which icons the record and sound entries take, the
// state note, the operation log, the busy mark of the camera entry and the notice.
//
// Threads: any; plain values only.

#include <cstdint>

namespace KestrelEventSearch {
// The snapshot, record and sound controls together.
enum class PlayControls
{
    Keep,
    Playing,  // enabled, sound usable, play frame left to the player
    Stopped,  // disabled, time label reset, sound unusable, play frame repainted
};

// The capture button and the snapshot action alone.
enum class CaptureControl
{
    Keep,
    On,
    Off,
};

enum class RecordLook
{
    Keep,
    Recording,  // "Stop Recording"
    Idle,       // "Start Recording"
};

enum class SoundLook
{
    Keep,
    Open,    // "Close Sound"
    Closed,  // "Open Sound"
};

enum class StateNote
{
    Keep,
    Clear,
    // "Synchronizing" unless this window asked for the pause; the request is used up.
    SynchronizingUnlessAsked,
};

enum class BusyMark
{
    Keep,
    Add,     // the current camera entry (after a pending switch took effect)
    Remove,  // the camera entry the notification carries
};

enum class StateNotice
{
    None,
    PlayComplete,      // plain
    NetworkException,  // also into the event list
    StreamTimeout,     // also into the event list
    ClipPath,          // the saved clip's path as a file link
    DecodeFailed,      // the pictures of the recording cannot be decoded (it plays on)
};

struct StateReaction
{
    PlayControls controls = PlayControls::Keep;
    CaptureControl capture = CaptureControl::Keep;
    RecordLook record = RecordLook::Keep;
    SoundLook sound = SoundLook::Keep;
    StateNote note = StateNote::Keep;
    int logType = 0;  // 802 or 803; 0 none
    BusyMark mark = BusyMark::Keep;
    StateNotice notice = StateNotice::None;
    bool takePending = false;  // a pending channel switch becomes the current camera entry

    bool operator==(const StateReaction& o) const
    {
        return controls == o.controls && capture == o.capture && record == o.record && sound == o.sound &&
               note == o.note && logType == o.logType && mark == o.mark && notice == o.notice &&
               takePending == o.takePending;
    }
};

// The reaction to a player state; states without one get the default (nothing).
StateReaction ReactionToPlayerState(uint32_t state);
}  // namespace KestrelEventSearch

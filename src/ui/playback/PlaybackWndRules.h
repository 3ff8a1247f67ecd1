#pragma once
// What a playback window shows and does for each state its playback object reports, as plain
// values: the enabled state of each control group, which of play and pause is visible, the record
// and sound looks, the speed and state texts, and the side effects the window carries out (logs,
// notices, the camera's busy mark, the page's volume button, the video surface's own painting).
// The window keeps one CPlaybackControls and shows it after each state.
//
// Threads: any; plain values only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace KestrelPlayback {
// The window's control groups: a bottom-bar button with the context action of the same command
// (fisheye: the action alone; smart: the button and the smart menu).
enum Control
{
    CtlStop = 0,
    CtlSingleFrame,
    CtlFaster,
    CtlSlower,
    CtlZoom,
    CtlCapture,
    CtlRecord,
    CtlSound,
    CtlFisheye,
    CtlSmart,
    CtlCount
};

struct CPlaybackControls
{
    std::array<bool, CtlCount> enabled{};
    // Play and pause share one place: the play button is visible, or the pause button.
    bool playShown = true;
    bool playButtonEnabled = true;
    bool playActionEnabled = false;
    bool pauseActionEnabled = false;
    bool recording = false;  // "Stop Recording" look
    bool soundOpen = false;  // "Close Sound" look
    std::string speedText;   // the speed label
    bool speedShown = false;
    bool synchronizing = false;  // "(Synchronizing)" after the title
    bool osdRunning = false;     // the 300 ms on-screen time
    bool timeReset = false;      // the time label reads "0000-00-00 00:00:00"

    bool operator==(const CPlaybackControls& o) const
    {
        return enabled == o.enabled && playShown == o.playShown && playButtonEnabled == o.playButtonEnabled &&
               playActionEnabled == o.playActionEnabled && pauseActionEnabled == o.pauseActionEnabled &&
               recording == o.recording && soundOpen == o.soundOpen && speedText == o.speedText &&
               speedShown == o.speedShown && synchronizing == o.synchronizing && osdRunning == o.osdRunning &&
               timeReset == o.timeReset;
    }
};

// What the window knows when a state arrives.
struct CStateContext
{
    bool syncOn = false;          // synchronous playback runs
    bool userPause = false;       // the last pause was asked for in this window
    bool smartSupported = false;  // the camera's device offers smart search
    // What ShowSpeedText writes now: the text of the player's step, unless the tool bar was never
    // shown or nothing plays (then the label keeps its text).
    bool speedWritable = false;
    int speedStep = 0;
    bool digitalZoom = false;
    unsigned clipSpaceError = 0;  // the space error kept when a clip was stopped for lack of space
};

enum class StateNotice
{
    None,
    PlaybackComplete,  // the window label + "Playback complete."
    NetworkException,  // the window label + "Network exception occurs during VOD, VOD is terminated."
    ClipSaved,         // the saved clip's path as a file link (when it has one)
    ClipSpaceError,    // the kept space error, also into the event list
    CheckClipSpace,    // a space check of the video folder; an error is shown and listed
    DecodeFailed,      // the window label + "The pictures of the video file cannot be decoded."
};

// The player's state of a recording whose pictures cannot be decoded (CPlaybackRemote's 29): told,
// the controls stay as they are, for the recording plays on.
constexpr uint32_t kDecodeFailedState = 29;

struct CStateEffects
{
    bool handled = false;   // states 1..19 and kDecodeFailedState
    bool changed = false;   // SignalPlayStateChanged afterwards
    bool emitPlay = false;  // SignalPlay first
    int logType = 0;        // 800..803; 0 none
    StateNotice notice = StateNotice::None;
    bool addBusy = false;       // the camera busy for playback
    bool removeBusy = false;    // the busy mark of the reported camera key goes
    bool registerDraw = false;  // the overlay callback on the player
    int voiceEnable = -1;       // the page's volume button: 1 enable, 0 disable, -1 keep
    int voiceState = -1;        // the page's volume button look: 1 open, 0 closed, -1 keep
    bool showVolume = false;    // the volume button shows the sound controller's volume
    int surfaceUpdates = -1;    // the video surface paints itself: 1 on (and repaint), 0 off, -1 keep
    bool updateTagToolBar = false;
    bool restoreZoom = false;     // digital zoom off, whole picture
    bool clearDrawArea = false;   // draw-area mode off, the page's draw button plain
    bool clearSelection = false;  // selection rectangle -1, whole-area choice off
    bool hideDynamicFrame = false;
    bool clearClipSpaceError = false;
    bool clearUserPause = false;
};

// The speed label's text of a player step -3..3; empty for any other.
std::string SpeedText(int step);

// The controls of a window that has no camera, and of one that was just given one (play usable).
CPlaybackControls EmptyControls();

// Applies a reported state to the controls and says what else the window does.
CStateEffects ApplyState(uint32_t state, const CStateContext& context, CPlaybackControls& controls);

// The play-state flags: the enabled states of the actions play, pause, stop, faster, slower and
// single frame, in this order.
std::vector<bool> PlayStateFlags(const CPlaybackControls& controls);

// The window's title: label, group, a blank, camera, then "(state)" when there is one.
std::string TitleText(const std::string& label, const std::string& group, const std::string& camera,
                      const std::string& state);
// The window label of index 0..15: a blank, the word, two digits and ":".
std::string WindowLabel(const std::string& word, unsigned index);
}  // namespace KestrelPlayback

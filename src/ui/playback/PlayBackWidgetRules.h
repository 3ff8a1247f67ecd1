#pragma once
// The playback page's decisions that need no widget: the window count a layout counts for the
// selection rule, the selection after a layout change, the layout refusal, the synchronous check
// box, the window count a deleted custom layout falls back to, the speed a window started in
// synchronous playback adopts, what the page's play button does and when the time bar follows the
// selected window's play time, and the pictures of the camera tree's expand actions.
//
// Threads: any; plain values only.

#include <cstdint>
#include <vector>

namespace KestrelPlayback {
constexpr int kPageWindows = 16;

// 1, 4, 9 and 16 for the split types 1, 2, 4 and 8; 0 for any other (custom) type.
int CountedWindows(int splitType);

// What choosing a layout does: refused when it has more windows than the page; otherwise the
// synchronous check box is usable only in the four-window layout and the selection moves to
// window 0 when the selected window lies outside the counted windows.
struct CLayoutChoice
{
    bool refused = false;
    bool syncEnabled = false;
    int select = -1;  // the window to select; -1 keeps the selection
};
CLayoutChoice ChooseLayout(int splitType, int layoutWindows, int selected, bool checkCount = true);

// The window number (from 1) of the highest-numbered window with an open playback; 0 when none.
int HighestOpenWindow(const std::vector<bool>& open);

// One window of 0..3 in the synchronous start: whether it has a playback object with a camera and
// its player's speed step.
struct CSyncWindow
{
    bool hasCamera = false;
    int speed = 0;
};
// The speed step window `started` adopts: that of the highest-numbered other window of 0..3 with
// a camera, 0 when there is none (windows above 3 are never part of the group).
int AdoptedSpeed(const std::vector<CSyncWindow>& windows, int started);

// The page's play button: plays (true) when the selected window is paused, steps single frames or
// has no open playback; pauses otherwise.
bool PlayButtonPlays(bool open, bool paused, bool singleFrame);

// The page's transport buttons from the selected window's play-state flags (play, pause, stop,
// faster, slower, single frame).
struct CHandleButtons
{
    bool start = false;
    bool startShowsPause = false;
    bool stop = false;
    bool fast = false;
    bool slow = false;
    bool frame = false;

    bool operator==(const CHandleButtons& o) const
    {
        return start == o.start && startShowsPause == o.startShowsPause && stop == o.stop && fast == o.fast &&
               slow == o.slow && frame == o.frame;
    }
};
CHandleButtons HandleButtons(const std::vector<bool>& flags);

// Whether "All Expand" and "All Shrink" show the ticked picture for the tree's expand state (0 no
// group expanded, 1 some, 2 all): each is ticked when it describes the state.
struct CExpandPictures
{
    bool expandTicked = false;
    bool shrinkTicked = false;
};
CExpandPictures ExpandPictures(int expandState);
// When the time bar moves to the selected window's play time (every on-screen time update). It
// follows unless the user holds it: while a drag runs; for a while after the user moved the view
// by hand; and after a seek until the play time has reached the sought time, so that the bar does
// not jump back to the time played before. Times in seconds since 1970, clocks in milliseconds of
// a steady clock.
class CPlayHeadFollow
{
public:
    static constexpr int64_t kHoldMs = 5000;      // a view moved by hand is kept this long
    static constexpr int64_t kNearSeconds = 2;    // a seek is done once the play time is this near
    static constexpr int64_t kSeekWaitMs = 5000;  // the longest a seek holds the bar

    void ViewMoved(int64_t nowMs);
    void Seeked(int64_t target, int64_t nowMs);
    // Whether to move the bar to playTime now.
    bool Follows(int64_t playTime, int64_t nowMs, bool dragging);

private:
    bool m_moved = false;
    int64_t m_movedAt = 0;
    bool m_seeking = false;
    int64_t m_target = 0;
    int64_t m_seekedAt = 0;
};
}  // namespace KestrelPlayback

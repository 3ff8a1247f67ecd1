// The playback window's state table (what each reported state 1..19 does to the controls, the
// play-state flags and the side effects, as one table) and the page's rules: the selection after
// a layout change, the layout refusal, the fallback count, the adopted speed and the play button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayBackWidgetRules.h"
#include "PlaybackWndRules.h"

using namespace KestrelPlayback;

namespace {
// The enabled groups in the order stop, single frame, faster, slower, zoom, capture, record,
// sound, fisheye, smart, as a string of 0 and 1.
std::string Enabled(const CPlaybackControls& c)
{
    // One character for each entry of c.enabled, so the length is checked along with the values.
    // Comparing strings also makes a failing row print the whole pattern, and the differing
    // position names the group: "1101111110" has only faster and smart off.
    std::string bits;
    for (bool on : c.enabled)
    {
        bits += on ? '1' : '0';
    }
    return bits;
}

// PlayStateFlags works the action flags out from the controls, so this checks that derivation on
// top of what ApplyState stored. The order is the one given at StateRow::flags.
std::string Flags(const CPlaybackControls& c)
{
    std::string bits;
    for (bool on : PlayStateFlags(c))
    {
        bits += on ? '1' : '0';
    }
    return bits;
}

// One line of the state table. The rows are filled by position, so a field added or moved here
// must be added or moved in every row; neighbouring bools would swap without a compile error.
struct StateRow
{
    const char* name;
    // These steps shape the controls that the tested state then meets. Their own effects are not
    // checked.
    std::vector<uint32_t> before;  // applied after the start (state 1) of a window with a camera
    uint32_t state;
    // The context for the tested state. The steps in `before` get a copy with the speed label
    // locked, and the start takes only smartSupported from it.
    CStateContext context;
    const char* enabled;  // stop frame fast slow zoom capture record sound fish smart
    bool playShown;
    // Apart from playShown: a window paused by another one shows play but cannot be clicked, so
    // there playShown is true and this is false.
    bool playButton;
    const char* flags;  // play pause stop faster slower frame (the actions)
    // An empty text means that no step of the row has written the label, not that the speed is
    // unknown.
    const char* speed;
    bool synchronizing;
    bool osdRunning;
    bool recording;
    bool soundOpen;
    // False for the states that leave the play state alone, such as the clip and sound states 14
    // to 19, even when they set recording or soundOpen.
    bool changed;
    // 800 goes with the start, 801 with the three ends 5, 6 and 7, 802 with state 14 and 803 with
    // state 16. The other rows expect 0.
    int logType;
    StateNotice notice;
    // Checked against two separate effects, so 0 demands that neither is set and 1 or -1 also
    // demands that the opposite one is not.
    int busy;  // 1 added, -1 removed, 0 kept
};

// A context whose speed label may be written. The step is the speed already reached, not a change
// to it: 0 reads "1x", 3 reads "8x" and -3 reads "1/8x".
CStateContext Playing(int step = 0)
{
    CStateContext c;
    c.speedWritable = true;
    c.speedStep = step;
    return c;
}

// The default context. Its speed label is not writable, which is why a stop leaves the label as it
// was, empty or "8x".
CStateContext Stopped()
{
    return CStateContext();
}

// With synchronous playback on, userPause separates the window the user paused from those that
// pause along with it. For state 8, true keeps the play button usable, while false disables it and
// sets synchronizing.
CStateContext Sync(bool userPause)
{
    CStateContext c = Playing();
    c.syncOn = true;
    c.userPause = userPause;
    return c;
}

// Differs from Playing() only in smartSupported, which switches on the tenth control group at the
// start.
CStateContext Smart()
{
    CStateContext c = Playing();
    c.smartSupported = true;
    return c;
}
}  // namespace

// Each row replays a short life of one window: empty controls, a start, the steps in `before`,
// then the tested state. The controls carry over from step to step, so a row shows both what a
// state sets and what it leaves untouched.
TEST(PlaybackWndRulesTest, EachStateSetsTheControlGroupsFlagsTextsAndEffects)
{
    using N = StateNotice;
    // The ends of the speed range show in two places. At 8x the faster group is off ("1101111110")
    // and so is the faster action ("011011"); at 1/8x the same happens to slower ("1110111110",
    // "011101"). The row slower_from_8x proves that faster comes back once the step drops to 2. In
    // the rows named "started" state 1 is applied a second time, after the common start, and must
    // give the same full set of effects.
    const std::vector<StateRow> rows = {
        {"started",
         {},
         1,
         Playing(),
         "1111111110",
         false,
         true,
         "011111",
         "1x",
         false,
         true,
         false,
         false,
         true,
         800,
         N::None,
         1},
        {"started_smart_device",
         {},
         1,
         Smart(),
         "1111111111",
         false,
         true,
         "011111",
         "1x",
         false,
         true,
         false,
         false,
         true,
         800,
         N::None,
         1},
        {"moved_on",
         {},
         2,
         Playing(),
         "1111111110",
         false,
         true,
         "011111",
         "1x",
         false,
         true,
         false,
         false,
         true,
         0,
         N::None,
         0},
        {"state_3_nothing",
         {},
         3,
         Playing(),
         "1111111110",
         false,
         true,
         "011111",
         "",
         false,
         true,
         false,
         false,
         false,
         0,
         N::None,
         0},
        {"state_4_nothing",
         {},
         4,
         Playing(),
         "1111111110",
         false,
         true,
         "011111",
         "",
         false,
         true,
         false,
         false,
         false,
         0,
         N::None,
         0},
        {"stopped",
         {},
         5,
         Stopped(),
         "0000000000",
         true,
         true,
         "100000",
         "",
         false,
         false,
         false,
         false,
         true,
         801,
         N::None,
         -1},
        {"played_to_end",
         {},
         6,
         Stopped(),
         "0000000000",
         true,
         true,
         "100000",
         "",
         false,
         false,
         false,
         false,
         true,
         801,
         N::PlaybackComplete,
         -1},
        {"network_failure",
         {},
         7,
         Stopped(),
         "0000000000",
         true,
         true,
         "100000",
         "",
         false,
         false,
         false,
         false,
         true,
         801,
         N::NetworkException,
         -1},
        {"stopped_at_8x_keeps_label",
         {10, 10, 10},
         5,
         Stopped(),
         "0000000000",
         true,
         true,
         "100000",
         "8x",
         false,
         false,
         false,
         false,
         true,
         801,
         N::None,
         -1},
        {"paused_here",
         {},
         8,
         Playing(),
         "1000101110",
         true,
         true,
         "101000",
         "",
         false,
         true,
         false,
         false,
         true,
         0,
         N::None,
         0},
        {"paused_here_in_sync",
         {},
         8,
         Sync(true),
         "1000101110",
         true,
         true,
         "101000",
         "",
         false,
         true,
         false,
         false,
         true,
         0,
         N::None,
         0},
        {"paused_by_another_window",
         {},
         8,
         Sync(false),
         "1000101110",
         true,
         false,
         "001000",
         "",
         true,
         true,
         false,
         false,
         true,
         0,
         N::None,
         0},
        {"resumed",
         {8},
         9,
         Sync(false),
         "1111111110",
         false,
         false,
         "011111",
         "1x",
         false,
         true,
         false,
         false,
         true,
         0,
         N::None,
         0},
        {"faster",
         {},
         10,
         Playing(1),
         "1111111110",
         false,
         true,
         "011111",
         "2x",
         false,
         true,
         false,
         false,
         true,
         0,
         N::None,
         0},
        {"faster_to_8x",
         {},
         10,
         Playing(3),
         "1101111110",
         false,
         true,
         "011011",
         "8x",
         false,
         true,
         false,
         false,
         true,
         0,
         N::None,
         0},
        {"slower_from_8x",
         {10},
         11,
         Playing(2),
         "1111111110",
         false,
         true,
         "011111",
         "4x",
         false,
         true,
         false,
         false,
         true,
         0,
         N::None,
         0},
        {"slower_to_1_8x",
         {},
         11,
         Playing(-3),
         "1110111110",
         false,
         true,
         "011101",
         "1/8x",
         false,
         true,
         false,
         false,
         true,
         0,
         N::None,
         0},
        {"faster_clears_synchronizing",
         {8},
         10,
         Sync(false),
         "1011101110",
         true,
         false,
         "001110",
         "1x",
         false,
         true,
         false,
         false,
         true,
         0,
         N::None,
         0},
        {"single_frame",
         {},
         12,
         Playing(),
         "1100101110",
         true,
         true,
         "101001",
         "1x",
         false,
         true,
         false,
         false,
         true,
         0,
         N::None,
         0},
        {"normal_speed",
         {12},
         13,
         Playing(),
         "1111111110",
         false,
         true,
         "011111",
         "1x",
         false,
         true,
         false,
         false,
         true,
         0,
         N::None,
         0},
        {"clip_started",
         {},
         14,
         Playing(),
         "1111111110",
         false,
         true,
         "011111",
         "",
         false,
         true,
         true,
         false,
         false,
         802,
         N::None,
         0},
        {"clip_ended",
         {14},
         15,
         Playing(),
         "1111111110",
         false,
         true,
         "011111",
         "",
         false,
         true,
         false,
         false,
         false,
         0,
         N::None,
         0},
        {"clip_saved",
         {},
         16,
         Playing(),
         "1111111110",
         false,
         true,
         "011111",
         "",
         false,
         true,
         false,
         false,
         false,
         803,
         N::ClipSaved,
         0},
        {"clip_broke_off",
         {},
         17,
         Playing(),
         "1111111110",
         false,
         true,
         "011111",
         "",
         false,
         true,
         false,
         false,
         false,
         0,
         N::CheckClipSpace,
         0},
        {"sound_opened",
         {},
         18,
         Playing(),
         "1111111110",
         false,
         true,
         "011111",
         "",
         false,
         true,
         false,
         true,
         false,
         0,
         N::None,
         0},
        {"sound_closed",
         {18},
         19,
         Playing(),
         "1111111110",
         false,
         true,
         "011111",
         "",
         false,
         true,
         false,
         false,
         false,
         0,
         N::None,
         0},
        {"volume_nothing",
         {},
         20,
         Playing(),
         "1111111110",
         false,
         true,
         "011111",
         "",
         false,
         true,
         false,
         false,
         false,
         0,
         N::None,
         0},
        // The recording plays on: the controls stay, the window says why the picture is black.
        {"decode_failed_tells",
         {},
         29,
         Playing(),
         "1111111110",
         false,
         true,
         "011111",
         "",
         false,
         true,
         false,
         false,
         false,
         0,
         N::DecodeFailed,
         0},
        {"download_nothing",
         {},
         23,
         Playing(),
         "1111111110",
         false,
         true,
         "011111",
         "",
         false,
         true,
         false,
         false,
         false,
         0,
         N::None,
         0},
    };
    // The rows are independent of each other, as each gets its own controls, so they may be
    // reordered or added anywhere.
    for (const StateRow& row : rows)
    {
        // The expectations below print no row name themselves; this trace adds it to each failure.
        SCOPED_TRACE(row.name);
        CPlaybackControls controls = EmptyControls();
        controls.playActionEnabled = true;  // a camera was set
        // The start with the label not yet writable (the tool bar never shown): it stays empty.
        ApplyState(1, row.context.smartSupported ? Smart() : Stopped(), controls);
        // The label is locked during these steps so that a text found at the end was written by
        // the tested state. State 10 is the exception, as its rows need a window that already runs
        // fast.
        for (uint32_t state : row.before)
        {
            CStateContext before = row.context;
            before.speedWritable = false;
            if (state == 10)
            {
                // Step 3 is the top speed. In stopped_at_8x_keeps_label the three steps each write
                // "8x", and state 5, whose context may not write the label, has to leave it there.
                // One step would do the same, because the step is given and not counted up.
                before.speedWritable = true;
                before.speedStep = 3;
            }
            ApplyState(state, before, controls);
        }
        // Only the effects of this last call are kept, while the controls hold the sum of all
        // calls of the row.
        const CStateEffects effects = ApplyState(row.state, row.context, controls);
        EXPECT_EQ(Enabled(controls), row.enabled);
        EXPECT_EQ(controls.playShown, row.playShown);
        EXPECT_EQ(controls.playButtonEnabled, row.playButton);
        EXPECT_EQ(Flags(controls), row.flags);
        EXPECT_EQ(controls.speedText, row.speed);
        EXPECT_EQ(controls.synchronizing, row.synchronizing);
        EXPECT_EQ(controls.osdRunning, row.osdRunning);
        // Not a column of its own: the time is expected to be reset exactly when the overlay is
        // not running, which in this table is after states 5, 6 and 7. A state that breaks this
        // pairing needs a new column.
        EXPECT_EQ(controls.timeReset, !row.osdRunning);
        EXPECT_EQ(controls.recording, row.recording);
        EXPECT_EQ(controls.soundOpen, row.soundOpen);
        EXPECT_EQ(effects.changed, row.changed);
        EXPECT_EQ(effects.logType, row.logType);
        EXPECT_EQ(effects.notice, row.notice);
        // The busy column is split here. For a stop, busy is -1, so addBusy must be false and
        // removeBusy true.
        EXPECT_EQ(effects.addBusy, row.busy == 1);
        EXPECT_EQ(effects.removeBusy, row.busy == -1);
        // Handled is not the same as changed. States 3 and 4 alter nothing, yet they count as
        // handled because they lie in 1 to 19, so a caller cannot use one flag for the other.
        EXPECT_EQ(effects.handled, (row.state >= 1 && row.state <= 19) || row.state == kDecodeFailedState);
    }
}

// Both effects belong to state 1 alone. The moved-on state 2 also leaves a window playing, but
// must not announce a play or register the overlay again.
TEST(PlaybackWndRulesTest, OnlyAStartTellsThePageAndRegistersTheOverlay)
{
    // The range takes in 0 and the numbers above 19, so values outside the table are covered too.
    // Each state meets new controls without a start before it, which shows that the two effects
    // depend on the state and not on the history.
    for (uint32_t state = 0; state <= 28; ++state)
    {
        CPlaybackControls controls = EmptyControls();
        const CStateEffects effects = ApplyState(state, Playing(), controls);
        EXPECT_EQ(effects.emitPlay, state == 1) << state;
        EXPECT_EQ(effects.registerDraw, state == 1) << state;
    }
}

// The same controls pass through all calls, yet the results differ with the context handed in:
// neither the zoom nor the clip error is remembered in the controls.
TEST(PlaybackWndRulesTest, AStopTurnsZoomOffOnlyWhenItWasOnAndTheKeptClipErrorShowsOnce)
{
    CPlaybackControls controls = EmptyControls();
    CStateContext zoom = Stopped();
    zoom.digitalZoom = true;
    // Two stops in a row on the same controls. Only the one whose context says that digital zoom
    // is on asks for it to be restored.
    EXPECT_TRUE(ApplyState(5, zoom, controls).restoreZoom);
    EXPECT_FALSE(ApplyState(5, Stopped(), controls).restoreZoom);
    EXPECT_EQ(ApplyState(5, Stopped(), controls).voiceEnable, 0);
    EXPECT_EQ(ApplyState(1, Playing(), controls).voiceEnable, 1);

    CStateContext space = Playing();
    // Any value other than 0 would serve here. State 15 normally gives no notice, as the row
    // clip_ended shows; a kept error is what brings one up.
    space.clipSpaceError = 42;
    const CStateEffects ended = ApplyState(15, space, controls);
    EXPECT_EQ(ended.notice, StateNotice::ClipSpaceError);
    // ApplyState gets the error by context and so cannot forget it itself. This effect tells the
    // caller to clear it; a caller that ignores it would pass 42 again and show the notice at the
    // next clip end too.
    EXPECT_TRUE(ended.clearClipSpaceError);
    EXPECT_EQ(ApplyState(15, Playing(), controls).notice, StateNotice::None);
}

TEST(PlaybackWndRulesTest, SpeedTextsLabelsAndTitles)
{
    // The factor is two to the power of the step, from -3 to 3. The steps -4 and 4 lie just
    // outside and give an empty text instead of a speed that cannot be played.
    const std::vector<std::pair<int, const char*>> speeds = {
        {-4, ""}, {-3, "1/8x"}, {-2, "1/4x"}, {-1, "1/2x"}, {0, "1x"}, {1, "2x"}, {2, "4x"}, {3, "8x"}, {4, ""}};
    for (const auto& [step, text] : speeds)
    {
        EXPECT_EQ(SpeedText(step), text) << step;
    }
    // The index counts from 0 and the label from 1, padded to two digits. Index 8 gives "09" and 9
    // gives "10", the place where the padding ends.
    EXPECT_EQ(WindowLabel("Window", 0), " Window01:");
    EXPECT_EQ(WindowLabel("Window", 8), " Window09:");
    EXPECT_EQ(WindowLabel("Window", 9), " Window10:");
    EXPECT_EQ(WindowLabel("Window", 15), " Window16:");
    // The label already ends with its colon, so the first name follows directly and only the
    // second is set off by a space. The parentheses appear only with a status text, and the space
    // between the names stays even when both are empty, hence " Window01: ".
    EXPECT_EQ(TitleText(" Window01:", "Demo", "Lobby", ""), " Window01:Demo Lobby");
    EXPECT_EQ(TitleText(" Window01:", "Demo", "Lobby", "Synchronizing"), " Window01:Demo Lobby(Synchronizing)");
    EXPECT_EQ(TitleText(" Window01:", "", "", ""), " Window01: ");
}

// Selected windows count from 0, so a layout of four holds 0 to 3: window 3 keeps its selection
// (-1) and window 4 falls back to 0.
TEST(PlayBackWidgetRulesTest, ALayoutChoiceMovesTheSelectionOnlyOutOfItsWindows)
{
    struct Row
    {
        const char* name;
        int type;
        int windows;
        int selected;
        bool refused;
        bool sync;
        // The window to select, or -1 to leave the selection alone. The two differ even for window
        // 0: a custom layout answers 0 although 0 is selected already, the single window layout
        // answers -1.
        int select;
    };
    // Sync is expected only for type 2, the layout of four windows, whatever was selected before.
    // For custom layouts the limit lies at sixteen windows: 16 is taken, 25 is refused.
    const std::vector<Row> rows = {
        {"nine_with_window_12", 4, 9, 12, false, false, 0},      {"nine_with_window_5", 4, 9, 5, false, false, -1},
        {"four_enables_sync", 2, 4, 3, false, true, -1},         {"four_with_window_4", 2, 4, 4, false, true, 0},
        {"one_with_window_0", 1, 1, 0, false, false, -1},        {"sixteen_keeps_15", 8, 16, 15, false, false, -1},
        {"custom_always_selects_0", 201, 6, 0, false, false, 0}, {"custom_of_25_refused", 15, 25, 12, true, false, -1},
        {"custom_of_16_taken", 202, 16, 3, false, false, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const CLayoutChoice choice = ChooseLayout(row.type, row.windows, row.selected);
        EXPECT_EQ(choice.refused, row.refused);
        // A refused choice promises nothing about its other fields, so a caller must look at
        // refused first.
        if (!row.refused)
        {
            EXPECT_EQ(choice.syncEnabled, row.sync);
            EXPECT_EQ(choice.select, row.select);
        }
    }
    // The fixed buttons do not count.
    EXPECT_FALSE(ChooseLayout(8, 99, 0, false).refused);
}

// The result is a count and not an index: windows 0 and 5 play, so it is 6, enough to keep window
// 5 in view. The closed windows 1 to 4 do not lower it, and with nothing playing it is 0.
TEST(PlayBackWidgetRulesTest, TheFallbackCountsTheHighestPlayingWindow)
{
    std::vector<bool> open(16, false);
    EXPECT_EQ(HighestOpenWindow(open), 0);
    open[0] = open[5] = true;
    EXPECT_EQ(HighestOpenWindow(open), 6);
}

// Highest numbered does not mean fastest. In window_1_with_3 the windows 0 and 3 carry 1 and -2,
// and -2 wins because 3 is the higher number.
TEST(PlayBackWidgetRulesTest, AWindowStartedInStepAdoptsTheHighestNumberedOtherWindowsSpeed)
{
    struct Row
    {
        const char* name;
        std::vector<CSyncWindow> windows;
        int started;
        int speed;
    };
    // The started window is left out even when it is the highest: window 3 has speed 3 itself but
    // adopts 1 from window 0. A window without a camera does not count either, so in
    // no_other_camera the 2 of window 0 is passed over and the result is 0, normal speed.
    const std::vector<Row> rows = {
        {"window_2_with_0_and_3", {{true, -1}, {false, 0}, {false, 0}, {true, 2}}, 2, 2},
        {"window_1_with_3", {{true, 1}, {false, 0}, {true, 0}, {true, -2}}, 1, -2},
        {"window_3_itself_skipped", {{true, 1}, {false, 0}, {false, 0}, {true, 3}}, 3, 1},
        {"no_other_camera", {{false, 2}, {true, 3}, {false, 0}, {false, 0}}, 1, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AdoptedSpeed(row.windows, row.started), row.speed);
    }
}

TEST(PlayBackWidgetRulesTest, ThePlayButtonAndTheTransportButtonsFollowTheSelectedWindow)
{
    // Of these four cases only the last makes a click pause: the first argument alone is true.
    // Either of the other two turns the button back to play.
    EXPECT_TRUE(PlayButtonPlays(false, false, false));
    EXPECT_TRUE(PlayButtonPlays(true, true, false));
    EXPECT_TRUE(PlayButtonPlays(true, false, true));
    EXPECT_FALSE(PlayButtonPlays(true, false, false));

    // The list has the order of StateRow::flags, play first and pause second. One button serves
    // both: pause available means start is enabled and shows the pause picture, play available
    // means start is enabled without it.
    CHandleButtons playing;
    playing.start = playing.startShowsPause = playing.stop = playing.fast = playing.slow = playing.frame = true;
    EXPECT_EQ(HandleButtons({false, true, true, true, true, true}), playing);
    CHandleButtons ready;
    ready.start = true;
    EXPECT_EQ(HandleButtons({true, false, false, false, false, false}), ready);
    // All six off equals a default CHandleButtons. The empty list must give the same, so the flags
    // cannot be read by index before the length is known.
    EXPECT_EQ(HandleButtons(std::vector<bool>(6, false)), CHandleButtons());
    EXPECT_EQ(HandleButtons({}), CHandleButtons());
}

// "All Expand" is ticked only when every group is expanded, "All Shrink" only when none is.
TEST(PlayBackWidgetRulesTest, EachExpandActionIsTickedWhenItDescribesTheTree)
{
    struct Row
    {
        const char* name;
        int state;
        bool expand;
        bool shrink;
    };
    // State 1, a partly expanded tree, ticks neither action, so the two ticks are never both set
    // in these cases.
    for (const Row& row : {Row{"none_expanded", 0, false, true}, Row{"some_expanded", 1, false, false},
                           Row{"all_expanded", 2, true, false}})
    {
        const CExpandPictures pictures = ExpandPictures(row.state);
        EXPECT_EQ(pictures.expandTicked, row.expand) << row.name;
        EXPECT_EQ(pictures.shrinkTicked, row.shrink) << row.name;
    }
}

// The time bar follows the play time except while the user holds it: a drag, a move by hand for
// five seconds, a seek until the play time is near the sought time (five seconds at most).
TEST(PlayBackWidgetRulesTest, TheTimeBarFollowsThePlayTimeUnlessTheUserHoldsIt)
{
    // The steps form one story and cannot be reordered: each builds on the holds left by those
    // before it.
    struct Step
    {
        const char* what;
        int64_t at;    // steady clock, ms
        int act;       // 0 update, 1 moved by hand, 2 seek to `time`
        int64_t time;  // play time (update) or sought time (seek)
        bool dragging;
        bool follows;  // for updates
    };
    // The hold after a move ends at exactly five seconds: moved at 600, still held at 5500 (4900
    // ms later), free at 5600 (5000 ms). A seek can end sooner: sought 2000 at 6000, the play time
    // 1999 at 6600 is near enough. If that never happens the clock ends it: sought at 7000, free
    // at 12000 although 1010 is far from 3000.
    const Step steps[] = {
        {"plays", 0, 0, 1000, false, true},
        {"a drag holds it", 300, 0, 1001, true, false},
        {"moved by hand", 600, 1, 0, false, false},
        {"kept after the move", 900, 0, 1001, false, false},
        {"still kept at 4.9 s", 5500, 0, 1006, false, false},
        {"follows again after 5 s", 5600, 0, 1006, false, true},
        {"seek to 2000", 6000, 2, 2000, false, false},
        {"the old time does not pull it back", 6300, 0, 1007, false, false},
        {"near the sought time", 6600, 0, 1999, false, true},
        {"seek to 3000", 7000, 2, 3000, false, false},
        {"a seek that never arrives holds 5 s at most", 12000, 0, 1010, false, true},
        {"a move by hand ends a seek's hold and starts its own", 12100, 2, 4000, false, false},
        {"moved", 12200, 1, 0, false, false},
        {"held by the move, not the seek", 12500, 0, 4000, false, false},
    };
    // One object for all steps, as the holds it keeps are what is tested.
    CPlayHeadFollow follow;
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.what);
        // Moves and seeks only feed the object, so their `follows` and `dragging` values are not
        // looked at.
        if (s.act == 1)
        {
            follow.ViewMoved(s.at);
        }
        else if (s.act == 2)
        {
            // A later move replaces this hold. After the seek to 4000 the update at 12500 brings
            // exactly 4000, which would have released a seek, yet the bar stays because the move
            // at 12200 now counts.
            follow.Seeked(s.time, s.at);
        }
        else
        {
            EXPECT_EQ(follow.Follows(s.time, s.at, s.dragging), s.follows);
        }
    }
}

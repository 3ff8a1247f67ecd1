/*
 * Checks the pure PTZ rules of PtzRules.h with plain values, without a device, a window or the
 * emulator. Most tests walk a table of named rows, so a failure prints the row's name and a new
 * case is one more line. Only the direction repeat rule carries state from call to call, which is
 * why its cases are sequences of steps; the other rules are checked as plain results of their
 * arguments.
 */
#include <gtest/gtest.h>

#include <Qt>

#include <cstring>

#include "PtzRules.h"

using namespace KestrelPtz;

namespace {
// One call of Pass in a sequence: its three arguments and, in sent, the answer expected at that
// point.
struct Send
{
    unsigned command;
    unsigned stop;
    int speed;
    bool sent;
};

struct RepeatCase
{
    const char* name;
    std::vector<Send> steps;
};

TEST(PtzRulesTest, DirectionStartsRepeatOnlyAtANewDirectionOrSpeed)
{
    // The order of the steps matters, since each answer depends on the start remembered before it.
    // In stop_flag_other_than_1_starts, command 28 with stop 2 counts as a start, so the following
    // 28 with stop 0 at the same speed is a repeat and gives false. In another_command_forgets,
    // command 2 between two equal starts of 21 lets the second one through.
    const RepeatCase cases[] = {
        {"same_start_twice", {{23, 0, 4, true}, {23, 0, 4, false}}},
        {"new_speed", {{23, 0, 4, true}, {23, 0, 5, true}}},
        {"new_direction", {{23, 0, 4, true}, {24, 0, 4, true}, {23, 0, 4, true}}},
        {"stop_always_sends", {{23, 0, 4, true}, {23, 1, 4, true}, {23, 1, 4, true}, {23, 0, 4, true}}},
        {"zoom_is_not_a_direction", {{11, 0, 4, true}, {11, 0, 4, true}}},
        {"another_command_forgets", {{21, 0, 3, true}, {2, 0, 3, true}, {21, 0, 3, true}}},
        {"stop_flag_other_than_1_starts", {{28, 2, 4, true}, {28, 0, 4, false}}},
    };
    for (const RepeatCase& c : cases)
    {
        // A new object for each case keeps one case's last start from swallowing the first step of
        // the next.
        CDirectionRepeat repeat;
        for (size_t i = 0; i < c.steps.size(); ++i)
        {
            const Send& s = c.steps[i];
            EXPECT_EQ(repeat.Pass(s.command, s.stop, s.speed), s.sent) << c.name << " step " << i;
        }
    }
    CDirectionRepeat repeat;
    EXPECT_TRUE(repeat.Pass(22, 0, 4));
    // Without the reset the second equal start would be a repeat and give false.
    repeat.Reset();
    EXPECT_TRUE(repeat.Pass(22, 0, 4)) << "a new binding forgets the last start";
}

TEST(PtzRulesTest, PatternButtonsFollowTheChannelsPatternState)
{
    struct Row
    {
        const char* name;
        bool recording;
        bool running;
        // Filled by position in the rows below, so the order of the members counts.
        PatternButtons buttons;  // run, stop, start recording, stop recording
    };
    const Row rows[] = {
        {"recording", true, false, {false, false, false, true}},
        {"recording_wins_over_running", true, true, {false, false, false, true}},
        {"running", false, true, {false, true, false, false}},
        {"idle", false, false, {true, false, true, false}},
    };
    for (const Row& r : rows)
    {
        // The whole struct is compared with its own operator, so a failure shows the row's name
        // but not which button differs.
        EXPECT_TRUE(PatternButtonsFor(r.recording, r.running) == r.buttons) << r.name;
    }
}

TEST(PtzRulesTest, PresetNameCheckComparesDisplayNamesExactlyAndSkipsTheOwnRow)
{
    // Rows count from 0 and presets from 1: row 1 is preset 2. An empty stored name is shown as
    // the default, so row 254 reads "Preset 255".
    std::vector<QString> stored(255);
    stored[1] = QStringLiteral("Gate");
    const QStringList names = PresetDisplayNames(stored);
    ASSERT_EQ(names.size(), 255);
    EXPECT_EQ(names[0], QStringLiteral("Preset 1"));
    EXPECT_EQ(names[1], QStringLiteral("Gate"));
    EXPECT_EQ(names[254], QStringLiteral("Preset 255"));

    struct Row
    {
        const char* name;
        int ownRow;
        QString text;
        // The row that already shows the text, or -1 when no other row does.
        int duplicate;
    };
    // "Preset 5" typed in row 2 collides with row 4, though nothing is stored there, because the
    // shown default counts as a name. "Preset 2" is free since row 1 shows "Gate" instead.
    const Row rows[] = {
        {"default_name_of_another_preset", 2, QStringLiteral("Preset 5"), 4},
        {"stored_name_of_another_preset", 0, QStringLiteral("Gate"), 1},
        {"own_stored_name_again", 1, QStringLiteral("Gate"), -1},
        {"own_default_name_again", 6, QStringLiteral("Preset 7"), -1},
        {"letter_case_differs", 0, QStringLiteral("gate"), -1},
        {"new_name", 0, QStringLiteral("Drive"), -1},
        {"renamed_preset_frees_its_default", 0, QStringLiteral("Preset 2"), -1},
    };
    for (const Row& r : rows)
    {
        EXPECT_EQ(DuplicatePresetRow(names, r.ownRow, r.text), r.duplicate) << r.name;
    }
}

// Builds a route as a device would return it. Dwell and speed differ from point to point, so a
// mixed-up index shows: the second point has dwell 2 and speed 39.
NET_KX_CRUISE_RET Route(const std::vector<int>& presets)
{
    NET_KX_CRUISE_RET route;
    // The entries not filled below keep preset 0, which is what ends a route.
    std::memset(&route, 0, sizeof(route));
    // The loop stops at 32 points; further presets in the argument are dropped.
    for (size_t i = 0; i < presets.size() && i < 32; ++i)
    {
        route.struCruisePoint[i].PresetNum = uint8_t(presets[i]);
        route.struCruisePoint[i].Dwell = uint8_t(i + 1);
        route.struCruisePoint[i].Speed = uint8_t(40 - i);
    }
    return route;
}

TEST(PtzRulesTest, RoutePointsEndAtTheFirstEmptyEntry)
{
    EXPECT_TRUE(RoutePoints(Route({})).empty());
    EXPECT_TRUE(RoutePoints(Route({0, 4, 5})).empty()) << "first entry 0";
    // The 0 in third place ends the route, so 7 is never reached and two points remain.
    const std::vector<PatrolPoint> some = RoutePoints(Route({3, 9, 0, 7}));
    ASSERT_EQ(some.size(), 2u) << "entries after a 0 are not shown";
    EXPECT_EQ(some[1].preset, 9);
    EXPECT_EQ(some[1].dwell, 2);
    EXPECT_EQ(some[1].speed, 39);
    // A full route has no 0 to end it, so the reader must also stop at 32.
    EXPECT_EQ(RoutePoints(Route(std::vector<int>(32, 1))).size(), 32u);
}

TEST(PtzRulesTest, PatrolPointValuesStopAtTheFirstEmptyField)
{
    struct Row
    {
        const char* name;
        PatrolPointInput in;
        PatrolPointValues out;
        QString refusal;
    };
    // The time is read before the speed, and the name and preset are taken only once both are
    // there: an empty speed still yields time 15, an empty time yields nothing. In the complete
    // row, input 1 comes out as preset 2.
    const Row rows[] = {
        {"complete",
         {QStringLiteral("Gate"), 1, QStringLiteral("15"), 15, QStringLiteral("20"), 20},
         {QStringLiteral("Gate"), 2, 15, 20},
         QString()},
        {"empty_time",
         {QStringLiteral("Gate"), 1, QString(), 0, QStringLiteral("20"), 20},
         {QString(), -1, -1, -1},
         QStringLiteral("Time can't be empty.")},
        {"empty_speed",
         {QStringLiteral("Gate"), 1, QStringLiteral("15"), 15, QString(), 0},
         {QString(), -1, 15, -1},
         QStringLiteral("Speed can't be empty.")},
    };
    for (const Row& r : rows)
    {
        const PatrolPointValues v = ReadPatrolPoint(r.in);
        EXPECT_EQ(v.name, r.out.name) << r.name;
        EXPECT_EQ(v.preset, r.out.preset) << r.name;
        EXPECT_EQ(v.time, r.out.time) << r.name;
        EXPECT_EQ(v.speed, r.out.speed) << r.name;
        // The refusal is worked out from the values alone, where -1 marks what is missing. With
        // both time and speed at -1, the time is the one named.
        EXPECT_EQ(PatrolPointRefusal(v), r.refusal) << r.name;
    }
    // The unit after the number is ignored, and a text without a number gives 0.
    EXPECT_EQ(DwellFromText(QStringLiteral("15s")), 15);
    EXPECT_EQ(DwellFromText(QStringLiteral("s")), 0);
}

TEST(PtzRulesTest, ArrowKeysSteerAndOtherKeysDoNot)
{
    EXPECT_EQ(KeyCommand(Qt::Key_Left), 23u);
    EXPECT_EQ(KeyCommand(Qt::Key_Up), 21u);
    EXPECT_EQ(KeyCommand(Qt::Key_Right), 24u);
    EXPECT_EQ(KeyCommand(Qt::Key_Down), 22u);
    // 0 stands for a key that steers nothing.
    EXPECT_EQ(KeyCommand(Qt::Key_PageUp), 0u);
}

TEST(PtzRulesTest, TheRightAndTheCamerasPtzDecideTheControlsAndKeys)
{
    // When the protocols could not be read, the count says nothing: 4 gives Unknown just as 0
    // does. Only a successful read of 0 means the camera has no PTZ.
    EXPECT_EQ(AbilityFromProtocols(false, 0), PtzAbility::Unknown);
    EXPECT_EQ(AbilityFromProtocols(false, 4), PtzAbility::Unknown);
    EXPECT_EQ(AbilityFromProtocols(true, 0), PtzAbility::Absent);
    EXPECT_EQ(AbilityFromProtocols(true, 2), PtzAbility::Present);
    struct Row
    {
        const char* name;
        bool permitted;
        PtzAbility ability;
        PanelEnabling enabling;  // controls, keys, no-PTZ notice
    };
    // Unknown is treated like Present, so the panel is not blocked while the camera is still being
    // asked. A missing right turns off the controls but leaves the keys on; a camera without PTZ
    // turns off both and shows the notice, whatever the right.
    const Row rows[] = {
        {"right_and_ptz", true, PtzAbility::Present, {true, true, false}},
        {"right_ptz_being_read", true, PtzAbility::Unknown, {true, true, false}},
        {"right_no_ptz", true, PtzAbility::Absent, {false, false, true}},
        {"no_right_ptz", false, PtzAbility::Present, {false, true, false}},
        {"no_right_being_read", false, PtzAbility::Unknown, {false, true, false}},
        {"no_right_no_ptz", false, PtzAbility::Absent, {false, false, true}},
    };
    for (const Row& r : rows)
    {
        const PanelEnabling e = PanelEnablingFor(r.permitted, r.ability);
        EXPECT_EQ(e.controls, r.enabling.controls) << r.name;
        EXPECT_EQ(e.keys, r.enabling.keys) << r.name;
        EXPECT_EQ(e.noPtzNotice, r.enabling.noPtzNotice) << r.name;
    }
}
}  // namespace

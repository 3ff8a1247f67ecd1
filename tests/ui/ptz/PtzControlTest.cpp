// The command wrapper against the emulated PTZ camera.
#include <gtest/gtest.h>

#include "Channel.h"
#include "PTZControl.h"
#include "PtzTestSupport.h"

using namespace Kestrel;
using namespace PtzTest;

namespace {
// The tests send commands through the wrapper and compare its return value with what the emulated
// camera counted and with the messages told to the user. The three can differ: a repeated start
// succeeds without a request, and a zero channel fails without a message. The camera keeps its
// counters and refusals between wrappers, so tests measure differences and undo what they set.
class PtzControlTest : public CPtzTest
{
};

TEST_F(PtzControlTest, RepeatedDirectionStartsReachTheCameraOnce)
{
    struct Step
    {
        unsigned command;
        unsigned stop;
        int speed;
        bool result;
    };
    struct Row
    {
        const char* name;
        unsigned refused;  // a command the camera refuses, 0 none
        std::vector<Step> steps;
        // How many requests must reach the camera for the whole row, which can be fewer than its
        // steps.
        uint32_t requests;
    };
    // The wrapper compares a direction start with the last one, speed included: 23 at 4 and then
    // 23 at 5 makes two requests. A stop forgets the start, so the same start is sent again. A
    // refused start is remembered as well, which is why its repeat returns true with only one
    // request made.
    const Row rows[] = {
        {"start_23_at_4_twice_sends_once", 0, {{23, 0, 4, true}, {23, 0, 4, true}}, 1},
        {"start_23_at_5_sends_again", 0, {{23, 0, 4, true}, {23, 0, 5, true}}, 2},
        {"a_stop_always_sends", 0, {{23, 0, 4, true}, {23, 1, 4, true}, {23, 1, 4, true}, {23, 0, 4, true}}, 4},
        {"zoom_in_twice_sends_twice", 0, {{11, 0, 4, true}, {11, 0, 4, true}}, 2},
        {"after_a_refused_start_the_same_start_sends_nothing", 24, {{24, 0, 3, false}, {24, 0, 3, true}}, 1},
    };
    for (const Row& row : rows)
    {
        // A new wrapper for each row, so the start remembered from the row before does not swallow
        // the first step.
        CPTZControl control(nullptr, PTZ_TYPE_PREVIEW);
        ASSERT_TRUE(control.SetControlHandle(m_yard));
        if (row.refused != 0)
        {
            Camera().RefuseCommand(row.refused, 29);
        }
        // The camera counts on across the rows, so only the difference belongs to this row.
        const uint32_t before = Camera().Snapshot().requests;
        for (size_t i = 0; i < row.steps.size(); ++i)
        {
            const Step& s = row.steps[i];
            EXPECT_EQ(control.PTZControl(s.command, s.stop, s.speed), s.result) << row.name << " step " << i;
        }
        EXPECT_EQ(Camera().Snapshot().requests - before, row.requests) << row.name;
        // A code of 0 lifts the refusal. This and the stops come after the count was read, so they
        // do not add to the row, and the next row begins with the camera at rest.
        Camera().RefuseCommand(row.refused, 0);
        control.PTZControl(23, 1, 1);
        control.PTZControl(24, 1, 1);
        control.PTZControl(11, 1, 1);
    }
}

TEST_F(PtzControlTest, SpeedsOutsideTheRangeArriveAtItsEnds)
{
    CPTZControl control(nullptr, PTZ_TYPE_PREVIEW);
    ASSERT_TRUE(control.SetControlHandle(m_yard));
    // Speeds are brought into the range 1 to 7 and not refused: 0 arrives as 1 and 9 arrives as 7.
    ASSERT_TRUE(control.PTZControl(21, 0, 0));
    EXPECT_EQ(Camera().Snapshot().lastSpeed, 1u);
    ASSERT_TRUE(control.PTZControl(22, 0, 9));
    EXPECT_EQ(Camera().Snapshot().lastSpeed, 7u);
    // Ends the movement started just before.
    ASSERT_TRUE(control.PTZControl(22, 1, 9));
}

TEST_F(PtzControlTest, ACameraOnAZeroChannelIsUnboundAndSilent)
{
    CHandle<CStream> zero;
    for (const CHandle<CStream>& stream : m_core.Streams())
    {
        if (stream->GetChannel()->GetChannelType() == CChannel::CHANNEL_ZERO)
        {
            zero = stream;
        }
    }
    ASSERT_FALSE(zero.IsEmpty());
    CPTZControl control(nullptr, PTZ_TYPE_PREVIEW);
    // Binding reports success although no camera is bound, so a caller has to ask IsValid().
    ASSERT_TRUE(control.SetControlHandle(zero));
    EXPECT_FALSE(control.IsValid());
    EXPECT_TRUE(control.GetHStream().IsEmpty());
    EXPECT_FALSE(control.PTZControl(23, 0, 4));
    EXPECT_FALSE(control.PTZPreset(39, 1));
    EXPECT_TRUE(Told().isEmpty()) << Told().join("; ").toStdString();
}

TEST_F(PtzControlTest, RefusalsAndALoggedOutDeviceTellTheUser)
{
    CPTZControl control(nullptr, PTZ_TYPE_PREVIEW);
    ASSERT_TRUE(control.SetControlHandle(m_yard));
    Camera().RefuseCommand(39, 29);
    EXPECT_FALSE(control.PTZPreset(39, 4));
    // Messages pile up through the test, so this one is index 0 and the one after the logout is
    // index 1.
    ASSERT_EQ(Told().size(), 1);
    EXPECT_TRUE(Told()[0].startsWith(Name(m_yard) + " controls PTZ failed. ")) << Told()[0].toStdString();

    const uint32_t requests = Camera().Snapshot().requests;
    m_core.Device("IPC-Yard-PTZ")->Logout();
    EXPECT_FALSE(control.PTZControl(24, 0, 3));
    // The wrapper notices the logout by itself, so the command fails without a request to the
    // camera.
    EXPECT_EQ(Camera().Snapshot().requests, requests);
    ASSERT_EQ(Told().size(), 2);
    EXPECT_TRUE(Told()[1].startsWith(Name(m_yard) + " controls PTZ failed. ")) << Told()[1].toStdString();
    EXPECT_TRUE(Told()[1].contains("Device is not login or the logining operation is failed."))
        << Told()[1].toStdString();
}

TEST_F(PtzControlTest, SwitchesLiveOnTheChannelAndAreSeenByEveryWrapper)
{
    CPTZControl one(nullptr, PTZ_TYPE_PREVIEW);
    CPTZControl two(nullptr, PTZ_TYPE_PREVIEW);
    ASSERT_TRUE(one.SetControlHandle(m_yard));
    ASSERT_TRUE(two.SetControlHandle(m_yard));
    one.SetLight(true);
    one.SetRunPattern(true);
    // Set through one wrapper and read through the other, which works because the switch is kept
    // on the channel that both share.
    EXPECT_TRUE(two.IsLight());
    EXPECT_TRUE(two.IsRunPattern());
    EXPECT_FALSE(two.IsWiper());
    EXPECT_TRUE(m_yard->GetChannel()->IsLight());
    CPTZControl unbound(nullptr, PTZ_TYPE_PREVIEW);
    EXPECT_FALSE(unbound.IsLight());
    EXPECT_TRUE(unbound.SetLight(true)) << "does nothing without a channel";
}
}  // namespace

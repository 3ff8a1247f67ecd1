// Voice talk of devices and camera entries, and broadcast, against the emulator.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "BroadcastCtrl.h"
#include "DeviceMgr.h"
#include "KXNetSDK.h"
#include "Singleton.h"
#include "TalkTestSupport.h"
#include "TestSupport.h"
#include "VoiceIntercom.h"

namespace {
using namespace Kestrel;
using talktest::CStates;
typedef std::vector<int32_t> States;

// Adds the voice hooks to the device fixture. A broken talk travels from the SDK's exception
// callback through OnException to StopVoice, and from there to the observers. The voice and
// broadcast controllers are singletons, so whatever a test leaves running has to be ended here.
class VoiceIntercomTest : public talktest::DevicesTest
{
protected:
    void SetUp() override
    {
        talktest::DevicesTest::SetUp();
        // As the core's start-up does.
        Kestrel::CVoiceIntercom::InstallDeviceVoice();
        NET_KX_SetExceptionCallBack_V30(0, nullptr, &VoiceIntercomTest::OnException, nullptr);
    }
    void TearDown() override
    {
        // The callback goes first, so nothing reported during the shutdown calls back into the
        // voice controller. StopVoice then gets the controller's own login id, because any other
        // id would be ignored.
        NET_KX_SetExceptionCallBack_V30(0, nullptr, nullptr, nullptr);
        Voice()->StopVoice(Voice()->GetUserID(), false);
        Broadcast()->StopBroadcast();
        talktest::DevicesTest::TearDown();
    }
    // What the device exception manager does with a broken talk.
    static void OnException(uint32_t type, int32_t userId, int32_t, void*)
    {
        if (type == EXCEPTION_AUDIOEXCHANGE)
        {
            // The true marks a break: observers hear 3 and then 2, where an ordinary stop with
            // false gives 2 alone.
            CSingleton<CVoiceIntercom>::Instance()->StopVoice(userId, true);
        }
    }
    static CVoiceIntercom* Voice() { return CSingleton<CVoiceIntercom>::Instance(); }
    static CStreamVoiceIntercom* StreamVoice() { return CSingleton<CStreamVoiceIntercom>::Instance(); }
    static CBroadcastCtrl* Broadcast() { return CSingleton<CBroadcastCtrl>::Instance(); }
    // Counts the talks running now, whereas talksServed keeps the total, so a talk that was
    // restarted shows up only in the latter.
    int Talks(const char* device) { return Sim(device).Voice().talks; }
};

TEST_F(VoiceIntercomTest, TalkStartsOnceAndStopsWithItsStates)
{
    CStates states(Voice(), [] { return Voice()->GetState(); });
    EXPECT_FALSE(Voice()->StartVoice(-1));
    // An invalid login id is refused with code 0, so a false result does not imply that an error
    // code is set.
    EXPECT_EQ(Voice()->GetLastErrorCode(), 0u);
    ASSERT_TRUE(m_cam->StartVoice());
    EXPECT_TRUE(m_cam->IsVoice());
    EXPECT_EQ(Talks("cam"), 1);
    ASSERT_TRUE(Voice()->StartVoice(m_cam->GetUserID()));
    EXPECT_EQ(Sim("cam").Voice().talksServed, 1) << "the same device: no new talk";
    EXPECT_EQ(states.Take(), States({1}));
    Voice()->StopVoice(m_ptz->GetUserID(), false);
    EXPECT_TRUE(Voice()->IsTalking()) << "another login id does nothing";
    // Audio arrives on the emulator's side in its own time, so the test polls; more than two
    // frames show that sound flows and not merely that a talk was opened.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Sim("cam").Voice().framesReceived > 2; }));
    m_cam->StopVoice();
    EXPECT_EQ(states.Take(), States({2}));
    EXPECT_FALSE(m_cam->IsVoice());
    // Since the id outlives the talk, IsTalking and not GetUserID tells whether a talk is running.
    EXPECT_EQ(Voice()->GetUserID(), m_cam->GetUserID()) << "kept after the stop";
    // The controller reports the stop at once, but the device learns of it later.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Talks("cam") == 0; }));
}

TEST_F(VoiceIntercomTest, FailedStartCarriesTheSdkError)
{
    ASSERT_TRUE(Voice()->StartVoice(m_ptz->GetUserID()));
    // The emulator talks once at a time: a second client's talk with it is refused.
    Voice()->StopVoice(m_ptz->GetUserID(), false);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Talks("ptz") == 0; }));  // the device saw the stop
    // Opened directly through the SDK, past the controller, to keep the device busy. The
    // controller knows nothing of this handle, so the test has to stop it itself.
    const int32_t other = NET_KX_StartVoiceCom_V30(m_ptz->GetUserID(), 1, 1, nullptr, nullptr);
    ASSERT_GE(other, 0);
    EXPECT_FALSE(Voice()->StartVoice(m_ptz->GetUserID()));
    // The stored code combines the module, the source and the SDK's own number, so comparing it
    // with the bare NET_KX value would not match.
    EXPECT_EQ(Voice()->GetLastErrorCode(),
              CErrorMgr::CreateErrorCode(ERROR_MODULE_VOICE_TALK, ERROR_SOURCE_NETSDK, NET_KX_OPERATION_FAILED));
    EXPECT_FALSE(Voice()->IsTalking());
    NET_KX_StopVoiceCom(other);
}

TEST_F(VoiceIntercomTest, TalkMovesBetweenWindowsOfOneDevice)
{
    CStates states(StreamVoice(), [] { return StreamVoice()->GetState(); });
    ASSERT_TRUE(StreamVoice()->StartVoice(m_camEntry1));
    EXPECT_TRUE(StreamVoice()->IsVoice(m_camEntry1));
    EXPECT_EQ(states.Take(), States({1}));
    ASSERT_TRUE(StreamVoice()->StartVoice(m_camEntry2));
    // Observers hear a stop and a start although the talk underneath goes on; the emulator's total
    // of one talk proves that it was not reopened.
    EXPECT_EQ(states.Take(), States({2, 1})) << "A's button goes off, B's on";
    EXPECT_TRUE(StreamVoice()->IsVoice(m_camEntry2));
    EXPECT_FALSE(StreamVoice()->IsVoice(m_camEntry1));
    EXPECT_EQ(Sim("cam").Voice().talksServed, 1) << "one talk keeps running";

    // A camera of another device stops the first talk and starts one there.
    ASSERT_TRUE(StreamVoice()->StartVoice(m_ptzEntry));
    // The states are the same as for a move within one device, so only the emulator's counts show
    // that one talk ended and another began.
    EXPECT_EQ(states.Take(), States({2, 1}));
    EXPECT_EQ(StreamVoice()->GetStream(), m_ptzEntry);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Talks("cam") == 0 && Talks("ptz") == 1; }));

    StreamVoice()->StopVoice(m_camEntry1, false);
    EXPECT_TRUE(states.Take().empty()) << "not the talking entry";
    StreamVoice()->StopVoice(m_ptzEntry, false);
    EXPECT_EQ(states.Take(), States({2}));
    EXPECT_FALSE(StreamVoice()->IsVoice(m_ptzEntry));
    EXPECT_FALSE(StreamVoice()->StartVoice(CHandle<CStream>()));
}

// A window asks on its own thread which entry talks while the talk moves between the windows.
TEST_F(VoiceIntercomTest, TheTalkingEntryIsReadWhileTheTalkMoves)
{
    // The talk has to run before the reader starts, because an empty handle would be counted as
    // foreign.
    ASSERT_TRUE(StreamVoice()->StartVoice(m_camEntry1));
    std::atomic<bool> done{false};
    std::atomic<int> foreign{0};
    std::thread reader([&] {
        while (!done.load())
        {
            const CHandle<CStream> talking = StreamVoice()->GetStream();
            // A reading that matches neither entry adds one, so a single moment without a talking
            // entry during a move would fail the test.
            foreign += talking == m_camEntry1 || talking == m_camEntry2 ? 0 : 1;
        }
    });
    for (int i = 0; i < 50; ++i)
    {
        // Even rounds choose the second entry and odd ones the first. The last round is 49, so the
        // talk ends on m_camEntry1, as checked below.
        ASSERT_TRUE(StreamVoice()->StartVoice(i % 2 == 0 ? m_camEntry2 : m_camEntry1));
    }
    done.store(true);
    reader.join();
    EXPECT_EQ(foreign.load(), 0);
    EXPECT_EQ(StreamVoice()->GetStream(), m_camEntry1);
    StreamVoice()->StopVoice(m_camEntry1, false);
}

TEST_F(VoiceIntercomTest, BrokenTalkReachesTheWindowsAsThreeThenTwo)
{
    CStates voice(Voice(), [] { return Voice()->GetState(); });
    CStates windows(StreamVoice(), [] { return StreamVoice()->GetState(); });
    ASSERT_TRUE(StreamVoice()->StartVoice(m_camEntry1));
    // Throws away the states of the start, so that both logs hold only what the break causes.
    voice.Take();
    windows.Take();
    // Makes sure that the drop hits a talk which is already carrying audio.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Sim("cam").Voice().framesReceived > 0; }));
    Sim("cam").DropVoice();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return !Voice()->IsTalking(); }));
    States seen;
    // IsTalking can turn false before the windows have been told everything. Each Take empties the
    // log, so the pieces are joined until three states have come.
    ASSERT_TRUE(KestrelTest::WaitFor([&] {
        const States more = windows.Take();
        seen.insert(seen.end(), more.begin(), more.end());
        return seen.size() >= 3;
    }));
    // The window side hears one more 2 than the voice controller, so a window has to cope with a
    // repeated stop.
    EXPECT_EQ(seen, States({3, 2, 2}));
    EXPECT_EQ(voice.Take(), States({3, 2}));
    EXPECT_FALSE(StreamVoice()->IsVoice(m_camEntry1));
}

TEST_F(VoiceIntercomTest, LogoutStopsTheTalk)
{
    CStates states(Voice(), [] { return Voice()->GetState(); });
    ASSERT_TRUE(m_cam->StartVoice());
    m_cam->Logout();
    // Logging out ends the talk as an ordinary stop, without the 3 of a break, and the states are
    // there as soon as Logout returns.
    EXPECT_EQ(states.Take(), States({1, 2}));
    EXPECT_FALSE(Voice()->IsTalking());
}

TEST_F(VoiceIntercomTest, BroadcastAddsAndRemovesDevices)
{
    EXPECT_EQ(Broadcast()->BroadcastAddDevice(CHandle<CDevice>(), 1), -1);
    EXPECT_EQ(Broadcast()->GetLastErrorCode(), 0u);
    ASSERT_TRUE(Broadcast()->StartBroadcast());
    ASSERT_TRUE(Broadcast()->StartBroadcast()) << "already broadcasting: the SDK is not asked again";
    // The result is the index that BroadcastDelDevice takes later; -1 means that the device was
    // not added.
    const int a = Broadcast()->BroadcastAddDevice(m_cam, 1);
    // A device without a login is logged in first.
    m_ptz->Logout();
    const int b = Broadcast()->BroadcastAddDevice(m_ptz, 1);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_GE(m_ptz->GetUserID(), 0);
    ASSERT_TRUE(KestrelTest::WaitFor(
        [&] { return Sim("cam").Voice().framesReceived > 2 && Sim("ptz").Voice().framesReceived > 2; }));
    // The constant capture level of 3000 should reach the device between 2800 and 3200, which
    // shows that the captured sound arrives and not just some frames.
    EXPECT_NEAR(Sim("ptz").Voice().peak, 3000, 200);
    ASSERT_TRUE(Broadcast()->BroadcastDelDevice(a));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Sim("cam").Voice().broadcasts == 0; }));
    // The index was used up by the removal above, so the SDK answers the second attempt with an
    // order error.
    EXPECT_FALSE(Broadcast()->BroadcastDelDevice(a));
    EXPECT_EQ(Broadcast()->GetLastErrorCode(),
              CErrorMgr::CreateErrorCode(ERROR_MODULE_BROADCAST, ERROR_SOURCE_NETSDK, NET_KX_ORDER_ERROR));
    // The cam has ten camera channels and has already left the broadcast, yet 2 is refused, so
    // this argument does not count cameras.
    EXPECT_EQ(Broadcast()->BroadcastAddDevice(m_cam, 2), -1);
    EXPECT_EQ(Broadcast()->GetLastErrorCode(),
              CErrorMgr::CreateErrorCode(ERROR_MODULE_BROADCAST, ERROR_SOURCE_NETSDK, NET_KX_CHANNEL_ERROR));
    // The ptz was never removed on its own; ending the broadcast has to release it as well.
    Broadcast()->StopBroadcast();
    EXPECT_FALSE(Broadcast()->IsBroadcasting());
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Sim("ptz").Voice().broadcasts == 0; }));
}

// The controller knows which devices are in the broadcast: added ones until they leave, a refused
// removal forgotten leaves nothing behind, and the end of the broadcast clears them.
TEST_F(VoiceIntercomTest, BroadcastKnowsItsMembers)
{
    // Membership is asked by the device's LSH, while removal goes by the index that
    // BroadcastAddDevice returned, so a test needs both.
    const unsigned cam = m_cam->GetDeviceData().LSH;
    const unsigned ptz = m_ptz->GetDeviceData().LSH;
    ASSERT_TRUE(Broadcast()->StartBroadcast());
    const int a = Broadcast()->BroadcastAddDevice(m_cam, 1);
    const int b = Broadcast()->BroadcastAddDevice(m_ptz, 1);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_TRUE(Broadcast()->IsDeviceBroadcast(cam));
    EXPECT_TRUE(Broadcast()->IsDeviceBroadcast(ptz));
    ASSERT_TRUE(Broadcast()->BroadcastDelDevice(a));
    EXPECT_FALSE(Broadcast()->IsDeviceBroadcast(cam));
    EXPECT_TRUE(Broadcast()->IsDeviceBroadcast(ptz));
    // The SDK refuses an index it no longer holds.
    EXPECT_FALSE(Broadcast()->BroadcastDelDevice(a, true));
    Broadcast()->StopBroadcast();
    EXPECT_FALSE(Broadcast()->IsDeviceBroadcast(ptz));
    ASSERT_TRUE(Broadcast()->StartBroadcast());
    EXPECT_FALSE(Broadcast()->IsDeviceBroadcast(ptz)) << "a new broadcast starts without members";
    Broadcast()->StopBroadcast();
}

TEST_F(VoiceIntercomTest, BroadcastToADeviceWithAWrongPasswordGivesItsLoginError)
{
    // The spare device really runs in the emulator, so the connection succeeds and only the
    // password makes the login fail.
    CHandle<CDevice> wrong = CSingleton<CDeviceMgr>::Instance()->CreateDeviceByIP(
        "wrong", "127.0.0.1", m_sim.Port("spare"), "admin", "Nope", "");
    ASSERT_FALSE(wrong.IsEmpty());
    ASSERT_TRUE(Broadcast()->StartBroadcast());
    // Adding a device that is not logged in tries the login first, and here that step fails, so
    // the broadcast itself is never reached.
    EXPECT_EQ(Broadcast()->BroadcastAddDevice(wrong, 1), -1);
    // Rules out that the comparison below passes merely because both codes are 0.
    EXPECT_NE(Broadcast()->GetLastErrorCode(), 0u);
    // The controller passes on the device's own login error instead of a code built for the
    // broadcast module, so a caller can show the real cause.
    EXPECT_EQ(Broadcast()->GetLastErrorCode(), wrong->GetLastErrorCode());
}
}  // namespace

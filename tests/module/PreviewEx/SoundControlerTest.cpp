/*
 * Checks that one owner at a time holds the sound of the process-wide controller, and what the
 * previous owner, a refused caller and a volume listener get to hear. Two ports have an open
 * stream and one has none, so both successful and failing plays run through PlayKit. COwner serves
 * as the identity handed to OpenSound and as the observer whose log shows the order of events. The
 * controller outlives each test, so the fixture puts its volume back afterwards.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include "PlayKit.h"
#include "PreviewTestSupport.h"
#include "SoundControler.h"

namespace {
using Kestrel::CSoundControler;
using previewtest::CStateLog;

// An owner that logs the controller's states and whether it holds the sound at that moment.
class COwner : public Kestrel::CObserver
{
public:
    // Both values are taken inside the notification: a closed state paired with true would mean
    // that the owner was told before it lost the sound.
    void Update() override
    {
        CSoundControler* sound = CSoundControler::Instance();
        seen.push_back({sound->GetState(), sound->IsSoundOpened(this)});
    }
    std::vector<std::pair<int32_t, bool>> seen;
};

// Ports with an open stream (the player plays sound only for those).
class SoundControlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const previewtest::TestStream stream = previewtest::MakeStream(1, time(nullptr));
        for (int& port : m_ports)
        {
            ASSERT_TRUE(PlayKit_GetPort(&port));
            ASSERT_TRUE(PlayKit_OpenStream(port, stream.header.data(), 40, 2097152));
        }
        // Gets no stream on purpose, so that playing sound on it fails with PLAYKIT_ORDER_ERROR.
        ASSERT_TRUE(PlayKit_GetPort(&m_closedPort));
    }
    void TearDown() override
    {
        // The controller lives for the process: the next case finds it at its starting volume.
        Sound()->SetVolume(kStartVolume, nullptr);
        for (int port : m_ports)
        {
            PlayKit_FreePort(port);
        }
        PlayKit_FreePort(m_closedPort);
    }
    CSoundControler* Sound() { return CSoundControler::Instance(); }
    // This is 32767, which the volume test expects before it sets anything; a leftover 1000 or
    // 12000 from another case would break it.
    static constexpr uint16_t kStartVolume = 0x7FFF;

    int m_ports[2] = {-1, -1};
    int m_closedPort = -1;
};

TEST_F(SoundControlerTest, TakeOverTellsTheOldOwnerFirst)
{
    COwner a;
    COwner b;
    ASSERT_TRUE(Sound()->OpenSound(m_ports[0], &a));
    EXPECT_TRUE(Sound()->IsSoundOpened(&a));
    // Drops the notice of the first opening, so that the count below covers the takeover alone.
    a.seen.clear();

    ASSERT_TRUE(Sound()->OpenSound(m_ports[1], &b));
    // A hears the close while it no longer holds the sound, and is then let go.
    ASSERT_EQ(a.seen.size(), 1u);
    EXPECT_EQ(a.seen[0], std::make_pair(int32_t(CSoundControler::STATE_SOUND_CLOSED), false));
    ASSERT_EQ(b.seen.size(), 1u);
    EXPECT_EQ(b.seen[0], std::make_pair(int32_t(CSoundControler::STATE_SOUND_OPENED), true));
    EXPECT_EQ(Sound()->m_iPort, m_ports[1]);

    Sound()->SetVolume(1000, nullptr);
    EXPECT_EQ(a.seen.size(), 1u) << "the old owner is no observer any more";
    EXPECT_TRUE(Sound()->CloseSound(&b));
    EXPECT_FALSE(Sound()->IsSoundOpened(&b));
    EXPECT_EQ(Sound()->m_iPort, -1);
}

TEST_F(SoundControlerTest, CloseByAnotherPlayerChangesNothing)
{
    COwner a;
    COwner other;
    ASSERT_TRUE(Sound()->OpenSound(m_ports[0], &a));
    // The result is true even for a caller that holds nothing, so only IsSoundOpened shows whether
    // the sound really stopped.
    EXPECT_TRUE(Sound()->CloseSound(&other));
    EXPECT_TRUE(Sound()->IsSoundOpened(&a));
    EXPECT_TRUE(Sound()->CloseSound(nullptr));
    EXPECT_TRUE(Sound()->IsSoundOpened(&a));
}

TEST_F(SoundControlerTest, BadArgumentsLeaveTheOwnerPlaying)
{
    COwner a;
    COwner b;
    ASSERT_TRUE(Sound()->OpenSound(m_ports[0], &a));
    EXPECT_FALSE(Sound()->OpenSound(-1, &b));
    // Refused arguments leave both error fields at 0, unlike a failed player call, which sets a
    // source and a code.
    EXPECT_EQ(Sound()->m_iErrorSource, 0);
    EXPECT_EQ(Sound()->m_iErrorCode, 0u);
    EXPECT_FALSE(Sound()->OpenSound(m_ports[1], nullptr));
    EXPECT_TRUE(Sound()->IsSoundOpened(&a));
}

TEST_F(SoundControlerTest, FailedPlayLeavesNoSound)
{
    COwner a;
    COwner b;
    ASSERT_TRUE(Sound()->OpenSound(m_ports[0], &a));
    EXPECT_FALSE(Sound()->OpenSound(m_closedPort, &b));
    EXPECT_EQ(Sound()->m_iErrorSource, 5);
    EXPECT_EQ(Sound()->m_iErrorCode, uint32_t(PLAYKIT_ORDER_ERROR));
    // The old owner loses the sound although the new one never got it: a failed takeover does not
    // restore the previous state.
    EXPECT_FALSE(Sound()->IsSoundOpened(&a));
    EXPECT_FALSE(Sound()->IsSoundOpened(&b));
    EXPECT_FALSE(Sound()->m_bSoundOpened);
    EXPECT_EQ(Sound()->m_iPort, -1);
}

TEST_F(SoundControlerTest, VolumeStartsAtMaximumAndNotifiesOnlyChanges)
{
    EXPECT_EQ(Sound()->GetVolume(), 32767);
    COwner a;
    COwner listener;
    ASSERT_TRUE(Sound()->OpenSound(m_ports[0], &a));
    // The listener never owns the sound, so its log shows what a plain observer hears.
    listener.RegisterWith(Sound());
    a.seen.clear();

    // Setting the value already in force is silent; 12000 below is a change and produces exactly
    // one notice.
    Sound()->SetVolume(32767, &a);
    EXPECT_TRUE(listener.seen.empty());
    Sound()->SetVolume(12000, &a);
    ASSERT_EQ(listener.seen.size(), 1u);
    EXPECT_EQ(listener.seen[0].first, CSoundControler::STATE_VOLUME_CHANGED);
    EXPECT_TRUE(a.seen.empty()) << "the caller does not hear its own change";
    EXPECT_EQ(PlayKit_GetVolume(m_ports[0]), 12000);

    // The next owner gets the shared volume.
    COwner b;
    ASSERT_TRUE(Sound()->OpenSound(m_ports[1], &b));
    EXPECT_EQ(PlayKit_GetVolume(m_ports[1]), 12000);
    listener.UnregisterWith(Sound());
}
}  // namespace

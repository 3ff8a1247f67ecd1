/*
 * Checks how alarms raised in the emulated device reach the message callback of the SDK. The
 * fixture registers Inbox::Callback with its own inbox as the user pointer and then logs in; a
 * test arms a login, raises alarms through the emulator, waits until the inbox holds the expected
 * count and reads the messages under the inbox lock. Messages arrive apart from the test's own
 * flow, so a test waits for a state before it asserts on it. The last test puts a slow callback of
 * its own in place of the inbox.
 */
#include <thread>

#include "NetSdkFixture.h"

using namespace netsdktest;

namespace {
struct Message
{
    int32_t command;
    NET_KX_ALARMER sender;
    std::vector<uint8_t> body;
};

// Collects what the callback is given. The lock guards messages, while the two atomics let a test
// request a query from inside the callback and read its result without the lock.
struct Inbox
{
    std::mutex lock;
    std::vector<Message> messages;
    std::atomic<int32_t> callInside{-1};  // login id to query from inside the callback
    std::atomic<int> insideResult{-1};

    static void Callback(int32_t command, NET_KX_ALARMER* sender, char* info, uint32_t length, void* user)
    {
        auto* self = static_cast<Inbox*>(user);
        {
            std::lock_guard<std::mutex> guard(self->lock);
            // Sender and body are copied, so a test can look at them after the callback has
            // returned.
            self->messages.push_back({command, *sender, std::vector<uint8_t>(info, info + length)});
        }
        // Taking the id and putting -1 back makes the query run once per request, not for every
        // later message. The lock is already released here, so Count() isn't held up while the SDK
        // call runs.
        int32_t id = self->callInside.exchange(-1);
        if (id >= 0)
        {
            NET_KX_DEVICECFG cfg{};
            self->insideResult.store(NET_KX_GetDVRConfig(id, 100, 0, &cfg, sizeof(cfg), nullptr));
        }
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return messages.size();
    }
};

std::string Serial(const NET_KX_ALARMER& sender)
{
    // One byte more than is copied: a serial that fills all 48 bytes still ends in a zero.
    char text[49] = {};
    memcpy(text, reinterpret_cast<const uint8_t*>(&sender) + 12, 48);
    return text;
}
}  // namespace

class AlarmTest : public SdkFixture
{
protected:
    void SetUp() override
    {
        SdkFixture::SetUp();
        NET_KX_SetDVRMessageCallBack_V30(&Inbox::Callback, &m_inbox);
        m_id = Login("dvr");
        ASSERT_GE(m_id, 0);
    }
    // Outlives the registration: the base TearDown clears the callback before the members of the
    // test object are destroyed.
    Inbox m_inbox;
    int32_t m_id = -1;
};

TEST_F(AlarmTest, ArmedLoginReceivesEveryKindWithItsLengthAndSender)
{
    int32_t channel = NET_KX_SetupAlarmChan_V30(m_id);
    ASSERT_GE(channel, 0) << NET_KX_GetLastError();
    // Alarms are raised only once the device itself counts the session as armed.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_sim.ArmedSessions("dvr") == 1; }));
    struct Case
    {
        uint32_t command;
        uint32_t type;
        uint32_t length;
        size_t channelOffset;  // 0: not a single-channel message
    };
    const Case cases[] = {
        {0x4000, 3, 268, 0},   {0x1100, 2, 216, 0},   {0x1102, 8, 340, 314}, {0x1112, 0, 284, 207},
        {0x1130, 0, 280, 151}, {0x1150, 2, 220, 155}, {0x1151, 0, 216, 151},
    };
    // The channel is set to 3 for every kind, but it is looked up in the body only for rows with
    // an offset.
    for (const Case& c : cases)
    {
        devsim::AlarmSpec spec;
        spec.command = c.command;
        spec.alarmType = c.type;
        spec.channel = 3;
        ASSERT_TRUE(m_sim.RaiseAlarm("dvr", spec));
    }
    // Seven is the number of rows in cases. The loop below pairs message i with row i, so it also
    // proves that messages come in the order they were raised.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_inbox.Count() == 7; }));
    std::lock_guard<std::mutex> guard(m_inbox.lock);
    for (size_t i = 0; i < 7; ++i)
    {
        const Case& c = cases[i];
        const Message& m = m_inbox.messages[i];
        EXPECT_EQ(m.command, static_cast<int32_t>(c.command));
        EXPECT_EQ(m.body.size(), c.length) << std::hex << c.command;
        EXPECT_EQ(Serial(m.sender), "DVR-0001");
        EXPECT_EQ(m.sender.lUserID, m_id);
        if (c.channelOffset)
        {
            EXPECT_EQ(m.body[c.channelOffset], 3) << std::hex << c.command;
        }
    }
    const auto& v30 = m_inbox.messages[0].body;
    EXPECT_EQ(v30[0], 3);        // alarm type
    EXPECT_EQ(v30[168 + 2], 1);  // channel 3 is index 2 of the channels concerned
    // Message 5 is the 0x1150 row, raised with type 2, and that type is expected at byte 4 of the
    // body.
    const auto& audio = m_inbox.messages[5].body;
    EXPECT_EQ(audio[4], 2);  // audio mutation
    EXPECT_EQ(NET_KX_CloseAlarmChan_V30(channel), 1);
}

// Two logins to one device, of which only the second is armed: the device reports one delivery,
// and the message carries the id of the armed login, not m_id.
TEST_F(AlarmTest, UnarmedLoginsReceiveNothing)
{
    int32_t other = Login("dvr", "viewer", "Viewer456");
    ASSERT_GE(other, 0);
    ASSERT_GE(NET_KX_SetupAlarmChan_V30(other), 0);
    devsim::AlarmSpec spec;
    int delivered = 0;
    ASSERT_TRUE(m_sim.RaiseAlarm("dvr", spec, &delivered));
    EXPECT_EQ(delivered, 1);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_inbox.Count() == 1; }));
    std::lock_guard<std::mutex> guard(m_inbox.lock);
    EXPECT_EQ(m_inbox.messages[0].sender.lUserID, other);
}

TEST_F(AlarmTest, SenderIsTheLoginsDeviceWhateverTheMessageClaims)
{
    ASSERT_GE(NET_KX_SetupAlarmChan_V30(m_id), 0);
    devsim::AlarmSpec spec;
    // This is the serial of another device in the fixture, so a sender filled from the message
    // would show up as NVR-0001.
    spec.claimedSerial = "NVR-0001";
    ASSERT_TRUE(m_sim.RaiseAlarm("dvr", spec));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_inbox.Count() == 1; }));
    std::lock_guard<std::mutex> guard(m_inbox.lock);
    EXPECT_EQ(Serial(m_inbox.messages[0].sender), "DVR-0001");
}

TEST_F(AlarmTest, MalformedMessagesArePassedAsTheyCame)
{
    ASSERT_GE(NET_KX_SetupAlarmChan_V30(m_id), 0);
    devsim::AlarmSpec wrongLength;
    wrongLength.command = 0x1151;
    // The first test gets 216 bytes for this command; here 220 must arrive uncut.
    wrongLength.lengthOverride = 220;
    devsim::AlarmSpec unknown;
    unknown.command = 0x9999;
    ASSERT_TRUE(m_sim.RaiseAlarm("dvr", wrongLength));
    ASSERT_TRUE(m_sim.RaiseAlarm("dvr", unknown));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_inbox.Count() == 2; }));
    std::lock_guard<std::mutex> guard(m_inbox.lock);
    EXPECT_EQ(m_inbox.messages[0].body.size(), 220u);
    EXPECT_EQ(m_inbox.messages[1].command, 0x9999);
}

TEST_F(AlarmTest, ClosedChannelGetsNothingMoreAndCallsFromTheCallbackWork)
{
    int32_t channel = NET_KX_SetupAlarmChan_V30(m_id);
    ASSERT_GE(channel, 0);
    // Set before the alarm is raised, since the callback looks for the id while it handles that
    // message.
    m_inbox.callInside.store(m_id);
    devsim::AlarmSpec spec;
    ASSERT_TRUE(m_sim.RaiseAlarm("dvr", spec));
    // -1 means that no result has been stored yet; any other value ends the wait, and the next
    // line tells success from failure.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_inbox.insideResult.load() != -1; }));
    EXPECT_EQ(m_inbox.insideResult.load(), 1) << "a call about the same login from inside its callback";

    ASSERT_EQ(NET_KX_CloseAlarmChan_V30(channel), 1);
    EXPECT_EQ(NET_KX_CloseAlarmChan_V30(channel), 0);
    // Without this wait the device could still count the session as armed and deliver the next
    // alarm.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_sim.ArmedSessions("dvr") == 0; }));
    // Starts at -1 so that the 0 expected below must have been written by RaiseAlarm.
    int delivered = -1;
    m_sim.RaiseAlarm("dvr", spec, &delivered);
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(m_inbox.Count(), 1u);
}

// Keeps a callback running while another thread clears it: the clearing call must not return
// before the callback has, and no call may follow it.
TEST_F(AlarmTest, ClearingTheCallbackWaitsForARunningCall)
{
    struct Slow
    {
        std::atomic<bool> inside{false};
        std::atomic<bool> release{false};
        std::atomic<int> after{0};
    } slow;
    NET_KX_SetDVRMessageCallBack_V30(
        [](int32_t, NET_KX_ALARMER*, char*, uint32_t, void* user) {
            auto* s = static_cast<Slow*>(user);
            s->inside.store(true);
            // The limit of 3 seconds lets the callback end even when the test never sets release.
            KestrelTest::WaitFor([s] { return s->release.load(); }, std::chrono::seconds(3));
            s->inside.store(false);
            s->after.fetch_add(1);
        },
        &slow);
    ASSERT_GE(NET_KX_SetupAlarmChan_V30(m_id), 0);
    devsim::AlarmSpec spec;
    m_sim.RaiseAlarm("dvr", spec);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return slow.inside.load(); }));
    std::atomic<bool> cleared{false};
    std::thread clearer([&] {
        NET_KX_SetDVRMessageCallBack_V30(nullptr, nullptr);
        cleared.store(true);
    });
    // The callback is still held, so the clearing thread must remain blocked for the whole 200 ms.
    EXPECT_FALSE(KestrelTest::WaitFor([&] { return cleared.load(); }, std::chrono::milliseconds(200)));
    slow.release.store(true);
    clearer.join();
    EXPECT_FALSE(slow.inside.load());
    m_sim.RaiseAlarm("dvr", spec);
    // The first call left after at 1, so a value above 1 would mean that the cleared callback ran
    // again.
    EXPECT_FALSE(KestrelTest::WaitFor([&] { return slow.after.load() > 1; }, std::chrono::milliseconds(200)));
}

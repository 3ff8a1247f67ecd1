#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>

#include "AlarmConvert.h"
#include "AlarmFactory.h"
#include "AlarmFixture.h"
#include "LogService.h"

namespace {
using namespace Kestrel;
using namespace alarmtest;
using KestrelTest::WaitFor;

class AlarmConvertTest : public AlarmFixture
{
protected:
    details::AlarmList Convert(int32_t command, const void* message, const NET_KX_ALARMER& sender)
    {
        details::AlarmList records;
        details::ConvertAlarm(command, sender, static_cast<const uint8_t*>(message), records);
        return records;
    }
    details::AlarmList FromDvr(int32_t command, const void* message) { return Convert(command, message, DvrSender()); }
    std::string Name(int number) { return Channel(number)->GetName(); }
};

NET_KX_ALARMINFO_V30 V30(uint32_t type)
{
    NET_KX_ALARMINFO_V30 m{};
    m.dwAlarmType = type;
    return m;
}

TEST_F(AlarmConvertTest, DeviceMessagesBecomeOneRecordPerChannelOrOnePerDevice)
{
    NET_KX_ALARMINFO_V30 motion = V30(3);
    motion.byChannel[0] = 1;
    motion.byChannel[1] = 1;
    motion.byChannel[2] = 2;  // only exactly 1 counts
    details::AlarmList records = FromDvr(COMM_ALARM_V30, &motion);
    ASSERT_EQ(records.size(), 2u);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(records[i]->GetAlarmType(), AlarmType::MOTION_DETECTION);
        EXPECT_EQ(records[i]->GetSource(), CAlarmInfo::SOURCE_DEVICE);
        EXPECT_EQ(records[i]->GetDeviceLSH(), DeviceKey());
        EXPECT_EQ(records[i]->GetChannelLSH(), ChannelKey(i + 1));
        EXPECT_EQ(records[i]->GetDescription(), "Front " + Name(i + 1));
    }

    NET_KX_ALARMINFO_V30 everything = V30(6);
    std::fill(std::begin(everything.byChannel), std::end(everything.byChannel), 1);
    EXPECT_EQ(FromDvr(COMM_ALARM_V30, &everything).size(), 4u) << "the zero channel is never selected";

    struct Row
    {
        const char* name;
        uint32_t type;
        std::vector<int> disks;  // indexes
        int32_t expectedType;
        std::string content;
    };
    const Row rows[] = {
        {"disk_full_two_disks", 1, {0, 2}, AlarmType::HDD_FULL, "Front HDD1 HDD3"},
        {"disk_full_no_disk", 1, {}, AlarmType::HDD_FULL, "Front"},
        {"unformatted", 4, {32}, AlarmType::HDD_NOT_FORMATTED, "Front HDD33"},
        {"disk_error", 5, {1}, AlarmType::HDD_READ_WRITE_FAILED, "Front HDD2"},
        {"standard", 7, {}, AlarmType::VIDEO_STANDARD_NOT_MATCH, "Front"},
        {"illegal_access", 8, {}, AlarmType::ILLEGAL_ACCESS, "Front"},
        {"raid", 12, {3}, AlarmType::RAID_EXCEPTED, "Front HDD4"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        NET_KX_ALARMINFO_V30 m = V30(row.type);
        for (int d : row.disks)
        {
            m.byDiskNumber[d] = 1;
        }
        records = FromDvr(COMM_ALARM_V30, &m);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]->GetAlarmType(), row.expectedType);
        EXPECT_EQ(records[0]->GetChannelLSH(), kAny);
        EXPECT_EQ(records[0]->GetDescription(), row.content);
    }
    for (uint32_t undefined : {11u, 14u, 100u})
    {
        NET_KX_ALARMINFO_V30 m = V30(undefined);
        m.byChannel[0] = 1;
        EXPECT_TRUE(FromDvr(COMM_ALARM_V30, &m).empty()) << undefined;
    }
}

TEST_F(AlarmConvertTest, AlarmInputsNameTheirLinkedChannelsOrStandAlone)
{
    NET_KX_ALARMINFO_V30 linked = V30(0);
    linked.dwAlarmInputNumber = 2;
    linked.byAlarmRelateChannel[1] = 1;
    details::AlarmList records = FromDvr(COMM_ALARM_V30, &linked);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->GetAlarmType(), AlarmType::SEMAPHORE_ALARM);
    EXPECT_EQ(records[0]->GetChannelLSH(), ChannelKey(2));
    EXPECT_EQ(records[0]->GetDescription(), "Front " + Name(2) + " A3");

    NET_KX_ALARMINFO_V30 alone = V30(0);
    alone.dwAlarmInputNumber = 33;
    records = FromDvr(COMM_ALARM_V30, &alone);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->GetChannelLSH(), kAny);
    EXPECT_EQ(records[0]->GetDescription(), "Front  D2");

    EXPECT_EQ(details::AlarmInputToString(0), " A1");
    EXPECT_EQ(details::AlarmInputToString(31), " A32");
    EXPECT_EQ(details::AlarmInputToString(32), " D1");
    EXPECT_EQ(details::AlarmInputToString(159), " D128");
    EXPECT_EQ(details::AlarmInputToString(160), "");
}

TEST_F(AlarmConvertTest, OlderDeviceMessagesUseWideFlagsAndStopAtTypeTen)
{
    NET_KX_ALARMINFO old{};
    old.dwAlarmType = 2;
    old.dwChannel[2] = 1;
    details::AlarmList records = FromDvr(COMM_ALARM, &old);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->GetAlarmType(), AlarmType::SIGNAL_LOSS);
    EXPECT_EQ(records[0]->GetChannelLSH(), ChannelKey(3));

    NET_KX_ALARMINFO disks{};
    disks.dwAlarmType = 1;
    disks.dwDiskNumber[15] = 1;
    records = FromDvr(COMM_ALARM, &disks);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->GetDescription(), "Front HDD16");
    for (uint32_t type : {11u, 12u, 13u})
    {
        NET_KX_ALARMINFO m{};
        m.dwAlarmType = type;
        m.dwChannel[0] = 1;
        EXPECT_TRUE(FromDvr(COMM_ALARM, &m).empty()) << type;
    }
    NET_KX_ALARMER stranger = Sender("NOBODY", m_dvr->GetUserID());
    EXPECT_THROW(Convert(COMM_ALARM, &old, stranger), CHandleException);
}

TEST_F(AlarmConvertTest, ChannelEventsSelectTheChannelByItsOwnNumber)
{
    struct Row
    {
        const char* name;
        int32_t command;
        size_t kindOffset;  // 0: none
        uint32_t kind;
        size_t channelOffset;
        uint8_t channel;
        int32_t expectedType;  // -1: no record
    };
    const Row rows[] = {
        {"rule_intrusion", COMM_ALARM_RULE, 48, 8, 314, 1, AlarmType::VCA_INTRUSION},
        {"rule_traverse", COMM_ALARM_RULE, 48, 1, 314, 2, AlarmType::VCA_TRAVERSE_PLANE},
        {"rule_other_event", COMM_ALARM_RULE, 48, 2, 314, 1, -1},
        {"face_channel_one", COMM_UPLOAD_FACESNAP_RESULT, 0, 0, 207, 1, AlarmType::UPLOAD_FACE_SNAP},
        {"face_channel_zero", COMM_UPLOAD_FACESNAP_RESULT, 0, 0, 207, 0, -1},
        {"face_unknown_channel", COMM_UPLOAD_FACESNAP_RESULT, 0, 0, 207, 9, -1},
        {"scene", COMM_SCENECHANGE_DETECTION, 0, 0, 151, 3, AlarmType::SCENE_CHANGE},
        {"audio_exception", COMM_ALARM_AUDIOEXCEPTION, 4, 1, 155, 4, AlarmType::AUDIO_EXCEPTION},
        {"audio_mutation", COMM_ALARM_AUDIOEXCEPTION, 4, 2, 155, 1, AlarmType::AUDIO_MUTATION},
        {"audio_other_kind", COMM_ALARM_AUDIOEXCEPTION, 4, 3, 155, 1, -1},
        {"defocus", COMM_ALARM_DEFOCUS, 0, 0, 151, 2, AlarmType::DEFOCUS},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        uint8_t message[400] = {};
        ASSERT_LE(row.channelOffset, details::AcceptedLength(row.command));
        if (row.kindOffset == 48)
        {
            std::memcpy(message + 48, &row.kind, 4);
        }
        else if (row.kindOffset == 4)
        {
            message[4] = static_cast<uint8_t>(row.kind);
        }
        message[row.channelOffset] = row.channel;
        details::AlarmList records = FromDvr(row.command, message);
        if (row.expectedType < 0)
        {
            EXPECT_TRUE(records.empty());
            continue;
        }
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]->GetAlarmType(), row.expectedType);
        EXPECT_EQ(records[0]->GetChannelLSH(), ChannelKey(row.channel));
        EXPECT_EQ(records[0]->GetDescription(), "Front " + Name(row.channel));
    }
}

TEST_F(AlarmConvertTest, NVRMessagesKeepOnlyDiskStandardAndAccessEvents)
{
    NET_KX_ALARMINFO_V30 full = V30(1);
    full.byDiskNumber[1] = 1;
    full.byDiskNumber[3] = 1;
    details::AlarmList records = Convert(COMM_ALARM_V30, &full, NvrSender());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->GetAlarmType(), AlarmType::HDD_FULL);
    EXPECT_EQ(records[0]->GetSource(), CAlarmInfo::SOURCE_NVR);
    EXPECT_EQ(records[0]->GetDeviceLSH(), NVRKey());
    EXPECT_EQ(records[0]->GetChannelLSH(), kAny);
    EXPECT_EQ(records[0]->GetDescription(), "Store HDD2 HDD4");

    NET_KX_ALARMINFO_V30 access = V30(8);
    records = Convert(COMM_ALARM_V30, &access, NvrSender());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->GetDescription(), "Store");
    for (uint32_t type : {0u, 3u, 11u, 12u, 13u, 14u})
    {
        NET_KX_ALARMINFO_V30 m = V30(type);
        m.byChannel[0] = 1;
        EXPECT_TRUE(Convert(COMM_ALARM_V30, &m, NvrSender()).empty()) << type;
    }
}

TEST_F(AlarmConvertTest, OnlyTheDeviceLoggedInWithThatLoginIdIsTheSender)
{
    NET_KX_ALARMINFO_V30 motion = V30(3);
    motion.byChannel[0] = 1;
    uint8_t face[284] = {};
    face[207] = 1;
    NET_KX_ALARMINFO old{};
    old.dwAlarmType = 3;
    old.dwChannel[0] = 1;
    // The DVR's serial arriving on the NVR's login: another device speaking in the DVR's name.
    const NET_KX_ALARMER forged = Sender("DVR-0001", m_nvr->GetUserID());
    EXPECT_TRUE(Convert(COMM_ALARM_V30, &motion, forged).empty());
    EXPECT_TRUE(Convert(COMM_UPLOAD_FACESNAP_RESULT, face, forged).empty());
    EXPECT_TRUE(Convert(COMM_ALARM, &old, forged).empty());
    NET_KX_ALARMINFO_V30 disk = V30(1);
    EXPECT_TRUE(Convert(COMM_ALARM_V30, &disk, Sender("NVR-0001", m_dvr->GetUserID())).empty());
    EXPECT_EQ(FromDvr(COMM_ALARM_V30, &motion).size(), 1u);

    // A serial of 48 non-zero bytes is used whole.
    NET_KX_ALARMER full{};
    std::memset(full.sSerialNumber, 'S', sizeof(full.sSerialNumber));
    EXPECT_EQ(details::SenderSerial(full), std::string(48, 'S'));

    // A known device that is logged out: nothing, and it is not tried as an NVR.
    const NET_KX_ALARMER before = DvrSender();
    m_dvr->Logout();
    EXPECT_TRUE(Convert(COMM_ALARM_V30, &motion, before).empty());
    EXPECT_TRUE(Convert(COMM_UPLOAD_FACESNAP_RESULT, face, before).empty());
}

class AlarmFactoryTest : public AlarmFixture
{
protected:
    void TearDown() override
    {
        m_factory.StopAlarms();
        Center()->UnregisterListener(&m_listener);
        AlarmFixture::TearDown();
    }
    CAlarmFactoryV30 m_factory;
    Recorder m_listener;
};

TEST_F(AlarmFactoryTest, OnlyTheSevenCommandsWithTheirLengthsAreQueued)
{
    const NET_KX_ALARMER sender = DvrSender();
    std::vector<char> body(400, 0);
    struct Row
    {
        int32_t command;
        uint32_t length;
        bool queued;
    };
    const Row rows[] = {
        {0x1100, 216, true},  {0x1151, 216, true},  {0x1102, 340, true}, {0x1112, 284, true},
        {0x1130, 280, true},  {0x1150, 220, true},  {0x4000, 268, true}, {0x1151, 220, false},
        {0x1150, 216, false}, {0x4000, 267, false}, {0x9999, 16, false}, {0x1100, 0, false},
    };
    size_t expected = 0;
    for (const Row& row : rows)
    {
        m_factory.CreateAlarm(row.command, &sender, body.data(), row.length);
        expected += row.queued ? 1 : 0;
        EXPECT_EQ(m_factory.GetQueueLength(), expected) << std::hex << row.command << " " << std::dec << row.length;
    }
    // Without a worker thread the callback ignores messages.
    CAlarmFactoryV30::SDKCallback(0x4000, const_cast<NET_KX_ALARMER*>(&sender), body.data(), 268, &m_factory);
    EXPECT_EQ(m_factory.GetQueueLength(), expected);
}

TEST_F(AlarmFactoryTest, EachKindSentByTheEmulatorReachesTheListenerInOrder)
{
    Center()->RegisterListener(&m_listener);
    m_factory.ProductAlarms();
    ASSERT_GE(NET_KX_SetupAlarmChan_V30(m_dvr->GetUserID()), 0);
    ASSERT_GE(NET_KX_SetupAlarmChan_V30(m_nvr->GetUserID()), 0);
    ASSERT_TRUE(WaitFor([&] { return m_sim.ArmedSessions("dvr") == 1 && m_sim.ArmedSessions("pcnvr") == 1; }));
    struct Row
    {
        uint32_t command;
        uint32_t type;
        int channel;
        int32_t expectedType;
    };
    const Row rows[] = {
        {0x4000, 3, 1, AlarmType::MOTION_DETECTION}, {0x1100, 2, 2, AlarmType::SIGNAL_LOSS},
        {0x1102, 8, 1, AlarmType::VCA_INTRUSION},    {0x1112, 0, 2, AlarmType::UPLOAD_FACE_SNAP},
        {0x1130, 0, 1, AlarmType::SCENE_CHANGE},     {0x1150, 2, 2, AlarmType::AUDIO_MUTATION},
        {0x1151, 0, 1, AlarmType::DEFOCUS},
    };
    for (const Row& row : rows)
    {
        devsim::AlarmSpec spec;
        spec.command = row.command;
        spec.alarmType = row.type;
        spec.channel = row.channel;
        ASSERT_TRUE(m_sim.RaiseAlarm("dvr", spec));
    }
    devsim::AlarmSpec wrongLength;
    wrongLength.command = 0x1151;
    wrongLength.lengthOverride = 220;
    ASSERT_TRUE(m_sim.RaiseAlarm("dvr", wrongLength));
    ASSERT_TRUE(WaitFor([&] { return m_listener.Count(false) == 7; }));
    // Another login's messages arrive on another thread: raised once the DVR's are in.
    devsim::AlarmSpec nvrDisk;
    nvrDisk.alarmType = 1;
    nvrDisk.disks = {2};
    ASSERT_TRUE(m_sim.RaiseAlarm("pcnvr", nvrDisk));
    ASSERT_TRUE(WaitFor([&] { return m_listener.Count(false) == 8; }));
    std::vector<Heard> heard = m_listener.Of(false);
    for (size_t i = 0; i < 7; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard[i].type, rows[i].expectedType);
        EXPECT_EQ(heard[i].device, DeviceKey());
        EXPECT_EQ(heard[i].channel, ChannelKey(rows[i].channel));
        EXPECT_EQ(heard[i].description, "Front " + Channel(rows[i].channel)->GetName());
    }
    EXPECT_EQ(heard[7].source, CAlarmInfo::SOURCE_NVR);
    EXPECT_EQ(heard[7].description, "Store HDD2");
    EXPECT_EQ(m_factory.GetAcceptedCount(), 8u) << "the wrong length was dropped at the callback";

    m_factory.StopAlarms();
    int delivered = 0;
    ASSERT_TRUE(m_sim.RaiseAlarm("dvr", devsim::AlarmSpec(), &delivered));
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(m_factory.GetAcceptedCount(), 8u) << "no callback after StopAlarms";
}

TEST_F(AlarmFactoryTest, AMessageOfAnUnknownDeviceIsLoggedAndTheNextOneStillArrives)
{
    Center()->RegisterListener(&m_listener);
    m_factory.ProductAlarms();
    const NET_KX_ALARMER stranger = Sender("NOBODY", 77);
    NET_KX_ALARMINFO old{};
    old.dwAlarmType = 3;
    old.dwChannel[0] = 1;
    NET_KX_ALARMINFO_V30 motion = V30(3);
    motion.byChannel[1] = 1;
    const NET_KX_ALARMER sender = DvrSender();
    m_factory.CreateAlarm(COMM_ALARM, &stranger, reinterpret_cast<const char*>(&old), sizeof(old));
    m_factory.CreateAlarm(COMM_ALARM_V30, &sender, reinterpret_cast<const char*>(&motion), sizeof(motion));
    m_factory.CreateAlarm(COMM_ALARM_V30, &sender, reinterpret_cast<const char*>(&motion), sizeof(motion));
    ASSERT_TRUE(WaitFor([&] { return m_factory.GetQueueLength() == 0 && m_listener.Count(false) == 1; }));
    EXPECT_EQ(m_listener.Of(false)[0].channel, ChannelKey(2));
    EXPECT_EQ(Center()->GetActiveCount(), 1u) << "the repeat only refreshed the alarm";
}

// Holds the factory thread inside its first Receive until released (or a minute has passed).
class Holder : public CAlarmListener
{
public:
    Holder() : CAlarmListener(kAny, kAny) {}
    ~Holder() override
    {
        Release();
        UnregisterFromCenter();
    }
    void Receive(const CAlarmInfo*) override
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_entered = true;
        m_changed.notify_all();
        m_changed.wait_for(lock, std::chrono::minutes(1), [this] { return m_released; });
    }
    bool WaitEntered()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_entered; });
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_entered = false;
    bool m_released = false;
};

// How often the text stands in the log files of the folder.
size_t CountInLog(const std::string& folder, const std::string& text)
{
    size_t found = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        const std::string bytes = KestrelTest::ReadFile(entry.path().string());
        for (size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1))
        {
            ++found;
        }
    }
    return found;
}

TEST_F(AlarmFactoryTest, AFullQueueDropsCountsAndReportsAndTheQueuedStillArrive)
{
    const std::string logs = KestrelTest::ProgramDir() + "/log/";
    ASSERT_EQ(EnableTarget(LOG_TARGET_FILE, logs.c_str(), 0, 0), 0);
    Holder holder;
    Center()->RegisterListener(&holder);
    Center()->RegisterListener(&m_listener);
    m_factory.ProductAlarms();
    const NET_KX_ALARMER sender = DvrSender();
    NET_KX_ALARMINFO_V30 motion = V30(3);
    motion.byChannel[0] = 1;
    const char* body = reinterpret_cast<const char*>(&motion);
    m_factory.CreateAlarm(COMM_ALARM_V30, &sender, body, sizeof(motion));
    ASSERT_TRUE(holder.WaitEntered());

    // The held message still counts in the queue until it is done.
    const size_t extra = 1000;
    const auto began = std::chrono::steady_clock::now();
    for (size_t i = 0; i < CAlarmFactoryV30::kQueueLimit + extra; ++i)
    {
        m_factory.CreateAlarm(COMM_ALARM_V30, &sender, body, sizeof(motion));
    }
    const auto took = std::chrono::steady_clock::now() - began;
    EXPECT_EQ(m_factory.GetQueueLength(), CAlarmFactoryV30::kQueueLimit);
    EXPECT_EQ(m_factory.GetAcceptedCount(), CAlarmFactoryV30::kQueueLimit);
    EXPECT_EQ(m_factory.GetDroppedCount(), extra + 1);
    EXPECT_EQ(m_factory.GetLostCount(), 0u);

    // Reported at once, then at most once per interval.
    const std::string line = "The alarm queue is full";
    ASSERT_TRUE(WaitFor([&] { return CountInLog(logs, line) >= 1; }));
    const size_t allowed = 1 + size_t(std::chrono::duration_cast<std::chrono::milliseconds>(took).count() /
                                      CAlarmFactoryV30::kDropLogIntervalMs);
    EXPECT_LE(CountInLog(logs, line), allowed);

    // Released, the factory works through everything it queued and takes new messages again.
    holder.Release();
    ASSERT_TRUE(WaitFor([&] { return m_factory.GetQueueLength() == 0; }, std::chrono::seconds(60)));
    EXPECT_EQ(m_listener.Count(false), 1u) << "the repeats only refreshed the one alarm";
    motion.byChannel[0] = 0;
    motion.byChannel[1] = 1;
    m_factory.CreateAlarm(COMM_ALARM_V30, &sender, body, sizeof(motion));
    EXPECT_TRUE(WaitFor([&] { return m_listener.Count(false) == 2; }));
    EXPECT_EQ(m_factory.GetDroppedCount(), extra + 1);

    // The drops not yet reported are reported when the thread ends, so the total is logged once.
    m_factory.StopAlarms();
    EXPECT_TRUE(WaitFor([&] { return CountInLog(logs, "1001 in all") == 1; }));
    Center()->UnregisterListener(&holder);
    DisableTarget(LOG_TARGET_FILE);
}
}  // namespace

/*
 * Checks how the emulator reads its device configuration and how it answers control commands. The
 * configuration tests turn JSON into a SimConfig, from a text with ParseConfig or from a file with
 * LoadConfigFile, and look at the fields or at the reason for a refusal. ControlTest goes on from
 * there: it configures and starts an emulator with one camera, then sends it commands, either
 * directly through Control or over a TCP connection. Commands change the running emulator, so
 * within one test the later ones see what the earlier ones left.
 */
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "DevSim.h"
#include "SimDevice.h"
#include "KXSecureLink.h"
#include "TestSupport.h"

using devsim::SimConfig;

TEST(DevSimConfigTest, DemoFileDescribesEveryRole)
{
    SimConfig config;
    std::string error;
    ASSERT_TRUE(devsim::LoadConfigFile(KestrelTest::SourceDir() + "/tools/devsim/demo/devices.json", &config, &error))
        << error;
    // Each flag is collected over the whole list, so the order of the devices in the demo file
    // does not matter and one device may satisfy several of them.
    bool dvrWithZero = false, inactive = false, nvr = false, ptz = false, sms = false, resolver = false;
    int cameras = 0;
    for (const auto& d : config.devices)
    {
        dvrWithZero |= d.analogChannels > 1 && d.zeroChannels > 0;
        inactive |= !d.active;
        nvr |= d.deviceType == 202 && d.ipChannels > 0;
        ptz |= d.ptz;
        sms |= d.role == devsim::SimRole::StreamServer;
        resolver |= d.role == devsim::SimRole::Resolver && d.port == 7071;
        // Counts active single-channel devices; an inactive one does not help to reach the two
        // required below.
        cameras += d.analogChannels == 1 && d.active ? 1 : 0;
    }
    EXPECT_TRUE(dvrWithZero && inactive && nvr && ptz && sms && resolver);
    EXPECT_GE(cameras, 2);
    EXPECT_TRUE(config.controlEnabled);
    EXPECT_TRUE(config.discoveryEnabled);
    EXPECT_EQ(config.discoveryPort, 7061);
}

TEST(DevSimConfigTest, BadFilesAreRefusedWithTheReason)
{
    struct Case
    {
        const char* name;
        const char* json;
        // A fragment of the expected message, usually the key at fault, so that the rest of the
        // wording can change freely.
        const char* reason;
    };
    // Each text has one thing wrong, so the reason is unambiguous. Several sit just past a limit:
    // the 17-character protocol name is refused here, while CameraSettingsAreRead has one of 16
    // accepted. Forty analog channels beside IP channels make the two ranges overlap.
    const Case cases[] = {
        {"not_json", "{devices", "not valid JSON"},
        {"no_device_list", "{}", "\"devices\" list"},
        {"nameless_device", R"({"devices":[{"port":1}]})", "needs a \"name\""},
        {"port_out_of_range", R"({"devices":[{"name":"a","port":70000}]})", "\"port\""},
        {"port_not_a_number", R"({"devices":[{"name":"a","port":"80"}]})", "\"port\""},
        {"duplicate_name", R"({"devices":[{"name":"a"},{"name":"a"}]})", "used twice"},
        {"duplicate_port", R"({"devices":[{"name":"a","port":9000},{"name":"b","port":9000}]})", "used twice"},
        {"unknown_role", R"({"devices":[{"name":"a","role":"toaster"}]})", "\"role\""},
        {"short_link_key", R"({"devices":[{"name":"a","linkKey":{"number":1,"key":"abcd"}}]})", "128 bytes"},
        {"odd_picture", R"({"devices":[{"name":"a","mainStream":{"width":321,"height":240}}]})", "even"},
        {"stream_codec_unknown", R"({"devices":[{"name":"a","subStream":{"codec":"MJPEG"}}]})", "\"codec\""},
        {"stream_bitrate_too_low", R"({"devices":[{"name":"a","mainStream":{"kbps":8}}]})", "\"kbps\""},
        {"camera_picture_too_small", R"({"devices":[{"name":"a","subStream":{"width":32,"height":32,"kbps":64}}]})",
         "64 x 64"},
        {"stream_file_not_a_text", R"({"devices":[{"name":"a","mainStream":{"file":1}}]})", "\"file\""},
        {"overlapping_channels", R"({"devices":[{"name":"a","analogChannels":40,"ipChannels":4}]})", "overlap"},
        {"duplicate_key", R"({"devices":[{"name":"a","name":"b"}]})", "not valid JSON"},
        {"record_file_too_short", R"({"devices":[{"name":"a","recordFileSeconds":5}]})", "\"recordFileSeconds\""},
        {"alarm_channels_not_lists", R"({"devices":[{"name":"a","alarmChannels":[1,2]}]})", "\"alarmChannels\""},
        {"alarm_channel_zero", R"({"devices":[{"name":"a","alarmChannels":[[0]]}]})", "\"alarmChannels\""},
        {"login_work_factor_below_the_clients_floor", R"({"devices":[{"name":"a","loginCost":13}]})", "\"loginCost\""},
        {"discovery_not_an_object", R"({"discovery":7061,"devices":[{"name":"a"}]})", "\"discovery\""},
        {"discovery_port_out_of_range", R"({"discovery":{"port":70000},"devices":[{"name":"a"}]})", "\"port\""},
        {"mac_too_long", R"({"devices":[{"name":"a","mac":"02:4b:58:00:00:01:02"}]})", "\"mac\""},
        {"abilities_not_a_byte", R"({"devices":[{"name":"a","abilities":256}]})", "\"abilities\""},
        {"default_password_too_long", R"({"devices":[{"name":"a","defaultPassword":"12345678901234567"}]})",
         "\"defaultPassword\""},
        {"unknown_video_standard", R"({"devices":[{"name":"a","videoStandard":"SECAM"}]})", "\"videoStandard\""},
        {"protocol_name_too_long",
         R"({"devices":[{"name":"a","ptzProtocols":[{"code":1,"name":"12345678901234567"}]}]})", "\"name\""},
        {"protocols_not_a_list", R"({"devices":[{"name":"a","ptzProtocols":{"code":1}}]})", "PTZ protocol list"},
        {"decoder_not_an_object", R"({"devices":[{"name":"a","ptzDecoder":9}]})", "\"ptzDecoder\""},
        {"decoder_address_too_large", R"({"devices":[{"name":"a","ptzDecoder":{"address":65536}}]})", "\"address\""},
        {"ip_alarm_output_device_zero", R"({"devices":[{"name":"a","ipAlarmOutputs":[{"ipDevice":0}]}]})",
         "\"ipDevice\""},
        {"ability_document_not_a_text", R"({"devices":[{"name":"a","abilityDocuments":{"OSD":1}}]})",
         "ability document"},
        {"hostile_answers_not_an_object", R"({"devices":[{"name":"a","hostileAnswers":[]}]})", "\"hostileAnswers\""},
        {"stated_ip_channels_negative", R"({"devices":[{"name":"a","hostileAnswers":{"ipChannelCount":-1}}]})",
         "\"ipChannelCount\""},
        {"patrol_points_not_a_list", R"({"devices":[{"name":"a","hostileAnswers":{"patrolPoints":{}}}]})",
         "\"patrolPoints\""},
        {"server_port_not_16_bits", R"({"devices":[{"name":"a","hostileAnswers":{"serverState":{"rtspPort":65536}}}]})",
         "\"rtspPort\""},
        {"patrol_speed_not_a_byte",
         R"({"devices":[{"name":"a","hostileAnswers":{"patrolPoints":[{"preset":1,"speed":256}]}}]})", "\"speed\""},
    };
    for (const Case& c : cases)
    {
        // Fresh for each case, so a message left by the case before cannot satisfy the search.
        SimConfig config;
        std::string error;
        EXPECT_FALSE(devsim::ParseConfig(c.json, &config, &error)) << c.name;
        // A refusal alone is not enough: a typing error in the JSON would be refused too, but with
        // a different reason.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(DevSimConfigTest, StreamPicturesAreReadAndTheTestPictureStaysForTests)
{
    const std::string folder = KestrelTest::ProgramDir() + "/stream-pictures";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/devices.json";
    // The stream is a temporary that is destroyed at the end of this statement. That writes out
    // and closes the file before LoadConfigFile reads it.
    std::ofstream(path) << R"({"devices":[{"name":"a",
        "mainStream":{"width":1280,"height":720,"kbps":2048,"codec":"H.265"},
        "subStream":{"width":352,"height":288,"file":"clips/door.mp4"}},
        {"name":"b","mainStream":{"file":"/abs/gate.h264"}},{"name":"c"}]})";
    SimConfig config;
    std::string error;
    ASSERT_TRUE(devsim::LoadConfigFile(path, &config, &error)) << error;
    // Refers into the list and is used again after UseTestPictures, which changes the devices in
    // place. The later LoadConfigFile refills the config, so it must not be used beyond that
    // point.
    const devsim::SimDeviceConfig& a = config.devices.at(0);
    EXPECT_EQ(2048, a.mainStream.kbps);
    EXPECT_TRUE(a.mainStream.h265);
    // No bit rate was given for this stream, and 0 stands for that, although the stream does name
    // a file.
    EXPECT_EQ(0, a.subStream.kbps);
    EXPECT_FALSE(a.subStream.h265);
    EXPECT_EQ(folder + "/clips/door.mp4", a.subStream.file) << "relative to the device file";
    // An absolute path is kept as written; the folder of the device file is put before relative
    // ones.
    EXPECT_EQ("/abs/gate.h264", config.devices.at(1).mainStream.file);
    EXPECT_EQ(0, config.devices.at(2).mainStream.kbps) << "the test picture unless named";
    EXPECT_TRUE(config.devices.at(2).mainStream.file.empty());

    // Takes bit rates and files away again, so tests that load such a configuration get the test
    // picture at the configured size.
    devsim::UseTestPictures(config);
    for (const devsim::SimDeviceConfig& d : config.devices)
    {
        for (const devsim::SimStreamSize* stream : {&d.mainStream, &d.subStream})
        {
            EXPECT_EQ(0, stream->kbps) << d.name;
            EXPECT_TRUE(stream->file.empty()) << d.name;
        }
    }
    EXPECT_EQ(1280, a.mainStream.width) << "sizes stay";

    // The demo devices send camera-like streams at a camera's settings.
    ASSERT_TRUE(devsim::LoadConfigFile(KestrelTest::SourceDir() + "/tools/devsim/demo/devices.json", &config, &error));
    for (const devsim::SimDeviceConfig& d : config.devices)
    {
        if (d.name == "DVR-Lobby" || d.name == "IPC-Gate")
        {
            EXPECT_EQ(1280, d.mainStream.width) << d.name;
            EXPECT_GE(d.mainStream.kbps, 2000) << d.name;
            // The sub stream has both a lower and an upper limit, which keeps it well below the
            // main stream's 2000 and more.
            EXPECT_GE(d.subStream.kbps, 256) << d.name;
            EXPECT_LE(d.subStream.kbps, 512) << d.name;
        }
    }
}

TEST(DevSimConfigTest, HostileAnswersAreReadAsStated)
{
    SimConfig config;
    std::string error;
    ASSERT_TRUE(devsim::ParseConfig(R"({"devices":[{"name":"a","hostileAnswers":{"ipChannelCount":4294967295,
        "ipChannelStart":0,"patrolPoints":[{"preset":3,"dwell":0,"speed":255},{}],
        "serverState":{"relays":-1,"poolLower":9000,"poolUpper":8000}}},{"name":"b"}]})",
                                    &config, &error))
        << error;
    // These values are meant to be odd, so the reader takes them without judging their sense: a
    // pool from 9000 down to 8000 and -1 relays pass. Values too large for their field are still
    // refused, as the port 65536 in BadFilesAreRefusedWithTheReason.
    const devsim::SimHostileAnswers& a = config.devices.at(0).hostile;
    EXPECT_TRUE(a.ipChannelCount);
    // The largest 32-bit value, which must come through unsigned and not clipped.
    EXPECT_EQ(0xFFFFFFFFu, a.statedIpChannels);
    // Whether a value was stated is kept apart from the value itself. Without the flag a stated 0
    // could not be told from a missing one.
    EXPECT_TRUE(a.ipChannelStart) << "a stated 0 is stated";
    EXPECT_EQ(0u, a.statedStartDChannel);
    EXPECT_TRUE(a.patrol);
    ASSERT_EQ(2u, a.patrolPoints.size());
    EXPECT_EQ(3, a.patrolPoints[0].preset);
    EXPECT_EQ(0, a.patrolPoints[0].dwell);
    EXPECT_EQ(255, a.patrolPoints[0].speed);
    EXPECT_EQ(0, a.patrolPoints[1].preset) << "an empty point ends the route";
    EXPECT_TRUE(a.serverState);
    EXPECT_EQ(-1, a.statedRelays);
    EXPECT_EQ(9000, a.statedPoolLower);
    EXPECT_EQ(8000, a.statedPoolUpper);
    // Stating serverState at all switches the whole answer over, so its unnamed parts read 0 and
    // do not fall back to the device's own values.
    EXPECT_EQ(0, a.statedRtspPort) << "a missing value is 0";
    const devsim::SimHostileAnswers& b = config.devices.at(1).hostile;
    EXPECT_FALSE(b.ipChannelCount || b.ipChannelStart || b.patrol || b.serverState) << "the device's own answers";
}

TEST(DevSimConfigTest, CameraSettingsAreRead)
{
    SimConfig config;
    std::string error;
    ASSERT_TRUE(devsim::ParseConfig(R"({"devices":[{"name":"a","videoStandard":"NTSC","compressionAbility":false,
        "audioInputType":1,"ptzProtocols":[{"code":3,"name":"ABCDEFGHIJKLMNOP"}],
        "channelPtzProtocols":[[],[{"code":9,"name":"own"}]],
        "ptzDecoder":{"baud":15,"protocol":3,"address":300},"ipAlarmOutputs":[{"ipDevice":2,"output":4}],
        "abilityDocuments":{"BasicCapability":""}}]})",
                                    &config, &error))
        << error;
    const devsim::SimDeviceConfig& d = config.devices.at(0);
    EXPECT_TRUE(d.ntsc);
    EXPECT_FALSE(d.compressionAbility);
    EXPECT_EQ(1, d.audioInputType);
    ASSERT_EQ(1u, d.ptzProtocols.size());
    EXPECT_EQ("ABCDEFGHIJKLMNOP", d.ptzProtocols[0].name);
    // The lists go by channel position: the first channel's is empty, and the second has its own
    // protocol 9.
    ASSERT_EQ(2u, d.channelPtzProtocols.size());
    EXPECT_EQ(9u, d.channelPtzProtocols[1].at(0).code);
    // Defaults a device may start with although it would refuse them on a write.
    EXPECT_EQ(15u, d.ptzDecoder.baud);
    // More than a byte can hold, so the address must be kept in a wider field; 65536 is refused in
    // the table of bad files.
    EXPECT_EQ(300, d.ptzDecoder.address);
    EXPECT_EQ(3, d.ptzDecoder.dataBits) << "unnamed fields keep their defaults";
    EXPECT_EQ(4, d.ipAlarmOutputs.at(0).output);
    EXPECT_EQ(1u, d.abilityDocuments.count("BasicCapability"));

    // The demo's PTZ camera offers protocols and starts on one of them.
    ASSERT_TRUE(devsim::LoadConfigFile(KestrelTest::SourceDir() + "/tools/devsim/demo/devices.json", &config, &error));
    // Without this flag a demo file that lacks the camera would pass with nothing checked.
    bool found = false;
    for (const auto& device : config.devices)
    {
        if (device.name == "IPC-Yard-PTZ")
        {
            found = true;
            EXPECT_GE(device.ptzProtocols.size(), 2u);
            EXPECT_TRUE(
                std::any_of(device.ptzProtocols.begin(), device.ptzProtocols.end(),
                            [&](const devsim::SimPtzProtocol& p) { return p.code == device.ptzDecoder.protocol; }));
        }
    }
    EXPECT_TRUE(found);
}

// Gives each test its own running emulator with a two-channel PTZ camera called "cam" and one
// user, "admin". The command tables refer to these names and channels.
class ControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SimConfig config;
        std::string error;
        // Control port 0 lets the system choose a free port, so parallel runs do not collide; Send
        // asks ControlPort for the number.
        ASSERT_TRUE(devsim::ParseConfig(
            R"({"control":{"port":0},"devices":[{"name":"cam","analogChannels":2,"ptz":true,
                            "users":[{"name":"admin","password":"Secret123"}]}]})",
            &config, &error))
            << error;
        // Configure has to come before Start. A failed ASSERT in SetUp keeps the test body from
        // running against an emulator that is not up.
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
    }

    // Sends the bytes over a connection of its own and returns what comes back until the server
    // closes or three seconds are over. A timeout gives what had arrived by then, possibly an
    // empty text.
    std::string Send(const std::string& bytes)
    {
        bool timedOut = false;
        auto deadline = kxwire::Clock::now() + std::chrono::seconds(3);
        int fd = kxwire::ConnectTcp("127.0.0.1", m_sim.ControlPort(), deadline, &timedOut);
        EXPECT_GE(fd, 0);
        // The server may close before it has read everything, as with an oversized line. Without
        // MSG_NOSIGNAL the resulting SIGPIPE would end the test program.
        send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // Closes the sending side only. The server learns that nothing more will come, which
        // matters for a line without an end, while the reply can still be read.
        shutdown(fd, SHUT_WR);
        std::string reply;
        char buffer[256];
        while (kxwire::Clock::now() < deadline)
        {
            pollfd p{fd, POLLIN, 0};
            // Waits in slices of 100 milliseconds so that the loop returns to its deadline check
            // even if the server stays silent.
            if (poll(&p, 1, 100) <= 0)
            {
                continue;
            }
            ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
            // Zero means that the server has closed and the reply is complete; an error ends the
            // reading as well.
            if (n <= 0)
            {
                break;
            }
            reply.append(buffer, static_cast<size_t>(n));
        }
        close(fd);
        return reply;
    }

    devsim::CDevSim m_sim;
};

TEST_F(ControlTest, CommandsAreCheckedStrictly)
{
    struct Case
    {
        const char* line;
        const char* reply;
    };
    // The rows run in order against one emulator. Those for silent, refuse and refuse-config
    // switch their setting off again, but the refusal of PTZ command 39 on channel 1 is left on
    // for the checks after the loop. Channel 3 has no PTZ because the camera has two channels.
    const Case cases[] = {
        {"list", "OK cam="},
        {"status cam", "OK streams=0"},
        {"alarm cam motion 1", "OK delivered=0"},
        {"alarm cam 0x1151 2 length=220", "OK delivered=0"},
        {"alarm cam input input=1 serial=OTHER disks=1,3", "OK"},
        {"alarm cam motion 1 type=x", "ERR bad option"},
        {"alarm cam bogus", "ERR unknown alarm kind"},
        {"alarm cam motion 300", "ERR channel"},
        {"alarm cam hddfull disks=0", "ERR disks"},
        {"alarm nobody motion", "ERR no device"},
        {"drop cam everything", "ERR unknown command"},
        {"drop cam streams", "OK"},
        {"drop cam relays", "ERR \"cam\" is no stream-media server"},
        {"silent cam on", "OK"},
        {"silent cam off", "OK"},
        {"refuse cam 52", "OK"},
        {"refuse cam off", "OK"},
        {"refuse cam -1", "ERR"},
        {"refuse-config cam 3212 23", "OK"},
        {"refuse-config cam 3212 off", "OK"},
        {"refuse-config cam 3212", "ERR unknown command"},
        {"refuse-config cam x 23", "ERR refuse-config"},
        {"ptzrefuse cam 1 39 29", "OK"},
        {"ptzrefuse cam 2 39 off", "OK"},
        {"ptzrefuse cam 3 39 29", "ERR no PTZ"},
        {"ptzrefuse cam 1 39", "ERR unknown command"},
        {"ptzrefuse cam 1 0 29", "ERR ptzrefuse takes"},
        {"lock cam admin on", "OK"},
        {"lock cam ghost on", "ERR no user"},
        {"active cam off", "OK"},
        {"online cam on", "OK"},
        {"", "ERR empty"},
        {"list  extra", "ERR words are separated"},
        {"list\t", "ERR only printable"},
        {"alarm cam motion 1;rm", "ERR bad word"},
    };
    for (const Case& c : cases)
    {
        std::string reply = m_sim.Control(c.line);
        // Compares the beginning alone, so "OK" also accepts replies with details after it. A
        // reply shorter than the expected text fails.
        EXPECT_EQ(reply.compare(0, strlen(c.reply), c.reply), 0) << "\"" << c.line << "\" gave \"" << reply << "\"";
    }
    EXPECT_EQ(m_sim.Control(std::string(600, 'a')).compare(0, 3, "ERR"), 0);
    // The refused PTZ command is answered with the error and counted; others pass.
    devsim::CSimPtz* ptz = m_sim.Find("cam")->Ptz(1);
    ASSERT_NE(ptz, nullptr);
    EXPECT_EQ(ptz->Preset(8, 1), 0u);
    // 29 is the error number given in the table's "ptzrefuse cam 1 39 29"; the same call succeeds
    // once the refusal is switched off.
    EXPECT_EQ(ptz->Preset(39, 1), 29u);
    EXPECT_EQ(m_sim.Control("ptzrefuse cam 1 39 off"), "OK");
    EXPECT_EQ(ptz->Preset(39, 1), 0u);
    const devsim::PtzSnapshot s = ptz->Snapshot();
    // Refused commands are recorded along with accepted ones. The three are 8, the refused 39 and
    // the accepted 39, so index 1 is the refused one.
    ASSERT_EQ(s.received.size(), 3u);
    EXPECT_TRUE(s.received[1].refused);
    EXPECT_EQ(s.received[1].command, 39u);
}

TEST_F(ControlTest, TheSocketTakesOneShortLine)
{
    // Both line ends are taken, a bare newline here and a carriage return with newline in the next
    // call.
    EXPECT_EQ(Send("list\n").compare(0, 6, "OK cam"), 0);
    EXPECT_EQ(Send("status cam\r\n").compare(0, 2, "OK"), 0);
    EXPECT_EQ(Send(std::string(2000, 'x') + "\n").compare(0, 3, "ERR"), 0) << "oversized";
    EXPECT_EQ(Send("list").compare(0, 3, "ERR"), 0) << "no line end";
    // The length is passed explicitly because the text contains a zero byte; without it the string
    // would stop after "li" and test a missing line end instead.
    EXPECT_EQ(Send(std::string("li\0st\n", 6)).compare(0, 3, "ERR"), 0) << "binary";
    // Sent last on a new connection, to show that the refused inputs before it did not stop the
    // server.
    EXPECT_EQ(Send("list\n").compare(0, 2, "OK"), 0) << "still serving";
}

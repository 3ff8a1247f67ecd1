/*
 * Checks BuildStreamUrl and ParseStreamUrl against fixed texts and against each other. The first
 * test pins the exact URL text and reads it back field by field, and the second sends the byte
 * values 1 to 255 through user and password. The last two hand over values that must be refused,
 * one in the building direction and one in the parsing direction. The tests share only the Url
 * helper, and addresses in them are plain text to be written and read.
 */
#include <gtest/gtest.h>

#include <string>

#include "StreamUrl.h"

using vards::StreamUrl;

namespace {
// Fills the fields that a case does not care about with values the builder accepts, so that a
// refusal comes from the one field the case changes. Callers that need another port, channel,
// stream type or server change the returned copy.
StreamUrl Url(const std::string& device, const std::string& user, const std::string& password)
{
    StreamUrl url;
    url.serverAddress = "127.0.0.1";
    url.serverPort = 554;
    url.deviceAddress = device;
    url.devicePort = 8000;
    url.channelIndex = 0;
    url.streamType = 0;
    url.user = user;
    url.password = password;
    return url;
}

TEST(StreamUrlTest, BuildsTheServersFormat)
{
    struct Case
    {
        const char* name;
        StreamUrl url;
        const char* expected;
    };
    StreamUrl zero = Url("192.168.1.64", "admin", "12345");
    // The zero channel gets index 1000, as the expected text shows; together with stream type 1
    // the middle of the URL reads 1000:1.
    zero.channelIndex = vards::UrlChannelIndex(1, true);
    zero.streamType = 1;
    StreamUrl ipv6Server = Url("192.168.1.64", "admin", "12345");
    ipv6Server.serverAddress = "::1";
    const Case cases[] = {
        {"ordinary_credentials_unchanged", Url("192.168.1.64", "admin", "Abc12345!$&'()*+,;=~"),
         "rtsp://127.0.0.1:554/192.168.1.64:8000:VARD-XS9100QX:0:0:admin:Abc12345!$&'()*+,;=~/av_stream"},
        {"ipv6_device_in_brackets", Url("fe80::1", "admin", "12345"),
         "rtsp://127.0.0.1:554/[fe80::1]:8000:VARD-XS9100QX:0:0:admin:12345/av_stream"},
        {"dotless_name_in_brackets", Url("localhost", "admin", "12345"),
         "rtsp://127.0.0.1:554/[localhost]:8000:VARD-XS9100QX:0:0:admin:12345/av_stream"},
        {"ipv6_with_dots_in_brackets", Url("::ffff:10.0.0.1", "admin", "12345"),
         "rtsp://127.0.0.1:554/[::ffff:10.0.0.1]:8000:VARD-XS9100QX:0:0:admin:12345/av_stream"},
        {"zero_channel_sub_stream", zero,
         "rtsp://127.0.0.1:554/192.168.1.64:8000:VARD-XS9100QX:1000:1:admin:12345/av_stream"},
        {"ipv6_server_in_brackets", ipv6Server,
         "rtsp://[::1]:554/192.168.1.64:8000:VARD-XS9100QX:0:0:admin:12345/av_stream"},
        {"password_with_colon_and_at", Url("192.168.1.64", "ad:min", "p@ss:w/rd%?# \x01\x7F"),
         "rtsp://127.0.0.1:554/192.168.1.64:8000:VARD-XS9100QX:0:0:ad%3Amin:p%40ss%3Aw%2Frd%25%3F%23%20%01%7F/"
         "av_stream"},
    };
    for (const Case& c : cases)
    {
        std::string built;
        // Without a built text there is nothing to parse, so a failure ends the test here. The
        // comparisons below use EXPECT, so one run shows each field that differs.
        ASSERT_TRUE(vards::BuildStreamUrl(c.url, &built)) << c.name;
        EXPECT_EQ(c.expected, built) << c.name;
        // Parsing must undo the writing completely: [fe80::1] comes back as fe80::1 and ad%3Amin
        // as ad:min.
        StreamUrl back;
        ASSERT_TRUE(vards::ParseStreamUrl(built, &back)) << c.name;
        EXPECT_EQ(c.url.serverAddress, back.serverAddress) << c.name;
        EXPECT_EQ(c.url.serverPort, back.serverPort) << c.name;
        EXPECT_EQ(c.url.deviceAddress, back.deviceAddress) << c.name;
        EXPECT_EQ(c.url.devicePort, back.devicePort) << c.name;
        EXPECT_EQ(c.url.channelIndex, back.channelIndex) << c.name;
        EXPECT_EQ(c.url.streamType, back.streamType) << c.name;
        EXPECT_EQ(c.url.user, back.user) << c.name;
        EXPECT_EQ(c.url.password, back.password) << c.name;
    }
}

TEST(StreamUrlTest, EveryByteOfACredentialRoundTrips)
{
    std::string all;
    // Starts at 1 because a NUL byte is refused in a credential. The counter is an int, since it
    // has to reach 256 to end the loop.
    for (int c = 1; c < 256; ++c)
    {
        all += static_cast<char>(c);
    }
    // Cuts the 255 bytes into pieces no longer than a credential may be, so that length is no
    // reason for a refusal. The last piece is whatever is left: with a limit of 64 the pieces have
    // 64, 64, 64 and 63 bytes.
    for (size_t start = 0; start < all.size(); start += vards::kMaxUrlCredential)
    {
        const std::string piece = all.substr(start, vards::kMaxUrlCredential);
        std::string built;
        ASSERT_TRUE(vards::BuildStreamUrl(Url("10.0.0.2", piece, piece), &built));
        StreamUrl back;
        ASSERT_TRUE(vards::ParseStreamUrl(built, &back)) << start;
        EXPECT_EQ(piece, back.user);
        EXPECT_EQ(piece, back.password);
    }
}

TEST(StreamUrlTest, UnwritableFieldsAreRefused)
{
    struct Case
    {
        const char* name;
        StreamUrl url;
    };
    StreamUrl noPort = Url("10.0.0.2", "a", "b");
    noPort.devicePort = 0;
    StreamUrl channel = Url("10.0.0.2", "a", "b");
    // One above 1000, the index of the zero channel, which is the highest that can be written.
    channel.channelIndex = 1001;
    StreamUrl negative = Url("10.0.0.2", "a", "b");
    negative.channelIndex = -1;
    // 66 ordinary characters, 64 letters and then .b, so only the length can be the reason for the
    // refusal.
    StreamUrl longAddress = Url(std::string(64, 'a') + ".b", "a", "b");
    // The password with a NUL is made with an explicit length of 3; from the bare literal the
    // string would end after b and be an acceptable password.
    const Case cases[] = {
        {"empty_device", Url("", "a", "b")},
        {"address_with_slash", Url("10.0.0.2/x", "a", "b")},
        {"address_with_at", Url("a@10.0.0.2", "a", "b")},
        {"device_port_zero", noPort},
        {"channel_above_zero_channel", channel},
        {"channel_negative", negative},
        {"address_too_long", longAddress},
        {"user_too_long", Url("10.0.0.2", std::string(65, 'u'), "b")},
        {"password_with_nul", Url("10.0.0.2", "a", std::string("b\0c", 3))},
    };
    for (const Case& c : cases)
    {
        // Starts filled, so the second check proves that a refused build clears the output and
        // does not just leave it alone.
        std::string built = "x";
        EXPECT_FALSE(vards::BuildStreamUrl(c.url, &built)) << c.name;
        EXPECT_TRUE(built.empty()) << c.name;
    }
}

TEST(StreamUrlTest, HostileUrlsAreRefused)
{
    const std::string good = "rtsp://127.0.0.1:554/10.0.0.2:8000:VARD-XS9100QX:0:0:admin:12345/av_stream";
    StreamUrl parsed;
    // The unchanged URL must parse, or the refusals below would prove nothing about what each case
    // alters.
    ASSERT_TRUE(vards::ParseStreamUrl(good, &parsed));
    // Stops just before the user name, so the credential cases add only user, password and suffix.
    const std::string prefix = "rtsp://127.0.0.1:554/10.0.0.2:8000:VARD-XS9100QX:0:0:";
    struct Case
    {
        const char* name;
        std::string url;
    };
    // Most cases alter a single spot of the good URL, several of them just past a limit: 65536
    // follows the highest port, 1001 the highest channel index. The last case ends in the proper
    // suffix, so its ending alone does not get it refused.
    const Case cases[] = {
        {"empty", ""},
        {"other_scheme", "http://127.0.0.1:554/10.0.0.2:8000:VARD-XS9100QX:0:0:admin:12345/av_stream"},
        {"no_suffix", "rtsp://127.0.0.1:554/10.0.0.2:8000:VARD-XS9100QX:0:0:admin:12345"},
        {"other_suffix", "rtsp://127.0.0.1:554/10.0.0.2:8000:VARD-XS9100QX:0:0:admin:12345/av_streams"},
        {"server_port_missing", "rtsp://127.0.0.1/10.0.0.2:8000:VARD-XS9100QX:0:0:admin:12345/av_stream"},
        {"server_port_too_big", "rtsp://127.0.0.1:65536/10.0.0.2:8000:VARD-XS9100QX:0:0:admin:12345/av_stream"},
        {"server_port_signed", "rtsp://127.0.0.1:+554/10.0.0.2:8000:VARD-XS9100QX:0:0:admin:12345/av_stream"},
        {"server_user_info", "rtsp://u:p@127.0.0.1:554/10.0.0.2:8000:VARD-XS9100QX:0:0:admin:12345/av_stream"},
        {"device_port_zero", "rtsp://127.0.0.1:554/10.0.0.2:0:VARD-XS9100QX:0:0:admin:12345/av_stream"},
        {"other_model", "rtsp://127.0.0.1:554/10.0.0.2:8000:VARD-XS9100:0:0:admin:12345/av_stream"},
        {"channel_too_big", "rtsp://127.0.0.1:554/10.0.0.2:8000:VARD-XS9100QX:1001:0:admin:12345/av_stream"},
        {"channel_negative", "rtsp://127.0.0.1:554/10.0.0.2:8000:VARD-XS9100QX:-1:0:admin:12345/av_stream"},
        {"stream_type_text", "rtsp://127.0.0.1:554/10.0.0.2:8000:VARD-XS9100QX:0:x:admin:12345/av_stream"},
        {"field_missing", "rtsp://127.0.0.1:554/10.0.0.2:8000:VARD-XS9100QX:0:admin:12345/av_stream"},
        {"field_extra", prefix + "admin:123:45/av_stream"},
        {"raw_at_in_password", prefix + "admin:p@ss/av_stream"},
        {"raw_slash_in_password", prefix + "admin:p/ss/av_stream"},
        {"raw_space_in_user", prefix + "ad min:12345/av_stream"},
        {"raw_control_in_user", prefix + "ad\tmin:12345/av_stream"},
        {"encoded_nul", prefix + "admin:ab%00cd/av_stream"},
        {"stray_percent", prefix + "admin:ab%/av_stream"},
        {"short_escape", prefix + "admin:ab%4/av_stream"},
        {"bad_escape", prefix + "admin:ab%zz/av_stream"},
        {"credential_too_long", prefix + "admin:" + std::string(65, 'p') + "/av_stream"},
        {"unclosed_bracket", "rtsp://127.0.0.1:554/[::1:8000:VARD-XS9100QX:0:0:admin:12345/av_stream"},
        {"bracket_without_port", "rtsp://127.0.0.1:554/[::1]8000:VARD-XS9100QX:0:0:admin:12345/av_stream"},
        {"device_with_path", "rtsp://127.0.0.1:554/../etc:8000:VARD-XS9100QX:0:0:admin:12345/av_stream"},
        {"too_long", prefix + "admin:12345/av_stream" + std::string(1000, 'x') + "/av_stream"},
    };
    for (const Case& c : cases)
    {
        StreamUrl url;
        EXPECT_FALSE(vards::ParseStreamUrl(c.url, &url)) << c.name;
    }
}
}  // namespace

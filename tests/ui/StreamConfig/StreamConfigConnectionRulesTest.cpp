/*
 * Table-driven checks of the connection rules as plain functions, with no window, device or
 * database involved. Each table row names its case, SCOPED_TRACE puts that name into a failure
 * message, and the EXPECT macros let the remaining rows run after a mismatch. The tables follow
 * one record around: ConnectionRecordOf builds it from the camera entry, StoredConnection turns it
 * into the values to show, and CollectedConnection builds the next record from the choices made.
 * In the expected records a server key of -1 goes with useServer 0.
 */
#include <gtest/gtest.h>

#include "StreamConfigConnectionRules.h"

using namespace KestrelStreamConfig;

namespace {
// Takes plain ints so that table rows can use bare literals; the casts narrow to uint8_t, so
// arguments must lie in 0 to 255.
ConnectionRecord Record(int protocol, int streamType, int useServer, int32_t key)
{
    ConnectionRecord record;
    record.protocol = static_cast<uint8_t>(protocol);
    record.streamType = static_cast<uint8_t>(streamType);
    record.useServer = static_cast<uint8_t>(useServer);
    record.serverKey = key;
    return record;
}
}  // namespace

TEST(ConnectionRulesTest, RecordOfTheCameraEntry)
{
    struct Row
    {
        const char* name;
        int protocol;
        int streamType;
        uint32_t key;
        ConnectionRecord expected;
    };
    // The entry's unsigned key 0xffffffff becomes the signed -1, meaning no server. Key 0 is a
    // real server, so the third row expects useServer 1.
    const Row rows[] = {
        {"tcp_main_no_server", 0, 0, 0xffffffffu, Record(0, 0, 0, -1)},
        {"udp_sub_server", 1, 1, 7, Record(1, 1, 1, 7)},
        {"rtp_kept", 3, 0, 0, Record(3, 0, 1, 0)},
        {"unknown_protocol_as_tcp", 4, 0, 0xffffffffu, Record(0, 0, 0, -1)},
        {"negative_protocol_as_tcp", -1, 0, 0xffffffffu, Record(0, 0, 0, -1)},
        {"unknown_stream_type_as_main", 2, 2, 0xffffffffu, Record(2, 0, 0, -1)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ConnectionRecordOf(row.protocol, row.streamType, row.key), row.expected);
    }
}

TEST(ConnectionRulesTest, ProtocolsByDeviceType)
{
    struct Row
    {
        const char* name;
        int deviceType;
        std::vector<int> codes;
    };
    // The vectors are compared in order, so a reordered protocol list fails as well as a missing
    // code.
    const Row rows[] = {
        {"type_200_without_multicast", 200, {0, 1}},
        {"other_types_all_four", 0, {0, 1, 2, 3}},
        {"pc_nvr_all_four", 2301, {0, 1, 2, 3}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        std::vector<int> codes;
        for (const ProtocolItem& item : ConnectionProtocols(row.deviceType))
        {
            codes.push_back(item.code);
        }
        EXPECT_EQ(codes, row.codes);
    }
    const auto items = ConnectionProtocols(0);
    EXPECT_STREQ(items[2].text, "MCAST");
    EXPECT_STREQ(items[3].text, "RTP");
}

TEST(ConnectionRulesTest, ConditionsOfShowingAndCollecting)
{
    struct Row
    {
        const char* name;
        ConnectionFacts facts;
        bool needsLogin;
        bool show;
        bool collect;
    };
    // The flags are positional. Read against the row names they are: entry present, channel
    // present, channel enabled, login-free, logged in. Login-free outranks the last two: with the
    // channel disabled and no login the page still shows and collects.
    const Row rows[] = {
        {"enabled_with_login", {true, true, true, false, true}, true, true, true},
        {"enabled_without_login", {true, true, true, false, false}, true, false, false},
        {"disabled_channel", {true, true, false, false, true}, false, false, false},
        {"login_free_offline", {true, true, false, true, false}, false, true, true},
        {"login_free_enabled", {true, true, true, true, false}, false, true, true},
        {"no_channel", {true, false, false, false, false}, false, false, false},
        {"no_entry", {false, false, false, false, false}, false, false, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NeedsLogin(row.facts), row.needsLogin);
        EXPECT_EQ(MayShowConnection(row.facts), row.show);
        EXPECT_EQ(MayCollectConnection(row.facts), row.collect);
    }
}

TEST(ConnectionRulesTest, CollectedRecord)
{
    const ConnectionRecord read = Record(3, 1, 1, 5);
    struct Row
    {
        const char* name;
        int protocol;
        int streamType;
        bool ticked;
        std::optional<int32_t> chosen;
        ConnectionRecord expected;
    };
    // Without a tick or without a chosen row the result is key -1; it does not fall back to server
    // 5 of the record read.
    const Row rows[] = {
        {"edited", 1, 0, true, 9, Record(1, 0, 1, 9)},
        {"the_read_server_kept", 3, 1, true, 5, Record(3, 1, 1, 5)},
        {"unticked_drops_a_chosen_server", 0, 0, false, 9, Record(0, 0, 0, -1)},
        {"ticked_without_a_server_row", 0, 0, true, std::nullopt, Record(0, 0, 0, -1)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CollectedConnection(read, row.protocol, row.streamType, row.ticked, row.chosen), row.expected);
    }
}

TEST(ConnectionRulesTest, StoredValuesAndVanishedServers)
{
    struct Row
    {
        const char* name;
        ConnectionRecord record;
        bool zeroChannel;
        int protocol;
        int streamType;
    };
    // Out-of-range codes fall back to 0 one field at a time, and a zero channel turns stream type
    // 1 into 0 while protocol 1 stays. The server key passes through unchanged in each row.
    const Row rows[] = {
        {"as_chosen", Record(2, 1, 1, 4), false, 2, 1},
        {"sub_stream_on_a_zero_channel", Record(1, 1, 0, -1), true, 1, 0},
        {"protocol_out_of_range", Record(9, 0, 0, -1), false, 0, 0},
        {"stream_type_out_of_range", Record(0, 5, 0, -1), false, 0, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const ConnectionValues values = StoredConnection(row.record, row.zeroChannel);
        EXPECT_EQ(values.protocol, row.protocol);
        EXPECT_EQ(values.streamType, row.streamType);
        EXPECT_EQ(values.serverKey, row.record.serverKey);
    }

    // The second argument tells whether the server still exists. A record without a server has
    // nothing to lose, so it never counts as vanished here.
    EXPECT_TRUE(ServerVanished(Record(0, 0, 1, 4), false));
    EXPECT_FALSE(ServerVanished(Record(0, 0, 1, 4), true));
    EXPECT_FALSE(ServerVanished(Record(0, 0, 0, -1), false));
    EXPECT_EQ(WithoutServer(Record(1, 1, 1, 4)), Record(1, 1, 0, -1));
}

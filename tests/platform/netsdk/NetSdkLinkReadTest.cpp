// The link's reading: frames come off the socket in blocks that may hold several frames or a piece
// of one; every frame is read whole and in order however its bytes arrive, and a read that finds
// nothing waits for the next bytes rather than missing them.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "KXSecureLink.h"
#include "TestSupport.h"

namespace {
using kxwire::Clock;
using kxwire::CSecureLink;
using kxwire::FrameHeader;
using kxwire::ReadResult;

std::vector<uint8_t> Payload(size_t size, uint8_t seed)
{
    std::vector<uint8_t> payload(size);
    for (size_t i = 0; i < size; ++i)
    {
        payload[i] = uint8_t(seed + i * 7 + i / 251);
    }
    return payload;
}

// The bytes a link sends for these frames (plain, before any handshake).
std::vector<uint8_t> WireBytes(const std::vector<std::vector<uint8_t>>& payloads)
{
    int fds[2];
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    std::vector<uint8_t> bytes;
    std::thread drain([&] {
        uint8_t block[65536];
        ssize_t n;
        while ((n = read(fds[1], block, sizeof(block))) > 0)
        {
            bytes.insert(bytes.end(), block, block + n);
        }
    });
    {
        CSecureLink sender(fds[0]);
        for (size_t i = 0; i < payloads.size(); ++i)
        {
            EXPECT_TRUE(sender.Send(uint16_t(0x100 + i), uint32_t(i), payloads[i].data(), payloads[i].size(),
                                    Clock::now() + std::chrono::seconds(10)));
        }
    }  // closes its end: the drain ends
    drain.join();
    close(fds[1]);
    return bytes;
}

// Reads one frame through Read or, in place, through ReadInPlace (copied out for the comparison).
ReadResult ReadFrame(CSecureLink& link, bool inPlace, FrameHeader* header, std::vector<uint8_t>* payload,
                     Clock::time_point deadline)
{
    if (!inPlace)
    {
        return link.Read(header, payload, deadline);
    }
    const uint8_t* plain = nullptr;
    const ReadResult result = link.ReadInPlace(header, &plain, deadline);
    EXPECT_EQ(result == ReadResult::Ok, plain != nullptr);
    payload->assign(plain, plain ? plain + header->length : plain);
    return result;
}

TEST(LinkReadTest, FramesAreReadWholeAndInOrderHoweverTheirBytesArrive)
{
    // Empty, small, around the size of one receive block, and far larger than it; then a run of
    // playback-sized frames that ends of the receive block cut, and frames at and just past the
    // largest one completed in the block.
    std::vector<std::vector<uint8_t>> payloads = {
        Payload(0, 1), Payload(40, 2),     Payload(65536 - 20, 3), Payload(65536, 4),
        Payload(3, 5), Payload(300000, 6), Payload(1, 7),
    };
    for (uint8_t i = 0; i < 12; ++i)
    {
        payloads.push_back(Payload(65536 - 700 + 97 * i, uint8_t(20 + i)));
    }
    for (const size_t size : {size_t(256 * 1024), size_t(256 * 1024 + 1), size_t(256 * 1024 - 24)})
    {
        payloads.push_back(Payload(size, uint8_t(size)));
        payloads.push_back(Payload(5000, 9));
    }
    const std::vector<uint8_t> bytes = WireBytes(payloads);
    ASSERT_FALSE(bytes.empty());
    struct Row
    {
        const char* name;
        size_t chunk;  // bytes written at a time
    } rows[] = {
        {"all_at_once", bytes.size()},
        {"byte_by_byte", 1},
        {"odd_pieces", 4093},
        {"blocks_and_one", 65537},
    };
    for (const bool inPlace : {false, true})
        for (const Row& row : rows)
        {
            SCOPED_TRACE(row.name);
            SCOPED_TRACE(inPlace ? "in place" : "copied");
            int fds[2];
            ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
            std::thread writer([&] {
                for (size_t done = 0; done < bytes.size();)
                {
                    const ssize_t n = write(fds[1], bytes.data() + done, std::min(row.chunk, bytes.size() - done));
                    if (n <= 0)
                    {
                        break;
                    }
                    done += size_t(n);
                }
            });
            CSecureLink reader(fds[0]);
            for (size_t i = 0; i < payloads.size(); ++i)
            {
                FrameHeader header{};
                std::vector<uint8_t> payload;
                ASSERT_EQ(ReadFrame(reader, inPlace, &header, &payload, Clock::now() + std::chrono::seconds(30)),
                          ReadResult::Ok)
                    << "frame " << i;
                EXPECT_EQ(header.type, 0x100 + i);
                EXPECT_EQ(header.requestId, i);
                EXPECT_TRUE(payload == payloads[i]) << "frame " << i << " of " << payloads[i].size() << " bytes";
            }
            writer.join();
            close(fds[1]);
            FrameHeader header{};
            std::vector<uint8_t> payload;
            EXPECT_EQ(reader.Read(&header, &payload, Clock::now() + std::chrono::seconds(10)), ReadResult::Closed);
        }
}

// After a read that emptied the socket, the next read with nothing there times out, and a frame
// that comes later is read at once, also when the deadline has passed by the time it is asked for.
TEST(LinkReadTest, AReadAfterTheSocketRanDryWaitsForTheNextFrame)
{
    const std::vector<std::vector<uint8_t>> payloads = {Payload(100, 1), Payload(100, 2)};
    const std::vector<uint8_t> bytes = WireBytes(payloads);
    const size_t first = bytes.size() / 2;
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    CSecureLink reader(fds[0]);
    ASSERT_EQ(write(fds[1], bytes.data(), first), ssize_t(first));
    FrameHeader header{};
    std::vector<uint8_t> payload;
    ASSERT_EQ(reader.Read(&header, &payload, Clock::now() + std::chrono::seconds(30)), ReadResult::Ok);
    EXPECT_TRUE(payload == payloads[0]);
    EXPECT_EQ(reader.Read(&header, &payload, Clock::now()), ReadResult::Timeout);
    ASSERT_EQ(write(fds[1], bytes.data() + first, bytes.size() - first), ssize_t(bytes.size() - first));
    // The bytes are there before the read: a deadline already past still takes them.
    ASSERT_EQ(reader.Read(&header, &payload, Clock::now()), ReadResult::Ok);
    EXPECT_TRUE(payload == payloads[1]);
    close(fds[1]);
}

// Encrypted frames decrypt where they were received: a burst of frames that arrive in one block,
// and frames too large for it, come out as they were sent, read in place or copied, in any order
// of the two.
TEST(LinkReadTest, EncryptedFramesDecryptInPlaceAsSent)
{
    std::vector<std::vector<uint8_t>> payloads;
    for (int i = 0; i < 24; ++i)
    {
        payloads.push_back(Payload(size_t(i % 6) * 311, uint8_t(i)));
    }
    payloads.push_back(Payload(300000, 99));
    payloads.push_back(Payload(65536, 98));
    payloads.push_back(Payload(7, 97));
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    CSecureLink reader(fds[0]);
    bool sent = true;
    std::thread device([&] {
        CSecureLink sender(fds[1]);
        ReadResult result;
        sent = sender.ServerHandshake(kxwire::LinkKeyConfig(), Clock::now() + std::chrono::seconds(30), &result);
        for (size_t i = 0; sent && i < payloads.size(); ++i)
        {
            sent = sender.Send(uint16_t(0x200 + i), uint32_t(i), payloads[i].data(), payloads[i].size(),
                               Clock::now() + std::chrono::seconds(30));
        }
        // Stays open until the reader has every frame.
        FrameHeader header{};
        std::vector<uint8_t> payload;
        sender.Read(&header, &payload, Clock::now() + std::chrono::seconds(60));
    });
    ReadResult result;
    const bool shaken =
        reader.ClientHandshake(kxwire::LinkKeyConfig(), Clock::now() + std::chrono::seconds(30), &result);
    EXPECT_TRUE(shaken);
    for (size_t i = 0; shaken && i < payloads.size(); ++i)
    {
        FrameHeader header{};
        std::vector<uint8_t> payload;
        const ReadResult read =
            ReadFrame(reader, i % 3 != 0, &header, &payload, Clock::now() + std::chrono::seconds(30));
        EXPECT_EQ(read, ReadResult::Ok) << "frame " << i;
        if (read != ReadResult::Ok)
        {
            break;
        }
        EXPECT_EQ(header.type, 0x200 + i);
        EXPECT_EQ(header.length, payloads[i].size());
        EXPECT_TRUE(payload == payloads[i]) << "frame " << i << " of " << payloads[i].size() << " bytes";
    }
    reader.Send(0x300, 0, nullptr, 0);
    reader.Shutdown();
    device.join();
    EXPECT_TRUE(sent);
}

// A read keeps to its deadline whatever its length: nothing there, it times out no earlier than
// the deadline; a frame that comes while it waits is taken; a shutdown from another thread ends it.
// On either kind of link: one with the socket's receive time-out, and one that waits without a
// timer (a live stream's reader), where a read with a deadline must still end at it.
TEST(LinkReadTest, AWaitingReadEndsAtItsDeadlineOnDataOrOnShutdown)
{
    const std::vector<std::vector<uint8_t>> payloads = {Payload(120, 3)};
    const std::vector<uint8_t> bytes = WireBytes(payloads);
    constexpr auto kNoDeadline = std::chrono::milliseconds::max();
    struct Row
    {
        const char* name;
        std::chrono::milliseconds wait;  // kNoDeadline: a read without a deadline
        enum
        {
            kNothing,
            kFrame,
            kShutdown
        } then;
    } rows[] = {
        {"nothing_at_once", std::chrono::milliseconds(0), Row::kNothing},
        {"nothing_short", std::chrono::milliseconds(60), Row::kNothing},
        {"nothing_past_one_block", std::chrono::milliseconds(450), Row::kNothing},
        {"frame_while_waiting", std::chrono::seconds(60), Row::kFrame},
        {"shutdown_while_waiting", std::chrono::seconds(60), Row::kShutdown},
        {"frame_without_deadline", kNoDeadline, Row::kFrame},
        {"shutdown_without_deadline", kNoDeadline, Row::kShutdown},
    };
    for (const bool untimed : {false, true})
    {
        for (const Row& row : rows)
        {
            SCOPED_TRACE(std::string(row.name) + (untimed ? ", without a timer" : ", with the time-out"));
            int fds[2];
            ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
            CSecureLink reader(fds[0]);
            if (untimed)
            {
                reader.WaitWithoutTimer();
            }
            ReadResult result = ReadResult::Ok;
            FrameHeader header{};
            const uint8_t* plain = nullptr;
            std::atomic<bool> reading{false};
            std::atomic<bool> done{false};
            const auto start = Clock::now();
            const auto deadline = row.wait == kNoDeadline ? Clock::time_point::max() : start + row.wait;
            std::thread thread([&] {
                reading = true;
                result = reader.ReadInPlace(&header, &plain, deadline);
                done = true;
            });
            EXPECT_TRUE(KestrelTest::WaitFor([&] { return reading.load(); }));
            if (row.then == Row::kFrame)
            {
                EXPECT_EQ(write(fds[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
            }
            else if (row.then == Row::kShutdown)
            {
                reader.Shutdown();
            }
            else if (!KestrelTest::WaitFor([&] { return done.load(); }, row.wait + std::chrono::seconds(30)))
            {
                reader.Shutdown();  // a read that overran its deadline: ended here, and it fails below
            }
            thread.join();
            const auto took = Clock::now() - start;
            switch (row.then)
            {
                case Row::kNothing:
                    EXPECT_EQ(result, ReadResult::Timeout);
                    EXPECT_GE(took, row.wait);
                    break;
                case Row::kFrame:
                    EXPECT_EQ(result, ReadResult::Ok);
                    EXPECT_TRUE(plain && std::vector<uint8_t>(plain, plain + header.length) == payloads[0]);
                    EXPECT_LT(took, std::chrono::seconds(30));
                    break;
                case Row::kShutdown:
                    EXPECT_EQ(result, ReadResult::Closed);
                    EXPECT_LT(took, std::chrono::seconds(30));
                    break;
            }
            close(fds[1]);
        }
    }
}
}  // namespace

// The link's reading: frames come off the socket in blocks that may hold several frames or a piece
// of one; every frame is read whole and in order however its bytes arrive, and a read that finds
// nothing waits for the next bytes rather than missing them.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "KXSecureLink.h"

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

TEST(LinkReadTest, FramesAreReadWholeAndInOrderHoweverTheirBytesArrive)
{
    // Empty, small, around the size of one receive block, and far larger than it.
    const std::vector<std::vector<uint8_t>> payloads = {
        Payload(0, 1), Payload(40, 2), Payload(65536 - 20, 3), Payload(65536, 4), Payload(3, 5),
        Payload(300000, 6), Payload(1, 7),
    };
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
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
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
            ASSERT_EQ(reader.Read(&header, &payload, Clock::now() + std::chrono::seconds(30)), ReadResult::Ok)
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
}  // namespace

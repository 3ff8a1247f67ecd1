#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "DiskFile.h"
#include "KXLocalTime.h"
#include "StreamFormat.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {
constexpr int kRate = 5;  // frames a second; a key frame starts every second

NET_KX_TIME Net(time_t t)
{
    std::tm tm{};
    localtime_r(&t, &tm);
    return NET_KX_TIME{uint32_t(tm.tm_year + 1900), uint32_t(tm.tm_mon + 1), uint32_t(tm.tm_mday),
                       uint32_t(tm.tm_hour),        uint32_t(tm.tm_min),     uint32_t(tm.tm_sec)};
}

std::string Stamp(time_t t)
{
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[16];
    std::strftime(text, sizeof(text), "%Y%m%d%H%M%S", &tm);
    return text;
}

KxStream::FrameTime FrameTimeOf(time_t t)
{
    std::tm tm{};
    localtime_r(&t, &tm);
    KxStream::FrameTime f;
    f.year = uint16_t(tm.tm_year + 1900);
    f.month = uint8_t(tm.tm_mon + 1);
    f.day = uint8_t(tm.tm_mday);
    f.hour = uint8_t(tm.tm_hour);
    f.minute = uint8_t(tm.tm_min);
    f.second = uint8_t(tm.tm_sec);
    return f;
}

// A recording of [begin, end) on disk `disk` of the share folder; packet numbers from `number`.
void WriteRecording(const std::string& share, int disk, time_t begin, time_t end, uint32_t number)
{
    char folder[16];
    std::snprintf(folder, sizeof(folder), "ND%02d", disk);
    fs::create_directories(share + folder);
    std::vector<uint8_t> data(KxStream::kStreamHeaderSize);
    KxStream::StreamInfo info;
    info.width = 160;
    info.height = 120;
    uint8_t header[KxStream::kStreamHeaderSize];
    KxStream::BuildStreamHeader(info, header);
    std::copy(header, header + sizeof(header), data.begin());
    for (time_t t = begin; t < end; ++t)
    {
        for (int k = 0; k < kRate; ++k)
        {
            KxStream::PacketInfo p;
            p.type = k == 0 ? KxStream::kPacketVideoKey : KxStream::kPacketVideo;
            p.number = number++;
            p.time = FrameTimeOf(t);
            const std::vector<uint8_t> payload(100 + k, uint8_t(k));
            KxStream::AppendPacket(data, p, payload.data(), uint32_t(payload.size()));
        }
    }
    const std::string name = std::string(folder) + "_" + Stamp(begin) + "_" + Stamp(end) + ".kxs";
    std::ofstream out(share + folder + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}

struct Received
{
    std::mutex lock;
    std::vector<uint8_t> header;
    std::vector<KxStream::Packet> packets;
    std::vector<std::vector<uint8_t>> raw;
    std::atomic<int> blocks{0};
    std::atomic<bool> hold{false};
    std::atomic<bool> inside{false};

    static void CallBack(long, unsigned type, unsigned char* buffer, unsigned size, void* user)
    {
        auto* self = static_cast<Received*>(user);
        self->inside = true;
        while (self->hold.load())
        {
            std::this_thread::yield();
        }
        std::lock_guard<std::mutex> guard(self->lock);
        if (type == DISK_FILE_SYSHEAD)
        {
            self->header.assign(buffer, buffer + size);
        }
        else
        {
            self->raw.emplace_back(buffer, buffer + size);
        }
        ++self->blocks;
        self->inside = false;
    }

    std::vector<KxStream::PacketHeader> Headers()
    {
        std::lock_guard<std::mutex> guard(lock);
        std::vector<KxStream::PacketHeader> out;
        for (const auto& r : raw)
        {
            KxStream::PacketHeader h;
            EXPECT_TRUE(KxStream::ParsePacketHeader(r.data(), r.size(), h));
            out.push_back(h);
        }
        return out;
    }
};

class DiskFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_share = KestrelTest::ProgramDir() + "/share/";
        // A plain day of its own: the requests below reach an hour past the recordings.
        m_begin = time_t(kxwire::LocalToSeconds(kxwire::LocalFields{2024, 6, 12, 10, 0, 0}));
        // Two recordings of disk 1 with a 10 s gap; one of disk 2.
        WriteRecording(m_share, 1, m_begin, m_begin + 20, 1000);
        WriteRecording(m_share, 1, m_begin + 30, m_begin + 40, 1100);
        WriteRecording(m_share, 2, m_begin, m_begin + 5, 1);
    }

    std::string m_share;
    time_t m_begin = 0;
};

TEST_F(DiskFileTest, SpanAcrossTwoRecordingsStartsAtAKeyFrameAndEndsAt100)
{
    Received got;
    NET_KX_TIME start = Net(m_begin + 15);
    NET_KX_TIME stop = Net(m_begin + 33);
    const long handle = DISK_FILE_GetStreamByTimeEx(m_share.c_str(), &start, &stop, 1, 16, &Received::CallBack, &got);
    ASSERT_GE(handle, 0) << DISK_FILE_GetLastError();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return DISK_FILE_GetPos(handle) == 100; }));
    const auto headers = got.Headers();
    EXPECT_EQ(got.header.size(), KxStream::kStreamHeaderSize);
    ASSERT_EQ(headers.size(), size_t((5 + 3) * kRate));  // seconds 15..19 and 30..32
    EXPECT_EQ(headers.front().packetType, uint32_t(KxStream::kPacketVideoKey));
    EXPECT_EQ(headers.front().packetNumber, 1000u + 15 * kRate);
    EXPECT_EQ(headers[5 * kRate].packetNumber, 1100u);
    for (size_t i = 1; i < headers.size(); ++i)
    {
        if (i != size_t(5 * kRate))
        {
            EXPECT_EQ(headers[i].packetNumber, headers[i - 1].packetNumber + 1) << i;
        }
    }
    EXPECT_EQ(DISK_FILE_Stop(handle), 1);
    EXPECT_EQ(DISK_FILE_GetPos(handle), -1);
    EXPECT_EQ(DISK_FILE_Stop(handle), 0);
}

TEST_F(DiskFileTest, RefusedRequests)
{
    Received got;
    NET_KX_TIME start = Net(m_begin);
    NET_KX_TIME stop = Net(m_begin + 10);
    NET_KX_TIME late = Net(m_begin + 3600);
    NET_KX_TIME later = Net(m_begin + 3700);
    EXPECT_EQ(DISK_FILE_GetStreamByTimeEx(m_share.c_str(), &start, &stop, 7, 16, &Received::CallBack, &got), -1);
    EXPECT_EQ(DISK_FILE_GetLastError(), DISK_FILE_NO_DISK);
    EXPECT_EQ(DISK_FILE_GetStreamByTimeEx(m_share.c_str(), &late, &later, 1, 16, &Received::CallBack, &got), -1);
    EXPECT_EQ(DISK_FILE_GetLastError(), DISK_FILE_NO_RECORDING);
    EXPECT_EQ(DISK_FILE_GetStreamByTimeEx(m_share.c_str(), &stop, &start, 1, 16, &Received::CallBack, &got), -1);
    EXPECT_EQ(DISK_FILE_GetLastError(), DISK_FILE_PARAM_ERROR);
    EXPECT_EQ(DISK_FILE_GetStreamByTimeEx(nullptr, &start, &stop, 1, 16, &Received::CallBack, &got), -1);
    EXPECT_EQ(DISK_FILE_GetStreamByTimeEx(m_share.c_str(), &start, &stop, 1, 16, nullptr, &got), -1);
    EXPECT_EQ(DISK_FILE_GetLastError(), DISK_FILE_PARAM_ERROR);
    EXPECT_EQ(DISK_FILE_GetPos(12345), -1);
    EXPECT_EQ(got.blocks.load(), 0);
}

TEST_F(DiskFileTest, HeldCallbackHoldsTheStreamBackAndStopWaitsForIt)
{
    Received got;
    got.hold = true;
    NET_KX_TIME start = Net(m_begin);
    NET_KX_TIME stop = Net(m_begin + 20);
    const long handle = DISK_FILE_GetStreamByTimeEx(m_share.c_str(), &start, &stop, 1, 16, &Received::CallBack, &got);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return got.inside.load(); }));
    EXPECT_EQ(DISK_FILE_GetPos(handle), 0);
    EXPECT_EQ(got.blocks.load(), 0);
    std::thread release([&] {
        std::this_thread::yield();
        got.hold = false;
    });
    EXPECT_EQ(DISK_FILE_Stop(handle), 1);
    release.join();
    EXPECT_FALSE(got.inside.load());
    const int after = got.blocks.load();
    std::this_thread::yield();
    EXPECT_EQ(got.blocks.load(), after);  // no callback after the stop returned
}

TEST_F(DiskFileTest, BrokenRecordingReads200)
{
    fs::create_directories(m_share + "ND03");
    KestrelTest::WriteFile(m_share + "ND03/ND03_" + Stamp(m_begin) + "_" + Stamp(m_begin + 10) + ".kxs", "garbage");
    Received got;
    NET_KX_TIME start = Net(m_begin);
    NET_KX_TIME stop = Net(m_begin + 10);
    const long handle = DISK_FILE_GetStreamByTimeEx(m_share.c_str(), &start, &stop, 3, 16, &Received::CallBack, &got);
    ASSERT_GE(handle, 0);
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return DISK_FILE_GetPos(handle) == 200; }));
    DISK_FILE_Stop(handle);
}
}  // namespace

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "PreviewTestSupport.h"
#include "StorageStream.h"
#include "StreamFormat.h"
#include "TestSupport.h"

using namespace Kestrel;

namespace {
std::vector<uint8_t> Bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Numbers of the numbered packets of a stored file, in order, and the bytes skipped as garbage.
std::vector<uint32_t> Numbers(const std::string& path, uint64_t* skipped = nullptr)
{
    const std::string data = KestrelTest::ReadFile(path);
    KxStream::CStreamParser parser;
    parser.Feed(reinterpret_cast<const uint8_t*>(data.data()), data.size());
    std::vector<uint32_t> out;
    KxStream::Packet p;
    while (parser.Next(p))
    {
        if (KxStream::IsNumberedType(p.header.packetType))
        {
            out.push_back(p.header.packetNumber);
        }
    }
    if (skipped)
    {
        *skipped = parser.SkippedBytes();
    }
    return out;
}

class StorageStreamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = KestrelTest::ProgramDir() + "/store/";
        std::filesystem::create_directories(m_folder);
        m_stream = previewtest::MakeStream(100, time(nullptr) - 100, 160, 120);
    }
    std::string m_folder;
    previewtest::TestStream m_stream;
};

TEST_F(StorageStreamTest, WritesAndRenamesNeverOverAnotherFile)
{
    CStorageStream s;
    const auto data = Bytes("hello");
    EXPECT_EQ(s.InputData(data.data(), uint32_t(data.size())), -1);  // no file
    EXPECT_EQ(s.StopStorage(""), -1);
    ASSERT_TRUE(s.StartStorage(m_folder + "a.tmp"));
    EXPECT_EQ(s.InputData(data.data(), uint32_t(data.size())), 5);
    EXPECT_EQ(s.GetWritten(), 5u);
    KestrelTest::WriteFile(m_folder + "a.taken", "old");
    EXPECT_THROW(s.StopStorage(m_folder + "a.taken"), CStorageException);
    EXPECT_EQ(KestrelTest::ReadFile(m_folder + "a.taken"), "old");
    EXPECT_EQ(KestrelTest::ReadFile(m_folder + "a.tmp"), "hello");  // keeps its temporary name

    ASSERT_TRUE(s.StartStorage(m_folder + "a.tmp"));
    EXPECT_EQ(s.InputData(data.data(), uint32_t(data.size())), 5);
    EXPECT_EQ(s.StopStorage(m_folder + "a.final"), 0);
    EXPECT_EQ(KestrelTest::ReadFile(m_folder + "a.final"), "hello");
    EXPECT_EQ(s.GetPath(), m_folder + "a.final");
    EXPECT_FALSE(KestrelTest::FileExists(m_folder + "a.tmp"));

    ASSERT_TRUE(s.StartStorage(m_folder + "b"));
    EXPECT_EQ(s.StopStorage(m_folder + "b"), 0);  // its own name: closed in place
    EXPECT_TRUE(KestrelTest::FileExists(m_folder + "b"));
    EXPECT_FALSE(s.StartStorage(m_folder + "missing/c"));
    EXPECT_EQ(s.GetLastErrorCode(), CErrorMgr::CreateErrorCode(3, 0, 17));

    ASSERT_TRUE(s.StartStorage(m_folder + "d"));
    EXPECT_THROW(s.StopStorage(m_folder + "missing/d"), CStorageException);
    EXPECT_TRUE(KestrelTest::FileExists(m_folder + "d"));  // keeps its temporary name
}

TEST_F(StorageStreamTest, ContinuedFileHoldsEveryPacketOnceInOrder)
{
    // Interrupted after packet k (whole), or in the middle of packet k (torn).
    struct Case
    {
        const char* name;
        size_t packets;
        size_t tornBytes;
    };
    const Case cases[] = {{"at_a_packet", 40, 0}, {"mid_packet", 40, 30}, {"header_only", 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = m_folder + c.name + ".mp4";
        {
            CStorageStream first;
            ASSERT_TRUE(first.StartStorage(path));
            first.InputData(m_stream.header.data(), 40);
            for (size_t i = 0; i < c.packets; ++i)
            {
                first.InputData(m_stream.packets[i].data(), uint32_t(m_stream.packets[i].size()));
            }
            if (c.tornBytes)
            {
                first.InputData(m_stream.packets[c.packets].data(), uint32_t(c.tornBytes));
            }
        }
        const uint64_t before = std::filesystem::file_size(path);
        CStorageStreamEx next;
        ASSERT_TRUE(next.StartStorage(path, true));
        EXPECT_EQ(next.GetLastPacketNo(), c.packets == 0 ? 0u : uint32_t(c.packets));  // numbers start at 1
        EXPECT_LE(next.GetWritten(), before);
        // The refetch begins with its own header and some packets the file already holds.
        const size_t from = c.packets > 10 ? c.packets - 10 : 0;
        uint64_t appended = 0;
        EXPECT_EQ(next.InputData(m_stream.header.data(), 40), 0);
        for (size_t i = from; i < m_stream.packets.size(); ++i)
        {
            const int32_t n = next.InputData(m_stream.packets[i].data(), uint32_t(m_stream.packets[i].size()));
            ASSERT_GE(n, 0);
            appended += uint64_t(n);
        }
        EXPECT_FALSE(next.IsJoining());
        next.StopStorage("");
        EXPECT_EQ(next.GetWritten(), std::filesystem::file_size(path));
        uint64_t skipped = 0;
        const auto numbers = Numbers(path, &skipped);
        ASSERT_EQ(numbers.size(), m_stream.packets.size());
        for (size_t i = 0; i < numbers.size(); ++i)
        {
            ASSERT_EQ(numbers[i], uint32_t(i + 1)) << i;
        }
        EXPECT_EQ(skipped, 0u);  // no torn bytes are left inside the file
    }
}

TEST_F(StorageStreamTest, FileWithoutAValidStreamHeaderIsNotContinued)
{
    const std::string header(reinterpret_cast<const char*>(m_stream.header.data()), 40);
    auto packets = [&](size_t count) {
        std::string out;
        for (size_t i = 0; i < count; ++i)
        {
            out.append(reinterpret_cast<const char*>(m_stream.packets[i].data()), m_stream.packets[i].size());
        }
        return out;
    };
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        // The header's last bytes read as the start of a numbered packet that runs on after it.
        {"packet_inside_header", header.substr(0, 33) + packets(3)},
        {"packets_without_header", packets(3)},
        {"header_of_another_kind", std::string(40, 'x') + packets(3)},
        {"header_damaged", std::string(header).replace(20, 1, "\xFF") + packets(3)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = m_folder + c.name;
        KestrelTest::WriteFile(path, c.bytes);
        CStorageStreamEx next;
        EXPECT_FALSE(next.StartStorage(path, true));
        EXPECT_EQ(next.GetLastErrorCode(), CErrorMgr::CreateErrorCode(3, 0, 17));
        EXPECT_FALSE(next.IsJoining());
        EXPECT_EQ(next.InputData(m_stream.header.data(), 40), -1);  // no file open
        EXPECT_EQ(KestrelTest::ReadFile(path), c.bytes);
    }
}

TEST_F(StorageStreamTest, ContinuingAnEmptyFileAppendsFromTheStart)
{
    const std::string path = m_folder + "empty";
    KestrelTest::WriteFile(path, "");
    CStorageStreamEx s;
    ASSERT_TRUE(s.StartStorage(path, true));
    EXPECT_FALSE(s.IsJoining());
    const auto data = Bytes("abc");
    EXPECT_EQ(s.InputData(data.data(), 3), 3);
    s.StopStorage("");
    EXPECT_EQ(KestrelTest::ReadFile(path), "abc");
}

// With a write buffer the blocks reach the file together, in order, and all of them once Flush or
// StopStorage returns; the count includes what waits.
TEST_F(StorageStreamTest, BufferedBlocksReachTheFileWhenFlushedOrStopped)
{
    const std::string path = m_folder + "buffered";
    CStorageStream s;
    s.SetWriteBuffer(1000);
    ASSERT_TRUE(s.StartStorage(path));
    const std::vector<uint8_t> small(300, 'a');
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(s.InputData(small.data(), uint32_t(small.size())), 300);
    }
    EXPECT_EQ(s.GetWritten(), 900u);
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_EQ(s.InputData(small.data(), uint32_t(small.size())), 300);  // does not fit: the 900 go first
    const std::vector<uint8_t> large(2500, 'b');
    EXPECT_EQ(s.InputData(large.data(), uint32_t(large.size())), 2500);  // larger than the buffer
    EXPECT_EQ(s.InputData(small.data(), uint32_t(small.size())), 300);
    s.Flush();
    EXPECT_EQ(std::filesystem::file_size(path), 4000u);
    EXPECT_EQ(s.InputData(small.data(), uint32_t(small.size())), 300);
    EXPECT_EQ(s.StopStorage(m_folder + "buffered.final"), 0);
    const std::string bytes = KestrelTest::ReadFile(m_folder + "buffered.final");
    EXPECT_EQ(bytes, std::string(1200, 'a') + std::string(2500, 'b') + std::string(600, 'a'));
    EXPECT_EQ(s.GetWritten(), 4300u);
}

// A buffered write that fails is thrown once where the storage waits for it, its bytes are not
// counted, and the blocks after it are refused as unbuffered writes would fail; the file still
// closes with what reached it.
TEST_F(StorageStreamTest, FailedBufferedWriteIsThrownWhereTheBufferIsWritten)
{
    const std::string path = m_folder + "limited";
    const auto ignored = signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    limit.rlim_cur = 500;
    setrlimit(RLIMIT_FSIZE, &limit);
    CStorageStream s;
    s.SetWriteBuffer(1000);
    ASSERT_TRUE(s.StartStorage(path));
    const std::vector<uint8_t> block(400, 'x');
    EXPECT_EQ(s.InputData(block.data(), uint32_t(block.size())), 400);
    EXPECT_EQ(s.InputData(block.data(), uint32_t(block.size())), 400);
    EXPECT_THROW(s.Flush(), CStorageException);
    EXPECT_EQ(s.GetWritten(), 0u);
    EXPECT_THROW(s.InputData(block.data(), uint32_t(block.size())), CStorageException);
    EXPECT_EQ(s.GetWritten(), 0u);
    EXPECT_EQ(s.StopStorage(""), 0);
    EXPECT_FALSE(s.IsOpen());
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, ignored);
    EXPECT_LE(std::filesystem::file_size(path), 500u);
}
// The tap (and the hand-over, which takes the buffers) is shown exactly the bytes that reached the
// file, in order, with or without a write buffer: all of them once Flush or StopStorage returns, and after a failed
// write only the part that the file took.
TEST_F(StorageStreamTest, TapSeesExactlyWhatReachedTheFile)
{
    struct Case
    {
        const char* name;
        uint32_t buffer;
        bool limited;  // the file may not pass 500 bytes
    };
    const Case cases[] = {
        {"unbuffered", 0, false},
        {"buffered", 1000, false},
        {"unbuffered, failing", 0, true},
        {"buffered, failing", 1000, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = m_folder + "tapped-" + std::to_string(c.buffer) + (c.limited ? "-limited" : "");
        const auto ignored = signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        CStorageStream s;
        std::string tapped;
        s.SetTap(
            [&](const unsigned char* data, size_t size) { tapped.append(reinterpret_cast<const char*>(data), size); });
        // The hand-over takes every buffer, leaving one without room in its place.
        std::string handed;
        s.SetHandOver([&](std::vector<unsigned char>& buffer, size_t size) {
            std::vector<unsigned char> taken;
            taken.swap(buffer);
            handed.append(reinterpret_cast<const char*>(taken.data()), size);
        });
        s.SetWriteBuffer(c.buffer);
        ASSERT_TRUE(s.StartStorage(path));
        if (c.limited)
        {
            rlimit limit = old;
            limit.rlim_cur = 500;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::string sent;
        for (int i = 0; i < 12; ++i)
        {
            const std::string block(size_t(70 + 97 * i % 1300), char('a' + i));
            try
            {
                s.InputData(reinterpret_cast<const unsigned char*>(block.data()), unsigned(block.size()));
                sent += block;
            }
            catch (const CStorageException&)
            {
                break;
            }
        }
        try
        {
            s.Flush();
        }
        catch (const CStorageException&)
        {
        }
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, ignored);
        const std::string flushed = tapped;
        s.StopStorage("");
        const std::string file = KestrelTest::ReadFile(path);
        EXPECT_EQ(tapped, file);
        EXPECT_EQ(flushed, file);
        EXPECT_EQ(handed, file);
        if (c.limited)
        {
            EXPECT_EQ(file.size(), 500u);
        }
        else
        {
            EXPECT_EQ(file, sent);
        }
    }
}
}  // namespace

// A file written over holds exactly what this stream wrote once it closes, however long it was:
// stopped, started again, after a failed write, or without a write at all; a shorter file grows.
TEST_F(StorageStreamTest, FileWrittenOverHoldsOnlyTheNewBytes)
{
    struct Case
    {
        const char* name;
        size_t before;   // the file's bytes from an earlier stream
        size_t blocks;   // blocks of 700 bytes written
        bool failing;    // the writes fail after 1000 bytes
        bool restarted;  // closed by a new start instead of StopStorage
    };
    const Case cases[] = {
        {"longer before", 50000, 3, false, false},           {"shorter before", 100, 3, false, false},
        {"nothing written", 5000, 0, false, false},          {"a write fails", 50000, 3, true, false},
        {"closed by the next start", 50000, 2, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = m_folder + "over";
        KestrelTest::WriteFile(path, std::string(c.before, 'o'));
        std::string expected;
        {
            CStorageStream s;
            s.SetWriteBuffer(1000);
            ASSERT_TRUE(s.StartStorageOver(path));
            if (c.failing)
            {
                SetStorageWriteFaultForTest(1000, ENOSPC);
            }
            for (size_t i = 0; i < c.blocks; ++i)
            {
                const std::string block(700, char('a' + i));
                try
                {
                    s.InputData(reinterpret_cast<const unsigned char*>(block.data()), unsigned(block.size()));
                }
                catch (const CStorageException&)
                {
                }
                expected += block;
            }
            if (c.restarted)
            {
                ASSERT_TRUE(s.StartStorage(m_folder + "next"));
            }
            else
            {
                try
                {
                    s.StopStorage("");
                }
                catch (const CStorageException&)
                {
                }
            }
            SetStorageWriteFaultForTest(-1, 0);
        }
        if (c.failing)
        {
            expected.resize(1000);  // what the file took
        }
        EXPECT_EQ(KestrelTest::ReadFile(path), expected);
        std::filesystem::remove(path);
        std::filesystem::remove(m_folder + "next");
    }
}

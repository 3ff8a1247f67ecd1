/*
 * Builds encoded streams from the emulator's looped picture, spoils or saves them, feeds them to a
 * sink at the pace of a live camera, and records what comes out. A TestStream made by MakeStream
 * can be altered in place by GarblePictures, then written by WriteStreamFile or played by CFeeder,
 * which holds only a reference: the stream must outlive the feeder and stay unchanged while it
 * runs. CCountingSink and CStateLog register themselves when built and unregister when destroyed,
 * and a mutex guards their records because callbacks and test code may run on different threads.
 * SettingsTest clears away the folders that its cases and FolderOfLength leave.
 */
#include "PreviewTestSupport.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "Error.h"
#include "MediaLoop.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace previewtest {
TestStream MakeStream(int frames, time_t start, uint16_t width, uint16_t height)
{
    KxDevsim::LoopSpec spec;
    spec.name = "preview";
    spec.width = width;
    spec.height = height;
    spec.frameRate = 25;
    std::string error;
    auto loop = KxDevsim::CMediaLibrary::Instance().Get(spec, &error);
    EXPECT_TRUE(loop != nullptr) << error;
    TestStream out;
    // The failed expectation is already recorded, so the caller gets an empty stream instead of a
    // crash on a null loop.
    if (!loop)
    {
        return out;
    }
    out.header.assign(loop->Header(), loop->Header() + KxStream::kStreamHeaderSize);
    for (int i = 0; i < frames; ++i)
    {
        uint8_t header[KxStream::kPacketHeaderSize];
        KxDevsim::PacketRef ref;
        // Packet numbers start at 1 while frame indexes start at 0. The integer division gives 25
        // frames the same second: frames 0 to 24 carry start, frame 25 carries start + 1.
        loop->MakePacket(static_cast<uint64_t>(i), static_cast<uint32_t>(i + 1),
                         KxDevsim::LocalFrameTime(start + i / 25), header, ref);
        std::vector<uint8_t> packet;
        ref.AppendTo(packet);
        out.packets.push_back(packet);
        out.key.push_back(loop->FrameAt(static_cast<size_t>(i)).key);
    }
    return out;
}

void GarblePictures(TestStream& stream)
{
    for (std::vector<uint8_t>& packet : stream.packets)
    {
        KxStream::PacketHeader h;
        ASSERT_TRUE(KxStream::ParsePacketHeader(packet.data(), packet.size(), h));
        uint8_t* payload = packet.data() + KxStream::kPacketHeaderSize;
        std::fill(payload, payload + h.payloadSize, uint8_t(0xA5));
        // The checksum must cover the new bytes, or the packet would be rejected as damaged before
        // a decoder saw it. It is copied bytewise because the packet buffer promises no alignment
        // for the field.
        const uint32_t crc = KxStream::Crc32(payload, h.payloadSize);
        std::memcpy(packet.data() + offsetof(KxStream::PacketHeader, payloadCrc), &crc, sizeof(crc));
        KxStream::FrameTime t;
        t.year = h.year;
        t.month = h.month;
        t.day = h.day;
        t.hour = h.hour;
        t.minute = h.minute;
        t.second = h.second;
        // Runs after the new payload checksum is in place and passes the packet's own number, time
        // stamp and device time, so these stay as they were.
        KxStream::PatchPacketHeader(packet.data(), h.packetNumber, h.timeStamp, t);
    }
}

bool WriteStreamFile(const std::string& path, const TestStream& stream)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(stream.header.data()), static_cast<std::streamsize>(stream.header.size()));
    for (const auto& packet : stream.packets)
    {
        file.write(reinterpret_cast<const char*>(packet.data()), static_cast<std::streamsize>(packet.size()));
    }
    // Stream errors stick, so this one check covers a failed open as well as a failed write before
    // it.
    return static_cast<bool>(file);
}

CFeeder::CFeeder(const TestStream& stream, Sink sink, bool withHeader) : m_stream(stream), m_sink(std::move(sink))
{
    // The thread starts in the constructor's body, when the members it uses are all initialised.
    m_thread = std::thread([this, withHeader] {
        if (withHeader)
        {
            m_sink(m_stream.header.data(), static_cast<uint32_t>(m_stream.header.size()), 1);
        }
        auto due = std::chrono::steady_clock::now();
        for (size_t i = 0; !m_stop.load(); ++i)
        {
            // The packets wrap around: with 50 packets, turn 50 sends packet 0 again. The stream
            // needs at least one packet, since the modulo cannot take a zero size. The header is
            // not sent again.
            const auto& packet = m_stream.packets[i % m_stream.packets.size()];
            m_sink(packet.data(), static_cast<uint32_t>(packet.size()), 2);
            m_fed.fetch_add(1);
            // The next time is counted from the previous due time, not from now, so time spent in
            // the sink does not add up. After a slow call the following packets go without a wait
            // until the pace is met again.
            due += std::chrono::milliseconds(40);
            std::this_thread::sleep_until(due);  // the stream's own pace
        }
    });
}

CFeeder::~CFeeder()
{
    Stop();
}

void CFeeder::Stop()
{
    // The flag is looked at once per packet, so the join may wait for a running sink call and the
    // rest of a 40 ms pause. A second call finds nothing to join, which lets the destructor follow
    // an explicit Stop. The sink itself must not call this, as a thread cannot join itself.
    m_stop.store(true);
    if (m_thread.joinable())
    {
        m_thread.join();
    }
}

CCountingSink::CCountingSink(void* window) : m_window(window)
{
    PlayKit::RegisterVideoSink(window, this);
}

CCountingSink::~CCountingSink()
{
    PlayKit::UnregisterVideoSink(m_window);
}

void CCountingSink::AttachFeed(const PlayKit::FeedPtr& feed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_feed = feed;
    ++m_attached;
}

void CCountingSink::DetachFeed(const PlayKit::FeedPtr& feed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only the feed held now is dropped: a late detach of an older feed must not take away its
    // successor.
    if (m_feed == feed)
    {
        m_feed.reset();
    }
}

int CCountingSink::Pull()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_feed)
    {
        PlayKit::PicturePtr picture = m_feed->TakeNewest();
        if (picture)
        {
            // The last picture is kept when a later pull finds nothing new, and the count grows
            // only by pulls that got one.
            m_last = picture;
            ++m_taken;
        }
    }
    return m_taken;
}

int CCountingSink::Attached()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_attached;
}

PlayKit::PicturePtr CCountingSink::Last()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_last;
}

CStateLog::CStateLog(Kestrel::CObservable* subject, std::function<int32_t()> getState)
    : m_subject(subject), m_getState(std::move(getState))
{
    RegisterWith(subject);
}

CStateLog::~CStateLog()
{
    UnregisterWith(m_subject);
}

void CStateLog::Update()
{
    const int32_t state = m_getState();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back(state);
    }
    // The callback runs after the lock is released, so it may call States, Count or Clear without
    // blocking on the mutex. Set it before notifications can arrive, since it is read without a
    // lock.
    if (onState)
    {
        onState(state);
    }
}

std::vector<int32_t> CStateLog::States()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_states;
}

int CStateLog::Count(int32_t state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(std::count(m_states.begin(), m_states.end(), state));
}

void CStateLog::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_states.clear();
}

void SettingsTest::SetUp()
{
    KestrelTest::DbTest::SetUp();
    Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->InitSystemMgr();
    Kestrel::CSystemCfg* cfg = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
    m_capture = KestrelTest::ProgramDir() + "/capture/";
    m_video = KestrelTest::ProgramDir() + "/video/";
    cfg->SetCaptureFile(m_capture);
    cfg->SetVideoFile(m_video);
    ASSERT_EQ(cfg->GetCaptureFile(), m_capture);
    std::filesystem::create_directories(m_capture);
    std::filesystem::create_directories(m_video);
}

void SettingsTest::TearDown()
{
    Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->UninitSystemMgr();
    // The cases of a program share its folder: what one case saved is gone before the next counts
    // files (the capture and video folders, and those of FolderOfLength, named by 'm's).
    std::error_code error;
    std::filesystem::remove_all(m_capture, error);
    std::filesystem::remove_all(m_video, error);
    for (const auto& entry : std::filesystem::directory_iterator(KestrelTest::ProgramDir(), error))
    {
        // A name made only of 'm's is removed, such as "mmm"; "media" stays because its second
        // letter differs.
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && !name.empty() && name.find_first_not_of('m') == std::string::npos)
        {
            std::filesystem::remove_all(entry.path(), error);
        }
    }
}

std::vector<std::string> FilesUnder(const std::string& folder)
{
    std::vector<std::string> out;
    std::error_code error;
    // A folder that does not exist sets the error and gives an empty list instead of an exception.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    {
        if (it->is_regular_file())
        {
            out.push_back(it->path().string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool JpegSize(const std::string& path, int& width, int& height)
{
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) != 0)
    {
        return false;
    }
    // The stream count is tested before the first stream is read. On false the caller's width and
    // height keep their values.
    bool ok = avformat_find_stream_info(format, nullptr) >= 0 && format->nb_streams == 1 &&
              format->streams[0]->codecpar->codec_id == AV_CODEC_ID_MJPEG;
    if (ok)
    {
        width = format->streams[0]->codecpar->width;
        height = format->streams[0]->codecpar->height;
    }
    avformat_close_input(&format);
    return ok;
}

uint64_t Code(uint32_t module, uint32_t source, uint32_t number)
{
    return Kestrel::CErrorMgr::CreateErrorCode(module, source, number);
}

std::string FolderOfLength(size_t length)
{
    std::string folder = KestrelTest::ProgramDir();
    EXPECT_GE(length, folder.size() + 3);
    // Levels of at most 200 bytes, as every file system takes them.
    while (folder.size() + 1 < length)
    {
        // Take a 50-byte program folder and length 253: room is 201, and a full level of 200 would
        // leave no byte for a name after the next "/". The level is therefore 199, the next one 1,
        // and the closing "/" makes 50 + 200 + 2 + 1 = 253.
        const size_t room = length - folder.size() - 2;  // "/" before and after the level
        const size_t level = std::min<size_t>(room > 200 && room - 200 < 2 ? room - 2 : room, 200);
        folder += "/" + std::string(level, 'm');
    }
    folder += "/";
    std::filesystem::create_directories(folder);
    EXPECT_EQ(folder.size(), length);
    return folder;
}
}  // namespace previewtest

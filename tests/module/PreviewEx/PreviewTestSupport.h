#pragma once
// Shared pieces of the media-core tests: encoded test streams, a video sink that counts pictures,
// a state recorder for the core's subjects and a database fixture with the settings loaded.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DbTestSupport.h"
#include "Observer.h"
#include "PlayKitSink.h"
#include "StreamFormat.h"

namespace previewtest {
// A stream of the emulator's test picture: the 40-byte header and one block per packet.
struct TestStream
{
    std::vector<uint8_t> header;
    std::vector<std::vector<uint8_t>> packets;
    std::vector<bool> key;
};
// frames video packets at 25 a second whose device times start at `start` (local time).
TestStream MakeStream(int frames, time_t start, uint16_t width = 320, uint16_t height = 240);
// Replaces every packet's pictures by bytes no decoder reads, keeping the packets valid (sizes,
// checksums and times as before).
void GarblePictures(TestStream& stream);
// The stream as one file of our stream format.
bool WriteStreamFile(const std::string& path, const TestStream& stream);

// Feeds a stream's packets in a loop at 25 a second on its own thread until stopped; the header
// first when withHeader. The stream's times repeat with the loop.
class CFeeder
{
public:
    typedef std::function<void(const uint8_t* data, uint32_t length, int type)> Sink;
    CFeeder(const TestStream& stream, Sink sink, bool withHeader = false);
    ~CFeeder();
    void Stop();
    int Fed() const { return m_fed.load(); }

private:
    const TestStream& m_stream;
    Sink m_sink;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_fed{0};
    std::thread m_thread;
};

// A sink that keeps the feed and counts the pictures it takes.
class CCountingSink : public PlayKit::IVideoSink
{
public:
    explicit CCountingSink(void* window);
    ~CCountingSink() override;
    void AttachFeed(const PlayKit::FeedPtr& feed) override;
    void DetachFeed(const PlayKit::FeedPtr& feed) override;
    // Takes the newest picture, if any; the total taken so far.
    int Pull();
    int Attached();
    PlayKit::PicturePtr Last();

private:
    void* m_window;
    std::mutex m_mutex;
    PlayKit::FeedPtr m_feed;
    PlayKit::PicturePtr m_last;
    int m_taken = 0;
    int m_attached = 0;
};

// Records (state, data) of a subject whose state is read through getState inside Update.
class CStateLog : public Kestrel::CObserver
{
public:
    CStateLog(Kestrel::CObservable* subject, std::function<int32_t()> getState);
    ~CStateLog() override;
    void Update() override;
    std::vector<int32_t> States();
    int Count(int32_t state);
    void Clear();
    // Called inside Update after the state was logged (on the notifying thread).
    std::function<void(int32_t)> onState;

private:
    Kestrel::CObservable* m_subject;
    std::function<int32_t()> m_getState;
    std::mutex m_mutex;
    std::vector<int32_t> m_states;
};

// A fresh database with the system settings loaded; capture and video folders exist.
class SettingsTest : public KestrelTest::DbTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    std::string m_capture;
    std::string m_video;
};

// Every file below a folder (recursively), sorted.
std::vector<std::string> FilesUnder(const std::string& folder);
// Decodes a JPEG; false when it is not one.
bool JpegSize(const std::string& path, int& width, int& height);

uint64_t Code(uint32_t module, uint32_t source, uint32_t number);

// A new folder below the test's program folder whose path, with its closing "/", is exactly
// length bytes (at least the program folder's path and 3 more).
std::string FolderOfLength(size_t length);
}  // namespace previewtest

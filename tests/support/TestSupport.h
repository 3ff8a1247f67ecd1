#pragma once
// Helpers shared by every test executable.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace KestrelTest {
// Gives this process a fresh program folder (KESTREL_PROGRAM_DIR) under KESTREL_TEST_ROOT and
// removes it at exit unless KESTREL_KEEP_TEST_DIRS is set; the staged sample channel thumbnail
// ("ChannelPicture/example_pic.png") is copied into it. Called by the test mains.
void SetUpProgramDir();

// The program folder of this test process, without a final "/".
const std::string& ProgramDir();

// True when the program was started only to list its tests (--gtest_list_tests).
bool ListingOnly();

// The source tree (for fixtures) and the staged program folder of the build.
std::string SourceDir();
std::string StagedDir();

// Waits until the condition holds or the time runs out; true when it held.
bool WaitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds timeout = std::chrono::milliseconds(30000));

// A one-shot signal from one thread to others.
class CFlag
{
public:
    void Set()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_set = true;
        m_changed.notify_all();
    }
    // True when the flag was set within the time.
    bool WaitFor(std::chrono::milliseconds timeout = std::chrono::milliseconds(10000))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [this] { return m_set; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set = false;
};

// Whether nothing listens on the loopback TCP port (a test that needs a fixed port asks first).
bool LoopbackPortFree(uint16_t port);

// A TCP port that nobody listens on now, on 127.0.0.1 nor on ::1 (where the machine has IPv6), for
// a test that names a port before something binds it (a device told to move there, an address
// that must refuse). It lies below the range the system hands out for port 0, so that no other
// test's server listening on port 0 is given it meanwhile, as a port found free inside that range
// can be. Each process starts looking at a place of its own, so that tests running at once look at
// different ports. 0 when none is free.
uint16_t PortNobodyIsGiven();

// Whole-file helpers for fixtures.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);
bool FileExists(const std::string& path);

// Sets the process's time zone (TZ, then tzset) for its lifetime and puts the previous one back.
class CScopedTimeZone
{
public:
    explicit CScopedTimeZone(const char* zone);
    ~CScopedTimeZone();
    CScopedTimeZone(const CScopedTimeZone&) = delete;
    CScopedTimeZone& operator=(const CScopedTimeZone&) = delete;

private:
    bool m_had = false;
    std::string m_old;
};

// A zone whose clocks go back at midnight: in America/Santiago on 4 April 2026, 24:00 -03 becomes
// 23:00 -04, so 23:00 to 23:59:59 come twice and the day ends with the second pass (from kRepeat,
// 03:00 UTC, to kNextDay).
struct SantiagoMidnightRepeat
{
    static constexpr const char* kZone = "America/Santiago";
    static constexpr int64_t kDay = 1775271600;      // 2026-04-04 00:00 -03
    static constexpr int64_t kRepeat = 1775358000;   // 2026-04-04 23:00 -04, the second pass
    static constexpr int64_t kNextDay = 1775361600;  // 2026-04-05 00:00 -04
};

// What a child program printed on its standard output, read to its end, and how it ended.
struct ChildOutput
{
    bool started = false;  // false when the shell could not be started
    int status = -1;       // pclose's status: 0 when the program exited with 0
    std::string text;
};
// Runs a command line through the shell and waits for its end.
ChildOutput RunChild(const std::string& command);
// A FIFO for tests of readers that must refuse one. Should a reader open it and block anyway, a
// writer is opened after the time runs out, so that the test fails instead of hanging. The FIFO
// is removed at destruction.
class CScopedFifo
{
public:
    explicit CScopedFifo(const std::string& path, std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));
    ~CScopedFifo();
    CScopedFifo(const CScopedFifo&) = delete;
    CScopedFifo& operator=(const CScopedFifo&) = delete;

    bool IsMade() const { return m_made; }
    // True when a blocked reader had to be released.
    bool Released() const { return m_released.load(); }

private:
    std::string m_path;
    bool m_made = false;
    CFlag m_done;
    std::atomic<bool> m_released{false};  // set by m_guard
    std::thread m_guard;
};
}  // namespace KestrelTest

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QThread>
#include <QtCore/qtestsupport_core.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

// LeakSanitizer asks this at exit. A listing of the tests runs no test code, and what system
// libraries keep past exit must not fail the discovery of a whole program; every test run still
// checks for leaks.
extern "C" int __lsan_is_turned_off()
{
    return KestrelTest::ListingOnly() ? 1 : 0;
}

namespace KestrelTest {
namespace {
std::string g_programDir;
// Set while the program only lists its tests (CTest's discovery).
bool g_listingOnly = false;

void RemoveProgramDir()
{
    if (!g_programDir.empty() && std::getenv("KESTREL_KEEP_TEST_DIRS") == nullptr)
    {
        std::error_code ignored;
        std::filesystem::remove_all(g_programDir, ignored);
    }
}
}  // namespace

void SetUpProgramDir()
{
    g_listingOnly = GTEST_FLAG_GET(list_tests);
    const char* root = std::getenv("KESTREL_TEST_ROOT");
    std::string base = root != nullptr && *root != '\0' ? root : KESTREL_DEFAULT_TEST_ROOT;
    std::filesystem::create_directories(base);
    std::string pattern = base + "/prog-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
    {
        throw std::runtime_error("cannot create the test program folder under " + base);
    }
    g_programDir = pattern;
    setenv("KESTREL_PROGRAM_DIR", g_programDir.c_str(), 1);
    std::atexit(RemoveProgramDir);
    // The user's settings (the credential store among them) stay with this test program, so that
    // programs run side by side never share them; a program started by a test shares its parent's.
    if (std::getenv("KESTREL_TEST_CONFIG_HOME") == nullptr)
    {
        const std::string config = g_programDir + "/user-config";
        setenv("KESTREL_TEST_CONFIG_HOME", config.c_str(), 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    }
    // The session's runtime folder (the single-instance lock and socket) too; owner-only, as a
    // session's is.
    if (std::getenv("KESTREL_TEST_RUNTIME_DIR") == nullptr)
    {
        const std::string runtime = g_programDir + "/run";
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        setenv("KESTREL_TEST_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    // The sample channel thumbnail, as the program folder holds it.
    const std::filesystem::path sample = std::filesystem::path(StagedDir()) / "ChannelPicture" / "example_pic.png";
    std::error_code ignored;
    if (std::filesystem::is_regular_file(sample, ignored))
    {
        std::filesystem::create_directories(std::filesystem::path(g_programDir) / "ChannelPicture", ignored);
        std::filesystem::copy_file(sample, std::filesystem::path(g_programDir) / "ChannelPicture" / "example_pic.png",
                                   ignored);
    }
}

const std::string& ProgramDir()
{
    return g_programDir;
}

bool ListingOnly()
{
    return g_listingOnly;
}

std::string SourceDir()
{
    const char* dir = std::getenv("KESTREL_SOURCE_DIR");
    return dir != nullptr && *dir != '\0' ? dir : KESTREL_DEFAULT_SOURCE_DIR;
}

std::string StagedDir()
{
    const char* dir = std::getenv("KESTREL_STAGED_DIR");
    return dir != nullptr && *dir != '\0' ? dir : KESTREL_DEFAULT_STAGED_DIR;
}

// On the thread of the Qt application the events run meanwhile (deferred deletes too), so that queued
// calls, signals and timers reach the code under test; on any other thread, or without an
// application, the condition is asked again every 2 ms.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr && application->thread() == QThread::currentThread())
    {
        return QTest::qWaitFor(condition, static_cast<int>(timeout.count()));
    }
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= deadline)
        {
            return condition();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const std::string& path, const std::string& content)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

bool FileExists(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

CScopedTimeZone::CScopedTimeZone(const char* zone)
{
    const char* old = std::getenv("TZ");
    m_had = old != nullptr;
    m_old = old ? old : "";
    setenv("TZ", zone, 1);
    tzset();
}

CScopedTimeZone::~CScopedTimeZone()
{
    if (m_had)
    {
        setenv("TZ", m_old.c_str(), 1);
    }
    else
    {
        unsetenv("TZ");
    }
    tzset();
}

ChildOutput RunChild(const std::string& command)
{
    ChildOutput result;
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr)
    {
        return result;
    }
    result.started = true;
    char buffer[256];
    while (fgets(buffer, sizeof(buffer), child) != nullptr)
    {
        result.text += buffer;
    }
    result.status = pclose(child);
    return result;
}

CScopedFifo::CScopedFifo(const std::string& path, std::chrono::milliseconds timeout) : m_path(path)
{
    m_made = mkfifo(path.c_str(), 0600) == 0;
    if (!m_made)
    {
        return;
    }
    m_guard = std::thread([this, timeout] {
        if (m_done.WaitFor(timeout))
        {
            return;
        }
        // A blocked reader counts as one, so a writer that does not wait can open.
        int fd = open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
        {
            m_released = true;
            close(fd);
        }
    });
}

CScopedFifo::~CScopedFifo()
{
    m_done.Set();
    if (m_guard.joinable())
    {
        m_guard.join();
    }
    if (m_made)
    {
        unlink(m_path.c_str());
    }
}
bool LoopbackPortFree(uint16_t port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
    {
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool free = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return free;
}

namespace {
// Whether ::1 has the port free; true on a machine without IPv6.
bool Ipv6LoopbackPortFree(uint16_t port)
{
    const int fd = socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
    {
        return true;
    }
    const int only = 1;
    setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof(only));
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_addr = in6addr_loopback;
    address.sin6_port = htons(port);
    const bool free = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 || errno == EADDRNOTAVAIL;
    close(fd);
    return free;
}
}  // namespace

uint16_t PortNobodyIsGiven()
{
    int first = 32768;
    int last = 60999;
    std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
    if (!(range >> first >> last) || first <= 2048)
    {
        first = 32768;
    }
    const int from = first > 12000 ? 10000 : 1025;
    const int span = first - from;
    const int start = static_cast<int>(getpid() % span) * 7919 % span;
    for (int i = 0; i < span; ++i)
    {
        const auto port = static_cast<uint16_t>(from + (start + i) % span);
        if (LoopbackPortFree(port) && Ipv6LoopbackPortFree(port))
        {
            return port;
        }
    }
    return 0;
}
}  // namespace KestrelTest

/*
 * Runs the emulator as a child process and talks to it through text files and a loopback control
 * socket. Start forks, polls until the child's listing names the control port and a "list" command
 * is answered, then turns that answer into the port map that Port reads. Control opens a fresh
 * connection for each command, so it shares only the port number between calls. The child's pid
 * decides what Stop and CpuSeconds do, and -1 means there is none.
 */
#include "EmulatorProcess.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "TestSupport.h"

namespace KestrelTest {
namespace {
// The folder of this executable.
std::string ExeDir()
{
    char path[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    // readlink adds no terminator, so its count sets the length; a failure gives an empty folder.
    const std::string s(path, n > 0 ? size_t(n) : 0);
    return s.substr(0, s.rfind('/'));
}
}  // namespace

bool CEmulatorProcess::Start(const std::string& folder, const std::string& config, uint16_t controlPort)
{
    // A second Start ends the earlier child first, or its pid would be lost when m_pid is
    // overwritten.
    Stop();
    m_controlPort = controlPort;
    m_ports.clear();
    m_listing.clear();
    const std::string path = folder + "/bench-devices.json";
    {
        // The inner block closes the file, so the config is flushed before the child opens it.
        std::ofstream out(path);
        out << config;
    }
    // Beside the benchmarks; the tests find it in the program folder.
    std::string exe = ExeDir() + "/kestrel-devsim";
    if (access(exe.c_str(), X_OK) != 0)
    {
        exe = StagedDir() + "/kestrel-devsim";
    }
    const std::string log = folder + "/devsim.log";
    const std::string out = folder + "/devsim.out";
    // Taken before the fork, so the child can compare it with its parent.
    const pid_t owner = getpid();
    m_pid = fork();
    if (m_pid == 0)
    {
        // Ends with its owner, a crashed one too: it must not keep its ports for the next run.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The death signal covers only a parent that dies after prctl; one already gone shows here
        // as a different parent pid.
        if (getppid() != owner)
        {
            _exit(127);
        }
        std::freopen(out.c_str(), "w", stdout);
        std::freopen(log.c_str(), "w", stderr);
        execl(exe.c_str(), exe.c_str(), path.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    if (m_pid < 0)
    {
        return false;
    }
    // The listing is printed, and the list answers, once every listener is open.
    std::string reply;
    const bool up = WaitFor(
        [&] {
            int status = 0;
            // A child that has already exited is reaped here. Returning true ends the wait early,
            // and the pid of -1 marks the failure for the check below.
            if (waitpid(m_pid, &status, WNOHANG) == m_pid)
            {
                m_pid = -1;
                return true;
            }
            if (m_listing.empty())
            {
                std::ifstream in(out);
                const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                const size_t control = text.find("Control: ");
                // The file may be read half written, so the control line counts only once its
                // newline is there.
                if (control == std::string::npos || text.find('\n', control) == std::string::npos)
                {
                    return false;
                }
                m_listing = text;
                const size_t at = text.find("127.0.0.1:", control);
                if (m_controlPort == 0 && at != std::string::npos)
                {
                    m_controlPort = static_cast<uint16_t>(std::atoi(text.c_str() + at + 10));
                }
            }
            reply = Control("list");
            return reply.compare(0, 2, "OK") == 0;
        },
        std::chrono::seconds(30));
    if (!up || m_pid < 0)
    {
        Stop();
        return false;
    }
    // Past the "OK", each name=port word becomes an entry: "OK cam=5001" maps cam to 5001. Words
    // without "=" are skipped.
    std::istringstream words(reply.substr(2));
    std::string word;
    while (words >> word)
    {
        const size_t eq = word.find('=');
        if (eq != std::string::npos)
        {
            m_ports[word.substr(0, eq)] = static_cast<uint16_t>(std::atoi(word.c_str() + eq + 1));
        }
    }
    return true;
}

void CEmulatorProcess::Stop()
{
    if (m_pid > 0)
    {
        kill(m_pid, SIGTERM);
        // Waits for the exit, so the child leaves no zombie and its listeners are closed when Stop
        // returns.
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
}

std::string CEmulatorProcess::Control(const std::string& line) const
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
    {
        return std::string();
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_controlPort);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
    {
        const std::string text = line + "\n";
        send(fd, text.data(), text.size(), MSG_NOSIGNAL);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        char buffer[512];
        while (std::chrono::steady_clock::now() < deadline && reply.find('\n') == std::string::npos)
        {
            // Waiting in slices of 100 ms lets the loop look at the deadline again while the peer
            // is silent.
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0)
            {
                continue;
            }
            const ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
            if (n <= 0)
            {
                break;
            }
            reply.append(buffer, size_t(n));
        }
    }
    close(fd);
    return reply;
}

long CEmulatorProcess::Field(const std::string& reply, const std::string& key)
{
    // With "OK frames=12" and the key "frames", the match is at 3 and the number starts at 3 + 6 +
    // 1 = 10.
    const size_t at = reply.find(key + "=");
    return at == std::string::npos ? -1 : std::atol(reply.c_str() + at + key.size() + 1);
}

uint16_t CEmulatorProcess::Port(const std::string& name) const
{
    const auto it = m_ports.find(name);
    return it == m_ports.end() ? 0 : it->second;
}

double CEmulatorProcess::CpuSeconds() const
{
    return m_pid > 0 ? ProcessCpuSeconds(m_pid) : 0;
}

double ProcessCpuSeconds(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name stands in parentheses and may itself hold spaces or ")", so fields are
    // counted from the last one.
    const size_t close = text.rfind(')');
    if (close == std::string::npos)
    {
        return 0;
    }
    // The first word here is field 3; fields 14 and 15 are user and system time in clock ticks. At
    // 100 ticks a second, 250 ticks give 2.5 s.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
    {
        if (i == 14)
        {
            utime = std::stoull(field);
        }
        if (i == 15)
        {
            stime = std::stoull(field);
        }
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}
}  // namespace KestrelTest

/*
 * Runs one mpv process per cell and measures it from outside. Start forks the processes and gives
 * each a control socket; Property asks one process for one value through that socket, and
 * WaitShowing and Dropped are built on it. Process ids and sockets stand in two lists under the
 * same index, so process i answers on socket i. Call Start first, then WaitShowing before any
 * figure is read. Stop ends the processes and removes the sockets with their folder; Start and the
 * destructor call it too.
 */
#include "MpvPeers.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>
#include <vector>

#include "EmulatorProcess.h"

namespace KestrelBench {
std::string CMpvPeers::Find()
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');)
    {
        // An empty entry in PATH stands for the current folder, as in a shell.
        const std::string exe = (folder.empty() ? std::string(".") : folder) + "/mpv";
        if (access(exe.c_str(), X_OK) == 0)
        {
            return exe;
        }
    }
    return std::string();
}

bool CMpvPeers::Start(const std::vector<std::string>& files, const std::string& rawFormat,
                      const std::vector<MpvCell>& cells, const std::string& folder, std::string* error)
{
    // Ends an earlier set first: both lists must be empty here, or index i would no longer mean
    // cell i.
    Stop();
    const std::string exe = Find();
    if (exe.empty())
    {
        *error = "mpv is not installed (apt-get install -y mpv)";
        return false;
    }
    // Taken before the fork, so that a child can tell whether its parent is still this process.
    const pid_t owner = getpid();
    const std::string log = folder + "/mpv.log";
    // A socket's path must fit the 108 bytes of its address wherever the program runs from: the
    // sockets go to a short folder of their own under the runtime folder (or the temporary one).
    m_socketFolder = ShortFolder();
    if (m_socketFolder.empty())
    {
        *error = "no folder for mpv's control sockets";
        return false;
    }
    for (size_t i = 0; i < cells.size(); ++i)
    {
        const MpvCell& c = cells[i];
        m_sockets.push_back(m_socketFolder + "/" + std::to_string(i) + ".sock");
        // A cell of 640 by 360 at x 640, y 0 becomes "--geometry=640x360+640+0". --no-config keeps
        // the settings of the user who runs the bench out of the measurement.
        std::vector<std::string> args = {exe,
                                         "--no-config",
                                         "--msg-level=all=error",
                                         "--input-ipc-server=" + m_sockets.back(),
                                         "--vo=x11",
                                         "--hwdec=no",
                                         "--vd-lavc-threads=1",
                                         "--no-audio",
                                         "--no-border",
                                         "--keepaspect=no",
                                         "--osc=no",
                                         "--ytdl=no",
                                         "--load-stats-overlay=no",
                                         "--load-osd-console=no",
                                         "--load-auto-profiles=no",
                                         "--no-input-default-bindings",
                                         "--input-vo-keyboard=no",
                                         "--force-window=immediate",
                                         "--geometry=" + std::to_string(c.width) + "x" + std::to_string(c.height) +
                                             "+" + std::to_string(c.x) + "+" + std::to_string(c.y),
                                         "--title=peer " + std::to_string(i + 1)};
        if (!rawFormat.empty())
        {
            args.push_back("--demuxer-lavf-format=" + rawFormat);
        }
        // There must be a file for each cell: at() throws when files is the shorter list.
        args.push_back(files.at(i));
        const pid_t pid = fork();
        if (pid == 0)
        {
            prctl(PR_SET_PDEATHSIG, SIGTERM);  // ends with its owner, a crashed one too
            // The death signal is set only from the prctl call on. Had the owner ended between
            // fork and prctl, no signal would come, but the parent id would have changed, and the
            // child leaves here.
            if (getppid() != owner)
            {
                _exit(127);
            }
            std::freopen("/dev/null", "r", stdin);
            // Opened for appending, because all the processes write to the same log and must not
            // overwrite each other's lines.
            std::freopen(log.c_str(), "a", stdout);
            std::freopen(log.c_str(), "a", stderr);
            // The pointers lead into args, which stays unchanged until execv replaces the process;
            // execv needs the closing null pointer.
            std::vector<char*> argv;
            for (std::string& arg : args)
            {
                argv.push_back(arg.data());
            }
            argv.push_back(nullptr);
            execv(exe.c_str(), argv.data());
            // Reached only when execv fails. _exit skips the exit handlers and stdio buffers
            // copied from the parent. Start has counted this child as started all the same; the
            // failure shows later in WaitShowing or Running.
            _exit(127);
        }
        // The processes started before this one stay in the list until Stop or the destructor ends
        // them.
        if (pid < 0)
        {
            *error = "mpv could not be started";
            return false;
        }
        m_pids.push_back(pid);
    }
    return true;
}

int CMpvPeers::Running() const
{
    int running = 0;
    for (pid_t pid : m_pids)
    {
        int status = 0;
        // With WNOHANG, 0 means the child still runs. An ended one gives its pid once and -1 after
        // that; neither is counted.
        running += waitpid(pid, &status, WNOHANG) == 0 ? 1 : 0;
    }
    return running;
}

double CMpvPeers::CpuSeconds() const
{
    double sum = 0;
    for (pid_t pid : m_pids)
    {
        sum += KestrelTest::ProcessCpuSeconds(pid);
    }
    return sum;
}

void CMpvPeers::Stop()
{
    // All are signalled before the first wait, so that they shut down side by side and not one
    // after the other.
    for (pid_t pid : m_pids)
    {
        kill(pid, SIGTERM);
    }
    for (pid_t pid : m_pids)
    {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    m_pids.clear();
    // Only after the processes have ended: rmdir below needs an empty folder.
    for (const std::string& socket : m_sockets)
    {
        unlink(socket.c_str());
    }
    m_sockets.clear();
    if (!m_socketFolder.empty())
    {
        rmdir(m_socketFolder.c_str());
        m_socketFolder.clear();
    }
}

std::string CMpvPeers::ShortFolder()
{
    // Room for "/kxmpv-XXXXXX/NNN.sock" and the terminating zero.
    constexpr size_t kRoom = sizeof(sockaddr_un::sun_path) - 24;
    std::vector<std::string> bases;
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"})
    {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] == '/')
        {
            bases.emplace_back(value);
        }
    }
    bases.emplace_back("/tmp");
    for (const std::string& base : bases)
    {
        if (base.size() > kRoom)
        {
            continue;
        }
        std::string folder = base + "/kxmpv-XXXXXX";
        // mkdtemp writes the name it chose over the X characters, so folder then holds the real
        // path. When it fails, the next base is tried.
        if (mkdtemp(folder.data()) != nullptr)
        {
            return folder;
        }
    }
    return std::string();
}

std::string CMpvPeers::Property(size_t i, const std::string& name) const
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path as long as the field is refused too, since the copy below includes the terminating
    // zero.
    if (fd < 0 || m_sockets[i].size() >= sizeof(address.sun_path))
    {
        if (fd >= 0)
        {
            close(fd);
        }
        return std::string();
    }
    std::memcpy(address.sun_path, m_sockets[i].c_str(), m_sockets[i].size() + 1);
    std::string reply;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
    {
        // The newline ends the command for mpv. The name goes in unescaped, so it must hold no
        // quotes or backslashes.
        const std::string request = "{\"command\":[\"get_property\",\"" + name + "\"]}\n";
        if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) == ssize_t(request.size()))
        {
            // One reply line; events come as lines of their own.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            std::string text;
            char buffer[512];
            while (std::chrono::steady_clock::now() < deadline)
            {
                pollfd p{fd, POLLIN, 0};
                // Short waits, so that the deadline is looked at ten times a second even when mpv
                // stays silent.
                if (poll(&p, 1, 100) <= 0)
                {
                    continue;
                }
                const ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
                if (n <= 0)
                {
                    break;
                }
                text.append(buffer, size_t(n));
                size_t end;
                // One read may bring several lines or part of one; an unfinished line stays in
                // text for the next read.
                while ((end = text.find('\n')) != std::string::npos)
                {
                    const std::string line = text.substr(0, end);
                    text.erase(0, end + 1);
                    if (line.find("\"error\"") != std::string::npos)
                    {
                        const size_t data = line.find("\"data\":");
                        if (data != std::string::npos && line.find("\"success\"") != std::string::npos)
                        {
                            // 7 is the length of "data": with its quotes and colon. In
                            // {"data":true,"error":"success"} the value starts at 8 and ends
                            // before the comma at 12, which gives true. This suits numbers and
                            // flags, not text with commas.
                            const size_t from = data + 7;
                            reply = line.substr(from, line.find_first_of(",}", from) - from);
                        }
                        close(fd);
                        return reply;
                    }
                }
            }
        }
    }
    close(fd);
    return reply;
}

bool CMpvPeers::WaitShowing(int seconds)
{
    // One deadline for all the processes together. A socket that does not exist yet gives an empty
    // answer and is asked again.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (size_t i = 0; i < m_pids.size(); ++i)
    {
        while (Property(i, "vo-configured") != "true")
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    return true;
}

long CMpvPeers::Dropped()
{
    long sum = 0;
    for (size_t i = 0; i < m_pids.size(); ++i)
    {
        for (const char* name : {"frame-drop-count", "decoder-frame-drop-count"})
        {
            // An empty answer counts as 0, so a process that does not reply adds nothing to the
            // sum.
            sum += std::atol(Property(i, name).c_str());
        }
    }
    return sum;
}
}  // namespace KestrelBench

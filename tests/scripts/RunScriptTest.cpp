// The run command as a user starts it: scripts/run.sh on this build tree, in a session of its own,
// brings up the demo emulator and the client; the test then ends it by its process group and
// checks that nothing of it is left. The client runs in a program folder of the test, provisioned
// beforehand by the start-up runner (a registered super user with automatic login), so that it
// reaches its main window without anyone typing and the build's own program folder stays untouched.

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "StartupTestSupport.h"
#include "TestSupport.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::seconds;

const std::string kBuildDir = KESTREL_RUN_BUILD_DIR;
const char* const kControl = "127.0.0.1:7060";
const char* const kShownLine = "[KestrelMain] The main window is shown.";

// Waits until the condition holds, looking again every 200 ms; false when the time ran out.
bool WaitUntil(const std::function<bool()>& condition, Clock::duration timeout)
{
    const Clock::time_point deadline = Clock::now() + timeout;
    while (!condition())
    {
        if (Clock::now() >= deadline)
        {
            return condition();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return true;
}

// The environment of this process with the given names set (an empty value removes the name).
std::vector<std::string> Environment(const std::map<std::string, std::string>& changes)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        const std::string text(*entry);
        if (changes.count(text.substr(0, text.find('='))) == 0)
        {
            result.push_back(text);
        }
    }
    for (const auto& change : changes)
    {
        if (!change.second.empty())
        {
            result.push_back(change.first + "=" + change.second);
        }
    }
    return result;
}

// Starts a program with its output (both streams) in a file, in a session and process group of
// its own when asked; -1 when it cannot start.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& output,
            bool ownSession)
{
    std::vector<char*> argv;
    for (const std::string& arg : args)
    {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : env)
    {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // The signals a user's shell leaves at their defaults, whatever the test runner set.
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE})
    {
        sigaddset(&defaults, signal);
    }
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, static_cast<short>(POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK |
                                                       (ownSession ? POSIX_SPAWN_SETSID : 0)));
    pid_t pid = -1;
    const int failure = posix_spawn(&pid, argv[0], &files, &attr, argv.data(), envp.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&files);
    return failure == 0 ? pid : -1;
}

// The exit status of a child that ends within the time; -1 when it does not (it is killed then)
// or does not exit normally.
int WaitForExit(pid_t pid, Clock::duration timeout)
{
    int status = 0;
    pid_t done = 0;
    WaitUntil([&] { return (done = waitpid(pid, &status, WNOHANG)) != 0; }, timeout);
    if (done == 0)
    {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
    }
    return done == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct CProcessInfo
{
    pid_t pid = 0;
    std::string name;
    char state = '?';
    pid_t parent = 0;
    pid_t group = 0;
};

std::vector<CProcessInfo> Processes()
{
    std::vector<CProcessInfo> result;
    DIR* proc = opendir("/proc");
    if (proc == nullptr)
    {
        return result;
    }
    while (dirent* entry = readdir(proc))
    {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0')
        {
            continue;
        }
        // "pid (name) state parent group ...": the name may hold spaces and parentheses.
        const std::string stat = KestrelTest::ReadFile("/proc/" + std::string(entry->d_name) + "/stat");
        const std::string::size_type open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open)
        {
            continue;
        }
        CProcessInfo info;
        info.pid = static_cast<pid_t>(pid);
        info.name = stat.substr(open + 1, close - open - 1);
        std::istringstream rest(stat.substr(close + 1));
        rest >> info.state >> info.parent >> info.group;
        result.push_back(info);
    }
    closedir(proc);
    return result;
}

// The processes of the group, and those handed to this process after their parent ended
// (this process is their subreaper).
std::vector<CProcessInfo> LeftOver(pid_t group)
{
    std::vector<CProcessInfo> result;
    for (const CProcessInfo& info : Processes())
    {
        if (info.group == group || info.parent == getpid())
        {
            result.push_back(info);
        }
    }
    return result;
}

// "name(pid state)" of each process.
std::string Described(const std::vector<CProcessInfo>& processes)
{
    std::string result;
    for (const CProcessInfo& info : processes)
    {
        result += (result.empty() ? "" : ", ") + info.name + "(" + std::to_string(info.pid) + " " + info.state + ")";
    }
    return result;
}

// True while the process runs (not ended, not a zombie).
bool Runs(pid_t pid)
{
    for (const CProcessInfo& info : Processes())
    {
        if (info.pid == pid)
        {
            return info.state != 'Z';
        }
    }
    return false;
}

bool GroupHolds(pid_t group, const std::string& name)
{
    for (const CProcessInfo& info : Processes())
    {
        if (info.group == group && info.name == name && info.state != 'Z')
        {
            return true;
        }
    }
    return false;
}

// Reaps what has ended of the children of this process (the group's members come to it as
// their subreaper).
void ReapEnded()
{
    int status = 0;
    while (waitpid(-1, &status, WNOHANG) > 0)
    {
    }
}

// The value of an entry of the build tree's CMake cache; empty when it has none.
std::string CacheValue(const std::string& cache, const std::string& name)
{
    std::istringstream lines(cache);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.compare(0, name.size() + 1, name + ":") == 0)
        {
            const std::string::size_type equals = line.find('=');
            return equals == std::string::npos ? std::string() : line.substr(equals + 1);
        }
    }
    return std::string();
}

// The cache's settings without CMake's own bookkeeping (INTERNAL entries, which a second configure
// may still fill in).
std::string CacheSettings(const std::string& cache)
{
    std::istringstream lines(cache);
    std::string settings;
    for (std::string line; std::getline(lines, line);)
    {
        if (line.find(":INTERNAL=") == std::string::npos)
        {
            settings += line + "\n";
        }
    }
    return settings;
}

// Every file of a folder with its size and change time, to see that nothing wrote into it.
std::string FolderState(const std::string& folder)
{
    std::ostringstream state;
    std::error_code failure;
    for (fs::recursive_directory_iterator it(folder, failure), end; !failure && it != end; it.increment(failure))
    {
        struct stat st;
        if (lstat(it->path().c_str(), &st) == 0)
        {
            state << it->path().string() << ' ' << st.st_size << ' ' << st.st_mtim.tv_sec << '.' << st.st_mtim.tv_nsec
                  << '\n';
        }
    }
    return state.str();
}

// What the emulator's control port answers to "list"; empty when nothing answers.
std::string ControlList(const std::string& output)
{
    const pid_t pid =
        Spawn({kBuildDir + "/bin/kestrel-devsim", "ctl", kControl, "list"}, Environment({}), output, false);
    // The control command bounds its own connection and reply.
    const int status = pid > 0 ? WaitForExit(pid, seconds(30)) : -1;
    return status == 0 ? KestrelTest::ReadFile(output) : std::string();
}

bool LogShowsMainWindow(const std::string& folder)
{
    std::error_code failure;
    for (fs::directory_iterator it(folder + "/Log", failure), end; !failure && it != end; it.increment(failure))
    {
        const std::string name = it->path().filename().string();
        if (name.compare(0, 10, "ClientLog_") == 0 &&
            KestrelTest::ReadFile(it->path().string()).find(kShownLine) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

// Ends the group of the run command: TERM, and KILL to what is left after the bound.
class CRunGroup
{
public:
    explicit CRunGroup(pid_t leader) : m_leader(leader) {}
    ~CRunGroup() { End(seconds(30)); }
    CRunGroup(const CRunGroup&) = delete;
    CRunGroup& operator=(const CRunGroup&) = delete;

    // True when the group was empty within the bound after TERM (KILL was not needed).
    bool End(Clock::duration bound)
    {
        if (m_leader <= 0)
        {
            return true;
        }
        kill(-m_leader, SIGTERM);
        const bool ended = WaitUntil([this] { return Empty(); }, bound);
        if (!ended)
        {
            m_leftAfterTerm = LeftOver(m_leader);
            kill(-m_leader, SIGKILL);
            WaitUntil([this] { return Empty(); }, seconds(10));
        }
        ReapEnded();
        m_leftAtEnd = LeftOver(m_leader);
        // What left the group is ended by its process id.
        for (const CProcessInfo& info : m_leftAtEnd)
        {
            kill(info.pid, SIGKILL);
        }
        WaitUntil(
            [this] {
                ReapEnded();
                return LeftOver(m_leader).empty();
            },
            seconds(10));
        m_leader = -1;
        return ended;
    }

    const std::vector<CProcessInfo>& LeftAfterTerm() const { return m_leftAfterTerm; }
    const std::vector<CProcessInfo>& LeftAtEnd() const { return m_leftAtEnd; }

private:
    bool Empty()
    {
        ReapEnded();
        return LeftOver(m_leader).empty();
    }

    pid_t m_leader;
    std::vector<CProcessInfo> m_leftAfterTerm;
    std::vector<CProcessInfo> m_leftAtEnd;
};
}  // namespace

TEST(RunScript, BringsUpTheEmulatorAndTheClientThenEndsWithItsProcessGroup)
{
    // The run command configures the tree again with its own settings (the build type is passed on):
    // only a tree they match is used.
    const std::string cache = KestrelTest::ReadFile(kBuildDir + "/CMakeCache.txt");
    const std::string launcher = std::system("command -v ccache >/dev/null 2>&1") == 0 ? "ccache" : "";
    if (CacheValue(cache, "CMAKE_GENERATOR") != "Ninja" || CacheValue(cache, "CMAKE_BUILD_TYPE").empty() ||
        CacheValue(cache, "CMAKE_CXX_COMPILER_LAUNCHER") != launcher ||
        CacheValue(cache, "CMAKE_C_COMPILER_LAUNCHER") != launcher)
    {
        GTEST_SKIP() << "scripts/build.sh would configure " << kBuildDir
                     << " anew (Ninja, a build type, compiler launcher \"" << launcher << "\") and rebuild it";
    }
    ASSERT_TRUE(ControlList(KestrelTest::ProgramDir() + "/before.out").empty())
        << "an emulator already answers at " << kControl << "; stop it first";

    // A program folder of the shipped files, provisioned by a run of the start-up that registers
    // the super user, switches automatic login on and quits at the main window.
    const std::string folder = KestrelTest::ProgramDir() + "/client";
    std::string error;
    ASSERT_TRUE(KestrelAppTest::StageProgramFolder(folder, &error)) << error;
    const std::string provision = KestrelTest::ProgramDir() + "/provision.out";
    const pid_t runner = Spawn({KESTREL_STARTUP_RUNNER},
                               Environment({{"KESTREL_PROGRAM_DIR", folder},
                                            {"QT_QPA_PLATFORM", "offscreen"},
                                            {"KESTREL_TEST_AUTOLOGIN", "1"},
                                            {"KESTREL_TEST_QUIT", "1"}}),
                               provision, false);
    ASSERT_GT(runner, 0);
    ASSERT_EQ(WaitForExit(runner, seconds(90)), 0) << KestrelTest::ReadFile(provision);
    ASSERT_TRUE(KestrelTest::FileExists(folder + "/AutoLogin.ini")) << KestrelTest::ReadFile(provision);
    // What the client writes from here on is the run command's.
    fs::remove_all(folder + "/Log");

    const std::string staged = FolderState(KestrelTest::StagedDir());
    // The emulator's output goes to a file of the test, not the one of the build tree.
    const std::string devsimLog = KestrelTest::ProgramDir() + "/devsim.log";
    const std::string buildLog = kBuildDir + "/devsim.log";
    struct stat before = {};
    const bool hadBuildLog = lstat(buildLog.c_str(), &before) == 0;
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const std::string output = KestrelTest::ProgramDir() + "/run.out";
    // As a user runs it, but on this tree and its build type, in the provisioned folder, and on
    // the display of the test's environment (none: the command takes Xvfb itself).
    const pid_t leader = Spawn({KestrelTest::SourceDir() + "/scripts/run.sh"},
                               Environment({{"KESTREL_BUILD_DIR", kBuildDir},
                                            {"KESTREL_BUILD_TYPE", CacheValue(cache, "CMAKE_BUILD_TYPE")},
                                            {"KESTREL_PROGRAM_DIR", folder},
                                            {"KESTREL_DEVSIM_LOG", devsimLog},
                                            {"QT_QPA_PLATFORM", ""}}),
                               output, true);
    ASSERT_GT(leader, 0);
    CRunGroup group(leader);

    bool emulatorUp = false;
    bool shown = false;
    bool ended = false;
    const bool cameUp = WaitUntil(
        [&] {
            const std::string list = emulatorUp ? std::string() : ControlList(KestrelTest::ProgramDir() + "/ctl.out");
            emulatorUp =
                emulatorUp || (list.compare(0, 2, "OK") == 0 && list.find(" DVR-Lobby=8000") != std::string::npos);
            shown = shown || LogShowsMainWindow(folder);
            // The command's shell ends early when a step fails.
            ended = !Runs(leader);
            return (emulatorUp && shown) || ended;
        },
        seconds(120));
    const std::string says = KestrelTest::ReadFile(output);
    EXPECT_TRUE(cameUp && !ended) << "the run command ended or did not come up in time:\n" << says;
    EXPECT_TRUE(emulatorUp) << says;
    EXPECT_TRUE(shown) << says << "\nclient log folder: " << folder << "/Log";
    EXPECT_TRUE(GroupHolds(leader, "kestrel-devsim")) << says;
    EXPECT_TRUE(GroupHolds(leader, "Kestrel")) << says;
    // Its install and build steps had nothing to do, and its configure step changed nothing.
    EXPECT_NE(says.find("ninja: no work to do."), std::string::npos) << says;
    EXPECT_EQ(CacheSettings(KestrelTest::ReadFile(kBuildDir + "/CMakeCache.txt")), CacheSettings(cache));
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0'))
    {
        EXPECT_NE(says.find("No display: the client runs under Xvfb.\n"), std::string::npos) << says;
        EXPECT_TRUE(GroupHolds(leader, "Xvfb")) << says;
    }

    const bool endedByTerm = group.End(seconds(30));
    EXPECT_TRUE(group.LeftAtEnd().empty()) << "left running: " << Described(group.LeftAtEnd());
    EXPECT_TRUE(endedByTerm) << "not ended by TERM: " << Described(group.LeftAfterTerm());
    prctl(PR_SET_CHILD_SUBREAPER, 0);
    EXPECT_EQ(FolderState(KestrelTest::StagedDir()), staged) << "the run wrote into " << KestrelTest::StagedDir();
    EXPECT_NE(KestrelTest::ReadFile(devsimLog).find("Control:"), std::string::npos) << devsimLog;
    struct stat after = {};
    const bool hasBuildLog = lstat(buildLog.c_str(), &after) == 0;
    EXPECT_EQ(hasBuildLog, hadBuildLog) << buildLog;
    if (hadBuildLog && hasBuildLog)
    {
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec) << "the run wrote into " << buildLog;
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec) << "the run wrote into " << buildLog;
    }
}

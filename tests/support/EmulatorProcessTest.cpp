// The emulator process of the walks and the benchmarks.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <string>

#include "EmulatorProcess.h"
#include "TestSupport.h"

namespace {
// The process has ended (a zombie nobody reaps counts as ended).
bool Ended(pid_t pid)
{
    if (kill(pid, 0) != 0)
    {
        return errno == ESRCH;
    }
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}
}  // namespace

// An owner that dies without stopping it (a crashed walk) takes the emulator with it: it must not
// keep its ports from the next run.
TEST(EmulatorProcess, EndsWithAnOwnerThatDiesWithoutStoppingIt)
{
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t owner = fork();
    ASSERT_GE(owner, 0);
    if (owner == 0)
    {
        close(pipeFds[0]);
        KestrelTest::CEmulatorProcess emulator;
        const pid_t pid = emulator.Start(KestrelTest::ProgramDir(), R"({"control":{"port":0},"devices":[]})", 0)
                              ? emulator.Pid()
                              : -1;
        const ssize_t written = write(pipeFds[1], &pid, sizeof pid);
        _exit(written == sizeof pid ? 0 : 1);
    }
    close(pipeFds[1]);
    pid_t emulator = -1;
    const ssize_t got = read(pipeFds[0], &emulator, sizeof emulator);
    close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(owner, &status, 0), owner);
    ASSERT_EQ(got, ssize_t(sizeof emulator));
    ASSERT_GT(emulator, 0) << "the emulator did not come up; see " << KestrelTest::ProgramDir() << "/devsim.log";
    const bool ended = KestrelTest::WaitFor([emulator] { return Ended(emulator); }, std::chrono::seconds(15));
    if (!ended)
    {
        kill(emulator, SIGKILL);
    }
    EXPECT_TRUE(ended);
}

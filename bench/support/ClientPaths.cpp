/*
 * Runs benchmark cases once per path, each in a fresh process of this same executable, and gathers
 * the lines left in one temporary file whose name every child is given. RunEveryPath splits the
 * comma-separated paths and has RunOnPath start and wait for one child at a time. A failed run is
 * listed in missing and raises worst, and the remaining runs still go on. XServerPid stands apart
 * and looks up the process of the X server behind DISPLAY.
 */
#include "ClientPaths.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace KestrelBench {
// Matches on the command line, so a server started without the display as an argument of its own
// gives -1, as does an unset DISPLAY.
pid_t XServerPid()
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr)
    {
        return -1;
    }
    std::string name = display;
    name = name.substr(0, name.find('.'));  // ":99.0" -> ":99"
    for (const auto& entry : std::filesystem::directory_iterator("/proc"))
    {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos)
        {
            continue;
        }
        std::ifstream in(entry.path() / "cmdline");
        std::vector<std::string> args;
        for (std::string arg; std::getline(in, arg, '\0');)
        {
            args.push_back(arg);
        }
        // Kernel threads have an empty cmdline, and a process may have ended since the listing;
        // args[0] needs this check.
        if (args.empty())
        {
            continue;
        }
        const std::string exe = std::filesystem::path(args[0]).filename().string();
        if ((exe == "Xvfb" || exe == "Xorg") && std::find(args.begin(), args.end(), name) != args.end())
        {
            return pid_t(std::stol(pid));
        }
    }
    return -1;
}

int RunOnPath(const std::string& path, const std::vector<std::string>& args)
{
    const pid_t pid = fork();
    if (pid == 0)
    {
        setenv("QT_QPA_PLATFORM", path == "raster" ? "offscreen" : "xcb", 1);
        std::vector<char*> argv;
        static char self[] = "/proc/self/exe";
        argv.push_back(self);
        for (const std::string& arg : args)
        {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        execv(self, argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal has no exit code and counts as 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// "a,,b" gives an empty middle part; empty text gives no parts.
std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
    {
        parts.push_back(part);
    }
    return parts;
}

PathRuns RunEveryPath(const std::string& paths, const std::vector<std::string>& cases, const std::string& seconds)
{
    PathRuns runs;
    // A writable array, since mkstemp puts the final name into it.
    char rows[] = "/tmp/kestrel_bench_rows_XXXXXX";
    const int fd = mkstemp(rows);
    if (fd < 0)
    {
        runs.missing.push_back(std::string("every run (no row file: ") + std::strerror(errno) + ")");
        runs.worst = 1;
        return runs;
    }
    close(fd);
    for (const std::string& path : Split(paths))
    {
        if (path != "raster" && std::getenv("DISPLAY") == nullptr)
        {
            runs.missing.push_back(path + " (no display: run under xvfb-run -a)");
            runs.worst = std::max(runs.worst, 1);
            continue;
        }
        for (const std::string& name : cases)
        {
            const int status = RunOnPath(path, {"--child", path, name, "--seconds", seconds, "--rows", rows});
            if (status != 0)
            {
                runs.missing.push_back(path + " " + name);
                runs.worst = std::max(runs.worst, status);
            }
        }
    }
    std::ifstream in(rows);
    for (std::string line; std::getline(in, line);)
    {
        runs.rows.push_back(line);
    }
    std::remove(rows);
    return runs;
}
}  // namespace KestrelBench

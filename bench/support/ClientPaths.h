#pragma once
// The client's drawing paths the GUI benchmarks run on, each in a process of its own (a process
// decides its path once): "client" is the client as it starts under Xvfb (the xcb platform),
// "gl" the same with OpenGL allowed on Mesa's software rasteriser, "raster" the offscreen
// platform. Also the X server whose CPU a run reports and a comma list reader.
//
// Threads: any.

#include <sys/types.h>

#include <string>
#include <vector>

namespace KestrelBench {
// The X server of $DISPLAY when it runs on this machine as Xvfb or Xorg; -1 when it is not found.
pid_t XServerPid();

// Runs this executable again with args on the path's platform; its exit status (1 when it died).
int RunOnPath(const std::string& path, const std::vector<std::string>& args);

// "a,b,c" as its parts.
std::vector<std::string> Split(const std::string& text);

// What the runs of every path and case gave: the table rows the children wrote, and the runs that
// did not measure, with why; worst is the highest exit status of a child (1 for a path without a
// display).
struct PathRuns
{
    std::vector<std::string> rows;
    std::vector<std::string> missing;
    int worst = 0;
};
// Runs this executable as "--child <path> <case> --seconds <seconds> --rows <file>" for every path and
// case, each in a process of its own on its path; the children append their rows to one temporary
// file, read and removed here. Paths other than "raster" need $DISPLAY.
PathRuns RunEveryPath(const std::string& paths, const std::vector<std::string>& cases, const std::string& seconds);
}  // namespace KestrelBench

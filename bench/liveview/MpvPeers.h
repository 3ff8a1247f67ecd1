#pragma once
// The peer the live view is measured beside: Debian's mpv, one process per stream, each showing a
// stream file in a borderless window of a live view cell's size at the cell's place on the same X
// server (`--vo=x11 --hwdec=no`, one decoding thread). mpv is no dependency of the
// client or of its tests: Find says whether it is installed.
//
// Threads: the owner's thread.

#include <sys/types.h>

#include <string>
#include <vector>

namespace KestrelBench {
struct MpvCell
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class CMpvPeers
{
public:
    CMpvPeers() = default;
    ~CMpvPeers() { Stop(); }
    CMpvPeers(const CMpvPeers&) = delete;
    CMpvPeers& operator=(const CMpvPeers&) = delete;

    // The mpv executable on PATH; empty when it is not installed.
    static std::string Find();

    // Starts one mpv per cell, cell i on files[i] (raw H.264 or H.265 in Annex B when `rawFormat`
    // names the demuxer, "h264" or "hevc", else any file mpv reads), their errors into folder's
    // "mpv.log", their control sockets in a short folder of their own; false with the reason when one did not start.
    bool Start(const std::vector<std::string>& files, const std::string& rawFormat, const std::vector<MpvCell>& cells,
               const std::string& folder, std::string* error);
    // Waits until every process shows video in its window (at most the seconds); false when one
    // does not.
    bool WaitShowing(int seconds);
    // Pictures the processes dropped so far (their video output's and their decoders' drops).
    long Dropped();
    // How many of the started processes still run.
    int Running() const;
    // User plus system CPU seconds of every running process.
    double CpuSeconds() const;
    void Stop();

private:
    // A property of process i through its control socket; empty when it does not answer.
    std::string Property(size_t i, const std::string& name) const;

    // A new folder with a short path for the control sockets; empty when none could be made.
    static std::string ShortFolder();

    std::vector<pid_t> m_pids;
    std::vector<std::string> m_sockets;
    std::string m_socketFolder;  // made by Start, removed by Stop
};
}  // namespace KestrelBench

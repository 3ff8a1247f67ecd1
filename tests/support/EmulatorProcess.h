#pragma once
// kestrel-devsim as a process of its own (for the end-to-end walks, and for the benchmarks, so that
// the client's CPU is measured alone): started on a device file whose "control" port it opens on
// loopback (port 0: any free port, read back from the listing it prints), asked there for the
// devices' ports, sent control lines, stopped.
//
// The emulator ends with the thread that started it (the owner's end, a crash too, stops it).
//
// Threads: Start and Stop on the owner's thread; Control and the reads from any thread once started.

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>

namespace KestrelTest {
class CEmulatorProcess
{
public:
    CEmulatorProcess() = default;
    ~CEmulatorProcess() { Stop(); }
    CEmulatorProcess(const CEmulatorProcess&) = delete;
    CEmulatorProcess& operator=(const CEmulatorProcess&) = delete;

    // Writes config (JSON with "control":{"port":controlPort}) into folder, starts the emulator
    // beside this executable, else in the program folder (what it prints into folder/devsim.out, its errors into
    // folder/devsim.log) and waits at most 30 s until its control port lists the devices; false
    // when it did not come up. With controlPort 0 the port is the one its listing names.
    bool Start(const std::string& folder, const std::string& config, uint16_t controlPort);
    void Stop();

    // What the emulator printed at its start: a line per device with address, port and login,
    // then the control command.
    const std::string& Listing() const { return m_listing; }
    uint16_t ControlPort() const { return m_controlPort; }

    // One command line, one reply line; empty when nothing answers within 5 s.
    std::string Control(const std::string& line) const;
    // A number after "key=" in a reply; -1 when absent.
    static long Field(const std::string& reply, const std::string& key);

    uint16_t Port(const std::string& name) const;
    size_t DeviceCount() const { return m_ports.size(); }
    pid_t Pid() const { return m_pid; }
    double CpuSeconds() const;

private:
    pid_t m_pid = -1;
    uint16_t m_controlPort = 0;
    std::string m_listing;
    std::map<std::string, uint16_t> m_ports;
};

// User plus system CPU seconds of a process.
double ProcessCpuSeconds(pid_t pid);
// The control port to ask for: any free one, which the emulator's listing names (a port chosen
// here could be one the system has lent to another connection).
constexpr uint16_t kAnyPort = 0;
}  // namespace KestrelTest

// kestrel-devsim: runs the devices of a JSON file, or sends one control command to a running emulator.

#include <arpa/inet.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "DevSim.h"
#include "KXSecureLink.h"
#include "SimResetKey.h"

namespace {
std::atomic<bool> g_stop{false};

void OnSignal(int)
{
    g_stop.store(true);
}

int Usage()
{
    fprintf(stderr,
            "usage: kestrel-devsim CONFIG.json\n"
            "       kestrel-devsim ctl [ADDRESS:]PORT COMMAND...\n"
            "       kestrel-devsim answer KEYFILE [SECRET]   (prints the answer file of a device's key file)\n"
            "commands: list | status DEV | alarm DEV KIND [CHANNEL] [type=N input=N disks=1,2 serial=S "
            "length=N]\n"
            "          | drop DEV logins|streams|all|relays | silent DEV on|off | refuse DEV ERROR|off\n"
            "          | lock DEV USER on|off | active DEV on|off | online DEV on|off\n");
    return 2;
}

int Control(int argc, char** argv)
{
    if (argc < 4)
    {
        return Usage();
    }
    std::string target = argv[2];
    std::string host = "127.0.0.1";
    std::string portText = target;
    size_t colon = target.rfind(':');
    if (colon != std::string::npos)
    {
        host = target.substr(0, colon);
        portText = target.substr(colon + 1);
        if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        {
            host = host.substr(1, host.size() - 2);
        }
    }
    if (host != "127.0.0.1" && host != "localhost" && host != "::1")
    {
        fprintf(stderr, "the control interface is on loopback only\n");
        return 2;
    }
    char* end = nullptr;
    long port = strtol(portText.c_str(), &end, 10);
    if (!end || *end || port <= 0 || port > 65535)
    {
        return Usage();
    }
    std::string line;
    for (int i = 3; i < argc; ++i)
    {
        line += (i > 3 ? " " : "") + std::string(argv[i]);
    }
    line += "\n";
    bool timedOut = false;
    int fd = kxwire::ConnectTcp(host, static_cast<uint16_t>(port), kxwire::Clock::now() + std::chrono::seconds(3),
                                &timedOut);
    if (fd < 0)
    {
        fprintf(stderr, "no emulator answers at %s:%ld\n", host.c_str(), port);
        return 1;
    }
    send(fd, line.data(), line.size(), MSG_NOSIGNAL);
    std::string reply;
    auto deadline = kxwire::Clock::now() + std::chrono::seconds(5);
    char buffer[512];
    while (kxwire::Clock::now() < deadline && reply.find('\n') == std::string::npos && reply.size() < 65536)
    {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
        {
            continue;
        }
        ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
        if (n <= 0)
        {
            break;
        }
        reply.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    fputs(reply.c_str(), stdout);
    return reply.compare(0, 2, "OK") == 0 ? 0 : 1;
}

const char* RoleText(const devsim::SimDeviceConfig& c)
{
    switch (c.role)
    {
        case devsim::SimRole::Resolver:
            return "IP server / DDNS resolver";
        case devsim::SimRole::StreamServer:
            return "stream-media server";
        default:
            return "device";
    }
}
}  // namespace

// Prints the answer file to a key file that a device handed out for a password reset.
int Answer(int argc, char** argv)
{
    if (argc != 3 && argc != 4)
    {
        return Usage();
    }
    FILE* file = fopen(argv[2], "rb");
    if (!file)
    {
        fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    char buffer[1024];
    const size_t n = fread(buffer, 1, sizeof(buffer), file);
    fclose(file);
    const std::string answer =
        devsim::MakeAnswerFile(argc == 4 ? argv[3] : devsim::SimDeviceConfig().resetSecret, std::string(buffer, n));
    if (answer.empty())
    {
        fprintf(stderr, "%s is not a key file\n", argv[2]);
        return 1;
    }
    fputs(answer.c_str(), stdout);
    return 0;
}

int main(int argc, char** argv)
{
    if (argc >= 2 && std::string(argv[1]) == "ctl")
    {
        return Control(argc, argv);
    }
    if (argc >= 2 && std::string(argv[1]) == "answer")
    {
        return Answer(argc, argv);
    }
    if (argc != 2 || argv[1][0] == '-')
    {
        return Usage();
    }
    devsim::SimConfig config;
    std::string error;
    if (!devsim::LoadConfigFile(argv[1], &config, &error))
    {
        fprintf(stderr, "kestrel-devsim: %s\n", error.c_str());
        return 1;
    }
    devsim::CDevSim sim;
    if (!sim.Configure(config, &error) || !sim.Start(&error))
    {
        fprintf(stderr, "kestrel-devsim: %s\n", error.c_str());
        return 1;
    }
    signal(SIGINT, OnSignal);
    signal(SIGTERM, OnSignal);
    signal(SIGPIPE, SIG_IGN);
    printf("Device emulator running (127.0.0.1 and ::1):\n");
    for (const std::string& name : sim.DeviceNames())
    {
        const devsim::SimDeviceConfig* c = sim.DeviceConfig(name);
        printf("  %-22s %-26s 127.0.0.1:%-5u serial %s", name.c_str(), RoleText(*c), sim.Port(name),
               c->serial.empty() ? "-" : c->serial.c_str());
        if (!c->active)
        {
            printf("  (inactive: activate it with a password first)");
        }
        else if (!c->users.empty())
        {
            printf("  login %s / %s", c->users.front().name.c_str(), c->users.front().password.c_str());
        }
        printf("\n");
    }
    if (sim.ControlPort())
    {
        printf("Control: kestrel-devsim ctl 127.0.0.1:%u list\n", sim.ControlPort());
    }
    if (sim.DiscoveryPort())
    {
        printf("LAN discovery: 127.0.0.1:%u (UDP)\n", sim.DiscoveryPort());
    }
    fflush(stdout);
    while (!g_stop.load())
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    sim.Stop();
    return 0;
}

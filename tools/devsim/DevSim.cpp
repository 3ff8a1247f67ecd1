/*
 * Runs the simulated devices as one unit and steers them by name from direct calls, a text control
 * port or timed alarms. Configure copies the settings and creates the devices, Start opens
 * listeners and helper threads in stages, and Stop ends the callers before what they call. Control
 * lines arrive on the control server's thread and are split into checked words before they reach a
 * device. The scheduler's thread turns due events into an AlarmSpec and passes it to RaiseAlarm.
 * Both helpers hold a plain pointer to the CDevSim, so Stop must join them before it goes away.
 */
#include "DevSim.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <random>
#include <sstream>
#include <thread>

#include "SimDevice.h"
#include "SimDiscovery.h"
#include "SimStreamServer.h"

namespace devsim {
namespace {
using kxwire::Clock;

// Bounds a command both while it is received and when a caller hands a line straight to Control.
constexpr size_t kMaxControlLine = 512;

// Accepts decimal, or hexadecimal with a 0x prefix, within low to high inclusive; out is written
// on success alone. 0x1100 gives 4352, while 010 is decimal 10 since base 8 is not used. Twelve
// characters leave room for the largest bound used here, 4294967295 or 0xFFFFFFFF, and stay far
// below what a long long can hold.
bool ParseNumber(const std::string& text, int64_t low, int64_t high, int64_t* out)
{
    if (text.empty() || text.size() > 12)
    {
        return false;
    }
    size_t used = 0;
    long long value;
    try
    {
        // The size must exceed 2, so a bare 0x is read as decimal, where stoll stops after the 0
        // and the length test below refuses it.
        int base = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') ? 16 : 10;
        value = std::stoll(text, &used, base);
    }
    catch (...)
    {
        // stoll throws when the text has no digits at all, as with a word like abc.
        return false;
    }
    // used is where stoll stopped: for 12ab it is 2 of 4 characters, so trailing text is refused
    // instead of ignored.
    if (used != text.size() || value < low || value > high)
    {
        return false;
    }
    *out = value;
    return true;
}

// Allows letters, digits and the few marks that names, key=value options and comma lists need.
bool ValidToken(const std::string& word)
{
    if (word.empty() || word.size() > 64)
    {
        return false;
    }
    for (char c : word)
    {
        // isalnum is undefined for a negative char, hence the cast.
        if (!(isalnum(static_cast<unsigned char>(c)) || strchr("_.:=,-", c)))
        {
            return false;
        }
    }
    return true;
}

// Exactly one blank separates words: a leading or doubled blank is refused, while one trailing
// blank passes because the word before it is already stored. error is set on each false return,
// and words may then hold part of the line.
bool SplitLine(const std::string& line, std::vector<std::string>* words, std::string* error)
{
    if (line.size() > kMaxControlLine)
    {
        *error = "line too long";
        return false;
    }
    words->clear();
    std::string word;
    for (char c : line)
    {
        if (c == ' ')
        {
            if (word.empty())
            {
                *error = "words are separated by one blank";
                return false;
            }
            words->push_back(word);
            word.clear();
        }
        else if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7E)
        {
            *error = "only printable ASCII is accepted";
            return false;
        }
        else
        {
            word += c;
        }
    }
    if (!word.empty())
    {
        words->push_back(word);
    }
    // Words are checked after the whole line proved printable, so the bad word can be echoed in
    // the one-line reply without bringing a line break into it.
    for (const std::string& w : *words)
    {
        if (!ValidToken(w))
        {
            *error = "bad word \"" + w.substr(0, 64) + "\"";
            return false;
        }
    }
    if (words->empty())
    {
        *error = "empty command";
        return false;
    }
    return true;
}

// Leaves value alone on any other word; Control then falls through its tests to the closing error
// reply.
bool OnOff(const std::string& word, bool* value)
{
    if (word == "on")
    {
        *value = true;
        return true;
    }
    if (word == "off")
    {
        *value = false;
        return true;
    }
    return false;
}

struct KindName
{
    const char* name;
    uint32_t command;
    uint32_t type;
};

// Names must stay unique, as the lookup runs through the whole table and a later match would
// overwrite an earlier one. A type number has a meaning only together with its command: 1 is
// hddfull under 0x4000 and traverse under 0x1102.
const KindName kKinds[] = {
    {"input", 0x4000, 0},          {"hddfull", 0x4000, 1},     {"videoloss", 0x4000, 2}, {"motion", 0x4000, 3},
    {"hddunformatted", 0x4000, 4}, {"hdderror", 0x4000, 5},    {"mask", 0x4000, 6},      {"standard", 0x4000, 7},
    {"illegal", 0x4000, 8},        {"signal", 0x4000, 9},      {"record", 0x4000, 10},   {"raid", 0x4000, 12},
    {"resolution", 0x4000, 13},    {"old", 0x1100, 3},         {"traverse", 0x1102, 1},  {"intrusion", 0x1102, 8},
    {"facesnap", 0x1112, 0},       {"scenechange", 0x1130, 0}, {"audio", 0x1150, 1},     {"audiomutation", 0x1150, 2},
    {"defocus", 0x1151, 0},
};
}  // namespace

// first is the index of the kind word, 2 for a control line such as alarm cam1 motion 3. Fields
// that no word sets keep what alarm held on entry. On false, alarm may be partly filled and is not
// to be raised.
bool ParseAlarmArguments(const std::vector<std::string>& words, size_t first, AlarmSpec* alarm, std::string* error)
{
    // KIND [CHANNEL] [type=N] [input=N] [disks=1,2] [serial=S] [length=N]
    if (first >= words.size())
    {
        *error = "alarm needs a kind";
        return false;
    }
    const std::string& kind = words[first];
    bool known = false;
    for (const KindName& k : kKinds)
    {
        if (kind == k.name)
        {
            alarm->command = k.command;
            alarm->alarmType = k.type;
            known = true;
        }
    }
    int64_t number = 0;
    // A kind that is no name may be a number, which sets the command alone. With a fresh
    // AlarmSpec, the kind 0x1102 therefore goes out with type 3 unless type= follows.
    if (!known)
    {
        if (!ParseNumber(kind, 0, 0xFFFF, &number))
        {
            *error = "unknown alarm kind \"" + kind + "\"";
            return false;
        }
        alarm->command = static_cast<uint32_t>(number);
    }
    size_t i = first + 1;
    // The channel is optional and known by its lack of an equals sign, so it can stand just after
    // the kind and nowhere else.
    if (i < words.size() && words[i].find('=') == std::string::npos)
    {
        if (!ParseNumber(words[i], 0, 255, &number))
        {
            *error = "channel must be 0 to 255";
            return false;
        }
        alarm->channel = static_cast<int>(number);
        ++i;
    }
    for (; i < words.size(); ++i)
    {
        const std::string& w = words[i];
        size_t eq = w.find('=');
        if (eq == std::string::npos)
        {
            *error = "expected key=value, got \"" + w + "\"";
            return false;
        }
        std::string key = w.substr(0, eq);
        std::string value = w.substr(eq + 1);
        // The range test is part of each condition, so a bad value falls through to the bad option
        // error: input=160 is reported as a whole. A repeated key overwrites the earlier value,
        // except disks, which adds to the list.
        if (key == "type" && ParseNumber(value, 0, 0xFFFF, &number))
        {
            alarm->alarmType = static_cast<uint32_t>(number);
        }
        else if (key == "input" && ParseNumber(value, 0, 159, &number))
        {
            alarm->alarmInput = static_cast<uint32_t>(number);
        }
        else if (key == "length" && ParseNumber(value, 0, 65536, &number))
        {
            alarm->lengthOverride = number;
        }
        else if (key == "serial" && !value.empty() && value.size() <= 47)
        {
            alarm->claimedSerial = value;
        }
        else if (key == "disks" && !value.empty())
        {
            // disks=1,2 adds 1 and 2. An empty item between two commas fails in ParseNumber, while
            // a comma at the end passes because getline finds nothing after it.
            std::stringstream list(value);
            std::string item;
            while (std::getline(list, item, ','))
            {
                if (!ParseNumber(item, 1, 33, &number))
                {
                    *error = "disks are numbers 1 to 33";
                    return false;
                }
                alarm->disks.push_back(static_cast<int>(number));
            }
        }
        else
        {
            *error = "bad option \"" + w + "\"";
            return false;
        }
    }
    return true;
}

// ---- Control interface -------------------------------------------------------------------------
class CControlServer
{
public:
    explicit CControlServer(CDevSim* owner) : m_owner(owner) {}
    ~CControlServer() { Stop(); }

    // Listens before the thread exists, so the loop has a valid m_fd from its first round and a
    // failed bind leaves no thread to join.
    bool Start(uint16_t port, uint16_t* bound)
    {
        m_fd = kxwire::ListenLoopback(AF_INET, port, bound);
        if (m_fd < 0)
        {
            return false;
        }
        m_thread = std::thread([this] { Loop(); });
        return true;
    }

    // May be called again, as the destructor does after CDevSim::Stop: the thread is then no
    // longer joinable and m_fd is -1. The join can wait for a command that is still being
    // executed.
    void Stop()
    {
        m_stopping.store(true);
        if (m_thread.joinable())
        {
            m_thread.join();
        }
        // Closed after the join, since the loop uses m_fd until then and the number could be
        // reused by another descriptor.
        if (m_fd >= 0)
        {
            close(m_fd);
            m_fd = -1;
        }
    }

private:
    // Serves one client at a time on this thread, so commands from the control port do not overlap
    // one another; further clients wait in the listen queue.
    void Loop()
    {
        while (!m_stopping.load())
        {
            pollfd p{m_fd, POLLIN, 0};
            // The 200 ms timeout bounds how long an idle loop takes to notice m_stopping.
            if (poll(&p, 1, 200) <= 0)
            {
                continue;
            }
            int fd = accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0)
            {
                Serve(fd);
                close(fd);
            }
        }
    }

    // One line in (at most 512 bytes, ended by a line feed, within 5 s), one line out.
    void Serve(int fd)
    {
        std::string line;
        auto deadline = Clock::now() + std::chrono::seconds(5);
        bool complete = false;
        char buffer[256];
        // The deadline covers the whole line, not one read: a client that sends a byte per second
        // is still dropped after 5 s and cannot hold up the loop. Polling in steps of 100 ms also
        // lets Stop end the wait early.
        while (!complete && Clock::now() < deadline && !m_stopping.load())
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
            // Bytes after the line feed in the same read are dropped, so a connection carries one
            // command.
            for (ssize_t i = 0; i < n; ++i)
            {
                if (buffer[i] == '\n')
                {
                    complete = true;
                    break;
                }
                line += buffer[i];
            }
            // Checked after each read, so line cannot grow past 512 + 256 = 768 bytes.
            if (line.size() > kMaxControlLine)
            {
                break;
            }
        }
        std::string reply;
        // A line feed found beyond the limit still sets complete, so the length is tested again. A
        // carriage return counts at this point: 512 characters plus one are refused.
        if (!complete || line.size() > kMaxControlLine)
        {
            reply = "ERR expected one line of at most 512 bytes\n";
        }
        else
        {
            if (!line.empty() && line.back() == '\r')
            {
                line.pop_back();
            }
            reply = m_owner->Control(line) + "\n";
        }
        // MSG_NOSIGNAL makes a client that has already gone a failed send, where a SIGPIPE could
        // end the process.
        send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    CDevSim* m_owner;
    int m_fd = -1;
    // Atomic because Stop writes it on another thread while Loop and Serve read it without a lock.
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

// ---- Scripted and random alarms ----------------------------------------------------------------
class CAlarmScheduler
{
public:
    explicit CAlarmScheduler(CDevSim* owner) : m_owner(owner) {}
    ~CAlarmScheduler() { Stop(); }

    // Fills m_events without the lock, which works because the thread starts afterwards. Times
    // count from this call, so a script entry with atMs 5000 is due 5 s after it, and a random
    // entry is first due after one full mean interval. With no events there is no thread, and Stop
    // has nothing to join.
    void Start(const SimConfig& config)
    {
        auto now = Clock::now();
        for (const SimDeviceConfig& d : config.devices)
        {
            for (const SimScriptAlarm& s : d.script)
            {
                m_events.push_back({now + std::chrono::milliseconds(s.atMs), d.name, s, false, 0});
            }
            if (d.randomAlarmMs > 0)
            {
                m_events.push_back({now + std::chrono::milliseconds(d.randomAlarmMs), d.name, SimScriptAlarm(), true,
                                    d.randomAlarmMs});
            }
        }
        if (!m_events.empty())
        {
            m_thread = std::thread([this] { Loop(); });
        }
    }

    void Stop()
    {
        {
            // Set under the lock so the change cannot fall between the loop's test of m_stopping
            // and its sleep, which would lose the wake-up.
            std::lock_guard<std::mutex> lock(m_lock);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
        {
            m_thread.join();
        }
    }

private:
    // An alarm still to come. Random events use meanMs and leave alarm at its defaults; scripted
    // ones use alarm and have meanMs 0.
    struct Event
    {
        Clock::time_point at;
        std::string device;
        SimScriptAlarm alarm;
        bool random;
        int meanMs;
    };

    // Holds m_lock except while an alarm is being raised. The earliest event is looked up anew in
    // each round, so m_events needs no order. The loop ends by itself once the last one-time event
    // is gone.
    void Loop()
    {
        // The fixed seed gives the same sequence of draws in each run.
        std::mt19937 random(12345);
        std::unique_lock<std::mutex> lock(m_lock);
        while (!m_stopping && !m_events.empty())
        {
            auto next = std::min_element(m_events.begin(), m_events.end(),
                                         [](const Event& a, const Event& b) { return a.at < b.at; });
            // With the predicate, wait_until returns true just when stopping; a timeout returns
            // false and means the event is due.
            if (m_wake.wait_until(lock, next->at, [this] { return m_stopping; }))
            {
                break;
            }
            if (Clock::now() < next->at)
            {
                continue;
            }
            AlarmSpec spec;
            if (next->random)
            {
                static const uint32_t kCommands[] = {0x4000, 0x4000, 0x4000, 0x1102, 0x1112, 0x1130, 0x1150, 0x1151};
                // 0x4000 fills three of the eight places, so it is three times as likely as each
                // other command.
                spec.command = kCommands[random() % 8];
                static const uint32_t kTypes[] = {0, 2, 3, 6};
                // Types fit the command as in kKinds: 0x4000 draws input, videoloss, motion or
                // mask, 0x1102 traverse or intrusion, 0x1150 audio or audiomutation, and the rest
                // take 0.
                spec.alarmType = spec.command == 0x4000   ? kTypes[random() % 4]
                                 : spec.command == 0x1102 ? (random() % 2 ? 1u : 8u)
                                 : spec.command == 0x1150 ? 1u + random() % 2
                                                          : 0u;
                const SimDeviceConfig* c = m_owner->DeviceConfig(next->device);
                int channels = c ? c->analogChannels + c->ipChannels : 0;
                // A device without channels keeps channel -1, which stands for the first, and the
                // remainder by zero below is avoided.
                if (c && channels > 0)
                {
                    // i runs over the analog channels and then the IP ones. With 4 analog from 1
                    // and 2 IP from 33, i = 3 gives 4 and i = 5 gives 33 + 5 - 4 = 34.
                    int i = static_cast<int>(random() % static_cast<unsigned>(channels));
                    spec.channel =
                        i < c->analogChannels ? c->startChannel + i : c->startDChannel + i - c->analogChannels;
                    spec.alarmInput = c->alarmInputs > 0 ? random() % static_cast<unsigned>(c->alarmInputs) : 0;
                }
                // Draws from half the mean to just under one and a half times it, so a mean of
                // 1000 gives 500 to 1499 ms. meanMs cannot be 0 here, as Start adds random events
                // for positive intervals alone.
                next->at +=
                    std::chrono::milliseconds(next->meanMs / 2 + random() % static_cast<unsigned>(next->meanMs));
            }
            else
            {
                spec.command = next->alarm.command;
                spec.alarmType = next->alarm.alarmType;
                spec.channel = next->alarm.channel;
                spec.alarmInput = next->alarm.alarmInput;
                // Steps from the planned time, not from now, so the time spent on delivery does
                // not shift later repeats.
                if (next->alarm.repeatMs > 0)
                {
                    next->at += std::chrono::milliseconds(next->alarm.repeatMs);
                }
            }
            // Copied first, because erasing the event invalidates next and the string in it.
            std::string device = next->device;
            if (!next->random && next->alarm.repeatMs == 0)
            {
                m_events.erase(next);
            }
            // Released during delivery so that Stop can set m_stopping meanwhile; the loop sees it
            // once it holds the lock again.
            lock.unlock();
            m_owner->RaiseAlarm(device, spec);
            lock.lock();
        }
    }

    CDevSim* m_owner;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stopping = false;      // guarded by m_lock
    std::vector<Event> m_events;  // guarded by m_lock
    std::thread m_thread;
};

// ---- The emulator ------------------------------------------------------------------------------
CDevSim::CDevSim() = default;

// Joins the threads that use this object before its members go. It is defined here because the
// unique_ptr members need their classes complete.
CDevSim::~CDevSim()
{
    Stop();
}

bool CDevSim::Configure(const SimConfig& config, std::string* error)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_started)
    {
        *error = "already started";
        return false;
    }
    for (const SimDeviceConfig& d : config.devices)
    {
        // Find returns the first match, so a second device of the same name could not be reached.
        // Repeats within one config are caught too, as its earlier devices are already in
        // m_devices.
        for (const auto& existing : m_devices)
        {
            if (existing->Config().name == d.name)
            {
                *error = "device name \"" + d.name + "\" is used twice";
                return false;
            }
        }
        m_devices.push_back(std::make_unique<CSimDevice>(this, d));
        m_config.devices.push_back(d);
    }
    if (config.controlEnabled)
    {
        m_config.controlEnabled = true;
        m_config.controlPort = config.controlPort;
    }
    if (config.discoveryEnabled)
    {
        m_config.discoveryEnabled = true;
        m_config.discoveryPort = config.discoveryPort;
    }
    return true;
}

bool CDevSim::Start(std::string* error)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_started)
        {
            return true;
        }
        // Set before the stages run, so Configure refuses to add devices while the lists are being
        // walked.
        m_started = true;
    }
    // All device ports are opened before any device accepts, so a port that is taken fails the
    // start before a client is served.
    for (auto& device : m_devices)
    {
        if (!device->Listen(error))
        {
            Stop();
            return false;
        }
    }
    for (auto& device : m_devices)
    {
        device->StartAccepting();
    }
    for (auto& device : m_devices)
    {
        const SimDeviceConfig& c = device->Config();
        // Other roles get a null entry to keep m_streamServers parallel to m_devices, which
        // StreamServer relies on.
        auto server = c.role == SimRole::StreamServer ? std::make_unique<CSimStreamServer>(this, c) : nullptr;
        if (server && !server->Start(error))
        {
            Stop();
            return false;
        }
        m_streamServers.push_back(std::move(server));
    }
    if (m_config.controlEnabled)
    {
        m_control = std::make_unique<CControlServer>(this);
        if (!m_control->Start(m_config.controlPort, &m_controlPort))
        {
            *error = "cannot listen for control on 127.0.0.1:" + std::to_string(m_config.controlPort);
            Stop();
            return false;
        }
    }
    if (m_config.discoveryEnabled)
    {
        // Discovery gets plain pointers; the devices stay owned by m_devices, whose list is fixed
        // by now.
        std::vector<CSimDevice*> devices;
        for (auto& device : m_devices)
        {
            devices.push_back(device.get());
        }
        m_discovery = std::make_unique<CSimDiscovery>(devices);
        if (!m_discovery->Start(m_config.discoveryPort, &m_discoveryPort))
        {
            *error = "cannot listen for discovery on 127.0.0.1:" + std::to_string(m_config.discoveryPort);
            Stop();
            return false;
        }
    }
    // Started last, so scripted times count from the moment when all listeners are up.
    m_scheduler = std::make_unique<CAlarmScheduler>(this);
    m_scheduler->Start(m_config);
    return true;
}

// Ends the sources of work first: scheduler and control server call into the devices, so they are
// joined before any device stops. The null checks let it run after a partial Start, or with no
// Start at all.
void CDevSim::Stop()
{
    if (m_scheduler)
    {
        m_scheduler->Stop();
    }
    if (m_control)
    {
        m_control->Stop();
    }
    if (m_discovery)
    {
        m_discovery->Stop();
    }
    for (auto& server : m_streamServers)
    {
        if (server)
        {
            server->Stop();  // its relays log out of the devices first
        }
    }
    // Side by side: each device's accept loop takes up to its poll period to notice the stop.
    std::vector<std::thread> stops;
    for (auto& device : m_devices)
    {
        // device refers to the vector element itself, so the capture stays valid when the loop
        // moves on.
        stops.emplace_back([&device] { device->Stop(); });
    }
    for (std::thread& stop : stops)
    {
        stop.join();
    }
}

std::vector<std::string> CDevSim::DeviceNames() const
{
    std::vector<std::string> names;
    for (const auto& d : m_devices)
    {
        names.push_back(d->Config().name);
    }
    return names;
}

// Exact, case-sensitive match. The pointer stays owned by m_devices, and callers must expect null,
// which the methods below turn into false, 0 or null.
CSimDevice* CDevSim::Find(const std::string& device) const
{
    for (const auto& d : m_devices)
    {
        if (d->Config().name == device)
        {
            return d.get();
        }
    }
    return nullptr;
}

// Both sizes are tested because m_streamServers is empty until Start and shorter than m_devices
// while it fills.
CSimStreamServer* CDevSim::StreamServer(const std::string& device) const
{
    for (size_t i = 0; i < m_devices.size() && i < m_streamServers.size(); ++i)
    {
        if (m_devices[i]->Config().name == device)
        {
            return m_streamServers[i].get();
        }
    }
    return nullptr;
}

uint16_t CDevSim::Port(const std::string& device) const
{
    CSimDevice* d = Find(device);
    return d ? d->Port() : 0;
}

const SimDeviceConfig* CDevSim::DeviceConfig(const std::string& device) const
{
    CSimDevice* d = Find(device);
    return d ? &d->Config() : nullptr;
}

// True means that the device exists, even if nobody received the alarm. The count goes to
// delivered, which may be null and is not written for an unknown name.
bool CDevSim::RaiseAlarm(const std::string& device, const AlarmSpec& alarm, int* delivered)
{
    CSimDevice* d = Find(device);
    if (!d)
    {
        return false;
    }
    int count = d->RaiseAlarm(alarm);
    if (delivered)
    {
        *delivered = count;
    }
    return true;
}

bool CDevSim::DropConnections(const std::string& device, bool logins, bool streams)
{
    CSimDevice* d = Find(device);
    if (d)
    {
        d->Drop(logins, streams);
    }
    return d != nullptr;
}

// Tells a server without relays, 0, from a device that is no running server, -1; Control words its
// reply by that sign.
int CDevSim::DropRelays(const std::string& device)
{
    CSimStreamServer* server = StreamServer(device);
    return server != nullptr ? server->DropRelays() : -1;
}

bool CDevSim::SetSilent(const std::string& device, bool silent)
{
    CSimDevice* d = Find(device);
    if (d)
    {
        d->SetSilent(silent);
    }
    return d != nullptr;
}

bool CDevSim::RefuseLogins(const std::string& device, uint32_t error)
{
    CSimDevice* d = Find(device);
    if (d)
    {
        d->SetRefuse(error);
    }
    return d != nullptr;
}

// False covers both an unknown device and a refused user name, so Control looks the device up
// first to tell them apart.
bool CDevSim::LockUser(const std::string& device, const std::string& user, bool locked)
{
    CSimDevice* d = Find(device);
    return d && d->LockUser(user, locked);
}

bool CDevSim::SetActive(const std::string& device, bool active)
{
    CSimDevice* d = Find(device);
    if (d)
    {
        d->SetActive(active);
    }
    return d != nullptr;
}

bool CDevSim::SetOnline(const std::string& device, bool online)
{
    CSimDevice* d = Find(device);
    if (d)
    {
        d->SetOnline(online);
    }
    return d != nullptr;
}

// An unknown name gives 0, here and in the counters below, the same as an idle device.
int CDevSim::ActiveStreams(const std::string& device) const
{
    CSimDevice* d = Find(device);
    return d ? d->ActiveStreams() : 0;
}

int CDevSim::ArmedSessions(const std::string& device) const
{
    CSimDevice* d = Find(device);
    return d ? d->ArmedSessions() : 0;
}

uint64_t CDevSim::StreamRequests(const std::string& device) const
{
    CSimDevice* d = Find(device);
    return d ? d->StreamRequests() : 0;
}

uint64_t CDevSim::FramesSent(const std::string& device) const
{
    CSimDevice* d = Find(device);
    return d ? d->FramesSent() : 0;
}

// The first device in configuration order that matches either key wins, so a serial match does not
// take precedence over a name match further up. The outputs are written on success alone.
bool CDevSim::Resolve(const std::string& name, const std::string& serial, std::string* address, uint16_t* port) const
{
    for (const auto& d : m_devices)
    {
        const SimDeviceConfig& c = d->Config();
        // Resolvers are passed over so that a lookup does not lead back to a resolver.
        if (c.role == SimRole::Resolver)
        {
            continue;
        }
        // An empty key matches nothing; otherwise a query without a serial would hit the first
        // device that has none.
        if ((!serial.empty() && c.serial == serial) || (!name.empty() && c.ddnsName == name))
        {
            *address = "127.0.0.1";
            *port = d->Port();
            return true;
        }
    }
    return false;
}

// Commands have the form verb, device, arguments; list alone takes no device. The device is looked
// up before most verbs are tested, so a wrong verb with a wrong name reports the name. A known
// verb with the wrong number of words drops through to the closing reply.
std::string CDevSim::Control(const std::string& line)
{
    std::vector<std::string> words;
    std::string error;
    if (!SplitLine(line, &words, &error))
    {
        return "ERR " + error;
    }
    const std::string& verb = words[0];
    if (verb == "list" && words.size() == 1)
    {
        // A device cam1 on port 8000 adds cam1=8000, which is how a control client learns
        // ephemeral ports.
        std::string reply = "OK";
        for (const auto& d : m_devices)
        {
            reply += " " + d->Config().name + "=" + std::to_string(d->Port());
        }
        return reply;
    }
    if (words.size() < 2)
    {
        return "ERR unknown command or missing device";
    }
    CSimDevice* device = Find(words[1]);
    if (!device)
    {
        return "ERR no device \"" + words[1] + "\"";
    }
    bool flag = false;
    if (verb == "alarm")
    {
        AlarmSpec spec;
        if (!ParseAlarmArguments(words, 2, &spec, &error))
        {
            return "ERR " + error;
        }
        return "OK delivered=" + std::to_string(device->RaiseAlarm(spec));
    }
    if (verb == "drop" && words.size() == 3 && words[2] == "relays")
    {
        const int dropped = DropRelays(words[1]);
        return dropped < 0 ? "ERR \"" + words[1] + "\" is no stream-media server"
                           : "OK dropped=" + std::to_string(dropped);
    }
    if (verb == "drop" && words.size() == 3 && (words[2] == "logins" || words[2] == "streams" || words[2] == "all"))
    {
        // logins gives true and false, streams gives false and true, and all gives true twice.
        device->Drop(words[2] != "streams", words[2] != "logins");
        return "OK";
    }
    if (verb == "silent" && words.size() == 3 && OnOff(words[2], &flag))
    {
        device->SetSilent(flag);
        return "OK";
    }
    if (verb == "refuse" && words.size() == 3)
    {
        int64_t code = 0;
        // off leaves code at 0, which ends the refusing. An explicit 0 is out of range, so off is
        // the one way to say it.
        if (words[2] != "off" && !ParseNumber(words[2], 1, 0xFFFF, &code))
        {
            return "ERR refuse takes an error number or off";
        }
        device->SetRefuse(static_cast<uint32_t>(code));
        return "OK";
    }
    if (verb == "refuse-config" && words.size() == 4)
    {
        int64_t command = 0;
        int64_t code = 0;
        // off skips the number check of the last word and passes code 0, as it does for ptzrefuse
        // below.
        if (!ParseNumber(words[2], 1, 0xFFFFFFFFLL, &command) ||
            (words[3] != "off" && !ParseNumber(words[3], 1, 0xFFFF, &code)))
        {
            return "ERR refuse-config takes a command number and an error number or off";
        }
        device->SetRefuseConfig(static_cast<uint32_t>(command), static_cast<uint32_t>(code));
        return "OK";
    }
    if (verb == "ptzrefuse" && words.size() == 5)
    {
        // ptzrefuse DEVICE CHANNEL COMMAND ERROR|off
        int64_t channel = 0;
        int64_t command = 0;
        int64_t code = 0;
        if (!ParseNumber(words[2], 1, 255, &channel) || !ParseNumber(words[3], 1, 255, &command) ||
            (words[4] != "off" && !ParseNumber(words[4], 1, 0xFFFF, &code)))
        {
            return "ERR ptzrefuse takes a channel, a PTZ command and an error number or off";
        }
        CSimPtz* ptz = device->Ptz(static_cast<int>(channel));
        if (ptz == nullptr)
        {
            return "ERR no PTZ on channel " + words[2];
        }
        ptz->RefuseCommand(static_cast<uint32_t>(command), static_cast<uint32_t>(code));
        return "OK";
    }
    if (verb == "lock" && words.size() == 4 && OnOff(words[3], &flag))
    {
        return device->LockUser(words[2], flag) ? "OK" : "ERR no user \"" + words[2] + "\"";
    }
    if (verb == "active" && words.size() == 3 && OnOff(words[2], &flag))
    {
        device->SetActive(flag);
        return "OK";
    }
    if (verb == "online" && words.size() == 3 && OnOff(words[2], &flag))
    {
        device->SetOnline(flag);
        // Being offline turns away new connections, so the ones already open are dropped here as
        // well. CDevSim::SetOnline does not do this by itself.
        if (!flag)
        {
            device->Drop(true, true);
        }
        return "OK";
    }
    if (verb == "status" && words.size() == 2)
    {
        return "OK streams=" + std::to_string(device->ActiveStreams()) +
               " armed=" + std::to_string(device->ArmedSessions()) + " frames=" + std::to_string(device->FramesSent());
    }
    return "ERR unknown command \"" + verb + "\" or wrong arguments";
}
}  // namespace devsim

#include "SimDevice.h"
#include "SimSettings.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <ctime>
#include <tuple>

#include "KXLocalTime.h"
#include "LiveSource.h"
#include "MediaLoop.h"
#include "TestPicture.h"
#include "SimStream.h"

namespace devsim {
namespace {
using kxwire::Clock;

// SDK error numbers the device answers with.
constexpr uint32_t kErrPassword = 1;
constexpr uint32_t kErrChannel = 4;
constexpr uint32_t kErrParameter = 17;
constexpr uint32_t kErrNotSupported = 23;
constexpr uint32_t kErrOperation = 29;
constexpr uint32_t kErrUserLocked = 153;
constexpr uint32_t kErrNotActivated = 250;

constexpr auto kHandshakeTime = std::chrono::seconds(10);
constexpr double kViewStep = 5.0;    // degrees between the pictures of a PTZ camera
constexpr uint16_t kViewFrames = 5;  // frames of one view's loop
constexpr uint32_t kMaxGenericBlock = 1024 * 1024;

enum class Scope
{
    Device,
    Channel,
    AlarmIn,
    Zero,
    Time,
    AlarmOut,  // 0 to 31 the device's own outputs, 32 + j its IP alarm output j
};

struct BlockDef
{
    uint32_t get;
    uint32_t set;
    uint32_t size;
    Scope scope;
    bool lengthFirst = true;  // the record leads with its size
};

const BlockDef kBlocks[] = {
    {NET_KX_GET_DEVICECFG, NET_KX_SET_DEVICECFG, sizeof(NET_KX_DEVICECFG), Scope::Device},
    {NET_KX_GET_TIMECFG, NET_KX_SET_TIMECFG, sizeof(NET_KX_TIME), Scope::Time},
    {NET_KX_GET_PICCFG_V30, NET_KX_SET_PICCFG_V30, sizeof(NET_KX_PICCFG_V30), Scope::Channel},
    {NET_KX_GET_ALARMINCFG_V30, NET_KX_SET_ALARMINCFG_V30, sizeof(NET_KX_ALARMINCFG_V30), Scope::AlarmIn},
    {NET_KX_GET_NET_DISKCFG, NET_KX_SET_NET_DISKCFG, sizeof(NET_KX_NET_DISKCFG), Scope::Device},
    {NET_KX_GET_COMPRESSCFG_V30, NET_KX_SET_COMPRESSCFG_V30, sizeof(NET_KX_COMPRESSIONCFG_V30), Scope::Channel},
    {NET_KX_GET_IPALARMININFO, NET_KX_SET_IPALARMININFO, sizeof(NET_KX_IPALARMININFO), Scope::Device},
    {NET_KX_GET_IPPARACFG_V40, NET_KX_SET_IPPARACFG_V40, sizeof(NET_KX_IPPARACFG_V40), Scope::Device},
    {NET_KX_GET_ZEROCHANCFG, NET_KX_SET_ZEROCHANCFG, sizeof(NET_KX_ZEROCHANCFG), Scope::Zero},
    {NET_KX_GET_ZERO_ZOOM, NET_KX_SET_ZERO_ZOOM, sizeof(NET_KX_ZERO_ZOOMCFG), Scope::Zero},
    {NET_KX_GET_HDCFG, NET_KX_SET_HDCFG, sizeof(NET_KX_HDCFG), Scope::Device},
    {NET_KX_GET_NETCFG_MULTI, NET_KX_SET_NETCFG_MULTI, sizeof(NET_KX_NETCFG_MULTI), Scope::Device},
    {NET_KX_GET_NETWORK_BONDING, NET_KX_SET_NETWORK_BONDING, sizeof(NET_KX_NETWORK_BONDING), Scope::Device},
    {NET_KX_GET_FISHEYECFG, NET_KX_SET_FISHEYECFG, NET_KX_FISHEYECFG_SIZE, Scope::Channel},
    {NET_KX_GET_DEVICECFG_V40, 0, sizeof(NET_KX_DEVICECFG_V40), Scope::Device},
    {NET_KX_GET_VIDEOOUTCFG_V30, NET_KX_SET_VIDEOOUTCFG_V30, sizeof(NET_KX_VIDEOOUT_V30), Scope::Device},
    {NET_KX_GET_IPALARMOUTCFG, NET_KX_SET_IPALARMOUTCFG, sizeof(NET_KX_IPALARMOUTCFG), Scope::Device},
    {NET_KX_GET_ALARMOUTCFG_V30, NET_KX_SET_ALARMOUTCFG_V30, sizeof(NET_KX_ALARMOUTCFG_V30), Scope::AlarmOut},
    {NET_KX_GET_DECODERCFG_V30, NET_KX_SET_DECODERCFG_V30, sizeof(NET_KX_DECODERCFG_V30), Scope::Channel},
    {NET_KX_GET_AUDIO_INPUT, NET_KX_SET_AUDIO_INPUT, sizeof(tagNET_KX_AUDIO_INPUT_PARAM), Scope::Channel, false},
    // picture page

    // quality page
    {NET_KX_GET_AUDIO_COMPRESSCFG, NET_KX_SET_AUDIO_COMPRESSCFG, sizeof(tagNET_KX_COMPRESSION_AUDIO), Scope::Channel,
     false},
    {NET_KX_GET_ACCESS_CAMERA_INFO, 0, sizeof(tagNET_KX_ACCESS_CAMERA_INFO), Scope::Channel},
    {NET_KX_GET_CCDPARAMCFG, 0, sizeof(tagNET_KX_CAMERAPARAMCFG), Scope::Channel},

    // schedule page
    {NET_KX_GET_HOLIDAY_PARAM_CFG, 0, sizeof(tagNET_KX_HOLIDAY_PARAM_CFG), Scope::Device},
    {NET_KX_GET_HOLIDAY_RECORD, NET_KX_SET_HOLIDAY_RECORD, sizeof(tagNET_KX_HOLIDAY_RECORD), Scope::Channel},
    {NET_KX_GET_SCHED_CAPTURECFG, NET_KX_SET_SCHED_CAPTURECFG, sizeof(tagNET_KX_SCHED_CAPTURECFG), Scope::Channel},

    // display, motion, tampering and video-loss pages
    {NET_KX_GET_SHOWSTRING_V30, NET_KX_SET_SHOWSTRING_V30, sizeof(NET_KX_SHOWSTRING_V30), Scope::Channel},
    {NET_KX_GET_MOTION_HOLIDAY_HANDLE, NET_KX_SET_MOTION_HOLIDAY_HANDLE, sizeof(tagNET_KX_HOLIDAY_HANDLE),
     Scope::Channel},
    {NET_KX_GET_VILOST_HOLIDAY_HANDLE, NET_KX_SET_VILOST_HOLIDAY_HANDLE, sizeof(tagNET_KX_HOLIDAY_HANDLE),
     Scope::Channel},
    {NET_KX_GET_HIDE_HOLIDAY_HANDLE, NET_KX_SET_HIDE_HOLIDAY_HANDLE, sizeof(tagNET_KX_HOLIDAY_HANDLE), Scope::Channel},

    // recording and capture dialogs
    {NET_KX_GET_RECORDCFG_V30, NET_KX_SET_RECORDCFG_V30, sizeof(NET_KX_RECORD_V30), Scope::Channel},
    {NET_KX_GET_STREAM_CABAC, NET_KX_SET_STREAM_CABAC, sizeof(tagNET_KX_STREAM_CABAC), Scope::Channel},
    {NET_KX_GET_JPEG_CAPTURE_CFG, NET_KX_SET_JPEG_CAPTURE_CFG, sizeof(tagNET_KX_JPEG_CAPTURE_CFG), Scope::Channel},

};

const BlockDef* FindBlock(uint32_t command, bool set)
{
    for (const BlockDef& b : kBlocks)
    {
        if (command != 0 && (set ? b.set : b.get) == command)
        {
            return &b;
        }
    }
    return nullptr;
}

void CopyText(uint8_t* field, size_t size, const std::string& text)
{
    memset(field, 0, size);
    memcpy(field, text.data(), std::min(size, text.size()));
}

// Resolution code of the compression record for a picture size.
uint8_t ResolutionCode(int width, int height)
{
    struct
    {
        int w, h;
        uint8_t code;
    } const table[] = {{352, 288, 1}, {176, 144, 2}, {640, 480, 16}, {1280, 720, 19}, {1920, 1080, 27}};
    for (const auto& e : table)
    {
        if (e.w == width && e.h == height)
        {
            return e.code;
        }
    }
    return 1;
}

// Picture sizes of the JPEG size indexes the emulator serves.
bool JpegSize(uint16_t index, int* width, int* height)
{
    struct
    {
        uint16_t index;
        int w, h;
    } const table[] = {{0, 352, 288}, {1, 176, 144}, {2, 704, 576}, {5, 1280, 720}, {6, 640, 480}, {9, 1920, 1080}};
    for (const auto& e : table)
    {
        if (e.index == index)
        {
            *width = e.w;
            *height = e.h;
            return true;
        }
    }
    return false;
}

// The picture step a PTZ camera at a position shows.
KxDevsim::PtzView ViewOf(const PtzPosition& p)
{
    KxDevsim::PtzView v;
    v.pan = static_cast<int>(std::lround(p.pan / kViewStep) * kViewStep) % 360;
    v.tilt = static_cast<int>(std::lround(p.tilt / kViewStep) * kViewStep);
    v.zoom100 = static_cast<int>(std::lround(p.zoom * 4)) * 25;
    return v;
}

void AppendStatus(std::vector<uint8_t>* reply, uint32_t status)
{
    reply->resize(sizeof(kxwire::ResponseHead));
    memcpy(reply->data(), &status, sizeof(status));
}

// What a device keeps across its restarts, as a device keeps it across reboots: its login salt
// and the password keys derived with it, for each device made in this process (by name and
// serial). The emulator of the next test in the process derives no key its devices derived before.
// Guarded by g_keptLock, a leaf lock.
struct KeptLogin
{
    uint8_t salt[kxwire::kLoginSaltSize] = {};
    std::map<std::tuple<uint32_t, std::string, std::string>, std::array<uint8_t, 32>> keys;  // (cost, user, password)
};
std::mutex g_keptLock;

std::map<std::string, KeptLogin>& KeptLogins()
{
    static std::map<std::string, KeptLogin> kept;
    return kept;
}

std::string LoginOwner(const SimDeviceConfig& config)
{
    return config.name + '\n' + config.serial;
}
}  // namespace

CSimDevice::CSimDevice(CDevSim* owner, const SimDeviceConfig& config)
    : m_owner(owner),
      m_config(config),
      m_port(config.port),
      m_active(config.active),
      m_clockOffset(config.clockOffsetSeconds)
{
    for (const SimUser& user : m_config.users)
    {
        m_passwords[user.name] = user.password;
    }
    {
        std::lock_guard<std::mutex> lock(g_keptLock);
        auto [kept, made] = KeptLogins().try_emplace(LoginOwner(m_config));
        if (made)
        {
            kxwire::RandomBytes(kept->second.salt, sizeof(kept->second.salt));
        }
        memcpy(m_loginSalt, kept->second.salt, sizeof(m_loginSalt));
    }
    InitDiscovery();
    RecordingSetup setup;
    setup.serial = m_config.serial.empty() ? m_config.name : m_config.serial;
    setup.recordDays = m_config.recordDays;
    setup.fileSeconds = m_config.recordFileSeconds;
    setup.pictureIntervalSeconds = m_config.pictureIntervalSeconds;
    setup.motionEventsPerDay = m_config.motionEventsPerDay;
    setup.cardRecordsPerDay = m_config.cardRecordsPerDay;
    setup.frameRate = m_config.mainStream.frameRate;
    setup.channels = Channels();
    setup.alarmInputs = m_config.alarmInputs;
    for (size_t i = 0; i < m_config.alarmChannels.size(); ++i)
    {
        setup.alarmChannels[static_cast<int>(i)] = m_config.alarmChannels[i];
    }
    // The first index day: recordDays local days back from today, counted by date.
    const int64_t firstDay =
        kxwire::LocalDayStart(static_cast<int64_t>(time(nullptr)) + m_clockOffset, 1 - m_config.recordDays);
    m_index = std::make_unique<CRecordingIndex>(setup, firstDay);
    for (int channel : Channels())
    {
        if (m_config.ptz)
        {
            m_ptz[channel] = std::make_unique<CSimPtz>();
        }
        if (m_config.fisheye)
        {
            m_fisheye[channel] = std::make_unique<CSimFisheyePtz>(m_config.fisheyeGroups);
        }
    }
}

CSimDevice::~CSimDevice()
{
    Stop();
}

bool CSimDevice::Listen(std::string* error)
{
    // With an ephemeral port, ::1 must get the same number; a few tries cover a clash.
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        uint16_t port = 0;
        m_listenV4 = kxwire::ListenLoopback(AF_INET, m_config.port, &port);
        if (m_listenV4 < 0)
        {
            *error = "device " + m_config.name + ": cannot listen on 127.0.0.1:" + std::to_string(m_config.port);
            return false;
        }
        m_listenV6 = kxwire::ListenLoopback(AF_INET6, port, nullptr);
        if (m_listenV6 >= 0 || m_config.port != 0)
        {
            m_port = port;
            return true;  // a machine without IPv6 serves 127.0.0.1 alone
        }
        close(m_listenV4);
        m_listenV4 = -1;
    }
    *error = "device " + m_config.name + ": no port free on both 127.0.0.1 and ::1";
    return false;
}

void CSimDevice::StartAccepting()
{
    m_acceptThread = std::thread([this] { AcceptLoop(); });
}

void CSimDevice::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_stopping.exchange(true))
        {
            return;
        }
    }
    m_wake.notify_all();
    m_stopSignal.Raise();
    if (m_acceptThread.joinable())
    {
        m_acceptThread.join();
    }
    Drop(true, true);
    std::vector<std::pair<std::thread, std::shared_ptr<std::atomic<bool>>>> threads;
    {
        std::lock_guard<std::mutex> lock(m_threadLock);
        threads.swap(m_threads);
    }
    for (auto& t : threads)
    {
        t.first.join();
    }
    std::lock_guard<std::mutex> lock(m_listenLock);
    for (int fd : {m_listenV4, m_listenV6, m_nextV4, m_nextV6})
    {
        if (fd >= 0)
        {
            close(fd);
        }
    }
    m_listenV4 = m_listenV6 = m_nextV4 = m_nextV6 = -1;
}

void CSimDevice::AcceptLoop()
{
    while (!m_stopping.load())
    {
        {
            // A network change moved the device to another port: its listeners replace these.
            std::lock_guard<std::mutex> lock(m_listenLock);
            if (m_nextV4 >= 0)
            {
                for (int fd : {m_listenV4, m_listenV6})
                {
                    if (fd >= 0)
                    {
                        close(fd);
                    }
                }
                m_listenV4 = m_nextV4;
                m_listenV6 = m_nextV6;
                m_nextV4 = m_nextV6 = -1;
            }
        }
        // The stop signal last: a stop wakes the poll at once.
        pollfd fds[3] = {{m_listenV4, POLLIN, 0}, {m_listenV6, POLLIN, 0}, {m_stopSignal.Fd(), POLLIN, 0}};
        const int count = m_listenV6 >= 0 ? 2 : 1;
        if (count == 1)
        {
            fds[1] = fds[2];
        }
        int n = poll(fds, count + 1, 50);
        {
            // Reap finished connection threads.
            std::lock_guard<std::mutex> lock(m_threadLock);
            for (auto it = m_threads.begin(); it != m_threads.end();)
            {
                if (it->second->load())
                {
                    it->first.join();
                    it = m_threads.erase(it);
                }
                else
                {
                    ++it;
                }
            }
        }
        if (n <= 0)
        {
            continue;
        }
        for (int i = 0; i < count; ++i)
        {
            if (!(fds[i].revents & POLLIN))
            {
                continue;
            }
            int fd = accept4(fds[i].fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
            {
                continue;
            }
            if (!m_online.load())
            {
                close(fd);
                continue;
            }
            std::lock_guard<std::mutex> lock(m_threadLock);
            if (m_threads.size() >= 512)
            {
                close(fd);  // more connections than any test or demo makes
                continue;
            }
            auto done = std::make_shared<std::atomic<bool>>(false);
            m_threads.emplace_back(std::thread([this, fd, done] {
                                       HandleConnection(fd);
                                       done->store(true);
                                   }),
                                   done);
        }
    }
}

kxwire::LinkKeyConfig CSimDevice::Keys() const
{
    kxwire::LinkKeyConfig keys;
    keys.enabled = m_config.linkKeyEnabled;
    keys.number = m_config.linkKeyNumber;
    if (keys.enabled)
    {
        memcpy(keys.keyRecord, m_config.linkKey.data(), kxwire::kKeyRecordSize);
    }
    return keys;
}

bool CSimDevice::WaitWhileSilent()
{
    std::unique_lock<std::mutex> lock(m_lock);
    m_wake.wait(lock, [this] { return !m_silent.load() || m_stopping.load(); });
    return !m_stopping.load();
}

void CSimDevice::HandleConnection(int fd)
{
    auto link = std::make_shared<kxwire::CSecureLink>(fd);
    link->CountTraffic(m_traffic);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_stopping.load())
        {
            return;
        }
        m_pending.push_back(link);
    }
    auto forget = [this, &link] {
        std::lock_guard<std::mutex> lock(m_lock);
        m_pending.erase(std::remove(m_pending.begin(), m_pending.end(), link), m_pending.end());
    };
    // A silent device holds the connection without a word.
    while (m_silent.load() && !link->IsShutdown())
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_wake.wait_for(lock, std::chrono::milliseconds(100));
        if (m_stopping.load())
        {
            break;
        }
    }
    kxwire::ReadResult result;
    const auto opening = Clock::now() + kHandshakeTime;
    if (m_stopping.load() || link->IsShutdown() || !link->ServerHandshake(Keys(), opening, &result))
    {
        forget();
        return;
    }
    kxwire::FrameHeader header{};
    std::vector<uint8_t> payload;
    result = link->Read(&header, &payload, opening, opening);
    while (result == kxwire::ReadResult::Ok && m_silent.load() && !m_stopping.load() && !link->IsShutdown())
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_wake.wait_for(lock, std::chrono::milliseconds(100));
    }
    if (result != kxwire::ReadResult::Ok || m_stopping.load())
    {
        forget();
        return;  // a frame that fails authentication (another key) ends here
    }
    switch (header.type)
    {
        case kxwire::MSG_LOGIN_REQ:
            ServeLogin(link, payload);
            break;
        case kxwire::MSG_ATTACH_REQ:
            ServeAttach(link, payload);
            break;
        case kxwire::MSG_ACTIVATE_REQ:
            ServeActivate(link, payload);
            break;
        case kxwire::MSG_RESOLVE_REQ:
            ServeResolve(link, payload);
            break;
        case kxwire::MSG_PLAYBACK_REQ:
            ServePlayback(link, payload);
            break;
        case kxwire::MSG_VOICE_REQ:
            ServeVoice(link, payload);
            break;
        case kxwire::MSG_RCFG_REQ:
            ServeRemoteConfig(link, payload);
            break;
        case kxwire::MSG_FLOW_REQ:
            ServeFlowTest(link, payload);
            break;
        default:
            break;
    }
    forget();
    link->Shutdown();
}

void CSimDevice::FillDeviceInfo(NET_KX_DEVICEINFO_V30* info) const
{
    memset(info, 0, sizeof(*info));
    CopyText(info->sSerialNumber, sizeof(info->sSerialNumber), m_config.serial);
    info->byAlarmInPortNum = static_cast<uint8_t>(m_config.alarmInputs);
    info->byAlarmOutPortNum = static_cast<uint8_t>(m_config.alarmOutputs);
    info->byDiskNum = static_cast<uint8_t>(m_config.disks);
    info->byDVRType = static_cast<uint8_t>(m_config.deviceType & 0xFF);
    info->byChanNum = static_cast<uint8_t>(m_config.analogChannels);
    info->byStartChan = static_cast<uint8_t>(m_config.startChannel);
    info->byAudioChanNum = 1;
    info->byIPChanNum = static_cast<uint8_t>(m_config.ipChannels & 0xFF);
    info->byHighDChanNum = static_cast<uint8_t>(m_config.ipChannels >> 8);
    info->byZeroChanNum = static_cast<uint8_t>(m_config.zeroChannels);
    info->bySupport = m_config.support;
    info->wDevType = m_config.deviceType;
    info->byStartDChan = static_cast<uint8_t>(m_config.startDChannel);
    info->byLanguageType = m_config.language;
}

uint32_t CSimDevice::LoginStatus(const std::string& user, bool known)
{
    if (m_refuseError.load() != 0)
    {
        return m_refuseError.load();
    }
    if (!m_active)
    {
        return kErrNotActivated;  // whatever the user and password: there is none to prove yet
    }
    const auto now = Clock::now();
    auto locked = m_lockedUntil.find(user);
    if (locked != m_lockedUntil.end() && locked->second <= now)
    {
        m_lockedUntil.erase(locked);
        locked = m_lockedUntil.end();
    }
    if (locked != m_lockedUntil.end())
    {
        return kErrUserLocked;
    }
    auto failures = m_failures.find(user);
    if (known && m_config.lockAfterFailures > 0 && failures != m_failures.end() &&
        failures->second >= m_config.lockAfterFailures)
    {
        m_failures.erase(failures);
        m_lockedUntil[user] = now + std::chrono::seconds(m_config.lockSeconds);
        return kErrUserLocked;
    }
    return 0;
}

void CSimDevice::PasswordKey(const std::string& user, const std::string& password, uint8_t key[32])
{
    std::lock_guard<std::mutex> lock(m_keyLock);
    auto found = m_passwordKeys.find(user);
    if (found == m_passwordKeys.end() || found->second.password != password)
    {
        DerivedKey derived;
        derived.password = password;
        const auto which = std::make_tuple(m_config.loginCost, user, password);
        bool kept = false;
        {
            std::lock_guard<std::mutex> keptLock(g_keptLock);
            const KeptLogin& login = KeptLogins()[LoginOwner(m_config)];
            const auto known = login.keys.find(which);
            if (known != login.keys.end())
            {
                memcpy(derived.key, known->second.data(), sizeof(derived.key));
                kept = true;
            }
        }
        if (!kept && kxwire::DerivePasswordKey(user, password, m_loginSalt, m_config.loginCost, derived.key))
        {
            std::lock_guard<std::mutex> keptLock(g_keptLock);
            std::array<uint8_t, 32>& key = KeptLogins()[LoginOwner(m_config)].keys[which];
            memcpy(key.data(), derived.key, key.size());
        }
        else if (!kept)
        {
            kxwire::RandomBytes(derived.key, sizeof(derived.key));  // proves nothing
        }
        found = m_passwordKeys.insert_or_assign(user, derived).first;
    }
    memcpy(key, found->second.key, 32);
}

void CSimDevice::ServeLogin(const std::shared_ptr<kxwire::CSecureLink>& link, const std::vector<uint8_t>& request)
{
    m_loginRequests.fetch_add(1);
    const auto deadline = Clock::now() + kHandshakeTime;
    kxwire::LoginChallenge challenge{};
    if (request.size() != sizeof(kxwire::LoginReq) || m_config.role == SimRole::Resolver)
    {
        challenge.status = request.size() != sizeof(kxwire::LoginReq) ? kErrParameter : kErrNotSupported;
        link->Send(kxwire::MSG_LOGIN_CHALLENGE, 0, &challenge, sizeof(challenge), deadline);
        return;
    }
    kxwire::LoginReq req;
    memcpy(&req, request.data(), sizeof(req));
    const std::string user(req.userName, strnlen(req.userName, sizeof(req.userName)));
    std::string password;
    bool known = false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto found = m_passwords.find(user);
        known = found != m_passwords.end();
        if (known)
        {
            password = found->second;
        }
        challenge.status = LoginStatus(user, known);
    }
    if (challenge.status != 0)
    {
        kxwire::Cleanse(&password[0], password.size());
        link->Send(kxwire::MSG_LOGIN_CHALLENGE, 0, &challenge, sizeof(challenge), deadline);
        return;
    }
    // The device proves first; an unknown user gets a challenge no password answers.
    uint8_t key[32];
    if (known)
    {
        PasswordKey(user, password, key);
    }
    else
    {
        kxwire::RandomBytes(key, sizeof(key));
    }
    kxwire::Cleanse(&password[0], password.size());
    kxwire::MakeLoginChallenge(key, m_loginSalt, m_config.loginCost, link->Transcript(), &challenge);
    kxwire::FrameHeader header{};
    std::vector<uint8_t> payload;
    const bool answered = link->Send(kxwire::MSG_LOGIN_CHALLENGE, 0, &challenge, sizeof(challenge), deadline) &&
                          link->Read(&header, &payload, deadline, deadline) == kxwire::ReadResult::Ok;
    // A proof, an abort (the client gave up after the device's proof) or nothing: only a proof that
    // checks out is no failure.
    bool proven = false;
    if (answered && header.type == kxwire::MSG_LOGIN_PROOF && payload.size() == sizeof(kxwire::LoginProof))
    {
        uint8_t expected[32];
        kxwire::ClientLoginProof(key, link->Transcript(), expected);
        proven = known && kxwire::SafeEqual(expected, payload.data(), sizeof(expected));
        kxwire::Cleanse(expected, sizeof(expected));
    }
    kxwire::Cleanse(key, sizeof(key));

    kxwire::LoginRsp reply{};
    std::shared_ptr<Session> session;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!proven)
        {
            reply.status = kErrPassword;
            if (known && m_config.lockAfterFailures > 0)
            {
                ++m_failures[user];
            }
        }
        else
        {
            m_failures.erase(user);
            session = std::make_shared<Session>();
            session->id = m_nextSession++;
            kxwire::RandomBytes(session->ticket, sizeof(session->ticket));
            session->user = user;
            session->link = link;
            m_sessions[session->id] = session;
            reply.status = 0;
            reply.sessionId = session->id;
            memcpy(reply.ticket, session->ticket, sizeof(reply.ticket));
            reply.keepAliveMs = static_cast<uint32_t>(m_config.keepAliveTimeoutMs / 3);
            FillDeviceInfo(&reply.deviceInfo);
        }
    }
    bool sent = answered && link->Send(kxwire::MSG_LOGIN_RSP, 0, &reply, sizeof(reply), deadline);
    kxwire::Cleanse(&reply, sizeof(reply));
    if (session && sent)
    {
        SessionLoop(session);
    }
    if (session)
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_sessions.erase(session->id);
            for (auto it = m_searches.begin(); it != m_searches.end();)
            {
                it = it->second.sessionId == session->id ? m_searches.erase(it) : std::next(it);
            }
        }
        link->Shutdown();
    }
}

void CSimDevice::SessionLoop(const std::shared_ptr<Session>& session)
{
    auto& link = session->link;
    auto lastHeard = Clock::now();
    kxwire::FrameHeader header{};
    std::vector<uint8_t> payload;
    std::vector<uint8_t> reply;
    while (!m_stopping.load() && !link->IsShutdown())
    {
        if (m_silent.load())
        {
            if (!WaitWhileSilent())
            {
                break;
            }
            lastHeard = Clock::now();
            continue;
        }
        kxwire::ReadResult result = link->Read(&header, &payload, Clock::now() + std::chrono::milliseconds(200));
        if (result == kxwire::ReadResult::Timeout)
        {
            if (Clock::now() - lastHeard > std::chrono::milliseconds(m_config.keepAliveTimeoutMs))
            {
                break;  // the client has gone
            }
            continue;
        }
        if (result != kxwire::ReadResult::Ok)
        {
            break;
        }
        lastHeard = Clock::now();
        while (m_silent.load() && !m_stopping.load() && !link->IsShutdown())
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_wake.wait_for(lock, std::chrono::milliseconds(100));
        }
        if (header.type == kxwire::MSG_PING && payload.empty())
        {
            link->Send(kxwire::MSG_PONG, header.requestId, nullptr, 0, Clock::now() + std::chrono::seconds(2));
            continue;
        }
        if (header.type != kxwire::MSG_REQUEST)
        {
            break;  // anything else ends the login
        }
        uint32_t op = 0;
        if (payload.size() >= sizeof(op))
        {
            memcpy(&op, payload.data(), sizeof(op));
        }
        HandleRequest(*session, payload, &reply);
        if (!link->Send(kxwire::MSG_RESPONSE, header.requestId, reply.data(), reply.size(),
                        Clock::now() + std::chrono::seconds(5)) ||
            op == kxwire::OP_LOGOUT)
        {
            break;
        }
    }
}

void CSimDevice::HandleRequest(Session& session, const std::vector<uint8_t>& request, std::vector<uint8_t>* reply)
{
    reply->clear();
    if (HandleRecordRequest(session, request, reply) || HandlePtzRequest(request, reply))
    {
        return;
    }
    if (request.size() < sizeof(kxwire::ConfigRequest))
    {
        AppendStatus(reply, kErrParameter);
        return;
    }
    kxwire::ConfigRequest req;
    memcpy(&req, request.data(), sizeof(req));
    if (req.op == kxwire::OP_GET_CONFIG || req.op == kxwire::OP_SET_CONFIG || req.op == kxwire::OP_GET_ABILITY)
    {
        m_configRequests.fetch_add(1);
    }
    const uint8_t* extra = request.data() + sizeof(req);
    const size_t extraSize = request.size() - sizeof(req);
    std::vector<uint8_t> data;
    uint32_t status = 0;
    {
        // A refused command, before any other check.
        uint32_t command = req.command;
        kxwire::MultiRequest multi;
        if ((req.op == kxwire::OP_GET_DEVICE_CONFIG || req.op == kxwire::OP_GET_DEVICE_STATUS) &&
            request.size() >= sizeof(multi))
        {
            memcpy(&multi, request.data(), sizeof(multi));
            command = multi.command;
        }
        const bool levels = req.op == kxwire::OP_GET_VIDEO_EFFECT || req.op == kxwire::OP_SET_VIDEO_EFFECT;
        if (levels)
        {
            command = NET_KX_WIRE_VIDEOEFFECT;
        }
        std::lock_guard<std::mutex> lock(m_hookLock);
        const auto refused = m_refusedConfig.find(command);
        if (refused != m_refusedConfig.end() &&
            (req.op == kxwire::OP_GET_CONFIG || req.op == kxwire::OP_SET_CONFIG ||
             req.op == kxwire::OP_REMOTE_CONTROL || req.op == kxwire::OP_GET_DEVICE_CONFIG ||
             req.op == kxwire::OP_GET_DEVICE_STATUS || levels))
        {
            AppendStatus(reply, refused->second);
            return;
        }
    }
    if (PictureWriteDrops(session, req))
    {
        reply->clear();
        return;
    }
    if (PictureConfig(request, &data, &status))
    {
        AppendStatus(reply, status);
        if (status == 0)
        {
            reply->insert(reply->end(), data.begin(), data.end());
        }
        return;
    }
    switch (req.op)
    {
        case kxwire::OP_GET_CONFIG:
            if (!FisheyeConfig(req.op, req.command, req.channel, nullptr, 0, 0, req.size, &data, &status))
            {
                status = extraSize != 0 ? kErrParameter : GetConfig(req.command, req.channel, req.size, &data);
            }
            if (status == 0)
            {
                std::lock_guard<std::mutex> lock(m_hookLock);
                if (m_configReplyHook)
                {
                    m_configReplyHook(req.command, &data);
                }
            }
            break;
        case kxwire::OP_SET_CONFIG:
        {
            bool drop = false;
            {
                std::lock_guard<std::mutex> lock(m_hookLock);
                drop = m_configWriteHook && m_configWriteHook(req.command, req.channel);
            }
            if (drop)
            {
                // The login ends as the write arrives: nothing is stored or answered.
                session.link->Shutdown();
                reply->clear();
                return;
            }
        }
            if (!FisheyeConfig(req.op, req.command, req.channel, extra, static_cast<uint32_t>(extraSize), 0, req.size,
                               &data, &status))
            {
                status = extraSize != req.size ? kErrParameter : SetConfig(req.command, req.channel, extra, req.size);
            }
            break;
        case kxwire::OP_GET_DEVICE_CONFIG:
        case kxwire::OP_GET_DEVICE_STATUS:
        {
            kxwire::MultiRequest multi;
            if (request.size() < sizeof(multi))
            {
                status = kErrParameter;
                break;
            }
            memcpy(&multi, request.data(), sizeof(multi));
            if (request.size() != sizeof(multi) + multi.inSize || multi.count == 0 || multi.count > 1024 ||
                multi.outSize > kMaxGenericBlock)
            {
                status = kErrParameter;
                break;
            }
            if (FisheyeConfig(multi.op, multi.command, 0, request.data() + sizeof(multi), multi.inSize, multi.count,
                              multi.outSize, &data, &status))
            {
                break;
            }
            // Generic answer: every entry succeeded, nothing to report.
            data.assign(multi.count * sizeof(uint32_t) + multi.outSize, 0);
            break;
        }
        case kxwire::OP_REMOTE_CONTROL:
            if (extraSize != req.size)
            {
                status = kErrParameter;
            }
            else if (!FisheyeConfig(req.op, req.command, 0, extra, req.size, 0, 0, &data, &status))
            {
                status = 0;
            }
            break;
        case kxwire::OP_GET_ABILITY:
            status = GetAbility(req.command, extra, static_cast<uint32_t>(extraSize), req.size, &data);
            break;
        case kxwire::OP_GET_WORKSTATE:
        {
            data.assign(sizeof(NET_KX_WORKSTATE_V30), 0);
            FillWorkState(reinterpret_cast<NET_KX_WORKSTATE_V30*>(data.data()));
            break;
        }
        case kxwire::OP_CAPTURE_JPEG:
        {
            int width = 0;
            int height = 0;
            if (!HasChannel(req.channel))
            {
                status = kErrChannel;
            }
            else if (!JpegSize(static_cast<uint16_t>(req.command), &width, &height) || req.size > 2)
            {
                status = kErrParameter;
            }
            else if (!EncodeTestJpeg(width, height, static_cast<int>(req.size), &data, ChannelPicture(req.channel),
                                     m_config.mainStream.width, m_config.mainStream.height))
            {
                status = kErrOperation;
            }
            break;
        }
        case kxwire::OP_ARM:
            session.armed.store(true);
            break;
        case kxwire::OP_DISARM:
            session.armed.store(false);
            break;
        case kxwire::OP_MAKE_KEYFRAME:
        {
            const bool zero = req.command == 2;
            if (zero ? !HasZeroChannel(req.channel) : !HasChannel(req.channel))
            {
                status = kErrChannel;
                break;
            }
            std::lock_guard<std::mutex> lock(m_lock);
            for (auto& s : m_streams)
            {
                if (s->channel == req.channel && s->zero == zero && (zero || s->sub == (req.command == 1)))
                {
                    s->keyFrame.store(true);
                }
            }
            break;
        }
        case kxwire::OP_LOGOUT:
            break;
        default:
            status = kErrNotSupported;
            break;
    }
    AppendStatus(reply, status);
    if (status == 0)
    {
        reply->insert(reply->end(), data.begin(), data.end());
    }
}

bool CSimDevice::HasChannel(int channel) const
{
    const SimDeviceConfig& c = m_config;
    return (channel >= c.startChannel && channel < c.startChannel + c.analogChannels) ||
           (channel >= c.startDChannel && channel < c.startDChannel + c.ipChannels);
}

std::vector<int> CSimDevice::Channels() const
{
    std::vector<int> out;
    for (int i = 0; i < m_config.analogChannels; ++i)
    {
        out.push_back(m_config.startChannel + i);
    }
    for (int i = 0; i < m_config.ipChannels; ++i)
    {
        out.push_back(m_config.startDChannel + i);
    }
    return out;
}

PictureDraw CSimDevice::ChannelPicture(int channel) const
{
    // The picture the channel's stream carries now, drawn at the caller's size.
    const std::string name = ChannelName(channel);
    if (m_config.fisheye)
    {
        return [name](const KxDevsim::YuvPlanes& planes) {
            KxDevsim::CFisheyePicture(name, planes.width, planes.height).Draw(0, 1, planes);
        };
    }
    if (CSimPtz* ptz = Ptz(channel))
    {
        const KxDevsim::PtzView view = ViewOf(ptz->Position());
        return [name, view](const KxDevsim::YuvPlanes& planes) { KxDevsim::DrawPtzView(name, view, 0, 1, planes); };
    }
    return [name](const KxDevsim::YuvPlanes& planes) { KxDevsim::DrawTestPicture(name, 0, 1, planes); };
}

std::string CSimDevice::ChannelName(int channel) const
{
    std::vector<int> channels = Channels();
    auto it = std::find(channels.begin(), channels.end(), channel);
    if (it == channels.end())
    {
        return "Zero " + std::to_string(channel);
    }
    size_t index = static_cast<size_t>(it - channels.begin());
    if (index < m_config.channelNames.size())
    {
        return m_config.channelNames[index];
    }
    char name[32];
    snprintf(name, sizeof(name), "%s %02d", channel >= m_config.startDChannel && m_config.ipChannels ? "IP" : "Ch",
             channel);
    return m_config.name.substr(0, 16) + " " + name;
}

int CSimDevice::ChannelPosition(int channel) const
{
    const std::vector<int> channels = Channels();
    const auto it = std::find(channels.begin(), channels.end(), channel);
    return it == channels.end() ? -1 : static_cast<int>(it - channels.begin());
}

uint32_t CSimDevice::GetConfig(uint32_t command, int channel, uint32_t size, std::vector<uint8_t>* out)
{
    if (command == NET_KX_WIRE_PTZPROTOCOL)
    {
        // Made from the configuration on each read: channel -1 the device's list.
        if (size != sizeof(NET_KX_PTZCFG))
        {
            return kErrParameter;
        }
        if (channel != -1 && !HasChannel(channel))
        {
            return kErrChannel;
        }
        out->assign(sizeof(NET_KX_PTZCFG), 0);
        FillProtocols(ProtocolsOf(m_config, channel == -1 ? -1 : ChannelPosition(channel)),
                      reinterpret_cast<NET_KX_PTZCFG*>(out->data()));
        return 0;
    }
    const BlockDef* def = FindBlock(command, false);
    if (!def)
    {
        if (size == 0 || size > kMaxGenericBlock)
        {
            return kErrParameter;
        }
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_store.find({command, channel});
        if (it != m_store.end() && it->second.size() != size)
        {
            return kErrParameter;
        }
        out->assign(size, 0);
        if (it != m_store.end())
        {
            *out = it->second;
        }
        return 0;
    }
    if (size != def->size)
    {
        return kErrParameter;
    }
    switch (def->scope)
    {
        case Scope::Channel:
            if (!HasChannel(channel))
            {
                return kErrChannel;
            }
            break;
        case Scope::AlarmIn:
            if (channel < 0 || channel >= m_config.alarmInputs)
            {
                return kErrChannel;
            }
            break;
        case Scope::Zero:
            if (!HasZeroChannel(channel))
            {
                return kErrChannel;
            }
            break;
        case Scope::Device:
            channel = 0;
            break;
        case Scope::AlarmOut:
            if (!(channel >= 0 && channel < m_config.alarmOutputs) &&
                !(channel >= 32 && channel - 32 < static_cast<int>(m_config.ipAlarmOutputs.size())))
            {
                return kErrChannel;
            }
            break;
        case Scope::Time:
        {
            int64_t offset;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                offset = m_clockOffset;
            }
            const NET_KX_TIME t = kxwire::ToKxTime(static_cast<int64_t>(time(nullptr)) + offset);
            out->resize(sizeof(t));
            memcpy(out->data(), &t, sizeof(t));
            return 0;
        }
    }
    std::lock_guard<std::mutex> lock(m_lock);
    auto key = std::make_pair(def->get, channel);
    auto it = m_store.find(key);
    if (it != m_store.end())
    {
        *out = it->second;
        return 0;
    }
    std::vector<uint8_t> block(def->size, 0);
    uint8_t* p = block.data();
    if (def->lengthFirst)
    {
        memcpy(p, &def->size, sizeof(uint32_t));
    }
    const SimDeviceConfig& c = m_config;
    switch (def->get)
    {
        case NET_KX_GET_DEVICECFG:
        {
            auto* r = reinterpret_cast<NET_KX_DEVICECFG*>(p);
            CopyText(r->sDVRName, sizeof(r->sDVRName), c.name);
            CopyText(r->sSerialNumber, sizeof(r->sSerialNumber), c.serial);
            r->dwSoftwareVersion = (3u << 16) | 2u;
            r->dwSoftwareBuildDate = (24u << 16) | (6u << 8) | 1u;
            r->byAlarmInPortNum = static_cast<uint8_t>(c.alarmInputs);
            r->byAlarmOutPortNum = static_cast<uint8_t>(c.alarmOutputs);
            r->byNetworkPortNum = 1;
            r->byDiskNum = static_cast<uint8_t>(c.disks);
            r->byDVRType = static_cast<uint8_t>(c.deviceType & 0xFF);
            r->byChanNum = static_cast<uint8_t>(c.analogChannels);
            r->byStartChan = static_cast<uint8_t>(c.startChannel);
            r->byAudioNum = 1;
            r->byIPChanNum = static_cast<uint8_t>(c.ipChannels);
            break;
        }
        case NET_KX_GET_PICCFG_V30:
        {
            auto* r = reinterpret_cast<NET_KX_PICCFG_V30*>(p);
            CopyText(r->sChanName, sizeof(r->sChanName), ChannelName(channel));
            r->dwVideoFormat = c.ntsc ? 1 : 2;
            FillPictureDisplay(c, r);
            FillMotion(c, &r->struMotion);
            FillCover(c, &r->struHideAlarm);
            FillVideoLoss(c, &r->struVILost);
            break;
        }
        case NET_KX_GET_ALARMINCFG_V30:
        {
            auto* r = reinterpret_cast<NET_KX_ALARMINCFG_V30*>(p);
            char name[32];
            snprintf(name, sizeof(name), "AlarmIn %02d", channel + 1);
            CopyText(r->sAlarmInName, sizeof(r->sAlarmInName), name);
            r->byAlarmInHandle = 1;
            std::vector<int> channels = Channels();
            if (!channels.empty())
            {
                int linked = channels[static_cast<size_t>(channel) % channels.size()];
                int index = ChannelIndex(linked);
                if (index >= 0 && index < 64)
                {
                    r->byRelRecordChan[index] = 1;
                }
            }
            break;
        }
        case NET_KX_GET_COMPRESSCFG_V30:
        {
            auto* r = reinterpret_cast<NET_KX_COMPRESSIONCFG_V30*>(p);
            for (NET_KX_COMPRESSION_INFO_V30* s : {&r->struNormHighRecordPara, &r->struEventRecordPara})
            {
                s->byResolution = ResolutionCode(c.mainStream.width, c.mainStream.height);
                s->byBitrateType = 1;
                s->dwVideoBitrate = 23;
                s->dwVideoFrameRate = 0;
                s->wIntervalFrameI = static_cast<uint16_t>(c.mainStream.frameRate);
                s->byVideoEncType = 1;
            }
            r->struNetPara.byResolution = ResolutionCode(c.subStream.width, c.subStream.height);
            r->struNetPara.dwVideoBitrate = 19;
            r->struNetPara.wIntervalFrameI = static_cast<uint16_t>(c.subStream.frameRate);
            r->struNetPara.byVideoEncType = 1;
            break;
        }
        case NET_KX_GET_IPPARACFG_V40:
        {
            auto* r = reinterpret_cast<NET_KX_IPPARACFG_V40*>(p);
            r->dwGroupNum = 1;
            r->dwAChanNum = static_cast<uint32_t>(c.analogChannels);
            r->dwDChanNum = static_cast<uint32_t>(c.ipChannels);
            r->dwStartDChan = static_cast<uint32_t>(c.startDChannel);
            if (c.hostile.ipChannelCount)
            {
                r->dwDChanNum = c.hostile.statedIpChannels;
            }
            if (c.hostile.ipChannelStart)
            {
                r->dwStartDChan = c.hostile.statedStartDChannel;
            }
            // The record flags at most its array's channels; further analogue channels stay unflagged.
            const int flagged = std::min<int>(c.analogChannels, static_cast<int>(sizeof(r->byAnalogChanEnable)));
            for (int i = 0; i < flagged; ++i)
            {
                r->byAnalogChanEnable[i] = 1;
            }
            for (int i = 0; i < c.ipChannels; ++i)
            {
                // A channel without a source (past the list, or a direct source naming no device and
                // no port) is a free slot: type 0, no IP device, offline.
                if (i >= static_cast<int>(c.ipSources.size()))
                {
                    continue;
                }
                SimIpSource source = c.ipSources[i];
                if (source.type == 0 && source.device.empty() && source.port == 0)
                {
                    continue;
                }
                if (!source.device.empty())
                {
                    source.address = "127.0.0.1";
                    source.port = m_owner ? m_owner->Port(source.device) : 0;
                }
                NET_KX_STREAM_MODE& mode = r->struStreamMode[i];
                mode.byGetStreamType = static_cast<uint8_t>(source.type);
                mode.byEnable = 1;
                const uint8_t channelNo = static_cast<uint8_t>(source.channel);
                switch (source.type)
                {
                    case 1:
                    {
                        NET_KX_PU_STREAM_CFG& pu = mode.uGetStream.struPUStream;
                        pu.byValid = 1;
                        snprintf(pu.sServerIpV4, sizeof(pu.sServerIpV4), "127.0.0.1");
                        snprintf(pu.struDevIP.sIpV4, sizeof(pu.struDevIP.sIpV4), "%s", source.address.c_str());
                        pu.wDVRPort = static_cast<uint16_t>(source.port);
                        pu.byChannel = channelNo;
                        CopyText(pu.sUserName, sizeof(pu.sUserName), "admin");
                        break;
                    }
                    case 2:
                    {
                        NET_KX_IPSERVER_STREAM& ips = mode.uGetStream.struIPServerStream;
                        ips.byEnable = 1;
                        snprintf(ips.sServerIpV4, sizeof(ips.sServerIpV4), "127.0.0.1");
                        ips.wServerPort = 7071;
                        CopyText(ips.byDVRName, sizeof(ips.byDVRName), source.identifier);
                        ips.wDVRNameLen = static_cast<uint16_t>(source.identifier.size());
                        ips.byChannel = channelNo;
                        CopyText(ips.sUserName, sizeof(ips.sUserName), "admin");
                        break;
                    }
                    case 5:
                    {
                        NET_KX_DDNS_STREAM& ddns = mode.uGetStream.struDDNSStream;
                        ddns.byEnable = 1;
                        CopyText(ddns.byServerAddr, sizeof(ddns.byServerAddr), "127.0.0.1");
                        ddns.wServerPort = 80;
                        CopyText(ddns.byDeviceAlias, sizeof(ddns.byDeviceAlias), source.identifier);
                        ddns.byChannel = channelNo;
                        CopyText(ddns.sUserName, sizeof(ddns.sUserName), "admin");
                        break;
                    }
                    default:
                    {
                        NET_KX_IPDEVINFO_V31& dev = r->struIPDevInfo[i];
                        dev.byEnable = 1;
                        CopyText(dev.sUserName, sizeof(dev.sUserName), "admin");
                        snprintf(dev.struIP.sIpV4, sizeof(dev.struIP.sIpV4), "%s", source.address.c_str());
                        dev.wDVRPort = static_cast<uint16_t>(source.port);
                        mode.byIPID = static_cast<uint8_t>(i + 1);
                        mode.byChannel = channelNo;
                        break;
                    }
                }
            }
            break;
        }
        case NET_KX_GET_ZEROCHANCFG:
        {
            auto* r = reinterpret_cast<NET_KX_ZEROCHANCFG*>(p);
            r->byEnable = 1;
            r->dwVideoBitrate = 19;
            break;
        }
        case NET_KX_GET_FISHEYECFG:
            // The camera's own bytes are non-zero, so that a writer that keeps them shows it.
            for (uint32_t i = 4; i < def->size; ++i)
            {
                p[i] = static_cast<uint8_t>(0x40 + i);
            }
            p[5] = static_cast<uint8_t>(c.fisheyeMounting);
            break;
        case NET_KX_GET_ZERO_ZOOM:
        {
            auto* r = reinterpret_cast<NET_KX_ZERO_ZOOMCFG*>(p);
            r->fX = 0.5f;
            r->fY = 0.5f;
            r->byPreviewNumber = static_cast<uint8_t>(std::min(c.analogChannels + c.ipChannels, 30));
            for (int i = 0; i < r->byPreviewNumber; ++i)
            {
                r->byPreviewSeq[i] = static_cast<uint8_t>(i + 1);
            }
            break;
        }
        case NET_KX_GET_HDCFG:
        {
            auto* r = reinterpret_cast<NET_KX_HDCFG*>(p);
            const std::vector<SimDisk> disks = Disks();
            r->dwHDCount = static_cast<uint32_t>(disks.size());
            for (size_t i = 0; i < disks.size() && i < NET_KX_MAX_DISKNUM_V30; ++i)
            {
                r->struHDInfo[i].dwHDNo = static_cast<uint32_t>(i + 1);
                r->struHDInfo[i].dwCapacity = disks[i].capacityMB;
                r->struHDInfo[i].dwFreeSpace = disks[i].freeMB;
            }
            break;
        }
        case NET_KX_GET_DEVICECFG_V40:
        {
            auto* r = reinterpret_cast<NET_KX_DEVICECFG_V40*>(p);
            CopyText(r->sDVRName, sizeof(r->sDVRName), c.name);
            CopyText(r->sSerialNumber, sizeof(r->sSerialNumber), c.serial);
            r->dwSoftwareVersion = (3u << 16) | 2u;
            r->dwSoftwareBuildDate = (24u << 16) | (6u << 8) | 1u;
            r->byAlarmInPortNum = static_cast<uint8_t>(c.alarmInputs);
            r->byAlarmOutPortNum = static_cast<uint8_t>(c.alarmOutputs);
            r->byNetworkPortNum = 1;
            r->byDiskNum = static_cast<uint8_t>(c.disks);
            r->byDVRType = static_cast<uint8_t>(c.deviceType & 0xFF);
            r->byChanNum = static_cast<uint8_t>(c.analogChannels);
            r->byStartChan = static_cast<uint8_t>(c.startChannel);
            r->byAudioNum = 1;
            r->byIPChanNum = static_cast<uint8_t>(c.ipChannels);
            r->byZeroChanNum = static_cast<uint8_t>(c.zeroChannels);
            r->bySupport = c.compressionAbility ? NET_KX_DEVICECFG_SUPPORT_COMPRESS_ABILITY : 0;
            r->wDevType = c.deviceType;
            CopyText(r->byDevTypeName, sizeof(r->byDevTypeName), c.typeName);
            break;
        }
        case NET_KX_GET_VIDEOOUTCFG_V30:
            reinterpret_cast<NET_KX_VIDEOOUT_V30*>(p)->byVideoFormat = c.ntsc ? 1 : 0;
            break;
        case NET_KX_GET_IPALARMOUTCFG:
        {
            auto* r = reinterpret_cast<NET_KX_IPALARMOUTCFG*>(p);
            for (size_t j = 0; j < c.ipAlarmOutputs.size() && j < 64; ++j)
            {
                r->struIPAlarmOutInfo[j].byIPID = static_cast<uint8_t>(c.ipAlarmOutputs[j].ipDevice);
                r->struIPAlarmOutInfo[j].byAlarmOut = static_cast<uint8_t>(c.ipAlarmOutputs[j].output);
            }
            break;
        }
        case NET_KX_GET_ALARMOUTCFG_V30:
        {
            auto* r = reinterpret_cast<NET_KX_ALARMOUTCFG_V30*>(p);
            char name[32];
            snprintf(name, sizeof(name), channel < 32 ? "AlarmOut %02d" : "IP AlarmOut %02d",
                     channel < 32 ? channel + 1 : channel - 31);
            CopyText(r->sAlarmOutName, sizeof(r->sAlarmOutName), name);
            r->dwAlarmOutDelay = 5;
            for (auto& day : r->struAlarmOutTime)
            {
                day[0].byStopHour = 24;
            }
            break;
        }
        case NET_KX_GET_DECODERCFG_V30:
            FillDecoder(c, reinterpret_cast<NET_KX_DECODERCFG_V30*>(p));
            break;
        case NET_KX_GET_AUDIO_INPUT:
        {
            auto* r = reinterpret_cast<tagNET_KX_AUDIO_INPUT_PARAM*>(p);
            r->byAudioInputType = static_cast<uint8_t>(c.audioInputType);
            for (size_t i = 0; i < sizeof(r->byRes); ++i)
            {
                r->byRes[i] = static_cast<uint8_t>(0x50 + i);
            }
            break;
        }
        // quality page
        case NET_KX_GET_AUDIO_COMPRESSCFG:
            FillAudioCompression(c, reinterpret_cast<tagNET_KX_COMPRESSION_AUDIO*>(p));
            break;
        case NET_KX_GET_ACCESS_CAMERA_INFO:
            FillAccessCamera(c, channel, reinterpret_cast<tagNET_KX_ACCESS_CAMERA_INFO*>(p));
            break;
        case NET_KX_GET_CCDPARAMCFG:
            FillCameraParam(reinterpret_cast<tagNET_KX_CAMERAPARAMCFG*>(p));
            break;
        case NET_KX_GET_NETCFG_MULTI:
            reinterpret_cast<NET_KX_NETCFG_MULTI*>(p)->byNetworkCardNum = static_cast<uint8_t>(c.networkCards);
            break;
        case NET_KX_GET_NETWORK_BONDING:
        {
            auto* r = reinterpret_cast<NET_KX_NETWORK_BONDING*>(p);
            r->byEnable = c.bonding ? 1 : 0;
            r->byNum = c.bonding ? static_cast<uint8_t>(c.networkCards) : 0;
            break;
        }
        case NET_KX_GET_HOLIDAY_PARAM_CFG:
            FillHolidayTable(c, reinterpret_cast<tagNET_KX_HOLIDAY_PARAM_CFG*>(p));
            break;
        case NET_KX_GET_HOLIDAY_RECORD:
            FillHolidayRecord(reinterpret_cast<tagNET_KX_HOLIDAY_RECORD*>(p));
            break;
        case NET_KX_GET_SCHED_CAPTURECFG:
            FillCaptureSchedule(reinterpret_cast<tagNET_KX_SCHED_CAPTURECFG*>(p));
            break;
        // display, motion, tampering and video-loss pages
        case NET_KX_GET_SHOWSTRING_V30:
            FillShowString(c, reinterpret_cast<NET_KX_SHOWSTRING_V30*>(p));
            break;
        case NET_KX_GET_MOTION_HOLIDAY_HANDLE:
        case NET_KX_GET_VILOST_HOLIDAY_HANDLE:
        case NET_KX_GET_HIDE_HOLIDAY_HANDLE:
            FillHolidayHandle(reinterpret_cast<tagNET_KX_HOLIDAY_HANDLE*>(p));
            break;
        // recording and capture dialogs
        case NET_KX_GET_RECORDCFG_V30:
            FillRecord(reinterpret_cast<NET_KX_RECORD_V30*>(p));
            break;
        case NET_KX_GET_STREAM_CABAC:
            FillCabac(reinterpret_cast<tagNET_KX_STREAM_CABAC*>(p));
            break;
        case NET_KX_GET_JPEG_CAPTURE_CFG:
            FillJpegCapture(reinterpret_cast<tagNET_KX_JPEG_CAPTURE_CFG*>(p));
            break;
        default:
            break;  // network disks, IP alarm inputs: empty tables
    }
    m_store[key] = block;
    *out = std::move(block);
    return 0;
}

void CSimDevice::SetRefuseConfig(uint32_t command, uint32_t sdkError)
{
    std::lock_guard<std::mutex> lock(m_hookLock);
    if (sdkError == 0)
    {
        m_refusedConfig.erase(command);
    }
    else
    {
        m_refusedConfig[command] = sdkError;
    }
}

uint32_t CSimDevice::SetConfig(uint32_t command, int channel, const uint8_t* data, uint32_t size)
{
    const BlockDef* def = FindBlock(command, true);
    if (!def)
    {
        if (size == 0 || size > kMaxGenericBlock)
        {
            return kErrParameter;
        }
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_store.find({command, channel});
        if (it != m_store.end() && it->second.size() != size)
        {
            return kErrParameter;
        }
        m_store[{command, channel}].assign(data, data + size);
        return 0;
    }
    if (size != def->size)
    {
        return kErrParameter;
    }
    if (def->scope == Scope::Time)
    {
        NET_KX_TIME t;
        memcpy(&t, data, sizeof(t));
        if (t.dwYear < 1970 || t.dwYear > 2037 || t.dwMonth < 1 || t.dwMonth > 12 || t.dwDay < 1 || t.dwDay > 31 ||
            t.dwHour > 23 || t.dwMinute > 59 || t.dwSecond > 59)
        {
            return kErrParameter;
        }
        const int64_t deviceTime = kxwire::FromKxTime(t);
        std::lock_guard<std::mutex> lock(m_lock);
        m_clockOffset = static_cast<int64_t>(deviceTime) - static_cast<int64_t>(time(nullptr));
        return 0;
    }
    // Channel checks as for a read; the read also creates the defaults kept beside the new record.
    std::vector<uint8_t> current;
    uint32_t status = GetConfig(def->get, channel, def->size, &current);
    if (status != 0)
    {
        return status;
    }
    // Values outside what the device accepts.
    if (def->set == NET_KX_SET_DECODERCFG_V30)
    {
        NET_KX_DECODERCFG_V30 decoder;
        memcpy(&decoder, data, sizeof(decoder));
        if (!DecoderInRange(decoder, ProtocolsOf(m_config, ChannelPosition(channel))))
        {
            return kErrParameter;
        }
    }
    if (def->set == NET_KX_SET_AUDIO_INPUT && data[0] > 1)
    {
        return kErrParameter;
    }
    // quality page
    if (def->set == NET_KX_SET_COMPRESSCFG_V30)
    {
        NET_KX_COMPRESSIONCFG_V30 block;
        memcpy(&block, data, sizeof(block));
        if (!CompressionInRange(block))
        {
            return kErrParameter;
        }
    }
    if (def->set == NET_KX_SET_AUDIO_COMPRESSCFG)
    {
        tagNET_KX_COMPRESSION_AUDIO block;
        memcpy(&block, data, sizeof(block));
        if (!AudioCompressionInRange(block))
        {
            return kErrParameter;
        }
    }
    // schedule page
    if (def->set == NET_KX_SET_HOLIDAY_RECORD)
    {
        tagNET_KX_HOLIDAY_RECORD holiday;
        memcpy(&holiday, data, sizeof(holiday));
        if (!HolidayRecordInRange(holiday))
        {
            return kErrParameter;
        }
    }
    if (def->set == NET_KX_SET_SCHED_CAPTURECFG)
    {
        tagNET_KX_SCHED_CAPTURECFG capture;
        memcpy(&capture, data, sizeof(capture));
        if (!CaptureScheduleInRange(capture))
        {
            return kErrParameter;
        }
    }
    // display, motion, tampering and video-loss pages
    if (def->set == NET_KX_SET_PICCFG_V30)
    {
        NET_KX_PICCFG_V30 picture;
        memcpy(&picture, data, sizeof(picture));
        if (!PictureDisplayInRange(m_config, picture) || !MotionInRange(m_config, picture.struMotion) ||
            !CoverInRange(m_config, picture.struHideAlarm) || !VideoLossInRange(picture.struVILost))
        {
            return kErrParameter;
        }
    }
    if (def->set == NET_KX_SET_SHOWSTRING_V30)
    {
        NET_KX_SHOWSTRING_V30 strings;
        memcpy(&strings, data, sizeof(strings));
        if (!ShowStringInRange(m_config, strings))
        {
            return kErrParameter;
        }
    }
    if (def->set == NET_KX_SET_MOTION_HOLIDAY_HANDLE || def->set == NET_KX_SET_VILOST_HOLIDAY_HANDLE ||
        def->set == NET_KX_SET_HIDE_HOLIDAY_HANDLE)
    {
        tagNET_KX_HOLIDAY_HANDLE holiday;
        memcpy(&holiday, data, sizeof(holiday));
        if (!HolidayHandleInRange(holiday))
        {
            return kErrParameter;
        }
    }
    // recording and capture dialogs
    if (def->set == NET_KX_SET_RECORDCFG_V30)
    {
        NET_KX_RECORD_V30 record;
        memcpy(&record, data, sizeof(record));
        const int max =
            RecordDurationMax(AbilityDocumentOf(NET_KX_CHANNEL_INPUT_ABILITY, m_config, channel, Channels()));
        if (!RecordInRange(record, max))
        {
            return kErrParameter;
        }
    }
    if (def->set == NET_KX_SET_STREAM_CABAC)
    {
        tagNET_KX_STREAM_CABAC cabac;
        memcpy(&cabac, data, sizeof(cabac));
        if (!CabacInRange(cabac))
        {
            return kErrParameter;
        }
    }
    if (def->set == NET_KX_SET_JPEG_CAPTURE_CFG)
    {
        tagNET_KX_JPEG_CAPTURE_CFG capture;
        memcpy(&capture, data, sizeof(capture));
        if (!JpegCaptureInRange(capture, AbilityDocumentOf(NET_KX_JPEG_CAPTURE_ABILITY, m_config, channel, Channels())))
        {
            return kErrParameter;
        }
    }
    std::lock_guard<std::mutex> lock(m_lock);
    m_store[{def->get, def->scope == Scope::Device ? 0 : channel}].assign(data, data + size);
    return 0;
}

uint32_t CSimDevice::GetAbility(uint32_t type, const uint8_t* in, uint32_t inSize, uint32_t outSize,
                                std::vector<uint8_t>* out)
{
    const std::string root = AbilityRoot(type);
    if (!root.empty())
    {
        // XML documents: the request names the channel; the answer ends with a zero byte.
        const int channel = RequestChannel(std::string(reinterpret_cast<const char*>(in), inSize));
        if (channel >= 0 && !HasChannel(channel))
        {
            return kErrChannel;
        }
        std::string document;
        const auto overridden = m_config.abilityDocuments.find(root);
        if (overridden != m_config.abilityDocuments.end())
        {
            if (overridden->second.empty())
            {
                return kErrNotSupported;
            }
            document = overridden->second;
        }
        else
        {
            document = DefaultAbilityDocument(type, m_config, channel, Channels());
        }
        if (document.size() + 1 > outSize)
        {
            return kErrParameter;
        }
        out->assign(document.begin(), document.end());
        out->push_back(0);
        return 0;
    }
    if (type != NET_KX_COMPRESSIONCFG_ABILITY_CHANNEL && type != NET_KX_COMPRESSIONCFG_ABILITY_STREAM &&
        type != NET_KX_PIC_CAPTURE_ABILITY)
    {
        return kErrNotSupported;
    }
    if (outSize != sizeof(NET_KX_COMPRESSIONCFG_ABILITY))
    {
        return kErrParameter;
    }
    if (type == NET_KX_COMPRESSIONCFG_ABILITY_STREAM)
    {
        // One stream, given the settings being edited.
        NET_KX_COMPRESSION_ABILITY_COND query;
        if (inSize != sizeof(query))
        {
            return kErrParameter;
        }
        memcpy(&query, in, sizeof(query));
        if (query.dwSize != sizeof(query))
        {
            return kErrParameter;
        }
        if (!HasChannel(static_cast<int>(query.dwChannel)))
        {
            return kErrChannel;
        }
        out->assign(sizeof(NET_KX_COMPRESSIONCFG_ABILITY), 0);
        return FillStreamCompressionAbility(m_config, query,
                                            reinterpret_cast<NET_KX_COMPRESSIONCFG_ABILITY*>(out->data()))
                   ? 0
                   : kErrParameter;
    }
    if (type != NET_KX_COMPRESSIONCFG_ABILITY_STREAM)
    {
        int32_t channel = 0;
        if (inSize != sizeof(channel))
        {
            return kErrParameter;
        }
        memcpy(&channel, in, sizeof(channel));
        if (!HasChannel(channel))
        {
            return kErrChannel;
        }
    }
    out->assign(sizeof(NET_KX_COMPRESSIONCFG_ABILITY), 0);
    auto* a = reinterpret_cast<NET_KX_COMPRESSIONCFG_ABILITY*>(out->data());
    a->dwSize = sizeof(*a);
    auto addList = [a](uint32_t listType, const std::vector<std::pair<int, const char*>>& nodes) {
        NET_KX_ABILITY_LIST& list = a->struAbilityNode[a->dwAbilityNum++];
        list.dwAbilityType = listType;
        list.dwNodeNum = static_cast<uint32_t>(nodes.size());
        for (size_t i = 0; i < nodes.size(); ++i)
        {
            list.struDescNode[i].iValue = nodes[i].first;
            CopyText(list.struDescNode[i].byDescribe, sizeof(list.struDescNode[i].byDescribe), nodes[i].second);
        }
    };
    if (type == NET_KX_PIC_CAPTURE_ABILITY)
    {
        // Picture size indexes a snapshot may use, largest first.
        addList(1, {{5, "1280*720"}, {2, "704*576"}, {0, "352*288"}});
    }
    else
    {
        addList(1, {{19, "1280*720"}, {16, "640*480"}, {1, "352*288"}});
        addList(2, {{1, "352*288"}, {2, "176*144"}});
        addList(3, {{19, "1280*720"}, {1, "352*288"}});
        addList(6, {{23, "2048K"}});
    }
    return 0;
}

void CSimDevice::SetChannelState(int channel, const ChannelState& state)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_channelStates[channel] = state;
}

void CSimDevice::FillWorkState(NET_KX_WORKSTATE_V30* state)
{
    memset(state, 0, sizeof(*state));
    const std::vector<SimDisk> disks = Disks();
    for (size_t i = 0; i < disks.size() && i < 33; ++i)
    {
        state->struHardDiskStatic[i] = NET_KX_DISKSTATE{disks[i].capacityMB, disks[i].freeMB, 0};
    }
    std::lock_guard<std::mutex> lock(m_lock);
    for (int channel : Channels())
    {
        int index = ChannelIndex(channel);
        if (index < 0 || index >= 64)
        {
            continue;
        }
        NET_KX_CHANNELSTATE_V30& s = state->struChanStatic[index];
        auto set = m_channelStates.find(channel);
        const ChannelState shown = set == m_channelStates.end() ? ChannelState() : set->second;
        s.byRecordStatic = shown.recording ? 1 : 0;
        s.bySignalStatic = shown.signalLost ? 1 : 0;
        s.byHardwareStatic = shown.hardwareFault ? 1 : 0;
        s.dwBitRate = shown.bitRate;
        s.dwChannel = static_cast<uint32_t>(channel);
        for (const auto& stream : m_streams)
        {
            if (!stream->zero && stream->channel == channel)
            {
                ++s.dwLinkNum;
            }
        }
        s.dwIPLinkNum = static_cast<uint32_t>(m_config.ipChannels);
    }
}

void CSimDevice::ServeAttach(const std::shared_ptr<kxwire::CSecureLink>& link, const std::vector<uint8_t>& request)
{
    m_streamRequests.fetch_add(1);
    kxwire::StatusRsp reply{kErrParameter};
    auto deadline = Clock::now() + kHandshakeTime;
    if (request.size() != sizeof(kxwire::AttachReq))
    {
        SendAttachAnswer(*link, kxwire::MSG_ATTACH_RSP, &reply, sizeof(reply), nullptr, deadline);
        return;
    }
    kxwire::AttachReq req;
    memcpy(&req, request.data(), sizeof(req));
    std::shared_ptr<StreamConn> stream;
    uint8_t ticket[32] = {};
    bool proven = false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        proven = ProvesSession(req.sessionId, req.proof, *link, ticket);
        if (!proven)
        {
            reply.status = kErrPassword;
        }
        else if (req.zeroChannel > 1 || req.streamType > 1)
        {
            reply.status = kErrParameter;
        }
        else if (req.zeroChannel ? !HasZeroChannel(req.channel) : !HasChannel(req.channel))
        {
            reply.status = kErrChannel;
        }
        else
        {
            reply.status = 0;
            stream = std::make_shared<StreamConn>();
            stream->link = link;
            stream->channel = req.channel;
            stream->sub = req.streamType == 1;
            stream->zero = req.zeroChannel == 1;
            m_streams.push_back(stream);
        }
    }
    if (SendAttachAnswer(*link, kxwire::MSG_ATTACH_RSP, &reply, sizeof(reply), proven ? ticket : nullptr, deadline) &&
        stream)
    {
        StreamLoop(stream);
    }
    if (stream)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_streams.erase(std::remove(m_streams.begin(), m_streams.end(), stream), m_streams.end());
    }
}

void CSimDevice::StreamLoop(const std::shared_ptr<StreamConn>& stream)
{
    const SimStreamSize& size = stream->sub ? m_config.subStream : m_config.mainStream;
    KxDevsim::LoopSpec spec;
    spec.name = ChannelName(stream->channel);
    spec.width = static_cast<uint16_t>(size.width);
    spec.height = static_cast<uint16_t>(size.height);
    spec.frameRate = static_cast<uint16_t>(size.frameRate);
    // Encoded once per channel name and size, on first use; a PTZ camera shows its view of the scene,
    // one short loop per view step, switched as the camera moves; a fisheye camera shows its lens's
    // circular picture (the zero channel keeps the test picture).
    spec.fisheye = m_config.fisheye && !stream->zero;
    CSimPtz* ptz = stream->zero || spec.fisheye ? nullptr : Ptz(stream->channel);
    if (!ptz && !spec.fisheye)
    {
        // Camera-like pictures or a stream file, as the stream's settings name them.
        SetCameraSource(size, spec);
    }
    auto viewOf = ViewOf;
    KxDevsim::PtzView view;
    if (ptz)
    {
        spec.frames = kViewFrames;
        spec.view = view = viewOf(ptz->Position());
    }
    std::shared_ptr<const KxDevsim::CEncodedLoop> loop =
        ptz ? KxDevsim::CMediaLibrary::Instance().GetView(spec) : KxDevsim::CMediaLibrary::Instance().Get(spec);
    if (!loop)
    {
        return;
    }
    KxDevsim::CLiveSource live(loop, 1);
    auto& link = stream->link;
    if (!link->Send(kxwire::MSG_STREAM_HEADER, 0, live.Header(), KxStream::kStreamHeaderSize,
                    Clock::now() + std::chrono::seconds(2)))
    {
        return;
    }
    std::vector<uint8_t> packet;
    kxwire::FrameHeader header{};
    std::vector<uint8_t> payload;
    int64_t offset = 0;
    while (!m_stopping.load() && !link->IsShutdown())
    {
        if (m_silent.load() && !WaitWhileSilent())
        {
            break;
        }
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_wake.wait_until(lock, live.Due(), [this] { return m_stopping.load() || m_silent.load(); });
            offset = m_clockOffset;
        }
        if (m_silent.load())
        {
            continue;  // a silent device sends nothing; the stream resumes at its due time
        }
        // The client sends nothing on a stream; its close ends the stream.
        if (link->Read(&header, &payload, Clock::now()) != kxwire::ReadResult::Timeout)
        {
            break;
        }
        if (stream->keyFrame.exchange(false))
        {
            live.RequestKeyFrame();
        }
        if (ptz)
        {
            KxDevsim::PtzView now = viewOf(ptz->Position());
            if (now.pan != view.pan || now.tilt != view.tilt || now.zoom100 != view.zoom100)
            {
                spec.view = now;
                std::shared_ptr<const KxDevsim::CEncodedLoop> next = KxDevsim::CMediaLibrary::Instance().GetView(spec);
                live.SwitchLoop(next);
                if (next && &live.Loop() == next.get())
                {
                    view = now;
                }
            }
        }
        KxDevsim::PacketRef ref;
        live.Next(static_cast<std::time_t>(time(nullptr) + offset), ref);
        packet.clear();
        ref.AppendTo(packet);
        if (!link->Send(kxwire::MSG_STREAM_DATA, 0, packet.data(), packet.size(),
                        Clock::now() + std::chrono::seconds(2)))
        {
            break;
        }
        m_framesSent.fetch_add(1);
    }
}

void CSimDevice::ServeActivate(const std::shared_ptr<kxwire::CSecureLink>& link, const std::vector<uint8_t>& request)
{
    kxwire::StatusRsp reply{0};
    if (request.size() != sizeof(kxwire::ActivateReq) || m_config.role == SimRole::Resolver)
    {
        reply.status = request.size() != sizeof(kxwire::ActivateReq) ? kErrParameter : kErrNotSupported;
    }
    else
    {
        kxwire::ActivateReq req;
        memcpy(&req, request.data(), sizeof(req));
        std::string password(reinterpret_cast<const char*>(req.password),
                             strnlen(reinterpret_cast<const char*>(req.password), sizeof(req.password)));
        kxwire::Cleanse(&req, sizeof(req));
        {
            std::lock_guard<std::mutex> lock(m_lock);
            reply.status = ActivateLocked(password);
            if (reply.status == lddpwire::STATUS_ALREADY_ACTIVE)
            {
                reply.status = kErrOperation;
            }
        }
        kxwire::Cleanse(&password[0], password.size());
    }
    link->Send(kxwire::MSG_ACTIVATE_RSP, 0, &reply, sizeof(reply), Clock::now() + kHandshakeTime);
}

void CSimDevice::ServeResolve(const std::shared_ptr<kxwire::CSecureLink>& link, const std::vector<uint8_t>& request)
{
    kxwire::ResolveRsp reply{};
    if (m_config.role != SimRole::Resolver)
    {
        reply.status = kErrNotSupported;
    }
    else if (request.size() != sizeof(kxwire::ResolveReq))
    {
        reply.status = kErrParameter;
    }
    else
    {
        kxwire::ResolveReq req;
        memcpy(&req, request.data(), sizeof(req));
        std::string name(req.name, strnlen(req.name, sizeof(req.name)));
        std::string serial(req.serial, strnlen(req.serial, sizeof(req.serial)));
        std::string address;
        uint16_t port = 0;
        if (m_owner->Resolve(name, serial, &address, &port))
        {
            snprintf(reply.address, sizeof(reply.address), "%s", address.c_str());
            reply.port = port;
        }
        else
        {
            reply.status = kErrOperation;
        }
    }
    link->Send(kxwire::MSG_RESOLVE_RSP, 0, &reply, sizeof(reply), Clock::now() + kHandshakeTime);
}

int CSimDevice::RaiseAlarm(const AlarmSpec& alarm)
{
    std::vector<int> channels = Channels();
    int channel = alarm.channel >= 0 ? alarm.channel : (channels.empty() ? 1 : channels.front());
    int index = ChannelIndex(channel);
    std::vector<uint8_t> body;
    switch (alarm.command)
    {
        case COMM_ALARM_V30:
        {
            NET_KX_ALARMINFO_V30 m{};
            m.dwAlarmType = alarm.alarmType;
            m.dwAlarmInputNumber = alarm.alarmInput;
            if (alarm.alarmType == 0)
            {
                std::vector<uint8_t> cfg;
                if (GetConfig(NET_KX_GET_ALARMINCFG_V30, static_cast<int>(alarm.alarmInput),
                              sizeof(NET_KX_ALARMINCFG_V30), &cfg) == 0)
                {
                    memcpy(m.byAlarmRelateChannel,
                           reinterpret_cast<NET_KX_ALARMINCFG_V30*>(cfg.data())->byRelRecordChan, 64);
                }
            }
            else if (index >= 0 && index < 64)
            {
                m.byChannel[index] = 1;
            }
            for (int disk : alarm.disks)
            {
                if (disk >= 1 && disk <= 33)
                {
                    m.byDiskNumber[disk - 1] = 1;
                }
            }
            body.assign(reinterpret_cast<uint8_t*>(&m), reinterpret_cast<uint8_t*>(&m) + sizeof(m));
            break;
        }
        case COMM_ALARM:
        {
            NET_KX_ALARMINFO m{};
            m.dwAlarmType = alarm.alarmType;
            m.dwAlarmInputNumber = alarm.alarmInput;
            if (alarm.alarmType == 0 && index >= 0 && index < 16)
            {
                m.dwAlarmRelateChannel[index] = 1;
            }
            else if (index >= 0 && index < 16)
            {
                m.dwChannel[index] = 1;
            }
            for (int disk : alarm.disks)
            {
                if (disk >= 1 && disk <= 16)
                {
                    m.dwDiskNumber[disk - 1] = 1;
                }
            }
            body.assign(reinterpret_cast<uint8_t*>(&m), reinterpret_cast<uint8_t*>(&m) + sizeof(m));
            break;
        }
        case COMM_ALARM_RULE:
        {
            NET_VCA_RULE_ALARM m{};
            m.dwSize = sizeof(m);
            m.dwEventType = alarm.alarmType;
            m.byChannel = static_cast<uint8_t>(channel);
            body.assign(reinterpret_cast<uint8_t*>(&m), reinterpret_cast<uint8_t*>(&m) + sizeof(m));
            break;
        }
        case COMM_UPLOAD_FACESNAP_RESULT:
        {
            NET_VCA_FACESNAP_RESULT m{};
            m.dwSize = sizeof(m);
            m.byChannel = static_cast<uint8_t>(channel);
            body.assign(reinterpret_cast<uint8_t*>(&m), reinterpret_cast<uint8_t*>(&m) + sizeof(m));
            break;
        }
        case COMM_SCENECHANGE_DETECTION:
        {
            NET_KX_SCENECHANGE_DETECTION_RESULT m{};
            m.dwSize = sizeof(m);
            m.byChannel = static_cast<uint8_t>(channel);
            body.assign(reinterpret_cast<uint8_t*>(&m), reinterpret_cast<uint8_t*>(&m) + sizeof(m));
            break;
        }
        case COMM_ALARM_AUDIOEXCEPTION:
        {
            NET_KX_AUDIOEXCEPTION_ALARM m{};
            m.dwSize = sizeof(m);
            m.byAlarmType = static_cast<uint8_t>(alarm.alarmType);
            m.byChannel = static_cast<uint8_t>(channel);
            body.assign(reinterpret_cast<uint8_t*>(&m), reinterpret_cast<uint8_t*>(&m) + sizeof(m));
            break;
        }
        case COMM_ALARM_DEFOCUS:
        {
            NET_KX_DEFOCUS_ALARM m{};
            m.dwSize = sizeof(m);
            m.byChannel = static_cast<uint8_t>(channel);
            body.assign(reinterpret_cast<uint8_t*>(&m), reinterpret_cast<uint8_t*>(&m) + sizeof(m));
            break;
        }
        default:
            body.assign(16, 0);  // a command the client does not know
            break;
    }
    if (alarm.lengthOverride >= 0)
    {
        body.resize(static_cast<size_t>(std::min<int64_t>(alarm.lengthOverride, 65536)), 0);
    }
    kxwire::AlarmHead head{};
    head.command = alarm.command;
    head.claimed.bySerialValid = 1;
    CopyText(head.claimed.sSerialNumber, sizeof(head.claimed.sSerialNumber),
             alarm.claimedSerial.empty() ? m_config.serial : alarm.claimedSerial);
    head.length = static_cast<uint32_t>(body.size());
    std::vector<uint8_t> frame(sizeof(head) + body.size());
    memcpy(frame.data(), &head, sizeof(head));
    if (!body.empty())
    {
        memcpy(frame.data() + sizeof(head), body.data(), body.size());
    }
    std::vector<std::shared_ptr<Session>> armed;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (auto& s : m_sessions)
        {
            if (s.second->armed.load())
            {
                armed.push_back(s.second);
            }
        }
    }
    int delivered = 0;
    if (m_silent.load())
    {
        return 0;
    }
    for (auto& s : armed)
    {
        if (s->link->Send(kxwire::MSG_ALARM, 0, frame.data(), frame.size(), Clock::now() + std::chrono::seconds(2)))
        {
            ++delivered;
        }
    }
    return delivered;
}

void CSimDevice::Drop(bool logins, bool streams)
{
    std::vector<std::shared_ptr<kxwire::CSecureLink>> links;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (logins)
        {
            for (auto& s : m_sessions)
            {
                links.push_back(s.second->link);
            }
            links.insert(links.end(), m_pending.begin(), m_pending.end());
        }
        if (streams)
        {
            links.insert(links.end(), m_voiceLinks.begin(), m_voiceLinks.end());
            links.insert(links.end(), m_configLinks.begin(), m_configLinks.end());
            links.insert(links.end(), m_flowLinks.begin(), m_flowLinks.end());
            for (auto& s : m_streams)
            {
                links.push_back(s->link);
            }
            for (auto& p : m_playbacks)
            {
                links.push_back(p.second.link);
            }
        }
    }
    for (auto& link : links)
    {
        link->Shutdown();
    }
    m_wake.notify_all();
}

void CSimDevice::SetSilent(bool silent)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_silent.store(silent);
    }
    m_wake.notify_all();
}

bool CSimDevice::LockUser(const std::string& user, bool locked)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_passwords.count(user))
    {
        return false;
    }
    if (locked)
    {
        m_lockedUntil[user] = Clock::now() + std::chrono::seconds(m_config.lockSeconds);
    }
    else
    {
        m_lockedUntil.erase(user);
        m_failures.erase(user);
    }
    return true;
}

void CSimDevice::SetActive(bool active)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_active = active;
}

int CSimDevice::ActiveStreams() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<int>(m_streams.size());
}

int CSimDevice::OpenConnections()
{
    std::lock_guard<std::mutex> lock(m_threadLock);
    return static_cast<int>(
        std::count_if(m_threads.begin(), m_threads.end(), [](const auto& entry) { return !entry.second->load(); }));
}

int CSimDevice::ArmedSessions() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    int count = 0;
    for (auto& s : m_sessions)
    {
        count += s.second->armed.load() ? 1 : 0;
    }
    return count;
}
}  // namespace devsim

#pragma once
// One simulated device: its users, activation state, clock, parameter blocks, sessions and connections.
//
// Threads: the device's accept thread calls Accept; each connection runs HandleConnection on a thread of
// its own (kept in m_threads); the failure-injection calls come from any thread. m_lock guards users,
// failure counts, the parameter store, sessions, searches, playbacks and the connection lists; the flags are
// atomics. m_keyLock guards the derived password keys and is never taken with m_lock held. Playback connections run
// PlaybackLoop on their connection thread; the recording index locks itself. A device made again in the
// process with the same name and serial keeps the login salt and the derived password keys of the first, as
// a device keeps them across reboots (a leaf lock of SimDevice.cpp guards them).

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DevSim.h"
#include "DevSimConfig.h"
#include "KXLogin.h"
#include "KXSecureLink.h"
#include "LddpWire.h"
#include "SimPicture.h"
#include "SimPtz.h"
#include "SimRecordings.h"
#include "SimStream.h"
#include "StopSignal.h"

namespace KxDevsim {
class CEncodedLoop;
}

namespace devsim {
class CDevSim;

class CSimDevice
{
public:
    CSimDevice(CDevSim* owner, const SimDeviceConfig& config);
    ~CSimDevice();

    bool Listen(std::string* error);  // binds 127.0.0.1 and ::1
    void StartAccepting();
    void Stop();  // closes listeners and connections, joins every thread

    const SimDeviceConfig& Config() const { return m_config; }
    uint16_t Port() const { return m_port.load(); }

    int RaiseAlarm(const AlarmSpec& alarm);  // sessions the message went to
    void Drop(bool logins, bool streams);
    void SetSilent(bool silent);
    void SetRefuse(uint32_t error) { m_refuseError.store(error); }
    bool LockUser(const std::string& user, bool locked);
    void SetActive(bool active);
    void SetOnline(bool online) { m_online.store(online); }
    // What the work-state answer reports for a channel (the default until set: recording, 2 Mbit/s).
    struct ChannelState
    {
        bool recording = true;
        bool signalLost = false;
        bool hardwareFault = false;
        uint32_t bitRate = 2048 * 1024;  // bits per second
    };
    void SetChannelState(int channel, const ChannelState& state);
    // Test hook: may change (or cut) the answer to every parameter read before it is sent.
    void SetConfigReplyHook(std::function<void(uint32_t command, std::vector<uint8_t>* reply)> hook)
    {
        std::lock_guard<std::mutex> lock(m_hookLock);
        m_configReplyHook = std::move(hook);
    }
    // Test hook: sees every parameter write (command, channel) before it is applied; returning true
    // drops the login there, as a broken connection would: the write is neither stored nor answered.
    void SetConfigWriteHook(std::function<bool(uint32_t command, int channel)> hook)
    {
        std::lock_guard<std::mutex> lock(m_hookLock);
        m_configWriteHook = std::move(hook);
    }
    // Refuses every parameter read or write (and fisheye PTZ request) of that command number with
    // the error number; 0 takes the refusal back.
    void SetRefuseConfig(uint32_t command, uint32_t sdkError);
    // Test hook: while held, an access-camera request reports "in progress" and waits for its verdict.
    void HoldAccessCamera(bool hold);
    // Test hook: access-camera requests end with status 2 (failed) and store nothing.
    void FailAccessCamera(bool fail) { m_failAccessCamera.store(fail); }
    // Test hook: may change the records a search of that kind found (whole records only) before
    // they are served; called on the connection's thread under the hook lock only.
    void SetSearchRecordsHook(std::function<void(uint32_t kind, std::vector<uint8_t>* records)> hook)
    {
        std::lock_guard<std::mutex> lock(m_hookLock);
        m_searchRecordsHook = std::move(hook);
    }

    // Test hook: runs before a discovery request of that operation (lddpwire) is applied, on the
    // discovery thread, which it may hold there (every discovery answer waits meanwhile).
    void SetLddpApplyHook(std::function<void(uint32_t operation)> hook)
    {
        std::lock_guard<std::mutex> lock(m_hookLock);
        m_lddpApplyHook = std::move(hook);
    }

    int ActiveStreams() const;
    // Connections whose thread still runs (a logged-in session counts as one).
    int OpenConnections();
    // Parameter reads, writes and ability requests received so far, whether served or refused.
    uint64_t ConfigRequests() const { return m_configRequests.load(); }
    // Stream connections asked for so far, whether served or refused.
    uint64_t StreamRequests() const { return m_streamRequests.load(); }
    // Login requests received so far, whether they succeeded or not.
    uint64_t LoginRequests() const { return m_loginRequests.load(); }
    int ArmedSessions() const;
    int ActivePlaybacks() const;  // playback connections being served
    // Test hook: while held, started playbacks keep back their stream header (a device slow to send).
    void HoldPlaybackHeader(bool hold);
    int OpenSearches() const;

    // The device's clock: host time plus its offset, in seconds.
    int64_t DeviceNow() const;
    // The recording index (tests read it to know what the device holds, and inject pictures).
    CRecordingIndex& Recordings() { return *m_index; }
    uint64_t FramesSent() const { return m_framesSent.load(); }

    // PTZ mechanics and fisheye store of a channel; null when the device has none.
    CSimPtz* Ptz(int channel) const;
    // What a picture capture of the channel draws.
    PictureDraw ChannelPicture(int channel) const;
    CSimFisheyePtz* Fisheye(int channel) const;
    // Voice talk and broadcast as the device heard them.
    struct VoiceStats
    {
        int talks = 0;        // talk connections open now
        int broadcasts = 0;   // broadcast connections open now
        int talksServed = 0;  // talk connections accepted so far
        uint64_t framesReceived = 0;
        uint64_t bytesReceived = 0;
        uint64_t framesSent = 0;
        int peak = 0;  // loudest sample received (absolute)
    };
    VoiceStats Voice() const;
    // Cuts every voice connection (a broken talk).
    void DropVoice();
    // Test hook: while held, voice talk and broadcast requests wait before they are answered.
    void HoldVoiceAnswer(bool hold);
    int HeldVoiceRequests() const { return m_heldVoice.load(); }
    // Remote configuration connections open now, and drags they received.
    int RemoteConfigs() const;
    int DragsReceived() const { return m_drags.load(); }
    // Network flow test connections open now (SimFlowServe.cpp).
    int FlowTests() const;

    // LAN discovery (SimDeviceLddp.cpp), called on the discovery responder's thread.
    // The announcement of the device; false while it is offline (or a resolver).
    bool DiscoveryAnswer(lddpwire::Announce* out) const;
    // Whether an exchange naming this serial number or MAC address is for this online device.
    bool IsDiscoveryTarget(uint32_t kind, const std::string& key) const;
    // Opens an exchange: a device status (0: go on). For the network parameters the challenge holds the
    // device's proof and key the administrator's password key.
    uint32_t LddpOpen(uint32_t operation, const uint8_t transcript[32], kxwire::LoginChallenge* challenge,
                      uint8_t key[32]);
    // Applies the exchange's unsealed body (BodySize(operation) bytes); fills the result.
    void LddpApply(uint32_t operation, const uint8_t* body, const uint8_t key[32], const uint8_t transcript[32],
                   lddpwire::ResultBody* result);
    // The client gave up after the device's proof: a failed attempt of the administrator.
    void LddpAbort(uint32_t operation);
    // The administrator's password now (tests of the resets).
    std::string AdminPassword() const;

    // Channel helpers (device numbering).
    bool HasChannel(int channel) const;
    bool HasZeroChannel(int channel) const { return channel >= 1 && channel <= m_config.zeroChannels; }
    int ChannelIndex(int channel) const { return channel - m_config.startChannel; }
    std::string ChannelName(int channel) const;
    std::vector<int> Channels() const;
    // The channel's position in Channels(); -1 for none.
    int ChannelPosition(int channel) const;

private:
    struct Session
    {
        uint32_t id = 0;
        uint8_t ticket[32] = {};
        std::string user;
        std::shared_ptr<kxwire::CSecureLink> link;
        std::atomic<bool> armed{false};
    };
    struct Search
    {
        uint32_t sessionId = 0;
        uint32_t recordSize = 0;
        std::vector<uint8_t> records;
        size_t next = 0;  // records handed out
        std::chrono::steady_clock::time_point readyAt;
    };
    struct Playback
    {
        uint32_t sessionId = 0;
        int channel = 0;
        bool pcNvr = false;
        int64_t begin = 0;
        int64_t end = 0;
        std::shared_ptr<kxwire::CSecureLink> link;
    };
    struct StreamConn
    {
        std::shared_ptr<kxwire::CSecureLink> link;
        int channel = 0;
        bool sub = false;
        bool zero = false;
        std::atomic<bool> keyFrame{false};
    };

    void AcceptLoop();
    void HandleConnection(int fd);
    void ServeLogin(const std::shared_ptr<kxwire::CSecureLink>& link, const std::vector<uint8_t>& request);
    // The status a login of the user starts with (0: a challenge follows); locks a user whose failed
    // attempts reached the limit. Under m_lock.
    uint32_t LoginStatus(const std::string& user, bool known);
    // The user's password key, derived once per password (a slow function: outside m_lock).
    void PasswordKey(const std::string& user, const std::string& password, uint8_t key[32]);
    void ServeAttach(const std::shared_ptr<kxwire::CSecureLink>& link, const std::vector<uint8_t>& request);
    void ServeActivate(const std::shared_ptr<kxwire::CSecureLink>& link, const std::vector<uint8_t>& request);
    void ServeResolve(const std::shared_ptr<kxwire::CSecureLink>& link, const std::vector<uint8_t>& request);
    void ServePlayback(const std::shared_ptr<kxwire::CSecureLink>& link, const std::vector<uint8_t>& request);
    void ServeVoice(const std::shared_ptr<kxwire::CSecureLink>& link, const std::vector<uint8_t>& request);
    void VoiceLoop(const std::shared_ptr<kxwire::CSecureLink>& link, bool talk);
    void ServeRemoteConfig(const std::shared_ptr<kxwire::CSecureLink>& link, const std::vector<uint8_t>& request);
    void RemoteConfigLoop(const std::shared_ptr<kxwire::CSecureLink>& link, uint32_t command);
    // The access-camera request of a remote configuration connection (SimAccessCamera.cpp).
    void ServeAccessCamera(const std::shared_ptr<kxwire::CSecureLink>& link, const std::vector<uint8_t>& request);
    void ServeFlowTest(const std::shared_ptr<kxwire::CSecureLink>& link, const std::vector<uint8_t>& request);
    void FlowTestLoop(const std::shared_ptr<kxwire::CSecureLink>& link, uint32_t cardIndex, uint32_t interval);
    // The disks of the configuration: its sizes, or `disks` disks of the default size.
    std::vector<SimDisk> Disks() const;
    // Whether the proof on this connection belongs to a session of the device; then ticket holds the
    // session's. Under m_lock.
    bool ProvesSession(uint32_t sessionId, const uint8_t* proof, const kxwire::CSecureLink& link,
                       uint8_t ticket[32]) const;
    // Sends the answer record of a further connection with the device's proof after it (none without a
    // session: the client closes the connection then).
    static bool SendAttachAnswer(kxwire::CSecureLink& link, uint16_t type, const void* record, size_t size,
                                 const uint8_t* ticket, kxwire::Clock::time_point deadline);
    // PTZ and fisheye requests; false when the operation is not one of them.
    bool HandlePtzRequest(const std::vector<uint8_t>& request, std::vector<uint8_t>* reply);
    // Fisheye blocks: true when the command is one (status set).
    // The picture calls (SimDevicePicture.cpp): levels, video input effect, defaults and single
    // values. False when the request is none of them.
    bool PictureConfig(const std::vector<uint8_t>& request, std::vector<uint8_t>* out, uint32_t* status);
    // A picture write that the write hook drops: the session's link is shut and nothing answered.
    bool PictureWriteDrops(Session& session, const kxwire::ConfigRequest& request);
    bool FisheyeConfig(uint32_t op, uint32_t command, int channel, const uint8_t* in, uint32_t inSize, uint32_t count,
                       uint32_t outSize, std::vector<uint8_t>* out, uint32_t* status);
    void PlaybackLoop(const std::shared_ptr<kxwire::CSecureLink>& link, const std::vector<RecFile>& files,
                      int64_t begin, int64_t end, const KxDevsim::CEncodedLoop& loop);
    // Search, label and picture requests; false when the operation is not one of them.
    bool HandleRecordRequest(Session& session, const std::vector<uint8_t>& request, std::vector<uint8_t>* reply);
    uint32_t StartSearch(Session& session, uint32_t kind, const uint8_t* condition, uint32_t size,
                         std::vector<uint8_t>* out);
    uint32_t NextResults(Session& session, const kxwire::FindNextReq& request, std::vector<uint8_t>* out);
    uint32_t InsertLabel(Session& session, const kxwire::LabelInsertReq& request, std::vector<uint8_t>* out);
    uint32_t GetPicture(const kxwire::PictureReq& request, std::vector<uint8_t>* out);
    // The encoded loop a channel's recordings are made of, and the bytes of one second of it; null when no
    // loop can be made.
    std::shared_ptr<const KxDevsim::CEncodedLoop> RecordingLoop(const std::string& source, int channel,
                                                                uint64_t* secondBytes);
    const std::vector<uint8_t>& PictureBytes();  // under m_lock
    void SessionLoop(const std::shared_ptr<Session>& session);
    void StreamLoop(const std::shared_ptr<StreamConn>& stream);
    // Handles one request; fills the reply (status first).
    void HandleRequest(Session& session, const std::vector<uint8_t>& request, std::vector<uint8_t>* reply);
    uint32_t GetConfig(uint32_t command, int channel, uint32_t size, std::vector<uint8_t>* out);
    uint32_t SetConfig(uint32_t command, int channel, const uint8_t* data, uint32_t size);
    uint32_t GetAbility(uint32_t type, const uint8_t* in, uint32_t inSize, uint32_t outSize, std::vector<uint8_t>* out);
    void FillWorkState(NET_KX_WORKSTATE_V30* state);
    void FillDeviceInfo(NET_KX_DEVICEINFO_V30* info) const;
    bool WaitWhileSilent();                                     // false when the device stops meanwhile
    bool WaitWhileHeaderHeld(const kxwire::CSecureLink& link);  // false when the device or link ends
    kxwire::LinkKeyConfig Keys() const;
    // Gives an inactive device its administrator password; a device status. Under m_lock.
    uint32_t ActivateLocked(const std::string& password);
    // Sets the administrator's password and forgets its failures and lock. Under m_lock.
    void SetAdminPasswordLocked(const std::string& password);
    uint32_t ApplyNetParams(const lddpwire::NetParams& params);
    // Listens on the new port from now on (open connections stay); a device status.
    uint32_t MovePort(uint16_t port);
    void InitDiscovery();  // constructor

    CDevSim* m_owner;
    SimDeviceConfig m_config;
    std::atomic<uint16_t> m_port{0};
    int m_listenV4 = -1;  // the accept thread's while it runs
    int m_listenV6 = -1;  // the accept thread's while it runs
    std::mutex m_listenLock;
    int m_nextV4 = -1;  // guarded by m_listenLock: listeners of a new port the accept thread takes over
    int m_nextV6 = -1;  // guarded by m_listenLock
    std::thread m_acceptThread;

    std::atomic<bool> m_stopping{false};
    CStopSignal m_stopSignal;  // raised by Stop: the accept loop's poll wakes
    std::atomic<bool> m_silent{false};
    std::atomic<bool> m_online{true};
    std::atomic<uint32_t> m_refuseError{0};
    std::atomic<uint64_t> m_framesSent{0};
    std::atomic<uint64_t> m_streamRequests{0};
    std::atomic<uint64_t> m_configRequests{0};
    std::atomic<uint64_t> m_loginRequests{0};
    std::atomic<bool> m_holdHeader{false};
    std::atomic<bool> m_holdVoice{false};
    std::atomic<int> m_heldVoice{0};  // requests waiting in the hold

    mutable std::mutex m_lock;
    std::map<int, ChannelState> m_channelStates;  // by channel number, under m_lock
    std::mutex m_hookLock;  // guards the config hooks, m_searchRecordsHook, m_lddpApplyHook and m_refusedConfig
    std::map<uint32_t, uint32_t> m_refusedConfig;  // command number to error number
    std::atomic<bool> m_holdAccessCamera{false};
    std::atomic<bool> m_failAccessCamera{false};
    std::function<void(uint32_t, std::vector<uint8_t>*)> m_configReplyHook;
    std::function<bool(uint32_t, int)> m_configWriteHook;
    std::function<void(uint32_t, std::vector<uint8_t>*)> m_searchRecordsHook;
    std::function<void(uint32_t)> m_lddpApplyHook;
    std::condition_variable m_wake;  // silent cleared or stopping
    bool m_active = true;
    std::map<std::string, std::string> m_passwords;  // user -> password
    std::map<std::string, int> m_failures;           // user -> failed logins in a row
    std::map<std::string, std::chrono::steady_clock::time_point> m_lockedUntil;
    uint8_t m_loginSalt[kxwire::kLoginSaltSize] = {};  // fixed: the one of the name and serial in this process
    struct DerivedKey
    {
        std::string password;  // the password it was derived from
        uint8_t key[32] = {};
    };
    std::mutex m_keyLock;
    std::map<std::string, DerivedKey> m_passwordKeys;                  // guarded by m_keyLock
    std::map<std::pair<uint32_t, int>, std::vector<uint8_t>> m_store;  // (block, channel) -> record
    CSimPictures m_pictures;                                           // locks itself
    int64_t m_clockOffset = 0;
    uint32_t m_nextSession = 1;
    std::map<uint32_t, std::shared_ptr<Session>> m_sessions;
    std::vector<std::shared_ptr<StreamConn>> m_streams;
    std::vector<std::shared_ptr<kxwire::CSecureLink>> m_pending;  // connections not yet logged in
    std::unique_ptr<CRecordingIndex> m_index;                     // fixed after construction
    std::map<uint32_t, Search> m_searches;
    uint32_t m_nextSearch = 1;
    std::map<uint32_t, Playback> m_playbacks;
    uint32_t m_nextPlayback = 1;
    std::vector<uint8_t> m_picture;                                  // the JPEG every picture serves, made on first use
    std::map<int, std::unique_ptr<CSimPtz>> m_ptz;                   // fixed after construction
    std::map<int, std::unique_ptr<CSimFisheyePtz>> m_fisheye;        // fixed after construction
    std::vector<std::shared_ptr<kxwire::CSecureLink>> m_voiceLinks;  // guarded by m_lock
    std::vector<std::shared_ptr<kxwire::CSecureLink>> m_configLinks;  // guarded by m_lock
    std::vector<std::shared_ptr<kxwire::CSecureLink>> m_flowLinks;    // guarded by m_lock
    // Every frame of the device's connections, what its flow tests measure.
    const std::shared_ptr<kxwire::TrafficCounter> m_traffic = std::make_shared<kxwire::TrafficCounter>();
    VoiceStats m_voice;  // guarded by m_lock
    std::atomic<int> m_drags{0};
    // What discovery announces and may change; guarded by m_lock.
    struct LddpState
    {
        std::string mac;
        std::string ipv4 = "127.0.0.1";
        std::string mask = "255.0.0.0";
        std::string gateway = "0.0.0.0";
        std::string ipv6 = "::1";
        std::string ipv6Gateway = "::";
        uint8_t ipv6Prefix = 128;
        uint8_t netFlag = 0;
        uint16_t httpPort = 80;
        std::string startTime;
        bool hasChallenge = false;  // a key file was handed out and not used yet
        uint8_t challenge[16] = {};
    };
    LddpState m_lddp;

    std::mutex m_threadLock;
    std::vector<std::pair<std::thread, std::shared_ptr<std::atomic<bool>>>> m_threads;  // guarded by m_threadLock
};
}  // namespace devsim

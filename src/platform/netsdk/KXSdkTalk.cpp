/*
 * Runs voice talks, a microphone broadcast, remote configurations and network flow tests, each on
 * a further connection of a login. A start call draws a handle, opens the connection, enters the
 * worker in a map and only then starts its thread. A stop call takes the worker out of its map
 * first and ends it afterwards, outside the map lock. The broadcast differs in having one thread
 * of its own, which captures the sound and sends it through every member's link, while the
 * members' threads only watch for the end of their connections. Workers stay in their maps after a
 * broken connection, until they are stopped.
 */
#include "KXSdkTalk.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "KXLogin.h"
#include "KXNetSDK.h"
#include "KXSdkAudio.h"
#include "KXSdkCore.h"
#include "KXSdkLog.h"

namespace kxsdk {
namespace {
using kxwire::Clock;
constexpr auto kFrameTime = std::chrono::milliseconds(40);
// Mu-law coding uses one byte for each 16-bit sample, so the payload size of a frame is also its
// sample count, and the same frame as PCM takes twice as many bytes.
constexpr size_t kFrameSamples = kxwire::kVoiceFrameBytes;
constexpr uint32_t kConfigEnded = 1002;  // status word of a configuration whose connection broke

// The life cycle every link worker shares: a further connection of the login opened with one
// request and its answer, a thread of its own running the derived class's Run (which keeps the
// worker alive), and a stop that ends the connection and the callbacks and waits for the thread.
// The last owner's release shuts the connection and lets a thread still running end by itself.
class CLinkWorker : public std::enable_shared_from_this<CLinkWorker>
{
public:
    CLinkWorker(int32_t handle, int32_t userId) : m_handle(handle), m_userId(userId) {}
    // The thread's own reference may be the last one, in which case this runs on that very thread.
    // It cannot join itself, and a std::thread destroyed while joinable terminates the process.
    virtual ~CLinkWorker()
    {
        if (m_link)
        {
            m_link->Shutdown();
        }
        std::lock_guard<std::mutex> lock(m_threadLock);
        if (m_thread.joinable())
        {
            m_thread.detach();
        }
    }
    CLinkWorker(const CLinkWorker&) = delete;
    CLinkWorker& operator=(const CLinkWorker&) = delete;

    // Returns when the callbacks no longer run (from inside one, it does not wait for itself).
    void Stop()
    {
        // Set before the link is shut, so that a Run woken by the shutdown takes it for a stop and
        // reports no broken connection to the user.
        m_stopping.store(true);
        if (!DeviceEndFirst())
        {
            CloseCallbacks();
        }
        // Needs a successful Attach, as the link is not checked. The start functions keep this by
        // entering a worker in its map only after its Open succeeded.
        m_link->Shutdown();
        if (DeviceEndFirst())
        {
            CloseCallbacks();
        }
        std::lock_guard<std::mutex> lock(m_threadLock);
        JoinOrDetach(m_thread);
    }

    int32_t Handle() const { return m_handle; }
    int32_t UserId() const { return m_userId; }

protected:
    // The connection, attached with the request (and extra bytes after it); false with the last
    // error set when the device refused it.
    template <typename Request, typename Reply>
    bool Attach(const std::shared_ptr<CLogin>& login, Request& request, uint16_t requestType, uint16_t replyType,
                Reply& reply, const std::vector<uint8_t>& extra = {})
    {
        m_link = OpenAttachedLink(*login, CSdk::Instance().Keys(), CSdk::Instance().GetTiming().connectMs, request,
                                  requestType, replyType, reply, extra);
        return m_link != nullptr;
    }
    // The object must be owned by a shared_ptr. The lock covers the assignment because the new
    // thread can already run, and lead to a Stop, before m_thread has its value.
    void StartThread()
    {
        auto self = shared_from_this();
        std::lock_guard<std::mutex> lock(m_threadLock);
        m_thread = std::thread([self] { self->Run(); });
    }
    // The worker's thread, until the connection ends or the worker stops.
    virtual void Run() = 0;
    // Left to the derived classes, which own callback slots of different types. Stop calls it; the
    // base destructor could not, since the derived part is gone by then.
    virtual void CloseCallbacks() = 0;
    // Whether a stop ends the connection before it closes the callbacks.
    virtual bool DeviceEndFirst() const { return false; }

    const int32_t m_handle;
    const int32_t m_userId;
    std::shared_ptr<kxwire::CSecureLink> m_link;  // set by Attach before the thread starts
    // Not cleared again once set, so a stopped worker cannot be restarted; a new start makes a new
    // worker.
    std::atomic<bool> m_stopping{false};

private:
    std::mutex m_threadLock;
    std::thread m_thread;  // guarded by m_threadLock
};

// One voice connection: a talk (both ways) or a broadcast member (to the device only).
class CVoiceLink : public CLinkWorker
{
public:
    CVoiceLink(int32_t handle, int32_t userId, uint32_t mode, bool needPcm)
        : CLinkWorker(handle, userId), m_mode(mode), m_needPcm(needPcm)
    {
    }

    bool Open(const std::shared_ptr<CLogin>& login, uint32_t voiceChannel)
    {
        kxwire::VoiceReq request{};
        request.mode = m_mode;
        request.voiceChannel = voiceChannel;
        kxwire::VoiceRsp reply{};
        return Attach(login, request, kxwire::MSG_VOICE_REQ, kxwire::MSG_VOICE_RSP, reply);
    }

    // The callback is set before the thread exists, so the first block already finds it.
    void Start(VOICEDATACALLBACKV30 callback, void* user)
    {
        m_data.Set(callback, user);
        StartThread();
    }

    // Broadcast thread: one block to the device; false once the member's connection is gone.
    bool Send(const uint8_t* bytes, size_t size)
    {
        // The watching thread sets m_broken when the connection ends, and from then on the member
        // costs the broadcast no network call. The one-second deadline limits how long a stalled
        // member can hold up the others, which are served one after another.
        if (m_broken.load())
        {
            return false;
        }
        return m_link->Send(kxwire::MSG_VOICE_DATA, 0, bytes, size, Clock::now() + std::chrono::seconds(1));
    }

private:
    void Run() override { m_mode == kxwire::VOICE_TALK ? TalkLoop() : MemberLoop(); }
    void CloseCallbacks() override { m_data.Close(); }

    // Both forms hold the same count of samples, and m_needPcm picks one: 100 samples reach the
    // callback as 200 bytes of PCM or 100 bytes of mu-law. Flag 1 marks sound from the device, 0
    // sound from the microphone. The callback takes a writable pointer, so it gets a copy and
    // cannot change the loop's buffers.
    void Deliver(const int16_t* pcm, const uint8_t* law, size_t count, uint8_t flag)
    {
        const int32_t handle = m_handle;
        m_data.Invoke([&](VOICEDATACALLBACKV30 fn, void* user) {
            if (m_needPcm)
            {
                std::vector<int16_t> copy(pcm, pcm + count);
                fn(handle, reinterpret_cast<char*>(copy.data()), uint32_t(count * 2), flag, user);
            }
            else
            {
                std::vector<uint8_t> copy(law, law + count);
                fn(handle, reinterpret_cast<char*>(copy.data()), uint32_t(count), flag, user);
            }
        });
    }

    // One thread serves both directions: it plays what the device sends until the next microphone
    // block is due, then sends that block. Every way out of the loop leads to the releases below,
    // which pair with the two acquires.
    void TalkLoop()
    {
        AcquireCapture();
        AcquirePlayback();
        int16_t pcm[kFrameSamples];
        uint8_t law[kFrameSamples];
        std::vector<int16_t> heard;
        kxwire::FrameHeader header{};
        std::vector<uint8_t> payload;
        bool broken = false;
        auto due = Clock::now();
        while (!m_stopping.load() && !broken)
        {
            // Counted from the previous due time rather than from now, so small delays do not add
            // up: starting at 0, blocks are due at 40, 80 and 120 ms even if the one at 80 was
            // sent at 95.
            due += kFrameTime;
            // The device's audio until the next block of ours is due.
            while (!broken)
            {
                // The due time is the read's deadline, so a timeout is the normal way on to the
                // sending half and no error.
                kxwire::ReadResult result = m_link->Read(&header, &payload, due);
                if (result == kxwire::ReadResult::Timeout)
                {
                    break;
                }
                // Any other frame type ends the talk, as does an empty or oversized block. This
                // also bounds the decode buffer, which gets one sample per payload byte.
                if (result != kxwire::ReadResult::Ok || header.type != kxwire::MSG_VOICE_DATA || payload.empty() ||
                    payload.size() > kxwire::kMaxVoiceFrame)
                {
                    broken = true;
                    break;
                }
                heard.resize(payload.size());
                MuLawDecode(payload.data(), payload.size(), heard.data());
                PlaySamples(heard.data(), heard.size());
                Deliver(heard.data(), payload.data(), payload.size(), 1);
                // Leaves by the clock too, so a steady run of incoming blocks cannot keep the
                // microphone's turn waiting for a timeout.
                if (Clock::now() >= due)
                {
                    break;
                }
            }
            if (broken || m_stopping.load())
            {
                break;
            }
            ReadCapture(pcm, kFrameSamples);
            MuLawEncode(pcm, kFrameSamples, law);
            if (!m_link->Send(kxwire::MSG_VOICE_DATA, 0, law, sizeof(law), Clock::now() + std::chrono::seconds(2)))
            {
                broken = true;
                break;
            }
            // Comes after the send, so the callback hears only those microphone blocks whose send
            // succeeded.
            Deliver(pcm, law, kFrameSamples, 0);
            // A lag of 800 ms is made up by sending about 20 blocks without a pause. Beyond one
            // second the schedule restarts from now and the missed blocks are dropped.
            if (Clock::now() > due + std::chrono::seconds(1))
            {
                due = Clock::now();  // fell far behind: no burst to catch up
            }
        }
        ReleasePlayback();
        ReleaseCapture();
        m_link->Shutdown();
        // Only a talk that broke by itself raises the exception. It stays in g_talks, so its
        // handle can still be passed to NET_KX_StopVoiceCom.
        if (broken && !m_stopping.load())
        {
            SdkLog(1, "Voice talk %d of login %d broke", m_handle, m_userId);
            // Raised off the talk's thread: the handler stops the talk, and a stop waits for this thread.
            const int32_t id = m_userId;
            const int32_t handle = m_handle;
            // Id and handle are captured by value, because this detached thread can outlive the
            // talk.
            std::thread([id, handle] {
                CSdk::Instance().Exceptions().Invoke(
                    [id, handle](EXCEPTIONCALLBACK fn, void* user) { fn(EXCEPTION_AUDIOEXCHANGE, id, handle, user); });
            }).detach();
        }
    }

    // Carries no sound: the broadcast thread does the sending, and this read exists to notice that
    // the connection has ended. The 500 ms limit lets the loop look at the stop flag.
    void MemberLoop()
    {
        kxwire::FrameHeader header{};
        std::vector<uint8_t> payload;
        while (!m_stopping.load())
        {
            kxwire::ReadResult result = m_link->Read(&header, &payload, Clock::now() + std::chrono::milliseconds(500));
            if (result == kxwire::ReadResult::Timeout)
            {
                continue;
            }
            if (!m_stopping.load())
            {
                SdkLog(1, "Broadcast member %d of login %d: connection ended", m_handle, m_userId);
            }
            break;  // a broadcast device sends nothing
        }
        // Set for every way out, so the broadcast thread stops sending to this member even while
        // it is still in the map.
        m_broken.store(true);
        m_link->Shutdown();
    }

    const uint32_t m_mode;
    const bool m_needPcm;
    CCallbackSlot<VOICEDATACALLBACKV30> m_data;
    // Atomic because the member's own thread writes it and the broadcast thread reads it.
    std::atomic<bool> m_broken{false};
};

// One remote configuration: the device's reports reach the callback on the configuration's thread.
class CRemoteConfig : public CLinkWorker
{
public:
    using CLinkWorker::CLinkWorker;

    // A null input counts as size 0 whatever inSize says, which makes the byte range below empty
    // instead of reading from null.
    bool Open(const std::shared_ptr<CLogin>& login, uint32_t command, const void* in, uint32_t inSize)
    {
        kxwire::RemoteConfigReq request{};
        request.command = command;
        request.inSize = in != nullptr ? inSize : 0;
        const auto* bytes = static_cast<const uint8_t*>(in);
        kxwire::StatusRsp reply{};
        return Attach(login, request, kxwire::MSG_RCFG_REQ, kxwire::MSG_RCFG_RSP, reply,
                      std::vector<uint8_t>(bytes, bytes + request.inSize));
    }

    void Start(REMOTECONFIGCALLBACK callback, void* user)
    {
        m_callback.Set(callback, user);
        StartThread();
    }

    // A long configuration request: only its status words reach the callback.
    void StartLong(LONGCFGCALLBACK callback, void* user)
    {
        m_long = true;
        m_status.Set(callback, user);
        StartThread();
    }

    // Head and data leave as one frame, with head.length counting the data alone: 12 bytes of data
    // give a length of 12 in a frame of sizeof(head) + 12. The size limit is checked by the
    // calling API function, not here.
    bool Send(uint32_t type, const void* data, uint32_t size)
    {
        kxwire::RemoteConfigHead head{type, size};
        std::vector<uint8_t> bytes(sizeof(head) + size);
        memcpy(bytes.data(), &head, sizeof(head));
        if (size)
        {
            memcpy(bytes.data() + sizeof(head), data, size);
        }
        return m_link->Send(kxwire::MSG_RCFG_DATA, 0, bytes.data(), bytes.size(),
                            Clock::now() + std::chrono::seconds(2));
    }

private:
    // One of the two slots is in use, depending on how the worker was started. Closing both spares
    // a check of the kind.
    void CloseCallbacks() override
    {
        m_callback.Close();
        m_status.Close();
    }

    void Run() override
    {
        kxwire::FrameHeader header{};
        std::vector<uint8_t> payload;
        while (!m_stopping.load())
        {
            kxwire::ReadResult result = m_link->Read(&header, &payload, Clock::now() + std::chrono::milliseconds(500));
            if (result == kxwire::ReadResult::Timeout)
            {
                continue;
            }
            // The payload must hold a whole head before it is copied, which also keeps the
            // subtraction in the length check from wrapping below zero.
            kxwire::RemoteConfigHead head{};
            if (result != kxwire::ReadResult::Ok || header.type != kxwire::MSG_RCFG_DATA ||
                payload.size() < sizeof(head))
            {
                break;
            }
            memcpy(&head, payload.data(), sizeof(head));
            // The stated length has to match exactly: a head that says 10 with 12 bytes behind it
            // ends the configuration.
            if (head.length != payload.size() - sizeof(head))
            {
                SdkLog(1, "Remote configuration %d: report of wrong length, connection closed", m_handle);
                break;
            }
            if (m_long)
            {
                ReportLong(head, payload);
                continue;
            }
            // The data pointer leads into the read buffer, which the next read fills again, so the
            // callback has to copy what it wants to keep.
            m_callback.Invoke([&](REMOTECONFIGCALLBACK fn, void* user) {
                fn(head.type, payload.data() + sizeof(head), head.length, user);
            });
        }
        m_link->Shutdown();
        if (m_long)
        {
            // A connection that ended before the device's verdict: the request failed.
            if (!m_stopping.load() && !m_finished)
            {
                InvokeLong(NET_KX_LONGCFG_FAILED);
            }
            return;
        }
        // Whatever ended the connection other than a stop, the callback gets one last report: a
        // status word holding kConfigEnded.
        if (!m_stopping.load())
        {
            uint32_t status = kConfigEnded;
            m_callback.Invoke([&](REMOTECONFIGCALLBACK fn, void* user) {
                fn(NET_KX_REMOTECONFIG_STATUS, &status, sizeof(status), user);
            });
        }
    }

    void ReportLong(const kxwire::RemoteConfigHead& head, const std::vector<uint8_t>& payload)
    {
        uint32_t status = 0;
        // Reports other than a single known status word are dropped, and so is all that follows a
        // verdict. For processing, processing, succeeded, failed, the callback hears the first
        // three.
        if (head.type != NET_KX_REMOTECONFIG_STATUS || head.length != sizeof(status) || m_finished)
        {
            return;
        }
        memcpy(&status, payload.data() + sizeof(head), sizeof(status));
        if (status != NET_KX_LONGCFG_PROCESSING && status != NET_KX_LONGCFG_SUCCEEDED &&
            status != NET_KX_LONGCFG_FAILED)
        {
            return;
        }
        // Processing may repeat; success or failure is final. Run reads this flag afterwards, so a
        // connection closing after the verdict is not reported as a failure.
        m_finished = status != NET_KX_LONGCFG_PROCESSING;
        InvokeLong(status);
    }

    void InvokeLong(uint32_t status)
    {
        m_status.Invoke([&](LONGCFGCALLBACK fn, void* user) { fn(m_handle, status, user); });
    }

    CCallbackSlot<REMOTECONFIGCALLBACK> m_callback;
    CCallbackSlot<LONGCFGCALLBACK> m_status;
    bool m_long = false;      // set before the thread starts
    bool m_finished = false;  // the read thread's own: the device gave its verdict
};

// One network flow test: the device's reports reach the callback on the test's own thread.
class CFlowTest : public CLinkWorker
{
public:
    using CLinkWorker::CLinkWorker;

    bool Open(const std::shared_ptr<CLogin>& login, uint32_t cardIndex, uint32_t interval)
    {
        kxwire::FlowTestReq request{};
        request.cardIndex = cardIndex;
        request.interval = interval;
        kxwire::StatusRsp reply{};
        return Attach(login, request, kxwire::MSG_FLOW_REQ, kxwire::MSG_FLOW_RSP, reply);
    }

    void Start(FLOWTESTCALLBACK callback, void* user)
    {
        m_callback.Set(callback, user);
        StartThread();
    }

private:
    // A stop ends the device's side first.
    bool DeviceEndFirst() const override { return true; }
    void CloseCallbacks() override { m_callback.Close(); }

    void Run() override
    {
        kxwire::FrameHeader header{};
        std::vector<uint8_t> payload;
        while (!m_stopping.load())
        {
            kxwire::ReadResult result = m_link->Read(&header, &payload, Clock::now() + std::chrono::milliseconds(500));
            if (result == kxwire::ReadResult::Timeout)
            {
                continue;
            }
            // Reports have a fixed size, and one of any other size ends the test just as a lost
            // connection does.
            if (result != kxwire::ReadResult::Ok || header.type != kxwire::MSG_FLOW_DATA ||
                payload.size() != sizeof(NET_KX_FLOW_INFO))
            {
                if (!m_stopping.load())
                {
                    SdkLog(1, "Flow test %d of login %d: connection ended", m_handle, m_userId);
                }
                break;
            }
            // Copied out of the byte buffer to get a properly aligned structure. It lives for one
            // pass of the loop, so the callback's pointer ends with the call.
            NET_KX_FLOW_INFO info;
            memcpy(&info, payload.data(), sizeof(info));
            const int32_t handle = m_handle;
            m_callback.Invoke([&](FLOWTESTCALLBACK fn, void* user) { fn(handle, &info, user); });
        }
        m_link->Shutdown();
    }

    CCallbackSlot<FLOWTESTCALLBACK> m_callback;
};

// The broadcast: the microphone, sent to every member.
class CBroadcast
{
public:
    // Under g_lock.
    bool started = false;
    std::map<int32_t, std::shared_ptr<CVoiceLink>> members;
    // Not reset when a broadcast stops, so an index kept from an earlier broadcast does not name a
    // member of a later one.
    int32_t nextIndex = 0;

    CCallbackSlot<VOICEDATACALLBACKV30> callback;
    std::atomic<bool> stop{false};
    std::thread thread;  // started and joined under g_controlLock

    void Loop();
};

// Held only for short map and counter work, not while a worker is opened, started, stopped or sent
// to. Those can wait for the network or for a callback, and a callback may itself call a function
// that needs this lock.
std::mutex g_lock;         // guards the maps, the counters and the broadcast's members
// Taken before g_lock where both are needed; the reverse order could deadlock.
std::mutex g_controlLock;  // serialises the broadcast's start and stop
std::map<int32_t, std::shared_ptr<CVoiceLink>> g_talks;
std::map<int32_t, std::shared_ptr<CRemoteConfig>> g_configs;
std::map<int32_t, std::shared_ptr<CFlowTest>> g_flowTests;
// Each kind of worker counts its handles from 0, so talk 0 and flow test 0 can exist together. A
// number is drawn before the connection is opened, so a refused start leaves a gap.
int32_t g_nextFlowTest = 0;
int32_t g_nextTalk = 0;
int32_t g_nextConfig = 0;
CBroadcast g_broadcast;

// Captures one block per period, shows it to the callback as PCM and sends the mu-law form to all
// members. With no members it still captures and calls back.
void CBroadcast::Loop()
{
    AcquireCapture();
    int16_t pcm[kFrameSamples];
    uint8_t law[kFrameSamples];
    auto due = Clock::now();
    while (!stop.load())
    {
        due += kFrameTime;
        // Nothing is read from the network here, so the thread sleeps to the due time, where a
        // talk would wait in its read.
        std::this_thread::sleep_until(due);  // the pace of the microphone
        ReadCapture(pcm, kFrameSamples);
        MuLawEncode(pcm, kFrameSamples, law);
        callback.Invoke([&](VOICEDATACALLBACKV30 fn, void* user) {
            std::vector<int16_t> copy(pcm, pcm + kFrameSamples);
            // The handle is -1 because the sound belongs to no single connection.
            fn(-1, reinterpret_cast<char*>(copy.data()), uint32_t(kFrameSamples * 2), 0, user);
        });
        // The references are copied under the lock and used after it is released. A slow send then
        // blocks no other call, and a member removed meanwhile stays alive until this round is
        // over.
        std::vector<std::shared_ptr<CVoiceLink>> targets;
        {
            std::lock_guard<std::mutex> lock(g_lock);
            for (auto& m : members)
            {
                targets.push_back(m.second);
            }
        }
        for (auto& t : targets)
        {
            // The result is ignored: one lost member must not end the broadcast for the others.
            t->Send(law, sizeof(law));
        }
        if (Clock::now() > due + std::chrono::seconds(1))
        {
            due = Clock::now();
        }
    }
    ReleaseCapture();
}

// Finding and removing are one step under g_lock, so of two simultaneous stops for a handle one
// gets the worker and the other gets null.
template <typename T>
std::shared_ptr<T> Take(std::map<int32_t, std::shared_ptr<T>>& map, int32_t handle)
{
    std::lock_guard<std::mutex> lock(g_lock);
    auto it = map.find(handle);
    if (it == map.end())
    {
        return nullptr;
    }
    auto found = it->second;
    map.erase(it);
    return found;
}

// The caller must hold g_lock. After an erase the loop goes on from the iterator that erase
// returns, since the erased one is no longer valid.
template <typename T>
void TakeAll(std::map<int32_t, std::shared_ptr<T>>& map, int32_t userId, bool all, std::vector<std::shared_ptr<T>>& out)
{
    for (auto it = map.begin(); it != map.end();)
    {
        if (all || it->second->UserId() == userId)
        {
            out.push_back(it->second);
            it = map.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

// Moves all matching workers out under a single lock, then stops them without it. A callback that
// is waiting for g_lock can thus finish, which the stop may be waiting for.
void StopOf(int32_t userId, bool all)
{
    std::vector<std::shared_ptr<CVoiceLink>> voices;
    std::vector<std::shared_ptr<CRemoteConfig>> configs;
    std::vector<std::shared_ptr<CFlowTest>> flows;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        TakeAll(g_talks, userId, all, voices);
        TakeAll(g_broadcast.members, userId, all, voices);
        TakeAll(g_configs, userId, all, configs);
        TakeAll(g_flowTests, userId, all, flows);
    }
    for (auto& f : flows)
    {
        f->Stop();
    }
    for (auto& v : voices)
    {
        v->Stop();
    }
    for (auto& c : configs)
    {
        c->Stop();
    }
}
}  // namespace

// Takes the login's members out of the broadcast as well, while the broadcast itself runs on for
// the others.
void StopTalksOf(int32_t userId)
{
    StopOf(userId, false);
}

void StopAllTalks()
{
    // With all set the user id is not looked at, so -1 is only a filler.
    StopOf(-1, true);
    NET_KX_ClientAudioStop();
}
}  // namespace kxsdk

using kxsdk::CSdk;
using kxsdk::SetLastError;

int32_t NET_KX_StartVoiceCom_V30(int32_t userId, uint32_t voiceChannel, int needPcm, VOICEDATACALLBACKV30 callback,
                                 void* user)
{
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return -1;
    }
    int32_t handle;
    {
        std::lock_guard<std::mutex> lock(kxsdk::g_lock);
        handle = kxsdk::g_nextTalk++;
    }
    auto talk = std::make_shared<kxsdk::CVoiceLink>(handle, userId, kxwire::VOICE_TALK, needPcm != 0);
    // Runs without g_lock because it waits for the device. On refusal the talk is in no map yet,
    // and dropping the last reference cleans it up.
    if (!talk->Open(login, voiceChannel))
    {
        kxsdk::SdkLog(1, "Login %d: voice talk on channel %u refused (%u)", userId, voiceChannel,
                      NET_KX_GetLastError());
        return -1;
    }
    {
        // Entered before the thread starts, so even the first callback can refer to the talk by
        // its handle.
        std::lock_guard<std::mutex> lock(kxsdk::g_lock);
        kxsdk::g_talks[handle] = talk;
    }
    talk->Start(callback, user);
    kxsdk::SdkLog(3, "Login %d: voice talk %d on channel %u", userId, handle, voiceChannel);
    SetLastError(NET_KX_NOERROR);
    return handle;
}

int NET_KX_StopVoiceCom(int32_t voiceHandle)
{
    auto talk = kxsdk::Take(kxsdk::g_talks, voiceHandle);
    if (!talk)
    {
        // An unknown or already stopped handle is an order error, unless the SDK is not
        // initialised at all.
        SetLastError(CSdk::Instance().IsInit() ? NET_KX_ORDER_ERROR : NET_KX_NOINIT);
        return 0;
    }
    talk->Stop();
    kxsdk::SdkLog(3, "Voice talk %d stopped", voiceHandle);
    SetLastError(NET_KX_NOERROR);
    return 1;
}

int NET_KX_ClientAudioStart_V30(VOICEDATACALLBACKV30 callback, void* user)
{
    if (!CSdk::Instance().IsInit())
    {
        SetLastError(NET_KX_NOINIT);
        return 0;
    }
    // Held to the end, so a stop cannot come between setting the started flag and storing the
    // thread.
    std::lock_guard<std::mutex> control(kxsdk::g_controlLock);
    {
        std::lock_guard<std::mutex> lock(kxsdk::g_lock);
        if (kxsdk::g_broadcast.started)
        {
            SetLastError(NET_KX_OPERATION_FAILED);  // already broadcasting
            return 0;
        }
        kxsdk::g_broadcast.started = true;
    }
    // A previous stop has closed this slot, so it is opened again before the new callback goes in.
    kxsdk::g_broadcast.callback.Open();
    kxsdk::g_broadcast.callback.Set(callback, user);
    // Has to be cleared before the thread is created; left over from the last stop, it would end
    // the loop at once.
    kxsdk::g_broadcast.stop.store(false);
    kxsdk::g_broadcast.thread = std::thread([] { kxsdk::g_broadcast.Loop(); });
    kxsdk::SdkLog(3, "Broadcast started");
    SetLastError(NET_KX_NOERROR);
    return 1;
}

int NET_KX_ClientAudioStop()
{
    std::lock_guard<std::mutex> control(kxsdk::g_controlLock);
    std::map<int32_t, std::shared_ptr<kxsdk::CVoiceLink>> members;
    {
        std::lock_guard<std::mutex> lock(kxsdk::g_lock);
        if (!kxsdk::g_broadcast.started)
        {
            SetLastError(NET_KX_OPERATION_FAILED);
            return 0;
        }
        kxsdk::g_broadcast.started = false;
        // Emptied in the same locked step that clears started. A member being added at that time
        // is either in this swap or finds the broadcast stopped at its second check.
        members.swap(kxsdk::g_broadcast.members);
    }
    // The sending thread is ended before the members, so their links are not shut while the
    // broadcast is in regular use.
    kxsdk::g_broadcast.stop.store(true);
    kxsdk::g_broadcast.callback.Close();
    kxsdk::JoinOrDetach(kxsdk::g_broadcast.thread);
    for (auto& m : members)
    {
        m.second->Stop();
    }
    kxsdk::SdkLog(3, "Broadcast stopped");
    SetLastError(NET_KX_NOERROR);
    return 1;
}

// Looks at the started flag twice: first to refuse early, then again under the lock when entering
// the member, because opening the connection takes time in which the broadcast can stop.
int32_t NET_KX_AddDVR_V30(int32_t userId, uint32_t voiceChannel)
{
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return -1;
    }
    int32_t index;
    {
        std::lock_guard<std::mutex> lock(kxsdk::g_lock);
        if (!kxsdk::g_broadcast.started)
        {
            SetLastError(NET_KX_OPERATION_FAILED);
            return -1;
        }
        index = kxsdk::g_broadcast.nextIndex++;
    }
    auto member = std::make_shared<kxsdk::CVoiceLink>(index, userId, kxwire::VOICE_BROADCAST, false);
    if (!member->Open(login, voiceChannel))
    {
        kxsdk::SdkLog(1, "Login %d: broadcast refused (%u)", userId, NET_KX_GetLastError());
        return -1;
    }
    {
        std::lock_guard<std::mutex> lock(kxsdk::g_lock);
        if (!kxsdk::g_broadcast.started)
        {
            SetLastError(NET_KX_OPERATION_FAILED);  // stopped meanwhile
            // The member has no thread yet, so releasing it is enough: its destructor shuts the
            // connection.
            return -1;
        }
        kxsdk::g_broadcast.members[index] = member;
    }
    // No callback is needed, as the microphone sound is reported by the broadcast's own callback.
    // The thread started here watches the connection.
    member->Start(nullptr, nullptr);
    kxsdk::SdkLog(3, "Login %d: broadcast member %d", userId, index);
    SetLastError(NET_KX_NOERROR);
    return index;
}

// Returns 0 for success and -1 for failure, unlike the other stop functions here, which return 1
// and 0.
int NET_KX_DelDVR_V30(int32_t index)
{
    auto member = kxsdk::Take(kxsdk::g_broadcast.members, index);
    if (!member)
    {
        SetLastError(NET_KX_ORDER_ERROR);
        return -1;
    }
    member->Stop();
    SetLastError(NET_KX_NOERROR);
    return 0;
}

int32_t NET_KX_StartRemoteConfig(int32_t userId, uint32_t command, void* inBuffer, uint32_t inSize,
                                 REMOTECONFIGCALLBACK callback, void* user)
{
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return -1;
    }
    // A null buffer is accepted only with size 0, and the upper limit is the same as for data sent
    // later.
    if ((inSize && !inBuffer) || inSize > kxwire::kMaxRemoteConfig)
    {
        SetLastError(NET_KX_PARAMETER_ERROR);
        return -1;
    }
    int32_t handle;
    {
        std::lock_guard<std::mutex> lock(kxsdk::g_lock);
        handle = kxsdk::g_nextConfig++;
    }
    auto config = std::make_shared<kxsdk::CRemoteConfig>(handle, userId);
    if (!config->Open(login, command, inBuffer, inSize))
    {
        kxsdk::SdkLog(1, "Login %d: remote configuration %u refused (%u)", userId, command, NET_KX_GetLastError());
        return -1;
    }
    {
        std::lock_guard<std::mutex> lock(kxsdk::g_lock);
        kxsdk::g_configs[handle] = config;
    }
    config->Start(callback, user);
    SetLastError(NET_KX_NOERROR);
    return handle;
}

int NET_KX_SendRemoteConfig(int32_t handle, uint32_t type, void* inBuffer, uint32_t inSize)
{
    if ((inSize && !inBuffer) || inSize > kxwire::kMaxRemoteConfig)
    {
        SetLastError(NET_KX_PARAMETER_ERROR);
        return 0;
    }
    // The copied reference keeps the configuration alive during the send, even if another thread
    // stops it after the lock is released.
    std::shared_ptr<kxsdk::CRemoteConfig> config;
    {
        std::lock_guard<std::mutex> lock(kxsdk::g_lock);
        auto it = kxsdk::g_configs.find(handle);
        if (it != kxsdk::g_configs.end())
        {
            config = it->second;
        }
    }
    if (!config)
    {
        SetLastError(NET_KX_ORDER_ERROR);
        return 0;
    }
    if (!config->Send(type, inBuffer, inSize))
    {
        SetLastError(NET_KX_NETWORK_SEND_ERROR);
        return 0;
    }
    // Success means the data was sent; what the device makes of it arrives through the
    // configuration's callback.
    SetLastError(NET_KX_NOERROR);
    return 1;
}

int NET_KX_StopRemoteConfig(int32_t handle)
{
    auto config = kxsdk::Take(kxsdk::g_configs, handle);
    if (!config)
    {
        SetLastError(NET_KX_ORDER_ERROR);
        return 0;
    }
    config->Stop();
    SetLastError(NET_KX_NOERROR);
    return 1;
}

// A remote configuration with a fixed command whose callback receives status words only. It shares
// the map and the handle counter with NET_KX_StartRemoteConfig.
int32_t NET_KX_SetAccessCameraInfo(int32_t userId, int32_t channel, tagNET_KX_ACCESS_CAMERA_INFO* info,
                                   LONGCFGCALLBACK callback, void* user)
{
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return -1;
    }
    if (channel < 0 || info == nullptr)
    {
        SetLastError(NET_KX_PARAMETER_ERROR);
        return -1;
    }
    // The channel comes first and the structure follows directly at offset 4 without padding,
    // which is why both are copied as bytes.
    std::vector<uint8_t> input(sizeof(channel) + sizeof(*info));
    memcpy(input.data(), &channel, sizeof(channel));
    memcpy(input.data() + sizeof(channel), info, sizeof(*info));
    int32_t handle;
    {
        std::lock_guard<std::mutex> lock(kxsdk::g_lock);
        handle = kxsdk::g_nextConfig++;
    }
    auto config = std::make_shared<kxsdk::CRemoteConfig>(handle, userId);
    if (!config->Open(login, NET_KX_SET_ACCESS_CAMERA_INFO, input.data(), static_cast<uint32_t>(input.size())))
    {
        kxsdk::SdkLog(1, "Login %d: access camera request refused (%u)", userId, NET_KX_GetLastError());
        return -1;
    }
    {
        std::lock_guard<std::mutex> lock(kxsdk::g_lock);
        kxsdk::g_configs[handle] = config;
    }
    config->StartLong(callback, user);
    SetLastError(NET_KX_NOERROR);
    return handle;
}

int NET_KX_CloseLongCfgHandle(int32_t handle)
{
    // Both kinds live in g_configs under one series of handles, so the ordinary stop finds either.
    return NET_KX_StopRemoteConfig(handle);
}

int32_t NET_KX_StartNetworkFlowTest(int32_t userId, NET_KX_FLOW_TEST_PARAM* params, FLOWTESTCALLBACK callback,
                                    void* user)
{
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return -1;
    }
    // The callback is required, as a test gives its results in no other way. Intervals from 1 to
    // 600 pass; 0 and 601 are refused before anything is sent.
    if (!params || !callback || params->dwInterval == 0 || params->dwInterval > 600)
    {
        SetLastError(NET_KX_PARAMETER_ERROR);
        return -1;
    }
    int32_t handle;
    {
        std::lock_guard<std::mutex> lock(kxsdk::g_lock);
        handle = kxsdk::g_nextFlowTest++;
    }
    auto test = std::make_shared<kxsdk::CFlowTest>(handle, userId);
    if (!test->Open(login, params->lCardIndex, params->dwInterval))
    {
        kxsdk::SdkLog(1, "Login %d: flow test of card %u refused (%u)", userId, params->lCardIndex,
                      NET_KX_GetLastError());
        return -1;
    }
    {
        std::lock_guard<std::mutex> lock(kxsdk::g_lock);
        kxsdk::g_flowTests[handle] = test;
    }
    test->Start(callback, user);
    SetLastError(NET_KX_NOERROR);
    return handle;
}

int NET_KX_StopNetworkFlowTest(int32_t handle)
{
    auto test = kxsdk::Take(kxsdk::g_flowTests, handle);
    if (!test)
    {
        SetLastError(NET_KX_ORDER_ERROR);
        return 0;
    }
    // For a flow test this shuts the connection before closing the callback, the reverse of the
    // other workers.
    test->Stop();
    SetLastError(NET_KX_NOERROR);
    return 1;
}

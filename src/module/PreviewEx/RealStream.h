#pragma once
// Shared live streams: one CRealStream per distinct request (RealStreamParam), fetched once from
// the device (device SDK) or through a stream-media server (RTSP), and handed to up to 65
// consumers. CRealStreamMgr keeps the streams and their reference counts; each consumer takes a
// stream through its own CRealStreamWrapper.
//
// Threads of a CRealStream:
// - owner threads (GUI, preview workers) admit and release consumers: m_mutexTake;
// - the worker thread (CBaseThread) connects, disconnects and notifies states 1 and 2: m_mutexConnect
//   (notifications are sent after it is released);
// - the library's data thread calls every consumer's InputData while holding m_mutexData, which
//   guards m_vecStreamImpl, m_vecHeaderPending and m_byHeader.
// Lock order: m_mutexTake, then m_mutexConnect, then m_mutexData; the manager's lock, then a
// stream's m_mutexData (lifting the batches), then m_mutexParam (innermost). The worker never
// takes m_mutexTake.
// m_iStreamHandle, m_tLastDataTime, m_tLastDataMs and m_iTakeCount are atomics read without the
// locks; m_pace, m_tPacedDataTime and the loss marks belong to the worker.
// A reconnection follows the consumers: when all that can tell ask for one other request now (a
// camera whose server was removed asks for a direct stream), the stream takes that request (in
// the manager's list too) before it connects again.
// Besides the reconnection after 20 s of silence, the worker reports a stream that stopped
// delivering for kLossMs as a failed attempt (state 2) at once, and data that comes again after
// such a report as a connection (state 1), so that the consumers can show the loss while the
// reconnection is still due.
// A consumer never takes or releases a stream from inside its InputData, and is never called
// again once its StopTakeStream has returned.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "BaseThread.h"
#include "Error.h"
#include "NVRDataProcess.h"
#include "ObservableState.h"
#include "Observer.h"
#include "Singleton.h"
#include "osal.h"

namespace Kestrel {
struct RealStreamParam
{
    enum ConnectMode
    {
        CONNECT_DIRECT = 0,
        CONNECT_SMS = 1,
        CONNECT_ASYNC = 2,
    };

    RealStreamParam();

    int iConnectMode;
    int iUserID;
    std::string strDeviceAddr;
    uint16_t wDevicePort;
    int iChannel;
    int iStreamType;
    int iLinkMode;
    tagSMSData struSMS;
    std::string strUser;
    std::string strPassword;
    bool bZeroChannel;

    // The sharing rule: the requests that one stream serves.
    bool operator==(const RealStreamParam& other) const;
    bool operator!=(const RealStreamParam& other) const { return !(*this == other); }
};

// A consumer of a shared stream. Called on the library's data thread.
class CRealStreamImpl
{
public:
    enum DataType
    {
        DATA_HEADER = 1,
        DATA_STREAM = 2,
    };

    virtual ~CRealStreamImpl() = default;
    virtual void InputData(const unsigned char* data, unsigned int length, int dataType) = 0;
    // The request this consumer would make now (its camera may have changed since it took the
    // stream); false when it cannot tell. Called on the stream's worker with the data mutex held:
    // it takes no lock but its own innermost one.
    virtual bool GetCurrentRequest(RealStreamParam&) { return false; }
    // Whether the consumer's pictures are seen now; a stream none of whose consumers shows them
    // takes its data in batches (CRealStream::kHiddenBatchMs). Called with the data mutex held, on
    // the data thread after each block's fan-out and on the thread that shows a picture again: it
    // takes no lock of the core.
    virtual bool ShowsPictures() { return true; }
};

// The pace of the asynchronous preview request (mode 2), whose answer and data come later: after
// each attempt that data has not followed, the next waits a delay that doubles from kFirstMs up to
// kMaxMs on the monotonic clock; data since the last attempt starts the pace over. Used by one
// thread (the stream's worker).
class CRequestPace
{
public:
    static constexpr int64_t kFirstMs = 1000;
    static constexpr int64_t kMaxMs = 20000;

    // Whether an attempt may be made at nowMs.
    bool IsDue(int64_t nowMs) const { return m_nextMs < 0 || nowMs >= m_nextMs; }
    // An attempt was made at nowMs.
    void Attempted(int64_t nowMs);
    // Data came: the next attempt may come at once, with the first delay after it.
    void Reset();
    // The wait after the next attempt.
    int64_t DelayMs() const { return m_delayMs; }

private:
    int64_t m_nextMs = -1;
    int64_t m_delayMs = kFirstMs;
};

// A subject that keeps, while it notifies, the state, a data word (the id of the thread that made
// the connection attempt) and the error pair. One notification at a time (its own mutex).
class CObservableCRealStream : public CSerialStateObservable<int32_t>
{
public:
    enum StateType
    {
        STATE_CONNECTED = 1,
        STATE_CONNECT_FAILED = 2,
    };

    unsigned long GetData() const { return m_data.load(); }
    uint32_t GetErrorSource() const { return m_errorSource.load(); }
    uint32_t GetErrorCode() const { return m_errorCode.load(); }

    void NotifyObservers(int32_t state, unsigned long data, uint32_t source, uint32_t code);

private:
    std::atomic<unsigned long> m_data{0};
    std::atomic<uint32_t> m_errorSource{0};
    std::atomic<uint32_t> m_errorCode{0};
};

class CRealStream : public CObservableCRealStream, public CBaseThread, public CSimpleErrorCode, private CNoncopyable
{
public:
    static constexpr int kMaxConsumers = 65;
    static constexpr int64_t kReconnectSeconds = 20;
    static constexpr unsigned kCycleMs = 40;
    static constexpr int64_t kLossMs = 1500;
    // The longest pause of the worker while data flows (the loss time bounds it too).
    static constexpr unsigned kSteadyWaitMs = 500;
    // How long the data of a stream whose pictures nobody sees gathers in its connection before it
    // is taken: fewer wake-ups for the hidden pages' streams. Shown again, a picture lifts it at once
    // and its decoder catches up with what gathered (three pictures at 25 a second).
    static constexpr uint32_t kHiddenBatchMs = 120;

    explicit CRealStream(const RealStreamParam& param);
    ~CRealStream() override;

    // Admits a consumer. added: it was not taking the stream before. False when 65 consumers take it
    // already, or for an unknown mode (client error 1).
    bool StartTakeStream(bool& added, CRealStreamImpl* consumer);
    // Releases a consumer; the last one stops the worker and disconnects.
    void StopTakeStream(CRealStreamImpl* consumer);
    // Whether the consumer takes the stream (m_mutexData held by the caller).
    bool IsTackStream(CRealStreamImpl* consumer);

    bool MakeKeyFrame();
    bool GetVideoEffect(int& brightness, int& contrast, int& saturation, int& hue);
    bool SetVideoEffect(int brightness, int contrast, int saturation, int hue);

    // Copies the stored header (all zero when none); any thread.
    void GetHeader(unsigned char (&header)[40]);
    int GetStreamHandle() const { return m_iStreamHandle.load(); }
    int GetTakeCount() const { return m_iTakeCount.load(); }
    // A copy: the worker changes the request when a reconnection follows the consumers.
    RealStreamParam GetParam() const;

    // The feeding entry of every library callback: fans one block out to the consumers.
    static void InputData(CRealStream* stream, int dataType, const unsigned char* data, unsigned int length);
    // Takes the data as it comes again if one of its consumers sees its pictures now (a picture was
    // shown again); any thread outside the consumers' calls (it takes m_mutexData).
    void LiftBatchIfSeen();
    // The batch asked of the device library now (0: none).
    uint32_t BatchMs() const { return m_uBatchMs.load(); }

    // The clock of the silence check, in seconds; monotonic by default. Tests give their own (null
    // restores the default).
    typedef int64_t (*ClockFn)();
    static void SetClock(ClockFn clock);
    static int64_t Now();

    // The RTSP URL of a request through a stream-media server (user and password percent-encoded);
    // false when it cannot be written. It carries credentials: never log it.
    static bool BuildSMSUrl(const RealStreamParam& param, std::string& url);

protected:
    bool InitInstance() override { return true; }
    void ExitInstance() override {}
    bool Run() override;

private:
    friend struct RealStreamCallbacks;

    bool Connect(void* data);
    void Disconnect();
    bool ConnectDirect(uint32_t& source, uint32_t& code);
    bool ConnectSMS(uint32_t& source, uint32_t& code);
    bool ConnectAsync(uint32_t& source, uint32_t& code);
    void DisconnectSMS(int handle);
    bool GetSMSVideoEffect(int handle, int& brightness, int& contrast, int& saturation, int& hue);
    bool SetSMSVideoEffect(int handle, int brightness, int contrast, int saturation, int hue);
    bool RequestKeyFrame();
    // Whether the worker may connect now: always, but for the paced asynchronous request.
    bool MayAttempt(int64_t lastData);
    // The loss report and the recovery report of the worker's cycle.
    void CheckLoss();
    // The worker's pause after a cycle: kCycleMs while connecting or lost, else until the loss time.
    unsigned CycleWaitMs() const;
    // Before a reconnection: the request the consumers ask for now, when they agree on another.
    void FollowConsumers();
    // After a block: a batch while no consumer shows the pictures, none while one does (data
    // thread, m_mutexData held).
    void FollowShowing();
    bool AnyConsumerShows();
    friend class CRealStreamMgr;
    // Sets the request; the manager calls it with its own lock held.
    void ReplaceParam(const RealStreamParam& param);

    // Written by the worker only (under m_mutexParam), which reads it without the lock; other
    // threads read it under m_mutexParam.
    RealStreamParam m_struParam;
    mutable OSAL_Mutex m_mutexParam;
    std::atomic<int> m_iStreamHandle{-1};
    std::atomic<int64_t> m_tLastDataTime{-1};
    unsigned char m_byHeader[40];  // guarded by m_mutexData
    std::atomic<int> m_iTakeCount{0};
    std::vector<CRealStreamImpl*> m_vecStreamImpl;     // guarded by m_mutexData
    std::vector<CRealStreamImpl*> m_vecHeaderPending;  // guarded by m_mutexData
    OSAL_Mutex m_mutexTake;
    OSAL_Mutex m_mutexConnect;
    OSAL_Mutex m_mutexData;
    CRequestPace m_pace;
    int64_t m_tPacedDataTime = INT64_MIN;    // m_tLastDataTime at the last paced attempt
    std::atomic<int64_t> m_tLastDataMs{-1};  // monotonic ms of the last block; -1 before the first
    int64_t m_tConnectedMs = -1;             // the worker's last successful connection
    int64_t m_tLossMs = -1;                  // when the worker reported a loss; -1 when none stands
    // Whether m_iStreamHandle is a device library stream (not one through a stream-media server),
    // and the batch asked of it.
    std::atomic<bool> m_bLibraryStream{false};
    std::atomic<uint32_t> m_uBatchMs{0};

    static std::atomic<ClockFn> s_clock;
};

// The live streams of the process. CRealStreamMgr::Instance(). m_mutex guards the three lists.
class CRealStreamMgr : private CNoncopyable
{
public:
    CRealStreamMgr();
    ~CRealStreamMgr();

    static CRealStreamMgr* Instance() { return CSingleton<CRealStreamMgr>::Instance(); }

    // The stream of an equal request (its count plus 1), or a new one with count 1.
    CRealStream* CreateRealStream(const RealStreamParam& param);
    // Count minus 1; at 0 the stream is deleted and the pointer set to null. False when unknown.
    bool DestroyRealStream(CRealStream*& stream);
    // Whether any request goes through the stream-media server of that key.
    bool IsSMSWork(unsigned int key);
    // The listed stream serves another request from now on; false when it is not listed.
    bool ChangeRequest(CRealStream* stream, const RealStreamParam& param);

    // Reference count of a stream (0 when unknown) and the number of streams.
    int GetRefCount(const CRealStream* stream);
    size_t GetStreamCount();
    // A picture that nobody saw is shown again: every stream that a consumer sees now takes its
    // data as it comes again. Only those: a page of windows shown one after the other lifts each
    // stream once its own window asks for its pictures, so that what gathered is decoded for it.
    void LiftBatches();

    CBaseErrorCode m_lastError;

private:
    std::vector<RealStreamParam> m_vecParam;
    std::vector<CRealStream*> m_vecRealStream;
    std::vector<int> m_vecRefCount;
    OSAL_Mutex m_mutex;
};

// A consumer's take of a shared stream. Every operation but GetHeader runs under m_mutex, on the
// owner's threads; Update runs on the stream's worker thread and re-notifies there. GetHeader does
// not take m_mutex (the data thread calls it from inside InputData); m_pRealStream is atomic and
// changes only on the owner's threads.
class CRealStreamWrapper : public CObservableCRealStream, public CObserver
{
public:
    CRealStreamWrapper() = default;
    ~CRealStreamWrapper() override;
    CRealStreamWrapper(const CRealStreamWrapper&) = delete;
    CRealStreamWrapper& operator=(const CRealStreamWrapper&) = delete;

    // taken: the consumer was admitted now. Result: the stream accepted (or already had) it. A
    // stream held for another request is released first.
    bool StartTakeStream(bool& taken, CRealStreamImpl* consumer, const RealStreamParam& param);
    void StopTakeStream(CRealStreamImpl* consumer);
    // The stored header of the stream; the buffer is unchanged when no stream is held.
    void GetHeader(unsigned char (&header)[40]);
    bool MakeKeyFrame();
    bool GetVideoEffect(int& brightness, int& contrast, int& saturation, int& hue);
    bool SetVideoEffect(int brightness, int contrast, int saturation, int hue);
    int GetStreamHandle();
    uint32_t GetSubModule();
    uint32_t GetLastErrorCode();
    CRealStream* GetRealStream() const { return m_pRealStream.load(); }

    void Update() override;

private:
    // Ends the consumer's take of the held stream and holds none; nothing when none is held.
    void ReleaseLocked(CRealStreamImpl* consumer);

    std::atomic<CRealStream*> m_pRealStream{nullptr};
    OSAL_Mutex m_mutex;
};
}  // namespace Kestrel

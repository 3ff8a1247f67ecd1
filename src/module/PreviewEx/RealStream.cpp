/*
 * Shares one camera connection among the consumers that ask for the same request. A
 * CRealStreamWrapper gets the stream from CRealStreamMgr, which matches requests and counts
 * references; the first take starts the stream's worker and the last one to stop ends it. The
 * worker connects, watches for silence and reconnects, while library callbacks bring the data to
 * InputData, which hands it to each consumer. State changes go from the stream through the
 * wrapper's Update to its observers. The manager's m_mutex is taken before a stream's m_mutexData,
 * so code that holds m_mutexData must not call the manager.
 */
#include "RealStream.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>

#include "KXNetSDK.h"
#include "LogService.h"
#include "PlayKit.h"
#include "SafeMapPointer.h"

namespace Kestrel {
namespace {
int64_t MonotonicSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int64_t MonotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Login id to stream, for the asynchronous preview answer.
CSafeMapPointer<CRealStream> storageForUserID;

bool SameSMS(const tagSMSData& a, const tagSMSData& b)
{
    return a.LSH == b.LSH && strncmp(a.Name, b.Name, 64) == 0 && strncmp(a.Address, b.Address, 64) == 0 &&
           a.Port == b.Port && a.Protocol == b.Protocol;
}

// The first byte alone tells whether a header is stored; Disconnect clears the block to bring this
// state back.
bool IsZeroHeader(const unsigned char* header)
{
    return header[0] == 0;
}
}  // namespace

// The library callbacks, with access to the stream's internals.
struct RealStreamCallbacks
{
    static void NetSDKRSCallBack(int32_t, uint32_t dataType, uint8_t* buffer, uint32_t size, void* user)
    {
        CRealStream::InputData(static_cast<CRealStream*>(user), static_cast<int>(dataType), buffer, size);
    }

    static void NetSDKRSCallBackForPush(int32_t, uint32_t dataType, uint8_t* buffer, uint32_t size, void* user)
    {
        CRealStream::InputData(static_cast<CRealStream*>(user), static_cast<int>(dataType), buffer, size);
    }

    // Answers the request sent by ConnectAsync: the login id finds the stream, and the handle is
    // stored only if the stream has none yet. A second answer, or one for an unknown id, returns
    // -1.
    static int PreviewResponseCallBack(int32_t userId, int32_t handle, void*, void*)
    {
        int result = -1;
        storageForUserID.WithLocked(userId, [&](CRealStream* stream) {
            int expected = -1;
            if (stream->m_iStreamHandle.compare_exchange_strong(expected, handle))
            {
                NET_KX_SetRealDataCallBack(handle, NetSDKRSCallBackForPush, stream);
                result = 0;
            }
        });
        return result;
    }
};

std::atomic<CRealStream::ClockFn> CRealStream::s_clock{nullptr};

RealStreamParam::RealStreamParam()
    : iConnectMode(CONNECT_DIRECT),
      iUserID(-1),
      wDevicePort(0),
      iChannel(-1),
      iStreamType(0),
      iLinkMode(0),
      bZeroChannel(false)
{
    struSMS.LSH = static_cast<uint32_t>(-1);
    struSMS.Port = 554;
}

// Decides whether panes share one stream; which fields count depends on the mode. Two direct
// requests that differ only in struSMS are equal; if one has iStreamType 0 and the other 1, they
// get two streams.
bool RealStreamParam::operator==(const RealStreamParam& other) const
{
    if (iConnectMode != other.iConnectMode)
    {
        return false;
    }
    switch (iConnectMode)
    {
        case CONNECT_DIRECT:
            return iUserID == other.iUserID && iChannel == other.iChannel && strDeviceAddr == other.strDeviceAddr &&
                   wDevicePort == other.wDevicePort && iStreamType == other.iStreamType &&
                   iLinkMode == other.iLinkMode && bZeroChannel == other.bZeroChannel;
        case CONNECT_SMS:
            return iUserID == other.iUserID && iChannel == other.iChannel && strDeviceAddr == other.strDeviceAddr &&
                   wDevicePort == other.wDevicePort && iStreamType == other.iStreamType &&
                   iLinkMode == other.iLinkMode && SameSMS(struSMS, other.struSMS) && strUser == other.strUser &&
                   bZeroChannel == other.bZeroChannel;
        // Address, port and zero channel do not count here: the asynchronous request is sent
        // without them.
        case CONNECT_ASYNC:
            return iUserID == other.iUserID && iChannel == other.iChannel && iStreamType == other.iStreamType &&
                   iLinkMode == other.iLinkMode;
        // An unknown mode equals nothing, not even itself, and so is never shared.
        default:
            return false;
    }
}

// The next attempt is set with the current delay, then the delay doubles up to kMaxMs: waits of
// kFirstMs, 2 * kFirstMs, 4 * kFirstMs and so on.
void CRequestPace::Attempted(int64_t nowMs)
{
    m_nextMs = nowMs + m_delayMs;
    m_delayMs = std::min(m_delayMs * 2, kMaxMs);
}

void CRequestPace::Reset()
{
    m_nextMs = -1;
    m_delayMs = kFirstMs;
}

// The values live only during the notification: the first function sets them, the second clears
// them. An observer such as CRealStreamWrapper::Update must read them inside its call; later it
// finds zeros.
void CObservableCRealStream::NotifyObservers(int32_t state, unsigned long data, uint32_t source, uint32_t code)
{
    NotifyWith(
        state,
        [&] {
            m_data.store(data);
            m_errorSource.store(source);
            m_errorCode.store(code);
        },
        [&] {
            m_data.store(0);
            m_errorSource.store(0);
            m_errorCode.store(0);
        });
}

// ---- CRealStream ------------------------------------------------------------------------------

CRealStream::CRealStream(const RealStreamParam& param) : m_struParam(param)
{
    memset(m_byHeader, 0, sizeof(m_byHeader));
    // The answer callback is not tied to one stream, so the first stream registers it for all.
    static std::once_flag s_registered;
    std::call_once(s_registered,
                   [] { NET_KX_SetPreviewResponseCallBack(RealStreamCallbacks::PreviewResponseCallBack, nullptr); });
}

// The worker ends first; otherwise it could connect again after Disconnect.
CRealStream::~CRealStream()
{
    EndThread();
    Disconnect();
    OSAL_MutexGuard lock(m_mutexData);
    m_vecStreamImpl.clear();
    m_vecHeaderPending.clear();
}

void CRealStream::SetClock(ClockFn clock)
{
    s_clock.store(clock);
}

int64_t CRealStream::Now()
{
    ClockFn clock = s_clock.load();
    return clock != nullptr ? clock() : MonotonicSeconds();
}

// A copy under m_mutexParam, since the worker may replace the request in FollowConsumers while
// other threads ask for it.
RealStreamParam CRealStream::GetParam() const
{
    OSAL_MutexGuard lock(m_mutexParam);
    return m_struParam;
}

void CRealStream::ReplaceParam(const RealStreamParam& param)
{
    OSAL_MutexGuard lock(m_mutexParam);
    m_struParam = param;
}

bool CRealStream::IsTackStream(CRealStreamImpl* consumer)
{
    return std::find(m_vecStreamImpl.begin(), m_vecStreamImpl.end(), consumer) != m_vecStreamImpl.end();
}

// Two results: the return value says whether the take was accepted, added whether this call put
// the consumer on the list. A consumer that is already there gives true with added false, and the
// take count stays as it is.
bool CRealStream::StartTakeStream(bool& added, CRealStreamImpl* consumer)
{
    OSAL_MutexGuard take(m_mutexTake);
    added = false;
    const int count = m_iTakeCount.load();
    if (count >= kMaxConsumers)
    {
        SetLastErrorCode(ERROR_SOURCE_CLIENT, 1);
        return false;
    }
    const int mode = GetParam().iConnectMode;
    if (count <= 0 && mode != RealStreamParam::CONNECT_DIRECT && mode != RealStreamParam::CONNECT_SMS &&
        mode != RealStreamParam::CONNECT_ASYNC)
    {
        SetLastErrorCode(ERROR_SOURCE_CLIENT, 1);
        return false;
    }
    {
        OSAL_MutexGuard data(m_mutexData);
        if (IsTackStream(consumer))
        {
            return true;
        }
        m_vecStreamImpl.push_back(consumer);
        added = true;
        // The stream's header went by before this consumer came, so InputData hands it over ahead
        // of the next block.
        if (!IsZeroHeader(m_byHeader))
        {
            m_vecHeaderPending.push_back(consumer);
        }
    }
    if (count > 0)
    {
        // The picture of a late consumer starts at a key frame; asking for one shortens the wait.
        // A failed request does not undo the take.
        RequestKeyFrame();
        m_iTakeCount.fetch_add(1);
        return true;
    }
    // So far back that the first Run finds a connection due: even with the clock at 0, 0 -
    // (-kReconnectSeconds) reaches kReconnectSeconds. The times are set before BeginThread, since
    // the worker reads them from its first cycle on.
    m_tLastDataTime.store(-kReconnectSeconds);
    m_tLastDataMs.store(-1);
    m_tConnectedMs = -1;
    m_tLossMs = -1;
    m_iTakeCount.fetch_add(1);
    BeginThread();
    return true;
}

// Once the consumer is off both lists under m_mutexData, no later data block reaches it through
// this stream.
void CRealStream::StopTakeStream(CRealStreamImpl* consumer)
{
    OSAL_MutexGuard take(m_mutexTake);
    {
        OSAL_MutexGuard data(m_mutexData);
        auto it = std::find(m_vecStreamImpl.begin(), m_vecStreamImpl.end(), consumer);
        if (it != m_vecStreamImpl.end())
        {
            m_vecStreamImpl.erase(it);
        }
        auto pending = std::find(m_vecHeaderPending.begin(), m_vecHeaderPending.end(), consumer);
        if (pending != m_vecHeaderPending.end())
        {
            m_vecHeaderPending.erase(pending);
        }
    }
    // fetch_sub gives the old count, hence the - 1. For the last consumer the worker ends before
    // the connection closes, or it could open a new one. m_mutexData is free by now, because the
    // worker and Disconnect take it too.
    if (m_iTakeCount.fetch_sub(1) - 1 <= 0)
    {
        EndThread();
        Disconnect();
    }
}

bool CRealStream::RequestKeyFrame()
{
    const RealStreamParam param = GetParam();
    int ok = 0;
    const char* call = "NET_KX_MakeKeyFrame";
    if (param.bZeroChannel)
    {
        call = "NET_KX_ZeroMakeKeyFrame";
        ok = NET_KX_ZeroMakeKeyFrame(param.iUserID, param.iChannel);
    }
    else if (param.iStreamType != 0)
    {
        call = "NET_KX_MakeKeyFrameSub";
        ok = NET_KX_MakeKeyFrameSub(param.iUserID, param.iChannel);
    }
    else
    {
        ok = NET_KX_MakeKeyFrame(param.iUserID, param.iChannel);
    }
    if (ok == 0)
    {
        const uint32_t error = NET_KX_GetLastError();
        OSAL_OutputDebug("CRealStream::StartTakeStream, %s failed, error code: %u.\n", call, error);
        SetLastErrorCode(ERROR_SOURCE_NETSDK, error);
        return false;
    }
    return true;
}

bool CRealStream::MakeKeyFrame()
{
    OSAL_MutexGuard take(m_mutexTake);
    if (m_iTakeCount.load() <= 0)
    {
        SetLastErrorCode(ERROR_SOURCE_CLIENT, 1);
        return false;
    }
    OSAL_MutexGuard data(m_mutexData);
    return RequestKeyFrame();
}

void CRealStream::GetHeader(unsigned char (&header)[40])
{
    OSAL_MutexGuard data(m_mutexData);
    memcpy(header, m_byHeader, sizeof(header));
}

void CRealStream::InputData(CRealStream* stream, int dataType, const unsigned char* data, unsigned int length)
{
    if (stream == nullptr || data == nullptr)
    {
        return;
    }
    OSAL_MutexGuard lock(stream->m_mutexData);
    // Late consumers get the stored header before this block, so the order is the same as for
    // those present from the start.
    if (!IsZeroHeader(stream->m_byHeader))
    {
        for (CRealStreamImpl* consumer : stream->m_vecHeaderPending)
        {
            consumer->InputData(stream->m_byHeader, sizeof(stream->m_byHeader), CRealStreamImpl::DATA_HEADER);
        }
    }
    // Also cleared when a Disconnect has wiped the header: the new connection brings its own
    // header to everyone on the list.
    stream->m_vecHeaderPending.clear();
    // A header block shorter than 40 bytes comes from the network and is not stored.
    if (dataType == CRealStreamImpl::DATA_HEADER && length >= sizeof(stream->m_byHeader) &&
        memcmp(stream->m_byHeader, data, sizeof(stream->m_byHeader)) != 0)
    {
        memcpy(stream->m_byHeader, data, sizeof(stream->m_byHeader));
    }
    for (CRealStreamImpl* consumer : stream->m_vecStreamImpl)
    {
        consumer->InputData(data, length, dataType);
    }
    stream->FollowShowing();
    // Two stamps: the seconds decide in Run when to reconnect, the milliseconds decide in
    // CheckLoss when the loss is told.
    stream->m_tLastDataTime.store(Now());
    stream->m_tLastDataMs.store(MonotonicMs());
}

bool CRealStream::AnyConsumerShows()
{
    for (CRealStreamImpl* consumer : m_vecStreamImpl)
    {
        if (consumer->ShowsPictures())
        {
            return true;
        }
    }
    return false;
}

void CRealStream::FollowShowing()
{
    const int handle = m_iStreamHandle.load();
    if (!m_bLibraryStream.load() || handle == -1)
    {
        return;
    }
    const uint32_t wanted = AnyConsumerShows() ? 0 : kHiddenBatchMs;
    // The exchange lets the library be called on a change only: a hundred blocks for a hidden pane
    // ask for the batch once.
    if (m_uBatchMs.exchange(wanted) == wanted)
    {
        return;
    }
    NET_KX_SetRealDataBatch(handle, wanted);
    // A picture shown again between the look and the batch found no batch to lift: look once
    // more.
    if (wanted != 0 && AnyConsumerShows())
    {
        m_uBatchMs.store(0);
        NET_KX_SetRealDataBatch(handle, 0);
    }
}

void CRealStream::LiftBatchIfSeen()
{
    // Unbatched: nothing to lift. A batch asked after this look is looked at again by the data
    // thread once asked (FollowShowing), so a consumer shown meanwhile is not missed.
    if (m_uBatchMs.load() == 0)
    {
        return;
    }
    OSAL_MutexGuard data(m_mutexData);
    if (!AnyConsumerShows())
    {
        return;
    }
    const int handle = m_iStreamHandle.load();
    if (m_uBatchMs.exchange(0) != 0 && m_bLibraryStream.load() && handle != -1)
    {
        NET_KX_SetRealDataBatch(handle, 0);
    }
}

// Only the asynchronous mode is paced. ConnectDirect stamps m_tLastDataTime once it has called the
// library, even if that call fails, so the next try there waits kReconnectSeconds anyway.
bool CRealStream::MayAttempt(int64_t lastData)
{
    if (m_struParam.iConnectMode != RealStreamParam::CONNECT_ASYNC)
    {
        return true;
    }
    // The request does not stamp the time, so without a pace it would go out on every cycle.
    if (lastData != m_tPacedDataTime)
    {
        // The stamp has moved, as it does after new data, so this is a new outage and starts with
        // the shortest delay.
        m_pace.Reset();
        m_tPacedDataTime = lastData;
    }
    const int64_t now = MonotonicMs();
    if (!m_pace.IsDue(now))
    {
        return false;
    }
    m_pace.Attempted(now);
    return true;
}

bool CRealStream::Run()
{
    const int64_t lastData = m_tLastDataTime.load();
    if (Now() - lastData >= kReconnectSeconds && MayAttempt(lastData))
    {
        // The order matters. Disconnect picks its stop call by m_struParam, so it must run before
        // FollowConsumers changes the request; Connect then uses the new one.
        Disconnect();
        FollowConsumers();
        if (Connect(reinterpret_cast<void*>(static_cast<uintptr_t>(OSAL_Thread_GetSelfId()))))
        {
            // A new connection gets the whole of kLossMs to deliver, however old the last data is.
            m_tConnectedMs = MonotonicMs();
            m_tLossMs = -1;
        }
        else if (m_tLossMs < 0)
        {
            m_tLossMs = MonotonicMs();
        }
    }
    else
    {
        CheckLoss();
    }
    // The cycle's pause; a stop request ends it at once.
    WaitForStop(CycleWaitMs());
    return true;
}

// Chooses the pause before the next cycle. If data came 300 ms ago and the connection is older,
// untilLoss is kLossMs - 300; a result below kCycleMs, also a negative one, is raised to kCycleMs.
unsigned CRealStream::CycleWaitMs() const
{
    const int64_t lastData = m_tLastDataMs.load();
    if (lastData < 0 || m_tLossMs >= 0 || m_iStreamHandle.load() == -1)
    {
        return kCycleMs;  // connecting, or watching for the pictures to come back
    }
    // Data flows: nothing can happen before the loss time, so the worker sleeps until then (at most
    // kSteadyWaitMs) instead of waking every cycle for a clock comparison.
    const int64_t untilLoss = std::max(lastData, m_tConnectedMs) + kLossMs - MonotonicMs();
    return unsigned(std::clamp<int64_t>(untilLoss, kCycleMs, kSteadyWaitMs));
}

// Lets the stream take on a changed request, but only if the consumers that have one agree. With
// one consumer asking for stream type 0 and another for 1, it keeps the old request; a consumer
// without a current request has no vote.
void CRealStream::FollowConsumers()
{
    RealStreamParam wanted;
    bool asked = false;
    {
        OSAL_MutexGuard data(m_mutexData);
        for (CRealStreamImpl* consumer : m_vecStreamImpl)
        {
            RealStreamParam current;
            if (!consumer->GetCurrentRequest(current))
            {
                continue;
            }
            if (asked && current != wanted)
            {
                return;  // they disagree: one stream cannot serve them all; it goes on as it was
            }
            wanted = current;
            asked = true;
        }
    }
    // m_mutexData is released before this: LiftBatches holds the manager's m_mutex while it takes
    // m_mutexData, so calling the manager with m_mutexData held could deadlock the two threads.
    if (asked && wanted != m_struParam)
    {
        CRealStreamMgr::Instance()->ChangeRequest(this, wanted);
    }
}

// m_tLossMs is the state here: -1 means no loss is noted, any other value is the time it was
// noted. The loss is told once as STATE_CONNECT_FAILED, and the return of data as STATE_CONNECTED.
void CRealStream::CheckLoss()
{
    const int64_t lastData = m_tLastDataMs.load();
    if (lastData < 0)
    {
        return;  // nothing came yet: there is nothing to lose
    }
    const int64_t now = MonotonicMs();
    const unsigned long word = static_cast<unsigned long>(OSAL_Thread_GetSelfId());
    if (m_tLossMs >= 0)
    {
        // Only data newer than the loss counts; the stamp from before it would end the loss at
        // once.
        if (lastData > m_tLossMs)
        {
            m_tLossMs = -1;
            NotifyObservers(STATE_CONNECTED, word, ERROR_SOURCE_CLIENT, 0);
        }
        return;
    }
    // Counts from the later of the two: with data at 1000 and a connection at 9000, silence is
    // measured from 9000.
    if (now - std::max(lastData, m_tConnectedMs) >= kLossMs)
    {
        m_tLossMs = now;
        SetLastErrorCode(ERROR_SOURCE_NETSDK, NET_KX_NETWORK_RECV_TIMEOUT);
        NotifyObservers(STATE_CONNECT_FAILED, word, ERROR_SOURCE_NETSDK, NET_KX_NETWORK_RECV_TIMEOUT);
    }
}

// Opens the connection for the current mode and tells the result. In the asynchronous mode success
// means only that the request was accepted; the handle comes later through
// PreviewResponseCallBack. A handle already there gives true without a notification.
bool CRealStream::Connect(void* data)
{
    uint32_t source = ERROR_SOURCE_CLIENT;
    uint32_t code = 0;
    bool ok = false;
    {
        OSAL_MutexGuard lock(m_mutexConnect);
        if (m_iStreamHandle.load() != -1)
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[CRealStream::Connect]break connect, m_iStreamHandle != -1");
            return true;
        }
        switch (m_struParam.iConnectMode)
        {
            case RealStreamParam::CONNECT_DIRECT:
                ok = ConnectDirect(source, code);
                break;
            case RealStreamParam::CONNECT_SMS:
                ok = ConnectSMS(source, code);
                break;
            case RealStreamParam::CONNECT_ASYNC:
                ok = ConnectAsync(source, code);
                break;
            default:
                source = ERROR_SOURCE_CLIENT;
                code = 1;
                break;
        }
        if (!ok)
        {
            SetLastErrorCode(source, code);
        }
    }
    // Told after m_mutexConnect is released, so observers do not run under it.
    const unsigned long word = static_cast<unsigned long>(reinterpret_cast<uintptr_t>(data));
    if (ok)
    {
        NotifyObservers(STATE_CONNECTED, word, ERROR_SOURCE_CLIENT, 0);
    }
    else
    {
        NotifyObservers(STATE_CONNECT_FAILED, word, source, code);
    }
    return ok;
}

bool CRealStream::ConnectDirect(uint32_t& source, uint32_t& code)
{
    source = ERROR_SOURCE_NETSDK;
    // Without a login m_tLastDataTime is not stamped, so Run tries again on the next cycle and
    // first asks the consumers for a newer request.
    if (m_struParam.iUserID == -1)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CRealStream::Connect]break connect, m_struParam.iUserID == -1");
        code = 0;
        return false;
    }
    NET_KX_CLIENTINFO client = {};
    char multicast[1] = {0};
    client.lChannel = m_struParam.iChannel;
    client.lLinkMode = m_struParam.iLinkMode;
    if (m_struParam.iStreamType == 1)
    {
        // Stream type 1 is marked in the top bit of the link mode: link mode 1 becomes 0x80000001.
        // The unsigned casts keep the bit operation clear of the sign.
        client.lLinkMode = static_cast<int32_t>(static_cast<uint32_t>(client.lLinkMode) | 0x80000000u);
    }
    client.hPlayWnd = nullptr;
    client.sMultiCastIP = multicast;
    client.byProtoType = 0;
    int32_t handle = -1;
    if (m_struParam.bZeroChannel)
    {
        handle = NET_KX_ZeroStartPlay(m_struParam.iUserID, &client, RealStreamCallbacks::NetSDKRSCallBack, this, 1);
    }
    else
    {
        handle = NET_KX_RealPlay_V30(m_struParam.iUserID, &client, RealStreamCallbacks::NetSDKRSCallBack, this, 1);
    }
    m_uBatchMs.store(0);  // a new library stream takes its data as it comes
    m_bLibraryStream.store(true);
    // Stored after the batch value was reset: FollowShowing acts as soon as it sees a handle and
    // must then find 0.
    m_iStreamHandle.store(handle);
    m_tLastDataTime.store(Now());
    if (handle == -1)
    {
        code = NET_KX_GetLastError();
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CRealStream::Connect]Failed to %s error: %u, user id [%d]",
                 m_struParam.bZeroChannel ? "NET_KX_ZeroStartPlay" : "NET_KX_RealPlay_V30", code, m_struParam.iUserID);
        return false;
    }
    return true;
}

bool CRealStream::ConnectAsync(uint32_t& source, uint32_t& code)
{
    source = ERROR_SOURCE_NETSDK;
    m_uBatchMs.store(0);
    m_bLibraryStream.store(true);
    // Entered before the request goes out, because the answer looks the stream up by this id and
    // may come at any time after it.
    storageForUserID.Insert(m_struParam.iUserID, this);
    NET_KX_PREVIEW_REQUEST request = {};
    request.byStreamType = static_cast<uint8_t>(m_struParam.iStreamType);
    request.byLinkMode = static_cast<uint8_t>(m_struParam.iLinkMode);
    request.wRequestId1 = 10001;
    request.wRequestId2 = 10002;
    request.byFlag1 = 1;
    request.byFlag2 = 0;
    if (NET_KX_PreviewRequest(m_struParam.iUserID, m_struParam.iChannel, &request, 0) == 0)
    {
        code = NET_KX_GetLastError();
        return false;
    }
    return true;
}

// Closes the open handle with the stop call of the current request's mode; without a handle it
// returns at once.
void CRealStream::Disconnect()
{
    OSAL_MutexGuard lock(m_mutexConnect);
    const int handle = m_iStreamHandle.load();
    if (handle == -1)
    {
        return;
    }
    switch (m_struParam.iConnectMode)
    {
        case RealStreamParam::CONNECT_DIRECT:
            if (m_struParam.bZeroChannel)
            {
                if (NET_KX_ZeroStopPlay(handle) == 0)
                {
                    WriteLog(LOG_ERR, __FILE__, __LINE__,
                             "[CRealStream::Disconnect]failed to NET_KX_ZeroStopPlay, error: %u",
                             NET_KX_GetLastError());
                }
            }
            else if (NET_KX_StopRealPlay(handle) == 0)
            {
                WriteLog(LOG_ERR, __FILE__, __LINE__,
                         "[CRealStream::Disconnect]failed to NET_KX_StopRealPlay, error: %u", NET_KX_GetLastError());
            }
            break;
        case RealStreamParam::CONNECT_SMS:
            DisconnectSMS(handle);
            break;
        case RealStreamParam::CONNECT_ASYNC:
            NET_KX_StopRealPlay(handle);
            storageForUserID.Remove(m_struParam.iUserID, this);
            break;
        default:
            break;
    }
    {
        // The next connection may bring another header, so the old one must not reach late
        // consumers. The lock is taken only after the stop call, so a callback still in InputData
        // can finish.
        OSAL_MutexGuard data(m_mutexData);
        memset(m_byHeader, 0, sizeof(m_byHeader));
    }
    m_iStreamHandle.store(-1);
    m_bLibraryStream.store(false);
}

// Works for direct and server streams with an open handle; zero channels and the asynchronous mode
// are refused.
bool CRealStream::GetVideoEffect(int& brightness, int& contrast, int& saturation, int& hue)
{
    const int handle = m_iStreamHandle.load();
    const RealStreamParam param = GetParam();
    if (param.bZeroChannel)
    {
        SetLastErrorCode(ERROR_SOURCE_CLIENT, 1);
        return false;
    }
    if (handle == -1)
    {
        SetLastErrorCode(ERROR_SOURCE_CLIENT, 1);
        return false;
    }
    if (param.iConnectMode == RealStreamParam::CONNECT_DIRECT)
    {
        // Read into locals, so the caller's values stay as they were when the call fails.
        uint32_t b = 0, c = 0, s = 0, h = 0;
        if (NET_KX_ClientGetVideoEffect(handle, &b, &c, &s, &h) == 0)
        {
            SetLastErrorCode(ERROR_SOURCE_NETSDK, NET_KX_GetLastError());
            return false;
        }
        brightness = static_cast<int>(b);
        contrast = static_cast<int>(c);
        saturation = static_cast<int>(s);
        hue = static_cast<int>(h);
        return true;
    }
    if (param.iConnectMode == RealStreamParam::CONNECT_SMS)
    {
        return GetSMSVideoEffect(handle, brightness, contrast, saturation, hue);
    }
    SetLastErrorCode(ERROR_SOURCE_CLIENT, 1);
    return false;
}

bool CRealStream::SetVideoEffect(int brightness, int contrast, int saturation, int hue)
{
    const int handle = m_iStreamHandle.load();
    const RealStreamParam param = GetParam();
    if (param.bZeroChannel)
    {
        SetLastErrorCode(ERROR_SOURCE_CLIENT, 1);
        return false;
    }
    if (handle == -1)
    {
        SetLastErrorCode(ERROR_SOURCE_CLIENT, 25);
        return false;
    }
    if (param.iConnectMode == RealStreamParam::CONNECT_DIRECT)
    {
        if (NET_KX_ClientSetVideoEffect(handle, static_cast<uint32_t>(brightness), static_cast<uint32_t>(contrast),
                                        static_cast<uint32_t>(saturation), static_cast<uint32_t>(hue)) == 0)
        {
            SetLastErrorCode(ERROR_SOURCE_NETSDK, NET_KX_GetLastError());
            return false;
        }
        return true;
    }
    if (param.iConnectMode == RealStreamParam::CONNECT_SMS)
    {
        return SetSMSVideoEffect(handle, brightness, contrast, saturation, hue);
    }
    SetLastErrorCode(ERROR_SOURCE_CLIENT, 1);
    return false;
}

// ---- CRealStreamMgr ---------------------------------------------------------------------------

namespace {
void LiftSeenBatches(void* manager)
{
    static_cast<CRealStreamMgr*>(manager)->LiftBatches();
}
}  // namespace

CRealStreamMgr::CRealStreamMgr()
{
    PlayKit_SetShownCallback(LiftSeenBatches, this);
}

// m_mutex stays held over the walk: DestroyRealStream takes a stream off the list under it before
// deleting, so the streams found here stay alive.
void CRealStreamMgr::LiftBatches()
{
    OSAL_MutexGuard lock(m_mutex);
    for (CRealStream* stream : m_vecRealStream)
    {
        stream->LiftBatchIfSeen();
    }
}

CRealStreamMgr::~CRealStreamMgr()
{
    // The callback goes first, so that it is no longer registered when the streams are deleted.
    PlayKit_SetShownCallback(nullptr, nullptr);
    for (CRealStream* stream : m_vecRealStream)
    {
        delete stream;
    }
}

// The three vectors run in parallel: index i is one stream, its request and its reference count.
// Two panes with equal requests get the same pointer and a count of 2. A new stream does not
// connect until its first take.
CRealStream* CRealStreamMgr::CreateRealStream(const RealStreamParam& param)
{
    OSAL_MutexGuard lock(m_mutex);
    for (size_t i = 0; i < m_vecParam.size(); ++i)
    {
        if (m_vecParam[i] == param)
        {
            ++m_vecRefCount[i];
            return m_vecRealStream[i];
        }
    }
    m_vecParam.push_back(param);
    CRealStream* stream = new CRealStream(param);
    m_vecRealStream.push_back(stream);
    m_vecRefCount.push_back(1);
    return stream;
}

bool CRealStreamMgr::DestroyRealStream(CRealStream*& stream)
{
    // Deleted after m_mutex is released: the destructor ends the worker, which may itself be
    // waiting for m_mutex in ChangeRequest.
    CRealStream* doomed = nullptr;
    {
        OSAL_MutexGuard lock(m_mutex);
        auto it = std::find(m_vecRealStream.begin(), m_vecRealStream.end(), stream);
        if (it == m_vecRealStream.end())
        {
            return false;
        }
        const size_t i = static_cast<size_t>(it - m_vecRealStream.begin());
        if (--m_vecRefCount[i] <= 0)
        {
            doomed = m_vecRealStream[i];
            m_vecParam.erase(m_vecParam.begin() + static_cast<std::ptrdiff_t>(i));
            m_vecRealStream.erase(it);
            m_vecRefCount.erase(m_vecRefCount.begin() + static_cast<std::ptrdiff_t>(i));
            stream = nullptr;
        }
    }
    // Out of the list: no one can find it any more; its worker and connection end here.
    delete doomed;
    return true;
}

bool CRealStreamMgr::IsSMSWork(unsigned int key)
{
    std::vector<RealStreamParam> params;
    {
        OSAL_MutexGuard lock(m_mutex);
        params = m_vecParam;
    }
    return std::any_of(params.begin(), params.end(), [key](const RealStreamParam& p) { return p.struSMS.LSH == key; });
}

// List and stream change together under m_mutex, so CreateRealStream matches later requests
// against what the stream really asks for. False means the stream is not in the list, for example
// because it is just being destroyed.
bool CRealStreamMgr::ChangeRequest(CRealStream* stream, const RealStreamParam& param)
{
    OSAL_MutexGuard lock(m_mutex);
    for (size_t i = 0; i < m_vecRealStream.size(); ++i)
    {
        if (m_vecRealStream[i] == stream)
        {
            m_vecParam[i] = param;
            stream->ReplaceParam(param);
            return true;
        }
    }
    return false;
}

int CRealStreamMgr::GetRefCount(const CRealStream* stream)
{
    OSAL_MutexGuard lock(m_mutex);
    for (size_t i = 0; i < m_vecRealStream.size(); ++i)
    {
        if (m_vecRealStream[i] == stream)
        {
            return m_vecRefCount[i];
        }
    }
    return 0;
}

size_t CRealStreamMgr::GetStreamCount()
{
    OSAL_MutexGuard lock(m_mutex);
    return m_vecRealStream.size();
}

// ---- CRealStreamWrapper -----------------------------------------------------------------------

CRealStreamWrapper::~CRealStreamWrapper()
{
    CRealStream* stream = m_pRealStream.load();
    if (stream != nullptr)
    {
        UnregisterWith(stream);
    }
}

// Each take holds one reference. A second call with the same request finds the same stream: the
// count goes from 1 to 2, taken comes back false as the consumer is already listed, and the extra
// reference is returned, which leaves 1.
bool CRealStreamWrapper::StartTakeStream(bool& taken, CRealStreamImpl* consumer, const RealStreamParam& param)
{
    OSAL_MutexGuard lock(m_mutex);
    taken = false;
    CRealStream* held = m_pRealStream.load();
    if (held != nullptr && held->GetParam() != param)
    {
        // Another request: the consumer's take of the stream it holds ends first.
        ReleaseLocked(consumer);
    }
    CRealStream* stream = CRealStreamMgr::Instance()->CreateRealStream(param);
    CRealStream* previous = m_pRealStream.exchange(stream);
    if (previous != stream)
    {
        if (previous != nullptr)
        {
            UnregisterWith(previous);
        }
        // Registered before the take starts the worker, so the first connection result is not
        // missed.
        RegisterWith(stream);
    }
    const bool accepted = stream->StartTakeStream(taken, consumer);
    if (!taken)
    {
        if (!accepted)
        {
            UnregisterWith(stream);
            m_pRealStream.store(nullptr);
        }
        // The extra reference goes back (it may delete a stream no one else holds).
        CRealStream* extra = stream;
        CRealStreamMgr::Instance()->DestroyRealStream(extra);
    }
    return accepted;
}

void CRealStreamWrapper::StopTakeStream(CRealStreamImpl* consumer)
{
    OSAL_MutexGuard lock(m_mutex);
    ReleaseLocked(consumer);
}

// Call with m_mutex held. The take ends while the reference still keeps the stream alive; the
// pointer is cleared before the reference goes back, since Update and GetHeader read it without
// the lock.
void CRealStreamWrapper::ReleaseLocked(CRealStreamImpl* consumer)
{
    CRealStream* stream = m_pRealStream.load();
    if (stream == nullptr)
    {
        return;
    }
    stream->StopTakeStream(consumer);
    UnregisterWith(stream);
    m_pRealStream.store(nullptr);
    CRealStreamMgr::Instance()->DestroyRealStream(stream);
}

void CRealStreamWrapper::GetHeader(unsigned char (&header)[40])
{
    CRealStream* stream = m_pRealStream.load();
    if (stream != nullptr)
    {
        stream->GetHeader(header);
    }
}

bool CRealStreamWrapper::MakeKeyFrame()
{
    OSAL_MutexGuard lock(m_mutex);
    CRealStream* stream = m_pRealStream.load();
    return stream != nullptr && stream->MakeKeyFrame();
}

bool CRealStreamWrapper::GetVideoEffect(int& brightness, int& contrast, int& saturation, int& hue)
{
    OSAL_MutexGuard lock(m_mutex);
    CRealStream* stream = m_pRealStream.load();
    return stream != nullptr && stream->GetVideoEffect(brightness, contrast, saturation, hue);
}

bool CRealStreamWrapper::SetVideoEffect(int brightness, int contrast, int saturation, int hue)
{
    OSAL_MutexGuard lock(m_mutex);
    CRealStream* stream = m_pRealStream.load();
    return stream != nullptr && stream->SetVideoEffect(brightness, contrast, saturation, hue);
}

int CRealStreamWrapper::GetStreamHandle()
{
    OSAL_MutexGuard lock(m_mutex);
    CRealStream* stream = m_pRealStream.load();
    return stream != nullptr ? stream->GetStreamHandle() : -1;
}

uint32_t CRealStreamWrapper::GetSubModule()
{
    OSAL_MutexGuard lock(m_mutex);
    CRealStream* stream = m_pRealStream.load();
    return stream != nullptr ? stream->GetLastErrorSource() : 0;
}

uint32_t CRealStreamWrapper::GetLastErrorCode()
{
    OSAL_MutexGuard lock(m_mutex);
    CRealStream* stream = m_pRealStream.load();
    return stream != nullptr ? stream->GetLastErrorNumber() : 1;
}

void CRealStreamWrapper::Update()
{
    // Runs inside the stream's notification on its worker; the wrapper's lock is not taken, since the
    // owner may hold it while it joins that worker.
    CRealStream* stream = m_pRealStream.load();
    if (stream == nullptr)
    {
        return;
    }
    // Passes on two states only; the values are read here because the stream clears them when its
    // notification is over.
    const int32_t state = stream->GetState();
    if (state == STATE_CONNECT_FAILED)
    {
        NotifyObservers(STATE_CONNECT_FAILED, stream->GetData(), stream->GetErrorSource(), stream->GetErrorCode());
    }
    else if (state == STATE_CONNECTED)
    {
        NotifyObservers(STATE_CONNECTED, stream->GetData(), ERROR_SOURCE_CLIENT, 0);
    }
}
}  // namespace Kestrel

/*
 * Carries out start and stop requests for one preview object on a worker thread, so that posting a
 * request does not wait for a device. A request is a small record under m_mutex plus the flag
 * m_bPending; Run polls the flag, copies the record, stops what plays and, for a start, goes
 * through StartCurPreview. InitThread has to run before requests are served, and UninitThread
 * before the preview object goes away.
 */
#include "StreamConfigPreviewThread.h"

#include "BusinessInterfaceMgr.h"
#include "Channel.h"
#include "LogService.h"
#include "MainViewBusiness.h"
#include "PrivilegeCheck.h"
#include "TextConvert.h"

using namespace Kestrel;

namespace {
constexpr auto kPreviewRight = static_cast<tagPermissionData::PermissionType>(1);
// Channels of this kind are not previewed here.
constexpr int32_t kUnpreviewedChannelType = 3;
}  // namespace

// The preview object is borrowed: nothing here deletes it, so it must outlive the worker and the
// stop in UninitThread.
StreamConfigPreviewThread::StreamConfigPreviewThread(CPreviewStream* preview) : m_pPreview(preview) {}

StreamConfigPreviewThread::~StreamConfigPreviewThread()
{
    // The join has to happen here at the latest: once this destructor ends, Run and the other
    // overrides are gone while the thread could still call them.
    UninitThread();
}

bool StreamConfigPreviewThread::InitThread()
{
    m_bClosing.store(false);
    return BeginThread();
}

int StreamConfigPreviewThread::UninitThread()
{
    // Stop flag and request first, then the join, then the stop: a pass under way cannot start a
    // preview after the stop below.
    m_bClosing.store(true);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bPending.store(false);
        m_stream = CHandle<CStream>();
        m_hWnd = nullptr;
    }
    // Joined with m_mutex released: Run takes the same lock for its copy, and holding it across
    // the join could leave both threads waiting for each other.
    const int result = EndThread();
    try
    {
        // This stop runs on the caller's thread, so with an automatic connection the signal below
        // enters a receiver of that thread directly, before UninitThread returns.
        if (StopPlaying())
        {
            emit SignalPreviewStopped();
        }
    }
    catch (const CHandleException&)
    {
    }
    return result;
}

void StreamConfigPreviewThread::ThreadStartPreview(const CHandle<CStream>& stream, void* window)
{
    if (m_pPreview == nullptr || m_bClosing.load())
    {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stream = stream;
    m_hWnd = window;
    m_bStart = true;
    m_bPending.store(true);
}

void StreamConfigPreviewThread::ThreadStopPreview()
{
    if (m_pPreview == nullptr || m_bClosing.load())
    {
        return;
    }
    // The stored camera and window stay as they are; Run copies them but uses them only for a
    // start. A start not yet taken is cancelled by this.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStart = false;
    m_bPending.store(true);
}

bool StreamConfigPreviewThread::IsPlaying(CPreviewStream* preview)
{
    return preview != nullptr && preview->m_bTakeStream.load();
}

bool StreamConfigPreviewThread::Run()
{
    if (!m_bPending.load())
    {
        WaitForStop(kIdleMs);
        return true;
    }
    bool start = false;
    CHandle<CStream> stream;
    void* window = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        start = m_bStart;
        stream = m_stream;
        window = m_hWnd;
        m_bPending.store(false);
    }
    if (m_bPending.load())
    {
        return true;  // a newer request: the next pass takes it
    }
    try
    {
        if (StopPlaying())
        {
            emit SignalPreviewStopped();
            // Stopping can take time: if camera B was requested while the old picture was being
            // stopped for A, A is skipped and the next pass starts B.
            if (m_bPending.load() || m_bClosing.load())
            {
                return true;
            }
        }
        if (start && !m_bClosing.load())
        {
            StartCurPreview(stream, window);
        }
    }
    catch (const CHandleException&)
    {
    }
    return true;
}

// Ends in one signal, started or failed, except when closing is noticed after the login: then
// nothing is told.
bool StreamConfigPreviewThread::StartCurPreview(CHandle<CStream>& stream, void* window)
{
    if (m_pPreview == nullptr)
    {
        emit SingalPreviewFailed();
        return false;
    }
    try
    {
        if (!g_VerifyPrivilege_NoInfo(kPreviewRight, stream))
        {
            // An entry that is gone throws here: failed, nothing told.
            const QString text = qKestrel::ConvertToUnicode(stream->GetName().c_str(), false) + QLatin1Char(' ') +
                                 tr("No preview privilege.");
            // From this thread the facade queues the notice to the GUI thread.
            if (CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance)
            {
                facade->ShowInfoAtRightBottomANDAddEvent(text, nullptr);
            }
            emit SingalPreviewFailed();
            return false;
        }
        const CHandle<CChannel> channel = stream->GetChannel();
        if (channel.IsEmpty() || channel->GetChannelType() == kUnpreviewedChannelType)
        {
            emit SingalPreviewFailed();
            return false;
        }
        if (!Mainview_LoginDevice(stream, nullptr))
        {
            emit SingalPreviewFailed();
            return false;
        }
        if (m_bClosing.load())
        {
            return false;  // the pane closes: nothing more starts
        }
        m_pPreview->SetParem(stream);
        if (m_pPreview->StartPreview(window))
        {
            emit SingalPreviewStarted();
            return true;
        }
    }
    catch (const CHandleException&)
    {
    }
    emit SingalPreviewFailed();
    return false;
}

bool StreamConfigPreviewThread::StopPlaying()
{
    if (!IsPlaying(m_pPreview))
    {
        return false;
    }
    m_pPreview->StopPreview();
    m_pPreview->m_record.StopRecord();
    return true;
}

bool StreamConfigPreviewThread::InitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[StreamConfigPreviewThread] thread starts");
    return true;
}

void StreamConfigPreviewThread::ExitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[StreamConfigPreviewThread] thread ends");
}

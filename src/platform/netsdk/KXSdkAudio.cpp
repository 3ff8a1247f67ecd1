/*
 * Voice samples pass through two queues between the callers' threads and one audio thread, where a
 * 20 ms timer appends microphone data to the first and moves the second into the speaker. Callers
 * change user counts, and the next tick opens or closes the Qt devices to match, so no caller
 * touches a device itself. The thread starts with an acquire made while an application object
 * exists, and a Qt post routine ends it. g_mutex covers samples, counts and test source;
 * g_threadMutex covers the thread and its pump.
 */
#include "KXSdkAudio.h"

#include "StreamFormat.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <mutex>

namespace kxsdk {
namespace {
constexpr size_t kMaxQueued = kVoiceRate;  // one second each way

std::mutex g_mutex;  // guards everything below

// The sample queues. Deleted at exit after taking the lock once, so that the deletion comes after
// the audio thread's last use under it (its end, awaited inside Qt, is not seen by race checkers).
struct CSampleQueues
{
    std::deque<int16_t> captured;
    std::deque<int16_t> toPlay;
    ~CSampleQueues() { std::lock_guard<std::mutex> lock(g_mutex); }
};
CSampleQueues g_queues;
std::deque<int16_t>& g_captured = g_queues.captured;
std::deque<int16_t>& g_toPlay = g_queues.toPlay;
int g_captureUsers = 0;
int g_playUsers = 0;
std::function<void(int16_t*, size_t)> g_testSource;

// Cuts from the front, so the newest samples survive: of 8160 queued, the oldest 160 go and 8000
// stay. The caller holds g_mutex.
void Trim(std::deque<int16_t>& queue)
{
    if (queue.size() > kMaxQueued)
    {
        queue.erase(queue.begin(), queue.begin() + std::ptrdiff_t(queue.size() - kMaxQueued));
    }
}

// Both devices use this format; its 16-bit mono samples are why Pump converts between bytes and
// samples with a factor of 2.
QAudioFormat VoiceFormat()
{
    QAudioFormat format;
    format.setSampleRate(int(kVoiceRate));
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// The Qt side, on the audio thread: opens the devices while they have users and moves the samples.
class CAudioPump : public QObject
{
public:
    // Must run on the audio thread, because a QTimer can only be started from the thread it lives
    // in.
    void Begin()
    {
        m_timer = new QTimer(this);
        QObject::connect(m_timer, &QTimer::timeout, this, [this] { Pump(); });
        m_timer->start(20);
    }
    void End()
    {
        CloseSource();
        CloseSink();
        delete m_timer;
        m_timer = nullptr;
    }

private:
    // The counts are copied under the lock, and the devices are opened, read and closed without
    // it, so that a slow device does not hold up callers of ReadCapture or PlaySamples.
    void Pump()
    {
        int captureUsers;
        int playUsers;
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            // A test source counts as no capture user, which closes the microphone while it is
            // set.
            captureUsers = g_testSource ? 0 : g_captureUsers;
            playUsers = g_playUsers;
        }
        // The failed flag stops a new attempt on every tick; CloseSource clears it when the users
        // are gone, so that the next user gets a fresh try.
        if (captureUsers > 0 && !m_source && !m_sourceFailed)
        {
            const QAudioDevice device = QMediaDevices::defaultAudioInput();
            if (device.isNull())
            {
                m_sourceFailed = true;  // no microphone: silence
            }
            else
            {
                m_source = new QAudioSource(device, VoiceFormat(), this);
                m_sourceIo = m_source->start();
                m_sourceFailed = m_sourceIo == nullptr;
            }
        }
        else if (captureUsers == 0 && (m_source || m_sourceFailed))
        {
            CloseSource();
        }
        if (m_sourceIo)
        {
            const QByteArray bytes = m_sourceIo->readAll();
            const size_t count = size_t(bytes.size()) / 2;
            if (count)
            {
                std::lock_guard<std::mutex> lock(g_mutex);
                const int16_t* samples = reinterpret_cast<const int16_t*>(bytes.constData());
                g_captured.insert(g_captured.end(), samples, samples + count);
                Trim(g_captured);
            }
        }

        if (playUsers > 0 && !m_sink && !m_sinkFailed)
        {
            const QAudioDevice device = QMediaDevices::defaultAudioOutput();
            if (device.isNull())
            {
                m_sinkFailed = true;  // no speaker: dropped
            }
            else
            {
                m_sink = new QAudioSink(device, VoiceFormat(), this);
                m_sinkIo = m_sink->start();
                m_sinkFailed = m_sinkIo == nullptr;
            }
        }
        else if (playUsers == 0 && (m_sink || m_sinkFailed))
        {
            CloseSink();
        }
        std::vector<int16_t> chunk;
        {
            // Without an open sink n stays the whole queue, which is then dropped. With one, only
            // what fits is taken: of 4000 samples with 1600 bytes free, 800 go now and 3200 wait.
            // The max keeps a negative bytesFree from becoming a huge size_t.
            std::lock_guard<std::mutex> lock(g_mutex);
            size_t n = g_toPlay.size();
            if (m_sinkIo)
            {
                n = std::min(n, size_t(std::max<qsizetype>(0, m_sink->bytesFree())) / 2);
                chunk.assign(g_toPlay.begin(), g_toPlay.begin() + std::ptrdiff_t(n));
            }
            g_toPlay.erase(g_toPlay.begin(), g_toPlay.begin() + std::ptrdiff_t(n));
        }
        if (!chunk.empty())
        {
            m_sinkIo->write(reinterpret_cast<const char*>(chunk.data()), qint64(chunk.size() * 2));
        }
    }
    void CloseSource()
    {
        // The I/O object belongs to the source and goes with it, so its pointer is only reset.
        delete m_source;
        m_source = nullptr;
        m_sourceIo = nullptr;
        m_sourceFailed = false;
    }
    void CloseSink()
    {
        delete m_sink;
        m_sink = nullptr;
        m_sinkIo = nullptr;
        m_sinkFailed = false;
    }

    QTimer* m_timer = nullptr;
    QAudioSource* m_source = nullptr;
    QIODevice* m_sourceIo = nullptr;
    bool m_sourceFailed = false;
    QAudioSink* m_sink = nullptr;
    QIODevice* m_sinkIo = nullptr;
    bool m_sinkFailed = false;
};

std::mutex g_threadMutex;  // guards g_thread and g_pump
QThread* g_thread = nullptr;
CAudioPump* g_pump = nullptr;
// Atomic, so that PlaySamples can test it under g_mutex without also taking g_threadMutex.
std::atomic<bool> g_pumpOn{false};  // the audio thread runs

void ShutDownPump()
{
    std::lock_guard<std::mutex> lock(g_threadMutex);
    if (!g_thread)
    {
        return;
    }
    // The pump is deleted on its own thread, which finishes its deferred deletions before it ends,
    // so nothing of it is touched here after the audio thread last did.
    CAudioPump* pump = g_pump;
    // Blocks until the pump has closed its devices. This has to come before quit, since an ended
    // event loop would no longer run the call.
    QMetaObject::invokeMethod(
        pump,
        [pump] {
            pump->End();
            pump->deleteLater();
        },
        Qt::BlockingQueuedConnection);
    g_pumpOn.store(false);
    g_thread->quit();
    g_thread->wait();
    delete g_thread;
    // With both pointers null, a later acquire under a new application object starts a fresh
    // thread.
    g_pump = nullptr;
    g_thread = nullptr;
}

// Starts the audio thread once a Qt application object exists.
void EnsurePump()
{
    std::lock_guard<std::mutex> lock(g_threadMutex);
    if (g_pump || !QCoreApplication::instance())
    {
        return;
    }
    g_thread = new QThread();
    g_thread->setObjectName(QStringLiteral("KXNetSDKAudio"));
    g_pump = new CAudioPump();
    // The pump has to change threads before Begin is queued, so that the call lands in the audio
    // thread's event queue and waits there for its loop.
    g_pump->moveToThread(g_thread);
    g_thread->start();
    CAudioPump* pump = g_pump;
    QMetaObject::invokeMethod(
        pump, [pump] { pump->Begin(); }, Qt::QueuedConnection);
    g_pumpOn.store(true);
    qAddPostRoutine(ShutDownPump);
}

}  // namespace

void MuLawEncode(const int16_t* samples, size_t count, uint8_t* out)
{
    for (size_t i = 0; i < count; ++i)
    {
        out[i] = KxStream::LinearToMuLaw(samples[i]);
    }
}

void MuLawDecode(const uint8_t* bytes, size_t count, int16_t* out)
{
    for (size_t i = 0; i < count; ++i)
    {
        out[i] = KxStream::MuLawToLinear(bytes[i]);
    }
}

void AcquireCapture()
{
    EnsurePump();
    std::lock_guard<std::mutex> lock(g_mutex);
    // Only the first user empties the queue, so that it does not hear old sound; a later one must
    // not cut off the users already reading.
    if (g_captureUsers++ == 0)
    {
        g_captured.clear();
    }
}

void ReleaseCapture()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // A release without a matching acquire is ignored, so the count never drops below zero.
    if (g_captureUsers > 0 && --g_captureUsers == 0)
    {
        g_captured.clear();
    }
}

void ReadCapture(int16_t* out, size_t count)
{
    std::function<void(int16_t*, size_t)> source;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // The source is copied here and called after the lock is released, so it may itself use
        // functions that take g_mutex.
        source = g_testSource;
        if (!source)
        {
            // With 100 samples queued and 160 wanted, out gets the 100 followed by 60 zeros.
            const size_t n = std::min(count, g_captured.size());
            std::copy(g_captured.begin(), g_captured.begin() + std::ptrdiff_t(n), out);
            g_captured.erase(g_captured.begin(), g_captured.begin() + std::ptrdiff_t(n));
            std::fill(out + n, out + count, int16_t(0));
            return;
        }
    }
    source(out, count);
}

void AcquirePlayback()
{
    EnsurePump();
    std::lock_guard<std::mutex> lock(g_mutex);
    ++g_playUsers;
}

void ReleasePlayback()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_playUsers > 0 && --g_playUsers == 0)
    {
        g_toPlay.clear();
    }
}

void PlaySamples(const int16_t* samples, size_t count)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // Without a user or a running audio thread nothing would drain the queue, so the samples are
    // dropped at once.
    if (g_playUsers == 0 || !g_pumpOn.load())
    {
        return;
    }
    g_toPlay.insert(g_toPlay.end(), samples, samples + count);
    Trim(g_toPlay);
}

void SetCaptureSourceForTest(std::function<void(int16_t* out, size_t count)> source)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // A ReadCapture already under way finishes with its own copy of the former source.
    g_testSource = std::move(source);
}
}  // namespace kxsdk

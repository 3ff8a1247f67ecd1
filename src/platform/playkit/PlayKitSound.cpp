// Sound of the one port that holds it: G.711 decoded on the port's decoding thread, played by a
// QAudioSink on a thread of its own. Without a Qt application object or without an audio output
// (as on headless machines) the samples are dropped and every call still succeeds.

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>

#include "PlayKitInternal.h"

namespace PlayKit {
namespace {
constexpr size_t kMaxQueuedBytes = 16000 * 2;  // about one second of 16 kHz mono

// The output and its queue. Threads: Push from decoding threads, the rest on the audio thread;
// m_mutex guards m_queue, m_rate and m_channels.
class CSoundOut : public QObject
{
public:
    // Past the limit the oldest bytes go first, so a stalled output loses old sound instead of
    // adding delay and memory. With 31000 bytes queued, 1000 more samples add 2000 bytes and the
    // first 1000 are cut. Rate and channel count are not kept per sample: the latest ones apply to
    // the whole queue.
    void Push(const int16_t* samples, size_t count, uint32_t rate, int channels)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_rate = rate;
        m_channels = channels;
        const char* bytes = reinterpret_cast<const char*>(samples);
        m_queue.insert(m_queue.end(), bytes, bytes + count * 2);
        if (m_queue.size() > kMaxQueuedBytes)
        {
            m_queue.erase(m_queue.begin(), m_queue.begin() + std::ptrdiff_t(m_queue.size() - kMaxQueuedBytes));
        }
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.clear();
    }

    // Audio thread.
    void Begin()
    {
        // Made here and not in a constructor because a QTimer has to be started in the thread it
        // lives in; Output queues this call onto the audio thread.
        m_timer = new QTimer(this);
        QObject::connect(m_timer, &QTimer::timeout, this, [this] { Pump(); });
        m_timer->start(20);
    }
    // Must run on the audio thread while its event loop still turns, since sink and timer belong
    // to that thread. The sink owns the device behind m_io, so that pointer is only cleared.
    void End()
    {
        delete m_sink;
        m_sink = nullptr;
        m_io = nullptr;
        delete m_timer;
        m_timer = nullptr;
    }
    void SetVolume(qreal volume)
    {
        // Kept for later sinks too: Pump makes a new one when the format changes and gives it this
        // value.
        m_volume = volume;
        if (m_sink)
        {
            m_sink->setVolume(volume);
        }
    }

private:
    // Runs every 20 ms, which at 8 kHz mono is 320 bytes of sound. The lock is held only to read
    // the format and to cut a chunk, so opening a device or writing to it never holds up a Push.
    void Pump()
    {
        uint32_t rate;
        int channels;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            rate = m_rate;
            channels = m_channels;
            if (m_queue.empty())
            {
                return;
            }
        }
        // A QAudioSink keeps the format it was constructed with, so another rate or channel count
        // needs a new sink.
        if (!m_sink || rate != m_sinkRate || channels != m_sinkChannels)
        {
            delete m_sink;
            m_sink = nullptr;
            m_io = nullptr;
            const QAudioDevice device = QMediaDevices::defaultAudioOutput();
            if (device.isNull())
            {
                Clear();  // no audio output here: silent
                return;
            }
            QAudioFormat format;
            format.setSampleRate(int(rate));
            format.setChannelCount(channels);
            format.setSampleFormat(QAudioFormat::Int16);
            m_sink = new QAudioSink(device, format, this);
            m_sink->setVolume(m_volume);
            m_io = m_sink->start();
            m_sinkRate = rate;
            m_sinkChannels = channels;
            if (!m_io)
            {
                Clear();
                return;
            }
        }
        std::vector<char> chunk;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Only what the sink has room for leaves the queue; the rest waits for a later tick.
            // The clamp at zero comes before the cast, where a negative count would turn into a
            // huge one.
            const size_t n = std::min(m_queue.size(), size_t(std::max<qsizetype>(0, m_sink->bytesFree())));
            chunk.assign(m_queue.begin(), m_queue.begin() + std::ptrdiff_t(n));
            m_queue.erase(m_queue.begin(), m_queue.begin() + std::ptrdiff_t(n));
        }
        if (!chunk.empty())
        {
            m_io->write(chunk.data(), qint64(chunk.size()));
        }
    }

    std::mutex m_mutex;
    std::deque<char> m_queue;
    uint32_t m_rate = 8000;
    int m_channels = 1;
    QTimer* m_timer = nullptr;
    QAudioSink* m_sink = nullptr;
    QIODevice* m_io = nullptr;
    uint32_t m_sinkRate = 0;
    int m_sinkChannels = 0;
    qreal m_volume = 0.5;
};

std::atomic<int> g_soundPort{-1};
std::mutex g_outMutex;  // guards g_thread and g_out
QThread* g_thread = nullptr;
CSoundOut* g_out = nullptr;

// The blocking call returns after End has run on the audio thread; only then may the loop quit,
// and only after wait may the objects be deleted. g_outMutex is held throughout, so End must not
// take it.
void ShutDownOutput()
{
    std::lock_guard<std::mutex> lock(g_outMutex);
    if (!g_thread)
    {
        return;
    }
    CSoundOut* out = g_out;
    QMetaObject::invokeMethod(
        out, [out] { out->End(); }, Qt::BlockingQueuedConnection);
    g_thread->quit();
    g_thread->wait();
    delete g_out;
    delete g_thread;
    g_out = nullptr;
    g_thread = nullptr;
}

// The output, made on first use while a Qt application object exists; null otherwise.
CSoundOut* Output()
{
    std::lock_guard<std::mutex> lock(g_outMutex);
    if (g_out || !QCoreApplication::instance())
    {
        return g_out;
    }
    g_thread = new QThread();
    g_thread->setObjectName(QStringLiteral("PlayKitSound"));
    g_out = new CSoundOut();
    // Neither object has a parent: moveToThread refuses one that has, and ShutDownOutput deletes
    // both.
    g_out->moveToThread(g_thread);
    g_thread->start();
    CSoundOut* out = g_out;
    QMetaObject::invokeMethod(
        out, [out] { out->Begin(); }, Qt::QueuedConnection);
    qAddPostRoutine(ShutDownOutput);
    return g_out;
}

// G.711 mu-law is sent inverted. 0xFF becomes 0 and gives 0; 0x00 becomes 0xFF, so exponent 7 and
// mantissa 15 give (252 << 7) - 132 = 32124, negated by the sign bit.
int MuLaw(uint8_t v)
{
    v = uint8_t(~v);
    const int sign = v & 0x80;
    const int exponent = (v >> 4) & 7;
    const int mantissa = v & 0x0F;
    int sample = ((mantissa << 3) + 0x84) << exponent;
    sample -= 0x84;
    return sign ? -sample : sample;
}

// Here a set sign bit means positive. 0xD5 becomes 0x80 and gives 8, the smallest step; 0xAA
// becomes 0xFF and gives 504 << 6 = 32256.
int ALaw(uint8_t v)
{
    v ^= 0x55;
    const int sign = v & 0x80;
    const int exponent = (v >> 4) & 7;
    const int mantissa = v & 0x0F;
    int sample = exponent == 0 ? (mantissa << 4) + 8 : ((mantissa << 4) + 0x108) << (exponent - 1);
    return sign ? sample : -sample;
}
}  // namespace

void DecodeG711(bool aLaw, const uint8_t* in, size_t count, int16_t* out)
{
    for (size_t i = 0; i < count; ++i)
    {
        out[i] = int16_t(aLaw ? ALaw(in[i]) : MuLaw(in[i]));
    }
}

int SoundPort()
{
    return g_soundPort.load();
}

bool SoundStart(int port)
{
    // The port changes before the queue is cleared; the other way round, the former holder could
    // queue more after the clear. Output takes g_outMutex itself, so it must not be held here.
    g_soundPort = port;
    if (CSoundOut* out = Output())
    {
        out->Clear();
    }
    return true;
}

// Makes no output when there is none, and leaves an existing one running for the next SoundStart.
void SoundStop()
{
    g_soundPort = -1;
    std::lock_guard<std::mutex> lock(g_outMutex);
    if (g_out)
    {
        g_out->Clear();
    }
}

void SoundVolume(uint16_t volume)
{
    std::lock_guard<std::mutex> lock(g_outMutex);
    if (g_out)
    {
        CSoundOut* out = g_out;
        // Maps 0..65535 linearly to 0..1. The call is queued because the sink belongs to the audio
        // thread.
        const qreal v = qreal(volume) / 65535.0;
        QMetaObject::invokeMethod(
            out, [out, v] { out->SetVolume(v); }, Qt::QueuedConnection);
    }
}

void SoundPcm(int port, const int16_t* samples, size_t count, uint32_t rate, int channels)
{
    // Checked before the lock, so ports without the sound never contend for it. The lock then
    // keeps g_out alive through Push.
    if (port != g_soundPort.load())
    {
        return;
    }
    std::lock_guard<std::mutex> lock(g_outMutex);
    if (g_out)
    {
        g_out->Push(samples, count, rate, channels);
    }
}
}  // namespace PlayKit

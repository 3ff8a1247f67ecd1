/*
 * Finds a channel's PTZ ability on a pool thread and stores it on the probe's own thread. Ask
 * marks the key as being read and starts the job; the job reaches the probe through the shared
 * Relay and queues OnRead, which clears the mark, keeps a definite answer and emits the signal.
 * The jobs never touch the two maps, so these need no lock.
 */
#include "PtzAbilityProbe.h"

#include <QMetaObject>
#include <QThreadPool>

#include <mutex>

#include "KXRecords.h"
#include "StreamCfgBusiness.h"

using KestrelPtz::PtzAbility;

namespace {
// On a pool thread: the channel's list, else the device's; false when neither could be read.
bool ReadProtocolCount(int loginId, int channel, unsigned int* count)
{
    auto list = std::make_unique<NET_KX_PTZCFG>();
    // Both calls return 0 on success, and the device is asked only after the channel failed. A
    // channel that lists 0 protocols has answered, so the device is not asked then.
    if (Kestrel::CStreamCfgBusiness::GetPTZProtocolEx(loginId, channel, list.get()) != 0 &&
        Kestrel::CStreamCfgBusiness::GetPTZProtocol(loginId, list.get()) != 0)
    {
        return false;
    }
    *count = list->dwPtzNum;
    return true;
}
}  // namespace

// The probe as the reads see it.
struct CPtzAbilityProbe::Relay
{
    std::mutex lock;
    CPtzAbilityProbe* receiver = nullptr;  // guarded by lock
};

CPtzAbilityProbe::CPtzAbilityProbe(QObject* parent) : QObject(parent), m_pRelay(std::make_shared<Relay>())
{
    m_pRelay->receiver = this;
}

CPtzAbilityProbe::~CPtzAbilityProbe()
{
    // Waits for a job that is just posting its call; later jobs find a null receiver.
    std::lock_guard<std::mutex> guard(m_pRelay->lock);
    m_pRelay->receiver = nullptr;
}

std::optional<PtzAbility> CPtzAbilityProbe::Known(int loginId, unsigned int channelKey) const
{
    const auto it = m_known.find(Key(loginId, channelKey));
    if (it == m_known.end())
    {
        return std::nullopt;
    }
    return it->second;
}

void CPtzAbilityProbe::Ask(int loginId, int channel, unsigned int channelKey)
{
    const Key key(loginId, channelKey);
    if (loginId < 0 || m_known.count(key) != 0 || m_reading.count(key) != 0)
    {
        return;
    }
    m_reading[key] = true;
    // The job's own reference keeps the mutex alive after the probe is gone.
    std::shared_ptr<Relay> relay = m_pRelay;
    QThreadPool::globalInstance()->start([relay, loginId, channel, channelKey] {
        unsigned int count = 0;
        const bool read = ReadProtocolCount(loginId, channel, &count);
        const PtzAbility ability = KestrelPtz::AbilityFromProtocols(read, count);
        std::lock_guard<std::mutex> guard(relay->lock);
        if (CPtzAbilityProbe* probe = relay->receiver)
        {
            // Posted under the lock, so the probe cannot be destroyed between the test and the
            // post. Qt drops a queued call whose receiver is destroyed before delivery.
            QMetaObject::invokeMethod(
                probe, [probe, loginId, channelKey, ability] { probe->OnRead(loginId, channelKey, ability); },
                Qt::QueuedConnection);
        }
    });
}

void CPtzAbilityProbe::OnRead(int loginId, unsigned int channelKey, PtzAbility ability)
{
    const Key key(loginId, channelKey);
    m_reading.erase(key);
    // Unknown is not kept, so a later Ask reads the camera again.
    if (ability != PtzAbility::Unknown)
    {
        m_known[key] = ability;
    }
    emit SignalAbilityKnown(loginId, channelKey, ability);
}

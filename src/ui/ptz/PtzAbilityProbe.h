#pragma once
// CPtzAbilityProbe: reads, away from the GUI thread, whether a camera's channel has PTZ (the PTZ
// protocols its channel lists, else those of its device) and hands the answer to the GUI thread
// as SignalAbilityKnown. The probe keeps each answer per device login and channel, so that its
// panel asks a camera once while the camera's device stays logged in.
//
// Threads: every method on the GUI thread. The reads run on the global thread pool and end with a
// queued call to the probe; a read that ends after the probe went delivers nothing (m_pRelay's
// lock guards its receiver, which the destructor clears).

#include <QObject>

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "PtzRules.h"

class CPtzAbilityProbe : public QObject
{
    Q_OBJECT

public:
    explicit CPtzAbilityProbe(QObject* parent = nullptr);
    ~CPtzAbilityProbe() override;

    // The kept answer for the camera; none while it is unread, being read or could not be read.
    std::optional<KestrelPtz::PtzAbility> Known(int loginId, unsigned int channelKey) const;
    // Starts a read of the camera unless its answer is kept or a read of it runs.
    void Ask(int loginId, int channel, unsigned int channelKey);

signals:
    // Every finished read, also one that got no answer (Unknown).
    void SignalAbilityKnown(int loginId, unsigned int channelKey, KestrelPtz::PtzAbility ability);

private:
    using Key = std::pair<int, unsigned int>;  // login id, channel key
    struct Relay;

    void OnRead(int loginId, unsigned int channelKey, KestrelPtz::PtzAbility ability);

    std::shared_ptr<Relay> m_pRelay;
    std::map<Key, KestrelPtz::PtzAbility> m_known;
    std::map<Key, bool> m_reading;
};

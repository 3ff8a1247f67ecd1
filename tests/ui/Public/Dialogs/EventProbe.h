/*
 * Records the event values that reach an object through slots or as posted events, together with
 * the thread that delivered them. The receiver copies each value into the list of its kind and
 * appends the current thread to one list shared by all kinds, so that list follows the order of
 * arrival across them. The lists have no lock: deliveries to one receiver must come on one thread,
 * as queued connections and posted events do on the thread the receiver lives in.
 */
#pragma once
// Objects that send event values across threads the way screens do: an emitter whose signals carry
// const references, and a receiver on the GUI thread that keeps what arrives and on which thread.

#include <QObject>
#include <QThread>
#include <QVector>

#include "UiEvent.h"

class CEventEmitter : public QObject
{
    Q_OBJECT

signals:
    // Across threads a queued connection copies the referenced value into its own event, so the
    // emitter's value may be gone before the slot runs. The types must be known to Qt's meta-type
    // system for that.
    void SignalCustomEvent(const qKestrel::CCustomEvent& event);
    void SignalDeviceEvent(const qKestrel::CDeviceEvent& event);
    void SignalStreamPlayerEvent(const qKestrel::CStreamPlayerEvent& event);
    void SignalStreamDownloaderEvent(const qKestrel::CStreamDownloaderEvent& event);
};

class CEventReceiver : public QObject
{
    Q_OBJECT

public:
    QVector<qKestrel::CCustomEvent> m_custom;
    QVector<qKestrel::CDeviceEvent> m_device;
    QVector<qKestrel::CStreamPlayerEvent> m_player;
    QVector<qKestrel::CStreamDownloaderEvent> m_downloader;
    // Events that came through event() rather than through a slot.
    QVector<qKestrel::CCustomEvent> m_posted;
    // One entry per arrival of whatever kind, posted events included.
    QVector<QThread*> m_threads;

public slots:
    void OnCustomEvent(const qKestrel::CCustomEvent& event)
    {
        m_custom.append(event);
        m_threads.append(QThread::currentThread());
    }
    void OnDeviceEvent(const qKestrel::CDeviceEvent& event)
    {
        m_device.append(event);
        m_threads.append(QThread::currentThread());
    }
    void OnStreamPlayerEvent(const qKestrel::CStreamPlayerEvent& event)
    {
        m_player.append(event);
        m_threads.append(QThread::currentThread());
    }
    void OnStreamDownloaderEvent(const qKestrel::CStreamDownloaderEvent& event)
    {
        m_downloader.append(event);
        m_threads.append(QThread::currentThread());
    }

protected:
    bool event(QEvent* event) override
    {
        // From QEvent::User up, an event is cast to CCustomEvent without a check, so only events
        // of that class may be posted here with such a type. Qt deletes a posted event after
        // delivery, hence the copy. Lower types go on to QObject, which needs them for queued slot
        // calls and deleteLater().
        if (event->type() >= QEvent::User)
        {
            m_posted.append(*static_cast<qKestrel::CCustomEvent*>(event));
            m_threads.append(QThread::currentThread());
            return true;
        }
        return QObject::event(event);
    }
};

#include "BroadCastThread.h"

#include <QDateTime>

#include "BroadcastMembers.h"
#include "EventList.h"

CBroadCastThread::CBroadCastThread(DeviceBroadCastModel* model, QObject* parent)
    : QThread(parent), m_pModel(model), m_mapBroadcast(model->BroadcastMap()), m_listItems(model->PendingItems())
{
    for (const DeviceBroadCastModel::PendingItem& item : m_listItems)
    {
        m_listAllowed.append(!item.checked && BroadcastMembers::MayBroadcast(item.key));
    }
}

CBroadCastThread::~CBroadCastThread()
{
    m_bStop.store(true);
    wait();
}

void CBroadCastThread::OnStopThread()
{
    m_bStop.store(true);
}

void CBroadCastThread::run()
{
    m_strlistFailed.clear();
    bool anyStart = false;
    for (int i = 0; i < m_listItems.size() && !m_bStop.load(); ++i)
    {
        const DeviceBroadCastModel::PendingItem& item = m_listItems.at(i);
        if (item.device.IsEmpty())
        {
            continue;  // the device went
        }
        if (item.checked)
        {
            BroadcastMembers::Leave(m_mapBroadcast, item.key, false);
            continue;
        }
        anyStart = true;
        if (!m_listAllowed.at(i))
        {
            m_strlistFailed.append(item.name + QLatin1Char(' ') + DeviceBroadCastModel::tr("No broadcast privilege."));
            continue;
        }
        if (!BroadcastMembers::Join(m_mapBroadcast, item.key, item.device))
        {
            const QString text = item.name + QLatin1Char(' ') + DeviceBroadCastModel::tr("Start broadcast failed!") +
                                 QLatin1Char(' ') + BroadcastMembers::LastErrorText();
            m_strlistFailed.append(text);
            qKestrel::AddToEventList(text, QDateTime::currentDateTime());
        }
    }
    m_bStop.store(true);
    emit SignalBroadcastEnd(m_mapBroadcast, m_strlistFailed, anyStart);
    emit SignalOver();
}

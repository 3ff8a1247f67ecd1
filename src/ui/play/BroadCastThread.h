#pragma once
// The worker of a header click on the broadcast list: adds every pending unchecked device to the
// broadcast and removes every pending checked one, on a copy of the member map, and reports the
// new map with the collected failure texts. It never touches the item model: the rows come as a
// snapshot taken when the thread is made, and the new check states follow from the map the model
// takes back at the end (DeviceBroadCastModel::EndBatch).
//
// Threads: constructed, started, stopped and destroyed on the GUI thread; run on its own thread.
// Between start and the end of run only run touches m_strlistFailed and m_mapBroadcast; the stop
// flag is atomic. The broadcast controller is called only from run while the batch lasts.

#include <QList>
#include <QMap>
#include <QStringList>
#include <QThread>

#include <atomic>

#include "DeviceBroadCastModel.h"

class CBroadCastThread : public QThread
{
    Q_OBJECT

public:
    // Takes the model's member map and pending rows (GUI thread).
    explicit CBroadCastThread(DeviceBroadCastModel* model, QObject* parent = nullptr);
    // Sets the stop flag and waits for run to end.
    ~CBroadCastThread() override;

signals:
    void SignalOver();
    void SignalBroadcastEnd(QMap<uint, int> mapHDevicelHandle, QStringList strlistFailedInfo, bool bStartBroadCast);

public slots:
    // The batch ends after the row in progress.
    void OnStopThread();

protected:
    void run() override;

private:
    std::atomic<bool> m_bStop{false};
    QStringList m_strlistFailed;
    DeviceBroadCastModel* m_pModel = nullptr;  // not owned; never used by run
    QMap<unsigned int, int> m_mapBroadcast;
    QList<DeviceBroadCastModel::PendingItem> m_listItems;  // the snapshot
    // The user's right per pending row, asked on the GUI thread with the snapshot.
    QList<bool> m_listAllowed;
};

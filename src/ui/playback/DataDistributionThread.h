#pragma once
// Builds the rows of the download dialog's file table away from the GUI thread: one row of five
// read-only cells per record file (Index with a check box and the size in bytes, begin, end, size
// text, status "Wait"), handed over one at a time. After each row the worker waits until the
// dialog has appended it and calls OnStartNow; StopThread ends the waits (the remaining rows are
// still built and sent, then SendFinished).
//
// Threads: the constructor, StartThread, StopThread, OnStartNow and the destructor on the thread
// the object lives on (the GUI thread); run on the worker. m_mutex guards m_bStop and pairs with
// m_waitCondition; the worker holds it from just before it emits a row until its wait releases it,
// so a wake-up can only come once the worker waits. (Standard mutex and condition: ThreadSanitizer
// does not see QWaitCondition release its QMutex.) The record files are only read and must outlive
// the thread.

#include <QList>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <vector>

#include <QStandardItem>
namespace Kestrel {
class CPlaybackFile;
}

class CDataDistributionThread : public QThread
{
    Q_OBJECT

public:
    // Item data roles of the Index cell (the file's size) and of the Status cell (a resume key).
    static constexpr int kSizeRole = Qt::UserRole + 112;
    static constexpr int kResumeKeyRole = Qt::UserRole + 111;

    CDataDistributionThread(const std::vector<Kestrel::CPlaybackFile*>& files, QObject* parent = nullptr);
    // StopThread, then waits until the worker has ended.
    ~CDataDistributionThread() override;

    // Nothing while it runs; otherwise clears the stop flag and starts the worker.
    void StartThread();
    void StopThread();

    // The row of file `index` (cells owned by the caller).
    static QList<QStandardItem*> BuildRow(const Kestrel::CPlaybackFile& file, int index);

signals:
    void SignalSendItems(const QList<QStandardItem*>& row);
    void SignalProgressChanged(int index, int count);
    void SendFinished();

public slots:
    // The last row is in the model: the worker may build the next.
    void OnStartNow();

protected:
    void run() override;

private:
    std::condition_variable m_waitCondition;
    bool m_bStop = false;  // m_mutex
    bool m_bGo = false;    // m_mutex: the row sent last was taken (a wake-up that is not spurious)
    std::mutex m_mutex;
    std::vector<Kestrel::CPlaybackFile*> m_vecFiles;
};

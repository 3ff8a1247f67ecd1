/*
 * Turns each record file into a row of table cells on a worker thread and hands it over by signal,
 * pausing after each row until the receiver answers. The two flags under m_mutex carry the answer
 * and the stop request, and the condition variable wakes the worker to look at them.
 */
#include "DataDistributionThread.h"

#include <QDateTime>
#include <QMetaType>
#include <QStandardItem>

#include "PlaybackFile.h"
#include "UiHelper.h"

namespace {
QStandardItem* NewCell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setToolTip(text);
    item->setEditable(false);
    return item;
}

QString TimeText(long t)
{
    return QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}
}  // namespace

CDataDistributionThread::CDataDistributionThread(const std::vector<Kestrel::CPlaybackFile*>& files, QObject* parent)
    : QThread(parent), m_vecFiles(files)
{
    // The row type needs a registered name, or a queued connection from the worker to the GUI
    // thread could not carry SignalSendItems.
    qRegisterMetaType<QList<QStandardItem*>>("QList<QStandardItem*>");
}

CDataDistributionThread::~CDataDistributionThread()
{
    StopThread();
    // A QThread must not be destroyed while it runs. m_bStop is set by now, so the worker passes
    // its remaining waits at once and ends.
    wait();
}

void CDataDistributionThread::StartThread()
{
    if (isRunning())
    {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = false;
        m_bGo = false;
    }
    start(InheritPriority);
}

void CDataDistributionThread::StopThread()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStop = true;
    m_waitCondition.notify_one();
}

void CDataDistributionThread::OnStartNow()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bGo = true;
    m_waitCondition.notify_one();
}

QList<QStandardItem*> CDataDistributionThread::BuildRow(const Kestrel::CPlaybackFile& file, int index)
{
    QStandardItem* number = NewCell(QString::number(index + 1));
    number->setCheckable(true);
    number->setData(int(Qt::Unchecked), Qt::CheckStateRole);
    number->setData(QVariant::fromValue<quint32>(file.m_dwFileSize), kSizeRole);
    return {number, NewCell(TimeText(file.m_tBegin)), NewCell(TimeText(file.m_tEnd)),
            NewCell(qKestrel::GetFileSize(file.m_dwFileSize)), NewCell(tr("Wait"))};
}

void CDataDistributionThread::run()
{
    const int count = int(m_vecFiles.size());
    for (int i = 0; i < count; ++i)
    {
        const QList<QStandardItem*> row = BuildRow(*m_vecFiles[size_t(i)], i);
        std::unique_lock<std::mutex> lock(m_mutex);
        emit SignalProgressChanged(i, count);
        emit SignalSendItems(row);
        m_waitCondition.wait(lock, [this] { return m_bStop || m_bGo; });
        // Cleared while the lock is still held, so one OnStartNow lets one row through.
        m_bGo = false;
    }
    emit SendFinished();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStop = false;
}

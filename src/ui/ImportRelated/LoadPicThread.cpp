#include "LoadPicThread.h"

#include <QMutexLocker>

#include <exception>

#include "ChanelPicture.h"
#include "Handle.h"

CLoadPicThread::CLoadPicThread(QObject* parent) : QThread(parent) {}

CLoadPicThread::~CLoadPicThread()
{
    stop();
    wait();
    // The ended run's last unlock comes before the locks go (wait alone orders it only inside Qt).
    QMutexLocker startLock(&m_startLock);
    QMutexLocker lock(&m_queueLock);
    m_queue.clear();
}

bool CLoadPicThread::ApplyPicture(const Kestrel::CHandle<Kestrel::CDevice>& device,
                                  const Kestrel::CHandle<Kestrel::CChannel>& channel)
{
    QMutexLocker startLock(&m_startLock);
    {
        QMutexLocker queue(&m_queueLock);
        m_queue.append(tagChannelSnapshot{device, channel});
    }
    if (!m_bRunning.load())
    {
        if (m_bWorking)
        {
            // Stopped but not yet ended: it decides to end only under this lock, so it goes on.
            m_bRunning.store(true);
        }
        else
        {
            wait();  // a run that has decided to end takes no lock any more: it only returns
            m_bRunning.store(true);
            m_bWorking = true;
            start();
        }
    }
    return true;
}

void CLoadPicThread::stop()
{
    m_bRunning.store(false);
}

int CLoadPicThread::PendingCount() const
{
    QMutexLocker queue(&m_queueLock);
    return int(m_queue.size());
}

bool CLoadPicThread::TakeRequest(tagChannelSnapshot* request)
{
    QMutexLocker queue(&m_queueLock);
    if (m_queue.isEmpty())
    {
        return false;
    }
    *request = m_queue.takeFirst();
    return true;
}

bool CLoadPicThread::DecideToEnd()
{
    QMutexLocker startLock(&m_startLock);
    bool empty = false;
    {
        QMutexLocker queue(&m_queueLock);
        empty = m_queue.isEmpty();
    }
    if (m_bRunning.load() && !empty)
    {
        return false;
    }
    m_bRunning.store(false);
    m_bWorking = false;
    return true;
}

void CLoadPicThread::run()
{
    try
    {
        do
        {
            tagChannelSnapshot request;
            while (m_bRunning.load() && TakeRequest(&request))
            {
                try
                {
                    ServeRequest(request);
                }
                catch (const Kestrel::CHandleException&)
                {
                    // its device or channel went away meanwhile
                }
                catch (const std::exception&)
                {
                }
            }
            QThread::msleep(1000);
        } while (!DecideToEnd());
    }
    catch (...)
    {
        // Whatever ended the run, the next request starts a new one.
        QMutexLocker startLock(&m_startLock);
        m_bRunning.store(false);
        m_bWorking = false;
    }
}

void CLoadPicThread::ServeRequest(const tagChannelSnapshot& request)
{
    // Pinned, so that a device removed meanwhile goes only after its snapshot.
    const Kestrel::CHandle<Kestrel::CDevice>::CPin device = request.Device.Pin();
    if (!device)
    {
        return;
    }
    if (request.Channel.IsEmpty())
    {
        return;
    }
    // The channel is not pinned across the login: a login that removes channels waits for their pins.
    if (!device->IsLogin())
    {
        device->Login();
    }
    Kestrel::CChanelPicture::GetPicturePath(request.Channel, true);
}

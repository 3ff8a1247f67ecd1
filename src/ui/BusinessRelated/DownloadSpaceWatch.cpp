#include "DownloadSpaceWatch.h"

#include <QTimer>

#include "DiskSpace.h"

CDownloadSpaceWatch::CDownloadSpaceWatch(QObject* parent) : QObject(parent), m_pTimer(new QTimer(this))
{
    m_pTimer->setInterval(kIntervalMs);
    connect(m_pTimer, &QTimer::timeout, this, [this] { Check(); });
}

void CDownloadSpaceWatch::Start()
{
    m_nError = 0;
    m_pTimer->start();
}

void CDownloadSpaceWatch::Stop()
{
    m_pTimer->stop();
}

bool CDownloadSpaceWatch::IsRunning() const
{
    return m_pTimer->isActive();
}

int CDownloadSpaceWatch::Check()
{
    const int result = CheckVedioSpace(QString());
    if (result != DISK_SPACE_ENOUGH)
    {
        m_pTimer->stop();
        m_nError = result;
        emit SpaceShort(result);
    }
    return result;
}

int CDownloadSpaceWatch::TakeError()
{
    const int error = m_nError;
    m_nError = 0;
    return error;
}

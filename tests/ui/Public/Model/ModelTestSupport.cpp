#include "ModelTestSupport.h"

#include <QIcon>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QPixmap>
#include <QTest>

#include <thread>

namespace ModelTest {
namespace {
QMutex& ComplaintsMutex()
{
    static QMutex mutex;
    return mutex;
}

QStringList& Complaints()
{
    static QStringList messages;
    return messages;
}

QtMessageHandler& Previous()
{
    static QtMessageHandler previous = nullptr;
    return previous;
}

void CollectComplaint(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category != nullptr && QString::fromLatin1(context.category).startsWith(QLatin1String("qt.modeltest")))
    {
        QMutexLocker lock(&ComplaintsMutex());
        Complaints() << message;
        return;
    }
    if (Previous() != nullptr)
    {
        Previous()(type, context, message);
    }
}

QImage Picture(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}
}  // namespace

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

void OnWorker(const std::function<void()>& work)
{
    std::thread worker(work);
    worker.join();
}

CRepeatingWorker::CRepeatingWorker(std::function<void()> pass)
    : m_thread([this, pass = std::move(pass)] {
          while (!m_stop.load())
          {
              pass();
              ++m_passes;
          }
      })
{
}

CRepeatingWorker::~CRepeatingWorker()
{
    Stop();
}

void CRepeatingWorker::Stop()
{
    m_stop = true;
    if (m_thread.joinable())
    {
        m_thread.join();
    }
}

bool ShowsIcon(const QModelIndex& index, const char* path)
{
    const QVariant value = index.data(Qt::DecorationRole);
    if (!value.canConvert<QIcon>())
    {
        return false;
    }
    const QIcon icon = qvariant_cast<QIcon>(value);
    return !icon.isNull() && Picture(icon) == Picture(QIcon(QString::fromLatin1(path)));
}

bool HasNoIcon(const QModelIndex& index)
{
    return !index.data(Qt::DecorationRole).isValid();
}

CTesterComplaints::CTesterComplaints()
{
    {
        QMutexLocker lock(&ComplaintsMutex());
        Complaints().clear();
    }
    m_previous = qInstallMessageHandler(&CollectComplaint);
    Previous() = m_previous;
}

CTesterComplaints::~CTesterComplaints()
{
    qInstallMessageHandler(m_previous);
}

QStringList CTesterComplaints::Messages() const
{
    QMutexLocker lock(&ComplaintsMutex());
    return Complaints();
}
}  // namespace ModelTest

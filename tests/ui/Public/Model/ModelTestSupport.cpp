#include "ModelTestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QIcon>
#include <QPixmap>
#include <QThread>

#include <mutex>

namespace ModelTest {
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition())
    {
        if (deadline.hasExpired())
        {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::yieldCurrentThread();
    }
    return true;
}

void Flush()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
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

namespace {
std::mutex g_failureMutex;
QStringList g_failures;
QtMessageHandler g_previous = nullptr;

void CollectFailure(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && context.category != nullptr && QLatin1String(context.category) == "qt.modeltest")
    {
        std::lock_guard<std::mutex> lock(g_failureMutex);
        g_failures << text;
        return;
    }
    if (g_previous != nullptr)
    {
        g_previous(type, context, text);
    }
}
}  // namespace

CModelChecker::CModelChecker(QAbstractItemModel* model)
{
    {
        std::lock_guard<std::mutex> lock(g_failureMutex);
        g_failures.clear();
    }
    m_previous = qInstallMessageHandler(CollectFailure);
    g_previous = m_previous;
    m_tester = std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

CModelChecker::~CModelChecker()
{
    m_tester.reset();
    qInstallMessageHandler(m_previous);
}

QStringList CModelChecker::Failures() const
{
    std::lock_guard<std::mutex> lock(g_failureMutex);
    return g_failures;
}

QImage Picture(const QString& resource)
{
    return QIcon(resource).pixmap(16, 16).toImage();
}

bool ShowsPicture(const QStandardItem* item, const QString& resource)
{
    const QImage expected = Picture(resource);
    return item != nullptr && !expected.isNull() && item->icon().pixmap(16, 16).toImage() == expected;
}
}  // namespace ModelTest

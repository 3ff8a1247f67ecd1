#pragma once
// Shared pieces of the model tests: waits with a deadline, work on a thread of its own (the core
// notifies there), Qt's model tester with its complaints collected, and pictures compared.

#include <QImage>
#include <QStandardItem>
#include <QString>
#include <QStringList>

#include <QAbstractItemModelTester>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace ModelTest {
// Runs the event loop until the condition holds; false when it did not within the time.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 30000);
// Delivers every queued event now.
void Flush();
// Runs the work on a new thread and waits until it has ended (its notifications are queued to
// the GUI thread, not yet delivered).
void OnWorker(const std::function<void()>& work);

// A thread that repeats one pass until stopped (at the latest by the destructor).
class CRepeatingWorker
{
public:
    explicit CRepeatingWorker(std::function<void()> pass);
    ~CRepeatingWorker();
    CRepeatingWorker(const CRepeatingWorker&) = delete;
    CRepeatingWorker& operator=(const CRepeatingWorker&) = delete;

    // Passes finished so far.
    int Passes() const { return m_passes.load(); }
    // Lets the running pass end and joins the thread.
    void Stop();

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_passes{0};
    std::thread m_thread;
};

// Qt's model tester on a model, its failures collected instead of printed.
class CModelChecker
{
public:
    explicit CModelChecker(QAbstractItemModel* model);
    ~CModelChecker();
    CModelChecker(const CModelChecker&) = delete;
    CModelChecker& operator=(const CModelChecker&) = delete;

    QStringList Failures() const;

private:
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    QtMessageHandler m_previous = nullptr;
};

// The picture an item shows, as an image of the named resource at 16 pixels.
bool ShowsPicture(const QStandardItem* item, const QString& resource);
QImage Picture(const QString& resource);
}  // namespace ModelTest

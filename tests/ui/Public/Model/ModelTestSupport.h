#pragma once
// Helpers of the model tests: waits that run the GUI thread's events, work on another thread,
// icons compared by their pictures, and the complaints of Qt's model tester.

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QStringList>

#include <atomic>
#include <functional>
#include <thread>

namespace ModelTest {
// Runs the GUI thread's events until the condition holds (30 s at most); true when it held.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 30000);

// Runs the work on a thread of its own and joins it; no event of this thread runs meanwhile.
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
    // Ends the pass running now and joins the thread.
    void Stop();

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_passes{0};
    std::thread m_thread;
};

// True when the index's decoration shows the picture of the file.
bool ShowsIcon(const QModelIndex& index, const char* path);
// True when the index has no decoration.
bool HasNoIcon(const QModelIndex& index);

// Collects what QAbstractItemModelTester (in its warning mode) complains about while it lives.
class CTesterComplaints
{
public:
    CTesterComplaints();
    ~CTesterComplaints();
    CTesterComplaints(const CTesterComplaints&) = delete;
    CTesterComplaints& operator=(const CTesterComplaints&) = delete;

    QStringList Messages() const;

private:
    QtMessageHandler m_previous = nullptr;
};
}  // namespace ModelTest

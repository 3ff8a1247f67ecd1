#pragma once
// Shared pieces of the model and tree tests: waits with a deadline, work on a thread of its own
// (the core notifies there, once or over and over), checks that a model's rows agree with its
// handles and with the core, Qt's model tester with its complaints collected, and pictures compared.

#include <QImage>
#include <QStandardItem>
#include <QString>
#include <QStringList>

#include <QAbstractItemModelTester>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../../support/UiTestHelpers.h"
#include "GroupModel.h"

namespace ModelTest {
using KestrelTest::WaitFor;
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

// The first disagreement between the rows and the lists of the model, or an empty text: every
// group row is a CGroupItem of the listed group; under it m_nStreamOffset rows, then one
// CStreamItem per listed camera in list order, then `trailing` other rows.
std::string Inconsistency(const CGroupModel& model, int trailing = 0);
// The first disagreement between the model's lists and the core (groups in the manager's order
// as far as the model shows them, each group's entries in the group's order), or an empty text.
std::string CoreDifference(const CGroupModel& model);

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

QStringList ChildTexts(const QStandardItem* group);
// The picture an item shows, as an image of the named resource at 16 pixels.
bool ShowsPicture(const QStandardItem* item, const QString& resource);
QImage Picture(const QString& resource);
}  // namespace ModelTest

#include "PageBench.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

#include "LocalLogEvent.h"
#include "LogSearchThread.h"
#include "TableView.h"

namespace KestrelBench {
namespace {
// The page's handling of a search's pages: posted to itself, appended, scrolled to, StartNow.
class CResultTable : public QWidget
{
public:
    CResultTable(CLogSearchThread& worker, CPageTimes& times) : m_worker(worker), m_times(times)
    {
        auto* layout = new QVBoxLayout(this);
        m_pTable = new CTableView(this);
        m_pTable->SetHeaderLabels({"ID", "Operation Time", "Contents", "User Name", "Server Name", "Alarm Detail",
                                   "Action", "Alarm Notation"});
        layout->addWidget(m_pTable);
        connect(&m_worker, &CLogSearchThread::SetInfoToView, this,
                [this](QList<CTreeViewItem*> items, int shown, int total) {
                    QCoreApplication::postEvent(this, new LocalLogEvent(items, shown, total));
                });
        resize(1024, 768);
        show();
    }

    void Start() { m_clock.start(); }

protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() != LocalLogEvent::kType)
        {
            QWidget::customEvent(event);
            return;
        }
        const auto* page = static_cast<LocalLogEvent*>(event);
        const double arrived = m_clock.nsecsElapsed() / 1e6;
        m_pTable->AddTopLevelItems(page->GetKvp());
        if (m_pTable->GetRowCount() > 0)
        {
            m_pTable->scrollTo(m_pTable->SetIndex(m_pTable->GetRowCount() - 1, 0), QAbstractItemView::EnsureVisible);
        }
        const double shown = m_clock.nsecsElapsed() / 1e6;
        if (m_times.firstPageMs < 0)
        {
            m_times.firstPageMs = shown;
        }
        else
        {
            m_times.laterMs.push_back(shown - m_lastStartNow);
        }
        m_worker.StartNow();
        m_lastStartNow = m_clock.nsecsElapsed() / 1e6;
        m_times.guiMs.push_back(m_lastStartNow - arrived);
        m_times.rows = m_pTable->GetRowCount();
        if (page->Shown() >= page->Total())
        {
            m_times.totalMs = m_lastStartNow;
            m_times.finished = true;
        }
    }

private:
    CLogSearchThread& m_worker;
    CPageTimes& m_times;
    CTableView* m_pTable = nullptr;
    QElapsedTimer m_clock;
    double m_lastStartNow = 0;
};
}  // namespace

double Median(std::vector<double> values)
{
    if (values.empty())
    {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Max(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

CPageTimes SearchThroughThread(unsigned logType, unsigned subType, const std::vector<unsigned>& users, unsigned group,
                               unsigned camera, long begin, long end)
{
    CPageTimes times;
    CLogSearchThread worker;
    CResultTable table(worker, times);
    QCoreApplication::processEvents();
    table.Start();
    worker.SetLogInfo(logType, subType, users, group, camera, begin, end);
    worker.StartThread();
    QElapsedTimer deadline;
    deadline.start();
    while (!times.finished && deadline.elapsed() < 120000)
    {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    worker.wait();
    return times;
}
}  // namespace KestrelBench

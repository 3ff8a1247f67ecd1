/*
 * Drives the local log page as a user would and times it. SearchOnPage sets the filters through
 * the form's boxes, clicks the search button and lets a CPageClock note when each page event
 * arrives and when the page reports progress. It then turns those parallel lists into times per
 * page. BackupMs times the writer thread on the rows the table holds, so a search has to come
 * first, and Median and Max sum up the lists.
 */
#include "PageBench.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <functional>

#include "LocalLogEvent.h"
#include "LocalLogRules.h"
#include "LocalLogWidget.h"
#include "LogWriteThread.h"
#include "TableView.h"

namespace KestrelBench {
namespace {
// When each page reached the page, and when the page had shown it (its progress signal follows
// StartNow).
class CPageClock : public QObject
{
public:
    // Filter and connection last only as long as this object, so each search gets its own clock
    // and starts with empty lists.
    explicit CPageClock(CLocalLogWidget& page) : m_page(page)
    {
        m_page.installEventFilter(this);
        connect(&m_page, &CLocalLogWidget::SetProgressChanged, this, [this](ProgressInfo) {
            m_shown.push_back(Now());
            m_shownCpu.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID));
            m_shownProcessCpu.push_back(CpuMs(CLOCK_PROCESS_CPUTIME_ID));
        });
        m_clock.start();
    }
    ~CPageClock() override { m_page.removeEventFilter(this); }

    double Now() const { return m_clock.nsecsElapsed() / 1e6; }
    // The thread clock counts only the calling thread, so both ends of a difference must be read
    // on the same one.
    static double CpuMs(clockid_t clock)
    {
        timespec t{};
        clock_gettime(clock, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }
    std::vector<double> m_arrived;
    std::vector<double> m_shown;
    std::vector<double> m_arrivedCpu;  // GUI thread
    std::vector<double> m_shownCpu;
    std::vector<double> m_shownProcessCpu;

protected:
    // Runs before the page handles the event, so the time noted is the start of the handling;
    // returning false lets the event go on to the page.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_page && event->type() == LocalLogEvent::kType)
        {
            m_arrived.push_back(Now());
            m_arrivedCpu.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID));
        }
        return false;
    }

private:
    CLocalLogWidget& m_page;
    QElapsedTimer m_clock;
};

// Picks the first row of the box for which the page reads what is wanted.
bool Pick(QComboBox* box, const std::function<bool()>& wanted)
{
    for (int row = 0; row < box->count(); ++row)
    {
        box->setCurrentIndex(row);
        if (wanted())
        {
            return true;
        }
    }
    return false;
}

bool SetFilters(CLocalLogWidget& page, const CPageSearch& search)
{
    const KestrelUiForMac::Ui_CLocalLogWidgetClass& form = page.Form();
    form.pLogTypeCbox->setCurrentIndex(search.logType);
    form.pStartTime->setDateTime(QDateTime::fromSecsSinceEpoch(search.begin));
    form.pEndTime->setDateTime(QDateTime::fromSecsSinceEpoch(search.end));
    // The picks run in order and stop at the first that fails, the group before the camera. With
    // the group box disabled both are skipped, and the comparison below still requires the page to
    // read the wanted group and camera.
    const bool set = Pick(form.pMinorTypeCbox, [&] { return page.ReadFilters().subType == search.subType; }) &&
                     Pick(form.pUserCbox, [&] { return page.ReadFilters().users == search.users; }) &&
                     (!form.pGroupCbox->isEnabled() ||
                      (Pick(form.pGroupCbox, [&] { return page.ReadFilters().group == search.group; }) &&
                       Pick(form.pStreamCBox, [&] { return page.ReadFilters().camera == search.camera; })));
    const CLocalLogWidget::Filters read = page.ReadFilters();
    return set && read.logType == search.logType && read.group == search.group && read.camera == search.camera;
}
}  // namespace

CPageTimes SearchOnPage(CLocalLogWidget& page, const CPageSearch& search)
{
    CPageTimes times;
    times.filtersSet = SetFilters(page, search);
    if (!times.filtersSet)
    {
        return times;
    }
    // Handles events the filter changes left queued, so that their cost does not fall into the
    // first page's time.
    QCoreApplication::processEvents();
    // A search that never ends closes its progress dialog after two minutes.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
        {
            modal->close();
        }
    });
    guard.start(120000);
    CPageClock clock(page);
    const double clicked = clock.Now();
    page.on_pSearchBtn_clicked();
    page.SearchThread().wait();
    // The single-shot guard is inactive once it has fired, so a search that it cut short does not
    // count as finished, nor does one that showed no page.
    times.finished = guard.isActive() && !clock.m_shown.empty();
    times.rows = page.Form().pLocalLogTreeView->GetRowCount();
    // Entry i of each list belongs to page i. With the click at 20 ms and pages shown at 120, 150
    // and 170, the first page took 100 ms, the later ones 30 and 20, and the total is 150. If
    // nothing was shown, firstPageMs stays -1.
    for (size_t i = 0; i < clock.m_shown.size(); ++i)
    {
        if (i == 0)
        {
            times.firstPageMs = clock.m_shown[0] - clicked;
        }
        else
        {
            times.laterMs.push_back(clock.m_shown[i] - clock.m_shown[i - 1]);
            times.laterCpuMs.push_back(clock.m_shownProcessCpu[i] - clock.m_shownProcessCpu[i - 1]);
        }
        if (i < clock.m_arrived.size())
        {
            times.guiMs.push_back(clock.m_shown[i] - clock.m_arrived[i]);
            times.guiCpuMs.push_back(clock.m_shownCpu[i] - clock.m_arrivedCpu[i]);
        }
    }
    times.totalMs = clock.m_shown.empty() ? 0 : clock.m_shown.back() - clicked;
    return times;
}

double BackupMs(CLocalLogWidget& page, const char* path)
{
    CLogWriteThread writer;
    writer.m_strFilePath = QString::fromLocal8Bit(path);
    writer.m_nLogType = page.LastLogType();
    writer.m_pModel = page.Form().pLocalLogTreeView->model();
    QSignalSpy over(&writer, &CLogWriteThread::SendWriteOver);
    QElapsedTimer clock;
    clock.start();
    writer.start();
    // Runs an event loop until the writer reports its end, for at most two minutes; a timeout or
    // any result but WRITE_DONE gives -1.
    const bool ended = over.wait(120000);
    const double ms = clock.nsecsElapsed() / 1e6;
    return ended && over.first().first().toInt() == LocalLogRules::WRITE_DONE ? ms : -1;
}

// Takes a copy because it sorts. For an even count it returns the upper of the two middle values:
// 1, 2, 3, 4 gives 3.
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
    // For an empty list max_element returns the end iterator, which must not be dereferenced.
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}
}  // namespace KestrelBench

#pragma once
// The local log page's own search, timed: from "Search" to the first page in the table, each
// later page from StartNow to its rows shown, and the GUI thread's time per page; and the backup
// of the table's rows.

#include <vector>

class CLocalLogWidget;

namespace KestrelBench {
struct CPageSearch
{
    int logType = 0;
    int subType = -1;
    std::vector<unsigned> users;  // one key, or every user ("All User")
    unsigned group = 0xFFFFFFFFu;
    unsigned camera = 0xFFFFFFFFu;
    long begin = 0;
    long end = 0;
};

struct CPageTimes
{
    bool filtersSet = false;      // the page read the filters of the search
    double firstPageMs = -1;      // "Search" to the first page's rows in the table
    std::vector<double> laterMs;  // per later page: StartNow to its rows shown
    std::vector<double> guiMs;    // per page: the GUI thread's handling of the page
    // The same in CPU time: the process's from one page's rows shown to the next's (the worker
    // building the page and the GUI thread taking it), and the GUI thread's own.
    std::vector<double> laterCpuMs;
    std::vector<double> guiCpuMs;
    double totalMs = 0;  // "Search" to the last page's rows shown
    int rows = 0;
    bool finished = false;
};

// Chooses the filters on the page's form and clicks "Search"; returns when the progress dialog
// has closed itself (or after two minutes).
CPageTimes SearchOnPage(CLocalLogWidget& page, const CPageSearch& search);
// Writes the page's table to path with the page's backup writer; the milliseconds, -1 on failure.
double BackupMs(CLocalLogWidget& page, const char* path);

double Median(std::vector<double> values);
double Max(const std::vector<double>& values);
}  // namespace KestrelBench

#pragma once
// The local log page's side of a search, timed: from "Search" to the first page in the table,
// each later page from StartNow to its rows shown, and the GUI thread's time per page.

#include <vector>

namespace KestrelBench {
struct CPageTimes
{
    double firstPageMs = -1;      // "Search" to the first page's rows in the table
    std::vector<double> laterMs;  // per later page: StartNow to its rows shown
    std::vector<double> guiMs;    // per page: the GUI thread's handling of the page
    double totalMs = 0;           // "Search" to the last page
    int rows = 0;
    bool finished = false;
};

double Median(std::vector<double> values);
double Max(const std::vector<double>& values);
}  // namespace KestrelBench

#include <string>

namespace KestrelBench {
// One search through the page's search thread into a result table as the page takes it (each
// page posted to the table's owner, appended, scrolled to, then StartNow); shown at 1024 x 768.
CPageTimes SearchThroughThread(unsigned logType, unsigned subType, const std::vector<unsigned>& users, unsigned group,
                               unsigned camera, long begin, long end);
}  // namespace KestrelBench

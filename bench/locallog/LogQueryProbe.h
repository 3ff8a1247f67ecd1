#pragma once
// What the log searches ask of the database: every statement the main connection runs on a log
// table, with its values and its time, caught through SQLite's trace hook; and the plan of such a
// statement (EXPLAIN QUERY PLAN).

#include <sqlite3.h>

#include <mutex>
#include <string>
#include <vector>

namespace KestrelBench {
struct CLogStatement
{
    std::string sql;  // with its values in place
    double ms = 0;
};

class CLogQueryProbe
{
public:
    explicit CLogQueryProbe(sqlite3* db);
    ~CLogQueryProbe();

    // The statements on the log tables since the last call.
    std::vector<CLogStatement> Take();
    // One line per step of the plan, indented by depth.
    std::vector<std::string> Plan(const std::string& sql) const;
    // True when a step of the plan scans a whole log table or sorts through a temporary b-tree.
    static bool IsSlowPlan(const std::vector<std::string>& plan);

private:
    static int OnTrace(unsigned kind, void* context, void* statement, void* value);

    sqlite3* m_pDb;
    std::mutex m_lock;
    std::vector<CLogStatement> m_statements;  // m_lock
};
}  // namespace KestrelBench

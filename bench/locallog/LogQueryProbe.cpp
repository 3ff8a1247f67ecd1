/*
 * Records, through SQLite's profile trace, each finished SELECT whose text names a TLog_ table,
 * and hands the batch over when Take is called. OnTrace fills the list and Take empties it, both
 * under the same lock. Plan asks SQLite how it would run such a statement, and IsSlowPlan judges
 * the lines it returns.
 */
#include "LogQueryProbe.h"

#include <map>

#include "BaseProcess.h"

namespace KestrelBench {
CLogQueryProbe::CLogQueryProbe(sqlite3* db) : m_pDb(db)
{
    sqlite3_trace_v2(m_pDb, SQLITE_TRACE_PROFILE, &CLogQueryProbe::OnTrace, this);
}

CLogQueryProbe::~CLogQueryProbe()
{
    // An empty mask and null callback end the tracing, as the context registered in the
    // constructor is this object.
    sqlite3_trace_v2(m_pDb, 0, nullptr, nullptr);
}

int CLogQueryProbe::OnTrace(unsigned kind, void* context, void* statement, void* value)
{
    if (kind != SQLITE_TRACE_PROFILE)
    {
        return 0;
    }
    auto* self = static_cast<CLogQueryProbe*>(context);
    char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    if (expanded == nullptr)
    {
        return 0;
    }
    std::string sql(expanded);
    sqlite3_free(expanded);
    // Plan's own queries start with EXPLAIN, so they are not recorded.
    if (sql.rfind("SELECT", 0) == 0 && sql.find("TLog_") != std::string::npos)
    {
        CLogStatement caught;
        caught.sql = sql;
        // SQLite reports nanoseconds: 2500000 becomes 2.5 ms.
        caught.ms = static_cast<double>(*static_cast<sqlite3_int64*>(value)) / 1e6;
        std::lock_guard<std::mutex> guard(self->m_lock);
        self->m_statements.push_back(caught);
    }
    return 0;
}

std::vector<CLogStatement> CLogQueryProbe::Take()
{
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<CLogStatement> taken;
    taken.swap(m_statements);
    return taken;
}

std::vector<std::string> CLogQueryProbe::Plan(const std::string& sql) const
{
    std::vector<std::string> lines;
    std::map<int, int> depth;
    Kestrel::CBaseProcess::Query("EXPLAIN QUERY PLAN " + sql, {}, [&](const Kestrel::CSQLite3Recordset& rs) {
        const int id = rs.GetInt(0);
        const int parent = rs.GetInt(1);
        // Top steps have parent 0, which is no step's id, so they get depth 0; a row (9, 5) after
        // (5, 0) gets depth 1 and two spaces.
        depth[id] = depth.count(parent) != 0 ? depth[parent] + 1 : 0;
        lines.push_back(std::string(2 * depth[id], ' ') + rs.GetString(3));
    });
    return lines;
}

bool CLogQueryProbe::IsSlowPlan(const std::vector<std::string>& plan)
{
    for (const std::string& line : plan)
    {
        if (line.find("SCAN TLog_") != std::string::npos || line.find("USE TEMP B-TREE") != std::string::npos)
        {
            return true;
        }
    }
    return false;
}
}  // namespace KestrelBench

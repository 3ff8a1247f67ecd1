#include "PrevWorkStateProcess.h"

#include <algorithm>
#include <cstdint>

#include "AbilityString.h"
#include "BaseProcess.h"
#include "StringCast.h"

namespace Kestrel {
bool CPrevWorkStateProcess::SelectPrevState(std::string& param)
{
    return CBaseProcess::QueryFirst("SELECT Param2 FROM TState_Module WHERE ModuleNo = 1;", {},
                                    [&](const CSQLite3Recordset& rs) { param = rs.GetString(0); });
}

void CPrevWorkStateProcess::InsertPrevState(const std::string& param)
{
    CBaseProcess::Execute("INSERT INTO TState_Module(Param2, ModuleNo) VALUES (?, 1);", {param});
}

void CPrevWorkStateProcess::UpdatePrevState(const std::string& param)
{
    CBaseProcess::Execute("UPDATE TState_Module SET Param2 = ? WHERE ModuleNo = 1;", {param});
}

void CPrevWorkStateProcess::SelectStreamState(std::vector<unsigned int>& streams, std::vector<int>& windows)
{
    streams.clear();
    windows.clear();
    streams.reserve(8);
    windows.reserve(8);
    CBaseProcess::Query("SELECT StreamLSH, Param1 FROM TState_Stream WHERE ModuleNo = 1;", {},
                        [&](const CSQLite3Recordset& rs) {
                            streams.push_back(static_cast<unsigned int>(rs.GetInt(0)));
                            windows.push_back(rs.GetInt(1));
                        });
}

void CPrevWorkStateProcess::InsertStreamState(const std::vector<unsigned int>& streams, const std::vector<int>& windows)
{
    const size_t count = std::min(streams.size(), windows.size());
    for (size_t i = 0; i < count; ++i)
    {
        CBaseProcess::Execute("INSERT INTO TState_Stream (StreamLSH, Param1, ModuleNo) VALUES (?, ?, 1); ",
                              {static_cast<uint32_t>(streams[i]), static_cast<int32_t>(windows[i])});
    }
}

void CPrevWorkStateProcess::SelectGroupState(std::vector<unsigned int>& groups, std::vector<std::vector<int>>& params)
{
    groups.clear();
    params.clear();
    CBaseProcess::Query("SELECT GroupLSH, Param2 FROM TState_Group WHERE ModuleNo = 1;", {},
                        [&](const CSQLite3Recordset& rs) {
                            groups.push_back(static_cast<unsigned int>(rs.GetInt(0)));
                            std::vector<int> values;
                            StringToArray<int>(values, rs.GetString(1), ',');
                            params.push_back(std::move(values));
                        });
}

void CPrevWorkStateProcess::InsertGroupState(const std::vector<unsigned int>& groups,
                                             const std::vector<std::vector<int>>& params)
{
    const size_t count = std::min(groups.size(), params.size());
    for (size_t i = 0; i < count; ++i)
    {
        std::string text;
        ArrayToString<int>(text, params[i], ',');
        CBaseProcess::Execute("INSERT INTO TState_Group (GroupLSH, Param2, ModuleNo) VALUES (?, ?, 1);",
                              {static_cast<uint32_t>(groups[i]), text});
    }
}

void CPrevWorkStateProcess::DeleteStreamState()
{
    CBaseProcess::Execute("DELETE FROM TState_Stream WHERE ModuleNo = 1;");
}

void CPrevWorkStateProcess::DeleteGroupState()
{
    CBaseProcess::Execute("DELETE FROM TState_Group WHERE ModuleNo = 1;");
}
}  // namespace Kestrel

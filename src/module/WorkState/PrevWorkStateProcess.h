#pragma once
// The rows of the live view's saved state (module 1) in TState_Module, TState_Stream and
// TState_Group of the main database. Every value is bound to its statement.
//
// Threads: any; statements hold the connection lock (BaseProcess.h). A failing statement is
// raised as CBaseProcess::Execute does.

#include <string>
#include <vector>

namespace Kestrel {
class CPrevWorkStateProcess
{
public:
    // The layout text of the one TState_Module row; false when there is no row.
    static bool SelectPrevState(std::string& param);
    static void InsertPrevState(const std::string& param);
    static void UpdatePrevState(const std::string& param);

    // Stream keys and window numbers, in row order.
    static void SelectStreamState(std::vector<unsigned int>& streams, std::vector<int>& windows);
    static void InsertStreamState(const std::vector<unsigned int>& streams, const std::vector<int>& windows);
    // Group keys and their numbers (cycle time, then window positions), stored joined by ",".
    static void SelectGroupState(std::vector<unsigned int>& groups, std::vector<std::vector<int>>& params);
    static void InsertGroupState(const std::vector<unsigned int>& groups, const std::vector<std::vector<int>>& params);

    static void DeleteStreamState();
    static void DeleteGroupState();
};
}  // namespace Kestrel

#pragma once
// What the live view shows: the stream of each play window, the cycling groups with their cycle
// time and windows, and the layout text of its four views; loaded at core start-up and saved at
// core shut-down (CPrevWorkStateProcess).
//
// Threads: the GUI thread and the core start-up and shut-down threads. m_mutex guards the three
// members. It is never held while CWorkState is called, nor while a transaction is open; it may
// be held around a single statement (it comes before the connection lock).

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "Handle.h"
#include "Stream.h"
#include "osal.h"

namespace Kestrel {
class CPreviewWorkState
{
public:
    struct StreamWorkState
    {
        uint32_t LSH;
        int32_t window;
    };

    struct GroupWorkState
    {
        uint32_t LSH;
        std::vector<int> param;  // cycle time, then the positions of its play windows
    };

    CPreviewWorkState() = default;
    CPreviewWorkState(const CPreviewWorkState&) = delete;
    CPreviewWorkState& operator=(const CPreviewWorkState&) = delete;

    // Marks the stream busy for the live view first; false (nothing listed) when that fails.
    bool AddStreamPreview(const CHandle<CStream>& stream, int window);
    // The first entry of the stream and its busy mark; nothing when it is not listed.
    void DelStreamPreview(unsigned int streamLSH);

    // An empty vector is ignored.
    void AddGroupCycling(unsigned int groupLSH, const std::vector<int>& param);
    void DelGroupCycling(unsigned int groupLSH);
    bool IsGroupCycling(unsigned int groupLSH) const;
    // A cycling group holds a stream of the device.
    bool IsDeviceWorkingWithGroup(unsigned int deviceLSH) const;

    void SetParam(const std::string& param);
    // Ends the group's cycling and drops the entries of its streams (busy marks stay).
    void ClearStreamsByGroup(unsigned int groupLSH);
    // Empties both lists and their rows and clears the busy marks of the listed streams; the
    // layout text and its row stay.
    void DelPreviewWorkState();

    void LoadFromDB();
    void Save();

    // Copies for the live view's restore.
    std::list<StreamWorkState> GetStreamPreviews() const;
    std::list<GroupWorkState> GetGroupCyclings() const;
    std::string GetParam() const;

private:
    std::list<StreamWorkState> m_lstStreamPreview;
    std::list<GroupWorkState> m_lstGroupCycling;
    std::string m_strParam;
    mutable OSAL_Mutex m_mutex;
};
}  // namespace Kestrel

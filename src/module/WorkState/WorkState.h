#pragma once
// Which camera entries (streams), groups and devices are in use, and by which module, so that the
// screens can refuse to delete or change them. A mark is counted: each add needs its delete.
//
// Threads: any (screens on the GUI thread, core start-up and shut-down). m_mutex guards every
// member; no other lock is taken while it is held (stream facts are read before).

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "Handle.h"
#include "Singleton.h"
#include "Stream.h"
#include "osal.h"

namespace Kestrel {
class CWorkState : private CNoncopyable
{
public:
    enum Module : int
    {
        Preview = 0,
        EventSearch = 1,  // no caller marks with it
        Other = 2,        // remote and event playback windows
    };

    struct StreamWorkState
    {
        uint32_t LSH;
        Module module;
        int32_t count;
    };

    struct GroupWorkState
    {
        uint32_t LSH;
        Module module;
        int32_t count;
    };

    CWorkState() = default;

    static CWorkState* Instance() { return CSingleton<CWorkState>::Instance(); }

    // False for an empty handle (also one that empties while it is read).
    bool AddStreamWorkState(const CHandle<CStream>& stream, Module module);
    void DelStreamWorkState(unsigned int streamLSH, Module module);
    void AddGroupWorkState(unsigned int groupLSH, Module module);
    void DelGroupWorkState(unsigned int groupLSH, Module module);

    bool IsStreamWork(unsigned int streamLSH) const;
    bool IsGroupWork(unsigned int groupLSH) const;
    bool IsDeviceWork(unsigned int deviceLSH) const;

    // Drops every mark of the group and of its busy streams, whatever their counts.
    void ClearStreamGroupByGroup(unsigned int groupLSH);

    std::string Log() const;
    std::string ModuleToString(Module module) const;

private:
    typedef std::list<StreamWorkState*> StreamRefs;

    static void RemoveFromIndex(std::map<uint32_t, StreamRefs>& index, const StreamWorkState* record);
    void EraseRecord(const StreamWorkState* record);

    std::list<StreamWorkState> m_lstStreamWorkState;
    std::map<uint32_t, StreamRefs> m_mapGroupStreams;   // keys present only with a non-empty list
    std::map<uint32_t, StreamRefs> m_mapDeviceStreams;  // the same, by the host device of the channel
    std::list<GroupWorkState> m_lstGroupWorkState;
    mutable OSAL_Mutex m_mutex;
};

// The marks of the playback windows (module Other).
class COtherWorkState
{
public:
    static bool AddStreamWorkState(const CHandle<CStream>& stream);
    static void DelStreamWorkState(unsigned int streamLSH);
    static void AddGroupWorkState(unsigned int groupLSH);
    static void DelGroupWorkState(unsigned int groupLSH);
};
}  // namespace Kestrel

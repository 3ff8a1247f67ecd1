#pragma once
// The client's answers to "is it in use?" for streams, groups, devices and stream-media servers,
// and the owner of the live view's saved state.
//
// Threads: as CWorkState and CPreviewWorkState; no lock of its own.

#include <string>

#include "PreviewWorkState.h"
#include "Singleton.h"

namespace Kestrel {
class CWorkStateMgr : private CNoncopyable
{
public:
    CWorkStateMgr() = default;

    static CWorkStateMgr* Instance() { return CSingleton<CWorkStateMgr>::Instance(); }

    // Core start-up: loads the saved state. Core shut-down: saves it.
    void InitWorkStateMgr();
    void UninitWorkStateMgr();

    bool IsStreamWork(unsigned int streamLSH) const;
    bool IsGroupWork(unsigned int groupLSH) const;
    // Busy through a stream, or through a cycling group that holds one of its streams.
    bool IsDeviceWork(unsigned int deviceLSH) const;
    // False for the key -1 (no server).
    bool IsSMSWork(unsigned int smsLSH) const;
    // The import page deleting a group.
    void ClearSpecifiedGroup(unsigned int groupLSH);

    std::string Log() const;

    CPreviewWorkState& GetPreviewWorkState() { return m_previewWorkState; }

private:
    CPreviewWorkState m_previewWorkState;
};
}  // namespace Kestrel

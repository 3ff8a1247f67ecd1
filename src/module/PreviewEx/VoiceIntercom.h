#pragma once
// Voice talk with one device at a time. Minimal form: no talk is ever started here yet, so StopVoice
// has nothing to stop and StartVoice refuses with "not supported"; the full voice talk replaces this
// class in place. Reached through CSingleton<CVoiceIntercom>::Instance().
//
// Threads: any; m_lUserID is atomic.

#include <atomic>
#include <cstdint>

#include "Error.h"

namespace Kestrel
{
class CVoiceIntercom : public CBaseErrorCode
{
public:
    // Starts a talk on the login; false with the last error set.
    bool StartVoice(int32_t userId);
    // Ends the talk running on that login, if any. wait: whether the caller waits for the end.
    void StopVoice(int32_t userId, bool wait);
    // True while a talk runs.
    bool IsTalking() const { return m_lUserID.load() >= 0; }
    // The login of the running talk; -1 when none.
    int32_t GetUserID() const { return m_lUserID.load(); }

private:
    std::atomic<int32_t> m_lUserID{-1};
};
}  // namespace Kestrel

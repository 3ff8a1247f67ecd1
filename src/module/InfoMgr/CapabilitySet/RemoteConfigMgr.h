#pragma once
// The remote-configuration panel library's start and stop. Reached through
// CSingleton<CRemoteConfigMgr>::Instance().
//
// Threads: InitRemoteConfig and UninitRemoteConfig run on the GUI thread (last step of the core
// start-up, first step of its shut-down); IsInit from any thread.

#include <cstdint>
#include <string>

namespace Kestrel
{
class CRemoteConfigMgr
{
public:
    // The panel's window size.
    static constexpr int kPanelWidth = 800;
    static constexpr int kPanelHeight = 600;

    // Initialises the library with the language (0 or 1; other values become 0) and the default
    // file folder. On failure the library's error number is logged and kept; false.
    bool InitRemoteConfig(int language, const std::string& folder);
    // Releases the library; nothing when it was not initialised.
    void UninitRemoteConfig();

    bool IsInit() const;
    // The library's error number of the last failed init; 0 after a success.
    uint32_t GetLastError() const { return m_lastError; }

private:
    uint32_t m_lastError = 0;  // GUI thread only
};
}  // namespace Kestrel

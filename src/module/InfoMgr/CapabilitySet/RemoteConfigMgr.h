#pragma once
// The remote-configuration panel library: its start and stop, its default file folder and the
// panel of an encoding device's login. Reached through CSingleton<CRemoteConfigMgr>::Instance().
//
// Threads: every method but IsInit runs on the GUI thread (init is the last step of the core
// start-up, uninit the first step of its shut-down; the panel is a window); IsInit from any thread.

#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace Kestrel {
// Shows a failure of the panel library: its error number, and the window the message belongs to
// (null for none). The shell hands its notification facade in.
using CRemoteConfigErrorReporter = std::function<void(uint32_t error, QWidget* owner)>;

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
    // The library's error number of the last failed call; 0 after a success.
    uint32_t GetLastError() const { return m_lastError; }

    // The folder where the panel saves files, for every login. On failure the library's error is
    // reported and kept; false.
    bool SetDefaultPath(const std::string& folder);
    // Opens the panel of a logged-in encoding device over the native window parentWindow (0 for
    // none); the user name is the login's (its first 32 bytes reach the panel). On failure the
    // library's error is reported with owner (the window's widget, or null) and kept; false.
    bool ShowEncodeDeviceRemoteConfig(int loginId, const std::string& userName, uint64_t parentWindow, QWidget* owner);

    // Where failures of SetDefaultPath and ShowEncodeDeviceRemoteConfig are shown; without one
    // they are only logged.
    void SetErrorReporter(const CRemoteConfigErrorReporter& reporter) { m_reporter = reporter; }

private:
    bool Failed(const char* call, QWidget* owner);

    uint32_t m_lastError = 0;               // GUI thread only
    CRemoteConfigErrorReporter m_reporter;  // GUI thread only
};
}  // namespace Kestrel

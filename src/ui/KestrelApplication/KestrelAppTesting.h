#pragma once
// Test hooks of the start-up and the shut-down. The start-up reports each point it reaches
// ("Constructed", "DataBase" inside the database step's error handler once the core is up,
// "AfterDataBase", "BeforeLogin", "AfterLogin", "MainWindowShown") and each shut-down step in its
// order ("StopAll", "MainWindowDeleted", "LoginControllerDeleted", "DisableTarget",
// "StopLogService", "UserLogout", "UnregisterListener", "ModelsCleared", "RestoreCleared",
// "ConfigCleared", "PagesCleared", "SerialKBClosed", "CloseSplash", "UninitModule"). What the hook
// throws at a start-up point leaves that point as an error raised there would. Normal runs set no
// hook.
//
// Threads: the GUI thread; set before the start-up begins.

#include <functional>

namespace KestrelAppTesting {
using Hook = std::function<void(const char* point)>;

// Null removes it.
void SetHook(const Hook& hook);
void Reach(const char* point);
}  // namespace KestrelAppTesting

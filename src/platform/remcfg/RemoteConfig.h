#pragma once
// The remote-configuration panel library: the device's own configuration window. Init and uninit of
// the library, its default file folder, and the panel itself, opened over a login's parameter blocks
// (the device block and the device clock read through the device SDK; the device's name can be
// changed and saved).
//
// Threads: AB_REM_Init, AB_REM_Uninit and AB_REM_ShowDeviceConfig run on the GUI thread (the panel is
// a widget; AB_REM_Uninit closes every open panel); the state they change is atomic or under the
// library's lock, so AB_REM_IsInit, AB_REM_GetLastError, AB_REM_GetDefaultFolder and
// AB_REM_SetDefaultFilePath may be called from any thread.

#include <cstdint>

// Error numbers (AB_REM_GetLastError).
#define AB_REM_NOERROR 0
#define AB_REM_PARAMETER_ERROR 1  // bad window size, folder text or record, or not on the GUI thread
#define AB_REM_ALREADY_INIT 2
#define AB_REM_NOT_INIT 3
#define AB_REM_PATH_ERROR 4    // the folder is not absolute, has a ".." part or names something else
#define AB_REM_DEVICE_ERROR 5  // the login's parameters could not be read

// Languages the panel knows; other values become AB_REM_LANGUAGE_CHINESE (0).
#define AB_REM_LANGUAGE_CHINESE 0
#define AB_REM_LANGUAGE_ENGLISH 1

// The login a panel opens for (160 bytes).
struct AB_REM_DEVICE_INFO
{
    char szUserName[32];  // 0: the login's user name, zero-padded (all 32 bytes may be used)
    uint64_t hParentWnd;  // 32: native handle of the window that owns the panel, 0 none
    uint8_t byRes[120];   // 40
};
static_assert(sizeof(AB_REM_DEVICE_INFO) == 160, "device record is 160 bytes");

// Initialises the library with the panel's language, the default folder for files the panel saves
// (checked as AB_REM_SetDefaultFilePath checks it; empty: none) and the panel's window size. 1 on
// success, 0 on failure.
int AB_REM_Init(int language, const char* defaultFolder, int width, int height);
// Releases the library and closes every open panel; 1 on success, 0 when it was not initialised.
int AB_REM_Uninit();
// 1 between a successful init and the next uninit.
int AB_REM_IsInit();
// The language and folder in force (0 and empty while not initialised).
int AB_REM_GetLanguage();
const char* AB_REM_GetDefaultFolder();
// Replaces the default folder for every login (userId -1; no other value is taken). The folder is
// at most 255 bytes, absolute, without a ".." part, and either absent or a folder; empty clears it.
// 1 on success; 0 and nothing changed on failure.
int AB_REM_SetDefaultFilePath(const char* folder, int32_t userId);
// Opens the panel of a logged-in device, owned by the record's window, and returns 1 once it is
// shown (a panel already open for the login is read again and raised instead). 0 when not
// initialised, for a negative login id, no record or when the device block cannot be read (an open
// panel of the login then closes).
int AB_REM_ShowDeviceConfig(int32_t userId, const AB_REM_DEVICE_INFO* info);
// Number of the last failure (of any thread).
uint32_t AB_REM_GetLastError();

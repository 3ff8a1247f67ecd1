#pragma once
// The remote-configuration panel library: the device's own configuration window. Init and uninit of
// the library; the panel itself opens over a login's parameter blocks.
//
// Threads: AB_REM_Init and AB_REM_Uninit run on the GUI thread at start-up and shut-down; the state
// they change is atomic, so AB_REM_IsInit and AB_REM_GetLastError may be called from any thread.

#include <cstdint>

// Error numbers (AB_REM_GetLastError).
#define AB_REM_NOERROR 0
#define AB_REM_PARAMETER_ERROR 1  // bad window size or folder text
#define AB_REM_ALREADY_INIT 2
#define AB_REM_NOT_INIT 3

// Languages the panel knows; other values become AB_REM_LANGUAGE_CHINESE (0).
#define AB_REM_LANGUAGE_CHINESE 0
#define AB_REM_LANGUAGE_ENGLISH 1

// Initialises the library with the panel's language, the default folder for files the panel saves
// (at most 255 characters) and the panel's window size. 1 on success, 0 on failure.
int AB_REM_Init(int language, const char* defaultFolder, int width, int height);
// Releases the library; 1 on success, 0 when it was not initialised.
int AB_REM_Uninit();
// 1 between a successful init and the next uninit.
int AB_REM_IsInit();
// The language and folder in force (0 and empty while not initialised).
int AB_REM_GetLanguage();
const char* AB_REM_GetDefaultFolder();
// Number of the last failure (of any thread).
uint32_t AB_REM_GetLastError();

#include "RemoteConfig.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>

namespace
{
std::mutex g_lock;  // guards g_folder and the init sequence
std::atomic<bool> g_init{false};
std::atomic<int> g_language{0};
std::atomic<uint32_t> g_lastError{AB_REM_NOERROR};
std::string g_folder;

int Fail(uint32_t error)
{
    g_lastError.store(error);
    return 0;
}
}  // namespace

int AB_REM_Init(int language, const char* defaultFolder, int width, int height)
{
    if (defaultFolder == nullptr || std::strlen(defaultFolder) > 255 || width <= 0 || height <= 0)
    {
        return Fail(AB_REM_PARAMETER_ERROR);
    }
    std::lock_guard<std::mutex> lock(g_lock);
    if (g_init.load())
    {
        return Fail(AB_REM_ALREADY_INIT);
    }
    if (language != AB_REM_LANGUAGE_CHINESE && language != AB_REM_LANGUAGE_ENGLISH)
    {
        language = AB_REM_LANGUAGE_CHINESE;
    }
    g_language.store(language);
    g_folder = defaultFolder;
    g_init.store(true);
    g_lastError.store(AB_REM_NOERROR);
    return 1;
}

int AB_REM_Uninit()
{
    std::lock_guard<std::mutex> lock(g_lock);
    if (!g_init.load())
    {
        return Fail(AB_REM_NOT_INIT);
    }
    g_init.store(false);
    g_language.store(0);
    g_folder.clear();
    return 1;
}

int AB_REM_IsInit() { return g_init.load() ? 1 : 0; }

int AB_REM_GetLanguage() { return g_language.load(); }

const char* AB_REM_GetDefaultFolder()
{
    static thread_local std::string copy;
    std::lock_guard<std::mutex> lock(g_lock);
    copy = g_folder;
    return copy.c_str();
}

uint32_t AB_REM_GetLastError() { return g_lastError.load(); }

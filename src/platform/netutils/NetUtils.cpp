#include "KXNetUtils.h"

#include <curl/curl.h>

#include <mutex>

#include "NetUtilsLog.h"
#include "NetUtilsState.h"

using kxutils::Fail;
using kxutils::Succeed;

namespace {
std::mutex g_initLock;
int g_initCount = 0;  // guarded by g_initLock
thread_local uint32_t t_lastError = NET_UTILS_NOERROR;
thread_local uint32_t t_lastDetail = NET_UTILS_DETAIL_NONE;
}  // namespace

namespace kxutils {
int Succeed()
{
    t_lastError = NET_UTILS_NOERROR;
    t_lastDetail = NET_UTILS_DETAIL_NONE;
    return 1;
}

int Fail(uint32_t error, uint32_t detail)
{
    t_lastError = error;
    t_lastDetail = detail;
    return 0;
}

bool IsStarted()
{
    std::lock_guard<std::mutex> lock(g_initLock);
    return g_initCount > 0;
}
}  // namespace kxutils

int NET_UTILS_Init()
{
    std::lock_guard<std::mutex> lock(g_initLock);
    if (g_initCount == 0 && curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
    {
        return Fail(NET_UTILS_INIT_ERROR);
    }
    ++g_initCount;
    kxutils::UtilsLog(3, "library started (%d)", g_initCount);
    return Succeed();
}

int NET_UTILS_Fini()
{
    std::lock_guard<std::mutex> lock(g_initLock);
    if (g_initCount == 0)
    {
        return Fail(NET_UTILS_NOINIT);
    }
    if (--g_initCount == 0)
    {
        kxutils::UtilsLog(3, "library stopped");
        kxutils::CloseUtilsLog();
        curl_global_cleanup();
    }
    return Succeed();
}

int NET_UTILS_SetLogToFile(int logLevel, const char* logDir, int autoDelete)
{
    if (logLevel > 0 && (logDir == nullptr || *logDir == '\0'))
    {
        return Fail(NET_UTILS_PARAMETER_ERROR);
    }
    if (!kxutils::SetUtilsLog(logLevel, logDir, autoDelete != 0))
    {
        return Fail(NET_UTILS_CREATEFILE_ERROR);
    }
    kxutils::UtilsLog(3, "log level %d", logLevel);
    return Succeed();
}

uint32_t NET_UTILS_GetLastError()
{
    return t_lastError;
}

uint32_t NET_UTILS_GetLastErrorDetail()
{
    return t_lastDetail;
}

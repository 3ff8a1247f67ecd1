#include "StreamClientLib.h"

#include <mutex>

namespace {
std::mutex g_libLock;
int g_libCount = 0;  // guarded by g_libLock
}  // namespace

int InitStreamClientLib()
{
    std::lock_guard<std::mutex> lock(g_libLock);
    ++g_libCount;
    return 0;
}

int FiniStreamClientLib()
{
    std::lock_guard<std::mutex> lock(g_libLock);
    if (g_libCount == 0)
    {
        return -1;
    }
    --g_libCount;
    return 0;
}

bool IsStreamClientLibInit()
{
    std::lock_guard<std::mutex> lock(g_libLock);
    return g_libCount > 0;
}

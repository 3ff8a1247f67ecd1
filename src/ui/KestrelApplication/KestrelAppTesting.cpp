#include "KestrelAppTesting.h"

namespace KestrelAppTesting {
namespace {
Hook& TheHook()
{
    static Hook s_hook;
    return s_hook;
}
}  // namespace

void SetHook(const Hook& hook)
{
    TheHook() = hook;
}

void Reach(const char* point)
{
    if (TheHook())
    {
        TheHook()(point);
    }
}
}  // namespace KestrelAppTesting

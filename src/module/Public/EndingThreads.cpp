#include "EndingThreads.h"

#include <QCoreApplication>

#include <mutex>
#include <system_error>

#include "DeferredDeletion.h"

namespace Kestrel {
namespace {
// Made at the first hand, after the singletons its steps release into, so it goes before them.
CDeferredDeletion& Registry()
{
    static CDeferredDeletion s_registry;
    return s_registry;
}

void WaitAtApplicationEnd()
{
    CEndingThreads::WaitAll();
}

void WaitWithTheApplication()
{
    static std::once_flag s_registered;
    if (QCoreApplication::instance() != nullptr)
    {
        std::call_once(s_registered, [] { qAddPostRoutine(WaitAtApplicationEnd); });
    }
}
}  // namespace

void CEndingThreads::Hand(std::function<void()> step)
{
    if (!step)
    {
        return;
    }
    WaitWithTheApplication();
    CDeferredDeletion& registry = Registry();
    const uint64_t ticket = registry.Reserve(std::string());
    try
    {
        registry.Post(ticket, step);
    }
    catch (const std::system_error&)
    {
        step();
    }
}

size_t CEndingThreads::Pending()
{
    return Registry().Pending();
}

void CEndingThreads::WaitAll()
{
    Registry().WaitIdle();
}
}  // namespace Kestrel

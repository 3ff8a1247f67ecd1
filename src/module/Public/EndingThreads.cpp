#include "EndingThreads.h"

#include <QCoreApplication>

#include <memory>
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
    // One instance of the step, which its thread takes out and destroys there: a copy kept here
    // would hold what the step releases until this call returns, and free it on the caller's thread
    // whenever the step ended first (a worker joined on the GUI thread, waiting for its device).
    auto held = std::make_shared<std::function<void()>>(std::move(step));
    try
    {
        registry.Post(ticket, [held] {
            std::function<void()> run = std::move(*held);
            *held = nullptr;
            run();
        });
    }
    catch (const std::system_error&)
    {
        std::function<void()> run = std::move(*held);
        *held = nullptr;
        if (run)
        {
            run();
        }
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

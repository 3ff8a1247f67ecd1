#pragma once
// Work that ends a thread without making its caller wait: joining and freeing a worker that is
// inside a device call (bounded by the SDK's time-outs) when its screen goes. Each step runs on a
// thread of its own, and every step is waited for before the program's objects go: when the
// application object is destroyed (its post routines), when the client's start-up ends, and at the
// latest when this registry is destroyed at exit. No worker is thus still being freed while the
// singletons it releases into are deleted.
//
// Threads: any thread may hand, ask and wait. WaitAll must not be called from a step, nor by a
// thread that a pending step waits for.

#include <cstddef>
#include <functional>

namespace Kestrel {
class CEndingThreads
{
public:
    // Runs `step` on a thread of its own; when no thread can be started it runs here.
    static void Hand(std::function<void()> step);
    // Steps not ended yet.
    static size_t Pending();
    // Waits until every step handed before and meanwhile has ended.
    static void WaitAll();
};
}  // namespace Kestrel

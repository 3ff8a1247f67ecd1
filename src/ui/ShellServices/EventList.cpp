/*
 * Keeps one process-wide lookup function behind a mutex; setting it and adding an entry take the
 * same lock, so the two cannot overlap.
 */
#include "EventList.h"

#include <mutex>

namespace qKestrel {
namespace {
std::mutex& LookupMutex()
{
    static std::mutex mutex;
    return mutex;
}

EventListLookup& Lookup()
{
    static EventListLookup lookup;
    return lookup;
}
}  // namespace

void SetEventListLookup(EventListLookup lookup)
{
    EventListLookup previous;
    {
        std::lock_guard<std::mutex> lock(LookupMutex());
        previous.swap(Lookup());
        Lookup() = std::move(lookup);
    }
    // The old function (and what it captured) goes outside the lock.
}

bool AddToEventList(const QString& text, const QDateTime& time)
{
    // The mutex is not recursive: a lookup or OnAddEvent that calls back into these functions on
    // this thread would deadlock.
    std::lock_guard<std::mutex> lock(LookupMutex());
    IEventList* list = Lookup() ? Lookup()() : nullptr;
    if (list == nullptr)
    {
        return false;
    }
    list->OnAddEvent(text, time);
    return true;
}
}  // namespace qKestrel

#pragma once
// The program-wide event list as the notification facade and other callers reach it: through one
// lookup that the model registry fills at start-up (the model under key 9) and empties at
// shut-down. Without a lookup, or when it finds no list, an entry goes nowhere.
//
// Threads: any thread may add an entry and set the lookup. m_mutex (EventList.cpp) guards the lookup
// and is held while the lookup runs and the entry is handed over, so once SetEventListLookup
// returns, no entry reaches a list of the lookup it replaced. The list's OnAddEvent must only post
// (never wait for another thread that may add an entry).

#include <QDateTime>
#include <QString>

#include <functional>

namespace qKestrel {
class IEventList
{
public:
    virtual ~IEventList() = default;
    // Any thread: adds the entry on the list's own thread.
    virtual void OnAddEvent(const QString& text, const QDateTime& time) = 0;
};

// The list the entries go to now; null when there is none.
using EventListLookup = std::function<IEventList*()>;

// An empty function leaves entries nowhere.
void SetEventListLookup(EventListLookup lookup);
// Hands the entry to the list the lookup finds; false when it found none.
bool AddToEventList(const QString& text, const QDateTime& time);
}  // namespace qKestrel

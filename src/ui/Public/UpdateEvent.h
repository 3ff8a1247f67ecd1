#pragma once
// A payload-free event whose type is chosen by the sender: the time bars post it to their chart
// views (1000 repaint, 3000 hover text), the event search page to itself (1100). Always created on
// the heap and handed to QCoreApplication::postEvent, which owns it.
//
// Threads: built on any thread, delivered on the receiver's thread.

#include <QEvent>

namespace qKestrel {
class CUpdateEvent : public QEvent
{
public:
    explicit CUpdateEvent(int type) : QEvent(QEvent::Type(type)) {}
    ~CUpdateEvent() override;
};
}  // namespace qKestrel

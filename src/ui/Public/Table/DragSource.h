#pragma once
// The object a drag event comes from: the running drag's source, as QDropEvent::source() gives
// it. The offscreen platform runs no drag, so tests that synthesize drag events name the source
// they stand for with a CScopedDragSource.
//
// Threads: GUI thread only.

#include <QObject>

class QDropEvent;
class QGraphicsSceneDragDropEvent;

namespace qKestrel {
QObject* DragEventSource(const QDropEvent* event);
// The same for a drop on a graphics item.
QObject* DragEventSource(const QGraphicsSceneDragDropEvent* event);

// While it lives, DragEventSource answers `source` (which may be null) for every event.
class CScopedDragSource
{
public:
    explicit CScopedDragSource(QObject* source);
    ~CScopedDragSource();
    CScopedDragSource(const CScopedDragSource&) = delete;
    CScopedDragSource& operator=(const CScopedDragSource&) = delete;

private:
    bool m_bHadSource = false;
    QObject* m_pPrevious = nullptr;
};
}  // namespace qKestrel

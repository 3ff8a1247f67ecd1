#include "DragSource.h"

#include <QDropEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QWidget>

namespace qKestrel {
namespace {
bool g_bStandIn = false;
QObject* g_pStandIn = nullptr;
}  // namespace

QObject* DragEventSource(const QDropEvent* event)
{
    if (g_bStandIn)
    {
        return g_pStandIn;
    }
    return event != nullptr ? event->source() : nullptr;
}

QObject* DragEventSource(const QGraphicsSceneDragDropEvent* event)
{
    if (g_bStandIn)
    {
        return g_pStandIn;
    }
    return event != nullptr ? event->source() : nullptr;
}

CScopedDragSource::CScopedDragSource(QObject* source) : m_bHadSource(g_bStandIn), m_pPrevious(g_pStandIn)
{
    g_bStandIn = true;
    g_pStandIn = source;
}

CScopedDragSource::~CScopedDragSource()
{
    // Nested scopes must end in reverse order, since each puts back what it found.
    g_bStandIn = m_bHadSource;
    g_pStandIn = m_pPrevious;
}
}  // namespace qKestrel

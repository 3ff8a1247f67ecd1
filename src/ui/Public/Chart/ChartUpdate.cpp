/*
 * Queues the request and returns before the view has handled it.
 */
#include "ChartUpdate.h"

#include <QCoreApplication>

#include "UpdateEvent.h"

namespace qKestrel {
void PostChartUpdate(QObject* view, int type)
{
    QCoreApplication::postEvent(view, new CUpdateEvent(type));
}
}  // namespace qKestrel

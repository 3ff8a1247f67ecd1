#include "ChartUpdate.h"

#include <QCoreApplication>
#include <QEvent>

namespace qKestrel {
void PostChartUpdate(QObject* view, int type)
{
    QCoreApplication::postEvent(view, new QEvent(QEvent::Type(type)));
}
}  // namespace qKestrel

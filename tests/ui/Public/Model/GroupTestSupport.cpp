#include "GroupTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

namespace ModelTest {
QStringList LeakedTopLevels()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QStringList leaked;
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets)
    {
        leaked << QString::fromLatin1(widget->metaObject()->className());
    }
    qDeleteAll(widgets);
    return leaked;
}
}  // namespace ModelTest

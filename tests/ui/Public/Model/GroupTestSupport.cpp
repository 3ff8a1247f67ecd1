/*
 * Flushes deferred deletions explicitly, since processEvents outside an event loop leaves them
 * pending, and takes the list before the remaining widgets are deleted.
 */
#include "../../support/UiTestHelpers.h"
#include "GroupTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

namespace ModelTest {
QStringList LeakedTopLevels()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    const QStringList leaked = KestrelUiTest::WindowsLeft();
    qDeleteAll(QApplication::topLevelWidgets());
    return leaked;
}
}  // namespace ModelTest

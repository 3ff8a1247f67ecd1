/*
 * Cleans up after each widget test in a fixed order: the tool tip goes first, then pending
 * deletions, so that only windows really left behind fail the check.
 */
#include "ToolkitTestSupport.h"

#include <QApplication>
#include <QWidget>

#include "TestSupport.h"
#include "ToolTip.h"

namespace ToolkitTest {
void WidgetTest::TearDown()
{
    delete CToolLabel::instance;
    FlushDeferredDeletes();
    KestrelUiTest::ExpectNoWindowsLeft();
}

void FlushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString TestPath(const QString& name)
{
    return QString::fromStdString(KestrelTest::ProgramDir()) + QLatin1Char('/') + name;
}
}  // namespace ToolkitTest

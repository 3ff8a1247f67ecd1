#include "ToolkitTestSupport.h"

#include <QApplication>
#include <QWidget>

#include "TestSupport.h"
#include "ToolTip.h"

namespace ToolkitTest
{
void WidgetTest::TearDown()
{
    delete CToolLabel::instance;
    FlushDeferredDeletes();
    QStringList leaked;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        leaked << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') +
                      widget->objectName();
    }
    EXPECT_TRUE(leaked.isEmpty()) << "leaked top-level widgets: "
                                  << leaked.join(QStringLiteral(", ")).toStdString();
    qDeleteAll(QApplication::topLevelWidgets());
}

bool WaitForEvents(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    return KestrelTest::WaitFor(
        [&condition]
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            return condition();
        },
        timeout);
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

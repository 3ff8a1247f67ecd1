/*
 * Puts the whole test process into one time zone and gives the widget tests their set-up, event
 * counts and pixel reads. The zone's environment object is registered during static
 * initialization, so googletest applies it before the first fixture runs. UpdateCounter hangs on
 * its target as a child and event filter, and it flushes the posted events before it answers, so a
 * count covers what was posted up to that call. RunWhenFound works through a timer, so it needs an
 * event loop that runs after it returns.
 */
#include "../../support/UiTestHelpers.h"
#include "ChartTestSupport.h"

#include "ToolTip.h"

#include <QApplication>
#include <QBrush>
#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QTimer>
#include <QEvent>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <ctime>

namespace ChartTest {
namespace {
class TimeZoneEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        setenv("TZ", kTimeZone, 1);
        tzset();
    }
};

// googletest takes ownership of the environment and deletes it.
testing::Environment* const g_timeZone = testing::AddGlobalTestEnvironment(new TimeZoneEnvironment);
}  // namespace

void WidgetTest::SetUp()
{
    QCursor::setPos(QPoint(790, 590));
}

void WidgetTest::TearDown()
{
    delete CToolLabel::instance;
    KestrelUiTest::ExpectNoWindowsLeft();
}

UpdateCounter::UpdateCounter(QObject* target) : QObject(target)
{
    QCoreApplication::sendPostedEvents();
    target->installEventFilter(this);
}

int UpdateCounter::Count(int type)
{
    QCoreApplication::sendPostedEvents();
    int n = 0;
    for (int t : m_types)
    {
        n += t == type ? 1 : 0;
    }
    return n;
}

int UpdateCounter::Total()
{
    QCoreApplication::sendPostedEvents();
    return int(m_types.size());
}

bool UpdateCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() >= QEvent::User && event->type() <= QEvent::MaxUser)
    {
        m_types.push_back(int(event->type()));
    }
    // False passes the event on, so the target still handles what is counted here.
    return false;
}

void RunWhenFound(const std::function<QWidget*()>& find, const std::function<void(QWidget*)>& action)
{
    auto* timer = new QTimer;
    auto deadline = std::make_shared<QDeadlineTimer>(5000);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, find, action, deadline]() {
        QWidget* widget = find();
        if (widget != nullptr && widget->isVisible())
        {
            // The timer stops before the action: an action that runs its own event loop would
            // otherwise let it fire again and start a second time.
            timer->stop();
            timer->deleteLater();
            action(widget);
        }
        else if (deadline->hasExpired())
        {
            ADD_FAILURE() << "widget not found in time";
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

QDateTime At(const QDate& day, int h, int m, int s)
{
    return QDateTime(day, QTime(h, m, s));
}

CDateTimePair Pair(const QDateTime& start, const QDateTime& end, int level, const QColor& colour)
{
    CDateTimePair pair(start, end);
    // -1000 stands for no level; the pair then carries no level role.
    if (level != -1000)
    {
        pair.SetData(level, qKestrel::ROLE_TIME_LEVEL);
    }
    if (colour.isValid())
    {
        pair.SetData(QBrush(colour), qKestrel::ROLE_SEGMENT_BRUSH);
    }
    return pair;
}

std::vector<int> ColumnsOf(const QImage& image, int y, const QColor& colour)
{
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
    {
        // rgb() leaves the alpha out of the comparison.
        if (image.pixelColor(x, y).rgb() == colour.rgb())
        {
            columns.push_back(x);
        }
    }
    return columns;
}
}  // namespace ChartTest

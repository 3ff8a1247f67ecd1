#include "ChartTestSupport.h"

#include <QApplication>
#include <QBrush>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QWidget>

#include <cstdlib>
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

testing::Environment* const g_timeZone = testing::AddGlobalTestEnvironment(new TimeZoneEnvironment);
}  // namespace

void WidgetTest::SetUp()
{
    QCursor::setPos(QPoint(790, 590));
}

void WidgetTest::TearDown()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidgetList left = QApplication::topLevelWidgets();
    EXPECT_TRUE(left.isEmpty()) << left.size()
                                << " top-level widgets left, first: " << left.first()->metaObject()->className();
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
    return false;
}

QDateTime At(const QDate& day, int h, int m, int s)
{
    return QDateTime(day, QTime(h, m, s));
}

CDateTimePair Pair(const QDateTime& start, const QDateTime& end, int level, const QColor& colour)
{
    CDateTimePair pair(start, end);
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
        if (image.pixelColor(x, y).rgb() == colour.rgb())
        {
            columns.push_back(x);
        }
    }
    return columns;
}
}  // namespace ChartTest

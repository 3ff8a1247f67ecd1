// Times full re-renders of the multi-row time bar: 16 rows, each with 1440 one-minute segments
// over one day, at the whole-day zoom and at the narrowest zoom.

#include <QApplication>
#include <QBrush>
#include <QDate>
#include <QElapsedTimer>
#include <QMap>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "ChartView.h"
#include "DateTimePair.h"
#include "MultiTimeSlider.h"

namespace
{
constexpr double kLimitMs = 5.0;

// Segments of 50 s every minute; with mixedLevels the level (and colour) changes every minute,
// so that no two neighbours of one level touch.
QMap<unsigned int, QList<CDateTimePair>> MakeDay(const QDate& day, bool mixedLevels)
{
    const QColor colours[] = {QColor(113, 160, 250), QColor(220, 80, 60), QColor(90, 200, 90)};
    QMap<unsigned int, QList<CDateTimePair>> rows;
    const QDateTime start = day.startOfDay();
    for (unsigned row = 0; row < 16; ++row)
    {
        QList<CDateTimePair> pairs;
        pairs.reserve(1440);
        for (int minute = 0; minute < 1440; ++minute)
        {
            CDateTimePair pair(start.addSecs(minute * 60), start.addSecs(minute * 60 + 50));
            const int level = mixedLevels ? minute % 3 : 0;
            pair.SetData(level, qKestrel::ROLE_TIME_LEVEL);
            pair.SetData(QBrush(colours[level]), qKestrel::ROLE_SEGMENT_BRUSH);
            pairs.append(pair);
        }
        rows.insert(row, pairs);
    }
    return rows;
}

double MedianMs(CMultiChartView* view, int rounds)
{
    std::vector<double> times;
    times.reserve(rounds);
    for (int i = 0; i < rounds; ++i)
    {
        QElapsedTimer timer;
        timer.start();
        view->RepaintPixmap();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    int rounds = 200;
    for (int i = 1; i + 1 < argc; ++i)
    {
        if (std::strcmp(argv[i], "--rounds") == 0)
        {
            rounds = std::max(1, std::atoi(argv[i + 1]));
        }
    }

    bool ok = true;
    const QDate day = QDate::currentDate();
    for (bool mixed : {false, true})
    {
        CMultiTimeSlider slider(nullptr);
        slider.resize(1600, 126);
        slider.show();
        slider.SetTimeSliderCount(16);
        QStringList names;
        for (int row = 0; row < 16; ++row)
        {
            names << QStringLiteral("Camera %1").arg(row + 1);
        }
        slider.SetChartNames(names);
        slider.SetTimeRange(day, day);
        QMap<unsigned int, QList<CDateTimePair>> rows = MakeDay(day, mixed);
        slider.AddTime(rows);
        QCoreApplication::processEvents();
        CMultiChartView* view = slider.GetChartView();

        const double whole = MedianMs(view, rounds);
        for (int i = 0; i < 4; ++i)
        {
            slider.OnSlotZoomOut();  // level 13: one hour
        }
        QCoreApplication::processEvents();
        const double hour = MedianMs(view, rounds);
        view->GetScrollBar()->setValue(view->GetScrollBar()->maximum());
        const double scrolled = MedianMs(view, rounds);
        std::printf("%s levels: median redraw %.3f ms (whole day), %.3f ms (one hour), %.3f ms (last rows)\n",
                    mixed ? "mixed" : "single", whole, hour, scrolled);
        ok = ok && whole < kLimitMs && hour < kLimitMs && scrolled < kLimitMs;
    }
    std::printf("%s: median under %.0f ms\n", ok ? "pass" : "FAIL", kLimitMs);
    return ok ? 0 : 1;
}

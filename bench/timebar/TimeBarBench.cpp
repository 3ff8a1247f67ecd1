// Times full re-renders of the multi-row time bar: 16 rows, each with 1440 one-minute segments
// over one day, at the whole-day zoom and at the narrowest zoom. Then the playback page's bar as a
// user moves it: 16 searched rows of a dense day (the page's record segments of ten-minute files
// typed by the motion that overlaps them, a smart-search hit per motion event, a few tags) dragged
// by the mouse and zoomed by the wheel, each step timed from the input event to the painted view.

#include <QApplication>
#include <QBrush>
#include <QDate>
#include <QElapsedTimer>
#include <QMap>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "ChartView.h"
#include "DateTimePair.h"
#include "MultiTimeSlider.h"
#include "PlaybackSearchRules.h"

namespace {
constexpr double kLimitMs = 5.0;
// One display frame: a drag or zoom step of the page's bar is drawn before the next frame.
constexpr double kFrameMs = 16.0;
constexpr int kMotionEventsPerDay = 96;
constexpr int kFileSeconds = 600;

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

// A small deterministic stream per row, so every run draws the same day.
unsigned Next(unsigned& seed)
{
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) & 0xFFFFFFu;
}

// One searched row of the playback page over a dense day: files of ten minutes with two gaps,
// record type 1 (motion) where a motion event overlaps a file, else 0 (continuous); a smart hit
// per motion event, one in each of the day's equal slots; three tags.
QList<CDateTimePair> PageRow(const QDate& day, unsigned row)
{
    unsigned seed = 7919u * (row + 1);
    const QDateTime start = day.startOfDay();
    auto pair = [&](int from, int to, const PlaybackRules::SegmentStyle& style) {
        CDateTimePair p(start.addSecs(from), start.addSecs(to));
        p.SetData(style.level, qKestrel::ROLE_TIME_LEVEL);
        p.SetData(QBrush(style.colour), qKestrel::ROLE_SEGMENT_BRUSH);
        return p;
    };
    std::vector<std::pair<int, int>> motion;
    const int slot = 86400 / kMotionEventsPerDay;
    for (int k = 0; k < kMotionEventsPerDay; ++k)
    {
        const int length = 5 + int(Next(seed) % 115);
        const int begin = k * slot + int(Next(seed) % unsigned(slot - length));
        motion.emplace_back(begin, begin + length);
    }
    const int gap1 = int(Next(seed) % 40000);
    const int gap2 = 43200 + int(Next(seed) % 40000);
    QList<CDateTimePair> pairs;
    for (int from = 0; from < 86400; from += kFileSeconds)
    {
        const int to = std::min(86400, from + kFileSeconds);
        if ((from <= gap1 && gap1 < to) || (from <= gap2 && gap2 < to))
        {
            continue;
        }
        const bool moved = std::any_of(motion.begin(), motion.end(),
                                       [&](const std::pair<int, int>& m) { return m.first < to && m.second > from; });
        pairs.append(pair(from, to, PlaybackRules::RecordSegment(false, moved ? 1 : 0)));
    }
    for (const auto& m : motion)
    {
        pairs.append(pair(m.first, m.second, PlaybackRules::FileSegment(6, false, 0)));
    }
    for (int t = 0; t < 3; ++t)
    {
        const int at = 3600 + int(Next(seed) % 79200);
        pairs.append(pair(at, at + 1, PlaybackRules::FileSegment(3, false, 0)));
    }
    return pairs;
}

struct StepTimes
{
    double median = 0;
    double p99 = 0;
};

StepTimes Summarise(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[std::min(times.size() - 1, times.size() * 99 / 100)]};
}

// One input step: the event, the bar's posted redraw and the view's paint.
double TimedStep(CMultiTimeSlider& slider, QEvent* event)
{
    CMultiChartView* view = slider.GetChartView();
    QElapsedTimer timer;
    timer.start();
    QApplication::sendEvent(&slider, event);
    QCoreApplication::sendPostedEvents(view);
    view->repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

void SendMouse(CMultiTimeSlider& slider, QEvent::Type type, const QPoint& at, std::vector<double>* times)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(slider.mapToGlobal(at)), button, buttons, Qt::NoModifier);
    const double ms = TimedStep(slider, &event);
    if (times != nullptr)
    {
        times->push_back(ms);
    }
}

// The page's bar: drags back and forth at the zoom levels a user drags at, then zooms in and out
// with the wheel over the day.
bool PageBar(const QDate& day, int rounds)
{
    CMultiTimeSlider slider(nullptr);
    slider.resize(1600, 126);
    slider.show();
    slider.SetTimeSliderCount(16);
    QStringList names;
    for (int row = 0; row < 16; ++row)
    {
        names << QStringLiteral("Window%1").arg(row + 1, 2, 10, QLatin1Char('0'));
        for (int code : PlaybackRules::RecordTypeCodes(false))
        {
            if (code != PlaybackRules::kAllTypes)
            {
                slider.AddTimeLevel(row, QIcon(), PlaybackRules::RecordTypeText(code, false), code);
            }
        }
        slider.AddTimeLevel(row, QIcon(), QStringLiteral("Tag"), PlaybackRules::kTagLevel);
        slider.AddTimeLevel(row, QIcon(), QStringLiteral("Smart Search"), PlaybackRules::kSmartLevel);
    }
    slider.SetChartNames(names);
    slider.SetTimeRange(day, day);
    QMap<unsigned int, QList<CDateTimePair>> rows;
    size_t segments = 0;
    for (unsigned row = 0; row < 16; ++row)
    {
        rows.insert(row, PageRow(day, row));
        segments += size_t(rows[row].size());
    }
    slider.AddTime(rows);
    QCoreApplication::processEvents();
    CMultiChartView* view = slider.GetChartView();
    // The drag cursor shows only under the mouse.
    view->setAttribute(Qt::WA_UnderMouse);

    std::vector<double> drag;
    std::vector<double> zoom;
    const QPoint centre = view->geometry().center();
    double min0 = 0;
    double max0 = 0;
    view->m_horizontalAxis.GetMinMax(min0, max0);
    bool moved = false;
    std::set<int> levels;
    for (int level = 0; level < 3 && int(drag.size()) < rounds * 3; ++level)
    {
        SendMouse(slider, QEvent::MouseButtonPress, centre, nullptr);
        for (int i = 0; i < rounds; ++i)
        {
            // Back and forth by up to 300 pixels in steps of 6.
            const int phase = i % 100;
            const int dx = 6 * (phase < 50 ? phase : 100 - phase);
            SendMouse(slider, QEvent::MouseMove, centre + QPoint(dx - 150, 0), &drag);
            double min = 0;
            double max = 0;
            view->m_horizontalAxis.GetMinMax(min, max);
            moved = moved || min != min0;
        }
        SendMouse(slider, QEvent::MouseButtonRelease, centre, nullptr);
        slider.OnSlotZoomIn();
        QCoreApplication::processEvents();
    }
    for (int i = 0; i < rounds; ++i)
    {
        // Four notches in, four out, over and over.
        const int delta = (i / 4) % 2 == 0 ? 120 : -120;
        QWheelEvent event(QPointF(centre), QPointF(slider.mapToGlobal(centre)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        zoom.push_back(TimedStep(slider, &event));
        levels.insert(slider.GetZoomLevel());
    }
    const StepTimes dragged = Summarise(drag);
    const StepTimes zoomed = Summarise(zoom);
    std::printf(
        "page bar, 16 rows, %zu segments: drag redraw median %.3f ms, p99 %.3f ms (%zu steps); "
        "zoom redraw median %.3f ms, p99 %.3f ms (%zu steps)\n",
        segments, dragged.median, dragged.p99, drag.size(), zoomed.median, zoomed.p99, zoom.size());
    if (!moved || levels.size() < 2)
    {
        std::printf("FAIL: the bar did not %s\n", moved ? "zoom" : "move with the drag");
        return false;
    }
    const bool ok = dragged.median < kFrameMs && zoomed.median < kFrameMs;
    std::printf("%s: drag and zoom redraw median under %.0f ms\n", ok ? "pass" : "FAIL", kFrameMs);
    return ok;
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
    ok = PageBar(day, rounds) && ok;
    return ok ? 0 : 1;
}

// The chart engine without widgets: axis mapping and rounding, the panel's series list, and what
// each series kind paints into an image.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ChartAxis.h"
#include "ChartSeriesKinds.h"
#include "ChartTestSupport.h"
#include "TimeBarRules.h"

namespace {
using ChartTest::ColumnsOf;

struct RoundCase
{
    const char* name;
    double value;
    int expected;
};

// GoogleTest finds this overload by argument type, which is why it stands in the same namespace as
// the struct; a failing case then prints its name instead of raw bytes.
void PrintTo(const RoundCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChartRoundTest : public testing::TestWithParam<RoundCase>
{
};

// Halves go towards positive infinity, not away from zero. The negative cases tell the two apart:
// -1.5 becomes -1 here, while std::round gives -2. Just past the half, -0.51 goes down to -1.
TEST_P(ChartRoundTest, HalvesGoUp)
{
    EXPECT_EQ(qKestrel::ChartRound(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rounding, ChartRoundTest,
                         testing::Values(RoundCase{"positive_half", 2.5, 3}, RoundCase{"negative_half", -0.5, 0},
                                         RoundCase{"negative_one_and_half", -1.5, -1},
                                         RoundCase{"negative_two_and_half", -2.5, -2}, RoundCase{"below_half", 0.49, 0},
                                         RoundCase{"negative_past_half", -0.51, -1}, RoundCase{"whole", 7.0, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// A panel painted into an image of the plot's size plus a margin.
class PanelFixture : public testing::Test
{
protected:
    // Sets the rectangle and the two sizes together, since the panel keeps them as separate
    // fields. The corners given to QRect are both inside it, hence the - 1: left 24 and width 1000
    // cover columns 24 to 1023.
    void SetPlot(int left, int width, int height)
    {
        panel.m_plotRect = QRect(QPoint(left, 0), QPoint(left + width - 1, height - 1));
        panel.m_nPlotWidth = width;
        panel.m_nPlotHeight = height;
    }
    // Draws the panel once and returns the picture. Several tests drop the image and call this
    // just so that the panel has been drawn before they ask an axis for positions or a series for
    // hits.
    QImage Paint(int width, int height, const QColor& background = Qt::white)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so it is filled before the colours in it can be
        // compared.
        image.fill(background);
        QPainter painter(&image);
        panel.Draw(&painter);
        return image;
    }

    CAxisPanel panel;
};

TEST_F(PanelFixture, NewPanelAxesSpanHundredAndVerticalIsInverted)
{
    double min = -1;
    double max = -1;
    panel.m_horizontalAxis.GetMinMax(min, max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 100);
    EXPECT_TRUE(panel.m_verticalAxis.IsInverted());
    EXPECT_TRUE(panel.m_plotRect.isNull());
    SetPlot(0, 100, 100);
    Paint(100, 100);
    // Inverted means that the largest value is at the top. The minimum lands on 100, one past the
    // last row, 99.
    EXPECT_EQ(panel.m_verticalAxis.CalcPosValue(100), 0);
    EXPECT_EQ(panel.m_verticalAxis.CalcPosValue(0), 100);
}

TEST_F(PanelFixture, HorizontalAxisMapsBothWays)
{
    panel.m_horizontalAxis.SetMinMax(0, 86400);
    SetPlot(24, 1000, 40);
    Paint(1100, 40);
    // Half of the day is half of the 1000 pixels, plus the left edge: 24 + 500 = 524. The maximum
    // gives 1024, one column past the plot.
    EXPECT_EQ(panel.m_horizontalAxis.CalcPosValue(43200), 524);
    EXPECT_EQ(panel.m_horizontalAxis.CalcPosValue(86400), 1024);
    // The way back has to subtract the left edge before scaling: (524 - 24) * 86.4 = 43200.
    EXPECT_DOUBLE_EQ(panel.m_horizontalAxis.CalcPosPoint(524), 43200);
    EXPECT_EQ(panel.m_horizontalAxis.GetCentre(), 524);
}

// One pixel per unit and a left edge of 0 make the results pure rounding. Values outside the range
// keep their true position, so a caller that needs a column inside the plot has to limit it.
TEST_F(PanelFixture, ValuesBelowTheMinimumRoundHalvesUpWithoutClipping)
{
    panel.m_horizontalAxis.SetMinMax(0, 100);
    SetPlot(0, 100, 10);
    Paint(100, 10);
    EXPECT_EQ(panel.m_horizontalAxis.CalcPosValue(-0.5), 0);
    EXPECT_EQ(panel.m_horizontalAxis.CalcPosValue(-1.5), -1);
    EXPECT_EQ(panel.m_horizontalAxis.CalcPosValue(2.5), 3);
    EXPECT_EQ(panel.m_horizontalAxis.CalcPosValue(250), 250);
}

// An empty range has no usable scale. It becomes 0 instead of a division by zero, and a value as
// far off as 1000 still maps to the left edge, 10.
TEST_F(PanelFixture, EqualMinimumAndMaximumMapEverythingToTheStart)
{
    panel.m_horizontalAxis.SetMinMax(5, 5);
    SetPlot(10, 100, 10);
    Paint(120, 10);
    EXPECT_EQ(panel.m_horizontalAxis.GetScale(), 0);
    EXPECT_EQ(panel.m_horizontalAxis.CalcPosValue(1000), 10);
}

// A series that draws nothing and reports its own destruction through a counter. The counter
// belongs to the test and has to outlive the series.
class CountingSeries : public CChartSeries
{
public:
    CountingSeries(SeriesType kind, int* deleted) : m_kind(kind), m_pDeleted(deleted) {}
    ~CountingSeries() override { ++*m_pDeleted; }
    void Draw(QPainter*) override { ++draws; }
    SeriesType GetSeries() const override { return m_kind; }
    int draws = 0;

private:
    SeriesType m_kind;
    int* m_pDeleted;
};

TEST(AxisPanelTest, SeriesListLookupOwnershipAndPoints)
{
    int deleted = 0;
    {
        CAxisPanel panel;
        auto* first = new CountingSeries(CChartSeries::SERIES_TIMERECT, &deleted);
        auto* second = new CountingSeries(CChartSeries::SERIES_TIMERECT, &deleted);
        auto* other = new CountingSeries(CChartSeries::SERIES_AXIS, &deleted);
        panel.AddSeries(first);
        panel.AddSeries(second);
        // Inserting at 1 gives the order first, other, second; the lookups below rely on it.
        panel.InsertSeries(1, other);
        EXPECT_EQ(first->GetPanel(), &panel);
        EXPECT_EQ(first->GetXAxis(), &panel.m_horizontalAxis);
        EXPECT_EQ(first->GetYAxis(), &panel.m_verticalAxis);
        EXPECT_EQ(panel.GetSeries(1), other);
        EXPECT_EQ(panel.GetSeries(3), nullptr);
        EXPECT_EQ(panel.GetSeries(-1), nullptr);
        // Two series have this kind, and the lookup by kind returns the earlier one.
        EXPECT_EQ(panel.GetSeries(CChartSeries::SERIES_TIMERECT), first);
        EXPECT_EQ(panel.GetSeries(CChartSeries::SERIES_IMAGE), nullptr);

        // The vector starts with one entry to show that the call appends its matches in list order
        // and keeps what was there.
        QVector<CChartSeries*> found{other};
        panel.GetSeries(CChartSeries::SERIES_TIMERECT, found);
        ASSERT_EQ(found.size(), 3);
        EXPECT_EQ(found[1], first);
        EXPECT_EQ(found[2], second);

        first->Add(7);
        first->Add(9);
        // A point added with only a y value takes its index as x.
        EXPECT_EQ(first->GetXValues(), (QVector<double>{0, 1}));
        EXPECT_EQ(first->GetYValues(), (QVector<double>{7, 9}));
    }
    // One for each series, so none was left over or deleted twice.
    EXPECT_EQ(deleted, 3);
}

// Ticks of an axis series 960 pixels wide over one day: one pixel every 90 seconds.
class AxisSeriesTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        // The panel owns the axis once it is added, so the fixture has no TearDown for it.
        axis = new CAxisSeries;
        axis->m_tickColor = QColor(255, 0, 0);
        axis->m_nTickBase = 42;  // ticks span y 19 to 25
        panel.AddSeries(axis);
        SetPlot(0, 960, 60);
    }
    // Left columns of the tick marks (two pixels wide each).
    std::vector<int> TickColumns(double min, double max, int interval)
    {
        panel.m_horizontalAxis.SetMinMax(min, max);
        axis->SetInterval(interval);
        // Row 22 lies in the middle of the ticks, which span rows 19 to 25.
        const std::vector<int> columns = ColumnsOf(Paint(960, 60), 22, axis->m_tickColor);
        std::vector<int> starts;
        for (size_t i = 0; i < columns.size(); ++i)
        {
            // A column starts a new tick unless it directly follows the one before. Columns 0, 1,
            // 39, 40 give the starts 0 and 39.
            if (i == 0 || columns[i] != columns[i - 1] + 1)
            {
                starts.push_back(columns[i]);
            }
        }
        return starts;
    }

    CAxisSeries* axis = nullptr;
};

// Both ends of the day carry a tick, so 24 hours give 25. A tick covers the pixel left of its
// position and the position itself, as the one for pixel 40 does with columns 39 and 40; at the
// plot's ends that would put columns outside.
TEST_F(AxisSeriesTest, HourTicksOverADayMoveTheEndTicksInside)
{
    const std::vector<int> starts = TickColumns(0, 86400, 3600);
    ASSERT_EQ(starts.size(), 25u);
    EXPECT_EQ(starts.front(), 0);   // tick at 0 moved one pixel right: columns 0 and 1
    EXPECT_EQ(starts[1], 39);       // 3600 s at pixel 40
    EXPECT_EQ(starts.back(), 958);  // tick at 86400 moved one pixel left: columns 958 and 959
}

TEST_F(AxisSeriesTest, FirstTickIsTheFirstMultipleAtOrAboveTheMinimum)
{
    // The first multiple of 3600 from -1000 on is 0, which lies 1000 s or 11 pixels into the plot,
    // so the tick starts at column 10. From 1000 on it is 3600, 2600 s or 29 pixels in, with a
    // left column of 28. A division that truncates towards zero would get one of the two wrong.
    EXPECT_EQ(TickColumns(-1000, -1000 + 86400, 3600).front(), qKestrel::ChartRound(1000 / 90.0) - 1);
    EXPECT_EQ(TickColumns(1000, 1000 + 86400, 3600).front(), qKestrel::ChartRound(2600 / 90.0) - 1);
    // A negative interval draws no ticks.
    EXPECT_TRUE(TickColumns(0, 86400, -1).empty());
}

struct LabelCase
{
    const char* name;
    bool dst;  // origin on the spring day of the fixed zone
    int interval;
    qint64 t;
    const char* label;
};

void PrintTo(const LabelCase& c, std::ostream* os)
{
    *os << c.name;
}

class AxisLabelTest : public testing::TestWithParam<LabelCase>
{
};

// Time is given in seconds from the axis origin. Without an origin the label is simply that time
// of day, wrapped at midnight, so -3600 reads 23:00.
TEST_P(AxisLabelTest, Label)
{
    CAxisSeries axis;
    axis.SetInterval(GetParam().interval);
    if (GetParam().dst)
    {
        // The origin is the local midnight of the spring day, given as an absolute time, so labels
        // can follow the clock change.
        axis.SetTimeOrigin(ChartTest::kSpringDay.startOfDay().toSecsSinceEpoch());
    }
    EXPECT_EQ(axis.TickLabel(GetParam().t).toStdString(), GetParam().label);
}

// On the spring day the clock jumps from 02:00 to 03:00, so 7200 s after midnight reads 03:00 and
// the next midnight comes after 23 hours, at 82800 s. Half-day intervals print the bare hour, and
// there the end of the day reads 24 and not 0. The same rule holds on the short day, where 43200 s
// is already 13 o'clock.
INSTANTIATE_TEST_SUITE_P(Labels, AxisLabelTest,
                         testing::Values(LabelCase{"hour_start", false, 3600, 0, "00:00"},
                                         LabelCase{"hour_one", false, 3600, 3600, "01:00"},
                                         LabelCase{"hour_end_of_day", false, 3600, 86400, "00:00"},
                                         LabelCase{"hour_before_midnight", false, 3600, -3600, "23:00"},
                                         LabelCase{"half_day_start", false, 43200, 0, "0"},
                                         LabelCase{"half_day_noon", false, 43200, 43200, "12"},
                                         LabelCase{"half_day_end", false, 43200, 86400, "24"},
                                         LabelCase{"dst_before_change", true, 3600, 3600, "01:00"},
                                         LabelCase{"dst_after_change", true, 3600, 7200, "03:00"},
                                         LabelCase{"dst_next_midnight", true, 3600, 82800, "00:00"},
                                         LabelCase{"dst_half_day", true, 43200, 43200, "13"},
                                         LabelCase{"dst_half_day_next_midnight", true, 43200, 82800, "24"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Segments in a 1000-pixel plot over 0..100000 s: one pixel every 100 s, rows 29 to 35.
class TimeRectTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        series = new CTimeRectSeries;
        panel.AddSeries(series);
        panel.m_horizontalAxis.SetMinMax(0, 100000);
        SetPlot(0, 1000, 60);
    }
    // The points mix units: x is a time in seconds and y is a pixel row. The lower row is not
    // painted, so 29 and 36 fill the seven rows 29 to 35.
    void Add(int s, int e, const QColor& colour, int level)
    {
        series->AddPoint(QPoint(s, 29), QPoint(e, 36), QBrush(colour), level);
    }

    CTimeRectSeries* series = nullptr;
    const QColor red{255, 0, 0};
    const QColor blue{0, 0, 255};
};

TEST_F(TimeRectTest, SegmentsLandOnTheirPixelsAndLevelsPaintInAscendingOrder)
{
    Add(10000, 20000, red, 5);  // added first, drawn last
    Add(15000, 30000, blue, 2);
    Add(50000, 50000, red, 0);  // a point: one pixel wide
    // From pixel -5 to pixel 5, cut at the plot's edge: columns 0 to 4 remain.
    Add(-500, 500, blue, 0);    // starts at the plot's left edge
    const QImage image = Paint(1000, 60);
    EXPECT_EQ(image.pixelColor(120, 32), red);
    EXPECT_EQ(image.pixelColor(180, 32), red);  // level 5 over level 2
    EXPECT_EQ(image.pixelColor(250, 32), blue);
    // The long segment fills columns 100 to 199 and the point adds column 500. The end column is
    // left out, so segments that touch do not overlap.
    EXPECT_EQ(ColumnsOf(image, 32, red).size(), 100u + 1u);
    EXPECT_EQ(ColumnsOf(image, 29, red).size(), 101u);
    EXPECT_EQ(ColumnsOf(image, 35, red).size(), 101u);
    EXPECT_TRUE(ColumnsOf(image, 36, red).empty());
    EXPECT_TRUE(ColumnsOf(image, 28, blue).empty());
    EXPECT_EQ(image.pixelColor(500, 32), red);
    EXPECT_EQ(image.pixelColor(0, 32), blue);
    EXPECT_EQ(image.pixelColor(4, 32), blue);
    EXPECT_EQ(image.pixelColor(5, 32), QColor(Qt::white));
    EXPECT_EQ(series->GetBandTop(), 29);
    // The band's bottom is the row that was passed in, one below the last painted row.
    EXPECT_EQ(series->GetBandBottom(), 36);
}

// Each segment is 60 s or 0.6 pixel wide, so rounding could leave gaps between them or push the
// end outwards. The last one runs from 39920 to 39980 s, which rounds to pixel 400, and the filled
// columns are 200 to 399 without a hole.
TEST_F(TimeRectTest, ManyNeighbouringSegmentsFillExactlyTheirSpan)
{
    for (int s = 20000; s + 60 <= 40020; s += 60)
    {
        Add(s, s + 60, red, 1);
    }
    const std::vector<int> columns = ColumnsOf(Paint(1000, 60), 30, red);
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(columns.front(), 200);
    EXPECT_EQ(columns.back(), 399);
    EXPECT_EQ(columns.size(), 200u);
}

TEST_F(TimeRectTest, ShownLevelsRemovalAndClear)
{
    Add(10000, 20000, red, 2);
    Add(30000, 40000, blue, 5);
    Add(60000, 70000, red, 7);
    // Only the listed levels are painted, so level 7 disappears.
    series->SetShowLevel({2, 5});
    QImage image = Paint(1000, 60);
    EXPECT_EQ(image.pixelColor(150, 32), red);
    EXPECT_EQ(image.pixelColor(350, 32), blue);
    EXPECT_EQ(image.pixelColor(650, 32), QColor(Qt::white));
    // A -1 in the list shows all levels, whatever else it contains.
    series->SetShowLevel({-1, 2});
    EXPECT_EQ(Paint(1000, 60).pixelColor(650, 32), red);

    series->RemoveByTimeLevel(9);
    EXPECT_EQ(series->GetSegments().size(), 3);
    series->RemoveByTimeLevel(5);
    // The size counts levels, not segments: removing level 5 empties its list but keeps its entry,
    // and removing the unknown level 9 adds none.
    EXPECT_EQ(series->GetSegments().size(), 3);
    EXPECT_TRUE(series->GetSegments().value(5).isEmpty());

    series->Clear();
    EXPECT_TRUE(series->GetSegments().isEmpty());
    // Clear resets the filter too, so segments added later are shown whatever their level.
    EXPECT_EQ(series->GetShowLevel(), QList<int>{-1});
    Paint(1000, 60);
    // Row 32 was inside the old band; after a clear and a new paint there is no band left to hit.
    EXPECT_FALSE(series->IsClickSeries(QPoint(10, 32)));
}

// Only the row decides a hit: x 10 and x 900 are both far from the segment at pixels 100 to 199.
// The band comes from painting, so a click before the first paint finds nothing. Its bottom row,
// 36, still counts although no colour reaches it.
TEST_F(TimeRectTest, HitTestUsesTheBandOfTheLastPaint)
{
    Add(10000, 20000, red, 0);
    EXPECT_FALSE(series->IsClickSeries(QPoint(10, 30)));  // nothing painted yet
    Paint(1000, 60);
    EXPECT_TRUE(series->IsClickSeries(QPoint(10, 29)));
    EXPECT_TRUE(series->IsClickSeries(QPoint(900, 36)));
    EXPECT_FALSE(series->IsClickSeries(QPoint(10, 28)));
    EXPECT_FALSE(series->IsClickSeries(QPoint(10, 37)));
}

// Top and bottom rows are equal, so the height is 0; unlike a segment without duration, it is not
// widened to one pixel.
TEST_F(TimeRectTest, ZeroHeightSegmentDrawsNothing)
{
    series->AddPoint(QPoint(10000, 30), QPoint(20000, 30), QBrush(red), 0);
    EXPECT_TRUE(ColumnsOf(Paint(1000, 60), 30, red).empty());
}

class TagSeriesTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        // A plain green icon of 18 by 18 pixels lets a single pixel prove that it was drawn.
        QPixmap icon(18, 18);
        icon.fill(Qt::green);
        tags = new CTagSeries(icon);
        panel.AddSeries(tags);
        panel.m_horizontalAxis.SetMinMax(0, 100000);
        SetPlot(0, 1000, 60);
    }
    CTagSeries* tags = nullptr;
};

// The tags start at pixels 100, 110 and 117. The second icon is too close to the first and is
// skipped. The third is only 7 pixels from the second but 17 from the first, so the distance is
// counted from the last icon drawn.
TEST_F(TagSeriesTest, CloseIconsAreLeftOutButBandsStay)
{
    tags->AddPoint(QPoint(10000, 29), QPoint(10500, 36), "first");
    tags->AddPoint(QPoint(11000, 29), QPoint(11500, 36), "second");  // 10 pixels later
    tags->AddPoint(QPoint(11700, 29), QPoint(11800, 36), "third");   // 17 pixels after the first
    const QImage image = Paint(1000, 60);
    // Column 112 belongs to the second tag's band, from 110 to 114, which is painted although its
    // icon is not.
    EXPECT_EQ(image.pixelColor(112, 32), QColor(131, 131, 131));
    EXPECT_EQ(tags->GetIconRects().size(), 2);
    EXPECT_EQ(tags->GetIconRects().value(10000), QRect(100, 9, 18, 18));
    EXPECT_EQ(image.pixelColor(105, 15), QColor(Qt::green));
    int time = -1;
    EXPECT_TRUE(tags->IsClickTag(QPoint(112, 12), time));
    // The pointer is over the second tag's time, but the icon there is the first one, covering
    // columns 100 to 117, so its time is returned.
    EXPECT_EQ(time, 10000);
    EXPECT_TRUE(tags->IsClickTag(QPoint(120, 12), time));
    // Column 120 lies past the first icon and inside the third, which begins at 117.
    EXPECT_EQ(time, 11700);
    time = -1;
    EXPECT_FALSE(tags->IsClickTag(QPoint(300, 12), time));
    // A miss leaves the caller's variable as it was.
    EXPECT_EQ(time, -1);
}

// The tag starts at pixel -30 and its band ends at 20. Its icon is brought to the left edge, where
// a click still returns the true start time, -3000, and not the time at the edge.
TEST_F(TagSeriesTest, TagStartingBeforeTheRangeIsClickedAtTheLeftEdge)
{
    tags->AddPoint(QPoint(-3000, 29), QPoint(2000, 36), "early");
    Paint(1000, 60);
    int time = 0;
    EXPECT_TRUE(tags->IsClickTag(QPoint(2, 12), time));
    EXPECT_EQ(time, -3000);
    EXPECT_EQ(tags->GetTagName(-3000), "early");
    // Names are looked up by the exact start time; an unknown time gives a null string.
    EXPECT_TRUE(tags->GetTagName(5).isNull());
    tags->DelTag(-3000);
    EXPECT_TRUE(tags->GetTags().isEmpty());
    // The tag is already gone, so this call has nothing to remove.
    tags->DelTag(-3000);
}

TEST_F(PanelFixture, PictureUnderTheHeaderIsHiddenButFound)
{
    // With this range over 100 rows, and not inverted, a vertical value equals its pixel row. The
    // horizontal value is used as a pixel directly: scaled over 200 pixels, 80 would land at 160,
    // yet the picture is found near 80.
    panel.m_verticalAxis.SetInverted(false);
    panel.m_verticalAxis.SetMinMax(0, 100);
    SetPlot(0, 200, 100);
    auto* images = new CImageSeries;
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::blue);
    images->AddPixmap(80, 27, pixmap);
    images->AddPixmap(80, 40, pixmap);
    panel.AddSeries(images);
    const QImage image = Paint(200, 100);
    EXPECT_EQ(image.pixelColor(85, 30), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(85, 45), QColor(Qt::blue));
    int index = -1;
    EXPECT_TRUE(images->IsPointAt(QPoint(85, 30), index));
    // The index is the order of adding, and the hidden picture still takes its place in it. A
    // click can therefore return a picture that the image does not show.
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(images->IsPointAt(QPoint(85, 45), index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(images->IsPointAt(QPoint(10, 10), index));
}

TEST(MouseTextSeriesTest, ClearLeavesASpaceAndKeepsTheValue)
{
    CMouseTextSeries text;
    text.m_text = "12:00:00";
    text.m_dValue = 43200;
    text.AddXY(1, 2);
    // The points go and the text becomes one space, but the value stays, so callers have to judge
    // by the text whether a hover time is showing.
    text.Clear();
    EXPECT_EQ(text.m_text, " ");
    EXPECT_EQ(text.m_dValue, 43200);
    EXPECT_TRUE(text.GetXValues().isEmpty());
}

TEST(TimeBarRulesTest, LabelsKeepClearOfTheHoverText)
{
    const QRect hover(400, 10, 50, 15);  // x 400 to 449
    struct Row
    {
        const char* name;
        QRect label;
        QRect hover;
        bool shown;
    } rows[] = {
        {"no_hover", {410, 10, 30, 15}, {}, true},
        {"under_the_hover", {410, 10, 30, 15}, hover, false},
        {"half_under_on_the_left", {380, 10, 30, 15}, hover, false},
        {"within_the_gap_on_the_right", {453, 10, 30, 15}, hover, false},
        {"just_past_the_gap_on_the_right", {454, 10, 30, 15}, hover, true},
        {"just_past_the_gap_on_the_left", {366, 10, 30, 15}, hover, true},
        {"far_away", {100, 10, 30, 15}, hover, true},
        {"on_a_row_below", {410, 42, 30, 15}, hover, true},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(TimeBar::LabelClearOfHover(row.label, row.hover), row.shown) << row.name;
    }
}

TEST(TimeBarRulesTest, TheHoverTextStaysWithinThePlot)
{
    struct Row
    {
        const char* name;
        int pointer;
        int left;
    } rows[] = {
        {"in_the_middle", 400, 400},      {"just_fits_at_the_right", 910, 910},
        {"near_the_right_end", 950, 910}, {"past_the_right_end", 990, 910},
        {"at_the_left_end", 0, 0},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(TimeBar::HoverTextLeft(row.pointer, 50, 0, 960), row.left) << row.name;
    }
    // A plot narrower than the text starts it at the plot's left edge.
    EXPECT_EQ(TimeBar::HoverTextLeft(30, 50, 10, 40), 10);
}

// The hour labels of the multi-row bar and its hover time share the top line: the labels that the
// hover time would run into are left out while it shows, the others stay.
class HoverOverLabelsTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        axis = new CAxisSeries;
        axis->m_nLabelTop = 10;
        axis->m_nTickBase = 44;
        axis->SetInterval(3600);
        panel.AddSeries(axis);
        hover = new CMouseTextSeries;
        hover->m_color = Qt::red;
        panel.AddSeries(hover);
        // The axis needs this link to know which labels to leave out. The panel owns both series,
        // so they are destroyed together.
        axis->m_pHoverText = hover;
        SetPlot(0, 960, 60);
        panel.m_horizontalAxis.SetMinMax(0, 86400);
    }
    // Paints and gives the hover text's rectangle (empty when none shows).
    QRect PaintWithHover(const QString& text, double value)
    {
        hover->m_text = text;
        hover->m_dValue = value;
        QImage image = Paint(960, 60);
        QPainter painter(&image);
        // The size of the text depends on the font, so the rectangle is measured with the axis's
        // label font.
        painter.setFont(axis->m_labelFont);
        return hover->TextRect(painter);
    }

    CAxisSeries* axis = nullptr;
    CMouseTextSeries* hover = nullptr;
};

TEST_F(HoverOverLabelsTest, LabelsUnderTheHoverTimeAreLeftOut)
{
    ASSERT_TRUE(PaintWithHover(QString(), 0).isEmpty());
    const int all = axis->DrawnLabels().size();
    // 25 hour ticks without the two at the ends. This count is the baseline for the rest of the
    // test.
    ASSERT_EQ(all, 23);  // the day's two ends, moved over the plot, would run into their neighbours
    struct Row
    {
        const char* name;
        double value;
    } rows[] = {
        {"on_a_tick", 6 * 3600},
        {"between_ticks", 6.5 * 3600},
        {"at_the_left_end", 0},
        {"near_the_right_end", 86400 - 600},
    };
    for (const Row& row : rows)
    {
        const QRect shown = PaintWithHover(QStringLiteral("06:30:00"), row.value);
        ASSERT_FALSE(shown.isEmpty()) << row.name;
        EXPECT_LE(shown.right(), 960) << row.name << ": the hover time runs past the bar";
        for (const QRect& label : axis->DrawnLabels())
        {
            EXPECT_FALSE(label.intersects(shown)) << row.name << ": label at " << label.x();
        }
        // The number of labels left out against the baseline. At least one must go, which shows
        // that the check above did not pass merely because the text met no label.
        const int left = all - axis->DrawnLabels().size();
        // Only the few labels around the pointer go.
        EXPECT_GE(left, 1) << row.name;
        EXPECT_LE(left, 3) << row.name;
    }
    // A cleared hover (a blank text) covers nothing.
    EXPECT_TRUE(PaintWithHover(QStringLiteral(" "), 6 * 3600).isEmpty());
    // The labels return with the next paint, so leaving them out changes nothing lasting in the
    // axis.
    EXPECT_EQ(axis->DrawnLabels().size(), all);
}
}  // namespace

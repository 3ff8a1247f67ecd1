// The smart search without widgets: the cell mask of an area as a table, when a search may start,
// and the overlay drawn by the painter path into a picture (the OpenGL path draws the same
// operations; its own test is the window's under Xvfb).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <set>
#include <utility>

#include "PlaybackSmartRules.h"
#include "SmartMenu.h"
#include "VideoOverlay.h"

#include <QActionGroup>
#include <QSignalSpy>

using namespace KestrelPlayback;

namespace {
// The set cells as (row, column) pairs; fails on any set byte outside the analysis grid.
std::set<std::pair<int, int>> SetCells(const AnalysisScope& scope)
{
    std::set<std::pair<int, int>> cells;
    for (int r = 0; r < kScopeRows; ++r)
    {
        for (int c = 0; c < kScopeColumns; ++c)
        {
            if (scope[r][c] != 0)
            {
                EXPECT_LT(r, kGridRows);
                EXPECT_LT(c, kGridColumns);
                EXPECT_EQ(scope[r][c], 1);
                cells.insert({r, c});
            }
        }
    }
    return cells;
}

std::set<std::pair<int, int>> Block(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    std::set<std::pair<int, int>> cells;
    for (int r = firstRow; r <= lastRow; ++r)
    {
        for (int c = firstColumn; c <= lastColumn; ++c)
        {
            cells.insert({r, c});
        }
    }
    return cells;
}

CSmartArea Rect(double left, double top, double right, double bottom)
{
    CSmartArea area;
    area.left = left;
    area.top = top;
    area.right = right;
    area.bottom = bottom;
    return area;
}

CSmartArea Whole()
{
    CSmartArea area;
    area.allArea = true;
    return area;
}

bool IsRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

// The overlay of the area drawn over a black picture by the painter path.
QImage Drawn(const CSmartArea& area, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    CDrawWithPainter drawer(&painter, image.size());
    DrawOverlay(area, width, height, drawer);
    painter.end();
    return image;
}

int RedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            count += IsRed(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}
}  // namespace

TEST(PlaybackSmartRules, TheMaskHoldsTheCellsWhollyInsideTheArea)
{
    struct Row
    {
        const char* name;
        CSmartArea area;
        int width;
        int height;
        std::set<std::pair<int, int>> cells;
    };
    const Row rows[] = {
        // Area pixels 110..330 by 90..270 with 20 x 20 cells; column 5 spans 100..119, only partly in.
        {"middle_quarter", Rect(0.25, 0.25, 0.75, 0.75), 440, 360, Block(5, 12, 6, 15)},
        {"dragged_up_left", Rect(0.75, 0.75, 0.25, 0.25), 440, 360, Block(5, 12, 6, 15)},
        {"dragged_up_right", Rect(0.25, 0.75, 0.75, 0.25), 440, 360, Block(5, 12, 6, 15)},
        {"whole_surface", Rect(0, 0, 1, 1), 440, 360, Block(0, 17, 0, 21)},
        // Cells end at 21 x 20 - 1 = 439 and 17 x 20 - 1 = 359: edges may touch.
        {"edges_touch", Rect(0, 0, 439.0 / 440, 359.0 / 360), 440, 360, Block(0, 17, 0, 21)},
        {"smaller_than_a_cell", Rect(0.26, 0.26, 0.28, 0.28), 440, 360, {}},
        {"a_line", Rect(0.1, 0.5, 0.9, 0.5), 440, 360, {}},
        // A surface narrower or lower than the grid has no whole cell.
        {"tiny_surface", Rect(0, 0, 1, 1), 20, 17, {}},
        {"no_rectangle", CSmartArea(), 440, 360, {}},
        {"all_area", Whole(), 440, 360, Block(0, 17, 0, 21)},
        {"all_area_on_a_tiny_surface", Whole(), 0, 0, Block(0, 17, 0, 21)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        AnalysisScope scope;
        std::memset(scope, 7, sizeof(scope));  // every byte is written
        TransRectAreaToAnalysisScope(row.area, row.width, row.height, scope);
        EXPECT_EQ(SetCells(scope), row.cells);
    }
    // The whole picture: exactly 396 bytes, and the bytes just past the grid stay 0.
    AnalysisScope scope;
    TransRectAreaToAnalysisScope(Whole(), 440, 360, scope);
    int set = 0;
    for (unsigned char byte : reinterpret_cast<const unsigned char(&)[sizeof(scope)]>(scope))
    {
        set += byte;
    }
    EXPECT_EQ(set, 396);
    EXPECT_EQ(scope[0][22], 0);
    EXPECT_EQ(scope[18][0], 0);
}

TEST(PlaybackSmartRules, ASearchNeedsFourSidesOrTheWholePicture)
{
    EXPECT_FALSE(HasSearchArea(CSmartArea()));
    EXPECT_TRUE(HasSearchArea(Rect(0, 0, 0.5, 0.5)));
    EXPECT_TRUE(HasSearchArea(Rect(0.5, 0.5, 0, 0)));
    EXPECT_FALSE(HasSearchArea(Rect(0.2, 0.2, -1, 0.5)));
    EXPECT_TRUE(HasSearchArea(Whole()));
}

TEST(PlaybackSmartRules, TheAreaIsOutlinedInRedWhereItLies)
{
    const QImage image = Drawn(Rect(0.25, 0.25, 0.75, 0.75), 440, 360);
    // The outline runs along x 110 and 330, y 90 and 270, 2 pixels wide.
    for (const QPoint& p : {QPoint(110, 180), QPoint(330, 180), QPoint(220, 90), QPoint(220, 270), QPoint(110, 90)})
    {
        const bool near = IsRed(image.pixel(p)) || IsRed(image.pixel(p - QPoint(1, 1)));
        EXPECT_TRUE(near) << p.x() << "," << p.y();
    }
    EXPECT_FALSE(IsRed(image.pixel(220, 180))) << "inside stays the picture";
    EXPECT_FALSE(IsRed(image.pixel(50, 50))) << "outside stays the picture";
    // A rectangle dragged the other way is the same outline.
    EXPECT_EQ(Drawn(Rect(0.75, 0.75, 0.25, 0.25), 440, 360), image);
}

TEST(PlaybackSmartRules, TheOverlayOfEachAreaState)
{
    struct Row
    {
        const char* name;
        CSmartArea area;
        bool drawn;
    };
    CSmartArea halfUnset = Rect(0.2, 0.2, -1, -1);
    CSmartArea zoom = Rect(0.25, 0.25, 0.75, 0.75);
    zoom.digitalZoom = true;
    CSmartArea zoomUnset = Rect(-1, -1, 0.5, 0.5);
    zoomUnset.digitalZoom = true;
    const Row rows[] = {
        {"none", CSmartArea(), false},
        {"far_corner_unset", halfUnset, false},
        {"rectangle", Rect(0.1, 0.1, 0.4, 0.4), true},
        {"whole_picture", Whole(), true},
        {"zoom_selection", zoom, true},
        {"zoom_without_a_press", zoomUnset, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const QImage image = Drawn(row.area, 440, 360);
        EXPECT_EQ(image != Drawn(CSmartArea(), 440, 360), row.drawn);
    }
    // The whole picture: a grid of 14 x 12 cells of about 30 pixels, lines across the whole picture.
    const QImage grid = Drawn(Whole(), 440, 360);
    for (int x : {1, 31, 62, 220, 438})
    {
        EXPECT_TRUE(IsRed(grid.pixel(x, 90)) || IsRed(grid.pixel(x, 89))) << x;
    }
    EXPECT_TRUE(IsRed(grid.pixel(31, 200)) || IsRed(grid.pixel(30, 200)) || IsRed(grid.pixel(32, 200)));
    EXPECT_FALSE(IsRed(grid.pixel(15, 15))) << "inside a cell";
    // No grid on a surface below 30 pixels.
    EXPECT_EQ(RedPixels(Drawn(Whole(), 29, 200)), 0);
    // The zoom selection is grey, not red; its far sides keep to the last pixel column and row.
    const QImage zoomed = Drawn(zoom, 440, 360);
    EXPECT_EQ(RedPixels(zoomed), 0);
    EXPECT_NE(zoomed.pixel(110, 180), qRgb(0, 0, 0));
    CSmartArea beyond = Rect(0.5, 0.5, 1, 1);
    beyond.digitalZoom = true;
    const QImage edge = Drawn(beyond, 440, 360);
    EXPECT_NE(edge.pixel(438, 300) | edge.pixel(439, 300), qRgb(0, 0, 0));
}

TEST(PlaybackSmartRules, TheMenuSignalsItsEntriesAndChecksOneLevel)
{
    CSmartMenu menu(nullptr);
    EXPECT_EQ(menu.title(), QStringLiteral("Smart Search"));
    QStringList texts;
    for (QAction* action : menu.actions())
    {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    EXPECT_EQ(texts.join(QLatin1Char('|')),
              QStringLiteral("Draw Area|All Area|Clear Area|-|1|2|3|-|Start|Previous Event|Next Event"));
    ASSERT_NE(menu.SensitivityAction(0), nullptr);
    EXPECT_TRUE(menu.SensitivityAction(0)->isChecked());
    EXPECT_TRUE(menu.SensitivityGroup()->isExclusive());

    QSignalSpy levels(&menu, &CSmartMenu::SignalSensitivityChanged);
    menu.SensitivityAction(2)->trigger();
    ASSERT_EQ(levels.count(), 1);
    EXPECT_EQ(levels.at(0).at(0).toInt(), 2);
    EXPECT_FALSE(menu.SensitivityAction(0)->isChecked());
    // Checking from outside signals nothing; an unknown level changes nothing.
    menu.OnSensitivity(1);
    EXPECT_TRUE(menu.SensitivityAction(1)->isChecked());
    menu.OnSensitivity(7);
    EXPECT_TRUE(menu.SensitivityAction(1)->isChecked());
    EXPECT_EQ(levels.count(), 1);

    const std::pair<int, void (CSmartMenu::*)()> entries[] = {
        {0, &CSmartMenu::SignalDrawArea},    {1, &CSmartMenu::SignalDrawAllArea}, {2, &CSmartMenu::SignalClearArea},
        {8, &CSmartMenu::SignalStartSearch}, {9, &CSmartMenu::SignalPreEvent},    {10, &CSmartMenu::SignalNextEvent},
    };
    for (const auto& [position, signal] : entries)
    {
        QSignalSpy spy(&menu, signal);
        menu.actions().at(position)->trigger();
        EXPECT_EQ(spy.count(), 1) << position;
    }
}

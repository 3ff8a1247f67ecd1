// The motion grid alone: cell geometry with the remainder in the last column and row, cell
// lookup, clearing by a new layout, and the drag rules (toggle, block set or cleared by the start
// cell, clamping, a drag that starts outside).

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QVector>

#include <vector>

#include "MotionAreaHandler.h"

namespace {
struct CellCase
{
    const char* name;
    QRect area;
    int rows;
    int columns;
    int index;
    QRect expected;
};

TEST(MotionAreaHandlerTest, CellsTakeTheRemainderInTheLastColumnAndRow)
{
    const std::vector<CellCase> cases{
        {"pal_first", QRect(QPoint(0, 0), QPoint(351, 287)), 18, 22, 0, QRect(QPoint(0, 0), QPoint(15, 15))},
        {"pal_row_end", QRect(QPoint(0, 0), QPoint(351, 287)), 18, 22, 21, QRect(QPoint(336, 0), QPoint(351, 15))},
        {"pal_last", QRect(QPoint(0, 0), QPoint(351, 287)), 18, 22, 395, QRect(QPoint(336, 272), QPoint(351, 287))},
        {"ntsc_last", QRect(QPoint(0, 0), QPoint(351, 239)), 15, 22, 329, QRect(QPoint(336, 224), QPoint(351, 239))},
        {"ntsc_second_row", QRect(QPoint(0, 0), QPoint(351, 239)), 15, 22, 23, QRect(QPoint(16, 16), QPoint(31, 31))},
        {"odd_first", QRect(QPoint(0, 0), QPoint(99, 49)), 3, 7, 0, QRect(QPoint(0, 0), QPoint(13, 15))},
        {"odd_last_column", QRect(QPoint(0, 0), QPoint(99, 49)), 3, 7, 6, QRect(QPoint(84, 0), QPoint(99, 15))},
        {"odd_last_row", QRect(QPoint(0, 0), QPoint(99, 49)), 3, 7, 15, QRect(QPoint(14, 32), QPoint(27, 49))},
        {"odd_corner", QRect(QPoint(0, 0), QPoint(99, 49)), 3, 7, 20, QRect(QPoint(84, 32), QPoint(99, 49))},
    };
    for (const CellCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CMotionAreaHandler grid;
        grid.SetGridInfo(c.area, c.rows, c.columns);
        EXPECT_EQ(grid.CellRect(c.index), c.expected);
        QVector<bool> cells;
        grid.GetCellInfo(cells);
        EXPECT_EQ(cells.size(), c.rows * c.columns);
        // Both corners belong to the cell; the points beyond them to the neighbours or to none.
        EXPECT_EQ(grid.GetCellPosition(c.expected.topLeft()), c.index);
        EXPECT_EQ(grid.GetCellPosition(c.expected.bottomRight()), c.index);
        EXPECT_NE(grid.GetCellPosition(c.expected.bottomRight() + QPoint(1, 0)), c.index);
        EXPECT_NE(grid.GetCellPosition(c.expected.bottomRight() + QPoint(0, 1)), c.index);
    }
    CMotionAreaHandler grid;
    grid.SetGridInfo(QRect(QPoint(0, 0), QPoint(351, 287)), 18, 22);
    EXPECT_EQ(grid.GetCellPosition(QPoint(352, 0)), -1);
    EXPECT_EQ(grid.GetCellPosition(QPoint(0, 288)), -1);
    EXPECT_EQ(grid.GetCellPosition(QPoint(-1, 5)), -1);
}

TEST(MotionAreaHandlerTest, ALayoutClearsTheMapAndAForeignMapIsRefused)
{
    CMotionAreaHandler grid;
    grid.SetGridInfo(QRect(QPoint(0, 0), QPoint(351, 287)), 18, 22);
    grid.SetAllCellEnable(true);
    QVector<bool> cells;
    grid.GetCellInfo(cells);
    EXPECT_EQ(cells, QVector<bool>(396, true));

    grid.SetGridInfo(QRect(QPoint(0, 0), QPoint(351, 239)), 15, 22);
    grid.GetCellInfo(cells);
    EXPECT_EQ(cells, QVector<bool>(330, false));

    // A map of the larger grid would leave cells without rectangles: the map stays.
    grid.SetCellInfo(QVector<bool>(396, true));
    grid.GetCellInfo(cells);
    EXPECT_EQ(cells, QVector<bool>(330, false));
    QVector<bool> mine(330, false);
    mine[7] = true;
    grid.SetCellInfo(mine);
    grid.GetCellInfo(cells);
    EXPECT_EQ(cells, mine);
}

TEST(MotionAreaHandlerTest, ADragStartingOutsideTheGridChangesNothing)
{
    CMotionAreaHandler grid;
    grid.SetGridInfo(QRect(QPoint(0, 0), QPoint(99, 49)), 3, 7);
    grid.DragBegin(QPoint(120, 10));
    EXPECT_FALSE(grid.IsDragging());
    grid.DragMove(QPoint(5, 5));
    grid.DragEnd(QPoint(5, 5));
    QVector<bool> cells;
    grid.GetCellInfo(cells);
    EXPECT_EQ(cells, QVector<bool>(21, false));

    // A release far outside is clamped into the grid: the block reaches the last row and column.
    grid.DragBegin(QPoint(20, 20));
    EXPECT_TRUE(grid.IsDragging());
    grid.DragEnd(QPoint(500, 500));
    EXPECT_FALSE(grid.IsDragging());
    grid.GetCellInfo(cells);
    for (int i = 0; i < cells.size(); ++i)
    {
        EXPECT_EQ(cells[i], i / 7 >= 1 && i % 7 >= 1) << i;
    }
}
}  // namespace

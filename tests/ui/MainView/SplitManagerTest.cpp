// The split layout manager on real widgets laid out offscreen: every standard layout from the
// staged file, showing and maximising, neighbours, window counts, the suitable layout, the custom
// layout editor's changes and save-as into the custom file.

#include <gtest/gtest.h>

#include <QFile>
#include <QGridLayout>
#include <QPointer>
#include <QSpacerItem>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "InterfaceSplitManager.h"
#include "MainViewTestSupport.h"
#include "WarningDlg.h"

namespace {
using namespace MainViewTest;
using SplitType = qKestrel::struSplitTypeData::SplitType;
using Manager = CInterfaceSplitManager;

// Divisible by every grid size of the standard layouts but 6 (1, 2, 3, 4, 5, 7, 8).
constexpr int kArea = 840;

// Row, column and span count grid cells, not pixels. One span serves both directions, so a large
// cell is a square: span 2 at row 0, column 2 covers rows 0 and 1 of columns 2 and 3.
struct Cell
{
    int id;
    int row;
    int column;
    int span;
};

// The standard layouts: grid size, window count and the cells larger than one grid cell; every
// other cell is 1 x 1, and ids run in row-major order of the cells' top-left corners.
struct StandardLayout
{
    int type;
    int grid;
    // The count follows from the other two fields: grid squared, less span squared minus one for
    // each large cell. Type 10 has 25 cells and four of span 2, so 25 - 4 * 3 = 13. A row that
    // breaks this fails the size check in EveryStandardLayoutFromTheStagedFile.
    int windows;
    std::vector<Cell> large;
};

const std::vector<StandardLayout>& StandardLayouts()
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid for the callers.
    static const std::vector<StandardLayout> layouts = {
        {1, 1, 1, {}},
        {2, 2, 4, {}},
        {3, 3, 6, {{0, 0, 0, 2}}},
        {4, 3, 9, {}},
        {5, 4, 8, {{0, 0, 0, 3}}},
        {6, 4, 10, {{0, 0, 0, 2}, {1, 0, 2, 2}}},
        {7, 4, 13, {{5, 1, 1, 2}}},
        {8, 4, 16, {}},
        {9, 5, 10, {{0, 0, 0, 4}}},
        {10, 5, 13, {{0, 0, 0, 2}, {1, 0, 2, 2}, {4, 2, 0, 2}, {5, 2, 2, 2}}},
        {11, 5, 14, {{0, 0, 0, 3}, {1, 0, 3, 2}}},
        {12, 5, 17, {{0, 0, 0, 3}}},
        {13, 5, 19, {{0, 0, 0, 2}, {1, 0, 2, 2}}},
        {14, 5, 22, {{0, 0, 0, 2}}},
        {15, 5, 25, {}},
        {16, 7, 32, {{0, 0, 0, 2}, {1, 0, 2, 2}, {8, 2, 0, 2}, {9, 2, 2, 3}}},
        {17, 8, 64, {}},
    };
    return layouts;
}

// The rectangle of every window of a layout at kArea x kArea, by id.
std::vector<QRect> ExpectedRects(const StandardLayout& layout)
{
    // Grid cells start at -1, which means free. The large cells are marked first, so that the scan
    // further down adds a 1 x 1 cell only where no large one lies.
    std::vector<std::vector<int>> owner(size_t(layout.grid), std::vector<int>(size_t(layout.grid), -1));
    std::vector<QRect> cells;  // in grid units
    for (const Cell& cell : layout.large)
    {
        for (int r = cell.row; r < cell.row + cell.span; ++r)
        {
            for (int c = cell.column; c < cell.column + cell.span; ++c)
            {
                // Only the sign is looked at later, so one mark serves for all the large cells.
                owner[size_t(r)][size_t(c)] = 1;
            }
        }
    }
    // The point is the sort key, with the column as x and the row as y. The rectangle travels with
    // it through the sort, still in grid units.
    std::vector<std::pair<QPoint, QRect>> corners;
    for (const Cell& cell : layout.large)
    {
        corners.push_back({QPoint(cell.column, cell.row), QRect(cell.column, cell.row, cell.span, cell.span)});
    }
    for (int r = 0; r < layout.grid; ++r)
    {
        for (int c = 0; c < layout.grid; ++c)
        {
            if (owner[size_t(r)][size_t(c)] < 0)
            {
                corners.push_back({QPoint(c, r), QRect(c, r, 1, 1)});
            }
        }
    }
    // Sorting by row and then by column turns positions into ids. In type 7 the first row takes
    // ids 0 to 3, the cell at row 1, column 0 takes 4, and the large cell at row 1, column 1 takes
    // 5, as its table row says.
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) {
        return a.first.y() != b.first.y() ? a.first.y() < b.first.y() : a.first.x() < b.first.x();
    });
    // The division leaves no remainder for the grids in the table, so the rectangles meet without
    // gaps. For type 3 the unit is 280: window 0 is 560 x 560 at the origin and window 1 is 280 x
    // 280 at x 560. Margins or spacing in the real layout would break the exact comparison.
    const int unit = kArea / layout.grid;
    std::vector<QRect> rects;
    for (const auto& corner : corners)
    {
        const QRect& g = corner.second;
        rects.emplace_back(g.x() * unit, g.y() * unit, g.width() * unit, g.height() * unit);
    }
    return rects;
}

// Holds one square area with 64 child windows, enough for the largest standard layout, and a
// manager that is created only by Init. Tests write the custom file before they call Init, because
// the manager reads it there.
class SplitManagerTest : public LayoutFixture
{
protected:
    void SetUp() override
    {
        LayoutFixture::SetUp();
        m_pArea = std::make_unique<QWidget>();
        m_pArea->resize(kArea, kArea);
        for (int i = 0; i < 64; ++i)
        {
            // The area owns the windows as their parent. The list keeps plain pointers, which are
            // valid only as long as the area lives.
            auto* window = new QWidget(m_pArea.get());
            window->setObjectName(QStringLiteral("window%1").arg(i));
            m_windows << window;
        }
    }
    void TearDown() override
    {
        // The manager goes first because it was given pointers to the area and the windows.
        // Resetting the area then deletes the windows with it, and the base fixture is taken down
        // last.
        m_manager.reset();
        m_pArea.reset();
        LayoutFixture::TearDown();
    }
    // The widgets argument is the length of the prefix handed over: 9 passes windows 0 to 8. The
    // remaining windows are still children of the area but unknown to the manager.
    void Init(SplitType type, int widgets = 64)
    {
        m_manager = std::make_unique<Manager>();
        m_manager->Init({Manager::DefaultLayoutPath(), Manager::CustomLayoutPath()}, m_pArea.get(),
                        m_windows.mid(0, widgets), type);
        m_pArea->show();
        Settle();
    }
    void Settle()
    {
        if (m_pArea->layout() != nullptr)
        {
            // Activating the layout applies pending geometry at once instead of waiting for the
            // event loop. Without it a test that reads geometry right after a change could see the
            // old rectangles. The area may have no layout at all, hence the null check.
            m_pArea->layout()->activate();
        }
    }
    std::vector<int> Shown() const
    {
        std::vector<int> shown;
        for (int i = 0; i < m_windows.size(); ++i)
        {
            // Visibility is asked relative to the area, so the answer depends on whether the
            // window itself was hidden and not on the state of the area on screen.
            if (m_windows[i]->isVisibleTo(m_pArea.get()))
            {
                shown.push_back(i);
            }
        }
        return shown;
    }
    QWidget* W(int i) const { return m_windows[i]; }
    // The id of a window is its place in the list. A null pointer or a foreign widget gives -1,
    // which no expected id equals.
    int Id(QWidget* widget) const { return int(m_windows.indexOf(widget)); }

    std::unique_ptr<QWidget> m_pArea;
    QList<QWidget*> m_windows;
    std::unique_ptr<Manager> m_manager;
};

TEST_F(SplitManagerTest, EveryStandardLayoutFromTheStagedFile)
{
    // One manager runs through the whole table, so each layout replaces the one before. Going from
    // type 8 with 16 windows to type 9 with 10 also proves that windows 10 to 15 are hidden again.
    Init(SplitType(1));
    for (const StandardLayout& layout : StandardLayouts())
    {
        const auto type = SplitType(layout.type);
        ASSERT_TRUE(m_manager->ReDisplay(type)) << layout.type;
        Settle();
        EXPECT_EQ(m_manager->GetCurrentSplitType(), type);
        const std::vector<QRect> rects = ExpectedRects(layout);
        // Fatal on purpose: the loop below indexes the rectangles by window id up to the table's
        // count, so a shorter list must stop the test first.
        ASSERT_EQ(int(rects.size()), layout.windows) << layout.type;
        for (int id = 0; id < 64; ++id)
        {
            if (id < layout.windows)
            {
                EXPECT_TRUE(W(id)->isVisibleTo(m_pArea.get())) << layout.type << " window " << id;
                EXPECT_EQ(W(id)->geometry(), rects[size_t(id)]) << layout.type << " window " << id;
                int rowSpan = 0;
                int columnSpan = 0;
                m_manager->GetWidgetSpan(W(id), rowSpan, columnSpan);
                // Dividing the pixel size by the unit gives back the span: 560 / 280 = 2 for
                // window 0 of type 3. QSize takes the width first, so the columns come before the
                // rows here although GetWidgetSpan returns the rows first.
                EXPECT_EQ(QSize(columnSpan, rowSpan), rects[size_t(id)].size() / (kArea / layout.grid))
                    << layout.type << " window " << id;
            }
            else
            {
                EXPECT_FALSE(W(id)->isVisibleTo(m_pArea.get())) << layout.type << " window " << id;
            }
        }
        // Three different counts: the windows placed, the side of the grid and the cells of the
        // full grid. For type 3 they are 6, 3 and 9.
        EXPECT_EQ(m_manager->GetWndCountByType(type), layout.windows);
        EXPECT_EQ(m_manager->GetXPlayWndCountByType(type), layout.grid);
        EXPECT_EQ(m_manager->GetVirtualWndCountByType(type), layout.grid * layout.grid);
    }
}

TEST_F(SplitManagerTest, SuitableLayoutForANumberOfWindows)
{
    // With at most 64 windows, by the smallest number wanted.
    const struct
    {
        int from;
        int to;
        int type;
    } bands[] = {{-3, 1, 1},   {2, 4, 2},    {5, 6, 3},    {7, 8, 5},    {9, 9, 4},    {10, 10, 6},
                 {11, 13, 7},  {14, 14, 11}, {15, 16, 8},  {17, 17, 12}, {18, 19, 13}, {20, 22, 14},
                 {23, 25, 15}, {26, 32, 16}, {33, 64, 17}, {65, 70, 0}};
    // The expected type is the layout with the fewest windows that still holds the number wanted.
    // For 7 that is type 5 with 8 windows. On a tie the lower type wins: types 6 and 9 both have
    // 10 windows and 10 gives 6. From 65 on nothing is large enough and the answer is 0.
    for (const auto& band : bands)
    {
        for (int minimum = band.from; minimum <= band.to; ++minimum)
        {
            EXPECT_EQ(int(Manager::GetSuitableLayoutType(minimum, 64)), band.type) << minimum;
        }
    }
    // The second argument caps the window count. Wanting 14 with a cap of 16 finds the 14 of type
    // 11. Wanting 5 with a cap of 4 fails because the next count is 6, and 11 with a cap of 12
    // fails because the next is 13.
    EXPECT_EQ(int(Manager::GetSuitableLayoutType(14, 16)), 11);
    EXPECT_EQ(int(Manager::GetSuitableLayoutType(5, 4)), 0);
    EXPECT_EQ(int(Manager::GetSuitableLayoutType(11, 12)), 0);
    // The extreme values check that the search does not depend on arithmetic that would overflow.
    EXPECT_EQ(int(Manager::GetSuitableLayoutType(INT_MIN, INT_MAX)), 1);
}

TEST_F(SplitManagerTest, AStandardLayoutShownAgainIsKeptACustomOneLaidOutAgain)
{
    WriteText(CustomFile(), QByteArray::fromStdString(CustomDocument(CustomEntry(201, "Mine", 2, 3))));
    Init(SplitType(4));
    // A QPointer becomes null when its object is deleted. It therefore tells a kept layout from a
    // rebuilt one even if the new object were placed at the old address, which a plain pointer
    // could not do.
    QPointer<QLayout> first = m_pArea->layout();
    EXPECT_TRUE(m_manager->ReDisplay(SplitType(4)));
    EXPECT_EQ(m_pArea->layout(), first.data());

    EXPECT_TRUE(m_manager->ReDisplay(SplitType(201)));
    QPointer<QLayout> custom = m_pArea->layout();
    // Showing the custom layout deletes the layout object of the standard one.
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(m_manager->ReDisplay(SplitType(201)));
    EXPECT_TRUE(custom.isNull());
    Settle();
    // A custom name carries no count: only the placed windows show.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Window 5 is in row 1, column 2 of two rows and three columns: 840 / 3 = 280 wide, 840 / 2 =
    // 420 high, so x is 560 and y is 420.
    EXPECT_EQ(W(5)->geometry(), QRect(560, 420, 280, 420));
    EXPECT_EQ(m_manager->GetWndCountByType(SplitType(201)), 6);
    // The grid side is answered for standard types only; a custom type gives 0 even though its
    // layout is known.
    EXPECT_EQ(m_manager->GetXPlayWndCountByType(SplitType(201)), 0);

    // A type without a layout becomes current and changes nothing else.
    QPointer<QLayout> shown = m_pArea->layout();
    EXPECT_FALSE(m_manager->ReDisplay(SplitType(203)));
    EXPECT_EQ(int(m_manager->GetCurrentSplitType()), 203);
    EXPECT_EQ(m_pArea->layout(), shown.data());
    EXPECT_EQ(Shown().size(), 6u);
    // The overload that takes a name also answers false when no layout matches.
    EXPECT_FALSE(m_manager->ReDisplay(std::string("no such layout")));
}

TEST_F(SplitManagerTest, MaximiseAndRestore)
{
    Init(SplitType(2));
    m_manager->ShowMaximized(W(3));
    Settle();
    EXPECT_EQ(Shown(), (std::vector<int>{3}));
    // The maximised window takes the whole area while the others are hidden, not just covered, as
    // the list of shown windows proves.
    EXPECT_EQ(W(3)->geometry(), QRect(0, 0, kArea, kArea));
    EXPECT_TRUE(m_manager->Maximized(W(3)));
    EXPECT_FALSE(m_manager->Maximized(W(0)));
    m_manager->ShowNormal();
    Settle();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    // Restoring brings back the 2 x 2 grid, in which window 3 is the lower right quarter.
    EXPECT_EQ(W(3)->geometry(), QRect(420, 420, 420, 420));
    EXPECT_FALSE(m_manager->Maximized(W(3)));

    // The same standard type shown while maximised is laid out again.
    m_manager->ShowMaximized(W(1));
    EXPECT_TRUE(m_manager->Maximized(W(1)));
    // The current type is still 2 here, so the rule that keeps a standard layout shown again must
    // not apply while a window is maximised. Otherwise three windows would stay hidden.
    EXPECT_TRUE(m_manager->ReDisplay(SplitType(2)));
    Settle();
    EXPECT_FALSE(m_manager->Maximized(W(1)));
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));

    // The 1 x 1 layout neither maximises nor restores.
    ASSERT_TRUE(m_manager->ReDisplay(SplitType(1)));
    // The same layout object has to survive both calls, which shows that they return without
    // rebuilding anything.
    QPointer<QLayout> single = m_pArea->layout();
    m_manager->ShowMaximized(W(0));
    EXPECT_FALSE(m_manager->Maximized(W(0)));
    m_manager->ShowNormal();
    EXPECT_EQ(m_pArea->layout(), single.data());
    EXPECT_EQ(Shown(), (std::vector<int>{0}));
}

TEST_F(SplitManagerTest, NeighboursInThreeByThreeSix)
{
    Init(SplitType(3));
    using D = Manager::Direction;
    // The grid is 0 0 1 over 0 0 2 over 3 4 5. Next and previous follow the ids and wrap around at
    // the ends. Up and down look from the window's cell, and down from the large window 0 gives 3,
    // under its left edge. At the border, or for an unknown direction such as 7, the window itself
    // comes back.
    const struct
    {
        int from;
        D direction;
        int to;
    } rows[] = {
        {5, Manager::DIRECTION_NEXT, 0},     {0, Manager::DIRECTION_PREVIOUS, 5}, {2, Manager::DIRECTION_NEXT, 3},
        {3, Manager::DIRECTION_PREVIOUS, 2}, {3, Manager::DIRECTION_UP, 0},       {4, Manager::DIRECTION_UP, 0},
        {5, Manager::DIRECTION_UP, 2},       {2, Manager::DIRECTION_UP, 1},       {0, Manager::DIRECTION_DOWN, 3},
        {1, Manager::DIRECTION_DOWN, 2},     {2, Manager::DIRECTION_DOWN, 5},     {1, Manager::DIRECTION_UP, 1},
        {0, Manager::DIRECTION_UP, 0},       {4, Manager::DIRECTION_DOWN, 4},     {4, D(7), 4},
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(Id(m_manager->GetWidget(W(row.from), row.direction)), row.to)
            << row.from << " direction " << int(row.direction);
    }
    // Windows the layout does not place have no neighbour.
    EXPECT_EQ(m_manager->GetWidget(W(6), Manager::DIRECTION_NEXT), nullptr);
    // A null widget and a manager on which Init was never called both give null, in contrast to
    // the window itself that is returned at the border of a grid.
    EXPECT_EQ(m_manager->GetWidget(nullptr, Manager::DIRECTION_NEXT), nullptr);
    Manager empty;
    EXPECT_EQ(empty.GetWidget(W(0), Manager::DIRECTION_NEXT), nullptr);
}

TEST_F(SplitManagerTest, PlacementEndsAtTheFirstMissingWidget)
{
    // Sixteen cells and nine widgets: windows 0 to 8 placed, the rest of the grid empty.
    for (int i = 9; i < m_windows.size(); ++i)
    {
        // Showing the area also shows the children that were not hidden explicitly. Without this,
        // windows 9 to 63 would turn up in Shown although the manager never touched them.
        W(i)->hide();  // not the manager's
    }
    Init(SplitType(8), 9);
    EXPECT_EQ(m_pArea->layout()->count(), 9);
    // Four columns give a unit of 840 / 4 = 210, and window 8 opens row 2, so y is 420. The size
    // comes from the full 4 x 4 grid: the empty cells keep their room.
    EXPECT_EQ(W(8)->geometry(), QRect(0, 420, 210, 210));
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

    // A null among the widgets ends the placement there; the windows before it stay.
    QList<QWidget*> withGap = m_windows.mid(0, 9);
    // Only the list given to the second manager has the gap. The fixture's list stays complete, so
    // the window lookups still work.
    withGap[3] = nullptr;
    Manager manager;
    manager.Init({Manager::DefaultLayoutPath()}, m_pArea.get(), withGap, SplitType(4));
    // The layout has nine cells, but placement stops at id 3, which leaves windows 0, 1 and 2.
    EXPECT_EQ(m_pArea->layout()->count(), 3);
    // Next from the last placed window names the gap: no widget.
    EXPECT_EQ(manager.GetWidget(W(2), Manager::DIRECTION_NEXT), nullptr);
}

TEST_F(SplitManagerTest, SpacerCellsStayEmpty)
{
    WriteText(CustomFile(), QByteArray::fromStdString(CustomDocument(CustomEntry(400, "View", 2, 2, 1))));
    Init(SplitType(400));
    QLayout* layout = m_pArea->layout();
    // A spacer is an item of the layout like a window, so the four cells give four items. Fatal,
    // because the loop relies on a layout that was really built.
    ASSERT_EQ(layout->count(), 4);
    int spacers = 0;
    for (int i = 0; i < layout->count(); ++i)
    {
        // The spacerItem call returns null for items that hold a widget, so the sum counts the
        // spacers alone.
        spacers += layout->itemAt(i)->spacerItem() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(spacers, 1);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    // Four cells less one spacer leave three windows, and the stored count agrees with what is
    // shown.
    EXPECT_EQ(m_manager->GetWndCountByType(SplitType(400)), 3);
}

TEST_F(SplitManagerTest, CustomWindowCounts)
{
    WriteText(CustomFile(), QByteArray::fromStdString(CustomDocument(CustomEntry(202, "no count", 2, 2, 0, false))));
    Init(SplitType(2));
    // Two answers to keep apart: 0 means there is no layout of that type, -1 means the layout
    // exists but its entry carries no count. The number of grid cells does not need that entry, so
    // it is still 2 * 2 = 4 for type 202.
    EXPECT_EQ(m_manager->GetWndCountByType(SplitType(201)), 0);
    EXPECT_EQ(m_manager->GetWndCountByType(SplitType(202)), -1);
    EXPECT_EQ(m_manager->GetVirtualWndCountByType(SplitType(202)), 4);
    EXPECT_EQ(m_manager->GetVirtualWndCountByType(SplitType(201)), 0);
    EXPECT_EQ(m_manager->GetXPlayWndCountByType(SplitType(16)), 7);
    EXPECT_EQ(m_manager->GetXPlayWndCountByType(SplitType(300)), 0);
    EXPECT_EQ(m_manager->GetLayoutNameByType(SplitType(202)), QStringLiteral("no count"));
    EXPECT_EQ(m_manager->GetLayoutNameByType(SplitType(203)), QString());
}

// The editor's changes: added, modified (within and beyond 16 windows), deleted, and others.
TEST_F(SplitManagerTest, CustomLayoutEditorChanges)
{
    QStringList told;
    // Takes the place of the user and records each message as title, bar and text, with a question
    // mark added for questions. The test can then compare both the wording and the number of
    // messages.
    CWarningDlg::SetAnswerProvider([&](const QString& title, const QString& text, bool question) {
        told << title + QLatin1Char('|') + text + (question ? QStringLiteral("?") : QString());
        return 0;
    });
    WriteText(CustomFile(), QByteArray::fromStdString(CustomDocument(CustomEntry(201, "A", 2, 2))));
    Init(SplitType(201));
    EXPECT_EQ(Shown().size(), 4u);

    // Added: the new layout is read; the one shown stays as it is.
    WriteText(CustomFile(),
              QByteArray::fromStdString(CustomDocument(CustomEntry(201, "A", 2, 2) + CustomEntry(202, "B", 3, 3))));
    QPointer<QLayout> shown = m_pArea->layout();
    // The file has to be written before the call, since the manager reads it again here. After the
    // change and the type come the flag that allows more than 16 windows and the number of windows
    // that are playing.
    m_manager->OnCustomLayoutConfigChanged(CUSTOM_LAYOUT_ADDED, SplitType(202), false, 0);
    EXPECT_EQ(m_manager->GetLayoutNameByType(SplitType(202)), QStringLiteral("B"));
    EXPECT_EQ(m_pArea->layout(), shown.data());

    // Modified, the layout shown, at most 16 windows: shown anew.
    WriteText(CustomFile(),
              QByteArray::fromStdString(CustomDocument(CustomEntry(201, "A", 3, 4) + CustomEntry(202, "B", 3, 3))));
    m_manager->OnCustomLayoutConfigChanged(CUSTOM_LAYOUT_MODIFIED, SplitType(201), false, 0);
    // Three rows of four windows replace the former four: 12 is within the limit, so the new shape
    // is on screen without a message.
    EXPECT_EQ(Shown().size(), 12u);
    // Modified, another layout than the one shown: read, not shown.
    m_manager->OnCustomLayoutConfigChanged(CUSTOM_LAYOUT_MODIFIED, SplitType(202), false, 0);
    EXPECT_EQ(int(m_manager->GetCurrentSplitType()), 201);
    EXPECT_EQ(Shown().size(), 12u);

    // Modified beyond 16 windows: told, display kept, unless many windows are allowed.
    WriteText(CustomFile(),
              QByteArray::fromStdString(CustomDocument(CustomEntry(201, "A", 5, 4) + CustomEntry(202, "B", 3, 3))));
    // Five rows of four are 20 windows, above 16. The manager tells the user once and leaves the
    // 12 windows on screen.
    m_manager->OnCustomLayoutConfigChanged(CUSTOM_LAYOUT_MODIFIED, SplitType(201), false, 0);
    EXPECT_EQ(told, QStringList{QStringLiteral("Information|Playback window count cannot more than 16.")});
    EXPECT_EQ(Shown().size(), 12u);
    m_manager->OnCustomLayoutConfigChanged(CUSTOM_LAYOUT_MODIFIED, SplitType(201), true, 0);
    // With the flag set the same 20 windows are shown, and the unchanged message count proves that
    // nobody was told again.
    EXPECT_EQ(Shown().size(), 20u);
    EXPECT_EQ(told.size(), 1);

    // Deleted, the layout shown: the suitable standard layout for the windows that play, at least 4.
    for (const auto& row : {std::pair<int, int>{7, 5}, {2, 2}, {0, 2}, {33, 17}})
    {
        // A row pairs the number of playing windows with the type expected after the deletion. 7
        // gives type 5 with 8 windows; 2 and 0 are raised to 4 and give type 2; 33 needs the 64
        // windows of type 17. The previous round removed layout 202, so it has to be written,
        // loaded and shown again first.
        WriteText(CustomFile(),
                  QByteArray::fromStdString(CustomDocument(CustomEntry(201, "A", 2, 2) + CustomEntry(202, "B", 3, 3))));
        ASSERT_TRUE(m_manager->ReLoadCustomLayout(CustomFile()));
        ASSERT_TRUE(m_manager->ReDisplay(SplitType(202)));
        WriteText(CustomFile(), QByteArray::fromStdString(CustomDocument(CustomEntry(201, "A", 2, 2))));
        m_manager->OnCustomLayoutConfigChanged(CUSTOM_LAYOUT_DELETED, SplitType(202), false, row.first);
        EXPECT_EQ(int(m_manager->GetCurrentSplitType()), row.second) << row.first;
        EXPECT_EQ(m_manager->GetLayoutNameByType(SplitType(202)), QString()) << row.first;
    }
    // Deleted, another layout: the one shown stays.
    m_manager->ReDisplay(SplitType(201));
    WriteText(CustomFile(), QByteArray::fromStdString(CustomDocument(CustomEntry(201, "A", 2, 2))));
    m_manager->OnCustomLayoutConfigChanged(CUSTOM_LAYOUT_DELETED, SplitType(203), false, 9);
    EXPECT_EQ(int(m_manager->GetCurrentSplitType()), 201);

    // Another change number does nothing, not even read the file.
    WriteText(CustomFile(), QByteArray::fromStdString(CustomDocument(std::string())));
    // The file no longer has any entry at this point. That the name is still known afterwards
    // proves the file was not read.
    m_manager->OnCustomLayoutConfigChanged(CustomLayoutChangeType(3), SplitType(201), false, 0);
    EXPECT_EQ(m_manager->GetLayoutNameByType(SplitType(201)), QStringLiteral("A"));
    // Reloading forgets a removed layout and keeps the standard ones.
    EXPECT_TRUE(m_manager->ReLoadCustomLayout(CustomFile()));
    EXPECT_EQ(m_manager->GetLayoutNameByType(SplitType(201)), QString());
    EXPECT_EQ(m_manager->GetVirtualWndCountByType(SplitType(17)), 64);
}

// Reading the custom file again replaces the stored custom layouts, the one on screen among them;
// moving between windows then follows the grid on screen until a layout is shown anew. The ways
// there: the layout picker's reload, the editor's changes of a layout not on screen, and its
// change of the one on screen beyond 16 windows, which leaves the display as it is.
TEST_F(SplitManagerTest, NeighboursFollowTheGridOnScreenWhenTheCustomFileIsReadAgain)
{
    // The step beyond 16 windows tells the user something, so the message is answered here. Its
    // text is checked in the test of the editor's changes.
    CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 0; });
    const std::string shown = CustomEntry(201, "A", 2, 2);
    WriteText(CustomFile(), QByteArray::fromStdString(CustomDocument(shown + CustomEntry(202, "B", 3, 3))));
    Init(SplitType(201));
    // A step writes its file first and then runs the action that makes the manager read it. The
    // name appears in the failure output.
    struct Step
    {
        const char* name;
        std::string file;
        std::function<void()> read;
    };
    // The steps run in order on one manager and build on each other. None of them shows a layout,
    // so the first 2 x 2 grid stays on screen throughout.
    const std::vector<Step> steps = {
        {"picker reload, unchanged file", CustomDocument(shown + CustomEntry(202, "B", 3, 3)),
         [&] { ASSERT_TRUE(m_manager->ReLoadCustomLayout(CustomFile())); }},
        {"picker reload, the layout on screen now one row",
         CustomDocument(CustomEntry(201, "A", 1, 4) + CustomEntry(202, "B", 3, 3)),
         [&] { ASSERT_TRUE(m_manager->ReLoadCustomLayout(CustomFile())); }},
        {"editor added another", CustomDocument(shown + CustomEntry(202, "B", 3, 3) + CustomEntry(203, "C", 1, 2)),
         [&] { m_manager->OnCustomLayoutConfigChanged(CUSTOM_LAYOUT_ADDED, SplitType(203), false, 0); }},
        {"editor modified another", CustomDocument(shown + CustomEntry(202, "B", 2, 3)),
         [&] { m_manager->OnCustomLayoutConfigChanged(CUSTOM_LAYOUT_MODIFIED, SplitType(202), false, 0); }},
        {"editor deleted another", CustomDocument(shown),
         [&] { m_manager->OnCustomLayoutConfigChanged(CUSTOM_LAYOUT_DELETED, SplitType(202), false, 4); }},
        {"editor modified the one on screen beyond 16 windows", CustomDocument(CustomEntry(201, "A", 5, 4)),
         [&] { m_manager->OnCustomLayoutConfigChanged(CUSTOM_LAYOUT_MODIFIED, SplitType(201), false, 4); }},
        {"the layout on screen gone from the file", CustomDocument(std::string()),
         [&] { ASSERT_TRUE(m_manager->ReLoadCustomLayout(CustomFile())); }},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        WriteText(CustomFile(), QByteArray::fromStdString(step.file));
        // A failed ASSERT inside one of these lambdas leaves only the lambda, not the test, so the
        // checks below still run for that step.
        step.read();
        ASSERT_EQ(int(m_manager->GetCurrentSplitType()), 201);
        ASSERT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
        // The 2 x 2 grid on screen: 0 1 over 2 3.
        EXPECT_EQ(Id(m_manager->GetWidget(W(0), Manager::DIRECTION_DOWN)), 2);
        // With the stored layout as one row of four, up from 3 would give 3 itself. The answer 1
        // can only come from the grid on screen.
        EXPECT_EQ(Id(m_manager->GetWidget(W(3), Manager::DIRECTION_UP)), 1);
        EXPECT_EQ(Id(m_manager->GetWidget(W(3), Manager::DIRECTION_NEXT)), 0);
        EXPECT_EQ(Id(m_manager->GetWidget(W(0), Manager::DIRECTION_PREVIOUS)), 3);
        // Window 4 is not placed on screen. It has to stay without a neighbour even after the step
        // whose stored layout has 20 windows and would place it.
        EXPECT_EQ(m_manager->GetWidget(W(4), Manager::DIRECTION_NEXT), nullptr);
    }
    // Shown anew, the layout read last is the one the neighbours follow: here one row of four.
    WriteText(CustomFile(), QByteArray::fromStdString(CustomDocument(CustomEntry(201, "A", 1, 4))));
    m_manager->OnCustomLayoutConfigChanged(CUSTOM_LAYOUT_MODIFIED, SplitType(201), false, 4);
    // In the 2 x 2 grid down from 0 gave 2. One row has nothing below, so the window itself comes
    // back and proves that the new layout is in use.
    EXPECT_EQ(Id(m_manager->GetWidget(W(0), Manager::DIRECTION_DOWN)), 0);
    EXPECT_EQ(Id(m_manager->GetWidget(W(1), Manager::DIRECTION_NEXT)), 2);
}

// The configurable layouts held, in the store's order of adding.
TEST_F(SplitManagerTest, CustomLayoutTypesInStoreOrder)
{
    WriteText(CustomFile(),
              QByteArray::fromStdString(CustomDocument(CustomEntry(203, "c", 1, 2) + CustomEntry(300, "p", 1, 1) +
                                                       CustomEntry(201, "a", 1, 1))));
    Init(SplitType(2));
    // The list starts with a value that must vanish, which shows that the call replaces the
    // content and does not append to it.
    QVector<SplitType> types{SplitType(99)};
    m_manager->GetCustomLayoutType(types);
    // 203 comes before 201 as in the file, so the order is not numeric. Type 300 is loaded too but
    // is not among the types returned.
    EXPECT_EQ(types, (QVector<SplitType>{SplitType(203), SplitType(201)}));
}

class SaveAsTest : public LayoutFixture
{
protected:
    // A 201 entry named in Chinese and a 400 entry whose last cell is a spacer.
    static QByteArray Original()
    {
        // The names are spelled as UTF-8 bytes. A hex escape takes in as many hex digits as follow
        // it, so a letter from a to f right after one would become part of the byte; the blank and
        // the t here end it.
        return QByteArray::fromStdString(CustomDocument(
            CustomEntry(201, "\xe5\xb8\x83\xe5\xb1\x80 \xc3\xa9t\xc3\xa9", 2, 2) + CustomEntry(400, "View", 2, 2, 1)));
    }
    static QByteArray EntryOf(const QByteArray& document, int type)
    {
        // The tags belong to the search key, so that type 20 would not be found within 201. It
        // matches only a document that writes the element without blanks.
        const QByteArray key = "<Type>" + QByteArray::number(type) + "</Type>";
        const int at = int(document.indexOf(key));
        if (at < 0)
        {
            return QByteArray();
        }
        // From the type the search goes back to the nearest opening tag and forward to the nearest
        // closing one, which encloses exactly the entry around it. The length of the closing tag
        // is added because indexOf gives its start.
        const int begin = int(document.lastIndexOf("<ElementConfig>", at));
        const int end = int(document.indexOf("</ElementConfig>", at));
        return document.mid(begin, end + int(strlen("</ElementConfig>")) - begin);
    }
};

TEST_F(SaveAsTest, SpacersAndOtherEntriesSurvive)
{
    WriteText(CustomFile(), Original());
    Manager manager;
    // Loading and saving need neither an area nor widgets, and type 0 names no layout to show.
    manager.Init({CustomFile()}, nullptr, {}, SplitType(0));
    ASSERT_TRUE(manager.CustomLayoutConfigSaveAs(SplitType(400), SplitType(400), CustomFile()));

    // A second store reads the file from disk, so the checks see what was written and not what the
    // manager holds in memory.
    CElementConfigManager store;
    ASSERT_TRUE(Manager::Load(CustomFile(), &store));
    const ElementConfig* named = store.GetLayoutElementConfig(SplitType(201));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->m_strName, "\xe5\xb8\x83\xe5\xb1\x80 \xc3\xa9t\xc3\xa9");
    EXPECT_EQ(named->Size(), 4);
    const ElementConfig* view = store.GetLayoutElementConfig(SplitType(400));
    ASSERT_NE(view, nullptr);
    // Saving names the entry after its target type: the former name View is replaced by 400.
    EXPECT_EQ(view->m_strName, "400");
    EXPECT_EQ(view->GetLayoutWndCount(), 3);
    ASSERT_EQ(view->Size(), 4);
    EXPECT_TRUE(view->GetElementItem(3)->IsSpacer());
    EXPECT_EQ(view->GetElementItem(0)->name, "QWidget");
    EXPECT_EQ(view->m_strRowStretch, "1,1");

    // The file holds the name as UTF-8 (no declaration), the new entry last, in the writers' order.
    const QByteArray saved = ReadBytes(CustomFile());
    EXPECT_TRUE(saved.contains("\xe5\xb8\x83\xe5\xb1\x80"));
    EXPECT_FALSE(saved.startsWith("<?xml"));
    const QByteArray entry = EntryOf(saved, 400);
    EXPECT_GT(saved.indexOf(entry), saved.indexOf(EntryOf(saved, 201)));
    int last = -1;
    for (const char* tag : {"<Name>400</Name>", "<Type>400</Type>", "<WndSize>3</WndSize>", "<rowstretch>",
                            "<columnstretch>", "<ElementItems>", "<Element "})
    {
        // A missing tag gives -1, which is never greater than the last position, so the loop
        // checks that the tags are present as well as their order.
        const int at = int(entry.indexOf(tag));
        EXPECT_GT(at, last) << tag;
        last = at;
    }
}

TEST_F(SaveAsTest, SavedUnderAnotherTypeReplacingEveryEntryOfIt)
{
    // Two entries of type 203 surround one of another type. Replacing only the first match would
    // leave the second behind.
    WriteText(CustomFile(), QByteArray::fromStdString(CustomDocument(CustomEntry(203, "old one", 1, 1) +
                                                                     CustomEntry(201, "keep", 1, 2) +
                                                                     CustomEntry(203, "old two", 2, 1))));
    Manager manager;
    // Only the standard layouts are loaded. The source is type 3 from there, while the custom file
    // is merely the target and its entries are not in this manager.
    manager.Init({DefaultFile()}, nullptr, {}, SplitType(0));
    ASSERT_TRUE(manager.CustomLayoutConfigSaveAs(SplitType(3), SplitType(203), CustomFile()));
    const QByteArray saved = ReadBytes(CustomFile());
    EXPECT_EQ(saved.count("<Type>203</Type>"), 1);
    EXPECT_FALSE(saved.contains("old one"));
    EXPECT_FALSE(saved.contains("old two"));
    EXPECT_TRUE(saved.contains("keep"));
    CElementConfigManager store;
    ASSERT_TRUE(Manager::Load(CustomFile(), &store));
    const ElementConfig* saved203 = store.GetLayoutElementConfig(SplitType(203));
    ASSERT_NE(saved203, nullptr);
    EXPECT_EQ(saved203->m_strName, "203");
    // The copy keeps the shape of type 3: nine grid cells with one window of span 2 make 9 - 3 = 6
    // windows.
    EXPECT_EQ(saved203->GetLayoutWndCount(), 6);
    EXPECT_EQ(saved203->GetLayoutVirtualWndCount(), 9);
    EXPECT_EQ(saved203->GetElementItem(0)->rowSpan, 2);
}

TEST_F(SaveAsTest, NothingWrittenWithoutTheSourceOrTheFile)
{
    WriteText(CustomFile(), Original());
    Manager manager;
    manager.Init({CustomFile()}, nullptr, {}, SplitType(0));
    // Type 202 is not loaded, so there is nothing to save. The file must stay the same byte for
    // byte, including the entry of the target type.
    EXPECT_FALSE(manager.CustomLayoutConfigSaveAs(SplitType(202), SplitType(400), CustomFile()));
    EXPECT_EQ(ReadBytes(CustomFile()), Original());

    ASSERT_TRUE(QFile::remove(CustomFile()));
    // The source layout is still in memory here, yet saving needs the existing file to put the
    // entry into. It fails and does not create a new one.
    EXPECT_FALSE(manager.CustomLayoutConfigSaveAs(SplitType(400), SplitType(400), CustomFile()));
    EXPECT_FALSE(QFile::exists(CustomFile()));
}

// A file declared in another code page keeps its declaration and its names.
TEST_F(SaveAsTest, DeclaredCodePageIsKept)
{
    // The name is given in the bytes of the declared code page, while the checks on loaded names
    // below use the UTF-8 bytes of the same text.
    const QByteArray gb =
        "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Config><ElementConfig><Name>\xb2\xbc\xbe\xd6"
        "</Name><Type>201</Type><WndSize>1</WndSize><rowstretch>1</rowstretch>"
        "<columnstretch>1</columnstretch><ElementItems><Element name=\"QWidget\" id=\"0\" row=\"0\""
        " column=\"0\" rowSpan=\"1\" columnSpan=\"1\"/></ElementItems></ElementConfig></Config>";
    WriteText(CustomFile(), gb);
    Manager manager;
    manager.Init({CustomFile()}, nullptr, {}, SplitType(0));
    EXPECT_EQ(manager.GetLayoutNameByType(SplitType(201)), QString::fromUtf8("\xe5\xb8\x83\xe5\xb1\x80"));
    // Saving under 202 makes 201 an entry that is only carried along. The checks that follow look
    // at that one, to see that rewriting the file does not convert its name.
    ASSERT_TRUE(manager.CustomLayoutConfigSaveAs(SplitType(201), SplitType(202), CustomFile()));
    const QByteArray saved = ReadBytes(CustomFile());
    EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
    EXPECT_TRUE(saved.contains("<Name>\xb2\xbc\xbe\xd6</Name>"));
    CElementConfigManager store;
    ASSERT_TRUE(Manager::Load(CustomFile(), &store));
    EXPECT_EQ(store.GetLayoutElementConfig(SplitType(201))->m_strName, "\xe5\xb8\x83\xe5\xb1\x80");
}
}  // namespace

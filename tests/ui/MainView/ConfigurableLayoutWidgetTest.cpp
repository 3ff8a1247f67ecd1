// The configurable layout grid: its cell rectangles at the editor's size (also as drawn), merging
// and dissolving cells by dragged selections, the types of new layouts, and what it reads from and
// writes into the custom layout file, writes refused included.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDomDocument>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTextStream>

#include <memory>
#include <vector>

#include "ConfigurableLayoutWidget.h"
#include "LayoutFileGuard.h"
#include "MainViewTestSupport.h"

namespace {
using namespace MainViewTest;
using SplitType = qKestrel::struSplitTypeData::SplitType;
using Cell = CConfigurableLayoutWidget::RectData;

// (row, column, row span, column span) of a cell.
struct Place
{
    int row;
    int column;
    int rowSpan;
    int columnSpan;
};

std::vector<Place> Places(const CConfigurableLayoutWidget& grid)
{
    std::vector<Place> places;
    for (const Cell& cell : grid.GetCells())
    {
        places.push_back({cell.row, cell.column, cell.rowSpan, cell.columnSpan});
    }
    return places;
}

std::string Text(const std::vector<Place>& places)
{
    std::string text;
    for (const Place& p : places)
    {
        text += "(" + std::to_string(p.row) + "," + std::to_string(p.column) + " " + std::to_string(p.rowSpan) + "x" +
                std::to_string(p.columnSpan) + ")";
    }
    return text;
}

QString Xml(const QDomElement& element)
{
    QString text;
    QTextStream stream(&text);
    element.save(stream, 0);
    return text;
}

void Send(QWidget* widget, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

class ConfigurableLayoutWidgetTest : public LayoutFixture
{
protected:
    void SetUp() override
    {
        LayoutFixture::SetUp();
        m_pGrid = std::make_unique<CConfigurableLayoutWidget>();
        m_pGrid->setFixedSize(676, 450);
    }
    void TearDown() override
    {
        m_pGrid.reset();
        LayoutFixture::TearDown();
    }
    void WriteCustom(const std::string& entries)
    {
        WriteText(CustomFile(), QByteArray::fromStdString(CustomDocument(entries)));
    }
    // The centre of unit cell (row, column).
    QPoint Centre(int row, int column) const
    {
        const int w = (m_pGrid->width() - 2) / m_pGrid->GetColumns();
        const int h = (m_pGrid->height() - 2) / m_pGrid->GetRows();
        return QPoint(column * w + w / 2, row * h + h / 2);
    }
    void Drag(QPoint from, QPoint to)
    {
        Send(m_pGrid.get(), QEvent::MouseButtonPress, from);
        Send(m_pGrid.get(), QEvent::MouseMove, (from + to) / 2);
        Send(m_pGrid.get(), QEvent::MouseMove, to);
        Send(m_pGrid.get(), QEvent::MouseButtonRelease, to);
    }
    void DragCells(int r1, int c1, int r2, int c2) { Drag(Centre(r1, c1), Centre(r2, c2)); }
    // The ElementConfig entries of the custom file.
    std::vector<QDomElement> Entries()
    {
        m_document = QDomDocument();
        EXPECT_TRUE(m_document.setContent(ReadBytes(CustomFile())));
        std::vector<QDomElement> entries;
        for (QDomElement e = m_document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        {
            entries.push_back(e);
        }
        return entries;
    }

    std::unique_ptr<CConfigurableLayoutWidget> m_pGrid;
    QDomDocument m_document;
};

// The unit cell sizes of the four grids and the cell rectangles they give, also as painted.
TEST_F(ConfigurableLayoutWidgetTest, CellRectanglesAtEditorSize)
{
    const struct
    {
        int size, width, height;
    } rows[] = {{3, 224, 149}, {4, 168, 112}, {5, 134, 89}, {6, 112, 74}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.size);
        m_pGrid->SetRowColParam(row.size, row.size);
        ASSERT_EQ(m_pGrid->GetCells().size(), row.size * row.size);
        const Cell& first = m_pGrid->GetCells().front();
        EXPECT_EQ(first.rect, QRect(QPoint(1, 1), QPoint(row.width, row.height)));
        const Cell& last = m_pGrid->GetCells().back();
        EXPECT_EQ(last.rect.bottomRight(), QPoint(row.size * row.width, row.size * row.height));
    }

    m_pGrid->SetRowColParam(3, 3);
    const Cell& cell = m_pGrid->GetCells()[1 * 3 + 2];
    EXPECT_EQ(cell.rect, QRect(QPoint(449, 150), QPoint(672, 298)));

    // Drawn: cell lines where the rectangles lie, the background inside, the selection in red.
    DragCells(1, 2, 1, 2);
    EXPECT_EQ(m_pGrid->GetSelection(), cell.rect);
    const QImage image = m_pGrid->grab().toImage();
    ASSERT_EQ(image.size(), QSize(676, 450));
    EXPECT_EQ(QColor(image.pixel(560, 224)), QColor(49, 49, 49)) << "inside a cell";
    EXPECT_EQ(QColor(image.pixel(449, 80)), QColor(35, 35, 35)) << "left edge of column 2, row 0";
    EXPECT_EQ(QColor(image.pixel(300, 150)), QColor(35, 35, 35)) << "top edge of row 1, column 1";
    EXPECT_EQ(QColor(image.pixel(449, 224)), QColor(213, 65, 65)) << "the selected cell's left edge";
    EXPECT_EQ(QColor(image.pixel(560, 298)), QColor(213, 65, 65)) << "the selected cell's bottom edge";
}

// Merging and dissolving: the cells and their order after each step.
TEST_F(ConfigurableLayoutWidgetTest, MergeAndUndoMerge)
{
    m_pGrid->SetRowColParam(3, 3);
    DragCells(0, 0, 1, 1);
    m_pGrid->ExecOpeartion(CConfigurableLayoutWidget::OPERATION_MERGE);
    EXPECT_EQ(Text(Places(*m_pGrid)), "(0,0 2x2)(0,2 1x1)(1,2 1x1)(2,0 1x1)(2,1 1x1)(2,2 1x1)");
    EXPECT_TRUE(m_pGrid->GetCells().front().merged);
    EXPECT_TRUE(m_pGrid->GetSelection().isNull());
    EXPECT_TRUE(m_pGrid->IsChanged());

    // A second Merge without a new drag does nothing.
    m_pGrid->ExecOpeartion(CConfigurableLayoutWidget::OPERATION_UNDO_MERGE);
    EXPECT_EQ(m_pGrid->GetCells().size(), 6);

    // A merge that overlaps the merged cell in part dissolves it.
    DragCells(1, 1, 2, 2);
    m_pGrid->ExecOpeartion(CConfigurableLayoutWidget::OPERATION_MERGE);
    EXPECT_EQ(Text(Places(*m_pGrid)), "(0,0 1x1)(0,1 1x1)(0,2 1x1)(1,0 1x1)(1,1 2x2)(2,0 1x1)");

    // One unit cell selected: red outline, and neither operation changes anything.
    DragCells(0, 2, 0, 2);
    EXPECT_EQ(m_pGrid->GetSelection(), m_pGrid->GetCells()[2].rect);
    for (const auto op : {CConfigurableLayoutWidget::OPERATION_MERGE, CConfigurableLayoutWidget::OPERATION_UNDO_MERGE})
    {
        m_pGrid->ExecOpeartion(op);
        EXPECT_EQ(Text(Places(*m_pGrid)), "(0,0 1x1)(0,1 1x1)(0,2 1x1)(1,0 1x1)(1,1 2x2)(2,0 1x1)");
    }

    // Undo Merge dissolves every merged cell the selection touches, wholly.
    m_pGrid->SetRowColParam(4, 4);
    DragCells(0, 0, 2, 2);
    m_pGrid->ExecOpeartion(CConfigurableLayoutWidget::OPERATION_MERGE);
    ASSERT_EQ(m_pGrid->GetCells().size(), 8);
    DragCells(0, 0, 0, 3);
    m_pGrid->ExecOpeartion(CConfigurableLayoutWidget::OPERATION_UNDO_MERGE);
    EXPECT_EQ(m_pGrid->GetCells().size(), 16);
    for (const Cell& cell : m_pGrid->GetCells())
    {
        EXPECT_FALSE(cell.merged);
    }
    EXPECT_FALSE(m_pGrid->IsChanged()) << "back to the grid as reset";
}

// Points on no cell and drags beyond the inner area.
TEST_F(ConfigurableLayoutWidgetTest, SelectionAtTheEdges)
{
    m_pGrid->SetRowColParam(3, 3);
    DragCells(0, 0, 0, 0);
    const QRect selected = m_pGrid->GetSelection();
    ASSERT_FALSE(selected.isNull());

    Drag(QPoint(0, 100), Centre(1, 1));
    EXPECT_EQ(m_pGrid->GetSelection(), selected) << "a press on x = 0 selects nothing";
    Drag(QPoint(674, 100), Centre(1, 1));
    EXPECT_EQ(m_pGrid->GetSelection(), selected) << "a start right of the last column selects nothing";

    // The pointer leaves the inner area: the last position inside it ends the drag.
    Send(m_pGrid.get(), QEvent::MouseButtonPress, Centre(0, 0));
    Send(m_pGrid.get(), QEvent::MouseMove, Centre(1, 1));
    Send(m_pGrid.get(), QEvent::MouseMove, QPoint(670, 440));
    Send(m_pGrid.get(), QEvent::MouseButtonRelease, QPoint(670, 440));
    EXPECT_EQ(m_pGrid->GetSelection(), m_pGrid->GetCells()[0].rect.united(m_pGrid->GetCells()[4].rect));
}

// The number of a new layout: the lowest free of 201 to 205, none with five.
TEST_F(ConfigurableLayoutWidgetTest, NewLayoutTypes)
{
    const struct
    {
        const char* name;
        std::vector<int> stored;
        int expected;
    } rows[] = {
        {"gap_taken_first", {201, 203}, 202},
        {"none", {}, 201},
        {"others_do_not_count", {300, 400, 3, 201}, 202},
        {"all_five", {201, 202, 203, 204, 205}, 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        std::string entries;
        for (const int type : row.stored)
        {
            entries += CustomEntry(type, "L" + std::to_string(type), 2, 2);
        }
        WriteCustom(entries);
        ASSERT_TRUE(m_pGrid->Init(CustomFile()));
        EXPECT_EQ(int(m_pGrid->GetNewCustomLayoutType()), row.expected);
    }

    // A removed number is given again (from all five).
    ASSERT_TRUE(m_pGrid->RemoveLayoutElementConfig(SplitType(202)));
    EXPECT_EQ(int(m_pGrid->GetNewCustomLayoutType()), 202);
}

// Reading: only 201 to 205 are listed, in file order, the last entry of a type winning; a layout
// is shown with its grid from the stretch texts.
TEST_F(ConfigurableLayoutWidgetTest, LoadsTheUsersLayouts)
{
    WriteCustom(CustomEntry(203, "Yard", 4, 4) + CustomEntry(300, "Primary", 2, 2) + CustomEntry(201, "Lobby", 3, 3) +
                CustomEntry(400, "View", 2, 2) + CustomEntry(3, "Std", 3, 3) + CustomEntry(203, "Gate", 2, 3));
    EXPECT_FALSE(m_pGrid->Init(QString()));
    ASSERT_TRUE(m_pGrid->Init(CustomFile()));
    QVector<CConfigurableLayoutWidget::LayoutConfigStruct> list;
    m_pGrid->GetCustomLayoutConfigs(list);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].name, QStringLiteral("Lobby"));
    EXPECT_EQ(list[0].type, 201);
    EXPECT_EQ(list[1].name, QStringLiteral("Gate"));

    QSignalSpy sizes(m_pGrid.get(), &CConfigurableLayoutWidget::SignalRowColChanged);
    m_pGrid->LoadLayoutElementConfig(SplitType(203));
    EXPECT_EQ(m_pGrid->GetRows(), 2);
    EXPECT_EQ(m_pGrid->GetColumns(), 3);
    EXPECT_EQ(m_pGrid->GetCells().size(), 6);
    EXPECT_FALSE(m_pGrid->IsChanged());
    ASSERT_EQ(sizes.size(), 1);
    EXPECT_EQ(sizes[0][0].toInt(), 2);
    m_pGrid->LoadLayoutElementConfig(SplitType(203));
    EXPECT_EQ(sizes.size(), 1) << "same size, no signal";

    // A type the widget does not take leaves the cells and clears the current layout.
    m_pGrid->LoadLayoutElementConfig(SplitType(300));
    EXPECT_EQ(m_pGrid->GetCells().size(), 6);
    EXPECT_EQ(int(m_pGrid->GetCurrentType()), 0);
    EXPECT_FALSE(m_pGrid->Save(QStringLiteral("nothing current")));

    // An empty row stretch text shows one row.
    WriteCustom(
        "<ElementConfig><Name>Flat</Name><Type>204</Type><WndSize>2</WndSize><rowstretch></rowstretch>"
        "<columnstretch>1,1</columnstretch><ElementItems>"
        "<Element name=\"QWidget\" id=\"0\" row=\"0\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"/>"
        "<Element name=\"QWidget\" id=\"1\" row=\"0\" column=\"1\" rowSpan=\"1\" columnSpan=\"1\"/>"
        "</ElementItems></ElementConfig>");
    m_pGrid->LoadLayoutElementConfig(SplitType(204));
    EXPECT_EQ(m_pGrid->GetRows(), 1);
    EXPECT_EQ(m_pGrid->GetColumns(), 2);
    EXPECT_EQ(m_pGrid->GetCells()[1].rect, QRect(QPoint(338, 1), QPoint(674, 448)));
}

// Writing: the merged 3 x 3 example as a new entry, a rewrite in place, other entries untouched,
// and a removal of the first of two entries of a type.
TEST_F(ConfigurableLayoutWidgetTest, SavesAndRemovesEntries)
{
    const std::string others = CustomEntry(300, "Primary", 2, 2) + CustomEntry(400, "View", 1, 2);
    WriteCustom(CustomEntry(201, "Lobby", 2, 2) + others);
    ASSERT_TRUE(m_pGrid->Init(CustomFile()));
    const std::vector<QDomElement> before = Entries();
    const QString otherText = Xml(before[1]) + Xml(before[2]);

    const SplitType type = m_pGrid->AddLayoutElementConfig(3, 3);
    ASSERT_EQ(int(type), 202);
    DragCells(0, 0, 1, 1);
    m_pGrid->ExecOpeartion(CConfigurableLayoutWidget::OPERATION_MERGE);
    ASSERT_TRUE(m_pGrid->IsChanged());
    ASSERT_TRUE(m_pGrid->Save(QStringLiteral("Merged")));
    EXPECT_FALSE(m_pGrid->IsChanged());

    std::vector<QDomElement> entries = Entries();
    ASSERT_EQ(entries.size(), 4u);
    const QString afterOthers = Xml(entries[1]) + Xml(entries[2]);
    EXPECT_EQ(afterOthers, otherText) << "other entries stay as they were";
    const QDomElement added = entries[3];
    const QStringList tags = [&] {
        QStringList list;
        for (QDomElement e = added.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        {
            list << e.tagName();
        }
        return list;
    }();
    EXPECT_EQ(tags.join(QLatin1Char(' ')), QStringLiteral("Name Type WndSize rowstretch columnstretch ElementItems"));
    EXPECT_EQ(added.firstChildElement("Name").text(), QStringLiteral("Merged"));
    EXPECT_EQ(added.firstChildElement("Type").text(), QStringLiteral("202"));
    EXPECT_EQ(added.firstChildElement("WndSize").text(), QStringLiteral("6"));
    EXPECT_EQ(added.firstChildElement("rowstretch").text(), QStringLiteral("1,1,1"));
    EXPECT_EQ(added.firstChildElement("columnstretch").text(), QStringLiteral("1,1,1"));
    const std::vector<Place> expected = {{0, 0, 2, 2}, {0, 2, 1, 1}, {1, 2, 1, 1},
                                         {2, 0, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1}};
    int id = 0;
    for (QDomElement e = added.firstChildElement("ElementItems").firstChildElement(); !e.isNull();
         e = e.nextSiblingElement(), ++id)
    {
        ASSERT_LT(id, 6);
        EXPECT_EQ(e.tagName(), QStringLiteral("Element"));
        EXPECT_EQ(e.attribute("name"), QStringLiteral("QWidget"));
        EXPECT_EQ(e.attribute("id").toInt(), id);
        EXPECT_EQ(e.attribute("row").toInt(), expected[id].row);
        EXPECT_EQ(e.attribute("column").toInt(), expected[id].column);
        EXPECT_EQ(e.attribute("rowSpan").toInt(), expected[id].rowSpan);
        EXPECT_EQ(e.attribute("columnSpan").toInt(), expected[id].columnSpan);
    }
    EXPECT_EQ(id, 6);

    // Rewritten in place: 201 becomes 4 x 4 under a new name, still the first entry.
    m_pGrid->LoadLayoutElementConfig(SplitType(201));
    m_pGrid->SetRowColParam(4, 4);
    ASSERT_TRUE(m_pGrid->SaveConfig(QStringLiteral("Lobby 4"), SplitType(201)));
    entries = Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].firstChildElement("Name").text(), QStringLiteral("Lobby 4"));
    EXPECT_EQ(entries[0].firstChildElement("WndSize").text(), QStringLiteral("16"));
    EXPECT_EQ(entries[0].firstChildElement("columnstretch").text(), QStringLiteral("1,1,1,1"));
    EXPECT_EQ(entries[0].lastChildElement().tagName(), QStringLiteral("ElementItems"));
    EXPECT_EQ(entries[0].elementsByTagName("ElementItems").size(), 1);
    EXPECT_EQ(entries[0].firstChildElement("ElementItems").childNodes().size(), 16);

    // Two entries of one type: the first leaves the file, the store forgets the type.
    WriteCustom(CustomEntry(203, "First", 2, 2) + CustomEntry(201, "Lobby", 2, 2) + CustomEntry(203, "Second", 3, 3));
    ASSERT_TRUE(m_pGrid->Init(CustomFile()));
    ASSERT_TRUE(m_pGrid->RemoveLayoutElementConfig(SplitType(203)));
    entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].firstChildElement("Name").text(), QStringLiteral("Second"));
    QVector<CConfigurableLayoutWidget::LayoutConfigStruct> list;
    m_pGrid->GetCustomLayoutConfigs(list);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].type, 201);
    EXPECT_FALSE(m_pGrid->RemoveLayoutElementConfig(SplitType(205))) << "no entry: nothing written";
}

// A file that refuses writes: neither a save nor a removal reports success, the cells still count
// as changed, the store keeps the layout and the file keeps its bytes; a missing file the same.
TEST_F(ConfigurableLayoutWidgetTest, WritesRefused)
{
    WriteCustom(CustomEntry(201, "Lobby", 3, 3) + CustomEntry(202, "Yard", 2, 2));
    m_pGrid->Init(CustomFile());
    m_pGrid->LoadLayoutElementConfig(SplitType(201));
    DragCells(0, 0, 1, 1);
    m_pGrid->ExecOpeartion(CConfigurableLayoutWidget::OPERATION_MERGE);
    const QByteArray bytes = ReadBytes(CustomFile());
    {
        CReadOnlyFile readOnly(CustomFile());
        if (!readOnly.Refuses())
        {
            GTEST_SKIP() << "this file system cannot refuse writes to the file";
        }
        EXPECT_FALSE(m_pGrid->Save(QStringLiteral("Lobby")));
        EXPECT_TRUE(m_pGrid->IsChanged());
        EXPECT_FALSE(m_pGrid->RemoveLayoutElementConfig(SplitType(202)));
        QVector<CConfigurableLayoutWidget::LayoutConfigStruct> list;
        m_pGrid->GetCustomLayoutConfigs(list);
        EXPECT_EQ(list.size(), 2);
        EXPECT_EQ(ReadBytes(CustomFile()), bytes);
    }
    ASSERT_TRUE(QFile::remove(CustomFile()));
    EXPECT_FALSE(m_pGrid->SaveConfig(QStringLiteral("Lobby"), SplitType(201)));
    EXPECT_FALSE(m_pGrid->RemoveLayoutElementConfig(SplitType(201)));
    EXPECT_FALSE(QFile::exists(CustomFile())) << "no write creates the file";
    EXPECT_TRUE(m_pGrid->IsChanged());
    // And written again once the file is back.
    WriteCustom(CustomEntry(201, "Lobby", 3, 3));
    EXPECT_TRUE(m_pGrid->Save(QStringLiteral("Lobby")));
    EXPECT_FALSE(m_pGrid->IsChanged());
}
}  // namespace

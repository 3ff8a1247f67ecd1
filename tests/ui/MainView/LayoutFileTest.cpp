// Split type names, the layout store, the layout file readers and the shipped layout files.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>

#include <time.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "ElementConfig.h"
#include "InterfaceSplitManager.h"
#include "MainViewTestSupport.h"
#include "TimingSupport.h"
#include "UiHelper.h"

namespace {
using namespace MainViewTest;
using Store = CElementConfigManager;
using SplitType = qKestrel::struSplitTypeData::SplitType;

// Builds a layout on the heap for a test to hand to a store, which the tests then leave to it
// without deleting the layout themselves. The layout name comes from the type table and is the key
// it is stored under, while the display name is free text. A type outside the table, such as 77,
// gets an empty key.
ElementConfig* Config(int type, const std::string& display = std::string())
{
    auto* config = new ElementConfig;
    config->m_nSplitType = type;
    config->m_strLayoutName = Store::GetTypeNameBySplitType(SplitType(type));
    config->m_strName = display;
    return config;
}

// Lists the stored types in the store's own order. A null entry becomes -100, a number no test
// here uses as a type, so a hole in the list fails the comparison instead of crashing the test.
std::vector<int> OrderOf(const Store& store)
{
    QVector<ElementConfig*> configs;
    store.GetElementConfigs(configs);
    std::vector<int> types;
    for (const ElementConfig* config : configs)
    {
        types.push_back(config != nullptr ? config->m_nSplitType : -100);
    }
    return types;
}

TEST(SplitTypeNames, TableBothWaysAndOutsideIt)
{
    const struct
    {
        int type;
        const char* name;
    } table[] = {
        {1, "1x1-1"},
        {2, "2x2-4"},
        {3, "3x3-6"},
        {4, "3x3-9"},
        {5, "4x4-8"},
        {6, "4x4-10"},
        {7, "4x4-13"},
        {8, "4x4-16"},
        {9, "5x5-10"},
        {10, "5x5-13"},
        {11, "5x5-14"},
        {12, "5x5-17"},
        {13, "5x5-19"},
        {14, "5x5-22"},
        {15, "5x5-25"},
        {16, "7x7-32"},
        {17, "8x8-64"},
        {201, "C_Split_1"},
        {202, "C_Split_2"},
        {203, "C_Split_3"},
        {204, "C_Split_4"},
        {205, "C_Split_5"},
        {300, "C_Split_PrimaryLiveView"},
        {301, "C_Split_SecondLiveView"},
        {302, "C_Split_ThirdLiveView"},
        {303, "C_Split_FourthLiveView"},
        {400, "C_Split_View"},
    };
    // Every row is converted in both directions, so a name and its number cannot drift apart.
    // Within the table all types above 17 are custom, but just 201 to 205 are configurable; 300 to
    // 303 and 400 are custom without being configurable.
    for (const auto& row : table)
    {
        EXPECT_EQ(Store::GetTypeNameBySplitType(SplitType(row.type)), row.name) << row.type;
        EXPECT_EQ(int(Store::GetSplitTypeByString(row.name)), row.type) << row.name;
        EXPECT_EQ(qKestrel::IsCustomSplitType(row.type), row.type > 17) << row.type;
        EXPECT_EQ(qKestrel::IsConfigurableCustomSplitType(row.type), row.type >= 201 && row.type <= 205) << row.type;
    }
    // These numbers sit at the borders of the table's ranges: 18 follows 17, 200 and 206 enclose
    // 201 to 205, 304 follows 303 and 401 follows 400. None counts as custom although several
    // exceed 17, so the check has to be for membership and not for a threshold.
    for (const int outside : {18, 0, -1, 200, 206, 304, 401})
    {
        EXPECT_EQ(Store::GetTypeNameBySplitType(SplitType(outside)), "") << outside;
        EXPECT_FALSE(qKestrel::IsCustomSplitType(outside)) << outside;
    }
    // The match is exact in case and length, and unknown text gives type 1 rather than an error. A
    // caller therefore cannot tell an unknown name from "1x1-1" by the result alone.
    for (const char* text : {"", "4X4-10", "C_SPLIT_1", "4x4-10 ", "Default"})
    {
        EXPECT_EQ(int(Store::GetSplitTypeByString(text)), 1) << text;
    }
}

TEST(LayoutStore, ReplacesByNameAndKeepsTheOrderOfAdding)
{
    Store store;
    store.AddElementConfig(Config(203, "a"));
    store.AddElementConfig(Config(2));
    store.AddElementConfig(Config(201, "b"));
    EXPECT_EQ(OrderOf(store), (std::vector<int>{203, 2, 201}));
    // The same layout again replaces the stored one and moves its type to the end.
    store.AddElementConfig(Config(203, "c"));
    EXPECT_EQ(OrderOf(store), (std::vector<int>{2, 201, 203}));
    EXPECT_EQ(store.GetLayoutElementConfig(SplitType(203))->m_strName, "c");
    // Looking up by name and by type must reach the same object, because the type is just another
    // way to the name: 203 stands for C_Split_3.
    EXPECT_EQ(store.GetElementConfig("C_Split_3"), store.GetLayoutElementConfig(SplitType(203)));

    // Deleting has to clear both the lookup and the order list; a type left in the list would show
    // up in OrderOf as a hole or a stale entry.
    store.DelLayoutElementConfig(SplitType(201));
    EXPECT_EQ(store.GetLayoutElementConfig(SplitType(201)), nullptr);
    EXPECT_EQ(OrderOf(store), (std::vector<int>{2, 203}));
    store.Erase("no such layout");  // converts to type 1, which the list does not hold
    EXPECT_EQ(OrderOf(store), (std::vector<int>{2, 203}));

    // Types outside the table share the empty name: the second replaces the first.
    store.AddElementConfig(Config(77, "first"));
    store.AddElementConfig(Config(78, "second"));
    EXPECT_EQ(store.GetElementConfig("")->m_strName, "second");

    store.Clear();
    EXPECT_TRUE(OrderOf(store).empty());
    EXPECT_EQ(store.GetElementConfig("2x2-4"), nullptr);
}

TEST(LayoutStore, CellsAndCoveredGridCells)
{
    ElementConfig config;
    EXPECT_EQ(config.GetLayoutVirtualWndCount(), 0);
    EXPECT_EQ(config.GetElementItem(0), nullptr);
    // The big cell covers 2 x 3 = 6 grid cells and the spacer, with its default spans, one more.
    // That gives the 7 expected below, so spacers count as covered cells too.
    ElementItem big;
    big.rowSpan = 2;
    big.columnSpan = 3;
    ElementItem spacer;
    spacer.name = "QSpacerItem";
    spacer.row = 2;
    config.AddElementItem(big);
    config.AddElementItem(spacer);
    EXPECT_EQ(config.Size(), 2);
    EXPECT_EQ(config.GetLayoutVirtualWndCount(), 7);
    EXPECT_TRUE(config.GetElementItem(1)->IsSpacer());
    // An index past the end or below zero gives null, so callers can probe an index without
    // checking the size first.
    EXPECT_EQ(config.GetElementItem(2), nullptr);
    EXPECT_EQ(config.GetElementItem(-1), nullptr);
}

class LayoutFileTest : public LayoutFixture
{
};

// The shipped standard file as staged by the build: no declaration, seventeen entries in the
// shipped order, each cell count its window count, six cells under the lower-case tag, and the
// same document compiled in.
TEST_F(LayoutFileTest, ShippedFilesAsStaged)
{
    const QByteArray bytes = ReadBytes(StagedLayoutFile("Default.xml"));
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.startsWith("<Config>"));
    EXPECT_EQ(bytes.count("<element "), 6);
    QFile embedded(QStringLiteral(":/template/Default.xml"));
    ASSERT_TRUE(embedded.open(QIODevice::ReadOnly));
    EXPECT_EQ(embedded.readAll(), bytes);
    // The compiled-in copy is stored compressed. QFile unpacks it while reading, which is why the
    // comparison above can be made byte for byte, whereas the raw resource data would not match.
    EXPECT_NE(QResource(QStringLiteral(":/template/Default.xml")).compressionAlgorithm(), QResource::NoCompression);

    Store store;
    ASSERT_TRUE(CInterfaceSplitManager::Load(StagedLayoutFile("Default.xml"), &store));
    // The shipped order is not numeric: type 8 stands between 5 and 6. The list keeps the order of
    // the file and must not be sorted.
    EXPECT_EQ(OrderOf(store), (std::vector<int>{1, 2, 3, 4, 5, 8, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    for (int type = 1; type <= 17; ++type)
    {
        const ElementConfig* config = store.GetLayoutElementConfig(SplitType(type));
        ASSERT_NE(config, nullptr) << type;
        const std::string name = Store::GetTypeNameBySplitType(SplitType(type));
        // The type name carries the expected numbers. For "4x4-13" stoi stops at the x and gives a
        // grid of 4, and the part after the dash gives 13 windows.
        const int grid = std::stoi(name);
        const int windows = std::stoi(name.substr(name.find('-') + 1));
        EXPECT_EQ(config->m_strName, name) << type;
        EXPECT_EQ(config->GetLayoutWndCount(), windows) << type;
        EXPECT_EQ(config->Size(), windows) << type;
        // The spans of all cells must add up to the full grid: the 13 cells of "4x4-13" cover 16
        // grid cells between them.
        EXPECT_EQ(config->GetLayoutVirtualWndCount(), grid * grid) << type;
        // One equal share for each row or column, so a grid of 4 expects "1,1,1,1". Type 1 is the
        // exception and carries "0".
        std::string stretch = "1";
        for (int i = 1; i < grid; ++i)
        {
            stretch += ",1";
        }
        EXPECT_EQ(config->m_strRowStretch, type == 1 ? "0" : stretch) << type;
        EXPECT_EQ(config->m_strColumnStretch, type == 1 ? "0" : stretch) << type;
        // The ids must follow the order of the cells from 0 without a gap, and the empty names
        // mean that no shipped cell is a spacer.
        for (int i = 0; i < config->Size(); ++i)
        {
            EXPECT_EQ(config->GetElementItem(i)->id, i) << type;
            EXPECT_EQ(config->GetElementItem(i)->name, "") << type;
        }
    }

    // The custom file: a document element and no entries.
    const QByteArray custom = ReadBytes(StagedLayoutFile("CustomWidgetLayout.xml"));
    EXPECT_TRUE(custom.startsWith("<Config"));
    EXPECT_FALSE(custom.contains("ElementConfig"));
    // Loaded into the store that already holds the standard layouts. The empty document counts as
    // read, and the 17 layouts stay, so Load adds to a store and does not clear it.
    ASSERT_TRUE(CInterfaceSplitManager::Load(StagedLayoutFile("CustomWidgetLayout.xml"), &store));
    EXPECT_EQ(OrderOf(store).size(), 17u);
}

// The files the play areas read: what is there stays as it is, a missing standard file comes back
// as the shipped one (writable), a missing custom file as an empty document; where no folder can
// be made (a file has its name) they stay missing.
TEST_F(LayoutFileTest, MissingFilesAreRestoredBeforeTheyAreRead)
{
    const QByteArray shipped = ReadBytes(StagedLayoutFile("Default.xml"));
    const QByteArray users = CustomDocument(CustomEntry(201, "mine", 3, 3)).c_str();
    const QString folder = QFileInfo(DefaultFile()).absolutePath();
    const struct
    {
        const char* name;
        bool standard;  // present before
        bool custom;
        bool folder;
        QByteArray expectedStandard;
        QByteArray expectedCustom;
    } rows[] = {
        {"both_there", true, true, true, "<Config>kept</Config>", users},
        {"standard_missing", false, true, true, shipped, users},
        {"custom_missing", true, false, true, "<Config>kept</Config>", "<Config/>\n"},
        {"folder_missing", false, false, true, shipped, "<Config/>\n"},
        {"no_folder_possible", false, false, false, QByteArray(), QByteArray()},
    };
    for (const auto& row : rows)
    {
        // Each row starts with nothing at the folder's path. What stands there may be a folder or
        // a plain file, and each of the two calls removes one of these kinds.
        QDir(folder).removeRecursively();
        QFile::remove(folder);
        if (row.folder)
        {
            QDir().mkpath(folder);
        }
        else
        {
            // A plain file with the folder's name keeps the folder from being created, for root as
            // well, which taking away permissions would not do.
            WriteText(folder, "not a folder");
        }
        if (row.standard)
        {
            WriteText(DefaultFile(), "<Config>kept</Config>");
        }
        if (row.custom)
        {
            WriteText(CustomFile(), users);
        }
        // This call does the restoring, so it has to come before the files are read back. It
        // returns both paths, standard file first, even where neither file could be made.
        EXPECT_EQ(CInterfaceSplitManager::LayoutFiles(), (QStringList{DefaultFile(), CustomFile()})) << row.name;
        EXPECT_EQ(ReadBytes(DefaultFile()), row.expectedStandard) << row.name;
        EXPECT_EQ(ReadBytes(CustomFile()), row.expectedCustom) << row.name;
        // An empty expectation means that the file is missing, so there are no permissions to look
        // at. Where it exists its owner must be able to write it, which matters for a restored
        // file because a plain QFile::copy out of a Qt resource is read-only.
        if (!row.expectedStandard.isEmpty())
        {
            EXPECT_TRUE(QFileInfo(DefaultFile()).permissions() & QFile::WriteOwner) << row.name;
        }
    }
    // The last row leaves a plain file at the folder's path, where it would block whoever creates
    // the folder next.
    QFile::remove(folder);
}

TEST_F(LayoutFileTest, ReaderRules)
{
    // One document gathers the lenient cases: a root of another name, a foreign element between
    // the entries, malformed numbers, a cell under another tag, entries without a type or name,
    // and one type given twice. None of them may make the file as a whole fail.
    WriteText(CustomFile(),
              "<Layouts>\n"
              "  <Other><Type>3</Type></Other>\n"
              "  <ElementConfig><Name>My two by two</Name><Type>2</Type><WndSize>4</WndSize>"
              "    <rowstretch>2,,x</rowstretch><columnstretch>1,1</columnstretch>"
              "    <ElementItems><Element name=\"\" id=\"3.9\" row=\"2abc\" column=\" 1\" rowSpan=\"1x\""
              "      columnSpan=\"1.7\"/><Cell rowSpan=\"1\" columnSpan=\"1\"/></ElementItems></ElementConfig>\n"
              "  <ElementConfig><Name>no type</Name><WndSize>seven</WndSize></ElementConfig>\n"
              "  <ElementConfig><Type>2.5</Type></ElementConfig>\n"
              "  <ElementConfig><Type>201</Type><Name>one</Name></ElementConfig>\n"
              "  <ElementConfig><Type>201</Type><Name>two</Name></ElementConfig>\n"
              "</Layouts>\n");
    Store store;
    ASSERT_TRUE(CInterfaceSplitManager::Load(CustomFile(), &store));

    // A standard type keyed by its table name whatever its Name says.
    const ElementConfig* two = store.GetElementConfig("2x2-4");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->m_strName, "My two by two");
    // The stretch text is kept exactly as written. The reader does not drop the empty or the
    // non-numeric field.
    EXPECT_EQ(two->m_strRowStretch, "2,,x");
    ASSERT_EQ(two->Size(), 2);
    const ElementItem& first = *two->GetElementItem(0);
    // Cell attributes are read up to the first character that does not belong to a whole number:
    // "3.9" gives 3, "2abc" gives 2, " 1" gives 1, "1x" and "1.7" give 1. The Type element is
    // stricter, as "2.5" there gives 0 and not 2.
    EXPECT_EQ(first.id, 3);
    EXPECT_EQ(first.row, 2);
    EXPECT_EQ(first.column, 1);
    EXPECT_EQ(first.rowSpan, 1);
    EXPECT_EQ(first.columnSpan, 1);
    // The second cell is written as Cell and counts all the same. Attributes it lacks read as 0 or
    // as an empty text.
    const ElementItem& second = *two->GetElementItem(1);
    EXPECT_EQ(second.name, "");
    EXPECT_EQ(second.id, 0);
    EXPECT_EQ(second.row, 0);
    EXPECT_TRUE(second.editorName.isEmpty());

    // Missing Type: -1 and the empty name; a Type that is no number reads 0 and shares that name.
    const ElementConfig* unnamed = store.GetElementConfig("");
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->m_nSplitType, 0);
    // The entry that survived under the empty name has no WndSize at all, which reads as -1. A
    // WndSize that is present but no number reads as 0, as the next test shows.
    EXPECT_EQ(unnamed->GetLayoutWndCount(), -1);

    // The later entry of one type wins and stands once in the order list, at its place.
    EXPECT_EQ(store.GetLayoutElementConfig(SplitType(201))->m_strName, "two");
    const std::vector<int> order = OrderOf(store);
    EXPECT_EQ(order.back(), 201);
    EXPECT_EQ(std::count(order.begin(), order.end(), 201), 1);
}

TEST_F(LayoutFileTest, MissingTypeAndWindowCount)
{
    // Here the entry without a Type stands alone. In the test above, a later entry with the same
    // empty name replaced it, so its own values could not be seen.
    WriteText(CustomFile(), "<Config><ElementConfig><Name>x</Name><WndSize>seven</WndSize></ElementConfig></Config>");
    Store store;
    ASSERT_TRUE(CInterfaceSplitManager::Load(CustomFile(), &store));
    const ElementConfig* config = store.GetElementConfig("");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->m_nSplitType, -1);
    EXPECT_EQ(config->GetLayoutWndCount(), 0);
    EXPECT_EQ(config->Size(), 0);
}

TEST_F(LayoutFileTest, UnreadableFilesAddNothing)
{
    Store store;
    // The store is filled first, so that a failed load that cleared it, or added a part of what it
    // had read, would change the count of 17 at the end.
    ASSERT_TRUE(CInterfaceSplitManager::Load(DefaultFile(), &store));
    // A document cut off in the middle, an empty file, and text that is not XML.
    for (const QByteArray& broken : {QByteArray("<Config><ElementConfig>"), QByteArray(), QByteArray("not xml")})
    {
        WriteText(CustomFile(), broken);
        EXPECT_FALSE(CInterfaceSplitManager::Load(CustomFile(), &store)) << broken.toStdString();
    }
    EXPECT_FALSE(CInterfaceSplitManager::Load(CustomFile() + QStringLiteral(".missing"), &store));
    // A null store is refused by the return value even though the file itself can be read.
    EXPECT_FALSE(CInterfaceSplitManager::Load(DefaultFile(), nullptr));
    EXPECT_EQ(OrderOf(store).size(), 17u);
}

// The custom file is read after the standard one, so its entry of a standard type wins.
TEST_F(LayoutFileTest, CustomEntryOfAStandardTypeReplacesIt)
{
    // The entry takes type 8, shipped as "4x4-16", and gives it 2 x 2 cells. After loading, the
    // type must hold 4 cells instead of 16 and stand last in the order, since replacing moves it
    // to the end. Loading the two files the other way round would bring the shipped layout back.
    WriteText(CustomFile(), QByteArray::fromStdString(CustomDocument(CustomEntry(8, "Mine", 2, 2))));
    Store store;
    ASSERT_TRUE(CInterfaceSplitManager::Load(DefaultFile(), &store));
    ASSERT_TRUE(CInterfaceSplitManager::Load(CustomFile(), &store));
    const ElementConfig* config = store.GetLayoutElementConfig(SplitType(8));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->m_strName, "Mine");
    EXPECT_EQ(config->Size(), 4);
    EXPECT_EQ(OrderOf(store).back(), 8);
}

// Scales the time limits below, because a sanitizer build runs the same work more slowly.
const double kSlowdown = KestrelTest::kSanitizerSlowdown;

// Measures the processor time of the calling thread and not the time on the clock, so a busy
// machine does not push a test over its limit. Work handed to another thread would not be counted.
double ThreadSeconds(const std::function<void()>& work)
{
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    // The nanosecond difference may be negative and the whole seconds make up for it: from 1.9 s
    // to 2.1 s is 1 - 0.8 = 0.2.
    return double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9;
}

// A 4 x 4 entry of the type with these cells (row, column, rowSpan, columnSpan).
std::string GridEntry(int type, const std::string& name, const std::vector<std::array<int, 4>>& cells,
                      const std::string& rows = "1,1,1,1", const std::string& columns = "1,1,1,1")
{
    // The window count is always the number of cells given and the ids run from 0, so an entry
    // built here is wrong just where its cells or stretches make it so. The number of stretch
    // values sets the size of the grid the cells must fit.
    std::string text = "<ElementConfig><Name>" + name + "</Name><Type>" + std::to_string(type) + "</Type><WndSize>" +
                       std::to_string(cells.size()) + "</WndSize><rowstretch>" + rows + "</rowstretch><columnstretch>" +
                       columns + "</columnstretch><ElementItems>";
    int id = 0;
    for (const auto& cell : cells)
    {
        text += "<Element name=\"\" id=\"" + std::to_string(id++) + "\" row=\"" + std::to_string(cell[0]) +
                "\" column=\"" + std::to_string(cell[1]) + "\" rowSpan=\"" + std::to_string(cell[2]) +
                "\" columnSpan=\"" + std::to_string(cell[3]) + "\"/>";
    }
    return text + "</ElementItems></ElementConfig>";
}

// A layout that a screen cannot lay out is left out with the shipped one of its type kept; the
// good layouts of the same file are read.
TEST_F(LayoutFileTest, LayoutsThatCannotBeLaidOutAreRefused)
{
    // Each case breaks a limit in its own way: 65 cells where 64 are allowed, a cell in row 3 with
    // a span of 2 in a grid of 4 rows, a column of 4 where 3 is the last, negative positions,
    // spans below 1, and 9 rows where 8 are allowed. With row 2 and a span of INT_MAX, the sum of
    // both does not fit an int, so the bound has to be checked without adding them that way.
    const struct
    {
        const char* name;
        std::vector<std::array<int, 4>> cells;
        const char* rows;
        const char* columns;
    } cases[] = {
        {"sixty_five_cells", std::vector<std::array<int, 4>>(65, {0, 0, 1, 1}), "1,1,1,1", "1,1,1,1"},
        {"past_the_last_row", {{0, 0, 1, 1}, {3, 0, 2, 1}}, "1,1,1,1", "1,1,1,1"},
        {"past_the_last_column", {{0, 4, 1, 1}}, "1,1,1,1", "1,1,1,1"},
        {"negative_row", {{-1, 0, 1, 1}}, "1,1,1,1", "1,1,1,1"},
        {"negative_column", {{0, -3, 1, 1}}, "1,1,1,1", "1,1,1,1"},
        {"zero_span", {{0, 0, 0, 1}}, "1,1,1,1", "1,1,1,1"},
        {"negative_span", {{1, 1, 1, -1}}, "1,1,1,1", "1,1,1,1"},
        {"span_overflowing_int", {{2, 0, INT_MAX, 1}}, "1,1,1,1", "1,1,1,1"},
        {"grid_larger_than_a_screen", {{0, 0, 1, 1}}, "1,1,1,1,1,1,1,1,1", "1,1,1,1,1,1,1,1"},
    };
    for (const auto& row : cases)
    {
        // The bad layout comes first and the good one after it, so a reader that stopped at the
        // first refusal would miss type 201.
        WriteText(CustomFile(),
                  QByteArray::fromStdString(CustomDocument(GridEntry(8, "hostile", row.cells, row.rows, row.columns) +
                                                           GridEntry(201, "fine", {{0, 0, 2, 2}, {3, 3, 1, 1}}))));
        Store store;
        ASSERT_TRUE(CInterfaceSplitManager::Load(DefaultFile(), &store));
        // Leaving out one layout is not a failure of the file, so Load still returns true.
        EXPECT_TRUE(CInterfaceSplitManager::Load(CustomFile(), &store)) << row.name;
        const ElementConfig* shipped = store.GetLayoutElementConfig(SplitType(8));
        ASSERT_NE(shipped, nullptr) << row.name;
        EXPECT_EQ(shipped->m_strName, "4x4-16") << row.name;
        EXPECT_EQ(shipped->Size(), 16) << row.name;
        ASSERT_NE(store.GetLayoutElementConfig(SplitType(201)), nullptr) << row.name;
        EXPECT_EQ(store.GetLayoutElementConfig(SplitType(201))->Size(), 2) << row.name;
    }
    // The limits themselves are laid out: 64 cells of an 8 x 8 grid, a cell reaching both edges.
    std::vector<std::array<int, 4>> full;
    // Cells are numbered row by row: cell 10 goes to row 10 / 8 = 1 and column 10 % 8 = 2.
    for (int cell = 0; cell < 64; ++cell)
    {
        full.push_back({cell / 8, cell % 8, 1, 1});
    }
    WriteText(CustomFile(), QByteArray::fromStdString(
                                CustomDocument(GridEntry(202, "full", full, "1,1,1,1,1,1,1,1", "1,1,1,1,1,1,1,1") +
                                               GridEntry(203, "edges", {{0, 0, 4, 4}}))));
    Store store;
    ASSERT_TRUE(CInterfaceSplitManager::Load(CustomFile(), &store));
    ASSERT_NE(store.GetLayoutElementConfig(SplitType(202)), nullptr);
    EXPECT_EQ(store.GetLayoutElementConfig(SplitType(202))->Size(), 64);
    EXPECT_NE(store.GetLayoutElementConfig(SplitType(203)), nullptr);
}

// A file of more layouts than there are split types adds nothing.
TEST_F(LayoutFileTest, FileOfTooManyLayoutsIsRefusedWhole)
{
    std::string entries;
    // The loop runs to TypeCount() inclusive and so writes one entry too many. The types repeat
    // over 201 to 205, which shows that entries are counted as they stand in the file and not by
    // distinct type.
    for (int i = 0; i <= Store::TypeCount(); ++i)
    {
        entries += GridEntry(201 + i % 5, "many " + std::to_string(i), {{0, 0, 1, 1}});
    }
    WriteText(CustomFile(), QByteArray::fromStdString(CustomDocument(entries)));
    Store store;
    ASSERT_TRUE(CInterfaceSplitManager::Load(DefaultFile(), &store));
    EXPECT_FALSE(CInterfaceSplitManager::Load(CustomFile(), &store));
    EXPECT_EQ(OrderOf(store).size(), 17u);
    // Not even the first entry may have been added, so the count has to be settled before the
    // store is touched.
    EXPECT_EQ(store.GetLayoutElementConfig(SplitType(201)), nullptr);

    // One layout fewer is read.
    entries.erase(entries.rfind("<ElementConfig>"));
    WriteText(CustomFile(), QByteArray::fromStdString(CustomDocument(entries)));
    EXPECT_TRUE(CInterfaceSplitManager::Load(CustomFile(), &store));
    // The 17 shipped layouts and the 5 types from 201 to 205; repeated entries of one type
    // replaced each other.
    EXPECT_EQ(OrderOf(store).size(), 22u);
}

std::string CellsEntry(int type, int cells)
{
    std::string text = "<ElementConfig><Name>huge</Name><Type>" + std::to_string(type) + "</Type><WndSize>" +
                       std::to_string(cells) +
                       "</WndSize><rowstretch>1,1,1,1</rowstretch><columnstretch>1,1,1,1</columnstretch><ElementItems>";
    // Room for about 90 bytes a cell is taken in advance, so that building the text does not copy
    // it again and again as it grows.
    text.reserve(size_t(cells) * 90 + 200);
    for (int i = 0; i < cells; ++i)
    {
        text += "<Element name=\"\" id=\"" + std::to_string(i) +
                "\" row=\"0\" column=\"0\" rowSpan=\"1\" "
                "columnSpan=\"1\"/>";
    }
    return text + "</ElementItems></ElementConfig>";
}

// A file of 100,000 cells (about 8 MB) is refused unread and one of 10,000 (under the file
// bound) after one walk, each in a small part of a second of this thread's processor time; saving
// a layout into a file of 100,000 entries walks it once.
TEST_F(LayoutFileTest, HugeFilesAreHandledInLinearTime)
{
    for (const int cells : {100000, 10000})
    {
        WriteText(CustomFile(), QByteArray::fromStdString(CustomDocument(CellsEntry(8, cells))));
        Store store;
        ASSERT_TRUE(CInterfaceSplitManager::Load(DefaultFile(), &store));
        bool loaded = false;
        const double seconds = ThreadSeconds([&] { loaded = CInterfaceSplitManager::Load(CustomFile(), &store); });
        // The two sizes fail at different stages. The larger file is refused as a whole, while the
        // smaller one counts as read although its single layout has far more than 64 cells and is
        // left out. Type 8 therefore keeps its shipped name in both cases.
        EXPECT_EQ(loaded, cells == 10000);
        EXPECT_EQ(store.GetLayoutElementConfig(SplitType(8))->m_strName, "4x4-16") << cells;
        EXPECT_LT(seconds, 0.25 * kSlowdown) << cells;
        RecordProperty("load_cpu_seconds_" + std::to_string(cells), std::to_string(seconds));
    }

    // The type to be saved stands at both ends of the file with 100,000 other entries between, so
    // the save has to look through all of them and replace both old entries with one.
    std::string entries = GridEntry(203, "old", {{0, 0, 1, 1}});
    entries.reserve(4 << 20);
    for (int i = 0; i < 100000; ++i)
    {
        entries += "<ElementConfig><Type>9</Type></ElementConfig>";
    }
    entries += GridEntry(203, "old", {{0, 0, 1, 1}});
    WriteText(CustomFile(), QByteArray::fromStdString(CustomDocument(entries)));
    CInterfaceSplitManager manager;
    // The manager is given the standard file alone, so type 3 is the shipped layout and the huge
    // file is touched for the first time by the save being timed.
    manager.Init({DefaultFile()}, nullptr, {}, SplitType(0));
    bool saved = false;
    const double saveSeconds =
        ThreadSeconds([&] { saved = manager.CustomLayoutConfigSaveAs(SplitType(3), SplitType(203), CustomFile()); });
    EXPECT_TRUE(saved);
    const QByteArray written = ReadBytes(CustomFile());
    EXPECT_EQ(written.count("<Type>203</Type>"), 1);
    // The other entries must survive the save one for one. Although they share one type, they are
    // not merged as they would be in a store.
    EXPECT_EQ(written.count("<Type>9</Type>"), 100000);
    EXPECT_FALSE(written.contains("old"));
    // The limit is wider than for loading, since a save also has to write the whole document back.
    EXPECT_LT(saveSeconds, 2.0 * kSlowdown);
    RecordProperty("save_cpu_seconds", std::to_string(saveSeconds));
}
}  // namespace

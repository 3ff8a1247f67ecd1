/*
 * Exercises CTreeViewModel and its CTreeViewItem nodes through the ordinary Qt model interface.
 * The fixture starts each test with an empty model of two columns, and AddRows fills it with
 * predictable text, so a test can tell a moved cell from a kept one. Signal spies are created
 * after that set-up, so their counts cover only the calls under test. The last two tests instead
 * attach Qt's own model tester, whose complaints travel through a process-wide message handler
 * into a static list that UnexpectedComplaints filters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTreeView>

#include "TableTestSupport.h"
#include "TreeViewModel.h"

namespace {
// A node that reports its deletion.
class TrackedItem : public CTreeViewItem
{
public:
    explicit TrackedItem(bool* deleted) : CTreeViewItem(nullptr), m_pDeleted(deleted) {}
    // The flag is written through a raw pointer, so the bool must outlive the node. The tests
    // therefore declare it before handing the node over.
    ~TrackedItem() override { *m_pDeleted = true; }

private:
    bool* m_pDeleted;
};

// Collects the model tester's complaints.
class TesterWarnings
{
public:
    TesterWarnings()
    {
        // The list is static and outlives each instance, so it is emptied here; otherwise
        // complaints from an earlier test would be counted in the next one.
        Messages().clear();
        // The handler is global to the process. The previous one is kept so that the destructor
        // can put it back, which also means instances must be nested, not interleaved.
        m_previous = qInstallMessageHandler(&TesterWarnings::Handler);
    }
    ~TesterWarnings() { qInstallMessageHandler(m_previous); }
    // Static because a Qt message handler is a plain function pointer and has no object to write
    // to.
    static QStringList& Messages()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void Handler(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        // The category may be null, so it is tested before it is read. Messages of other
        // categories are dropped while this handler is installed, not passed on to the previous
        // one.
        if (context.category != nullptr &&
            QString::fromLatin1(context.category).startsWith(QLatin1String("qt.modeltest")))
        {
            Messages() << message;
        }
    }
    QtMessageHandler m_previous = nullptr;
};

// The root's flags answer 57 for the invalid index, which the tester's root check does not expect;
// every other complaint is a fault.
QStringList UnexpectedComplaints()
{
    QStringList out;
    for (const QString& message : TesterWarnings::Messages())
    {
        if (!message.contains(QLatin1String("flags == Qt::ItemIsDropEnabled || flags == 0")))
        {
            out << message;
        }
    }
    return out;
}

class TreeViewModelTest : public testing::Test
{
protected:
    // Columns come first: the tests address cells in columns 0 and 1, and header writes are
    // refused beyond the column count.
    void SetUp() override { model.insertColumns(0, 2); }

    // Appends rows "r0".."r(n-1)" at the top level with text in columns 0 and 1.
    void AddRows(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // Numbering continues from the present row count, so a second call adds new names
            // instead of repeating "r0". On an empty model, AddRows(2) gives r0/c0 and r1/c1.
            const int row = model.rowCount();
            ASSERT_TRUE(model.insertRows(row, 1));
            model.setData(model.index(row, 0), QStringLiteral("r%1").arg(row));
            model.setData(model.index(row, 1), QStringLiteral("c%1").arg(row));
        }
    }

    CTreeViewModel model{nullptr};
};
}  // namespace

TEST_F(TreeViewModelTest, CellsReadWhatWasWrittenWithEditAndDisplayFolded)
{
    AddRows(1);
    const QModelIndex cell = model.index(0, 1);
    EXPECT_FALSE(model.data(model.index(0, 1), Qt::DecorationRole).isValid());
    // Column 7 lies past the two model columns. The node is asked directly and answers an invalid
    // value and the default flags, without needing the column to exist.
    EXPECT_FALSE(model.GetItem(cell)->data(7, Qt::DisplayRole).isValid()) << "a never-written column";
    EXPECT_EQ(int(model.GetItem(cell)->GetFlags(7)), 57);

    // Edit and display share one stored value: a write under either role is read back under the
    // other, in both directions.
    model.setData(cell, QStringLiteral("edited"), Qt::EditRole);
    EXPECT_EQ(model.data(cell, Qt::DisplayRole).toString(), QStringLiteral("edited"));
    model.setData(cell, QStringLiteral("shown"), Qt::DisplayRole);
    EXPECT_EQ(model.data(cell, Qt::EditRole).toString(), QStringLiteral("shown"));

    model.setData(cell, 42, Qt::UserRole + 7);
    EXPECT_EQ(model.data(cell, Qt::UserRole + 7).toInt(), 42);
    model.setData(cell, QVariant(), Qt::UserRole + 7);
    EXPECT_FALSE(model.data(cell, Qt::UserRole + 7).isValid()) << "an invalid value is stored like any other";
}

// A write through the model announces itself even when the value does not change, so listeners may
// not take dataChanged as proof of a difference. An invalid index is refused and stays silent.
TEST_F(TreeViewModelTest, SettingTheStoredValueStillNotifiesOnce)
{
    AddRows(1);
    const QModelIndex cell = model.index(0, 0);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.setData(cell, QStringLiteral("r0")));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex(), cell);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex(), cell);
    EXPECT_FALSE(model.setData(QModelIndex(), 1));
    EXPECT_EQ(changed.count(), 1);
}

// Qt 6 holds "5" and 5 unequal; a value equal once converted to the stored type keeps the stored one.
TEST_F(TreeViewModelTest, EqualValueOfAnotherTypeKeepsTheStoredValue)
{
    struct Case
    {
        const char* name;
        QVariant stored;
        QVariant written;
        QVariant expected;
    };
    // In the first case the stored text "5" meets the number 5, which equals it once converted to
    // text, so the text stays. In the fourth, "x" has no equal number, so the text replaces the 5.
    // An invalid value also replaces what was stored.
    const Case cases[] = {
        {"text_then_equal_number", QStringLiteral("5"), 5, QStringLiteral("5")},
        {"number_then_equal_text", 5, QStringLiteral("5"), 5},
        {"text_then_other_number", QStringLiteral("5"), 6, 6},
        {"number_then_other_text", 5, QStringLiteral("x"), QStringLiteral("x")},
        {"value_then_invalid", 5, QVariant(), QVariant()},
    };
    for (const Case& c : cases)
    {
        CTreeViewItem item(nullptr);
        item.SetData(0, Qt::UserRole, c.stored);
        item.SetData(0, Qt::UserRole, c.written);
        const QVariant now = item.data(0, Qt::UserRole);
        // The type is compared as well as the value, because the type is what shows whether the
        // old or the new value was kept.
        EXPECT_EQ(now.metaType(), c.expected.metaType()) << c.name;
        EXPECT_EQ(now, c.expected) << c.name;
    }
}

TEST_F(TreeViewModelTest, HeaderDataStaysInsideItsColumnsAndAnswersAlignment)
{
    QSignalSpy header(&model, &QAbstractItemModel::headerDataChanged);
    // With two columns the valid sections are 0 and 1, so 2 is the first one refused. A refusal
    // must not emit headerDataChanged.
    EXPECT_FALSE(model.setHeaderData(2, Qt::Horizontal, QStringLiteral("far")));
    EXPECT_FALSE(model.setHeaderData(-1, Qt::Horizontal, QStringLiteral("negative")));
    EXPECT_EQ(header.count(), 0);

    // Writing ignores the orientation: a label set as vertical is read back as the horizontal one.
    // Reading does not ignore it, and a vertical label comes back invalid.
    EXPECT_TRUE(model.setHeaderData(1, Qt::Vertical, QStringLiteral("Name")));
    EXPECT_EQ(header.count(), 1);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_FALSE(model.headerData(1, Qt::Vertical).isValid());
    EXPECT_EQ(model.headerData(1, Qt::Vertical, Qt::TextAlignmentRole).toInt(), 129);
    // Alignment is answered for either orientation and without a range check, hence the valid
    // reply for section 9 of a two-column model.
    EXPECT_EQ(model.headerData(9, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);

    EXPECT_TRUE(model.setHeaderData(0, Qt::Horizontal, 2, Qt::CheckStateRole));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 2);
    // A check state belongs to its own section; setting it on section 0 leaves section 1 without
    // one.
    EXPECT_FALSE(model.headerData(1, Qt::Horizontal, Qt::CheckStateRole).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

// Only the labels move: cells stay keyed by column number.
TEST_F(TreeViewModelTest, InsertingAColumnMovesLabelsButNotCells)
{
    model.setHeaderData(0, Qt::Horizontal, QStringLiteral("A"));
    model.setHeaderData(1, Qt::Horizontal, QStringLiteral("B"));
    AddRows(2);
    // The new column takes section 0 with no label, so A moves from 0 to 1 and B from 1 to 2,
    // while "r1" and "c1" are still found in columns 0 and 1.
    ASSERT_TRUE(model.insertColumns(0, 1));
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal).isValid());
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("A"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("B"));
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("r1"));
    EXPECT_EQ(model.index(1, 1).data().toString(), QStringLiteral("c1"));
}

TEST_F(TreeViewModelTest, RemovingTheLastColumnRemovesEveryRow)
{
    AddRows(3);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // One of the two columns remains after this call, so the rows stay. Only the removal that
    // leaves no column takes the rows with it.
    ASSERT_TRUE(model.removeColumns(1, 1));
    EXPECT_EQ(model.rowCount(), 3);
    ASSERT_TRUE(model.removeColumns(0, 1));
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_EQ(model.rowCount(), 0);
    // The three rows go in a single announcement whose first and last rows are 0 and 2, not in one
    // signal per row.
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 0);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 2);
}

TEST_F(TreeViewModelTest, IndexesUnderANonFirstColumnAreInvalid)
{
    AddRows(1);
    const QModelIndex parent = model.index(0, 0);
    ASSERT_TRUE(model.insertRows(0, 2, parent));
    const QModelIndex second = model.index(0, 1);
    // Children hang under column 0 only, so asking for one under column 1 gives an invalid index.
    // The row count is still 2 there, because it is taken from the row's node whatever the column.
    EXPECT_FALSE(model.index(0, 0, second).isValid());
    EXPECT_EQ(model.rowCount(second), 2);
    EXPECT_EQ(model.columnCount(model.index(0, 0, parent)), 2);
    const QModelIndex childCell = model.index(1, 1, parent);
    ASSERT_TRUE(childCell.isValid());
    // The parent of a cell in column 1 is the parent row's index in column 0. Returning any other
    // column would break the round trip between index() and parent().
    EXPECT_EQ(model.parent(childCell), parent);
    EXPECT_FALSE(model.parent(parent).isValid());
    EXPECT_TRUE(model.index(0, 9).isValid()) << "the column is not compared with the column count";
    // Unlike the column, the row is checked: only row 0 exists at the top level.
    EXPECT_FALSE(model.index(5, 0).isValid());
}

TEST_F(TreeViewModelTest, BatchOfPreparedRowsIsOneAnnouncementAtTheEnd)
{
    AddRows(2);
    QList<CTreeViewItem*> batch;
    for (int i = 0; i < 3; ++i)
    {
        batch << TableTest::MakeRow(QStringLiteral("new%1").arg(i));
    }
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // On success the prepared nodes become children of the root. Two rows exist already, so the
    // batch takes rows 2 to 4 and is announced once.
    ASSERT_TRUE(model.insertRows(model.rowCount(), batch));
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 2);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 4);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(batch.at(i)->parent(), model.GetItem(QModelIndex()));
        EXPECT_EQ(model.index(2 + i, 0).data().toString(), QStringLiteral("new%1").arg(i));
    }
    // An empty batch counts as success but emits nothing, as there is no row range to announce.
    EXPECT_TRUE(model.insertRows(0, QList<CTreeViewItem*>()));
    EXPECT_EQ(inserted.count(), 1);
}

// Refused calls announce nothing and free the rows they were given.
TEST_F(TreeViewModelTest, RefusedInsertsAndRemovalsAnnounceNothing)
{
    AddRows(2);
    // The "about to" signals are watched because a refusal must come before the model begins a
    // change; a begin without its end would leave attached views inconsistent.
    QSignalSpy aboutRows(&model, &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy aboutRemove(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy aboutColumns(&model, &QAbstractItemModel::columnsAboutToBeInserted);
    QSignalSpy aboutColumnsRemoved(&model, &QAbstractItemModel::columnsAboutToBeRemoved);

    // Two rows allow insertion at 0, 1 or 2, where 2 appends, so 3 is the first position refused.
    EXPECT_FALSE(model.insertRows(3, 1));
    EXPECT_FALSE(model.insertRows(-1, 1));
    EXPECT_TRUE(model.insertRows(0, 1, model.index(0, 0))) << "in range under a row";
    EXPECT_FALSE(model.removeRows(0, 0));
    // Two rows starting at row 1 would reach row 2, which does not exist. The whole call is
    // refused; the part in range is not removed.
    EXPECT_FALSE(model.removeRows(1, 2));
    EXPECT_FALSE(model.removeRows(-1, 1));
    EXPECT_FALSE(model.insertColumns(3, 1));
    EXPECT_FALSE(model.insertColumns(-1, 1));
    EXPECT_FALSE(model.removeColumns(1, 2));
    EXPECT_FALSE(model.removeColumns(0, 0));

    bool single = false;
    // The node is given up by the caller even when the call fails, so the caller must not delete
    // or reuse it afterwards. The list overload below does the same for each of its nodes.
    EXPECT_FALSE(model.insertRow(new TrackedItem(&single), 5));
    EXPECT_TRUE(single);
    bool first = false;
    bool second = false;
    EXPECT_FALSE(model.insertRows(7, QList<CTreeViewItem*>{new TrackedItem(&first), new TrackedItem(&second)}));
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);

    EXPECT_EQ(aboutRows.count(), 1) << "only the valid insertion under row 0";
    EXPECT_EQ(aboutRemove.count(), 0);
    EXPECT_EQ(aboutColumns.count(), 0);
    EXPECT_EQ(aboutColumnsRemoved.count(), 0);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 2);
}

TEST_F(TreeViewModelTest, NodesKnowTheirRowsAndFlags)
{
    // The invalid index stands for the hidden root node, which answers row 0 although it has no
    // parent.
    CTreeViewItem* root = model.GetItem(QModelIndex());
    EXPECT_EQ(root->ChildNumber(), 0);
    AddRows(3);
    EXPECT_EQ(root->Child(2)->ChildNumber(), 2);
    EXPECT_EQ(root->Child(3), nullptr);
    EXPECT_EQ(root->Child(-1), nullptr);
    // Passing a parent to the constructor sets only the link upwards. The node is not added to the
    // parent's children, so it can live on the stack here without the root deleting it.
    CTreeViewItem stranger(root);
    EXPECT_EQ(stranger.ChildNumber(), -1) << "the parent does not list it";

    CTreeViewItem* row = root->Child(0);
    EXPECT_EQ(model.flags(model.index(0, 0)), Qt::ItemFlags(57));
    EXPECT_EQ(model.flags(QModelIndex()), Qt::ItemFlags(57));
    row->SetEnabled(0, false);
    // Qt::ItemIsEnabled is 32, so disabling the cell turns 57 into 25 and keeps the other bits.
    EXPECT_EQ(int(row->GetFlags(0)), 57 & ~int(Qt::ItemIsEnabled));
    row->ChangeFlags(0, true, Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
    // SetFlags replaces the whole set, unlike ChangeFlags, which here adds one bit. The same
    // number can then be read as data under role 255, that is Qt::UserRole - 1.
    row->SetFlags(1, Qt::ItemIsEnabled);
    EXPECT_EQ(model.flags(model.index(0, 1)), Qt::ItemFlags(Qt::ItemIsEnabled));
    EXPECT_EQ(model.data(model.index(0, 1), Qt::UserRole - 1).toInt(), int(Qt::ItemIsEnabled));
}

// However a cell's flags were stored, they are read back in that cell alone, whatever its column;
// the cells beside it keep the default.
TEST_F(TreeViewModelTest, StoredFlagsAreReadInTheirCellAlone)
{
    AddRows(1);
    CTreeViewItem* row = model.GetItem(QModelIndex())->Child(0);
    const Qt::ItemFlags editable = Qt::ItemIsEnabled | Qt::ItemIsEditable;
    const struct
    {
        const char* how;
        std::function<void(int column)> store;
    } ways[] = {
        {"on the node", [&](int column) { row->SetFlags(column, editable); }},
        {"as the node's role 255", [&](int column) { row->SetData(column, CTreeViewItem::kFlagsRole, int(editable)); }},
        {"through the model",
         [&](int column) {
             // Adds only the columns still missing. For column 4 with two columns present that is
             // 4 + 1 - 2 = 3; when enough exist, the max keeps the count from going negative.
             model.insertColumns(model.columnCount(), std::max(0, column + 1 - model.columnCount()));
             model.setData(model.index(0, column), int(editable), CTreeViewItem::kFlagsRole);
         }},
    };
    int column = 0;
    for (const auto& way : ways)
    {
        // The offsets reach columns on both sides of 32, so storage that confused a column with
        // one 32 places away, or stopped there, would show up in a neighbouring cell.
        for (const int offset : {0, 31, 32, 40})
        {
            const int cell = column + offset;
            EXPECT_EQ(row->GetFlags(cell), Qt::ItemFlags(CTreeViewItem::kDefaultFlags))
                << way.how << ", column " << cell;
            way.store(cell);
            EXPECT_EQ(row->GetFlags(cell), editable) << way.how << ", column " << cell;
            EXPECT_EQ(row->GetFlags(cell + 1), Qt::ItemFlags(CTreeViewItem::kDefaultFlags))
                << way.how << ", column " << cell + 1;
        }
        // A step of two keeps the ways apart: they use 0, 31, 32, 40, then 2, 33, 34, 42, then 4,
        // 35, 36, 44. With a step of one, the second way would meet column 32 already written and
        // fail its default check.
        column += 2;
    }
    EXPECT_EQ(model.flags(model.index(0, 33)), editable);
    EXPECT_EQ(model.flags(model.index(0, 1)), Qt::ItemFlags(CTreeViewItem::kDefaultFlags));
}

TEST_F(TreeViewModelTest, ClearRemovesRowsAndResets)
{
    AddRows(3);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // Clearing drops the rows but keeps the columns, and it resets even when the model is already
    // empty.
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(reset.count(), 1);
    model.Clear();
    EXPECT_EQ(reset.count(), 2);
}

TEST(TreeViewModelView, InsertedRowsAreExpandedInTheView)
{
    QTreeView view;
    CTreeViewModel* model = new CTreeViewModel(&view);
    view.setModel(model);
    // Qualified because the model's own parent(index) hides QObject::parent(). The view is the
    // owner and deletes the model, so the test does not.
    EXPECT_EQ(model->QObject::parent(), &view);
    model->insertColumns(0, 1);
    ASSERT_TRUE(model->insertRows(0, 1));
    ASSERT_TRUE(model->insertRows(0, 1, model->index(0, 0)));
    EXPECT_TRUE(view.isExpanded(model->index(0, 0)));
    CTreeViewItem* item = TableTest::MakeRow(QStringLiteral("single"));
    // This overload takes the node first and the row second, the reverse of insertRows. A prepared
    // node is expanded just like the rows the model creates itself.
    ASSERT_TRUE(model->insertRow(item, 1));
    EXPECT_EQ(item->parent(), model->GetItem(QModelIndex()));
    EXPECT_TRUE(view.isExpanded(model->index(1, 0)));
}

// The standard model checks, through inserts and removals, on the shapes the rules allow: a
// single-column tree and a multi-column flat table.
TEST(TreeViewModelTester, SingleColumnTreeThroughInsertsAndRemovals)
{
    // Declared before the model and the tester so that the handler is in place for their first
    // message and, being destroyed last, also for any during their destruction.
    TesterWarnings warnings;
    CTreeViewModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    model.insertColumns(0, 1);
    for (int group = 0; group < 3; ++group)
    {
        CTreeViewItem* row = TableTest::MakeRow(QStringLiteral("g%1").arg(group));
        for (int camera = 0; camera < 3; ++camera)
        {
            CTreeViewItem* child = TableTest::AddChild(row, QStringLiteral("c%1").arg(camera));
            TableTest::AddChild(child, QStringLiteral("leaf"));
        }
        // Each group is built complete while detached and then enters in one insertion, so the
        // tester meets a row that already has two levels below it.
        model.insertRow(row, model.rowCount());
    }
    // A plain index is enough because the following changes happen below g1 or in another group.
    // Removing top-level row 0 shifts g1, and the index is not used after that.
    const QModelIndex g1 = model.index(1, 0);
    model.insertRows(1, 2, g1);
    model.setData(model.index(1, 0, g1), QStringLiteral("inserted"));
    model.insertRows(model.rowCount(g1), QList<CTreeViewItem*>{TableTest::MakeRow(QStringLiteral("batch"))}, g1);
    // Under g1 there are now c0, two new rows, c1, c2 and the batch row. Removing two from the top
    // leaves four, so the insertion at row 9 further down is a refused call that the tester must
    // not notice.
    model.removeRows(0, 2, g1);
    model.removeRows(0, 1, model.index(0, 0, model.index(0, 0)));
    model.insertRows(9, 1, g1);
    model.removeRows(0, 1);
    model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Name"));
    model.Clear();
    EXPECT_TRUE(UnexpectedComplaints().isEmpty()) << UnexpectedComplaints().join(QLatin1Char('\n')).toStdString();
}

TEST(TreeViewModelTester, MultiColumnTableThroughInsertsAndRemovals)
{
    TesterWarnings warnings;
    CTreeViewModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    model.insertColumns(0, 3);
    for (int row = 0; row < 5; ++row)
    {
        model.insertRows(row, 1);
        for (int column = 0; column < 3; ++column)
        {
            model.setData(model.index(row, column), QStringLiteral("%1/%2").arg(row).arg(column));
        }
    }
    // The column count goes from 3 to 5 and then to 4, and the rows from 5 to 2 to 4. Removing all
    // the columns at the end must also remove those four rows.
    model.insertColumns(1, 2);
    model.removeColumns(0, 1);
    model.removeRows(1, 3);
    model.insertRows(0, 2);
    model.removeColumns(0, model.columnCount());
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(UnexpectedComplaints().isEmpty()) << UnexpectedComplaints().join(QLatin1Char('\n')).toStdString();
}

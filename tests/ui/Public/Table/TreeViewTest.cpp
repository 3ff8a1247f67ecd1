/*
 * Drives CTreeView together with the CTreeViewModel it supplies, mainly to pin down how check
 * states spread between parents and children. Trees are built from detached nodes, inserted whole
 * and then changed through the view, with items looked up by their text. The propagation tests
 * compare the resulting states by name against Qt's values 0 unchecked, 1 partial and 2 checked.
 * The remaining tests cover row insertion, text writes, expansion by mouse and the replacement of
 * the model.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <map>

#include "TableTestSupport.h"
#include "TreeView.h"
#include "TreeViewModel.h"

namespace {
using States = std::map<QString, int>;  // item name -> check state; -1 without one

// One user action: the item is found by its text, then checked or unchecked through the view.
struct Step
{
    const char* item;
    bool checked;
};

class TreeViewTest : public TableTest::WidgetTest
{
protected:
    void SetUp() override
    {
        view = new CTreeView(nullptr);
        view->resize(300, 400);
        // The view comes with its own model. The cast yields null for any other type, and the
        // assertion then keeps the test body from running.
        model = qobject_cast<CTreeViewModel*>(view->model());
        ASSERT_NE(model, nullptr);
        model->insertColumns(0, 1);
    }
    void TearDown() override
    {
        // The view goes before the base class cleans up. Only the view is deleted here, since the
        // model was obtained from it and not created by the fixture.
        delete view;
        TableTest::WidgetTest::TearDown();
    }

    // A detached row with a check state (none for -1).
    static CTreeViewItem* Row(const QString& name, int state)
    {
        CTreeViewItem* item = TableTest::MakeRow(name);
        // For -1 the role is left unwritten, so it reads as invalid. That differs from 0, which is
        // a real, unchecked state.
        if (state >= 0)
        {
            item->SetData(0, Qt::CheckStateRole, state);
        }
        return item;
    }
    static CTreeViewItem* Child(CTreeViewItem* parent, const QString& name, int state)
    {
        CTreeViewItem* child = Row(name, state);
        // Appends at the end. The tests use this only while the tree is still detached and hand
        // the finished tree to the model afterwards.
        parent->InsertChilds(parent->ChildCount(), {child});
        return child;
    }

    // The lookup goes by text alone, so an item that a test looks up needs a name unique in the
    // tree.
    QModelIndex Find(const char* name) const { return TableTest::FindByText(model, QString::fromLatin1(name)); }

    void Apply(const QList<Step>& steps)
    {
        for (const Step& step : steps)
        {
            // Looked up afresh for each step, so no index is carried over from one change to the
            // next.
            QModelIndex index = Find(step.item);
            ASSERT_TRUE(index.isValid()) << step.item;
            view->SetCheckState(index, step.checked);
        }
    }

    void ExpectStates(const States& expected, const char* name) const
    {
        for (const auto& [item, state] : expected)
        {
            const QVariant value = TableTest::FindByText(model, item).data(Qt::CheckStateRole);
            if (state < 0)
            {
                // An item without a state must still have none after propagation; a 0 written to
                // it would be valid and fail here.
                EXPECT_FALSE(value.isValid()) << name << ": " << item.toStdString();
            }
            else
            {
                EXPECT_EQ(value.toInt(), state) << name << ": " << item.toStdString();
            }
        }
    }

    CTreeView* view = nullptr;
    CTreeViewModel* model = nullptr;
};
}  // namespace

TEST_F(TreeViewTest, TwoLevelPropagation)
{
    struct Case
    {
        const char* name;
        int parent;    // initial state of P (-1: none)
        int children;  // initial state of A, B and C
        QList<Step> steps;
        States expected;
    };
    // Checking A alone gives the children 2, 0, 0, so P becomes 1. Once B and C follow, all are 2
    // and so is P. A parent with no state does not acquire one from its children.
    const Case cases[] = {
        {"check_parent", 0, 0, {{"P", true}}, {{"P", 2}, {"A", 2}, {"B", 2}, {"C", 2}}},
        {"uncheck_parent", 2, 2, {{"P", false}}, {{"P", 0}, {"A", 0}, {"B", 0}, {"C", 0}}},
        {"check_one_child", 0, 0, {{"A", true}}, {{"P", 1}, {"A", 2}, {"B", 0}, {"C", 0}}},
        {"check_every_child", 0, 0, {{"A", true}, {"B", true}, {"C", true}}, {{"P", 2}, {"A", 2}, {"B", 2}, {"C", 2}}},
        {"uncheck_one_child", 2, 2, {{"A", false}}, {{"P", 1}, {"A", 0}, {"B", 2}, {"C", 2}}},
        {"uncheck_two_children", 2, 2, {{"A", false}, {"B", false}}, {{"P", 1}, {"A", 0}, {"B", 0}, {"C", 2}}},
        {"uncheck_every_child",
         2,
         2,
         {{"A", false}, {"B", false}, {"C", false}},
         {{"P", 0}, {"A", 0}, {"B", 0}, {"C", 0}}},
        {"parent_without_state", -1, 0, {{"A", true}}, {{"P", -1}, {"A", 2}, {"B", 0}, {"C", 0}}},
    };
    for (const Case& c : cases)
    {
        // Empties the tree so that P, A, B and C are unique again in each case. The column added
        // in SetUp survives the clearing.
        model->Clear();
        CTreeViewItem* parent = Row(QStringLiteral("P"), c.parent);
        for (const char* name : {"A", "B", "C"})
        {
            Child(parent, QString::fromLatin1(name), c.children);
        }
        ASSERT_TRUE(model->insertRow(parent, 0));
        Apply(c.steps);
        ExpectStates(c.expected, c.name);
    }
}

TEST_F(TreeViewTest, ThreeLevelPropagation)
{
    CTreeViewItem* root = Row(QStringLiteral("R"), 0);
    CTreeViewItem* middle = Child(root, QStringLiteral("M"), 0);
    Child(middle, QStringLiteral("X"), 0);
    Child(middle, QStringLiteral("Y"), 0);
    ASSERT_TRUE(model->insertRow(root, 0));

    // Checking X makes M partial, but a partial result stops there and R stays 0. When Y makes M
    // fully checked, R is recomputed and becomes 2.
    Apply({{"X", true}});
    ExpectStates({{"R", 0}, {"M", 1}, {"X", 2}, {"Y", 0}}, "partial_does_not_propagate");
    Apply({{"Y", true}});
    ExpectStates({{"R", 2}, {"M", 2}, {"X", 2}, {"Y", 2}}, "checked_middle_recomputes_root");
    // Downwards there is no such limit: a change at the root reaches the grandchildren.
    Apply({{"R", false}});
    ExpectStates({{"R", 0}, {"M", 0}, {"X", 0}, {"Y", 0}}, "root_clears_its_subtree");
}

// A partially checked child keeps its parent partial: unchecking a sibling never clears the checked
// grandchildren below it.
TEST_F(TreeViewTest, UncheckingASiblingKeepsCheckedGrandchildren)
{
    CTreeViewItem* root = Row(QStringLiteral("R"), 0);
    CTreeViewItem* first = Child(root, QStringLiteral("M1"), 0);
    Child(first, QStringLiteral("X"), 0);
    Child(first, QStringLiteral("Y"), 0);
    CTreeViewItem* second = Child(root, QStringLiteral("M2"), 0);
    Child(second, QStringLiteral("Z"), 0);
    ASSERT_TRUE(model->insertRow(root, 0));

    // X leaves M1 partial and R untouched. Z then makes M2 checked, which recomputes R from 1 and
    // 2 to partial.
    Apply({{"X", true}, {"Z", true}});
    ExpectStates({{"R", 1}, {"M1", 1}, {"X", 2}, {"M2", 2}, {"Z", 2}}, "before");
    // M2 drops to 0 and R is recomputed from 1 and 0. Counting the partial M1 as unchecked would
    // turn R to 0 and could clear X below it.
    Apply({{"Z", false}});
    ExpectStates({{"R", 1}, {"M1", 1}, {"X", 2}, {"Y", 0}, {"M2", 0}, {"Z", 0}}, "after");
}

TEST_F(TreeViewTest, InsertRowGoesRightAfterTheReference)
{
    CTreeView empty;
    // The view has no column yet, so InsertRow adds one as well. Without a reference row the new
    // row goes to the end: row 0 first, then row 1.
    const QModelIndex first = empty.InsertRow(QModelIndex(), QStringLiteral("ignored"));
    EXPECT_EQ(empty.model()->columnCount(), 1);
    ASSERT_TRUE(first.isValid());
    EXPECT_EQ(first.row(), 0);
    EXPECT_TRUE(first.data().toString().isEmpty()) << "the text is not applied";
    EXPECT_EQ(empty.InsertRow(QModelIndex(), QString()).row(), 1);

    CTreeViewItem* group = Row(QStringLiteral("G"), -1);
    for (int i = 0; i < 5; ++i)
    {
        Child(group, QStringLiteral("g%1").arg(i), -1);
    }
    ASSERT_TRUE(model->insertRow(group, 0));
    const QModelIndex g = Find("G");
    // The reference is row 2, so the new row is 3 and the former row 3, "g3", moves to 4.
    const QModelIndex inserted = view->InsertRow(model->index(2, 0, g), QString());
    EXPECT_EQ(inserted.row(), 3);
    EXPECT_EQ(inserted.parent(), g);
    EXPECT_EQ(model->index(4, 0, g).data().toString(), QStringLiteral("g3"));

    view->RemoveRow(inserted);
    EXPECT_EQ(model->rowCount(g), 5);
    // Removing an invalid index does nothing; the top-level group stays.
    view->RemoveRow(QModelIndex());
    EXPECT_EQ(model->rowCount(), 1);
}

TEST_F(TreeViewTest, IndexWritesAddTheColumnAndNoToolTip)
{
    ASSERT_TRUE(model->insertRow(Row(QStringLiteral("G"), -1), 0));
    // The model hands out this index although column 1 does not exist yet. Writing through it
    // makes the view add the column.
    QModelIndex second = model->index(0, 1);
    view->SetText(second, QStringLiteral("second"));
    EXPECT_EQ(model->columnCount(), 2);
    EXPECT_EQ(model->index(0, 1).data().toString(), QStringLiteral("second"));
    EXPECT_FALSE(model->index(0, 1).data(Qt::ToolTipRole).isValid());
    QModelIndex first = model->index(0, 0);
    view->SetCheckState(first, true);
    EXPECT_EQ(first.data(Qt::CheckStateRole).toInt(), 2);
    // Addressing the cell by row and column also stores the text as a tool tip, which the index
    // overload above does not.
    view->SetText(0, 0, QStringLiteral("by row"));
    EXPECT_EQ(model->index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("by row"));
}

TEST_F(TreeViewTest, ReleaseInTheRightStripTogglesExpansion)
{
    CTreeViewItem* group = Row(QStringLiteral("G"), -1);
    Child(group, QStringLiteral("camera"), -1);
    ASSERT_TRUE(model->insertRow(group, 0));
    // Shown first, so that the row has a laid-out rectangle to aim the clicks at.
    view->show();
    const QModelIndex g = Find("G");
    ASSERT_TRUE(view->isExpanded(g));
    QSignalSpy released(view, &CTableView::SignalClickRelease);
    const QRect row = view->visualRect(g);

    // Ten pixels from the row's right edge lies inside the strip that toggles expansion, while the
    // click thirty pixels in, below, lies outside it and changes nothing.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row.right() - 10, row.center().y()));
    EXPECT_FALSE(view->isExpanded(g));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row.right() - 10, row.center().y()));
    EXPECT_TRUE(view->isExpanded(g));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row.right() - 30, row.center().y()));
    EXPECT_TRUE(view->isExpanded(g));
    // None of the three clicks, in the strip or beside it, may emit the table's release signal.
    EXPECT_EQ(released.count(), 0);
}

TEST_F(TreeViewTest, ExpandStateOverTopLevelRows)
{
    // The results are 0 when no top-level row is expanded, 1 when some are and 2 when all are. An
    // empty tree counts as none, whereas a view without a model answers 1.
    EXPECT_EQ(view->GetExpandState(), 0);
    for (const char* name : {"G1", "G2"})
    {
        CTreeViewItem* group = Row(QString::fromLatin1(name), -1);
        Child(group, QStringLiteral("camera"), -1);
        model->insertRow(group, model->rowCount());
    }
    EXPECT_EQ(view->GetExpandState(), 2);
    view->collapse(Find("G1"));
    EXPECT_EQ(view->GetExpandState(), 1);
    view->collapseAll();
    EXPECT_EQ(view->GetExpandState(), 0);

    CTreeView none;
    none.setModel(nullptr);
    EXPECT_EQ(none.GetExpandState(), 1);
}

TEST_F(TreeViewTest, ReplacedModelNoLongerPropagates)
{
    CTreeViewModel first(nullptr);
    CTreeViewModel second(nullptr);
    first.insertColumns(0, 1);
    CTreeViewItem* parent = Row(QStringLiteral("P"), 0);
    Child(parent, QStringLiteral("A"), 0);
    first.insertRow(parent, 0);
    view->setModel(&first);
    // Replacing the model must cut the link to the first one: checking P there afterwards leaves A
    // at 0.
    view->setModel(&second);
    first.setData(first.index(0, 0), 2, Qt::CheckStateRole);
    EXPECT_EQ(first.index(0, 0, first.index(0, 0)).data(Qt::CheckStateRole).toInt(), 0);

    view->setModel(&first);
    // P still holds 2 from the detached write, so it is set to 0 first to make the next write a
    // real change from unchecked to checked.
    first.setData(first.index(0, 0), 0, Qt::CheckStateRole);
    first.setData(first.index(0, 0), 2, Qt::CheckStateRole);
    EXPECT_EQ(first.index(0, 0, first.index(0, 0)).data(Qt::CheckStateRole).toInt(), 2);
    // Both models are locals and the view outlives them, so they are detached before they are
    // destroyed.
    view->setModel(nullptr);
}

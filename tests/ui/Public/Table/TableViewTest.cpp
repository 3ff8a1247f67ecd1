/*
 * Drives a CTableView through its own calls, its model and simulated mouse events, then checks
 * cell data, header state and emitted signals. The fixture makes a new, unshown view for each
 * test; tests that need geometry show it first, since cell and box positions come from the layout.
 * Check states appear as plain integers: 0 unchecked, 1 partial, 2 checked. Several tests run
 * their steps on one view, so later expectations depend on the rows, columns and signal counts
 * left by earlier ones.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "TableTestSupport.h"
#include "TableView.h"
#include "TreeViewModel.h"

namespace {
class TableViewTest : public TableTest::WidgetTest
{
protected:
    void SetUp() override
    {
        // The view has no parent, so it is a top-level window and belongs to the fixture.
        view = new CTableView(nullptr);
        view->resize(400, 300);
    }
    void TearDown() override
    {
        // The view must go before the base TearDown runs, because that one expects no window to be
        // left.
        delete view;
        TableTest::WidgetTest::TearDown();
    }

    void AddRows(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            view->AddBottomLevelItem();
        }
    }

    // Shows the view and paints its header, so the header box has been placed.
    CHeaderView* ShowWithHeader()
    {
        view->show();
        CHeaderView* header = static_cast<CHeaderView*>(view->header());
        // Grabbing renders the viewport at once, so the header's paint code has run by the time
        // this returns, with no wait for the window system.
        header->viewport()->grab();
        return header;
    }

    // The result is in viewport coordinates, so mouse events using it must be sent to
    // view->viewport(), not to the view.
    QPoint CellCentre(int row, int column) const { return view->visualRect(view->SetIndex(row, column)).center(); }

    CTableView* view = nullptr;
};
}  // namespace

TEST_F(TableViewTest, RowsAreAddedInsertedAndRemovedByRow)
{
    EXPECT_EQ(view->AddBottomLevelItem(), 0);
    EXPECT_EQ(view->GetRowCount(), 1);
    AddRows(2);
    // Adding returns the new row's index: one row plus two from AddRows puts this one at 3.
    EXPECT_EQ(view->AddBottomLevelItem(), 3);
    view->SetColumnCount(1);
    view->SetText(0, 0, QStringLiteral("first"));
    // The marked text shows where rows move: the insert at the top pushes it from row 0 to 1, and
    // InsertItem(1) pushes it on to 2.
    EXPECT_EQ(view->AddTopLevelItem(), 0);
    EXPECT_EQ(view->GetText(1, 0), QStringLiteral("first"));
    EXPECT_EQ(view->InsertItem(1), 1);
    EXPECT_EQ(view->GetText(2, 0), QStringLiteral("first"));
    // There are six rows now, 0 to 5. InsertItem does not append, so an index equal to the row
    // count gives -1; a row at the end needs AddBottomLevelItem.
    EXPECT_EQ(view->InsertItem(view->GetRowCount()), -1);
    EXPECT_FALSE(view->RemoveItem(6));
    EXPECT_TRUE(view->RemoveItem(0));
    EXPECT_TRUE(view->RemoveBottomRow());
    // Six rows less the first and the last leave four.
    EXPECT_EQ(view->TopLevelItemCount(), 4);
    view->Clear();
    EXPECT_EQ(view->GetRowCount(), 0);
    EXPECT_FALSE(view->RemoveBottomRow());
}

TEST_F(TableViewTest, CellWritesGrowOnlyAtTheColumnCount)
{
    view->SetHeaderLabels({QStringLiteral("A"), QStringLiteral("B")});
    AddRows(1);
    // With two columns, column 2 is exactly the column count, so the write adds one column. The
    // text is stored as the tool tip as well.
    view->SetText(0, 2, QStringLiteral("third"));
    EXPECT_EQ(view->model()->columnCount(), 3);
    EXPECT_EQ(view->GetText(0, 2), QStringLiteral("third"));
    EXPECT_EQ(view->GetUserDefineData(0, 2, Qt::ToolTipRole).toString(), QStringLiteral("third"));
    // Column 5 lies past the count of 3. The write is dropped without an error, and no columns are
    // added to fill the gap.
    view->SetText(0, 5, QStringLiteral("far"));
    EXPECT_EQ(view->model()->columnCount(), 3);
    EXPECT_TRUE(view->GetText(0, 5).isEmpty());

    view->SetButtonState(0, 3, QStringLiteral("Go"), QIcon());
    EXPECT_EQ(view->model()->columnCount(), 4);
    EXPECT_TRUE(view->GetUserDefineData(0, 3, CTableView::kButtonRole).toBool());
    EXPECT_EQ(view->GetText(0, 3), QStringLiteral("Go"));
    // Turning the button off clears its role but leaves a decoration value of integer 0, not an
    // invalid QVariant.
    view->SetButtonState(0, 3, false);
    EXPECT_FALSE(view->GetUserDefineData(0, 3, CTableView::kButtonRole).toBool());
    EXPECT_EQ(view->GetUserDefineData(0, 3, Qt::DecorationRole), QVariant(0));

    view->SetMaxLength(0, 1, 16);
    EXPECT_EQ(view->GetUserDefineData(0, 1, CTableView::kMaxLengthRole).toInt(), 16);
    view->SetCheckState(0, 1, true);
    EXPECT_EQ(view->GetUserDefineData(0, 1, Qt::CheckStateRole).toInt(), 2);
    // Only row 0 exists, so this write is ignored and reading it back gives an invalid QVariant.
    view->SetCheckState(3, 1, true);
    EXPECT_FALSE(view->GetUserDefineData(3, 1, Qt::CheckStateRole).isValid());
}

TEST_F(TableViewTest, HeaderLabelsAndColumnCount)
{
    const QStringList three{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    view->SetHeaderLabels(three);
    EXPECT_EQ(view->model()->columnCount(), 3);
    // A second call does not replace the labels: it puts three more columns in front, so the first
    // "A" moves from column 0 to 3.
    view->SetHeaderLabels(three);
    EXPECT_EQ(view->model()->columnCount(), 6) << "new columns go in front of the old";
    EXPECT_EQ(view->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("A"));

    CTableView other;
    other.SetHeaderLabels(three);
    // Asking for fewer columns than exist does not shrink the table. It blanks the labels of the
    // columns asked for, 0 and 1, and leaves "C" at column 2.
    other.SetColumnCount(2);
    EXPECT_EQ(other.model()->columnCount(), 3);
    EXPECT_TRUE(other.model()->headerData(0, Qt::Horizontal).toString().isEmpty());
    EXPECT_TRUE(other.model()->headerData(1, Qt::Horizontal).toString().isEmpty());
    EXPECT_EQ(other.model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("C"));

    // Leading spaces are not part of the stored label.
    other.SetHeaderLabel(0, QStringLiteral("  Name"));
    other.SetHeaderCheckState(0, true);
    EXPECT_EQ(other.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_EQ(other.model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 2);
    // The columns are 0 to 2, so column 3 is out of range and no state is stored.
    other.SetHeaderCheckState(3, true);
    EXPECT_FALSE(other.model()->headerData(3, Qt::Horizontal, Qt::CheckStateRole).isValid());
}

// The header box sums up column 0: 2 when every row is checked, 1 when only some are, 0 when none
// is. Only state 2 counts as checked, so a partial row or one without a state counts the same as
// an unchecked one; {1, 2} has one checked row of two and gives 1.
TEST_F(TableViewTest, HeaderBoxFollowsTheRows)
{
    struct Case
    {
        const char* name;
        QList<int> rows;  // column-0 states; -1: no state
        int header;
    };
    const Case cases[] = {
        {"all_checked", {2, 2}, 2},
        {"one_checked", {2, 0}, 1},
        {"partial_rows_count_unchecked", {1, 1}, 0},
        {"partial_and_checked", {1, 2}, 1},
        {"no_state_reads_unchecked", {2, -1}, 1},
        {"no_rows", {}, 0},
    };
    for (const Case& c : cases)
    {
        CTableView table;
        table.SetHeaderLabels({QStringLiteral("Name")});
        table.SetHeaderCheckState(0, false);
        QSignalSpy changed(&table, &CTableView::SignalHeaderCheckStateChanged);
        table.AddBottomLevelItem();  // a row, so the empty case is reached by a removal
        for (int state : c.rows)
        {
            const int row = table.AddBottomLevelItem();
            if (state >= 0)
            {
                table.SetUserDefineData(row, 0, state, Qt::CheckStateRole);
            }
        }
        // Removing the extra row must itself update the header. For {2, 2} the stateless extra row
        // keeps the box from being fully checked, and only its removal makes the result 2.
        table.RemoveItem(0);
        EXPECT_EQ(table.model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), c.header) << c.name;
        // A header expected at 0 may never have left its starting value, so there might be no
        // signal, and last() needs a non-empty list.
        if (c.header != 0)
        {
            EXPECT_EQ(changed.last().at(0).toInt(), c.header) << c.name;
        }
    }
}

TEST_F(TableViewTest, ClickOnThePaintedBoxTogglesEveryRow)
{
    view->SetHeaderLabels({QStringLiteral("Name"), QStringLiteral("Address")});
    view->SetHeaderCheckState(0, false);
    AddRows(3);
    // One checked row of three puts the header at partial, so the first click also shows that
    // partial goes to checked, not to unchecked.
    view->SetCheckState(0, 0, true);
    view->SetCheckState(1, 0, false);
    view->SetCheckState(2, 0, false);
    CHeaderView* header = static_cast<CHeaderView*>(view->header());
    EXPECT_TRUE(header->CheckBoxRect().isEmpty()) << "placed only when painted";
    // The box gets its rectangle during painting; without this call it would be empty and there
    // would be nothing to click.
    ShowWithHeader();
    const QRect box = header->CheckBoxRect();
    ASSERT_EQ(box.size(), QSize(16, 16));
    EXPECT_EQ(box.left(), 3);

    QSignalSpy clicked(header, &CHeaderView::SignalHeadClicked);
    QSignalSpy changed(view, &CTableView::SignalHeaderCheckStateChanged);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 2);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ(view->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt(), 2) << row;
    }

    // QRect::bottomRight() is the last pixel inside the rectangle, so this still hits the box. The
    // header was at 2, and the click takes all rows to 0.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, box.bottomRight());
    EXPECT_EQ(view->GetUserDefineData(1, 0, Qt::CheckStateRole).toInt(), 0) << "the box's edge counts";
    EXPECT_EQ(changed.last().at(0).toInt(), 0);

    // With automatic change off, a click still reports the state it would lead to, here 2 from 0,
    // but rows and header keep theirs. Applying it is left to whoever receives the signal.
    header->SetAutoChangeCheckbox(false);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    EXPECT_EQ(clicked.count(), 3);
    EXPECT_EQ(clicked.last().at(0).toInt(), 2);
    EXPECT_EQ(view->GetUserDefineData(0, 0, Qt::CheckStateRole).toInt(), 0);
    EXPECT_EQ(view->model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 0);

    // The box covers x 3 to 18, so one pixel right of its edge is x 19, the first column that must
    // not react.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, box.topRight() + QPoint(1, 0));
    EXPECT_EQ(clicked.count(), 3) << "outside the box";
}

TEST_F(TableViewTest, ButtonCellsReportPressAndClick)
{
    view->SetHeaderLabels({QStringLiteral("Name"), QStringLiteral("Action")});
    AddRows(2);
    view->SetText(0, 0, QStringLiteral("cam"));
    view->SetButtonState(0, 1, QStringLiteral("Open"), QIcon());
    view->show();
    QSignalSpy pressed(view, &CTableView::PressedBtn);
    QSignalSpy clicked(view, &CTableView::ClickedBtn);
    QSignalSpy released(view, &CTableView::SignalClickRelease);

    // A click is a press and a release on the same cell, so each of the three signals is expected
    // once.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 1));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toModelIndex(), view->SetIndex(0, 1));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);

    // The press on the button is reported at once, but a click needs the release on the same cell.
    // SignalClickRelease carries the cell under the release, not the pressed one.
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 1));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 0));
    EXPECT_EQ(pressed.count(), 2);
    EXPECT_EQ(clicked.count(), 1) << "released on another cell";
    EXPECT_EQ(released.last().at(0).toModelIndex(), view->SetIndex(1, 0));

    // Only the left button works a button cell, so the counts stay as they were.
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, CellCentre(0, 1));
    EXPECT_EQ(pressed.count(), 2);
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 0));
    EXPECT_EQ(clicked.count(), 1) << "not a button cell";
    // This point is below both rows. The release is still reported, with an invalid index, so
    // receivers have to check the index before they use it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 290));
    EXPECT_FALSE(released.last().at(0).toModelIndex().isValid());
}

TEST_F(TableViewTest, OpenMouseModeShowsTheHandAndEditsWithOneClick)
{
    view->SetHeaderLabels({QStringLiteral("Name"), QStringLiteral("Note")});
    AddRows(1);
    view->SetText(0, 0, QStringLiteral("fixed"));
    view->SetText(0, 1, QStringLiteral("note"));
    // Only this cell gets flags written explicitly, editable among them; the cell at column 0
    // keeps its defaults and serves as the contrast.
    view->SetFlags(0, 1, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    view->SetOpenMouseState(true);
    view->show();

    QTest::mouseMove(view->viewport(), CellCentre(0, 1));
    EXPECT_EQ(view->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(view->viewport(), CellCentre(0, 0));
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor) << "default flags are not stored, so not editable here";
    // The hand is brought back first; otherwise the cursor would already be an arrow and the leave
    // event would prove nothing.
    QTest::mouseMove(view->viewport(), CellCentre(0, 1));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view->viewport(), &leave);
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);

    // An open editor is a QLineEdit inside the viewport, so counting those children tells whether
    // a single click started editing.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 0));
    EXPECT_TRUE(view->viewport()->findChildren<QLineEdit*>().isEmpty());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 1));
    EXPECT_EQ(view->viewport()->findChildren<QLineEdit*>().size(), 1);
}

TEST_F(TableViewTest, FlagsAreWrittenOnTheNodeWithoutNotice)
{
    AddRows(1);
    view->SetColumnCount(2);
    QSignalSpy changed(view->model(), &QAbstractItemModel::dataChanged);
    // 57 is 1 + 8 + 16 + 32: selectable, drop enabled, user checkable and enabled. The editable
    // bit, 2, is not part of the defaults.
    EXPECT_EQ(int(view->GetFlags(0, 1)), 57);
    view->SetFlags(0, 1, Qt::ItemIsEnabled);
    EXPECT_EQ(view->GetFlags(0, 1), Qt::ItemFlags(Qt::ItemIsEnabled));
    // SetFlags emits no dataChanged, so code that listens to the model does not learn of new
    // flags.
    EXPECT_EQ(changed.count(), 0);
    // A row that does not exist reads as no flags at all.
    EXPECT_EQ(view->GetFlags(4, 1), Qt::ItemFlags());
    // One item stands for the whole row, so the indexes of both columns lead to the same pointer.
    EXPECT_EQ(view->GetItemFromIndex(view->SetIndex(0, 0)), view->GetItemFromIndex(view->SetIndex(0, 1)));
    EXPECT_EQ(view->GetItemFromIndex(QModelIndex()), nullptr);
}

TEST_F(TableViewTest, PreparedRowsArriveInOneBatch)
{
    view->SetHeaderLabels({QStringLiteral("Name")});
    AddRows(1);
    QSignalSpy inserted(view->model(), &QAbstractItemModel::rowsInserted);
    // Both rows go in after the existing one, at 1 and 2, with a single rowsInserted signal. An
    // empty list emits none.
    view->AddTopLevelItems({TableTest::MakeRow(QStringLiteral("a")), TableTest::MakeRow(QStringLiteral("b"))});
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(view->GetText(2, 0), QStringLiteral("b"));
    view->AddTopLevelItems({});
    EXPECT_EQ(inserted.count(), 1);
}

TEST_F(TableViewTest, AnotherModelReplacesAndDeletesTheOwnOne)
{
    // QPointer turns null when its object is destroyed, which makes the deletion of the view's own
    // model visible below.
    QPointer<QAbstractItemModel> own = view->model();
    view->setModel(own);
    EXPECT_EQ(view->model(), own.data()) << "setting the own model again keeps it";
    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("x")));
    view->setModel(&other);
    EXPECT_TRUE(own.isNull());
    EXPECT_EQ(view->GetRowCount(), 1);
    EXPECT_EQ(view->GetText(0, 0), QStringLiteral("x"));
    // The stack model is destroyed at the end of this test, before TearDown deletes the view, so
    // it is detached first.
    view->setModel(nullptr);
}

// A caption its column is too narrow for shows whole: first at a smaller font, then wrapped with
// the header growing down to its lines, then with its column widened; a caption that fits keeps the
// header's font and its column.
TEST_F(TableViewTest, HeaderCaptionsShowWholeInNarrowColumns)
{
    QFont base = view->header()->font();
    base.setPointSizeF(16);
    view->header()->setFont(base);
    const QFontMetrics fm(base);
    // Room for the style's padding around a caption.
    constexpr int kPadding = 40;
    // Each width is measured from the font in use, so that it forces one outcome. "Operation" gets
    // three quarters of its text width plus 20, enough once the font shrinks; the long caption
    // gets room for its word "network" and must wrap; "Telecommunications" has no space to break
    // at, so 30 pixels force a smaller font and then a wider column.
    struct CCase
    {
        const char* caption;
        int width;
        bool smaller;
        bool wrapped;
        bool widened;
    } const cases[] = {
        {"Name", fm.horizontalAdvance(QStringLiteral("Name")) + 2 * kPadding, false, false, false},
        {"Operation", fm.horizontalAdvance(QStringLiteral("Operation")) * 3 / 4 + kPadding / 2, true, false, false},
        {"Remote host network address", fm.horizontalAdvance(QStringLiteral("network")) + kPadding, false, true, false},
        {"Telecommunications", 30, true, false, true},
    };
    QStringList captions;
    for (const CCase& test : cases)
    {
        captions << QString::fromLatin1(test.caption);
    }
    // The extra column keeps the four tested ones from being the last section, which a header may
    // stretch.
    view->SetHeaderLabels(captions << QStringLiteral("End"));
    for (int column = 0; column < 4; ++column)
    {
        view->setColumnWidth(column, cases[column].width);
    }
    view->resize(900, 300);
    CHeaderView* header = ShowWithHeader();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    for (int column = 0; column < 4; ++column)
    {
        const CCase& test = cases[column];
        SCOPED_TRACE(test.caption);
        const qKestrel::CSectionTextFit fit = header->SectionFit(column);
        // A needAcross of 0 marks a caption that needed no fitting. Its font is then not taken
        // from the fit; the header's own applies.
        const bool fitted = fit.needAcross > 0;
        const QFont shown = fitted ? fit.font : base;
        EXPECT_EQ(fitted && shown.pointSizeF() < base.pointSizeF(), test.smaller);
        EXPECT_GE(shown.pointSizeF(), qKestrel::kTextFitFloorPoints);
        EXPECT_EQ(fit.wrap, test.wrapped);
        EXPECT_EQ(view->columnWidth(column) > test.width, test.widened);
        // The caption (its widest line) within its column, its lines within the header.
        const QFontMetrics shownMetrics(shown);
        // The height of 10000 leaves room for any number of lines, so only the column width
        // decides where the text breaks.
        const QRect need = test.wrapped ? shownMetrics.boundingRect(QRect(0, 0, view->columnWidth(column), 10000),
                                                                    Qt::TextWordWrap, QString::fromLatin1(test.caption))
                                        : shownMetrics.boundingRect(QString::fromLatin1(test.caption));
        EXPECT_LE(need.width(), view->columnWidth(column));
        EXPECT_LE(need.height(), header->height());
        if (test.wrapped)
        {
            EXPECT_GE(header->height(), 2 * shownMetrics.lineSpacing());
        }
    }
    // A caption changed later (as a change of language does) is fitted again.
    ASSERT_EQ(header->SectionFit(0).needAcross, 0);
    ASSERT_TRUE(view->model()->setHeaderData(0, Qt::Horizontal, QStringLiteral("Name of the camera and its device")));
    // The new fit need not be ready when setHeaderData returns, so it is polled for up to five
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return header->SectionFit(0).needAcross > 0; }, 5000));
}

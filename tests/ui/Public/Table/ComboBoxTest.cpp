/*
 * Exercises the plain combo box and the filtering one through simulated keys and mouse clicks. For
 * the filtering box the path under test runs from text typed in the line edit, through a filter
 * model, to the rows of a separate popup list, and from a chosen row back to an item of the box's
 * own model. The fixture builds a box with three items and shows it, since the popup's place and
 * visibility are checked on screen.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QTest>

#include "ComboBox.h"
#include "TableTestSupport.h"
#include "TableView.h"

namespace {
class CountingComboBox : public CComboBox
{
public:
    using CComboBox::CComboBox;
    // Counts instead of calling the base, so no real list opens and takes the clicks that follow.
    void showPopup() override { ++popups; }
    int popups = 0;
};

class FilterComboTest : public TableTest::WidgetTest
{
protected:
    void SetUp() override
    {
        combo = new CFilterComboBox(nullptr);
        for (const char* name : {"Camera 01", "Camera 02", "Door"})
        {
            combo->AddItem(QString::fromLatin1(name), QString());
        }
        combo->resize(200, 24);
        combo->move(50, 50);
        combo->show();
        // The popup belongs to the box and goes when the box is deleted, so the tests never delete
        // it themselves.
        popup = combo->FilterPopup();
    }
    void TearDown() override
    {
        // Deleted before the base class tears down, since the box and its popup are still live
        // windows at this point.
        delete combo;
        TableTest::WidgetTest::TearDown();
    }

    // Types with key events because only typing filters; text put in with setText leaves the popup
    // closed. Clearing first keeps the text of an earlier step out of the filter.
    void TypeFresh(const QString& text)
    {
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), text);
    }

    CFilterComboBox* combo = nullptr;
    CListView* popup = nullptr;
};
}  // namespace

TEST(ComboBox, ItemsCarryToolTipAndDataAndTheBoxShowsTheCurrentText)
{
    CComboBox combo;
    combo.AddItem(QStringLiteral("A"), QStringLiteral("A longer description"), 5);
    combo.AddItem(QStringLiteral("B"), QStringLiteral("Second"));
    EXPECT_EQ(combo.itemData(0, Qt::ToolTipRole).toString(), QStringLiteral("A longer description"));
    // itemData without a role reads Qt::UserRole, which is where the third argument ends up.
    EXPECT_EQ(combo.itemData(0).toInt(), 5);
    // The first item added to an empty combo box becomes current, so the tool tip is already A. It
    // is the box's shown text, not the item's own longer tip.
    EXPECT_EQ(combo.toolTip(), QStringLiteral("A"));
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.toolTip(), QStringLiteral("B"));
    combo.setEditable(true);
    combo.lineEdit()->setText(QStringLiteral("typed"));
    EXPECT_EQ(combo.toolTip(), QStringLiteral("typed"));
}

TEST(ComboBox, EditableBoxOpensItsListOnlyFromTheArrow)
{
    CountingComboBox combo(nullptr);
    combo.AddItem(QStringLiteral("A"), QString());
    combo.resize(200, 24);
    combo.show();
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = false;
    option.subControls = QStyle::SC_All;
    QTest::mouseClick(&combo, Qt::LeftButton, Qt::NoModifier, QPoint(20, 12));
    EXPECT_EQ(combo.popups, 1) << "a plain box opens anywhere inside";

    combo.setEditable(true);
    QTest::mouseClick(&combo, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(combo.popups, 1) << "the frame outside the arrow";
    option.editable = true;
    // The style is asked where the arrow lies, so the test does not depend on one style's layout.
    // The option must say editable, as the box now is.
    const QRect arrow = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &combo);
    ASSERT_TRUE(arrow.isValid());
    QTest::mouseClick(&combo, Qt::LeftButton, Qt::NoModifier, arrow.center());
    EXPECT_EQ(combo.popups, 2);
}

TEST_F(FilterComboTest, TypedTextFiltersAndReturnChoosesTheItem)
{
    QSignalSpy activated(combo, &CFilterComboBox::SignalActivated);
    // Starts from Door at index 2, so that ending at index 0 is a real change made by the choice.
    combo->setCurrentIndex(2);
    TypeFresh(QStringLiteral("cam"));
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->model()->rowCount(), 2);
    // Filtering leaves no row current, so the first Down goes to row 0 and not to row 1.
    QTest::keyClick(popup, Qt::Key_Down);
    EXPECT_EQ(popup->currentIndex().row(), 0);
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(combo->currentIndex(), 0);
    ASSERT_EQ(activated.count(), 1);
    const QModelIndex chosen = activated.at(0).at(0).toModelIndex();
    // The signal must carry an index of the box's own model and not of the filter model, whose row
    // numbers differ as soon as rows are filtered out.
    EXPECT_EQ(chosen.model(), combo->model());
    EXPECT_EQ(chosen.row(), 0);
}

TEST_F(FilterComboTest, WildcardsAndNoMatch)
{
    // The star stands for any run of characters, so only Camera 02 fits; the plain text oo further
    // down is found in the middle of Door.
    TypeFresh(QStringLiteral("c*2"));
    EXPECT_EQ(popup->model()->rowCount(), 1);
    TypeFresh(QStringLiteral("oo"));
    EXPECT_EQ(popup->model()->rowCount(), 1);
    ASSERT_TRUE(popup->isVisible());
    // Typed after the existing text, which makes it oozz and leaves no row.
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("zz"));
    EXPECT_EQ(popup->model()->rowCount(), 0);
    EXPECT_TRUE(popup->isVisible()) << "an open popup stays open and empty";

    popup->hide();
    combo->lineEdit()->setText(QStringLiteral("cam"));
    EXPECT_FALSE(popup->isVisible()) << "text set by the program filters nothing";
}

TEST_F(FilterComboTest, ArrowKeysStopAtTheEnds)
{
    TypeFresh(QStringLiteral("cam"));
    QTest::keyClick(popup, Qt::Key_Up);
    EXPECT_EQ(popup->currentIndex().row(), 1) << "nothing current: Up takes the last row";
    QTest::keyClick(popup, Qt::Key_Down);
    EXPECT_EQ(popup->currentIndex().row(), 1) << "no wrap at the last row";
    QTest::keyClick(popup, Qt::Key_Up);
    EXPECT_EQ(popup->currentIndex().row(), 0);
    QTest::keyClick(popup, Qt::Key_Up);
    EXPECT_EQ(popup->currentIndex().row(), 0) << "no wrap at the first row";
}

TEST_F(FilterComboTest, TypingGoesOnWhileThePopupIsOpen)
{
    TypeFresh(QStringLiteral("c"));
    ASSERT_TRUE(popup->isVisible());
    // The keys go to the popup, as they do for a user while it is open, and must be passed on to
    // the line edit, where they complete the c to cam.
    QTest::keyClicks(popup, QStringLiteral("am"));
    EXPECT_EQ(combo->lineEdit()->text(), QStringLiteral("cam"));
    EXPECT_TRUE(popup->isVisible());
}

// Escape, Backtab and Alt+F4 leave the popup closed.
TEST_F(FilterComboTest, ClosingKeysLeaveThePopupClosed)
{
    struct Case
    {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"escape", Qt::Key_Escape, Qt::NoModifier},
        {"backtab", Qt::Key_Backtab, Qt::ShiftModifier},
        {"alt_f4", Qt::Key_F4, Qt::AltModifier},
    };
    QSignalSpy activated(combo, &CFilterComboBox::SignalActivated);
    for (const Case& c : cases)
    {
        // Each key closes the popup, so it is opened afresh for every case.
        TypeFresh(QStringLiteral("cam"));
        ASSERT_TRUE(popup->isVisible()) << c.name;
        QTest::keyClick(popup, c.key, c.modifiers);
        EXPECT_FALSE(popup->isVisible()) << c.name;
    }
    EXPECT_EQ(activated.count(), 0);
}

TEST_F(FilterComboTest, PressOutsideClosesAndAClickChooses)
{
    TypeFresh(QStringLiteral("cam"));
    // The point lies outside the popup's own rectangle, above and to the left of it.
    QTest::mousePress(popup, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
    EXPECT_FALSE(popup->isVisible());

    QSignalSpy activated(combo, &CFilterComboBox::SignalActivated);
    TypeFresh(QStringLiteral("door"));
    // Row 0 of the filtered list is Door, which is item 2 of the box, so the index has to be
    // mapped back before it is used.
    combo->OnComplete(popup->model()->index(0, 0));
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(activated.count(), 1);
    EXPECT_FALSE(popup->isVisible());
    // An invalid index chooses nothing: the signal count stays at 1.
    combo->OnComplete(QModelIndex());
    EXPECT_EQ(activated.count(), 1);
}

TEST_F(FilterComboTest, NearTheBottomThePopupOpensAbove)
{
    const QRect screen = combo->screen()->availableGeometry();
    // The box is 24 pixels high and starts 40 above the bottom edge, which leaves fewer than 20
    // pixels below it, too few for the list.
    combo->move(screen.left() + 10, screen.bottom() - 40);
    TypeFresh(QStringLiteral("cam"));
    ASSERT_TRUE(popup->isVisible());
    const int comboTop = combo->mapToGlobal(QPoint(0, 0)).y();
    EXPECT_LT(popup->geometry().bottom(), comboTop + 2);
    EXPECT_EQ(popup->width(), combo->width());

    combo->move(screen.left() + 10, screen.top() + 10);
    // Places the open popup again without typing. Now there is room below, and the list starts 2
    // pixels inside the box's lower edge: 22 below the top for a height of 24.
    combo->ShowGeometry(QRect());
    EXPECT_EQ(popup->geometry().top(), combo->mapToGlobal(QPoint(0, combo->height() - 2)).y());
}

TEST(FilterComboBox, OwnerDeletesItsPopupAndTakesANewModel)
{
    auto* combo = new CFilterComboBox(nullptr);
    // A QPointer turns null when its object is deleted, which is how the last check sees that the
    // popup went with its owner.
    QPointer<CListView> popup = combo->FilterPopup();
    EXPECT_TRUE(popup->isWindow());
    EXPECT_EQ(popup->focusProxy(), combo);
    QStandardItemModel* other = new QStandardItemModel(combo);
    other->appendRow(new QStandardItem(QStringLiteral("Gate")));
    combo->setModel(other);
    // Replacing the model must also give the filter its new source, or typing would go on
    // searching the old items.
    EXPECT_EQ(combo->FilterModel()->sourceModel(), other);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Gate"));
    delete combo;
    EXPECT_TRUE(popup.isNull());
}

/*
 * Drives a searchable tree popup and the combo box that opens it with real Qt events, checking
 * ownership, placement, mouse and key handling, and text search. The first tests build the tree
 * view and its container by themselves; the fixture tests put a combo box on screen over a
 * two-level model. Popup() asks the combo box for its container on each call, so it follows a
 * replacement made with SetViewContainer. Positions are compared in global coordinates, which is
 * why the window has to be exposed before a test body starts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QVBoxLayout>

#include "LocationComboBox.h"
#include "SearchLineEdit.h"
#include "TableTestSupport.h"

namespace {
// Reaches the protected placement and press handling.
class CProbedLocationComboBox : public CLocationComboBox
{
public:
    using CLocationComboBox::CLocationComboBox;
    // Asks the current style where the arrow lies, in widget coordinates, so that clicks hit it
    // whatever style is running. The option has to be filled first, because the style works from
    // its rectangle and editable state.
    QRect ArrowRect()
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    }
};

// Two top-level rows, each with children: "Gate" (camera 1, camera 2) and "Yard" (Camera 3).
void Fill(QStandardItemModel& model)
{
    // Items are handed to their parent by appendRow and the top rows to the model, so nothing here
    // is deleted by hand. The tests rely on the order: Gate is row 0 and Yard row 1.
    auto* gate = new QStandardItem(QStringLiteral("Gate"));
    gate->appendRow(new QStandardItem(QStringLiteral("camera 1")));
    gate->appendRow(new QStandardItem(QStringLiteral("camera 2")));
    auto* yard = new QStandardItem(QStringLiteral("Yard"));
    yard->appendRow(new QStandardItem(QStringLiteral("Camera 3")));
    model.appendRow(gate);
    model.appendRow(yard);
}

// Shows one combo box over m_model for each test. The model is a member, so it is destroyed after
// TearDown has deleted the combo box that uses it.
class LocationComboTest : public TableTest::WidgetTest
{
protected:
    void SetUp() override
    {
        Fill(m_model);
        // Without a parent the combo box is a window of its own, so move() below sets a screen
        // position. With true as the second argument setModel also reaches QComboBox's own model;
        // the ownership test shows that false keeps the two apart.
        m_combo = new CProbedLocationComboBox(nullptr, true);
        m_combo->setModel(&m_model);
        m_combo->resize(180, 24);
        m_combo->move(100, 100);
        m_combo->show();
        // A fatal failure in SetUp skips the test body, while TearDown still runs and deletes the
        // combo box.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_combo));
    }
    void TearDown() override
    {
        delete m_combo;
        TableTest::WidgetTest::TearDown();
    }

    // Delivers the key straight to the combo box, whichever widget has the focus. sendEvent
    // returns only after the handling is done, and its result is kept so that a test can tell a
    // consumed key from one passed on.
    void Key(int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        m_bKeyConsumed = QCoreApplication::sendEvent(m_combo, &press);
    }
    CFilterViewContainer* Popup() const { return m_combo->ViewContainer(); }

    QStandardItemModel m_model;
    CProbedLocationComboBox* m_combo = nullptr;
    bool m_bKeyConsumed = false;
};
}  // namespace

TEST(ComboBoxTreeView, HasNoDecorationGridOrHeader)
{
    CComboBoxTreeView view;
    EXPECT_FALSE(view.rootIsDecorated());
    EXPECT_TRUE(view.header()->isHidden());
}

TEST(FilterViewContainer, HoldsTheSearchBoxAboveItsViewAndOwnsTheView)
{
    QStandardItemModel model;
    Fill(model);
    auto* first = new CComboBoxTreeView(nullptr);
    first->setModel(&model);
    // The container becomes the parent of the view, so the view must come from the heap and the
    // test must not delete it.
    CFilterViewContainer container(first, true, nullptr, Qt::Widget);
    ASSERT_EQ(container.View(), first);
    EXPECT_EQ(first->parent(), &container);
    auto* layout = qobject_cast<QVBoxLayout*>(container.layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->spacing(), 0);
    EXPECT_EQ(layout->itemAt(0)->widget(), container.SearchBox());
    EXPECT_EQ(layout->itemAt(1)->widget(), first);
    EXPECT_FALSE(container.SearchBox()->isHidden());
    // An ignored size policy lets the layout give the view whatever room there is, so the tree's
    // size hint cannot force the size of the popup.
    EXPECT_EQ(first->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    EXPECT_EQ(first->sizePolicy().verticalPolicy(), QSizePolicy::Ignored);
    EXPECT_EQ(first->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    QSignalSpy pressed(&container, &CFilterViewContainer::SignalPressed);
    QSignalSpy clicked(&container, &CFilterViewContainer::SignalClicked);
    // The view needs a real size from the layout before visualRect gives a point that can be
    // clicked.
    container.resize(200, 200);
    container.show();
    const QModelIndex gate = model.index(0, 0);
    QTest::mouseClick(first->viewport(), Qt::LeftButton, Qt::NoModifier, first->visualRect(gate).center());
    ASSERT_EQ(pressed.count(), 1);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toModelIndex(), gate);

    // A null view is ignored: the present view stays in place and alive.
    container.SetView(nullptr);
    EXPECT_EQ(container.View(), first);
    // QPointer becomes null when its object is destroyed, so the deletion can be seen without
    // touching the freed view.
    QPointer<CComboBoxTreeView> old(first);
    auto* second = new CComboBoxTreeView(nullptr);
    container.SetView(second);
    EXPECT_TRUE(old.isNull()) << "the replaced view is deleted";
    EXPECT_EQ(container.View(), second);
    EXPECT_EQ(layout->itemAt(0)->widget(), container.SearchBox()) << "the search box is kept";
    EXPECT_EQ(container.findChildren<CLocationViewWidget*>().size(), 1);

    CFilterViewContainer hidden(new CComboBoxTreeView(nullptr), false, nullptr, Qt::Widget);
    EXPECT_TRUE(hidden.SearchBox()->isHidden());
}

TEST(FilterViewContainer, APressHidesItAndIsNotReplayedOnTheOpeningPart)
{
    QWidget plain;
    // The press lands inside this container, whose parent is a plain widget, and it stays open.
    // The cases below have a combo box as parent and close on the press.
    CFilterViewContainer loose(new CComboBoxTreeView(nullptr), false, &plain, Qt::Popup);
    loose.show();
    QTest::mousePress(&loose, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(loose.isVisible()) << "its parent is no combo box";
    loose.hide();

    CComboBox readOnly(nullptr);
    readOnly.resize(160, 24);
    readOnly.move(50, 50);
    readOnly.show();
    // The combo box is the parent and deletes the popup when it leaves scope, so there is no
    // delete here.
    auto* popup = new CFilterViewContainer(new CComboBoxTreeView(nullptr), false, &readOnly, Qt::Popup);
    popup->setGeometry(50, 80, 160, 100);
    popup->show();
    // The local position (-1, -1) is outside the popup, while the global one lies over the combo
    // box. The edit and arrow cases below differ only in the global position, so that is what
    // decides the result.
    QMouseEvent onCombo(QEvent::MouseButtonPress, QPointF(-1, -1), readOnly.mapToGlobal(QPointF(20, 10)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &onCombo);
    EXPECT_TRUE(popup->isHidden());
    // With this attribute set, Qt does not pass the press that closed the popup on to the widget
    // beneath, where it would open the popup again at once.
    EXPECT_TRUE(popup->testAttribute(Qt::WA_NoMouseReplay)) << "any part of a read-only combo box";

    CComboBox editable(nullptr);
    editable.setEditable(true);
    editable.resize(160, 24);
    editable.move(50, 200);
    editable.show();
    auto* editPopup = new CFilterViewContainer(new CComboBoxTreeView(nullptr), false, &editable, Qt::Popup);
    editPopup->show();
    QMouseEvent onEdit(QEvent::MouseButtonPress, QPointF(-1, -1), editable.mapToGlobal(QPointF(10, 10)), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editPopup, &onEdit);
    EXPECT_TRUE(editPopup->isHidden());
    EXPECT_FALSE(editPopup->testAttribute(Qt::WA_NoMouseReplay)) << "the edit of an editable one";
    // The press before hid the popup, so it is shown again. This time the same popup has to gain
    // the attribute it was just found to lack.
    editPopup->show();
    // The combo box is 160 wide, so x 152 is 8 pixels from its right end, where the arrow sits.
    QMouseEvent onArrow(QEvent::MouseButtonPress, QPointF(-1, -1), editable.mapToGlobal(QPointF(152, 12)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editPopup, &onArrow);
    EXPECT_TRUE(editPopup->testAttribute(Qt::WA_NoMouseReplay)) << "its arrow";
}

TEST_F(LocationComboTest, ItsPopupIsAParentlessToolTipWindowThatDiesWithIt)
{
    EXPECT_TRUE(m_combo->isEditable());
    // Without a parent, Qt's object tree does not delete the container. The combo box has to do
    // it, which otherPopup confirms below.
    EXPECT_EQ(Popup()->parent(), nullptr);
    EXPECT_EQ(Popup()->windowType(), Qt::ToolTip);
    EXPECT_TRUE(Popup()->isHidden());
    EXPECT_TRUE(Popup()->SearchBox()->isHidden());
    EXPECT_NE(qobject_cast<CComboBoxTreeView*>(m_combo->view()), nullptr);
    EXPECT_EQ(m_combo->model(), &m_model);
    EXPECT_EQ(m_combo->QComboBox::model(), &m_model) << "the combo box's own model too";

    QPointer<CFilterViewContainer> popup(Popup());
    auto* other = new CLocationComboBox(nullptr, false);
    QPointer<CFilterViewContainer> otherPopup(other->ViewContainer());
    other->setModel(&m_model);
    EXPECT_EQ(other->model(), &m_model);
    // The qualified call reads the base class's model, which stays a different one here although
    // model() returns m_model.
    EXPECT_NE(other->QComboBox::model(), &m_model);
    delete other;
    EXPECT_TRUE(otherPopup.isNull());

    m_combo->SetViewContainer(nullptr);
    EXPECT_EQ(Popup(), popup.data());
    // The combo box takes over the new container, so it is created on the heap and not deleted
    // here.
    m_combo->SetViewContainer(new CFilterViewContainer(new CComboBoxTreeView(nullptr), false, nullptr, Qt::ToolTip));
    EXPECT_TRUE(popup.isNull()) << "the replaced container is deleted";
    EXPECT_TRUE(Popup()->isHidden());
}

TEST_F(LocationComboTest, ThePopupOpensBelowWithTheWidthAndHeightAsked)
{
    m_combo->showPopup();
    ASSERT_TRUE(Popup()->isVisible());
    // The popup overlaps the lower edge of the combo box by two pixels: at a height of 24 it
    // starts at y 22.
    const QPoint below = m_combo->mapToGlobal(QPoint(0, m_combo->height() - 2));
    EXPECT_EQ(Popup()->geometry().topLeft(), below);
    EXPECT_EQ(Popup()->width(), m_combo->width());
    const int rowHeight = m_combo->view()->sizeHintForRow(0);
    // Children do not count towards the height. With rows 18 pixels high, Gate and Yard give 18 *
    // 2 + 6 = 42.
    EXPECT_EQ(Popup()->height(), rowHeight * 2 + 6) << "two top-level rows";

    m_combo->hidePopup();
    EXPECT_TRUE(Popup()->isHidden());
    // An explicit size replaces both the combo box's width and the height worked out from the
    // rows; the position stays the same.
    m_combo->SetViewSize(300, 120);
    m_combo->showPopup();
    EXPECT_EQ(Popup()->geometry(), QRect(below, QSize(300, 120)));
    EXPECT_EQ(m_combo->view()->width(), 300);

    m_combo->hidePopup();
    QStandardItemModel empty;
    m_combo->setModel(&empty);
    m_combo->showPopup();
    EXPECT_TRUE(Popup()->isHidden()) << "no rows, no popup";
}

TEST_F(LocationComboTest, EscapeReturnAndEnterCloseThePopupAndOtherKeysReachTheEdit)
{
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
    {
        // Opened anew for each key, since the key before has closed it.
        m_combo->showPopup();
        Key(key);
        EXPECT_TRUE(Popup()->isHidden()) << key;
        EXPECT_TRUE(m_bKeyConsumed);
    }
    m_combo->lineEdit()->clear();
    m_combo->setFocus();
    // No row begins with these letters, so inline completion cannot add to the typed text.
    QTest::keyClicks(m_combo, QStringLiteral("Zq"));
    EXPECT_EQ(m_combo->lineEdit()->text(), QStringLiteral("Zq"));
}

TEST_F(LocationComboTest, TheArrowOpensAndClosesThePopupAndAClickChoosesTheRow)
{
    const QPoint arrow = m_combo->ArrowRect().center();
    QTest::mousePress(m_combo, Qt::LeftButton, Qt::NoModifier, arrow);
    QTest::mouseRelease(m_combo, Qt::LeftButton, Qt::NoModifier, arrow);
    ASSERT_TRUE(Popup()->isVisible());
    // The popup is checked between press and release, which shows that the press alone closes it.
    QTest::mousePress(m_combo, Qt::LeftButton, Qt::NoModifier, arrow);
    EXPECT_TRUE(Popup()->isHidden());
    QTest::mouseRelease(m_combo, Qt::LeftButton, Qt::NoModifier, arrow);

    m_combo->SetViewSize(-1, 200);
    m_combo->showPopup();
    QAbstractItemView* tree = m_combo->view();
    const QModelIndex yard = m_model.index(1, 0);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(yard).center());
    // Yard is the second top-level row, so the click in the tree has to arrive as combo box index
    // 1.
    EXPECT_EQ(m_combo->currentIndex(), 1);
    EXPECT_EQ(m_combo->currentText(), QStringLiteral("Yard"));
    EXPECT_TRUE(Popup()->isHidden());
}

TEST_F(LocationComboTest, ParseModelFindsTheFirstItemWithTheTextLetterCaseCounting)
{
    // Only "Camera 3" holds a capital "Cam", so the search passes over Gate and its children and
    // ends at row 0 under Yard.
    EXPECT_EQ(CLocationComboBox::ParseModel(&m_model, QModelIndex(), QStringLiteral("Cam")),
              m_model.index(0, 0, m_model.index(1, 0)))
        << "\"camera 1\" does not hold \"Cam\"";
    EXPECT_EQ(CLocationComboBox::ParseModel(&m_model, QModelIndex(), QStringLiteral("camera")),
              m_model.index(0, 0, m_model.index(0, 0)));
    // "Gate" and "camera 1" both hold an "a"; a search that looked at children first would return
    // the camera.
    EXPECT_EQ(CLocationComboBox::ParseModel(&m_model, QModelIndex(), QStringLiteral("a")), m_model.index(0, 0))
        << "parents before their children";
    EXPECT_FALSE(CLocationComboBox::ParseModel(&m_model, QModelIndex(), QStringLiteral("Door")).isValid());
    EXPECT_FALSE(CLocationComboBox::ParseModel(nullptr, QModelIndex(), QStringLiteral("a")).isValid());

    m_combo->lineEdit()->setText(QStringLiteral("camera 2"));
    // Takes the text of the edit and makes the matching item current in the tree. "camera 2" is
    // row 1 under Gate; an empty text, tried below, leaves no current item.
    m_combo->OnLocationViewItem();
    EXPECT_EQ(m_combo->view()->currentIndex(), m_model.index(1, 0, m_model.index(0, 0)));
    m_combo->lineEdit()->clear();
    m_combo->OnLocationViewItem();
    EXPECT_FALSE(m_combo->view()->currentIndex().isValid());
}

TEST_F(LocationComboTest, TheCursorCountsOnTheComboBoxOrThePopup)
{
    // IsAtValidRect takes no position, so the test has to move the real cursor.
    QCursor::setPos(m_combo->mapToGlobal(QPoint(5, 5)));
    EXPECT_TRUE(m_combo->IsAtValidRect());
    m_combo->showPopup();
    QCursor::setPos(Popup()->geometry().center());
    EXPECT_TRUE(m_combo->IsAtValidRect());
    // The combo box was moved to (100, 100) and the popup opens below it, so this point is outside
    // both.
    QCursor::setPos(QPoint(5, 5));
    EXPECT_FALSE(m_combo->IsAtValidRect());
}

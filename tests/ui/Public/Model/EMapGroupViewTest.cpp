/*
 * Tests the tree view of map groups: which presses and context menus it reports to its page, and
 * which camera rows can be dragged onto a map. Mouse events are sent straight to the view's
 * viewport, and a drag that starts is then looked for among the view's children. Whether a camera
 * can be dragged depends on the model: its group needs a map that is not locked, and the camera
 * must not stand on it yet. The last test carries the dragged data back to the model, as a drop
 * does. Drags have to be cleared between attempts, or an old one would be taken for new.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMimeData>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QSignalSpy>
#include <QTest>

#include "EMapGroupView.h"
#include "TabDragPayload.h"
#include "EmapTestSupport.h"

namespace {
using namespace Kestrel;

// A move with the buttons held, as the platform reports it during a press.
void MoveWith(QWidget* viewport, const QPoint& at, Qt::MouseButtons buttons)
{
    // A move event names no button as its cause; the held ones go into the buttons argument.
    // sendEvent delivers it before returning, so its effect can be checked on the next line.
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

class EMapGroupViewTest : public EmapTest::EmapFixture
{
protected:
    void SetUp() override
    {
        EmapTest::EmapFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the failure has to be
        // checked here before its data is used.
        if (HasFatalFailure())
        {
            return;
        }
        MakeModel();
        // The map becomes row 0 of its group, so the cameras of groups B and C start at row 1. In
        // a group without a map they start at row 0.
        ASSERT_TRUE(m_pModel->addMap(GroupIndex(kBRow), QStringLiteral("/b.png"), QStringLiteral("B")));
        ASSERT_TRUE(m_pModel->addMap(GroupIndex(kCRow), QStringLiteral("/c.png"), QStringLiteral("C")));
        // The maps are being edited; B's second camera stands on B's map already.
        ASSERT_TRUE(m_pModel->SetIsLockScale(GroupIndex(kBRow), false));
        ASSERT_TRUE(m_pModel->SetIsLockScale(GroupIndex(kCRow), false));
        ASSERT_TRUE(m_pModel->CreateHotspot(ChildIndex(kBRow, 2), QStringLiteral("s"), 0, 0, QColor(Qt::red), 0));
        view = new CEMapGroupView(nullptr);
        view->setModel(m_pModel);
        // High enough to show the rows the tests press and some empty space below them, which the
        // press on no row needs.
        view->resize(300, 900);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    }
    void TearDown() override
    {
        // The view goes before the base class takes down the data it displays.
        delete view;
        view = nullptr;
        EmapTest::EmapFixture::TearDown();
    }

    QPoint Centre(const QModelIndex& index) const { return view->visualRect(index).center(); }

    // Presses the row with the left button and moves by the distance with it held; the drag that
    // started, if any (QDrag::exec returns at once on this platform; the drag object lives until
    // deferred deletions run).
    QDrag* DragFrom(const QModelIndex& index, int distance)
    {
        const QPoint start = Centre(index);
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, start);
        MoveWith(view->viewport(), start + QPoint(distance, 0), Qt::LeftButton);
        // Looked up before the release, while the press is still in progress. The result is null
        // if the move started no drag.
        QDrag* drag = view->findChild<QDrag*>();
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, start + QPoint(distance, 0));
        return drag;
    }

    // Runs the deferred deletions first and then deletes the drags that are left. Pointers
    // returned by DragFrom are invalid afterwards.
    void ClearDrags()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qDeleteAll(view->findChildren<QDrag*>());
    }

    CEMapGroupView* view = nullptr;
};

TEST_F(EMapGroupViewTest, PressesTellThePageTheRow)
{
    QSignalSpy pressed(view, &CEMapGroupView::PressedSig);
    QSignalSpy rightClicked(view, &CEMapGroupView::ItemRightClicked);

    const QModelIndex last = ChildIndex(kCRow, m_pModel->rowCount(GroupIndex(kCRow)) - 1);
    // A point 20 pixels under the last row of group C; the assertion after it makes sure that no
    // row is there.
    const QPoint below = view->visualRect(last).bottomLeft() + QPoint(5, 20);
    ASSERT_FALSE(view->indexAt(below).isValid());
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, below);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, below);
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(view->DragStartPoint(), below) << "every left press places the start point";

    const QModelIndex camera = ChildIndex(kBRow, 1);
    QTest::mousePress(view->viewport(), Qt::RightButton, Qt::NoModifier, Centre(camera));
    QTest::mouseRelease(view->viewport(), Qt::RightButton, Qt::NoModifier, Centre(camera));
    // The count is still one after both presses: the left press on empty space sent nothing, while
    // the right press on a row did and also made it current.
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).value<QModelIndex>(), camera);
    EXPECT_EQ(view->currentIndex(), camera);
    EXPECT_EQ(view->DragStartPoint(), below) << "a right press leaves it";

    QContextMenuEvent menu(QContextMenuEvent::Mouse, Centre(camera), view->viewport()->mapToGlobal(Centre(camera)));
    QApplication::sendEvent(view->viewport(), &menu);
    ASSERT_EQ(rightClicked.count(), 1);
    EXPECT_EQ(rightClicked.at(0).at(0).value<QModelIndex>(), camera);
    EXPECT_TRUE(view->findChildren<QMenu*>().isEmpty()) << "the page shows its own menu";

    // A context menu on empty space is not reported, so the count stays at one.
    QContextMenuEvent nowhere(QContextMenuEvent::Mouse, below, view->viewport()->mapToGlobal(below));
    QApplication::sendEvent(view->viewport(), &nowhere);
    EXPECT_EQ(rightClicked.count(), 1);
}

TEST_F(EMapGroupViewTest, AnUnplacedCameraOfAMapInEditingIsDraggedWithItsRows)
{
    const int distance = QApplication::startDragDistance();
    QDrag* drag = DragFrom(ChildIndex(kCRow, 1), distance);
    ASSERT_NE(drag, nullptr);
    const QByteArray payload = drag->mimeData()->data(QStringLiteral("Group/StreamMap"));
    // Compared byte by byte, so a change in the size or order of the dragged numbers shows here.
    // The receiving side reads them with ConvertArrayToInt, see the last test.
    EXPECT_EQ(payload, QByteArray::fromHex("0200000001000000"));
    EXPECT_EQ(drag->mimeData()->formats(), QStringList{QStringLiteral("Group/StreamMap")});
    EXPECT_EQ(drag->supportedActions(), Qt::MoveAction);
    // Pixmaps have no comparison of their own, so both are turned into images first.
    EXPECT_EQ(drag->pixmap().toImage(), QPixmap(QStringLiteral(":/images/public/TreeView/camera.png")).toImage());
    ClearDrags();

    // Together with the drag above this fixes the limit: the exact start distance drags, one pixel
    // less does not.
    EXPECT_EQ(DragFrom(ChildIndex(kCRow, 1), distance - 1), nullptr) << "shorter than the drag distance";
    ClearDrags();
}

TEST_F(EMapGroupViewTest, RowsThatCannotBeDraggedFallBackOrNot)
{
    struct Case
    {
        const char* name;
        int groupRow;  // -1: the index is the group row itself
        int row;
        bool lockC;
        bool baseHandling;
    };
    // None of these rows starts a drag. On the group and map rows the move is swallowed, while for
    // the three cameras it goes on to the base class.
    const Case cases[] = {
        {"group_row", -1, kCRow, false, false},
        {"map_row", kCRow, 0, false, false},
        {"camera_already_placed", kBRow, 2, false, true},
        {"camera_of_a_group_without_map", kDemoRow, 0, false, true},
        {"camera_while_the_map_is_viewed", kCRow, 1, true, true},
    };
    // In open-mouse mode the base move handling sets the arrow cursor, which tells it apart.
    view->SetOpenMouseState(true);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set anew for each case, so a lock does not carry over from one case to the next.
        ASSERT_TRUE(m_pModel->SetIsLockScale(GroupIndex(kCRow), c.lockC));
        const QModelIndex index = c.groupRow < 0 ? GroupIndex(c.row) : ChildIndex(c.groupRow, c.row);
        ASSERT_TRUE(index.isValid());
        const QPoint start = Centre(index);
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, start);
        // Set after the press, so an arrow cursor found later can only come from the move.
        view->setCursor(Qt::CrossCursor);
        MoveWith(view->viewport(), start + QPoint(QApplication::startDragDistance() + 2, 0), Qt::LeftButton);
        EXPECT_EQ(view->findChild<QDrag*>(), nullptr);
        EXPECT_EQ(view->cursor().shape() == Qt::ArrowCursor, c.baseHandling);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, start);
        ClearDrags();
    }

    // A model of another kind gets the ordinary handling only.
    QStandardItemModel plain;
    plain.appendRow(new QStandardItem(QStringLiteral("row")));
    plain.item(0)->appendRow(new QStandardItem(QStringLiteral("child")));
    view->setModel(&plain);
    const QPoint start = Centre(plain.index(0, 0, plain.index(0, 0)));
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    view->setCursor(Qt::CrossCursor);
    MoveWith(view->viewport(), start + QPoint(QApplication::startDragDistance() + 2, 0), Qt::LeftButton);
    EXPECT_EQ(view->findChild<QDrag*>(), nullptr);
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    // The plain model is a local of this test, so the view is given its own model back before that
    // one is destroyed.
    view->setModel(m_pModel);
}

TEST_F(EMapGroupViewTest, TheDraggedRowsLeadBackToTheCamera)
{
    QDrag* drag = DragFrom(ChildIndex(kCRow, 2), QApplication::startDragDistance());
    ASSERT_NE(drag, nullptr);
    QByteArray payload = drag->mimeData()->data(QStringLiteral("Group/StreamMap"));
    int groupRow = -1;
    int cameraRow = -1;
    // Both rows start at -1, which would give an invalid index below if they were not filled in.
    // The payload is a copy and outlives the drag.
    ConvertArrayToInt(payload, groupRow, cameraRow);
    ClearDrags();
    // What the map scene does with the drop.
    const QModelIndex camera = m_pModel->index(cameraRow, 0, m_pModel->index(groupRow, 0));
    ASSERT_TRUE(m_pModel->CreateHotspot(camera, QStringLiteral("dropped"), 3, 4, QColor(Qt::red), 0));
    // Row 2 of the group is stream 1, because row 0 is the map and the streams count from zero.
    EXPECT_FALSE(MapOf(kCRow)->FindHotSpot(m_hC->GetStream(1)).IsEmpty());
    EXPECT_EQ(DragFrom(ChildIndex(kCRow, 2), QApplication::startDragDistance()), nullptr) << "placed now";
    ClearDrags();
}
}  // namespace

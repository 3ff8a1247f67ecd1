// The group tree with QTest on a real widget over a plain model of groups G0 (c00 to c02),
// G1 (c10, c11) and G2 (c20 to c25).

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <functional>
#include <optional>

#include "DragSource.h"
#include "GroupTreeView.h"
#include "ModelTestSupport.h"

namespace {
using namespace ModelTest;

// Reaches the drop indicator, which the item view keeps to itself.
class CProbedTreeView : public CGroupTreeView
{
public:
    using CGroupTreeView::CGroupTreeView;
    bool IndicatorBelow() const { return dropIndicatorPosition() == BelowItem; }
    bool IndicatorAbove() const { return dropIndicatorPosition() == AboveItem; }
};

// Gives each test a fresh model and a shown view, and drives the view with events sent straight to
// its viewport. Tests press cameras without expanding anything first, so they rely on the groups
// being open once the view is set up.
class GroupTreeViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The counts differ so that a wrong group shows up as a wrong row. In a camera's name the
        // first digit is the group's row and the second its own row: c25 is row 5 of G2.
        const int counts[] = {3, 2, 6};
        for (int g = 0; g < 3; ++g)
        {
            auto* group = new QStandardItem(QStringLiteral("G%1").arg(g));
            for (int c = 0; c < counts[g]; ++c)
            {
                group->appendRow(new QStandardItem(QStringLiteral("c%1%2").arg(g).arg(c)));
            }
            m_model.appendRow(group);
        }
        m_view = new CProbedTreeView(nullptr);
        m_view->setModel(&m_model);
        m_view->setAcceptDrops(true);
        m_view->resize(240, 600);
        m_view->show();
    }
    // The view goes before m_model, the fixture member it displays, and takes any drags that are
    // still its children with it. The window check comes last so that it sees only what a test
    // left behind.
    void TearDown() override
    {
        delete m_view;
        QCoreApplication::processEvents();
        KestrelUiTest::ExpectNoWindowsLeft();
    }

public:
    // Searches all levels and returns the first exact match, which is enough because the texts are
    // unique. An unknown text gives an invalid index, whose visual rectangle is empty, so a
    // misspelt name yields a meaningless point instead of a failure.
    QModelIndex Find(const QString& text) const
    {
        const QModelIndexList found =
            m_model.match(m_model.index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? QModelIndex() : found.first();
    }
    QPoint Centre(const QString& text) const { return m_view->visualRect(Find(text)).center(); }
    // Upper and Lower lie two pixels inside the row's top and bottom edges, so a drop there reads
    // as above or below the row. The row must be visible: a camera in a collapsed group has no
    // rectangle.
    QPoint Upper(const QString& text) const { return m_view->visualRect(Find(text)).topLeft() + QPoint(10, 2); }
    QPoint Lower(const QString& text) const { return m_view->visualRect(Find(text)).bottomLeft() + QPoint(10, -2); }
    // Five pixels above the viewport's bottom edge. This is free space only while the 14 rows of
    // the fully expanded tree (3 groups and 11 cameras) end above it; keep that in mind when
    // adding rows or shrinking the view.
    QPoint Empty() const { return QPoint(10, m_view->viewport()->height() - 5); }

protected:
    // Follows Qt's convention: `button` is the one that changed and `buttons` those held
    // afterwards, so a move passes NoButton and a release leaves `buttons` empty. sendEvent
    // delivers synchronously and skips the window system, so two quick presses stay presses and
    // are not merged into a double click.
    void Mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, pos, m_view->viewport()->mapToGlobal(pos), button, buttons, modifiers);
        QCoreApplication::sendEvent(m_view->viewport(), &event);
    }
    void Press(QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonPress, pos, button, button, modifiers);
        Mouse(QEvent::MouseButtonRelease, pos, button, Qt::NoButton, modifiers);
    }
    // Press and hold the left button at `from`, then move to `to`.
    void PressAndMove(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
        // No release follows, so a test can send further moves that belong to the same press.
        Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
    }
    // The drag the last move started, if any (it lives until deferred deletions run).
    QDrag* LastDrag() const
    {
        // A drag is found as a child of the view. Children are listed in the order they were
        // added, so the last one is the newest.
        const QList<QDrag*> drags = m_view->findChildren<QDrag*>();
        return drags.isEmpty() ? nullptr : drags.last();
    }
    QStringList Selected() const
    {
        QStringList texts;
        for (const QModelIndex& index : m_view->selectionModel()->selectedIndexes())
        {
            texts << index.data().toString();
        }
        // selectedIndexes() promises no useful order. The sort is case-sensitive and puts capitals
        // first, so expected lists have to be written that way, as in {"G0", "c01"}.
        texts.sort();
        return texts;
    }
    QString Current() const { return m_view->currentIndex().data().toString(); }

    // The model's own type: the one a drag enters this view with (the view's base accepts the
    // entry only for a type the model lists; Qt delivers moves and drops after an accepted entry).
    QString OwnType() const { return m_model.mimeTypes().first(); }

    // Enters, then drops at the point, with `source` standing in for the running drag's; the
    // data is that of the view's drags of the model's own type (no payload).
    bool Drop(QPoint pos, QObject* source, const QString& type)
    {
        qKestrel::CScopedDragSource standIn(source);
        QMimeData data;
        data.setData(type, QByteArray());
        QDragEnterEvent enter(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view->viewport(), &enter);
        QDropEvent event(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Cleared beforehand, so true means the drop was delivered and accepted; a drop that
        // reaches no handler reports false.
        event.setAccepted(false);
        QCoreApplication::sendEvent(m_view->viewport(), &event);
        return event.isAccepted();
    }
    bool DragMove(QPoint pos, QObject* source, const QString& type)
    {
        qKestrel::CScopedDragSource standIn(source);
        QMimeData data;
        data.setData(type, QByteArray());
        QDragEnterEvent enter(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view->viewport(), &enter);
        QDragMoveEvent event(pos, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The move starts out accepted, the reverse of Drop(), so false proves that a handler
        // ignored it. A move that reaches no handler would report true, which is why callers pass
        // the type the view's entry accepts.
        event.setAccepted(true);
        QCoreApplication::sendEvent(m_view->viewport(), &event);
        return event.isAccepted();
    }

    QStandardItemModel m_model;
    CProbedTreeView* m_view = nullptr;
};

// One row of the press table: a starting state reached by plain left presses, the press under
// test, and the selection and current item expected after it. `selected` must be in the sorted
// order of Selected().
struct PressCase
{
    const char* name;
    bool extended;
    // Plain presses first, then the press under test.
    QStringList plainPresses;
    QString target;
    Qt::KeyboardModifiers modifiers;
    Qt::MouseButton button;
    QStringList selected;
    QString current;
};

// Runs each case on the same view. A refused press must leave both the selection and the current
// item alone, so both are compared every time.
TEST_F(GroupTreeViewTest, PressesSelectCamerasOfOneGroupOnly)
{
    const auto ctrl = Qt::ControlModifier;
    const auto shift = Qt::ShiftModifier;
    const auto alt = Qt::AltModifier;
    // With a group current, Shift works on top-level rows and the current item stays put. From G2
    // (row 2) to c01 (row 1 inside G0), the camera's row number is taken as a top-level row, so
    // rows 1 to 2 are selected: G1 and G2. Inside one group the range runs over cameras and the
    // current item moves to the pressed one.
    const PressCase cases[] = {
        {"plain_press_selects", true, {}, "c01", Qt::NoModifier, Qt::LeftButton, {"c01"}, "c01"},
        {"right_button_with_ctrl_does_nothing", true, {"c01"}, "c10", ctrl, Qt::RightButton, {"c01"}, "c01"},
        {"ctrl_on_a_camera_with_a_group_current_keeps_the_group",
         true,
         {"G0"},
         "c01",
         ctrl,
         Qt::LeftButton,
         {"G0", "c01"},
         "c01"},
        {"ctrl_adds_a_camera_of_the_pressed_group", true, {"c00"}, "c02", ctrl, Qt::LeftButton, {"c00", "c02"}, "c02"},
        {"ctrl_on_a_camera_of_another_group_is_refused", true, {"c00"}, "c10", ctrl, Qt::LeftButton, {"c00"}, "c00"},
        {"ctrl_in_single_selection_does_nothing", false, {"c00"}, "c01", ctrl, Qt::LeftButton, {"c00"}, "c00"},
        {"shift_range_inside_one_group", true, {"c00"}, "c02", shift, Qt::LeftButton, {"c00", "c01", "c02"}, "c02"},
        {"shift_into_another_group_is_refused", true, {"c00"}, "c11", shift, Qt::LeftButton, {"c00"}, "c00"},
        {"ctrl_shift_range_inside_one_group",
         true,
         {"c10"},
         "c11",
         ctrl | shift,
         Qt::LeftButton,
         {"c10", "c11"},
         "c11"},
        {"shift_from_a_group_selects_top_level_rows",
         true,
         {"G0"},
         "G2",
         shift,
         Qt::LeftButton,
         {"G0", "G1", "G2"},
         "G0"},
        {"shift_from_a_group_takes_a_camera_by_its_row_number",
         true,
         {"G2"},
         "c01",
         shift,
         Qt::LeftButton,
         {"G1", "G2"},
         "G2"},
        {"alt_with_a_camera_current_does_nothing", true, {"c00"}, "c01", alt, Qt::LeftButton, {"c00"}, "c00"},
        {"alt_with_nothing_current_is_a_plain_press", true, {}, "c01", alt, Qt::LeftButton, {"c01"}, "c01"},
    };
    for (const PressCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_view->SetMultiSelectEnabled(c.extended);
        // Drops the current item along with the selection. Without this the last case, which needs
        // nothing current, would start with c00 current from the case before it.
        m_view->selectionModel()->clear();
        for (const QString& plain : c.plainPresses)
        {
            Press(Centre(plain));
        }
        Press(Centre(c.target), c.modifiers, c.button);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(Current(), c.current);
    }
}

// c02 is pressed twice with Ctrl: the first press adds it, the second removes it. Pressing c01 in
// between moves the current item away, so the last check shows that the removing press makes c02
// current even though it is no longer selected.
TEST_F(GroupTreeViewTest, CtrlTogglesACameraOfTheRecordedGroup)
{
    m_view->SetMultiSelectEnabled(true);
    Press(Centre("c00"));
    Press(Centre("c02"), Qt::ControlModifier);
    Press(Centre("c01"), Qt::ControlModifier);
    EXPECT_EQ(Selected(), (QStringList{"c00", "c01", "c02"}));
    Press(Centre("c02"), Qt::ControlModifier);
    EXPECT_EQ(Selected(), (QStringList{"c00", "c01"}));
    EXPECT_EQ(Current(), QStringLiteral("c02"));
}

// All moves belong to one press. The three refused moves must not use that press up, because the
// fourth has to start the drag from it.
TEST_F(GroupTreeViewTest, ADragStartsAtTheStartDistanceWithTheLeftButtonAndNoModifier)
{
    m_view->SetViewDragEnable(true);
    const int distance = QApplication::startDragDistance();
    const QPoint from = Centre("c01");
    PressAndMove(from, from + QPoint(distance - 1, 0));
    EXPECT_EQ(LastDrag(), nullptr) << "short of the distance";
    Mouse(QEvent::MouseMove, from + QPoint(distance, 0), Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(LastDrag(), nullptr) << "a modifier held";
    Mouse(QEvent::MouseMove, from + QPoint(distance, 0), Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(LastDrag(), nullptr) << "without the left button";
    // The two parts add up to the distance exactly, also when it is odd: 10 gives 5 + 5, 11 gives
    // 5 + 6. The straight-line length is shorter (about 7 for 10), so a view measuring that way
    // would not start a drag here.
    Mouse(QEvent::MouseMove, from + QPoint(distance / 2, distance - distance / 2), Qt::NoButton, Qt::LeftButton);
    QDrag* drag = LastDrag();
    ASSERT_NE(drag, nullptr) << "at the distance, measured as a Manhattan length";
    EXPECT_EQ(drag->source(), m_view);
    EXPECT_EQ(drag->supportedActions(), Qt::MoveAction);
    // Compared as images because QPixmap has no comparison by content.
    EXPECT_EQ(drag->pixmap().toImage(), QPixmap(QStringLiteral(":/images/public/TreeView/camera.png")).toImage());
}

// The first attempt relies on dragging being off by default. Then dragging is on but groups are
// barred: the attempt on G1 must neither start a drag nor collapse the tree, and c11 can only be
// pressed afterwards because G1 is still open.
TEST_F(GroupTreeViewTest, NoDragWhenDraggingIsOffOrTheGroupsMayNotMove)
{
    const int distance = QApplication::startDragDistance();
    PressAndMove(Centre("c01"), Centre("c01") + QPoint(distance, 0));
    EXPECT_EQ(LastDrag(), nullptr) << "the view's drag switch is off";
    m_view->SetViewDragEnable(true);
    m_view->SetDragRootItemEnable(false);
    PressAndMove(Centre("G1"), Centre("G1") + QPoint(distance, 0));
    EXPECT_EQ(LastDrag(), nullptr);
    EXPECT_TRUE(m_view->isExpanded(Find("G1")));
    PressAndMove(Centre("c11"), Centre("c11") + QPoint(distance, 0));
    EXPECT_NE(LastDrag(), nullptr) << "cameras still drag";
}

TEST_F(GroupTreeViewTest, PayloadBytesNameTheGroupRowAndTheCameraRow)
{
    struct Case
    {
        const char* item;
        QByteArray bytes;
    };
    // The lengths are given explicitly because a plain C string would end at the first zero byte.
    // Length matters in the comparison too: G0 and c00 are both all zeros and differ only in being
    // four and eight bytes long.
    const Case cases[] = {
        {"G0", QByteArray("\x00\x00\x00\x00", 4)},
        {"c00", QByteArray(8, '\0')},
        {"c25", QByteArray("\x02\x00\x00\x00\x05\x00\x00\x00", 8)},
        {"G2", QByteArray("\x02\x00\x00\x00", 4)},
    };
    m_view->SetViewDragEnable(true);
    const int distance = QApplication::startDragDistance();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.item);
        // Dragging a group collapses the tree, so without this c00, which follows G0, would have
        // no visible row to press.
        m_view->expandAll();
        // Removes the drag of the previous case; otherwise LastDrag() could return it and hide
        // that no new one was started.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QPoint from = Centre(c.item);
        PressAndMove(from, from + QPoint(distance, 0));
        Mouse(QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
        QDrag* drag = LastDrag();
        ASSERT_NE(drag, nullptr);
        EXPECT_EQ(drag->mimeData()->formats(), QStringList{QStringLiteral("Group/Stream")});
        EXPECT_EQ(drag->mimeData()->data(QStringLiteral("Group/Stream")), c.bytes);
    }
    // The last case drags G2, yet G0 is the one checked: the collapse covers the whole tree and
    // not just the dragged group.
    EXPECT_FALSE(m_view->isExpanded(Find("G0"))) << "a group drag collapses the tree";
}

// Covers both ends of a drag with the model's own type: the drag carries the format with empty
// data, and the drop is reported by signal while the model's rows stay as they were.
TEST_F(GroupTreeViewTest, AModelThatListsTheTypeGetsNoPayloadAndNoCopies)
{
    const QString own = m_model.mimeTypes().first();
    m_view->SetMimeType(own);
    m_view->SetViewDragEnable(true);
    m_view->setAcceptDrops(true);
    const QPoint from = Centre("c01");
    PressAndMove(from, from + QPoint(QApplication::startDragDistance(), 0));
    Mouse(QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
    QDrag* drag = LastDrag();
    ASSERT_NE(drag, nullptr);
    EXPECT_TRUE(drag->mimeData()->hasFormat(own));
    EXPECT_TRUE(drag->mimeData()->data(own).isEmpty());

    QSignalSpy drops(m_view, &CGroupTreeView::SignalDrop);
    const int before = m_model.rowCount(Find("G1"));
    EXPECT_TRUE(Drop(Lower("c10"), m_view, own));
    ASSERT_EQ(drops.count(), 1);
    // Below c10, which is row 0, means row 1, and its parent G1 is top-level row 1, hence {1, 1}.
    EXPECT_EQ(drops.at(0), (QList<QVariant>{1, 1}));
    EXPECT_EQ(m_model.rowCount(Find("G1")), before) << "the model inserted a copy";
    EXPECT_EQ(m_model.rowCount(), 3);
}

struct DropCase
{
    const char* name;
    QString dragged;  // the press before the drop; empty: a press on empty space
    // A function rather than a point, because the rows move when the tree is expanded or
    // collapsed; it is called just before the drop.
    std::function<QPoint(const GroupTreeViewTest&)> where;
    bool collapsed;  // every group collapsed before the drop
    // The row to insert at, then the row of the target group, or -1 when the press before the drop
    // was not on a camera. Empty means that no signal may come.
    std::optional<std::pair<int, int>> signal;
};

// Presses an item, then sends the drop by hand without running a drag, so the view has to work out
// what is being moved from the press alone.
TEST_F(GroupTreeViewTest, DropsBecomeMoveRequests)
{
    using T = const GroupTreeViewTest&;
    // Rows are counted with the dragged item still in place: c01 dropped below c02 (row 2) asks
    // for row 3 of G0, and G0 dropped below G1 (row 1) asks for row 2. Below a group, a camera
    // goes to the start if the group is open (0, 1) and to the end if it is collapsed (2, 1), as
    // G1 holds two cameras. Above G0 there is no group to take it, so nothing is sent.
    const DropCase cases[] = {
        {"camera_below_the_last_camera_of_a_group", "c01", [](T t) { return t.Lower("c02"); }, false,
         std::make_pair(3, 0)},
        {"camera_above_a_camera", "c10", [](T t) { return t.Upper("c01"); }, false, std::make_pair(1, 0)},
        {"camera_below_an_expanded_group", "c00", [](T t) { return t.Lower("G1"); }, false, std::make_pair(0, 1)},
        {"camera_below_a_collapsed_group", "c00", [](T t) { return t.Lower("G1"); }, true, std::make_pair(2, 1)},
        {"camera_above_a_collapsed_group_goes_to_the_end_of_the_one_above", "c20", [](T t) { return t.Upper("G1"); },
         true, std::make_pair(3, 0)},
        {"camera_above_the_first_group", "c10", [](T t) { return t.Upper("G0"); }, false, std::nullopt},
        {"group_below_a_group", "G0", [](T t) { return t.Lower("G1"); }, true, std::make_pair(2, -1)},
        {"group_above_a_group", "G2", [](T t) { return t.Upper("G1"); }, true, std::make_pair(1, -1)},
        {"nothing_dragged_below_a_camera", "", [](T t) { return t.Lower("c01"); }, false, std::make_pair(2, -1)},
        {"onto_empty_space", "c01", [](T t) { return t.Empty(); }, true, std::nullopt},
    };
    m_view->SetMimeType(OwnType());
    QSignalSpy drops(m_view, &CGroupTreeView::SignalDrop);
    for (const DropCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_view->expandAll();
        Press(c.dragged.isEmpty() ? Empty() : Centre(c.dragged));
        if (c.collapsed)
        {
            // Collapsing has to wait until after the press, since a camera in a closed group
            // cannot be pressed. The drop must still go by the item pressed earlier.
            m_view->collapseAll();
        }
        drops.clear();
        Drop(c.where(*this), m_view, OwnType());
        if (!c.signal)
        {
            EXPECT_EQ(drops.count(), 0);
            continue;
        }
        ASSERT_EQ(drops.count(), 1);
        EXPECT_EQ(drops.at(0), (QList<QVariant>{c.signal->first, c.signal->second}));
    }
}

TEST_F(GroupTreeViewTest, DragsFromOtherWidgetsAreRefused)
{
    // A top-level widget that is never shown, only used as a foreign source. Being local, it is
    // gone before TearDown looks for windows left over.
    QWidget other;
    m_view->SetMimeType(OwnType());
    QSignalSpy drops(m_view, &CGroupTreeView::SignalDrop);
    Press(Centre("c00"));
    EXPECT_FALSE(DragMove(Lower("c01"), &other, OwnType())) << "refused during the move in any case";
    // Qt reports a null source for a drag that comes from another application.
    EXPECT_FALSE(DragMove(Lower("c01"), nullptr, OwnType()));
    EXPECT_TRUE(DragMove(Lower("c01"), m_view, OwnType()));
    EXPECT_TRUE(Drop(Lower("c01"), &other, OwnType())) << "a drop of the view's type is taken";
    ASSERT_EQ(drops.count(), 1);
    // c00 was pressed, so this counts as a camera move: below c01 (row 1) in G0 gives row 2 of
    // group 0, although the source is another widget.
    EXPECT_EQ(drops.at(0), (QList<QVariant>{2, 0})) << "and read against this view's press";
    m_view->SetMimeType(QStringLiteral("Playback/Stream"));
    // The data still carries the model's own type while the view now expects a different one, so
    // the drop is refused and the signal count stays at 1.
    EXPECT_FALSE(Drop(Lower("c01"), &other, OwnType())) << "data without the view's type";
    EXPECT_EQ(drops.count(), 1);
}

TEST_F(GroupTreeViewTest, TheDropIndicatorStaysBetweenRows)
{
    const QString own = OwnType();
    m_view->SetMimeType(own);
    m_view->SetViewDragEnable(true);
    // Makes a camera the dragged item; the refusal on G0 below depends on that.
    Press(Centre("c00"));
    EXPECT_FALSE(DragMove(Centre("G0"), m_view, own)) << "a camera is not dropped on the first group row";
    // Two pixels either side of the middle is well inside the row, where an item view would
    // normally show a drop onto the item. Here each half has to count as below or above.
    EXPECT_TRUE(DragMove(Centre("c11") + QPoint(0, 2), m_view, own));
    EXPECT_TRUE(m_view->IndicatorBelow());
    EXPECT_TRUE(DragMove(Centre("c11") - QPoint(0, 2), m_view, own));
    EXPECT_TRUE(m_view->IndicatorAbove());
}

TEST_F(GroupTreeViewTest, DoubleClickAndContextMenuOnlyReportTheItem)
{
    QSignalSpy doubled(m_view, &CGroupTreeView::ItemDoubleClicked);
    QSignalSpy right(m_view, &CGroupTreeView::ItemRightClicked);
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, Centre("G1"));
    ASSERT_EQ(doubled.count(), 1);
    EXPECT_EQ(doubled.at(0).at(0).toModelIndex(), Find("G1"));
    // A plain QTreeView toggles a group on double click, so this checks that the default is
    // suppressed. The context menu part below also needs G1 open to reach c11.
    EXPECT_TRUE(m_view->isExpanded(Find("G1"))) << "no collapse";
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, Empty());
    EXPECT_EQ(doubled.count(), 1);

    // One event on an item and one on empty space: a count of 1 that carries c11 shows that the
    // second was not reported.
    for (const QPoint& pos : {Centre("c11"), Empty()})
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, m_view->viewport()->mapToGlobal(pos));
        QCoreApplication::sendEvent(m_view->viewport(), &event);
    }
    ASSERT_EQ(right.count(), 1);
    EXPECT_EQ(right.at(0).at(0).toModelIndex(), Find("c11"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu";
}

TEST_F(GroupTreeViewTest, ShiftKeysAreIgnored)
{
    m_view->SetMultiSelectEnabled(true);
    Press(Centre("c00"));
    QTest::keyClick(m_view, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Current(), QStringLiteral("c00"));
    EXPECT_EQ(Selected(), QStringList{QStringLiteral("c00")});
    // The same key without Shift moves on to c01, which shows that key events do reach the view
    // and that the earlier standstill was due to Shift.
    QTest::keyClick(m_view, Qt::Key_Down);
    EXPECT_EQ(Current(), QStringLiteral("c01"));
}
}  // namespace

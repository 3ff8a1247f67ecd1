/*
 * Drives the map picture, its camera spots, its hot regions and the viewport rectangle inside a
 * shown QGraphicsView. The fixture builds a new scene, view and map for each test, and the items a
 * test makes become children of that map. Input goes in as Qt events sent to the viewport or as
 * direct calls on an item. Results come back through signals, getters, menus and grabbed pictures
 * of the view. Stores are put off by a delay, so tests on them wait in the event loop before they
 * count.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QContextMenuEvent>
#include <QImage>
#include <QStringList>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <vector>

#include "../support/UiTestHelpers.h"
#include "DragSource.h"
#include "EMapItems.h"
#include "TabDragPayload.h"

namespace {
// A view of 600 x 400 over a map picture of 1000 x 800 at the origin.
class EMapItemsTest : public ::testing::Test
{
protected:
    // The order counts: the map must be in the scene and the view shown and exposed before a test
    // grabs a picture or sends a mouse event. A failed ASSERT here skips the test body, but
    // TearDown still runs.
    void SetUp() override
    {
        scene = new QGraphicsScene(0, 0, 600, 400);
        view = new QGraphicsView(scene);
        // Without scroll bars and frame the viewport has the full 600 x 400, so scene point (180,
        // 108) is also viewport pixel (180, 108).
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setFrameShape(QFrame::NoFrame);
        view->resize(600, 400);
        QPixmap picture(1000, 800);
        picture.fill(Qt::white);
        map = new CEMapNode(picture);
        map->SetMapOriginalSize(1000, 800);
        scene->addItem(map);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    }
    void TearDown() override
    {
        // The view does not own its scene, so both are deleted here. The scene takes the map and
        // its child items with it, so no test deletes an item.
        delete view;
        delete scene;
    }

    // Each spot made here has list number 3, the number that the signal checks expect back. The
    // position is in the map's coordinates. The connection carries a zoom of the map to the spot,
    // which then corrects its position.
    CCameraNode* Spot(double x, double y)
    {
        auto* spot = new CCameraNode(view, map);
        spot->SetHotspotListNO(3);
        spot->setPos(x, y);
        QObject::connect(map, &CEMapNode::SizeChanged, spot, &CEMapMarkNode::ParentItemSizeChanged);
        return spot;
    }

    // Goes from item to scene to viewport and rounds to whole pixels. The point must be taken
    // again after the item moves or the map is zoomed.
    QPoint OnView(const QGraphicsItem* item, QPointF local) const
    {
        return view->mapFromScene(item->mapToScene(local));
    }

    // sendEvent runs the handlers before it returns. The first button is the one that changed, the
    // second the state after the event: left and left for a press, none and left for a move, left
    // and none for a release.
    void Mouse(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button, held, modifiers);
        QApplication::sendEvent(view->viewport(), &event);
    }

    QImage Grab() const { return view->grab().toImage(); }

    // Plays a whole drag over the map: enter, move, drop. A null payload sends plain text in place
    // of the map's own format, and a null source stands for a drag that started outside the
    // program.
    void Drop(const QByteArray* payload, QObject* source)
    {
        auto* data = new QMimeData;
        if (payload != nullptr)
        {
            data->setData(QString::fromLatin1(CEMapNode::kMimeType), *payload);
        }
        else
        {
            data->setData(QStringLiteral("text/plain"), "x");
        }
        qKestrel::CScopedDragSource stand(source);
        const QPoint at = OnView(map, QPointF(120, 80));
        QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &enter);
        // The scene picks the item under the pointer while it handles the move, so a drop without
        // this event would reach no item.
        QDragMoveEvent move(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &drop);
        delete data;
    }

    QGraphicsScene* scene = nullptr;
    QGraphicsView* view = nullptr;
    CEMapNode* map = nullptr;
};

// Compares pixels because the names differ in their last digit alone: a label cut at its end would
// draw the same text three times.
TEST_F(EMapItemsTest, HotSpotsOfOneDeviceShowTheNamesThatTellThemApart)
{
    // Names longer than the spot's label: the device's name they share is cut, their own stays.
    const QStringList names = {QStringLiteral("DVR-Lobby_Camera01"), QStringLiteral("DVR-Lobby_Camera02"),
                               QStringLiteral("DVR-Lobby_Camera03")};
    std::vector<QImage> labels;
    for (int i = 0; i < names.size(); ++i)
    {
        CCameraNode* spot = Spot(100 + 150 * i, 100);
        spot->SetCameraText(names[i]);
    }
    scene->update();
    const QImage shot = Grab();
    for (int i = 0; i < names.size(); ++i)
    {
        const QList<QGraphicsItem*> items = map->childItems();
        const QGraphicsItem* spot = items.at(i);
        const QRect rect = view->mapFromScene(spot->mapToScene(spot->boundingRect())).boundingRect();
        // Keeps the lower half of the item, where the label is, so that the icon takes no part:
        // for a height of 80 the crop starts at row 40.
        labels.push_back(shot.copy(rect.adjusted(0, rect.height() / 2, 0, 0)));
    }
    for (size_t i = 0; i < labels.size(); ++i)
    {
        for (size_t j = i + 1; j < labels.size(); ++j)
        {
            EXPECT_NE(labels[i], labels[j])
                << names[int(i)].toStdString() << " reads like " << names[int(j)].toStdString();
        }
    }
}

// The bounds are given as least x, least y, greatest x, greatest y, so (10, 0, 5, 0) is crossed in
// x. A refused range must leave the former state alone: no range at first, later the one from
// (-300, -200) to (0, 0).
TEST_F(EMapItemsTest, MoveRangeRefusesCrossedBoundsAndClamps)
{
    EXPECT_FALSE(map->SetMoveRange(10, 0, 5, 0));
    map->setPos(50, -500);
    EXPECT_EQ(QPointF(50, -500), map->pos());  // no range yet
    ASSERT_TRUE(map->SetMoveRange(-300, -200, 0, 0));
    EXPECT_FALSE(map->SetMoveRange(10, 0, 5, 0));
    map->setPos(60, -600);
    EXPECT_EQ(QPointF(0, -200), map->pos());
    map->setPos(-400, -100);
    EXPECT_EQ(QPointF(-300, -100), map->pos());
    EXPECT_FALSE(map->SetZoomRatio(0));
    EXPECT_FALSE(map->SetZoomRatio(-1));
}

// PosChanged goes out at once for each move, while WriteMapPosToDB waits until the position has
// rested. Five quick moves therefore give five reports but one store, with the last position.
TEST_F(EMapItemsTest, MapReportsItsPositionOnceItRested)
{
    ASSERT_TRUE(map->SetMoveRange(-500, -500, 0, 0));
    map->m_bSavePosEnabled = true;
    QSignalSpy moved(map, &CEMapNode::PosChanged);
    QSignalSpy stored(map, &CEMapNode::WriteMapPosToDB);
    for (int i = 1; i <= 5; ++i)
    {
        map->setPos(-10 * i, -5 * i);
    }
    EXPECT_EQ(5, moved.count());
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return stored.count() >= 1; }))
        << "the rested map position was never stored";
    EXPECT_EQ(1, stored.count());
    EXPECT_EQ(-50.0, stored.at(0).at(0).toDouble());
    EXPECT_EQ(-25.0, stored.at(0).at(1).toDouble());
    // Set by the page without a report: still stored.
    map->SetNewPos(false, -60, -30);
    // False as the first argument holds back PosChanged, so the count stays at five, but the
    // delayed store still follows.
    EXPECT_EQ(5, moved.count());
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return stored.count() >= 2; }))
        << "the position set by the page was never stored";
    EXPECT_EQ(2, stored.count());
    // With the switch off, nothing is stored.
    map->m_bSavePosEnabled = false;
    map->setPos(-70, -30);
    QSignalSpy idle(map, &CEMapNode::WriteMapPosToDB);
    EXPECT_FALSE(idle.wait(CEMapNode::kSaveDelayMs * 3));
}

// The first two signal arguments are the rows read from the payload, with -1 for each one missing.
// The last two are the drop point in the map's coordinates, (120, 80) from Drop.
TEST_F(EMapItemsTest, DropsCarryTheRowsOfTheirPayload)
{
    QSignalSpy dropped(map, &CEMapNode::DropSig);
    QByteArray both;
    ConvertIntToArray(2, 5, both);
    QByteArray four;
    ConvertIntToArray(7, four);
    // An empty payload still carries the map's format, so its drop is reported; a null payload
    // carries another format and reports nothing.
    const QByteArray empty;
    const struct
    {
        const QByteArray* payload;
        int first;
        int second;
    } cases[] = {{&both, 2, 5}, {&four, 7, -1}, {&empty, -1, -1}};
    for (const auto& c : cases)
    {
        dropped.clear();
        Drop(c.payload, view);
        ASSERT_EQ(1, dropped.count());
        EXPECT_EQ(c.first, dropped.at(0).at(0).toInt());
        EXPECT_EQ(c.second, dropped.at(0).at(1).toInt());
        EXPECT_EQ(120, dropped.at(0).at(2).toInt());
        EXPECT_EQ(80, dropped.at(0).at(3).toInt());
    }
    // Another format, or a drag from outside the program: nothing.
    dropped.clear();
    Drop(nullptr, view);
    Drop(&both, nullptr);
    EXPECT_EQ(0, dropped.count());
}

// The inner rectangle is inset by 2 on each side: 60 - 2 * 2 = 56 and 40 - 2 * 2 = 36. For 3 x 3
// that would give -1, so each side is held at 4.
TEST_F(EMapItemsTest, ViewportRectangleCoversItsOuterEdge)
{
    auto* rect = new CEMapRect(map);
    const struct
    {
        double w;
        double h;
        QRectF inner;
    } cases[] = {{60, 40, QRectF(2, 2, 56, 36)}, {3, 3, QRectF(2, 2, 4, 4)}};
    for (const auto& c : cases)
    {
        rect->SetNewRect(0, 0, c.w, c.h);
        EXPECT_EQ(c.inner, rect->rect());
    }
}

// Where the page is asked to move the map picture when the viewport rectangle is dragged.
class ProportionLog : public IMapProportionTarget
{
public:
    void SetMapItemPosByProportion(bool notify, double px, double py) override { calls.push_back({notify, px, py}); }
    struct Call
    {
        bool notify;
        double px;
        double py;
    };
    std::vector<Call> calls;
};

// A 200 x 100 rectangle on 1000 x 800 may have its top left from 0 to 800 in x and from 0 to 700
// in y. The page is told the taken position, not the proposed one, as a share of the thumbnail:
// 800 / 1000 = 0.8 and 50 / 800 = 0.0625.
TEST_F(EMapItemsTest, ViewportRectangleStaysOnTheThumbnailAndMovesTheMapByProportion)
{
    // The map picture (1000 x 800) stands in for the thumbnail.
    auto* rect = new CEMapRect(map);
    ProportionLog page;
    ASSERT_TRUE(rect->SetSlotObject(&page));
    rect->SetNewRect(0, 0, 200, 100);
    const struct
    {
        QPointF proposed;
        QPointF taken;
    } cases[] = {
        {{900, 50}, {800, 50}},    // past the right edge: its right edge meets the thumbnail's
        {{-40, 20}, {0, 20}},      // past the left edge
        {{300, 760}, {300, 700}},  // past the bottom
        {{250, -5}, {250, 0}},     // past the top
    };
    for (const auto& c : cases)
    {
        page.calls.clear();
        rect->setPos(c.proposed);
        EXPECT_EQ(c.taken, rect->pos());
        ASSERT_EQ(1u, page.calls.size());
        EXPECT_FALSE(page.calls[0].notify);
        EXPECT_DOUBLE_EQ(c.taken.x() / 1000.0, page.calls[0].px);
        EXPECT_DOUBLE_EQ(c.taken.y() / 800.0, page.calls[0].py);
    }
    // Following the map picture, the rectangle does not move it back.
    page.calls.clear();
    rect->SetNewPos(false, 100, 100);
    EXPECT_EQ(QPointF(100, 100), rect->pos());
    EXPECT_TRUE(page.calls.empty());
    // Wider than the thumbnail: it stands out to the left by the difference.
    rect->SetNewRect(0, 0, 1200, 100);
    // The asked x of 10 has no effect: 1000 - 1200 = -200 makes the right edges meet.
    rect->SetNewPos(false, 10, 0);
    EXPECT_EQ(QPointF(-200, 0), rect->pos());
}

// An item keeps 90 x 80 on the screen, so on the picture it measures 90 / ratio by 80 / ratio. At
// 1.0 the centre of this spot is (145, 140); at 2.0 the item is 45 x 40 and its top left becomes
// 145 - 22.5 = 122.5 and 140 - 20 = 120.
TEST_F(EMapItemsTest, HotSpotKeepsItsCentreOnThePictureAtEveryZoom)
{
    CCameraNode* spot = Spot(100, 100);
    ASSERT_TRUE(map->SetZoomRatio(2.0));
    EXPECT_DOUBLE_EQ(122.5, spot->pos().x());
    EXPECT_DOUBLE_EQ(120.0, spot->pos().y());
    const struct
    {
        double ratio;
        // The centre may reach x = 0, so the least left edge is minus half the width: 90 / 0.5 / 2
        // = 90 and 90 / 2.0 / 2 = 22.5.
        double leftmost;
    } edges[] = {{0.5, -90}, {2.0, -22.5}};
    for (const auto& e : edges)
    {
        map->SetZoomRatio(e.ratio);
        spot->setPos(-1000, 10);
        EXPECT_DOUBLE_EQ(e.leftmost, spot->pos().x()) << e.ratio;
    }
}

TEST_F(EMapItemsTest, HotSpotStoresOnlyAMoveMadeInEditMode)
{
    CCameraNode* spot = Spot(100, 100);
    spot->m_bSavePosEnabled = true;
    QSignalSpy stored(spot, &CEMapMarkNode::WritePosToDB);
    // A zoom moves the item without a report.
    map->SetZoomRatio(2.0);
    // Back at 1.0, one pixel of mouse travel is one unit on the map, which the expected end point
    // relies on.
    map->SetZoomRatio(1.0);
    const QPoint grip = OnView(spot, QPointF(45, 70));
    Mouse(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 5; ++i)
    {
        // The last step, (50, 20), is also where the button is released, so the drag ends at (100
        // + 50, 100 + 20) = (150, 120).
        Mouse(QEvent::MouseMove, grip + QPoint(10 * i, 4 * i), Qt::NoButton, Qt::LeftButton);
    }
    Mouse(QEvent::MouseButtonRelease, grip + QPoint(50, 20), Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return stored.count() >= 1; })) << "the dragged spot was never stored";
    EXPECT_EQ(1, stored.count());
    EXPECT_EQ(3, stored.at(0).at(0).toInt());
    EXPECT_NEAR(150.0, stored.at(0).at(1).toDouble(), 0.01);
    EXPECT_NEAR(120.0, stored.at(0).at(2).toDouble(), 0.01);
    // In view mode the item does not move.
    spot->SetEditable(false);
    const QPointF before = spot->pos();
    const QPoint again = OnView(spot, QPointF(45, 70));
    Mouse(QEvent::MouseButtonPress, again, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, again + QPoint(30, 30), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, again + QPoint(30, 30), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(before, spot->pos());
    EXPECT_FALSE(stored.wait(CEMapMarkNode::kSaveDelayMs * 3));
}

// The second argument of SingleClicked asks for multi-selection. It is true in edit mode when the
// modifiers equal Control exactly, so Control with Shift does not count. The signal itself goes
// out once per click in either mode, and for the right button too.
TEST_F(EMapItemsTest, PressesAskForMultiSelectionOnlyWithControlAloneInEditMode)
{
    CCameraNode* spot = Spot(100, 100);
    QSignalSpy clicked(spot, &CEMapMarkNode::SingleClicked);
    const struct
    {
        bool editable;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        bool multi;
    } cases[] = {
        {true, Qt::LeftButton, Qt::ControlModifier, true},
        {true, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, false},
        {true, Qt::LeftButton, Qt::NoModifier, false},
        {false, Qt::RightButton, Qt::NoModifier, false},
        {false, Qt::LeftButton, Qt::ControlModifier, false},
    };
    for (const auto& c : cases)
    {
        clicked.clear();
        spot->SetEditable(c.editable);
        const QPoint at = OnView(spot, QPointF(45, 70));
        Mouse(QEvent::MouseButtonPress, at, c.button, c.button, c.modifiers);
        Mouse(QEvent::MouseButtonRelease, at, c.button, Qt::NoButton, c.modifiers);
        ASSERT_EQ(1, clicked.count());
        EXPECT_EQ(3, clicked.at(0).at(0).toInt());
        EXPECT_EQ(c.multi, clicked.at(0).at(1).toBool());
    }
}

// SetAlarmInfo takes the texts oldest first and replaces the former list. AlarmEntries turns them
// round, keeps the three newest and fills up with empty strings: a, b, c, d becomes d, c, b, and t
// becomes t and two blanks.
TEST_F(EMapItemsTest, AlarmTextsShowNewestFirstAndTheBadgeBlinksOnlyInViewMode)
{
    CCameraNode* spot = Spot(100, 100);
    spot->SetAlarmInfo({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    EXPECT_EQ((QStringList{QStringLiteral("d"), QStringLiteral("c"), QStringLiteral("b")}), spot->AlarmEntries());
    spot->SetAlarmInfo({QStringLiteral("t")});
    EXPECT_EQ((QStringList{QStringLiteral("t"), QString(), QString()}), spot->AlarmEntries());
    EXPECT_TRUE(spot->IsBlinking());

    // Edit mode: no badge at all.
    spot->SetEditable(true);
    const QImage editA = Grab();
    // Steps the blink phase by hand, so the test needs no wait for the timer.
    spot->AlarmOnTimer();
    const QImage editB = Grab();
    EXPECT_EQ(editA, editB);
    // View mode: the two phases differ.
    spot->SetEditable(false);
    const QImage viewA = Grab();
    spot->AlarmOnTimer();
    const QImage viewB = Grab();
    EXPECT_NE(viewA, viewB);
    EXPECT_NE(editA, viewA);

    spot->SetAlarmInfo({});
    EXPECT_FALSE(spot->IsAlarm());
    EXPECT_FALSE(spot->IsBlinking());
}

// The region keeps one entry per key and stays in alarm while a key is left: stopping 2 leaves
// four, stopping 4 at the end leaves none.
TEST_F(EMapItemsTest, HotRegionAlarmsAgainAfterClearingAndKeepsKeysUnique)
{
    auto* region = new CHotRegionNode(view, map);
    for (unsigned int key = 1; key <= 5; ++key)
    {
        region->SetAlarm(key, QStringLiteral("spot %1").arg(key));
    }
    region->SetAlarm(3, QStringLiteral("spot 3"));
    EXPECT_EQ((QList<unsigned int>{1, 2, 3, 4, 5}), region->AlarmKeys());
    EXPECT_TRUE(region->IsAlarm());
    region->StopAlarm(2);
    EXPECT_TRUE(region->IsAlarm());
    region->ClearAlarm();
    EXPECT_FALSE(region->IsAlarm());
    // A new alarm after clearing blinks again.
    region->SetAlarm(4, QStringLiteral("spot 4"));
    EXPECT_TRUE(region->IsAlarm());
    EXPECT_TRUE(region->IsBlinking());
    region->StopAlarm(4);
    EXPECT_FALSE(region->IsAlarm());
}

// A negative list number is refused and the old one stays. An unknown icon number is kept as
// given, 9, but its path falls back to the camera picture.
TEST_F(EMapItemsTest, IconNumbersAndPoolReturn)
{
    CCameraNode* spot = Spot(10, 10);
    spot->SetHotspotListNO(-5);
    EXPECT_EQ(3, spot->ListNO());
    spot->SetHotspotIcon(9);
    EXPECT_EQ(QStringLiteral(":/images/eMap/camera.png"), spot->IconPath());
    EXPECT_EQ(9, spot->GetHotspotIcon());
    for (int icon = 0; icon <= 5; ++icon)
    {
        EXPECT_FALSE(QPixmap(CCameraNode::GetIconPath(icon)).isNull()) << icon;
        EXPECT_FALSE(QPixmap(CHotRegionNode::GetIconPath(icon)).isNull()) << icon;
    }
    spot->SetAlarmInfo({QStringLiteral("x")});
    spot->SetSelected(true);
    spot->Clear();
    EXPECT_FALSE(spot->isVisible());
    EXPECT_FALSE(spot->IsAlarm());
    EXPECT_FALSE(spot->IsSelected());
    EXPECT_EQ(-1, spot->GetCameraRow());
    // After Clear the list is empty, unlike the three padded entries that a single alarm text
    // gives.
    EXPECT_TRUE(spot->AlarmEntries().isEmpty());
}

QStringList Texts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
    {
        texts << action->text();
    }
    return texts;
}

// Returns the first entry with this text, or null when there is none. The tests use the result at
// once, so ask for a text that the menu is known to hold.
QAction* Entry(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
    {
        if (action->text() == text)
        {
            return action;
        }
    }
    return nullptr;
}

// The entries depend on mode, selection and alarm, so the menu is fetched again through
// ContextMenu after a change. Triggering an entry sends its signal without the menu being open.
TEST_F(EMapItemsTest, ContextMenusOfferTheEntriesOfModeAndSelection)
{
    CCameraNode* spot = Spot(100, 100);
    QSignalSpy preview(spot, &CCameraNode::SignalPreview);
    QSignalSpy cleared(spot, &CCameraNode::SignalClearAlarm);
    QSignalSpy modify(spot, &CEMapMarkNode::SignalModify);
    QSignalSpy remove(spot, &CEMapMarkNode::SignalDelete);

    // View mode: the alarm entries follow the alarm.
    spot->SetEditable(false);
    QMenu* menu = spot->ContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(
        (QStringList{QStringLiteral("Preview"), QStringLiteral("Show Alarm History"), QStringLiteral("Clear Alarm")}),
        Texts(menu));
    EXPECT_FALSE(Entry(menu, QStringLiteral("Show Alarm History"))->isEnabled());
    EXPECT_FALSE(spot->ShowAlarm());
    Entry(menu, QStringLiteral("Preview"))->trigger();
    ASSERT_EQ(1, preview.count());
    EXPECT_EQ(3, preview.at(0).at(0).toInt());
    spot->SetAlarmInfo({QStringLiteral("10:00:00 a"), QStringLiteral("10:00:05 b")});
    menu = spot->ContextMenu();
    EXPECT_TRUE(Entry(menu, QStringLiteral("Show Alarm History"))->isEnabled());
    Entry(menu, QStringLiteral("Show Alarm History"))->trigger();
    ASSERT_TRUE(spot->AlarmMenu()->isVisible());
    EXPECT_EQ((QStringList{QStringLiteral("10:00:05 b"), QStringLiteral("10:00:00 a"), QString()}),
              Texts(spot->AlarmMenu()));
    QPoint corner;
    ASSERT_TRUE(spot->GetScreenPos(corner));
    EXPECT_EQ(corner, spot->AlarmMenu()->pos());
    Entry(menu, QStringLiteral("Clear Alarm"))->trigger();
    EXPECT_FALSE(spot->IsAlarm());
    EXPECT_EQ(1, cleared.count());
    spot->SetAlarmInfo({});
    EXPECT_FALSE(spot->AlarmMenu()->isVisible());

    // Edit mode: nothing without selection, Modify and Delete for one, Delete alone for several.
    spot->SetEditable(true);
    EXPECT_EQ(nullptr, spot->ContextMenu());
    spot->SetSelected(true);
    menu = spot->ContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ((QStringList{QStringLiteral("Modify"), QStringLiteral("Delete")}), Texts(menu));
    Entry(menu, QStringLiteral("Modify"))->trigger();
    Entry(menu, QStringLiteral("Delete"))->trigger();
    EXPECT_EQ(1, modify.count());
    EXPECT_EQ(1, remove.count());
    spot->SetMutil(true);
    menu = spot->ContextMenu();
    EXPECT_EQ((QStringList{QStringLiteral("Delete")}), Texts(menu));
    Entry(menu, QStringLiteral("Delete"))->trigger();
    EXPECT_EQ(2, remove.count());

    // A right click on the item opens the menu at the pointer.
    spot->SetMutil(false);
    const QPoint at = OnView(spot, QPointF(45, 70));
    QContextMenuEvent context(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &context);
    // The menu may open after sendEvent has returned, so its state is polled. The spot is selected
    // here, which keeps ContextMenu from returning null in edit mode.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return spot->ContextMenu()->isVisible(); }))
        << "the right click never opened the menu";
    spot->ContextMenu()->hide();

    auto* region = new CHotRegionNode(view, map);
    QSignalSpy go(region, &CHotRegionNode::SingleGotoLinkMap);
    QSignalSpy regionCleared(region, &CHotRegionNode::SignalClearRegionAlarm);
    region->SetEditable(false);
    menu = region->ContextMenu();
    EXPECT_EQ((QStringList{QStringLiteral("Go to map"), QStringLiteral("Clear Alarm")}), Texts(menu));
    EXPECT_FALSE(Entry(menu, QStringLiteral("Clear Alarm"))->isEnabled());
    Entry(menu, QStringLiteral("Go to map"))->trigger();
    EXPECT_EQ(1, go.count());
    region->SetAlarm(7, QStringLiteral("Door"));
    region->SetAlarm(9, QStringLiteral("Gate"));
    menu = region->ContextMenu();
    ASSERT_TRUE(Entry(menu, QStringLiteral("Clear Alarm"))->isEnabled());
    Entry(menu, QStringLiteral("Clear Alarm"))->trigger();
    EXPECT_EQ(1, regionCleared.count());
    region->SetEditable(true);
    region->SetSelected(true);
    EXPECT_EQ((QStringList{QStringLiteral("Modify"), QStringLiteral("Delete")}), Texts(region->ContextMenu()));
}

TEST_F(EMapItemsTest, AReleaseOnTheBadgeOpensTheAlarmListInViewModeOnly)
{
    auto* region = new CHotRegionNode(view, map);
    region->setPos(100, 100);
    region->SetAlarm(7, QStringLiteral("Door"));
    region->SetAlarm(9, QStringLiteral("Gate"));
    const QPoint badge = OnView(region, QPointF(80, 8));
    region->SetEditable(true);
    Mouse(QEvent::MouseButtonPress, badge, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, badge, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(region->AlarmMenu()->isVisible());
    region->SetEditable(false);
    Mouse(QEvent::MouseButtonPress, badge, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, badge, Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(region->AlarmMenu()->isVisible());
    EXPECT_EQ((QStringList{QStringLiteral("Gate  Alarm"), QStringLiteral("Door  Alarm"), QString()}),
              Texts(region->AlarmMenu()));
    // The last alarmed hot spot leaving closes the list.
    region->StopAlarm(9);
    // Key 9 went first and left 7 in alarm; with 7 gone no key remains and the open list hides
    // itself.
    region->StopAlarm(7);
    EXPECT_FALSE(region->AlarmMenu()->isVisible());
}

// In view mode one left click off the badge goes to the linked map; a double click adds nothing.
TEST_F(EMapItemsTest, ALeftClickInViewModeGoesToTheLinkedMap)
{
    auto* region = new CHotRegionNode(view, map);
    region->setPos(100, 100);
    QSignalSpy go(region, &CHotRegionNode::SingleGotoLinkMap);
    const QPoint name = OnView(region, QPointF(40, 60));
    region->SetEditable(true);
    Mouse(QEvent::MouseButtonPress, name, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, name, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(0, go.count()) << "edit mode";
    region->SetEditable(false);
    Mouse(QEvent::MouseButtonPress, name, Qt::RightButton, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, name, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(0, go.count()) << "right button";
    Mouse(QEvent::MouseButtonPress, name, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, name, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(1, go.count());
    // Qt sends a double click in place of the second press: press, release, double click, release.
    // Each left release in view mode counts once, so the total is 2.
    Mouse(QEvent::MouseButtonDblClick, name, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, name, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(2, go.count()) << "the double click's release is one more click, nothing else";
}
}  // namespace

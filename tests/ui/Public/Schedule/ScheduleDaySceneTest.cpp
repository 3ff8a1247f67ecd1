/*
 * Checks how times map to pixels on a day bar 576 pixels wide, and how a scene of that width lets
 * periods be added, drawn, moved, resized and deleted. The fixture sends mouse events to the scene
 * without a view and reads the result back as spans sorted by position. One pixel stands for 150
 * seconds and an hour for 24 pixels, from which the expected numbers follow. Gestures go through
 * press, moves and release, and signal spies are set up before the gesture they observe.
 */
#include "ScheduleDayScene.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>

namespace {
// A period in whole pixels. Its right end, x + width, is the first pixel after it, so 2:00 to 4:00
// is x 48 and width 48.
struct Span
{
    int x;
    int width;
};

class DaySceneTest : public testing::Test
{
protected:
    void Send(QEvent::Type type, double x, Qt::MouseButtons buttons)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(QPointF(x, 7));
        event.setScreenPos(QPoint(static_cast<int>(x), 7));
        // A move is caused by no button, so button() is empty while buttons() still names the held
        // one. The scene position keeps its fraction and the screen position is cut to whole
        // pixels.
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(buttons);
        event.setButtonDownScenePos(Qt::LeftButton, QPointF(x, 7));
        QApplication::sendEvent(&scene, &event);
    }
    void Press(double x) { Send(QEvent::GraphicsSceneMousePress, x, Qt::LeftButton); }
    void Move(double x) { Send(QEvent::GraphicsSceneMouseMove, x, Qt::LeftButton); }
    void Release(double x) { Send(QEvent::GraphicsSceneMouseRelease, x, Qt::NoButton); }
    // Goes to the target in two moves, as a real drag passes through points in between.
    void Drag(double from, double to)
    {
        Press(from);
        Move((from + to) / 2);
        Move(to);
        Release(to);
    }

    // Returns copies, so a result stays usable after the scene has changed. Indexes follow the x
    // order and not the order of adding.
    std::vector<Span> Spans() const
    {
        std::vector<Span> spans;
        for (ScheduleTimeItem* item : scene.SortItemByX())
        {
            spans.push_back({static_cast<int>(item->pos().x()), item->Width()});
        }
        return spans;
    }

    ScheduleDayScene scene{0, 0, 576, 14};
};

// The time that comes back from the pixel may differ from the one put in, so both are listed.
struct ConversionCase
{
    const char* name;
    QTime time;
    int pixel;
    QTime back;
};

class TimeConversionTest : public testing::TestWithParam<ConversionCase>
{
};

TEST_P(TimeConversionTest, TimeToPixelAndBack)
{
    EXPECT_EQ(GetParam().pixel, ScheduleTimeItem::TimeToPixel(GetParam().time, 576));
    EXPECT_EQ(GetParam().back, ScheduleTimeItem::PixelToTime(GetParam().pixel, 576));
}

// 10:11 is 611 minutes, or 244.4 pixels, and becomes 244, which reads back as 610 minutes or
// 10:10. Pixel 1 is 2 minutes 30, cut to 0:02. Pixel 576 would be 24:00, which QTime cannot hold,
// so it reads back as 23:59:59.
INSTANTIATE_TEST_SUITE_P(Conversions, TimeConversionTest,
                         testing::Values(ConversionCase{"eight", QTime(8, 0), 192, QTime(8, 0)},
                                         ConversionCase{"end_of_day", QTime(23, 59), 576, QTime(23, 59, 59)},
                                         ConversionCase{"seconds_ignored", QTime(23, 59, 59), 576, QTime(23, 59, 59)},
                                         ConversionCase{"first_pixel", QTime(0, 2), 1, QTime(0, 2)},
                                         ConversionCase{"cut_to_minutes", QTime(10, 11), 244, QTime(10, 10)},
                                         ConversionCase{"midnight", QTime(0, 0), 0, QTime(0, 0)}),
                         [](const testing::TestParamInfo<ConversionCase>& info) { return info.param.name; });

TEST_F(DaySceneTest, AddedPeriodsTakeTheirPixels)
{
    // Both ends fall on pixel 192 (480 and 481 minutes), so the period has no width and is not
    // added.
    scene.AddTimeItem(QTime(8, 0), QTime(8, 1), ScheduleTimeItem::Continuous);
    EXPECT_TRUE(Spans().empty());
    scene.AddTimeItem(QTime(10, 11), QTime(12, 0), ScheduleTimeItem::Event);
    // Periods added by call may overlap, unlike drawn ones, which stop at a neighbour.
    scene.AddTimeItem(QTime(0, 0), QTime(23, 59, 59), ScheduleTimeItem::Continuous);
    const std::vector<Span> spans = Spans();
    ASSERT_EQ(2u, spans.size());
    EXPECT_EQ(0, spans[0].x);
    EXPECT_EQ(576, spans[0].width);
    EXPECT_EQ(244, spans[1].x);
    EXPECT_EQ(44, spans[1].width);
    QTime start;
    QTime end;
    scene.SortItemByX().at(1)->GetGeometry(start, end);
    // The times are derived from the pixels, so the 10:11 given above comes back as 10:10.
    EXPECT_EQ(QTime(10, 10), start);
    EXPECT_EQ(QTime(12, 0), end);
    scene.SortItemByX().at(0)->GetGeometry(start, end);
    EXPECT_EQ(QTime(23, 59, 59), end);
}

TEST_F(DaySceneTest, DrawingLeftwardsAndAtTheNeighbours)
{
    QSignalSpy save(&scene, &ScheduleDayScene::SetSaveBtnEnable);
    // The fractions are cut, giving 100 and 40. Drawing to the left puts x at the end of the drag.
    Drag(100.7, 40.2);
    ASSERT_EQ(1u, Spans().size());
    EXPECT_EQ(40, Spans()[0].x);
    EXPECT_EQ(60, Spans()[0].width);
    EXPECT_TRUE(scene.HasModify());
    EXPECT_EQ(1, save.count());
    // The new period stops at its neighbour and at the day's end.
    scene.clearSelection();
    Drag(300, 20);
    scene.clearSelection();
    Drag(500, 700);
    const std::vector<Span> spans = Spans();
    ASSERT_EQ(3u, spans.size());
    EXPECT_EQ(40, spans[0].x);
    EXPECT_EQ(100, spans[1].x);
    // The drag from 300 towards 20 meets the first period's right end at 40 + 60 = 100, which
    // leaves 200 pixels.
    EXPECT_EQ(200, spans[1].width);
    EXPECT_EQ(500, spans[2].x);
    // 576 - 500 = 76.
    EXPECT_EQ(76, spans[2].width);
    // A press and release alone draws nothing.
    scene.clearSelection();
    Press(350);
    Release(350);
    EXPECT_EQ(3u, Spans().size());
}

TEST_F(DaySceneTest, LimitStopsDrawing)
{
    scene.SetMaxItemNum(9);
    scene.SetMaxItemNum(-1);
    // Neither 9 nor -1 becomes the limit.
    EXPECT_EQ(8, scene.MaxItemNum());
    scene.SetMaxItemNum(2);
    scene.AddTimeItem(QTime(1, 0), QTime(2, 0), ScheduleTimeItem::Continuous);
    scene.AddTimeItem(QTime(3, 0), QTime(4, 0), ScheduleTimeItem::Continuous);
    // The two periods end at pixel 96, so this stretch is free and the limit alone prevents
    // drawing.
    Drag(400, 450);
    EXPECT_EQ(2u, Spans().size());
}

TEST_F(DaySceneTest, MovingAndResizingStopAtNeighboursAndEdges)
{
    scene.AddTimeItem(QTime(2, 0), QTime(4, 0), ScheduleTimeItem::Continuous);   // 48..96
    scene.AddTimeItem(QTime(8, 0), QTime(10, 0), ScheduleTimeItem::Continuous);  // 192..240
    QSignalSpy changes(&scene, &ScheduleDayScene::TimeItemChange);
    // Move the second period left into the first: it stops at 96.
    Press(210);
    Move(150);
    // Grabbed at 210, the period would follow the pointer to x = 2, but its neighbour ends at 96.
    Move(20);
    Release(20);
    std::vector<Span> spans = Spans();
    ASSERT_EQ(2u, spans.size());
    EXPECT_EQ(96, spans[1].x);
    EXPECT_EQ(48, spans[1].width);
    EXPECT_GE(changes.count(), 2);
    // Pixel 96 is 240 minutes, the reported start of 4:00.
    EXPECT_EQ(QTime(4, 0), changes.last().at(0).toTime());
    // Its right edge drags to the day's end and no further.
    Press(96 + 47.5);
    Move(400);
    Move(900);
    Release(900);
    spans = Spans();
    EXPECT_EQ(96, spans[1].x);
    EXPECT_EQ(480, spans[1].width);
    // The first period's left edge shrinks to one pixel at most.
    Press(48.5);
    Move(300);
    Release(300);
    spans = Spans();
    EXPECT_EQ(1, spans[0].width);
    // The right end stays at 96 while the left one is dragged past it, so the last pixel, 95,
    // remains.
    EXPECT_EQ(95, spans[0].x);
}

TEST_F(DaySceneTest, DeleteNeedsTheChosenDay)
{
    scene.AddTimeItem(QTime(2, 0), QTime(4, 0), ScheduleTimeItem::Continuous);
    scene.SortItemByX().at(0)->setSelected(true);
    QSignalSpy deleted(&scene, &ScheduleDayScene::TimeItemDeleteSelect);
    scene.DeleteSelectItem();
    EXPECT_EQ(1u, Spans().size());
    EXPECT_EQ(0, deleted.count());
    // Selecting the item is not enough: the scene has a selected flag of its own, and deletion
    // works once that is set too.
    scene.SetSelected(true);
    scene.DeleteSelectItem();
    EXPECT_TRUE(Spans().empty());
    EXPECT_EQ(1, deleted.count());
    EXPECT_TRUE(scene.HasModify());
}

TEST_F(DaySceneTest, LockedPeriodStillReportsButDoesNotMove)
{
    scene.AddTimeItem(QTime(2, 0), QTime(4, 0), ScheduleTimeItem::Continuous);
    scene.SetEnableEdit(false);
    QSignalSpy changes(&scene, &ScheduleDayScene::TimeItemChange);
    Press(70);
    Move(200);
    Release(200);
    // The press reports the period's times once, and the moves add no further signal.
    ASSERT_EQ(1, changes.count());
    EXPECT_EQ(QTime(2, 0), changes.at(0).at(0).toTime());
    EXPECT_EQ(48, Spans()[0].x);
    EXPECT_FALSE(scene.HasModify());
}
}  // namespace

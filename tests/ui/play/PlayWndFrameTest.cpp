/*
 * Drives the zoom frame with synthetic mouse events and checks the rectangle it keeps, the corner
 * pixels derived from it and the outline painted through a draw context. The press point gives
 * left and top, moves give right and bottom, and a release resets all four to -1. The rectangle
 * therefore has to be read during the drag, or by an event filter that runs before the frame's
 * own. The frame measures 200x100, so x 50 is 0.25 and y 40 is 0.4. It is never shown; the events
 * are sent to it directly and take effect before the sending call returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <vector>

#include "PlayWndFrame.h"
#include "VideoDrawContext.h"
#include "VideoOverlay.h"

namespace {
using Rect = CPlayWndFrame::ZoomRect;

void Send(QWidget* target, QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}
void Press(QWidget* w, const QPointF& at)
{
    Send(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}
void Move(QWidget* w, const QPointF& at)
{
    // No button causes a move, so the button is NoButton and the left one appears only among those
    // held.
    Send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
}
void Release(QWidget* w, const QPointF& at)
{
    Send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void ExpectRect(const Rect& rect, double left, double top, double right, double bottom)
{
    EXPECT_DOUBLE_EQ(rect.left, left);
    EXPECT_DOUBLE_EQ(rect.top, top);
    EXPECT_DOUBLE_EQ(rect.right, right);
    EXPECT_DOUBLE_EQ(rect.bottom, bottom);
}

// An owner's filter installed after the frame's: what the rectangle held when a release arrived.
class CReleaseReader : public QObject
{
public:
    // Qt runs the filter installed last first, so this one reads the rectangle before the frame
    // resets it.
    explicit CReleaseReader(CPlayWndFrame* frame) : m_pFrame(frame) { frame->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_pFrame && event->type() == QEvent::MouseButtonRelease)
        {
            m_seen.push_back(m_pFrame->GetZoomRect());
        }
        // Returning false lets the release go on to the frame; true would stop it here and leave
        // the drag running.
        return false;
    }
    std::vector<Rect> m_seen;

private:
    CPlayWndFrame* m_pFrame;
};

class PlayWndFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_parent.resize(240, 140);
        m_frame = new CPlayWndFrame(&m_parent);
        m_frame->setGeometry(0, 0, 200, 100);
    }

    QWidget m_parent;
    CPlayWndFrame* m_frame = nullptr;
};

TEST_F(PlayWndFrameTest, AllZeroUntilTheFirstRelease)
{
    ExpectRect(m_frame->GetZoomRect(), 0, 0, 0, 0);
    QPoint first, second;
    // Zero is a valid position, so this state still yields corners, unlike the -1 after a release.
    ASSERT_TRUE(CPlayWndFrame::OutlineCorners(m_frame->GetZoomRect(), 200, 100, &first, &second));
    EXPECT_EQ(first, QPoint(0, 0));
    EXPECT_EQ(second, QPoint(0, 0)) << "a point at the top-left corner";
}

// Left and top are the press point as it is; right and bottom follow the pointer, clamped to 0..1.
TEST_F(PlayWndFrameTest, DragCornerTable)
{
    struct Case
    {
        QPointF press;
        QPointF move;
        double left, top, right, bottom;
    };
    // The press at (50, 40) gives 50 / 200 = 0.25 and 40 / 100 = 0.4. In the last row the press
    // outside gives -10 / 200 = -0.05 and 120 / 100 = 1.2, while moves past an edge stop at 0 or
    // 1.
    const Case cases[] = {
        {{50, 40}, {150, 90}, 0.25, 0.4, 0.75, 0.9},                    // inside
        {{50.5, 20.25}, {100.5, 50.5}, 0.2525, 0.2025, 0.5025, 0.505},  // fractional positions
        {{100, 50}, {250, 130}, 0.5, 0.5, 1, 1},                        // past right and bottom
        {{100, 50}, {10, 10}, 0.5, 0.5, 0.05, 0.1},                     // toward the top-left
        {{100, 50}, {-20, -30}, 0.5, 0.5, 0, 0},                        // past left and top
        {{-10, 120}, {20, 20}, -0.05, 1.2, 0.1, 0.2},                   // press outside: not clamped
    };
    for (const Case& c : cases)
    {
        // Made anew for each case, so m_seen holds this case's release only; its destruction takes
        // the filter off the frame again.
        CReleaseReader owner(m_frame);
        Press(m_frame, c.press);
        EXPECT_TRUE(m_frame->IsDragging());
        Move(m_frame, c.move);
        ExpectRect(m_frame->GetZoomRect(), c.left, c.top, c.right, c.bottom);
        Release(m_frame, c.move);
        EXPECT_FALSE(m_frame->IsDragging());
        ASSERT_EQ(owner.m_seen.size(), 1u) << "the owner's filter runs first";
        ExpectRect(owner.m_seen[0], c.left, c.top, c.right, c.bottom);
        // By now the frame has handled the release too, so the rectangle the owner just saw reads
        // as unset.
        ExpectRect(m_frame->GetZoomRect(), -1, -1, -1, -1);
    }
}

TEST_F(PlayWndFrameTest, NoRectangleWithoutAMoveOrWithTwoButtons)
{
    Press(m_frame, QPointF(30, 30));
    Release(m_frame, QPointF(30, 30));
    ExpectRect(m_frame->GetZoomRect(), -1, -1, -1, -1);
    QPoint first, second;
    EXPECT_FALSE(CPlayWndFrame::OutlineCorners(m_frame->GetZoomRect(), 200, 100, &first, &second));

    // A press with the right button held as well starts no drag; moves then change nothing.
    Send(m_frame, QEvent::MouseButtonPress, QPointF(30, 30), Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_FALSE(m_frame->IsDragging());
    // Move reports only the left button as held, yet nothing starts: the press alone decides
    // whether there is a drag.
    Move(m_frame, QPointF(80, 80));
    ExpectRect(m_frame->GetZoomRect(), -1, -1, -1, -1);

    // A release of any button ends a drag.
    Press(m_frame, QPointF(30, 30));
    // The left button is still held in this event, and the drag ends all the same.
    Send(m_frame, QEvent::MouseButtonRelease, QPointF(30, 30), Qt::RightButton, Qt::LeftButton);
    EXPECT_FALSE(m_frame->IsDragging());
}

TEST_F(PlayWndFrameTest, OutlineCornersTruncateAndStayOnTheSurface)
{
    struct Case
    {
        Rect rect;
        QPoint first, second;
    };
    // Fractions are multiplied by the size and cut, so 0.505 * 100 = 50.5 gives 50. A right or
    // bottom of 1 would give 200 or 100, one past the surface, and is kept at 199 or 99. The first
    // corner is not limited: -0.05 and 1.2 become -10 and 120.
    const Case cases[] = {
        {{0.25, 0.4, 0.75, 0.9}, {50, 40}, {150, 90}},
        {{0.2525, 0.2025, 0.5025, 0.505}, {50, 20}, {100, 50}},
        {{0.5, 0.5, 1, 1}, {100, 50}, {199, 99}},
        {{0.5, 0.5, 0.05, 0.1}, {100, 50}, {10, 10}},  // drawn between the corners as they are
        {{-0.05, 1.2, 0.1, 0.2}, {-10, 120}, {20, 20}},
    };
    for (const Case& c : cases)
    {
        QPoint first, second;
        ASSERT_TRUE(CPlayWndFrame::OutlineCorners(c.rect, 200, 100, &first, &second));
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
    QPoint first, second;
    // A corner counts as unset when both its coordinates are -1, and one unset corner is enough to
    // refuse the rectangle. In the third call each corner has a single -1, so the corners are
    // still given.
    EXPECT_FALSE(CPlayWndFrame::OutlineCorners(Rect{-1, -1, 0.5, 0.5}, 200, 100, &first, &second));
    EXPECT_FALSE(CPlayWndFrame::OutlineCorners(Rect{0.5, 0.5, -1, -1}, 200, 100, &first, &second));
    EXPECT_TRUE(CPlayWndFrame::OutlineCorners(Rect{-1, 0.5, 0.5, -1}, 200, 100, &first, &second));
}

// The outline through the draw callback's drawer (the raster one here): grey lines on the edges.
TEST_F(PlayWndFrameTest, DrawsTheOutlineWithTheCallbacksDrawer)
{
    const QColor outline(172, 168, 168);
    // The outline is drawn while the drag is running, since the release wipes the rectangle. The
    // release at the end also leaves the frame ready for the next call.
    auto draw = [&](const QPointF& press, const QPointF& move) {
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::black);
        Press(m_frame, press);
        Move(m_frame, move);
        QPainter painter(&picture);
        CDrawWithPainter drawer(&painter, picture.size());
        CVideoDrawContext context;
        context.pPainter = &drawer;
        context.nWidth = 200;
        context.nHeight = 100;
        m_frame->DrawRectWithOpenGL(context);
        // Painting has to be finished before the image is handed out.
        painter.end();
        Release(m_frame, move);
        return picture;
    };
    const QImage drawn = draw(QPointF(50, 20), QPointF(150, 80));
    EXPECT_EQ(drawn.pixelColor(50, 50), outline) << "left edge";
    EXPECT_EQ(drawn.pixelColor(100, 20), outline) << "top edge";
    EXPECT_EQ(drawn.pixelColor(150, 50), outline) << "right edge";
    EXPECT_EQ(drawn.pixelColor(100, 80), outline) << "bottom edge";
    EXPECT_EQ(drawn.pixelColor(100, 50), QColor(Qt::black)) << "inside stays";

    // Past the right and bottom edges the far lines stay visible on the surface.
    const QImage clamped = draw(QPointF(50, 20), QPointF(400, 300));
    EXPECT_EQ(clamped.pixelColor(199, 50), outline);
    EXPECT_EQ(clamped.pixelColor(100, 99), outline);

    // After a release nothing is drawn.
    QImage after(200, 100, QImage::Format_RGB32);
    after.fill(Qt::black);
    {
        // The inner scope ends the painter before the image is compared.
        QPainter painter(&after);
        CDrawWithPainter drawer(&painter, after.size());
        CVideoDrawContext context;
        context.pPainter = &drawer;
        context.nWidth = 200;
        context.nHeight = 100;
        m_frame->DrawRectWithOpenGL(context);
    }
    QImage black(200, 100, QImage::Format_RGB32);
    black.fill(Qt::black);
    // The whole image is compared, so a single grey pixel anywhere fails the test.
    EXPECT_EQ(after, black);
}

TEST_F(PlayWndFrameTest, ZoomCursor)
{
    m_frame->SetZoomCursor(true);
    EXPECT_EQ(m_frame->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(m_frame->cursor().hotSpot(), QPoint(11, 11));
    EXPECT_FALSE(m_frame->cursor().pixmap().isNull()) << "the packaged zoom picture";
    m_frame->SetZoomCursor(false);
    EXPECT_EQ(m_frame->cursor().shape(), Qt::ArrowCursor);
}
}  // namespace

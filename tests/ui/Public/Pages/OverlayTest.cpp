// Video overlays on the raster path: coordinate conversion, the QPainter twin, the OSD text frame
// and the speed label.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>

#include "VideoOverlay.h"

namespace {
// Checks the overlay classes that need no OpenGL: the conversion to normalised coordinates,
// drawing through QPainter into an image, the draggable text frame and the speed label. Pixels are
// read straight from the image, and mouse input is sent to the frame as hand-made events, so
// results can be checked right after each call.
TEST(OverlayConversionTest, WidgetPointsMapToNormalisedCoordinates)
{
    struct Row
    {
        const char* name;
        QPoint point;
        QPointF expected;
    };
    // The y axis is flipped. In a 640 x 480 widget (160, 360) gives x = 160 / 640 * 2 - 1 = -0.5
    // and y = 1 - 360 / 480 * 2 = -0.5.
    const Row rows[] = {
        {"top_left", QPoint(0, 0), QPointF(-1, 1)},
        {"bottom_right", QPoint(640, 480), QPointF(1, -1)},
        {"centre", QPoint(320, 240), QPointF(0, 0)},
        {"quarter", QPoint(160, 360), QPointF(-0.5, -0.5)},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(qKestrel::WidgetToNormalised(row.point, 640, 480), row.expected) << row.name;
        EXPECT_EQ(qKestrel::WidgetToNormalisedF(QPointF(row.point), 640.0, 480.0), row.expected) << row.name;
    }
    const QPointF third = qKestrel::WidgetToNormalisedF(QPointF(1, 0), 3.0, 3.0);
    EXPECT_DOUBLE_EQ(third.x(), 1.0 / 3.0 * 2.0 - 1.0);
}

class PainterTwinTest : public testing::Test
{
protected:
    // A new QImage has undefined pixels, so it is filled before a test compares untouched spots
    // with black.
    void SetUp() override { m_image.fill(Qt::black); }
    QColor At(int x, int y) const { return QColor(m_image.pixel(x, y)); }

    QImage m_image{200, 100, QImage::Format_RGB32};
};

TEST_F(PainterTwinTest, LinesRectanglesAndWidthsLandOnThePicture)
{
    QPainter painter(&m_image);
    CDrawWithPainter draw(&painter, m_image.size());
    draw.SetColor(255, 0, 0);
    // Widget of 400 x 200 drawn onto a picture of half its size.
    draw.DrawLine(QPoint(0, 100), QPoint(400, 100), 400, 200);
    draw.SetColor(0, 255, 0);
    // Halving the widget coordinates gives (10, 10) to (30, 30) on the picture, so (20, 20) is
    // green and (9, 9) stays black.
    draw.DrawSolidRect(QPoint(20, 20), QPoint(60, 60), 400, 200);
    draw.SetColor(0, 0, 255);
    draw.SetLineWidth(5);
    draw.DrawRect(QPoint(200, 40), QPoint(360, 160), 400, 200);
    // Normalised y -0.9 lands at (1 + 0.9) / 2 * 100 = 95. Colour and width are still the blue and
    // 5 set above.
    draw.DrawLine(QPointF(-1, -0.9), QPointF(1, -0.9));
    painter.end();

    EXPECT_EQ(At(70, 50), QColor(Qt::red));
    EXPECT_EQ(At(70, 49), QColor(Qt::black));  // one pixel wide before any width is set
    EXPECT_EQ(At(70, 51), QColor(Qt::black));
    EXPECT_EQ(At(20, 20), QColor(Qt::green));
    EXPECT_EQ(At(9, 9), QColor(Qt::black));
    EXPECT_EQ(At(140, 20), QColor(Qt::blue));   // top edge of the outline
    EXPECT_EQ(At(140, 21), QColor(Qt::blue));   // five pixels wide
    EXPECT_EQ(At(140, 60), QColor(Qt::black));  // outline only
    EXPECT_EQ(At(100, 95), QColor(Qt::blue));   // normalised line near the bottom
}

TEST(TextFrameTest, DragStaysInsideTheBorderAndReleaseCorrectsBothAxes)
{
    CTextFrame frame;
    frame.setFixedSize(60, 20);
    frame.SetBorder(QPoint(100, 100), QPoint(399, 299));
    frame.move(110, 110);
    frame.show();
    QSignalSpy released(&frame, &CTextFrame::SignalMouseRelease);
    QSignalSpy pressed(&frame, &CTextFrame::SignalMousePressed);

    auto mouse = [&frame](QEvent::Type type, QPoint local, QPoint global) {
        // As in real Qt events, the release reports no button as still held.
        QMouseEvent event(type, QPointF(local), QPointF(global), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&frame, &event);
    };
    // The press point (5, 5) is the grab offset that later moves are measured from.
    mouse(QEvent::MouseButtonPress, QPoint(5, 5), QPoint(115, 115));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(frame.TextLabel()->styleSheet(), "QLabel#m_pTextLabel{color: rgb(0, 0, 255);}");
    // The pointer leaves the border: no move.
    mouse(QEvent::MouseMove, QPoint(5, 5), QPoint(90, 115));
    EXPECT_EQ(frame.pos(), QPoint(110, 110));
    // One move may carry the frame past the top-left corner ...
    mouse(QEvent::MouseMove, QPoint(-15, -15), QPoint(101, 101));
    EXPECT_EQ(frame.pos(), QPoint(90, 90));
    // ... after which moves are refused.
    mouse(QEvent::MouseMove, QPoint(20, 20), QPoint(150, 150));
    EXPECT_EQ(frame.pos(), QPoint(90, 90));
    mouse(QEvent::MouseButtonRelease, QPoint(20, 20), QPoint(150, 150));
    // Release puts the frame one pixel inside the border: 90 is left of 100, so it becomes 101.
    EXPECT_EQ(frame.pos(), QPoint(101, 101));
    ASSERT_EQ(released.count(), 1);
    // The signal carries -1 until SetNumber gives the frame a number.
    EXPECT_EQ(released.at(0).at(0).toInt(), -1);
    EXPECT_EQ(released.at(0).at(1).toPoint(), QPoint(101, 101));
    EXPECT_EQ(frame.TextLabel()->styleSheet(), "QLabel#m_pTextLabel{color: rgb(0, 0, 0);}");

    struct Row
    {
        const char* name;
        QPoint at;
        QPoint corrected;
    };
    // The largest allowed position is the border's far edge less the frame size less one, so x
    // ends at 338 and y at 278. Each axis is corrected alone.
    const Row rows[] = {
        {"inside", QPoint(150, 150), QPoint(150, 150)},
        {"past_right", QPoint(350, 150), QPoint(399 - 60 - 1, 150)},
        {"past_bottom_left", QPoint(90, 290), QPoint(101, 299 - 20 - 1)},
        {"past_bottom_right", QPoint(345, 285), QPoint(338, 278)},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(frame.CorrectedPosition(row.at), row.corrected) << row.name;
    }
    frame.SetNumber(3);
    // A press and release without a move still corrects the position.
    frame.move(350, 290);
    mouse(QEvent::MouseButtonPress, QPoint(5, 5), QPoint(355, 295));
    mouse(QEvent::MouseButtonRelease, QPoint(5, 5), QPoint(355, 295));
    EXPECT_EQ(released.last().at(0).toInt(), 3);
    EXPECT_EQ(released.last().at(1).toPoint(), QPoint(338, 278));
}

TEST(TextFrameTest, TextFontAndLayout)
{
    CTextFrame frame;
    EXPECT_TRUE(frame.windowFlags().testFlag(Qt::ToolTip));
    frame.SetShowText("OSD");
    EXPECT_EQ(frame.TextLabel()->text(), "OSD");
    frame.TextLabel()->setText("changed elsewhere");
    frame.SetShowText("OSD");
    // SetShowText compares with the text it was last given and not with the label, so the repeated
    // call leaves the foreign text alone.
    EXPECT_EQ(frame.TextLabel()->text(), "changed elsewhere");
    EXPECT_EQ(CTextFrame::GetTextFont().pointSize(), 12);
    frame.resize(80, 30);
    frame.show();
    // The label keeps a margin of 2 on each side: 80 - 4 = 76 and 30 - 4 = 26.
    EXPECT_EQ(frame.TextLabel()->geometry(), QRect(2, 2, 76, 26));
}

// Text and alignment set on the outer widget must arrive at its inner label.
TEST(SpeedLabelTest, FormAndLabel)
{
    CSpeedLabel label(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    EXPECT_EQ(label.size(), QSize(108, 44));
    EXPECT_EQ(label.windowTitle(), "Form");
    label.setText("2x");
    label.setAlignment(Qt::AlignCenter);
    EXPECT_EQ(label.Label()->text(), "2x");
    EXPECT_EQ(label.Label()->alignment(), Qt::AlignCenter);
}
}  // namespace

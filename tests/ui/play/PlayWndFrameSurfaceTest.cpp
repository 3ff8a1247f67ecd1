// The zoom frame's outline over a live picture, on the surface's drawing path (raster offscreen,
// OpenGL under Xvfb).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include "PlayWndFrame.h"
#include "PreviewStream.h"
#include "SurfaceTestSupport.h"
#include "UiCoreFixture.h"
#include "VideoDrawContext.h"

#ifndef KESTREL_SURFACE_GL
#define KESTREL_SURFACE_GL 0
#endif
#if KESTREL_SURFACE_GL
// The same test body is compiled for either drawing path; the suite name tells the two builds
// apart in the results.
#define ZOOM_OUTLINE_TEST ZoomOutlineGlTest
#else
#define ZOOM_OUTLINE_TEST ZoomOutlineRasterTest
#endif

namespace {
using namespace SurfaceTest;

// Runs as the preview's draw callback. The frame's address travels in user, so the frame has to
// outlive the registration. When no context can be had, nothing is drawn.
void DrawZoom(int port, void* context, intptr_t user)
{
    Q_UNUSED(port);
    const CVideoDrawContext* draw = CVideoDrawContext::From(context);
    if (draw != nullptr)
    {
        reinterpret_cast<const CPlayWndFrame*>(user)->DrawRectWithOpenGL(*draw);
    }
}

void Send(QWidget* target, QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Whether the outline's grey shows on the image within two pixels of the point, across x.
bool OutlineNear(const QImage& image, const QPoint& at)
{
    // Only columns are searched, so the point has to lie beside a vertical edge, at a height
    // between the rectangle's top and bottom.
    for (int dx = -2; dx <= 2; ++dx)
    {
        if (NearColour(image.pixelColor(at.x() + dx, at.y()), QColor(172, 168, 168), 30))
        {
            return true;
        }
    }
    return false;
}

class ZoomOutlineTest : public KestrelUiTest::CCoreTest
{
protected:
    void SetUp() override
    {
        KestrelUiTest::CCoreTest::SetUp();
        auto* layout = new QVBoxLayout(&m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        m_frame = new CPlayWndFrame(&m_window);
        m_frame->setFixedSize(kWidth, kHeight);
        layout->addWidget(m_frame);
        m_window.show();
        // The build flag and the surface really created must agree, or the suite would run the
        // other path under the wrong name.
        ASSERT_EQ(m_frame->IsOpenGL(), bool(KESTREL_SURFACE_GL));
        m_pane.SetParem(m_core.Stream(kDevice, 1));
    }
    void TearDown() override
    {
        // The callback is removed first, while the frame it points to is alive; then the preview
        // stops, and both happen before the base tears down the core that supplied the stream.
        m_pane.RegisterDrawFun(nullptr, 0);
        m_pane.StopPreview();
        KestrelUiTest::CCoreTest::TearDown();
    }

    QWidget m_window;
    CPlayWndFrame* m_frame = nullptr;
    Kestrel::CPreviewStream m_pane;
};
using ZOOM_OUTLINE_TEST = ZoomOutlineTest;

TEST_F(ZOOM_OUTLINE_TEST, TheDraggedRectangleIsOutlinedOverTheVideo)
{
    ASSERT_TRUE(m_pane.StartPreview(m_frame->Handle()));
    ASSERT_TRUE(m_pane.RegisterDrawFun(&DrawZoom, reinterpret_cast<intptr_t>(m_frame)));
    // The outline is drawn from the video's draw callback, so the test waits for a picture before
    // it drags.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_frame->CurrentPicture() != nullptr; }, 20000));

    // From the cyan bar to past the right edge: the far side is kept on the surface.
    Send(m_frame, QEvent::MouseButtonPress, QPointF(100, 10), Qt::LeftButton, Qt::LeftButton);
    Send(m_frame, QEvent::MouseMove, QPointF(kWidth + 50, 70), Qt::NoButton, Qt::LeftButton);
    QImage image;
    // The lambda stores the grab in image, so the checks below look at the very picture that ended
    // the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return OutlineNear(image = Grab(*m_frame), QPoint(100, 40)); }, 10000));
    EXPECT_TRUE(OutlineNear(image, QPoint(kWidth - 2, 40))) << "right edge at the surface's last column";
    EXPECT_FALSE(OutlineNear(image, QPoint(160, 40))) << "the picture shows inside";

    Send(m_frame, QEvent::MouseButtonRelease, QPointF(kWidth + 50, 70), Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !OutlineNear(image = Grab(*m_frame), QPoint(100, 40)); }, 10000));
    // With the outline gone the bars have to be intact again, with no grey left on them.
    EXPECT_EQ(WrongBars(image), "");
}
}  // namespace

// CDrawWithOpenGL inside a real OpenGL context (Mesa under Xvfb).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

#include <functional>

#include "TestSupport.h"
#include "VideoOverlay.h"

namespace {
// Draws overlays inside a live QOpenGLWidget paint and then checks the pixels read back from its
// framebuffer. The test hands its drawing to the surface as a callback, pumps events until one
// paint has finished, and grabs the picture. After that it makes the context current by hand to
// check the line width left in the GL state.
class GlSurface : public QOpenGLWidget
{
public:
    std::function<void(CDrawWithOpenGL&, int, int)> draw;
    int painted = 0;

protected:
    void paintGL() override
    {
        QOpenGLFunctions* gl = context()->functions();
        gl->glClearColor(0, 0, 0, 1);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        // A new overlay for each paint keeps colour and width from carrying over to the next one.
        CDrawWithOpenGL overlay;
        if (draw)
        {
            draw(overlay, width(), height());
        }
        ++painted;
    }
};

QColor At(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

TEST(OverlayGlTest, DrawsLinesOutlinesAndFilledRectangles)
{
    GlSurface surface;
    surface.resize(200, 100);
    surface.draw = [](CDrawWithOpenGL& overlay, int w, int h) {
        overlay.SetColor(255, 0, 0);
        overlay.DrawLine(QPoint(0, h / 2), QPoint(w, h / 2), w, h);
        overlay.SetColor(0, 255, 0);
        overlay.DrawSolidRect(QPoint(10, 10), QPoint(40, 40), w, h);
        overlay.SetColor(0, 0, 255);
        overlay.SetLineWidth(3);
        overlay.DrawRect(QPoint(100, 20), QPoint(180, 80), w, h);
        EXPECT_TRUE(overlay.m_bSetLineWidth);
    };
    surface.show();
    ASSERT_TRUE(KestrelTest::WaitFor([&surface]() {
        QCoreApplication::processEvents();
        return surface.painted > 0;
    }));
    ASSERT_TRUE(surface.isValid()) << "no OpenGL context";
    const QImage image = surface.grabFramebuffer();
    ASSERT_EQ(image.size(), QSize(200, 100));

    // The height of 100 puts the red line at y 50, and y 45 shows that it is thin. The point (140,
    // 65) lies inside the blue outline but off the red line.
    EXPECT_EQ(At(image, 60, 50).red(), 255);
    EXPECT_EQ(At(image, 60, 45), QColor(Qt::black));
    EXPECT_EQ(At(image, 25, 25), QColor(Qt::green));
    EXPECT_EQ(At(image, 5, 5), QColor(Qt::black));
    EXPECT_EQ(At(image, 140, 20).blue(), 255);
    EXPECT_EQ(At(image, 140, 65), QColor(Qt::black));

    // The default width is one pixel, even after another pass set a wider line.
    GLfloat width = 0;
    // Outside paintGL the context has to be made current before any GL call.
    surface.makeCurrent();
    CDrawWithOpenGL fresh;
    glLineWidth(4.0f);
    fresh.DrawLine(QPointF(-1, 0), QPointF(1, 0));
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_FLOAT_EQ(width, 1.0f);
    fresh.SetLineWidth(2);
    fresh.DrawRectF(QPointF(1.5, 1.5), QPointF(10.5, 10.5), 200.0f, 100.0f);
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_FLOAT_EQ(width, 2.0f);
    surface.doneCurrent();
}
}  // namespace

// The motion cells over the playing camera as the surface itself shows them: the raster path
// offscreen, the OpenGL path under Xvfb (the draw callback then hands CDrawWithOpenGL).

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QVector>

#include "ScreenTest.h"
#include "StreamPreviewWnd.h"
#include "SurfaceTestSupport.h"
#include "VideoSurface.h"

#ifndef KESTREL_SURFACE_GL
#define KESTREL_SURFACE_GL 0
#endif
#if KESTREL_SURFACE_GL
#define PANE_SURFACE_TEST PaneSurfaceGlTest
#else
#define PANE_SURFACE_TEST PaneSurfaceRasterTest
#endif

namespace {
using namespace Kestrel;

constexpr int kWaitMs = 30000;

// Whether the pixel or one of its upper and left neighbours is red (a line may round onto them).
bool RedNear(const QImage& image, const QPoint& at)
{
    for (const QPoint& p : {at, at - QPoint(0, 1), at - QPoint(1, 0)})
    {
        const QColor colour = image.pixelColor(p);
        if (colour.red() > 200 && colour.green() < 70 && colour.blue() < 70)
        {
            return true;
        }
    }
    return false;
}

class PaneSurfaceTest : public KestrelUiTest::CScreenTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {SurfaceTest::kDevice};
        return options;
    }
};
using PANE_SURFACE_TEST = PaneSurfaceTest;

TEST_F(PANE_SURFACE_TEST, TheMotionCellsShowOverTheVideo)
{
    QWidget window;
    window.resize(352, 288);
    auto* pane = new CStreamPreviewWnd(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(pane->VideoSurface()->IsOpenGL(), bool(KESTREL_SURFACE_GL));

    QSignalSpy started(pane, &CStreamPreviewWnd::SingalPreviewStarted);
    CHandle<CStream> camera = m_core.Stream(SurfaceTest::kDevice, 1);
    pane->StartPreview(camera);
    ASSERT_TRUE(started.wait(kWaitMs));
    ASSERT_TRUE(pane->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_MOTION));
    QVector<bool> cells(18 * 22, false);
    cells[23] = true;  // (16, 16)-(31, 31)
    pane->SetMotionCellInfo(cells);

    QImage image;
    const auto outlined = [&] {
        image = SurfaceTest::Grab(*pane->VideoSurface());
        return RedNear(image, QPoint(24, 16)) && RedNear(image, QPoint(16, 24)) && RedNear(image, QPoint(31, 24));
    };
    EXPECT_TRUE(QTest::qWaitFor(outlined, kWaitMs)) << "no outline of cell 23";
    EXPECT_FALSE(RedNear(image, QPoint(24, 24))) << "the cell's inside shows the video";

    pane->SetAllMotionCellEnable(false);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !RedNear(SurfaceTest::Grab(*pane->VideoSurface()), QPoint(24, 16)); }, kWaitMs));
    pane->OnClose();
}
}  // namespace

// The motion cells and the area rectangles over the playing camera as the surface itself shows
// them: the raster path offscreen, the OpenGL path under Xvfb (the draw callback then hands
// CDrawWithOpenGL).

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QVector>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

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

// Whether the pixel or one of its upper and left neighbours has the colour (a line may round onto
// them).
bool ColourNear(const QImage& image, const QPoint& at, const QColor& colour)
{
    for (const QPoint& p : {at, at - QPoint(0, 1), at - QPoint(1, 0)})
    {
        const QColor seen = image.pixelColor(p);
        if (std::abs(seen.red() - colour.red()) < 60 && std::abs(seen.green() - colour.green()) < 60 &&
            std::abs(seen.blue() - colour.blue()) < 60)
        {
            return true;
        }
    }
    return false;
}

bool RedNear(const QImage& image, const QPoint& at)
{
    return ColourNear(image, at, QColor(255, 0, 0));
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

// A pane in a window of its size, playing the test camera.
struct CPlayingPane
{
    explicit CPlayingPane(CHandle<CStream> camera)
    {
        window.resize(352, 288);
        pane = new CStreamPreviewWnd(&window);
        window.show();
        ready = QTest::qWaitForWindowExposed(&window) && pane->VideoSurface()->IsOpenGL() == bool(KESTREL_SURFACE_GL);
        QSignalSpy started(pane, &CStreamPreviewWnd::SingalPreviewStarted);
        pane->StartPreview(camera);
        ready = ready && started.wait(kWaitMs);
    }
    ~CPlayingPane() { pane->OnClose(); }

    QWidget window;
    CStreamPreviewWnd* pane = nullptr;
    bool ready = false;
};

TEST_F(PANE_SURFACE_TEST, TheMotionCellsShowOverTheVideo)
{
    CPlayingPane playing(m_core.Stream(SurfaceTest::kDevice, 1));
    ASSERT_TRUE(playing.ready) << "no playing pane on the expected path";
    CStreamPreviewWnd* pane = playing.pane;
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
}

// The selected tampering area with its lattice lines 2 pixels wide, then privacy areas in grey with
// the selected one's blue outline.
TEST_F(PANE_SURFACE_TEST, TheAreasShowOverTheVideo)
{
    CPlayingPane playing(m_core.Stream(SurfaceTest::kDevice, 1));
    ASSERT_TRUE(playing.ready) << "no playing pane on the expected path";
    CStreamPreviewWnd* pane = playing.pane;
    ASSERT_TRUE(pane->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_TAMPER));
    pane->m_areaRects[0] = QRect(QPoint(16, 32), QPoint(64, 80));
    pane->m_nSelectedArea = 0;
    const auto shows = [&](const std::vector<std::pair<QPoint, QColor>>& probes) {
        return QTest::qWaitFor(
            [&] {
                const QImage image = SurfaceTest::Grab(*pane->VideoSurface());
                return std::all_of(probes.begin(), probes.end(),
                                   [&](const auto& probe) { return ColourNear(image, probe.first, probe.second); });
            },
            kWaitMs);
    };
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    const QColor grey(130, 130, 130);
    // Outline (14, 30)-(65, 81), lattice at x 30 and 46, y 46 and 62, a handle at the top-left.
    EXPECT_TRUE(
        shows({{{14, 55}, red}, {{65, 55}, red}, {{30, 55}, red}, {{46, 55}, red}, {{22, 62}, red}, {{12, 28}, blue}}))
        << "no tampering lattice";
    EXPECT_FALSE(RedNear(SurfaceTest::Grab(*pane->VideoSurface()), QPoint(22, 38))) << "a cell's inside";

    ASSERT_TRUE(pane->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_PRIVACY));
    pane->m_areaRects[0] = QRect(QPoint(40, 20), QPoint(100, 50));
    pane->m_areaRects[1] = QRect(QPoint(120, 100), QPoint(180, 150));
    EXPECT_TRUE(shows({{{70, 35}, grey}, {{150, 125}, grey}, {{39, 35}, blue}, {{101, 35}, blue}}))
        << "no privacy areas";
}
}  // namespace

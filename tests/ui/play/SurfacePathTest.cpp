// The video surface on its drawing path (raster offscreen, OpenGL under Xvfb, raster into the X
// window under Xvfb) against a live preview of the emulator's test picture.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest/QTest>

#include "PreviewStream.h"
#include "SurfaceTestSupport.h"
#include "UiCoreFixture.h"

#ifndef KESTREL_SURFACE_GL
#define KESTREL_SURFACE_GL 0
#endif
#ifndef KESTREL_SURFACE_X11
#define KESTREL_SURFACE_X11 0
#endif
// One suite name per path, so that the cases of each path can be told apart by name.
#if KESTREL_SURFACE_GL
#define SURFACE_PATH_TEST SurfaceGlPathTest
#elif KESTREL_SURFACE_X11
#define SURFACE_PATH_TEST SurfaceX11PathTest
#else
#define SURFACE_PATH_TEST SurfaceRasterPathTest
#endif

namespace {
using namespace SurfaceTest;
using Kestrel::CHandle;
using Kestrel::CPreviewStream;
using Kestrel::CStream;

class SurfacePathTest : public KestrelUiTest::CCoreTest
{
protected:
    void SetUp() override
    {
        KestrelUiTest::CCoreTest::SetUp();
        ASSERT_EQ(m_view.surface->IsOpenGL(), bool(KESTREL_SURFACE_GL));
        ASSERT_EQ(m_view.surface->DrawsToWindow(), bool(KESTREL_SURFACE_X11));
        m_pane.SetParem(m_core.Stream(kDevice, 1));
    }
    void TearDown() override
    {
        m_pane.StopPreview();
        KestrelUiTest::CCoreTest::TearDown();
    }

    bool Start() { return m_pane.StartPreview(m_view.surface->Handle()); }

    CSurfaceWindow m_view;
    CPreviewStream m_pane;
};
using SURFACE_PATH_TEST = SurfacePathTest;

TEST_F(SURFACE_PATH_TEST, ThePicturesColoursReachTheSurfaceWhileVideoPlays)
{
    CVideoSurface& surface = *m_view.surface;
    EXPECT_EQ(surface.Handle(), reinterpret_cast<void*>(surface.winId()));
    // What the play window does once the preview runs: the idle background goes, Qt's updates stay.
    surface.SetIdleBackground(false);
    ASSERT_TRUE(Start()) << m_pane.GetLastErrorCode();
    EXPECT_TRUE(surface.updatesEnabled());
    std::string wrong = "no picture";
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return surface.CurrentPicture() && (wrong = WrongBars(Grab(surface))).empty(); }, 20000));
    EXPECT_EQ(wrong, "");
    // What the screen shows, not only what the widget renders when asked.
    QImage shown;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (wrong = WrongBars(shown = QGuiApplication::primaryScreen()->grabWindow(surface.winId()).toImage()))
                .empty();
        },
        10000));
    EXPECT_EQ(wrong, "");
    if (!surface.IsOpenGL())
    {
        // The raster path draws what the decoding thread scaled to the surface's size.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return surface.CurrentPicture()->Rgb() && surface.CurrentPicture()->Rgb()->Width() == kWidth; },
            10000));
        EXPECT_EQ(surface.CurrentPicture()->Rgb()->Height(), kHeight);
    }
}

TEST_F(SURFACE_PATH_TEST, TheDisplayRegionIsWhatShows)
{
    CVideoSurface& surface = *m_view.surface;
    ASSERT_TRUE(Start());
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface.CurrentPicture() != nullptr; }, 20000));
    // The right half of the picture: its four bars fill the surface, twice as wide.
    ASSERT_TRUE(m_pane.SetDisplayRegion(0.5f, 0.0f, 1.0f, 1.0f));
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface.CurrentPicture()->Region().left == 640; }, 10000));
    QImage image;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return NearColour((image = Grab(surface)).pixelColor(BarPoint(0, kWidth / 2, kHeight)), BarColour(4)); },
        10000));
    for (int i = 0; i < 4; ++i)
    {
        const QPoint point = BarPoint(2 * i, kWidth, kHeight);
        EXPECT_TRUE(NearColour(image.pixelColor(point), BarColour(4 + i)))
            << "bar " << 4 + i << " at " << point.x() << ": " << image.pixelColor(point).name().toStdString();
    }
}

TEST_F(SURFACE_PATH_TEST, TheDrawCallbackDrawsOverThePictureOnTheGuiThread)
{
    CVideoSurface& surface = *m_view.surface;
    COverlay overlay;
    ASSERT_TRUE(Start());
    ASSERT_TRUE(m_pane.RegisterDrawFun(&DrawRectangle, reinterpret_cast<intptr_t>(&overlay)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlay.calls.load() >= 2; }, 20000));
    QImage image;
    ASSERT_TRUE(QTest::qWaitFor([&] { return RedEdgeAt(image = Grab(surface), overlay); }, 10000));
    EXPECT_FALSE(overlay.offGuiThread);
    EXPECT_FALSE(overlay.badContext);
    EXPECT_EQ(overlay.openGL.load(), surface.IsOpenGL());
    // Inside the rectangle the picture shows through.
    EXPECT_EQ(WrongBars(image), "");
    ASSERT_TRUE(m_pane.RegisterDrawFun(nullptr, 0));
    m_pane.StopPreview();
}

// What the screen shows of the draw callback's rectangle, and of the picture again once the
// callback is gone.
TEST_F(SURFACE_PATH_TEST, TheScreenShowsTheOverlayWhileTheCallbackDraws)
{
    CVideoSurface& surface = *m_view.surface;
    COverlay overlay;
    ASSERT_TRUE(Start());
    ASSERT_TRUE(m_pane.RegisterDrawFun(&DrawRectangle, reinterpret_cast<intptr_t>(&overlay)));
    const auto screen = [&] { return QGuiApplication::primaryScreen()->grabWindow(surface.winId()).toImage(); };
    QImage shown;
    ASSERT_TRUE(QTest::qWaitFor([&] { return RedEdgeAt(shown = screen(), overlay); }, 20000));
    EXPECT_EQ(WrongBars(shown), "");
    ASSERT_TRUE(m_pane.RegisterDrawFun(nullptr, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !RedEdgeAt(shown = screen(), overlay); }, 10000));
    EXPECT_EQ(WrongBars(shown), "");
}

// A notice dims the picture on the screen; without it the picture shows as it is again.
TEST_F(SURFACE_PATH_TEST, TheScreenShowsTheNoticeOverThePicture)
{
    CVideoSurface& surface = *m_view.surface;
    ASSERT_TRUE(Start());
    const auto screen = [&] { return QGuiApplication::primaryScreen()->grabWindow(surface.winId()).toImage(); };
    std::string wrong = "no picture";
    ASSERT_TRUE(QTest::qWaitFor([&] { return (wrong = WrongBars(screen())).empty(); }, 20000)) << wrong;
    const QPoint bar = BarPoint(0);
    surface.SetNotice(QStringLiteral("Lost"));
    EXPECT_FALSE(surface.DrawsToWindow());
    // The first bar (white) dimmed to well below its colour.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen().pixelColor(bar).lightness() < 160; }, 10000))
        << screen().pixelColor(bar).name().toStdString();
    surface.SetNotice(QString());
    EXPECT_EQ(surface.DrawsToWindow(), bool(KESTREL_SURFACE_X11));
    ASSERT_TRUE(QTest::qWaitFor([&] { return (wrong = WrongBars(screen())).empty(); }, 10000)) << wrong;
}
}  // namespace

#if !KESTREL_SURFACE_GL && !KESTREL_SURFACE_X11
// Software rasterisers draw a picture at many times the cost of decoding it: the surfaces keep to
// the raster path on them.
TEST(VideoSurfaceRendererTest, SoftwareRenderersAreToldFromHardwareOnes)
{
    struct Renderer
    {
        const char* name;
        bool software;
    };
    const Renderer renderers[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const Renderer& renderer : renderers)
    {
        EXPECT_EQ(CVideoSurface::IsSoftwareRenderer(QString::fromLatin1(renderer.name)), renderer.software)
            << renderer.name;
    }
}
#endif

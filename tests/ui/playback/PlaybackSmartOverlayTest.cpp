// The smart-search overlay of a playing window, drawn by the player's draw callback over the video
// on the surface's drawing path (raster offscreen, OpenGL under Xvfb): a rectangle's red outline,
// the whole picture's grid, nothing after "Clear Area"; and the page with the frame and a drawn
// area, as a picture to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFrame>
#include <QPainter>

#include <vector>

#include "PlaybackSmartTestSupport.h"
#include "SurfaceTestSupport.h"
#include "VideoSurface.h"

#ifndef KESTREL_SURFACE_GL
#define KESTREL_SURFACE_GL 0
#endif
#if KESTREL_SURFACE_GL
#define SMART_OVERLAY_TEST SmartOverlayGlTest
#else
#define SMART_OVERLAY_TEST SmartOverlayRasterTest
#endif

using namespace KestrelPlaybackTest;
using KestrelTest::WaitFor;

namespace {
bool IsRed(const QColor& c)
{
    return c.red() > 190 && c.green() < 70 && c.blue() < 70;
}

// Red within two pixels of the point, across the line's direction.
bool RedNear(const QImage& image, const QPoint& at, bool vertical)
{
    for (int d = -2; d <= 2; ++d)
    {
        const QPoint p = vertical ? at + QPoint(d, 0) : at + QPoint(0, d);
        if (image.rect().contains(p) && IsRed(image.pixelColor(p)))
        {
            return true;
        }
    }
    return false;
}

struct CEdgePoint
{
    QPoint at;
    bool vertical;  // on a vertical line: look across x
};

class SmartOverlayTest : public CSmartPageTest
{
protected:
    CVideoSurface& Surface() const { return *Wnd()->VideoSurface(); }

    QImage Grab() const { return SurfaceTest::Grab(Surface()); }

    // The points of the list where the picture itself shows no red near them.
    std::vector<CEdgePoint> Clear(const std::vector<CEdgePoint>& points) const
    {
        const QImage plain = Grab();
        std::vector<CEdgePoint> kept;
        for (const CEdgePoint& p : points)
        {
            if (!RedNear(plain, p.at, p.vertical))
            {
                kept.push_back(p);
            }
        }
        return kept;
    }

    bool AllRed(const std::vector<CEdgePoint>& points) const
    {
        const QImage image = Grab();
        for (const CEdgePoint& p : points)
        {
            if (!RedNear(image, p.at, p.vertical))
            {
                return false;
            }
        }
        return true;
    }

    bool NoneRed(const std::vector<CEdgePoint>& points) const
    {
        const QImage image = Grab();
        for (const CEdgePoint& p : points)
        {
            if (RedNear(image, p.at, p.vertical))
            {
                return false;
            }
        }
        return true;
    }
};
using SMART_OVERLAY_TEST = SmartOverlayTest;
}  // namespace

TEST_F(SMART_OVERLAY_TEST, TheAreaIsDrawnOverThePlayingVideo)
{
    ASSERT_TRUE(PlayWindowZero());
    ASSERT_EQ(Surface().IsOpenGL(), bool(KESTREL_SURFACE_GL));
    ASSERT_TRUE(WaitFor([&] { return Surface().CurrentPicture() != nullptr; }));
    const int w = Surface().width();
    const int h = Surface().height();
    ASSERT_GT(w, 200);
    ASSERT_GT(h, 100);

    // The rectangle's four sides, at several places along each.
    std::vector<CEdgePoint> sides;
    for (double f : {0.35, 0.5, 0.65})
    {
        sides.push_back({QPoint(int(0.25 * w), int(f * h)), true});
        sides.push_back({QPoint(int(0.75 * w), int(f * h)), true});
        sides.push_back({QPoint(int(f * w), int(0.25 * h)), false});
        sides.push_back({QPoint(int(f * w), int(0.75 * h)), false});
    }
    sides = Clear(sides);
    ASSERT_GE(sides.size(), 6u) << "the test picture leaves room to see red";
    // Well inside and outside: never red from the overlay.
    const std::vector<CEdgePoint> away = Clear({{QPoint(w / 2, h / 2), true}, {QPoint(w / 10, h / 10), true}});

    const int columns = int(w / 30.0);
    const int rows = int(h / 30.0);
    const std::vector<CEdgePoint> grid = Clear({{QPoint(int(double(w) / columns), h / 2), true},
                                                {QPoint(int(3.0 * w / columns), h / 3), true},
                                                {QPoint(w / 2 + 7, int(double(h) / rows)), false}});
    ASSERT_FALSE(grid.empty());

    Wnd()->SetSmartArea(Rect(0.75, 0.75, 0.25, 0.25));  // dragged up and to the left
    EXPECT_TRUE(WaitFor([&] { return AllRed(sides); })) << "the outline over the video";
    EXPECT_TRUE(NoneRed(away));

    // The whole picture: a grid of about 30-pixel cells, lines across the picture.
    Wnd()->OnDrawFullScreen();
    EXPECT_TRUE(WaitFor([&] { return AllRed(grid); })) << "the grid";

    Wnd()->OnClearScreen();
    EXPECT_TRUE(WaitFor([&] { return NoneRed(sides) && NoneRed(grid); })) << "nothing after Clear Area";

    const QByteArray folder = qgetenv("KESTREL_SCREENSHOT_DIR");
    if (!KESTREL_SURFACE_GL && !folder.isEmpty())
    {
        // The page with a drawn area, and its smart-search frame drawn over the play area.
        Wnd()->OnDrawArea();
        Wnd()->SetSmartArea(Rect(0.2, 0.3, 0.7, 0.8));
        WaitFor([&] { return AllRed({{QPoint(int(0.2 * w), int(0.55 * h)), true}}); });
        QFrame* frame = m_page->Private()->m_pDynamicFrame;
        frame->adjustSize();
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        QImage page = m_page->grab().toImage();
        QPainter painter(&page);
        painter.drawPixmap(QPoint(m_page->width() - frame->width() - 20, m_page->height() - frame->height() - 140),
                           frame->grab());
        painter.end();
        QDir().mkpath(QString::fromLocal8Bit(folder));
        page.save(QString::fromLocal8Bit(folder) + QStringLiteral("/CPlayBackWidgetSmart.png"));
        frame->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/CPlaybackDynamicFrame.png"));
        frame->hide();
    }
}

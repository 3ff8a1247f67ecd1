// The fisheye dialog's sub-views on the OpenGL path: under Xvfb with Mesa's software renderer
// allowed, the views of "360Panorama + 3 PTZ" show their dewarped pictures on the screen.

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>

#include "FishEyeDialogTestSupport.h"

namespace {
using namespace FishEyeTest;

struct Luma
{
    double mean = 0;
    double spread = 0;   // standard deviation
    double apart = 255;  // mean difference to the other picture
};

// Luma of the shown picture, and how far it lies from the raster drawing of the same picture.
Luma Compare(const QImage& shown, const QImage& drawn)
{
    Luma luma;
    if (shown.size() != drawn.size() || shown.isNull())
    {
        return luma;
    }
    double sum = 0, squares = 0, apart = 0;
    int n = 0;
    for (int y = 0; y < shown.height(); y += 2)
    {
        for (int x = 0; x < shown.width(); x += 2, ++n)
        {
            const int a = qGray(shown.pixel(x, y));
            sum += a;
            squares += double(a) * a;
            apart += std::abs(a - qGray(drawn.pixel(x, y)));
        }
    }
    luma.mean = sum / n;
    luma.spread = std::sqrt(std::max(0.0, squares / n - luma.mean * luma.mean));
    luma.apart = apart / n;
    return luma;
}

using FishEyeGlTest = FishEyeDialogTest;

TEST_F(FishEyeGlTest, TheSubViewsOfAPanoramaWithThreePtzViewsShowTheirPictures)
{
    InMode4(Ini(), m_channel->GetLSH());
    OpenDialog([&](FishEyeDialog* dialog) {
        ASSERT_EQ(4, dialog->panel()->cutMode());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        for (int number : {2, 3, 4, 5})
        {
            SCOPED_TRACE(number);
            ViewWidget* view = View(dialog, number);
            CVideoSurface* surface = view->surface();
            ASSERT_TRUE(surface->IsOpenGL());
            NextPicture(view);
            Luma luma;
            const bool shows = QTest::qWaitFor(
                [&] {
                    const QPoint at = surface->mapTo(dialog, QPoint(0, 0));
                    const QImage shown =
                        QGuiApplication::primaryScreen()
                            ->grabWindow(dialog->winId(), at.x(), at.y(), surface->width(), surface->height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
                    QImage drawn(surface->size(), QImage::Format_RGB32);
                    drawn.fill(Qt::black);
                    {
                        QPainter painter(&drawn);
                        surface->PaintRaster(painter, surface->size());
                    }
                    luma = Compare(shown, drawn);
                    return luma.spread > 8 && luma.apart < 24;
                },
                20000);
            EXPECT_TRUE(shows) << "mean " << luma.mean << ", spread " << luma.spread << ", apart from the raster "
                               << luma.apart;
        }
    });
}
}  // namespace

// The live picture follows the panel: the emulated PTZ camera draws where it points.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QtTest/QTest>

#include <cstdlib>

#include "Channel.h"
#include "PlayKitSink.h"
#include "PtzTestSupport.h"
#include "VideoSurface.h"

using namespace Kestrel;
using namespace PtzTest;

namespace {
// Mean absolute difference of the luma planes, on a grid of every fourth pixel.
double Difference(const PlayKit::PicturePtr& a, const PlayKit::PicturePtr& b)
{
    // Only the area both pictures share is compared, so a change of size between them cannot lead
    // to reads past the smaller plane. Each row is found through its own picture's stride, which
    // may differ from the other's.
    const int w = std::min(a->Width(), b->Width());
    const int h = std::min(a->Height(), b->Height());
    double sum = 0;
    int n = 0;
    for (int y = 0; y < h; y += 4)
    {
        const uint8_t* ra = a->Plane(0) + y * a->Stride(0);
        const uint8_t* rb = b->Plane(0) + y * b->Stride(0);
        for (int x = 0; x < w; x += 4, ++n)
        {
            sum += std::abs(int(ra[x]) - int(rb[x]));
        }
    }
    // An empty overlap yields 0, the same as two equal pictures.
    return n > 0 ? sum / n : 0;
}

// The test picture is never quite constant, so each check is scaled by the difference measured
// while the camera rests. Moves needs more than 4 * still + 2, while ReturnsTo and StillAgain
// accept up to 2 * still + 1. The first bound is twice the second, so no single difference can
// pass as both moved and unmoved.
class PtzPictureTest : public CPtzTest
{
protected:
    PlayKit::PicturePtr Current(CPreviewPlayWnd* wnd) { return wnd->PreviewSurface()->CurrentPicture(); }

    // The next picture after the given one.
    PlayKit::PicturePtr Next(CPreviewPlayWnd* wnd, const PlayKit::PicturePtr& after)
    {
        // Sequence numbers tell a new picture from the same one fetched again. A timeout is
        // recorded as a failure, but the test goes on with whatever picture is current.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Current(wnd)->Sequence() > after->Sequence(); }, 10000));
        return Current(wnd);
    }

    // How much two pictures of the still camera differ (clock and noise of the test picture).
    double StillDifference(CPreviewPlayWnd* wnd)
    {
        // The camera must be at rest here: movement would raise the result and loosen each bound
        // built on it. Taking the larger of two successive differences keeps one unusually quiet
        // pair from setting the bounds too tight.
        PlayKit::PicturePtr a = Current(wnd);
        PlayKit::PicturePtr b = Next(wnd, a);
        PlayKit::PicturePtr c = Next(wnd, b);
        return std::max(Difference(a, b), Difference(b, c));
    }

    // The picture comes to differ from `before` far more than still pictures do.
    ::testing::AssertionResult Moves(CPreviewPlayWnd* wnd, const PlayKit::PicturePtr& before, double still)
    {
        // With still at 1.5 the bound is 8. The added 2 keeps it above zero even if still pictures
        // are identical.
        const double bound = 4 * still + 2;
        double seen = 0;
        const bool moved = QTest::qWaitFor(
            [&] {
                // Each poll compares with the same first picture, so a slow movement adds up until
                // it crosses the bound.
                seen = Difference(before, Current(wnd));
                return seen > bound;
            },
            15000);
        if (moved)
        {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "difference " << seen << " stayed within " << bound;
    }

    // The picture comes back to one seen before, within what still pictures differ.
    ::testing::AssertionResult ReturnsTo(CPreviewPlayWnd* wnd, const PlayKit::PicturePtr& seenBefore, double still)
    {
        const double bound = 2 * still + 1;
        double seen = 0;
        const bool back = QTest::qWaitFor(
            [&] {
                seen = Difference(seenBefore, Current(wnd));
                return seen <= bound;
            },
            15000);
        if (back)
        {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "difference " << seen << " stayed above " << bound;
    }

    // After a stop two following pictures differ no more than still pictures do.
    ::testing::AssertionResult StillAgain(CPreviewPlayWnd* wnd, double still)
    {
        const double bound = 2 * still + 1;
        double seen = 0;
        const bool calm = QTest::qWaitFor(
            [&] {
                // A fresh pair is taken on each poll, since the camera may come to rest anywhere
                // and there is no earlier picture to compare with.
                PlayKit::PicturePtr a = Current(wnd);
                PlayKit::PicturePtr b = Next(wnd, a);
                seen = Difference(a, b);
                // Both conditions are needed: the camera's flag says nothing of what the window
                // shows, and a slow drift could slip under the picture bound.
                return !Camera().Snapshot().moving && seen <= bound;
            },
            15000);
        if (calm)
        {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "difference " << seen << " above " << bound;
    }

    void Mouse(CPreviewPlayWnd* wnd, QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        QWidget* surface = wnd->PreviewSurface();
        // In Qt a move is caused by no button, so the pressed one appears only in the held set.
        // For a release the held set is already empty.
        QMouseEvent event(type, QPointF(at), QPointF(surface->mapToGlobal(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    }
};

TEST_F(PtzPictureTest, ThePictureFollowsPanZoomPresetsAndThe3DRectangle)
{
    CPTZControlWnd* panel = MakePanel();
    CPreviewPlayWnd* wnd = StartWith(panel, m_yard);
    panel->show();
    panel->Form().m_pSliderSpeed->setValue(7);
    // Stores the starting position as preset 1 before anything moves. Row 0 of the preset list
    // calls it again further down.
    ASSERT_TRUE(panel->Control()->PTZPreset(8, 1));
    const double still = StillDifference(wnd);
    const PlayKit::PicturePtr atPreset = Current(wnd);

    // Pan: held until the camera moves, then released.
    PlayKit::PicturePtr before = Current(wnd);
    QTest::mousePress(panel->Form().m_pBtnLeft, Qt::LeftButton);
    // Waiting for the camera first separates a command that never arrived from a picture that does
    // not follow.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Camera().Snapshot().moving; }, 10000));
    EXPECT_TRUE(Moves(wnd, before, still)) << "pan";
    QTest::mouseRelease(panel->Form().m_pBtnLeft, Qt::LeftButton);
    EXPECT_TRUE(StillAgain(wnd, still)) << "after the pan";

    // Zoom in.
    before = Current(wnd);
    QTest::mousePress(panel->Form().m_pBtnFocusDistanceAdd, Qt::LeftButton);
    EXPECT_TRUE(Moves(wnd, before, still)) << "zoom";
    QTest::mouseRelease(panel->Form().m_pBtnFocusDistanceAdd, Qt::LeftButton);
    EXPECT_TRUE(StillAgain(wnd, still)) << "after the zoom";

    // Back to the saved preset.
    before = Current(wnd);
    panel->Form().m_pTreeViewPreset->setCurrentIndex(panel->Form().m_pTreeViewPreset->SetIndex(0, 1));
    // Uses the bound of ReturnsTo. If the picture were already that close, the wait below would
    // succeed at once and prove nothing about the preset.
    ASSERT_GT(Difference(atPreset, before), 2 * still + 1) << "the pan and zoom left the preset's picture";
    QTest::mouseClick(panel->Form().m_pBtnPresetRun, Qt::LeftButton);
    EXPECT_TRUE(ReturnsTo(wnd, atPreset, still)) << "preset";
    EXPECT_TRUE(StillAgain(wnd, still)) << "at the preset";

    // A 3D rectangle drawn in the window.
    QTest::mouseClick(panel->Form().m_pBtn3D, Qt::LeftButton);
    ASSERT_TRUE(m_yard->GetChannel()->Is3DPosition());
    before = Current(wnd);
    const uint32_t requests = Camera().Snapshot().requests;
    Mouse(wnd, QEvent::MouseButtonPress, QPoint(40, 30), Qt::LeftButton);
    Mouse(wnd, QEvent::MouseMove, QPoint(160, 120), Qt::LeftButton);
    Mouse(wnd, QEvent::MouseButtonRelease, QPoint(160, 120), Qt::NoButton);
    // The count is exact and read without waiting: press and move must send nothing of their own,
    // and the request must have reached the camera by the time the release event is handled.
    EXPECT_EQ(Camera().Snapshot().requests, requests + 1) << "one rectangle";
    EXPECT_TRUE(Moves(wnd, before, still)) << "3D rectangle";
    EXPECT_TRUE(StillAgain(wnd, still)) << "after the rectangle";
}
}  // namespace

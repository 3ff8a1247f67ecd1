// The video surface's hand-over from the player: newest picture, drops, stopping, the idle
// background, the corners a draw callback reads.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFrame>
#include <QtTest/QTest>

#include <chrono>
#include <future>

#include "PreviewStream.h"
#include "SurfaceTestSupport.h"
#include "TestSupport.h"
#include "UiCoreFixture.h"
#include "UiPalette.h"
#include "VideoDrawContext.h"

namespace {
using namespace SurfaceTest;
using Kestrel::CPreviewStream;
using KestrelTest::WaitFor;

// Gives each test a surface in a window and a preview of channel 1 that is not yet started; the
// test starts it into the surface's handle when it is ready.
class SurfaceFeedTest : public KestrelUiTest::CCoreTest
{
protected:
    // The base must be set up first, because the stream handed to the preview comes from its core.
    void SetUp() override
    {
        KestrelUiTest::CCoreTest::SetUp();
        m_pane.SetParem(m_core.Stream(kDevice, 1));
    }
    void TearDown() override
    {
        // The preview is stopped while the core it plays from still exists. Tests that stopped it
        // themselves pass through here again.
        m_pane.StopPreview();
        KestrelUiTest::CCoreTest::TearDown();
    }

    // Declared before the preview and so destroyed after it: the surface outlives the player that
    // draws into it.
    CSurfaceWindow m_view;
    CPreviewStream m_pane;
};

TEST_F(SurfaceFeedTest, TheNewestPictureWinsAndTheOthersAreCountedAsDropped)
{
    CVideoSurface& surface = *m_view.surface;
    ASSERT_TRUE(m_pane.StartPreview(surface.Handle()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface.CurrentPicture() != nullptr; }, 20000));
    const PlayKit::FeedPtr feed = surface.Feed();
    ASSERT_TRUE(feed);
    // The GUI thread is busy (it waits for another thread's wait, serving no events): the player
    // goes on and replaces what the surface has not taken.
    const uint64_t droppedBefore = feed->Dropped();
    const uint64_t published = feed->Published();
    std::future<bool> published5 = std::async(std::launch::async, [&] {
        return WaitFor([&] { return feed->Published() >= published + 5; }, std::chrono::seconds(20));
    });
    // Blocks without serving events. A QTest wait here would let the surface take pictures in
    // between, and nothing would need to be dropped.
    ASSERT_TRUE(published5.get());
    // Read before the pull. The player keeps running, so the picture taken may already be a later
    // one, hence the comparison with at least.
    const uint64_t newest = feed->Published();
    surface.Pull();
    ASSERT_TRUE(surface.CurrentPicture());
    EXPECT_GE(surface.CurrentPicture()->Sequence(), newest) << "the newest, not the next one";
    // The feed keeps one untaken picture. Of five new ones the first may find the place empty, but
    // each of the other four pushes one out, which gives at least 4 drops.
    EXPECT_GE(feed->Dropped(), droppedBefore + 4);
    EXPECT_EQ(surface.DroppedPictures(), feed->Dropped());
    const uint64_t shown = surface.CurrentPicture()->Sequence();
    // The preview still runs, so this pull may bring a newer picture. What it may not do is lose
    // the shown one or go back to an older one.
    surface.Pull();
    EXPECT_TRUE(surface.CurrentPicture()->Sequence() == shown || surface.CurrentPicture()->Sequence() > shown)
        << "a pull without a new picture keeps the shown one";
}

TEST_F(SurfaceFeedTest, StoppingNeedsNothingOfTheGuiThread)
{
    CVideoSurface& surface = *m_view.surface;
    ASSERT_TRUE(m_pane.StartPreview(surface.Handle()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface.CurrentPicture() != nullptr; }, 20000));
    // Stopped from another thread while the GUI thread serves no events.
    std::future<void> stop = std::async(std::launch::async, [this] { m_pane.StopPreview(); });
    // If the stop needed the GUI thread, it could not finish while that thread waits here, and the
    // wait would run into its limit.
    ASSERT_EQ(stop.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_FALSE(surface.HasFeed());
    EXPECT_EQ(surface.DroppedPictures(), 0u);

    // The idle background is on: the surface forgets the picture and shows the idle look.
    ASSERT_TRUE(surface.IdleBackground());
    // The surface learns of the ended feed when it pulls; called by hand, this needs no event
    // loop.
    surface.Pull();
    EXPECT_FALSE(surface.CurrentPicture());
    EXPECT_EQ(Grab(surface).pixel(kWidth / 2, kHeight / 2), qKestrel::Palette::kBarDark);
}

TEST_F(SurfaceFeedTest, WithoutTheIdleBackgroundTheLastPictureStaysAfterTheStop)
{
    CVideoSurface& surface = *m_view.surface;
    surface.SetIdleBackground(false);
    ASSERT_TRUE(m_pane.StartPreview(surface.Handle()));
    // Waits for correct colours, not just for a picture, so that the comparison after the stop
    // starts from a known good state.
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface.CurrentPicture() && WrongBars(Grab(surface)).empty(); }, 20000));
    m_pane.StopPreview();
    surface.Pull();
    EXPECT_FALSE(surface.HasFeed());
    ASSERT_TRUE(surface.CurrentPicture());
    EXPECT_EQ(WrongBars(Grab(surface)), "") << "paintEvent draws the last picture again";
    // Switching it on now shows the idle look.
    surface.SetIdleBackground(true);
    // Switching the background on drops the kept picture at once, with no pull in between.
    EXPECT_FALSE(surface.CurrentPicture());
    EXPECT_EQ(Grab(surface).pixel(kWidth / 2, kHeight / 2), qKestrel::Palette::kBarDark);
}

TEST_F(SurfaceFeedTest, ASecondStartIntoTheSurfaceShowsItsPictures)
{
    CVideoSurface& surface = *m_view.surface;
    ASSERT_TRUE(m_pane.StartPreview(surface.Handle()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface.CurrentPicture() != nullptr; }, 20000));
    m_pane.StopPreview();
    // Waiting until the old picture is gone matters: otherwise the last check could pass on a
    // picture of the first start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !surface.CurrentPicture(); }, 10000));
    ASSERT_TRUE(m_pane.StartPreview(surface.Handle()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface.CurrentPicture() && WrongBars(Grab(surface)).empty(); }, 20000));
}

TEST_F(SurfaceFeedTest, AHiddenSurfaceIsNotPulled)
{
    CVideoSurface& surface = *m_view.surface;
    ASSERT_TRUE(m_pane.StartPreview(surface.Handle()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface.CurrentPicture() != nullptr; }, 20000));
    m_view.window.hide();
    const PlayKit::FeedPtr feed = surface.Feed();
    ASSERT_TRUE(feed);
    const uint64_t taken = feed->Taken();
    const uint64_t published = feed->Published();
    int width = 0;
    int height = 0;
    EXPECT_FALSE(feed->RgbSize(width, height)) << "a hidden surface asks for no RGB picture";
    EXPECT_FALSE(feed->Shown());
    Kestrel::CRealStream* stream = m_pane.m_realStreamWrapper.GetRealStream();
    ASSERT_TRUE(stream);
    // The stream changes to batches some time after the hiding, so this is waited for, while the
    // return to 0 below is checked directly after show().
    ASSERT_TRUE(QTest::qWaitFor([&] { return stream->BatchMs() == Kestrel::CRealStream::kHiddenBatchMs; }, 10000))
        << "the stream of an unseen picture comes in batches";
    // Served events while hidden: the pictures go by untaken.
    ASSERT_TRUE(QTest::qWaitFor([&] { return feed->Published() >= published + 5; }, 20000));
    // One picture more is tolerated, but a surface that still pulled would have taken several of
    // the five published.
    EXPECT_LE(feed->Taken(), taken + 1);
    m_view.window.show();
    ASSERT_TRUE(feed->RgbSize(width, height));
    EXPECT_EQ(QSize(width, height), surface.size());
    EXPECT_TRUE(feed->Shown());
    EXPECT_EQ(stream->BatchMs(), 0u) << "shown again, the batch is lifted at once";
    // Three more is beyond the one tolerated above, so it proves that the pulling has resumed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return feed->Taken() >= taken + 3; }, 10000));
}

TEST_F(SurfaceFeedTest, AGoneSurfaceIsNoLongerTheHandlesSink)
{
    // A second surface in the same window. The fixture's own one stays alive and must not receive
    // the pictures meant for the deleted one.
    auto* surface = new CVideoSurface(&m_view.window);
    void* handle = surface->Handle();
    delete surface;
    // Playing into the handle now reaches no surface (under ASan a stale one would be a use after free).
    ASSERT_TRUE(m_pane.StartPreview(handle));
    // A port above 0 shows that playing got under way although no surface belongs to the handle.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pane.getPort() > 0; }, 10000));
    m_pane.StopPreview();
    EXPECT_FALSE(m_view.surface->HasFeed());
}

// The picture covers the surface: repainting it repaints nothing behind it, though style sheets
// (which clear the opaque mark when they polish a widget) lie on it and on the window around it.
TEST(SurfaceTest, ARepaintOfTheSurfacePaintsNothingBehindIt)
{
    // Counts the paint events of the widget it is installed on and returns false, so that the
    // widget still gets them.
    struct CPaintCount : QObject
    {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
    };
    QFrame window;
    window.setObjectName(QStringLiteral("surfaceTestWindow"));
    window.setStyleSheet(
        QStringLiteral("#surfaceTestWindow{border: 1px solid black; background-color: rgb(77,82,86);}"));
    auto* surface = new CVideoSurface(&window);
    surface->setStyleSheet(QStringLiteral("border: none;"));
    window.resize(240, 180);
    // Leaves 4 pixels of the window free on each side (4 + 232 + 4 = 240), so there is a visible
    // background that could be repainted.
    surface->setGeometry(4, 4, 232, 172);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Checked after the show because the style sheets have been applied by then; the mark must
    // have survived or been set again.
    EXPECT_TRUE(surface->testAttribute(Qt::WA_OpaquePaintEvent));
    CPaintCount behind;
    CPaintCount drawn;
    // Installed only once the window is exposed, so the first painting of both widgets is not
    // counted.
    window.installEventFilter(&behind);
    surface->installEventFilter(&drawn);
    for (int i = 0; i < 3; ++i)
    {
        // repaint() paints before it returns, so three calls are three events; update() could
        // merge them into one.
        surface->repaint();
    }
    EXPECT_EQ(drawn.count, 3);
    EXPECT_EQ(behind.count, 0);
}

// Stores and reads back both corners through one object, so each row must fully replace the one
// before. The rows include negative values, as a drag may leave the surface, and 32767 and -32768,
// the ends of the signed 16-bit range.
TEST(SurfaceTest, CornersTravelWhole)
{
    struct Row
    {
        const char* name;
        QPoint start;
        QPoint end;
    };
    const Row rows[] = {
        {"origin", QPoint(0, 0), QPoint(0, 0)},
        {"ordinary", QPoint(12, 8), QPoint(100, 60)},
        {"dragged_up_left", QPoint(400, 300), QPoint(-5, -7)},
        {"large_surface", QPoint(3839, 2159), QPoint(32767, -32768)},
    };
    CAtomicCorners corners;
    for (const Row& row : rows)
    {
        corners.Store(row.start, row.end);
        QPoint start;
        QPoint end;
        corners.Load(start, end);
        EXPECT_EQ(start, row.start) << row.name;
        EXPECT_EQ(end, row.end) << row.name;
    }
}
}  // namespace

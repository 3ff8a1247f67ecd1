// The two chart views: plot geometry from size and margins, button places, the row scroll bar,
// rendering on custom events, and the button signals.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "ChartTestSupport.h"
#include "ChartView.h"
#include "PushButton.h"

namespace {
class ChartViewTest : public ChartTest::WidgetTest
{
};

// Checks the layout in both looks. QRect::right() is the last column inside, so 24 to 491 is 468
// pixels, which leaves 8 of the 500 on the right. The enlarged look ends at 399 and leaves 100
// there for the arrow and the zoom buttons.
TEST_F(ChartViewTest, SingleRowPlotInNormalAndEnlargedLook)
{
    auto view = std::make_unique<CChartView>(nullptr);
    view->resize(500, 60);
    view->show();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(view->m_plotRect.left(), 24);
    EXPECT_EQ(view->m_plotRect.right(), 491);
    EXPECT_EQ(view->m_nPlotWidth, 468);
    EXPECT_EQ(view->m_nPlotHeight, 60);
    EXPECT_TRUE(view->m_pZoomInBtn->isHidden());
    EXPECT_EQ(view->m_pMoveLeftBtn->pos(), QPoint(3, 19));

    // The cursor line is drawn in yellow at the plot's centre.
    const QImage shot = view->grab().toImage();
    // Column 257 is the middle of 24 to 491, halves dropped.
    EXPECT_EQ(shot.pixelColor(257, 45), QColor(Qt::yellow));

    view->ShowMaxsize();
    EXPECT_FALSE(view->m_pZoomInBtn->isHidden());
    EXPECT_EQ(view->m_pMoveRightBtn->pos(), QPoint(500 - 8 + 2, 19));  // old places until a resize
    // A resize to the present size sends no resize event, so the width goes to 501 and back to
    // have the enlarged margins applied at 500.
    view->resize(501, 60);
    view->resize(500, 60);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(view->m_nPlotWidth, 376);
    EXPECT_EQ(view->m_plotRect.right(), 399);
    EXPECT_EQ(view->m_pMoveRightBtn->pos(), QPoint(402, 19));
    EXPECT_EQ(view->m_pZoomOutBtn->pos(), QPoint(424, 17));
    EXPECT_EQ(view->m_pZoomInBtn->geometry().right(), 490);
}

// Pins the layout at one size, then the scroll bar over several row counts. The plot from 112 to
// 698 is 587 pixels wide.
TEST_F(ChartViewTest, MultiRowGeometryAndScrollBar)
{
    auto view = std::make_unique<CMultiChartView>(nullptr);
    view->resize(800, 126);
    view->show();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(view->m_plotRect.left(), 112);
    EXPECT_EQ(view->m_plotRect.right(), 698);
    EXPECT_EQ(view->m_nPlotWidth, 587);
    EXPECT_EQ(view->m_pMoveLeftBtn->pos(), QPoint(77, 4));
    EXPECT_EQ(view->m_pMoveRightBtn->pos(), QPoint(714, 4));
    EXPECT_EQ(view->m_pZoomOutBtn->pos(), QPoint(739, 4));
    EXPECT_EQ(view->m_pZoomInBtn->pos(), QPoint(764, 4));
    QScrollBar* bar = view->GetScrollBar();
    EXPECT_EQ(bar->geometry(), QRect(QPoint(787, 28), QPoint(799, 125)));

    struct Rows
    {
        int count;
        bool shown;
        int maximum;
    };
    // The scroll range is 24 for each row past the fourth: 5 rows give 24, and 16 rows give 12 x
    // 24 = 288.
    for (const Rows& rows : {Rows{4, false, 0}, Rows{5, true, 24}, Rows{16, true, 288}})
    {
        view->SetChartCount(rows.count);
        EXPECT_EQ(bar->isVisible(), rows.shown) << rows.count;
        EXPECT_EQ(bar->maximum(), rows.maximum) << rows.count;
        EXPECT_EQ(bar->value(), 0);
    }

    view->SetChartCount(4);
    view->resize(800, 127);
    EXPECT_FALSE(bar->isVisible());  // 4 x 24 + 26 is not above the height
    view->SetChartCount(5);
    view->resize(800, 126);
    EXPECT_TRUE(bar->isVisible());

    // The bar's value becomes the lower end of the vertical axis, and the visible window is 148 -
    // 24 = 124 units high.
    bar->setValue(24);
    double min = 0;
    double max = 0;
    view->m_verticalAxis.GetMinMax(min, max);
    EXPECT_EQ(min, 24);
    EXPECT_EQ(max, 148);
}

TEST_F(ChartViewTest, EveryCustomEventRendersTheBufferOnce)
{
    auto view = std::make_unique<CMultiChartView>(nullptr);
    view->resize(400, 126);
    view->show();
    QCoreApplication::sendPostedEvents();
    // A pixmap's cache key changes when it is drawn on or replaced, so a new key after the event
    // shows that the buffer was rendered.
    const qint64 before = view->GetBuffer().cacheKey();
    QCoreApplication::postEvent(view.get(), new QEvent(QEvent::Type(3000)));
    QCoreApplication::sendPostedEvents();
    EXPECT_NE(view->GetBuffer().cacheKey(), before);
    EXPECT_EQ(view->GetBuffer().toImage().pixelColor(300, 100), QColor(31, 29, 30));
}

TEST_F(ChartViewTest, ZeroSizedViewRendersNothing)
{
    CMultiChartView view(nullptr);
    view.resize(0, 126);
    // Called directly, since a view that is not shown gets no paint of its own; with a width of 0
    // the buffer has to stay a null pixmap.
    view.RepaintPixmap();
    EXPECT_TRUE(view.GetBuffer().isNull());
}

TEST_F(ChartViewTest, ButtonsBecomeViewSignals)
{
    auto view = std::make_unique<CMultiChartView>(nullptr);
    view->resize(800, 126);
    view->show();
    // The spies must exist before the clicks, as they record only what is emitted after their
    // construction.
    QSignalSpy zoomIn(view.get(), &CMultiChartView::SignalZoomIn);
    QSignalSpy moveLeft(view.get(), &CMultiChartView::SignalMoveLeft);
    QSignalSpy release(view.get(), &CMultiChartView::SignalDelayRelease);
    QTest::mouseClick(view->m_pZoomInBtn, Qt::LeftButton);
    QTest::mouseClick(view->m_pMoveLeftBtn, Qt::LeftButton);
    EXPECT_EQ(zoomIn.count(), 1);
    EXPECT_EQ(moveLeft.count(), 1);
    // Two buttons were clicked but one release has come, so just one of the two clicks sends it at
    // once.
    EXPECT_EQ(release.count(), 1);  // at once on click; the delayed one follows later

    auto single = std::make_unique<CChartView>(nullptr);
    QSignalSpy singleRelease(single.get(), &CChartView::SignalDelayRelease);
    single->ShowMaxsize();
    single->resize(500, 60);
    single->show();
    QTest::mouseClick(single->m_pMoveLeftBtn, Qt::LeftButton);
    // The single-row view has sent no release right after its arrow click, unlike the multi-row
    // view above.
    EXPECT_EQ(singleRelease.count(), 0);
}
}  // namespace

// Level slider, video slider, speed selector and page selector.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyleOptionSlider>

#include "PageInfo.h"
#include "PagesTestSupport.h"
#include "PushButton.h"
#include "Slider.h"
#include "ToolTip.h"

namespace PagesTest {
namespace {
void SendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

class LevelSliderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_slider.setRange(0, 100);
        m_slider.SetTickStrings({"1", "2", "3"});
        m_slider.resize(220, 40);
        m_slider.show();
    }
    QRect Rect(QStyle::SubControl control)
    {
        QStyleOptionSlider opt;
        opt.initFrom(&m_slider);
        opt.orientation = m_slider.orientation();
        opt.minimum = m_slider.minimum();
        opt.maximum = m_slider.maximum();
        opt.sliderPosition = m_slider.sliderPosition();
        opt.sliderValue = m_slider.value();
        opt.tickPosition = m_slider.tickPosition();
        opt.upsideDown = false;
        return m_slider.style()->subControlRect(QStyle::CC_Slider, &opt, control, &m_slider);
    }
    // A groove point whose jump maps to the value; -1 x when none does.
    QPoint GroovePointFor(int value)
    {
        const QRect handle = Rect(QStyle::SC_SliderHandle);
        const QRect groove = Rect(QStyle::SC_SliderGroove);
        const int offset = (handle.center() - handle.topLeft()).x();
        for (int x = groove.left(); x <= groove.right(); ++x)
        {
            if (m_slider.PixelPosToRangeValue(x - offset) == value && !handle.contains(x, groove.center().y()))
            {
                return QPoint(x, groove.center().y());
            }
        }
        return QPoint(-1, -1);
    }

    CSlider m_slider{Qt::Horizontal};
};

TEST_F(LevelSliderTest, LevelValuesAndNearestLevel)
{
    EXPECT_EQ(m_slider.GetValueByLevel(-1), 0);
    EXPECT_EQ(m_slider.GetValueByLevel(1), 50);
    EXPECT_EQ(m_slider.GetValueByLevel(3), 100);
    const std::pair<int, int> rows[] = {{0, 0}, {24, 0}, {25, 50}, {74, 50}, {75, 100}, {100, 100}};
    for (const auto& [value, nearest] : rows)
    {
        EXPECT_EQ(m_slider.GetNearValue(value), nearest) << value;
    }
    EXPECT_EQ(m_slider.GetLevelByValue(50), 1);
    EXPECT_EQ(m_slider.GetLevelByValue(51), -1);
    EXPECT_EQ(m_slider.GetLevelText(80), "3");
    EXPECT_EQ(NearestLevelIndex({0, 16, 32, 48}, 40), 3);
    EXPECT_EQ(NearestLevelIndex({0, 16, 32, 48}, 39), 2);
}

TEST_F(LevelSliderTest, GrooveClickSnapsToTheNearestLevel)
{
    QSignalSpy level(&m_slider, &CSlider::SignalLevelChanged);
    const QPoint at74 = GroovePointFor(74);
    ASSERT_GE(at74.x(), 0);
    SendMouse(&m_slider, QEvent::MouseButtonPress, at74, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(m_slider.value(), 50);
    ASSERT_EQ(level.count(), 1);
    EXPECT_EQ(level.at(0).at(0).toInt(), 1);
    SendMouse(&m_slider, QEvent::MouseButtonRelease, at74, Qt::LeftButton, Qt::NoButton);

    const QPoint at75 = GroovePointFor(75);
    ASSERT_GE(at75.x(), 0);
    SendMouse(&m_slider, QEvent::MouseButtonPress, at75, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(m_slider.value(), 100);
    EXPECT_EQ(level.at(1).at(0).toInt(), 2);
}

TEST_F(LevelSliderTest, HandleDragFollowsFreelyAndSnapsOnRelease)
{
    QSignalSpy level(&m_slider, &CSlider::SignalLevelChanged);
    QSignalSpy released(&m_slider, &CSlider::SignalSliderChangedReleased);
    const QPoint start = Rect(QStyle::SC_SliderHandle).center();
    SendMouse(&m_slider, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(m_slider.PressedControl(), QStyle::SC_SliderHandle);
    EXPECT_EQ(m_slider.ValueAtPress(), 0);
    const QPoint moved = start + QPoint(Rect(QStyle::SC_SliderGroove).width() * 2 / 5, 0);
    SendMouse(&m_slider, QEvent::MouseMove, moved, Qt::NoButton, Qt::LeftButton);
    const int free = m_slider.value();
    EXPECT_GT(free, 25);
    EXPECT_LT(free, 75);
    EXPECT_NE(free, 50);
    EXPECT_EQ(level.count(), 0);
    SendMouse(&m_slider, QEvent::MouseButtonRelease, moved, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(m_slider.value(), 50);
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.at(0).at(0).toInt(), free);
    ASSERT_EQ(level.count(), 1);
    EXPECT_EQ(level.at(0).at(0).toInt(), 1);
    EXPECT_EQ(m_slider.ValueAtPress(), -1);

    // A press and release on the handle without a move reports nothing.
    const QPoint handle = Rect(QStyle::SC_SliderHandle).center();
    SendMouse(&m_slider, QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::LeftButton);
    SendMouse(&m_slider, QEvent::MouseButtonRelease, handle, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(level.count(), 1);
}

TEST_F(LevelSliderTest, ReleaseWithoutARecordedPressReportsNothing)
{
    QSignalSpy released(&m_slider, &CSlider::SignalSliderChangedReleased);
    const QPoint handle = Rect(QStyle::SC_SliderHandle).center();
    SendMouse(&m_slider, QEvent::MouseButtonPress, handle, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(m_slider.ValueAtPress(), -1);
    m_slider.setValue(30);
    SendMouse(&m_slider, QEvent::MouseButtonRelease, handle, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(released.count(), 0);
}

TEST_F(LevelSliderTest, SetLevelEmitsTheLevelAsGiven)
{
    QSignalSpy level(&m_slider, &CSlider::SignalLevelChanged);
    m_slider.OnSetLevel(2);
    EXPECT_EQ(m_slider.value(), 100);
    m_slider.OnSetLevel(2);
    m_slider.OnSetLevel(-4);
    EXPECT_EQ(m_slider.value(), 0);
    ASSERT_EQ(level.count(), 2);
    EXPECT_EQ(level.at(1).at(0).toInt(), -4);
    m_slider.SetTickStrings({"a", "b"});
    m_slider.OnSetLevel(1);
    EXPECT_EQ(m_slider.value(), 0);
}

// The value tip names the nearest level while the handle moves freely; without levels it shows the
// number and nothing snaps. Presses with a second button held, or on an empty range, are ignored.
TEST_F(LevelSliderTest, ValueTipAndIgnoredPresses)
{
    struct TipGone
    {
        ~TipGone() { delete CToolLabel::instance; }
    } tipGone;
    m_slider.SetShowToolTip(true);
    const QPoint start = Rect(QStyle::SC_SliderHandle).center();
    SendMouse(&m_slider, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    const QPoint moved = start + QPoint(Rect(QStyle::SC_SliderGroove).width() * 2 / 5, 0);
    SendMouse(&m_slider, QEvent::MouseMove, moved, Qt::NoButton, Qt::LeftButton);
    ASSERT_NE(m_slider.value(), 50);
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_EQ(CToolTip::text(), QStringLiteral("2"));
    SendMouse(&m_slider, QEvent::MouseButtonRelease, moved, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(m_slider.value(), 50);
    EXPECT_EQ(CToolTip::text(), QStringLiteral("2"));

    QSignalSpy level(&m_slider, &CSlider::SignalLevelChanged);
    m_slider.SetTickStrings({"low", "high"});
    const QPoint at74 = GroovePointFor(74);
    ASSERT_GE(at74.x(), 0);
    SendMouse(&m_slider, QEvent::MouseButtonPress, at74, Qt::LeftButton, Qt::LeftButton);
    SendMouse(&m_slider, QEvent::MouseButtonRelease, at74, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(m_slider.value(), 74);
    EXPECT_EQ(CToolTip::text(), QStringLiteral("74"));
    EXPECT_EQ(level.count(), 0);

    const QPoint at20 = GroovePointFor(20);
    ASSERT_GE(at20.x(), 0);
    SendMouse(&m_slider, QEvent::MouseButtonPress, at20, Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(m_slider.value(), 74);
    EXPECT_EQ(m_slider.PressedControl(), QStyle::SC_None);
    EXPECT_EQ(m_slider.ValueAtPress(), -1);
    SendMouse(&m_slider, QEvent::MouseButtonRelease, at20, Qt::LeftButton, Qt::RightButton);
    SendMouse(&m_slider, QEvent::MouseButtonRelease, at20, Qt::RightButton, Qt::NoButton);

    m_slider.setRange(30, 30);
    SendMouse(&m_slider, QEvent::MouseButtonPress, at20, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(m_slider.PressedControl(), QStyle::SC_None);
    EXPECT_EQ(m_slider.ValueAtPress(), -1);
    SendMouse(&m_slider, QEvent::MouseButtonRelease, at20, Qt::LeftButton, Qt::NoButton);
}

TEST(VideoSliderTest, WithoutMouseRespondClicksReachTheParent)
{
    struct Parent : QWidget
    {
        int presses = 0;
        void mousePressEvent(QMouseEvent* event) override
        {
            ++presses;
            event->accept();
        }
    } parent;
    auto* slider = new CVideoSlider(&parent);
    slider->setRange(0, 100);
    slider->resize(200, 20);
    parent.show();
    QSignalSpy released(slider, &CVideoSlider::SliderRelease);
    slider->setMouseRespond(false);
    // Through the application, so that an unhandled event travels to the parent.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(150, 10), QPointF(slider->mapToGlobal(QPoint(150, 10))),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slider, &press);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(parent.presses, 1);
    slider->setMouseRespond(true);
    SendMouse(slider, QEvent::MouseButtonPress, QPoint(150, 10), Qt::LeftButton, Qt::LeftButton);
    SendMouse(slider, QEvent::MouseButtonRelease, QPoint(150, 10), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(released.count(), 1);
}

TEST(IntervalSliderTest, ReleasedSpeedSnapsToASteps)
{
    CIntervalSlider selector;
    QSignalSpy multiple(&selector, &CIntervalSlider::SetMultiple);
    const std::pair<int, int> rows[][1] = {{{40, 3}}, {{39, 2}}, {{96, 6}}, {{0, 0}}, {{8, 1}}};
    const int expectedValue[] = {48, 32, 96, 0, 16};
    for (size_t i = 0; i < std::size(rows); ++i)
    {
        selector.Slider()->setValue(rows[i][0].first);
        selector.OnSliderReleased();
        EXPECT_EQ(selector.Slider()->value(), expectedValue[i]) << rows[i][0].first;
        EXPECT_EQ(multiple.last().at(0).toInt(), rows[i][0].second) << rows[i][0].first;
    }
    const int emitted = int(multiple.count());
    selector.Reset();
    EXPECT_EQ(selector.Slider()->value(), 48);
    EXPECT_EQ(multiple.count(), emitted);

    selector.Label()->SetTickLabel({"only"});
    EXPECT_EQ(selector.Label()->GetTickCount(), 7);
}

TEST(PageInfoTest, BlocksOfTenPages)
{
    CPageInfo pager;
    QSignalSpy shown(&pager, &CPageInfo::SignalShowPage);
    auto visibleTexts = [&pager]() {
        QStringList texts;
        for (int i = 0; i < CPageInfo::kPageButtons; ++i)
        {
            if (!pager.PageButton(i)->isHidden())
            {
                texts << pager.PageButton(i)->text();
            }
        }
        return texts;
    };
    pager.SetPageInfo(25);
    EXPECT_EQ(shown.count(), 0);
    ASSERT_EQ(pager.ShowSelectedPage(1), 0);
    EXPECT_EQ(visibleTexts().size(), 10);
    EXPECT_EQ(visibleTexts().first(), "1");
    EXPECT_TRUE(pager.PreviousButton()->isHidden());
    EXPECT_FALSE(pager.NextButton()->isHidden());
    EXPECT_EQ(pager.SelectedIndex(), 0);

    ASSERT_EQ(pager.ShowSelectedPage(23), 0);
    EXPECT_EQ(visibleTexts(), QStringList({"21", "22", "23", "24", "25"}));
    EXPECT_EQ(pager.SelectedIndex(), 2);
    EXPECT_FALSE(pager.PreviousButton()->isHidden());
    EXPECT_TRUE(pager.NextButton()->isHidden());

    EXPECT_EQ(pager.ShowSelectedPage(0), -1);
    EXPECT_EQ(pager.ShowSelectedPage(26), -1);
    EXPECT_EQ(pager.CurrentPage(), 23u);
    EXPECT_EQ(shown.count(), 2);

    pager.ShowSelectedPage(7);
    pager.ClickedNext();
    EXPECT_EQ(pager.CurrentPage(), 11u);
    pager.ShowSelectedPage(17);
    pager.ClickedPrior();
    EXPECT_EQ(pager.CurrentPage(), 1u);

    const int before = int(shown.count());
    pager.PageButton(0)->click();
    EXPECT_EQ(shown.count(), before);
    pager.PageButton(4)->click();
    EXPECT_EQ(shown.count(), before + 1);
    EXPECT_EQ(shown.last().at(0).toUInt(), 5u);
    EXPECT_EQ(pager.CurrentPage(), 5u);

    for (int count : {10, 11})
    {
        pager.SetPageInfo(count);
        pager.ShowSelectedPage(10);
        EXPECT_EQ(pager.NextButton()->isHidden(), count == 10) << count;
    }
    pager.HideAllPage();
    EXPECT_TRUE(visibleTexts().isEmpty());
    EXPECT_TRUE(pager.NextButton()->isHidden());
}
}  // namespace
}  // namespace PagesTest

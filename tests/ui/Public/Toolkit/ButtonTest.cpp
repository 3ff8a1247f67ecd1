/*
 * Tests the toolkit's buttons: what they signal, when their timers let a click through and what
 * they paint. Two probe subclasses expose protected timers, so a test can ask whether one is
 * running or fire it by hand. Where real time matters, the tests wait for a condition and then
 * check a lower bound on the elapsed time, which holds up on a slow machine.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QAbstractAnimation>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>

#include "IconButton.h"
#include "PushButton.h"
#include "RankButton.h"
#include "ToolButton.h"
#include "ToolkitTestSupport.h"

namespace {
using ToolkitTest::WaitFor;

class ToolkitButton : public ToolkitTest::WidgetTest
{
};

// Opens the timers to the test.
class ProbeDelayButton : public CDelayButton
{
public:
    using CDelayButton::CDelayButton;
    bool IsWaiting() const { return m_delayTimer.isActive(); }
    // Delivers the timeout at once by passing the running timer's own id to timerEvent. The button
    // must already be waiting, since the id is taken from the active timer.
    void FireDelay()
    {
        QTimerEvent event(m_delayTimer.timerId());
        timerEvent(&event);
    }
};

class ProbeToolButton : public CToolButton
{
public:
    using CToolButton::CToolButton;
    bool IsIntervalRunning() const { return m_intervalTimer.isActive(); }
};

TEST_F(ToolkitButton, PushButtonReportsEnterAndLeave)
{
    CPushButton button(QStringLiteral("OK"));
    QSignalSpy enter(&button, &CPushButton::SignalMouseEnter);
    QSignalSpy leave(&button, &CPushButton::SignalMouseLeave);
    QEnterEvent enterEvent(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // The events are sent straight to the button, so the result does not depend on where the real
    // pointer is.
    QCoreApplication::sendEvent(&button, &enterEvent);
    QEvent leaveEvent(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leaveEvent);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(leave.count(), 1);
}

TEST_F(ToolkitButton, DelayButtonSignalsTwoSecondsAfterRelease)
{
    ProbeDelayButton button(QStringLiteral("Hold"));
    button.resize(60, 24);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QSignalSpy released(&button, &CDelayButton::SignalDelayRelease);
    QElapsedTimer elapsed;
    // Started before the click, so the measured time can only be longer than the real delay, never
    // shorter.
    elapsed.start();
    QTest::mouseClick(&button, Qt::LeftButton);
    // The ordinary click arrives at once; only the separate release signal is held back by the
    // timer.
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(button.IsWaiting());
    EXPECT_EQ(released.count(), 0);
    ASSERT_TRUE(WaitFor([&] { return released.count() > 0; }, std::chrono::milliseconds(30000)));
    // Coarse timers may fire up to 5 % early.
    EXPECT_GE(elapsed.elapsed(), CDelayButton::kReleaseDelayMs * 9 / 10);
    EXPECT_EQ(released.count(), 1);
    EXPECT_FALSE(button.IsWaiting());
}

TEST_F(ToolkitButton, CheckedDelayButtonKeepsWaitingUntilUnchecked)
{
    ProbeDelayButton button(QStringLiteral("Hold"));
    button.setCheckable(true);
    button.resize(60, 24);
    QSignalSpy released(&button, &CDelayButton::SignalDelayRelease);
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_TRUE(button.isChecked());
    // While the button is checked, a timeout neither signals nor stops the timer, however often it
    // fires. The first timeout after unchecking signals once and ends the wait.
    button.FireDelay();
    button.FireDelay();
    EXPECT_EQ(released.count(), 0);
    EXPECT_TRUE(button.IsWaiting());
    button.setChecked(false);
    button.FireDelay();
    EXPECT_EQ(released.count(), 1);
    EXPECT_FALSE(button.IsWaiting());
}

TEST_F(ToolkitButton, ToolButtonSwallowsClicksInsideTheInterval)
{
    ProbeToolButton button;
    button.resize(30, 30);
    button.SetClickIntervalEnable(true);
    button.SetClickInterval(500);
    QSignalSpy clicked(&button, &QToolButton::clicked);
    QElapsedTimer elapsed;
    elapsed.start();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseClick(&button, Qt::LeftButton);
    // On a slow machine the second click may land after the interval and rightly count, so it is
    // judged only when less than 500 ms have passed.
    if (elapsed.elapsed() < 500)
    {
        EXPECT_EQ(clicked.count(), 1);
    }
    ASSERT_TRUE(WaitFor([&] { return !button.IsIntervalRunning(); }));
    // The bound works out at 405 ms, well under the interval of 500, which leaves room for a timer
    // that fires early.
    EXPECT_GE(elapsed.elapsed(), 450 * 9 / 10);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 2);
}

TEST_F(ToolkitButton, ToolButtonWithoutIntervalTakesEveryClick)
{
    ProbeToolButton button;
    button.resize(30, 30);
    // An interval is set but never enabled, so it has no effect: all three clicks pass and no
    // timer starts.
    button.SetClickInterval(500);
    QSignalSpy clicked(&button, &QToolButton::clicked);
    for (int i = 0; i < 3; ++i)
    {
        QTest::mouseClick(&button, Qt::LeftButton);
    }
    EXPECT_EQ(clicked.count(), 3);
    EXPECT_FALSE(button.IsIntervalRunning());
}

TEST_F(ToolkitButton, UserToolButtonKeepsItsValue)
{
    CUserToolButton button;
    EXPECT_FALSE(button.GetData().isValid());
    button.SetData(QVariant(42));
    EXPECT_EQ(button.GetData().toInt(), 42);
}

QImage RenderIcon(CIconButton& button)
{
    QImage image(button.size(), QImage::Format_ARGB32);
    // The white ground makes untouched pixels recognisable. Empty render flags leave out the
    // window background and child widgets, so whatever is not white was painted by the button
    // itself.
    image.fill(Qt::white);
    button.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

TEST_F(ToolkitButton, IconButtonPaintsOnlyItsCentredPixmap)
{
    CIconButton button;
    // A 5-pixel pixmap in 21 pixels leaves (21 - 5) / 2 = 8 on each side, so it covers 8 to 12 and
    // pixel 7 is the first one outside.
    button.resize(21, 21);
    QPixmap pixmap(5, 5);
    pixmap.fill(Qt::black);
    button.SetPixmap(pixmap);
    button.SetIconOpacity(0.0f);
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);

    // Auto-hide off: full opacity whatever the opacity holds; centred on (10, 10).
    QImage image = RenderIcon(button);
    EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(8, 8), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(12, 12), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(7, 10), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));

    // From here on the opacity applies: the stored 0 hides the pixmap, and 1 brings it back in
    // full.
    button.SetAutoHide(true);
    EXPECT_EQ(RenderIcon(button).pixel(10, 10), qRgb(255, 255, 255));
    button.SetIconOpacity(1.0f);
    EXPECT_EQ(RenderIcon(button).pixel(10, 10), qRgb(0, 0, 0));
}

TEST_F(ToolkitButton, IconButtonFadesItsOpacity)
{
    CIconButton button;
    button.SetIconOpacity(1.0f);
    button.AnimateShow(false);
    // The exact comparison is intended: a fade must end on precisely 0 or 1, not merely close to
    // it.
    ASSERT_TRUE(WaitFor([&] { return button.GetIconOpacity() == 0.0f; }));
    button.AnimateShow(true);
    ASSERT_TRUE(WaitFor([&] { return button.GetIconOpacity() == 1.0f; }));
    // Finished animations are released by deferred deletion, so the queue is flushed before
    // checking that none is left as a child of the button.
    ToolkitTest::FlushDeferredDeletes();
    EXPECT_TRUE(button.findChildren<QAbstractAnimation*>().isEmpty());
}

TEST_F(ToolkitButton, RankButtonLevels)
{
    CRankButton rank;
    EXPECT_EQ(rank.GetRank(), 1u);
    QSignalSpy changed(&rank, &CRankButton::RankChanged);
    QSignalSpy clicked(&rank, &CRankButton::ClickRank);
    // Position i in this list holds rank i + 1, so buttons[1] is rank 2.
    const QList<CPushButton*> buttons = rank.findChildren<CPushButton*>();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("Low"));
    EXPECT_EQ(buttons[2]->text(), QStringLiteral("High"));

    const QString filled = qKestrel::ChosenButtonStyle();
    const QString empty;
    EXPECT_FALSE(rank.SetRank(0));
    EXPECT_FALSE(rank.SetRank(4));
    EXPECT_EQ(rank.GetRank(), 1u);
    EXPECT_EQ(buttons[1]->styleSheet(), empty);
    // Setting the rank it already has succeeds but announces no change, whereas 0 and 4 are
    // refused outright.
    EXPECT_TRUE(rank.SetRank(1));
    EXPECT_EQ(changed.count(), 0);

    EXPECT_TRUE(rank.SetRank(3));
    ASSERT_EQ(changed.count(), 1);
    // takeFirst also empties the spy, so the next count starts again from zero.
    EXPECT_EQ(changed.takeFirst().at(0).toUInt(), 3u);
    EXPECT_EQ(buttons[2]->styleSheet(), filled);

    rank.resize(300, 30);
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).toUInt(), 2u);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.takeFirst().at(0).toUInt(), 2u);
    // The style fills every level up to the rank: for rank 2 the first two buttons are filled and
    // the third is not.
    EXPECT_EQ(buttons[0]->styleSheet(), filled);
    EXPECT_EQ(buttons[1]->styleSheet(), filled);
    EXPECT_EQ(buttons[2]->styleSheet(), empty);

    // Clicking the current rank again still emits ClickRank, but not RankChanged, as the value
    // stays 2.
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(clicked.count(), 1);

    rank.SetRankText(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
    EXPECT_EQ(buttons[1]->text(), QStringLiteral("B"));
}
}  // namespace

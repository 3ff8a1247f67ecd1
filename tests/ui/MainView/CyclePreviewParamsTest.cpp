// The cycle settings panel on real widgets: dwell times and slider positions, the cycle type, the
// lock while a cycle runs, closing off its page, and the pop-up drawn offscreen.

#include <gtest/gtest.h>

#include <QCursor>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionSlider>
#include <QTest>

#include "CyclePreviewParams.h"
#include "MainViewTestSupport.h"
#include "Slider.h"

namespace {
using namespace MainViewTest;

class CyclePreviewParamsTest : public LayoutFixture
{
protected:
    // The slider point of a position, in the slider's coordinates.
    static QPoint SliderPoint(CSlider* slider, int position)
    {
        // The option is filled by hand so that the style can place the handle for any position
        // without moving the slider. initFrom brings the widget's rectangle and state but not the
        // range, orientation or position, and without those the handle rectangle would not belong
        // to the position asked for.
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = Qt::Horizontal;
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = position;
        option.sliderValue = position;
        const QRect handle =
            slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
        return handle.center();
    }
};

TEST_F(CyclePreviewParamsTest, DwellTimesByPosition)
{
    CCyclePreviewParams panel(nullptr);
    const KestrelUiForMac::Ui_CyclePreviewCtrl& form = panel.GetForm();
    EXPECT_EQ(panel.objectName(), QStringLiteral("KestrelUiForMac__CyclePreviewCtrl"));
    EXPECT_EQ(form.m_pSliderTime->value(), 0);
    EXPECT_EQ(panel.GetCycleTime(), 20u);
    EXPECT_TRUE(panel.IsMultiWindowCycle());
    EXPECT_EQ(form.m_pSliderTime->maximum(), 4);
    EXPECT_EQ(form.m_pSliderTime->orientation(), Qt::Horizontal);
    // Each row gives the seconds asked for, the slider position expected and the dwell time read
    // back. A request falls to the largest of 20, 40, 60, 180 and 300 that does not exceed it, and
    // anything below 20 takes the first step. So 45 gives position 1 and reads back as 40. The
    // last row is the largest 32-bit unsigned value, which a conversion to int would turn into -1
    // and send to position 0.
    const struct
    {
        unsigned int seconds;
        int position;
        unsigned int dwell;
    } rows[] = {{0, 0, 20},    {20, 0, 20},      {39, 0, 20},          {40, 1, 40},   {45, 1, 40},
                {59, 1, 40},   {60, 2, 60},      {179, 2, 60},         {180, 3, 180}, {299, 3, 180},
                {300, 4, 300}, {100000, 4, 300}, {4294967295u, 4, 300}};
    for (const auto& row : rows)
    {
        panel.SetCycleTime(row.seconds);
        EXPECT_EQ(form.m_pSliderTime->value(), row.position) << row.seconds;
        EXPECT_EQ(panel.GetCycleTime(), row.dwell) << row.seconds;
    }
    // The type is set both ways because the two radio buttons have to exclude each other: choosing
    // one must also clear the other.
    panel.SetCycleType(false);
    EXPECT_FALSE(panel.IsMultiWindowCycle());
    EXPECT_TRUE(form.m_pRadioSingle->isChecked());
    panel.SetCycleType(true);
    EXPECT_TRUE(panel.IsMultiWindowCycle());
    EXPECT_FALSE(form.m_pRadioSingle->isChecked());
}

// The user's choice with the mouse, and none while a cycle runs.
TEST_F(CyclePreviewParamsTest, LockedWhileACycleRuns)
{
    CCyclePreviewParams panel(nullptr);
    panel.show();
    const KestrelUiForMac::Ui_CyclePreviewCtrl& form = panel.GetForm();
    QTest::mouseClick(form.m_pRadioSingle, Qt::LeftButton);
    EXPECT_FALSE(panel.IsMultiWindowCycle());
    // One click has to take the slider straight from position 0 to 3, not one page step towards
    // it, so the dwell time reads 180.
    QTest::mouseClick(form.m_pSliderTime, Qt::LeftButton, {}, SliderPoint(form.m_pSliderTime, 3));
    EXPECT_EQ(panel.GetCycleTime(), 180u);

    // The panel is locked in the state single window and position 3, so input that got through
    // would show: the radio click would bring back the multi-window type, and the slider click or
    // the key would leave a dwell time other than 180.
    panel.SetEnableConfig(false);
    EXPECT_FALSE(form.m_pRadioMore->isEnabled());
    EXPECT_FALSE(form.m_pSliderTime->isEnabled());
    // A label still enabled shows that the controls are locked one by one. Disabling the whole
    // panel would disable its labels too.
    EXPECT_TRUE(form.label_7->isEnabled());
    QTest::mouseClick(form.m_pRadioMore, Qt::LeftButton);
    QTest::mouseClick(form.m_pSliderTime, Qt::LeftButton, {}, SliderPoint(form.m_pSliderTime, 0));
    QTest::keyClick(form.m_pSliderTime, Qt::Key_Right);
    EXPECT_FALSE(panel.IsMultiWindowCycle());
    EXPECT_EQ(panel.GetCycleTime(), 180u);

    panel.SetEnableConfig(true);
    QTest::mouseClick(form.m_pRadioMore, Qt::LeftButton);
    EXPECT_TRUE(panel.IsMultiWindowCycle());
}

// Over its page the panel stays; elsewhere it closes and tells the nearest live view page only,
// passing the playback page between them.
TEST_F(CyclePreviewParamsTest, LosingTheActivationClosesOnlyWithTheCursorOffThePage)
{
    // The pages are nested outer, live, playback, with the panel on the innermost. The outer page
    // is a live view as well, so a notice that climbed too far would be counted there.
    CTestPage outer(IPopWndOwner::OWNER_LIVE_VIEW);
    auto* live = new CTestPage(IPopWndOwner::OWNER_LIVE_VIEW, &outer);
    auto* playback = new CTestPage(IPopWndOwner::OWNER_PLAYBACK, live);
    outer.setGeometry(100, 100, 400, 300);
    live->setGeometry(0, 0, 400, 300);
    playback->setGeometry(0, 0, 400, 300);
    outer.show();
    auto* panel = new CCyclePreviewParams(playback);
    // The outer page spans x from 100 to 500, so the panel at 600 stands beside it and cannot
    // cover the cursor positions used below.
    panel->move(600, 100);
    // The panel has to be the active window first, otherwise there is no activation to lose. The
    // window system changes the active window asynchronously, hence a wait after each request.
    auto deactivate = [&] {
        panel->show();
        panel->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return panel->isActiveWindow(); }));
        outer.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isActiveWindow(); }));
    };
    // The point (10, 290) lies just inside the lower left corner of the 400 x 300 page, global
    // (110, 390).
    QCursor::setPos(playback->mapToGlobal(QPoint(10, 290)));
    deactivate();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(live->Hided() + playback->Hided() + outer.Hided(), 0);

    // Global (5, 5) is left of and above the page, whose corner is at (100, 100).
    QCursor::setPos(QPoint(5, 5));
    deactivate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }));
    EXPECT_EQ(live->Hided(), 1);
    EXPECT_EQ(playback->Hided(), 0);
    EXPECT_EQ(outer.Hided(), 0);

    // Without a live view page above it the panel still closes.
    CTestPage lone(IPopWndOwner::OWNER_PLAYBACK);
    // The cursor is still at (5, 5), off this page too, and activating the outer page takes the
    // activation away from the second panel.
    lone.setGeometry(100, 500, 200, 100);
    lone.show();
    auto* other = new CCyclePreviewParams(&lone);
    other->show();
    other->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->isActiveWindow(); }));
    outer.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !other->isVisible(); }));
    EXPECT_EQ(lone.Hided(), 0);
}

TEST_F(CyclePreviewParamsTest, DrawnOffscreen)
{
    const CScopedAppStyleSheet sheet;
    CCyclePreviewParams panel(nullptr);
    panel.show();
    const QImage image = panel.grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(panel.width(), 285);
    EXPECT_GE(panel.height(), 183);
    // The grey frame around the black panel.
    EXPECT_EQ(image.pixelColor(0, image.height() / 2), QColor(128, 128, 128));  // the style sheet's gray
    // The fifth pixel from the right edge is already past the frame and shows the panel's
    // background.
    EXPECT_EQ(image.pixelColor(image.width() - 5, image.height() / 2), QColor(Qt::black));
    // Every text whole at the default font.
    const KestrelUiForMac::Ui_CyclePreviewCtrl& form = panel.GetForm();
    for (QLabel* label :
         {form.label, form.label_2, form.label_3, form.label_4, form.label_5, form.label_6, form.label_7})
    {
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << label->text().toStdString();
        EXPECT_GE(label->height(), label->fontMetrics().height()) << label->text().toStdString();
        // A label's geometry is relative to the frame around it, so the frame's offset is added
        // before comparing with the panel's own rectangle.
        EXPECT_TRUE(panel.rect().contains(label->geometry().translated(form.frame->pos())))
            << label->text().toStdString();
    }
    for (QRadioButton* radio : {form.m_pRadioSingle, form.m_pRadioMore})
    {
        // The size hint counts the round indicator and its spacing as well as the text, so the
        // text width alone would be too weak a bound.
        EXPECT_GE(radio->width(), radio->sizeHint().width()) << radio->text().toStdString();
    }
    // The labels stand under the slider positions they name.
    for (int position = 0; position <= 4; ++position)
    {
        // Positions 0 to 4 belong to label_2 to label_6 in that order; label and label_7 name no
        // position.
        QLabel* label = QList<QLabel*>{form.label_2, form.label_3, form.label_4, form.label_5, form.label_6}[position];
        // Handle and label are both brought into panel coordinates. The handle may stand at most
        // one label width from the label's centre.
        const int handle = form.m_pSliderTime->mapTo(&panel, SliderPoint(form.m_pSliderTime, position)).x();
        const QRect text = label->geometry().translated(form.frame->pos());
        EXPECT_LE(std::abs(handle - text.center().x()), text.width()) << position;
    }
}
}  // namespace

// The texts and sizes the two small players share, and their sound buttons.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <initializer_list>

#include "BusinessTestSupport.h"
#include "InformationDlg.h"
#include "PlaySlider.h"
#include "PlayWndFrame.h"
#include "SmallPlayerControls.h"
#include "VolumeButton.h"

namespace {
// Step n from 0 up reads as X and 2 to the power n, so 3 gives X8. Below 0 the power moves under a
// fraction bar: -3 gives X1/8, and the minus sign itself is not shown.
TEST(SmallPlayerControls, SpeedStepsReadAsPowersOfTwo)
{
    const struct
    {
        int step;
        const char* text;
    } rows[] = {{0, "X1"}, {1, "X2"}, {2, "X4"}, {3, "X8"}, {-1, "X1/2"}, {-2, "X1/4"}, {-3, "X1/8"}};
    for (const auto& row : rows)
    {
        EXPECT_EQ(CSmallPlayerControls::SpeedText(row.step), QLatin1String(row.text)) << row.step;
    }
}

// Whole days are dropped before the split into hours, minutes and seconds: 90061 is 86400 + 3600 +
// 60 + 1 and reads 01:01:01. A recording of exactly one day therefore reads 00:00:00.
TEST(SmallPlayerControls, TimesWrapAtADay)
{
    const struct
    {
        qint64 seconds;
        const char* text;
    } rows[] = {{0, "00:00:00"},     {59, "00:00:59"},    {3599, "00:59:59"},
                {86399, "23:59:59"}, {86400, "00:00:00"}, {90061, "01:01:01"}};
    for (const auto& row : rows)
    {
        EXPECT_EQ(CSmallPlayerControls::TimeText(row.seconds), QLatin1String(row.text)) << row.seconds;
    }
}

// A level that is neither of the two constants gives an invalid QSize, not a default size. Callers
// can tell the cases apart with isValid().
TEST(SmallPlayerControls, OnlyTheTwoLevelsHaveAVideoSize)
{
    EXPECT_EQ(CSmallPlayerControls::VideoSize(CSmallPlayerControls::SIZE_CIF), QSize(352, 288));
    EXPECT_EQ(CSmallPlayerControls::VideoSize(CSmallPlayerControls::SIZE_4CIF), QSize(704, 576));
    EXPECT_FALSE(CSmallPlayerControls::VideoSize(2).isValid());
    EXPECT_FALSE(CSmallPlayerControls::VideoSize(-1).isValid());
}
}  // namespace

namespace {
// The two sound buttons over a player that opens its sound or cannot: one that cannot is told
// "does not support voice" and keeps the open-sound button; one that can shows the volume of the
// close-sound button.
class SmallPlayerSoundTest : public BusinessTest::CBusinessTest
{
};

TEST_F(SmallPlayerSoundTest, SoundThatCannotOpenIsToldAsNoVoice)
{
    for (const bool opens : {true, false})
    {
        SCOPED_TRACE(opens ? "opens" : "no_voice");
        // The notice outlives a round's dialog, so each round starts by hiding what was left;
        // otherwise Notice() could report an earlier text.
        CInformationDlg::HideInformation();
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        CSmallPlayerControls::Widgets w;
        // The widgets are children of the dialog or of the surface, so the dialog deletes them
        // when the round ends.
        w.surface = new CPlayWndFrame(&dialog);
        w.speedLabel = new QLabel(w.surface);
        w.stateLabel = new QLabel(&dialog);
        w.slider = new CPlaySlider(&dialog);
        // The array holds the addresses of the pointers in w, so the loop below fills the members
        // themselves. It must run before w is handed to the controls.
        QAbstractButton** buttons[] = {&w.play, &w.normal, &w.pause, &w.stop,      &w.slow,
                                       &w.fast, &w.frame,  &w.zoom,  &w.cifButton, &w.fourCifButton};
        for (QAbstractButton** button : buttons)
        {
            *button = new QPushButton(&dialog);
        }
        w.openSound = new CVolumeButton(&dialog);
        w.closeSound = new CVolumeButton(&dialog);
        for (QWidget* widget : std::initializer_list<QWidget*>{w.surface, w.slider, w.openSound, w.closeSound})
        {
            layout->addWidget(widget);
        }
        // Declared before the controls because the openSound call writes to it by reference.
        int asked = 0;
        CSmallPlayerControls::PlayerCalls calls;
        calls.isPlaying = [] { return true; };
        calls.setDisplayRegion = [](float, float, float, float) {};
        calls.openSound = [&asked, opens] {
            ++asked;
            return opens;
        };
        calls.closeSound = [] {};
        calls.setVolume = [](unsigned short) {};
        calls.volume = [] { return static_cast<unsigned short>(0x7FFF); };
        CSmallPlayerControls controls(&dialog, w, calls);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // The started look is what enables the sound button here; without it the click below would
        // have no effect.
        controls.ApplyStartedLook(60);
        ASSERT_TRUE(w.openSound->isEnabled());

        // A press shows the volume pop-up, its sound button asks for sound.
        QTest::mouseClick(w.openSound, Qt::LeftButton);
        ASSERT_TRUE(w.openSound->VolumeWidget()->isVisible());
        QTest::mouseClick(w.openSound->VolumeWidget()->SoundButton(), Qt::LeftButton);
        // One press gives exactly one request, also when the player refuses: a failed opening is
        // not tried again.
        EXPECT_EQ(asked, 1);
        if (opens)
        {
            EXPECT_TRUE(w.closeSound->VolumeWidget()->isVisible());
            EXPECT_NE(Notice(), QStringLiteral("The video file does not support voice."));
        }
        else
        {
            EXPECT_EQ(Notice(), QStringLiteral("The video file does not support voice."));
            EXPECT_FALSE(w.closeSound->VolumeWidget()->isVisible());
            EXPECT_TRUE(w.openSound->isVisible());
            EXPECT_TRUE(Told().isEmpty()) << "a notice only, no event";
        }
        // Both pop-ups are closed before the round's widgets go, so that none stays open over the
        // next round's dialog.
        w.openSound->VolumeWidget()->hide();
        w.closeSound->VolumeWidget()->hide();
    }
}
}  // namespace

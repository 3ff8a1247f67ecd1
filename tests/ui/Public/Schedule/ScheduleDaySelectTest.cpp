/*
 * Checks a pop-up of day check boxes that reports its choice when OK is clicked, with one signal
 * per checked day. Cancel and a press outside close it without a signal and leave the boxes as
 * they were. A constructor flag decides whether the holiday box takes part. The last test builds
 * the pop-up once per translation and measures its texts.
 */
#include "ScheduleDaySelect.h"
#include "ShippedCatalogues.h"

#include "PushButton.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace {
// Collects the first argument of the recorded signals, keeping the order of emission.
std::vector<int> Emitted(const QSignalSpy& spy)
{
    std::vector<int> days;
    for (const QList<QVariant>& call : spy)
    {
        days.push_back(call.at(0).toInt());
    }
    return days;
}

TEST(ScheduleDaySelectTest, OkReportsCheckedDaysInGroupOrder)
{
    ScheduleDaySelect select(nullptr, true);
    QSignalSpy days(&select, &ScheduleDaySelect::CheckedDay);
    select.show();
    // OK with no box checked closes the pop-up and emits nothing.
    select.Ui().pOkBtn->click();
    EXPECT_TRUE(days.isEmpty());
    EXPECT_FALSE(select.isVisible());

    select.Ui().pMonChkBox->setChecked(true);
    select.Ui().pTueChkBox->setChecked(true);
    select.Ui().pFriChkBox->setChecked(true);
    select.show();
    select.Ui().pCancelBtn->click();
    EXPECT_TRUE(days.isEmpty());
    EXPECT_TRUE(select.Ui().pMonChkBox->isChecked());
    select.Ui().pOkBtn->click();
    // The order is that of the button group and not of the numbers: Friday, 5, comes between
    // Monday, 1, and Tuesday, 2.
    EXPECT_EQ((std::vector<int>{1, 5, 2}), Emitted(days));

    days.clear();
    select.Ui().pAllChkBox->setChecked(true);
    select.Ui().pOkBtn->click();
    EXPECT_EQ((std::vector<int>{1, 5, 2, 6, 3, 7, 4, 8}), Emitted(days));
}

TEST(ScheduleDaySelectTest, WithoutHolidayAllChecksTheWeekOnly)
{
    ScheduleDaySelect select(nullptr, false);
    EXPECT_TRUE(select.Ui().pHolidayChkBox->isHidden());
    QSignalSpy days(&select, &ScheduleDaySelect::CheckedDay);
    select.Ui().pAllChkBox->setChecked(true);
    EXPECT_FALSE(select.Ui().pHolidayChkBox->isChecked());
    select.Ui().pSunChkBox->setChecked(false);
    // Clearing a single day leaves the "all" box checked, so the result has to come from the day
    // boxes: Sunday's 7 is missing below.
    EXPECT_TRUE(select.Ui().pAllChkBox->isChecked());
    select.Ui().pOkBtn->click();
    EXPECT_EQ((std::vector<int>{1, 5, 2, 6, 3, 4}), Emitted(days));
    select.Ui().pAllChkBox->setChecked(false);
    EXPECT_FALSE(select.Ui().pMonChkBox->isChecked());
}

TEST(ScheduleDaySelectTest, PressOutsideClosesWithoutReplayAndKeepsTheBoxes)
{
    ScheduleDaySelect select(nullptr, false);
    QSignalSpy days(&select, &ScheduleDaySelect::CheckedDay);
    select.show();
    select.Ui().pWedChkBox->setChecked(true);
    QTest::mousePress(&select, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(select.isVisible());
    EXPECT_FALSE(select.testAttribute(Qt::WA_NoMouseReplay));
    // An open pop-up also receives presses outside its rectangle; here x lies 20 pixels past its
    // width. The earlier press at (2, 2) is inside and must not close it.
    QTest::mousePress(&select, Qt::LeftButton, Qt::NoModifier, QPoint(select.width() + 20, 2));
    EXPECT_FALSE(select.isVisible());
    EXPECT_TRUE(select.testAttribute(Qt::WA_NoMouseReplay));
    EXPECT_TRUE(days.isEmpty());
    EXPECT_TRUE(select.Ui().pWedChkBox->isChecked());
}
// The boxes and buttons show their whole texts in every shipped language.
TEST(ScheduleDaySelectTest, EveryLanguageShowsTheTextsWhole)
{
    const QStringList catalogues = ScheduleTestCatalogues::Paths();
    // With an empty list the loop would check nothing and the test would pass.
    ASSERT_FALSE(catalogues.isEmpty()) << "no catalogue in " << KESTREL_TRANSLATIONS_DIR;
    for (const QString& path : catalogues)
    {
        SCOPED_TRACE(path.toStdString());
        // Installed before the pop-up is built, so that its texts are created in this language. As
        // the earlier local it is also destroyed after the pop-up.
        ScheduleTestCatalogues::CInstalled language;
        ASSERT_TRUE(language.Install(path));
        ScheduleDaySelect select(nullptr, true);
        select.show();
        const KestrelUiForMac::Ui_ScheduleDaySelect& ui = select.Ui();
        for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
                 ui.pAllChkBox, ui.pMonChkBox, ui.pTueChkBox, ui.pWedChkBox, ui.pThuChkBox, ui.pFriChkBox,
                 ui.pSatChkBox, ui.pSunChkBox, ui.pHolidayChkBox, ui.pOkBtn, ui.pCancelBtn})
        {
            // sizeHint() is the room the button wants for its present text and style, so a smaller
            // width would cut the text.
            EXPECT_GE(button->width(), button->sizeHint().width())
                << button->objectName().toStdString() << " " << button->text().toStdString();
            EXPECT_TRUE(select.rect().contains(button->geometry())) << button->objectName().toStdString();
        }
    }
}
}  // namespace

// The alarm-panel placeholder: its band and tab forms with the signals the main window listens to.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "AlarmPanelPlaceholder.h"
#include "PushButton.h"
#include "RegistryTestSupport.h"
#include "ViewStoregeManager.h"

namespace RegistryTest {
namespace {
class PlaceholderTest : public RegistryFixture
{
};

TEST_F(PlaceholderTest, AlarmPanelBandAndTabForms)
{
    // The registry calls the maker that the fixture has registered for type 15.
    auto* panel = qobject_cast<CAlarmEventPlaceholder*>(CViewStoregeManager::Instance()->CreatViewByType(15));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetType(), 15);
    EXPECT_FALSE(panel->IsRaise());
    QSignalSpy maxSize(panel, &CAlarmPanelBase::ShowMaxSize);
    QSignalSpy toTab(panel, &CAlarmPanelBase::ShowAlarmToTab);
    QSignalSpy raise(panel, &CAlarmPanelBase::Raise);
    // Gives the panel the height limit of a band, so that the check after the click can see it
    // lifted.
    panel->setFixedHeight(CAlarmPanelBase::kBandHeight);
    panel->resize(1000, CAlarmPanelBase::kBandHeight);
    panel->show();
    ASSERT_TRUE(Settle([panel]() { return panel->GetTabButton()->isVisible(); }));

    // One click gives both signals: ShowMaxSize from OnMaxsizeState, then ShowAlarmToTab with the
    // page type.
    QTest::mouseClick(panel->GetTabButton(), Qt::LeftButton);
    EXPECT_EQ(maxSize.count(), 1);
    ASSERT_EQ(toTab.count(), 1);
    EXPECT_EQ(toTab.at(0).at(0).toInt(), 15);
    EXPECT_TRUE(panel->IsTabForm());
    EXPECT_GT(panel->maximumHeight(), CAlarmPanelBase::kBandHeight);
    EXPECT_FALSE(panel->GetTabButton()->isVisible());

    panel->OnCloseTab();
    EXPECT_FALSE(panel->IsTabForm());
    EXPECT_EQ(panel->maximumHeight(), CAlarmPanelBase::kBandHeight);
    EXPECT_TRUE(panel->GetTabButton()->isVisible());
    // The panel has no stack as parent, so the click had hidden it; closing the tab must show it
    // again.
    EXPECT_TRUE(panel->isVisible());
    // Called directly, the slot emits ShowMaxSize a second time but not ShowAlarmToTab, which
    // belongs to the button alone.
    panel->OnMaxsizeState();
    EXPECT_EQ(maxSize.count(), 2);
    EXPECT_EQ(toTab.count(), 1);
    // The single Raise comes from OnCloseTab and carries false.
    ASSERT_EQ(raise.count(), 1);
    EXPECT_FALSE(raise.at(0).at(0).toBool());
    panel->hide();
}
}  // namespace
}  // namespace RegistryTest

// The live-view page's bottom bar as it follows the selected window (against the emulator), its
// file nodes, group panel and e-mail button, and the tree's camera state, configuration and time
// actions.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "ClientRestoreMgr.h"
#include "Device.h"
#include "InformationDlg.h"
#include "MainViewBarsTestSupport.h"
#include "SimDevice.h"
#include "Singleton.h"
#include "StreamLookup.h"
#include "StreamStateWnd.h"
#include "SystemCfgMgr.h"
#include "UiSingleton.h"
#include "WarningDlg.h"

namespace {
using BarsTest::CBarsTest;
using Kestrel::CHandle;
using Kestrel::CStream;

// Upper limit for one wait in milliseconds. The waits poll a condition while events are processed
// and end as soon as it holds, so the full 30 seconds pass only on failure.
constexpr int kWaitMs = 30000;

class BottomBarTest : public CBarsTest
{
protected:
    // What the bar shows, in the order of the state table.
    struct Look
    {
        // The rows below expect 0 when the selected window shows nothing, 1 for live preview and 2
        // for instant playback.
        int state;
        bool previewCtrl;
        bool slider;
        bool date;
        bool fileBar;
        bool snapshot;
        bool record;
        // An int rather than a bool so that a row can leave it out. Rows that pass true or false
        // rely on the conversion to 1 or 0.
        int volume;             // -1: not checked
        const char* recordTip;  // null: not checked
        int start;
    };
    // Forces one refresh of the bar and then compares the widgets with the expected row. The trace
    // puts the row's name into each failure message, since many rows share these lines.
    void ExpectLook(const Look& look, const std::string& row)
    {
        SCOPED_TRACE(row);
        CBarsTest::m_host->bottom->UpdateBottomState();
        BarsTest::CBarHost& h = *m_host;
        EXPECT_EQ(int(h.bottom->GetState()), look.state);
        // isVisible() is true only when the ancestors are visible too, so the visibility checks
        // depend on the page having been shown in SetUp.
        EXPECT_EQ(h.previewCtrl->isVisible(), look.previewCtrl);
        EXPECT_EQ(h.slider->isVisible(), look.slider);
        EXPECT_EQ(h.date->isVisible(), look.date);
        EXPECT_EQ(h.fileBar->isVisible(), look.fileBar);
        EXPECT_EQ(h.snapshot->isEnabled(), look.snapshot);
        EXPECT_EQ(h.record->isEnabled(), look.record);
        if (look.volume >= 0)
        {
            EXPECT_EQ(h.volume->isEnabled(), look.volume == 1);
        }
        if (look.recordTip != nullptr)
        {
            EXPECT_EQ(h.record->toolTip(), QString::fromLatin1(look.recordTip));
        }
        EXPECT_EQ(h.start->GetState(), look.start);
    }
};

TEST_F(BottomBarTest, TheBarFollowsTheSelectedWindowsState)
{
    CPreviewPlayWnd* wnd = AddBarWindow(QDateTime::currentDateTime());
    CPreviewPlayWnd* idle = AddBarWindow(QDateTime::currentDateTime());
    // No window is selected and none is previewing, so the start button is expected in state 0.
    ExpectLook({0, true, false, true, false, false, false, -1, nullptr, 0}, "nothing selected");

    Start(wnd, m_lobby);
    idle->SingleClick();
    // The selected window is idle, yet the start button is expected in state 1: it reflects that
    // some window on the page is working, here wnd, and not the selection. The other controls
    // follow the selected window and stay disabled.
    ExpectLook({0, true, false, true, false, false, false, false, nullptr, 1}, "a window that shows nothing");

    wnd->SingleClick();
    ExpectLook({1, true, false, true, false, true, true, true, "Start Recording", 1}, "live preview");

    // The same handler starts and stops recording, depending on the window's current state. The
    // change arrives later, so both calls are followed by a wait before the tool tip is checked.
    m_host->bottom->OnLocalRecordBtnClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->IsLocalRecord(); }, kWaitMs)) << Told().join("; ").toStdString();
    ExpectLook({1, true, false, true, false, true, true, true, "Stop Recording", 1}, "recording the preview");
    m_host->bottom->OnLocalRecordBtnClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wnd->IsLocalRecord(); }, kWaitMs));

    // Instant playback: the slider shows the window's search.
    CInstantPlayback* playback = CMainViewInstantBar::InstantOf(wnd);
    wnd->SwitchState();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->GetWndState() == 1; }, kWaitMs));
    // Snapshot, record and volume are read from the window and its playback at this moment. The
    // row therefore checks that the bar mirrors them, whatever values the playback has reached.
    ExpectLook({2, true, true, true, false, wnd->IsEnableSnapshot(), wnd->IsEnableRecord(), playback->IsPlaybacking(),
                "Start Recording", 1},
               "instant playback");
    EXPECT_EQ(m_host->instant->CurrentPlaybackSearch(), playback->GetPlaybackPtr());

    // A file node of the tree hides the preview tool bar, slider and calendar in any state.
    m_barPage->itemType = qKestrel::ITEM_SNAPSHOTS;
    // The state stays 2 because the window is still in instant playback; the node type changes
    // just what is visible. The buttons keep their enabled flags even while their frame is hidden.
    ExpectLook({2, false, false, false, true, wnd->IsEnableSnapshot(), wnd->IsEnableRecord(), playback->IsPlaybacking(),
                nullptr, 1},
               "SnapShots node");
    // Back to a camera node, otherwise the rows below would still find the preview tool bar
    // hidden.
    m_barPage->itemType = qKestrel::ITEM_STREAM;

    // Selecting the live window back hides the slider.
    wnd->SwitchState();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->GetWndState() == 0; }, kWaitMs));
    ExpectLook({1, true, false, true, false, true, true, true, "Start Recording", 1}, "live again");
    Stop(wnd);
    ExpectLook({0, true, false, true, false, false, false, false, nullptr, 0}, "stopped");
}

TEST_F(BottomBarTest, AZeroChannelKeepsSnapshotAndSoundOff)
{
    CHandle<CStream> zero;
    // The loop has no break, so the last zero channel found is used. With none in the list the
    // handle stays empty and the assertion after the loop ends the test.
    for (const CHandle<CStream>& stream : m_core.Streams())
    {
        if (StreamIsZeroChannel(stream))
        {
            zero = stream;
        }
    }
    ASSERT_FALSE(zero.IsEmpty());
    CPreviewPlayWnd* wnd = AddBarWindow(QDateTime::currentDateTime());
    wnd->SingleClick();
    struct Row
    {
        const char* name;
        bool zero;
    };
    // Both rows run in the same window, zero channel first, so the second row also proves that
    // snapshot and volume are enabled again afterwards. Recording is expected to be available in
    // both.
    for (const Row& row : {Row{"zero channel", true}, Row{"camera after it", false}})
    {
        Start(wnd, row.zero ? zero : m_gate);
        ExpectLook({1, true, false, true, false, !row.zero, true, row.zero ? 0 : 1, "Start Recording", 1}, row.name);
        Stop(wnd);
    }
}

TEST_F(BottomBarTest, CycleAndLayoutButtonsFollowTheCycles)
{
    CPreviewPlayWnd* wnd = AddBarWindow(QDateTime::currentDateTime());
    wnd->SingleClick();
    struct Row
    {
        bool multiCycle;
        bool windowCycles;
        bool layoutEnabled;
        const char* cycleTip;
    };
    // The layout button is disabled only in the row where the whole page cycles. The tip depends
    // on cycling of the selected window, which the last two rows share.
    const std::vector<Row> rows = {{false, false, true, "Start Cycling"},
                                   {false, true, true, "Stop Cycling"},
                                   {true, true, false, "Stop Cycling"}};
    for (const Row& row : rows)
    {
        m_barPage->multiCycle = row.multiCycle;
        // Emptied for each row, so a window number inserted by one row does not count as cycling
        // in the next.
        m_pool.cycling.clear();
        if (row.windowCycles)
        {
            m_pool.cycling.insert(wnd->GetWndNOInMaiview());
        }
        m_host->bottom->UpdateBottomState();
        EXPECT_EQ(m_host->cutMore->isEnabled(), row.layoutEnabled) << row.cycleTip;
        EXPECT_EQ(m_host->cycle->toolTip(), QString::fromLatin1(row.cycleTip));
    }
}

TEST_F(BottomBarTest, FileNodesShowTheirBrowsersAndTheGroupPanelCollapses)
{
    AddBarWindow(QDateTime::currentDateTime())->SingleClick();
    const QModelIndex group = m_model->index(0, 0);
    const int rows = m_model->rowCount(group);
    ASSERT_GE(rows, 2);
    // The file nodes are the last two children of the group, clips before snapshots. With five
    // rows, clips is row 3 and snapshots is row 4, while row 0 serves as the camera.
    const QModelIndex clips = m_model->index(rows - 2, 0, group);
    const QModelIndex snapshots = m_model->index(rows - 1, 0, group);
    const QModelIndex camera = m_model->index(0, 0, group);

    // The fake page answers the item type from this field and not from the index passed to the
    // bar, so the two must be set together and must agree.
    m_barPage->itemType = qKestrel::ITEM_SNAPSHOTS;
    m_host->bottom->OnGroupSelectionChanged(snapshots);
    EXPECT_EQ(m_host->stack->currentWidget(), m_host->pictures);
    EXPECT_TRUE(m_host->snapshots->isVisible());
    EXPECT_FALSE(m_host->clips->isVisible());
    EXPECT_FALSE(m_host->date->isVisible());
    EXPECT_FALSE(m_host->previewCtrl->isVisible());
    EXPECT_TRUE(m_host->fileBar->isVisible());
    EXPECT_EQ(m_host->snapshots->groupsShown, 1);
    m_host->bottom->OnSaveBtnClicked();
    m_host->bottom->OnRemoveBtnClicked();
    EXPECT_EQ(m_host->snapshots->saves, 1);
    EXPECT_EQ(m_host->snapshots->removals, 1);
    // Save and remove must reach the browser on display alone, so the hidden one has counted
    // nothing.
    EXPECT_EQ(m_host->clips->saves + m_host->clips->removals, 0);

    m_barPage->itemType = qKestrel::ITEM_CLIPS;
    m_host->bottom->OnGroupSelectionChanged(clips);
    EXPECT_TRUE(m_host->clips->isVisible());
    EXPECT_FALSE(m_host->snapshots->isVisible());
    m_host->bottom->OnSaveBtnClicked();
    EXPECT_EQ(m_host->clips->saves, 1);
    // Still 1 from the first half of the test: after the switch to clips, the save went to the
    // clip browser.
    EXPECT_EQ(m_host->snapshots->saves, 1);

    m_barPage->itemType = qKestrel::ITEM_STREAM;
    m_host->bottom->OnGroupSelectionChanged(camera);
    EXPECT_EQ(m_host->stack->currentWidget(), m_host->playArea);
    EXPECT_TRUE(m_host->date->isVisible());
    EXPECT_TRUE(m_host->previewCtrl->isVisible());
    EXPECT_FALSE(m_host->fileBar->isVisible());

    // An invalid index changes nothing.
    m_host->bottom->OnGroupSelectionChanged(QModelIndex());
    EXPECT_EQ(m_host->stack->currentWidget(), m_host->playArea);

    EXPECT_TRUE(m_host->group->isVisible());
    // The button toggles: this click collapses the panel and the second one brings it back.
    m_host->shrink->click();
    EXPECT_TRUE(m_host->bottom->IsGroupHidden());
    EXPECT_FALSE(m_host->group->isVisible());
    m_host->shrink->click();
    EXPECT_TRUE(m_host->group->isVisible());
}

TEST_F(BottomBarTest, EmailWithUntouchedSettingsAsksToConfigureThem)
{
    Kestrel::CEmailCfg* cfg = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetEmailCfg();
    ASSERT_NE(cfg, nullptr);
    // Emptied so that the settings count as not configured, whatever was loaded before.
    cfg->Clear();
    std::vector<QString> asked;
    // Stands in for the user and answers every message with 0. Texts are collected only from
    // questions, so a plain warning does not add to the count checked below.
    CWarningDlg::SetAnswerProvider([&](const QString&, const QString& text, bool question) {
        if (question)
        {
            asked.push_back(text);
        }
        return 0;
    });
    m_host->bottom->OnSendEmailBtnClicked();
    // The provider holds a reference to the local vector, so it is removed before the assertions,
    // one of which can leave the function early.
    CWarningDlg::SetAnswerProvider(nullptr);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front(), QStringLiteral("Do you want to configure email?"));
    EXPECT_TRUE(Told().isEmpty()) << Told().join("; ").toStdString();
}

class StreamActionsTest : public CBarsTest
{
protected:
    // Takes the named device offline, drops its open connections and waits until the client no
    // longer counts it as logged in. A failed ASSERT returns only from this helper, which is why
    // callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void TakeOffline(const char* name)
    {
        const CHandle<Kestrel::CDevice> device = m_core.Device(name);
        ASSERT_TRUE(m_core.SetOnline(name, false));
        ASSERT_TRUE(m_core.DropConnections(name));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !device->IsLogin(); }, kWaitMs));
    }
};

TEST_F(StreamActionsTest, CameraStateFromTheTreeShowsTheWindowAndTellsAFailedRead)
{
    CStreamStateWnd stateWnd;
    m_host->actions->SetStreamStateWnd(&stateWnd);

    // A key of no camera: nothing.
    m_host->actions->OnGroupMenuShowState(0xFFFFFF0u);
    EXPECT_FALSE(stateWnd.isVisible());

    m_host->actions->OnGroupMenuShowState(m_lobby->GetLSH());
    EXPECT_TRUE(stateWnd.isVisible());
    EXPECT_TRUE(stateWnd.IsUpdating());
    EXPECT_EQ(stateWnd.pos(), m_barPage->statePos);
    EXPECT_TRUE(Told().isEmpty()) << Told().join("; ").toStdString();
    // Hidden again so that the visibility check after the failed read can be satisfied only by the
    // second call.
    stateWnd.hide();

    // The device offline: the failure is told and the window still shows.
    ASSERT_NO_FATAL_FAILURE(TakeOffline("IPC-Gate"));
    m_host->actions->OnGroupMenuShowState(m_gate->GetLSH());
    EXPECT_TRUE(stateWnd.isVisible());
    ASSERT_FALSE(Told().isEmpty());
    EXPECT_TRUE(Told().back().startsWith(QStringLiteral("Get stream state failed. "))) << Told().back().toStdString();
    ASSERT_TRUE(m_core.SetOnline("IPC-Gate", true));
}

TEST_F(StreamActionsTest, TimeFromTheTreeIsToldOnlyWhenTheDeviceTookIt)
{
    m_host->actions->OnGroupMenuCheckTime(m_lobby->GetLSH());
    EXPECT_EQ(Notice(), QStringLiteral("Synchronize time successful.")) << Told().join("; ").toStdString();
    const int64_t now = int64_t(time(nullptr));
    // The reference time is taken after the call and both clocks count whole seconds, so a
    // difference of up to five seconds in either direction is accepted.
    EXPECT_LE(std::llabs(m_core.Sim().Find("DVR-Lobby")->DeviceNow() - now), 5);

    // Clears the success notice of the first call; if it stayed, the check that no success is told
    // for the offline device would fail.
    CInformationDlg::HideInformation();
    ASSERT_NO_FATAL_FAILURE(TakeOffline("IPC-Gate"));
    m_host->actions->OnGroupMenuCheckTime(m_gate->GetLSH());
    EXPECT_NE(Notice(), QStringLiteral("Synchronize time successful."));
    EXPECT_FALSE(Told().isEmpty());
    ASSERT_TRUE(m_core.SetOnline("IPC-Gate", true));

    // A key of no camera: nothing told.
    const int told = Told().size();
    m_host->actions->OnGroupMenuCheckTime(0xFFFFFF0u);
    // Compares counts because the failed call above has already left messages in the list.
    EXPECT_EQ(Told().size(), told);
}

TEST_F(StreamActionsTest, CameraConfigurationLeavesFullScreenOnlyInTheSameWindow)
{
    ClientRestoreMgr* restore = CUiSingleton<ClientRestoreMgr>::Instance();
    struct Row
    {
        int configWindow;  // -1: not placed
        int ownWindow;
        bool same;
    };
    // The expected answer is true when both pages are recorded in the same window. A configuration
    // page with no record counts as being in window 0: {-1, 0} gives true and {-1, 1} gives false.
    const std::vector<Row> rows = {{0, 0, true}, {1, 1, true}, {1, 0, false}, {-1, 0, true}, {-1, 1, false}};
    for (const Row& row : rows)
    {
        restore->Clear();
        // The records own the parentless windows they are given.
        restore->RecordWnd(0, new QWidget, nullptr);
        restore->RecordWnd(1, new QWidget, nullptr);
        // With -1 no value is inserted at all, which is how the row expresses a page without a
        // recorded place.
        if (row.configWindow >= 0)
        {
            restore->InsertValue(row.configWindow, 0, CMainViewStreamActions::kStreamConfigPageType);
        }
        restore->InsertValue(row.ownWindow, 0, m_barPage->GetPageType());
        EXPECT_EQ(m_host->actions->IsMainViewAndStreamConfigInSameFrame(), row.same)
            << row.configWindow << " " << row.ownWindow;
    }
    // The records belong to a singleton that outlives the test, so they are cleared again at the
    // end.
    restore->Clear();
}
}  // namespace

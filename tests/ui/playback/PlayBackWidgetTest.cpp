// The playback page against the emulated DVR: its state after construction, the selection on a
// layout change and the refused layout, the close question only while something plays, the
// time-bar click that starts and then moves a window, synchronous playback of windows 0..3 (the
// start from row 1, the adopted speed, "Synchronizing" in the other windows of a pause), stop all
// a search of two checked cameras that fills the bar, plays both windows and lists the files in a
// window's download dialog, a playback played to the end of its last file, and a picture of the page
// with four playing windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QToolButton>
#include <QtTest/QTest>

#include <memory>

#include "CalendarWidget.h"
#include "DevSimConfig.h"
#include "InformationDlg.h"
#include "ChartView.h"
#include "InterfaceSplitManager.h"
#include "ModelManager.h"
#include "MultiTimeSlider.h"
#include "PlaybackDownLoad.h"
#include "PlaybackGroupModel.h"
#include "PlaybackTestSupport.h"
#include "ScreenTest.h"
#include "StandardItemModel.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "UserMgr.h"
#include "UiTestHelpers.h"
#include "WarningDlg.h"

using KestrelPlaybackTest::Install;
using KestrelPlaybackTest::PictureTime;
using KestrelPlaybackTest::RemoteOf;
using KestrelTest::WaitFor;

namespace {
class PlayBackWidgetTest : public KestrelUiTest::CScreenTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override { return KestrelPlaybackTest::LobbyOptions(); }

    void SetUp() override
    {
        // The page takes its camera tree's model from the registry, which the base set-up builds.
        CPlaybackGroupModel::RegisterModelMaker();
        KestrelUiTest::CScreenTest::SetUp();
        ASSERT_TRUE(KestrelPlaybackTest::InstallLayoutFiles());
        m_page = std::make_unique<CPlayBackWidget>(nullptr);
    }

    void TearDown() override
    {
        m_page.reset();
        CWarningDlg::SetAnswerProvider(nullptr);
        KestrelUiTest::CScreenTest::TearDown();
        CModelManager::SetModelMaker(CModelManager::MODEL_PLAYBACK_GROUP, {});
    }

    // A moment all `channels` cameras recorded for four minutes.
    long Moment(int channels)
    {
        const long moment = KestrelPlaybackTest::CommonRecordedMoment(m_core, channels, 240);
        EXPECT_GT(moment, 0) << "no common recorded stretch";
        return moment;
    }

    bool Open(int w) { return m_page->Private()->IsOpen(w); }

    bool Shows(int w) { return PictureTime(*m_page, w) >= 0; }

    // The window's pause button is shown once its start was handled.
    bool Started(int w) { return Open(w) && m_page->Window(w)->Controls().pauseActionEnabled && Shows(w); }

    void Click(int row, long t) { m_page->Form().m_pMultiTimeSlider->toEmitMouseClick(row, t); }

    std::unique_ptr<CPlayBackWidget> m_page;
};
}  // namespace

TEST_F(PlayBackWidgetTest, AfterConstructionWindowZeroIsSelectedInFourWindowsAndThePlayButtonsAreOff)
{
    const auto& ui = m_page->Form();
    EXPECT_EQ(m_page->GetType(), 5);
    EXPECT_EQ(m_page->GetPopWndOwnerKind(), IPopWndOwner::OWNER_PLAYBACK);
    EXPECT_EQ(m_page->Private()->m_nSelectWnd, 0);
    EXPECT_EQ(m_page->Private()->m_pSplitManager->GetCurrentSplitType(), qKestrel::struSplitTypeData::SPLIT_2X2_4);
    EXPECT_TRUE(ui.m_pSynchronousChkBox->isEnabled());
    for (QWidget* button : std::initializer_list<QWidget*>{ui.m_pBtnStartPlay, ui.m_pBtnStopPlay, ui.m_pBtnSlowPlay,
                                                           ui.m_pBtnFastPlay, ui.m_pBtnFramePlay, ui.m_pVolumeBtn})
    {
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    }
    const QStringList names = ui.m_pMultiTimeSlider->GetChartNames();
    ASSERT_EQ(names.size(), 16);
    EXPECT_EQ(names.front(), QStringLiteral("Window01"));
    EXPECT_EQ(names.at(9), QStringLiteral("Window10"));
    EXPECT_EQ(names.back(), QStringLiteral("Window16"));
    EXPECT_EQ(m_page->Window(8)->TitleText(), QStringLiteral(" Window09:"));
    EXPECT_EQ(m_page->Window(15)->property("title").toString(), QStringLiteral(" Window16:"));
    EXPECT_EQ(m_page->Window(3)->objectName(), QStringLiteral("pPlaybackWnd3"));
    EXPECT_TRUE(m_page->IsEnableSwitch());
}

TEST_F(PlayBackWidgetTest, ALayoutChangeMovesOnlyASelectionOutsideItAndMoreThanSixteenWindowsAreRefused)
{
    CPlayBackWidgetPrivate* d = m_page->Private();
    d->SetSelectWnd(12);
    m_page->OnCutBtnNumClicked(qKestrel::struSplitTypeData::SPLIT_3X3_9);
    EXPECT_EQ(d->m_nSelectWnd, 0);
    EXPECT_FALSE(m_page->Form().m_pSynchronousChkBox->isEnabled());
    d->SetSelectWnd(5);
    m_page->OnCutBtnNumClicked(qKestrel::struSplitTypeData::SPLIT_3X3_9);
    EXPECT_EQ(d->m_nSelectWnd, 5);
    m_page->OnCutBtnNumClicked(qKestrel::struSplitTypeData::SPLIT_2X2_4);
    EXPECT_EQ(d->m_nSelectWnd, 0);
    EXPECT_TRUE(m_page->Form().m_pSynchronousChkBox->isEnabled());

    QStringList told;
    CWarningDlg::SetAnswerProvider([&told](const QString&, const QString& text, bool) {
        told << text;
        return 1;
    });
    d->SetSelectWnd(2);
    m_page->OnCutBtnNumClicked(qKestrel::struSplitTypeData::SPLIT_5X5_25);
    EXPECT_EQ(told, QStringList{QStringLiteral("Playback window count cannot more than 16.")});
    EXPECT_EQ(d->m_pSplitManager->GetCurrentSplitType(), qKestrel::struSplitTypeData::SPLIT_2X2_4);
    EXPECT_EQ(d->m_nSelectWnd, 2);

    // Any custom layout of at most 16 windows selects window 0.
    QVector<qKestrel::struSplitTypeData::SplitType> custom;
    d->m_pSplitManager->GetCustomLayoutType(custom);
    for (auto type : custom)
    {
        const int windows = d->m_pSplitManager->GetWndCountByType(type);
        if (windows > 0 && windows <= 16)
        {
            d->SetSelectWnd(1);
            m_page->OnCutBtnNumClicked(type);
            EXPECT_EQ(d->m_nSelectWnd, 0) << int(type);
            break;
        }
    }
}

TEST_F(PlayBackWidgetTest, ClosingAsksOnlyWhileSomethingPlaysAndARefusalChangesNothing)
{
    int asked = 0;
    int answer = 0;
    CWarningDlg::SetAnswerProvider([&](const QString&, const QString& text, bool question) {
        ++asked;
        EXPECT_TRUE(question);
        EXPECT_EQ(text, QStringLiteral("Do you want to stop playback?"));
        return answer;
    });
    EXPECT_TRUE(m_page->IsClose());
    EXPECT_EQ(asked, 0);

    const long moment = Moment(1);
    ASSERT_TRUE(Install(m_core, *m_page, 0, 1, moment));
    Click(0, moment);
    ASSERT_TRUE(WaitFor([&] { return Started(0); }));
    EXPECT_FALSE(m_page->IsEnableSwitch());
    EXPECT_FALSE(m_page->IsClose());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(Open(0));
    answer = 1;
    EXPECT_TRUE(m_page->IsClose());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(RemoteOf(*m_page, 0), nullptr) << "the reset page holds no playback";
    EXPECT_TRUE(m_page->IsEnableSwitch());
}

TEST_F(PlayBackWidgetTest, ATimeBarClickStartsAWindowAndASecondClickMovesIt)
{
    const long moment = Moment(1);
    ASSERT_TRUE(Install(m_core, *m_page, 0, 1, moment));
    Click(0, moment);
    ASSERT_TRUE(WaitFor([&] { return Started(0); }));
    EXPECT_LT(std::abs(PictureTime(*m_page, 0) - moment), 30);
    // The page's own buttons follow the selected window.
    EXPECT_TRUE(m_page->Form().m_pBtnStartPlay->isEnabled());
    EXPECT_EQ(m_page->Form().m_pBtnStartPlay->toolTip(), QStringLiteral("Pause"));
    EXPECT_TRUE(m_page->Form().m_pBtnStopPlay->isEnabled());
    const size_t stops = m_core.OperationRowsOfType(801).size();

    Click(0, moment + 150);
    ASSERT_TRUE(WaitFor([&] { return PictureTime(*m_page, 0) >= moment + 148; }));
    EXPECT_TRUE(Open(0));
    EXPECT_EQ(m_core.OperationRowsOfType(801).size(), stops) << "moved, not restarted";

    // A row without a playback object, and one outside the page, change nothing.
    Click(6, moment);
    Click(16, moment);
    EXPECT_EQ(RemoteOf(*m_page, 6), nullptr);
}

// The bar follows the selected window's play time: its red time and its centre line (the play
// head) move with the window, a zoom keeps the play head in the middle, a move by hand is not
// undone by the next update, and after a click the bar waits at the sought time.
TEST_F(PlayBackWidgetTest, TheTimeBarFollowsTheSelectedWindowThroughAZoomAndKeepsAUsersMove)
{
    m_page->resize(1024, 768);
    m_page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
    const long moment = Moment(1);
    ASSERT_TRUE(Install(m_core, *m_page, 0, 1, moment));
    CMultiTimeSlider* bar = m_page->Form().m_pMultiTimeSlider;
    const QDate day = QDateTime::fromSecsSinceEpoch(moment).date();
    bar->SetTimeRange(day, day.addDays(1));  // as a search of those days sets it
    Click(0, moment);
    ASSERT_TRUE(WaitFor([&] { return Started(0); }));
    CMultiChartView* view = bar->GetChartView();
    const auto centre = [&] {
        const CChartAxis& axis = view->m_horizontalAxis;
        return bar->GetRangeStart().toSecsSinceEpoch() + qint64((axis.GetMinimum() + axis.GetMaximum()) / 2);
    };
    const auto follows = [&] {
        const long shown = PictureTime(*m_page, 0);
        return shown > moment && std::abs(centre() - shown) <= 1 &&
               view->GetMidText() == QDateTime::fromSecsSinceEpoch(centre()).toString("yyyy-MM-dd hh:mm:ss");
    };
    ASSERT_TRUE(WaitFor(follows)) << view->GetMidText().toStdString() << " " << PictureTime(*m_page, 0);
    const QString before = view->GetMidText();
    ASSERT_TRUE(WaitFor([&] { return follows() && view->GetMidText() != before; })) << "the red time moves on";

    // Zoomed in twice and out once: the play head stays in the middle of the shown span.
    const double span = view->m_horizontalAxis.GetMaximum() - view->m_horizontalAxis.GetMinimum();
    bar->OnSlotZoomIn();
    bar->OnSlotZoomIn();
    bar->OnSlotZoomOut();
    EXPECT_LT(view->m_horizontalAxis.GetMaximum() - view->m_horizontalAxis.GetMinimum(), span);
    EXPECT_TRUE(WaitFor(follows));

    // A step by hand is kept through the next updates.
    bar->MoveLeft();
    bar->OnSlotReleaseMove();
    const qint64 moved = centre();
    ASSERT_LT(moved, PictureTime(*m_page, 0) - 1);
    QTest::qWait(1000);  // three on-screen time updates
    EXPECT_EQ(centre(), moved);
    // ... and after a while the bar follows again.
    EXPECT_TRUE(WaitFor(follows, std::chrono::milliseconds(10000)));

    // A click 150 s on: the bar is at once at the new time and never goes back to the old one.
    const long sought = PictureTime(*m_page, 0) + 150;
    Click(0, sought);
    EXPECT_LE(std::abs(centre() - sought), 1);
    bool wentBack = false;
    ASSERT_TRUE(WaitFor([&] {
        wentBack = wentBack || centre() < sought - 5;
        return PictureTime(*m_page, 0) >= sought - 2 && follows();
    }));
    EXPECT_FALSE(wentBack);
}

// A remote playback that the device's loss ends says so: the window's notice of the broken
// playback, not only a black window with no time.
TEST_F(PlayBackWidgetTest, APlaybackEndedByTheDevicesLossIsTold)
{
    const long moment = Moment(1);
    ASSERT_TRUE(Install(m_core, *m_page, 0, 1, moment));
    Click(0, moment);
    ASSERT_TRUE(WaitFor([&] { return Started(0); }));
    ASSERT_TRUE(m_core.SetOnline("DVR-Lobby", false));
    ASSERT_TRUE(m_core.DropConnections("DVR-Lobby"));
    const QString told = QStringLiteral("Network exception occurs during VOD, VOD is terminated.");
    const auto notice = [] {
        CInformationDlg* dialog = CInformationDlg::Current();
        return dialog != nullptr && dialog->isVisible() ? dialog->ShownText() : QString();
    };
    EXPECT_TRUE(WaitFor([&] { return !Open(0) && notice().contains(told); }))
        << "open " << Open(0) << ", told: " << notice().toStdString();
    EXPECT_TRUE(m_page->Window(0)->Controls().playActionEnabled);
    m_core.SetOnline("DVR-Lobby", true);
}

// The device cuts its recordings into files of a few seconds, so that one is played to its end soon.
class ShortFilesPlayBackWidgetTest : public PlayBackWidgetTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options = KestrelPlaybackTest::LobbyOptions();
        options.configure = [](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                device.recordFileSeconds = 6;
            }
        };
        return options;
    }
};

// A playback that reaches the end of the last recording found ends as a stop does, and the window
// says so: its label followed directly by the notice.
TEST_F(ShortFilesPlayBackWidgetTest, APlaybackPlayedToTheEndOfTheLastRecordingIsTold)
{
    const long moment = KestrelPlaybackTest::CommonRecordedMoment(m_core, 1, 2);
    ASSERT_GT(moment, 0);
    auto* remote = new Kestrel::CPlaybackRemote;
    m_page->Private()->SetPlaybackRemote(0, remote);
    m_page->Window(0)->SetStream(m_core.Stream("DVR-Lobby", 1));
    std::vector<Kestrel::CPlaybackFile*> files;
    ASSERT_TRUE(remote->FindRocordFiles(files, moment, moment + 1, 255, Kestrel::LockedType::ALL, ""));
    ASSERT_FALSE(files.empty());
    ASSERT_LE(files.back()->m_tEnd - moment, 8) << "a short last file";
    m_page->Private()->m_mapRecordFiles[0] = files;

    Click(0, moment);
    ASSERT_TRUE(WaitFor([&] { return Started(0); }));
    const QString told = QStringLiteral(" Window01:Playback complete.");
    const auto notice = [] {
        CInformationDlg* dialog = CInformationDlg::Current();
        return dialog != nullptr && dialog->isVisible() ? dialog->ShownText() : QString();
    };
    EXPECT_TRUE(WaitFor([&] { return !Open(0) && notice().contains(told); }))
        << "open " << Open(0) << ", told: " << notice().toStdString();
    const auto& controls = m_page->Window(0)->Controls();
    EXPECT_TRUE(controls.playActionEnabled);
    EXPECT_FALSE(controls.pauseActionEnabled);
    EXPECT_FALSE(controls.enabled[KestrelPlayback::CtlStop]);
    EXPECT_TRUE(controls.playShown);
}

TEST_F(PlayBackWidgetTest, InStepARowOneClickStartsWindowsZeroToThreeAdoptsWindowThreesSpeedAndAPauseSynchronizes)
{
    const long moment = Moment(4);
    for (int w = 0; w < 4; ++w)
    {
        ASSERT_TRUE(Install(m_core, *m_page, w, w + 1, moment));
    }
    // Window 3 plays alone, one step faster.
    Click(3, moment);
    ASSERT_TRUE(WaitFor([&] { return Started(3); }));
    ASSERT_TRUE(RemoteOf(*m_page, 3)->Fast());
    ASSERT_TRUE(WaitFor([&] { return RemoteOf(*m_page, 3)->GetPlayer().GetSpeed() == 1; }));

    m_page->Form().m_pSynchronousChkBox->setChecked(true);
    ASSERT_TRUE(m_page->Private()->IsSyncPlayback());
    Click(1, moment + 20);
    ASSERT_TRUE(WaitFor([&] { return Started(0) && Started(1) && Started(2) && Started(3); }));
    EXPECT_EQ(RemoteOf(*m_page, 1)->GetPlayer().GetSpeed(), 1) << "window 1 takes window 3's step";

    // A pause given in window 0 reaches the group.
    m_page->Window(0)->OnPause();
    ASSERT_TRUE(WaitFor([&] {
        for (int w = 0; w < 4; ++w)
        {
            if (!m_page->Window(w)->Controls().playShown)
            {
                return false;
            }
        }
        return true;
    }));
    EXPECT_TRUE(m_page->Window(0)->PlayAction()->isEnabled());
    EXPECT_FALSE(m_page->Window(0)->TitleText().contains(QStringLiteral("Synchronizing")));
    for (int w = 1; w < 4; ++w)
    {
        SCOPED_TRACE(w);
        EXPECT_TRUE(m_page->Window(w)->TitleText().endsWith(QStringLiteral("(Synchronizing)")))
            << m_page->Window(w)->TitleText().toStdString();
        EXPECT_FALSE(m_page->Window(w)->PlayAction()->isEnabled());
        EXPECT_FALSE(m_page->Window(w)->Button("playback_pPlayBtn")->isEnabled());
    }
    // The page's play button plays the paused selected window again.
    m_page->Form().m_pBtnStartPlay->click();
    ASSERT_TRUE(WaitFor([&] { return !m_page->Window(1)->Controls().playShown; }));
    EXPECT_FALSE(m_page->Window(1)->TitleText().contains(QStringLiteral("Synchronizing")));

    // In the nine-window layout a click on row 1 moves window 1 alone.
    m_page->OnCutBtnNumClicked(qKestrel::struSplitTypeData::SPLIT_3X3_9);
    const long before0 = PictureTime(*m_page, 0);
    Click(1, moment + 200);
    ASSERT_TRUE(WaitFor([&] { return PictureTime(*m_page, 1) >= moment + 198; }));
    EXPECT_LT(PictureTime(*m_page, 0), moment + 190) << before0;
}

TEST_F(PlayBackWidgetTest, SwitchingStepOnWhileTheSelectedWindowShowsNoPictureLeavesTheOthersWhereTheyAre)
{
    const long moment = Moment(2);
    ASSERT_TRUE(Install(m_core, *m_page, 0, 1, moment));
    ASSERT_TRUE(Install(m_core, *m_page, 1, 2, moment));
    Click(1, moment + 100);
    ASSERT_TRUE(WaitFor([&] { return Started(1); }));
    ASSERT_EQ(m_page->Private()->m_nSelectWnd, 0);
    ASSERT_LT(PictureTime(*m_page, 0), 0);
    const long shown = PictureTime(*m_page, 1);

    m_page->Form().m_pSynchronousChkBox->setChecked(true);
    EXPECT_TRUE(m_page->Private()->IsSyncPlayback());
    ASSERT_TRUE(WaitFor([&] { return PictureTime(*m_page, 1) >= shown + 2; }));
    EXPECT_LT(PictureTime(*m_page, 1), shown + 30) << "window 1 plays on from where it was";
    EXPECT_TRUE(Open(1));
    for (const QString& text : m_events.Texts())
    {
        EXPECT_FALSE(text.contains(QStringLiteral("Synchronizing"))) << text.toStdString();
    }
    m_page->Form().m_pSynchronousChkBox->setChecked(false);
    EXPECT_FALSE(m_page->Private()->IsSyncPlayback());
}

TEST_F(PlayBackWidgetTest, AfterAUserSwitchWhatTheNewUserMayNotPlayBackStops)
{
    const long moment = Moment(1);
    ASSERT_TRUE(Install(m_core, *m_page, 0, 1, moment));
    Click(0, moment);
    ASSERT_TRUE(WaitFor([&] { return Started(0); }));
    m_page->OnUpdate();
    EXPECT_TRUE(Open(0)) << "the super user may";
    ASSERT_NE(m_core.AddUser("viewer", 2), nullptr);
    ASSERT_TRUE(m_core.LoginAs("viewer"));
    ASSERT_FALSE(Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->VerifyCurUserPermis(
        7, unsigned(m_page->Window(0)->StreamLSH())));
    m_page->OnUpdate();
    ASSERT_TRUE(WaitFor([&] { return !Open(0) && m_page->Window(0)->Controls().playShown; }));
}

// Without the remote playback right a click on the window's bar row and the window's own play
// button each say why nothing plays; in step the refused windows stay stopped without a word.
TEST_F(PlayBackWidgetTest, WithoutThePlaybackRightTheBarAndThePlayButtonOnlyTellSo)
{
    const long moment = Moment(2);
    ASSERT_TRUE(Install(m_core, *m_page, 0, 1, moment));
    ASSERT_TRUE(Install(m_core, *m_page, 1, 2, moment));
    QStringList notices;
    QObject::connect(m_facade.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, m_page.get(),
                     [&](const QString& text, const QPointer<QWidget>&, bool) { notices << text; });
    ASSERT_NE(m_core.AddUser("viewer", 2), nullptr);
    ASSERT_TRUE(m_core.LoginAs("viewer"));
    const QString refusal = qKestrel::ConvertToUnicode(m_core.Stream("DVR-Lobby", 1)->GetName().c_str(), false) +
                            QStringLiteral(" No remote playback privilege.");

    Click(0, moment);
    EXPECT_EQ(notices, QStringList{refusal});
    m_page->Window(0)->Button("playback_pPlayBtn")->click();
    EXPECT_EQ(notices, (QStringList{refusal, refusal}));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Open(0));
    EXPECT_TRUE(m_page->Window(0)->Controls().playShown);

    notices.clear();
    m_page->Form().m_pSynchronousChkBox->setChecked(true);
    ASSERT_TRUE(m_page->Private()->IsSyncPlayback());
    Click(1, moment);
    QCoreApplication::processEvents();
    EXPECT_TRUE(notices.isEmpty()) << notices.join(QStringLiteral("; ")).toStdString();
    EXPECT_FALSE(Open(0));
    EXPECT_FALSE(Open(1));
}

TEST_F(PlayBackWidgetTest, StopAllStopsPausedPlaybacksToo)
{
    m_page->OnStopAllPlayback();  // nothing plays: nothing happens
    const long moment = Moment(2);
    ASSERT_TRUE(Install(m_core, *m_page, 0, 1, moment));
    ASSERT_TRUE(Install(m_core, *m_page, 1, 2, moment));
    Click(0, moment);
    Click(1, moment);
    ASSERT_TRUE(WaitFor([&] { return Started(0) && Started(1); }));
    m_page->Window(1)->OnPause();
    ASSERT_TRUE(WaitFor([&] { return m_page->Window(1)->Controls().playShown; }));
    m_page->Form().m_pStopAllBtn->click();
    ASSERT_TRUE(WaitFor([&] { return !Open(0) && !Open(1); }));
    ASSERT_TRUE(WaitFor([&] {
        return m_page->Window(0)->Controls().playShown && m_page->Window(1)->Controls().playShown &&
               m_page->Window(1)->TimeText() == QStringLiteral("0000-00-00 00:00:00");
    }));
    EXPECT_FALSE(m_page->Form().m_pBtnStopPlay->isEnabled());
}

TEST_F(PlayBackWidgetTest, ThePageWithFourPlayingWindows)
{
    m_page->resize(1024, 768);
    m_page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
    const long moment = Moment(4);
    const QDate day = QDateTime::fromSecsSinceEpoch(moment).date();
    m_page->Form().m_pMultiTimeSlider->SetTimeRange(day, day);  // as a search of that day sets it
    for (int w = 0; w < 4; ++w)
    {
        ASSERT_TRUE(Install(m_core, *m_page, w, w + 1, moment));
        Click(w, moment);
    }
    ASSERT_TRUE(WaitFor([&] { return Started(0) && Started(1) && Started(2) && Started(3); }));
    // The bar's red time and play head at the selected window's time.
    EXPECT_TRUE(WaitFor([&] {
        return m_page->Form().m_pMultiTimeSlider->GetChartView()->GetMidText() == m_page->Window(0)->TimeText();
    }));
    // A few pictures drawn and the time labels ticking.
    ASSERT_TRUE(WaitFor([&] { return m_page->Window(3)->TimeText() != QStringLiteral("0000-00-00 00:00:00"); }));
    for (int w = 0; w < 4; ++w)
    {
        EXPECT_TRUE(m_page->Window(w)->isVisible());
        EXPECT_GT(m_page->Window(w)->width(), 200);
    }
    EXPECT_FALSE(m_page->Window(4)->isVisible());
    const QByteArray folder = qgetenv("KESTREL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
    {
        // Pictures on the surfaces: the shown time moved on.
        const QString shown = m_page->Window(0)->TimeText();
        WaitFor([&] { return m_page->Window(0)->TimeText() != shown; });
        QDir().mkpath(QString::fromLocal8Bit(folder));
        m_page->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/CPlayBackWidget.png"));
    }
}

TEST_F(PlayBackWidgetTest, SearchingTwoCheckedCamerasFillsTheBarPlaysBothAndTheDownloadDialogListsTheFiles)
{
    m_page->resize(1024, 768);
    m_page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
    CPlaybackGroupModel* model = m_page->GroupModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(m_page->Form().m_pRecordTypeComboBox->count(), 9);
    // A day on which the first camera recorded, whatever the hour now.
    const int64_t recorded = m_core.RecordedBegin("DVR-Lobby", 120);
    ASSERT_GT(recorded, 0);
    const QDate day = QDateTime::fromSecsSinceEpoch(recorded).date();
    m_page->Form().m_pCalendarWidget->SetSelectedDate(day, day);
    for (int channel : {1, 2})
    {
        const QModelIndex row = model->GetStreamIndex(m_core.Stream("DVR-Lobby", channel));
        ASSERT_TRUE(row.isValid());
        model->setData(row, int(Qt::Checked), Qt::CheckStateRole);
    }
    ASSERT_EQ(model->CheckedStreamIndexes().size(), 2);

    m_page->Form().m_pSearchBtn->click();  // returns when the busy box has closed

    CPlayBackWidgetPrivate* d = m_page->Private();
    ASSERT_FALSE(d->m_mapRecordFiles.value(0).empty());
    ASSERT_FALSE(d->m_mapRecordFiles.value(1).empty());
    EXPECT_EQ(d->m_mapRecordCopies.value(0).size(), d->m_mapRecordFiles.value(0).size());
    CMultiTimeSlider* bar = m_page->Form().m_pMultiTimeSlider;
    EXPECT_FALSE(bar->getTimeByName(bar->GetChartNames().at(0)).isEmpty());
    EXPECT_FALSE(bar->getTimeByName(bar->GetChartNames().at(1)).isEmpty());
    EXPECT_TRUE(bar->getTimeByName(bar->GetChartNames().at(2)).isEmpty());
    // The search unchecks the tree and starts both windows; pictures reach their surfaces.
    EXPECT_TRUE(model->CheckedStreamIndexes().isEmpty());
    ASSERT_TRUE(WaitFor([&] { return Started(0) && Started(1); }));
    EXPECT_FALSE(Open(2));
    const QByteArray folder = qgetenv("KESTREL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
    {
        WaitFor([&] { return m_page->Window(1)->TimeText() != QStringLiteral("0000-00-00 00:00:00"); });
        QDir().mkpath(QString::fromLocal8Bit(folder));
        m_page->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/CPlayBackWidgetSearched.png"));
    }

    // The download dialog of a playing window lists the files its search found.
    CPlaybackWnd* wnd = m_page->Window(0);
    EXPECT_EQ(wnd->DownLoadDialog(), nullptr);
    ASSERT_TRUE(WaitFor([&] { return wnd->DownLoadAction()->isEnabled(); }));
    wnd->DownLoadAction()->trigger();
    CPlaybackDownLoad* dialog = wnd->DownLoadDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    const int files = int(d->m_mapRecordFiles.value(0).size());
    ASSERT_TRUE(WaitFor([&] { return dialog->FileModel()->rowCount() == files; }));
    EXPECT_TRUE(dialog->GetTitle().contains(QString::fromStdString(m_core.Stream("DVR-Lobby", 1)->GetName())));
    // A second command keeps the one dialog; the window's reset hides it.
    wnd->DownLoadAction()->trigger();
    EXPECT_EQ(wnd->DownLoadDialog(), dialog);
    ASSERT_TRUE(WaitFor([&] { return dialog->FileModel()->rowCount() == files; }));
    wnd->Reset();
    EXPECT_EQ(wnd->DownLoadDialog(), dialog);
    EXPECT_FALSE(dialog->isVisible());
}

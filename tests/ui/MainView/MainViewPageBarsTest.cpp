// The bars on the real live view page: instant playback of the selected window from the page's
// bottom bar with the device's tags, the page's calendar marks and the file nodes of its tree.

#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <tuple>
#include <vector>

#include "CalendarWidget.h"
#include "ChartSeriesKinds.h"
#include "ChartView.h"
#include "MainViewBarsTestSupport.h"
#include "MainViewGroupTree.h"
#include "MainViewMulit.h"
#include "MainViewPageBars.h"
#include "SimDevice.h"
#include "TagName.h"

namespace {
// Upper limit for each wait below. qWaitFor returns as soon as its condition holds, so the long
// limit costs time only when a test fails.
constexpr int kWaitMs = 30000;

// Builds a live view page with four play windows, each with its own instant playback. The windows
// belong to m_owned although the page shows them, and TearDown depends on that split.
class PageBarsTest : public PlayWndTest::CPlayWndTest
{
protected:
    void SetUp() override
    {
        PlayWndTest::CPlayWndTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so its failure has
        // to be checked here before anything is built on it.
        if (HasFatalFailure())
        {
            return;
        }
        m_model = std::make_unique<CMainviewGroupModel>();
        // The maker is static, so it is set just for the construction of the page and emptied
        // again right after it. Left in place it would carry over into later tests.
        CMainViewPageBars::SetLocalFileBrowserMaker(
            [](bool, QWidget* parent) -> ILocalFileBrowser* { return new BarsTest::CFakeFileBrowser(parent); });
        m_view = std::make_unique<CMainViewMulit>();
        CMainViewPageBars::SetLocalFileBrowserMaker({});
        m_view->GroupTree()->SetGroupModel(m_model.get());
        m_view->resize(1280, 760);
        m_view->show();
        QVector<CPreviewPlayWnd*> windows;
        for (int i = 0; i < 4; ++i)
        {
            m_owned.push_back(std::make_unique<CPreviewPlayWnd>(i));
            CPreviewPlayWnd* wnd = m_owned.back().get();
            auto playback = std::make_unique<CInstantPlayback>(wnd);
            // The raw pointer is taken before the move gives the playback to its window. It stays
            // valid as long as that window lives in m_owned.
            m_playbacks.push_back(playback.get());
            wnd->SetInstantPlayback(std::move(playback));
            m_pool.windows.push_back(wnd);
            windows.append(wnd);
        }
        m_view->SetAvaliablePlayWnd(windows);
        m_view->SetLayoutType(qKestrel::struSplitTypeData::SPLIT_2X2_4);
        m_view->OpenView();
        for (CInstantPlayback* playback : m_playbacks)
        {
            playback->SetPage(m_view.get());
        }
    }
    void TearDown() override
    {
        for (auto& wnd : m_owned)
        {
            wnd->StopPreview();
        }
        // The page holds the windows in its play area; the container, here the test, owns them.
        m_view->SetAvaliablePlayWnd({});
        // A window that is still a child of the page would be deleted by the page's destructor and
        // then a second time by m_owned. Taking away the parent has to come before m_view.reset().
        for (auto& wnd : m_owned)
        {
            wnd->setParent(nullptr);
        }
        m_view.reset();
        m_owned.clear();
        m_pool.windows.clear();
        // The tree uses the model through a raw pointer, so the model goes after the page.
        m_model.reset();
        PlayWndTest::CPlayWndTest::TearDown();
    }
    devsim::CSimDevice* Dvr() { return m_core.Sim().Find("DVR-Lobby"); }
    // Start of a recorded stretch in seconds since the epoch. The test counts its tag, its clock
    // and its click from this value.
    int64_t RecordedBegin() { return m_core.RecordedBegin("DVR-Lobby", 180); }
    const KestrelUiForMac::Ui_CMainViewMulitWndClass& Form() const { return m_view->Form(); }

    std::unique_ptr<CMainviewGroupModel> m_model;
    std::unique_ptr<CMainViewMulit> m_view;
    std::vector<std::unique_ptr<CPreviewPlayWnd>> m_owned;
    // Not owned. Index i belongs to the window m_owned[i], and the pointers are dead once m_owned
    // is cleared.
    std::vector<CInstantPlayback*> m_playbacks;
};

TEST_F(PageBarsTest, InstantPlaybackFromThePagesBarWithTags)
{
    const int64_t begin = RecordedBegin();
    ASSERT_GT(begin, 0);
    // The playback's "now" lies 40 s into the stretch, and the tag below is set at 30 s, so the
    // tag is 10 s in the past when the playback starts.
    const QDateTime pinned = QDateTime::fromSecsSinceEpoch(begin + 40);
    devsim::RecLabel added;
    // A name outside ASCII, written as UTF-8 bytes, shows that the tag text survives the way to
    // the device and back to the slider.
    const QString name = QString::fromUtf8("\xE5\x8C\x97\xE9\x97\xA8");
    ASSERT_TRUE(
        Dvr()->Recordings().AddLabel(1, begin + 30, qKestrel::TagNameToDevice(name), Dvr()->DeviceNow(), &added));

    CPreviewPlayWnd* wnd = m_owned[1].get();
    m_playbacks[1]->SetClock([pinned] { return pinned; });
    m_view->SetSelectedPlayWnd(wnd, true);
    Kestrel::CHandle<Kestrel::CStream> lobby = m_lobby;
    ASSERT_TRUE(m_view->UiStartStreamPreview(lobby, wnd)) << Told().join("; ").toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->IsPreviewing(); }, kWaitMs));
    m_view->UpdateBottomState();
    // A window in live preview has no time to slide along. The slider is expected only after
    // SwitchState below.
    EXPECT_FALSE(Form().m_pTimeSlider->isVisible());
    EXPECT_TRUE(Form().m_pBtnSnapshot->isEnabled());

    // The selection asked the recording-days worker: the calendar marks the camera's days.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Form().m_pDate->GetCalendarWidget()->DayTicks(0).isEmpty(); }, kWaitMs));
    EXPECT_TRUE(Form().m_pDate->GetCalendarWidget()->DayTicks(0).contains(QDate::currentDate()));

    // The stretch may have begun before midnight, so the bar gets the day of the pinned time and
    // does not rely on today. This comes before the switch to playback.
    m_view->Bars()->InstantBar()->SetCalenderDate(pinned.date());
    wnd->SwitchState();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_playbacks[1]->GetPlaybackState() == 1; }, kWaitMs))
        << Told().join("; ").toStdString();
    m_view->UpdateBottomState();
    EXPECT_TRUE(Form().m_pTimeSlider->isVisible());
    QStringList names;
    for (const auto& tag : Form().m_pTimeSlider->GetTagSeries()->GetTags())
    {
        names << tag.name;
    }
    EXPECT_TRUE(names.contains(name)) << names.join(", ").toStdString();

    // A click on the page's slider plays from there.
    m_view->Bars()->InstantBar()->OnTimeSliderClicked(time_t(begin + 90));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const time_t osd = m_playbacks[1]->Playback()->GetPlayer().GetOSDTime();
            // The lower bound rules out a position before the click. The 40 s above it leave room
            // for the playback to run on between two polls.
            return osd >= begin + 90 && osd < begin + 130;
        },
        kWaitMs));

    // The tree's SnapShots node: the snapshot browser and the file tool bar.
    const QModelIndex group = m_model->index(0, 0);
    // The node is found as the last child of the first group: with 5 children it is row 4. Row 0,
    // chosen further down, leads back to the play area.
    const QModelIndex snapshots = m_model->index(m_model->rowCount(group) - 1, 0, group);
    Form().m_pGroupTree->setCurrentIndex(snapshots);
    EXPECT_EQ(Form().m_pStackedWidget->currentWidget(), Form().m_pPagePicture);
    EXPECT_TRUE(Form().m_pFrameSnapshot->isVisible());
    EXPECT_FALSE(Form().m_pDate->isVisible());
    Form().m_pGroupTree->setCurrentIndex(m_model->index(0, 0, group));
    EXPECT_EQ(Form().m_pStackedWidget->currentWidget(), Form().m_pPagePlayArea);
    // Window 1 is still playing back, so the slider returns together with the play area.
    EXPECT_TRUE(Form().m_pTimeSlider->isVisible());
}

TEST_F(PageBarsTest, DigitalZoomStopsThe3DPositioningOfAShownPtzPanel)
{
    m_view->SetPTZWnd(m_panel.get());
    CPreviewPlayWnd* wnd = m_owned[0].get();
    // The zoom signal reaches a hidden panel first and must stop nothing. The same signal with the
    // panel shown then gives exactly one stop.
    m_panel->hide();
    emit wnd->SignalOpenEZoom();
    EXPECT_TRUE(m_panel->patternStops.empty());
    m_panel->resize(205, 390);
    m_panel->show();
    emit wnd->SignalOpenEZoom();
    ASSERT_EQ(m_panel->patternStops.size(), 1u);
    EXPECT_EQ(m_panel->patternStops.front(), std::make_tuple(false, false, true));

    const QPoint strip = Form().m_pFramePlayState->mapToGlobal(QPoint(0, 0));
    // The panel stands on the play state strip with its lower edge, 2 pixels in from the left. Its
    // height is the 390 set above, so a strip at (0, 700) gives (2, 310).
    EXPECT_EQ(m_view->GetPTZPos(), QPoint(strip.x() + 2, strip.y() - 390));
}
}  // namespace

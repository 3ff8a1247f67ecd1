// Instant playback in a live play window against the emulated DVR, driven by a small page that
// does what the live-view page does: on the switch it searches the camera's day, on the search's
// finish it fills its time bar and plays from the configured seconds before now (a pinned clock).

#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

#include "InstantPlayback.h"
#include "PlayWndTestSupport.h"
#include "SimDevice.h"
#include "Singleton.h"
#include "SystemCfgMgr.h"
#include "VideoOverlay.h"
#include "VideoSurface.h"

namespace {
using Kestrel::CHandle;
using Kestrel::CStream;
using PlayWndTest::CFakePage;

constexpr int kWaitMs = 30000;

// The live-view page's part in instant playback: search on the switch, time bar and start on the
// finish of the selected window's search, a click on the time bar.
class CInstantPage : public CFakePage, public IInstantPlaybackPage
{
public:
    void SetTimeSlider(time_t t) override { sliderTimes.push_back(t); }

    void Attach(CPreviewPlayWnd* wnd, CInstantPlayback* playback)
    {
        QObject::connect(wnd, &CPreviewPlayWnd::SwitchToPlayBack, this, [this, wnd, playback] {
            playback->StopPlayback();
            CHandle<CStream> camera = wnd->GetPreviewStream();
            QDate day = calendarDay;
            if (!playback->GetPlaybackPtr()->StartSearch(camera, day))
            {
                ++refusedSearches;
            }
        });
        QObject::connect(playback->GetPlaybackPtr(), &CPlayBackSearch::SearchFinish, this,
                         [this, wnd, playback](int index) {
                             if (index != wnd->GetWndNOInMaiview() || selected != wnd)
                             {
                                 return;
                             }
                             playback->GetPlaybackPtr()->GetResult(barFiles);
                             playback->GetPlaybackPtr()->GetTagFiles(barTags);
                             playback->OnUpdateDownLoadTag();
                             playback->RecordPlaybackStartTime();
                             playback->PlaybackFromStartTime();
                         });
    }
    void OnTimeSliderClicked(CInstantPlayback* playback, time_t t)
    {
        SetTimeSlider(t);
        playback->StartPlayBack(long(t));
    }

    QDate calendarDay;
    int refusedSearches = 0;
    std::vector<time_t> sliderTimes;
    std::vector<PlaybackFilePtr> barFiles;
    std::vector<PlaybackFilePtr> barTags;
};

class InstantPlaybackTest : public PlayWndTest::CPlayWndTest
{
protected:
    void SetUp() override
    {
        PlayWndTest::CPlayWndTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        auto page = std::make_unique<CInstantPage>();
        m_instantPage = page.get();
        page->groups = m_page->groups;
        page->resize(1300, 320);
        page->show();
        m_page = std::move(page);
        m_cfg = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
        m_savedBack = m_cfg->GetInstantPlaybackTime();
        m_cfg->SetInstantPlaybackTime(30);
    }
    void TearDown() override
    {
        if (m_cfg != nullptr)
        {
            m_cfg->SetInstantPlaybackTime(m_savedBack);
        }
        PlayWndTest::CPlayWndTest::TearDown();
    }

    // A recorded stretch of at least two minutes of the lobby camera within the last day.
    int64_t RecordedBegin()
    {
        devsim::CSimDevice* dvr = m_core.Sim().Find("DVR-Lobby");
        const int64_t now = dvr->DeviceNow();
        for (const devsim::RecFile& f : dvr->Recordings().Files("", 1, now - 86400, now, now))
        {
            if (f.end - f.begin >= 120 && f.end <= now - 5)
            {
                return f.begin;
            }
        }
        return -1;
    }

    CInstantPage* m_instantPage = nullptr;
    Kestrel::CSystemCfg* m_cfg = nullptr;
    uint32_t m_savedBack = 0;
};

TEST(InstantPlaybackSpeedText, StepsReadAsThePlayerShowsThem)
{
    const std::vector<std::pair<int, const char*>> rows = {{-3, "1/8x"}, {-2, "1/4x"}, {-1, "1/2x"}, {0, "1x"},
                                                           {1, "2x"},    {2, "4x"},    {3, "8x"},    {5, "x"}};
    for (const auto& row : rows)
    {
        EXPECT_EQ(CInstantPlayback::GetSpeedSting(row.first), QString::fromLatin1(row.second)) << row.first;
    }
}

TEST_F(InstantPlaybackTest, SwitchSearchesTheDayAndPlaysFromTheSecondsBeforeNow)
{
    const int64_t begin = RecordedBegin();
    ASSERT_GT(begin, 0);
    CPreviewPlayWnd* wnd = AddWindow();
    Start(wnd, m_lobby);
    wnd->SingleClick();
    ASSERT_EQ(m_instantPage->selected, wnd);

    auto owned = std::make_unique<CInstantPlayback>(wnd);
    CInstantPlayback* playback = owned.get();
    wnd->SetInstantPlayback(std::move(owned));
    // The pinned clock: "now" is 40 s into the recording, so playback starts 30 s earlier.
    const QDateTime pinned = QDateTime::fromSecsSinceEpoch(begin + 40);
    playback->SetClock([pinned] { return pinned; });
    m_instantPage->calendarDay = pinned.date();
    m_instantPage->Attach(wnd, playback);

    CPreviewPlayBottom* bar = wnd->PlayBottom();
    wnd->SwitchState();
    EXPECT_EQ(bar->GetState(), CPreviewPlayBottom::StatePlayback);
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 1; }, kWaitMs))
        << Told().join("; ").toStdString();
    EXPECT_EQ(m_instantPage->refusedSearches, 0);
    EXPECT_FALSE(m_instantPage->barFiles.empty()) << "segments on the time bar";
    EXPECT_EQ(playback->GetPlaybackStart(), time_t(begin + 10));
    ASSERT_FALSE(m_instantPage->sliderTimes.empty());
    EXPECT_EQ(m_instantPage->sliderTimes.front(), time_t(begin + 10)) << "the bar is set before the first picture";
    EXPECT_EQ(bar->preview_pBtnPlay->toolTip(), "Pause");
    EXPECT_EQ(wnd->actPbStart->text(), "Pause");
    EXPECT_TRUE(bar->preview_pBtnStop->isEnabled());
    EXPECT_TRUE(wnd->actPbFast->isEnabled());
    EXPECT_TRUE(playback->IsPlaybacking());
    EXPECT_TRUE(wnd->PlaybackSurface()->isVisible());
    EXPECT_FALSE(wnd->PreviewSurface()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->PlaybackSurface()->CurrentPicture() != nullptr; }, kWaitMs));
    wnd->grab().save("/tmp/shots/instant-playback.png");

    // Play in state 1 pauses; in 8 it resumes at normal speed.
    wnd->PlaybackStartPlay();
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 8; }, kWaitMs));
    EXPECT_EQ(bar->preview_pBtnPlay->toolTip(), "Normal Play");
    EXPECT_FALSE(bar->preview_pBtnFast->isEnabled());
    EXPECT_FALSE(wnd->actPbFast->isEnabled());
    wnd->PlaybackStartPlay();
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 13; }, kWaitMs));
    EXPECT_EQ(bar->preview_pBtnPlay->toolTip(), "Pause");
    EXPECT_TRUE(bar->preview_pBtnFast->isEnabled());

    // Speed label after two slow steps.
    wnd->PlaybackSlow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 11; }, kWaitMs));
    wnd->PlaybackSlow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->SpeedLabel()->Label()->text() == "1/4x"; }, kWaitMs));

    // A click on the time bar moves the running playback.
    m_instantPage->OnTimeSliderClicked(playback, time_t(begin + 70));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const time_t osd = playback->Playback()->GetPlayer().GetOSDTime();
            return osd >= begin + 70 && osd < begin + 110;
        },
        kWaitMs));

    // Stop, then play starts again from the instant-playback start.
    wnd->PlaybackStopPlay();
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 5; }, kWaitMs));
    EXPECT_EQ(bar->preview_pBtnPlay->toolTip(), "Play");
    EXPECT_FALSE(bar->preview_pBtnStop->isEnabled());
    EXPECT_FALSE(wnd->actPbStop->isEnabled());
    wnd->PlaybackStartPlay();
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 1; }, kWaitMs));

    // Back to live: the remote stops and the live surface shows again.
    wnd->SwitchState();
    EXPECT_EQ(bar->GetState(), CPreviewPlayBottom::StatePreview);
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 5; }, kWaitMs));
    EXPECT_TRUE(wnd->PreviewSurface()->isVisible());
    EXPECT_FALSE(playback->IsPlaybacking());
}

TEST_F(InstantPlaybackTest, AQuickTagIsAddedAndTheTagsRefreshed)
{
    const int64_t begin = RecordedBegin();
    ASSERT_GT(begin, 0);
    CPreviewPlayWnd* wnd = AddWindow();
    Start(wnd, m_lobby);
    wnd->SingleClick();
    auto owned = std::make_unique<CInstantPlayback>(wnd);
    CInstantPlayback* playback = owned.get();
    wnd->SetInstantPlayback(std::move(owned));
    const QDateTime pinned = QDateTime::fromSecsSinceEpoch(begin + 40);
    playback->SetClock([pinned] { return pinned; });
    m_instantPage->calendarDay = pinned.date();
    m_instantPage->Attach(wnd, playback);

    // Nothing plays: a quick tag does nothing.
    QSignalSpy finish(playback->GetPlaybackPtr(), &CPlayBackSearch::SearchFinish);
    wnd->OnSlotQuickAddTag();
    wnd->SwitchState();
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 1; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->Playback()->GetPlayer().GetOSDTime() > 0; }, kWaitMs));
    ASSERT_EQ(finish.count(), 1);
    const size_t before = m_instantPage->barTags.size();

    wnd->OnSlotQuickAddTag();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finish.count() == 2; }, kWaitMs)) << Told().join("; ").toStdString();
    EXPECT_EQ(finish.at(1).at(0).toInt(), -1) << "a refresh";
    std::vector<PlaybackFilePtr> tags;
    ASSERT_TRUE(playback->GetPlaybackPtr()->GetTagFiles(tags));
    EXPECT_EQ(tags.size(), before + 1);
}
}  // namespace

namespace {
TEST_F(InstantPlaybackTest, AClipAndASnapshotOfThePlayback)
{
    const int64_t begin = RecordedBegin();
    ASSERT_GT(begin, 0);
    CPreviewPlayWnd* wnd = AddWindow();
    Start(wnd, m_lobby);
    wnd->SingleClick();
    auto owned = std::make_unique<CInstantPlayback>(wnd);
    CInstantPlayback* playback = owned.get();
    wnd->SetInstantPlayback(std::move(owned));
    const QDateTime pinned = QDateTime::fromSecsSinceEpoch(begin + 40);
    playback->SetClock([pinned] { return pinned; });
    m_instantPage->calendarDay = pinned.date();
    m_instantPage->Attach(wnd, playback);
    wnd->SwitchState();
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback->GetPlaybackState() == 1; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->PlaybackSurface()->CurrentPicture() != nullptr; }, kWaitMs));

    wnd->PlaybackRecord();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->actPbRecord->text() == "Stop Recording"; }, kWaitMs))
        << Told().join("; ").toStdString();
    EXPECT_TRUE(wnd->IsRecord());
    EXPECT_EQ(wnd->PlayBottom()->preview_pBtnPlaybackRecord->toolTip(), "Stop Recording");
    wnd->PlaybackRecord();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->actPbRecord->text() == "Start Recording"; }, kWaitMs));
    EXPECT_FALSE(wnd->IsRecord());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Notice().isEmpty(); }, kWaitMs)) << "the saved clip's path";
    EXPECT_TRUE(QFileInfo::exists(Notice())) << Notice().toStdString();

    wnd->PlaybackSnapshot();
    ASSERT_EQ(m_instantPage->snapshots.size(), 1u) << Told().join("; ").toStdString();
    EXPECT_TRUE(QFileInfo::exists(m_instantPage->snapshots.front()));
}
}  // namespace

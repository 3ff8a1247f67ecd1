// Smart search on a playing window of the page against the emulated DVR: "Start" without an area,
// a search that runs to its end (the area goes, the hits stay on the time bar) and one cancelled
// (the area stays), stepping from hit to hit, the sensitivity shared by every window's menu, and
// draw-area mode, the whole picture and "Close Analysis" through the page's frame.
#include <gtest/gtest.h>

#include <QActionGroup>
#include <QToolButton>

#include <algorithm>

#include "ChaseDialog.h"
#include "ChartSeriesKinds.h"
#include "MultiTimeSlider.h"
#include "NextModal.h"
#include "PlaybackSearchRules.h"
#include "PlaybackSearchThread.h"
#include "PlaybackSmartTestSupport.h"
#include "SmartMenu.h"
#include "Slider.h"

using namespace KestrelPlaybackTest;
using KestrelPlayback::CSmartArea;
using KestrelTest::WaitFor;

namespace {
bool NoArea(const CSmartArea& area)
{
    return !area.allArea && area.left == -1 && area.top == -1 && area.right == -1 && area.bottom == -1;
}

int MaskBytes(const CPlaybackWnd& wnd)
{
    int set = 0;
    for (const auto& row : wnd.AnalysisMask())
    {
        for (unsigned char byte : row)
        {
            set += byte;
        }
    }
    return set;
}

class PlaybackSmartTest : public CSmartPageTest
{
protected:
    // The segments of a time level on window 0's row.
    int Segments(int level) const
    {
        const auto segments = m_page->Form().m_pMultiTimeSlider->RowSeries().at(0)->GetSegments();
        return segments.contains(level) ? int(segments.value(level).size()) : 0;
    }

    // The hits of window 0's last smart search, in ascending time.
    std::vector<std::pair<long, long>> Hits() const
    {
        std::vector<std::pair<long, long>> hits;
        for (const Kestrel::CPlaybackFile* file : m_page->Private()->m_mapSmartFiles.value(0))
        {
            hits.emplace_back(file->m_tBegin, file->m_tEnd);
        }
        return hits;
    }

    // Window 0's picture at the time, within four seconds after it.
    bool Near(long t) const
    {
        const long shown = PictureTime(*m_page, 0);
        return shown >= t && shown <= t + 4;
    }

    bool SeekTo(long t)
    {
        m_page->OnStartPlayback(0, t);
        return WaitFor([&] { return Near(t); });
    }
};
}  // namespace

TEST_F(PlaybackSmartTest, StartWithoutAnAreaAsksForOneAndSearchesNothing)
{
    ASSERT_TRUE(PlayWindowZero());
    ASSERT_TRUE(Wnd()->Button("playback_pOpenDynamicBtn")->isEnabled()) << "the device offers smart search";
    EXPECT_TRUE(Wnd()->SmartMenu()->isEnabled());
    const QString ask = QStringLiteral("Draw the search area first.");
    struct Row
    {
        const char* name;
        std::function<void()> before;
    };
    const Row rows[] = {
        {"nothing_drawn", [] {}},
        {"draw_area_switched_on", [&] { Wnd()->OnDrawArea(); }},
        {"after_clear_area",
         [&] {
             Wnd()->OnDrawFullScreen();
             Wnd()->OnClearScreen();
         }},
        {"one_side_unset", [&] { Wnd()->SetSmartArea(Rect(0.1, 0.1, 0.5, -1)); }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        m_told.clear();
        row.before();
        Wnd()->OnAnalysis();  // no busy box: it would wait here
        EXPECT_TRUE(Told(ask));
        EXPECT_FALSE(m_page->Private()->m_mapSmartFiles.contains(0));
        EXPECT_EQ(MaskBytes(*Wnd()), 0);
    }
}

TEST_F(PlaybackSmartTest, ACompletedSearchClearsTheAreaAndLeavesTheHitsOnTheBar)
{
    ASSERT_TRUE(PlayWindowZero());
    // A record segment as the page's search leaves one (level 0: continuous recording).
    CDateTimePair record(QDateTime::fromSecsSinceEpoch(m_moment - 600), QDateTime::fromSecsSinceEpoch(m_moment + 60));
    CPlaybackSearchThread::ParseFile(false, 0, record);
    QList<CDateTimePair> records{record};
    m_page->Form().m_pMultiTimeSlider->AddTime(records, 0);
    ASSERT_EQ(Segments(0), 1);
    Wnd()->OnDrawFullScreen();
    ASSERT_TRUE(Wnd()->PublishedArea().allArea);

    Wnd()->OnAnalysis();  // returns when the busy box has closed

    const std::vector<std::pair<long, long>> hits = Hits();
    ASSERT_FALSE(hits.empty()) << "motion every 43 s, an eighth of it in the grid";
    EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end()));
    EXPECT_EQ(Segments(qKestrel::TIME_LEVEL_SMART), int(hits.size())) << "level 100 on the bar";
    for (const auto& segment :
         m_page->Form().m_pMultiTimeSlider->RowSeries().at(0)->GetSegments().value(qKestrel::TIME_LEVEL_SMART))
    {
        EXPECT_EQ(segment.brush.color(), QColor(Qt::red));
    }
    EXPECT_EQ(Segments(0), 1) << "the record segments stay";
    for (const CDateTimePair& pair : m_page->Private()->m_mapSmartPairs.value(0))
    {
        EXPECT_EQ(pair.GetData(PlaybackRules::kLevelRole).toInt(), qKestrel::TIME_LEVEL_SMART);
    }
    EXPECT_TRUE(NoArea(Wnd()->PublishedArea())) << "the red area goes";
    EXPECT_EQ(MaskBytes(*Wnd()), 0);
    EXPECT_EQ(m_page->Private()->m_nSearchFirstWnd, 0);
    EXPECT_EQ(m_page->Private()->m_nSearchCount, 1);
    EXPECT_TRUE(WaitFor([&] { return Told(QStringLiteral("Searching completed.")); }));

    // A second search replaces the hits: the row holds no more segments than the new search found.
    Wnd()->SetSmartArea(Rect(0, 0, 1, 1));
    Wnd()->OnAnalysis();
    EXPECT_EQ(Segments(qKestrel::TIME_LEVEL_SMART), int(Hits().size()));
}

TEST_F(PlaybackSmartTest, ACancelledSearchKeepsTheArea)
{
    ASSERT_TRUE(PlayWindowZero());
    Wnd()->OnDrawFullScreen();
    KestrelUiTest::OnNextModal([](QWidget* box) { static_cast<ChaseDialog*>(box)->reject(); }, "ChaseDialog");
    Wnd()->OnAnalysis();
    EXPECT_TRUE(Wnd()->PublishedArea().allArea);
    EXPECT_EQ(MaskBytes(*Wnd()), 396) << "the mask of the area stays with it";
}

TEST_F(PlaybackSmartTest, PreviousAndNextEventStepFromHitToHit)
{
    ASSERT_TRUE(PlayWindowZero());
    Wnd()->OnDrawFullScreen();
    Wnd()->OnAnalysis();
    const std::vector<std::pair<long, long>> hits = Hits();
    // A hit with the next one at least 20 s after its end.
    size_t i = 0;
    while (i + 1 < hits.size() && hits[i + 1].first - hits[i].second < 20)
    {
        ++i;
    }
    ASSERT_LT(i + 1, hits.size()) << "two hits apart";
    CPlayBackWidgetPrivate* d = m_page->Private();
    struct Row
    {
        const char* name;
        long at;
        bool next;
        long target;  // -1: no hit that way
    };
    const Row rows[] = {
        {"inside_a_hit_next_plays_the_following_one", hits[i].first + 1, true, hits[i + 1].first},
        {"inside_the_first_hit_there_is_no_previous", hits[0].first + 1, false, -1},
        {"inside_the_following_hit_previous_plays_the_one_before", hits[i + 1].first + 1, false, hits[i].first},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(SeekTo(row.at));
        m_told.clear();
        QToolButton* button = row.next ? d->m_pBtnNextEvent : d->m_pBtnPreviousEvent;
        button->setEnabled(true);
        Kestrel::CPlaybackRemote* remote = d->m_mapPlaybackRemote.value(0);
        ASSERT_NE(remote, nullptr);
        remote->SetLastErrorCode(0x7777);  // an earlier call's error
        if (row.next)
        {
            Wnd()->OnDynamicNext();
        }
        else
        {
            Wnd()->OnDynamicPrevious();
        }
        EXPECT_FALSE(button->isEnabled()) << "until the on-screen time refresh";
        if (row.target >= 0)
        {
            EXPECT_TRUE(WaitFor([&] { return Near(row.target); })) << PictureTime(*m_page, 0);
            EXPECT_TRUE(m_told.empty());
        }
        else
        {
            EXPECT_FALSE(m_told.empty()) << "the playback object's error";
            EXPECT_NE(remote->GetLastErrorCode(), 0x7777u) << "no stale error is shown";
            EXPECT_TRUE(Near(row.at) || PictureTime(*m_page, 0) < row.at + 10) << "the playback stays";
        }
    }
    // The refresh enables the buttons by the hits around the picture's time.
    ASSERT_TRUE(SeekTo(hits[i + 1].first + 1));
    EXPECT_TRUE(WaitFor([&] { return d->m_pBtnPreviousEvent->isEnabled(); }));
}

TEST_F(PlaybackSmartTest, TheSensitivityChosenInOneMenuIsThePagesAndEveryMenusCheck)
{
    CPlayBackWidgetPrivate* d = m_page->Private();
    EXPECT_EQ(d->m_nSensitivity, 1);
    m_page->Window(2)->SmartMenu()->SensitivityAction(2)->trigger();
    EXPECT_EQ(d->m_nSensitivity, 3);
    auto* slider = qobject_cast<CSlider*>(d->m_pSensitivitySlider);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), slider->GetValueByLevel(2));
    // The context menu checks the page's level before it opens.
    CSmartMenu* other = m_page->Window(7)->SmartMenu();
    other->OnSensitivity(d->m_nSensitivity - 1);
    EXPECT_TRUE(other->SensitivityAction(2)->isChecked());
    EXPECT_FALSE(other->SensitivityAction(0)->isChecked());
    m_page->Window(7)->SmartMenu()->SensitivityAction(0)->trigger();
    EXPECT_EQ(d->m_nSensitivity, 1);
}

TEST_F(PlaybackSmartTest, DrawAreaModeTheWholePictureAndCloseAnalysisThroughThePageFrame)
{
    CPlayBackWidgetPrivate* d = m_page->Private();
    // Without a playback the frame's commands do nothing.
    d->m_pBtnDrawArea->click();
    EXPECT_FALSE(Wnd()->IsDrawArea());
    ASSERT_TRUE(PlayWindowZero());

    d->m_pBtnDrawArea->click();
    EXPECT_TRUE(Wnd()->IsDrawArea());
    EXPECT_TRUE(d->m_pBtnDrawArea->property("pressed").toBool());
    Wnd()->SetSmartArea(Rect(0.2, 0.2, 0.6, 0.6));
    d->m_pBtnDrawArea->click();
    EXPECT_FALSE(Wnd()->IsDrawArea());
    EXPECT_FALSE(d->m_pBtnDrawArea->property("pressed").toBool());
    EXPECT_EQ(Wnd()->PublishedArea().right, 0.6) << "switching off keeps the rectangle";
    d->m_pBtnDrawArea->click();
    EXPECT_TRUE(NoArea(Wnd()->PublishedArea())) << "switching on starts without one";

    d->m_pBtnAllArea->click();
    EXPECT_TRUE(Wnd()->PublishedArea().allArea);
    EXPECT_TRUE(Wnd()->IsDrawArea()) << "draw-area mode stays as it was";
    d->m_pBtnClearArea->click();
    EXPECT_TRUE(NoArea(Wnd()->PublishedArea()));

    // Close Analysis acts on the selected window only.
    d->m_pBtnAllArea->click();
    m_page->Window(1)->OnSelectedThis();
    d->m_pBtnCloseAnalysis->click();
    EXPECT_TRUE(Wnd()->PublishedArea().allArea);
    EXPECT_TRUE(Wnd()->IsDrawArea());
    Wnd()->OnSelectedThis();
    EXPECT_TRUE(d->m_pBtnDrawArea->property("pressed").toBool()) << "the selected window's mode";
    d->m_pBtnCloseAnalysis->click();
    EXPECT_TRUE(NoArea(Wnd()->PublishedArea()));
    EXPECT_FALSE(Wnd()->IsDrawArea());
    EXPECT_FALSE(d->m_pBtnDrawArea->property("pressed").toBool());

    // The smart button shows the frame over the window's picture, a second press on the selected
    // window takes it back.
    Wnd()->Button("playback_pOpenDynamicBtn")->click();
    EXPECT_EQ(d->m_mapOpenBar.value(0), 1);
    EXPECT_TRUE(d->m_pDynamicFrame->isVisible());
    EXPECT_TRUE(Wnd()->rect().contains(Wnd()->mapFromGlobal(d->m_pDynamicFrame->pos())));
    Wnd()->Button("playback_pOpenDynamicBtn")->click();
    EXPECT_EQ(d->m_mapOpenBar.value(0), 0);
    EXPECT_FALSE(d->m_pDynamicFrame->isVisible());

    // The end of playback leaves smart search: no area, no draw mode, button and menu off.
    Wnd()->OnDrawArea();
    Wnd()->OnDrawFullScreen();
    Wnd()->OnStop();
    ASSERT_TRUE(WaitFor([&] { return !Wnd()->Button("playback_pOpenDynamicBtn")->isEnabled(); }));
    EXPECT_FALSE(Wnd()->SmartMenu()->isEnabled());
    EXPECT_TRUE(NoArea(Wnd()->PublishedArea()));
    EXPECT_FALSE(Wnd()->IsDrawArea());
}

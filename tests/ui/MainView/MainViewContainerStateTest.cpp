// Saving the live view into the core's preview work state and restoring it: the records written,
// the check of a saved state against the open views, and what a restore starts.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <algorithm>
#include <list>

#include "ContainerTestSupport.h"
#include "CyclePreviewParams.h"
#include "MainViewContainer.h"
#include "MainViewCycleControl.h"
#include "MainViewMulit.h"
#include "MainViewSplitLayout.h"
#include "PlaySurfaceGeometry.h"
#include "PreviewCycle.h"
#include "PreviewPlayWnd.h"
#include "PreviewWorkState.h"
#include "SplitTypeData.h"
#include "SystemCfgMgr.h"
#include "WorkStateMgr.h"

using Kestrel::CHandle;
using Kestrel::CPreviewWorkState;
using Kestrel::CStream;
using SplitData = qKestrel::struSplitTypeData;

namespace {
// Returns a reference to the state held by the process-wide manager, so changes made through it
// last beyond one test. SetUp empties it for that reason.
CPreviewWorkState& Saved()
{
    return Kestrel::CWorkStateMgr::Instance()->GetPreviewWorkState();
}

Kestrel::CSystemCfg* Config()
{
    return Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
}

unsigned Key(const CHandle<CStream>& stream)
{
    return stream->GetLSH();
}

class MainViewContainerStateTest : public ContainerTest::CContainerTest
{
protected:
    // Remembers the two configuration values that the tests change, then removes the saved records
    // and layout text. A test therefore starts as if nothing had been saved.
    void SetUp() override
    {
        ContainerTest::CContainerTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        ASSERT_NE(Config(), nullptr);
        m_scale = Config()->GetDisplayScale();
        m_resume = Config()->GetIsResumePreview();
        Saved().DelPreviewWorkState();
        Saved().SetParam(std::string());
    }
    void TearDown() override
    {
        // TearDown runs even after a fatal failure in SetUp, including the failed assertion that
        // the configuration exists, so the pointer is checked again.
        if (Config() != nullptr)
        {
            Config()->SetDisplayScale(m_scale);
            Config()->SetIsResumePreview(m_resume);
        }
        ContainerTest::CContainerTest::TearDown();
    }
    // Opens views in the order given, and that order matters: type 2 is view 0, 16 is view 1 and
    // 17 is view 2, but the window numbers a view receives depend on which views were opened
    // before it.
    void Open(std::initializer_list<int> types)
    {
        for (int type : types)
        {
            m_container->OpenMainViewPage(type);
        }
    }
    unsigned GroupKey() const { return m_core.Group()->GetGroupData().LSH; }

    int m_scale = 0;
    bool m_resume = false;
};

TEST_F(MainViewContainerStateTest, SaveWritesLayoutsPreviewsAndOneRecordPerCycle)
{
    Open({2, 16});  // view 0 holds 0..31, view 1 32..63
    Page(0)->SetLayoutType(SplitData::SPLIT_3X3_9);
    Page(1)->SetLayoutType(SplitData::SPLIT_2X2_4);
    Start(0, m_gate);
    Start(2, m_lobby);
    // A cycle inside one window: dwell 40 in window 4, expected below as the record {40, 4}.
    ASSERT_TRUE(Wnd(4)->StartGroupCyclePreview(m_core.Group(), 40));
    // View 1 cycles over its windows at five minutes; its own previews are not saved.
    Page(1)->CycleControl()->CyclePanel()->SetCycleTime(300);
    CHandle<Kestrel::CGroup> group = m_core.Group();
    ASSERT_TRUE(Page(1)->CycleControl()->StartGroupCyclePreview(group, true));
    unsigned dwell = 0;
    unsigned cycled = 0;
    std::vector<int> numbers;
    Page(1)->CycleControl()->GetMulitCycleInfo(dwell, cycled, numbers);
    ASSERT_FALSE(numbers.empty());

    m_container->SaveState();

    EXPECT_TRUE(m_container->IsStateSaved());
    // The text has one "view-layout_" part for each of the four views, and layout 0 marks a view
    // that is not open, here 2 and 3.
    EXPECT_EQ(Saved().GetParam(), "0-" + std::to_string(int(SplitData::SPLIT_3X3_9)) + "_1-" +
                                      std::to_string(int(SplitData::SPLIT_2X2_4)) + "_2-0_3-0_");
    std::list<CPreviewWorkState::StreamWorkState> streams = Saved().GetStreamPreviews();
    std::vector<std::pair<unsigned, int>> got;
    for (const auto& record : streams)
    {
        got.emplace_back(record.LSH, record.window);
    }
    EXPECT_EQ(got, (std::vector<std::pair<unsigned, int>>{{Key(m_gate), 0}, {Key(m_lobby), 2}}));
    // A page cycle is saved as its dwell followed by positions, where a position is view * 1000 +
    // index within the view. The first window of view 1 is thus written as 1000, although its
    // window number is 32.
    std::vector<int> multi{300};
    for (size_t i = 0; i < numbers.size(); ++i)
    {
        multi.push_back(1000 + int(i));
    }
    std::vector<std::pair<unsigned, std::vector<int>>> groups;
    for (const auto& record : Saved().GetGroupCyclings())
    {
        groups.emplace_back(record.LSH, record.param);
    }
    EXPECT_EQ(groups, (std::vector<std::pair<unsigned, std::vector<int>>>{{GroupKey(), {40, 4}}, {GroupKey(), multi}}));

    // Previews that stop after the save keep their records for the next run.
    Wnd(0)->StopPreview();
    ASSERT_TRUE(WaitShows(Wnd(0), CHandle<CStream>()));
    // Delivers events still queued from the stop, so a late handler that removed the record would
    // be caught by the check that follows.
    QCoreApplication::processEvents();
    streams = Saved().GetStreamPreviews();
    EXPECT_TRUE(std::any_of(streams.begin(), streams.end(), [&](const auto& r) { return r.LSH == Key(m_gate); }));
}

TEST_F(MainViewContainerStateTest, CheckComparesTheSavedStateWithTheOpenViews)
{
    const std::string two = std::to_string(int(SplitData::SPLIT_2X2_4));
    struct Row
    {
        const char* name;
        std::string layout;
        std::vector<int> openTypes;
        std::vector<std::vector<int>> cycles;
        bool passes;
    };
    // A passing layout text has exactly four parts of two numbers, with view indexes 0 to 3, and
    // its non-zero layouts match the open views. In a cycle list the first number is the dwell;
    // one position after it means a window cycle, several mean a page cycle. A page cycle claims
    // its whole view: {20, 0, 1} followed by {20, 5} fails although window 5 is not listed, while
    // the reverse order passes. Positions without a window and lists without a position do not
    // fail the check.
    const std::vector<Row> rows = {
        {"first_run_no_text", "", {2}, {}, false},
        {"matching_views", "0-" + two + "_1-" + two + "_2-0_3-0_", {2, 16}, {}, true},
        {"saved_view_not_reopened", "0-" + two + "_1-" + two + "_2-0_3-0_", {2}, {}, false},
        {"view_reopened_though_saved_closed", "0-" + two + "_1-0_2-0_3-0_", {2, 16}, {}, false},
        {"three_parts", "0-" + two + "_1-0_2-0_", {2}, {}, false},
        {"part_of_three_numbers", "0-" + two + "-1_1-0_2-0_3-0_", {2}, {}, false},
        {"view_index_out_of_range", "0-" + two + "_1-0_2-0_7-0_", {2}, {}, false},
        {"two_cycles_in_one_window", "0-" + two + "_1-0_2-0_3-0_", {2}, {{20, 5}, {40, 5}}, false},
        {"two_page_cycles_in_one_view", "0-" + two + "_1-0_2-0_3-0_", {2}, {{20, 0, 1}, {20, 2, 3}}, false},
        {"window_cycle_after_page_cycle", "0-" + two + "_1-0_2-0_3-0_", {2}, {{20, 0, 1}, {20, 5}}, false},
        {"window_cycle_before_page_cycle", "0-" + two + "_1-0_2-0_3-0_", {2}, {{20, 5}, {20, 0, 1}}, true},
        {"cycles_in_two_views", "0-" + two + "_1-" + two + "_2-0_3-0_", {2, 16}, {{20, 0, 1}, {20, 1000, 1001}}, true},
        {"position_of_no_window_and_short_list", "0-" + two + "_1-0_2-0_3-0_", {2}, {{20, 3005}, {20}}, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Closing all four views first gives each row the same starting point, so its own list
        // alone decides which views are open.
        for (int type : {2, 16, 17, 18})
        {
            m_container->CloseMainView(type);
        }
        for (int type : row.openTypes)
        {
            m_container->OpenMainViewPage(type);
        }
        Saved().DelPreviewWorkState();
        Saved().SetParam(row.layout);
        for (const std::vector<int>& cycle : row.cycles)
        {
            Saved().AddGroupCycling(GroupKey(), cycle);
        }
        EXPECT_EQ(m_container->CheckRestoreInfo(), row.passes);
    }
}

TEST_F(MainViewContainerStateTest, RestoreFindsWindowsByPositionAndKeepsTheSavedDwell)
{
    struct Row
    {
        const char* name;
        bool resume;
    };
    for (const Row& row : {Row{"resume_on", true}, Row{"resume_off", false}})
    {
        SCOPED_TRACE(row.name);
        // A fresh container, as at a start: views 0, 2, then 1 give view 1 the windows 16..31.
        TearDownContainer();
        m_container = std::make_unique<CMainViewContainer>();
        Open({2, 17, 16});
        // The restore expectations below count on this numbering, so the test stops here if view 1
        // was given other windows.
        ASSERT_EQ(Numbers(1), ContainerTest::Range(16, 31));
        Config()->SetIsResumePreview(row.resume);
        const std::string t0 = std::to_string(int(SplitData::SPLIT_3X3_9));
        const std::string t1 = std::to_string(int(SplitData::SPLIT_2X2_4));
        const std::string t2 = std::to_string(int(SplitData::SPLIT_1X1_1));
        Saved().DelPreviewWorkState();
        Saved().SetParam("0-" + t0 + "_1-" + t1 + "_2-" + t2 + "_3-0_");
        // Position 1003 is index 3 of view 1, which is window 16 + 3 = 19 here. Position 3999 lies
        // in view 3, which is not open, so no window answers to it.
        ASSERT_TRUE(Saved().AddStreamPreview(m_gate, 1003));
        ASSERT_TRUE(Saved().AddStreamPreview(m_lobby, 3999));
        // The first record is a window cycle for window 5 with dwell 40. The second is a page
        // cycle of view 2 with dwell 300, and both dwells must come back unchanged.
        Saved().AddGroupCycling(GroupKey(), {40, 5});
        Saved().AddGroupCycling(GroupKey(), {300, 2000, 2001, 2002, 2003});

        m_container->RestoreState();

        EXPECT_TRUE(Saved().GetGroupCyclings().empty());
        const auto streams = Saved().GetStreamPreviews();
        // Looks for the old positions, 1003 and 3999, instead of expecting an empty list, since
        // previews started by the restore may have records of their own.
        EXPECT_TRUE(std::none_of(streams.begin(), streams.end(), [](const auto& r) { return r.window >= 1000; }))
            << "the saved records are used once";
        // Layouts are expected in both rows: the resume setting decides whether previews and
        // cycles start, not whether the views get their saved split.
        EXPECT_EQ(Page(0)->Layout()->GetLayoutType(), SplitData::SPLIT_3X3_9);
        EXPECT_EQ(Page(1)->Layout()->GetLayoutType(), SplitData::SPLIT_2X2_4);
        EXPECT_EQ(Page(2)->Layout()->GetLayoutType(), SplitData::SPLIT_1X1_1);
        if (row.resume)
        {
            EXPECT_TRUE(WaitShows(Wnd(19), m_gate)) << "the fourth window of view 1";
            EXPECT_TRUE(Wnd(5)->IsSingalCyclePreview());
            EXPECT_EQ(Wnd(5)->StreamCycle()->GetDwell(), 40u);
            ASSERT_TRUE(Page(2)->IsMultiCyclePreview());
            unsigned dwell = 0;
            unsigned group = 0;
            std::vector<int> numbers;
            Page(2)->CycleControl()->GetMulitCycleInfo(dwell, group, numbers);
            EXPECT_EQ(dwell, 300u);
            EXPECT_EQ(group, GroupKey());
        }
        else
        {
            // With resume off, the records are consumed all the same, but neither the preview nor
            // a cycle may have started.
            EXPECT_FALSE(m_container->IsStreamPreview(m_gate));
            EXPECT_FALSE(m_container->IsCyclePreview());
        }
    }
}

TEST_F(MainViewContainerStateTest, DisplayScaleHoldsWhetherOrNotTheCheckPasses)
{
    struct Row
    {
        const char* name;
        std::string layout;
        bool passes;
    };
    const Row rows[] = {
        {"first_run", "", false},
        {"passing", "0-" + std::to_string(int(SplitData::SPLIT_2X2_4)) + "_1-0_2-0_3-0_", true},
    };
    // Resume is off so that the restore starts no preview or cycle and the display scale can be
    // checked alone.
    Config()->SetIsResumePreview(false);
    int scale = 1;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        m_container->CloseMainView(2);
        m_container->OpenMainViewPage(2);
        Wnd(7)->resize(400, 200);
        // Alternates between rows, 2 in the first and 1 in the second, so a rectangle left from
        // the previous row cannot satisfy the check.
        scale = scale == 1 ? 2 : 1;
        // Makes sure the chosen window size tells the scales apart; if both gave the same
        // rectangle, the comparison after the restore would prove nothing.
        ASSERT_NE(qKestrel::PlaySurfaceGeometry(Wnd(7)->size(), scale),
                  qKestrel::PlaySurfaceGeometry(Wnd(7)->size(), 0));
        Config()->SetDisplayScale(scale);
        Saved().DelPreviewWorkState();
        Saved().SetParam(row.layout);
        Saved().AddGroupCycling(GroupKey(), {20, 3});

        m_container->RestoreState();

        EXPECT_EQ(Wnd(7)->ViewRect(), qKestrel::PlaySurfaceGeometry(Wnd(7)->size(), scale));
        // A passing check uses the cycle record up even though resume is off, while the first run,
        // with no layout text, leaves it in place.
        EXPECT_EQ(Saved().GetGroupCyclings().empty(), row.passes) << "a failed check leaves the records";
    }
}
}  // namespace

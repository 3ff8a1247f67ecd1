// The play frames: the selected border, the surface handed to the player, the banner placed on
// mouse entry and hidden when the mouse leaves across the border; the selection group over them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <memory>
#include <vector>

#include "PlayFrame.h"
#include "PlayWndBottom.h"
#include "PlayWndGroup.h"
#include "VideoSurface.h"

namespace {
// A derived window as the playback pages make them: counts its hooks and takes its index.
class CCountingFrame : public CPlayerFrame
{
public:
    explicit CCountingFrame(QWidget* parent = nullptr) : CPlayerFrame(parent) {}
    // Neither override calls the base, so these counters and the spies on SignalShow and
    // SignalHide watch two separate channels: the frame has to emit its signals outside the hooks
    // for both to be seen.
    void ShowEvent() override { ++shows; }
    void HideEvent() override { ++hides; }
    void SetId(int id) override
    {
        // The base call comes first because this class stores nothing that Id() could read; the
        // group tests compare Id() with the index the group holds.
        CPlayerFrame::SetId(id);
        ids.push_back(id);
    }

    int shows = 0;
    int hides = 0;
    // Indices in the order they were given, so back() is the latest one even when a single fill
    // numbers the window twice.
    std::vector<int> ids;
};

// A shown 400 x 300 frame at a known place.
struct CFrameFixture
{
    CFrameFixture()
    {
        // The cursor away from the frame, so that only the test's own events enter it.
        QCursor::setPos(0, 0);
        frame.setObjectName(QStringLiteral("playFrame"));
        frame.move(120, 80);
        frame.resize(400, 300);
        frame.show();
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor. The tests map frame points to global ones, so the window should be on
        // screen first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
        // The spies are made after the frame is exposed, so signals from its first showing are not
        // counted. The counters inside the frame run from its construction.
        show = std::make_unique<QSignalSpy>(&frame, &CPlayerFrame::SignalShow);
        hide = std::make_unique<QSignalSpy>(&frame, &CPlayerFrame::SignalHide);
    }

    void Enter()
    {
        const QPointF local(200, 150);
        QEnterEvent enter(local, local, frame.mapToGlobal(local));
        // sendEvent delivers synchronously, so a test can check the result on its next line. The
        // real cursor stays where the constructor put it.
        QApplication::sendEvent(&frame, &enter);
    }

    // A leave of the frame (or of the banner) with the cursor at a frame point.
    void LeaveAt(QPoint framePoint, QObject* receiver = nullptr)
    {
        // A leave event carries no position, so the cursor is moved before it is sent. The same
        // event then gives different results depending on this point, which may lie outside the
        // frame.
        QCursor::setPos(frame.mapToGlobal(framePoint));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(receiver != nullptr ? receiver : &frame, &leave);
    }

    CPlayWndBottom* Banner() { return frame.BottomBanner(); }

    // Declared before the spies, so it is destroyed after them and they never outlive the object
    // they watch.
    CCountingFrame frame;
    std::unique_ptr<QSignalSpy> show;
    std::unique_ptr<QSignalSpy> hide;
};

TEST(PlayFrameTest, TheBorderTellsTheSelection)
{
    CBasePlayFrame frame;
    frame.setObjectName(QStringLiteral("eventPlay3"));
    const struct
    {
        // State 1 gives yellow and 0 gives black; the other values tried leave just the selector,
        // with no rules. The rows share one frame, so the row for 2 also shows that the black
        // border of the row before is replaced and not appended to.
        int state;
        const char* sheet;
    } rows[] = {
        {1, "QFrame#eventPlay3{border: 1px solid yellow; background-color: rgb(77,82 ,86);}"},
        {0, "QFrame#eventPlay3{border: 1px solid black; background-color: rgb(77,82 ,86);}"},
        {2, "QFrame#eventPlay3"},
        {-1, "QFrame#eventPlay3"},
    };
    for (const auto& row : rows)
    {
        // The result is -1 for the two known states as well as for the others, so a caller can't
        // read success or failure from it. The sheet is compared character by character, including
        // the odd spacing in the colour.
        EXPECT_EQ(frame.SetBorderColor(row.state), -1);
        EXPECT_EQ(frame.styleSheet().toStdString(), row.sheet) << row.state;
    }
}

TEST(PlayFrameTest, TheSurfaceIsWhatThePlayerDrawsInto)
{
    CBasePlayFrame frame;
    CVideoSurface* surface = frame.VideoSurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->parentWidget(), &frame);
    EXPECT_NE(frame.GetPlayWndId(), nullptr);
    EXPECT_EQ(frame.GetPlayWndId(), surface->Handle());
    // The offset of one pixel leaves the frame's 1px border uncovered at the top and left.
    EXPECT_EQ(surface->pos(), QPoint(1, 1));
    EXPECT_EQ(surface->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(surface->contextMenuPolicy(), Qt::CustomContextMenu);
    // The derived window sizes the surface; the frame does not.
    const QSize before = surface->size();
    frame.resize(300, 200);
    EXPECT_EQ(surface->size(), before);
}

TEST(PlayFrameTest, TheBannerIsAHiddenWindowOfItsOwn)
{
    CPlayerFrame frame;
    CPlayWndBottom* banner = frame.BottomBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(frame.getBottomCtrolBanner(), banner);
    // The frame owns the banner as its QObject parent, yet the banner is a window, so its position
    // is in global coordinates. That is why the placement tests compare it with mapToGlobal.
    EXPECT_EQ(banner->parent(), &frame);
    EXPECT_TRUE(banner->isWindow());
    // 0x800 is Qt::FramelessWindowHint and 0x3 is Qt::Dialog, which already includes the
    // Qt::Window bit.
    EXPECT_EQ(int(banner->windowFlags() & (Qt::WindowType_Mask | Qt::FramelessWindowHint)), 0x803);
    EXPECT_TRUE(banner->hasMouseTracking());
    EXPECT_TRUE(banner->isHidden());
    EXPECT_EQ(frame.BottomHeight(), 28);
    EXPECT_TRUE(frame.m_bShowBottom);

    QSlider* slider = banner->Form().m_pSliderPlay;
    // isHidden() reads the slider's own state, so it works while the banner is off screen;
    // isVisible() would be false throughout.
    EXPECT_TRUE(slider->isHidden());
    frame.SetShowSlider(true);
    EXPECT_FALSE(slider->isHidden());
    frame.SetShowSlider(false);
    EXPECT_TRUE(slider->isHidden());
}

TEST(PlayFrameTest, ShowingTheBannerIsOffWhateverTheFlag)
{
    CPlayerFrame frame;
    frame.m_bShowBottom = true;
    // The flag has no effect on this answer, but it does decide whether a mouse entry places the
    // banner, as a later test checks.
    EXPECT_FALSE(frame.IsShowBottom());
    frame.m_bShowBottom = false;
    EXPECT_FALSE(frame.IsShowBottom());
}

TEST(PlayFrameTest, OnTheBorderCountsAsOutside)
{
    CPlayerFrame frame;
    frame.resize(400, 300);
    const struct
    {
        // For a 400 x 300 frame the inside runs from 1 to 398 across and from 1 to 298 down.
        // Column 399 is still a pixel of the frame, but it belongs to the border and so counts as
        // out.
        QPoint point;
        bool out;
    } rows[] = {
        {{1, 1}, false},  {{398, 298}, false}, {{200, 150}, false}, {{0, 150}, true},   {{399, 150}, true},
        {{200, 0}, true}, {{200, 299}, true},  {{-5, 150}, true},   {{200, 400}, true},
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(frame.IsOutBorder(row.point), row.out) << row.point.x() << "," << row.point.y();
    }
}

TEST(PlayFrameTest, ResizeAndEnterPlaceTheBannerOverTheBottomEdge)
{
    CFrameFixture fixture;
    CPlayWndBottom* banner = fixture.Banner();
    // After the resize to 400 x 300: 398 wide, its top at 300 - 1 - 28.
    EXPECT_TRUE(QTest::qWaitFor([&] { return banner->size() == QSize(398, 28); }, 5000)) << banner->width();
    EXPECT_EQ(banner->pos(), fixture.frame.mapToGlobal(QPoint(1, 271)));
    EXPECT_TRUE(banner->isHidden()) << "a resize does not place it";

    fixture.Enter();
    EXPECT_EQ(banner->size(), QSize(398, 28));
    // The resize puts the top at 300 - 1 - 28 = 271, the entry at 270. Both leave a pixel free on
    // each side: 400 - 2 = 398.
    EXPECT_EQ(banner->pos(), fixture.frame.mapToGlobal(QPoint(1, 270))) << "one pixel higher than after a resize";
    EXPECT_EQ(fixture.show->count(), 1);
    EXPECT_EQ(fixture.frame.shows, 1);
    // Qt keeps hidden and visible as separate states, so both can be false at once. The tests
    // below read isHidden() alone as the sign that the banner was placed.
    EXPECT_FALSE(banner->isHidden()) << "placed";
    EXPECT_FALSE(banner->isVisible()) << "but not on screen";

    // A new height counts from the next resize.
    fixture.frame.SetBottomHeight(40);
    EXPECT_EQ(banner->height(), 28);
    fixture.frame.resize(300, 200);
    // Waiting for the new size means the earlier 398 x 28 geometry cannot satisfy the check. The
    // top is then 200 - 1 - 40 = 159.
    EXPECT_TRUE(QTest::qWaitFor([&] { return banner->size() == QSize(298, 40); }, 5000)) << banner->height();
    EXPECT_EQ(banner->pos(), fixture.frame.mapToGlobal(QPoint(1, 159)));
}

TEST(PlayFrameTest, EnterWithTheShowFlagClearedDoesNothing)
{
    CFrameFixture fixture;
    // With the flag cleared an entry must have no effect at all: no signal, no hook call and no
    // placement.
    fixture.frame.m_bShowBottom = false;
    fixture.Enter();
    EXPECT_EQ(fixture.show->count(), 0);
    EXPECT_EQ(fixture.frame.shows, 0);
    EXPECT_TRUE(fixture.Banner()->isHidden());
}

TEST(PlayFrameTest, LeavingAcrossTheBorderHidesTheBanner)
{
    const struct
    {
        const char* name;
        // Points are in frame coordinates. The first, y = 290, falls in the strip the banner takes
        // after an entry, 270 to 297: moving from the frame onto the banner is also a leave, and
        // hiding then would take the banner away from under the pointer.
        QPoint cursor;
        bool hides;
    } rows[] = {
        {"inside_onto_a_window_over_the_frame", {200, 290}, false},
        {"just_inside_the_corner", {1, 298}, false},
        {"on_the_left_border", {0, 150}, true},
        {"on_the_bottom_border", {200, 299}, true},
        {"outside", {500, 150}, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A new fixture for each row, so the banner is placed afresh and the signal and hook
        // counts start at zero.
        CFrameFixture fixture;
        fixture.Enter();
        ASSERT_FALSE(fixture.Banner()->isHidden());
        fixture.LeaveAt(row.cursor);
        EXPECT_EQ(fixture.Banner()->isHidden(), row.hides);
        // Only none or some is checked, not a number: the banner's own hide event reaches the same
        // hooks, so one leave may be counted more than once.
        EXPECT_EQ(fixture.hide->count() > 0, row.hides);
        EXPECT_EQ(fixture.frame.hides > 0, row.hides);
    }
}

TEST(PlayFrameTest, LeavingTheBannerAndHidingTheFrameHideTheBanner)
{
    {
        CFrameFixture fixture;
        fixture.Enter();
        // Leaving the banner onto the frame keeps it.
        fixture.LeaveAt(QPoint(200, 150), fixture.Banner());
        EXPECT_FALSE(fixture.Banner()->isHidden());
        EXPECT_EQ(fixture.hide->count(), 0);
        // y = 350 is below the 300 pixel high frame, so this leave of the banner also leaves the
        // frame.
        fixture.LeaveAt(QPoint(200, 350), fixture.Banner());
        EXPECT_TRUE(fixture.Banner()->isHidden());
        EXPECT_GE(fixture.hide->count(), 1);
        EXPECT_GE(fixture.frame.hides, 1);
    }
    {
        CFrameFixture fixture;
        fixture.Enter();
        fixture.frame.hide();
        EXPECT_TRUE(fixture.Banner()->isHidden());
        EXPECT_GE(fixture.hide->count(), 1);
        EXPECT_GE(fixture.frame.hides, 1);
    }
    {
        // The banner's own hide event reaches the frame's hooks.
        CFrameFixture fixture;
        QHideEvent hidden;
        // The event is sent without any entry before it, so the banner was never placed; the hooks
        // run exactly once all the same.
        QApplication::sendEvent(fixture.Banner(), &hidden);
        EXPECT_EQ(fixture.hide->count(), 1);
        EXPECT_EQ(fixture.frame.hides, 1);
    }
}

// ---- the selection group ----

struct CGroupFixture
{
    CGroupFixture()
    {
        for (int i = 0; i < 3; ++i)
        {
            auto frame = std::make_unique<CCountingFrame>();
            frame->setObjectName(QStringLiteral("play%1").arg(i));
            // Set after the name, which the style sheet's selector is built from. Each window
            // starts with the black border, so Selected() is false until the group marks it.
            frame->SetBorderColor(0);
            frames.push_back(std::move(frame));
        }
    }
    CCountingFrame* At(int i) { return frames[size_t(i)].get(); }
    static bool Selected(CPlayerFrame* frame) { return frame->styleSheet().contains(QStringLiteral("yellow")); }

    // Declared before the windows and so destroyed after them: at the end of a test the members go
    // while their group still exists.
    CPlayWndGroup group;
    std::vector<std::unique_ptr<CCountingFrame>> frames;
};

TEST(PlayWndGroupTest, WindowsAreNumberedInListOrder)
{
    CGroupFixture fixture;
    fixture.group.AddPlay({fixture.At(2), fixture.At(0), fixture.At(1)});
    EXPECT_EQ(fixture.group.GetId(fixture.At(2)), 0);
    EXPECT_EQ(fixture.group.GetId(fixture.At(0)), 1);
    EXPECT_EQ(fixture.group.GetId(fixture.At(1)), 2);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(fixture.At(i)->PlayWndGroup(), &fixture.group);
        EXPECT_EQ(fixture.At(i)->Id(), fixture.group.GetId(fixture.At(i))) << "told its index";
    }
    CCountingFrame stranger;
    EXPECT_EQ(fixture.group.GetId(&stranger), -1);
    EXPECT_EQ(fixture.group.GetId(nullptr), -1);

    // Listed twice: the second occurrence's index, the number of distinct windows before it.
    fixture.group.AddPlay({fixture.At(0), fixture.At(1), fixture.At(0), fixture.At(2)});
    // The fill numbers from the start again: window 0 gets 0, window 1 gets 1, then window 0 comes
    // back with two distinct windows before it and gets 2. Window 2 also finds two before it, so
    // an index need not be unique within a group.
    EXPECT_EQ(fixture.group.GetId(fixture.At(0)), 2);
    EXPECT_EQ(fixture.group.GetId(fixture.At(1)), 1);
    EXPECT_EQ(fixture.group.GetId(fixture.At(2)), 2);
    EXPECT_EQ(fixture.At(0)->ids.back(), 2);

    // One window added or renumbered by hand.
    fixture.group.AddPlay(fixture.At(1), 7);
    // An index given by hand is kept as it is, with no regard to the number of members.
    EXPECT_EQ(fixture.group.GetId(fixture.At(1)), 7);
    EXPECT_EQ(fixture.At(1)->Id(), 7);
    fixture.group.AddPlay(&stranger, 3);
    EXPECT_EQ(fixture.group.GetId(&stranger), 3);
    EXPECT_EQ(stranger.PlayWndGroup(), &fixture.group);
    fixture.group.Clear();
}

TEST(PlayWndGroupTest, TheFocusMovesWithItsBorderAndIsReported)
{
    CGroupFixture fixture;
    fixture.group.AddPlay({fixture.At(0), fixture.At(1), fixture.At(2)});
    QSignalSpy clicked(&fixture.group, &CPlayWndGroup::Clicked);
    EXPECT_EQ(fixture.group.GetFocusId(), -1) << "before the first focus change";

    fixture.group.NextSelectState(fixture.At(1));
    ASSERT_EQ(clicked.count(), 1);
    // takeFirst() empties the spy again, so each later count covers a single focus change. The
    // ASSERT before it matters, since taking from an empty list is not allowed.
    EXPECT_EQ(clicked.takeFirst().at(0).toInt(), 1);
    EXPECT_EQ(fixture.group.GetFocusId(), 1);
    EXPECT_TRUE(CGroupFixture::Selected(fixture.At(1)));
    EXPECT_FALSE(CGroupFixture::Selected(fixture.At(0)));

    fixture.group.NextSelectState(fixture.At(2));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.takeFirst().at(0).toInt(), 2);
    EXPECT_FALSE(CGroupFixture::Selected(fixture.At(1))) << "the old focus gets the plain border";
    EXPECT_TRUE(fixture.At(1)->styleSheet().contains(QStringLiteral("black")));
    EXPECT_TRUE(CGroupFixture::Selected(fixture.At(2)));

    // The focused window again, or none: nothing.
    fixture.group.NextSelectState(fixture.At(2));
    fixture.group.NextSelectState(nullptr);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(fixture.group.GetFocusId(), 2);

    // A window outside the group still takes the focus.
    CCountingFrame stranger;
    stranger.setObjectName(QStringLiteral("stranger"));
    fixture.group.NextSelectState(&stranger);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.takeFirst().at(0).toInt(), -1);
    EXPECT_TRUE(CGroupFixture::Selected(&stranger));
    EXPECT_FALSE(CGroupFixture::Selected(fixture.At(2)));
    // -1 therefore has two meanings: no window has the focus, or the focused window is not a
    // member.
    EXPECT_EQ(fixture.group.GetFocusId(), -1);
}

TEST(PlayWndGroupTest, ClearUnlinksTheMembersAndKeepsTheFocus)
{
    CGroupFixture fixture;
    fixture.group.AddPlay({fixture.At(0), fixture.At(1), fixture.At(2)});
    fixture.group.NextSelectState(fixture.At(0));
    fixture.group.Clear();
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(fixture.At(i)->PlayWndGroup(), nullptr);
        EXPECT_EQ(fixture.group.GetId(fixture.At(i)), -1);
    }
    EXPECT_EQ(fixture.group.GetFocusId(), -1) << "the focused window is no member now";
    // The focus is still recorded: pressing it again changes nothing, moving on unmarks it.
    QSignalSpy clicked(&fixture.group, &CPlayWndGroup::Clicked);
    fixture.group.NextSelectState(fixture.At(0));
    EXPECT_EQ(clicked.count(), 0);
    fixture.group.NextSelectState(fixture.At(1));
    EXPECT_EQ(clicked.count(), 1);
    // The old window loses its mark although neither window is a member any more; marking follows
    // the recorded focus, not membership.
    EXPECT_FALSE(CGroupFixture::Selected(fixture.At(0)));

    // A new fill links the windows again.
    fixture.group.AddPlay({fixture.At(1)});
    EXPECT_EQ(fixture.At(1)->PlayWndGroup(), &fixture.group);
    EXPECT_EQ(fixture.At(0)->PlayWndGroup(), nullptr);
    fixture.group.Clear();
}

// Windows and groups may go in either order: neither keeps a pointer to the other once gone.
TEST(PlayWndGroupTest, AWindowOrAGroupThatGoesIsForgotten)
{
    CGroupFixture fixture;
    fixture.group.AddPlay({fixture.At(0), fixture.At(1), fixture.At(2)});
    fixture.group.NextSelectState(fixture.At(1));
    ASSERT_EQ(fixture.group.GetFocusId(), 1);
    // Kept purely as a lookup key. The object is destroyed on the next line, so GetId() must
    // compare the pointer without following it.
    CPlayerFrame* gone = fixture.At(1);
    fixture.frames[1].reset();
    EXPECT_EQ(fixture.group.GetId(gone), -1);
    EXPECT_EQ(fixture.group.GetFocusId(), -1) << "the focus went with its window";
    fixture.group.NextSelectState(fixture.At(2));
    // The remaining windows keep their indices when one goes; they are not closed up.
    EXPECT_EQ(fixture.group.GetFocusId(), 2);

    // Moved to another group: the first one forgets it.
    auto group = std::make_unique<CPlayWndGroup>();
    // A window belongs to one group at a time, so joining this one has to remove it from the
    // first.
    group->AddPlay({fixture.At(0)});
    EXPECT_EQ(fixture.group.GetId(fixture.At(0)), -1);
    EXPECT_EQ(fixture.group.GetId(fixture.At(2)), 2);
    group.reset();
    EXPECT_EQ(fixture.At(0)->PlayWndGroup(), nullptr);
}

TEST(PlayWndGroupTest, ThePerIndexListsAreKeptAsCopies)
{
    CPlayWndGroup group;
    std::vector<unsigned int> values{3, 1, 4};
    std::vector<Kestrel::CHandle<Kestrel::CStream>> entries(3);
    group.SetAllPerIndex(values, entries);
    // Changing the caller's list after the call must not reach the group, which still reports
    // three values.
    values.push_back(1);
    EXPECT_EQ(group.PerIndexValues(), (std::vector<unsigned int>{3, 1, 4}));
    EXPECT_EQ(group.PerIndexStreams().size(), 3u);
    // Empty lists replace the stored ones; they are not taken as nothing to set.
    group.SetAllPerIndex({}, {});
    EXPECT_TRUE(group.PerIndexValues().empty());
    EXPECT_TRUE(group.PerIndexStreams().empty());
}
}  // namespace

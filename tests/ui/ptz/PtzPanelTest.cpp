// The panel and the panels of one channel, bound to live previews.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QTest>

#include "Channel.h"
#include "VideoSurface.h"
#include "PtzTestSupport.h"
#include "TestSupport.h"
#include "User.h"

using namespace Kestrel;
using namespace PtzTest;

namespace {
// Each test makes one or more panels, starts a live preview that a panel is bound to, and then
// acts as the user would, with buttons, keys or mouse events on the picture. What counts is what
// the emulated camera received, how the buttons look and what the user was told. Panels bound to
// the same channel share its switches, and the manager passes a change from one to the others, so
// several tests act on one panel and look at another. Rebinding, hiding or destroying a panel must
// keep the manager's list in step.
class PtzPanelTest : public CPtzTest
{
protected:
    // sendEvent delivers the key at once and straight to the target, whatever has the focus. The
    // repeat flag is what isAutoRepeat() answers.
    void Key(QWidget* target, QEvent::Type type, int key, bool repeat)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(target, &event);
    }
};

TEST_F(PtzPanelTest, APressAndReleaseOnTheLeftButtonSendOneStartAndOneStopAtTheSlidersSpeed)
{
    CPTZControlWnd* panel = MakePanel();
    StartWith(panel, m_yard);
    ASSERT_TRUE(panel->IsEnableControl());
    // The key test below sends speed 4 with the slider untouched, so a 7 in the requests proves
    // that the slider was read.
    panel->Form().m_pSliderSpeed->setValue(7);
    // Starting the preview may already have caused requests, so only those after this point are
    // compared.
    const size_t before = Received().size();
    QTest::mousePress(panel->Form().m_pBtnLeft, Qt::LeftButton);
    EXPECT_TRUE(Camera().Snapshot().moving);
    QTest::mouseRelease(panel->Form().m_pBtnLeft, Qt::LeftButton);
    // One start, with stop 0, and one stop, with stop 1, both for command 23 and at the same
    // speed.
    EXPECT_EQ(Plain(ReceivedSince(before)), (std::vector<Req>{{23, 0, 7, 0}, {23, 1, 7, 0}}));
    EXPECT_FALSE(Camera().Snapshot().moving);
}

TEST_F(PtzPanelTest, AHeldArrowKeySendsOneStartAndOneStop)
{
    CPTZControlWnd* panel = MakePanel();
    StartWith(panel, m_yard);
    const size_t before = Received().size();
    Key(panel, QEvent::KeyPress, Qt::Key_Left, false);
    for (int i = 0; i < 3; ++i)
    {
        // The toolkit's auto-repeat: a release before every repeated press.
        Key(panel, QEvent::KeyRelease, Qt::Key_Left, true);
        // With the real press and release around the loop there are four presses and four
        // releases, of which the camera may see only the first and the last.
        Key(panel, QEvent::KeyPress, Qt::Key_Left, true);
    }
    Key(panel, QEvent::KeyRelease, Qt::Key_Left, false);
    EXPECT_EQ(Plain(ReceivedSince(before)), (std::vector<Req>{{23, 0, 4, 0}, {23, 1, 4, 0}}));
}

TEST_F(PtzPanelTest, WithoutThePtzRightNeitherMouseKeysNorThePlayWindowSendAnything)
{
    CPTZControlWnd* panel = MakePanel();
    CPreviewPlayWnd* wnd = StartWith(panel, m_yard);
    CUser* user = m_core.AddUser("Operator 1", tagUserData::Operator);
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(user->SetPermis(1, m_yard->GetLSH()));
    ASSERT_TRUE(m_core.LoginAs("Operator 1"));
    // Taken after the login, so that only requests made as the operator are counted.
    const uint32_t requests = Camera().Snapshot().requests;
    QTest::mousePress(panel->Form().m_pBtnLeft, Qt::LeftButton);
    QTest::mouseRelease(panel->Form().m_pBtnLeft, Qt::LeftButton);
    Key(panel, QEvent::KeyPress, Qt::Key_Up, false);
    Key(panel, QEvent::KeyRelease, Qt::Key_Up, false);
    // Calls the command directly, past the button and key handling, so the right has to be checked
    // in the command too.
    panel->PTZControl(24, 0, 0);
    // The play window is a second way to the camera and has to refuse on its own.
    wnd->PTZControl(22, 0, 0);
    EXPECT_EQ(Camera().Snapshot().requests, requests);
    EXPECT_FALSE(panel->IsEnableControl()) << "the window's own check disabled the panel";
}

// A camera that lists no PTZ protocol gets the panel disabled with the reason, and its arrow keys
// send nothing; the panel follows the next camera and knows the first one when it comes back.
TEST_F(PtzPanelTest, ACameraWithoutPtzGetsNoControlsAndIsSaidSo)
{
    CPTZControlWnd* panel = MakePanel();
    CPreviewPlayWnd* gate = StartWith(panel, m_gate);
    // The camera's answer about PTZ comes later than the binding, so it is awaited.
    ASSERT_TRUE(KestrelTest::WaitFor([panel] { return panel->Ability() == KestrelPtz::PtzAbility::Absent; }));
    EXPECT_FALSE(panel->IsEnableControl());
    EXPECT_EQ(panel->Form().m_pContentFrame->toolTip(), QStringLiteral("This camera has no PTZ."));
    // Messages told up to now are not of interest, only that the keys add none.
    const int told = Told().size();
    Key(panel, QEvent::KeyPress, Qt::Key_Left, false);
    Key(panel, QEvent::KeyRelease, Qt::Key_Left, false);
    EXPECT_EQ(Told().size(), told) << Told().join(QStringLiteral(" | ")).toStdString();

    StartWith(panel, m_yard, 1);
    ASSERT_TRUE(KestrelTest::WaitFor([panel] { return panel->Ability() == KestrelPtz::PtzAbility::Present; }));
    EXPECT_TRUE(panel->IsEnableControl());
    // The reason given for the first camera must not stay on the panel when the second one is
    // bound.
    EXPECT_TRUE(panel->Form().m_pContentFrame->toolTip().isEmpty());

    // Selecting the first window binds the panel to its camera again. The answer is read without
    // waiting, so it must come from what was kept and not from a new query.
    gate->SingleClick();
    EXPECT_EQ(panel->Ability(), KestrelPtz::PtzAbility::Absent) << "the answer is kept";
    EXPECT_FALSE(panel->IsEnableControl());
}

// A press that selects the window and steers it is told its missing right once.
TEST_F(PtzPanelTest, APressWithoutThePtzRightIsToldOnce)
{
    CPTZControlWnd* panel = MakePanel();
    CPreviewPlayWnd* wnd = StartWith(panel, m_yard);
    panel->show();
    wnd->SingleClick();
    CUser* user = m_core.AddUser("Operator 1", tagUserData::Operator);
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(user->SetPermis(1, m_yard->GetLSH()));
    ASSERT_TRUE(m_core.LoginAs("Operator 1"));
    QWidget* surface = wnd->PreviewSurface();
    // Counted after the login, so messages from the setup do not matter.
    const int told = Told().size();
    // A move carries no changed button, only the held ones, while a press or release names the
    // left button. On release nothing is held any more.
    const auto mouse = [surface](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(surface->mapToGlobal(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    };
    mouse(QEvent::MouseButtonPress, {200, 10}, Qt::LeftButton);
    // The drag would steer in a new direction, and the message must still not be repeated before
    // the button is released.
    mouse(QEvent::MouseMove, {390, 150}, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {390, 150}, Qt::NoButton);
    EXPECT_EQ(Told().size(), told + 1) << Told().join(QStringLiteral(" | ")).toStdString();
    mouse(QEvent::MouseButtonPress, {200, 10}, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {200, 10}, Qt::NoButton);
    // Both presses count from the same starting number: one message for the drag and one for this
    // press.
    EXPECT_EQ(Told().size(), told + 2) << "the next press is told again";
}

TEST_F(PtzPanelTest, BindingTheSameRunningPreviewTwiceChangesNothing)
{
    CPTZControlWnd* panel = MakePanel();
    CPreviewPlayWnd* wnd = StartWith(panel, m_yard);
    // The spies are attached after the first binding, whose own updates would otherwise be
    // counted.
    QSignalSpy buttons(panel, &CPTZControlWnd::UpdateBtnsStateSig);
    QSignalSpy tables(panel, &CPTZControlWnd::UpdateTableSig);
    panel->SetControlHandle(wnd->PreviewObject());
    panel->SetControlHandle(wnd->PreviewObject());
    EXPECT_EQ(buttons.count(), 0);
    EXPECT_EQ(tables.count(), 0);

    // A preview that is not running unbinds: default tables, no channel in the list.
    Stop(wnd);
    // The preview object is the same as before; that it has stopped is what turns the binding into
    // an unbinding.
    panel->SetControlHandle(wnd->PreviewObject());
    EXPECT_TRUE(panel->GetStream().IsEmpty());
    EXPECT_FALSE(panel->IsEnableControl());
    EXPECT_FALSE(CPTZMgr::Instance()->Contains(panel));
}

TEST_F(PtzPanelTest, PanelsOfOneChannelShareTheirSwitchesAndOthersNeverMeet)
{
    CPTZControlWnd* first = MakePanel();
    CPTZControlWnd* second = MakePanel();
    CPTZControlWnd* other = MakePanel();
    CPTZControlWnd* unbound = MakePanel();
    CPreviewPlayWnd* yard = StartWith(first, m_yard);
    // The second panel shares the first one's preview and therefore its channel; the fourth panel
    // is never bound.
    second->SetControlHandle(yard->PreviewObject());
    StartWith(other, m_gate, 420);

    QTest::mouseClick(first->Form().m_pBtnLight, Qt::LeftButton);
    EXPECT_TRUE(Camera().Snapshot().light);
    // The blink timer is told from the panel's other timers by its interval of 500 ms; an idle one
    // does not count.
    auto lightTimer = [](CPTZControlWnd* p) {
        for (QTimer* t : p->findChildren<QTimer*>())
        {
            if (t->interval() == 500 && t->isActive())
            {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(lightTimer(first));
    EXPECT_TRUE(lightTimer(second));
    EXPECT_FALSE(lightTimer(other));
    // One blink step turns the look over.
    const bool phase = second->Form().m_pBtnLight->isCheckable();
    second->OnUpdateLightIcon();
    EXPECT_NE(second->Form().m_pBtnLight->isCheckable(), phase);
    // The second panel did not switch the light on, yet its click switches it off, because the
    // state comes from the channel and not from the panel.
    QTest::mouseClick(second->Form().m_pBtnLight, Qt::LeftButton);
    EXPECT_FALSE(Camera().Snapshot().light);
    EXPECT_FALSE(lightTimer(first));
    EXPECT_FALSE(lightTimer(second));

    QTest::mouseClick(first->Form().m_pBtnMiddle, Qt::LeftButton);
    EXPECT_TRUE(Camera().Snapshot().autoPan);
    EXPECT_TRUE(LooksOn(second->Form().m_pBtnMiddle));
    EXPECT_FALSE(LooksOn(other->Form().m_pBtnMiddle));
    // A started move ends auto turn on every panel of the channel.
    QTest::mousePress(second->Form().m_pBtnUp, Qt::LeftButton);
    QTest::mouseRelease(second->Form().m_pBtnUp, Qt::LeftButton);
    EXPECT_FALSE(LooksOn(first->Form().m_pBtnMiddle));
    EXPECT_FALSE(m_yard->GetChannel()->IsAutoTurn());

    // An unbound origin reaches nobody.
    m_yard->GetChannel()->SetAutoTurn(true);
    CPTZMgr::Instance()->UpdateState(unbound, PTZ_STATE_AUTO_TURN, -1);
    EXPECT_FALSE(LooksOn(first->Form().m_pBtnMiddle));
    m_yard->GetChannel()->SetAutoTurn(false);

    // A destroyed panel leaves the list; the channel's next announcement reaches the others only.
    CPTZControlWnd* gone = second;
    // Panels are held in the order they were made, so index 1 is the second one. Its old address
    // is used here just to ask the list about it.
    m_panels.erase(m_panels.begin() + 1);
    EXPECT_FALSE(CPTZMgr::Instance()->Contains(gone));
    QTest::mouseClick(first->Form().m_pBtnWiper, Qt::LeftButton);
    EXPECT_TRUE(Camera().Snapshot().wiper);
    QTest::mouseClick(first->Form().m_pBtnWiper, Qt::LeftButton);
    EXPECT_FALSE(Camera().Snapshot().wiper);
}

TEST_F(PtzPanelTest, TheInterlockEndsWhatEachCallerNames)
{
    CPTZControlWnd* panel = MakePanel();
    CPTZControlWnd* second = MakePanel();
    CPreviewPlayWnd* wnd = StartWith(panel, m_yard);
    second->SetControlHandle(wnd->PreviewObject());
    // Sent straight through the panel's control before any switch is set, so it plays no part in
    // the rows' results.
    ASSERT_TRUE(panel->Control()->PTZPreset(8, 1));
    CHandle<CChannel> channel = m_yard->GetChannel();
    struct Row
    {
        const char* name;
        std::function<void()> act;
        bool autoTurn;
        bool pattern;
        bool position3D;
    };
    // The three arguments of StopAutoPattern3DPos name auto turn, pattern and 3D position in that
    // order. So true, true, false leaves just 3D position on, and false, false, true ends only
    // that one.
    const Row rows[] = {
        {"move_started",
         [&] {
             panel->PTZControl(24, 0, 0);
             panel->PTZControl(24, 1, 0);
         },
         false, false, true},
        {"preset_called", [&] { panel->PTZControl(39, 1, 0); }, false, false, true},
        {"rectangle_sent", [&] { panel->StopAutoPattern3DPos(true, true, false); }, false, false, true},
        {"auto_turn_on",
         [&] {
             // The loop has switched auto turn on, and command 29 has to find it off for this row
             // to show that it switches it on.
             channel->SetAutoTurn(false);
             panel->PTZControl(29, 0, 0);
         },
         true, false, true},
        {"digital_zoom_opened", [&] { panel->StopAutoPattern3DPos(false, false, true); }, true, true, false},
    };
    for (const Row& r : rows)
    {
        // All three are on before each row, so the flags that are off afterwards are those the
        // action ended.
        channel->SetAutoTurn(true);
        channel->SetRunPattern(true);
        channel->Set3DPosition(true);
        r.act();
        EXPECT_EQ(channel->IsAutoTurn(), r.autoTurn) << r.name;
        EXPECT_EQ(channel->IsRunPattern(), r.pattern) << r.name;
        EXPECT_EQ(channel->Is3DPosition(), r.position3D) << r.name;
        // Looks at the panel that did not act, so this also covers the announcement to the others.
        EXPECT_EQ(LooksOn(second->Form().m_pBtnMiddle), r.autoTurn) << r.name << ": the other panel";
    }
    // Stops command 29 at the camera itself, since the auto turn row started it and no row ends it
    // there with a stop.
    Camera().Control(29, 1, 1);
}

TEST_F(PtzPanelTest, EscapeWith3DOnSwitchesItOffOnEveryPanelBeforeHiding)
{
    CPTZControlWnd* panel = MakePanel();
    CPTZControlWnd* second = MakePanel();
    CPreviewPlayWnd* wnd = StartWith(panel, m_yard);
    second->SetControlHandle(wnd->PreviewObject());
    int opened = 0;
    // Counts how often the panel asks for 3D positioning to be opened; one click must ask once.
    panel->ConnectOpen3DPos(panel, [&] { ++opened; });
    panel->show();
    QTest::mouseClick(panel->Form().m_pBtn3D, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(m_yard->GetChannel()->Is3DPosition());
    EXPECT_TRUE(LooksOn(second->Form().m_pBtn3D));
    bool offBeforeHidden = false;
    // Records whether the panel is still visible at the moment it announces its closing; true
    // means that the announcement came before the hiding.
    QObject::connect(panel, &CPTZControlWnd::SignalPTZWndClosed, panel, [&] { offBeforeHidden = panel->isVisible(); });
    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_TRUE(offBeforeHidden);
    EXPECT_FALSE(m_yard->GetChannel()->Is3DPosition());
    EXPECT_FALSE(LooksOn(second->Form().m_pBtn3D));
    EXPECT_FALSE(panel->isVisible());
    // Hiding by Escape also unbinds: the panel has no stream afterwards and is gone from the
    // manager's list.
    EXPECT_TRUE(panel->GetStream().IsEmpty());
    EXPECT_FALSE(CPTZMgr::Instance()->Contains(panel));
}
}  // namespace

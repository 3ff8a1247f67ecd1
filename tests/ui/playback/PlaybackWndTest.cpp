// The playback window: a state is handled queued also when it is told on the GUI thread, its
// buttons and actions show the state table's controls for every state, its title and keys with
// and without a camera, and the names the fisheye dialog calls on it.
#include <gtest/gtest.h>

#include <QAction>
#include <QMetaObject>
#include <QTimer>
#include <QToolButton>

#include <memory>

#include "PlaybackTestSupport.h"
#include "ScreenTest.h"
#include "UiEvent.h"
#include "UiTestHelpers.h"

using namespace KestrelPlayback;

namespace {
// The fixture makes a whole playback page and gives its window 0 a playback object and a camera,
// while the other windows stay empty and serve as the counterexample. Tests report playback states
// by emitting the window's own signal and then let the event loop run, since the window handles
// them queued. The outcome is compared with the control table that the window reports, so the
// tests check that the widgets follow the table and not the table's contents. The last tests cover
// the title, the actions and the names that are looked up at run time.
class PlaybackWndTest : public KestrelUiTest::CScreenTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override { return KestrelPlaybackTest::LobbyOptions(); }

    void SetUp() override
    {
        KestrelUiTest::CScreenTest::SetUp();
        ASSERT_TRUE(KestrelPlaybackTest::InstallLayoutFiles());
        m_page = std::make_unique<CPlayBackWidget>(nullptr);
        m_wnd = m_page->Window(0);
        m_page->Private()->SetPlaybackRemote(0, new Kestrel::CPlaybackRemote);
        m_wnd->SetStream(m_core.Stream("DVR-Lobby", 1));
    }

    void TearDown() override
    {
        // The page goes before the core that its camera comes from; m_wnd is not valid after this.
        m_page.reset();
        KestrelUiTest::CScreenTest::TearDown();
    }

    // Reports a state for the window's current stream, whose number goes along in the event. The
    // call returns before the state is handled, so the caller has to run the event loop before it
    // looks at the controls.
    void Tell(uint32_t state)
    {
        qKestrel::CPlaybackRemoteEvent event;
        event.m_uState = state;
        event.m_uSecondValue = unsigned(m_wnd->StreamLSH());
        emit m_wnd->SignalPlaybackRemoteEvent(event);
    }

    std::unique_ptr<CPlayBackWidget> m_page;
    // Borrowed from the page and never deleted here.
    CPlaybackWnd* m_wnd = nullptr;
};
}  // namespace

TEST_F(PlaybackWndTest, AStateToldOnTheGuiThreadIsHandledLaterInOrder)
{
    Tell(1);
    Tell(8);
    // No event loop has run since the two emits, so the widgets must still look as they did before
    // them.
    EXPECT_TRUE(m_wnd->Button("playback_pPauseBtn")->isHidden()) << "not inside the telling call";
    EXPECT_FALSE(m_wnd->PauseAction()->isEnabled());
    // Waiting runs the event loop, which delivers both states. In the reverse order the start
    // would come last and the play button would not be shown.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_wnd->Controls().osdRunning; }));
    EXPECT_TRUE(m_wnd->Controls().playShown) << "the pause came after the start";
    EXPECT_TRUE(m_wnd->OSDTimer()->isActive());
}

TEST_F(PlaybackWndTest, TheButtonsAndActionsShowTheControlsOfEveryState)
{
    const std::pair<const char*, QAction*> none{nullptr, nullptr};
    for (uint32_t state = 1; state <= 19; ++state)
    {
        SCOPED_TRACE(state);
        // Gives each state the same starting point: state 8 is told as 1, 8. State 5 is told as 5,
        // 5, so no start comes right before it.
        Tell(state == 5 ? 5 : 1);
        Tell(state);
        // Delivers the two queued states, then whatever their handling has put in the event loop.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const CPlaybackControls& c = m_wnd->Controls();
        // The page is never shown, so isVisible() would be false for every button; isHidden()
        // tells what the window itself has set.
        EXPECT_EQ(m_wnd->Button("playback_pPlayBtn")->isHidden(), !c.playShown);
        // Play and pause share one flag, so exactly one of the two is offered in every state.
        EXPECT_EQ(m_wnd->Button("playback_pPauseBtn")->isHidden(), c.playShown);
        EXPECT_EQ(m_wnd->Button("playback_pPlayBtn")->isEnabled(), c.playButtonEnabled);
        EXPECT_EQ(m_wnd->PlayAction()->isEnabled(), c.playActionEnabled);
        EXPECT_EQ(m_wnd->PauseAction()->isEnabled(), c.pauseActionEnabled);
        const std::pair<const char*, Control> buttons[] = {
            {"playback_pStopBtn", CtlStop},         {"playback_pSingleFrameBtn", CtlSingleFrame},
            {"playback_pFastBtn", CtlFaster},       {"playback_pSlowBtn", CtlSlower},
            {"playback_pDigitalZoomBtn", CtlZoom},  {"playback_pBtnSnapshot", CtlCapture},
            {"playback_pBtnRecord", CtlRecord},     {"playback_pBtnVoice", CtlSound},
            {"playback_pOpenDynamicBtn", CtlSmart},
        };
        for (const auto& [name, control] : buttons)
        {
            // The structured binding names the button in the message, as a failure would otherwise
            // give only the state.
            EXPECT_EQ(m_wnd->Button(name)->isEnabled(), c.enabled[control]) << name;
        }
        EXPECT_EQ(m_wnd->FishAction()->isEnabled(), c.enabled[CtlFisheye]);
        EXPECT_EQ(m_wnd->Button("playback_pBtnRecord")->toolTip(),
                  c.recording ? QStringLiteral("Stop Recording") : QStringLiteral("Start Recording"));
        EXPECT_EQ(m_wnd->Button("playback_pBtnVoice")->toolTip(),
                  c.soundOpen ? QStringLiteral("Close Sound") : QStringLiteral("Open Sound"));
        QVector<bool> flags;
        m_wnd->GetPlayState(flags);
        ASSERT_EQ(flags.size(), 6);
        const std::vector<bool> expected = PlayStateFlags(c);
        // The flags come in a QVector and the expected ones in a std::vector, so they are copied
        // into the same type to be compared.
        EXPECT_EQ(std::vector<bool>(flags.begin(), flags.end()), expected);
        (void)none;
    }
}

TEST_F(PlaybackWndTest, TheTitleCarriesGroupAndCameraAndAnEmptyWindowHasNoKeys)
{
    const Kestrel::CHandle<Kestrel::CStream> camera = m_core.Stream("DVR-Lobby", 1);
    // Window index 0 is shown as 01, followed by the group and the camera name. The leading space
    // and the space after the group are part of the text.
    EXPECT_EQ(m_wnd->TitleText(), QStringLiteral(" Window01:Demo ") + QString::fromStdString(camera->GetName()));
    EXPECT_GE(m_wnd->StreamLSH(), 0);
    EXPECT_TRUE(m_wnd->PlayAction()->isEnabled());
    EXPECT_TRUE(m_wnd->DownLoadAction()->isEnabled());
    // An empty handle takes the camera away: the group and the name leave the title, and both
    // numbers fall back to -1.
    m_wnd->SetStream(Kestrel::CHandle<Kestrel::CStream>());
    EXPECT_EQ(m_wnd->TitleText(), QStringLiteral(" Window01: "));
    EXPECT_EQ(m_wnd->StreamLSH(), -1);
    EXPECT_EQ(m_wnd->GroupLSH(), -1);
    EXPECT_FALSE(m_wnd->PlayAction()->isEnabled());
    EXPECT_FALSE(m_wnd->DownLoadAction()->isEnabled());
    // Full screen concerns the window and not a camera, so it stays available.
    EXPECT_TRUE(m_wnd->FullScreenAction()->isEnabled());
    // Without a playback object the window answers neutrally.
    CPlaybackWnd* empty = m_page->Window(5);
    EXPECT_EQ(empty->getMainPort(), -1);
    EXPECT_TRUE(empty->getOSDText().isEmpty());
    EXPECT_FALSE(empty->isPlayBack());
}

TEST_F(PlaybackWndTest, TheWindowOffersTheNamesTheFisheyeDialogCalls)
{
    const QMetaObject& meta = CPlaybackWnd::staticMetaObject;
    for (const char* name : {"getMainPort()", "getOSDText()", "getFastText()", "OnFastPlayRText()", "OnSlowPlayRText()",
                             "isPlayBack()", "IsVoiceOpen()", "ChangeVolume(int)", "OnOpenVoice()", "OnPlay()",
                             "OnPause()", "OnStop()", "OnSingleFrame()"})
    {
        // indexOfMethod needs the exact normalized signature and gives -1 when it is absent. A
        // method called by name is not checked by the compiler, so a rename would otherwise show
        // only at run time.
        EXPECT_GE(meta.indexOfMethod(name), 0) << name;
    }
    for (const char* name : {"playback_pPlayBtn", "playback_pPauseBtn", "playback_pFastBtn", "playback_pSlowBtn",
                             "playback_pSingleFrameBtn", "playback_pBtnVoice"})
    {
        EXPECT_NE(m_wnd->Button(name), nullptr) << name;
    }
    EXPECT_NE(m_wnd->findChild<QObject*>(QStringLiteral("m_pTitlelabel")), nullptr);
    // The property holds just the window part, without the trailing space, group or camera that
    // TitleText adds.
    EXPECT_EQ(m_wnd->property("title").toString(), QStringLiteral(" Window01:"));
    m_page->Window(7)->OnPause();
    // property() gives an invalid variant for a name that is neither declared nor set, so this
    // shows that the call stored nothing.
    EXPECT_FALSE(m_page->Window(7)->property("vp").isValid()) << "no playback object: no command";
}

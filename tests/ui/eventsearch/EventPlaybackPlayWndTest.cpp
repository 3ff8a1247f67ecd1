// The event playback window: what each player state does to its controls, title, logs and busy
// marks (one table over states 1 to 21), and a channel switch that takes effect when the switched
// player starts.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QtTest/QTest>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "BusinessInterfaceMgr.h"
#include "DiskSpace.h"
#include "ErrorInfoMgr.h"
#include "EventPlaybackPlayWnd.h"
#include "EventSearchTestSupport.h"
#include "PlayWndGroup.h"
#include "PlaybackEvent.h"
#include "ScreenTest.h"
#include "StreamPlayer.h"
#include "UiEvent.h"
#include "WorkState.h"

namespace {
// Put on the window before the state under test, so that a reset to zeros can be told from a time
// that was left alone.
constexpr long kShownTime = 1700000000;

// Hands the window a player event as if its player had reported it. The event is posted and
// flushed at once, so callers can check the result on the next line. Only pending events of type
// QEvent::User for this window are sent, and the queue owns the event, so it isn't deleted here.
void Deliver(CEventPlaybackPlayWnd& wnd, uint32_t state, unsigned value)
{
    auto* event = new qKestrel::CStreamPlayerEvent;
    event->m_uState = state;
    event->m_uValue = value;
    QCoreApplication::postEvent(&wnd, event);
    QCoreApplication::sendPostedEvents(&wnd, QEvent::User);
}

// One row of the state table: the events to deliver and what the window must show afterwards. The
// two log fields count what the row adds, including the rows written by its earlier states.
struct StateCase
{
    const char* name;
    uint32_t state;
    std::vector<uint32_t> before;  // delivered after the playing start, before the state
    // This and the next two flags each stand for a tool button and its menu action, which must
    // agree.
    bool capture;
    bool record;
    bool sound;
    const char* recordText;
    const char* soundText;
    // Whether the title ends with the note that the synchronisation holds the player.
    bool synchronizing;
    bool timeReset;
    // Whether the stream is still marked as working in CWorkState afterwards.
    bool busy;
    int logs802;
    int logs803;
};

class EventPlaybackPlayWndTest : public KestrelUiTest::CScreenTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override { return KestrelEventSearchTest::DenseLobbyOptions(); }

    // A window of the group as the page builds it, given the camera of channel 1.
    std::unique_ptr<CEventPlaybackPlayWnd> MakeWindow(QWidget* parent = nullptr)
    {
        // The window keeps plain pointers to m_playback and to the group it joins. Both are
        // fixture members, so they outlive a window held in a local of the test body.
        auto wnd = std::make_unique<CEventPlaybackPlayWnd>(parent);
        wnd->setObjectName(QStringLiteral("framePlayArea1"));
        m_group.AddPlay({wnd.get()});
        wnd->SetPlayBackEvent(&m_playback);
        wnd->SetStream(m_core.Stream("DVR-Lobby", 1));
        wnd->SetGroupAndStreamName(QStringLiteral("Demo"), QStringLiteral("Lobby"));
        return wnd;
    }

    Kestrel::CPlaybackEvent m_playback;
    CPlayWndGroup m_group;
};

TEST_F(EventPlaybackPlayWndTest, EachPlayerStateChangesWhatItsRowSays)
{
    // The texts name what the next click does, so "Stop Recording" is expected while a clip runs
    // and "Close Sound" while the sound is open.
    const char* start = "Start Recording";
    const char* stop = "Stop Recording";
    const char* open = "Open Sound";
    const char* close = "Close Sound";
    // From a playing window: capture, record, sound enabled.
    const std::vector<StateCase> cases = {
        {"started", 1, {}, true, true, true, start, open, false, false, true, 0, 0},
        {"position_changed", 2, {}, true, true, true, start, open, false, false, true, 0, 0},
        {"state_3_nothing", 3, {}, true, true, true, start, open, false, false, true, 0, 0},
        {"state_4_nothing", 4, {}, true, true, true, start, open, false, false, true, 0, 0},
        {"stopped", 5, {}, false, false, false, start, open, false, true, false, 0, 0},
        {"all_played", 6, {}, false, false, false, start, open, false, true, false, 0, 0},
        {"network_failure", 7, {}, false, false, false, start, open, false, true, false, 0, 0},
        {"paused_by_sync", 8, {}, false, true, true, start, open, true, false, true, 0, 0},
        {"resumed", 9, {8}, true, true, true, start, open, false, false, true, 0, 0},
        {"faster_clears_note", 10, {8}, false, true, true, start, open, false, false, true, 0, 0},
        {"slower_clears_note", 11, {8}, false, true, true, start, open, false, false, true, 0, 0},
        {"single_frame", 12, {}, false, true, true, start, open, false, false, true, 0, 0},
        {"normal_speed", 13, {12}, true, true, true, start, open, false, false, true, 0, 0},
        {"clip_started", 14, {}, true, true, true, stop, open, false, false, true, 1, 0},
        {"clip_stopped", 15, {14}, true, true, true, start, open, false, false, true, 1, 0},
        {"clip_saved", 16, {}, true, true, true, start, open, false, false, true, 0, 1},
        {"clip_failed_nothing", 17, {}, true, true, true, start, open, false, false, true, 0, 0},
        {"stream_timeout", 18, {}, true, true, true, start, open, false, false, true, 0, 0},
        {"sound_opened", 19, {}, true, true, true, start, close, false, false, true, 0, 0},
        {"sound_closed", 20, {19}, true, true, true, start, open, false, false, true, 0, 0},
        {"volume_nothing", 21, {}, true, true, true, start, open, false, false, true, 0, 0},
    };
    const Kestrel::CHandle<Kestrel::CStream> camera = m_core.Stream("DVR-Lobby", 1);
    ASSERT_FALSE(camera.IsEmpty());
    // The same number is the value in the delivered events, the key of the busy mark and the
    // stream in the log rows.
    const unsigned key = camera->GetLSH();
    int logs802 = 0;
    int logs803 = 0;
    for (const StateCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh window for each row, so no button, note or clip state is carried over from the
        // row before.
        std::unique_ptr<CEventPlaybackPlayWnd> wnd = MakeWindow();
        // The playing start comes first: the table's expectations are changes from a window that
        // plays, with its buttons enabled.
        Deliver(*wnd, 1, key);
        wnd->SetOSDTime(kShownTime);
        // For "resumed" the window gets 1, 8 and then 9: the hold turns capture off and sets the
        // note, and 9 undoes both. After 8, state 10 clears the note too but leaves capture off.
        for (uint32_t state : c.before)
        {
            Deliver(*wnd, state, key);
        }
        Deliver(*wnd, c.state, key);
        EXPECT_EQ(wnd->CaptureButton()->isEnabled(), c.capture);
        EXPECT_EQ(wnd->SnapshotAction()->isEnabled(), c.capture);
        EXPECT_EQ(wnd->RecordButton()->isEnabled(), c.record);
        EXPECT_EQ(wnd->RecordAction()->isEnabled(), c.record);
        EXPECT_EQ(wnd->SoundButton()->isEnabled(), c.sound);
        EXPECT_EQ(wnd->SoundAction()->isEnabled(), c.sound);
        EXPECT_EQ(wnd->RecordButton()->toolTip(), QString::fromLatin1(c.recordText));
        EXPECT_EQ(wnd->RecordAction()->text(), QString::fromLatin1(c.recordText));
        EXPECT_EQ(wnd->SoundButton()->toolTip(), QString::fromLatin1(c.soundText));
        EXPECT_EQ(wnd->SoundAction()->text(), QString::fromLatin1(c.soundText));
        EXPECT_EQ(wnd->TitleText().endsWith(QStringLiteral("(Synchronizing)")), c.synchronizing)
            << wnd->TitleText().toStdString();
        // Compares two truths: the zero time must show exactly in the rows that stop the player
        // (5, 6 and 7), and must not show in the others.
        EXPECT_EQ(wnd->TimeText() == QStringLiteral("0000-00-00 00:00:00"), c.timeReset);
        EXPECT_EQ(Kestrel::CWorkState::Instance()->IsStreamWork(key), c.busy);
        // The operation log isn't cleared between rows, so the expected counts are summed and
        // compared once at the end: two rows of 802, from clip_started and clip_stopped, and one
        // of 803, from clip_saved.
        logs802 += c.logs802;
        logs803 += c.logs803;
        // CWorkState is one instance for all rows, so a mark left behind would spoil the busy
        // check of the next one. "started" delivers state 1 twice, hence the repeated removal; the
        // limit of four keeps the loop from running on if the mark stays.
        for (int i = 0; i < 4 && Kestrel::CWorkState::Instance()->IsStreamWork(key); ++i)
        {
            Kestrel::COtherWorkState::DelStreamWorkState(key);
        }
    }
    EXPECT_EQ(int(m_core.OperationRowsOfType(802).size()), logs802);
    const std::vector<Kestrel::tagOperationLog> stops = m_core.OperationRowsOfType(803);
    // Fatal on purpose: front() below needs a row to be there.
    ASSERT_EQ(int(stops.size()), logs803);
    EXPECT_EQ(stops.front().StreamLSH, key);
    EXPECT_TRUE(stops.front().IsClip);
}

TEST_F(EventPlaybackPlayWndTest, ANarrowTitleRowCutsTheNamesBeforeTheTime)
{
    std::unique_ptr<CEventPlaybackPlayWnd> wnd = MakeWindow();
    // Group and stream name joined by one blank, as the title is expected to show them.
    const QString names = QStringLiteral("DVR-Lobby-of-the-east-wing DVR-Lobby-of-the-east-wing_Camera01");
    wnd->SetGroupAndStreamName(QStringLiteral("DVR-Lobby-of-the-east-wing"),
                               QStringLiteral("DVR-Lobby-of-the-east-wing_Camera01"));
    wnd->resize(360, 240);
    wnd->show();
    auto* title = wnd->findChild<QLabel*>(QStringLiteral("m_pTitlelabel"));
    auto* time = wnd->findChild<QLabel*>(QStringLiteral("m_pTimeLabel"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(time, nullptr);
    // TitleText gives the full title whatever the width; only the label's own text is cut.
    EXPECT_EQ(wnd->TitleText(), QStringLiteral(" Window01:") + names);
    // 0x2026 is the ellipsis character, the sign that the text was cut.
    EXPECT_TRUE(title->text().endsWith(QChar(0x2026))) << title->text().toStdString();
    // The cut text has to fit its label, and the label has to end before the time begins; either
    // check alone would let the names run into the time.
    EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->width());
    EXPECT_LE(title->geometry().right(), time->geometry().left());
    // The tooltip carries the uncut title without its leading blank.
    EXPECT_EQ(title->toolTip(), wnd->TitleText().trimmed());
    // Wide enough again, the whole title shows.
    wnd->resize(1400, 240);
    EXPECT_EQ(title->text(), wnd->TitleText());
}

TEST_F(EventPlaybackPlayWndTest, APauseAskedInThisWindowShowsNoSynchronizingNote)
{
    std::unique_ptr<CEventPlaybackPlayWnd> wnd = MakeWindow();
    const unsigned key = m_core.Stream("DVR-Lobby", 1)->GetLSH();
    Deliver(*wnd, 1, key);
    // Notes that this window asked for the pause, so the state 8 that follows is taken as the
    // answer and not as a hold by the synchronisation.
    wnd->OnPause();
    Deliver(*wnd, 8, key);
    EXPECT_EQ(wnd->TitleText(), QStringLiteral(" Window01:Demo Lobby"));
    // The request is used up: the next pause came from the synchronisation.
    Deliver(*wnd, 9, key);
    Deliver(*wnd, 8, key);
    EXPECT_EQ(wnd->TitleText(), QStringLiteral(" Window01:Demo Lobby(Synchronizing)"));
    // Normal speed ends the hold as well, so the note has to go here just as it does with state 9.
    Deliver(*wnd, 13, key);
    EXPECT_EQ(wnd->TitleText(), QStringLiteral(" Window01:Demo Lobby"));
    // A pause asked while the synchronisation already held the player is never reported; after
    // the play that follows, the next hold shows its note again.
    Deliver(*wnd, 8, key);
    wnd->OnPause();
    Deliver(*wnd, 13, key);
    Deliver(*wnd, 8, key);
    EXPECT_EQ(wnd->TitleText(), QStringLiteral(" Window01:Demo Lobby(Synchronizing)"));
    // The playing start marked the camera as busy and no real player is there to take the mark
    // back.
    Kestrel::COtherWorkState::DelStreamWorkState(key);
}

TEST_F(EventPlaybackPlayWndTest, ResetWindowHasNoEntryAndDoubleClickEmitsNothing)
{
    std::unique_ptr<CEventPlaybackPlayWnd> wnd = MakeWindow();
    wnd->Reset();
    EXPECT_TRUE(wnd->CurrentStream().IsEmpty());
    // The window number stays in the title after a reset; only the names behind it are gone.
    EXPECT_EQ(wnd->TitleText(), QStringLiteral(" Window01:"));
    EXPECT_FALSE(wnd->DownloadAction()->isEnabled());
    wnd->resize(320, 240);
    wnd->show();
    int doubles = 0;
    QObject::connect(wnd.get(), &CEventPlaybackPlayWnd::DoubleClicked, [&doubles](int) { ++doubles; });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 5), QPointF(20, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers directly, so the counter can be read straight after the double click
    // without running the event loop.
    QApplication::sendEvent(wnd.get(), &press);
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(20, 5), QPointF(20, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(wnd.get(), &twice);
    EXPECT_EQ(doubles, 0);
    // Pressing still selects it.
    EXPECT_EQ(m_group.GetFocusId(), 0);
    // With an entry the double click is told.
    wnd->SetStream(m_core.Stream("DVR-Lobby", 1));
    // The same event object is sent again: the stream given just before is all that differs from
    // the double click that was ignored.
    QApplication::sendEvent(wnd.get(), &twice);
    EXPECT_EQ(doubles, 1);
}

TEST_F(EventPlaybackPlayWndTest, ASwitchedChannelTakesOverOnItsStartAndDropsTheDownloadDialog)
{
    const Kestrel::CHandle<Kestrel::CDevice> device = m_core.Device("DVR-Lobby");
    const long now = long(time(nullptr));
    // Both ends count, so 86399 seconds back from now spans 86400 seconds, one full day.
    ASSERT_TRUE(m_playback.FindEventFiles(device->GetChannelByChanNo(1), now - 86399, now));
    // Channel 2 need not have files of its own: the switch only needs the searched device's channel.
    const unsigned first = 1;
    const unsigned second = 2;
    const Kestrel::CHandle<Kestrel::CStream> firstCamera = m_core.Stream("DVR-Lobby", int(first));
    const Kestrel::CHandle<Kestrel::CStream> secondCamera = m_core.Stream("DVR-Lobby", int(second));
    ASSERT_FALSE(firstCamera.IsEmpty());
    ASSERT_FALSE(secondCamera.IsEmpty());

    // A QPointer turns null when its dialog is destroyed, which is how the test sees the window
    // drop it.
    QPointer<QDialog> made;
    // The maker is set on the class, not on one window, and captures a local by reference, so it
    // is taken out again before the test ends. It returns an existing dialog unchanged and
    // otherwise makes one owned by the window.
    CEventPlaybackPlayWnd::SetDownloadDialogMaker(
        [&made](QWidget* existing, CEventPlaybackPlayWnd* wnd, const EventDownloadRequest& request) -> QWidget* {
            if (existing != nullptr)
            {
                return existing;
            }
            made = new QDialog(wnd);
            made->setWindowTitle(request.title);
            return made.data();
        });
    // Declared before the window so that it is destroyed after it. The other way round, the parent
    // would delete its child first and the unique_ptr would delete it a second time.
    QWidget area;
    std::unique_ptr<CEventPlaybackPlayWnd> wnd = MakeWindow(&area);
    wnd->SetStream(firstCamera);
    // The lists run in parallel: channel 1 plays in this window under the name "Lobby".
    ASSERT_TRUE(m_playback.SetPlayChannels({first}, {wnd->GetPlayWndId()}, {"Lobby"}, "Demo"));
    m_group.SetAllPerIndex({first, second}, m_core.Streams());

    QMenu menu;
    wnd->FillChannelMenu(&menu);
    // Two channels were given but only one is listed: the channel the window already shows isn't
    // offered. The action's data carries the channel number.
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions().front()->data().toUInt(), second);

    wnd->OnDownLoad();
    ASSERT_FALSE(made.isNull());
    wnd->OnSelectAct(menu.actions().front());
    // Null directly after the call, with no events processed, so the dialog has to be destroyed
    // inside OnSelectAct.
    EXPECT_TRUE(made.isNull());
    // The choice is only noted: until a player start arrives the window still counts as showing
    // the first camera.
    EXPECT_EQ(wnd->PendingStream(), secondCamera);
    EXPECT_EQ(wnd->CurrentStream(), firstCamera);
    // The start carries the first camera's key, yet the window goes over to the pending one: the
    // start itself triggers the switch, not a matching key.
    Deliver(*wnd, 1, firstCamera->GetLSH());
    EXPECT_EQ(wnd->CurrentStream(), secondCamera);
    EXPECT_TRUE(wnd->PendingStream().IsEmpty());
    EXPECT_EQ(wnd->StreamLSH(), secondCamera->GetLSH());
    CEventPlaybackPlayWnd::SetDownloadDialogMaker(nullptr);
    m_playback.StopPlayback();
    // The window switched with that start, so the busy mark is cleared under the second camera's
    // key.
    Kestrel::COtherWorkState::DelStreamWorkState(secondCamera->GetLSH());
}

// The free bytes every space check sees from now on.
void SetFreeBytes(unsigned long long free)
{
    // The free size is captured by value because the query outlives this call: it stays in force
    // until another one is set. The total is always 2^40 bytes, 1 TiB, and each call returns 0.
    DiskSpace::SetSpaceQuery([free](const char*, uint64_t* total, uint64_t* left) {
        *total = uint64_t(1) << 40;
        *left = free;
        return 0;
    });
}

// A window playing an event of the last day: its snapshot, clip and sound, each refused for the
// right it needs or for the space it would fill, and what each writes when it is taken.
TEST_F(EventPlaybackPlayWndTest, SnapshotRecordAndSoundRefuseWithTheirReasonOrAreTaken)
{
    // Everything the window announces is collected here, so a test step can check both what was
    // told and that nothing else was.
    QStringList notices;
    QStringList shots;
    QObject::connect(m_facade.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, m_facade.get(),
                     [&notices](const QString& text, const QPointer<QWidget>&, bool) { notices << text; });
    QObject::connect(m_facade.get(), &CBusinessInterfaceMgr::SignalShowSnapshotAtScreenRightBottom, m_facade.get(),
                     [&shots](const QString& path, const QPointer<QWidget>&) { shots << path; });
    const Kestrel::CHandle<Kestrel::CDevice> device = m_core.Device("DVR-Lobby");
    const long now = long(time(nullptr));
    ASSERT_TRUE(m_playback.FindEventFiles(device->GetChannelByChanNo(1), now - 86399, now));
    // The playback starts at the first result's begin time, and front() needs one to exist.
    ASSERT_FALSE(m_playback.GetResults().empty());
    std::unique_ptr<CEventPlaybackPlayWnd> wnd = MakeWindow();
    wnd->resize(400, 300);
    ASSERT_TRUE(m_playback.SetPlayChannels({1}, {wnd->GetPlayWndId()}, {"Lobby"}, "Demo"));
    ASSERT_TRUE(m_playback.StartPlayback(m_playback.GetResults().front()->m_tBegin)) << m_playback.GetLastErrorCode();
    Kestrel::CStreamPlayer* player = m_playback.GetStreamPlayer(0);
    // A real player runs here, so its start arrives in its own time. The wait also asks for a
    // known picture time, as -1 means there is none yet, before the tools are tried.
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->CaptureButton()->isEnabled() && player->GetOSDTime() != time_t(-1); },
                                30000));
    const Kestrel::CHandle<Kestrel::CStream> camera = m_core.Stream("DVR-Lobby", 1);
    const QString name = QString::fromStdString(camera->GetName());
    // The account whose missing rights cause the first two refusals; the other rows use "admin".
    ASSERT_NE(m_core.AddUser("viewer", 2), nullptr);

    // Each refusal has one possible cause. The rows about rights have 4096 MiB free, the amount
    // with which both tools work further down, and the rows about space run as admin. 1024 MiB is
    // still too little for a recording, and 256 MiB for a snapshot.
    const unsigned long long mib = 1024 * 1024;
    enum Tool
    {
        Snapshot,
        Record
    };
    const struct Row
    {
        const char* name;
        Tool tool;
        const char* user;
        unsigned long long free;
        QString notice;  // told at the bottom right; empty: nothing
        bool listed;     // the notice also joins the event list
    } rows[] = {
        {"snapshot_without_the_right", Snapshot, "viewer", 4096 * mib, name + " No remote snapshot privilege.", false},
        {"record_without_the_right", Record, "viewer", 4096 * mib, name + " No remote record privilege.", true},
        {"snapshot_on_a_full_disk", Snapshot, "admin", 256 * mib,
         CErrorInfoMgr::Instance()->GetUiErrorInfo(DISK_SPACE_NOT_ENOUGH), true},
        {"record_on_a_full_disk", Record, "admin", 1024 * mib,
         CErrorInfoMgr::Instance()->GetUiErrorInfo(DISK_SPACE_NOT_ENOUGH), true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(m_core.LoginAs(row.user));
        SetFreeBytes(row.free);
        // Only the notices start afresh for each row. The list of snapshots is left alone because
        // it must stay empty through all of them.
        notices.clear();
        // The event list keeps growing over the rows, so the count from before the click is what
        // the new size is measured against.
        const size_t listed = m_events.Texts().size();
        (row.tool == Snapshot ? wnd->CaptureButton() : wnd->RecordButton())->click();
        QCoreApplication::processEvents();
        // Comparing whole lists asks for exactly one notice with this text; a second one would
        // fail too.
        EXPECT_EQ(notices, QStringList{row.notice});
        const std::vector<QString> texts = m_events.Texts();
        ASSERT_EQ(texts.size(), listed + (row.listed ? 1 : 0));
        if (row.listed)
        {
            EXPECT_EQ(texts.back(), row.notice);
        }
        EXPECT_TRUE(shots.isEmpty());
        // A refused recording must not have started a clip behind the notice.
        EXPECT_FALSE(m_playback.IsClips(0));
    }
    // Refused attempts leave no trace in the operation log, which also makes the counts further
    // down start from zero.
    EXPECT_TRUE(m_core.OperationRowsOfType(806).empty());
    EXPECT_TRUE(m_core.OperationRowsOfType(802).empty());

    // With the rights and the room: the snapshot is taken, logged as 806 and shown.
    ASSERT_TRUE(m_core.LoginAs("admin"));
    // The last row left 1024 MiB in force, so the room has to be set again before anything can be
    // taken.
    SetFreeBytes(4096 * mib);
    wnd->CaptureButton()->click();
    // Fatal, because front() below would be undefined on an empty list.
    ASSERT_EQ(shots.size(), 1);
    // The log row is checked against the player's own record of the snapshot: same time and same
    // file handle, marked as a snapshot and not as a clip.
    const Kestrel::tagSnapshotFileData& shot = player->GetLastSnapshot();
    EXPECT_EQ(shots.front(), QString::fromStdString(m_playback.GetLastSnapshotPath(0)));
    const std::vector<Kestrel::tagOperationLog> captures = m_core.OperationRowsOfType(806);
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(captures[0].StreamLSH, camera->GetLSH());
    EXPECT_EQ(captures[0].GroupLSH, camera->GetHostGroupData().LSH);
    EXPECT_EQ(captures[0].HappenTime, shot.CreateTime);
    EXPECT_TRUE(captures[0].IsSnapshot);
    EXPECT_EQ(captures[0].SnapShotFileLSH, shot.LSH);
    EXPECT_FALSE(captures[0].IsClip);

    // The record button starts a clip and stops it again; the states rename it on the way.
    wnd->RecordButton()->click();
    // The clip runs as soon as the click returns, but the button's text changes only when the
    // player's state arrives, hence the wait that follows.
    EXPECT_TRUE(m_playback.IsClips(0));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return wnd->RecordButton()->toolTip() == QStringLiteral("Stop Recording"); }, 30000));
    // Read after the wait, since the log row comes with the clip's start state, as in the state
    // table.
    EXPECT_EQ(m_core.OperationRowsOfType(802).size(), 1u);
    wnd->RecordButton()->click();
    EXPECT_FALSE(m_playback.IsClips(0));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return wnd->RecordButton()->toolTip() == QStringLiteral("Start Recording"); }, 30000));

    // Sound needs no right: it opens and closes, and the button follows.
    wnd->SoundButton()->click();
    // The stream opens at once, while the button's text waits for the player's state, just as with
    // the clip.
    EXPECT_TRUE(player->GetPlayStream().IsSoundOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return wnd->SoundButton()->toolTip() == QStringLiteral("Close Sound"); }, 30000));
    wnd->SoundButton()->click();
    EXPECT_FALSE(player->GetPlayStream().IsSoundOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return wnd->SoundButton()->toolTip() == QStringLiteral("Open Sound"); }, 30000));

    m_playback.StopPlayback();
    // The query is shared by every space check, so the test's own one is replaced by an empty one
    // before the test ends.
    DiskSpace::SetSpaceQuery({});
    // Here a real player was stopped, so the busy mark has to go by itself; the tests that deliver
    // states by hand remove it themselves.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !Kestrel::CWorkState::Instance()->IsStreamWork(camera->GetLSH()); }, 30000));
}
}  // namespace

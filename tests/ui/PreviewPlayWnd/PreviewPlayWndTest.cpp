// The live-view play window against the emulator: starts, stops and restarts follow the preview's
// queued states (buttons, menu entries, icons, tree icon, saved preview state), local recording and
// snapshots leave registered files, sound moves between windows, the zero-channel filter, and a
// stream drop gives one loss and one recovery notice.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <atomic>
#include <cstdlib>
#include <functional>

#include "BaseFrame.h"
#include "Channel.h"
#include "ErrorInfoMgr.h"
#include "KXNetSDK.h"
#include "PageShell.h"
#include "PlayWndTestSupport.h"
#include "PreviewStream.h"
#include "RealStream.h"
#include "StreamLookup.h"
#include "TestSupport.h"
#include "UiTestHelpers.h"
#include "User.h"
#include "UserMgr.h"
#include "VideoSurface.h"
#include "WarningDlg.h"

namespace {
using namespace Kestrel;
using PlayWndTest::CPlayWndTest;

// The time the stream core reads once a test passes FakeNow to CRealStream::SetClock. It stands
// still until a test adds to it, so a delay of the core comes due after a number of polls instead
// of real seconds. It is atomic so that a read from another thread gets a whole value.
std::atomic<int64_t> g_now{1000};
int64_t FakeNow()
{
    return g_now.load();
}

// The entries that need a running preview, so none is enabled on an idle window. Full screen is
// left out because it works on an idle window too. The fisheye entry is not in Menus() and is
// found by its object name; under another name findChild gives null and CountEnabled would
// dereference it.
std::vector<QAction*> LiveEntries(CPreviewPlayWnd* wnd)
{
    return {wnd->Menus().actSnapshot,    wnd->Menus().actRecord,
            wnd->Menus().actPTZ,         wnd->Menus().actZoom,
            wnd->Menus().actCameraState, wnd->Menus().actCameraConfig,
            wnd->Menus().actSyncTime,    wnd->Menus().actSound,
            wnd->Menus().actStopPreview, wnd->findChild<QAction*>(QStringLiteral("actFishEye")),
            wnd->Menus().actPlayback};
}

// One number tests both ends: 0 on an idle window, and the size of the list, 11 for LiveEntries,
// once a camera with all its functions runs.
int CountEnabled(const std::vector<QAction*>& actions)
{
    int enabled = 0;
    for (QAction* action : actions)
    {
        enabled += action->isEnabled() ? 1 : 0;
    }
    return enabled;
}

// Counts the texts that hold the part, so a notice told twice gives 2 where a plain contains()
// would hide the repeat. An empty part matches every text, so callers need a part that is not
// empty.
int Containing(const QStringList& texts, const QString& part)
{
    int count = 0;
    for (const QString& text : texts)
    {
        count += text.contains(part) ? 1 : 0;
    }
    return count;
}

// Gives these tests their own suite name. The core, page, pool, panel and camera handles come from
// the shared base, and the loss tests further down derive from this class in turn.
class PreviewPlayWndTest : public CPlayWndTest
{
};

// The camera settings page as the page store gives it.
class CFakeConfigPage : public CBaseFrame, public IStreamConfigPage
{
public:
    // The type number under which CFakeStore hands this page out; the two have to agree for the
    // window to find it.
    int GetType() override { return 13; }
    void ChangeToStream(CHandle<CStream>& stream) override { shown.push_back(stream); }
    std::vector<CHandle<CStream>> shown;
};

// A page store that knows one page, type 13, and notes which views were asked for. The page is a
// member, so the pointer it gives out is valid as long as the store lives. A test that installs a
// store from its own stack has to take it out again before returning.
class CFakeStore : public qKestrel::IPageStore
{
public:
    int TakeWindowNumber() override { return 0; }
    CBaseFrame* CreatViewByType(int) override { return nullptr; }
    CBaseFrame* GetViewByType(int type) override { return type == 13 ? &page : nullptr; }
    QString GetTabIconByType(int) override { return QString(); }
    QString GetTabNameByType(int) override { return QString(); }
    int GetRealMainViewType() override { return 2; }
    void ShowView(int type) override { views.push_back(type); }
    void StoreView(CBaseFrame*) override {}
    void RemoveViewByType(CBaseFrame*) override {}
    QWidget* GetMainWindow() override { return nullptr; }

    CFakeConfigPage page;
    std::vector<int> views;
};

// The fisheye dialog: records what the window hands it and closes at once.
class CFakeFishEye : public IFishEyeDialog
{
public:
    // Kept outside the dialog because the window owns the dialog it gets from the maker, and the
    // test reads the record after the dialog closed. The numbers start at -2, so a value that was
    // not handed over differs from a handed-over -1.
    struct Seen
    {
        QString kind;
        QWidget* bar = nullptr;
        QWidget* wnd = nullptr;
        int port = -2;
        int userId = -2;
        unsigned channelKey = 0;
        int channelNo = -2;
        bool started = false;
        bool ran = false;
        QString cameraName;
    };
    // Holds a reference, so the record has to outlive the dialog.
    explicit CFakeFishEye(Seen& seen) : m_seen(seen) {}
    QDialog* Dialog() override { return &m_dialog; }
    void setControlObject(const QString& kind, QWidget* bar, QWidget* wnd) override
    {
        m_seen.kind = kind;
        m_seen.bar = bar;
        m_seen.wnd = wnd;
    }
    void setFishEyeMainPort(int port, int userId, unsigned int channelKey, int channelNo) override
    {
        m_seen.port = port;
        m_seen.userId = userId;
        m_seen.channelKey = channelKey;
        m_seen.channelNo = channelNo;
    }
    void startFishEye() override
    {
        m_seen.started = true;
        // The close is queued rather than done here, because the window runs the dialog after this
        // call. The zero timer then fires inside the dialog's own event loop, where isVisible()
        // shows that it really ran, and reject() ends that loop. Calling reject() directly would
        // come before the loop, which would then wait for a user. With m_dialog as context the
        // timer is dropped if the dialog goes first.
        QTimer::singleShot(0, &m_dialog, [this] {
            m_seen.ran = m_dialog.isVisible();
            m_seen.cameraName = m_dialog.property("camera_name").toString();
            m_dialog.reject();
        });
    }

private:
    Seen& m_seen;
    QDialog m_dialog;
};

// An entry whose screen cannot be made is disabled, not silent.
TEST_F(PreviewPlayWndTest, PtzAndFisheyeEntriesNeedTheirScreens)
{
    // With an empty maker no fisheye dialog can be made, and the null panel below does the same
    // for PTZ. Both are in place before the start, so the entries are judged without their
    // screens.
    SetFishEyeDialogMaker({});
    CPreviewPlayWnd* wnd = AddWindow();
    wnd->SetPTZWnd(nullptr);
    Start(wnd, m_yard);
    // Snapshot turning on is the sign that the queued start state was applied. Before that the PTZ
    // and fisheye entries are off on any idle window, and the checks below would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->Menus().actSnapshot->isEnabled(); }, 20000));
    EXPECT_FALSE(wnd->Menus().actPTZ->isEnabled());
    EXPECT_FALSE(wnd->PlayBottom()->preview_pBtnPTZ->isEnabled());
    EXPECT_FALSE(wnd->findChild<QAction*>(QStringLiteral("actFishEye"))->isEnabled());
    EXPECT_TRUE(wnd->Menus().actZoom->isEnabled());
    const int told = Told().size();
    wnd->ShowPTZ();
    EXPECT_EQ(Told().size(), told) << "nothing to tell: the entry is disabled";
}

TEST_F(PreviewPlayWndTest, StartStopAndRestartFollowTheQueuedStates)
{
    CPreviewPlayWnd* wnd = AddWindow();
    CPreviewPlayBottom* bar = wnd->PlayBottom();
    // The idle state is pinned first, so that the changes further down can be put down to the
    // start.
    EXPECT_EQ(CountEnabled(LiveEntries(wnd)), 0) << "idle";
    EXPECT_TRUE(wnd->Menus().actFullScreen->isEnabled());
    EXPECT_FALSE(bar->preview_pBtnStopPreview->isEnabled());
    EXPECT_TRUE(wnd->PreviewSurface()->IdleBackground());
    EXPECT_EQ(wnd->GetWndState(), 0);
    QSignalSpy started(wnd, &CPreviewPlayWnd::PreviewStartSig);
    QSignalSpy stopped(wnd, &CPreviewPlayWnd::PreviewStopSig);
    const unsigned gate = m_gate->GetLSH();

    ASSERT_TRUE(wnd->StartPreview(m_gate)) << Told().join("; ").toStdString();
    EXPECT_TRUE(wnd->IsPreviewing());
    EXPECT_EQ(CountEnabled(LiveEntries(wnd)), 0) << "nothing changes before state 1 arrives";
    // StartPreview has already returned true here, but buttons, entries, icon and saved state
    // follow a state that is delivered through the event loop. The wait runs that loop, and the
    // signal marks the moment from which the checks below hold.
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.count() == 1; }, 20000));
    EXPECT_EQ(started.front().front().toUInt(), gate);
    EXPECT_EQ(CountEnabled(LiveEntries(wnd)), int(LiveEntries(wnd).size()));
    EXPECT_TRUE(bar->preview_pBtnStopPreview->isEnabled());
    EXPECT_TRUE(bar->preview_pBtnSnapshot->isEnabled());
    EXPECT_FALSE(bar->isVisible()) << "the bar is never shown over the video";
    EXPECT_FALSE(wnd->PreviewSurface()->IdleBackground());
    EXPECT_EQ(m_pool.iconUpdates, std::vector<unsigned>{gate});
    // The pair is the camera and the number of the window showing it: 0 for the first window of a
    // test, 1 for the second.
    EXPECT_EQ(Saved(), (std::vector<std::pair<unsigned, int>>{{gate, 0}}));
    EXPECT_GT(m_page->bottomUpdates, 0);
    EXPECT_EQ(wnd->GetPreviewStream(), m_gate);
    // State 1 does not promise a picture yet, so the first one is waited for separately. The stop
    // below then ends a preview that was really showing video.
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->PreviewSurface()->CurrentPicture() != nullptr; }, 20000));

    ASSERT_TRUE(m_core.SettleLogs());
    // Counted after the log has settled. A row of the start that came in late would otherwise be
    // taken for one of the stop, and the check for exactly before + 1 rows would fail.
    const size_t before = m_core.OperationRows().size();
    wnd->StopPreview();
    // The window counts as stopped at once, while the entries, the idle background and the signal
    // wait for the queued stop state.
    EXPECT_FALSE(wnd->IsPreviewing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.count() == 1; }, 10000));
    EXPECT_EQ(stopped.front().front().toUInt(), gate);
    EXPECT_EQ(CountEnabled(LiveEntries(wnd)), 0);
    EXPECT_FALSE(bar->preview_pBtnStopPreview->isEnabled());
    EXPECT_TRUE(wnd->PreviewSurface()->IdleBackground());
    EXPECT_TRUE(Saved().empty());
    // One icon update for the start and one for the stop, both naming the same camera.
    EXPECT_EQ(m_pool.iconUpdates, (std::vector<unsigned>{gate, gate}));
    ASSERT_TRUE(m_core.SettleLogs());
    const std::vector<tagOperationLog> rows = m_core.OperationRows();
    ASSERT_EQ(rows.size(), before + 1);
    EXPECT_EQ(rows.back().LogType, 201);
    EXPECT_STREQ(rows.back().Content, "Stop Preview");
    EXPECT_EQ(rows.back().StreamLSH, gate);

    // Again, then another camera over the running one: the running one stops first.
    Start(wnd, m_lobby);
    Start(wnd, m_gate);
    // Three starts are gate, lobby and gate again. Two stops are the first gate, ended by hand,
    // and the lobby, ended by the second gate start; the last gate preview is still running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.count() == 3 && stopped.count() == 2; }, 20000));
    EXPECT_EQ(stopped.back().front().toUInt(), m_lobby->GetLSH());
    EXPECT_EQ(started.back().front().toUInt(), gate);
    EXPECT_EQ(wnd->GetPreviewStream(), m_gate);
    // The lobby left the saved list with its implied stop, and the gate is listed once although it
    // was started twice.
    EXPECT_EQ(Saved(), (std::vector<std::pair<unsigned, int>>{{gate, 0}}));
    EXPECT_TRUE(Told().isEmpty()) << Told().join("; ").toStdString();
}

TEST_F(PreviewPlayWndTest, StartingOverARunningPreviewEndsItsRecordingAndSoundFirst)
{
    CPreviewPlayWnd* wnd = AddWindow();
    Start(wnd, m_gate);
    wnd->LocalRecord();
    // Recording and sound both have to be running before the second camera starts, or there would
    // be nothing for it to end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->IsLocalRecord(); }, 10000));
    wnd->VoiceCtrl();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->Menus().actSound->text() == "Close Sound"; }, 10000));
    ASSERT_TRUE(wnd->StartPreview(m_lobby));
    // Checked without a wait: recording and sound are already off when StartPreview returns. The
    // menu text and the tool tip below trail behind, since they follow queued states.
    EXPECT_FALSE(wnd->IsLocalRecord());
    EXPECT_FALSE(wnd->PreviewObject()->m_playStream.IsSoundOpen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->Menus().actSound->text() == "Open Sound"; }, 10000));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return wnd->PlayBottom()->preview_pBtnRecord->toolTip() == "Start recording"; }, 10000));
    EXPECT_EQ(wnd->GetPreviewStream(), m_lobby);
}

TEST_F(PreviewPlayWndTest, TheSavedStateKeepsACameraUntilItsLastWindowStops)
{
    CPreviewPlayWnd* first = AddWindow(0);
    CPreviewPlayWnd* second = AddWindow(420);
    const unsigned gate = m_gate->GetLSH();
    Start(first, m_gate);
    Start(second, m_gate);
    // The second start replaces window 0 by window 1 in the one entry of the camera instead of
    // adding another entry.
    EXPECT_EQ(Saved(), (std::vector<std::pair<unsigned, int>>{{gate, 1}})) << "listed once, by the last start";
    Stop(second);
    EXPECT_EQ(Saved().size(), 1u) << "the first window still shows it";
    Stop(first);
    EXPECT_TRUE(Saved().empty());

    // Once the pool saved its state for the next run, windows stopping leave it as it was.
    Start(first, m_gate);
    // Set while the preview runs, as when the pool stores its state on closing. The stop that
    // follows would normally empty the list, as it did above; now the entry for window 0 has to
    // survive it.
    m_pool.stateSaved = true;
    Stop(first);
    EXPECT_EQ(Saved(), (std::vector<std::pair<unsigned, int>>{{gate, 0}}));
    m_pool.stateSaved = false;
}

// The stop is told after it ended: its row names the user who asked for it, also when the current
// user switched meanwhile (Switch User stops the previews, then logs the next user in).
TEST_F(PreviewPlayWndTest, AStopIsLoggedForTheUserWhoAskedForIt)
{
    ASSERT_NE(m_core.AddUser("Operator 1", tagUserData::Operator), nullptr);
    struct Case
    {
        const char* name;
        // How the case ends the gate preview: by a stop, or by starting the lobby in the same
        // window.
        std::function<void(CPreviewPlayWnd*)> stop;
    };
    const Case cases[] = {
        {"stopped", [](CPreviewPlayWnd* wnd) { wnd->StopPreview(); }},
        {"another_camera_started_over_it", [this](CPreviewPlayWnd* wnd) { EXPECT_TRUE(wnd->StartPreview(m_lobby)); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The round before ended with the operator logged in, so the asking user has to be set
        // again.
        ASSERT_TRUE(m_core.LoginAs(KestrelUiTest::CCoreFixture::kSuperUser));
        tagUserData asker;
        // Taken before the switch, because after it the current user is the operator and the id to
        // compare with would be the wrong one.
        ASSERT_TRUE(CSingleton<CUserMgr>::Instance()->GetCurrentUserData(asker));
        // A new window for each round, with its own spy, so the stop count starts at 0 again.
        CPreviewPlayWnd* wnd = AddWindow();
        QSignalSpy stopped(wnd, &CPreviewPlayWnd::PreviewStopSig);
        Start(wnd, m_gate);
        ASSERT_TRUE(m_core.SettleLogs());
        const size_t before = m_core.OperationRows().size();

        c.stop(wnd);
        // The switch comes straight after the stop was asked for, ahead of the wait that lets the
        // stop's signal arrive. A row that took its user at the time of writing would name the
        // operator.
        ASSERT_TRUE(m_core.LoginAs("Operator 1"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.count() == 1; }, 10000));
        ASSERT_TRUE(m_core.SettleLogs());
        const std::vector<tagOperationLog> rows = m_core.OperationRows();
        int stops = 0;
        // Looks at the new rows alone and picks type 201, the stop. Other rows may stand between
        // them, from the logins or from the lobby start in the second case, so the position of the
        // stop is not fixed.
        for (size_t i = before; i < rows.size(); ++i)
        {
            if (rows[i].LogType == 201)
            {
                ++stops;
                EXPECT_EQ(rows[i].CurrentUserLSH, asker.LSH);
            }
        }
        EXPECT_EQ(stops, 1);
        // Ends the lobby preview that the second case leaves running; in the first case the window
        // has stopped already.
        Stop(wnd);
    }
}

TEST_F(PreviewPlayWndTest, APreviewWithoutItsRightIsListedAndNotStarted)
{
    ASSERT_NE(m_core.AddUser("Operator 1", tagUserData::Operator), nullptr);
    ASSERT_TRUE(m_core.LoginAs("Operator 1"));
    CPreviewPlayWnd* wnd = AddWindow();
    int boxes = 0;
    // Answers a warning box at once, so none can block the test, and counts it: the comma
    // expression adds one and then returns 0. The lambda refers to a local variable, hence the
    // reset right after the call.
    CWarningDlg::SetAnswerProvider([&](const QString&, const QString&, bool) { return ++boxes, 0; });
    EXPECT_FALSE(wnd->StartPreview(m_gate));
    CWarningDlg::SetAnswerProvider({});
    EXPECT_FALSE(wnd->IsPreviewing());
    // The refusal reaches the event list a little later than the return value. The list then has
    // to hold this one line exactly, with no box and no notice beside it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Told().isEmpty(); }, 5000));
    EXPECT_EQ(Told(), QStringList{Name(m_gate) + " No preview privilege."});
    EXPECT_EQ(boxes, 0);
    EXPECT_TRUE(Notice().isEmpty()) << "listed only";
}

TEST_F(PreviewPlayWndTest, AZeroChannelLeavesTheFunctionsItLacksOff)
{
    CHandle<CStream> zero;
    // There is no break, so the last zero channel of the list is taken; the assertion after the
    // loop catches a setup without one.
    for (const CHandle<CStream>& stream : m_core.Streams())
    {
        if (StreamIsZeroChannel(stream))
        {
            zero = stream;
        }
    }
    ASSERT_FALSE(zero.IsEmpty());
    CPreviewPlayWnd* wnd = AddWindow();
    CPreviewPlayBottom* bar = wnd->PlayBottom();
    // The order matters. The camera runs in the same window after the zero channel, which shows
    // that entries switched off for the zero channel come back for a stream that has the
    // functions.
    const struct
    {
        const char* name;
        bool zero;
    } rows[] = {{"zero_channel", true}, {"camera_after_it", false}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(wnd->StartPreview(row.zero ? zero : m_gate));
        // Waits for Stop Preview because it turns on for both rows. Snapshot would stay off for
        // the zero channel and the wait would run out.
        ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->Menus().actStopPreview->isEnabled(); }, 20000));
        for (QAction* off : {wnd->Menus().actSnapshot, wnd->Menus().actPTZ, wnd->Menus().actCameraState,
                             wnd->Menus().actPlayback, wnd->Menus().actSound})
        {
            // Off for the zero channel and on for the camera: with row.zero true the expected
            // value is false, and the other way round. The bar's buttons below follow the same
            // rule as the menu.
            EXPECT_EQ(off->isEnabled(), !row.zero) << off->text().toStdString();
        }
        for (QToolButton* off : {bar->preview_pBtnSnapshot, bar->preview_pBtnPTZ, bar->preview_pBtnStreamState,
                                 bar->preview_pBtnSwitchState, bar->preview_pBtnVoiceCtrl})
        {
            EXPECT_EQ(off->isEnabled(), !row.zero) << off->objectName().toStdString();
        }
        for (QAction* on : {wnd->Menus().actRecord, wnd->Menus().actZoom, wnd->Menus().actCameraConfig,
                            wnd->Menus().actSyncTime, wnd->Menus().actStopPreview})
        {
            EXPECT_TRUE(on->isEnabled()) << on->text().toStdString();
        }
        EXPECT_TRUE(bar->preview_pBtnRecord->isEnabled());
        EXPECT_TRUE(bar->preview_pBtnStopPreview->isEnabled());
        Stop(wnd);
    }
}

TEST_F(PreviewPlayWndTest, DuringAPageCycleStopPreviewStaysOff)
{
    // Set before the start, so the page is already cycling when the start state sets the entries.
    m_page->multiCycle = true;
    CPreviewPlayWnd* wnd = AddWindow();
    Start(wnd, m_gate);
    EXPECT_FALSE(wnd->Menus().actStopPreview->isEnabled());
    EXPECT_FALSE(wnd->PlayBottom()->preview_pBtnStopPreview->isEnabled());
    // Record being on shows that the start state has been applied. Stop Preview is thus off
    // because of the cycle and not because the window is idle.
    EXPECT_TRUE(wnd->Menus().actRecord->isEnabled());
}

TEST_F(PreviewPlayWndTest, LocalRecordingAndSnapshotLeaveRegisteredFiles)
{
    CPreviewPlayWnd* wnd = AddWindow();
    CPreviewPlayBottom* bar = wnd->PlayBottom();
    Start(wnd, m_gate);
    const unsigned gate = m_gate->GetLSH();
    QSignalSpy recordSignals(wnd, &CPreviewPlayWnd::LocalRecordSignal);

    wnd->LocalRecord();
    // The signal is sent within the call itself, so its count is right at once. The tool tip, the
    // pool's record state and the entry's text are read after a wait.
    EXPECT_EQ(recordSignals.count(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->preview_pBtnRecord->toolTip() == "Stop recording"; }, 10000));
    EXPECT_EQ(m_pool.recordStates, (std::vector<std::pair<bool, unsigned>>{{true, gate}}));
    EXPECT_EQ(wnd->PrepareMenu(), wnd->PreviewMenu());
    EXPECT_EQ(wnd->Menus().actRecord->text(), "Stop Recording");
    // Some pictures go into the file: it starts at a key frame.
    const uint64_t first = wnd->PreviewSurface()->CurrentPicture()->Sequence();
    // Waits until the picture number has grown by 60: with a first number of 100, until 160 or
    // more is on screen. Stopping sooner could leave a file without pictures.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return wnd->PreviewSurface()->CurrentPicture()->Sequence() >= first + 60; }, 20000));

    ASSERT_TRUE(m_core.SettleLogs());
    const size_t before = m_core.OperationRows().size();
    wnd->LocalRecord();
    EXPECT_EQ(recordSignals.count(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->preview_pBtnRecord->toolTip() == "Start recording"; }, 10000));
    EXPECT_EQ(m_pool.recordStates.back(), std::make_pair(false, gate));
    // State 5: the file's two log rows and its notice.
    std::vector<tagOperationLog> rows;
    // The tool tip changes before the file's rows are in the log, so each poll settles the log and
    // reads it again. The rows are kept outside the lambda, which lets the checks below use the
    // last reading.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            m_core.SettleLogs();
            rows = m_core.OperationRows();
            return rows.size() >= before + 2;
        },
        15000))
        << m_core.ClientLog();
    // The order is fixed: first the row of type 205, then the one of type 206, which carries the
    // id of the clip. That id has to match the window's last clip, and the clip's path has to lead
    // to a file on disk.
    EXPECT_EQ(rows[before].LogType, 205);
    EXPECT_EQ(rows[before + 1].LogType, 206);
    const tagClipFileData& clip = wnd->PreviewObject()->m_struLastClip;
    EXPECT_EQ(rows[before + 1].ClipFileLSH, clip.LSH);
    EXPECT_TRUE(QFileInfo::exists(QString::fromLocal8Bit(clip.FilePath))) << clip.FilePath;

    wnd->Snapshot();
    ASSERT_EQ(m_page->snapshots.size(), 1u) << Told().join("; ").toStdString();
    EXPECT_TRUE(QFileInfo::exists(m_page->snapshots.front())) << m_page->snapshots.front().toStdString();
    // The id of a snapshot that was not registered is the highest unsigned value, so a file on
    // disk alone would not pass.
    EXPECT_NE(wnd->PreviewObject()->m_struLastSnapshot.LSH, unsigned(-1)) << "registered";
}

// Mean difference of the red, green and blue values of two pictures of one size, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b)
{
    // In RGB32 each pixel is one QRgb, which is what allows the scan lines to be cast below. Both
    // pictures need the same size, since the second is read within the bounds of the first.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
    {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
        {
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col]));
        }
    }
    // Three channels per pixel: two pixels that differ by 30 in one red value give 30 / (3 * 2) =
    // 5. Two empty pictures give 0 / 0, which is not a number and fails a less-than check, so
    // callers rule them out first.
    return sum / (3.0 * x.width() * x.height());
}

TEST_F(PreviewPlayWndTest, ASnapshotIsThePictureTheWindowShows)
{
    CPreviewPlayWnd* wnd = AddWindow();
    Start(wnd, m_gate);
    wnd->Snapshot();
    ASSERT_EQ(m_page->snapshots.size(), 1u) << Told().join("; ").toStdString();
    const QImage saved(m_page->snapshots.front());
    ASSERT_FALSE(saved.isNull()) << m_page->snapshots.front().toStdString();
    // Painted at the size of the saved file, so the two can be compared pixel by pixel without
    // scaling either. The inner block ends the painter before the picture is read.
    QImage shown(saved.size(), QImage::Format_RGB32);
    {
        QPainter painter(&shown);
        wnd->PreviewSurface()->PaintRaster(painter, shown.size());
    }
    // The same scene and name; only the moving marker and the coding differ.
    EXPECT_LT(MeanDifference(saved, shown), 10.0);

    // The device's own capture of the channel (the channel pictures of the import page) too.
    const std::string captured = KestrelTest::ProgramDir() + "/captured.jpg";
    NET_KX_JPEGPARA jpeg{2, 0};  // 704 x 576
    // The call returns 1 on success; the error number is printed otherwise.
    ASSERT_EQ(NET_KX_CaptureJPEGPicture(m_core.Device("IPC-Gate")->GetUserID(), 1, &jpeg, captured.c_str()), 1)
        << NET_KX_GetLastError();
    const QImage capture(QString::fromStdString(captured));
    // MeanDifference does not check sizes, so this has to hold before the comparison.
    ASSERT_EQ(capture.size(), QSize(704, 576));
    QImage live(capture.size(), QImage::Format_RGB32);
    {
        QPainter painter(&live);
        wnd->PreviewSurface()->PaintRaster(painter, live.size());
    }
    EXPECT_LT(MeanDifference(capture, live), 10.0);
}

TEST_F(PreviewPlayWndTest, RecordingACameraThatRecordsElsewhereAsksFirst)
{
    CPreviewPlayWnd* first = AddWindow(0);
    CPreviewPlayWnd* second = AddWindow(420);
    Start(first, m_gate);
    Start(second, m_gate);
    first->LocalRecord();
    ASSERT_TRUE(first->IsLocalRecord());
    // The rows build on each other. Declining leaves the first window recording, which is the
    // state the second row needs; confirming then moves the recording to the second window.
    const struct
    {
        const char* name;
        int answer;
        bool firstRecords;
    } rows[] = {{"declined", 0, true}, {"confirmed", 1, false}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        QStringList asked;
        // Notes the title and adds a question mark if the box asks for an answer, then gives the
        // answer of the row. It refers to variables of this round, so it is taken out before the
        // round ends.
        CWarningDlg::SetAnswerProvider([&](const QString& title, const QString&, bool question) {
            asked << title + (question ? "?" : "");
            return row.answer;
        });
        second->LocalRecord();
        CWarningDlg::SetAnswerProvider({});
        // One box and no more, and it is a question: a plain warning would leave the title without
        // its mark.
        EXPECT_EQ(asked, QStringList{"Start Record?"});
        // The two windows are opposites in both rows, so the camera is recorded in one window at a
        // time: 0 keeps the first, 1 hands over to the second.
        EXPECT_EQ(first->IsLocalRecord(), row.firstRecords);
        EXPECT_EQ(second->IsLocalRecord(), !row.firstRecords);
    }
}

TEST_F(PreviewPlayWndTest, OpeningSoundInASecondWindowClosesItInTheFirst)
{
    CPreviewPlayWnd* first = AddWindow(0);
    CPreviewPlayWnd* second = AddWindow(420);
    Start(first, m_gate);
    Start(second, m_lobby);
    QToolButton* firstSound = first->PlayBottom()->preview_pBtnVoiceCtrl;
    QToolButton* secondSound = second->PlayBottom()->preview_pBtnVoiceCtrl;

    first->VoiceCtrl();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->Menus().actSound->text() == "Close Sound"; }, 10000))
        << Told().join("; ").toStdString();
    // The button shows its state in the vp property as well as in its tool tip, so both are
    // checked along with the menu text.
    EXPECT_TRUE(firstSound->property("vp").toBool());
    EXPECT_EQ(firstSound->toolTip(), "Close Sound");
    EXPECT_TRUE(first->IsOpenVoice());

    second->VoiceCtrl();
    ASSERT_TRUE(QTest::qWaitFor([&] { return second->Menus().actSound->text() == "Close Sound"; }, 10000));
    // The first window learns of the loss of its sound through its own queued state, hence a
    // separate wait. Nothing was called on that window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->Menus().actSound->text() == "Open Sound"; }, 10000));
    EXPECT_FALSE(firstSound->property("vp").toBool());
    EXPECT_EQ(firstSound->toolTip(), "Open Sound");
    EXPECT_TRUE(secondSound->property("vp").toBool());
    EXPECT_FALSE(first->IsOpenVoice());
}

TEST_F(PreviewPlayWndTest, VoiceTalkIsLoggedOnlyWhenItStarted)
{
    CPreviewPlayWnd* wnd = AddWindow();
    Start(wnd, m_gate);
    ASSERT_TRUE(m_core.SettleLogs());
    size_t before = m_core.OperationRows().size();
    // VoiceTalk is a toggle: this call starts the talk with the camera and the next one ends it.
    // They leave one row each, type 400 and then type 401.
    wnd->VoiceTalk();
    ASSERT_TRUE(wnd->SoundTalkMgr()->IsVoiceTalk(m_gate)) << Told().join("; ").toStdString();
    wnd->VoiceTalk();
    EXPECT_FALSE(wnd->SoundTalkMgr()->IsVoiceTalk(m_gate));
    ASSERT_TRUE(m_core.SettleLogs());
    std::vector<tagOperationLog> rows = m_core.OperationRows();
    ASSERT_EQ(rows.size(), before + 2);
    EXPECT_EQ(rows[before].LogType, 400);
    EXPECT_STREQ(rows[before].Content, "Start Voice Talk");
    EXPECT_EQ(rows[before + 1].LogType, 401);

    // A talk that fails to start is told and not logged.
    m_core.Device("IPC-Gate")->Logout();
    // The rows read after the log last settled are the baseline. With the device logged out the
    // failed talk has to leave this number as it is.
    before = rows.size();
    wnd->VoiceTalk();
    EXPECT_EQ(Containing(Told(), "Start voice talking failed."), 1);
    ASSERT_TRUE(m_core.SettleLogs());
    EXPECT_EQ(m_core.OperationRows().size(), before);
}

TEST_F(PreviewPlayWndTest, AStreamDropGivesOneLossAndOneRecoveryNotice)
{
    // The clock is set back first, because the tests share it and an earlier one may have moved it
    // on.
    g_now.store(1000);
    CRealStream::SetClock(FakeNow);
    CPreviewPlayWnd* wnd = AddWindow();
    Start(wnd, m_gate);
    // The stream ends and the camera takes no new stream for a while: the core's silence check
    // (its clock moved here) reconnects, fails again and again, then succeeds.
    ASSERT_TRUE(m_core.SetOnline("IPC-Gate", false));
    // The camera was taken offline one line earlier, so the first attempt after this drop cannot
    // succeed and end the loss too soon. The first flag decides whether the login is dropped as
    // well; here it stays.
    ASSERT_TRUE(m_core.DropConnections("IPC-Gate", false, true));
    const QString lost = "Get stream failed, begin reconnect.";
    const QString back = "Reconnect successful.";
    bool online = false;
    int pollsSinceLoss = 0;
    // Each poll moves the clock by one step, which brings the reconnection attempts on. After the
    // loss is told, 20 more polls pass and on the 21st the camera is put online. Its result is
    // kept in the flag, so a call that failed is tried again on the next poll.
    const bool recovered = QTest::qWaitFor(
        [&] {
            g_now.fetch_add(1);
            // Some more failed attempts go by before the camera comes back.
            if (!online && Containing(Told(), lost) > 0 && ++pollsSinceLoss > 20)
            {
                online = m_core.SetOnline("IPC-Gate", true);
            }
            return Containing(Told(), back) > 0;
        },
        30000);
    // Put back before the result is judged, since a failed assertion leaves the test and the next
    // one would run on a clock that stands still.
    CRealStream::SetClock(nullptr);
    ASSERT_TRUE(recovered) << Told().join("; ").toStdString();
    const int pictures = 3;
    auto shown = wnd->PreviewSurface()->CurrentPicture();
    // Waits for three changes of picture, one after the other. This proves that video moves again
    // and gives a second notice time to appear before the notices are counted.
    for (int i = 0; i < pictures; ++i)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->PreviewSurface()->CurrentPicture() != shown; }, 10000));
        shown = wnd->PreviewSurface()->CurrentPicture();
    }
    // Several failed attempts lie between the drop and the return, and they may not repeat the
    // notice.
    EXPECT_EQ(Containing(Told(), lost), 1) << Told().join("; ").toStdString();
    EXPECT_EQ(Containing(Told(), back), 1);
    EXPECT_EQ(Told().back(), Name(m_gate) + " " + back);
    EXPECT_TRUE(wnd->IsPreviewing());
}

// A device that drops its login and then refuses the password: the pane's notice and the event
// list give the refusal's reason, not only that the stream is lost.
TEST_F(PreviewPlayWndTest, ALoginRefusedForItsPasswordIsToldWithThatReason)
{
    g_now.store(1000);
    CRealStream::SetClock(FakeNow);
    CPreviewPlayWnd* wnd = AddWindow();
    Start(wnd, m_gate);
    const QString lost = "Get stream failed, begin reconnect.";
    const QString reason = CErrorInfoMgr::Instance()->GetErrorInfo(ERROR_SOURCE_NETSDK, NET_KX_PASSWORD_ERROR);
    // An empty reason is contained in any text, so the checks below would pass without testing
    // anything.
    ASSERT_FALSE(reason.isEmpty());
    // The refusal is set before the connections are dropped. In the other order the device could
    // log in again in between and the loss would end without a reason.
    ASSERT_TRUE(m_core.RefuseLogins("IPC-Gate", NET_KX_PASSWORD_ERROR));
    ASSERT_TRUE(m_core.DropConnections("IPC-Gate", true, true));
    // What the background login pass does for a device logged out by its lost exchange.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return !m_core.Device("IPC-Gate")->IsLogin(); }));
    // The login attempt has to fail here, as it brings the refusal whose reason the notices should
    // carry.
    EXPECT_FALSE(m_core.Device("IPC-Gate")->Login());
    const bool told = QTest::qWaitFor(
        [&] {
            g_now.fetch_add(1);
            return Containing(Told(), reason) > 0;
        },
        30000);
    CRealStream::SetClock(nullptr);
    EXPECT_TRUE(told) << Told().join("; ").toStdString();
    EXPECT_TRUE(Told().back().startsWith(Name(m_gate) + " " + lost)) << Told().back().toStdString();
    // The pane puts the reason on a second line under the loss, while the event list starts with
    // the camera's name.
    EXPECT_EQ(wnd->PreviewSurface()->Notice(), lost + "\n" + reason);
    EXPECT_TRUE(Notice().contains(reason)) << Notice().toStdString();
}

// A camera whose device refuses the login says why in its pane, as the event list does, for a
// refused password and for a locked user alike; a start that succeeds later clears it.
TEST_F(PreviewPlayWndTest, APreviewTheDeviceRefusesTellsTheReasonInThePane)
{
    struct Case
    {
        const char* name;
        uint32_t error;
        const char* reason;
    };
    // The texts are written out rather than fetched from the error manager, so a change of the
    // number, the wording or the brackets shows up here.
    const Case cases[] = {
        {"wrong_password", NET_KX_PASSWORD_ERROR,
         "Error code is 1.(Username and password error. Please check the username or password.)"},
        {"user_locked", NET_KX_USER_LOCKED,
         "Error code is 153.(The user is locked after too many failed logins. Try again later.)"},
    };
    // One window serves both cases: the notice of the first refusal has to be gone before the
    // second is checked.
    CPreviewPlayWnd* wnd = AddWindow();
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    const QString device = QString::fromLatin1(gate->GetDeviceData().Name);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_core.RefuseLogins("IPC-Gate", c.error));
        ASSERT_TRUE(m_core.DropConnections("IPC-Gate", true, true));
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return !gate->IsLogin(); }));
        // The start fails at once, and the pane already holds its notice when the call returns, so
        // the next check needs no wait.
        EXPECT_FALSE(wnd->StartPreview(m_gate));
        const QString reason = QString::fromLatin1(c.reason);
        EXPECT_EQ(wnd->PreviewSurface()->Notice(), device + " logins failed.\n" + reason);
        ASSERT_FALSE(Told().isEmpty());
        // Same words as in the pane, with a space in place of the line break.
        EXPECT_EQ(Told().back(), device + " logins failed. " + reason);
        EXPECT_TRUE(KestrelTest::WaitFor([&] { return Notice().contains(reason); })) << Notice().toStdString();

        // Error 0 lifts the refusal, so the next start can log in. That start has to clear the
        // pane, which is also what lets the next case begin clean.
        ASSERT_TRUE(m_core.RefuseLogins("IPC-Gate", 0));
        Start(wnd, m_gate);
        EXPECT_TRUE(wnd->PreviewSurface()->Notice().isEmpty()) << wnd->PreviewSurface()->Notice().toStdString();
        Stop(wnd);
    }
}
}  // namespace

namespace {
// A lost stream is told over the dimmed last picture, in a notice and in the event list within
// moments, long before the 20 s reconnection is due; the recovery clears it once pictures move.
struct LossCase
{
    // Becomes the last part of the test's name, so it may hold letters, digits and underscores but
    // no spaces.
    const char* name;
    // Brings the loss about and tells whether that worked. The test asserts the result, so a
    // simulator that did not react is not mistaken for a missing notice.
    std::function<bool(KestrelUiTest::CCoreFixture&)> lose;
    // Undoes the loss. A dropped stream needs nothing here, because its camera still answers; the
    // reconnection alone brings it back.
    std::function<bool(KestrelUiTest::CCoreFixture&)> restore;
};

// GoogleTest finds this by the type of its argument and prints the case's name in messages instead
// of the raw bytes of the struct.
void PrintTo(const LossCase& c, std::ostream* os)
{
    *os << c.name;
}

// The base brings the window fixture and the interface adds GetParam, so the body can use both.
class PreviewPlayWndLossTest : public PreviewPlayWndTest, public ::testing::WithParamInterface<LossCase>
{
};

TEST_P(PreviewPlayWndLossTest, ALostStreamIsToldAtOnceAndItsRecoveryWhenPicturesMove)
{
    g_now.store(1000);
    CRealStream::SetClock(FakeNow);
    CPreviewPlayWnd* wnd = AddWindow();
    Start(wnd, m_gate);
    const QString lost = "Get stream failed, begin reconnect.";
    const QString back = "Reconnect successful.";
    ASSERT_TRUE(wnd->PreviewSurface()->Notice().isEmpty());

    // Started before the connection is cut, so the measured time includes the cutting itself.
    QElapsedTimer sinceLoss;
    sinceLoss.start();
    ASSERT_TRUE(GetParam().lose(m_core));
    // Far below the reconnection's 20 s (the core's clock stands still meanwhile).
    const bool told = QTest::qWaitFor([&] { return Containing(Told(), lost) > 0; }, 5000);
    const qint64 tookMs = sinceLoss.elapsed();
    ASSERT_TRUE(told) << Told().join("; ").toStdString();
    EXPECT_LT(tookMs, 5000);
    EXPECT_TRUE(Told().back().startsWith(Name(m_gate) + " ")) << Told().back().toStdString();
    // The pane and the notice are waited for on their own, as neither has to change in the same
    // moment as the event list.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return wnd->PreviewSurface()->Notice().startsWith(lost); },
                                     std::chrono::milliseconds(5000)))
        << wnd->PreviewSurface()->Notice().toStdString();
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return Notice().contains(lost); }, std::chrono::milliseconds(5000)))
        << Notice().toStdString();
    EXPECT_TRUE(wnd->PreviewSurface()->CurrentPicture() != nullptr) << "the last picture stays under the notice";
    EXPECT_TRUE(wnd->IsPreviewing());

    // The clock has not moved up to here, so the notices above cannot come from the silence check.
    // From now on each poll moves it, and the reconnection comes due.
    ASSERT_TRUE(GetParam().restore(m_core));
    const bool recovered = QTest::qWaitFor(
        [&] {
            g_now.fetch_add(1);  // the silence check's clock runs on: the reconnection comes due
            return Containing(Told(), back) > 0;
        },
        30000);
    CRealStream::SetClock(nullptr);
    ASSERT_TRUE(recovered) << Told().join("; ").toStdString();
    auto shown = wnd->PreviewSurface()->CurrentPicture();
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->PreviewSurface()->CurrentPicture() != shown; }, 10000));
        shown = wnd->PreviewSurface()->CurrentPicture();
    }
    // Checked after three new pictures: the notice may stay until video moves, even though the
    // recovery is already in the event list.
    EXPECT_TRUE(wnd->PreviewSurface()->Notice().isEmpty());
    EXPECT_EQ(Containing(Told(), lost), 1) << Told().join("; ").toStdString();
    EXPECT_EQ(Containing(Told(), back), 1);
}

// Three ways to lose a stream, told alike: the stream ends, the device falls silent with its
// connections open, or the login goes with the stream. Each case names its own test through the
// last argument.
INSTANTIATE_TEST_SUITE_P(
    Losses, PreviewPlayWndLossTest,
    ::testing::Values(
        LossCase{"stream_dropped",
                 [](KestrelUiTest::CCoreFixture& core) { return core.DropConnections("IPC-Gate", false, true); },
                 [](KestrelUiTest::CCoreFixture&) { return true; }},
        LossCase{"device_silent",
                 [](KestrelUiTest::CCoreFixture& core) { return core.Sim().SetSilent("IPC-Gate", true); },
                 [](KestrelUiTest::CCoreFixture& core) { return core.Sim().SetSilent("IPC-Gate", false); }},
        LossCase{"login_dropped",
                 [](KestrelUiTest::CCoreFixture& core) { return core.DropConnections("IPC-Gate", true, true); },
                 // What the background login pass does for a device logged out by its lost exchange.
                 [](KestrelUiTest::CCoreFixture& core) {
                     // Waits until the loss of the login has been noticed and then logs in. If the
                     // wait runs out, the right side is skipped and the case fails at its
                     // assertion.
                     return KestrelTest::WaitFor([&] { return !core.Device("IPC-Gate")->IsLogin(); }) &&
                            core.Device("IPC-Gate")->Login();
                 }}),
    [](const ::testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

TEST_F(PreviewPlayWndTest, CameraSettingsAndTimeSynchronisationGoThroughTheirPages)
{
    CFakeStore store;
    qKestrel::SetPageStore(&store);
    CPreviewPlayWnd* wnd = AddWindow();
    // Neither call may reach a page while no camera runs in the window; what remains is that the
    // window becomes the selected one.
    wnd->ShowStreamConfig();
    wnd->CheckTime();
    EXPECT_TRUE(store.views.empty()) << "an idle window only selects";
    EXPECT_TRUE(wnd->IsSelected());

    Start(wnd, m_gate);
    // Makes the page claim to be in full screen, so that the one toggle checked below can be
    // counted.
    m_page->fullScreen = true;
    wnd->ShowStreamConfig();
    EXPECT_EQ(store.views, std::vector<int>{13});
    ASSERT_EQ(store.page.shown.size(), 1u);
    EXPECT_EQ(store.page.shown.front(), m_gate);
    EXPECT_EQ(m_page->fullScreenToggles, 1) << "the page leaves full screen for the settings";

    ASSERT_TRUE(m_core.SettleLogs());
    const size_t before = m_core.OperationRows().size();
    wnd->CheckTime();
    // The answer of the device comes after CheckTime has returned, so its notice is waited for
    // before the log is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Notice() == "Synchronize time successful."; }, 5000))
        << Told().join("; ").toStdString();
    ASSERT_TRUE(m_core.SettleLogs());
    EXPECT_EQ(m_core.OperationRows().size(), before + 1);
    EXPECT_EQ(m_core.OperationRows().back().LogType, 500);

    // Without the configuration right the page is not opened.
    CUser* user = m_core.AddUser("Operator 1", tagUserData::Operator);
    ASSERT_NE(user, nullptr);
    // Gives the operator a right on the gate other than the one for configuration, so the refusal
    // below is about that missing right.
    ASSERT_TRUE(user->SetPermis(1, m_gate->GetLSH()));
    ASSERT_TRUE(m_core.LoginAs("Operator 1"));
    wnd->ShowStreamConfig();
    // Still the one view from before the switch of users, so the refused call did not open the
    // page.
    EXPECT_EQ(store.views.size(), 1u);
    EXPECT_EQ(Containing(Told(), Name(m_gate) + " No camera configure privilege."), 1);
    // The store lives on this test's stack, so the global pointer to it is cleared before it goes
    // out of scope.
    qKestrel::SetPageStore(nullptr);
}

TEST_F(PreviewPlayWndTest, FisheyeExpansionOpensItsDialogForTheWindowsCamera)
{
    CFakeFishEye::Seen seen;
    int made = 0;
    // The maker refers to local variables and is therefore taken out again at the end of the test.
    // It counts its calls, which shows whether a click got as far as making a dialog.
    SetFishEyeDialogMaker([&](QWidget* parent, bool playback) {
        ++made;
        EXPECT_FALSE(playback);
        auto dialog = std::make_unique<CFakeFishEye>(seen);
        // The window flag is given again because setParent without it would turn the dialog into a
        // child widget drawn inside the window.
        dialog->Dialog()->setParent(parent, Qt::Dialog);
        return dialog;
    });
    CPreviewPlayWnd* wnd = AddWindow();
    Start(wnd, m_gate);
    QAction* fishEye = wnd->findChild<QAction*>(QStringLiteral("actFishEye"));
    ASSERT_NE(fishEye, nullptr);
    EXPECT_TRUE(fishEye->isEnabled());

    // Marks this window as part of a view cycle. The entry stays enabled, but a click has to end
    // in the notice and make no dialog.
    m_pool.cycling.insert(wnd->GetWndNOInMaiview());
    fishEye->trigger();
    EXPECT_EQ(made, 0);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Notice() == "Fish Eye expansion is not supported while in view cycle."; }, 5000));
    m_pool.cycling.clear();

    // Returns after the dialog has run and closed itself, so the record can be read right away
    // without a wait.
    fishEye->trigger();
    EXPECT_EQ(made, 1);
    const CHandle<CChannel> channel = m_gate->GetChannel();
    EXPECT_TRUE(seen.started);
    EXPECT_TRUE(seen.ran) << "run modally";
    EXPECT_EQ(seen.kind, "preview");
    EXPECT_EQ(seen.bar, wnd->PlayBottom());
    EXPECT_EQ(seen.wnd, wnd);
    EXPECT_EQ(seen.port, wnd->PreviewObject()->getPort());
    EXPECT_EQ(seen.userId, channel->GetHostDeviceUserID());
    EXPECT_EQ(seen.channelKey, channel->GetLSH());
    EXPECT_EQ(seen.channelNo, channel->GetChannelNo());
    EXPECT_EQ(seen.cameraName, QStringLiteral("IPC-Gate_") + QString::fromStdString(channel->GetName()))
        << "the device as the user named it, not its address";
    // Later tests would otherwise call a maker whose variables are gone.
    SetFishEyeDialogMaker({});
}

TEST_F(PreviewPlayWndTest, ASingleWindowCycleShowsItsCamerasInTurn)
{
    CPreviewPlayWnd* wnd = AddWindow();
    // 19 is refused and 20 is accepted below, which pins the limit. An empty list is refused even
    // with a dwell time that is long enough.
    EXPECT_FALSE(wnd->StartMultiStreamPreview({m_gate, m_lobby}, 19)) << "under the least dwell time";
    EXPECT_FALSE(wnd->StartMultiStreamPreview({}, 20));
    // The refused starts leave no cycle behind: the group is -1 and there is nothing to move on
    // to.
    EXPECT_EQ(wnd->GetCycleGroupLsh(), -1);
    EXPECT_FALSE(wnd->NextCycle());

    ASSERT_TRUE(wnd->StartMultiStreamPreview({m_gate, m_lobby}, 20));
    EXPECT_TRUE(wnd->IsSingalCyclePreview());
    EXPECT_FALSE(wnd->StartMultiStreamPreview({m_gate}, 20)) << "one cycle at a time";
    EXPECT_TRUE(wnd->IsStreamSingalCyclePreview(m_lobby));
    EXPECT_FALSE(wnd->IsStreamSingalCyclePreview(m_yard));
    EXPECT_EQ(wnd->GetCycleGroupLsh(), int(m_core.Group()->GetLSH()));
    // Both conditions are needed: the stream tells which camera's turn it is, and Record being on
    // tells that its start state has been applied.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return wnd->GetPreviewStream() == m_gate && wnd->Menus().actRecord->isEnabled(); }, 20000));
    // Moves on at once, so the test does not have to sit through the dwell time of 20.
    EXPECT_TRUE(wnd->NextCycle());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return wnd->GetPreviewStream() == m_lobby && wnd->Menus().actRecord->isEnabled(); }, 20000));
    QSignalSpy enabled(wnd, &CPreviewPlayWnd::SignalPreviewWndEnableUpdate);
    wnd->StopCyclePreview();
    EXPECT_FALSE(wnd->IsSingalCyclePreview());
    ASSERT_GE(enabled.count(), 1);
    // The first signal after the stop carries 1, so the window is released for use again.
    EXPECT_EQ(enabled.front().front().toInt(), 1);

    // A whole group, after the group preview right.
    ASSERT_TRUE(wnd->StartGroupCyclePreview(m_core.Group(), 30));
    // The yard was not in the list of the first cycle, so finding it here shows that the cameras
    // come from the group.
    EXPECT_TRUE(wnd->IsStreamSingalCyclePreview(m_yard));
    wnd->StopCyclePreview();
    // An empty group handle is refused, like the empty list above.
    EXPECT_FALSE(wnd->StartGroupCyclePreview(CHandle<CGroup>(), 30));
}

TEST_F(PreviewPlayWndTest, StoppingReleasesThePanelThatSteeredTheWindow)
{
    CPreviewPlayWnd* wnd = AddWindow();
    Start(wnd, m_yard);
    m_panel->show();
    // With the panel showing, a click on the window binds the panel to this window's preview. The
    // stop needs that binding, or it would have nothing to release.
    wnd->SingleClick();
    ASSERT_EQ(m_panel->bound, wnd->PreviewObject());
    Stop(wnd);
    // The panel must not keep pointing at a preview that has ended. The one recorded call below
    // shows that the positioning was ended once.
    EXPECT_EQ(m_panel->bound, nullptr);
    EXPECT_EQ(m_panel->patternStops, (std::vector<std::tuple<bool, bool, bool>>{{false, false, true}}))
        << "3D positioning ends with the preview";
}
}  // namespace

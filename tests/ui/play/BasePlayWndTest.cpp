// The local video file player with a clip of the core's recorder and with a download of the core's
// downloader from the emulated DVR: buttons, keys, slider, zoom, drops, sizes and snapshots.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QSlider>
#include <QToolButton>
#include <QUrl>
#include <QtTest/QTest>

#include <cstddef>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "BasePlayWnd.h"
#include "BusinessTestSupport.h"
#include "FileDataProcess.h"
#include "InformationDlg.h"
#include "PageShell.h"
#include "PlaySlider.h"
#include "PlayWndFrame.h"
#include "PreviewTestSupport.h"
#include "Record.h"
#include "RemoteFindFile.h"
#include "SimDevice.h"
#include "SmallPlayerControls.h"
#include "StreamDownloader.h"
#include "SurfaceTestSupport.h"
#include "TestSupport.h"
#include "VolumeButton.h"

namespace {
using namespace Kestrel;

// The upper bound of a wait, not a delay: qWaitFor returns as soon as its condition holds.
constexpr int kWaitMs = 20000;

// A page store whose main window exists, so snapshots are announced.
class CMainWindowStore : public qKestrel::IPageStore
{
public:
    int TakeWindowNumber() override { return 0; }
    CBaseFrame* CreatViewByType(int) override { return nullptr; }
    CBaseFrame* GetViewByType(int) override { return nullptr; }
    QString GetTabIconByType(int) override { return QString(); }
    QString GetTabNameByType(int) override { return QString(); }
    int GetRealMainViewType() override { return 2; }
    void ShowView(int) override {}
    void StoreView(CBaseFrame*) override {}
    void RemoveViewByType(CBaseFrame*) override {}
    // The one answer that matters to these cases; the view functions return empty values or do
    // nothing.
    QWidget* GetMainWindow() override { return &window; }

    // A real widget, so the store can be built only once QApplication exists. As a member of the
    // fixture it is made anew for each case.
    QWidget window;
};

// Delivers the event straight to the widget and at once. Positions are widget coordinates, may be
// fractions and may lie outside the widget, which the zoom drags use. A move passes NoButton as
// the button and the held ones separately.
void SendMouse(QWidget* target, QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

class LocalPlayerTest : public BusinessTest::CBusinessTest
{
protected:
    // One device is enough. Small pictures and files of ten seconds keep the download of a
    // recording short.
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {"DVR-Lobby"};
        options.configure = [](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == "DVR-Lobby")
                {
                    device.mainStream = {160, 120, 25};
                    device.recordDays = 2;
                    device.recordFileSeconds = 10;
                }
            }
        };
        return options;
    }

    void SetUp() override
    {
        BusinessTest::CBusinessTest::SetUp();
        // The store is set before a case creates its player.
        qKestrel::SetPageStore(&m_store);
        // Clips start two hours in the past, so a picture time read back from the player cannot be
        // mistaken for the present time.
        m_start = time(nullptr) - 7200;
    }

    void TearDown() override
    {
        // The player goes first, while the page store and the core still exist. The file dialog
        // function is dropped because it may refer to locals of the case, and the store pointer
        // because m_store dies with the fixture.
        m_player.reset();
        CBasePlayWnd::SetFileDialogFunction({});
        qKestrel::SetPageStore(nullptr);
        BusinessTest::CBusinessTest::TearDown();
    }

    // A clip of the core's recorder: frames at 25 a second from m_start.
    std::string RecordClip(int frames)
    {
        CRecord record;
        RecordParam param;
        param.strAddress = "127.0.0.1";
        param.wNumber = 8000;
        param.iNumber1 = 1;
        // Counts up per case, so two clips that share address and start time are still told apart:
        // the first gets 1, the second 2.
        param.iNumber2 = int(++m_clips);
        param.iNumber3 = -1;
        // At 25 frames a second, 100 frames make 4 s, 250 make 10 s and 500 make 20 s; the cases
        // choose the length by how long they need the file to play.
        const previewtest::TestStream stream = previewtest::MakeStream(frames, m_start);
        EXPECT_TRUE(record.StartRecord(param, stream.header.data(), uint32_t(stream.header.size())));
        for (const auto& packet : stream.packets)
        {
            record.InputData(packet.data(), uint32_t(packet.size()), 2);
        }
        // The name is read after WaitForClose: the file is closed in its own time after
        // StopRecord, and a player needs the finished file.
        record.StopRecord();
        EXPECT_TRUE(record.WaitForClose(10000));
        return record.GetCloseFile();
    }

    // The first recording of the DVR's first camera, downloaded by the core's downloader.
    std::string DownloadRecording()
    {
        CHandle<CDevice> dvr = m_core.Device("DVR-Lobby");
        // The device's own clock sets the search range, as its recordings are stamped with that
        // and not with the time of this machine.
        const long now = long(m_core.Sim().Find("DVR-Lobby")->DeviceNow());
        CRemoteFindFile finder;
        std::vector<CPlaybackFile*> files;
        // Searches 150 minutes, from three hours ago to half an hour ago.
        EXPECT_TRUE(finder.FindRocordFiles(files, dvr->GetUserID(), 1, {}, false, now - 3 * 3600, now - 1800, 255,
                                           LockedType::ALL, ""));
        // The empty path lets the caller's ASSERT stop the case; files[0] below needs at least one
        // entry.
        if (files.empty())
        {
            return std::string();
        }
        CStreamDownloaderParam param;
        param.m_mapUserID[CPlaybackFile::FILE_DVR_CONTINUOUS] = dvr->GetUserID();
        param.m_mapChannelNo[CPlaybackFile::FILE_DVR_CONTINUOUS] = 1;
        param.m_strGroupName = "Demo";
        param.m_strStreamName = "Lobby";
        CStreamDownloader downloader;
        EXPECT_TRUE(downloader.SetParams(&param));
        EXPECT_TRUE(downloader.Download({files[0]}, {}, {})) << downloader.GetLastErrorCode();
        // Both conditions are needed: the position alone can stand at 100 while the downloader is
        // still at work on the file.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return downloader.GetTotalDownloadPos() == 100 && !downloader.IsDownloading(); }, kWaitMs));
        const std::string path = downloader.GetFinalPath();
        // The list holds plain pointers got from the finder, so it is cleared after the download
        // is through with them.
        finder.Clear();
        return path;
    }

    // Replaces the player of the case, so references to an earlier one are no longer valid. The
    // wait is needed because clicks and isVisible() only mean something on a window that is shown.
    CBasePlayWnd& NewPlayer(bool canOpenFiles = true)
    {
        m_player = std::make_unique<CBasePlayWnd>(nullptr, canOpenFiles);
        m_player->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_player.get()));
        return *m_player;
    }

    // Looks a part up by object name and type in the current player. A missing part is reported
    // with its name, and null is returned.
    template <typename T = QAbstractButton>
    T* Child(const char* name) const
    {
        T* widget = m_player->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString StateText() const { return Child<QLabel>("m_pLabelState")->text(); }
    QString SpeedText() const { return Child<QLabel>("m_pLabelSpeed")->text(); }
    CPlayWndFrame* Surface() const { return Child<CPlayWndFrame>("m_pFramePlayWnd"); }

    // Plays the file with the Play button and waits for the playing look.
    bool Play(const std::string& path)
    {
        m_player->SetPlayFileName(path);
        QTest::mouseClick(Child("m_pBtnPlay"), Qt::LeftButton);
        // The controls follow the player's state after the click, hence the wait. Pause visible
        // together with Stop enabled is the sign that playing has begun.
        return QTest::qWaitFor([&] { return Child("m_pBtnPause")->isVisible() && Child("m_pBtnStop")->isEnabled(); },
                               kWaitMs);
    }
    // Uses isVisibleTo(player), which ignores whether the player itself is shown, so the look can
    // also be checked after the window was closed. isVisible() would be false for every part then.
    bool IsStopLook() const
    {
        QWidget* player = m_player.get();
        return Child("m_pBtnPlay")->isVisibleTo(player) && !Child("m_pBtnPause")->isVisibleTo(player) &&
               !Child("m_pBtnStop")->isEnabled() && !Child("m_pBtnZoom")->isEnabled() &&
               !Child<QSlider>("m_pSlider")->isEnabled() && StateText() == QLatin1String("00:00:00/00:00:00");
    }
    std::vector<tagOperationLog> LocalPlayRows()
    {
        // Log rows can arrive after the action that caused them, so they are settled before
        // reading. Types 1000 and 1001 are the start and the stop of local playback; all others
        // are left out.
        EXPECT_TRUE(m_core.SettleLogs());
        std::vector<tagOperationLog> rows;
        for (const tagOperationLog& row : m_core.OperationRows())
        {
            if (int(row.LogType) == 1000 || int(row.LogType) == 1001)
            {
                rows.push_back(row);
            }
        }
        return rows;
    }

    CMainWindowStore m_store;
    std::unique_ptr<CBasePlayWnd> m_player;
    time_t m_start = 0;
    int m_clips = 0;
};

TEST_F(LocalPlayerTest, StartsStoppedAtCifWithOnlyPlayAndOpenFile)
{
    CBasePlayWnd& player = NewPlayer();
    EXPECT_EQ(player.GetTitle(), QStringLiteral("Player"));
    EXPECT_TRUE(player.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(StateText(), QStringLiteral("00:00:00/00:00:00"));
    EXPECT_TRUE(Child("m_pBtnPlay")->isVisible());
    EXPECT_TRUE(Child("m_pBtnPath")->isVisible());
    // Nothing is loaded, so every button that acts on a playing file is disabled.
    for (const char* name :
         {"m_pBtnStop", "m_pBtnFast", "m_pBtnSlow", "m_pBtnFrame", "m_pBtnSnapshot", "m_pBtnZoom", "m_pBtnToOpenSound"})
    {
        EXPECT_FALSE(Child(name)->isEnabled()) << name;
    }
    // These three share their place with a partner (Play, or the button that opens the sound) and
    // are hidden, not just disabled.
    for (const char* name : {"m_pBtnPause", "m_pBtnNormal", "m_pBtnToCloseSound"})
    {
        EXPECT_FALSE(Child(name)->isVisible()) << name;
    }
    EXPECT_FALSE(Child<QLabel>("m_pLabelSpeed")->isVisible());
    EXPECT_EQ(Surface()->minimumSize(), QSize(352, 288));
    // -1 means that there was nothing to start. A file that is named but cannot be opened gives 0
    // instead, as a later case shows.
    EXPECT_EQ(player.OnStartPlay(), -1) << "no file yet";

    // This player is never shown, so isVisible() would be false for any button and prove nothing.
    // isHidden() tells that the button itself was hidden.
    CBasePlayWnd captures(nullptr, false);
    EXPECT_TRUE(captures.findChild<QAbstractButton*>(QStringLiteral("m_pBtnPath"))->isHidden());
}

TEST_F(LocalPlayerTest, RecordedClipPlaysStepsFramesAndEndsInTheStopLook)
{
    const std::string clip = RecordClip(100);
    ASSERT_FALSE(clip.empty());
    CBasePlayWnd& player = NewPlayer();
    // Three different values, set before the start, so that a mix-up of the keys would show in the
    // log rows read at the end.
    player.m_uDeviceLSH = 11;
    player.m_uGroupLSH = 12;
    player.m_uStreamLSH = 13;
    ASSERT_TRUE(Play(clip));
    // The total time is read from the player and not written down here, as it depends on how the
    // last frame is counted.
    const qint64 total = player.Player().m_uTotalTime.load();
    ASSERT_GT(total, 0);
    EXPECT_EQ(StateText(), QStringLiteral("00:00:00/") + CSmallPlayerControls::TimeText(total));
    EXPECT_EQ(SpeedText(), QStringLiteral("X1"));
    EXPECT_TRUE(Child<QLabel>("m_pLabelSpeed")->isVisible());
    EXPECT_TRUE(Child("m_pBtnZoom")->isEnabled());
    EXPECT_TRUE(Child("m_pBtnSnapshot")->isEnabled());
    EXPECT_FALSE(Surface()->IdleBackground()) << "the surface keeps the picture while playing";
    // The speed label follows the pointer over the dialog's parts.
    for (const char* part : {"m_pContentFrame", "m_pTitleWidget"})
    {
        // Leave and enter are sent as events, so the result does not hang on where the real
        // pointer is.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(Child<QWidget>(part), &leave);
        EXPECT_FALSE(Child<QLabel>("m_pLabelSpeed")->isVisible()) << part;
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(Child<QWidget>(part), &enter);
        EXPECT_TRUE(Child<QLabel>("m_pLabelSpeed")->isVisible()) << part;
    }

    // Speed steps from the buttons, each read back from the player's state.
    struct Step
    {
        const char* button;
        const char* label;
    };
    // Each click doubles or halves the speed. The last row clicks Slow once more at X1/8 and
    // expects X1/8: that is the lower end.
    const Step steps[] = {{"m_pBtnFast", "X2"},   {"m_pBtnFast", "X4"},   {"m_pBtnSlow", "X2"},
                          {"m_pBtnSlow", "X1"},   {"m_pBtnSlow", "X1/2"}, {"m_pBtnSlow", "X1/4"},
                          {"m_pBtnSlow", "X1/8"}, {"m_pBtnSlow", "X1/8"}};
    for (const Step& step : steps)
    {
        QTest::mouseClick(Child(step.button), Qt::LeftButton);
        // The label shows the speed the player reports, which can come after the click, so it is
        // waited for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return SpeedText() == QLatin1String(step.label); }, kWaitMs))
            << step.button << " -> " << step.label << ", shown " << SpeedText().toStdString();
    }

    // Pause: only Normal and Stop act; single frames from there need Normal first.
    QTest::mouseClick(Child("m_pBtnPause"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Child("m_pBtnNormal")->isVisible(); }, kWaitMs));
    EXPECT_FALSE(Child("m_pBtnPause")->isVisible());
    EXPECT_FALSE(Child("m_pBtnFast")->isEnabled());
    EXPECT_FALSE(Child("m_pBtnFrame")->isEnabled());
    EXPECT_FALSE(Child("m_pBtnSnapshot")->isEnabled());
    EXPECT_TRUE(Child("m_pBtnStop")->isEnabled());
    QTest::mouseClick(Child("m_pBtnNormal"), Qt::LeftButton);
    // Playing was at X1/8 before the pause; Normal comes back at X1, not at the old speed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Child("m_pBtnPause")->isVisible() && SpeedText() == "X1"; }, kWaitMs));
    QTest::mouseClick(Child("m_pBtnFrame"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Child("m_pBtnNormal")->isVisible(); }, kWaitMs));
    // Stepping shows Normal in place of Pause just as a pause does, but Frame stays enabled so the
    // next click can step on. IsOneByOne() tells the two states apart.
    EXPECT_TRUE(player.Player().IsOneByOne());
    EXPECT_TRUE(Child("m_pBtnFrame")->isEnabled()) << "stepping on";
    EXPECT_FALSE(Child("m_pBtnFast")->isEnabled());
    EXPECT_FALSE(Child("m_pBtnSnapshot")->isEnabled());

    // Fastest to the end: the end of the file stops the player.
    QTest::mouseClick(Child("m_pBtnNormal"), Qt::LeftButton);
    // Fast is disabled while stepping, so Normal had to be clicked first. The speed then just
    // shortens the wait for the end of the 4 s clip.
    for (int i = 0; i < 3; ++i)
    {
        QTest::mouseClick(Child("m_pBtnFast"), Qt::LeftButton);
    }
    // The player stopping and the controls changing are two events, and the case goes on when both
    // have happened.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player.Player().IsPlaying() && IsStopLook(); }, kWaitMs));
    EXPECT_FALSE(Child<QLabel>("m_pLabelSpeed")->isVisible());
    EXPECT_TRUE(Surface()->IdleBackground());
    // The same event brought the speed label up while the file played; now it must stay hidden.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(Child<QWidget>("m_pContentFrame"), &enter);
    EXPECT_FALSE(Child<QLabel>("m_pLabelSpeed")->isVisible()) << "nothing plays";

    const std::vector<tagOperationLog> rows = LocalPlayRows();
    // Exactly two rows: the pause, the single frame and the speed changes above write none of
    // these types.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(int(rows[0].LogType), 1000);
    EXPECT_STREQ(rows[0].Content, "Start Local Playback");
    EXPECT_EQ(int(rows[1].LogType), 1001);
    EXPECT_STREQ(rows[1].Content, "Stop Local Playback");
    for (const tagOperationLog& row : rows)
    {
        EXPECT_EQ(row.DeviceLSH, 11u);
        EXPECT_EQ(row.GroupLSH, 12u);
        EXPECT_EQ(row.StreamLSH, 13u);
    }
}

TEST_F(LocalPlayerTest, SliderSeeksOnReleaseAndTheTimerLeavesItAloneWhileHeld)
{
    const std::string clip = RecordClip(250);
    CBasePlayWnd& player = NewPlayer();
    ASSERT_TRUE(Play(clip));
    // Paused, so that playback cannot move the slider or the picture while the positions are
    // compared.
    QTest::mouseClick(Child("m_pBtnPause"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.Player().IsPaused(); }, kWaitMs));

    auto* slider = Child<CPlaySlider>("m_pSlider");
    const int y = slider->height() / 2;
    const int x = slider->width() * 3 / 4;
    // The expected value is asked of the slider itself, since how a pixel maps to a value depends
    // on its width.
    const int value = slider->ValueAt(x);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    EXPECT_EQ(slider->value(), value);
    // While this holds, the player's timer must leave the slider to the user.
    EXPECT_TRUE(player.Controls()->IsSliderPressed());
    // A tick of the timer while held changes nothing.
    QMetaObject::invokeMethod(&player, "OnTimer", Qt::DirectConnection);
    EXPECT_EQ(slider->value(), value);

    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    EXPECT_FALSE(player.Controls()->IsSliderPressed());
    // The paused player shows the picture at the released position: 10 s of pictures from m_start.
    const time_t expected = m_start + time_t(value * 10 / 100);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const time_t osd = player.Player().GetOSDTime();
            return osd >= expected - 1 && osd <= expected + 1;
        },
        kWaitMs))
        << "picture at " << player.Player().GetOSDTime() - m_start << " s, slider " << value;
    // The direct call runs the slot before the next line, so no real tick has to be waited for.
    QMetaObject::invokeMethod(&player, "OnTimer", Qt::DirectConnection);
    EXPECT_EQ(slider->value(), value) << "paused: the timer leaves the slider";
    // The last of 250 frames at 25 a second begins at 9.96 s, so the total may be shown as 9 or as
    // 10 seconds.
    EXPECT_TRUE(StateText().endsWith(QStringLiteral("/00:00:09")) || StateText().endsWith(QStringLiteral("/00:00:10")))
        << StateText().toStdString();
}

TEST_F(LocalPlayerTest, KeysClickTheFocusedButtonAndNeverHideThePlayer)
{
    const std::string clip = RecordClip(250);
    CBasePlayWnd& player = NewPlayer();
    player.SetPlayFileName(clip);
    player.activateWindow();
    QAbstractButton* play = Child("m_pBtnPlay");
    play->setFocus(Qt::TabFocusReason);
    // A widget has the focus only in an active window, and activation can take a moment.
    ASSERT_TRUE(QTest::qWaitFor([&] { return play->hasFocus(); }, kWaitMs));
    // Space clicks the focused button, so this starts the file without the mouse.
    QTest::keyClick(play, Qt::Key_Space);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return player.Player().IsPlaying() && Child("m_pBtnPause")->isVisible(); }, kWaitMs));
    // A plain QDialog closes on Escape and can press a default button on Return or Enter. The
    // player has to stay visible and go on playing.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
    {
        QTest::keyClick(&player, key);
        EXPECT_TRUE(player.isVisible()) << "key " << int(key);
        EXPECT_TRUE(player.Player().IsPlaying()) << "key " << int(key);
    }
    QAbstractButton* pause = Child("m_pBtnPause");
    pause->setFocus(Qt::TabFocusReason);
    // With the focus on Pause the same key pauses, so it acts on the focused button and not on a
    // fixed one.
    QTest::keyClick(pause, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.Player().IsPaused(); }, kWaitMs));
}

TEST_F(LocalPlayerTest, ZoomDragOutlinesAndShowsTheRegionAndOffGivesTheWholePicture)
{
    // 20 s of pictures, so the file is still playing through the three drags and the waits between
    // them.
    const std::string clip = RecordClip(500);
    CBasePlayWnd& player = NewPlayer();
    ASSERT_TRUE(Play(clip));
    CPlayWndFrame* surface = Surface();
    // A region belongs to a picture, so the first one must be on the surface before anything is
    // dragged.
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface->CurrentPicture() != nullptr; }, kWaitMs));
    const int w = surface->width();
    const int h = surface->height();

    QTest::mouseClick(Child("m_pBtnZoom"), Qt::LeftButton);
    ASSERT_TRUE(player.IsZoomOn());
    EXPECT_TRUE(Child("m_pBtnZoom")
                    ->styleSheet()
                    .contains(QStringLiteral("QToolButton{border-image: url(:/images/Player/ZoomHover.png);}")));
    // BitmapCursor is the shape Qt reports for a cursor made from an image.
    EXPECT_EQ(surface->cursor().shape(), Qt::BitmapCursor);

    struct Drag
    {
        const char* name;
        QPointF from;
        QPointF to;
        PLAYKIT_RECT region;  // on the 320 x 240 picture
    };
    // A drag is scaled from the surface to the picture: a quarter of the width is 0.25 * 320 = 80,
    // three quarters of the height 0.75 * 240 = 180. The second drag ends outside the surface and
    // is cut to 320, 240. The third ends left of and above its start and gives the whole picture.
    const Drag drags[] = {
        {"centre_half", {w * 0.25, h * 0.25}, {w * 0.75, h * 0.75}, {80, 60, 240, 180}},
        {"past_the_bottom_right_is_clamped", {w * 0.5, h * 0.5}, {w * 1.5, h * 1.5}, {160, 120, 320, 240}},
        {"dragged_up_left_shows_everything", {w * 0.75, h * 0.75}, {w * 0.25, h * 0.25}, {0, 0, 320, 240}},
    };
    for (const Drag& drag : drags)
    {
        SCOPED_TRACE(drag.name);
        SendMouse(surface, QEvent::MouseButtonPress, drag.from, Qt::LeftButton, Qt::LeftButton);
        SendMouse(surface, QEvent::MouseMove, drag.to, Qt::NoButton, Qt::LeftButton);
        // The outline is looked for in the two drags that go right and down; the third selects no
        // region.
        if (drag.to.x() > drag.from.x())
        {
            // The draw callback outlines the rectangle on the displayed pictures (grey of the frame).
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    const QImage image = SurfaceTest::Grab(*surface);
                    // A point halfway down the left edge of the rectangle. The lower end is held
                    // inside the surface: with a height of 288, a drag from 144 to 432 is read at
                    // (144 + 287) / 2 = 215.
                    const QPoint edge(int(drag.from.x()), int((drag.from.y() + std::min(drag.to.y(), h - 1.0)) / 2));
                    // The line may fall a pixel or two beside the pointer and its colour may be
                    // blended by scaling, so five columns are tried with a tolerance.
                    for (int dx = -2; dx <= 2; ++dx)
                    {
                        if (SurfaceTest::NearColour(image.pixelColor(edge.x() + dx, edge.y()), QColor(172, 168, 168),
                                                    30))
                        {
                            return true;
                        }
                    }
                    return false;
                },
                kWaitMs));
        }
        SendMouse(surface, QEvent::MouseButtonRelease, drag.to, Qt::LeftButton, Qt::NoButton);
        // The region shows up with a later picture, so each try takes the current one anew. One
        // pixel either way allows for rounding.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const PlayKit::PicturePtr picture = surface->CurrentPicture();
                // There may be no picture at this moment; the next try looks again.
                if (!picture)
                {
                    return false;
                }
                const PLAYKIT_RECT r = picture->Region();
                return std::abs(r.left - drag.region.left) <= 1 && std::abs(r.top - drag.region.top) <= 1 &&
                       std::abs(r.right - drag.region.right) <= 1 && std::abs(r.bottom - drag.region.bottom) <= 1;
            },
            kWaitMs))
            << "region " << surface->CurrentPicture()->Region().left << "," << surface->CurrentPicture()->Region().top
            << "," << surface->CurrentPicture()->Region().right << "," << surface->CurrentPicture()->Region().bottom;
        // -1 is the value of a surface with no rectangle, which the next drag needs to start from.
        EXPECT_DOUBLE_EQ(surface->GetZoomRect().left, -1) << "the frame cleared its rectangle after the player read it";
    }

    // Back to a zoomed region, then zoom off restores the whole picture and the arrow.
    SendMouse(surface, QEvent::MouseButtonPress, {w * 0.25, h * 0.25}, Qt::LeftButton, Qt::LeftButton);
    // From a quarter to a half gives the region 80, 60, 160, 120, so the whole picture seen after
    // the next click is a real change.
    SendMouse(surface, QEvent::MouseMove, {w * 0.5, h * 0.5}, Qt::NoButton, Qt::LeftButton);
    SendMouse(surface, QEvent::MouseButtonRelease, {w * 0.5, h * 0.5}, Qt::LeftButton, Qt::NoButton);
    // The same button turns the zoom off again.
    QTest::mouseClick(Child("m_pBtnZoom"), Qt::LeftButton);
    EXPECT_FALSE(player.IsZoomOn());
    EXPECT_EQ(surface->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const PLAYKIT_RECT r = surface->CurrentPicture()->Region();
            return r.left == 0 && r.top == 0 && r.right == 320 && r.bottom == 240;
        },
        kWaitMs));

    // A stop with zoom on turns it off.
    QTest::mouseClick(Child("m_pBtnZoom"), Qt::LeftButton);
    QTest::mouseClick(Child("m_pBtnStop"), Qt::LeftButton);
    EXPECT_FALSE(player.IsZoomOn());
    EXPECT_TRUE(QTest::qWaitFor([&] { return IsStopLook(); }, kWaitMs));
}

TEST_F(LocalPlayerTest, DownloadPlaysAndItsSnapshotIsRegisteredOnlyForACameraEntry)
{
    const std::string download = DownloadRecording();
    ASSERT_FALSE(download.empty());
    CBasePlayWnd& player = NewPlayer();
    const CHandle<CStream> camera = m_core.Stream("DVR-Lobby", 1);
    // The key under which the snapshot table files the pictures of this camera.
    const unsigned stream = camera->GetStreamData().LSH;
    struct Case
    {
        const char* name;
        unsigned streamKey;
        size_t registered;
    };
    // unsigned(-1) stands for no key. The case that registers nothing has to come first: the
    // search reaches five seconds back, and a row of the other case could still fall into it.
    const Case cases[] = {{"file_menu_player_registers_nothing", unsigned(-1), 0}, {"log_page_player", stream, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        player.m_uStreamLSH = c.streamKey;
        player.m_uChannelLSH = unsigned(-1);
        ASSERT_TRUE(Play(download));
        // -1 means that no picture with a time has been shown yet, and a snapshot needs one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return player.Player().GetOSDTime() != -1; }, kWaitMs));
        // Taken just before the click, to bound the search for the new row.
        const long before = long(time(nullptr));
        QTest::mouseClick(Child("m_pBtnSnapshot"), Qt::LeftButton);
        const std::string path = player.Player().GetSnapshotPath();
        ASSERT_FALSE(path.empty());
        // The pop-up must name this very file, so one left from the round before does not count.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const CSnapshotInfoWnd* shown = CSnapshotInfoWnd::Current();
                return shown != nullptr && shown->isVisible() && shown->GetFilePath() == QString::fromStdString(path);
            },
            kWaitMs));
        std::vector<tagSnapshotFileData> rows;
        // Always searched under the camera's key, so the first case shows that nothing was filed
        // for the camera. Five seconds on each side allow for the stamp being set a little apart
        // from the click.
        CSnapshotFileDataProcess::SelectByStreamLSH(rows, before - 5, long(time(nullptr)) + 5, stream);
        EXPECT_EQ(rows.size(), c.registered);
        if (!rows.empty())
        {
            EXPECT_EQ(std::string(rows[0].FilePath), path);
            // The name is the part after the last slash: "/data/a.jpg" is filed as "a.jpg".
            EXPECT_EQ(std::string(rows[0].FileName), path.substr(path.rfind('/') + 1));
            EXPECT_GT(rows[0].FileSize, 0u);
        }
        // Back to the stopped controls, because Play() in the next round needs the Play button.
        QTest::mouseClick(Child("m_pBtnStop"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return IsStopLook(); }, kWaitMs));
    }
}

TEST_F(LocalPlayerTest, DragEnterTakesOneMp4AndADropReplacesThePlayingFile)
{
    // 20 s and 4 s: the lengths differ so that the total time on the label tells which file is
    // playing.
    const std::string first = RecordClip(500);
    const std::string second = RecordClip(100);
    CBasePlayWnd& player = NewPlayer();
    struct Enter
    {
        const char* name;
        QStringList files;
        bool accepted;
    };
    // Exactly one file is taken, and its extension is compared with its case: "a.MP4" is refused.
    const Enter enters[] = {
        {"one_mp4", {"/data/a.mp4"}, true},
        {"capital_extension", {"/data/a.MP4"}, false},
        {"other_type", {"/data/a.avi"}, false},
        {"two_files", {"/data/a.mp4", "/data/b.mp4"}, false},
        {"nothing", {}, false},
    };
    for (const Enter& e : enters)
    {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& file : e.files)
        {
            urls.append(QUrl::fromLocalFile(file));
        }
        mime.setUrls(urls);
        QDragEnterEvent event(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&player, &event);
        // The answer is left on the event itself, which sendEvent has delivered by now.
        EXPECT_EQ(event.isAccepted(), e.accepted) << e.name;
    }

    ASSERT_TRUE(Play(first));
    // Zoom is on before the drop, to show that the new file does not inherit it.
    QTest::mouseClick(Child("m_pBtnZoom"), Qt::LeftButton);
    ASSERT_TRUE(player.IsZoomOn());
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(second))});
    // The drop alone changes the file and starts it; Play is not clicked.
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&player, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_FALSE(player.IsZoomOn());
    EXPECT_EQ(player.GetPlayFileName(), second);
    EXPECT_TRUE(player.Player().IsPlaying());
    const QString expected = QStringLiteral("00:00:00/") + CSmallPlayerControls::TimeText(player.Player().m_uTotalTime);
    // Guards the wait below: if both clips had the same total, the label could match without the
    // file having changed.
    ASSERT_NE(expected, QStringLiteral("00:00:00/00:00:20")) << "the second clip is shorter";
    EXPECT_TRUE(QTest::qWaitFor([&] { return StateText() == expected; }, kWaitMs)) << StateText().toStdString();
    EXPECT_TRUE(Child("m_pBtnPause")->isVisible());
    EXPECT_TRUE(Child("m_pBtnZoom")->isEnabled());
}

TEST_F(LocalPlayerTest, OpenFileSizesCloseAndAFailedStart)
{
    const std::string clip = RecordClip(250);
    CBasePlayWnd& player = NewPlayer();
    std::vector<QString> asked;
    QString answer;
    // Stands in for the system's file dialog. It notes what was asked as "caption|folder|filter"
    // and returns answer, which is read anew at each call; an empty answer is a cancelled dialog.
    CBasePlayWnd::SetFileDialogFunction(
        [&](QWidget* parent, const QString& caption, const QString& folder, const QString& filter) {
            EXPECT_EQ(parent, &player);
            asked.push_back(caption + "|" + folder + "|" + filter);
            return answer;
        });
    QTest::mouseClick(Child("m_pBtnPath"), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Select Video File|")));
    EXPECT_TRUE(asked[0].endsWith(QStringLiteral("|Video Files (*.mp4)")));
    EXPECT_FALSE(player.Player().IsPlaying()) << "cancelled";

    // A chosen file starts at once, again without a click on Play.
    answer = QString::fromStdString(clip);
    QTest::mouseClick(Child("m_pBtnPath"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Child("m_pBtnPause")->isVisible(); }, kWaitMs));
    answer.clear();
    QTest::mouseClick(Child("m_pBtnPath"), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 3u);
    // Section 1 of the noted text is the folder argument, here the full path of the file chosen
    // before.
    EXPECT_EQ(asked[2].section('|', 1, 1), QString::fromStdString(clip)) << "the next dialog starts at the file";
    EXPECT_NE(asked[0].section('|', 1, 1), asked[2].section('|', 1, 1)) << "the first at the recording folder";
    EXPECT_TRUE(player.Player().IsPlaying()) << "cancelling changes nothing";
    // The title names the file it plays, without its folder.
    const QString file = QString::fromStdString(clip).section(QLatin1Char('/'), -1);
    EXPECT_EQ(player.GetTitle(), QStringLiteral("Player - ") + file);

    // The title bar's size buttons.
    auto* cif = player.findChild<QAbstractButton*>(QStringLiteral("m_pCifBtn"));
    auto* fourCif = player.findChild<QAbstractButton*>(QStringLiteral("m_p4CifBtn"));
    ASSERT_NE(cif, nullptr);
    ASSERT_NE(fourCif, nullptr);
    EXPECT_TRUE(cif->isVisible());
    // The button of the present size is the disabled one, and the two swap when the size changes.
    EXPECT_FALSE(cif->isEnabled());
    QTest::mouseClick(fourCif, Qt::LeftButton);
    EXPECT_EQ(Surface()->minimumSize(), QSize(704, 576));
    // The minimum size holds at once, but the layout grows the surface later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Surface()->width() >= 704 && Surface()->height() >= 576; }, kWaitMs));
    auto* speed = Child<QLabel>("m_pLabelSpeed");
    EXPECT_EQ(speed->parentWidget(), Surface()->parentWidget()) << "floats over the video";
    // The label has the surface's parent, not the surface, so both geometries are in the same
    // coordinates and can be compared. It has to move along when the size changes.
    EXPECT_EQ(speed->geometry().topRight(), Surface()->geometry().topRight()) << "at the video's top right";
    EXPECT_TRUE(cif->isEnabled());
    EXPECT_FALSE(fourCif->isEnabled());
    EXPECT_TRUE(fourCif->styleSheet().contains(QStringLiteral("4cifHover.png")));
    // 2 is outside the two sizes, so the call changes nothing.
    player.AdjustPlayWndSize(CBasePlayWnd::PlayWndSizeLevel(2));
    EXPECT_EQ(Surface()->minimumSize(), QSize(704, 576)) << "no third level";

    // Closing stops, forgets the file and returns to CIF.
    player.close();
    EXPECT_FALSE(player.isVisible());
    EXPECT_FALSE(player.Player().IsPlaying());
    EXPECT_TRUE(player.GetPlayFileName().empty());
    EXPECT_EQ(Surface()->minimumSize(), QSize(352, 288));
    EXPECT_FALSE(cif->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return IsStopLook(); }, kWaitMs));
    // -1 again, as at the first start, since the file name was dropped.
    EXPECT_EQ(player.OnStartPlay(), -1);
    EXPECT_EQ(player.GetTitle(), QStringLiteral("Player"));

    // A file the player cannot open: the error pop-up, and the controls stay stopped.
    player.show();
    player.SetPlayFileName(clip + ".missing.mp4");
    // 0 although the file does not exist: the start is accepted, and the failure is told
    // afterwards by the notice waited for below.
    EXPECT_EQ(player.OnStartPlay(), 0);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Notice().startsWith(QStringLiteral("Start playback failed! ")); }, kWaitMs))
        << Notice().toStdString();
    EXPECT_TRUE(IsStopLook());
    EXPECT_EQ(player.GetTitle(), QStringLiteral("Player")) << "a file that does not play is not named";
    // Names longer than 255 characters are not taken.
    player.SetPlayFileName(std::string(256, 'x'));
    EXPECT_EQ(player.GetPlayFileName(), clip + ".missing.mp4");
}

// A recording in our format with nothing to show (pictures no decoder can read, only a stream
// header, packets that all fail their checks) plays no longer silently black: the player says that
// its pictures cannot be decoded.
TEST_F(LocalPlayerTest, FileWithNothingToShowIsSaid)
{
    const QString said = QStringLiteral("The pictures of the video file cannot be decoded.");
    struct Row
    {
        const char* name;
        // A plain function pointer will do, as the lambdas in the table capture nothing.
        void (*spoil)(previewtest::TestStream&);
    };
    const Row rows[] = {
        {"garbled", [](previewtest::TestStream& s) { previewtest::GarblePictures(s); }},
        {"header_only", [](previewtest::TestStream& s) { s.packets.clear(); }},
        {"checks_fail",
         [](previewtest::TestStream& s) {
             for (std::vector<uint8_t>& packet : s.packets)
             {
                 // XOR with a value other than zero changes the byte for certain, while the packet
                 // keeps its length; so the contents no longer match and the framing does.
                 packet.back() ^= 0x5A;
             }
         }},
    };
    NewPlayer();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        previewtest::TestStream stream = previewtest::MakeStream(20, m_start);
        row.spoil(stream);
        // Written straight to a file and not through the recorder, so the spoiled stream lands
        // there as it is.
        const std::string path = KestrelTest::ProgramDir() + "/" + row.name + ".mp4";
        ASSERT_TRUE(previewtest::WriteStreamFile(path, stream));
        m_player->SetPlayFileName(path);
        QTest::mouseClick(Child("m_pBtnPlay"), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Notice() == said; }, kWaitMs)) << Notice().toStdString();
        // Closed before the next row, whose wait for the same text could otherwise be met by the
        // old notice.
        if (CInformationDlg* notice = CInformationDlg::Current())
        {
            notice->close();
        }
        QTest::mouseClick(Child("m_pBtnStop"), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return IsStopLook(); }, kWaitMs));
    }

    // A good clip afterwards plays without the notice.
    const std::string clip = RecordClip(20);
    ASSERT_TRUE(Play(clip));
    // 20 frames last 0.8 s, so the file reaches its end by itself and any notice would have had
    // its chance before the check.
    EXPECT_TRUE(QTest::qWaitFor([&] { return IsStopLook(); }, kWaitMs));
    EXPECT_NE(Notice(), said);
}

TEST_F(LocalPlayerTest, SoundButtonsFollowThePlayersSoundStates)
{
    const std::string clip = RecordClip(500);
    CBasePlayWnd& player = NewPlayer();
    ASSERT_TRUE(Play(clip));
    auto* open = Child<CVolumeButton>("m_pBtnToOpenSound");
    auto* close = Child<CVolumeButton>("m_pBtnToCloseSound");
    ASSERT_TRUE(open->isEnabled());
    // The button on the player opens the volume pop-up; the sound itself is switched by the button
    // inside that pop-up.
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_TRUE(open->VolumeWidget()->isVisible()) << "a press shows the volume pop-up";
    QTest::mouseClick(open->VolumeWidget()->SoundButton(), Qt::LeftButton);
    // The two sound buttons take each other's place, and the pop-up of the one now visible is
    // open.
    ASSERT_TRUE(QTest::qWaitFor([&] { return close->isVisible() && !open->isVisible(); }, kWaitMs));
    EXPECT_TRUE(player.Player().IsSoundOpen());
    EXPECT_TRUE(close->VolumeWidget()->isVisible()) << "the open sound's pop-up";

    // The slider acts at once: the player and the button have the new volume without a wait.
    close->VolumeWidget()->VolumeSlider()->setValue(20000);
    EXPECT_EQ(player.Player().GetVolume(), 20000);
    EXPECT_EQ(close->GetVolumeValue(), 20000);

    QTest::mouseClick(close->VolumeWidget()->SoundButton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return open->isVisible() && !close->isVisible(); }, kWaitMs));
    EXPECT_FALSE(player.Player().IsSoundOpen());
    // The volume set on one button is carried over to the other, so closing the sound does not
    // lose it.
    EXPECT_EQ(open->GetVolumeValue(), 20000);
}
}  // namespace

// The tools of a playing playback window against the emulated DVR: digital zoom from a drag on the
// video surface, a snapshot and a clip that libavformat opens with the recording's times, the
// refusals for too little disk space and for missing rights, drops from the camera tree, double
// clicks, the context menu, and the fisheye dialog driving the real window by its names.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest/QTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "DiskSpace.h"
#include "DragSource.h"
#include "ErrorInfoMgr.h"
#include "FishEyeDialog.h"
#include "InterfaceSplitManager.h"
#include "ModelManager.h"
#include "NextModal.h"
#include "PlayWndBottom.h"
#include "PlayWndSeams.h"
#include "PlaybackGroupModel.h"
#include "PlaybackGroupView.h"
#include "PlaybackTestSupport.h"
#include "ScreenTest.h"
#include "UiTestHelpers.h"
#include "VideoSurface.h"
#include "WarningDlg.h"

// The libavformat headers carry no C++ linkage guards of their own. Without this block the calls
// would be looked up under C++ names and fail to link.
extern "C"
{
#include <libavformat/avformat.h>
}

using KestrelPlaybackTest::Install;
using KestrelPlaybackTest::PictureTime;
using KestrelPlaybackTest::RemoteOf;
using KestrelTest::WaitFor;

namespace {
// What libavformat reads of a picture or clip file.
struct CProbe
{
    // Set once a video stream has been found, not when the container opens. A readable file
    // without video keeps false, and the fields below then keep their start values.
    bool opened = false;
    AVCodecID codec = AV_CODEC_ID_NONE;
    int width = 0;
    int height = 0;
    // Packets of the chosen video stream; those of other streams, such as sound, are not counted.
    int packets = 0;
    QString created;  // the container's creation time, as written
};

// Reads the file with libavformat and returns plain values, so nothing of the demuxer outlives the
// call. On failure the result has opened == false, which the tests assert before they look at
// codec or size.
CProbe Probe(const QString& path)
{
    CProbe probe;
    AVFormatContext* format = nullptr;
    // A failed open frees the context and leaves the pointer null, so the early return has nothing
    // to close.
    if (avformat_open_input(&format, path.toLocal8Bit().constData(), nullptr, nullptr) != 0)
    {
        return probe;
    }
    // The stream info must be read before the stream is picked, because width and height may not
    // be known from the header alone. Either step failing gives a negative index, and the block
    // below is skipped while the context is still closed at the end.
    const int index = avformat_find_stream_info(format, nullptr) >= 0
                          ? av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0)
                          : -1;
    if (index >= 0)
    {
        probe.opened = true;
        probe.codec = format->streams[index]->codecpar->codec_id;
        probe.width = format->streams[index]->codecpar->width;
        probe.height = format->streams[index]->codecpar->height;
        // A container without the tag leaves the text empty. A picture file is not checked for it,
        // but the clip test compares it.
        if (const AVDictionaryEntry* e = av_dict_get(format->metadata, "creation_time", nullptr, 0))
        {
            probe.created = QString::fromLatin1(e->value);
        }
        AVPacket* packet = av_packet_alloc();
        // Reads to the end of the file; end and error both come back negative. The packet is
        // reused, so its data must be released on each turn, including for packets of other
        // streams.
        while (av_read_frame(format, packet) >= 0)
        {
            probe.packets += packet->stream_index == index ? 1 : 0;
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
    }
    avformat_close_input(&format);
    return probe;
}

// Fixture with one shown playback page on the emulated DVR. The facade's notices, links and
// snapshot paths are gathered into lists, so a test clicks a button and then compares what the
// program told the user.
class PlaybackToolsTest : public KestrelUiTest::CScreenTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override { return KestrelPlaybackTest::LobbyOptions(); }

    void SetUp() override
    {
        // Registered before the base set-up and removed after the base tear-down, so the maker is
        // in place for the whole life of the screen that the base class manages.
        CPlaybackGroupModel::RegisterModelMaker();
        KestrelUiTest::CScreenTest::SetUp();
        // A fatal failure here skips the test body, but TearDown still runs; that is why it checks
        // m_page for null.
        ASSERT_TRUE(KestrelPlaybackTest::InstallLayoutFiles());
        m_page = std::make_unique<CPlayBackWidget>(nullptr);
        m_page->resize(1024, 768);
        m_page->show();
        // The tests compute positions from widget sizes and map them to the screen, so the window
        // must really be on display first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
        // The page is the context object, so the connection ends with it. One signal serves two
        // lists: texts that carry a link, such as the saved clip's path, go to m_links and the
        // others to m_notices.
        QObject::connect(
            m_facade.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, m_page.get(),
            [this](const QString& text, const QPointer<QWidget>&, bool link) { (link ? m_links : m_notices) << text; });
        QObject::connect(m_facade.get(), &CBusinessInterfaceMgr::SignalShowSnapshotAtScreenRightBottom, m_page.get(),
                         [this](const QString& path, const QPointer<QWidget>&) { m_snapshots << path; });
    }

    void TearDown() override
    {
        // These hooks are static and would carry over into the next test. The fisheye maker also
        // refers to local variables of the test body, which no longer exist at this point.
        DiskSpace::SetSpaceQuery({});
        SetFishEyeDialogMaker({});
        if (m_page)
        {
            // Playbacks are stopped while the windows still exist, then the page goes, and after
            // that the base class takes down the core that the page worked with.
            m_page->OnStopAllPlayback();
        }
        m_page.reset();
        CWarningDlg::SetAnswerProvider(nullptr);
        KestrelUiTest::CScreenTest::TearDown();
        CModelManager::SetModelMaker(CModelManager::MODEL_PLAYBACK_GROUP, {});
    }

    // Window w plays camera w + 1 from a moment it recorded; its pictures arrive.
    CPlaybackWnd* Play(int w = 0)
    {
        // The search for a recorded moment runs on the first call; later calls reuse its result,
        // so all windows of one test start at the same time.
        if (m_moment < 0)
        {
            m_moment = KestrelPlaybackTest::CommonRecordedMoment(m_core, 1, 240);
        }
        // A gtest ASSERT needs a void function, and this one returns the window. The checks are
        // therefore EXPECTs, and callers follow with ASSERT_FALSE(HasFailure()) before they use
        // the window.
        EXPECT_GT(m_moment, 0) << "no recorded stretch";
        EXPECT_TRUE(Install(m_core, *m_page, w, w + 1, m_moment));
        m_page->OnStartPlayback(w, m_moment);
        CPlaybackWnd* wnd = m_page->Window(w);
        // Three signs are needed: the playback is open, the controls have switched to playing, and
        // a picture has arrived. Tests read CurrentPicture() straight after this call and would
        // meet a null pointer without the last one.
        EXPECT_TRUE(WaitFor([&] {
            return m_page->Private()->IsOpen(w) && wnd->Controls().pauseActionEnabled &&
                   wnd->VideoSurface()->CurrentPicture() != nullptr;
        }));
        return wnd;
    }

    // The free bytes every space check sees from now on; negative: the volume cannot be measured.
    static void SetFreeBytes(long long free)
    {
        // The value is captured by copy, because the query is kept and called long after this
        // function has returned. Calling the function again replaces the query, which lets a test
        // shrink the disk in the middle of a clip.
        DiskSpace::SetSpaceQuery([free](const char*, uint64_t* total, uint64_t* left) {
            // A negative number makes the query itself fail with -1 and leaves both outputs
            // unwritten. Otherwise the volume reports a total of 2^40 bytes, 1 TiB, with the given
            // part left.
            if (free < 0)
            {
                return -1;
            }
            *total = uint64_t(1) << 40;
            *left = uint64_t(free);
            return 0;
        });
    }

    std::unique_ptr<CPlayBackWidget> m_page;
    // Negative means not searched yet; Play() fills it.
    long m_moment = -1;
    QStringList m_notices;
    QStringList m_links;
    QStringList m_snapshots;
};

QString NameOf(KestrelUiTest::CCoreFixture& core, int channel)
{
    return QString::fromStdString(core.Stream("DVR-Lobby", channel)->GetName());
}

// Mouse events straight to the surface, as the window's filter sees them.
void Mouse(QWidget* surface, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    // Follows Qt's rules for mouse events: a press reports the button as held, a release reports
    // none held, and a move names no causing button but still lists the held one. A move without a
    // held button would not count as a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, surface->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    // sendEvent delivers before it returns, so a test can check the window's state on the next
    // line without waiting.
    QApplication::sendEvent(surface, &event);
}

// The entries' texts joined by "|", a separator as "-".
std::string Texts(const QMenu* menu)
{
    QStringList texts;
    // Hidden or disabled entries are listed as well, since the texts come from the actions and not
    // from what is drawn.
    for (const QAction* action : menu->actions())
    {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts.join(QLatin1Char('|')).toStdString();
}
}  // namespace

TEST_F(PlaybackToolsTest, AReversedZoomDragShowsTheRegionAndASecondToggleTheWholePicture)
{
    CPlaybackWnd* wnd = Play();
    ASSERT_FALSE(HasFailure());
    CVideoSurface* surface = wnd->VideoSurface();
    QToolButton* zoom = wnd->Button("playback_pDigitalZoomBtn");
    ASSERT_TRUE(zoom->isEnabled());
    // The size of the whole picture is taken before zooming and serves as the reference for both
    // the zoomed region and the restored one.
    const int pictureWidth = surface->CurrentPicture()->Width();
    const int pictureHeight = surface->CurrentPicture()->Height();

    zoom->click();
    ASSERT_TRUE(wnd->DigitalZoomOn());
    EXPECT_TRUE(zoom->property("pressed").toBool());
    // The surface gets its enter event by hand, so the cursor check does not depend on where the
    // real pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), surface->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(surface, &enter);
    EXPECT_EQ(wnd->cursor().shape(), Qt::BitmapCursor) << "the zoom cursor inside the surface";

    // From the lower right to the upper left, past the surface's top.
    const double w = surface->width();
    const double h = surface->height();
    // The drag starts at three quarters of the surface and ends at one quarter, so left is greater
    // than right while the button is down. The rectangle keeps the order of the drag and is given
    // in fractions of the surface: 0.75 and 0.25, whatever its pixel size.
    Mouse(surface, QEvent::MouseButtonPress, QPointF(0.75 * w, 0.75 * h));
    // The pointer's y of -20 lies above the surface and has to come out as 0.0, not as a negative
    // fraction.
    Mouse(surface, QEvent::MouseMove, QPointF(0.25 * w, -20));
    const KestrelPlayback::CAreaRect drawn = wnd->AreaRect();
    EXPECT_DOUBLE_EQ(drawn.left, 0.75);
    EXPECT_DOUBLE_EQ(drawn.right, 0.25);
    EXPECT_DOUBLE_EQ(drawn.bottom, 0.0) << "the pointer's corner is held to the surface";
    Mouse(surface, QEvent::MouseMove, QPointF(0.25 * w, 0.25 * h));
    Mouse(surface, QEvent::MouseButtonRelease, QPointF(0.25 * w, 0.25 * h));
    // A negative left edge stands for no rectangle, so the marking must be gone as soon as the
    // button is released.
    EXPECT_LT(wnd->AreaRect().left, 0) << "the rectangle goes with the release";
    // Fetches the current picture anew on each call, because playback keeps replacing it and a
    // kept pointer would show an old region.
    auto region = [&] { return surface->CurrentPicture()->Region(); };
    // The region is in picture pixels and in normal order although the drag was reversed. A
    // picture 640 wide must show from 160 to 480. One pixel of rounding is allowed on each edge,
    // and the wait covers pictures that were made before the zoom took effect.
    ASSERT_TRUE(WaitFor([&] {
        const PLAYKIT_RECT r = region();
        return std::abs(r.left - pictureWidth / 4) <= 1 && std::abs(r.right - 3 * pictureWidth / 4) <= 1 &&
               std::abs(r.top - pictureHeight / 4) <= 1 && std::abs(r.bottom - 3 * pictureHeight / 4) <= 1;
    })) << region().left
        << "," << region().top << " " << region().right << "," << region().bottom;

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(surface, &leave);
    EXPECT_EQ(wnd->cursor().shape(), Qt::ArrowCursor);
    zoom->click();
    EXPECT_FALSE(wnd->DigitalZoomOn());
    EXPECT_FALSE(zoom->property("pressed").toBool());
    // The button's state changes at once, but the whole picture returns with a later picture,
    // hence the wait.
    ASSERT_TRUE(WaitFor([&] { return region().right == pictureWidth && region().left == 0; }));

    // A stop while zoomed leaves digital zoom.
    zoom->click();
    ASSERT_TRUE(wnd->DigitalZoomOn());
    wnd->OnStop();
    ASSERT_TRUE(WaitFor([&] { return wnd->Controls().playShown; }));
    EXPECT_FALSE(wnd->DigitalZoomOn());
    EXPECT_FALSE(zoom->property("pressed").toBool());
    // Without an open playback a drag marks nothing and the toggle does nothing.
    Mouse(surface, QEvent::MouseButtonPress, QPointF(10, 10));
    Mouse(surface, QEvent::MouseMove, QPointF(50, 50));
    // The right edge stays negative: without an open playback the press did not start a rectangle.
    EXPECT_LT(wnd->AreaRect().right, 0);
    wnd->OnDigitalZoom();
    EXPECT_FALSE(wnd->DigitalZoomOn());
}

TEST_F(PlaybackToolsTest, ASnapshotAndAClipAreFilesOfThePlayedRecording)
{
    CPlaybackWnd* wnd = Play();
    ASSERT_FALSE(HasFailure());
    Kestrel::CPlaybackRemote* remote = RemoteOf(*m_page, 0);
    const int width = wnd->VideoSurface()->CurrentPicture()->Width();
    const int height = wnd->VideoSurface()->CurrentPicture()->Height();

    wnd->Button("playback_pBtnSnapshot")->click();
    // The signal must have come by the time click() returns; there is no wait here. On failure the
    // notices are printed, since a refusal would have been told there.
    ASSERT_EQ(m_snapshots.size(), 1) << m_notices.join("; ").toStdString();
    const CProbe picture = Probe(m_snapshots.front());
    ASSERT_TRUE(picture.opened) << m_snapshots.front().toStdString();
    // libavformat reports a JPEG picture as one MJPEG frame.
    EXPECT_EQ(picture.codec, AV_CODEC_ID_MJPEG);
    EXPECT_EQ(picture.width, width);
    EXPECT_EQ(picture.height, height);
    // The player's record of the snapshot is compared with the operation log, so both must name
    // the same file number, and the log's time must equal the one the snapshot was created with.
    const Kestrel::tagSnapshotFileData shot = remote->GetPlayer().GetLastSnapshot();
    const std::vector<Kestrel::tagOperationLog> captures = m_core.OperationRowsOfType(806);
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_STREQ(captures[0].Content, "Remote Capture");
    EXPECT_TRUE(captures[0].IsSnapshot);
    EXPECT_EQ(captures[0].SnapShotFileLSH, shot.LSH);
    EXPECT_NE(shot.LSH, unsigned(-1)) << "registered";
    EXPECT_EQ(captures[0].StreamLSH, unsigned(wnd->StreamLSH()));
    EXPECT_EQ(captures[0].GroupLSH, unsigned(wnd->GroupLSH()));
    EXPECT_EQ(captures[0].HappenTime, shot.CreateTime);

    // Taken before the click; together with the time read after the clip has ended, it brackets
    // the stretch that was played. The limits below are checked against these two values.
    const long from = PictureTime(*m_page, 0);
    wnd->Button("playback_pBtnRecord")->click();
    ASSERT_TRUE(WaitFor([&] { return wnd->Button("playback_pBtnRecord")->toolTip() == "Stop Recording"; }));
    // Waits for three seconds of recorded time, not of the wall clock, so a slow machine still
    // gets a clip of the needed length.
    ASSERT_TRUE(WaitFor([&] { return PictureTime(*m_page, 0) >= from + 3; }));
    wnd->Button("playback_pBtnRecord")->click();
    ASSERT_TRUE(WaitFor([&] { return !m_links.isEmpty(); })) << "the saved clip's notice";
    EXPECT_EQ(wnd->Button("playback_pBtnRecord")->toolTip(), "Start Recording");
    const long to = PictureTime(*m_page, 0);
    const Kestrel::tagClipFileData clip = remote->GetPlayer().GetLastClip();
    EXPECT_EQ(m_links.front(), QString::fromLocal8Bit(clip.FilePath));
    const CProbe video = Probe(m_links.front());
    ASSERT_TRUE(video.opened) << m_links.front().toStdString();
    EXPECT_EQ(video.codec, AV_CODEC_ID_H264);
    EXPECT_EQ(video.width, width);
    // 75 pictures for three seconds means 25 a second. More are welcome, since the stop comes
    // somewhat after the third second.
    EXPECT_GE(video.packets, 75) << "three seconds and more of pictures";
    // The clip's span lies in what was played, and the file says when its first picture was taken.
    // (The clip takes the stream as it arrives, which runs ahead of the shown picture.)
    EXPECT_GE(long(clip.FileStartTime), from - 2);
    EXPECT_LE(long(clip.FileStartTime), to);
    // The stop may fall up to one second before the last picture time read, as that reading is
    // made after the notice and playback has moved on meanwhile.
    EXPECT_GE(long(clip.FileStopTime), to - 1);
    EXPECT_LE(long(clip.FileStopTime), m_moment + 1800) << "within the recordings searched";
    // Built in local time, so the container's creation time is expected in local time too. The
    // first 19 characters are date and time to the second; a fraction or zone after them is left
    // out of the comparison.
    const QDateTime first = QDateTime::fromSecsSinceEpoch(clip.FileStartTime);
    EXPECT_EQ(video.created.left(19), first.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")))
        << video.created.toStdString();
    EXPECT_EQ(m_core.OperationRowsOfType(802).size(), 1u);
    ASSERT_EQ(m_core.OperationRowsOfType(803).size(), 1u);
    // The log row has to point at the very clip the player registered, not merely exist.
    EXPECT_EQ(m_core.OperationRowsOfType(803)[0].ClipFileLSH, clip.LSH);
}

// A clip started while the window plays, and one started while it is paused, begins with the key
// frame at or before the picture whose time the window shows at the click, not a second later.
TEST_F(PlaybackToolsTest, AClipStartsAtTheKeyFrameAtOrBeforeTheTimeShownAtTheClick)
{
    CPlaybackWnd* wnd = Play();
    ASSERT_FALSE(HasFailure());
    Kestrel::CPlaybackRemote* remote = RemoteOf(*m_page, 0);
    QToolButton* record = wnd->Button("playback_pBtnRecord");
    // Reads the clock the user sees and turns it into seconds, so it can be compared with picture
    // times and with the clip's start.
    auto shownTime = [&] {
        return QDateTime::fromString(wnd->TimeText(), QStringLiteral("yyyy-MM-dd hh:mm:ss")).toSecsSinceEpoch();
    };
    // Both passes use one playback. The playing pass comes first and leaves it running; the paused
    // pass pauses it only after its own pictures have advanced.
    for (const bool paused : {false, true})
    {
        SCOPED_TRACE(paused ? "paused" : "playing");
        // A notice left from the first pass would satisfy the wait for the second clip at once,
        // and the data of the old clip would be read.
        m_links.clear();
        const long from = PictureTime(*m_page, 0);
        // Moves two seconds on, so that the clip of this pass starts at a new place in the
        // recording.
        ASSERT_TRUE(WaitFor([&] { return PictureTime(*m_page, 0) >= from + 2; }));
        if (paused)
        {
            wnd->OnPause();
            ASSERT_TRUE(WaitFor([&] { return wnd->Controls().playShown; }));
            // The window's clock has caught up with the held picture.
            ASSERT_TRUE(WaitFor([&] { return shownTime() == PictureTime(*m_page, 0); }));
        }
        // Read directly before the click, because in the playing pass the clock moves on and a
        // later reading would allow a clip that starts too late.
        const qint64 shown = shownTime();
        record->click();
        ASSERT_TRUE(WaitFor([&] { return record->toolTip() == "Stop Recording"; }));
        if (paused)
        {
            // While paused no new pictures come, so the wait below could not end and the clip
            // would have nothing to hold. The start must still be the time of the held picture.
            wnd->OnPlay();
        }
        ASSERT_TRUE(WaitFor([&] { return PictureTime(*m_page, 0) >= shown + 3; }));
        record->click();
        ASSERT_TRUE(WaitFor([&] { return !m_links.isEmpty(); })) << "the saved clip's notice";
        const Kestrel::tagClipFileData clip = remote->GetPlayer().GetLastClip();
        EXPECT_LE(qint64(clip.FileStartTime), shown) << "shown " << wnd->TimeText().toStdString();
        // With a key frame every second, a click at shown time 100 must give a start of 99 or 100.
        // 101 would mean the clip waited for the next key frame.
        EXPECT_GE(qint64(clip.FileStartTime), shown - 1) << "a key frame every second";
    }
}

TEST_F(PlaybackToolsTest, TooLittleSpaceRefusesTheSnapshotOrTheClipWithTheSpaceError)
{
    CPlaybackWnd* wnd = Play();
    ASSERT_FALSE(HasFailure());
    const long long mib = 1024 * 1024;
    // The limits of the two tools differ: 1 GiB free is enough for a snapshot but too little for a
    // clip. The unmeasurable volume is a separate error, so it must not be reported as a full
    // disk.
    const struct
    {
        const char* name;
        bool clip;
        long long free;
        int error;  // 0: taken
    } rows[] = {
        {"snapshot, 256 MiB", false, 256 * mib, DISK_SPACE_NOT_ENOUGH},
        {"snapshot, unmeasurable volume", false, -1, DISK_SPACE_QUERY_FAILED},
        {"snapshot, 1 GiB", false, 1024 * mib, 0},
        {"clip, 1 GiB", true, 1024 * mib, DISK_SPACE_NOT_ENOUGH},
        {"clip, unmeasurable volume", true, -1, DISK_SPACE_QUERY_FAILED},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        SetFreeBytes(row.free);
        // Event texts and snapshots pile up over the rows, so each row compares with the counts
        // taken just before its click.
        const size_t told = m_events.Texts().size();
        const int shots = m_snapshots.size();
        (row.clip ? wnd->Button("playback_pBtnRecord") : wnd->Button("playback_pBtnSnapshot"))->click();
        // Gives queued signals their turn before the lists are read.
        QCoreApplication::processEvents();
        const std::vector<QString> texts = m_events.Texts();
        if (row.error == 0)
        {
            // The one row that succeeds: one more file, and no new event text.
            EXPECT_EQ(m_snapshots.size(), shots + 1);
            EXPECT_EQ(texts.size(), told);
            continue;
        }
        // Fatal, since the next line reads the last text and would otherwise compare one from an
        // earlier row.
        ASSERT_EQ(texts.size(), told + 1);
        EXPECT_EQ(texts.back(), CErrorInfoMgr::Instance()->GetUiErrorInfo(unsigned(row.error)));
        EXPECT_EQ(m_snapshots.size(), shots);
        // Checked for the snapshot rows too; there it simply confirms that no clip was running.
        EXPECT_FALSE(RemoteOf(*m_page, 0)->GetPlayer().IsClipping());
    }
}

// A clip under way is watched with the on-screen time: once the video folder's disk holds less
// than 2 GiB, the clip ends and the space error is told once, with the end of the clip.
TEST_F(PlaybackToolsTest, AClipThatRunsShortOfSpaceEndsAndTellsTheSpaceErrorOnce)
{
    const long long gib = 1024LL * 1024 * 1024;
    // Set before the clip starts, so the check at the start passes and the later shortage is met
    // by the watch on the running clip.
    SetFreeBytes(8 * gib);
    CPlaybackWnd* wnd = Play();
    ASSERT_FALSE(HasFailure());
    QToolButton* record = wnd->Button("playback_pBtnRecord");
    record->click();
    ASSERT_TRUE(WaitFor([&] { return record->toolTip() == "Stop Recording"; }));
    ASSERT_TRUE(RemoteOf(*m_page, 0)->GetPlayer().IsClipping());

    const QString spaceError = CErrorInfoMgr::Instance()->GetUiErrorInfo(unsigned(DISK_SPACE_NOT_ENOUGH));
    // Counts just the space error among all event texts, so other messages told meanwhile do not
    // disturb the result.
    const auto told = [&] {
        const std::vector<QString> texts = m_events.Texts();
        return std::count(texts.begin(), texts.end(), spaceError);
    };
    ASSERT_EQ(told(), 0);
    // 1 GiB is below the 2 GiB a running clip needs. Nothing is clicked from here on; the clip has
    // to end by itself.
    SetFreeBytes(gib);
    EXPECT_TRUE(WaitFor([&] { return record->toolTip() == "Start Recording"; })) << "the clip ends";
    EXPECT_FALSE(RemoteOf(*m_page, 0)->GetPlayer().IsClipping());
    EXPECT_TRUE(WaitFor([&] { return told() == 1; }));
    // The playback goes on; later checks find no clip and tell nothing more.
    const long after = PictureTime(*m_page, 0);
    // Two more seconds of recorded time let the on-screen time change again, and with it further
    // checks run against the same full disk. The count must stay at one.
    ASSERT_TRUE(WaitFor([&] { return PictureTime(*m_page, 0) >= after + 2; }));
    EXPECT_EQ(told(), 1);
    EXPECT_TRUE(m_page->Private()->IsOpen(0));
}

TEST_F(PlaybackToolsTest, WithoutTheRightEachToolOnlyTellsSo)
{
    CPlaybackWnd* wnd = Play();
    ASSERT_FALSE(HasFailure());
    // The user changes while the playback is already open. The refusals therefore show that the
    // right is looked up at the click, not when the window started to play.
    ASSERT_NE(m_core.AddUser("viewer", 2), nullptr);
    ASSERT_TRUE(m_core.LoginAs("viewer"));
    const QString name = NameOf(m_core, 1);
    const struct
    {
        const char* button;
        const char* text;
    } rows[] = {
        {"playback_pBtnSnapshot", "No remote snapshot privilege."},
        {"playback_pBtnRecord", "No remote record privilege."},
        {"playback_pBtnDownLoad", "No remote download privilege."},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.button);
        m_notices.clear();
        wnd->Button(row.button)->click();
        // Compares the whole list: exactly one notice, made of the camera's name, a space and the
        // text, for instance the name followed by "No remote record privilege."
        EXPECT_EQ(m_notices, QStringList{name + " " + row.text});
    }
    // A notice alone is not enough; no file, clip, download dialog or log row may have come of the
    // three clicks.
    EXPECT_TRUE(m_snapshots.isEmpty());
    EXPECT_FALSE(RemoteOf(*m_page, 0)->GetPlayer().IsClipping());
    EXPECT_EQ(wnd->DownLoadDialog(), nullptr);
    EXPECT_TRUE(m_core.OperationRowsOfType(806).empty());
}

TEST_F(PlaybackToolsTest, ACameraDraggedFromTheTreeIsTakenByAnotherWindowOnly)
{
    CPlaybackGroupView* tree = m_page->Form().m_pPlayBackTreeView;
    CPlaybackGroupModel* model = m_page->GroupModel();
    ASSERT_NE(model, nullptr);
    // The rows must be laid out, because the drag below takes its start from the row's rectangle
    // on screen.
    tree->expandAll();
    const QModelIndex camera = model->GetStreamIndex(m_core.Stream("DVR-Lobby", 2));
    ASSERT_TRUE(camera.isValid());

    // The tree's drag of a camera row carries the format the windows take; a group row is not dragged.
    auto dragFrom = [&](const QModelIndex& row) -> QByteArray {
        const QPoint at = tree->visualRect(row).center();
        QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, at);
        // The 30 pixels lie beyond Qt's default start distance for drags of 10 pixels; a shorter
        // move would still count as part of a click.
        QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(0, 30)),
                         tree->viewport()->mapToGlobal(at + QPoint(0, 30)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &move);
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
        QByteArray formats;
        // The drag is found as a child of the tree, and its formats are read from there. It is
        // deleted so that the second call, on the group row, does not find the first one's format.
        for (QDrag* drag : tree->findChildren<QDrag*>())
        {
            formats += drag->mimeData()->formats().join(QLatin1Char(',')).toLatin1();
            delete drag;
        }
        return formats;
    };
    EXPECT_EQ(dragFrom(camera), QByteArray("Playback/Stream"));
    EXPECT_EQ(dragFrom(camera.parent()), QByteArray());

    CPlaybackWnd* wnd = m_page->Window(2);
    QSignalSpy searched(wnd, &CPlaybackWnd::SignalSearchSelected);
    // Straight to the window's handlers: the application hands a move or a drop only to the widget
    // that took the drag's entry.
    auto handle = [wnd](QEvent* event) { static_cast<QObject*>(wnd)->event(event); };
    // Entering and dropping need both the format and a source that is another widget of this
    // program. A move is judged by its source alone, which is why the third row moves but neither
    // enters nor drops.
    const struct
    {
        const char* name;
        QObject* source;
        bool format;
        bool enters;
        bool moves;
    } rows[] = {
        {"from the tree", tree, true, true, true},
        {"from the same window", wnd, true, false, false},
        {"from the tree without the format", tree, false, false, true},
        {"from outside the program", nullptr, true, false, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Stands in for the drag's source during this pass and is taken back at its end, as no
        // real drag is running that Qt could name a source for.
        qKestrel::CScopedDragSource stand(row.source);
        QMimeData data;
        data.setData(row.format ? QStringLiteral("Playback/Stream") : QStringLiteral("Group/Stream"), "x");
        const QPointF at(wnd->width() / 2, wnd->height() / 2);
        QDragEnterEvent enter(at.toPoint(), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The helper calls event() through QObject, where it is public; in QWidget it is
        // protected. The call is virtual, so it still ends in the window's own handlers.
        handle(&enter);
        EXPECT_EQ(enter.isAccepted(), row.enters);
        QDragMoveEvent move(at.toPoint(), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        handle(&move);
        EXPECT_EQ(move.isAccepted(), row.moves);
        searched.clear();
        QDropEvent drop(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        handle(&drop);
        EXPECT_EQ(drop.isAccepted(), row.enters);
        // Fatal, because the signal's arguments are read next and would be out of range without
        // one.
        ASSERT_EQ(searched.count(), row.enters ? 1 : 0);
        if (row.enters)
        {
            // The signal carries the number of the window that took the camera, and the drop is
            // answered as a move although copying was offered as well.
            EXPECT_EQ(searched.at(0).at(0).toInt(), 2);
            EXPECT_EQ(drop.dropAction(), Qt::MoveAction);
        }
    }
}

TEST_F(PlaybackToolsTest, ADoubleClickMaximisesAPlayingWindowAndRestoresAnyMaximisedOne)
{
    CInterfaceSplitManager* split = m_page->Private()->m_pSplitManager;
    CPlaybackWnd* empty = m_page->Window(1);
    QTest::mouseDClick(empty, Qt::LeftButton, {}, QPoint(20, 40));
    EXPECT_FALSE(split->Maximized(empty)) << "an empty window ignores it";
    // An empty window cannot be maximised by a double click, so the state is set up through the
    // split manager to test the way back.
    split->ShowMaximized(empty);
    ASSERT_TRUE(split->Maximized(empty));
    QTest::mouseDClick(empty, Qt::LeftButton, {}, QPoint(20, 40));
    EXPECT_FALSE(split->Maximized(empty)) << "restored without a playback";

    CPlaybackWnd* wnd = Play();
    ASSERT_FALSE(HasFailure());
    // The same double click is sent twice: the first maximises the playing window, the second
    // restores it.
    QTest::mouseDClick(wnd, Qt::LeftButton, {}, QPoint(20, 40));
    EXPECT_TRUE(split->Maximized(wnd));
    QTest::mouseDClick(wnd, Qt::LeftButton, {}, QPoint(20, 40));
    EXPECT_FALSE(split->Maximized(wnd));
}

TEST_F(PlaybackToolsTest, TheContextMenuListsTheCommandsInOrderWithTheirCurrentTexts)
{
    CPlaybackWnd* empty = m_page->Window(3);
    const std::string idle =
        "Play|Pause|Stop|Slow|Fast|Single Frame|-|Digital Zoom|-|Tag Control|Smart Search|-|Snapshot|Start Recording|"
        "DownLoad|Open Sound|-|"
        "Fisheye Expansion|Full Screen";
    // The caller owns the built menu; the smart pointer deletes it, also when it is replaced
    // further down.
    std::unique_ptr<QMenu> menu(empty->BuildContextMenu());
    EXPECT_EQ(Texts(menu.get()), idle);
    for (QAction* action : menu->actions())
    {
        // Separators count as enabled by default, so they are let through. Of the real entries,
        // full screen alone can be used in an empty window.
        EXPECT_EQ(action->isEnabled(), action->isSeparator() || action == empty->FullScreenAction())
            << action->text().toStdString();
        EXPECT_TRUE(action->isSeparator() || !action->icon().pixmap(16).isNull()) << action->text().toStdString();
    }

    CPlaybackWnd* wnd = Play();
    ASSERT_FALSE(HasFailure());
    // The right click on the surface runs the menu at the pointer; a picture of it over the page.
    std::string shown;
    // Must be armed before the request is emitted: the menu runs its own event loop, and the emit
    // below returns only after the handler has closed it.
    KestrelUiTest::OnNextModal(
        [&](QWidget* popup) {
            auto* opened = qobject_cast<QMenu*>(popup);
            ASSERT_NE(opened, nullptr);
            shown = Texts(opened);
            // The picture is taken only when the environment names a folder, so an ordinary run
            // writes no file.
            const QByteArray folder = qgetenv("KESTREL_SCREENSHOT_DIR");
            if (!folder.isEmpty())
            {
                QImage picture = m_page->grab().toImage();
                QPainter painter(&picture);
                // A popup's position is in screen coordinates and has to be mapped into the page
                // before it is painted over the page's picture.
                painter.drawPixmap(m_page->mapFromGlobal(opened->pos()), opened->grab());
                painter.end();
                QDir().mkpath(QString::fromLocal8Bit(folder));
                picture.save(QString::fromLocal8Bit(folder) + QStringLiteral("/CPlaybackWndMenu.png"));
            }
            opened->close();
        },
        nullptr, true);
    // The pointer is put on the same point that the request names, since the menu opens at the
    // pointer.
    QCursor::setPos(wnd->VideoSurface()->mapToGlobal(QPoint(60, 60)));
    emit wnd->VideoSurface()->customContextMenuRequested(QPoint(60, 60));
    EXPECT_EQ(shown, idle);

    // Recording, in full screen.
    wnd->OnRecord();
    ASSERT_TRUE(WaitFor([&] { return wnd->Controls().recording; }));
    m_page->Form().m_pPlayAreaWidget->EnterFullScreen();
    ASSERT_TRUE(WaitFor([&] { return m_page->Form().m_pPlayAreaWidget->isFullScreen(); }));
    // Built anew to pick up the present state. Two entries differ from the idle texts: "Stop
    // Recording" and "Exit Full Screen".
    menu.reset(wnd->BuildContextMenu());
    EXPECT_EQ(
        Texts(menu.get()),
        "Play|Pause|Stop|Slow|Fast|Single Frame|-|Digital Zoom|-|Tag Control|Smart Search|-|Snapshot|Stop Recording|"
        "DownLoad|Open Sound|-|"
        "Fisheye Expansion|Exit Full Screen");
    // Leaves full screen and ends the clip here, so that neither is still under way when the
    // fixture stops the playbacks.
    m_page->Form().m_pPlayAreaWidget->ExitFullScreen();
    wnd->OnRecord();
    ASSERT_TRUE(WaitFor([&] { return !wnd->Controls().recording; }));
}

TEST_F(PlaybackToolsTest, TheTitleStripShowsTheWholeTimeBesideTheSpeed)
{
    CPlaybackWnd* wnd = Play();
    ASSERT_FALSE(HasFailure());
    // The pointer over the window shows the bar and with it the speed.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(wnd, &enter);
    auto* time = wnd->findChild<QLabel*>(QStringLiteral("m_pTimeLabel"));
    auto* speed = wnd->findChild<QLabel*>(QStringLiteral("m_pSpeedLabel"));
    auto* title = wnd->findChild<QLabel*>(QStringLiteral("m_pTitlelabel"));
    // The speed must be visible and the time no longer the zero placeholder; geometry and texts
    // measured earlier would be those of an unfinished layout.
    ASSERT_TRUE(WaitFor([&] { return speed->isVisible() && wnd->TimeText() != "0000-00-00 00:00:00"; }));
    EXPECT_EQ(speed->text(), QStringLiteral("1x"));
    EXPECT_FALSE(time->geometry().intersects(speed->geometry()));
    EXPECT_FALSE(time->geometry().intersects(title->geometry()));
    // The label has to be at least as wide as its text in its own font, otherwise the time would
    // be cut.
    EXPECT_GE(time->contentsRect().width(), time->fontMetrics().horizontalAdvance(time->text()));
    // QRect::right() is the last column inside the rectangle. In a window 500 wide the last column
    // is 499, so a value of 498 leaves one column free at the edge.
    EXPECT_EQ(speed->geometry().right(), wnd->width() - 2);
    EXPECT_EQ(title->toolTip(), wnd->TitleText().trimmed()) << "the tool tip holds a title the strip cuts";
}

namespace {
// A stand-in for the fisheye dialog that records what the window hands it.
class CRecordingFishEye : public QDialog, public IFishEyeDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;
    QDialog* Dialog() override { return this; }
    // Notes the call's name as well as the arguments, so that a test can check the order of the
    // calls and not just their values.
    void setControlObject(const QString& kind, QWidget* bar, QWidget* wnd) override
    {
        calls << QStringLiteral("setControlObject");
        m_kind = kind;
        m_bar = bar;
        m_wnd = wnd;
    }
    void setFishEyeMainPort(int port, int userId, unsigned int channelLSH, int channelNo) override
    {
        calls << QStringLiteral("setFishEyeMainPort");
        m_port = port;
        m_userId = userId;
        m_channel = channelLSH;
        m_channelNo = channelNo;
    }
    void startFishEye() override { calls << QStringLiteral("startFishEye"); }

public slots:
    // The event comes by reference, so its state is copied out during the call and the reference
    // is not kept.
    void OnPlaybackRemoteEvent(qKestrel::CPlaybackRemoteEvent& event) { states << int(event.m_uState); }

public:
    QStringList calls;
    QString m_kind;
    QWidget* m_bar = nullptr;
    QWidget* m_wnd = nullptr;
    // The numbers start at -2, so a field that was never handed over also differs from a passed
    // -1.
    int m_port = -2;
    int m_userId = -2;
    unsigned m_channel = 0;
    int m_channelNo = -2;
    QList<int> states;
};
}  // namespace

TEST_F(PlaybackToolsTest, TheFisheyeDialogIsMadeForPlaybackAndDrivesTheRealWindowByItsNames)
{
    CPlaybackWnd* wnd = Play();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(wnd->FishAction()->isEnabled());
    // Becomes null when the dialog is destroyed, which is how the end of its life is checked after
    // the loop.
    QPointer<CRecordingFishEye> made;
    bool playback = false;
    // Ownership goes to the window with the returned pointer, while the test keeps the guarded
    // pointer above. The captures are references to locals; the fixture removes the maker in
    // TearDown.
    SetFishEyeDialogMaker([&](QWidget* parent, bool forPlayback) -> std::unique_ptr<IFishEyeDialog> {
        playback = forPlayback;
        auto dialog = std::make_unique<CRecordingFishEye>(parent);
        made = dialog.get();
        return dialog;
    });
    Kestrel::CHandle<Kestrel::CStream> camera = m_core.Stream("DVR-Lobby", 1);
    bool answered = false;
    // Armed before the action is triggered, because trigger() does not return until the modal
    // dialog has ended.
    KestrelUiTest::OnNextModal([&](QWidget* shown) {
        // A fatal failure inside the handler leaves just the handler, so the answered flag is set
        // after it and checked outside.
        ASSERT_EQ(shown, made.data()) << "the made dialog runs modally";
        answered = true;
        auto* dialog = made.data();
        // The order counts: the dialog is given its bar and window first, then the port and
        // channel, and is started last.
        EXPECT_EQ(dialog->calls, (QStringList{"setControlObject", "setFishEyeMainPort", "startFishEye"}));
        EXPECT_EQ(dialog->m_kind, QStringLiteral("playback"));
        EXPECT_EQ(dialog->m_bar, wnd->getBottomCtrolBanner());
        EXPECT_EQ(dialog->m_wnd, wnd);
        EXPECT_EQ(dialog->m_port, wnd->getMainPort());
        EXPECT_EQ(dialog->m_channel, camera->GetChannel()->GetLSH());
        EXPECT_EQ(dialog->m_userId, camera->GetChannel()->GetHostDeviceUserID());
        EXPECT_EQ(dialog->m_channelNo, camera->GetChannel()->GetChannelNo());
        // Emitted by hand while the dialog is open, to show that the window has connected its
        // state signal to the dialog's slot.
        qKestrel::CPlaybackRemoteEvent event;
        event.m_uState = 2;
        emit wnd->SignalPlaybackRemoteEvent(event);
        EXPECT_EQ(dialog->states, QList<int>{2}) << "the window's states reach the open dialog";
        // Ends the dialog's event loop; otherwise trigger() below would go on waiting.
        dialog->reject();
    });
    wnd->FishAction()->trigger();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(playback);
    EXPECT_TRUE(made.isNull()) << "destroyed when its loop ends";

    // The names the dialog calls on a playback window answer on the real one.
    EXPECT_EQ(FishEyeDialog::callIntMetaFunction(QStringLiteral("getMainPort"), wnd), RemoteOf(*m_page, 0)->getPort());
    EXPECT_TRUE(FishEyeDialog::callBoolMetaFunction(QStringLiteral("isPlayBack"), wnd));
    EXPECT_FALSE(FishEyeDialog::callBoolMetaFunction(QStringLiteral("IsVoiceOpen"), wnd));
    EXPECT_EQ(FishEyeDialog::callStrMetaFunction(QStringLiteral("getFastText"), wnd), QStringLiteral("1x"));
    const QDateTime osd = QDateTime::fromString(FishEyeDialog::callStrMetaFunction(QStringLiteral("getOSDText"), wnd),
                                                QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    ASSERT_TRUE(osd.isValid());
    // Two seconds are allowed, as the clock and the picture are read one after the other while the
    // playback runs on.
    EXPECT_LE(std::abs(osd.toSecsSinceEpoch() - PictureTime(*m_page, 0)), 2);
    // Called in this order, the speed goes from 1x to 2x and back to 1x, so the later steps run at
    // normal speed.
    EXPECT_EQ(FishEyeDialog::callStrMetaFunction(QStringLiteral("OnFastPlayRText"), wnd), QStringLiteral("2x"));
    EXPECT_EQ(FishEyeDialog::callStrMetaFunction(QStringLiteral("OnSlowPlayRText"), wnd), QStringLiteral("1x"));
    FishEyeDialog::callVoidMetaFunction(QStringLiteral("OnPause"), wnd);
    // The property changes within the call, while the controls follow after the playback has
    // reacted; hence a direct check here and a wait on the next line.
    EXPECT_EQ(wnd->property("vp").toInt(), 0);
    ASSERT_TRUE(WaitFor([&] { return wnd->Controls().playShown; }));
    FishEyeDialog::callVoidMetaFunction(QStringLiteral("OnPlay"), wnd);
    EXPECT_EQ(wnd->property("vp").toInt(), 1);
    ASSERT_TRUE(WaitFor([&] { return !wnd->Controls().playShown; }));
    FishEyeDialog::callVoidMetaFunction(QStringLiteral("OnSingleFrame"), wnd);
    ASSERT_TRUE(WaitFor([&] { return wnd->Controls().playShown; })) << "a single frame pauses";
    // invokeMethod returns false when no invokable method of that name takes an int, so the result
    // checks both the name and the parameter.
    EXPECT_TRUE(QMetaObject::invokeMethod(wnd, "ChangeVolume", Qt::DirectConnection, Q_ARG(int, 40)));
    // Found by object name below the window. Renaming one of these buttons in the form would make
    // the lookup return null.
    for (const char* child : {"playback_pPlayBtn", "playback_pPauseBtn", "playback_pFastBtn", "playback_pSlowBtn",
                              "playback_pSingleFrameBtn", "playback_pBtnVoice"})
    {
        EXPECT_NE(wnd->findChild<QAbstractButton*>(QString::fromLatin1(child)), nullptr) << child;
    }
    // The title strip may cut the names; its tool tip holds the whole title.
    EXPECT_EQ(wnd->findChild<QLabel*>(QStringLiteral("m_pTitlelabel"))->toolTip(), wnd->TitleText().trimmed());
    // The number in the title counts from one, so window 0 reads 01. The leading space belongs to
    // the text and is compared too.
    EXPECT_EQ(wnd->property("title").toString(), QStringLiteral(" Window01:"));
}

#include "PlaybackToolsTest.moc"

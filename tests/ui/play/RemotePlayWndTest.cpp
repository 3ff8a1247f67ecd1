/*
 * Checks the remote playback window in two layers. The first tests call its static rules for
 * played time, slider position, seek target and search record with fixed numbers and no window.
 * The fixture tests then run a real window against a simulated DVR: SetUp picks a finished
 * recording from the device's index, Prepare hands it to the window, and the tests press buttons
 * or call the start and stop slots. Player states arrive queued, so Settle or a timed wait has to
 * come between an action and the checks on labels, buttons or log rows. Those log rows are counted
 * from an index taken before the action.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QTime>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "BusinessTestSupport.h"
#include "PlaySlider.h"
#include "PlayWndFrame.h"
#include "PreviewTestSupport.h"
#include "RemoteFindFile.h"
#include "RemotePlayWnd.h"
#include "SimDevice.h"
#include "SmallPlayerControls.h"
#include "TestSupport.h"
#include "VolumeButton.h"

namespace {
using Kestrel::CStreamPlayer;
using Kestrel::tagOperationLog;

// A zone with daylight saving: the index's days and the record's fields are local time.
constexpr const char* kZone = "CET-1CEST,M3.5.0,M10.5.0/3";
// An upper limit for conditions that depend on real streaming and decoding, where flushing the
// event queue once is not enough.
constexpr std::chrono::milliseconds kWaitMs(30000);

// Builds a search record as the device would return it. The name is cut to the size of its field
// and gets no terminator of its own: a shorter name ends at the zeroes left by the value
// initialisation, a longer one fills the field with no NUL. The times become local calendar
// fields, so the test zone has to be set before this is called.
NET_KX_FINDDATA_V30 FindData(const std::string& name, long begin, long end, uint32_t size = 0)
{
    NET_KX_FINDDATA_V30 data{};
    std::memcpy(data.sFileName, name.data(), std::min(name.size(), sizeof(data.sFileName)));
    data.struStartTime = Kestrel::ToNetTime(begin);
    data.struStopTime = Kestrel::ToNetTime(end);
    data.dwFileSize = size;
    return data;
}

// Seconds of the played part of "hh:mm:ss/hh:mm:ss"; -1 when it is not one.
int Played(const QString& label)
{
    // Only the part before the slash is parsed: "00:01:05/00:10:00" gives 65. A label that is no
    // time gives -1, which fails every ">=" check in the waits below, so they keep waiting.
    const QTime t = QTime::fromString(label.section(QLatin1Char('/'), 0, 0), Qt::TextDate);
    return t.isValid() ? QTime(0, 0).secsTo(t) : -1;
}

TEST(RemotePlayWndRules, PlayedTimeStaysWithinTheFile)
{
    struct Case
    {
        const char* name;
        long osd, base, duration;
        long played;
        int slider;
    };
    // Played time is osd - base held within 0 and the duration: 990 - 1000 = -10 becomes 0, and
    // 1700 - 1000 = 700 becomes 600. The slider is that time in rounded percent: 1 of 600 is 0.17
    // and gives 0, 3 of 600 is exactly 0.5 and gives 1.
    const Case cases[] = {
        {"first_picture", 1000, 1000, 600, 0, 0},
        {"one_second_on", 1001, 1000, 600, 1, 0},
        {"half_way", 1300, 1000, 600, 300, 50},
        {"rounds_half_up", 1003, 1000, 600, 3, 1},
        {"before_the_first_picture_is_zero", 990, 1000, 600, 0, 0},
        {"past_the_end_is_the_length", 1700, 1000, 600, 600, 100},
        {"at_the_end", 1600, 1000, 600, 600, 100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const long played = CRemotePlayWnd::PlayedSeconds(c.osd, c.base, c.duration);
        EXPECT_EQ(played, c.played);
        EXPECT_EQ(CRemotePlayWnd::SliderValue(played, c.duration), c.slider);
    }
    // A release at value % of the length seeks that far from the begin, rounded.
    EXPECT_EQ(CRemotePlayWnd::SeekTime(5000, 600, 0), 5000);
    // 49 % of 600 seconds is 294, added to the begin of 5000.
    EXPECT_EQ(CRemotePlayWnd::SeekTime(5000, 600, 49), 5294);
    // Half of 7 seconds is 3.5, which rounds up to 4; cutting off the fraction would give 5003.
    EXPECT_EQ(CRemotePlayWnd::SeekTime(5000, 7, 50), 5004);
    EXPECT_EQ(CRemotePlayWnd::SeekTime(5000, 600, 99), 5594);
}

TEST(RemotePlayWndRules, ReadsTheSearchRecord)
{
    // Has to stand before the first FindData call, because both the building and the reading of a
    // record go through local time.
    KestrelTest::CScopedTimeZone zone(kZone);
    const long begin = long(time(nullptr)) - 86400;
    std::string name;
    long b = 0;
    long e = 0;
    ASSERT_TRUE(CRemotePlayWnd::ReadFindData(FindData("CH001_x", begin, begin + 600, 77), &name, &b, &e));
    EXPECT_EQ(name, "CH001_x");
    EXPECT_EQ(b, begin);
    EXPECT_EQ(e, begin + 600);

    // A name that fills its 100 bytes has no NUL: read as exactly 100 bytes.
    NET_KX_FINDDATA_V30 full = FindData(std::string(120, 'n'), begin, begin + 1);
    // FindData has cut the 120 letters down to the field, so the reader has to stop at the field's
    // size and not look for a terminator.
    ASSERT_TRUE(CRemotePlayWnd::ReadFindData(full, &name, &b, &e));
    EXPECT_EQ(name, std::string(100, 'n'));

    // The record is valid until its month is overwritten, so the month alone can be the reason for
    // the refusal.
    NET_KX_FINDDATA_V30 badMonth = FindData("m", begin, begin + 10);
    badMonth.struStartTime.dwMonth = 13;
    struct Case
    {
        const char* name;
        NET_KX_FINDDATA_V30 data;
    };
    const Case refused[] = {
        {"start_equals_stop", FindData("a", begin, begin)},
        {"start_after_stop", FindData("b", begin + 10, begin)},
        {"start_not_a_time", badMonth},
    };
    for (const Case& c : refused)
    {
        SCOPED_TRACE(c.name);
        // Only the result is checked here; what the three outputs hold after a refusal is left
        // open.
        EXPECT_FALSE(CRemotePlayWnd::ReadFindData(c.data, &name, &b, &e));
    }
}

// Shared set-up for the window tests: one simulated DVR, one finished recording on its channel 1
// and a window that has been given neither parameters nor a file. Each test calls Prepare itself,
// so it can choose whether a device key is passed and how long the record is.
class RemotePlayWndTest : public BusinessTest::CBusinessTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {"DVR-Lobby"};
        return options;
    }
    void SetUp() override
    {
        BusinessTest::CBusinessTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // code below would go on with a core that may not be ready.
        if (HasFatalFailure())
        {
            return;
        }
        const Kestrel::CHandle<Kestrel::CDevice> device = m_core.Device("DVR-Lobby");
        ASSERT_FALSE(device.IsEmpty());
        m_userID = device->GetUserID();
        m_deviceLSH = device->GetDeviceData().LSH;
        // A whole file of the recording index that ended an hour ago or more.
        devsim::CSimDevice* sim = m_core.Sim().Find("DVR-Lobby");
        ASSERT_NE(sim, nullptr);
        const int64_t now = time(nullptr);
        for (const devsim::RecFile& f : sim->Recordings().Files("", 1, now - 2 * 86400, now - 3600, now))
        {
            // At least 600 seconds leave room for a seek to the middle, and make 30 seconds of
            // playing on worth no more than 5 slider points. An end at least an hour back means
            // that the file is complete and its length will not change during the test.
            if (f.end - f.begin >= 600 && f.end <= now - 3600)
            {
                m_file = f;
                break;
            }
        }
        ASSERT_GT(m_file.end, m_file.begin) << "no whole recording in the index";
        m_wnd = std::make_unique<CRemotePlayWnd>();
    }
    void TearDown() override
    {
        // The window, with its player, goes before the base class takes down the core and the
        // simulated device that it may still be playing from.
        m_wnd.reset();
        BusinessTest::CBusinessTest::TearDown();
    }

    // Zero gives the whole file. A positive number keeps the file's real name and begin but moves
    // the stop time, so Record(2) describes only its first two seconds.
    NET_KX_FINDDATA_V30 Record(long seconds = 0) const
    {
        const long end = seconds > 0 ? long(m_file.begin) + seconds : long(m_file.end);
        return FindData(devsim::RecordingName(1, m_file.begin), long(m_file.begin), end);
    }
    // The file is set only if the parameters were accepted. Both setters refuse while a file
    // plays, so playback has to be stopped before this is called again. Without a device key the
    // playback writes no log rows.
    bool Prepare(unsigned deviceLSH = CRemotePlayWnd::kNoKey, long seconds = 0)
    {
        return m_wnd->SetParams(m_userID, std::string(), deviceLSH, CRemotePlayWnd::kNoKey, 1) &&
               m_wnd->SetPlaybackFile(Record(seconds));
    }
    // Finds a control by its object name, so renaming one in the window breaks the tests at run
    // time and not at compile time. The helpers below use the pointer without a null check.
    template <typename T = QAbstractButton>
    T* Child(const char* name) const
    {
        return m_wnd->findChild<T*>(QString::fromLatin1(name));
    }
    QString TimeLabel() const { return Child<QLabel>("m_pLabelState")->text(); }
    QString SpeedLabel() const { return Child<QLabel>("m_pLabelSpeed")->text(); }
    CPlaySlider* Slider() const { return Child<CPlaySlider>("m_pSlider"); }
    // isVisible is true only while the window itself is shown too, so this needs show() first.
    bool Shown(const char* name) const { return Child(name)->isVisible(); }
    bool Enabled(const char* name) const { return Child(name)->isEnabled(); }
    // Insists that a user could press the button at this moment, since a click on a hidden or
    // disabled one would be lost and show up only as a puzzling failure later. The assertion
    // leaves just this helper, so the calling test goes on after it fails.
    void Click(const char* name)
    {
        QAbstractButton* button = Child(name);
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        Settle();
    }
    // Press and release on the slider at x; the value that the release reports.
    int ReleaseSliderAt(int x)
    {
        CPlaySlider* slider = Slider();
        const QPoint at(x, slider->height() / 2);
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, at);
        Settle();
        // Worked out from x, as the slider's own value may have moved on with the playback by now.
        // The fraction is cut off: on a range of 0 to 100 and a width of 300, x = 100 gives 33.
        return slider->minimum() + int(double(slider->maximum() - slider->minimum()) * (double(x) / slider->width()));
    }
    // Pass the row count taken before the action as the start index, and rows from logins and
    // earlier steps are left out. Pending log writes are settled first; otherwise a row could
    // still be on its way and the list come out short.
    std::vector<tagOperationLog> RowsOfTypes(size_t from, int first, int second)
    {
        EXPECT_TRUE(m_core.SettleLogs());
        std::vector<tagOperationLog> rows;
        const std::vector<tagOperationLog> all = m_core.OperationRows();
        for (size_t i = from; i < all.size(); ++i)
        {
            if (int(all[i].LogType) == first || int(all[i].LogType) == second)
            {
                rows.push_back(all[i]);
            }
        }
        return rows;
    }
    // The player's states reach the window queued.
    static void Settle() { ShellTest::FlushEvents(); }
    // Asks for both sides: the player may already have stopped while its state is still queued for
    // the window. It is false on a hidden window, because Shown is.
    bool Stopped() const { return !m_wnd->Player().IsPlayback() && Shown("m_pBtnPlay"); }

    // As a member it is in force before SetUp builds any record, and being declared before the
    // window it is destroyed after it.
    KestrelTest::CScopedTimeZone m_zone{kZone};
    std::unique_ptr<CRemotePlayWnd> m_wnd;
    int32_t m_userID = -1;
    unsigned m_deviceLSH = 0;
    devsim::RecFile m_file;
};

// The played time counts from the first picture, follows a seek by the slider and a seek back to
// the begin, never below 0 nor past the length.
TEST_F(RemotePlayWndTest, PlaysARecordingAcrossASeek)
{
    ASSERT_TRUE(Prepare());
    const long duration = long(m_file.end - m_file.begin);
    EXPECT_EQ(m_wnd->Duration(), duration);
    const QString total = CSmallPlayerControls::TimeText(duration);
    m_wnd->show();
    // The length is already known to the window, but the label shows it only once playback has
    // started.
    EXPECT_EQ(TimeLabel(), QStringLiteral("00:00:00/00:00:00"));
    Click("m_pBtnPlay");
    ASSERT_TRUE(m_wnd->Player().IsPlayback()) << Told().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(TimeLabel(), QStringLiteral("00:00:00/") + total);
    EXPECT_TRUE(Slider()->isEnabled());
    // Two seconds on the label mean that pictures are really arriving, not just that the start was
    // accepted.
    ASSERT_TRUE(ShellTest::WaitFor([&] { return Played(TimeLabel()) >= 2; }, kWaitMs)) << TimeLabel().toStdString();
    EXPECT_TRUE(TimeLabel().endsWith(QLatin1Char('/') + total));

    const int value = ReleaseSliderAt(Slider()->width() / 2);
    const long target = CRemotePlayWnd::SeekTime(long(m_file.begin), duration, value);
    const long far = target - long(m_file.begin);
    EXPECT_TRUE(m_wnd->Player().IsPlayback());
    // Playback continues while the test polls, so the time may run up to 30 seconds past the
    // target. The lower bound rules out the position before the seek, which was only seconds into
    // the file.
    ASSERT_TRUE(ShellTest::WaitFor(
        [&] {
            const long osd = long(m_wnd->Player().GetOSDTime());
            return osd >= target && osd < target + 30;
        },
        kWaitMs));
    // The first picture was shown at the begin or a second or two later.
    ASSERT_TRUE(ShellTest::WaitFor(
        [&] {
            const int played = Played(TimeLabel());
            // The label counts from the first picture and not from the file's begin, so it may lag
            // the target by a few seconds. The slider's allowance follows from that: in a 600
            // second file, 30 seconds are 5 points, with one more for rounding.
            return played >= far - 3 && played <= far + 30 && Slider()->value() >= value - 1 &&
                   Slider()->value() <= value + 6;
        },
        kWaitMs))
        << TimeLabel().toStdString() << " slider " << Slider()->value() << " value " << value;

    // Back to the begin, at or before the first picture's time: a single frame there shows the
    // first seconds and the slider at the start at once.
    EXPECT_EQ(ReleaseSliderAt(0), 0);
    // The position before this seek was about half way through the file, so the wait can end only
    // when the seek has taken effect. Stepping a frame sooner could show a picture from the old
    // position.
    ASSERT_TRUE(ShellTest::WaitFor(
        [&] {
            const long osd = long(m_wnd->Player().GetOSDTime());
            return osd >= long(m_file.begin) && osd <= long(m_file.begin) + 1;
        },
        kWaitMs));
    // A frame step leaves the player paused, so the label and slider can be read directly, without
    // a tolerance for time passing.
    Click("m_pBtnFrame");
    EXPECT_GE(Played(TimeLabel()), 0);
    EXPECT_LE(Played(TimeLabel()), 3) << TimeLabel().toStdString();
    EXPECT_LE(Slider()->value(), 1);
    Click("m_pBtnNormal");
    ASSERT_TRUE(ShellTest::WaitFor(
        [&] {
            const int played = Played(TimeLabel());
            return played >= 2 && played < 30;
        },
        kWaitMs))
        << TimeLabel().toStdString();

    Click("m_pBtnStop");
    EXPECT_TRUE(Stopped());
    EXPECT_EQ(TimeLabel(), QStringLiteral("00:00:00/00:00:00"));
    EXPECT_EQ(Slider()->value(), 0);
    EXPECT_FALSE(Slider()->isEnabled());
    // The device may end its side of the session a little after the window shows the stop, hence a
    // wait and not a direct check.
    EXPECT_TRUE(ShellTest::WaitFor([&] { return m_core.Sim().Find("DVR-Lobby")->ActivePlaybacks() == 0; }));
}

// A refused record leaves the player without a file: the start that follows fails with the message
// instead of playing the file held before; on a window that never had a file likewise.
TEST_F(RemotePlayWndTest, RefusedRecordMakesTheStartFail)
{
    // Parameters alone are accepted; it is the start that fails for want of a file.
    ASSERT_TRUE(m_wnd->SetParams(m_userID, std::string(), CRemotePlayWnd::kNoKey, CRemotePlayWnd::kNoKey, 1));
    m_wnd->show();
    m_wnd->OnStartPlay();
    Settle();
    EXPECT_TRUE(Stopped());
    ASSERT_FALSE(Told().isEmpty());
    EXPECT_TRUE(Told().last().startsWith(QStringLiteral("Start remote playback failed! ")))
        << Told().last().toStdString();

    NET_KX_FINDDATA_V30 badMonth = Record();
    badMonth.struStartTime.dwMonth = 13;
    struct Case
    {
        const char* name;
        NET_KX_FINDDATA_V30 data;
    };
    const Case refused[] = {
        {"start_equals_stop", FindData("CH001", long(m_file.begin), long(m_file.begin))},
        {"start_after_stop", FindData("CH001", long(m_file.end), long(m_file.begin))},
        {"start_not_a_time", badMonth},
    };
    for (const Case& c : refused)
    {
        SCOPED_TRACE(c.name);
        // Each round first gives the window a good file, so a refusal that kept the old one would
        // be caught when the start below succeeds.
        ASSERT_TRUE(m_wnd->SetPlaybackFile(Record()));
        EXPECT_FALSE(m_wnd->SetPlaybackFile(c.data));
        EXPECT_EQ(m_wnd->Duration(), 0);
        const int told = Told().size();
        m_wnd->OnStartPlay();
        Settle();
        EXPECT_TRUE(Stopped());
        // Exactly one message for each failed start, neither silence nor a repeat.
        ASSERT_EQ(Told().size(), told + 1);
        EXPECT_TRUE(Told().last().startsWith(QStringLiteral("Start remote playback failed! ")));
        EXPECT_EQ(TimeLabel(), QStringLiteral("00:00:00/00:00:00"));
    }

    // While a file plays, both setters change nothing.
    ASSERT_TRUE(Prepare());
    m_wnd->OnStartPlay();
    Settle();
    ASSERT_TRUE(m_wnd->Player().IsPlayback());
    // On an idle window this same record would clear the file and set the duration to 0, as the
    // loop above showed. The duration check further down proves that it is kept while playing.
    EXPECT_FALSE(m_wnd->SetPlaybackFile(refused[0].data));
    // Resets the code so that the value read next can come only from the refused SetParams.
    m_wnd->Player().SetLastErrorCode(0);
    EXPECT_FALSE(m_wnd->SetParams(m_userID, std::string(), m_deviceLSH, CRemotePlayWnd::kNoKey, 2));
    EXPECT_EQ(uint32_t(m_wnd->Player().GetLastErrorCode()), uint32_t(Kestrel::CStreamPlayer::ErrorPlaying))
        << "the refusal's own code, not an earlier one";
    EXPECT_TRUE(m_wnd->Player().IsPlayback());
    EXPECT_EQ(m_wnd->Duration(), long(m_file.end - m_file.begin));
    m_wnd->OnStopPlay();
    Settle();
    EXPECT_TRUE(Stopped());
}

// The buttons follow the player's states; zoom, the size buttons, closing, and the log rows of a
// window with a device key.
TEST_F(RemotePlayWndTest, ButtonsFollowThePlayerStates)
{
    // The window is not shown yet, so isVisible would be false for every button. isVisibleTo tells
    // whether this one would appear together with the window.
    EXPECT_FALSE(Child("m_pBtnSnapshot")->isVisibleTo(m_wnd.get()));
    m_wnd->show();
    EXPECT_TRUE(Shown("m_pBtnPlay"));
    for (const char* name : {"m_pBtnStop", "m_pBtnSlow", "m_pBtnFast", "m_pBtnFrame", "m_pBtnZoom", "m_pBtnToOpenSound",
                             "m_pBtnToCloseSound"})
    {
        EXPECT_FALSE(Enabled(name)) << name;
    }
    EXPECT_FALSE(Shown("m_pBtnNormal"));
    EXPECT_FALSE(Shown("m_pBtnPause"));
    EXPECT_FALSE(Shown("m_pBtnToCloseSound"));
    EXPECT_EQ(m_wnd->size(), QSize(360, 408));

    // Rows already written, such as those of the set-up, lie below this index and are skipped
    // later.
    const size_t before = m_core.OperationRows().size();
    ASSERT_TRUE(Prepare(m_deviceLSH));
    Click("m_pBtnPlay");
    ASSERT_TRUE(m_wnd->Player().IsPlayback()) << Told().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Child<QLabel>("m_pLabelSpeed")->isVisible());

    // The state expected after one click. Every step starts from where the one before left the
    // player, so rows cannot be reordered or removed on their own.
    struct Step
    {
        const char* click;
        const char* speed;
        bool paused;  // the normal button shown instead of pause
        bool steps;   // fast and slow enabled
        // Needs its own column: a plain pause disables the frame button, while a frame step leaves
        // it enabled for the next picture, though both show the normal button.
        bool frame;
    };
    // Each click doubles or halves the speed: X1, X2, X4, then back through X2 and X1 to X1/2.
    // Pausing keeps X1/2 on the label, but the normal button returns to X1 and not to the speed
    // before the pause.
    const Step steps[] = {
        {"m_pBtnFast", "X2", false, true, true},   {"m_pBtnFast", "X4", false, true, true},
        {"m_pBtnSlow", "X2", false, true, true},   {"m_pBtnSlow", "X1", false, true, true},
        {"m_pBtnSlow", "X1/2", false, true, true}, {"m_pBtnPause", "X1/2", true, false, false},
        {"m_pBtnNormal", "X1", false, true, true}, {"m_pBtnFrame", "X1", true, false, true},
        {"m_pBtnFrame", "X1", true, false, true},  {"m_pBtnNormal", "X1", false, true, true},
    };
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.click);
        Click(s.click);
        EXPECT_EQ(SpeedLabel(), QString::fromLatin1(s.speed));
        EXPECT_EQ(Shown("m_pBtnNormal"), s.paused);
        EXPECT_EQ(Shown("m_pBtnPause"), !s.paused);
        EXPECT_FALSE(Shown("m_pBtnPlay"));
        EXPECT_TRUE(Enabled("m_pBtnStop"));
        EXPECT_EQ(Enabled("m_pBtnFast"), s.steps);
        EXPECT_EQ(Enabled("m_pBtnSlow"), s.steps);
        EXPECT_EQ(Enabled("m_pBtnFrame"), s.frame);
    }

    // Keys: the focused button takes Space; Return and Escape leave a playing player open.
    for (const char* name : {"m_pBtnPause", "m_pBtnNormal"})
    {
        SCOPED_TRACE(name);
        QAbstractButton* button = Child(name);
        // The order of the two names matters: Space on pause hides it and brings up the normal
        // button, and Space on that one resumes playing, which the check after the loop relies on.
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        Settle();
        EXPECT_FALSE(button->isVisible());
    }
    EXPECT_TRUE(Shown("m_pBtnPause"));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
    {
        QTest::keyClick(m_wnd.get(), key);
        Settle();
        EXPECT_TRUE(m_wnd->isVisible());
        EXPECT_TRUE(m_wnd->Player().IsPlayback());
    }

    // Zoom is left on deliberately, so that the stop below has something to reset.
    Click("m_pBtnZoom");
    EXPECT_TRUE(m_wnd->IsZoomOn());
    EXPECT_TRUE(Child("m_pBtnZoom")
                    ->styleSheet()
                    .startsWith(QStringLiteral("QToolButton{border-image: url(:/images/Player/ZoomHover.png);}")));
    Click("m_pBtnStop");
    EXPECT_TRUE(Stopped());
    EXPECT_FALSE(m_wnd->IsZoomOn());
    EXPECT_TRUE(Child("m_pBtnZoom")
                    ->styleSheet()
                    .startsWith(QStringLiteral("QToolButton{border-image: url(:/images/Player/Zoom.png);}")));
    EXPECT_FALSE(Enabled("m_pBtnZoom"));
    EXPECT_FALSE(Child<QLabel>("m_pLabelSpeed")->isVisible());

    // 4CIF, then closing while playing stops and comes back at CIF.
    QAbstractButton* fourCif = Child("m_p4CifBtn");
    ASSERT_NE(fourCif, nullptr);
    QTest::mouseClick(fourCif, Qt::LeftButton);
    Settle();
    EXPECT_EQ(m_wnd->size(), QSize(712, 696));
    EXPECT_FALSE(fourCif->isEnabled());
    // Starts a second session, so that closing the window is tested as a way to stop a running
    // playback and must write its own stop row.
    Click("m_pBtnPlay");
    ASSERT_TRUE(m_wnd->Player().IsPlayback());
    m_wnd->close();
    Settle();
    EXPECT_FALSE(m_wnd->Player().IsPlayback());
    EXPECT_FALSE(m_wnd->isVisible());
    EXPECT_EQ(m_wnd->size(), QSize(360, 408));

    // Two sessions were played, one ended by the stop button and one by closing, so the start and
    // stop rows have to alternate. A missing or doubled stop row would change the count of 4.
    const std::vector<tagOperationLog> rows = RowsOfTypes(before, 800, 801);
    ASSERT_EQ(rows.size(), 4u);
    const int types[] = {800, 801, 800, 801};
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(int(rows[i].LogType), types[i]);
        EXPECT_EQ(rows[i].DeviceLSH, m_deviceLSH);
    }
    EXPECT_STREQ(rows[0].Content, "Start Remote Playback");
    EXPECT_STREQ(rows[1].Content, "Stop Remote Playback");

    // No rows without a device key, nor with nobody logged in.
    const size_t later = m_core.OperationRows().size();
    m_wnd->show();
    ASSERT_TRUE(Prepare());
    m_wnd->OnStartPlay();
    Settle();
    m_wnd->OnStopPlay();
    Settle();
    m_core.LogoutUser();
    ASSERT_TRUE(Prepare(m_deviceLSH));
    m_wnd->OnStartPlay();
    Settle();
    // Playback does start with nobody logged in. Without this check, the missing rows could just
    // as well come from a start that failed.
    ASSERT_TRUE(m_wnd->Player().IsPlayback());
    m_wnd->OnStopPlay();
    Settle();
    EXPECT_TRUE(RowsOfTypes(later, 800, 801).empty());
}

// The end of the file comes from the player's worker (state 6): the window returns to the stopped
// controls on the GUI thread and writes the stop row.
TEST_F(RemotePlayWndTest, EndOfTheFileFromTheWorkerStops)
{
    const size_t before = m_core.OperationRows().size();
    // The record covers only two seconds, so the end comes by itself soon after the start.
    ASSERT_TRUE(Prepare(m_deviceLSH, 2));
    m_wnd->show();
    Click("m_pBtnPlay");
    ASSERT_TRUE(m_wnd->Player().IsPlayback());
    Click("m_pBtnFast");
    // Nothing calls stop here, so the window can get back to its play button only through the
    // player's own end state.
    ASSERT_TRUE(ShellTest::WaitFor([&] { return Stopped(); }, kWaitMs));
    EXPECT_EQ(TimeLabel(), QStringLiteral("00:00:00/00:00:00"));
    EXPECT_FALSE(Enabled("m_pBtnStop"));
    EXPECT_FALSE(Slider()->isEnabled());
    EXPECT_FALSE(Child<QLabel>("m_pLabelSpeed")->isVisible());
    const std::vector<tagOperationLog> rows = RowsOfTypes(before, 800, 801);
    // Fatal on purpose, as the next line reads the second row.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(int(rows[1].LogType), 801);
}

// Sound through the sound buttons: they swap on the player's sound states (19, 20), not on the
// clicks; a stop leaves the open-sound button, disabled.
TEST_F(RemotePlayWndTest, SoundButtonsFollowTheSoundStates)
{
    ASSERT_TRUE(Prepare());
    m_wnd->show();
    Click("m_pBtnPlay");
    ASSERT_TRUE(m_wnd->Player().IsPlayback());
    auto* open = Child<CVolumeButton>("m_pBtnToOpenSound");
    auto* close = Child<CVolumeButton>("m_pBtnToCloseSound");
    ASSERT_TRUE(open->isEnabled());
    // The button's signal is emitted directly, so the test covers the window's answer to it and
    // not the button's own mouse handling.
    emit open->SignalVoiceOpened(false);  // not an opening
    Settle();
    EXPECT_FALSE(m_wnd->Player().GetPlayStream().IsSoundOpen());
    EXPECT_TRUE(open->isVisible());
    emit open->SignalVoiceOpened(true);
    Settle();
    ASSERT_TRUE(m_wnd->Player().GetPlayStream().IsSoundOpen());
    EXPECT_FALSE(open->isVisible());
    EXPECT_TRUE(close->isVisible());
    emit close->SignalVoiceOpened(false);
    Settle();
    EXPECT_FALSE(m_wnd->Player().GetPlayStream().IsSoundOpen());
    EXPECT_TRUE(open->isVisible());
    EXPECT_FALSE(close->isVisible());
    // A close by the player itself (as when another stream takes the sound): state 20 swaps back.
    emit open->SignalVoiceOpened(true);
    Settle();
    ASSERT_TRUE(close->isVisible());
    // Goes straight to the player past both buttons, so only the reported state can swap them
    // back.
    m_wnd->Player().CloseSound();
    Settle();
    EXPECT_TRUE(open->isVisible());
    EXPECT_FALSE(close->isVisible());
    m_wnd->OnStopPlay();
    Settle();
    EXPECT_TRUE(open->isVisible());
    EXPECT_FALSE(open->isEnabled());
}

// The DVR's recordings hold pictures no decoder reads.
class UndecodableRemotePlayWndTest : public RemotePlayWndTest
{
protected:
    // Keeps the base options and adds only a change to the simulator's configuration, so the
    // set-up of the base fixture applies here as well.
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options = RemotePlayWndTest::Options();
        options.configure = [](devsim::SimConfig& config) {
            previewtest::TestStream stream = previewtest::MakeStream(75, time(nullptr));
            previewtest::GarblePictures(stream);
            const std::string path = KestrelTest::ProgramDir() + "/garbled.mp4";
            // A failed fatal assertion leaves only this lambda. The main stream would then keep
            // its configured file, while the failure is still recorded for the test.
            ASSERT_TRUE(previewtest::WriteStreamFile(path, stream));
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == "DVR-Lobby")
                {
                    device.mainStream.file = path;
                }
            }
        };
        return options;
    }
};

// Their playback is not black without a word: the window says that the pictures cannot be decoded.
TEST_F(UndecodableRemotePlayWndTest, UndecodablePicturesAreSaid)
{
    ASSERT_TRUE(Prepare(m_deviceLSH));
    m_wnd->show();
    Click("m_pBtnPlay");
    // The start itself succeeds, as the trouble shows only once pictures reach the decoder. That
    // is why the notice is waited for below and not checked at once.
    ASSERT_TRUE(m_wnd->Player().IsPlayback()) << Told().join(QLatin1Char('\n')).toStdString();
    const QString said = QStringLiteral("The pictures of the video file cannot be decoded.");
    EXPECT_TRUE(ShellTest::WaitFor([&] { return Notice() == said; }, kWaitMs)) << Notice().toStdString();
}
}  // namespace

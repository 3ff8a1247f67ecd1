// The event search page: its span and channel rules as tables, and the page against the emulated
// DVR: a search of the last day's motion events, playback in the windows, a cancelled search that
// leaves the GUI thread turning, removed cameras, and closing the tab.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemModel>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AlarmInputModel.h"
#include "ChaseDialog.h"
#include "DeviceMgr.h"
#include "GroupMgr.h"
#include "EventPlaybackPlayWnd.h"
#include "EventSearchTestSupport.h"
#include "EventSearch.h"
#include "EventSearchRules.h"
#include "EventSearchThread.h"
#include "ErrorInfoMgr.h"
#include "GroupModel.h"
#include "InformationDlg.h"
#include "KXWire.h"
#include "ModelManager.h"
#include "NextModal.h"
#include "PlaybackEvent.h"
#include "RemoteFindFile.h"
#include "ScreenTest.h"
#include "Singleton.h"
#include "SimDevice.h"
#include "SimRecordings.h"
#include "StreamPlayer.h"
#include "SystemCfgMgr.h"
#include "VideoSurface.h"
#include "TableView.h"
#include "WarningDlg.h"

using namespace KestrelEventSearch;

namespace {
// Upper limit for a wait on the emulated device. The waits return as soon as their condition
// holds, so a large value costs time only when a case fails.
constexpr int kWaitMs = 30000;

TEST(EventSearchRulesTest, SpansOfAtMostOneDayPass)
{
    struct Case
    {
        const char* name;
        long start;
        long end;
        SpanCheck expected;
    };
    const long t = 1700000000;
    // Both ends of a span count: t to t + 86399 covers 86400 seconds, a whole day, and one second
    // more is refused. Equal times are no reversed span and pass.
    const std::vector<Case> cases = {
        {"equal_times", t, t, SpanCheck::Ok},
        {"whole_day", t, t + 86399, SpanCheck::Ok},
        {"one_second_more", t, t + 86400, SpanCheck::LongerThanOneDay},
        {"end_before_start", t, t - 1, SpanCheck::EndBeforeStart},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CheckSearchSpan(c.start, c.end), c.expected) << c.name;
    }
}

TEST(EventSearchRulesTest, ResultChannelsGoToWindowsInChannelOrder)
{
    constexpr uint32_t kDevice = 7;
    // The type defaults to 0, an ordinary channel here, so only the zero channel row has to name
    // one.
    auto entry = [](uint32_t device, int no, bool permitted, int type = 0) {
        GroupEntry e;
        e.deviceKey = device;
        e.channelNo = no;
        e.permitted = permitted;
        e.channelType = type;
        return e;
    };
    // play and playEntries run in parallel: playEntries[i] is the index in entries of the camera
    // for play[i]. permitted is not cut to the number of windows, so it can be longer than play.
    struct Case
    {
        const char* name;
        std::vector<unsigned> results;
        std::vector<GroupEntry> entries;
        std::vector<unsigned> play;
        std::vector<size_t> playEntries;
        std::vector<unsigned> permitted;
        bool available;
        PlaybackRefusal refusal;
    };
    // In the first row the entries stand in reverse, so channel 1 is entry 5 and channel 4 is
    // entry 2: play {1, 2, 3, 4} goes with playEntries {5, 4, 3, 2}. Channels 5 and 6 find no
    // window but stay in permitted. In the last row the first entry of channel 1 decides, so the
    // permitted second one does not help.
    const std::vector<Case> cases = {
        {"six_permitted_fill_four_windows_offer_all",
         {1, 2, 3, 4, 5, 6},
         {entry(kDevice, 6, true), entry(kDevice, 5, true), entry(kDevice, 4, true), entry(kDevice, 3, true),
          entry(kDevice, 2, true), entry(kDevice, 1, true)},
         {1, 2, 3, 4},
         {5, 4, 3, 2},
         {1, 2, 3, 4, 5, 6},
         true,
         PlaybackRefusal::None},
        {"refused_channel_skipped",
         {1, 2, 3},
         {entry(kDevice, 1, true), entry(kDevice, 2, false), entry(kDevice, 3, true)},
         {1, 3},
         {0, 2},
         {1, 3},
         true,
         PlaybackRefusal::None},
        {"other_device_and_zero_channel_ignored",
         {1, 2},
         {entry(kDevice + 1, 1, true), entry(kDevice, 2, true, kZeroChannelType)},
         {},
         {},
         {},
         false,
         PlaybackRefusal::NoChannelAvailable},
        {"none_permitted", {1}, {entry(kDevice, 1, false)}, {}, {}, {}, true, PlaybackRefusal::NoPrivilege},
        {"first_entry_of_a_channel_only",
         {1},
         {entry(kDevice, 1, false), entry(kDevice, 1, true)},
         {},
         {},
         {},
         true,
         PlaybackRefusal::NoPrivilege},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ChannelAssignment a = AssignResultChannels(c.results, kDevice, c.entries);
        EXPECT_EQ(a.playChannels, c.play);
        EXPECT_EQ(a.playEntries, c.playEntries);
        EXPECT_EQ(a.permittedChannels, c.permitted);
        EXPECT_EQ(a.channelsAvailable, c.available);
        // The refusal is worked out from the assignment alone. With nothing to play,
        // channelsAvailable tells the two reasons apart: true means that cameras exist but the
        // user may not play them, false that the group has none of the result's channels.
        EXPECT_EQ(CheckPlaybackRequest(a), c.refusal);
    }
}

TEST(EventSearchRulesTest, OnlyTheNoFileErrorIsSilentAndSpeedsCenterOnNormal)
{
    // Both neighbours of 16 are checked too, so a range test in place of the single value would
    // fail here.
    EXPECT_FALSE(IsPlaybackErrorShown(16));
    EXPECT_TRUE(IsPlaybackErrorShown(15));
    EXPECT_TRUE(IsPlaybackErrorShown(17));
    // The step is the position less 3. The page tests further down use position 5 (step 2) for 4x
    // and position 6 (step 3) for 8x, so each step doubles the speed.
    EXPECT_EQ(SpeedStepForPosition(0), -3);
    EXPECT_EQ(SpeedStepForPosition(3), 0);
    EXPECT_EQ(SpeedStepForPosition(6), 3);
}

// The page shown on a later day offers that day, unless the dates in its fields are the user's.
TEST(EventSearchRulesTest, ShownOnANewDayThePageOffersItUnlessTheUserChoseDates)
{
    const QDate offered(2026, 12, 30);
    const QDate today(2026, 12, 31);
    struct Case
    {
        const char* name;
        QDate offeredDay;
        QDateTime start;
        QDateTime end;
        bool offersToday;
    };
    // The fields count as untouched only while they equal the span of the day last offered. So
    // "user_already_chose_today" gives false: its fields hold today's span, not the offered day's.
    // An invalid offered day means that nothing was offered yet, and today is offered whatever the
    // fields hold. "a_year_on" keeps day and month and changes the year, so the year must be part
    // of the comparison.
    const std::vector<Case> cases = {
        {"started_before_midnight_untouched", offered, OfferedSpanStart(offered), OfferedSpanEnd(offered), true},
        {"same_day", today, OfferedSpanStart(today), OfferedSpanEnd(today), false},
        {"user_moved_the_start", offered, QDateTime(offered, QTime(8, 0, 0)), OfferedSpanEnd(offered), false},
        {"user_moved_the_end", offered, OfferedSpanStart(offered), QDateTime(offered, QTime(12, 0, 0)), false},
        {"user_chose_another_day", offered, OfferedSpanStart(offered.addDays(-3)), OfferedSpanEnd(offered.addDays(-3)),
         false},
        {"user_already_chose_today", offered, OfferedSpanStart(today), OfferedSpanEnd(today), false},
        {"never_offered", QDate(), QDateTime(offered, QTime(8, 0, 0)), OfferedSpanEnd(offered), true},
        {"a_year_on", offered.addYears(-1), OfferedSpanStart(offered.addYears(-1)),
         OfferedSpanEnd(offered.addYears(-1)), true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(OffersToday(c.offeredDay, c.start, c.end, today), c.offersToday) << c.name;
    }
    // The end is 23:59:59, not the next midnight: on a day of 24 hours that is 86399 seconds after
    // the start, the longest span that CheckSearchSpan passes.
    EXPECT_EQ(OfferedSpanStart(today), QDateTime(today, QTime(0, 0, 0)));
    EXPECT_EQ(OfferedSpanEnd(today), QDateTime(today, QTime(23, 59, 59)));
}

// A dialog that exists but is hidden counts as no notice, so an empty string means that nothing is
// shown to the user now.
QString Notice()
{
    CInformationDlg* notice = CInformationDlg::Current();
    return notice != nullptr && notice->isVisible() ? notice->ShownText() : QString();
}

// A worker whose search holds until the test lets it go (or a deadline passes).
class CHeldSearch : public CEventSearchThread
{
public:
    // The worker must be out of Search before this destructor ends, because Search uses the mutex
    // and the condition variable of this class, which go right after it. Release comes first, or a
    // held search would keep the thread until its own deadline. A worker that was never started is
    // not running, so the wait ends at once.
    ~CHeldSearch() override
    {
        Release();
        StopThread();
        EXPECT_TRUE(QTest::qWaitFor([this] { return isFinished() || !isRunning(); }, kWaitMs));
    }
    // The flag is set under the mutex, so a worker between its check and its sleep can not miss
    // the wake-up. It is not taken back: a search that begins after Release does not hold at all.
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bReleased = true;
        m_cv.notify_all();
    }
    // Written by the worker and read by the GUI thread without the mutex, hence atomic.
    std::atomic<bool> m_bSearching{false};

protected:
    // Reports success with no spans and no error text, so a search released by the test ends like
    // one that found nothing.
    bool Search(std::vector<std::pair<long, long>>& spans, QString& error) override
    {
        Q_UNUSED(spans);
        Q_UNUSED(error);
        m_bSearching = true;
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate keeps a spurious wake-up from ending the hold. The 20 seconds are less
        // than kWaitMs, so a worker that nobody released still ends before the destructor's wait
        // gives up.
        m_cv.wait_for(lock, std::chrono::seconds(20), [this] { return m_bReleased; });
        m_bSearching = false;
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    // Guarded by m_mutex.
    bool m_bReleased = false;
};

class EventSearchPageTest : public KestrelUiTest::CScreenTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override { return KestrelEventSearchTest::DenseLobbyOptions(); }

    void TearDown() override
    {
        // The provider is global, and the one a test installs refers to a list local to its body,
        // which is gone by now. It is removed before the base class tears down, so nothing there
        // can call it.
        CWarningDlg::SetAnswerProvider(nullptr);
        CScreenTest::TearDown();
    }

    // The last day up to now, across midnight when the day is young.
    static void SetLastDay(CEventSearch& page)
    {
        // The clock is read once for both fields. The span is then exactly 86399 seconds, the
        // longest one allowed; two readings could straddle a second and make it 86400, which the
        // page refuses.
        const QDateTime now = QDateTime::currentDateTime();
        page.Form().m_pTimeStart->setDateTime(now.addSecs(-86399));
        page.Form().m_pTimeStop->setDateTime(now);
    }

    // Searches the motion events of the group's first camera (Lobby) over the last day.
    static bool SearchLobby(CEventSearch& page)
    {
        page.Form().m_pCmbGroup->setCurrentIndex(0);
        page.Form().m_pCmbStream->setCurrentIndex(0);
        SetLastDay(page);
        // OnSearchEvent returns after the search has ended, with the busy box run inside it, so
        // the row count can be read straight away. False covers a failed search as well as an
        // empty one.
        page.OnSearchEvent();
        return page.Form().m_pTableEvent->GetRowCount() > 0;
    }
};

TEST_F(EventSearchPageTest, TheLastDaysMotionEventsListAndPlayInTheFirstWindow)
{
    CEventSearch page;
    page.resize(1024, 768);
    page.show();
    EXPECT_EQ(page.GetType(), 4);
    EXPECT_FALSE(page.Form().m_pBtnPlay->isEnabled());
    ASSERT_TRUE(SearchLobby(page));
    // SearchType tells which results the page holds: 1 after a motion search, 2 after an alarm
    // input search, 0 when there are none, as after a refused search or a cleared page.
    EXPECT_EQ(page.SearchType(), 1);
    EXPECT_EQ(page.Form().m_pTableEvent->GetText(0, 1), QStringLiteral("Motion Detection"));
    EXPECT_EQ(size_t(page.Form().m_pTableEvent->GetRowCount()), page.Playback().GetResults().size());
    EXPECT_TRUE(page.Form().m_pBtnPlay->isEnabled());
    ASSERT_FALSE(page.Assignment().playChannels.empty());
    // Windows are filled in ascending channel order, so window 0 has the searched camera, channel
    // 1.
    EXPECT_EQ(page.Assignment().playChannels.front(), 1u);
    EXPECT_EQ(page.PlayWnd(0)->CurrentStream(), m_core.Stream("DVR-Lobby", 1));
    EXPECT_TRUE(page.PlayWnd(0)->TitleText().startsWith(QStringLiteral(" Window01:Demo ")));
    EXPECT_EQ(m_core.OperationRowsOfType(800).size(), 1u);

    // Double-clicking the Type cell plays from the row's time, like the Time cell.
    const QModelIndex typeCell = page.Form().m_pTableEvent->model()->index(0, 1);
    page.OnDoubleClicked(typeCell);
    // The picture arrives some time after the double click has returned. Capture coming on is the
    // sign that window 0 has one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.PlayWnd(0)->CaptureButton()->isEnabled(); }, kWaitMs));
    EXPECT_FALSE(page.IsEnableSwitch());
    EXPECT_FALSE(page.Form().m_pBtnPlay->isEnabled());
    EXPECT_TRUE(page.Form().m_pBtnPause->isEnabled());
    EXPECT_TRUE(page.Form().m_pBtnStop->isEnabled());
    // The search wrote the first row of type 800 and starting playback wrote the second. Stopping
    // writes type 801 instead.
    EXPECT_EQ(m_core.OperationRowsOfType(800).size(), 2u);
    // One window alone while playing, all four again on the next double click.
    page.OnDoubleClickedWnd(0);
    EXPECT_TRUE(page.PlayWnd(1)->isHidden());
    page.OnDoubleClickedWnd(0);
    EXPECT_FALSE(page.PlayWnd(1)->isHidden());

    // Stopping keeps the found events, so Play is on again at once without a new search. The
    // checks below need no wait, as the buttons have changed when the call returns.
    page.OnStopAll();
    EXPECT_TRUE(page.IsEnableSwitch());
    EXPECT_TRUE(page.Form().m_pBtnPlay->isEnabled());
    EXPECT_FALSE(page.Form().m_pBtnStop->isEnabled());
    EXPECT_EQ(m_core.OperationRowsOfType(801).size(), 1u);
    // Stopped: a double click on a window changes nothing.
    page.OnDoubleClickedWnd(0);
    EXPECT_FALSE(page.PlayWnd(1)->isHidden());
}

TEST_F(EventSearchPageTest, TheStoredDisplayScaleShapesEveryWindow)
{
    CEventSearch page;
    page.resize(1024, 768);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // The scale lives in a configuration shared by the whole process, not in the page. The case
    // puts it back to 0 further down, so later tests do not start with 4:3 windows.
    Kestrel::CSystemCfg* config = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
    ASSERT_NE(config, nullptr);
    config->SetDisplayScale(1);
    page.OnDisplayScaleChanged();
    for (int i = 0; i < 4; ++i)
    {
        const QSize surface = page.PlayWnd(i)->VideoSurface()->size();
        // Scale 1 means 4:3, where width * 3 equals height * 4. The slack of 4 allows for whole
        // pixels: 400x300 gives 0, and 400x301, one pixel too high, gives 4.
        EXPECT_LE(std::abs(surface.width() * 3 - surface.height() * 4), 4)
            << i << ": " << surface.width() << "x" << surface.height();
    }
    config->SetDisplayScale(0);
    page.OnDisplayScaleChanged();
    const CEventPlaybackPlayWnd* wnd = page.PlayWnd(3);
    // At scale 0 the picture fills the window except for 2 pixels of its width and 20 of its
    // height: a window of 500x400 leaves a surface of 498x380.
    EXPECT_EQ(wnd->VideoSurface()->size(), QSize(wnd->width() - 2, wnd->height() - 2 - 18));
}

TEST_F(EventSearchPageTest, SpansOverOneDayAndReversedSpansAreRefused)
{
    CEventSearch page;
    // Fixed dates do here, because the span is checked before the device is asked and no recording
    // is needed.
    const QDateTime start(QDate(2026, 3, 1), QTime(0, 0, 0));
    page.Form().m_pTimeStart->setDateTime(start);
    page.Form().m_pTimeStop->setDateTime(start.addSecs(86400));
    page.OnSearchEvent();
    EXPECT_EQ(Notice(), QStringLiteral("Only support the Remote Recording Files query within one day period."));
    page.Form().m_pTimeStop->setDateTime(start.addSecs(-1));
    page.OnSearchEvent();
    EXPECT_EQ(Notice(), QStringLiteral("The start time should be earlier than  end time."));
    // A refused span leaves no trace: no result type is set and no query is logged.
    EXPECT_EQ(page.SearchType(), 0);
    EXPECT_TRUE(m_core.OperationRowsOfType(800).empty());
}

// DVR-Lobby answers one event flagged on all 64 channels beside a reversed one, one ending in month
// 13 and one of every bit set: the page lists the one event alone and plays only channels it has.
TEST_F(EventSearchPageTest, EventsOutOfRangeAreDroppedAndTheRestListed)
{
    devsim::CSimDevice* lobby = m_core.Sim().Find("DVR-Lobby");
    ASSERT_NE(lobby, nullptr);
    lobby->SetSearchRecordsHook([](uint32_t kind, std::vector<uint8_t>* records) {
        // The hook sees the answers to other kinds of search too and passes them on unchanged. An
        // answer shorter than one event has nothing to copy from and is left alone as well.
        if (kind != kxwire::FIND_EVENTS || records->size() < sizeof(NET_KX_SEARCH_EVENT_RET))
        {
            return;
        }
        // The buffer is plain bytes with no promise of alignment for the structure, so the event
        // is copied out instead of being read through a cast pointer. It is a real event of the
        // device, which makes the bad records below differ from it just in the field they spoil.
        NET_KX_SEARCH_EVENT_RET valid;
        std::memcpy(&valid, records->data(), sizeof(valid));
        std::memset(valid.byChan, 1, sizeof(valid.byChan));
        NET_KX_SEARCH_EVENT_RET reversed = valid;
        std::swap(reversed.struStartTime, reversed.struEndTime);
        NET_KX_SEARCH_EVENT_RET month13 = valid;
        month13.struEndTime.dwMonth = 13;
        NET_KX_SEARCH_EVENT_RET everyBit;
        std::memset(&everyBit, 0xFF, sizeof(everyBit));
        // The device's own events go after one has been copied out. What remains is four records,
        // of which one can be listed, so the expected row count does not depend on how many events
        // the day had.
        records->clear();
        for (const NET_KX_SEARCH_EVENT_RET* r : {&valid, &reversed, &month13, &everyBit})
        {
            const auto* bytes = reinterpret_cast<const uint8_t*>(r);
            records->insert(records->end(), bytes, bytes + sizeof(*r));
        }
    });
    CEventSearch page;
    ASSERT_TRUE(SearchLobby(page));
    // Taken off once the answer is in, so that later searches get the device's own records again.
    lobby->SetSearchRecordsHook(nullptr);
    EXPECT_EQ(page.Form().m_pTableEvent->GetRowCount(), 1);
    ASSERT_EQ(page.Playback().GetResults().size(), 1u);
    const Kestrel::CPlaybackFile* found = page.Playback().GetResults().front();
    EXPECT_LT(found->m_tBegin, found->m_tEnd);
    const std::vector<unsigned>& played = page.Assignment().playChannels;
    ASSERT_FALSE(played.empty());
    // The event names all 64 channels, but the page has four windows.
    EXPECT_LE(played.size(), 4u);
    for (unsigned channel : played)
    {
        // An empty handle would mean a channel number that came from the event's flags and matches
        // no camera of the device.
        EXPECT_FALSE(m_core.Stream("DVR-Lobby", int(channel)).IsEmpty()) << channel;
    }
    // Dropping a bad record is no error for the user: the search succeeds and no event text is
    // raised.
    EXPECT_TRUE(m_events.Texts().empty());
}

TEST_F(EventSearchPageTest, AStartOutsideEveryFoundFileIsSilent)
{
    CEventSearch page;
    ASSERT_TRUE(SearchLobby(page));
    // After the last found file: the players answer "no file at this time".
    page.OnStartPlayback(time_t(page.Form().m_pTimeStop->dateTime().toSecsSinceEpoch() + 3 * 86400));
    // An error code has two halves of 32 bits: the lower one is the error number, the upper one
    // says where it arose. Number 16 is the one that IsPlaybackErrorShown keeps from the user, so
    // the error is kept in the code while the notice stays empty.
    EXPECT_EQ(page.Playback().GetLastErrorCode() & 0xFFFFFFFFu, 16u);
    EXPECT_TRUE(Notice().isEmpty()) << Notice().toStdString();
}

TEST_F(EventSearchPageTest, CancellingASearchKeepsTheGuiTurningUntilTheWorkerEnds)
{
    auto held = std::make_unique<CHeldSearch>();
    // The page takes over the worker below, so this pointer is good for as long as the page lives.
    CHeldSearch* worker = held.get();
    CEventSearch page(nullptr, std::move(held));
    SetLastDay(page);
    bool turnedWhileSearching = false;
    // Set up before the search, because OnSearchEvent does not return while the busy box is open:
    // the callback runs inside the box's event loop. It waits until the worker is really
    // searching, so the cancel hits a search under way and not one still starting.
    KestrelUiTest::OnNextModal(
        [&](QWidget* box) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return worker->m_bSearching.load(); }, kWaitMs));
            static_cast<ChaseDialog*>(box)->reject();
            // The GUI thread still runs timers while the worker is in its search.
            QTimer::singleShot(0, &page, [&] {
                // The state is read before Release, while the worker can not have finished. If the
                // page waited for the worker without running events, this timer would not fire in
                // time, the search would run into its 20 seconds and the flag would still be false
                // here.
                turnedWhileSearching =
                    worker->m_bSearching.load() && page.BusyBox() != nullptr && page.BusyBox()->isVisible();
                worker->Release();
            });
        },
        "ChaseDialog");
    page.OnSearchEvent();
    EXPECT_TRUE(turnedWhileSearching);
    // A cancelled search also returns only after its worker has ended, and the busy box is gone by
    // then.
    EXPECT_TRUE(worker->isFinished());
    EXPECT_EQ(page.BusyBox(), nullptr);
}

TEST_F(EventSearchPageTest, RemovingTheSearchedCameraClearsThePageAndAnotherDoesNot)
{
    CEventSearch page;
    ASSERT_TRUE(SearchLobby(page));
    Kestrel::CHandle<Kestrel::CGroup> group = m_core.Group();
    auto* groups = qobject_cast<CGroupModel*>(CModelManager::Instance()->GetModel(1));
    ASSERT_NE(groups, nullptr);
    const Kestrel::CHandle<Kestrel::CStream> other = m_core.Stream("DVR-Lobby", 3);
    // Checked before the removal, so that the wait below proves the model dropped the camera and
    // not that it never had it.
    ASSERT_TRUE(groups->GetStreamIndex(other).isValid());
    group->Delete(other);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !groups->GetStreamIndex(other).isValid(); }, kWaitMs));
    // Another camera of the same device went, and the results stay: the page goes by the searched
    // camera, not by its device.
    EXPECT_GT(page.Form().m_pTableEvent->GetRowCount(), 0);
    EXPECT_EQ(page.SearchType(), 1);
    group->Delete(m_core.Stream("DVR-Lobby", 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.SearchType() == 0; }, kWaitMs));
    EXPECT_EQ(page.Form().m_pTableEvent->GetRowCount(), 0);
    EXPECT_FALSE(page.Form().m_pBtnPlay->isEnabled());
}

// DVR-Lobby answers "still searching" to every search for a minute: the search gives up at its
// deadline, says that the device did not answer in time, and the busy box goes.
class EventSearchBusyDeviceTest : public EventSearchPageTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options = KestrelEventSearchTest::DenseLobbyOptions();
        // The earlier setup is copied out because options.configure is about to be replaced. The
        // new function runs it first and then changes one value, so the dense events are kept and
        // the delay is not overwritten.
        const auto dense = options.configure;
        options.configure = [dense](devsim::SimConfig& config) {
            dense(config);
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == "DVR-Lobby")
                {
                    device.searchDelayMs = 60000;
                }
            }
        };
        return options;
    }
};

TEST_F(EventSearchBusyDeviceTest, ASearchTheDeviceNeverEndsTimesOutAndIsTold)
{
    CEventSearch page;
    // Set before the search, which then gives up long before the device's 60 seconds are over.
    page.Playback().SetPassDeadline(200);
    EXPECT_FALSE(SearchLobby(page));
    EXPECT_EQ(page.BusyBox(), nullptr);
    const uint64_t timedOut = Kestrel::CErrorMgr::CreateErrorCode(
        Kestrel::ERROR_MODULE_PLAYBACK, Kestrel::ERROR_SOURCE_NETSDK, NET_KX_NETWORK_RECV_TIMEOUT);
    EXPECT_EQ(page.Playback().GetLastErrorCode(), timedOut);
    // The text is looked up by the two halves of the code, where the error arose and its number,
    // as the page's own message should be.
    const QString said = Kestrel::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(
        static_cast<unsigned>(timedOut >> 32), static_cast<unsigned>(timedOut & 0xFFFFFFFFu));
    // Without this check an empty text on both sides would pass the comparison below.
    EXPECT_FALSE(said.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_events.Texts().empty(); }, kWaitMs));
    // Compared as a whole list: the time-out is told once, with no second message beside it.
    EXPECT_EQ(m_events.Texts(), std::vector<QString>{said});
    EXPECT_TRUE(page.Playback().GetResults().empty());
}

class EventSearchTwoDevicesTest : public EventSearchPageTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        return KestrelEventSearchTest::DenseLobbyOptions({"DVR-Lobby", "IPC-Gate"});
    }
};

TEST_F(EventSearchTwoDevicesTest, RemovingTheSearchedAlarmInputClearsThePageAndAnotherDoesNot)
{
    CEventSearch page;
    page.Form().m_pRBtnInput->setChecked(true);
    // The page is not shown in this case, so isVisible would be false. isVisibleTo asks whether
    // the box would be seen if the page were.
    ASSERT_TRUE(page.Form().m_pCmbIO->isVisibleTo(&page));
    ASSERT_GT(page.Form().m_pCmbIO->count(), 0);
    // The first input is DVR-Lobby's.
    page.Form().m_pCmbIO->setCurrentIndex(0);
    SetLastDay(page);
    page.OnSearchEvent();
    ASSERT_EQ(page.SearchType(), 2);
    const std::vector<Kestrel::tagOperationLog> queries = m_core.OperationRowsOfType(800);
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries.front().StreamLSH, unsigned(-1)) << "an input search names no camera";

    // As the device list removes a device: its cameras leave the groups, then it goes.
    auto removeDevice = [](const Kestrel::CHandle<Kestrel::CDevice>& device) {
        Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->DelDevice(device);
        Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->Delete(device);
    };
    removeDevice(m_core.Device("IPC-Gate"));
    auto* inputs = page.findChild<CAlarmInputModel*>();
    ASSERT_NE(inputs, nullptr);
    // Four inputs are left, those of DVR-Lobby.
    ASSERT_TRUE(QTest::qWaitFor([&] { return inputs->rowCount() == 4; }, kWaitMs)) << inputs->rowCount();
    // Lets the page handle whatever the removal still has queued. Without this, the next check
    // could pass just because the page had not heard of the removal yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(page.SearchType(), 2);
    removeDevice(m_core.Device("DVR-Lobby"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.SearchType() == 0; }, kWaitMs));
}

// DVR-Lobby recording a week: enough days and inputs for events of one input on different channels.
class EventSearchWeekTest : public EventSearchPageTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options = KestrelEventSearchTest::DenseLobbyOptions();
        const auto lobby = options.configure;
        options.configure = [lobby](devsim::SimConfig& config) {
            lobby(config);
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == "DVR-Lobby")
                {
                    device.recordDays = kDays;
                }
            }
        };
        return options;
    }
    // Shared by the device's setup and the search for a suitable day below, so that the test does
    // not look at days the device did not record.
    static constexpr int kDays = 7;
};

// An alarm input whose events the DVR recorded on different channels, searched over a day and
// played from its first event: the windows whose channels did not record that event wait on their
// next one with "Synchronizing" in their titles, and play it (the note gone, the time moving) once
// the others have reached it.
TEST_F(EventSearchWeekTest, WindowsOfAnAlarmInputsEventsGetInStep)
{
    devsim::CSimDevice* dvr = m_core.Sim().Find("DVR-Lobby");
    ASSERT_NE(dvr, nullptr);
    const long today = long(QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch());
    // An input of -1 means nothing found yet. The loops below test it in their conditions, because
    // the break inside them leaves just the innermost one.
    struct Pick
    {
        int input = -1;
        QDate day;
        long firstEnd = 0;
        long next = 0;  // the next event of a channel that did not record the first
    } pick;
    // Starts at yesterday, so each day tried is over and its events do not depend on the time at
    // which the test runs.
    for (int back = 1; back < kDays && pick.input == -1; ++back)
    {
        const QDate day = QDate::currentDate().addDays(-back);
        const long from = long(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
        const long to = long(QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch());
        for (int input = 0; input < 4 && pick.input == -1; ++input)
        {
            // Asked of the emulated device directly, not through the page, so the expected times
            // come from a source of their own.
            const auto alarms = dvr->Recordings().Alarms(input, from, to, dvr->DeviceNow());
            for (size_t i = 1; i < alarms.size() && pick.input == -1; ++i)
            {
                const auto& first = alarms.front().channels;
                for (int channel : alarms[i].channels)
                {
                    // The event must be on a channel that the first one lacks, or no window would
                    // have to wait for it. The gap of more than 120 seconds leaves time to see
                    // that wait: if the first event ends at 10:00:00, one at 10:02:00 is passed
                    // over and one at 10:02:01 is taken.
                    if (std::find(first.begin(), first.end(), channel) == first.end() &&
                        long(alarms[i].begin) - long(alarms.front().end) > 120 && long(alarms[i].end) < today)
                    {
                        pick = {input, day, long(alarms.front().end), long(alarms[i].begin)};
                        break;
                    }
                }
            }
        }
    }
    ASSERT_NE(pick.input, -1) << "no day with an alarm input's events on different channels";

    CEventSearch page;
    page.resize(1024, 768);
    page.show();
    page.Form().m_pRBtnInput->setChecked(true);
    QAbstractItemModel* inputs = page.Form().m_pCmbIO->model();
    for (int row = 0; row < inputs->rowCount(); ++row)
    {
        // Looks the input up by its number, since a row of the box need not equal it.
        if (inputs->index(row, 0).data(CAlarmInputModel::kAlarmInNoRole).toInt() == pick.input)
        {
            page.Form().m_pCmbIO->setCurrentIndex(row);
        }
    }
    page.Form().m_pTimeStart->setDateTime(QDateTime(pick.day, QTime(0, 0)));
    page.Form().m_pTimeStop->setDateTime(QDateTime(pick.day, QTime(23, 59, 59)));
    page.OnSearchEvent();
    ASSERT_EQ(page.SearchType(), 2);
    ASSERT_GT(page.Form().m_pTableEvent->GetRowCount(), 1);
    const size_t windows = page.Assignment().playChannels.size();
    // With one window there would be nothing to get in step with.
    ASSERT_GE(windows, 2u);

    page.OnDoubleClicked(page.Form().m_pTableEvent->model()->index(0, 0));
    ASSERT_TRUE(page.Playback().IsPlaybackRunning());
    // Some window waits on a later event while the first event plays.
    const auto waiting = [&] {
        for (size_t i = 0; i < windows; ++i)
        {
            // A window without a file counts as not waiting. One whose file begins later than the
            // file being played has been sent ahead to its next event.
            Kestrel::CPlaybackFile* file = page.Playback().GetStreamPlayer(i)->GetCurPlayFile();
            if (file != nullptr && file->m_tBegin > long(page.Playback().GetCurFileBegTime()))
            {
                return true;
            }
        }
        return false;
    };
    // The waiting is seen at normal speed first. At 8x the stretch could be over before it was
    // observed.
    ASSERT_TRUE(QTest::qWaitFor(waiting, kWaitMs));
    page.OnMultiple(6);  // 8x: the first event is played through sooner
    // Every window that plays shows a moving time past the next event's start, without a note.
    const auto inStep = [&] {
        for (size_t i = 0; i < windows; ++i)
        {
            // Windows that have stopped playing are passed over, as a channel may have no further
            // events. The others must be 5 seconds into the next event: with that event at 36000,
            // a time of 36004 is too early and 36005 will do. A window with no time yet fails the
            // same comparison.
            Kestrel::CStreamPlayer* player = page.Playback().GetStreamPlayer(i);
            if (player->IsPlayback() &&
                (long(player->GetOSDTime()) < pick.next + 5 || !page.PlayWnd(int(i))->StateNote().isEmpty()))
            {
                return false;
            }
        }
        return true;
    };
    // The limit is longer than kWaitMs because the first event has to be played through in real
    // time. The text after it is put together just when the check fails, and so shows where each
    // window stood at the end.
    EXPECT_TRUE(QTest::qWaitFor(inStep, 180000)) << [&] {
        std::string shown;
        for (size_t i = 0; i < windows; ++i)
        {
            shown += page.PlayWnd(int(i))->TitleText().toStdString() + " at " +
                     std::to_string(page.Playback().GetStreamPlayer(i)->GetOSDTime()) + "; ";
        }
        return shown + "first event ends " + std::to_string(pick.firstEnd) + ", next at " + std::to_string(pick.next);
    }();
    page.OnStopAll();
}

// True when the channel of the emulated device recorded all of [from, to).
bool Recorded(devsim::CSimDevice* device, int channel, long from, long to)
{
    // t is how far the recording is known to reach without a gap, which relies on the files coming
    // in order of their begin. For [0, 100), files [0, 60) and [50, 100) move t to 60 and then to
    // 100: true. If the second began at 61, second 60 would be missing: false.
    long t = from;
    for (const devsim::RecFile& f : device->Recordings().Files("", channel, from, to, device->DeviceNow()))
    {
        if (long(f.begin) > t)
        {
            return false;
        }
        // The larger value is kept, so a short file lying inside an earlier one does not move t
        // back.
        t = std::max(t, long(f.end));
    }
    // Without any files t is still at from, so the answer is false for a span that is not empty.
    return t >= to;
}

// The DVR answers two overlapping events, [t, t + 10) on channel 1 and [t + 5, t + 30) on channel 2,
// played from the first: the second window shows its picture and plays beside the first once
// that has reached it, with no "Synchronizing" left; the two windows show one time, also after a
// pause and play; paused, Single Frame is off; from playing it steps, and steps again.
TEST_F(EventSearchPageTest, WindowsOfOverlappingEventsShowOneTimeAndSingleFrameSteps)
{
    devsim::CSimDevice* lobby = m_core.Sim().Find("DVR-Lobby");
    ASSERT_NE(lobby, nullptr);
    const long now = long(QDateTime::currentSecsSinceEpoch());
    long t = -1;
    // Goes back in steps of 5 minutes, from 10 minutes ago so that playback stays clear of the
    // present, to less than 80000 seconds ago so that the events fall within the last day that
    // SearchLobby asks for.
    for (long c = now - 600; c > now - 80000 && t == -1; c -= 300)
    {
        // The stretches are the two events with 30 seconds to spare on either side: [c, c + 10)
        // becomes [c - 30, c + 40), and [c + 5, c + 30) becomes [c - 25, c + 60).
        if (Recorded(lobby, 1, c - 30, c + 40) && Recorded(lobby, 2, c - 25, c + 60))
        {
            t = c;
        }
    }
    ASSERT_NE(t, -1) << "no stretch recorded on channels 1 and 2";
    lobby->SetSearchRecordsHook([t](uint32_t kind, std::vector<uint8_t>* records) {
        if (kind != kxwire::FIND_EVENTS)
        {
            return;
        }
        records->clear();
        const auto add = [records](long begin, long end, int channelIndex) {
            NET_KX_SEARCH_EVENT_RET r;
            // Zeroed first, so the channels not named below are off and no field holds chance
            // values.
            std::memset(&r, 0, sizeof(r));
            r.wMinorType = 0;
            r.struStartTime = Kestrel::ToNetTime(begin);
            r.struEndTime = Kestrel::ToNetTime(end);
            // The array counts from 0, so index 0 is channel 1 and index 1 is channel 2.
            r.byChan[channelIndex] = 1;
            const auto* bytes = reinterpret_cast<const uint8_t*>(&r);
            records->insert(records->end(), bytes, bytes + sizeof(r));
        };
        add(t, t + 10, 0);
        add(t + 5, t + 30, 1);
    });
    CEventSearch page;
    page.resize(1024, 768);
    page.show();
    ASSERT_TRUE(SearchLobby(page));
    lobby->SetSearchRecordsHook(nullptr);
    // The assignment holds the channels of both events although only the first will be played
    // from, so the second window has its part from the start.
    ASSERT_EQ(page.Assignment().playChannels, (std::vector<unsigned>{1, 2}));

    page.OnDoubleClicked(page.Form().m_pTableEvent->model()->index(0, 0));
    ASSERT_TRUE(page.Playback().IsPlaybackRunning());
    page.OnMultiple(5);  // 4x
    Kestrel::CStreamPlayer* first = page.Playback().GetStreamPlayer(0);
    Kestrel::CStreamPlayer* second = page.Playback().GetStreamPlayer(1);
    const auto shown = [](Kestrel::CStreamPlayer* player) { return long(player->GetOSDTime()); };
    const auto state = [&] {
        return page.PlayWnd(0)->TitleText().toStdString() + " at " + std::to_string(shown(first)) + "; " +
               page.PlayWnd(1)->TitleText().toStdString() + " at " + std::to_string(shown(second)) + "; events at " +
               std::to_string(t) + " and " + std::to_string(t + 5);
    };
    // The step rule lets a window lead by 2 s; one cycle of 500 ms at 4x adds 2 s more.
    constexpr long kTolerance = 5;
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(first) >= t + 5; }, kWaitMs)) << state();
    // Counted from the moment the first window reached t + 5, where the second event begins. From
    // then on the second window has no reason to wait, so a short limit will do.
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.PlayWnd(1)->StateNote().isEmpty(); }, 2000)) << state();
    // -1 stands for no time shown. It is ruled out on its own, so that a failure says the window
    // had no picture rather than that it was out of step.
    EXPECT_NE(shown(second), -1) << state();
    EXPECT_LE(std::labs(shown(first) - shown(second)), kTolerance) << state();

    // Paused: Single Frame is off with Pause; played again, both go on at one time.
    page.Form().m_pBtnPause->click();
    EXPECT_FALSE(page.Form().m_pBtnStepPlay->isEnabled());
    EXPECT_TRUE(page.Form().m_pBtnPlay->isEnabled());
    page.Form().m_pBtnPlay->click();
    // The speed is asked for again after Play, so the case does not rest on what a pause does to
    // it.
    page.OnMultiple(5);
    const long resumed = shown(first);
    // Both windows must get 4 seconds past the first one's time at the restart. This shows that
    // the second moves too; a small difference alone could come from two windows standing still.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(first) >= resumed + 4 && shown(second) >= resumed + 4; }, kWaitMs))
        << state();
    EXPECT_LE(std::labs(shown(first) - shown(second)), kTolerance) << state();

    // Single Frame from playing holds the picture; each further click shows the next one.
    ASSERT_TRUE(page.Form().m_pBtnStepPlay->isEnabled());
    page.Form().m_pBtnStepPlay->click();
    EXPECT_TRUE(page.Form().m_pBtnPlay->isEnabled());
    EXPECT_FALSE(page.Form().m_pBtnPause->isEnabled());
    // The stamp of the picture on show, or -1 when there is none. The time used above counts whole
    // seconds, too coarse to tell one picture from the next.
    const auto stamp = [first] {
        uint32_t packed = 0;
        int64_t at = -1;
        return first->GetPlayStream().GetShownPicture(packed, at) ? at : int64_t(-1);
    };
    // Held: the shown picture stays the same for half a second.
    const auto held = [&] {
        int64_t last = stamp();
        QElapsedTimer still;
        still.start();
        return QTest::qWaitFor(
            [&] {
                const int64_t now = stamp();
                if (now != last)
                {
                    last = now;
                    still.restart();
                }
                return now != -1 && still.elapsed() >= 500;
            },
            kWaitMs);
    };
    ASSERT_TRUE(held()) << state();
    for (int click = 0; click < 2; ++click)
    {
        SCOPED_TRACE(click);
        ASSERT_TRUE(page.Form().m_pBtnStepPlay->isEnabled());
        // Read while the picture is known to stand still, so a different stamp after the click is
        // the click's doing.
        const int64_t before = stamp();
        page.Form().m_pBtnStepPlay->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return stamp() != before; }, kWaitMs)) << state();
        // The step must also come to rest, which tells a single step from playback going on. It
        // makes the stamp read in the next round reliable as well.
        ASSERT_TRUE(held()) << state();
    }
    page.OnStopAll();
}

TEST_F(EventSearchPageTest, ClosingTheTabAsksOnlyWhilePlaying)
{
    CEventSearch page;
    ASSERT_TRUE(SearchLobby(page));
    page.OnPlay();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.Playback().IsPlaybackRunning(); }, kWaitMs));
    QStringList asked;
    // Answering 0 declines the question and 1 agrees to it. The list records each question, so the
    // test sees how often the user was asked.
    CWarningDlg::SetAnswerProvider([&asked](const QString&, const QString& text, bool) {
        asked << text;
        return 0;
    });
    EXPECT_FALSE(page.IsClose());
    EXPECT_EQ(asked, QStringList{QStringLiteral("Do you want to stop playback?")});
    EXPECT_TRUE(page.Playback().IsPlaybackRunning());
    CWarningDlg::SetAnswerProvider([&asked](const QString&, const QString& text, bool) {
        asked << text;
        return 1;
    });
    // IsClose does more than answer: once agreed, it stops the playback and clears the results
    // before it returns true. A declined question leaves both alone and returns false.
    EXPECT_TRUE(page.IsClose());
    EXPECT_FALSE(page.Playback().IsPlaybackRunning());
    EXPECT_EQ(page.Form().m_pTableEvent->GetRowCount(), 0);
    // Without playback nothing is asked, and the page is back to today, motion and group 0.
    asked.clear();
    // Moved away from motion on purpose, so that finding motion checked below shows a reset and
    // not the initial state.
    page.Form().m_pRBtnInput->setChecked(true);
    EXPECT_TRUE(page.IsClose());
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(page.Form().m_pRBtnMotion->isChecked());
    EXPECT_EQ(page.Form().m_pTimeStart->dateTime(), QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
    EXPECT_EQ(page.Form().m_pTimeStop->dateTime(), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
}

// A client started before midnight: the page shown on a later day offers that day; dates the user
// chose stay, whatever day the page is shown on, until the page is reset.
TEST_F(EventSearchPageTest, ThePageOffersTheDayItIsShownOnUnlessTheUserChoseDates)
{
    QDate today(2026, 6, 1);
    CEventSearch page;
    // The page asks this function for the date and the lambda refers to the local variable, so
    // assigning to today moves the page's calendar. It is set before the first show, which is when
    // the page makes its offer.
    page.SetToday([&today] { return today; });
    const auto offered = [&page](const QDate& day) {
        return page.Form().m_pTimeStart->dateTime() == QDateTime(day, QTime(0, 0, 0)) &&
               page.Form().m_pTimeStop->dateTime() == QDateTime(day, QTime(23, 59, 59));
    };
    page.resize(1024, 768);
    page.show();
    EXPECT_TRUE(offered(today));
    // The date is looked at when the page is shown, so each new day in this case needs a hide and
    // a show.
    page.hide();
    today = QDate(2026, 6, 2);
    page.show();
    EXPECT_TRUE(offered(today));

    const QDateTime chosen(QDate(2026, 5, 20), QTime(8, 0, 0));
    // Only the start is changed. One field that differs from the offer is enough to make both the
    // user's, so the end stays at June 2 although the page is next shown on June 3.
    page.Form().m_pTimeStart->setDateTime(chosen);
    page.hide();
    today = QDate(2026, 6, 3);
    page.show();
    EXPECT_EQ(page.Form().m_pTimeStart->dateTime(), chosen);
    EXPECT_EQ(page.Form().m_pTimeStop->dateTime(), QDateTime(QDate(2026, 6, 2), QTime(23, 59, 59)));

    // Closing the tab resets the page to the day it is closed on; shown a day later it offers that day.
    EXPECT_TRUE(page.IsClose());
    EXPECT_TRUE(offered(today));
    page.hide();
    today = QDate(2026, 6, 4);
    page.show();
    EXPECT_TRUE(offered(today));
}
}  // namespace

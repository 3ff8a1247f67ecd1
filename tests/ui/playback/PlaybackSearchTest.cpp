// The playback page's record search against the emulated devices: the search thread (levels,
// colours, tags, a stop during the second of four windows, a device that cannot be reached, the
// card search of the ATM recorder) and the page-side procedure driven with a page state of the
// test's own (windows, layout, time-bar rows, notices, the end of the busy box, the day range).

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <set>

#include "CalendarWidget.h"
#include "Device.h"
#include "ChaseDialog.h"
#include "MultiTimeSlider.h"
#include "PlayBackWidgetPrivate.h"
#include "PlaybackGroupModel.h"
#include "PlaybackGroupView.h"
#include "PlaybackRemote.h"
#include "PlaybackSearch.h"
#include "PlaybackSearchRules.h"
#include "PlaybackSearchThread.h"
#include "PlaybackSearchTestSupport.h"
#include "RecordFileTypeModel.h"
#include "User.h"
#include "StreamLookup.h"
#include "TimeSliderFilterPopup.h"
#include "UiTestHelpers.h"

namespace {
using Kestrel::CHandle;
using Kestrel::CPlaybackFile;
using Kestrel::CPlaybackRemote;
using Kestrel::CStream;

// Read from the clock on each call, so the tests hold only days relative to today and no fixed
// date.
QDate Yesterday()
{
    return QDate::currentDate().addDays(-1);
}

// A page state with playback objects of its own, deleted with it.
struct CState
{
    // The page state gets null here, so a test has to set by hand the fields a search reads, as
    // Bind and Range do.
    CState() : d(nullptr) {}
    ~CState()
    {
        // The map holds plain pointers, so each remote is deleted here, before d and its map go.
        for (CPlaybackRemote* remote : d.m_mapPlaybackRemote)
        {
            delete remote;
        }
    }
    // Takes ownership of remote. A window without a remote yields null from value(), and deleting
    // null does nothing, so first use and replacement take the same path. The new remote is stored
    // last, after ClearOne has run for the window.
    void Install(int w, CPlaybackRemote* remote)
    {
        delete d.m_mapPlaybackRemote.value(unsigned(w), nullptr);
        d.ClearOne(w);
        d.m_mapPlaybackRemote[unsigned(w)] = remote;
    }
    void Bind(int w, const CHandle<CStream>& stream)
    {
        auto* remote = new CPlaybackRemote();
        remote->SetStream(stream);
        Install(w, remote);
    }
    // Both days belong to the range, so passing the same day twice asks for that one day.
    void Range(const QDate& first, const QDate& last)
    {
        d.m_tBeginTime = PlaybackRules::DayBegin(first);
        d.m_tEndTime = PlaybackRules::DayEnd(last);
    }
    CPlayBackWidgetPrivate d;
};

// Runs the thread to its end; the number of SendWriteOver signals.
int RunThread(CPlaybackSearchThread& thread)
{
    // The spy has to be connected before the thread starts, or an early signal would be missed. It
    // is read only after the thread has finished.
    QSignalSpy over(&thread, &CPlaybackSearchThread::SendWriteOver);
    thread.StartThread();
    // EXPECT and not ASSERT, because ASSERT can only return from a void function. After a minute
    // without an end the failure is recorded and the count so far is still returned.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return thread.isFinished(); }, std::chrono::milliseconds(60000)));
    return over.count();
}

// Tests that run the search thread directly on a CState, without the page's controls.
class PlaybackSearchTest : public PlaybackTest::CPlaybackTest
{
};

TEST_F(PlaybackSearchTest, ThreadGivesSegmentsWithLevelsColoursAndTags)
{
    CState state;
    const std::vector<CHandle<CStream>> lobby = StreamsOf("DVR-Lobby", 2);
    state.Bind(0, lobby[0]);
    state.Bind(1, lobby[1]);
    // First window and count select the windows to search: 0 and 2 mean windows 0 and 1, which
    // must have been bound before.
    state.d.m_nSearchFirstWnd = 0;
    state.d.m_nSearchCount = 2;
    state.Range(Yesterday(), Yesterday());
    CPlaybackSearchThread thread(&state.d, AllFile);
    // One signal ends the whole run, not one per window: two windows are searched here and the
    // count is still 1.
    EXPECT_EQ(RunThread(thread), 1);

    for (unsigned w = 0; w < 2; ++w)
    {
        // value() returns a temporary, which the const reference keeps alive to the end of the
        // loop body. The file objects behind the pointers are still those of the state.
        const std::vector<CPlaybackFile*>& files = state.d.m_mapRecordFiles.value(w);
        const QList<CDateTimePair> pairs = state.d.m_mapRecordPairs.value(w);
        ASSERT_FALSE(files.empty()) << w;
        // The loop below takes files[k] and pairs[k] as the same record, so a difference in length
        // must stop the test before an index runs past the end.
        ASSERT_EQ(int(files.size()), pairs.size());
        ASSERT_EQ(state.d.m_mapRecordCopies.value(w).size(), files.size());
        for (size_t k = 0; k < files.size(); ++k)
        {
            const auto* record = dynamic_cast<const Kestrel::CDVRContinuousFile*>(files[k]);
            ASSERT_NE(record, nullptr);
            // The expected colour is computed from the record's card flag and type, so this checks
            // that the pair carries the rule's result, whatever colour that is. The tag colour
            // below is a literal instead.
            const PlaybackRules::SegmentStyle style =
                PlaybackRules::RecordSegment(record->m_bCardRecord, record->m_nRecordType);
            EXPECT_EQ(pairs[int(k)].GetData(PlaybackRules::kLevelRole).toInt(), record->m_nRecordType);
            EXPECT_EQ(pairs[int(k)].GetData(PlaybackRules::kBrushRole).value<QBrush>().color(), style.colour);
            // Compared as seconds since the epoch, which keeps the time zone of the QDateTime out
            // of it.
            EXPECT_EQ(pairs[int(k)].m_startTime.toSecsSinceEpoch(), files[k]->m_tBegin);
        }
        const QList<CDateTimePair> tags = state.d.m_mapTagPairs.value(w);
        ASSERT_FALSE(tags.isEmpty()) << w;
        for (const CDateTimePair& tag : tags)
        {
            EXPECT_EQ(tag.GetData(PlaybackRules::kLevelRole).toInt(), PlaybackRules::kTagLevel);
            EXPECT_EQ(tag.GetData(PlaybackRules::kBrushRole).value<QBrush>().color(), QColor(255, 239, 11));
        }
    }
    // Polled and not read once, since the notice need not have arrived when the thread ends.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return Notice() == "Searching completed."; }));
}

TEST_F(PlaybackSearchTest, StopDuringTheSecondOfFourWindowsKeepsTheFirstTwo)
{
    CState state;
    const std::vector<CHandle<CStream>> lobby = StreamsOf("DVR-Lobby", 4);
    for (int w = 0; w < 4; ++w)
    {
        state.Bind(w, lobby[size_t(w)]);
    }
    state.d.m_nSearchFirstWnd = 0;
    state.d.m_nSearchCount = 4;
    state.Range(Yesterday(), Yesterday());
    CPlaybackSearchThread thread(&state.d, AllFile);
    // The direct connection runs the slot on the search thread, inside the emit, so the stop is
    // set before the search of window 1 goes on. A queued slot would run at some later moment and
    // the number of windows searched would vary.
    QObject::connect(
        &thread, &CPlaybackSearchThread::SignalWindowStarted, &thread,
        [&](int w) {
            if (w == 1)
            {
                thread.OnStopThread();
            }
        },
        Qt::DirectConnection);
    // A stopped run still reports its end exactly once.
    EXPECT_EQ(RunThread(thread), 1);
    EXPECT_FALSE(state.d.m_mapRecordPairs.value(0).isEmpty());
    // The stop came while window 1 was starting, yet its result is there: a window once begun is
    // finished, and the stop takes effect before the next.
    EXPECT_FALSE(state.d.m_mapRecordPairs.value(1).isEmpty());
    // contains() tells a window that was never searched from one searched without a result, which
    // value().isEmpty() could not.
    EXPECT_FALSE(state.d.m_mapRecordPairs.contains(2));
    EXPECT_FALSE(state.d.m_mapRecordPairs.contains(3));
}

TEST_F(PlaybackSearchTest, ALoggedOutDeviceIsLoggedInOnTheSearchThread)
{
    CHandle<Kestrel::CDevice> gate = m_core.Device("IPC-Gate");
    gate->Logout();
    // Makes sure the device starts logged out, so that the login seen after the run is the work of
    // the search.
    ASSERT_FALSE(gate->IsLogin());
    CState state;
    state.Bind(0, m_core.Stream("IPC-Gate", 1));
    state.d.m_nSearchFirstWnd = 0;
    state.d.m_nSearchCount = 1;
    state.Range(Yesterday(), Yesterday());
    CPlaybackSearchThread thread(&state.d, AllFile);
    // Filled by a direct slot, so it holds the id of the thread that emits the signal. With a
    // queued connection it would be the test's own thread.
    Qt::HANDLE loginThread = nullptr;
    QObject::connect(
        &thread, &CPlaybackSearchThread::SignalWindowStarted, &thread,
        [&](int) { loginThread = QThread::currentThreadId(); }, Qt::DirectConnection);
    RunThread(thread);
    EXPECT_TRUE(gate->IsLogin());
    EXPECT_NE(loginThread, QThread::currentThreadId());
    EXPECT_FALSE(state.d.m_mapRecordPairs.value(0).isEmpty());
}

TEST_F(PlaybackSearchTest, UnreachableDeviceIsNamedInTheSummary)
{
    CState state;
    const CHandle<CStream> gate = m_core.Stream("IPC-Gate", 1);
    state.Bind(0, m_core.Stream("DVR-Lobby", 1));
    state.Bind(1, gate);
    state.d.m_nSearchFirstWnd = 0;
    state.d.m_nSearchCount = 2;
    state.Range(Yesterday(), Yesterday());
    // The device goes away only after its stream is bound, so the failure falls into the search
    // itself. Window 0 keeps a reachable device to show that its result survives a failure in
    // another window.
    ASSERT_TRUE(m_core.SetOnline("IPC-Gate", false));
    ASSERT_TRUE(m_core.DropConnections("IPC-Gate"));
    CPlaybackSearchThread thread(&state.d, AllFile);
    RunThread(thread);
    EXPECT_FALSE(state.d.m_mapRecordPairs.value(0).isEmpty());
    EXPECT_TRUE(state.d.m_mapRecordPairs.value(1).isEmpty());
    // The heading ends with a line break, and the camera follows on a line of its own with a space
    // after its name.
    const QString prefix = QStringLiteral("Failed to find file camera(s) are:\n") +
                           GetGroupStreamName(gate, QStringLiteral(": ")) + QLatin1Char(' ');
    EXPECT_TRUE(KestrelTest::WaitFor([&] {
        for (const QString& text : Told())
        {
            // One of the two line breaks belongs to the heading, which leaves one for the camera
            // line, so a summary that went on to list window 0's camera on a further line would
            // not match.
            if (text.startsWith(prefix) && text.count(QLatin1Char('\n')) == 2)
            {
                return true;
            }
        }
        return false;
    })) << Told().join(" | ").toStdString();
}

TEST_F(PlaybackSearchTest, CardNumberFindsTheAtmRecordingsThatCarryIt)
{
    CState state;
    state.Bind(0, m_core.Stream(PlaybackTest::kAtm, 1));
    state.d.m_nSearchFirstWnd = 0;
    state.d.m_nSearchCount = 1;
    // Seven days, today included.
    state.Range(QDate::currentDate().addDays(-6), QDate::currentDate());
    {
        // The block ends the first thread object before another one is made for the same state.
        CPlaybackSearchThread all(&state.d, RecordFile);
        RunThread(all);
    }
    const std::vector<CPlaybackFile*> every = state.d.m_mapRecordFiles.value(0);
    // Recordings are remembered by begin time and not by pointer, so the comparison with the later
    // searches does not depend on the file objects of this one.
    std::set<long> carded;
    for (const CPlaybackFile* file : every)
    {
        if (static_cast<const Kestrel::CDVRContinuousFile*>(file)->m_bCardRecord)
        {
            carded.insert(file->m_tBegin);
        }
    }
    ASSERT_FALSE(carded.empty());
    // Card recordings must be a small part of all, or finding only carded files would prove
    // little. The division is whole: of 95 files at most 8 may be carded.
    EXPECT_LT(carded.size(), every.size() / 10);

    state.d.m_strCardNo = "6222020000000001";
    CPlaybackSearchThread card(&state.d, RecordFile);
    RunThread(card);
    const std::vector<CPlaybackFile*> found = state.d.m_mapRecordFiles.value(0);
    ASSERT_FALSE(found.empty());
    // The search asks for one number while the set holds the recordings of every card, so fewer is
    // fine but more is not.
    EXPECT_LE(found.size(), carded.size());
    for (const CPlaybackFile* file : found)
    {
        EXPECT_TRUE(carded.count(file->m_tBegin) == 1) << file->m_strFileName;
    }
    // A number that matches nothing has to empty window 0, which also shows that the files of the
    // previous search do not stay behind.
    state.d.m_strCardNo = "6222029999999999";
    CPlaybackSearchThread none(&state.d, RecordFile);
    RunThread(none);
    EXPECT_TRUE(state.d.m_mapRecordFiles.value(0).empty());
}

// Drives CPlaybackSearch through real controls, while the hooks stand in for the page: remotes go
// into m_state, playing is only noted in m_played, and the busy box can be made to cancel itself.
class PlaybackSearchPageTest : public PlaybackTest::CPlaybackTest
{
protected:
    void SetUp() override
    {
        PlaybackTest::CPlaybackTest::SetUp();
        m_model = std::make_unique<CPlaybackGroupModel>(nullptr);
        m_view = std::make_unique<CPlaybackGroupView>(nullptr);
        // The view has a selection model for this model only after this call, and the drop tests
        // select cameras through it.
        m_view->setModel(m_model.get());
        m_view->SetMultiSelectEnabled(true);
        m_types.setModel(new CRecordFileTypeModel(&m_types));
        m_bar.SetTimeSliderCount(16);
        QStringList names;
        // Window numbers start at 0 and row names at 1, so window 14 is the row named "15".
        for (int w = 1; w <= 16; ++w)
        {
            names << QString::number(w);
        }
        m_bar.SetChartNames(names);
        m_calendar.SetSelectedDate(Yesterday(), Yesterday());
        m_state.d.m_pTimeSlider = &m_bar;
        m_state.d.m_pSynchronousChkBox = &m_syn;
        m_state.d.m_nSelectWnd = 0;
        CPlaybackSearchControls controls;
        controls.model = m_model.get();
        controls.view = m_view.get();
        controls.calendar = &m_calendar;
        controls.recordType = &m_types;
        controls.card = &m_card;
        controls.cardNumber = &m_cardNumber;
        CPlaybackSearchHooks hooks;
        hooks.installRemote = [this](int w, CPlaybackRemote* remote) { m_state.Install(w, remote); };
        // Looks the remote up without a null check, so installRemote must have run for this window
        // first.
        hooks.bindWindow = [this](int w, const CHandle<CStream>& stream) {
            m_state.d.m_mapPlaybackRemote.value(unsigned(w))->SetStream(stream);
        };
        hooks.playWindow = [this](int w) { m_played.push_back(w); };
        hooks.makeBusyBox = [this](QWidget* parent, CPlaybackSearchThread* thread) {
            auto* box =
                new ChaseDialog(parent, QStringLiteral(":/images/Loading.gif"), QStringLiteral("Search..."), true);
            // Read when the box is made, so a test has to set m_cancelAt before it starts the
            // search.
            if (m_cancelAt >= 0)
            {
                // The operator closes the box while window m_cancelAt is searched.
                QObject::connect(
                    thread, &CPlaybackSearchThread::SignalWindowStarted, box,
                    [this, thread, box](int w) {
                        if (w == m_cancelAt)
                        {
                            // The slot runs on the search thread, so the stop takes effect at
                            // once, while the box belongs to the GUI thread and its reject has to
                            // be queued there.
                            thread->OnStopThread();
                            QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
                        }
                    },
                    Qt::DirectConnection);
            }
            return box;
        };
        m_search = std::make_unique<CPlaybackSearch>(&m_state.d, controls, hooks);
    }
    void TearDown() override
    {
        // The search goes first because its controls point to the view and the model. The view
        // goes before the model it shows.
        m_search.reset();
        m_view.reset();
        m_model.reset();
        PlaybackTest::CPlaybackTest::TearDown();
    }
    void Check(const CHandle<CStream>& stream)
    {
        // The value 2 is Qt::Checked.
        m_model->setData(m_model->GetStreamIndex(stream), 2, Qt::CheckStateRole);
    }
    QList<int> Levels(int row) const
    {
        QList<int> levels = m_bar.GetFilterPopups().at(row)->GetEntries().values();
        // The values come in the order of their keys, so they are sorted to compare with a sorted
        // list of levels.
        std::sort(levels.begin(), levels.end());
        return levels;
    }

    CState m_state;
    std::unique_ptr<CPlaybackGroupModel> m_model;
    std::unique_ptr<CPlaybackGroupView> m_view;
    CCalendarWidget m_calendar;
    QComboBox m_types;
    QCheckBox m_card;
    QLineEdit m_cardNumber;
    QCheckBox m_syn;
    CMultiTimeSlider m_bar;
    std::unique_ptr<CPlaybackSearch> m_search;
    std::vector<int> m_played;
    // Window during whose search the box is cancelled; -1 for none, as window numbers start at 0.
    int m_cancelAt = -1;
};

TEST_F(PlaybackSearchPageTest, EmptyInputNotices)
{
    EXPECT_FALSE(m_search->OnSearchPlayback());
    EXPECT_TRUE(KestrelTest::WaitFor([] { return Notice() == "Please select a camera to search."; }));
    EXPECT_TRUE(m_state.d.m_mapPlaybackRemote.isEmpty());

    Check(m_core.Stream(PlaybackTest::kAtm, 1));
    m_card.setChecked(true);
    // A card number of blanks alone counts as empty.
    m_cardNumber.setText("  ");
    EXPECT_FALSE(m_search->OnSearchPlayback());
    EXPECT_TRUE(KestrelTest::WaitFor([] { return Notice() == "Card cannot be empty."; }));
    EXPECT_TRUE(m_state.d.m_mapPlaybackRemote.isEmpty());
    EXPECT_TRUE(m_played.empty());
}

TEST_F(PlaybackSearchPageTest, ARefusalOnTheSecondCameraSearchesNothing)
{
    const std::vector<CHandle<CStream>> lobby = StreamsOf("DVR-Lobby", 3);
    Kestrel::CUser* operatorUser = m_core.AddUser("Operator 1", Kestrel::tagUserData::Operator);
    ASSERT_NE(operatorUser, nullptr);
    // Only the middle camera lacks the right, so the refusal has to come before a remote is
    // installed even for the first camera, which would be allowed.
    ASSERT_TRUE(operatorUser->SetPermis(7, lobby[0]->GetLSH()));
    ASSERT_TRUE(operatorUser->SetPermis(7, lobby[2]->GetLSH()));
    ASSERT_TRUE(m_core.LoginAs("Operator 1"));
    for (const CHandle<CStream>& stream : lobby)
    {
        Check(stream);
    }
    const QString refusal = QString::fromStdString(lobby[1]->GetName()) + " No remote playback privilege.";
    EXPECT_FALSE(m_search->OnSearchPlayback());
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return Notice() == refusal; })) << Notice().toStdString();
    EXPECT_TRUE(m_state.d.m_mapPlaybackRemote.isEmpty());
    EXPECT_EQ(m_model->CheckedStreamIndexes().size(), 3);

    // The drop asks for the same right.
    QItemSelectionModel* selection = m_view->selectionModel();
    for (const CHandle<CStream>& stream : lobby)
    {
        selection->select(m_model->GetStreamIndex(stream), QItemSelectionModel::Select);
    }
    EXPECT_FALSE(m_search->OnSearchSelected(0));
    EXPECT_TRUE(m_state.d.m_mapPlaybackRemote.isEmpty());
    EXPECT_TRUE(m_played.empty());
}

TEST_F(PlaybackSearchPageTest, ButtonSearchFillsRowsPlaysAndUnchecks)
{
    const std::vector<CHandle<CStream>> lobby = StreamsOf("DVR-Lobby", 3);
    for (const CHandle<CStream>& stream : lobby)
    {
        Check(stream);
    }
    // Found by the stored type value, not by its row or its text.
    m_types.setCurrentIndex(m_types.findData(1, Qt::UserRole));  // Motion Detection
    ASSERT_TRUE(m_search->OnSearchPlayback());
    EXPECT_EQ(m_played, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(m_model->CheckedStreamIndexes().isEmpty());
    EXPECT_EQ(m_state.d.m_nRecordType, 1);
    for (int w = 0; w < 3; ++w)
    {
        EXPECT_EQ(m_state.d.m_mapPlaybackRemote.value(unsigned(w))->GetStream(), lobby[size_t(w)]);
        // These levels are expected in every row. Tags and smart search are added only where the
        // window's device supports them, so the list can differ between windows.
        QList<int> expected{1, 3, 4};
        if (m_state.d.IsSupportTag(w))
        {
            expected.append(PlaybackRules::kTagLevel);
        }
        if (m_state.d.IsSupportSmart(w))
        {
            expected.append(PlaybackRules::kSmartLevel);
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Levels(w), expected) << w;
        // The filter offers several levels, but the search itself was for type 1, so no other type
        // may be among the results.
        for (const CDateTimePair& pair : m_state.d.m_mapRecordPairs.value(unsigned(w)))
        {
            EXPECT_EQ(pair.GetData(PlaybackRules::kLevelRole).toInt(), 1);
        }
    }
    EXPECT_FALSE(m_bar.getTimeByName(m_bar.GetChartNames().at(0)).isEmpty());
    EXPECT_TRUE(m_syn.isEnabled());
    // One operation row for each camera searched, not one for the search.
    EXPECT_EQ(m_core.OperationRowsOfType(800).size(), 3u);
}

TEST_F(PlaybackSearchPageTest, CancelDuringTheSecondOfFourKeepsTheFirstTwoAndPlaysNothing)
{
    for (const CHandle<CStream>& stream : StreamsOf("DVR-Lobby", 4))
    {
        Check(stream);
    }
    m_cancelAt = 1;
    // A cancelled search still returns true, and by then it is over. What tells it from a
    // completed one is that nothing plays and the checks stay.
    ASSERT_TRUE(m_search->OnSearchPlayback());
    EXPECT_FALSE(m_search->IsSearching());
    EXPECT_TRUE(m_played.empty());
    EXPECT_EQ(m_model->CheckedStreamIndexes().size(), 4);
    EXPECT_FALSE(m_state.d.m_mapRecordPairs.value(0).isEmpty());
    EXPECT_FALSE(m_state.d.m_mapRecordPairs.value(1).isEmpty());
    EXPECT_FALSE(m_state.d.m_mapRecordPairs.contains(2));
    EXPECT_FALSE(m_state.d.m_mapRecordPairs.contains(3));
    // The time bar shows what was found.
    EXPECT_FALSE(m_bar.getTimeByName(m_bar.GetChartNames().at(1)).isEmpty());
    EXPECT_TRUE(m_bar.getTimeByName(m_bar.GetChartNames().at(2)).isEmpty());
}

TEST_F(PlaybackSearchPageTest, DropSearchesFromTheWindowAndKeepsChecks)
{
    const std::vector<CHandle<CStream>> lobby = StreamsOf("DVR-Lobby", 2);
    // One camera is checked but two are selected, so the two windows played below show that a drop
    // goes by the selection.
    Check(lobby[0]);
    QItemSelectionModel* selection = m_view->selectionModel();
    for (const CHandle<CStream>& stream : lobby)
    {
        selection->select(m_model->GetStreamIndex(stream), QItemSelectionModel::Select);
    }
    // The first camera goes to the window dropped on and the next to the one after: 14 and 15, the
    // last two of the 16.
    ASSERT_TRUE(m_search->OnSearchSelected(14));
    EXPECT_EQ(m_played, (std::vector<int>{14, 15}));
    EXPECT_EQ(m_model->CheckedStreamIndexes().size(), 1);
    EXPECT_FALSE(m_state.d.m_mapRecordPairs.value(15).isEmpty());

    // A single zero-channel camera dropped does nothing.
    m_played.clear();
    selection->clearSelection();
    // The camera is picked by its place in the core's stream list, so a change in the devices or
    // their order changes what is dropped here.
    selection->select(m_model->GetStreamIndex(m_core.Streams()[4]), QItemSelectionModel::Select);
    EXPECT_FALSE(m_search->OnSearchSelected(0));
    EXPECT_TRUE(m_played.empty());
    EXPECT_FALSE(m_state.d.m_mapPlaybackRemote.contains(0));
}

TEST_F(PlaybackSearchPageTest, RangeJoinsTheOtherWindowsSearches)
{
    const QDate earlier = QDate::currentDate().addDays(-3);
    auto* remote = new CPlaybackRemote();
    remote->SetStream(m_core.Stream("DVR-Lobby", 1));
    std::vector<CPlaybackFile*> files;
    // This remote searches three days back on its own, outside m_search, so its range differs from
    // the calendar's.
    ASSERT_TRUE(remote->FindRocordFiles(files, long(PlaybackRules::DayBegin(earlier)),
                                        long(PlaybackRules::DayEnd(earlier)), 255, Kestrel::LockedType::ALL,
                                        std::string()));
    m_state.Install(5, remote);
    QDate first;
    QDate last;
    // The calendar gives yesterday to yesterday and window 5 adds the day three days back. The
    // joined range takes the earlier begin and the later end.
    m_search->GetRangDate(first, last);
    EXPECT_EQ(first, earlier);
    EXPECT_EQ(last, Yesterday());
    // The selected window's own range does not count.
    m_state.d.m_nSelectWnd = 5;
    m_search->GetRangDate(first, last);
    EXPECT_EQ(first, Yesterday());
}
}  // namespace

// The record search of a play window against the emulated demo DVR: one day's recordings as the
// emulator's index has them, merged requests with one finish, tag refreshes reported as -1, a
// failed search that leaves the next one unspoilt, and a stop that never waits for a device pass.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>

#include "BusinessTestSupport.h"
#include "Device.h"
#include "KXLocalTime.h"
#include "KXWire.h"
#include "PlayBackSearch.h"
#include "SimDevice.h"
#include "TestSupport.h"

namespace {
using Kestrel::CHandle;
using Kestrel::CStream;

// Limit in milliseconds for the waits on a finish and for the hold inside a device pass. A wait
// ends as soon as its condition holds, so only a failing case takes this long.
constexpr int kWaitMs = 30000;
constexpr int kWndIndex = 3;

// Runs the search against an emulated recorder whose passes can be held halfway. The hook runs
// inside a search pass and uses the fixture's flags, so passes must end before the fixture goes
// away.
class PlayBackSearchTest : public BusinessTest::CBusinessTest
{
protected:
    void SetUp() override
    {
        BusinessTest::CBusinessTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        m_lobby = m_core.Stream("DVR-Lobby", 1);
        ASSERT_FALSE(m_lobby.IsEmpty());
        m_dvr = m_core.Sim().Find("DVR-Lobby");
        ASSERT_NE(m_dvr, nullptr);
        // Days are counted from the device's clock. Offset -1 gives a day that is already over
        // there, and ten days ahead nothing can have been recorded yet.
        const int64_t now = m_dvr->DeviceNow();
        m_dayStart = kxwire::LocalDayStart(now, -1);
        m_day = QDateTime::fromSecsSinceEpoch(m_dayStart).date();
        m_emptyDay = QDateTime::fromSecsSinceEpoch(now).date().addDays(10);
    }
    void TearDown() override
    {
        // Still null when SetUp stopped early; then no hook was set and no search was started.
        if (m_dvr != nullptr)
        {
            // A case that failed while a pass was held never reached its own Release. Setting the
            // flag here lets that pass end now instead of after 30 s, and setting it twice does no
            // harm.
            if (m_release)
            {
                m_release->Set();
            }
            // The wait comes before the hook is removed and the base class is torn down, because a
            // running pass may still be inside the hook with this fixture's flags.
            EXPECT_TRUE(ThreadsEnded());
            m_dvr->SetSearchRecordsHook(nullptr);
        }
        BusinessTest::CBusinessTest::TearDown();
    }

    size_t RecordedFiles() const
    {
        // The last second of the day, taken from the next day's start rather than by adding 86400,
        // since a local day lasts 23 or 25 hours when the clocks change.
        const int64_t end = kxwire::NextLocalDayStart(m_dayStart) - 1;
        return m_dvr->Recordings().Files("", 1, m_dayStart, end, m_dvr->DeviceNow()).size();
    }

    // The next record search of the DVR waits in its pass until Release (or 30 s).
    void HoldNextPass()
    {
        m_entered = std::make_unique<KestrelTest::CFlag>();
        m_release = std::make_unique<KestrelTest::CFlag>();
        // Set after both flags exist, because a pass that finds it true uses them at once.
        m_hold = true;
        m_dvr->SetSearchRecordsHook([this](uint32_t kind, std::vector<uint8_t>*) {
            // The exchange lets exactly one file search take the hold. Later passes, and requests
            // of another kind, run straight through.
            if (kind == kxwire::FIND_FILES && m_hold.exchange(false))
            {
                m_entered->Set();
                m_release->WaitFor(std::chrono::milliseconds(kWaitMs));
            }
        });
    }
    // Needs an earlier HoldNextPass, which creates the flag.
    void Release() { m_release->Set(); }
    bool Entered() { return m_entered->WaitFor(std::chrono::milliseconds(kWaitMs)); }
    // Stopped passes end on their own; nothing of theirs may outlive the case.
    static bool ThreadsEnded()
    {
        // The count is static, so it also covers threads whose search object has been stopped or
        // destroyed.
        return KestrelTest::WaitFor([] { return CPlayBackSearch::RunningThreads() == 0; });
    }

    CHandle<CStream> m_lobby;
    devsim::CSimDevice* m_dvr = nullptr;
    int64_t m_dayStart = 0;
    QDate m_day;
    QDate m_emptyDay;
    // Atomic because the test sets it while the hook clears it from within a pass.
    std::atomic<bool> m_hold{false};
    std::unique_ptr<KestrelTest::CFlag> m_entered;
    std::unique_ptr<KestrelTest::CFlag> m_release;
};

TEST_F(PlayBackSearchTest, FindsTheDayAndReportsTheWindow)
{
    CPlayBackSearch search(kWndIndex);
    QSignalSpy finish(&search, &CPlayBackSearch::SearchFinish);
    ASSERT_TRUE(search.StartSearch(m_lobby, m_day));
    // qWaitFor keeps the event loop running, so a finish that reaches this thread through the loop
    // can arrive during the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finish.count() == 1; }, kWaitMs));
    EXPECT_EQ(finish.at(0).at(0).toInt(), kWndIndex);
    EXPECT_FALSE(search.IsSearching());
    EXPECT_EQ(search.GetStartSearchTime(), time_t(m_dayStart));

    std::vector<PlaybackFilePtr> files;
    ASSERT_TRUE(search.GetResult(files));
    ASSERT_FALSE(files.empty());
    // The expected number comes straight from the emulator's index, not through the search under
    // test.
    EXPECT_EQ(files.size(), RecordedFiles());
    // Files need only overlap the day: one running from 23:50 the evening before to 00:10 passes,
    // as it ends after the day's start and begins before the next one.
    for (const PlaybackFilePtr& file : files)
    {
        EXPECT_GE(file->m_tEnd, long(m_dayStart));
        EXPECT_LT(file->m_tBegin, long(kxwire::NextLocalDayStart(m_dayStart)));
    }

    // A day without recordings is a normal finish with nothing found; the earlier copies stay valid.
    ASSERT_TRUE(search.StartSearch(m_lobby, m_emptyDay));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finish.count() == 2; }, kWaitMs));
    std::vector<PlaybackFilePtr> none;
    search.GetResult(none);
    EXPECT_TRUE(none.empty());
    EXPECT_GE(files.front()->m_tEnd, long(m_dayStart));

    // A default handle names no stream, and StartSearch must refuse it by returning false.
    CHandle<CStream> empty;
    EXPECT_FALSE(search.StartSearch(empty, m_day));
}

TEST_F(PlayBackSearchTest, RequestsDuringAPassMergeIntoOneFinish)
{
    CPlayBackSearch search(kWndIndex);
    QSignalSpy finish(&search, &CPlayBackSearch::SearchFinish);
    // The hold must be in place before the search starts, or the pass could be over before the
    // second request arrives.
    HoldNextPass();
    ASSERT_TRUE(search.StartSearch(m_lobby, m_day));
    ASSERT_TRUE(Entered());
    // Comes in while the first pass is held, so it replaces the condition instead of starting a
    // run with a finish of its own. The empty result below shows which day won.
    ASSERT_TRUE(search.StartSearch(m_lobby, m_emptyDay));
    EXPECT_TRUE(search.IsSearching());
    Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finish.count() == 1; }, kWaitMs));
    std::vector<PlaybackFilePtr> files;
    search.GetResult(files);
    EXPECT_TRUE(files.empty()) << "the later condition was searched";

    // A tag refresh reports -1; a later page search the window again, and nothing else came between.
    search.ReStartSearch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finish.count() == 2; }, kWaitMs));
    // Also proves the merge: a second finish from the merged requests would sit at this index and
    // carry 3 instead of -1.
    EXPECT_EQ(finish.at(1).at(0).toInt(), -1);
    ASSERT_TRUE(search.StartSearch(m_lobby, m_day));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finish.count() == 3; }, kWaitMs));
    EXPECT_EQ(finish.at(2).at(0).toInt(), kWndIndex);
}

TEST_F(PlayBackSearchTest, ARefreshMergedWithAPageSearchReportsTheWindow)
{
    CPlayBackSearch search(kWndIndex);
    QSignalSpy finish(&search, &CPlayBackSearch::SearchFinish);
    ASSERT_TRUE(search.StartSearch(m_lobby, m_day));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finish.count() == 1; }, kWaitMs));

    HoldNextPass();
    // The refresh goes first and is held, so the page search joins a run that would have reported
    // -1. The window index has to win, whichever request came first.
    search.ReStartSearch();
    ASSERT_TRUE(Entered());
    ASSERT_TRUE(search.StartSearch(m_lobby, m_day));
    Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finish.count() == 2; }, kWaitMs));
    EXPECT_EQ(finish.at(1).at(0).toInt(), kWndIndex);
    // The flags went with that run: the next refresh is a refresh again.
    search.ReStartSearch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finish.count() == 3; }, kWaitMs));
    EXPECT_EQ(finish.at(2).at(0).toInt(), -1);
}

TEST_F(PlayBackSearchTest, AFailedSearchIsToldOnceAndTheNextOneWorks)
{
    const CHandle<Kestrel::CDevice> device = m_core.Device("DVR-Lobby");
    // The device goes offline before its connections are dropped, so that a dropped client cannot
    // simply log in again. The wait then lasts until the client has noticed the loss.
    ASSERT_TRUE(m_core.SetOnline("DVR-Lobby", false));
    ASSERT_TRUE(m_core.DropConnections("DVR-Lobby"));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return !device->IsLogin(); }));

    CPlayBackSearch search(kWndIndex);
    QSignalSpy finish(&search, &CPlayBackSearch::SearchFinish);
    // Messages told before this point are not the search's, so only the growth from here counts.
    const int toldBefore = Told().size();
    ASSERT_TRUE(search.StartSearch(m_lobby, m_day));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !search.IsSearching() && Told().size() > toldBefore; }, kWaitMs));
    EXPECT_EQ(Told().size(), toldBefore + 1);

    ASSERT_TRUE(m_core.SetOnline("DVR-Lobby", true));
    ASSERT_TRUE(device->Login());
    ASSERT_TRUE(search.StartSearch(m_lobby, m_day));
    // Waits for at least one finish, not exactly one, so that a surplus finish shows up in the
    // next check rather than as a timeout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finish.count() >= 1; }, kWaitMs));
    EXPECT_EQ(finish.count(), 1) << "the failed search finished nothing";
    EXPECT_EQ(finish.at(0).at(0).toInt(), kWndIndex);
    std::vector<PlaybackFilePtr> files;
    search.GetResult(files);
    EXPECT_EQ(files.size(), RecordedFiles());
}

TEST_F(PlayBackSearchTest, StopAndDestructionDoNotWaitForAPass)
{
    using Clock = std::chrono::steady_clock;
    {
        CPlayBackSearch search(kWndIndex);
        QSignalSpy finish(&search, &CPlayBackSearch::SearchFinish);
        HoldNextPass();
        ASSERT_TRUE(search.StartSearch(m_lobby, m_day));
        ASSERT_TRUE(Entered());
        const Clock::time_point before = Clock::now();
        EXPECT_TRUE(search.StopSearch());
        // The limit of 10 s lies well below the 30 s hold: a stop that waited for the pass would
        // take the full 30 s, while a slow machine still has room.
        EXPECT_LT(Clock::now() - before, std::chrono::seconds(10)) << "the held pass lasts 30 s";
        EXPECT_FALSE(search.IsSearching());

        // A new search starts at once (the camera's searches take turns on the device); only it
        // is reported, never the stopped pass.
        ASSERT_TRUE(search.StartSearch(m_lobby, m_emptyDay));
        EXPECT_TRUE(search.IsSearching());
        Release();
        ASSERT_TRUE(QTest::qWaitFor([&] { return finish.count() == 1; }, kWaitMs));
        // One more round gives the released pass time to deliver late; files of the recorded day
        // would then turn up in a result that must be empty.
        ASSERT_TRUE(search.StartSearch(m_lobby, m_emptyDay));
        ASSERT_TRUE(QTest::qWaitFor([&] { return finish.count() == 2; }, kWaitMs));
        std::vector<PlaybackFilePtr> files;
        search.GetResult(files);
        EXPECT_TRUE(files.empty()) << "the stopped pass left nothing behind";
    }

    // The same with the destructor in place of StopSearch: the pass is still held when its search
    // object goes away.
    HoldNextPass();
    auto search = std::make_unique<CPlayBackSearch>(kWndIndex);
    QSignalSpy finish(search.get(), &CPlayBackSearch::SearchFinish);
    ASSERT_TRUE(search->StartSearch(m_lobby, m_day));
    ASSERT_TRUE(Entered());
    const Clock::time_point before = Clock::now();
    search.reset();
    EXPECT_LT(Clock::now() - before, std::chrono::seconds(10));
    // The pass outlives the object, so it has to be let go before the threads can be expected to
    // end.
    Release();
    EXPECT_TRUE(ThreadsEnded());
}
}  // namespace

namespace {
TEST(RemotePlaybackDataTest, TextKeepsAtMost256Characters)
{
    REMOTE_PLAYBACK_DATA data;
    EXPECT_EQ(data.nValue, -1);
    EXPECT_STREQ(data.szText, "");
    const std::string longPath(300, 'a');
    data.SetText(longPath.c_str());
    EXPECT_EQ(std::string(data.szText), longPath.substr(0, 256));
    data.SetText("/tmp/x.mp4");
    EXPECT_STREQ(data.szText, "/tmp/x.mp4");
    // A null pointer clears the text instead of leaving the previous path in place.
    data.SetText(nullptr);
    EXPECT_STREQ(data.szText, "");
}

TEST(RemotePlaybackDataTest, ACutNeverSplitsACharacter)
{
    // Cyrillic letters take two bytes, a Thai letter three: the cut at 256 bytes falls inside one.
    const struct
    {
        std::string prefix;
        std::string letter;
        size_t kept;
    } cases[] = {
        {"", "\xD0\x94", 256}, {"a", "\xD0\x94", 255}, {"a", "\xE0\xB8\x81", 256}, {"ab", "\xE0\xB8\x81", 254}};
    // Bytes kept are the prefix plus whole letters up to 256: 128 * 2 = 256, 1 + 127 * 2 = 255, 1
    // + 85 * 3 = 256 and 2 + 84 * 3 = 254. In the second and fourth case one more letter would end
    // at 257.
    for (const auto& c : cases)
    {
        std::string text = c.prefix;
        while (text.size() < 300)
        {
            text += c.letter;
        }
        REMOTE_PLAYBACK_DATA data;
        data.SetText(text.c_str());
        EXPECT_EQ(std::string(data.szText), text.substr(0, c.kept)) << c.prefix.size() << " + " << c.letter.size();
        // Half a character decodes to the replacement character, which encodes to other bytes, so
        // the round trip matches only for whole characters.
        EXPECT_TRUE(QString::fromUtf8(data.szText).toUtf8() == QByteArray(data.szText)) << "a character was split";
    }
}
}  // namespace

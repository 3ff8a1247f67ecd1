/*
 * Tests the wrapper functions that put a user interface around preview, remote playback and
 * snapshots. Each test calls a wrapper and looks at what it leaves behind: the return value, the
 * sentences told to the user, the operation log rows and, for playback, the lines of the client
 * log. The fixture supplies two cameras, a stretch recorded yesterday on the simulated recorder
 * and a replaceable disk space query. A playback test first finds the recordings, which also binds
 * the playback to its camera, and then starts, jumps, takes a snapshot or stops.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include <ctime>
#include <string>
#include <vector>

#include "BaseProcess.h"
#include "BusinessTestSupport.h"
#include "DbTestSupport.h"
#include "DiskSpace.h"
#include "HookTranslator.h"
#include "KXLocalTime.h"
#include "PlayWrappers.h"
#include "PlaybackRemote.h"
#include "PreviewStream.h"
#include "SimDevice.h"
#include "TestSupport.h"
#include "TestVideoSink.h"
#include "User.h"

namespace {
using namespace Kestrel;
using KestrelTest::WaitFor;
using KestrelUiTest::CTestVideoSink;

// Kept in 64 bits, so that products such as 100 * 1024 * kMiB, about 107 billion bytes, do not
// overflow.
const uint64_t kMiB = 1024ULL * 1024ULL;

// The camera's name as it stands at the start of the told sentences; the handle must not be empty.
QString Name(const CHandle<CStream>& stream)
{
    return QString::fromStdString(stream->GetName());
}

// Counts each position where the part begins. The search resumes one character further on, so
// overlapping matches count too: "aa" occurs twice in "aaa".
size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    {
        ++count;
    }
    return count;
}

class PlayWrappersTest : public BusinessTest::CBusinessTest
{
protected:
    void SetUp() override
    {
        BusinessTest::CBusinessTest::SetUp();
        // A failed ASSERT in the base SetUp merely returns from that function, so the failure has
        // to be asked for here before the core is used.
        if (HasFatalFailure())
        {
            return;
        }
        m_gate = m_core.Stream("IPC-Gate", 1);
        m_lobby = m_core.Stream("DVR-Lobby", 1);
        // An operator: the level allows the camera rights, none is granted.
        ASSERT_NE(m_core.AddUser("Operator 1", tagUserData::Operator), nullptr);
    }
    void TearDown() override
    {
        // The query is set through a static function and would outlive the test; an empty one is
        // put back so that a faked disk does not reach the next test.
        DiskSpace::SetSpaceQuery(DiskSpace::SpaceQuery());
        BusinessTest::CBusinessTest::TearDown();
    }

    // Rows of the operation log written since the call that returned `before`.
    std::vector<tagOperationLog> RowsSince(size_t before)
    {
        // Waits for the queued rows first; otherwise a row still on its way would be missed. The
        // clamp below yields an empty list if there are fewer rows than before.
        EXPECT_TRUE(m_core.SettleLogs());
        std::vector<tagOperationLog> rows = m_core.OperationRows();
        return std::vector<tagOperationLog>(rows.begin() + long(std::min(before, rows.size())), rows.end());
    }

    // A stretch of the DVR's first camera recorded yesterday (device local time), at least a minute.
    long RecordedMoment()
    {
        devsim::CSimDevice* dvr = m_core.Sim().Find("DVR-Lobby");
        // The device's own clock decides what yesterday is, since the recordings are laid out in
        // its time.
        const int64_t now = dvr->DeviceNow();
        // The window starts an hour after yesterday's midnight and lasts four hours, normally
        // 01:00 to 05:00. Both ends are kept in the fixture because FindRecordings() searches the
        // same window.
        m_from = long(kxwire::LocalDayStart(now, -1) + 3600);
        m_to = long(m_from + 4 * 3600);
        for (const devsim::RecFile& file : dvr->Recordings().Files("", 1, m_from, m_to, now))
        {
            // A recording that began before the window is skipped, and one under 60 seconds is too
            // short for the later jump of 20 seconds to stay inside it.
            if (file.begin >= m_from && file.end - file.begin >= 60)
            {
                // Five seconds into the file: one that begins at 01:10:00 gives 01:10:05.
                return long(file.begin + 5);
            }
        }
        // No suitable recording; FindRecordings() turns this into a failed assertion.
        return -1;
    }

    // The playback of the DVR's first camera, its recordings of yesterday found.
    void FindRecordings(CPlaybackRemote& remote, long& moment)
    {
        // Has to come first, as it also sets the window used by the search below. The moment goes
        // out by reference because a function with ASSERT checks must return void.
        moment = RecordedMoment();
        ASSERT_GT(moment, 0);
        // Binds the playback to the camera. The search needs it, and so do the wrappers later: an
        // unbound playback is refused.
        remote.SetStream(m_lobby);
        std::vector<CPlaybackFile*> files;
        ASSERT_TRUE(remote.FindRocordFiles(files, m_from, m_to, 255, LockedType::ALL, "")) << remote.GetLastErrorCode();
        ASSERT_FALSE(files.empty());
        // Taken from the last file in the list, to give the tests a moment that lies beyond the
        // recordings.
        m_lastEnd = files.back()->m_tEnd;
    }

    void SpaceFree(uint64_t bytes)
    {
        // Replaces the real disk query with one that reports a 100 GiB disk and the given free
        // bytes. The 0 returned means success; a test that wants a failure returns -1.
        DiskSpace::SetSpaceQuery([bytes](const char*, uint64_t* total, uint64_t* free) {
            *total = 100 * 1024 * kMiB;
            *free = bytes;
            return 0;
        });
    }

    // The facade's error sentence for the object's last error.
    template <typename T>
    QString ErrorOf(T object, const QString& subject, const QString& action)
    {
        // The 64-bit error holds two 32-bit numbers, which the facade takes apart:
        // 0x0000000200000010 becomes 2 and 16. Call this before the object is used again, while
        // the error is still that of the failed call.
        const uint64_t error = object->GetLastErrorCode();
        return m_facade->GetLastErrorInfo(unsigned(error >> 32), unsigned(error & 0xFFFFFFFFu), subject, action);
    }

    CHandle<CStream> m_gate;
    CHandle<CStream> m_lobby;
    long m_from = 0;
    long m_to = 0;
    long m_lastEnd = 0;  // end of the last recording found
};

TEST_F(PlayWrappersTest, AStartedPreviewWritesOneRowAndAFailedOneNone)
{
    CTestVideoSink sink;
    CHandle<CStream> none;
    CPreviewStream pane;
    size_t before = m_core.OperationRows().size();
    // A missing preview object or an empty camera handle gives false and leaves neither a row nor
    // a sentence.
    EXPECT_FALSE(g_StartPreview(nullptr, m_gate, sink.Handle(), nullptr));
    EXPECT_FALSE(g_StartPreview(&pane, none, sink.Handle(), nullptr));
    EXPECT_TRUE(RowsSince(before).empty());
    EXPECT_TRUE(Told().isEmpty());

    before = m_core.OperationRows().size();
    ASSERT_TRUE(g_StartPreview(&pane, m_gate, sink.Handle(), nullptr)) << pane.GetLastErrorCode();
    // Two pictures, not just a true return, show that the stream really runs into the sink.
    EXPECT_TRUE(WaitFor([&] { return sink.Pull() >= 2; })) << "the pictures reach the sink under the handle";
    std::vector<tagOperationLog> rows = RowsSince(before);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].LogType, 200);
    EXPECT_STREQ(rows[0].Content, "Start Preview");
    EXPECT_EQ(rows[0].StreamLSH, m_gate->GetLSH());
    EXPECT_EQ(rows[0].GroupLSH, m_core.Group()->GetLSH());
    EXPECT_TRUE(Told().isEmpty());
    pane.StopPreview();

    // The camera's device is gone: the start fails with the preview's own error.
    m_core.Device("IPC-Gate")->Logout();
    before = m_core.OperationRows().size();
    CPreviewStream other;
    EXPECT_FALSE(g_StartPreview(&other, m_gate, sink.Handle(), nullptr));
    EXPECT_TRUE(RowsSince(before).empty());
    // The list holds all sentences told so far, so this also shows that the earlier calls told
    // nothing.
    EXPECT_EQ(Told(), QStringList{ErrorOf(&other, Name(m_gate), QStringLiteral("starts preview failed."))});
    // The sentence above is built with the facade itself; this literal beginning pins the wording
    // independently of it.
    EXPECT_TRUE(Told().front().startsWith(Name(m_gate) + " starts preview failed. Error code is "));
    EXPECT_EQ(Notice(), Told().front());
}

TEST_F(PlayWrappersTest, RemotePlaybackStartsJumpsAndStops)
{
    CTestVideoSink sink;
    CPlaybackRemote remote;
    long moment = 0;
    FindRecordings(remote, moment);
    // The client log lines end with the camera's key, which ties the counts below to this camera.
    const std::string key = std::to_string(m_lobby->GetLSH());

    // Without an object each wrapper returns false, and these calls add nothing to the counts
    // under the camera's key.
    EXPECT_FALSE(g_StartRemotePlayback(nullptr, sink.Handle(), moment, nullptr));
    EXPECT_FALSE(g_StopRemotePlayback(nullptr));
    EXPECT_FALSE(g_RemotePlaybackByTime(nullptr, moment, nullptr));

    ASSERT_TRUE(g_StartRemotePlayback(&remote, sink.Handle(), moment, nullptr)) << remote.GetLastErrorCode();
    EXPECT_TRUE(WaitFor([&] { return sink.Pull() >= 2; }));
    // The moment lies 5 seconds into a recording of at least 60, so the target, at 25 seconds, is
    // still recorded.
    EXPECT_TRUE(g_RemotePlaybackByTime(&remote, moment + 20, nullptr));
    EXPECT_TRUE(Told().isEmpty());

    // A moment after the last recording: refused without a word.
    EXPECT_FALSE(g_RemotePlaybackByTime(&remote, m_lastEnd + 60, nullptr));
    // The lower half of the error is compared alone. This number marks the failure that the
    // wrapper keeps to itself.
    EXPECT_EQ(remote.GetLastErrorCode() & 0xFFFFFFFFu, 16u);
    EXPECT_TRUE(Told().isEmpty());
    EXPECT_EQ(Notice(), QString());

    // Any other failure of a jump is told.
    ASSERT_TRUE(g_StartRemotePlayback(&remote, sink.Handle(), moment, nullptr));
    EXPECT_FALSE(g_RemotePlaybackByTime(&remote, -1, nullptr));
    // A failed jump is told without the camera's name, hence the empty subject. Being the sole
    // entry, it confirms that the previous refusal was silent.
    EXPECT_EQ(Told(), QStringList{ErrorOf(&remote, QString(), QStringLiteral("Start remote playback failed!"))});

    EXPECT_TRUE(g_StopRemotePlayback(&remote));
    EXPECT_FALSE(remote.IsPlaying());
    EXPECT_TRUE(g_StopRemotePlayback(&remote)) << "also when nothing plays";

    const std::string log = m_core.ClientLog();
    // Two successful starts were made. The three jumps with an object are the one of 20 seconds,
    // the one past the last recording and the one to -1; they end in one success line, no closing
    // line and one failure line.
    EXPECT_EQ(Count(log, "[g_StartRemotePlayback]Start Remote Playback [In] " + key), 2u);
    EXPECT_EQ(Count(log, "[g_StartRemotePlayback]Start Remote Playback [Out] Success " + key), 2u);
    EXPECT_EQ(Count(log, "[g_RemotePlaybackByTime]Remote Playback by time[In] " + key), 3u);
    EXPECT_EQ(Count(log, "[g_RemotePlaybackByTime]Remote Playback by time[Out] Success " + key), 1u);
    EXPECT_EQ(Count(log, "[g_RemotePlaybackByTime]Remote Playback by time[Out] Fail " + key), 1u)
        << "the jump without recording wrote no failure line";
}

TEST_F(PlayWrappersTest, RemotePlaybackNeedsItsRight)
{
    CTestVideoSink sink;
    CPlaybackRemote remote;
    long moment = 0;
    FindRecordings(remote, moment);
    // The recordings are searched before the switch of user, so the operator's missing right is
    // met first in the wrappers.
    ASSERT_TRUE(m_core.LoginAs("Operator 1"));
    EXPECT_FALSE(g_StartRemotePlayback(&remote, sink.Handle(), moment, nullptr));
    EXPECT_FALSE(remote.IsPlaying()) << "refused before the media call";
    EXPECT_FALSE(g_RemotePlaybackByTime(&remote, moment, nullptr));
    const QString refusal = Name(m_lobby) + " No remote playback privilege.";
    // Each refused call tells its own sentence, even when it repeats the one before.
    EXPECT_EQ(Told(), (QStringList{refusal, refusal}));

    // A playback not bound to a camera: false, nothing told.
    CPlaybackRemote unbound;
    EXPECT_FALSE(g_StartRemotePlayback(&unbound, sink.Handle(), moment, nullptr));
    EXPECT_EQ(Told().size(), 2);
    // The right and the camera are checked ahead of the entry line, so refused starts leave no
    // trace of a beginning.
    EXPECT_EQ(m_core.ClientLog().find("Start Remote Playback [In]"), std::string::npos);
}

TEST_F(PlayWrappersTest, APlaybackSnapshotWithTooLittleSpaceStopsBeforeTheMediaCall)
{
    CPlaybackRemote remote;
    long moment = 0;
    FindRecordings(remote, moment);
    // Not playing, and the operator lacks the snapshot right: either would be told after the check.
    ASSERT_TRUE(m_core.LoginAs("Operator 1"));
    // The limit is 512 MiB, that is 536870912 bytes. One byte less is refused here, while exactly
    // that amount passes the check further down.
    const struct
    {
        const char* name;
        bool fail;
        uint64_t free;
        QString told;
    } rows[] = {
        {"hundred_mib", false, 100 * kMiB, QStringLiteral("The space of hard drive is not enough.")},
        {"one_byte_short", false, 512 * kMiB - 1, QStringLiteral("The space of hard drive is not enough.")},
        {"query_failed", true, 0, QStringLiteral("Get hard device information failed.")},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        if (row.fail)
        {
            // A failing query has its own sentence and must not be taken for a full disk.
            DiskSpace::SetSpaceQuery([](const char*, uint64_t*, uint64_t*) { return -1; });
        }
        else
        {
            SpaceFree(row.free);
        }
        const int before = Told().size();
        // The error is cleared and the path marked beforehand, so that either changing would
        // betray a media call or an early write to the path.
        remote.SetLastErrorCode(0);
        QString path = QStringLiteral("untouched");
        EXPECT_FALSE(g_RemotePlayback_Snapshot(&remote, path, nullptr));
        // Sentences add up over the loop, so each row compares just those told since its own
        // start.
        EXPECT_EQ(Told().mid(before), QStringList{row.told});
        EXPECT_EQ(path, QStringLiteral("untouched"));
        EXPECT_EQ(remote.GetLastErrorCode(), 0u) << "no media call";
    }
    EXPECT_EQ(KestrelTest::CountRows("TInfo_SnapshotFile"), 0);

    // Enough space: now the right is asked.
    SpaceFree(512 * kMiB);
    QString path;
    // With exactly 512 MiB free the space check lets the call through, and the next obstacle, the
    // missing right, is told.
    EXPECT_FALSE(g_RemotePlayback_Snapshot(&remote, path, nullptr));
    EXPECT_EQ(Told().back(), Name(m_lobby) + " No snapshot privilege.");
    EXPECT_FALSE(g_RemotePlayback_Snapshot(nullptr, path, nullptr));
}

TEST_F(PlayWrappersTest, ASavedPlaybackSnapshotIsLoggedAtTheFilesTime)
{
    CTestVideoSink sink;
    CPlaybackRemote remote;
    long moment = 0;
    FindRecordings(remote, moment);
    SpaceFree(4096 * kMiB);

    // Not playing: the media call fails and is told with the camera's name.
    QString path;
    EXPECT_FALSE(g_RemotePlayback_Snapshot(&remote, path, nullptr));
    EXPECT_EQ(Told(), QStringList{ErrorOf(&remote, Name(m_lobby), QStringLiteral("Snapshot failed."))});

    ASSERT_TRUE(g_StartRemotePlayback(&remote, sink.Handle(), moment, nullptr));
    ASSERT_TRUE(WaitFor([&] { return sink.Pull() >= 2; }));
    // The row is made after the file's second has passed, so the two times differ.
    BusinessTest::CHookTranslator late("Remote Playback Snapshot", [&] {
        // Waits inside the wrapper until the clock has left the second in which the file was
        // created. If that was second 100, the row is made at 101 or later, so a HappenTime of 100
        // can come from the file alone.
        const time_t created = remote.GetPlayer().GetLastSnapshot().CreateTime;
        EXPECT_TRUE(WaitFor([&] { return time(nullptr) > created; }));
    });
    const size_t before = m_core.OperationRows().size();
    ASSERT_TRUE(g_RemotePlayback_Snapshot(&remote, path, nullptr)) << remote.GetLastErrorCode();
    // Proves that the delay really took place; without it the two times might agree by chance.
    EXPECT_TRUE(late.Ran());
    const tagSnapshotFileData shot = remote.GetPlayer().GetLastSnapshot();
    EXPECT_EQ(path, QString::fromStdString(shot.FilePath));
    EXPECT_TRUE(QFileInfo(path).isFile());
    const std::vector<tagOperationLog> rows = RowsSince(before);
    ASSERT_EQ(rows.size(), 1u);
    const tagOperationLog& row = rows[0];
    EXPECT_EQ(row.DeviceLSH, unsigned(-1));
    EXPECT_EQ(row.GroupLSH, m_core.Group()->GetLSH());
    EXPECT_EQ(row.StreamLSH, m_lobby->GetLSH());
    // The row takes the time of the file, not the time at which it was written.
    EXPECT_EQ(row.HappenTime, shot.CreateTime);
    EXPECT_EQ(row.LogType, 806);
    EXPECT_STREQ(row.Content, "Remote Playback Snapshot");
    EXPECT_TRUE(row.IsSnapshot);
    // Needed for the next comparison to mean anything: two unset keys would be equal as well.
    EXPECT_NE(shot.LSH, unsigned(-1)) << "the file was registered";
    EXPECT_EQ(row.SnapShotFileLSH, shot.LSH);
    EXPECT_FALSE(row.IsClip);
    EXPECT_EQ(row.ClipFileLSH, unsigned(-1));
    // The one sentence is from the failed attempt before the playback started.
    EXPECT_EQ(Told().size(), 1) << "nothing more told";
    g_StopRemotePlayback(&remote);
}

TEST_F(PlayWrappersTest, ExceptionNoticesNameTheCamera)
{
    CHandle<CStream> none;
    // A fixed name lets the expected sentences below be written out in full.
    ASSERT_TRUE(m_gate->SetName("Door 3"));
    const struct
    {
        const char* name;
        CHandle<CStream>* stream;
        int type;
        QStringList told;
    } rows[] = {
        {"download", &m_gate, 1, {"Exception occurs while camera Door 3 download, stop download!"}},
        {"playback", &m_gate, 0, {"Exception occurs while camera Door 3 playback, stop playback!"}},
        {"other_type", &m_gate, 5, {}},
        {"empty_entry", &none, 1, {}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        const int before = Told().size();
        // The types are cast from plain numbers, so the table can also pass 5, which is met with
        // silence, just like an empty handle.
        g_EventInfoException(*row.stream, static_cast<UI_Exception_Type>(row.type), nullptr);
        EXPECT_EQ(Told().mid(before), row.told);
    }
}
}  // namespace

// The preview frame base and its two observers against the emulator: the preview's states reach
// the frame once per loss and recovery, never for a camera entry that is gone; talk states reach
// every frame that shows the talking camera; a finished record file is logged and told.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QMetaType>
#include <QRegularExpression>
#include <QtTest/QTest>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "BasePreviewPlayFrame.h"
#include "BusinessTestSupport.h"
#include "TestSupport.h"
#include "TestVideoSink.h"
#include "VoiceIntercom.h"

namespace {
using namespace Kestrel;
using KestrelTest::WaitFor;
using KestrelUiTest::CTestVideoSink;

// A frame that records the talk states it is given.
class CTalkFrame : public CBasePreviewPlayFrame
{
public:
    // Records the state and then calls the base, which sends SignalUpdateTalkState; without that
    // call the listeners of the signal would get nothing.
    void SetVoiceTalkState(CObservableStreamVoiceIntercom::StateType state, unsigned int key) override
    {
        talk.emplace_back(int(state), key);
        CBasePreviewPlayFrame::SetVoiceTalkState(state, key);
    }
    CPreviewStream* Preview() const { return PreviewStreamMgr()->GetPreviewStream(); }

    std::vector<std::pair<int, unsigned>> talk;
};

class PreviewFrameTest : public BusinessTest::CBusinessTest
{
protected:
    void SetUp() override
    {
        BusinessTest::CBusinessTest::SetUp();
        // A failed ASSERT in the base's SetUp only leaves that function, so the failure has to be
        // asked for here before the core is used.
        if (HasFatalFailure())
        {
            return;
        }
        m_gate = m_core.Stream("IPC-Gate", 1);
        m_lobby = m_core.Stream("DVR-Lobby", 1);
    }
    void TearDown() override
    {
        // Ends a talk that a test body may have left running, before the base takes its own setup
        // down. This runs after a failed test as well.
        CSingleton<CStreamVoiceIntercom>::Instance()->StopVoice(m_gate, false);
        BusinessTest::CBusinessTest::TearDown();
    }

    // Starts the frame's preview of the camera into a sink of its own.
    void Show(CTalkFrame& frame, const CHandle<CStream>& camera)
    {
        // The fixture keeps the sink, so it outlives the frames, which are local to the test
        // bodies.
        m_sinks.push_back(std::make_unique<CTestVideoSink>());
        frame.Preview()->SetParem(camera);
        // A failed ASSERT returns from Show only; the calling test body goes on.
        ASSERT_TRUE(frame.Preview()->StartPreview(m_sinks.back()->Handle())) << frame.Preview()->GetLastErrorCode();
    }

    CHandle<CStream> m_gate;
    CHandle<CStream> m_lobby;
    std::vector<std::unique_ptr<CTestVideoSink>> m_sinks;
};

TEST_F(PreviewFrameTest, TheStateTypesTravelQueuedByName)
{
    CTalkFrame frame;
    // A queued signal needs its argument types registered under the names used in the signal, here
    // without the outer namespace. An unknown name would lose the delivery at run time.
    EXPECT_TRUE(QMetaType::fromName("CPreviewStream::StateType").isValid());
    EXPECT_TRUE(QMetaType::fromName("CStreamVoiceIntercom::StateType").isValid());
}

TEST_F(PreviewFrameTest, LossesAndRecoveriesReachTheFrameOnceEach)
{
    // 8 is a loss, 7 a recovery and 2 a stop. A loss passes only if none is pending, a recovery
    // only if one is, and a stop passes and clears it. In {8, 7, 2, 7} the last 7 finds no loss
    // and is dropped. In the last row 1 and 3 do not clear the loss, so the second 8 is dropped,
    // and so is the second 7.
    const struct
    {
        const char* name;
        std::vector<int> notified;
        std::vector<int> received;
    } rows[] = {
        {"repeated_losses_and_recoveries", {8, 8, 8, 7, 7, 8}, {8, 7, 8}},
        {"a_stop_resets_the_condition", {8, 2, 8}, {8, 2, 8}},
        {"a_recovery_without_a_loss", {7, 7}, {}},
        {"a_stop_after_a_recovery", {8, 7, 2, 7}, {8, 7, 2}},
        {"other_states_pass_between", {8, 1, 3, 8, 9, 7, 10, 7}, {8, 1, 3, 9, 7, 10}},
    };
    const uint gateKey = m_gate->GetLSH();
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A new frame for each row starts without a pending loss, so the rows do not depend on
        // each other.
        CTalkFrame frame;
        frame.Preview()->SetParem(m_gate);
        std::vector<int> received;
        bool keysRight = true;
        // Declared after the variables the lambda captures and so destroyed before them, which
        // ends the connection while they still exist. It lives in the test's thread, so the queued
        // lambda runs there and the captures need no lock.
        QObject receiver;
        QObject::connect(
            frame.PreviewStreamMgr(), &CPreviewStreamMgr::UpdatePlayStateSig, &receiver,
            [&](CPreviewStream::StateType state, uint key) {
                received.push_back(int(state));
                keysRight = keysRight && key == gateKey;
            },
            Qt::QueuedConnection);
        // Notified from a core thread; the volume change closes the row (it always passes).
        std::thread notifier([&] {
            for (int state : row.notified)
            {
                frame.Preview()->NotifyObservers(state, nullptr);
            }
            // Being sent last, this state shows that nothing more is to come. Without it a row
            // that expects nothing, such as {7, 7}, would pass before a wrong state had time to
            // arrive.
            frame.Preview()->NotifyObservers(CObservablePreview::STATE_VOLUME_CHANGED, nullptr);
        });
        notifier.join();
        std::vector<int> expected = row.received;
        expected.push_back(CObservablePreview::STATE_VOLUME_CHANGED);
        // Waiting for at least the expected count lets surplus states show up in the comparison
        // below.
        ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() >= expected.size(); }, 10000));
        EXPECT_EQ(received, expected);
        EXPECT_TRUE(keysRight);
    }
}

TEST_F(PreviewFrameTest, NothingIsPassedOnOnceTheCameraEntryIsGone)
{
    CTalkFrame frame;
    Show(frame, m_gate);
    int received = 0;
    // The receiver is the sender itself, so the default connection calls the lambda directly when
    // the state is sent from its own thread, and the counter can be read right after.
    QObject::connect(frame.PreviewStreamMgr(), &CPreviewStreamMgr::UpdatePlayStateSig, frame.PreviewStreamMgr(),
                     [&](CPreviewStream::StateType, uint) { ++received; });
    frame.Preview()->NotifyObservers(CObservablePreview::STATE_SOUND_OPENED, nullptr);
    EXPECT_EQ(received, 1);

    m_core.Group()->Delete(m_gate);
    // The rule under test is about an empty camera handle, so the states are sent only once the
    // preview has lost its entry.
    ASSERT_TRUE(WaitFor([&] { return frame.Preview()->GetStream().IsEmpty(); }));
    // Drops whatever the deletion itself may have raised.
    received = 0;
    for (int state : {8, 7, 1, 2, 9})
    {
        frame.Preview()->NotifyObservers(state, nullptr);
    }
    EXPECT_EQ(received, 0);
    EXPECT_TRUE(frame.GetHStream().IsEmpty());
}

TEST_F(PreviewFrameTest, TheFrameShowsItsCameraOnlyWhilePreviewing)
{
    CTalkFrame frame;
    frame.Preview()->SetParem(m_gate);
    EXPECT_TRUE(frame.GetHStream().IsEmpty()) << "bound, not previewing";
    Show(frame, m_gate);
    EXPECT_EQ(frame.GetHStream(), m_gate);
    // The picture's own time, as the fisheye dialog asks for it by name.
    ASSERT_TRUE(WaitFor([&] { return frame.PreviewStreamMgr()->getOSDTime() > 0; }));
    QString text;
    // The call goes by the method's name, so renaming it or changing its QString result would fail
    // here at run time and not in the compiler.
    ASSERT_TRUE(QMetaObject::invokeMethod(&frame, "getOSDTime", Qt::DirectConnection, Q_RETURN_ARG(QString, text)));
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(text).hasMatch())
        << text.toStdString();
    frame.Preview()->StopPreview();
    EXPECT_TRUE(frame.GetHStream().IsEmpty());
}

TEST_F(PreviewFrameTest, TalkStatesReachEveryFrameThatShowsTheCamera)
{
    // Held by pointer, because the test destroys this frame while its camera talks.
    auto first = std::make_unique<CTalkFrame>();
    CTalkFrame second;
    CTalkFrame other;
    CTalkFrame idle;
    Show(*first, m_gate);
    Show(second, m_gate);
    Show(other, m_lobby);
    const unsigned gateKey = m_gate->GetLSH();
    std::vector<std::pair<int, unsigned>> signalled;
    QObject::connect(&second, &CBasePreviewPlayFrame::SignalUpdateTalkState, &second,
                     [&](CStreamVoiceIntercom::StateType state, uint key) { signalled.emplace_back(int(state), key); });

    ASSERT_TRUE(first->SoundTalkMgr()->StartVoiceTalk(m_gate)) << Told().join("; ").toStdString();
    // The second frame knows of the talk at once although the first one started it: the answer
    // goes by the camera and not by the frame that asked.
    EXPECT_TRUE(second.SoundTalkMgr()->IsVoiceTalk(m_gate));
    const std::pair<int, unsigned> started(CObservableStreamVoiceIntercom::STATE_STREAM_VOICE_START, gateKey);
    // The talk states are waited for with the event loop running, in the starting frame as well as
    // in the other one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.talk.size() == size_t(1); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->talk.size() == size_t(1); }, 10000));
    EXPECT_EQ(first->talk.front(), started);
    EXPECT_EQ(second.talk.front(), started);
    ASSERT_EQ(signalled.size(), 1u) << "the base's signal";
    EXPECT_EQ(signalled.front(), started);
    // One of these frames shows another camera and one shows none, so the state must have passed
    // both by.
    EXPECT_TRUE(other.talk.empty());
    EXPECT_TRUE(idle.talk.empty());

    // A frame that goes while its camera talks stops the talk; the other frame learns it.
    first.reset();
    EXPECT_FALSE(second.SoundTalkMgr()->IsVoiceTalk(m_gate));
    const std::pair<int, unsigned> stopped(CObservableStreamVoiceIntercom::STATE_STREAM_VOICE_STOP, gateKey);
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.talk.size() == size_t(2); }, 10000));
    EXPECT_EQ(second.talk.back(), stopped);
    EXPECT_TRUE(other.talk.empty());
    EXPECT_TRUE(Told().isEmpty());
    EXPECT_FALSE(second.SoundTalkMgr()->StartVoiceTalk(CHandle<CStream>()));
}

TEST_F(PreviewFrameTest, AFailedTalkIsToldWithTheIntercomsError)
{
    CTalkFrame frame;
    Show(frame, m_gate);
    // Logging the device out makes the start of the talk fail.
    m_core.Device("IPC-Gate")->Logout();
    EXPECT_FALSE(frame.SoundTalkMgr()->StartVoiceTalk(m_gate));
    ASSERT_EQ(Told().size(), 1);
    // The code holds two 32-bit halves: the upper one is shifted down for the first argument and
    // the lower one is masked for the second. A value of 0x0000000300000007, for example, would
    // give 3 and 7.
    const uint64_t error = CSingleton<CVoiceIntercom>::Instance()->GetLastErrorCode();
    EXPECT_EQ(Told().front(), m_facade->GetLastErrorInfo(unsigned(error >> 32), unsigned(error & 0xFFFFFFFFu),
                                                         QString(), QStringLiteral("Start voice talking failed.")));
    EXPECT_TRUE(frame.talk.empty());
}

TEST_F(PreviewFrameTest, EachFinishedRecordFileIsLoggedAndToldOnceInTurn)
{
    CTalkFrame frame;
    frame.SetPreviewRecordFinishFile();
    // The log is settled before the rows are counted, so a late row of an earlier action is not
    // taken for one of the records below.
    ASSERT_TRUE(m_core.SettleLogs());
    const size_t before = m_core.OperationRows().size();
    EXPECT_TRUE(Notice().isEmpty()) << "no file yet";

    Show(frame, m_gate);
    CTestVideoSink& sink = *m_sinks.back();
    ASSERT_TRUE(WaitFor([&] { return sink.Pull() >= 2; }));
    // What the preview reported with each state 5, copied on the recorder's thread.
    std::mutex mutex;
    // m_struLastClip holds a single clip and the next record replaces it, so it is copied while
    // its state is being reported. The lock is needed because the test's thread reads the size
    // meanwhile.
    std::vector<tagClipFileData> clips;
    QObject::connect(
        frame.PreviewStreamMgr(), &CPreviewStreamMgr::UpdatePlayStateSig, &frame,
        [&](CPreviewStream::StateType state, uint) {
            if (state == CObservablePreview::STATE_CLIP_REGISTERED)
            {
                std::lock_guard<std::mutex> lock(mutex);
                clips.push_back(frame.Preview()->m_struLastClip);
            }
        },
        Qt::DirectConnection);
    auto finishedClips = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        return clips.size();
    };
    int finished = 0;
    // This count rises only when the event loop runs, so it tells when the GUI thread has received
    // both reports, while finishedClips tells when the recorder has sent them.
    QObject::connect(
        frame.PreviewStreamMgr(), &CPreviewStreamMgr::UpdatePlayStateSig, &frame,
        [&](CPreviewStream::StateType state, uint) { finished += state == CObservablePreview::STATE_CLIP_REGISTERED; },
        Qt::QueuedConnection);
    // Two files finish before the GUI thread gets to the first.
    for (size_t file = 1; file <= 2; ++file)
    {
        ASSERT_TRUE(frame.Preview()->StartRecord()) << frame.Preview()->GetLastErrorCode();
        const int pulled = sink.Pull();
        // At least 30 further pulls give the file some video before it is closed.
        ASSERT_TRUE(WaitFor([&] { return sink.Pull() >= pulled + 30; }));
        frame.Preview()->m_record.StopRecord();
        // The next record starts only after this file was reported, so clips keeps the order of
        // the files.
        ASSERT_TRUE(WaitFor([&] { return finishedClips() == file; }, std::chrono::seconds(15)));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished == 2; }, 15000));
    // Three calls meet two files. The surplus call must add nothing, so the log grows by exactly
    // four rows, a start and a stop for each file.
    frame.SetPreviewRecordFinishFile();
    frame.SetPreviewRecordFinishFile();
    frame.SetPreviewRecordFinishFile();  // nothing left

    ASSERT_TRUE(m_core.SettleLogs());
    std::vector<tagOperationLog> rows = m_core.OperationRows();
    // The rows from before the records are cut off, so the indexes below start at the first
    // record's row.
    rows.erase(rows.begin(), rows.begin() + long(before));
    ASSERT_EQ(rows.size(), 4u);
    for (size_t file = 0; file < 2; ++file)
    {
        SCOPED_TRACE(file);
        const tagClipFileData& clip = clips[file];
        // Starts and stops alternate: file 0 has rows 0 and 1, file 1 has rows 2 and 3.
        const tagOperationLog& start = rows[2 * file];
        const tagOperationLog& stop = rows[2 * file + 1];
        EXPECT_EQ(start.LogType, 205);
        EXPECT_STREQ(start.Content, "Start Preview Record");
        EXPECT_EQ(start.HappenTime, clip.FileStartTime);
        EXPECT_FALSE(start.IsClip);
        EXPECT_EQ(stop.LogType, 206);
        EXPECT_STREQ(stop.Content, "Stop Preview Record");
        EXPECT_EQ(stop.HappenTime, clip.FileStopTime);
        EXPECT_TRUE(stop.IsClip);
        // Had the clip been read late from m_struLastClip, both stop rows would carry the second
        // file's number.
        EXPECT_EQ(stop.ClipFileLSH, clip.LSH) << "each file once, the first too";
        for (const tagOperationLog* row : {&start, &stop})
        {
            EXPECT_EQ(row->DeviceLSH, unsigned(-1));
            EXPECT_EQ(row->GroupLSH, m_core.Group()->GetLSH());
            EXPECT_EQ(row->StreamLSH, m_gate->GetLSH());
            EXPECT_FALSE(row->IsSnapshot);
        }
    }
    // Unless the two numbers differ, the comparison of ClipFileLSH above could not tell the files
    // apart.
    EXPECT_NE(clips[0].LSH, clips[1].LSH);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Notice().contains(QFileInfo(clips[1].FilePath).fileName()); }, 5000));
}
}  // namespace

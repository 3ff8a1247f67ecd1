// The server configuration dialog against the emulator's stream-media server, whose management port
// is the fixed 11119: the program runs alone and skips when the port is taken.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QStandardItemModel>
#include <QTabWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ostream>

#include "DevSimConfig.h"
#include "GroupDataProcess.h"
#include "GroupMgr.h"
#include "ModelManager.h"
#include "GroupModel.h"
#include "PreviewStream.h"
#include "RealStream.h"
#include "SMSConfigDlg.h"
#include "SMSFixture.h"
#include "SMSManage.h"
#include "SimStreamServer.h"
#include "StreamClient.h"
#include "TestSupport.h"
#include "TestVideoSink.h"
#include "ToolTip.h"
#include "UiTestHelpers.h"

namespace SMSTest {
namespace {
using namespace Kestrel;

// The silence clock of the live streams, moved on by the test.
std::atomic<int64_t> g_skipSeconds{0};
// Real steady time in seconds plus the seconds skipped so far: with 30 skipped, a stream sees 30
// seconds more than have passed.
int64_t SkippingNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
               .count() +
           g_skipSeconds.load();
}

// Adds the relay and one camera, DVR-Lobby, to the server fixture. Both handles are checked in
// SetUp, so the tests use them without asking again.
class SMSConfigTest : public CSMSFixture
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.configure = [](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == "SMS-Relay")
                {
                    // The client asks for the server's state at this fixed port, so the emulated
                    // server has to listen there and not at a port of the emulator's choice.
                    device.privatePort = CSMS::kStatePort;
                }
            }
        };
        return options;
    }
    void SetUp() override
    {
        // Asked before the base SetUp starts the emulator, which would take the port itself.
        // googletest still runs TearDown after a skip, so TearDown has to cope with members that
        // were never set.
        if (!KestrelTest::LoopbackPortFree(CSMS::kStatePort))
        {
            GTEST_SKIP() << "port 11119 is taken";
        }
        CSMSFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function; without this check
        // the setup would go on with a half-built core.
        ASSERT_FALSE(HasFatalFailure());
        m_relay = AddRelay();
        ASSERT_FALSE(m_relay.IsEmpty());
        m_lobby = m_core.Stream("DVR-Lobby", 1);
        ASSERT_FALSE(m_lobby.IsEmpty());
    }
    void TearDown() override
    {
        // The clock is shared by all streams and would stay moved for the next test.
        CRealStream::SetClock(nullptr);
        if (m_pPane != nullptr)
        {
            // The preview ends while the core and the emulator, which the base TearDown takes
            // down, still exist.
            m_pPane->StopPreview();
            m_pPane.reset();
        }
        CSMSFixture::TearDown();
    }
    devsim::CSimStreamServer* Relay() { return m_core.Sim().StreamServer("SMS-Relay"); }
    // The table row of DVR-Lobby's first camera.
    static int LobbyRow(CSMSConfigDlg& dialog)
    {
        QStandardItemModel* cameras = dialog.CameraModel();
        for (int row = 0; row < cameras->rowCount(); ++row)
        {
            // The camera is found by its data, not by its place in the table. The result is -1
            // when the group shown does not hold it, so it must be checked or known to be there
            // before use as a row.
            if (cameras->index(row, 0).data(Qt::UserRole).toInt() == 0)
            {
                return row;
            }
        }
        return -1;
    }
    // The order here is listen, upper, lower, while GetRemoteConfig fills lower, upper, listen.
    // All three are integers, so a swap would compile.
    static void SetPorts(CSMSConfigDlg& dialog, int listen, int upper, int lower)
    {
        dialog.Form().m_pListenLEdit->setText(QString::number(listen));
        dialog.Form().m_pUPoolLEdit->setText(QString::number(upper));
        dialog.Form().m_pLPoolLEdit->setText(QString::number(lower));
    }
    void ReadPorts(uint16_t& lower, uint16_t& upper, uint16_t& listen)
    {
        // The fatal assertion needs a void function, hence the reference parameters. It does not
        // end the calling test; after a failure the checks on the ports there fail as well.
        ASSERT_TRUE(m_relay->GetRemoteConfig(lower, upper, listen));
    }

    CHandle<CSMS> m_relay;
    CHandle<CStream> m_lobby;
    std::unique_ptr<CPreviewStream> m_pPane;
    KestrelUiTest::CTestVideoSink m_sink;
};

TEST_F(SMSConfigTest, RefusedPortsKeepTheBindingsAndTheServerUnchanged)
{
    const uint16_t rtsp = Relay()->RtspPort();
    struct Refusal
    {
        const char* name;
        int listen;
        int upper;
        int lower;
        const char* notice;   // a notice, or null
        const char* tooltip;  // the tool tip at the listen port, or null
        bool event;
    };
    // 1199 - 1000 = 199 is one short of the smallest width. Equal limits, 0 wide, are not reported
    // as too narrow: the save itself fails, which gives another notice and also an event. Port 553
    // is just below the range and is told by a tool tip instead of a notice.
    const Refusal cases[] = {
        {"pool_199_wide", rtsp, 1199, 1000, "PortPool interval can not be less than 200.", nullptr, false},
        {"pool_limits_equal", rtsp, 1000, 1000, "Save port pool parameters failed!", nullptr, true},
        {"listen_553", 553, 1200, 1000, nullptr, "Port No. ranges from 554 to 65535.", false},
        {"listen_private", 11119, 1200, 1000, "Listen port cannot be same as private port.", nullptr, false},
    };
    for (const Refusal& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_notices.clear();
        // Events add up over the cases, so each case compares with the count at its start; the
        // notices are cleared instead.
        const size_t events = m_events.Texts().size();
        CSMSConfigDlg dialog(m_relay, nullptr);
        dialog.show();
        EXPECT_EQ(dialog.Form().m_pListenLEdit->text(), QString::number(rtsp));
        EXPECT_EQ(dialog.Form().m_pUPoolLEdit->text(), QString::number(devsim::CSimStreamServer::kDefaultPoolUpper));
        EXPECT_EQ(dialog.Form().m_pLPoolLEdit->text(), QString::number(devsim::CSimStreamServer::kDefaultPoolLower));
        EXPECT_FALSE(dialog.Form().m_pPPortLEdit->isVisible());
        const int row = LobbyRow(dialog);
        ASSERT_GE(row, 0);
        // A tick is pending together with the bad ports, so the test sees that a refused port also
        // holds back the binding.
        dialog.CameraModel()->item(row, 0)->setCheckState(Qt::Checked);
        // Moves away from the first tab, so that the later check for tab 0 proves the dialog went
        // back to the ports.
        dialog.Form().m_ptabWidget->setCurrentIndex(1);
        SetPorts(dialog, c.listen, c.upper, c.lower);
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible()) << "stays open";
        EXPECT_EQ(dialog.Form().m_ptabWidget->currentIndex(), 0);
        EXPECT_EQ(m_notices, c.notice != nullptr ? QStringList{QString::fromUtf8(c.notice)} : QStringList());
        if (c.tooltip != nullptr)
        {
            EXPECT_EQ(CToolTip::text(), QString::fromUtf8(c.tooltip));
            EXPECT_EQ(dialog.focusWidget(), dialog.Form().m_pListenLEdit);
        }
        // Only the equal limits add an event, and exactly one.
        EXPECT_EQ(m_events.Texts().size(), events + (c.event ? 1u : 0u));
        // Neither the binding nor the server's ports changed, nor does a cancel change them.
        EXPECT_EQ(m_lobby->GetSMSLSH(), static_cast<uint32_t>(-1));
        // Cancelling must not write the tick that is still set in the table.
        dialog.reject();
        EXPECT_EQ(m_lobby->GetSMSLSH(), static_cast<uint32_t>(-1));
        uint16_t lower = 0;
        uint16_t upper = 0;
        uint16_t listen = 0;
        ReadPorts(lower, upper, listen);
        EXPECT_EQ(listen, rtsp);
        EXPECT_EQ(upper, devsim::CSimStreamServer::kDefaultPoolUpper);
    }
}

TEST_F(SMSConfigTest, OkWithoutAChangeWritesNothing)
{
    CSMSConfigDlg dialog(m_relay, nullptr);
    EXPECT_FALSE(dialog.IsChanged());
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_notices.isEmpty()) << m_notices.join(',').toStdString();
    // -1 as an unsigned value marks a camera bound to no server.
    EXPECT_EQ(m_lobby->GetSMSLSH(), static_cast<uint32_t>(-1));

    // A mark undone before OK is no change either.
    CSMSConfigDlg again(m_relay, nullptr);
    // IsChanged compares the ticks with the bindings, so a tick set and taken back leaves nothing
    // to write.
    const int row = LobbyRow(again);
    again.CameraModel()->item(row, 0)->setCheckState(Qt::Checked);
    again.CameraModel()->item(row, 0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(again.IsChanged());
}

// Ticks made in one group stay while another group is shown, and OK binds the ticked cameras of
// every group; a tick taken back in a group shown again releases nothing it did not bind.
TEST_F(SMSConfigTest, TheTicksOfEveryGroupStayUntilOk)
{
    // The second group holds one camera of another device, so a tick can be told apart by group.
    const CHandle<CGroup> outdoor = CSingleton<CGroupMgr>::Instance()->CreateGroup("Outdoor");
    ASSERT_FALSE(outdoor.IsEmpty());
    // As the import page adds a group: the shared model shows it, and its cameras as they come.
    auto* shared =
        qobject_cast<CGroupModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
    ASSERT_NE(shared, nullptr);
    ASSERT_TRUE(shared->addGroup(outdoor));
    const CHandle<CStream> yard = outdoor->CreateStream(m_core.Device("IPC-Yard-PTZ")->GetChannelByChanNo(1), 0);
    ASSERT_FALSE(yard.IsEmpty());
    CSMSConfigDlg dialog(m_relay, nullptr);
    QComboBox* groups = dialog.Form().m_pcombGroup;
    // The fixture's own group comes first and Outdoor second, which the indexes 0 and 1 below rely
    // on.
    ASSERT_EQ(groups->count(), 2);
    const int lobby = LobbyRow(dialog);
    ASSERT_GE(lobby, 0);
    dialog.CameraModel()->item(lobby, 0)->setCheckState(Qt::Checked);

    groups->setCurrentIndex(1);
    ASSERT_EQ(dialog.CameraModel()->rowCount(), 1);
    // The tick made in the first group must not show up on the camera that now takes the table's
    // first row.
    EXPECT_EQ(dialog.CameraModel()->item(0, 0)->checkState(), Qt::Unchecked);
    dialog.CameraModel()->item(0, 0)->setCheckState(Qt::Checked);
    groups->setCurrentIndex(0);
    // The row is looked up again after the switch, as the table has shown another group in
    // between.
    EXPECT_EQ(dialog.CameraModel()->item(LobbyRow(dialog), 0)->checkState(), Qt::Checked)
        << "the first group's tick was dropped";
    groups->setCurrentIndex(1);
    EXPECT_EQ(dialog.CameraModel()->item(0, 0)->checkState(), Qt::Checked) << "the second group's tick was dropped";
    EXPECT_TRUE(dialog.IsChanged());
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // A camera is bound when it carries the server's LSH. The lobby's group is not on screen at OK
    // here, so this fails if only the shown group is written.
    EXPECT_EQ(m_lobby->GetSMSLSH(), m_relay->GetLSH());
    EXPECT_EQ(yard->GetSMSLSH(), m_relay->GetLSH());

    // Opened again, both shown bound; untick the lobby, look at the other group, OK: only the
    // lobby is released.
    CSMSConfigDlg again(m_relay, nullptr);
    again.CameraModel()->item(LobbyRow(again), 0)->setCheckState(Qt::Unchecked);
    // Visiting the second group without touching it must not count as a change there: its camera
    // stays bound.
    again.Form().m_pcombGroup->setCurrentIndex(1);
    EXPECT_EQ(again.CameraModel()->item(0, 0)->checkState(), Qt::Checked);
    again.accept();
    EXPECT_EQ(m_lobby->GetSMSLSH(), static_cast<uint32_t>(-1));
    EXPECT_EQ(yard->GetSMSLSH(), m_relay->GetLSH());
}

TEST_F(SMSConfigTest, ThePoolIsWrittenToTheServer)
{
    const uint16_t rtsp = Relay()->RtspPort();
    CSMSConfigDlg dialog(m_relay, nullptr);
    // 1200 - 1000 = 200 is the smallest width that passes. The listen port is the one already in
    // use, so only the pool changes.
    SetPorts(dialog, rtsp, 1200, 1000);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_notices, QStringList{QStringLiteral("Save successful. It will take effect after reconnecting.")});
    uint16_t lower = 0;
    uint16_t upper = 0;
    uint16_t listen = 0;
    // Read from the server itself, so the values prove the write and not just what the dialog
    // holds.
    ReadPorts(lower, upper, listen);
    EXPECT_EQ(lower, 1000);
    EXPECT_EQ(upper, 1200);
    EXPECT_EQ(listen, rtsp);
    EXPECT_EQ(m_relay->GetPort(), rtsp);
}

TEST_F(SMSConfigTest, ACheckedCameraPlaysThroughTheRelay)
{
    {
        // The block destroys this dialog before the next one opens, so the tick seen later comes
        // from the saved binding.
        CSMSConfigDlg dialog(m_relay, nullptr);
        const int row = LobbyRow(dialog);
        ASSERT_GE(row, 0);
        dialog.CameraModel()->item(row, 0)->setCheckState(Qt::Checked);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(m_lobby->GetSMSLSH(), m_relay->GetLSH());
    {
        // Shown checked when the dialog opens again.
        CSMSConfigDlg dialog(m_relay, nullptr);
        EXPECT_EQ(dialog.CameraModel()->item(LobbyRow(dialog), 0)->checkState(), Qt::Checked);
    }

    m_pPane = std::make_unique<CPreviewStream>();
    // The pane gets only the camera; that it plays through the relay follows from the binding
    // saved above.
    m_pPane->SetParem(m_lobby);
    ASSERT_TRUE(m_pPane->StartPreview(m_sink.Handle()));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_sink.Pull() >= 3; }));
    // Pictures alone would not tell the path, as a direct stream gives them too; the relay's own
    // count does.
    EXPECT_EQ(Relay()->Relays(), 1);

    // A server relaying a preview is not modified.
    SelectRows({0});
    Page()->on_m_pModifyBtn_clicked();
    EXPECT_EQ(m_notices.last(), QStringLiteral("There is some camera at preview by this stream media server."));

    // Removed, the server's preview runs on through the relay.
    const uint32_t removed = m_relay->GetLSH();
    AnswerQuestions(true);
    SelectRows({0});
    Page()->on_m_pRemoveBtn_clicked();
    ASSERT_TRUE(m_relay.IsEmpty());
    // Counting starts after the removal, so the three further pictures cannot be ones that came
    // before it.
    int pulled = m_sink.Pull();
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_sink.Pull() >= pulled + 3; }));
    EXPECT_EQ(Relay()->Relays(), 1);
    EXPECT_TRUE(CRealStreamMgr::Instance()->IsSMSWork(removed));

    // The relay ends it: the reconnection, due after the silence (the clock moves on while
    // nothing comes), goes to the device directly.
    const int deviceStreams = m_core.Sim().ActiveStreams("DVR-Lobby");
    ASSERT_EQ(Relay()->DropRelays(), 1);
    // Set to 0 before the clock is installed, so the stream sees no jump at the change from the
    // real clock.
    g_skipSeconds.store(0);
    CRealStream::SetClock(SkippingNow);
    int seen = m_sink.Pull();
    int directFrom = -1;
    // Each poll that finds the preview still relayed and no new picture adds a second, so the
    // silence limit is reached without waiting for it. The count at the first poll that is no
    // longer relayed becomes directFrom; with 40 there, the wait ends at 43.
    const bool moved = KestrelTest::WaitFor([&] {
        const int now = m_sink.Pull();
        const bool relayed = CRealStreamMgr::Instance()->IsSMSWork(removed);
        if (!relayed && directFrom < 0)
        {
            directFrom = now;
        }
        // Time is skipped only while the relayed stream is silent. Skipping on after the change
        // could make the new direct stream look silent too.
        if (relayed && now == seen)
        {
            g_skipSeconds.fetch_add(1);
        }
        seen = now;
        return directFrom >= 0 && now >= directFrom + 3;
    });
    // The remaining waits run on the real clock again.
    CRealStream::SetClock(nullptr);
    EXPECT_TRUE(moved) << "the picture moves again";
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return Relay()->Relays() == 0 && Relay()->Clients() == 0; }))
        << "the relay no longer counts it";
    // The relay's stream from the device has been replaced by one direct stream, so the number is
    // the same as before the drop; one more would mean the old one was left open.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_core.Sim().ActiveStreams("DVR-Lobby") == deviceStreams; }))
        << "one device stream, now direct";
    // Loaded again, as after a restart, the camera has no server.
    tagStreamData row;
    ASSERT_TRUE(CStreamDataProcess::SelectByLSH(row, m_lobby->GetLSH()));
    // Built from the database row alone, so it shows what was stored and not what the live camera
    // object holds.
    const CStream reloaded(row, CHandle<CChannel>(), nullptr);
    EXPECT_EQ(reloaded.GetSMSLSH(), static_cast<uint32_t>(-1));
}

// The server states its own state: a stream port of 0, a pool whose ends are reversed, or a count
// below zero is refused as a malformed answer and told, and the dialog shows no stated port; an
// answer within the server's rules is shown as stated.
struct StatedState
{
    const char* name;
    int32_t relays;
    uint16_t lower;
    uint16_t upper;
    uint16_t rtsp;
    bool accepted;
};
// Test names, not bytes, in the test list.
void PrintTo(const StatedState& stated, std::ostream* os)
{
    *os << stated.name;
}

// Runs the ordinary fixture against a server that states the parameter's values about itself.
class SMSHostileStateTest : public SMSConfigTest, public ::testing::WithParamInterface<StatedState>
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options = SMSConfigTest::Options();
        const auto own = options.configure;
        // Copied by value, since the function below outlives this call.
        const StatedState stated = GetParam();
        options.configure = [own, stated](devsim::SimConfig& config) {
            // The base settings come first: without the fixed state port the server would not be
            // reached and its statement never read.
            own(config);
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == "SMS-Relay")
                {
                    device.hostile.serverState = true;
                    device.hostile.statedRelays = stated.relays;
                    device.hostile.statedPoolLower = stated.lower;
                    device.hostile.statedPoolUpper = stated.upper;
                    device.hostile.statedRtspPort = stated.rtsp;
                }
            }
        };
        return options;
    }
};

TEST_P(SMSHostileStateTest, TheStatedPortsAreShownOnlyWithinTheServersRules)
{
    const StatedState stated = GetParam();
    uint16_t lower = 1;
    uint16_t upper = 1;
    uint16_t listen = 1;
    ASSERT_EQ(m_relay->GetRemoteConfig(lower, upper, listen), stated.accepted);
    // Counted after the direct read above, so that only what the opening dialog tells is measured.
    const size_t events = m_events.Texts().size();
    CSMSConfigDlg dialog(m_relay, nullptr);
    const auto shown = [&dialog] {
        return std::vector<QString>{dialog.Form().m_pListenLEdit->text(), dialog.Form().m_pLPoolLEdit->text(),
                                    dialog.Form().m_pUPoolLEdit->text()};
    };
    if (!stated.accepted)
    {
        // Only the low 32 bits are compared with the error; the upper half is masked out.
        EXPECT_EQ(m_relay->GetLastErrorCode() & 0xFFFFFFFFu, uint64_t(MF_ERR_DATA));
        // A refused answer leaves all three fields at 0, even those whose stated value was fine in
        // itself, such as 554 with a reversed pool.
        EXPECT_EQ(shown(), (std::vector<QString>{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
        ASSERT_EQ(m_events.Texts().size(), events + 1) << "the refusal is told";
        EXPECT_EQ(m_events.Texts().back(),
                  QStringLiteral("SMS-Relay Error code is 4.(The answer of the stream media server is malformed.)"));
        return;
    }
    EXPECT_EQ(shown(), (std::vector<QString>{QString::number(stated.rtsp), QString::number(stated.lower),
                                             QString::number(stated.upper)}));
    EXPECT_EQ(m_events.Texts().size(), events);
}

// Each refused row breaks one rule only, so it shows that the rule is checked on its own. The
// accepted row has equal pool limits, 8000 and 8000: a server may state them, although saving
// equal limits from the dialog fails.
INSTANTIATE_TEST_SUITE_P(Stated, SMSHostileStateTest,
                         ::testing::Values(StatedState{"stream_port_zero", 0, 8000, 9000, 0, false},
                                           StatedState{"pool_reversed", 0, 9000, 8000, 554, false},
                                           StatedState{"relays_below_zero", -1, 8000, 9000, 554, false},
                                           StatedState{"within_the_rules", 3, 8000, 8000, 554, true}),
                         [](const ::testing::TestParamInfo<StatedState>& info) {
                             return std::string(info.param.name);
                         });
}  // namespace
}  // namespace SMSTest

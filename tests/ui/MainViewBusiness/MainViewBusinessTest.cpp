// The main view's shared business against the emulated devices: snapshots of a preview, device
// and NVR logins, the device clock.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QWidget>

#include <string>
#include <vector>

#include "BusinessTestSupport.h"
#include "DbTestSupport.h"
#include "Device.h"
#include "DiskSpace.h"
#include "MainViewBusiness.h"
#include "NVRMgr.h"
#include "PreviewStream.h"
#include "Singleton.h"
#include "TestSupport.h"
#include "TestVideoSink.h"
#include "TextConvert.h"

namespace {
using namespace Kestrel;
using KestrelTest::WaitFor;
using KestrelUiTest::CTestVideoSink;

// The 64-bit type matters: 4096 * kMiB is 2 to the power of 32 and would not fit into 32 bits.
const uint64_t kMiB = 1024ULL * 1024ULL;

class MainViewBusinessTest : public BusinessTest::CBusinessTest
{
protected:
    void SetUp() override
    {
        BusinessTest::CBusinessTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function. Without this check the
        // lines below would ask a core that did not start for a stream.
        if (HasFatalFailure())
        {
            return;
        }
        m_gate = m_core.Stream("IPC-Gate", 1);
        // Gives 4 GiB free by default, so the snapshot tests do not depend on the disk of the
        // machine they run on.
        SpaceFree(4096 * kMiB);
    }
    void TearDown() override
    {
        // The preview stops while the core and the sink still exist. The pane may never have been
        // started, as in the login tests. The empty query then takes the test's lambda out, so
        // that it does not reach later tests.
        m_pane.StopPreview();
        DiskSpace::SetSpaceQuery(DiskSpace::SpaceQuery());
        BusinessTest::CBusinessTest::TearDown();
    }

    void SpaceFree(uint64_t bytes)
    {
        // The number is captured by value because the query is called long after this function has
        // returned.
        DiskSpace::SetSpaceQuery([bytes](const char*, uint64_t* total, uint64_t* free) {
            *total = 100 * 1024 * kMiB;
            *free = bytes;
            return 0;
        });
    }

    std::vector<tagOperationLog> RowsSince(size_t before)
    {
        // The log is settled before the rows are read, so that a row still on its way is not
        // missed.
        EXPECT_TRUE(m_core.SettleLogs());
        std::vector<tagOperationLog> rows = m_core.OperationRows();
        // The minimum keeps the start within the rows: were there fewer than before, the result is
        // empty instead of a range past the end.
        return std::vector<tagOperationLog>(rows.begin() + long(std::min(before, rows.size())), rows.end());
    }

    void StartGate()
    {
        m_pane.SetParem(m_gate);
        // A failed ASSERT here ends only this helper; the calling test goes on and fails at its
        // own checks.
        ASSERT_TRUE(m_pane.StartPreview(m_sink.Handle())) << m_pane.GetLastErrorCode();
        ASSERT_TRUE(WaitFor([&] { return m_sink.Pull() >= 2; }));
    }

    static QString DeviceName(const CHandle<CDevice>& device)
    {
        const tagDeviceData data = device->GetDeviceData();
        return qKestrel::ConvertToUnicode(data.Name, sizeof(data.Name), false);
    }

    template <typename T>
    QString ErrorOf(T object, const QString& subject, const QString& action)
    {
        // The 64-bit code holds two numbers: 0x0000000200000007 is split into 2 and 7. Call this
        // after the action under test and before another call on the same object, since it reads
        // the last error.
        const uint64_t error = object->GetLastErrorCode();
        return m_facade->GetLastErrorInfo(unsigned(error >> 32), unsigned(error & 0xFFFFFFFFu), subject, action);
    }

    QWidget m_window;
    CTestVideoSink m_sink;
    CPreviewStream m_pane;
    CHandle<CStream> m_gate;
};

TEST_F(MainViewBusinessTest, ASnapshotSavesTheLivePictureAndLogsIt)
{
    StartGate();
    const size_t before = m_core.OperationRows().size();
    QString path;
    ASSERT_TRUE(MainView_Snapshot(&m_pane, path, &m_window)) << m_pane.GetLastErrorCode();
    // Copied right after the call, as the log row has to agree with this very picture in time and
    // number.
    const tagSnapshotFileData shot = m_pane.m_struLastSnapshot;
    EXPECT_EQ(path, QString::fromStdString(shot.FilePath));
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_TRUE(path.endsWith(".jpg"));
    const std::vector<tagOperationLog> rows = RowsSince(before);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].LogType, 204);
    EXPECT_STREQ(rows[0].Content, "Preview Snapshot");
    // A snapshot is logged against the group and the stream; unsigned(-1) stands in the device
    // field for none.
    EXPECT_EQ(rows[0].DeviceLSH, unsigned(-1));
    EXPECT_EQ(rows[0].GroupLSH, m_core.Group()->GetLSH());
    EXPECT_EQ(rows[0].StreamLSH, m_gate->GetLSH());
    EXPECT_EQ(rows[0].HappenTime, shot.CreateTime);
    EXPECT_TRUE(rows[0].IsSnapshot);
    EXPECT_EQ(rows[0].SnapShotFileLSH, shot.LSH);
    EXPECT_FALSE(rows[0].IsClip);
    EXPECT_TRUE(Told().isEmpty());
}

TEST_F(MainViewBusinessTest, ASnapshotIsRefusedBeforeThePreviewIsAsked)
{
    StartGate();
    const struct
    {
        const char* name;
        QWidget* parent;
        uint64_t free;
        QStringList told;
    } rows[] = {
        {"no_widget", nullptr, 4096 * kMiB, {}},
        {"one_byte_short", &m_window, 512 * kMiB - 1, {QStringLiteral("The space of hard drive is not enough.")}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        SpaceFree(row.free);
        const int toldBefore = Told().size();
        const size_t before = m_core.OperationRows().size();
        // The marker shows that a refused call leaves the caller's path alone.
        QString path = QStringLiteral("untouched");
        EXPECT_FALSE(MainView_Snapshot(&m_pane, path, row.parent));
        EXPECT_EQ(path, QStringLiteral("untouched"));
        // Messages add up over the rows, so only those added since the start of this row are
        // compared. A missing widget is refused silently, while one byte under 512 MiB is told to
        // the user.
        EXPECT_EQ(Told().mid(toldBefore), row.told);
        EXPECT_TRUE(RowsSince(before).empty());
    }
    EXPECT_EQ(KestrelTest::CountRows("TInfo_SnapshotFile"), 0) << "the preview took no picture";

    // A preview that shows nothing: the preview's own failure.
    SpaceFree(4096 * kMiB);
    // There is space and a widget again, so the call gets as far as the preview and fails there.
    m_pane.StopPreview();
    QString path;
    EXPECT_FALSE(MainView_Snapshot(&m_pane, path, &m_window));
    EXPECT_EQ(Told().back(), ErrorOf(&m_pane, QString::fromStdString(m_gate->GetName()), "Snapshot failed."));
}

TEST_F(MainViewBusinessTest, ADeviceLoggedInAlreadyIsNotLoggedInAgain)
{
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    // An unchanged user id is the proof that no second login took place.
    const int32_t login = gate->GetUserID();
    EXPECT_TRUE(Mainview_LoginDevice(m_gate, &m_window));
    EXPECT_EQ(gate->GetUserID(), login);
    EXPECT_TRUE(Told().isEmpty());

    gate->Logout();
    ASSERT_FALSE(gate->IsLogin());
    EXPECT_TRUE(Mainview_LoginDevice(m_gate, &m_window));
    EXPECT_TRUE(gate->IsLogin());
    EXPECT_TRUE(Told().isEmpty());
    EXPECT_FALSE(Mainview_LoginDevice(CHandle<CStream>(), &m_window));
}

TEST_F(MainViewBusinessTest, AFailedLoginIsToldWithTheDevicesError)
{
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    // Without the logout the device would count as logged in and the refusal would never be met.
    gate->Logout();
    ASSERT_TRUE(m_core.RefuseLogins("IPC-Gate", 1));
    EXPECT_FALSE(Mainview_LoginDevice(m_gate, &m_window));
    ASSERT_EQ(Told().size(), 1);
    EXPECT_EQ(Told().front(), ErrorOf(gate, DeviceName(gate), "logins failed."));

    // The clock cannot be sent either: told with the same error.
    EXPECT_FALSE(CheckDeviceTime(m_gate, &m_window));
    ASSERT_EQ(Told().size(), 2);
    EXPECT_EQ(Told().back(), ErrorOf(gate, DeviceName(gate), "Synchronize time failed."));
    EXPECT_TRUE(Told().back().startsWith(DeviceName(gate) + " Synchronize time failed. "));
}

TEST_F(MainViewBusinessTest, TheClientsTimeIsSentAndLogged)
{
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    // The device starts logged out, so sending the time has to log it in first.
    gate->Logout();
    const size_t before = m_core.OperationRows().size();
    ASSERT_TRUE(CheckDeviceTime(m_gate, &m_window)) << gate->GetLastErrorCode();
    EXPECT_TRUE(gate->IsLogin()) << "logged in on the way";
    const std::vector<tagOperationLog> rows = RowsSince(before);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].LogType, 500);
    EXPECT_STREQ(rows[0].Content, "Synchronize Time");
    // The reverse of a snapshot row: the device is named, and group and stream hold the value for
    // none.
    EXPECT_EQ(rows[0].DeviceLSH, gate->GetDeviceData().LSH);
    EXPECT_EQ(rows[0].GroupLSH, unsigned(-1));
    EXPECT_EQ(rows[0].StreamLSH, unsigned(-1));
    EXPECT_FALSE(rows[0].IsSnapshot);
    EXPECT_FALSE(rows[0].IsClip);
    EXPECT_TRUE(Told().isEmpty());
    EXPECT_FALSE(CheckDeviceTime(CHandle<CStream>(), &m_window));
}

TEST_F(MainViewBusinessTest, TheTimeNeedsItsRight)
{
    ASSERT_NE(m_core.AddUser("Operator 1", tagUserData::Operator), nullptr);
    ASSERT_TRUE(m_core.LoginAs("Operator 1"));
    const size_t before = m_core.OperationRows().size();
    EXPECT_FALSE(CheckDeviceTime(m_gate, &m_window));
    // The message names the stream, not the device as the failures of a login do.
    EXPECT_EQ(Told(), QStringList{QString::fromStdString(m_gate->GetName()) + " No synchronize time privilege."});
    EXPECT_TRUE(RowsSince(before).empty());
}

// A camera whose channel an NVR records logs that NVR in once; a logged-in NVR is taken as it is,
// and an NVR that refuses the login answers false.
TEST_F(MainViewBusinessTest, ACameraRecordedByAnNvrLogsItIn)
{
    CNVRMgr* nvrs = CSingleton<CNVRMgr>::Instance();
    const uint16_t port = m_core.Sim().Port("NVR-Main");
    struct Case
    {
        const char* name;
        const char* password;
        bool loggedIn;
    } cases[] = {
        {"right_password", KestrelUiTest::CCoreFixture::kDevicePassword, true},
        {"wrong_password", "Wrong12345", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CHandle<CNVR> nvr =
            nvrs->CreateNVRByIP("Recorder", "127.0.0.1", port, KestrelUiTest::CCoreFixture::kDeviceUser, c.password);
        ASSERT_FALSE(nvr.IsEmpty());
        m_gate->GetChannel()->SetNVR(nvr);
        ASSERT_EQ(m_gate->GetChannel()->GetNVR(), nvr);
        EXPECT_EQ(g_LoginNVR(m_gate), c.loggedIn);
        // A user id below zero means not logged in.
        EXPECT_EQ(nvr->GetUserID() >= 0, c.loggedIn);
        const int32_t login = nvr->GetUserID();
        // The second call covers both cases: a logged-in NVR keeps its id, and a refused one is
        // refused again.
        EXPECT_EQ(g_LoginNVR(m_gate), c.loggedIn);
        EXPECT_EQ(nvr->GetUserID(), login) << "a logged-in NVR is not logged in again";
        EXPECT_TRUE(Told().isEmpty());
        // The channel lets go of the NVR before it is deleted. The wait then makes sure it is gone
        // before the next case creates one at the same address and port.
        m_gate->GetChannel()->SetNVR(CHandle<CNVR>());
        nvrs->Delete(nvr);
        ASSERT_TRUE(WaitFor([&] { return nvrs->PendingDeletions() == 0; }));
    }
}

TEST_F(MainViewBusinessTest, ACameraWithoutAnNvrLogsNoNvrIn)
{
    // Neither a channel without an NVR nor an empty stream handle is reported to the user; the
    // answer is just false.
    EXPECT_FALSE(g_LoginNVR(m_gate));
    EXPECT_FALSE(g_LoginNVR(CHandle<CStream>()));
    EXPECT_TRUE(Told().isEmpty());
}
}  // namespace

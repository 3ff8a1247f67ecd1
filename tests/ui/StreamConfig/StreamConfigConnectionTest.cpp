// The Connection page against the core and the emulator: what the camera entry stores (read back
// from the database with the managers restarted), refused stores, copies, login-free cameras,
// device type 200 and a server deleted while the page is open.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QtTest/QTest>

#include <string>

#include "BaseProcess.h"
#include "Channel.h"
#include "Device.h"
#include "GroupDataProcess.h"
#include "GroupMgr.h"
#include "ModelManager.h"
#include "NextModal.h"
#include "SMSMgr.h"
#include "SMSModel.h"
#include "Singleton.h"
#include "StreamCfgCopy.h"
#include "StreamConfig.h"
#include "StreamConfigRules.h"
#include "StreamConfigTestSupport.h"
#include "TableView.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace StreamConfigTest {
namespace {
const std::string kGate = "IPC-Gate";
const std::string kLobby = "DVR-Lobby";
// These are the codes held as item data in the combo boxes, not row numbers.
constexpr int kUdp = 1;
constexpr int kRtp = 3;
constexpr int kSub = 1;
// Compared with the whole notice text, and Save() also ends its wait on it, so it must match the
// page's wording exactly.
const QString kSaved = QStringLiteral("Save successful. It will take effect after reconnecting.");

QString Name(const CHandle<CStream>& camera)
{
    return QString::fromStdString(camera->GetName());
}

CSMSMgr* Servers()
{
    return CSingleton<CSMSMgr>::Instance();
}

// Adds the server list and the page's usual steps to the common fixture. Tests go through
// AddServer, OpenConnection, Choose and Save in that order; Reloaded comes last because it
// destroys the view.
class ConnectionPageTest : public CStreamConfigTest
{
protected:
    void SetUp() override
    {
        CStreamConfigTest::SetUp();
        CModelManager* models = CSingleton<CModelManager>::Instance();
        // The model manager is a singleton that outlives one test, so the server model is added
        // only when an earlier test has not already done so.
        if (models->GetModel(CModelManager::MODEL_SMS) == nullptr)
        {
            models->AddModel(CModelManager::MODEL_SMS, new SMSModel(nullptr));
        }
        m_servers = qobject_cast<SMSModel*>(models->GetModel(CModelManager::MODEL_SMS));
        ASSERT_NE(m_servers, nullptr);
    }

    // A server added through the core's manager and listed by the shared model.
    CHandle<CSMS> AddServer(const std::string& name, uint16_t port)
    {
        CHandle<CSMS> server = Servers()->CreateSMS(name, "127.0.0.1", port);
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_FALSE(server.IsEmpty());
        m_servers->AddSMS(server);
        return server;
    }

    void OpenConnection(const CHandle<CStream>& camera)
    {
        ASSERT_TRUE(Show(camera));
        ClickPage(PageConnection);
        ASSERT_EQ(View()->CurrentPage(), PageConnection);
    }

    // Finds the item by its code, since the row of a code depends on what the list offers. A code
    // that is not listed fails here instead of clearing the selection through index -1.
    static void Choose(QComboBox* box, int code)
    {
        const int index = box->findData(code);
        ASSERT_GE(index, 0) << code;
        box->setCurrentIndex(index);
    }

    // Gives the server's row in the shared model, which the tests also use as its index in the
    // server combo; -1 when it is not listed.
    int RowOf(const CHandle<CSMS>& server) const
    {
        for (int row = 0; row < m_servers->rowCount(); ++row)
        {
            if (m_servers->GetSMS(row) == server)
            {
                return row;
            }
        }
        return -1;
    }

    // Clicks Save and waits for its notice or event-list entry.
    void Save()
    {
        // Counted before the click, so that only an entry added by this save can end the wait.
        const int told = Told().size();
        View()->Form().m_pbtnConnectionSave->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Told().size() > told || Notice() == kSaved; }, 10000));
    }

    // The entry's row as the group manager loads it again from the database.
    tagStreamData Reloaded(uint32_t key)
    {
        // The view goes before the group manager is taken down, so neither View() nor a form
        // reference may be used after this call.
        m_view.reset();
        // Kept as a copy, because the group is looked up by name once the manager has been started
        // again.
        const std::string group = m_core.Group()->GetName();
        CSingleton<CGroupMgr>::Instance()->UninitGroupMgr();
        CSingleton<CGroupMgr>::Instance()->InitGroupMgr();
        tagStreamData data;
        CHandle<CGroup> reloaded = CSingleton<CGroupMgr>::Instance()->FindGroup(group);
        EXPECT_FALSE(reloaded.IsEmpty());
        // The failed EXPECT has already marked the test; returning default data merely avoids
        // using an empty handle.
        if (reloaded.IsEmpty())
        {
            return data;
        }
        // A fresh lookup by key, so the data comes from the reloaded entry and not from the handle
        // the test still holds.
        CHandle<CStream> entry = reloaded->FindStream(key);
        EXPECT_FALSE(entry.IsEmpty());
        return entry.IsEmpty() ? data : entry->GetStreamData();
    }

    SMSModel* m_servers = nullptr;
};

TEST_F(ConnectionPageTest, SavedFieldsAreStoredInTheEntry)
{
    // Two servers are needed to show that the chosen row counts: with a single one, a page that
    // always took the first row would pass too.
    const CHandle<CSMS> first = AddServer("Relay-A", 8554);
    const CHandle<CSMS> relay = AddServer("Relay-B", 8555);
    const CHandle<CStream> gate = Camera(kGate);
    OpenConnection(gate);
    auto& form = View()->Form();
    EXPECT_EQ(form.m_pcomboBox_Connection_Protocal->count(), 4);
    EXPECT_EQ(form.m_pcomboBox_Connection_Protocal->currentData().toInt(), 0);
    EXPECT_FALSE(form.m_pcheckBox_Connection_UseSMS->isChecked());
    EXPECT_FALSE(form.m_pSMSCBox->isEnabled());

    Choose(form.m_pcomboBox_Connection_Protocal, kUdp);
    Choose(form.m_pcomboBox_Connection_Stream, kSub);
    form.m_pcheckBox_Connection_UseSMS->setChecked(true);
    EXPECT_TRUE(form.m_pSMSCBox->isEnabled());
    form.m_pSMSCBox->setCurrentIndex(RowOf(relay));
    EXPECT_EQ(form.m_pSMSCBox->toolTip(), "Relay-B");
    Save();
    EXPECT_EQ(Notice(), kSaved) << Told().join("; ").toStdString();
    const ConnectionRecord expected{kUdp, kSub, 1, static_cast<int32_t>(relay->GetLSH())};
    // After a successful store the working copy and the device copy agree, which leaves no unsaved
    // change on the page.
    EXPECT_EQ(View()->ConnectionPage().ConnectionWorkingCopy(), expected);
    EXPECT_EQ(View()->ConnectionPage().ConnectionDeviceCopy(), expected);
    ASSERT_TRUE(m_core.SettleLogs());
    const auto rows = m_core.OperationRowsOfType(609);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].StreamLSH, gate->GetLSH());

    // Shown again from the entry on the next load.
    ASSERT_TRUE(Show(Camera(kLobby)));
    OpenConnection(gate);
    EXPECT_EQ(form.m_pcomboBox_Connection_Protocal->currentData().toInt(), kUdp);
    EXPECT_EQ(form.m_pcomboBox_Connection_Stream->currentData().toInt(), kSub);
    EXPECT_TRUE(form.m_pcheckBox_Connection_UseSMS->isChecked());
    EXPECT_EQ(form.m_pSMSCBox->currentIndex(), RowOf(relay));
    EXPECT_NE(RowOf(first), RowOf(relay));

    const tagStreamData stored = Reloaded(gate->GetLSH());
    EXPECT_EQ(stored.Protocol, tagStreamData::PROTOCOL_UDP);
    EXPECT_EQ(stored.StreamType, tagStreamData::SUB_STREAM);
    EXPECT_EQ(stored.SMSLSH, relay->GetLSH());
}

TEST_F(ConnectionPageTest, UntickingTheServerBoxStoresNoServer)
{
    const CHandle<CSMS> relay = AddServer("Relay-A", 8554);
    const CHandle<CStream> gate = Camera(kGate);
    // Set on the entry before the page opens, so that the page loads with the box ticked and this
    // server selected.
    ASSERT_TRUE(gate->SetSMS(relay));
    OpenConnection(gate);
    auto& form = View()->Form();
    ASSERT_TRUE(form.m_pcheckBox_Connection_UseSMS->isChecked());
    ASSERT_EQ(form.m_pSMSCBox->currentIndex(), RowOf(relay));
    form.m_pcheckBox_Connection_UseSMS->setChecked(false);
    EXPECT_EQ(form.m_pSMSCBox->currentIndex(), RowOf(relay)) << "still chosen in the combo";
    Save();
    EXPECT_EQ(Notice(), kSaved);
    EXPECT_EQ(View()->ConnectionPage().ConnectionDeviceCopy().serverKey, -1);
    EXPECT_TRUE(gate->GetSMS().IsEmpty());
    // No server is -1 in the signed record and 0xffffffff in the stored unsigned field; the cast
    // compares the two forms.
    EXPECT_EQ(Reloaded(gate->GetLSH()).SMSLSH, static_cast<uint32_t>(-1));
}

TEST_F(ConnectionPageTest, ARefusedStoreIsReportedAndChangesNothing)
{
    const CHandle<CStream> gate = Camera(kGate);
    // A copy of the data, taken before the attempt, to compare with both the live entry and the
    // reloaded row.
    const tagStreamData before = gate->GetStreamData();
    OpenConnection(gate);
    auto& form = View()->Form();
    Choose(form.m_pcomboBox_Connection_Protocal, kUdp);
    Choose(form.m_pcomboBox_Connection_Stream, kSub);
    // With query_only set, SQLite refuses writes on this connection while reads go on working, so
    // the store fails with the rest of the core intact.
    CBaseProcess::GetSQLite3Conn()->Execute("PRAGMA query_only = 1;");
    Save();
    // Switched back before the first assertion that could end the test, or the shared connection
    // would stay read-only for whatever runs next.
    CBaseProcess::GetSQLite3Conn()->Execute("PRAGMA query_only = 0;");
    ASSERT_FALSE(Told().isEmpty());
    EXPECT_EQ(Told().back(), "Network Connection configuration Save failed! Failed Camera:" + Name(gate) + " ");
    EXPECT_NE(Notice(), kSaved);
    EXPECT_EQ(gate->GetProtocol(), before.Protocol);
    EXPECT_EQ(gate->GetStreamType(), before.StreamType);
    // The device copy must still be the default record the page read; had it taken the refused
    // values, the edit would no longer count as a change.
    EXPECT_EQ(View()->ConnectionPage().ConnectionDeviceCopy(), ConnectionRecord()) << "the copy as read";
    ASSERT_TRUE(m_core.SettleLogs());
    EXPECT_TRUE(m_core.OperationRowsOfType(609).empty());

    // The page is still changed: leaving it asks.
    AnswerQuestions(0);
    ClickPage(PagePicture);
    EXPECT_EQ(Questions(), QStringList{"Connection settings modified, do you want to save now?"});
    const tagStreamData stored = Reloaded(gate->GetLSH());
    EXPECT_EQ(stored.Protocol, before.Protocol);
    EXPECT_EQ(stored.StreamType, before.StreamType);
}

TEST_F(ConnectionPageTest, ASubStreamCopiedToAZeroChannelGivesTheMainStream)
{
    const CHandle<CStream> gate = Camera(kGate);
    const CHandle<CStream> lobby1 = Camera(kLobby, 1);
    CHandle<CStream> zero;
    // The zero channel is found by its channel type, so the test does not depend on its position
    // among the streams.
    for (const CHandle<CStream>& camera : m_core.Streams())
    {
        if (camera->GetChannel()->GetChannelType() == ChannelZero)
        {
            zero = camera;
        }
    }
    ASSERT_FALSE(zero.IsEmpty()) << "the lobby's zero channel";
    OpenConnection(gate);
    const QStringList chosen{Name(lobby1), Name(zero)};
    // Registered before the Copy button is clicked, because the dialog is handled while it is
    // open. The names are captured by value, so the handler holds its own list.
    KestrelUiTest::OnNextModal([chosen](QWidget* modal) {
        auto* dialog = qobject_cast<StreamCfgCopy*>(modal);
        ASSERT_NE(dialog, nullptr);
        CTableView* table = dialog->Form().m_ptableWidgetStream;
        for (int row = 0; row < table->GetRowCount(); ++row)
        {
            // Sets each row either way, so a camera outside the chosen list is unticked even if
            // the dialog had ticked it.
            table->SetCheckState(row, 0, chosen.contains(table->GetText(row, 0)));
        }
        dialog->GetConfirmBtn()->click();
    });
    auto& form = View()->Form();
    form.m_pbtnConnectionCopy->click();
    // Confirming the dialog only marks the copy as pending. The values are chosen afterwards, so
    // the targets receive what the page holds at Save, which then clears the mark.
    ASSERT_TRUE(View()->CopySelection().IsPending(CopyConnection));
    Choose(form.m_pcomboBox_Connection_Protocal, kRtp);
    Choose(form.m_pcomboBox_Connection_Stream, kSub);
    Save();
    EXPECT_EQ(Notice(), kSaved) << Told().join("; ").toStdString();
    EXPECT_FALSE(View()->CopySelection().IsPending(CopyConnection));
    struct Row
    {
        const char* name;
        CHandle<CStream> camera;
        // The enum keyword is needed because tagStreamData also has a data member called
        // StreamType, which hides the type's name.
        enum tagStreamData::StreamType streamType;
    };
    // All three cameras get RTP, but the sub stream chosen on the page reaches the zero channel as
    // the main stream.
    for (const Row& row :
         {Row{"current", gate, tagStreamData::SUB_STREAM}, Row{"copy", lobby1, tagStreamData::SUB_STREAM},
          Row{"zero_channel_copy", zero, tagStreamData::MAIN_STREAM}})
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.camera->GetProtocol(), tagStreamData::PROTOCOL_RTP);
        EXPECT_EQ(row.camera->GetStreamType(), row.streamType);
    }
    ASSERT_TRUE(m_core.SettleLogs());
    // One row for the current camera and one for each of the two copies.
    EXPECT_EQ(m_core.OperationRowsOfType(609).size(), 3u);
}

TEST_F(ConnectionPageTest, ALoginFreeCameraSavesWhileItsDeviceIsOffline)
{
    const CHandle<CStream> gate = Camera(kGate);
    gate->GetChannel()->SetChannelType(ChannelLoginFree);
    // Logins are refused before the connections are dropped, so that the device cannot simply be
    // logged in again before the page is shown.
    ASSERT_TRUE(m_core.RefuseLogins(kGate, 1));
    ASSERT_TRUE(m_core.DropConnections(kGate));
    m_core.Device(kGate)->Logout();
    ASSERT_TRUE(Show(gate));
    // Show alone leads to this page here; no page button is clicked.
    ASSERT_EQ(View()->CurrentPage(), PageConnection);
    auto& form = View()->Form();
    Choose(form.m_pcomboBox_Connection_Protocal, kUdp);
    Save();
    EXPECT_EQ(Notice(), kSaved) << Told().join("; ").toStdString();
    EXPECT_EQ(gate->GetProtocol(), tagStreamData::PROTOCOL_UDP);
    // The negative user ID shows that the save went through without a login.
    EXPECT_LT(View()->UserID(), 0) << "no device login made";
}

TEST_F(ConnectionPageTest, AServerDeletedElsewhereIsDroppedWhenTheChoiceChanges)
{
    const CHandle<CSMS> gone = AddServer("Relay-A", 8554);
    const CHandle<CSMS> other = AddServer("Relay-B", 8555);
    const CHandle<CStream> gate = Camera(kGate);
    ASSERT_TRUE(gate->SetSMS(gone));
    OpenConnection(gate);
    auto& form = View()->Form();
    ASSERT_EQ(View()->ConnectionPage().ConnectionDeviceCopy().serverKey, static_cast<int32_t>(gone->GetLSH()));
    ASSERT_TRUE(form.m_pSMSCBox->isEnabled());

    // Looked up before the deletion, which goes through the core's manager and not through the
    // model.
    const int otherRow = RowOf(other);
    Servers()->Delete(gone);
    form.m_pSMSCBox->setCurrentIndex(otherRow);
    // Picking another row makes the page notice that the server is gone. The result is no server
    // at all, not the one just picked, and both copies lose the key together.
    EXPECT_EQ(View()->ConnectionPage().ConnectionWorkingCopy().serverKey, -1);
    EXPECT_EQ(View()->ConnectionPage().ConnectionDeviceCopy().serverKey, -1);
    EXPECT_FALSE(form.m_pcheckBox_Connection_UseSMS->isChecked());
    EXPECT_FALSE(form.m_pSMSCBox->isEnabled());

    // A change of choice with the server still there changes nothing.
    ASSERT_TRUE(gate->SetSMS(other));
    ASSERT_TRUE(Show(Camera(kLobby)));
    OpenConnection(gate);
    // The working copy keeps the key it read whichever row is picked; a change of row alone does
    // not write to it.
    form.m_pSMSCBox->setCurrentIndex(0);
    EXPECT_EQ(View()->ConnectionPage().ConnectionWorkingCopy().serverKey, static_cast<int32_t>(other->GetLSH()));
    EXPECT_TRUE(form.m_pcheckBox_Connection_UseSMS->isChecked());
}

// Repeats the page's setup with the simulated gate device reporting type 200; the other devices
// keep their configured type.
class Type200ConnectionTest : public ConnectionPageTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.configure = [](devsim::SimConfig& config) {
            for (devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == kGate)
                {
                    device.deviceType = 200;
                }
            }
        };
        return options;
    }
};

TEST_F(Type200ConnectionTest, OffersNoMulticastAndKeepsAnUnlistedProtocol)
{
    const CHandle<CStream> gate = Camera(kGate);
    // Protocol code 3 is set on the entry directly, as this device type's list offers only codes 0
    // and 1. The combo therefore opens with no selection, index -1.
    ASSERT_TRUE(gate->SetProtocolType(tagStreamData::PROTOCOL_RTP));
    OpenConnection(gate);
    auto& form = View()->Form();
    QStringList items;
    for (int i = 0; i < form.m_pcomboBox_Connection_Protocal->count(); ++i)
    {
        items << form.m_pcomboBox_Connection_Protocal->itemText(i);
    }
    EXPECT_EQ(items, (QStringList{"TCP", "UDP"}));
    EXPECT_EQ(form.m_pcomboBox_Connection_Protocal->currentIndex(), -1);
    // Changes another field, so that the save has something to store while the protocol combo
    // stays empty.
    Choose(form.m_pcomboBox_Connection_Stream, kSub);
    Save();
    EXPECT_EQ(Notice(), kSaved);
    EXPECT_EQ(gate->GetProtocol(), tagStreamData::PROTOCOL_RTP) << "the value read, not TCP";
    EXPECT_EQ(gate->GetStreamType(), tagStreamData::SUB_STREAM);
}
}  // namespace
}  // namespace StreamConfigTest

// The copy dialog and the save frame over the chosen cameras, against the emulator.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QtTest/QTest>

#include <string>

#include "Channel.h"
#include "Device.h"
#include "GroupModel.h"
#include "ModelManager.h"
#include "NextModal.h"
#include "Singleton.h"
#include "StreamCfgCopy.h"
#include "StreamConfig.h"
#include "StreamConfigRules.h"
#include "StreamConfigTestSupport.h"
#include "TableView.h"
#include "User.h"

using namespace Kestrel;
using namespace KestrelStreamConfig;

namespace StreamConfigTest {
namespace {
// Drives the copy dialog and the PTZ save that follows it, with emulated devices behind the
// fixture. One test fills the dialog directly and compares its list; the others open it from the
// PTZ page, where confirming leaves a pending choice that the next save applies to the current
// camera and the chosen ones. Results are checked by reading the PTZ configuration back from the
// device and by counting write commands, so counting has to start before the save.
constexpr uint32_t kPtzWrite = NET_KX_SET_DECODERCFG_V30;
const std::string kYard = "IPC-Yard-PTZ";
const std::string kLobby = "DVR-Lobby";
const std::string kGate = "IPC-Gate";

CGroupModel* Model()
{
    return dynamic_cast<CGroupModel*>(
        Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
}

// Reads column 0, which holds the camera names, in table order, so comparing the result checks the
// order as well as the content.
QStringList Rows(StreamCfgCopy& dialog)
{
    QStringList names;
    CTableView* table = dialog.Form().m_ptableWidgetStream;
    for (int row = 0; row < table->GetRowCount(); ++row)
    {
        names << table->GetText(row, 0);
    }
    return names;
}

class CopyTest : public CStreamConfigTest
{
protected:
    // The dialog's list for the camera, as the view fills it.
    QStringList Listed(const CHandle<CStream>& current, int kind)
    {
        // The dialog is told the current camera as a parent index and a row, so the group model
        // must already hold the camera.
        const QModelIndex index = Model()->GetStreamIndex(current);
        StreamCfgCopy dialog(nullptr);
        dialog.AddCamerasToTable(Model(), index.parent(), index.row(), kind);
        return Rows(dialog);
    }
    static QString Name(const CHandle<CStream>& camera) { return QString::fromStdString(camera->GetName()); }

    // Opens "Copy to ..." of the PTZ page and ticks the named cameras.
    void ChooseForPtz(const QStringList& names)
    {
        // The handler has to be registered before the click that opens the dialog. It takes the
        // names by value because it runs later, and a failed ASSERT in it leaves the handler only,
        // not the test.
        KestrelUiTest::OnNextModal([names](QWidget* modal) {
            auto* dialog = qobject_cast<StreamCfgCopy*>(modal);
            ASSERT_NE(dialog, nullptr);
            CTableView* table = dialog->Form().m_ptableWidgetStream;
            for (int row = 0; row < table->GetRowCount(); ++row)
            {
                // The state is set on all rows, not just the named ones, so a tick that was there
                // before is removed.
                table->SetCheckState(row, 0, names.contains(table->GetText(row, 0)));
            }
            dialog->GetConfirmBtn()->click();
        });
        View()->Form().m_pbtnPTZCopy->click();
    }
    void SavePtz()
    {
        // The message count is taken before the click, so that a message from an earlier save is
        // not mistaken for the answer to this one.
        const int told = Told().size();
        const QString before = Notice();
        View()->Form().m_pbtnPTZSave->click();
        // A save ends either in a new message or in the success notice. qWaitFor keeps the event
        // loop running meanwhile, for at most ten seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Told().size() > told || Notice() == "Save successful."; }, 10000));
    }
};

TEST_F(CopyTest, ListsTheOtherCamerasWithTheRightZeroChannelsOnlyForConnections)
{
    const CHandle<CStream> yard = Camera(kYard);
    const CHandle<CStream> gate = Camera(kGate);
    // Turns the gate into a second zero channel, beside the one of the lobby, so that the filter
    // is tested on more than one device.
    gate->GetChannel()->SetChannelType(ChannelZero);
    QStringList others;
    QStringList withoutZero;
    for (const CHandle<CStream>& camera : m_core.Streams())
    {
        if (camera == yard)
        {
            continue;
        }
        others << Name(camera);
        if (camera->GetChannel()->GetChannelType() != ChannelZero)
        {
            withoutZero << Name(camera);
        }
    }
    // Guards the comparisons below: without at least two zero channels the two lists could be
    // equal and prove nothing.
    ASSERT_GE(others.size(), withoutZero.size() + 2) << "the lobby's zero channel and the gate";
    for (int kind : {CopyQuality, CopySchedule, CopyDisplay, CopyPtz})
    {
        EXPECT_EQ(Listed(yard, kind).join(", ").toStdString(), withoutZero.join(", ").toStdString()) << kind;
    }
    EXPECT_EQ(Listed(yard, CopyConnection).join(", ").toStdString(), others.join(", ").toStdString());

    // An operator sees only the cameras with right 5.
    CUser* user = m_core.AddUser("Operator 1", tagUserData::Operator);
    ASSERT_NE(user, nullptr);
    const CHandle<CStream> lobby1 = Camera(kLobby, 1);
    // The yard gets the right too, but as the current camera it stays out of its own list, which
    // leaves the first lobby camera.
    for (const CHandle<CStream>& camera : {yard, lobby1})
    {
        ASSERT_TRUE(user->SetPermis(5, camera->GetLSH()));
    }
    ASSERT_TRUE(m_core.LoginAs("Operator 1"));
    EXPECT_EQ(Listed(yard, CopyPtz).join(", ").toStdString(), Name(lobby1).toStdString());
}

TEST_F(CopyTest, CopiesGoToTheChosenCamerasOnceAndNameTheFailedOnes)
{
    OpenPtzOf(kYard);
    const CHandle<CStream> lobby1 = Camera(kLobby, 1);
    const CHandle<CStream> gate = Camera(kGate);
    CountCommands(kLobby);
    ChooseForPtz({Name(lobby1), Name(gate)});
    ASSERT_TRUE(View()->CopySelection().IsPending(CopyPtz));

    // The gate goes offline before the save.
    ASSERT_TRUE(m_core.SetOnline(kGate, false));
    ASSERT_TRUE(m_core.DropConnections(kGate));
    // The open login is ended as well, so the save has to log in again and fails there.
    m_core.Device(kGate)->Logout();
    auto& form = View()->Form();
    // The protocol is chosen by its item data, not by its place in the box; data 1 is what the
    // device must later report as wDecoderType.
    form.m_pcomboBox_PTZ_Protocol->setCurrentIndex(form.m_pcomboBox_PTZ_Protocol->findData(1));
    form.m_plineEdit_PTZ_Address->setText(QStringLiteral("33"));
    SavePtz();
    // Named, with the reason its login gave.
    const QString failed = "PTZ configuration Save failed! Failed Camera:" + Name(gate) + " ";
    EXPECT_TRUE(Told().back().startsWith(failed)) << Told().back().toStdString();
    EXPECT_GT(Told().back().size(), failed.size()) << Told().back().toStdString();
    NET_KX_DECODERCFG_V30 copied{};
    ASSERT_TRUE(ReadPtz(kLobby, 1, &copied));
    EXPECT_EQ(copied.wDecoderType, 1u);
    EXPECT_EQ(copied.wDecoderAddress, 33u);
    EXPECT_EQ(Writes(kLobby, kPtzWrite), 1);
    // The choice is used up even though one of its cameras failed, so the next save does not try
    // the gate again.
    EXPECT_FALSE(View()->CopySelection().IsPending(CopyPtz));

    // The choice served one save.
    form.m_plineEdit_PTZ_Address->setText(QStringLiteral("34"));
    SavePtz();
    EXPECT_EQ(Notice(), "Save successful.");
    // Still 1, as the second save went to the yard alone.
    EXPECT_EQ(Writes(kLobby, kPtzWrite), 1);
    ASSERT_TRUE(m_core.SettleLogs());
    // The first save gives a row for the yard and one for the lobby, the second one for the yard:
    // 2 + 1 = 3. The failed gate adds none.
    EXPECT_EQ(m_core.OperationRowsOfType(608).size(), 3u) << "the camera twice, the lobby once";
}

TEST_F(CopyTest, MovedRowsStillReachTheChosenCameras)
{
    OpenPtzOf(kYard);
    const CHandle<CStream> lobby1 = Camera(kLobby, 1);
    const CHandle<CStream> lobby2 = Camera(kLobby, 2);
    const CHandle<CStream> lobby3 = Camera(kLobby, 3);
    CountCommands(kLobby);
    ChooseForPtz({Name(lobby2)});
    // The camera before it leaves the group: every row below moves up.
    m_core.Group()->Delete(lobby1);
    // The model follows the deletion with a delay, so the test waits until the index is gone
    // before it relies on the new rows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Model()->GetStreamIndex(lobby1).isValid(); }, 5000));
    // The chosen camera was in row 1, where the third lobby camera now is. A choice kept by row
    // number would therefore write to the wrong camera.
    ASSERT_EQ(Model()->GetStreamIndex(lobby2).row(), 0) << "the chosen camera moved up";
    ASSERT_TRUE(View()->ChangeToStream(Camera(kYard)));
    auto& form = View()->Form();
    form.m_plineEdit_PTZ_Address->setText(QStringLiteral("44"));
    SavePtz();
    EXPECT_EQ(Notice(), "Save successful.") << Told().join("; ").toStdString();
    NET_KX_DECODERCFG_V30 second{};
    NET_KX_DECODERCFG_V30 third{};
    ASSERT_TRUE(ReadPtz(kLobby, 2, &second));
    ASSERT_TRUE(ReadPtz(kLobby, 3, &third));
    EXPECT_EQ(second.wDecoderAddress, 44u);
    // The counterpart to the check above: the camera that took over the old row must not have
    // received the new address.
    EXPECT_NE(third.wDecoderAddress, 44u);
    EXPECT_EQ(Writes(kLobby, kPtzWrite), 1);
}
}  // namespace
}  // namespace StreamConfigTest

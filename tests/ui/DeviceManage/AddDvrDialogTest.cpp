#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <chrono>

#include "AddDeviceFixture.h"
#include "AddDeviceThread.h"
#include "AlarmMgr.h"
#include "ChaseDialog.h"
#include "DeviceBroadCastModel.h"
#include "DeviceMgr.h"
#include "DialogTestSupport.h"
#include "DeviceDataProcess.h"
#include "Error.h"
#include "ErrorInfoMgr.h"
#include "GroupMgr.h"
#include "GroupModel.h"
#include "KXNetSDK.h"
#include "ModelManager.h"
#include "OpenAPITokenMgr.h"
#include "StringResource.h"
#include "PasswordLevel.h"
#include "ShellTestSupport.h"
#include "Singleton.h"
#include "ToolTip.h"
#include "WorkState.h"

using Kestrel::CDevice;
using Kestrel::CHandle;
using Kestrel::tagDeviceData;

namespace AddDeviceTest {
namespace {
QString ErrorText(uint64_t error)
{
    return Kestrel::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(static_cast<unsigned>(error >> 32),
                                                                        static_cast<unsigned>(error & 0xFFFFFFFFu));
}
}  // namespace

// The checks stop at the first failure, in their order: its tool tip at the field that has the focus,
// the dialog still open and nothing created.
TEST_F(CAddDeviceTest, ChecksStopAtTheFirstFailure)
{
    // A device at a port below 2000: its address and port are refused before the port is checked.
    ASSERT_FALSE(Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()
                     ->CreateDeviceByIP("low", "127.0.0.1", 1999, "admin", "Demo12345", "")
                     .IsEmpty());
    const QString gate = QString::number(Port("IPC-Gate"));
    struct Row
    {
        const char* name;
        const char* nick;
        const char* address;
        QString port;
        const char* user;
        const char* password;
        int field;  // 0 nick, 1 address, 2 port, 3 user, 4 password
        QString tip;
    };
    const Row rows[] = {
        {"nick_empty", "  ", "127.0.0.1", gate, "admin", "x", 0, "Nick name cannot be empty."},
        {"nick_taken_padded", " DVR-Lobby ", "127.0.0.1", gate, "admin", "x", 0, "This nick name already exist."},
        {"address_empty", "gate", "", gate, "admin", "x", 1, "Address cannot be empty."},
        {"address_quote", "gate", "127.0.0.'1", gate, "admin", "x", 1,
         "Address cannot contain the following symbol (')."},
        {"duplicate_before_port", "gate", "127.0.0.1", "1999", "admin", "x", 1, "This device already exist."},
        {"port_1999", "gate", "127.0.0.1", "1998", "admin", "x", 2, "Port No. ranges from 2000 to 65535."},
        {"port_empty", "gate", "127.0.0.1", "", "admin", "x", 2, "Port No. ranges from 2000 to 65535."},
        {"user_empty", "gate", "127.0.0.1", gate, " ", "x", 3, "User name cannot be empty."},
        {"user_quote", "gate", "127.0.0.1", gate, "ad'min", "x", 3,
         "User name cannot contain the following symbol (')."},
        {"password_quote", "gate", "127.0.0.1", gate, "admin", "De'mo", 4,
         "Password cannot contain the following symbol (')."},
        {"password_not_ascii", "gate", "127.0.0.1", gate, "admin", "D\xC3\xA9mo12345", 4, KestrelLddp::AsciiRuleText()},
    };
    const size_t before = Devices()->rowCount();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        auto dialog = Open();
        const auto& form = dialog->Form();
        Fill(*dialog, row.nick, row.address, row.port.toUtf8().constData(), row.user, row.password);
        Confirm(*dialog);
        QLineEdit* const fields[] = {form.m_pNickNameLEdit, form.m_pIpLEdit, form.m_pPortLEdit, form.m_pUserNameLEdit,
                                     form.m_pPasswordLEdit};
        EXPECT_EQ(Tip(), row.tip);
        EXPECT_EQ(QApplication::focusWidget(), fields[row.field]);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(Find("gate").IsEmpty());
        EXPECT_EQ(static_cast<size_t>(Devices()->rowCount()), before);
        CToolTip::HideTipImmediately();
    }

    // Port 2000 and an empty password pass the checks.
    auto dialog = Open();
    Fill(*dialog, "gate", "127.0.0.1", "2000", "admin", "");
    Confirm(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(Find("gate").IsEmpty());
}

// Each mode creates the device its way: by IP for IPv4 and IPv6, by domain for a host name, through
// the resolver of Setup.xml for IP server (by serial) and DDNS (by name); each logs in, is armed,
// listed online and its credentials are kept.
TEST_F(CAddDeviceTest, ModesCreateAndLogInTheirWay)
{
    struct Row
    {
        const char* name;
        const char* device;  // emulated device
        int mode;            // 0 IP/domain, 2 IP server, 3 DDNS
        QString address;
        QString id;
        int loginType;
        uint16_t serverPort;  // 0: not checked
    };
    const uint16_t resolver = Port("IPServer");
    const Row rows[] = {
        {"ipv4", "IPC-Gate", 0, "127.0.0.1", "", 0, 0},
        {"ipv6", "IPC-Yard-PTZ", 0, "::1", "", 0, 0},
        {"host_name", "IPC-Fisheye", 0, "localhost", "", 1, 0},
        {"ip_server", "ipc-server", 2, "127.0.0.1", "KX-TEST-SRV", 2, resolver},
        {"ddns", "ipc-ddns", 3, "", "ipc-ddns", 3, resolver},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        auto dialog = Open();
        const auto& form = dialog->Form();
        QRadioButton* mode =
            row.mode == 0 ? form.m_pRadioBtnIP : (row.mode == 2 ? form.m_pRadioBtnIPServer : form.m_pRadioBtnNBDDNS);
        QTest::mouseClick(mode, Qt::LeftButton);
        if (row.mode == 3)
        {
            // DDNS offers the host of VersionType 0 and hides the port.
            EXPECT_EQ(form.m_pIpLEdit->text(), QStringLiteral("127.0.0.1"));
            EXPECT_FALSE(form.m_pPortLEdit->isVisible());
            EXPECT_EQ(form.m_pLabelDevName->text(), QStringLiteral("Device Domain Name:"));
        }
        else
        {
            form.m_pIpLEdit->setText(row.address);
        }
        form.m_pPortLEdit->setText(QString::number(Port(row.device)));
        form.m_pDSLEdit->setText(row.id);
        Fill(*dialog, row.name, nullptr, nullptr, "admin", "Demo12345");
        Confirm(*dialog);
        ASSERT_EQ(dialog->result(), QDialog::Accepted);
        const CHandle<CDevice> device = Find(row.name);
        ASSERT_FALSE(device.IsEmpty());
        const tagDeviceData data = device->GetDeviceData();
        EXPECT_EQ(dialog->GetDeviceLsh(), data.LSH);
        EXPECT_EQ(static_cast<int>(data.LoginType), row.loginType);
        if (row.serverPort != 0)
        {
            EXPECT_EQ(data.ServerPort, row.serverPort);
            EXPECT_STREQ(data.IDForLoginIPServer, row.id.toUtf8().constData());
        }
        EXPECT_TRUE(device->IsLogin()) << device->GetLastErrorCode();
        EXPECT_EQ(data.Port, Port(row.device));
        EXPECT_GE(Devices()->GetDeviceRowIndex(device), 0);
        EXPECT_TRUE(Kestrel::CSingleton<Kestrel::CAlarmMgr>::Instance()->IsOnGuard(device));
        EXPECT_TRUE(dialog->m_bImportAllowed);
    }
    EXPECT_TRUE(Told().isEmpty()) << Told().join('|').toStdString();
    auto next = Open();
    EXPECT_EQ(next->Form().m_pUserNameLEdit->text(), QStringLiteral("admin"));
    EXPECT_EQ(next->Form().m_pPasswordLEdit->text(), QStringLiteral("Demo12345"));
}

// The server modes leave the server address to the device manager: without one it creates nothing,
// and the dialog closes rejected with the manager's reason as notice and event.
TEST_F(CAddDeviceTest, AServerAddressTheManagerRefusesRejectsTheDialog)
{
    struct Row
    {
        const char* name;
        bool ipServer;
    };
    for (const Row& row : {Row{"ip_server", true}, Row{"ddns", false}})
    {
        SCOPED_TRACE(row.name);
        auto dialog = Open();
        const auto& form = dialog->Form();
        QTest::mouseClick(row.ipServer ? form.m_pRadioBtnIPServer : form.m_pRadioBtnNBDDNS, Qt::LeftButton);
        form.m_pIpLEdit->clear();
        form.m_pDSLEdit->setText(QStringLiteral("KX-NOWHERE"));
        Fill(*dialog, row.name, nullptr, nullptr, "admin", "Demo12345");
        const int told = Told().size();
        Confirm(*dialog);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(Find(row.name).IsEmpty());
        const auto number = static_cast<uint32_t>(
            Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->GetLastErrorCode() & 0xFFFFFFFFu);
        const QString reason = Kestrel::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(
            Kestrel::CErrorMgr::CreateModuleCode(2, 0), number);
        EXPECT_FALSE(reason.isEmpty());
        ASSERT_EQ(Told().size(), told + 1);
        EXPECT_EQ(Told().back(), reason);
        EXPECT_EQ(Notice(), reason);
    }
}

// Every refused login is told with its reason: the client's own refusals after the nick name, the
// device's after "logins failed.". The device stays listed offline and the dialog is accepted either
// way. Another language, a wrong password and a locked user forbid the import (its login would be
// refused again).
TEST_F(CAddDeviceTest, LoginRefusalsAreToldWithTheirReasons)
{
    struct Row
    {
        const char* name;
        const char* address;
        const char* device;
        const char* password;
        bool lockUser;  // the emulated device has locked the user before
        uint32_t code;
        const char* told;  // after the nick name and a blank; null: the code's own sentence
        bool importAllowed;
    };
    const Row rows[] = {
        {"decoder", "127.0.0.1", "decoder", "Demo12345", false, 65802, nullptr, true},
        {"chinese", "127.0.0.1", "chinese", "Demo12345", false, 524552, nullptr, false},
        {"dvr_again", "localhost", "DVR-Lobby", "Demo12345", false, 65803, nullptr, true},
        {"wrong_password", "127.0.0.1", "IPC-Gate", "Wrong12345", false, NET_KX_PASSWORD_ERROR,
         "logins failed. Error code is 1.(Username and password error. Please check the username or password.)", false},
        {"user_locked", "127.0.0.1", "ipc-ddns", "Demo12345", true, NET_KX_USER_LOCKED,
         "logins failed. Error code is 153.(The user is locked after too many failed logins. Try again later.)", false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        if (row.lockUser)
        {
            ASSERT_TRUE(m_core.Sim().LockUser(row.device, "admin", true));
        }
        const int told = Told().size();
        auto dialog = Open();
        Fill(*dialog, row.name, row.address, QString::number(Port(row.device)).toUtf8().constData(), "admin",
             row.password);
        Confirm(*dialog);
        ASSERT_EQ(dialog->result(), QDialog::Accepted);
        const CHandle<CDevice> device = Find(row.name);
        ASSERT_FALSE(device.IsEmpty());
        EXPECT_FALSE(device->IsLogin());
        EXPECT_GE(Devices()->GetDeviceRowIndex(device), 0);
        EXPECT_EQ(dialog->m_bImportAllowed, row.importAllowed);
        const uint64_t error = device->GetLastErrorCode();
        EXPECT_EQ(static_cast<uint32_t>(error & 0xFFFFFFFFu), row.code);
        ASSERT_EQ(Told().size(), told + 1);
        const QString reason = row.told != nullptr ? QString::fromLatin1(row.told) : ErrorText(error);
        EXPECT_EQ(Told().back(), QStringLiteral("%1 %2").arg(QString::fromLatin1(row.name), reason));
        if (row.lockUser)
        {
            ASSERT_TRUE(m_core.Sim().LockUser(row.device, "admin", false));
        }
    }
    EXPECT_TRUE(Find("DVR-Lobby")->IsLogin());
}

// The import box follows the group management right: checked and enabled with it, unchecked and
// disabled without it.
TEST_F(CAddDeviceTest, ImportBoxFollowsTheGroupRight)
{
    ASSERT_NE(m_core.AddUser("Operator 1", Kestrel::tagUserData::Operator), nullptr);
    const std::pair<const char*, bool> rows[] = {{KestrelUiTest::CCoreFixture::kSuperUser, true},
                                                 {"Operator 1", false}};
    for (const auto& [user, allowed] : rows)
    {
        SCOPED_TRACE(user);
        ASSERT_TRUE(m_core.LoginAs(user));
        auto dialog = Open();
        EXPECT_TRUE(dialog->Form().m_pImportCheck->isVisible());
        EXPECT_EQ(dialog->Form().m_pImportCheck->isEnabled(), allowed);
        EXPECT_EQ(dialog->IsImportToGroup(), allowed);
        // The cloud batch's new-group box follows the same right.
        EXPECT_EQ(dialog->Form().m_pCheckBoxNewGroupVardConnectBatch->isEnabled(), allowed);
        EXPECT_EQ(dialog->Form().m_pCheckBoxNewGroupVardConnectBatch->isChecked(), allowed);
    }
}

// Modify keeps the device's own address, refuses another device's, a device in use and one in the
// voice broadcast, and tells a modification that the core refuses with the device's name.
TEST_F(CAddDeviceTest, ModifyChecksAndApplies)
{
    const CHandle<CDevice> lobby = m_core.Device("DVR-Lobby");
    const QString lobbyPort = QString::number(Port("DVR-Lobby"));
    ASSERT_FALSE(Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()
                     ->CreateDeviceByIP("other", "127.0.0.1", Port("IPC-Gate"), "admin", "Demo12345", "")
                     .IsEmpty());
    {
        auto dialog = Open(lobby);
        const auto& form = dialog->Form();
        EXPECT_FALSE(form.m_pImportCheck->isVisible());
        EXPECT_EQ(form.m_pIpLEdit->text(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(form.m_pPortLEdit->text(), lobbyPort);
        EXPECT_EQ(form.m_pDevSerialLEdit->text(), QStringLiteral("KX-DVR0416-0001"));
        form.m_pPortLEdit->setText(QString::number(Port("IPC-Gate")));
        Confirm(*dialog);
        EXPECT_EQ(Tip(), QStringLiteral("This device already exist."));
        EXPECT_EQ(QApplication::focusWidget(), form.m_pIpLEdit);
        EXPECT_TRUE(lobby->IsLogin());

        form.m_pPortLEdit->setText(lobbyPort);
        form.m_pNickNameLEdit->setText(QStringLiteral("Lobby DVR"));
        Confirm(*dialog);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->GetDeviceLsh(), lobby->GetDeviceData().LSH);
        EXPECT_STREQ(lobby->GetDeviceData().Name, "Lobby DVR");
        EXPECT_TRUE(lobby->IsLogin());
        const int row = Devices()->GetDeviceRowIndex(lobby);
        EXPECT_EQ(Devices()->item(row, DeviceModel::COLUMN_NAME)->text(), QStringLiteral("Lobby DVR"));
    }
    {
        const auto stream = m_core.Streams().front();
        ASSERT_TRUE(Kestrel::CWorkState::Instance()->AddStreamWorkState(stream, Kestrel::CWorkState::Preview));
        auto dialog = Open(lobby);
        dialog->Form().m_pNickNameLEdit->setText(QStringLiteral("Busy"));
        Confirm(*dialog);
        EXPECT_EQ(Notice(), QStringLiteral("There is some channel at preview or recording in this device, please "
                                           "stop it before proceeding!"));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_STREQ(lobby->GetDeviceData().Name, "Lobby DVR");
        Kestrel::CWorkState::Instance()->DelStreamWorkState(stream->GetStreamData().LSH, Kestrel::CWorkState::Preview);
    }
    {
        // A device in the voice broadcast is not modified either.
        auto* broadcast = new DeviceBroadCastModel();
        Kestrel::CSingleton<CModelManager>::Instance()->AddModel(CModelManager::MODEL_BROADCAST, broadcast);
        const unsigned int key = lobby->GetDeviceData().LSH;
        ASSERT_GE(broadcast->RowOfKey(key), 0);
        broadcast->item(broadcast->RowOfKey(key))->setCheckState(Qt::Checked);
        ASSERT_TRUE(broadcast->IsDeviceBroadcast(key));
        auto dialog = Open(lobby);
        dialog->Form().m_pNickNameLEdit->setText(QStringLiteral("Talking"));
        Confirm(*dialog);
        EXPECT_EQ(Notice(), QStringLiteral("The device is proceeding voice talk broadcast, please stop first."));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_STREQ(lobby->GetDeviceData().Name, "Lobby DVR");
        broadcast->DelBroadCast(key);
        EXPECT_FALSE(broadcast->IsDeviceBroadcast(key));
    }
    {
        // A stored row that the device manager does not hold: only the core knows its name.
        tagDeviceData ghost;
        Kestrel::CopyToField(ghost.Name, "Ghost");
        Kestrel::CopyToField(ghost.Address, "127.0.0.1");
        ghost.Port = 1;
        Kestrel::CDeviceDataProcess::InsertInto(ghost);
        auto dialog = Open(lobby);
        dialog->Form().m_pNickNameLEdit->setText(QStringLiteral("Ghost"));
        Confirm(*dialog);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_FALSE(dialog->isVisible());
        ASSERT_FALSE(Told().isEmpty());
        EXPECT_TRUE(Told().back().startsWith(QStringLiteral("Lobby DVR Modify device failed! ")))
            << Told().back().toStdString();
        EXPECT_STREQ(lobby->GetDeviceData().Name, "Lobby DVR");
    }
}

// The modify dialog shows each device by its address mode: the mode's button, its address (for the
// server modes the server's, not the DDNS host offered for a new device), its port, its device ID and
// serial; a cloud device's ID can be changed only while signed in to the cloud account.
TEST_F(CAddDeviceTest, ModifyShowsTheDeviceInItsAddressMode)
{
    Kestrel::CSingleton<Kestrel::COpenAPITokenMgr>::Instance()->DeleteToken();
    Kestrel::CDeviceMgr* devices = Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance();
    struct Row
    {
        const char* name;
        CHandle<CDevice> device;
        QRadioButton* KestrelUiForMac::Ui_AddDVRWidgetClass::*button;
        bool addressShown;
        QString address;
        bool portShown;
        QString port;
        bool idShown;
        QString id;
        QString idLabel;
    };
    using Form = KestrelUiForMac::Ui_AddDVRWidgetClass;
    const Row rows[] = {
        {"ip", devices->CreateDeviceByIP("m-ip", "127.0.0.1", 2001, "admin", "Demo12345", ""), &Form::m_pRadioBtnIP,
         true, "127.0.0.1", true, "2001", false, "", ""},
        {"domain", devices->CreateDeviceByCommonDomain("m-domain", "cam.invalid", 2002, "admin", "Demo12345", ""),
         &Form::m_pRadioBtnIP, true, "cam.invalid", true, "2002", false, "", ""},
        {"ip_server",
         devices->CreateDeviceByPrivateDomain("m-server", "admin", "Demo12345", "127.0.0.9", 7071, "KX-ID-1",
                                              Kestrel::LoginType::IPServer, ""),
         &Form::m_pRadioBtnIPServer, true, "127.0.0.9", false, "7071", true, "KX-ID-1", "Device ID:"},
        {"ddns",
         devices->CreateDeviceByPrivateDomain("m-ddns", "admin", "Demo12345", "127.0.0.8", 80, "m-ddns-name",
                                              Kestrel::LoginType::DDNS, ""),
         &Form::m_pRadioBtnNBDDNS, true, "127.0.0.8", false, "80", true, "m-ddns-name", "Device Domain Name:"},
        {"cloud", devices->CreateDeviceByKX("m-cloud", "127.0.0.1", 2003, "admin", "Demo12345", "m-cloud-domain"),
         &Form::m_pRadioBtnKXConnect, false, "", false, "", true, "m-cloud-domain", "Device ID:"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.device.IsEmpty());
        auto dialog = Open(row.device);
        const auto& form = dialog->Form();
        EXPECT_TRUE((form.*row.button)->isChecked());
        EXPECT_EQ(form.m_pStackedWidgetAddDevice->currentWidget(), form.m_pPageDeviceInfo);
        EXPECT_EQ(form.m_pNickNameLEdit->text(), QString::fromStdString(row.device->GetDeviceData().Name));
        EXPECT_EQ(form.m_pIpLEdit->isVisible(), row.addressShown);
        if (row.addressShown)
        {
            EXPECT_EQ(form.m_pIpLEdit->text(), row.address);
        }
        EXPECT_EQ(form.m_pPortLEdit->isVisible(), row.portShown);
        EXPECT_EQ(form.m_pPortLEdit->text(), row.port);
        EXPECT_EQ(form.m_pDSLEdit->isVisible(), row.idShown);
        if (row.idShown)
        {
            EXPECT_EQ(form.m_pDSLEdit->text(), row.id);
            EXPECT_EQ(form.m_pLabelDevName->text(), row.idLabel);
            // Signed out, a cloud device keeps its ID.
            EXPECT_EQ(form.m_pDSLEdit->isEnabled(), row.button != &Form::m_pRadioBtnKXConnect);
        }
        EXPECT_TRUE(form.m_pDevSerialLEdit->isVisible());
        EXPECT_TRUE(form.m_pDevSerialLEdit->isReadOnly());
        EXPECT_FALSE(form.m_pImportCheck->isVisible());
        EXPECT_EQ(form.m_pUserNameLEdit->text(), QStringLiteral("admin"));
        EXPECT_EQ(form.m_pPasswordLEdit->text(), QStringLiteral("Demo12345"));
    }
}

// Several devices picked under "Online Devices" turn the dialog into a batch: Return runs it, and in
// modify mode the confirmation adds them without modifying the device.
TEST_F(CAddDeviceTest, BatchPickAddsTheDevices)
{
    const QList<UiLDDP_DEVICE_INFO> picked = {Record("::1", Port("IPC-Gate")),
                                              Record("0:0:0:0:0:0:0:1", Port("IPC-Yard-PTZ"))};
    CAddDvrDialog::SetLddpPicker([&picked](QWidget*) { return picked; });
    struct Row
    {
        const char* name;
        bool modify;
        bool byReturn;
    };
    const Row rows[] = {{"add_return", false, true}, {"modify_confirm", true, false}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        for (const UiLDDP_DEVICE_INFO& record : picked)
        {
            if (const CHandle<CDevice> device = Find(record.szIpv4Address); !device.IsEmpty())
            {
                const int index = Devices()->GetDeviceRowIndex(device);
                ASSERT_TRUE(Devices()->RemoveDevice(index));
            }
        }
        // A device being deleted (logging out, in the background) keeps its address: another at that
        // address is refused until the deletion ends.
        ASSERT_TRUE(ShellTest::WaitFor(
            [] { return Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->PendingDeletions() == 0; }));
        const CHandle<CDevice> lobby = m_core.Device("DVR-Lobby");
        auto dialog = Open(row.modify ? lobby : CHandle<CDevice>());
        const auto& form = dialog->Form();
        form.m_pNickNameLEdit->setText(QStringLiteral("Not used"));
        dialog->Form().m_pImportCheck->setChecked(false);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("m_pLeftBtn")), Qt::LeftButton);
        ASSERT_TRUE(dialog->IsBatchAddMode());
        EXPECT_FALSE(form.m_pNickNameLEdit->isVisible());
        EXPECT_FALSE(form.m_pRadioBtnIP->isVisible());
        EXPECT_TRUE(form.m_pUserNameLEdit->isVisible());
        EXPECT_EQ(dialog->size(), QSize(650, 250));
        Fill(*dialog, nullptr, nullptr, nullptr, "admin", "Demo12345");
        if (row.byReturn)
        {
            QTest::keyClick(form.m_pPasswordLEdit, Qt::Key_Return);
        }
        else
        {
            Confirm(*dialog);
        }
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(ShellTest::WaitFor([] { return Notice() == QStringLiteral("Add succeed!"); }));
        for (const UiLDDP_DEVICE_INFO& record : picked)
        {
            const CHandle<CDevice> device = Find(record.szIpv4Address);
            ASSERT_FALSE(device.IsEmpty()) << record.szIpv4Address;
            EXPECT_TRUE(device->IsLogin());
            EXPECT_GE(Devices()->GetDeviceRowIndex(device), 0);
        }
        EXPECT_STREQ(lobby->GetDeviceData().Name, "DVR-Lobby");
        EXPECT_TRUE(lobby->IsLogin());
        EXPECT_TRUE(Find("Not used").IsEmpty());
    }
}

// A cancel once the first device is added ends the run there: the device in hand still gets its
// row, the later ones are not added and no result is shown.
TEST_F(CAddDeviceTest, CancelWhileAModelStepWaitsEnds)
{
    const QList<UiLDDP_DEVICE_INFO> picked = {Record("::1", Port("IPC-Gate")),
                                              Record("0:0:0:0:0:0:0:1", Port("IPC-Yard-PTZ")),
                                              Record("0::1", Port("IPC-Fisheye"))};
    CAddDvrDialog::SetLddpPicker([&picked](QWidget*) { return picked; });
    auto dialog = Open();
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("m_pLeftBtn")), Qt::LeftButton);
    ASSERT_TRUE(dialog->IsBatchAddMode());
    Fill(*dialog, nullptr, nullptr, nullptr, "admin", "Demo12345");
    // The worker stops as its first device is added; the box is cancelled on the GUI thread.
    int cancels = 0;
    CAddDvrDialog* owner = dialog.get();
    CAddDvrDialog::SetBatchWatcher([&cancels, owner](CAddDeviceThread& worker) {
        QObject::connect(
            &worker, &CAddDeviceThread::SignalDeviceAdded, &worker,
            [&cancels, &worker, owner] {
                worker.stop();
                QMetaObject::invokeMethod(owner, [&cancels] {
                    for (QWidget* widget : QApplication::topLevelWidgets())
                    {
                        if (auto* busy = qobject_cast<ChaseDialog*>(widget); busy != nullptr && busy->isVisible())
                        {
                            ++cancels;
                            busy->OnCancleBtnClicked();
                        }
                    }
                });
            },
            Qt::DirectConnection);
    });
    const int told = Told().size();
    const auto start = std::chrono::steady_clock::now();
    Confirm(*dialog);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    EXPECT_EQ(cancels, 1);
    EXPECT_GE(Devices()->GetDeviceRowIndex(Find("::1")), 0);
    EXPECT_TRUE(Find("0:0:0:0:0:0:0:1").IsEmpty());
    EXPECT_TRUE(Find("0::1").IsEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(Told().size(), told);
    EXPECT_TRUE(Notice().isEmpty()) << Notice().toStdString();
    EXPECT_EQ(DialogTest::CountWindows<ChaseDialog>(), 0);
}

// Closing the busy box in the middle of a 70-channel import: the worker ends before its next
// camera, the event loop is not turned again once the box is gone, the group holds exactly the
// cameras the worker logged (and its model shows them) and the dialog is back within a second.
TEST_F(CAddDeviceTest, ClosingTheBusyBoxEndsAnImportWithoutTurningTheLoop)
{
    const QList<UiLDDP_DEVICE_INFO> picked = {Record("::1", Port("DVR-70")), Record("0::1", Port("IPC-Gate"))};
    CAddDvrDialog::SetLddpPicker([&picked](QWidget*) { return picked; });
    auto dialog = Open();
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("m_pLeftBtn")), Qt::LeftButton);
    ASSERT_TRUE(dialog->IsBatchAddMode());
    dialog->Form().m_pImportCheck->setChecked(true);
    Fill(*dialog, nullptr, nullptr, nullptr, "admin", "Demo12345");

    Kestrel::CGroupMgr* groups = Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance();
    auto cameras = [groups] {
        const CHandle<Kestrel::CGroup> group = groups->FindGroup(std::string("::1"));
        return group.IsEmpty() ? size_t{0} : group->GetStreamCount();
    };
    // Once the import is under way the box is closed; once it is gone every turn of the loop counts.
    bool closed = false;
    bool gone = false;
    int turnsAfterClose = 0;
    std::chrono::steady_clock::time_point closedAt;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    const QMetaObject::Connection turns =
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher,
                         [&gone, &turnsAfterClose] { turnsAfterClose += gone ? 1 : 0; });
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        if (cameras() < 3)
        {
            return;
        }
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            if (auto* busy = qobject_cast<ChaseDialog*>(widget); busy != nullptr && busy->isVisible())
            {
                poll.stop();
                closed = true;
                closedAt = std::chrono::steady_clock::now();
                QObject::connect(busy, &QObject::destroyed, &poll, [&gone] { gone = true; });
                busy->OnCancleBtnClicked();
            }
        }
    });
    poll.start();
    Confirm(*dialog);
    const auto back = std::chrono::steady_clock::now();
    QObject::disconnect(turns);
    ASSERT_TRUE(closed);
    EXPECT_TRUE(gone);
    EXPECT_LT(back - closedAt, std::chrono::seconds(1));
    EXPECT_EQ(turnsAfterClose, 0) << "the event loop was turned after the box closed";
    EXPECT_EQ(DialogTest::CountWindows<ChaseDialog>(), 0);

    const size_t imported = cameras();
    EXPECT_GE(imported, 3u);
    EXPECT_LT(imported, 64u) << "the import ran to its limit before the stop";
    m_core.SettleLogs();
    EXPECT_EQ(m_core.OperationRowsOfType(103).size(), imported);
    auto* model = qobject_cast<CGroupModel*>(
        Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
    const CHandle<Kestrel::CGroup> group = groups->FindGroup(std::string("::1"));
    EXPECT_TRUE(ShellTest::WaitFor([&] {
        const QModelIndex row = model->GetGroupIndex(group);
        return row.isValid() && static_cast<size_t>(model->rowCount(row)) == imported;
    }));
    EXPECT_EQ(cameras(), imported) << "nothing was imported after the worker ended";
    EXPECT_TRUE(Find("0::1").IsEmpty());
    EXPECT_TRUE(Notice().isEmpty()) << Notice().toStdString();
}
}  // namespace AddDeviceTest

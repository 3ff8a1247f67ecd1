// Activation from the device page: the button's rule, a device activated with its new password
// stored and used, each failure told with its own code, and a cancel after which no result is applied.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <cstring>

#include "ActiveDeviceDialog.h"
#include "ChaseDialog.h"
#include "DeviceManageFixture.h"
#include "DeviceModel.h"
#include "KXNetSDK.h"
#include "ModelRoles.h"
#include "SimDevice.h"
#include "TestSupport.h"

using namespace Kestrel;

namespace DeviceManageTest {
namespace {
const char* const kNewPassword = "Fresh-Pass42";

class DeviceActivationTest : public CDeviceManageFixture
{
protected:
    void TearDown() override
    {
        NET_KX_SetConnectTime(m_connectMs, 1);
        CDeviceManageFixture::TearDown();
    }
    // The emulated device in the client after its first login, refused with 250.
    CHandle<CDevice> AddInactive(const std::string& name)
    {
        const CHandle<CDevice> device = AddEmulated(name, false);
        EXPECT_FALSE(device->Login());
        EXPECT_TRUE(KestrelTest::WaitFor([&] {
            QCoreApplication::processEvents();
            return Cell(device, DeviceModel::COLUMN_SAFE_STATUS) == "Inactive";
        })) << name;
        return device;
    }
    QString Cell(const CHandle<CDevice>& device, int column)
    {
        return Model()->index(Model()->GetDeviceRowIndex(device), column).data().toString();
    }
    int Flag(const CHandle<CDevice>& device)
    {
        return Model()->index(Model()->GetDeviceRowIndex(device), 0).data(qKestrel::kItemTypeRole).toInt();
    }
    static std::string StoredPassword(const CHandle<CDevice>& device)
    {
        const tagDeviceData data = device->GetDeviceData();
        return std::string(data.UserPwd, strnlen(data.UserPwd, sizeof data.UserPwd));
    }
    // Answers the password dialog with the new password; then runs the action on the busy box.
    void AnswerActivation(std::function<void(QWidget*)> busy = {})
    {
        OnNextModal(
            [busy](QWidget* modal) {
                for (const char* field : {"m_pPasswordLEdit", "m_pPasswordVerLEdit"})
                {
                    QTest::keyClicks(modal->findChild<QLineEdit*>(field), kNewPassword);
                }
                if (busy)
                {
                    OnNextModal(busy, "ChaseDialog");
                }
                QTest::mouseClick(static_cast<CBaseDialog*>(modal)->GetConfirmBtn(), Qt::LeftButton);
            },
            "CActiveDeviceDialog");
    }

    uint32_t m_connectMs = 5000;
};

TEST_F(DeviceActivationTest, TheButtonNeedsAnInactiveSelectionOnly)
{
    const CHandle<CDevice> first = AddInactive("IPC-New");
    const CHandle<CDevice> second = AddInactive("IPC-New2");
    SelectRows({ProxyRow(first), ProxyRow(second), ProxyRow(m_core.Device("DVR-Lobby"))});
    EXPECT_FALSE(Page()->Form().m_pBtnActive->isEnabled());
    SelectRows({ProxyRow(first), ProxyRow(second)});
    EXPECT_TRUE(Page()->Form().m_pBtnActive->isEnabled());
    ASSERT_TRUE(LoginWith("configurer", false, first));
    SelectRows({ProxyRow(first)});
    EXPECT_FALSE(Page()->Form().m_pBtnActive->isEnabled());
}

// The password dialog given up: nothing is sent and the device stays inactive with its password.
TEST_F(DeviceActivationTest, AnAbandonedPasswordDialogActivatesNothing)
{
    const CHandle<CDevice> device = AddInactive("IPC-New");
    const std::string before = StoredPassword(device);
    SelectRows({ProxyRow(device)});
    OnNextModal([](QWidget* modal) { static_cast<CBaseDialog*>(modal)->reject(); }, "CActiveDeviceDialog");
    QTest::mouseClick(Page()->Form().m_pBtnActive, Qt::LeftButton);
    EXPECT_TRUE(Notices().isEmpty());
    EXPECT_EQ(Flag(device), 0);
    EXPECT_EQ(StoredPassword(device), before);
    EXPECT_TRUE(Page()->Form().m_pBtnActive->isEnabled());
    EXPECT_FALSE(device->Login()) << "the device itself is still not activated";
}

TEST_F(DeviceActivationTest, AnActivatedDeviceKeepsItsNewPasswordAndLogsInWithIt)
{
    const CHandle<CDevice> device = AddInactive("IPC-New");
    EXPECT_EQ(Flag(device), 0);
    SelectRows({ProxyRow(device)});
    AnswerActivation();
    QTest::mouseClick(Page()->Form().m_pBtnActive, Qt::LeftButton);
    EXPECT_EQ(Notices(), QStringList{"127.0.0.1The device is activated."});
    EXPECT_EQ(Cell(device, DeviceModel::COLUMN_SAFE_STATUS).isEmpty() ||
                  Cell(device, DeviceModel::COLUMN_SAFE_STATUS) != "Inactive",
              true);
    EXPECT_EQ(Flag(device), 1);
    EXPECT_EQ(StoredPassword(device), kNewPassword);
    device->Logout();
    EXPECT_TRUE(device->Login()) << device->GetLastErrorCode();
}

// IPC-New is tried first and activated; IPC-New2 was activated behind the client's back and
// refuses; the third is not reachable. Each failure shows the code of its own device.
TEST_F(DeviceActivationTest, EachFailureIsToldWithItsOwnCode)
{
    const CHandle<CDevice> fresh = AddInactive("IPC-New");
    const CHandle<CDevice> taken = AddInactive("IPC-New2");
    const CHandle<CDevice> gone = AddOffline("IPC-Away", "127.0.0.2");
    Model()->UpdateActiveState(Model()->index(Model()->GetDeviceRowIndex(gone), 0), false);
    ASSERT_TRUE(m_core.Sim().SetActive("IPC-New2", true));
    // The page hands the selection over from the last selected row to the first.
    SelectRows({ProxyRow(gone), ProxyRow(taken), ProxyRow(fresh)});
    ASSERT_TRUE(Page()->Form().m_pBtnActive->isEnabled());
    AnswerActivation();
    QTest::mouseClick(Page()->Form().m_pBtnActive, Qt::LeftButton);

    // The codes the SDK gives for the two failures, asked the same way.
    auto codeOf = [](const std::string& address, uint16_t port) {
        NET_KX_ACTIVATECFG block{};
        block.dwSize = sizeof(block);
        std::memcpy(block.sPassword, kNewPassword, std::strlen(kNewPassword));
        EXPECT_NE(NET_KX_ActivateDevice(address.c_str(), port, &block), 1);
        return NET_KX_GetLastError();
    };
    const uint32_t takenCode = codeOf("127.0.0.1", m_core.Sim().Port("IPC-New2"));
    const uint32_t goneCode = codeOf("127.0.0.2", gone->GetDeviceData().Port);
    ASSERT_NE(takenCode, goneCode);
    EXPECT_EQ(Notices(),
              (QStringList{"127.0.0.1The device is activated.", QString("127.0.0.1Operate failed!(%1)").arg(takenCode),
                           QString("127.0.0.2Operate failed!(%1)").arg(goneCode)}));
    EXPECT_EQ(Flag(fresh), 1);
    EXPECT_EQ(Flag(taken), 0);
    EXPECT_EQ(Flag(gone), 0);
    EXPECT_EQ(StoredPassword(fresh), kNewPassword);
    EXPECT_EQ(StoredPassword(taken), KestrelUiTest::CCoreFixture::kDevicePassword);
}

// The busy box is cancelled while the second device does not answer, after the first one took its
// new password: the worker's results arrive after the cancel and are not applied, so no notice is
// shown and the table and the stored passwords stay as they were.
TEST_F(DeviceActivationTest, ACancelLeavesTheResultsUnapplied)
{
    const CHandle<CDevice> fresh = AddInactive("IPC-New");
    const CHandle<CDevice> silent = AddInactive("IPC-New2");
    const CHandle<CDevice> untried = AddInactive("IPC-New3");
    ASSERT_TRUE(m_core.Sim().SetSilent("IPC-New2", true));
    NET_KX_SetConnectTime(1500, 1);
    SelectRows({ProxyRow(untried), ProxyRow(silent), ProxyRow(fresh)});
    devsim::CSimDevice* emulated = m_core.Sim().Find("IPC-New");
    ASSERT_NE(emulated, nullptr);
    bool cancelled = false;
    AnswerActivation([&](QWidget* busy) {
        EXPECT_TRUE(KestrelTest::WaitFor([&] {
            QCoreApplication::processEvents();
            return emulated->AdminPassword() == kNewPassword;
        }));
        static_cast<QDialog*>(busy)->reject();
        cancelled = true;
    });
    QTest::mouseClick(Page()->Form().m_pBtnActive, Qt::LeftButton);
    ASSERT_TRUE(cancelled);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Notices().isEmpty()) << Notices().join("|").toStdString();
    for (const CHandle<CDevice>& device : {fresh, silent, untried})
    {
        EXPECT_EQ(Flag(device), 0);
        EXPECT_EQ(StoredPassword(device), KestrelUiTest::CCoreFixture::kDevicePassword);
    }
    ASSERT_TRUE(m_core.Sim().SetSilent("IPC-New2", false));
}
}  // namespace
}  // namespace DeviceManageTest

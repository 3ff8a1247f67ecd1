#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>

#include "DeviceMgr.h"
#include "DeviceModel.h"
#include "ImportComboBoxModel.h"
#include "Singleton.h"
#include "TestSupport.h"
#include "UiCoreFixture.h"

namespace {
using Kestrel::CDeviceMgr;
using Kestrel::CSingleton;

QStringList Rows(const QAbstractItemModel& model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
    {
        rows << model.index(row, 0).data().toString();
    }
    return rows;
}

class ImportComboBoxModelTest : public KestrelUiTest::CCoreTest
{
};
}  // namespace

TEST_F(ImportComboBoxModelTest, FollowsTheDeviceRowsOneForOne)
{
    DeviceModel devices;
    CImportComboBoxModel combo;
    EXPECT_EQ(Rows(combo), QStringList{"All"});
    EXPECT_FALSE(combo.LoadDeviceModel(nullptr));
    ASSERT_TRUE(combo.LoadDeviceModel(&devices));
    ASSERT_TRUE(combo.LoadDeviceModel(&devices)) << "a second load rebuilds, it does not add";
    EXPECT_EQ(Rows(combo), (QStringList{"All", "DVR-Lobby", "IPC-Gate", "IPC-Yard-PTZ"}));
    EXPECT_FALSE(combo.LoadDeviceModel(nullptr));
    EXPECT_EQ(combo.rowCount(), 4) << "a null source changes nothing";

    QComboBox box;
    box.setModel(&combo);
    devices.setData(devices.index(1, DeviceModel::COLUMN_NAME), "Gate renamed");
    devices.setData(devices.index(2, DeviceModel::COLUMN_ADDRESS), "other column");
    EXPECT_EQ(Rows(combo), (QStringList{"All", "DVR-Lobby", "Gate renamed", "IPC-Yard-PTZ"}));
    EXPECT_EQ(box.itemText(2), "Gate renamed");

    ASSERT_TRUE(devices.RemoveDevice(0));
    EXPECT_EQ(Rows(combo), (QStringList{"All", "Gate renamed", "IPC-Yard-PTZ"}));
    // The removed device's address is taken again once it is gone.
    ASSERT_TRUE(KestrelTest::WaitFor([] { return CSingleton<CDeviceMgr>::Instance()->PendingDeletions() == 0; }));
    Kestrel::CHandle<Kestrel::CDevice> added = CSingleton<CDeviceMgr>::Instance()->CreateDeviceByIP(
        "DVR-Again", "127.0.0.1", m_core.Sim().Port("DVR-Lobby"), "admin", "Demo12345", "");
    ASSERT_FALSE(added.IsEmpty());
    ASSERT_TRUE(devices.AddDevice(added, false));
    EXPECT_EQ(Rows(combo), (QStringList{"All", "Gate renamed", "IPC-Yard-PTZ", "DVR-Again"}));
}

// A device row that cannot be read keeps a row, so the rows below stay with their devices.
TEST_F(ImportComboBoxModelTest, AnUnreadableRowKeepsItsPlace)
{
    DeviceModel devices;
    CSingleton<CDeviceMgr>::Instance()->Delete(m_core.Device("IPC-Gate"));
    tagDevInfo info;
    ASSERT_FALSE(devices.GetDeviceInfo(1, &info)) << "the fixture: row 1 cannot be read";
    CImportComboBoxModel combo;
    ASSERT_TRUE(combo.LoadDeviceModel(&devices));
    ASSERT_EQ(combo.rowCount(), 4);
    EXPECT_EQ(combo.index(1, 0).data().toString(), "DVR-Lobby");
    EXPECT_EQ(combo.index(3, 0).data().toString(), "IPC-Yard-PTZ");
    EXPECT_EQ(combo.index(2, 0).data().toString(), devices.index(1, 0).data().toString()) << "the row's own text";
}

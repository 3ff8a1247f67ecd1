// The import of a singly added device's cameras into the group of its name: the three limits, an
// existing group, a failed login, a device without channels, each told in one report; and the add
// road that leads to it.

#include <gtest/gtest.h>

#include <QSortFilterProxyModel>
#include <QTest>

#include "AddDvrDialog.h"
#include "DeviceManageFixture.h"
#include "DeviceMgr.h"
#include "GroupMgr.h"
#include "GroupModel.h"
#include "ModelManager.h"
#include "SimDevice.h"
#include "Singleton.h"
#include "Stream.h"

using namespace Kestrel;

namespace DeviceManageTest {
namespace {
CGroupMgr* Groups()
{
    return CSingleton<CGroupMgr>::Instance();
}

// The enabled channels in the order the device hands them out. The failed list of a report is
// compared by position in this order.
std::vector<CHandle<CChannel>> Channels(const CHandle<CDevice>& device)
{
    std::vector<CHandle<CChannel>> channels;
    device->GetEnableChannels(channels);
    return channels;
}

// Sums the streams of all groups, so a channel placed in several groups counts once for each of
// them. FillCamerasTo relies on that to reach a high total with one device.
size_t AllCameras()
{
    std::vector<CHandle<CGroup>> groups;
    Groups()->GetAllGroups(groups);
    size_t cameras = 0;
    for (const CHandle<CGroup>& group : groups)
    {
        cameras += group->GetStreamCount();
    }
    return cameras;
}

// A group the models show, with these channels.
CHandle<CGroup> MakeGroup(const std::string& name, const std::vector<CHandle<CChannel>>& channels)
{
    CHandle<CGroup> group = Groups()->CreateGroup(name);
    EXPECT_FALSE(group.IsEmpty()) << name;
    // Creating the group in the manager is not enough for the page's models, so it is added to the
    // group model too. If that model is not of the expected class, this step is skipped.
    if (auto* model =
            qobject_cast<CGroupModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP)))
    {
        model->addGroup(group);
    }
    for (const CHandle<CChannel>& channel : channels)
    {
        // A refused stream fails the test but does not end the loop, so the remaining channels are
        // still tried.
        EXPECT_FALSE(group->CreateStream(channel, static_cast<unsigned long>(-1)).IsEmpty());
    }
    return group;
}

// One import: how the client is prepared, and what the group, the log and the report must show
// afterwards. firstFailed and reason together choose the expected report: a reason with a position
// gives a list of channels, a reason alone a plain refusal, neither of them a success.
struct ImportCase
{
    const char* name;
    // Serves as the device's name, as the name of the group to look for and as the prefix of the
    // lines in the failed list.
    const char* device;
    // Prepares the client before the import (this: the fixture).
    void (*arrange)(class DeviceImportTest* test);
    int imported;        // cameras the device's group holds after the import; -1: no group
    int firstFailed;     // the channel position the failed list starts at; -1: nothing failed
    const char* reason;  // the text between "Import failed!" and the list, or the whole refusal
    // New log rows of type 100: 1 where the import makes the group itself, 0 where the group was
    // there before or none is made.
    int addGroupRows;
};

// Found by GoogleTest through the argument's type; a failure then shows the row's name instead of
// the raw bytes of the struct.
void PrintTo(const ImportCase& c, std::ostream* out)
{
    *out << c.name;
}

class DeviceImportTest : public CDeviceManageFixture, public ::testing::WithParamInterface<ImportCase>
{
public:
    // Fills groups from DVR-70's channels until all groups hold `total` cameras.
    void FillCamerasTo(size_t total)
    {
        // Adds DVR-70 to the client as a side effect, so a case that uses this should import
        // another device.
        const std::vector<CHandle<CChannel>> channels = Channels(AddEmulated("DVR-70"));
        for (int n = 0; AllCameras() < total; ++n)
        {
            // The smallest of what one group takes, what the device has and what is still wanted.
            // Starting with no cameras, 1020 becomes fifteen groups of 64 (960) and a last one of
            // 60. The device must have at least one channel, or the total would never grow and the
            // loop would not end.
            const size_t count = std::min<size_t>({64, channels.size(), total - AllCameras()});
            MakeGroup("Filler-" + std::to_string(n),
                      std::vector<CHandle<CChannel>>(channels.begin(), channels.begin() + static_cast<long>(count)));
        }
    }
    // Lets the arrange functions in the table, which are not members of the fixture, reach the
    // core.
    KestrelUiTest::CCoreFixture& Core() { return m_core; }
};

QString Entry(const std::string& device, const CHandle<CChannel>& channel)
{
    return QString::fromStdString(device + ": " + channel->GetName());
}

TEST_P(DeviceImportTest, IntoTheGroupOfTheDevicesName)
{
    const ImportCase& c = GetParam();
    if (c.arrange != nullptr)
    {
        c.arrange(this);
    }
    // The a_failed_login row creates its device itself, so the client is searched before one is
    // added.
    CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDevice(std::string(c.device));
    if (device.IsEmpty())
    {
        device = AddEmulated(c.device);
    }
    ASSERT_FALSE(device.IsEmpty());
    // Both counts are taken after the arrangement, which makes groups and streams of its own; only
    // what the import writes is compared.
    const size_t addGroupsBefore = LogRows(100).size();
    const size_t importsBefore = LogRows(103).size();
    m_notices.clear();

    Page()->ImportDeviceToGroup(device->GetDeviceData().LSH);

    const CHandle<CGroup> group = Groups()->FindGroup(std::string(c.device));
    // Keeps two outcomes apart: -1 when no group exists, 0 when the group was made but stayed
    // empty, as for DVR-Empty.
    EXPECT_EQ(group.IsEmpty() ? -1 : static_cast<int>(group->GetStreamCount()), c.imported);
    // One row of type 103 for each imported camera. The -1 of a missing group is raised to 0
    // before the cast, as it would otherwise become a huge unsigned number.
    EXPECT_EQ(LogRows(103).size() - importsBefore, static_cast<size_t>(std::max(c.imported, 0)));
    EXPECT_EQ(LogRows(100).size() - addGroupsBefore, static_cast<size_t>(c.addGroupRows));
    QString message;
    if (c.firstFailed >= 0)
    {
        message = QString("Import failed! %1 The failed channel(s) are:").arg(c.reason);
        const std::vector<CHandle<CChannel>> channels = Channels(device);
        // From the first channel that found no place to the last. For DVR-8 with 1020 cameras
        // present that is positions 4 to 7, four lines under one heading.
        for (size_t i = static_cast<size_t>(c.firstFailed); i < channels.size(); ++i)
        {
            message += "\n" + Entry(c.device, channels[i]);
        }
    }
    else if (c.reason != nullptr)
    {
        message = QString("Import failed! %1").arg(c.reason);
    }
    if (message.isEmpty())
    {
        // A device without enabled channels ends here too: nothing was imported, but nothing
        // failed either.
        EXPECT_EQ(Notices(), QStringList{"Import succeed!"});
        EXPECT_TRUE(Events().isEmpty()) << Events().join("|").toStdString();
    }
    else
    {
        // One report however many channels failed, with the same text as notice and as event.
        EXPECT_EQ(Notices(), QStringList{message});
        EXPECT_EQ(Events(), QStringList{message});
    }
}

// The limits traced: of 70 channels 64 fit into one group, so the list starts at position 64 and
// holds six. With 1020 cameras present, 4 of the 8 channels bring the total to 1024 and the other
// four fail. At 256 groups the import stops before a group is made, so no channel is listed.
const ImportCase kImportCases[] = {
    {"seventy_channels_into_a_new_group", "DVR-70", nullptr, 64, 64, "This group has maximum cameras.", 1},
    {"cameras_1020_plus_8", "DVR-8", [](DeviceImportTest* t) { t->FillCamerasTo(1020); }, 4, 4,
     "Already has maximum cameras.", 1},
    {"an_existing_group_of_the_name", "DVR-8", [](DeviceImportTest*) { MakeGroup("DVR-8", {}); }, 8, -1, nullptr, 0},
    {"groups_256", "DVR-8",
     [](DeviceImportTest*) {
         std::vector<CHandle<CGroup>> groups;
         Groups()->GetAllGroups(groups);
         // Starts at the number of groups already there, so the total comes to exactly 256
         // whatever the fixture set up.
         for (size_t n = groups.size(); n < 256; ++n)
         {
             MakeGroup("Group-" + std::to_string(n), {});
         }
     },
     -1, -1, "Group number already achieved maximum.", 0},
    {"a_failed_login", "DVR-8",
     [](DeviceImportTest* t) {
         // Taken offline before the device is created, so the import finds a known device whose
         // login fails.
         t->Core().SetOnline("DVR-8", false);
         CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->CreateDeviceByIP(
             "DVR-8", "127.0.0.1", t->Core().Sim().Port("DVR-8"), KestrelUiTest::CCoreFixture::kDeviceUser,
             KestrelUiTest::CCoreFixture::kDevicePassword, "");
         ASSERT_FALSE(device.IsEmpty());
     },
     -1, -1, "Failed to connect to the device.", 0},
    {"no_enabled_channel", "DVR-Empty", nullptr, 0, -1, nullptr, 1},
};

// The row's name becomes the end of the test's name, which GoogleTest allows only with letters,
// digits and underscores and without duplicates.
INSTANTIATE_TEST_SUITE_P(Rows, DeviceImportTest, ::testing::ValuesIn(kImportCases),
                         [](const ::testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });

// Without DVR-Lobby in the client, for the walk that adds it.
class DeviceAddRoadTest : public CDeviceManageFixture
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options = CDeviceManageFixture::Options();
        // Replaces the device list and keeps the other options. One device remains, which is why
        // the cancelled add expects a single row.
        options.devices = {"IPC-Gate"};
        return options;
    }
};

TEST_F(DeviceAddRoadTest, AddWithImportMakesTheGroupAndWritesOneEntry)
{
    // Has to be set up before the click on the add button, because the dialog is answered while
    // that click is still being handled.
    OnNextModal(
        [&](QWidget* modal) {
            auto* dialog = qobject_cast<CAddDvrDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->GetTitle(), "Add DVR");
            const auto& form = dialog->Form();
            // The port the dialog offers by itself; it is then overwritten with the one the
            // emulated device listens on.
            EXPECT_EQ(form.m_pPortLEdit->text(), "8000");
            form.m_pNickNameLEdit->setText("DVR-Lobby");
            form.m_pIpLEdit->setText("127.0.0.1");
            form.m_pPortLEdit->setText(QString::number(m_core.Sim().Port("DVR-Lobby")));
            form.m_pUserNameLEdit->setText(KestrelUiTest::CCoreFixture::kDeviceUser);
            form.m_pPasswordLEdit->setText(KestrelUiTest::CCoreFixture::kDevicePassword);
            form.m_pImportCheck->setChecked(true);
            QTest::mouseClick(dialog->GetConfirmBtn(), Qt::LeftButton);
        },
        "CAddDvrDialog");
    QTest::mouseClick(Page()->Form().m_pAddBtn, Qt::LeftButton);

    const CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDevice(std::string("DVR-Lobby"));
    ASSERT_FALSE(device.IsEmpty());
    const CHandle<CGroup> group = Groups()->FindGroup(std::string("DVR-Lobby"));
    ASSERT_FALSE(group.IsEmpty());
    EXPECT_EQ(group->GetStreamCount(), Channels(device).size());
    EXPECT_EQ(Notices(), QStringList{"Import succeed!"});
    const std::vector<tagOperationLog> added = LogRows(0);
    ASSERT_EQ(added.size(), 1u);
    // The entry carries the highest 32-bit value here, not the LSH of the new device.
    EXPECT_EQ(added[0].DeviceLSH, static_cast<uint32_t>(-1));
    EXPECT_STREQ(added[0].Content, "Add Device");
    // The new device is the last row of the list and has become the current one.
    EXPECT_EQ(Page()->Form().m_pTreeView->currentIndex().row(), Page()->ProxyModel()->rowCount() - 1);
}
// An add given up in the dialog leaves no trace: no device, no group, no entry, the row unchanged.
TEST_F(DeviceAddRoadTest, ACancelledAddLeavesNothingBehind)
{
    // Gives the list a known current row, so that the last check can tell whether the cancelled
    // add moved it.
    SelectRows({0});
    OnNextModal(
        [&](QWidget* modal) {
            auto* dialog = qobject_cast<CAddDvrDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            const auto& form = dialog->Form();
            form.m_pNickNameLEdit->setText("DVR-Lobby");
            form.m_pIpLEdit->setText("127.0.0.1");
            form.m_pPortLEdit->setText(QString::number(m_core.Sim().Port("DVR-Lobby")));
            form.m_pUserNameLEdit->setText(KestrelUiTest::CCoreFixture::kDeviceUser);
            form.m_pPasswordLEdit->setText(KestrelUiTest::CCoreFixture::kDevicePassword);
            form.m_pImportCheck->setChecked(true);
            // Given up only after every input is filled and the import ticked, so a value stored
            // while typing would show up below.
            dialog->reject();
        },
        "CAddDvrDialog");
    QTest::mouseClick(Page()->Form().m_pAddBtn, Qt::LeftButton);

    EXPECT_TRUE(CSingleton<CDeviceMgr>::Instance()->FindDevice(std::string("DVR-Lobby")).IsEmpty());
    EXPECT_TRUE(Groups()->FindGroup(std::string("DVR-Lobby")).IsEmpty());
    EXPECT_TRUE(LogRows(0).empty());
    EXPECT_TRUE(Notices().isEmpty());
    EXPECT_EQ(Page()->ProxyModel()->rowCount(), 1);
    EXPECT_EQ(Page()->Form().m_pTreeView->currentIndex().row(), 0);
}

// A device added with a wrong password and the import box ticked: the one notice tells the refusal
// and its reason; no import follows, which would try the same password again and report a failed
// connection.
TEST_F(DeviceAddRoadTest, AWrongPasswordIsToldOnceAndNotTriedAgainForTheImport)
{
    devsim::CSimDevice* lobby = m_core.Sim().Find("DVR-Lobby");
    // Read before the dialog opens; the logins made by this add are measured against it.
    const uint64_t logins = lobby->LoginRequests();
    OnNextModal(
        [&](QWidget* modal) {
            auto* dialog = qobject_cast<CAddDvrDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            const auto& form = dialog->Form();
            form.m_pNickNameLEdit->setText("DVR-Lobby");
            form.m_pIpLEdit->setText("127.0.0.1");
            form.m_pPortLEdit->setText(QString::number(m_core.Sim().Port("DVR-Lobby")));
            form.m_pUserNameLEdit->setText(KestrelUiTest::CCoreFixture::kDeviceUser);
            form.m_pPasswordLEdit->setText("Wrong12345");
            form.m_pImportCheck->setChecked(true);
            QTest::mouseClick(dialog->GetConfirmBtn(), Qt::LeftButton);
        },
        "CAddDvrDialog");
    QTest::mouseClick(Page()->Form().m_pAddBtn, Qt::LeftButton);

    const CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDevice(std::string("DVR-Lobby"));
    // A refused login does not undo the add: the device stays in the client, logged out, and its
    // log entry is written.
    ASSERT_FALSE(device.IsEmpty());
    EXPECT_FALSE(device->IsLogin());
    EXPECT_EQ(Notices(), QStringList{"DVR-Lobby logins failed. Error code is 1.(Username and password error. "
                                     "Please check the username or password.)"});
    EXPECT_TRUE(Groups()->FindGroup(std::string("DVR-Lobby")).IsEmpty());
    // Exactly one request more. An import that followed would log in again and make it two.
    EXPECT_EQ(lobby->LoginRequests(), logins + 1);
    EXPECT_EQ(LogRows(0).size(), 1u);
}
}  // namespace
}  // namespace DeviceManageTest

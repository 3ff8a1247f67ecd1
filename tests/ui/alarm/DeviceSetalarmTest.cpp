// The arming dialog: OK arms the marked and disarms the cleared devices and NVRs, logs device
// changes, the "All" header box, and the rights that guard each tab.

#include <gtest/gtest.h>

#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include "AlarmMgr.h"
#include "AlarmTestSupport.h"
#include "DeviceSetalarm.h"
#include "ModelManager.h"
#include "NVRMgr.h"
#include "NVRModel.h"
#include "Singleton.h"
#include "TableView.h"
#include "TestSupport.h"
#include "User.h"

using namespace Kestrel;

namespace AlarmTest {
namespace {
// Adds a logged-in but unarmed NVR-Main to the alarm fixture, and remembers the current user and
// the number of guard log rows, so that each test sees only the rows it caused. With DVR-Lobby
// armed by the base, both guard states are present from the start.
class DeviceSetalarmTest : public CAlarmFixture
{
protected:
    void SetUp() override
    {
        CAlarmFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        // The NVR is reached on the loopback address at the port the emulator reports for it.
        m_nvr = CSingleton<CNVRMgr>::Instance()->CreateNVRByIP("NVR-Main", "127.0.0.1", m_core.Sim().Port("NVR-Main"),
                                                               KestrelUiTest::CCoreFixture::kDeviceUser,
                                                               KestrelUiTest::CCoreFixture::kDevicePassword);
        ASSERT_FALSE(m_nvr.IsEmpty());
        ASSERT_TRUE(m_nvr->Login());
        // As the NVR page adds it.
        auto* nvrs = dynamic_cast<NVRModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_NVR));
        ASSERT_NE(nvrs, nullptr);
        ASSERT_TRUE(nvrs->AddNVR(m_nvr));
        // Must come before the GuardLogs call below, which compares the user of each guard row
        // with this value.
        m_expectedUser = CurrentUserKey();
        // The baseline is still 0 during this call, so nothing is cut off and the full count of
        // earlier rows is returned.
        m_logRowsBefore = GuardLogs().size();
    }
    void TearDown() override
    {
        if (!m_nvr.IsEmpty())
        {
            // Disarmed while the handle is still held and the core still runs; an empty handle
            // means SetUp stopped before the NVR was created.
            CSingleton<CAlarmMgr>::Instance()->DelGuard(m_nvr);
        }
        m_nvr = CHandle<CNVR>();
        CAlarmFixture::TearDown();
    }

    // Finds a row by the exact text of its first column, so tests need not know the order of the
    // devices. Returns -1 when the name is absent; check that before passing the result to item().
    static int RowOf(QStandardItemModel* model, const QString& name)
    {
        for (int row = 0; row < model->rowCount(); ++row)
        {
            if (model->item(row, 0)->text() == name)
            {
                return row;
            }
        }
        return -1;
    }
    // Sets the check state directly on the item, without a click, so it also works on rows the
    // user cannot tick. A missing name fails the test but returns only from this helper.
    static void Mark(QStandardItemModel* model, const QString& name, bool marked)
    {
        const int row = RowOf(model, name);
        ASSERT_GE(row, 0) << name.toStdString();
        model->item(row, 0)->setCheckState(marked ? Qt::Checked : Qt::Unchecked);
    }
    bool Armed(const std::string& device) const
    {
        return CSingleton<CAlarmMgr>::Instance()->IsOnGuard(m_core.Device(device));
    }
    // The emulator may see a session open or close a little after the manager's state has changed,
    // so the count is polled instead of read once.
    bool SessionsFollow(const std::string& device, int sessions)
    {
        return KestrelTest::WaitFor([&] { return m_core.Sim().ArmedSessions(device) == sessions; });
    }
    // The rows 2100 and 2101 written since the case began, as (type, device key).
    std::vector<std::pair<int, unsigned>> GuardLogs()
    {
        // Settled before reading, so that rows still on their way are not missed and a result of
        // "nothing logged" means something.
        EXPECT_TRUE(m_core.SettleLogs());
        std::vector<std::pair<int, unsigned>> rows;
        for (const tagOperationLog& row : m_core.OperationRows())
        {
            if (row.LogType == 2100 || row.LogType == 2101)
            {
                EXPECT_STREQ(row.Content, row.LogType == 2100 ? "Set Armed" : "Set Unarmed");
                // Applied to rows from before the baseline too, so arming or disarming under
                // another login would fail here.
                EXPECT_EQ(row.CurrentUserLSH, m_expectedUser);
                rows.emplace_back(row.LogType, row.DeviceLSH);
            }
        }
        // Drops the rows counted in SetUp: with a baseline of 1 and three rows now, the last two
        // remain. The min keeps the erase within the vector if fewer rows are found.
        rows.erase(rows.begin(), rows.begin() + std::min(rows.size(), m_logRowsBefore));
        return rows;
    }
    unsigned Key(const std::string& device) const { return m_core.Device(device)->GetDeviceData().LSH; }

    CHandle<CNVR> m_nvr;
    // Zero until SetUp has measured it; GuardLogs depends on that for its first call.
    size_t m_logRowsBefore = 0;
    unsigned m_expectedUser = static_cast<unsigned>(-1);
};

TEST_F(DeviceSetalarmTest, ListsEveryDeviceAndNvrWithItsGuardState)
{
    CDeviceSetalarm dialog;
    EXPECT_EQ(dialog.GetTitle(), "Device Setalarm");
    EXPECT_EQ(dialog.size(), QSize(500, 400));
    ASSERT_EQ(dialog.GetTabWidget()->count(), 2);
    EXPECT_EQ(dialog.GetTabWidget()->tabText(0), "DVR");
    EXPECT_EQ(dialog.GetTabWidget()->tabText(1), "NVR");
    QStandardItemModel* dvrs = dialog.GetDVRModel();
    ASSERT_EQ(dvrs->rowCount(), 3);
    EXPECT_EQ(dvrs->headerData(0, Qt::Horizontal).toString(), "All");
    EXPECT_EQ(dvrs->headerData(1, Qt::Horizontal).toString(), "Status of Guard");
    const int lobby = RowOf(dvrs, "DVR-Lobby");
    const int gate = RowOf(dvrs, "IPC-Gate");
    ASSERT_GE(lobby, 0);
    ASSERT_GE(gate, 0);
    // DVR-Lobby was armed by the base fixture. The state shows three times in its row: as the
    // check mark, as the tooltip of column 1 and as a bool under Qt::UserRole.
    EXPECT_EQ(dvrs->item(lobby, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(dvrs->item(lobby, 1)->toolTip(), "On Guard");
    EXPECT_TRUE(dvrs->item(lobby, 1)->data(Qt::UserRole).toBool());
    EXPECT_EQ(dvrs->item(gate, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(dvrs->item(gate, 1)->toolTip(), "Off Guard");
    EXPECT_TRUE(dvrs->item(lobby, 0)->isCheckable());
    ASSERT_EQ(dialog.GetNVRModel()->rowCount(), 1);
    EXPECT_EQ(dialog.GetNVRModel()->item(0, 0)->text(), "NVR-Main");
    EXPECT_EQ(dialog.GetNVRModel()->item(0, 1)->toolTip(), "Off Guard");
}

TEST_F(DeviceSetalarmTest, OkWithoutAChangeArmsAndLogsNothing)
{
    CDeviceSetalarm dialog;
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(Armed("DVR-Lobby"));
    EXPECT_FALSE(Armed("IPC-Gate"));
    EXPECT_FALSE(CSingleton<CAlarmMgr>::Instance()->IsOnGuard(m_nvr));
    EXPECT_TRUE(GuardLogs().empty());
}

TEST_F(DeviceSetalarmTest, OkArmsMarkedAndDisarmsClearedRowsLoggingDevicesOnly)
{
    {
        // Scoped so that this dialog is gone before the next one is built, which then starts from
        // the new guard states.
        CDeviceSetalarm dialog;
        Mark(dialog.GetDVRModel(), "IPC-Gate", true);
        Mark(dialog.GetDVRModel(), "DVR-Lobby", false);
        Mark(dialog.GetNVRModel(), "NVR-Main", true);
        QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(Armed("IPC-Gate"));
    EXPECT_FALSE(Armed("DVR-Lobby"));
    EXPECT_TRUE(CSingleton<CAlarmMgr>::Instance()->IsOnGuard(m_nvr));
    EXPECT_TRUE(SessionsFollow("IPC-Gate", 1));
    EXPECT_TRUE(SessionsFollow("DVR-Lobby", 0));
    EXPECT_TRUE(SessionsFollow("NVR-Main", 1));
    // In row order: the DVR first.
    const std::vector<std::pair<int, unsigned>> expected{{2101, Key("DVR-Lobby")}, {2100, Key("IPC-Gate")}};
    // IPC-Gate was marked first, yet the 2101 row of DVR-Lobby leads: the log follows the table,
    // not the order of marking.
    EXPECT_EQ(GuardLogs(), expected);

    {
        CDeviceSetalarm dialog;
        Mark(dialog.GetNVRModel(), "NVR-Main", false);
        QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    }
    EXPECT_FALSE(CSingleton<CAlarmMgr>::Instance()->IsOnGuard(m_nvr));
    EXPECT_TRUE(SessionsFollow("NVR-Main", 0));
    // The baseline dates from SetUp, so the two rows of the first dialog are still returned;
    // equality shows that neither arming nor disarming the NVR added one.
    EXPECT_EQ(GuardLogs(), expected) << "NVRs are not logged";
}

TEST_F(DeviceSetalarmTest, AllHeaderMarksEveryRowOfTheTab)
{
    CDeviceSetalarm dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    CTableView* view = dialog.GetDVRView();
    QHeaderView* header = view->header();
    auto* checkHeader = qobject_cast<CHeaderView*>(header);
    ASSERT_NE(checkHeader, nullptr);
    // Painted at once, before the box's rectangle is asked for; an empty rectangle would give the
    // click below no box to hit.
    header->viewport()->repaint();
    ASSERT_FALSE(checkHeader->CheckBoxRect().isEmpty());
    // The header is a scroll area, so mouse events have to go to its viewport, in viewport
    // coordinates.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, checkHeader->CheckBoxRect().center());
    for (int row = 0; row < dialog.GetDVRModel()->rowCount(); ++row)
    {
        EXPECT_EQ(dialog.GetDVRModel()->item(row, 0)->checkState(), Qt::Checked) << row;
    }
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    for (const char* device : {"DVR-Lobby", "IPC-Gate", "IPC-Yard-PTZ"})
    {
        EXPECT_TRUE(Armed(device)) << device;
    }
    EXPECT_FALSE(CSingleton<CAlarmMgr>::Instance()->IsOnGuard(m_nvr)) << "the other tab is left alone";
    // Three rows are marked but DVR-Lobby was armed already, so only the other two count as
    // changes: 3 - 1 = 2.
    EXPECT_EQ(GuardLogs().size(), 2u);
}

TEST_F(DeviceSetalarmTest, WithoutTheManagementRightsTheTabsChangeNothing)
{
    CUser* user = m_core.AddUser("watcher", 2);
    ASSERT_NE(user, nullptr);
    user->DelAllPermises();
    // The login is switched before the dialog is built, so its tabs are filled under the user
    // without rights.
    ASSERT_TRUE(m_core.LoginAs("watcher"));
    CDeviceSetalarm dialog;
    QStandardItemModel* dvrs = dialog.GetDVRModel();
    const int gate = RowOf(dvrs, "IPC-Gate");
    EXPECT_FALSE(dvrs->item(gate, 0)->isEnabled());
    EXPECT_FALSE(dvrs->item(gate, 0)->isCheckable());
    EXPECT_FALSE(dialog.GetNVRModel()->item(0, 0)->isEnabled());
    // An invalid variant for the check state role means the header has no state to show.
    EXPECT_FALSE(dvrs->headerData(0, Qt::Horizontal, Qt::CheckStateRole).isValid()) << "no header box";
    // Even marks set behind the boxes are not applied.
    Mark(dvrs, "IPC-Gate", true);
    Mark(dvrs, "DVR-Lobby", false);
    Mark(dialog.GetNVRModel(), "NVR-Main", true);
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(Armed("IPC-Gate"));
    // Still armed although its mark was cleared, so the disarming direction is blocked as well as
    // the arming one.
    EXPECT_TRUE(Armed("DVR-Lobby"));
    EXPECT_FALSE(CSingleton<CAlarmMgr>::Instance()->IsOnGuard(m_nvr));
    EXPECT_TRUE(GuardLogs().empty());
}
}  // namespace
}  // namespace AlarmTest

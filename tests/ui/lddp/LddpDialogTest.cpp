/*
 * Drives the discovery dialog from outside, through its child widgets, model and posted events,
 * and checks what the user would see. Live tests wait for rows reported by the emulator, while
 * quiet tests post the device reports themselves and can so choose serials, addresses and ports
 * freely. Two kinds of test need no dialog: the filter and address rules, and the layout of the
 * network request. Questions are answered through the warning dialog's answer provider, and
 * notices are read back with Notice() and Told(). A network change is answered on another thread,
 * so those tests wait until the dialog reports it finished before they look at the row.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QHostAddress>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>

#include "DialogTestSupport.h"
#include "KXLddp.h"
#include "LddpComebackDlg.h"
#include "LddpDialogFixture.h"
#include "LddpRules.h"
#include "LddpWire.h"
#include "PasswordLevel.h"
#include "SimDevice.h"
#include "TableView.h"
#include "TestSupport.h"
#include "ToolTip.h"
#include "WarningDlg.h"

namespace LddpTest {
namespace {
// The demo devices the device roads list; NVR-Main announces 0x9F00 and is an NVR road's.
const char* const kDemo[] = {"DVR-Lobby", "IPC-Gate", "IPC-Yard-PTZ", "IPC-Fisheye", "IPC-New", "SMS-Relay"};
// Must match the length of kDemo. Other expectations build on it: the device filter test expects
// one row more, and its wait for arrivals adds four to it.
constexpr int kDemoCount = 6;

// Searches the dialog's children by object name and type. The result is null when either differs,
// and the tests use it unchecked, so renaming a widget in the dialog means changing the name here
// too.
QPushButton* Button(QtLddp& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}
QLineEdit* Field(QtLddp& dialog, const char* name)
{
    return dialog.findChild<QLineEdit*>(QLatin1String(name));
}
// The table is needed for what the model cannot tell: hidden columns, header clicks and the place
// of a row on screen.
CTableView* Table(QtLddp& dialog)
{
    return dialog.findChild<CTableView*>(QStringLiteral("tableWidgetDevice"));
}

// Whether discovery is still running: a second start is refused while it runs.
bool DiscoveryRuns()
{
    // The probe is a real start with a callback that ignores each report. Any result other than 1
    // counts as "already running".
    if (LDDP_Start_V30([](const tagLDDP_DEVICE_INFO*, void*) {}, 1, nullptr) == 1)
    {
        // The probe has just started discovery itself, so it has to end it again; left running, it
        // would make the next dialog's start fail.
        LDDP_Stop();
        return false;
    }
    return true;
}

// Holds the emulated device's network changes on the emulator's discovery thread until released
// (at the latest when this goes); the hook keeps its own share of the flags.
class CHeldNetChange
{
public:
    // Installs the hook at once, so create this before the click that sends the change. The device
    // must outlive this object, because the destructor calls it again.
    explicit CHeldNetChange(devsim::CSimDevice* device) : m_device(device), m_state(std::make_shared<CState>())
    {
        // The hook captures this copy and not the object, so a call still under way on the
        // emulator's thread keeps valid flags even after the object is gone.
        std::shared_ptr<CState> state = m_state;
        device->SetLddpApplyHook([state](uint32_t operation) {
            // Other operations pass through without waiting, so discovery answers and the like are
            // not delayed.
            if (operation == lddpwire::OP_MODIFY_NET)
            {
                // Counted before held is set, so a test that returns from WaitHeld() already finds
                // this change in Count().
                ++state->count;
                state->held.Set();
                // The wait is bounded: if a test never releases, the emulator's thread goes on
                // after 30 seconds, and applied is set in that case as well.
                state->release.WaitFor(std::chrono::milliseconds(30000));
                state->applied.Set();
            }
        });
    }
    ~CHeldNetChange()
    {
        // Released before the hook is removed, so that a change still waiting in it goes on now
        // instead of sitting out its 30 seconds.
        Release();
        m_device->SetLddpApplyHook(nullptr);
    }
    // Once this returns true the request has reached the device and its answer is still
    // outstanding, which is the moment the tests need for a second click or for closing the
    // dialog.
    bool WaitHeld() { return m_state->held.WaitFor(std::chrono::milliseconds(30000)); }
    void Release() { m_state->release.Set(); }
    bool WaitApplied() { return m_state->applied.WaitFor(std::chrono::milliseconds(30000)); }
    // Changes that reached the device.
    int Count() const { return m_state->count.load(); }

private:
    // The flags are set in the order held, release, applied: the hook sets the first and last, the
    // test the middle one.
    struct CState
    {
        KestrelTest::CFlag held;
        KestrelTest::CFlag release;
        KestrelTest::CFlag applied;
        // Atomic because the hook raises it on the emulator's thread while the test reads it on
        // its own.
        std::atomic<int> count{0};
    };
    // Not owned; the emulator keeps the device.
    devsim::CSimDevice* m_device;
    std::shared_ptr<CState> m_state;
};
}  // namespace

using CLddpDialogLive = CLddpDialogTest;

// The demo devices are listed with their states; "Be Added" by address and port: the three the
// client has say "Yes", the others at the same address but another port "No".
TEST_F(CLddpDialogLive, ListsTheDemoDevicesWithTheirStates)
{
    auto dialog = Open(QtLddp::FILTER_DEVICE);
    ASSERT_TRUE(WaitRows(*dialog, kDemoCount));
    for (const char* name : kDemo)
    {
        SCOPED_TRACE(name);
        const int row = RowOf(*dialog, name);
        ASSERT_GE(row, 0);
        const bool added =
            std::string(name) == "DVR-Lobby" || std::string(name) == "IPC-Gate" || std::string(name) == "IPC-Yard-PTZ";
        EXPECT_EQ(Cell(*dialog, row, QtLddpItemModel::COLUMN_ADDED), added ? "Yes" : "No");
        // The model also carries the answer as a boolean under its own role on column 1, and that
        // has to agree with the displayed text.
        EXPECT_EQ(dialog->Model()->index(row, 1).data(QtLddpItemModel::kAddedRole).toBool(), added);
        const bool inactive = std::string(name) == "IPC-New";
        EXPECT_EQ(Cell(*dialog, row, QtLddpItemModel::COLUMN_SAFE_STATUS), inactive ? "Inactive" : "Active");
        EXPECT_EQ(Active(*dialog, row), !inactive);
        EXPECT_EQ(Cell(*dialog, row, QtLddpItemModel::COLUMN_IP), "127.0.0.1");
        // The port is asked from the emulator instead of written down here, since the expected
        // value is whatever port the device has in this run.
        EXPECT_EQ(Cell(*dialog, row, QtLddpItemModel::COLUMN_PORT), QString::number(m_core.Sim().Port(name)));
        // Numbers start at one and have three digits, so row 0 shows "001" and row 5 shows "006".
        EXPECT_EQ(Cell(*dialog, row, QtLddpItemModel::COLUMN_ID), QString::asprintf("%03d", row + 1));
        EXPECT_EQ(Cell(*dialog, row, QtLddpItemModel::COLUMN_TYPE),
                  QString::fromStdString(m_core.Sim().DeviceConfig(name)->typeName));
        EXPECT_FALSE(Cell(*dialog, row, QtLddpItemModel::COLUMN_START_TIME).isEmpty());
    }
    EXPECT_FALSE(Table(*dialog)->isColumnHidden(QtLddpItemModel::COLUMN_SAFE_STATUS));
    EXPECT_FALSE(Button(*dialog, "pushButtonModifyNetwork")->isEnabled()) << "the panel waits for a selection";
    EXPECT_FALSE(Button(*dialog, "m_pBtnActive2")->isEnabled());
}

// A device that falls silent goes with its row and the others are numbered again; a device
// activated meanwhile turns "Active".
TEST_F(CLddpDialogLive, OfflineRemovesTheRowAndUpdateRefreshesIt)
{
    auto dialog = Open(QtLddp::FILTER_DEVICE);
    ASSERT_TRUE(WaitRows(*dialog, kDemoCount));
    // Silences one device after its row is known to exist; otherwise a row that never came could
    // pass for one removed.
    ASSERT_TRUE(m_core.Sim().SetOnline("IPC-Fisheye", false));
    ASSERT_TRUE(WaitRows(*dialog, kDemoCount - 1));
    EXPECT_EQ(RowOf(*dialog, "IPC-Fisheye"), -1);
    // The dialog keeps a record list beside the model, and a removal has to shorten both.
    EXPECT_EQ(dialog->DeviceList().size(), kDemoCount - 1);
    for (int row = 0; row < kDemoCount - 1; ++row)
    {
        EXPECT_EQ(Cell(*dialog, row, QtLddpItemModel::COLUMN_ID), QString::asprintf("%03d", row + 1));
    }
    ASSERT_TRUE(m_core.Sim().SetActive("IPC-New", true));
    // The row is looked up again on each poll, because the removal above may have shifted it.
    ASSERT_TRUE(DialogTest::WaitFor([&] { return Active(*dialog, RowOf(*dialog, "IPC-New")); }));
    EXPECT_EQ(Cell(*dialog, RowOf(*dialog, "IPC-New"), QtLddpItemModel::COLUMN_SAFE_STATUS), "Active");
    EXPECT_EQ(dialog->Model()->rowCount(), kDemoCount - 1) << "an update adds no row";
}

// Discovery ends whenever the dialog finishes: accepted through "Select Device", rejected through
// Exit or the title bar's close button.
TEST_F(CLddpDialogLive, DiscoveryStopsOnAcceptAndOnReject)
{
    struct Row
    {
        const char* name;
        int result;
    };
    const Row rows[] = {{"select", QDialog::Accepted}, {"exit", QDialog::Rejected}, {"close", QDialog::Rejected}};
    // An answer of 1 accepts the question that "Select Device" asks; without it the "select" case
    // would not close the dialog.
    CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 1; });
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        auto dialog = Open(QtLddp::FILTER_DEVICE);
        // Checked while the dialog is open, so the later "not running" is known to be a change.
        // The probe is refused here and so leaves the dialog's discovery alone.
        ASSERT_TRUE(DiscoveryRuns());
        ASSERT_TRUE(WaitRows(*dialog, kDemoCount));
        if (std::string(row.name) == "select")
        {
            // IPC-Fisheye is not yet among the client's devices. One that is would bring the
            // "already exist" notice and leave the dialog open.
            ClickRows(*dialog, {RowOf(*dialog, "IPC-Fisheye")});
            QTest::mouseClick(Button(*dialog, "pushButtonSelectDev"), Qt::LeftButton);
        }
        else if (std::string(row.name) == "exit")
        {
            QTest::mouseClick(Button(*dialog, "pushButtonCancel"), Qt::LeftButton);
        }
        else
        {
            dialog->OnCloseBtnClicked();
        }
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), row.result);
        // The dialog object still exists at this point, so discovery must have been ended by
        // finishing the dialog and not by its destructor.
        EXPECT_FALSE(DiscoveryRuns());
    }
}

// The device roads leave out 0x9E00 to 0x9F00 but show 0x9F01; the NVR roads show 0x9F00 only.
class CLddpDialogFilter : public CLddpDialogTest
{
protected:
    // Adds three devices around the edges of the filtered range, on top of the demo devices.
    void AddDevices(devsim::SimConfig& config) const override
    {
        const struct
        {
            const char* name;
            const char* serial;
            int type;
        } extra[] = {{"Type-9E00", "KX-T9E00-0101", 0x9E00},
                     {"Type-9F00", "KX-T9F00-0102", 0x9F00},
                     {"Type-9F01", "KX-T9F01-0103", 0x9F01}};
        for (const auto& e : extra)
        {
            // Copied from a demo device so that only the fields under test differ. The template
            // has to be in the configuration, as the search result is used unchecked; being a
            // copy, it is unaffected when the list grows below.
            devsim::SimDeviceConfig device =
                *std::find_if(config.devices.begin(), config.devices.end(),
                              [](const devsim::SimDeviceConfig& d) { return d.name == "IPC-Fisheye"; });
            device.name = e.name;
            // Needs its own serial: the dialog recognises a device by it, and a second arrival
            // with a known serial updates the old row instead of adding one.
            device.serial = e.serial;
            device.deviceType = e.type;
            // Cleared because the copy would otherwise still carry the type name of IPC-Fisheye
            // next to a different type number.
            device.typeName.clear();
            config.devices.push_back(device);
        }
    }
};

// Runs the same ten devices past both filters. The device filter keeps the six demo devices and
// Type-9F01, which makes seven rows; the NVR filter keeps NVR-Main and Type-9F00, which makes two.
TEST_F(CLddpDialogFilter, FiltersByDeviceType)
{
    struct Row
    {
        QtLddp::Filter filter;
        bool shown9E00;
        bool shown9F00;
        bool shown9F01;
        int rows;
    };
    // NVR-Main announces 0x9F00 (it logs in as 202): an NVR road's device, not a device road's.
    const Row rows[] = {{QtLddp::FILTER_DEVICE, false, false, true, kDemoCount + 1},
                        {QtLddp::FILTER_NVR, false, true, false, 2}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.filter);
        // Counted from the start: the reports are posted, and handled once the loop runs.
        auto dialog = std::make_unique<QtLddp>(row.filter, nullptr);
        // Installed before the dialog is shown, so no arrival is missed. Waiting on reports
        // instead of rows also proves absence: once the ten have come, a missing row was filtered
        // out and is not merely late.
        CLddpEventCounter counter(dialog.get());
        dialog->show();
        // Every announced device reports its arrival once: ten of them, whatever the filter keeps.
        ASSERT_TRUE(DialogTest::WaitFor([&] { return counter.Count(1) + counter.Count(4) >= kDemoCount + 4; }));
        EXPECT_EQ(RowOf(*dialog, "Type-9E00") >= 0, row.shown9E00);
        EXPECT_EQ(RowOf(*dialog, "Type-9F00") >= 0, row.shown9F00);
        EXPECT_EQ(RowOf(*dialog, "Type-9F01") >= 0, row.shown9F01);
        EXPECT_EQ(RowOf(*dialog, "NVR-Main") >= 0, row.filter == QtLddp::FILTER_NVR);
        EXPECT_EQ(dialog->Model()->rowCount(), row.rows);
        // The activation state column is shown for the device filter only.
        EXPECT_EQ(Table(*dialog)->isColumnHidden(QtLddpItemModel::COLUMN_SAFE_STATUS),
                  row.filter != QtLddp::FILTER_DEVICE);
        if (row.filter == QtLddp::FILTER_NVR)
        {
            dialog->HideActive();
            EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("m_pBtnActive2"))->isVisible());
        }
        // Finishing the dialog ends discovery, so the dialog of the next pass can start its own.
        dialog->reject();
    }
}

// Takes the values on both sides of each edge. With filter 1, 0x6FFF is left out and 0x7000 kept,
// 0x9DFF kept and 0x9E00 left out, 0x9F00 left out and 0x9F01 kept, 0x3FFFF kept and 0x40000 left
// out. With filter 2, 0x9F00 is the one type in the table that is kept.
TEST(LddpRulesTest, FilterTable)
{
    struct Row
    {
        uint32_t type;
        bool device;  // left out on the device roads
        bool nvr;     // left out on the NVR roads
    };
    const Row rows[] = {{31, false, true},     {45, true, true},      {0x4900, true, true},   {0x6FFF, true, true},
                        {0x7000, false, true}, {0x9DFF, false, true}, {0x9E00, true, true},   {0x9F00, true, false},
                        {0x9F01, false, true}, {0xFFFF, true, true},  {0x3FFFF, false, true}, {0x40000, true, true}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(KestrelLddp::NeedFilter(1, row.type), row.device);
        EXPECT_EQ(KestrelLddp::NeedFilter(2, row.type), row.nvr);
        // Filter 0 leaves nothing out, whatever the type.
        EXPECT_FALSE(KestrelLddp::NeedFilter(0, row.type));
    }
}

TEST(LddpRulesTest, IpOrderCountsMissingPartsAsZero)
{
    struct Row
    {
        const char* a;
        const char* b;
        bool less;
    };
    const Row rows[] = {{"192.168.1.20", "192.168.1.100", true},
                        {"192.168.1.100", "192.168.1.20", false},
                        {"10.0.0.9", "10.0.0.10", true},
                        {"10.1", "10.1.0.0", false},
                        {"10.1.0.0", "10.1", false},
                        {"10.1", "10.1.0.1", true},
                        {"", "0.0.0.1", true},
                        {"", "", false},
                        {"abc", "1.0.0.0", true}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.a) + " < " + row.b);
        EXPECT_EQ(KestrelLddp::IpLess(QString::fromLatin1(row.a), QString::fromLatin1(row.b)), row.less);
        // The table sorts through the item's own comparison, so it has to give the same answer as
        // the rule.
        EXPECT_EQ(CIpStandardItem(QString::fromLatin1(row.a)) < CIpStandardItem(QString::fromLatin1(row.b)), row.less);
    }
}

// With no device answering, the table holds exactly what a test posts. Post() has taken effect
// when it returns, so these tests check rows directly without waiting.
class CLddpDialogQuiet : public CLddpDialogTest
{
protected:
    bool Live() const override { return false; }
};

// A click on the IP header sorts numerically (.20 before .100) with short and empty addresses
// first; a second click reverses; the port column sorts as text.
TEST_F(CLddpDialogQuiet, SortsByIpNumerically)
{
    auto dialog = Open(QtLddp::FILTER_DEVICE);
    // The addresses are posted in none of the two sorted orders, so an unsorted table cannot pass.
    Post(*dialog, 1, Record("KX-A", "192.168.1.100", 8000));
    Post(*dialog, 1, Record("KX-B", "192.168.1.20", 9000));
    Post(*dialog, 1, Record("KX-C", "10.1", 10000));
    Post(*dialog, 1, Record("KX-D", "", 7000));
    ASSERT_EQ(dialog->Model()->rowCount(), 4) << "an empty address still gets its row";
    QHeaderView* header = Table(*dialog)->header();
    auto clickHeader = [&](int column) {
        // Aims at the middle of the section, since a press near its edge would start a resize
        // instead of a sort.
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
    };
    auto serials = [&] {
        QStringList list;
        for (int row = 0; row < dialog->Model()->rowCount(); ++row)
        {
            list << Cell(*dialog, row, QtLddpItemModel::COLUMN_SERIAL);
        }
        return list.join(QLatin1Char(','));
    };
    clickHeader(QtLddpItemModel::COLUMN_IP);
    const QString ascending = serials();
    clickHeader(QtLddpItemModel::COLUMN_IP);
    const QString descending = serials();
    // Picks whichever of the two results is not the rising order and expects it to be the exact
    // reverse.
    EXPECT_EQ(ascending == QStringLiteral("KX-D,KX-C,KX-B,KX-A") ? descending : ascending,
              QStringLiteral("KX-A,KX-B,KX-C,KX-D"));
    EXPECT_NE(ascending, descending);
    EXPECT_TRUE(ascending == QStringLiteral("KX-D,KX-C,KX-B,KX-A") ||
                ascending == QStringLiteral("KX-A,KX-B,KX-C,KX-D"));
    // SortTable() is given only a column, so the direction is set on the header's indicator first.
    header->setSortIndicator(QtLddpItemModel::COLUMN_PORT, Qt::AscendingOrder);
    dialog->SortTable(QtLddpItemModel::COLUMN_PORT);
    // As text "10000" comes before "7000", "8000" and "9000"; as numbers KX-C would be last.
    EXPECT_EQ(serials(), QStringLiteral("KX-C,KX-D,KX-A,KX-B")) << "ports compare as text";
    // KX-C arrived third and keeps "003" although it now stands in the first row.
    EXPECT_EQ(Cell(*dialog, 0, QtLddpItemModel::COLUMN_ID), "003") << "rows keep their numbers";
}

// A second arrival of a listed device updates its row and record instead of listing it twice;
// an offline report of the second of three rows renumbers the others.
TEST_F(CLddpDialogQuiet, RepeatedArrivalKeepsOneRow)
{
    auto dialog = Open(QtLddp::FILTER_DEVICE);
    Post(*dialog, 1, Record("KX-A", "127.0.0.1", 8000));
    Post(*dialog, 1, Record("KX-B", "127.0.0.1", 8100));
    Post(*dialog, 1, Record("KX-C", "127.0.0.1", 8200));
    UiLDDP_DEVICE_INFO again = Record("KX-B", "127.0.0.9", 8101, 31, true);
    // A MAC address different from the first report's, so that the check below can tell a kept
    // value from an overwritten one.
    strncpy(again.szMacAddress, "02:4b:58:ff:ff:ff", sizeof(again.szMacAddress) - 1);
    // Kind 4 is an arrival as well and takes the same path as kind 1 when the serial is already
    // listed.
    Post(*dialog, 4, again);
    ASSERT_EQ(dialog->Model()->rowCount(), 3);
    ASSERT_EQ(dialog->DeviceList().size(), 3);
    EXPECT_EQ(Cell(*dialog, 1, QtLddpItemModel::COLUMN_IP), "127.0.0.9");
    EXPECT_EQ(Cell(*dialog, 1, QtLddpItemModel::COLUMN_PORT), "8101");
    EXPECT_EQ(Cell(*dialog, 1, QtLddpItemModel::COLUMN_SAFE_STATUS), "Inactive");
    // Reads the record behind the row, which has to follow the update just as the cells do.
    UiLDDP_DEVICE_INFO stored;
    ASSERT_TRUE(dialog->GetLddpDeviceInfo(stored, QStringLiteral("KX-B")));
    EXPECT_STREQ(stored.szIpv4Address, "127.0.0.9");
    EXPECT_EQ(stored.iPort, 8101);
    EXPECT_STREQ(stored.szMacAddress, "02:4b:58:00:00:01") << "an update keeps the MAC address";

    // Kind 3 takes a device off the list. Address and port are blank here, so the serial alone
    // must be enough to find the row.
    Post(*dialog, 3, Record("KX-B", "", 0));
    ASSERT_EQ(dialog->Model()->rowCount(), 2);
    EXPECT_EQ(Cell(*dialog, 0, QtLddpItemModel::COLUMN_SERIAL), "KX-A");
    EXPECT_EQ(Cell(*dialog, 1, QtLddpItemModel::COLUMN_SERIAL), "KX-C");
    EXPECT_EQ(Cell(*dialog, 0, QtLddpItemModel::COLUMN_ID), "001");
    EXPECT_EQ(Cell(*dialog, 1, QtLddpItemModel::COLUMN_ID), "002");
    // Kind 2 updates a listed device but does not list a new one; kind 7 is not handled at all.
    Post(*dialog, 2, Record("KX-UNKNOWN", "127.0.0.3", 1));
    Post(*dialog, 7, Record("KX-OTHER", "127.0.0.3", 1));
    EXPECT_EQ(dialog->Model()->rowCount(), 2) << "unknown updates and kinds change nothing";
}

// Select Device (button and Return) hands back the selected devices the client does not have,
// in descending row order, after the question; only added ones give a notice and no result.
TEST_F(CLddpDialogQuiet, SelectDeviceReturnsTheDevicesNotYetAdded)
{
    auto dialog = Open(QtLddp::FILTER_DEVICE);
    // The serials posted here are invented, yet KX-B and KX-D count as added, because they have
    // the address and port of devices the client already holds.
    const int addedPort = m_core.Sim().Port("IPC-Gate");
    Post(*dialog, 1, Record("KX-A", "127.0.0.1", 9001));
    Post(*dialog, 1, Record("KX-B", "127.0.0.1", addedPort));
    Post(*dialog, 1, Record("KX-C", "127.0.0.1", 9003));
    Post(*dialog, 1, Record("KX-D", "127.0.0.1", m_core.Sim().Port("DVR-Lobby")));
    ASSERT_EQ(Cell(*dialog, 1, QtLddpItemModel::COLUMN_ADDED), "Yes");
    ASSERT_EQ(Cell(*dialog, 3, QtLddpItemModel::COLUMN_ADDED), "Yes");
    ASSERT_EQ(Cell(*dialog, 0, QtLddpItemModel::COLUMN_ADDED), "No");

    // Return with no row selected takes the same path as the button and ends in the notice.
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_EQ(Notice(), "Please select a device.");

    ClickRows(*dialog, {1});
    QTest::mouseClick(Button(*dialog, "pushButtonSelectDev"), Qt::LeftButton);
    EXPECT_EQ(Notice(), "This device already exist.");
    EXPECT_TRUE(dialog->m_selectDevList.isEmpty());
    // The wording depends on the number of devices: one row gave "This device", two give "These
    // devices".
    ClickRows(*dialog, {1, 3});
    QTest::mouseClick(Button(*dialog, "pushButtonSelectDev"), Qt::LeftButton);
    EXPECT_EQ(Notice(), "These devices already exist.");
    EXPECT_TRUE(dialog->m_selectDevList.isEmpty());
    EXPECT_TRUE(dialog->isVisible());

    QString asked;
    // The provider writes to a local of this test, so it must not be called after the test ends;
    // it is replaced further down.
    CWarningDlg::SetAnswerProvider([&](const QString& title, const QString& text, bool question) {
        EXPECT_TRUE(question);
        EXPECT_EQ(title, "Information");
        asked = text;
        // An answer of 0 refuses the question.
        return 0;
    });
    // Row 1 is already added, but a mixed selection still brings the question, because two new
    // devices remain.
    ClickRows(*dialog, {0, 1, 2});
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_EQ(asked, "Are you sure you want to add these devices?");
    EXPECT_TRUE(dialog->isVisible()) << "a refused question keeps the dialog";

    // A double click on a row asks about that one device.
    ClickRows(*dialog, {0});
    const QRect first = Table(*dialog)->visualRect(dialog->Model()->index(0, QtLddpItemModel::COLUMN_TYPE));
    // Sent to the viewport, which is the widget that receives mouse events in an item view.
    QTest::mouseDClick(Table(*dialog)->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    EXPECT_EQ(asked, "Are you sure you want to add this device?");

    CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 1; });
    ClickRows(*dialog, {0, 1, 2});
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Of rows 0, 1 and 2 the added row 1 drops out, and the rest come back from the bottom up: row
    // 2 (KX-C), then row 0 (KX-A).
    ASSERT_EQ(dialog->m_selectDevList.size(), 2);
    EXPECT_STREQ(dialog->m_selectDevList[0].szSerialNumber, "KX-C");
    EXPECT_STREQ(dialog->m_selectDevList[1].szSerialNumber, "KX-A");
}

// Comeback opens only for the device the panel shows; otherwise, and with an empty list, the
// notice asks for a device.
TEST_F(CLddpDialogQuiet, ComebackNeedsTheShownDevice)
{
    auto dialog = Open(QtLddp::FILTER_DEVICE);
    QTest::mouseClick(Button(*dialog, "pushButtonModifyPassword"), Qt::LeftButton);
    // The slot is also called directly, so the empty list is covered without relying on the button
    // being enabled.
    dialog->OnDefaultPassword();
    EXPECT_EQ(Notice(), "Please select a device.");
    EXPECT_EQ(DialogTest::CountWindows<CLddpComebackDlg>(), 0);

    Post(*dialog, 1, Record("KX-A", "127.0.0.1", 9001));
    Post(*dialog, 1, Record("KX-B", "127.0.0.1", 9002));
    ClickRows(*dialog, {1});
    ASSERT_EQ(Field(*dialog, "lineEditSerial")->text(), "KX-B");
    // Row 1 stays selected, but the serial in the panel no longer matches it, and that alone must
    // keep the Comeback dialog shut.
    Field(*dialog, "lineEditSerial")->setText(QStringLiteral("KX-B2"));
    QTest::mouseClick(Button(*dialog, "pushButtonModifyPassword"), Qt::LeftButton);
    EXPECT_EQ(Notice(), "Please select a device.");
    EXPECT_EQ(DialogTest::CountWindows<CLddpComebackDlg>(), 0);

    Field(*dialog, "lineEditSerial")->setText(QStringLiteral("KX-B"));
    QString title;
    // Has to exist before the click: the modal dialog runs its own event loop inside it, and the
    // click returns only once this answer has closed the dialog.
    KestrelUiTest::ModalAnswer answer([&](QWidget* modal) {
        if (auto* comeback = qobject_cast<CLddpComebackDlg*>(modal))
        {
            title = comeback->GetTitle();
            comeback->reject();
        }
    });
    QTest::mouseClick(Button(*dialog, "pushButtonModifyPassword"), Qt::LeftButton);
    // The title is filled in only if the dialog really opened, so an empty one fails here.
    EXPECT_EQ(title, "Comeback");
}

// The panel's checks in order, each answered by a tooltip at its field and no request; a request
// that the library refuses gives the failure text followed directly by the library's number.
TEST_F(CLddpDialogQuiet, PanelChecksInOrder)
{
    auto dialog = Open(QtLddp::FILTER_DEVICE);
    Post(*dialog, 1, Record("KX-A", "127.0.0.1", 9001));
    ClickRows(*dialog, {0});
    ASSERT_TRUE(Button(*dialog, "pushButtonModifyNetwork")->isEnabled());
    struct Row
    {
        const char* name;
        const char* ip;
        const char* mask;
        const char* port;
        const char* password;
        const char* tip;  // null: the request goes out
        const char* field;
    };
    // Several rows break more than one rule to pin down the order: "ip_before_mask" has a bad
    // address and an empty mask, and the address must be reported. Blanks count as an empty
    // address. Ports 2000 and 65535 are the accepted ends of the range, while 1999 is refused.
    const Row rows[] = {
        {"ip_empty", "  ", "", "8000", "", "IP address cannot be empty.", "lineEditIPAddr"},
        {"ip_before_mask", "10.0.0.300", "", "8000", "", "IP Address not correct.", "lineEditIPAddr"},
        {"ipv6_refused", "fe80::1", "255.255.255.0", "8000", "", "IP Address not correct.", "lineEditIPAddr"},
        {"mask_empty", "10.0.0.3", "", "8000", "", "Subnet mask cannot be empty.", "lineEditIPMask"},
        {"mask_not_contiguous", "10.0.0.3", "255.255.0.255", "8000", "", "Subnet Mask not correct.", "lineEditIPMask"},
        {"port_1999", "10.0.0.3", "255.255.255.0", "1999", "", "Device port ranges from 2000 to 65535.",
         "lineEditPort"},
        {"port_empty", "10.0.0.3", "255.255.255.0", "", "", "Device port ranges from 2000 to 65535.", "lineEditPort"},
        {"password_not_ascii", "10.0.0.3", "255.255.255.0", "2000", "Pass\xc3\xa9word1", "ascii",
         "lineEditPort_Password"},
        {"port_2000", "10.0.0.3", "255.255.255.0", "2000", "Demo12345", nullptr, nullptr},
        {"port_65535", "10.0.0.3", "255.255.255.0", "65535", "", nullptr, nullptr},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Removes the tooltip left by the previous row, so that one found after the click belongs
        // to this row. Deleting a null pointer does nothing.
        delete CToolLabel::instance;
        Field(*dialog, "lineEditIPAddr")->setText(QString::fromUtf8(row.ip));
        Field(*dialog, "lineEditIPMask")->setText(QString::fromUtf8(row.mask));
        // setText() bypasses the field's validator, which is how a port such as 1999 gets as far
        // as the check on the click.
        Field(*dialog, "lineEditPort")->setText(QString::fromUtf8(row.port));
        Field(*dialog, "lineEditPort_Password")->setText(QString::fromUtf8(row.password));
        // Messages pile up over the rows, so only what comes after this mark belongs to the
        // current one.
        const int before = Told().size();
        QTest::mouseClick(Button(*dialog, "pushButtonModifyNetwork"), Qt::LeftButton);
        if (row.tip)
        {
            ASSERT_NE(CToolLabel::instance, nullptr);
            EXPECT_EQ(CToolTip::text(),
                      std::string(row.tip) == "ascii" ? KestrelLddp::AsciiRuleText() : QString::fromLatin1(row.tip));
            EXPECT_EQ(CToolLabel::instance->TipWidget(), Field(*dialog, row.field));
            EXPECT_EQ(Told().size(), before) << "no request";
        }
        else
        {
            // Nothing answers for this MAC address: the library's "no such device", on its own thread.
            ASSERT_TRUE(DialogTest::WaitFor([&] { return Told().size() > before; }));
            EXPECT_FALSE(dialog->IsChangingNetwork());
            // Compares the whole list of new messages, so a second notice for the same request
            // would fail too.
            EXPECT_EQ(Told().mid(before),
                      QStringList{QStringLiteral("Modify network parameter failed!%1").arg(LDDP_NO_DEVICE)});
            EXPECT_EQ(Notice(), QStringLiteral("Modify network parameter failed!%1").arg(LDDP_NO_DEVICE));
            EXPECT_EQ(Cell(*dialog, 0, QtLddpItemModel::COLUMN_IP), "127.0.0.1") << "the row stays";
        }
    }
    QLineEdit* port = Field(*dialog, "lineEditPort");
    port->clear();
    // Typed key by key to go through the validator: "6553" is accepted, and the last 6 is refused
    // because 65536 exceeds the range.
    QTest::keyClicks(port, QStringLiteral("65536"));
    EXPECT_EQ(port->text(), "6553") << "the validator refuses 65536";
}

// Reads the finished structure as raw bytes, so moving, resizing or reordering a field fails here
// even if the code using its names still compiles.
TEST(LddpRulesTest, NetworkRequestCarriesTheDevicesOwnIpv6Values)
{
    UiLDDP_DEVICE_INFO record;
    // Zeroed first, so the fields not set below are empty strings and zeros instead of random
    // bytes.
    memset(&record, 0, sizeof(record));
    strcpy(record.szIpv4Gateway, "192.168.1.1");
    strcpy(record.szIpv6Address, "fd00::20");
    strcpy(record.szIpv6Gateway, "fd00::1");
    record.byIpv6PrefixLength = 56;
    record.byNetFlag = 0x5A;
    const tagLDDP_NET_PARAM param = KestrelLddp::BuildNetParam("192.168.1.20", "255.255.255.0", 8123, &record);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&param);
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 0), "192.168.1.20");
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 16), "255.255.255.0");
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 32), "192.168.1.1");
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 48), "fd00::20");
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 176), "fd00::1");
    // The port lies low byte first: 8123 is 0x1FBB, stored as 0xBB and then 0x1F.
    EXPECT_EQ(bytes[304] | (bytes[305] << 8), 8123);
    EXPECT_EQ(bytes[306], 56);
    EXPECT_EQ(bytes[307], 0x5A);
    // The 80 comes from neither the arguments nor the record; the request sets it itself.
    EXPECT_EQ(bytes[308] | (bytes[309] << 8), 80);
    // The rest of the structure must be zero, so nothing left over in memory goes out with the
    // request.
    for (size_t i = 310; i < sizeof(param); ++i)
    {
        ASSERT_EQ(bytes[i], 0) << i;
    }
    // A null record is allowed: the gateway, the IPv6 address and the flag then stay empty or
    // zero.
    const tagLDDP_NET_PARAM unknown = KestrelLddp::BuildNetParam("10.0.0.3", "255.0.0.0", 2000, nullptr);
    EXPECT_STREQ(unknown.szIPv4Gateway, "");
    EXPECT_STREQ(unknown.szIPv6Address, "");
    EXPECT_EQ(unknown.byNetFlag, 0);
}

// A change the emulator applied: the row and record take the new values at once, keep the
// activation state the row showed, and the device's next answer reports them.
TEST_F(CLddpDialogLive, NetworkChangeReachesTheDevice)
{
    auto dialog = Open(QtLddp::FILTER_DEVICE);
    ASSERT_TRUE(WaitRows(*dialog, kDemoCount));
    // The emulated device has to open this port after the change, so it must not be in use by
    // anything else.
    const quint16 newPort = KestrelTest::PortNobodyIsGiven();
    ASSERT_NE(newPort, 0);
    const int row = RowOf(*dialog, "IPC-Fisheye");
    ClickRows(*dialog, {row});
    ASSERT_EQ(Field(*dialog, "lineEditSerial")->text(), QString::fromStdString(Serial("IPC-Fisheye")));
    ASSERT_TRUE(Button(*dialog, "pushButtonModifyNetwork")->isEnabled());
    // The row shows the device as inactive, as an earlier report left it.
    UiLDDP_DEVICE_INFO shown;
    ASSERT_TRUE(dialog->GetLddpDeviceInfo(shown, Field(*dialog, "lineEditSerial")->text()));
    shown.byInactive = 1;
    // The device is really active, so the posted report makes row and device disagree. Only then
    // can the test tell a state that was kept from one taken from elsewhere.
    Post(*dialog, 2, shown);
    ASSERT_FALSE(Active(*dialog, row));

    // Installed after the report posted above, so Count(2) holds only updates that came from the
    // device itself.
    CLddpEventCounter counter(dialog.get());
    Field(*dialog, "lineEditIPAddr")->setText(QStringLiteral("127.0.0.20"));
    Field(*dialog, "lineEditIPMask")->setText(QStringLiteral("255.255.0.0"));
    Field(*dialog, "lineEditPort")->setText(QString::number(newPort));
    Field(*dialog, "lineEditPort_Password")->setText(QString::fromLatin1(KestrelUiTest::CCoreFixture::kDevicePassword));
    Button(*dialog, "pushButtonModifyNetwork")->click();
    ASSERT_TRUE(DialogTest::WaitFor([&] { return !dialog->IsChangingNetwork(); }));
    EXPECT_EQ(Notice(), "Modify network parameter succeed.");
    EXPECT_EQ(Cell(*dialog, row, QtLddpItemModel::COLUMN_IP), "127.0.0.20");
    EXPECT_EQ(Cell(*dialog, row, QtLddpItemModel::COLUMN_PORT), QString::number(newPort));
    if (counter.Count(2) == 0)  // a report during the change rightly sets the state it tells
    {
        EXPECT_FALSE(Active(*dialog, row)) << "the row keeps the state it showed";
        EXPECT_EQ(Cell(*dialog, row, QtLddpItemModel::COLUMN_SAFE_STATUS), "Inactive");
    }
    UiLDDP_DEVICE_INFO stored;
    ASSERT_TRUE(dialog->GetLddpDeviceInfo(stored, QString::fromStdString(Serial("IPC-Fisheye"))));
    EXPECT_STREQ(stored.szIpv4Address, "127.0.0.20");
    EXPECT_STREQ(stored.szIpv4SubnetMask, "255.255.0.0");
    EXPECT_EQ(stored.iPort, newPort);
    // Writing the new address must not swap the cell for a plain item, which would sort as text.
    EXPECT_TRUE(dynamic_cast<CIpStandardItem*>(dialog->Model()->item(row, QtLddpItemModel::COLUMN_IP)) != nullptr)
        << "the cell still sorts as an address";

    // The device's next answer: its own state again, with the new values.
    ASSERT_TRUE(
        DialogTest::WaitFor([&] { return counter.Count(2) > 0 && Active(*dialog, RowOf(*dialog, "IPC-Fisheye")); }));
    EXPECT_EQ(Cell(*dialog, RowOf(*dialog, "IPC-Fisheye"), QtLddpItemModel::COLUMN_PORT), QString::number(newPort));
    EXPECT_EQ(m_core.Sim().Port("IPC-Fisheye"), newPort);
    // The login goes to the device's present port, so it shows that the device really serves the
    // new one.
    EXPECT_TRUE(Login("IPC-Fisheye", KestrelUiTest::CCoreFixture::kDevicePassword));
}

// While the device is slow to answer a network change the dialog goes on: a queued call runs at
// once, the busy bar shows, a second click sends nothing; the answer then updates the row.
TEST_F(CLddpDialogLive, NetworkChangeWaitsOffTheWindow)
{
    auto dialog = Open(QtLddp::FILTER_DEVICE);
    ASSERT_TRUE(WaitRows(*dialog, kDemoCount));
    const quint16 newPort = KestrelTest::PortNobodyIsGiven();
    ASSERT_NE(newPort, 0);
    const int row = RowOf(*dialog, "IPC-Fisheye");
    ClickRows(*dialog, {row});
    ASSERT_TRUE(Button(*dialog, "pushButtonModifyNetwork")->isEnabled());

    // Created after the dialog and therefore destroyed before it: if a check ends the test early,
    // the held change is released before the dialog goes.
    CHeldNetChange device(m_core.Sim().Find("IPC-Fisheye"));

    Field(*dialog, "lineEditIPAddr")->setText(QStringLiteral("127.0.0.21"));
    Field(*dialog, "lineEditIPMask")->setText(QStringLiteral("255.255.0.0"));
    Field(*dialog, "lineEditPort")->setText(QString::number(newPort));
    Field(*dialog, "lineEditPort_Password")->setText(QString::fromLatin1(KestrelUiTest::CCoreFixture::kDevicePassword));
    const QString before = Cell(*dialog, row, QtLddpItemModel::COLUMN_IP);
    // Started before the click, so a click that blocked until the device answered would count
    // towards the time.
    QElapsedTimer answered;
    answered.start();
    Button(*dialog, "pushButtonModifyNetwork")->click();
    bool ran = false;
    QMetaObject::invokeMethod(
        dialog.get(), [&ran] { ran = true; }, Qt::QueuedConnection);
    // The queued call can only run when the window's thread returns to its event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 100));
    EXPECT_LT(answered.elapsed(), 100) << "the window waited for the device";
    auto* busy = dialog->findChild<QProgressBar*>(QStringLiteral("progressBarNetChange"));
    ASSERT_NE(busy, nullptr);
    EXPECT_TRUE(busy->isVisible());
    EXPECT_TRUE(dialog->IsChangingNetwork());

    // From here the first change is known to be waiting at the device, so the second click surely
    // falls into a running change.
    ASSERT_TRUE(device.WaitHeld());
    Button(*dialog, "pushButtonModifyNetwork")->click();
    EXPECT_EQ(Cell(*dialog, row, QtLddpItemModel::COLUMN_IP), before) << "nothing before the answer";
    device.Release();
    ASSERT_TRUE(DialogTest::WaitFor([&] { return !dialog->IsChangingNetwork(); }));
    // The thread of the change may outlast the dialog's own flag, so its end is awaited
    // separately.
    ASSERT_TRUE(KestrelTest::WaitFor([] { return QtLddp::NetChangesRunning() == 0; }));
    EXPECT_FALSE(busy->isVisible());
    EXPECT_EQ(Notice(), "Modify network parameter succeed.");
    EXPECT_EQ(Cell(*dialog, row, QtLddpItemModel::COLUMN_IP), "127.0.0.21");
    EXPECT_EQ(Cell(*dialog, row, QtLddpItemModel::COLUMN_PORT), QString::number(newPort));
    UiLDDP_DEVICE_INFO stored;
    ASSERT_TRUE(dialog->GetLddpDeviceInfo(stored, QString::fromStdString(Serial("IPC-Fisheye"))));
    EXPECT_STREQ(stored.szIpv4Address, "127.0.0.21");
    EXPECT_EQ(stored.iPort, newPort);
    EXPECT_EQ(device.Count(), 1) << "the second click sent nothing";
}

// A network change whose dialog closed before the device answered: the answer is dropped.
TEST_F(CLddpDialogLive, NetworkChangeAnswerForAClosedDialogIsDropped)
{
    auto dialog = Open(QtLddp::FILTER_DEVICE);
    ASSERT_TRUE(WaitRows(*dialog, kDemoCount));
    ClickRows(*dialog, {RowOf(*dialog, "IPC-Fisheye")});
    CHeldNetChange device(m_core.Sim().Find("IPC-Fisheye"));
    // Only the password is entered; the other fields keep what selecting the row put there.
    Field(*dialog, "lineEditPort_Password")->setText(QString::fromLatin1(KestrelUiTest::CCoreFixture::kDevicePassword));
    Button(*dialog, "pushButtonModifyNetwork")->click();
    ASSERT_TRUE(device.WaitHeld());
    // Taken while the answer is still held back, so a message caused by it would show as an
    // increase.
    const int told = Told().size();
    // Destroys the dialog while its request is still open, so the thread must not rely on the
    // dialog existing when the answer comes.
    dialog.reset();
    device.Release();
    ASSERT_TRUE(device.WaitApplied());
    // The change's thread gets the device's answer and finds no dialog to tell.
    ASSERT_TRUE(KestrelTest::WaitFor([] { return QtLddp::NetChangesRunning() == 0; }));
    // Delivers whatever the thread may have queued for this one. Without it, a wrongly sent
    // message could still be waiting unseen and the count below would match by chance.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(Told().size(), told);
    EXPECT_NE(Notice(), "Modify network parameter succeed.");
}
}  // namespace LddpTest

/*
 * Exercises DeviceModel, a five-column item model with one row per device, against emulated
 * devices started by the fixture. The tests act on a device from a worker or from the GUI thread
 * and then read the row back through item roles. A device notifies the model, which hands selected
 * events over by signal and updates the row on the GUI thread, so after a worker's action the
 * tests wait before they check the row. The state shared by nearly all tests is the pairing of
 * rows and device handles, which must hold through adding, removing and deletion in the core.
 * Tests end with the model being destroyed while its devices may still notify.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSortFilterProxyModel>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DeviceMgr.h"
#include "DeviceModel.h"
#include "EncryptLevel.h"
#include "ErrorInfoMgr.h"
#include "GroupMgr.h"
#include "KXNetSDK.h"
#include "ModelRoles.h"
#include "ModelTestSupport.h"
#include "Singleton.h"
#include "TemporaryMgr.h"
#include "UiCoreFixture.h"

namespace {
using namespace Kestrel;
using ModelTest::OnWorker;
using ModelTest::WaitFor;

// The net status cell shows its state as a picture, so Online and Offline compare the cell's
// decoration with these resources instead of reading a text.
const QString kOnline = QStringLiteral(":/images/DeviceManager/online.png");
const QString kOffline = QStringLiteral(":/images/DeviceManager/offline.png");

CDeviceMgr* Devices()
{
    return CSingleton<CDeviceMgr>::Instance();
}

// Calls the test back for every notification of a subject, on the notifying thread.
class CCallbackObserver : public CObserver
{
public:
    // The callback runs within the subject's notification. Where it captures locals by reference,
    // the observer has to be unregistered before those locals go out of scope, as the tests below
    // do.
    explicit CCallbackObserver(std::function<void()> callback) : m_callback(std::move(callback)) {}
    ~CCallbackObserver() override = default;
    void Update() override { m_callback(); }

private:
    std::function<void()> m_callback;
};

// The static helpers read a row through the model's roles, as a view would, so the tests check
// what is shown and not the model's inner state. The row helpers take a row number, which becomes
// stale once a row above it is removed.
class DeviceModelTest : public KestrelUiTest::CCoreTest
{
protected:
    // The lookup goes by device handle and not by the text in the name column, so it does not
    // depend on what the row shows.
    int Row(const DeviceModel& model, const std::string& name) const
    {
        return model.GetDeviceRowIndex(m_core.Device(name));
    }
    static QModelIndex Cell(const DeviceModel& model, int row, int column) { return model.index(row, column); }
    // A role that was not set gives an invalid QVariant, and toBool turns that into false. A fresh
    // row therefore reads as not inverted.
    static bool Toggle(const DeviceModel& model, int row)
    {
        return model.index(row, DeviceModel::COLUMN_NAME).data(qKestrel::kChangeToggleRole).toBool();
    }
    // Returns the QVariant itself because three results matter: invalid before a login event, 0
    // for a device not activated and 1 otherwise. Converting to int here would merge the first
    // two.
    static QVariant Flag(const DeviceModel& model, int row)
    {
        return model.index(row, DeviceModel::COLUMN_NAME).data(qKestrel::kItemTypeRole);
    }
    static QString Safe(const DeviceModel& model, int row)
    {
        return model.index(row, DeviceModel::COLUMN_SAFE_STATUS).data().toString();
    }
    static QString Tip(const DeviceModel& model, int row)
    {
        return model.index(row, DeviceModel::COLUMN_NET_STATUS).data(Qt::ToolTipRole).toString();
    }
    static bool Online(const DeviceModel& model, int row)
    {
        return ModelTest::ShowsPicture(model.item(row, DeviceModel::COLUMN_NET_STATUS), kOnline);
    }
    static bool Offline(const DeviceModel& model, int row)
    {
        return ModelTest::ShowsPicture(model.item(row, DeviceModel::COLUMN_NET_STATUS), kOffline);
    }
    // No icon is a third state beside online and offline: the row has had no login, logout or
    // failure yet. Tests use it to show that a row was left alone.
    static bool NoIcon(const DeviceModel& model, int row)
    {
        return !model.index(row, DeviceModel::COLUMN_NET_STATUS).data(Qt::DecorationRole).isValid();
    }
    // The level is the index into the four texts, so it has to stay within 0 to 3 and the order of
    // the texts matters. Expected ratings come from EncryptLevel itself, which keeps the tests
    // right if the rating of a given password changes.
    static QString RatingOf(const char* user, const char* password)
    {
        const char* texts[] = {"Risk", "Weak", "Medium", "Strong"};
        return QString::fromLatin1(texts[EncryptLevel::GetEnCryptLevel(user, password)]);
    }
    // The 64-bit error code packs two 32-bit numbers, and the error manager takes the high half
    // first. For example 0x00000001000000FA is looked up as 1 and 250.
    static QString ErrorTextOf(const CHandle<CDevice>& device)
    {
        const uint64_t code = device->GetLastErrorCode();
        return CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(static_cast<unsigned>(code >> 32),
                                                                   static_cast<unsigned>(code & 0xFFFFFFFFu));
    }
    // Every row shows the device of its handle, and no handle is left over.
    static void ExpectRowsMatchHandles(const DeviceModel& model)
    {
        // The handles are probed one index past the last row. If a row were removed without its
        // handle, the surplus handle would show up here.
        EXPECT_TRUE(model.GetDevice(model.rowCount()).IsEmpty()) << "a handle past the last row";
        for (int row = 0; row < model.rowCount(); ++row)
        {
            const CHandle<CDevice> device = model.GetDevice(row);
            // The row needs a live device before its name can be read. The assertion leaves this
            // helper but not the calling test, which goes on with its remaining checks.
            ASSERT_FALSE(device.IsEmpty()) << "row " << row;
            EXPECT_EQ(model.index(row, DeviceModel::COLUMN_NAME).data().toString(),
                      QString::fromStdString(device->GetDeviceData().Name))
                << "row " << row;
        }
    }
    // Creates the device in the core without a login and without adding it to a model. The name is
    // the client's own, while the second argument picks the emulated device whose port is used, so
    // the two may differ.
    CHandle<CDevice> AddUnloggedDevice(const std::string& name, const std::string& emulated,
                                       const std::string& password = KestrelUiTest::CCoreFixture::kDevicePassword)
    {
        return Devices()->CreateDeviceByIP(name, "127.0.0.1", m_core.Sim().Port(emulated),
                                           KestrelUiTest::CCoreFixture::kDeviceUser, password, "");
    }
};

TEST_F(DeviceModelTest, LoadsEveryDeviceInTheManagersOrderWithNoStateYet)
{
    DeviceModel model;
    // Declared after the model and so destroyed before it. It gathers failures while the test
    // runs, which is why they are read at the very end.
    ModelTest::CModelChecker checker(&model);

    ASSERT_EQ(model.columnCount(), 5);
    const char* labels[] = {"Nick Name", "IP", "Device Serial", "Safe Status", "Net Status"};
    for (int column = 0; column < 5; ++column)
    {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), QString::fromLatin1(labels[column]));
        // 129 is Qt::AlignLeft (1) combined with Qt::AlignVCenter (128).
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    }
    std::vector<CHandle<CDevice>> devices;
    Devices()->GetAllDevices(devices);
    // Both counts are asserted and not just expected, because the loop indexes the vector by row.
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(devices.size(), 3u);
    for (int row = 0; row < 3; ++row)
    {
        const tagDeviceData data = devices[static_cast<size_t>(row)]->GetDeviceData();
        EXPECT_EQ(model.GetDevice(row), devices[static_cast<size_t>(row)]);
        EXPECT_EQ(model.GetDeviceRowIndex(devices[static_cast<size_t>(row)]), row);
        EXPECT_EQ(Cell(model, row, 0).data().toString(), QString::fromLatin1(data.Name));
        EXPECT_EQ(Cell(model, row, 1).data().toString(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(Cell(model, row, 1).data(qKestrel::kAddressSortRole).toString(), QStringLiteral("127.000.000.001"));
        EXPECT_EQ(Cell(model, row, 2).data().toString(), QString::fromLatin1(data.Identifier));
        EXPECT_FALSE(Flag(model, row).isValid()) << "no activation flag before a login event";
        EXPECT_TRUE(Safe(model, row).isEmpty());
        EXPECT_TRUE(NoIcon(model, row));
        for (int column = 0; column < 5; ++column)
        {
            EXPECT_FALSE(model.flags(Cell(model, row, column)) & Qt::ItemIsEditable);
        }
    }
    // Rows and indexes outside the model give an empty handle, and an empty handle gives row -1.
    // Callers can pass on the result of a failed lookup without checking it first.
    EXPECT_TRUE(model.GetDevice(-1).IsEmpty());
    EXPECT_TRUE(model.GetDevice(QModelIndex()).IsEmpty());
    EXPECT_EQ(model.GetDeviceRowIndex(CHandle<CDevice>()), -1);
    EXPECT_TRUE(checker.Failures().isEmpty()) << checker.Failures().join('\n').toStdString();
}

TEST_F(DeviceModelTest, WorkerLoginsAndLogoutsChangeTheRowOnlyOnTheGuiThread)
{
    DeviceModel model;
    const int row = Row(model, "IPC-Gate");
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    std::vector<uint32_t> states;
    std::vector<bool> onGuiThread;
    // Lives on the GUI thread and gives both connections that thread: signals emitted on a worker
    // are queued to it, so the vectors need no lock. It is declared after the vectors and
    // destroyed before them, which ends the connections first.
    QObject context;
    QObject::connect(&model, &DeviceModel::SignalDeviceEvent, &context,
                     [&](const qKestrel::CDeviceEvent& event) { states.push_back(event.m_uState); });
    int logins = 0;
    QObject::connect(&model, &DeviceModel::DeviceLogin, &context, [&] {
        ++logins;
        onGuiThread.push_back(QThread::currentThread() == context.thread());
    });

    // OnWorker returns when the work is done, so the logout is complete here while the row's
    // update still waits in the GUI thread's event queue. WaitFor below lets it run.
    OnWorker([&] { gate->Logout(); });
    EXPECT_TRUE(NoIcon(model, row)) << "nothing changes before the GUI thread runs";
    ASSERT_TRUE(WaitFor([&] { return Offline(model, row); }));
    EXPECT_TRUE(Toggle(model, row)) << "inverted once by the logout";
    EXPECT_TRUE(Tip(model, row).isEmpty());

    OnWorker([&] { ASSERT_TRUE(gate->Login()); });
    EXPECT_TRUE(Offline(model, row)) << "nothing changes before the GUI thread runs";
    ASSERT_TRUE(WaitFor([&] { return Online(model, row); }));
    EXPECT_FALSE(Toggle(model, row)) << "inverted again by the login";
    EXPECT_EQ(Flag(model, row), QVariant(1));
    // The rating appears with the successful login. The expected text is worked out from the same
    // user name and password the fixture logs in with.
    EXPECT_EQ(Safe(model, row), RatingOf("admin", KestrelUiTest::CCoreFixture::kDevicePassword));
    EXPECT_TRUE(Tip(model, row).isEmpty());
    EXPECT_EQ(logins, 1);
    // One entry holding true means that exactly one login was signalled and that the slot ran on
    // the GUI thread.
    EXPECT_EQ(onGuiThread, std::vector<bool>{true});
    // About to log out (3) is not handed over.
    EXPECT_EQ(states, (std::vector<uint32_t>{CDevice::STATE_LOGOUT, CDevice::STATE_LOGIN}));

    // The other rows saw nothing.
    EXPECT_TRUE(NoIcon(model, Row(model, "DVR-Lobby")));
    EXPECT_FALSE(Toggle(model, Row(model, "DVR-Lobby")));
}

TEST_F(DeviceModelTest, AGuiThreadNotificationChangesTheRowBeforeItReturns)
{
    DeviceModel model;
    const int row = Row(model, "DVR-Lobby");
    const CHandle<CDevice> dvr = m_core.Device("DVR-Lobby");
    // No worker and no WaitFor here: when the GUI thread itself logs the device out, the row is up
    // to date as soon as the call returns. Code on the GUI thread may rely on that.
    dvr->Logout();
    EXPECT_TRUE(Offline(model, row));
    EXPECT_TRUE(Toggle(model, row));
    ASSERT_TRUE(dvr->Login());
    EXPECT_TRUE(Online(model, row));
    EXPECT_FALSE(Toggle(model, row));
}

TEST_F(DeviceModelTest, ADroppedConnectionAndAnOfflineDeviceShowWhy)
{
    DeviceModel model;
    const int row = Row(model, "IPC-Yard-PTZ");
    const CHandle<CDevice> yard = m_core.Device("IPC-Yard-PTZ");

    // The exception manager logs the device out on its own thread.
    ASSERT_TRUE(m_core.DropConnections("IPC-Yard-PTZ", true, false));
    ASSERT_TRUE(WaitFor([&] { return Offline(model, row); }));
    EXPECT_TRUE(Toggle(model, row));
    EXPECT_TRUE(Tip(model, row).isEmpty()) << "a logout is no failure";

    ASSERT_TRUE(m_core.SetOnline("IPC-Yard-PTZ", false));
    // The device has to be logged out before the login below, so that the attempt really goes out
    // to the offline device and fails.
    ASSERT_TRUE(WaitFor([&] { return !yard->IsLogin(); }));
    OnWorker([&] { EXPECT_FALSE(yard->Login()); });
    // The wait looks at the tooltip because the icon is already the offline one from the dropped
    // connection and could not tell that the failed login has arrived.
    ASSERT_TRUE(WaitFor([&] { return !Tip(model, row).isEmpty(); }));
    // The mask keeps the low half of the packed code, which holds the network library's error. The
    // tooltip check after it uses both halves.
    EXPECT_EQ(yard->GetLastErrorCode() & 0xFFFFFFFFu, static_cast<uint64_t>(NET_KX_NETWORK_FAIL_CONNECT));
    EXPECT_EQ(Tip(model, row), ErrorTextOf(yard));
    EXPECT_TRUE(Offline(model, row));
    EXPECT_TRUE(Safe(model, row).isEmpty());
    // Failing to connect says nothing about activation, so the flag is 1 and the safe status stays
    // empty. Both differ only for the not activated error, see the refused logins below.
    EXPECT_EQ(Flag(model, row), QVariant(1));
    EXPECT_TRUE(Toggle(model, row)) << "a failed login does not invert the toggle";

    ASSERT_TRUE(m_core.SetOnline("IPC-Yard-PTZ", true));
    OnWorker([&] { EXPECT_TRUE(yard->Login()); });
    ASSERT_TRUE(WaitFor([&] { return Online(model, row); }));
    // A successful login clears the reason left by the earlier failure. The toggle goes back to
    // false, as this is the second inversion after the one by the logout.
    EXPECT_TRUE(Tip(model, row).isEmpty());
    EXPECT_FALSE(Toggle(model, row));
}

TEST_F(DeviceModelTest, ARefreshOnlyInvertsTheToggle)
{
    DeviceModel model;
    const int row = Row(model, "DVR-Lobby");
    const CHandle<CDevice> dvr = m_core.Device("DVR-Lobby");
    // A channel the client thinks disabled is enabled again by the refresh, which then notifies.
    dvr->GetChannelByChanNo(1)->Disable();
    // Set on the worker and read after OnWorker has returned, so the plain bool needs no
    // synchronisation of its own.
    bool refreshed = false;
    OnWorker([&] { refreshed = dvr->RefreshDevice(); });
    ASSERT_TRUE(refreshed);
    ASSERT_TRUE(WaitFor([&] { return Toggle(model, row); }));
    // The toggle was the condition waited for, so the refresh has been handled by now. Icon, flag
    // and rating must still be unset, because a refresh carries no login result.
    EXPECT_TRUE(NoIcon(model, row));
    EXPECT_FALSE(Flag(model, row).isValid());
    EXPECT_TRUE(Safe(model, row).isEmpty());
}

TEST_F(DeviceModelTest, RefusedLoginsTellANotActivatedDeviceFromOtherFailures)
{
    // The flag and the safe status expected after the login was refused with the given error. Of
    // the three errors, 250 alone gives flag 0 and the text Inactive; the others leave flag 1 and
    // no text.
    struct Case
    {
        const char* name;
        uint32_t error;
        int flag;
        const char* safe;
    };
    const Case cases[] = {
        {"wrong_password", NET_KX_PASSWORD_ERROR, 1, ""},
        {"user_locked", NET_KX_USER_LOCKED, 1, ""},
        {"not_activated", 250, 0, "Inactive"},
    };
    DeviceModel model;
    const int row = Row(model, "IPC-Gate");
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    gate->Logout();
    for (const Case& c : cases)
    {
        ASSERT_TRUE(m_core.RefuseLogins("IPC-Gate", c.error)) << c.name;
        // Empties the tooltip of column 4, the net status, before each login. Otherwise the text
        // of the previous case would satisfy the wait below at once, and the checks would run
        // against the old state.
        model.setData(Cell(model, row, 4), QString(), Qt::ToolTipRole);
        OnWorker([&] { EXPECT_FALSE(gate->Login()) << c.name; });
        ASSERT_TRUE(WaitFor([&] { return !Tip(model, row).isEmpty(); })) << c.name;
        EXPECT_EQ(Tip(model, row), ErrorTextOf(gate)) << c.name;
        EXPECT_EQ(Flag(model, row), QVariant(c.flag)) << c.name;
        EXPECT_EQ(Safe(model, row), QString::fromLatin1(c.safe)) << c.name;
        EXPECT_TRUE(Offline(model, row)) << c.name;
    }
}

TEST_F(DeviceModelTest, ADeviceThatIsNotActivatedShowsInactiveUntilItLogsIn)
{
    const char* password = "FirstPass99";
    DeviceModel model;
    const CHandle<CDevice> fresh = AddUnloggedDevice("Fresh", "IPC-New", password);
    ASSERT_FALSE(fresh.IsEmpty());
    // This login fails while the model has no row for the device, so no notification can fill one
    // in later. What the new row shows must come from the device's last error when AddDevice runs.
    EXPECT_FALSE(fresh->Login());
    EXPECT_EQ(fresh->GetLastErrorCode() & 0xFFFFFFFFu, 250u) << "a login to a device not activated";
    // The second argument says whether the device is to be shown as online. With false, the row
    // takes its reason and its activation state from the device's last error.
    EXPECT_TRUE(model.AddDevice(fresh, false));
    // New devices are appended, so the added one is in the last row.
    const int row = model.rowCount() - 1;
    EXPECT_EQ(model.GetDevice(row), fresh);
    EXPECT_EQ(Safe(model, row), QStringLiteral("Inactive"));
    EXPECT_EQ(Flag(model, row), QVariant(0));
    EXPECT_TRUE(Offline(model, row));
    EXPECT_EQ(Tip(model, row), ErrorTextOf(fresh));
    EXPECT_TRUE(Tip(model, row).contains(QStringLiteral("250")));

    // Activated, the same device logs in: failure then success end online, with flag 1 and the rating.
    NET_KX_ACTIVATECFG block{};
    block.dwSize = sizeof(block);
    // Copies the 11 characters without their terminator. The braces above set the whole block to
    // zero, so the bytes not written here stay zero.
    memcpy(block.sPassword, password, strlen(password));
    // Activates the emulated device through the network library directly, so neither the model nor
    // the CDevice object learns of it. The row stays inactive until the login on the next line
    // succeeds.
    ASSERT_EQ(NET_KX_ActivateDevice("127.0.0.1", m_core.Sim().Port("IPC-New"), &block), 1);
    OnWorker([&] { EXPECT_TRUE(fresh->Login()); });
    ASSERT_TRUE(WaitFor([&] { return Online(model, row); }));
    EXPECT_TRUE(Tip(model, row).isEmpty());
    EXPECT_EQ(Flag(model, row), QVariant(1));
    EXPECT_EQ(Safe(model, row), RatingOf("admin", password));

    // The index just picks the row: column 2 here and column 0 below both change the flag and the
    // safe status. Setting the state by hand replaces the password rating with the plain word
    // Inactive or Active.
    model.UpdateActiveState(Cell(model, row, 2), false);
    EXPECT_EQ(Flag(model, row), QVariant(0));
    EXPECT_EQ(Safe(model, row), QStringLiteral("Inactive"));
    model.UpdateActiveState(Cell(model, row, 0), true);
    EXPECT_EQ(Flag(model, row), QVariant(1));
    EXPECT_EQ(Safe(model, row), QStringLiteral("Active"));
}

TEST_F(DeviceModelTest, AddedOnlineDevicesAreRatedAndAPasswordLikeTheUserNameIsARisk)
{
    DeviceModel model;
    // User name and password are the same text, which is what earns the rating Risk. The test
    // itself makes no login for this device.
    const CHandle<CDevice> same = Devices()->CreateDeviceByIP("Same", "127.0.0.1", 20000, "operator1", "operator1", "");
    ASSERT_FALSE(same.IsEmpty());
    // With true the row is shown as online and rated at once from the device's stored credentials,
    // without waiting for a login event.
    EXPECT_TRUE(model.AddDevice(same, true));
    const int row = model.rowCount() - 1;
    EXPECT_EQ(Safe(model, row), QStringLiteral("Risk"));
    EXPECT_EQ(Flag(model, row), QVariant(1));
    EXPECT_TRUE(Online(model, row));
    EXPECT_TRUE(Tip(model, row).isEmpty());
    ExpectRowsMatchHandles(model);
}

TEST_F(DeviceModelTest, OnlyLoginsFailuresLogoutsAndRefreshesAreHandedOver)
{
    DeviceModel model;
    const CHandle<CDevice> dvr = m_core.Device("DVR-Lobby");
    std::vector<uint32_t> states;
    QObject::connect(&model, &DeviceModel::SignalDeviceEvent, &model,
                     [&](const qKestrel::CDeviceEvent& event) { states.push_back(event.m_uState); });
    std::vector<CHandle<CAlarmIn>> inputs;
    dvr->GetAlarmIns(inputs);
    ASSERT_FALSE(inputs.empty());
    EXPECT_TRUE(dvr->SetAlarmInName("Door", inputs.front()->GetAlarmInNo()));  // state 8
    // The rename notifies on the GUI thread, where the signal reaches the lambda directly. An
    // event handed over would therefore already be in the vector, and no wait is needed.
    EXPECT_TRUE(states.empty());
    dvr->Logout();  // 3, then 4
    EXPECT_EQ(states, std::vector<uint32_t>{CDevice::STATE_LOGOUT});
}

TEST_F(DeviceModelTest, RemovingADeviceKeepsRowsAndHandlesTogetherWhileTheCoreDeletesIt)
{
    DeviceModel model;
    ModelTest::CModelChecker checker(&model);
    // The rows just outside the range, -1 and the row count, are refused and leave rows and
    // handles as they were.
    EXPECT_FALSE(model.RemoveDevice(-1));
    EXPECT_FALSE(model.RemoveDevice(model.rowCount()));
    EXPECT_EQ(model.rowCount(), 3);
    ExpectRowsMatchHandles(model);

    const CHandle<CDevice> dvr = m_core.Device("DVR-Lobby");
    const int row = Row(model, "DVR-Lobby");
    // Counted before the removal, together with the share that belongs to the device. Afterwards
    // exactly that share must be missing, which shows that the other devices' streams were kept.
    const size_t streamsBefore = m_core.Streams().size();
    size_t dvrStreams = 0;
    for (const CHandle<CStream>& stream : m_core.Streams())
    {
        dvrStreams += stream->GetChannel()->GetDevice() == dvr.CurrentLink() ? 1 : 0;
    }
    // Without a stream of its own the device would leave the total unchanged, and the stream count
    // at the end would prove nothing.
    ASSERT_GT(dvrStreams, 0u);

    // Listeners of the removal still see the device; the core's deletions see it gone.
    bool seenBefore = false;
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, &model,
                     [&](const QModelIndex&, int first, int) { seenBefore = model.GetDevice(first) == dvr; });
    int checks = 0;
    // Runs in the middle of RemoveDevice, each time the group notifies while the core takes the
    // device's streams out. At these moments the row and its handle must both be gone already,
    // since observers may query the model from there.
    CCallbackObserver watcher([&] {
        ++checks;
        EXPECT_EQ(model.GetDeviceRowIndex(dvr), -1) << "the removed device still has a handle";
        ExpectRowsMatchHandles(model);
    });
    watcher.RegisterWith(m_core.Group().GetObservable());

    EXPECT_TRUE(model.RemoveDevice(row));
    // Ends the callbacks before the later deletion of IPC-Gate, which would otherwise run the
    // DVR-Lobby checks again.
    watcher.UnregisterWith(m_core.Group().GetObservable());
    EXPECT_TRUE(seenBefore);
    EXPECT_GT(checks, 0) << "the group notified while the device's cameras went";
    // This handle was taken before the removal and still turns empty. Handles do not keep a device
    // alive, so code that holds one has to test it before use.
    EXPECT_TRUE(dvr.IsEmpty()) << "the device was deleted";
    EXPECT_TRUE(Devices()->FindDevice(std::string("DVR-Lobby")).IsEmpty());
    EXPECT_EQ(m_core.Streams().size(), streamsBefore - dvrStreams);
    EXPECT_EQ(model.rowCount(), 2);
    ExpectRowsMatchHandles(model);

    // A device deleted under its row: the row and the handle go, the result is false.
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    Devices()->Delete(gate);
    EXPECT_FALSE(model.RemoveDevice(Row(model, "IPC-Gate")));
    // Three rows at the start, less DVR-Lobby and IPC-Gate, leaves one.
    EXPECT_EQ(model.rowCount(), 1);
    ExpectRowsMatchHandles(model);
    EXPECT_TRUE(checker.Failures().isEmpty()) << checker.Failures().join('\n').toStdString();
}

TEST_F(DeviceModelTest, ADeletedDeviceBeforeTheNotifyingOneDoesNotHideItsLogin)
{
    DeviceModel model;
    // The test depends on this order: the handle emptied below has to come before the one of
    // IPC-Gate, so that a search for the notifying device meets the empty handle first.
    ASSERT_EQ(Row(model, "DVR-Lobby"), 0);
    const CHandle<CDevice> dvr = m_core.Device("DVR-Lobby");
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    const int row = Row(model, "IPC-Gate");
    Devices()->Delete(dvr);  // row 0 keeps an empty handle
    ASSERT_TRUE(model.GetDevice(0).IsEmpty());

    // The logout comes first so that the login is a real change, from the offline to the online
    // picture, and each wait has something new to see.
    OnWorker([&] { gate->Logout(); });
    ASSERT_TRUE(WaitFor([&] { return Offline(model, row); }));
    OnWorker([&] { EXPECT_TRUE(gate->Login()); });
    ASSERT_TRUE(WaitFor([&] { return Online(model, row); }));
}

// IPC-Gate notifies on another thread while DVR-Lobby's notification is in progress: each hands
// over its own event, once.
TEST_F(DeviceModelTest, TwoDevicesNotifyingAtOnceHandOverEachEventOnce)
{
    DeviceModel model;
    const CHandle<CDevice> dvr = m_core.Device("DVR-Lobby");
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    // The direct connection below runs the lambda on whichever thread notifies, and here two
    // workers do. The lock guards the vector against both of them and the GUI thread.
    std::mutex mutex;
    std::vector<std::string> handed;
    QObject::connect(
        &model, &DeviceModel::SignalDeviceEvent, &model,
        [&](const qKestrel::CDeviceEvent& event) {
            // The name is read from the event's own handle. If one notification overwrote the
            // other's event, the same name would turn up twice.
            const std::string name = event.m_handle->GetDeviceData().Name;
            std::lock_guard<std::mutex> lock(mutex);
            handed.push_back(name + ":" + std::to_string(event.m_uState));
        },
        Qt::DirectConnection);
    // Registered after the model, so it runs first within DVR-Lobby's notification.
    CCallbackObserver meanwhile([&] { OnWorker([&] { gate->NotifyObservers(CDevice::STATE_REFRESHED); }); });
    // The observer starts a second worker and waits for it, so the whole notification of IPC-Gate
    // takes place inside that of DVR-Lobby, before the model is told about the latter.
    meanwhile.RegisterWith(dvr.GetObservable());
    OnWorker([&] { dvr->NotifyObservers(CDevice::STATE_LOGOUT); });
    meanwhile.UnregisterWith(dvr.GetObservable());
    std::lock_guard<std::mutex> lock(mutex);
    // IPC-Gate's refresh (7) is complete before the model sees DVR-Lobby's logout (4), hence this
    // order. The extra parentheses keep the macro from splitting its arguments at the comma in the
    // list.
    EXPECT_EQ(handed, (std::vector<std::string>{"IPC-Gate:7", "DVR-Lobby:4"}));
}

TEST_F(DeviceModelTest, ModifyByDeviceInfoRefusesRecordsThatFailItsChecks)
{
    DeviceModel model;
    const int row = Row(model, "IPC-Gate");
    const QModelIndex index = Cell(model, row, 0);
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    const tagDeviceData original = gate->GetDeviceData();
    // Each change is applied to a fresh copy of a valid record, so one broken field is the sole
    // reason for the refusal.
    struct Case
    {
        const char* name;
        std::function<void(tagDeviceData&)> change;
    };
    // Port 1999 lies just below the accepted range: the next test shows that 2000 passes.
    const Case cases[] = {
        {"port_1999_in_ip_mode", [](tagDeviceData& d) { d.Port = 1999; }},
        {"empty_name", [](tagDeviceData& d) { d.Name[0] = '\0'; }},
        {"empty_address", [](tagDeviceData& d) { d.Address[0] = '\0'; }},
        {"empty_user", [](tagDeviceData& d) { d.UserName[0] = '\0'; }},
        {"quote_in_user", [](tagDeviceData& d) { strcpy(d.UserName, "ad'min"); }},
        {"quote_in_password", [](tagDeviceData& d) { strcpy(d.UserPwd, "Demo'12345"); }},
        {"ip_server_without_identifier",
         [](tagDeviceData& d) {
             // Server address and port are filled in, so the empty identifier is the one thing
             // this login type still lacks.
             d.LoginType = LoginType::IPServer;
             strcpy(d.IPServerAddr, "127.0.0.1");
             d.ServerPort = 7071;
             d.IDForLoginIPServer[0] = '\0';
         }},
    };
    for (const Case& c : cases)
    {
        tagDeviceData data = original;
        c.change(data);
        EXPECT_FALSE(model.ModifyByDeviceInfo(data, index)) << c.name;
        // Applying a record logs the device out first. Still being logged in shows that the checks
        // come before that step.
        EXPECT_TRUE(gate->IsLogin()) << c.name << ": refused before the device was touched";
    }
    EXPECT_FALSE(model.ModifyByDeviceInfo(original, QModelIndex())) << "no device";
}

TEST_F(DeviceModelTest, ModifyByDeviceInfoAppliesTheRecordAndKeepsTheCredentials)
{
    DeviceModel model;
    const int row = Row(model, "IPC-Gate");
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    tagDeviceData data = gate->GetDeviceData();
    strcpy(data.Name, "Gate Renamed");
    // Passes column 1 where other calls pass column 0, as the index serves to find the device's
    // row.
    EXPECT_TRUE(model.ModifyByDeviceInfo(data, Cell(model, row, 1)));
    EXPECT_EQ(std::string(gate->GetDeviceData().Name), "Gate Renamed");
    EXPECT_TRUE(gate->IsLogin()) << "logged in again";
    EXPECT_EQ(Cell(model, row, 0).data().toString(), QStringLiteral("Gate Renamed"));
    EXPECT_TRUE(Online(model, row)) << "the login went through the GUI thread's notification";
    CTemporaryMgr* store = CSingleton<CTemporaryMgr>::Instance();
    // The user name and password of the modified device are left in the temporary store under
    // these two keys.
    EXPECT_EQ(store->GetValue(QStringLiteral("Device/UserName")).toString(), QStringLiteral("admin"));
    EXPECT_EQ(store->GetValue(QStringLiteral("Device/Password")).toString(),
              QString::fromLatin1(KestrelUiTest::CCoreFixture::kDevicePassword));

    // Port 2000 passes the checks: the modification is made, the login fails.
    data.Port = 2000;
    // The result tells whether the modification was made, not whether the login after it worked.
    // Callers who need the connection have to ask IsLogin.
    EXPECT_TRUE(model.ModifyByDeviceInfo(data, Cell(model, row, 0)));
    EXPECT_EQ(gate->GetDeviceData().Port, 2000);
    EXPECT_FALSE(gate->IsLogin());
    EXPECT_TRUE(Offline(model, row));

    // A name another device has is refused by the core: false, and the device stays logged out.
    const CHandle<CDevice> yard = m_core.Device("IPC-Yard-PTZ");
    // Starts from the yard device's own record and changes the name alone, so the clash with
    // DVR-Lobby is the only ground for refusing it.
    tagDeviceData clash = yard->GetDeviceData();
    strcpy(clash.Name, "DVR-Lobby");
    EXPECT_FALSE(model.ModifyByDeviceInfo(clash, Cell(model, Row(model, "IPC-Yard-PTZ"), 0)));
    EXPECT_FALSE(yard->IsLogin());
    // The refused record left the old name in place, although the logout before it was not undone.
    EXPECT_EQ(std::string(yard->GetDeviceData().Name), "IPC-Yard-PTZ");
}

TEST_F(DeviceModelTest, TheAddressColumnSortsByItsKey)
{
    DeviceModel model;
    struct Added
    {
        const char* name;
        const char* address;
        const char* key;
    };
    const Added added[] = {
        {"Ten", "10.0.0.2", "010.000.000.002"},
        {"Nine", "9.0.0.1", "009.000.000.001"},
        {"Named", "camera.local", "camera.local"},
    };
    for (const Added& a : added)
    {
        // An address made of digits and dots alone is created as an IP device and anything else by
        // domain name. For camera.local the search stops at the first letter.
        const CHandle<CDevice> device =
            std::string(a.address).find_first_not_of("0123456789.") == std::string::npos
                ? Devices()->CreateDeviceByIP(a.name, a.address, 8000, "admin", "Demo12345", "")
                : Devices()->CreateDeviceByCommonDomain(a.name, a.address, 8000, "admin", "Demo12345", "");
        ASSERT_FALSE(device.IsEmpty()) << a.name;
        ASSERT_TRUE(model.AddDevice(device, false));
        EXPECT_EQ(Cell(model, model.rowCount() - 1, 1).data(qKestrel::kAddressSortRole).toString(),
                  QString::fromLatin1(a.key));
    }
    QSortFilterProxyModel sorted;
    sorted.setSourceModel(&model);
    // The proxy compares display texts unless told otherwise, so the padded key has to be named as
    // the sort role.
    sorted.setSortRole(qKestrel::kAddressSortRole);
    sorted.sort(DeviceModel::COLUMN_ADDRESS);
    QStringList order;
    for (int row = 0; row < sorted.rowCount(); ++row)
    {
        // Reads the name in column 0 of each sorted row. The names identify the rows, because the
        // three emulated devices share the address 127.0.0.1.
        order << sorted.index(row, 0).data().toString();
    }
    EXPECT_LT(order.indexOf("Nine"), order.indexOf("Ten"));
    EXPECT_LT(order.indexOf("Ten"), order.indexOf("DVR-Lobby")) << "010... before 127...";
    EXPECT_LT(order.indexOf("DVR-Lobby"), order.indexOf("Named")) << "digits before letters";
}

TEST_F(DeviceModelTest, DeviceInfoRecordsCarryTheLoginAndTheEnabledChannels)
{
    DeviceModel model;
    const int row = Row(model, "DVR-Lobby");
    const CHandle<CDevice> dvr = m_core.Device("DVR-Lobby");
    tagDevInfo info;
    ASSERT_TRUE(model.GetDeviceInfo(row, &info));
    EXPECT_STREQ(info.Name, "DVR-Lobby");
    EXPECT_STREQ(info.UserName, "admin");
    EXPECT_STREQ(info.Password, KestrelUiTest::CCoreFixture::kDevicePassword);
    EXPECT_STREQ(info.Address, "127.0.0.1");
    EXPECT_EQ(info.Port, m_core.Sim().Port("DVR-Lobby"));
    EXPECT_TRUE(info.Device.IsEmpty()) << "the short form leaves the handle";

    // Gives the camera list something to leave out. Without a disabled channel, the list of all
    // channels and that of the enabled ones would be the same.
    dvr->GetChannelByChanNo(2)->Disable();
    QList<tagCamraInfo> cameras;
    tagDevInfo full;
    ASSERT_TRUE(model.GetDeviceInfo(row, &full, cameras));
    EXPECT_EQ(full.Device, dvr);
    std::vector<CHandle<CChannel>> enabled;
    dvr->GetEnableChannels(enabled);
    // Guards the loop, which reads both lists by the same index and expects them in the same
    // order.
    ASSERT_EQ(cameras.size(), static_cast<qsizetype>(enabled.size()));
    for (qsizetype i = 0; i < cameras.size(); ++i)
    {
        EXPECT_EQ(cameras[i].Channel, enabled[static_cast<size_t>(i)]);
        EXPECT_EQ(cameras[i].ChannelNo, enabled[static_cast<size_t>(i)]->GetChannelNo());
        EXPECT_EQ(std::string(cameras[i].Name), enabled[static_cast<size_t>(i)]->GetName());
        EXPECT_NE(cameras[i].ChannelNo, 2) << "a disabled channel is left out";
    }

    tagDeviceData data;
    ASSERT_TRUE(model.GetDeviceInfo(Cell(model, row, 3), &data));
    EXPECT_STREQ(data.Name, "DVR-Lobby");
    EXPECT_STREQ(data.UserPwd, KestrelUiTest::CCoreFixture::kDevicePassword);
    EXPECT_EQ(data.Port, m_core.Sim().Port("DVR-Lobby"));

    EXPECT_FALSE(model.GetDeviceInfo(model.rowCount(), &info));
    EXPECT_FALSE(model.GetDeviceInfo(QModelIndex(), &data));
    // Deleting in the core leaves the row in place with an empty handle. The row and the index are
    // still valid here, and both forms must return false all the same.
    Devices()->Delete(dvr);
    EXPECT_FALSE(model.GetDeviceInfo(row, &info)) << "the device is gone";
    EXPECT_FALSE(model.GetDeviceInfo(Cell(model, row, 0), &data));
}

TEST_F(DeviceModelTest, RowsAndHandlesStayTogetherWhileWorkersNotifyAndTheGuiThreadAddsAndRemoves)
{
    DeviceModel model;
    ModelTest::CModelChecker checker(&model);
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    const CHandle<CDevice> yard = m_core.Device("IPC-Yard-PTZ");
    // Each pass ends with a login, so a worker that has stopped after a full pass leaves its
    // device logged in. The checks after the loop build on that.
    ModelTest::CRepeatingWorker gateWorker([&] {
        gate->Logout();
        gate->Login();
    });
    ModelTest::CRepeatingWorker yardWorker([&] {
        yard->Logout();
        yard->Login();
    });
    for (int i = 0; i < 20; ++i)
    {
        // Never logged in: a port of its own is all it needs.
        const CHandle<CDevice> extra = Devices()->CreateDeviceByIP(
            "Extra" + std::to_string(i), "127.0.0.1", static_cast<uint16_t>(20000 + i), "admin", "Demo12345", "");
        EXPECT_FALSE(extra.IsEmpty());
        model.AddDevice(extra, false);
        // Events queued by the workers are handled here and again after the removal, so they
        // arrive between changes of the row count. An event must find its row by device and not by
        // a remembered number.
        QCoreApplication::processEvents();
        // Every odd pass removes the device it has just added, so 10 of the 20 stay.
        if (i % 2 == 1)
        {
            EXPECT_TRUE(model.RemoveDevice(model.GetDeviceRowIndex(extra)));
        }
        QCoreApplication::processEvents();
    }
    // The loop may be over before the workers have done much. Waiting for three passes each makes
    // sure that notifications really were going on.
    EXPECT_TRUE(WaitFor([&] { return gateWorker.Passes() >= 3 && yardWorker.Passes() >= 3; }));
    gateWorker.Stop();
    yardWorker.Stop();
    ASSERT_TRUE(gate->IsLogin() && yard->IsLogin());
    // The workers have stopped, but their last events may still be queued for the GUI thread, so
    // the rows are waited for and not read at once.
    ASSERT_TRUE(
        WaitFor([&] { return Online(model, Row(model, "IPC-Gate")) && Online(model, Row(model, "IPC-Yard-PTZ")); }));
    // The 3 devices of the fixture and the 10 extra ones added on even passes.
    EXPECT_EQ(model.rowCount(), 13);
    ExpectRowsMatchHandles(model);
    EXPECT_TRUE(checker.Failures().isEmpty()) << checker.Failures().join('\n').toStdString();
}

TEST_F(DeviceModelTest, AModelGoesWhileADeviceKeepsNotifying)
{
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    ModelTest::CRepeatingWorker worker([&] {
        gate->Logout();
        gate->Login();
    });
    // Goes on until at least 300 models have come and gone and the worker has made three passes.
    // The upper limit ends the loop if the worker makes no progress.
    for (int i = 0; (i < 300 || worker.Passes() < 3) && i < 100000; ++i)
    {
        // The model is destroyed at the end of each pass, at a moment unrelated to what the worker
        // is doing. Both its construction and its destruction can thus fall into a running
        // notification.
        auto model = std::make_unique<DeviceModel>();
        QCoreApplication::processEvents();
    }
    // The loop can also end at its upper limit, so the number of passes is checked separately.
    EXPECT_GE(worker.Passes(), 3);
    worker.Stop();
    QCoreApplication::processEvents();  // no event of a deleted model is left to run
}
}  // namespace

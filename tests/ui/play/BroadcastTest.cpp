// The voice broadcast list and dialog against emulated devices: the rows the list holds and keeps
// by device key, joining and leaving by the check boxes, the header batch with a device that is
// offline and one that logs out meanwhile, and the refused removal.

#include <gtest/gtest.h>

#include <QLabel>

#include <QApplication>
#include <QSignalBlocker>
#include <QStyleOptionViewItem>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>

#include "BroadCastWidget.h"
#include "BroadcastCtrl.h"
#include "BusinessInterfaceMgr.h"
#include "ChaseDialog.h"
#include "DeviceBroadCastModel.h"
#include "DeviceModel.h"
#include "DeviceMgr.h"
#include "EventList.h"
#include "InformationDlg.h"
#include "KXNetSDK.h"
#include "ModelManager.h"
#include "RecordingEventList.h"
#include "SimDevice.h"
#include "Singleton.h"
#include "TableView.h"
#include "TestSupport.h"
#include "UiCoreFixture.h"

namespace {
using namespace Kestrel;

constexpr const char* kMatrix = "MXE-Hall";
constexpr const char* kLateMatrix = "MXE-Late";

devsim::SimDeviceConfig MatrixEncoder(const devsim::SimDeviceConfig& from, const char* name, const char* serial)
{
    devsim::SimDeviceConfig device = from;
    device.name = name;
    device.deviceType = 130;
    device.serial = serial;
    device.ddnsName.clear();
    device.port = 0;
    return device;
}

class BroadcastTest : public KestrelUiTest::CCoreTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        // A matrix encoder first: the rows of the two lists do not line up.
        options.devices = {kMatrix, "DVR-Lobby", "IPC-Gate", "IPC-Yard-PTZ"};
        options.configure = [](devsim::SimConfig& config) {
            for (const devsim::SimDeviceConfig& device : config.devices)
            {
                if (device.name == "IPC-Gate")
                {
                    const devsim::SimDeviceConfig gate = device;
                    config.devices.push_back(MatrixEncoder(gate, kMatrix, "KX-MXE-0001"));
                    config.devices.push_back(MatrixEncoder(gate, kLateMatrix, "KX-MXE-0002"));
                    break;
                }
            }
        };
        return options;
    }

    void SetUp() override
    {
        KestrelUiTest::CCoreTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        m_facade = std::make_unique<CBusinessInterfaceMgr>();
        CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = m_facade.get();
        // Made again: the previous case's end cleared the registry this process keeps.
        CSingleton<CModelManager>::Instance()->Init();
        qKestrel::SetEventListLookup([this] { return &m_events; });
        m_dialog = std::make_unique<CBroadCastWidget>();
        m_dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
        m_dialog->grab();  // the header box has its place once painted
    }

    void TearDown() override
    {
        for (const char* device : {"DVR-Lobby", "IPC-Gate", "IPC-Yard-PTZ"})
        {
            if (devsim::CSimDevice* sim = m_core.Sim().Find(device))
            {
                sim->HoldVoiceAnswer(false);
            }
        }
        m_dialog.reset();
        CSingleton<CModelManager>::Instance()->Clear();
        EXPECT_FALSE(Controller()->IsBroadcasting()) << "the list's end stops the broadcast";
        qKestrel::SetEventListLookup({});
        if (CInformationDlg* notice = CInformationDlg::Current())
        {
            notice->close();
        }
        CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = nullptr;
        m_facade.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KestrelUiTest::CCoreTest::TearDown();
    }

    static CBroadcastCtrl* Controller() { return CSingleton<CBroadcastCtrl>::Instance(); }
    static DeviceModel* Devices()
    {
        return qobject_cast<DeviceModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_DEVICE));
    }
    DeviceBroadCastModel* Model() const { return m_dialog->GetModel(); }
    unsigned Key(const std::string& device) const { return m_core.Device(device)->GetDeviceData().LSH; }
    int Row(const std::string& device) const { return Model()->RowOfKey(Key(device)); }
    Qt::CheckState State(const std::string& device) const { return Model()->item(Row(device))->checkState(); }
    QStringList Rows() const
    {
        QStringList names;
        for (int row = 0; row < Model()->rowCount(); ++row)
        {
            names << Model()->item(row)->text();
        }
        return names;
    }
    int Broadcasts(const std::string& device) { return m_core.Sim().Find(device)->Voice().broadcasts; }
    // The dialog's state line reads the text (it follows the list's changes in the next turn).
    bool StateBecomes(const QString& text)
    {
        const bool shown = QTest::qWaitFor([&] { return m_dialog->StateLabel()->text() == text; }, 5000);
        if (!shown)
        {
            ADD_FAILURE() << "state line: " << m_dialog->StateLabel()->text().toStdString();
        }
        return shown;
    }
    bool BroadcastsBecome(const std::string& device, int count)
    {
        return QTest::qWaitFor([&] { return Broadcasts(device) == count; }, 30000);
    }

    // A click on the row's check box, as the user makes it.
    void ClickCheckBox(const std::string& device)
    {
        CTableView* view = m_dialog->GetView();
        const QModelIndex index = Model()->index(Row(device), 0);
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.rect = view->visualRect(index);
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
    }
    // The row made current and Space pressed.
    void PressSpaceOn(const std::string& device)
    {
        CTableView* view = m_dialog->GetView();
        view->setFocus();
        view->setCurrentIndex(Model()->index(Row(device), 0));
        QTest::keyClick(view, Qt::Key_Space);
    }
    void ClickHeaderBox()
    {
        auto* header = qobject_cast<CHeaderView*>(m_dialog->GetView()->header());
        ASSERT_NE(header, nullptr);
        ASSERT_FALSE(header->CheckBoxRect().isEmpty());
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->CheckBoxRect().center());
    }
    // The broadcast rows (type 2000) written so far, as (text, device key).
    std::vector<std::pair<std::string, unsigned>> LogRows()
    {
        EXPECT_TRUE(m_core.SettleLogs());
        std::vector<std::pair<std::string, unsigned>> rows;
        for (const tagOperationLog& row : m_core.OperationRows())
        {
            if (row.LogType == 2000)
            {
                rows.emplace_back(row.Content, row.DeviceLSH);
            }
        }
        return rows;
    }
    static QString Notice()
    {
        CInformationDlg* notice = CInformationDlg::Current();
        return notice != nullptr && notice->isVisible() ? notice->ShownText() : QString();
    }
    bool EventListHas(const QString& text) const
    {
        for (const QString& entry : m_events.Texts())
        {
            if (entry == text)
            {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<CBusinessInterfaceMgr> m_facade;
    KestrelUiTest::CRecordingEventList m_events;
    std::unique_ptr<CBroadCastWidget> m_dialog;
};

TEST_F(BroadcastTest, ListsTheDevicesButMatrixEncodersByKey)
{
    EXPECT_EQ(m_dialog->GetTitle(), QStringLiteral("Broadcast"));
    EXPECT_EQ(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_BROADCAST), Model());
    EXPECT_EQ(Rows(), QStringList({"DVR-Lobby", "IPC-Gate", "IPC-Yard-PTZ"}));
    EXPECT_EQ(Model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("All"));
    EXPECT_EQ(Model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(Model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    for (const char* device : {"DVR-Lobby", "IPC-Gate", "IPC-Yard-PTZ"})
    {
        const QStandardItem* item = Model()->item(Row(device));
        ASSERT_NE(item, nullptr) << device;
        EXPECT_EQ(item->data(139).toUInt(), Key(device)) << device;
        EXPECT_EQ(item->checkState(), Qt::Unchecked) << device;
        EXPECT_TRUE(item->isCheckable() && !item->isEditable()) << device;
        // The tip says what ticking does, with the whole name.
        EXPECT_TRUE(item->toolTip().startsWith(QString::fromLatin1(device) + QStringLiteral(": tick to broadcast")))
            << item->toolTip().toStdString();
    }
    EXPECT_TRUE(Model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString().startsWith(QStringLiteral("Tick")));

    // A later dialog shows the same list; the header click of any dialog runs on the first.
    CBroadCastWidget second;
    EXPECT_EQ(second.GetModel(), Model());

    // Devices added together: the matrix encoder among them stays out.
    CDeviceMgr* manager = CSingleton<CDeviceMgr>::Instance();
    std::vector<CHandle<CDevice>> added;
    for (const char* name : {"IPC-Fisheye", kLateMatrix})
    {
        added.push_back(manager->CreateDeviceByIP(name, "127.0.0.1", m_core.Sim().Port(name),
                                                  KestrelUiTest::CCoreFixture::kDeviceUser,
                                                  KestrelUiTest::CCoreFixture::kDevicePassword, ""));
        ASSERT_FALSE(added.back().IsEmpty());
        ASSERT_TRUE(added.back()->Login()) << name;
    }
    const int first = Devices()->rowCount();
    {
        const QSignalBlocker quiet(Devices());
        for (const CHandle<CDevice>& device : added)
        {
            Devices()->AddDevice(device, true);
        }
    }
    Model()->OnSlotRowsInserted(QModelIndex(), first, first + 1);
    EXPECT_EQ(Rows(), QStringList({"DVR-Lobby", "IPC-Gate", "IPC-Yard-PTZ", "IPC-Fisheye"}));
    EXPECT_EQ(Model()->item(3)->data(139).toUInt(), added.front()->GetDeviceData().LSH);

    // A rename follows the device model's text, and membership stays as it was.
    ClickCheckBox("IPC-Gate");
    ASSERT_TRUE(Model()->IsDeviceBroadcast(Key("IPC-Gate")));
    const int gateRow = Devices()->GetDeviceRowIndex(m_core.Device("IPC-Gate"));
    Devices()->item(gateRow, 0)->setText(QStringLiteral("Gate renamed"));
    EXPECT_EQ(Model()->item(Row("IPC-Gate"))->text(), QStringLiteral("Gate renamed"));
    EXPECT_EQ(State("IPC-Gate"), Qt::Checked);
    EXPECT_TRUE(Model()->IsDeviceBroadcast(Key("IPC-Gate")));

    // Deleting a member removes exactly its row and its membership.
    ClickCheckBox("DVR-Lobby");
    ASSERT_TRUE(Model()->IsDeviceBroadcast(Key("DVR-Lobby")));
    const unsigned gateKey = Key("IPC-Gate");
    ASSERT_TRUE(Devices()->RemoveDevice(gateRow));
    EXPECT_EQ(Model()->RowOfKey(gateKey), -1);
    EXPECT_EQ(Rows(), QStringList({"DVR-Lobby", "IPC-Yard-PTZ", "IPC-Fisheye"}));
    EXPECT_FALSE(Model()->IsDeviceBroadcast(gateKey));
    EXPECT_TRUE(Model()->IsDeviceBroadcast(Key("DVR-Lobby")));
    EXPECT_TRUE(BroadcastsBecome("IPC-Gate", 0));
    EXPECT_EQ(Broadcasts("DVR-Lobby"), 1);
}

// The first member starts the broadcast, the last one out stops it; each step is logged.
// Ticks join and leave; the line under the list says whether a broadcast runs, and to how many.
TEST_F(BroadcastTest, CheckBoxesJoinAndLeave)
{
    const QString idle = QStringLiteral("No broadcast is running. Tick the devices to broadcast to.");
    EXPECT_EQ(m_dialog->StateLabel()->text(), idle);
    EXPECT_TRUE(m_dialog->StateLabel()->isVisible());
    ClickCheckBox("DVR-Lobby");
    EXPECT_TRUE(StateBecomes(QStringLiteral("Broadcasting to 1 device(s).")));
    EXPECT_EQ(State("DVR-Lobby"), Qt::Checked);
    EXPECT_TRUE(Controller()->IsBroadcasting());
    EXPECT_TRUE(Model()->IsDeviceBroadcast(Key("DVR-Lobby")));
    EXPECT_FALSE(Model()->IsDeviceBroadcast(Key("IPC-Gate")));
    PressSpaceOn("IPC-Gate");
    EXPECT_EQ(State("IPC-Gate"), Qt::Checked);
    EXPECT_TRUE(StateBecomes(QStringLiteral("Broadcasting to 2 device(s).")));
    EXPECT_TRUE(BroadcastsBecome("DVR-Lobby", 1));
    EXPECT_TRUE(BroadcastsBecome("IPC-Gate", 1));

    ClickCheckBox("DVR-Lobby");
    EXPECT_EQ(State("DVR-Lobby"), Qt::Unchecked);
    EXPECT_FALSE(Model()->IsDeviceBroadcast(Key("DVR-Lobby")));
    EXPECT_TRUE(Controller()->IsBroadcasting()) << "one member left";
    EXPECT_TRUE(BroadcastsBecome("DVR-Lobby", 0));
    PressSpaceOn("IPC-Gate");
    EXPECT_EQ(State("IPC-Gate"), Qt::Unchecked);
    EXPECT_FALSE(Controller()->IsBroadcasting());
    EXPECT_FALSE(Model()->IsDeviceBroadcast(Key("IPC-Gate")));
    EXPECT_TRUE(BroadcastsBecome("IPC-Gate", 0));
    EXPECT_TRUE(StateBecomes(idle));

    const std::vector<std::pair<std::string, unsigned>> rows = {{"Start Broadcast", Key("DVR-Lobby")},
                                                                {"Start Broadcast", Key("IPC-Gate")},
                                                                {"Stop Broadcast", Key("DVR-Lobby")},
                                                                {"Stop Broadcast", Key("IPC-Gate")}};
    EXPECT_EQ(LogRows(), rows);
}

// A device that cannot be reached or may not be used is set back, with its reason, and leaves
// no broadcast running without members.
TEST_F(BroadcastTest, RefusedJoinSetsTheRowBack)
{
    ASSERT_TRUE(m_core.SetOnline("IPC-Yard-PTZ", false));
    ClickCheckBox("IPC-Yard-PTZ");
    EXPECT_EQ(State("IPC-Yard-PTZ"), Qt::Unchecked);
    EXPECT_FALSE(Model()->IsDeviceBroadcast(Key("IPC-Yard-PTZ")));
    EXPECT_FALSE(Controller()->IsBroadcasting());
    const QString failed = QStringLiteral("IPC-Yard-PTZ Start broadcast failed! ");
    EXPECT_TRUE(Notice().startsWith(failed)) << Notice().toStdString();
    EXPECT_TRUE(Notice().contains(QStringLiteral("Error code is"))) << Notice().toStdString();
    EXPECT_TRUE(EventListHas(Notice()));

    ASSERT_NE(m_core.AddUser("operator", 2), nullptr);
    ASSERT_TRUE(m_core.LoginAs("operator"));
    ClickCheckBox("DVR-Lobby");
    EXPECT_EQ(State("DVR-Lobby"), Qt::Unchecked);
    EXPECT_FALSE(Controller()->IsBroadcasting());
    EXPECT_EQ(Notice(), QStringLiteral("DVR-Lobby No broadcast privilege."));
    EXPECT_TRUE(LogRows().empty());
}

// All: one device already in, one offline whose join fails, and a member that logs out while the
// batch runs (held at the device's answer).
TEST_F(BroadcastTest, HeaderBatchWithAnOfflineDeviceAndALogout)
{
    ClickCheckBox("DVR-Lobby");
    ASSERT_TRUE(Model()->IsDeviceBroadcast(Key("DVR-Lobby")));
    ASSERT_TRUE(m_core.SetOnline("IPC-Yard-PTZ", false));
    devsim::CSimDevice* gate = m_core.Sim().Find("IPC-Gate");
    gate->HoldVoiceAnswer(true);
    const CHandle<CDevice> lobby = m_core.Device("DVR-Lobby");
    std::atomic<bool> loggedOut{false};
    std::thread logout([&] {
        if (KestrelTest::WaitFor([&] { return gate->HeldVoiceRequests() == 1; }))
        {
            lobby->Logout();
            loggedOut.store(true);
        }
        gate->HoldVoiceAnswer(false);
    });
    ClickHeaderBox();
    logout.join();
    ASSERT_TRUE(loggedOut.load()) << "the batch never reached the held device";

    EXPECT_FALSE(Model()->IsBatchRunning());
    EXPECT_EQ(State("IPC-Gate"), Qt::Checked);
    EXPECT_TRUE(Model()->IsDeviceBroadcast(Key("IPC-Gate")));
    EXPECT_EQ(State("IPC-Yard-PTZ"), Qt::Unchecked);
    EXPECT_FALSE(Model()->IsDeviceBroadcast(Key("IPC-Yard-PTZ")));
    EXPECT_EQ(State("DVR-Lobby"), Qt::Unchecked);
    EXPECT_FALSE(Model()->IsDeviceBroadcast(Key("DVR-Lobby"))) << "a logged-out device leaves";
    EXPECT_EQ(Model()->BroadcastMap().keys(), QList<unsigned>({Key("IPC-Gate")}));
    EXPECT_TRUE(StateBecomes(QStringLiteral("Broadcasting to 1 device(s).")));
    EXPECT_TRUE(BroadcastsBecome("IPC-Gate", 1));
    EXPECT_TRUE(BroadcastsBecome("DVR-Lobby", 0));
    const QString failed = QStringLiteral("IPC-Yard-PTZ Start broadcast failed! Error code is");
    EXPECT_TRUE(Notice().startsWith(failed)) << Notice().toStdString();
    EXPECT_TRUE(EventListHas(Notice()));
    const std::vector<std::pair<std::string, unsigned>> rows = {{"Start Broadcast", Key("DVR-Lobby")},
                                                                {"Start Broadcast", Key("IPC-Gate")},
                                                                {"Stop Broadcast", Key("DVR-Lobby")}};
    EXPECT_EQ(LogRows(), rows);

    // Back online: All again takes in the other two (the logged-out one is logged in first), then
    // none takes every member out.
    ASSERT_TRUE(m_core.SetOnline("IPC-Yard-PTZ", true));
    ClickHeaderBox();
    for (const char* device : {"DVR-Lobby", "IPC-Gate", "IPC-Yard-PTZ"})
    {
        EXPECT_EQ(State(device), Qt::Checked) << device;
        EXPECT_TRUE(Model()->IsDeviceBroadcast(Key(device))) << device;
    }
    EXPECT_EQ(Notice(), QStringLiteral("Start broadcast succeed."));
    ClickHeaderBox();
    for (const char* device : {"DVR-Lobby", "IPC-Gate", "IPC-Yard-PTZ"})
    {
        EXPECT_EQ(State(device), Qt::Unchecked) << device;
        EXPECT_TRUE(BroadcastsBecome(device, 0)) << device;
    }
    EXPECT_FALSE(Controller()->IsBroadcasting());
    EXPECT_EQ(Notice(), QStringLiteral("Stop broadcast succeed."));
    Model()->OnHeadClicked(Qt::Unchecked);
    EXPECT_FALSE(Model()->IsBatchRunning()) << "nothing to change: no batch";
}

// Every device whose join failed has its own line in the closing message.
TEST_F(BroadcastTest, BatchFailuresAreOneLineEach)
{
    ASSERT_TRUE(m_core.SetOnline("IPC-Yard-PTZ", false));
    ASSERT_TRUE(m_core.SetOnline("IPC-Gate", false));
    ClickHeaderBox();
    EXPECT_FALSE(Model()->IsBatchRunning());
    QStringList lines = Notice().split(QLatin1Char('\n'));
    lines.sort();
    ASSERT_EQ(lines.size(), 2) << Notice().toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("IPC-Gate Start broadcast failed! Error code is")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("IPC-Yard-PTZ Start broadcast failed! Error code is")))
        << lines[1].toStdString();
    EXPECT_EQ(State("DVR-Lobby"), Qt::Checked);
}

// Cancel in the busy box: the row in progress is finished, the rest stays as it was, and the list
// is whole again when the dialog's batch call returns.
TEST_F(BroadcastTest, CancelStopsTheBatchAfterTheCurrentRow)
{
    devsim::CSimDevice* lobby = m_core.Sim().Find("DVR-Lobby");
    lobby->HoldVoiceAnswer(true);
    // Set once the click has stopped the worker, so the held answer never goes out before it.
    std::atomic<bool> cancelled{false};
    bool clicked = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* busy = qobject_cast<ChaseDialog*>(QApplication::activeModalWidget());
        if (busy == nullptr || lobby->HeldVoiceRequests() != 1 || clicked)
        {
            return;
        }
        for (QPushButton* button : busy->findChildren<QPushButton*>())
        {
            if (button->isVisible() && button->text() == QStringLiteral("Cancel"))
            {
                clicked = true;
                QTest::mouseClick(button, Qt::LeftButton);
                cancelled.store(true);
                return;
            }
        }
    });
    poll.start();
    // The held answer goes out once the box is gone; the dialog then waits for the worker's row.
    std::thread release([&] {
        KestrelTest::WaitFor([&] { return cancelled.load(); });
        lobby->HoldVoiceAnswer(false);
    });
    ClickHeaderBox();
    release.join();
    poll.stop();
    ASSERT_TRUE(cancelled.load());

    EXPECT_FALSE(Model()->IsBatchRunning());
    EXPECT_EQ(State("DVR-Lobby"), Qt::Checked);
    EXPECT_TRUE(Model()->IsDeviceBroadcast(Key("DVR-Lobby")));
    EXPECT_EQ(State("IPC-Gate"), Qt::Unchecked);
    EXPECT_EQ(State("IPC-Yard-PTZ"), Qt::Unchecked);
    EXPECT_EQ(Model()->BroadcastMap().keys(), QList<unsigned>({Key("DVR-Lobby")}));
    EXPECT_EQ(Notice(), QStringLiteral("Start broadcast succeed."));
    PressSpaceOn("IPC-Gate");
    EXPECT_TRUE(Model()->IsDeviceBroadcast(Key("IPC-Gate"))) << "the check boxes act again";
}

// The SDK no longer knows the member: the removal is refused and the row stays checked, until the
// device logs out, which takes it out all the same.
TEST_F(BroadcastTest, RefusedRemovalKeepsTheRowChecked)
{
    PressSpaceOn("IPC-Gate");
    ASSERT_TRUE(Model()->IsDeviceBroadcast(Key("IPC-Gate")));
    const int index = Model()->BroadcastMap().value(Key("IPC-Gate"));
    ASSERT_EQ(NET_KX_DelDVR_V30(index), 0);

    PressSpaceOn("IPC-Gate");
    EXPECT_EQ(State("IPC-Gate"), Qt::Checked);
    EXPECT_TRUE(Model()->IsDeviceBroadcast(Key("IPC-Gate")));
    ASSERT_FALSE(m_events.Texts().empty());
    EXPECT_TRUE(m_events.Texts().back().startsWith(QStringLiteral("Error code is")))
        << m_events.Texts().back().toStdString();

    m_core.Device("IPC-Gate")->Logout();
    ASSERT_TRUE(QTest::qWaitFor([&] { return State("IPC-Gate") == Qt::Unchecked; }, 30000));
    EXPECT_FALSE(Model()->IsDeviceBroadcast(Key("IPC-Gate")));
    EXPECT_FALSE(Controller()->IsBroadcasting());
    const std::vector<std::pair<std::string, unsigned>> rows = {{"Start Broadcast", Key("IPC-Gate")},
                                                                {"Stop Broadcast", Key("IPC-Gate")}};
    EXPECT_EQ(LogRows(), rows);
}
}  // namespace

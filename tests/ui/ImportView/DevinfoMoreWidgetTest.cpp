#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <cstring>

#include "DevinfoMoreWidget.h"
#include "SimDevice.h"
#include "UiCoreFixture.h"
#include "UiTestHelpers.h"

namespace {
using Kestrel::CDevice;
using Kestrel::CHandle;

// An emulated device of a network kind, with the demo login.
devsim::SimDeviceConfig NetDevice(const devsim::SimConfig& config, const std::string& name, uint16_t type, int cards,
                                  bool bonding)
{
    devsim::SimDeviceConfig device;
    for (const devsim::SimDeviceConfig& demo : config.devices)
    {
        if (demo.name == "IPC-Gate")
        {
            device = demo;
        }
    }
    device.name = name;
    device.deviceType = type;
    device.serial = "KX-" + name;
    device.ddnsName.clear();
    device.port = 0;
    device.script.clear();
    device.channelNames = {name};
    device.networkCards = cards;
    device.bonding = bonding;
    return device;
}

class DevinfoMoreWidgetTest : public KestrelUiTest::CCoreTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {"DVR-Lobby", "NET-One", "NET-Two", "NET-Bond"};
        options.configure = [](devsim::SimConfig& config) {
            auto one = NetDevice(config, "NET-One", 185, 1, false);
            one.diskSizes = {{1000, 0}, {23, 0}};  // 1023 MB in all
            auto two = NetDevice(config, "NET-Two", 186, 2, false);
            two.disks = 0;
            auto bond = NetDevice(config, "NET-Bond", 187, 2, true);
            bond.diskSizes = {{4096, 2048}};
            config.devices.push_back(one);
            config.devices.push_back(two);
            config.devices.push_back(bond);
        };
        return options;
    }

    devsim::CSimDevice* Sim(const std::string& name) { return m_core.Sim().Find(name); }
};

QString Text(const CDevinfoMoreWidget& widget, int row)
{
    return widget.Row(row)->text();
}
}  // namespace

TEST_F(DevinfoMoreWidgetTest, RowsAndFlowTestsFollowTheDevicesNetworkSetUp)
{
    struct Row
    {
        const char* device;
        QString disks;
        QString free;     // empty: the free-space row stays hidden
        QString prefix1;  // empty: no network rows, no flow test
        QString prefix2;
    };
    const Row rows[] = {
        // Type 90 has no network status.
        {"DVR-Lobby", "Total Disk Capacity(GB):3726", "Total Free Space(GB):1863", "", ""},
        // 1023 MB are 0 GB, and counted as read.
        {"NET-One", "Total Disk Capacity(GB):0", "Total Free Space(GB):0", "LAN1:", ""},
        {"NET-Two", "Get Disk Capacity information failed.", "", "LAN1:", "LAN2:"},
        // The bonded interface alone; a card index of 0 would be refused by this device.
        {"NET-Bond", "Total Disk Capacity(GB):4", "Total Free Space(GB):2", "bonding:", ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.device);
        CDevinfoMoreWidget widget;
        QSignalSpy tips(&widget, &CDevinfoMoreWidget::SignalUpdateExinfoBtnTips);
        ASSERT_TRUE(widget.UpdateDevInfo(7, m_core.Device(row.device)));
        EXPECT_EQ(Text(widget, 1), row.disks);
        EXPECT_EQ(widget.Row(2)->isHidden(), row.free.isEmpty());
        if (!row.free.isEmpty())
        {
            EXPECT_EQ(Text(widget, 2), row.free);
            EXPECT_EQ(widget.GetInfoText(), row.disks + "\n" + row.free + "\n");
        }
        else
        {
            EXPECT_EQ(widget.GetInfoText(), "Get Device information failed.\n");
        }
        EXPECT_EQ(widget.Row(3)->isHidden(), row.prefix1.isEmpty());
        EXPECT_EQ(widget.Row(4)->isHidden(), row.prefix2.isEmpty());
        EXPECT_EQ(widget.FlowTest1() >= 0, !row.prefix1.isEmpty());
        EXPECT_EQ(widget.FlowTest2() >= 0, !row.prefix2.isEmpty());
        if (!row.prefix1.isEmpty())
        {
            EXPECT_TRUE(KestrelTest::WaitFor([&] { return Text(widget, 3).startsWith(row.prefix1 + "\nSend:"); },
                                             std::chrono::milliseconds(15000)))
                << Text(widget, 3).toStdString();
            EXPECT_TRUE(Text(widget, 3).contains("kbps\nRev:"));
            ASSERT_TRUE(KestrelTest::WaitFor([&] { return !tips.isEmpty(); }, std::chrono::milliseconds(5000)))
                << "no tip was sent";
            EXPECT_EQ(tips.last().at(0).toUInt(), 7u);
            EXPECT_TRUE(tips.last().at(1).toString().startsWith(widget.GetInfoText() + "\n"));
        }
        if (!row.prefix2.isEmpty())
        {
            EXPECT_TRUE(KestrelTest::WaitFor([&] { return Text(widget, 4).startsWith(row.prefix2 + "\nSend:0kbps"); },
                                             std::chrono::milliseconds(15000)))
                << Text(widget, 4).toStdString();
        }
        widget.StopUpdate();
    }
}

// The disk count is taken no further than the record's 33 entries.
TEST_F(DevinfoMoreWidgetTest, FortyDisksAreCappedAtTheRecordsEntries)
{
    Sim("NET-Bond")->SetConfigReplyHook([](uint32_t command, std::vector<uint8_t>* reply) {
        if (command != NET_KX_GET_HDCFG || reply->size() != sizeof(NET_KX_HDCFG))
        {
            return;
        }
        auto* disks = reinterpret_cast<NET_KX_HDCFG*>(reply->data());
        disks->dwHDCount = 40;
        for (NET_KX_SINGLE_HD& disk : disks->struHDInfo)
        {
            disk.dwCapacity = 1024;
            disk.dwFreeSpace = 512;
        }
    });
    CDevinfoMoreWidget widget;
    ASSERT_TRUE(widget.UpdateDevInfo(1, m_core.Device("NET-Bond")));
    EXPECT_EQ(Text(widget, 1), "Total Disk Capacity(GB):33");
    EXPECT_EQ(Text(widget, 2), "Total Free Space(GB):16");
    widget.StopUpdate();
}

// The flow tests of the device asked for before stop too: their rates are not this device's.
TEST_F(DevinfoMoreWidgetTest, ADeviceThatIsNotLoggedInGivesTheFailureText)
{
    CDevinfoMoreWidget widget;
    CHandle<CDevice> loggedOut = m_core.Device("NET-One");
    loggedOut->Logout();
    for (const CHandle<CDevice>& device : {CHandle<CDevice>(), loggedOut})
    {
        ASSERT_TRUE(widget.UpdateDevInfo(2, m_core.Device("NET-Two")));
        ASSERT_GE(widget.FlowTest1(), 0);
        EXPECT_FALSE(widget.UpdateDevInfo(3, device));
        EXPECT_EQ(Text(widget, 1), "Get Device information failed.");
        EXPECT_EQ(widget.GetInfoText(), "Get Device information failed.\n");
        EXPECT_TRUE(widget.Row(2)->isHidden());
        EXPECT_TRUE(widget.Row(3)->isHidden());
        EXPECT_TRUE(widget.Row(4)->isHidden());
        EXPECT_EQ(widget.FlowTest1(), -1);
        EXPECT_EQ(widget.FlowTest2(), -1);
        EXPECT_TRUE(
            KestrelTest::WaitFor([&] { return Sim("NET-Two")->FlowTests() == 0; }, std::chrono::milliseconds(10000)))
            << "the other device's tests still run: " << Sim("NET-Two")->FlowTests();
    }
}

TEST_F(DevinfoMoreWidgetTest, AskingForAnotherDeviceRestartsTheFlowTests)
{
    CDevinfoMoreWidget widget;
    QSignalSpy tips(&widget, &CDevinfoMoreWidget::SignalUpdateExinfoBtnTips);
    ASSERT_TRUE(widget.UpdateDevInfo(1, m_core.Device("NET-One")));
    const int first = widget.FlowTest1();
    ASSERT_GE(first, 0);
    ASSERT_TRUE(widget.UpdateDevInfo(1, m_core.Device("NET-One")));
    EXPECT_EQ(widget.FlowTest1(), first) << "the same device: the test goes on";
    EXPECT_EQ(Sim("NET-One")->FlowTests(), 1);

    ASSERT_TRUE(widget.UpdateDevInfo(2, m_core.Device("NET-Bond")));
    EXPECT_GE(widget.FlowTest1(), 0);
    EXPECT_TRUE(
        KestrelTest::WaitFor([&] { return Sim("NET-One")->FlowTests() == 0; }, std::chrono::milliseconds(10000)))
        << "the first device's test still runs: " << Sim("NET-One")->FlowTests();
    EXPECT_TRUE(
        KestrelTest::WaitFor([&] { return Sim("NET-Bond")->FlowTests() == 1; }, std::chrono::milliseconds(10000)))
        << "the second device's tests: " << Sim("NET-Bond")->FlowTests();
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return Text(widget, 3).startsWith("bonding:\nSend:"); },
                                     std::chrono::milliseconds(15000)))
        << Text(widget, 3).toStdString();
    tips.clear();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return !tips.isEmpty(); }, std::chrono::milliseconds(15000)))
        << "no tip was sent";
    EXPECT_EQ(tips.last().at(0).toUInt(), 2u);
    EXPECT_TRUE(tips.last().at(1).toString().contains("bonding:")) << "the new device's interface";
    widget.StopUpdate();
}

// However the tests are stopped, no report reaches the rows afterwards.
TEST_F(DevinfoMoreWidgetTest, NoReportAfterAStop)
{
    struct Way
    {
        const char* name;
        std::function<void(CDevinfoMoreWidget&)> stop;
    };
    QObject other;
    const Way ways[] = {
        {"StopUpdate", [](CDevinfoMoreWidget& w) { w.StopUpdate(); }},
        {"leave",
         [&](CDevinfoMoreWidget&) {
             QEvent leave(QEvent::Leave);
             QCoreApplication::sendEvent(&other, &leave);
         }},
        {"deactivate",
         [&](CDevinfoMoreWidget&) {
             QEvent deactivate(QEvent::WindowDeactivate);
             QCoreApplication::sendEvent(&other, &deactivate);
         }},
    };
    for (const Way& way : ways)
    {
        SCOPED_TRACE(way.name);
        CDevinfoMoreWidget widget;
        QSignalSpy tips(&widget, &CDevinfoMoreWidget::SignalUpdateExinfoBtnTips);
        ASSERT_TRUE(widget.UpdateDevInfo(5, m_core.Device("NET-Two")));
        ASSERT_TRUE(
            KestrelTest::WaitFor([&] { return Text(widget, 3).contains("Send:") && Text(widget, 4).contains("Send:"); },
                                 std::chrono::milliseconds(15000)))
            << "no flow report reached the rows";
        way.stop(widget);
        EXPECT_EQ(widget.FlowTest1(), -1);
        EXPECT_EQ(widget.FlowTest2(), -1);
        EXPECT_TRUE(
            KestrelTest::WaitFor([&] { return Sim("NET-Two")->FlowTests() == 0; }, std::chrono::milliseconds(10000)))
            << "the device's tests still run: " << Sim("NET-Two")->FlowTests();
        const QString row3 = Text(widget, 3);
        const QString row4 = Text(widget, 4);
        const int before = int(tips.size());
        QCoreApplication::sendPostedEvents(&widget);  // a report posted before the stop, if any
        for (int i = before; i < tips.size(); ++i)
        {
            EXPECT_EQ(tips.at(i).at(1).toString(), widget.GetInfoText() + "\n") << "the disk lines alone";
        }
        EXPECT_EQ(Text(widget, 3), row3);
        EXPECT_EQ(Text(widget, 4), row4);
    }
}

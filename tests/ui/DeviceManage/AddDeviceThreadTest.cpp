#include <QTest>

#include <QFile>

#include "AddDeviceFixture.h"
#include "AddDeviceSettings.h"
#include "ClientConfigMgr.h"
#include "TestSupport.h"
#include "AddDeviceThread.h"
#include "DeviceMgr.h"
#include "GroupMgr.h"
#include "GroupModel.h"
#include "ModelManager.h"
#include "NVRMgr.h"
#include "NVRModel.h"
#include "ShellTestSupport.h"
#include "Singleton.h"

using Kestrel::CDevice;
using Kestrel::CHandle;

namespace AddDeviceTest {
namespace {
// A worker's results, taken from its end signal.
struct Result
{
    QList<uint> added;
    QStringList failed;
    bool reachMax = false;
    QStringList imported;
    bool importEnded = false;
};

// Runs the worker to its end while the event loop turns.
Result RunWorker(CAddDeviceThread& worker, const std::function<void()>& started = {})
{
    Result result;
    CAddDeviceThread::RegisterMetaTypes();
    QObject::connect(&worker, &CAddDeviceThread::SignalAddEnd, &worker,
                     [&result](const QList<uint>& added, const QStringList& failed, bool reachMax) {
                         result.added = added;
                         result.failed = failed;
                         result.reachMax = reachMax;
                     });
    QObject::connect(&worker, &CAddDeviceThread::SignalImportEnd, &worker, [&result](const QStringList& info) {
        result.imported = info;
        result.importEnded = true;
    });
    bool over = false;
    QObject::connect(&worker, &CAddDeviceThread::SignalOver, &worker, [&over] { over = true; });
    worker.start();
    if (started)
    {
        started();
    }
    EXPECT_TRUE(ShellTest::WaitFor([&over] { return over; }, std::chrono::milliseconds(60000)));
    worker.wait();
    // The models' queued steps.
    QCoreApplication::processEvents();
    return result;
}

// Addresses of the loopback interface, each a text of its own (the records' names).
QString Loopback(int i)
{
    static const char* const texts[] = {"::1", "0::1", "0:0::1", "0:0:0::1", "0:0:0:0::1", "0:0:0:0:0::1"};
    return QString::fromLatin1(texts[i]);
}
}  // namespace

// Imported devices get a group named after them with a camera per enabled channel and their rows;
// an offline device is added but not imported, and its refused login is told with its reason.
TEST_F(CAddDeviceTest, WorkerAddsAndImports)
{
    const QList<UiLDDP_DEVICE_INFO> records = {Record("::1", Port("IPC-Gate")), Record("0::1", 1),
                                               Record("127.0.0.'1", Port("IPC-Fisheye"))};
    CAddDeviceThread worker(records, QStringLiteral("admin"), QStringLiteral("Demo12345"), CAddDeviceThread::MODE_DVR,
                            true);
    const int rowsBefore = Devices()->rowCount();
    const Result result = RunWorker(worker);
    ASSERT_EQ(result.added.size(), 2);
    EXPECT_EQ(result.failed, QStringList{QStringLiteral("127.0.0.'1")});
    EXPECT_FALSE(result.reachMax);
    EXPECT_TRUE(result.importEnded);
    EXPECT_EQ(result.imported, QStringList{QStringLiteral("0::1: Failed to connect to the device.")});
    EXPECT_EQ(Devices()->rowCount(), rowsBefore + 2);
    const CHandle<CDevice> gate = Find("::1");
    ASSERT_FALSE(gate.IsEmpty());
    EXPECT_EQ(result.added.front(), gate->GetDeviceData().LSH);
    const auto group = Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->FindGroup(std::string("::1"));
    ASSERT_FALSE(group.IsEmpty());
    EXPECT_EQ(group->GetStreamCount(), 1u);
    auto* groups = qobject_cast<CGroupModel*>(
        Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
    EXPECT_TRUE(ShellTest::WaitFor([&] { return groups->GetGroupIndex(group).isValid(); }));
    EXPECT_FALSE(Find("0::1")->IsLogin());
    EXPECT_TRUE(Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->FindGroup(std::string("0::1")).IsEmpty());
    EXPECT_EQ(Told(), QStringList{"0::1 logins failed. Error code is 7.(Failed to connect to the device.)"});
}

// A batch whose password the devices refuse: each device is added offline and its refusal told.
TEST_F(CAddDeviceTest, WorkerTellsEachRefusedLogin)
{
    const QList<UiLDDP_DEVICE_INFO> records = {Record("::1", Port("IPC-Gate")), Record("0::1", Port("IPC-Fisheye"))};
    CAddDeviceThread worker(records, QStringLiteral("admin"), QStringLiteral("Wrong12345"), CAddDeviceThread::MODE_DVR,
                            false);
    const Result result = RunWorker(worker);
    EXPECT_EQ(result.added.size(), 2);
    EXPECT_TRUE(result.failed.isEmpty());
    const QString reason =
        "logins failed. Error code is 1.(Username and password error. Please check the username or "
        "password.)";
    EXPECT_EQ(Told(), (QStringList{"::1 " + reason, "0::1 " + reason}));
    EXPECT_FALSE(Find("::1")->IsLogin());
    EXPECT_FALSE(Find("0::1")->IsLogin());
}

// At the limit nothing more is tried and every record left is listed as failed: a full device model,
// and the NVR model reaching 16 within the run.
TEST_F(CAddDeviceTest, WorkerStopsAtTheLimitAndListsTheRest)
{
    struct Row
    {
        const char* name;
        int mode;
        int present;  // rows to fill the model with
        int records;
        int added;
    };
    const Row rows[] = {{"devices_full", CAddDeviceThread::MODE_DVR, Kestrel::tagDeviceLimits::kDevices, 2, 0},
                        {"nvrs_reach_16", CAddDeviceThread::MODE_NVR, Kestrel::tagDeviceLimits::kNVRs - 1, 3, 1}};
    // The fillers' ports lie below the range handed out for port 0, where the emulated devices
    // the core already lists may sit: a filler at one of their addresses is refused as a repeat.
    constexpr int kFillerPort = 20000;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        auto* nvrs =
            qobject_cast<NVRModel*>(Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_NVR));
        const int have = row.mode == CAddDeviceThread::MODE_NVR ? nvrs->rowCount() : Devices()->rowCount();
        for (int i = have; i < row.present; ++i)
        {
            const std::string name = "filler-" + std::to_string(i);
            if (row.mode == CAddDeviceThread::MODE_NVR)
            {
                const auto nvr = Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->CreateNVRByIP(
                    name, "127.0.0.1", static_cast<uint16_t>(kFillerPort + i), "admin", "x");
                ASSERT_FALSE(nvr.IsEmpty()) << "the core refused NVR " << name;
                ASSERT_TRUE(nvrs->AddNVR(nvr));
            }
            else
            {
                const auto device = Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->CreateDeviceByIP(
                    name, "127.0.0.1", static_cast<uint16_t>(kFillerPort + i), "admin", "x", "");
                ASSERT_FALSE(device.IsEmpty()) << "the core refused device " << name;
                ASSERT_TRUE(Devices()->AddDevice(device, false));
            }
        }
        QList<UiLDDP_DEVICE_INFO> records;
        QStringList addresses;
        for (int i = 0; i < row.records; ++i)
        {
            const std::string address = i == 0 ? "127.0.0.1" : "::1";
            records << Record(address.c_str(), 30000 + i);
            addresses << QString::fromStdString(address);
        }
        // The worker counts the core's records: the model's rows must all be there first.
        const auto coreCount = [&] {
            std::vector<Kestrel::CHandle<Kestrel::CDevice>> devices;
            std::vector<Kestrel::CHandle<Kestrel::CNVR>> nvrs;
            Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->GetAllDevices(devices);
            Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->GetAllNVRs(nvrs);
            return int(row.mode == CAddDeviceThread::MODE_NVR ? nvrs.size() : devices.size());
        };
        ASSERT_TRUE(ShellTest::WaitFor([&] { return coreCount() >= row.present; }, std::chrono::milliseconds(30000)))
            << "the core lists " << coreCount() << " of " << row.present << ", the model " << have << " before";
        CAddDeviceThread worker(records, QStringLiteral("admin"), QStringLiteral("x"), row.mode, false);
        const Result result = RunWorker(worker);
        EXPECT_TRUE(result.reachMax);
        EXPECT_TRUE(result.added.isEmpty());
        EXPECT_EQ(result.failed, addresses.mid(row.added));
        const int now = row.mode == CAddDeviceThread::MODE_NVR ? nvrs->rowCount() : Devices()->rowCount();
        EXPECT_EQ(now, row.present + row.added);
        EXPECT_FALSE(result.importEnded);
    }
}

// A stop during the third of five devices: the third is finished, the fourth and fifth fail.
TEST_F(CAddDeviceTest, WorkerStopFinishesTheDeviceInHand)
{
    QList<UiLDDP_DEVICE_INFO> records;
    for (int i = 0; i < 5; ++i)
    {
        records << Record(Loopback(i).toLatin1().constData(), 1);
    }
    CAddDeviceThread worker(records, QStringLiteral("admin"), QStringLiteral("x"), CAddDeviceThread::MODE_DVR, false);
    int rows = 0;
    QObject::connect(
        &worker, &CAddDeviceThread::SignalDeviceAdded, &worker,
        [&worker, &rows] {
            if (++rows == 3)
            {
                worker.OnStopThread();
            }
        },
        Qt::DirectConnection);
    const Result result = RunWorker(worker);
    EXPECT_EQ(result.added.size(), 3);
    EXPECT_EQ(result.failed, (QStringList{Loopback(3), Loopback(4)}));
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(Find(Loopback(i).toStdString()).IsEmpty(), i >= 3) << i;
    }
    EXPECT_FALSE(Find(Loopback(2).toStdString())->IsLogin());
}
}  // namespace AddDeviceTest

namespace AddDeviceTest {
// The servers of the IP-server and DDNS modes: the defaults while a key is missing or unusable.
TEST(AddDeviceSettingsTest, KeysAndDefaults)
{
    struct Row
    {
        const char* name;
        const char* children;
        uint16_t ipServerPort;
        uint16_t ddnsPort;
        const char* host;
        const char* hostEx;
    };
    const Row rows[] = {
        {"none", "<VersionType><Value>0</Value></VersionType>", 7071, 80, "", ""},
        {"all",
         "<IPServerPort><Value>17071</Value></IPServerPort><DDNSPort><Value> 8080 </Value></DDNSPort>"
         "<DDNSHost><Value>ddns.example</Value></DDNSHost><DDNSHostEx><Value>ddns2.example</Value></DDNSHostEx>",
         17071, 8080, "ddns.example", "ddns2.example"},
        {"unusable_ports", "<IPServerPort><Value>0</Value></IPServerPort><DDNSPort><Value>70000</Value></DDNSPort>",
         7071, 80, "", ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const QString path = QString::fromStdString(KestrelTest::ProgramDir() + "/servers-setup.xml");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>") + row.children + "</Setup>\n");
        file.close();
        ClientConfigMgr config;
        ASSERT_TRUE(config.LoadConfigXml(path));
        const tagAddDeviceServers servers = KestrelDeviceManage::ReadAddDeviceServers(config);
        EXPECT_EQ(servers.ipServerPort, row.ipServerPort);
        EXPECT_EQ(servers.ddnsPort, row.ddnsPort);
        EXPECT_EQ(servers.ddnsHost, QString::fromLatin1(row.host));
        EXPECT_EQ(servers.ddnsHostEx, QString::fromLatin1(row.hostEx));
    }
}
}  // namespace AddDeviceTest

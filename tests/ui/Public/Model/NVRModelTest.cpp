#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "AlarmMgr.h"
#include "DevSimConfig.h"
#include "ModelRoles.h"
#include "ModelTestSupport.h"
#include "NVRMgr.h"
#include "NVRModel.h"
#include "Singleton.h"
#include "UiCoreFixture.h"

namespace {
using namespace Kestrel;
using ModelTest::OnWorker;
using ModelTest::WaitFor;

CNVRMgr* NVRs()
{
    return CSingleton<CNVRMgr>::Instance();
}

class NVRModelTest : public KestrelUiTest::CCoreTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices = {"IPC-Gate"};
        // A second emulated NVR beside the demo's.
        options.configure = [](devsim::SimConfig& config) {
            const auto main = std::find_if(config.devices.begin(), config.devices.end(),
                                           [](const devsim::SimDeviceConfig& d) { return d.name == "NVR-Main"; });
            ASSERT_NE(main, config.devices.end());
            devsim::SimDeviceConfig second = *main;
            second.name = "NVR-Second";
            second.serial = "KX-NVR0808-0009";
            config.devices.push_back(second);
        };
        return options;
    }

    CHandle<CNVR> CreateNVR(const std::string& name)
    {
        return NVRs()->CreateNVRByIP(name, "127.0.0.1", m_core.Sim().Port(name),
                                     KestrelUiTest::CCoreFixture::kDeviceUser,
                                     KestrelUiTest::CCoreFixture::kDevicePassword);
    }
    static bool Toggle(const NVRModel& model, int row)
    {
        return model.index(row, NVRModel::COLUMN_NAME).data(qKestrel::kChangeToggleRole).toBool();
    }
    static void ExpectRowsMatchHandles(const NVRModel& model)
    {
        EXPECT_TRUE(model.GetNVR(model.rowCount()).IsEmpty());
        for (int row = 0; row < model.rowCount(); ++row)
        {
            const CHandle<CNVR> nvr = model.GetNVR(row);
            ASSERT_FALSE(nvr.IsEmpty()) << "row " << row;
            EXPECT_EQ(model.index(row, 0).data().toString(), QString::fromStdString(nvr->GetName())) << "row " << row;
        }
    }
};

TEST_F(NVRModelTest, LoadsTheNVRsAndAddsEachOnlyOnce)
{
    const CHandle<CNVR> main = CreateNVR("NVR-Main");
    ASSERT_FALSE(main.IsEmpty());
    NVRModel model;
    ModelTest::CModelChecker checker(&model);
    ASSERT_EQ(model.columnCount(), 3);
    const char* labels[] = {"Nick Name", "IP", "NVR Serial"};
    for (int column = 0; column < 3; ++column)
    {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), QString::fromLatin1(labels[column]));
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    }
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.GetNVR(0), main);
    EXPECT_EQ(model.GetNVR(model.index(0, 2)), main);
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("NVR-Main"));
    EXPECT_EQ(model.index(0, 1).data(qKestrel::kAddressSortRole).toString(), QStringLiteral("127.000.000.001"));
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);

    EXPECT_FALSE(model.AddNVR(main)) << "already shown";
    const CHandle<CNVR> second = CreateNVR("NVR-Second");
    EXPECT_TRUE(model.AddNVR(second));
    EXPECT_FALSE(model.AddNVR(second));
    EXPECT_EQ(model.rowCount(), 2);
    ExpectRowsMatchHandles(model);
    EXPECT_TRUE(model.GetNVR(-1).IsEmpty());
    EXPECT_TRUE(model.GetNVR(QModelIndex()).IsEmpty());
    EXPECT_TRUE(checker.Failures().isEmpty()) << checker.Failures().join('\n').toStdString();
}

TEST_F(NVRModelTest, LoginsAndLogoutsOnWorkersInvertTheToggleAndALoginShowsTheNewName)
{
    const CHandle<CNVR> main = CreateNVR("NVR-Main");
    NVRModel model;
    int toggles = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                     [&](const QModelIndex& topLeft, const QModelIndex&, const QList<int>& roles) {
                         toggles += topLeft.column() == 0 && roles.contains(qKestrel::kChangeToggleRole) ? 1 : 0;
                     });

    // Renamed while logged out: the row shows the new name only once the NVR logged in.
    ASSERT_TRUE(main->ModifyInIPMode("NVR Renamed", "127.0.0.1", m_core.Sim().Port("NVR-Main"), "admin",
                                     KestrelUiTest::CCoreFixture::kDevicePassword));
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("NVR-Main"));
    OnWorker([&] { EXPECT_TRUE(main->Login()); });
    EXPECT_EQ(toggles, 0) << "nothing changes before the GUI thread runs";
    ASSERT_TRUE(WaitFor([&] { return toggles == 1; }));
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("NVR Renamed"));
    EXPECT_TRUE(Toggle(model, 0));

    // The exception manager logs it out on its own thread when the connection drops.
    ASSERT_TRUE(m_core.DropConnections("NVR-Main", true, false));
    ASSERT_TRUE(WaitFor([&] { return toggles == 2; }));
    EXPECT_FALSE(Toggle(model, 0));
    EXPECT_FALSE(main->IsLogin());

    // On the GUI thread the row changes before the call returns; about to log out changes nothing.
    ASSERT_TRUE(main->Login());
    EXPECT_EQ(toggles, 3);
    main->Logout();
    EXPECT_EQ(toggles, 4);
    main->Logout();  // not logged in: only "about to log out"
    EXPECT_EQ(toggles, 4);
    QCoreApplication::processEvents();
    EXPECT_EQ(toggles, 4);
}

TEST_F(NVRModelTest, RemoveNVRDeletesItAndKeepsRowsAndHandlesTogether)
{
    const CHandle<CNVR> main = CreateNVR("NVR-Main");
    const CHandle<CNVR> second = CreateNVR("NVR-Second");
    NVRModel model;
    ModelTest::CModelChecker checker(&model);
    ASSERT_TRUE(main->Login());
    ASSERT_FALSE(CSingleton<CAlarmMgr>::Instance()->OnGuard(main).IsEmpty());
    EXPECT_FALSE(model.RemoveNVR(model.rowCount()));
    EXPECT_FALSE(model.RemoveNVR(-1));
    EXPECT_EQ(model.rowCount(), 2);

    EXPECT_TRUE(model.RemoveNVR(0));
    EXPECT_TRUE(main.IsEmpty()) << "deleted";
    EXPECT_FALSE(CSingleton<CAlarmMgr>::Instance()->IsOnGuard(main));
    EXPECT_EQ(NVRs()->FindNVRIndex(second), 0);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.GetNVR(0), second);
    ExpectRowsMatchHandles(model);
    EXPECT_TRUE(checker.Failures().isEmpty()) << checker.Failures().join('\n').toStdString();
}

TEST_F(NVRModelTest, ADeletedNVRBeforeTheNotifyingOneDoesNotHideItsLogin)
{
    const CHandle<CNVR> main = CreateNVR("NVR-Main");
    const CHandle<CNVR> second = CreateNVR("NVR-Second");
    NVRModel model;
    NVRs()->Delete(main);  // row 0 keeps an empty handle
    ASSERT_TRUE(model.GetNVR(0).IsEmpty());
    OnWorker([&] { EXPECT_TRUE(second->Login()); });
    EXPECT_TRUE(WaitFor([&] { return Toggle(model, 1); }));
}

// NVR-Second notifies on another thread while NVR-Main's notification is in progress: each row
// changes once.
TEST_F(NVRModelTest, TwoNVRsNotifyingAtOnceChangeEachRowOnce)
{
    const CHandle<CNVR> main = CreateNVR("NVR-Main");
    const CHandle<CNVR> second = CreateNVR("NVR-Second");
    NVRModel model;
    std::vector<int> toggles(2, 0);
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                     [&](const QModelIndex& topLeft, const QModelIndex&, const QList<int>& roles) {
                         if (topLeft.column() == 0 && roles.contains(qKestrel::kChangeToggleRole))
                         {
                             ++toggles.at(static_cast<size_t>(topLeft.row()));
                         }
                     });
    class CMeanwhile : public CObserver
    {
    public:
        explicit CMeanwhile(std::function<void()> work) : m_work(std::move(work)) {}
        void Update() override { m_work(); }

    private:
        std::function<void()> m_work;
    } meanwhile([&] { OnWorker([&] { second->NotifyObservers(CNVR::STATE_LOGOUT); }); });
    // Registered after the model, so it runs first within NVR-Main's notification.
    meanwhile.RegisterWith(main.GetObservable());
    OnWorker([&] { main->NotifyObservers(CNVR::STATE_LOGOUT); });
    meanwhile.UnregisterWith(main.GetObservable());
    ModelTest::Flush();
    EXPECT_EQ(toggles, (std::vector<int>{1, 1}));
}

TEST_F(NVRModelTest, AModelGoesWhileAnNVRKeepsNotifying)
{
    const CHandle<CNVR> main = CreateNVR("NVR-Main");
    ModelTest::CRepeatingWorker worker([&] {
        main->Login();
        main->Logout();
    });
    for (int i = 0; (i < 300 || worker.Passes() < 3) && i < 100000; ++i)
    {
        auto model = std::make_unique<NVRModel>();
        QCoreApplication::processEvents();
    }
    EXPECT_GE(worker.Passes(), 3);
    worker.Stop();
    QCoreApplication::processEvents();
}
}  // namespace

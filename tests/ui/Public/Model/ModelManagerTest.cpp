#include <gtest/gtest.h>

#include <QDateTime>
#include <QStandardItemModel>

#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <typeinfo>
#include <vector>

#include "DeviceModel.h"
#include "EmapModel.h"
#include "GroupModel.h"
#include "MainviewGroupModel.h"
#include "EventList.h"
#include "ModelManager.h"
#include "ModelRoles.h"
#include "NVRModel.h"
#include "RecordingEventList.h"
#include "Singleton.h"
#include "UiCoreFixture.h"
#include "UserModel.h"

namespace {
const std::vector<int> kInitOrder{0, 1, 3, 2, 5, 7, 8, 9, 11};

// Records its key when destroyed.
class CFakeModel : public QStandardItemModel
{
public:
    CFakeModel(int key, std::vector<int>* destroyed) : m_nKey(key), m_pDestroyed(destroyed) {}
    ~CFakeModel() override { m_pDestroyed->push_back(m_nKey); }

private:
    int m_nKey;
    std::vector<int>* m_pDestroyed;
};

// The event list model as the registry meets it.
class CFakeEventModel : public CFakeModel, public KestrelUiTest::CRecordingEventList
{
public:
    using CFakeModel::CFakeModel;
};

// Replaces the registry's makers for the life of the test and puts the previous ones back.
class CScopedMakers
{
public:
    CScopedMakers()
    {
        for (const int key : kInitOrder)
        {
            m_previous[key] = CModelManager::GetModelMaker(key);
        }
    }
    ~CScopedMakers()
    {
        for (const auto& [key, maker] : m_previous)
        {
            CModelManager::SetModelMaker(key, maker);
        }
    }
    CScopedMakers(const CScopedMakers&) = delete;
    CScopedMakers& operator=(const CScopedMakers&) = delete;

    // Every key gets a fake model that logs its making and its destruction.
    void UseFakes(std::vector<int>* made, std::vector<int>* destroyed, bool eventList = false)
    {
        for (const int key : kInitOrder)
        {
            CModelManager::SetModelMaker(key, [=]() -> QAbstractItemModel* {
                made->push_back(key);
                if (eventList && key == CModelManager::MODEL_EVENT)
                {
                    return new CFakeEventModel(key, destroyed);
                }
                return new CFakeModel(key, destroyed);
            });
        }
    }
    // Keeps the makers in place and logs the keys whose maker made a model, in order.
    void Record(std::vector<int>* made)
    {
        for (const auto& [key, maker] : m_previous)
        {
            CModelManager::SetModelMaker(key, [key = key, maker = maker, made]() -> QAbstractItemModel* {
                QAbstractItemModel* model = maker ? maker() : nullptr;
                if (model != nullptr)
                {
                    made->push_back(key);
                }
                return model;
            });
        }
    }

private:
    std::map<int, CModelManager::ModelMaker> m_previous;
};

TEST(ModelManagerTest, InitMakesEveryKeyInItsOrderAndNoOtherKey)
{
    CScopedMakers makers;
    std::vector<int> made;
    std::vector<int> destroyed;
    makers.UseFakes(&made, &destroyed);
    auto registry = std::make_unique<CModelManager>();
    EXPECT_EQ(made, kInitOrder);
    for (const int key : kInitOrder)
    {
        ASSERT_NE(registry->GetModel(key), nullptr) << key;
        EXPECT_EQ(registry->GetModel(key)->parent(), nullptr) << key;
    }
    for (const int key : {-1, 4, 6, 10, 12})
    {
        EXPECT_EQ(registry->GetModel(key), nullptr) << key;
    }
    EXPECT_TRUE(destroyed.empty());

    // Init again: every key is taken, so each model it makes goes at once.
    made.clear();
    QAbstractItemModel* device = registry->GetModel(0);
    registry->Init();
    EXPECT_EQ(made, kInitOrder);
    EXPECT_EQ(destroyed, kInitOrder);
    EXPECT_EQ(registry->GetModel(0), device);
}

TEST(ModelManagerTest, AddModelStoresOnlyUnderAFreeKeyAndNeverDeletesARefusedModel)
{
    CScopedMakers makers;
    std::vector<int> made;
    std::vector<int> destroyed;
    makers.UseFakes(&made, &destroyed);
    auto registry = std::make_unique<CModelManager>();
    auto* first = new CFakeModel(6, &destroyed);
    registry->AddModel(6, first);
    EXPECT_EQ(registry->GetModel(6), first);
    CFakeModel second(60, &destroyed);
    registry->AddModel(6, &second);
    EXPECT_EQ(registry->GetModel(6), first);
    QAbstractItemModel* device = registry->GetModel(0);
    CFakeModel third(70, &destroyed);
    registry->AddModel(0, &third);
    EXPECT_EQ(registry->GetModel(0), device);
    registry->AddModel(4, nullptr);
    EXPECT_EQ(registry->GetModel(4), nullptr);
    EXPECT_TRUE(destroyed.empty()) << "nothing deleted";

    registry->Clear();
    // Key order, key 6 among them; the refused models are still the caller's.
    EXPECT_EQ(destroyed, (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8, 9, 11}));
}

TEST(ModelManagerTest, ClearRunsEveryDestructorOnceAndTheRegistryThenDeletesNothing)
{
    CScopedMakers makers;
    std::vector<int> made;
    std::vector<int> destroyed;
    makers.UseFakes(&made, &destroyed);
    auto registry = std::make_unique<CModelManager>();
    registry->Clear();
    EXPECT_EQ(destroyed, (std::vector<int>{0, 1, 2, 3, 5, 7, 8, 9, 11}));
    for (const int key : kInitOrder)
    {
        EXPECT_EQ(registry->GetModel(key), nullptr) << key;
    }
    registry->Clear();
    registry.reset();
    EXPECT_EQ(destroyed.size(), kInitOrder.size());

    // Without Clear the registry's destructor deletes what is left, once.
    destroyed.clear();
    registry = std::make_unique<CModelManager>();
    registry.reset();
    EXPECT_EQ(destroyed, (std::vector<int>{0, 1, 2, 3, 5, 7, 8, 9, 11}));
}

TEST(ModelManagerTest, KeysWithoutAMakerStayAbsent)
{
    CScopedMakers makers;
    std::vector<int> made;
    std::vector<int> destroyed;
    makers.UseFakes(&made, &destroyed);
    for (const int key : {8, 9, 11})
    {
        CModelManager::SetModelMaker(key, CModelManager::ModelMaker());
    }
    CModelManager::SetModelMaker(5, [] { return static_cast<QAbstractItemModel*>(nullptr); });
    auto registry = std::make_unique<CModelManager>();
    EXPECT_EQ(made, (std::vector<int>{0, 1, 3, 2, 7}));
    for (const int key : {5, 8, 9, 11})
    {
        EXPECT_EQ(registry->GetModel(key), nullptr) << key;
    }
}

TEST(ModelManagerTest, EventListEntriesReachTheModelUnderKeyNine)
{
    CScopedMakers makers;
    std::vector<int> made;
    std::vector<int> destroyed;
    makers.UseFakes(&made, &destroyed, true);
    auto registry = std::make_unique<CModelManager>();
    auto* list = dynamic_cast<CFakeEventModel*>(registry->GetModel(CModelManager::MODEL_EVENT));
    ASSERT_NE(list, nullptr);
    const QDateTime when(QDate(2024, 3, 1), QTime(8, 30));
    EXPECT_TRUE(qKestrel::AddToEventList(QStringLiteral("camera offline"), when));
    std::thread worker([&] { EXPECT_TRUE(qKestrel::AddToEventList(QStringLiteral("from a worker"), when)); });
    worker.join();
    EXPECT_EQ(list->Texts(), (std::vector<QString>{"camera offline", "from a worker"}));
    registry->Clear();
    EXPECT_FALSE(qKestrel::AddToEventList(QStringLiteral("after clear"), when));

    // A key 9 that is no event list, or none at all: entries go nowhere.
    makers.UseFakes(&made, &destroyed, false);
    registry = std::make_unique<CModelManager>();
    EXPECT_FALSE(qKestrel::AddToEventList(QStringLiteral("no list"), when));
    registry.reset();
    CModelManager::SetModelMaker(CModelManager::MODEL_EVENT, CModelManager::ModelMaker());
    registry = std::make_unique<CModelManager>();
    EXPECT_FALSE(qKestrel::AddToEventList(QStringLiteral("no model"), when));
}

TEST(ModelManagerTest, WorkersLookUpModelsWhileKeySixIsAdded)
{
    CScopedMakers makers;
    std::vector<int> made;
    std::vector<int> destroyed;
    makers.UseFakes(&made, &destroyed);
    auto registry = std::make_unique<CModelManager>();
    std::atomic<bool> stop{false};
    std::atomic<int> seenSix{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < 2; ++i)
    {
        workers.emplace_back([&] {
            while (!stop.load())
            {
                EXPECT_NE(registry->GetModel(0), nullptr);
                if (registry->GetModel(6) != nullptr)
                {
                    ++seenSix;
                }
            }
        });
    }
    registry->AddModel(6, new CFakeModel(6, &destroyed));
    while (seenSix.load() < 100)
    {
        std::this_thread::yield();
    }
    stop = true;
    for (std::thread& worker : workers)
    {
        worker.join();
    }
    registry->Clear();
    EXPECT_EQ(destroyed.size(), kInitOrder.size() + 1);
}

class ModelManagerCoreTest : public KestrelUiTest::CCoreTest
{
};

TEST_F(ModelManagerCoreTest, TheFirstInstanceBuildsTheClientsModelsAndClearTakesThemDown)
{
    for (const int key : {8, 9, 11})
    {
        EXPECT_FALSE(CModelManager::GetModelMaker(key)) << key << ": made by a part that registers its maker";
    }
    CScopedMakers makers;
    std::vector<int> made;
    makers.Record(&made);
    CModelManager* registry = Kestrel::CSingleton<CModelManager>::Instance();
    ASSERT_EQ(Kestrel::CSingleton<CModelManager>::Instance(), registry);
    EXPECT_EQ(made, (std::vector<int>{0, 1, 3, 2, 5, 7}));
    auto* devices = dynamic_cast<DeviceModel*>(registry->GetModel(CModelManager::MODEL_DEVICE));
    ASSERT_NE(devices, nullptr);
    EXPECT_EQ(devices->rowCount(), 3);
    EXPECT_EQ(devices->GetDevice(0), m_core.Device("DVR-Lobby"));
    auto* users = dynamic_cast<UserModel*>(registry->GetModel(CModelManager::MODEL_USER));
    ASSERT_NE(users, nullptr);
    EXPECT_EQ(users->rowCount(), 2) << "\"All User\" and the super user";
    EXPECT_NE(dynamic_cast<NVRModel*>(registry->GetModel(CModelManager::MODEL_NVR)), nullptr);
    auto* groups = dynamic_cast<CGroupModel*>(registry->GetModel(CModelManager::MODEL_GROUP));
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->GetGroup(0), m_core.Group());
    EXPECT_EQ(typeid(*groups), typeid(CGroupModel)) << "the plain group model under key 1";
    EXPECT_NE(dynamic_cast<CMainviewGroupModel*>(registry->GetModel(CModelManager::MODEL_MAINVIEW_GROUP)), nullptr);
    EXPECT_NE(dynamic_cast<EmapModel*>(registry->GetModel(CModelManager::MODEL_EMAP)), nullptr);
    for (const int key : {4, 6, 8, 9, 10, 11})
    {
        EXPECT_EQ(registry->GetModel(key), nullptr) << key;
    }

    // The registry's device model follows the core like any other.
    const Kestrel::CHandle<Kestrel::CDevice> gate = m_core.Device("IPC-Gate");
    gate->Logout();
    EXPECT_FALSE(devices->index(devices->GetDeviceRowIndex(gate), 0).data(qKestrel::kChangeToggleRole).isNull());

    registry->Clear();
    for (const int key : kInitOrder)
    {
        EXPECT_EQ(registry->GetModel(key), nullptr) << key;
    }
}
}  // namespace

#include "ModelManager.h"

#include <utility>
#include <vector>

#include "DeviceModel.h"
#include "EmapModel.h"
#include "EventList.h"
#include "GroupModel.h"
#include "MainviewGroupModel.h"
#include "NVRModel.h"
#include "UserModel.h"

namespace {
// The keys Init fills, in the order the models are made.
const int kInitOrder[] = {
    CModelManager::MODEL_DEVICE,
    CModelManager::MODEL_GROUP,
    CModelManager::MODEL_EMAP,
    CModelManager::MODEL_MAINVIEW_GROUP,
    CModelManager::MODEL_USER,
    CModelManager::MODEL_NVR,
    CModelManager::MODEL_SMS,
    CModelManager::MODEL_EVENT,
    CModelManager::MODEL_PLAYBACK_GROUP,
};

std::map<int, CModelManager::ModelMaker> DefaultMakers()
{
    std::map<int, CModelManager::ModelMaker> makers;
    makers[CModelManager::MODEL_DEVICE] = [] { return new DeviceModel(nullptr); };
    makers[CModelManager::MODEL_GROUP] = [] { return new CGroupModel(nullptr); };
    makers[CModelManager::MODEL_EMAP] = [] { return new EmapModel(nullptr); };
    makers[CModelManager::MODEL_MAINVIEW_GROUP] = [] { return new CMainviewGroupModel(nullptr); };
    makers[CModelManager::MODEL_USER] = [] { return new UserModel(nullptr); };
    makers[CModelManager::MODEL_NVR] = [] { return new NVRModel(nullptr); };
    return makers;
}

std::mutex& MakersMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Guarded by MakersMutex().
std::map<int, CModelManager::ModelMaker>& Makers()
{
    static std::map<int, CModelManager::ModelMaker> makers = DefaultMakers();
    return makers;
}
}  // namespace

CModelManager::CModelManager()
{
    Init();
}

CModelManager::~CModelManager()
{
    Clear();
}

void CModelManager::SetModelMaker(int key, ModelMaker maker)
{
    std::lock_guard<std::mutex> lock(MakersMutex());
    Makers()[key] = std::move(maker);
}

CModelManager::ModelMaker CModelManager::GetModelMaker(int key)
{
    std::lock_guard<std::mutex> lock(MakersMutex());
    const auto found = Makers().find(key);
    return found != Makers().end() ? found->second : ModelMaker();
}

void CModelManager::Init()
{
    for (const int key : kInitOrder)
    {
        const ModelMaker maker = GetModelMaker(key);
        QAbstractItemModel* model = maker ? maker() : nullptr;
        if (model == nullptr)
        {
            continue;
        }
        AddModel(key, model);
        if (GetModel(key) != model)
        {
            delete model;  // made here for a key already taken: nobody else holds it
        }
    }
    qKestrel::SetEventListLookup(
        [this]() -> qKestrel::IEventList* { return dynamic_cast<qKestrel::IEventList*>(GetModel(MODEL_EVENT)); });
    m_bLookupSet = true;
}

void CModelManager::AddModel(int key, QAbstractItemModel* model)
{
    if (model == nullptr)
    {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapModels.emplace(key, model);  // keeps the model already there
}

QAbstractItemModel* CModelManager::GetModel(int key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapModels.find(key);
    return found != m_mapModels.end() ? found->second : nullptr;
}

void CModelManager::Clear()
{
    if (m_bLookupSet)
    {
        // Once this returns no entry reaches the event list any more.
        qKestrel::SetEventListLookup(qKestrel::EventListLookup());
        m_bLookupSet = false;
    }
    std::map<int, QAbstractItemModel*> models;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        models.swap(m_mapModels);
    }
    // Workers asking meanwhile find no model rather than one being deleted.
    for (auto& [key, model] : models)
    {
        delete model;
    }
}

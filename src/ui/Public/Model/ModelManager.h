#pragma once
// The registry of the shared item models: one model per kind of core resource, handed out by key.
// Reached through Kestrel::CSingleton<CModelManager>::Instance(); the first call builds every model
// (Init), Clear deletes them at shut-down. The registry owns its models (they have no Qt parent).
//
// Keys 8, 9 and 11 are made by other parts of the client: each registers a maker for its key with
// SetModelMaker before the registry is first used; a key without a maker stays absent. Key 6 comes
// later through AddModel. The registry also fills the facade's event-list lookup: entries go to
// the model under key 9 when it is an IEventList.
//
// Threads: the first Instance() call, Init, AddModel and Clear run on the GUI thread (they make and
// delete GUI-thread models); GetModel is also called by workers. m_mutex guards m_mapModels and is held only to read or
// change the map: models are made and deleted outside it. Lock order: the event-list seam, then m_mutex. The maker
// table has a lock of its own (ModelManager.cpp), never held while a maker runs.

#include <QAbstractItemModel>

#include <functional>
#include <map>
#include <mutex>

#include "Singleton.h"

class CModelManager : public Kestrel::CSingleton<CModelManager>
{
public:
    enum ModelKey
    {
        MODEL_DEVICE = 0,
        MODEL_GROUP = 1,
        MODEL_MAINVIEW_GROUP = 2,
        MODEL_EMAP = 3,
        MODEL_USER = 5,
        MODEL_BROADCAST = 6,
        MODEL_NVR = 7,
        MODEL_SMS = 8,
        MODEL_EVENT = 9,
        MODEL_PLAYBACK_GROUP = 11,
    };

    // Makes a model without a Qt parent; null makes none.
    using ModelMaker = std::function<QAbstractItemModel*()>;

    // Starts with no models and calls Init.
    CModelManager();
    // Deletes whatever Clear has not.
    ~CModelManager();
    CModelManager(const CModelManager&) = delete;
    CModelManager& operator=(const CModelManager&) = delete;

    // Makes the models of keys 0, 1, 3, 2, 5, 7, 8, 9 and 11, in this order, each entered as by
    // AddModel (a model whose key is taken is deleted again), then sets the event-list lookup.
    void Init();
    // Enters the model when the key is free; otherwise the model is neither stored nor deleted.
    void AddModel(int key, QAbstractItemModel* model);
    // Any thread: the model under the key; null when there is none.
    QAbstractItemModel* GetModel(int key) const;
    // Empties the event-list lookup, then deletes every model in key order and empties the map.
    void Clear();

    // The maker Init uses for a key (the client's own models for 0, 1, 2, 3, 5 and 7; none for 8, 9
    // and 11 until their parts register one). Set before the registry is first used; an empty
    // maker makes none.
    static void SetModelMaker(int key, ModelMaker maker);
    static ModelMaker GetModelMaker(int key);

private:
    mutable std::mutex m_mutex;
    std::map<int, QAbstractItemModel*> m_mapModels;  // guarded by m_mutex; owned
    bool m_bLookupSet = false;                       // GUI thread only
};

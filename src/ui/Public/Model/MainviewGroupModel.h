#pragma once
// The live view's group tree: the group model with two fixed nodes after the cameras of every
// group, "Local Clips" and "SnapShots". Camera rows inserted later land among the cameras, so the
// nodes always stay the last two children.
//
// Threads: as CGroupModel; m_mutex is taken only by GetIndexFromItem.

#include <QModelIndex>
#include <QStandardItem>

#include "GroupModel.h"
#include "osal.h"

class QTreeView;

class ClipsItem : public QStandardItem
{
public:
    ClipsItem();
    ~ClipsItem() override;
};

class SnapShotsItem : public QStandardItem
{
public:
    SnapShotsItem();
    ~SnapShotsItem() override;
};

class CMainviewGroupModel : public CGroupModel
{
    Q_OBJECT

public:
    explicit CMainviewGroupModel(QTreeView* view = nullptr);
    ~CMainviewGroupModel() override;

    // The base's addGroup; the new row gets the two nodes.
    bool addGroup(const Kestrel::CHandle<Kestrel::CGroup>& group) override;
    // Invalid for a null item.
    QModelIndex GetIndexFromItem(QStandardItem* item);

private:
    static void AppendNodes(QStandardItem* group);

    OSAL_Mutex m_mutex;
};

/*
 * Puts the two fixed nodes under each group row of the live-view tree. AppendNodes does this both
 * for the rows present at construction and for a group added later, so each group row gets its
 * pair once.
 */
#include "MainviewGroupModel.h"

#include <QIcon>

#include "ItemType.h"

ClipsItem::ClipsItem()
{
    setData(qKestrel::ITEM_CLIPS, qKestrel::kItemTypeRole);
    setEditable(false);
    setIcon(QIcon(QStringLiteral(":/images/public/TreeView/localClip.png")));
    setText(CMainviewGroupModel::tr("Local Clips"));
}

ClipsItem::~ClipsItem() = default;

SnapShotsItem::SnapShotsItem()
{
    setData(qKestrel::ITEM_SNAPSHOTS, qKestrel::kItemTypeRole);
    setEditable(false);
    setIcon(QIcon(QStringLiteral(":/images/public/TreeView/clip_snapshot.png")));
    setText(CMainviewGroupModel::tr("SnapShots"));
}

SnapShotsItem::~SnapShotsItem() = default;

CMainviewGroupModel::CMainviewGroupModel(QTreeView* view) : CGroupModel(view)
{
    // While the base constructor runs, virtual calls do not reach this class, so rows made there
    // have no nodes yet.
    for (int row = 0; row < rowCount(); ++row)
    {
        AppendNodes(item(row));
    }
}

CMainviewGroupModel::~CMainviewGroupModel() = default;

void CMainviewGroupModel::AppendNodes(QStandardItem* group)
{
    if (group == nullptr)
    {
        return;
    }
    group->appendRow(new ClipsItem());
    group->appendRow(new SnapShotsItem());
}

bool CMainviewGroupModel::addGroup(const Kestrel::CHandle<Kestrel::CGroup>& group)
{
    if (!CGroupModel::addGroup(group))
    {
        return false;
    }
    // The base has just appended the group as the last row, which is therefore the one to
    // complete.
    AppendNodes(item(rowCount() - 1));
    return true;
}

QModelIndex CMainviewGroupModel::GetIndexFromItem(QStandardItem* item)
{
    OSAL_MutexGuard lock(m_mutex);
    return item == nullptr ? QModelIndex() : indexFromItem(item);
}

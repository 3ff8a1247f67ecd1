#include "ComboModels.h"

#include <QStandardItem>

#include "GroupModel.h"
#include "ItemType.h"
#include "ModelRoles.h"
#include "Stream.h"
#include "TextConvert.h"

using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CStream;

namespace {
QStandardItem* NewChoice(const QString& text, const QVariant& key)
{
    QStandardItem* item = qKestrel::NewCell(text);
    item->setToolTip(text);
    item->setData(key, qKestrel::kChangeToggleRole);
    return item;
}

bool IsKind(const QModelIndex& index, qKestrel::ItemType kind)
{
    return index.isValid() && index.data(qKestrel::kItemTypeRole).toInt() == kind &&
           index.data(qKestrel::kItemTypeRole).isValid();
}

// The source as a group model and its connections to the combo model moved over to it.
template <typename Combo>
CGroupModel* Follow(Combo* combo, QPointer<CGroupModel>& current, QAbstractItemModel* source)
{
    auto* groups = qobject_cast<CGroupModel*>(source);
    if (groups == nullptr)
    {
        return nullptr;
    }
    if (current != nullptr)
    {
        QObject::disconnect(current, nullptr, combo, nullptr);
    }
    current = groups;
    return groups;
}

template <typename Combo>
void Connect(Combo* combo, CGroupModel* source)
{
    QObject::connect(source, &QAbstractItemModel::dataChanged, combo, &Combo::dataChanged, Qt::AutoConnection);
    QObject::connect(source, &QAbstractItemModel::rowsInserted, combo, &Combo::rowsInserted, Qt::AutoConnection);
    QObject::connect(source, &QAbstractItemModel::rowsRemoved, combo, &Combo::rowsRemoved, Qt::AutoConnection);
}
}  // namespace

GroupComboModel::GroupComboModel(bool withAll) : QStandardItemModel(nullptr), m_bWithAll(withAll)
{
    if (m_bWithAll)
    {
        appendRow(NewChoice(tr("All Group"), -1));
    }
}

void GroupComboModel::InsertGroupRow(int row, const CHandle<CGroup>& group)
{
    QString name;
    unsigned key = 0;
    try
    {
        name = qKestrel::ConvertToUnicode(group->GetName().c_str(), false);
        key = group->GetLSH();
    }
    catch (const Kestrel::CHandleException&)
    {
        // a group deleted meanwhile: an empty row keeps the rows in step with the source
    }
    insertRow(row, NewChoice(name, key));
}

bool GroupComboModel::LoadGroupModel(QAbstractItemModel* source)
{
    CGroupModel* groups = Follow(this, m_pSource, source);
    if (groups == nullptr)
    {
        return false;
    }
    removeRows(Offset(), rowCount() - Offset());
    for (int row = 0; row < groups->rowCount(); ++row)
    {
        InsertGroupRow(Offset() + row, groups->GetGroup(row));
    }
    Connect(this, groups);
    return true;
}

void GroupComboModel::dataChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/)
{
    if (topLeft.column() != 0 || !IsKind(topLeft, qKestrel::ITEM_GROUP))
    {
        return;
    }
    if (QStandardItem* choice = item(Offset() + topLeft.row()))
    {
        const QString text = topLeft.data(Qt::DisplayRole).toString();
        choice->setText(text);
        choice->setToolTip(text);
    }
}

void GroupComboModel::rowsInserted(const QModelIndex& parent, int first, int last)
{
    if (m_pSource == nullptr)
    {
        return;
    }
    for (int row = first; row <= last; ++row)
    {
        if (IsKind(m_pSource->index(row, 0, parent), qKestrel::ITEM_GROUP))
        {
            InsertGroupRow(Offset() + row, m_pSource->GetGroup(row));
        }
    }
}

void GroupComboModel::rowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
    {
        return;  // cameras
    }
    removeRows(Offset() + first, last - first + 1);
}

StreamComboModel::StreamComboModel(bool withAll) : QStandardItemModel(nullptr), m_bWithAll(withAll)
{
    if (m_bWithAll)
    {
        appendRow(NewChoice(tr("All Camera"), -1));
    }
}

bool StreamComboModel::LoadStreamInfo(QAbstractItemModel* source, int groupRow)
{
    auto* groups = qobject_cast<CGroupModel*>(source);
    if (groups == nullptr || (groupRow >= 0 && !groups->index(groupRow, 0).isValid()))
    {
        return false;
    }
    Follow(this, m_pSource, groups);
    removeRows(Offset(), rowCount() - Offset());
    m_hGroup = CHandle<CGroup>();
    m_bHasGroup = false;
    if (groupRow < 0)
    {
        return true;
    }
    m_hGroup = groups->GetGroup(groupRow);
    m_bHasGroup = true;
    const QModelIndex groupIndex = groups->index(groupRow, 0);
    for (int child = 0; child < groups->rowCount(groupIndex); ++child)
    {
        if (!groups->GetStream(groupRow, child).IsEmpty())
        {
            InsertCameraRow(rowCount(), groupIndex, child);
        }
    }
    Connect(this, groups);
    return true;
}

QModelIndex StreamComboModel::GroupIndex()
{
    if (!m_bHasGroup || m_pSource == nullptr)
    {
        return QModelIndex();
    }
    // By the rows themselves: the source's lists and rows disagree while its removals run.
    for (int row = 0; row < m_pSource->rowCount(); ++row)
    {
        const auto* group = dynamic_cast<const CGroupItem*>(m_pSource->item(row));
        if (group != nullptr && group->GetHGroup() == m_hGroup)
        {
            return m_pSource->index(row, 0);
        }
    }
    if (m_hGroup.IsEmpty())
    {
        m_hGroup = CHandle<CGroup>();
        m_bHasGroup = false;  // deleted: forgotten until the next LoadStreamInfo
    }
    return QModelIndex();
}

void StreamComboModel::InsertCameraRow(int row, const QModelIndex& groupIndex, int child)
{
    const QString text = m_pSource->index(child, 0, groupIndex).data(Qt::DisplayRole).toString();
    unsigned key = 0;
    try
    {
        key = m_pSource->GetStream(groupIndex.row(), child)->GetLSH();
    }
    catch (const Kestrel::CHandleException&)
    {
        // an entry deleted meanwhile; its removal follows
    }
    insertRow(row, NewChoice(text, key));
}

void StreamComboModel::dataChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/)
{
    if (topLeft.column() != 0 || !topLeft.parent().isValid() || !IsKind(topLeft, qKestrel::ITEM_STREAM))
    {
        return;
    }
    if (topLeft.parent() != GroupIndex())
    {
        return;
    }
    if (QStandardItem* choice = item(Offset() + topLeft.row()))
    {
        const QString text = topLeft.data(Qt::DisplayRole).toString();
        choice->setText(text);
        choice->setToolTip(text);
    }
}

void StreamComboModel::rowsInserted(const QModelIndex& parent, int first, int last)
{
    if (!parent.isValid() || parent != GroupIndex())
    {
        return;
    }
    for (int child = first; child <= last; ++child)
    {
        if (IsKind(m_pSource->index(child, 0, parent), qKestrel::ITEM_STREAM))
        {
            InsertCameraRow(Offset() + child, parent, child);
        }
    }
}

void StreamComboModel::rowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (!parent.isValid())
    {
        GroupIndex();  // forgets a group that was deleted
        return;
    }
    if (parent == GroupIndex())
    {
        removeRows(Offset() + first, last - first + 1);
    }
}

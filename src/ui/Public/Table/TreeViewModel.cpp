#include "TreeViewModel.h"

#include <QTreeView>

#include <algorithm>

namespace {
// Qt 6 compares variants of different types as unequal ("5" and 5); the model keeps the rule that
// a value equal to the stored one once converted to the stored type changes nothing.
bool SameValue(const QVariant& stored, const QVariant& value)
{
    if (stored == value)
    {
        return true;
    }
    if (!stored.isValid() || !value.isValid() || stored.metaType() == value.metaType())
    {
        return false;
    }
    QVariant converted = value;
    if (!converted.convert(stored.metaType()))
    {
        return false;
    }
    return converted == stored;
}

int CellRole(int role)
{
    return role == Qt::EditRole ? int(Qt::DisplayRole) : role;
}
}  // namespace

CTreeViewItem::CTreeViewItem(CTreeViewItem* parent) : m_pParentItem(parent) {}

CTreeViewItem::~CTreeViewItem()
{
    qDeleteAll(m_listChildItems);
}

CTreeViewItem* CTreeViewItem::Child(int row)
{
    if (row < 0 || row >= m_listChildItems.size())
    {
        return nullptr;
    }
    return m_listChildItems.at(row);
}

int CTreeViewItem::ChildCount() const
{
    return int(m_listChildItems.size());
}

int CTreeViewItem::ChildNumber() const
{
    if (m_pParentItem == nullptr)
    {
        return 0;
    }
    return int(m_pParentItem->m_listChildItems.indexOf(const_cast<CTreeViewItem*>(this)));
}

int CTreeViewItem::ColumnCount() const
{
    return int(m_vecHeaderData.size());
}

QVariant CTreeViewItem::data(int column, int role) const
{
    role = CellRole(role);
    if (column < 0 || column >= m_vecColumnData.size())
    {
        return QVariant();
    }
    for (const CTreeViewItemData& record : m_vecColumnData.at(column))
    {
        if (record.m_nRole == role)
        {
            return record.m_value;
        }
    }
    return QVariant();
}

bool CTreeViewItem::SetData(int column, int role, const QVariant& value)
{
    if (column < 0)
    {
        return false;
    }
    role = CellRole(role);
    if (column >= m_vecColumnData.size())
    {
        m_vecColumnData.resize(column + 1);
    }
    if (role == kFlagsRole && column < 32)
    {
        m_storedFlagColumns |= quint32(1) << column;
    }
    QVector<CTreeViewItemData>& records = m_vecColumnData[column];
    for (CTreeViewItemData& record : records)
    {
        if (record.m_nRole == role)
        {
            if (!SameValue(record.m_value, value))
            {
                record.m_value = value;
            }
            return true;
        }
    }
    records.append(CTreeViewItemData{role, value});
    return true;
}

QVariant CTreeViewItem::HeaderData(int column, int role) const
{
    const QVector<QVariant>* vector = nullptr;
    if (role == Qt::DisplayRole)
    {
        vector = &m_vecHeaderData;
    }
    else if (role == Qt::CheckStateRole)
    {
        vector = &m_vecHeaderCheckState;
    }
    if (vector == nullptr || column < 0 || column >= vector->size())
    {
        return QVariant();
    }
    return vector->at(column);
}

bool CTreeViewItem::SetHeaderData(int column, int role, const QVariant& value)
{
    QVector<QVariant>& vector = role == Qt::CheckStateRole ? m_vecHeaderCheckState : m_vecHeaderData;
    if (column < 0 || column >= vector.size())
    {
        return false;
    }
    vector[column] = value;
    return true;
}

bool CTreeViewItem::InsertChildren(int position, int count, int /*columns*/)
{
    if (position < 0 || position > m_listChildItems.size() || count < 0)
    {
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        m_listChildItems.insert(position, new CTreeViewItem(this));
    }
    return true;
}

bool CTreeViewItem::InsertChild(int position, CTreeViewItem* item)
{
    if (item == nullptr || position < 0 || position > m_listChildItems.size())
    {
        return false;
    }
    m_listChildItems.insert(position, item);
    return true;
}

bool CTreeViewItem::InsertChilds(int position, const QList<CTreeViewItem*>& items)
{
    if (position < 0 || position > m_listChildItems.size())
    {
        return false;
    }
    for (int i = 0; i < items.size(); ++i)
    {
        items.at(i)->SetParent(this);
        m_listChildItems.insert(position + i, items.at(i));
    }
    return true;
}

bool CTreeViewItem::RemoveChildren(int position, int count)
{
    if (position < 0 || count < 0 || position + count > m_listChildItems.size())
    {
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        delete m_listChildItems.takeAt(position);
    }
    return true;
}

bool CTreeViewItem::InsertColumns(int position, int columns)
{
    if (position < 0 || position > m_vecHeaderData.size() || columns < 0)
    {
        return false;
    }
    m_vecHeaderData.insert(position, columns, QVariant());
    m_vecHeaderCheckState.insert(position, columns, QVariant());
    for (CTreeViewItem* child : std::as_const(m_listChildItems))
    {
        child->InsertColumns(position, columns);
    }
    return true;
}

bool CTreeViewItem::RemoveColumns(int position, int columns)
{
    if (position < 0 || columns < 0 || position + columns > m_vecHeaderData.size())
    {
        return false;
    }
    m_vecHeaderData.remove(position, columns);
    m_vecHeaderCheckState.remove(position, columns);
    for (CTreeViewItem* child : std::as_const(m_listChildItems))
    {
        child->RemoveColumns(position, columns);
    }
    return true;
}

bool CTreeViewItem::StoresFlags(int column) const
{
    return column < 0 || column >= 32 || (m_storedFlagColumns & (quint32(1) << column)) != 0;
}

Qt::ItemFlags CTreeViewItem::GetFlags(int column) const
{
    if (!StoresFlags(column))
    {
        return Qt::ItemFlags(kDefaultFlags);
    }
    const QVariant stored = data(column, kFlagsRole);
    return Qt::ItemFlags(stored.isValid() ? stored.toInt() : kDefaultFlags);
}

void CTreeViewItem::SetFlags(int column, Qt::ItemFlags flags)
{
    SetData(column, kFlagsRole, int(flags));
}

void CTreeViewItem::ChangeFlags(int column, bool on, Qt::ItemFlags flags)
{
    Qt::ItemFlags current = GetFlags(column);
    current = on ? (current | flags) : (current & ~flags);
    SetFlags(column, current);
}

CTreeViewModel::CTreeViewModel(QTreeView* view)
    : QAbstractItemModel(view), m_pRootItem(new CTreeViewItem(nullptr)), m_pView(view)
{
}

CTreeViewModel::~CTreeViewModel()
{
    delete m_pRootItem;
}

CTreeViewItem* CTreeViewModel::GetItem(const QModelIndex& index) const
{
    if (index.isValid() && index.internalPointer() != nullptr)
    {
        return static_cast<CTreeViewItem*>(index.internalPointer());
    }
    return m_pRootItem;
}

QModelIndex CTreeViewModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0)
    {
        return QModelIndex();
    }
    CTreeViewItem* child = GetItem(parent)->Child(row);
    if (child == nullptr)
    {
        return QModelIndex();
    }
    return createIndex(row, column, child);
}

QModelIndex CTreeViewModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return QModelIndex();
    }
    CTreeViewItem* parentItem = GetItem(index)->parent();
    if (parentItem == nullptr || parentItem == m_pRootItem)
    {
        return QModelIndex();
    }
    return createIndex(parentItem->ChildNumber(), 0, parentItem);
}

int CTreeViewModel::rowCount(const QModelIndex& parent) const
{
    return GetItem(parent)->ChildCount();
}

int CTreeViewModel::columnCount(const QModelIndex& /*parent*/) const
{
    return m_pRootItem->ColumnCount();
}

QVariant CTreeViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
    {
        return QVariant();
    }
    return GetItem(index)->data(index.column(), role);
}

bool CTreeViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
    {
        return false;
    }
    if (!GetItem(index)->SetData(index.column(), role, value))
    {
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

QVariant CTreeViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
    {
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (orientation == Qt::Horizontal)
    {
        // A header shows whole in its tool tip where a given column width cuts it.
        return m_pRootItem->HeaderData(section, role == Qt::ToolTipRole ? int(Qt::DisplayRole) : role);
    }
    return QVariant();
}

bool CTreeViewModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    const bool result = m_pRootItem->SetHeaderData(section, role, value);
    if (result)
    {
        emit headerDataChanged(orientation, section, section);
    }
    return result;
}

bool CTreeViewModel::insertRows(int position, int rows, const QModelIndex& parent)
{
    CTreeViewItem* parentItem = GetItem(parent);
    if (position < 0 || position > parentItem->ChildCount() || rows < 0)
    {
        return false;
    }
    if (rows == 0)
    {
        return true;
    }
    beginInsertRows(parent, position, position + rows - 1);
    const bool result = parentItem->InsertChildren(position, rows, m_pRootItem->ColumnCount());
    endInsertRows();
    ExpandInView(position, parent);
    return result;
}

bool CTreeViewModel::insertRow(CTreeViewItem* item, int position, const QModelIndex& parent)
{
    CTreeViewItem* parentItem = GetItem(parent);
    if (item == nullptr || position < 0 || position > parentItem->ChildCount())
    {
        delete item;
        return false;
    }
    beginInsertRows(parent, position, position);
    item->SetParent(parentItem);
    const bool result = parentItem->InsertChild(position, item);
    endInsertRows();
    ExpandInView(position, parent);
    return result;
}

bool CTreeViewModel::insertRows(int position, const QList<CTreeViewItem*>& items, const QModelIndex& parent)
{
    CTreeViewItem* parentItem = GetItem(parent);
    const bool hasNull = std::any_of(items.begin(), items.end(), [](CTreeViewItem* item) { return item == nullptr; });
    if (position < 0 || position > parentItem->ChildCount() || hasNull)
    {
        qDeleteAll(items);
        return false;
    }
    if (items.isEmpty())
    {
        return true;
    }
    beginInsertRows(parent, position, position + int(items.size()) - 1);
    const bool result = parentItem->InsertChilds(position, items);
    endInsertRows();
    return result;
}

bool CTreeViewModel::insertColumns(int position, int columns, const QModelIndex& parent)
{
    if (position < 0 || position > m_pRootItem->ColumnCount() || columns < 0)
    {
        return false;
    }
    if (columns == 0)
    {
        return true;
    }
    beginInsertColumns(parent, position, position + columns - 1);
    const bool result = m_pRootItem->InsertColumns(position, columns);
    endInsertColumns();
    return result;
}

bool CTreeViewModel::removeRows(int position, int rows, const QModelIndex& parent)
{
    if (rows <= 0 || position < 0 || position + rows > rowCount(parent))
    {
        return false;
    }
    beginRemoveRows(parent, position, position + rows - 1);
    const bool result = GetItem(parent)->RemoveChildren(position, rows);
    endRemoveRows();
    return result;
}

bool CTreeViewModel::removeColumns(int position, int columns, const QModelIndex& parent)
{
    if (position < 0 || columns <= 0 || position + columns > m_pRootItem->ColumnCount())
    {
        return false;
    }
    beginRemoveColumns(parent, position, position + columns - 1);
    const bool result = m_pRootItem->RemoveColumns(position, columns);
    endRemoveColumns();
    if (m_pRootItem->ColumnCount() == 0)
    {
        removeRows(0, rowCount(), QModelIndex());
    }
    return result;
}

Qt::ItemFlags CTreeViewModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return m_pRootItem->GetFlags(-1);
    }
    return GetItem(index)->GetFlags(index.column());
}

void CTreeViewModel::Clear()
{
    removeRows(0, m_pRootItem->ChildCount(), QModelIndex());
    beginResetModel();
    endResetModel();
}

void CTreeViewModel::ExpandInView(int position, const QModelIndex& parent)
{
    if (m_pView != nullptr)
    {
        m_pView->expand(index(position, 0, parent));
    }
}

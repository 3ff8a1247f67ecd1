#include "TreeView.h"

#include <QMouseEvent>

namespace {
bool HasState(const QModelIndex& index)
{
    return index.data(Qt::CheckStateRole).isValid();
}

uint StateOf(const QModelIndex& index)
{
    const QVariant value = index.data(Qt::CheckStateRole);
    return value.isValid() ? value.toUInt() : 0U;
}
}  // namespace

CTreeView::CTreeView(QWidget* parent) : CTableView(parent)
{
    setIndentation(16);
    setRootIsDecorated(true);
    m_pConnectedModel = model();
    if (m_pConnectedModel != nullptr)
    {
        connect(m_pConnectedModel.data(), &QAbstractItemModel::dataChanged, this, &CTreeView::OnDataChanged);
    }
}

void CTreeView::setModel(QAbstractItemModel* model)
{
    if (m_pConnectedModel != nullptr)
    {
        disconnect(m_pConnectedModel.data(), &QAbstractItemModel::dataChanged, this, &CTreeView::OnDataChanged);
    }
    m_pConnectedModel = model;
    if (model != nullptr)
    {
        connect(model, &QAbstractItemModel::dataChanged, this, &CTreeView::OnDataChanged);
    }
    CTableView::setModel(model);
}

QModelIndex CTreeView::InsertRow(const QModelIndex& reference, const QString& /*text*/, QIcon /*icon*/)
{
    QAbstractItemModel* model = this->model();
    if (model == nullptr)
    {
        return QModelIndex();
    }
    QModelIndex ref = reference;
    if (!ref.isValid())
    {
        if (model->columnCount() == 0)
        {
            model->insertColumns(0, 1);
        }
        ref = model->index(model->rowCount() - 1, 0);
    }
    const int row = ref.isValid() ? ref.row() + 1 : 0;
    const QModelIndex parent = ref.isValid() ? ref.parent() : QModelIndex();
    if (!model->insertRows(row, 1, parent))
    {
        return QModelIndex();
    }
    return model->index(row, 0, parent);
}

void CTreeView::RemoveRow(const QModelIndex& index)
{
    if (index.isValid() && model() != nullptr)
    {
        model()->removeRows(index.row(), 1, index.parent());
    }
}

QModelIndex CTreeView::SelectedModeIndex() const
{
    return selectionModel() != nullptr ? selectionModel()->currentIndex() : QModelIndex();
}

bool CTreeView::WriteIndexData(QModelIndex& index, const QVariant& value, int role)
{
    QAbstractItemModel* model = this->model();
    if (!index.isValid() || model == nullptr)
    {
        return false;
    }
    if (index.column() >= model->columnCount())
    {
        model->insertColumns(index.column(), 1);
    }
    if (!model->hasIndex(index.row(), index.column(), index.parent()))
    {
        return false;
    }
    return model->setData(index, value, role);
}

void CTreeView::SetText(QModelIndex& index, const QString& text)
{
    WriteIndexData(index, text, Qt::EditRole);
}

void CTreeView::SetCheckState(QModelIndex& index, bool checked)
{
    WriteIndexData(index, checked ? int(Qt::Checked) : int(Qt::Unchecked), Qt::CheckStateRole);
}

int CTreeView::GetExpandState() const
{
    QAbstractItemModel* model = this->model();
    if (model == nullptr)
    {
        return 1;
    }
    const int rows = model->rowCount();
    int expanded = 0;
    for (int row = 0; row < rows; ++row)
    {
        if (isExpanded(model->index(row, 0)))
        {
            ++expanded;
        }
    }
    if (expanded == 0)
    {
        return 0;
    }
    return expanded == rows ? 2 : 1;
}

void CTreeView::SetChildren(const QModelIndex& index, uint state, bool onlyDiffering)
{
    QAbstractItemModel* model = this->model();
    const int rows = model->rowCount(index);
    for (int row = 0; row < rows; ++row)
    {
        const QModelIndex child = model->index(row, 0, index);
        if (!HasState(child) || (onlyDiffering && StateOf(child) == state))
        {
            continue;
        }
        model->setData(child, int(state), Qt::CheckStateRole);
    }
}

void CTreeView::OnDataChanged(const QModelIndex& index)
{
    QAbstractItemModel* model = this->model();
    if (index.model() == nullptr || model == nullptr || !HasState(index))
    {
        return;
    }
    const uint state = StateOf(index);
    const QModelIndex parent = index.parent();
    if (!parent.isValid() || parent.model() == nullptr)
    {
        if (state == 2 || state == 0)
        {
            SetChildren(index, state, true);
        }
    }
    else if (state == 2)
    {
        if (HasState(parent) && StateOf(parent) != 2)
        {
            // A partially checked child counts as partial, never as unchecked.
            bool anyBelow = false;
            bool anyMarked = false;
            const int rows = model->rowCount(parent);
            for (int row = 0; row < rows; ++row)
            {
                const uint childState = StateOf(model->index(row, 0, parent));
                anyBelow = anyBelow || childState < 2;
                anyMarked = anyMarked || childState == 2 || childState == 1;
            }
            const int parentState = !anyBelow ? 2 : (anyMarked ? 1 : 0);
            model->setData(parent, parentState, Qt::CheckStateRole);
            SetChildren(index, 2, false);
        }
        else if (StateOf(parent) == 2)
        {
            SetChildren(index, 2, false);
        }
    }
    else if (state == 0)
    {
        if (StateOf(parent) != 0)
        {
            bool anyMarked = false;
            const int rows = model->rowCount(parent);
            for (int row = 0; row < rows; ++row)
            {
                const uint childState = StateOf(model->index(row, 0, parent));
                anyMarked = anyMarked || childState == 2 || childState == 1;
            }
            if (HasState(parent))
            {
                model->setData(parent, anyMarked ? 1 : 0, Qt::CheckStateRole);
            }
        }
        SetChildren(index, 0, false);
    }
    viewport()->update();
}

void CTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    // The table view's button and release signals are not wanted here.
    QTreeView::mouseReleaseEvent(event);
    const QModelIndex current = currentIndex();
    if (!current.isValid())
    {
        return;
    }
    const QRect row = visualRect(current);
    QRect strip = row;
    strip.setLeft(row.right() - kExpandStripLeft);
    strip.setRight(row.right() - kExpandStripRight);
    if (strip.contains(event->position().toPoint()))
    {
        setExpanded(current, !isExpanded(current));
    }
}

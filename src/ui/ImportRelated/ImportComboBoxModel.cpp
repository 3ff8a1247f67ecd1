/*
 * Mirrors the top-level rows of a device model into a flat list for a combo box, shifted down by
 * one for the fixed first entry. LoadDeviceModel copies the rows and connects the source's
 * signals, and the three slots then repeat each change at row + 1. The slots carry the names of
 * signals inherited from QAbstractItemModel and hide them inside this class.
 */
#include "ImportComboBoxModel.h"

#include <QDebug>

#include "DeviceModel.h"
#include "TextConvert.h"

CImportComboBoxModel::CImportComboBoxModel() : QStandardItemModel(nullptr)
{
    appendRow(new QStandardItem(tr("All")));
}

bool CImportComboBoxModel::LoadDeviceModel(QAbstractItemModel* source)
{
    if (source == nullptr)
    {
        return false;
    }
    if (m_pSourceModel)
    {
        // Without this, loading the same source twice would handle each of its signals twice.
        disconnect(m_pSourceModel, nullptr, this, nullptr);
    }
    m_pSourceModel = source;
    // Stops at row 1, so the "All" entry survives a reload.
    for (int row = rowCount() - 1; row >= 1; --row)
    {
        removeRow(row);
    }
    for (int row = 0; row < source->rowCount(); ++row)
    {
        appendRow(new QStandardItem(RowText(row)));
    }
    connect(source, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) { dataChanged(topLeft, bottomRight); });
    connect(source, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) { rowsInserted(parent, first, last); });
    connect(source, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex& parent, int first, int last) { rowsRemoved(parent, first, last); });
    return true;
}

QString CImportComboBoxModel::RowText(int row) const
{
    auto* devices = qobject_cast<DeviceModel*>(m_pSourceModel.data());
    tagDevInfo info;
    if (devices != nullptr && devices->GetDeviceInfo(row, &info))
    {
        return qKestrel::ConvertToUnicode(info.Name, sizeof(info.Name), true);
    }
    qDebug("Error: Get DB data error.%s,%d", __FILE__, __LINE__);
    return m_pSourceModel ? m_pSourceModel->index(row, 0).data(Qt::DisplayRole).toString() : QString();
}

void CImportComboBoxModel::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    // Only names of top-level rows are shown, so changes in other columns or in child rows are
    // ignored.
    if (!m_pSourceModel || topLeft.column() != 0 || topLeft.parent().isValid())
    {
        return;
    }
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
    {
        const QModelIndex source = topLeft.sibling(row, 0);
        QStandardItem* own = item(row + 1);
        if (!source.isValid() || own == nullptr)
        {
            break;
        }
        own->setText(source.data(Qt::DisplayRole).toString());
    }
}

void CImportComboBoxModel::rowsInserted(const QModelIndex& parent, int first, int last)
{
    if (!m_pSourceModel || parent.isValid())
    {
        return;
    }
    for (int row = first; row <= last; ++row)
    {
        if (m_pSourceModel->index(row, 0).isValid())
        {
            // Ascending order keeps the offset right: source rows 2 and 3 become combo rows 3 and
            // 4.
            insertRow(row + 1, new QStandardItem(RowText(row)));
        }
    }
}

void CImportComboBoxModel::rowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
    {
        return;
    }
    // The source rows are already gone, so only their numbers are used. Going down keeps the
    // remaining numbers valid: source rows 1 to 2 remove combo row 3, then 2.
    for (int row = last; row >= first; --row)
    {
        if (row + 1 < rowCount())
        {
            removeRow(row + 1);
        }
    }
}

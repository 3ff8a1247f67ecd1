/*
 * Passes construction and edits straight to QStandardItemModel, with no filtering or change
 * between.
 */
#include "StandardItemModel.h"

CStandardItemModel::CStandardItemModel(QObject* parent) : QStandardItemModel(parent) {}

bool CStandardItemModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return QStandardItemModel::setData(index, value, role);
}

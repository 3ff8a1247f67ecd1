/*
 * Compares two alarm rows for the view's sorting: the base proxy's comparison decides first, and a
 * key built from the row's number and start flag settles a tie.
 */
#include "AlarmSortProxy.h"

#include "AlarmModel.h"
#include "AlarmSortRules.h"

namespace {
KestrelAlarm::CRowOrderKey OrderKey(const QAbstractItemModel* model, int row, const QModelIndex& parent)
{
    KestrelAlarm::CRowOrderKey key;
    key.number = model->index(row, CAlarmModel::COL_ID, parent).data(CAlarmModel::kSortRole).toInt();
    key.start = model->index(row, CAlarmModel::COL_PREVIEW, parent).data(CAlarmModel::kStartRole).toBool();
    return key;
}
}  // namespace

CAlarmSortProxy::CAlarmSortProxy(QObject* parent) : QSortFilterProxyModel(parent) {}

bool CAlarmSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Asking in both directions tells a tie from a greater row, so the key below is consulted just
    // when neither cell is less.
    if (QSortFilterProxyModel::lessThan(left, right))
    {
        return true;
    }
    if (QSortFilterProxyModel::lessThan(right, left))
    {
        return false;
    }
    const QAbstractItemModel* model = left.model();
    return KestrelAlarm::TieLess(OrderKey(model, left.row(), left.parent()),
                                 OrderKey(model, right.row(), right.parent()));
}

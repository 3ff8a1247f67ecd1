#pragma once
// The sort and filter proxy of the alarm list: the sort role of the clicked column first, then the
// row order of AlarmSortRules.h for equal cells, so that a new row lands where a full sort puts it.
//
// Threads: GUI thread.

#include <QSortFilterProxyModel>

class CAlarmSortProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CAlarmSortProxy(QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

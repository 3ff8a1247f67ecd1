#include "LddpItemModel.h"

#include <QTreeView>

#include "LddpRules.h"

bool CIpStandardItem::operator<(const QStandardItem& other) const
{
    return KestrelLddp::IpLess(text(), other.text());
}

QtLddpItemModel::QtLddpItemModel(bool withSafeStatus, QTreeView* parent) : QStandardItemModel(0, COLUMN_COUNT, parent)
{
    const char* const headers[COLUMN_COUNT] = {
        QT_TR_NOOP("ID"), QT_TR_NOOP("Be Added"), QT_TR_NOOP("Device Type"),   QT_TR_NOOP("Safe Status"),
        QT_TR_NOOP("IP"), QT_TR_NOOP("Port"),     QT_TR_NOOP("Serial Number"), QT_TR_NOOP("Start Time")};
    for (int column = 0; column < COLUMN_COUNT; ++column)
    {
        if (column == COLUMN_SAFE_STATUS && !withSafeStatus)
        {
            continue;
        }
        setHeaderData(column, Qt::Horizontal, tr(headers[column]));
        setHeaderData(column, Qt::Horizontal, QVariant(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
}

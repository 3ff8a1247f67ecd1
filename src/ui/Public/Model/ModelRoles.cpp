#include "ModelRoles.h"

#include <QStandardItem>
#include <QStandardItemModel>

#include "InputCheck.h"

namespace qKestrel {
QStandardItem* NewCell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

void SetHeaderLabels(QStandardItemModel* model, const QStringList& labels)
{
    model->setColumnCount(static_cast<int>(labels.size()));
    for (int column = 0; column < labels.size(); ++column)
    {
        model->setHeaderData(column, Qt::Horizontal, labels.at(column), Qt::DisplayRole);
        model->setHeaderData(column, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
    }
}

QString AddressSortKey(const QString& address)
{
    return ParseIp4(address) ? IPToFullString(address) : address;
}

QStandardItem* NewAddressCell(const QString& address)
{
    QStandardItem* item = NewCell(address);
    item->setData(AddressSortKey(address), kAddressSortRole);
    return item;
}
}  // namespace qKestrel

#pragma once
// What every shared item model of the client has in common: the item data roles (the item kinds of
// the group trees and their role are in ItemType.h), non-editable cells, the column headers and the
// sort key of address columns.
//
// Threads: GUI thread (the helpers build items and header values of GUI-thread models).

#include <QString>
#include <QStringList>
#include <Qt>

#include "ItemType.h"

class QStandardItem;
class QStandardItemModel;

namespace qKestrel {
// Column 0 of the device and NVR models: a boolean inverted on every login, logout and refresh (a
// sure dataChanged for the row). In the combo-box models: the key of the row's group or camera
// entry, -1 for the catch-all row.
constexpr int kChangeToggleRole = Qt::UserRole;
// The user model: the user's key, -1 for the "All User" row.
constexpr int kUserKeyRole = Qt::UserRole + 1;
// kItemTypeRole (ItemType.h), besides the item kind of the group-based models, holds the device
// model's activation flag on column 0: 1 activated, 0 the device said it is not.
// Address columns: the key the list pages sort them by.
constexpr int kAddressSortRole = Qt::UserRole + 202;
// Every header label: left-aligned and vertically centred (129).
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// A cell that shows the text and cannot be edited.
QStandardItem* NewCell(const QString& text = QString());
// Sets the column count to the labels' count and gives each column its label and kHeaderAlignment.
void SetHeaderLabels(QStandardItemModel* model, const QStringList& labels);
// An IPv4 address with every part zero-padded to three digits; any other text as it stands.
QString AddressSortKey(const QString& address);
// An address cell: the text with its sort key.
QStandardItem* NewAddressCell(const QString& address);
}  // namespace qKestrel

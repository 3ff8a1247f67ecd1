#pragma once
// What the e-map page's sources share: the right its edit mode and edit commands need, and the
// item kind of a row of the group tree.
//
// Threads: GUI thread only.

#include <QModelIndex>

#include "ItemType.h"
#include "PrivilegeCheck.h"

namespace KestrelEmapPage {
// "Emap Parameter Configuration".
inline constexpr auto kEmapRight = static_cast<Kestrel::tagPermissionData::PermissionType>(402);

// The row's item kind (qKestrel::ITEM_GROUP, ITEM_EMAP, ITEM_STREAM, ...).
inline int KindOf(const QModelIndex& index)
{
    return index.data(qKestrel::kItemTypeRole).toInt();
}
}  // namespace KestrelEmapPage

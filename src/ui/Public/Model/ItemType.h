#pragma once
// The item kinds of the group-based models, kept on every item under kItemTypeRole.

#include <Qt>

namespace qKestrel {
enum ItemType
{
    ITEM_GROUP = 0,
    ITEM_STREAM = 1,
    ITEM_CLIPS = 2,      // "Local Clips" of the live-view tree
    ITEM_SNAPSHOTS = 3,  // "SnapShots" of the live-view tree
    ITEM_EMAP = 4,
};

constexpr int kItemTypeRole = Qt::UserRole + 100;
}  // namespace qKestrel

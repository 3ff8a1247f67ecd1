#pragma once
// The rules of the NVR page that need no widget: which page buttons a user and a selection allow,
// the row made current after a removal, the status page's device type. The add and modify NVR
// dialog's field checks are in DeviceEntryRules.h, beside the device dialog's.
//
// Threads: stateless and pure; any thread.

#include <QString>

#include "GroupMgr.h"

namespace KestrelNvr {
// NVR management, the right every action of the page needs.
constexpr int kRightNVRManagement = 303;
constexpr int kMaxNVRs = Kestrel::tagDeviceLimits::kNVRs;

struct tagNvrPageButtons
{
    bool add = false;
    bool modify = false;
    bool remove = false;
    bool config = false;
    bool online = false;
};

tagNvrPageButtons NvrPageButtons(bool mayManage, int selectedRows);
// The proxy row current after removing `removed` rows; `singleRow` the row when one was removed.
int RowAfterRemoval(int removed, int singleRow);

// The status page's device type: its name from the device-type table, the number for a type the
// table does not know.
QString DeviceTypeText(unsigned deviceType);
}  // namespace KestrelNvr

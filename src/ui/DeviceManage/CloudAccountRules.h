#pragma once
// The rules of the add dialog's cloud pages that need no widget: the region items of the combo box
// and the discovery record handed to the batch worker for one cloud device.
//
// Threads: any; pure functions.

#include <QList>
#include <QPair>
#include <QString>

#include <vector>

#include "OpenAPIRequestMgr.h"
#include "UiLddpDeviceInfo.h"

namespace KestrelDeviceManage {
// The region ID of the combo box when the token store holds none.
constexpr int kDefaultRegionId = 314;
// Texts of a cloud record: serial (the domain) and name at most 63 bytes, the address at most 15.
constexpr int kCloudTextBytes = 63;
constexpr int kCloudAddressBytes = 15;

// One item per distinct region name (the first region of a name wins), names in ascending order;
// each item is the name and the region ID.
QList<QPair<QString, unsigned>> CloudRegionItems(const std::vector<Kestrel::tagAreaInfo>& areas);

// A zeroed record holding the domain as serial number, the address, the low 16 bits of the port
// and the name, each converted to the core's 8-bit text, cut to its bound and terminated.
UiLDDP_DEVICE_INFO CloudDeviceRecord(const QString& name, const QString& address, unsigned port, const QString& domain);
}  // namespace KestrelDeviceManage

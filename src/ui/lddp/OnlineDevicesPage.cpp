#include "OnlineDevicesPage.h"

#include <QCoreApplication>

#include "PlaceholderPage.h"
#include "PushButton.h"
#include "QtLddp.h"
#include "ViewStoregeManager.h"

namespace KestrelLddp {
void RegisterOnlineDevicesPage()
{
    CViewStoregeManager::SetPageMaker(kDvrManagementPage, &MakeOnlineDevicesPage);
}

CBaseFrame* MakeOnlineDevicesPage()
{
    auto* page = new CPlaceholderPage(kDvrManagementPage);
    CPushButton* button = page->AddButton(QCoreApplication::translate("CDeviceManagement", "Show online devices"));
    QObject::connect(button, &QPushButton::clicked, page, [page] { ShowOnlineDevices(page); });
    return page;
}

void ShowOnlineDevices(QWidget* parent)
{
    QtLddp dialog(QtLddp::FILTER_DEVICE, parent);
    dialog.SetTitle(QCoreApplication::translate("CDeviceManagement", "Online Device"));
    // The selected devices are added by the device page, which this placeholder stands in for.
    dialog.exec();
}
}  // namespace KestrelLddp

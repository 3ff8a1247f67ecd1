// A new user changes the PTZ settings of the emulator's PTZ camera from its live window, end to
// end: the client's own start-up in a fresh program folder against kestrel-devsim as a process of
// its own. In one run:
//   1. the super user registered, DVR-Lobby added through the guide;
//   2. Tools, DVR Management: IPC-Yard-PTZ added with "Import to Group";
//   3. Main View opened and the camera's group started: "Yard PTZ" plays in a window;
//   4. the window's menu, "Camera Configure": the settings view shows the camera;
//   5. the PTZ page: protocol and address changed, saved;
//   6. another camera chosen, then the PTZ camera again: its PTZ page shows the saved values;
//   7. the client closed through its title bar.
// Every wait is bounded; a screenshot per step goes to build/e2e/camera-settings/.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <cstdio>

#include "AddDvrDialog.h"
#include "CameraSettingsSteps.h"
#include "DeviceManage.h"
#include "GroupComboBox.h"
#include "GroupModel.h"
#include "MainWindow.h"
#include "ModelManager.h"
#include "PageShell.h"
#include "PreviewPlayWnd.h"
#include "Singleton.h"
#include "StreamConfig.h"
#include "WalkDriver.h"
#include "WalkExpect.h"
#include "WindowTitle.h"

namespace {
using namespace KestrelE2E;
using namespace KestrelE2E::CameraSettings;

const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Admin12345");
const QString kDvr = QStringLiteral("DVR-Lobby");
const QString kCamera = QStringLiteral("IPC-Yard-PTZ");
const QString kAddress = QStringLiteral("42");
constexpr int kProtocol = 3;  // VISCA

CDeviceManage* DvrManagement()
{
    return dynamic_cast<CDeviceManage*>(Page(CDeviceManage::kPageType));
}

bool SettingsShow(const QString& camera)
{
    CStreamConfig* view = Settings();
    return view != nullptr && view->isVisible() && view->IsActive() && !view->CurrentStream().IsEmpty() &&
           QString::fromStdString(view->CurrentStream()->GetName()).startsWith(camera);
}

// The "Camera Configure" entry of the open popup menu; null when none is open.
QAction* ConfigureEntry()
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->isVisible())
    {
        return nullptr;
    }
    for (QAction* action : menu->actions())
    {
        if (action->text() == QLatin1String("Camera Configure") && action->isEnabled())
        {
            return action;
        }
    }
    return nullptr;
}

bool PtzPageShows(int protocol, const QString& address)
{
    CStreamConfig* view = Settings();
    return view != nullptr && view->CurrentPage() == 8 &&
           view->Form().m_pcomboBox_PTZ_Protocol->currentData().toInt() == protocol &&
           view->Form().m_plineEdit_PTZ_Address->text() == address;
}

bool Build(CWalk& walk, CWalkClient& client, QString* error)
{
    if (!AddFirstStartSteps(walk, client, kDvr, kUser, kPassword, error))
    {
        return false;
    }
    ListedDevice device;
    if (!FindListed(QString::fromStdString(client.Emulator().Listing()), kCamera, device))
    {
        *error = QStringLiteral("the emulator's listing names no %1 with a login").arg(kCamera);
        return false;
    }
    // 2. The PTZ camera through DVR Management.
    walk.Add({"the control panel after the guide",
              [] { return ControlPanelShown(); },
              [] { TriggerTitleMenu(CWindowTitle::MENU_DVR_MANAGEMENT); },
              "2-guide-finished",
              {},
              {}});
    walk.Add({"the DVR Management page",
              [] { return DvrManagement() != nullptr && DvrManagement()->isVisible(); },
              [] { PostClick(DvrManagement()->Form().m_pAddBtn); },
              QString(),
              {},
              {}});
    walk.Add({"the add device dialog over DVR Management",
              [] { return ActiveModal<CAddDvrDialog>() != nullptr; },
              [device] { AddDeviceByAddress(device, kCamera); },
              QString(),
              {"CAddDvrDialog"},
              {}});
    walk.Add({"the PTZ camera in its group",
              [] {
                  const QModelIndex group = RowNamed(Groups(), kCamera);
                  return VisibleActiveModal() == nullptr && group.isValid() && Groups()->rowCount(group) == 1;
              },
              // Back to the control panel's tab.
              [] { qKestrel::GetPageStore()->ShowView(1); },
              "3-dvr-management",
              {"CAddDvrDialog"},
              {"Import succeed!"}});
    // 3. Main View: the group's camera plays.
    AddOpenGroupInMainViewSteps(walk, kCamera);
    // 4. The window's menu opens the settings view on its camera.
    walk.Add({"Yard PTZ playing in a window",
              [] { return LiveWindow() != nullptr; },
              [] { OpenContextMenu(LiveWindow()); },
              "4-live",
              {},
              {}});
    walk.Add({"the window's menu with Camera Configure",
              [] { return ConfigureEntry() != nullptr; },
              [] {
                  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                    menu->actionGeometry(ConfigureEntry()).center());
              },
              "5-menu",
              {},
              {}});
    walk.Add({"the settings view on the PTZ camera",
              [] { return SettingsShow(kCamera); },
              [] { PostClick(Settings()->Form().btnPTZ); },
              "6-settings",
              {},
              {}});
    // 5. The PTZ page: protocol and address, saved.
    walk.Add({"the PTZ page with the device's protocols",
              [] {
                  CStreamConfig* view = Settings();
                  return view->CurrentPage() == 8 && view->Form().m_pcomboBox_PTZ_Protocol->count() == 4;
              },
              [] {
                  auto& form = Settings()->Form();
                  form.m_pcomboBox_PTZ_Protocol->setCurrentIndex(form.m_pcomboBox_PTZ_Protocol->findData(kProtocol));
                  TypeInto(form.m_plineEdit_PTZ_Address, kAddress);
              },
              "7-ptz-page",
              {},
              {}});
    walk.Add({"protocol and address changed",
              [] { return PtzPageShows(kProtocol, kAddress); },
              [] { PostClick(Settings()->Form().m_pbtnPTZSave); },
              "8-changed",
              {},
              {}});
    walk.Add({"the save reported",
              [] {
                  return Settings()->PtzPage().State().Device().wDecoderType == kProtocol &&
                         Settings()->PtzPage().State().Device().wDecoderAddress == kAddress.toUInt();
              },
              [] { ChooseCamera(kDvr, 0); },
              "9-saved",
              {},
              {"Save successful."}});
    // 6. Another camera, then the PTZ camera again.
    walk.Add({"another camera shown",
              [] { return SettingsShow(kDvr); },
              [] { ChooseCamera(kCamera, 0); },
              "10-other-camera",
              {},
              {"Save successful."}});
    walk.Add({"the PTZ camera's saved values",
              [] { return SettingsShow(kCamera) && PtzPageShows(kProtocol, kAddress); },
              [] { QuitThroughTitleBar(); },
              "11-values-back",
              {},
              {"Save successful."}});
    walk.Add({"the quit question",
              [] { return QuitQuestionShown(); },
              [] { ConfirmQuit(); },
              QString(),
              {"CBaseDialog"},
              {}});
    return true;
}
}  // namespace

TEST(CameraSettingsWalk, NewUserChangesThePtzSettingsFromTheLiveWindow)
{
    CWalkClient client(QStringLiteral("camera-settings"));
    std::string error;
    ASSERT_TRUE(client.Prepare(&error)) << error;
    CWalk walk(client.Shots());
    walk.AllowModalThroughout(QStringLiteral("CGuideDialog"));
    QString failure;
    ASSERT_TRUE(Build(walk, client, &failure)) << failure.toStdString();
    ExpectWalkRan(client, walk, "Camera settings walk");
}

// Stages 1 to 3: the first start, DVR Management and Camera Import.

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTest>

#include <iterator>
#include <memory>

#include "ActiveDeviceDialog.h"
#include "AddDvrDialog.h"
#include "AllPagesWalk.h"
#include "BaseFrame.h"
#include "DeviceManage.h"
#include "DeviceModel.h"
#include "GroupInfoWnd.h"
#include "GroupModel.h"
#include "GroupTreeView.h"
#include "ImportDevTree.h"
#include "ImportGroupWidget.h"
#include "ImportStream.h"
#include "LiveViewSteps.h"
#include "PicLabelList.h"
#include "PictureGroup.h"
#include "RemoteConfigPanel.h"
#include "WindowTitle.h"

namespace KestrelE2E::AllPages {
namespace {
using Frame = qKestrel::struFrameTypeData;

// The devices stage 2 adds by IP and stage 3 puts into the second group, with their cameras.
struct Camera
{
    // Has to match the name in the emulator's listing exactly: it is looked up there, typed in
    // when the device is added, and later searched for in the device table and in the import
    // page's device box.
    const char* device;
    // The name the device itself gives its channel. It is used only by the last import step, which
    // expects device and channel joined by an underscore, such as IPC-Gate_Gate.
    const char* channel;
};
// The order matters for the first entry: kCameras[0] is the row clicked once IPC-New is activated,
// and the configuration steps after that expect the window and serial number of IPC-Gate.
const Camera kCameras[] = {{"IPC-Gate", "Gate"}, {"IPC-Yard-PTZ", "Yard PTZ"}, {"IPC-Fisheye", "Hall fisheye"}};
const QString kInactive = QStringLiteral("IPC-New");
// The first password IPC-New is given.
const QString kNewPassword = QStringLiteral("Kestrel-New42");
// The device's address and the message run together with no separator, and the activation step
// looks for the whole text among the notices seen, so it has to match to the letter.
const QString kActivated = QStringLiteral("127.0.0.1The device is activated.");

CDeviceManage* DevicePage()
{
    auto* page = dynamic_cast<CDeviceManage*>(Page(Frame::FRAME_DEVICE));
    // A page that exists but is hidden counts as absent, so a null result means that DVR
    // Management is not what the user sees now.
    return page != nullptr && page->isVisible() ? page : nullptr;
}

CImportStream* ImportPage()
{
    auto* page = dynamic_cast<CImportStream*>(Page(Frame::FRAME_IMPORT));
    return page != nullptr && page->isVisible() ? page : nullptr;
}

// The device's row in the page's table (first column); invalid when it is not listed.
QModelIndex DeviceRow(const QString& name)
{
    // The index belongs to the proxy model. It has to be mapped to the source before it is handed
    // to DeviceModel, because sorting and filtering can give the same device another row there.
    return DevicePage() != nullptr ? RowNamed(DevicePage()->ProxyModel(), name) : QModelIndex();
}

QString DeviceCell(const QString& name, int column)
{
    // A device that is not listed gives an empty string. A test that a cell equals some text then
    // fails as wanted, but a test that it differs succeeds even for a missing row and needs a
    // second condition beside it.
    const QModelIndex row = DeviceRow(name);
    return row.isValid() ? row.siblingAtColumn(column).data().toString() : QString();
}

// Listed with its address, logged in and shown online.
bool ListedOnline(const QString& name)
{
    const QModelIndex row = DeviceRow(name);
    if (!row.isValid())
    {
        return false;
    }
    // A valid row already proves that the page is visible, since DeviceRow returns an invalid
    // index otherwise; that is why DevicePage() is used here without a null check.
    auto* model = qobject_cast<DeviceModel*>(DevicePage()->ProxyModel()->sourceModel());
    const Kestrel::CHandle<Kestrel::CDevice> device =
        model != nullptr ? model->GetDevice(DevicePage()->ProxyModel()->mapToSource(row))
                         : Kestrel::CHandle<Kestrel::CDevice>();
    // Being logged in is not enough: the address cell must match as well, and the network status
    // cell must have an empty tooltip, which is what this check takes as online.
    return !device.IsEmpty() && device->IsLogin() && DeviceCell(name, DeviceModel::COLUMN_ADDRESS) == "127.0.0.1" &&
           row.siblingAtColumn(DeviceModel::COLUMN_NET_STATUS).data(Qt::ToolTipRole).toString().isEmpty();
}

// The listing's line of an inactive device: its address and port, no login.
bool FindInactive(const QString& listing, const QString& name, ListedDevice& device)
{
    // The name is escaped so that its characters are matched literally, and the white space after
    // it keeps IPC-New from matching a longer name such as IPC-New2. MultilineOption lets the line
    // start match at each line of the listing, not only at its beginning. Group 1 is the address
    // and group 2 the port.
    const QRegularExpression line(
        QStringLiteral("^\\s*%1\\s.*\\s(127\\.0\\.0\\.1):(\\d+)\\s.*\\(inactive").arg(QRegularExpression::escape(name)),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(listing);
    if (!match.hasMatch())
    {
        return false;
    }
    // A device out of the box has the user "admin" without a password.
    device = {match.captured(1), match.captured(2), QStringLiteral("admin"), QString()};
    return true;
}

// A step that fails the walk with the text as soon as it is reached.
void AddListingFailure(CWalk& walk, const QString& text)
{
    CWalk* failing = &walk;
    // The failure sits in the condition, so it is raised when the walk gets to this step and not
    // while the stage is still queuing steps. Returning false keeps the condition unmet, and the
    // empty action has nothing to do.
    walk.Add({"the devices of the emulator's listing",
              [failing, text] {
                  failing->Fail(text);
                  return false;
              },
              [] {},
              QString(),
              {},
              {}});
}

// The device configuration window shown now; null when none is.
RemCfg::CRemoteConfigPanel* ConfigPanel()
{
    // The window is searched for among all widgets of the application, so the result does not
    // depend on its parent. Hidden panels are passed over, which lets a closed window count as
    // gone even while its object still exists.
    for (QWidget* widget : QApplication::allWidgets())
    {
        auto* panel = qobject_cast<RemCfg::CRemoteConfigPanel*>(widget);
        if (panel != nullptr && panel->isVisible())
        {
            return panel;
        }
    }
    return nullptr;
}

bool DevicePageIdle()
{
    // The page is tested first because the last term dereferences it. An enabled Add button alone
    // would not do: a modal dialog could still be open above the page.
    return DevicePage() != nullptr && VisibleActiveModal() == nullptr && DevicePage()->Form().m_pAddBtn->isEnabled();
}

// Queues three steps: open the dialog from an idle page, fill it in, then wait until it is gone
// and the caller's condition holds. The condition is passed in because the outcome differs: the
// cameras must be online, while IPC-New can only be listed as inactive at first.
void AddDeviceSteps(Context& context, const ListedDevice& device, const QString& name, const QString& shot,
                    const std::function<bool()>& listed)
{
    CWalk& walk = context.walk;
    walk.Add({QStringLiteral("DVR Management before adding %1").arg(name),
              [] { return DevicePageIdle(); },
              [] { PostClick(DevicePage()->Form().m_pAddBtn); },
              QString(),
              {},
              {}});
    walk.Add({QStringLiteral("the add dialog for %1").arg(name),
              [] { return ActiveModal<CAddDvrDialog>() != nullptr; },
              [device, name] { AddDeviceByAddress(device, name, false); },
              QString(),
              {"CAddDvrDialog"},
              {}});
    // The lambda copies the condition. The caller passes a temporary that is gone long before the
    // walk runs this step, so a captured reference would dangle.
    walk.Add({QStringLiteral("%1 listed").arg(name),
              [listed] { return VisibleActiveModal() == nullptr && listed(); },
              [] {},
              shot,
              {"CAddDvrDialog"},
              {}});
}

// The combo entry of the import page that shows only that device's pictures; -1 when none.
int DeviceEntry(const QString& device)
{
    // The result is -1 both when the page is not shown and when the box has no such entry. Callers
    // treat entry 0 as no device too, so only values from 1 up count.
    return ImportPage() != nullptr ? ImportPage()->Form().m_pComboBoxDevice->findText(device) : -1;
}

// The thumbnails of the device the import page shows alone.
QList<CPicLabel*> ShownThumbnails(const QString& device)
{
    QList<CPicLabel*> labels;
    // Device entries start at 1 in the box but at 0 in the tree, so entry 3 is row 2. A missing
    // device gives -2 and entry 0 gives -1, and both are turned away by the row check below.
    const int row = DeviceEntry(device) - 1;
    CImportDevTree* tree = ImportPage() != nullptr ? ImportPage()->Form().m_pDeviceTree : nullptr;
    CPicLabelList* list = nullptr;
    // The order of the terms matters. ShownDevice() must equal the row, so nothing is returned
    // until the page has switched to this device; the size check comes before the group number is
    // read; the lookup that fills in the list comes last.
    if (tree != nullptr && row >= 0 && tree->ShownDevice() == row && row < tree->GroupNumbers().size() &&
        tree->PictureGroup()->GetPicListbyLsh(tree->GroupNumbers()[row], &list))
    {
        list->GetPicLabels(&labels);
    }
    return labels;
}

// The camera's thumbnail holds a snapshot the emulator sent (not the sample, not the busy animation).
CPicLabel* EmulatorThumbnail(const Camera& camera)
{
    // Each of these cameras is expected to have one thumbnail. None or several means that the page
    // is not yet in the awaited state, and the null result keeps the step waiting.
    const QList<CPicLabel*> labels = ShownThumbnails(QString::fromLatin1(camera.device));
    if (labels.size() != 1)
    {
        return nullptr;
    }
    CPicLabel* label = labels.first();
    return label->isVisible() && !label->IsAnimating() && !label->GetPicPath().isEmpty() &&
                   label->GetPicPath() != CImportDevTree::SamplePicture() && !label->Picture().isNull()
               ? label
               : nullptr;
}

QModelIndex SecondGroupRow(const Context& context)
{
    CImportGroupWidget* groups = ImportPage() != nullptr ? ImportPage()->Form().m_pImportGroupWidget : nullptr;
    return groups != nullptr ? RowNamed(groups->GroupModel(), context.secondGroup) : QModelIndex();
}

// The names of the second group's cameras in the import page's group tree.
QStringList SecondGroupCameras(const Context& context)
{
    QStringList names;
    const QModelIndex group = SecondGroupRow(context);
    // The group's validity is tested in the loop condition because an invalid index has a null
    // model, which must not be asked for a row count. With no such group the list stays empty.
    for (int row = 0; group.isValid() && row < group.model()->rowCount(group); ++row)
    {
        names << group.model()->index(row, 0, group).data().toString();
    }
    return names;
}
}  // namespace

bool AddFirstStartStage(Context& context, QString* error)
{
    return AddFirstStartSteps(context.walk, context.client, context.dvr, context.user, context.password, error);
}

void AddDeviceManagementStage(Context& context)
{
    CWalk& walk = context.walk;
    // The listing is read once, while the steps are being queued. The addresses and ports taken
    // from it are copied into the steps, so a later change in the emulator would not reach them.
    const QString listing = QString::fromStdString(context.client.Emulator().Listing());
    walk.Add({"the control panel before DVR Management",
              [] { return ControlPanelShown(); },
              [] { OpenFromControlPanel(Frame::FRAME_DEVICE); },
              QString(),
              {},
              {QStringLiteral("Import succeed!")}});
    for (const Camera& camera : kCameras)
    {
        const QString name = QString::fromLatin1(camera.device);
        ListedDevice device;
        if (!FindListed(listing, name, device))
        {
            // The return below leaves the rest of the stage unqueued. Steps already added for
            // earlier cameras still come first, and the walk then fails here with the name of the
            // missing device.
            AddListingFailure(walk, QStringLiteral("the emulator's listing names no %1 with a login").arg(name));
            return;
        }
        AddDeviceSteps(context, device, name, context.Shot(2, name.toLower() + QStringLiteral("-online")),
                       [name] { return ListedOnline(name); });
    }

    // IPC-New is listed as inactive; the page activates it with its first password.
    ListedDevice fresh;
    if (!FindInactive(listing, kInactive, fresh))
    {
        AddListingFailure(walk, QStringLiteral("the emulator's listing names no inactive %1").arg(kInactive));
        return;
    }
    AddDeviceSteps(context, fresh, kInactive, context.Shot(2, QStringLiteral("ipc-new-inactive")),
                   [] { return DeviceCell(kInactive, DeviceModel::COLUMN_SAFE_STATUS) == QLatin1String("Inactive"); });
    walk.Add({"IPC-New selected",
              [] { return DevicePageIdle(); },
              [] { ClickRow(DevicePage()->Form().m_pTreeView, DeviceRow(kInactive)); },
              QString(),
              {},
              {}});
    // The condition uses the page without a null check and relies on the step before it, which
    // found the page visible. It waits for the button to become enabled after the row was clicked.
    walk.Add({"the Activate button for IPC-New",
              [] { return DevicePage()->Form().m_pBtnActive->isEnabled(); },
              [] { PostClick(DevicePage()->Form().m_pBtnActive); },
              QString(),
              {},
              {}});
    walk.Add({"the activation dialog",
              [] { return ActiveModal<CActiveDeviceDialog>() != nullptr; },
              [] {
                  CActiveDeviceDialog* dialog = ActiveModal<CActiveDeviceDialog>();
                  // The password and its confirmation get the same text. The fields are found by
                  // object name, so renaming them in the dialog's form breaks this step.
                  for (const char* field : {"m_pPasswordLEdit", "m_pPasswordVerLEdit"})
                  {
                      TypeInto(dialog->findChild<QLineEdit*>(QLatin1String(field)), kNewPassword);
                  }
                  PostClick(dialog->GetConfirmBtn());
              },
              context.Shot(2, QStringLiteral("activate")),
              {"CActiveDeviceDialog"},
              {}});
    CWalk* seen = &walk;
    // Four conditions are needed together. The status test alone would also pass for an unlisted
    // device, whose cell reads as empty; ListedOnline rules that out and shows that the new
    // password was accepted for a login.
    walk.Add({"IPC-New activated",
              [seen] {
                  // It logs in with its new password.
                  return DevicePageIdle() && seen->NoticesSeen().contains(kActivated) &&
                         DeviceCell(kInactive, DeviceModel::COLUMN_SAFE_STATUS) != QLatin1String("Inactive") &&
                         ListedOnline(kInactive);
              },
              [] { ClickRow(DevicePage()->Form().m_pTreeView, DeviceRow(QString::fromLatin1(kCameras[0].device))); },
              context.Shot(2, QStringLiteral("ipc-new-activated")),
              {"CActiveDeviceDialog", "ChaseDialog"},
              {kActivated}});

    // The configuration window of IPC-Gate.
    walk.Add({"IPC-Gate selected with Config enabled",
              [] {
                  // The current index may lie in any column of the row, so the name is read from
                  // its sibling in column 0. This makes sure that Config opens the window for
                  // IPC-Gate and not for IPC-New, selected before.
                  return DevicePageIdle() && DevicePage()->Form().m_pConfigBtn->isEnabled() &&
                         DevicePage()->Form().m_pTreeView->currentIndex().siblingAtColumn(0).data().toString() ==
                             QLatin1String(kCameras[0].device);
              },
              [] { QTest::mouseClick(DevicePage()->Form().m_pConfigBtn, Qt::LeftButton); },
              QString(),
              {},
              {kActivated}});
    walk.Add(
        {"IPC-Gate's configuration window",
         [] {
             // A visible window is not enough: the step waits until the serial label shows the
             // expected number, so the picture is taken with the device's data in it.
             RemCfg::CRemoteConfigPanel* panel = ConfigPanel();
             auto* serial = panel != nullptr ? panel->findChild<QLabel*>(QStringLiteral("m_pSerialLabel")) : nullptr;
             return serial != nullptr && serial->text() == QLatin1String("KX-IPC2120-0002");
         },
         [] {
             QTest::mouseClick(ConfigPanel()->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn")), Qt::LeftButton);
         },
         context.Shot(2, QStringLiteral("config-window")),
         {},
         {kActivated}});
    walk.Add({"the configuration window closed",
              [] { return ConfigPanel() == nullptr && DevicePageIdle(); },
              [] {},
              QString(),
              {},
              {kActivated}});
}

void AddCameraImportStage(Context& context)
{
    CWalk& walk = context.walk;
    walk.Add({"DVR Management before Camera Import",
              [] { return DevicePageIdle(); },
              [] { TriggerTitleMenu(CWindowTitle::MENU_CAMERA_IMPORT); },
              QString(),
              {},
              {kActivated}});
    walk.Add({"the Camera Import page",
              [] {
                  return ImportPage() != nullptr && VisibleActiveModal() == nullptr &&
                         ImportPage()->Form().m_pImportGroupWidget->Form().m_pAddGroupBtn->isEnabled();
              },
              [] { PostClick(ImportPage()->Form().m_pImportGroupWidget->Form().m_pAddGroupBtn); },
              context.Shot(3, QStringLiteral("camera-import")),
              {},
              {kActivated}});
    const QString group = context.secondGroup;
    walk.Add({"the new group's name dialog",
              [] { return ActiveModal<CGroupInfoWnd>() != nullptr; },
              [group] {
                  CGroupInfoWnd* dialog = ActiveModal<CGroupInfoWnd>();
                  TypeInto(dialog->NameEdit(), group);
                  PostClick(dialog->GetConfirmBtn());
              },
              QString(),
              {"CGroupInfoWnd"},
              {}});
    const Context* shared = &context;
    // The new group must also be the current one, because none of the import steps below selects a
    // group before pressing the import button. The context is held by pointer and so has to
    // outlive the walk's steps.
    walk.Add({"the second group made and current",
              [shared] {
                  const QModelIndex row = SecondGroupRow(*shared);
                  return VisibleActiveModal() == nullptr && row.isValid() &&
                         ImportPage()->Form().m_pImportGroupWidget->CurrentGroupViewIndex().data().toString() ==
                             shared->secondGroup;
              },
              [] {},
              context.Shot(3, QStringLiteral("second-group")),
              {"CGroupInfoWnd"},
              {}});

    // Each camera: its device chosen in the page's list, its thumbnail from the emulator selected
    // and imported into the group.
    int count = 0;
    for (const Camera& camera : kCameras)
    {
        const QString device = QString::fromLatin1(camera.device);
        walk.Add({QStringLiteral("%1 in the device list").arg(device),
                  [device] { return VisibleActiveModal() == nullptr && DeviceEntry(device) > 0; },
                  [device] {
                      QComboBox* combo = ImportPage()->Form().m_pComboBoxDevice;
                      const int target = DeviceEntry(device);
                      // The arrow keys move through the entries as a user would: from entry 0 to
                      // entry 3 takes three presses of Down, from 3 to 1 two of Up. The loop bound
                      // ends the attempt if the keys have no effect.
                      const Qt::Key key = combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up;
                      for (int i = 0; i < combo->count() && combo->currentIndex() != target; ++i)
                      {
                          QTest::keyClick(combo, key);
                      }
                  },
                  QString(),
                  {},
                  {"Import succeed!"}});
        walk.Add({QStringLiteral("%1's thumbnail from the emulator").arg(device),
                  [camera] { return EmulatorThumbnail(camera) != nullptr; },
                  [camera] {
                      // The thumbnail is looked up again instead of being kept from the condition,
                      // so no widget pointer is held from one step to another.
                      QTest::mouseClick(EmulatorThumbnail(camera), Qt::LeftButton);
                      PostClick(ImportPage()->Form().m_pImportSelectBtn);
                  },
                  context.Shot(3, device.toLower() + QStringLiteral("-thumbnail")),
                  {},
                  {"Import succeed!"}});
        // Counted up before the lambda below copies it, so the three steps expect 1, 2 and 3
        // cameras. Capturing it by reference would leave the lambda with a local that no longer
        // exists when the walk runs.
        ++count;
        walk.Add({QStringLiteral("%1 in the second group").arg(device),
                  [shared, count, device] {
                      const QStringList cameras = SecondGroupCameras(*shared);
                      // The filter matches part of a name, so the camera is found whatever the
                      // import adds to the device's name. The total must fit as well, which
                      // catches a camera imported twice or left out.
                      return VisibleActiveModal() == nullptr && cameras.size() == count &&
                             cameras.filter(device).size() == 1;
                  },
                  [] {},
                  QString(),
                  {},
                  {"Import succeed!"}});
    }

    // The cameras take the names the devices give them: the group's "Update Camera Name".
    walk.Add({"the second group with its three cameras",
              [] { return VisibleActiveModal() == nullptr; },
              [shared] {
                  CGroupTreeView* tree = ImportPage()->Form().m_pImportGroupWidget->GroupView();
                  // The row is looked up in the tree's own model, since visualRect needs an index
                  // of the model that the view shows.
                  const QModelIndex row = RowNamed(tree->model(), shared->secondGroup);
                  ClickRow(tree, row);
                  const QPoint at = tree->visualRect(row).center();
                  // The event is posted, not sent, so this action returns before the menu opens; a
                  // menu that runs its own event loop would otherwise hold the walk here. Qt takes
                  // ownership of a posted event and deletes it, hence the plain new.
                  QCoreApplication::postEvent(
                      tree->viewport(),
                      new QContextMenuEvent(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at)));
              },
              context.Shot(3, QStringLiteral("second-group-filled")),
              {},
              {"Import succeed!"}});
    const QString update = QStringLiteral("Update Camera Name");
    walk.Add({"the group's menu",
              [update] { return MenuEntry(update) != nullptr; },
              [update] { PostClickMenuEntry(update); },
              QString(),
              {},
              {"Import succeed!"}});
    walk.Add({"the cameras named by their devices",
              [shared] {
                  const QStringList names = SecondGroupCameras(*shared);
                  // The size is compared first, so the loop below proves an exact set: three names
                  // in the group, with each of the three expected ones among them.
                  if (VisibleActiveModal() != nullptr || names.size() != int(std::size(kCameras)))
                  {
                      return false;
                  }
                  for (const Camera& camera : kCameras)
                  {
                      // The whole name has to match here, for example IPC-Yard-PTZ_Yard PTZ,
                      // unlike the partial match after each import. The step thus waits until the
                      // update has renamed every camera.
                      if (!names.contains(
                              QStringLiteral("%1_%2").arg(QLatin1String(camera.device), QLatin1String(camera.channel))))
                      {
                          return false;
                      }
                  }
                  return true;
              },
              [] { TriggerTitleMenu(CWindowTitle::MENU_CONTROL_PANEL); },
              context.Shot(3, QStringLiteral("camera-names")),
              {},
              {"Import succeed!"}});
}
}  // namespace KestrelE2E::AllPages

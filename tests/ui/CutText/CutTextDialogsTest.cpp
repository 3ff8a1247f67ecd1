// Every dialog of the client at the program's font on a 1024 x 768 screen: no text cut without
// its tool tip, no icon under 12 px. One case per family of dialogs.
#include <gtest/gtest.h>

#include <QTest>

#include <memory>

#include "ActiveDeviceDialog.h"
#include "AddDvrDialog.h"
#include "BroadCastWidget.h"
#include "CustomLayoutEdit.h"
#include "CutTextTestSupport.h"
#include "DeviceDataProcess.h"
#include "EMapAddHotspot.h"
#include "EMapAddMap.h"
#include "EMapAddRegion.h"
#include "EmapModel.h"
#include "GroupMgr.h"
#include "MapFiles.h"
#include "ModelManager.h"
#include "Singleton.h"
#include "EditPatrolDlg.h"
#include "FishEyeDialog.h"
#include "GuideDialog.h"
#include "InformationDlg.h"
#include "InputInfoDlg.h"
#include "PTZControlWnd.h"
#include "StreamStateWnd.h"
#include "UserConfig.h"
#include "UserLoginDialog.h"
#include "WarningDlg.h"

namespace CutTextTest {
namespace {
using KestrelUiTest::CCutTextException;

using CutTextDialogs = CShellScreenTest;

TEST_F(CutTextDialogs, LoginAndLock)
{
    for (auto type : {CUserLoginDialog::LOGIN_START, CUserLoginDialog::LOGIN_SWITCH, CUserLoginDialog::LOGIN_LOCK})
    {
        SCOPED_TRACE(testing::Message() << "login type " << int(type));
        CUserLoginDialog dialog(type, nullptr);
        CheckDialog(&dialog);
    }
}

TEST_F(CutTextDialogs, Guide)
{
    CGuideDialog dialog(nullptr);
    CheckDialog(&dialog);
}

TEST_F(CutTextDialogs, DeviceDialogs)
{
    {
        CAddDvrDialog dialog(Kestrel::CHandle<Kestrel::CDevice>(), nullptr);
        CheckDialog(&dialog);
    }
    {
        Kestrel::tagDeviceData record;
        CActiveDeviceDialog dialog(nullptr, &record);
        dialog.SetTitle(QStringLiteral("Activate"));
        CheckDialog(&dialog, {{"m_pLabelLevel", "picture", "the password strength bars are 70 x 4 segments"}});
    }
}

TEST_F(CutTextDialogs, UserEditor)
{
    CUserConfig dialog(nullptr, nullptr);
    CheckDialog(&dialog);
}

TEST_F(CutTextDialogs, LiveViewDialogs)
{
    {
        CCustomLayoutEdit dialog(nullptr);
        CheckDialog(&dialog);
    }
    {
        CStreamStateWnd dialog(nullptr);
        CheckDialog(&dialog);
    }
    {
        CBroadCastWidget dialog(nullptr);
        CheckDialog(&dialog);
    }
}

// The PTZ panel on each of its pages, the preset name dialog and the patrol point dialog.
TEST_F(CutTextDialogs, PtzPanel)
{
    {
        CPTZControlWnd panel(nullptr, PTZ_TYPE_PREVIEW);
        // The size the live view gives its shared panel.
        panel.resize(205, 390);
        for (int page = 0; page < panel.Form().m_pTabWidget->count(); ++page)
        {
            SCOPED_TRACE(testing::Message() << "page " << page);
            panel.Form().m_pTabWidget->setCurrentIndex(page);
            CheckDialog(&panel);
            Grab(&panel, QStringLiteral("CPTZControlWnd-%1").arg(page));
        }
    }
    {
        CInputInfoDlg dialog(nullptr);
        dialog.SetTitle(QObject::tr("Add Preset"));
        CheckDialog(&dialog);
    }
    {
        CPTZPatrolPointDlg dialog(nullptr, QObject::tr("Add patrol point"));
        CheckDialog(&dialog);
    }
}

// The fisheye expansion dialog with its panel (live and playback), and the patrol point dialog.
TEST_F(CutTextDialogs, FisheyeDialogs)
{
    for (bool playback : {false, true})
    {
        SCOPED_TRACE(playback ? "playback" : "live");
        FishEyeDialog dialog(nullptr, playback);
        dialog.resize(1024, 768);
        CheckDialog(&dialog, {{"btnHideCutWidget", "icon", "the panel's fold bar is a fixed 10 x 39 separator"}});
    }
    {
        EditPatrolDlg dialog(nullptr);
        CheckDialog(&dialog);
    }
}

// The map dialog and the hot spot and hot region dialogs in both modes.
TEST_F(CutTextDialogs, EMapDialogs)
{
    Kestrel::CHandle<Kestrel::CGroup> second = Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->CreateGroup("B");
    ASSERT_FALSE(second.IsEmpty());
    CModelManager* models = Kestrel::CSingleton<CModelManager>::Instance();
    models->Clear();
    models->Init();
    auto* model = qobject_cast<EmapModel*>(models->GetModel(CModelManager::MODEL_EMAP));
    ASSERT_NE(model, nullptr);
    const QModelIndex demo = model->index(0, 0);
    const QModelIndex other = model->index(1, 0);
    const QString plan =
        EmapTestFiles::WritePicture(EmapTestFiles::Folder(QStringLiteral("plans")), QStringLiteral("plan.png"), 800, 600);
    ASSERT_TRUE(model->addMap(demo, plan, QStringLiteral("Lobby floor")));
    ASSERT_TRUE(model->addMap(other, plan, QStringLiteral("Second floor")));
    const QModelIndex camera = model->index(1, 0, demo);
    ASSERT_TRUE(model->CreateHotspot(camera, QStringLiteral("Lobby"), 10, 10, Qt::green, 0));
    {
        CEMapAddMap dialog(nullptr);
        dialog.SetTitle(QStringLiteral("Modify Map"));
        dialog.SetMapName(QStringLiteral("Lobby floor"));
        dialog.SetMapFilePath(plan);
        CheckDialog(&dialog);
    }
    for (bool modify : {false, true})
    {
        SCOPED_TRACE(testing::Message() << (modify ? "modify" : "add"));
        {
            CEMapAddHotspot dialog(nullptr);
            dialog.SetTitle(modify ? QStringLiteral("Modify Hotspot") : QStringLiteral("Add Hotspot"));
            ASSERT_TRUE(dialog.AddCamerasToTable(model, demo, modify ? camera : demo));
            if (modify)
            {
                dialog.ModifyHotspotName(model, camera, QStringLiteral("Lobby"));
            }
            CheckDialog(&dialog, {{"m_pTableCameras/CHeaderView", "Hotspot Color",
                                   "the colour column is given 85 px; its cells show the colour's icon and name"}});
        }
        {
            CEMapAddRegion dialog(nullptr);
            dialog.SetTitle(modify ? QStringLiteral("Modify HotRegion") : QStringLiteral("Add HotRegion"));
            ASSERT_TRUE(dialog.AddMapsToTable(model, other, 0));
            if (modify)
            {
                dialog.SetModifyHotRegion(model->GetMapLSHByIndex(model->index(0, 0, demo)), QStringLiteral("Lobby"));
            }
            CheckDialog(&dialog, {{"m_pTableMaps/CHeaderView", "HotRegion Color",
                                   "the colour column is given 80 px; its cells show the colour's icon and name"}});
        }
    }
}

// A message box with a long text, and a notice.
TEST_F(CutTextDialogs, MessagesAndNotices)
{
    {
        CWarningDlg dialog(nullptr);
        dialog.SetText(QStringLiteral("The configuration file could not be written because the disk is full. Free some "
                                      "space on the disk that holds the program folder and try again."));
        CheckDialog(&dialog);
    }
    {
        CInformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Synchronize time successful."), nullptr);
        ASSERT_NE(CInformationDlg::Current(), nullptr);
        CheckDialog(CInformationDlg::Current());
    }
}
}  // namespace
}  // namespace CutTextTest

// The first run of a new user, end to end: the client's own start-up in a fresh program folder (the
// shipped files only) against the demo devices of kestrel-devsim running as a process of its own.
// Driven by keyboard and mouse on the real widgets, in one run:
//   1. the super user registered in the login dialog;
//   2. in the guide, the demo DVR added by IP with "Import to Group" (address, port and login read
//      from the emulator's printed listing), its group holding a camera per enabled channel, and
//      the guide finished onto the control panel;
//   3. Main View opened, the 2x2 layout picked, the DVR's group started from the resource tree;
//   4. moving pictures in each of the four windows (two screen grabs of a window differ);
//   5. an alarm raised with the emulator's control command, listed in the alarm panel;
//   6. the client closed through its title bar and the quit question, status 0, no window left.
// Every wait is bounded; any message box or notice a step does not expect fails the walk with its
// text. A screenshot per step goes to build/e2e/first-run/ (printed at the end). The steps run on
// the walk driver of tests/e2e/support.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include <cstdio>
#include <vector>

#include "AddDvrDialog.h"
#include "AlarmEvent.h"
#include "AlarmModel.h"
#include "ControlPanelFrame.h"
#include "DeviceManage.h"
#include "DeviceMgr.h"
#include "GroupModel.h"
#include "GuideDialog.h"
#include "MainViewMulit.h"
#include "MainViewSplitLayout.h"
#include "MainviewGroupView.h"
#include "ModelManager.h"
#include "PreviewPlayWnd.h"
#include "SelectCutNum.h"
#include "Singleton.h"
#include "StartupTestSupport.h"
#include "UserLoginDialog.h"
#include "UserMgr.h"
#include "VideoSurface.h"
#include "WalkDriver.h"

namespace {
using namespace Kestrel;
using namespace KestrelE2E;

const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Admin12345");
const QString kDvr = QStringLiteral("DVR-Lobby");

CMainViewMulit* MainViewPage()
{
    return dynamic_cast<CMainViewMulit*>(Page(qKestrel::struFrameTypeData::FRAME_MAIN_VIEW));
}

// The first run's steps and what they find out on the way.
class CFirstRunWalk
{
public:
    CFirstRunWalk(CWalkClient& client, CWalk& walk) : m_client(client), m_walk(walk) {}

    bool Build(QString* error);
    // Whether the playing windows drew with OpenGL (-1 before they played).
    int OpenGL() const { return m_openGL; }

private:
    bool MovingPictures();
    bool AlarmListed();

    CHandle<CDevice> Dvr() const { return CSingleton<CDeviceMgr>::Instance()->FindDevice(kDvr.toStdString()); }
    static CGroupModel* Groups()
    {
        return qobject_cast<CGroupModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
    }

    CWalkClient& m_client;
    CWalk& m_walk;
    int m_openGL = -1;
    std::vector<QPointer<CPreviewPlayWnd>> m_playing;
    std::vector<QImage> m_firstGrabs;
    std::vector<bool> m_moving;
    QString m_alarmDetail;
};

bool CFirstRunWalk::Build(QString* error)
{
    ListedDevice listed;
    if (!FindListed(QString::fromStdString(m_client.Emulator().Listing()), kDvr, listed))
    {
        *error = QStringLiteral("the emulator's listing names no %1 with a login:\n%2")
                     .arg(kDvr, QString::fromStdString(m_client.Emulator().Listing()));
        return false;
    }
    auto guide = [] { return ActiveModal<CGuideDialog>(); };

    // 1. Register the super user.
    m_walk.Add({"the login dialog at the first start",
                [] { return KestrelAppTest::FindLoginDialog() != nullptr; },
                [] { KestrelAppTest::RegisterThroughDialog(KestrelAppTest::FindLoginDialog(), kUser, kPassword); },
                QString(),
                {"CUserLoginDialog"},
                {}});
    m_walk.Add({"the registered user current and the guide over the main window",
                [guide] {
                    tagUserData user{};
                    return CSingleton<CUserMgr>::Instance()->GetCurrentUserData(user) &&
                           QString::fromLocal8Bit(user.Name) == kUser && MainWindow() != nullptr &&
                           MainWindow()->isVisible() && guide() != nullptr;
                },
                [guide] { QTest::mouseClick(guide()->GetConfirmBtn(), Qt::LeftButton); },
                "1-registered",
                {},
                {}});

    // 2. The guide: add the DVR with its cameras into a group, then finish.
    m_walk.Add({"the guide's device page",
                [guide] { return guide() != nullptr && guide()->CurrentPage() == CGuideDialog::PAGE_DEVICE; },
                [guide] {
                    PostClick(qobject_cast<CDeviceManage*>(guide()->Part(CGuideDialog::PAGE_DEVICE))->Form().m_pAddBtn);
                },
                QString(),
                {},
                {}});
    m_walk.Add({"the add device dialog",
                [] { return ActiveModal<CAddDvrDialog>() != nullptr; },
                [listed] { AddDeviceByAddress(listed, kDvr); },
                QString(),
                {"CAddDvrDialog"},
                {}});
    m_walk.Add({"the DVR's group holding one camera per enabled channel",
                [this, guide] {
                    const CHandle<CDevice> dvr = Dvr();
                    CGroupModel* groups = Groups();
                    if (guide() == nullptr || dvr.IsEmpty() || groups == nullptr ||
                        !m_walk.NoticesSeen().contains(QStringLiteral("Import succeed!")))
                    {
                        return false;
                    }
                    std::vector<CHandle<CChannel>> channels;
                    dvr->GetEnableChannels(channels);
                    const QModelIndex group = RowNamed(groups, kDvr);
                    return !channels.empty() && group.isValid() && groups->rowCount(group) == int(channels.size());
                },
                [guide] { QTest::mouseClick(guide()->GetConfirmBtn(), Qt::LeftButton); },
                QString(),
                {"CAddDvrDialog"},
                {"Import succeed!"}});
    for (int page : {int(CGuideDialog::PAGE_GROUP), int(CGuideDialog::PAGE_IMPORT), int(CGuideDialog::PAGE_SUCCESS)})
    {
        m_walk.Add({QStringLiteral("the guide's page %1 with its button enabled").arg(page),
                    [guide, page] {
                        return guide() != nullptr && guide()->CurrentPage() == page &&
                               guide()->GetConfirmBtn()->isEnabled();
                    },
                    [guide] { QTest::mouseClick(guide()->GetConfirmBtn(), Qt::LeftButton); },
                    QString(),
                    {},
                    {"Import succeed!"}});
    }
    m_walk.Add({"the control panel after the guide",
                [] {
                    QWidget* window = MainWindow();
                    auto* panel = window != nullptr ? window->findChild<CControlPanelFrame*>() : nullptr;
                    return QApplication::activeModalWidget() == nullptr && panel != nullptr && panel->isVisible();
                },
                [] { OpenFromControlPanel(qKestrel::struFrameTypeData::FRAME_MAIN_VIEW); },
                "2-guide-finished",
                {},
                {"Import succeed!"}});

    // 3. Main View in 2x2 with the DVR's group.
    m_walk.Add({"the Main View page",
                [] { return MainViewPage() != nullptr && MainViewPage()->isVisible(); },
                [] { QTest::mouseClick(MainViewPage()->Form().m_pBtnCutMore, Qt::LeftButton); },
                QString(),
                {},
                {"Import succeed!"}});
    m_walk.Add({"the layout picker",
                [] {
                    return MainViewPage()->Layout()->LayoutPicker() != nullptr &&
                           MainViewPage()->Layout()->LayoutPicker()->isVisible();
                },
                [] {
                    QTest::mouseClick(MainViewPage()->Layout()->LayoutPicker()->GetStandardButton(
                                          int(CMainViewMulit::SplitType::SPLIT_2X2_4)),
                                      Qt::LeftButton);
                },
                QString(),
                {},
                {}});
    m_walk.Add({"the 2x2 layout with the DVR's group in the resource tree",
                [] {
                    CMainViewMulit* page = MainViewPage();
                    return page->Layout()->GetLayoutType() == CMainViewMulit::SplitType::SPLIT_2X2_4 &&
                           page->Layout()->GetShowPlayWndCount() == 4 &&
                           RowNamed(page->Form().m_pGroupTree->model(), kDvr).isValid();
                },
                [] {},  // the picker closes itself once a layout is chosen
                QString(),
                {},
                {}});
    m_walk.Add({"the layout picker closed",
                [] { return !MainViewPage()->Layout()->LayoutPicker()->isVisible(); },
                [] {
                    CMainviewGroupView* tree = MainViewPage()->Form().m_pGroupTree;
                    DoubleClickRow(tree, RowNamed(tree->model(), kDvr));
                },
                QString(),
                {},
                {}});
    // The group start lays the page out for the group's cameras (the demo DVR's zero channel is
    // a camera too): each of them plays in a window of its own.
    m_walk.Add({"every camera of the DVR's group playing in a window",
                [this] {
                    CGroupModel* groups = Groups();
                    const QModelIndex group = RowNamed(groups, kDvr);
                    const int cameras = groups->rowCount(group);
                    m_playing.clear();
                    for (CPreviewPlayWnd* wnd : MainViewPage()->GetAllPlayWnd())
                    {
                        if (wnd->isVisible() && wnd->IsPreviewing() && !wnd->GetHStream().IsEmpty() &&
                            wnd->PreviewSurface()->CurrentPicture() != nullptr)
                        {
                            m_playing.push_back(wnd);
                        }
                    }
                    return cameras >= 4 && int(m_playing.size()) == cameras;
                },
                [this] {
                    m_firstGrabs.assign(m_playing.size(), QImage());
                    m_moving.assign(m_playing.size(), false);
                    m_openGL = m_playing.front()->PreviewSurface()->IsOpenGL() ? 1 : 0;
                },
                "3-main-view",
                {},
                {}});

    // 4. Moving pictures; then 5. the alarm.
    m_walk.Add({"moving pictures in each of those windows",
                [this] { return MovingPictures(); },
                [this] {
                    const CHandle<CDevice> dvr = Dvr();
                    const CHandle<CChannel> first = dvr->GetChannelByChanNo(1);
                    m_alarmDetail = kDvr + QLatin1Char(' ') + QString::fromStdString(first->GetName());
                    QString failure;
                    if (!m_client.Ctl({QStringLiteral("alarm"), kDvr, QStringLiteral("motion"), QStringLiteral("1")},
                                      &failure))
                    {
                        m_walk.Fail(failure);
                    }
                },
                "4-moving-pictures",
                {},
                {}});
    m_walk.Add({"the alarm's row in the alarm panel",
                [this] { return AlarmListed(); },
                [] { QuitThroughTitleBar(); },
                "5-alarm-listed",
                {},
                {}});

    // 6. The quit question.
    m_walk.Add({"the quit question",
                [] { return QuitQuestionShown(); },
                [] { ConfirmQuit(); },
                "6-quit-question",
                {"CBaseDialog"},
                {}});
    return true;
}

bool CFirstRunWalk::MovingPictures()
{
    bool all = true;
    for (size_t i = 0; i < m_playing.size(); ++i)
    {
        if (m_moving[i])
        {
            continue;
        }
        if (m_playing[i].isNull())
        {
            m_walk.Fail(QStringLiteral("a playing window went away"));
            return false;
        }
        const QImage grab = m_playing[i]->PreviewSurface()->grab().toImage();
        if (m_firstGrabs[i].isNull())
        {
            m_firstGrabs[i] = grab;
        }
        else
        {
            m_moving[i] = grab != m_firstGrabs[i];
        }
        all = all && m_moving[i];
    }
    return all;
}

bool CFirstRunWalk::AlarmListed()
{
    auto* panel = MainWindow()->findChild<CAlarmEvent*>();
    const QAbstractItemModel* rows = panel != nullptr ? panel->Form().pAlarmView->model() : nullptr;
    for (int row = 0; rows != nullptr && row < rows->rowCount(); ++row)
    {
        if (rows->index(row, CAlarmModel::COL_DETAIL).data().toString() == m_alarmDetail &&
            rows->index(row, CAlarmModel::COL_CONTENT).data().toString() ==
                QLatin1String("Motion Detection Alarm Start"))
        {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST(FirstRun, NewUserRegistersAddsTheDvrWatchesItLiveAndSeesItsAlarm)
{
    CWalkClient client(QStringLiteral("first-run"));
    std::string error;
    ASSERT_TRUE(client.Prepare(&error)) << error;

    CWalk walk(client.Shots());
    // The guide runs from the first start until it is finished.
    walk.AllowModalThroughout(QStringLiteral("CGuideDialog"));
    CFirstRunWalk steps(client, walk);
    QString failure;
    ASSERT_TRUE(steps.Build(&failure)) << failure.toStdString();
    const int status = client.Run(walk);

    EXPECT_TRUE(walk.Failures().isEmpty()) << walk.Failures().join("\n").toStdString();
    EXPECT_EQ(walk.Finished(), walk.Steps()) << "the walk stopped early";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(walk.ShutDown(), CleanShutDown());
    EXPECT_EQ(walk.WindowsLeft(), 0);
    // The drawing path the client takes here: OpenGL only on a hardware renderer (Xvfb has none).
    const QString renderer = CVideoSurface::OpenGLRenderer();
    EXPECT_EQ(steps.OpenGL(), CVideoSurface::IsSoftwareRenderer(renderer) || renderer.isEmpty() ? 0 : 1)
        << "renderer: " << renderer.toStdString();
    EXPECT_EQ(walk.Shots().size(), 6) << walk.Shots().join("\n").toStdString();
    std::printf("First-run screenshots: %s\n", client.Shots().toLocal8Bit().constData());
    for (const QString& shot : walk.Shots())
    {
        std::printf("  %s\n", QFileInfo(shot).fileName().toLocal8Bit().constData());
    }
}

// The e-map as a new user builds it, then the next start on the same program folder: each start is
// a process of its own (the core starts once per process), both against one emulator kept by the
// test. The first start adds the demo DVR, puts its cameras in a group, opens View > Emap View,
// adds a map with the sample floor plan, drops the four cameras on it in Edit Map, drags one, zooms
// in and pans; a second group gets a map with a hot region leading to the first, which opens in
// Map View, and "Return to Parent Map" comes back. It writes down what the page shows; the next
// start finds the maps, hot spots, positions, zoom and view as they were left.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QFile>
#include <QGraphicsView>
#include <QMimeData>
#include <QMouseEvent>
#include <QSlider>
#include <QStringList>
#include <QTest>
#include <QTextStream>

#include <cmath>
#include <cstdlib>
#include <string>

#include "DevSim.h"
#include "DeviceMgr.h"
#include "DragSource.h"
#include "EmapModel.h"
#include "EMapAddMap.h"
#include "EMapAddRegion.h"
#include "ElectronicMap.h"
#include "ElectronicMapViewport.h"
#include "GroupMgr.h"
#include "GroupModel.h"
#include "KestrelAppTesting.h"
#include "KestrelMain.h"
#include "ModelManager.h"
#include "NextModal.h"
#include "Singleton.h"
#include "StartupTestSupport.h"
#include "TabDragPayload.h"
#include "TestSupport.h"
#include "UiCoreFixture.h"
#include "UserLoginDialog.h"
#include "ViewStoregeManager.h"
#include "WindowTitle.h"

namespace {
// The parent case starts children through this object, and the children read their folder and port
// back from it. Its second string is the suite name of the two child cases, and the names given to
// Run() are their case names, so rename them together.
const KestrelAppTest::CChildRuns kRuns("KESTREL_EMAP", "EMapRun");
// Limit of each single wait inside a child. The parent passes 120000 for a whole run, which has to
// cover several of these waits plus the start and the quit.
const int kStepTimeoutMs = 30000;
// Appended directly to the program folder, hence the leading slash. First writes it, and Later
// reads it and compares.
const char* const kLeftFile = "/emap-left.txt";

// Blocks until the client has quit, so whatever a child does with the running client must happen
// inside the hook it set beforehand.
int RunClient()
{
    // argv needs writable characters, and Qt requires them to stay valid as long as the
    // application object, so the name is static rather than a literal.
    static char name[] = "Kestrel";
    char* argv[] = {name, nullptr};
    return KestrelMain(1, argv);
}

// View > "Emap View" on the main window's title, as the user opens it.
CElectronicMap* OpenEmapViewFromTheMenu()
{
    QWidget* window = Kestrel::CSingleton<CViewStoregeManager>::Instance()->GetMainWindow();
    for (CWindowTitle* title : window->findChildren<CWindowTitle*>())
    {
        // Other windows' titles are passed over. A main title without the action gives nullptr as
        // well, and the search goes on.
        QAction* action = title->IsMainTitle() ? title->FindMenuAction(CWindowTitle::MENU_EMAP) : nullptr;
        if (action != nullptr)
        {
            title->SelectMenu(action);
            break;
        }
    }
    // Gives nullptr when the page does not exist or is of another type. Both callers test for that
    // and for visibility before touching the page.
    return dynamic_cast<CElectronicMap*>(
        Kestrel::CSingleton<CViewStoregeManager>::Instance()->GetViewByType(CElectronicMap::kPageType));
}

// Looks at top-level rows only and takes the first whose display text is the name; without a match
// the index is invalid. A plain QModelIndex does not follow later row changes, so most checks look
// the row up again.
QModelIndex GroupRow(CElectronicMap* page, const QString& name)
{
    QAbstractItemModel* model = page->Form().m_pGroupsTree->model();
    for (int row = 0; row < model->rowCount(); ++row)
    {
        if (model->index(row, 0).data().toString() == name)
        {
            return model->index(row, 0);
        }
    }
    return QModelIndex();
}

// setCurrentIndex() does not emit the tree's clicked signal, so the page's click handler is called
// by hand, after the row has become current.
void Press(CElectronicMap* page, const QModelIndex& index)
{
    page->Form().m_pGroupsTree->setCurrentIndex(index);
    page->ClickedGroup(index);
}

// The group of the device's first channels, in the tree of the e-map page as Camera Import puts it.
bool MakeGroup(const Kestrel::CHandle<Kestrel::CDevice>& device, const char* name, int channels)
{
    // The group is built in two places: here in the group manager, and at the end in the e-map's
    // tree model. Without the second step the page would have no row to find by name.
    Kestrel::CHandle<Kestrel::CGroup> group = Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->CreateGroup(name);
    for (int c = 1; c <= channels && !group.IsEmpty(); ++c)
    {
        // Channel numbers start at 1 but stream positions at 0: channel 1 goes to position 0,
        // channel 4 to position 3.
        const Kestrel::CHandle<Kestrel::CChannel> channel = device->GetChannelByChanNo(c);
        // One missing channel or refused stream gives up at once, which leaves the group out of
        // the e-map tree.
        if (channel.IsEmpty() || group->CreateStream(channel, c - 1).IsEmpty())
        {
            return false;
        }
    }
    auto* tree =
        dynamic_cast<CGroupModel*>(Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_EMAP));
    return !group.IsEmpty() && tree != nullptr && tree->addGroup(group);
}

// "Add a map" with the sample floor plan of the program folder.
void AddMap(CElectronicMap* page, const QString& name)
{
    const QString plan = QString::fromStdString(kRuns.Folder()) + QStringLiteral("/EMapPicture/floor_plan.png");
    // Armed before the click, because the dialog is modal and the click does not return until it
    // is closed. An ASSERT in the handler leaves only the handler; the test case itself runs on.
    KestrelUiTest::OnNextModal(
        [name, plan](QWidget* window) {
            auto* dialog = qobject_cast<CEMapAddMap*>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->SetMapName(name);
            dialog->SetMapFilePath(plan);
            dialog->ClickedOKBtn();
        },
        "CEMapAddMap");
    QTest::mouseClick(page->Form().m_pBtnAddMap, Qt::LeftButton);
}

// A camera dragged from the tree onto that point of the map picture (drops are synthesized:
// QDrag::exec cannot finish offscreen).
void DropCamera(CElectronicMap* page, const QModelIndex& camera, QPointF mapPoint)
{
    QGraphicsView* view = page->Form().m_pViewMap;
    QMimeData data;
    QByteArray payload;
    // A camera is identified by its group's row and its own row below that group, so the first
    // camera of a group with a map is sent as (group row, 1).
    ConvertIntToArray(camera.parent().row(), camera.row(), payload);
    data.setData(QString::fromLatin1(CEMapNode::kMimeType), payload);
    // With no QDrag running, a synthesized event has no drag source of its own. The tree stands in
    // for it until this function returns, which covers all three events.
    qKestrel::CScopedDragSource stand(page->Form().m_pGroupsTree);
    // Goes from picture coordinates to the scene and then to viewport pixels, so the same picture
    // point is hit whatever the current zoom and pan.
    const QPoint at = view->mapFromScene(page->MapView()->MapNode()->mapToScene(mapPoint));
    // Enter, move and drop go out in the order of a real drag. QGraphicsScene hands a drop to the
    // item found by the preceding move, so the move cannot be left out.
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &drop);
}

// The two button arguments follow Qt's rule: button is the one that changed, held is the state
// afterwards. A press has left in both, a move has no button with left held, a release has left
// with nothing held.
void Mouse(QWidget* viewport, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// What the page shows of the group's map: zoom, picture position, and per hot spot its camera row
// and position, one line each.
QStringList Shown(CElectronicMap* page)
{
    QStringList lines;
    const QPointF map = page->MapView()->MapNode()->pos();
    // Hot regions enter the comparison by number only, while each camera spot also gets a line of
    // its own with its position.
    lines << QStringLiteral("zoom %1 map %2 %3 spots %4 regions %5")
                 .arg(page->MapView()->ZoomRatio())
                 .arg(map.x())
                 .arg(map.y())
                 .arg(page->CameraNodeCount())
                 .arg(page->HotRegionNodeCount());
    for (int i = 0; i < page->CameraNodeCount(); ++i)
    {
        const CCameraNode* spot = page->CameraNodes().at(i);
        lines << QStringLiteral("spot %1 %2 at %3 %4")
                     .arg(spot->GetCameraRow())
                     .arg(spot->GetCameraText())
                     .arg(spot->pos().x())
                     .arg(spot->pos().y());
    }
    return lines;
}

// Selects the groups in a fixed order, since the two runs are compared line by line, and leaves
// Yard current. Pressing each group again means both runs record a map freshly opened from the
// tree.
QStringList ShownBoth(CElectronicMap* page)
{
    QStringList lines;
    for (const char* group : {"Lobby", "Yard"})
    {
        Press(page, GroupRow(page, QString::fromLatin1(group)));
        lines << QString::fromLatin1(group) << Shown(page);
    }
    return lines;
}

// The poll is set up before close(), because the quit question is modal and close() waits for its
// answer. The failure text is held by reference and has to outlive the poll.
void Quit(QString& failure)
{
    KestrelAppTest::PollUntil(&KestrelAppTest::ConfirmModalDialog, kStepTimeoutMs,
                              [&failure] { failure += "the quit question did not come; "; });
    Kestrel::CSingleton<CViewStoregeManager>::Instance()->GetMainWindow()->close();
}

// Only sets up the poll and returns, as the dialog is not there yet when the hook calls this. The
// first start registers the account; the later one logs in with it from the same folder.
void Login(QString& failure, bool registerFirst)
{
    KestrelAppTest::PollUntil(
        [registerFirst] {
            CUserLoginDialog* dialog = KestrelAppTest::FindLoginDialog();
            if (dialog != nullptr && registerFirst)
            {
                KestrelAppTest::RegisterThroughDialog(dialog, "admin", "Admin12345");
            }
            else if (dialog != nullptr)
            {
                KestrelAppTest::LoginThroughDialog(dialog, "admin", "Admin12345");
            }
            // True ends the poll at the first dialog found, so the form is filled in once.
            return dialog != nullptr;
        },
        kStepTimeoutMs, [&failure] { failure += "no login dialog; "; });
}
}  // namespace

// Starts the two child cases in order and judges them by exit status and printed output. Folder
// and emulator outlive both runs, so the second finds the first one's data and the DVR at the same
// port.
TEST(EMapRestart, MapsHotSpotsZoomAndViewComeBack)
{
    const std::string folder = KestrelTest::ProgramDir() + "/emap";
    std::string error;
    // Stops here if the folder cannot be prepared. The floor plan is checked next, because
    // otherwise its absence would show up only as a failed dialog deep inside a child.
    ASSERT_TRUE(KestrelAppTest::StageProgramFolder(folder, &error)) << error;
    ASSERT_TRUE(QFile::exists(QString::fromStdString(folder) + QStringLiteral("/EMapPicture/floor_plan.png")));
    devsim::CDevSim sim;
    devsim::SimConfig config;
    ASSERT_TRUE(KestrelUiTest::LoadQuietDemoConfig(config, &error) && sim.Configure(config, &error) &&
                sim.Start(&error))
        << error;
    const uint16_t port = sim.Port("DVR-Lobby");
    ASSERT_NE(port, 0);
    // First has to come before Later, which needs its database and its notes. The checks are
    // EXPECTs, so Later is still tried, and its output shown, when First fails.
    for (const char* run : {"First", "Later"})
    {
        // Starts as a failure value, so a status that is not filled in cannot pass for success.
        int status = -1;
        const QString output = kRuns.Run(run, folder, port, 120000, status);
        EXPECT_EQ(status, 0) << run << "\n" << output.toStdString();
        // Exit status 0 alone proves little: gtest also returns it when the filter matches no case
        // or when the case is skipped. This line and the next rule out both.
        EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test"))) << run << "\n" << output.toStdString();
        EXPECT_FALSE(output.contains(QLatin1String("SKIPPED"))) << run << "\n" << output.toStdString();
    }
    sim.Stop();
}

// Run by the case above; skipped on their own.
TEST(EMapRun, First)
{
    if (kRuns.SkipUnlessRun("First"))
    {
        GTEST_SKIP() << "a run of EMapRestart";
    }
    const uint16_t port = kRuns.Port();
    KestrelAppTest::CBoxRecorder boxes(1);
    QString failure;
    // Tells "no step failed" from "no step was reached". If the main window point did not come,
    // the failure text would stay empty too.
    bool walked = false;
    Kestrel::CHandle<Kestrel::CDevice> device;
    QStringList left;
    // The hook and the polls it starts refer to this case's locals, so those must live until
    // RunClient() returns. Code inside a poll must not use the hook's own locals, such as point,
    // which are gone by then.
    KestrelAppTesting::SetHook([&](const char* reached) {
        const QString point = QString::fromLatin1(reached);
        if (point == QLatin1String("AfterDataBase"))
        {
            // Done once the database is open and before the login, so the DVR has time to connect
            // while the user signs in. The port is the emulator's, handed down by the parent.
            device = Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->CreateDeviceByIP(
                "DVR-Lobby", "127.0.0.1", port, "admin", "Demo12345", "");
        }
        else if (point == QLatin1String("BeforeLogin"))
        {
            Login(failure, true);
        }
        else if (point == QLatin1String("MainWindowShown"))
        {
            KestrelAppTest::PollUntil(
                [&] {
                    // The device logs in on its own time, so this is polled. Channel 4 is asked
                    // for as well because MakeGroup needs channels 1 to 4 to exist.
                    if (device.IsEmpty() || !device->IsLogin() || device->GetChannelByChanNo(4).IsEmpty())
                    {
                        return false;
                    }
                    walked = true;
                    if (!MakeGroup(device, "Lobby", 4) || !MakeGroup(device, "Yard", 1))
                    {
                        failure += "the groups were not made; ";
                    }
                    CElectronicMap* page = OpenEmapViewFromTheMenu();
                    if (page == nullptr || !page->isVisible())
                    {
                        failure += "no e-map page; ";
                        // Leaves the event loop without the quit question, so the run ends with a
                        // non-zero status instead of hanging. Returning true stops the poll.
                        QCoreApplication::exit(1);
                        return true;
                    }
                    const QModelIndex lobby = GroupRow(page, QStringLiteral("Lobby"));
                    Press(page, lobby);
                    AddMap(page, QStringLiteral("Lobby floor"));
                    if (!page->IsEditMode())
                    {
                        failure += "the new map is not in Edit Map; ";
                    }
                    // The four cameras (rows 1 to 4 under the map row) dropped in a line.
                    for (int row = 1; row <= 4; ++row)
                    {
                        // Row 0 below the group is the map just added, so cameras start at row 1.
                        // They land at x 250, 500, 750 and 1000, all at y 300.
                        DropCamera(page, lobby.model()->index(row, 0, lobby), QPointF(250.0 * row, 300));
                    }
                    if (page->CameraNodeCount() != 4)
                    {
                        failure += QStringLiteral("%1 hot spots after the drops; ").arg(page->CameraNodeCount());
                    }
                    // The first one dragged down and right; stored once it rests.
                    QWidget* viewport = page->Form().m_pViewMap->viewport();
                    CCameraNode* spot = page->CameraNodes().value(0);
                    const QPointF before = spot != nullptr ? spot->pos() : QPointF();
                    // The grab point is (45, 40) in the spot's own coordinates, turned into
                    // viewport pixels like a drop point. The press has to land on the item for the
                    // drag to take hold of it.
                    const QPoint from = page->Form().m_pViewMap->mapFromScene(spot->mapToScene(QPointF(45, 40)));
                    Mouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
                    // Five moves of 20 by 16 pixels end at (100, 80), the very point where the
                    // button is released, so the release adds no further movement.
                    for (int step = 1; step <= 5; ++step)
                    {
                        Mouse(viewport, QEvent::MouseMove, from + QPoint(20 * step, 16 * step), Qt::NoButton,
                              Qt::LeftButton);
                    }
                    Mouse(viewport, QEvent::MouseButtonRelease, from + QPoint(100, 80), Qt::LeftButton, Qt::NoButton);
                    if (spot->pos() == before)
                    {
                        failure += "the hot spot did not move; ";
                    }
                    // Zoom in twice and pan right twice; both are stored once the picture rests.
                    QTest::mouseClick(page->Form().m_pBtnMapEnlarge, Qt::LeftButton);
                    QTest::mouseClick(page->Form().m_pBtnMapEnlarge, Qt::LeftButton);
                    QTest::mouseClick(page->Form().m_pBtnMapRight, Qt::LeftButton);
                    QTest::mouseClick(page->Form().m_pBtnMapRight, Qt::LeftButton);
                    // The stores wait for a rest of 500 ms.
                    auto* model = dynamic_cast<EmapModel*>(page->Form().m_pGroupsTree->model());
                    // qWaitFor keeps the event loop running, so the delayed stores can happen
                    // meanwhile. It asks the model, not the page, because the page already shows
                    // the change before it is stored.
                    const bool stored =
                        model != nullptr && QTest::qWaitFor(
                                                [&] {
                                                    // Fresh structures on each try, so nothing from an
                                                    // earlier read can satisfy the check.
                                                    tagEmapInfo info;
                                                    QList<tagHotSpotInfo> spots;
                                                    model->GetMapByGroup(lobby, &info, spots);
                                                    const QPointF map = page->MapView()->MapNode()->pos();
                                                    // The first camera was dropped at x 250, so another
                                                    // value means the drag was stored. The scale is
                                                    // compared with a tolerance because zoom steps add
                                                    // up in floating point.
                                                    return !spots.isEmpty() && spots.at(0).XPos != 250 &&
                                                           std::abs(info.Scale - 1.4) < 1e-9 &&
                                                           info.ViewXPos == int(std::trunc(map.x())) &&
                                                           info.ViewYPos == int(std::trunc(map.y()));
                                                },
                                                kStepTimeoutMs);
                    if (!stored)
                    {
                        failure += "the move, zoom or pan was not stored; ";
                    }
                    // The second group's map leads to the first.
                    const QModelIndex yard = GroupRow(page, QStringLiteral("Yard"));
                    // AddMap works on the current group, so Yard has to be selected first.
                    Press(page, yard);
                    AddMap(page, QStringLiteral("Yard floor"));
                    KestrelUiTest::OnNextModal(
                        [](QWidget* window) {
                            auto* dialog = qobject_cast<CEMapAddRegion*>(window);
                            ASSERT_NE(dialog, nullptr);
                            // Two maps exist by now, yet exactly one row is expected. That it
                            // stands for the Lobby map is proved further down, when following the
                            // region opens that group.
                            ASSERT_EQ(1, dialog->TableModel()->rowCount());
                            dialog->TableModel()->setData(dialog->TableModel()->index(0, 0), int(Qt::Checked),
                                                          Qt::CheckStateRole);
                            dialog->OnClickedOKBtn();
                        },
                        "CEMapAddRegion");
                    QTest::mouseClick(page->Form().m_pBtnAddHotRegion, Qt::LeftButton);
                    // Adding the map left the page in Edit Map; the region is followed from Map
                    // View, so the mode is switched first.
                    QTest::mouseClick(page->Form().m_pBtnViewMap, Qt::LeftButton);
                    if (page->HotRegionNodeCount() != 1)
                    {
                        failure += "no hot region; ";
                    }
                    else
                    {
                        // The region is picked by its index first, and the jump then follows the
                        // picked one. Both are called directly instead of through mouse events.
                        page->HotRegionClicked(0, false);
                        page->OnGotoLinkMap();
                        if (QModelIndex(page->CurrentGroupIndex()) != GroupRow(page, QStringLiteral("Lobby")))
                        {
                            failure += "the hot region did not open the first map; ";
                        }
                        QTest::mouseClick(page->Form().m_BtnParentViewMap, Qt::LeftButton);
                        if (QModelIndex(page->CurrentGroupIndex()) != GroupRow(page, QStringLiteral("Yard")))
                        {
                            failure += "Return to Parent Map did not come back; ";
                        }
                    }
                    // Taken after the stores are confirmed, so the notes describe what the next
                    // start can load.
                    left = ShownBoth(page);
                    QFile file(QString::fromStdString(kRuns.Folder()) + QString::fromLatin1(kLeftFile));
                    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    {
                        // The temporary stream flushes when the statement ends, so the text has
                        // left it before the quit begins. If the file cannot be opened, the next
                        // run fails on reading it.
                        QTextStream(&file) << left.join(QLatin1Char('\n'));
                    }
                    // Comes last, since closing the main window ends the client and with it
                    // RunClient().
                    Quit(failure);
                    return true;
                },
                kStepTimeoutMs,
                [&] {
                    // Without a login the walk would not start and nothing would close the window,
                    // so the time limit ends the client itself with status 1.
                    failure += "the DVR did not log in; ";
                    QCoreApplication::exit(1);
                });
        }
        else if (point == QLatin1String("UninitModule"))
        {
            // Gives up the test's own handle before the core is taken down; otherwise it would
            // keep the device referenced past that point.
            device = Kestrel::CHandle<Kestrel::CDevice>();
        }
    });
    const int status = RunClient();
    // An empty hook replaces the one that refers to locals of this case, before they go out of
    // scope.
    KestrelAppTesting::SetHook(KestrelAppTesting::Hook());
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_TRUE(walked);
    // Zoomed in, four hot spots on the first map, one hot region on the second.
    ASSERT_EQ(8, left.size()) << left.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(left.at(1).startsWith(QLatin1String("zoom 1.4 "))) << left.at(1).toStdString();
    EXPECT_TRUE(left.at(1).endsWith(QLatin1String("spots 4 regions 0"))) << left.at(1).toStdString();
    EXPECT_TRUE(left.last().endsWith(QLatin1String("spots 0 regions 1"))) << left.last().toStdString();
}

// Adds no device, group or map: what the page shows must come from the program folder. It
// therefore reads the page as soon as the main window is up, without waiting for the DVR to log
// in.
TEST(EMapRun, Later)
{
    if (kRuns.SkipUnlessRun("Later"))
    {
        GTEST_SKIP() << "a run of EMapRestart";
    }
    KestrelAppTest::CBoxRecorder boxes(1);
    QString failure;
    QStringList shown;
    KestrelAppTesting::SetHook([&](const char* reached) {
        const QString point = QString::fromLatin1(reached);
        if (point == QLatin1String("BeforeLogin"))
        {
            Login(failure, false);
        }
        else if (point == QLatin1String("MainWindowShown"))
        {
            CElectronicMap* page = OpenEmapViewFromTheMenu();
            if (page == nullptr || !page->isVisible())
            {
                failure += "no e-map page; ";
            }
            else
            {
                shown = ShownBoth(page);
            }
            // Runs in both branches, so the client quits, and the case can report, even when the
            // page did not open.
            Quit(failure);
        }
    });
    const int status = RunClient();
    KestrelAppTesting::SetHook(KestrelAppTesting::Hook());
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    QFile file(QString::fromStdString(kRuns.Folder()) + QString::fromLatin1(kLeftFile));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The lines were joined without a final line break, so splitting gives back the same number of
    // entries. If the page did not open, shown is empty and the comparison fails as well.
    const QStringList left = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    EXPECT_EQ(left, shown);
}

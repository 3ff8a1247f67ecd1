/*
 * Exercises the electronic map page with real Qt widgets, a shared core and a device simulator.
 * Most tests prepare groups, maps, hot spots and hot regions through the model, open the page,
 * drive it by clicks, drops or direct slot calls, and then compare the page's items with what the
 * model has stored. Page and model share the group rows, so a switch of group shows whether state
 * was stored or merely displayed. A dialog runs modally inside the call that opens it, so its
 * answer has to be queued before that call. Commands on a hot spot or region act on the selected
 * item, which is why a select call comes before them. Alarm tests feed either the simulated device
 * or the page's alarm store directly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QGraphicsView>
#include <QIcon>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QTreeView>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "AlarmCenter.h"
#include "AlarmMgr.h"
#include "BaseDialog.h"
#include "DragSource.h"
#include "EMapAddHotspot.h"
#include "EMapAddMap.h"
#include "EMapAddRegion.h"
#include "ElectronicMap.h"
#include "ElectronicMapAlarms.h"
#include "ElectronicMapBottomBar.h"
#include "ElectronicMapViewport.h"
#include "EmapMgr.h"
#include "EventList.h"
#include "GroupMgr.h"
#include "GroupModel.h"
#include "MapFiles.h"
#include "ModelManager.h"
#include "PreviewPlayFrame.h"
#include "PreviewStream.h"
#include "RealStream.h"
#include "NextModal.h"
#include "ScreenTest.h"
#include "Singleton.h"
#include "StringResource.h"
#include "TabDragPayload.h"
#include "TableView.h"
#include "TestSupport.h"
#include "ToolTip.h"
#include "UiHelper.h"
#include "UiTestHelpers.h"
#include "User.h"
#include "VideoSurface.h"
#include "WarningDlg.h"

namespace {
using namespace Kestrel;

// Top-level rows of the model, one per group. Inside a group row 0 is the map row, so the cameras
// start at row 1.
constexpr int kDemoRow = 0;
constexpr int kBRow = 1;

// The page over the fixture's group "Demo" and a group "B" with the same cameras; both without map.
class ElectronicMapTest : public KestrelUiTest::CScreenTest
{
protected:
    void SetUp() override
    {
        // The base has to run first: it supplies m_core, whose streams are copied into group B
        // below.
        KestrelUiTest::CScreenTest::SetUp();
        // A fatal failure inside the base's SetUp returns from that function alone, so it has to
        // be asked for here to stop this one.
        ASSERT_FALSE(HasFatalFailure());
        CGroupMgr* groups = CSingleton<CGroupMgr>::Instance();
        CHandle<CGroup> b = groups->CreateGroup("B");
        ASSERT_FALSE(b.IsEmpty());
        // Both groups hold entries of the same channels. Tests that expect one alarm to reach two
        // maps depend on this.
        for (const CHandle<CStream>& stream : m_core.Streams())
        {
            ASSERT_FALSE(b->CreateStream(stream->GetChannel(), b->GetStreamCount()).IsEmpty());
        }
        // The models again, so that they show the new group.
        CModelManager* models = CSingleton<CModelManager>::Instance();
        models->Clear();
        models->Init();
        // Taken after Init, because Clear and Init make the models anew and a pointer fetched
        // earlier would not belong to the new set.
        model = qobject_cast<EmapModel*>(models->GetModel(CModelManager::MODEL_EMAP));
        ASSERT_NE(model, nullptr);
        folder = EmapTestFiles::Folder(QStringLiteral("plans"));
        // The two sizes are chosen against the 1024 by 768 page: at zoom 1.0 this picture is
        // larger than the view, while the 300 by 200 one fits inside it and is centred.
        plan = EmapTestFiles::WritePicture(folder, QStringLiteral("plan.png"), 1200, 900);
        small = EmapTestFiles::WritePicture(folder, QStringLiteral("small.png"), 300, 200);
        // A warning dialog gets the answer 1 from here, so a command that asks first does not
        // leave the test waiting for a person.
        CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 1; });
    }
    void TearDown() override
    {
        // The page goes before the base tears down the core and models it works on. Deleting null
        // does nothing, which covers a test that never opened the page or has deleted it itself.
        delete page;
        page = nullptr;
        KestrelUiTest::CScreenTest::TearDown();
    }

    // Built anew at each call. A plain QModelIndex does not follow inserted or removed rows, so
    // tests ask again after a change instead of keeping one.
    QModelIndex Group(int row) const { return model->index(row, 0); }
    // Row 0 gives the group's map row, not a camera; several tests use it for exactly that.
    QModelIndex Camera(int groupRow, int row) const { return model->index(row, 0, Group(groupRow)); }

    void Open()
    {
        // Maps and zoom values put in the model before this call are what the page finds when it
        // opens. The size is fixed because expected positions are computed from the view's width
        // and height, which are settled once the window is exposed.
        page = new CElectronicMap(nullptr);
        page->resize(1024, 768);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
    }
    QGraphicsView* View() const { return page->Form().m_pViewMap; }

    // Presses the tree row as the user does.
    void Press(const QModelIndex& index)
    {
        // Setting the current index moves the tree's mark; the page's handler is then called
        // directly, since no mouse event is sent that would lead to it.
        page->Form().m_pGroupsTree->setCurrentIndex(index);
        page->ClickedGroup(index);
    }

    // A camera dragged from the tree onto the map picture at that point of the picture.
    void DropCamera(int groupRow, int cameraRow, QPointF mapPoint, QObject* source)
    {
        QMimeData data;
        QByteArray payload;
        // The payload carries the two rows, not a camera key, so the receiver finds the camera
        // through the model, and a group row other than the shown one can be detected.
        ConvertIntToArray(groupRow, cameraRow, payload);
        data.setData(QString::fromLatin1(CEMapNode::kMimeType), payload);
        // A hand-made drop event has no drag source of its own. This names one for as long as the
        // object lives, which has to span all three events.
        qKestrel::CScopedDragSource stand(source);
        // The point is given in the picture's own coordinates and taken through the scene to view
        // pixels, so callers need not know where the picture stands in the view.
        const QPoint at = View()->mapFromScene(page->MapView()->MapNode()->mapToScene(mapPoint));
        // Enter, move and drop are sent in the order of a real drag. The graphics view sets up its
        // drag state on enter, so a drop alone would not be handled like a user's.
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(View()->viewport(), &enter);
        QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(View()->viewport(), &move);
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(View()->viewport(), &drop);
    }

    void Wheel(QPoint delta)
    {
        const QPoint at(200, 200);
        // The pixel delta is left empty and the angle delta carries the turn. Qt counts it in
        // eighths of a degree, so 120 is one notch of a common wheel.
        QWheelEvent wheel(at, View()->viewport()->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(View()->viewport(), &wheel);
    }

    // A map on the group, stored as the page would, in edit mode.
    void AddMap(int row, const QString& picture, const QString& name)
    {
        // The map must exist before its lock flag can be set. A failed ASSERT here leaves this
        // helper but not the test that called it.
        ASSERT_TRUE(model->addMap(Group(row), picture, name));
        // The cleared flag is the stored side of edit mode. The page still opens in view mode, as
        // the drop test checks, until the edit button is clicked.
        ASSERT_TRUE(model->SetIsLockScale(Group(row), false));
    }

    QList<tagHotSpotInfo> Spots(int row)
    {
        tagEmapInfo info;
        QList<tagHotSpotInfo> spots;
        // Read from the model, not from the page's items, so a check on the result proves that a
        // change was stored.
        model->GetMapByGroup(Group(row), &info, spots);
        return spots;
    }
    tagEmapInfo Map(int row)
    {
        tagEmapInfo info;
        model->GetMapByGroup(Group(row), &info);
        return info;
    }

    void Grab(const char* name)
    {
        QDir().mkpath(QStringLiteral(KESTREL_GRAB_DIR));
        // The picture is there for a person to look at. The result of save is not checked, so a
        // folder that cannot be written fails no test.
        page->grab().save(QStringLiteral(KESTREL_GRAB_DIR "/") + QString::fromLatin1(name));
    }

    // Belongs to the model manager and is never deleted here. A test that makes the models again
    // has to fetch it again.
    EmapModel* model = nullptr;
    // Owned by the fixture: null until Open, deleted in TearDown. A test that deletes it earlier
    // must set it to null.
    CElectronicMap* page = nullptr;
    QString folder;
    QString plan;
    QString small;
};

// Starts from a group without a map, so the page shows its add page and the mode buttons are off;
// adding the map through the dialog has to bring up the map page, already in edit mode.
TEST_F(ElectronicMapTest, OpensOnTheFirstGroupInViewModeAndAddsAMapThroughTheDialog)
{
    Open();
    EXPECT_FALSE(page->IsEditMode());
    EXPECT_EQ(Group(kDemoRow), page->CurrentGroupIndex());
    EXPECT_EQ(page->Form().m_pPageAddMap, page->Form().m_pStackedWidget->currentWidget());
    EXPECT_FALSE(page->Form().m_pBtnAddMap->isHidden());
    EXPECT_FALSE(page->Form().m_pBtnViewMap->isEnabled());
    EXPECT_FALSE(page->Form().m_pBtnEditEMap->isEnabled());

    // Queued before the click, because the click runs the dialog modally and returns only after it
    // has closed.
    KestrelUiTest::OnNextModal(
        [this](QWidget* window) {
            auto* dialog = qobject_cast<CEMapAddMap*>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->SetMapName(QStringLiteral("  Lobby floor  "));
            dialog->SetMapFilePath(plan);
            dialog->ClickedOKBtn();
        },
        "CEMapAddMap");
    QTest::mouseClick(page->Form().m_pBtnAddMap, Qt::LeftButton);
    EXPECT_EQ(page->Form().m_pPageMap, page->Form().m_pStackedWidget->currentWidget());
    EXPECT_TRUE(page->IsEditMode());
    // The blanks typed around the name are gone from the stored one: "  Lobby floor  " became
    // "Lobby floor".
    EXPECT_STREQ("Lobby floor", Map(kDemoRow).Name);
    // The edit buttons and the alarm frame take turns: edit mode shows the first and hides the
    // second.
    EXPECT_TRUE(page->Form().m_pFrameMapEditBtns->isVisible());
    EXPECT_FALSE(page->Form().m_pFrameAlarm->isVisible());
    Grab("emap-added.png");
}

// The map dialog's checks, in their order, from the confirm button, Return and Enter in either
// field: each refusal says why where it belongs and keeps the dialog open with what was typed;
// Escape closes nothing.
TEST_F(ElectronicMapTest, MapDialogRefusesWithItsReasonAndStaysOpen)
{
    // This file exists, so it passes the check for a missing file and is refused only when it is
    // loaded as a picture.
    const QString fake = EmapTestFiles::WriteBytes(folder, QStringLiteral("fake.png"), QByteArray("not a picture"));
    const QString missing = folder + QStringLiteral("/gone.png");
    // Where a refusal appears: as a tip at the name field, as a tip at the path field, or as a
    // notice on the screen. Accepted stands for no refusal.
    enum Said
    {
        NameTip,
        PathTip,
        Notice,
        Accepted
    };
    // The row with neither name nor path breaks two rules and expects the name's text, which pins
    // the order of the checks. The row with a blank before a valid path shows that a path is taken
    // literally, unlike a name.
    const struct
    {
        const char* row;
        QString name;
        QString path;
        Said said;
        QString text;
    } rows[] = {
        {"blank_name", QStringLiteral("   "), plan, NameTip, QStringLiteral("Name cannot be empty.")},
        {"blank_name_before_empty_path", QString(), QString(), NameTip, QStringLiteral("Name cannot be empty.")},
        {"empty_path", QStringLiteral("Lobby"), QString(), PathTip, QStringLiteral("File path cannot be empty.")},
        {"missing_file", QStringLiteral("Lobby"), missing, PathTip, QStringLiteral("This file is not exist.")},
        {"blanks_around_the_path_kept", QStringLiteral("Lobby"), QStringLiteral(" ") + plan, PathTip,
         QStringLiteral("This file is not exist.")},
        {"not_a_picture", QStringLiteral("Lobby"), fake, Notice, QStringLiteral("Load map file failed.")},
        {"accepted", QStringLiteral("  Lobby  "), plan, Accepted, QString()},
    };
    enum Trigger
    {
        ConfirmButton,
        ReturnInName,
        EnterInPath,
    };
    // Three triggers times seven rows give 21 dialogs, each one new, so nothing typed in one run
    // carries over to the next.
    for (const Trigger trigger : {ConfirmButton, ReturnInName, EnterInPath})
    {
        for (const auto& row : rows)
        {
            SCOPED_TRACE(std::string(row.row) + " by trigger " + std::to_string(int(trigger)));
            // The tip is shared by the whole program. One left from the row before would make the
            // visibility checks below pass or fail wrongly.
            CToolTip::HideTipImmediately();
            // A new spy for each row starts at zero, so the counts below belong to this row alone.
            QSignalSpy notices(m_facade.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
            CEMapAddMap dialog(nullptr);
            dialog.SetMapName(row.name);
            dialog.SetMapFilePath(row.path);
            dialog.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            QWidget* name = dialog.Form().m_pEditName;
            QWidget* path = dialog.Form().m_pComboPath;
            // Escape first: nothing closes, nothing is checked.
            QTest::keyClick(name, Qt::Key_Escape);
            // Fatal, because the trigger below would otherwise act on a closed dialog, and a tip
            // already showing would spoil the later checks.
            ASSERT_TRUE(dialog.isVisible());
            ASSERT_FALSE(CToolTip::isVisible());
            switch (trigger)
            {
                case ConfirmButton:
                    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
                    break;
                case ReturnInName:
                    QTest::keyClick(name, Qt::Key_Return);
                    break;
                case EnterInPath:
                    QTest::keyClick(path, Qt::Key_Enter);
                    break;
            }
            if (row.said == Accepted)
            {
                EXPECT_FALSE(dialog.isVisible());
                EXPECT_EQ(QDialog::Accepted, dialog.result());
                // The accepted name is typed with blanks around it and comes back as "Lobby",
                // while the path comes back unchanged.
                EXPECT_EQ(QStringLiteral("Lobby"), dialog.GetMapName());
                EXPECT_EQ(plan, dialog.GetMapFilePath());
                EXPECT_EQ(0, notices.count());
                continue;
            }
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_NE(QDialog::Accepted, dialog.result());
            // A refused dialog hands back a trimmed name too, but the path exactly as typed,
            // including its leading blank.
            EXPECT_EQ(row.name.trimmed(), dialog.GetMapName());
            EXPECT_EQ(row.path, dialog.GetMapFilePath());
            if (row.said == Notice)
            {
                EXPECT_FALSE(CToolTip::isVisible());
                // Fatal, since the next line reads the first notice and the list must not be
                // empty.
                ASSERT_EQ(1, notices.count());
                EXPECT_EQ(row.text, notices.at(0).at(0).toString());
                continue;
            }
            EXPECT_EQ(0, notices.count());
            EXPECT_TRUE(CToolTip::isVisible());
            EXPECT_EQ(row.text, CToolTip::text());
            ASSERT_NE(CToolLabel::instance, nullptr);
            // The tip has to belong to the field at fault, not merely carry the right text.
            EXPECT_EQ(row.said == NameTip ? name : path, CToolLabel::instance->TipWidget());
        }
    }
    // The tip outlives the dialogs, so it is taken away for whatever test runs next.
    CToolTip::HideTipImmediately();
}

// A drop has to pass several conditions: edit mode, a camera of the shown group and the user's
// right to edit. A refused drop must leave both the items and the stored hot spots as they were.
TEST_F(ElectronicMapTest, DropsPlaceCamerasOnlyInEditModeOnTheirOwnGroupsMap)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    AddMap(kBRow, plan, QStringLiteral("B"));
    Open();
    // View mode: refused.
    DropCamera(kDemoRow, 1, QPointF(100, 100), page->Form().m_pGroupsTree);
    EXPECT_EQ(0, page->CameraNodeCount());
    QTest::mouseClick(page->Form().m_pBtnEditEMap, Qt::LeftButton);
    ASSERT_TRUE(page->IsEditMode());
    // Cameras 1 to 4 land at x = 100, 200, 300 and 400, all at y = 150, so each stored hot spot
    // can be told by its x.
    for (int row = 1; row <= 4; ++row)
    {
        DropCamera(kDemoRow, row, QPointF(100.0 * row, 150), page->Form().m_pGroupsTree);
    }
    ASSERT_EQ(4, page->CameraNodeCount());
    ASSERT_EQ(4, Spots(kDemoRow).size());
    // Entry 2 belongs to camera row 3, hence 100 * 3 = 300.
    EXPECT_EQ(300, Spots(kDemoRow).at(2).XPos);
    EXPECT_EQ(150, Spots(kDemoRow).at(2).YPos);
    // The last dropped camera is selected.
    EXPECT_EQ((QList<int>{3}), page->SelectedHotspots());
    EXPECT_EQ(CElectronicMap::State::HotspotSelected, page->BottomBar()->BottomStateShown());
    // A camera of another group: refused.
    DropCamera(kBRow, 5, QPointF(50, 50), page->Form().m_pGroupsTree);
    // Neither the shown group nor the camera's own group gained an entry; B has a map, so the
    // refusal does not come from a missing one.
    EXPECT_EQ(4, Spots(kDemoRow).size());
    EXPECT_EQ(0, Spots(kBRow).size());
    // A placed camera dropped again moves its hot spot.
    DropCamera(kDemoRow, 1, QPointF(500, 400), page->Form().m_pGroupsTree);
    // The count stays at four: the second drop of camera 1 updated its entry instead of adding
    // another.
    ASSERT_EQ(4, Spots(kDemoRow).size());
    EXPECT_EQ(500, Spots(kDemoRow).at(0).XPos);
    // Without the right: refused.
    CUser* user = m_core.AddUser("viewer", 2);
    ASSERT_NE(user, nullptr);
    // A new user may come with rights of its own, so they are all removed before the login.
    user->DelAllPermises();
    ASSERT_TRUE(m_core.LoginAs("viewer"));
    DropCamera(kDemoRow, 6, QPointF(50, 50), page->Form().m_pGroupsTree);
    EXPECT_EQ(4, Spots(kDemoRow).size());
    // ... and the next group press leaves edit mode.
    Press(Group(kBRow));
    EXPECT_FALSE(page->IsEditMode());
    // Leaving edit mode is stored on the map as well, not just shown by the page.
    EXPECT_TRUE(Map(kBRow).IsLockScale);
}

// The page keeps its hot spot items when the map changes: the first ones are filled again and the
// spare ones hidden. So CameraNodeCount tells the items in use, while CameraNodes also holds the
// spare ones.
TEST_F(ElectronicMapTest, PoolIsReusedAndSelectionFollowsControlClicks)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    AddMap(kBRow, plan, QStringLiteral("B"));
    for (int row = 1; row <= 5; ++row)
    {
        ASSERT_TRUE(
            model->CreateHotspot(Camera(kDemoRow, row), QStringLiteral("d%1").arg(row), 60 * row, 60, Qt::red, 0));
    }
    for (int row = 1; row <= 3; ++row)
    {
        ASSERT_TRUE(model->CreateHotspot(Camera(kBRow, row), QStringLiteral("b%1").arg(row), 60 * row, 60, Qt::red, 0));
    }
    Open();
    EXPECT_EQ(5, page->CameraNodeCount());
    // A copy of the pointers, to compare object identity after the switch.
    const QList<CCameraNode*> pool = page->CameraNodes();
    Press(Group(kBRow));
    EXPECT_EQ(3, page->CameraNodeCount());
    // The same three objects now stand for B's cameras. A caller that keeps an item across a
    // switch therefore holds one with different content.
    EXPECT_EQ(pool.mid(0, 3), page->CameraNodes().mid(0, 3));
    // Five items remain for three hot spots; the last two are merely hidden.
    EXPECT_EQ(5, page->CameraNodes().size());
    EXPECT_FALSE(page->CameraNodes().at(3)->isVisible());
    EXPECT_FALSE(page->CameraNodes().at(4)->isVisible());
    // No item is current after a switch, which is told as -1. The old index must not go on to mean
    // a camera of the new map.
    EXPECT_EQ(-1, page->CurrentCameraNode());

    // The second argument tells whether Control was held: without it the click selects this item
    // alone, with it the item joins or leaves the selection.
    page->HotspotClicked(1, false);
    page->HotspotClicked(2, true);
    EXPECT_EQ((QList<int>{1, 2}), page->SelectedHotspots());
    // The mark for a multiple selection is on an item chosen earlier too, not just on the one
    // clicked last.
    EXPECT_TRUE(page->CameraNodes().at(1)->IsMutil());
    // The tree follows the last clicked hot spot. The camera's row is asked from the item, because
    // an item index is not a tree row.
    EXPECT_EQ(Camera(kBRow, page->CameraNodes().at(2)->GetCameraRow()), page->Form().m_pGroupsTree->currentIndex());
    // A second Control click takes item 2 out again. The one left becomes current and loses the
    // mark for a multiple selection.
    page->HotspotClicked(2, true);
    EXPECT_EQ((QList<int>{1}), page->SelectedHotspots());
    EXPECT_EQ(1, page->CurrentCameraNode());
    EXPECT_FALSE(page->CameraNodes().at(1)->IsMutil());
}

// Stored positions are in the picture's units at zoom 1, whatever zoom the page shows. Code that
// moves items has to convert both ways without the stored values drifting.
TEST_F(ElectronicMapTest, PositionsAreStoredAtZoomOneAndComeBackAfterZoomAndSwitch)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    AddMap(kBRow, small, QStringLiteral("B"));
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 1), QStringLiteral("Lobby"), 200, 100, Qt::red, 0));
    Open();
    QTest::mouseClick(page->Form().m_pBtnEditEMap, Qt::LeftButton);
    ASSERT_EQ(1, page->CameraNodeCount());
    CCameraNode* spot = page->CameraNodes().at(0);
    // A move reported at zoom 1 is stored truncated toward zero.
    page->WriteHotspotPosToDB(0, 100.9, -3.7);
    // 100.9 becomes 100 and -3.7 becomes -3; rounding down would have given -4.
    EXPECT_EQ(100, Spots(kDemoRow).at(0).XPos);
    EXPECT_EQ(-3, Spots(kDemoRow).at(0).YPos);
    // Puts the hot spot back to its first place, from which the zoom checks below start.
    page->WriteHotspotPosToDB(0, 200, 100);
    // Zoom to 2.0: the item keeps its centre; a move report there stores the zoom-1 form.
    page->Form().m_pSliderMapSize->setValue(100);
    EXPECT_DOUBLE_EQ(2.0, page->MapView()->ZoomRatio());
    // The item's position at zoom 2.0 is written back as it is. Getting 200 and 100 again shows
    // that the conversion on writing undoes the one made on zooming.
    page->WriteHotspotPosToDB(0, spot->pos().x(), spot->pos().y());
    EXPECT_EQ(200, Spots(kDemoRow).at(0).XPos);
    EXPECT_EQ(100, Spots(kDemoRow).at(0).YPos);
    // A zoom alone writes no position; switching maps and back shows the same point.
    const QPointF centre = spot->pos() + QPointF(45 / 2.0, 40 / 2.0);
    Press(Group(kBRow));
    Press(Group(kDemoRow));
    // The zoom is kept per map: it survives the visit to B and belongs to the demo map alone.
    EXPECT_DOUBLE_EQ(2.0, page->MapView()->ZoomRatio());
    EXPECT_EQ(centre, spot->pos() + QPointF(45 / 2.0, 40 / 2.0));
    EXPECT_EQ(200, Spots(kDemoRow).at(0).XPos);
    // View mode stores nothing.
    QTest::mouseClick(page->Form().m_pBtnViewMap, Qt::LeftButton);
    // Called directly, past the mouse handling, to show that the write itself checks the mode.
    page->WriteHotspotPosToDB(0, 10, 10);
    EXPECT_EQ(200, Spots(kDemoRow).at(0).XPos);
}

// Follows one zoom value through the ways to change it, namely stored map, slider, buttons and
// wheel, and checks how the picture is placed when it is smaller or larger than the view.
TEST_F(ElectronicMapTest, SliderWheelAndStoredView)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    // Both the scale and the position are deliberately out of range, so the page has to correct
    // what it reads.
    ASSERT_TRUE(model->SetZoomRatio(Group(kDemoRow), 0.1));
    ASSERT_TRUE(model->SetEMapPos(Group(kDemoRow), -5000, 40));
    AddMap(kBRow, small, QStringLiteral("B"));
    ASSERT_TRUE(model->SetZoomRatio(Group(kBRow), 1.0));
    Open();
    // A stored scale below 0.2 shows at 0.2: the picture is smaller than the view and centred.
    EXPECT_DOUBLE_EQ(0.2, page->MapView()->ZoomRatio());
    // The slider shows the corrected scale, not the stored one: 0.2 * 50 = 10.
    EXPECT_EQ(10, page->Form().m_pSliderMapSize->value());
    const double vw = View()->width();
    // At 0.2 the picture is 1200 * 0.2 = 240 wide, so half of the width left over stands on its
    // left. The stored -5000 has no effect.
    EXPECT_DOUBLE_EQ((vw - 1200 * 0.2) * 0.5, page->MapView()->MapNode()->pos().x());
    // Zoom steps.
    page->Form().m_pSliderMapSize->setValue(15);
    // The slider can stand between steps, but the zoom moves in steps of ten: 15 still shows the
    // zoom of 10.
    EXPECT_DOUBLE_EQ(0.2, page->MapView()->ZoomRatio());
    QTest::mouseClick(page->Form().m_pBtnMapEnlarge, Qt::LeftButton);
    // From 15 the enlarge button goes to the next full step, 20, not to 25.
    EXPECT_EQ(20, page->Form().m_pSliderMapSize->value());
    QTest::mouseClick(page->Form().m_pBtnMapReduce, Qt::LeftButton);
    EXPECT_EQ(10, page->Form().m_pSliderMapSize->value());
    // A known start for the wheel: slider 50, zoom 1.0.
    page->Form().m_pSliderMapSize->setValue(50);
    // The wheel: whole turns only, by their sign; horizontal turns do nothing.
    const struct
    {
        QPoint delta;
        int value;
    } wheel[] = {{QPoint(0, 60), 50},  {QPoint(0, 60), 60},  {QPoint(0, 120), 70},
                 {QPoint(0, -30), 70}, {QPoint(0, -90), 60}, {QPoint(120, 0), 60}};
    for (const auto& w : wheel)
    {
        Wheel(w.delta);
        EXPECT_EQ(w.value, page->Form().m_pSliderMapSize->value()) << w.delta.x() << "," << w.delta.y();
    }
    // At 1.2 the picture is larger than the view: a stored position out of range is clamped.
    page->Form().m_pSliderMapSize->setValue(60);
    // Leaving the map and coming back makes the page place the picture from the stored values
    // again.
    Press(Group(kBRow));
    Press(Group(kDemoRow));
    // At 1.2 the picture is 1440 wide. Its left edge may lie between the view's width less 1440
    // and 0, so that no gap opens at either side; the extra 1 allows for rounding.
    EXPECT_GE(page->MapView()->MapNode()->pos().x(), View()->width() - 1200 * page->MapView()->ZoomRatio() - 1);
    EXPECT_LE(page->MapView()->MapNode()->pos().x(), 0.0);
    // The small picture is centred on both axes and the viewport rectangle covers the thumbnail.
    Press(Group(kBRow));
    // B was stored at zoom 1.0, so the picture shows at its own 300 by 200.
    EXPECT_DOUBLE_EQ((View()->width() - 300) * 0.5, page->MapView()->MapNode()->pos().x());
    EXPECT_DOUBLE_EQ((View()->height() - 200) * 0.5, page->MapView()->MapNode()->pos().y());
    EXPECT_EQ(QRectF(2, 2, 202, 166), page->MapView()->NavigationRect()->rect());
    Grab("emap-small.png");
}

// The search starts behind the current tree row, compares hot spot names, and switches the shown
// group when the match lies elsewhere.
TEST_F(ElectronicMapTest, SearchWalksTheVisibleRowsAndWraps)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    AddMap(kBRow, plan, QStringLiteral("B"));
    // The names share "Gate" across two groups, so one text has two matches and the walk can be
    // seen to go on and to wrap.
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 1), QStringLiteral("Gate A"), 100, 100, Qt::red, 0));
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 2), QStringLiteral("Front door 1"), 200, 100, Qt::red, 0));
    ASSERT_TRUE(model->CreateHotspot(Camera(kBRow, 3), QStringLiteral("Gate B"), 100, 100, Qt::red, 0));
    Open();
    // The walk covers rows that can be seen in the tree, so the groups have to be open for their
    // cameras to be found.
    page->Form().m_pGroupsTree->expandAll();
    Press(Camera(kDemoRow, 1));
    auto search = [this](const QString& text) {
        // The search field is a composite widget; the text goes into the line edit inside it.
        QLineEdit* edit = page->Form().m_pSearchLineEdit->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // Holds back the search field's own signals while the text is set, so the call below is
        // the one search made.
        QSignalBlocker quiet(page->Form().m_pSearchLineEdit);
        edit->setText(text);
        page->OnClickSearch();
    };
    search(QStringLiteral("Gate"));
    // The current row is Gate A itself, and the search begins after it: Gate B is next, and its
    // group becomes the shown one.
    EXPECT_EQ(Group(kBRow), page->CurrentGroupIndex());
    EXPECT_EQ(Camera(kBRow, 3), page->Form().m_pGroupsTree->currentIndex());
    search(QStringLiteral("Gate"));
    // From Gate B nothing follows, so the walk wraps to the top and finds Gate A.
    EXPECT_EQ(Group(kDemoRow), page->CurrentGroupIndex());
    EXPECT_EQ(Camera(kDemoRow, 1), page->Form().m_pGroupsTree->currentIndex());
    search(QStringLiteral("door 1"));
    // A part of the name is enough: "door 1" lies within "Front door 1".
    EXPECT_EQ(Camera(kDemoRow, 2), page->Form().m_pGroupsTree->currentIndex());
    search(QStringLiteral("Door 1"));
    // Upper and lower case count, so "Door 1" matches no hot spot. The tree then falls back to the
    // row of the shown group.
    EXPECT_EQ(Group(kDemoRow), page->Form().m_pGroupsTree->currentIndex());
    // The hot spot found a moment ago must not stay selected after a search without result, or it
    // would look like a match.
    EXPECT_TRUE(page->SelectedHotspots().isEmpty() || !page->CameraNodes().at(1)->IsSelected());
    // A collapsed group is not searched.
    page->Form().m_pGroupsTree->collapse(Group(kBRow));
    Press(Camera(kDemoRow, 1));
    search(QStringLiteral("Gate B"));
    // Gate B exists, but its row is hidden in the collapsed group, so the shown group does not
    // change.
    EXPECT_EQ(Group(kDemoRow), page->CurrentGroupIndex());
}

// A hot region on one map leads to another map. Following it must remember the map it was followed
// from, so that the parent button can return there.
TEST_F(ElectronicMapTest, HotRegionOpensItsMapAndTheParentComesBack)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    AddMap(kBRow, small, QStringLiteral("B"));
    // The region is placed on B's map; its target is given as the map row, row 0, of the demo
    // group.
    ASSERT_TRUE(model->CreateHotRegion(Group(kBRow), model->index(0, 0, Group(kDemoRow)), QStringLiteral("To lobby"),
                                       50, 50, Qt::blue, 0));
    Open();
    Press(Group(kBRow));
    ASSERT_EQ(1, page->HotRegionNodeCount());
    // OnGotoLinkMap takes no argument and follows the selected region, so the region has to be
    // clicked first.
    page->HotRegionClicked(0, false);
    EXPECT_EQ(CElectronicMap::State::HotRegionSelected, page->BottomBar()->BottomStateShown());
    page->OnGotoLinkMap();
    EXPECT_EQ(Group(kDemoRow), page->CurrentGroupIndex());
    // The way back is open because the demo map was reached through a region.
    EXPECT_TRUE(page->Form().m_BtnParentViewMap->isEnabled());
    QTest::mouseClick(page->Form().m_BtnParentViewMap, Qt::LeftButton);
    EXPECT_EQ(Group(kBRow), page->CurrentGroupIndex());
    // Removing the shown group's map row rebuilds without the region.
    QTest::mouseClick(page->Form().m_pBtnEditEMap, Qt::LeftButton);
    // Selected anew, since B's map was left and loaded again after the first click.
    page->HotRegionClicked(0, false);
    page->OnClickDeleteHotRegion();
    EXPECT_EQ(0, page->HotRegionNodeCount());
}

TEST_F(ElectronicMapTest, RemovedGroupsMoveTheShownGroup)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    AddMap(kBRow, plan, QStringLiteral("B"));
    Open();
    Press(Group(kBRow));
    QTest::mouseClick(page->Form().m_pBtnEditEMap, Qt::LeftButton);
    // The first group goes: B moves up and stays shown.
    ASSERT_TRUE(model->removeRow(kDemoRow));
    ASSERT_TRUE(page->CurrentGroupIndex().isValid());
    EXPECT_EQ(0, page->CurrentGroupIndex().row());
    EXPECT_EQ(page->Form().m_pPageMap, page->Form().m_pStackedWidget->currentWidget());
}

// Takes an alarm along its whole way: simulated device, armed session, alarm handling, the page's
// store, and at last the items on two maps that share the camera.
TEST_F(ElectronicMapTest, AnAlarmFromTheDeviceBlinksItsHotSpotAndTheRegionLeadingToItsMap)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    AddMap(kBRow, small, QStringLiteral("B"));
    // The lobby's first camera on both maps; B's map also leads to the demo map.
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 1), QStringLiteral("Lobby"), 300, 200, Qt::green, 0));
    ASSERT_TRUE(model->CreateHotspot(Camera(kBRow, 1), QStringLiteral("Lobby B"), 50, 50, Qt::green, 0));
    ASSERT_TRUE(model->CreateHotRegion(Group(kBRow), model->index(0, 0, Group(kDemoRow)), QStringLiteral("To lobby"),
                                       150, 50, Qt::blue, 0));
    const CHandle<CDevice> lobby = m_core.Device("DVR-Lobby");
    CSingleton<CAlarmMgr>::Instance()->OnGuard(lobby);
    // Arming takes effect in the background. An alarm sent before the session stands would have no
    // receiver, so the test waits for the device to count it.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_core.Sim().ArmedSessions("DVR-Lobby") == 1; }));
    Open();
    ASSERT_FALSE(page->IsEditMode());
    ASSERT_EQ(1, page->CameraNodeCount());
    CCameraNode* spot = page->CameraNodes().at(0);

    // The type name the program sets at start-up.
    snprintf(g_struStrResource.szAlarmType[3], sizeof(g_struStrResource.szAlarmType[3]), "%s",
             "Motion Detection Alarm");
    // rfind with position 0 can match only at the start, so this asks whether the device's reply
    // begins with OK.
    ASSERT_EQ(0u, m_core.Sim().Control("alarm DVR-Lobby motion 1").rfind("OK", 0));
    // The alarm arrives from outside the page's own calls, so its effect is polled for, with a
    // generous limit.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return spot->IsAlarm(); }, std::chrono::milliseconds(30000)))
        << "the spot never went into alarm";
    // The time is the moment of arrival and differs from run to run, so its shape is checked
    // instead of its value.
    const QRegularExpression text(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d Motion Detection Alarm$"));
    EXPECT_TRUE(text.match(spot->AlarmEntries().at(0)).hasMatch()) << spot->AlarmEntries().at(0).toStdString();
    // Two grabs a blink apart differ at the badge.
    const QImage before = View()->grab().toImage();
    spot->AlarmOnTimer();
    EXPECT_NE(before, View()->grab().toImage());
    // The camera's entry in the other group is in alarm too, and the region leading here blinks.
    Press(Group(kBRow));
    ASSERT_EQ(1, page->HotRegionNodeCount());
    EXPECT_TRUE(page->CameraNodes().at(0)->IsAlarm());
    EXPECT_TRUE(page->HotRegionNodes().at(0)->IsAlarm());
    Grab("emap-alarm.png");

    // The alarm ends: nothing blinks any more.
    CSingleton<CAlarmCenter>::Instance()->ClearAlarms();
    // The region is waited for, since it may be updated some time after the clear call; the hot
    // spot is then read without a further wait.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return !page->HotRegionNodes().at(0)->IsAlarm(); },
                                     std::chrono::milliseconds(30000)))
        << "the region still blinks after the alarms were cleared";
    EXPECT_FALSE(page->CameraNodes().at(0)->IsAlarm());
    // Undoes OnGuard, so the device does not stay armed for later tests.
    CSingleton<CAlarmMgr>::Instance()->DelGuard(lobby);
}

// Destroys the page while another thread keeps the device sending. Alarms already on their way
// must not reach the deleted page or its items.
TEST_F(ElectronicMapTest, TeardownWhileTheDeviceStillSendsAlarms)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 1), QStringLiteral("Lobby"), 300, 200, Qt::green, 0));
    const CHandle<CDevice> lobby = m_core.Device("DVR-Lobby");
    CSingleton<CAlarmMgr>::Instance()->OnGuard(lobby);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_core.Sim().ArmedSessions("DVR-Lobby") == 1; }));
    Open();
    // Read by the worker and set by the test's thread, hence atomic.
    std::atomic<bool> stop{false};
    std::thread worker([this, &stop] {
        // The channel runs 1, 2, 3, 4 and back to 1, since 4 % 4 + 1 = 1.
        for (int channel = 1; !stop.load(); channel = channel % 4 + 1)
        {
            // The worker talks to the simulator alone. Widgets belong to the main thread and must
            // not be touched here.
            m_core.Sim().Control("alarm DVR-Lobby motion " + std::to_string(channel));
        }
    });
    // EXPECT and not ASSERT: a return from here would destroy a thread that has not been joined,
    // which ends the whole program. The wait also proves that alarms do arrive before the page is
    // deleted.
    EXPECT_TRUE(
        KestrelTest::WaitFor([&] { return page->CameraNodes().at(0)->IsAlarm(); }, std::chrono::milliseconds(30000)))
        << "the spot never went into alarm";
    delete page;
    // TearDown deletes the page too, so the pointer must not keep the old address.
    page = nullptr;
    // Runs what was queued for the page, with the page gone and the device still sending.
    QCoreApplication::processEvents();
    // Has to come before the join, because the worker loops until it sees the flag.
    stop = true;
    worker.join();
    QCoreApplication::processEvents();
    // Leaves neither alarms nor an armed device behind for later tests.
    CSingleton<CAlarmCenter>::Instance()->ClearAlarms();
    CSingleton<CAlarmMgr>::Instance()->DelGuard(lobby);
}

// The tree's menu stands on group rows only; its ticks tell whether every group is expanded or every
// one shrunk, and its entries expand or shrink them all.
TEST_F(ElectronicMapTest, TreeMenuTicksTheExpandStateAndExpandsOrShrinksEveryGroup)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    Open();
    QTreeView* tree = page->Form().m_pGroupsTree;
    // QIcon has no comparison of its own, so icons are compared as rendered images of one size.
    auto image = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    const QImage ticked = image(QIcon(QStringLiteral(":/images/public/CheckBox/checkbox.png")));
    const QImage box = image(QIcon(QStringLiteral(":/images/public/CheckBox/uncheckbox.png")));
    // If the two pictures could not be loaded, both would be empty and equal, and the tick checks
    // below would prove nothing.
    ASSERT_NE(ticked, box);
    // A right click on the row: the texts and icons of the menu it opens (none: empty), whose entry
    // of that text is then chosen.
    struct Shown
    {
        QStringList texts;
        QList<QImage> icons;
    };
    auto rightClick = [&](const QModelIndex& row, const QString& choose) {
        Shown shown;
        // Has to be in place before the right click is sent, since the menu runs its own event
        // loop inside that call. The handler fills in what the menu showed while that loop runs.
        KestrelUiTest::ModalAnswer answer(
            [&](QWidget* window) {
                auto* menu = qobject_cast<QMenu*>(window);
                QAction* chosen = nullptr;
                for (QAction* action : menu->actions())
                {
                    shown.texts << action->text();
                    shown.icons << image(action->icon());
                    chosen = action->text() == choose ? action : chosen;
                }
                // The menu is closed first and the entry triggered afterwards, so the command does
                // not run under an open menu.
                menu->close();
                if (chosen != nullptr)
                {
                    chosen->trigger();
                }
            },
            std::chrono::milliseconds(30000), "QMenu", true);
        // A row scrolled out of sight would give a point outside the viewport, so it is brought
        // into view before its rectangle is taken.
        tree->scrollTo(row);
        const QPoint at = tree->visualRect(row).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree->viewport(), &event);
        // Still empty if no menu opened, which is how a row without a menu is recognised.
        return shown;
    };
    const QStringList entries{QStringLiteral("All Expand"), QStringLiteral("All Shrink")};

    tree->expandAll();
    EXPECT_TRUE(rightClick(Camera(kDemoRow, 1), QString()).texts.isEmpty()) << "a camera row has no menu";
    EXPECT_TRUE(rightClick(Camera(kDemoRow, 0), QString()).texts.isEmpty()) << "a map row has no menu";
    Shown all = rightClick(Group(kBRow), QString());
    EXPECT_EQ(entries, all.texts);
    // The first icon belongs to "All Expand" and the second to "All Shrink".
    EXPECT_EQ((QList<QImage>{ticked, box}), all.icons) << "every group expanded";

    tree->collapseAll();
    EXPECT_EQ((QList<QImage>{box, ticked}), rightClick(Group(kDemoRow), QString()).icons) << "every group shrunk";

    tree->expand(Group(kDemoRow));
    // One group open and one closed is neither state, so no entry is ticked. The icons were
    // collected before "All Expand" ran and so describe the tree as it was before.
    EXPECT_EQ((QList<QImage>{box, box}), rightClick(Group(kDemoRow), QStringLiteral("All Expand")).icons);
    // Both groups are open now, including the one that was closed when the menu opened.
    EXPECT_TRUE(tree->isExpanded(Group(kDemoRow)));
    EXPECT_TRUE(tree->isExpanded(Group(kBRow)));
    rightClick(Group(kBRow), QStringLiteral("All Shrink"));
    EXPECT_FALSE(tree->isExpanded(Group(kDemoRow)));
    EXPECT_FALSE(tree->isExpanded(Group(kBRow)));
}

// Double clicks in the tree and on the picture edit only a map in edit mode: a camera row adds its
// hot spot or modifies the placed one, a map row or the bare picture modifies the map.
TEST_F(ElectronicMapTest, DoubleClicksEditTheMapOnlyInEditMode)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 1), QStringLiteral("Lobby"), 40, 40, Qt::green, 0));
    Open();
    QTreeView* tree = page->Form().m_pGroupsTree;
    tree->expand(Group(kDemoRow));
    // The dialog each double click opens, by its title; none for an empty text.
    auto titleOf = [](const std::function<void()>& gesture) {
        QString title;
        QTimer poll;
        // The gesture does not return while a dialog is open, so the timer works from inside the
        // dialog's event loop: it reads the title and rejects the dialog, which lets the gesture
        // finish. With no dialog the gesture returns at once and the title stays empty.
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&title] {
            if (auto* dialog = qobject_cast<CBaseDialog*>(QApplication::activeModalWidget()))
            {
                // The title is taken before the dialog is rejected, while the dialog is still
                // there to be asked.
                title = dialog->GetTitle();
                dialog->reject();
            }
        });
        poll.start();
        gesture();
        // A dialog opened by the gesture has run and gone by now; a later one is no answer.
        return title;
    };
    auto onRow = [tree](const QModelIndex& row) {
        // The gesture is returned as a function and runs later, once its case has set the mode.
        // The index is captured by value and stays good because every dialog is rejected, so no
        // row is added or removed.
        return [tree, row] {
            tree->scrollTo(row);
            // As the window system gives it: a click, then the second press as a double click.
            const QPoint at = tree->visualRect(row).center();
            // The single click comes first, since it makes the row current before the double click
            // is handled.
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QMouseEvent second(QEvent::MouseButtonDblClick, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton,
                               Qt::LeftButton, Qt::NoModifier);
            // The second press is sent as a hand-made event, so that the click, the double click
            // and the release below reach the tree as separate steps.
            QApplication::sendEvent(tree->viewport(), &second);
            QTest::mouseRelease(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        };
    };
    auto onPicture = [this](Qt::MouseButton button, Qt::KeyboardModifiers keys) {
        return [this, button, keys] {
            const QPoint at = View()->mapFromScene(page->MapView()->MapNode()->mapToScene(QPointF(600, 300)));
            // Guards the test itself: on a hot spot the double click would have another meaning,
            // and outside the picture it would have none.
            ASSERT_EQ(page->MapView()->MapNode(), View()->itemAt(at))
                << "the point is on a hot spot or off the picture";
            QTest::mouseDClick(View()->viewport(), button, keys, at);
        };
    };
    // An empty title stands for no dialog. The group row, the double click with Control and the
    // right button are refused even in edit mode, so the mode is not the only condition.
    const struct
    {
        const char* name;
        bool editMode;
        std::function<void()> gesture;
        QString title;
    } cases[] = {
        {"view_unplaced_camera", false, onRow(Camera(kDemoRow, 2)), QString()},
        {"view_placed_camera", false, onRow(Camera(kDemoRow, 1)), QString()},
        {"view_map_row", false, onRow(Camera(kDemoRow, 0)), QString()},
        {"view_picture", false, onPicture(Qt::LeftButton, Qt::NoModifier), QString()},
        {"edit_unplaced_camera", true, onRow(Camera(kDemoRow, 2)), QStringLiteral("Add Hotspot")},
        {"edit_placed_camera", true, onRow(Camera(kDemoRow, 1)), QStringLiteral("Modify Hotspot")},
        {"edit_map_row", true, onRow(Camera(kDemoRow, 0)), QStringLiteral("Modify Map")},
        {"edit_group_row", true, onRow(Group(kDemoRow)), QString()},
        {"edit_picture", true, onPicture(Qt::LeftButton, Qt::NoModifier), QStringLiteral("Modify Map")},
        {"edit_picture_with_control", true, onPicture(Qt::LeftButton, Qt::ControlModifier), QString()},
        {"edit_picture_right_button", true, onPicture(Qt::RightButton, Qt::NoModifier), QString()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case sets its own mode, so the cases do not depend on the one before.
        QTest::mouseClick(c.editMode ? page->Form().m_pBtnEditEMap : page->Form().m_pBtnViewMap, Qt::LeftButton);
        ASSERT_EQ(c.editMode, page->IsEditMode());
        EXPECT_EQ(c.title, titleOf(c.gesture));
        // The one hot spot placed at the start is still the only one, although some cases opened
        // the dialog for adding another.
        EXPECT_EQ(1, page->CameraNodeCount()) << "a refused dialog changes nothing";
    }
}

// A double click in view mode opens a live window for the camera. The number of windows is
// limited: a further camera pushes out the window opened first.
TEST_F(ElectronicMapTest, DoubleClicksOpenAtMostFourLivePopUps)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    // The five items stand at x = 50, 200, 350, 500 and 650. They are 90 wide, so none covers
    // another and a double click hits the one it is meant for.
    for (int row = 1; row <= 5; ++row)
    {
        ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, row), QStringLiteral("c%1").arg(row), 150 * row - 100, 100,
                                         Qt::green, 0));
    }
    ASSERT_TRUE(model->SetZoomRatio(Group(kDemoRow), 1.0));
    Open();
    ASSERT_FALSE(page->IsEditMode());
    ASSERT_EQ(5, page->CameraNodeCount());
    auto doubleClick = [this](int i) {
        CCameraNode* spot = page->CameraNodes().at(i);
        // (45, 40) is the middle of the 90 by 80 item.
        const QPoint at = View()->mapFromScene(spot->mapToScene(QPointF(45, 40)));
        QTest::mouseDClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    // Rows may have been logged before, so the checks compare with this count instead of a fixed
    // number.
    const size_t starts = m_core.OperationRowsOfType(200).size();
    doubleClick(0);
    ASSERT_EQ(1, page->PreviewMgr()->Windows().size());
    // The row appears some time after the window, so it is waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_core.OperationRowsOfType(200).size() == starts + 1; }, 10000));
    CEMapPreviewPlayDlg* first = page->PreviewMgr()->Windows().at(0);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(page->CameraNodes().at(0)->GetHStream(), first->Entry());
    // Its top-left stands at the hot spot's top-right corner.
    const QPoint corner = View()->viewport()->mapToGlobal(
        View()->mapFromScene(page->CameraNodes().at(0)->mapToScene(QPointF(0, 0))) + QPoint(90, 0));
    EXPECT_EQ(corner, first->pos());
    // The same camera again opens no second one: its pop-up starts the preview afresh.
    doubleClick(0);
    EXPECT_EQ(1, page->PreviewMgr()->Windows().size());
    // A second log row for the same window is the evidence that the preview was started again, as
    // the number of windows does not change.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_core.OperationRowsOfType(200).size() == starts + 2; }, 10000))
        << "the shown camera's preview was not started again";
    EXPECT_TRUE(first->isVisible());
    // Together with the first window this asks for five, one more than may be open.
    for (int i = 1; i < 5; ++i)
    {
        page->OnSpotPreview(i);
    }
    const QList<CEMapPreviewPlayDlg*> open = page->PreviewMgr()->Windows();
    ASSERT_EQ(4, open.size());
    // From here on the first window is compared by address alone. It has been closed and may be
    // deleted, so it must not be used any more.
    EXPECT_FALSE(open.contains(first));
    // The list is in the order of opening, the newest last.
    EXPECT_EQ(page->CameraNodes().at(4)->GetHStream(), open.last()->Entry());
    // Hiding the page hides them; showing it shows them again.
    page->hide();
    for (CEMapPreviewPlayDlg* dialog : open)
    {
        EXPECT_FALSE(dialog->isVisible());
    }
    page->show();
    for (CEMapPreviewPlayDlg* dialog : open)
    {
        EXPECT_TRUE(dialog->isVisible());
    }
    // Removing a hot spot closes its pop-up.
    QTest::mouseClick(page->Form().m_pBtnEditEMap, Qt::LeftButton);
    // Item 4 belongs to the newest window, so of the four open windows exactly that one has to go.
    page->HotspotClicked(4, false);
    page->on_m_pRemoveHotspot_clicked();
    EXPECT_EQ(3, page->PreviewMgr()->Windows().size());
    page->PreviewMgr()->CloseAllWnd();
    // Deletions put off until later run when the event loop gets to them. They are delivered here,
    // so that no closed window still waiting for its deletion is counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page->PreviewMgr()->Windows().isEmpty());
}

// The dialog lists maps of other groups that have no region on the shown map yet. When there are
// none, the command ends without a dialog.
TEST_F(ElectronicMapTest, AddHotRegionOffersOnlyMapsNoRegionLeadsToYet)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    Open();
    QTest::mouseClick(page->Form().m_pBtnEditEMap, Qt::LeftButton);
    // No other group has a map: nothing opens.
    page->OnClickAddHotRegion();
    EXPECT_EQ(0, page->HotRegionNodeCount());

    AddMap(kBRow, small, QStringLiteral("B"));
    Press(Group(kBRow));
    // With the right to edit, a change of group keeps edit mode, so the button need not be clicked
    // again.
    ASSERT_TRUE(page->IsEditMode());
    KestrelUiTest::OnNextModal(
        [](QWidget* window) {
            auto* dialog = qobject_cast<CEMapAddRegion*>(window);
            ASSERT_NE(dialog, nullptr);
            // The demo map alone: the shown map is not offered as a target of its own region.
            ASSERT_EQ(1, dialog->TableModel()->rowCount());
            // Column 0 holds the tick and the target map, column 1 the name of the new region.
            dialog->TableModel()->item(0, 0)->setCheckState(Qt::Checked);
            // A slash is not accepted in a name, so the first confirmation has to fail and leave
            // the dialog open for another try.
            dialog->TableModel()->item(0, 1)->setText(QStringLiteral("bad/name"));
            dialog->OnClickedOKBtn();
            ASSERT_TRUE(dialog->isVisible());  // refused, the dialog stays
            dialog->TableModel()->item(0, 1)->setText(QStringLiteral("To the lobby"));
            // Ticked again, so the second try does not depend on the tick having survived the
            // refusal.
            dialog->TableModel()->item(0, 0)->setCheckState(Qt::Checked);
            dialog->OnClickedOKBtn();
        },
        "CEMapAddRegion");
    QTest::mouseClick(page->Form().m_pBtnAddHotRegion, Qt::LeftButton);
    ASSERT_EQ(1, page->HotRegionNodeCount());
    EXPECT_EQ(QStringLiteral("To the lobby"), page->HotRegionNodes().at(0)->GetHotRegionText());
    // The link is compared by the map's serial number, since names need not be unique.
    EXPECT_EQ(model->GetMapLSHByIndex(model->index(0, 0, Group(kDemoRow))),
              page->HotRegionNodes().at(0)->GetAssociatedEMapLSH());
    // The demo map is linked now: no map left to offer.
    page->OnClickAddHotRegion();
    // The region just made already leads to the only other map, so this call adds nothing.
    EXPECT_EQ(1, page->HotRegionNodeCount());
}

void GrabWindow(QWidget* window, const char* name)
{
    QDir().mkpath(QStringLiteral(KESTREL_GRAB_DIR));
    // The dialogs' counterpart of Grab. It needs no fixture, so dialog handlers without access to
    // the page can use it.
    window->grab().save(QStringLiteral(KESTREL_GRAB_DIR "/") + QString::fromLatin1(name));
}

int RowOfKey(CEMapPickDialog* dialog, unsigned int key)
{
    // Looks the key up in the data of column 0. A table row is not a camera or map row of the
    // model, so tests find their row by the serial number. The result is -1 if no row has the key.
    for (int row = 0; row < dialog->TableModel()->rowCount(); ++row)
    {
        if (dialog->TableModel()->index(row, 0).data(CEMapPickDialog::kKeyRole).toUInt() == key)
        {
            return row;
        }
    }
    return -1;
}

QList<int> TickedRows(CEMapPickDialog* dialog)
{
    // Rows in ascending order, whatever order they were ticked in, so the result can be compared
    // with a fixed list.
    QList<int> rows;
    for (int row = 0; row < dialog->TableModel()->rowCount(); ++row)
    {
        if (dialog->TableModel()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
        {
            rows << row;
        }
    }
    return rows;
}

// Tests the dialog without the page, first adding and then modifying. What the user picked is
// handed back by camera serial number, not by table row.
TEST_F(ElectronicMapTest, HotspotDialogOffersTheUnplacedCamerasAndHandsBackTickedRowsByKey)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 1), QStringLiteral("placed"), 10, 10, Qt::red, 2));
    const int cameras = model->rowCount(Group(kDemoRow)) - 1;  // less the map row
    // Later steps use camera row 4, and table row 3 of the modify dialog, so fewer cameras would
    // make the test meaningless.
    ASSERT_GE(cameras, 4);
    {
        CEMapAddHotspot dialog(nullptr);
        // Without a model there is nothing to list, which is told as false.
        ASSERT_FALSE(dialog.AddCamerasToTable(nullptr, Group(kDemoRow), Group(kDemoRow)));
        ASSERT_TRUE(dialog.AddCamerasToTable(model, Group(kDemoRow), Group(kDemoRow)));
        QStandardItemModel* table = dialog.TableModel();
        // Every camera but the placed one; never the map row.
        ASSERT_EQ(cameras - 1, table->rowCount());
        // Camera 1 is placed and left out, so table row 0 is camera 2 and table row r is camera r
        // + 2.
        EXPECT_EQ(Camera(kDemoRow, 2).data().toString(), table->index(0, 0).data().toString());
        // In add mode each row has its own name in column 1, so the single name field is not
        // shown.
        EXPECT_TRUE(dialog.Form().m_pEditHotspotName->isHidden());
        // Rows 2 and 0 ticked, in that order; row 2 renamed with blanks kept, row 0 blanked (its
        // name comes back) and coloured Red.
        table->setData(table->index(2, 0), int(Qt::Checked), Qt::CheckStateRole);
        table->setData(table->index(0, 0), int(Qt::Checked), Qt::CheckStateRole);
        table->setData(table->index(2, 1), QStringLiteral("  Gate  "));
        // Setting data on the table does not end an editor as a user would, so the handler for a
        // finished edit is called by hand.
        dialog.OnEditingFinished(table->index(2, 1));
        table->setData(table->index(0, 1), QStringLiteral("   "));
        dialog.OnEditingFinished(table->index(0, 1));
        // An empty name is not kept: the cell takes the camera's own name again.
        EXPECT_EQ(Camera(kDemoRow, 2).data().toString(), table->index(0, 1).data().toString());
        table->setData(table->index(0, 2), QStringLiteral("  Red"));
        // The blanks before the colour's name are ignored, as the picked colour below shows.
        dialog.OnComboBoxTextChanged(table->index(0, 2));
        dialog.OnClickedOKBtn();
        EXPECT_EQ(QDialog::Accepted, dialog.result());
        // A map sorted by serial number, so the order in which the rows were ticked is not kept.
        const QMap<unsigned int, tagAddHotspot> picked = dialog.Picked();
        ASSERT_EQ(2, picked.size());
        // Table row 2 is camera 2 + 2 = 4, and row 0 is camera 2.
        const unsigned int gate = model->GetCameraLSHByIndex(Camera(kDemoRow, 4));
        const unsigned int other = model->GetCameraLSHByIndex(Camera(kDemoRow, 2));
        ASSERT_TRUE(picked.contains(gate));
        ASSERT_TRUE(picked.contains(other));
        EXPECT_EQ(QStringLiteral("  Gate  "), picked.value(gate).strName);
        // This row's colour was never touched, so it has the default one.
        EXPECT_EQ(QColor(146, 189, 86), picked.value(gate).color);
        EXPECT_EQ(QColor(240, 60, 60), picked.value(other).color);
        EXPECT_EQ(0, picked.value(other).nIcon);
        EXPECT_EQ(QModelIndex(Camera(kDemoRow, 4)), picked.value(gate).index);
        EXPECT_LT(picked.firstKey(), picked.lastKey());
    }
    {
        // Modify mode: the hot spot's camera among the unplaced ones, ticked alone.
        CEMapAddHotspot dialog(nullptr);
        // Watches the dialog's live colour signal. It has to be silent while the dialog is being
        // filled and speak once when the user chooses.
        QSignalSpy colours(&dialog, &CEMapPickDialog::SignalColorChange);
        // The third argument is a camera this time, not a group. That camera is placed already but
        // is listed all the same, so the table has one row more than in add mode and row r is
        // camera r + 1.
        ASSERT_TRUE(dialog.AddCamerasToTable(model, Group(kDemoRow), Camera(kDemoRow, 1)));
        ASSERT_EQ(cameras, dialog.TableModel()->rowCount());
        dialog.SetColorAndIcon(QColor(1, 2, 3), 2);  // none of the seven
        dialog.ModifyHotspotName(model, Camera(kDemoRow, 1), QStringLiteral("placed"));
        ASSERT_TRUE(dialog.IsModify());
        // Filling in the existing colour is no choice of the user, so nothing is sent to the map.
        EXPECT_EQ(0, colours.count());
        EXPECT_EQ((QList<int>{0}), TickedRows(&dialog));
        EXPECT_EQ(QStringLiteral("placed"), dialog.GetHotspotName());
        // The box cannot show a colour outside its list and stands on entry 0, yet the colour
        // handed back is the original one. Confirming without a choice does not recolour the hot
        // spot.
        EXPECT_EQ(0, dialog.Form().m_pcomboBoxColor->currentIndex());
        EXPECT_EQ(QColor(1, 2, 3), dialog.GetHotspotColor());
        EXPECT_EQ(2, dialog.GetHotspotIcon());
        // One hot spot has one name, typed in the field, so the name column is hidden.
        EXPECT_TRUE(dialog.Form().m_pTableCameras->isColumnHidden(1));
        // Another row: the tick moves and its camera's name replaces the typed one.
        dialog.OnTableClicked(dialog.TableModel()->index(3, 0));
        // In modify mode one row is ticked at a time: choosing row 3 clears row 0.
        EXPECT_EQ((QList<int>{3}), TickedRows(&dialog));
        EXPECT_EQ(dialog.TableModel()->index(3, 0).data().toString(), dialog.GetHotspotName());
        dialog.Form().m_pcomboBoxColor->setCurrentIndex(5);
        ASSERT_EQ(1, colours.count());
        EXPECT_EQ(QColor(55, 85, 240), colours.at(0).at(0).value<QColor>());
        // Blanks only: refused, the dialog stays.
        dialog.Form().m_pEditHotspotName->setText(QStringLiteral("   "));
        dialog.OnClickedOKBtn();
        EXPECT_NE(QDialog::Accepted, dialog.result());
        dialog.Form().m_pEditHotspotName->setText(QStringLiteral(" Hall "));
        dialog.OnClickedOKBtn();
        EXPECT_EQ(QDialog::Accepted, dialog.result());
        // Blanks alone are refused, but blanks around a name are kept.
        EXPECT_EQ(QStringLiteral(" Hall "), dialog.GetHotspotName());
        ASSERT_EQ(1, dialog.Picked().size());
        // Row 3 is camera 3 + 1 = 4 in this dialog.
        EXPECT_EQ(QModelIndex(Camera(kDemoRow, 4)), dialog.Picked().first().index);
    }
    // Every camera placed: nothing to offer in add mode.
    for (int row = 2; row <= cameras; ++row)
    {
        ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, row), QStringLiteral("c"), 10, 10, Qt::red, 0));
    }
    CEMapAddHotspot full(nullptr);
    EXPECT_FALSE(full.AddCamerasToTable(model, Group(kDemoRow), Group(kDemoRow)));
}

// Add mode: the header's box ticks every row at once, and a second click clears them all;
// confirming then hands back every camera, or none (which is accepted as well).
TEST_F(ElectronicMapTest, HotspotDialogsHeaderBoxTicksOrClearsEveryRow)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    for (const bool twice : {false, true})
    {
        SCOPED_TRACE(twice ? "clicked twice" : "clicked once");
        CEMapAddHotspot dialog(nullptr);
        ASSERT_TRUE(dialog.AddCamerasToTable(model, Group(kDemoRow), Group(kDemoRow)));
        const int rows = dialog.TableModel()->rowCount();
        // With a single row, ticking all rows could not be told from ticking one.
        ASSERT_GE(rows, 2);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* header = qobject_cast<CHeaderView*>(dialog.Form().m_pTableCameras->header());
        ASSERT_NE(header, nullptr);
        // The box has no rectangle until the header has been laid out and shown, so a click sent
        // too soon would miss it.
        ASSERT_TRUE(QTest::qWaitFor([header] { return !header->CheckBoxRect().isEmpty(); }, 5000))
            << "the header shows its box";
        // The rectangle is in the coordinates of the header's viewport, so the click has to go
        // there and not to the header itself.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, header->CheckBoxRect().center());
        EXPECT_EQ(rows, TickedRows(&dialog).size());
        if (twice)
        {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, header->CheckBoxRect().center());
            EXPECT_TRUE(TickedRows(&dialog).isEmpty());
        }
        dialog.OnClickedOKBtn();
        EXPECT_EQ(QDialog::Accepted, dialog.result());
        // An empty choice is accepted too: with the box clicked twice, OK hands back no cameras.
        EXPECT_EQ(twice ? 0 : rows, dialog.Picked().size());
    }
}

// The names a column shows, cut to their places; each keeps its camera's own name whole (the part
// after the last "_"), and its tool tip holds the whole name.
QStringList ShownNames(CEMapPickDialog* dialog, int column)
{
    QStringList shown;
    for (int row = 0; row < dialog->TableModel()->rowCount(); ++row)
    {
        const QModelIndex cell = dialog->TableModel()->index(row, column);
        const QString name = cell.data().toString();
        const QString text = dialog->ShownText(cell);
        // For a name like "A_B" this asks that the shown text ends with "_B". Without an
        // underscore lastIndexOf gives -1, and mid then returns the whole name, so such a name
        // must not be cut at its end.
        EXPECT_TRUE(text.endsWith(name.mid(name.lastIndexOf(QLatin1Char('_')))))
            << "shown " << text.toStdString() << " for " << name.toStdString();
        EXPECT_EQ(name, cell.data(Qt::ToolTipRole).toString());
        shown << text;
    }
    return shown;
}

// The ticked cameras land around the view's centre, the first on it, none covering another; the
// dialog's cut names still tell the cameras apart.
TEST_F(ElectronicMapTest, AddHotspotPlacesTheTickedCamerasAroundTheViewCentre)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    // At zoom 1.0 a view pixel equals a unit of the picture, which the arithmetic below depends
    // on.
    ASSERT_TRUE(model->SetZoomRatio(Group(kDemoRow), 1.0));
    Open();
    QTest::mouseClick(page->Form().m_pBtnEditEMap, Qt::LeftButton);
    ASSERT_TRUE(page->IsEditMode());
    KestrelUiTest::OnNextModal(
        [](QWidget* window) {
            auto* dialog = qobject_cast<CEMapAddHotspot*>(window);
            ASSERT_NE(dialog, nullptr);
            // No camera is placed yet, so these rows are cameras 1, 2 and 3.
            for (int row : {0, 1, 2})
            {
                dialog->TableModel()->setData(dialog->TableModel()->index(row, 0), int(Qt::Checked),
                                              Qt::CheckStateRole);
            }
            GrabWindow(window, "emap-addhotspot.png");
            for (int column : {0, 1})
            {
                const QStringList shown = ShownNames(dialog, column);
                // A set drops duplicates. Equal sizes mean that no two cut names look alike.
                EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size())
                    << shown.join(QStringLiteral(", ")).toStdString();
            }
            dialog->OnClickedOKBtn();
        },
        "CEMapAddHotspot");
    QTest::mouseClick(page->Form().m_pBtnAddCamera, Qt::LeftButton);
    const QList<tagHotSpotInfo> spots = Spots(kDemoRow);
    ASSERT_EQ(3, spots.size());
    // Each pair is looked at once. Two items of 90 by 80 do not overlap if they are at least 90
    // apart across or at least 80 apart down.
    for (int a = 0; a < spots.size(); ++a)
    {
        for (int b = a + 1; b < spots.size(); ++b)
        {
            EXPECT_TRUE(qAbs(spots.at(a).XPos - spots.at(b).XPos) >= 90 ||
                        qAbs(spots.at(a).YPos - spots.at(b).YPos) >= 80)
                << a << " covers " << b;
        }
    }
    const QPointF m = page->MapView()->MapNode()->pos();
    // The view's centre, taken relative to the picture's corner, less half an item: 45 across and
    // 40 down. The item's middle then lies on the centre; fractions are cut off as in the stored
    // value.
    EXPECT_EQ(int((View()->width() / 2 - m.x()) - 45), spots.at(0).XPos);
    EXPECT_EQ(int((View()->height() / 2 - m.y()) - 40), spots.at(0).YPos);
    ASSERT_EQ(3, page->CameraNodeCount());
    Grab("emap-hotspots-added.png");
    // The camera of the greatest serial number is the tree's current row.
    unsigned int greatest = 0;
    QModelIndex last;
    for (int row = 1; row <= 3; ++row)
    {
        if (model->GetCameraLSHByIndex(Camera(kDemoRow, row)) >= greatest)
        {
            greatest = model->GetCameraLSHByIndex(Camera(kDemoRow, row));
            last = Camera(kDemoRow, row);
        }
    }
    EXPECT_EQ(last, page->Form().m_pGroupsTree->currentIndex());
    EXPECT_EQ(CElectronicMap::State::HotspotSelected, page->BottomBar()->BottomStateShown());
    EXPECT_TRUE(page->Form().m_pBtnModifyCamera->isEnabled());

    // Nothing left to offer: told, no dialog.
    for (int row = 4; row < model->rowCount(Group(kDemoRow)); ++row)
    {
        ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, row), QStringLiteral("c"), 10, 10, Qt::red, 0));
    }
    QSignalSpy notices(m_facade.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
    page->on_m_pBtnAddCamera_clicked();
    // Fatal, because the text of the first notice is read next.
    ASSERT_EQ(1, notices.count());
    EXPECT_EQ(QStringLiteral("There is no camera, or all cameras connected with the hotspots."),
              notices.at(0).at(0).toString());
}

// Opens the modify dialog three times on one hot spot: cancelled, confirmed for the same camera,
// and confirmed for another. While it is open, typing already changes the item, so cancelling has
// to undo it.
TEST_F(ElectronicMapTest, ModifyHotspotShowsChangesLiveAndSwitchesCameraNewBeforeOld)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 1), QStringLiteral("Lobby"), 200, 150, QColor(240, 60, 60), 0));
    ASSERT_TRUE(model->SetZoomRatio(Group(kDemoRow), 1.0));
    Open();
    // A live pop-up of the camera, opened in view mode, follows the switch.
    page->OnSpotPreview(0);
    ASSERT_EQ(1, page->PreviewMgr()->Windows().size());
    QTest::mouseClick(page->Form().m_pBtnEditEMap, Qt::LeftButton);
    // The modify command acts on the selected hot spot.
    page->HotspotClicked(0, false);
    CCameraNode* spot = page->CameraNodes().at(0);

    // A screen that ends right of and below the hot spot: the dialog goes to its left, bottoms level.
    QPoint corner;
    // The corner is the item's top right on the screen, so its left edge is corner.x - 90 and its
    // bottom corner.y + 80.
    ASSERT_TRUE(spot->GetScreenPos(corner));
    // Stands in for the real screens, so the dialog's place does not depend on the machine that
    // runs the test.
    qKestrel::SetScreenGeometrySource([corner] {
        const QRect screen(0, 0, corner.x() + 100, corner.y() + 100);
        return QList<qKestrel::ScreenGeometry>{{screen, screen}};
    });
    // Cancel: the live name and colour go back.
    KestrelUiTest::OnNextModal(
        [spot, corner](QWidget* window) {
            auto* dialog = qobject_cast<CEMapAddHotspot*>(window);
            ASSERT_NE(dialog, nullptr);
            // The dialog's right edge meets the item's left edge, and both bottoms are level.
            EXPECT_EQ(QPoint(corner.x() - 90 - dialog->width(), corner.y() + 80 - dialog->height()), dialog->pos());
            ASSERT_TRUE(dialog->IsModify());
            // The dialog opens with the hot spot's present colour chosen; (240, 60, 60) is entry 2
            // of the list.
            EXPECT_EQ(2, dialog->Form().m_pcomboBoxColor->currentIndex());
            dialog->Form().m_pEditHotspotName->setText(QStringLiteral("Hall"));
            // The item shows the new name before anything is confirmed or stored.
            EXPECT_EQ(QStringLiteral("Hall"), spot->GetCameraText());
            dialog->Form().m_pcomboBoxColor->setCurrentIndex(5);
            EXPECT_EQ(QColor(55, 85, 240), spot->GetBkColor());
            // The camera column alone takes the table's width; the rows leave the names'
            // descenders above the row's line.
            const auto* table = dialog->Form().m_pTableCameras;
            EXPECT_EQ(table->viewport()->width(), table->columnWidth(0));
            EXPECT_GT(table->visualRect(dialog->TableModel()->index(0, 0)).height(), table->fontMetrics().height());
            const QStringList shown = ShownNames(dialog, 0);
            EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
            GrabWindow(window, "emap-modifyhotspot.png");
            dialog->reject();
        },
        "CEMapAddHotspot");
    page->on_m_pBtnModifyCamera_clicked();
    // An empty source gives the real screens back. It is set before the checks, so later dialogs
    // are not placed by the pretended screen.
    qKestrel::SetScreenGeometrySource({});
    EXPECT_EQ(QStringLiteral("Lobby"), spot->GetCameraText());
    EXPECT_EQ(QColor(240, 60, 60), spot->GetBkColor());
    // The stored name never changed: the live preview touched the item alone.
    EXPECT_EQ(QStringLiteral("Lobby"), QString::fromLatin1(Spots(kDemoRow).at(0).Name));

    // A cleared tick, then confirm: the present camera keeps the hot spot, renamed.
    KestrelUiTest::OnNextModal(
        [](QWidget* window) {
            auto* dialog = qobject_cast<CEMapAddHotspot*>(window);
            ASSERT_NE(dialog, nullptr);
            const QList<int> ticked = TickedRows(dialog);
            ASSERT_EQ(1, ticked.size());
            // No camera is ticked now. The dialog is accepted all the same and must not lose the
            // hot spot.
            dialog->TableModel()->setData(dialog->TableModel()->index(ticked.at(0), 0), int(Qt::Unchecked),
                                          Qt::CheckStateRole);
            dialog->Form().m_pEditHotspotName->setText(QStringLiteral("Front"));
            dialog->OnClickedOKBtn();
        },
        "CEMapAddHotspot");
    page->on_m_pBtnModifyCamera_clicked();
    ASSERT_EQ(1, Spots(kDemoRow).size());
    // Still camera row 1 with a new name, so no second entry was made for the rename.
    EXPECT_EQ(1, Spots(kDemoRow).at(0).Row);
    EXPECT_STREQ("Front", Spots(kDemoRow).at(0).Name);

    // Another camera: a new hot spot at the same place, the old one gone, the pop-up moved over.
    const unsigned int target = model->GetCameraLSHByIndex(Camera(kDemoRow, 3));
    KestrelUiTest::OnNextModal(
        [target](QWidget* window) {
            auto* dialog = qobject_cast<CEMapAddHotspot*>(window);
            ASSERT_NE(dialog, nullptr);
            // The row is found by the camera's serial number, since the table's rows are not the
            // model's.
            dialog->OnTableClicked(dialog->TableModel()->index(RowOfKey(dialog, target), 0));
            dialog->OnClickedOKBtn();
        },
        "CEMapAddHotspot");
    page->HotspotClicked(0, false);
    page->on_m_pBtnModifyCamera_clicked();
    const QList<tagHotSpotInfo> spots = Spots(kDemoRow);
    ASSERT_EQ(1, spots.size());
    // The entry now belongs to camera 3, while the place is taken over from the old one.
    EXPECT_EQ(3, spots.at(0).Row);
    EXPECT_EQ(200, spots.at(0).XPos);
    EXPECT_EQ(150, spots.at(0).YPos);
    EXPECT_FALSE(model->HasHotspotByStreamIndex(Camera(kDemoRow, 1)));
    ASSERT_EQ(1, page->CameraNodeCount());
    // Item 0 is in use again, this time for another camera. Its index alone does not say which
    // camera it shows.
    EXPECT_EQ(3, page->CameraNodes().at(0)->GetCameraRow());
    ASSERT_EQ(1, page->PreviewMgr()->Windows().size());
    // The window opened for camera 1 was not closed but now shows the camera that took its place.
    EXPECT_EQ(page->CameraNodes().at(0)->GetHStream(), page->PreviewMgr()->Windows().at(0)->Entry());
    page->PreviewMgr()->CloseAllWnd();
}

// Renaming a hot spot whose camera is in alarm ends no alarm: it blinks on with its texts, until
// the alarm itself ends. Moving it to another camera leaves the first camera's texts kept.
TEST_F(ElectronicMapTest, ModifyHotspotKeepsTheAlarmOfItsCamera)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 1), QStringLiteral("Lobby"), 200, 150, QColor(240, 60, 60), 0));
    Open();
    QTest::mouseClick(page->Form().m_pBtnEditEMap, Qt::LeftButton);
    ASSERT_EQ(1, page->CameraNodeCount());
    CEMapStreamAlarm* store = page->AlarmPart()->AlarmStore();
    const CHandle<CStream> lobby = page->CameraNodes().at(0)->GetHStream();
    // Built by hand and given straight to the store, so no device has to be armed. The second
    // field is the channel's serial number, by which the store finds the camera.
    const tagEmapAlarmInfo alarm{0, lobby->GetChannelLSH(), QStringLiteral("10:00:00 Motion Detection Alarm")};
    store->ProcessAlarm(alarm);
    ASSERT_TRUE(page->CameraNodes().at(0)->IsAlarm());

    // Queues the answer, selects the hot spot and opens the dialog, in that order. When it
    // returns, the dialog has closed and the change has been made.
    auto modify = [this](const std::function<void(CEMapAddHotspot*)>& choose) {
        KestrelUiTest::OnNextModal(
            [choose](QWidget* window) {
                auto* dialog = qobject_cast<CEMapAddHotspot*>(window);
                ASSERT_NE(dialog, nullptr);
                choose(dialog);
                dialog->OnClickedOKBtn();
            },
            "CEMapAddHotspot");
        page->HotspotClicked(0, false);
        page->on_m_pBtnModifyCamera_clicked();
    };
    // Renamed and coloured anew: the same camera, still in alarm, its texts on the item.
    modify([](CEMapAddHotspot* dialog) {
        dialog->Form().m_pEditHotspotName->setText(QStringLiteral("Front"));
        dialog->Form().m_pcomboBoxColor->setCurrentIndex(5);
    });
    ASSERT_EQ(1, page->CameraNodeCount());
    // Fetched again, as the page may have filled its items anew after the change.
    CCameraNode* spot = page->CameraNodes().at(0);
    EXPECT_EQ(QStringLiteral("Front"), spot->GetCameraText());
    EXPECT_STREQ("Front", Spots(kDemoRow).at(0).Name);
    EXPECT_TRUE(spot->IsAlarm());
    ASSERT_FALSE(spot->AlarmEntries().isEmpty());
    // Newest text first, so a kept alarm has its text at entry 0.
    EXPECT_EQ(alarm.text, spot->AlarmEntries().at(0));
    QList<QString> texts;
    store->GetAlarmInfo(lobby, texts);
    // The item and the store are checked apart: the item could show a text that the store has
    // already dropped.
    EXPECT_EQ(QList<QString>{alarm.text}, texts);
    // The alarm's end stops it.
    store->OnCleanHotspotAlarm(alarm);
    EXPECT_FALSE(page->CameraNodes().at(0)->IsAlarm());

    // Moved to a camera without alarm: the new hot spot is quiet, the first camera keeps its texts.
    store->ProcessAlarm(alarm);
    ASSERT_TRUE(page->CameraNodes().at(0)->IsAlarm());
    const unsigned int target = model->GetCameraLSHByIndex(Camera(kDemoRow, 3));
    modify([target](CEMapAddHotspot* dialog) {
        dialog->OnTableClicked(dialog->TableModel()->index(RowOfKey(dialog, target), 0));
    });
    ASSERT_EQ(1, page->CameraNodeCount());
    EXPECT_EQ(3, page->CameraNodes().at(0)->GetCameraRow());
    // The alarm belongs to the camera, not to the place on the map, so it does not move along with
    // the hot spot.
    EXPECT_FALSE(page->CameraNodes().at(0)->IsAlarm());
    // Emptied first, so the check holds whether GetAlarmInfo replaces the list or adds to it.
    texts.clear();
    store->GetAlarmInfo(lobby, texts);
    EXPECT_EQ(QList<QString>{alarm.text}, texts);
}

// Two maps bear the same name, so a link looked up by name could pick the wrong one. The dialog is
// confirmed unchanged, cancelled and finally relinked, and the stored link is read back by serial
// number.
TEST_F(ElectronicMapTest, ModifyHotRegionFindsItsMapByKeyAndRelinksNewBeforeOld)
{
    // A third group whose map has the demo map's name; the region leads to that second "Floor".
    ASSERT_FALSE(CSingleton<CGroupMgr>::Instance()->CreateGroup("C").IsEmpty());
    CModelManager* models = CSingleton<CModelManager>::Instance();
    models->Clear();
    models->Init();
    // The models were made again to show group C, so the pointer fetched in SetUp must be replaced
    // before it is used.
    model = qobject_cast<EmapModel*>(models->GetModel(CModelManager::MODEL_EMAP));
    ASSERT_NE(model, nullptr);
    constexpr int kCRow = 2;
    // Makes sure that row 2 really is the new group before it is used as such.
    ASSERT_EQ(QStringLiteral("C"), Group(kCRow).data().toString());
    AddMap(kDemoRow, plan, QStringLiteral("Floor"));
    AddMap(kBRow, small, QStringLiteral("B"));
    AddMap(kCRow, small, QStringLiteral("Floor"));
    const unsigned int demoMap = model->GetMapLSHByIndex(model->index(0, 0, Group(kDemoRow)));
    const unsigned int cMap = model->GetMapLSHByIndex(model->index(0, 0, Group(kCRow)));
    // The region stands on B's map and leads to C's map, the second of the two called "Floor".
    ASSERT_TRUE(model->CreateHotRegion(Group(kBRow), model->index(0, 0, Group(kCRow)), QStringLiteral("To C"), 70, 80,
                                       QColor(250, 250, 70), 0));
    Open();
    Press(Group(kBRow));
    QTest::mouseClick(page->Form().m_pBtnEditEMap, Qt::LeftButton);
    ASSERT_EQ(1, page->HotRegionNodeCount());
    page->HotRegionClicked(0, false);
    CHotRegionNode* region = page->HotRegionNodes().at(0);
    auto linked = [this] {
        QList<tagHotRegionInfo> regions;
        // EXPECT, because a fatal check needs a function without a return value, and this one
        // returns the list.
        EXPECT_TRUE(model->GetHotRegionByGroup(Group(kBRow), regions));
        return regions;
    };

    // Both maps named "Floor" are offered; the region's own (by key) is the ticked one, and OK
    // without a change keeps the link. Name and colour show on the map at once.
    KestrelUiTest::OnNextModal(
        [region, cMap](QWidget* window) {
            auto* dialog = qobject_cast<CEMapAddRegion*>(window);
            ASSERT_NE(dialog, nullptr);
            // The maps of Demo and C; the shown map B is not a target for its own region.
            ASSERT_EQ(2, dialog->TableModel()->rowCount());
            EXPECT_EQ((QList<int>{RowOfKey(dialog, cMap)}), TickedRows(dialog));
            // C's map is the second row. A search by name would have stopped at the first "Floor"
            // and ticked row 0.
            EXPECT_EQ(1, RowOfKey(dialog, cMap));
            EXPECT_EQ(QStringLiteral("To C"), dialog->GetHotRegionName());
            // The region's colour (250, 250, 70) is entry 3 of the list.
            EXPECT_EQ(3, dialog->Form().m_pComboBoxColor->currentIndex());
            dialog->Form().m_pEditHotRegionName->setText(QStringLiteral("Store"));
            // Name and colour reach the item while the dialog is still open.
            EXPECT_EQ(QStringLiteral("Store"), region->GetHotRegionText());
            dialog->Form().m_pComboBoxColor->setCurrentIndex(6);
            EXPECT_EQ(QColor(50, 50, 50), region->GetBkColor());
            GrabWindow(window, "emap-modifyregion.png");
            dialog->OnClickedOKBtn();
        },
        "CEMapAddRegion");
    QTest::mouseClick(page->Form().m_pBtnModifyRegion, Qt::LeftButton);
    ASSERT_EQ(1, linked().size());
    // Name and colour were changed but the link still leads to C's map, not to the other map of
    // that name.
    EXPECT_EQ(cMap, linked().at(0).hHotZone->GetAssociatedEmapLSH());
    EXPECT_STREQ("Store", linked().at(0).Name);
    // The model keeps the colour as one packed value, so it is compared through rgb().
    EXPECT_EQ(QColor(50, 50, 50).rgb(), linked().at(0).Color);
    EXPECT_EQ(CElectronicMap::State::HotRegionSelected, page->BottomBar()->BottomStateShown());

    // Cancel puts the name back.
    ASSERT_EQ(0, page->CurrentHotRegionNode());
    region = page->HotRegionNodes().at(0);
    KestrelUiTest::OnNextModal(
        [](QWidget* window) {
            auto* dialog = qobject_cast<CEMapAddRegion*>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->Form().m_pEditHotRegionName->setText(QStringLiteral("Gone"));
            dialog->reject();
        },
        "CEMapAddRegion");
    page->OnClickModHotRegion();
    EXPECT_EQ(QStringLiteral("Store"), region->GetHotRegionText());

    // Relinked to the demo map: a new record at the old place, the old one gone, none selected.
    KestrelUiTest::OnNextModal(
        [demoMap](QWidget* window) {
            auto* dialog = qobject_cast<CEMapAddRegion*>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->OnTableClicked(dialog->TableModel()->index(RowOfKey(dialog, demoMap), 0));
            // Choosing another map puts that map's name in the field. The test then types its own
            // over it, and that is the one to be stored.
            EXPECT_EQ(QStringLiteral("Floor"), dialog->GetHotRegionName());
            dialog->Form().m_pEditHotRegionName->setText(QStringLiteral("Lobby"));
            dialog->OnClickedOKBtn();
        },
        "CEMapAddRegion");
    page->OnClickModHotRegion();
    ASSERT_EQ(1, linked().size());
    EXPECT_EQ(demoMap, linked().at(0).hHotZone->GetAssociatedEmapLSH());
    // The new record takes the old one's place, 70 by 80, though it was made from scratch.
    EXPECT_EQ(70, linked().at(0).XPos);
    EXPECT_EQ(80, linked().at(0).YPos);
    EXPECT_STREQ("Lobby", linked().at(0).Name);
    // The selected region was removed with the old record, and the new one is not selected in its
    // stead.
    EXPECT_TRUE(page->SelectedHotRegions().isEmpty());
}

// The modify dialog stands at the hot spot's top-right corner; near the screen's right and bottom
// edges it goes to the spot's left and lines its bottom edge up with the spot's.
TEST_F(ElectronicMapTest, ModifyDialogStandsBesideItsHotSpotWithinTheScreen)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 1), QStringLiteral("Lobby"), 100, 100, Qt::red, 0));
    Open();
    QTest::mouseClick(page->Form().m_pBtnEditEMap, Qt::LeftButton);
    page->HotspotClicked(0, false);
    CCameraNode* spot = page->CameraNodes().at(0);
    QPoint corner;
    ASSERT_TRUE(spot->GetScreenPos(corner));
    // Where the dialog opens on a screen of that size, and its size.
    auto openOn = [&](QSize screen) {
        qKestrel::SetScreenGeometrySource([screen] {
            return QList<qKestrel::ScreenGeometry>{{QRect(QPoint(0, 0), screen), QRect(QPoint(0, 0), screen)}};
        });
        // Stays invalid if no dialog opens, which the caller checks before it compares any
        // position.
        QRect placed;
        KestrelUiTest::OnNextModal(
            [&placed](QWidget* window) {
                // Read before the dialog is rejected, while it still stands where it was placed.
                placed = window->geometry();
                static_cast<QDialog*>(window)->reject();
            },
            "CEMapAddHotspot");
        QMenu* menu = spot->ContextMenu();
        for (QAction* action : menu->actions())
        {
            if (action->text() == QStringLiteral("Modify"))
            {
                // Triggering the entry runs the dialog, and the handler above has filled in the
                // rectangle when the call returns.
                action->trigger();
            }
        }
        // Put back after each opening, so the pretended screen does not outlive the helper.
        qKestrel::SetScreenGeometrySource({});
        return placed;
    };
    // With 2000 pixels to spare each way, the dialog fits at its first choice: its top left on the
    // item's top right.
    const QRect roomy = openOn(QSize(corner.x() + 2000, corner.y() + 2000));
    ASSERT_TRUE(roomy.isValid());
    EXPECT_EQ(corner, roomy.topLeft());
    // Only 10 pixels are left to the right and below, so the dialog has to give way in both
    // directions.
    const QRect cramped = openOn(QSize(corner.x() + 10, corner.y() + 10));
    ASSERT_EQ(roomy.size(), cramped.size());
    // QRect::right() is left + width - 1, so 1 is added to get the edge itself. The same holds for
    // bottom() below.
    EXPECT_EQ(corner.x() - 90, cramped.right() + 1) << "its right edge meets the spot's left edge";
    EXPECT_EQ(corner.y() + 80, cramped.bottom() + 1) << "its bottom edge lines up with the spot's";
}

// Runs the entries of the items' own menus in view mode, in edit mode, and for a user without the
// map right, where the refusal has to be told and nothing may change.
TEST_F(ElectronicMapTest, ItemMenusRunTheirCommandsAndRefusalsAreTold)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    AddMap(kBRow, small, QStringLiteral("B"));
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 1), QStringLiteral("Lobby"), 100, 100, Qt::red, 0));
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 2), QStringLiteral("Gate"), 300, 100, Qt::red, 0));
    ASSERT_TRUE(model->CreateHotRegion(Group(kDemoRow), model->index(0, 0, Group(kBRow)), QStringLiteral("To B"), 500,
                                       100, Qt::blue, 0));
    Open();
    // Finds an entry by its exact text. The menus differ between view and edit mode, and null
    // means that the entry is not offered.
    auto entry = [](QMenu* menu, const QString& text) -> QAction* {
        for (QAction* action : menu->actions())
        {
            if (action->text() == text)
            {
                return action;
            }
        }
        return nullptr;
    };
    // View mode: Preview opens the pop-up; Go to map opens the linked map.
    page->HotspotClicked(0, false);
    entry(page->CameraNodes().at(0)->ContextMenu(), QStringLiteral("Preview"))->trigger();
    EXPECT_EQ(1, page->PreviewMgr()->Windows().size());
    page->PreviewMgr()->CloseAllWnd();
    page->HotRegionClicked(0, false);
    entry(page->HotRegionNodes().at(0)->ContextMenu(), QStringLiteral("Go to map"))->trigger();
    EXPECT_EQ(Group(kBRow), page->CurrentGroupIndex());
    Press(Group(kDemoRow));

    // Edit mode: Modify opens the dialog, Delete removes.
    QTest::mouseClick(page->Form().m_pBtnEditEMap, Qt::LeftButton);
    page->HotspotClicked(0, false);
    // Without this flag a command that opened nothing would pass unnoticed; the handler runs only
    // if the dialog appears.
    bool opened = false;
    KestrelUiTest::OnNextModal(
        [&opened](QWidget* window) {
            opened = true;
            static_cast<QDialog*>(window)->reject();
        },
        "CEMapAddHotspot");
    entry(page->CameraNodes().at(0)->ContextMenu(), QStringLiteral("Modify"))->trigger();
    EXPECT_TRUE(opened);
    page->HotRegionClicked(0, false);
    opened = false;
    KestrelUiTest::OnNextModal(
        [&opened](QWidget* window) {
            opened = true;
            static_cast<QDialog*>(window)->reject();
        },
        "CEMapAddRegion");
    entry(page->HotRegionNodes().at(0)->ContextMenu(), QStringLiteral("Modify"))->trigger();
    EXPECT_TRUE(opened);
    entry(page->HotRegionNodes().at(0)->ContextMenu(), QStringLiteral("Delete"))->trigger();
    EXPECT_EQ(0, page->HotRegionNodeCount());

    // Without the right: Delete is refused and told; the hot spot stays.
    CUser* user = m_core.AddUser("viewer", 2);
    ASSERT_NE(user, nullptr);
    user->DelAllPermises();
    ASSERT_TRUE(m_core.LoginAs("viewer"));
    // Set up after the login, so notices from before do not count.
    QSignalSpy notices(m_facade.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
    page->HotspotClicked(1, false);
    entry(page->CameraNodes().at(1)->ContextMenu(), QStringLiteral("Delete"))->trigger();
    ASSERT_EQ(1, notices.count());
    EXPECT_EQ(QStringLiteral("No Emap config privilege."), notices.at(0).at(0).toString());
    // Both hot spots are still stored, so the refusal came before anything was removed.
    EXPECT_EQ(2, Spots(kDemoRow).size());
    entry(page->CameraNodes().at(1)->ContextMenu(), QStringLiteral("Modify"))->trigger();
    // The count runs on: one notice for Delete and one for Modify. No dialog answer is queued,
    // because none may open.
    EXPECT_EQ(2, notices.count());
    ASSERT_TRUE(m_core.LoginAs(KestrelUiTest::CCoreFixture::kSuperUser));
    // The same command on the same item works again once the right is there.
    entry(page->CameraNodes().at(1)->ContextMenu(), QStringLiteral("Delete"))->trigger();
    EXPECT_EQ(1, Spots(kDemoRow).size());
}

// Clearing alarms from the page: the clear button ends the blinking of the shown map's hot spots
// but leaves its hot regions; a hot region's own command ends its blinking and the kept alarms of
// the linked map's cameras, so that map opens without blinking; a new alarm blinks again.
TEST_F(ElectronicMapTest, ClearingEndsTheAlarmsOfHotSpotsAndOfTheMapBehindARegion)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    AddMap(kBRow, small, QStringLiteral("B"));
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 1), QStringLiteral("Lobby"), 300, 200, Qt::green, 0));
    ASSERT_TRUE(model->CreateHotspot(Camera(kBRow, 1), QStringLiteral("Lobby B"), 50, 50, Qt::green, 0));
    ASSERT_TRUE(model->CreateHotRegion(Group(kBRow), model->index(0, 0, Group(kDemoRow)), QStringLiteral("To lobby"),
                                       150, 50, Qt::blue, 0));
    Open();
    Press(Group(kBRow));
    ASSERT_FALSE(page->IsEditMode());
    ASSERT_EQ(1, page->CameraNodeCount());
    ASSERT_EQ(1, page->HotRegionNodeCount());
    CCameraNode* spot = page->CameraNodes().at(0);
    CHotRegionNode* region = page->HotRegionNodes().at(0);
    // Camera row 1 of both groups has this channel, so one alarm concerns B's hot spot and the
    // demo map's hot spot alike.
    const unsigned int channel = spot->GetHStream()->GetChannelLSH();
    CEMapStreamAlarm* store = page->AlarmPart()->AlarmStore();
    store->ProcessAlarm(tagEmapAlarmInfo{0, channel, QStringLiteral("10:00:00 Motion Detection Alarm")});
    ASSERT_TRUE(spot->IsAlarm());
    // The region leads to the demo map, where the same channel has a hot spot, so it blinks too.
    ASSERT_TRUE(region->IsAlarm());

    QTest::mouseClick(page->Form().m_pBtnClearAlarm, Qt::LeftButton);
    EXPECT_FALSE(spot->IsAlarm());
    // The region reports a camera on another map, one the user has not seen yet.
    EXPECT_TRUE(region->IsAlarm()) << "the clear button leaves the hot regions";

    page->HotRegionClicked(0, false);
    QMenu* menu = region->ContextMenu();
    QAction* clear = nullptr;
    for (QAction* action : menu->actions())
    {
        // Keeps the last entry with that text, and null if there is none, which the next check
        // catches.
        clear = action->text() == QStringLiteral("Clear Alarm") ? action : clear;
    }
    ASSERT_NE(clear, nullptr);
    clear->trigger();
    EXPECT_FALSE(region->IsAlarm());
    Press(Group(kDemoRow));
    // The demo map's item takes its state from the store when the map opens, so this shows that
    // the kept texts went too and not merely the region's blinking.
    ASSERT_EQ(1, page->CameraNodeCount());
    EXPECT_FALSE(page->CameraNodes().at(0)->IsAlarm()) << "the linked map's camera kept its alarm";

    store->ProcessAlarm(tagEmapAlarmInfo{0, channel, QStringLiteral("10:00:05 Motion Detection Alarm")});
    EXPECT_TRUE(page->CameraNodes().at(0)->IsAlarm());
    QStringList entries = page->CameraNodes().at(0)->AlarmEntries();
    // The item's list can contain empty entries, so they are dropped before the comparison.
    entries.removeAll(QString());
    // The text from 10:00:00 must not come back with the new alarm.
    EXPECT_EQ((QStringList{QStringLiteral("10:00:05 Motion Detection Alarm")}), entries) << "only the new alarm";
}

// The store remembers which camera entries belong to a channel. Entries that join the tree after
// it has gathered them have to be found for the next alarm, and other channels must stay
// untouched.
TEST_F(ElectronicMapTest, AlarmStoreFindsCameraEntriesAddedAfterItsLastWalk)
{
    AddMap(kBRow, small, QStringLiteral("B"));
    ASSERT_TRUE(model->CreateHotspot(Camera(kBRow, 1), QStringLiteral("one"), 50, 50, Qt::green, 0));
    ASSERT_TRUE(model->CreateHotspot(Camera(kBRow, 2), QStringLiteral("two"), 250, 50, Qt::green, 0));
    Open();
    Press(Group(kBRow));
    ASSERT_EQ(2, page->CameraNodeCount());
    CEMapStreamAlarm* store = page->AlarmPart()->AlarmStore();
    const CHandle<CStream> first = page->CameraNodes().at(0)->GetHStream();
    const unsigned int channel = first->GetChannelLSH();
    store->ProcessAlarm(tagEmapAlarmInfo{0, channel, QStringLiteral("10:00:00 a")});
    EXPECT_TRUE(page->CameraNodes().at(0)->IsAlarm());
    // The second camera has another channel, so the alarm does not spread over the whole map.
    EXPECT_FALSE(page->CameraNodes().at(1)->IsAlarm());

    // A new group with an entry of the same channel, put in the tree as Camera Import does.
    CHandle<CGroup> extra = CSingleton<CGroupMgr>::Instance()->CreateGroup("Extra");
    ASSERT_FALSE(extra.IsEmpty());
    const CHandle<CStream> added = extra->CreateStream(first->GetChannel(), 0);
    ASSERT_FALSE(added.IsEmpty());
    ASSERT_TRUE(static_cast<CGroupModel*>(model)->addGroup(extra));
    store->ProcessAlarm(tagEmapAlarmInfo{0, channel, QStringLiteral("10:00:05 b")});
    QList<QString> texts;
    store->GetAlarmInfo(added, texts);
    // The new entry has the second text alone: alarms from before it existed are not added later.
    EXPECT_EQ((QList<QString>{QStringLiteral("10:00:05 b")}), texts);
    texts.clear();
    store->GetAlarmInfo(first, texts);
    // The store lists the oldest text first.
    EXPECT_EQ((QList<QString>{QStringLiteral("10:00:00 a"), QStringLiteral("10:00:05 b")}), texts);
    // The item, on the other hand, shows the newest text at the top.
    EXPECT_EQ(QStringLiteral("10:00:05 b"), page->CameraNodes().at(0)->AlarmEntries().at(0));
    EXPECT_FALSE(page->CameraNodes().at(1)->IsAlarm());
}

// The places of the cameras come from the walk after the last change of the tree: a camera placed
// on a map after an alarm was handled is found for the next one.
TEST_F(ElectronicMapTest, AlarmStoreTellsTheRegionOfACameraPlacedAfterItsLastWalk)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    AddMap(kBRow, small, QStringLiteral("B"));
    ASSERT_TRUE(model->CreateHotRegion(Group(kBRow), model->index(0, 0, Group(kDemoRow)), QStringLiteral("To lobby"),
                                       150, 50, Qt::blue, 0));
    Open();
    Press(Group(kBRow));
    ASSERT_EQ(1, page->HotRegionNodeCount());
    CEMapStreamAlarm* store = page->AlarmPart()->AlarmStore();
    CHandle<CStream> lobby;
    // The camera has no hot spot yet, so no item on the page could supply its stream; the model
    // does.
    ASSERT_TRUE(model->GetStreamByIndex(Camera(kDemoRow, 1), lobby));
    const unsigned int channel = lobby->GetChannelLSH();
    store->ProcessAlarm(tagEmapAlarmInfo{0, channel, QStringLiteral("10:00:00 a")});
    // The region speaks for the cameras placed on its target map. An alarm of an unplaced camera
    // is kept, but there is nothing yet that leads to it.
    EXPECT_FALSE(page->HotRegionNodes().at(0)->IsAlarm()) << "the camera is on no map yet";

    // The hot spot is added to the demo map while B is shown, so the page has no new item; the
    // store has to notice the change in the model.
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 1), QStringLiteral("Lobby"), 300, 200, Qt::green, 0));
    store->ProcessAlarm(tagEmapAlarmInfo{0, channel, QStringLiteral("10:00:05 b")});
    EXPECT_TRUE(page->HotRegionNodes().at(0)->IsAlarm());
    // Both texts have to end. The first was kept as well, though no region showed it when it came.
    store->OnCleanHotspotAlarm(tagEmapAlarmInfo{0, channel, QStringLiteral("10:00:00 a")});
    store->OnCleanHotspotAlarm(tagEmapAlarmInfo{0, channel, QStringLiteral("10:00:05 b")});
    EXPECT_FALSE(page->HotRegionNodes().at(0)->IsAlarm());
}

// A camera keeps its three newest texts; each end of an alarm takes away one text equal to its
// own, also one of two equal ones, and the hot spot and the region leading to its map blink until
// the last text has gone.
TEST_F(ElectronicMapTest, AlarmStoreKeepsTheThreeNewestTextsAndEachEndTakesOneAway)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    AddMap(kBRow, small, QStringLiteral("B"));
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 1), QStringLiteral("Lobby"), 300, 200, Qt::green, 0));
    ASSERT_TRUE(model->CreateHotRegion(Group(kBRow), model->index(0, 0, Group(kDemoRow)), QStringLiteral("To lobby"),
                                       150, 50, Qt::blue, 0));
    Open();
    ASSERT_EQ(1, page->CameraNodeCount());
    CEMapStreamAlarm* store = page->AlarmPart()->AlarmStore();
    CCameraNode* spot = page->CameraNodes().at(0);
    const CHandle<CStream> lobby = spot->GetHStream();
    const unsigned int channel = lobby->GetChannelLSH();
    const auto alarm = [channel](const char* text) { return tagEmapAlarmInfo{0, channel, QString::fromLatin1(text)}; };
    // Reads the store anew at each call, so the results can be compared before and after every
    // step.
    const auto kept = [&] {
        QList<QString> texts;
        store->GetAlarmInfo(lobby, texts);
        return texts;
    };
    using Texts = QList<QString>;

    for (const char* text : {"10:00:00 a", "10:00:01 b", "10:00:02 c", "10:00:03 d"})
    {
        store->ProcessAlarm(alarm(text));
    }
    // Four texts came and three stay: "a", the oldest, was pushed out. The store lists them from
    // old to new.
    EXPECT_EQ((Texts{"10:00:01 b", "10:00:02 c", "10:00:03 d"}), kept());
    // The same three on the item, from new to old.
    EXPECT_EQ((QStringList{"10:00:03 d", "10:00:02 c", "10:00:01 b"}), spot->AlarmEntries());
    // The same alarm twice in one second: two equal texts, the oldest goes.
    store->ProcessAlarm(alarm("10:00:03 d"));
    // Equal texts are not merged. The second "d" takes a place of its own and pushes out "b".
    EXPECT_EQ((Texts{"10:00:02 c", "10:00:03 d", "10:00:03 d"}), kept());

    struct Step
    {
        const char* ended;
        Texts left;
    };
    // The steps build on one another: two equal texts need two ends, first leaving c and d, then c
    // alone, and the last end empties the list.
    const Step steps[] = {
        {"10:00:01 b", {"10:00:02 c", "10:00:03 d", "10:00:03 d"}},  // dropped already: nothing goes
        {"10:00:03 d", {"10:00:02 c", "10:00:03 d"}},
        {"10:00:03 d", {"10:00:02 c"}},
        {"10:00:02 c", {}},
    };
    for (const Step& step : steps)
    {
        store->OnCleanHotspotAlarm(alarm(step.ended));
        EXPECT_EQ(step.left, kept()) << step.ended;
        // The hot spot is in alarm exactly as long as a text is left.
        EXPECT_EQ(!step.left.isEmpty(), spot->IsAlarm()) << step.ended;
    }

    // The region leading to the lobby's map blinks while the camera has a text.
    store->ProcessAlarm(alarm("10:00:04 e"));
    Press(Group(kBRow));
    ASSERT_EQ(1, page->HotRegionNodeCount());
    EXPECT_TRUE(page->HotRegionNodes().at(0)->IsAlarm());
    store->OnCleanHotspotAlarm(alarm("10:00:04 e"));
    EXPECT_FALSE(page->HotRegionNodes().at(0)->IsAlarm());
}

// A user switch: the pop-ups close before it; after it, a user without the map right finds the
// page in view mode, while one who holds it keeps edit mode.
TEST_F(ElectronicMapTest, AUserSwitchClosesThePopUpsAndEndsEditModeWithoutTheRight)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 1), QStringLiteral("one"), 50, 50, Qt::green, 0));
    Open();
    const struct
    {
        const char* name;
        bool mapRight;
    } cases[] = {{"without_the_right", false}, {"with_the_right", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The case before left its own user logged in, so each one starts again from the same
        // user.
        ASSERT_TRUE(m_core.LoginAs("admin"));
        QTest::mouseClick(page->Form().m_pBtnViewMap, Qt::LeftButton);
        // The window is opened in view mode, and edit mode is entered afterwards, so the switch
        // meets both an open window and edit mode.
        page->OnSpotPreview(0);
        ASSERT_EQ(1, page->PreviewMgr()->Windows().size());
        QTest::mouseClick(page->Form().m_pBtnEditEMap, Qt::LeftButton);
        ASSERT_TRUE(page->IsEditMode());

        // The page's two calls are made by hand on either side of the login: this one before the
        // user changes, OnUpdate after it.
        page->OnUpdateBeforeSwitchUser();
        EXPECT_TRUE(page->PreviewMgr()->Windows().isEmpty());
        // The user name differs per case, because both users are made in the same core.
        const std::string name = std::string("switched_") + c.name;
        CUser* user = m_core.AddUser(name, c.mapRight ? 1 : 2);
        ASSERT_NE(user, nullptr);
        user->DelAllPermises();
        if (c.mapRight)
        {
            // All rights were removed above, so this one right makes the whole difference between
            // the two cases.
            ASSERT_TRUE(user->SetPermis(402, CUser::s_uNoneParam));
        }
        ASSERT_TRUE(m_core.LoginAs(name));
        page->OnUpdate();
        EXPECT_EQ(c.mapRight, page->IsEditMode());
        // The map's stored flag follows the page: locked in view mode, unlocked in edit mode.
        EXPECT_EQ(!c.mapRight, Map(kDemoRow).IsLockScale);
        // Asked relative to the page, so the answer does not depend on whether the page's own
        // window is visible.
        EXPECT_EQ(c.mapRight, page->Form().m_pFrameMapEditBtns->isVisibleTo(page));
        EXPECT_EQ(!c.mapRight, page->Form().m_pFrameAlarm->isVisibleTo(page));
    }
}

// Compares the state before and after each refused command: neither the map's stored mode nor the
// window already open may change.
TEST_F(ElectronicMapTest, WithoutRightsEditMapIsRefusedAndAPreviewChangesNothing)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    // AddMap left the flag cleared. It is set here, so a change made by the refused edit command
    // would show.
    ASSERT_TRUE(model->SetIsLockScale(Group(kDemoRow), true));
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 1), QStringLiteral("one"), 50, 50, Qt::green, 0));
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 2), QStringLiteral("two"), 250, 50, Qt::green, 0));
    Open();
    // Opened while the user still has the rights, to have a window that the later refusal could
    // disturb.
    page->OnSpotPreview(0);
    ASSERT_EQ(1, page->PreviewMgr()->Windows().size());
    CEMapPreviewPlayDlg* open = page->PreviewMgr()->Windows().at(0);

    CUser* user = m_core.AddUser("viewer", 2);
    ASSERT_NE(user, nullptr);
    user->DelAllPermises();
    ASSERT_TRUE(m_core.LoginAs("viewer"));
    QSignalSpy notices(m_facade.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
    QTest::mouseClick(page->Form().m_pBtnEditEMap, Qt::LeftButton);
    EXPECT_FALSE(page->IsEditMode());
    EXPECT_TRUE(Map(kDemoRow).IsLockScale);
    // At least one, since the first notice is read next.
    ASSERT_GE(notices.count(), 1);
    EXPECT_EQ(QStringLiteral("No Emap config privilege."), notices.at(0).at(0).toString());
    // The second camera's preview is refused: the open pop-up stays as it was, no new one.
    page->OnSpotPreview(1);
    ASSERT_EQ(1, page->PreviewMgr()->Windows().size());
    // The same window with the same camera: the refusal came before any window was closed or given
    // a new camera.
    EXPECT_EQ(open, page->PreviewMgr()->Windows().at(0));
    EXPECT_EQ(page->CameraNodes().at(0)->GetHStream(), open->Entry());
    EXPECT_TRUE(open->isVisible());
    page->PreviewMgr()->CloseAllWnd();
}
}  // namespace

namespace {
// The time that stream code sees in the last test. Atomic, so it can be moved on while stream
// threads read it.
std::atomic<int64_t> g_streamClock{1000};
int64_t StreamClock()
{
    // A plain function, so it can be handed to SetClock, which takes nullptr to go back to the
    // usual clock.
    return g_streamClock.load();
}

int Containing(const std::vector<QString>& texts, const QString& part)
{
    // Counts the texts, not the hits within them: a text that contains the part twice counts once.
    return static_cast<int>(
        std::count_if(texts.begin(), texts.end(), [&](const QString& text) { return text.contains(part); }));
}
}  // namespace

// The map's pop-up tells what befalls its preview: a dropped device, its reconnection, a voice-talk
// exception of its own camera (not of another), and its close writes the "Stop Preview" row.
TEST_F(ElectronicMapTest, APopUpTellsALossItsReconnectionATalkExceptionAndLogsItsStop)
{
    const CHandle<CStream> gate = m_core.Stream("IPC-Gate", 1);
    ASSERT_FALSE(gate.IsEmpty());
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    // Includes the map row, so the loop below tries row 0 as well; the results are left unchecked
    // for that reason.
    const int cameras = model->rowCount(Group(kDemoRow));
    for (int row = 0; row < cameras; ++row)
    {
        // Rows that are no camera take no hot spot.
        model->CreateHotspot(Camera(kDemoRow, row), QStringLiteral("c%1").arg(row), 60 * row, 60, Qt::green, 0);
    }
    Open();
    int spot = -1;
    for (int i = 0; i < page->CameraNodeCount(); ++i)
    {
        // Looks for the item that shows this camera. The spot stays -1 if there is none, which the
        // check below catches.
        spot = page->CameraNodes().at(i)->GetHStream() == gate ? i : spot;
    }
    ASSERT_GE(spot, 0);
    const QString name = QString::fromStdString(gate->GetName());
    // The models made again above took the event list over: the recording one comes back.
    qKestrel::SetEventListLookup([this] { return &m_events; });
    g_streamClock.store(1000);
    // Set before the preview starts, so the stream never measures against the real clock.
    CRealStream::SetClock(StreamClock);
    page->OnSpotPreview(spot);
    ASSERT_EQ(1, page->PreviewMgr()->Windows().size());
    CEMapPreviewPlayDlg* popUp = page->PreviewMgr()->Windows().at(0);
    ASSERT_TRUE(popUp->PreviewStream()->m_bTakeStream.load());
    // The connection is dropped only once pictures arrive, so the loss hits a running preview and
    // not its start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return popUp->VideoSurface()->CurrentPicture() != nullptr; }, 20000))
        << "pictures in the pop-up";
    QSignalSpy notices(m_facade.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
    auto noticeTexts = [&] {
        std::vector<QString> texts;
        for (const QList<QVariant>& notice : notices)
        {
            texts.push_back(notice.at(0).toString());
        }
        return texts;
    };

    const QString lost = QStringLiteral("Get stream failed, begin reconnect.");
    const QString back = QStringLiteral("Reconnect successful.");
    ASSERT_TRUE(m_core.DropConnections("IPC-Gate", false, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Containing(m_events.Texts(), lost) > 0; }, 10000))
        << QStringList(m_events.Texts().begin(), m_events.Texts().end()).join("; ").toStdString();
    // Worked on as a copy, so the iterator below stays good while further events may still be
    // added to the list.
    const std::vector<QString> told = m_events.Texts();
    const auto loss = std::find_if(told.begin(), told.end(), [&](const QString& text) { return text.contains(lost); });
    // The event starts with the camera's name, so a reader can tell which preview was lost.
    EXPECT_TRUE(loss->startsWith(name + QLatin1Char(' '))) << loss->toStdString();
    EXPECT_GE(Containing(noticeTexts(), lost), 1);
    // Said over the picture too, as a live window says it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return popUp->VideoSurface()->Notice().startsWith(lost); }, 5000))
        << popUp->VideoSurface()->Notice().toStdString();
    const bool recovered = QTest::qWaitFor(
        [&] {
            // Each poll moves the clock one unit on, so the time until the next attempt passes
            // without a real wait.
            g_streamClock.fetch_add(1);  // the silence check's clock runs on: the reconnection comes due
            return Containing(m_events.Texts(), back) > 0;
        },
        30000);
    // Reset before the fatal check below, so a failure does not leave the test's clock to later
    // tests.
    CRealStream::SetClock(nullptr);
    ASSERT_TRUE(recovered);
    // The notice over the picture goes away by itself once the stream is back.
    EXPECT_TRUE(QTest::qWaitFor([&] { return popUp->VideoSurface()->Notice().isEmpty(); }, 5000))
        << popUp->VideoSurface()->Notice().toStdString();
    // Told exactly once each, the loss and the return, however many attempts or polls lay between
    // them.
    EXPECT_EQ(Containing(m_events.Texts(), name + QLatin1Char(' ') + back), 1);
    EXPECT_EQ(Containing(m_events.Texts(), lost), 1);

    // A talk exception of another camera says nothing here; one of its own camera is told.
    const CHandle<CStream> other = m_core.Stream("IPC-Yard-PTZ", 1);
    const QString talk = QStringLiteral("Voice talk exception.");
    // The signals are sent by hand, so no real voice talk is needed. The first has the right state
    // but another camera's number.
    emit popUp->PreviewFrame()->SignalUpdateTalkState(CStreamVoiceIntercom::STATE_STREAM_VOICE_EXCEPTION,
                                                      other->GetLSH());
    // The right camera but an ordinary stop, which is no exception and is not told either.
    emit popUp->PreviewFrame()->SignalUpdateTalkState(CStreamVoiceIntercom::STATE_STREAM_VOICE_STOP, gate->GetLSH());
    // Lets queued deliveries run before the silence is checked, or the check could pass simply
    // because it came too early.
    QCoreApplication::processEvents();
    EXPECT_EQ(Containing(noticeTexts(), talk), 0);
    emit popUp->PreviewFrame()->SignalUpdateTalkState(CStreamVoiceIntercom::STATE_STREAM_VOICE_EXCEPTION,
                                                      gate->GetLSH());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Containing(noticeTexts(), talk) == 1; }, 5000));

    // Its close button stops the preview: one "Stop Preview" row for the camera.
    const size_t stops = m_core.OperationRowsOfType(201).size();
    popUp->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_core.OperationRowsOfType(201).size() == stops + 1; }, 10000));
    // The newest row is the last one.
    const tagOperationLog row = m_core.OperationRowsOfType(201).back();
    EXPECT_STREQ(row.Content, "Stop Preview");
    EXPECT_EQ(row.StreamLSH, gate->GetLSH());
    // The closed window may still be waiting for its deletion, which is carried out here before
    // the list is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page->PreviewMgr()->Windows().isEmpty());
}

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

#include <atomic>
#include <thread>

#include "AlarmCenter.h"
#include "AlarmMgr.h"
#include "DragSource.h"
#include "EMapAddMap.h"
#include "EMapAddRegion.h"
#include "ElectronicMap.h"
#include "EmapMgr.h"
#include "GroupMgr.h"
#include "MapFiles.h"
#include "ModelManager.h"
#include "NextModal.h"
#include "ScreenTest.h"
#include "Singleton.h"
#include "StringResource.h"
#include "TabScene.h"
#include "TestSupport.h"
#include "User.h"
#include "WarningDlg.h"

namespace {
using namespace Kestrel;

constexpr int kDemoRow = 0;
constexpr int kBRow = 1;

// The page over the fixture's group "Demo" and a group "B" with the same cameras; both without map.
class ElectronicMapTest : public KestrelUiTest::CScreenTest
{
protected:
    void SetUp() override
    {
        KestrelUiTest::CScreenTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        CGroupMgr* groups = CSingleton<CGroupMgr>::Instance();
        CHandle<CGroup> b = groups->CreateGroup("B");
        ASSERT_FALSE(b.IsEmpty());
        for (const CHandle<CStream>& stream : m_core.Streams())
        {
            ASSERT_FALSE(b->CreateStream(stream->GetChannel(), b->GetStreamCount()).IsEmpty());
        }
        // The models again, so that they show the new group.
        CModelManager* models = CSingleton<CModelManager>::Instance();
        models->Clear();
        models->Init();
        model = qobject_cast<EmapModel*>(models->GetModel(CModelManager::MODEL_EMAP));
        ASSERT_NE(model, nullptr);
        folder = EmapTestFiles::Folder(QStringLiteral("plans"));
        plan = EmapTestFiles::WritePicture(folder, QStringLiteral("plan.png"), 1200, 900);
        small = EmapTestFiles::WritePicture(folder, QStringLiteral("small.png"), 300, 200);
        CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 1; });
    }
    void TearDown() override
    {
        delete page;
        page = nullptr;
        KestrelUiTest::CScreenTest::TearDown();
    }

    QModelIndex Group(int row) const { return model->index(row, 0); }
    QModelIndex Camera(int groupRow, int row) const { return model->index(row, 0, Group(groupRow)); }

    void Open()
    {
        page = new CElectronicMap(nullptr);
        page->resize(1024, 768);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
    }
    QGraphicsView* View() const { return page->Form().m_pViewMap; }

    // Presses the tree row as the user does.
    void Press(const QModelIndex& index)
    {
        page->Form().m_pGroupsTree->setCurrentIndex(index);
        page->ClickedGroup(index);
    }

    // A camera dragged from the tree onto the map picture at that point of the picture.
    void DropCamera(int groupRow, int cameraRow, QPointF mapPoint, QObject* source)
    {
        QMimeData data;
        QByteArray payload;
        ConvertIntToArray(groupRow, cameraRow, payload);
        data.setData(QString::fromLatin1(CEMapNode::kMimeType), payload);
        qKestrel::CScopedDragSource stand(source);
        const QPoint at = View()->mapFromScene(page->MapNode()->mapToScene(mapPoint));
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
        QWheelEvent wheel(at, View()->viewport()->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(View()->viewport(), &wheel);
    }

    // A map on the group, stored as the page would, in edit mode.
    void AddMap(int row, const QString& picture, const QString& name)
    {
        ASSERT_TRUE(model->addMap(Group(row), picture, name));
        ASSERT_TRUE(model->SetIsLockScale(Group(row), false));
    }

    QList<tagHotSpotInfo> Spots(int row)
    {
        tagEmapInfo info;
        QList<tagHotSpotInfo> spots;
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
        page->grab().save(QStringLiteral(KESTREL_GRAB_DIR "/") + QString::fromLatin1(name));
    }

    EmapModel* model = nullptr;
    CElectronicMap* page = nullptr;
    QString folder;
    QString plan;
    QString small;
};

TEST_F(ElectronicMapTest, OpensOnTheFirstGroupInViewModeAndAddsAMapThroughTheDialog)
{
    Open();
    EXPECT_FALSE(page->IsEditMode());
    EXPECT_EQ(Group(kDemoRow), page->CurrentGroupIndex());
    EXPECT_EQ(page->Form().m_pPageAddMap, page->Form().m_pStackedWidget->currentWidget());
    EXPECT_FALSE(page->Form().m_pBtnAddMap->isHidden());
    EXPECT_FALSE(page->Form().m_pBtnViewMap->isEnabled());
    EXPECT_FALSE(page->Form().m_pBtnEditEMap->isEnabled());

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
    EXPECT_STREQ("Lobby floor", Map(kDemoRow).Name);
    EXPECT_TRUE(page->Form().m_pFrameMapEditBtns->isVisible());
    EXPECT_FALSE(page->Form().m_pFrameAlarm->isVisible());
    Grab("emap-added.png");
}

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
    for (int row = 1; row <= 4; ++row)
    {
        DropCamera(kDemoRow, row, QPointF(100.0 * row, 150), page->Form().m_pGroupsTree);
    }
    ASSERT_EQ(4, page->CameraNodeCount());
    ASSERT_EQ(4, Spots(kDemoRow).size());
    EXPECT_EQ(300, Spots(kDemoRow).at(2).XPos);
    EXPECT_EQ(150, Spots(kDemoRow).at(2).YPos);
    // The last dropped camera is selected.
    EXPECT_EQ((QList<int>{3}), page->SelectedHotspots());
    EXPECT_EQ(CElectronicMap::State::HotspotSelected, page->BottomStateShown());
    // A camera of another group: refused.
    DropCamera(kBRow, 5, QPointF(50, 50), page->Form().m_pGroupsTree);
    EXPECT_EQ(4, Spots(kDemoRow).size());
    EXPECT_EQ(0, Spots(kBRow).size());
    // A placed camera dropped again moves its hot spot.
    DropCamera(kDemoRow, 1, QPointF(500, 400), page->Form().m_pGroupsTree);
    ASSERT_EQ(4, Spots(kDemoRow).size());
    EXPECT_EQ(500, Spots(kDemoRow).at(0).XPos);
    // Without the right: refused.
    CUser* user = m_core.AddUser("viewer", 2);
    ASSERT_NE(user, nullptr);
    user->DelAllPermises();
    ASSERT_TRUE(m_core.LoginAs("viewer"));
    DropCamera(kDemoRow, 6, QPointF(50, 50), page->Form().m_pGroupsTree);
    EXPECT_EQ(4, Spots(kDemoRow).size());
    // ... and the next group press leaves edit mode.
    Press(Group(kBRow));
    EXPECT_FALSE(page->IsEditMode());
    EXPECT_TRUE(Map(kBRow).IsLockScale);
}

TEST_F(ElectronicMapTest, PoolIsReusedAndSelectionFollowsControlClicks)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    AddMap(kBRow, plan, QStringLiteral("B"));
    for (int row = 1; row <= 5; ++row)
    {
        ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, row), QStringLiteral("d%1").arg(row), 60 * row, 60, Qt::red, 0));
    }
    for (int row = 1; row <= 3; ++row)
    {
        ASSERT_TRUE(model->CreateHotspot(Camera(kBRow, row), QStringLiteral("b%1").arg(row), 60 * row, 60, Qt::red, 0));
    }
    Open();
    EXPECT_EQ(5, page->CameraNodeCount());
    const QList<CCameraNode*> pool = page->CameraNodes();
    Press(Group(kBRow));
    EXPECT_EQ(3, page->CameraNodeCount());
    EXPECT_EQ(pool.mid(0, 3), page->CameraNodes().mid(0, 3));
    EXPECT_EQ(5, page->CameraNodes().size());
    EXPECT_FALSE(page->CameraNodes().at(3)->isVisible());
    EXPECT_FALSE(page->CameraNodes().at(4)->isVisible());
    EXPECT_EQ(-1, page->CurrentCameraNode());

    page->HotspotClicked(1, false);
    page->HotspotClicked(2, true);
    EXPECT_EQ((QList<int>{1, 2}), page->SelectedHotspots());
    EXPECT_TRUE(page->CameraNodes().at(1)->IsMutil());
    EXPECT_EQ(Camera(kBRow, page->CameraNodes().at(2)->GetCameraRow()), page->Form().m_pGroupsTree->currentIndex());
    page->HotspotClicked(2, true);
    EXPECT_EQ((QList<int>{1}), page->SelectedHotspots());
    EXPECT_EQ(1, page->CurrentCameraNode());
    EXPECT_FALSE(page->CameraNodes().at(1)->IsMutil());
}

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
    EXPECT_EQ(100, Spots(kDemoRow).at(0).XPos);
    EXPECT_EQ(-3, Spots(kDemoRow).at(0).YPos);
    page->WriteHotspotPosToDB(0, 200, 100);
    // Zoom to 2.0: the item keeps its centre; a move report there stores the zoom-1 form.
    page->Form().m_pSliderMapSize->setValue(100);
    EXPECT_DOUBLE_EQ(2.0, page->ZoomRatio());
    page->WriteHotspotPosToDB(0, spot->pos().x(), spot->pos().y());
    EXPECT_EQ(200, Spots(kDemoRow).at(0).XPos);
    EXPECT_EQ(100, Spots(kDemoRow).at(0).YPos);
    // A zoom alone writes no position; switching maps and back shows the same point.
    const QPointF centre = spot->pos() + QPointF(45 / 2.0, 40 / 2.0);
    Press(Group(kBRow));
    Press(Group(kDemoRow));
    EXPECT_DOUBLE_EQ(2.0, page->ZoomRatio());
    EXPECT_EQ(centre, spot->pos() + QPointF(45 / 2.0, 40 / 2.0));
    EXPECT_EQ(200, Spots(kDemoRow).at(0).XPos);
    // View mode stores nothing.
    QTest::mouseClick(page->Form().m_pBtnViewMap, Qt::LeftButton);
    page->WriteHotspotPosToDB(0, 10, 10);
    EXPECT_EQ(200, Spots(kDemoRow).at(0).XPos);
}

TEST_F(ElectronicMapTest, SliderWheelAndStoredView)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    ASSERT_TRUE(model->SetZoomRatio(Group(kDemoRow), 0.1));
    ASSERT_TRUE(model->SetEMapPos(Group(kDemoRow), -5000, 40));
    AddMap(kBRow, small, QStringLiteral("B"));
    ASSERT_TRUE(model->SetZoomRatio(Group(kBRow), 1.0));
    Open();
    // A stored scale below 0.2 shows at 0.2: the picture is smaller than the view and centred.
    EXPECT_DOUBLE_EQ(0.2, page->ZoomRatio());
    EXPECT_EQ(10, page->Form().m_pSliderMapSize->value());
    const double vw = View()->width();
    EXPECT_DOUBLE_EQ((vw - 1200 * 0.2) * 0.5, page->MapNode()->pos().x());
    // Zoom steps.
    page->Form().m_pSliderMapSize->setValue(15);
    EXPECT_DOUBLE_EQ(0.2, page->ZoomRatio());
    QTest::mouseClick(page->Form().m_pBtnMapEnlarge, Qt::LeftButton);
    EXPECT_EQ(20, page->Form().m_pSliderMapSize->value());
    QTest::mouseClick(page->Form().m_pBtnMapReduce, Qt::LeftButton);
    EXPECT_EQ(10, page->Form().m_pSliderMapSize->value());
    page->Form().m_pSliderMapSize->setValue(50);
    // The wheel: whole turns only, by their sign; horizontal turns do nothing.
    const struct
    {
        QPoint delta;
        int value;
    } wheel[] = {{QPoint(0, 60), 50}, {QPoint(0, 60), 60}, {QPoint(0, 120), 70}, {QPoint(0, -30), 70},
                 {QPoint(0, -90), 60}, {QPoint(120, 0), 60}};
    for (const auto& w : wheel)
    {
        Wheel(w.delta);
        EXPECT_EQ(w.value, page->Form().m_pSliderMapSize->value()) << w.delta.x() << "," << w.delta.y();
    }
    // At 1.2 the picture is larger than the view: a stored position out of range is clamped.
    page->Form().m_pSliderMapSize->setValue(60);
    Press(Group(kBRow));
    Press(Group(kDemoRow));
    EXPECT_GE(page->MapNode()->pos().x(), View()->width() - 1200 * page->ZoomRatio() - 1);
    EXPECT_LE(page->MapNode()->pos().x(), 0.0);
    // The small picture is centred on both axes and the viewport rectangle covers the thumbnail.
    Press(Group(kBRow));
    EXPECT_DOUBLE_EQ((View()->width() - 300) * 0.5, page->MapNode()->pos().x());
    EXPECT_DOUBLE_EQ((View()->height() - 200) * 0.5, page->MapNode()->pos().y());
    EXPECT_EQ(QRectF(2, 2, 202, 166), page->NavigationRect()->rect());
    Grab("emap-small.png");
}

TEST_F(ElectronicMapTest, SearchWalksTheVisibleRowsAndWraps)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    AddMap(kBRow, plan, QStringLiteral("B"));
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 1), QStringLiteral("Gate A"), 100, 100, Qt::red, 0));
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 2), QStringLiteral("Front door 1"), 200, 100, Qt::red, 0));
    ASSERT_TRUE(model->CreateHotspot(Camera(kBRow, 3), QStringLiteral("Gate B"), 100, 100, Qt::red, 0));
    Open();
    page->Form().m_pGroupsTree->expandAll();
    Press(Camera(kDemoRow, 1));
    auto search = [this](const QString& text) {
        QLineEdit* edit = page->Form().m_pSearchLineEdit->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        QSignalBlocker quiet(page->Form().m_pSearchLineEdit);
        edit->setText(text);
        page->OnClickSearch();
    };
    search(QStringLiteral("Gate"));
    EXPECT_EQ(Group(kBRow), page->CurrentGroupIndex());
    EXPECT_EQ(Camera(kBRow, 3), page->Form().m_pGroupsTree->currentIndex());
    search(QStringLiteral("Gate"));
    EXPECT_EQ(Group(kDemoRow), page->CurrentGroupIndex());
    EXPECT_EQ(Camera(kDemoRow, 1), page->Form().m_pGroupsTree->currentIndex());
    search(QStringLiteral("door 1"));
    EXPECT_EQ(Camera(kDemoRow, 2), page->Form().m_pGroupsTree->currentIndex());
    search(QStringLiteral("Door 1"));
    EXPECT_EQ(Group(kDemoRow), page->Form().m_pGroupsTree->currentIndex());
    EXPECT_TRUE(page->SelectedHotspots().isEmpty() || !page->CameraNodes().at(1)->IsSelected());
    // A collapsed group is not searched.
    page->Form().m_pGroupsTree->collapse(Group(kBRow));
    Press(Camera(kDemoRow, 1));
    search(QStringLiteral("Gate B"));
    EXPECT_EQ(Group(kDemoRow), page->CurrentGroupIndex());
}

TEST_F(ElectronicMapTest, HotRegionOpensItsMapAndTheParentComesBack)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    AddMap(kBRow, small, QStringLiteral("B"));
    ASSERT_TRUE(model->CreateHotRegion(Group(kBRow), model->index(0, 0, Group(kDemoRow)), QStringLiteral("To lobby"),
                                       50, 50, Qt::blue, 0));
    Open();
    Press(Group(kBRow));
    ASSERT_EQ(1, page->HotRegionNodeCount());
    page->HotRegionClicked(0, false);
    EXPECT_EQ(CElectronicMap::State::HotRegionSelected, page->BottomStateShown());
    page->OnGotoLinkMap();
    EXPECT_EQ(Group(kDemoRow), page->CurrentGroupIndex());
    EXPECT_TRUE(page->Form().m_BtnParentViewMap->isEnabled());
    QTest::mouseClick(page->Form().m_BtnParentViewMap, Qt::LeftButton);
    EXPECT_EQ(Group(kBRow), page->CurrentGroupIndex());
    // Removing the shown group's map row rebuilds without the region.
    QTest::mouseClick(page->Form().m_pBtnEditEMap, Qt::LeftButton);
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
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_core.Sim().ArmedSessions("DVR-Lobby") == 1; }));
    Open();
    ASSERT_FALSE(page->IsEditMode());
    ASSERT_EQ(1, page->CameraNodeCount());
    CCameraNode* spot = page->CameraNodes().at(0);

    // The type name the program sets at start-up.
    snprintf(g_struStrResource.szAlarmType[3], sizeof(g_struStrResource.szAlarmType[3]), "%s", "Motion Detection Alarm");
    ASSERT_EQ(0u, m_core.Sim().Control("alarm DVR-Lobby motion 1").rfind("OK", 0));
    QTRY_VERIFY_WITH_TIMEOUT(spot->IsAlarm(), 30000);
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
    QTRY_VERIFY_WITH_TIMEOUT(!page->HotRegionNodes().at(0)->IsAlarm(), 30000);
    EXPECT_FALSE(page->CameraNodes().at(0)->IsAlarm());
    CSingleton<CAlarmMgr>::Instance()->DelGuard(lobby);
}

TEST_F(ElectronicMapTest, TeardownWhileTheDeviceStillSendsAlarms)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
    ASSERT_TRUE(model->CreateHotspot(Camera(kDemoRow, 1), QStringLiteral("Lobby"), 300, 200, Qt::green, 0));
    const CHandle<CDevice> lobby = m_core.Device("DVR-Lobby");
    CSingleton<CAlarmMgr>::Instance()->OnGuard(lobby);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_core.Sim().ArmedSessions("DVR-Lobby") == 1; }));
    Open();
    std::atomic<bool> stop{false};
    std::thread worker([this, &stop] {
        for (int channel = 1; !stop.load(); channel = channel % 4 + 1)
        {
            m_core.Sim().Control("alarm DVR-Lobby motion " + std::to_string(channel));
        }
    });
    QTRY_VERIFY_WITH_TIMEOUT(page->CameraNodes().at(0)->IsAlarm(), 30000);
    delete page;
    page = nullptr;
    QCoreApplication::processEvents();
    stop = true;
    worker.join();
    QCoreApplication::processEvents();
    CSingleton<CAlarmCenter>::Instance()->ClearAlarms();
    CSingleton<CAlarmMgr>::Instance()->DelGuard(lobby);
}

TEST_F(ElectronicMapTest, DoubleClicksOpenAtMostFourLivePopUps)
{
    AddMap(kDemoRow, plan, QStringLiteral("Demo"));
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
        const QPoint at = View()->mapFromScene(spot->mapToScene(QPointF(45, 40)));
        QTest::mouseDClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    doubleClick(0);
    ASSERT_EQ(1, page->PreviewMgr()->Windows().size());
    CEMapPreviewPlayDlg* first = page->PreviewMgr()->Windows().at(0);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(page->CameraNodes().at(0)->GetHStream(), first->Entry());
    // Its top-left stands at the hot spot's top-right corner.
    const QPoint corner = View()->viewport()->mapToGlobal(
        View()->mapFromScene(page->CameraNodes().at(0)->mapToScene(QPointF(0, 0))) + QPoint(90, 0));
    EXPECT_EQ(corner, first->pos());
    // The same camera again opens no second one.
    doubleClick(0);
    EXPECT_EQ(1, page->PreviewMgr()->Windows().size());
    for (int i = 1; i < 5; ++i)
    {
        page->OnSpotPreview(i);
    }
    const QList<CEMapPreviewPlayDlg*> open = page->PreviewMgr()->Windows();
    ASSERT_EQ(4, open.size());
    EXPECT_FALSE(open.contains(first));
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
    page->HotspotClicked(4, false);
    page->on_m_pRemoveHotspot_clicked();
    EXPECT_EQ(3, page->PreviewMgr()->Windows().size());
    page->PreviewMgr()->CloseAllWnd();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page->PreviewMgr()->Windows().isEmpty());
}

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
    ASSERT_TRUE(page->IsEditMode());
    KestrelUiTest::OnNextModal(
        [](QWidget* window) {
            auto* dialog = qobject_cast<CEMapAddRegion*>(window);
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(1, dialog->TableModel()->rowCount());
            dialog->TableModel()->item(0, 0)->setCheckState(Qt::Checked);
            dialog->TableModel()->item(0, 1)->setText(QStringLiteral("bad/name"));
            dialog->OnClickedOKBtn();
            ASSERT_TRUE(dialog->isVisible());  // refused, the dialog stays
            dialog->TableModel()->item(0, 1)->setText(QStringLiteral("To the lobby"));
            dialog->TableModel()->item(0, 0)->setCheckState(Qt::Checked);
            dialog->OnClickedOKBtn();
        },
        "CEMapAddRegion");
    QTest::mouseClick(page->Form().m_pBtnAddHotRegion, Qt::LeftButton);
    ASSERT_EQ(1, page->HotRegionNodeCount());
    EXPECT_EQ(QStringLiteral("To the lobby"), page->HotRegionNodes().at(0)->GetHotRegionText());
    EXPECT_EQ(model->GetMapLSHByIndex(model->index(0, 0, Group(kDemoRow))),
              page->HotRegionNodes().at(0)->GetAssociatedEMapLSH());
    // The demo map is linked now: no map left to offer.
    page->OnClickAddHotRegion();
    EXPECT_EQ(1, page->HotRegionNodeCount());
}
}  // namespace

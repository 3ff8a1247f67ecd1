// Stage 7: the Emap View.

#include <QApplication>
#include <QDragEnterEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <memory>

#include "AllPagesWalk.h"
#include "DragSource.h"
#include "EMapAddMap.h"
#include "EMapAddRegion.h"
#include "ElectronicMap.h"
#include "ElectronicMapViewport.h"
#include "EmapModel.h"
#include "GroupModel.h"
#include "PathComboBox.h"
#include "PlaybackSteps.h"
#include "TabDragPayload.h"
#include "WindowTitle.h"

namespace KestrelE2E::AllPages {
namespace {
// The DVR's camera the alarm is raised on: its first channel, "Lobby", named after the device by
// the import.
const QString kAlarmCamera = QStringLiteral("DVR-Lobby_Camera01");

CElectronicMap* EmapPage()
{
    return dynamic_cast<CElectronicMap*>(Page(CElectronicMap::kPageType));
}

QModelIndex GroupRow(const QString& name)
{
    return RowNamed(EmapPage()->Form().m_pGroupsTree->model(), name);
}

QString MapName(const QString& group)
{
    return group + QStringLiteral(" floor");
}

// The sample floor plan shipped in the program folder.
QString FloorPlan()
{
    return QString::fromLocal8Bit(qgetenv("KESTREL_PROGRAM_DIR")) + QStringLiteral("/EMapPicture/floor_plan.png");
}

// A click on the group's row of the page's tree.
void ClickGroup(const QString& group)
{
    ClickRow(EmapPage()->Form().m_pGroupsTree, GroupRow(group));
}

// The group is shown with no map yet: the page offers "Add a map".
bool ShownWithoutMap(const QString& group)
{
    CElectronicMap* page = EmapPage();
    return PageFree() && QModelIndex(page->CurrentGroupIndex()) == GroupRow(group) &&
           page->Form().m_pStackedWidget->currentWidget() == page->Form().m_pPageAddMap &&
           page->Form().m_pBtnAddMap->isVisible();
}

// The group's map picture is shown.
bool MapShown(const QString& group)
{
    CElectronicMap* page = EmapPage();
    return PageFree() && QModelIndex(page->CurrentGroupIndex()) == GroupRow(group) &&
           page->Form().m_pStackedWidget->currentWidget() == page->Form().m_pPageMap &&
           page->MapView()->MapNode() != nullptr && !page->MapView()->MapNode()->pixmap().isNull();
}

// The add map dialog filled as a user fills it: the name typed, the floor plan picked in the file
// dialog that the path box's arrow opens; then confirmed.
void FillAddMap(const QString& name)
{
    CEMapAddMap* dialog = ActiveModal<CEMapAddMap>();
    TypeInto(dialog->Form().m_pEditName, name);
    const QString plan = FloorPlan();
    CPathComboBox::SetFileDialogFunction([plan](const CPathComboBox::FileDialogRequest&) { return QStringList{plan}; });
    CPathComboBox* path = dialog->Form().m_pComboPath;
    QTest::mouseClick(path, Qt::LeftButton, Qt::NoModifier,
                      QPoint(path->width() - CPathComboBox::kArrowWidth / 2, path->height() / 2));
    CPathComboBox::SetFileDialogFunction({});
    if (dialog->GetMapFilePath() == plan)
    {
        PostClick(dialog->GetConfirmBtn());
    }
}

// The camera rows of the group (the map row and other rows left out).
QList<QModelIndex> CameraRows(const QModelIndex& group)
{
    auto* model = qobject_cast<EmapModel*>(EmapPage()->Form().m_pGroupsTree->model());
    QList<QModelIndex> cameras;
    for (int row = 0; model != nullptr && row < model->rowCount(group); ++row)
    {
        const QModelIndex index = model->index(row, 0, group);
        if (dynamic_cast<CStreamItem*>(model->itemFromIndex(index)) != nullptr)
        {
            cameras << index;
        }
    }
    return cameras;
}

// A camera dragged from the tree onto the map: pressed on its row, then the drag's events as the
// drag delivers them to the map's view (the tree's payload, its tree as the source), released.
// The window system's own drag loop cannot be driven by synthetic input.
void DragOntoMap(const QModelIndex& camera, QPoint at)
{
    CElectronicMap* page = EmapPage();
    QTreeView* tree = page->Form().m_pGroupsTree;
    tree->scrollTo(camera);
    const QPoint from = tree->visualRect(camera).center();
    QTest::mousePress(tree->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QMimeData data;
    QByteArray payload;
    ConvertIntToArray(camera.parent().row(), camera.row(), payload);
    data.setData(QString::fromLatin1(CEMapNode::kMimeType), payload);
    {
        qKestrel::CScopedDragSource source(tree);
        QWidget* viewport = page->Form().m_pViewMap->viewport();
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
    }
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, Qt::NoModifier, from);
}

CCameraNode* SpotOf(const QString& camera)
{
    for (CCameraNode* spot : EmapPage()->CameraNodes().mid(0, EmapPage()->CameraNodeCount()))
    {
        if (spot->GetCameraText() == camera)
        {
            return spot;
        }
    }
    return nullptr;
}

// What the stage placed, for its later steps.
struct Placed
{
    int cameras = 0;
};
}  // namespace

void AddEmapStage(Context& context)
{
    Context* c = &context;
    const QString dvr = context.dvr;
    const QString second = context.secondGroup;
    auto placed = std::make_shared<Placed>();
    // The notices of the earlier stages may still show.
    const QStringList background =
        context.playback != nullptr ? context.playback->Background() : QStringList{QStringLiteral("Import succeed!")};
    auto add = [c, background](Step step) {
        step.notices << background;
        c->walk.Add(std::move(step));
    };
    add({"the page the Event Search left",
         [] { return PageFree(); },
         [] { TriggerTitleMenu(CWindowTitle::MENU_EMAP); },
         QString(),
         {},
         {}});
    add({"the Emap View with both groups",
         [dvr, second] {
             return EmapPage() != nullptr && EmapPage()->isVisible() && GroupRow(dvr).isValid() &&
                    GroupRow(second).isValid();
         },
         [second] { ClickGroup(second); },
         QString(),
         {},
         {}});
    // The second group's map first: the hot region of the DVR's map leads to it.
    add({"the second group without a map",
         [second] { return ShownWithoutMap(second); },
         [] { PostClick(EmapPage()->Form().m_pBtnAddMap); },
         context.Shot(7, QStringLiteral("emap-view")),
         {},
         {}});
    add({"the add map dialog for the second group",
         [] { return ActiveModal<CEMapAddMap>() != nullptr; },
         [second] { FillAddMap(MapName(second)); },
         QString(),
         {"CEMapAddMap"},
         {}});
    add({"the second group's map",
         [second] { return MapShown(second); },
         [dvr] { ClickGroup(dvr); },
         context.Shot(7, QStringLiteral("second-map")),
         {},
         {}});
    add({"the DVR's group without a map",
         [dvr] { return ShownWithoutMap(dvr); },
         [] { PostClick(EmapPage()->Form().m_pBtnAddMap); },
         QString(),
         {},
         {}});
    add({"the add map dialog for the DVR's group",
         [] { return ActiveModal<CEMapAddMap>() != nullptr; },
         [dvr] { FillAddMap(MapName(dvr)); },
         QString(),
         {"CEMapAddMap"},
         {}});
    add({"the DVR's map in edit mode",
         [dvr] { return MapShown(dvr) && EmapPage()->IsEditMode(); },
         [dvr, placed, c] {
             const QList<QModelIndex> cameras = CameraRows(GroupRow(dvr));
             placed->cameras = int(cameras.size());
             if (cameras.isEmpty())
             {
                 c->walk.Fail(QStringLiteral("the group %1 has no cameras in the Emap View").arg(dvr));
                 return;
             }
             // Side by side across the visible part of the picture.
             QGraphicsView* view = EmapPage()->Form().m_pViewMap;
             const QRect shown =
                 view->mapFromScene(EmapPage()->MapView()->MapNode()->sceneBoundingRect()).boundingRect() &
                 view->viewport()->rect();
             for (int i = 0; i < cameras.size(); ++i)
             {
                 // Below the middle, where the hot region goes.
                 const QPoint at(shown.left() + shown.width() * (i + 1) / (cameras.size() + 1),
                                 shown.top() + shown.height() * 3 / 4);
                 DragOntoMap(cameras.at(i), at);
             }
         },
         context.Shot(7, QStringLiteral("dvr-map")),
         {},
         {}});
    add({"the cameras on the map",
         [placed] { return placed->cameras > 0 && EmapPage()->CameraNodeCount() == placed->cameras; },
         [] { PostClick(EmapPage()->Form().m_pBtnAddHotRegion); },
         context.Shot(7, QStringLiteral("cameras-placed")),
         {},
         {}});
    add({"the hot region dialog offering the second group's map",
         [second] {
             CEMapAddRegion* dialog = ActiveModal<CEMapAddRegion>();
             return dialog != nullptr &&
                    !dialog->TableModel()->findItems(MapName(second), Qt::MatchExactly, 1).isEmpty();
         },
         [second] {
             CEMapAddRegion* dialog = ActiveModal<CEMapAddRegion>();
             QStandardItemModel* table = dialog->TableModel();
             const QModelIndex row =
                 table->indexFromItem(table->findItems(MapName(second), Qt::MatchExactly, 1).first());
             table->setData(table->index(row.row(), 0), int(Qt::Checked), Qt::CheckStateRole);
             PostClick(dialog->GetConfirmBtn());
         },
         context.Shot(7, QStringLiteral("hot-region-dialog")),
         {"CEMapAddRegion"},
         {}});
    add({"the hot region to the second group's map",
         [second] {
             CElectronicMap* page = EmapPage();
             return PageFree() && page->HotRegionNodeCount() == 1 &&
                    page->HotRegionNodes().at(0)->GetHotRegionText() == MapName(second);
         },
         [] { QTest::mouseClick(EmapPage()->Form().m_pBtnViewMap, Qt::LeftButton); },
         context.Shot(7, QStringLiteral("hot-region")),
         {},
         {}});
    // In view mode a click on the hot region opens the map it leads to.
    add({"the DVR's map in view mode",
         [dvr] { return MapShown(dvr) && !EmapPage()->IsEditMode(); },
         [] {
             CHotRegionNode* region = EmapPage()->HotRegionNodes().at(0);
             QGraphicsView* view = EmapPage()->Form().m_pViewMap;
             const QPoint at = view->mapFromScene(region->mapToScene(region->boundingRect().center()));
             QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
         },
         QString(),
         {},
         {}});
    add({"the second group's map opened from the hot region",
         [second] { return MapShown(second) && EmapPage()->Form().m_BtnParentViewMap->isEnabled(); },
         [] { QTest::mouseClick(EmapPage()->Form().m_BtnParentViewMap, Qt::LeftButton); },
         context.Shot(7, QStringLiteral("linked-map")),
         {},
         {}});
    add({"the DVR's map again in view mode",
         [dvr] { return MapShown(dvr) && !EmapPage()->IsEditMode() && SpotOf(kAlarmCamera) != nullptr; },
         [c] {
             QString failure;
             if (!c->client.Ctl({QStringLiteral("alarm"), c->dvr, QStringLiteral("motion"), QStringLiteral("1")},
                                &failure))
             {
                 c->walk.Fail(failure);
             }
         },
         QString(),
         {},
         {}});
    add({"the alarmed camera blinking on the map",
         [] {
             CCameraNode* spot = SpotOf(kAlarmCamera);
             return spot != nullptr && spot->IsAlarm() && spot->IsBlinking();
         },
         [] { TriggerTitleMenu(CWindowTitle::MENU_CONTROL_PANEL); },
         context.Shot(7, QStringLiteral("alarm-blinking")),
         {},
         {}});
    add({"the control panel after the Emap View", [] { return ControlPanelShown(); }, [] {}, QString(), {}, {}});
}

}  // namespace KestrelE2E::AllPages

/*
 * Runs the map page: a group tree on one side, the chosen group's map picture with its camera and
 * hot region nodes on the other. A row click ends in ClickedGroup, which reloads the picture when
 * the group changes and then settles view or edit mode. The mode lives in two places that are set
 * together, m_bEditMode here and a lock flag per group in the model. Helper objects built on this
 * page handle alarms, the viewport, the bottom bar, the tree menu and the preview windows. Moves
 * made by code must set the tree's current row before they call ClickedGroup, because the group is
 * read from the tree.
 */
#include "ElectronicMap.h"

#include <QAction>
#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QHideEvent>
#include <QShowEvent>
#include <QStyle>
#include <QWheelEvent>

#include <cmath>

#include "ElectronicMapAlarms.h"
#include "ElectronicMapBottomBar.h"
#include "ElectronicMapKeys.h"
#include "ElectronicMapTreeMenu.h"
#include "ElectronicMapViewport.h"
#include "ModelManager.h"
#include "PrivilegeCheck.h"
#include "Singleton.h"
#include "ViewStoregeManager.h"

using KestrelEmapPage::kEmapRight;
using KestrelEmapPage::KindOf;

CElectronicMap::CElectronicMap(QWidget* parent) : CBaseFrame(parent)
{
    ui.setupUi(this);
    m_pBottomBar = std::make_unique<CElectronicMapBottomBar>(*this);
    setObjectName(QStringLiteral("KestrelUiForMac__CElectronicMapClass"));
    // The alarm frame becomes a child of the bottom map frame and is centred at its top: with
    // widths 800 and 200, x is 400 - 100 = 300. This is worked out once here, from the widths at
    // construction.
    ui.m_pFrameAlarm->setParent(ui.m_pFrameMapBottom);
    ui.m_pFrameAlarm->move(ui.m_pFrameMapBottom->width() / 2 - ui.m_pFrameAlarm->width() / 2, 0);

    // The cast gives null when the registry has no model of this type, so the methods below test
    // the pointer or rely on a valid group index, which the tree can't give without a model.
    m_pEmapModel =
        qobject_cast<EmapModel*>(Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_EMAP));
    ui.m_pGroupsTree->setModel(m_pEmapModel);

    m_pAlarms = std::make_unique<CElectronicMapAlarms>(*this);
    CEMapStreamAlarm* store = m_pAlarms->AlarmStore();
    m_pPreviewMgr = new CEMapPreviewMgr(this);
    m_pViewport = std::make_unique<CElectronicMapViewport>(*this);

    // The filters go in only after the viewport helper exists: eventFilter asks it for the scene
    // on every event it gets, so an earlier install could reach a null pointer.
    ui.m_pFrameMap->installEventFilter(this);
    ui.m_pViewMap->installEventFilter(this);
    ui.m_pViewMap->viewport()->installEventFilter(this);
    m_pViewport->MapScene()->installEventFilter(this);

    ui.m_pLabelWarnInfo->move(ui.m_pBtnAddMap->pos());
    // The mode buttons keep their given 90 px; a longer text shows whole in the tool tip.
    for (QToolButton* mode : {ui.m_pBtnViewMap, ui.m_pBtnEditEMap})
    {
        mode->setToolTip(mode->text());
    }

    ui.m_pSearchLineEdit->SetMaxLineEditLength(64, this);
    ui.m_pSearchLineEdit->SetTooltipToLineEdit(tr("Use multiple keywords separated by spaces."));
    ui.m_pSearchLineEdit->SetPlaceholderText(tr("Search hotspot..."));

    connect(m_pViewport->MapNode(), &CEMapNode::DropSig, this, &CElectronicMap::DropHotspot);
    connect(ui.m_pBtnClearAlarm, &QAbstractButton::clicked, m_pAlarms.get(),
            &CElectronicMapAlarms::OnClearAllHotspotAlarm);
    connect(ui.m_pBtnRemoveRegion, &QAbstractButton::clicked, this, &CElectronicMap::OnClickDeleteHotRegion);
    connect(ui.m_pBtnAddHotRegion, &QAbstractButton::clicked, this, &CElectronicMap::OnClickAddHotRegion);
    connect(ui.m_pBtnModifyRegion, &QAbstractButton::clicked, this, &CElectronicMap::OnClickModHotRegion);
    connect(ui.m_BtnParentMap, &QAbstractButton::clicked, this, &CElectronicMap::OnGotoParentMap);
    connect(ui.m_BtnParentViewMap, &QAbstractButton::clicked, this, &CElectronicMap::OnGotoParentMap);
    connect(ui.m_pGroupsTree, &CEMapGroupView::PressedSig, this, &CElectronicMap::ClickedGroup);
    connect(ui.m_pGroupsTree, &QAbstractItemView::doubleClicked, this, &CElectronicMap::GroupDoubleClicked);
    // m_pTreeMenu is made further down. The lambda reads the member when the signal fires, not
    // when it is connected, so this order works.
    connect(ui.m_pGroupsTree, &CEMapGroupView::ItemRightClicked, this,
            [this](const QModelIndex& index) { m_pTreeMenu->ItemRightClicked(index); });
    if (m_pEmapModel != nullptr)
    {
        connect(m_pEmapModel, &QAbstractItemModel::rowsRemoved, this, &CElectronicMap::rowsRemoved);
        // The alarm store looks the camera entries of a channel and their hot spots up once per
        // change of the groups, their cameras or their maps.
        connect(m_pEmapModel, &QAbstractItemModel::rowsInserted, store, &CEMapStreamAlarm::ForgetEntries);
        connect(m_pEmapModel, &QAbstractItemModel::rowsRemoved, store, &CEMapStreamAlarm::ForgetEntries);
        connect(m_pEmapModel, &QAbstractItemModel::rowsMoved, store, &CEMapStreamAlarm::ForgetEntries);
        connect(m_pEmapModel, &QAbstractItemModel::modelReset, store, &CEMapStreamAlarm::ForgetEntries);
        connect(m_pEmapModel, &QAbstractItemModel::layoutChanged, store, &CEMapStreamAlarm::ForgetEntries);
        connect(m_pEmapModel, &QAbstractItemModel::dataChanged, store, &CEMapStreamAlarm::ForgetEntries);
        connect(m_pEmapModel, &EmapModel::SignalEmapEvent, store, &CEMapStreamAlarm::ForgetEntries);
    }
    connect(ui.m_pSearchLineEdit, &CSearchLineEdit::SignalSearch, this, &CElectronicMap::OnClickSearch);
    connect(ui.m_pSearchLineEdit, &CSearchLineEdit::SignalFilterChanged, this, &CElectronicMap::OnClickSearch);
    connect(ui.m_pLocationViewWidget, &CLocationViewWidget::SignalSearchFinished, this,
            &CElectronicMap::OnCameraSearch);
    ui.m_pLocationViewWidget->SetView(ui.m_pGroupsTree);
    m_pTreeMenu = std::make_unique<CElectronicMapTreeMenu>(*this);
    ui.m_pBtnShrink->setProperty("shown", true);
    ui.m_pStackedWidget->setCurrentWidget(ui.m_pPageAddMap);
    ui.m_pBtnAddMap->hide();
    ui.m_pLabelWarnInfo->hide();
    m_pBottomBar->UpdateBottom(0);
}

// Preview windows are closed first, while the page's helpers still exist.
CElectronicMap::~CElectronicMap()
{
    m_pPreviewMgr->CloseAllWnd();
    // The receiver leaves the alarm centre before the items go.
    m_pAlarms.reset();
    m_mapSelectedHotspot.clear();
    m_mapSelectedHotRegion.clear();
}

// The group of the current row: a camera or map row answers with its parent, a top row with
// itself. With no current row the result is an invalid index.
QModelIndex CElectronicMap::GetGroupIndex() const
{
    const QModelIndex current = ui.m_pGroupsTree->currentIndex();
    if (!current.isValid())
    {
        return QModelIndex();
    }
    return current.parent().isValid() ? current.parent() : current;
}

// The group comes from the tree's current row, while the argument serves only to link the row to
// its camera item. Clicking within the same group skips the reload and keeps the mode.
void CElectronicMap::ClickedGroup(const QModelIndex& index)
{
    const QModelIndex g = GetGroupIndex();
    if (!g.isValid())
    {
        return;
    }
    if (QModelIndex(m_curGroupIndex) != g)
    {
        m_curGroupIndex = g;
        m_bReloadMapPicture = true;
        ShowCurrentGroupMap();
        if (m_bEditMode)
        {
            // Edit mode carries over to the new group, so its nodes and lock flag need setting
            // again. Without the right that call returns early and leaves m_bEditMode true, hence
            // the second test.
            on_m_pBtnEditEMap_clicked();
            if (!g_VerifyPrivilege_NoInfo(kEmapRight))
            {
                ViewModeSteps();  // edit mode never outlives the right
            }
        }
        else
        {
            ViewModeSteps();
        }
    }
    // Every click drops the hot region selection, even in the same group. The loop is bounded by
    // the node count, not by the list's size.
    for (int i = 0; i < m_nHotRegionNodeCount; ++i)
    {
        m_listHotRegionNode.at(i)->SetSelected(false);
    }
    m_mapSelectedHotRegion.clear();
    LinkGroupToCameraItem(index);
    m_pBottomBar->UpdateBottom(0);
}

void CElectronicMap::GroupDoubleClicked(const QModelIndex& index)
{
    const int kind = KindOf(index);
    if (m_pEmapModel == nullptr || !index.isValid() || (kind != qKestrel::ITEM_STREAM && kind != qKestrel::ITEM_EMAP))
    {
        return;
    }
    try
    {
        // The row's map decides: a map that is locked stands in view mode and takes no edit.
        tagEmapInfo info;
        if (!m_pEmapModel->GetMapByGroup(index.parent(), &info) || info.IsLockScale)
        {
            return;
        }
        if (kind == qKestrel::ITEM_EMAP)
        {
            on_m_pBtnModifyMap_clicked();
        }
        else if (m_pEmapModel->HasHotspotByStreamIndex(index))
        {
            on_m_pBtnModifyCamera_clicked();
        }
        else
        {
            on_m_pBtnAddCamera_clicked();
        }
    }
    catch (const Kestrel::CHandleException&)
    {
        // The camera or the map went meanwhile.
    }
}

// Also the fallback when the right is lost: it locks the group's map in the model, and
// GroupDoubleClicked reads that lock to refuse edits.
void CElectronicMap::ViewModeSteps()
{
    m_bEditMode = false;
    SetMapEditable(false);
    if (m_pEmapModel != nullptr && m_curGroupIndex.isValid())
    {
        m_pEmapModel->SetIsLockScale(m_curGroupIndex, true);
    }
    m_pBottomBar->UpdateBottom(0);
    ui.m_BtnParentMap->hide();
}

void CElectronicMap::on_m_pBtnViewMap_clicked()
{
    if (m_curGroupIndex.isValid())
    {
        ViewModeSteps();
    }
}

// Both early returns leave the mode as it was.
void CElectronicMap::on_m_pBtnEditEMap_clicked()
{
    if (!g_VerifyPrivilege(kEmapRight, this))
    {
        return;
    }
    if (!m_curGroupIndex.isValid())
    {
        return;
    }
    m_bEditMode = true;
    SetMapEditable(true);
    m_pEmapModel->SetIsLockScale(m_curGroupIndex, false);
    m_pBottomBar->UpdateBottom(0);
    // A selected region switches the bottom bar from state 0 to state 1. When ClickedGroup is the
    // caller, it clears the selection afterwards and puts the bar back to 0.
    if (!m_mapSelectedHotRegion.isEmpty())
    {
        m_pBottomBar->UpdateBottom(1);
    }
    ui.m_BtnParentMap->show();
    SetGotoParentBtn();
}

// This can only leave edit mode, never enter it: a user with the right keeps the present mode.
void CElectronicMap::OnUpdate()
{
    if (g_VerifyPrivilege_NoInfo(kEmapRight) || !m_curGroupIndex.isValid())
    {
        return;
    }
    ViewModeSteps();
}

// Called on each show, but it acts only while no group is chosen. With an empty model index(0, 0)
// is invalid, so the next show tries again.
void CElectronicMap::LoadMapViewInitState()
{
    if (m_curGroupIndex.isValid() || m_pEmapModel == nullptr)
    {
        return;
    }
    m_curGroupIndex = m_pEmapModel->index(0, 0);
    ui.m_pGroupsTree->setCurrentIndex(m_curGroupIndex);
    m_bReloadMapPicture = true;
    ShowCurrentGroupMap();
    if (m_curGroupIndex.isValid())
    {
        ViewModeSteps();
    }
}

void CElectronicMap::SetMapEditable(bool editable)
{
    for (CCameraNode* node : m_listCameraNode)
    {
        node->SetEditable(editable);
    }
    for (CHotRegionNode* node : m_listHotRegionNode)
    {
        node->SetEditable(editable);
    }
}

// Looks for a map with a hot region that leads to this group's map. The group's map, if it has
// one, is expected in its first child row; a camera there means no map and both buttons are
// disabled.
void CElectronicMap::SetGotoParentBtn()
{
    bool found = false;
    if (m_curGroupIndex.isValid() && m_pEmapModel != nullptr)
    {
        const QModelIndex mapRow = m_pEmapModel->index(0, 0, m_curGroupIndex);
        unsigned int serial = 0;
        if (mapRow.isValid() && KindOf(mapRow) == qKestrel::ITEM_EMAP &&
            m_pEmapModel->HasHotRegion(m_curGroupIndex, mapRow, serial))
        {
            // The serial is written only on a find; otherwise it keeps its former value behind
            // disabled buttons.
            m_nParentMapLSH = serial;
            found = true;
        }
    }
    ui.m_BtnParentMap->setEnabled(found);
    ui.m_BtnParentViewMap->setEnabled(found);
}

void CElectronicMap::OnGotoParentMap()
{
    // Serial 0 stands for no parent map known.
    if (m_nParentMapLSH == 0 || m_pEmapModel == nullptr)
    {
        ui.m_BtnParentMap->setEnabled(false);
        return;
    }
    const QModelIndex mapRow = m_pEmapModel->GetMapModelIndex(m_nParentMapLSH);
    if (!mapRow.isValid())
    {
        return;
    }
    // The current row must be set first, since ClickedGroup takes the group from it; in reverse
    // order the page would stay on the old group.
    ui.m_pGroupsTree->setCurrentIndex(mapRow);
    ClickedGroup(mapRow);
}

void CElectronicMap::OnGotoLinkMap()
{
    if (m_mapSelectedHotRegion.isEmpty() || m_pEmapModel == nullptr)
    {
        return;
    }
    // With several regions selected, the first entry's value decides which map opens.
    const QModelIndex mapRow = m_pEmapModel->GetMapModelIndex(m_mapSelectedHotRegion.first());
    if (!mapRow.isValid())
    {
        return;
    }
    ui.m_pGroupsTree->setCurrentIndex(mapRow);
    ClickedGroup(mapRow);
}

void CElectronicMap::on_m_pBtnShrink_clicked()
{
    // The flag still holds the old state here. If the tree is showing, it is false, so the tree is
    // hidden, "shown" becomes false, and the flag then flips to true.
    ui.m_pFrameGroupTree->setVisible(m_bGroupTreeHidden);
    ui.m_pBtnShrink->setProperty("shown", m_bGroupTreeHidden);
    // A style sheet rule that depends on a property is not applied again when the property
    // changes; unpolish and polish force it.
    ui.m_pBtnShrink->style()->unpolish(ui.m_pBtnShrink);
    ui.m_pBtnShrink->style()->polish(ui.m_pBtnShrink);
    m_bGroupTreeHidden = !m_bGroupTreeHidden;
}

bool CElectronicMap::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pViewport->MapScene() && event->type() == QEvent::GraphicsSceneMouseDoubleClick && m_bEditMode)
    {
        const auto* click = static_cast<QGraphicsSceneMouseEvent*>(event);
        // In edit mode a double click with another button, or with Ctrl alone held, is swallowed
        // before the scene sees it.
        if (click->button() != Qt::LeftButton || click->modifiers() == Qt::ControlModifier)
        {
            return true;
        }
        // itemAt returns the topmost item, so a double click on a camera or region lying over the
        // picture falls through to normal handling.
        if (m_pViewport->MapScene()->itemAt(click->scenePos(), QTransform()) == m_pViewport->MapNode())
        {
            // A double click on the picture itself edits the shown map.
            ui.m_pGroupsTree->setCurrentIndex(m_curGroupIndex);
            // The group is unchanged, so nothing reloads; the call clears the region selection and
            // moves the link to the group row before the edit.
            ClickedGroup(m_curGroupIndex);
            on_m_pBtnModifyMap_clicked();
            return true;
        }
    }
    if (watched == ui.m_pFrameMap && event->type() == QEvent::Resize)
    {
        m_pViewport->ResizeMapFrame();
        // False lets the frame handle its own resize as well.
        return false;
    }
    if (watched == ui.m_pViewMap->viewport() && event->type() == QEvent::Wheel)
    {
        m_pViewport->WheelZoom(static_cast<QWheelEvent*>(event));
        return true;  // the view never scrolls
    }
    return CBaseFrame::eventFilter(watched, event);
}

void CElectronicMap::keyPressEvent(QKeyEvent* event)
{
    // Both the main Return key and the keypad Enter start the search, but only while the search
    // box has the focus.
    if (ui.m_pSearchLineEdit->LineEditHasFocus() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
    {
        OnClickSearch();
        return;
    }
    CBaseFrame::keyPressEvent(event);
}

void CElectronicMap::showEvent(QShowEvent* event)
{
    Q_UNUSED(event);
    // The first group is loaded before the preview windows come back.
    LoadMapViewInitState();
    m_pPreviewMgr->ShowAllPlayingWnd();
}

void CElectronicMap::hideEvent(QHideEvent* event)
{
    Q_UNUSED(event);
    m_pPreviewMgr->HideAllWnd();
}

// Closing is never refused; the preview windows are already gone when the answer is given.
bool CElectronicMap::IsClose()
{
    m_pPreviewMgr->CloseAllWnd();
    return true;
}

void CElectronicMap::OnClose()
{
    m_pPreviewMgr->CloseAllWnd();
}

void CElectronicMap::OnUpdateBeforeSwitchUser()
{
    m_pPreviewMgr->CloseAllWnd();
}

void CElectronicMap::ClearHotRegionAlarm(unsigned int mapSerial)
{
    m_pAlarms->ClearHotRegionAlarm(mapSerial);
}

namespace qKestrel {
void RegisterElectronicMapPage()
{
    // Only the maker is stored here. The page is built, without a parent, when the maker is run.
    CViewStoregeManager::SetPageMaker(CElectronicMap::kPageType, [] { return new CElectronicMap(nullptr); });
}
}  // namespace qKestrel

#include "ElectronicMap.h"

#include <QAction>
#include <QDebug>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmapCache>
#include <QHideEvent>
#include <QShowEvent>
#include <QStyle>
#include <QWheelEvent>

#include <cmath>
#include <vector>

#include "BusinessInterfaceMgr.h"
#include "EMapAddHotspot.h"
#include "EMapAddMap.h"
#include "EMapAddRegion.h"
#include "Emap.h"
#include "EmapMgr.h"
#include "GroupMgr.h"
#include "ItemType.h"
#include "ModelManager.h"
#include "OperationLog.h"
#include "PrivilegeCheck.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "UiHelper.h"
#include "ViewStoregeManager.h"
#include "WarningDlg.h"

namespace {
constexpr auto kEmapRight = static_cast<Kestrel::tagPermissionData::PermissionType>(402);
const QColor kGreen(146, 189, 86);
// Operation log types: "Modify hotspot" (a camera entry), "Modify HotZone" (a group).
const auto kModifyHotspotLog = static_cast<enum Kestrel::tagOperationLog::LogType>(1504);
const auto kModifyHotZoneLog = static_cast<enum Kestrel::tagOperationLog::LogType>(1507);

Kestrel::CGroupMgr* Groups()
{
    return Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance();
}

int KindOf(const QModelIndex& index)
{
    return index.data(qKestrel::kItemTypeRole).toInt();
}

// Keeps the page's item pools from storing positions while they are filled.
template <typename Node>
void SetSaving(const QList<Node*>& nodes, bool on)
{
    for (Node* node : nodes)
    {
        node->m_bSavePosEnabled = on;
    }
}
}  // namespace

CElectronicMap::CElectronicMap(QWidget* parent) : CBaseFrame(parent)
{
    ui.setupUi(this);
    setObjectName(QStringLiteral("KestrelUiForMac__CElectronicMapClass"));
    ui.m_pFrameAlarm->setParent(ui.m_pFrameMapBottom);
    ui.m_pFrameAlarm->move(ui.m_pFrameMapBottom->width() / 2 - ui.m_pFrameAlarm->width() / 2, 0);

    m_pEmapModel =
        qobject_cast<EmapModel*>(Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_EMAP));
    ui.m_pGroupsTree->setModel(m_pEmapModel);

    m_pMapScene = new QGraphicsScene(ui.m_pViewMap);
    ui.m_pViewMap->setScene(m_pMapScene);
    m_pNavigationScene = new QGraphicsScene(ui.m_pViewNavigationMap);
    ui.m_pViewNavigationMap->setScene(m_pNavigationScene);
    m_pEMapAlarm = new CEMapAlarm(this);
    m_pEMapStreamAlarm = new CEMapStreamAlarm(this);
    connect(m_pEMapAlarm, &CEMapAlarm::SendAlarmSignal, m_pEMapStreamAlarm, &CEMapStreamAlarm::ProcessAlarm);
    connect(m_pEMapAlarm, &CEMapAlarm::SendCleanAlarmSignal, m_pEMapStreamAlarm,
            &CEMapStreamAlarm::OnCleanHotspotAlarm);
    m_pEMapAlarm->Register();
    m_pPreviewMgr = new CEMapPreviewMgr(this);
    Init();

    ui.m_pFrameMap->installEventFilter(this);
    ui.m_pViewMap->installEventFilter(this);
    ui.m_pViewMap->viewport()->installEventFilter(this);
    m_pMapScene->installEventFilter(this);

    ui.m_pSliderMapSize->setMinimum(KestrelEmap::kSliderMin);
    ui.m_pSliderMapSize->setMaximum(KestrelEmap::kSliderMax);
    m_nSliderRange = ui.m_pSliderMapSize->maximum() - ui.m_pSliderMapSize->minimum();
    m_nNavigationWidth = ui.m_pViewNavigationMap->minimumWidth();
    m_nNavigationHeight = ui.m_pViewNavigationMap->minimumHeight();
    ui.m_pLabelWarnInfo->move(ui.m_pBtnAddMap->pos());

    ui.m_pSearchLineEdit->SetMaxLineEditLength(64, this);
    ui.m_pSearchLineEdit->SetTooltipToLineEdit(tr("Use multiple keywords separated by spaces."));
    ui.m_pSearchLineEdit->SetPlaceholderText(tr("Search hotspot..."));

    for (QWidget* arrow : {static_cast<QWidget*>(ui.m_pBtnMapLeft), static_cast<QWidget*>(ui.m_pBtnMapRight),
                           static_cast<QWidget*>(ui.m_pBtnMapUp), static_cast<QWidget*>(ui.m_pBtnMapDown)})
    {
        connect(static_cast<QAbstractButton*>(arrow), &QAbstractButton::clicked, this, &CElectronicMap::ControlMap);
    }
    connect(ui.m_pBtnMapEnlarge, &QAbstractButton::clicked, this, &CElectronicMap::ClickResizeMapBtn);
    connect(ui.m_pBtnMapReduce, &QAbstractButton::clicked, this, &CElectronicMap::ClickResizeMapBtn);
    connect(ui.m_pSliderMapSize, &QSlider::valueChanged, this, &CElectronicMap::MapSizeChanged);
    connect(ui.m_pBtnHideShow, &QAbstractButton::clicked, this, &CElectronicMap::ShowOrHideOperate);
    connect(m_pMapNode, &CEMapNode::PosChanged, this, &CElectronicMap::MapPosChanged);
    connect(m_pMapNode, &CEMapNode::WriteMapPosToDB, this, &CElectronicMap::WriteMapPosToDB);
    connect(m_pMapNode, &CEMapNode::DropSig, this, &CElectronicMap::DropHotspot);
    connect(ui.m_pBtnClearAlarm, &QAbstractButton::clicked, this, &CElectronicMap::OnClearAllHotspotAlarm);
    connect(ui.m_pBtnRemoveRegion, &QAbstractButton::clicked, this, &CElectronicMap::OnClickDeleteHotRegion);
    connect(ui.m_pBtnAddHotRegion, &QAbstractButton::clicked, this, &CElectronicMap::OnClickAddHotRegion);
    connect(ui.m_pBtnModifyRegion, &QAbstractButton::clicked, this, &CElectronicMap::OnClickModHotRegion);
    connect(ui.m_BtnParentMap, &QAbstractButton::clicked, this, &CElectronicMap::OnGotoParentMap);
    connect(ui.m_BtnParentViewMap, &QAbstractButton::clicked, this, &CElectronicMap::OnGotoParentMap);
    connect(ui.m_pGroupsTree, &CEMapGroupView::PressedSig, this, &CElectronicMap::ClickedGroup);
    connect(ui.m_pGroupsTree, &QAbstractItemView::doubleClicked, this, &CElectronicMap::GroupDoubleClicked);
    connect(ui.m_pGroupsTree, &CEMapGroupView::ItemRightClicked, this, &CElectronicMap::ItemRightClicked);
    if (m_pEmapModel != nullptr)
    {
        connect(m_pEmapModel, &QAbstractItemModel::rowsRemoved, this, &CElectronicMap::rowsRemoved);
        // The alarm store looks the camera entries of a channel and their hot spots up once per
        // change of the groups, their cameras or their maps.
        connect(m_pEmapModel, &QAbstractItemModel::rowsInserted, m_pEMapStreamAlarm, &CEMapStreamAlarm::ForgetEntries);
        connect(m_pEmapModel, &QAbstractItemModel::rowsRemoved, m_pEMapStreamAlarm, &CEMapStreamAlarm::ForgetEntries);
        connect(m_pEmapModel, &QAbstractItemModel::rowsMoved, m_pEMapStreamAlarm, &CEMapStreamAlarm::ForgetEntries);
        connect(m_pEmapModel, &QAbstractItemModel::modelReset, m_pEMapStreamAlarm, &CEMapStreamAlarm::ForgetEntries);
        connect(m_pEmapModel, &QAbstractItemModel::layoutChanged, m_pEMapStreamAlarm, &CEMapStreamAlarm::ForgetEntries);
        connect(m_pEmapModel, &QAbstractItemModel::dataChanged, m_pEMapStreamAlarm, &CEMapStreamAlarm::ForgetEntries);
        connect(m_pEmapModel, &EmapModel::SignalEmapEvent, m_pEMapStreamAlarm, &CEMapStreamAlarm::ForgetEntries);
    }
    connect(ui.m_pSearchLineEdit, &CSearchLineEdit::SignalSearch, this, &CElectronicMap::OnClickSearch);
    connect(ui.m_pSearchLineEdit, &CSearchLineEdit::SignalFilterChanged, this, &CElectronicMap::OnClickSearch);
    connect(ui.m_pLocationViewWidget, &CLocationViewWidget::SignalSearchFinished, this,
            &CElectronicMap::OnCameraSearch);
    ui.m_pLocationViewWidget->SetView(ui.m_pGroupsTree);
    CreateMenu();
    ui.m_pBtnShrink->setProperty("shown", true);
    ui.m_pStackedWidget->setCurrentWidget(ui.m_pPageAddMap);
    ui.m_pBtnAddMap->hide();
    ui.m_pLabelWarnInfo->hide();
    UpdateBottom(0);
}

CElectronicMap::~CElectronicMap()
{
    m_pPreviewMgr->CloseAllWnd();
    // The receiver leaves the alarm centre before the items go.
    delete m_pEMapAlarm;
    m_pEMapAlarm = nullptr;
    m_mapSelectedHotspot.clear();
    m_mapSelectedHotRegion.clear();
}

void CElectronicMap::Init()
{
    m_pMapNode = new CEMapNode(QPixmap());
    m_pMapScene->addItem(m_pMapNode);
    m_pNavigationMapNode = new CEMapNode(QPixmap());
    m_pNavigationMapNode->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_pNavigationScene->addItem(m_pNavigationMapNode);
    const QSize nav = ui.m_pViewNavigationMap->minimumSize();
    m_pNavigationScene->setSceneRect(2, 2, nav.width() - 4, nav.height() - 4);
    m_pNavigationRect = new CEMapRect(m_pNavigationMapNode);
    m_pNavigationRect->SetSlotObject(this);
    for (QGraphicsView* view : {ui.m_pViewMap, ui.m_pViewNavigationMap})
    {
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

void CElectronicMap::CreateMenu()
{
    if (m_pTreeMenu != nullptr)
    {
        return;
    }
    m_pTreeMenu = new QMenu(this);
    const QIcon box(QStringLiteral(":/images/public/CheckBox/uncheckbox.png"));
    m_pActionAllExpand = m_pTreeMenu->addAction(box, tr("All Expand"));
    m_pActionAllShrink = m_pTreeMenu->addAction(box, tr("All Shrink"));
    connect(m_pActionAllExpand, &QAction::triggered, this, &CElectronicMap::OnMenuTriggered);
    connect(m_pActionAllShrink, &QAction::triggered, this, &CElectronicMap::OnMenuTriggered);
}

void CElectronicMap::ItemRightClicked(const QModelIndex& index)
{
    if (!index.isValid() || index.parent().isValid() || m_pEmapModel == nullptr)
    {
        return;
    }
    bool allExpanded = true;
    bool allCollapsed = true;
    for (int row = 0; row < m_pEmapModel->rowCount(); ++row)
    {
        if (ui.m_pGroupsTree->isExpanded(m_pEmapModel->index(row, 0)))
        {
            allCollapsed = false;
        }
        else
        {
            allExpanded = false;
        }
    }
    const QIcon ticked(QStringLiteral(":/images/public/CheckBox/checkbox.png"));
    const QIcon box(QStringLiteral(":/images/public/CheckBox/uncheckbox.png"));
    m_pActionAllExpand->setIcon(allExpanded ? ticked : box);
    m_pActionAllShrink->setIcon(!allExpanded && allCollapsed ? ticked : box);
    m_pTreeMenu->exec(QCursor::pos());
}

void CElectronicMap::OnMenuTriggered()
{
    SetAllExpand(sender() == m_pActionAllExpand);
}

void CElectronicMap::SetAllExpand(bool expand)
{
    if (m_pEmapModel == nullptr)
    {
        return;
    }
    for (int row = 0; row < m_pEmapModel->rowCount(); ++row)
    {
        ui.m_pGroupsTree->setExpanded(m_pEmapModel->index(row, 0), expand);
    }
}

QModelIndex CElectronicMap::GetGroupIndex() const
{
    const QModelIndex current = ui.m_pGroupsTree->currentIndex();
    if (!current.isValid())
    {
        return QModelIndex();
    }
    return current.parent().isValid() ? current.parent() : current;
}

void CElectronicMap::ShowCurrentGroupMap()
{
    if (!m_curGroupIndex.isValid() || m_pEmapModel == nullptr)
    {
        ui.m_pStackedWidget->setCurrentWidget(ui.m_pPageAddMap);
        ui.m_pBtnAddMap->hide();
        ui.m_pLabelWarnInfo->hide();
        UpdateBottom(0);
        SetGotoParentBtn();
        return;
    }
    tagEmapInfo record;
    QList<tagHotSpotInfo> spots;
    QList<tagHotRegionInfo> regions;
    if (!m_pEmapModel->GetMapByGroup(m_curGroupIndex, &record, spots) ||
        !m_pEmapModel->GetHotRegionByGroup(m_curGroupIndex, regions))
    {
        ui.m_pLabelWarnInfo->hide();
        ui.m_pBtnAddMap->show();
        ui.m_pStackedWidget->setCurrentWidget(ui.m_pPageAddMap);
        UpdateBottom(0);
        SetGotoParentBtn();
        return;
    }
    const QString path = qKestrel::ConvertToUnicode(record.MapFilePath, false);
    // A stored map goes through the same checks as a picked one.
    if (KestrelEmap::CheckMapFile(path) != KestrelEmap::MapFileCheck::Ok)
    {
        ui.m_pLabelWarnInfo->show();
        ui.m_pBtnAddMap->hide();
        ui.m_pStackedWidget->setCurrentWidget(ui.m_pPageAddMap);
        return;
    }
    ui.m_pStackedWidget->setCurrentWidget(ui.m_pPageMap);
    SetSaving(m_listCameraNode, false);
    SetSaving(m_listHotRegionNode, false);
    if (m_bReloadMapPicture)
    {
        m_pMapNode->m_bSavePosEnabled = false;
        LoadMapPicture(&record);
        m_pMapNode->m_bSavePosEnabled = true;
    }
    LoadMapHotSpots(spots);
    SetSaving(m_listCameraNode, true);
    LoadMapHotRegions(regions);
    SetSaving(m_listHotRegionNode, true);
    m_pEMapStreamAlarm->Refresh();
    SetMapEditable(m_bEditMode);
    UpdateBottom(0);
    SetGotoParentBtn();
}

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
    for (int i = 0; i < m_nHotRegionNodeCount; ++i)
    {
        m_listHotRegionNode.at(i)->SetSelected(false);
    }
    m_mapSelectedHotRegion.clear();
    LinkGroupToCameraItem(index);
    UpdateBottom(0);
}

void CElectronicMap::GroupDoubleClicked(const QModelIndex& index)
{
    if (!m_bEditMode || !index.isValid())
    {
        return;
    }
    if (KindOf(index) == qKestrel::ITEM_EMAP)
    {
        on_m_pBtnModifyMap_clicked();
    }
}

void CElectronicMap::ViewModeSteps()
{
    m_bEditMode = false;
    SetMapEditable(false);
    if (m_pEmapModel != nullptr && m_curGroupIndex.isValid())
    {
        m_pEmapModel->SetIsLockScale(m_curGroupIndex, true);
    }
    UpdateBottom(0);
    ui.m_BtnParentMap->hide();
}

void CElectronicMap::on_m_pBtnViewMap_clicked()
{
    if (m_curGroupIndex.isValid())
    {
        ViewModeSteps();
    }
}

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
    UpdateBottom(0);
    if (!m_mapSelectedHotRegion.isEmpty())
    {
        UpdateBottom(1);
    }
    ui.m_BtnParentMap->show();
    SetGotoParentBtn();
}

void CElectronicMap::OnUpdate()
{
    if (g_VerifyPrivilege_NoInfo(kEmapRight) || !m_curGroupIndex.isValid())
    {
        return;
    }
    ViewModeSteps();
}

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

void CElectronicMap::SetModeLook(QWidget* button, bool selected)
{
    button->setProperty("selected", selected);
    button->style()->unpolish(button);
    button->style()->polish(button);
}

void CElectronicMap::UpdateBottom(int type)
{
    if (ui.m_pStackedWidget->currentWidget() == ui.m_pPageAddMap)
    {
        if (!ui.m_pLabelWarnInfo->isHidden())
        {
            SetBottomState(State::MapFileMissing);
        }
        else
        {
            SetBottomState(State::AllDisabled);
        }
        return;
    }
    const QModelIndex current = ui.m_pGroupsTree->currentIndex();
    if (!current.isValid())
    {
        qDebug() << "e-map: no model index selected" << __FILE__ << __LINE__;
        return;
    }
    const int kind = KindOf(current);
    if (kind == qKestrel::ITEM_GROUP || kind == qKestrel::ITEM_EMAP)
    {
        SetBottomState(State::GroupSelected);
    }
    else if (kind == qKestrel::ITEM_STREAM)
    {
        SetBottomState(State::CameraSelected);
        for (int i = 0; i < m_nCameraNodeCount; ++i)
        {
            if (m_listCameraNode.at(i)->GetCameraRow() == current.row())
            {
                SetBottomState(State::HotspotSelected);
                break;
            }
        }
        if (m_mapSelectedHotspot.size() >= 2)
        {
            SetBottomState(State::MultiHotspotsSelected);
        }
    }
    if (type == 2)
    {
        SetBottomState(State::MultiHotRegionsSelected);
    }
    else if (type == 1)
    {
        SetBottomState(State::HotRegionSelected);
    }
}

void CElectronicMap::SetBottomAllBtnsDisabled(bool disabled)
{
    for (QToolButton* button : ui.m_pFrameMapEditBtns->findChildren<QToolButton*>())
    {
        button->setDisabled(disabled);
    }
}

void CElectronicMap::SetBottomState(State state)
{
    m_lastState = state;
    const KestrelEmap::BottomLook look = KestrelEmap::LookOf(state, m_bEditMode);
    QWidget* buttons[KestrelEmap::kEditButtonCount] = {
        ui.m_pBtnModifyMap,  ui.m_pBtnRemoveMap,    ui.m_pBtnAddCamera,    ui.m_pBtnModifyCamera,
        ui.m_pRemoveHotspot, ui.m_pBtnAddHotRegion, ui.m_pBtnModifyRegion, ui.m_pBtnRemoveRegion};
    for (int i = 0; i < KestrelEmap::kEditButtonCount; ++i)
    {
        if (look.buttons[i] != KestrelEmap::ButtonChange::Keep)
        {
            buttons[i]->setEnabled(look.buttons[i] == KestrelEmap::ButtonChange::Enable);
        }
    }
    if (state == State::MapFileMissing)
    {
        ui.m_pFrameMapEditBtns->setEnabled(true);
    }
    ui.m_pBtnViewMap->setEnabled(look.modeButtonsEnabled);
    ui.m_pBtnEditEMap->setEnabled(look.modeButtonsEnabled);
    SetModeLook(ui.m_pBtnViewMap, look.viewSelected);
    SetModeLook(ui.m_pBtnEditEMap, look.editSelected);
    if (look.modeButtonsEnabled)
    {
        ui.m_pFrameMapEditBtns->setEnabled(look.editButtonsEnabled);
    }
    ui.m_pFrameMapEditBtns->setVisible(look.editButtonsShown);
    ui.m_pFrameAlarm->setVisible(look.alarmButtonsShown);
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
            m_nParentMapLSH = serial;
            found = true;
        }
    }
    ui.m_BtnParentMap->setEnabled(found);
    ui.m_BtnParentViewMap->setEnabled(found);
}

void CElectronicMap::OnGotoParentMap()
{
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
    ui.m_pGroupsTree->setCurrentIndex(mapRow);
    ClickedGroup(mapRow);
}

void CElectronicMap::OnGotoLinkMap()
{
    if (m_mapSelectedHotRegion.isEmpty() || m_pEmapModel == nullptr)
    {
        return;
    }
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
    ui.m_pFrameGroupTree->setVisible(m_bGroupTreeHidden);
    ui.m_pBtnShrink->setProperty("shown", m_bGroupTreeHidden);
    ui.m_pBtnShrink->style()->unpolish(ui.m_pBtnShrink);
    ui.m_pBtnShrink->style()->polish(ui.m_pBtnShrink);
    m_bGroupTreeHidden = !m_bGroupTreeHidden;
}

// ---- picture, zoom and pan

int CElectronicMap::LoadMapPicture(tagEmapInfo* record)
{
    if (record == nullptr)
    {
        return -1;
    }
    m_strMapPath = qKestrel::ConvertToUnicode(record->MapFilePath, false);
    QPixmapCache::clear();
    const QPixmap picture = QPixmap::fromImage(KestrelEmap::ReadMapPicture(m_strMapPath));
    m_nMapWidth = picture.width();
    m_nMapHeight = picture.height();
    m_pMapNode->SetMapOriginalSize(m_nMapWidth, m_nMapHeight);
    m_pMapNode->setPixmap(picture);
    const QRectF nav = m_pNavigationScene->sceneRect();
    m_pNavigationMapNode->setPixmap(picture.isNull() ? QPixmap()
                                                     : picture.scaled(int(nav.width()), int(nav.height()),
                                                                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_pNavigationMapNode->SetMapOriginalSize(int(nav.width()), int(nav.height()));
    m_dZoomRatio = std::max(record->Scale, 0.2);
    m_dZoomRatio = std::min(m_dZoomRatio, 2.0);
    disconnect(ui.m_pSliderMapSize, &QSlider::valueChanged, this, &CElectronicMap::MapSizeChanged);
    const int t = KestrelEmap::RatioToSlider(m_dZoomRatio);
    ui.m_pSliderMapSize->setValue(t);
    m_dZoomRatio = KestrelEmap::SliderToRatio(ui.m_pSliderMapSize->value());
    m_dPosRatioX = 0.0;
    m_dPosRatioY = 0.0;
    ResizeMap();
    connect(ui.m_pSliderMapSize, &QSlider::valueChanged, this, &CElectronicMap::MapSizeChanged);
    SetMapItemPos(false, record->ViewXPos, record->ViewYPos);
    MapPosChanged(m_pMapNode->pos().x(), m_pMapNode->pos().y());
    return 0;
}

void CElectronicMap::MapSizeChanged(int value)
{
    m_dZoomRatio = KestrelEmap::SliderToRatio(value);
    ResizeMap();
}

void CElectronicMap::ResizeMap()
{
    m_pMapNode->SetZoomRatio(m_dZoomRatio);
    const QModelIndex g = GetGroupIndex();
    if (m_pEmapModel != nullptr && g.isValid() && g == QModelIndex(m_curGroupIndex))
    {
        m_pEmapModel->SetZoomRatio(g, m_dZoomRatio);
    }
    const double vw = ui.m_pViewMap->width();
    const double vh = ui.m_pViewMap->height();
    const double sw = m_nMapWidth * m_dZoomRatio;
    const double sh = m_nMapHeight * m_dZoomRatio;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    double rectW = m_nNavigationWidth;
    double rectH = m_nNavigationHeight;
    if (sw > vw)
    {
        minX = int(vw - sw);
        rectW = int(vw * m_nNavigationWidth) / sw;
    }
    else
    {
        minX = maxX = int((vw - sw) * 0.5);
    }
    if (sh > vh)
    {
        minY = int(vh - sh);
        rectH = int(vh * m_nNavigationHeight) / sh;
    }
    else
    {
        minY = maxY = int((vh - sh) * 0.5);
    }
    m_pMapNode->SetMoveRange(minX, minY, maxX, maxY);
    m_pNavigationRect->SetNewRect(0, 0, rectW, rectH);
    SetMapItemPosByProportion(true, m_dPosRatioX, m_dPosRatioY);
    ui.m_pViewMap->viewport()->update();
}

void CElectronicMap::SetMapItemPosByProportion(bool notify, double px, double py)
{
    m_dPosRatioX = px;
    m_dPosRatioY = py;
    const double vw = ui.m_pViewMap->width();
    const double vh = ui.m_pViewMap->height();
    const double sw = m_nMapWidth * m_dZoomRatio;
    const double sh = m_nMapHeight * m_dZoomRatio;
    const double x = vw >= sw ? (vw - sw) * 0.5 : -(sw * px);
    const double y = vh >= sh ? (vh - sh) * 0.5 : -(py * sh);
    m_pMapNode->SetNewPos(notify, x, y);
    ui.m_pViewNavigationMap->update();
}

void CElectronicMap::SetMapItemPos(bool notify, double x, double y)
{
    const double vw = ui.m_pViewMap->width();
    const double vh = ui.m_pViewMap->height();
    const double sw = m_nMapWidth * m_dZoomRatio;
    const double sh = m_nMapHeight * m_dZoomRatio;
    m_pMapNode->SetNewPos(notify, vw >= sw ? (vw - sw) * 0.5 : x, vh >= sh ? (vh - sh) * 0.5 : y);
    m_pMapNode->update();
}

void CElectronicMap::MapPosChanged(double x, double y)
{
    const int isw = int(m_nMapWidth * m_dZoomRatio);
    const int ish = int(m_nMapHeight * m_dZoomRatio);
    double rx = 0;
    double ry = 0;
    m_dPosRatioX = 0;
    m_dPosRatioY = 0;
    if (isw > ui.m_pViewMap->width() && isw > 0)
    {
        m_dPosRatioX = std::fabs(x) / isw;
        rx = ui.m_pViewNavigationMap->width() * std::fabs(x) / isw;
    }
    if (ish > ui.m_pViewMap->height() && ish > 0)
    {
        m_dPosRatioY = std::fabs(y) / ish;
        ry = ui.m_pViewNavigationMap->height() * std::fabs(y) / ish;
    }
    m_pNavigationRect->SetNewPos(false, rx, ry);
}

void CElectronicMap::WriteMapPosToDB(double x, double y)
{
    const QModelIndex g = GetGroupIndex();
    if (!g.isValid() || m_pEmapModel == nullptr)
    {
        qDebug() << "e-map: no group for the map position" << __FILE__ << __LINE__;
        return;
    }
    m_pEmapModel->SetEMapPos(g, int(std::trunc(x)), int(std::trunc(y)));
}

void CElectronicMap::ClickResizeMapBtn()
{
    if (sender() != ui.m_pBtnMapEnlarge && sender() != ui.m_pBtnMapReduce)
    {
        return;
    }
    ui.m_pSliderMapSize->setValue(KestrelEmap::ZoomStep(ui.m_pSliderMapSize->value(), sender() == ui.m_pBtnMapEnlarge));
}

void CElectronicMap::ControlMap()
{
    const QPointF p = m_pMapNode->pos();
    QObject* from = sender();
    if (from == ui.m_pBtnMapRight)
    {
        m_pMapNode->setPos(p.x() - 10, p.y());
    }
    else if (from == ui.m_pBtnMapLeft)
    {
        m_pMapNode->setPos(p.x() + 10, p.y());
    }
    else if (from == ui.m_pBtnMapUp)
    {
        m_pMapNode->setPos(p.x(), p.y() + 10);
    }
    else if (from == ui.m_pBtnMapDown)
    {
        m_pMapNode->setPos(p.x(), p.y() - 10);
    }
}

void CElectronicMap::ShowOrHideOperate()
{
    const int y = ui.m_pFrameOperate->y() + (ui.m_pFrameOperate->height() - ui.m_pBtnHideShow->height()) / 2;
    if (m_bNavigationShown)
    {
        ui.m_pFrameOperate->hide();
        ui.m_pBtnHideShow->move(ui.m_pFrameMap->width() - ui.m_pBtnHideShow->width(), y);
        m_bNavigationShown = false;
    }
    else
    {
        ui.m_pFrameOperate->show();
        ui.m_pBtnHideShow->move(ui.m_pFrameOperate->x() - ui.m_pBtnHideShow->width(), y);
        m_bNavigationShown = true;
    }
    ui.m_pBtnHideShow->setProperty("shown", m_bNavigationShown);
    ui.m_pBtnHideShow->style()->unpolish(ui.m_pBtnHideShow);
    ui.m_pBtnHideShow->style()->polish(ui.m_pBtnHideShow);
}

void CElectronicMap::ResizeMapFrame()
{
    ui.m_pViewMap->setGeometry(0, 0, ui.m_pFrameMap->width(), ui.m_pFrameMap->height());
    const int vw = ui.m_pViewMap->width();
    const int vh = ui.m_pViewMap->height();
    m_pMapScene->setSceneRect(0, 0, vw, vh);
    ui.m_pFrameOperate->move(ui.m_pFrameMap->width() - ui.m_pFrameOperate->width(), vh - ui.m_pFrameOperate->height());
    const int y = ui.m_pFrameOperate->y() + (ui.m_pFrameOperate->height() - ui.m_pBtnHideShow->height()) / 2;
    ui.m_pBtnHideShow->move(m_bNavigationShown ? ui.m_pFrameOperate->x() - ui.m_pBtnHideShow->width()
                                               : ui.m_pFrameMap->width() - ui.m_pBtnHideShow->width(),
                            y);
    for (QWidget* w : {static_cast<QWidget*>(ui.m_pBtnMapUp), static_cast<QWidget*>(ui.m_pBtnMapLeft),
                       static_cast<QWidget*>(ui.m_pBtnMiddle), static_cast<QWidget*>(ui.m_pBtnMapRight),
                       static_cast<QWidget*>(ui.m_pBtnMapDown), static_cast<QWidget*>(ui.m_pBtnMapEnlarge),
                       static_cast<QWidget*>(ui.m_pSliderMapSize), static_cast<QWidget*>(ui.m_pBtnMapReduce),
                       static_cast<QWidget*>(ui.m_pFrameOperate), static_cast<QWidget*>(ui.m_pBtnHideShow)})
    {
        w->raise();
    }
    ResizeMap();
}

// ---- items

bool CElectronicMap::LoadMapHotSpots(QList<tagHotSpotInfo>& spots)
{
    for (CCameraNode* node : m_listCameraNode)
    {
        node->Clear();
    }
    m_nCurCameraNode = -1;
    m_nCameraNodeCount = 0;
    m_mapSelectedHotspot.clear();  // the items it named are cleared
    m_pEMapStreamAlarm->ClearNotifyList();
    m_pEMapStreamAlarm->ForgetEntries();
    for (int i = 0; i < spots.size(); ++i)
    {
        if (m_listCameraNode.size() < i + 1)
        {
            auto* node = new CCameraNode(ui.m_pViewMap, m_pMapNode);
            m_listCameraNode << node;
            connect(node, &CEMapMarkNode::SingleClicked, this, &CElectronicMap::HotspotClicked);
            connect(node, &CEMapMarkNode::WritePosToDB, this, &CElectronicMap::WriteHotspotPosToDB);
            connect(node, &CCameraNode::SignalClearAlarm, this, &CElectronicMap::OnSpotAlarmCleared);
            connect(node, &CCameraNode::SignalPreview, this, &CElectronicMap::OnSpotPreview);
            connect(node, &CEMapMarkNode::SignalDBClicked, this, &CElectronicMap::on_m_pBtnModifyCamera_clicked);
            connect(node, &CEMapMarkNode::SignalModify, this, &CElectronicMap::on_m_pBtnModifyCamera_clicked);
            connect(node, &CEMapMarkNode::SignalDelete, this, &CElectronicMap::on_m_pRemoveHotspot_clicked);
            connect(m_pMapNode, &CEMapNode::SizeChanged, node, &CEMapMarkNode::ParentItemSizeChanged);
        }
        const tagHotSpotInfo& spot = spots.at(i);
        CCameraNode* node = m_listCameraNode.at(i);
        node->SetCameraText(qKestrel::ConvertToUnicode(spot.Name, false));
        node->PlaceStored(spot.XPos, spot.YPos);
        node->SetHotspotListNO(i);
        node->SetCameraRow(spot.Row);
        node->SetHStream(spot.hStream);
        node->SetHHotspot(spot.hHotSpot);
        node->SetBkColor(QColor::fromRgb(spot.Color));
        node->SetHotspotIcon(spot.PicIndex);
        node->setVisible(true);
        m_pEMapStreamAlarm->InsertToNotifyList(node);
        ++m_nCameraNodeCount;
    }
    return true;
}

bool CElectronicMap::LoadMapHotRegions(QList<tagHotRegionInfo>& regions)
{
    for (CHotRegionNode* node : m_listHotRegionNode)
    {
        node->Clear();
    }
    m_nCurHotRegionNode = -1;
    m_nHotRegionNodeCount = 0;
    m_mapSelectedHotRegion.clear();
    m_pEMapStreamAlarm->ClearHotRegionList();
    for (int i = 0; i < regions.size(); ++i)
    {
        if (m_listHotRegionNode.size() < i + 1)
        {
            auto* node = new CHotRegionNode(ui.m_pViewMap, m_pMapNode);
            m_listHotRegionNode << node;
            connect(node, &CEMapMarkNode::SingleClicked, this, &CElectronicMap::HotRegionClicked);
            connect(node, &CEMapMarkNode::WritePosToDB, this, &CElectronicMap::WriteHotRegionPosToDB);
            connect(node, &CHotRegionNode::SingleGotoLinkMap, this, &CElectronicMap::OnGotoLinkMap);
            connect(node, &CHotRegionNode::SignalClearRegionAlarm, this, &CElectronicMap::ClearHotRegionAlarm);
            connect(node, &CEMapMarkNode::SignalDBClicked, this, &CElectronicMap::OnClickModHotRegion);
            connect(node, &CEMapMarkNode::SignalModify, this, &CElectronicMap::OnClickModHotRegion);
            connect(node, &CEMapMarkNode::SignalDelete, this, &CElectronicMap::OnClickDeleteHotRegion);
            connect(m_pMapNode, &CEMapNode::SizeChanged, node, &CEMapMarkNode::ParentItemSizeChanged);
        }
        const tagHotRegionInfo& region = regions.at(i);
        CHotRegionNode* node = m_listHotRegionNode.at(i);
        node->SetHotRegionText(qKestrel::ConvertToUnicode(region.Name, false));
        node->PlaceStored(region.XPos, region.YPos);
        node->SetHotRegionListNO(i);
        node->SetHHotRegion(region.hHotZone);
        node->SetBkColor(QColor::fromRgb(region.Color));
        node->SetHotRegionIcon(region.PicIndex);
        node->setVisible(true);
        m_pEMapStreamAlarm->InsertHotRegionToList(node);
        ++m_nHotRegionNodeCount;
    }
    return true;
}

void CElectronicMap::HotspotClicked(int listNo, bool multi)
{
    if (listNo < 0 || listNo >= m_listCameraNode.size())
    {
        return;
    }
    m_mapSelectedHotRegion.clear();
    for (int i = 0; i < m_nHotRegionNodeCount; ++i)
    {
        m_listHotRegionNode.at(i)->SetSelected(false);
    }
    if (!multi)
    {
        m_mapSelectedHotspot.clear();
    }
    for (int j = 0; j < m_nCameraNodeCount; ++j)
    {
        CCameraNode* node = m_listCameraNode.at(j);
        if (j != listNo)
        {
            if (!multi)
            {
                node->SetSelected(false);
            }
            continue;
        }
        const QModelIndex idx = m_pEmapModel->index(node->GetCameraRow(), 0, m_curGroupIndex);
        if (!multi)
        {
            m_nCurCameraNode = listNo;
            node->SetSelected(true);
            ui.m_pGroupsTree->setCurrentIndex(idx);
            m_mapSelectedHotspot.insert(listNo, idx);
            node->SetMutil(false);
        }
        else if (!m_mapSelectedHotspot.contains(listNo))
        {
            m_nCurCameraNode = listNo;
            node->SetSelected(true);
            m_mapSelectedHotspot.insert(listNo, idx);
            ui.m_pGroupsTree->setCurrentIndex(idx);
        }
        else
        {
            m_mapSelectedHotspot.remove(listNo);
            node->SetSelected(false);
            if (!m_mapSelectedHotspot.isEmpty())
            {
                const int last = m_mapSelectedHotspot.lastKey();
                const QModelIndex lastIdx = m_mapSelectedHotspot.last();
                if (lastIdx.isValid())
                {
                    ui.m_pGroupsTree->setCurrentIndex(lastIdx);
                    m_nCurCameraNode = last;
                }
            }
            else
            {
                ui.m_pGroupsTree->clearSelection();
                ui.m_pGroupsTree->setCurrentIndex(m_curGroupIndex);
            }
        }
        if (multi)
        {
            const bool several = m_mapSelectedHotspot.size() > 1;
            for (auto it = m_mapSelectedHotspot.constBegin(); it != m_mapSelectedHotspot.constEnd(); ++it)
            {
                m_listCameraNode.at(it.key())->SetMutil(several);
            }
        }
        UpdateBottom(0);
    }
}

void CElectronicMap::HotRegionClicked(int listNo, bool multi)
{
    if (listNo < 0 || listNo >= m_listHotRegionNode.size())
    {
        return;
    }
    m_mapSelectedHotspot.clear();
    for (int i = 0; i < m_nCameraNodeCount; ++i)
    {
        m_listCameraNode.at(i)->SetSelected(false);
    }
    m_nCurCameraNode = -1;
    if (!multi)
    {
        m_mapSelectedHotRegion.clear();
    }
    CHotRegionNode* node = m_listHotRegionNode.at(listNo);
    if (multi && m_mapSelectedHotRegion.contains(listNo))
    {
        m_mapSelectedHotRegion.remove(listNo);
        node->SetSelected(false);
        m_nCurHotRegionNode = m_mapSelectedHotRegion.isEmpty() ? -1 : m_mapSelectedHotRegion.lastKey();
    }
    else
    {
        m_mapSelectedHotRegion.insert(listNo, node->GetAssociatedEMapLSH());
        node->SetSelected(true);
        m_nCurHotRegionNode = listNo;
    }
    for (int i = 0; i < m_nHotRegionNodeCount; ++i)
    {
        if (!m_mapSelectedHotRegion.contains(i))
        {
            m_listHotRegionNode.at(i)->SetSelected(false);
        }
        m_listHotRegionNode.at(i)->SetMutil(m_mapSelectedHotRegion.size() > 1 && m_mapSelectedHotRegion.contains(i));
    }
    ui.m_pGroupsTree->setCurrentIndex(m_curGroupIndex);
    UpdateBottom(0);
    if (!m_mapSelectedHotRegion.isEmpty())
    {
        UpdateBottom(m_mapSelectedHotRegion.size() > 1 ? 2 : 1);
    }
}

void CElectronicMap::LinkGroupToCameraItem(const QModelIndex& index)
{
    if (!index.isValid())
    {
        return;
    }
    const bool camera = KindOf(index) == qKestrel::ITEM_STREAM;
    bool found = false;
    for (int i = 0; i < m_nCameraNodeCount; ++i)
    {
        CCameraNode* node = m_listCameraNode.at(i);
        const bool match =
            camera && !found && node->GetCameraRow() == index.row() && index.parent() == QModelIndex(m_curGroupIndex);
        node->SetSelected(match);
        if (match)
        {
            m_nCurCameraNode = i;
            found = true;
        }
    }
}

void CElectronicMap::WriteHotspotPosToDB(int listNo, double x, double y)
{
    if (listNo < 0 || listNo >= m_listCameraNode.size())
    {
        qDebug() << "e-map: hot spot number out of range" << listNo;
        return;
    }
    if (!m_bEditMode || !m_curGroupIndex.isValid())
    {
        return;
    }
    const QModelIndex camera = m_pEmapModel->index(m_listCameraNode.at(listNo)->GetCameraRow(), 0, m_curGroupIndex);
    const KestrelEmap::StoredPos stored = KestrelEmap::StoreItemPos(QPointF(x, y), m_dZoomRatio);
    m_pEmapModel->SetHotspotPos(camera, stored.x, stored.y);
}

void CElectronicMap::WriteHotRegionPosToDB(int listNo, double x, double y)
{
    if (listNo < 0 || listNo >= m_listHotRegionNode.size())
    {
        qDebug() << "e-map: hot region number out of range" << listNo;
        return;
    }
    if (!m_bEditMode || !m_curGroupIndex.isValid())
    {
        return;
    }
    const KestrelEmap::StoredPos stored = KestrelEmap::StoreItemPos(QPointF(x, y), m_dZoomRatio);
    m_pEmapModel->SetHotRegionPos(m_curGroupIndex, m_listHotRegionNode.at(listNo)->GetHotRegionLSH(), stored.x,
                                  stored.y);
}

void CElectronicMap::DropHotspot(int groupRow, int cameraRow, int x, int y)
{
    // Drops change the map: only in edit mode, with the right, and onto the camera's own map.
    if (!m_bEditMode || !g_VerifyPrivilege(kEmapRight, this) || m_pEmapModel == nullptr)
    {
        return;
    }
    const QModelIndex group = m_pEmapModel->index(groupRow, 0);
    if (!group.isValid() || group != QModelIndex(m_curGroupIndex))
    {
        return;
    }
    const QModelIndex camera = m_pEmapModel->index(cameraRow, 0, group);
    if (!camera.isValid() || KindOf(camera) != qKestrel::ITEM_STREAM)
    {
        return;
    }
    const QString name = camera.data(Qt::DisplayRole).toString();
    if (!m_pEmapModel->CreateHotspot(camera, name, x, y, kGreen, 0))
    {
        qDebug() << "e-map: the dropped camera was not placed";
    }
    m_bReloadMapPicture = false;
    ShowCurrentGroupMap();
    for (int i = 0; i < m_nCameraNodeCount; ++i)
    {
        if (m_listCameraNode.at(i)->GetCameraRow() == cameraRow)
        {
            HotspotClicked(i, false);
        }
    }
}

void CElectronicMap::rowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
    {
        m_bReloadMapPicture = false;
        ShowCurrentGroupMap();
        return;
    }
    // The persistent index followed the shown group; it is invalid when that group went. It stays
    // on the row chosen here, so later moves on the shown map are still stored.
    QModelIndex current = m_curGroupIndex;
    if (!current.isValid() || Groups()->GetGroup(static_cast<unsigned long>(first)).IsEmpty())
    {
        current = m_pEmapModel->index(0, 0);
    }
    Q_UNUSED(last);
    m_curGroupIndex = current;
    ui.m_pGroupsTree->setCurrentIndex(current);
    m_bReloadMapPicture = true;
    ShowCurrentGroupMap();
}

// ---- edit commands

void CElectronicMap::Notice(const QString& text)
{
    if (CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance)
    {
        facade->ShowInformationAtScreenRightBottom(text, this, false);
    }
}

void CElectronicMap::on_m_pBtnAddMap_clicked()
{
    if (!g_VerifyPrivilege(kEmapRight, this) || !m_curGroupIndex.isValid())
    {
        return;
    }
    CEMapAddMap dialog(this);
    dialog.SetTitle(tr("Add Map"));
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    if (m_pEmapModel->addMap(m_curGroupIndex, dialog.GetMapFilePath(), dialog.GetMapName()))
    {
        m_bEditMode = true;
        m_pEmapModel->SetIsLockScale(m_curGroupIndex, false);
    }
    m_bReloadMapPicture = true;
    ShowCurrentGroupMap();
    ui.m_pGroupsTree->expand(m_curGroupIndex);
}

void CElectronicMap::on_m_pBtnModifyMap_clicked()
{
    if (!g_VerifyPrivilege(kEmapRight, this) || !m_curGroupIndex.isValid())
    {
        return;
    }
    tagEmapInfo info;
    if (!m_pEmapModel->GetMapByGroup(m_curGroupIndex, &info))
    {
        return;
    }
    CEMapAddMap dialog(this);
    dialog.SetTitle(tr("Modify Map"));
    dialog.SetMapName(qKestrel::ConvertToUnicode(info.Name, false));
    dialog.SetMapFilePath(qKestrel::ConvertToUnicode(info.MapFilePath, false));
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    m_pEmapModel->ModifyMap(m_curGroupIndex, dialog.GetMapFilePath(), dialog.GetMapName());
    m_bReloadMapPicture = true;
    ShowCurrentGroupMap();
}

void CElectronicMap::on_m_pBtnRemoveMap_clicked()
{
    if (!g_VerifyPrivilege(kEmapRight, this) || !m_curGroupIndex.isValid())
    {
        return;
    }
    if (CWarningDlg::CheckMessageInfo(
            tr("Warning"),
            tr("It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?"),
            this) != 1)
    {
        return;
    }
    m_pEmapModel->delMap(m_curGroupIndex);
    m_mapSelectedHotspot.clear();
    m_mapSelectedHotRegion.clear();
    m_bReloadMapPicture = true;
    ShowCurrentGroupMap();
}

void CElectronicMap::on_m_pRemoveHotspot_clicked()
{
    if (!g_VerifyPrivilege(kEmapRight, this) || !m_curGroupIndex.isValid())
    {
        return;
    }
    const QModelIndex idx = ui.m_pGroupsTree->currentIndex();
    if (CWarningDlg::CheckMessageInfo(tr("Warning"), tr("Are you sure you want to delete this hotspot?"), this) != 1)
    {
        return;
    }
    if (!m_mapSelectedHotspot.isEmpty())
    {
        for (const QPersistentModelIndex& camera : m_mapSelectedHotspot)
        {
            Kestrel::CHandle<Kestrel::CStream> stream;
            m_pEmapModel->GetStreamByIndex(camera, stream);
            if (!m_pEmapModel->DeleteHotspot(camera))
            {
                qDebug() << "e-map: a hot spot was not removed";
                continue;
            }
            m_pPreviewMgr->CloseRemovedCamera(stream);
        }
    }
    else
    {
        Kestrel::CHandle<Kestrel::CStream> stream;
        m_pEmapModel->GetStreamByIndex(idx, stream);
        if (!m_pEmapModel->DeleteHotspot(idx))
        {
            qDebug() << "e-map: the hot spot was not removed";
            return;
        }
        m_pPreviewMgr->CloseRemovedCamera(stream);
    }
    m_mapSelectedHotspot.clear();
    m_bReloadMapPicture = false;
    ShowCurrentGroupMap();
}

void CElectronicMap::OnClickDeleteHotRegion()
{
    if (!g_VerifyPrivilege(kEmapRight, this) || !m_curGroupIndex.isValid())
    {
        return;
    }
    if (CWarningDlg::CheckMessageInfo(tr("Warning"), tr("Are you sure you want to delete the hotregions?"), this) != 1)
    {
        return;
    }
    // The shown group by its handle: two groups may share a display name.
    for (auto it = m_mapSelectedHotRegion.constBegin(); it != m_mapSelectedHotRegion.constEnd(); ++it)
    {
        if (it.key() < m_listHotRegionNode.size())
        {
            const Kestrel::CHandle<Kestrel::CHotZone> zone = m_listHotRegionNode.at(it.key())->GetHHotRegion();
            if (zone.IsEmpty() || !m_pEmapModel->DeleteHotRegion(m_curGroupIndex, zone))
            {
                qDebug() << "e-map: a hot region was not removed";
            }
        }
    }
    m_mapSelectedHotRegion.clear();
    m_bReloadMapPicture = false;
    ShowCurrentGroupMap();
}

QPoint CElectronicMap::CentrePlacement() const
{
    const QPointF m = m_pMapNode->pos();
    const double z = m_dZoomRatio > 0 ? m_dZoomRatio : 1.0;
    return QPoint(int(std::trunc((ui.m_pViewMap->width() / 2 - m.x()) / z - KestrelEmap::kItemWidth / 2)),
                  int(std::trunc((ui.m_pViewMap->height() / 2 - m.y()) / z - KestrelEmap::kItemHeight / 2)));
}

QList<QPoint> CElectronicMap::FreePlacements(int count) const
{
    // The items are children of the map, which is scaled by the zoom ratio.
    const double z = m_dZoomRatio > 0 ? m_dZoomRatio : 1.0;
    QList<KestrelEmap::StoredPos> taken;
    for (int i = 0; i < m_nCameraNodeCount && i < m_listCameraNode.size(); ++i)
    {
        taken.append(KestrelEmap::StoreItemPos(m_listCameraNode.at(i)->pos(), z));
    }
    for (int i = 0; i < m_nHotRegionNodeCount && i < m_listHotRegionNode.size(); ++i)
    {
        taken.append(KestrelEmap::StoreItemPos(m_listHotRegionNode.at(i)->pos(), z));
    }
    const QPoint centre = CentrePlacement();
    const QRectF map = m_pMapNode->boundingRect();
    QList<QPoint> places;
    for (const KestrelEmap::StoredPos& place :
         KestrelEmap::FreeItemPlaces({centre.x(), centre.y()}, taken, count, z, map.width(), map.height()))
    {
        places.append(QPoint(place.x, place.y));
    }
    return places;
}

void CElectronicMap::OnClickAddHotRegion()
{
    if (!g_VerifyPrivilege(kEmapRight, this) || !m_curGroupIndex.isValid())
    {
        return;
    }
    if (!m_pEmapModel->HasMap(m_curGroupIndex))
    {
        Notice(tr("There is no map."));
        return;
    }
    CEMapAddRegion dialog(this);
    dialog.SetTitle(tr("Add HotRegion"));
    if (!dialog.AddMapsToTable(m_pEmapModel, m_curGroupIndex, 0))
    {
        Notice(tr("There is no map, or all maps connected with the hotregions."));
        return;
    }
    if (dialog.exec() == QDialog::Accepted)
    {
        // Each where it covers no other item.
        const QList<tagAddHotregion> picked = dialog.Picked().values();
        const QList<QPoint> places = FreePlacements(int(picked.size()));
        for (int n = 0; n < picked.size(); ++n)
        {
            const tagAddHotregion& chosen = picked.at(n);
            const QPoint at = places.at(n);
            if (!m_pEmapModel->CreateHotRegion(m_curGroupIndex, chosen.index, chosen.strName, at.x(), at.y(),
                                               chosen.color, chosen.nIcon))
            {
                qDebug() << "e-map: a hot region was not made";
            }
        }
    }
    m_bReloadMapPicture = false;
    ShowCurrentGroupMap();
}

CCameraNode* CElectronicMap::CurrentSpot() const
{
    return m_nCurCameraNode >= 0 && m_nCurCameraNode < m_nCameraNodeCount ? m_listCameraNode.at(m_nCurCameraNode)
                                                                          : nullptr;
}

CHotRegionNode* CElectronicMap::CurrentRegion() const
{
    return m_nCurHotRegionNode >= 0 && m_nCurHotRegionNode < m_nHotRegionNodeCount
               ? m_listHotRegionNode.at(m_nCurHotRegionNode)
               : nullptr;
}

void CElectronicMap::RebuildItems()
{
    m_bReloadMapPicture = false;
    ShowCurrentGroupMap();
}

QPoint CElectronicMap::GetShowPos(int w, int h, bool isHotspot) const
{
    const CEMapMarkNode* item = isHotspot ? static_cast<const CEMapMarkNode*>(CurrentSpot()) : CurrentRegion();
    QPoint p;
    if (item == nullptr || !item->GetScreenPos(p))
    {
        return p;
    }
    const QList<qKestrel::ScreenGeometry> screens = qKestrel::GetScreenGeometries();
    const QRect screen = screens.isEmpty() ? QRect() : screens.first().geometry;
    const int x = p.x() <= screen.width() - w ? p.x() : p.x() - KestrelEmap::kItemWidth - w;
    const int y = p.y() <= screen.height() - h ? p.y() : p.y() + KestrelEmap::kItemHeight - h;
    return QPoint(x, y);
}

void CElectronicMap::on_m_pBtnAddCamera_clicked()
{
    if (!g_VerifyPrivilege(kEmapRight, this) || !m_curGroupIndex.isValid())
    {
        return;
    }
    if (!m_pEmapModel->HasChannel(m_curGroupIndex))
    {
        Notice(tr("There is no camera."));
        return;
    }
    CEMapAddHotspot dialog(this);
    dialog.SetTitle(tr("Add Hotspot"));
    if (!dialog.AddCamerasToTable(m_pEmapModel, m_curGroupIndex, m_curGroupIndex))
    {
        Notice(tr("There is no camera, or all cameras connected with the hotspots."));
        return;
    }
    if (dialog.exec() != QDialog::Accepted)
    {
        return;
    }
    // Each where it covers no other item.
    const QList<tagAddHotspot> picked = dialog.Picked().values();
    const QList<QPoint> places = FreePlacements(int(picked.size()));
    QModelIndex last;
    for (int n = 0; n < picked.size(); ++n)
    {
        const tagAddHotspot& chosen = picked.at(n);
        const QPoint at = places.at(n);
        if (!m_pEmapModel->CreateHotspot(chosen.index, chosen.strName, at.x(), at.y(), chosen.color, chosen.nIcon))
        {
            qDebug() << "e-map: a hot spot was not made";
        }
        last = chosen.index;
    }
    RebuildItems();
    if (last.isValid())
    {
        ui.m_pGroupsTree->setCurrentIndex(last);
        ClickedGroup(last);
    }
    UpdateBottom(0);
}

void CElectronicMap::on_m_pBtnModifyCamera_clicked()
{
    if (!g_VerifyPrivilege(kEmapRight, this) || !m_curGroupIndex.isValid() ||
        !m_pEmapModel->HasChannel(m_curGroupIndex))
    {
        return;
    }
    CCameraNode* spot = CurrentSpot();
    if (spot == nullptr)
    {
        return;
    }
    // The hot spot's own camera row, which the tree shows as current while it is selected.
    const QPersistentModelIndex camera = m_pEmapModel->index(spot->GetCameraRow(), 0, m_curGroupIndex);
    CEMapAddHotspot dialog(this);
    dialog.SetTitle(tr("Modify Hotspot"));
    if (!dialog.AddCamerasToTable(m_pEmapModel, m_curGroupIndex, camera))
    {
        Notice(tr("There is no camera, or all cameras connected with the hotspots."));
        return;
    }
    const QColor colour = spot->GetBkColor();
    const int icon = spot->GetHotspotIcon();
    const QString text = spot->GetCameraText();
    spot->SavePos();
    dialog.SetColorAndIcon(colour, icon);
    dialog.ModifyHotspotName(m_pEmapModel, camera, text);
    connect(&dialog, &CEMapPickDialog::SignalNameChange, this, &CElectronicMap::OnHotspotNameChange);
    connect(&dialog, &CEMapPickDialog::SignalColorChange, this, &CElectronicMap::OnHotspotColorChange);
    dialog.move(GetShowPos(dialog.width(), dialog.height(), true));
    if (dialog.exec() != QDialog::Accepted)
    {
        spot->SetCameraText(text);
        spot->SetBkColor(colour);
        spot->SetHotspotIcon(icon);
        spot->update();
        return;
    }
    const QString name = dialog.GetHotspotName();
    const QColor chosenColour = dialog.GetHotspotColor();
    const int chosenIcon = dialog.GetHotspotIcon();
    const unsigned int present = m_pEmapModel->GetCameraLSHByIndex(camera);
    const unsigned int picked = KestrelEmap::PickedKey(dialog.Picked().keys(), present);
    Kestrel::CHandle<Kestrel::CStream> stream = spot->GetHStream();
    const Kestrel::CHandle<Kestrel::CHotSpot> handle = spot->GetHHotspot();
    try
    {
        if (!handle.IsEmpty())
        {
            spot->ClearAlarm();
            handle->SetName(qKestrel::ConvertFromUnicodeQString(name, false));
            handle->SetColor(chosenColour.rgb());
            handle->SetPicIndex(chosenIcon);
            if (picked == present)
            {
                g_WriteUserLog_Emap(kModifyHotspotLog, stream);
            }
            else
            {
                // The new hot spot first, at the old place; the old one goes only once that stands.
                const QModelIndex target = dialog.Picked().value(picked).index;
                const Kestrel::tagHotSpotData data = handle->GetHotSpotData();
                Kestrel::CHandle<Kestrel::CStream> to;
                if (!m_pEmapModel->GetStreamByIndex(target, to) ||
                    !m_pEmapModel->CreateHotspot(target, name, data.XPos, data.YPos, chosenColour, chosenIcon))
                {
                    qDebug() << "e-map: the hot spot was not moved to the other camera";
                }
                else
                {
                    if (!m_pEmapModel->DeleteHotspot(camera))
                    {
                        qDebug() << "e-map: the former hot spot was not removed";
                    }
                    m_pPreviewMgr->UpdatePreivewStream(stream, to, name);
                }
                g_WriteUserLog_Emap(kModifyHotspotLog, stream);
            }
        }
    }
    catch (const Kestrel::CHandleException&)
    {
        qDebug() << "e-map: the hot spot went while its dialog was open";
    }
    for (CEMapPreviewPlayDlg* window : m_pPreviewMgr->Windows())
    {
        if (picked == present && window->Entry() == stream)
        {
            window->SetTitle(name);
        }
    }
    RebuildItems();
    if (camera.isValid())
    {
        ClickedGroup(camera);
    }
}

void CElectronicMap::OnClickModHotRegion()
{
    if (!g_VerifyPrivilege(kEmapRight, this) || !m_curGroupIndex.isValid())
    {
        return;
    }
    CHotRegionNode* region = CurrentRegion();
    if (region == nullptr)
    {
        return;
    }
    const unsigned int key = region->GetAssociatedEMapLSH();
    const QModelIndex linked = m_pEmapModel->GetMapModelIndex(key);
    if (key == 0 || !linked.isValid())
    {
        return;  // the map it leads to went
    }
    CEMapAddRegion dialog(this);
    dialog.SetTitle(tr("Modify HotRegion"));
    if (!dialog.AddMapsToTable(m_pEmapModel, m_curGroupIndex, key))
    {
        Notice(tr("There is no map, or all maps connected with the hotregions."));
        return;
    }
    const QColor colour = region->GetBkColor();
    const int icon = region->GetHotRegionIcon();
    const QString text = region->GetHotRegionText();
    region->SavePos();
    dialog.SetColorAndIcon(colour, icon);
    dialog.SetModifyHotRegion(key, text);
    connect(&dialog, &CEMapPickDialog::SignalNameChange, this, &CElectronicMap::OnHotRegionNameChange);
    connect(&dialog, &CEMapPickDialog::SignalColorChange, this, &CElectronicMap::OnHotRegionColorChange);
    dialog.move(GetShowPos(dialog.width(), dialog.height(), false));
    if (dialog.exec() != QDialog::Accepted)
    {
        region->SetHotRegionText(text);
        region->SetBkColor(colour);
        region->SetHotRegionIcon(icon);
        region->update();
        return;
    }
    const QString name = dialog.GetHotRegionName();
    const QColor chosenColour = dialog.GetHotRegionColor();
    const int chosenIcon = dialog.GetHotRegionIcon();
    const unsigned int picked = KestrelEmap::PickedKey(dialog.Picked().keys(), key);
    Kestrel::CHandle<Kestrel::CGroup> linkedGroup = m_pEmapModel->GetGroupByMapLSH(key);
    const Kestrel::CHandle<Kestrel::CHotZone> zone = region->GetHHotRegion();
    try
    {
        if (!zone.IsEmpty())
        {
            zone->SetName(qKestrel::ConvertFromUnicodeQString(name, false));
            zone->SetColor(chosenColour.rgb());
            zone->SetPicIndex(chosenIcon);
            if (picked != key)
            {
                // The new link first, at the old place; the old one goes only once that stands.
                const Kestrel::tagHotZoneData data = zone->GetHotZoneData();
                if (!m_pEmapModel->CreateHotRegion(m_curGroupIndex, dialog.Picked().value(picked).index, name,
                                                   data.XPos, data.YPos, chosenColour, chosenIcon))
                {
                    qDebug() << "e-map: the hot region was not relinked";
                }
                else if (!m_pEmapModel->DeleteHotRegion(m_curGroupIndex, zone))
                {
                    qDebug() << "e-map: the former hot region was not removed";
                }
            }
            if (!linkedGroup.IsEmpty())
            {
                g_WriteUserLog_Emap(kModifyHotZoneLog, linkedGroup);
            }
        }
    }
    catch (const Kestrel::CHandleException&)
    {
        qDebug() << "e-map: the hot region went while its dialog was open";
    }
    RebuildItems();
    for (int i = 0; i < m_nHotRegionNodeCount; ++i)
    {
        if (m_listHotRegionNode.at(i)->GetAssociatedEMapLSH() == key)
        {
            HotRegionClicked(i, false);
            break;
        }
    }
}

void CElectronicMap::OnHotspotNameChange(const QString& text)
{
    if (CCameraNode* spot = CurrentSpot())
    {
        spot->SetCameraText(text);
        spot->update();
    }
}

void CElectronicMap::OnHotspotColorChange(QColor colour)
{
    if (CCameraNode* spot = CurrentSpot())
    {
        spot->SetBkColor(colour);
        spot->update();
    }
}

void CElectronicMap::OnHotRegionNameChange(const QString& text)
{
    if (CHotRegionNode* region = CurrentRegion())
    {
        region->SetHotRegionText(text);
        region->update();
    }
}

void CElectronicMap::OnHotRegionColorChange(QColor colour)
{
    if (CHotRegionNode* region = CurrentRegion())
    {
        region->SetBkColor(colour);
        region->update();
    }
}

// ---- search and alarms

void CElectronicMap::OnClickSearch()
{
    const QString keywords = ui.m_pSearchLineEdit->GetCurrentFilterText();
    if (keywords.isEmpty() || m_pEmapModel == nullptr)
    {
        ui.m_pSearchLineEdit->SetFocusToLineEdit();
        return;
    }
    QModelIndex start = ui.m_pGroupsTree->currentIndex();
    if (!start.isValid())
    {
        start = m_pEmapModel->index(0, 0);
    }
    if (start.isValid())
    {
        QModelIndex p = start;
        do
        {
            p = ui.m_pGroupsTree->indexBelow(p);
            if (!p.isValid())
            {
                p = m_pEmapModel->index(0, 0);
            }
            if (KindOf(p) == qKestrel::ITEM_STREAM && m_pEmapModel->HasHotspotByStreamIndex(p))
            {
                const QString name = m_pEmapModel->GetHotspotNameByIndex(p);
                if (KestrelEmap::MatchesKeywords(keywords, name))
                {
                    ui.m_pGroupsTree->setCurrentIndex(p);
                    ClickedGroup(p);
                    for (int i = 0; i < m_nCameraNodeCount; ++i)
                    {
                        if (m_listCameraNode.at(i)->GetCameraText() == name &&
                            m_listCameraNode.at(i)->GetCameraRow() == p.row())
                        {
                            HotspotClicked(i, false);
                        }
                    }
                    return;
                }
            }
        } while (p != start);
    }
    if (m_curGroupIndex.isValid())
    {
        ui.m_pGroupsTree->setCurrentIndex(m_curGroupIndex);
        ClickedGroup(m_curGroupIndex);
    }
    ui.m_pSearchLineEdit->SetFocusToLineEdit();
}

void CElectronicMap::OnCameraSearch(const QModelIndex& index)
{
    ClickedGroup(index);
}

void CElectronicMap::ClearHotspotAlarm()
{
    if (m_nCurCameraNode >= 0 && m_nCurCameraNode < m_listCameraNode.size())
    {
        m_listCameraNode.at(m_nCurCameraNode)->ClearAlarm();
    }
}

void CElectronicMap::OnSpotAlarmCleared(int listNo)
{
    if (listNo >= 0 && listNo < m_listCameraNode.size())
    {
        m_pEMapStreamAlarm->ClearAlarm(m_listCameraNode.at(listNo)->GetHStream());
    }
}

void CElectronicMap::ClearHotRegionAlarm(unsigned int mapSerial)
{
    if (m_pEmapModel == nullptr)
    {
        return;
    }
    try
    {
        m_pEMapStreamAlarm->ClearAlarm(m_pEmapModel->GetGroupByMapLSH(mapSerial));
    }
    catch (...)
    {
        // The group went meanwhile.
    }
    for (int i = 0; i < m_nHotRegionNodeCount; ++i)
    {
        if (m_listHotRegionNode.at(i)->GetAssociatedEMapLSH() == mapSerial)
        {
            m_listHotRegionNode.at(i)->ClearAlarm();
        }
    }
}

void CElectronicMap::OnClearAllHotspotAlarm()
{
    for (CCameraNode* node : m_listCameraNode)
    {
        if (node->IsAlarm())
        {
            node->ClearAlarm();
        }
    }
}

// ---- events

bool CElectronicMap::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui.m_pFrameMap && event->type() == QEvent::Resize)
    {
        ResizeMapFrame();
        return false;
    }
    if (watched == ui.m_pViewMap->viewport() && event->type() == QEvent::Wheel)
    {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint delta = wheel->angleDelta();
        if (delta.y() != 0 && std::abs(delta.y()) >= std::abs(delta.x()))
        {
            int steps = m_wheel.Add(delta.y());
            int value = ui.m_pSliderMapSize->value();
            for (; steps > 0; --steps)
            {
                value = KestrelEmap::ZoomStep(value, true);
            }
            for (; steps < 0; ++steps)
            {
                value = KestrelEmap::ZoomStep(value, false);
            }
            ui.m_pSliderMapSize->setValue(value);
        }
        return true;  // the view never scrolls
    }
    return CBaseFrame::eventFilter(watched, event);
}

void CElectronicMap::keyPressEvent(QKeyEvent* event)
{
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
    LoadMapViewInitState();
    m_pPreviewMgr->ShowAllPlayingWnd();
}

void CElectronicMap::hideEvent(QHideEvent* event)
{
    Q_UNUSED(event);
    m_pPreviewMgr->HideAllWnd();
}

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

void CElectronicMap::OnSpotPreview(int listNo)
{
    if (listNo < 0 || listNo >= m_nCameraNodeCount || m_bEditMode)
    {
        return;
    }
    CCameraNode* spot = m_listCameraNode.at(listNo);
    QPoint at;
    if (spot->GetScreenPos(at))
    {
        m_pPreviewMgr->StartToPreview(spot, at);
    }
}

namespace qKestrel {
void RegisterElectronicMapPage()
{
    CViewStoregeManager::SetPageMaker(CElectronicMap::kPageType, [] { return new CElectronicMap(nullptr); });
}
}  // namespace qKestrel

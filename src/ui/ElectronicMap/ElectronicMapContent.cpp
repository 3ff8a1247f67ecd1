// What lies on the e-map page's map: the shown group's hot spots and hot regions as items, their
// selection, their stored positions, cameras dropped from the tree, the live pop-up of a hot spot,
// and the map shown again when rows of the tree go.
#include "ElectronicMap.h"
#include "ElectronicMapBottomBar.h"
#include "ElectronicMapAlarms.h"
#include "ElectronicMapViewport.h"

#include <QDebug>

#include "ElectronicMapKeys.h"
#include "GroupMgr.h"
#include "PrivilegeCheck.h"
#include "Singleton.h"
#include "TextConvert.h"

namespace {
// Background colour given to a hot spot made by dropping a camera.
const QColor kGreen(146, 189, 86);

Kestrel::CGroupMgr* Groups()
{
    return Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance();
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

using KestrelEmapPage::kEmapRight;
using KestrelEmapPage::KindOf;

// Ends in one of three views: the add page without its button when no group is shown, the add page
// with the button when the model yields no map, or the map page with its items. A stored map whose
// file fails the check gets the add page with the warning instead of the button.
void CElectronicMap::ShowCurrentGroupMap()
{
    if (!m_curGroupIndex.isValid() || m_pEmapModel == nullptr)
    {
        ui.m_pStackedWidget->setCurrentWidget(ui.m_pPageAddMap);
        ui.m_pBtnAddMap->hide();
        ui.m_pLabelWarnInfo->hide();
        m_pBottomBar->UpdateBottom(0);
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
        m_pBottomBar->UpdateBottom(0);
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
    // Both pools are silenced before the picture loads, because a new picture size reaches the
    // items through SizeChanged. Nodes created during a load join the pool, so the later
    // SetSaving(true) covers them too.
    SetSaving(m_listCameraNode, false);
    SetSaving(m_listHotRegionNode, false);
    // The flag is only read here and keeps its value afterwards. A caller that wants the picture
    // kept, or loaded again, sets it just before the call, as RebuildItems, DropHotspot and
    // rowsRemoved do.
    if (m_bReloadMapPicture)
    {
        m_pViewport->MapNode()->m_bSavePosEnabled = false;
        m_pViewport->LoadMapPicture(&record);
        m_pViewport->MapNode()->m_bSavePosEnabled = true;
    }
    LoadMapHotSpots(spots);
    SetSaving(m_listCameraNode, true);
    LoadMapHotRegions(regions);
    SetSaving(m_listHotRegionNode, true);
    // Must follow both loads: they empty the store's lists and enter the nodes again one by one.
    m_pAlarms->AlarmStore()->Refresh();
    SetMapEditable(m_bEditMode);
    m_pBottomBar->UpdateBottom(0);
    SetGotoParentBtn();
}

// Reads the group's items again from the model but leaves the loaded picture alone.
void CElectronicMap::RebuildItems()
{
    m_bReloadMapPicture = false;
    ShowCurrentGroupMap();
}

CCameraNode* CElectronicMap::CurrentSpot() const
{
    // Bounded by the used count, not the pool size, since nodes past the count are cleared
    // leftovers. With 8 nodes in the pool and 3 in use, number 5 gives null.
    return m_nCurCameraNode >= 0 && m_nCurCameraNode < m_nCameraNodeCount ? m_listCameraNode.at(m_nCurCameraNode)
                                                                          : nullptr;
}

CHotRegionNode* CElectronicMap::CurrentRegion() const
{
    return m_nCurHotRegionNode >= 0 && m_nCurHotRegionNode < m_nHotRegionNodeCount
               ? m_listHotRegionNode.at(m_nCurHotRegionNode)
               : nullptr;
}

// Fills the pool from the model's records and reuses its nodes. Going from a map with 5 hot spots
// to one with 3 clears all five and fills three; the other two wait in the list. A later map with
// 7 creates two more. All numbers and selections from before the call are void afterwards.
bool CElectronicMap::LoadMapHotSpots(QList<tagHotSpotInfo>& spots)
{
    for (CCameraNode* node : m_listCameraNode)
    {
        node->Clear();
    }
    m_nCurCameraNode = -1;
    m_nCameraNodeCount = 0;
    m_mapSelectedHotspot.clear();  // the items it named are cleared
    // The store lets go of the old entries before the nodes take on other cameras; otherwise an
    // alarm could reach a node that now stands for a different one.
    m_pAlarms->AlarmStore()->ClearNotifyList();
    m_pAlarms->AlarmStore()->ForgetEntries();
    for (int i = 0; i < spots.size(); ++i)
    {
        // Signals are connected only when a node is created. Connecting them on reuse would run
        // each slot several times per click.
        if (m_listCameraNode.size() < i + 1)
        {
            auto* node = new CCameraNode(ui.m_pViewMap, m_pViewport->MapNode());
            m_listCameraNode << node;
            connect(node, &CEMapMarkNode::SingleClicked, this, &CElectronicMap::HotspotClicked);
            connect(node, &CEMapMarkNode::WritePosToDB, this, &CElectronicMap::WriteHotspotPosToDB);
            connect(node, &CCameraNode::SignalClearAlarm, m_pAlarms.get(), &CElectronicMapAlarms::OnSpotAlarmCleared);
            connect(node, &CCameraNode::SignalPreview, this, &CElectronicMap::OnSpotPreview);
            connect(node, &CEMapMarkNode::SignalDBClicked, this, &CElectronicMap::on_m_pBtnModifyCamera_clicked);
            connect(node, &CEMapMarkNode::SignalModify, this, &CElectronicMap::on_m_pBtnModifyCamera_clicked);
            connect(node, &CEMapMarkNode::SignalDelete, this, &CElectronicMap::on_m_pRemoveHotspot_clicked);
            connect(m_pViewport->MapNode(), &CEMapNode::SizeChanged, node, &CEMapMarkNode::ParentItemSizeChanged);
        }
        const tagHotSpotInfo& spot = spots.at(i);
        CCameraNode* node = m_listCameraNode.at(i);
        node->SetCameraText(qKestrel::ConvertToUnicode(spot.Name, false));
        node->PlaceStored(spot.XPos, spot.YPos);
        // The list number equals the node's index in the pool. The node's signals carry it back,
        // and the slots use it directly as an index.
        node->SetHotspotListNO(i);
        // The row under the shown group is the node's link to its camera in the tree; clicks and
        // position writes build the model index from it.
        node->SetCameraRow(spot.Row);
        node->SetHStream(spot.hStream);
        node->SetHHotspot(spot.hHotSpot);
        node->SetBkColor(QColor::fromRgb(spot.Color));
        node->SetHotspotIcon(spot.PicIndex);
        node->setVisible(true);
        m_pAlarms->AlarmStore()->InsertToNotifyList(node);
        ++m_nCameraNodeCount;
    }
    return true;
}

// Uses the same pool scheme as the hot spots, with its own count, selection and store list.
bool CElectronicMap::LoadMapHotRegions(QList<tagHotRegionInfo>& regions)
{
    for (CHotRegionNode* node : m_listHotRegionNode)
    {
        node->Clear();
    }
    m_nCurHotRegionNode = -1;
    m_nHotRegionNodeCount = 0;
    m_mapSelectedHotRegion.clear();
    m_pAlarms->AlarmStore()->ClearHotRegionList();
    for (int i = 0; i < regions.size(); ++i)
    {
        if (m_listHotRegionNode.size() < i + 1)
        {
            auto* node = new CHotRegionNode(ui.m_pViewMap, m_pViewport->MapNode());
            m_listHotRegionNode << node;
            connect(node, &CEMapMarkNode::SingleClicked, this, &CElectronicMap::HotRegionClicked);
            connect(node, &CEMapMarkNode::WritePosToDB, this, &CElectronicMap::WriteHotRegionPosToDB);
            connect(node, &CHotRegionNode::SingleGotoLinkMap, this, &CElectronicMap::OnGotoLinkMap);
            connect(node, &CHotRegionNode::SignalClearRegionAlarm, this, &CElectronicMap::ClearHotRegionAlarm);
            connect(node, &CEMapMarkNode::SignalDBClicked, this, &CElectronicMap::OnClickModHotRegion);
            connect(node, &CEMapMarkNode::SignalModify, this, &CElectronicMap::OnClickModHotRegion);
            connect(node, &CEMapMarkNode::SignalDelete, this, &CElectronicMap::OnClickDeleteHotRegion);
            connect(m_pViewport->MapNode(), &CEMapNode::SizeChanged, node, &CEMapMarkNode::ParentItemSizeChanged);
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
        m_pAlarms->AlarmStore()->InsertHotRegionToList(node);
        ++m_nHotRegionNodeCount;
    }
    return true;
}

// A plain click selects one hot spot and drops the rest; a multi click adds the item or, if it was
// selected, removes it. Either way the selected hot regions are dropped first, so the two kinds
// are never selected together. The tree's current row follows the current hot spot.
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
            // The map is sorted by list number, so the highest number left becomes current, not
            // the one clicked last. With 1, 4 and 6 selected, removing 6 makes 4 current.
            m_mapSelectedHotspot.remove(listNo);
            node->SetSelected(false);
            if (!m_mapSelectedHotspot.isEmpty())
            {
                const int last = m_mapSelectedHotspot.lastKey();
                const QModelIndex lastIdx = m_mapSelectedHotspot.last();
                // The stored index is persistent and turns invalid when its camera row is removed;
                // the current item then stays as it was.
                if (lastIdx.isValid())
                {
                    ui.m_pGroupsTree->setCurrentIndex(lastIdx);
                    m_nCurCameraNode = last;
                }
            }
            else
            {
                ui.m_pGroupsTree->clearSelection();
                // With nothing selected, the group's own row becomes current, so the bottom bar
                // falls back to the group's commands.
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
        // Runs once per click although it is inside the loop: every other node has left through
        // the continue above. The tree row and selection are already up to date here, as
        // UpdateBottom needs.
        m_pBottomBar->UpdateBottom(0);
    }
}

// Works like HotspotClicked, but the selection map is settled first and one pass then brings all
// nodes in line with it.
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
    // A plain click has just emptied the map, so it always takes the else branch, and clicking a
    // selected region keeps it selected.
    if (multi && m_mapSelectedHotRegion.contains(listNo))
    {
        m_mapSelectedHotRegion.remove(listNo);
        node->SetSelected(false);
        // With 0 and 2 selected, a multi click on 2 leaves 0 current; a multi click on 0 after
        // that gives -1.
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
    // Hot regions have no tree row, so the group's row stands in for them. Without this a camera
    // row could stay current and the bar would offer its commands.
    ui.m_pGroupsTree->setCurrentIndex(m_curGroupIndex);
    m_pBottomBar->UpdateBottom(0);
    if (!m_mapSelectedHotRegion.isEmpty())
    {
        // Applied on top of the group's state set just above: type 1 for one region, 2 for
        // several.
        m_pBottomBar->UpdateBottom(m_mapSelectedHotRegion.size() > 1 ? 2 : 1);
    }
}

// Carries a selection in the tree over to the map. An index that is not a camera of the shown
// group matches nothing, so every hot spot loses its selection mark.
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
        // Row numbers repeat in each group, so the parent is compared too; otherwise row 2 of
        // another group would mark the hot spot of row 2 here.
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

// Slot for a hot spot's WritePosToDB. Outside edit mode the position is dropped without a message.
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
    // The position arrives as it is at the current zoom, so the ratio goes along to turn it into
    // the stored form.
    const KestrelEmap::StoredPos stored = KestrelEmap::StoreItemPos(QPointF(x, y), m_pViewport->ZoomRatio());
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
    const KestrelEmap::StoredPos stored = KestrelEmap::StoreItemPos(QPointF(x, y), m_pViewport->ZoomRatio());
    // Addressed by the region's own number under the group, as there is no row to build an index
    // from.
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
    // The rows come from the drop, so they are resolved again in the model and compared with the
    // shown group.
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
    // Only the items changed, so the picture is not loaded again.
    m_bReloadMapPicture = false;
    ShowCurrentGroupMap();
    for (int i = 0; i < m_nCameraNodeCount; ++i)
    {
        // The rebuild numbers the items afresh, so the new hot spot is found by its camera's row
        // and then selected like a plain click. After a failed creation this still selects a hot
        // spot the camera already has.
        if (m_listCameraNode.at(i)->GetCameraRow() == cameraRow)
        {
            HotspotClicked(i, false);
        }
    }
}

void CElectronicMap::OnSpotPreview(int listNo)
{
    // Checked against the used count, so a cleared pool node opens no pop-up.
    if (listNo < 0 || listNo >= m_nCameraNodeCount || m_bEditMode)
    {
        return;
    }
    CCameraNode* spot = m_listCameraNode.at(listNo);
    QPoint at;
    // No pop-up starts when the item can give no screen position.
    if (spot->GetScreenPos(at))
    {
        m_pPreviewMgr->StartToPreview(spot, at);
    }
}

// Handles two cases: rows removed under a group, and top-level groups removed.
void CElectronicMap::rowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
    {
        // Cameras below a removed one move up, so the rows kept in the nodes are out of date. If
        // row 1 goes, the camera of row 3 is now in row 2, and a node still holding 3 would store
        // its position for the wrong camera. Loading the items again renews the rows.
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
    // Set before the map is shown, since ShowCurrentGroupMap takes its group from this member. If
    // the model has no group left, the index is invalid and the add page appears without its
    // button.
    m_curGroupIndex = current;
    ui.m_pGroupsTree->setCurrentIndex(current);
    // The group shown now may be another one, so its picture has to be loaded.
    m_bReloadMapPicture = true;
    ShowCurrentGroupMap();
}

// The e-map page's edit commands on the map itself (add, modify, remove), and what the commands on
// its items share: the notice, free places for new items, where a dialog goes beside an item.
#include "ElectronicMap.h"
#include "ElectronicMapViewport.h"

#include <cmath>

#include "BusinessInterfaceMgr.h"
#include "ElectronicMapKeys.h"
#include "EMapAddMap.h"
#include "PrivilegeCheck.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "UiHelper.h"
#include "WarningDlg.h"

using KestrelEmapPage::kEmapRight;

// Reads the singleton's instance pointer directly: while no instance exists the text is dropped
// and nothing is shown.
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
    // Only an add that succeeded turns edit mode on and unlocks the scale. The redraw below runs
    // in either case.
    if (m_pEmapModel->addMap(m_curGroupIndex, dialog.GetMapFilePath(), dialog.GetMapName()))
    {
        m_bEditMode = true;
        m_pEmapModel->SetIsLockScale(m_curGroupIndex, false);
    }
    // The picture itself may differ now, so the flag is raised before the redraw. Commands that
    // change items alone set it to false.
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
    // Only the answer 1 goes on to the removal; every other return value leaves the map as it is.
    if (CWarningDlg::CheckMessageInfo(
            tr("Warning"),
            tr("It will delete the hotspots and hotregions on this map.Are you sure you want to delete this map?"),
            this) != 1)
    {
        return;
    }
    m_pEmapModel->delMap(m_curGroupIndex);
    // Both selections refer to the removed map's items, the regions even by their position in
    // m_listHotRegionNode, so they are emptied before the redraw.
    m_mapSelectedHotspot.clear();
    m_mapSelectedHotRegion.clear();
    m_bReloadMapPicture = true;
    ShowCurrentGroupMap();
}

// Turns the middle of the view into map coordinates: take off the map's position, divide by the
// zoom ratio, then go back half an item so that its middle lands there. With a view 800 wide, the
// map at x -200 and a ratio of 2, (400 + 200) / 2 gives 300, less half of kItemWidth.
QPoint CElectronicMap::CentrePlacement() const
{
    const QPointF m = m_pViewport->MapNode()->pos();
    const double z = m_pViewport->ZoomRatio() > 0 ? m_pViewport->ZoomRatio() : 1.0;
    return QPoint(int(std::trunc((ui.m_pViewMap->width() / 2 - m.x()) / z - KestrelEmap::kItemWidth / 2)),
                  int(std::trunc((ui.m_pViewMap->height() / 2 - m.y()) / z - KestrelEmap::kItemHeight / 2)));
}

// Callers read places.at(n) for each n below count, so the result has to hold at least count
// places.
QList<QPoint> CElectronicMap::FreePlacements(int count) const
{
    // The items are children of the map, which is scaled by the zoom ratio.
    const double z = m_pViewport->ZoomRatio() > 0 ? m_pViewport->ZoomRatio() : 1.0;
    QList<KestrelEmap::StoredPos> taken;
    // Stops at the smaller of the node counter and the list size, so entries beyond the counter do
    // not block a place.
    for (int i = 0; i < m_nCameraNodeCount && i < m_listCameraNode.size(); ++i)
    {
        taken.append(KestrelEmap::StoreItemPos(m_listCameraNode.at(i)->pos(), z));
    }
    for (int i = 0; i < m_nHotRegionNodeCount && i < m_listHotRegionNode.size(); ++i)
    {
        taken.append(KestrelEmap::StoreItemPos(m_listHotRegionNode.at(i)->pos(), z));
    }
    const QPoint centre = CentrePlacement();
    const QRectF map = m_pViewport->MapNode()->boundingRect();
    QList<QPoint> places;
    for (const KestrelEmap::StoredPos& place :
         KestrelEmap::FreeItemPlaces({centre.x(), centre.y()}, taken, count, z, map.width(), map.height()))
    {
        places.append(QPoint(place.x, place.y));
    }
    return places;
}

// Keeps the dialog on the first screen by moving it to the other side of the item where it would
// stick out. With a screen 1920 wide and w 400, an item at x 1500 keeps 1500, while one at 1600
// gives 1200 less kItemWidth. With no current item the result is (0, 0).
QPoint CElectronicMap::GetShowPos(int w, int h, bool isHotspot) const
{
    // The cast gives the conditional one common type, since pointers to two different node classes
    // do not convert to each other.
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

// The e-map page's edit commands on hot regions: link this map to other groups' maps, modify a
// hot region while its dialog shows the changes on the map, remove the selected hot regions.
#include "ElectronicMap.h"

#include <QDebug>

#include "ElectronicMapKeys.h"
#include "Emap.h"
#include "EMapAddRegion.h"
#include "OperationLog.h"
#include "PrivilegeCheck.h"
#include "TextConvert.h"
#include "WarningDlg.h"

namespace {
// Operation log type "Modify HotZone" (a group).
const auto kModifyHotZoneLog = static_cast<enum Kestrel::tagOperationLog::LogType>(1507);
}  // namespace

using KestrelEmapPage::kEmapRight;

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
    // The 0 names no linked map: the modify command takes a key of 0 as a lost link and passes the
    // region's own key here instead.
    if (!dialog.AddMapsToTable(m_pEmapModel, m_curGroupIndex, 0))
    {
        Notice(tr("There is no map, or all maps connected with the hotregions."));
        return;
    }
    if (dialog.exec() == QDialog::Accepted)
    {
        // Each where it covers no other item.
        const QList<tagAddHotregion> picked = dialog.Picked().values();
        // One call for the whole batch. FreePlacements works from the page's node lists, which are
        // refreshed only after the loop, so a call for each region would start from the same taken
        // places every time.
        const QList<QPoint> places = FreePlacements(int(picked.size()));
        for (int n = 0; n < picked.size(); ++n)
        {
            const tagAddHotregion& chosen = picked.at(n);
            const QPoint at = places.at(n);
            // A region that cannot be made is logged and the loop goes on with the rest.
            if (!m_pEmapModel->CreateHotRegion(m_curGroupIndex, chosen.index, chosen.strName, at.x(), at.y(),
                                               chosen.color, chosen.nIcon))
            {
                qDebug() << "e-map: a hot region was not made";
            }
        }
    }
    // Reached after a cancel too. Only items can have changed, so the picture need not be loaded
    // again.
    m_bReloadMapPicture = false;
    ShowCurrentGroupMap();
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
    // The key of the linked map identifies the region here; it also serves to find the region
    // again once the nodes have been rebuilt.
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
    // Kept from before the dialog opens, because its signals write straight into the node and a
    // cancel has to put these values back.
    const QColor colour = region->GetBkColor();
    const int icon = region->GetHotRegionIcon();
    const QString text = region->GetHotRegionText();
    region->SavePos();
    dialog.SetColorAndIcon(colour, icon);
    dialog.SetModifyHotRegion(key, text);
    // Connected only after the dialog has been filled, so nothing it signals while being filled
    // reaches the node.
    connect(&dialog, &CEMapPickDialog::SignalNameChange, this, &CElectronicMap::OnHotRegionNameChange);
    connect(&dialog, &CEMapPickDialog::SignalColorChange, this, &CElectronicMap::OnHotRegionColorChange);
    dialog.move(GetShowPos(dialog.width(), dialog.height(), false));
    // On a cancel only the node needs restoring, since the stored zone is not written before the
    // dialog is accepted.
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
    // A result equal to key means that the link stays and only name, colour and icon change.
    const unsigned int picked = KestrelEmap::PickedKey(dialog.Picked().keys(), key);
    // Looked up by the former key, so the log entry names the group the region led to before any
    // relink.
    Kestrel::CHandle<Kestrel::CGroup> linkedGroup = m_pEmapModel->GetGroupByMapLSH(key);
    const Kestrel::CHandle<Kestrel::CHotZone> zone = region->GetHHotRegion();
    // The dialog runs its own event loop, in which the zone can disappear. The handle then throws,
    // the remaining steps are skipped, the log entry included, and the rebuild below still brings
    // the map up to date.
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
                // If making the new link fails, the former zone stays and already carries the new
                // name, colour and icon. If only the removal fails, both zones remain.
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
    // The pointer region is not used from here on, as the nodes are made again. The loop looks for
    // the linked map's key because the region's place in the list may have changed.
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

// A preview on the node alone. It acts on the current region, so the selection has to stay put
// while the dialog is open.
void CElectronicMap::OnHotRegionNameChange(const QString& text)
{
    if (CHotRegionNode* region = CurrentRegion())
    {
        region->SetHotRegionText(text);
        region->update();
    }
}

// Like the name, the colour reaches the stored zone only when the dialog is accepted.
void CElectronicMap::OnHotRegionColorChange(QColor colour)
{
    if (CHotRegionNode* region = CurrentRegion())
    {
        region->SetBkColor(colour);
        region->update();
    }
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
        // The keys of the selection are positions in m_listHotRegionNode, and at() must not be
        // given one past its end.
        if (it.key() < m_listHotRegionNode.size())
        {
            const Kestrel::CHandle<Kestrel::CHotZone> zone = m_listHotRegionNode.at(it.key())->GetHHotRegion();
            // An empty handle or a failed removal is logged, and the other selected regions are
            // still handled.
            if (zone.IsEmpty() || !m_pEmapModel->DeleteHotRegion(m_curGroupIndex, zone))
            {
                qDebug() << "e-map: a hot region was not removed";
            }
        }
    }
    // Emptied before the redraw, because the old positions could then point at other regions.
    m_mapSelectedHotRegion.clear();
    m_bReloadMapPicture = false;
    ShowCurrentGroupMap();
}

// The e-map page's edit commands on hot spots: place cameras, modify a hot spot (name, colour,
// icon, camera) while its dialog shows the changes on the map, remove the selected hot spots.
#include "ElectronicMap.h"
#include "ElectronicMapBottomBar.h"

#include <QDebug>

#include "ElectronicMapKeys.h"
#include "Emap.h"
#include "EMapAddHotspot.h"
#include "OperationLog.h"
#include "PrivilegeCheck.h"
#include "TextConvert.h"
#include "WarningDlg.h"

namespace {
// Operation log type "Modify hotspot" (a camera entry).
const auto kModifyHotspotLog = static_cast<enum Kestrel::tagOperationLog::LogType>(1504);
}  // namespace

using KestrelEmapPage::kEmapRight;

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
    // The modify command passes the hot spot's own camera row as the last argument; here there is
    // no such camera, and the group stands in its place.
    if (!dialog.AddCamerasToTable(m_pEmapModel, m_curGroupIndex, m_curGroupIndex))
    {
        Notice(tr("There is no camera, or all cameras connected with the hotspots."));
        return;
    }
    // A cancel leaves at once, as neither the model nor the map has changed.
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
        // A failure is logged and the remaining cameras still get their hot spots.
        if (!m_pEmapModel->CreateHotspot(chosen.index, chosen.strName, at.x(), at.y(), chosen.color, chosen.nIcon))
        {
            qDebug() << "e-map: a hot spot was not made";
        }
        // Set whether or not the hot spot was made, so the camera handled last becomes the current
        // row below.
        last = chosen.index;
    }
    // Rebuilt before the tree is touched, so that the new hot spots have their nodes by the time
    // ClickedGroup handles the last camera.
    RebuildItems();
    if (last.isValid())
    {
        ui.m_pGroupsTree->setCurrentIndex(last);
        ClickedGroup(last);
    }
    m_pBottomBar->UpdateBottom(0);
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
    // The dialog's signals change the node while it is open, so the former look is kept here for a
    // cancel.
    const QColor colour = spot->GetBkColor();
    const int icon = spot->GetHotspotIcon();
    const QString text = spot->GetCameraText();
    spot->SavePos();
    dialog.SetColorAndIcon(colour, icon);
    dialog.ModifyHotspotName(m_pEmapModel, camera, text);
    // Made after the dialog has its starting values, so that filling it does not count as a change
    // by the user.
    connect(&dialog, &CEMapPickDialog::SignalNameChange, this, &CElectronicMap::OnHotspotNameChange);
    connect(&dialog, &CEMapPickDialog::SignalColorChange, this, &CElectronicMap::OnHotspotColorChange);
    dialog.move(GetShowPos(dialog.width(), dialog.height(), true));
    if (dialog.exec() != QDialog::Accepted)
    {
        // Puts the node back as it was. The stored hot spot has not been written yet and needs
        // nothing.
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
    // Equal to present when the hot spot stays on its camera. Any other key means a move to the
    // camera picked.
    const unsigned int picked = KestrelEmap::PickedKey(dialog.Picked().keys(), present);
    // Both handles are taken from the node now, because the rebuild below replaces the nodes. The
    // stream stays the former camera's, also after a move.
    Kestrel::CHandle<Kestrel::CStream> stream = spot->GetHStream();
    const Kestrel::CHandle<Kestrel::CHotSpot> handle = spot->GetHHotspot();
    // The hot spot can disappear while the dialog's event loop runs. Using its handle then throws,
    // and control goes on to the rebuild below.
    try
    {
        if (!handle.IsEmpty())
        {
            // A rename or a new colour ends no alarm: the camera's texts stay in the alarm store,
            // and the items made again below pick them up and blink on.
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
                // The stream is looked up first: without one the condition stops there and no hot
                // spot is made on the target. It is also needed for the previews afterwards.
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
                    // Follows the creation and not the removal: the previews go over to the new
                    // camera even when the former hot spot could not be removed.
                    m_pPreviewMgr->UpdatePreivewStream(stream, to, name);
                }
                // Written whether or not the move worked, since the name, colour and icon were
                // stored before it was tried. The entry is for the camera the hot spot was on
                // before.
                g_WriteUserLog_Emap(kModifyHotspotLog, stream);
            }
        }
    }
    catch (const Kestrel::CHandleException&)
    {
        qDebug() << "e-map: the hot spot went while its dialog was open";
    }
    // Retitles this camera's windows after a change that kept the camera. In a move, the name was
    // handed to UpdatePreivewStream together with the two streams.
    for (CEMapPreviewPlayDlg* window : m_pPreviewMgr->Windows())
    {
        if (picked == present && window->Entry() == stream)
        {
            window->SetTitle(name);
        }
    }
    RebuildItems();
    // The index is persistent, so it follows its row through changes made while the dialog was
    // open and turns invalid if the row has gone.
    if (camera.isValid())
    {
        ClickedGroup(camera);
    }
}

// Changes only the node, for show while the dialog is open; the stored name is set after it is
// accepted.
void CElectronicMap::OnHotspotNameChange(const QString& text)
{
    if (CCameraNode* spot = CurrentSpot())
    {
        spot->SetCameraText(text);
        spot->update();
    }
}

// Works like the name preview: the node alone changes, and a cancel restores the colour.
void CElectronicMap::OnHotspotColorChange(QColor colour)
{
    if (CCameraNode* spot = CurrentSpot())
    {
        spot->SetBkColor(colour);
        spot->update();
    }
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
    // Hot spots selected on the map take precedence. With none selected, the tree's current row is
    // the one to remove.
    if (!m_mapSelectedHotspot.isEmpty())
    {
        for (const QPersistentModelIndex& camera : m_mapSelectedHotspot)
        {
            Kestrel::CHandle<Kestrel::CStream> stream;
            // Fetched before the removal, so the lookup does not depend on what the removal does
            // to the row.
            m_pEmapModel->GetStreamByIndex(camera, stream);
            if (!m_pEmapModel->DeleteHotspot(camera))
            {
                qDebug() << "e-map: a hot spot was not removed";
                // A camera whose hot spot could not be removed keeps its preview, and the loop
                // goes on with the next.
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
            // With a single target a failure ends the command without a redraw. After the loop
            // above, the redraw follows even if some removals failed.
            return;
        }
        m_pPreviewMgr->CloseRemovedCamera(stream);
    }
    // Emptied before the redraw, so that it does not meet indexes of hot spots just removed.
    m_mapSelectedHotspot.clear();
    m_bReloadMapPicture = false;
    ShowCurrentGroupMap();
}

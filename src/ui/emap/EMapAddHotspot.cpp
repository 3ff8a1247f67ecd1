/*
 * Offers the cameras of a group for placing on its map, as rows keyed by the camera's serial
 * number in the table of the base dialog. The caller fills the table with AddCamerasToTable first;
 * to change an existing hot spot it then calls ModifyHotspotName, which needs that camera's row.
 */
#include "EMapAddHotspot.h"

#include "EmapModel.h"
#include "ItemType.h"

CEMapAddHotspot::CEMapAddHotspot(QWidget* parent) : CEMapPickDialog(parent)
{
    // Must run before the widgets are collected, since it creates the ones whose pointers are
    // copied below.
    m_form.setupUi(GetSetUpUiWidget());
    Widgets widgets;
    widgets.table = m_form.m_pTableCameras;
    widgets.name = m_form.m_pEditHotspotName;
    widgets.colours = m_form.m_pcomboBoxColor;
    widgets.modifyOnly = {m_form.label, m_form.m_pEditHotspotName, m_form.m_pLabelInfo, m_form.m_plabelHotspotColor,
                          m_form.m_pcomboBoxColor};
    widgets.neverShown = {m_form.m_plabelHotspotIcon, m_form.m_pBtnHotspotIcon};
    widgets.widths = {175, 150, 85};
    Build(widgets, {tr("Associated Camera"), tr("Hotspot Name"), tr("Hotspot Color")});
}

CEMapAddHotspot::~CEMapAddHotspot() = default;

bool CEMapAddHotspot::AddCamerasToTable(EmapModel* model, const QModelIndex& group, const QModelIndex& keep)
{
    if (model == nullptr || !group.isValid() || group.model() != model)
    {
        return false;
    }
    bool added = false;
    for (int row = 0; row < model->rowCount(group); ++row)
    {
        const QModelIndex child = model->index(row, 0, group);
        if (!child.isValid())
        {
            return false;
        }
        if (child.data(qKestrel::kItemTypeRole).toInt() != qKestrel::ITEM_STREAM)
        {
            continue;  // the map row
        }
        // The camera named by keep already has a hot spot, the one being changed; without the
        // exception its row would be missing. An invalid keep matches no child here.
        if (model->HasHotspotByStreamIndex(child) && child != keep)
        {
            continue;
        }
        AddRow(model->GetCameraLSHByIndex(child), child, child.data(Qt::DisplayRole).toString());
        added = true;
    }
    return added;
}

void CEMapAddHotspot::ModifyHotspotName(EmapModel* model, const QModelIndex& camera, const QString& name)
{
    if (model == nullptr || !camera.isValid() || camera.data(qKestrel::kItemTypeRole).toInt() != qKestrel::ITEM_STREAM)
    {
        return;
    }
    EnterModify(model->GetCameraLSHByIndex(camera), name);
}

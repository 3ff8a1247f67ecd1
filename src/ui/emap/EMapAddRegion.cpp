/*
 * Offers the maps of other groups as targets for a hot region on the shown map, as rows keyed by
 * the map's serial number in the base dialog's table. The caller runs AddMapsToTable first; to
 * change a region it then calls SetModifyHotRegion with the key of a listed map.
 */
#include "EMapAddRegion.h"

#include "EmapModel.h"
#include "ItemType.h"

CEMapAddRegion::CEMapAddRegion(QWidget* parent) : CEMapPickDialog(parent)
{
    m_form.setupUi(GetSetUpUiWidget());
    Widgets widgets;
    widgets.table = m_form.m_pTableMaps;
    widgets.name = m_form.m_pEditHotRegionName;
    widgets.colours = m_form.m_pComboBoxColor;
    widgets.modifyOnly = {m_form.m_pLabelName, m_form.m_pEditHotRegionName, m_form.m_pLabelInfo,
                          m_form.m_pLabelHotspotColor, m_form.m_pComboBoxColor};
    widgets.neverShown = {m_form.m_pLabelHotspotIcon, m_form.m_pBtnHotRegionIcon};
    widgets.widths = {175, 155, 80};
    Build(widgets, {tr("Associated Map"), tr("HotRegion Name"), tr("HotRegion Color")});
}

CEMapAddRegion::~CEMapAddRegion() = default;

bool CEMapAddRegion::AddMapsToTable(EmapModel* model, const QModelIndex& group, unsigned int keep)
{
    if (model == nullptr || !group.isValid() || group.model() != model)
    {
        return false;
    }
    bool added = false;
    for (int row = 0; row < model->rowCount(); ++row)
    {
        const QModelIndex other = model->index(row, 0);
        if (other == group)
        {
            continue;  // the shown map itself
        }
        // A group's map is looked for in its first child row alone; a group whose first row is
        // something else has no map to offer.
        const QModelIndex mapRow = model->index(0, 0, other);
        if (!mapRow.isValid() || mapRow.data(qKestrel::kItemTypeRole).toInt() != qKestrel::ITEM_EMAP)
        {
            continue;
        }
        const unsigned int key = model->GetMapLSHByIndex(mapRow);
        unsigned int from = 0;
        // The map given as keep stays listed although a region leads to it, because that is the
        // region being changed. For example, with regions to maps 4 and 6 and keep 6, map 4 is
        // left out and map 6 is offered.
        if (model->HasHotRegion(group, mapRow, from) && key != keep)
        {
            continue;  // a hot region leads there already
        }
        AddRow(key, mapRow, mapRow.data(Qt::DisplayRole).toString());
        added = true;
    }
    return added;
}

void CEMapAddRegion::SetModifyHotRegion(unsigned int mapSerial, const QString& regionName)
{
    EnterModify(mapSerial, regionName);
}

#pragma once
// Places hot regions on the shown map that lead to the maps of other groups (add mode: the maps
// no hot region leads to yet), or changes one hot region (modify mode: its map beside those, a
// name and a colour). Records are keyed by the map's serial number; the map a region leads to is
// found by that key, so two maps of one name stay apart.
//
// Threads: GUI thread only.

#include "EMapPickDialog.h"
#include "ui_CEMapAddRegionClass.h"

class EmapModel;

class CEMapAddRegion : public CEMapPickDialog
{
    Q_OBJECT

public:
    explicit CEMapAddRegion(QWidget* parent);
    ~CEMapAddRegion() override;

    // Lists the map row of every other group that no hot region leads to, and the map keep
    // (a serial number, 0 for none) even when one does; false when none.
    bool AddMapsToTable(EmapModel* model, const QModelIndex& group, unsigned int keep = 0);
    // Modify mode with the map's row ticked and the region's name; add mode stays without a row.
    void SetModifyHotRegion(unsigned int mapSerial, const QString& regionName);

    QString GetHotRegionName() const { return NameText(); }
    QColor GetHotRegionColor() const { return CurrentColor(); }
    int GetHotRegionIcon() const { return CurrentIcon(); }

    const KestrelUiForMac::Ui_CEMapAddRegionClass& Form() const { return m_form; }

private:
    KestrelUiForMac::Ui_CEMapAddRegionClass m_form;
};

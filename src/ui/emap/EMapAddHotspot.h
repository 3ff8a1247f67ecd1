#pragma once
// Places cameras of the shown group on its map as hot spots (add mode: the cameras not placed
// yet), or changes one hot spot (modify mode: its camera beside the cameras not placed yet, a
// name and a colour). Records are keyed by the camera's serial number.
//
// Threads: GUI thread only.

#include "EMapPickDialog.h"
#include "ui_CEMapAddHotspotClass.h"

class EmapModel;

class CEMapAddHotspot : public CEMapPickDialog
{
    Q_OBJECT

public:
    explicit CEMapAddHotspot(QWidget* parent);
    ~CEMapAddHotspot() override;

    // One row per camera of the group without a hot spot, and keep even when it has one; false
    // when no row was added (or the model or group is missing).
    bool AddCamerasToTable(EmapModel* model, const QModelIndex& group, const QModelIndex& keep);
    // Modify mode for the camera's row with the hot spot's name; add mode stays without a row.
    void ModifyHotspotName(EmapModel* model, const QModelIndex& camera, const QString& name);

    QString GetHotspotName() const { return NameText(); }
    QColor GetHotspotColor() const { return CurrentColor(); }
    int GetHotspotIcon() const { return CurrentIcon(); }

    const KestrelUiForMac::Ui_CEMapAddHotspotClass& Form() const { return m_form; }

private:
    KestrelUiForMac::Ui_CEMapAddHotspotClass m_form;
};

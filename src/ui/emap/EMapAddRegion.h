#pragma once
// Picks the maps of other groups that hot regions on the shown map lead to: a table of the maps
// no hot region leads to yet, each with a tick, a region name (at most 64 bytes, none of
// \ / : * ? " < > |) and the colour chosen below the table.
//
// Threads: GUI thread only.

#include <QColor>
#include <QList>
#include <QModelIndex>
#include <QString>

#include "BaseDialog.h"
#include "ui_CEMapAddRegionClass.h"

class EmapModel;
class QStandardItemModel;

// The colours of hot spots and hot regions, in list order; the first is the default.
struct tagEmapColour
{
    const char* name;
    QColor colour;
};
const QList<tagEmapColour>& EmapColours();
// The colour at a list position (Green for any other), or the position of a colour (0 for none).
QColor SelectColor(int position);
int SelectColor(const QColor& colour);

struct tagAddHotregion
{
    QModelIndex index;  // the map row
    QString strName;
    QColor color;
    int nIcon = -1;
};

class CEMapAddRegion : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CEMapAddRegion(QWidget* parent);
    ~CEMapAddRegion() override;

    // Lists the map row of every other group that no hot region leads to; false when none.
    bool AddMapsToTable(EmapModel* model, const QModelIndex& group);
    // The ticked maps, in table order, once accepted.
    QList<tagAddHotregion> Chosen() const { return m_listChosen; }

    QStandardItemModel* TableModel() const { return m_pMapModel; }
    const KestrelUiForMac::Ui_CEMapAddRegionClass& Form() const { return m_form; }

public slots:
    void OnClickedOKBtn();

private:
    KestrelUiForMac::Ui_CEMapAddRegionClass m_form;
    QStandardItemModel* m_pMapModel = nullptr;
    QList<QModelIndex> m_listRows;
    QList<tagAddHotregion> m_listChosen;
};

#pragma once
// What the hot spot and hot region dialogs share: a table of the cameras (or maps) the page may
// place, one row each with a tick, a name and a colour, keyed by the camera's (map's) serial
// number. Add mode hands back the ticked rows with their own names and colours. Modify mode shows
// the name field, the colour list and the table's first column; a click ticks one row alone and
// name and colour changes are signalled at once, so the page shows them on its item while the
// dialog is open. The dialog stores nothing.
//
// Threads: GUI thread only.

#include <QColor>
#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QStringList>

#include "BaseDialog.h"
#include "UiEvent.h"

class CPickNameDelegate;
class CTableView;
class CValidateLineEdit;
class QComboBox;
class QStandardItemModel;

// One offered camera or map: its row in the e-map model, and the name, colour and picture the
// hot spot (hot region) is to get.
struct tagEmapPick
{
    QModelIndex index;
    QString strName;
    QColor color;
    int nIcon = -1;
};
using tagAddHotspot = tagEmapPick;
using tagAddHotregion = tagEmapPick;

class CEMapPickDialog : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int kKeyRole = Qt::UserRole + 1;

    ~CEMapPickDialog() override;

    bool IsModify() const { return m_bModify; }
    // Modify mode: the present colour and picture of the item; the colour list shows the colour
    // when it is one of the list (Green otherwise, keeping the colour given).
    void SetColorAndIcon(const QColor& colour, int icon);
    QString NameText() const;  // as typed, blanks kept
    QColor CurrentColor() const { return m_color; }
    int CurrentIcon() const { return m_nIcon; }
    // One record per offered row; after acceptance the ticked rows only, in ascending key.
    const QMap<unsigned int, tagEmapPick>& Picked() const { return m_mapPicked; }
    QStandardItemModel* TableModel() const { return m_pModel; }
    // The text a name cell (columns 0 and 1) shows in its place in the table: a name too long for
    // it is cut; the cell's tool tip holds it whole.
    QString ShownText(const QModelIndex& index) const;

signals:
    // Modify mode: the colour list's choice, and every accepted text of the name field.
    void SignalColorChange(QColor colour);
    void SignalNameChange(const QString& text);

public slots:
    void OnTableClicked(const QModelIndex& index);
    void OnEditingFinished(const QModelIndex& index);
    void OnComboBoxTextChanged(const QModelIndex& index);
    void OnColorChanged(int position);
    void OnClickedOKBtn();

protected:
    struct Widgets
    {
        CTableView* table = nullptr;
        CValidateLineEdit* name = nullptr;
        QComboBox* colours = nullptr;
        QList<QWidget*> modifyOnly;  // shown once modify mode starts
        QList<QWidget*> neverShown;
        QList<int> widths;  // of the three columns
    };

    explicit CEMapPickDialog(QWidget* parent);
    // After the form is set up: the table model, the colour list, the hidden widgets, connections.
    void Build(const Widgets& widgets, const QStringList& headers);
    void AddRow(unsigned int key, const QModelIndex& index, const QString& name);
    // Modify mode with the row of that key ticked alone and the name in the field; false (add
    // mode stays) when no row has the key.
    bool EnterModify(unsigned int key, const QString& name);
    int RowCount() const;

private:
    unsigned int KeyOf(int row) const;
    bool IsTicked(int row) const;

    Widgets m_widgets;
    QStandardItemModel* m_pModel = nullptr;
    CPickNameDelegate* m_pNameDelegate = nullptr;  // the table's; owned by it
    QMap<unsigned int, tagEmapPick> m_mapPicked;
    QList<CUserDataInterface> m_listColorData;
    QStringList m_listColorText;
    QColor m_color;
    int m_nIcon = 0;
    bool m_bModify = false;
};

#pragma once
// The custom layout editor: a modal dialog listing the user's layouts (201 to 205) of the custom
// layout file, showing the selected one on the configurable grid, offering 3 x 3 to 6 x 6 grids,
// merging and splitting cells, saving under a name, adding (up to five) and removing layouts. Its
// opener follows each written change through SignalConfigChanged; a change that could not be
// written is told, keeps the layout marked changed and emits nothing. Unsaved changes are offered
// for saving before another row is shown, before an add and on closing.
//
// Threads: GUI thread only; the change signal reaches the opener directly.

#include <QString>
#include <QStringList>

#include "BaseDialog.h"
#include "CustomLayoutChange.h"
#include "SplitTypeData.h"
#include "ui_CCustomLayoutEdit.h"

class CCustomLayoutEdit : public CBaseDialog
{
    Q_OBJECT

public:
    using ConfigChangedType = CustomLayoutChangeType;
    using SplitType = qKestrel::struSplitTypeData::SplitType;

    explicit CCustomLayoutEdit(QWidget* parent);
    ~CCustomLayoutEdit() override;

    // Grid-size codes of the grid-size box: 4, 8, 15 and 18 for 3 x 3 to 6 x 6; 0 for other grids,
    // and 0 x 0 for other codes.
    static int RowColNumToSplitType(int rows, int columns);
    static void SplitTypeToRowColNum(int code, int& rows, int& columns);

    bool IsChanged();
    const KestrelUiForMac::Ui_CCustomLayoutEdit& GetForm() const { return m_form; }

signals:
    void SignalConfigChanged(CCustomLayoutEdit::ConfigChangedType kind, qKestrel::struSplitTypeData::SplitType type);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void OnAddBtnClicked();
    void OnRemoveBtnClicked();
    void OnMergeBtnClicked();
    void OnUndoMergeBtnClicked();
    void OnConfirmBtnClicked();
    void OnClickCustomLayout(int row);
    void OnCboRowColTypeChanged(int index);
    void OnConfiguarbleLayoutWidgetRowColChanged(int rows, int columns);

private:
    enum OfferResult
    {
        OFFER_GO_ON,    // declined, or saved: the pending action goes on
        OFFER_ABANDON,  // the name was refused or the file not written: the action stops
    };

    void AddListEntry(const QString& name, int type);
    void UpdateControls();
    // Names of the list's other rows than the current one (all rows with `all`).
    QStringList ListNames(bool all) const;
    bool CheckInputValid();
    void RefuseName(const QString& text);
    // Writes the shown layout under the name; tells the user and answers false when not written.
    bool SaveShown(const QString& name);
    // Asks to save a changed layout before another action; `notice`: "Saved." after a save.
    OfferResult OfferToSave(bool notice);

    KestrelUiForMac::Ui_CCustomLayoutEdit m_form;
    QString m_strPath;
    int m_nCurrentType = 0;
    int m_nChangeMarker = 0;
    QString m_strSavedName;
    bool m_bFollowGridSize = true;
};

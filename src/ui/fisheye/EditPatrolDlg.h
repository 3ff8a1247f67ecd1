#pragma once
// The small modal dialog in which the operator edits one patrol point: the preset it goes to and
// how long the view dwells there (0 to 120 s). The caller fills and preselects it and reads the
// values back.
//
// Threads: GUI thread only.

#include "BaseDialog.h"

class QComboBox;
class QSpinBox;

namespace KestrelUiForMac {
class Ui_EditPatrolDlg;
}

class EditPatrolDlg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit EditPatrolDlg(QWidget* parent = nullptr);
    ~EditPatrolDlg() override;

    QComboBox* getComboBox() const;
    QSpinBox* getSpinBox() const;
    int dwell() const;
    // The chosen preset number (the current item's data); 0 for an empty list.
    int indexValue() const;

private:
    KestrelUiForMac::Ui_EditPatrolDlg* m_ui;
};

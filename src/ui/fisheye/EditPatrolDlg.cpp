/*
 * Builds the form inside the widget the base dialog provides, and lends out its two inputs so that
 * a caller can fill them beforehand and read the choice while the dialog object still exists.
 */
#include "EditPatrolDlg.h"

#include <QComboBox>
#include <QSpinBox>

#include "ui_EditPatrolDlg.h"

EditPatrolDlg::EditPatrolDlg(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(new KestrelUiForMac::Ui_EditPatrolDlg)
{
    m_ui->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Edit Patrol No"));
    setFixedSize(300, 220);
    SetShowCloseBtn(true);
}

EditPatrolDlg::~EditPatrolDlg()
{
    delete m_ui;
}

QComboBox* EditPatrolDlg::getComboBox() const
{
    return m_ui->presetBox;
}

QSpinBox* EditPatrolDlg::getSpinBox() const
{
    return m_ui->timeBox;
}

int EditPatrolDlg::dwell() const
{
    return m_ui->timeBox->value();
}

int EditPatrolDlg::indexValue() const
{
    // With no current item the data is an invalid QVariant, which toInt turns into 0.
    return m_ui->presetBox->currentData(Qt::UserRole).toInt();
}

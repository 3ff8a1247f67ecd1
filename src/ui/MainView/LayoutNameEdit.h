#pragma once
// Asks the name of a new custom layout: trimmed, not empty and, when adding, none of the names the
// caller passes (exact comparison). A refusal is told as a tool tip at the field; the dialog stays.
//
// Threads: GUI thread only.

#include <QString>
#include <QStringList>

#include "BaseDialog.h"
#include "ui_CLayoutNameEdit.h"

class CLayoutNameEdit : public CBaseDialog
{
    Q_OBJECT

public:
    enum EditType : int
    {
        EDIT_ADD = 0,
    };

    CLayoutNameEdit(QStringList existingNames, EditType type, QWidget* parent);

    // The trimmed name, once the dialog was accepted.
    QString GetName() const { return m_strName; }
    const KestrelUiForMac::Ui_CLayoutNameEdit& GetForm() const { return m_form; }

public slots:
    void OnSaveName();

private:
    QStringList m_listNames;
    QString m_strName;
    EditType m_nType;
    KestrelUiForMac::Ui_CLayoutNameEdit m_form;
};

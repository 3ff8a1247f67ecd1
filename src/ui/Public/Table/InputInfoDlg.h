#pragma once
// CInputInfoDlg: asks for one name. An empty or blank name is refused with a tool tip; any other
// is handed to the owner with the field's screen position, and the owner checks it and closes the
// dialog itself.
// CLogBackup: asks for the XML file the listed logs are backed up into; refuses an empty path.
//
// Threads: GUI thread only.

#include <QPoint>
#include <QString>

#include "BaseDialog.h"

class QHBoxLayout;
class QGridLayout;
class QLabel;
class CValidateLineEdit;
class CPathComboBox;

namespace KestrelUiForMac {
class Ui_CInputInfoClass
{
public:
    QWidget* layoutWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* labelName = nullptr;
    CValidateLineEdit* m_pEditName = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};

class Ui_UiLogBackup
{
public:
    QGridLayout* gridLayout = nullptr;
    QLabel* label_2 = nullptr;
    CPathComboBox* pBackcBox = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};
}  // namespace KestrelUiForMac

class CInputInfoDlg : public CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxNameBytes = 64;

    explicit CInputInfoDlg(QWidget* parent = nullptr);
    ~CInputInfoDlg() override;

    // The field's text without leading and trailing blanks.
    QString GetName() const;
    virtual void SetName(QString name);
    CValidateLineEdit* NameEdit() const { return m_form.m_pEditName; }

signals:
    void ClickedOKSig(const QString& name, const QPoint& pos);

public slots:
    void ClickedOKBtn();

protected:
    // Return, Enter and Select run the name check; other keys go to the base dialog.
    void keyPressEvent(QKeyEvent* event) override;

    KestrelUiForMac::Ui_CInputInfoClass m_form;
};

class CLogBackup : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CLogBackup(QWidget* parent = nullptr);
    ~CLogBackup() override;

    CPathComboBox* PathBox() const { return m_form.pBackcBox; }

signals:
    // The chosen path, emitted just before the dialog accepts.
    void SignalAccepted(const QString& path);

public slots:
    void OnAccepted();

private:
    KestrelUiForMac::Ui_UiLogBackup m_form;
};

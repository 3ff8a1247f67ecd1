/*
 * Builds two small dialogs, each by letting a form struct fill the base dialog's content widget
 * and then connecting the OK signal to a check of the input. Empty input brings up a tool tip at
 * the field and leaves the dialog open. They differ in how valid input ends: the name dialog only
 * emits the name and its position and stays open, while the backup dialog emits the path and then
 * accepts.
 */
#include "InputInfoDlg.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

#include "LineEdit.h"
#include "PathComboBox.h"
#include "ToolTip.h"
#include "Validator.h"

namespace KestrelUiForMac {
void Ui_CInputInfoClass::setupUi(QWidget* form)
{
    // A name the caller has already given the form is kept.
    if (form->objectName().isEmpty())
    {
        form->setObjectName(QStringLiteral("KestrelUiForMac__CInputInfoClass"));
    }
    form->resize(326, 85);
    layoutWidget = new QWidget(form);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(QRect(30, 20, 251, 22));
    horizontalLayout = new QHBoxLayout(layoutWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    labelName = new QLabel(layoutWidget);
    labelName->setObjectName(QStringLiteral("labelName"));
    // Equal minimum and maximum widths pin the label at 90 pixels, so the edit gets the rest of
    // the 251 pixel row.
    labelName->setMinimumSize(QSize(90, 0));
    labelName->setMaximumSize(QSize(90, QWIDGETSIZE_MAX));
    horizontalLayout->addWidget(labelName);
    m_pEditName = new CValidateLineEdit(layoutWidget);
    m_pEditName->setObjectName(QStringLiteral("m_pEditName"));
    horizontalLayout->addWidget(m_pEditName);
    labelName->setBuddy(m_pEditName);
    retranslateUi(form);
    // Comes last because it looks up child objects by name, so the children must already exist and
    // be named.
    QMetaObject::connectSlotsByName(form);
}

void Ui_CInputInfoClass::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("KestrelUiForMac::CInputInfoClass", "Form"));
    labelName->setText(QCoreApplication::translate("KestrelUiForMac::CInputInfoClass", "Name:"));
    m_pEditName->setText(QString());
}

void Ui_UiLogBackup::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
    {
        form->setObjectName(QStringLiteral("KestrelUiForMac__UiLogBackup"));
    }
    form->resize(254, 88);
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    // Only the top and bottom margins become 20; the left and right ones stay as the layout
    // reported them.
    const QMargins margins = gridLayout->contentsMargins();
    gridLayout->setContentsMargins(margins.left(), 20, margins.right(), 20);
    label_2 = new QLabel(form);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred));
    label_2->setMinimumSize(QSize(0, 22));
    label_2->setMaximumSize(QSize(QWIDGETSIZE_MAX, 22));
    gridLayout->addWidget(label_2, 0, 0, 1, 2);
    pBackcBox = new CPathComboBox(form);
    pBackcBox->setObjectName(QStringLiteral("pBackcBox"));
    gridLayout->addWidget(pBackcBox, 1, 0, 1, 2);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_UiLogBackup::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("KestrelUiForMac::UiLogBackup", "Form"));
    label_2->setText(QCoreApplication::translate("KestrelUiForMac::UiLogBackup", "File Path:"));
}
}  // namespace KestrelUiForMac

CInputInfoDlg::CInputInfoDlg(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true)
{
    // Must run before any other use of m_form, whose pointers are null until then.
    m_form.setupUi(GetSetUpUiWidget());
    m_form.m_pEditName->setValidator(new CRegExpValidator(kMaxNameBytes, this));
    setFixedSize(324, 160);
    m_form.m_pEditName->setFocus();
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CInputInfoDlg::ClickedOKBtn);
}

// Nothing to free here: the form only points at its widgets, which their Qt parents delete.
CInputInfoDlg::~CInputInfoDlg() = default;

QString CInputInfoDlg::GetName() const
{
    return m_form.m_pEditName->text().trimmed();
}

void CInputInfoDlg::SetName(QString name)
{
    // The text goes in as given; blanks are trimmed on reading, in GetName.
    m_form.m_pEditName->setText(name);
}

void CInputInfoDlg::ClickedOKBtn()
{
    const QString name = GetName();
    // The field's top left corner on the screen, used for the tool tip here and passed on so that
    // the receiver can place a message of its own there.
    const QPoint pos = m_form.m_pEditName->mapToGlobal(QPoint(0, 0));
    if (!name.isEmpty())
    {
        // A field holding "  log1 " emits "log1", while one holding only blanks counts as empty.
        // The dialog is not accepted here, so a receiver can turn the name down and let the user
        // correct it.
        emit ClickedOKSig(name, pos);
        return;
    }
    CToolTip::showText(pos, tr("Name cannot be empty."), m_form.m_pEditName);
}

void CInputInfoDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            // Return before the base dialog sees the key, so the keyboard cannot get past the
            // check that the OK button runs.
            ClickedOKBtn();
            return;
        default:
            CBaseDialog::keyPressEvent(event);
            return;
    }
}

CLogBackup::CLogBackup(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true)
{
    m_form.setupUi(GetSetUpUiWidget());
    SetTitle(tr("Backup Log"));
    SetConfirmBtnText(tr("Backup"));
    setFixedSize(300, 180);
    SetShowCloseBtn(true);
    SetOKBtnBehavior(false);
    m_form.pBackcBox->SetPathTitle(tr("Select Log Backup File"));
    // AnyFile lets the user name a file that does not exist yet, as a new backup needs.
    m_form.pBackcBox->SetFileMode(QFileDialog::AnyFile);
    m_form.pBackcBox->SetFilter(QStringLiteral("XML(*.xml)"));
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CLogBackup::OnAccepted);
}

CLogBackup::~CLogBackup() = default;

void CLogBackup::OnAccepted()
{
    // Taken as it stands, without the trimming that GetName does for names.
    const QString path = m_form.pBackcBox->currentText();
    if (!path.isEmpty())
    {
        // Directly connected slots run before accept(), so they have the path by the time the
        // dialog closes.
        emit SignalAccepted(path);
        accept();
        return;
    }
    // The box's position within its parent, read as a position in the dialog.
    CToolTip::showText(mapToGlobal(m_form.pBackcBox->pos()), tr("File path cannot be empty."), m_form.pBackcBox);
}

/*
 * Sets up a small dialog with one name field and takes over its confirm button, so that OnSaveName
 * alone decides whether the dialog closes with a stored name or stays open with a tool tip.
 */
#include "LayoutNameEdit.h"

#include "ToolTip.h"
#include "Validator.h"

namespace {
constexpr int kNameBytes = 16;
}

CLayoutNameEdit::CLayoutNameEdit(QStringList existingNames, EditType type, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_listNames(std::move(existingNames)), m_nType(type)
{
    m_form.setupUi(GetSetUpUiWidget());
    setFixedSize(300, 170);
    SetShowCloseBtn(true);
    m_form.m_pLabelName->setText(tr("LayoutName") + QStringLiteral(":"));
    m_form.m_pNameEdit->setValidator(new CRegExpValidator(kNameBytes, m_form.m_pNameEdit));
    m_form.m_pNameEdit->clear();
    if (m_nType == EDIT_ADD)
    {
        SetTitle(tr("Add Custom Layout"));
    }
    QPushButton* confirm = GetConfirmBtn();
    // Drops every receiver of the button's click, so that nothing else can accept the dialog
    // before the name is checked.
    disconnect(confirm, &QPushButton::clicked, nullptr, nullptr);
    connect(confirm, &QPushButton::clicked, this, &CLayoutNameEdit::OnSaveName);
    m_form.m_pNameEdit->setFocus();
}

void CLayoutNameEdit::OnSaveName()
{
    QLineEdit* field = m_form.m_pNameEdit;
    const QString name = field->text().trimmed();
    if (name.isEmpty())
    {
        field->setFocus();
        CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), tr("Name cannot be empty."), field);
        return;
    }
    // The trimmed name is compared: with "Lab" in the list, " Lab " is refused too, while "lab"
    // passes.
    if (m_nType != EDIT_ADD || !m_listNames.contains(name))
    {
        m_strName = name;
        accept();
        return;
    }
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), tr("Layout name is exist."), field);
}

/*
 * Builds a two-row form and settles its result in done(). The caller passes the time and the
 * current name before running the dialog, and the name is kept as the baseline for spotting a
 * change. On acceptance done() checks the name, emits the save signal if it changed, then the
 * closed signal, and only then lets QDialog end the dialog.
 */
#include "LineEditDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "ClientConfigMgr.h"
#include "Singleton.h"
#include "ToolTip.h"
#include "Validator.h"

CLineEditDialog::CLineEditDialog(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true)
{
    SetTitle(tr("Edit Tag"));
    SetShowCloseBtn(true);
    setFixedSize(280, 210);

    auto* grid = new QGridLayout(GetSetUpUiWidget());
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    auto* timeLabel = new QLabel(tr("Tag Time:"), GetSetUpUiWidget());
    timeLabel->setFixedSize(80, 28);
    grid->addWidget(timeLabel, 0, 0);
    m_pTagTimeEdit = new QLineEdit(GetSetUpUiWidget());
    m_pTagTimeEdit->setFixedSize(160, 28);
    m_pTagTimeEdit->setReadOnly(true);
    grid->addWidget(m_pTagTimeEdit, 0, 1);
    auto* nameLabel = new QLabel(tr("Tag Name:"), GetSetUpUiWidget());
    nameLabel->setFixedSize(80, 28);
    grid->addWidget(nameLabel, 1, 0);
    m_pTagNameEdit = new QLineEdit(GetSetUpUiWidget());
    m_pTagNameEdit->setFixedSize(160, 28);
    // The name is a device field: its bytes are counted in the device code page.
    auto* validator = new CRegExpValidator(kNameByteLimit, m_pTagNameEdit);
    validator->SetTextCodec(Kestrel::CSingleton<ClientConfigMgr>::Instance()->GetDeviceCodec());
    m_pTagNameEdit->setValidator(validator);
    grid->addWidget(m_pTagNameEdit, 1, 1);
    m_pTagNameEdit->setFocus(Qt::OtherFocusReason);
}

CLineEditDialog::~CLineEditDialog() = default;

void CLineEditDialog::SetTagTime(const QString& text)
{
    m_pTagTimeEdit->setText(text);
}

void CLineEditDialog::SetInputText(const QString& text)
{
    // The edit's own text changes as the user types, so done() needs this separate copy to compare
    // with.
    m_inputText = text;
    m_pTagNameEdit->setText(text);
}

void CLineEditDialog::done(int result)
{
    // Only accepting runs the name check; a cancelled dialog goes straight to SignalClosed.
    if (result == QDialog::Accepted)
    {
        const QString name = m_pTagNameEdit->text().trimmed();
        if (name.isEmpty())
        {
            m_pTagNameEdit->setFocus(Qt::OtherFocusReason);
            CToolTip::showText(mapToGlobal(m_pTagNameEdit->mapTo(this, QPoint(0, 0))), tr("Tag name cannot be empty."),
                               this);
            // Returning before QDialog::done() keeps the dialog running, and neither signal is
            // sent for the refused attempt.
            return;
        }
        if (name != m_inputText)
        {
            // Emitted while exec() is still running, so a directly connected receiver finishes its
            // work before the opener's code continues.
            emit SignalSaveInput(name);
        }
    }
    emit SignalClosed();
    QDialog::done(result);
}

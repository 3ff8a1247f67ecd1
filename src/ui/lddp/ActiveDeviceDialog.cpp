#include "ActiveDeviceDialog.h"

#include <cstring>

#include "PasswordLevel.h"

CActiveDeviceDialog::CActiveDeviceDialog(QWidget* parent, Kestrel::tagDeviceData* record)
    : CBaseDialog(parent, true, true, true, false), m_pRecord(record)
{
    SetShowCloseBtn(true);
    m_form.setupUi(GetSetUpUiWidget());
    m_form.m_pPasswordLEdit->setMaxLength(16);
    m_form.m_pPasswordVerLEdit->setMaxLength(16);
    QPushButton* confirm = GetConfirmBtn();
    disconnect(confirm, &QPushButton::clicked, nullptr, nullptr);
    connect(confirm, &QPushButton::clicked, this, &CActiveDeviceDialog::OnActive);
    connect(m_form.m_pPasswordLEdit, &QLineEdit::textChanged, this, &CActiveDeviceDialog::OnTextChanged);
    m_form.m_pLabelLevel->clear();
    m_form.m_pLabelLevelTip->setText(KestrelLddp::PasswordRuleText());
    m_form.m_pLabelLevelTip->setToolTip(KestrelLddp::PasswordRuleText());
    ShowLevelInfo(0);
    resize(425, 280);
    // The rule's lines at the program's font need more height than 280: the dialog grows down.
    if (layout() != nullptr && layout()->hasHeightForWidth())
    {
        resize(425, qMax(280, layout()->totalHeightForWidth(425)));
    }
}

CActiveDeviceDialog::~CActiveDeviceDialog() = default;

void CActiveDeviceDialog::ShowLevelInfo(int level)
{
    KestrelLddp::ShowPasswordLevel(m_form.m_pLabelLevel1, m_form.m_pLabelLevel2, m_form.m_pLabelLevel3,
                                   m_form.m_pLabelLevel, level);
}

void CActiveDeviceDialog::OnTextChanged(const QString& text)
{
    ShowLevelInfo(KestrelLddp::PasswordLevel(text));
}

void CActiveDeviceDialog::OnActive()
{
    const QString password = m_form.m_pPasswordLEdit->text();
    if (KestrelLddp::PasswordLevel(password) == 0)
    {
        KestrelLddp::RefuseAt(m_form.m_pPasswordLEdit, KestrelLddp::PasswordRuleText());
        return;
    }
    if (password != m_form.m_pPasswordVerLEdit->text())
    {
        KestrelLddp::RefuseAt(m_form.m_pPasswordVerLEdit, tr("The password you typed do not match."));
        return;
    }
    const QByteArray bytes = password.toLatin1();
    memset(m_pRecord->UserPwd, 0, 16);
    memcpy(m_pRecord->UserPwd, bytes.constData(), std::min<size_t>(16, static_cast<size_t>(bytes.size())));
    accept();
}

#include "LddpComebackDlg.h"

#include <QFile>

#include <cstring>

#include "BusinessInterfaceMgr.h"
#include "KXLddp.h"
#include "PasswordLevel.h"
#include "TextConvert.h"

namespace {
CLddpComebackDlg::FileDialogFunction& DialogFunction()
{
    static CLddpComebackDlg::FileDialogFunction function;
    return function;
}

QString RunFileDialog(const CLddpComebackDlg::FileRequest& request)
{
    if (DialogFunction())
    {
        return DialogFunction()(request);
    }
    if (request.mode == QFileDialog::AnyFile)
    {
        return QFileDialog::getSaveFileName(request.parent, request.title, request.directory, request.filter);
    }
    return QFileDialog::getOpenFileName(request.parent, request.title, request.directory, request.filter);
}
}  // namespace

CLddpComebackDlg::CLddpComebackDlg(QWidget* parent, UiLDDP_DEVICE_INFO* record)
    : CBaseDialog(parent, true, true, true, false),
      m_pRecord(record),
      m_bKeyFile((record->byAbilityFlags & 0x20) != 0),
      m_bNewPassword((record->byAbilityFlags & 0x40) != 0),
      m_method(KestrelLddp::ResetMethodOf(record->byAbilityFlags))
{
    SetShowCloseBtn(true);
    m_form.setupUi(GetSetUpUiWidget());
    QPushButton* confirm = GetConfirmBtn();
    disconnect(confirm, &QPushButton::clicked, nullptr, nullptr);
    connect(confirm, &QPushButton::clicked, this, &CLddpComebackDlg::OnComebackinfo);
    connect(m_form.m_pBtnExport, &QPushButton::clicked, this, &CLddpComebackDlg::OnExportFile);
    connect(m_form.m_pBtnImport, &QPushButton::clicked, this, &CLddpComebackDlg::OnImportFile);
    connect(m_form.m_pPasswordLEdit, &QLineEdit::textChanged, this, &CLddpComebackDlg::OnTextChanged);
    SetTitle(tr("Comeback"));
    m_form.m_pLineEditPasswordComeback->setMaxLength(128);
    m_form.m_pPasswordLEdit->setMaxLength(16);
    m_form.m_pPasswordVerLEdit->setMaxLength(16);
    m_form.m_pLabelLevelTip->setText(KestrelLddp::PasswordRuleText());

    const bool files = m_method != KestrelLddp::ResetMethod::SecurityCode;
    const bool password = m_method == KestrelLddp::ResetMethod::NewPassword;
    for (QWidget* w : {static_cast<QWidget*>(m_form.label_8), static_cast<QWidget*>(m_form.m_pBtnExport),
                       static_cast<QWidget*>(m_form.label_9), static_cast<QWidget*>(m_form.m_pBtnImport)})
    {
        w->setVisible(files);
    }
    m_form.label_7->setVisible(!files);
    m_form.m_pLineEditPasswordComeback->setVisible(!files);
    for (QWidget* w : {static_cast<QWidget*>(m_form.label_5), static_cast<QWidget*>(m_form.m_pPasswordLEdit),
                       static_cast<QWidget*>(m_form.m_pLabelLevel1), static_cast<QWidget*>(m_form.m_pLabelLevel2),
                       static_cast<QWidget*>(m_form.m_pLabelLevel3), static_cast<QWidget*>(m_form.m_pLabelLevel),
                       static_cast<QWidget*>(m_form.m_pLabelLevelTip), static_cast<QWidget*>(m_form.label_6),
                       static_cast<QWidget*>(m_form.m_pPasswordVerLEdit)})
    {
        w->setVisible(password);
    }
    // The sizes of the two short forms, grown where the title and bottom bars need more.
    if (m_method == KestrelLddp::ResetMethod::KeyFile)
    {
        resize(QSize(413, 180).expandedTo(sizeHint()));
    }
    else if (m_method == KestrelLddp::ResetMethod::SecurityCode)
    {
        resize(QSize(413, 100).expandedTo(sizeHint()));
    }
    else
    {
        // Wide enough for the strength text beside the bars.
        resize(QSize(450, 0).expandedTo(sizeHint()));
    }
    ShowLevelInfo(0);
}

CLddpComebackDlg::~CLddpComebackDlg() = default;

void CLddpComebackDlg::SetFileDialogFunction(FileDialogFunction function)
{
    DialogFunction() = std::move(function);
}

void CLddpComebackDlg::ShowLevelInfo(int level)
{
    KestrelLddp::ShowPasswordLevel(m_form.m_pLabelLevel1, m_form.m_pLabelLevel2, m_form.m_pLabelLevel3,
                                   m_form.m_pLabelLevel, level);
}

void CLddpComebackDlg::OnTextChanged(const QString& text)
{
    ShowLevelInfo(KestrelLddp::PasswordLevel(text));
}

void CLddpComebackDlg::Tell(const QString& text)
{
    if (CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance)
    {
        facade->ShowInformationAtScreenRightBottom(text, parentWidget());
    }
}

void CLddpComebackDlg::TellFailure(const QString& text)
{
    Tell(text + QStringLiteral("(%1)").arg(LDDP_GetLastError()));
}

void CLddpComebackDlg::OnComebackinfo()
{
    switch (m_method)
    {
        case KestrelLddp::ResetMethod::SecurityCode:
        {
            const QString code = m_form.m_pLineEditPasswordComeback->text();
            if (code.isEmpty())
            {
                KestrelLddp::RefuseAt(m_form.m_pLineEditPasswordComeback, tr("Password cannot be empty."));
                return;
            }
            if (!KestrelLddp::IsPrintableAscii(code))
            {
                KestrelLddp::RefuseAt(m_form.m_pLineEditPasswordComeback, KestrelLddp::AsciiRuleText());
                return;
            }
            if (LDDP_ResetDefaultPasswd(m_pRecord->szSerialNumber, code.toLatin1().constData()) == 1)
            {
                Tell(tr("Restore default password succeed."));
            }
            else
            {
                TellFailure(tr("Restore default password failed!"));
            }
            break;
        }
        case KestrelLddp::ResetMethod::NewPassword:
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
            m_strPassword = password;
            ResetWithKeyFile(true);
            break;
        }
        case KestrelLddp::ResetMethod::KeyFile:
            ResetWithKeyFile(false);
            break;
    }
    accept();
}

void CLddpComebackDlg::ResetWithKeyFile(bool withPassword)
{
    tagLDDP_RESET_PARAM param;
    // The import refuses paths that do not fit, so the block always takes the stored one.
    KestrelLddp::BuildResetParam(qKestrel::ConvertFromUnicodeByteArray(m_strImportPath, false),
                                 withPassword ? m_strPassword.toLatin1() : QByteArray(), &param);
    const bool done = LDDP_ResetPasswd(m_pRecord->szSerialNumber, &param) == 1;
    if (withPassword)
    {
        done ? Tell(tr("The password is reset.")) : TellFailure(tr("Operate failed!"));
    }
    else
    {
        done ? Tell(tr("Restore default password succeed.")) : TellFailure(tr("Restore default password failed!"));
    }
}

void CLddpComebackDlg::OnExportFile()
{
    tagLDDP_KEY_FILE file;
    memset(&file, 0, sizeof(file));
    if (LDDP_GetDeviceConfig(m_pRecord->szSerialNumber, LDDP_CONFIG_KEYFILE, nullptr, 0, &file, sizeof(file)) == 0)
    {
        TellFailure(tr("Export failed."));
        return;
    }
    QByteArray content;
    if (!KestrelLddp::KeyFileContent(file, &content))
    {
        Tell(tr("Export failed."));
        return;
    }
    FileRequest request;
    request.mode = QFileDialog::AnyFile;
    request.parent = this;
    request.title = tr("Export File");
    request.directory = QStringLiteral(".");
    request.filter = QStringLiteral(".xml");
    const QString chosen = RunFileDialog(request);
    if (chosen.isEmpty())
    {
        return;
    }
    QFile out(KestrelLddp::ExportFileName(chosen));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(content) != content.size())
    {
        Tell(tr("Export failed."));
        return;
    }
    out.close();
    Tell(tr("Export completed."));
}

void CLddpComebackDlg::OnImportFile()
{
    m_strImportPath.clear();
    FileRequest request;
    request.mode = QFileDialog::ExistingFile;
    request.parent = this;
    request.title = tr("Import File");
    request.directory = QStringLiteral(".");
    const QString chosen = RunFileDialog(request);
    if (chosen.isEmpty())
    {
        return;
    }
    if (qKestrel::ConvertFromUnicodeByteArray(chosen, false).size() >=
        static_cast<int>(sizeof(tagLDDP_RESET_PARAM::szFilePath)))
    {
        Tell(tr("The file path is too long. Choose a file whose path is shorter than 260 bytes."));
        return;
    }
    m_strImportPath = chosen;
    Tell(tr("Importing succeeded."));
}

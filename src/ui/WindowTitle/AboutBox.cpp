// The About box of the Help menu and the device SDK log switch behind its logo.

#include "WindowTitle.h"

#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <string>

#include "BaseDialog.h"
#include "ClientConfigMgr.h"
#include "CoreHelper.h"
#include "KXNetSDK.h"
#include "PicLabelList.h"
#include "Singleton.h"
#include "UiHelper.h"
#include "ui_pAboutWnd.h"

namespace {
constexpr int kAboutWidth = 520;
constexpr int kAboutHeight = 200;
constexpr int kRebrandedAboutHeight = 180;
constexpr int kRebrandedEdition = 1;

// Off at start in every run, whatever level the core start-up set.
bool s_bSdkLogOn = false;

int VersionType()
{
    const ClientConfig* setting =
        Kestrel::CSingleton<ClientConfigMgr>::Instance()->GetClientConfig(ClientConfigMgr::CONFIG_VERSION_TYPE);
    return setting != nullptr ? setting->GetValue().toInt() : 0;
}
}  // namespace

bool CWindowTitle::IsSdkLogSwitchOn()
{
    return s_bSdkLogOn;
}

void CWindowTitle::OnAbout()
{
    // Guarded: the box goes with the title if that is deleted while it runs.
    QPointer<CBaseDialog> dialog = new CBaseDialog(this, false, true, true, false, true);
    dialog->SetTitle(tr("About"));
    dialog->SetShowCloseBtn(true);
    int height = kAboutHeight;
    if (QWidget* content = dialog->GetSetUpUiWidget())
    {
        const int versionType = VersionType();
        KestrelUiForMac::Ui_pAboutWnd form;
        form.setupUi(content);
        if (versionType == kRebrandedEdition)
        {
            form.m_pRightsLabel->hide();
            height = kRebrandedAboutHeight;
        }
        form.label_8->setText(qKestrel::GetSoftwareVersion());
        form.label_6->setText(qKestrel::GetWindowTitle());
        connect(form.m_pOkBtn, &QPushButton::clicked, dialog.data(), &QDialog::accept);
        connect(form.label, &CLabel::SignalDoubleClicked, this, &CWindowTitle::OnDoubleClickedAboutLogo);
    }
    // Wider where the texts of the language need it.
    dialog->resize(std::max(kAboutWidth, dialog->sizeHint().width()), height);
    dialog->exec();
    delete dialog;
}

void CWindowTitle::OnDoubleClickedAboutLogo()
{
    s_bSdkLogOn = !s_bSdkLogOn;
    const std::string folder = Kestrel::GetCurExeDir() + "log/kxnetsdk/";
    Kestrel::MakeFullPathDir(folder);
    // The result is not examined and nothing is shown.
    NET_KX_SetLogToFile(s_bSdkLogOn ? 3 : 0, folder.c_str(), 1);
}

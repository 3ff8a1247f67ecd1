/*
 * Logs a user in at start-up, first by the stored automatic login and otherwise through the modal
 * dialog, and empties the temporary store at exit. When the setting is off, no user is found or
 * Login fails, control falls through to the dialog.
 */
#include "LoginStart.h"

#include <QCoreApplication>

#include <ctime>

#include "LocalLogMgr.h"
#include "Singleton.h"
#include "SystemCfgMgr.h"
#include "TemporaryMgr.h"
#include "TextConvert.h"
#include "UiHelper.h"
#include "UserLoginDialog.h"
#include "UserMgr.h"

namespace qKestrel {
bool ShowLogin()
{
    const Kestrel::CSystemCfg* config = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
    if (config != nullptr && config->GetIsAutoLogin())
    {
        if (const Kestrel::CUser* user = FindAutoLoginUser())
        {
            // Taken before Login, so the log row needs nothing from user once Login has run.
            const unsigned key = user->GetLSH();
            if (Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->Login(user->GetName(), user->GetPassword()))
            {
                // Translated in the dialog's context, because a free function has no tr() of its
                // own.
                const QString content = QCoreApplication::translate(
                    "CUserLoginDialog", QT_TRANSLATE_NOOP("CUserLoginDialog", "User Login"));
                Kestrel::CSingleton<Kestrel::CLocalLogMgr>::Instance()->AddSystemLog(
                    static_cast<long>(time(nullptr)), Kestrel::tagSystemLog::USER_LOGIN,
                    ConvertFromUnicodeQString(content, false), key);
                return true;
            }
        }
    }
    CUserLoginDialog dialog(CUserLoginDialog::LOGIN_START, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

void ClearLoginStoresAtExit()
{
    Kestrel::CSingleton<CTemporaryMgr>::Instance()->Clear();
}
}  // namespace qKestrel

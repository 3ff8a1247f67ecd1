/*
 * Asks the user manager singleton for the current user and converts the name from the local 8-bit
 * encoding.
 */
#include "CurrentUser.h"

#include "Singleton.h"
#include "UserMgr.h"

namespace KestrelE2E {
QString CurrentUserName()
{
    Kestrel::tagUserData user;
    if (!Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->GetCurrentUserData(user))
    {
        return QString();
    }
    return QString::fromLocal8Bit(user.Name);
}
}  // namespace KestrelE2E

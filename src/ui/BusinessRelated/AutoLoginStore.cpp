#include "AutoLoginStore.h"

#include <QFile>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "Singleton.h"
#include "UiHelper.h"
#include "UserMgr.h"

namespace {
const QString kStoreFile = QStringLiteral("AutoLogin.ini");
const QString kUserKey = QStringLiteral("AutoLogin/UserLSH");
const QString kUserName = QStringLiteral("AutoLogin/UserName");

std::unique_ptr<QSettings> OpenStore()
{
    return std::make_unique<QSettings>(qKestrel::GetTargetPathFile(kStoreFile), QSettings::IniFormat);
}
}  // namespace

namespace qKestrel {
Kestrel::CUser* FindAutoLoginUser()
{
    const std::unique_ptr<QSettings> store = OpenStore();
    bool isNumber = false;
    const unsigned key = store->value(kUserKey).toUInt(&isNumber);
    const QByteArray name = QByteArray::fromBase64(store->value(kUserName).toByteArray());
    if (!isNumber || name.isEmpty())
    {
        return nullptr;
    }
    Kestrel::CUser* user = Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->FindUserByLSH(key);
    if (user == nullptr || user->GetName() != name.toStdString())
    {
        return nullptr;
    }
    return user;
}

void SetAutoLoginUser(const Kestrel::CUser* user)
{
    // Made the owner's only before anything is in it; the store's writes keep the mode it finds.
    const QByteArray path = QFile::encodeName(qKestrel::GetTargetPathFile(kStoreFile));
    const int made = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made >= 0)
    {
        ::close(made);
    }
    const std::unique_ptr<QSettings> store = OpenStore();
    if (user == nullptr)
    {
        store->remove(kUserKey);
        store->remove(kUserName);
    }
    else
    {
        store->setValue(kUserKey, user->GetLSH());
        // The name's bytes as the user manager holds them, whatever the code page.
        store->setValue(kUserName, QByteArray::fromStdString(user->GetName()).toBase64());
    }
    store->sync();
    QFile::setPermissions(store->fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
}  // namespace qKestrel

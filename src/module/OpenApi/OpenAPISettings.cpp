#include "OpenAPISettings.h"

#include <QString>
#include <QUrl>

#include "osal.h"

namespace Kestrel {
namespace {
OSAL_Mutex& SettingsLock()
{
    static OSAL_Mutex lock;
    return lock;
}

tagOpenAPISettings& StoredSettings()
{
    static tagOpenAPISettings settings;
    return settings;
}
}  // namespace

void SetOpenAPISettings(const tagOpenAPISettings& settings)
{
    OSAL_MutexGuard guard(SettingsLock());
    StoredSettings() = settings;
}

tagOpenAPISettings GetOpenAPISettings()
{
    OSAL_MutexGuard guard(SettingsLock());
    return StoredSettings();
}

bool IsAreaDomainAllowed(const std::string& areaDomain, const std::string& cloudDomain)
{
    const QString domain = QString::fromUtf8(cloudDomain.c_str()).trimmed().toLower();
    if (domain.isEmpty() || domain.startsWith(QLatin1Char('.')))
    {
        return false;
    }
    const QUrl url(QString::fromUtf8(areaDomain.c_str()), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
        !url.userInfo().isEmpty())
    {
        return false;
    }
    const QString host = url.host().toLower();
    if (host.isEmpty())
    {
        return false;
    }
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}
}  // namespace Kestrel

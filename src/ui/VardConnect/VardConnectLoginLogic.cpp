/*
 * Turns page load states and address changes into a label, a visibility state and at most one
 * login. The constructor fixes the host URL, and AuthorisationPage builds the start address from
 * it. The load methods take effect until LoadFinished or MountFailed sets m_bFirstLoadOver.
 * UrlChanged works only after a successful load, because m_bPageLoaded gates it, and once
 * m_bLoggedIn is set it turns every further address away.
 */
#include "VardConnectLoginLogic.h"

#include <QCoreApplication>
#include <QMap>
#include <QStringList>

#include "ClientConfigMgr.h"
#include "OpenAPISettings.h"
#include "Singleton.h"

namespace {
// Texts are marked with QT_TRANSLATE_NOOP at their use, in the dialog's context.
QString Translate(const char* text)
{
    return QCoreApplication::translate("CVardConnectLoginWidget", text);
}

// "https://" + host, only for a bare host with an optional port.
QUrl HostUrl(const QString& authHost)
{
    const QString host = authHost.trimmed();
    // The text is pasted behind the scheme, so these characters would move the host: in "a@b" the
    // host would be b and a the user name. "host:8443" passes.
    if (host.isEmpty() || host.contains(QLatin1Char('/')) || host.contains(QLatin1Char('@')) ||
        host.contains(QLatin1Char('?')) || host.contains(QLatin1Char('#')))
    {
        return QUrl();
    }
    const QUrl url(QStringLiteral("https://") + host, QUrl::StrictMode);
    // A text such as ":8443" passes the character test but has no host, so it ends here.
    if (!url.isValid() || url.host().isEmpty())
    {
        return QUrl();
    }
    return url;
}
}  // namespace

CVardConnectLoginLogic::CVardConnectLoginLogic(const QString& authHost, const std::string& cloudDomain)
    : m_hostUrl(HostUrl(authHost)),
      m_strCloudDomain(cloudDomain),
      m_strLabel(Translate(QT_TRANSLATE_NOOP("CVardConnectLoginWidget", "Loading...")))
{
}

QString CVardConnectLoginLogic::AuthHostSetting()
{
    const ClientConfig* setting =
        Kestrel::CSingleton<ClientConfigMgr>::Instance()->GetClientConfig(QStringLiteral("OpenApiAuthHost"));
    // A missing setting gives an empty host, which leads to an empty AuthorisationPage and so to a
    // failed mount.
    return setting != nullptr ? setting->GetValue().trimmed() : QString();
}

QUrl CVardConnectLoginLogic::AuthorisationPage(const QString& appKey, int areaId) const
{
    if (m_hostUrl.isEmpty() || appKey.isEmpty())
    {
        return QUrl();
    }
    QUrl page = m_hostUrl;
    // setPath takes decoded text, so a '?' inside the key is encoded and cannot start the query
    // early.
    page.setPath(QStringLiteral("/oauth/ddns/") + appKey);
    page.setQuery(QStringLiteral("areaId=%1").arg(areaId));
    return page;
}

void CVardConnectLoginLogic::LoadStarted()
{
    if (m_bFirstLoadOver)
    {
        return;
    }
    m_state = STATE_LOADING;
    m_strLabel = Translate(QT_TRANSLATE_NOOP("CVardConnectLoginWidget", "Loading..."));
    m_bPageLoaded = false;
}

void CVardConnectLoginLogic::LoadProgress(int percent)
{
    if (m_bFirstLoadOver)
    {
        return;
    }
    // The number goes in after translation, so a translated text has to keep the %1.
    m_strLabel = Translate(QT_TRANSLATE_NOOP("CVardConnectLoginWidget", "Loading...(%1/100)")).arg(percent);
}

void CVardConnectLoginLogic::LoadFinished(bool ok)
{
    if (m_bFirstLoadOver)
    {
        return;
    }
    m_bFirstLoadOver = true;
    if (ok)
    {
        m_state = STATE_SHOWN;
        m_strLabel = Translate(QT_TRANSLATE_NOOP("CVardConnectLoginWidget", "mount successful"));
        m_bPageLoaded = true;
    }
    else
    {
        MountFailed();
    }
}

void CVardConnectLoginLogic::MountFailed()
{
    m_bFirstLoadOver = true;
    m_state = STATE_FAILED;
    m_strLabel = Translate(QT_TRANSLATE_NOOP("CVardConnectLoginWidget", "mount failed"));
    m_bPageLoaded = false;
}

bool CVardConnectLoginLogic::IsAuthHostAddress(const QUrl& url) const
{
    // A missing port counts as 443 on both sides, so "host" and "host:443" are the same address.
    // User information is refused even when the host matches.
    return !m_hostUrl.isEmpty() && url.isValid() &&
           url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 && url.userInfo().isEmpty() &&
           url.host().compare(m_hostUrl.host(), Qt::CaseInsensitive) == 0 && url.port(443) == m_hostUrl.port(443);
}

bool CVardConnectLoginLogic::UrlChanged(const QString& address, long now)
{
    if (!m_bPageLoaded || m_bLoggedIn)
    {
        return false;
    }
    // Exactly one '#' is expected; an address without a fragment, or with a second '#', is no
    // login.
    const QStringList parts = address.split(QLatin1Char('#'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
    {
        return false;
    }
    QMap<QString, QString> values;
    for (const QString& piece : parts[1].split(QLatin1Char('&'), Qt::KeepEmptyParts))
    {
        const QStringList pair = piece.split(QLatin1Char('='), Qt::KeepEmptyParts);
        // A piece that does not split into exactly one key and one value is skipped. When a key
        // comes twice, the later value replaces the earlier one.
        if (pair.size() == 2)
        {
            values.insert(pair[0], pair[1]);
        }
    }
    const QString tokenKey = QStringLiteral("access_token");
    const QString areaKey = QStringLiteral("areaDomain");
    if (!values.contains(tokenKey) || !values.contains(areaKey))
    {
        return false;
    }
    // Only the authorisation service itself hands out a login, and only for an area of the cloud.
    if (!IsAuthHostAddress(QUrl(parts[0])) ||
        !Kestrel::IsAreaDomainAllowed(values[areaKey].toStdString(), m_strCloudDomain))
    {
        return false;
    }
    bool ok = false;
    const int lifetime = values.value(QStringLiteral("expires_in")).toInt(&ok, 10);
    m_strToken = values[tokenKey];
    m_strAreaDomain = values[areaKey];
    // With now = 1000 and "expires_in=3600" the expiry is 4600. A missing or non-numeric lifetime
    // gives 1000, so the login counts as expiring at once.
    m_lExpiry = now + (ok ? lifetime : 0);
    m_bLoggedIn = true;
    return true;
}

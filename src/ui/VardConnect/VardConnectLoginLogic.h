#pragma once
// What the cloud login page shows and when it has signed in, apart from the web view: the dialog
// hands in the first page load's states and every address change, and reads back the label, the
// view's visibility and the login. The authorisation host ("host" or "host:port", https) comes from
// the "OpenApiAuthHost" setting; the cloud domain from the open API settings. A login is taken only
// from an https address on that host whose fragment carries "access_token" and an "areaDomain" that
// passes IsAreaDomainAllowed.
//
// Threads: GUI thread only.

#include <QString>
#include <QUrl>

#include <string>

class CVardConnectLoginLogic
{
public:
    enum State
    {
        STATE_LOADING,  // label visible, view hidden
        STATE_SHOWN,    // label hidden, view visible, redirects examined
        STATE_FAILED,   // "mount failed", view hidden
    };

    // authHost empty or not a plain host: the page cannot be mounted (AuthorisationPage is empty).
    CVardConnectLoginLogic(const QString& authHost, const std::string& cloudDomain);

    // The page to load for the region, empty when the host is not usable or appKey is empty.
    QUrl AuthorisationPage(const QString& appKey, int areaId) const;
    static QString AuthHostSetting();

    // Load states of the first load; later calls change nothing once it has finished.
    void LoadStarted();
    void LoadProgress(int percent);
    void LoadFinished(bool ok);
    // The page cannot be mounted at all (no host, no view).
    void MountFailed();

    // True when this address completed the login (the dialog then accepts).
    bool UrlChanged(const QString& address, long now);

    State GetState() const { return m_state; }
    QString LabelText() const { return m_strLabel; }
    bool IsLabelVisible() const { return m_state != STATE_SHOWN; }
    bool IsViewVisible() const { return m_state == STATE_SHOWN; }

    bool IsLoggedIn() const { return m_bLoggedIn; }
    const QString& Token() const { return m_strToken; }
    const QString& AreaDomain() const { return m_strAreaDomain; }
    long Expiry() const { return m_lExpiry; }

private:
    bool IsAuthHostAddress(const QUrl& url) const;

    QUrl m_hostUrl;  // "https://<host>[:port]", empty when unusable
    std::string m_strCloudDomain;
    State m_state = STATE_LOADING;
    QString m_strLabel;
    bool m_bPageLoaded = false;
    bool m_bFirstLoadOver = false;
    bool m_bLoggedIn = false;
    QString m_strToken;
    QString m_strAreaDomain;
    long m_lExpiry = 0;
};

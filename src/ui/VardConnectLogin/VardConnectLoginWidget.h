#pragma once
// The cloud account's login page: the authorisation service's page in a web view; a redirect to the
// service's own host carrying the login closes the dialog accepted (rules in CVardConnectLoginLogic).
// Without a configured host, or as root while the web engine's sandbox is on (it would end the
// process), it shows "mount failed", creates no view and sends nothing. A certificate error is
// accepted only for a certificate the request manager trusts. Nothing is stored; the caller reads
// GetLoginInfo after an accepted run. Qt::AA_ShareOpenGLContexts must be set before the
// application object.
//
// Threads: GUI thread only.

#include <QString>
#include <QUrl>

#include "BaseDialog.h"
#include "VardConnectLoginLogic.h"
#include "ui_VardConnectLoginWidgetClass.h"

class QWebEngineCertificateError;
class QWebEngineProfile;
class QWebEngineView;

class CVardConnectLoginWidget : public CBaseDialog
{
    Q_OBJECT

public:
    CVardConnectLoginWidget(int areaId, QWidget* parent);
    ~CVardConnectLoginWidget() override;

    bool GetLoginInfo(QString& token, QString& areaDomain, int& areaId, long& expiry) const;

    // The view, null when the page could not be mounted.
    QWebEngineView* WebView() const { return m_pWebView; }
    const CVardConnectLoginLogic& Logic() const { return m_logic; }
    // True when the web engine can start in this process (not root, or the sandbox switched off by
    // the environment).
    static bool CanStartWebEngine();

public slots:
    void OnLoadStarted();
    void OnLoadProgress(int percent);
    void OnLoadFinished(bool ok);
    void OnUrlChanged(const QUrl& url);

private:
    void OnCertificateError(const QWebEngineCertificateError& error);
    void ShowState();

    KestrelUiForMac::Ui_VardConnectLoginWidgetClass m_form;
    int m_nAreaId;
    CVardConnectLoginLogic m_logic;
    QWebEngineProfile* m_pProfile = nullptr;
    QWebEngineView* m_pWebView = nullptr;
};

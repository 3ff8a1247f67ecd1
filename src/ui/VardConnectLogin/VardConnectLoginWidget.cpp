/*
 * Connects a web view to the login logic: the view's signals enter through the slots, m_logic
 * decides, and ShowState copies its label and visibility back to the widgets. The constructor
 * either builds view, profile and page and starts the load, or reports a failed mount and leaves
 * the view null; both ways end in ShowState. An address that completes the login accepts the
 * dialog, and the login stays in m_logic for GetLoginInfo to read.
 */
#include "VardConnectLoginWidget.h"

#include <QDateTime>
#include <QGridLayout>
#include <QSslCertificate>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <unistd.h>

#include "LogService.h"
#include "OpenAPIRequestMgr.h"
#include "OpenAPISettings.h"
#include "Singleton.h"
#include "UiHelper.h"

CVardConnectLoginWidget::CVardConnectLoginWidget(int areaId, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true),
      m_nAreaId(areaId),
      m_logic(CVardConnectLoginLogic::AuthHostSetting(), Kestrel::GetOpenAPISettings().m_strCloudDomain)
{
    m_form.setupUi(GetSetUpUiWidget());
    // Return would click the hidden confirm button: only a login accepts this dialog.
    SetOKBtnBehavior(false);
    SetShowCloseBtn(true);
    SetTitle(qKestrel::GetVardConnectName());
    setFixedSize(800, 600);

    const QUrl page =
        m_logic.AuthorisationPage(QString::fromStdString(Kestrel::GetOpenAPISettings().m_strAppKey), m_nAreaId);
    // The address is empty when the host setting is missing or not a plain host, or when the
    // application key is empty.
    if (page.isEmpty())
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CVardConnectLoginWidget] no authorisation host (OpenApiAuthHost) or application key is set");
        m_logic.MountFailed();
    }
    else if (!CanStartWebEngine())
    {
        m_logic.MountFailed();
    }
    else
    {
        auto* layout = new QGridLayout(m_form.m_pWidgetWeb);
        layout->setContentsMargins(0, 0, 0, 0);
        m_pWebView = new QWebEngineView(m_form.m_pWidgetWeb);
        layout->addWidget(m_pWebView);
        // A profile of its own, kept in memory only: the sign-in leaves no cookies behind.
        m_pProfile = new QWebEngineProfile(this);
        // The page is a child of the view, so deleting the view in the destructor deletes the page
        // as well.
        auto* webPage = new QWebEnginePage(m_pProfile, m_pWebView);
        m_pWebView->setPage(webPage);
        connect(webPage, &QWebEnginePage::certificateError, this,
                [this](const QWebEngineCertificateError& error) { OnCertificateError(error); });
        connect(m_pWebView, &QWebEngineView::loadStarted, this, &CVardConnectLoginWidget::OnLoadStarted);
        connect(m_pWebView, &QWebEngineView::loadProgress, this, &CVardConnectLoginWidget::OnLoadProgress);
        connect(m_pWebView, &QWebEngineView::loadFinished, this, &CVardConnectLoginWidget::OnLoadFinished);
        connect(m_pWebView, &QWebEngineView::urlChanged, this, &CVardConnectLoginWidget::OnUrlChanged);
        // Loading starts last, when every handler is connected, so no signal of the first load is
        // missed.
        m_pWebView->load(page);
    }
    ShowState();
}

CVardConnectLoginWidget::~CVardConnectLoginWidget()
{
    // The page goes before its profile.
    delete m_pWebView;
    // View and profile also have parents in the widget tree. Deleting them here takes them off
    // their parents, so they are not deleted twice; after a failed mount both are null and the
    // deletes do nothing.
    m_pWebView = nullptr;
    delete m_pProfile;
}

bool CVardConnectLoginWidget::CanStartWebEngine()
{
    // A normal user passes at once. Root passes only with the sandbox switched off by one of the
    // two variables; for the first, any non-empty value counts.
    if (geteuid() != 0 || !qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX") ||
        qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox")))
    {
        return true;
    }
    // Kept for the whole process, so opening the dialog repeatedly as root logs the reason once.
    static bool logged = false;
    if (!logged)
    {
        logged = true;
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CVardConnectLoginWidget] the web engine cannot start its sandbox as root; the cloud login page "
                 "stays empty (run the client as a normal user)");
    }
    return false;
}

bool CVardConnectLoginWidget::GetLoginInfo(QString& token, QString& areaDomain, int& areaId, long& expiry) const
{
    // The outputs are written even without a login: token and area domain are then empty and the
    // expiry is 0. The return value tells whether they mean anything; areaId is the one given to
    // the constructor.
    token = m_logic.Token();
    areaDomain = m_logic.AreaDomain();
    areaId = m_nAreaId;
    expiry = m_logic.Expiry();
    return m_logic.IsLoggedIn();
}

void CVardConnectLoginWidget::OnLoadStarted()
{
    m_logic.LoadStarted();
    ShowState();
}

void CVardConnectLoginWidget::OnLoadProgress(int percent)
{
    m_logic.LoadProgress(percent);
    ShowState();
}

void CVardConnectLoginWidget::OnLoadFinished(bool ok)
{
    // The logic gets the result before the signals are cut, as this is the call that ends its
    // loading state. urlChanged stays connected, because the redirect with the login arrives after
    // the first page has loaded.
    m_logic.LoadFinished(ok);
    // Only the first load drives the label.
    disconnect(m_pWebView, &QWebEngineView::loadStarted, this, &CVardConnectLoginWidget::OnLoadStarted);
    disconnect(m_pWebView, &QWebEngineView::loadProgress, this, &CVardConnectLoginWidget::OnLoadProgress);
    disconnect(m_pWebView, &QWebEngineView::loadFinished, this, &CVardConnectLoginWidget::OnLoadFinished);
    ShowState();
}

void CVardConnectLoginWidget::OnUrlChanged(const QUrl& url)
{
    // toString keeps the fragment, which UrlChanged takes apart. The time is in whole seconds, so
    // the lifetime can be added to it directly.
    if (m_logic.UrlChanged(url.toString(), static_cast<long>(QDateTime::currentSecsSinceEpoch())))
    {
        accept();
    }
}

void CVardConnectLoginWidget::OnCertificateError(const QWebEngineCertificateError& error)
{
    // The signal passes a const object, while accepting or rejecting changes it, so the answer is
    // given through a copy.
    QWebEngineCertificateError answer = error;
    const Kestrel::COpenAPIRequestMgr* requests = CObjectSingleton<Kestrel::COpenAPIRequestMgr>::m_sInstance;
    const QList<QSslCertificate> chain = error.certificateChain();
    // The chain starts with the server's own certificate, and that is the one checked. Without a
    // request manager or with an empty chain the certificate is refused.
    if (requests != nullptr && !chain.isEmpty() && requests->IsTrustedCertificate(chain.first()))
    {
        answer.acceptCertificate();
        return;
    }
    WriteLog(LOG_ERR, __FILE__, __LINE__, "[CVardConnectLoginWidget] certificate of %s refused: %s",
             error.url().host().toUtf8().constData(), error.description().toUtf8().constData());
    answer.rejectCertificate();
}

void CVardConnectLoginWidget::ShowState()
{
    m_form.m_pLabelInfo->setText(m_logic.LabelText());
    m_form.m_pLabelInfo->setVisible(m_logic.IsLabelVisible());
    // The view is null after a failed mount; the label alone then shows the state.
    if (m_pWebView != nullptr)
    {
        m_pWebView->setVisible(m_logic.IsViewVisible());
    }
}

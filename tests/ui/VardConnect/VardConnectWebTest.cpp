#include <gtest/gtest.h>

#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>
#include <string>

#include <unistd.h>

#include "../support/UiTestHelpers.h"
#include "ClientConfigMgr.h"
#include "CloudTestSupport.h"
#include "Singleton.h"
#include "TestSupport.h"
#include "VardConnectLoginWidget.h"

namespace {
using Kestrel::COpenAPIRequestMgr;

const std::chrono::milliseconds kLoadMs(60000);

class VardConnectWebTest : public KestrelTest::CloudTest
{
protected:
    void SetUp() override
    {
        CloudTest::SetUp();
        CObjectSingleton<COpenAPIRequestMgr>::m_sInstance = m_requests.get();
    }
    void TearDown() override
    {
        CObjectSingleton<COpenAPIRequestMgr>::m_sInstance = nullptr;
        Config()->Clear();
        CloudTest::TearDown();
    }
    static ClientConfigMgr* Config() { return Kestrel::CSingleton<ClientConfigMgr>::Instance(); }
    // The setup file with the authorisation host (empty: shipped as it is).
    void LoadSetup(const std::string& authHost)
    {
        const std::string path = KestrelTest::ProgramDir() + "/Setup.xml";
        KestrelTest::WriteFile(path,
                               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>\n"
                               "  <VersionType><Value>0</Value></VersionType>\n"
                               "  <OpenApiAuthHost><Value>" +
                                   authHost + "</Value></OpenApiAuthHost>\n</Setup>\n");
        Config()->Clear();
        ASSERT_TRUE(Config()->LoadConfigXml(QString::fromStdString(path)));
    }
    std::string AuthHost() const { return "127.0.0.1:" + std::to_string(m_cloud->Port()); }

    static void ExpectNoLogin(const CVardConnectLoginWidget& dialog)
    {
        QString token = QStringLiteral("x");
        QString area = QStringLiteral("x");
        int areaId = -1;
        long expiry = -1;
        EXPECT_FALSE(dialog.GetLoginInfo(token, area, areaId, expiry));
        EXPECT_TRUE(token.isEmpty());
        EXPECT_TRUE(area.isEmpty());
        EXPECT_EQ(3, areaId);
        EXPECT_EQ(0, expiry);
    }
    static void ExpectMountFailed(const CVardConnectLoginWidget& dialog)
    {
        const auto* label = dialog.findChild<QLabel*>(QStringLiteral("m_pLabelInfo"));
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(QStringLiteral("mount failed"), label->text());
        EXPECT_FALSE(label->isHidden());
        EXPECT_EQ(CVardConnectLoginLogic::STATE_FAILED, dialog.Logic().GetState());
    }
};

TEST_F(VardConnectWebTest, ShippedWithoutHostShowsMountFailedAndSendsNothing)
{
    LoadSetup("");
    CVardConnectLoginWidget dialog(3, nullptr);
    dialog.show();
    EXPECT_EQ(QStringLiteral("Vard-Connect"), dialog.GetTitle());
    EXPECT_EQ(QSize(800, 600), dialog.size());
    EXPECT_EQ(nullptr, dialog.WebView());
    ExpectMountFailed(dialog);
    ExpectNoLogin(dialog);
    // Return does not accept a dialog without a login; the close button rejects it.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(int(QDialog::Accepted), dialog.result());
    auto* close = dialog.findChild<QPushButton*>(QStringLiteral("m_pCloseBtn"));
    ASSERT_NE(nullptr, close);
    close->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(int(QDialog::Rejected), dialog.result());
    ExpectNoLogin(dialog);
    QTest::qWait(200);
    EXPECT_TRUE(m_cloud->Requests().empty());
}

TEST_F(VardConnectWebTest, AsRootWithTheSandboxOnNoViewIsCreated)
{
    if (geteuid() != 0)
    {
        GTEST_SKIP() << "runs as root only";
    }
    LoadSetup(AuthHost());
    const QByteArray saved = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    EXPECT_FALSE(CVardConnectLoginWidget::CanStartWebEngine());
    {
        CVardConnectLoginWidget dialog(3, nullptr);
        EXPECT_EQ(nullptr, dialog.WebView());
        ExpectMountFailed(dialog);
        ExpectNoLogin(dialog);
    }
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", saved);
    EXPECT_TRUE(CVardConnectLoginWidget::CanStartWebEngine());
    QTest::qWait(200);
    EXPECT_TRUE(m_cloud->Requests().empty());
}

TEST_F(VardConnectWebTest, SignsInOnTheCloudsPageAndHandsBackTheToken)
{
    LoadSetup(AuthHost());
    CVardConnectLoginWidget dialog(3, nullptr);
    dialog.show();
    ASSERT_NE(nullptr, dialog.WebView());
    ASSERT_TRUE(
        KestrelTest::WaitFor([&] { return dialog.Logic().GetState() == CVardConnectLoginLogic::STATE_SHOWN; }, kLoadMs))
        << "the page was never shown, state " << dialog.Logic().GetState();
    EXPECT_TRUE(dialog.WebView()->isVisible());
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("m_pLabelInfo"))->isHidden());
    const std::string page = "/oauth/ddns/" + std::string(KestrelTest::kAppKey) + "?areaId=3";
    EXPECT_EQ(1u, m_cloud->RequestsTo(page).size());
    ExpectNoLogin(dialog);

    const long before = static_cast<long>(QDateTime::currentSecsSinceEpoch());
    dialog.WebView()->page()->runJavaScript(QStringLiteral("document.getElementById('login').submit();"));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return dialog.result() == int(QDialog::Accepted); }, kLoadMs))
        << "the sign-in was never accepted";
    const long after = static_cast<long>(QDateTime::currentSecsSinceEpoch());
    QString token;
    QString area;
    int areaId = 0;
    long expiry = 0;
    EXPECT_TRUE(dialog.GetLoginInfo(token, area, areaId, expiry));
    EXPECT_EQ(QStringLiteral("web-token"), token);
    EXPECT_EQ(QString::fromStdString(m_cloud->BaseUrl()), area);
    EXPECT_EQ(3, areaId);
    EXPECT_GE(expiry, before + 3600);
    EXPECT_LE(expiry, after + 3600);
    EXPECT_EQ(1u, m_cloud->RequestsTo("/oauth/ddns/login").size());
}

// A redirect of the real page whose area domain is not of the cloud leaves the dialog open.
TEST_F(VardConnectWebTest, ForeignAreaDomainKeepsTheDialogOpen)
{
    LoadSetup(AuthHost());
    m_cloud->SetLoginRedirect(m_cloud->LoginRedirect("stolen", "https://eu.example.com", "3600"));
    CVardConnectLoginWidget dialog(3, nullptr);
    dialog.show();
    ASSERT_TRUE(
        KestrelTest::WaitFor([&] { return dialog.Logic().GetState() == CVardConnectLoginLogic::STATE_SHOWN; }, kLoadMs))
        << "the page was never shown, state " << dialog.Logic().GetState();
    dialog.WebView()->page()->runJavaScript(QStringLiteral("document.getElementById('login').submit();"));
    ASSERT_TRUE(KestrelTest::WaitFor(
        [&] { return dialog.WebView()->url().fragment().contains(QLatin1String("stolen")); }, kLoadMs))
        << "the redirect never reached the view: " << dialog.WebView()->url().toString().toStdString();
    QTest::qWait(200);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(int(QDialog::Accepted), dialog.result());
    ExpectNoLogin(dialog);
}

// The page of a service whose certificate the request manager was not told to trust is refused.
TEST_F(VardConnectWebTest, UntrustedCertificateIsRefused)
{
    LoadSetup(AuthHost());
    COpenAPIRequestMgr untrusting;
    CObjectSingleton<COpenAPIRequestMgr>::m_sInstance = &untrusting;
    CVardConnectLoginWidget dialog(3, nullptr);
    dialog.show();
    ASSERT_NE(nullptr, dialog.WebView());
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return dialog.Logic().GetState() == CVardConnectLoginLogic::STATE_FAILED; },
                                     kLoadMs))
        << "the refused page never failed the mount, state " << dialog.Logic().GetState();
    ExpectMountFailed(dialog);
    EXPECT_FALSE(dialog.WebView()->isVisible());
    EXPECT_TRUE(m_cloud->RequestsTo("/oauth/ddns/" + std::string(KestrelTest::kAppKey) + "?areaId=3").empty());
    ExpectNoLogin(dialog);
}
}  // namespace

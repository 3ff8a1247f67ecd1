/*
 * Signs in on the web login page of a local fake cloud and checks what the add dialog stores and
 * lists afterwards. The fixture installs the request manager it inherits and loads a configuration
 * whose authorization host is the fake cloud. The test clicks Login, and a polling timer submits
 * the page's form while that click is still being handled. Token store, configuration and request
 * manager are process-wide singletons, so TearDown clears them before the base class is torn down.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <chrono>
#include <string>

#include "AddDvrDialog.h"
#include "ClientConfigMgr.h"
#include "CloudTestSupport.h"
#include "OpenAPITokenMgr.h"
#include "Singleton.h"
#include "TableView.h"
#include "TestSupport.h"
#include "VardConnectLoginWidget.h"

namespace {
Kestrel::COpenAPITokenMgr* Tokens()
{
    return Kestrel::CSingleton<Kestrel::COpenAPITokenMgr>::Instance();
}

ClientConfigMgr* Config()
{
    return Kestrel::CSingleton<ClientConfigMgr>::Instance();
}

// The add dialog's Login runs the real cloud login page of the fake cloud.
class CloudLoginPageTest : public KestrelTest::CloudTest
{
protected:
    void SetUp() override
    {
        CloudTest::SetUp();
        // The singleton only borrows this pointer and m_requests stays the owner, so TearDown sets
        // it back to null before the base class goes.
        CObjectSingleton<Kestrel::COpenAPIRequestMgr>::m_sInstance = m_requests.get();
        const std::string path = KestrelTest::ProgramDir() + "/Setup.xml";
        KestrelTest::WriteFile(
            path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>\n  <OpenApiAuthHost><Value>127.0.0.1:" +
                      std::to_string(m_cloud->Port()) + "</Value></OpenApiAuthHost>\n</Setup>\n");
        Config()->Clear();
        ASSERT_TRUE(Config()->LoadConfigXml(QString::fromStdString(path)));
    }
    void TearDown() override
    {
        Tokens()->DeleteToken();
        CObjectSingleton<Kestrel::COpenAPIRequestMgr>::m_sInstance = nullptr;
        Config()->Clear();
        CloudTest::TearDown();
    }
};

TEST_F(CloudLoginPageTest, SignsInOnThePageAndListsTheAccount)
{
    KestrelTest::FakeDevice listed;
    listed.name = "cloud DVR";
    listed.serial = "KX-CLOUD-0001";
    listed.domain = "cloud-dvr";
    listed.ip = "127.0.0.1";
    listed.cmdPort = 8000;
    m_cloud->SetOwnDevices({listed}, 1);
    m_cloud->SetUser("u-9", "page-user");
    Kestrel::tagAreaInfo area;
    area.m_nID = 314;
    area.m_strName = "Asia";
    CAddDvrDialog dialog(Kestrel::CHandle<Kestrel::CDevice>(), nullptr, {area});
    dialog.show();
    const auto& form = dialog.Form();
    QTest::mouseClick(form.m_pRadioBtnKXConnect, Qt::LeftButton);
    ASSERT_EQ(form.m_pStackedWidgetAddDevice->currentWidget(), form.m_pPageKXLogin);

    // Once the page has loaded, its sign-in form is sent; past the deadline the page is closed.
    bool submitted = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The timer must be running before the Login click, because the click does not return until
    // the login page has closed.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&submitted, deadline] {
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            auto* page = qobject_cast<CVardConnectLoginWidget*>(widget);
            if (page == nullptr || !page->isVisible())
            {
                continue;
            }
            // The deadline is tested before the submitted flag, so a page that hangs after its
            // form was sent is closed too; otherwise the click would never return.
            if (std::chrono::steady_clock::now() > deadline)
            {
                page->reject();
            }
            else if (!submitted && page->Logic().GetState() == CVardConnectLoginLogic::STATE_SHOWN)
            {
                // Set before the script runs, so that later ticks, 20 ms apart, do not send the
                // form twice.
                submitted = true;
                page->WebView()->page()->runJavaScript(QStringLiteral("document.getElementById('login').submit();"));
            }
        }
    });
    poll.start(20);
    QTest::mouseClick(form.m_pPushButtonLogin, Qt::LeftButton);
    poll.stop();

    ASSERT_TRUE(submitted);
    EXPECT_TRUE(Tokens()->IsTokenValid());
    std::string token;
    std::string areaDomain;
    long expiry = 0;
    Tokens()->GetToken(token, areaDomain, expiry);
    EXPECT_EQ(token, "web-token");
    EXPECT_EQ(areaDomain, m_cloud->BaseUrl());
    EXPECT_EQ(Tokens()->GetUserName(), "page-user");
    EXPECT_EQ(Tokens()->GetAreaID(), 314);
    EXPECT_EQ(form.m_pStackedWidgetAddDevice->currentWidget(), form.m_pPageKXAdd);
    ASSERT_EQ(form.m_pTableKXdeviceList->GetRowCount(), 1);
    EXPECT_EQ(form.m_pTableKXdeviceList->GetText(0, 0), QStringLiteral("cloud DVR"));
    EXPECT_EQ(form.m_pTableKXdeviceList->GetText(0, 3), QStringLiteral("No"));
}
}  // namespace

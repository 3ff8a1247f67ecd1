/*
 * Sets up the server management page on a running core, with helpers to add servers, select rows
 * and run a relayed preview. Notices and questions are collected in lists instead of being shown,
 * so a test can compare them. The page is made at the first call of Page, and helpers that go
 * through it therefore open it. TearDown stops the preview and deletes the page before the base
 * fixture goes.
 */
#include "SMSFixture.h"

#include <QItemSelectionModel>
#include <QSortFilterProxyModel>

#include "BusinessInterfaceMgr.h"
#include "DevSim.h"
#include "ModelManager.h"
#include "SMSManage.h"
#include "SMSMgr.h"
#include "SMSModel.h"
#include "SimStreamServer.h"
#include "Singleton.h"
#include "UiTestHelpers.h"
#include "User.h"
#include "WarningDlg.h"
#include "WorkStateMgr.h"

using namespace Kestrel;

namespace SMSTest {
void CSMSFixture::SetUp()
{
    KestrelSMS::RegisterSMSManagePage();
    KestrelUiTest::CScreenTest::SetUp();
    // A fatal failure in the base returns only from the base, and the facade used next may then
    // not exist.
    ASSERT_FALSE(HasFatalFailure());
    QObject::connect(m_facade.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, m_facade.get(),
                     [this](const QString& text, const QPointer<QWidget>&, bool) { m_notices << text; });
    ASSERT_NE(Model(), nullptr);
}

void CSMSFixture::TearDown()
{
    StopPreview();
    // Deleting null does nothing, so a test that never opened the page needs no check.
    delete m_pPage.data();
    KestrelUiTest::CScreenTest::TearDown();
}

CSMSManage* CSMSFixture::Page()
{
    if (m_pPage == nullptr)
    {
        m_pPage = new CSMSManage();
        m_pPage->resize(773, 443);
        m_pPage->show();
    }
    return m_pPage;
}

SMSModel* CSMSFixture::Model()
{
    // The cast gives null when the manager holds no model of this type; SetUp checks that once for
    // all tests.
    return qobject_cast<SMSModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_SMS));
}

CHandle<CSMS> CSMSFixture::AddServer(const std::string& name, const std::string& address, uint16_t port)
{
    CHandle<CSMS> sms = CSingleton<CSMSMgr>::Instance()->CreateSMS(name, address, port);
    // A non-void function cannot use a fatal assertion, so the failure is recorded and an empty
    // handle returned. Callers have to check it.
    EXPECT_FALSE(sms.IsEmpty()) << name;
    if (!sms.IsEmpty())
    {
        // Creating the server does not add it to the table's model; without this step the page
        // would not list it.
        Model()->AddSMS(sms);
    }
    return sms;
}

CHandle<CSMS> CSMSFixture::AddRelay(const std::string& name)
{
    devsim::CSimStreamServer* relay = m_core.Sim().StreamServer("SMS-Relay");
    EXPECT_NE(relay, nullptr);
    return relay != nullptr ? AddServer(name, "127.0.0.1", relay->RtspPort()) : CHandle<CSMS>();
}

bool CSMSFixture::RelayPreview(const CHandle<CSMS>& sms)
{
    RealStreamParam param;
    param.iConnectMode = RealStreamParam::CONNECT_SMS;
    param.strDeviceAddr = "127.0.0.1";
    // The address and port are the camera device's, while struSMS names the relay that the stream
    // is to go through.
    param.wDevicePort = m_core.Sim().Port("DVR-Lobby");
    param.iChannel = 1;
    param.strUser = KestrelUiTest::CCoreFixture::kDeviceUser;
    param.strPassword = KestrelUiTest::CCoreFixture::kDevicePassword;
    param.struSMS = sms->GetSMSData();
    m_pPreview = std::make_unique<CRealStreamWrapper>();
    bool taken = false;
    if (!m_pPreview->StartTakeStream(taken, &m_consumer, param))
    {
        return false;
    }
    const unsigned key = sms->GetLSH();
    // Waits for both signs, data arriving and the server marked as working, since either may come
    // first. False also covers a wait that ran out; the preview then stays until StopPreview.
    return KestrelTest::WaitFor([&] { return m_consumer.Blocks() > 3 && CWorkStateMgr::Instance()->IsSMSWork(key); });
}

void CSMSFixture::StopPreview()
{
    if (m_pPreview != nullptr)
    {
        // Stopped with the same consumer it was started with, and before the stream object is
        // destroyed.
        m_pPreview->StopTakeStream(&m_consumer);
        m_pPreview.reset();
    }
}

void CSMSFixture::SelectRows(const std::vector<int>& rows)
{
    QItemSelectionModel* selection = Page()->Form().m_pTreeView->selectionModel();
    selection->clearSelection();
    for (int row : rows)
    {
        // Rows are those of the sorted view, not of the model beneath. Select without clearing
        // adds to the selection, so all rows stay selected and the last one becomes current.
        selection->setCurrentIndex(Page()->ProxyModel()->index(row, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

QStringList CSMSFixture::ShownNames()
{
    QStringList names;
    QSortFilterProxyModel* proxy = Page()->ProxyModel();
    for (int row = 0; row < proxy->rowCount(); ++row)
    {
        names << proxy->index(row, 0).data().toString();
    }
    return names;
}

int CSMSFixture::CurrentProxyRow()
{
    // -1 when the view has no current row.
    return Page()->Form().m_pTreeView->currentIndex().row();
}

std::vector<std::string> CSMSFixture::ServerNames() const
{
    std::vector<CHandle<CSMS>> servers;
    // Asks the manager and not the view, so the names do not depend on what the page shows or how
    // it sorts.
    CSingleton<CSMSMgr>::Instance()->GetAllSMSs(servers);
    std::vector<std::string> names;
    for (const CHandle<CSMS>& sms : servers)
    {
        names.push_back(sms->GetName());
    }
    return names;
}

void CSMSFixture::AnswerQuestions(bool yes)
{
    // The provider stays in place for later questions until another call replaces it, and it keeps
    // each question's text. It holds this fixture, so it must not be called after the test ends.
    CWarningDlg::SetAnswerProvider([this, yes](const QString&, const QString& text, bool) {
        m_questions << text;
        return yes ? 1 : 0;
    });
}

bool CSMSFixture::LoginWithout302(const std::string& name)
{
    CUser* user = m_core.AddUser(name, 1);
    if (user == nullptr)
    {
        return false;
    }
    // The rights are taken away before the login, so the session starts without them.
    user->DelAllPermises();
    return m_core.LoginAs(name);
}
}  // namespace SMSTest

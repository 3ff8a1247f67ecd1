/*
 * Brings up the NVR screen cases on the emulated devices and gives them helpers to add, find,
 * select and read NVRs. SetUp starts the base screen first, then records notices and points the
 * IP-server port and the discovery at the emulator; TearDown deletes the page, undoes these
 * process-wide settings and ends with the base. An added NVR goes into CNVRMgr and then into the
 * shared model, and the page shows it through its sorting and filtering proxy. The row numbers
 * passed between ProxyRow, SelectRows and ShownNames are therefore proxy rows, not model rows.
 */
#include "NvrTestFixture.h"

#include <QApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTest>

#include <algorithm>
#include <cstring>

#include "ClientConfigMgr.h"
#include "LddpSettings.h"
#include "ModelManager.h"
#include "NVRMgr.h"
#include "NVRModel.h"
#include "Singleton.h"
#include "TestSupport.h"
#include "ToolTip.h"
#include "User.h"
#include "WarningDlg.h"

using namespace Kestrel;

namespace NvrTest {
// Both ports set to 0 here are read back later, through DiscoveryPort() and Port(), so no case
// relies on a fixed number.
KestrelUiTest::CCoreOptions CNvrFixture::Options() const
{
    KestrelUiTest::CCoreOptions options;
    options.configure = [](devsim::SimConfig& config) {
        config.discoveryEnabled = true;
        config.discoveryPort = 0;
        const auto main = std::find_if(config.devices.begin(), config.devices.end(),
                                       [](const devsim::SimDeviceConfig& d) { return d.name == "NVR-Main"; });
        // Returns from the lambda before main is dereferenced when the configuration has no
        // NVR-Main.
        ASSERT_NE(main, config.devices.end());
        // A full copy, taken before push_back can invalidate the iterator. The fields that tell
        // two devices apart are changed, and everything else stays equal to NVR-Main.
        devsim::SimDeviceConfig second = *main;
        second.name = "NVR-Second";
        second.serial = "KX-NVR0808-0009";
        second.ddnsName = "nvr-second";
        second.port = 0;
        config.devices.push_back(second);
    };
    return options;
}

void CNvrFixture::SetUp()
{
    KestrelUiTest::CScreenTest::SetUp();
    // An ASSERT that fails in the base SetUp returns from that function only; without this check
    // the rest would run on a core that is not ready.
    ASSERT_FALSE(HasFatalFailure());
    // The facade is also the context object, so the connection ends with it and the lambda cannot
    // be called through it later.
    QObject::connect(m_facade.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, m_facade.get(),
                     [this](const QString& text, const QPointer<QWidget>&, bool) { m_notices << text; });
    ASSERT_NE(Model(), nullptr);
    const std::string path = KestrelTest::ProgramDir() + "/nvr-setup.xml";
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup><IPServerPort><Value>" +
                std::to_string(Port("IPServer")) + "</Value></IPServerPort></Setup>\n")
                   .c_str());
    file.close();
    // The order matters: old settings are cleared, the file written above is loaded, and then
    // ApplyIPServerPort can take the port from them.
    ClientConfigMgr* config = CSingleton<ClientConfigMgr>::Instance();
    config->Clear();
    ASSERT_TRUE(config->LoadConfigXml(QString::fromStdString(path)));
    KestrelNvr::ApplyIPServerPort();
    kxlddp::LddpSettings discovery;
    // One target, the emulator's own discovery port on this machine, so the devices found are
    // those of the emulator.
    discovery.targets = {kxlddp::LddpTarget{"127.0.0.1", m_core.Sim().DiscoveryPort()}};
    discovery.requestTimeoutMs = 30000;
    kxlddp::SetLddpSettings(discovery);
}

void CNvrFixture::TearDown()
{
    // The page goes first, while the model and the core it uses still exist. Deleting null is
    // harmless when a case never asked for the page.
    delete m_pPage.data();
    // These hooks are static and often hold references to locals of the case, so they must be
    // dropped before the next case starts.
    CAddNvrDialog::SetLddpPicker(nullptr);
    CAddNvrDialog::SetBatchWatcher(nullptr);
    CNVRManage::SetConfigOpener(nullptr);
    CWarningDlg::SetAnswerProvider(nullptr);
    CSingleton<ClientConfigMgr>::Instance()->Clear();
    CNVR::SetIPServerPort(CNVR::kIPServerPort);
    kxlddp::SetLddpSettings(kxlddp::LddpSettings());
    KestrelUiTest::CScreenTest::TearDown();
}

// Created on first use and then kept. The QPointer turns null when the page is deleted, so a later
// call would build a new one.
CNVRManage* CNvrFixture::Page()
{
    if (m_pPage == nullptr)
    {
        m_pPage = new CNVRManage();
        m_pPage->resize(962, 443);
        m_pPage->show();
    }
    return m_pPage;
}

NVRModel* CNvrFixture::Model()
{
    return qobject_cast<NVRModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_NVR));
}

// Reports a failed creation and returns the empty handle. The login, when asked for, comes before
// the model gets the NVR, so the row starts out logged in.
CHandle<CNVR> CNvrFixture::AddEmulated(const std::string& name, const std::string& device, bool login)
{
    CHandle<CNVR> nvr = CSingleton<CNVRMgr>::Instance()->CreateNVRByIP(name, "127.0.0.1", Port(device),
                                                                       KestrelUiTest::CCoreFixture::kDeviceUser,
                                                                       KestrelUiTest::CCoreFixture::kDevicePassword);
    EXPECT_FALSE(nvr.IsEmpty()) << name;
    if (nvr.IsEmpty())
    {
        return nvr;
    }
    if (login)
    {
        EXPECT_TRUE(nvr->Login()) << name;
    }
    Model()->AddNVR(nvr);
    return nvr;
}

CHandle<CNVR> CNvrFixture::AddOffline(const std::string& name, const std::string& address)
{
    CHandle<CNVR> nvr = CSingleton<CNVRMgr>::Instance()->CreateNVRByIP(name, address, m_nextOfflinePort++,
                                                                       KestrelUiTest::CCoreFixture::kDeviceUser,
                                                                       KestrelUiTest::CCoreFixture::kDevicePassword);
    EXPECT_FALSE(nvr.IsEmpty()) << name;
    if (!nvr.IsEmpty())
    {
        Model()->AddNVR(nvr);
    }
    return nvr;
}

CHandle<CNVR> CNvrFixture::Find(const std::string& name)
{
    return CSingleton<CNVRMgr>::Instance()->FindNVR(name);
}

// Maps each shown row back to the model to compare the NVRs. Gives -1 when the search hides the
// NVR or the model lacks it.
int CNvrFixture::ProxyRow(const CHandle<CNVR>& nvr)
{
    QSortFilterProxyModel* proxy = Page()->ProxyModel();
    for (int row = 0; row < proxy->rowCount(); ++row)
    {
        if (Model()->GetNVR(proxy->mapToSource(proxy->index(row, 0))) == nvr)
        {
            return row;
        }
    }
    return -1;
}

// Replaces the old selection. Each row is added to it and made current, so after {0, 2} both are
// selected and row 2 is current; an empty list leaves nothing selected.
void CNvrFixture::SelectRows(const std::vector<int>& rows)
{
    QItemSelectionModel* selection = Page()->Form().m_pTreeView->selectionModel();
    selection->clearSelection();
    for (int row : rows)
    {
        selection->setCurrentIndex(Page()->ProxyModel()->index(row, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

QStringList CNvrFixture::ShownNames()
{
    QStringList names;
    QSortFilterProxyModel* proxy = Page()->ProxyModel();
    for (int row = 0; row < proxy->rowCount(); ++row)
    {
        names << proxy->index(row, 0).data().toString();
    }
    return names;
}

std::unique_ptr<CAddNvrDialog> CNvrFixture::Open(const CHandle<CNVR>& nvr)
{
    auto dialog = std::make_unique<CAddNvrDialog>(nvr, nullptr);
    dialog->SetTitle(nvr.IsEmpty() ? QStringLiteral("Add NVR") : QStringLiteral("Connection Settings"));
    dialog->SetConfirmBtnText(nvr.IsEmpty() ? QStringLiteral("Add") : QStringLiteral("Modify"));
    dialog->show();
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    return dialog;
}

void CNvrFixture::Confirm(CAddNvrDialog& dialog)
{
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
}

QString CNvrFixture::Tip()
{
    return CToolTip::isVisible() ? CToolTip::text() : QString();
}

UiLDDP_DEVICE_INFO CNvrFixture::Record(const char* address, int port, const char* serial)
{
    UiLDDP_DEVICE_INFO info;
    // Zeroing the record and copying at most size - 1 characters keeps both texts terminated,
    // however long the input is.
    memset(&info, 0, sizeof(info));
    strncpy(info.szIpv4Address, address, sizeof(info.szIpv4Address) - 1);
    strncpy(info.szSerialNumber, serial, sizeof(info.szSerialNumber) - 1);
    info.iPort = port;
    info.byFilled = 1;
    return info;
}

QStringList CNvrFixture::Events() const
{
    QStringList texts;
    for (const QString& text : m_events.Texts())
    {
        texts << text;
    }
    return texts;
}

void CNvrFixture::AnswerQuestions(bool yes)
{
    CWarningDlg::SetAnswerProvider([this, yes](const QString&, const QString& text, bool) {
        m_questions << text;
        return yes ? 1 : 0;
    });
}

// False when the user cannot be made, the permission is refused or the login fails. All
// permissions are dropped first, so the user holds the one given here or none.
bool CNvrFixture::LoginWith(const std::string& name, bool nvrManagement)
{
    CUser* user = m_core.AddUser(name, 1);
    if (user == nullptr)
    {
        return false;
    }
    user->DelAllPermises();
    if (nvrManagement && !user->SetPermis(303, CUser::s_uNoneParam))
    {
        return false;
    }
    return m_core.LoginAs(name);
}
}  // namespace NvrTest

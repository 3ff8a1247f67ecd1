/*
 * Prepares a client core against emulated devices and gives the device page cases their shared
 * actions. Options adds recorders and inactive cameras to the emulator's configuration, but the
 * client learns of a device only through AddEmulated or AddOffline, which create it in the device
 * manager and then give it a row in the device model. Row helpers go through the page's proxy, so
 * they see what the user sees after filtering and sorting. The page is built on first use, which
 * lets a case load a setup or add devices before it exists. TearDown deletes the page and clears
 * the client configuration before the base class takes the core down.
 */
#include "DeviceManageFixture.h"

#include <QApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>

#include "ClientConfigMgr.h"
#include "DeviceMgr.h"
#include "DeviceModel.h"
#include "GroupModel.h"
#include "ModelManager.h"
#include "Singleton.h"
#include "TestSupport.h"
#include "UiHelper.h"
#include "User.h"
#include "WarningDlg.h"

using namespace Kestrel;

namespace DeviceManageTest {
namespace {
// The device has one user with the fixture's own credentials, so AddEmulated can log in with its
// default password. A channel count of 0 gives a recorder without cameras.
devsim::SimDeviceConfig Recorder(const std::string& name, const std::string& serial, int channels)
{
    devsim::SimDeviceConfig device;
    device.name = name;
    device.deviceType = 90;
    device.serial = serial;
    device.users = {{KestrelUiTest::CCoreFixture::kDeviceUser, KestrelUiTest::CCoreFixture::kDevicePassword, 0}};
    device.analogChannels = channels;
    device.mainStream = {320, 240, 25};
    device.subStream = {160, 120, 25};
    return device;
}
}  // namespace

KestrelUiTest::CCoreOptions CDeviceManageFixture::Options() const
{
    KestrelUiTest::CCoreOptions options;
    options.configure = [](devsim::SimConfig& config) {
        config.devices.push_back(Recorder("DVR-70", "KX-DVR-0070", 70));
        config.devices.push_back(Recorder("DVR-8", "KX-DVR-0008", 8));
        config.devices.push_back(Recorder("DVR-Empty", "KX-DVR-0000", 0));
        const devsim::SimDeviceConfig* fresh = nullptr;
        for (const devsim::SimDeviceConfig& device : config.devices)
        {
            if (device.name == "IPC-New")
            {
                fresh = &device;
            }
        }
        ASSERT_NE(fresh, nullptr);
        // The copies are taken by value before the next push_back, because growing the vector may
        // move its elements and leave the pointer dangling. The search runs after the recorders
        // are added for the same reason.
        devsim::SimDeviceConfig second = *fresh;
        second.name = "IPC-New2";
        second.serial = "KX-IPC2120-0102";
        // Name and serial must differ from IPC-New, and the port copied with it is dropped so that
        // the devices don't share one.
        second.port = 0;
        devsim::SimDeviceConfig third = *fresh;
        third.name = "IPC-New3";
        third.serial = "KX-IPC2120-0103";
        third.port = 0;
        config.devices.push_back(second);
        config.devices.push_back(third);
    };
    return options;
}

void CDeviceManageFixture::SetUp()
{
    KestrelUiTest::CScreenTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it is tested here
    // before the facade is used.
    ASSERT_FALSE(HasFatalFailure());
    // The facade is also the context object, so the connection ends with it and the lambda isn't
    // called through a facade that is gone.
    QObject::connect(m_facade.get(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, m_facade.get(),
                     [this](const QString& text, const QPointer<QWidget>&, bool) { m_notices << text; });
    ASSERT_NE(Model(), nullptr);
}

void CDeviceManageFixture::TearDown()
{
    // The page goes while the core it works on still exists. The QPointer is null when no page was
    // made or its parent already deleted it, and deleting null does nothing.
    delete m_pPage.data();
    CSingleton<ClientConfigMgr>::Instance()->Clear();
    KestrelUiTest::CScreenTest::TearDown();
}

CDeviceManage* CDeviceManageFixture::Page()
{
    // The QPointer turns null when the page is deleted, so a case can delete it and get a new one
    // from the next call.
    if (m_pPage == nullptr)
    {
        m_pPage = new CDeviceManage();
        m_pPage->resize(962, 443);
        m_pPage->show();
    }
    return m_pPage;
}

DeviceModel* CDeviceManageFixture::Model()
{
    return qobject_cast<DeviceModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_DEVICE));
}

CHandle<CDevice> CDeviceManageFixture::AddEmulated(const std::string& name, bool login, const std::string& password)
{
    CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->CreateDeviceByIP(
        name, "127.0.0.1", m_core.Sim().Port(name), KestrelUiTest::CCoreFixture::kDeviceUser, password, "");
    EXPECT_FALSE(device.IsEmpty()) << name;
    if (device.IsEmpty())
    {
        return device;
    }
    // With login false no login is attempted and the expectation holds. A login that fails against
    // the request is reported, yet the device still gets its row, marked offline.
    const bool online = login && device->Login();
    EXPECT_EQ(online, login) << name << " login";
    Model()->AddDevice(device, online);
    return device;
}

CHandle<CDevice> CDeviceManageFixture::AddOffline(const std::string& name, const std::string& address)
{
    CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->CreateDeviceByIP(
        name, address, m_nextOfflinePort++, KestrelUiTest::CCoreFixture::kDeviceUser,
        KestrelUiTest::CCoreFixture::kDevicePassword, "");
    EXPECT_FALSE(device.IsEmpty()) << name;
    if (!device.IsEmpty())
    {
        Model()->AddDevice(device, false);
    }
    return device;
}

int CDeviceManageFixture::ProxyRow(const CHandle<CDevice>& device)
{
    QSortFilterProxyModel* proxy = Page()->ProxyModel();
    for (int row = 0; row < proxy->rowCount(); ++row)
    {
        // Proxy rows move with sorting and filtering, so the device is found through its source
        // row. A row number is good only until the next change of the list.
        if (Model()->GetDevice(proxy->mapToSource(proxy->index(row, 0))) == device)
        {
            return row;
        }
    }
    return -1;
}

void CDeviceManageFixture::SelectRows(const std::vector<int>& rows)
{
    QItemSelectionModel* selection = Page()->Form().m_pTreeView->selectionModel();
    // Rows are added to an emptied selection one by one, which leaves the last one current. An
    // empty list selects nothing.
    selection->clearSelection();
    for (int row : rows)
    {
        selection->setCurrentIndex(Page()->ProxyModel()->index(row, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

QStringList CDeviceManageFixture::ShownNames()
{
    QStringList names;
    QSortFilterProxyModel* proxy = Page()->ProxyModel();
    for (int row = 0; row < proxy->rowCount(); ++row)
    {
        names << proxy->index(row, 0).data().toString();
    }
    return names;
}

QStringList CDeviceManageFixture::Events() const
{
    QStringList texts;
    for (const QString& text : m_events.Texts())
    {
        texts << text;
    }
    return texts;
}

void CDeviceManageFixture::AnswerQuestions(bool yes)
{
    // Stands in for the question box: the text is kept in m_questions, and 1 or 0 is returned as
    // the answer. A later call replaces the answer but keeps the questions collected so far.
    CWarningDlg::SetAnswerProvider([this, yes](const QString&, const QString& text, bool) {
        m_questions << text;
        return yes ? 1 : 0;
    });
}

bool CDeviceManageFixture::LoginWith(const std::string& name, bool deviceManagement,
                                     const CHandle<CDevice>& configDevice)
{
    CUser* user = m_core.AddUser(name, 1);
    if (user == nullptr)
    {
        return false;
    }
    // The rights are emptied first, so the user ends with just those granted below. An empty
    // device handle means no right 100; any step that fails ends the call before the login.
    user->DelAllPermises();
    if (deviceManagement && !user->SetPermis(300, CUser::s_uNoneParam))
    {
        return false;
    }
    if (!configDevice.IsEmpty() && !user->SetPermis(100, configDevice->GetDeviceData().LSH))
    {
        return false;
    }
    return m_core.LoginAs(name);
}

void CDeviceManageFixture::LoadSetup(const std::string& children)
{
    const std::string path = KestrelTest::ProgramDir() + "/page-setup.xml";
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>" + children + "</Setup>\n").c_str());
    // Closing writes the buffered text to disk before the manager reads the file. The old
    // configuration is cleared first so no value of an earlier setup remains; empty children leave
    // a root element without settings.
    file.close();
    ClientConfigMgr* config = CSingleton<ClientConfigMgr>::Instance();
    config->Clear();
    ASSERT_TRUE(config->LoadConfigXml(QString::fromStdString(path)));
}
}  // namespace DeviceManageTest

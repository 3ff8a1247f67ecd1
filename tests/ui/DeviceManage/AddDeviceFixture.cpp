/*
 * Stages each add-device case and gives it helpers to drive the dialog and read the outcome.
 * Options describes the emulated devices, SetUp brings up the base fixture, the shared models and
 * a Setup.xml, and TearDown undoes this in the opposite direction. In between, a case opens a
 * dialog, fills it, confirms it and looks up the result through the model registry and the device
 * manager. Those are process-wide singletons, so whatever a case leaves in them would reach the
 * next one.
 */
#include "AddDeviceFixture.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstring>

#include "ClientConfigMgr.h"
#include "DeviceMgr.h"
#include "ModelManager.h"
#include "Singleton.h"
#include "TestSupport.h"
#include "ToolTip.h"

namespace AddDeviceTest {
namespace {
// Works on a value, so the caller may push the result onto the same device list that was searched.
// A name that matches nothing yields a default-constructed device carrying only the new identity,
// without an error.
devsim::SimDeviceConfig Copy(const devsim::SimConfig& config, const std::string& from, const std::string& name,
                             const std::string& serial)
{
    devsim::SimDeviceConfig device;
    for (const devsim::SimDeviceConfig& each : config.devices)
    {
        if (each.name == from)
        {
            device = each;
        }
    }
    device.name = name;
    device.serial = serial;
    device.ddnsName = name;
    // Port 0 asks for a free port, so the copy doesn't compete for its source's; cases read the
    // real one through Port().
    device.port = 0;
    device.script.clear();
    return device;
}
}  // namespace

KestrelUiTest::CCoreOptions CAddDeviceTest::Options() const
{
    KestrelUiTest::CCoreOptions options;
    options.devices = {"DVR-Lobby"};
    options.configure = [](devsim::SimConfig& config) {
        config.devices.push_back(Copy(config, "IPC-Gate", "ipc-server", "KX-TEST-SRV"));
        config.devices.push_back(Copy(config, "IPC-Gate", "ipc-ddns", "KX-TEST-DDNS"));
        devsim::SimDeviceConfig decoder = Copy(config, "IPC-Gate", "decoder", "KX-TEST-DEC");
        decoder.deviceType = 100;
        config.devices.push_back(decoder);
        devsim::SimDeviceConfig chinese = Copy(config, "IPC-Gate", "chinese", "KX-TEST-CN");
        chinese.language = 1;
        config.devices.push_back(chinese);
        devsim::SimDeviceConfig big = Copy(config, "DVR-Lobby", "DVR-70", "KX-TEST-70");
        big.analogChannels = 70;
        big.channelNames.clear();
        config.devices.push_back(big);
    };
    return options;
}

void CAddDeviceTest::SetUp()
{
    // Must come first: Port() below asks the emulator held by m_core for the resolver's port.
    BusinessTest::CBusinessTest::SetUp();
    CModelManager* registry = Kestrel::CSingleton<CModelManager>::Instance();
    // Init runs only when the registry has no device model, so models that already exist aren't
    // made a second time.
    if (registry->GetModel(CModelManager::MODEL_DEVICE) == nullptr)
    {
        registry->Init();
    }
    qKestrel::SetEventListLookup([this] { return &m_events; });
    const QString resolver = QString::number(Port("IPServer"));
    // arg() replaces both %1 markers: with the resolver on port 40001, IPServerPort and DDNSPort
    // both become 40001.
    LoadSetup(QStringLiteral("<VersionType><Value>0</Value></VersionType><IPServerPort><Value>%1</Value></"
                             "IPServerPort><DDNSPort><Value>%1</Value></DDNSPort><DDNSHost><Value>127.0.0.1</"
                             "Value></DDNSHost><DDNSHostEx><Value>localhost</Value></DDNSHostEx>")
                  .arg(resolver));
}

void CAddDeviceTest::TearDown()
{
    CAddDvrDialog::SetLddpPicker(nullptr);
    CAddDvrDialog::SetBatchWatcher(nullptr);
    // Deleting a null pointer does nothing, so a case that never showed a tip passes here too.
    delete CToolLabel::instance;
    Kestrel::CSingleton<ClientConfigMgr>::Instance()->Clear();
    Kestrel::CSingleton<CModelManager>::Instance()->Clear();
    BusinessTest::CBusinessTest::TearDown();
}

// The caller owns the dialog; held in a local of the case body, it is gone before TearDown clears
// the models. If activation times out the case is marked failed, but the dialog is still returned.
std::unique_ptr<CAddDvrDialog> CAddDeviceTest::Open(const Kestrel::CHandle<Kestrel::CDevice>& device)
{
    auto dialog = std::make_unique<CAddDvrDialog>(device, nullptr);
    dialog->SetTitle(device.IsEmpty() ? QStringLiteral("Add DVR") : QStringLiteral("Connection Settings"));
    dialog->SetConfirmBtnText(device.IsEmpty() ? QStringLiteral("Add") : QStringLiteral("Modify"));
    dialog->show();
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    return dialog;
}

void CAddDeviceTest::Fill(CAddDvrDialog& dialog, const char* nick, const char* address, const char* port,
                          const char* user, const char* password)
{
    const auto& form = dialog.Form();
    const std::pair<QLineEdit*, const char*> fields[] = {{form.m_pNickNameLEdit, nick},
                                                         {form.m_pIpLEdit, address},
                                                         {form.m_pPortLEdit, port},
                                                         {form.m_pUserNameLEdit, user},
                                                         {form.m_pPasswordLEdit, password}};
    // An empty text differs from a null one: it clears the field. setText emits textChanged but
    // not textEdited.
    for (const auto& [field, text] : fields)
    {
        if (text != nullptr)
        {
            field->setText(QString::fromUtf8(text));
        }
    }
}

void CAddDeviceTest::Confirm(CAddDvrDialog& dialog)
{
    // A real click, so a disabled button ignores it, as it would for a user.
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
}

QString CAddDeviceTest::Tip()
{
    return CToolTip::isVisible() ? CToolTip::text() : QString();
}

DeviceModel* CAddDeviceTest::Devices()
{
    // Null when the registry has no device model or holds another type under that key.
    return qobject_cast<DeviceModel*>(
        Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_DEVICE));
}

Kestrel::CHandle<Kestrel::CDevice> CAddDeviceTest::Find(const std::string& name)
{
    return Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->FindDevice(name);
}

UiLDDP_DEVICE_INFO CAddDeviceTest::Record(const char* address, int port, const char* serial)
{
    UiLDDP_DEVICE_INFO info;
    // Zeroing first keeps the texts terminated: strncpy copies at most size - 1 bytes, so a longer
    // address is cut and the last byte stays 0.
    memset(&info, 0, sizeof(info));
    strncpy(info.szIpv4Address, address, sizeof(info.szIpv4Address) - 1);
    strncpy(info.szSerialNumber, serial, sizeof(info.szSerialNumber) - 1);
    info.iPort = port;
    info.byFilled = 1;
    return info;
}

// The children go in unescaped, so they must be well-formed XML. A failed ASSERT leaves only this
// function; the caller runs on.
void CAddDeviceTest::LoadSetup(const QString& children)
{
    const QString path = QString::fromStdString(KestrelTest::ProgramDir() + "/add-device-setup.xml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>" + children + "</Setup>\n").toUtf8());
    // Closing flushes the buffered text to disk before the loader opens the same path.
    file.close();
    ClientConfigMgr* config = Kestrel::CSingleton<ClientConfigMgr>::Instance();
    config->Clear();
    ASSERT_TRUE(config->LoadConfigXml(path));
}
}  // namespace AddDeviceTest

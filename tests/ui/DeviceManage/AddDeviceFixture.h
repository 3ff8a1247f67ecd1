#pragma once
// The add-device tests: the core with the demo DVR added, further emulated devices free to add
// (encoders, a decoder, a device of another language), the shared models made, Setup.xml pointing
// the IP-server and DDNS modes at the emulator's resolver, and every seam a test set put back.

#include <QString>
#include <QStringList>

#include <memory>
#include <string>

#include "AddDvrDialog.h"
#include "BusinessTestSupport.h"
#include "DeviceModel.h"
#include "UiLddpDeviceInfo.h"

namespace AddDeviceTest {
class CAddDeviceTest : public BusinessTest::CBusinessTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override;
    void SetUp() override;
    void TearDown() override;

    // A shown, active dialog for the device (empty: an add dialog).
    std::unique_ptr<CAddDvrDialog> Open(const Kestrel::CHandle<Kestrel::CDevice>& device = {});
    // Types the fields of the device page (a null text leaves the field).
    static void Fill(CAddDvrDialog& dialog, const char* nick, const char* address, const char* port,
                     const char* user = "admin", const char* password = "Demo12345");
    static void Confirm(CAddDvrDialog& dialog);
    // The tool tip shown now; empty when none is visible.
    static QString Tip();

    uint16_t Port(const std::string& device) { return m_core.Sim().Port(device); }
    static DeviceModel* Devices();
    // The client's device of that name; empty when there is none.
    static Kestrel::CHandle<Kestrel::CDevice> Find(const std::string& name);
    // A discovery record of an address and port.
    static UiLDDP_DEVICE_INFO Record(const char* address, int port, const char* serial = "");
    // Replaces the loaded Setup.xml settings by a file with these root children.
    static void LoadSetup(const QString& children);
};
}  // namespace AddDeviceTest

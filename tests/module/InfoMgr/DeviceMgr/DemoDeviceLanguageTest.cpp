// The demo devices serve both simplified Chinese editions: the Chinese edition ("Translator" 1)
// takes DVR-Lobby, which speaks Chinese and English, and refuses the English-only cameras; the
// standard edition in Chinese (13) takes them all.
#include <QFile>
#include <QString>

#include "ClientConfigMgr.h"
#include "DeviceFixture.h"
#include "DevSimConfig.h"

using namespace Kestrel;
using namespace devicetest;

namespace {
// Runs the device fixture with the demo devices in place of its own list, once for each Translator
// value. The value is loaded into the shared client configuration, which is cleared again
// afterwards.
class DemoDeviceLanguageTest : public DeviceFixture, public ::testing::WithParamInterface<int>
{
protected:
    void AddDevices(devsim::SimConfig& config) override
    {
        std::string error;
        ASSERT_TRUE(
            devsim::LoadConfigFile(KestrelTest::SourceDir() + "/tools/devsim/demo/devices.json", &config, &error))
            << error;
        devsim::MakeQuietAndEphemeral(config);
    }

    void SetUp() override
    {
        const QString path = QString::fromStdString(KestrelTest::ProgramDir() + "/language-setup.xml");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup><Translator><Value>%1</Value>"
                                  "</Translator></Setup>\n")
                       .arg(GetParam())
                       .toUtf8());
        // Closed before the load, so that the whole text is on disk when LoadConfigXml opens the
        // same path.
        file.close();
        Config()->Clear();
        ASSERT_TRUE(Config()->LoadConfigXml(path));
        // Comes last so that the language setting is in place before the managers start and a
        // device logs in.
        DeviceFixture::SetUp();
    }

    void TearDown() override
    {
        DeviceFixture::TearDown();
        // The configuration is a singleton; without this the Translator value would carry over
        // into later tests of the same process.
        Config()->Clear();
    }

    static ClientConfigMgr* Config() { return CSingleton<ClientConfigMgr>::Instance(); }

    // Logs in through a temporary entry and returns 0 or the error code, which is read before the
    // entry is deleted. An entry that could not be created gives all ones, so that it is not taken
    // for a successful login.
    uint64_t LoginError(const std::string& sim)
    {
        CHandle<CDevice> device = Mgr()->CreateDeviceByIP(sim, "127.0.0.1", Port(sim), "admin", "Demo12345", "");
        if (device.IsEmpty())
        {
            ADD_FAILURE() << sim << " not created";
            return ~0ull;
        }
        const bool logged = device->Login();
        const uint64_t error = logged ? 0 : device->GetLastErrorCode();
        Mgr()->Delete(device);
        return error;
    }
};

TEST_P(DemoDeviceLanguageTest, TheDvrServesBothEditionsAndTheCamerasOnlyTheStandardOne)
{
    EXPECT_EQ(0u, LoginError("DVR-Lobby"));
    EXPECT_EQ(GetParam() == 1 ? ClientCode(CDevice::ERR_LANGUAGE) : 0u, LoginError("IPC-Gate"));
}

// Names each case after its value, so a failure shows at once which edition it concerns.
INSTANTIATE_TEST_SUITE_P(Translator, DemoDeviceLanguageTest, ::testing::Values(1, 13),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });
}  // namespace

/*
 * Feeds small Setup.xml files through ClientConfigMgr into ApplySetupSettings and compares the
 * process-wide discovery settings with the expected ones. Each row starts from known settings,
 * writes its own file, applies it and reads the settings back. The settings outlive a test, so
 * they are put back to their defaults at the end.
 */
#include <QFile>
#include <QTest>

#include "ClientConfigMgr.h"
#include "DialogTestSupport.h"
#include "LddpDialogFixture.h"
#include "LddpSettings.h"
#include "LddpSetupSettings.h"
#include "PushButton.h"
#include "TestSupport.h"

namespace LddpTest {
namespace {
// Wraps the given elements in a Setup root and loads the result. The text is inserted as it
// stands, so it must be well-formed XML. False means that the file could not be opened or that the
// configuration refused it.
bool Load(ClientConfigMgr& config, const QString& children)
{
    // The rows share one path; Truncate makes sure that nothing of a longer earlier file is left
    // behind the new text.
    const QString path = QString::fromStdString(KestrelTest::ProgramDir() + "/lddp-setup.xml");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        return false;
    }
    file.write(("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>" + children + "</Setup>\n").toUtf8());
    // Closing flushes the text to disk before the configuration manager opens the same path.
    file.close();
    return config.LoadConfigXml(path);
}
}  // namespace

// The discovery keys of Setup.xml: loopback targets and a period are taken; a refused key leaves
// the value it would replace; missing keys leave everything.
TEST(LddpSetupTest, KeysReachTheDiscoverySettings)
{
    struct Row
    {
        const char* name;
        const char* children;
        bool ok;
        const char* targets;  // "address:port,..." after the call
        int period;
    };
    // The two keys are judged separately. In "not_loopback" the address is refused but the period
    // still becomes 2000; in "period_too_short" the target is taken while 15000 stays.
    const Row rows[] = {
        {"none", "<Translator><Value>1</Value></Translator>", true, "127.0.0.1:0", 15000},
        {"both",
         "<LddpTargets><Value>127.0.0.1:7061, "
         "127.0.0.2:7161</Value></LddpTargets><LddpInquiryPeriodMs><Value>2000</Value></LddpInquiryPeriodMs>",
         true, "127.0.0.1:7061,127.0.0.2:7161", 2000},
        {"not_loopback",
         "<LddpTargets><Value>192.168.1.255:7061</Value></LddpTargets><LddpInquiryPeriodMs><Value>2000</Value></"
         "LddpInquiryPeriodMs>",
         false, "127.0.0.1:0", 2000},
        {"period_too_short",
         "<LddpTargets><Value>127.0.0.1:7061</Value></LddpTargets><LddpInquiryPeriodMs><Value>10</Value></"
         "LddpInquiryPeriodMs>",
         false, "127.0.0.1:7061", 15000},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        kxlddp::LddpSettings defaults;
        defaults.targets = {kxlddp::LddpTarget{"127.0.0.1", 0}};
        kxlddp::SetLddpSettings(defaults);
        ClientConfigMgr config;
        ASSERT_TRUE(Load(config, QString::fromLatin1(row.children)));
        QString error;
        EXPECT_EQ(KestrelLddp::ApplySetupSettings(config, &error), row.ok) << error.toStdString();
        // The error text must be filled exactly when the call reports a failure.
        EXPECT_EQ(error.isEmpty(), row.ok);
        const kxlddp::LddpSettings now = kxlddp::GetLddpSettings();
        std::string targets;
        for (const kxlddp::LddpTarget& t : now.targets)
        {
            targets += (targets.empty() ? "" : ",") + t.address + ":" + std::to_string(t.port);
        }
        EXPECT_EQ(targets, row.targets);
        EXPECT_EQ(now.inquiryPeriodMs, row.period);
    }
    kxlddp::SetLddpSettings(kxlddp::LddpSettings());
}

}  // namespace LddpTest

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "CustomConfigMgr.h"
#include "TestSupport.h"

namespace {
QByteArray Entry(const char* name, const QByteArray& text)
{
    return "<" + QByteArray(name) + ">" + text + "</" + name + ">";
}

QString WriteCustom(const QByteArray& entries)
{
    const QString path = ConfigTest::TestPath("custom/CustomizeTool.xml");
    ConfigTest::WriteBytes(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Custom>" + entries + "</Custom>\n");
    return path;
}

TEST(CustomConfig, ValuesAreBase64AndZeroOrNothingMeansUnset)
{
    struct Row
    {
        const char* name;
        QByteArray entries;
        QVariant expected;  // invalid: not set
    };
    const Row rows[] = {
        {"title", Entry("appname", QByteArray("Kestrel Pro").toBase64()), QVariant(QByteArray("Kestrel Pro"))},
        {"base64_of_zero", Entry("appname", "MA=="), QVariant()},
        {"empty", Entry("appname", ""), QVariant()},
        {"no_text", "<appname/>", QVariant()},
        {"not_base64", Entry("appname", "!!!!"), QVariant()},
        {"letter_case", Entry("AppName", QByteArray("x").toBase64()), QVariant()},
        {"first_stays", Entry("appname", "djE=") + Entry("appname", "MA=="), QVariant(QByteArray("v1"))},
        {"later_replaces", Entry("appname", "djE=") + Entry("appname", "djI="), QVariant(QByteArray("v2"))},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CCustomConfigMgr custom;
        EXPECT_TRUE(custom.LoadCustomXml(WriteCustom(row.entries)));
        const QVariant value = custom.GetCustomValue(CCustomConfigMgr::CUSTOM_APP_NAME);
        EXPECT_EQ(value.isValid(), row.expected.isValid());
        if (row.expected.isValid())
        {
            EXPECT_EQ(value.typeId(), QMetaType::QByteArray);
            EXPECT_EQ(value.toByteArray(), row.expected.toByteArray());
        }
    }
}

TEST(CustomConfig, KeysByName)
{
    CCustomConfigMgr custom;
    EXPECT_EQ(custom.GetCustomKey(QStringLiteral("logochnetu")), 1);
    EXPECT_EQ(custom.GetCustomKey(QStringLiteral("version")), 5);
    EXPECT_EQ(custom.GetCustomKey(QStringLiteral("maxmemry")), 15);
    EXPECT_EQ(custom.GetCustomKey(QStringLiteral("maxroadtrafficdevice")), 16);
    EXPECT_EQ(custom.GetCustomKey(QStringLiteral("maxmemory")), 0);
    EXPECT_FALSE(custom.GetCustomValue(CCustomConfigMgr::CUSTOM_NONE).isValid());
    EXPECT_FALSE(custom.GetCustomValue(CCustomConfigMgr::CUSTOM_MAX_USERS).isValid());
}

TEST(CustomConfig, ReadsTheProgramFolderAtConstruction)
{
    ConfigTest::WriteBytes(
        QString::fromStdString(KestrelTest::ProgramDir() + "/CustomizeTool.xml"),
        "<C>" + Entry("version", QByteArray("9.9").toBase64()) + Entry("unknown", QByteArray("x").toBase64()) + "</C>");
    CCustomConfigMgr custom;
    EXPECT_EQ(custom.GetCustomValue(CCustomConfigMgr::CUSTOM_VERSION).toByteArray(), QByteArray("9.9"));
    EXPECT_FALSE(custom.LoadCustomXml(ConfigTest::TestPath("none.xml")));
}
}  // namespace

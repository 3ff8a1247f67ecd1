#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTranslator>

#include <time.h>

#include <memory>

#include "ClientConfigMgr.h"
#include "ClientPropertyMgr.h"
#include "ConfigTestSupport.h"
#include "Singleton.h"
#include "TextCodec.h"
#include "TestSupport.h"
#include "TimingSupport.h"

namespace {
using ConfigTest::LoadSetup;

ClientConfigMgr* Config()
{
    return Kestrel::CSingleton<ClientConfigMgr>::Instance();
}

class SetupFileTest : public ::testing::Test
{
protected:
    void TearDown() override { Config()->Clear(); }

    static QString Value(int number)
    {
        const ClientConfig* config = Config()->GetClientConfig(number);
        return config != nullptr ? config->GetValue() : QStringLiteral("<none>");
    }
};

TEST_F(SetupFileTest, ValueIsFoundAtAnyDepthAndTheFirstKeyWins)
{
    LoadSetup(
        QStringLiteral("<!-- comment -->"
                       "<Translator><Group><Value>2</Value></Group><Value>9</Value></Translator>"
                       "<LogLevel><Value>3</Value></LogLevel>"
                       "<Translator><Value>5</Value></Translator>"
                       "<VersionType/>"));
    EXPECT_EQ(Value(ClientConfigMgr::CONFIG_TRANSLATOR), QStringLiteral("2"));
    EXPECT_EQ(Value(ClientConfigMgr::CONFIG_LOG_LEVEL), QStringLiteral("3"));
    // Without a "Value" the setting exists with an empty value, whose number is 0.
    ASSERT_NE(Config()->GetClientConfig(ClientConfigMgr::CONFIG_VERSION_TYPE), nullptr);
    EXPECT_EQ(Value(ClientConfigMgr::CONFIG_VERSION_TYPE), QString());
    EXPECT_EQ(Config()->GetClientConfig(ClientConfigMgr::CONFIG_VERSION_TYPE)->GetIntValue(), 0);
    EXPECT_EQ(Config()->GetClientConfig(ClientConfigMgr::CONFIG_DB_TOOL_NAME), nullptr);
}

const double kSlowdown = KestrelTest::kSanitizerSlowdown;

// The children are walked once: 100,000 settings load in a small part of a second of this
// thread's processor time (a walk that counts from the first child each time takes minutes).
TEST_F(SetupFileTest, AHundredThousandSettingsLoadInLinearTime)
{
    QByteArray text("<Settings>");
    text.reserve(4 << 20);
    for (int i = 0; i < 100000; ++i)
    {
        text += "<Item" + QByteArray::number(i) + "><Value>" + QByteArray::number(i) + "</Value></Item" +
                QByteArray::number(i) + ">";
    }
    text += "<DBToolName><Value>LastTool</Value></DBToolName></Settings>";
    const QString path = ConfigTest::TestPath("large-setup.xml");
    ConfigTest::WriteBytes(path, text);

    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    ASSERT_TRUE(Config()->LoadConfigXml(path));
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    const double seconds = static_cast<double>(end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) / 1e9;

    EXPECT_EQ(Config()->GetDBToolName(), QStringLiteral("LastTool"));
    ASSERT_NE(Config()->GetClientConfig(QStringLiteral("Item99999")), nullptr);
    EXPECT_EQ(Config()->GetClientConfig(QStringLiteral("Item99999"))->GetValue(), QStringLiteral("99999"));
    EXPECT_LT(seconds, 1.0 * kSlowdown);
    RecordProperty("load_cpu_seconds", std::to_string(seconds));
}

// A setup file that is a FIFO or a folder is refused at once instead of waiting for a writer.
TEST_F(SetupFileTest, OnlyARegularFileIsRead)
{
    const QString fifoPath = ConfigTest::TestPath("fifo-setup.xml");
    KestrelTest::CScopedFifo fifo(fifoPath.toStdString());
    ASSERT_TRUE(fifo.IsMade());
    EXPECT_FALSE(Config()->LoadConfigXml(fifoPath));
    EXPECT_FALSE(fifo.Released()) << "the reader waited for a writer";

    const QString folder = ConfigTest::TestPath("folder-setup.xml");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(Config()->LoadConfigXml(folder));
    EXPECT_EQ(Config()->GetClientConfig(ClientConfigMgr::CONFIG_TRANSLATOR), nullptr);
}

TEST_F(SetupFileTest, KeyNumbers)
{
    EXPECT_EQ(Config()->GetKey(0), QStringLiteral("Translator"));
    EXPECT_EQ(Config()->GetKey(1), QStringLiteral("LogLevel"));
    EXPECT_EQ(Config()->GetKey(2), QStringLiteral("VersionType"));
    EXPECT_EQ(Config()->GetKey(3), QStringLiteral("DBToolName"));
    EXPECT_EQ(Config()->GetKey(4), QString());
    EXPECT_EQ(Config()->GetKey(-1), QString());
    LoadSetup(QStringLiteral("<Translator><Value>1</Value></Translator>"));
    EXPECT_EQ(Config()->GetClientConfig(4), nullptr);
}

TEST_F(SetupFileTest, DatabaseToolName)
{
    LoadSetup(QString());
    EXPECT_EQ(Config()->GetDBToolName(), QStringLiteral("RevUziApp"));
    LoadSetup(QStringLiteral("<DBToolName><Value></Value></DBToolName>"));
    EXPECT_EQ(Config()->GetDBToolName(), QString());
    LoadSetup(QStringLiteral("<DBToolName><Value>OtherTool</Value></DBToolName>"));
    EXPECT_EQ(Config()->GetDBToolName(), QStringLiteral("OtherTool"));
}

TEST_F(SetupFileTest, MissingFileAddsNothingAndASecondLoadAppends)
{
    EXPECT_FALSE(Config()->LoadConfigXml(ConfigTest::TestPath("no-Setup.xml")));
    EXPECT_EQ(Config()->GetClientConfig(0), nullptr);
    EXPECT_EQ(Config()->GetDeviceCodec()->Name(), QByteArray("GBK"));

    LoadSetup(QStringLiteral("<Translator><Value>3</Value></Translator>"));
    ConfigTest::WriteBytes(ConfigTest::TestPath("second.xml"),
                           "<S><Translator><Value>4</Value></Translator><LogLevel><Value>2</Value></LogLevel></S>");
    EXPECT_TRUE(Config()->LoadConfigXml(ConfigTest::TestPath("second.xml")));
    EXPECT_EQ(Value(0), QStringLiteral("3"));
    EXPECT_EQ(Value(1), QStringLiteral("2"));
}

TEST_F(SetupFileTest, CipherKeyAndVectorSettings)
{
    LoadSetup(QString());
    EXPECT_EQ(Config()->GetAesKey(), QByteArray("tofu8@grendaler!"));
    EXPECT_EQ(Config()->GetAesVector(), QByteArray("4216303742163037"));
    LoadSetup(
        QStringLiteral("<AesKey><Value>0123456789abcdef</Value></AesKey>"
                       "<AesVector><Value>fedcba9876543210</Value></AesVector>"));
    EXPECT_EQ(Config()->GetAesKey(), QByteArray("0123456789abcdef"));
    EXPECT_EQ(Config()->GetAesVector(), QByteArray("fedcba9876543210"));
}

// Language types against a resource folder of this test's own.
class LanguageTest : public SetupFileTest
{
protected:
    LanguageTest() : m_programDir(KestrelTest::ProgramDir() + "/lang/bin") {}

    // Every client translation and the Simplified Chinese toolkit catalogue, as valid .qm files.
    void SetUp() override
    {
        QDir(Translations()).removeRecursively();
        QDir().mkpath(Translations());
        for (const char* suffix : {"en", "zh", "gr", "du", "cz", "sl", "fr", "it", "ru", "ko", "th", "zh_TW"})
        {
            Put(QStringLiteral("Kestrel_%1.qm").arg(QLatin1String(suffix)));
        }
        Put(QStringLiteral("qt_zh_CN.qm"));
    }

    static QString Translations()
    {
        return QString::fromStdString(KestrelTest::ProgramDir() + "/lang/Resources/translations/");
    }

    // An empty catalogue: the smallest file the translator loads.
    static void Put(const QString& name)
    {
        static const QByteArray kEmptyCatalogue =
            QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddda700000005656e5f555388000000020101");
        ConfigTest::WriteBytes(Translations() + name, kEmptyCatalogue);
    }

    static void Remove(const QString& name) { QFile::remove(Translations() + name); }

    int CurrentType(const ClientPropertyMgr& languages)
    {
        const ClientLanguageProperty* property = languages.GetClientCurLanguageProperty();
        return property != nullptr ? property->GetKey() : -100;
    }

    ConfigTest::ScopedProgramDir m_programDir;
};

TEST_F(LanguageTest, TheSettingsChooseTheType)
{
    ClientPropertyMgr languages;
    struct Row
    {
        const char* name;
        const char* settings;
        int type;
    };
    const Row rows[] = {
        {"no_settings", "", 12},
        {"greek_standard", "<Translator><Value>2</Value></Translator>", 14},
        {"greek_rebranded", "<Translator><Value>2</Value></Translator><VersionType><Value>1</Value></VersionType>", 2},
        {"direct_type", "<Translator><Value>13</Value></Translator><VersionType><Value>1</Value></VersionType>", 13},
        {"beyond_the_types", "<Translator><Value>24</Value></Translator>", 0},
        {"negative", "<Translator><Value>-1</Value></Translator>", 0},
        {"not_a_number", "<Translator><Value>abc</Value></Translator>", 12},
        {"traditional_chinese", "<Translator><Value>11</Value></Translator><VersionType><Value>7</Value></VersionType>",
         11},
    };
    for (const Row& row : rows)
    {
        LoadSetup(QString::fromLatin1(row.settings));
        EXPECT_EQ(CurrentType(languages), row.type) << row.name;
    }
}

TEST_F(LanguageTest, EveryLanguageGetsItsLocale)
{
    ClientPropertyMgr languages;
    const QLocale expected[12] = {
        QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Chinese, QLocale::China),
        QLocale(QLocale::Greek, QLocale::Greece),         QLocale(QLocale::Dutch, QLocale::Netherlands),
        QLocale(QLocale::Czech, QLocale::Czechia),        QLocale(QLocale::Slovak, QLocale::Slovakia),
        QLocale(QLocale::French, QLocale::France),        QLocale(QLocale::Italian, QLocale::Italy),
        QLocale(QLocale::Russian, QLocale::Russia),       QLocale(QLocale::Korean, QLocale::SouthKorea),
        QLocale(QLocale::Thai, QLocale::Thailand),        QLocale(QLocale::Chinese, QLocale::Taiwan),
    };
    for (int type = 0; type < ClientPropertyMgr::LANGUAGE_COUNT; ++type)
    {
        const ClientLanguageProperty* property =
            languages.GetClientLanguageProperty(static_cast<ClientPropertyMgr::LanguageType>(type));
        ASSERT_NE(property, nullptr) << type;
        EXPECT_EQ(property->GetLocale(), expected[type % 12]) << type;
        EXPECT_NE(property->GetTranslator(), nullptr);
        EXPECT_NE(property->GetQtTranslator(), nullptr);
    }
}

TEST_F(LanguageTest, MissingTranslationDropsItsLanguage)
{
    Remove(QStringLiteral("Kestrel_gr.qm"));
    ClientPropertyMgr languages;
    EXPECT_EQ(languages.GetClientLanguageProperty(ClientPropertyMgr::LANGUAGE_GREEK), nullptr);
    EXPECT_EQ(languages.GetClientLanguageProperty(ClientPropertyMgr::LANGUAGE_GREEK_STANDARD), nullptr);
    EXPECT_NE(languages.GetClientLanguageProperty(ClientPropertyMgr::LANGUAGE_DUTCH_STANDARD), nullptr);
    LoadSetup(QStringLiteral("<Translator><Value>2</Value></Translator>"));
    EXPECT_EQ(CurrentType(languages), 0);
}

TEST_F(LanguageTest, SimplifiedChineseNeedsTheToolkitCatalogue)
{
    Remove(QStringLiteral("qt_zh_CN.qm"));
    ClientPropertyMgr languages;
    EXPECT_EQ(languages.GetClientLanguageProperty(ClientPropertyMgr::LANGUAGE_CHINESE), nullptr);
    EXPECT_EQ(languages.GetClientLanguageProperty(ClientPropertyMgr::LANGUAGE_CHINESE_STANDARD), nullptr);
    // Other toolkit catalogues are optional.
    EXPECT_NE(languages.GetClientLanguageProperty(ClientPropertyMgr::LANGUAGE_THAI), nullptr);
    LoadSetup(QStringLiteral("<Translator><Value>1</Value></Translator>"));
    EXPECT_EQ(CurrentType(languages), 0);
}

TEST_F(LanguageTest, EnglishStaysWithoutAnyFile)
{
    QDir(Translations()).removeRecursively();
    ClientPropertyMgr languages;
    EXPECT_NE(languages.GetClientLanguageProperty(ClientPropertyMgr::LANGUAGE_ENGLISH), nullptr);
    EXPECT_NE(languages.GetClientLanguageProperty(ClientPropertyMgr::LANGUAGE_ENGLISH_STANDARD), nullptr);
    EXPECT_EQ(languages.GetClientLanguageProperty(ClientPropertyMgr::LANGUAGE_FRENCH), nullptr);
    LoadSetup(QStringLiteral("<Translator><Value>6</Value></Translator>"));
    EXPECT_EQ(CurrentType(languages), 0);
    languages.Clear();
    EXPECT_EQ(languages.GetClientCurLanguageProperty(), nullptr);
}

TEST(LanguageProperty, OwnsItsTranslators)
{
    QPointer<QTranslator> first = new QTranslator();
    QPointer<QTranslator> second = new QTranslator();
    {
        ClientLanguageProperty property;
        property.SetTranslator(first);
        property.SetTranslator(first);  // the same one: kept
        EXPECT_FALSE(first.isNull());
        property.SetQtTranslator(second);
        delete second.data();  // deleted elsewhere: the property sees null
        EXPECT_EQ(property.GetQtTranslator(), nullptr);
    }
    EXPECT_TRUE(first.isNull());
}

// The build stages every language where the program looks for it.
TEST(StagedTranslations, EveryLanguageLoadsFromTheBuild)
{
    ConfigTest::ScopedProgramDir staged(KESTREL_CONFIG_STAGED_DIR);
    ClientPropertyMgr languages;
    for (int type = 0; type < ClientPropertyMgr::LANGUAGE_COUNT; ++type)
    {
        if (type % 12 == ClientPropertyMgr::LANGUAGE_CHINESE &&
            !QFile::exists("/usr/share/qt6/translations/qt_zh_CN.qm"))
        {
            continue;  // without the toolkit's catalogue the build cannot stage it
        }
        EXPECT_NE(languages.GetClientLanguageProperty(static_cast<ClientPropertyMgr::LanguageType>(type)), nullptr)
            << type;
    }
}
}  // namespace

#include <gtest/gtest.h>

#include <vector>

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "RevUziVersion.h"
#include "StringCast.h"
#include "TestSupport.h"

namespace {
using Kestrel::CRevUziVersion;

std::string Text(const CRevUziVersion& version)
{
    return version.ToString();
}

TEST(RevUziVersionTest, FromInteger)
{
    struct Row
    {
        int value;
        const char* version;
    };
    const Row rows[] = {
        {100019999, "1.0.1.9999"},
        {100010000, "1.0.1.0"},
        {100009999, "1.0.0.9999"},
        {102030004, "1.2.30.4"},
        {2147483647, "21.47.483.647"},
        {-5, "0.0.0.0"},
        {0, "0.0.0.0"},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(row.version, Text(CRevUziVersion(row.value))) << row.value;
    }
}

TEST(RevUziVersionTest, FromText)
{
    struct Row
    {
        const char* text;
        const char* version;
    };
    const Row rows[] = {
        {"1.2.3.4", "1.2.3.4"},     {"1.0.99.9999", "1.0.99.9999"},   {"1.0.100.0", "0.0.0.0"},
        {"1.5.1000.0", "0.0.0.0"},  {"21.0.0.0", "0.0.0.0"},          {"1.2.3", "0.0.0.0"},
        {"1..2.3.4", "1.2.3.4"},    {"1.2.3.4.5", "1.2.3.4"},         {"", "0.0.0.0"},
        {"1.0.0.10000", "0.0.0.0"}, {"1.99.999.999", "1.99.999.999"},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(row.version, Text(CRevUziVersion(std::string(row.text)))) << row.text;
    }
}

TEST(RevUziVersionTest, Ordering)
{
    EXPECT_LT(CRevUziVersion(std::string("1.0.1.9999")), CRevUziVersion(std::string("1.2.0.0")));
    EXPECT_LT(CRevUziVersion(std::string("1.2.30.4")), CRevUziVersion(std::string("1.2.31.0")));
    EXPECT_LT(CRevUziVersion(std::string("1.99.999.999")), CRevUziVersion(std::string("2.0.0.0")));
    EXPECT_EQ(CRevUziVersion(102030004), CRevUziVersion(std::string("1.2.30.4")));
    EXPECT_FALSE(CRevUziVersion(5) < CRevUziVersion(5));
}

TEST(StringCastTest, Conversions)
{
    std::vector<int> numbers;
    Kestrel::StringToArray(numbers, ",1,,22,333,", ',');
    EXPECT_EQ((std::vector<int>{1, 22, 333}), numbers);
    Kestrel::StringToArray(numbers, "", ',');
    EXPECT_TRUE(numbers.empty());
    EXPECT_EQ(42, Kestrel::ConvertFromString<int>(" 42abc"));
    EXPECT_EQ("two", Kestrel::ConvertFromString<std::string>(" two words"));
    EXPECT_EQ(0, Kestrel::ConvertFromString<int>("abc"));
    EXPECT_EQ("-7", Kestrel::StringCast<int>(-7));
    EXPECT_EQ("2.5", Kestrel::StringCast<double>(2.5));
    EXPECT_EQ("7.65432e+06", Kestrel::StringCast<double>(7654321.0));
}

class VersionFileTest : public ::testing::Test
{
protected:
    void SetUp() override { KestrelTest::InstallTemplate(); }
    std::string Path(const char* name) { return KestrelTest::ProgramDir() + "/" + name; }
};

TEST_F(VersionFileTest, MissingFileGivesNoVersionAndLeavesAnEmptyFile)
{
    std::string path = Path("missing.db");
    Kestrel::CRevUziParser::m_strLastErrorMsg.clear();
    EXPECT_EQ("0.0.0.0", Text(Kestrel::CRevUziParser::GetVersion(path)));
    EXPECT_NE(std::string::npos, Kestrel::CRevUziParser::m_strLastErrorMsg.find("no such table"));
    EXPECT_TRUE(KestrelTest::FileExists(path));
    Kestrel::CDBApp app;
    EXPECT_EQ(-1, app.GetDBVersion(path));
    EXPECT_EQ(Kestrel::CErrorMgr::CreateErrorCode(1, 0, 0x10004), app.GetLastErrorCode());
    EXPECT_FALSE(app.m_strErrorMsg.empty());
}

TEST_F(VersionFileTest, NoDefaultsRowAndNullVersion)
{
    std::string path = Path("rows.db");
    std::remove(path.c_str());
    {
        Kestrel::CSQLite3Conn conn;
        conn.Open(path);
        conn.Execute("CREATE TABLE TCfg_SystemParam (ConfigType INTEGER, DatabaseVersion INTEGER)");
        conn.Execute("INSERT INTO TCfg_SystemParam VALUES (1, 100020000)");
    }
    EXPECT_EQ("0.0.0.0", Text(Kestrel::CRevUziParser::GetVersion(path)));
    EXPECT_EQ("no datas in TCfg_SystemParam table.", Kestrel::CRevUziParser::m_strLastErrorMsg);
    Kestrel::CDBApp app;
    EXPECT_EQ(-1, app.GetDBVersion(path));
    EXPECT_EQ("no datas in TCfg_SystemParam table.", app.m_strErrorMsg);
    {
        Kestrel::CSQLite3Conn conn;
        conn.Open(path);
        conn.Execute("INSERT INTO TCfg_SystemParam VALUES (0, NULL)");
    }
    EXPECT_EQ("0.0.0.0", Text(Kestrel::CRevUziParser::GetVersion(path)));
    EXPECT_EQ(0, app.GetDBVersion(path));
}

TEST_F(VersionFileTest, TemplateIsAboveEveryConversionThreshold)
{
    Kestrel::CDBApp app;
    int version = app.GetDBVersion(KestrelTest::TemplatePath());
    EXPECT_GT(version, 100019999);
    CRevUziVersion parsed = Kestrel::CRevUziParser::GetVersion(KestrelTest::TemplatePath());
    EXPECT_EQ(CRevUziVersion(version), parsed);
    EXPECT_FALSE(parsed.IsNull());
}
}  // namespace

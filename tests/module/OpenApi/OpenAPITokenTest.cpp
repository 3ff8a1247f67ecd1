#include <gtest/gtest.h>

#include <string>

#include "BaseProcess.h"
#include "CloudTestSupport.h"
#include "Encrypt.h"
#include "OpenAPISettings.h"
#include "OpenAPITokenMgr.h"
#include "OpenApiTokenProcess.h"

namespace KestrelTest {
namespace {
using Kestrel::COpenAPITokenMgr;

const std::string kArea = "https://127.0.0.1:4443";

struct StoredRow
{
    int lsh = -1;
    std::string token;
    std::string area;
    std::string user;
    int areaId = 0;
    long long expire = 0;
};

int CountTables()
{
    int count = -1;
    Kestrel::CBaseProcess::Query(
        "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'TInfo_OpenApiToken';", {},
        [&](const Kestrel::CSQLite3Recordset& rs) { count = rs.GetInt(0); });
    return count;
}

std::vector<StoredRow> Rows()
{
    std::vector<StoredRow> rows;
    if (CountTables() == 0)
    {
        return rows;
    }
    Kestrel::CBaseProcess::Query("SELECT * FROM TInfo_OpenApiToken;", {}, [&](const Kestrel::CSQLite3Recordset& rs) {
        StoredRow row;
        row.lsh = rs.GetInt(0);
        row.token = rs.GetString(1);
        row.area = rs.GetString(2);
        row.user = rs.GetString(3);
        row.areaId = rs.GetInt(4);
        row.expire = rs.GetInt64(5);
        rows.push_back(row);
    });
    return rows;
}

std::string Decoded(const std::string& stored)
{
    std::string plain;
    EXPECT_TRUE(Encrypt::AESBase64Decode(plain, stored));
    return plain;
}

class OpenAPITokenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallCloudDatabase();
        Kestrel::SetOpenAPISettings(CloudSettings(kArea));
    }
    void TearDown() override { Kestrel::SetOpenAPISettings(Kestrel::tagOpenAPISettings()); }
};

TEST_F(OpenAPITokenTest, EmptyTableMeansSignedOut)
{
    COpenAPITokenMgr tokens;
    EXPECT_FALSE(tokens.IsTokenValid());
    std::string token = "x";
    std::string area = "y";
    long expire = 5;
    tokens.GetToken(token, area, expire);
    EXPECT_EQ("", token);
    EXPECT_EQ("", area);
    EXPECT_EQ(0, expire);
}

TEST_F(OpenAPITokenTest, SetTwiceKeepsOneEncryptedRowAndLoadsAtRestart)
{
    {
        COpenAPITokenMgr tokens;
        ASSERT_TRUE(tokens.SetToken("first", kArea, "alice", 3, 1000));
        const std::vector<StoredRow> first = Rows();
        ASSERT_EQ(1u, first.size());
        ASSERT_TRUE(tokens.SetToken("second-token", kArea + "/it's", "bob", 4, 2000));
        const std::vector<StoredRow> rows = Rows();
        ASSERT_EQ(1u, rows.size());
        EXPECT_EQ(first[0].lsh, rows[0].lsh);
        EXPECT_NE("second-token", rows[0].token);
        EXPECT_EQ("second-token", Decoded(rows[0].token));
        EXPECT_NE("bob", rows[0].user);
        EXPECT_EQ("bob", Decoded(rows[0].user));
        EXPECT_EQ(kArea + "/it's", rows[0].area);
        EXPECT_EQ(4, rows[0].areaId);
        EXPECT_EQ(2000, rows[0].expire);
    }
    COpenAPITokenMgr restarted;
    EXPECT_TRUE(restarted.IsTokenValid());
    std::string token;
    std::string area;
    long expire = 0;
    restarted.GetToken(token, area, expire);
    EXPECT_EQ("second-token", token);
    EXPECT_EQ(kArea + "/it's", area);
    EXPECT_EQ(2000, expire);
    EXPECT_EQ("bob", restarted.GetUserName());
    EXPECT_EQ(4, restarted.GetAreaID());
}

TEST_F(OpenAPITokenTest, LongTextsAreCutInTheRowOnly)
{
    const std::string token(300, 't');
    const std::string user(70, 'u');
    {
        COpenAPITokenMgr tokens;
        ASSERT_TRUE(tokens.SetToken(token, kArea, user, 1, 1));
        std::string read;
        std::string area;
        long long expire = 0;
        EXPECT_TRUE(tokens.GetToken(read, area, expire));
        EXPECT_EQ(token, read);
        EXPECT_EQ(user, tokens.GetUserName());
    }
    COpenAPITokenMgr restarted;
    std::string read;
    std::string area;
    long expire = 0;
    restarted.GetToken(read, area, expire);
    EXPECT_EQ(token.substr(0, 256), read);
    EXPECT_EQ(user.substr(0, 64), restarted.GetUserName());
}

TEST_F(OpenAPITokenTest, DeleteKeepsUserAndRegionThenInsertsANewRow)
{
    COpenAPITokenMgr tokens;
    ASSERT_TRUE(tokens.SetToken("tok", kArea, "carol", 7, 99));
    const int firstKey = Rows().at(0).lsh;
    tokens.DeleteToken();
    EXPECT_FALSE(tokens.IsTokenValid());
    EXPECT_TRUE(Rows().empty());
    std::string token;
    std::string area;
    long expire = 1;
    tokens.GetToken(token, area, expire);
    EXPECT_EQ("", token);
    EXPECT_EQ("", area);
    EXPECT_EQ(0, expire);
    EXPECT_EQ("carol", tokens.GetUserName());
    EXPECT_EQ(7, tokens.GetAreaID());
    EXPECT_FALSE(COpenAPITokenMgr().IsTokenValid());

    ASSERT_TRUE(tokens.SetToken("tok2", kArea, "dave", 8, 100));
    const std::vector<StoredRow> rows = Rows();
    ASSERT_EQ(1u, rows.size());
    EXPECT_NE(firstKey, rows[0].lsh);
    EXPECT_TRUE(tokens.IsTokenValid());
}

TEST_F(OpenAPITokenTest, ForeignAreaDomainIsRefused)
{
    COpenAPITokenMgr tokens;
    for (const char* area : {"https://evil.example.com", "http://127.0.0.1:4443", "javascript:alert(1)", ""})
    {
        EXPECT_FALSE(tokens.SetToken("tok", area, "eve", 1, 1)) << area;
    }
    EXPECT_FALSE(tokens.IsTokenValid());
    EXPECT_TRUE(Rows().empty());
}

TEST_F(OpenAPITokenTest, StoredForeignAreaDomainIsNotLoaded)
{
    Kestrel::tagTokenData data;
    Kestrel::CopyToField(data.Token, "stolen");
    Kestrel::CopyToField(data.AreaDomain, "https://evil.example.com");
    Kestrel::CopyToField(data.UserName, "mallory");
    Kestrel::COpenApiTokenProcess::InsertInto(data);
    ASSERT_NE(-1, data.LSH);

    COpenAPITokenMgr tokens;
    EXPECT_FALSE(tokens.IsTokenValid());
    std::string token;
    std::string area;
    long expire = 0;
    tokens.GetToken(token, area, expire);
    EXPECT_EQ("", token);
    EXPECT_EQ("", area);
    // A new sign-in replaces that row rather than adding one.
    ASSERT_TRUE(tokens.SetToken("tok", kArea, "erin", 1, 1));
    const std::vector<StoredRow> rows = Rows();
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(data.LSH, rows[0].lsh);
    EXPECT_EQ(kArea, rows[0].area);
}

// Databases older than the table: reading does not create it, the first sign-in does.
TEST_F(OpenAPITokenTest, TableMadeByTheFirstSignIn)
{
    Kestrel::CBaseProcess::Execute("DROP TABLE IF EXISTS TInfo_OpenApiToken;");
    EXPECT_FALSE(COpenAPITokenMgr().IsTokenValid());
    COpenAPITokenMgr().DeleteToken();
    EXPECT_EQ(0, CountTables());
    COpenAPITokenMgr tokens;
    ASSERT_TRUE(tokens.SetToken("tok", kArea, "fred", 1, 1));
    EXPECT_EQ(1, CountTables());
    EXPECT_TRUE(COpenAPITokenMgr().IsTokenValid());
}

TEST_F(OpenAPITokenTest, TableClassSelectZeroesWhenEmpty)
{
    Kestrel::tagTokenData data;
    Kestrel::CopyToField(data.Token, "left over");
    data.LSH = 5;
    EXPECT_FALSE(Kestrel::COpenApiTokenProcess::Select(data));
    EXPECT_EQ(0, data.LSH);
    EXPECT_STREQ("", data.Token);
}
}  // namespace
}  // namespace KestrelTest

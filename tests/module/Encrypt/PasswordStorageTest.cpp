#include <gtest/gtest.h>

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "PasswordStorage.h"

namespace {
class PasswordStorageTest : public KestrelTest::DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        Kestrel::CBaseProcess::Execute("DROP TABLE IF EXISTS TSpecial1");
    }

    static void ReadRow(std::string& symbol1, int& size1, std::string& symbol2, int& size2)
    {
        Kestrel::CBaseProcess::Query("SELECT * FROM TSpecial1", {}, [&](const Kestrel::CSQLite3Recordset& rs) {
            symbol1 = rs.GetString(0);
            size1 = rs.GetInt(1);
            symbol2 = rs.GetString(2);
            size2 = rs.GetInt(3);
        });
    }
};

TEST_F(PasswordStorageTest, SymbolsAreBase64WithoutPadding)
{
    CSpencialTablePassword::CreateTable();
    CSpencialTablePassword::InsertInto("abc", "ab");
    std::string symbol1, symbol2;
    int size1 = -1, size2 = -1;
    ReadRow(symbol1, size1, symbol2, size2);
    EXPECT_EQ("YWJj", symbol1);
    EXPECT_EQ(3, size1);
    EXPECT_EQ("YWI", symbol2);
    EXPECT_EQ(2, size2);
    std::string user, password;
    ASSERT_TRUE(CSpencialTablePassword::Select(user, password));
    EXPECT_EQ("abc", user);
    EXPECT_EQ("ab", password);
}

TEST_F(PasswordStorageTest, StoredSizesAreNotTrusted)
{
    struct Row
    {
        const char* name;
        const char* symbol;
        int size;
        const char* value;
    };
    const Row rows[] = {
        {"empty", "", 0, ""},
        {"negative_size", "YWJj", -4, ""},
        {"size_shorter_than_text", "YWJj", 1, "a"},
        {"size_longer_than_text", "YWI", 40, ""},
        {"size_far_too_large", "YWJj", 1000000000, ""},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(row.value, CSpencialTablePassword::DecodeSymbol(row.symbol, row.size)) << row.name;
    }
}

TEST_F(PasswordStorageTest, TooLongValuesAreRefused)
{
    CSpencialTablePassword::CreateTable();
    CSpencialTablePassword::InsertInto(std::string(60, 'u'), "p");
    EXPECT_FALSE(CSpencialTablePassword::HasValues());
    CSpencialTablePassword::InsertInto(std::string(59, 'u'), "p");
    std::string user, password;
    ASSERT_TRUE(CSpencialTablePassword::Select(user, password));
    EXPECT_EQ(std::string(59, 'u'), user);
}

TEST_F(PasswordStorageTest, FirstStartCreatesTheTableAndSecondReadsIt)
{
    EXPECT_FALSE(CSpencialTablePassword::IsTableCreate());
    {
        Kestrel::CPasswordStorageMgr first;
    }
    ASSERT_TRUE(CSpencialTablePassword::IsTableCreate());
    EXPECT_EQ(1, KestrelTest::CountRows("TSpecial1"));
    std::string user = "x", password = "y";
    ASSERT_TRUE(CSpencialTablePassword::Select(user, password));
    EXPECT_EQ("", user);
    EXPECT_EQ("", password);

    Kestrel::CPasswordStorageMgr second;
    second.SetUserAndPassword("admin", "O'Neil pass");
    EXPECT_EQ(1, KestrelTest::CountRows("TSpecial1"));
    ASSERT_TRUE(CSpencialTablePassword::Select(user, password));
    EXPECT_EQ("admin", user);
    EXPECT_EQ("O'Neil pass", password);

    // A table without rows gets its empty row.
    Kestrel::CBaseProcess::Execute("DELETE FROM TSpecial1");
    Kestrel::CPasswordStorageMgr third;
    EXPECT_EQ(1, KestrelTest::CountRows("TSpecial1"));
}
}  // namespace

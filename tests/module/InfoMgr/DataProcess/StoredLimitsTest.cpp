// The limits of typed values: the declared types of the shipped schema, and the SQL condition
// evaluated by SQLite on values of every storage class at and past each limit.
#include <gtest/gtest.h>

#include <string>

#include "SQLite3Conn.h"
#include "StoredLimits.h"

namespace {
using Kestrel::StoredLimit;

// The limit depends on table and column as well as on the declared type. FileSize is a 64-bit
// value in the clip and snapshot tables but a 32-bit one under TInfo_Channel, and Param2 of
// TState_Module has no limit despite its VARCHAR(1024). The case of the type name does not matter,
// and a VARCHAR without a positive length sets no limit.
TEST(StoredLimitsTest, DeclaredTypesGiveTheirLimits)
{
    const struct
    {
        const char* table;
        const char* column;
        const char* declared;
        StoredLimit::Kind kind;
        int bytes;
    } rows[] = {
        {"TInfo_Channel", "ChannelNo", "INTEGER", StoredLimit::INTEGER_32, 0},
        {"TInfo_ClipFile", "FileSize", "INTEGER", StoredLimit::INTEGER_64, 0},
        {"TInfo_SnapshotFile", "FileSize", "integer", StoredLimit::INTEGER_64, 0},
        {"TInfo_Channel", "FileSize", "INTEGER", StoredLimit::INTEGER_32, 0},
        {"TInfo_Emap", "Scale", "REAL", StoredLimit::REAL, 0},
        {"TInfo_Channel", "Name", "VARCHAR(64)", StoredLimit::TEXT, 64},
        {"TCfg_SystemParam", "SyncTime", "varchar(8)", StoredLimit::TEXT, 8},
        {"TState_Module", "Param2", "VARCHAR(1024)", StoredLimit::ANY, 0},
        {"TState_Module", "Param1", "INTEGER", StoredLimit::INTEGER_32, 0},
        {"T", "C", "VARCHAR()", StoredLimit::ANY, 0},
        {"T", "C", "VARCHAR(0)", StoredLimit::ANY, 0},
        {"T", "C", "BLOB", StoredLimit::ANY, 0},
        {"T", "C", "", StoredLimit::ANY, 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string(row.table) + "." + row.column + " " + row.declared);
        const StoredLimit limit = Kestrel::LimitOfColumn(row.table, row.column, row.declared);
        EXPECT_EQ(limit.kind, row.kind);
        EXPECT_EQ(limit.textBytes, row.bytes);
    }
}

// The 32-bit range joins the signed and the unsigned one, from -2147483648 to 4294967295. Text is
// counted in bytes: three letters of two bytes each make 6 and exceed the limit of 4, two of them
// just fit. NULL has to pass for each kind tested with it, though a plain comparison with NULL
// would not be true in SQL.
TEST(StoredLimitsTest, ConditionHoldsExactlyForValuesTheRecordTakes)
{
    StoredLimit int32;
    int32.kind = StoredLimit::INTEGER_32;
    StoredLimit int64;
    int64.kind = StoredLimit::INTEGER_64;
    StoredLimit real;
    real.kind = StoredLimit::REAL;
    StoredLimit text4;
    text4.kind = StoredLimit::TEXT;
    text4.textBytes = 4;
    const struct
    {
        const char* name;
        // A reference to one of the limits above, which therefore have to stay alive as long as
        // the table of rows.
        const StoredLimit& limit;
        // Pasted into the INSERT as it stands, so the way it is written decides the storage class:
        // 2 is an integer, 1.5 a real, X'41' a blob, and 9e999 overflows to infinity.
        const char* value;  // SQL expression
        bool holds;
    } rows[] = {
        {"int_minus_one", int32, "-1", true},
        {"int_lowest", int32, "-2147483648", true},
        {"int_below_lowest", int32, "-2147483649", false},
        {"int_unsigned_highest", int32, "4294967295", true},
        {"int_past_32_bits", int32, "4294967296", false},
        {"int_real", int32, "1e308", false},
        {"int_fraction", int32, "3.5", false},
        {"int_text", int32, "'abc'", false},
        {"int_blob", int32, "X'01'", false},
        {"int_null", int32, "NULL", true},
        {"int64_large", int64, "9223372036854775807", true},
        {"int64_real", int64, "1e19", false},
        {"real_number", real, "1.5", true},
        {"real_whole", real, "2", true},
        {"real_largest", real, "1.7976931348623157e308", true},
        {"real_infinite", real, "9e999", false},
        {"real_text", real, "'x'", false},
        {"text_at_limit", text4, "'abcd'", true},
        {"text_past_limit", text4, "'abcde'", false},
        {"text_counted_in_bytes", text4, "'\xC3\xA4\xC3\xA4\xC3\xA4'", false},
        {"text_multibyte_at_limit", text4, "'\xC3\xA4\xC3\xA4'", true},
        {"text_blob", text4, "X'41'", false},
        {"text_null", text4, "NULL", true},
        {"text_empty", text4, "''", true},
    };
    Kestrel::CSQLite3Conn conn;
    conn.Open(":memory:");
    // The column has no declared type, so SQLite stores each value in its own class. A column
    // declared as INTEGER or TEXT would convert some of them before the condition saw them.
    conn.Execute("CREATE TABLE t (v);");
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        conn.Execute("DELETE FROM t;");
        conn.Execute(std::string("INSERT INTO t (v) VALUES (") + row.value + ");");
        Kestrel::CSQLite3Recordset rs;
        ASSERT_TRUE(conn.Execute("SELECT " + Kestrel::HoldsCondition("v", row.limit) + " FROM t;", rs));
        ASSERT_FALSE(rs.m_bEOF);
        EXPECT_EQ(rs.GetInt(0) == 1, row.holds);
    }
    // A limit left as constructed restricts nothing, and its condition is the constant 1 that does
    // not even name the column.
    StoredLimit any;
    EXPECT_EQ(Kestrel::HoldsCondition("v", any), "1");
}
}  // namespace

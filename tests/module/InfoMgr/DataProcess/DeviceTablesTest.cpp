/*
 * Sends devices, channels and presets through their data classes and compares what comes back with
 * what went in, using quotes, SQL fragments, non-ASCII text and long values. StoredText goes
 * around the data classes to the column itself, which shows where the stored form differs from the
 * one returned. The last test stays below the tables and checks how single parameters are bound.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "DeviceDataProcess.h"

namespace {
using namespace Kestrel;

using DeviceTablesTest = KestrelTest::DbTest;

// A stored text of column 0 for the row with the key.
std::string StoredText(const std::string& table, const std::string& column, uint32_t lsh)
{
    // SQLite cannot bind table or column names, so these are joined into the text and only the key
    // is a parameter. Without a matching row the result is empty.
    std::string text;
    CBaseProcess::Query("SELECT " + column + " FROM " + table + " WHERE LSH = ?", {lsh},
                        [&](const CSQLite3Recordset& rs) { text = rs.GetString(0); });
    return text;
}

TEST_F(DeviceTablesTest, DeviceRoundTrip)
{
    // An apostrophe, a text that would end the statement and empty the table if pasted in, and
    // multi-byte characters.
    const char* names[] = {"O'Hara", "x'); DELETE FROM TInfo_Device; --", "前门摄像机"};
    for (const char* name : names)
    {
        tagDeviceData device;
        CopyToField(device.Name, name);
        CopyToField(device.Address, "10.0.0.'1");
        CopyToField(device.UserName, "admin");
        CopyToField(device.UserPwd, std::string(64, 'p'));
        CopyToField(device.Identifier, std::string(256, 'I'));
        CopyToField(device.IDForLoginIPServer, "全角");
        device.LoginType = LoginType::IPServer;
        device.Port = 65535;
        device.ServerPort = 7071;
        device.InputChanNum = 4;
        CDeviceDataProcess::InsertInto(device);
        ASSERT_NE(static_cast<uint32_t>(-1), device.LSH) << name;

        // The user name is stored in another form than given, while the name on the next line is
        // stored unchanged.
        EXPECT_NE("admin", StoredText("TInfo_Device", "UserName", device.LSH));
        EXPECT_EQ(name, StoredText("TInfo_Device", "Name", device.LSH));

        tagDeviceData read;
        ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(read, device.LSH));
        // Compares every byte of the struct, including those behind the end of each text, so the
        // reader must leave unused space exactly as a newly filled record has it.
        EXPECT_EQ(0, std::memcmp(&device, &read, sizeof(device))) << name;
        // No stored row has the key 4294967295, so this excludes nothing and finds the device
        // itself.
        EXPECT_TRUE(CDeviceDataProcess::IsNameExistWithoutLSH(name, static_cast<unsigned>(-1)));
        EXPECT_FALSE(CDeviceDataProcess::IsNameExistWithoutLSH(name, device.LSH));
        EXPECT_TRUE(CDeviceDataProcess::IsAddressPortExistWithoutLSH("10.0.0.'1", 65535, device.LSH + 1));
        EXPECT_FALSE(CDeviceDataProcess::IsAddressPortExistWithoutLSH("10.0.0.'1", 65535, device.LSH));
        EXPECT_TRUE(CDeviceDataProcess::IsIdentifierExistWithoutLSH(std::string(256, 'I'), 0));

        CopyToField(read.UserPwd, "new'pass");
        read.DVRType = 42;
        CDeviceDataProcess::Update(read);
        tagDeviceData updated;
        ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(updated, device.LSH));
        EXPECT_STREQ("new'pass", updated.UserPwd);
        EXPECT_EQ(42, updated.DVRType);

        // All three devices share one address and port. Each must be gone before the next round,
        // or the check that excludes only the device's own key would find the earlier one.
        CDeviceDataProcess::DeleteByLSH(device.LSH);
        EXPECT_FALSE(CDeviceDataProcess::SelectByLSH(read, device.LSH));
        // A miss must also clear the record, which still held the values of the deleted row.
        EXPECT_EQ(0u, read.LSH);
        EXPECT_EQ(0, read.Port);
    }
    EXPECT_EQ(0, KestrelTest::CountRows("TInfo_Device"));
}

TEST_F(DeviceTablesTest, KeysAreNotRevivedAndAddressLookupMisses)
{
    tagDeviceData first;
    CDeviceDataProcess::InsertInto(first);
    CDeviceDataProcess::DeleteByLSH(first.LSH);
    tagDeviceData second;
    CDeviceDataProcess::InsertInto(second);
    // The deleted key was the highest. Reusing it would let an old reference point to a new
    // device.
    EXPECT_GT(second.LSH, first.LSH);
    unsigned int lsh = 5;
    EXPECT_FALSE(CDeviceDataProcess::SelectLSHByAddressPort(lsh, "nowhere", 1));
    // The miss replaces the marker 5 with 4294967295, so a caller never goes on with a stale key.
    EXPECT_EQ(static_cast<unsigned>(-1), lsh);
    CopyToField(second.Address, "cam.local");
    CDeviceDataProcess::Update(second);
    // The port was never set, so 8000 is the default of a new device record.
    EXPECT_TRUE(CDeviceDataProcess::SelectLSHByAddressPort(lsh, "cam.local", 8000));
    EXPECT_EQ(second.LSH, lsh);
    std::vector<tagDeviceData> rows;
    CDeviceDataProcess::SelectAll(rows);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(-1, rows[0].DVRType);
    EXPECT_EQ(1u, rows[0].StarChanNo);
    CDeviceDataProcess::DeleteAll();
    CDeviceDataProcess::SelectAll(rows);
    EXPECT_TRUE(rows.empty());
}

TEST_F(DeviceTablesTest, ACredentialThatDoesNotDecodeReadsEmpty)
{
    tagDeviceData device;
    CopyToField(device.UserName, "admin");
    CDeviceDataProcess::InsertInto(device);
    // An asterisk is not in the base64 alphabet, so decoding fails. The row must still be read,
    // with only this field empty.
    CBaseProcess::Execute("UPDATE TInfo_Device SET UserName = 'not*base64' WHERE LSH = ?", {device.LSH});
    tagDeviceData read;
    ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(read, device.LSH));
    EXPECT_STREQ("", read.UserName);
    // A longer text written by other means is cut to the field.
    CBaseProcess::Execute("UPDATE TInfo_Device SET Name = ? WHERE LSH = ?", {std::string(100, 'n'), device.LSH});
    ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(read, device.LSH));
    // Of the 100 characters 64 remain, and the field still ends in a terminator, which the
    // comparison with a std::string needs.
    EXPECT_EQ(std::string(64, 'n'), read.Name);
}

TEST_F(DeviceTablesTest, ChannelsAndCounts)
{
    // The nines are markers: with no channels for the device all three must be overwritten with 0.
    unsigned analog = 9, ip = 9, zero = 9;
    CChannelDataProcess::SelectChannelCount(analog, ip, zero, 3);
    EXPECT_EQ(0u, analog + ip + zero);
    {
        CDBTransaction transaction;
        // Type 0 occurs three times, type 1 twice and type 2 once, which gives the counts 3, 2 and
        // 1 below.
        for (int type : {0, 0, 1, 2, 1, 0})
        {
            tagChannelData channel;
            CopyToField(channel.Name, "Camera'01");
            channel.DeviceLSH = 3;
            channel.ChannelType = type;
            channel.ChannelNo = 1;
            CChannelDataProcess::InsertInto(channel);
            EXPECT_NE(static_cast<uint32_t>(-1), channel.LSH);
        }
        // Without this the guard would roll all six inserts back at the end of the block.
        transaction.Commit();
    }
    CChannelDataProcess::SelectChannelCount(analog, ip, zero, 3);
    EXPECT_EQ(3u, analog);
    EXPECT_EQ(2u, ip);
    EXPECT_EQ(1u, zero);
    std::vector<tagChannelData> rows;
    CChannelDataProcess::SelectByDeviceLSH(rows, 3);
    ASSERT_EQ(6u, rows.size());
    EXPECT_STREQ("Camera'01", rows[0].Name);
    EXPECT_EQ(static_cast<uint32_t>(-1), rows[0].NVRLSH);
    rows[0].NVRLSH = 2;
    CopyToField(rows[0].PicturePath, "/pics/a'b.jpg");
    CChannelDataProcess::Update(rows[0]);
    tagChannelData read;
    ASSERT_TRUE(CChannelDataProcess::SelectByLSH(read, rows[0].LSH));
    EXPECT_EQ(2u, read.NVRLSH);
    EXPECT_STREQ("/pics/a'b.jpg", read.PicturePath);
    CChannelDataProcess::DeleteByLSH(rows[0].LSH);
    EXPECT_FALSE(CChannelDataProcess::SelectByLSH(read, rows[0].LSH));
    CChannelDataProcess::DeleteByDeviceLSH(3);
    CChannelDataProcess::SelectByDeviceLSH(rows, 3);
    EXPECT_TRUE(rows.empty());
}

TEST_F(DeviceTablesTest, PresetsComeBackByNumber)
{
    {
        CDBTransaction transaction;
        // Inserted out of order and with 256, which does not fit in a byte. Sorting as text would
        // give 1, 256, 3, 5, so the expected 1, 3, 5, 256 needs numeric order.
        for (int number : {5, 1, 256, 3})
        {
            tagPresetData preset;
            preset.ChannelLSH = 8;
            preset.PresetNo = number;
            CPresetDataProcess::InsertInto(preset);
        }
        transaction.Commit();
    }
    std::vector<tagPresetData> rows;
    CPresetDataProcess::SeletByChannelLSH(rows, 8);
    ASSERT_EQ(4u, rows.size());
    EXPECT_EQ(1, rows[0].PresetNo);
    EXPECT_EQ(3, rows[1].PresetNo);
    EXPECT_EQ(5, rows[2].PresetNo);
    EXPECT_EQ(256, rows[3].PresetNo);
    CopyToField(rows[1].Name, "Gate's view");
    CPresetDataProcess::Update(rows[1]);
    CPresetDataProcess::SeletByChannelLSH(rows, 8);
    EXPECT_STREQ("Gate's view", rows[1].Name);
    CPresetDataProcess::DeleteByLSH(rows[1].LSH);
    CPresetDataProcess::SeletByChannelLSH(rows, 8);
    EXPECT_EQ(3u, rows.size());
    CPresetDataProcess::DeleteAll();
    EXPECT_EQ(0, KestrelTest::CountRows("TInfo_Preset"));
}

TEST_F(DeviceTablesTest, BoundStatementsExpandToTheGivenText)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3* db = CBaseProcess::GetSQLite3Conn()->m_pDB;
    ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, "SELECT LSH FROM TInfo_Device WHERE (Name = ? AND LSH != ?);", -1,
                                            &statement, nullptr));
    // SQLite numbers its parameters from 1, not from 0.
    CSQLParam("O'Hara").Bind(statement, 1);
    // The largest unsigned key is bound as -1, as the expanded text shows, so "exclude no row"
    // reads the same in SQL as in the code.
    CSQLParam(static_cast<uint32_t>(-1)).Bind(statement, 2);
    char* expanded = sqlite3_expanded_sql(statement);
    // The doubled quote belongs to SQLite's printed form only; the bound value has a single one.
    EXPECT_STREQ("SELECT LSH FROM TInfo_Device WHERE (Name = 'O''Hara' AND LSH != -1);", expanded);
    // The text comes from SQLite's allocator, so it must go back through sqlite3_free and not free
    // or delete.
    sqlite3_free(expanded);
    sqlite3_finalize(statement);
}
}  // namespace

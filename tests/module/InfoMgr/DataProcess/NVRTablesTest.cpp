#include <gtest/gtest.h>

#include <vector>

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "NVRDataProcess.h"

namespace {
using namespace Kestrel;

using NVRTablesTest = KestrelTest::DbTest;

TEST_F(NVRTablesTest, NVRRoundTripWithIPServerLogin)
{
    for (const char* name : {"Hall's NVR", "录像机 一"})
    {
        CNVRDataProcess::DeleteAll();
        tagNVRData nvr;
        CopyToField(nvr.Name, name);
        CopyToField(nvr.UserName, "admin");
        CopyToField(nvr.UserPwd, "pa'ss");
        CopyToField(nvr.IPServerAddr, "ipserver.local");
        CopyToField(nvr.IDForLoginIPServer, "NVR'01");
        CopyToField(nvr.Identifier, "SERIAL1");
        nvr.LoginType = LoginType::IPServer;
        CNVRDataProcess::InsertInto(nvr);
        ASSERT_NE(static_cast<uint32_t>(-1), nvr.LSH);
        std::vector<tagNVRData> rows;
        CNVRDataProcess::SelectAll(rows);
        ASSERT_EQ(1u, rows.size());
        EXPECT_EQ(nvr.LSH, rows[0].LSH);
        EXPECT_STREQ(name, rows[0].Name);
        EXPECT_STREQ("admin", rows[0].UserName);
        EXPECT_STREQ("pa'ss", rows[0].UserPwd);
        EXPECT_EQ(LoginType::IPServer, rows[0].LoginType);
        EXPECT_STREQ("ipserver.local", rows[0].IPServerAddr);
        EXPECT_STREQ("NVR'01", rows[0].IDForLoginIPServer);
        EXPECT_EQ(8000, rows[0].Port);

        EXPECT_FALSE(CNVRDataProcess::IsIdentifierExistWithoutLSH("SERIAL1", nvr.LSH));
        EXPECT_TRUE(CNVRDataProcess::IsIdentifierExistWithoutLSH("SERIAL1", nvr.LSH + 1));
        // A reported serial number is outside input too.
        EXPECT_FALSE(CNVRDataProcess::IsIdentifierExistWithoutLSH("x' OR '1'='1", nvr.LSH + 1));

        rows[0].Port = 9000;
        CopyToField(rows[0].Identifier, "SERIAL2");
        CNVRDataProcess::Update(rows[0]);
        CNVRDataProcess::SelectAll(rows);
        EXPECT_EQ(9000, rows[0].Port);
        EXPECT_STREQ("SERIAL2", rows[0].Identifier);
        CNVRDataProcess::Delete(nvr.LSH);
        CNVRDataProcess::SelectAll(rows);
        EXPECT_TRUE(rows.empty());
    }
}

TEST_F(NVRTablesTest, ServerRoundTrip)
{
    tagSMSData server;
    CopyToField(server.Name, "Relay's one");
    CopyToField(server.Address, "127.0.0.1");
    CSMSDataProcess::InsertInto(server);
    std::vector<tagSMSData> rows;
    CSMSDataProcess::SelectAll(rows);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(server.LSH, rows[0].LSH);
    EXPECT_STREQ("Relay's one", rows[0].Name);
    EXPECT_EQ(554, rows[0].Port);
    EXPECT_EQ(tagSMSData::PROTOCOL_DEFAULT, rows[0].Protocol);
    rows[0].Port = 8554;
    CSMSDataProcess::Update(rows[0]);
    CSMSDataProcess::SelectAll(rows);
    EXPECT_EQ(8554, rows[0].Port);
    CSMSDataProcess::Delete(server.LSH);
    CSMSDataProcess::SelectAll(rows);
    EXPECT_TRUE(rows.empty());
}

TEST_F(NVRTablesTest, AlarmGuardRows)
{
    std::vector<tagAlarmGuardData> rows;
    CAlarmGuardDataProcess::Select(rows);
    EXPECT_TRUE(rows.empty());
    tagAlarmGuardData device;
    device.DeviceLSH = 7;
    tagAlarmGuardData nvr;
    nvr.NVRLSH = 3;
    CAlarmGuardDataProcess::InsertInto(device);
    CAlarmGuardDataProcess::InsertInto(nvr);
    CAlarmGuardDataProcess::InsertInto(nvr);
    EXPECT_EQ(1, KestrelTest::CountRows("TInfo_AlarmGuard", "DeviceLSH = 7 AND NVRLSH = -1 AND DecoderLSH = -1"));
    CAlarmGuardDataProcess::Delete(nvr);
    CAlarmGuardDataProcess::Select(rows);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(7u, rows[0].DeviceLSH);
    EXPECT_EQ(static_cast<uint32_t>(-1), rows[0].NVRLSH);
}
}  // namespace

/*
 * Checks the two settings tables, system parameters and e-mail, by writing records and reading
 * them back. System parameters have a default row, which must stay untouched, and a customised row
 * that is inserted on the first update and changed on later ones. The e-mail table holds one row
 * at most. The two selects differ when their row is absent: system parameters come back filled
 * with zeros, e-mail settings with their default values.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "SystemParamDataProcess.h"

namespace {
using namespace Kestrel;

using SettingsTablesTest = KestrelTest::DbTest;

// Looks at the raw bytes, so padding between the fields has to be zero as well.
bool AllZero(const void* data, size_t size)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
    {
        if (bytes[i] != 0)
        {
            return false;
        }
    }
    return true;
}

TEST_F(SettingsTablesTest, AbsentCustomisedRowGivesTheZeroFilledRecord)
{
    tagSystemParamData row;
    EXPECT_FALSE(CSystemParamDataProcess::Select(row, tagSystemParamData::CONFIG_CUSTOMIZE));
    EXPECT_TRUE(AllZero(&row, sizeof(row)));
    tagSystemParamData defaults;
    ASSERT_TRUE(CSystemParamDataProcess::Select(defaults, tagSystemParamData::CONFIG_DEFAULT));
    EXPECT_EQ(tagSystemParamData::CONFIG_DEFAULT, defaults.ConfigType);
    EXPECT_STREQ("00:00:00", defaults.SyncTime);
    EXPECT_TRUE(defaults.EnableRuleShow);
}

TEST_F(SettingsTablesTest, CustomisedValuesInsertThenUpdate)
{
    tagSystemParamData defaults;
    ASSERT_TRUE(CSystemParamDataProcess::Select(defaults, tagSystemParamData::CONFIG_DEFAULT));
    tagSystemParamData row = defaults;
    CopyToField(row.VideoFile, "/data/O'Neil's video/");
    CopyToField(row.AlarmInputSoundFile, "/sounds/x'); DROP TABLE TCfg_SystemParam; --");
    row.LogRetentionTime = 7;
    row.IsAutoSyncTime = true;
    CopyToField(row.SyncTime, "03:30:00");
    row.PlaybackPriority = 1;
    row.Reserved15 = 12345;  // never written back
    // The record was copied from the default row and still carries CONFIG_DEFAULT. The row is
    // stored as the customised one all the same, which gives the second row counted below.
    CSystemParamDataProcess::UpdateCustomize(row);
    EXPECT_EQ(2, KestrelTest::CountRows("TCfg_SystemParam"));

    tagSystemParamData read;
    ASSERT_TRUE(CSystemParamDataProcess::Select(read, tagSystemParamData::CONFIG_CUSTOMIZE));
    EXPECT_EQ(tagSystemParamData::CONFIG_CUSTOMIZE, read.ConfigType);
    EXPECT_STREQ("/data/O'Neil's video/", read.VideoFile);
    EXPECT_STREQ("/sounds/x'); DROP TABLE TCfg_SystemParam; --", read.AlarmInputSoundFile);
    EXPECT_EQ(7u, read.LogRetentionTime);
    EXPECT_TRUE(read.IsAutoSyncTime);
    EXPECT_STREQ("03:30:00", read.SyncTime);
    EXPECT_EQ(1, read.PlaybackPriority);
    EXPECT_EQ(defaults.Reserved15, read.Reserved15);

    read.LogRetentionTime = 15;
    CSystemParamDataProcess::UpdateCustomize(read);
    EXPECT_EQ(2, KestrelTest::CountRows("TCfg_SystemParam"));
    ASSERT_TRUE(CSystemParamDataProcess::Select(read, tagSystemParamData::CONFIG_CUSTOMIZE));
    EXPECT_EQ(15u, read.LogRetentionTime);
    tagSystemParamData untouched;
    ASSERT_TRUE(CSystemParamDataProcess::Select(untouched, tagSystemParamData::CONFIG_DEFAULT));
    // Compares whole records, padding included, so this holds only if Select fills both in the
    // same way, byte for byte.
    EXPECT_EQ(0, std::memcmp(&defaults, &untouched, sizeof(defaults)));

    CSystemParamDataProcess::DeleteCustomize();
    EXPECT_FALSE(CSystemParamDataProcess::Select(read, tagSystemParamData::CONFIG_CUSTOMIZE));
}

TEST_F(SettingsTablesTest, EmailKeepsOneRow)
{
    tagEmailData row;
    EXPECT_FALSE(CEmailDataProcess::Select(row));
    // Although nothing was found, the record has its default port and empty texts, ready for use
    // as a starting point.
    EXPECT_EQ(25, row.SMTPPort);
    EXPECT_STREQ("", row.SMTPAddr);

    CopyToField(row.SMTPAddr, "127.0.0.1");
    CopyToField(row.SMTPUserName, "mailer");
    CopyToField(row.SMTPPwd, std::string(64, 's'));
    CopyToField(row.EmailTo, "o'neil@example.invalid");
    row.IsSTARTTLS = true;
    CEmailDataProcess::Update(row);
    CopyToField(row.EmailFrom, "alarm@example.invalid");
    row.SMTPPort = 2525;
    CEmailDataProcess::Update(row);
    EXPECT_EQ(1, KestrelTest::CountRows("TCfg_Email"));
    // The password must not stand in the table as the text that was given, yet the record read
    // back below equals the one written, so Select returns it in its first form.
    EXPECT_EQ(0, KestrelTest::CountRows("TCfg_Email", "SMTPPwd = '" + std::string(64, 's') + "'"));

    tagEmailData read;
    ASSERT_TRUE(CEmailDataProcess::Select(read));
    EXPECT_EQ(0, std::memcmp(&row, &read, sizeof(row)));
    CEmailDataProcess::DeleteAll();
    EXPECT_FALSE(CEmailDataProcess::Select(read));
    // The record held port 2525 from the select before, so a select that finds no row also resets
    // old values.
    EXPECT_EQ(25, read.SMTPPort);
}
}  // namespace

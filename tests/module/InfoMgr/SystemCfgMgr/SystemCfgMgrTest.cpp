/*
 * Checks the system and e-mail settings as they pass between the manager singleton and the
 * database. A setter changes the value in memory and marks the change, Save writes a customised
 * row and clears the marks, and unloading the manager writes what is still unsaved. Many tests
 * therefore call Reload, which unloads and loads again, to see what really reached the tables. The
 * parameterised ChangeMarkTest runs one common check over a table of setters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "Error.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"

namespace {
using namespace Kestrel;

class SystemCfgMgrTest : public KestrelTest::DbTest
{
protected:
    void SetUp() override
    {
        // The base prepares the database first, because InitSystemMgr reads the settings rows and
        // fails without them.
        KestrelTest::DbTest::SetUp();
        Mgr()->InitSystemMgr();
    }
    void TearDown() override { Mgr()->UninitSystemMgr(); }

    static CSystemCfgMgr* Mgr() { return CSingleton<CSystemCfgMgr>::Instance(); }
    // Fetched anew at each use, since a pointer taken before Reload must not be used after it.
    static CSystemCfg* Cfg() { return Mgr()->GetSystemCfg(); }
    // Counts the customised settings: 0 on a fresh database, 1 after a Save that had something to
    // write, and 0 again after ResetDefault.
    static int CustomRows() { return KestrelTest::CountRows("TCfg_SystemParam", "ConfigType = 1"); }
    static void Reload()
    {
        Mgr()->UninitSystemMgr();
        Mgr()->InitSystemMgr();
    }
};

TEST_F(SystemCfgMgrTest, FreshDatabaseUsesTheDefaultsWithFoldersUnderTheProgramFolder)
{
    ASSERT_NE(nullptr, Cfg());
    ASSERT_NE(nullptr, Mgr()->GetEmailCfg());
    const std::string base = KestrelTest::ProgramDir() + "/File/";
    EXPECT_EQ(base + "video/", Cfg()->GetVideoFile());
    EXPECT_EQ(base + "capture/", Cfg()->GetCaptureFile());
    EXPECT_EQ(base + "config/", Cfg()->GetDeviceConfigFile());
    EXPECT_TRUE(Cfg()->IsDefault());
    EXPECT_FALSE(Cfg()->IsModified());
    EXPECT_EQ(30u, Cfg()->GetLogRetentionTime());
    EXPECT_EQ(300u, Cfg()->GetInstantPlaybackTime());
    EXPECT_EQ("00:00:00", Cfg()->GetSyncTime());
    EXPECT_TRUE(Cfg()->GetEnableVCARule());
    EXPECT_EQ(25, Mgr()->GetEmailCfg()->GetSMTPPort());
    EXPECT_FALSE(KestrelTest::FileExists(base)) << "the writers make the folders";
}

TEST_F(SystemCfgMgrTest, SaveWritesOnlyAfterAChange)
{
    // Without a change Save inserts no row, so the settings still count as default.
    Cfg()->Save();
    EXPECT_EQ(0, CustomRows());
    EXPECT_TRUE(Cfg()->IsDefault());

    Cfg()->SetLogRetentionTime(30);  // the value in force
    EXPECT_FALSE(Cfg()->IsModified());
    Cfg()->SetLogRetentionTime(7);
    Cfg()->SetPlayPerformance(2);
    EXPECT_TRUE(Cfg()->IsModified());
    Cfg()->Save();
    EXPECT_EQ(1, CustomRows());
    EXPECT_FALSE(Cfg()->IsDefault());
    EXPECT_FALSE(Cfg()->IsModified());
    // Save clears the separate mark of the play performance together with the general one.
    EXPECT_FALSE(Cfg()->IsPlayPerformanceChanged());

    Reload();
    EXPECT_FALSE(Cfg()->IsDefault());
    EXPECT_EQ(7u, Cfg()->GetLogRetentionTime());
    EXPECT_EQ(2, Cfg()->GetPlayPerformance());
    EXPECT_EQ(KestrelTest::ProgramDir() + "/File/video/", Cfg()->GetVideoFile()) << "saved with the default folders";
}

TEST_F(SystemCfgMgrTest, UnsavedChangesAreWrittenAtShutDown)
{
    Cfg()->SetIsAutoLogin(true);
    Mgr()->GetEmailCfg()->SetSMTPAddr("127.0.0.1");
    // No Save comes before this: unloading alone has to write both the system settings and the
    // e-mail settings.
    Reload();
    EXPECT_TRUE(Cfg()->GetIsAutoLogin());
    EXPECT_EQ("127.0.0.1", Mgr()->GetEmailCfg()->GetSMTPAddr());
}

// One setter under test. Its change has to differ from the default, or the first check for a
// modification fails, and it is applied twice with the same value.
struct MarkCase
{
    const char* name;
    std::function<void(CSystemCfg&)> change;
    std::function<bool(const CSystemCfg&)> mark;  // null: no mark of its own
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MarkCase. Without it a failure would print the raw bytes of the row.
void PrintTo(const MarkCase& row, std::ostream* out)
{
    *out << row.name;
}

class ChangeMarkTest : public SystemCfgMgrTest, public ::testing::WithParamInterface<MarkCase>
{
};

TEST_P(ChangeMarkTest, SetterMarksOnlyARealChange)
{
    const MarkCase& row = GetParam();
    CSystemCfg& cfg = *Cfg();
    // Gives one digit for each mark in a fixed order: video folder, play performance, network
    // performance, highlight, auto stream. After SetPlayPerformance(1) the text is "01000".
    const auto marks = [&] {
        return std::string() + char('0' + cfg.IsVideoFileChanged()) + char('0' + cfg.IsPlayPerformanceChanged()) +
               char('0' + cfg.IsNetworkPerformanceChanged()) + char('0' + cfg.IsHighlightChanged()) +
               char('0' + cfg.IsAutoStreamChanged());
    };
    row.change(cfg);
    EXPECT_TRUE(cfg.IsModified());
    const std::string after = marks();
    // The count shows that no second mark was set along with the expected one; the check below
    // shows that it is the right one.
    EXPECT_EQ(row.mark ? 1 : 0, static_cast<int>(std::count(after.begin(), after.end(), '1'))) << after;
    if (row.mark)
    {
        EXPECT_TRUE(row.mark(cfg));
    }

    // Save clears all marks, so whatever is set after the second call would come from a setter
    // that takes an equal value for a change.
    cfg.Save();
    row.change(cfg);  // the same value again
    EXPECT_FALSE(cfg.IsModified());
    EXPECT_EQ("00000", marks());
}

// Rows with a null mark have to set the general modification and none of the five marks. The row
// names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Settings, ChangeMarkTest,
    ::testing::Values(MarkCase{"video_folder", [](CSystemCfg& c) { c.SetVideoFile("/media/video/"); },
                               [](const CSystemCfg& c) { return c.IsVideoFileChanged(); }},
                      MarkCase{"play_performance", [](CSystemCfg& c) { c.SetPlayPerformance(1); },
                               [](const CSystemCfg& c) { return c.IsPlayPerformanceChanged(); }},
                      MarkCase{"network_performance", [](CSystemCfg& c) { c.SetNetworkPerformance(2); },
                               [](const CSystemCfg& c) { return c.IsNetworkPerformanceChanged(); }},
                      MarkCase{"highlight", [](CSystemCfg& c) { c.SetEnableHighlight(true); },
                               [](const CSystemCfg& c) { return c.IsHighlightChanged(); }},
                      MarkCase{"auto_stream", [](CSystemCfg& c) { c.SetEnableAutoStream(false); },
                               [](const CSystemCfg& c) { return c.IsAutoStreamChanged(); }},
                      MarkCase{"capture_folder", [](CSystemCfg& c) { c.SetCaptureFile("/media/capture/"); }, nullptr},
                      MarkCase{"sound_file", [](CSystemCfg& c) { c.SetMotionSoundFile("/media/motion.wav"); }, nullptr},
                      MarkCase{"sync_time", [](CSystemCfg& c) { c.SetSyncTime("3:04:05"); }, nullptr},
                      MarkCase{"retention", [](CSystemCfg& c) { c.SetLogRetentionTime(15); }, nullptr},
                      MarkCase{"joystick", [](CSystemCfg& c) { c.SetCOMJoystick(1); }, nullptr},
                      MarkCase{"rule_overlay", [](CSystemCfg& c) { c.SetEnableVCARule(false); }, nullptr}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

TEST_F(SystemCfgMgrTest, TextSettersRefuseEmptyAndInvalidTexts)
{
    const std::string video = Cfg()->GetVideoFile();
    EXPECT_FALSE(Cfg()->SetVideoFile(""));
    EXPECT_EQ(video, Cfg()->GetVideoFile());
    // The result tells whether the text is acceptable, not whether it changed anything: the
    // present folder gives true and no modification.
    EXPECT_TRUE(Cfg()->SetVideoFile(video));
    EXPECT_FALSE(Cfg()->IsModified());
    // Hour 24 and minute 60 are just past their ranges, and the other texts have too few parts,
    // too many or no digits. A one-digit hour is allowed, as "3:04:05" in the table above shows.
    for (const char* bad : {"", "24:00:00", "1:2", "12:60:00", "a:b:c", "1:2:3:4"})
    {
        EXPECT_FALSE(Cfg()->SetSyncTime(bad)) << bad;
    }
    EXPECT_TRUE(Cfg()->SetSyncTime("00:00:00"));
    EXPECT_FALSE(Cfg()->IsModified());
    // A text longer than its field is refused, not stored cut.
    const std::string sound = Cfg()->GetDeviceAbnormalSoundFile();
    EXPECT_FALSE(Cfg()->SetDeviceAbnormalSoundFile(std::string(300, 'x')));
    EXPECT_EQ(sound, Cfg()->GetDeviceAbnormalSoundFile());
}

TEST_F(SystemCfgMgrTest, ResetDropsTheCustomisationForTheNextStart)
{
    Cfg()->SetVideoFile("/media/video/");
    Cfg()->SetEnableAutoStream(false);
    Cfg()->Save();
    // The saved row now says false and 2 was never saved, so the reset has to deal with a stored
    // customisation and with unsaved changes at once.
    Cfg()->SetEnableAutoStream(true);
    Cfg()->SetPlayPerformance(2);
    ASSERT_EQ(1, CustomRows());

    Cfg()->ResetDefault();
    EXPECT_EQ(0, CustomRows());
    EXPECT_TRUE(Cfg()->IsDefault());
    EXPECT_FALSE(Cfg()->IsModified());
    EXPECT_FALSE(Cfg()->IsPlayPerformanceChanged());
    EXPECT_TRUE(Cfg()->IsAutoStreamChanged()) << "left as it was";
    EXPECT_EQ(KestrelTest::ProgramDir() + "/File/video/", Cfg()->GetVideoFile());
    EXPECT_EQ(0, Cfg()->GetPlayPerformance());

    // Unloading after a reset must not write the row again, or the settings would no longer be the
    // default ones here.
    Reload();
    EXPECT_TRUE(Cfg()->IsDefault());
    EXPECT_EQ(KestrelTest::ProgramDir() + "/File/video/", Cfg()->GetVideoFile());
}

TEST_F(SystemCfgMgrTest, MissingSettingsRowsStopTheStart)
{
    // The manager is unloaded before the tables are reset, since unloading may itself write to
    // them.
    Mgr()->UninitSystemMgr();
    KestrelTest::ResetTables();
    CBaseProcess::Execute("DELETE FROM TCfg_SystemParam;");
    try
    {
        Mgr()->InitSystemMgr();
        FAIL() << "no error";
    }
    catch (const CError& error)
    {
        EXPECT_EQ(ERROR_KIND_INCONSISTENT_DATA, error.GetKind());
    }
    // A failed start leaves neither object behind, and TearDown then unloads a manager in that
    // state.
    EXPECT_EQ(nullptr, Cfg());
    EXPECT_EQ(nullptr, Mgr()->GetEmailCfg());
}

TEST_F(SystemCfgMgrTest, EmailSettingsSaveOnChangeAndClear)
{
    CEmailCfg* mail = Mgr()->GetEmailCfg();
    // Unlike a folder, the mail server's address may be empty. It already was, so nothing is
    // marked.
    EXPECT_TRUE(mail->SetSMTPAddr(""));
    EXPECT_FALSE(mail->IsModified());
    mail->SetSMTPPort(2525);
    mail->SetSMTPUserName("sender");
    mail->SetSMTPPwd("secret");
    mail->SetSSL(true);
    EXPECT_TRUE(mail->IsModified());
    mail->Save();
    EXPECT_EQ(1, KestrelTest::CountRows("TCfg_Email"));
    // The password does not stand in the row as plain text, yet it reads back as "secret" after
    // the reload.
    EXPECT_EQ(0, KestrelTest::CountRows("TCfg_Email", "SMTPPwd LIKE '%secret%'"));
    Reload();
    mail = Mgr()->GetEmailCfg();
    EXPECT_EQ(2525, mail->GetSMTPPort());
    EXPECT_EQ("secret", mail->GetSMTPPwd());
    EXPECT_TRUE(mail->GetSSL());

    // Clear removes the row and puts the defaults back in memory at once, without a reload.
    mail->Clear();
    EXPECT_EQ(0, KestrelTest::CountRows("TCfg_Email"));
    EXPECT_EQ(25, mail->GetSMTPPort());
    EXPECT_EQ("", mail->GetSMTPUserName());
    Reload();  // destruction after Clear writes nothing
    EXPECT_EQ(0, KestrelTest::CountRows("TCfg_Email"));
}
}  // namespace

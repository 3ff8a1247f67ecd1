// The dialog's rules without widgets: value tables and levels, the change comparison against the
// stored rows, the e-mail entry checks, the result texts and the test mail's record.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "SystemOptionRules.h"

namespace {
using namespace KestrelSystemOption;

// Checks the option rules on plain values, without a dialog. Most tests walk a table. For change
// detection a shown state is built that equals a stored row, one edit is applied to a fresh copy,
// and the comparison must report a change or none. StoredRow and ShownOf supply that pair for the
// system options, while the e-mail test builds its own. The remaining tests compare limits, the
// test mail record and complete result texts. Tests share no changing state, and failure messages
// name the row or value where a table is used.
TEST(SystemOptionRules, LevelsAndConnectTimes)
{
    struct Case
    {
        int stored;
        unsigned rank;
        uint32_t connectMs;
    };
    // Stored value and rank run in opposite directions and add up to 3: stored 0 is rank 3, stored
    // 2 is rank 1. The values 3 and -1 lie outside the levels and give rank 0 and time 0.
    for (const Case& row : {Case{0, 3, 3000}, Case{1, 2, 15000}, Case{2, 1, 30000}, Case{3, 0, 0}, Case{-1, 0, 0}})
    {
        EXPECT_EQ(RankOfPerformance(row.stored), row.rank) << row.stored;
        EXPECT_EQ(ConnectTimeMs(row.stored), row.connectMs) << row.stored;
        // Rank 0 has no way back, since both 3 and -1 end there. The other ranks must return the
        // value they came from.
        if (row.rank != 0)
        {
            EXPECT_EQ(PerformanceOfRank(row.rank), row.stored) << row.stored;
        }
    }
    // 0 and 4 are the neighbours of the valid ranks 1 to 3, and both give -1.
    EXPECT_EQ(PerformanceOfRank(0), -1);
    EXPECT_EQ(PerformanceOfRank(4), -1);
    // IndexOf gives the zero-based position in the table, or -1 for a value that is not in it, as
    // with 240 below.
    EXPECT_EQ(IndexOf(kTVWallTimes, 300), 7);
    EXPECT_EQ(IndexOf(kLogRemainDays, 15), 1);
    EXPECT_EQ(IndexOf(kInstantPlaybackTimes, 240), -1);
}

// What the widgets show for the stored row, as loading fills them.
tagShownOptions ShownOf(const Kestrel::tagSystemParamData& stored)
{
    tagShownOptions shown;
    // Shown choices are signed because -1 stands for a box without a selection.
    shown.tvWallTime = static_cast<int>(stored.TVWallCycleTime);
    shown.logDays = static_cast<int>(stored.LogRetentionTime);
    shown.displayScale = stored.DisplayScale;
    shown.instantPlayback = static_cast<int>(stored.InstantPlaybackTime);
    shown.networkPerformance = stored.NetworkPerformance;
    shown.playPerformance = stored.PlayPerformance;
    shown.toolbar = stored.IsEnableToolBar;
    shown.autoStart = stored.IsAutoStart;
    shown.autoLogin = stored.IsAutoLogin;
    // The row stores a number but the dialog shows a switch, and only 1 counts as on.
    shown.playbackPriority = stored.PlaybackPriority == 1;
    shown.resumePreview = stored.IsResumePreview;
    shown.autoSyncTime = stored.IsAutoSyncTime;
    // The stored texts are fixed-size arrays. Each is passed with its own size, so a new field
    // must pair the two correctly.
    shown.syncTime = ShownText(stored.SyncTime, sizeof(stored.SyncTime));
    shown.highlight = stored.EnableHighlight;
    shown.vcaRule = stored.EnableRuleShow;
    shown.autoStream = stored.EnableAutoChangeStreamType;
    shown.videoFile = ShownText(stored.VideoFile, sizeof(stored.VideoFile));
    shown.captureFile = ShownText(stored.CaptureFile, sizeof(stored.CaptureFile));
    shown.configFile = ShownText(stored.DeviceConfigFile, sizeof(stored.DeviceConfigFile));
    shown.motionSound = ShownText(stored.MotionSoundFile, sizeof(stored.MotionSoundFile));
    shown.videoSound = ShownText(stored.VideoAbnormalSoundFile, sizeof(stored.VideoAbnormalSoundFile));
    shown.alarmSound = ShownText(stored.AlarmInputSoundFile, sizeof(stored.AlarmInputSoundFile));
    shown.deviceSound = ShownText(stored.DeviceAbnormalSoundFile, sizeof(stored.DeviceAbnormalSoundFile));
    return shown;
}

// The common starting point for the change tests. The edits below are chosen against these values,
// so changing one here can turn an edit into no change at all.
Kestrel::tagSystemParamData StoredRow()
{
    Kestrel::tagSystemParamData stored;
    stored.TVWallCycleTime = 20;
    stored.LogRetentionTime = 15;
    stored.DisplayScale = 1;
    stored.InstantPlaybackTime = 300;
    stored.NetworkPerformance = 1;
    stored.PlayPerformance = 2;
    stored.PlaybackPriority = 1;
    // Has to be on, or the row that edits only the time would not count as a change.
    stored.IsAutoSyncTime = true;
    std::strcpy(stored.SyncTime, "02:30:00");
    // Non-ASCII on purpose: the unedited row then also proves that converting the folder for
    // display and comparing it again reports no change.
    std::strcpy(stored.VideoFile, "/data/Vidéos 录像");
    std::strcpy(stored.MotionSoundFile, "Sound/motion.wav");
    return stored;
}

TEST(SystemOptionRules, SystemChanges)
{
    struct Case
    {
        const char* name;
        // Receives a state equal to the stored row and alters it, so the expected result depends
        // on this edit alone.
        std::function<void(tagShownOptions&)> edit;
        bool changed;
    };
    const Case cases[] = {
        {"as loaded, non-ASCII folder included", [](tagShownOptions&) {}, false},
        {"log days", [](tagShownOptions& s) { s.logDays = 30; }, true},
        {"a box without choice keeps the stored value",
         [](tagShownOptions& s) {
             // With no choice in either box there is nothing to compare, so the stored 15 days and
             // 20 do not count as changed.
             s.logDays = -1;
             s.tvWallTime = -1;
         },
         false},
        {"display scale", [](tagShownOptions& s) { s.displayScale = 2; }, true},
        {"network level", [](tagShownOptions& s) { s.networkPerformance = 0; }, true},
        {"level outside the selector", [](tagShownOptions& s) { s.playPerformance = -1; }, false},
        {"playback priority off", [](tagShownOptions& s) { s.playbackPriority = false; }, true},
        {"sync time", [](tagShownOptions& s) { s.syncTime = QStringLiteral("02:30:01"); }, true},
        {"sync off", [](tagShownOptions& s) { s.autoSyncTime = false; }, true},
        {"VCA rule", [](tagShownOptions& s) { s.vcaRule = !s.vcaRule; }, true},
        {"folder", [](tagShownOptions& s) { s.videoFile += QLatin1Char('x'); }, true},
        {"sound file", [](tagShownOptions& s) { s.motionSound.clear(); }, true},
    };
    const Kestrel::tagSystemParamData stored = StoredRow();
    for (const Case& row : cases)
    {
        // Built anew for each row, so that an edit cannot leak into the next one.
        tagShownOptions shown = ShownOf(stored);
        row.edit(shown);
        EXPECT_EQ(IsSystemChanged(shown, stored), row.changed) << row.name;
    }
    // The time is compared only while synchronisation is stored on.
    Kestrel::tagSystemParamData off = stored;
    off.IsAutoSyncTime = false;
    // Built from the changed row so that both sides agree on the switch being off. Otherwise the
    // switch itself would count as a change, as in the table. The time then differs, 11:11:11
    // against 02:30:00, and is still ignored.
    tagShownOptions shown = ShownOf(off);
    shown.syncTime = QStringLiteral("11:11:11");
    EXPECT_FALSE(IsSystemChanged(shown, off));
}

TEST(SystemOptionRules, EmailChangesAndChecks)
{
    Kestrel::tagEmailData stored;
    std::strcpy(stored.SMTPAddr, "127.0.0.1");
    stored.SMTPPort = 2525;
    std::strcpy(stored.SMTPUserName, "müller");
    std::strcpy(stored.EmailFrom, "a@b.test");
    std::strcpy(stored.EmailTo, "c@d.test");
    stored.IsSTARTTLS = true;
    // Filled by hand to match the stored record field by field. The password is not set on either
    // side.
    tagShownEmail same;
    same.server = ShownText(stored.SMTPAddr, sizeof(stored.SMTPAddr));
    same.port = QStringLiteral("2525");
    same.user = QString::fromUtf8("müller");
    same.from = QStringLiteral("a@b.test");
    same.to = QStringLiteral("c@d.test");
    // The three modes are separate flags with nothing here to keep them exclusive, so plain is
    // switched off explicitly next to STARTTLS.
    same.plain = false;
    same.starttls = true;
    EXPECT_FALSE(IsEmailChanged(same, stored)) << "a non-ASCII name reads back equal";

    struct Case
    {
        const char* name;
        std::function<void(tagShownEmail&)> edit;
        bool changed;
        // Independent of the change result: a password of other marks is changed and still valid,
        // while an empty port is changed and refused.
        EmailInputError error;
    };
    const Case cases[] = {
        {"unchanged", [](tagShownEmail&) {}, false, EmailInputError::None},
        {"empty port", [](tagShownEmail& e) { e.port.clear(); }, true, EmailInputError::Port},
        {"colon in the server", [](tagShownEmail& e) { e.server = QStringLiteral("host:25"); }, true,
         EmailInputError::Server},
        {"apostrophe in the user", [](tagShownEmail& e) { e.user = QStringLiteral("o'neil"); }, true,
         EmailInputError::UserName},
        {"apostrophe in the password", [](tagShownEmail& e) { e.password = QStringLiteral("it's"); }, true,
         EmailInputError::Password},
        {"other marks in the password", [](tagShownEmail& e) { e.password = QStringLiteral(":/\\*?\"<>|"); }, true,
         EmailInputError::None},
        {"line break in the sender", [](tagShownEmail& e) { e.from = QStringLiteral("a@b.test\r\nBcc: x"); }, true,
         EmailInputError::Sender},
        {"apostrophe in the receiver", [](tagShownEmail& e) { e.to = QStringLiteral("o'neil@d.test"); }, true,
         EmailInputError::Receiver},
        {"SSL instead of STARTTLS",
         [](tagShownEmail& e) {
             // Both flags are moved by hand, as no radio group does it here.
             e.ssl = true;
             e.starttls = false;
         },
         true, EmailInputError::None},
    };
    for (const Case& row : cases)
    {
        tagShownEmail shown = same;
        row.edit(shown);
        EXPECT_EQ(IsEmailChanged(shown, stored), row.changed) << row.name;
        EXPECT_EQ(CheckEmailInput(shown), row.error) << row.name;
        // Ties text and error together: None has an empty text, and every error in the table has a
        // tip to show.
        EXPECT_EQ(EmailInputErrorText(row.error).isEmpty(), row.error == EmailInputError::None) << row.name;
    }
    // An empty text gives 0, which lies outside the range of valid ports.
    EXPECT_EQ(PortOf(QStringLiteral("")), 0);
    EXPECT_EQ(PortOf(QStringLiteral("465")), 465);
    // The stored port keeps the 16-bit remainder: 65537 - 65536 = 1.
    EXPECT_EQ(StoredPort(QStringLiteral("65537")), 1);
}

TEST(SystemOptionRules, TestMailRecord)
{
    // One row for each security mode, with exactly one of the three flags set.
    struct Case
    {
        bool plain;
        bool ssl;
        bool starttls;
        uint32_t mode;
    };
    for (const Case& row :
         {Case{true, false, false, NET_SMTP_SECURITY_NONE}, Case{false, true, false, NET_SMTP_SECURITY_SSL},
          Case{false, false, true, NET_SMTP_SECURITY_STARTTLS}})
    {
        tagShownEmail shown;
        shown.plain = row.plain;
        shown.ssl = row.ssl;
        shown.starttls = row.starttls;
        shown.server = QStringLiteral("127.0.0.1");
        shown.port = QStringLiteral("2525");
        shown.user = QString::fromUtf8("bénédicte");
        shown.password = QStringLiteral("pw");
        shown.from = QStringLiteral("a@b.test");
        const NET_SMTPCLIENT_PARAM param = MakeTestMailParam(shown, QString::fromUtf8("Test 测试"));
        EXPECT_EQ(param.dwSecurityMode, row.mode);
        // This and the checks below are the same in all three rows, so the flags affect only the
        // security mode among the values compared here.
        EXPECT_EQ(param.dwReserved1, 2u);
        EXPECT_EQ(param.dwReserved3, 1u);
        EXPECT_EQ(param.wServerPort, 2525);
        EXPECT_STREQ(param.szServerAddr, "127.0.0.1");
        EXPECT_STREQ(param.szSubject, "Test 测试");
        EXPECT_STREQ(param.szUserName, "bénédicte");
        // The user name is written to two fields of the record, both as UTF-8.
        EXPECT_STREQ(param.szReservedName, "bénédicte");
        EXPECT_STREQ(param.szPassword, "pw");
    }
    // A text longer than its field is cut on a character boundary, with its zero.
    tagShownEmail shown;
    // 200 letters of two UTF-8 bytes each make 400 bytes, more than the field takes.
    shown.user = QString(200, QChar(0x00E9));
    const NET_SMTPCLIENT_PARAM param = MakeTestMailParam(shown, QString());
    // 127 whole letters are 254 bytes. The 128th would need 256 bytes and the closing zero on top.
    EXPECT_EQ(std::strlen(param.szUserName), 254u);
    // Decoding gives exactly 127 letters, so no half letter is left at the end.
    EXPECT_EQ(QString::fromUtf8(param.szUserName), QString(127, QChar(0x00E9)));
}

// A folder is refused when the longest path of its files passes 256 bytes; the reason names the
// longest folder of that use that fits. Bytes, not characters, count.
TEST(SystemOptionRules, MediaFolderRefusals)
{
    using Kestrel::MediaFolderUse;
    // Builds a path of exactly the given number of UTF-8 bytes, with a slash at both ends. For 215
    // bytes and a three-byte letter, the text grows from 1 byte to 1 + 71 * 3 = 214, needs no
    // padding, and the last slash makes 215. That is only 73 characters, so counting characters
    // would wrongly accept it.
    const auto folder = [](int bytes, const QString& fill) {
        QString text = QStringLiteral("/");
        // Strictly less, so that at least one byte stays free for the closing slash. A multibyte
        // fill can leave a gap, which the line after the loop pads with x.
        while (text.toUtf8().size() + fill.toUtf8().size() < bytes)
        {
            text += fill;
        }
        return text + QString(bytes - 1 - int(text.toUtf8().size()), QLatin1Char('x')) + QLatin1Char('/');
    };
    // Against the 256 bytes, 214 leaves 42 for what follows the folder, and the 168 for videos
    // leaves 88.
    const QString pictures = QStringLiteral("too long for the paths of its files, at most 214 bytes");
    const QString videos = QStringLiteral("too long for the paths of its files, at most 168 bytes");
    const struct
    {
        const char* name;
        QString shown;
        MediaFolderUse use;
        // An empty refusal means that the folder is accepted, which includes an empty folder. The
        // row without its last slash has 214 bytes and passes, so the length counts as typed. The
        // same 214 bytes are refused for videos, as the use decides the limit.
        QString refusal;
    } rows[] = {
        {"pictures_empty", QString(), MediaFolderUse::PICTURES, QString()},
        {"pictures_at_limit", folder(214, QStringLiteral("a")), MediaFolderUse::PICTURES, QString()},
        {"pictures_past_limit", folder(215, QStringLiteral("a")), MediaFolderUse::PICTURES, pictures},
        {"pictures_field_full", folder(256, QStringLiteral("a")), MediaFolderUse::PICTURES, pictures},
        {"pictures_multibyte_past_limit", folder(215, QString::fromUtf8("图")), MediaFolderUse::PICTURES, pictures},
        {"pictures_without_slash", folder(215, QStringLiteral("a")).chopped(1), MediaFolderUse::PICTURES, QString()},
        {"videos_at_limit", folder(168, QStringLiteral("a")), MediaFolderUse::VIDEOS, QString()},
        {"videos_past_limit", folder(169, QStringLiteral("a")), MediaFolderUse::VIDEOS, videos},
        {"videos_pictures_limit", folder(214, QStringLiteral("a")), MediaFolderUse::VIDEOS, videos},
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(MediaFolderRefusal(row.shown, row.use), row.refusal) << row.name;
    }
}

TEST(SystemOptionRules, ResultTexts)
{
    // Relies on the marks starting out as false.
    tagChangeMarks none;
    EXPECT_EQ(SaveResultText(none, {}), QStringLiteral("Save successful."));
    tagChangeMarks all;
    // Sets all five marks at once to fix the order of the sentences, which does not follow the
    // order of assignment here. They are joined without a space between them.
    all.videoFile = all.playPerformance = all.networkPerformance = all.highlight = all.autoStream = true;
    EXPECT_EQ(SaveResultText(all, {}),
              QStringLiteral("Save successful.The video file path modified, please reboot the client."
                             "The CPU performance modified, please replay the videos."
                             "The network performance modified, please re-preview."
                             "Disconnect Background Videos in Single Live View has been changed, The new settings "
                             "take effect after reconnection.The new settings take effect after reconnection."));
    // With names of unsaved settings in the list, the success text is left out and the names are
    // joined by commas in the order given.
    EXPECT_EQ(SaveResultText(none, {QStringLiteral("Motion"), QStringLiteral("Alarm Input")}),
              QStringLiteral("These settings were not saved: Motion, Alarm Input."));
    tagChangeMarks network;
    network.networkPerformance = true;
    // Restoring the defaults has its own opening sentence but reuses the network sentence from
    // saving.
    EXPECT_EQ(DefaultResultText(network), QStringLiteral("System configuration restore the default configuration."
                                                         "The network performance modified, please re-preview."));
}
}  // namespace

// Two values choose the reason. Connection and TLS errors appear twice each and differ only in
// their detail. Login, timeout and send errors come without a detail, so the error alone has to be
// enough for them.
TEST(SystemOptionRulesMail, EveryMailFailureSaysItsReason)
{
    const struct
    {
        const char* name;
        uint32_t error;
        uint32_t detail;
        const char* reason;
    } rows[] = {
        {"refused_connection", NET_UTILS_CONNECT_ERROR, NET_UTILS_DETAIL_CONNECTION_REFUSED,
         "The mail server refused the connection."},
        {"unknown_host", NET_UTILS_CONNECT_ERROR, NET_UTILS_DETAIL_HOST_UNKNOWN,
         "The mail server's name is not known."},
        {"certificate_not_trusted", NET_UTILS_TLS_ERROR, NET_UTILS_DETAIL_CERT_UNTRUSTED,
         "The mail server's certificate is not trusted."},
        {"starttls_not_offered", NET_UTILS_TLS_ERROR, NET_UTILS_DETAIL_STARTTLS_MISSING,
         "The mail server does not offer STARTTLS."},
        {"login_refused", NET_UTILS_LOGIN_ERROR, NET_UTILS_DETAIL_NONE, "The mail server refused the login."},
        {"timeout", NET_UTILS_TIMEOUT, NET_UTILS_DETAIL_NONE, "The mail server did not answer in time."},
        {"mail_refused", NET_UTILS_SEND_ERROR, NET_UTILS_DETAIL_NONE, "The mail server refused the mail."},
    };
    for (const auto& row : rows)
    {
        // The test stands outside the unnamed namespace and its using directive, so the function
        // needs its full name.
        EXPECT_EQ(KestrelSystemOption::EmailFailureReason(row.error, row.detail), QString::fromLatin1(row.reason))
            << row.name;
    }
}

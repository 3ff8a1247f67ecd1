// The system options dialog on the running core: saving each setting, the folder space checks,
// restoring the defaults, closing with its question, rights, the scale receivers, the sync worker,
// the sound buttons and the ways other screens open it.

#include <QApplication>
#include <QFileInfo>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <functional>
#include <string>

#include "BaseDragFrame.h"
#include "BaseFrame.h"
#include "ComboBox.h"
#include "DiskSpace.h"
#include "InformationDlg.h"
#include "LoginStart.h"
#include "NextModal.h"
#include "PageShellFactory.h"
#include "PathComboBox.h"
#include "PushButton.h"
#include "RankButton.h"
#include "ShellParts.h"
#include "Singleton.h"
#include "SoundPlayer.h"
#include "SyncTimeMgr.h"
#include "SystemOptionTestSupport.h"
#include "User.h"
#include "UserMgr.h"
#include "ViewStoregeManager.h"
#include "WarningDlg.h"
#include "WindowTitle.h"
#include "../support/UiTestHelpers.h"

namespace SystemOptionTest {
namespace {
using UiForm = KestrelUiForMac::Ui_CSystemOptionWidget;
using Kestrel::tagSystemParamData;

// Advice about a changed setting is appended straight to this text, without a space or line break,
// so the expected notices are built by plain concatenation.
const QString kSaved = QStringLiteral("Save successful.");

// Leaves the box with one entry. Qt makes the first item added to an emptied combo box the current
// one, so the dialog sees path as the choice; an empty path gives an entry with empty text.
void SetOnlyPath(QComboBox* box, const QString& path)
{
    box->clear();
    box->addItem(path);
}

// A page of a type that counts its scale calls.
class ScalePage : public CBaseFrame
{
    Q_OBJECT

public:
    // The type is fixed here and answered by GetType. The class has Q_OBJECT in a source file,
    // which is why the .moc file is included at the end.
    explicit ScalePage(int type) : m_nType(type) {}
    int GetType() override { return m_nType; }
    int m_nCalls = 0;

public slots:
    void OnDisplayScaleChanged() { ++m_nCalls; }

private:
    int m_nType;
};

class OptionsTest : public OptionsFixture
{
protected:
    // The fixture's stored row again, the e-mail settings empty.
    void Baseline() { SetStoredRow(); }
};

// Runs one edit per row on a new dialog, saves it with the real button and compares everything the
// save may touch: the notice, the operation-log rows, the connect time-outs and the stored value.
// The settings are put back before each row, so no row depends on the one before it.
TEST_F(OptionsTest, SaveEachSetting)
{
    struct Case
    {
        const char* name;
        std::function<void(const UiForm&)> edit;
        QString notice;
        int rows;
        std::vector<std::pair<uint32_t, uint32_t>> connectTimes;
        std::function<bool(const tagSystemParamData&)> stored;
    };
    // The stored performance number is not the rank clicked: rank 2 of the network bar is stored
    // as 1, and rank 1 of the play bar as 2. The baseline holds 0 for both, so each click is a
    // real change.
    const Case cases[] = {
        {"nothing",
         [](const UiForm&) {},
         kSaved,
         0,
         {},
         [](const tagSystemParamData& p) { return p.LogRetentionTime == 7; }},
        {"log expiry",
         [](const UiForm& f) { f.m_pCmbLogRemainTime->setCurrentIndex(2); },
         kSaved,
         1,
         {},
         [](const tagSystemParamData& p) { return p.LogRetentionTime == 30; }},
        {"network middle",
         [](const UiForm& f) { f.m_pRankBtnNetworkPerformance->ClickRank2Btn(); },
         kSaved + QStringLiteral("The network performance modified, please re-preview."),
         1,
         {{15000u, 0u}},
         [](const tagSystemParamData& p) { return p.NetworkPerformance == 1; }},
        {"cpu low",
         [](const UiForm& f) { f.m_pRankBtnPlayPerformance->ClickRank1Btn(); },
         kSaved + QStringLiteral("The CPU performance modified, please replay the videos."),
         1,
         {},
         [](const tagSystemParamData& p) { return p.PlayPerformance == 2; }},
        {"highlight",
         [](const UiForm& f) { f.m_pChkboxHighlight->click(); },
         kSaved + QStringLiteral("Disconnect Background Videos in Single Live View has been changed, The new settings "
                                 "take effect after reconnection."),
         1,
         {},
         [](const tagSystemParamData& p) { return p.EnableHighlight; }},
        {"auto stream",
         [](const UiForm& f) { f.m_pChkboxAutoStream->click(); },
         kSaved + QStringLiteral("The new settings take effect after reconnection."),
         1,
         {},
         [](const tagSystemParamData& p) { return p.EnableAutoChangeStreamType; }},
        {"vca rule",
         [](const UiForm& f) { f.m_pChkboxVCARule->click(); },
         kSaved,
         1,
         {},
         [](const tagSystemParamData& p) { return p.EnableRuleShow; }},
        {"instant playback",
         [](const UiForm& f) { f.m_pCmbInstantPlaybackTime->setCurrentIndex(2); },
         kSaved,
         1,
         {},
         [](const tagSystemParamData& p) { return p.InstantPlaybackTime == 600; }},
        {"sound file",
         [](const UiForm& f) { SetOnlyPath(f.m_pCmbMotionSound, QStringLiteral("Sound/other.wav")); },
         kSaved,
         1,
         {},
         [](const tagSystemParamData& p) { return std::string(p.MotionSoundFile) == "Sound/other.wav"; }},
        {"empty sound file refused",
         [](const UiForm& f) { SetOnlyPath(f.m_pCmbMotionSound, QString()); },
         QStringLiteral("These settings were not saved: Motion."),
         0,
         {},
         [](const tagSystemParamData& p) { return std::string(p.MotionSoundFile) == "Sound/motion.wav"; }},
        {"e-mail only",
         [](const UiForm& f) { Retype(f.m_pEditSmtpServer, QStringLiteral("mail.test")); },
         kSaved,
         1,
         {},
         [](const tagSystemParamData&) { return std::string(Email()->GetSMTPAddr()) == "mail.test"; }},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        Email()->Clear();
        Baseline();
        // Counted after the baseline is written and compared as a difference, because the log
        // keeps growing over the rows of the table.
        const int rowsBefore = SettingsRows();
        // Recorded pairs pile up as well; without this, the 15000 and 0 of the network row would
        // turn up again in the row after it.
        m_connectTimes.clear();
        Open();
        row.edit(Form());
        // A row counts as edited when it expects a log row or a notice other than the plain one.
        // The refused sound file writes 0 rows but has its own notice, so it must read as changed;
        // the row that edits nothing has 0 rows and the plain notice, so it must not.
        EXPECT_EQ(m_pDialog->IsChanged(), row.rows > 0 || row.notice != kSaved);
        QTest::mouseClick(Form().m_pSaveBtn, Qt::LeftButton);
        EXPECT_EQ(NoticeText(), row.notice);
        EXPECT_EQ(SettingsRows() - rowsBefore, row.rows);
        EXPECT_EQ(m_connectTimes, row.connectTimes);
        EXPECT_TRUE(row.stored(System()->GetSystemParam()));
        // No row touches the display scale and the vector is not cleared in the loop, so one stray
        // call in an earlier row would still show here.
        EXPECT_TRUE(m_scales.empty());
        // Destroyed before the next baseline is written, so the next dialog loads its values from
        // the restored row.
        m_pDialog.reset();
        HideNotice();
    }
}

TEST_F(OptionsTest, StoredValueOutsideTheChoicesIsKept)
{
    // 45 days and 240 are values that neither box offers, so both boxes open with no selection.
    System()->SetLogRetentionTime(45);
    System()->SetInstantPlaybackTime(240);
    System()->Save();
    Open();
    EXPECT_EQ(Form().m_pCmbLogRemainTime->currentIndex(), -1);
    EXPECT_EQ(Form().m_pCmbInstantPlaybackTime->currentIndex(), -1);
    // An index of -1 must not be taken for an edit, or a dialog just opened would already ask to
    // be saved.
    EXPECT_FALSE(m_pDialog->IsChanged());
    // An edit elsewhere gives the save something to write; a save that also wrote the two empty
    // selections would replace 45 and 240.
    Form().m_pChkboxVCARule->click();
    ASSERT_TRUE(m_pDialog->OnSave());
    EXPECT_EQ(System()->GetLogRetentionTime(), 45u);
    EXPECT_EQ(System()->GetInstantPlaybackTime(), 240u);
    EXPECT_TRUE(System()->GetEnableVCARule());
}

TEST_F(OptionsTest, PerformanceBarsShowTheRankClickedAndSayWhatTheySet)
{
    Open();
    const std::pair<CRankButton*, QString> bars[] = {
        {Form().m_pRankBtnNetworkPerformance, QStringLiteral("Network Performance:")},
        {Form().m_pRankBtnPlayPerformance, QStringLiteral("CPU Performance:")},
    };
    for (const auto& [bar, purpose] : bars)
    {
        SCOPED_TRACE(purpose.toStdString());
        // The order of the children is taken as the order of the ranks: level 3 clicks buttons[2],
        // level 1 clicks buttons[0], and the middle one is checked by its tooltip.
        const QList<QPushButton*> buttons = bar->findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 3);
        EXPECT_EQ(buttons[1]->toolTip(), purpose + QStringLiteral(" Middle"));
        // Going up first and then down shows that the bar also clears buttons: after 3 all three
        // carry the chosen style, after 1 only the first does.
        for (int level : {3, 1})
        {
            QTest::mouseClick(buttons[level - 1], Qt::LeftButton);
            EXPECT_EQ(bar->GetRank(), static_cast<unsigned>(level));
            for (int i = 0; i < 3; ++i)
            {
                EXPECT_EQ(buttons[i]->styleSheet() == qKestrel::ChosenButtonStyle(), i < level) << level << " " << i;
            }
        }
    }
}

TEST_F(OptionsTest, DisplayScaleReachesItsThreeReceivers)
{
    CViewStoregeManager::Install();
    ScalePage events(4);
    ScalePage playback(5);
    Open();
    // The baseline scale is 0, so index 2 is a change; it is stored as 2 and handed to the
    // live-view hook as 2.
    Form().m_pCmbDisplayScale->setCurrentIndex(2);
    ASSERT_TRUE(m_pDialog->OnSave());
    EXPECT_EQ(System()->GetDisplayScale(), 2);
    EXPECT_EQ(m_scales, std::vector<int>{2});
    EXPECT_EQ(events.m_nCalls, 1);
    EXPECT_EQ(playback.m_nCalls, 1);
    // Saved again unchanged: nobody is told.
    ASSERT_TRUE(m_pDialog->OnSave());
    EXPECT_EQ(m_scales.size(), 1u);
    EXPECT_EQ(events.m_nCalls, 1);
    // The dialog goes before the two pages, which live on the stack of this case.
    m_pDialog.reset();
}

TEST_F(OptionsTest, SyncWorkerFollowsTheBox)
{
    Kestrel::CSyncTimeMgr* sync = Kestrel::CSingleton<Kestrel::CSyncTimeMgr>::Instance();
    Open();
    // The baseline has automatic sync switched off, so the time field starts disabled and follows
    // the box with each click, before anything is saved.
    EXPECT_FALSE(Form().m_pEditSyncTime->isEnabled());
    QTest::mouseClick(Form().m_pChkAutoSyncTime, Qt::LeftButton);
    EXPECT_TRUE(Form().m_pEditSyncTime->isEnabled());
    Form().m_pEditSyncTime->setTime(QTime(3, 4, 5));
    ASSERT_TRUE(m_pDialog->OnSave());
    EXPECT_TRUE(System()->GetIsAutoSyncTime());
    EXPECT_EQ(System()->GetSyncTime(), "03:04:05");
    // StartSyncTime serves as a probe: it returns false when the worker is already running, which
    // shows that the save started it.
    EXPECT_FALSE(sync->StartSyncTime()) << "the worker runs";

    QTest::mouseClick(Form().m_pChkAutoSyncTime, Qt::LeftButton);
    EXPECT_FALSE(Form().m_pEditSyncTime->isEnabled());
    ASSERT_TRUE(m_pDialog->OnSave());
    EXPECT_FALSE(System()->GetIsAutoSyncTime());
    // True means that this call itself started the worker, so the save had stopped it. That leaves
    // a new worker running, which the next line stops.
    EXPECT_TRUE(sync->StartSyncTime()) << "the worker had stopped";
    sync->StopSyncTime();
}

TEST_F(OptionsTest, RecordingFolderShortOfSpace)
{
    int queries = 0;
    // Stands in for the disk: 1 << 40 bytes (1 TiB) in total, but only 1 << 20 (1 MiB) free, so a
    // measured folder is too small. The counter tells whether anything was measured at all.
    DiskSpace::SetSpaceQuery([&queries](const char*, uint64_t* total, uint64_t* free) {
        ++queries;
        *total = uint64_t(1) << 40;
        *free = uint64_t(1) << 20;
        return 0;
    });
    std::vector<QString> questions;
    int answer = 0;
    // Captures answer by reference, so the loop below changes the reply without installing a new
    // provider. A reply of 0 keeps the stored folder and 1 saves the new one.
    CWarningDlg::SetAnswerProvider([&](const QString&, const QString& text, bool) {
        questions.push_back(text);
        return answer;
    });
    const std::string stored = System()->GetVideoFile();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString wanted = folder.filePath(QStringLiteral("Elsewhere"));

    // Unchanged folder: never measured, even on a full disk.
    Open();
    // Index 1 differs from the stored 7 days, which is index 0, so this save has work to do while
    // the folder stays as it was.
    Form().m_pCmbLogRemainTime->setCurrentIndex(1);
    ASSERT_TRUE(m_pDialog->OnSave());
    EXPECT_EQ(queries, 0);
    EXPECT_TRUE(questions.empty());

    for (int reply : {0, 1})
    {
        SCOPED_TRACE(reply);
        answer = reply;
        questions.clear();
        HideNotice();
        // Set again in each round, because declining puts the stored folder back into the box.
        SetOnlyPath(Form().m_pCmbVideoSavePath, wanted);
        // Each round picks an expiry that differs from the one stored: index 2 (30 days) after the
        // first save, then index 0 (7 days) after the 30. The check below can therefore see that
        // the save went through whatever the reply.
        Form().m_pCmbLogRemainTime->setCurrentIndex(reply == 0 ? 2 : 0);
        ASSERT_TRUE(m_pDialog->OnSave());
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0],
                  QStringLiteral("Video files directory space is not enough. Do you still want to save the path(s)?"));
        // The other settings are saved either way.
        EXPECT_EQ(System()->GetLogRetentionTime(), reply == 0 ? 30u : 7u);
        if (reply == 0)
        {
            EXPECT_EQ(System()->GetVideoFile(), stored);
            EXPECT_EQ(Form().m_pCmbVideoSavePath->currentText().toStdString(), stored);
            EXPECT_EQ(NoticeText(), kSaved);
        }
        else
        {
            EXPECT_EQ(QString::fromStdString(System()->GetVideoFile()), wanted);
            EXPECT_EQ(NoticeText(), kSaved + QStringLiteral("The video file path modified, please reboot the client."));
        }
    }
    EXPECT_GT(queries, 0);
}

// A folder longer than its stored field (256 bytes), or one whose files' paths would pass the 256
// bytes of a file record, is refused before saving, with the reason; nothing is measured or made
// there and the stored folder stays. A folder whose longest file path just fits is saved.
TEST_F(OptionsTest, FolderThatCannotHoldItsFilesIsRefusedWithItsReason)
{
    int queries = 0;
    // Reports half of the disk free, 1 << 39 of 1 << 40 bytes, so lack of space can't be what
    // decides a row here.
    DiskSpace::SetSpaceQuery([&queries](const char*, uint64_t* total, uint64_t* free) {
        ++queries;
        *total = uint64_t(1) << 40;
        *free = uint64_t(1) << 39;
        return 0;
    });
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A folder of bytes bytes, its final "/" included.
    const auto sized = [&folder](int bytes) {
        const QString base = folder.filePath(QStringLiteral("f"));
        // Pads with one-byte letters and counts the base in UTF-8 bytes, since the limits are in
        // bytes and not characters. With a base of 30 bytes, sized(168) adds 137 letters and the
        // slash: 30 + 137 + 1 = 168. The base must be shorter than the size asked for.
        return base + QString(bytes - 1 - int(base.toUtf8().size()), QLatin1Char('q')) + QLatin1Char('/');
    };
    // Each kind is tried at its limit and one byte over it: 214 and 215 for pictures, 168 and 169
    // for videos. The 256-byte rows fit the stored field exactly, so they pass the length check
    // and are refused for the paths of their files instead, with the other reason.
    const struct
    {
        const char* name;
        bool video;
        QString path;
        const char* refusal;  // empty: saved
    } rows[] = {
        {"picture_longer_than_its_field", false, folder.filePath(QString(291, QLatin1Char('p'))),
         "(longer than 256 bytes)"},
        {"picture_filling_its_field", false, sized(256), "(too long for the paths of its files, at most 214 bytes)"},
        {"picture_one_byte_too_long", false, sized(215), "(too long for the paths of its files, at most 214 bytes)"},
        {"picture_at_the_limit", false, sized(214), ""},
        {"video_filling_its_field", true, sized(256), "(too long for the paths of its files, at most 168 bytes)"},
        {"video_one_byte_too_long", true, sized(169), "(too long for the paths of its files, at most 168 bytes)"},
        {"video_at_the_limit", true, sized(168), ""},
    };
    Open();
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        HideNotice();
        queries = 0;
        // Read anew for each row, because the rows at the limit do change the stored folder.
        const std::string stored = row.video ? System()->GetVideoFile() : System()->GetCaptureFile();
        SetOnlyPath(row.video ? Form().m_pCmbVideoSavePath : Form().m_pCmbPicSavePath, row.path);
        // OnSave returns true for a refused folder too, so the outcome is read from the stored
        // value and the notice, not from the result.
        ASSERT_TRUE(m_pDialog->OnSave());
        const std::string now = row.video ? System()->GetVideoFile() : System()->GetCaptureFile();
        if (*row.refusal != 0)
        {
            EXPECT_EQ(now, stored);
            EXPECT_EQ(queries, 0);
            EXPECT_TRUE(NoticeText().startsWith(QStringLiteral("These settings were not saved: ")))
                << NoticeText().toStdString();
            EXPECT_TRUE(NoticeText().contains(QString::fromLatin1(row.refusal))) << NoticeText().toStdString();
            EXPECT_FALSE(QFileInfo::exists(row.path));
            // Optional pictures of the refusal notices, one per row and named after it; with the
            // variable unset or empty nothing is written.
            const QByteArray shots = qgetenv("KESTREL_SCREENSHOT_DIR");
            if (!shots.isEmpty() && CInformationDlg::Current() != nullptr)
            {
                CInformationDlg::Current()->grab().save(QString::fromLocal8Bit(shots) + QLatin1Char('/') +
                                                        QString::fromLatin1(row.name) + QStringLiteral(".png"));
            }
        }
        else
        {
            // The path is stored as given, with its closing slash.
            EXPECT_EQ(QString::fromStdString(now), row.path);
            EXPECT_FALSE(NoticeText().startsWith(QStringLiteral("These settings were not saved: ")))
                << NoticeText().toStdString();
        }
        // The box shows the stored folder again for the next row.
        SetOnlyPath(row.video ? Form().m_pCmbVideoSavePath : Form().m_pCmbPicSavePath, QString::fromStdString(now));
    }
}

TEST_F(OptionsTest, DefaultsTwice)
{
    // Moves some settings and the mail server away from the baseline, so that the first restore
    // has both system and e-mail values to put back.
    System()->SetLogRetentionTime(30);
    System()->SetNetworkPerformance(2);
    System()->Save();
    Email()->SetSMTPAddr("mail.test");
    Email()->Save();
    const int rowsBefore = SettingsRows();
    Open(CSystemOptionWidget::PAGE_EMAIL);
    QTest::mouseClick(Form().m_pDefaultBtn, Qt::LeftButton);
    // Only the start is compared, since advice about changed settings may follow it.
    EXPECT_TRUE(NoticeText().startsWith(QStringLiteral("System configuration restore the default configuration.")))
        << NoticeText().toStdString();
    EXPECT_EQ(Form().m_pEditSmtpServer->text(), QString());
    EXPECT_EQ(Form().m_pEditSmtpPort->text(), QStringLiteral("25"));
    EXPECT_FALSE(m_pDialog->IsChanged());
    // System and e-mail settings restored by one click share a single log row.
    EXPECT_EQ(SettingsRows() - rowsBefore, 1);
    // The case doesn't assume the default network value. If the restore moves it away from 2, the
    // connect time is applied once; if the default were 2 as well, it would not be applied at all.
    const bool networkChanged = System()->GetNetworkPerformance() != 2;
    EXPECT_EQ(m_connectTimes.size(), networkChanged ? 1u : 0u);

    HideNotice();
    // Everything already holds its default, so the second click must be silent: no notice, and the
    // row count stays at the 1 from the first click.
    QTest::mouseClick(Form().m_pDefaultBtn, Qt::LeftButton);
    EXPECT_EQ(NoticeText(), QString());
    EXPECT_EQ(SettingsRows() - rowsBefore, 1);
}

TEST_F(OptionsTest, ClosingAfterAChange)
{
    struct Case
    {
        const char* name;
        int answer;
        bool emptyPort;
        bool stays;
        uint32_t storedDays;
    };
    // Only a confirmed save reaches 30 days. Declining closes with 7 kept, and a confirmed save
    // that fails on the port keeps 7 and leaves the dialog open.
    for (const Case& row : {Case{"confirm", 1, false, false, 30}, Case{"decline", 0, false, false, 7},
                            Case{"confirm with an empty port", 1, true, true, 7}})
    {
        SCOPED_TRACE(row.name);
        // Put back for each row: the confirmed one leaves 30 stored, and choosing index 2 over it
        // would no longer be a change.
        System()->SetLogRetentionTime(7);
        System()->Save();
        std::vector<QString> questions;
        // Refers to this round's questions and row, so it must not be called after the round. The
        // next round installs its own provider, and the one after the loop replaces the last.
        CWarningDlg::SetAnswerProvider([&](const QString&, const QString& text, bool) {
            questions.push_back(text);
            return row.answer;
        });
        Open();
        Form().m_pCmbLogRemainTime->setCurrentIndex(2);
        if (row.emptyPort)
        {
            // The bad field is on the e-mail page while the dialog was opened on the general one,
            // so the checks below can see it switch to the page with the error.
            Form().m_pEditSmtpPort->clear();
        }
        m_pDialog->OnClose();
        EXPECT_EQ(questions, std::vector<QString>{QStringLiteral("Do you want to save the modified system settings?")});
        EXPECT_EQ(m_pDialog->isVisible(), row.stays);
        EXPECT_EQ(System()->GetLogRetentionTime(), row.storedDays);
        EXPECT_EQ(NoticeText(), QString()) << "closing shows no result";
        if (row.stays)
        {
            EXPECT_EQ(Form().m_pStackedWidget->currentIndex(), CSystemOptionWidget::PAGE_EMAIL);
            EXPECT_EQ(Form().m_pListWidget->currentRow(), CSystemOptionWidget::PAGE_EMAIL);
            EXPECT_EQ(TipText(), QStringLiteral("SMTP port No. ranges from 1 to 65535."));
        }
        m_pDialog.reset();
        HideNotice();
    }
    // Nothing changed: no question.
    CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) {
        ADD_FAILURE() << "asked";
        return 0;
    });
    Open();
    m_pDialog->OnClose();
    EXPECT_FALSE(m_pDialog->isVisible());
}

TEST_F(OptionsTest, RightsDecideWhatMayChange)
{
    struct Case
    {
        const char* name;
        int level;
        bool withoutEmail;
        bool mayChange;
        bool mayTest;
    };
    // Level 0 stands for the super user the case starts with, so that row creates nobody; the
    // others add user2 and user1 and log in as them.
    for (const Case& row : {Case{"super user", 0, false, true, true}, Case{"operator", 2, false, false, false},
                            Case{"administrator without e-mail", 1, true, true, false}})
    {
        SCOPED_TRACE(row.name);
        if (row.level != 0)
        {
            Kestrel::CUser* user = m_core.AddUser(std::string("user") + std::to_string(row.level), row.level);
            ASSERT_NE(user, nullptr);
            if (row.withoutEmail)
            {
                std::vector<Kestrel::tagPermissionWrap> rights;
                for (int type : Kestrel::CUser::DefaultPermisTypes(user->GetUserLevel()))
                {
                    // Keeps the default rights of the level except type 200 and the types 1 to
                    // 101: 50 and 200 would be dropped, 150 kept.
                    if (type != 200 && (type < 1 || type > 101))
                    {
                        Kestrel::tagPermissionWrap wrap;
                        wrap.Type = static_cast<Kestrel::tagPermissionData::PermissionType>(type);
                        rights.push_back(wrap);
                    }
                }
                // Assigned before the login, so the dialog opened afterwards meets a session that
                // already lacks them.
                user->SetAssignedPermises(rights);
            }
            ASSERT_TRUE(m_core.LoginAs(std::string("user") + std::to_string(row.level)));
        }
        Open();
        EXPECT_EQ(Form().m_pSaveBtn->isEnabled(), row.mayChange);
        EXPECT_EQ(Form().m_pDefaultBtn->isEnabled(), row.mayChange);
        for (int page = 0; page < 4; ++page)
        {
            m_pDialog->OnShowSystemOption(page);
            EXPECT_EQ(Form().m_pStackedWidget->currentIndex(), page);
            EXPECT_EQ(Form().m_pStackedWidget->widget(page)->isEnabled(), row.mayChange) << page;
        }
        // The e-mail page is checked apart from the loop, because its test button depends on a
        // further right: the administrator without e-mail may still edit the server name but not
        // send a test.
        m_pDialog->OnShowSystemOption(CSystemOptionWidget::PAGE_EMAIL);
        EXPECT_EQ(Form().m_pEditSmtpServer->isEnabled(), row.mayChange);
        EXPECT_EQ(Form().pTestEmailBtn->isEnabled(), row.mayTest);
        m_pDialog.reset();
        // The next row adds its user from the super user's session again, so the dialog is dropped
        // and the login switched back first.
        ASSERT_TRUE(m_core.LoginAs(KestrelUiTest::CCoreFixture::kSuperUser));
    }
}

TEST_F(OptionsTest, AutomaticLoginRecordsItsOwner)
{
    Open();
    // A click toggles the box, so this one switches automatic login on and the second, in the same
    // open dialog, switches it off and must also remove the recorded owner.
    Form().m_pChkAutoLogin->click();
    ASSERT_TRUE(m_pDialog->OnSave());
    EXPECT_TRUE(System()->GetIsAutoLogin());
    Kestrel::CUser* owner = qKestrel::FindAutoLoginUser();
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->GetName(), KestrelUiTest::CCoreFixture::kSuperUser);
    Form().m_pChkAutoLogin->click();
    ASSERT_TRUE(m_pDialog->OnSave());
    EXPECT_EQ(qKestrel::FindAutoLoginUser(), nullptr);
}

TEST_F(OptionsTest, SoundButtons)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString existing = folder.filePath(QStringLiteral("ring.wav"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Four bytes are no playable sound; the case only needs a file that exists, and checks the
    // path the player was given.
    file.write("RIFF");
    file.close();
    Open(CSystemOptionWidget::PAGE_ALARM_SOUND);
    SetOnlyPath(Form().m_pCmbAlarmInputSound, QStringLiteral("missing.wav"));
    QTest::mouseClick(Form().pBtnAlarm, Qt::LeftButton);
    const QString missing = QStringLiteral("Local Parameters Settings File does not exist.");
    EXPECT_EQ(NoticeText(), missing);
    // The refusal is reported twice, as a notice and as an event text, and the player is not asked
    // to play anything.
    EXPECT_EQ(m_events.Texts(), std::vector<QString>{missing});
    EXPECT_EQ(m_pDialog->SoundPlayer()->LastSound(), QString());

    HideNotice();
    SetOnlyPath(Form().m_pCmbDveAbnormalSound, existing);
    QTest::mouseClick(Form().pBtnDevice, Qt::LeftButton);
    EXPECT_EQ(m_pDialog->SoundPlayer()->LastSound(), existing);
    EXPECT_EQ(NoticeText(), QString());
    // Still the one event from the missing file: an existing file adds none.
    EXPECT_EQ(m_events.Texts().size(), 1u);
}

TEST_F(OptionsTest, ReturnDoesNotSave)
{
    Open();
    // Leaves an unsaved change open, so a save set off by either key would show as 30 days instead
    // of 7.
    Form().m_pCmbLogRemainTime->setCurrentIndex(2);
    // A plain QDialog presses its default button on Return and closes on Escape; here neither key
    // may do so.
    QTest::keyClick(m_pDialog.get(), Qt::Key_Return);
    QTest::keyClick(m_pDialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(m_pDialog->isVisible());
    EXPECT_EQ(System()->GetLogRetentionTime(), 7u);
}

// The shell's roads: the title's one slot with the page, from the control panel's type 14 and
// from screens that ask for the e-mail page.
TEST_F(OptionsTest, ShellOpensItOnThePageAskedFor)
{
    CViewStoregeManager::Install();
    KestrelShell::RegisterTitleOpeners();
    CPageShellFactory factory;
    // The shell gets a pointer to a factory on this stack, so the case sets it back to null before
    // returning.
    qKestrel::SetPageShellFactory(&factory);
    QWidget window;
    auto* container = new CBaseDragFrame(&window);
    window.resize(1024, 768);
    container->resize(1024, 768);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* title = qobject_cast<CWindowTitle*>(container->GetWindowTitle());
    ASSERT_NE(title, nullptr);

    // The -1 values match no page, so if no settings dialog turns up, the comparisons below fail
    // instead of passing on leftovers.
    struct Opened
    {
        QString title;
        int row = -1;
        int page = -1;
        QWidget* parent = nullptr;
    };
    // Builds the handler that notes what the dialog shows and then closes it. It writes through a
    // reference, so the Opened passed in must outlive the handler. Any modal is closed, even one
    // of another kind, so an unexpected dialog can't hold up the case.
    const auto answerWith = [](Opened& seen) {
        return [&seen](QWidget* modal) {
            if (auto* dialog = qobject_cast<CSystemOptionWidget*>(modal))
            {
                seen = {dialog->GetTitle(), dialog->Form().m_pListWidget->currentRow(),
                        dialog->Form().m_pStackedWidget->currentIndex(), dialog->parentWidget()};
            }
            modal->close();
        };
    };
    Opened fromPanel;
    // Set up before the dialog is asked for, since the handler has to be waiting when the modal
    // appears.
    KestrelUiTest::ModalAnswer panelAnswer(answerWith(fromPanel));
    container->ShowPageByType(14);
    EXPECT_EQ(fromPanel.title, QStringLiteral("System Option"));
    EXPECT_EQ(fromPanel.row, 0);
    EXPECT_EQ(fromPanel.page, 0);
    EXPECT_EQ(fromPanel.parent, title);

    Opened email;
    KestrelUiTest::ModalAnswer emailAnswer(answerWith(email));
    // The page is passed through the title's slot; list row and stacked page must both land on 4,
    // as the two are kept in step.
    title->OnOpenSystemOption(CSystemOptionWidget::PAGE_EMAIL);
    EXPECT_EQ(email.row, 4);
    EXPECT_EQ(email.page, 4);
    EXPECT_EQ(NoticeText(), QString()) << "no later-version notice";
    qKestrel::SetPageShellFactory(nullptr);
}
}  // namespace
}  // namespace SystemOptionTest

#include "SystemOptionWidgetTest.moc"

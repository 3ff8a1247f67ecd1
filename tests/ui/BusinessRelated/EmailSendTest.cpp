/*
 * Runs SendEmail against a local SMTP sink and checks each trace it leaves: the mail received, the
 * notice, the event-list entry, the operation-log row and the unchanged working folder. UseServer
 * writes the account into the system settings, while SetEmailTransferSettings carries the timeouts
 * and the CA file, so a test calls both when it needs TLS or short waits. Success gives a notice
 * and a log row; failure adds an event-list entry. A missing right is told to the user but not
 * logged.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

#include "BusinessInterfaceMgr.h"
#include "EmailSend.h"
#include "EventList.h"
#include "InformationDlg.h"
#include "RecordingEventList.h"
#include "Singleton.h"
#include "SmtpSink.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"
#include "UiCoreFixture.h"
#include "UiHelper.h"
#include "UserMgr.h"

namespace {
namespace fs = std::filesystem;
using KestrelTest::CSilentListener;
using KestrelTest::CSmtpSink;
using namespace Kestrel;

constexpr const char* kMailUser = "mailer";
constexpr const char* kMailPassword = "S3cret-Pa55";
constexpr const char* kSender = "kestrel@sink.test";
constexpr const char* kRecipient = "operator@sink.test";
const QString kSuccess = QStringLiteral("Email send successful.");
// The facade's sentence of e-mail error 3 (main module 6, the client itself).
const QString kFailure = QStringLiteral("Error code is 3.Send email failed.");

// How the e-mail settings reach the server.
struct tagServer
{
    uint16_t port = 0;
    bool ssl = false;
    bool startTls = false;
    std::string user;
};

// Gives an empty text both when there is no notice and when it is hidden, so tests can compare
// without a null check.
QString NoticeText()
{
    CInformationDlg* notice = CInformationDlg::Current();
    return notice != nullptr && notice->isVisible() ? notice->ShownText() : QString();
}

std::string Cwd()
{
    char path[4096];
    return getcwd(path, sizeof(path)) != nullptr ? path : "";
}

class EmailSendTest : public KestrelUiTest::CCoreTest
{
protected:
    // Mail needs no devices, so both the core's list and the simulator's configuration are
    // emptied.
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices.clear();
        options.configure = [](devsim::SimConfig& config) { config.devices.clear(); };
        return options;
    }

    void SetUp() override
    {
        KestrelUiTest::CCoreTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function. Without this check the
        // lines below would go on with a core that did not start.
        ASSERT_FALSE(HasFatalFailure());
        qKestrel::SetScreenGeometrySource([] {
            return QList<qKestrel::ScreenGeometry>{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}};
        });
        m_facade = std::make_unique<CBusinessInterfaceMgr>();
        // The singleton gets a bare pointer and m_facade stays the owner, which is why TearDown
        // clears the pointer before it resets the facade.
        CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = m_facade.get();
        qKestrel::SetEventListLookup([this] { return &m_list; });
        m_window.show();
    }

    void TearDown() override
    {
        qKestrel::SetEventListLookup({});
        if (CInformationDlg* notice = CInformationDlg::Current())
        {
            notice->close();
        }
        m_window.close();
        CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = nullptr;
        m_facade.reset();
        qKestrel::SetScreenGeometrySource({});
        // These settings are not part of the fixture, so a test's short timeouts or CA file would
        // carry over into the next test.
        SetEmailTransferSettings(tagEmailTransferSettings());
        // Qt handles deleteLater requests in an event loop, and none is running here. Sending them
        // by hand destroys the closed windows while the core is still up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KestrelUiTest::CCoreTest::TearDown();
    }

    static void UseServer(const tagServer& server, const std::string& recipient = kRecipient)
    {
        CEmailCfg* email = CSingleton<CSystemCfgMgr>::Instance()->GetEmailCfg();
        ASSERT_NE(email, nullptr);
        email->SetSMTPAddr("127.0.0.1");
        email->SetSMTPPort(server.port);
        email->SetSSL(server.ssl);
        email->SetSTARTTLS(server.startTls);
        email->SetSMTPUserName(server.user);
        // An empty user name means no login, so the password is left empty as well.
        email->SetSMTPPwd(server.user.empty() ? "" : kMailPassword);
        email->SetEmailFrom(kSender);
        email->SetEmailTo(recipient);
    }

    // Names the sink's CA file so that its certificate is accepted. The default limits of 15 and
    // 60 seconds leave room for a slow machine.
    static void TrustSink(const CSmtpSink& sink, int connectMs = 15000, int totalMs = 60000)
    {
        tagEmailTransferSettings settings;
        settings.connectTimeoutMs = connectMs;
        settings.totalTimeoutMs = totalMs;
        settings.caFile = QString::fromStdString(sink.CaFile());
        SetEmailTransferSettings(settings);
    }

    // The e-mail rows written so far, as (type, content).
    std::vector<std::pair<int, std::string>> MailRows()
    {
        EXPECT_TRUE(m_core.SettleLogs());
        std::vector<std::pair<int, std::string>> rows;
        for (const tagOperationLog& row : m_core.OperationRows())
        {
            // 1600 marks a mail that was sent and 1601 one that failed. Rows of other types are
            // skipped so that they do not disturb the counts.
            if (row.LogType == 1600 || row.LogType == 1601)
            {
                // A mail row belongs to no device, group or stream, but it does name the user who
                // is logged in.
                EXPECT_EQ(row.DeviceLSH, kNone);
                EXPECT_EQ(row.GroupLSH, kNone);
                EXPECT_EQ(row.StreamLSH, kNone);
                EXPECT_EQ(row.CurrentUserLSH, CurrentUser());
                EXPECT_FALSE(row.IsSnapshot);
                EXPECT_FALSE(row.IsClip);
                rows.emplace_back(row.LogType, row.Content);
            }
        }
        return rows;
    }

    static unsigned CurrentUser()
    {
        tagUserData user;
        // Preset so that a lookup that fills in nothing gives kNone.
        user.LSH = kNone;
        CSingleton<CUserMgr>::Instance()->GetCurrentUserData(user);
        return user.LSH;
    }

    static constexpr unsigned kNone = static_cast<unsigned>(-1);
    std::unique_ptr<CBusinessInterfaceMgr> m_facade;
    KestrelUiTest::CRecordingEventList m_list;
    QWidget m_window;
};

TEST_F(EmailSendTest, MailCarriesTextsAndAttachmentsAndTellsSuccess)
{
    CSmtpSink sink(kMailUser, kMailPassword);
    ASSERT_TRUE(sink.Started()) << sink.Failure();
    UseServer({sink.PlainPort(), false, false, ""});
    const QString folder = QString::fromStdString(KestrelTest::ProgramDir()) + QStringLiteral("/File/Capture");
    QDir().mkpath(folder);
    // Accents, Korean letters and a space in the name test the file access as well as the encoding
    // of the attachment header.
    const QString picture = folder + QStringLiteral("/Caméra 정문_20270101.jpg");
    KestrelTest::WriteFile(picture.toStdString(), "picture bytes");
    KestrelTest::WriteFile(KestrelTest::ProgramDir() + "/File/clip 报警.mp4", "clip bytes");
    const std::string cwd = Cwd();

    // One attachment is given by its full path and the other relative to the program folder, where
    // the clip was written above.
    EXPECT_TRUE(SendEmail(QStringLiteral("Alarm 경보 – café"), QStringLiteral("Motion at the gate.\nBewegung am Tor."),
                          {picture, QStringLiteral("File/clip 报警.mp4")}, &m_window));

    EXPECT_EQ(Cwd(), cwd);
    EXPECT_EQ(NoticeText(), kSuccess);
    EXPECT_TRUE(m_list.Texts().empty()) << "success is a notice only";
    const std::vector<Json::Value> mails = sink.Events("mail");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["mail_from"].asString(), kSender);
    EXPECT_EQ(mails[0]["rcpt_tos"][0].asString(), kRecipient);
    EXPECT_EQ(mails[0]["subject"].asString(), "Alarm 경보 – café");
    EXPECT_EQ(mails[0]["body"].asString(), "Motion at the gate.\nBewegung am Tor.");
    EXPECT_EQ(mails[0]["body_charset"].asString(), "utf-8");
    ASSERT_EQ(mails[0]["attachments"].size(), 2u);
    EXPECT_EQ(mails[0]["attachments"][0]["filename"].asString(), "Caméra 정문_20270101.jpg");
    // The sink stores each attachment in a file and reports its path, so the bytes themselves are
    // compared and not just the name.
    EXPECT_EQ(KestrelTest::ReadFile(mails[0]["attachments"][0]["saved"].asString()), "picture bytes");
    EXPECT_EQ(mails[0]["attachments"][1]["filename"].asString(), "clip 报警.mp4")
        << "relative: from the program folder";
    EXPECT_EQ(KestrelTest::ReadFile(mails[0]["attachments"][1]["saved"].asString()), "clip bytes");
    const auto rows = MailRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].first, 1600);
    EXPECT_EQ(rows[0].second, "Email send success");
}

TEST_F(EmailSendTest, SecuritySettingsPickTheModeAndTheLoginGoesOverTls)
{
    CSmtpSink sink(kMailUser, kMailPassword);
    ASSERT_TRUE(sink.Started()) << sink.Failure();
    // The three TLS cases need the sink's CA file; without it they would fail like
    // "untrusted_certificate" in the failure test.
    TrustSink(sink);
    struct Case
    {
        const char* name;
        tagServer server;
        bool tls;
    };
    // The last case sets both flags and uses the SSL port, so the mail arrives only if SSL takes
    // precedence over STARTTLS.
    const Case cases[] = {
        {"plain_without_login", {sink.PlainPort(), false, false, ""}, false},
        {"starttls_with_login", {sink.StartTlsPort(), false, true, kMailUser}, true},
        {"ssl_with_login", {sink.SslPort(), true, false, kMailUser}, true},
        {"ssl_wins_over_starttls", {sink.SslPort(), true, true, kMailUser}, true},
    };
    for (const Case& c : cases)
    {
        UseServer(c.server);
        // One sink collects the mails of all cases, so each case checks for exactly one more and
        // then looks at the last.
        const size_t before = sink.Events("mail").size();
        EXPECT_TRUE(SendEmail(QStringLiteral("Subject"), QStringLiteral("Body"), {}, &m_window)) << c.name;
        const std::vector<Json::Value> mails = sink.Events("mail");
        ASSERT_EQ(mails.size(), before + 1) << c.name;
        EXPECT_EQ(mails.back()["tls"].asBool(), c.tls) << c.name;
        EXPECT_EQ(mails.back()["authenticated"].asBool(), !c.server.user.empty()) << c.name;
        EXPECT_TRUE(mails.back()["attachments"].empty()) << c.name;
    }
    const auto rows = MailRows();
    EXPECT_EQ(rows.size(), std::size(cases));
    for (const auto& row : rows)
    {
        EXPECT_EQ(row.first, 1600);
    }
}

TEST_F(EmailSendTest, LongSubjectIsCutOnACharacterBoundary)
{
    CSmtpSink sink(kMailUser, kMailPassword);
    ASSERT_TRUE(sink.Started()) << sink.Failure();
    UseServer({sink.PlainPort(), false, false, ""});
    // The leading "a" moves the cut off a boundary. With three-byte characters alone, 255 bytes
    // would hold exactly 85 of them and a plain byte cut would pass as well.
    const QString subject = QStringLiteral("a") + QString(200, QChar(0xACBD));  // 1 + 600 bytes of UTF-8

    EXPECT_TRUE(SendEmail(subject, QStringLiteral("Body"), {}, &m_window));

    const std::vector<Json::Value> mails = sink.Events("mail");
    ASSERT_EQ(mails.size(), 1u);
    // 255 bytes hold "a" and 84 whole characters of three bytes; the 85th would split.
    EXPECT_EQ(QString::fromStdString(mails[0]["subject"].asString()), subject.left(85));
}

TEST_F(EmailSendTest, EveryFailureTakesTheOneFailurePath)
{
    CSmtpSink sink(kMailUser, kMailPassword);
    ASSERT_TRUE(sink.Started()) << sink.Failure();
    CSilentListener silent;
    const std::string folder = KestrelTest::ProgramDir() + "/File";
    fs::create_directories(folder);
    // Only the first and third files are written. A missing one between them has to fail the whole
    // mail, not send it with two attachments.
    KestrelTest::WriteFile(folder + "/first.jpg", "1");
    KestrelTest::WriteFile(folder + "/third.jpg", "3");
    const QString first = QString::fromStdString(folder + "/first.jpg");
    const QString missing = QString::fromStdString(folder + "/missing.jpg");
    const QString third = QString::fromStdString(folder + "/third.jpg");
    struct Case
    {
        const char* name;
        tagServer server;
        std::string recipient;
        QStringList attachments;
        bool trust;
    };
    // Each case breaks one thing: a login over an unencrypted connection, a missing file, a
    // certificate without its CA, an empty recipient and a server that never answers. All must end
    // in the same sentence.
    const Case cases[] = {
        {"login_without_tls", {sink.PlainPort(), false, false, kMailUser}, kRecipient, {}, true},
        {"second_of_three_attachments_missing",
         {sink.PlainPort(), false, false, ""},
         kRecipient,
         {first, missing, third},
         true},
        {"untrusted_certificate", {sink.SslPort(), true, false, kMailUser}, kRecipient, {}, false},
        {"no_recipient", {sink.PlainPort(), false, false, ""}, "", {}, true},
        {"silent_server", {silent.Port(), false, false, ""}, kRecipient, {}, true},
    };
    for (const Case& c : cases)
    {
        tagEmailTransferSettings settings;
        // Short limits keep the silent server from holding up the test: that case ends after about
        // a second at most.
        settings.connectTimeoutMs = 300;
        settings.totalTimeoutMs = 1000;
        settings.caFile = c.trust ? QString::fromStdString(sink.CaFile()) : QString();
        SetEmailTransferSettings(settings);
        UseServer(c.server, c.recipient);
        const size_t entries = m_list.Texts().size();
        const std::string cwd = Cwd();

        EXPECT_FALSE(SendEmail(QStringLiteral("Subject"), QStringLiteral("Body"), c.attachments, &m_window)) << c.name;

        EXPECT_EQ(NoticeText(), kFailure) << c.name;
        // The notice text is the same in all cases and could be left from the one before. The
        // entry count, up by exactly one, shows that this call reported its own failure.
        ASSERT_EQ(m_list.Texts().size(), entries + 1) << c.name;
        EXPECT_EQ(m_list.Texts().back(), kFailure) << c.name;
        EXPECT_EQ(Cwd(), cwd) << c.name;
    }
    // Events without a name covers every kind, so not even a login attempt reached the sink.
    EXPECT_TRUE(sink.Events().empty()) << "no login tried, no mail taken";
    const auto rows = MailRows();
    ASSERT_EQ(rows.size(), std::size(cases));
    for (const auto& row : rows)
    {
        EXPECT_EQ(row.first, 1601);
        EXPECT_EQ(row.second, "Email send failed");
    }
}

TEST_F(EmailSendTest, WithoutTheEmailRightNothingIsSentOrLogged)
{
    CSmtpSink sink(kMailUser, kMailPassword);
    ASSERT_TRUE(sink.Started()) << sink.Failure();
    UseServer({sink.PlainPort(), false, false, ""});
    CUser* user = m_core.AddUser("clerk", tagUserData::Operator);
    ASSERT_NE(user, nullptr);
    // Takes away right 200, the one SendEmail asks for. The server is set up properly, so the
    // refusal can only come from the missing right.
    ASSERT_TRUE(user->DelPermis(200, CUser::s_uNoneParam));
    ASSERT_TRUE(m_core.LoginAs("clerk"));

    EXPECT_FALSE(SendEmail(QStringLiteral("Subject"), QStringLiteral("Body"), {}, &m_window));

    EXPECT_EQ(NoticeText(), QStringLiteral("No email privilege."));
    ASSERT_EQ(m_list.Texts().size(), 1u);
    EXPECT_EQ(m_list.Texts()[0], QStringLiteral("No email privilege."));
    EXPECT_TRUE(sink.Events().empty());
    // Unlike a failed transfer, a refusal leaves no 1601 row.
    EXPECT_TRUE(MailRows().empty());
}

TEST_F(EmailSendTest, TheGuiThreadKeepsRunningWhileTheServerIsSilent)
{
    CSilentListener silent;
    UseServer({silent.Port(), false, false, ""});
    tagEmailTransferSettings settings;
    // Both limits are 1.5 seconds, long enough for the 10 ms timer and the page's deletion at 50
    // ms to fall inside the wait.
    settings.connectTimeoutMs = 1500;
    settings.totalTimeoutMs = 1500;
    SetEmailTransferSettings(settings);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &timer, [&ticks] { ++ticks; });
    timer.start(10);
    // The page that asked closes during the wait: the notice then has no parent.
    auto* page = new QWidget;
    page->show();
    // The page is also the context of the single shot, so the call is dropped if the page is gone
    // before then. It deletes itself, so the test must not delete it again.
    QTimer::singleShot(50, page, [page] { page->deleteLater(); });
    // Turns null when the page is destroyed, so the check below never touches the dangling raw
    // pointer.
    const QPointer<QWidget> watch(page);

    EXPECT_FALSE(SendEmail(QStringLiteral("Subject"), QStringLiteral("Body"), {}, page));

    EXPECT_GT(ticks, 0) << "timers ran during the wait";
    EXPECT_TRUE(watch.isNull()) << "deferred deletes ran during the wait";
    EXPECT_EQ(NoticeText(), kFailure);
    ASSERT_NE(CInformationDlg::Current(), nullptr);
    // The page passed as parent no longer exists by now, so the notice has to appear without one.
    EXPECT_EQ(CInformationDlg::Current()->parentWidget(), nullptr);
    // Losing the page does not change the record: the failure is still logged once.
    ASSERT_EQ(MailRows().size(), 1u);
}
}  // namespace

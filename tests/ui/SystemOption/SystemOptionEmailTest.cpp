// The Email page: loading the encryption, the entry checks of saving and of the test mail, and the
// test mail itself against the local SMTP sink (plain, and STARTTLS with a login and the test
// certificate) or against a port nobody listens on.

#include <QDir>
#include <QTcpServer>
#include <QTest>

#include <functional>
#include <string>
#include <unistd.h>

#include "EmailSend.h"
#include "SmtpSink.h"
#include "SystemOptionTestSupport.h"
#include "TestSupport.h"
#include "../support/UiTestHelpers.h"

namespace SystemOptionTest {
namespace {
// Drives the Email page of the options dialog through its widgets. A test opens a page, types into
// the fields and then either saves or clicks the test mail button. It reads the outcome from the
// tip, the notice, the event texts and the stored settings behind Email(). Tests on the plain
// fixture need no mail server, while EmailSinkTest starts a local one and changes the transfer
// settings while it runs. A dialog reads the stored settings when it opens, so it is destroyed
// before a second Open.
constexpr const char* kMailUser = "mailer";
constexpr const char* kMailPassword = "S3cret-Pa55";
// Serves twice: as the notice after a successful test mail and as the expected body of that mail.
const QString kSent = QStringLiteral("Email test send successful.");
// A prefix that the reason is appended to, so its trailing space belongs to the expected text.
const QString kFailed = QStringLiteral("Local Parameters Settings Error code is 3.Send email failed. ");
// Built from kFailed during static initialisation, which follows declaration order within a file,
// so it has to stay below kFailed.
const QString kRefused = kFailed + QStringLiteral("The mail server refused the connection.");
const QString kPortTip = QStringLiteral("SMTP port No. ranges from 1 to 65535.");

std::string Cwd()
{
    char path[4096];
    // Both branches are copied into the returned std::string before the local buffer goes away. A
    // failing getcwd gives an empty string.
    return getcwd(path, sizeof(path)) != nullptr ? path : "";
}

using EmailTest = OptionsFixture;

TEST_F(EmailTest, BothFlagsStoredShowStartTls)
{
    Email()->SetSSL(true);
    Email()->SetSTARTTLS(true);
    // The row is stored before Open, because the page takes its radio buttons from what is stored
    // at that moment.
    Email()->Save();
    Open(CSystemOptionWidget::PAGE_EMAIL);
    EXPECT_TRUE(Form().m_pRadioTLS->isChecked());
    EXPECT_FALSE(Form().m_pRadioSSL->isChecked());
    // Nothing was edited, yet the page already differs from the row: SSL is stored on but its
    // button is off. Saving settles this by clearing the SSL flag and keeping STARTTLS.
    EXPECT_TRUE(m_pDialog->IsChanged());
    ASSERT_TRUE(m_pDialog->OnSave());
    EXPECT_FALSE(Email()->GetSSL());
    EXPECT_TRUE(Email()->GetSTARTTLS());
    EXPECT_FALSE(m_pDialog->IsChanged());
}

TEST_F(EmailTest, NonAsciiFieldsReadBackUnchanged)
{
    Open(CSystemOptionWidget::PAGE_EMAIL);
    Retype(Form().m_pEditUserName, QString::fromUtf8("Jürgen 警报"));
    Retype(Form().m_pEditEmailFrom, QString::fromUtf8("müller@sink.test"));
    ASSERT_TRUE(m_pDialog->OnSave());
    // Destroying the dialog makes the second Open fill new widgets from the store. Otherwise the
    // checks would only read back what was typed.
    m_pDialog.reset();
    Open(CSystemOptionWidget::PAGE_EMAIL);
    EXPECT_EQ(Form().m_pEditUserName->text(), QString::fromUtf8("Jürgen 警报"));
    EXPECT_EQ(Form().m_pEditEmailFrom->text(), QString::fromUtf8("müller@sink.test"));
    EXPECT_FALSE(m_pDialog->IsChanged());
}

TEST_F(EmailTest, EntryChecksOfSaving)
{
    // Each row spoils one e-mail field and names the tip that must follow. An empty text means
    // that the field is cleared.
    struct Case
    {
        const char* name;
        // A function instead of a widget pointer, since the table is built before a dialog is open
        // and each row gets a new one.
        std::function<QLineEdit*(const KestrelUiForMac::Ui_CSystemOptionWidget&)> field;
        QString text;
        QString tip;
    };
    using Ui = KestrelUiForMac::Ui_CSystemOptionWidget;
    const Case cases[] = {
        {"empty port", [](const Ui& f) -> QLineEdit* { return f.m_pEditSmtpPort; }, QString(), kPortTip},
        {"colon in the server", [](const Ui& f) -> QLineEdit* { return f.m_pEditSmtpServer; },
         QStringLiteral("smtp:25"), QStringLiteral("SMTP cannot contain the following symbol (').")},
        {"apostrophe in the user", [](const Ui& f) -> QLineEdit* { return f.m_pEditUserName; },
         QStringLiteral("o'neil"), QStringLiteral("Name cannot contain the following symbol (').")},
        {"apostrophe in the password", [](const Ui& f) -> QLineEdit* { return f.m_pEditPassword; },
         QStringLiteral("it's"), QStringLiteral("Password contain the following symbol (').")},
        {"apostrophe in the sender", [](const Ui& f) -> QLineEdit* { return f.m_pEditEmailFrom; },
         QStringLiteral("o'neil@sink.test"), QStringLiteral("Address cannot contain the following symbol (').")},
        {"slash in the receiver", [](const Ui& f) -> QLineEdit* { return f.m_pEditEmailTo; },
         QStringLiteral("a/b@sink.test"), QStringLiteral("Address cannot contain the following symbol (').")},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        Open(CSystemOptionWidget::PAGE_GENERAL);
        // A valid change on another page. If a refused save still stored part of the dialog, the
        // retention time checked below would no longer be 7.
        Form().m_pCmbLogRemainTime->setCurrentIndex(2);
        QLineEdit* field = row.field(Form());
        if (row.text.isEmpty())
        {
            field->clear();
        }
        else
        {
            Retype(field, row.text);
        }
        // Leaves the Email page, so that finding it current afterwards proves that the refused
        // save switched to it.
        m_pDialog->OnShowSystemOption(CSystemOptionWidget::PAGE_GENERAL);
        EXPECT_FALSE(m_pDialog->OnSave());
        EXPECT_EQ(TipText(), row.tip);
        EXPECT_EQ(Form().m_pStackedWidget->currentIndex(), CSystemOptionWidget::PAGE_EMAIL);
        EXPECT_EQ(System()->GetLogRetentionTime(), 7u) << "nothing saved";
        // The next row must start from stored values, and without the old notice, which could hide
        // a missing one.
        m_pDialog.reset();
        HideNotice();
    }
    // Any other character is taken in the password.
    Open(CSystemOptionWidget::PAGE_EMAIL);
    Retype(Form().m_pEditPassword, QStringLiteral(":/\\*?\"<>|"));
    EXPECT_TRUE(m_pDialog->OnSave());
    EXPECT_EQ(Email()->GetSMTPPwd(), ":/\\*?\"<>|");
}

// An empty port stops the test mail with a tip and without an event. A server text that saving
// would refuse still goes on to the sending step and fails there with an event.
TEST_F(EmailTest, TestMailChecksOnlyThePort)
{
    Open(CSystemOptionWidget::PAGE_EMAIL);
    Form().m_pEditSmtpPort->clear();
    QTest::mouseClick(Form().pTestEmailBtn, Qt::LeftButton);
    EXPECT_EQ(TipText(), kPortTip);
    EXPECT_TRUE(m_events.Texts().empty());

    // A colon in the server stops saving, not the test mail, which goes to the library and fails there.
    HideNotice();
    // listen() without a port lets the system choose a free one. Closing the server again leaves a
    // local port number where a connection should be refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // Read before close(), because a server that is not listening reports port 0.
    const quint16 port = closed.serverPort();
    closed.close();
    Retype(Form().m_pEditSmtpServer, QStringLiteral("127.0.0.1:") + QString::number(port));
    Retype(Form().m_pEditSmtpPort, QString::number(port));
    Retype(Form().m_pEditEmailFrom, QStringLiteral("kestrel@sink.test"));
    Retype(Form().m_pEditEmailTo, QStringLiteral("operator@sink.test"));
    QTest::mouseClick(Form().pTestEmailBtn, Qt::LeftButton);
    EXPECT_NE(TipText(), kPortTip);
    EXPECT_TRUE(KestrelTest::WaitFor([this] { return m_events.Texts().size() == 1; }));
    // Stops the test here if the entry is missing, since front() on an empty vector is undefined.
    ASSERT_EQ(m_events.Texts().size(), 1u);
    EXPECT_TRUE(m_events.Texts().front().startsWith(kFailed)) << m_events.Texts().front().toStdString();
    // A text longer than the prefix shows that some reason follows, without fixing which one.
    EXPECT_GT(m_events.Texts().front().size(), kFailed.size()) << "with its reason";
}

TEST_F(EmailTest, RefusedConnectionGivesOneEntryAndKeepsTheFolder)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    // The working directory belongs to the whole process, so sending must leave it as it was;
    // relative paths elsewhere would otherwise change their meaning.
    const std::string cwd = Cwd();
    Open(CSystemOptionWidget::PAGE_EMAIL);
    Retype(Form().m_pEditSmtpServer, QStringLiteral("127.0.0.1"));
    Retype(Form().m_pEditSmtpPort, QString::number(port));
    Retype(Form().m_pEditEmailFrom, QStringLiteral("kestrel@sink.test"));
    Retype(Form().m_pEditEmailTo, QStringLiteral("operator@sink.test"));
    QTest::mouseClick(Form().pTestEmailBtn, Qt::LeftButton);
    EXPECT_TRUE(KestrelTest::WaitFor([this] { return !m_events.Texts().empty(); }));
    // Comparing with a one-element list checks the count and the exact text together.
    EXPECT_EQ(m_events.Texts(), std::vector<QString>{kRefused});
    EXPECT_EQ(NoticeText(), kRefused);
    EXPECT_EQ(Cwd(), cwd);
    EXPECT_TRUE(m_pDialog->isVisible());
    // The typed fields may well leave the dialog changed, so this fails only when the stored
    // e-mail object is modified too.
    EXPECT_FALSE(m_pDialog->IsChanged() && Email()->IsModified()) << "nothing stored by the test";
}

// Gives each test its own running SMTP sink and puts the previous transfer settings back
// afterwards.
class EmailSinkTest : public OptionsFixture
{
protected:
    void SetUp() override
    {
        OptionsFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before going on.
        ASSERT_FALSE(HasFatalFailure());
        m_pSink = std::make_unique<KestrelTest::CSmtpSink>(kMailUser, kMailPassword);
        ASSERT_TRUE(m_pSink->Started()) << m_pSink->Failure();
        // Kept for TearDown, because the settings are set through a free function and would
        // otherwise reach later tests.
        m_oldSettings = GetEmailTransferSettings();
        tagEmailTransferSettings settings;
        settings.connectTimeoutMs = 10000;
        settings.totalTimeoutMs = 60000;
        // The sink's CA file lets the client accept the test certificate in the STARTTLS case.
        settings.caFile = QString::fromStdString(m_pSink->CaFile());
        SetEmailTransferSettings(settings);
    }

    void TearDown() override
    {
        SetEmailTransferSettings(m_oldSettings);
        m_pSink.reset();
        OptionsFixture::TearDown();
    }

    // Needs an open Email page. It leaves the encryption alone, so callers choose the radio button
    // themselves. An empty user stands for sending without a login.
    void Fill(uint16_t port, const QString& user, const QString& password)
    {
        Retype(Form().m_pEditSmtpServer, QStringLiteral("127.0.0.1"));
        Retype(Form().m_pEditSmtpPort, QString::number(port));
        Retype(Form().m_pEditUserName, user);
        Retype(Form().m_pEditPassword, password);
        Retype(Form().m_pEditEmailFrom, QStringLiteral("kestrel@sink.test"));
        Retype(Form().m_pEditEmailTo, QStringLiteral("operator@sink.test"));
    }

    std::unique_ptr<KestrelTest::CSmtpSink> m_pSink;
    tagEmailTransferSettings m_oldSettings;
};

TEST_F(EmailSinkTest, TestMailReachesTheSink)
{
    struct Case
    {
        const char* name;
        bool startTls;
        bool login;
    };
    for (const Case& row : {Case{"plain without a user", false, false}, Case{"STARTTLS with a login", true, true}})
    {
        SCOPED_TRACE(row.name);
        // The sink keeps its events across both rows, so each row expects one mail more than it
        // found: if the first goes from 0 to 1, the second goes from 1 to 2.
        const size_t before = m_pSink->Events("mail").size();
        Open(CSystemOptionWidget::PAGE_EMAIL);
        Fill(row.startTls ? m_pSink->StartTlsPort() : m_pSink->PlainPort(),
             row.login ? QString::fromLatin1(kMailUser) : QString(),
             row.login ? QString::fromLatin1(kMailPassword) : QString());
        (row.startTls ? Form().m_pRadioTLS : Form().m_pRadioOff)->setChecked(true);
        QTest::mouseClick(Form().pTestEmailBtn, Qt::LeftButton);
        // Read directly after the click without waiting, so this relies on the result being shown
        // by the time the click returns.
        EXPECT_EQ(NoticeText(), kSent);
        EXPECT_TRUE(m_events.Texts().empty());
        const std::vector<Json::Value> mails = m_pSink->Events("mail");
        // Must hold before back() is used, and it also rules out a mail sent twice.
        ASSERT_EQ(mails.size(), before + 1);
        const Json::Value& got = mails.back();
        EXPECT_EQ(got["subject"].asString(), "Email Test");
        EXPECT_EQ(QString::fromStdString(got["body"].asString()).trimmed(), kSent);
        EXPECT_EQ(got["mail_from"].asString(), "kestrel@sink.test");
        // This and the next value come from the server's side, so they prove what happened on the
        // connection and not just what the page had selected.
        EXPECT_EQ(got["tls"].asBool(), row.startTls);
        EXPECT_EQ(got["authenticated"].asBool(), row.login);
        ASSERT_EQ(got["attachments"].size(), 1u);
        EXPECT_EQ(got["attachments"][0]["filename"].asString(), "Attachment name");
        EXPECT_EQ(KestrelTest::ReadFile(got["attachments"][0]["saved"].asString()), "Attachment content.");
        EXPECT_FALSE(Email()->IsModified());
        EXPECT_EQ(Email()->GetSMTPAddr(), "") << "the test mail stores nothing";
        m_pDialog.reset();
        HideNotice();
    }
    // The second row has logged in by now, so this covers a password that was really used.
    EXPECT_EQ(m_core.ClientLog().find(kMailPassword), std::string::npos);
}

TEST_F(EmailSinkTest, LoginWithoutEncryptionIsRefused)
{
    // Counts events of every kind, unlike the mail count above, so a recorded step short of a full
    // mail would show as well.
    const size_t before = m_pSink->Events().size();
    Open(CSystemOptionWidget::PAGE_EMAIL);
    Fill(m_pSink->PlainPort(), QString::fromLatin1(kMailUser), QString::fromLatin1(kMailPassword));
    Form().m_pRadioOff->setChecked(true);
    QTest::mouseClick(Form().pTestEmailBtn, Qt::LeftButton);
    EXPECT_TRUE(KestrelTest::WaitFor([this] { return !m_events.Texts().empty(); }));
    // The password is correct and the port is the working plain one, so the missing encryption is
    // what this refusal names.
    EXPECT_EQ(m_events.Texts(),
              std::vector<QString>{
                  kFailed + QStringLiteral("A login is never sent without encryption: choose SSL or STARTTLS.")});
    EXPECT_EQ(m_pSink->Events().size(), before) << "nothing reached the server";
    EXPECT_EQ(m_core.ClientLog().find(kMailPassword), std::string::npos);
}
}  // namespace
}  // namespace SystemOptionTest

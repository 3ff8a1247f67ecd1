/*
 * Drives the SMTP client end to end against a local sink that records logins and mails, and
 * against a listener that stays silent. Param fills a client record, tagMail joins it to
 * recipients, body, attachments and transfer limits, and Send takes that through create, set-up,
 * send and destroy, giving back the first error. Tests then compare the sink's events with what
 * went in; those about single calls use a handle directly. The fixture keeps a library start open
 * around each test, because creating a client fails without one.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "KXNetUtils.h"
#include "SmtpSink.h"
#include "TestSupport.h"

namespace {
namespace fs = std::filesystem;
using KestrelTest::CSilentListener;
using KestrelTest::CSmtpSink;

constexpr const char* kUser = "mailer";
constexpr const char* kPassword = "S3cret-Pa55";
constexpr const char* kSender = "kestrel@sink.test";
constexpr const char* kRecipient = "operator@sink.test";

// The length must be below N, as the closing zero is copied too: an array of 8 takes at most 7
// characters. ASSERT_LT returns from this function only, which must therefore be void; the test is
// marked failed, but the caller carries on with the field unchanged.
template <size_t N>
void Put(char (&field)[N], const std::string& text)
{
    ASSERT_LT(text.size(), N);
    std::memcpy(field, text.c_str(), text.size() + 1);
}

// The record as the client fills it.
NET_SMTPCLIENT_PARAM Param(uint32_t mode, uint16_t port, const std::string& user = "",
                           const std::string& subject = "Subject")
{
    NET_SMTPCLIENT_PARAM param;
    // Zeroing first gives the fields not set below a defined value, and a field whose Put fails
    // stays a valid empty string.
    std::memset(&param, 0, sizeof(param));
    param.dwSecurityMode = mode;
    param.dwReserved1 = 2;
    Put(param.szServerAddr, "127.0.0.1");
    param.wServerPort = port;
    Put(param.szSender, kSender);
    Put(param.szSubject, subject);
    Put(param.szUserName, user);
    Put(param.szPassword, user.empty() ? "" : kPassword);
    param.dwReserved3 = 1;
    Put(param.szReservedName, user);
    return param;
}

// A complete mail with working defaults, so a test changes only what it is about. The transfer
// record holds lpszCAFile as a bare pointer; the text behind it must live until Send returns.
struct tagMail
{
    explicit tagMail(const NET_SMTPCLIENT_PARAM& record) : param(record) {}

    NET_SMTPCLIENT_PARAM param;
    NET_SMTPCLIENT_TRANSFER transfer{0, 0, nullptr};
    std::vector<std::pair<std::string, std::string>> recipients{{kRecipient, kRecipient}};
    std::string body = "Body";
    std::vector<std::string> attachments;
};

// NET_UTILS_NOERROR when the mail was sent, else the error of the first call that failed.
// The library's last error after sending the mail; *detail (when given) what lies behind it.
uint32_t Send(const tagMail& mail, uint32_t* detail = nullptr)
{
    const int32_t handle = NET_SMTPCLIENT_Create(&mail.param);
    // Creation already checks the record, so a refusal ends here: there is no handle to destroy,
    // and the error is read straight away.
    if (handle == -1)
    {
        if (detail != nullptr)
        {
            *detail = NET_UTILS_GetLastErrorDetail();
        }
        return NET_UTILS_GetLastError();
    }
    // The length counts the closing zero, since the client reads one byte less than it is told:
    // "Body" is passed as 5 and 4 characters travel.
    const NET_SMTPCLIENT_BODY body{0, mail.body.c_str(), static_cast<uint32_t>(mail.body.size() + 1)};
    // From here ok stops the chain at the first failure: the loops end and && skips the remaining
    // calls, so no later step can overwrite the last error.
    bool ok = NET_SMTPCLIENT_SetTransfer(handle, &mail.transfer) == 1;
    for (size_t i = 0; ok && i < mail.recipients.size(); ++i)
    {
        ok = NET_SMTPCLIENT_AddRecipient(handle, 0, mail.recipients[i].first.c_str(),
                                         mail.recipients[i].second.c_str()) == 1;
    }
    for (size_t i = 0; ok && i < mail.attachments.size(); ++i)
    {
        ok = NET_SMTPCLIENT_AddAttachment(handle, 0, mail.attachments[i].c_str(), 0, 0) == 1;
    }
    ok = ok && NET_SMTPCLIENT_SetMailBody(handle, &body) == 1 && NET_SMTPCLIENT_SendMail(handle, 0, 0) == 1;
    // Read before the destroy call below, so that nothing destroy does to the last error can
    // change the result.
    const uint32_t error = ok ? static_cast<uint32_t>(NET_UTILS_NOERROR) : NET_UTILS_GetLastError();
    if (detail != nullptr)
    {
        *detail = ok ? uint32_t(NET_UTILS_DETAIL_NONE) : NET_UTILS_GetLastErrorDetail();
    }
    EXPECT_EQ(NET_SMTPCLIENT_Destroy(handle), 1);
    return error;
}

std::string Base64(const std::string& text)
{
    // EVP_EncodeBlock writes 4 characters for each started group of 3 bytes plus a closing zero,
    // and returns the count without that zero. For the 6 bytes of "mailer" the buffer is 4 * (8 /
    // 3) + 1 = 9, cut to 8 afterwards.
    std::string out(4 * ((text.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&out[0]), reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
    out.resize(static_cast<size_t>(length));
    return out;
}

std::string Cwd()
{
    char path[4096];
    return getcwd(path, sizeof(path)) != nullptr ? path : "";
}

std::string AllLogs(const std::string& folder)
{
    std::string text;
    for (const auto& entry : fs::directory_iterator(folder))
    {
        text += KestrelTest::ReadFile(entry.path().string());
    }
    return text;
}

// Starts the library before each test and stops it after. TearDown also runs when an ASSERT ended
// the test early, so a log left open there is closed and does not collect the next test's lines.
class SmtpClientTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(NET_UTILS_Init(), 1); }
    void TearDown() override
    {
        NET_UTILS_SetLogToFile(0, nullptr, 0);
        NET_UTILS_Fini();
    }
};

// This has to be a macro, because ASSERT_TRUE returns from the function it is written in; inside a
// helper it would end only the helper, and the test would go on without a sink.
#define ASSERT_SINK_STARTED(sink) ASSERT_TRUE((sink).Started()) << (sink).Failure()

TEST_F(SmtpClientTest, PlainMailCarriesSubjectBodyAndNamedAttachmentsAsUtf8Mime)
{
    CSmtpSink sink(kUser, kPassword);
    ASSERT_SINK_STARTED(sink);
    const std::string folder = KestrelTest::ProgramDir() + "/captures";
    fs::create_directories(folder);
    std::string picture;
    for (int i = 0; i < 10000; ++i)
    {
        // 7 shares no factor with 256, so any 256 steps in a row pass through all byte values,
        // zero and line-end bytes included; i = 37 gives 259 & 0xFF = 3.
        picture += static_cast<char>((i * 7) & 0xFF);  // every byte value, over several read chunks
    }
    struct Attachment
    {
        std::string name;
        std::string content;
    };
    const std::vector<Attachment> files = {
        {"Schnappschuss_é_카메라_01.jpg", picture},
        {"clip-0001.mp4", "ftypisom"},
        {"报警录像长文件名报警录像长文件名报警录像长文件名 (2).bin", "long name"},
        {"empty.txt", ""},
    };
    tagMail mail{Param(NET_SMTP_SECURITY_NONE, sink.PlainPort(), "", "Alarm 경보 – café 报警")};
    mail.recipients = {{kRecipient, "Opérateur 운영자"}};
    mail.body = "Line one\nZeile zwei: Grüße\n세 번째 줄\n";
    for (const Attachment& file : files)
    {
        KestrelTest::WriteFile(folder + "/" + file.name, file.content);
        mail.attachments.push_back(folder + "/" + file.name);
    }
    const std::string cwd = Cwd();

    ASSERT_EQ(Send(mail), static_cast<uint32_t>(NET_UTILS_NOERROR));

    EXPECT_EQ(Cwd(), cwd);
    const std::vector<Json::Value> mails = sink.Events("mail");
    ASSERT_EQ(mails.size(), 1u);
    const Json::Value& got = mails[0];
    EXPECT_EQ(got["mail_from"].asString(), kSender);
    ASSERT_EQ(got["rcpt_tos"].size(), 1u);
    EXPECT_EQ(got["rcpt_tos"][0].asString(), kRecipient);
    EXPECT_FALSE(got["tls"].asBool());
    EXPECT_FALSE(got["authenticated"].asBool());
    EXPECT_TRUE(got["headers_ascii"].asBool()) << "every header is encoded";
    // The headers are ASCII on the wire, yet the texts here equal the UTF-8 originals, so both the
    // encoding and what it decodes to are checked.
    EXPECT_EQ(got["subject"].asString(), "Alarm 경보 – café 报警");
    EXPECT_EQ(got["from"].asString(), kSender);
    EXPECT_EQ(got["to"][0][0].asString(), "Opérateur 운영자");
    EXPECT_EQ(got["to"][0][1].asString(), kRecipient);
    EXPECT_EQ(got["body"].asString(), mail.body);
    EXPECT_EQ(got["body_charset"].asString(), "utf-8");
    ASSERT_EQ(got["attachments"].size(), files.size());
    // One index serves both lists, so attachments must arrive in the order they were added. The
    // name is compared in two places and the saved content byte for byte, the empty file included.
    for (Json::ArrayIndex i = 0; i < files.size(); ++i)
    {
        const Json::Value& attachment = got["attachments"][i];
        EXPECT_EQ(attachment["filename"].asString(), files[i].name) << i;
        EXPECT_EQ(attachment["content_type_name"].asString(), files[i].name) << i;
        EXPECT_EQ(KestrelTest::ReadFile(attachment["saved"].asString()), files[i].content) << files[i].name;
    }
}

TEST_F(SmtpClientTest, BodyIsReadUpToItsLengthLessOne)
{
    CSmtpSink sink(kUser, kPassword);
    ASSERT_SINK_STARTED(sink);
    const NET_SMTPCLIENT_PARAM param = Param(NET_SMTP_SECURITY_NONE, sink.PlainPort());
    const int32_t handle = NET_SMTPCLIENT_Create(&param);
    ASSERT_NE(handle, -1);
    const char text[] = {'H', 'e', 'l', 'l', 'o', ',', ' ', 'w'};  // no terminating zero
    // Length 6 means 5 characters, giving "Hello" out of the 8 in the array. As the array holds no
    // zero, a client that searched for one would run past its end.
    const NET_SMTPCLIENT_BODY body{0, text, 6};
    ASSERT_EQ(NET_SMTPCLIENT_AddRecipient(handle, 0, kRecipient, nullptr), 1);
    ASSERT_EQ(NET_SMTPCLIENT_SetMailBody(handle, &body), 1);
    EXPECT_EQ(NET_SMTPCLIENT_SendMail(handle, 0, 0), 1);
    EXPECT_EQ(NET_SMTPCLIENT_Destroy(handle), 1);
    const std::vector<Json::Value> mails = sink.Events("mail");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["body"].asString(), "Hello");
    EXPECT_EQ(mails[0]["to"][0][0].asString(), "");
}

TEST_F(SmtpClientTest, SecureModesLogInOverVerifiedTlsAndKeepTheLoginOutOfTheLog)
{
    CSmtpSink sink(kUser, kPassword);
    ASSERT_SINK_STARTED(sink);
    struct Case
    {
        const char* name;
        uint32_t mode;
        uint16_t port;
    };
    const Case cases[] = {
        {"starttls", NET_SMTP_SECURITY_STARTTLS, sink.StartTlsPort()},
        {"ssl", NET_SMTP_SECURITY_SSL, sink.SslPort()},
    };
    for (const Case& c : cases)
    {
        const std::string logs = KestrelTest::ProgramDir() + "/log-" + c.name;
        ASSERT_EQ(NET_UTILS_SetLogToFile(3, logs.c_str(), 0), 1);
        // The sink's list grows over the cases, so positions count from here: 0 for starttls, then
        // 2 for ssl once the first login and mail are recorded.
        const size_t before = sink.Events().size();
        tagMail mail{Param(c.mode, c.port, kUser)};
        mail.transfer.lpszCAFile = sink.CaFile().c_str();

        EXPECT_EQ(Send(mail), static_cast<uint32_t>(NET_UTILS_NOERROR)) << c.name;

        ASSERT_EQ(NET_UTILS_SetLogToFile(0, nullptr, 0), 1);  // closes the file
        const std::vector<Json::Value> events = sink.Events();
        ASSERT_EQ(events.size(), before + 2) << c.name << ": one login, one mail";
        EXPECT_EQ(events[before]["kind"].asString(), "auth") << c.name;
        EXPECT_TRUE(events[before]["accepted"].asBool()) << c.name;
        EXPECT_TRUE(events[before]["tls"].asBool()) << c.name;
        EXPECT_EQ(events[before]["login"].asString(), kUser) << c.name;
        EXPECT_EQ(events[before + 1]["kind"].asString(), "mail") << c.name;
        EXPECT_TRUE(events[before + 1]["tls"].asBool()) << c.name;
        EXPECT_TRUE(events[before + 1]["authenticated"].asBool()) << c.name;

        const std::string log = AllLogs(logs);
        EXPECT_NE(log.find("MAIL FROM"), std::string::npos) << c.name << ": the exchange is logged\n" << log;
        EXPECT_NE(log.find("login exchange not logged"), std::string::npos) << c.name;
        // Forms in which the login could show up in the log: the bare password, the base64 of
        // password and user as AUTH LOGIN sends them, and the zero-separated pair of AUTH PLAIN.
        // The zeros are added as a counted string and a char, because a "\0" literal would be
        // appended as an empty string. The bare user name is not looked for.
        const std::string secrets[] = {kPassword, Base64(kPassword), Base64(kUser),
                                       Base64(std::string(1, '\0') + kUser + '\0' + kPassword)};
        for (const std::string& secret : secrets)
        {
            EXPECT_EQ(log.find(secret), std::string::npos) << c.name << ": " << secret << " in\n" << log;
        }
        EXPECT_EQ(log.find("Body"), std::string::npos) << c.name << ": no mail content";
    }
}

TEST_F(SmtpClientTest, NoLoginOrMailTravelsWithoutTrustedTls)
{
    CSmtpSink sink(kUser, kPassword);
    ASSERT_SINK_STARTED(sink);
    struct Case
    {
        const char* name;
        uint32_t mode;
        uint16_t port;
        bool trustSink;
        uint32_t detail;  // what the caller can tell the user
    };
    // The first case trusts the sink's certificate but uses the port without STARTTLS, so the
    // client must refuse to go on in plain text. The other two leave the CA file null, so the
    // certificate itself has to stop them.
    const Case cases[] = {
        {"starttls_not_offered", NET_SMTP_SECURITY_STARTTLS, sink.PlainPort(), true, NET_UTILS_DETAIL_STARTTLS_MISSING},
        {"starttls_untrusted_certificate", NET_SMTP_SECURITY_STARTTLS, sink.StartTlsPort(), false,
         NET_UTILS_DETAIL_CERT_UNTRUSTED},
        {"ssl_untrusted_certificate", NET_SMTP_SECURITY_SSL, sink.SslPort(), false, NET_UTILS_DETAIL_CERT_UNTRUSTED},
    };
    for (const Case& c : cases)
    {
        tagMail mail{Param(c.mode, c.port, kUser)};
        mail.transfer.lpszCAFile = c.trustSink ? sink.CaFile().c_str() : nullptr;
        uint32_t detail = 99;
        EXPECT_EQ(Send(mail, &detail), static_cast<uint32_t>(NET_UTILS_TLS_ERROR)) << c.name;
        EXPECT_EQ(detail, c.detail) << c.name;
    }
    EXPECT_TRUE(sink.Events().empty()) << "no login tried, no mail taken";

    // A user name in plain mode is turned down by NET_SMTPCLIENT_Create, so Send returns from its
    // handle == -1 branch.
    tagMail plain{Param(NET_SMTP_SECURITY_NONE, sink.PlainPort(), kUser)};
    EXPECT_EQ(Send(plain), static_cast<uint32_t>(NET_UTILS_INSECURE_LOGIN)) << "refused before connecting";
    EXPECT_TRUE(sink.Events().empty());
}

TEST_F(SmtpClientTest, ClientParametersAreCheckedWhenTheClientIsCreated)
{
    CSilentListener listener;
    struct Case
    {
        const char* name;
        void (*change)(NET_SMTPCLIENT_PARAM&);
        uint32_t error;
    };
    // Each case spoils one field of a record that is otherwise accepted. The memset cases fill a
    // field to its last byte, leaving no room for the closing zero that marks the end of the text.
    const Case cases[] = {
        {"unknown_mode", [](NET_SMTPCLIENT_PARAM& p) { p.dwSecurityMode = 3; }, NET_UTILS_PARAMETER_ERROR},
        {"subject_without_zero", [](NET_SMTPCLIENT_PARAM& p) { std::memset(p.szSubject, 'a', sizeof(p.szSubject)); },
         NET_UTILS_PARAMETER_ERROR},
        {"server_without_zero",
         [](NET_SMTPCLIENT_PARAM& p) { std::memset(p.szServerAddr, '1', sizeof(p.szServerAddr)); },
         NET_UTILS_PARAMETER_ERROR},
        {"password_without_zero", [](NET_SMTPCLIENT_PARAM& p) { std::memset(p.szPassword, 'p', sizeof(p.szPassword)); },
         NET_UTILS_PARAMETER_ERROR},
        {"empty_server", [](NET_SMTPCLIENT_PARAM& p) { p.szServerAddr[0] = '\0'; }, NET_UTILS_PARAMETER_ERROR},
        {"server_not_a_host", [](NET_SMTPCLIENT_PARAM& p) { Put(p.szServerAddr, "mail.test/x?y"); },
         NET_UTILS_PARAMETER_ERROR},
        {"empty_sender", [](NET_SMTPCLIENT_PARAM& p) { p.szSender[0] = '\0'; }, NET_UTILS_PARAMETER_ERROR},
        {"login_without_tls", [](NET_SMTPCLIENT_PARAM& p) { Put(p.szUserName, kUser); }, NET_UTILS_INSECURE_LOGIN},
    };
    for (const Case& c : cases)
    {
        NET_SMTPCLIENT_PARAM param = Param(NET_SMTP_SECURITY_NONE, listener.Port());
        c.change(param);
        EXPECT_EQ(NET_SMTPCLIENT_Create(&param), -1) << c.name;
        EXPECT_EQ(NET_UTILS_GetLastError(), c.error) << c.name;
    }
    EXPECT_EQ(NET_SMTPCLIENT_Create(nullptr), -1);
    EXPECT_FALSE(listener.HasPendingConnection()) << "nothing connected";

    // Takes back the start made in SetUp, so creation must fail with NET_UTILS_NOINIT even for a
    // good record. The start at the end of the test gives TearDown one to undo.
    ASSERT_EQ(NET_UTILS_Fini(), 1);
    const NET_SMTPCLIENT_PARAM param = Param(NET_SMTP_SECURITY_NONE, listener.Port());
    EXPECT_EQ(NET_SMTPCLIENT_Create(&param), -1) << "library not started";
    EXPECT_EQ(NET_UTILS_GetLastError(), static_cast<uint32_t>(NET_UTILS_NOINIT));
    ASSERT_EQ(NET_UTILS_Init(), 1);
}

TEST_F(SmtpClientTest, LineBreaksInAddressesAreRefusedAndInTextsTravelEncoded)
{
    CSmtpSink sink(kUser, kPassword);
    ASSERT_SINK_STARTED(sink);
    const NET_SMTPCLIENT_PARAM good = Param(NET_SMTP_SECURITY_NONE, sink.PlainPort());
    // A CR LF followed by a further command, a lone LF at the end, and a lone CR: either character
    // by itself is enough for a refusal, wherever it stands.
    const char* const senders[] = {"kestrel@sink.test\r\nRCPT TO:<victim@sink.test>", "kestrel@sink.test\n",
                                   "kestrel@sink.test\rX"};
    for (const char* sender : senders)
    {
        NET_SMTPCLIENT_PARAM param = good;
        Put(param.szSender, sender);
        EXPECT_EQ(NET_SMTPCLIENT_Create(&param), -1) << sender;
        EXPECT_EQ(NET_UTILS_GetLastError(), static_cast<uint32_t>(NET_UTILS_PARAMETER_ERROR)) << sender;
    }
    NET_SMTPCLIENT_PARAM server = good;
    Put(server.szServerAddr, "127.0.0.1\r\n");
    EXPECT_EQ(NET_SMTPCLIENT_Create(&server), -1);

    const int32_t handle = NET_SMTPCLIENT_Create(&good);
    ASSERT_NE(handle, -1);
    const char* const recipients[] = {"operator@sink.test\r\nRCPT TO:<victim@sink.test>", "operator@sink.test\n",
                                      "\roperator@sink.test"};
    for (const char* recipient : recipients)
    {
        // The same text is passed as address and as display name. Names with line breaks are
        // accepted further down, so the refusal comes from the address.
        EXPECT_EQ(NET_SMTPCLIENT_AddRecipient(handle, 0, recipient, recipient), 0) << recipient;
        EXPECT_EQ(NET_UTILS_GetLastError(), static_cast<uint32_t>(NET_UTILS_PARAMETER_ERROR)) << recipient;
    }
    // Shows that the refused addresses left nothing on the handle: without a recipient, the send
    // itself is a parameter error.
    EXPECT_EQ(NET_SMTPCLIENT_SendMail(handle, 0, 0), 0) << "no recipient was added";
    EXPECT_EQ(NET_UTILS_GetLastError(), static_cast<uint32_t>(NET_UTILS_PARAMETER_ERROR));
    EXPECT_EQ(NET_SMTPCLIENT_Destroy(handle), 1);

    // Subject and display name are free text, so a line break is carried in encoded form instead
    // of being refused. The checks below look for its effects: still one recipient, no bcc header,
    // and the Bcc text found inside the decoded subject.
    tagMail mail{Param(NET_SMTP_SECURITY_NONE, sink.PlainPort(), "", "Hello\r\nBcc: victim@sink.test")};
    mail.recipients = {{kRecipient, "Op\r\nBcc: victim@sink.test"}};
    ASSERT_EQ(Send(mail), static_cast<uint32_t>(NET_UTILS_NOERROR));
    const std::vector<Json::Value> mails = sink.Events("mail");
    ASSERT_EQ(mails.size(), 1u);
    ASSERT_EQ(mails[0]["rcpt_tos"].size(), 1u);
    EXPECT_EQ(mails[0]["rcpt_tos"][0].asString(), kRecipient);
    for (const Json::Value& header : mails[0]["header_names"])
    {
        EXPECT_NE(header.asString(), "bcc");
    }
    EXPECT_NE(mails[0]["subject"].asString().find("Bcc: victim@sink.test"), std::string::npos)
        << "the line stays inside the subject";
}

TEST_F(SmtpClientTest, AttachmentsNeedAnAbsolutePathToAReadableFile)
{
    CSmtpSink sink(kUser, kPassword);
    ASSERT_SINK_STARTED(sink);
    const std::string folder = KestrelTest::ProgramDir();
    KestrelTest::WriteFile(folder + "/picture.jpg", "jpeg");
    const NET_SMTPCLIENT_PARAM param = Param(NET_SMTP_SECURITY_NONE, sink.PlainPort());
    const int32_t handle = NET_SMTPCLIENT_Create(&param);
    ASSERT_NE(handle, -1);
    // Computed from the working folder, so this path does lead to the existing picture; it is
    // refused for being relative, not for being absent.
    const std::string relative = fs::relative(folder + "/picture.jpg", Cwd()).string();
    struct Case
    {
        const char* name;
        std::string path;
        int32_t type;
        uint32_t error;
    };
    const Case cases[] = {
        {"relative_path", relative, 0, NET_UTILS_FILE_ERROR},
        {"plain_name", "picture.jpg", 0, NET_UTILS_FILE_ERROR},
        {"missing_file", folder + "/missing.jpg", 0, NET_UTILS_FILE_ERROR},
        {"folder", folder, 0, NET_UTILS_FILE_ERROR},
        {"unknown_type", folder + "/picture.jpg", 1, NET_UTILS_PARAMETER_ERROR},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(NET_SMTPCLIENT_AddAttachment(handle, c.type, c.path.c_str(), 0, 0), 0) << c.name;
        EXPECT_EQ(NET_UTILS_GetLastError(), c.error) << c.name;
    }
    EXPECT_EQ(NET_SMTPCLIENT_AddAttachment(handle, 0, nullptr, 0, 0), 0);

    // A file that goes away between adding and sending fails the send; nothing is delivered.
    ASSERT_EQ(NET_SMTPCLIENT_AddRecipient(handle, 0, kRecipient, nullptr), 1);
    ASSERT_EQ(NET_SMTPCLIENT_AddAttachment(handle, 0, (folder + "/picture.jpg").c_str(), 0, 0), 1);
    // The file was there when it was added, so that call succeeded. The client needs it again on
    // sending, which is why removing it in between ends in NET_UTILS_FILE_ERROR.
    fs::remove(folder + "/picture.jpg");
    EXPECT_EQ(NET_SMTPCLIENT_SendMail(handle, 0, 0), 0);
    EXPECT_EQ(NET_UTILS_GetLastError(), static_cast<uint32_t>(NET_UTILS_FILE_ERROR));
    EXPECT_EQ(NET_SMTPCLIENT_Destroy(handle), 1);
    EXPECT_TRUE(sink.Events("mail").empty());
}

TEST_F(SmtpClientTest, ASilentServerIsGivenUpWithinTheDeadline)
{
    CSilentListener listener;
    ASSERT_NE(listener.Port(), 0);
    struct Case
    {
        const char* name;
        uint32_t mode;
        uint32_t connectMs;
        uint32_t totalMs;
    };
    // Each case sets one short limit and leaves the other at 60 s, so the time taken tells which
    // one ended the wait: 300 ms to connect in the first three, 500 ms in total in the last.
    const Case cases[] = {
        {"plain_connect_deadline", NET_SMTP_SECURITY_NONE, 300, 60000},
        {"starttls_connect_deadline", NET_SMTP_SECURITY_STARTTLS, 300, 60000},
        {"ssl_connect_deadline", NET_SMTP_SECURITY_SSL, 300, 60000},
        {"plain_total_deadline", NET_SMTP_SECURITY_NONE, 60000, 500},
    };
    for (const Case& c : cases)
    {
        tagMail mail{Param(c.mode, listener.Port())};
        mail.transfer = {c.connectMs, c.totalMs, nullptr};
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Send(mail), static_cast<uint32_t>(NET_UTILS_TIMEOUT)) << c.name;
        // 20 s leaves a slow machine ample room above 500 ms yet stays well under 60 s. Changes to
        // the system time do not move steady_clock.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20))
            << c.name << ": given up by the short deadline, not the 60 s one";
    }
}

TEST_F(SmtpClientTest, CallsOnAnUnknownOrDestroyedHandleAreRefused)
{
    CSilentListener listener;
    const NET_SMTPCLIENT_PARAM param = Param(NET_SMTP_SECURITY_NONE, listener.Port());
    const int32_t handle = NET_SMTPCLIENT_Create(&param);
    ASSERT_GT(handle, 0);
    const int32_t second = NET_SMTPCLIENT_Create(&param);
    EXPECT_NE(second, handle);
    EXPECT_EQ(NET_SMTPCLIENT_Destroy(second), 1);
    // While the handle lives, a bad argument gives NET_UTILS_PARAMETER_ERROR; after the destroy
    // below, a call with good arguments gives NET_UTILS_INVALID_HANDLE.
    EXPECT_EQ(NET_SMTPCLIENT_AddRecipient(handle, 1, kRecipient, nullptr), 0) << "type 0 only";
    EXPECT_EQ(NET_UTILS_GetLastError(), static_cast<uint32_t>(NET_UTILS_PARAMETER_ERROR));
    const NET_SMTPCLIENT_BODY noText{0, nullptr, 5};
    EXPECT_EQ(NET_SMTPCLIENT_SetMailBody(handle, &noText), 0);
    EXPECT_EQ(NET_SMTPCLIENT_Destroy(handle), 1);

    // Both records are well formed, so the refusals below come from the destroyed handle and not
    // from the arguments.
    const NET_SMTPCLIENT_BODY body{0, "x", 2};
    const NET_SMTPCLIENT_TRANSFER transfer{0, 0, nullptr};
    EXPECT_EQ(NET_SMTPCLIENT_AddRecipient(handle, 0, kRecipient, nullptr), 0);
    EXPECT_EQ(NET_UTILS_GetLastError(), static_cast<uint32_t>(NET_UTILS_INVALID_HANDLE));
    EXPECT_EQ(NET_SMTPCLIENT_AddAttachment(handle, 0, "/etc/hostname", 0, 0), 0);
    EXPECT_EQ(NET_SMTPCLIENT_SetMailBody(handle, &body), 0);
    EXPECT_EQ(NET_SMTPCLIENT_SetTransfer(handle, &transfer), 0);
    EXPECT_EQ(NET_SMTPCLIENT_SendMail(handle, 0, 0), 0);
    EXPECT_EQ(NET_UTILS_GetLastError(), static_cast<uint32_t>(NET_UTILS_INVALID_HANDLE));
    EXPECT_EQ(NET_SMTPCLIENT_Destroy(handle), 0);
    EXPECT_EQ(NET_SMTPCLIENT_Destroy(-1), 0);
    // Two clients were created and no connection came in, so creating one does not reach out to
    // the server.
    EXPECT_FALSE(listener.HasPendingConnection());
}
}  // namespace

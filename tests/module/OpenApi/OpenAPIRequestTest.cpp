/*
 * Exercises the request manager against the fake HTTPS cloud and looks at both ends of an
 * exchange: what the call returned or left as last error, and what the cloud recorded. The usual
 * order is to script the cloud, make the blocking call and then read the recorded requests.
 * Failure tests often preset the last error, so a value left from before cannot pass for a new
 * one. Tests that act during a blocked call use single-shot timers on the same thread, which fire
 * because the wait processes events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QObject>
#include <QTcpServer>
#include <QTimer>

#include <chrono>
#include <ctime>
#include <functional>
#include <thread>

#include "CloudTestSupport.h"
#include "OpenAPIRequestMgr.h"
#include "OpenAPISettings.h"
#include "OpenAPITokenMgr.h"
#include "Singleton.h"
#include "TestSupport.h"

namespace KestrelTest {
namespace {
using Kestrel::tagAreaInfo;
using Kestrel::tagDeviceInfo;
using Kestrel::tagGetUserInfoParam;
using Kestrel::tagNimboUserInfo;

const char* const kToken = "at.token-1";

// Builds devices numbered from zero. A count of 3 with prefix "OW" gives serials OW0 to OW2,
// domains dom-OW0 to dom-OW2 and command ports 8000 to 8002. The mapping mode stays 0, so the
// command port is the one expected back.
std::vector<FakeDevice> Devices(unsigned count, const std::string& prefix)
{
    std::vector<FakeDevice> devices;
    for (unsigned i = 0; i < count; ++i)
    {
        FakeDevice device;
        device.serial = prefix + std::to_string(i);
        device.domain = "dom-" + device.serial;
        device.ip = "127.0.0.1";
        device.cmdPort = 8000 + i;
        devices.push_back(device);
    }
    return devices;
}

// Lower-case hexadecimal digest, used to work out the expected signature independently of the
// manager.
std::string Md5(const std::string& text)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Md5).toHex().toStdString();
}

class OpenAPIRequestTest : public CloudTest
{
protected:
    // Stores a token in the process-wide token manager, which the device list calls need besides
    // the token passed to them. ASSERT_TRUE leaves just this helper: after a failure here the
    // calling test still runs on.
    void SignIn()
    {
        ASSERT_TRUE(Kestrel::CSingleton<Kestrel::COpenAPITokenMgr>::Instance()->SetToken(kToken, m_cloud->BaseUrl(),
                                                                                         "user", 1, 0));
    }
    void SignOut() { Kestrel::CSingleton<Kestrel::COpenAPITokenMgr>::Instance()->DeleteToken(); }
};

TEST_F(OpenAPIRequestTest, ServerTimeWithAndWithoutTrailingSlash)
{
    m_cloud->SetServerTime(1712345678);
    for (const std::string& domain : {m_cloud->BaseUrl(), m_cloud->BaseUrl() + "/"})
    {
        // Leaves just this round's request, so the count of one below holds for both spellings of
        // the domain.
        m_cloud->ClearRequests();
        long time = 0;
        ASSERT_TRUE(m_requests->GetServerTime(domain, kAppKey, time)) << domain;
        EXPECT_EQ(1712345678, time);
        const std::vector<FakeRequest> sent = m_cloud->Requests();
        ASSERT_EQ(1u, sent.size());
        EXPECT_EQ("POST", sent[0].method);
        EXPECT_EQ("/api/time/get", sent[0].path);
        EXPECT_EQ("application/x-www-form-urlencoded", sent[0].contentType);
        // Compared as literal text, so the order of the fields is checked as well as their values.
        EXPECT_EQ("id=123456&appKey=" + std::string(kAppKey) + "&ver=1.0", sent[0].body);
    }
}

TEST_F(OpenAPIRequestTest, UserInfoSignedWithServerTime)
{
    m_cloud->SetServerTime(1700000123);
    m_cloud->SetUser("42", "alice");
    tagNimboUserInfo user;
    ASSERT_TRUE(m_requests->GetUserInfo({m_cloud->BaseUrl(), kToken}, user));
    EXPECT_EQ("42", user.m_strUserID);
    EXPECT_EQ("alice", user.m_strUserName);

    // Filtered by path, because the request for the server time is recorded too.
    const std::vector<FakeRequest> sent = m_cloud->RequestsTo("/api/method");
    ASSERT_EQ(1u, sent.size());
    // The signed text lists the parameters, the method, the time and then the secret. The time is
    // the one scripted above, which shows that the server's clock was used and not the local one.
    const std::string sign =
        Md5(std::string("accessToken:") + kToken + ",method:user/get,time:1700000123,secret:" + kAppSecret);
    // Compares the whole JSON byte for byte: compact, with the keys of an object in alphabetical
    // order. A change of writer settings or key order fails here even if the meaning is the same.
    EXPECT_EQ(std::string("{\"id\":\"123456\",\"method\":\"user/get\",\"params\":{\"accessToken\":\"") + kToken +
                  "\"},\"system\":{\"key\":\"" + kAppKey + "\",\"sign\":\"" + sign +
                  "\",\"time\":1700000123,\"ver\":\"1.0\"}}",
              sent[0].body);
    // The body is JSON, yet the form content type is what the client is expected to send.
    EXPECT_EQ("application/x-www-form-urlencoded", sent[0].contentType);
}

// With the time request refused, the call is still expected to succeed, signed with the local
// clock.
TEST_F(OpenAPIRequestTest, UserInfoSignedWithLocalClockWhenTimeRefused)
{
    m_cloud->SetCode("/api/time/get", "10001");
    // The clock may tick during the call, so the time sent is checked against readings from before
    // and after it, not for equality.
    const long before = static_cast<long>(std::time(nullptr));
    tagNimboUserInfo user;
    ASSERT_TRUE(m_requests->GetUserInfo({m_cloud->BaseUrl(), kToken}, user));
    const long after = static_cast<long>(std::time(nullptr));

    const std::vector<FakeRequest> sent = m_cloud->RequestsTo("/api/method");
    ASSERT_EQ(1u, sent.size());
    const std::string& body = sent[0].body;
    const size_t at = body.find("\"time\":");
    ASSERT_NE(std::string::npos, at);
    // Skips the 7 characters of "time": with its quotes and colon; stol then stops at the first
    // character after the digits.
    const long time = std::stol(body.substr(at + 7));
    EXPECT_GE(time, before);
    EXPECT_LE(time, after);
    // The signature must be built from the very time that the body carries, otherwise a service
    // could not verify it.
    EXPECT_NE(std::string::npos, body.find(Md5(std::string("accessToken:") + kToken + ",method:user/get,time:" +
                                               std::to_string(time) + ",secret:" + kAppSecret)));
}

TEST_F(OpenAPIRequestTest, AreaListKeepsTextsIntactAndAppends)
{
    // Starts with one element to tell appending from replacing: 1 existing plus 2 received gives
    // 3, and the new entries begin at index 1.
    std::vector<tagAreaInfo> areas(1);
    ASSERT_TRUE(m_requests->GetAreaList(areas));
    ASSERT_EQ(3u, areas.size());
    EXPECT_EQ(1u, areas[1].m_nID);
    EXPECT_EQ("Asia", areas[1].m_strName);
    EXPECT_EQ(86u, areas[1].m_nTelephoneCode);
    EXPECT_EQ(2u, areas[2].m_nID);
    // The ampersand and quotes must come through unchanged, neither escaped nor cut.
    EXPECT_EQ("Europe & \"West\"", areas[2].m_strName);
    EXPECT_EQ("eu", areas[2].m_strRegion);
    const std::vector<FakeRequest> sent = m_cloud->Requests();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ("GET", sent[0].method);
    EXPECT_EQ("/api/lapp/area/list", sent[0].path);
}

TEST_F(OpenAPIRequestTest, DeviceInfoBodyAndPort)
{
    FakeDevice plain;
    // Contains '&', '=' and quotes, which would split or distort the form if the client sent them
    // without percent-encoding. The domain and token below are chosen for the same reason.
    plain.serial = "S&N=1\"x'";
    plain.domain = "cam&one=2";
    plain.ip = "127.0.0.1";
    plain.cmdPort = 8001;
    plain.mappedPort = 9001;
    FakeDevice mapped = plain;
    mapped.serial = "SN2";
    mapped.domain = "cam2";
    // Both devices have command port 8001 and mapped port 9001; this mode alone decides which of
    // them is expected.
    mapped.upnpMappingMode = 1;
    m_cloud->SetLookupDevices({plain, mapped});
    const std::string token = "t&k=v\"q'";

    tagDeviceInfo info;
    ASSERT_TRUE(m_requests->GetDeviceInfo(info, m_cloud->BaseUrl(), token, plain.serial, ""));
    EXPECT_EQ("127.0.0.1", info.m_strDeviceIP);
    EXPECT_EQ(8001u, info.m_nCmdPort);
    EXPECT_EQ(plain.serial, info.m_strSerial);
    std::vector<FakeRequest> sent = m_cloud->Requests();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ("/api/lapp/ddns/get", sent[0].path);
    EXPECT_EQ(token, sent[0].form["accessToken"]);
    EXPECT_EQ(plain.serial, sent[0].form["deviceSerial"]);
    // Exactly accessToken and deviceSerial. An '&' sent without encoding would have produced
    // further fields.
    EXPECT_EQ(2u, sent[0].form.size());

    // Both given: only the domain goes out; the mapped port is taken for mapping mode 1.
    m_cloud->ClearRequests();
    ASSERT_TRUE(m_requests->GetDeviceInfo(info, m_cloud->BaseUrl(), token, "ignored", mapped.domain));
    EXPECT_EQ(9001u, info.m_nCmdPort);
    sent = m_cloud->Requests();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(mapped.domain, sent[0].form["domain"]);
    EXPECT_EQ(0u, sent[0].form.count("deviceSerial"));

    // Neither given: an empty body. The path is appended as it stands (Qt's request line folds the
    // double slash of a domain with a trailing slash).
    m_cloud->ClearRequests();
    EXPECT_FALSE(m_requests->GetDeviceInfo(info, m_cloud->BaseUrl() + "/", token, "", ""));
    sent = m_cloud->Requests();
    ASSERT_EQ(1u, sent.size());
    EXPECT_THAT(sent[0].path, ::testing::EndsWith("/api/lapp/ddns/get"));
    EXPECT_EQ("", sent[0].body);
    // With neither a domain nor a serial in the request no scripted device can match, so the cloud
    // answers 20002, and that code is expected as last error.
    EXPECT_EQ(CloudError(20002), m_requests->GetLastErrorCode());
}

// One row of the paging test: how the cloud is scripted, the limit passed to the call, and the
// requests and number of devices expected from it.
struct PagingCase
{
    const char* name;
    bool shared;
    // Devices the cloud really holds.
    unsigned available;
    // Total the cloud reports, which may be larger than what it holds.
    unsigned total;
    unsigned maxCount;
    // Expected pageStart values in the order they are sent.
    std::vector<unsigned> pages;
    unsigned pageSize;
    // Devices the call should add, not counting an element already in the list.
    unsigned expected;
};

// Found by GoogleTest through the argument type; it makes failure messages show the row's name
// instead of the raw bytes of the structure.
void PrintTo(const PagingCase& c, std::ostream* out)
{
    *out << c.name;
}

class OpenAPIPagingTest : public OpenAPIRequestTest, public ::testing::WithParamInterface<PagingCase>
{
};

TEST_P(OpenAPIPagingTest, AsksPagesUntilTotalOrMaxCount)
{
    const PagingCase& c = GetParam();
    SignIn();
    if (c.shared)
    {
        m_cloud->SetSharedDevices(Devices(c.available, "SH"), c.total);
    }
    else
    {
        m_cloud->SetOwnDevices(Devices(c.available, "OW"), c.total);
    }
    // One element is already present, so the list is expected to grow from it: size is expected +
    // 1 and the first received device sits at index 1.
    std::vector<tagDeviceInfo> devices(1);
    ASSERT_TRUE(m_requests->GetDeviceInfoList(devices, m_cloud->BaseUrl(), kToken, c.shared, c.maxCount));
    EXPECT_EQ(c.expected + 1, devices.size());
    if (devices.size() > 1)
    {
        EXPECT_EQ(std::string(c.shared ? "SH0" : "OW0"), devices[1].m_strSerial);
        EXPECT_EQ("dom-" + devices[1].m_strSerial, devices[1].m_strDomain);
        EXPECT_EQ(8000u, devices[1].m_nCmdPort);
    }
    // Own and shared devices have separate endpoints; looking at just one of them also shows that
    // the flag chose the right one.
    const std::vector<FakeRequest> sent =
        m_cloud->RequestsTo(c.shared ? "/api/lapp/ddns/share/list" : "/api/lapp/ddns/list");
    std::vector<unsigned> pages;
    for (const FakeRequest& request : sent)
    {
        EXPECT_EQ(std::to_string(c.pageSize), request.form.at("pageSize"));
        EXPECT_EQ(kToken, request.form.at("accessToken"));
        pages.push_back(static_cast<unsigned>(std::stoul(request.form.at("pageStart"))));
    }
    // Compares number and order of the pages together, so one request too many fails as well as
    // one too few.
    EXPECT_EQ(c.pages, pages);
}

// With 120 devices, pages 0, 1 and 2 bring 50, 50 and 20. A limit of 10 also shrinks the page size
// to 10. A limit of 70 keeps pages of 50 and cuts the 100 devices received down to 70. An empty
// list still costs one request. With 60 devices but a reported total of 1000000, page 2 comes back
// empty and has to end the loop, which would otherwise go on towards that total.
INSTANTIATE_TEST_SUITE_P(
    Lists, OpenAPIPagingTest,
    ::testing::Values(PagingCase{"own_total_120", false, 120, 120, 256, {0, 1, 2}, 50, 120},
                      PagingCase{"shared_total_50_one_page", true, 50, 50, 256, {0}, 50, 50},
                      PagingCase{"max_count_10_of_100", false, 100, 100, 10, {0}, 10, 10},
                      PagingCase{"max_count_cuts_inside_page", false, 120, 120, 70, {0, 1}, 50, 70},
                      PagingCase{"empty_list", true, 0, 0, 256, {0}, 50, 0},
                      PagingCase{"total_larger_than_served", false, 60, 1000000, 256, {0, 1, 2}, 50, 60}),
    [](const ::testing::TestParamInfo<PagingCase>& info) { return std::string(info.param.name); });

TEST_F(OpenAPIRequestTest, DeviceListNeedsToken)
{
    // The token is still passed as an argument below, so the refusal must come from the token
    // manager having none. No request may leave the client.
    SignOut();
    std::vector<tagDeviceInfo> devices;
    EXPECT_FALSE(m_requests->GetDeviceInfoList(devices, m_cloud->BaseUrl(), kToken, false, 256));
    EXPECT_TRUE(m_cloud->Requests().empty());
}

// Every refusal of the service surfaces as the last error (module 2, source 9), as text or number.
TEST_F(OpenAPIRequestTest, RefusalCodesBecomeLastError)
{
    // Needed by the device list operation, which would otherwise fail before reaching the cloud
    // and never see the scripted code.
    SignIn();
    m_cloud->SetLookupDevices(Devices(1, "SN"));
    m_cloud->SetOwnDevices(Devices(3, "OW"), 3);
    // Couples an endpoint with a call that uses it, so one loop can script the path and run the
    // matching operation.
    struct Operation
    {
        const char* path;
        std::function<bool()> call;
    };
    const std::string base = m_cloud->BaseUrl();
    const std::vector<Operation> operations = {
        {"/api/time/get",
         [&] {
             long time = 0;
             return m_requests->GetServerTime(base, kAppKey, time);
         }},
        {"/api/method",
         [&] {
             tagNimboUserInfo user;
             return m_requests->GetUserInfo({base, kToken}, user);
         }},
        {"/api/lapp/area/list",
         [&] {
             std::vector<tagAreaInfo> areas;
             return m_requests->GetAreaList(areas);
         }},
        {"/api/lapp/ddns/get",
         [&] {
             tagDeviceInfo info;
             return m_requests->GetDeviceInfo(info, base, kToken, "SN0", "");
         }},
        {"/api/lapp/ddns/list",
         [&] {
             std::vector<tagDeviceInfo> devices;
             const bool ok = m_requests->GetDeviceInfoList(devices, base, kToken, false, 256);
             // Checked inside the call because the list is local to it: a refusal must leave it
             // empty, a success brings the three devices scripted above.
             EXPECT_EQ(ok ? 3u : 0u, devices.size());
             return ok;
         }},
    };
    for (bool numeric : {false, true})
    {
        for (const Operation& operation : operations)
        {
            // Two different codes in a row show that the number is passed on as received and not
            // mapped to one fixed error.
            for (const char* code : {"10002", "49999"})
            {
                m_cloud->SetCode(operation.path, code);
                m_cloud->SetNumericCode(operation.path, numeric);
                // Cleared so that a code left by the previous round cannot satisfy the check
                // below.
                m_requests->SetLastErrorCode(0);
                EXPECT_FALSE(operation.call()) << operation.path << " " << code;
                EXPECT_EQ(CloudError(static_cast<uint32_t>(std::stoul(code))), m_requests->GetLastErrorCode())
                    << operation.path << " " << code << (numeric ? " numeric" : " text");
            }
            // The number 200 is success like the text "200".
            m_cloud->SetCode(operation.path, "200");
            // Shows that the operation itself works, so the failures above came from the scripted
            // code. The path is also left accepting for the operations that follow.
            EXPECT_TRUE(operation.call()) << operation.path << (numeric ? " numeric" : " text");
        }
    }
}

// A service that takes the request but does not reply must end in the time-out error, near the
// configured limit.
TEST_F(OpenAPIRequestTest, SilentServiceFailsAfterLimit)
{
    m_cloud->SetSilent("/api/lapp/ddns/get", true);
    m_requests->SetTimeoutMs(300);
    // A recognisable earlier error, which the time-out has to replace.
    m_requests->SetLastErrorCode(CloudError(7));
    tagDeviceInfo info;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(m_requests->GetDeviceInfo(info, m_cloud->BaseUrl(), kToken, "SN", ""));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // The bounds are wider than the 300 ms limit on both sides: 250 allows for timer tolerance,
    // 3000 for a slow machine, while still excluding the 5000 ms set by the fixture.
    EXPECT_GE(elapsed, std::chrono::milliseconds(250));
    EXPECT_LT(elapsed, std::chrono::milliseconds(3000));
    // The time-out is a failure of its own, not the error an earlier request left.
    EXPECT_EQ(ClientError(Kestrel::OPENAPI_ERR_TIMEOUT), m_requests->GetLastErrorCode());
    // The lower-level call reports the same failure as an empty text, since the path is still
    // silent.
    EXPECT_TRUE(
        m_requests
            ->SyncSendHttpRequest(QString::fromStdString(m_cloud->BaseUrl() + "/api/lapp/ddns/get"), QString(), false)
            .isEmpty());
}

// Every failed request replaces the last error, so a cloud code read after it is always fresh.
TEST_F(OpenAPIRequestTest, EveryFailureSetsItsOwnError)
{
    // A loopback port that nothing listens on.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    // The port must be read before close(), after which serverPort() returns 0. The host is still
    // the configured cloud domain, so the request passes the domain check and really fails at the
    // connection.
    const std::string closed = "https://127.0.0.1:" + std::to_string(probe.serverPort());
    probe.close();
    // One row per kind of failure. The arrange step runs after the common reset in the loop, so it
    // can override what the reset has set.
    struct
    {
        const char* name;
        std::function<void()> arrange;
        std::string areaDomain;
        uint32_t expected;
    } rows[] = {
        {"time_out", [this] { m_cloud->SetSilent("/api/lapp/ddns/get", true); }, m_cloud->BaseUrl(),
         Kestrel::OPENAPI_ERR_TIMEOUT},
        {"connection_refused", [] {}, closed, Kestrel::OPENAPI_ERR_NETWORK},
        {"answer_too_long", [this] { m_requests->SetMaxAnswerBytes(8); }, m_cloud->BaseUrl(),
         Kestrel::OPENAPI_ERR_BAD_ANSWER},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Undoes what the previous row arranged; otherwise the silent path of the first row would
        // hide the later failures.
        m_cloud->SetSilent("/api/lapp/ddns/get", false);
        m_requests->SetMaxAnswerBytes(Kestrel::COpenAPIRequestMgr::DefaultMaxAnswerBytes);
        m_requests->SetTimeoutMs(400);
        row.arrange();
        // A cloud code as the old value, so a client failure that left it in place would be
        // noticed.
        m_requests->SetLastErrorCode(CloudError(10002));
        tagDeviceInfo info;
        EXPECT_FALSE(m_requests->GetDeviceInfo(info, row.areaDomain, kToken, "SN", ""));
        // In the last row no look-up device is scripted, so the cloud would refuse with 20002. Its
        // answer is longer than 8 bytes, so the length error has to come first.
        EXPECT_EQ(ClientError(row.expected), m_requests->GetLastErrorCode());
    }
}

// An answer longer than the bound fails its request like a network error, whether its length is
// announced or it just keeps coming; one of exactly the bound is read whole.
TEST_F(OpenAPIRequestTest, AnswersAreReadUpToTheirBound)
{
    const QString url = QString::fromStdString(m_cloud->BaseUrl() + "/api/time/get");
    // Read under the default bound, this serves as the reference text and gives the length from
    // which the bounds below are derived.
    const QString exact = m_requests->SyncSendHttpRequest(url, QStringLiteral("appKey=k"), false);
    ASSERT_FALSE(exact.isEmpty());
    // Counted in UTF-8 bytes, as the bound limits what is received and not the number of
    // characters.
    const qint64 length = exact.toUtf8().size();

    struct Row
    {
        const char* name;
        size_t blanks;
        bool unsized;
        qint64 bound;
        bool read;
    };
    // The first four rows leave the body alone and move the bound around its length, by 0 or by
    // one byte. The last two keep the default bound and add 3 << 20 = 3145728 blanks. Both pairs
    // run with and without a Content-Length, because an unsized answer can be stopped just by
    // counting while it arrives.
    const Row rows[] = {
        {"exactly_the_bound", 0, false, length, true},
        {"exactly_the_bound_unsized", 0, true, length, true},
        {"one_past", 0, false, length - 1, false},
        {"one_past_unsized", 0, true, length - 1, false},
        {"megabytes_past_the_default", 3u << 20, false, Kestrel::COpenAPIRequestMgr::DefaultMaxAnswerBytes, false},
        {"megabytes_past_unsized", 3u << 20, true, Kestrel::COpenAPIRequestMgr::DefaultMaxAnswerBytes, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Replaces the setting of the previous row, so no reset is needed between them.
        m_cloud->SetPadding("/api/time/get", row.blanks, row.unsized);
        m_requests->SetMaxAnswerBytes(row.bound);
        const QString text = m_requests->SyncSendHttpRequest(url, QStringLiteral("appKey=k"), false);
        EXPECT_EQ(text.isEmpty(), !row.read);
        if (row.read)
        {
            EXPECT_EQ(text, exact);
        }
        long time = 0;
        // The typed call asks the same path and gets an answer of the same length, so it must
        // succeed or fail together with the raw one.
        EXPECT_EQ(m_requests->GetServerTime(m_cloud->BaseUrl(), kAppKey, time), row.read);
    }
}

// The token must not go to a host outside the configured cloud domain, so the check is expected
// before a connection is made.
TEST_F(OpenAPIRequestTest, ForeignAreaDomainRefusedBeforeSending)
{
    const std::string port = std::to_string(m_cloud->Port());
    // In order: another host, the right host without TLS, the right host as a mere prefix of
    // another name, a host without scheme, a user name in front of the host, and an empty text.
    for (const std::string& domain : {std::string("https://evil.example.com"), "http://127.0.0.1:" + port,
                                      "https://127.0.0.1.evil.example.com:" + port, std::string("127.0.0.1"),
                                      "https://user@127.0.0.1:" + port, std::string("")})
    {
        m_requests->SetLastErrorCode(0);
        tagDeviceInfo info;
        EXPECT_FALSE(m_requests->GetDeviceInfo(info, domain, kToken, "SN", "")) << domain;
        EXPECT_EQ(ClientError(Kestrel::OPENAPI_ERR_AREA_DOMAIN), m_requests->GetLastErrorCode()) << domain;
        long time = 0;
        EXPECT_FALSE(m_requests->GetServerTime(domain, kAppKey, time)) << domain;
        tagNimboUserInfo user;
        EXPECT_FALSE(m_requests->GetUserInfo({domain, kToken}, user)) << domain;
        EXPECT_EQ(ClientError(Kestrel::OPENAPI_ERR_AREA_DOMAIN), m_requests->GetLastErrorCode()) << domain;
    }
    // Covers the three calls of all rows at once: none of them may have reached the cloud.
    EXPECT_TRUE(m_cloud->Requests().empty());
    // An empty cloud domain allows nothing, rather than matching every host.
    EXPECT_FALSE(Kestrel::IsAreaDomainAllowed("https://127.0.0.1:1", ""));
    // Upper case, a subdomain, a port and a trailing slash are accepted.
    EXPECT_TRUE(Kestrel::IsAreaDomainAllowed("https://Api.Cloud.Example:443/", "cloud.example"));
    // Ending in the same letters is not enough: a subdomain must be separated by a dot.
    EXPECT_FALSE(Kestrel::IsAreaDomainAllowed("https://evilcloud.example", "cloud.example"));
}

TEST_F(OpenAPIRequestTest, NothingConfiguredFailsWithItsOwnCode)
{
    // Replaces the settings made by the fixture; the cloud itself keeps running, so a request sent
    // by mistake would be recorded.
    Kestrel::SetOpenAPISettings(Kestrel::tagOpenAPISettings());
    const uint64_t expected = ClientError(Kestrel::OPENAPI_ERR_NOT_CONFIGURED);
    // Tells the client's own "not configured" error from a refusal that the service could send.
    EXPECT_NE(CloudError(10002), expected);
    tagDeviceInfo info;
    EXPECT_FALSE(m_requests->GetDeviceInfo(info, m_cloud->BaseUrl(), kToken, "SN", ""));
    EXPECT_EQ(expected, m_requests->GetLastErrorCode());
    std::vector<tagAreaInfo> areas;
    // Cleared because the next call is expected to set the very same code, which would otherwise
    // still be there from the call before.
    m_requests->SetLastErrorCode(0);
    EXPECT_FALSE(m_requests->GetAreaList(areas));
    EXPECT_EQ(expected, m_requests->GetLastErrorCode());
    tagNimboUserInfo user;
    Kestrel::tagOpenAPISettings noSecret = CloudSettings(m_cloud->BaseUrl());
    // Everything but the secret is set. User info has to be signed, so it must fail at once,
    // without even asking for the server time.
    noSecret.m_strAppSecret.clear();
    Kestrel::SetOpenAPISettings(noSecret);
    m_requests->SetLastErrorCode(0);
    EXPECT_FALSE(m_requests->GetUserInfo({m_cloud->BaseUrl(), kToken}, user));
    EXPECT_EQ(expected, m_requests->GetLastErrorCode());
    EXPECT_TRUE(m_cloud->Requests().empty());
}

// While one call waits, events are still processed, so another call can start on the same thread.
// The inner one must be refused at once and leave the outer one waiting.
TEST_F(OpenAPIRequestTest, SecondRequestWhileWaitingIsRefused)
{
    m_cloud->SetSilent("/api/lapp/ddns/get", true);
    m_requests->SetTimeoutMs(1500);
    // Starts as true, so the test also fails if the timer does not fire.
    bool nestedResult = true;
    uint64_t nestedError = 0;
    // Fires 50 ms into the wait of the call below, well before its limit of 1500 ms.
    QTimer::singleShot(50, m_requests.get(), [&] {
        std::vector<tagAreaInfo> areas;
        nestedResult = m_requests->GetAreaList(areas);
        // Read inside the timer, because the outer call sets its own error when it times out.
        nestedError = m_requests->GetLastErrorCode();
    });
    tagDeviceInfo info;
    EXPECT_FALSE(m_requests->GetDeviceInfo(info, m_cloud->BaseUrl(), kToken, "SN", ""));
    EXPECT_FALSE(nestedResult);
    EXPECT_EQ(ClientError(Kestrel::OPENAPI_ERR_REQUEST_PENDING), nestedError);
    EXPECT_TRUE(m_cloud->RequestsTo("/api/lapp/area/list").empty());
    // Once the wait is over the thread may ask again.
    std::vector<tagAreaInfo> areas;
    EXPECT_TRUE(m_requests->GetAreaList(areas));
}

TEST_F(OpenAPIRequestTest, DestroyedCallerEndsTheWait)
{
    m_cloud->SetSilent("/api/lapp/ddns/get", true);
    m_requests->SetTimeoutMs(10000);
    auto* caller = new QObject();
    // Ties requests made while it is in scope to this object. It must exist before the call below
    // for the wait to notice the deletion.
    Kestrel::COpenAPICallerGuard guard(caller);
    QTimer::singleShot(50, m_requests.get(), [caller] { delete caller; });
    const auto start = std::chrono::steady_clock::now();
    tagDeviceInfo info;
    EXPECT_FALSE(m_requests->GetDeviceInfo(info, m_cloud->BaseUrl(), kToken, "SN", ""));
    // Half of the 10000 ms limit: returning earlier shows that the deletion ended the wait and not
    // the time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(5000));
    EXPECT_TRUE(guard.IsCallerGone());
    EXPECT_EQ(ClientError(Kestrel::OPENAPI_ERR_CALLER_GONE), m_requests->GetLastErrorCode());
}

TEST_F(OpenAPIRequestTest, DestroyedManagerEndsTheWait)
{
    m_cloud->SetSilent("/api/lapp/ddns/get", true);
    m_requests->SetTimeoutMs(10000);
    // Taken out of the fixture because the timer deletes it; TearDown then finds an empty pointer
    // and does not delete it again.
    Kestrel::COpenAPIRequestMgr* requests = m_requests.release();
    QTimer::singleShot(50, [requests] { delete requests; });
    const auto start = std::chrono::steady_clock::now();
    tagDeviceInfo info;
    // The manager is destroyed before this call returns, so just the returned value may be used
    // afterwards. Asking it for the last error would access a deleted object.
    EXPECT_FALSE(requests->GetDeviceInfo(info, m_cloud->BaseUrl(), kToken, "SN", ""));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(5000));
}

// Worker threads (not Qt threads) each use an access object of their own, at the same time.
TEST_F(OpenAPIRequestTest, WorkerThreadsUseTheirOwnAccessObjects)
{
    m_cloud->SetLookupDevices(Devices(4, "SN"));
    // Counted by four threads at once, hence atomic. The workers report through this number, and
    // the check is made on the test thread after the join.
    std::atomic<int> succeeded{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i)
    {
        // The index is captured by value, since the loop changes it while the threads run. The
        // other captures are references, valid because the threads are joined before the test
        // ends.
        workers.emplace_back([&, i] {
            for (int round = 0; round < 2; ++round)
            {
                tagDeviceInfo info;
                // A worker asks for its own serial and expects the matching port, SN2 with 8002
                // for example, so an answer delivered to the wrong thread is not counted.
                if (m_requests->GetDeviceInfo(info, m_cloud->BaseUrl(), kToken, "SN" + std::to_string(i), "") &&
                    info.m_nCmdPort == 8000u + static_cast<unsigned>(i))
                {
                    ++succeeded;
                }
            }
        });
    }
    for (std::thread& worker : workers)
    {
        worker.join();
    }
    // Four workers with two rounds each.
    EXPECT_EQ(8, succeeded.load());
    // The test thread must still be able to use the manager after the workers have ended.
    tagDeviceInfo info;
    EXPECT_TRUE(m_requests->GetDeviceInfo(info, m_cloud->BaseUrl(), kToken, "SN1", ""));
}
}  // namespace
}  // namespace KestrelTest

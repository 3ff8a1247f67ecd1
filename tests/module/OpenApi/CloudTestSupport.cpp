/*
 * Puts the surroundings of a cloud test in place and takes them down again. SetUp installs the
 * database and clears the token table, then starts the fake cloud, because the settings need its
 * port and the request manager its certificate. TearDown destroys the manager before the cloud it
 * talks to and restores default settings, so the process-wide settings do not keep the address of
 * a stopped server.
 */
#include "CloudTestSupport.h"

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "Error.h"
#include "OpenAPISettings.h"
#include "OpenApiTokenProcess.h"
#include "TestSupport.h"

namespace KestrelTest {
const char* const kAppKey = "0123456789abcdef0123456789abcdef";
const char* const kAppSecret = "fedcba9876543210fedcba9876543210";

void InstallCloudDatabase()
{
    InstallTemplate();
    Kestrel::COpenApiTokenProcess::Delete();
}

Kestrel::tagOpenAPISettings CloudSettings(const std::string& baseUrl)
{
    Kestrel::tagOpenAPISettings settings;
    settings.m_strGlobalHost = baseUrl;
    // Host alone, without scheme or port, whereas the global host above is the full base URL.
    settings.m_strCloudDomain = "127.0.0.1";
    settings.m_strAppKey = kAppKey;
    settings.m_strAppSecret = kAppSecret;
    return settings;
}

uint64_t CloudError(uint32_t code)
{
    // Differs from ClientError just in the source passed, which tells a refusal by the service
    // from a failure in the client.
    return Kestrel::CErrorMgr::CreateErrorCode(Kestrel::ERROR_MODULE_INFO_MGR, Kestrel::ERROR_SOURCE_OPEN_API, code);
}

uint64_t ClientError(uint32_t number)
{
    return Kestrel::CErrorMgr::CreateErrorCode(Kestrel::ERROR_MODULE_INFO_MGR, Kestrel::ERROR_SOURCE_CLIENT, number);
}

void CloudTest::SetUp()
{
    InstallCloudDatabase();
    m_cloud = std::make_unique<FakeCloud>();
    Kestrel::SetOpenAPISettings(CloudSettings(m_cloud->BaseUrl()));
    m_requests = std::make_unique<Kestrel::COpenAPIRequestMgr>();
    m_requests->AddCaCertificates({m_cloud->Certificate()});
    m_requests->SetTimeoutMs(5000);
}

void CloudTest::TearDown()
{
    m_requests.reset();
    m_cloud.reset();
    Kestrel::SetOpenAPISettings(Kestrel::tagOpenAPISettings());
}
}  // namespace KestrelTest

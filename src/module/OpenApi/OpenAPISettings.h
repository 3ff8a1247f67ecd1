#pragma once
// Where the cloud open API lives and how the client names itself to it: handed in once at
// start-up by the application (from its setup file), read by every request and by the sign-in.
// Nothing here is built into the code; with nothing set every request fails with
// OPENAPI_ERR_NOT_CONFIGURED.
//
// Threads: SetOpenAPISettings and GetOpenAPISettings may be called from any thread; the stored
// settings are guarded by a mutex of the .cpp file and handed out as copies.

#include <cstdint>
#include <string>

namespace Kestrel {
// Own error numbers of the cloud client (main module 2, source 0); none of them can be taken for
// a code of the cloud service, which arrive with source 9.
enum OpenAPIClientError : uint32_t
{
    OPENAPI_ERR_NOT_CONFIGURED = 0xA0101,   // no cloud host, domain, key or secret set
    OPENAPI_ERR_AREA_DOMAIN = 0xA0102,      // area domain is not an https address of the cloud domain
    OPENAPI_ERR_REQUEST_PENDING = 0xA0103,  // another request waits on this thread
    OPENAPI_ERR_CALLER_GONE = 0xA0104,      // the guarded caller was destroyed while waiting
    OPENAPI_ERR_TIMEOUT = 0xA0105,          // no answer within the request's time limit
    OPENAPI_ERR_NETWORK = 0xA0106,          // the connection failed or the transfer broke off
    OPENAPI_ERR_BAD_ANSWER = 0xA0107,       // the answer was too long or could not be read
};

struct tagOpenAPISettings
{
    // Base address of the global open API (region list), e.g. "https://open.example.com".
    std::string m_strGlobalHost;
    // Area domains must be https addresses whose host is this domain or ends with "." + it.
    std::string m_strCloudDomain;
    // 32 lower-case hexadecimal digits each; the secret only enters signatures.
    std::string m_strAppKey;
    std::string m_strAppSecret;
};

void SetOpenAPISettings(const tagOpenAPISettings& settings);
tagOpenAPISettings GetOpenAPISettings();

// True when areaDomain is an https address whose host is cloudDomain or a sub-domain of it
// (compared without case). False for an empty cloud domain.
bool IsAreaDomainAllowed(const std::string& areaDomain, const std::string& cloudDomain);
}  // namespace Kestrel

#pragma once
// Fixture pieces of the cloud tests: a fresh database from the template, the fake cloud, settings
// that point at it and a request manager that trusts its certificate.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakeCloud.h"
#include "OpenAPIRequestMgr.h"

namespace KestrelTest {
extern const char* const kAppKey;
extern const char* const kAppSecret;

// The template database in the program folder (once per process), with an empty token table.
void InstallCloudDatabase();
// Settings for the cloud at baseUrl (its host is the cloud domain).
Kestrel::tagOpenAPISettings CloudSettings(const std::string& baseUrl);
// The low half and module of a last error.
uint64_t CloudError(uint32_t code);
uint64_t ClientError(uint32_t number);

class CloudTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<FakeCloud> m_cloud;
    std::unique_ptr<Kestrel::COpenAPIRequestMgr> m_requests;
};
}  // namespace KestrelTest

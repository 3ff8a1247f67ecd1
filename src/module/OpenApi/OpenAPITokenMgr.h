#pragma once
// The cloud account's sign-in. Minimal form: nobody is signed in yet, so IsTokenValid answers false
// and GetToken gives nothing; the cloud sign-in replaces this class in place. Reached through
// CSingleton<COpenAPITokenMgr>::Instance().
//
// Threads: any; no state.

#include <string>

namespace Kestrel
{
class COpenAPITokenMgr
{
public:
    // Whether the user is signed in to the cloud account with a token that has not expired.
    bool IsTokenValid() const { return false; }
    // The access token, the API address of the account's region and the expiry; false when none.
    bool GetToken(std::string& token, std::string& areaDomain, long long& expiry) const;
};
}  // namespace Kestrel

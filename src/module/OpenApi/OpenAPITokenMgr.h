#pragma once
// The one cloud sign-in of the client: token, area domain, user name, region and expiry, mirrored
// in TInfo_OpenApiToken so that it survives a restart. Reached through
// CSingleton<COpenAPITokenMgr>::Instance(); tests construct their own to stand for a restart.
//
// Threads: any (GUI thread, device login threads, the cloud device-list worker). m_lock guards
// every member: readers take it shared, SetToken and DeleteToken exclusively and hold it across
// their statements, so no reader sees a half-set sign-in.

#include <string>

#include <boost/thread/shared_mutex.hpp>

namespace Kestrel {
class COpenAPITokenMgr
{
public:
    // Loads the stored row; a row whose area domain is not of the configured cloud domain is not
    // taken as a valid sign-in.
    COpenAPITokenMgr();
    COpenAPITokenMgr(const COpenAPITokenMgr&) = delete;
    COpenAPITokenMgr& operator=(const COpenAPITokenMgr&) = delete;

    // Stores a new sign-in (texts kept whole in memory; the row holds at most 256, 256 and 64
    // characters). False, nothing changed, when the area domain is not an https address of the
    // configured cloud domain.
    bool SetToken(const std::string& token, const std::string& areaDomain, const std::string& userName, int areaID,
                  long expireTime);
    // Token, area domain and expiry; empty and 0 after DeleteToken. Does not test validity.
    void GetToken(std::string& token, std::string& areaDomain, long& expireTime) const;
    // The same, telling whether a token is set.
    bool GetToken(std::string& token, std::string& areaDomain, long long& expireTime) const;
    bool IsTokenValid() const;
    // Signs out: token, area domain and expiry are emptied (user name and region stay) and the
    // table is emptied.
    void DeleteToken();
    std::string GetUserName() const;
    int GetAreaID() const;

private:
    bool m_bTokenValid = false;
    std::string m_strToken;
    std::string m_strAreaDomain;
    std::string m_strUserName;
    int m_iAreaID = 0;
    long m_lExpireTime = 0;
    int m_iLSH = -1;
    bool m_bRowStored = false;  // m_iLSH names a row of the table
    mutable boost::shared_mutex m_lock;
};
}  // namespace Kestrel

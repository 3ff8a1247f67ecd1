#include "OpenAPITokenMgr.h"

#include <mutex>

#include "LogService.h"
#include "OpenAPISettings.h"
#include "OpenApiTokenProcess.h"
#include "StringResource.h"

namespace Kestrel {
COpenAPITokenMgr::COpenAPITokenMgr()
{
    tagTokenData data;
    data.LSH = -1;
    if (!COpenApiTokenProcess::Select(data))
    {
        return;
    }
    m_iLSH = data.LSH;
    m_bRowStored = true;
    m_strUserName = data.UserName;
    m_iAreaID = data.AreaID;
    if (!IsAreaDomainAllowed(data.AreaDomain, GetOpenAPISettings().m_strCloudDomain))
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[COpenAPITokenMgr]the stored area domain '%s' is not of the cloud domain; signed out",
                 data.AreaDomain);
        return;
    }
    m_strToken = data.Token;
    m_strAreaDomain = data.AreaDomain;
    m_lExpireTime = data.ExpireTime;
    m_bTokenValid = true;
}

bool COpenAPITokenMgr::SetToken(const std::string& token, const std::string& areaDomain, const std::string& userName,
                                int areaID, long expireTime)
{
    if (!IsAreaDomainAllowed(areaDomain, GetOpenAPISettings().m_strCloudDomain))
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[COpenAPITokenMgr::SetToken]the area domain '%s' is not of the cloud domain; sign-in refused",
                 areaDomain.c_str());
        return false;
    }

    std::unique_lock<boost::shared_mutex> lock(m_lock);
    m_strToken = token;
    m_strAreaDomain = areaDomain;
    m_strUserName = userName;
    m_iAreaID = areaID;
    m_lExpireTime = expireTime;

    tagTokenData data;
    CopyToField(data.Token, token);
    CopyToField(data.AreaDomain, areaDomain);
    CopyToField(data.UserName, userName);
    data.AreaID = areaID;
    data.ExpireTime = static_cast<int32_t>(expireTime);
    m_bTokenValid = true;
    if (m_bRowStored)
    {
        data.LSH = m_iLSH;
        COpenApiTokenProcess::Update(data);
    }
    else
    {
        COpenApiTokenProcess::InsertInto(data);
        m_iLSH = data.LSH;
        m_bRowStored = data.LSH != -1;
    }
    return true;
}

void COpenAPITokenMgr::GetToken(std::string& token, std::string& areaDomain, long& expireTime) const
{
    boost::shared_lock<boost::shared_mutex> lock(m_lock);
    token = m_strToken;
    areaDomain = m_strAreaDomain;
    expireTime = m_lExpireTime;
}

bool COpenAPITokenMgr::GetToken(std::string& token, std::string& areaDomain, long long& expireTime) const
{
    boost::shared_lock<boost::shared_mutex> lock(m_lock);
    token = m_strToken;
    areaDomain = m_strAreaDomain;
    expireTime = m_lExpireTime;
    return m_bTokenValid;
}

bool COpenAPITokenMgr::IsTokenValid() const
{
    boost::shared_lock<boost::shared_mutex> lock(m_lock);
    return m_bTokenValid;
}

void COpenAPITokenMgr::DeleteToken()
{
    std::unique_lock<boost::shared_mutex> lock(m_lock);
    m_bTokenValid = false;
    m_strAreaDomain.clear();
    m_strToken.clear();
    m_lExpireTime = 0;
    m_bRowStored = false;
    m_iLSH = -1;
    COpenApiTokenProcess::Delete();
}

std::string COpenAPITokenMgr::GetUserName() const
{
    boost::shared_lock<boost::shared_mutex> lock(m_lock);
    return m_strUserName;
}

int COpenAPITokenMgr::GetAreaID() const
{
    boost::shared_lock<boost::shared_mutex> lock(m_lock);
    return m_iAreaID;
}
}  // namespace Kestrel

#include "OpenAPITokenMgr.h"

namespace Kestrel
{
bool COpenAPITokenMgr::GetToken(std::string& token, std::string& areaDomain, long long& expiry) const
{
    token.clear();
    areaDomain.clear();
    expiry = 0;
    return false;
}
}  // namespace Kestrel

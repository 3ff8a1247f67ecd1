#include "OpenAPIRequestMgr.h"

namespace Kestrel
{
bool COpenAPIRequestMgr::GetDeviceInfo(tagOpenAPIDeviceInfo& info, const std::string& /*areaDomain*/,
                                       const std::string& /*token*/, const std::string& /*serial*/,
                                       const std::string& /*domain*/)
{
    info = tagOpenAPIDeviceInfo();
    return false;
}
}  // namespace Kestrel

#pragma once
// Requests of the cloud open API. Minimal form: no request is sent yet, so every look-up fails; the
// cloud client replaces this class in place. The application stores the instance in
// CObjectSingleton<COpenAPIRequestMgr>::m_sInstance.
//
// Threads: any; no state.

#include <cstdint>
#include <string>

#include "Singleton.h"

namespace Kestrel
{
// A cloud device's current public address.
struct tagOpenAPIDeviceInfo
{
    std::string m_strDeviceIP;
    int32_t m_nCmdPort = 0;
};

class COpenAPIRequestMgr
{
public:
    // Looks the device up by domain when domain is not empty, else by serial number; true with the
    // address and command port set.
    bool GetDeviceInfo(tagOpenAPIDeviceInfo& info, const std::string& areaDomain, const std::string& token,
                       const std::string& serial, const std::string& domain);
};
}  // namespace Kestrel

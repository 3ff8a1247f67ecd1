#include "LddpSettings.h"

#include <arpa/inet.h>

#include <mutex>

#include "LddpWire.h"

namespace kxlddp {
namespace {
std::mutex g_lock;
LddpSettings g_settings;  // guarded by g_lock
}  // namespace

LddpSettings::LddpSettings() : targets{LddpTarget{"127.0.0.1", lddpwire::kDefaultPort}} {}

void SetLddpSettings(const LddpSettings& settings)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_settings = settings;
}

LddpSettings GetLddpSettings()
{
    std::lock_guard<std::mutex> lock(g_lock);
    return g_settings;
}

bool IsLoopbackTarget(const std::string& address)
{
    in_addr a{};
    return inet_pton(AF_INET, address.c_str(), &a) == 1 && (ntohl(a.s_addr) >> 24) == 127;
}

bool ParseLddpTargets(const std::string& text, std::vector<LddpTarget>* out, std::string* error)
{
    out->clear();
    size_t start = 0;
    while (start <= text.size())
    {
        size_t end = text.find(',', start);
        if (end == std::string::npos)
        {
            end = text.size();
        }
        const std::string item = text.substr(start, end - start);
        const size_t colon = item.rfind(':');
        if (colon == std::string::npos)
        {
            *error = "\"" + item + "\" is not address:port";
            return false;
        }
        LddpTarget target;
        target.address = item.substr(0, colon);
        const std::string portText = item.substr(colon + 1);
        if (!IsLoopbackTarget(target.address))
        {
            *error = "\"" + target.address + "\" is not an IPv4 loopback address";
            return false;
        }
        unsigned long port = 0;
        bool digits = !portText.empty() && portText.size() <= 5;
        for (char c : portText)
        {
            digits = digits && c >= '0' && c <= '9';
            port = digits ? port * 10 + static_cast<unsigned long>(c - '0') : 0;
        }
        if (!digits || port == 0 || port > 65535)
        {
            *error = "\"" + portText + "\" is not a port from 1 to 65535";
            return false;
        }
        target.port = static_cast<uint16_t>(port);
        out->push_back(target);
        start = end + 1;
    }
    if (out->empty())
    {
        *error = "no target";
        return false;
    }
    return true;
}
}  // namespace kxlddp

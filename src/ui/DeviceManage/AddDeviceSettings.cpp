#include "AddDeviceSettings.h"

#include "ClientConfigMgr.h"
#include "Singleton.h"

namespace KestrelDeviceManage {
namespace {
uint16_t PortOf(const ClientConfigMgr& config, const char* key, uint16_t fallback)
{
    const ClientConfig* entry = config.GetClientConfig(QString::fromLatin1(key));
    if (entry == nullptr)
    {
        return fallback;
    }
    bool ok = false;
    const int port = entry->GetValue().trimmed().toInt(&ok);
    return ok && port >= 1 && port <= 65535 ? static_cast<uint16_t>(port) : fallback;
}

QString HostOf(const ClientConfigMgr& config, const char* key)
{
    const ClientConfig* entry = config.GetClientConfig(QString::fromLatin1(key));
    return entry != nullptr ? entry->GetValue().trimmed() : QString();
}
}  // namespace

tagAddDeviceServers ReadAddDeviceServers(const ClientConfigMgr& config)
{
    tagAddDeviceServers servers;
    servers.ipServerPort = PortOf(config, "IPServerPort", servers.ipServerPort);
    servers.ddnsPort = PortOf(config, "DDNSPort", servers.ddnsPort);
    servers.ddnsHost = HostOf(config, "DDNSHost");
    servers.ddnsHostEx = HostOf(config, "DDNSHostEx");
    return servers;
}

tagAddDeviceServers ReadAddDeviceServers()
{
    return ReadAddDeviceServers(*Kestrel::CSingleton<ClientConfigMgr>::Instance());
}
}  // namespace KestrelDeviceManage

#pragma once
// The servers of the add-device dialog's IP-server and DDNS modes, from Setup.xml: "IPServerPort"
// (7071), "DDNSPort" (80), and the DDNS host offered for "VersionType" 0 ("DDNSHost") and for any
// other edition ("DDNSHostEx"), both empty by default. A port that is missing, not a number or out
// of 1 to 65535 keeps its default.
//
// Threads: any; reads the loaded configuration only.

#include <QString>

#include <cstdint>

class ClientConfigMgr;

struct tagAddDeviceServers
{
    uint16_t ipServerPort = 7071;
    uint16_t ddnsPort = 80;
    QString ddnsHost;    // VersionType 0
    QString ddnsHostEx;  // any other VersionType
};

namespace KestrelDeviceManage {
tagAddDeviceServers ReadAddDeviceServers(const ClientConfigMgr& config);
// The same from the client's configuration.
tagAddDeviceServers ReadAddDeviceServers();
}  // namespace KestrelDeviceManage

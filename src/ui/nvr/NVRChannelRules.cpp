#include "NVRChannelRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

#include "InputCheck.h"

namespace KestrelNvr {
namespace {
void PutText(void* field, size_t size, const std::string& text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(size, text.size()));
}

void PutBytes(void* field, size_t size, const QByteArray& bytes)
{
    PutText(field, size, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

template <size_t N>
std::string Text(const uint8_t (&field)[N])
{
    return FieldText(field, N);
}

template <size_t N>
std::string Text(const char (&field)[N])
{
    return FieldText(field, N);
}

bool AddressIs(const std::string& address, const NET_KX_IPADDR& ip, const uint8_t (&domain)[64])
{
    return Text(ip.sIpV4) == address || Text(ip.byIPv6) == address || Text(domain) == address;
}

// A slot made over: the new type, no data of the old one.
void ClearSlot(NET_KX_STREAM_MODE& mode, uint8_t type)
{
    mode.byGetStreamType = type;
    mode.byIPID = 0;
    mode.byIPIDHigh = 0;
    mode.byChannel = 0;
    std::memset(&mode.uGetStream, 0, sizeof(mode.uGetStream));
}

int FirstFreeSlot(const NET_KX_IPPARACFG_V40& config)
{
    for (int slot = 0; slot < SlotCount(config); ++slot)
    {
        if (IsFreeSlot(config.struStreamMode[slot]))
        {
            return slot;
        }
    }
    return -1;
}

// IP or domain mode: the slot points at the device's entry, made when there is none.
WriteOutcome WriteDirect(NET_KX_IPPARACFG_V40& config, const tagPickCamera& camera, int slot)
{
    const bool domain = camera.loginType == 1;
    int matching = -1;
    int disabled = -1;
    for (int i = 0; i < kMaxSlots; ++i)
    {
        const NET_KX_IPDEVINFO_V31& entry = config.struIPDevInfo[i];
        if (disabled < 0 && entry.byEnable == 0)
        {
            disabled = i;
        }
        if (matching < 0 && entry.wDVRPort == camera.port &&
            (domain ? Text(entry.byDomain) == camera.address
                    : (Text(entry.struIP.sIpV4) == camera.address || Text(entry.struIP.byIPv6) == camera.address)))
        {
            matching = i;
        }
    }
    if (matching >= 0)
    {
        for (int i = 0; i < SlotCount(config); ++i)
        {
            const NET_KX_STREAM_MODE& mode = config.struStreamMode[i];
            if (mode.byGetStreamType == 0 && IpDeviceNumber(mode) == matching + 1 && mode.byChannel == camera.channelNo)
            {
                return WriteOutcome::AlreadyLinked;
            }
        }
    }
    else
    {
        if (disabled < 0)
        {
            return WriteOutcome::NoDeviceEntry;
        }
        matching = disabled;
        NET_KX_IPDEVINFO_V31& entry = config.struIPDevInfo[matching];
        entry.byEnable = 1;
        entry.byProType = 0;
        entry.byEnableQuickAdd = 0;
        PutText(entry.sUserName, sizeof(entry.sUserName), camera.userName);
        PutText(entry.sPassword, sizeof(entry.sPassword), camera.password);
        std::memset(entry.byDomain, 0, sizeof(entry.byDomain));
        std::memset(&entry.struIP, 0, sizeof(entry.struIP));
        if (domain)
        {
            PutText(entry.byDomain, sizeof(entry.byDomain), camera.address);
        }
        else if (qKestrel::ParseIpv6(QString::fromStdString(camera.address)))
        {
            PutText(entry.struIP.byIPv6, sizeof(entry.struIP.byIPv6), camera.address);
        }
        else
        {
            PutText(entry.struIP.sIpV4, sizeof(entry.struIP.sIpV4), camera.address);
        }
        entry.wDVRPort = camera.port;
    }
    NET_KX_STREAM_MODE& mode = config.struStreamMode[slot];
    ClearSlot(mode, 0);
    const int number = matching + 1;
    mode.byIPID = static_cast<uint8_t>(number & 0xFF);
    mode.byIPIDHigh = static_cast<uint8_t>(number >> 8);
    mode.byChannel = static_cast<uint8_t>(camera.channelNo);
    return WriteOutcome::Written;
}

void WriteRelayed(NET_KX_STREAM_MODE& mode, const tagPickCamera& camera)
{
    ClearSlot(mode, 1);
    NET_KX_PU_STREAM_CFG& pu = mode.uGetStream.struPUStream;
    pu.byValid = 1;
    PutText(pu.sServerIpV4, sizeof(pu.sServerIpV4), camera.serverAddress);
    pu.wServerPort = camera.serverPort;
    pu.byTransmitType = static_cast<uint8_t>(camera.serverProtocol);
    const QString address = QString::fromStdString(camera.address);
    if (qKestrel::IsAvailableIpv4(address))
    {
        PutText(pu.struDevIP.sIpV4, sizeof(pu.struDevIP.sIpV4), camera.address);
    }
    else if (qKestrel::ParseIpv6(address))
    {
        PutText(pu.struDevIP.byIPv6, sizeof(pu.struDevIP.byIPv6), camera.address);
    }
    else
    {
        PutText(pu.byDomain, sizeof(pu.byDomain), camera.address);
    }
    pu.wDVRPort = camera.port;
    pu.byChannel = static_cast<uint8_t>(camera.channelNo);
    pu.byTransProtocol = static_cast<uint8_t>(camera.transProtocol);
    pu.byTransMode = static_cast<uint8_t>(camera.streamType);
    pu.byFactoryType = 0;
    PutText(pu.sUserName, sizeof(pu.sUserName), camera.userName);
    PutText(pu.sPassword, sizeof(pu.sPassword), camera.password);
}

void WriteIPServer(NET_KX_STREAM_MODE& mode, const tagPickCamera& camera)
{
    ClearSlot(mode, 2);
    NET_KX_IPSERVER_STREAM& ips = mode.uGetStream.struIPServerStream;
    ips.byEnable = 1;
    PutText(ips.sServerIpV4, sizeof(ips.sServerIpV4), camera.ipServerAddr);
    ips.wServerPort = kIPServerStreamPort;
    PutBytes(ips.byDVRName, sizeof(ips.byDVRName), camera.deviceName);
    ips.wDVRNameLen = static_cast<uint16_t>(std::min<size_t>(sizeof(ips.byDVRName), camera.deviceName.size()));
    PutText(ips.byDVRSerialNumber, sizeof(ips.byDVRSerialNumber), camera.serial);
    ips.wDVRSerialLen = static_cast<uint16_t>(std::min(sizeof(ips.byDVRSerialNumber), camera.serial.size()));
    PutText(ips.sUserName, sizeof(ips.sUserName), camera.userName);
    PutText(ips.sPassword, sizeof(ips.sPassword), camera.password);
    ips.byChannel = static_cast<uint8_t>(camera.channelNo);
}

void WriteDDNS(NET_KX_STREAM_MODE& mode, const tagPickCamera& camera)
{
    ClearSlot(mode, 5);
    NET_KX_DDNS_STREAM& ddns = mode.uGetStream.struDDNSStream;
    ddns.byEnable = 1;
    PutText(ddns.byServerAddr, sizeof(ddns.byServerAddr), camera.ipServerAddr);
    ddns.wServerPort = kDDNSStreamPort;
    PutBytes(ddns.byDeviceAlias, sizeof(ddns.byDeviceAlias), camera.deviceName);
    PutText(ddns.bySerialNumber, sizeof(ddns.bySerialNumber), camera.serial);
    ddns.wSerialLen = static_cast<uint16_t>(std::min(sizeof(ddns.bySerialNumber), camera.serial.size()));
    PutText(ddns.sUserName, sizeof(ddns.sUserName), camera.userName);
    PutText(ddns.sPassword, sizeof(ddns.sPassword), camera.password);
    ddns.byChannel = static_cast<uint8_t>(camera.channelNo);
}
}  // namespace

std::string FieldText(const void* field, size_t size)
{
    const char* text = static_cast<const char*>(field);
    const void* end = std::memchr(text, 0, size);
    return std::string(text, end ? static_cast<size_t>(static_cast<const char*>(end) - text) : size);
}

int SlotCount(const NET_KX_IPPARACFG_V40& config)
{
    return static_cast<int>(std::min<uint32_t>(config.dwDChanNum, kMaxSlots));
}

int SlotChannelNo(const NET_KX_IPPARACFG_V40& config, int slot)
{
    return static_cast<int>(config.dwStartDChan) + slot;
}

int IpDeviceNumber(const NET_KX_STREAM_MODE& mode)
{
    return int(mode.byIPIDHigh) * 256 + mode.byIPID;
}

bool IsFreeSlot(const NET_KX_STREAM_MODE& mode)
{
    switch (mode.byGetStreamType)
    {
        case 0:
            return IpDeviceNumber(mode) == 0;
        case 1:
            return mode.uGetStream.struPUStream.byValid == 0;
        case 2:
            return mode.uGetStream.struIPServerStream.byEnable == 0;
        case 5:
            return mode.uGetStream.struDDNSStream.byEnable == 0;
        default:
            return false;
    }
}

int FreeSlotCount(const NET_KX_IPPARACFG_V40& config)
{
    int free = 0;
    for (int slot = 0; slot < SlotCount(config); ++slot)
    {
        free += IsFreeSlot(config.struStreamMode[slot]) ? 1 : 0;
    }
    return free;
}

std::vector<int> UsedSlots(const NET_KX_IPPARACFG_V40& config)
{
    std::vector<int> used;
    for (int slot = 0; slot < SlotCount(config); ++slot)
    {
        if (!IsFreeSlot(config.struStreamMode[slot]))
        {
            used.push_back(slot);
        }
    }
    return used;
}

bool SlotRecords(const NET_KX_IPPARACFG_V40& config, int slot, const tagPickCamera& camera)
{
    if (slot < 0 || slot >= SlotCount(config))
    {
        return false;
    }
    const NET_KX_STREAM_MODE& mode = config.struStreamMode[slot];
    switch (mode.byGetStreamType)
    {
        case 0:
        {
            const int number = IpDeviceNumber(mode);
            if ((camera.loginType != 0 && camera.loginType != 1) || number < 1 || number > kMaxSlots)
            {
                return false;
            }
            const NET_KX_IPDEVINFO_V31& entry = config.struIPDevInfo[number - 1];
            return entry.wDVRPort == camera.port && mode.byChannel == camera.channelNo &&
                   AddressIs(camera.address, entry.struIP, entry.byDomain);
        }
        case 1:
        {
            const NET_KX_PU_STREAM_CFG& pu = mode.uGetStream.struPUStream;
            return pu.wDVRPort == camera.port && pu.byChannel == camera.channelNo &&
                   AddressIs(camera.address, pu.struDevIP, pu.byDomain);
        }
        case 2:
        {
            const NET_KX_IPSERVER_STREAM& ips = mode.uGetStream.struIPServerStream;
            return camera.loginType == 2 && Text(ips.byDVRSerialNumber) == camera.serial &&
                   ips.byChannel == camera.channelNo;
        }
        case 5:
        {
            const NET_KX_DDNS_STREAM& ddns = mode.uGetStream.struDDNSStream;
            return camera.loginType == 3 && Text(ddns.bySerialNumber) == camera.serial &&
                   ddns.byChannel == camera.channelNo;
        }
        default:
            return false;
    }
}

bool IsRecorded(const NET_KX_IPPARACFG_V40& config, const tagPickCamera& camera)
{
    for (int slot = 0; slot < SlotCount(config); ++slot)
    {
        if (SlotRecords(config, slot, camera))
        {
            return true;
        }
    }
    return false;
}

bool IsOffered(const NET_KX_IPPARACFG_V40& config, const tagPickCamera& camera)
{
    return camera.channelKind != 2 && !IsRecorded(config, camera);
}

bool NeedsSlot(const tagPickCamera& camera)
{
    return camera.relayed || (camera.loginType >= 0 && camera.loginType <= 3);
}

bool TooManyChecked(const NET_KX_IPPARACFG_V40& config, const std::vector<tagPickCamera>& cameras)
{
    const auto taking = std::count_if(cameras.begin(), cameras.end(), NeedsSlot);
    return taking > FreeSlotCount(config);
}

WriteOutcome WriteCamera(NET_KX_IPPARACFG_V40& config, const tagPickCamera& camera, int* slot)
{
    if (!NeedsSlot(camera))
    {
        return WriteOutcome::NotReachable;
    }
    if (camera.relayed && !camera.serverFound)
    {
        return WriteOutcome::ServerGone;
    }
    const int free = FirstFreeSlot(config);
    if (free < 0)
    {
        return WriteOutcome::NoFreeSlot;
    }
    NET_KX_STREAM_MODE& mode = config.struStreamMode[free];
    WriteOutcome outcome = WriteOutcome::Written;
    if (camera.relayed)
    {
        WriteRelayed(mode, camera);
    }
    else if (camera.loginType == 0 || camera.loginType == 1)
    {
        outcome = WriteDirect(config, camera, free);
    }
    else if (camera.loginType == 2)
    {
        WriteIPServer(mode, camera);
    }
    else
    {
        WriteDDNS(mode, camera);
    }
    if (outcome == WriteOutcome::Written && slot != nullptr)
    {
        *slot = free;
    }
    return outcome;
}

int SlotDeviceChannel(const NET_KX_IPPARACFG_V40& config, int slot)
{
    if (slot < 0 || slot >= SlotCount(config))
    {
        return 0;
    }
    const NET_KX_STREAM_MODE& mode = config.struStreamMode[slot];
    switch (mode.byGetStreamType)
    {
        case 1:
            return mode.uGetStream.struPUStream.byChannel;
        case 2:
            return mode.uGetStream.struIPServerStream.byChannel;
        case 5:
            return mode.uGetStream.struDDNSStream.byChannel;
        default:
            return mode.byChannel;
    }
}

QString SlotSourceText(const NET_KX_IPPARACFG_V40& config, int slot)
{
    if (slot < 0 || slot >= SlotCount(config))
    {
        return QString();
    }
    const NET_KX_STREAM_MODE& mode = config.struStreamMode[slot];
    auto text = [](const std::string& bytes) { return QString::fromLatin1(bytes.c_str()); };
    auto at = [](const QString& address, unsigned port) { return QStringLiteral("%1:%2").arg(address).arg(port); };
    switch (mode.byGetStreamType)
    {
        case 0:
        {
            const int number = IpDeviceNumber(mode);
            if (number < 1 || number > kMaxSlots)
            {
                break;
            }
            const NET_KX_IPDEVINFO_V31& entry = config.struIPDevInfo[number - 1];
            std::string address = Text(entry.byDomain);
            for (const std::string& other : {Text(entry.struIP.sIpV4), Text(entry.struIP.byIPv6)})
            {
                address = address.empty() ? other : address;
            }
            return at(text(address), entry.wDVRPort);
        }
        case 1:
        {
            const NET_KX_PU_STREAM_CFG& pu = mode.uGetStream.struPUStream;
            std::string address = Text(pu.struDevIP.sIpV4);
            for (const std::string& other : {Text(pu.struDevIP.byIPv6), Text(pu.byDomain)})
            {
                address = address.empty() ? other : address;
            }
            return QCoreApplication::translate("KestrelNvr", "%1 through server %2")
                .arg(at(text(address), pu.wDVRPort), at(text(Text(pu.sServerIpV4)), pu.wServerPort));
        }
        case 2:
            return QCoreApplication::translate("KestrelNvr", "%1 on IP server %2")
                .arg(text(Text(mode.uGetStream.struIPServerStream.byDVRSerialNumber)),
                     text(Text(mode.uGetStream.struIPServerStream.sServerIpV4)));
        case 5:
            return QCoreApplication::translate("KestrelNvr", "%1 on DDNS %2")
                .arg(text(Text(mode.uGetStream.struDDNSStream.bySerialNumber)),
                     text(Text(mode.uGetStream.struDDNSStream.byServerAddr)));
        default:
            break;
    }
    return QCoreApplication::translate("KestrelNvr", "Type %1").arg(mode.byGetStreamType);
}
}  // namespace KestrelNvr

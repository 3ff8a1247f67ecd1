#include "LddpParse.h"

#include <cstring>

namespace kxlddp {
using namespace lddpwire;

bool ParseAnnounce(const uint8_t* data, size_t size, tagLDDP_DEVICE_INFO* out)
{
    Header header{};
    const uint8_t* payload = nullptr;
    if (!CheckDatagram(data, size, &header, &payload) || header.type != MSG_ANNOUNCE ||
        header.length != sizeof(Announce))
    {
        return false;
    }
    Announce a;
    memcpy(&a, payload, sizeof(a));
    memset(out, 0, sizeof(*out));
    // The serial number names the device: a cut one could name another, so it must fit whole.
    if (strnlen(a.serial, sizeof(a.serial)) >= sizeof(out->szSerialNO) || a.serial[0] == 0)
    {
        return false;
    }
    PutText(out->szProtocol, sizeof(out->szProtocol), "KXLD/1");
    CopyText(out->szSerialNO, sizeof(out->szSerialNO), a.serial, sizeof(a.serial));
    CopyText(out->szMAC, sizeof(out->szMAC), a.mac, sizeof(a.mac));
    CopyText(out->szIPv4Address, sizeof(out->szIPv4Address), a.ipv4, sizeof(a.ipv4));
    CopyText(out->szIPv4SubnetMask, sizeof(out->szIPv4SubnetMask), a.mask, sizeof(a.mask));
    CopyText(out->szIPv4Gateway, sizeof(out->szIPv4Gateway), a.gateway, sizeof(a.gateway));
    CopyText(out->szIPv6Address, sizeof(out->szIPv6Address), a.ipv6, sizeof(a.ipv6));
    CopyText(out->szIPv6Gateway, sizeof(out->szIPv6Gateway), a.ipv6Gateway, sizeof(a.ipv6Gateway));
    CopyText(out->szSoftwareVersion, sizeof(out->szSoftwareVersion), a.softwareVersion, sizeof(a.softwareVersion));
    CopyText(out->szDspVersion, sizeof(out->szDspVersion), a.dspVersion, sizeof(a.dspVersion));
    CopyText(out->szBootTime, sizeof(out->szBootTime), a.startTime, sizeof(a.startTime));
    CopyText(out->szDeviceDescription, sizeof(out->szDeviceDescription), a.typeName, sizeof(a.typeName));
    out->iDeviceType = a.deviceType;
    out->iPort = a.port <= 65535 ? static_cast<int32_t>(a.port) : 0;
    out->iChannelCount = a.channels <= 0xFFFF ? static_cast<int32_t>(a.channels) : 0;
    out->iHttpPort = a.httpPort <= 65535 ? static_cast<int32_t>(a.httpPort) : 0;
    out->byIPv6PrefixLength = a.ipv6Prefix <= 128 ? a.ipv6Prefix : 0;
    out->byAbilities = a.abilities;
    out->byNetFlag = a.netFlag;
    out->byInactive = a.inactive ? 1 : 0;
    return true;
}

bool ParseOpenAck(const uint8_t* data, size_t size, uint32_t sequence, OpenAck* out)
{
    Header header{};
    const uint8_t* payload = nullptr;
    if (!CheckDatagram(data, size, &header, &payload) || header.type != MSG_OPEN_ACK || header.sequence != sequence ||
        header.length != sizeof(OpenAck))
    {
        return false;
    }
    memcpy(out, payload, sizeof(*out));
    return true;
}

bool ParseResult(const uint8_t* data, size_t size, uint32_t sequence, uint32_t exchangeId, const ExchangeKeys& keys,
                 ResultBody* out)
{
    Header header{};
    const uint8_t* payload = nullptr;
    if (!CheckDatagram(data, size, &header, &payload) || header.type != MSG_RESULT || header.sequence != sequence ||
        header.length != 4 + sizeof(ResultBody) + kTagSize)
    {
        return false;
    }
    uint32_t id = 0;
    memcpy(&id, payload, 4);
    if (id != exchangeId)
    {
        return false;
    }
    uint8_t aad[sizeof(Header) + 4];
    SealedAad(header, id, aad);
    if (!Unseal(keys.toClient, false, aad, sizeof(aad), payload + 4, sizeof(ResultBody), out))
    {
        return false;
    }
    if (out->length > sizeof(out->data))
    {
        memset(out, 0, sizeof(*out));
        return false;
    }
    return true;
}
}  // namespace kxlddp

// The discovery library's readers of received datagrams: the first byte picks the reader
// (announcement, open answer, sealed result), the rest is the datagram. Aborts when an accepted
// announcement holds a text without its terminator or an accepted result claims more data than it has.
#include <cstdlib>
#include <cstring>

#include "LddpParse.h"

namespace {
void CheckTerminated(const char* field, size_t size)
{
    if (strnlen(field, size) >= size)
    {
        abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
    {
        return 0;
    }
    const uint8_t* datagram = data + 1;
    const size_t length = size - 1;
    switch (data[0] % 3)
    {
        case 0:
        {
            tagLDDP_DEVICE_INFO info;
            if (kxlddp::ParseAnnounce(datagram, length, &info))
            {
                CheckTerminated(info.szProtocol, sizeof(info.szProtocol));
                CheckTerminated(info.szSerialNO, sizeof(info.szSerialNO));
                CheckTerminated(info.szMAC, sizeof(info.szMAC));
                CheckTerminated(info.szIPv4Address, sizeof(info.szIPv4Address));
                CheckTerminated(info.szIPv4SubnetMask, sizeof(info.szIPv4SubnetMask));
                CheckTerminated(info.szSoftwareVersion, sizeof(info.szSoftwareVersion));
                CheckTerminated(info.szDspVersion, sizeof(info.szDspVersion));
                CheckTerminated(info.szBootTime, sizeof(info.szBootTime));
                CheckTerminated(info.szDeviceDescription, sizeof(info.szDeviceDescription));
                CheckTerminated(info.szIPv4Gateway, sizeof(info.szIPv4Gateway));
                CheckTerminated(info.szIPv6Address, sizeof(info.szIPv6Address));
                CheckTerminated(info.szIPv6Gateway, sizeof(info.szIPv6Gateway));
                if (info.szSerialNO[0] == 0 || info.iPort < 0 || info.iPort > 65535)
                {
                    abort();
                }
            }
            break;
        }
        case 1:
        {
            lddpwire::OpenAck ack;
            kxlddp::ParseOpenAck(datagram, length, 7, &ack);
            break;
        }
        default:
        {
            // Fixed keys: an input sealed with them reaches the checks behind the tag.
            lddpwire::ExchangeKeys keys;
            memset(keys.toClient, 0x5A, sizeof(keys.toClient));
            lddpwire::ResultBody result;
            if (kxlddp::ParseResult(datagram, length, 7, 9, keys, &result) && result.length > sizeof(result.data))
            {
                abort();
            }
            break;
        }
    }
    return 0;
}

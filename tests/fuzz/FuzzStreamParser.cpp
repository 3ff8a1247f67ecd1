// Stream header and packet parser: the whole input as one stream header, as one packet header,
// and as a stream fed to the incremental parser in chunks whose sizes come from the first byte.
#include "StreamFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    KxStream::StreamInfo info;
    KxStream::ParseStreamHeader(data, size, info);
    KxStream::IsStreamHeader(data, size);
    KxStream::PacketHeader packetHeader;
    KxStream::ParsePacketHeader(data, size, packetHeader);
    if (size < 1)
    {
        return 0;
    }
    const size_t chunk = 1 + data[0] % 97;
    KxStream::CStreamParser parser;
    KxStream::Packet packet;
    volatile uint32_t sum = 0;
    for (size_t pos = 1; pos < size; pos += chunk)
    {
        const size_t n = std::min(chunk, size - pos);
        if (!parser.Feed(data + pos, n))
        {
            break;
        }
        while (parser.Next(packet))
        {
            // Touch every byte the parser hands out so ASan sees a bad pointer or size.
            for (uint32_t i = 0; i < packet.payloadSize; ++i)
            {
                sum += packet.payload[i];
            }
            for (uint32_t i = 0; i < packet.rawSize; ++i)
            {
                sum += packet.raw[i];
            }
        }
        const uint8_t* tail = nullptr;
        size_t tailSize = 0;
        if (parser.Tail(tail, tailSize) && tailSize > 0)
        {
            sum += tail[0] + tail[tailSize - 1];
        }
        parser.LastHeader(info);
    }
    return 0;
}

// The stream analyser over the input: the first 40 bytes as the stream header it is opened with,
// the rest appended in chunks whose size comes from the first byte.
#include "StreamAnalyzer.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 41)
    {
        return 0;
    }
    const int handle = AnalyzeDataGetSafeHandle();
    if (handle < 0)
    {
        return 0;
    }
    const size_t chunk = 1 + data[40] % 251;
    AnalyzeDataOpenStreamEx(handle, data);
    PACKET_INFO_EX packet{};
    volatile uint32_t sum = 0;
    for (size_t pos = 41; pos < size; pos += chunk)
    {
        const uint32_t n = static_cast<uint32_t>(std::min(chunk, size - pos));
        if (AnalyzeDataInputData(handle, data + pos, n) == 0)
        {
            break;
        }
        while (AnalyzeDataGetPacketEx(handle, &packet) == 0)
        {
            if (packet.dwPacketSize > 0 && packet.pPacketBuffer)
            {
                sum += packet.pPacketBuffer[0] + packet.pPacketBuffer[packet.dwPacketSize - 1];
            }
            if (packet.dwPayloadSize > 0 && packet.pPayload)
            {
                sum += packet.pPayload[0] + packet.pPayload[packet.dwPayloadSize - 1];
            }
        }
        uint8_t* tail = nullptr;
        uint32_t tailSize = 0;
        if (AnalyzeDataGetTail(handle, &tail, &tailSize) != 0 && tail && tailSize > 0)
        {
            sum += tail[0] + tail[tailSize - 1];
        }
    }
    AnalyzeDataClose(handle);
    return 0;
}

// The stream-media client's inputs: the live-stream URL (and a rebuilt URL must parse to the same
// fields), and the message framing of its server connection fed with the input.
#include "FuzzSocket.h"
#include "MFNet.h"
#include "StreamClient.h"
#include "StreamUrl.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
    {
        return 0;
    }
    if ((data[0] & 1) == 0)
    {
        const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
        vards::StreamUrl url;
        if (vards::ParseStreamUrl(text, &url))
        {
            std::string built;
            vards::StreamUrl again;
            if (vards::BuildStreamUrl(url, &built) &&
                (!vards::ParseStreamUrl(built, &again) || again.user != url.user ||
                 again.password != url.password || again.deviceAddress != url.deviceAddress ||
                 again.channelIndex != url.channelIndex || again.devicePort != url.devicePort))
            {
                std::abort();  // a URL that parses must survive a round trip
            }
        }
        std::string plain;
        vards::DecodeCredential(text, &plain);
        return 0;
    }
    KestrelFuzz::CFedSocket socket(data + 1, size - 1);
    if (!socket.Ok())
    {
        return 0;
    }
    mfnet::CMessageReader reader(mfwire::kMaxBlockBytes);
    const auto deadline = mfnet::After(2000);
    mfwire::Header header{};
    const uint8_t* record = nullptr;
    volatile uint32_t sum = 0;
    for (int i = 0; i < 1000; ++i)
    {
        if (reader.Next(socket.Fd(), deadline, &header, &record) != MF_NOERROR)
        {
            break;
        }
        if (header.length > 0 && record)
        {
            sum += record[0] + record[header.length - 1];
        }
        mfnet::HeaderValid(header, mfwire::kMaxBlockBytes);
    }
    return 0;
}

// The stream-media client's URL: the live-stream URL must parse strictly, a rebuilt URL must parse to
// the same fields, and the credential decoder must take any bytes. (The server connection's framing is
// the device protocol's secure link, fed by wire_frame and wire_handshake.)
#include "StreamUrl.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    vards::StreamUrl url;
    if (vards::ParseStreamUrl(text, &url))
    {
        std::string built;
        vards::StreamUrl again;
        if (vards::BuildStreamUrl(url, &built) &&
            (!vards::ParseStreamUrl(built, &again) || again.user != url.user || again.password != url.password ||
             again.deviceAddress != url.deviceAddress || again.channelIndex != url.channelIndex ||
             again.devicePort != url.devicePort))
        {
            std::abort();  // a URL that parses must survive a round trip
        }
    }
    std::string plain;
    vards::DecodeCredential(text, &plain);
    return 0;
}

// Device protocol frames as a peer sends them on a plain (not yet encrypted) link: header checks,
// length limits, cut frames.
#include "FuzzSocket.h"
#include "KXSecureLink.h"
#include "KXWire.h"

#include <chrono>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    KestrelFuzz::CFedSocket socket(data, size);
    if (!socket.Ok())
    {
        return 0;
    }
    kxwire::CSecureLink link(socket.Fd());
    socket.Release();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    kxwire::FrameHeader header{};
    std::vector<uint8_t> payload;
    for (int i = 0; i < 1000; ++i)
    {
        if (link.Read(&header, &payload, deadline) != kxwire::ReadResult::Ok)
        {
            break;
        }
    }
    return 0;
}

// The handshake of the device protocol on both sides: the first byte picks the side, the rest is
// what the peer sends. A completed handshake is followed by encrypted frame reads.
#include "FuzzSocket.h"
#include "KXSecureLink.h"
#include "KXWire.h"

#include <chrono>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
    {
        return 0;
    }
    const bool server = (data[0] & 1) != 0;
    const bool keyed = (data[0] & 2) != 0;
    KestrelFuzz::CFedSocket socket(data + 1, size - 1);
    if (!socket.Ok())
    {
        return 0;
    }
    kxwire::CSecureLink link(socket.Fd());
    socket.Release();
    kxwire::LinkKeyConfig keys;
    keys.enabled = keyed;
    keys.number = 1;
    for (size_t i = 0; i < kxwire::kKeyRecordSize; ++i)
    {
        keys.keyRecord[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    kxwire::ReadResult result = kxwire::ReadResult::Ok;
    const bool done =
        server ? link.ServerHandshake(keys, deadline, &result) : link.ClientHandshake(keys, deadline, &result);
    if (done)
    {
        kxwire::FrameHeader header{};
        std::vector<uint8_t> payload;
        for (int i = 0; i < 100 && link.Read(&header, &payload, deadline) == kxwire::ReadResult::Ok; ++i)
        {
        }
    }
    return 0;
}

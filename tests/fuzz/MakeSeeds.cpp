// Writes the binary seed files of the corpus: fuzz_make_seeds <corpus folder>.
// Text seeds (URLs, XML, JSON) are kept by hand in the corpus folders.
#include "KXWire.h"
#include "MFWire.h"
#include "StreamFormat.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{
bool Write(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
    {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

template <typename T>
void Put(std::vector<uint8_t>& out, const T& value)
{
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    out.insert(out.end(), p, p + sizeof(value));
}

void WireFrame(std::vector<uint8_t>& out, uint16_t type, uint32_t requestId, const std::vector<uint8_t>& payload)
{
    kxwire::FrameHeader header{};
    header.magic = kxwire::kMagic;
    header.version = kxwire::kVersion;
    header.type = type;
    header.requestId = requestId;
    header.length = static_cast<uint32_t>(payload.size());
    Put(out, header);
    out.insert(out.end(), payload.begin(), payload.end());
}

std::vector<uint8_t> Stream(int packets)
{
    KxStream::StreamInfo info;
    info.width = 352;
    info.height = 288;
    uint8_t header[KxStream::kStreamHeaderSize];
    KxStream::BuildStreamHeader(info, header);
    std::vector<uint8_t> out(header, header + sizeof(header));
    for (int i = 0; i < packets; ++i)
    {
        KxStream::PacketInfo packet;
        packet.type = i == 0 ? KxStream::kPacketVideoKey : (i % 3 == 2 ? KxStream::kPacketAudio : KxStream::kPacketVideo);
        packet.number = static_cast<uint32_t>(i + 1);
        packet.timeStamp = 40u * static_cast<uint64_t>(i);
        packet.width = 352;
        packet.height = 288;
        std::vector<uint8_t> payload(8 + i, static_cast<uint8_t>(0x40 + i));
        KxStream::AppendPacket(out, packet, payload.data(), static_cast<uint32_t>(payload.size()));
    }
    return out;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = true;

    // Device protocol: plain frames, one cut frame, one oversized length.
    std::vector<uint8_t> frames;
    WireFrame(frames, kxwire::MSG_HELLO, 1, std::vector<uint8_t>(sizeof(kxwire::HelloMsg), 0x11));
    WireFrame(frames, 2, 2, {});
    ok &= Write(dir + "/wire_frame/two_frames", frames);
    std::vector<uint8_t> cut;
    WireFrame(cut, 3, 3, std::vector<uint8_t>(32, 0x22));
    cut.resize(cut.size() - 5);
    ok &= Write(dir + "/wire_frame/cut_frame", cut);
    std::vector<uint8_t> big;
    WireFrame(big, 3, 4, {});
    big[16] = 0xFF, big[17] = 0xFF, big[18] = 0xFF, big[19] = 0x7F;
    ok &= Write(dir + "/wire_frame/oversized", big);

    // Handshake: side byte, then a hello frame from the peer.
    for (uint8_t side = 0; side < 4; ++side)
    {
        std::vector<uint8_t> hello{side};
        WireFrame(hello, kxwire::MSG_HELLO, 0, std::vector<uint8_t>(sizeof(kxwire::HelloMsg), 0x33));
        ok &= Write(dir + "/wire_handshake/hello_" + std::to_string(side), hello);
    }

    // Stream format: chunk byte, then a stream.
    for (uint8_t chunk : {0, 7, 63})
    {
        std::vector<uint8_t> stream{chunk};
        const std::vector<uint8_t> body = Stream(4);
        stream.insert(stream.end(), body.begin(), body.end());
        ok &= Write(dir + "/stream_parser/stream_" + std::to_string(chunk), stream);
    }
    std::vector<uint8_t> garbage{5, 'x', 'y', 'z'};
    const std::vector<uint8_t> body = Stream(3);
    garbage.insert(garbage.end(), body.begin() + 10, body.end());
    ok &= Write(dir + "/stream_parser/garbage_then_packets", garbage);

    // Analyser: 40 header bytes, chunk byte, packets (and a second stream header inside).
    {
        std::vector<uint8_t> data = Stream(0);
        data.push_back(16);
        const std::vector<uint8_t> packets = Stream(5);
        data.insert(data.end(), packets.begin() + KxStream::kStreamHeaderSize, packets.end());
        data.insert(data.end(), packets.begin(), packets.end());
        ok &= Write(dir + "/stream_analyzer/header_and_packets", data);
    }

    // Stream-media server messages: odd first byte, then framed messages.
    {
        std::vector<uint8_t> data{1};
        mfwire::Header header{mfwire::kMagic, mfwire::kVersion, mfwire::MSG_OPEN_RSP, 7, 4};
        Put(data, header);
        Put(data, int32_t{0});
        header = {mfwire::kMagic, mfwire::kVersion, mfwire::MSG_STREAM_HEADER, 8, mfwire::kStreamHeaderBytes};
        Put(data, header);
        const std::vector<uint8_t> stream = Stream(1);
        data.insert(data.end(), stream.begin(), stream.begin() + KxStream::kStreamHeaderSize);
        header = {mfwire::kMagic, mfwire::kVersion, mfwire::MSG_STREAM_DATA, 9,
                  static_cast<uint32_t>(stream.size() - KxStream::kStreamHeaderSize)};
        Put(data, header);
        data.insert(data.end(), stream.begin() + KxStream::kStreamHeaderSize, stream.end());
        ok &= Write(dir + "/stream_url/messages", data);
    }
    return ok ? 0 : 1;
}

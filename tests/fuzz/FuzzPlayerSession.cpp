// The player fed a stream in the client's own format: the input is a stored file (stream header,
// packets). Before use its checksums are sealed again, so that mutated time stamps, sizes, types,
// picture sizes and payloads reach the player instead of stopping at the parser's checks. The file
// plays in file mode at the fastest speed, with a seek, then as a recorded stream and as a live
// stream. Each part has a short deadline; closing must end it whatever the stream's clock says.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "PlayKit.h"
#include "StreamFormat.h"

namespace {
// Recomputes the checksums of every stream header and packet found in data.
void Reseal(std::vector<uint8_t>& data)
{
    size_t pos = 0;
    while (pos + 4 <= data.size())
    {
        uint8_t* at = data.data() + pos;
        if (std::memcmp(at, KxStream::kStreamMagic, 4) == 0 && pos + KxStream::kStreamHeaderSize <= data.size())
        {
            const uint32_t crc = KxStream::Crc32(at, 36);
            std::memcpy(at + 36, &crc, 4);
            pos += KxStream::kStreamHeaderSize;
            continue;
        }
        if (std::memcmp(at, KxStream::kPacketMagic, 4) == 0 && pos + KxStream::kPacketHeaderSize <= data.size())
        {
            uint32_t payload = 0;
            std::memcpy(&payload, at + 8, 4);
            const size_t room = data.size() - pos - KxStream::kPacketHeaderSize;
            if (payload <= room)
            {
                const uint32_t payloadCrc = KxStream::Crc32(at + KxStream::kPacketHeaderSize, payload);
                std::memcpy(at + 12, &payloadCrc, 4);
                const uint32_t headerCrc = KxStream::Crc32(at, 60);
                std::memcpy(at + 60, &headerCrc, 4);
                pos += KxStream::kPacketHeaderSize + payload;
                continue;
            }
        }
        ++pos;
    }
}

std::atomic<int> g_ends{0};
void OnEnd(int, void*)
{
    ++g_ends;
}

void WaitUntil(const std::atomic<int>& counter, int value, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (counter.load() < value && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void PlayAsFile(int port, const std::vector<uint8_t>& data)
{
    static const std::string path = "/tmp/kestrel-fuzz-player-" + std::to_string(::getpid()) + ".mp4";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
    {
        return;
    }
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
    if (PlayKit_OpenFile(port, path.c_str()))
    {
        g_ends = 0;
        PlayKit_SetFileEndCallback(port, OnEnd, nullptr);
        uint32_t begin = 0, end = 0, reserved = 0;
        PlayKit_GetFileTimeEx(port, &begin, &end, &reserved);
        PlayKit_GetFileTime(port);
        if (PlayKit_Play(port, nullptr))
        {
            for (int i = 0; i < PLAYKIT_MAX_SPEED_STEP; ++i)
            {
                PlayKit_Fast(port);
            }
            WaitUntil(g_ends, 1, std::chrono::milliseconds(150));
            PlayKit_GetPlayPos(port);
            PlayKit_GetPlayedTime(port);
            PlayKit_SetPlayPos(port, 0.5f);
            WaitUntil(g_ends, 2, std::chrono::milliseconds(100));
            PlayKit_Stop(port);
        }
        PlayKit_CloseFile(port);
    }
    std::remove(path.c_str());
}

void PlayAsStream(int port, const std::vector<uint8_t>& data, uint32_t mode)
{
    if (data.size() < KxStream::kStreamHeaderSize || !PlayKit_SetStreamOpenMode(port, mode) ||
        !PlayKit_OpenStream(port, data.data(), KxStream::kStreamHeaderSize, 1 << 20))
    {
        return;
    }
    if (PlayKit_Play(port, nullptr))
    {
        const uint8_t* rest = data.data() + KxStream::kStreamHeaderSize;
        PlayKit_InputData(port, rest, uint32_t(data.size() - KxStream::kStreamHeaderSize));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(60);
        while (PlayKit_GetSourceBufferRemain(port) > 0 && std::chrono::steady_clock::now() < deadline)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        PlayKit_GetPlayedTime(port);
        PlayKit_Stop(port);
    }
    PlayKit_CloseStream(port);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < KxStream::kStreamHeaderSize || size > (4u << 20))
    {
        return 0;
    }
    std::vector<uint8_t> stream(data, data + size);
    Reseal(stream);
    int port = -1;
    if (!PlayKit_GetPort(&port))
    {
        return 0;
    }
    PlayAsFile(port, stream);
    PlayAsStream(port, stream, PLAYKIT_STREAM_FILE);
    PlayAsStream(port, stream, PLAYKIT_STREAM_REALTIME);
    PlayKit_FreePort(port);
    return 0;
}

#include "StreamAnalyzer.h"

#include <climits>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "StreamFormat.h"

namespace {
constexpr size_t kMaxHandles = 1024;

struct Analyzer
{
    std::mutex lock;  // guards parser
    KxStream::CStreamParser parser;
};

// Handle table. g_tableLock guards g_table and g_nextHandle; an analyser's own lock is taken only
// after the table lock is released.
std::mutex g_tableLock;
std::map<int, std::shared_ptr<Analyzer>> g_table;
int g_nextHandle = 0;

std::shared_ptr<Analyzer> Find(int handle)
{
    std::lock_guard<std::mutex> guard(g_tableLock);
    auto it = g_table.find(handle);
    return it == g_table.end() ? nullptr : it->second;
}

void FillRecord(const KxStream::Packet& in, PACKET_INFO_EX& out)
{
    static_assert(sizeof(KxStream::PacketHeader) == 64, "header mirror");
    std::memcpy(&out, &in.header, sizeof(in.header));
    out.bKeyFrame = in.header.packetType == KxStream::kPacketVideoKey ? 1 : 0;
    out.dwPacketSize = in.rawSize;
    out.pPacketBuffer = in.raw;
    out.pPayload = in.payload;
    out.u64Offset = in.offset;
}
}  // namespace

static_assert(offsetof(PACKET_INFO_EX, dwPacketNo) == offsetof(KxStream::PacketHeader, packetNumber), "mirror");
static_assert(offsetof(PACKET_INFO_EX, dwPacketType) == offsetof(KxStream::PacketHeader, packetType), "mirror");
static_assert(offsetof(PACKET_INFO_EX, wYear) == offsetof(KxStream::PacketHeader, year), "mirror");
static_assert(offsetof(PACKET_INFO_EX, bySecond) == offsetof(KxStream::PacketHeader, second), "mirror");

int AnalyzeDataGetSafeHandle()
{
    auto analyzer = std::make_shared<Analyzer>();
    std::lock_guard<std::mutex> guard(g_tableLock);
    if (g_table.size() >= kMaxHandles)
    {
        return -1;
    }
    // Handles are not reused soon: a stale handle of a closed analyser finds nothing.
    do
    {
        g_nextHandle = g_nextHandle == INT_MAX ? 0 : g_nextHandle + 1;
    } while (g_table.count(g_nextHandle) != 0);
    g_table.emplace(g_nextHandle, std::move(analyzer));
    return g_nextHandle;
}

int AnalyzeDataOpenStreamEx(int handle, const uint8_t* header)
{
    auto analyzer = Find(handle);
    if (!analyzer)
    {
        return 0;
    }
    std::lock_guard<std::mutex> guard(analyzer->lock);
    analyzer->parser.Reset();
    return header != nullptr && KxStream::IsStreamHeader(header, KxStream::kStreamHeaderSize) ? 1 : 0;
}

int AnalyzeDataInputData(int handle, const uint8_t* data, uint32_t length)
{
    auto analyzer = Find(handle);
    if (!analyzer || (data == nullptr && length != 0))
    {
        return 0;
    }
    std::lock_guard<std::mutex> guard(analyzer->lock);
    return analyzer->parser.Feed(data, length) ? 1 : 0;
}

int AnalyzeDataGetPacketEx(int handle, PACKET_INFO_EX* packet)
{
    auto analyzer = Find(handle);
    if (!analyzer || packet == nullptr)
    {
        return -1;
    }
    std::lock_guard<std::mutex> guard(analyzer->lock);
    KxStream::Packet taken;
    if (!analyzer->parser.Next(taken))
    {
        return 1;
    }
    FillRecord(taken, *packet);
    return 0;
}

int AnalyzeDataGetTail(int handle, uint8_t** data, uint32_t* length)
{
    auto analyzer = Find(handle);
    if (!analyzer || data == nullptr || length == nullptr)
    {
        return 0;
    }
    std::lock_guard<std::mutex> guard(analyzer->lock);
    const uint8_t* tail = nullptr;
    size_t size = 0;
    if (!analyzer->parser.Tail(tail, size))
    {
        return 0;
    }
    *data = const_cast<uint8_t*>(tail);
    *length = static_cast<uint32_t>(size);
    return 1;
}

int AnalyzeDataClose(int handle)
{
    std::shared_ptr<Analyzer> analyzer;
    {
        std::lock_guard<std::mutex> guard(g_tableLock);
        auto it = g_table.find(handle);
        if (it == g_table.end())
        {
            return 0;
        }
        analyzer = std::move(it->second);
        g_table.erase(it);
    }
    // Wait for a call still running on it; the object is freed outside every lock.
    {
        std::lock_guard<std::mutex> guard(analyzer->lock);
    }
    analyzer.reset();
    return 1;
}

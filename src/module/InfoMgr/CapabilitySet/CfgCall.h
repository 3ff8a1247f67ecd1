#pragma once
// The pattern every parameter wrapper follows (CDeviceCfgBusiness, CStreamCfgBusiness): refuse bad
// ids and null blocks without a call, read into a zeroed buffer, copy out only on success.
//
// Threads: any.

#include <cstdint>
#include <cstring>
#include <memory>

#include "KXNetSDK.h"

namespace Kestrel {
namespace CfgCall {
// Channel of a device-level block.
constexpr int32_t kDevice = -1;

template <typename T>
int Read(int loginId, uint32_t command, int32_t channel, T* out)
{
    if (loginId < 0 || out == nullptr)
    {
        return -1;
    }
    // Heap: some blocks are tens of kilobytes.
    auto buffer = std::make_unique<T>();
    std::memset(buffer.get(), 0, sizeof(T));
    uint32_t returned = 0;
    if (!NET_KX_GetDVRConfig(loginId, command, channel, buffer.get(), sizeof(T), &returned))
    {
        return -1;
    }
    std::memcpy(out, buffer.get(), sizeof(T));
    return 0;
}

template <typename T>
int Write(int loginId, uint32_t command, int32_t channel, T* block)
{
    if (loginId < 0 || block == nullptr)
    {
        return -1;
    }
    return NET_KX_SetDVRConfig(loginId, command, channel, block, sizeof(T)) ? 0 : -1;
}

// A channel's block: also -1 for a negative channel.
template <typename T>
int ReadChannel(int loginId, uint32_t command, int channel, T* out)
{
    return channel < 0 ? -1 : Read(loginId, command, channel, out);
}

template <typename T>
int WriteChannel(int loginId, uint32_t command, int channel, T* block)
{
    return channel < 0 ? -1 : Write(loginId, command, channel, block);
}
}  // namespace CfgCall
}  // namespace Kestrel

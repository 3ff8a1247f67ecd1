#pragma once
// Internal settings that tests shorten: keep-alive interval, lost-exchange time and request time-out.

#include <cstdint>

namespace kxsdk
{
void SetTimingForTest(uint32_t keepAliveMs, uint32_t deadAfterMs, uint32_t requestMs);
}  // namespace kxsdk

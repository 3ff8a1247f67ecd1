#pragma once
// Internal settings that tests shorten: keep-alive interval, lost-exchange time and request time-out
// (taken by each login when it is made), and what tests may watch.

#include <cstddef>
#include <cstdint>

namespace kxsdk {
void SetTimingForTest(uint32_t keepAliveMs, uint32_t deadAfterMs, uint32_t requestMs);
// Requests of that login sent and not answered yet (keep-alives not counted); 0 for an unknown login.
size_t PendingCallsForTest(int32_t userId);
// Live streams of that login in the SDK's table.
size_t StreamsForTest(int32_t userId);
}  // namespace kxsdk

#pragma once
// The library's shared state inside: the per-thread last error and whether it is started.

#include <cstdint>

namespace kxutils {
// 1 with the last error cleared; 0 with the error kept for NET_UTILS_GetLastError.
int Succeed();
int Fail(uint32_t error, uint32_t detail = 0);
// Between the first NET_UTILS_Init and the last NET_UTILS_Fini.
bool IsStarted();
}  // namespace kxutils

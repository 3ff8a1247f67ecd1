#pragma once
// Checks of device answers before a caller reads them: a count or number that sizes or indexes the
// caller's work is bounded by what the device stated at login, and a record that breaks the
// device's own limits is refused as malformed (NET_KX_NETWORK_ERRORDATA), so that no caller shows
// it as a valid value.
//
// Threads: any; plain records only.

#include <cstdint>

#include "KXRecords.h"

namespace kxsdk {
// The highest channel number an answer may name.
constexpr uint32_t kMaxChannelNo = 0xFFFF;
// The range of a patrol point's speed; its dwell is 1 to 255 seconds.
constexpr uint8_t kMaxPatrolSpeed = 40;

// The IP channel table (1062): its analog and IP channel counts are cut to those of the login and
// to its 64 entries. False when it still has IP channels and their numbers leave 1 to kMaxChannelNo.
bool CheckIpChannelTable(const NET_KX_DEVICEINFO_V30& login, NET_KX_IPPARACFG_V40& table);
// A patrol route: every point up to the first of preset 0 has a dwell and a speed in range.
bool CheckPatrolRoute(const NET_KX_CRUISE_RET& route);
// The check of a parameter block read by command; true for a command without one.
bool CheckConfigAnswer(uint32_t command, const NET_KX_DEVICEINFO_V30& login, void* block, uint32_t size);
}  // namespace kxsdk

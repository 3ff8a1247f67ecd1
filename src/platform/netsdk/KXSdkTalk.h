#pragma once
// Voice talk, broadcast and remote configuration of the device SDK: each is a further connection of the
// device protocol, proven with the login's session ticket.
//
// Threads: the API calls come from any thread. A talk has one thread that sends the microphone every 40 ms,
// reads the device's audio and runs the data callback; the broadcast has one thread that sends the
// microphone to every member, and each member one thread that notices its connection ending. A remote
// configuration has one thread that reads the device's reports and runs its callback. g_lock of the unit
// guards the handle maps and the broadcast state; no lock is held while a callback runs or the network is
// waited for.

#include <cstdint>

namespace kxsdk {
// Stops every talk, broadcast member and remote configuration of the login (logout), or of all (cleanup).
void StopTalksOf(int32_t userId);
void StopAllTalks();
}  // namespace kxsdk

#pragma once
// Joining and leaving the client's audio broadcast for one device, on a map of members (device key
// to broadcast index): the one way the broadcast model and its batch worker change membership, with
// the event-list entries and operation-log rows that go with it. The first device in starts the
// broadcast, the last one out stops it.
//
// Threads: the GUI thread (the broadcast model) or the batch worker, never both at once: the model
// leaves the controller alone while a batch runs. The map is the caller's own.

#include <QMap>
#include <QString>

#include "Device.h"
#include "Handle.h"

namespace BroadcastMembers {
using MemberMap = QMap<unsigned int, int>;

constexpr int kVoiceChannel = 1;
constexpr int kBroadcastRight = 101;

// Starts the broadcast when needed and adds the device on voice channel 1 under the key ("Start
// Broadcast" row). On failure the controller's last error tells why, and a broadcast that has no
// member is stopped again.
bool Join(MemberMap& map, unsigned int key, const Kestrel::CHandle<Kestrel::CDevice>& device);
// Takes the key's device out of the broadcast. A removal the SDK refuses goes to the event list;
// with force the key leaves the map all the same, without it the key stays (the device is still
// taken to be broadcasting). True when the key left the map ("Stop Broadcast" row written, and the
// broadcast stopped when the map became empty).
bool Leave(MemberMap& map, unsigned int key, bool force);
// A "Start Broadcast" or "Stop Broadcast" row for the device key.
void WriteLogRow(unsigned int key, bool start);
// The sentence of the controller's last error.
QString LastErrorText();
// The user's right to broadcast to the device.
bool MayBroadcast(unsigned int key);
}  // namespace BroadcastMembers

#pragma once
// Lookups from a camera entry (its device, channel, group, keys and display name), zero-channel
// tests and zoom, the PTZ state flags of a preview, whether a group or entry is in use by a live
// view, the import pages' duplicate test and the clean-up of channel thumbnails.
//
// Threads: the GUI thread. The in-use tests read sets that the media core changes on its own
// threads; their answer may be stale when the caller acts on it.
//
// Empty handles give false, -1 or empty results. IsContainChannel, GetDeviceInfoByHStream, the
// zero-channel functions and the PTZ state tests also treat a handle that empties during the call
// as empty; the others let a handle exception that arises after their emptiness test pass on.

#include <QString>

#include "Channel.h"
#include "Device.h"
#include "Group.h"
#include "Handle.h"
#include "Stream.h"

namespace Kestrel {
class CPreviewStream;
}

// Device key and channel key of the entry's channel, both -1 first; false when the entry or its
// channel is empty.
bool GetDeviceInfoByHStream(int& deviceLSH, int& channelLSH, Kestrel::CHandle<Kestrel::CStream>& stream);
// The entry's GroupLSH, its key and its channel's key. Empty entry: false, nothing written; empty
// channel: false after the first two.
bool GetLSHByStream(int& groupLSH, int& streamLSH, int& channelLSH, const Kestrel::CHandle<Kestrel::CStream>& stream);
// The entry with that key in any group: its GroupLSH and the key of its channel's device. False
// when the entry, its channel or the device is not found; outputs already written stay.
bool GetLSHByStream(int& groupLSH, int& deviceLSH, int streamLSH);
Kestrel::CHandle<Kestrel::CDevice> GetHDeviceByHStream(Kestrel::CHandle<Kestrel::CStream>& stream);
Kestrel::CHandle<Kestrel::CChannel> GetHChannelByHStream(Kestrel::CHandle<Kestrel::CStream>& stream);
Kestrel::CHandle<Kestrel::CGroup> GetHGroupByHStream(Kestrel::CHandle<Kestrel::CStream>& stream);
// Group name, separator, entry name; empty when the entry is empty or no group holds it.
QString GetGroupStreamName(const Kestrel::CHandle<Kestrel::CStream>& stream, const QString& separator);

// The entry's channel is a zero channel.
bool StreamIsZeroChannel(const Kestrel::CHandle<Kestrel::CStream>& stream);
// The full-screen flag of the zero channel's zoom state; false when it cannot be read.
bool ZeroIsFullScreen(const Kestrel::CHandle<Kestrel::CStream>& stream);
bool ZeroZoom(const Kestrel::CHandle<Kestrel::CStream>& stream, float x, float y, bool fullScreen);

// The automatic-turning and 3D-positioning flags of the preview's channel.
bool PTZ_IsAutoTurn(Kestrel::CPreviewStream* preview);
bool PTZ_Is3DPosition(Kestrel::CPreviewStream* preview);

// At work in a live view, or cycling.
bool g_IsUsingGroup(Kestrel::CHandle<Kestrel::CGroup>& group);
bool g_IsGroupCyclePreview(Kestrel::CHandle<Kestrel::CGroup>& group);
// At work, or in a group that is cycling.
bool g_IsUsingStream(Kestrel::CHandle<Kestrel::CStream>& stream);

// The group already holds an entry for the channel. A pure test: the entry is left as it is.
bool IsContainChannel(const Kestrel::CHandle<Kestrel::CGroup>& group,
                      const Kestrel::CHandle<Kestrel::CChannel>& channel);

// Deletes the thumbnail folder of every device.
void ClearAllChannelsPics();
// Re-reads the device's channel information, then deletes its thumbnail folder.
void ClearDeviceChannelPics(Kestrel::CHandle<Kestrel::CDevice> device);
// The same for the device at that position of the device list; nothing outside the list.
void ClearDeviceChannelPics(int index);

#pragma once
// The rules of an NVR's IP-channel table that need no widget: which slots the table offers, which
// are free, whether the NVR records a camera already, how many cameras fit, and how a camera is
// written into a free slot by the way its device is reached.
//
// Slot i of the table is IP channel dwStartDChan + i, for i below dwDChanNum (at most 64): the
// core reads the table that way, so the picker looks at and writes only those slots.
//
// Threads: stateless and pure; any thread.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "KXRecords.h"

namespace KestrelNvr {
constexpr int kMaxSlots = 64;
constexpr uint16_t kIPServerStreamPort = 7071;
constexpr uint16_t kDDNSStreamPort = 80;

// What the picker knows of one camera entry: its channel, its device's record and, when the entry
// is relayed, its stream-media server.
struct tagPickCamera
{
    QByteArray deviceName;  // the device's nick name in the locale code page
    std::string address;
    std::string userName;
    std::string password;
    uint16_t port = 0;
    std::string serial;
    std::string ipServerAddr;
    int loginType = 0;  // 0 IP, 1 domain, 2 IP server, 3 DDNS, 5 cloud account
    int channelNo = 0;
    int channelKind = 0;  // 2 a zero channel
    int streamType = 0;
    int transProtocol = 0;
    bool relayed = false;      // the entry names a stream-media server
    bool serverFound = false;  // ... which still exists
    std::string serverAddress;
    uint16_t serverPort = 0;
    int serverProtocol = 0;
};

// The slots of the window: dwDChanNum, at most 64.
int SlotCount(const NET_KX_IPPARACFG_V40& config);
// The IP channel number of a slot.
int SlotChannelNo(const NET_KX_IPPARACFG_V40& config, int slot);
// The 1-based IP device number of a type-0 slot (0: none).
int IpDeviceNumber(const NET_KX_STREAM_MODE& mode);
// Type 0 with device number 0, type 1 not valid, type 2 or 5 not enabled; any other type is taken.
bool IsFreeSlot(const NET_KX_STREAM_MODE& mode);
int FreeSlotCount(const NET_KX_IPPARACFG_V40& config);
// The slots in use, in order.
std::vector<int> UsedSlots(const NET_KX_IPPARACFG_V40& config);

// Whether the slot records the camera: type 0 for a device reached by IP or domain (device entry,
// port, channel and address), type 1 (port, channel and address), type 2 for a device behind the
// IP server and type 5 for one behind the DDNS (serial number and channel).
bool SlotRecords(const NET_KX_IPPARACFG_V40& config, int slot, const tagPickCamera& camera);
// Whether any slot of the window records the camera.
bool IsRecorded(const NET_KX_IPPARACFG_V40& config, const tagPickCamera& camera);
// The picker lists a camera that is no zero channel and not recorded yet.
bool IsOffered(const NET_KX_IPPARACFG_V40& config, const tagPickCamera& camera);

// Whether writing the camera takes a slot: a relayed camera, or one whose device is reached by IP,
// domain, IP server or DDNS. A cloud-account device's camera takes none.
bool NeedsSlot(const tagPickCamera& camera);
// More checked cameras that take a slot than the window has free slots.
bool TooManyChecked(const NET_KX_IPPARACFG_V40& config, const std::vector<tagPickCamera>& cameras);

enum class WriteOutcome
{
    Written,
    NoFreeSlot,
    NotReachable,   // a cloud-account device: nothing to write
    ServerGone,     // the entry's stream-media server no longer exists
    AlreadyLinked,  // a type-0 slot points at the device's entry with this channel already
    NoDeviceEntry,  // no IP device entry matches and none is free
};
// Writes the camera into the first free slot of the window; *slot is that slot when Written.
WriteOutcome WriteCamera(NET_KX_IPPARACFG_V40& config, const tagPickCamera& camera, int* slot);

// The source of a used slot as the channel list shows it: where the stream comes from and the
// channel there.
QString SlotSourceText(const NET_KX_IPPARACFG_V40& config, int slot);
// The channel on the source device of a slot.
int SlotDeviceChannel(const NET_KX_IPPARACFG_V40& config, int slot);
// A fixed-width text field up to its first NUL or its end.
std::string FieldText(const void* field, size_t size);
}  // namespace KestrelNvr

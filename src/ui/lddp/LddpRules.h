#pragma once
// The rules of the discovery dialog and its companions that need no widget: which device types a
// filter leaves out, the numeric order of IPv4 texts, the checks of the network panel and the
// request it builds, the password character rule, and the reset method a device offers.
//
// Threads: stateless and pure; any thread.

#include <QString>

#include <array>
#include <cstdint>

#include "KXLddp.h"
#include "UiLddpDeviceInfo.h"

namespace KestrelLddp {
// True when a device of that type is left out of the dialog's list under the filter (1 the device
// roads, 2 the NVR roads, 3 unused, any other value shows every type).
bool NeedFilter(int filter, uint32_t type);

// The four dotted parts of an address as numbers (atoi); parts that are missing count as 0.
std::array<int, 4> IpParts(const QString& text);
// Numeric order of two addresses by their four parts.
bool IpLess(const QString& a, const QString& b);

// The first refusal of the network panel's input, in check order.
enum class NetInputError
{
    None,
    IpEmpty,
    IpInvalid,  // not a dotted IPv4 address (the request holds 16 bytes)
    MaskEmpty,
    MaskInvalid,
    PortRange,  // outside 2000 to 65535
    Password,   // characters other than printable ASCII
};
NetInputError CheckNetInput(const QString& ip, const QString& mask, const QString& port, const QString& password);
// The port field as a number: digits only, anything else gives 0.
int PortValue(const QString& port);

// The request of a network change: the new address, mask and port; gateway, IPv6 values and the
// network byte from the device's own record (zero when there is none).
tagLDDP_NET_PARAM BuildNetParam(const QByteArray& ip, const QByteArray& mask, uint16_t port,
                                const UiLDDP_DEVICE_INFO* record);

// The dialog's record of a device after the device applied a network change: the new address,
// mask and port; everything else as it was.
void ApplyNetChange(const QByteArray& ip, const QByteArray& mask, int port, UiLDDP_DEVICE_INFO* record);

// True when every character is printable ASCII (space to tilde): device passwords hold only these.
bool IsPrintableAscii(const QString& text);

// The reset a device offers by its ability bits: 0x40 a key file with a new password (whatever
// 0x20 says), 0x20 a key file, neither a security code.
enum class ResetMethod
{
    SecurityCode,
    KeyFile,
    NewPassword,
};
ResetMethod ResetMethodOf(uint8_t abilityFlags);

// The reset block of a key-file reset: the answer file's path (at most 259 bytes, else false) and
// the new password (at most 16 bytes, empty for the key-file reset).
bool BuildResetParam(const QByteArray& path, const QByteArray& password, tagLDDP_RESET_PARAM* out);
// The content of a key file as the library filled it; false when its stated length exceeds 256.
bool KeyFileContent(const tagLDDP_KEY_FILE& file, QByteArray* content);
// A chosen export name with ".xml" appended unless it ends in exactly ".xml".
QString ExportFileName(const QString& chosen);
}  // namespace KestrelLddp

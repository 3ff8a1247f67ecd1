#pragma once
// The checks of the add and modify dialogs of devices and NVRs that need no widget: what the fields
// must hold on each road (address, server, cloud), the port range, the name rules and the
// duplicates, the busy states that keep a device from being modified, and the NVR dialog's own
// order of the same checks.
//
// Threads: stateless and pure; any thread.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace KestrelDeviceManage {
// The road of the entry: by address or domain, through the IP server or DDNS resolver, or by
// the cloud ID (modify only; the add dialog adds cloud devices from its cloud pages). An NVR goes
// by address or, as a private domain, through the IP server.
enum class DeviceRoad
{
    Address,
    Server,
    Cloud,
};

// The dialog's fields as typed: nick name, address, user name and device ID trimmed, the port as
// a number (0 when the field is not one), the password as it is.
struct DeviceEntry
{
    DeviceRoad road = DeviceRoad::Address;
    bool ipServer = false;  // on the server road: the IP server (by device ID), else DDNS (by name)
    QString nickName;
    QString address;
    unsigned short port = 0;
    QString deviceId;
    QString userName;
    QString password;
};

// What the core answers about the entry; "another" is a device (or NVR) other than the one modified.
struct DeviceEntryFacts
{
    bool nickTaken = false;     // another device has the nick name
    bool addressTaken = false;  // another device has the address and port
    bool cloudIdTaken = false;  // another device has the cloud ID
    bool working = false;       // modify: a channel of the device is previewed or recorded
    bool broadcasting = false;  // modify: the device is in the voice broadcast
};

// The first refusal of an entry, in check order. Modify checks the port after the credentials
// and the cloud ID after the address; add never sees the busy states or the cloud ID.
enum class DeviceEntryError
{
    None,
    Working,
    Broadcasting,
    NickEmpty,
    NickTaken,
    AddressEmpty,
    AddressQuote,
    AddressTaken,
    PortRange,  // below 2000
    DeviceIdEmpty,
    DomainEmpty,
    CloudIdEmpty,
    CloudIdTaken,
    UserEmpty,
    UserQuote,
    PasswordQuote,
    PasswordAscii,        // characters other than printable ASCII
    NvrTaken,             // NVR: another NVR has the address and port
    IdentificationEmpty,  // NVR: a private domain without the device identification
};

// The field a refusal points at; None for the busy states, which are told as a notice.
enum class DeviceEntryField
{
    None,
    NickName,
    Address,
    Port,
    DeviceId,
    UserName,
    Password,
};

DeviceEntryError CheckAddEntry(const DeviceEntry& entry, const DeviceEntryFacts& facts);
DeviceEntryError CheckModifyEntry(const DeviceEntry& entry, const DeviceEntryFacts& facts);
// The NVR dialog's checks, the same for adding and modifying: nick name, address, the NVR by
// address and port (address road) or the identification (private domain), credentials, port.
DeviceEntryError CheckNvrEntry(const DeviceEntry& entry, const DeviceEntryFacts& facts);
// Whether the NVR dialog puts the focus into the refused field: the port's only when adding.
bool NvrRefusalMovesFocus(DeviceEntryError error, bool modify);
// The user name and password checks every road shares, batch adding too.
DeviceEntryError CheckCredentials(const QString& userName, const QString& password);
// The address and port checks of the address roads (the NVR dialog's too): an address neither
// empty nor holding "'", a port of 2000 or more.
DeviceEntryError CheckAddress(const QString& address);
DeviceEntryError CheckPort(unsigned short port);

// The end report of a batch that left devices out: "Add failed!", the limit note when the limit
// stopped it, then the failed devices one a line.
QString BatchFailureText(const QStringList& failed, bool reachMax);

// How the add and modify dialogs tell a login refused right after they created or changed a device
// or NVR. Every refusal is told but a device's that is not activated yet: the device page lists it
// as inactive and offers its activation. The client's own (another language, not an encoding device or not
// an NVR, the same device twice, no address) read whole after the name; the device's own after
// "logins failed.". A singly added device is still imported into a group unless the device refused
// its language or its user name and password: the import's login would fail the same way, and a
// refused password counts once more against the account.
struct LoginRefusalReport
{
    bool told = true;
    bool afterLoginsFailed = false;
    bool importAllowed = true;
};
// error: the device's or NVR's 64-bit last error after the failed login.
LoginRefusalReport ReportLoginRefusal(uint64_t error);

DeviceEntryField FieldOf(DeviceEntryError error);
// The translated refusal text; empty for None.
QString RefusalText(DeviceEntryError error);
}  // namespace KestrelDeviceManage

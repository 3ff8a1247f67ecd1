#pragma once
// The checks of the stream-media server dialogs that need no widget: the add and modify entry
// (name, address, port) in their fixed order, and the port settings of the configuration dialog.
//
// Threads: stateless; any thread. The lookups are called on the caller's thread.

#include <QString>

#include <cstdint>
#include <functional>

namespace KestrelSMS {
constexpr int kMinPort = 554;
constexpr int kMinPoolWidth = 200;

// The dialog's fields: name and address trimmed, the port as a decimal number (0 when the field is
// empty or not a number).
struct SMSEntry
{
    QString name;
    QString address;
    int port = 0;
};
SMSEntry ReadEntry(const QString& name, const QString& address, const QString& port);

// What the core knows: whether a server has the name, or the address (whatever its port).
struct SMSLookups
{
    std::function<bool(const QString& name)> nameTaken;
    std::function<bool(const QString& address)> addressTaken;
};

// The first refusal, in check order.
enum class SMSEntryError
{
    None,
    NickEmpty,  // add
    NickTaken,  // add
    NameEmpty,  // modify
    NameTaken,  // modify, a changed name
    AddressEmpty,
    AddressInvalid,
    AddressTaken,
    PortRange,  // the port's low 16 bits below 554
};
enum class SMSEntryField
{
    None,
    Name,
    Address,
    Port,
};

SMSEntryError CheckAddEntry(const SMSEntry& entry, const SMSLookups& lookups);
// An unchanged name or address is neither checked beyond emptiness nor looked up.
SMSEntryError CheckModifyEntry(const SMSEntry& entry, const QString& currentName, const QString& currentAddress,
                               const SMSLookups& lookups);
SMSEntryField FieldOf(SMSEntryError error);
QString RefusalText(SMSEntryError error);

// The configuration dialog's ports, in check order.
enum class SMSPortError
{
    None,
    PoolOrder,      // lower limit not below the upper
    PoolNarrow,     // fewer than 200 ports
    ListenRange,    // listen port below 554
    ListenPrivate,  // listen port equal to the private port
};
SMSPortError CheckPorts(int listen, int upper, int lower, int privatePort);
QString RefusalText(SMSPortError error);
}  // namespace KestrelSMS

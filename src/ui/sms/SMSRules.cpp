#include "SMSRules.h"

#include <QCoreApplication>

#include "InputCheck.h"

namespace KestrelSMS {
namespace {
QString Tr(const char* text)
{
    return QCoreApplication::translate("KestrelSMS", text);
}

bool PortInRange(int port)
{
    return static_cast<uint16_t>(port) >= kMinPort;
}

bool Asks(const std::function<bool(const QString&)>& lookup, const QString& text)
{
    return lookup && lookup(text);
}
}  // namespace

SMSEntry ReadEntry(const QString& name, const QString& address, const QString& port)
{
    SMSEntry entry;
    entry.name = name.trimmed();
    entry.address = address.trimmed();
    bool ok = false;
    const int value = port.trimmed().toInt(&ok, 10);
    entry.port = ok ? value : 0;
    return entry;
}

SMSEntryError CheckAddEntry(const SMSEntry& entry, const SMSLookups& lookups)
{
    if (entry.name.isEmpty())
    {
        return SMSEntryError::NickEmpty;
    }
    if (Asks(lookups.nameTaken, entry.name))
    {
        return SMSEntryError::NickTaken;
    }
    if (entry.address.isEmpty())
    {
        return SMSEntryError::AddressEmpty;
    }
    if (!qKestrel::ParseIp4(entry.address))
    {
        return SMSEntryError::AddressInvalid;
    }
    if (Asks(lookups.addressTaken, entry.address))
    {
        return SMSEntryError::AddressTaken;
    }
    return PortInRange(entry.port) ? SMSEntryError::None : SMSEntryError::PortRange;
}

SMSEntryError CheckModifyEntry(const SMSEntry& entry, const QString& currentName, const QString& currentAddress,
                               const SMSLookups& lookups)
{
    if (entry.name.isEmpty())
    {
        return SMSEntryError::NameEmpty;
    }
    if (entry.name != currentName && Asks(lookups.nameTaken, entry.name))
    {
        return SMSEntryError::NameTaken;
    }
    if (entry.address.isEmpty())
    {
        return SMSEntryError::AddressEmpty;
    }
    if (entry.address != currentAddress)
    {
        if (!qKestrel::ParseIp4(entry.address))
        {
            return SMSEntryError::AddressInvalid;
        }
        if (Asks(lookups.addressTaken, entry.address))
        {
            return SMSEntryError::AddressTaken;
        }
    }
    return PortInRange(entry.port) ? SMSEntryError::None : SMSEntryError::PortRange;
}

SMSEntryField FieldOf(SMSEntryError error)
{
    switch (error)
    {
        case SMSEntryError::NickEmpty:
        case SMSEntryError::NickTaken:
        case SMSEntryError::NameEmpty:
        case SMSEntryError::NameTaken:
            return SMSEntryField::Name;
        case SMSEntryError::AddressEmpty:
        case SMSEntryError::AddressInvalid:
        case SMSEntryError::AddressTaken:
            return SMSEntryField::Address;
        case SMSEntryError::PortRange:
            return SMSEntryField::Port;
        case SMSEntryError::None:
            break;
    }
    return SMSEntryField::None;
}

QString RefusalText(SMSEntryError error)
{
    switch (error)
    {
        case SMSEntryError::NickEmpty:
            return Tr(QT_TRANSLATE_NOOP("KestrelSMS", "Nick name cannot be empty."));
        case SMSEntryError::NickTaken:
            return Tr(QT_TRANSLATE_NOOP("KestrelSMS", "This nick name already exist."));
        case SMSEntryError::NameEmpty:
            return Tr(QT_TRANSLATE_NOOP("KestrelSMS", "Name cannot be empty."));
        case SMSEntryError::NameTaken:
            return Tr(QT_TRANSLATE_NOOP("KestrelSMS", "This name already exist."));
        case SMSEntryError::AddressEmpty:
            return Tr(QT_TRANSLATE_NOOP("KestrelSMS", "IP cannot be empty."));
        case SMSEntryError::AddressInvalid:
            return Tr(QT_TRANSLATE_NOOP("KestrelSMS", "IP Address is not correct."));
        case SMSEntryError::AddressTaken:
            return Tr(QT_TRANSLATE_NOOP("KestrelSMS", "This IP already exist."));
        case SMSEntryError::PortRange:
            return Tr(QT_TRANSLATE_NOOP("KestrelSMS", "Port No. ranges from 554 to 65535."));
        case SMSEntryError::None:
            break;
    }
    return QString();
}

SMSPortError CheckPorts(int listen, int upper, int lower, int privatePort)
{
    if (lower >= upper)
    {
        return SMSPortError::PoolOrder;
    }
    if (upper - lower < kMinPoolWidth)
    {
        return SMSPortError::PoolNarrow;
    }
    if (listen < kMinPort)
    {
        return SMSPortError::ListenRange;
    }
    if (listen == privatePort)
    {
        return SMSPortError::ListenPrivate;
    }
    return SMSPortError::None;
}

QString RefusalText(SMSPortError error)
{
    switch (error)
    {
        case SMSPortError::PoolOrder:
            return Tr(QT_TRANSLATE_NOOP("KestrelSMS", "Save port pool parameters failed!"));
        case SMSPortError::PoolNarrow:
            return Tr(QT_TRANSLATE_NOOP("KestrelSMS", "PortPool interval can not be less than 200."));
        case SMSPortError::ListenRange:
            return Tr(QT_TRANSLATE_NOOP("KestrelSMS", "Port No. ranges from 554 to 65535."));
        case SMSPortError::ListenPrivate:
            return Tr(QT_TRANSLATE_NOOP("KestrelSMS", "Listen port cannot be same as private port."));
        case SMSPortError::None:
            break;
    }
    return QString();
}
}  // namespace KestrelSMS

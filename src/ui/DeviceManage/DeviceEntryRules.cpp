/*
 * Judges a typed device or NVR entry and gives one refusal code, then turns that code into the
 * field it points at and the text shown there. Small helpers test one field apiece;
 * CheckAddEntry(), CheckModifyEntry() and CheckNvrEntry() chain them in their own order, and the
 * first test that fails decides what the user is told. Nothing here asks the core: duplicates and
 * busy states come in as flags, so the caller gathers them before checking. Two functions stand
 * apart from that path: one sorts a refused login by its 64-bit error, the other words the end of
 * a failed batch.
 */
#include "DeviceEntryRules.h"

#include <QCoreApplication>

#include "Device.h"
#include "Error.h"
#include "KXNetSDK.h"
#include "LddpRules.h"
#include "PasswordLevel.h"

namespace KestrelDeviceManage {
namespace {
bool HasQuote(const QString& text)
{
    return text.contains(QLatin1Char('\''));
}

DeviceEntryError CheckNickName(const DeviceEntry& entry, const DeviceEntryFacts& facts)
{
    // Emptiness is tested first, so an empty name is told as empty even when nickTaken is set.
    if (entry.nickName.isEmpty())
    {
        return DeviceEntryError::NickEmpty;
    }
    return facts.nickTaken ? DeviceEntryError::NickTaken : DeviceEntryError::None;
}

DeviceEntryError CheckAddressText(const DeviceEntry& entry)
{
    return CheckAddress(entry.address);
}

DeviceEntryError CheckServerId(const DeviceEntry& entry)
{
    if (!entry.deviceId.isEmpty())
    {
        return DeviceEntryError::None;
    }
    // Here ipServer picks only the wording. The same deviceId field holds the device ID or the
    // DDNS name, and both refusals point at that field.
    return entry.ipServer ? DeviceEntryError::DeviceIdEmpty : DeviceEntryError::DomainEmpty;
}

DeviceEntryError CheckEntryPort(const DeviceEntry& entry)
{
    return CheckPort(entry.port);
}

// Gives the first entry that is not None, so the order in the braces is the order of importance:
// {None, AddressTaken, PortRange} gives AddressTaken. The whole list is evaluated before the call,
// later checks included even when an early one refuses, so the checks passed in must have no side
// effects.
DeviceEntryError FirstOf(std::initializer_list<DeviceEntryError> errors)
{
    for (DeviceEntryError error : errors)
    {
        if (error != DeviceEntryError::None)
        {
            return error;
        }
    }
    return DeviceEntryError::None;
}
}  // namespace

DeviceEntryError CheckAddress(const QString& address)
{
    if (address.isEmpty())
    {
        return DeviceEntryError::AddressEmpty;
    }
    return HasQuote(address) ? DeviceEntryError::AddressQuote : DeviceEntryError::None;
}

DeviceEntryError CheckPort(unsigned short port)
{
    // The type already caps the port at 65535, so the lower bound is the one left to test: 1999 is
    // refused, 2000 passes. A field that held no number arrives as 0 and is refused here too.
    return port < 2000 ? DeviceEntryError::PortRange : DeviceEntryError::None;
}

DeviceEntryError CheckCredentials(const QString& userName, const QString& password)
{
    if (userName.isEmpty())
    {
        return DeviceEntryError::UserEmpty;
    }
    // The user name is tested for the quote but not for printable ASCII; that rule applies to the
    // password alone.
    if (HasQuote(userName))
    {
        return DeviceEntryError::UserQuote;
    }
    if (HasQuote(password))
    {
        return DeviceEntryError::PasswordQuote;
    }
    // An apostrophe is itself a printable ASCII character, so it needs the separate test above,
    // which also gives it its own text.
    return KestrelLddp::IsPrintableAscii(password) ? DeviceEntryError::None : DeviceEntryError::PasswordAscii;
}

DeviceEntryError CheckAddEntry(const DeviceEntry& entry, const DeviceEntryFacts& facts)
{
    DeviceEntryError error = CheckNickName(entry, facts);
    // The address road is the one that looks at address, duplicate and port. Any other road falls
    // to the server check below, which asks for the device ID or name and not for an address.
    if (error == DeviceEntryError::None && entry.road == DeviceRoad::Address)
    {
        error = FirstOf({CheckAddressText(entry),
                         facts.addressTaken ? DeviceEntryError::AddressTaken : DeviceEntryError::None,
                         CheckEntryPort(entry)});
    }
    else if (error == DeviceEntryError::None)
    {
        // The second test for None in this branch keeps a nick name refusal from being overwritten
        // by the server check.
        error = CheckServerId(entry);
    }
    return error != DeviceEntryError::None ? error : CheckCredentials(entry.userName, entry.password);
}

DeviceEntryError CheckModifyEntry(const DeviceEntry& entry, const DeviceEntryFacts& facts)
{
    // The busy states come before the fields: a device in use is refused whatever was typed, and
    // correcting a field would not help.
    if (facts.working)
    {
        return DeviceEntryError::Working;
    }
    if (facts.broadcasting)
    {
        return DeviceEntryError::Broadcasting;
    }
    const bool cloud = entry.road == DeviceRoad::Cloud;
    // Unlike adding, modifying wants an address on the server road as well; the cloud road alone
    // goes without one.
    DeviceEntryError error =
        FirstOf({CheckNickName(entry, facts), cloud ? DeviceEntryError::None : CheckAddressText(entry)});
    if (error != DeviceEntryError::None)
    {
        return error;
    }
    // The duplicate address counts on the address road only; on the other roads the flag is
    // ignored.
    if (entry.road == DeviceRoad::Address && facts.addressTaken)
    {
        return DeviceEntryError::AddressTaken;
    }
    if (entry.road == DeviceRoad::Server)
    {
        error = CheckServerId(entry);
    }
    else if (cloud && entry.deviceId.isEmpty())
    {
        error = DeviceEntryError::CloudIdEmpty;
    }
    else if (cloud && facts.cloudIdTaken)
    {
        error = DeviceEntryError::CloudIdTaken;
    }
    // The identity refusal still leads here, then the credentials, then the port, which is asked
    // on the address road alone. With port 80 and an empty user name the user hears of the name
    // first, and of the port once the name is filled in.
    return FirstOf({error, CheckCredentials(entry.userName, entry.password),
                    entry.road == DeviceRoad::Address ? CheckEntryPort(entry) : DeviceEntryError::None});
}

DeviceEntryError CheckNvrEntry(const DeviceEntry& entry, const DeviceEntryFacts& facts)
{
    const bool byAddress = entry.road == DeviceRoad::Address;
    // Worked out ahead but placed third in the list below, so an empty address is told before a
    // duplicate NVR. Address text and port are checked on both roads here, which the device checks
    // do not do.
    DeviceEntryError identity = DeviceEntryError::None;
    if (byAddress && facts.addressTaken)
    {
        identity = DeviceEntryError::NvrTaken;
    }
    else if (!byAddress && entry.deviceId.isEmpty())
    {
        identity = DeviceEntryError::IdentificationEmpty;
    }
    return FirstOf({CheckNickName(entry, facts), CheckAddressText(entry), identity,
                    CheckCredentials(entry.userName, entry.password), CheckEntryPort(entry)});
}

bool NvrRefusalMovesFocus(DeviceEntryError error, bool modify)
{
    return error != DeviceEntryError::None && !(modify && error == DeviceEntryError::PortRange);
}

LoginRefusalReport ReportLoginRefusal(uint64_t error)
{
    // The kind's low half names the library that refused.
    const uint32_t library = static_cast<uint32_t>(error >> 32) & 0xFFFFu;
    // The low 32 bits are the code, bits 32 to 47 the library, and the top 16 bits are ignored:
    // 0x0001000200000007 gives library 2 and code 7.
    const uint32_t code = static_cast<uint32_t>(error & 0xFFFFFFFFu);
    LoginRefusalReport report;
    // Codes are compared together with their library, since the same number from another library
    // can mean something else.
    const bool sdk = library == Kestrel::ERROR_SOURCE_NETSDK;
    report.told = !(sdk && code == NET_KX_DEVICE_NOT_ACTIVATED);
    report.afterLoginsFailed = library != Kestrel::ERROR_SOURCE_CLIENT;
    // Independent of `told`: a device not activated yet is not reported, but its import stays
    // allowed.
    report.importAllowed = !(library == Kestrel::ERROR_SOURCE_CLIENT && code == Kestrel::CDevice::ERR_LANGUAGE) &&
                           !(sdk && (code == NET_KX_PASSWORD_ERROR || code == NET_KX_USER_LOCKED));
    return report;
}

// For the entries "a" and "b" without the limit this gives "Add failed! The failed device(s) are:"
// and then "a" and "b" on lines of their own. The context named in translate() is the key of the
// lookup; another name would lose the translations.
QString BatchFailureText(const QStringList& failed, bool reachMax)
{
    QString text = QCoreApplication::translate("CAddDvrDialog", "Add failed!");
    if (reachMax)
    {
        text +=
            QLatin1Char(' ') + QCoreApplication::translate("CAddDvrDialog", "Devices number already achieved maximum.");
    }
    text += QLatin1Char(' ') + QCoreApplication::translate("CAddDvrDialog", "The failed device(s) are:");
    for (const QString& entry : failed)
    {
        text += QLatin1Char('\n') + entry;
    }
    return text;
}

DeviceEntryField FieldOf(DeviceEntryError error)
{
    switch (error)
    {
        case DeviceEntryError::NickEmpty:
        case DeviceEntryError::NickTaken:
            return DeviceEntryField::NickName;
        case DeviceEntryError::AddressEmpty:
        case DeviceEntryError::AddressQuote:
        case DeviceEntryError::AddressTaken:
        case DeviceEntryError::NvrTaken:
            return DeviceEntryField::Address;
        case DeviceEntryError::PortRange:
            return DeviceEntryField::Port;
        case DeviceEntryError::DeviceIdEmpty:
        case DeviceEntryError::DomainEmpty:
        case DeviceEntryError::CloudIdEmpty:
        case DeviceEntryError::CloudIdTaken:
        case DeviceEntryError::IdentificationEmpty:
            return DeviceEntryField::DeviceId;
        case DeviceEntryError::UserEmpty:
        case DeviceEntryError::UserQuote:
            return DeviceEntryField::UserName;
        case DeviceEntryError::PasswordQuote:
        case DeviceEntryError::PasswordAscii:
            return DeviceEntryField::Password;
        // Takes None and the two busy states. A new error left out of the cases above would land
        // here too and be shown at no field.
        default:
            return DeviceEntryField::None;
    }
}

QString RefusalText(DeviceEntryError error)
{
    switch (error)
    {
        case DeviceEntryError::None:
            return QString();
        case DeviceEntryError::Working:
            return QCoreApplication::translate(
                "CAddDvrDialog",
                "There is some channel at preview or recording in this device, please stop it before proceeding!");
        case DeviceEntryError::Broadcasting:
            return QCoreApplication::translate("CAddDvrDialog",
                                               "The device is proceeding voice talk broadcast, please stop first.");
        case DeviceEntryError::NickEmpty:
            return QCoreApplication::translate("CAddDvrDialog", "Nick name cannot be empty.");
        case DeviceEntryError::NickTaken:
            return QCoreApplication::translate("CAddDvrDialog", "This nick name already exist.");
        case DeviceEntryError::AddressEmpty:
            return QCoreApplication::translate("CAddDvrDialog", "Address cannot be empty.");
        case DeviceEntryError::AddressQuote:
            return QCoreApplication::translate("CAddDvrDialog", "Address cannot contain the following symbol (').");
        case DeviceEntryError::AddressTaken:
            return QCoreApplication::translate("CAddDvrDialog", "This device already exist.");
        case DeviceEntryError::PortRange:
            return QCoreApplication::translate("CAddDvrDialog", "Port No. ranges from 2000 to 65535.");
        case DeviceEntryError::DeviceIdEmpty:
        case DeviceEntryError::CloudIdEmpty:
            return QCoreApplication::translate("CAddDvrDialog", "Device ID cannot be empty.");
        case DeviceEntryError::DomainEmpty:
            return QCoreApplication::translate("CAddDvrDialog", "Device domain name cannot be empty.");
        case DeviceEntryError::CloudIdTaken:
            return QCoreApplication::translate("CAddDvrDialog", "This Device ID already exist.");
        case DeviceEntryError::UserEmpty:
            return QCoreApplication::translate("CAddDvrDialog", "User name cannot be empty.");
        case DeviceEntryError::UserQuote:
            return QCoreApplication::translate("CAddDvrDialog", "User name cannot contain the following symbol (').");
        case DeviceEntryError::PasswordQuote:
            return QCoreApplication::translate("CAddDvrDialog", "Password cannot contain the following symbol (').");
        case DeviceEntryError::PasswordAscii:
            return KestrelLddp::AsciiRuleText();
        case DeviceEntryError::NvrTaken:
            return QCoreApplication::translate("CAddNvrDialog", "This NVR already exist.");
        case DeviceEntryError::IdentificationEmpty:
            return QCoreApplication::translate("CAddNvrDialog", "Device identification cannot be empty.");
    }
    // Reached for a value outside the enumerators. The switch has no default, so a compiler can
    // warn when a new error gets no text.
    return QString();
}
}  // namespace KestrelDeviceManage

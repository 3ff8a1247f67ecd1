#include "NvrRules.h"

#include <QCoreApplication>

#include "DeviceAbilityMgr.h"
#include "DeviceEntryRules.h"
#include "Singleton.h"

namespace KestrelNvr {
namespace {
using KestrelDeviceManage::DeviceEntryError;

NvrEntryError FromDevice(DeviceEntryError error)
{
    switch (error)
    {
        case DeviceEntryError::AddressEmpty:
            return NvrEntryError::AddressEmpty;
        case DeviceEntryError::AddressQuote:
            return NvrEntryError::AddressQuote;
        case DeviceEntryError::PortRange:
            return NvrEntryError::PortRange;
        case DeviceEntryError::UserEmpty:
            return NvrEntryError::UserEmpty;
        case DeviceEntryError::UserQuote:
            return NvrEntryError::UserQuote;
        case DeviceEntryError::PasswordQuote:
            return NvrEntryError::PasswordQuote;
        case DeviceEntryError::PasswordAscii:
            return NvrEntryError::PasswordAscii;
        default:
            return NvrEntryError::None;
    }
}

DeviceEntryError ToDevice(NvrEntryError error)
{
    switch (error)
    {
        case NvrEntryError::NickEmpty:
            return DeviceEntryError::NickEmpty;
        case NvrEntryError::NickTaken:
            return DeviceEntryError::NickTaken;
        case NvrEntryError::AddressEmpty:
            return DeviceEntryError::AddressEmpty;
        case NvrEntryError::AddressQuote:
            return DeviceEntryError::AddressQuote;
        case NvrEntryError::UserEmpty:
            return DeviceEntryError::UserEmpty;
        case NvrEntryError::UserQuote:
            return DeviceEntryError::UserQuote;
        case NvrEntryError::PasswordQuote:
            return DeviceEntryError::PasswordQuote;
        case NvrEntryError::PasswordAscii:
            return DeviceEntryError::PasswordAscii;
        case NvrEntryError::PortRange:
            return DeviceEntryError::PortRange;
        default:
            return DeviceEntryError::None;
    }
}
}  // namespace

tagNvrPageButtons NvrPageButtons(bool mayManage, int selectedRows)
{
    tagNvrPageButtons buttons;
    if (!mayManage)
    {
        return buttons;
    }
    buttons.add = true;
    buttons.online = true;
    buttons.remove = selectedRows > 0;
    buttons.modify = selectedRows == 1;
    buttons.config = selectedRows == 1;
    return buttons;
}

int RowAfterRemoval(int removed, int singleRow)
{
    return removed == 1 && singleRow > 0 ? singleRow - 1 : 0;
}

NvrEntryError CheckNvrCredentials(const QString& userName, const QString& password)
{
    return FromDevice(KestrelDeviceManage::CheckCredentials(userName, password));
}

NvrEntryError CheckNvrEntry(const tagNvrEntry& entry, const tagNvrEntryFacts& facts)
{
    if (entry.nickName.isEmpty())
    {
        return NvrEntryError::NickEmpty;
    }
    if (facts.nickTaken)
    {
        return NvrEntryError::NickTaken;
    }
    NvrEntryError error = FromDevice(KestrelDeviceManage::CheckAddress(entry.address));
    if (error != NvrEntryError::None)
    {
        return error;
    }
    if (!entry.privateDomain && facts.addressTaken)
    {
        return NvrEntryError::NvrExists;
    }
    if (entry.privateDomain && entry.deviceId.isEmpty())
    {
        return NvrEntryError::DeviceIdEmpty;
    }
    error = CheckNvrCredentials(entry.userName, entry.password);
    if (error != NvrEntryError::None)
    {
        return error;
    }
    return FromDevice(KestrelDeviceManage::CheckPort(entry.port));
}

NvrEntryField FieldOf(NvrEntryError error)
{
    switch (error)
    {
        case NvrEntryError::NickEmpty:
        case NvrEntryError::NickTaken:
            return NvrEntryField::NickName;
        case NvrEntryError::AddressEmpty:
        case NvrEntryError::AddressQuote:
        case NvrEntryError::NvrExists:
            return NvrEntryField::Address;
        case NvrEntryError::DeviceIdEmpty:
            return NvrEntryField::DeviceId;
        case NvrEntryError::UserEmpty:
        case NvrEntryError::UserQuote:
            return NvrEntryField::UserName;
        case NvrEntryError::PasswordQuote:
        case NvrEntryError::PasswordAscii:
            return NvrEntryField::Password;
        case NvrEntryError::PortRange:
            return NvrEntryField::Port;
        default:
            return NvrEntryField::None;
    }
}

bool MovesFocus(NvrEntryError error, bool modify)
{
    return error != NvrEntryError::None && !(modify && error == NvrEntryError::PortRange);
}

QString RefusalText(NvrEntryError error)
{
    switch (error)
    {
        case NvrEntryError::None:
            return QString();
        case NvrEntryError::NvrExists:
            return QCoreApplication::translate("CAddNvrDialog", "This NVR already exist.");
        case NvrEntryError::DeviceIdEmpty:
            return QCoreApplication::translate("CAddNvrDialog", "Device identification cannot be empty.");
        default:
            return KestrelDeviceManage::RefusalText(ToDevice(error));
    }
}
QString DeviceTypeText(unsigned deviceType)
{
    const Kestrel::CDeviceAbilityMgr* types = Kestrel::CSingleton<Kestrel::CDeviceAbilityMgr>::Instance();
    const Kestrel::CDeviceAbilityMgr::DeviceType* entry =
        deviceType <= 0xFFFF ? types->FindType(static_cast<unsigned short>(deviceType)) : nullptr;
    return entry != nullptr ? QString::fromLatin1(entry->name) : QString::number(deviceType);
}
}  // namespace KestrelNvr

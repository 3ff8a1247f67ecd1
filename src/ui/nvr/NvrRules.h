#pragma once
// The rules of the NVR page and the add and modify NVR dialog that need no widget: which page
// buttons a user and a selection allow, the row made current after a removal, and the field
// checks of the dialog in their fixed order. The address, port and credential checks are the
// device dialog's own (DeviceEntryRules.h).
//
// Threads: stateless and pure; any thread.

#include <QString>

#include "GroupMgr.h"

namespace KestrelNvr {
// NVR management, the right every action of the page needs.
constexpr int kRightNVRManagement = 303;
constexpr int kMaxNVRs = Kestrel::tagDeviceLimits::kNVRs;

struct tagNvrPageButtons
{
    bool add = false;
    bool modify = false;
    bool remove = false;
    bool config = false;
    bool online = false;
};

tagNvrPageButtons NvrPageButtons(bool mayManage, int selectedRows);
// The proxy row current after removing `removed` rows; `singleRow` the row when one was removed.
int RowAfterRemoval(int removed, int singleRow);

// The dialog's fields as typed: nick name, address, device identification and user name trimmed,
// the port as a number (0 when the field is not one), the password as it is.
struct tagNvrEntry
{
    bool privateDomain = false;  // the address is the IP server's, the NVR named by its identification
    QString nickName;
    QString address;
    unsigned short port = 0;
    QString deviceId;
    QString userName;
    QString password;
};

// What the core answers: another NVR has the nick name (asked only when it is new or changed), or,
// by address, another NVR has the address and port.
struct tagNvrEntryFacts
{
    bool nickTaken = false;
    bool addressTaken = false;
};

// The first refusal, in check order.
enum class NvrEntryError
{
    None,
    NickEmpty,
    NickTaken,
    AddressEmpty,
    AddressQuote,
    NvrExists,
    DeviceIdEmpty,
    UserEmpty,
    UserQuote,
    PasswordQuote,
    PasswordAscii,  // characters other than printable ASCII
    PortRange,      // below 2000
};

enum class NvrEntryField
{
    None,
    NickName,
    Address,
    Port,
    DeviceId,
    UserName,
    Password,
};

NvrEntryError CheckNvrEntry(const tagNvrEntry& entry, const tagNvrEntryFacts& facts);
// The batch form's checks: user name and password only.
NvrEntryError CheckNvrCredentials(const QString& userName, const QString& password);
NvrEntryField FieldOf(NvrEntryError error);
// Whether the refused field takes the focus: the port only when adding.
bool MovesFocus(NvrEntryError error, bool modify);
// The translated refusal text; empty for None.
QString RefusalText(NvrEntryError error);
// The status page's device type: its name from the device-type table, the number for a type the
// table does not know.
QString DeviceTypeText(unsigned deviceType);
}  // namespace KestrelNvr

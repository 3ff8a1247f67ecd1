#pragma once
// The checks of an imported database before the import is accepted: every value of every table
// must fit the type its column declares in the shipped schema, and its device, NVR, stream-media
// server, user and group rows must hold what the add and modify dialogs accept (the dialogs' own
// rules of DeviceEntryRules.h and SMSRules.h, the limits of the user and group dialogs) and what the
// core's records can hold (their field sizes), so that nothing is cut, read as 0 or left out at the
// next start.
//
// Threads: stateless; any thread (the import worker runs them on the staged file).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>

namespace KestrelConfigTransfer {
// One stored cell as the file holds it: its storage class (SQLITE_INTEGER, SQLITE_TEXT, ...),
// its bytes and, for an integer, its value.
struct StoredValue
{
    int type = 5;  // SQLITE_NULL
    QByteArray bytes;
    qint64 number = 0;
};

// The login fields of a device or an NVR row.
struct StoredLoginRow
{
    bool nvr = false;
    StoredValue name;
    StoredValue address;
    StoredValue port;
    StoredValue loginType;
    StoredValue userName;  // stored (encrypted) form
    StoredValue password;  // stored (encrypted) form
    StoredValue identifier;
    StoredValue serverAddress;
    StoredValue multicast;   // devices only
    StoredValue serverId;    // the ID on the IP server or the cloud
    StoredValue serverPort;  // devices only
};

// A stream-media server row.
struct StoredSmsRow
{
    StoredValue name;
    StoredValue address;
    StoredValue port;
};

// A user row: name and password in their stored (encrypted) form, the level.
struct StoredUserRow
{
    StoredValue name;
    StoredValue password;
    StoredValue level;
};

// A group row.
struct StoredGroupRow
{
    StoredValue name;
    StoredValue index;
};

// The longest user name and password the user dialogs take.
constexpr int kUserTextBytes = 16;
// The longest stream-media server name the server dialog takes.
constexpr int kSmsNameBytes = 32;

// The reasons the row is refused, joined by blanks; empty when it is accepted.
QString LoginRowRefusal(const StoredLoginRow& row);
QString SmsRowRefusal(const StoredSmsRow& row);
QString UserRowRefusal(const StoredUserRow& row);
QString GroupRowRefusal(const StoredGroupRow& row);
// One line per refused row of the database file (devices, NVRs, stream-media servers, users,
// groups, in that order): the row's kind and name, then its reasons. A file that cannot be read
// gives one line that says so.
QStringList RefusedRows(const std::string& databasePath);
// One line per table of the template (the shipped schema) whose rows in the database file hold a
// value outside the limits of its column's declared type (StoredLimits.h): the table, then each
// such column with the number of rows. A table of the template that the file lacks, or that
// cannot be read, gives a line that says so; a template that cannot be read gives one line.
QStringList RefusedTables(const std::string& databasePath, const std::string& templatePath);
// The user's text for the refused lines (at most kListedRows of them, then how many more); empty
// when nothing was refused.
constexpr int kListedRows = 10;
QString ImportRefusal(const QStringList& refused);
}  // namespace KestrelConfigTransfer

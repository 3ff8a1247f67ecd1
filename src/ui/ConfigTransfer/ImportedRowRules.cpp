/*
 * Decides whether a database about to be imported holds only values the client can use, and words
 * the reasons if not. RefusedTables compares each limited column with the limits derived from the
 * template database, and RefusedRows reads the device, NVR, media server, user and group rows and
 * applies the rules for each kind. Both open the database read-only and return one line per
 * problem, with an empty list for none; ImportRefusal turns the lines into one message. The row
 * checks collect reasons as strings in which an empty one means no objection, and drop the empty
 * ones before joining. No state is kept between calls.
 */
#include "ImportedRowRules.h"

#include <sqlite3.h>

#include <QCoreApplication>

#include <climits>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "BaseProcess.h"
#include "DBTransfer.h"
#include "DeviceDataProcess.h"
#include "DeviceEntryRules.h"
#include "GroupDataProcess.h"
#include "InputCheck.h"
#include "NVRDataProcess.h"
#include "SMSRules.h"
#include "StoredLimits.h"
#include "UserDataProcess.h"

namespace KestrelConfigTransfer {
namespace {
using KestrelDeviceManage::DeviceEntryError;
namespace LoginType = Kestrel::LoginType;

// The context is that of CConfigTransfer, so the texts marked with QT_TRANSLATE_NOOP here must
// name the same context to be found in its translations.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CConfigTransfer", text);
}

// The bytes a text field of the core's records holds (without the final zero).
template <size_t N>
constexpr int FieldBytes(const char (&)[N])
{
    // N is deduced from the array itself, so a limit follows the record when a field changes size:
    // a char[32] field gives 31.
    return static_cast<int>(N) - 1;
}
// These objects serve only to give FieldBytes their array members; their contents are never read.
const Kestrel::tagDeviceData kDevice;
const Kestrel::tagGroupData kGroup;
// An NVR row is checked against the device record: the fields they share have one size.
static_assert(sizeof(Kestrel::tagNVRData::Name) == sizeof(Kestrel::tagDeviceData::Name) &&
                  sizeof(Kestrel::tagNVRData::Address) == sizeof(Kestrel::tagDeviceData::Address) &&
                  sizeof(Kestrel::tagNVRData::Identifier) == sizeof(Kestrel::tagDeviceData::Identifier) &&
                  sizeof(Kestrel::tagNVRData::IPServerAddr) == sizeof(Kestrel::tagDeviceData::IPServerAddr) &&
                  sizeof(Kestrel::tagNVRData::IDForLoginIPServer) == sizeof(Kestrel::tagDeviceData::IDForLoginIPServer),
              "the NVR record's login fields are the device record's");

// Decodes whatever the type, so callers that must tell a blob from text look at the type first.
QString Text(const StoredValue& value)
{
    return QString::fromUtf8(value.bytes);
}

// Text (or nothing) of at most limit bytes; the refusal names the field.
QString TextRefusal(const StoredValue& value, const char* field, int limit)
{
    // A blob is refused before its length is looked at, so the limit has no effect on it.
    if (value.type == SQLITE_BLOB)
    {
        return Tr(QT_TRANSLATE_NOOP("CConfigTransfer", "%1 is not text.")).arg(Tr(field));
    }
    // Counted in UTF-8 bytes, not characters, because the record's fields are byte arrays: with a
    // limit of 31, sixteen two-byte letters make 32 bytes and are refused, while exactly 31 bytes
    // pass.
    if (value.bytes.size() > limit)
    {
        return Tr(QT_TRANSLATE_NOOP("CConfigTransfer", "%1 is longer than %2 bytes.")).arg(Tr(field)).arg(limit);
    }
    return QString();
}

// lowest: 1 for the port of an address, 0 for a server's port, which the dialog leaves unchecked
// (an empty field is stored as 0).
QString PortRefusal(const StoredValue& value, qint64 lowest = 1)
{
    // The stored type counts, not the look of the value: a port kept as the text "554" is refused.
    // The type is tested first because Read fills number only for integers.
    if (value.type != SQLITE_INTEGER || value.number < lowest || value.number > 65535)
    {
        return lowest == 0 ? Tr(QT_TRANSLATE_NOOP("CConfigTransfer", "Port No. is not a number from 0 to 65535."))
                           : Tr(QT_TRANSLATE_NOOP("CConfigTransfer", "Port No. is not a number from 1 to 65535."));
    }
    return QString();
}

QString EntryRefusal(DeviceEntryError error)
{
    return KestrelDeviceManage::RefusalText(error);
}

// The fields of the road the row logs in by, as the dialog checks them.
QStringList RoadRefusals(const StoredLoginRow& row)
{
    // The number means nothing for another type, so the switch below must not see it.
    if (row.loginType.type != SQLITE_INTEGER)
    {
        return {Tr(QT_TRANSLATE_NOOP("CConfigTransfer", "The login type is not a number."))};
    }
    // Only the fields that the login type uses are judged here; FieldRefusals checks the lengths
    // of the others regardless. The lists returned may hold empty strings, which LoginRowRefusal
    // removes.
    switch (row.loginType.number)
    {
        case LoginType::IPAddress:
        case LoginType::DomainName:
            return {EntryRefusal(KestrelDeviceManage::CheckAddress(Text(row.address))), PortRefusal(row.port)};
        case LoginType::IPServer:
        case LoginType::DDNS:
        {
            const bool ipServer = row.loginType.number == LoginType::IPServer;
            // An NVR row has its server's port in Port, as CheckLoginRows reads NULL for its
            // ServerPort; a device row has it in ServerPort. Port 0 passes on this road, but not
            // on the address road above.
            return {EntryRefusal(KestrelDeviceManage::CheckAddress(Text(row.serverAddress))),
                    PortRefusal(row.nvr ? row.port : row.serverPort, 0),
                    Text(row.serverId).isEmpty()
                        ? EntryRefusal(ipServer ? DeviceEntryError::DeviceIdEmpty : DeviceEntryError::DomainEmpty)
                        : QString()};
        }
        case LoginType::CloudAccount:
            // Only a device may log in this way. An NVR row with this type leaves the switch and
            // is refused as having an unknown login type.
            if (!row.nvr)
            {
                return {Text(row.serverId).isEmpty() ? EntryRefusal(DeviceEntryError::CloudIdEmpty) : QString()};
            }
            break;
        default:
            break;
    }
    return {Tr(QT_TRANSLATE_NOOP("CConfigTransfer", "The login type is not known."))};
}

// What the core's records can hold: every text within its field.
QStringList FieldRefusals(const StoredLoginRow& row)
{
    QStringList reasons{
        TextRefusal(row.name, QT_TRANSLATE_NOOP("CConfigTransfer", "Nick name"), FieldBytes(kDevice.Name)),
        TextRefusal(row.address, QT_TRANSLATE_NOOP("CConfigTransfer", "Address"), FieldBytes(kDevice.Address)),
        // The credentials are stored encrypted: only their kind is checked here.
        TextRefusal(row.userName, QT_TRANSLATE_NOOP("CConfigTransfer", "User name"), INT_MAX),
        TextRefusal(row.password, QT_TRANSLATE_NOOP("CConfigTransfer", "Password"), INT_MAX),
        TextRefusal(row.identifier, QT_TRANSLATE_NOOP("CConfigTransfer", "Serial No."), FieldBytes(kDevice.Identifier)),
        TextRefusal(row.serverAddress, QT_TRANSLATE_NOOP("CConfigTransfer", "Server address"),
                    FieldBytes(kDevice.IPServerAddr)),
        TextRefusal(row.serverId, QT_TRANSLATE_NOOP("CConfigTransfer", "Device ID"),
                    FieldBytes(kDevice.IDForLoginIPServer)),
    };
    // The NVR query reads NULL in this place, so there is nothing to check for an NVR.
    if (!row.nvr)
    {
        reasons << TextRefusal(row.multicast, QT_TRANSLATE_NOOP("CConfigTransfer", "Multicast address"),
                               FieldBytes(kDevice.MulticastAddr));
    }
    return reasons;
}

StoredValue Read(const Kestrel::CSQLite3Recordset& rs, int index)
{
    StoredValue value;
    value.type = rs.GetFieldType(index);
    // For any other type number keeps its initial value, so each reader of number must check type
    // first.
    if (value.type == SQLITE_INTEGER)
    {
        value.number = rs.GetInt64(index);
    }
    const std::string bytes = rs.GetString(index);
    // Built with the size, so a zero byte inside the value does not cut it short and its full
    // length reaches the limit checks.
    value.bytes = QByteArray(bytes.data(), static_cast<int>(bytes.size()));
    return value;
}

// The shown name of a row: its first characters, as many as the dialog's field takes.
QString ShownName(const StoredValue& name)
{
    const int shown = 32;
    // Cutting at 128 bytes first avoids decoding a huge value for a short label. It loses nothing
    // that is shown, since 32 UTF-16 units never need more than 128 bytes of UTF-8. A blob shows
    // as an empty name.
    const QString text = name.type == SQLITE_BLOB ? QString() : QString::fromUtf8(name.bytes.left(shown * 4));
    // The byte count is tested as well because the text was decoded from the cut bytes. A name of
    // 40 ASCII letters shows as its first 32 and "...".
    return text.size() > shown || name.bytes.size() > shown * 4 ? text.left(shown) + QStringLiteral("...") : text;
}

// The shown name of a decoded text: its first characters, as many as the dialog's field takes.
QString ShownText(const QString& text)
{
    const int shown = 32;
    return text.size() > shown ? text.left(shown) + QStringLiteral("...") : text;
}

// A table's rows of columns cells each, checked by check, which gives the row's shown name and its reasons; line
// (with %1 the name, %2 the reasons) is added to refused for every row with reasons.
using RowCheck = std::function<std::pair<QString, QString>(const std::vector<StoredValue>& cells)>;
// Shared loop of all row checks: the SQL fixes the order of the cells and columns must equal the
// number of selected expressions, as the check functions address the cells by position.
void CheckRows(Kestrel::CSQLite3Conn& conn, const char* sql, int columns, const char* line, const RowCheck& check,
               QStringList& refused)
{
    Kestrel::CSQLite3Recordset rs;
    if (!conn.Execute(sql, rs))
    {
        return;
    }
    while (!rs.m_bEOF)
    {
        std::vector<StoredValue> cells;
        for (int i = 0; i < columns; ++i)
        {
            cells.push_back(Read(rs, i));
        }
        const std::pair<QString, QString> verdict = check(cells);
        if (!verdict.second.isEmpty())
        {
            // The two-argument form fills both places in one pass. With two chained calls a row
            // named "%2" would have its name replaced by the reasons.
            refused << Tr(line).arg(verdict.first, verdict.second);
        }
        rs.Next();
    }
    rs.Detach();
}

void CheckLoginRows(Kestrel::CSQLite3Conn& conn, bool nvr, QStringList& refused)
{
    // Both queries give eleven columns in the order of the fields array below. The NVR query puts
    // NULL at positions 8 and 10, for the multicast address and the server port, so one mapping
    // serves both tables. A column added or moved must change in both queries, the count and the
    // array.
    const char* sql = nvr ? "SELECT Name, Address, Port, LoginType, UserName, UserPwd, Identifier, IPServerAddr, NULL, "
                            "IDForLoginIPServer, NULL FROM TInfo_NVR ORDER BY LSH"
                          : "SELECT Name, Address, Port, LoginType, UserName, UserPwd, Identifier, IPServerAddr, "
                            "MulticastAddr, IDForLoginIPServer, ServerPort FROM TInfo_Device ORDER BY LSH";
    const char* line = nvr ? QT_TRANSLATE_NOOP("CConfigTransfer", "NVR \"%1\": %2")
                           : QT_TRANSLATE_NOOP("CConfigTransfer", "Device \"%1\": %2");
    CheckRows(
        conn, sql, 11, line,
        [nvr](const std::vector<StoredValue>& cells) {
            StoredLoginRow row;
            row.nvr = nvr;
            StoredValue* fields[] = {&row.name,      &row.address,  &row.port,       &row.loginType,
                                     &row.userName,  &row.password, &row.identifier, &row.serverAddress,
                                     &row.multicast, &row.serverId, &row.serverPort};
            for (size_t i = 0; i < std::size(fields); ++i)
            {
                *fields[i] = cells[i];
            }
            return std::make_pair(ShownName(row.name), LoginRowRefusal(row));
        },
        refused);
}

void CheckOtherRows(Kestrel::CSQLite3Conn& conn, QStringList& refused)
{
    CheckRows(
        conn, "SELECT Name, Address, Port FROM TInfo_SMS ORDER BY LSH", 3,
        QT_TRANSLATE_NOOP("CConfigTransfer", "Stream media server \"%1\": %2"),
        [](const std::vector<StoredValue>& cells) {
            // The cells go into the row by position, so the order of the SELECT list must match
            // the order of the struct's members; the same holds for the user and group rows below.
            const StoredSmsRow row{cells[0], cells[1], cells[2]};
            return std::make_pair(ShownName(row.name), SmsRowRefusal(row));
        },
        refused);
    CheckRows(
        conn, "SELECT Name, Password, Type FROM TInfo_User ORDER BY LSH", 3,
        QT_TRANSLATE_NOOP("CConfigTransfer", "User \"%1\": %2"),
        [](const std::vector<StoredValue>& cells) {
            const StoredUserRow row{cells[0], cells[1], cells[2]};
            // User names are stored encoded, so the name is decoded before it is shown. A value
            // that is not text is not decoded and shows as an empty name.
            const QString name = row.name.type == SQLITE_TEXT
                                     ? QString::fromUtf8(Kestrel::DecodeCredential(row.name.bytes.toStdString()))
                                     : QString();
            return std::make_pair(ShownText(name), UserRowRefusal(row));
        },
        refused);
    CheckRows(
        conn, "SELECT Name, GroupIndex FROM TInfo_Group ORDER BY LSH", 2,
        QT_TRANSLATE_NOOP("CConfigTransfer", "Group \"%1\": %2"),
        [](const std::vector<StoredValue>& cells) {
            const StoredGroupRow row{cells[0], cells[1]};
            return std::make_pair(ShownName(row.name), GroupRowRefusal(row));
        },
        refused);
}
}  // namespace

QString LoginRowRefusal(const StoredLoginRow& row)
{
    QStringList reasons;
    // A blob is left to FieldRefusals, which reports it as not being text; without this test it
    // could also be called empty. A name of spaces alone counts as empty.
    if (row.name.type != SQLITE_BLOB && Text(row.name).trimmed().isEmpty())
    {
        reasons << EntryRefusal(DeviceEntryError::NickEmpty);
    }
    // The order of the message is name, field lengths, then login road. A device row with a blank
    // name and, for a plain address, port 70000 gets the empty-name reason followed by the port
    // reason, separated by a space.
    reasons << FieldRefusals(row) << RoadRefusals(row);
    reasons.removeAll(QString());
    // Comes after the empty strings are gone; the first of several equal reasons keeps its place.
    reasons.removeDuplicates();
    return reasons.join(QLatin1Char(' '));
}

QString SmsRowRefusal(const StoredSmsRow& row)
{
    using KestrelSMS::SMSEntryError;
    QStringList reasons;
    if (row.name.type != SQLITE_BLOB && Text(row.name).trimmed().isEmpty())
    {
        reasons << KestrelSMS::RefusalText(SMSEntryError::NickEmpty);
    }
    reasons << TextRefusal(row.name, QT_TRANSLATE_NOOP("CConfigTransfer", "Nick name"), kSmsNameBytes);
    // The three branches exclude one another, so an address gets at most one reason: wrong type,
    // empty or not an IPv4 address.
    if (row.address.type == SQLITE_BLOB)
    {
        // The limit of 0 is never compared, since TextRefusal returns for a blob before it looks
        // at the length. The call is made for its "is not text" wording.
        reasons << TextRefusal(row.address, QT_TRANSLATE_NOOP("CConfigTransfer", "Address"), 0);
    }
    else if (Text(row.address).trimmed().isEmpty())
    {
        reasons << KestrelSMS::RefusalText(SMSEntryError::AddressEmpty);
    }
    else if (!qKestrel::ParseIp4(Text(row.address).trimmed()))
    {
        // The address is trimmed before parsing, so spaces around a valid one do not refuse the
        // row.
        reasons << KestrelSMS::RefusalText(SMSEntryError::AddressInvalid);
    }
    // The lower bound comes from the SMS rules rather than from PortRefusal, so that this row is
    // held to the same minimum as other users of that constant.
    if (row.port.type != SQLITE_INTEGER || row.port.number < KestrelSMS::kMinPort || row.port.number > 65535)
    {
        reasons << KestrelSMS::RefusalText(SMSEntryError::PortRange);
    }
    reasons.removeAll(QString());
    return reasons.join(QLatin1Char(' '));
}

namespace {
// A stored credential of a user row as the user dialogs take it: one that is no text, or does not
// decode, would be read as empty.
QString CredentialRefusal(const StoredValue& value, const char* field, const char* emptyText)
{
    // Decoding is tried only for text; any other type gives an empty string and ends in the same
    // refusal as an empty credential.
    const std::string plain =
        value.type == SQLITE_TEXT ? Kestrel::DecodeCredential(value.bytes.toStdString()) : std::string();
    if (plain.empty())
    {
        return Tr(emptyText);
    }
    // The limit applies to the decoded bytes, not to the stored form, whose length may differ.
    if (plain.size() > static_cast<size_t>(kUserTextBytes))
    {
        return Tr(QT_TRANSLATE_NOOP("CConfigTransfer", "%1 is longer than %2 bytes."))
            .arg(Tr(field))
            .arg(kUserTextBytes);
    }
    return QString();
}
}  // namespace

QString UserRowRefusal(const StoredUserRow& row)
{
    // Name and password are judged independently, so a row with both empty reports both. The
    // password itself never appears in a reason; only its field name does.
    QStringList reasons{
        CredentialRefusal(row.name, QT_TRANSLATE_NOOP("CConfigTransfer", "User name"),
                          QT_TRANSLATE_NOOP("CConfigTransfer", "User name cannot be empty.")),
        CredentialRefusal(row.password, QT_TRANSLATE_NOOP("CConfigTransfer", "Password"),
                          QT_TRANSLATE_NOOP("CConfigTransfer", "Password cannot be empty.")),
    };
    // Relies on the levels being consecutive values from SuperAdmin to Operator. A level added
    // outside that range would be refused here until the bounds are changed.
    if (row.level.type != SQLITE_INTEGER || row.level.number < Kestrel::tagUserData::SuperAdmin ||
        row.level.number > Kestrel::tagUserData::Operator)
    {
        reasons << Tr(QT_TRANSLATE_NOOP("CConfigTransfer", "The user level is not known."));
    }
    reasons.removeAll(QString());
    return reasons.join(QLatin1Char(' '));
}

QString GroupRowRefusal(const StoredGroupRow& row)
{
    QStringList reasons;
    if (row.name.type != SQLITE_BLOB && Text(row.name).trimmed().isEmpty())
    {
        reasons << Tr(QT_TRANSLATE_NOOP("CConfigTransfer", "Name cannot be empty."));
    }
    // The index is checked for type and length only; an empty index passes, unlike an empty name.
    reasons << TextRefusal(row.name, QT_TRANSLATE_NOOP("CConfigTransfer", "Name"), FieldBytes(kGroup.Name))
            << TextRefusal(row.index, QT_TRANSLATE_NOOP("CConfigTransfer", "Group index"),
                           FieldBytes(kGroup.GroupIndex));
    reasons.removeAll(QString());
    return reasons.join(QLatin1Char(' '));
}

// Devices come first, then NVRs, media servers, users and groups, each in LSH order, which is also
// the order in which ImportRefusal shows them.
QStringList RefusedRows(const std::string& databasePath)
{
    QStringList refused;
    Kestrel::CSQLite3Conn conn;
    // One try covers all the tables: an error thrown at one of them ends the row checks, keeps the
    // lines found so far and adds a line for the error, so the result is never empty after an
    // error.
    try
    {
        Kestrel::OpenReadOnly(conn, databasePath);
        CheckLoginRows(conn, false, refused);
        CheckLoginRows(conn, true, refused);
        CheckOtherRows(conn, refused);
    }
    catch (const Kestrel::CSQlite3Error& error)
    {
        refused << Tr(QT_TRANSLATE_NOOP("CConfigTransfer", "The devices of the database cannot be read: %1"))
                       .arg(QString::fromLocal8Bit(error.what()));
    }
    conn.Close();
    return refused;
}

namespace {
struct TemplateColumn
{
    std::string name;
    Kestrel::StoredLimit limit;
};
// Names and limits both come from the template, so the imported database has no say in what is
// checked.
struct TemplateTable
{
    std::string name;
    std::vector<TemplateColumn> columns;
};

// The tables of the shipped schema in their order, with the limits of their columns.
std::vector<TemplateTable> ReadTemplate(const std::string& templatePath)
{
    Kestrel::CSQLite3Conn conn;
    std::vector<TemplateTable> tables;
    Kestrel::OpenReadOnly(conn, templatePath);
    {
        // The block ends this recordset before the per-table queries use the same connection.
        Kestrel::CSQLite3Recordset rs;
        // The underscore is a wildcard in LIKE, so it is escaped to leave out just the names that
        // start with "sqlite_", which SQLite reserves for itself.
        conn.Execute(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
            "ORDER BY rowid;",
            rs);
        for (; !rs.m_bEOF; rs.Next())
        {
            tables.push_back({rs.GetString(0), {}});
        }
    }
    for (TemplateTable& table : tables)
    {
        Kestrel::CSQLite3Recordset rs;
        // In this function form the table name is an ordinary argument and can be bound, so it
        // needs no quoting here.
        conn.Execute("SELECT name, type FROM pragma_table_info(?);", {table.name}, rs);
        for (; !rs.m_bEOF; rs.Next())
        {
            const std::string column = rs.GetString(0);
            table.columns.push_back({column, Kestrel::LimitOfColumn(table.name, column, rs.GetString(1))});
        }
    }
    conn.Close();
    return tables;
}

// The columns of the table whose values pass their limits, with the number of rows, as the
// refusal names them; empty when every value holds.
QString TableRefusal(Kestrel::CSQLite3Conn& conn, const TemplateTable& table)
{
    std::string sql;
    std::vector<const TemplateColumn*> checked;
    for (const TemplateColumn& column : table.columns)
    {
        // A column without a limit can hold no wrong value and is left out of both the query and
        // checked, which keeps their positions equal.
        if (column.limit.kind == Kestrel::StoredLimit::ANY)
        {
            continue;
        }
        // NOT turns a row that breaks the limit into 1 and one that keeps it into 0, so the sum is
        // the number of bad rows. total gives 0.0 for a table without rows, where sum would give
        // NULL.
        sql += std::string(sql.empty() ? "SELECT " : ", ") + "total(NOT " +
               Kestrel::HoldsCondition(column.name, column.limit) + ")";
        // The pointers refer to elements of the caller's table, which is const here and outlives
        // the list.
        checked.push_back(&column);
    }
    // With nothing selected there is no valid statement to run.
    if (checked.empty())
    {
        return QString();
    }
    // A table name in FROM cannot be a bound parameter, so it is quoted as an identifier instead.
    sql += " FROM " + Kestrel::QuoteIdentifier(table.name) + ";";
    Kestrel::CSQLite3Recordset rs;
    conn.Execute(sql, rs);
    QStringList columns;
    for (size_t i = 0; i < checked.size() && !rs.m_bEOF; ++i)
    {
        // total yields a floating-point value, hence the read as a double. Two columns A and B
        // with the sums 0.0 and 3.0 produce "B (3)".
        const qint64 rows = static_cast<qint64>(rs.GetDouble(static_cast<int>(i)));
        if (rows > 0)
        {
            columns << QStringLiteral("%1 (%2)").arg(QString::fromStdString(checked[i]->name)).arg(rows);
        }
    }
    return columns.join(QStringLiteral(", "));
}
}  // namespace

QStringList RefusedTables(const std::string& databasePath, const std::string& templatePath)
{
    std::vector<TemplateTable> tables;
    try
    {
        // Without the template no limit is known, so a failure here is itself returned as a
        // refusal and the imported database is not opened.
        tables = ReadTemplate(templatePath);
    }
    catch (const Kestrel::CSQlite3Error& error)
    {
        return {Tr(QT_TRANSLATE_NOOP("CConfigTransfer", "The table definitions of the client cannot be read: %1"))
                    .arg(QString::fromLocal8Bit(error.what()))};
    }
    QStringList refused;
    Kestrel::CSQLite3Conn conn;
    try
    {
        Kestrel::OpenReadOnly(conn, databasePath);
    }
    catch (const Kestrel::CSQlite3Error& error)
    {
        return {Tr(QT_TRANSLATE_NOOP("CConfigTransfer", "The devices of the database cannot be read: %1"))
                    .arg(QString::fromLocal8Bit(error.what()))};
    }
    for (const TemplateTable& table : tables)
    {
        const QString name = QString::fromStdString(table.name);
        // Caught for each table, so one that cannot be read adds its own line and the remaining
        // tables are still checked.
        try
        {
            const QString columns = TableRefusal(conn, table);
            if (!columns.isEmpty())
            {
                refused << Tr(QT_TRANSLATE_NOOP("CConfigTransfer",
                                                "Table \"%1\" holds values that do not fit their columns (rows): %2."))
                               .arg(name, columns);
            }
        }
        catch (const Kestrel::CSQlite3Error& error)
        {
            refused << Tr(QT_TRANSLATE_NOOP("CConfigTransfer", "Table \"%1\" cannot be read: %2"))
                           .arg(name, QString::fromLocal8Bit(error.what()));
        }
    }
    conn.Close();
    return refused;
}

QString ImportRefusal(const QStringList& refused)
{
    // An empty list must give an empty text, since CheckStaged passes this result on as its
    // verdict.
    if (refused.isEmpty())
    {
        return QString();
    }
    QString text = Tr(
        QT_TRANSLATE_NOOP("CConfigTransfer", "Failed to import database, these rows hold values that cannot be used:"));
    // mid stops at the end of a shorter list, so fewer than kListedRows lines need no special
    // case.
    for (const QString& line : refused.mid(0, kListedRows))
    {
        text += QLatin1Char('\n') + line;
    }
    // Exactly kListedRows lines get no closing line; three above that number end with "and 3
    // more."
    if (refused.size() > kListedRows)
    {
        text += QLatin1Char('\n') +
                Tr(QT_TRANSLATE_NOOP("CConfigTransfer", "and %1 more.")).arg(refused.size() - kListedRows);
    }
    return text;
}
}  // namespace KestrelConfigTransfer

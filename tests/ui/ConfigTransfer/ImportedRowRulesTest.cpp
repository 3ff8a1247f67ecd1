/*
 * Pins down which rows and tables of an imported client database are accepted, and the words
 * returned for those that are not. The row checks take rows built in memory from typed SQLite
 * values and return a string that is empty when the row is accepted. The checks on whole files
 * return a list of refusals instead, which a further function joins into one message. The
 * table-driven tests start from an accepted row and change only what a case is about, so the
 * expected text follows from that change. Row refusals are compared in full, so rewording or
 * reordering the reasons in the rules breaks cases here.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include "BaseProcess.h"
#include "ImportedRowRules.h"
#include "SQLite3Conn.h"
#include "TestSupport.h"

namespace {
using KestrelConfigTransfer::StoredLoginRow;
using KestrelConfigTransfer::StoredValue;

// The type tag matters as much as the bytes: the rules tell text from a blob or a number by it, so
// a value has to carry the tag SQLite would report.
StoredValue Text(const QByteArray& bytes)
{
    StoredValue value;
    value.type = SQLITE_TEXT;
    value.bytes = bytes;
    return value;
}

// Fills both forms of the value: Number(8000) has number 8000 and bytes "8000", so a rule may read
// either one.
StoredValue Number(qint64 number)
{
    StoredValue value;
    value.type = SQLITE_INTEGER;
    value.number = number;
    value.bytes = QByteArray::number(number);
    return value;
}

// Differs from Text only in the tag, which lets a case show that identical bytes are refused once
// they are stored as a blob.
StoredValue Blob(const QByteArray& bytes)
{
    StoredValue value;
    value.type = SQLITE_BLOB;
    value.bytes = bytes;
    return value;
}

// A device row that the add dialog could have written, by address.
StoredLoginRow Device()
{
    // Must be a row that is accepted as it stands, because the cases below modify it and expect no
    // reasons beyond the ones they cause. The empty server fields are harmless here since login
    // type 0 does not ask for them.
    StoredLoginRow row;
    row.name = Text("Front door");
    row.address = Text("127.0.0.1");
    row.port = Number(8000);
    row.loginType = Number(0);
    row.userName = Text("c3RvcmVk");
    row.password = Text("c3RvcmVk");
    row.identifier = Text("");
    row.serverAddress = Text("");
    row.multicast = Text("");
    row.serverId = Text("");
    row.serverPort = Number(80);
    return row;
}

// One row with the exact text expected for it. An empty refusal means the row must be accepted.
struct Case
{
    const char* name;
    StoredLoginRow row;
    const char* refusal;
};

TEST(ImportedRowRulesTest, RowsAreCheckedAsTheDialogAndTheCoreRecordsAcceptThem)
{
    std::vector<Case> cases;
    cases.push_back({"accepted_by_address", Device(), ""});
    {
        Case c{"port_not_a_number", Device(), "Port No. is not a number from 1 to 65535."};
        c.row.port = Text("eighty");
        cases.push_back(c);
    }
    // Both ends of the range are crossed by one. The last value is 2^32 + 8000, whose low 32 bits
    // are 8000, so it would pass if the number were narrowed to 32 bits before the range check.
    for (qint64 port : {qint64(0), qint64(-1), qint64(65536), qint64(4294967296) + 8000})
    {
        Case c{"port_out_of_range", Device(), "Port No. is not a number from 1 to 65535."};
        c.row.port = Number(port);
        cases.push_back(c);
    }
    {
        Case c{"low_port_of_a_discovered_device", Device(), ""};
        c.row.port = Number(1025);
        cases.push_back(c);
    }
    {
        // Far beyond the limit, and the value itself must not appear in the message.
        Case c{"name_of_a_million_characters", Device(), "Nick name is longer than 64 bytes."};
        c.row.name = Text(QByteArray(1000000, 'x'));
        cases.push_back(c);
    }
    {
        // The limit is inclusive: 64 bytes pass, while the 65 bytes used in a later case are
        // refused.
        Case c{"name_at_the_field_size", Device(), ""};
        c.row.name = Text(QByteArray(64, 'x'));
        cases.push_back(c);
    }
    {
        // Two blanks count as empty, so the rule has to trim before it tests for emptiness.
        Case c{"name_empty", Device(), "Nick name cannot be empty."};
        c.row.name = Text("  ");
        cases.push_back(c);
    }
    {
        // The length is passed explicitly because the second byte is zero; without it QByteArray
        // would stop at the first zero and keep a single byte.
        Case c{"address_a_blob", Device(), "Address is not text."};
        c.row.address = Blob(QByteArray("\x7f\x00\x00\x01", 4));
        cases.push_back(c);
    }
    {
        Case c{"address_empty", Device(), "Address cannot be empty."};
        c.row.address = Text("");
        cases.push_back(c);
    }
    {
        // The quote is the one reason expected, although the text is no valid IP address either: a
        // device address is not checked for its format.
        Case c{"address_with_quote", Device(), "Address cannot contain the following symbol (')."};
        c.row.address = Text("1.2.3.4' OR 1");
        cases.push_back(c);
    }
    {
        Case c{"password_a_blob", Device(), "Password is not text."};
        c.row.password = Blob("secret");
        cases.push_back(c);
    }
    {
        // One byte over the limit of 256. The serial number is checked even though this row logs
        // in by address.
        Case c{"serial_too_long", Device(), "Serial No. is longer than 256 bytes."};
        c.row.identifier = Text(QByteArray(257, '1'));
        cases.push_back(c);
    }
    {
        Case c{"multicast_too_long", Device(), "Multicast address is longer than 40 bytes."};
        c.row.multicast = Text(QByteArray(41, '2'));
        cases.push_back(c);
    }
    {
        // Reasons do not stop at the first: they are joined with a single space, in the order
        // name, address, port, whatever order the fields were set in.
        Case c{"several_reasons_in_one_row", Device(),
               "Nick name is longer than 64 bytes. Address is not text. Port No. is not a number from 1 to 65535."};
        c.row.name = Text(QByteArray(65, 'n'));
        c.row.address = Blob("a");
        // Text with a trailing blank is refused, not trimmed and read as 8000.
        c.row.port = Text("8000 ");
        cases.push_back(c);
    }
    {
        // Login type 2 needs a server address and a server ID. Only the ID is left empty, so it is
        // the only reason.
        Case c{"ip_server_without_device_id", Device(), "Device ID cannot be empty."};
        c.row.loginType = Number(2);
        c.row.serverAddress = Text("127.0.0.1");
        cases.push_back(c);
    }
    {
        // The same empty serverId as in the case before, but login type 3 names it a domain name
        // in the message.
        Case c{"ddns_without_domain", Device(), "Device domain name cannot be empty."};
        c.row.loginType = Number(3);
        c.row.serverAddress = Text("127.0.0.1");
        cases.push_back(c);
    }
    {
        Case c{"ip_server_accepted", Device(), ""};
        c.row.loginType = Number(2);
        c.row.serverAddress = Text("127.0.0.1");
        c.row.serverId = Text("DS-1");
        // An empty address is refused for login type 0 but must pass here, as this login type goes
        // by the server fields.
        c.row.address = Text("");
        cases.push_back(c);
    }
    {
        // The device's own port stays at a valid 8000, so the reason comes from serverPort. Its
        // range starts at 0, unlike the range from 1 for a login by address.
        Case c{"ip_server_port_a_text", Device(), "Port No. is not a number from 0 to 65535."};
        c.row.loginType = Number(2);
        c.row.serverAddress = Text("127.0.0.1");
        c.row.serverId = Text("DS-1");
        c.row.serverPort = Text("http");
        cases.push_back(c);
    }
    {
        // The dialog leaves a server's port unchecked: an empty field is stored as 0.
        Case c{"ddns_with_server_port_0", Device(), ""};
        c.row.loginType = Number(3);
        c.row.serverAddress = Text("127.0.0.1");
        c.row.serverId = Text("front.example");
        c.row.serverPort = Number(0);
        cases.push_back(c);
    }
    {
        // The server address is empty as well, yet only the ID is reported: login type 5 does not
        // require a server address.
        Case c{"cloud_without_id", Device(), "Device ID cannot be empty."};
        c.row.loginType = Number(5);
        cases.push_back(c);
    }
    {
        Case c{"login_type_unknown", Device(), "The login type is not known."};
        c.row.loginType = Number(9);
        cases.push_back(c);
    }
    {
        // A wrong storage type and an unknown number get different messages, so the type is tested
        // before the value.
        Case c{"login_type_a_text", Device(), "The login type is not a number."};
        c.row.loginType = Text("IP");
        cases.push_back(c);
    }
    {
        // With nvr set, a row passes with multicast and serverPort left as default values, so
        // neither may be demanded of such rows.
        Case c{"nvr_by_address", Device(), ""};
        c.row.nvr = true;
        c.row.multicast = StoredValue();
        c.row.serverPort = StoredValue();
        cases.push_back(c);
    }
    {
        // Here the number judged is port, not serverPort: 70000 is out of range, and the message
        // uses the server range from 0. The default serverPort adds no second reason.
        Case c{"nvr_private_domain_uses_its_port", Device(), "Port No. is not a number from 0 to 65535."};
        c.row.nvr = true;
        c.row.loginType = Number(2);
        c.row.serverAddress = Text("127.0.0.1");
        c.row.serverId = Text("NVR-1");
        c.row.port = Number(70000);
        c.row.serverPort = StoredValue();
        cases.push_back(c);
    }
    {
        // Login type 5 is known for other devices but not with nvr set. The ID is filled in so
        // that a missing ID cannot be the cause.
        Case c{"nvr_has_no_cloud_road", Device(), "The login type is not known."};
        c.row.nvr = true;
        c.row.loginType = Number(5);
        c.row.serverId = Text("KX-1");
        cases.push_back(c);
    }
    for (const Case& c : cases)
    {
        // Adds the case name to a failure, since all cases share the one assertion below. EXPECT
        // lets the remaining cases run after a mismatch.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KestrelConfigTransfer::LoginRowRefusal(c.row).toStdString(), std::string(c.refusal));
    }
}

// The joined message is a heading, at most kListedRows refusals, and a last line that counts those
// left out.
TEST(ImportedRowRulesTest, RefusalListsTheFirstRowsAndCountsTheRest)
{
    EXPECT_TRUE(KestrelConfigTransfer::ImportRefusal({}).isEmpty());
    QStringList refused;
    // Two more than are listed, so the closing count must be 2.
    for (int i = 1; i <= KestrelConfigTransfer::kListedRows + 2; ++i)
    {
        refused << QStringLiteral("Device \"d%1\": Address cannot be empty.").arg(i);
    }
    const QStringList lines = KestrelConfigTransfer::ImportRefusal(refused).split(QLatin1Char('\n'));
    // The heading, the listed rows and the closing count make kListedRows + 2 lines; if
    // kListedRows were 10, that is 1 + 10 + 1 = 12. ASSERT ends the test on a mismatch, before the
    // indexing below could run past the list.
    ASSERT_EQ(lines.size(), KestrelConfigTransfer::kListedRows + 2);
    EXPECT_EQ(lines.first(), QStringLiteral("Failed to import database, these rows hold values that cannot be used:"));
    EXPECT_EQ(lines[1], refused[0]);
    // The heading takes index 0, so refusal n - 1 stands on line n.
    EXPECT_EQ(lines[KestrelConfigTransfer::kListedRows], refused[KestrelConfigTransfer::kListedRows - 1]);
    EXPECT_EQ(lines.last(), QStringLiteral("and 2 more."));
}

TEST(ImportedRowRulesTest, UnreadableFileIsRefused)
{
    // A file that cannot be read yields a refusal, not an empty list, which would pass for a
    // database without faults. Only the start of the text is compared, as the rest may vary with
    // the error.
    const QStringList refused = KestrelConfigTransfer::RefusedRows("/nonexistent/folder/RevUzi.db");
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].startsWith(QStringLiteral("The devices of the database cannot be read: ")))
        << refused[0].toStdString();
}

// Every table of the shipped schema is checked against its columns' declared types, in the
// template's order; a table the file lacks is named, and so is a template that cannot be read.
TEST(ImportedRowRulesTest, EveryTableIsCheckedAgainstTheTemplatesColumnTypes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string templatePath = KestrelTest::StagedDir() + "/maintain/RevUzi.db.benchmark";
    const std::string file = folder.filePath(QStringLiteral("imported.db")).toStdString();
    ASSERT_TRUE(QFile::copy(QString::fromStdString(templatePath), QString::fromStdString(file)));
    // QFile::copy carries the permissions over, so a read-only template would give a copy that
    // cannot be modified below.
    QFile::setPermissions(QString::fromStdString(file), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The baseline: an untouched copy has no refusals, so those found later stem from the
    // statements below.
    EXPECT_TRUE(KestrelConfigTransfer::RefusedTables(file, templatePath).isEmpty()) << "the template itself holds";
    {
        Kestrel::CSQLite3Conn conn;
        conn.Open(file);
        // SQLite stores values that do not match a column's declared type, so these statements
        // succeed and leave the misfits for the check to find. Dropping a table covers the case of
        // one the file lacks.
        conn.Execute(
            "INSERT INTO TInfo_Preset (Name, ChannelLSH, PresetNo) VALUES ('p', 1, 3.5);"
            "INSERT INTO TInfo_Preset (Name, ChannelLSH, PresetNo) VALUES ('q', 2, 2.5);"
            "DROP TABLE TInfo_HotZone;"
            "UPDATE TCfg_SystemParam SET SyncTime = '00:00:000', Reserved = 1e308;");
        conn.Close();
    }
    const QStringList refused = KestrelConfigTransfer::RefusedTables(file, templatePath);
    // One entry for each damaged table, however many values in it are wrong; the tables left alone
    // add none.
    ASSERT_EQ(refused.size(), 3) << refused.join(QLatin1Char('\n')).toStdString();
    // The number in brackets counts rows for that column: both inserted presets hold a fraction,
    // hence 2.
    EXPECT_EQ(
        refused[0],
        QStringLiteral("Table \"TInfo_Preset\" holds values that do not fit their columns (rows): PresetNo (2)."));
    EXPECT_TRUE(refused[1].startsWith(QStringLiteral("Table \"TInfo_HotZone\" cannot be read: ")))
        << refused[1].toStdString();
    // This entry after the missing table shows that a table that cannot be read does not end the
    // check. Both columns are gathered into one refusal, each with its own count.
    EXPECT_EQ(refused[2], QStringLiteral("Table \"TCfg_SystemParam\" holds values that do not fit their columns "
                                         "(rows): Reserved (1), SyncTime (1)."));

    // The file still has its three damaged tables, but without the template there is nothing to
    // compare them with, so the template error is the only entry.
    const QStringList noTemplate = KestrelConfigTransfer::RefusedTables(file, "/nonexistent/folder/template.db");
    ASSERT_EQ(noTemplate.size(), 1);
    EXPECT_TRUE(noTemplate[0].startsWith(QStringLiteral("The table definitions of the client cannot be read: ")))
        << noTemplate[0].toStdString();
}

// A credential in the form the user rows store it.
StoredValue Credential(const char* plain)
{
    std::string stored;
    // EXPECT is used because ASSERT returns without a value and would not compile in a function
    // that returns one. A failed encoding is recorded and the test goes on.
    EXPECT_TRUE(Kestrel::EncodeCredential(stored, plain, "ImportedRowRulesTest"));
    return Text(QByteArray::fromStdString(stored));
}

TEST(ImportedRowRulesTest, ServerUserAndGroupRowsAreCheckedAsTheirDialogsAcceptThem)
{
    using KestrelConfigTransfer::StoredGroupRow;
    using KestrelConfigTransfer::StoredSmsRow;
    using KestrelConfigTransfer::StoredUserRow;
    // These three rows are accepted as they stand and serve as the base of the cases. Port 554 is
    // also the lowest one allowed, so this row covers the lower bound.
    const StoredSmsRow server{Text("Media 1"), Text("127.0.0.1"), Number(554)};
    const StoredUserRow user{Credential("operator"), Credential("secret1"), Number(2)};
    const StoredGroupRow group{Text("Outdoor"), Text("1")};
    // The three kinds of row have different types and different check functions, so a case holds a
    // call to make later instead of the row itself.
    struct RowCase
    {
        const char* name;
        std::function<QString()> refusal;
        const char* expected;
    };
    // The inner lambda captures the row by value, so each case owns its row until the loop at the
    // end calls it.
    const auto sms = [](StoredSmsRow row) { return [row] { return KestrelConfigTransfer::SmsRowRefusal(row); }; };
    const auto usr = [](StoredUserRow row) { return [row] { return KestrelConfigTransfer::UserRowRefusal(row); }; };
    const auto grp = [](StoredGroupRow row) { return [row] { return KestrelConfigTransfer::GroupRowRefusal(row); }; };
    // Takes the row by value, so the change is made to a copy and the shared base rows stay as
    // they are for the next case.
    const auto with = [](auto row, auto change) {
        change(row);
        return row;
    };
    // Limits are tested on both sides: 32 and then far more bytes for a server name, 16 and 17 for
    // a user name, 64 and 65 for a group name. A user name that cannot be decoded, or is a blob,
    // is reported as empty, whereas a blob as server address or group name is reported as not
    // text. The server address must be numeric, unlike a device address.
    const std::vector<RowCase> cases{
        {"server_accepted", sms(server), ""},
        {"server_port_at_65535", sms(with(server, [](StoredSmsRow& r) { r.port = Number(65535); })), ""},
        {"server_port_below_554", sms(with(server, [](StoredSmsRow& r) { r.port = Number(553); })),
         "Port No. ranges from 554 to 65535."},
        // 66090 would be kept as 554 by the server record's 16 bits.
        {"server_port_beyond_16_bits", sms(with(server, [](StoredSmsRow& r) { r.port = Number(66090); })),
         "Port No. ranges from 554 to 65535."},
        {"server_port_a_text", sms(with(server, [](StoredSmsRow& r) { r.port = Text("rtsp"); })),
         "Port No. ranges from 554 to 65535."},
        {"server_name_empty", sms(with(server, [](StoredSmsRow& r) { r.name = Text(" "); })),
         "Nick name cannot be empty."},
        {"server_name_at_the_dialog_limit",
         sms(with(server, [](StoredSmsRow& r) { r.name = Text(QByteArray(32, 's')); })), ""},
        {"server_name_beyond_the_dialog_limit",
         sms(with(server, [](StoredSmsRow& r) { r.name = Text(QByteArray(1000000, 's')); })),
         "Nick name is longer than 32 bytes."},
        {"server_address_empty", sms(with(server, [](StoredSmsRow& r) { r.address = Text(""); })),
         "IP cannot be empty."},
        {"server_address_a_name", sms(with(server, [](StoredSmsRow& r) { r.address = Text("media.example"); })),
         "IP Address is not correct."},
        {"server_address_a_blob",
         sms(with(server, [](StoredSmsRow& r) { r.address = Blob(QByteArray("\x7f\x00\x00\x01", 4)); })),
         "Address is not text."},
        {"user_accepted", usr(user), ""},
        {"user_name_at_the_dialog_limit",
         usr(with(user, [](StoredUserRow& r) { r.name = Credential("abcdefghijklmnop"); })), ""},
        {"user_name_beyond_the_dialog_limit",
         usr(with(user, [](StoredUserRow& r) { r.name = Credential("abcdefghijklmnopq"); })),
         "User name is longer than 16 bytes."},
        {"user_name_not_decodable", usr(with(user, [](StoredUserRow& r) { r.name = Text("not*base64"); })),
         "User name cannot be empty."},
        {"user_name_a_blob", usr(with(user, [](StoredUserRow& r) { r.name = Blob("operator"); })),
         "User name cannot be empty."},
        {"user_password_empty", usr(with(user, [](StoredUserRow& r) { r.password = Text(""); })),
         "Password cannot be empty."},
        {"user_password_beyond_the_dialog_limit",
         usr(with(user, [](StoredUserRow& r) { r.password = Credential("0123456789abcdefg"); })),
         "Password is longer than 16 bytes."},
        {"user_level_unknown", usr(with(user, [](StoredUserRow& r) { r.level = Number(3); })),
         "The user level is not known."},
        {"user_level_negative", usr(with(user, [](StoredUserRow& r) { r.level = Number(-1); })),
         "The user level is not known."},
        {"user_level_a_text", usr(with(user, [](StoredUserRow& r) { r.level = Text("admin"); })),
         "The user level is not known."},
        {"user_several_reasons", usr(StoredUserRow{Text(""), Credential("0123456789abcdefg"), Number(7)}),
         "User name cannot be empty. Password is longer than 16 bytes. The user level is not known."},
        {"group_accepted", grp(group), ""},
        {"group_name_at_the_field_size",
         grp(with(group, [](StoredGroupRow& r) { r.name = Text(QByteArray(64, 'g')); })), ""},
        {"group_name_beyond_the_field_size",
         grp(with(group, [](StoredGroupRow& r) { r.name = Text(QByteArray(65, 'g')); })),
         "Name is longer than 64 bytes."},
        {"group_name_empty", grp(with(group, [](StoredGroupRow& r) { r.name = Text(""); })), "Name cannot be empty."},
        {"group_name_a_blob", grp(with(group, [](StoredGroupRow& r) { r.name = Blob("Outdoor"); })),
         "Name is not text."},
        {"group_index_beyond_the_field_size",
         grp(with(group, [](StoredGroupRow& r) { r.index = Text(QByteArray(65, '9')); })),
         "Group index is longer than 64 bytes."},
    };
    for (const RowCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The check itself runs here, inside the trace, so a failure shows the case it belongs to.
        EXPECT_EQ(c.refusal().toStdString(), std::string(c.expected));
    }
}
}  // namespace

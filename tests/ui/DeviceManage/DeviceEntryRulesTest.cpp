// The add and modify checks as one table: each row changes one thing of a valid entry (or of a
// refused one, to show which check comes first) and names the first refusal and its field.

#include <gtest/gtest.h>

#include <functional>

#include "DeviceEntryRules.h"

namespace {
using namespace KestrelDeviceManage;

// Base entry that the rows of both tables alter. It carries a device id even on the Address road,
// where the NVR check does not ask for one, so a row can move to the Server road without running
// into an empty id. The rows add_valid, modify_valid and good prove that it passes unchanged; if
// it did not, the other rows would report this entry's fault instead of their own.
DeviceEntry Valid(DeviceRoad road)
{
    DeviceEntry entry;
    entry.road = road;
    // Matters on the Server road: with an empty deviceId, true leads to DeviceIdEmpty and false to
    // DomainEmpty.
    entry.ipServer = true;
    entry.nickName = QStringLiteral("gate");
    entry.address = QStringLiteral("127.0.0.1");
    // The lowest port that passes, so one step down to 1999 is already a PortRange refusal.
    entry.port = 2000;
    entry.deviceId = QStringLiteral("KX-IPC-0001");
    entry.userName = QStringLiteral("admin");
    entry.password = QStringLiteral("Demo12345");
    return entry;
}

// Selects the function a row runs through. Both take the same entry and facts but ask in a
// different order, which is why similar changes appear under both values with different results.
enum class Check
{
    Add,
    Modify,
};

// One case: a change to the valid entry and the refusal expected from it. When the change makes
// several faults at once, the expected error is the one checked first, and that is how the table
// pins the order.
struct Row
{
    // Goes into the trace, so a failed expectation inside the shared loop says which row it came
    // from.
    const char* name;
    Check check;
    DeviceRoad road;
    // Gets a fresh entry and fresh facts and may edit both. The entry is what the user typed; the
    // facts are what the check is told about the surroundings, such as a nick name already taken.
    std::function<void(DeviceEntry&, DeviceEntryFacts&)> change;
    DeviceEntryError error;
    // What FieldOf must give for the error. It is None for an accepted entry and also for Working
    // and Broadcasting, which no input of the form can cure.
    DeviceEntryField field;
};

TEST(DeviceEntryRulesTest, FirstRefusalInCheckOrder)
{
    using E = DeviceEntryError;
    using F = DeviceEntryField;
    using R = DeviceRoad;
    // Rows do not depend on each other, so they can be added or moved freely. A new check needs
    // one row with its fault alone and one row combining it with a later fault, or its place in
    // the order stays untested.
    const Row rows[] = {
        {"add_valid", Check::Add, R::Address, [](DeviceEntry&, DeviceEntryFacts&) {}, E::None, F::None},
        {"add_empty_password", Check::Add, R::Address, [](DeviceEntry& e, DeviceEntryFacts&) { e.password.clear(); },
         E::None, F::None},
        {"add_nick_empty_before_all", Check::Add, R::Address,
         [](DeviceEntry& e, DeviceEntryFacts& f) {
             // Three faults at once: the empty nick name must win over both the empty address and
             // the taken nick name.
             e.nickName.clear();
             e.address.clear();
             f.nickTaken = true;
         },
         E::NickEmpty, F::NickName},
        {"add_nick_taken", Check::Add, R::Address, [](DeviceEntry&, DeviceEntryFacts& f) { f.nickTaken = true; },
         E::NickTaken, F::NickName},
        {"add_address_empty", Check::Add, R::Address, [](DeviceEntry& e, DeviceEntryFacts&) { e.address.clear(); },
         E::AddressEmpty, F::Address},
        {"add_address_quote", Check::Add, R::Address,
         [](DeviceEntry& e, DeviceEntryFacts&) { e.address = QStringLiteral("127.0.0.'1"); }, E::AddressQuote,
         F::Address},
        {"add_duplicate_before_port", Check::Add, R::Address,
         [](DeviceEntry& e, DeviceEntryFacts& f) {
             // Both the port and the address are refusable; AddressTaken shows that adding looks
             // for a duplicate before it looks at the port range.
             e.port = 1999;
             f.addressTaken = true;
         },
         E::AddressTaken, F::Address},
        {"add_port_1999", Check::Add, R::Address, [](DeviceEntry& e, DeviceEntryFacts&) { e.port = 1999; },
         E::PortRange, F::Port},
        {"add_port_before_user", Check::Add, R::Address,
         [](DeviceEntry& e, DeviceEntryFacts&) {
             // Adding asks for the port before the user name. Modifying has it the other way
             // round, see modify_user_before_port.
             e.port = 0;
             e.userName.clear();
         },
         E::PortRange, F::Port},
        {"add_busy_is_not_asked", Check::Add, R::Address,
         [](DeviceEntry&, DeviceEntryFacts& f) { f.working = f.broadcasting = f.cloudIdTaken = true; }, E::None,
         F::None},
        {"add_server_ignores_address_and_port", Check::Add, R::Server,
         [](DeviceEntry& e, DeviceEntryFacts& f) {
             // A lone quote, port 0 and a taken address would each be refused on the Address road.
             // Adding on the Server road looks at none of them, whereas modifying on that road
             // still refuses an empty address.
             e.address = QStringLiteral("'");
             e.port = 0;
             f.addressTaken = true;
         },
         E::None, F::None},
        {"add_ip_server_id_empty", Check::Add, R::Server, [](DeviceEntry& e, DeviceEntryFacts&) { e.deviceId.clear(); },
         E::DeviceIdEmpty, F::DeviceId},
        {"add_ddns_name_empty", Check::Add, R::Server,
         [](DeviceEntry& e, DeviceEntryFacts&) {
             // The same empty input as in the row above, but with ipServer off it is reported as a
             // missing domain. Both errors lead to the DeviceId field.
             e.ipServer = false;
             e.deviceId.clear();
         },
         E::DomainEmpty, F::DeviceId},
        {"add_user_empty", Check::Add, R::Address, [](DeviceEntry& e, DeviceEntryFacts&) { e.userName.clear(); },
         E::UserEmpty, F::UserName},
        {"add_user_quote_before_password", Check::Add, R::Address,
         [](DeviceEntry& e, DeviceEntryFacts&) {
             // Both values hold a quote, so UserQuote proves that the user name is looked at
             // before the password.
             e.userName = QStringLiteral("ad'min");
             e.password = QStringLiteral("De'mo");
         },
         E::UserQuote, F::UserName},
        {"add_password_quote", Check::Add, R::Address,
         [](DeviceEntry& e, DeviceEntryFacts&) { e.password = QStringLiteral("De'mo"); }, E::PasswordQuote,
         F::Password},
        {"add_password_not_ascii", Check::Add, R::Address,
         [](DeviceEntry& e, DeviceEntryFacts&) { e.password = QString::fromUtf8("D\xC3\xA9mo12345"); },
         E::PasswordAscii, F::Password},

        {"modify_valid", Check::Modify, R::Address, [](DeviceEntry&, DeviceEntryFacts&) {}, E::None, F::None},
        {"modify_working_before_all", Check::Modify, R::Address,
         [](DeviceEntry& e, DeviceEntryFacts& f) {
             // With both busy flags set and the nick name empty, Working comes first: a busy
             // device is refused before its entry is looked at.
             e.nickName.clear();
             f.working = f.broadcasting = true;
         },
         E::Working, F::None},
        {"modify_broadcasting", Check::Modify, R::Address,
         [](DeviceEntry& e, DeviceEntryFacts& f) {
             // Without Working, Broadcasting still precedes the nick name check.
             e.nickName.clear();
             f.broadcasting = true;
         },
         E::Broadcasting, F::None},
        {"modify_nick_taken", Check::Modify, R::Address, [](DeviceEntry&, DeviceEntryFacts& f) { f.nickTaken = true; },
         E::NickTaken, F::NickName},
        {"modify_server_address_empty", Check::Modify, R::Server,
         [](DeviceEntry& e, DeviceEntryFacts&) { e.address.clear(); }, E::AddressEmpty, F::Address},
        {"modify_address_taken", Check::Modify, R::Address,
         [](DeviceEntry&, DeviceEntryFacts& f) { f.addressTaken = true; }, E::AddressTaken, F::Address},
        {"modify_user_before_port", Check::Modify, R::Address,
         [](DeviceEntry& e, DeviceEntryFacts&) {
             // The same two faults as add_port_before_user, with the opposite result: modifying
             // leaves the port until after the user name.
             e.port = 1999;
             e.userName.clear();
         },
         E::UserEmpty, F::UserName},
        {"modify_port_last", Check::Modify, R::Address, [](DeviceEntry& e, DeviceEntryFacts&) { e.port = 1999; },
         E::PortRange, F::Port},
        {"modify_ddns_name_empty", Check::Modify, R::Server,
         [](DeviceEntry& e, DeviceEntryFacts&) {
             e.ipServer = false;
             e.deviceId.clear();
         },
         E::DomainEmpty, F::DeviceId},
        {"modify_cloud_ignores_address_and_port", Check::Modify, R::Cloud,
         [](DeviceEntry& e, DeviceEntryFacts& f) {
             // The Cloud road does not use address or port, so an empty address, port 0 and a
             // taken address together still pass.
             e.address.clear();
             e.port = 0;
             f.addressTaken = true;
         },
         E::None, F::None},
        {"modify_cloud_id_empty", Check::Modify, R::Cloud,
         [](DeviceEntry& e, DeviceEntryFacts& f) {
             // An empty id that is also marked as taken counts as empty, the same order as for the
             // nick name.
             e.deviceId.clear();
             f.cloudIdTaken = true;
         },
         E::CloudIdEmpty, F::DeviceId},
        {"modify_cloud_id_taken_before_user", Check::Modify, R::Cloud,
         [](DeviceEntry& e, DeviceEntryFacts& f) {
             e.userName.clear();
             f.cloudIdTaken = true;
         },
         E::CloudIdTaken, F::DeviceId},
        {"modify_password_not_ascii", Check::Modify, R::Server,
         [](DeviceEntry& e, DeviceEntryFacts&) { e.password = QString::fromUtf8("D\xC3\xA9mo"); }, E::PasswordAscii,
         F::Password},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Built anew for each row, as are the facts, so that one row's change cannot leak into the
        // next.
        DeviceEntry entry = Valid(row.road);
        // Default facts have to mean that nothing is taken and nothing is busy; modify_valid would
        // be refused otherwise.
        DeviceEntryFacts facts;
        row.change(entry, facts);
        const DeviceEntryError error =
            row.check == Check::Add ? CheckAddEntry(entry, facts) : CheckModifyEntry(entry, facts);
        EXPECT_EQ(error, row.error);
        EXPECT_EQ(FieldOf(error), row.field);
        // Checks both directions at once: a refusal without a text fails here, and so does an
        // accepted entry that has one.
        EXPECT_EQ(RefusalText(error).isEmpty(), row.error == DeviceEntryError::None);
    }
}

// The NVR dialog's order, the same for adding and modifying: each row changes one thing of a valid
// NVR by address and names the first refusal, its field and its text; only the port's refusal of a
// modify leaves the focus where it is.
TEST(DeviceEntryRulesTest, NvrChecksInTheirOrder)
{
    using E = DeviceEntryError;
    using F = DeviceEntryField;
    // Like Row, but without a road, since the loop starts from the Address road and a row switches
    // by itself, and with the exact wording of the refusal.
    struct NvrRow
    {
        const char* name;
        std::function<void(DeviceEntry&, DeviceEntryFacts&)> change;
        DeviceEntryError error;
        DeviceEntryField field;
        // An empty string for an accepted entry. A nullptr leaves the wording open and asks only
        // that there is some text, as password_not_ascii does.
        const char* text;
    };
    // Moves the entry to the Server road and turns ipServer back on, which the loop has switched
    // off. Rows call it first and then make their own change, so the id from Valid is still filled
    // unless they clear it.
    const auto privateDomain = [](DeviceEntry& e) {
        e.road = DeviceRoad::Server;
        e.ipServer = true;
    };
    const NvrRow rows[] = {
        {"good", [](DeviceEntry&, DeviceEntryFacts&) {}, E::None, F::None, ""},
        {"nick_empty",
         [](DeviceEntry& e, DeviceEntryFacts& f) {
             // Emptiness is asked before the duplicate, so the taken flag must not show.
             e.nickName.clear();
             f.nickTaken = true;
         },
         E::NickEmpty, F::NickName, "Nick name cannot be empty."},
        {"nick_taken",
         [](DeviceEntry& e, DeviceEntryFacts& f) {
             e.address.clear();
             f.nickTaken = true;
         },
         E::NickTaken, F::NickName, "This nick name already exist."},
        {"nick_quote_passes", [](DeviceEntry& e, DeviceEntryFacts&) { e.nickName = QStringLiteral("Ma'in"); }, E::None,
         F::None, ""},
        {"address_empty",
         [](DeviceEntry& e, DeviceEntryFacts&) {
             e.address.clear();
             e.userName.clear();
         },
         E::AddressEmpty, F::Address, "Address cannot be empty."},
        {"address_quote",
         [](DeviceEntry& e, DeviceEntryFacts& f) {
             // The quote is found before the question whether the address is taken.
             e.address = QStringLiteral("127.0.0'.1");
             f.addressTaken = true;
         },
         E::AddressQuote, F::Address, "Address cannot contain the following symbol (')."},
        {"address_taken",
         [](DeviceEntry& e, DeviceEntryFacts& f) {
             // Port 1 is out of range too, yet the duplicate is told first. The error is NvrTaken
             // here, not the AddressTaken that the device checks give for the same fact.
             e.port = 1;
             f.addressTaken = true;
         },
         E::NvrTaken, F::Address, "This NVR already exist."},
        {"private_domain_server_address_empty",
         [privateDomain](DeviceEntry& e, DeviceEntryFacts&) {
             // The Server road still needs an address in this dialog, unlike adding a device on
             // that road.
             privateDomain(e);
             e.address.clear();
         },
         E::AddressEmpty, F::Address, "Address cannot be empty."},
        {"address_taken_ignored_by_private_domain",
         [privateDomain](DeviceEntry& e, DeviceEntryFacts& f) {
             privateDomain(e);
             f.addressTaken = true;
         },
         E::None, F::None, ""},
        {"identification_empty",
         [privateDomain](DeviceEntry& e, DeviceEntryFacts&) {
             // The missing id comes before the missing user name.
             privateDomain(e);
             e.deviceId.clear();
             e.userName.clear();
         },
         E::IdentificationEmpty, F::DeviceId, "Device identification cannot be empty."},
        {"identification_unused_by_address", [](DeviceEntry& e, DeviceEntryFacts&) { e.deviceId.clear(); }, E::None,
         F::None, ""},
        {"user_empty",
         [](DeviceEntry& e, DeviceEntryFacts&) {
             // Port 0 stands for an empty port input and would be refused as well; the user name
             // comes first because the port is this dialog's last check.
             e.userName.clear();
             e.port = 0;
         },
         E::UserEmpty, F::UserName, "User name cannot be empty."},
        {"user_quote",
         [](DeviceEntry& e, DeviceEntryFacts&) {
             e.userName = QStringLiteral("ad'min");
             e.password = QStringLiteral("'");
         },
         E::UserQuote, F::UserName, "User name cannot contain the following symbol (')."},
        {"password_quote",
         [](DeviceEntry& e, DeviceEntryFacts&) {
             // Two faults again, a quote and port 1999: the password is still checked ahead of the
             // port.
             e.password = QStringLiteral("Demo'12345");
             e.port = 1999;
         },
         E::PasswordQuote, F::Password, "Password cannot contain the following symbol (')."},
        {"password_not_ascii", [](DeviceEntry& e, DeviceEntryFacts&) { e.password = QStringLiteral("D\u00e9mo12345"); },
         E::PasswordAscii, F::Password, nullptr},
        {"password_leading_blank", [](DeviceEntry& e, DeviceEntryFacts&) { e.password = QStringLiteral(" Demo12345"); },
         E::None, F::None, ""},
        {"port_1999", [](DeviceEntry& e, DeviceEntryFacts&) { e.port = 1999; }, E::PortRange, F::Port,
         "Port No. ranges from 2000 to 65535."},
        {"port_empty", [](DeviceEntry& e, DeviceEntryFacts&) { e.port = 0; }, E::PortRange, F::Port,
         "Port No. ranges from 2000 to 65535."},
        {"port_2000", [](DeviceEntry& e, DeviceEntryFacts&) { e.port = 2000; }, E::None, F::None, ""},
        {"port_65535", [](DeviceEntry& e, DeviceEntryFacts&) { e.port = 65535; }, E::None, F::None, ""},
    };
    for (const NvrRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        DeviceEntry entry = Valid(DeviceRoad::Address);
        // Valid turns this on. It is switched off so that the starting NVR is one by plain address
        // and privateDomain alone brings it back.
        entry.ipServer = false;
        DeviceEntryFacts facts;
        row.change(entry, facts);
        const DeviceEntryError error = CheckNvrEntry(entry, facts);
        EXPECT_EQ(error, row.error);
        EXPECT_EQ(FieldOf(error), row.field);
        if (row.text != nullptr)
        {
            EXPECT_EQ(RefusalText(error), QString::fromLatin1(row.text));
        }
        else
        {
            EXPECT_FALSE(RefusalText(error).isEmpty());
        }
        // The flag says whether an NVR is being modified. For port_1999 the answers are true when
        // adding and false when modifying; for user_empty both are true, and for good both are
        // false.
        EXPECT_EQ(NvrRefusalMovesFocus(error, false), error != E::None);
        EXPECT_EQ(NvrRefusalMovesFocus(error, true), error != E::None && error != E::PortRange);
    }
}

// The checks of the batch forms: the user name and password alone, the password never trimmed.
TEST(DeviceEntryRulesTest, BatchCredentials)
{
    // These rows hold at most one fault each, so they fix which inputs are refused but not the
    // order of the checks. An empty password and one with a leading blank both pass.
    const struct
    {
        const char* userName;
        const char* password;
        DeviceEntryError error;
    } rows[] = {
        {"", "x", DeviceEntryError::UserEmpty},
        {"a'b", "x", DeviceEntryError::UserQuote},
        {"admin", "x'", DeviceEntryError::PasswordQuote},
        {"admin", " x", DeviceEntryError::None},
        {"admin", "", DeviceEntryError::None},
    };
    for (const auto& row : rows)
    {
        // The std::string in the middle makes this a string concatenation, as two plain character
        // pointers cannot be added. The fourth row is traced as "admin/ x".
        SCOPED_TRACE(row.userName + std::string("/") + row.password);
        EXPECT_EQ(CheckCredentials(QString::fromLatin1(row.userName), QString::fromLatin1(row.password)), row.error);
    }
}
// How a refused login after an add or a modify is told: the client's own refusals whole after the
// name, the device's after "logins failed." (not an inactive device's, which the page lists as such); the import goes
// on unless the device refused the language or the user name and password.
TEST(DeviceEntryRulesTest, LoginRefusalReports)
{
    // Packs an error the way ReportLoginRefusal reads it: module in the top 16 bits, library in
    // the next 16, code in the low 32. For example error(2, 1, 153) is 0x0002000100000099. The
    // cast must come before the shift by 32, since shifting a 32-bit value that far is undefined.
    const auto error = [](uint32_t module, uint32_t library, uint32_t code) {
        return (static_cast<uint64_t>((module << 16) | library) << 32) | code;
    };
    const struct
    {
        const char* name;
        uint64_t error;
        // False for code 250 of library 1 alone, the device that is not activated.
        bool told;
        // Follows the library in these rows: true for library 1, false for library 0. It stays
        // true for not_activated although nothing is told there.
        bool afterLoginsFailed;
        // False where another try with the same data would be refused again: codes 1 and 153 from
        // the device, and the client's 0x80108. A lost connection or a time-out does not stop the
        // import.
        bool importAllowed;
    } rows[] = {
        {"wrong_password", error(2, 1, 1), true, true, false},
        {"user_locked", error(2, 1, 153), true, true, false},
        {"no_connection", error(2, 1, 7), true, true, true},
        {"time_out", error(2, 1, 10), true, true, true},
        {"not_activated", error(2, 1, 250), false, true, true},
        {"other_language", error(2, 0, 0x80108), true, false, false},
        {"not_encoder", error(2, 0, 0x1010A), true, false, true},
        {"device_exists", error(2, 0, 0x1010B), true, false, true},
        {"address_not_resolved", error(2, 0, 0x10102), true, false, true},
        {"not_an_nvr", error(2, 0, 0x50109), true, false, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The report is drawn from the packed number alone, so no device or login is needed to
        // test it.
        const LoginRefusalReport report = ReportLoginRefusal(row.error);
        EXPECT_EQ(report.told, row.told);
        EXPECT_EQ(report.afterLoginsFailed, row.afterLoginsFailed);
        EXPECT_EQ(report.importAllowed, row.importAllowed);
    }
}
}  // namespace

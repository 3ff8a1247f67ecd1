// The add and modify checks as one table: each row changes one thing of a valid entry (or of a
// refused one, to show which check comes first) and names the first refusal and its field.

#include <gtest/gtest.h>

#include <functional>

#include "DeviceEntryRules.h"

namespace {
using namespace KestrelDeviceManage;

DeviceEntry Valid(DeviceRoad road)
{
    DeviceEntry entry;
    entry.road = road;
    entry.ipServer = true;
    entry.nickName = QStringLiteral("gate");
    entry.address = QStringLiteral("127.0.0.1");
    entry.port = 2000;
    entry.deviceId = QStringLiteral("KX-IPC-0001");
    entry.userName = QStringLiteral("admin");
    entry.password = QStringLiteral("Demo12345");
    return entry;
}

enum class Check
{
    Add,
    Modify,
};

struct Row
{
    const char* name;
    Check check;
    DeviceRoad road;
    std::function<void(DeviceEntry&, DeviceEntryFacts&)> change;
    DeviceEntryError error;
    DeviceEntryField field;
};

TEST(DeviceEntryRulesTest, FirstRefusalInCheckOrder)
{
    using E = DeviceEntryError;
    using F = DeviceEntryField;
    using R = DeviceRoad;
    const Row rows[] = {
        {"add_valid", Check::Add, R::Address, [](DeviceEntry&, DeviceEntryFacts&) {}, E::None, F::None},
        {"add_empty_password", Check::Add, R::Address, [](DeviceEntry& e, DeviceEntryFacts&) { e.password.clear(); },
         E::None, F::None},
        {"add_nick_empty_before_all", Check::Add, R::Address,
         [](DeviceEntry& e, DeviceEntryFacts& f) {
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
             e.port = 1999;
             f.addressTaken = true;
         },
         E::AddressTaken, F::Address},
        {"add_port_1999", Check::Add, R::Address, [](DeviceEntry& e, DeviceEntryFacts&) { e.port = 1999; },
         E::PortRange, F::Port},
        {"add_port_before_user", Check::Add, R::Address,
         [](DeviceEntry& e, DeviceEntryFacts&) {
             e.port = 0;
             e.userName.clear();
         },
         E::PortRange, F::Port},
        {"add_busy_is_not_asked", Check::Add, R::Address,
         [](DeviceEntry&, DeviceEntryFacts& f) { f.working = f.broadcasting = f.cloudIdTaken = true; }, E::None,
         F::None},
        {"add_server_ignores_address_and_port", Check::Add, R::Server,
         [](DeviceEntry& e, DeviceEntryFacts& f) {
             e.address = QStringLiteral("'");
             e.port = 0;
             f.addressTaken = true;
         },
         E::None, F::None},
        {"add_ip_server_id_empty", Check::Add, R::Server, [](DeviceEntry& e, DeviceEntryFacts&) { e.deviceId.clear(); },
         E::DeviceIdEmpty, F::DeviceId},
        {"add_ddns_name_empty", Check::Add, R::Server,
         [](DeviceEntry& e, DeviceEntryFacts&) {
             e.ipServer = false;
             e.deviceId.clear();
         },
         E::DomainEmpty, F::DeviceId},
        {"add_user_empty", Check::Add, R::Address, [](DeviceEntry& e, DeviceEntryFacts&) { e.userName.clear(); },
         E::UserEmpty, F::UserName},
        {"add_user_quote_before_password", Check::Add, R::Address,
         [](DeviceEntry& e, DeviceEntryFacts&) {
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
             e.nickName.clear();
             f.working = f.broadcasting = true;
         },
         E::Working, F::None},
        {"modify_broadcasting", Check::Modify, R::Address,
         [](DeviceEntry& e, DeviceEntryFacts& f) {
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
             e.address.clear();
             e.port = 0;
             f.addressTaken = true;
         },
         E::None, F::None},
        {"modify_cloud_id_empty", Check::Modify, R::Cloud,
         [](DeviceEntry& e, DeviceEntryFacts& f) {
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
        DeviceEntry entry = Valid(row.road);
        DeviceEntryFacts facts;
        row.change(entry, facts);
        const DeviceEntryError error =
            row.check == Check::Add ? CheckAddEntry(entry, facts) : CheckModifyEntry(entry, facts);
        EXPECT_EQ(error, row.error);
        EXPECT_EQ(FieldOf(error), row.field);
        EXPECT_EQ(RefusalText(error).isEmpty(), row.error == DeviceEntryError::None);
    }
}
}  // namespace

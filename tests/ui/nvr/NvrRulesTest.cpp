// The NVR page's button rules, the row after removals and the add and modify NVR checks in their
// order, with the field and focus of each refusal.
#include <gtest/gtest.h>

#include <functional>

#include "NvrRules.h"

namespace NvrTest {
namespace {
using KestrelNvr::NvrEntryError;
using KestrelNvr::NvrEntryField;

TEST(NvrRulesTest, PageButtonsFollowTheRightAndTheSelection)
{
    struct Row
    {
        bool right;
        int selected;
        bool add, modify, remove, config, online;
    };
    const Row rows[] = {
        {true, 0, true, false, false, false, true},    {true, 1, true, true, true, true, true},
        {true, 2, true, false, true, false, true},     {false, 0, false, false, false, false, false},
        {false, 1, false, false, false, false, false}, {false, 2, false, false, false, false, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "right " << row.right << ", selected " << row.selected);
        const KestrelNvr::tagNvrPageButtons buttons = KestrelNvr::NvrPageButtons(row.right, row.selected);
        EXPECT_EQ(buttons.add, row.add);
        EXPECT_EQ(buttons.modify, row.modify);
        EXPECT_EQ(buttons.remove, row.remove);
        EXPECT_EQ(buttons.config, row.config);
        EXPECT_EQ(buttons.online, row.online);
    }
}

TEST(NvrRulesTest, RowAfterRemoval)
{
    EXPECT_EQ(KestrelNvr::RowAfterRemoval(1, 3), 2);
    EXPECT_EQ(KestrelNvr::RowAfterRemoval(1, 0), 0);
    EXPECT_EQ(KestrelNvr::RowAfterRemoval(3, -1), 0);
}

TEST(NvrRulesTest, ChecksInTheirOrder)
{
    const KestrelNvr::tagNvrEntry good{false, "Main", "127.0.0.1", 8000, "", "admin", "Demo12345"};
    struct Row
    {
        const char* name;
        std::function<void(KestrelNvr::tagNvrEntry&, KestrelNvr::tagNvrEntryFacts&)> change;
        NvrEntryError error;
        NvrEntryField field;
        const char* text;
    };
    using Entry = KestrelNvr::tagNvrEntry;
    using Facts = KestrelNvr::tagNvrEntryFacts;
    const Row rows[] = {
        {"good", [](Entry&, Facts&) {}, NvrEntryError::None, NvrEntryField::None, ""},
        {"nick_empty",
         [](Entry& e, Facts& f) {
             e.nickName.clear();
             f.nickTaken = true;
         },
         NvrEntryError::NickEmpty, NvrEntryField::NickName, "Nick name cannot be empty."},
        {"nick_taken",
         [](Entry& e, Facts& f) {
             e.address.clear();
             f.nickTaken = true;
         },
         NvrEntryError::NickTaken, NvrEntryField::NickName, "This nick name already exist."},
        {"nick_quote_passes", [](Entry& e, Facts&) { e.nickName = "Ma'in"; }, NvrEntryError::None, NvrEntryField::None,
         ""},
        {"address_empty",
         [](Entry& e, Facts&) {
             e.address.clear();
             e.userName.clear();
         },
         NvrEntryError::AddressEmpty, NvrEntryField::Address, "Address cannot be empty."},
        {"address_quote",
         [](Entry& e, Facts& f) {
             e.address = "127.0.0'.1";
             f.addressTaken = true;
         },
         NvrEntryError::AddressQuote, NvrEntryField::Address, "Address cannot contain the following symbol (')."},
        {"address_taken",
         [](Entry& e, Facts& f) {
             e.port = 1;
             f.addressTaken = true;
         },
         NvrEntryError::NvrExists, NvrEntryField::Address, "This NVR already exist."},
        {"address_taken_ignored_by_private_domain",
         [](Entry& e, Facts& f) {
             e.privateDomain = true;
             e.deviceId = "nvr-main";
             f.addressTaken = true;
         },
         NvrEntryError::None, NvrEntryField::None, ""},
        {"identification_empty",
         [](Entry& e, Facts&) {
             e.privateDomain = true;
             e.userName.clear();
         },
         NvrEntryError::DeviceIdEmpty, NvrEntryField::DeviceId, "Device identification cannot be empty."},
        {"identification_unused_by_address", [](Entry& e, Facts&) { e.deviceId.clear(); }, NvrEntryError::None,
         NvrEntryField::None, ""},
        {"user_empty",
         [](Entry& e, Facts&) {
             e.userName.clear();
             e.port = 0;
         },
         NvrEntryError::UserEmpty, NvrEntryField::UserName, "User name cannot be empty."},
        {"user_quote",
         [](Entry& e, Facts&) {
             e.userName = "ad'min";
             e.password = "'";
         },
         NvrEntryError::UserQuote, NvrEntryField::UserName, "User name cannot contain the following symbol (')."},
        {"password_quote",
         [](Entry& e, Facts&) {
             e.password = "Demo'12345";
             e.port = 1999;
         },
         NvrEntryError::PasswordQuote, NvrEntryField::Password, "Password cannot contain the following symbol (')."},
        {"password_not_ascii", [](Entry& e, Facts&) { e.password = QStringLiteral("D\u00e9mo12345"); },
         NvrEntryError::PasswordAscii, NvrEntryField::Password, nullptr},
        {"password_leading_blank", [](Entry& e, Facts&) { e.password = " Demo12345"; }, NvrEntryError::None,
         NvrEntryField::None, ""},
        {"port_1999", [](Entry& e, Facts&) { e.port = 1999; }, NvrEntryError::PortRange, NvrEntryField::Port,
         "Port No. ranges from 2000 to 65535."},
        {"port_empty", [](Entry& e, Facts&) { e.port = 0; }, NvrEntryError::PortRange, NvrEntryField::Port,
         "Port No. ranges from 2000 to 65535."},
        {"port_2000", [](Entry& e, Facts&) { e.port = 2000; }, NvrEntryError::None, NvrEntryField::None, ""},
        {"port_65535", [](Entry& e, Facts&) { e.port = 65535; }, NvrEntryError::None, NvrEntryField::None, ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Entry entry = good;
        Facts facts;
        row.change(entry, facts);
        const NvrEntryError error = KestrelNvr::CheckNvrEntry(entry, facts);
        EXPECT_EQ(error, row.error);
        EXPECT_EQ(KestrelNvr::FieldOf(error), row.field);
        if (row.text != nullptr)
        {
            EXPECT_EQ(KestrelNvr::RefusalText(error), QString::fromLatin1(row.text));
        }
        else
        {
            EXPECT_FALSE(KestrelNvr::RefusalText(error).isEmpty());
        }
        EXPECT_EQ(KestrelNvr::MovesFocus(error, false), error != NvrEntryError::None);
        EXPECT_EQ(KestrelNvr::MovesFocus(error, true),
                  error != NvrEntryError::None && error != NvrEntryError::PortRange);
    }
}

TEST(NvrRulesTest, BatchCredentials)
{
    EXPECT_EQ(KestrelNvr::CheckNvrCredentials("", "x"), NvrEntryError::UserEmpty);
    EXPECT_EQ(KestrelNvr::CheckNvrCredentials("a'b", "x"), NvrEntryError::UserQuote);
    EXPECT_EQ(KestrelNvr::CheckNvrCredentials("admin", "x'"), NvrEntryError::PasswordQuote);
    EXPECT_EQ(KestrelNvr::CheckNvrCredentials("admin", " x"), NvrEntryError::None);
}
}  // namespace
}  // namespace NvrTest

TEST(NvrRulesTest, DeviceTypeByName)
{
    const struct
    {
        unsigned type;
        const char* shown;
    } rows[] = {
        {202, "PCNVR Server"},  // the NVR server type every NVR of the page has
        {65000, "65000"},       // unknown to the table: the number
        {70000, "70000"},       // out of the type's range
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(KestrelNvr::DeviceTypeText(row.type), QString::fromLatin1(row.shown)) << row.type;
    }
}

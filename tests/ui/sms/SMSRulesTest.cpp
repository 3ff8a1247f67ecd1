// The checks of the server dialogs as tables: the add and modify entries and the port settings.
#include <gtest/gtest.h>

#include <QSet>
#include <QString>

#include "SMSRules.h"

namespace {
using KestrelSMS::SMSEntryError;
using KestrelSMS::SMSPortError;

// A client with the server "Relay" at 127.0.0.1 (port 8554); every lookup is counted.
struct CountingLookups
{
    QSet<QString> names{QStringLiteral("Relay")};
    QSet<QString> addresses{QStringLiteral("127.0.0.1")};
    // Counts name and address lookups together.
    int asked = 0;

    // The lambdas hold a pointer to this object, so it must outlive the lookups it returns. The
    // tests keep it in a local variable for the whole check.
    KestrelSMS::SMSLookups Lookups()
    {
        KestrelSMS::SMSLookups lookups;
        lookups.nameTaken = [this](const QString& name) {
            ++asked;
            // The comparison is exact, so "relay" is free although "Relay" is listed.
            return names.contains(name);
        };
        lookups.addressTaken = [this](const QString& address) {
            ++asked;
            return addresses.contains(address);
        };
        return lookups;
    }
};

// All fields are the raw texts a user would type; name just labels the case in a failure message.
struct EntryCase
{
    const char* name;
    const char* nick;
    const char* ip;
    const char* port;
    SMSEntryError expected;
};

TEST(SMSRules, AddChecksInOrder)
{
    // The cases pin the order as well as the limits. "name_taken_first" breaks three rules at
    // once, with a taken name, an empty address and port 1, and must report the name. The expected
    // name errors are the Nick ones; the modify check uses NameEmpty and NameTaken for the same
    // faults.
    const EntryCase cases[] = {
        {"passes", "Second", "127.0.0.2", "554", SMSEntryError::None},
        {"highest_port", "Second", "127.0.0.2", "65535", SMSEntryError::None},
        {"blanks_around", "  Second ", " 127.0.0.2 ", " 8554 ", SMSEntryError::None},
        {"name_differs_in_case", "relay", "127.0.0.2", "554", SMSEntryError::None},
        {"port_553", "Second", "127.0.0.2", "553", SMSEntryError::PortRange},
        {"port_empty", "Second", "127.0.0.2", "", SMSEntryError::PortRange},
        {"port_not_a_number", "Second", "127.0.0.2", "55x", SMSEntryError::PortRange},
        {"name_empty", "", "127.0.0.2", "554", SMSEntryError::NickEmpty},
        {"name_blanks", "   ", "127.0.0.2", "554", SMSEntryError::NickEmpty},
        {"name_taken_first", "Relay", "", "1", SMSEntryError::NickTaken},
        {"ip_empty", "Second", "", "554", SMSEntryError::AddressEmpty},
        {"ip_last_part_0", "Second", "192.168.1.0", "554", SMSEntryError::AddressInvalid},
        {"ip_not_dotted", "Second", "relay.local", "554", SMSEntryError::AddressInvalid},
        {"ip_listed_other_port", "Second", "127.0.0.1", "9554", SMSEntryError::AddressTaken},
    };
    for (const EntryCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CountingLookups core;
        // ReadEntry is part of what is tested: the blanks in " 8554 " and "  Second " have to be
        // gone before the checks see them.
        const KestrelSMS::SMSEntry entry =
            KestrelSMS::ReadEntry(QString::fromUtf8(c.nick), QString::fromUtf8(c.ip), QString::fromUtf8(c.port));
        EXPECT_EQ(KestrelSMS::CheckAddEntry(entry, core.Lookups()), c.expected);
    }
}

struct ModifyCase
{
    const char* name;
    const char* nick;
    const char* ip;
    const char* port;
    SMSEntryError expected;
    // The exact number of lookups the check may make. 0 means it was decided without asking the
    // client, 1 that just the changed name or address was asked about.
    int lookups;
};

// The server modified is "Mine" at the stored address "relay.local", which is not dotted IPv4.
TEST(SMSRules, ModifyLooksUpOnlyWhatChanged)
{
    // The stored "relay.local" would be refused as a new address, as the add table shows, but
    // passes here because it is unchanged. The port is checked even when name and address stay the
    // same, as the 553 case shows. "new_ip_invalid" expects 0 lookups: the form of an address is
    // tested before the client is asked.
    const ModifyCase cases[] = {
        {"unchanged_name_and_address", "Mine", "relay.local", "9554", SMSEntryError::None, 0},
        {"unchanged_port_553", "Mine", "relay.local", "553", SMSEntryError::PortRange, 0},
        {"name_empty", " ", "relay.local", "554", SMSEntryError::NameEmpty, 0},
        {"new_name_taken", "Relay", "relay.local", "554", SMSEntryError::NameTaken, 1},
        {"new_name_free", "Other", "relay.local", "554", SMSEntryError::None, 1},
        {"ip_empty", "Mine", "", "554", SMSEntryError::AddressEmpty, 0},
        {"new_ip_invalid", "Mine", "192.168.1.0", "554", SMSEntryError::AddressInvalid, 0},
        {"new_ip_taken", "Mine", "127.0.0.1", "554", SMSEntryError::AddressTaken, 1},
        {"new_ip_free", "Mine", "127.0.0.3", "65535", SMSEntryError::None, 1},
    };
    for (const ModifyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the count starts at 0.
        CountingLookups core;
        const KestrelSMS::SMSEntry entry =
            KestrelSMS::ReadEntry(QString::fromUtf8(c.nick), QString::fromUtf8(c.ip), QString::fromUtf8(c.port));
        // The second and third arguments are the stored name and address that the entry is
        // compared with to find out what changed.
        EXPECT_EQ(
            KestrelSMS::CheckModifyEntry(entry, QStringLiteral("Mine"), QStringLiteral("relay.local"), core.Lookups()),
            c.expected);
        EXPECT_EQ(core.asked, c.lookups);
    }
}

TEST(SMSRules, RefusalsPointAtTheirFields)
{
    using KestrelSMS::SMSEntryField;
    EXPECT_EQ(KestrelSMS::FieldOf(SMSEntryError::NickTaken), SMSEntryField::Name);
    EXPECT_EQ(KestrelSMS::FieldOf(SMSEntryError::NameEmpty), SMSEntryField::Name);
    EXPECT_EQ(KestrelSMS::FieldOf(SMSEntryError::AddressTaken), SMSEntryField::Address);
    EXPECT_EQ(KestrelSMS::FieldOf(SMSEntryError::PortRange), SMSEntryField::Port);
    EXPECT_EQ(KestrelSMS::FieldOf(SMSEntryError::None), SMSEntryField::None);
    EXPECT_EQ(KestrelSMS::RefusalText(SMSEntryError::AddressInvalid), QStringLiteral("IP Address is not correct."));
    // The add and modify checks have separate errors for a taken name because their texts differ:
    // "nick name" here, "name" below.
    EXPECT_EQ(KestrelSMS::RefusalText(SMSEntryError::NickTaken), QStringLiteral("This nick name already exist."));
    EXPECT_EQ(KestrelSMS::RefusalText(SMSEntryError::NameTaken), QStringLiteral("This name already exist."));
}

// The upper limit stands before the lower one, as in CheckPorts. All three are plain ints, so
// swapped values would still compile.
struct PortCase
{
    const char* name;
    int listen;
    int upper;
    int lower;
    SMSPortError expected;
};

TEST(SMSRules, PortChecksInOrder)
{
    // The pool width is upper minus lower: 1200 - 1000 = 200 passes, 1199 - 1000 = 199 is too
    // narrow. Equal limits count as a wrong order, not as a narrow pool. "pool_upside_down" also
    // has the bad listen port 553 and still expects PoolOrder, so the order of the limits is
    // checked before the listen port.
    const PortCase cases[] = {
        {"pool_200_wide", 8554, 1200, 1000, SMSPortError::None},
        {"listen_554", 554, 1200, 1000, SMSPortError::None},
        {"pool_199_wide", 8554, 1199, 1000, SMSPortError::PoolNarrow},
        {"pool_limits_equal", 8554, 1000, 1000, SMSPortError::PoolOrder},
        {"pool_upside_down", 553, 1000, 1200, SMSPortError::PoolOrder},
        {"listen_553", 553, 1200, 1000, SMSPortError::ListenRange},
        {"listen_private", 11119, 1200, 1000, SMSPortError::ListenPrivate},
    };
    for (const PortCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The last argument is a port the listen port may not equal. 11119 lies inside the allowed
        // range, so "listen_private" is refused for that match alone.
        EXPECT_EQ(KestrelSMS::CheckPorts(c.listen, c.upper, c.lower, 11119), c.expected);
    }
    EXPECT_EQ(KestrelSMS::RefusalText(SMSPortError::PoolNarrow),
              QStringLiteral("PortPool interval can not be less than 200."));
    EXPECT_EQ(KestrelSMS::RefusalText(SMSPortError::PoolOrder), QStringLiteral("Save port pool parameters failed!"));
}
}  // namespace

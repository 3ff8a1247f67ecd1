/*
 * Checks the toolkit's text input checks and address conversions against tables of accepted and
 * refused texts. Most tests hand a check function and its rows to one shared runner, which turns
 * each UTF-8 row into a QString and compares the answer; tests that compare two checks, converted
 * texts or month and day numbers state their expectations directly. The net mask test also
 * computes its accepted masks from prefix lengths. The last test calls four of the checks from
 * several threads together, which needs them to be free of unguarded shared state.
 */
#include <gtest/gtest.h>

#include <QString>

#include <atomic>
#include <thread>
#include <vector>

#include "InputCheck.h"

namespace {
// One row of a table: the name appears only in the failure message, and the text is read as UTF-8,
// so a character outside ASCII has to be written as its UTF-8 bytes.
struct CheckCase
{
    const char* name;
    const char* text;
    bool expected;
};

using Check = bool (*)(const QString&);

// Takes the check as a plain function pointer, so a check with another signature needs its own
// loop. A failing row does not stop the table: EXPECT_EQ notes it with the check and row name, and
// the following rows still run.
void RunTable(Check check, const char* checkName, std::initializer_list<CheckCase> cases)
{
    for (const CheckCase& row : cases)
    {
        EXPECT_EQ(check(QString::fromUtf8(row.text)), row.expected)
            << checkName << " row " << row.name << ": \"" << row.text << "\"";
    }
}

TEST(ToolkitInputCheck, ParseIp4)
{
    RunTable(qKestrel::ParseIp4, "ParseIp4",
             {
                 {"plain", "192.168.1.10", true},
                 {"last_part_zero", "192.168.1.0", false},
                 {"first_part_zero", "0.1.2.3", true},
                 {"leading_zeros", "01.002.003.004", true},
                 {"three_parts", "1.2.3", false},
                 {"five_parts", "1.2.3.4.5", false},
                 {"part_above_255", "256.1.1.1", false},
                 {"last_part_255", "1.1.1.255", true},
                 {"empty_part", "1..2.3", false},
                 {"empty", "", false},
                 {"leading_blank", " 10.0.0.1", false},
                 {"trailing_blank", "10.0.0.1 ", false},
                 {"inner_blank", "10. 0.0.1", false},
                 {"plus_sign", "+10.0.0.1", false},
                 {"minus_sign", "10.-0.0.1", false},
                 {"hex_part", "0x10.0.0.1", false},
                 {"letters", "a.b.c.d", false},
                 {"overflowing_part", "99999999999.1.1.1", false},
                 {"arabic_indic_digits", "\xd9\xa1.1.1.1", false},
             });
}

// Narrower than ParseIp4 at the first part: 0 is refused here, and so is 224, where multicast
// begins, while 223 still passes. Loopback counts as available.
TEST(ToolkitInputCheck, IsAvailableIpv4)
{
    RunTable(qKestrel::IsAvailableIpv4, "IsAvailableIpv4",
             {
                 {"first_part_zero", "0.1.1.1", false},
                 {"loopback", "127.0.0.1", true},
                 {"top_unicast", "223.255.255.254", true},
                 {"multicast", "224.0.0.1", false},
                 {"not_an_address", "1.2.3", false},
                 {"last_part_zero", "10.0.0.0", false},
                 {"leading_blank", " 10.0.0.1", false},
             });
}

// Without a double colon exactly eight groups are needed, and the double colon may stand only
// once. Groups are judged by value and not by digit count: 00001 has five digits but is 1 and
// passes, while 1FFFF is above FFFF and fails. An embedded IPv4 address has to come last and
// follows the ParseIp4 rule that its last part is not 0.
TEST(ToolkitInputCheck, ParseIpv6)
{
    RunTable(qKestrel::ParseIpv6, "ParseIpv6",
             {
                 {"bare_double_colon", "::", true},
                 {"loopback", "::1", true},
                 {"zone", "fe80::1%en0", true},
                 {"full", "1:2:3:4:5:6:7:8", true},
                 {"trailing_double_colon", "1::", true},
                 {"seven_groups", "1:2:3:4:5:6:7", false},
                 {"nine_groups", "1:2:3:4:5:6:7:8:9", false},
                 {"embedded_ipv4", "::ffff:1.2.3.4", true},
                 {"embedded_ipv4_last_zero", "::ffff:1.2.3.0", false},
                 {"embedded_ipv4_not_last", "1.2.3.4::1", false},
                 {"two_double_colons", "1::2::3", false},
                 {"triple_colon", "1:::2", false},
                 {"single_leading_colon", ":1:2:3:4:5:6:7", false},
                 {"single_trailing_colon", "1:2:3:4:5:6:7:", false},
                 {"group_with_leading_zeros", "00001::1", true},
                 {"group_too_large", "1FFFF::1", false},
                 {"upper_and_lower_case", "FE80::abCD", true},
                 {"hex_prefix", "0x1::1", false},
                 {"plus_sign", "+1::1", false},
                 {"leading_blank", " ::1", false},
                 {"blank_in_group", "1:: 2", false},
                 {"letters_beyond_f", "g::1", false},
                 {"too_few_parts", "1:2", false},
                 {"empty", "", false},
             });
}

// An address followed by other text is refused by both checks: a multicast address with trailing
// garbage is not an address, and letting it pass would store a text that no device can use.
TEST(ToolkitInputCheck, MulticastChecks)
{
    RunTable(qKestrel::ParseIpv4Multicast, "ParseIpv4Multicast",
             {
                 {"lowest", "224.0.0.1", true},
                 {"highest", "239.255.255.255", true},
                 {"above_range", "240.0.0.1", false},
                 {"below_range", "223.1.1.1", false},
                 {"part_too_large", "224.256.1.1", false},
                 {"trailing_letters", "224.1.1.1abc", false},
                 {"trailing_part", "224.1.1.1.5", false},
                 {"leading_text", "x224.1.1.1", false},
                 {"leading_blank", " 224.1.1.1", false},
                 {"plus_sign", "+224.1.1.1", false},
                 {"overflowing_number", "224.1.1.99999999999", false},
                 {"ipv6", "ff02::1", false},
             });
    // The two families are treated differently: an IPv4 text has to lie in the multicast range,
    // while an IPv6 text passes once it is well formed, as the link-local fe80::1 and the loopback
    // ::1 show.
    RunTable(qKestrel::IsMulticast, "IsMulticast",
             {
                 {"ipv4_multicast", "224.0.0.1", true},
                 {"ipv4_unicast", "10.0.0.1", false},
                 {"any_ipv6", "fe80::1", true},
                 {"ipv6_loopback", "::1", true},
                 {"trailing_letters", "224.1.1.1abc", false},
                 {"garbage", "hello", false},
             });
    EXPECT_TRUE(qKestrel::ParseIpv6Multicast(QStringLiteral("::1")));
    EXPECT_FALSE(qKestrel::ParseIpv6Multicast(QStringLiteral("1:2")));
}

TEST(ToolkitInputCheck, IsNetMask)
{
    std::vector<QString> masks;
    // Prefix lengths 0 to 30 are the accepted masks; 31 and 32 are refused in the table below.
    for (int length = 0; length <= 30; ++length)
    {
        // Length 0 is a case of its own because shifting a 32-bit value by 32 is undefined in C++.
        // Length 20 shifts by 12 and gives FFFFF000, which is written as 255.255.240.0.
        const quint32 bits = length == 0 ? 0u : ~quint32(0) << (32 - length);
        masks.push_back(QStringLiteral("%1.%2.%3.%4")
                            .arg(bits >> 24)
                            .arg((bits >> 16) & 0xFF)
                            .arg((bits >> 8) & 0xFF)
                            .arg(bits & 0xFF));
    }
    for (const QString& mask : masks)
    {
        EXPECT_TRUE(qKestrel::IsNetMask(mask)) << mask.toStdString();
    }
    RunTable(qKestrel::IsNetMask, "IsNetMask",
             {
                 {"prefix_31", "255.255.255.254", false},
                 {"prefix_32", "255.255.255.255", false},
                 {"not_contiguous", "255.0.255.0", false},
                 {"leading_zeros", "255.255.255.00", false},
                 {"trailing_text", "255.255.255.0x", false},
                 {"leading_text", "x255.255.255.0", false},
                 {"three_parts", "255.255.255", false},
                 {"empty", "", false},
             });
}

// Only six pairs of hex digits joined by colons pass, in either case. The all-zero address is
// accepted, so the check judges the form alone.
TEST(ToolkitInputCheck, ParseMacAddress)
{
    RunTable(qKestrel::ParseMacAddress, "ParseMacAddress",
             {
                 {"mixed_case", "00:1a:2B:3c:4D:5e", true},
                 {"all_zero", "00:00:00:00:00:00", true},
                 {"hyphens", "00-1a-2B-3c-4D-5e", false},
                 {"dots", "001a.2B3c.4D5e", false},
                 {"bare_digits", "001a2B3c4D5e", false},
                 {"five_pairs", "00:1a:2B:3c:4D", false},
                 {"seven_pairs", "00:1a:2B:3c:4D:5e:6f", false},
                 {"not_hex", "00:1a:2B:3c:4D:5g", false},
                 {"trailing_blank", "00:1a:2B:3c:4D:5e ", false},
             });
}

TEST(ToolkitInputCheck, IsInputValid)
{
    // Two expected answers for each text, since both checks run on the same rows. They part only
    // at the apostrophe, which IsInputValid refuses and IsInputValidV2 accepts.
    struct Row
    {
        const char* name;
        const char* text;
        bool valid;
        bool validV2;
    };
    const Row rows[] = {
        {"empty", "", true, true},
        {"blanks", "front door camera", true, true},
        {"apostrophe", "Bob's camera", false, true},
        {"colon", "cam:1", false, false},
        {"vertical_bar", "a|b", false, false},
        {"backslash", "a\\b", false, false},
        {"slash", "a/b", false, false},
        {"asterisk", "a*", false, false},
        {"question_mark", "a?", false, false},
        {"double_quote", "\"a\"", false, false},
        {"angle_brackets", "<a>", false, false},
        {"chinese", "\xe5\x89\x8d\xe9\x97\xa8", true, true},
        {"regex_meta_not_refused", "a.b+(c)[d]", true, true},
    };
    for (const Row& row : rows)
    {
        const QString text = QString::fromUtf8(row.text);
        EXPECT_EQ(qKestrel::IsInputValid(text), row.valid) << row.name;
        EXPECT_EQ(qKestrel::IsInputValidV2(text), row.validV2) << row.name;
    }
}

TEST(ToolkitInputCheck, AddressTextConversions)
{
    EXPECT_EQ(qKestrel::IPToFullString(QStringLiteral("10.1.20.3")), QStringLiteral("010.001.020.003"));
    // A text ParseIp4 refuses gives a null string, here because of the last part 0 and below
    // because of the leading blank.
    EXPECT_TRUE(qKestrel::IPToFullString(QStringLiteral("10.1.20.0")).isNull());
    EXPECT_TRUE(qKestrel::IPToFullString(QStringLiteral(" 10.1.20.3")).isNull());
    // The way back drops the padding but keeps a part that is all zeros as a single 0, so 000
    // becomes 0 and not an empty part.
    EXPECT_EQ(qKestrel::FullStringToIP(QStringLiteral("010.001.000.003")), QStringLiteral("10.1.0.3"));
    // A text without four parts comes back unchanged instead of null, unlike in the other
    // direction.
    EXPECT_EQ(qKestrel::FullStringToIP(QStringLiteral("1.2.3")), QStringLiteral("1.2.3"));
    EXPECT_EQ(qKestrel::FullStringToIP(qKestrel::IPToFullString(QStringLiteral("192.168.0.1"))),
              QStringLiteral("192.168.0.1"));
}

TEST(ToolkitInputCheck, ParseUrlAndMonth)
{
    EXPECT_EQ(qKestrel::ParseUrl(QStringLiteral("abc")), QStringLiteral("\"abc\""));
    EXPECT_EQ(qKestrel::ParseUrl(QStringLiteral("a&quot;b")), QStringLiteral("\"a\"b\""));
    // A percent sign with a digit in the text has to survive: it would be lost if the result were
    // used as a pattern for QString::arg.
    EXPECT_EQ(qKestrel::ParseUrl(QStringLiteral("100%1")), QStringLiteral("\"100%1\""));

    // No year is passed, so 29 February is accepted for any year.
    EXPECT_TRUE(qKestrel::ParseMonthValid(2, 29));
    EXPECT_FALSE(qKestrel::ParseMonthValid(2, 30));
    EXPECT_FALSE(qKestrel::ParseMonthValid(2, 31));
    EXPECT_FALSE(qKestrel::ParseMonthValid(4, 31));
    EXPECT_FALSE(qKestrel::ParseMonthValid(11, 31));
    EXPECT_TRUE(qKestrel::ParseMonthValid(12, 31));
    // The month itself is not bounded: 13 passes with day 31, so a caller cannot rely on this
    // check for the range 1 to 12.
    EXPECT_TRUE(qKestrel::ParseMonthValid(13, 31));
}

TEST(ToolkitInputCheck, ChecksRunOnManyThreadsAtOnce)
{
    std::vector<std::thread> threads;
    // The threads only count, and the one expectation runs on the main thread after they have
    // ended.
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back([&failures] {
            for (int i = 0; i < 500; ++i)
            {
                // The last condition is not negated, because 1::2::3 has to be refused. A round
                // adds at most one failure, however many of its four checks go wrong.
                if (!qKestrel::IsNetMask(QStringLiteral("255.255.0.0")) ||
                    !qKestrel::ParseMacAddress(QStringLiteral("00:11:22:33:44:55")) ||
                    !qKestrel::ParseIpv4Multicast(QStringLiteral("230.1.2.3")) ||
                    qKestrel::ParseIpv6(QStringLiteral("1::2::3")))
                {
                    ++failures;
                }
            }
        });
    }
    // Joining comes before the count is read and before it goes out of scope, since the threads
    // hold it by reference. Destroying a thread that is still joinable would end the program.
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(failures.load(), 0);
}
}  // namespace

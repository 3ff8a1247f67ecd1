/*
 * Rates pairs of user name and password through GetEnCryptLevel and compares the result with a
 * table of expected levels from 0 to 3. One parameterised test runs for each row, and the row's
 * name becomes the test's name.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "EncryptLevel.h"

namespace {
struct StrengthCase
{
    const char* name;
    const char* user;
    const char* password;
    int level;
};

// Has to share the namespace of StrengthCase, where GoogleTest looks it up to print the row.
void PrintTo(const StrengthCase& row, std::ostream* out)
{
    *out << row.name;
}

class EncryptLevelTest : public ::testing::TestWithParam<StrengthCase>
{
};

TEST_P(EncryptLevelTest, RatesPassword)
{
    const StrengthCase& row = GetParam();
    EXPECT_EQ(row.level, Kestrel::EncryptLevel::GetEnCryptLevel(row.user, row.password)) << row.password;
}

// Seven characters rate 0 even with all four classes, and so does a single class. Letters of one
// case with digits give 1, the other pairs shown give 2, and three or more classes give 3.
// "abcDEF12" would earn 3 but drops to 0 when it equals the user name or its reverse.
INSTANTIATE_TEST_SUITE_P(Strength, EncryptLevelTest,
                         ::testing::Values(StrengthCase{"seven_characters_of_every_class", "u", "aB3$xY9", 0},
                                           StrengthCase{"lower_only", "u", "abcdefgh", 0},
                                           StrengthCase{"lower_and_digits", "u", "abcd1234", 1},
                                           StrengthCase{"upper_and_digits", "u", "ABCD1234", 1},
                                           StrengthCase{"lower_and_special", "u", "abcd!@#$", 2},
                                           StrengthCase{"lower_and_upper", "u", "abcdEFGH", 2},
                                           StrengthCase{"digits_and_special", "u", "1234!@#$", 2},
                                           StrengthCase{"lower_upper_digits", "u", "abcDEF12", 3},
                                           StrengthCase{"all_four_classes", "u", "abC1!xyz", 3},
                                           StrengthCase{"equal_to_user_name", "abcDEF12", "abcDEF12", 0},
                                           StrengthCase{"user_name_reversed", "21FEDcba", "abcDEF12", 0},
                                           StrengthCase{"high_bytes_are_special", "u", "abcd\xb0\xa1\xb0\xa1", 2}),
                         [](const ::testing::TestParamInfo<StrengthCase>& info) {
                             return std::string(info.param.name);
                         });
}  // namespace

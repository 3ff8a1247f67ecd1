// The log type and sub-type names: the rows of each log type in number order, a refill that does
// not double the rows, and the numbers without a name.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <vector>

#include "LogTypeModel.h"

namespace {
// Collects the Qt::UserRole number of each row in row order, so comparing the result checks the
// order, the count and any doubled rows at once.
std::vector<int> Numbers(const CLogSubTypeModel& model)
{
    std::vector<int> numbers;
    for (int row = 0; row < model.rowCount(); ++row)
    {
        numbers.push_back(model.index(row, 0).data(Qt::UserRole).toInt());
    }
    return numbers;
}

TEST(LogTypeModelTest, TypeRowsEqualTheirNumbers)
{
    CLogTypeModel model;
    const QStringList names{"Alarm Log", "Operation Log", "System Log"};
    ASSERT_EQ(model.rowCount(), 3);
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ(model.index(row, 0).data(Qt::UserRole).toInt(), row);
        EXPECT_EQ(model.index(row, 0).data().toString(), names[row]);
    }
    // 3 is one past the last row's number, 2, so it has no name.
    EXPECT_TRUE(CLogTypeModel::GetLogName(static_cast<CLogTypeModel::LogType>(3)).isEmpty());
}

// One log type with its expected rows; first and last are the texts of the end rows, null when the
// type has no rows.
struct SubTypeCase
{
    int logType;
    std::vector<int> numbers;
    const char* first;
    const char* last;
};

TEST(LogTypeModelTest, SubTypesOfEachLogInNumberOrder)
{
    const SubTypeCase cases[] = {
        {0,
         {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 901, 904, 1001, 1101, 1102, 1201, 1202},
         "All",
         "Audio Mutation Alarm"},
        {1, {-1, 0, 1, 2, 3, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 21}, "All", "Device Setalarm"},
        {2, {-1, 0, 1, 2, 3}, "All", "UnLock"},
        {3, {}, nullptr, nullptr},
    };
    CLogSubTypeModel model;
    // Checked before any OnLogTypeChanged call, so these rows come from construction alone.
    EXPECT_EQ(Numbers(model), cases[0].numbers) << "a new model lists the alarm sub-types";
    // One model serves all cases, so rows left from the previous type would show up; type 3 must
    // empty the five rows of type 2.
    for (const SubTypeCase& c : cases)
    {
        // Twice: a refill replaces the rows.
        for (int round = 0; round < 2; ++round)
        {
            model.OnLogTypeChanged(c.logType);
            ASSERT_EQ(Numbers(model), c.numbers) << "log type " << c.logType << ", round " << round;
        }
        // Type 3 has no rows, hence no end rows to read.
        if (c.first != nullptr)
        {
            EXPECT_EQ(model.index(0, 0).data().toString(), QString::fromLatin1(c.first));
            const QModelIndex last = model.index(model.rowCount() - 1, 0);
            EXPECT_EQ(last.data().toString(), QString::fromLatin1(c.last));
            EXPECT_EQ(last.data(Qt::ToolTipRole).toString(), QString::fromLatin1(c.last));
        }
    }
    // 11 falls in the gap between 10 and 901, as 4 below does between 3 and 5.
    EXPECT_TRUE(model.GetAlarmLogSubName(11).isEmpty());
    EXPECT_TRUE(model.GetOperationLogSubName(4).isEmpty());
    // The model was last filled for type 3, yet the name is found.
    EXPECT_EQ(model.GetSystemLogSubName(2), QStringLiteral("Lock"));
    EXPECT_TRUE(model.GetLogSubName(3, -1).isEmpty());
}
}  // namespace

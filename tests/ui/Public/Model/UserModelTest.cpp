#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include <string>
#include <vector>

#include "ModelRoles.h"
#include "ModelTestSupport.h"
#include "Singleton.h"
#include "UiCoreFixture.h"
#include "UserMgr.h"
#include "UserModel.h"

namespace {
using namespace Kestrel;

CUserMgr* Users()
{
    return CSingleton<CUserMgr>::Instance();
}

struct Row
{
    QString number;
    QString name;
    QVariant key;
    QString type;
};

// Two administrators and three operators beside the super user "admin".
class UserModelTest : public KestrelUiTest::CCoreTest
{
protected:
    void SetUp() override
    {
        KestrelUiTest::CCoreTest::SetUp();
        for (const char* name : {"boss1", "boss2"})
        {
            ASSERT_NE(m_core.AddUser(name, 1), nullptr) << name;
        }
        for (const char* name : {"op1", "op2", "op3"})
        {
            ASSERT_NE(m_core.AddUser(name, 2), nullptr) << name;
        }
    }
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices.clear();
        return options;
    }

    static std::vector<Row> Rows(const UserModel& model)
    {
        std::vector<Row> rows;
        for (int row = 0; row < model.rowCount(); ++row)
        {
            rows.push_back(Row{model.index(row, 0).data().toString(), model.index(row, 1).data().toString(),
                               model.index(row, 1).data(qKestrel::kUserKeyRole),
                               model.index(row, 2).data().toString()});
        }
        return rows;
    }
    static QStringList Names(const UserModel& model)
    {
        QStringList names;
        for (const Row& row : Rows(model))
        {
            names << row.name;
        }
        return names;
    }
    static unsigned Key(const char* name) { return Users()->FindUserByName(name)->GetLSH(); }
};

TEST_F(UserModelTest, TheSuperAdministratorSeesEveryUserBelowAllUser)
{
    UserModel model;
    ModelTest::CModelChecker checker(&model);
    ASSERT_EQ(model.columnCount(), 3);
    const char* labels[] = {"No.", "User Name", "Type"};
    for (int column = 0; column < 3; ++column)
    {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), QString::fromLatin1(labels[column]));
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    }
    const std::vector<Row> rows = Rows(model);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].number, QStringLiteral("0"));
    EXPECT_EQ(rows[0].name, QStringLiteral("All User"));
    EXPECT_EQ(rows[0].key.toInt(), -1);
    EXPECT_TRUE(rows[0].type.isEmpty());
    const char* names[] = {"admin", "boss1", "boss2", "op1", "op2", "op3"};
    const char* types[] = {"SuperUser", "Administrator", "Administrator", "Operator", "Operator", "Operator"};
    for (size_t i = 0; i < 6; ++i)
    {
        EXPECT_EQ(rows[i + 1].number, QString::number(i + 1));
        EXPECT_EQ(rows[i + 1].name, QString::fromLatin1(names[i]));
        EXPECT_EQ(rows[i + 1].key.toUInt(), Key(names[i]));
        EXPECT_EQ(rows[i + 1].type, QString::fromLatin1(types[i]));
    }
    for (int column = 0; column < 3; ++column)
    {
        EXPECT_FALSE(model.flags(model.index(1, column)) & Qt::ItemIsEditable);
    }

    // Reloading rebuilds instead of appending.
    model.Reload();
    EXPECT_EQ(model.rowCount(), 7);
    EXPECT_TRUE(checker.Failures().isEmpty()) << checker.Failures().join('\n').toStdString();
}

TEST_F(UserModelTest, EachLevelSeesWhatItMay)
{
    struct Case
    {
        const char* login;
        QStringList names;
        QStringList numbers;
    };
    const Case cases[] = {
        {"boss1", {"All User", "boss1", "op1", "op2", "op3"}, {"0", "1", "2", "3", "4"}},
        {"boss2", {"All User", "boss2", "op1", "op2", "op3"}, {"0", "1", "2", "3", "4"}},
        {"op2", {"op2"}, {"1"}},
    };
    UserModel model;
    for (const Case& c : cases)
    {
        ASSERT_TRUE(m_core.LoginAs(c.login)) << c.login;
        model.Reload();
        EXPECT_EQ(Names(model), c.names) << c.login;
        QStringList numbers;
        for (const Row& row : Rows(model))
        {
            numbers << row.number;
        }
        EXPECT_EQ(numbers, c.numbers) << c.login;
    }
    const std::vector<Row> rows = Rows(model);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].key.toUInt(), Key("op2"));
    EXPECT_EQ(rows[0].type, QStringLiteral("Operator"));
}

TEST_F(UserModelTest, NobodyLoggedInShowsNoUsers)
{
    m_core.LogoutUser();
    tagUserData none;
    ASSERT_FALSE(Users()->GetCurrentUserData(none));
    UserModel model;
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 3);
}

TEST_F(UserModelTest, AddAndModifyPatchOneRow)
{
    ASSERT_TRUE(m_core.LoginAs("boss1"));
    UserModel model;
    ASSERT_EQ(model.rowCount(), 5);
    ASSERT_NE(m_core.AddUser("op4", 2), nullptr);
    model.AddUser(Users()->FindUserByName("op4"));
    ASSERT_EQ(model.rowCount(), 6);
    EXPECT_EQ(model.index(5, 0).data().toString(), QStringLiteral("5"));
    EXPECT_EQ(model.index(5, 1).data().toString(), QStringLiteral("op4"));
    EXPECT_EQ(model.index(5, 1).data(qKestrel::kUserKeyRole).toUInt(), Key("op4"));
    EXPECT_EQ(model.index(5, 2).data().toString(), QStringLiteral("Operator"));

    // A user the administrator does not see stays out of the list.
    const QStringList before = Names(model);
    CUser* other = Users()->FindUserByName("boss2");
    ASSERT_TRUE(other->SetName("boss2b"));
    model.ModifyUser(other);
    EXPECT_EQ(Names(model), before);

    CUser* shown = Users()->FindUserByName("op1");
    ASSERT_TRUE(shown->SetName("op1b"));
    model.ModifyUser(shown);
    EXPECT_EQ(model.index(2, 1).data().toString(), QStringLiteral("op1b"));
    EXPECT_EQ(model.index(2, 2).data().toString(), QStringLiteral("Operator"));
    EXPECT_EQ(model.index(2, 0).data().toString(), QStringLiteral("2"));
}

TEST_F(UserModelTest, AUserAddedAfterAllUserAndThreeUsersIsNumberFour)
{
    ASSERT_TRUE(Users()->UnregisterUser("op3"));
    ASSERT_TRUE(m_core.LoginAs("boss1"));
    UserModel model;
    ASSERT_EQ(Names(model), (QStringList{"All User", "boss1", "op1", "op2"}));
    ASSERT_NE(m_core.AddUser("op5", 2), nullptr);
    model.AddUser(Users()->FindUserByName("op5"));
    EXPECT_EQ(model.index(4, 0).data().toString(), QStringLiteral("4"));
}
}  // namespace

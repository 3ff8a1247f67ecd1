/*
 * Checks users, logins and permissions through the user manager singleton, and compares what it
 * holds in memory with the TInfo_User and TInfo_UserPermission rows. Most tests begin with
 * MakeThreeUsers, which leaves the super administrator logged in, since registering others needs a
 * login of a higher level. Unloading and loading the manager shows what was stored, and also ends
 * the login. Some tests write rows directly through the data classes to build states that the
 * manager itself would refuse. The last test reads the current user from a second thread while
 * logins change it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "Error.h"
#include "StringResource.h"
#include "UserDataProcess.h"
#include "UserMgr.h"

namespace {
using namespace Kestrel;

// Stands for "no key" in permissions that belong to no single camera or device, and is also the
// start value of the user numbers below.
const unsigned kNone = CUser::s_uNoneParam;

// Lets the tests write permission types as plain numbers, as they stand in the PermissionType
// column.
tagPermissionData::PermissionType Right(int type)
{
    return static_cast<tagPermissionData::PermissionType>(type);
}

class UserMgrTest : public KestrelTest::DbTest
{
protected:
    void SetUp() override
    {
        // The base prepares the database before InitUserMgr reads the users from it.
        KestrelTest::DbTest::SetUp();
        Mgr()->InitUserMgr();
    }
    void TearDown() override
    {
        Mgr()->UninitUserMgr();
        // The manager is a singleton that outlives the test, so a key source set by one test would
        // otherwise still serve the next.
        Mgr()->SetPermisKeySource(CPermisKeySource());
    }

    static CUserMgr* Mgr() { return CSingleton<CUserMgr>::Instance(); }

    // The super administrator "root" (logged in), administrator "adm" and operator "op".
    void MakeThreeUsers()
    {
        // This has to come first: it logs root in, and without a login RegisterUser refuses. Each
        // password is the user's name followed by "pw", which other tests rely on. Numbers are
        // kept rather than pointers because they still find the user after a reload.
        ASSERT_NE(nullptr, Mgr()->RegisterSuperAdmin("root", "rootpw"));
        m_admin = Mgr()->RegisterUser("adm", "admpw", tagUserData::Administrator)->GetLSH();
        m_operator = Mgr()->RegisterUser("op", "oppw", tagUserData::Operator)->GetLSH();
    }

    // Counts one user's permission rows, narrowed by a further SQL condition when one is given.
    static int Rows(unsigned user, const std::string& more = std::string())
    {
        return KestrelTest::CountRows("TInfo_UserPermission",
                                      "UserLSH = " + std::to_string(user) + (more.empty() ? "" : " AND " + more));
    }

    unsigned m_admin = kNone;
    unsigned m_operator = kNone;
};

TEST_F(UserMgrTest, FirstRegistrationCreatesTheLoggedInSuperAdministrator)
{
    // With no users in the table a login fails, and an empty password is refused without leaving a
    // user behind, so the proper registration below can still be the first.
    EXPECT_FALSE(Mgr()->Login("root", "rootpw"));
    EXPECT_EQ(nullptr, Mgr()->RegisterSuperAdmin("root", ""));
    tagUserData current;
    EXPECT_FALSE(Mgr()->GetCurrentUserData(current));

    CUser* root = Mgr()->RegisterSuperAdmin("root", "rootpw");
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(tagUserData::SuperAdmin, root->GetUserLevel());
    // Registering the super administrator counts as its first login.
    EXPECT_EQ(1, root->GetLoginTimes());
    ASSERT_TRUE(Mgr()->GetCurrentUserData(current));
    EXPECT_STREQ("root", current.Name);
    // Only one super administrator can exist, whatever name the second one asks for.
    EXPECT_EQ(nullptr, Mgr()->RegisterSuperAdmin("other", "otherpw"));

    // The row holds what memory holds.
    Mgr()->UninitUserMgr();
    Mgr()->InitUserMgr();
    CUser* loaded = Mgr()->FindUserByName("root");
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ("rootpw", loaded->GetPassword());
    EXPECT_EQ(1, loaded->GetLoginTimes());
    EXPECT_GT(loaded->GetLastLoginTime(), 0);
    // The reload brings back the user and its login count, but nobody is logged in.
    EXPECT_FALSE(Mgr()->GetCurrentUserData(current));
}

TEST_F(UserMgrTest, LoginChecksNameAndPasswordAndCountsLogins)
{
    MakeThreeUsers();
    // Next to empty and unknown values, the rows try another case, one character less, one more,
    // and the right password of another user.
    struct
    {
        const char* name;
        const char* password;
    } failures[] = {{"", "admpw"},    {"adm", ""},       {"nobody", "admpw"}, {"adm", "wrong"},
                    {"Adm", "admpw"}, {"adm", "admp"},   {"adm", "admpwx"},   {"adm", "admpW"},
                    {"adm", "ADMPW"}, {"adm", "rootpw"}, {"op", "admpw"}};
    for (const auto& row : failures)
    {
        EXPECT_FALSE(Mgr()->Login(row.name, row.password)) << row.name << "/" << row.password;
        tagUserData current;
        ASSERT_TRUE(Mgr()->GetCurrentUserData(current));
        EXPECT_STREQ("root", current.Name) << "a failed login keeps the current user";
    }
    // Logging in again as the current user counts again; the failures above counted nothing, so
    // the total is 2.
    ASSERT_TRUE(Mgr()->Login("adm", "admpw"));
    ASSERT_TRUE(Mgr()->Login("adm", "admpw"));
    tagUserData current;
    ASSERT_TRUE(Mgr()->GetCurrentUserData(current));
    EXPECT_STREQ("adm", current.Name);
    EXPECT_EQ(2, current.LoginTimes);
}

// The stored field keeps 64 bytes of a password; those 64 decide, as they always did, and a
// password read back from the database compares as the one given at creation.
TEST_F(UserMgrTest, LoginComparesTheStoredSixtyFourBytes)
{
    ASSERT_NE(nullptr, Mgr()->RegisterSuperAdmin("root", "rootpw"));
    // 64 letters fill the stored field exactly. The five characters of "-tail" are cut off, so
    // "-other" in their place logs in as well, while 63 letters, or a different 64th one, do not.
    const std::string full(64, 'p');
    ASSERT_NE(nullptr, Mgr()->RegisterUser("long", full + "-tail", tagUserData::Operator));
    EXPECT_TRUE(Mgr()->Login("long", full + "-tail"));
    EXPECT_TRUE(Mgr()->Login("long", full));
    EXPECT_TRUE(Mgr()->Login("long", full + "-other"));
    EXPECT_FALSE(Mgr()->Login("long", std::string(63, 'p')));
    EXPECT_FALSE(Mgr()->Login("long", std::string(63, 'p') + "q"));

    Mgr()->UninitUserMgr();
    Mgr()->InitUserMgr();
    // After the reload the comparison runs against the passwords read from the table, both a short
    // one and one that fills the field.
    EXPECT_TRUE(Mgr()->Login("root", "rootpw"));
    EXPECT_TRUE(Mgr()->Login("long", full));
}

TEST_F(UserMgrTest, LoginTimeEarlierThanTheLastKeepsTheRecordButLogsIn)
{
    MakeThreeUsers();
    CUser* adm = Mgr()->FindUserByName("adm");
    // 100000 seconds lie a little more than a day ahead, so the login below is earlier than the
    // recorded one. Time and count stay as they were, yet the user becomes the current one.
    const long future = static_cast<long>(time(nullptr)) + 100000;
    adm->SetLastLoginTime(future, false);
    ASSERT_TRUE(Mgr()->Login("adm", "admpw"));
    EXPECT_EQ(future, adm->GetLastLoginTime());
    EXPECT_EQ(0, adm->GetLoginTimes());
    tagUserData current;
    ASSERT_TRUE(Mgr()->GetCurrentUserData(current));
    EXPECT_STREQ("adm", current.Name);
}

TEST_F(UserMgrTest, RegisterUserNeedsALoginALowerLevelAndAFreeName)
{
    // Nobody is logged in yet, so there is no level to compare with and the call is refused.
    EXPECT_EQ(nullptr, Mgr()->RegisterUser("adm", "admpw", tagUserData::Administrator));
    ASSERT_NE(nullptr, Mgr()->RegisterSuperAdmin("root", "rootpw"));
    // A super administrator cannot create an equal, and 3 is no level at all.
    EXPECT_EQ(nullptr, Mgr()->RegisterUser("a0", "pw", tagUserData::SuperAdmin));
    EXPECT_EQ(nullptr, Mgr()->RegisterUser("a3", "pw", 3));
    EXPECT_EQ(nullptr, Mgr()->RegisterUser("root", "pw", tagUserData::Operator));
    EXPECT_EQ(nullptr, Mgr()->RegisterUser("", "pw", tagUserData::Operator));
    CUser* op = Mgr()->RegisterUser("op", "pw", tagUserData::Operator);
    ASSERT_NE(nullptr, op);
    EXPECT_EQ(0, Rows(op->GetLSH())) << "a new user holds nothing";
    std::vector<CUser*> users;
    Mgr()->GetAllUsers(users);
    // Only root and op are listed, so the refused registrations left nothing behind. The super
    // administrator comes first.
    ASSERT_EQ(2u, users.size());
    EXPECT_EQ("root", users[0]->GetName());
    EXPECT_EQ(op, Mgr()->FindUserByLSH(op->GetLSH()));
    EXPECT_EQ(nullptr, Mgr()->FindUserByName(""));
}

TEST_F(UserMgrTest, LoadRefusesATableWhoseFirstUserIsNoSuperAdministrator)
{
    tagUserData row;
    CopyToField(row.Name, "adm");
    CopyToField(row.Password, "pw");
    row.Type = tagUserData::Administrator;
    // The row is written past the manager, which would not register an administrator first. The
    // manager was initialised on an empty table in SetUp and meets the row at the next Init.
    CUserDataProcess::InsertInto(row);
    try
    {
        Mgr()->InitUserMgr();
        FAIL() << "no error";
    }
    catch (const CError& error)
    {
        EXPECT_EQ(ERROR_KIND_INCONSISTENT_DATA, error.GetKind());
    }
}

// One question to VerifyCurUserPermis with its expected answer. An empty user means that nobody is
// logged in.
struct RightCase
{
    const char* name;
    const char* user;  // "", "root", "adm" or "op"
    int type;
    unsigned key;
    bool expected;
};

void PrintTo(const RightCase& row, std::ostream* out)
{
    *out << row.name;
}

class PermissionMatrixTest : public UserMgrTest, public ::testing::WithParamInterface<RightCase>
{
};

TEST_P(PermissionMatrixTest, VerifyCurUserPermis)
{
    MakeThreeUsers();
    // The same grants for both lower users, also of types their level cannot hold.
    for (unsigned user : {m_admin, m_operator})
    {
        // These calls write the rows directly, without the level check that SetPermis makes.
        // Verification therefore has to apply the level itself and ignore rows that the user's
        // level cannot hold.
        CPermissionDataProcess::InsertPermisWithStreamLSH(user, Right(1), 7);
        CPermissionDataProcess::InsertPermisWithDeviceLSH(user, Right(100), 3);
        for (int plain : {203, 300, 404, 500, 501})
        {
            CPermissionDataProcess::InsertPermis(user, Right(plain));
        }
    }
    const RightCase& row = GetParam();
    if (std::strlen(row.user) == 0)
    {
        // Reloading drops the login that MakeThreeUsers left, while the users and their rows stay.
        Mgr()->UninitUserMgr();
        Mgr()->InitUserMgr();
    }
    else
    {
        std::string password = std::string(row.user) + "pw";
        ASSERT_TRUE(Mgr()->Login(row.user, password));
    }
    EXPECT_EQ(row.expected, Mgr()->VerifyCurUserPermis(row.type, row.key));
}

// With the grants above, type 1 holds for key 7 but not for key 8, and type 100 for device 3 only.
// A plain type such as 300 ignores the key, so 4242 passes. The rows for 500 and 501 do not help
// an administrator, nor do those for 300, 404 and 500 an operator, whereas 203 does. The super
// administrator passes without rows, even for 6, which is no permission.
INSTANTIATE_TEST_SUITE_P(Users, PermissionMatrixTest,
                         ::testing::Values(RightCase{"nobody_logged_in_preview", "", 1, 7, false},
                                           RightCase{"nobody_logged_in_plain", "", 300, kNone, false},
                                           RightCase{"super_all_logs_without_rows", "root", 501, 12345, true},
                                           RightCase{"super_camera_without_rows", "root", 1, 99, true},
                                           RightCase{"super_not_a_permission", "root", 6, kNone, true},
                                           RightCase{"admin_granted_camera", "adm", 1, 7, true},
                                           RightCase{"admin_other_camera", "adm", 1, 8, false},
                                           RightCase{"admin_camera_type_not_granted", "adm", 2, 7, false},
                                           RightCase{"admin_granted_device", "adm", 100, 3, true},
                                           RightCase{"admin_other_device", "adm", 100, 7, false},
                                           RightCase{"admin_device_right_by_camera_key", "adm", 101, 3, false},
                                           RightCase{"admin_plain_ignores_key", "adm", 300, 4242, true},
                                           RightCase{"admin_plain_not_granted", "adm", 301, kNone, false},
                                           RightCase{"admin_all_logs_row_ignored", "adm", 500, kNone, false},
                                           RightCase{"admin_all_users_row_ignored", "adm", 501, kNone, false},
                                           RightCase{"admin_no_permission_number", "adm", 0, kNone, false},
                                           RightCase{"admin_gap_number", "adm", 6, 7, false},
                                           RightCase{"operator_granted_camera", "op", 1, 7, true},
                                           RightCase{"operator_granted_device", "op", 100, 3, true},
                                           RightCase{"operator_schedule", "op", 203, kNone, true},
                                           RightCase{"operator_device_management_row_ignored", "op", 300, kNone, false},
                                           RightCase{"operator_import_export_row_ignored", "op", 404, kNone, false},
                                           RightCase{"operator_all_logs_row_ignored", "op", 500, kNone, false}),
                         [](const ::testing::TestParamInfo<RightCase>& info) { return std::string(info.param.name); });

TEST_F(UserMgrTest, DemotionToOperatorDropsManagementRightsOnly)
{
    MakeThreeUsers();
    CUser* adm = Mgr()->FindUserByLSH(m_admin);
    std::vector<tagPermissionWrap> wraps;
    // Types 1 and 100 get one key each, so the thirteen types make thirteen rows.
    for (int type : {1, 100, 200, 300, 301, 302, 303, 304, 400, 401, 402, 403, 404})
    {
        tagPermissionWrap wrap;
        wrap.Type = Right(type);
        if (type == 1 || type == 100)
        {
            wrap.Keys = {5};
        }
        wraps.push_back(wrap);
    }
    adm->SetAssignedPermises(wraps);
    ASSERT_EQ(13, Rows(m_admin));

    EXPECT_TRUE(adm->SetUserLevel(tagUserData::Operator));
    EXPECT_EQ(tagUserData::Operator, adm->GetUserLevel());
    // The ten types from 300 to 304 and 400 to 404 go, which leaves 1, 100 and 200 with their keys
    // untouched.
    EXPECT_EQ(3, Rows(m_admin));
    EXPECT_EQ(1, Rows(m_admin, "PermissionType = 1 AND StreamLSH = 5"));
    EXPECT_EQ(1, Rows(m_admin, "PermissionType = 100 AND DeviceLSH = 5"));
    EXPECT_EQ(1, Rows(m_admin, "PermissionType = 200"));

    EXPECT_TRUE(adm->SetUserLevel(tagUserData::Administrator));
    EXPECT_EQ(3, Rows(m_admin)) << "promotion restores nothing";
    // Setting the level a user already has counts as success.
    EXPECT_TRUE(adm->SetUserLevel(tagUserData::Administrator));

    CUser* root = Mgr()->FindUserByName("root");
    // The super administrator cannot be demoted, nobody can be raised to that level, and 3 is no
    // level. None of these refusals changes the administrator checked below.
    EXPECT_FALSE(root->SetUserLevel(tagUserData::Operator));
    EXPECT_FALSE(adm->SetUserLevel(tagUserData::SuperAdmin));
    EXPECT_FALSE(adm->SetUserLevel(3));
    EXPECT_EQ(tagUserData::Administrator, adm->GetUserLevel());

    Mgr()->UninitUserMgr();
    Mgr()->InitUserMgr();
    EXPECT_EQ(tagUserData::Administrator, Mgr()->FindUserByLSH(m_admin)->GetUserLevel());
}

TEST_F(UserMgrTest, AssignedPermissionsReplaceTheOldOnesWithinTheLevel)
{
    MakeThreeUsers();
    CUser* op = Mgr()->FindUserByLSH(m_operator);
    // This earlier grant is not among the new ones, so it has to be gone afterwards.
    ASSERT_TRUE(op->SetPermis(2, 9));
    std::vector<tagPermissionWrap> wraps(4);
    wraps[0].Type = Right(1);
    wraps[0].Keys = {8, 4};
    wraps[1].Type = Right(3);    // a camera right without keys
    wraps[2].Type = Right(300);  // beyond an operator
    wraps[3].Type = Right(101);
    wraps[3].Keys = {6};
    op->SetAssignedPermises(wraps);

    std::vector<tagPermissionWrap> stored;
    op->GetAssignedPermises(stored);
    // Three of the four entries remain, because type 300 is left out without an error. The keys 8
    // and 4 come back in ascending order, and the camera right without keys is kept as a single
    // entry with kNone.
    ASSERT_EQ(3u, stored.size());
    EXPECT_EQ(1, stored[0].Type);
    EXPECT_EQ((std::vector<unsigned>{4, 8}), stored[0].Keys);
    EXPECT_EQ(3, stored[1].Type);
    EXPECT_EQ((std::vector<unsigned>{kNone}), stored[1].Keys);
    EXPECT_EQ(101, stored[2].Type);
    EXPECT_EQ((std::vector<unsigned>{6}), stored[2].Keys);
    EXPECT_EQ(0, Rows(m_operator, "PermissionType = 2"));

    // A single grant beyond the level is reported by false, unlike one inside a whole set, which
    // is just skipped.
    EXPECT_FALSE(op->SetPermis(301, kNone));
    // Only the row for key 8 goes; key 4 of the same type stays.
    EXPECT_TRUE(op->DelPermis(1, 8));
    EXPECT_EQ(1, Rows(m_operator, "PermissionType = 1"));

    CUser* root = Mgr()->FindUserByName("root");
    // The super administrator's rights come from the level, not from rows: the list is emptied and
    // a grant is refused.
    root->GetAssignedPermises(stored);
    EXPECT_TRUE(stored.empty());
    EXPECT_FALSE(root->SetPermis(1, 1));
}

TEST_F(UserMgrTest, PermissionWriteFailingHalfWayKeepsTheFormerPermissions)
{
    MakeThreeUsers();
    CUser* op = Mgr()->FindUserByLSH(m_operator);
    ASSERT_TRUE(op->SetPermis(1, 9));
    ASSERT_TRUE(op->SetPermis(200, kNone));
    // The trigger makes SQLite refuse camera 66 only, so the write fails after the old rows were
    // to be replaced and key 4 was to go in. Being temporary, it exists for this connection alone.
    CBaseProcess::Execute(
        "CREATE TEMP TRIGGER RefuseCamera66 BEFORE INSERT ON TInfo_UserPermission "
        "WHEN NEW.StreamLSH = 66 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    std::vector<tagPermissionWrap> wraps(2);
    wraps[0].Type = Right(1);
    wraps[0].Keys = {4, 66};
    wraps[1].Type = Right(3);
    EXPECT_THROW(op->SetAssignedPermises(wraps), CError);
    CBaseProcess::Execute("DROP TRIGGER RefuseCamera66");

    // Both former rows are back and key 4 is not there, so removal and insertion have to share one
    // transaction.
    EXPECT_EQ(2, Rows(m_operator));
    EXPECT_EQ(1, Rows(m_operator, "PermissionType = 1 AND StreamLSH = 9"));
    EXPECT_EQ(1, Rows(m_operator, "PermissionType = 200"));
    // SQLite returns zero here while a transaction is open. One left open by the failure would
    // swallow the writes that follow.
    EXPECT_NE(0, sqlite3_get_autocommit(CBaseProcess::GetSQLite3Conn()->m_pDB));
    // With the trigger gone the same set goes in: keys 4 and 66 of type 1, and type 3 without a
    // key, three rows in all.
    op->SetAssignedPermises(wraps);
    EXPECT_EQ(3, Rows(m_operator));
}

TEST_F(UserMgrTest, WholeLevelGrantsUseEveryCameraEntryAndDevice)
{
    MakeThreeUsers();
    CPermisKeySource keys;
    // Camera 11 is listed twice on purpose. Repeated entries are not merged, so each camera type
    // gets three rows and the total below is 52.
    keys.m_streamKeys = [] { return std::vector<unsigned>{11, 12, 11}; };
    keys.m_deviceKeys = [] { return std::vector<unsigned>{21}; };
    Mgr()->SetPermisKeySource(keys);

    CUser* adm = Mgr()->FindUserByLSH(m_admin);
    adm->SetAllPermises();
    // 12 camera types x 3 keys, 2 device types x 1 key, 14 plain types.
    EXPECT_EQ(36 + 2 + 14, Rows(m_admin));
    EXPECT_TRUE(adm->VerifyPermis(14, 12));
    EXPECT_TRUE(adm->VerifyPermis(101, 21));
    EXPECT_TRUE(adm->VerifyPermis(404, kNone));

    CUser* op = Mgr()->FindUserByLSH(m_operator);
    // This grant is there to be removed: the defaults replace what the user had, and for an
    // operator they are empty.
    op->SetPermis(1, 11);
    op->SetDefaultPermises();
    EXPECT_EQ(0, Rows(m_operator)) << "an operator is given nothing by default";

    // These are the types a level may hold, not those it is given: an operator may hold 18 but
    // gets none by default. Levels outside the known ones, on either side, raise an error rather
    // than give an empty list.
    EXPECT_EQ(30u, CUser::DefaultPermisTypes(tagUserData::SuperAdmin).size());
    EXPECT_EQ(18u, CUser::DefaultPermisTypes(tagUserData::Operator).size());
    EXPECT_THROW(CUser::DefaultPermisTypes(3), CError);
    EXPECT_THROW(CUser::DefaultGivenPermisTypes(-1), CError);
}

TEST_F(UserMgrTest, UnregisterKeepsTheCurrentUserAndRemovesTheRights)
{
    MakeThreeUsers();
    // The operator is logged in for the removals, so "op" is the user itself. Removing the
    // administrator succeeds even so, because the levels of the two are not compared.
    ASSERT_TRUE(Mgr()->Login("op", "oppw"));
    CUser* adm = Mgr()->FindUserByLSH(m_admin);
    adm->SetPermis(1, 3);
    adm->SetPermis(300, kNone);

    EXPECT_FALSE(Mgr()->UnregisterUser("op")) << "not oneself";
    EXPECT_FALSE(Mgr()->UnregisterUser("root")) << "never the super administrator";
    EXPECT_FALSE(Mgr()->UnregisterUser("nobody"));
    EXPECT_TRUE(Mgr()->UnregisterUser("adm"));

    tagUserData current;
    // Taking a user out of the list must not change who is current, although the removed one was
    // registered earlier.
    ASSERT_TRUE(Mgr()->GetCurrentUserData(current));
    EXPECT_STREQ("op", current.Name);
    EXPECT_EQ(nullptr, Mgr()->FindUserByName("adm"));
    // Both grants go with the user; rows left behind would belong to a number that no longer has a
    // user.
    EXPECT_EQ(0, Rows(m_admin));
    EXPECT_EQ(0, KestrelTest::CountRows("TInfo_User", "LSH = " + std::to_string(m_admin)));
}

TEST_F(UserMgrTest, LastLoginPrefersTheLatestAndTheFirstOfATie)
{
    EXPECT_EQ(nullptr, Mgr()->FindLastLogin());
    // Two users share the latest time, 100, and the one loaded first wins. The values 0 and -5
    // must not be preferred to it.
    const long times[] = {0, 100, 100, -5};
    const char* names[] = {"root", "a", "b", "c"};
    for (int i = 0; i < 4; ++i)
    {
        tagUserData row;
        CopyToField(row.Name, names[i]);
        CopyToField(row.Password, "pw");
        // The first row has to be the super administrator, or the load refuses the table.
        row.Type = i == 0 ? tagUserData::SuperAdmin : tagUserData::Operator;
        row.LastLoginTime = times[i];
        CUserDataProcess::InsertInto(row);
    }
    Mgr()->InitUserMgr();
    CUser* last = Mgr()->FindLastLogin();
    ASSERT_NE(nullptr, last);
    EXPECT_EQ("a", last->GetName());
}

TEST_F(UserMgrTest, RenamingRefusesEmptySameAndTakenNames)
{
    MakeThreeUsers();
    EXPECT_FALSE(Mgr()->SetCurUserName(""));
    // The user's own present name is refused here, and so is the present password below, so false
    // can also mean that nothing would change.
    EXPECT_FALSE(Mgr()->SetCurUserName("root"));
    EXPECT_FALSE(Mgr()->SetCurUserName("adm"));
    EXPECT_TRUE(Mgr()->SetCurUserName("boss"));
    EXPECT_FALSE(Mgr()->SetCurUserPassword("rootpw"));
    EXPECT_TRUE(Mgr()->SetCurUserPassword("newpw"));
    Mgr()->UninitUserMgr();
    // With the manager unloaded there is no current user to rename. The login after the reload
    // proves that the new name and password were stored.
    EXPECT_FALSE(Mgr()->SetCurUserName("again"));
    Mgr()->InitUserMgr();
    EXPECT_TRUE(Mgr()->Login("boss", "newpw"));
}

TEST_F(UserMgrTest, AlarmThreadReadsAWholeCurrentUser)
{
    MakeThreeUsers();
    // Both threads touch these two, so they have to be atomic. The reader only counts, and the
    // main thread checks the result after the join.
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!stop)
        {
            tagUserData data;
            // For each of the three users the password is the name plus "pw". A copy that mixes
            // two users, such as "adm" with "oppw", breaks this and is counted.
            if (Mgr()->GetCurrentUserData(data) && std::string(data.Name) + "pw" != data.Password)
            {
                ++torn;
            }
        }
    });
    // Each round switches between the two users, so the current user changes under the reader
    // every time.
    for (int i = 0; i < 40; ++i)
    {
        ASSERT_TRUE(Mgr()->Login(i % 2 == 0 ? "adm" : "op", i % 2 == 0 ? "admpw" : "oppw"));
    }
    // The reader loops until it sees this flag, so it has to be set before join, which would
    // otherwise never return.
    stop = true;
    reader.join();
    EXPECT_EQ(0, torn.load());
}
}  // namespace

/*
 * Checks the user, permission, device, NVR, stream server and stream entry tables through their
 * data-process classes. Some tests insert rows with raw SQL and read them through the classes;
 * others write through the classes and look at the stored rows with CountRows. Rights refer to a
 * user by its key alone, so a user and its rights are inserted and deleted by separate calls. The
 * last suite needs no database fixture: it calls the static functions that sort right types into
 * camera and device rights.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "DeviceDataProcess.h"
#include "GroupDataProcess.h"
#include "NVRDataProcess.h"
#include "UserDataProcess.h"

namespace {
using namespace Kestrel;

using UserTablesTest = KestrelTest::DbTest;
// The tests cast plain numbers to the enumeration, as in Right(200), so that they name the value
// found in the table and not an enumerator.
typedef tagPermissionData::PermissionType Right;

// Numbers a file holds outside the enumerations they are read into (a user level, an address
// mode, a stream type or protocol) come back as they are stored; they are refused where used.
TEST_F(UserTablesTest, StoredNumbersOutsideTheirEnumerationsAreHeld)
{
    // Raw SQL puts in numbers without passing through the enumeration types of the row structures.
    // The values include both ends of a 32-bit int, 2147483647 and -2147483648. The stream entry
    // is later selected by GroupLSH 5, the key given to the group row.
    CBaseProcess::Execute(
        "INSERT INTO TInfo_User (Name, Password, Type) VALUES ('', '', 7);"
        "INSERT INTO TInfo_Device (Name, LoginType) VALUES ('d', -9);"
        "INSERT INTO TInfo_NVR (Name, LoginType) VALUES ('n', 2147483647);"
        "INSERT INTO TInfo_SMS (Name, Protocol) VALUES ('s', 99);"
        "INSERT INTO TInfo_Group (LSH, Name) VALUES (5, 'g');"
        "INSERT INTO TInfo_Stream (Name, GroupLSH, StreamType, Protocol) VALUES ('e', 5, 12, -2147483648);");
    std::vector<tagUserData> users;
    CUserDataProcess::SelectAll(users);
    ASSERT_EQ(1u, users.size());
    EXPECT_EQ(7, static_cast<int>(users[0].Type));
    std::vector<tagDeviceData> devices;
    CDeviceDataProcess::SelectAll(devices);
    ASSERT_EQ(1u, devices.size());
    EXPECT_EQ(-9, static_cast<int>(devices[0].LoginType));
    std::vector<tagNVRData> nvrs;
    CNVRDataProcess::SelectAll(nvrs);
    ASSERT_EQ(1u, nvrs.size());
    EXPECT_EQ(2147483647, static_cast<int>(nvrs[0].LoginType));
    std::vector<tagSMSData> servers;
    CSMSDataProcess::SelectAll(servers);
    ASSERT_EQ(1u, servers.size());
    EXPECT_EQ(99, static_cast<int>(servers[0].Protocol));
    std::vector<tagStreamData> entries;
    CStreamDataProcess::SelectByGroupLSH(entries, 5);
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(12, static_cast<int>(entries[0].StreamType));
    // Written as a subtraction because 2147483648 does not fit an int, so the plain negative
    // literal would not have type int.
    EXPECT_EQ(-2147483647 - 1, static_cast<int>(entries[0].Protocol));
}

// Takes one user through insert, select, update and delete. The quotes in the name and password
// would break a statement that pasted them in unescaped.
TEST_F(UserTablesTest, UserRoundTripStoresNeitherNameNorPasswordInTheClear)
{
    tagUserData user;
    CopyToField(user.Name, "O'Neil");
    CopyToField(user.Password, "secret'1");
    user.Type = tagUserData::Operator;
    // A negative time is stored as the zero date and reads back below 0, whereas 0 is a real
    // moment; the two must stay distinct through a round trip.
    user.LastLoginTime = -1;
    CUserDataProcess::InsertInto(user);
    // InsertInto fills in the key of the new row, and DeleteByLSH at the end of the test depends
    // on it.
    ASSERT_NE(static_cast<uint32_t>(-1), user.LSH);
    // Either pattern would match if the text were stored readable, even with something added
    // around it.
    EXPECT_EQ(0, KestrelTest::CountRows("TInfo_User", "Name LIKE '%Neil%' OR Password LIKE '%secret%'"));
    EXPECT_EQ(1, KestrelTest::CountRows("TInfo_User", "LastLoginTime = '0000-00-00 00:00:00'"));

    std::vector<tagUserData> users;
    CUserDataProcess::SelectAll(users);
    ASSERT_EQ(1u, users.size());
    EXPECT_STREQ("O'Neil", users[0].Name);
    EXPECT_STREQ("secret'1", users[0].Password);
    EXPECT_EQ(tagUserData::Operator, users[0].Type);
    EXPECT_LT(users[0].LastLoginTime, 0);  // "0000-00-00 00:00:00" lies before every real moment

    users[0].LastLoginTime = 0;
    users[0].LoginTimes = 3;
    CUserDataProcess::Update(users[0]);
    CUserDataProcess::SelectAll(users);
    EXPECT_EQ(0, users[0].LastLoginTime);
    EXPECT_EQ(3, users[0].LoginTimes);
    // Second 0 is stored as 08:00 on 1 January 1970, eight hours ahead of UTC, so a query written
    // by hand against this column has to allow for that shift.
    EXPECT_EQ(1, KestrelTest::CountRows("TInfo_User", "LastLoginTime = '1970-01-01 08:00:00'"));

    CUserDataProcess::DeleteByLSH(user.LSH);
    // The vector still holds the row read before. It comes back empty because SelectAll drops the
    // old content before it fills in the new.
    CUserDataProcess::SelectAll(users);
    EXPECT_TRUE(users.empty());
}

TEST_F(UserTablesTest, RightsAreGroupedByType)
{
    // Each row is a right type, a device key and a stream key, with -1 for no key. Stream keys 12
    // and 7 go in unsorted and come back as 7, 12. The row of type 0 gives no entry, so five rows
    // yield three.
    const int rows[][3] = {{1, -1, 12}, {1, -1, 7}, {100, 3, -1}, {200, -1, -1}, {0, -1, -1}};
    for (const auto& row : rows)
    {
        CBaseProcess::Execute(
            "INSERT INTO TInfo_UserPermission (UserLSH, PermissionType, DeviceLSH, StreamLSH) VALUES (5, ?, ?, ?)",
            {int32_t(row[0]), int32_t(row[1]), int32_t(row[2])});
    }
    std::vector<tagPermissionWrap> rights;
    CPermissionDataProcess::SelectByUserLSH(rights, 5);
    ASSERT_EQ(3u, rights.size());
    EXPECT_EQ(1, rights[0].Type);
    EXPECT_EQ((std::vector<unsigned>{7, 12}), rights[0].Keys);
    EXPECT_EQ(100, rights[1].Type);
    EXPECT_EQ((std::vector<unsigned>{3}), rights[1].Keys);
    EXPECT_EQ(200, rights[2].Type);
    // A right without any key still gets its entry, with an empty key list; the entry itself says
    // that the right is held.
    EXPECT_TRUE(rights[2].Keys.empty());
}

TEST_F(UserTablesTest, DuplicatesAndDeletion)
{
    EXPECT_FALSE(CPermissionDataProcess::HasPermis(9, Right(200)));
    EXPECT_TRUE(CPermissionDataProcess::InsertPermis(9, Right(200)));
    // False here means that the right was there already; the row count below stays at 1.
    EXPECT_FALSE(CPermissionDataProcess::InsertPermis(9, Right(200)));
    EXPECT_EQ(1, KestrelTest::CountRows("TInfo_UserPermission", "UserLSH = 9 AND PermissionType = 200"));

    EXPECT_TRUE(CPermissionDataProcess::InsertPermisWithStreamLSH(9, Right(3), 4));
    // Unlike the other two inserts, the one with a stream key accepts a repeat: key 4 goes in
    // twice and is listed twice.
    EXPECT_TRUE(CPermissionDataProcess::InsertPermisWithStreamLSH(9, Right(3), 4));
    EXPECT_TRUE(CPermissionDataProcess::InsertPermisWithStreamLSH(9, Right(3), 6));
    std::vector<tagPermissionWrap> rights;
    CPermissionDataProcess::SelectByUserLSH(rights, 9);
    ASSERT_EQ(2u, rights.size());
    EXPECT_EQ((std::vector<unsigned>{4, 4, 6}), rights[0].Keys);
    EXPECT_TRUE(CPermissionDataProcess::HasPermisWithStreamLSH(9, Right(3), 4));
    // One call removes both rows with key 4 and leaves key 6 alone.
    CPermissionDataProcess::DeletePermisWithStreamLSH(9, Right(3), 4);
    EXPECT_FALSE(CPermissionDataProcess::HasPermisWithStreamLSH(9, Right(3), 4));
    EXPECT_TRUE(CPermissionDataProcess::HasPermisWithStreamLSH(9, Right(3), 6));

    EXPECT_TRUE(CPermissionDataProcess::InsertPermisWithDeviceLSH(9, Right(101), 2));
    // With a device key a repeat is refused, as it is for a right without a key.
    EXPECT_FALSE(CPermissionDataProcess::InsertPermisWithDeviceLSH(9, Right(101), 2));
    EXPECT_TRUE(CPermissionDataProcess::HasPermisWithDeviceLSH(9, Right(101), 2));
    CPermissionDataProcess::DeletePermisWithDeviceLSH(9, Right(101), 2);
    EXPECT_FALSE(CPermissionDataProcess::HasPermisWithDeviceLSH(9, Right(101), 2));

    // Deleting a right type removes it for every key.
    CPermissionDataProcess::InsertPermisWithStreamLSH(9, Right(3), 8);
    CPermissionDataProcess::DeletePermis(9, Right(3));
    EXPECT_EQ(0, KestrelTest::CountRows("TInfo_UserPermission", "UserLSH = 9 AND PermissionType = 3"));
    EXPECT_TRUE(CPermissionDataProcess::HasPermis(9, Right(200)));
}

// Rights hang on the user's key only, so rows left behind would pass to a later user who got the
// same key. Both ways of preventing that are checked: the rights are deleted with the user, and
// the next user gets a different key.
TEST_F(UserTablesTest, RemovedUsersRightsLeaveNothingToInherit)
{
    tagUserData first;
    CopyToField(first.Name, "first");
    CopyToField(first.Password, "p");
    CUserDataProcess::InsertInto(first);
    CPermissionDataProcess::InsertPermis(first.LSH, Right(300));
    CPermissionDataProcess::InsertPermisWithStreamLSH(first.LSH, Right(1), 2);
    CPermissionDataProcess::Delete(first.LSH);
    CUserDataProcess::DeleteByLSH(first.LSH);

    tagUserData second;
    CopyToField(second.Name, "second");
    CopyToField(second.Password, "p");
    CUserDataProcess::InsertInto(second);
    EXPECT_NE(first.LSH, second.LSH);
    std::vector<tagPermissionWrap> rights;
    CPermissionDataProcess::SelectByUserLSH(rights, second.LSH);
    EXPECT_TRUE(rights.empty());
    // Counts the whole table, so a row left under any user key would show up, not just one under
    // the second user's.
    EXPECT_EQ(0, KestrelTest::CountRows("TInfo_UserPermission"));
}

TEST(PermissionFamilyTest, CameraAndDeviceRights)
{
    std::vector<int> camera;
    // Runs one past each end of the camera rights, which lie between 1 and 14. The values 6 and 11
    // inside that range are not camera rights, so a plain range check would be wrong.
    for (int type = 0; type <= 15; ++type)
    {
        if (CPermissionDataProcess::IsCameraRight(type))
        {
            camera.push_back(type);
        }
    }
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14}), camera);
    EXPECT_TRUE(CPermissionDataProcess::IsDeviceRight(100));
    EXPECT_TRUE(CPermissionDataProcess::IsDeviceRight(101));
    EXPECT_FALSE(CPermissionDataProcess::IsDeviceRight(200));
    EXPECT_FALSE(CPermissionDataProcess::IsCameraRight(-1));
}
}  // namespace

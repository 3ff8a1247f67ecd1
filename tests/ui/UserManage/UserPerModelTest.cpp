// The permission trees: rows per level, the default grants, the target tree's check states, the
// list operations, and grants of unnamed types surviving a reload and a save.

#include <QStandardItem>
#include <QTest>

#include <algorithm>

#include "TreeView.h"
#include "UserPerModel.h"
#include "UserTestSupport.h"
#include "UserTexts.h"

using Kestrel::tagPermissionData;
using Kestrel::tagUserData;

namespace UserTest {
namespace {
using PermissionType = tagPermissionData::PermissionType;

// Lets the tables below use plain numbers, including those of types that have no name and no row.
PermissionType P(int type)
{
    return static_cast<PermissionType>(type);
}

QStringList RowTexts(const QStandardItemModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
    {
        texts << model.item(row)->text();
    }
    return texts;
}

// Finds the row by its displayed text. A type without a row gives -1, which equals none of the
// real check states, so a comparison with Unchecked fails instead of passing by accident.
Qt::CheckState RowState(const QStandardItemModel& model, int type)
{
    const QList<QStandardItem*> found = model.findItems(PermissionTypeToString(P(type)));
    return found.isEmpty() ? Qt::CheckState(-1) : found.first()->checkState();
}

// Two tree views that go before the leak check.
template <typename Base>
class TreesFixture : public Base
{
protected:
    // The views are deleted before the base class looks for windows left behind. From here on
    // m_left and m_right refer to nothing and must not be used.
    void TearDown() override
    {
        m_pLeft.reset();
        m_pRight.reset();
        Base::TearDown();
    }

    std::unique_ptr<CTreeView> m_pLeft = std::make_unique<CTreeView>();
    std::unique_ptr<CTreeView> m_pRight = std::make_unique<CTreeView>();
    // These references bind to the views when the fixture is constructed, so they must stay
    // declared after the two pointers.
    CTreeView& m_left = *m_pLeft;
    CTreeView& m_right = *m_pRight;
};

using UserPerModelTest = TreesFixture<UserFixture>;
using UserPerModelNoDevicesTest = TreesFixture<UserFixtureNoDevices>;

TEST_F(UserPerModelTest, RowsPerLevelLeaveTheUnnamedTypesOut)
{
    struct Case
    {
        int level;
        int rows;
        const char* last;
    };
    // The counts follow the named type numbers: eleven below 100, then 100, 200 and 203 make 14;
    // the eight from 300 to 404 make 22; 500 and 501 make 24. Each level adds its rows at the end,
    // which is why the last text tells them apart.
    for (const Case& c : {Case{2, 14, "Set Record Schedule"}, Case{1, 22, "Import | Export Configuration File"},
                          Case{0, 24, "Operator All Users"}})
    {
        CUserPerModel model(&m_left, true);
        model.ReLoad(static_cast<tagUserData::UserLevel>(c.level));
        const QStringList texts = RowTexts(model);
        ASSERT_EQ(texts.size(), c.rows) << "level " << c.level;
        EXPECT_EQ(texts.first(), QStringLiteral("Preview"));
        EXPECT_EQ(texts.last(), QString::fromLatin1(c.last));
        for (const QString& text : texts)
        {
            EXPECT_FALSE(text.isEmpty());
        }
        // These types have no name, so they must get neither an empty row nor a grant by default.
        for (int unnamed : {10, 101, 201, 202, 304, 403})
        {
            EXPECT_FALSE(model.HasPerType(P(unnamed), CUserPerModel::kPlainKey)) << unnamed;
        }
    }
}

// Shows the three kinds of right: type 1 is held per camera, type 100 per device, and type 401 has
// no target and is held under kPlainKey.
TEST_F(UserPerModelTest, DefaultsGrantEveryTypeOnEveryTargetForAnAdministratorNothingForAnOperator)
{
    const std::vector<unsigned> cameras = qKestrel::AllCameraKeys();
    const std::vector<unsigned> devices = qKestrel::AllDeviceKeys();
    ASSERT_FALSE(cameras.empty());
    ASSERT_EQ(devices.size(), 2U);

    CUserPerModel model(&m_left, true);
    model.ReLoad(tagUserData::Administrator);
    // One grant for each of the administrator's 22 rows.
    EXPECT_EQ(model.GetPermissions().size(), 22U);
    EXPECT_EQ(model.KeysOf(P(1)), cameras);
    EXPECT_EQ(model.KeysOf(P(100)), devices);
    EXPECT_TRUE(model.HasPerType(P(401), CUserPerModel::kPlainKey));
    for (int row = 0; row < model.rowCount(); ++row)
    {
        EXPECT_EQ(model.item(row)->checkState(), Qt::Checked) << model.item(row)->text().toStdString();
    }

    // The same model is loaded again, so an empty list also proves that the administrator's grants
    // were dropped and not added to.
    model.ReLoad(tagUserData::Operator);
    EXPECT_TRUE(model.GetPermissions().empty());
    for (int row = 0; row < model.rowCount(); ++row)
    {
        EXPECT_EQ(model.item(row)->checkState(), Qt::Unchecked);
    }

    // Modify mode: the super user's defaults are granted too; add mode grants only level 1.
    model.ReLoad(nullptr, tagUserData::SuperAdmin);
    // One grant for each of the 24 rows of the super user.
    EXPECT_EQ(model.GetPermissions().size(), 24U);
    model.ReLoad(tagUserData::SuperAdmin);
    EXPECT_TRUE(model.GetPermissions().empty());
}

// The administrator's 22 types fall into two lists here. The first 12 need a camera or a device,
// and with none there is no key to grant them on; the other 10 need no target and are granted all
// the same.
TEST_F(UserPerModelNoDevicesTest, DefaultsWithoutCamerasAndDevicesGrantOnlyThePlainRights)
{
    CUserPerModel model(&m_left, true);
    model.ReLoad(tagUserData::Administrator);
    for (int type : {1, 2, 3, 4, 5, 7, 8, 9, 12, 13, 14, 100})
    {
        EXPECT_EQ(RowState(model, type), Qt::Unchecked) << type;
        // For a type held per camera or device, kPlainKey asks whether it is held on any target at
        // all.
        EXPECT_FALSE(model.HasPerType(P(type), CUserPerModel::kPlainKey)) << type;
    }
    for (int type : {200, 203, 300, 301, 302, 303, 400, 401, 402, 404})
    {
        EXPECT_EQ(RowState(model, type), Qt::Checked) << type;
        EXPECT_TRUE(model.HasPerType(P(type), CUserPerModel::kPlainKey)) << type;
    }
}

TEST_F(UserPerModelTest, AGroupWithSomeOfItsCamerasGrantedIsPartiallyChecked)
{
    const std::vector<unsigned> cameras = qKestrel::AllCameraKeys();
    ASSERT_GE(cameras.size(), 2U);
    CUserPerModel types(&m_left, true);
    CUserPerTargetModel targets(&m_right, true);
    // Both models sit in their views during the reloads, so whatever the views do when a check
    // state changes is part of the test.
    m_left.setModel(&types);
    m_right.setModel(&targets);
    types.ReLoad(tagUserData::Operator);
    // An operator starts with no grants, so this one camera is the whole list. The second camera
    // is taken so that a mix-up with the first row would show.
    types.OnAddUserPermission(P(1), cameras[1]);
    EXPECT_EQ(RowState(types, 1), Qt::Checked) << "one camera checks the type's row";

    // The target tree reads the grants of the given type from the type model, so the grant has to
    // be made before this call.
    targets.ReLoadStreams(&types, P(1));
    ASSERT_EQ(targets.rowCount(), 1);
    QStandardItem* group = targets.item(0);
    // The group's row carries -1 as its key, while each camera's row carries the camera's own key.
    EXPECT_EQ(group->data(CUserPerTargetModel::kKeyRole).toInt(), -1);
    EXPECT_TRUE(group->isCheckable());
    EXPECT_EQ(group->checkState(), Qt::PartiallyChecked);
    ASSERT_EQ(group->rowCount(), static_cast<int>(cameras.size()));
    for (int row = 0; row < group->rowCount(); ++row)
    {
        QStandardItem* camera = group->child(row);
        EXPECT_EQ(camera->data(CUserPerTargetModel::kKeyRole).toUInt(), cameras[row]);
        // The group is only partly checked, and that state must not spread to its children: row 1
        // alone is checked.
        EXPECT_EQ(camera->checkState(), row == 1 ? Qt::Checked : Qt::Unchecked) << "the view changed no camera";
    }

    // Each reload replaces the tree: the camera group gives way to one top-level row per device,
    // and ReLoadOthers leaves no row at all.
    targets.ReLoadDevices(&types, P(100));
    EXPECT_EQ(targets.rowCount(), 2);
    EXPECT_EQ(targets.item(0)->checkState(), Qt::Unchecked);
    targets.ReLoadOthers();
    EXPECT_EQ(targets.rowCount(), 0);
}

// Without editing, the super user's defaults still set each row's check state. It can be read from
// the item although the item is not checkable.
TEST_F(UserPerModelTest, WithoutEditingTheRowsHaveNoCheckBoxesAndTheHeaderIsNotClickable)
{
    CUserPerModel model(&m_left, false);
    model.ReLoad(nullptr, tagUserData::SuperAdmin);
    EXPECT_FALSE(m_left.header()->sectionsClickable());
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("All"));
    for (int row = 0; row < model.rowCount(); ++row)
    {
        EXPECT_FALSE(model.item(row)->isCheckable());
        EXPECT_EQ(model.item(row)->checkState(), Qt::Checked);
    }
}

TEST_F(UserPerModelTest, ListOperations)
{
    // Any two different numbers will do: the model stores the keys as given and does not look them
    // up among the cameras.
    const unsigned a = 11;
    const unsigned b = 12;
    // One operation on a fresh operator model that holds no grants: "before" prepares it, "op" is
    // the step under test, and the other fields are the state expected after both. Type 1 stands
    // for rights with a target, type 200 for plain ones.
    struct Case
    {
        const char* name;
        std::function<void(CUserPerModel&)> before;
        std::function<void(CUserPerModel&)> op;
        std::vector<unsigned> keysOf1;  // of type 1 afterwards
        Qt::CheckState row1;
        bool has200;
        Qt::CheckState row200;
    };
    const auto none = [](CUserPerModel&) {};
    const Case cases[] = {
        {"add_first_camera_checks_row",
         none,
         [&](CUserPerModel& m) { m.OnAddUserPermission(P(1), a); },
         {a},
         Qt::Checked,
         false,
         Qt::Unchecked},
        {"add_second_camera_keeps_row",
         [&](CUserPerModel& m) { m.OnAddUserPermission(P(1), a); },
         [&](CUserPerModel& m) { m.OnAddUserPermission(P(1), b); },
         {a, b},
         Qt::Checked,
         false,
         Qt::Unchecked},
        {"add_held_key_changes_nothing",
         [&](CUserPerModel& m) { m.OnAddUserPermission(P(1), a); },
         [&](CUserPerModel& m) {
             m.item(0)->setCheckState(Qt::Unchecked);  // so a touch of the row would show
             m.OnAddUserPermission(P(1), a);
         },
         {a},
         Qt::Unchecked,
         false,
         Qt::Unchecked},
        {"remove_one_of_two_keeps_row",
         [&](CUserPerModel& m) {
             // The row is checked by hand so that its state before the removal does not depend on
             // what OnAddAllUserPermission does to it.
             m.OnAddAllUserPermission(P(1), {a, b});
             m.item(0)->setCheckState(Qt::Checked);
         },
         [&](CUserPerModel& m) { m.OnRemoveUserPermission(P(1), a); },
         {b},
         Qt::Checked,
         false,
         Qt::Unchecked},
        {"remove_last_camera_unchecks_and_drops",
         [&](CUserPerModel& m) { m.OnAddUserPermission(P(1), a); },
         [&](CUserPerModel& m) { m.OnRemoveUserPermission(P(1), a); },
         {},
         Qt::Unchecked,
         false,
         Qt::Unchecked},
        {"add_all_with_no_keys_changes_nothing",
         [&](CUserPerModel& m) { m.OnAddUserPermission(P(1), a); },
         [&](CUserPerModel& m) { m.OnAddAllUserPermission(P(1), {}); },
         {a},
         Qt::Checked,
         false,
         Qt::Unchecked},
        {"add_all_replaces_the_keys",
         [&](CUserPerModel& m) { m.OnAddUserPermission(P(1), a); },
         [&](CUserPerModel& m) { m.OnAddAllUserPermission(P(1), {b}); },
         {b},
         Qt::Checked,
         false,
         Qt::Unchecked},
        {"add_plain_right_leaves_row",
         none,
         [&](CUserPerModel& m) { m.OnAddUserPermission(P(200), CUserPerModel::kPlainKey); },
         {},
         Qt::Unchecked,
         true,
         Qt::Unchecked},
        {"remove_plain_right_leaves_row",
         [&](CUserPerModel& m) {
             m.OnAddUserPermission(P(200), CUserPerModel::kPlainKey);
             // Adding a plain right leaves the row alone, as the case before shows, so the row is
             // checked by hand. If it is still checked afterwards, the removal did not touch it.
             m.findItems(QStringLiteral("Send Email")).first()->setCheckState(Qt::Checked);
         },
         [&](CUserPerModel& m) { m.OnRemoveUserPermission(P(200), CUserPerModel::kPlainKey); },
         {},
         Qt::Unchecked,
         false,
         Qt::Checked},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CUserPerModel model(&m_left, true);
        model.ReLoad(tagUserData::Operator);
        c.before(model);
        c.op(model);
        EXPECT_EQ(model.KeysOf(P(1)), c.keysOf1);
        // Type 1 counts as held exactly while it has a key left, so removing the last key must
        // drop the entry itself.
        EXPECT_EQ(model.HasPerType(P(1), CUserPerModel::kPlainKey), !c.keysOf1.empty());
        EXPECT_EQ(RowState(model, 1), c.row1);
        EXPECT_EQ(model.HasPerType(P(200), CUserPerModel::kPlainKey), c.has200);
        EXPECT_EQ(RowState(model, 200), c.row200);
    }
}

// A save has to write the model's whole list of grants. If it were built from the visible rows,
// type 10, which has no row, would be lost the first time anyone edited this user.
TEST_F(UserPerModelTest, AGrantOfAnUnnamedTypeSurvivesReloadAndSave)
{
    Kestrel::CUser* op = AddUser("op1", tagUserData::Operator);
    ASSERT_NE(op, nullptr);
    const std::vector<unsigned> cameras = qKestrel::AllCameraKeys();
    ASSERT_FALSE(cameras.empty());
    // Granted on the user directly, because the tree offers no row for type 10.
    ASSERT_TRUE(op->SetPermis(10, cameras[0]));
    ASSERT_TRUE(op->SetPermis(1, cameras[0]));

    CUserPerModel model(&m_left, true);
    model.ReLoad(op);
    EXPECT_EQ(RowState(model, 1), Qt::Checked);
    EXPECT_TRUE(model.findItems(QString()).isEmpty()) << "no row for the unnamed type";
    // One visible right is taken away so that the save has a real change to write. Of the two
    // grants only type 10 may remain, still with its camera.
    model.OnRemoveUserPermission(P(1), cameras[0]);
    ASSERT_TRUE(model.OnSave(op));

    std::vector<Kestrel::tagPermissionWrap> stored;
    op->GetAssignedPermises(stored);
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0].Type, 10);
    EXPECT_EQ(stored[0].Keys, std::vector<unsigned>{cameras[0]});
}
}  // namespace
}  // namespace UserTest

/*
 * Tests the functions that decide whether the current user may do something, and what the user is
 * told on a refusal. The fixture builds cameras, a group of five entries and users with different
 * grants. Each test walks a table: it logs in the user of the row, runs one check and compares
 * both the answer and the sentences told since the login. One row deletes its camera while the
 * refusal is being worded, through a translator hook that the loop has to remove afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BusinessTestSupport.h"
#include "GroupMgr.h"
#include "HookTranslator.h"
#include "PrivilegeCheck.h"
#include "Singleton.h"
#include "User.h"
#include "UserMgr.h"

namespace {
using namespace Kestrel;
using BusinessTest::CHookTranslator;

// Lets the tables name rights by number; the value is cast without a range check.
tagPermissionData::PermissionType Right(int type)
{
    return static_cast<tagPermissionData::PermissionType>(type);
}

// Refusals for a camera begin with this name; the handle must not be empty.
QString Name(const CHandle<CStream>& stream)
{
    return QString::fromStdString(stream->GetName());
}

// Users: the super user; "Admin 1" with preview and snapshot on the DVR's first camera, preview on
// four of the five entries of the group "Five" (not the third) and the e-map configuration right;
// "Operator 1" with nothing granted.
class PrivilegeCheckTest : public BusinessTest::CBusinessTest
{
protected:
    void SetUp() override
    {
        BusinessTest::CBusinessTest::SetUp();
        // An ASSERT that fails in the base SetUp does not end this one, so it is checked before
        // the core is used.
        if (HasFatalFailure())
        {
            return;
        }
        m_first = m_core.Stream("DVR-Lobby", 1);
        m_second = m_core.Stream("DVR-Lobby", 2);
        m_five = CSingleton<CGroupMgr>::Instance()->CreateGroup("Five");
        ASSERT_FALSE(m_five.IsEmpty());
        const CHandle<CDevice> dvr = m_core.Device("DVR-Lobby");
        // Channels 1 to 4 of the recorder become entries 0 to 3, and the single camera below
        // becomes entry 4. The current count serves as the position, so each entry goes to the
        // end.
        for (int number = 1; number <= 4; ++number)
        {
            ASSERT_FALSE(m_five->CreateStream(dvr->GetChannelByChanNo(number), m_five->GetStreamCount()).IsEmpty());
        }
        ASSERT_FALSE(
            m_five->CreateStream(m_core.Device("IPC-Gate")->GetChannelByChanNo(1), m_five->GetStreamCount()).IsEmpty());
        CUser* admin = m_core.AddUser("Admin 1", tagUserData::Administrator);
        ASSERT_NE(admin, nullptr);
        // Rights are granted by the key of an entry, not by the physical camera. The same channel
        // in the group "Five" therefore gets its own grant below.
        ASSERT_TRUE(admin->SetPermis(1, m_first->GetLSH()));
        ASSERT_TRUE(admin->SetPermis(3, m_first->GetLSH()));
        // This right concerns no camera, so the parameter for "none" takes the place of an entry
        // key.
        ASSERT_TRUE(admin->SetPermis(402, CUser::s_uNoneParam));
        // Index 2 is left out. With granted entries on both sides of it, a check that looked at
        // just the first or the last entry would wrongly allow the group.
        for (unsigned index : {0u, 1u, 3u, 4u})
        {
            ASSERT_TRUE(admin->SetPermis(1, m_five->GetStream(index)->GetLSH()));
        }
        ASSERT_NE(m_core.AddUser("Operator 1", tagUserData::Operator), nullptr);
    }

    // Logs in the user (null: nobody) and forgets what was told before.
    void Become(const char* user)
    {
        if (user == nullptr)
        {
            m_core.LogoutUser();
        }
        else
        {
            ASSERT_TRUE(m_core.LoginAs(user)) << user;
        }
        // Counted after the switch of user, so sentences told up to then do not show up in
        // ToldSince().
        m_toldBefore = Told().size();
    }
    QStringList ToldSince() const { return Told().mid(m_toldBefore); }

    // A camera entry of a group of its own that the translation of `text` deletes.
    CHandle<CStream> Emptying(const char* text)
    {
        // Kept in a member because the hook's action runs after this function has returned and
        // still needs the group.
        m_spare = CSingleton<CGroupMgr>::Instance()->CreateGroup("Spare");
        CHandle<CStream> stream = m_spare->CreateStream(m_core.Device("DVR-Lobby")->GetChannelByChanNo(2), 0);
        // Installed last and left in place until the caller resets m_hook. The text must equal the
        // translated source exactly, or the camera is not deleted.
        m_hook =
            std::make_unique<CHookTranslator>(text, [this] { CSingleton<CGroupMgr>::Instance()->Delete(m_spare); });
        return stream;
    }

    CHandle<CStream> m_first;
    CHandle<CStream> m_second;
    CHandle<CGroup> m_five;
    CHandle<CGroup> m_spare;
    // Declared after m_spare and so destroyed before it, which keeps the group handle alive for as
    // long as the hook exists.
    std::unique_ptr<CHookTranslator> m_hook;
    int m_toldBefore = 0;
};

const char* const kSuper = KestrelUiTest::CCoreFixture::kSuperUser;
const char* const kAdmin = "Admin 1";
const char* const kOperator = "Operator 1";
// Asks for a refusal to be told; kSilent asks for the bare answer. One row also passes the value 1
// and expects silence, so not every other way leads to a sentence.
const qKestrel::ShowNoPrivilegeWay kTell = qKestrel::SHOW_NO_PRIVILEGE_NOTICE;
const qKestrel::ShowNoPrivilegeWay kSilent = qKestrel::SHOW_NO_PRIVILEGE_NONE;

TEST_F(PrivilegeCheckTest, UserLevelsRightsAndHandles)
{
    struct Row
    {
        const char* name;
        const char* user;  // null: nobody logged in
        // Runs after the row's user is logged in. The check is stored as a callable for that
        // reason; called while the table is built, it would run for the wrong user.
        std::function<bool()> check;
        bool allowed;
        QStringList told;
    };
    // Stays empty for the whole test. The lambdas capture it by reference, so it has to outlive
    // the table.
    CHandle<CStream> none;
    const QString first = Name(m_first);
    const QString second = Name(m_second);
    // An empty handle is refused in silence, even for the super user and even when telling is
    // asked for. Rights without a camera differ in their wording: a refused 402 is told, while a
    // refused 400 or 500 gives false without a sentence. With nobody logged in, the answers are
    // those of a user without grants.
    const std::vector<Row> rows = {
        {"super_camera_right", kSuper, [&] { return g_VerifyPrivilege(Right(2), m_second, nullptr, kTell); }, true, {}},
        {"super_plain_right", kSuper, [&] { return g_VerifyPrivilege(Right(500), nullptr); }, true, {}},
        {"super_empty_handle", kSuper, [&] { return g_VerifyPrivilege(Right(1), none, nullptr, kTell); }, false, {}},
        {"admin_granted", kAdmin, [&] { return g_VerifyPrivilege(Right(1), m_first, nullptr, kTell); }, true, {}},
        {"admin_other_camera_told",
         kAdmin,
         [&] { return g_VerifyPrivilege(Right(1), m_second, nullptr, kTell); },
         false,
         {second + " No preview privilege."}},
        {"admin_other_camera_silent",
         kAdmin,
         [&] { return g_VerifyPrivilege(Right(1), m_second, nullptr, kSilent); },
         false,
         {}},
        {"admin_other_way_silent",
         kAdmin,
         [&] { return g_VerifyPrivilege(Right(1), m_second, nullptr, static_cast<qKestrel::ShowNoPrivilegeWay>(1)); },
         false,
         {}},
        {"admin_ptz_not_granted",
         kAdmin,
         [&] { return g_VerifyPrivilege(Right(2), m_first, nullptr, kTell); },
         false,
         {first + " No PTZ control privilege."}},
        {"admin_remote_playback_not_granted",
         kAdmin,
         [&] { return g_VerifyPrivilege(Right(7), m_first, nullptr, kTell); },
         false,
         {first + " No remote playback privilege."}},
        {"admin_snapshot_granted",
         kAdmin,
         [&] { return g_VerifyPrivilege(Right(3), m_first, nullptr, kTell); },
         true,
         {}},
        {"admin_empty_handle", kAdmin, [&] { return g_VerifyPrivilege(Right(1), none, nullptr, kTell); }, false, {}},
        {"admin_emptying_after_refusal",
         kAdmin,
         [&] {
             // The handle is still valid when the right is checked and becomes empty when this
             // text is translated. The camera's name can no longer be read by then, so the
             // sentence is expected without it.
             CHandle<CStream> doomed = Emptying("No record privilege.");
             return g_VerifyPrivilege(Right(4), doomed, nullptr, kTell);
         },
         false,
         {"No record privilege."}},
        {"admin_silent_check_granted", kAdmin, [&] { return g_VerifyPrivilege_NoInfo(Right(1), m_first); }, true, {}},
        {"admin_silent_check_refused", kAdmin, [&] { return g_VerifyPrivilege_NoInfo(Right(1), m_second); }, false, {}},
        {"admin_silent_check_empty", kAdmin, [&] { return g_VerifyPrivilege_NoInfo(Right(1), none); }, false, {}},
        {"admin_emap_config_granted", kAdmin, [&] { return g_VerifyPrivilege(Right(402), nullptr); }, true, {}},
        {"admin_close_software_refused_silently",
         kAdmin,
         [&] { return g_VerifyPrivilege(Right(400), nullptr); },
         false,
         {}},
        {"admin_plain_silent", kAdmin, [&] { return g_VerifyPrivilege_NoInfo(Right(402)); }, true, {}},
        {"operator_emap_config_told",
         kOperator,
         [&] { return g_VerifyPrivilege(Right(402), nullptr); },
         false,
         {"No Emap config privilege."}},
        {"operator_emap_config_silent", kOperator, [&] { return g_VerifyPrivilege_NoInfo(Right(402)); }, false, {}},
        {"operator_level_lacks_right", kOperator, [&] { return g_VerifyPrivilege(Right(500), nullptr); }, false, {}},
        {"operator_camera_told",
         kOperator,
         [&] { return g_VerifyPrivilege(Right(10), m_first, nullptr, kTell); },
         false,
         {first + " No voice talk privilege."}},
        {"nobody_camera_told",
         nullptr,
         [&] { return g_VerifyPrivilege(Right(1), m_first, nullptr, kTell); },
         false,
         {first + " No preview privilege."}},
        {"nobody_silent", nullptr, [&] { return g_VerifyPrivilege_NoInfo(Right(1), m_first); }, false, {}},
        {"nobody_plain",
         nullptr,
         [&] { return g_VerifyPrivilege(Right(402), nullptr); },
         false,
         {"No Emap config privilege."}},
        {"nobody_plain_silent", nullptr, [&] { return g_VerifyPrivilege_NoInfo(Right(500)); }, false, {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Become(row.user);
        // The check must run before the sentences are read, as it is the call that produces them.
        EXPECT_EQ(row.check(), row.allowed);
        EXPECT_EQ(ToldSince(), row.told);
        if (!row.told.isEmpty())
        {
            // Compared just when something was told, since an earlier row's notice says nothing
            // about a silent one.
            EXPECT_EQ(Notice(), row.told.back()) << "as a bottom-right notice";
        }
        // Set by the row that deletes its camera. Resetting it uninstalls the translator, so it
        // does not stay active for the rows that follow.
        if (m_hook)
        {
            EXPECT_TRUE(m_hook->Ran());
            m_hook.reset();
        }
    }
}

TEST_F(PrivilegeCheckTest, GroupPreviewStopsAtTheFirstRefusal)
{
    CHandle<CGroup> none;
    // A group that exists but has no entries, as opposed to `none`, a handle without a group. The
    // two give opposite answers.
    CHandle<CGroup> empty = CSingleton<CGroupMgr>::Instance()->CreateGroup("Nothing");
    CHandle<CGroup> demo = m_core.Group();
    // With no entry to refuse, the group is allowed even for nobody, whereas an empty handle is
    // refused without a word. The groups are held by pointer, so that rows can share the fixture's
    // handles.
    const struct
    {
        const char* name;
        const char* user;
        CHandle<CGroup>* group;
        bool allowed;
        QStringList told;
    } rows[] = {
        {"super_all_granted", kSuper, &m_five, true, {}},
        {"admin_third_of_five_refused", kAdmin, &m_five, false, {"Some camera don't have preview privilege."}},
        {"admin_group_without_entries", kAdmin, &empty, true, {}},
        {"admin_empty_handle", kAdmin, &none, false, {}},
        {"operator_refused", kOperator, &demo, false, {"Some camera don't have preview privilege."}},
        {"nobody_refused", nullptr, &m_five, false, {"Some camera don't have preview privilege."}},
        {"nobody_group_without_entries", nullptr, &empty, true, {}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        Become(row.user);
        EXPECT_EQ(g_VerifyPrivilege_GroupPreview(*row.group, nullptr), row.allowed);
        // One sentence for the whole group, also for the operator and for nobody, who lack the
        // right on every entry. It names no camera.
        EXPECT_EQ(ToldSince(), row.told);
    }
}

TEST_F(PrivilegeCheckTest, SingleCameraPreviewHasItsOwnText)
{
    CHandle<CStream> none;
    // The wording speaks of a single camera and, unlike that of the general check, leaves out its
    // name. An empty handle is again refused silently.
    const struct
    {
        const char* name;
        const char* user;
        CHandle<CStream>* stream;
        bool allowed;
        QStringList told;
    } rows[] = {
        {"admin_granted", kAdmin, &m_first, true, {}},
        {"admin_refused", kAdmin, &m_second, false, {"Camera don't have preview privilege."}},
        {"admin_empty_handle", kAdmin, &none, false, {}},
        {"nobody_refused", nullptr, &m_first, false, {"Camera don't have preview privilege."}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        Become(row.user);
        // No way of telling is passed here: this check tells its refusal by itself.
        EXPECT_EQ(g_VerifyPrivilege_StreamPreview(*row.stream, nullptr), row.allowed);
        EXPECT_EQ(ToldSince(), row.told);
    }
}
}  // namespace

/*
 * Drives the functions that write the user operation log and compares the rows they queue with a
 * table of expected values. Each table case names the handles it needs and holds a callable that
 * makes one write; the first test prepares the handles, makes the write, waits until the log has
 * settled and looks at the rows added since its count. Some cases delete the camera's group in the
 * middle of the call, through a translator hook fired by the row's text. The second test switches
 * users and checks whose key the rows carry.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "GroupMgr.h"
#include "HookTranslator.h"
#include "OperationLog.h"
#include "Singleton.h"
#include "UiCoreFixture.h"
#include "UserMgr.h"

namespace {
using namespace Kestrel;
using BusinessTest::CHookTranslator;

// All bits set: the key a row holds where it refers to nothing, and what CurrentUser() gives when
// nobody is logged in.
const unsigned kNone = static_cast<unsigned>(-1);

// Selects which handles the test fills before the write and which keys it then expects: Entry and
// Group lead to real keys, the others to kNone or to no row.
enum class Target
{
    Entry,     // the DVR's first camera
    Group,     // the fixture's group
    None,      // no handle at all
    Empty,     // an empty handle
    Emptying,  // a handle that empties while the row is made
};

// The return value and the row are expected separately, because they can differ: the emptying
// cases return true and still queue no row.
struct WriterCase
{
    const char* name;
    Target target;
    // Called with the entry and the group handle the target stands for.
    std::function<bool(CHandle<CStream>&, CHandle<CGroup>&)> write;
    bool result;
    int type;             // with the content: the row expected; 0 for none
    const char* content;  // also the text whose translation empties an emptying handle
};

// The table keeps log types as plain numbers, so the same number feeds the call and the comparison
// with the row's LogType.
enum tagOperationLog::LogType Type(int type)
{
    return static_cast<enum tagOperationLog::LogType>(type);
}

// The type is captured by value because the returned callable sits in the static table long after
// this function has returned.
std::function<bool(CHandle<CStream>&, CHandle<CGroup>&)> Camera(int type)
{
    return [type](CHandle<CStream>& s, CHandle<CGroup>&) { return g_WriteUserLog(Type(type), s); };
}
// Passes the group handle and ignores the camera, which selects the map writer's overload for
// groups.
std::function<bool(CHandle<CStream>&, CHandle<CGroup>&)> MapOfGroup(int type)
{
    return [type](CHandle<CStream>&, CHandle<CGroup>& g) { return g_WriteUserLog_Emap(Type(type), g); };
}
// Same function name as for a map, but the camera handle selects the other overload, whose row
// carries the camera's key as well as the group's.
std::function<bool(CHandle<CStream>&, CHandle<CGroup>&)> HotSpot(int type)
{
    return [type](CHandle<CStream>& s, CHandle<CGroup>&) { return g_WriteUserLog_Emap(Type(type), s); };
}
// Both arguments shape the row's text, while the type stays 300: command 29 gives "Start auto
// turn" or "Stop auto turn" by the flag. Command 21 gives "PTZ Control" on start, and on stop
// returns false without a row.
std::function<bool(CHandle<CStream>&, CHandle<CGroup>&)> Ptz(unsigned command, bool start)
{
    return [=](CHandle<CStream>& s, CHandle<CGroup>&) { return g_WriteUserLog_PTZControl(s, command, start); };
}

const std::vector<WriterCase>& Cases()
{
    // Built once, on the first call, and shared by reference. In cases of type 0 the content is
    // not compared with a row; the emptying ones still need it, letter for letter, as the source
    // text that fires the hook.
    static const std::vector<WriterCase> cases = {
        {"start_preview", Target::Entry, Camera(200), true, 200, "Start Preview"},
        {"stop_voice_talk", Target::Entry, Camera(401), true, 401, "Stop Voice Talk"},
        {"synchronize_time", Target::Entry, Camera(500), true, 500, "Synchronize Time"},
        {"playback_snapshot", Target::Entry, Camera(806), true, 806, "Playback Snapshot"},
        {"camera_empty", Target::Empty, Camera(200), false, 0, "Start Preview"},
        {"camera_emptying", Target::Emptying, Camera(201), true, 0, "Stop Preview"},
        {"mail_failed_no_target", Target::None,
         [](CHandle<CStream>&, CHandle<CGroup>&) { return g_WriteUserLog(Type(1601)); }, true, 1601,
         "Email send failed"},
        {"map_modify_hot_zone", Target::Group, MapOfGroup(1507), true, 1507, "Modify HotZone"},
        {"map_add", Target::Group, MapOfGroup(1500), true, 1500, "Add Map"},
        {"map_empty", Target::Empty, MapOfGroup(1502), false, 0, "Remove Map"},
        {"map_emptying", Target::Emptying, MapOfGroup(1501), true, 0, "Modify Map"},
        {"hot_spot_add", Target::Entry, HotSpot(1503), true, 1503, "Add hotspot"},
        {"hot_spot_emptying", Target::Emptying, HotSpot(1505), true, 0, "Remove hotspot"},
        {"ptz_auto_pan_start", Target::Entry, Ptz(29, true), true, 300, "Start auto turn"},
        {"ptz_auto_pan_stop", Target::Entry, Ptz(29, false), true, 300, "Stop auto turn"},
        {"ptz_move_start", Target::Entry, Ptz(21, true), true, 300, "PTZ Control"},
        {"ptz_move_stop_nothing", Target::Entry, Ptz(21, false), false, 0, ""},
        {"ptz_empty", Target::Empty, Ptz(29, true), false, 0, "Start auto turn"},
        {"ptz_emptying", Target::Emptying, Ptz(21, true), true, 0, "PTZ Control"},
        {"ptz_preset", Target::Entry,
         [](CHandle<CStream>& s, CHandle<CGroup>&) { return g_WriteUserLog_PTZPreset(s, 7); }, true, 300,
         "PTZ Preset Operation"},
        {"ptz_preset_other_number", Target::Entry,
         [](CHandle<CStream>& s, CHandle<CGroup>&) { return g_WriteUserLog_PTZPreset(s, 255); }, true, 300,
         "PTZ Preset Operation"},
        {"ptz_track", Target::Entry,
         [](CHandle<CStream>& s, CHandle<CGroup>&) { return g_WriteUserLog_PTZTrack(s, 1); }, true, 300,
         "PTZ Track Operation"},
        {"ptz_cruise", Target::Entry,
         [](CHandle<CStream>& s, CHandle<CGroup>&) { return g_WriteUserLog_PTZCruise(s, 2); }, true, 300,
         "PTZ Cruise Operation"},
        {"ptz_cruise_empty", Target::Empty,
         [](CHandle<CStream>& s, CHandle<CGroup>&) { return g_WriteUserLog_PTZCruise(s, 2); }, false, 0,
         "PTZ Cruise Operation"},
    };
    return cases;
}

class OperationLogTest : public KestrelUiTest::CCoreTest
{
protected:
    // Returns the rows added after the caller counted `before` of them. With before = 3 and five
    // rows now, it returns the last two. This relies on new rows coming at the end of the list.
    std::vector<tagOperationLog> NewRows(size_t before)
    {
        // Rows are queued by the writers, so reading them without waiting could miss one and make
        // a "no row" check pass too early.
        EXPECT_TRUE(m_core.SettleLogs());
        std::vector<tagOperationLog> rows = m_core.OperationRows();
        // The comparison keeps the start iterator inside the vector; with nothing added the result
        // is an empty list.
        return before < rows.size() ? std::vector<tagOperationLog>(rows.begin() + long(before), rows.end())
                                    : std::vector<tagOperationLog>();
    }
    // Asks for the user at the moment of the call, so the result follows each login and logout.
    unsigned CurrentUser()
    {
        tagUserData user;
        return CSingleton<CUserMgr>::Instance()->GetCurrentUserData(user) ? user.LSH : kNone;
    }
};

TEST_F(OperationLogTest, EachWriterQueuesItsRowWithTheKeysOfItsTarget)
{
    CHandle<CStream> entry = m_core.Stream("DVR-Lobby", 1);
    CHandle<CGroup> group = m_core.Group();
    ASSERT_FALSE(entry.IsEmpty());
    // The expected keys are taken once, before any case runs, and serve every case that targets
    // this entry.
    const tagStreamData entryData = entry->GetStreamData();
    for (const WriterCase& c : Cases())
    {
        SCOPED_TRACE(c.name);
        CHandle<CStream> stream;
        CHandle<CGroup> target;
        CHandle<CGroup> spare;
        // Declared after `spare`, so it is destroyed first: the hook's action refers to `spare`.
        // Leaving the loop body, also by continue or a failed assertion, uninstalls the translator
        // before the next case.
        std::unique_ptr<CHookTranslator> hook;
        switch (c.target)
        {
            case Target::Entry:
                stream = entry;
                break;
            case Target::Group:
                target = group;
                break;
            case Target::None:
            // Both leave the handles as constructed. They differ in the writer: a None case uses
            // no handle, an Empty case passes an empty one and expects a refusal.
            case Target::Empty:
                break;
            case Target::Emptying:
                // A group of its own is deleted here, so the shared entry and group stay intact
                // for the later cases. The case name keeps the group names apart, as in "Spare
                // map_emptying".
                spare = CSingleton<CGroupMgr>::Instance()->CreateGroup(std::string("Spare ") + c.name);
                ASSERT_FALSE(spare.IsEmpty());
                stream = spare->CreateStream(m_core.Device("DVR-Lobby")->GetChannelByChanNo(2), 0);
                ASSERT_FALSE(stream.IsEmpty());
                // Both handles are filled, because the same setup serves writers that take a
                // camera and writers that take a group.
                target = spare;
                // The action deletes the group and does not touch `stream`; that handle must
                // become empty because its object is gone.
                hook = std::make_unique<CHookTranslator>(c.content, [&] {
                    CHandle<CGroup> doomed = spare;
                    CSingleton<CGroupMgr>::Instance()->Delete(doomed);
                });
                break;
        }
        // Counted after the handles are prepared, so that rows already stored by then are not
        // taken for the result of the write.
        const size_t before = m_core.OperationRows().size();
        // The two clock readings bracket the write in whole seconds. Both ends are allowed below,
        // so a write that crosses from second 100 to 101 passes with either time.
        const long from = static_cast<long>(time(nullptr));
        EXPECT_EQ(c.write(stream, target), c.result);
        const long to = static_cast<long>(time(nullptr));
        if (hook)
        {
            // Without this check a changed text would leave the hook unused, and the case would no
            // longer cover a handle that empties during the call.
            EXPECT_TRUE(hook->Ran()) << "the handle emptied during the call";
            EXPECT_TRUE(stream.IsEmpty());
        }
        const std::vector<tagOperationLog> rows = NewRows(before);
        // Covers refused writes and those that lost their target on the way; for both the log must
        // not grow.
        if (c.type == 0)
        {
            EXPECT_TRUE(rows.empty());
            continue;
        }
        ASSERT_EQ(rows.size(), 1u);
        const tagOperationLog& row = rows[0];
        EXPECT_EQ(row.DeviceLSH, kNone);
        // A camera's row also names the group its entry belongs to; a map row has the group alone,
        // and a row without a target has neither.
        EXPECT_EQ(row.GroupLSH, c.target == Target::Entry   ? entryData.GroupLSH
                                : c.target == Target::Group ? group->GetLSH()
                                                            : kNone);
        EXPECT_EQ(row.StreamLSH, c.target == Target::Entry ? entryData.LSH : kNone);
        EXPECT_EQ(row.LogType, c.type);
        EXPECT_STREQ(row.Content, c.content);
        EXPECT_EQ(row.CurrentUserLSH, CurrentUser());
        EXPECT_GE(row.HappenTime, from);
        EXPECT_LE(row.HappenTime, to);
        // These writers have no file to refer to, so both file keys must be kNone and not merely
        // have their flags off.
        EXPECT_FALSE(row.IsSnapshot);
        EXPECT_EQ(row.SnapShotFileLSH, kNone);
        EXPECT_FALSE(row.IsClip);
        EXPECT_EQ(row.ClipFileLSH, kNone);
    }
}

TEST_F(OperationLogTest, RowsCarryTheLoggedInUserOrNobody)
{
    CUser* admin = m_core.AddUser("Admin 1", tagUserData::Administrator);
    CUser* op = m_core.AddUser("Operator 1", tagUserData::Operator);
    ASSERT_NE(admin, nullptr);
    ASSERT_NE(op, nullptr);
    // The super user's key is read from the running session, so the table has to be built before
    // the loop logs in anyone else.
    const struct
    {
        const char* login;  // null: nobody
        unsigned key;
    } users[] = {{KestrelUiTest::CCoreFixture::kSuperUser, CurrentUser()},
                 {"Admin 1", admin->GetLSH()},
                 {"Operator 1", op->GetLSH()},
                 {nullptr, kNone}};
    CHandle<CStream> entry = m_core.Stream("IPC-Gate", 1);
    for (const auto& user : users)
    {
        SCOPED_TRACE(user.login ? user.login : "nobody");
        if (user.login != nullptr)
        {
            ASSERT_TRUE(m_core.LoginAs(user.login));
        }
        else
        {
            m_core.LogoutUser();
        }
        const size_t before = m_core.OperationRows().size();
        // One write with a camera and one without: both must take the user from the session,
        // whichever overload is called.
        EXPECT_TRUE(g_WriteUserLog(Type(200), entry));
        EXPECT_TRUE(g_WriteUserLog(Type(1600)));
        const std::vector<tagOperationLog> rows = NewRows(before);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].CurrentUserLSH, user.key);
        EXPECT_EQ(rows[1].CurrentUserLSH, user.key);
        EXPECT_STREQ(rows[1].Content, "Email send success");
    }
}
}  // namespace

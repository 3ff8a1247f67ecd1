// Busy marks of streams, groups and devices, and the live view's saved state, on camera entries
// of offline devices in the template database.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../InfoMgr/GroupMgr/GroupFixture.h"
#include "PrevWorkStateProcess.h"
#include "PreviewWorkState.h"
#include "WorkState.h"
#include "WorkStateMgr.h"

namespace {
using Kestrel::CHandle;
using Kestrel::CPreviewWorkState;
using Kestrel::CStream;
using Kestrel::CWorkState;
using Kestrel::CWorkStateMgr;

// The state tables as the template is to hold them, made here in the program folder's database
// and in the private copy the tables are refilled from.
void EnsureStateTables()
{
    // The work is done once per process; the flag is set only at the end, after both databases
    // have their tables.
    static bool made = false;
    if (made)
    {
        return;
    }
    // One text serves both databases, since the schema name is put in front below. Param2 holds
    // the window layout in the module table, and in the group table the cycle time followed by the
    // windows, as in 20,1,2.
    const char* const tables[] = {
        "TState_Module (LSH INTEGER PRIMARY KEY AUTOINCREMENT, ModuleNo INTEGER DEFAULT 0, "
        "Param1 INTEGER DEFAULT 0, Param2 VARCHAR(1024) DEFAULT '')",
        "TState_Stream (LSH INTEGER PRIMARY KEY AUTOINCREMENT, ModuleNo INTEGER DEFAULT 0, "
        "StreamLSH INTEGER DEFAULT -1, Param1 INTEGER DEFAULT 0, Param2 VARCHAR(1024) DEFAULT '')",
        "TState_Group (LSH INTEGER PRIMARY KEY AUTOINCREMENT, ModuleNo INTEGER DEFAULT 0, "
        "GroupLSH INTEGER DEFAULT -1, Param1 INTEGER DEFAULT 0, Param2 VARCHAR(1024) DEFAULT '')",
    };
    Kestrel::CSQLite3Conn* conn = Kestrel::CBaseProcess::GetSQLite3Conn();
    // The template is attached to the open connection, so the same connection creates the tables
    // in both files. The path is bound as a value and needs no quoting.
    conn->Execute("ATTACH DATABASE ? AS tpl", {KestrelTest::ProgramDir() + "/template.db"});
    for (const char* table : tables)
    {
        conn->Execute(std::string("CREATE TABLE IF NOT EXISTS main.") + table);
        conn->Execute(std::string("CREATE TABLE IF NOT EXISTS tpl.") + table);
    }
    // Detached again, so that the connection does not keep hold of the template file.
    conn->Execute("DETACH DATABASE tpl");
    made = true;
}

// Reads the stored cycling text of a group for module 1, the live view. Without such a row the
// callback does not assign anything and the text stays empty.
std::string GroupText(uint32_t group)
{
    std::string text;
    Kestrel::CBaseProcess::QueryFirst("SELECT Param2 FROM TState_Group WHERE GroupLSH = ? AND ModuleNo = 1", {group},
                                      [&](const Kestrel::CSQLite3Recordset& rs) { text = rs.GetString(0); });
    return text;
}

class WorkStateTest : public grouptest::GroupFixture
{
protected:
    void SetUp() override
    {
        KestrelTest::InstallTemplate();
        // The tables must be in the template before the base fixture sets up its data, and the
        // template must be installed before it can be attached.
        EnsureStateTables();
        GroupFixture::SetUp();
        // Two devices; the first shows in groups A (two entries) and B, the second only in C.
        m_dvr = AddDevice("dvr", 3);
        m_nvr = AddDevice("nvr", 1);
        m_a = grouptest::Groups()->CreateGroup("A");
        m_b = grouptest::Groups()->CreateGroup("B");
        m_c = grouptest::Groups()->CreateGroup("C");
        // Channels 0 and 1 of the first device go to A and channel 2 to B, so clearing A can leave
        // that device busy through B. The second device is reachable only through C.
        m_a1 = m_a->CreateStream(Channel(m_dvr, 0), 0);
        m_a2 = m_a->CreateStream(Channel(m_dvr, 1), 1);
        m_b1 = m_b->CreateStream(Channel(m_dvr, 2), 0);
        m_c1 = m_c->CreateStream(Channel(m_nvr, 0), 0);
        ASSERT_FALSE(m_c1.IsEmpty());
    }

    void TearDown() override
    {
        // The marks are process-wide: drop whatever a test left.
        for (const auto& g : {m_a, m_b, m_c})
        {
            // This runs before the base TearDown, while the group handles can still be asked for
            // their keys. It is needed even for tests with a local CPreviewWorkState, because that
            // class puts its marks into the shared object.
            CWorkState::Instance()->ClearStreamGroupByGroup(g->GetLSH());
            Mgr()->GetPreviewWorkState().DelGroupCycling(g->GetLSH());
        }
        GroupFixture::TearDown();
    }

    static CWorkStateMgr* Mgr() { return CWorkStateMgr::Instance(); }
    // Marks and preview entries are looked up by this number, not by the handle.
    static uint32_t Key(const CHandle<CStream>& s) { return s->GetLSH(); }
    uint32_t DvrKey() const { return m_dvr->GetDeviceData().LSH; }
    uint32_t NvrKey() const { return m_nvr->GetDeviceData().LSH; }

    CHandle<Kestrel::CDevice> m_dvr;
    CHandle<Kestrel::CDevice> m_nvr;
    CHandle<Kestrel::CGroup> m_a;
    CHandle<Kestrel::CGroup> m_b;
    CHandle<Kestrel::CGroup> m_c;
    CHandle<CStream> m_a1;
    CHandle<CStream> m_a2;
    CHandle<CStream> m_b1;
    CHandle<CStream> m_c1;
};

TEST_F(WorkStateTest, StreamMarksAreCountedPerModule)
{
    // A local object starts without marks and does not touch the shared ones.
    CWorkState ws;
    // Two panes preview the same stream.
    ASSERT_TRUE(ws.AddStreamWorkState(m_a1, CWorkState::Preview));
    ASSERT_TRUE(ws.AddStreamWorkState(m_a1, CWorkState::Preview));
    // Two marks of one module share one record with a count of 2, hence a single line in the log.
    EXPECT_EQ("Stream LSH: " + std::to_string(Key(m_a1)) + ", Preview, reference: 2\n", ws.Log());
    // The group and the device are busy only through the stream; neither was marked itself.
    EXPECT_TRUE(ws.IsGroupWork(m_a->GetLSH()));
    EXPECT_TRUE(ws.IsDeviceWork(DvrKey()));
    EXPECT_FALSE(ws.IsDeviceWork(NvrKey()));
    ws.DelStreamWorkState(Key(m_a1), CWorkState::Preview);
    // One of the two references is left, so the stream stays busy until the second removal.
    EXPECT_TRUE(ws.IsStreamWork(Key(m_a1)));
    ws.DelStreamWorkState(Key(m_a1), CWorkState::Preview);
    EXPECT_FALSE(ws.IsStreamWork(Key(m_a1)));
    EXPECT_FALSE(ws.IsGroupWork(m_a->GetLSH()));
    EXPECT_FALSE(ws.IsDeviceWork(DvrKey()));

    // The live view and a playback window: two records, busy until both are cleared.
    ASSERT_TRUE(ws.AddStreamWorkState(m_b1, CWorkState::Preview));
    // Another module gets a record of its own, so clearing Preview cannot take away the mark of
    // Other.
    ASSERT_TRUE(ws.AddStreamWorkState(m_b1, CWorkState::Other));
    ws.DelStreamWorkState(Key(m_b1), CWorkState::Preview);
    EXPECT_TRUE(ws.IsStreamWork(Key(m_b1)));
    EXPECT_TRUE(ws.IsDeviceWork(DvrKey()));
    ws.DelStreamWorkState(Key(m_b1), CWorkState::Other);
    EXPECT_FALSE(ws.IsStreamWork(Key(m_b1)));
    EXPECT_FALSE(ws.IsDeviceWork(DvrKey()));

    // Unknown keys and empty handles change nothing.
    ws.DelStreamWorkState(Key(m_c1), CWorkState::Preview);
    EXPECT_FALSE(ws.AddStreamWorkState(CHandle<CStream>(), CWorkState::Preview));
    EXPECT_EQ("", ws.Log());
}

TEST_F(WorkStateTest, GroupMarksAndClearingAGroup)
{
    CWorkState ws;
    // Group marks are counted like stream marks: two additions need two removals.
    ws.AddGroupWorkState(m_c->GetLSH(), CWorkState::Other);
    ws.AddGroupWorkState(m_c->GetLSH(), CWorkState::Other);
    ws.DelGroupWorkState(m_c->GetLSH(), CWorkState::Other);
    EXPECT_TRUE(ws.IsGroupWork(m_c->GetLSH()));
    ws.DelGroupWorkState(m_c->GetLSH(), CWorkState::Other);
    EXPECT_FALSE(ws.IsGroupWork(m_c->GetLSH()));

    ws.AddGroupWorkState(m_a->GetLSH(), CWorkState::Preview);
    ws.AddGroupWorkState(m_a->GetLSH(), CWorkState::Other);
    // Three references on one stream, to show that clearing a group drops the whole record and
    // does not just count it down by one.
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(ws.AddStreamWorkState(m_a1, CWorkState::Preview));
    }
    // The marks in group A come from both modules, on the group itself and on its streams, and one
    // call has to remove them all.
    ASSERT_TRUE(ws.AddStreamWorkState(m_a2, CWorkState::Other));
    ASSERT_TRUE(ws.AddStreamWorkState(m_b1, CWorkState::Preview));
    ws.ClearStreamGroupByGroup(m_a->GetLSH());
    EXPECT_FALSE(ws.IsGroupWork(m_a->GetLSH()));
    EXPECT_FALSE(ws.IsStreamWork(Key(m_a1)));
    EXPECT_FALSE(ws.IsStreamWork(Key(m_a2)));
    // The device stays busy through group B's stream.
    EXPECT_TRUE(ws.IsStreamWork(Key(m_b1)));
    EXPECT_TRUE(ws.IsDeviceWork(DvrKey()));
    ws.ClearStreamGroupByGroup(m_b->GetLSH());
    // Group B held the last marked stream of the device.
    EXPECT_FALSE(ws.IsDeviceWork(DvrKey()));
    ws.ClearStreamGroupByGroup(12345);  // unknown: nothing
}

TEST_F(WorkStateTest, ModuleNames)
{
    CWorkState ws;
    EXPECT_EQ("Preview", ws.ModuleToString(CWorkState::Preview));
    EXPECT_EQ("EventSearch", ws.ModuleToString(CWorkState::EventSearch));
    EXPECT_EQ("Other", ws.ModuleToString(CWorkState::Other));
    // 7 is not a value of the enum; it gets this fixed text.
    EXPECT_EQ("Unknow", ws.ModuleToString(static_cast<CWorkState::Module>(7)));
}

TEST_F(WorkStateTest, PreviewEntriesCarryTheirBusyMarks)
{
    // The entry list is local to this object, but the marks it sets are visible through the shared
    // manager.
    CPreviewWorkState state;
    // The same stream in windows 3 and 5 makes two entries and two references.
    ASSERT_TRUE(state.AddStreamPreview(m_a1, 3));
    ASSERT_TRUE(state.AddStreamPreview(m_a1, 5));
    EXPECT_FALSE(state.AddStreamPreview(CHandle<CStream>(), 1));
    ASSERT_EQ(2u, state.GetStreamPreviews().size());

    // An entry that is not listed clears no mark.
    state.DelStreamPreview(Key(m_b1));
    Kestrel::COtherWorkState::AddStreamWorkState(m_b1);
    // The stream is busy through the other module only. Removing a preview entry that does not
    // exist must leave that mark in place.
    state.DelStreamPreview(Key(m_b1));
    EXPECT_TRUE(Mgr()->IsStreamWork(Key(m_b1)));
    Kestrel::COtherWorkState::DelStreamWorkState(Key(m_b1));
    EXPECT_FALSE(Mgr()->IsStreamWork(Key(m_b1)));

    state.DelStreamPreview(Key(m_a1));
    // One entry and one reference are gone, and the entry for window 5 keeps the stream busy.
    EXPECT_TRUE(Mgr()->IsStreamWork(Key(m_a1)));
    EXPECT_EQ(5, state.GetStreamPreviews().front().window);  // the first entry went
    state.DelStreamPreview(Key(m_a1));
    EXPECT_FALSE(Mgr()->IsStreamWork(Key(m_a1)));

    // An empty parameter list is not taken as cycling, as it has neither a cycle time nor a
    // window.
    state.AddGroupCycling(m_a->GetLSH(), {});
    EXPECT_FALSE(state.IsGroupCycling(m_a->GetLSH()));
    // The first number is the cycle time, the others are windows: 20, shown in windows 1 and 2.
    state.AddGroupCycling(m_a->GetLSH(), {20, 1, 2});
    EXPECT_TRUE(state.IsGroupCycling(m_a->GetLSH()));
    state.DelGroupCycling(m_a->GetLSH());
    EXPECT_FALSE(state.IsGroupCycling(m_a->GetLSH()));
}

TEST_F(WorkStateTest, DeviceIsBusyThroughACyclingGroup)
{
    // The state belongs to the shared manager, so what is added here outlasts the test unless
    // TearDown removes it.
    CPreviewWorkState& state = Mgr()->GetPreviewWorkState();
    EXPECT_FALSE(Mgr()->IsDeviceWork(NvrKey()));
    state.AddGroupCycling(m_c->GetLSH(), {10, 0});
    // No stream is marked. The device counts as busy because one of its streams is in the cycling
    // group C, while the first device has none there.
    EXPECT_TRUE(Mgr()->IsDeviceWork(NvrKey()));
    EXPECT_FALSE(Mgr()->IsDeviceWork(DvrKey()));
    EXPECT_FALSE(Mgr()->IsGroupWork(m_c->GetLSH()));  // cycling is not a busy mark

    // Group marks of the playback windows.
    Kestrel::COtherWorkState::AddGroupWorkState(m_b->GetLSH());
    EXPECT_TRUE(Mgr()->IsGroupWork(m_b->GetLSH()));
    Kestrel::COtherWorkState::DelGroupWorkState(m_b->GetLSH());
    EXPECT_FALSE(Mgr()->IsGroupWork(m_b->GetLSH()));

    EXPECT_FALSE(Mgr()->IsSMSWork(static_cast<unsigned>(-1)));
    EXPECT_FALSE(Mgr()->IsSMSWork(3));  // no live stream goes through a server
}

TEST_F(WorkStateTest, ClearingASpecifiedGroupDropsItsCyclingEntriesAndMarks)
{
    CPreviewWorkState& state = Mgr()->GetPreviewWorkState();
    // Entries left in the manager's state by an earlier test would upset the counts below.
    state.DelPreviewWorkState();
    ASSERT_TRUE(state.AddStreamPreview(m_a1, 0));
    ASSERT_TRUE(state.AddStreamPreview(m_a2, 1));
    ASSERT_TRUE(state.AddStreamPreview(m_b1, 2));
    state.AddGroupCycling(m_a->GetLSH(), {20, 0, 1});
    // The group is cycling, so its two entries go together with the cycling and the marks, and
    // only the entry of group B is left.
    Mgr()->ClearSpecifiedGroup(m_a->GetLSH());
    EXPECT_FALSE(state.IsGroupCycling(m_a->GetLSH()));
    ASSERT_EQ(1u, state.GetStreamPreviews().size());
    EXPECT_EQ(Key(m_b1), state.GetStreamPreviews().front().LSH);
    EXPECT_FALSE(Mgr()->IsStreamWork(Key(m_a1)));
    EXPECT_FALSE(Mgr()->IsGroupWork(m_a->GetLSH()));
    EXPECT_TRUE(Mgr()->IsStreamWork(Key(m_b1)));

    // A group that does not cycle keeps its entries (only the busy marks go).
    ASSERT_TRUE(state.AddStreamPreview(m_c1, 3));
    Mgr()->ClearSpecifiedGroup(m_c->GetLSH());
    // The entries of B and C are both still listed although the stream of C has lost its mark, so
    // an entry does not prove that a stream is busy.
    EXPECT_EQ(2u, state.GetStreamPreviews().size());
    EXPECT_FALSE(Mgr()->IsStreamWork(Key(m_c1)));
    state.DelPreviewWorkState();
}

TEST_F(WorkStateTest, SaveAndLoadRoundTripOfTheThreeTables)
{
    CPreviewWorkState saved;
    saved.LoadFromDB();  // the first start makes the layout row
    ASSERT_EQ(1, grouptest::Rows("TState_Module", "ModuleNo = 1 AND Param2 = ''"));
    // The apostrophe would end a string literal if the text were pasted into the SQL statement.
    const std::string layout = "0-4_1-9_2-1_3-16_ it's";
    saved.SetParam(layout);
    ASSERT_TRUE(saved.AddStreamPreview(m_a1, 0));
    ASSERT_TRUE(saved.AddStreamPreview(m_c1, 2));
    // Rows cannot be unique per stream, since the window is what tells these two entries apart.
    ASSERT_TRUE(saved.AddStreamPreview(m_a1, 3));  // one stream in two windows
    saved.AddGroupCycling(m_a->GetLSH(), {20, 1, 2});
    saved.AddGroupCycling(m_c->GetLSH(), {5, 0});
    saved.Save();
    EXPECT_EQ(3, grouptest::Rows("TState_Stream", "ModuleNo = 1"));
    EXPECT_EQ(2, grouptest::Rows("TState_Group", "ModuleNo = 1"));
    EXPECT_EQ("20,1,2", GroupText(m_a->GetLSH()));
    // Only the entries in memory and their marks are dropped; the rows stay for the second object
    // to load. Without this the check further down that loading sets no marks would fail on marks
    // left by the first object.
    for (const auto& s : saved.GetStreamPreviews())
    {
        saved.DelStreamPreview(s.LSH);
    }
    ASSERT_FALSE(Mgr()->IsStreamWork(Key(m_a1)));

    CPreviewWorkState loaded;
    loaded.LoadFromDB();
    EXPECT_EQ(layout, loaded.GetParam());
    EXPECT_EQ(1, grouptest::Rows("TState_Module", "ModuleNo = 1"));
    std::vector<std::pair<uint32_t, int>> streams;
    for (const auto& s : loaded.GetStreamPreviews())
    {
        streams.emplace_back(s.LSH, s.window);
    }
    // The order counts as well: removal by stream takes the first matching entry, so a reordered
    // list would close a different window.
    const std::vector<std::pair<uint32_t, int>> expected = {{Key(m_a1), 0}, {Key(m_c1), 2}, {Key(m_a1), 3}};
    EXPECT_EQ(expected, streams);
    ASSERT_EQ(2u, loaded.GetGroupCyclings().size());
    EXPECT_EQ(m_a->GetLSH(), loaded.GetGroupCyclings().front().LSH);
    EXPECT_EQ((std::vector<int>{20, 1, 2}), loaded.GetGroupCyclings().front().param);
    EXPECT_EQ((std::vector<int>{5, 0}), loaded.GetGroupCyclings().back().param);
    EXPECT_FALSE(Mgr()->IsStreamWork(Key(m_a1)));  // loading sets no marks
    // Group C was loaded as cycling and holds the stream of the second device, so the loaded list
    // alone makes that device busy.
    EXPECT_TRUE(loaded.IsDeviceWorkingWithGroup(NvrKey()));

    // Saved again: the same rows, not doubled.
    loaded.Save();
    // Saving replaces the earlier rows; appending would give 6.
    EXPECT_EQ(3, grouptest::Rows("TState_Stream", "ModuleNo = 1"));
    EXPECT_EQ("20,1,2", GroupText(m_a->GetLSH()));

    // Emptied by the restore: the lists and their rows go, the layout row stays.
    loaded.DelPreviewWorkState();
    EXPECT_TRUE(loaded.GetStreamPreviews().empty());
    EXPECT_EQ(0, grouptest::Rows("TState_Stream"));
    EXPECT_EQ(0, grouptest::Rows("TState_Group"));
    EXPECT_EQ(1, grouptest::Rows("TState_Module", "ModuleNo = 1"));

    // Nothing to show: the layout row is still updated.
    loaded.SetParam("0-1_");
    // With both lists empty there are no rows to write, but the save must not stop before it
    // reaches the layout.
    loaded.Save();
    EXPECT_EQ(0, grouptest::Rows("TState_Stream"));
    EXPECT_EQ(1, grouptest::Rows("TState_Module", "ModuleNo = 1 AND Param2 = '0-1_'"));
}

TEST_F(WorkStateTest, StoredGroupTextLoadsAsCycleTimeAndWindows)
{
    // The row is written by hand, so loading is checked against the stored format itself and not
    // only against what Save produces.
    Kestrel::CBaseProcess::Execute("INSERT INTO TState_Group (GroupLSH, Param2, ModuleNo) VALUES (?, ?, 1)",
                                   {m_b->GetLSH(), std::string("20,1,2")});
    Kestrel::CBaseProcess::Execute("INSERT INTO TState_Stream (StreamLSH, Param1, ModuleNo) VALUES (?, ?, 2)",
                                   {Key(m_b1), 4});  // another module's row is not ours
    CPreviewWorkState state;
    state.LoadFromDB();
    state.LoadFromDB();  // loaded again (a manager started again): replaced, not doubled
    ASSERT_EQ(1u, state.GetGroupCyclings().size());
    EXPECT_EQ((std::vector<int>{20, 1, 2}), state.GetGroupCyclings().front().param);
    // The only stream row belongs to module 2 and must not turn up in the live view.
    EXPECT_TRUE(state.GetStreamPreviews().empty());
    state.Save();
    EXPECT_EQ("20,1,2", GroupText(m_b->GetLSH()));
    // Saving clears and rewrites rows of its own module only; a delete without that condition
    // would remove this one.
    EXPECT_EQ(1, grouptest::Rows("TState_Stream", "ModuleNo = 2"));
}

TEST_F(WorkStateTest, ManagerStartsFromTheTablesAndLogsItsState)
{
    // The layout row is stored before the manager starts, so the text read back can only come from
    // the table.
    Kestrel::CPrevWorkStateProcess::InsertPrevState("0-4_");
    Mgr()->InitWorkStateMgr();
    EXPECT_EQ("0-4_", Mgr()->GetPreviewWorkState().GetParam());

    CPreviewWorkState& state = Mgr()->GetPreviewWorkState();
    // Cleared before the log is compared as a whole, since any leftover entry would add lines to
    // it.
    state.DelPreviewWorkState();
    ASSERT_TRUE(state.AddStreamPreview(m_a2, 1));
    state.AddGroupCycling(m_a->GetLSH(), {20, 1, 2});
    // The log lists the cycling groups first and then the stream marks. The marks are shared by
    // the process, so the exact match also relies on other tests having removed theirs.
    const std::string log = Mgr()->Log();
    EXPECT_EQ("Group cycling: \nGroup LSH: " + std::to_string(m_a->GetLSH()) +
                  "\nCycline time and windows: 20,1,2\nStream work state: \nStream LSH: " + std::to_string(Key(m_a2)) +
                  ", Preview, reference: 1\n",
              log);
    Mgr()->UninitWorkStateMgr();
    // Stopping the manager saves the state: the one entry added above is now a row.
    EXPECT_EQ(1, grouptest::Rows("TState_Stream", "ModuleNo = 1"));
    // The manager's object lives on after the test, so its lists and rows are emptied by hand.
    state.DelPreviewWorkState();
}
}  // namespace

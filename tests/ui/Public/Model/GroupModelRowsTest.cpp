// The rows of the group models after each kind of core change, as a table: every case runs on the
// plain group model, on one with a map row above the cameras of every group (m_nStreamOffset 1)
// and on the live-view model (two nodes after the cameras). After the change the rows are the
// core's, rows and lists agree, and every row that survived is the same item as before (rows are
// moved and inserted, never rebuilt): map rows stay first and live-view nodes last.

#include <gtest/gtest.h>

#include <QStandardItem>

#include <functional>
#include <ostream>
#include <map>
#include <string>
#include <vector>

#include "GroupModelFixture.h"
#include "MainviewGroupModel.h"

namespace {
using namespace ModelTest;
using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CStream;

// The values serve as indexes into the names in CaseName, so both orders must agree: MapRow is 1
// and gives "map_row".
enum class Shape
{
    Plain,
    MapRow,
    LiveView,
};

// Declared ahead because the two types need each other: Change takes the fixture by reference, and
// the fixture's parameter type holds a Change.
class GroupModelRows;

// One line of the table. The name becomes part of the test's name, so it keeps to letters, digits
// and underscores and must differ from the other names.
struct Change
{
    const char* name;
    std::function<void(GroupModelRows&)> apply;
};

// Runs one change on one shape of model. The accessors are public because the lambdas in kChanges
// are not members and reach the core through them.
class GroupModelRows : public CGroupModelTest, public testing::WithParamInterface<std::tuple<Shape, Change>>
{
public:
    CHandle<CStream> Entry(const CHandle<CGroup>& group, size_t position) const
    {
        std::vector<CHandle<CStream>> entries;
        group->GetAllStreams(entries);
        return position < entries.size() ? entries[position] : CHandle<CStream>();
    }
    CHandle<CGroup> Demo() const { return m_core.Group(); }
    CHandle<Kestrel::CDevice> Device(const std::string& name) const { return m_core.Device(name); }
    CHandle<CGroup> Yard() const { return m_yard; }
    CHandle<CGroup> Empty() const { return m_empty; }
    using CGroupModelTest::Channel;
    using CGroupModelTest::Groups;

protected:
    // The number of child rows behind the cameras that are not cameras. A map row is not counted,
    // as it stands in front.
    int Trailing() const { return std::get<0>(GetParam()) == Shape::LiveView ? 2 : 0; }

    void Build()
    {
        if (std::get<0>(GetParam()) == Shape::LiveView)
        {
            // This class's own Build hides the template of the base, so the base is named in the
            // call.
            CGroupModelTest::Build<CMainviewGroupModel>();
            return;
        }
        CGroupModel* model = CGroupModelTest::Build<CGroupModel>();
        if (std::get<0>(GetParam()) == Shape::MapRow)
        {
            for (int row = 0; row < model->rowCount(); ++row)
            {
                auto* group = dynamic_cast<CGroupItem*>(model->item(row));
                group->insertRow(0, new QStandardItem(QStringLiteral("map")));
                // The row and the offset go together: with the map at row 0, entry 0 stands at
                // child row 1, and an offset left at 0 would put lookups one row off.
                group->m_nStreamOffset = 1;
            }
        }
    }

    // Marks every item now (a rebuilt row may get a freed item's address, never its mark) and
    // remembers each mark by what the item shows.
    void Remember()
    {
        for (int row = 0; row < m_model->rowCount(); ++row)
        {
            auto* group = dynamic_cast<CGroupItem*>(m_model->item(row));
            const CHandle<CGroup> shown = m_model->GetGroup(row);
            m_groupMarks[shown] = Mark(group);
            for (int child = 0; child < group->rowCount(); ++child)
            {
                QStandardItem* item = group->child(child);
                if (auto* camera = dynamic_cast<CStreamItem*>(item))
                {
                    // The group is kept with the mark because a camera is compared only while it
                    // is still shown in that group.
                    m_cameraMarks[camera->GetHStream()] = {shown, Mark(camera)};
                }
                else
                {
                    // Filled in child order, so on the live-view model mark 0 is "Local Clips" and
                    // mark 1 is "SnapShots".
                    m_otherMarks[shown].push_back(Mark(item));
                }
            }
        }
    }

    // Every remembered row still shown is the same item; map rows first, nodes last.
    void ExpectSameItems() const
    {
        for (int row = 0; row < m_model->rowCount(); ++row)
        {
            const QStandardItem* group = m_model->item(row);
            const CHandle<CGroup> shown = m_model->GetGroup(row);
            auto known = m_groupMarks.find(shown);
            // A group without a mark came with the change and has nothing to be compared with; the
            // same goes for a camera below.
            if (known != m_groupMarks.end())
            {
                EXPECT_EQ(MarkOf(group), known->second) << "group row " << row << " was rebuilt";
            }
            for (int child = 0; child < group->rowCount(); ++child)
            {
                auto* camera = dynamic_cast<const CStreamItem*>(group->child(child));
                auto was = camera != nullptr ? m_cameraMarks.find(camera->GetHStream()) : m_cameraMarks.end();
                if (was != m_cameraMarks.end() && was->second.first == shown)
                {
                    EXPECT_EQ(MarkOf(camera), was->second.second) << "camera row " << child << " was rebuilt";
                }
            }
            auto others = m_otherMarks.find(shown);
            // On the plain model the children are all cameras, so nothing was remembered here and
            // the position checks are skipped.
            if (others == m_otherMarks.end())
            {
                continue;
            }
            const std::vector<int>& marks = others->second;
            if (std::get<0>(GetParam()) == Shape::MapRow)
            {
                EXPECT_EQ(MarkOf(group->child(0)), marks.front()) << "the map row left the top";
            }
            if (std::get<0>(GetParam()) == Shape::LiveView)
            {
                // With fewer than two rows the lookups below would ask for a negative child row.
                ASSERT_GE(group->rowCount(), 2);
                EXPECT_EQ(MarkOf(group->child(group->rowCount() - 2)), marks[0])
                    << "\"Local Clips\" is not second last";
                EXPECT_EQ(MarkOf(group->child(group->rowCount() - 1)), marks[1]) << "\"SnapShots\" is not last";
            }
        }
    }

    // Marks start at 1, so the 0 that MarkOf gives for a null or unmarked item equals no real
    // mark.
    int Mark(QStandardItem* item)
    {
        item->setData(++m_nMarks, kMarkRole);
        return m_nMarks;
    }
    static int MarkOf(const QStandardItem* item) { return item != nullptr ? item->data(kMarkRole).toInt() : 0; }

    static constexpr int kMarkRole = Qt::UserRole + 500;
    int m_nMarks = 0;
    std::map<CHandle<CGroup>, int> m_groupMarks;
    // By entry: the group it was shown in and its item's mark.
    std::map<CHandle<CStream>, std::pair<CHandle<CGroup>, int>> m_cameraMarks;
    std::map<CHandle<CGroup>, std::vector<int>> m_otherMarks;
};

TEST_P(GroupModelRows, FollowTheCoreByMovingAndInsertingRows)
{
    Build();
    // The model is checked before the change too, so that a later failure can be put down to the
    // change.
    ExpectSound(Trailing());
    Remember();
    std::get<1>(GetParam()).apply(*this);
    // A worker's change reaches the rows after apply has returned, hence the wait. The Flush after
    // it lets in notifications that are still queued, so one that spoils rows already correct is
    // caught as well.
    ASSERT_TRUE(WaitFor([&] { return CoreDifference(*m_model).empty(); })) << CoreDifference(*m_model);
    Flush();
    ExpectSound(Trailing());
    ExpectSameItems();
}

// Positions count from 0 in the fixture's lists: the groups are Demo 0, Yard 1 and Empty 2, Yard
// has three entries and Demo seven. So position 3 in Yard appends, 6 in Demo is the last place,
// and 2 is the last group row.
const Change kChanges[] = {
    {"created_first_on_gui", [](GroupModelRows& t) { t.Yard()->CreateStream(t.Channel("DVR-Lobby", 1), 0); }},
    {"created_in_the_middle_on_worker",
     [](GroupModelRows& t) { OnWorker([&] { t.Yard()->CreateStream(t.Channel("DVR-Lobby", 2), 1); }); }},
    {"created_last", [](GroupModelRows& t) { t.Yard()->CreateStream(t.Channel("DVR-Lobby", 4), 3); }},
    {"created_in_an_empty_group", [](GroupModelRows& t) { t.Empty()->CreateStream(t.Channel("IPC-Gate", 1), 0); }},
    {"two_created_before_the_first_notification_arrives",
     [](GroupModelRows& t) {
         // Both calls run in one worker job, so the core already lists five entries when the GUI
         // thread hears of the first. A model that took the list's length from the core at that
         // moment would count the second camera twice.
         OnWorker([&] {
             t.Yard()->CreateStream(t.Channel("DVR-Lobby", 1), 0);
             t.Yard()->CreateStream(t.Channel("DVR-Lobby", 4), 3);
         });
     }},
    {"deleted_first_on_gui", [](GroupModelRows& t) { t.Yard()->Delete(0UL); }},
    {"deleted_in_the_middle_on_worker", [](GroupModelRows& t) { OnWorker([&] { t.Yard()->Delete(1UL); }); }},
    {"device_removed_from_every_group",
     [](GroupModelRows& t) { OnWorker([&] { t.Groups()->DelDevice(t.Device("IPC-Gate")); }); }},
    {"entry_moved_to_the_top", [](GroupModelRows& t) { t.Yard()->ChangeOrder(t.Entry(t.Yard(), 2), 0); }},
    {"entry_moved_to_the_end_on_worker",
     [](GroupModelRows& t) { OnWorker([&] { t.Demo()->ChangeOrder(t.Entry(t.Demo(), 0), 6); }); }},
    {"group_moved_to_the_top", [](GroupModelRows& t) { t.Groups()->ChangeOrder(t.Empty(), 0); }},
    {"group_moved_to_the_end", [](GroupModelRows& t) { t.Groups()->ChangeOrder(t.Demo(), 2); }},
    {"group_renamed_on_worker", [](GroupModelRows& t) { OnWorker([&] { t.Yard()->SetGroupName("Courtyard"); }); }},
    {"entry_renamed", [](GroupModelRows& t) { t.Entry(t.Yard(), 1)->SetName("Yard camera"); }},
    {"entry_renamed_on_worker",
     [](GroupModelRows& t) { OnWorker([&] { t.Entry(t.Demo(), 3)->SetName("Lobby camera"); }); }},
};

// googletest finds PrintTo through the namespace of the argument's type and then prints the name
// instead of raw bytes.
void PrintTo(const Change& change, std::ostream* out)
{
    *out << change.name;
}

void PrintTo(Shape shape, std::ostream* out)
{
    *out << static_cast<int>(shape);
}

std::string CaseName(const testing::TestParamInfo<std::tuple<Shape, Change>>& info)
{
    // The shape's name and the change's name are joined, so MapRow with "created_last" runs as
    // "map_row_created_last".
    static const char* const shapes[] = {"plain", "map_row", "live_view"};
    return std::string(shapes[static_cast<int>(std::get<0>(info.param))]) + "_" + std::get<1>(info.param).name;
}

// Three shapes times fifteen changes make 45 tests.
INSTANTIATE_TEST_SUITE_P(Changes, GroupModelRows,
                         testing::Combine(testing::Values(Shape::Plain, Shape::MapRow, Shape::LiveView),
                                          testing::ValuesIn(kChanges)),
                         CaseName);
}  // namespace

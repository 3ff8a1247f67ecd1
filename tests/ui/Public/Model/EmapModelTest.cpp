/*
 * Drives the emap tree model and checks that its rows and the core objects agree after each edit.
 * Groups are the top rows; a group's map, when it has one, is child row 0 and pushes the group's
 * cameras down by one. A test first prepares core data, calls MakeModel, edits through the model
 * or directly in the core, then reads back icons, hot spot handles and operation log rows. Groups
 * that must have a known row are created before MakeModel. Several tests change the core on a
 * worker thread, where the rows follow later, once the GUI thread handles the notice.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cstring>
#include <string>
#include <thread>

#include "../../support/UiTestHelpers.h"
#include "BaseProcess.h"
#include "EmapTestSupport.h"
#include "Error.h"
#include "ItemType.h"
#include "TestSupport.h"

namespace {
using namespace Kestrel;
using EmapTest::Emaps;
using EmapTest::Groups;
using EmapTest::HasIcon;

// The picture shows a camera row's state: the mark stands for a placed hot spot, the two camera
// pictures for an unplaced camera whose channel is enabled or not.
const char* const kMapIcon = ":/images/eMap/map.png";
const char* const kMarkIcon = ":/images/eMap/mark.png";
const char* const kCameraIcon = ":/images/public/TreeView/camera.png";
const char* const kCameraOffIcon = ":/images/public/TreeView/camera_dis.png";

// Adds nothing of its own; it gives these tests their own suite name while the model, the core and
// the row helpers come from EmapFixture.
class EmapModelTest : public EmapTest::EmapFixture
{
};

TEST_F(EmapModelTest, ConstructionShowsTheMapsAndMarksThePlacedCameras)
{
    // The map and its hot spot are stored before MakeModel, so the rows checked below must come
    // from the model reading existing data, not from an edit made through it.
    const CHandle<CEmap> map = Emaps()->CreateEmap(m_hB, "/maps/b.png");
    ASSERT_FALSE(map.IsEmpty());
    map->SetName("Floor B");
    ASSERT_FALSE(map->CreateHotSpot(m_hB->GetStream(1)).IsEmpty());

    MakeModel();
    ASSERT_EQ(m_pModel->GetGroupCount(), 3);
    // The offset is the number of rows above the first camera: 0 without a map, 1 with one. A
    // camera's child row is its stream position plus this offset.
    EXPECT_EQ(GroupItemAt(kDemoRow)->m_nStreamOffset, 0);
    EXPECT_EQ(GroupItemAt(kBRow)->m_nStreamOffset, 1);
    EXPECT_EQ(m_pModel->rowCount(GroupIndex(kBRow)), static_cast<int>(m_hB->GetStreamCount()) + 1);

    const QModelIndex mapRow = ChildIndex(kBRow, 0);
    EXPECT_EQ(mapRow.data(qKestrel::kItemTypeRole).toInt(), qKestrel::ITEM_EMAP);
    EXPECT_EQ(mapRow.data(Qt::DisplayRole).toString(), QStringLiteral("Floor B"));
    EXPECT_EQ(mapRow.data(Qt::ToolTipRole).toString(), QStringLiteral("Floor B"));
    // The map's LSH travels in the user role, so a row can be traced back to its map without
    // casting the item.
    EXPECT_EQ(mapRow.data(Qt::UserRole).toUInt(), map->GetLSH());
    EXPECT_TRUE(HasIcon(m_pModel->itemFromIndex(mapRow), kMapIcon));
    EXPECT_EQ(dynamic_cast<CEmapItem*>(m_pModel->itemFromIndex(mapRow))->GetEMap(), map);

    // Camera position 1 is child row 2.
    EXPECT_EQ(CameraAt(kBRow, 2)->m_hHotSpot, map->FindHotSpot(m_hB->GetStream(1)));
    EXPECT_TRUE(HasIcon(CameraAt(kBRow, 2), kMarkIcon));
    // Child row 1 is camera position 0, which has no hot spot, so its handle stays empty and it
    // keeps a picture other than the mark.
    EXPECT_TRUE(CameraAt(kBRow, 1)->m_hHotSpot.IsEmpty());
    EXPECT_FALSE(HasIcon(CameraAt(kBRow, 1), kMarkIcon));
    EXPECT_TRUE(m_pModel->HasHotspotByStreamIndex(ChildIndex(kBRow, 2)));
    EXPECT_FALSE(m_pModel->HasHotspotByStreamIndex(ChildIndex(kBRow, 1)));
    EXPECT_EQ(m_pModel->GetMapModelIndex(map->GetLSH()), mapRow);
    EXPECT_EQ(m_pModel->GetMapLSHByIndex(mapRow), map->GetLSH());
    EXPECT_EQ(m_pModel->GetGroupByMapLSH(map->GetLSH()), m_hB);
    // No map has this LSH. The lookups answer with an invalid index and an empty handle, which
    // callers have to test for.
    EXPECT_FALSE(m_pModel->GetMapModelIndex(map->GetLSH() + 1000).isValid());
    EXPECT_TRUE(m_pModel->GetGroupByMapLSH(map->GetLSH() + 1000).IsEmpty());
    EXPECT_EQ(m_pModel->GetCameraLSHByIndex(ChildIndex(kBRow, 2)), m_hB->GetStream(1)->GetLSH());
    // 0 is the answer for a row that is not a camera, here the map row.
    EXPECT_EQ(m_pModel->GetCameraLSHByIndex(mapRow), 0u);
}

TEST_F(EmapModelTest, AddMapThenDelMapLeavesThePlainCameraRows)
{
    MakeModel();
    // Counted while the group has no map, so that it is the plain camera count to compare with
    // after the map is gone.
    const int cameras = m_pModel->rowCount(GroupIndex(kCRow));
    ASSERT_TRUE(m_pModel->addMap(GroupIndex(kCRow), QStringLiteral("/maps/c.png"), QStringLiteral("Yard map")));
    const CHandle<CEmap> map = MapOf(kCRow);
    ASSERT_FALSE(map.IsEmpty());
    EXPECT_EQ(std::string(map->GetEmapData().Name), "Yard map");
    EXPECT_EQ(std::string(map->GetEmapData().MapFilePath), "/maps/c.png");
    EXPECT_FALSE(map->GetEmapData().IsLockScale);
    EXPECT_EQ(GroupItemAt(kCRow)->m_nStreamOffset, 1);
    EXPECT_EQ(ChildIndex(kCRow, 0).data().toString(), QStringLiteral("Yard map"));
    const std::vector<tagOperationLog> added = LogRows(1500);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].GroupLSH, m_hC->GetLSH());

    // A group holds one map at most. The second add is refused, and the checks below make sure it
    // neither logs nor replaces the first map's file path.
    EXPECT_FALSE(m_pModel->addMap(GroupIndex(kCRow), QStringLiteral("/maps/other.png"), QStringLiteral("again")));
    EXPECT_FALSE(m_pModel->addMap(ChildIndex(kCRow, 1), QStringLiteral("/maps/cam.png"), QStringLiteral("camera")))
        << "a camera row is no group";
    EXPECT_EQ(LogRows(1500).size(), 1u) << "a refused add writes no log";
    EXPECT_EQ(std::string(map->GetEmapData().MapFilePath), "/maps/c.png");

    // Gives delMap a placed camera to clean up; without it the loop below would pass even if
    // handles and icons were never reset.
    ASSERT_TRUE(m_pModel->CreateHotspot(ChildIndex(kCRow, 1), QStringLiteral("gate"), 10, 20, QColor(Qt::red), 2));
    EXPECT_TRUE(HasIcon(CameraAt(kCRow, 1), kMarkIcon));

    m_pModel->delMap(GroupIndex(kCRow));
    EXPECT_TRUE(MapOf(kCRow).IsEmpty());
    EXPECT_EQ(m_pModel->rowCount(GroupIndex(kCRow)), cameras);
    EXPECT_EQ(GroupItemAt(kCRow)->m_nStreamOffset, 0);
    // With the map row gone the cameras start at row 0 again, so the loop runs from 0 and not from
    // 1.
    for (int row = 0; row < cameras; ++row)
    {
        SCOPED_TRACE(row);
        ASSERT_NE(CameraAt(kCRow, row), nullptr);
        EXPECT_TRUE(CameraAt(kCRow, row)->m_hHotSpot.IsEmpty());
        EXPECT_TRUE(HasIcon(CameraAt(kCRow, row), kCameraIcon));
    }
    EXPECT_EQ(LogRows(1502).size(), 1u);
    // Deleting from a group that has no map does nothing, and the log count staying at one shows
    // it.
    m_pModel->delMap(GroupIndex(kCRow));
    EXPECT_EQ(LogRows(1502).size(), 1u) << "no map, nothing done";
}

TEST_F(EmapModelTest, DelMapShowsAnOfflineCameraWithItsOfflinePicture)
{
    MakeModel();
    // The row is searched by channel rather than fixed, so the test does not depend on where the
    // group lists this camera.
    const CHandle<CChannel> gate = m_core.Stream("IPC-Gate", 1)->GetChannel();
    // Stays -1 if no row matches, which the ASSERT_GE below turns into a clear stop instead of a
    // wrong row.
    int gateRow = -1;
    for (int row = 0; row < m_pModel->rowCount(GroupIndex(kCRow)); ++row)
    {
        if (CameraAt(kCRow, row) != nullptr && CameraAt(kCRow, row)->GetHStream()->GetChannel() == gate)
        {
            gateRow = row;
        }
    }
    ASSERT_GE(gateRow, 0);
    ASSERT_TRUE(m_pModel->addMap(GroupIndex(kCRow), QStringLiteral("/maps/c.png"), QStringLiteral("Yard map")));
    ++gateRow;  // below the map's row now
    ASSERT_TRUE(
        m_pModel->CreateHotspot(ChildIndex(kCRow, gateRow), QStringLiteral("gate"), 10, 20, QColor(Qt::red), 2));
    // The join makes sure the logout has finished, so the channel is already disabled when delMap
    // chooses the camera pictures.
    std::thread([&] { m_core.Device("IPC-Gate")->Logout(); }).join();
    ASSERT_FALSE(gate->IsEnable());

    m_pModel->delMap(GroupIndex(kCRow));
    // Undoes the earlier shift: the map row is gone, so the camera is back on the row where it was
    // found.
    --gateRow;
    for (int row = 0; row < m_pModel->rowCount(GroupIndex(kCRow)); ++row)
    {
        SCOPED_TRACE(row);
        EXPECT_TRUE(HasIcon(CameraAt(kCRow, row), row == gateRow ? kCameraOffIcon : kCameraIcon));
    }
}

TEST_F(EmapModelTest, AMapTheCoreFailsToStoreIsNotLogged)
{
    MakeModel();
    CSQLite3Conn* conn = CBaseProcess::GetSQLite3Conn();
    // RAISE(ABORT) makes the insert into TInfo_Emap fail and undoes that statement. A TEMP trigger
    // belongs to the connection that created it, so the failure appears because the core stores
    // the map through this same connection.
    ASSERT_TRUE(
        conn->Execute("CREATE TEMP TRIGGER refuse_emap BEFORE INSERT ON main.TInfo_Emap "
                      "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // Starts as true so that a call which neither returns false nor throws CError fails the check.
    // Both ways of reporting the failure are accepted.
    bool added = true;
    try
    {
        added = m_pModel->addMap(GroupIndex(kBRow), QStringLiteral("/maps/b.png"), QStringLiteral("B"));
    }
    catch (const CError&)
    {
        added = false;
    }
    EXPECT_FALSE(added);
    EXPECT_TRUE(MapOf(kBRow).IsEmpty());
    EXPECT_EQ(GroupItemAt(kBRow)->m_nStreamOffset, 0);
    EXPECT_TRUE(LogRows(1500).empty());

    // With the trigger gone the very same add works, so the failed attempt left nothing behind
    // that blocks a retry. The single log row then belongs to this add.
    ASSERT_TRUE(conn->Execute("DROP TRIGGER refuse_emap"));
    EXPECT_TRUE(m_pModel->addMap(GroupIndex(kBRow), QStringLiteral("/maps/b.png"), QStringLiteral("B")));
    EXPECT_EQ(LogRows(1500).size(), 1u);
}

TEST_F(EmapModelTest, HotSpotsArePlacedOverwrittenAndRemoved)
{
    MakeModel();
    ASSERT_TRUE(m_pModel->addMap(GroupIndex(kBRow), QStringLiteral("/maps/b.png"), QStringLiteral("B")));
    // A plain QModelIndex kept over the whole test. That works because placing and removing hot
    // spots adds or removes no rows; after addMap or delMap it would have to be fetched again.
    const QModelIndex camera = ChildIndex(kBRow, 2);
    // Created after addMap, so the signals of the map insertion are not among those recorded.
    QSignalSpy changed(m_pModel, &QAbstractItemModel::dataChanged);

    ASSERT_TRUE(m_pModel->CreateHotspot(camera, QStringLiteral("door"), 11, 22, QColor(1, 2, 3), 4));
    const CHandle<CHotSpot> spot = MapOf(kBRow)->FindHotSpot(m_hB->GetStream(1));
    ASSERT_FALSE(spot.IsEmpty());
    EXPECT_EQ(CameraAt(kBRow, 2)->m_hHotSpot, spot);
    EXPECT_TRUE(HasIcon(CameraAt(kBRow, 2), kMarkIcon));
    EXPECT_EQ(m_pModel->GetHotspotNameByIndex(camera), QStringLiteral("door"));
    // Asks for isNull, not isEmpty: a camera without a hot spot gives a null string, which differs
    // from a hot spot with an empty name.
    EXPECT_TRUE(m_pModel->GetHotspotNameByIndex(ChildIndex(kBRow, 1)).isNull());
    // The first two arguments of dataChanged are the top left and bottom right index. Both being
    // the camera means that the signal covers exactly this row. Other signals may be recorded
    // beside it, hence the search.
    const bool cameraChanged = std::any_of(changed.begin(), changed.end(), [&](const QList<QVariant>& args) {
        return args.at(0).value<QModelIndex>() == camera && args.at(1).value<QModelIndex>() == camera;
    });
    EXPECT_TRUE(cameraChanged);

    // Placing it again keeps the one hot spot and overwrites its fields.
    changed.clear();
    ASSERT_TRUE(m_pModel->CreateHotspot(camera, QStringLiteral("door 2"), 33, 44, QColor(5, 6, 7), 8));
    // The same handle comes back, so anything holding it, such as the camera item, stays valid
    // after the overwrite.
    EXPECT_EQ(MapOf(kBRow)->FindHotSpot(m_hB->GetStream(1)), spot);
    std::vector<CHandle<CHotSpot>> spots;
    MapOf(kBRow)->GetAllHotSpots(spots);
    EXPECT_EQ(spots.size(), 1u);
    EXPECT_FALSE(changed.isEmpty());
    // Two rows: the first placement and the overwrite are both logged.
    EXPECT_EQ(LogRows(1503).size(), 2u);
    EXPECT_EQ(LogRows(1503)[0].StreamLSH, m_hB->GetStream(1)->GetLSH());

    tagEmapInfo info;
    QList<tagHotSpotInfo> placed;
    ASSERT_TRUE(m_pModel->GetMapByGroup(GroupIndex(kBRow), &info, placed));
    ASSERT_EQ(placed.size(), 1);
    EXPECT_STREQ(placed[0].Name, "door 2");
    EXPECT_EQ(placed[0].XPos, 33);
    EXPECT_EQ(placed[0].YPos, 44);
    // Row is the tree row, with the map row counted, so stream position 1 is reported as 2.
    EXPECT_EQ(placed[0].Row, 2);
    // rgb() packs the colour with full alpha, so QColor(5, 6, 7) is stored as 0xff050607.
    EXPECT_EQ(placed[0].Color, QColor(5, 6, 7).rgb());
    EXPECT_EQ(placed[0].PicIndex, 8);
    EXPECT_EQ(placed[0].hStream, m_hB->GetStream(1));
    EXPECT_EQ(placed[0].hHotSpot, spot);

    ASSERT_TRUE(m_pModel->SetHotspotPos(camera, 7, 9));
    // Read from the core handle taken before the move, which shows that the position was changed
    // in the existing hot spot.
    EXPECT_EQ(spot->GetHotSpotData().XPos, 7);
    EXPECT_EQ(spot->GetHotSpotData().YPos, 9);
    EXPECT_FALSE(m_pModel->SetHotspotPos(ChildIndex(kBRow, 1), 1, 1)) << "not placed";

    changed.clear();
    ASSERT_TRUE(m_pModel->DeleteHotspot(camera));
    // The handle taken earlier empties itself when the core object goes, so holders can test it
    // instead of keeping a stale one.
    EXPECT_TRUE(spot.IsEmpty());
    EXPECT_TRUE(CameraAt(kBRow, 2)->m_hHotSpot.IsEmpty());
    EXPECT_TRUE(HasIcon(CameraAt(kBRow, 2), kCameraIcon));
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_EQ(LogRows(1505).size(), 1u);
    EXPECT_FALSE(m_pModel->DeleteHotspot(camera)) << "nothing left to delete";
    EXPECT_EQ(LogRows(1505).size(), 1u);

    // Emptied by hand, so the check below sees just what this call puts into the list.
    placed.clear();
    ASSERT_TRUE(m_pModel->GetMapByGroup(GroupIndex(kBRow), &info, placed));
    EXPECT_TRUE(placed.isEmpty());
}

TEST_F(EmapModelTest, GroupAndCameraChecksRefuseWithoutTouchingTheCore)
{
    MakeModel();
    ASSERT_TRUE(m_pModel->addMap(GroupIndex(kBRow), QStringLiteral("/maps/b.png"), QStringLiteral("B")));
    // The name goes into the failure trace, so a refused case can be told from the others in the
    // loop.
    struct Case
    {
        const char* name;
        QModelIndex index;
    };
    // Each index fails for its own reason. In the group without a map the offset is 0, so child 1
    // is a real camera there, but there is no map to place it on.
    const Case cameras[] = {
        {"invalid", QModelIndex()},
        {"group_row", GroupIndex(kBRow)},
        {"map_row", ChildIndex(kBRow, 0)},
        {"camera_of_a_group_without_map", ChildIndex(kCRow, 1)},
        {"row_beyond_the_cameras", m_pModel->index(99, 0, GroupIndex(kBRow))},
    };
    for (const Case& c : cameras)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(m_pModel->CreateHotspot(c.index, QStringLiteral("x"), 1, 1, QColor(Qt::red), 0));
        EXPECT_FALSE(m_pModel->DeleteHotspot(c.index));
        EXPECT_FALSE(m_pModel->SetHotspotPos(c.index, 1, 1));
    }
    // The return values alone would not show a half-done edit, so the core map and the log are
    // checked as well.
    std::vector<CHandle<CHotSpot>> spots;
    MapOf(kBRow)->GetAllHotSpots(spots);
    EXPECT_TRUE(spots.empty());
    EXPECT_TRUE(LogRows(1503).empty());

    const Case groups[] = {
        {"invalid", QModelIndex()},
        {"group_without_map", GroupIndex(kCRow)},
        {"row_beyond_the_groups", m_pModel->index(42, 0)},
    };
    for (const Case& c : groups)
    {
        SCOPED_TRACE(c.name);
        tagEmapInfo info;
        QList<tagHotRegionInfo> regions;
        EXPECT_FALSE(m_pModel->GetMapByGroup(c.index, &info));
        EXPECT_FALSE(m_pModel->GetHotRegionByGroup(c.index, regions));
        EXPECT_FALSE(m_pModel->SetEMapPos(c.index, 5, 5));
        EXPECT_FALSE(m_pModel->SetZoomRatio(c.index, 2.0));
        EXPECT_FALSE(m_pModel->SetIsLockScale(c.index, true));
        EXPECT_FALSE(m_pModel->ModifyMap(c.index, QStringLiteral("/x.png"), QStringLiteral("x")));
        // This lookup returns an LSH, not a bool, and 0 means that nothing was found.
        EXPECT_EQ(m_pModel->FindHotRegionFromGroup(c.index, 1), 0u);
    }
    EXPECT_TRUE(LogRows(1501).empty());

    // The group operations on a group with a map.
    ASSERT_TRUE(m_pModel->SetEMapPos(GroupIndex(kBRow), 12, -3));
    ASSERT_TRUE(m_pModel->SetZoomRatio(GroupIndex(kBRow), 2.5));
    ASSERT_TRUE(m_pModel->SetIsLockScale(GroupIndex(kBRow), true));
    tagEmapInfo info;
    ASSERT_TRUE(m_pModel->GetMapByGroup(GroupIndex(kBRow), &info));
    EXPECT_STREQ(info.Name, "B");
    EXPECT_STREQ(info.MapFilePath, "/maps/b.png");
    EXPECT_EQ(info.ViewXPos, 12);
    EXPECT_EQ(info.ViewYPos, -3);
    EXPECT_TRUE(info.IsLockScale);
    EXPECT_DOUBLE_EQ(info.Scale, 2.5);

    CHandle<CStream> stream;
    EXPECT_TRUE(m_pModel->GetStreamByIndex(ChildIndex(kBRow, 1), stream));
    // Child row 1 minus the offset of 1 gives stream position 0.
    EXPECT_EQ(stream, m_hB->GetStream(0));
    EXPECT_FALSE(m_pModel->GetStreamByIndex(ChildIndex(kBRow, 0), stream)) << "the map row";
}

TEST_F(EmapModelTest, ModifyMapRenamesTheMapRow)
{
    MakeModel();
    ASSERT_TRUE(m_pModel->addMap(GroupIndex(kBRow), QStringLiteral("/maps/b.png"), QStringLiteral("B")));
    ASSERT_TRUE(m_pModel->ModifyMap(GroupIndex(kBRow), QStringLiteral("/maps/b2.png"), QStringLiteral("Hall")));
    EXPECT_EQ(ChildIndex(kBRow, 0).data(Qt::DisplayRole).toString(), QStringLiteral("Hall"));
    EXPECT_EQ(ChildIndex(kBRow, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Hall"));
    EXPECT_EQ(std::string(MapOf(kBRow)->GetEmapData().MapFilePath), "/maps/b2.png");
    EXPECT_EQ(LogRows(1501).size(), 1u);

    // A rename on the core object directly reaches the row too.
    MapOf(kBRow)->SetName("Lobby");
    // No event loop turn lies between the rename and this check, so a change made on the GUI
    // thread must reach the row before SetName returns.
    EXPECT_EQ(ChildIndex(kBRow, 0).data(Qt::DisplayRole).toString(), QStringLiteral("Lobby"));
}

TEST_F(EmapModelTest, ALongestNameArrivesWholeInEveryRecord)
{
    // 64 characters is the longest name. The record needs a 65th byte for the terminator, which
    // the check of Name[64] below confirms.
    const std::string name(64, 'n');
    MakeModel();
    ASSERT_TRUE(m_pModel->addMap(GroupIndex(kBRow), QStringLiteral("/maps/b.png"), QString::fromStdString(name)));
    ASSERT_TRUE(m_pModel->addMap(GroupIndex(kCRow), QStringLiteral("/maps/c.png"), QStringLiteral("C")));
    ASSERT_TRUE(m_pModel->CreateHotspot(ChildIndex(kBRow, 1), QString::fromStdString(name), 0, 0, QColor(Qt::blue), 0));
    // A hot region is a link from one group's map to another group's map row, which is why C needs
    // a map here too.
    ASSERT_TRUE(m_pModel->CreateHotRegion(GroupIndex(kBRow), ChildIndex(kCRow, 0), QString::fromStdString(name), 1, 2,
                                          QColor(Qt::green), 3));

    tagEmapInfo info;
    // Fills the field with a non-zero byte, so a copy that leaves out the terminator would read on
    // into the x characters and fail the comparison.
    std::memset(&info.Name, 'x', sizeof(info.Name));
    QList<tagHotSpotInfo> spots;
    ASSERT_TRUE(m_pModel->GetMapByGroup(GroupIndex(kBRow), &info, spots));
    EXPECT_EQ(std::string(info.Name), name);
    ASSERT_EQ(spots.size(), 1);
    EXPECT_EQ(std::string(spots[0].Name), name);
    QList<tagHotRegionInfo> regions;
    ASSERT_TRUE(m_pModel->GetHotRegionByGroup(GroupIndex(kBRow), regions));
    ASSERT_EQ(regions.size(), 1);
    EXPECT_EQ(std::string(regions[0].Name), name);
    EXPECT_EQ(regions[0].Name[64], '\0');
    EXPECT_EQ(regions[0].XPos, 1);
    EXPECT_EQ(regions[0].YPos, 2);
    EXPECT_EQ(regions[0].Color, QColor(Qt::green).rgb());
    EXPECT_EQ(regions[0].PicIndex, 3);
    EXPECT_EQ(m_pModel->GetHotspotNameByIndex(ChildIndex(kBRow, 1)), QString::fromStdString(name));
}

TEST_F(EmapModelTest, HasChannelAndHasMap)
{
    // Both groups are created before the model and come after the fixture's three groups, which
    // puts them on rows 3 and 4.
    const CHandle<CGroup> lone = Groups()->CreateGroup("Lone");
    const CHandle<CGroup> empty = Groups()->CreateGroup("Empty");
    ASSERT_FALSE(lone->CreateStream(m_core.Streams()[0]->GetChannel(), 0).IsEmpty());
    MakeModel();
    const int loneRow = 3;
    const int emptyRow = 4;
    ASSERT_EQ(m_pModel->GetGroup(loneRow), lone);
    ASSERT_EQ(m_pModel->GetGroup(emptyRow), empty);

    EXPECT_TRUE(m_pModel->HasChannel(GroupIndex(loneRow))) << "one camera, no map";
    EXPECT_FALSE(m_pModel->HasChannel(GroupIndex(emptyRow)));
    ASSERT_TRUE(m_pModel->addMap(GroupIndex(emptyRow), QStringLiteral("/e.png"), QStringLiteral("E")));
    // The group now has one child row, but it is the map. Counting children alone would wrongly
    // report a camera.
    EXPECT_FALSE(m_pModel->HasChannel(GroupIndex(emptyRow))) << "only the map row";
    ASSERT_TRUE(m_pModel->addMap(GroupIndex(loneRow), QStringLiteral("/l.png"), QStringLiteral("L")));
    EXPECT_TRUE(m_pModel->HasChannel(GroupIndex(loneRow))) << "map row and one camera";

    m_pModel->delMap(GroupIndex(loneRow));
    // HasMap asks whether some group other than the given one has a map. With the map of loneRow
    // deleted, emptyRow holds the one that is left: asked from emptyRow the answer is no, from
    // loneRow yes, and an invalid index excludes no group.
    EXPECT_FALSE(m_pModel->HasMap(GroupIndex(emptyRow))) << "the only map is the group's own";
    EXPECT_TRUE(m_pModel->HasMap(GroupIndex(loneRow)));
    EXPECT_TRUE(m_pModel->HasMap(QModelIndex()));
}

TEST_F(EmapModelTest, HotRegionsAreFoundInGroupOrder)
{
    MakeModel();
    for (int row : {kDemoRow, kBRow, kCRow})
    {
        ASSERT_TRUE(m_pModel->addMap(GroupIndex(row), QStringLiteral("/m.png"), QStringLiteral("M")));
    }
    const unsigned int demoMap = MapOf(kDemoRow)->GetLSH();
    const unsigned int bMap = MapOf(kBRow)->GetLSH();
    const QModelIndex cMapRow = ChildIndex(kCRow, 0);

    // 77 is a marker that tells an output which was written from one left alone: a completed
    // search without a match sets it to 0, a refused call leaves 77.
    unsigned int serial = 77;
    EXPECT_FALSE(m_pModel->HasHotRegion(GroupIndex(kDemoRow), cMapRow, serial));
    EXPECT_EQ(serial, 0u) << "written by each look";

    // B's link is made before Demo's on purpose. If the search followed creation order instead of
    // row order, the lookup from C below would return B's map.
    ASSERT_TRUE(
        m_pModel->CreateHotRegion(GroupIndex(kBRow), cMapRow, QStringLiteral("to C"), 5, 6, QColor(Qt::red), 1));
    ASSERT_TRUE(
        m_pModel->CreateHotRegion(GroupIndex(kDemoRow), cMapRow, QStringLiteral("to C"), 5, 6, QColor(Qt::red), 1));
    EXPECT_EQ(LogRows(1506).size(), 2u);
    EXPECT_EQ(LogRows(1506)[0].GroupLSH, m_hB->GetLSH());

    EXPECT_TRUE(m_pModel->HasHotRegion(GroupIndex(kBRow), cMapRow, serial));
    EXPECT_EQ(serial, bMap) << "from's own group first";
    // C's own map has no link to itself, so the search goes on through the group rows from the top
    // and meets Demo before B.
    EXPECT_TRUE(m_pModel->HasHotRegion(GroupIndex(kCRow), cMapRow, serial));
    EXPECT_EQ(serial, demoMap) << "then every group row in order";
    serial = 77;
    EXPECT_FALSE(m_pModel->HasHotRegion(QModelIndex(), cMapRow, serial));
    EXPECT_EQ(serial, 77u) << "an invalid from finds nothing";
    EXPECT_FALSE(m_pModel->HasHotRegion(GroupIndex(kBRow), QModelIndex(), serial));
    EXPECT_FALSE(m_pModel->HasHotRegion(GroupIndex(kBRow), GroupIndex(kCRow), serial)) << "no map row";
    EXPECT_EQ(serial, 77u);

    // Looks at the given group alone and returns the LSH of the map that holds the link, not that
    // of the link. B has no link to Demo's map, hence 0 in the next check.
    EXPECT_EQ(m_pModel->FindHotRegionFromGroup(GroupIndex(kBRow), MapOf(kCRow)->GetLSH()), bMap);
    EXPECT_EQ(m_pModel->FindHotRegionFromGroup(GroupIndex(kBRow), demoMap), 0u);

    // A target group without a map creates nothing.
    const int rowsBefore = m_pModel->rowCount(GroupIndex(kBRow));
    m_pModel->delMap(GroupIndex(kCRow));
    // After delMap child row 0 of C is its first camera, so the target index is valid but no
    // longer a map row.
    EXPECT_FALSE(m_pModel->CreateHotRegion(GroupIndex(kBRow), ChildIndex(kCRow, 0), QStringLiteral("x"), 0, 0,
                                           QColor(Qt::red), 0));
    EXPECT_FALSE(m_pModel->CreateHotRegion(QModelIndex(), ChildIndex(kDemoRow, 0), QStringLiteral("x"), 0, 0,
                                           QColor(Qt::red), 0));
    QList<tagHotRegionInfo> regions;
    ASSERT_TRUE(m_pModel->GetHotRegionByGroup(GroupIndex(kBRow), regions));
    EXPECT_TRUE(regions.isEmpty()) << "the link to the deleted map went with it";
    EXPECT_EQ(m_pModel->rowCount(GroupIndex(kBRow)), rowsBefore) << "links change no row";
}

TEST_F(EmapModelTest, HotRegionsAreMovedAndDeleted)
{
    MakeModel();
    ASSERT_TRUE(m_pModel->addMap(GroupIndex(kBRow), QStringLiteral("/b.png"), QStringLiteral("B")));
    ASSERT_TRUE(m_pModel->addMap(GroupIndex(kCRow), QStringLiteral("/c.png"), QStringLiteral("C")));
    ASSERT_TRUE(m_pModel->CreateHotRegion(GroupIndex(kBRow), ChildIndex(kCRow, 0), QStringLiteral("to C"), 5, 6,
                                          QColor(Qt::red), 1));
    QList<tagHotRegionInfo> regions;
    ASSERT_TRUE(m_pModel->GetHotRegionByGroup(GroupIndex(kBRow), regions));
    ASSERT_EQ(regions.size(), 1);
    const CHandle<CHotZone> zone = regions[0].hHotZone;
    // The link stores its target as the LSH of the other map, not as a row, so it does not depend
    // on the order of rows.
    EXPECT_EQ(zone->GetAssociatedEmapLSH(), MapOf(kCRow)->GetLSH());

    EXPECT_TRUE(m_pModel->SetHotRegionPos(GroupIndex(kBRow), zone->GetLSH(), 40, 50));
    EXPECT_EQ(zone->GetHotZoneData().XPos, 40);
    EXPECT_EQ(zone->GetHotZoneData().YPos, 50);
    // The position is changed only if the group's map holds a region with this LSH; an unknown one
    // is refused.
    EXPECT_FALSE(m_pModel->SetHotRegionPos(GroupIndex(kBRow), zone->GetLSH() + 1000, 1, 1));

    // An empty handle is refused before anything is logged.
    EXPECT_FALSE(m_pModel->DeleteHotRegion(GroupIndex(kBRow), CHandle<CHotZone>()));
    EXPECT_TRUE(LogRows(1508).empty());
    ASSERT_TRUE(m_pModel->DeleteHotRegion(GroupIndex(kBRow), zone));
    EXPECT_TRUE(zone.IsEmpty());
    const std::vector<tagOperationLog> removed = LogRows(1508);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].GroupLSH, m_hB->GetLSH());
}

TEST_F(EmapModelTest, DeletingAMapRemovesEveryLinkToIt)
{
    MakeModel();
    for (int row : {kDemoRow, kBRow, kCRow})
    {
        ASSERT_TRUE(m_pModel->addMap(GroupIndex(row), QStringLiteral("/m.png"), QStringLiteral("M")));
    }
    // Demo and B both lead to C (Demo twice); C leads to B.
    for (int row : {kDemoRow, kDemoRow, kBRow})
    {
        ASSERT_TRUE(m_pModel->CreateHotRegion(GroupIndex(row), ChildIndex(kCRow, 0), QStringLiteral("to C"), 0, 0,
                                              QColor(Qt::red), 0));
    }
    ASSERT_TRUE(m_pModel->CreateHotRegion(GroupIndex(kCRow), ChildIndex(kBRow, 0), QStringLiteral("to B"), 0, 0,
                                          QColor(Qt::red), 0));
    // This link does not touch C. It is the control that shows the clean-up picks links by their
    // target and does not empty the whole map.
    ASSERT_TRUE(m_pModel->CreateHotRegion(GroupIndex(kBRow), ChildIndex(kDemoRow, 0), QStringLiteral("to Demo"), 0, 0,
                                          QColor(Qt::red), 0));

    m_pModel->delMap(GroupIndex(kCRow));

    QList<tagHotRegionInfo> demo;
    QList<tagHotRegionInfo> b;
    ASSERT_TRUE(m_pModel->GetHotRegionByGroup(GroupIndex(kDemoRow), demo));
    ASSERT_TRUE(m_pModel->GetHotRegionByGroup(GroupIndex(kBRow), b));
    EXPECT_TRUE(demo.isEmpty());
    // B had two links, one to C and one to Demo; the one to C is gone.
    ASSERT_EQ(b.size(), 1);
    EXPECT_EQ(b[0].hHotZone->GetAssociatedEmapLSH(), MapOf(kDemoRow)->GetLSH()) << "other links stay";
    EXPECT_TRUE(LogRows(1508).empty()) << "the clean-up writes no log";
}

TEST_F(EmapModelTest, LinkCleanUpPassesOverADeletedGroup)
{
    // Taken before the deletion, as the worker needs a handle to the group in row 0.
    const CHandle<CGroup> early = GroupAt(kDemoRow);
    MakeModel();
    ASSERT_TRUE(m_pModel->addMap(GroupIndex(kBRow), QStringLiteral("/b.png"), QStringLiteral("B")));
    ASSERT_TRUE(m_pModel->addMap(GroupIndex(kCRow), QStringLiteral("/c.png"), QStringLiteral("C")));
    ASSERT_TRUE(m_pModel->CreateHotRegion(GroupIndex(kBRow), ChildIndex(kCRow, 0), QStringLiteral("to C"), 0, 0,
                                          QColor(Qt::red), 0));
    const unsigned int cMap = MapOf(kCRow)->GetLSH();

    // Group row 0 goes in the core on another thread; until the GUI thread hears of it its
    // handle in the model is empty and stands before B.
    std::thread worker([&] { Groups()->Delete(early); });
    worker.join();
    ASSERT_TRUE(m_pModel->GetGroup(kDemoRow).IsEmpty());
    // True means that at least one link was deleted. B is still reached although an empty group
    // handle stands before it; a loop that stopped there would leave B's link. The second call
    // finds nothing and returns false.
    EXPECT_TRUE(m_pModel->DelAssociatedHotRegion(cMap));
    QList<tagHotRegionInfo> b;
    ASSERT_TRUE(m_pModel->GetHotRegionByGroup(GroupIndex(kBRow), b));
    EXPECT_TRUE(b.isEmpty());
    EXPECT_FALSE(m_pModel->DelAssociatedHotRegion(cMap));

    // Waits until the GUI thread has processed the deletion and the group count falls from 3 to 2.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_pModel->GetGroupCount() == 2; }));
}

TEST_F(EmapModelTest, RemovingOneGroupRowDeletesLinksToMapsNoGroupShows)
{
    // A group with no map and no links. Its row can be removed later without touching B or C, so a
    // vanished link can come only from the clean-up.
    const CHandle<CGroup> extra = Groups()->CreateGroup("Extra");
    MakeModel();
    ASSERT_TRUE(m_pModel->addMap(GroupIndex(kBRow), QStringLiteral("/b.png"), QStringLiteral("B")));
    ASSERT_TRUE(m_pModel->addMap(GroupIndex(kCRow), QStringLiteral("/c.png"), QStringLiteral("C")));
    ASSERT_TRUE(m_pModel->CreateHotRegion(GroupIndex(kBRow), ChildIndex(kCRow, 0), QStringLiteral("to C"), 0, 0,
                                          QColor(Qt::red), 0));
    // C's map goes in the core alone: the link to it stays until a group row goes.
    Emaps()->Delete(MapOf(kCRow));
    // Uses EXPECT and not ASSERT inside, because a fatal assertion returns without a value and
    // cannot stand in a lambda that returns one.
    auto links = [&] {
        QList<tagHotRegionInfo> regions;
        EXPECT_TRUE(m_pModel->GetHotRegionByGroup(GroupIndex(kBRow), regions));
        return regions.size();
    };
    ASSERT_EQ(links(), 1);

    // The handler is called directly and no row is really removed. An invalid parent means top
    // rows, and 0 to 1 is a range of two, which does not start the clean-up.
    m_pModel->OnRowsRemoved(QModelIndex(), 0, 1);
    EXPECT_EQ(links(), 1) << "two rows at once";
    // A valid parent means that a child row went, not a group, so the links stay.
    m_pModel->OnRowsRemoved(GroupIndex(kBRow), 1, 1);
    EXPECT_EQ(links(), 1) << "a camera row";

    // This removes one real top row, the case in which links to maps that no group shows are
    // deleted.
    m_pModel->DeleteGroup(extra);
    EXPECT_EQ(links(), 0);
    EXPECT_TRUE(LogRows(1508).empty());
}

TEST_F(EmapModelTest, HotSpotsRemovedOnWorkerThreadsBesideMapEditsOnTheGuiThread)
{
    MakeModel();
    ASSERT_TRUE(m_pModel->addMap(GroupIndex(kBRow), QStringLiteral("/b.png"), QStringLiteral("B")));
    ASSERT_TRUE(m_pModel->addMap(GroupIndex(kCRow), QStringLiteral("/c.png"), QStringLiteral("C")));
    for (int group : {kBRow, kCRow})
    {
        // Starts at 1 because row 0 is the map; every camera of both groups gets a hot spot.
        for (int row = 1; row < m_pModel->rowCount(GroupIndex(group)); ++row)
        {
            ASSERT_TRUE(
                m_pModel->CreateHotspot(ChildIndex(group, row), QStringLiteral("s"), row, row, QColor(Qt::red), 0));
        }
    }

    // Entries of B and C are deleted on a worker thread (each map drops the entry's hot spot
    // there), while the GUI thread takes C's map away and puts it back, placing its cameras again.
    std::vector<CHandle<CStream>> bEntries;
    std::vector<CHandle<CStream>> cEntries;
    m_hB->GetAllStreams(bEntries);
    m_hC->GetAllStreams(cEntries);
    bEntries.pop_back();  // one of each stays
    cEntries.pop_back();
    // Tells the GUI thread that the deletions are over. It is atomic because both threads use it.
    std::atomic<bool> done{false};
    std::thread worker([&] {
        // The lists may differ in length, so the loop runs to the longer one and each delete
        // checks its own bound. Taking turns keeps both groups changing while C's map is replaced.
        for (size_t i = 0; i < bEntries.size() || i < cEntries.size(); ++i)
        {
            if (i < cEntries.size())
            {
                m_hC->Delete(cEntries[i]);
            }
            if (i < bEntries.size())
            {
                m_hB->Delete(bEntries[i]);
            }
        }
        done.store(true);
    });
    int rounds = 0;
    // Runs at least three rounds even if the worker is finished sooner, so the map is removed and
    // put back several times in any case.
    while (!done.load() || rounds < 3)
    {
        m_pModel->delMap(GroupIndex(kCRow));
        ASSERT_TRUE(m_pModel->addMap(GroupIndex(kCRow), QStringLiteral("/c.png"), QStringLiteral("C")));
        for (int row = 1; row < m_pModel->rowCount(GroupIndex(kCRow)); ++row)
        {
            // The result is ignored on purpose: the worker may already have deleted this entry,
            // and a refusal is then a proper outcome.
            m_pModel->CreateHotspot(ChildIndex(kCRow, row), QStringLiteral("s"), row, row, QColor(Qt::red), 0);
        }
        // Lets waiting notices from the worker reach the model between rounds, so rows also shrink
        // in the middle of the run and not just at its end.
        QCoreApplication::processEvents();
        ++rounds;
    }
    worker.join();

    auto settled = [&] {
        // Two rows per group: the map and the one camera entry that was kept back from the worker.
        return m_pModel->rowCount(GroupIndex(kBRow)) == 2 && m_pModel->rowCount(GroupIndex(kCRow)) == 2;
    };
    ASSERT_TRUE(KestrelTest::WaitFor(settled));
    QCoreApplication::processEvents();
    for (int group : {kBRow, kCRow})
    {
        const CHandle<CEmap> map = MapOf(group);
        ASSERT_FALSE(map.IsEmpty());
        ASSERT_EQ(GroupAt(group)->GetStreamCount(), 1u);
        ASSERT_EQ(GroupItemAt(group)->m_nStreamOffset, 1);
        ASSERT_EQ(m_pModel->GetStreamCount(group), 1);
        SCOPED_TRACE(testing::Message() << "group " << group);
        CStreamItem* camera = CameraAt(group, 1);
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->GetHStream(), GroupAt(group)->GetStream(0));
        // Compares the row with what the core holds now instead of demanding a hot spot, as C's
        // cameras were placed again and again during the run.
        EXPECT_EQ(camera->m_hHotSpot, map->FindHotSpot(camera->GetHStream()));
        EXPECT_EQ(HasIcon(camera, kMarkIcon), !camera->m_hHotSpot.IsEmpty());
        std::vector<CHandle<CHotSpot>> spots;
        map->GetAllHotSpots(spots);
        EXPECT_LE(spots.size(), 1u) << "no spot of a deleted entry is left";
    }
    EXPECT_FALSE(CameraAt(kBRow, 1)->m_hHotSpot.IsEmpty()) << "B's map was left alone";
}

TEST_F(EmapModelTest, AHotSpotRemovedOnAWorkerThreadGivesTheCameraIconBack)
{
    MakeModel();
    ASSERT_TRUE(m_pModel->addMap(GroupIndex(kBRow), QStringLiteral("/b.png"), QStringLiteral("B")));
    ASSERT_TRUE(m_pModel->CreateHotspot(ChildIndex(kBRow, 1), QStringLiteral("s"), 0, 0, QColor(Qt::red), 0));
    ASSERT_TRUE(m_pModel->CreateHotspot(ChildIndex(kBRow, 2), QStringLiteral("s"), 0, 0, QColor(Qt::red), 0));
    // The handle is copied on the GUI thread before the worker starts, so the worker does not have
    // to read the camera item.
    const CHandle<CHotSpot> removed = CameraAt(kBRow, 1)->m_hHotSpot;
    const CHandle<CEmap> map = MapOf(kBRow);

    std::thread worker([&] { map->Delete(removed); });
    worker.join();
    EXPECT_TRUE(CameraAt(kBRow, 1)->m_hHotSpot.IsEmpty()) << "the handle empties with the spot";
    // The event loop has not run since the join. The core is already changed, but the row still
    // shows the old picture.
    EXPECT_TRUE(HasIcon(CameraAt(kBRow, 1), kMarkIcon)) << "rows change only on the GUI thread";
    // Polls until the notice has been handled and the icon is back. The next checks make sure that
    // the neighbour's hot spot was not touched by it.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return HasIcon(CameraAt(kBRow, 1), kCameraIcon); }));
    EXPECT_TRUE(HasIcon(CameraAt(kBRow, 2), kMarkIcon));
    EXPECT_FALSE(CameraAt(kBRow, 2)->m_hHotSpot.IsEmpty());
}
}  // namespace

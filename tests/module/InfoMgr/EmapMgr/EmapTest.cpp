// E-maps: one per group, hot spots of the group's cameras, hot zones leading to other groups'
// maps, what goes with a deleted entry or group, loading past orphan rows, and a map changed on
// one thread while another reads it.
#include <atomic>
#include <thread>

#include "../GroupMgr/GroupFixture.h"
#include "EmapMgr.h"

using namespace Kestrel;
using namespace grouptest;

namespace {
// The manager is a process-wide singleton, so its state is carried from test to test unless the
// fixture tears it down.
CEmapMgr* Emaps()
{
    return CSingleton<CEmapMgr>::Instance();
}

// Records the map's states with the spot or zone handed over.
class EmapRecorder : public CObserver
{
public:
    // Registration lasts as long as the recorder, and the map is kept as a plain pointer, so the
    // map has to exist whenever a notification or the unregistering uses it.
    explicit EmapRecorder(CEmap* emap) : m_emap(emap) { RegisterWith(emap); }
    ~EmapRecorder() override { UnregisterWith(m_emap); }
    void Update() override
    {
        // A notification runs on the thread that changes the map, which need not be the one that
        // asks for the states.
        std::lock_guard<std::mutex> lock(m_lock);
        m_states.push_back(m_emap->GetState());
        // Update carries no arguments, so the state and the object concerned are read back from
        // the map during the notification, before a later change replaces them.
        m_spot = m_emap->GetNotifyHotSpot();
        m_zone = m_emap->GetNotifyHotZone();
    }
    std::vector<int32_t> States()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_states;
    }
    CHandle<CHotSpot> m_spot;
    CHandle<CHotZone> m_zone;

private:
    CEmap* m_emap;
    std::mutex m_lock;
    std::vector<int32_t> m_states;
};

// Adds the map manager to the group fixture and gives each test one recorder with three cameras
// and two groups.
class EmapTest : public GroupFixture
{
protected:
    void Start() override
    {
        GroupFixture::Start();
        // Maps refer to groups and their entries by key, so the groups must be loaded first; Stop
        // goes the other way round.
        Emaps()->InitEmapMgr();
    }
    void Stop() override
    {
        Emaps()->UninitEmapMgr();
        GroupFixture::Stop();
    }

    void SetUp() override
    {
        GroupFixture::SetUp();
        m_dvr = AddDevice("dvr", 3);
        m_lobby = Groups()->CreateGroup("lobby");
        m_yard = Groups()->CreateGroup("yard");
        for (uint32_t i = 0; i < 3; ++i)
        {
            // The lobby gets the cameras 0, 1 and 2 as its entries; the yard shares camera 0,
            // which gives one camera an entry in each group.
            m_lobby->CreateStream(Channel(m_dvr, i), 99);
        }
        m_yard->CreateStream(Channel(m_dvr, 0), 99);
    }

    // Gives the entry keys of the spots in the order of the map's list, so a test can compare both
    // content and order.
    static std::vector<uint32_t> SpotStreams(const CHandle<CEmap>& emap)
    {
        std::vector<CHandle<CHotSpot>> spots;
        emap->GetAllHotSpots(spots);
        std::vector<uint32_t> keys;
        for (const auto& spot : spots)
        {
            keys.push_back(spot->GetHotSpotData().StreamLSH);
        }
        return keys;
    }

    static size_t ZoneCount(const CHandle<CEmap>& emap)
    {
        std::vector<CHandle<CHotZone>> zones;
        emap->GetAllHotZones(zones);
        return zones.size();
    }

    CHandle<CDevice> m_dvr;
    CHandle<CGroup> m_lobby;
    CHandle<CGroup> m_yard;
};

TEST_F(EmapTest, OneMapPerGroup)
{
    EXPECT_TRUE(Emaps()->FindEmap(m_lobby).IsEmpty());
    CHandle<CEmap> emap = Emaps()->CreateEmap(m_lobby, "/maps/lobby.png");
    ASSERT_FALSE(emap.IsEmpty());
    const tagEmapData data = emap->GetEmapData();
    EXPECT_EQ("lobby", std::string(data.Name));
    EXPECT_EQ(m_lobby->GetLSH(), data.GroupLSH);
    EXPECT_EQ("/maps/lobby.png", std::string(data.MapFilePath));
    EXPECT_EQ(1.0, data.Scale);
    EXPECT_FALSE(data.IsLockScale);

    // A second creation for the same group returns the existing map and ignores the new path; no
    // row is added.
    EXPECT_EQ(emap, Emaps()->CreateEmap(m_lobby, "/maps/other.png"));
    EXPECT_EQ("/maps/lobby.png", std::string(emap->GetEmapData().MapFilePath));
    EXPECT_EQ(1, Rows("TInfo_Emap"));
    EXPECT_EQ(emap, Emaps()->FindEmap(m_lobby));
    EXPECT_EQ(emap, Emaps()->FindEmap(data.LSH));
    EXPECT_TRUE(Emaps()->FindEmap(m_yard).IsEmpty());

    // View settings: stored when they change; a scale within 1e-10 is the same scale.
    EmapRecorder states(emap.CurrentLink());
    EXPECT_FALSE(emap->SetName(""));
    EXPECT_TRUE(emap->SetName("ground floor"));
    EXPECT_FALSE(emap->SetFilePath(""));
    EXPECT_TRUE(emap->SetFilePath(std::string(300, 'p')));
    emap->SetViewPos(10, 20);
    emap->SetIsLockScale(true);
    // The difference of 1e-11 is below the limit of 1e-10, so the old value is kept and the exact
    // comparison with 1.0 holds.
    emap->SetScale(1.0 + 1e-11);
    EXPECT_EQ(1.0, emap->GetEmapData().Scale);
    emap->SetScale(2.5);
    // Of all the changes above only the accepted name notifies; path, position, lock and scale are
    // stored silently, and the refused empty name says nothing.
    EXPECT_EQ(std::vector<int32_t>{CEmap::STATE_NAME}, states.States());
    Restart();
    emap = Emaps()->FindEmap(data.LSH);
    ASSERT_FALSE(emap.IsEmpty());
    const tagEmapData stored = emap->GetEmapData();
    EXPECT_EQ("ground floor", std::string(stored.Name));
    // The path of 300 characters was accepted but cut to 256.
    EXPECT_EQ(std::string(256, 'p'), std::string(stored.MapFilePath));
    EXPECT_EQ(10, stored.ViewXPos);
    EXPECT_EQ(20, stored.ViewYPos);
    EXPECT_TRUE(stored.IsLockScale);
    EXPECT_DOUBLE_EQ(2.5, stored.Scale);
}

TEST_F(EmapTest, HotSpotsAreCreatedOncePerEntry)
{
    CHandle<CEmap> emap = Emaps()->CreateEmap(m_lobby, "/m.png");
    CHandle<CStream> entry = m_lobby->GetStream(1);
    EmapRecorder states(emap.CurrentLink());
    CHandle<CHotSpot> spot = emap->CreateHotSpot(entry);
    ASSERT_FALSE(spot.IsEmpty());
    // The notification hands over the new spot itself, so an observer need not search for it.
    EXPECT_EQ(spot, states.m_spot);
    // Asking again for the same entry returns the same spot, without a second row or notification.
    EXPECT_EQ(spot, emap->CreateHotSpot(entry));
    EXPECT_EQ(1, Rows("TInfo_HotSpot"));
    EXPECT_EQ(std::vector<int32_t>{CEmap::STATE_HOTSPOT_ADDED}, states.States());

    const tagHotSpotData data = spot->GetHotSpotData();
    EXPECT_EQ(entry->GetName(), std::string(data.Name));
    EXPECT_EQ(0, data.XPos);
    EXPECT_EQ(0, data.YPos);
    EXPECT_EQ(0xFFFFFFFFu, data.Color);
    EXPECT_EQ(0, data.PicIndex);
    EXPECT_EQ(spot, emap->FindHotSpot(entry));
    EXPECT_EQ(spot, emap->FindHotSpot(data.LSH));
    EXPECT_EQ(0, emap->FindHotSpotIndex(spot));

    EXPECT_FALSE(spot->SetName(""));
    EXPECT_TRUE(spot->SetName("door"));
    spot->SetPosition(5, 6);
    EXPECT_TRUE(spot->SetColor(0xFF00FF00u));
    EXPECT_TRUE(spot->SetPicIndex(2));
    // The unsigned long literal selects the deletion by position. Only position 0 exists, so 4
    // changes nothing.
    emap->Delete(4ul);
    EXPECT_EQ(1u, SpotStreams(emap).size());
    Restart();
    // The restart ends the old objects, so the group is found by name, the map by its group and
    // the spot by its stored key.
    emap = Emaps()->FindEmap(Groups()->FindGroup("lobby"));
    spot = emap->FindHotSpot(data.LSH);
    ASSERT_FALSE(spot.IsEmpty());
    EXPECT_EQ("door", std::string(spot->GetHotSpotData().Name));
    EXPECT_EQ(6, spot->GetHotSpotData().YPos);
    EXPECT_EQ(0xFF00FF00u, spot->GetHotSpotData().Color);

    EmapRecorder after(emap.CurrentLink());
    emap->Delete(spot);
    // Deleting by handle empties the caller's handle, removes the row and notifies once.
    EXPECT_TRUE(spot.IsEmpty());
    EXPECT_EQ(0, Rows("TInfo_HotSpot"));
    EXPECT_EQ(std::vector<int32_t>{CEmap::STATE_HOTSPOT_REMOVED}, after.States());
}

TEST_F(EmapTest, DeletingAnEntryDropsItsHotSpotOnly)
{
    CHandle<CEmap> emap = Emaps()->CreateEmap(m_lobby, "/m.png");
    CHandle<CStream> gone = m_lobby->GetStream(0);
    CHandle<CStream> kept = m_lobby->GetStream(2);
    CHandle<CHotSpot> spot = emap->CreateHotSpot(gone);
    emap->CreateHotSpot(kept);
    EmapRecorder states(emap.CurrentLink());
    // The entry is deleted through its group, not through the map; the map has to notice and drop
    // the spot that refers to it.
    m_lobby->Delete(gone);
    EXPECT_TRUE(spot.IsEmpty());
    EXPECT_EQ(std::vector<uint32_t>{kept->GetLSH()}, SpotStreams(emap));
    EXPECT_EQ(std::vector<int32_t>{CEmap::STATE_HOTSPOT_REMOVED}, states.States());
    EXPECT_EQ(1, Rows("TInfo_HotSpot"));
}

TEST_F(EmapTest, DeletingAGroupDropsItsMapAndTheZonesLeadingToIt)
{
    CHandle<CEmap> lobbyMap = Emaps()->CreateEmap(m_lobby, "/lobby.png");
    CHandle<CEmap> yardMap = Emaps()->CreateEmap(m_yard, "/yard.png");
    CHandle<CGroup> hall = Groups()->CreateGroup("hall");
    CHandle<CEmap> hallMap = Emaps()->CreateEmap(hall, "/hall.png");
    lobbyMap->CreateHotSpot(m_lobby->GetStream(0));
    yardMap->CreateHotSpot(m_yard->GetStream(0));
    EmapRecorder states(yardMap.CurrentLink());
    // The zone lies on the yard map and leads to the map whose key is the last argument.
    CHandle<CHotZone> toLobby = yardMap->CreateHotZone("to lobby", 1, 2, 0xFF0000FFu, 3, lobbyMap->GetLSH());
    ASSERT_FALSE(toLobby.IsEmpty());
    EXPECT_EQ(toLobby, states.m_zone);
    yardMap->CreateHotZone("to hall", 0, 0, 0, 0, hallMap->GetLSH());
    hallMap->CreateHotZone("to lobby too", 0, 0, 0, 0, lobbyMap->GetLSH());
    lobbyMap->CreateHotZone("to yard", 0, 0, 0, 0, yardMap->GetLSH());
    const tagHotZoneData zone = toLobby->GetHotZoneData();
    EXPECT_EQ("to lobby", std::string(zone.Name));
    // LocationEMapLSH is the map the zone lies on, AssociatedEMapLSH the one it opens; mixing them
    // up would drop the wrong zones on a deletion.
    EXPECT_EQ(yardMap->GetLSH(), zone.LocationEMapLSH);
    EXPECT_EQ(0xFF0000FFu, zone.Color);
    EXPECT_EQ(lobbyMap->GetLSH(), Emaps()->FindEmap(zone.AssociatedEMapLSH)->GetLSH());

    // This takes the lobby map with its spot and its zone to the yard, and also the zones on the
    // yard and hall maps that lead to it.
    Groups()->Delete(m_lobby);
    EXPECT_TRUE(lobbyMap.IsEmpty());
    EXPECT_TRUE(toLobby.IsEmpty());
    std::vector<CHandle<CEmap>> emaps;
    Emaps()->GetAllEmaps(emaps);
    EXPECT_EQ((std::vector<CHandle<CEmap>>{yardMap, hallMap}), emaps);
    // Of the two zones on the yard map only the one to the hall is left; the hall map had just the
    // one to the lobby and keeps none.
    EXPECT_EQ(1u, ZoneCount(yardMap));
    EXPECT_EQ(0u, ZoneCount(hallMap));
    EXPECT_EQ(
        (std::vector<int32_t>{CEmap::STATE_HOTZONE_ADDED, CEmap::STATE_HOTZONE_ADDED, CEmap::STATE_HOTZONE_REMOVED}),
        states.States());
    // From three maps, two spots and four zones remain two, one and one.
    EXPECT_EQ(2, Rows("TInfo_Emap"));
    EXPECT_EQ(1, Rows("TInfo_HotSpot"));
    EXPECT_EQ(1, Rows("TInfo_HotZone"));

    // The rest comes back; a zone beyond the list is ignored, a zone by handle goes with its row.
    Restart();
    Emaps()->GetAllEmaps(emaps);
    ASSERT_EQ(2u, emaps.size());
    yardMap = Emaps()->FindEmap(Groups()->FindGroup("yard"));
    EXPECT_EQ(1u, SpotStreams(yardMap).size());
    ASSERT_EQ(1u, ZoneCount(yardMap));
    // The yard map has one zone, at position 0, so position 3 is out of range.
    yardMap->DelHotZone(3ul);
    EXPECT_EQ(1u, ZoneCount(yardMap));
    std::vector<CHandle<CHotZone>> zones;
    yardMap->GetAllHotZones(zones);
    EXPECT_EQ(0, yardMap->FindHotZoneIndex(zones[0]));
    yardMap->DelHotZone(zones[0]);
    EXPECT_EQ(0, Rows("TInfo_HotZone"));

    // An explicit map deletion takes its own spots and zones along.
    hallMap = Emaps()->FindEmap(Groups()->FindGroup("hall"));
    hallMap->CreateHotZone("to yard", 0, 0, 0, 0, yardMap->GetLSH());
    // Deleting a map by itself differs from deleting its group: zones on other maps that lead to
    // it stay, here the one on the hall map.
    Emaps()->Delete(yardMap);
    EXPECT_TRUE(yardMap.IsEmpty());
    EXPECT_EQ(1, Rows("TInfo_Emap"));
    EXPECT_EQ(0, Rows("TInfo_HotSpot"));
    EXPECT_EQ(1u, ZoneCount(hallMap));  // left for the screen
}

TEST_F(EmapTest, OrphanRowsDoNotStopTheStart)
{
    CHandle<CEmap> emap = Emaps()->CreateEmap(m_lobby, "/m.png");
    emap->CreateHotSpot(m_lobby->GetStream(0));
    emap->CreateHotSpot(m_lobby->GetStream(1));
    const uint32_t emapKey = emap->GetLSH();
    // The managers are down while the rows are inserted, so the stray data is first met by the
    // load under test.
    Stop();
    tagEmapData stray;
    CopyToField(stray.Name, "stray");
    stray.GroupLSH = 777777;  // no such group
    CEmapDataProcess::InsertInto(stray);
    tagHotSpotData orphan;
    // The stray map is inserted first because this spot takes its key; it belongs to a map that
    // will itself be dropped.
    orphan.EmapLSH = stray.LSH;
    CHotSpotDataProcess::InsertInto(orphan);
    tagHotSpotData missing;
    // Here the map is real and only the entry is unknown, so the spot must go without taking the
    // map along.
    missing.EmapLSH = emapKey;
    missing.StreamLSH = 888888;  // no such entry
    CHotSpotDataProcess::InsertInto(missing);

    EXPECT_NO_THROW(Start());
    std::vector<CHandle<CEmap>> emaps;
    Emaps()->GetAllEmaps(emaps);
    ASSERT_EQ(1u, emaps.size());
    EXPECT_EQ(2u, SpotStreams(emaps[0]).size());
    // The load also cleans the tables: the stray map row is gone, and of four spot rows the two
    // with real entries remain.
    EXPECT_EQ(1, Rows("TInfo_Emap"));
    EXPECT_EQ(2, Rows("TInfo_HotSpot"));
}

TEST_F(EmapTest, ChangesOnOneThreadWhileAnotherReads)
{
    CHandle<CEmap> emap = Emaps()->CreateEmap(m_lobby, "/m.png");
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    std::thread reader([&] {
        while (!stop.load())
        {
            std::vector<CHandle<CHotSpot>> spots;
            emap->GetAllHotSpots(spots);
            for (const CHandle<CHotSpot>& spot : spots)
            {
                // The list is a snapshot, and the writer may delete a spot between the fetch and
                // its use; the handle then throws instead of reaching a dead object.
                try
                {
                    spot->GetHotSpotData();
                    emap->FindHotSpotIndex(spot);
                }
                catch (const CHandleException&)
                {
                    // removed meanwhile
                }
            }
            ++reads;
        }
    });
    // The writer starts only once the reader has completed a pass, so the two overlap.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return reads.load() > 0; }));
    std::thread writer([&] {
        for (int round = 0; round < 30; ++round)
        {
            CHandle<CStream> entry = m_lobby->CreateStream(Channel(m_dvr, round % 3), 0);
            // Rounds 0 to 2 meet cameras that SetUp already put into the lobby, and an empty
            // result then means taking the existing entry. Each round deletes its entry, so from
            // round 3 on the camera is free to be added again.
            if (entry.IsEmpty())
            {
                entry = m_lobby->FindStreamByChannelLSH(Channel(m_dvr, round % 3)->GetLSH());
            }
            emap->CreateHotSpot(entry);
            m_lobby->Delete(entry);  // the map drops the spot on this thread
        }
    });
    // The writer is joined before stop is set, which keeps the reader running through all 30
    // rounds.
    writer.join();
    stop = true;
    reader.join();
    // Each round's spot went with its entry, so neither the map nor the table has one left.
    EXPECT_TRUE(SpotStreams(emap).empty());
    EXPECT_EQ(0, Rows("TInfo_HotSpot"));
}
}  // namespace

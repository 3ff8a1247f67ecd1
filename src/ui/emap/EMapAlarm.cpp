/*
 * Carries alarms from the alarm manager to the hot spots and hot regions on show.
 * CEMapAlarmReceiver reduces an alarm to a small record, CEMapAlarm passes the record on by queued
 * signals, and CEMapStreamAlarm keeps the texts of each group entry and tells the nodes. An alarm
 * names a channel, so a walk over the groups, done at first need and then remembered, finds the
 * entries of that channel and the hot spots they are placed as. The nodes are held as plain
 * pointers that this code does not delete.
 */
#include "EMapAlarm.h"

#include <QDateTime>

#include <vector>

#include "AlarmMgr.h"
#include "EMapItems.h"
#include "Emap.h"
#include "EmapMgr.h"
#include "GroupMgr.h"
#include "Singleton.h"
#include "TextConvert.h"

using Kestrel::CHandle;

CEMapAlarmReceiver::CEMapAlarmReceiver() : Kestrel::CAlarmAppLog(s_uAny, s_uAny) {}

CEMapAlarmReceiver::~CEMapAlarmReceiver()
{
    // Done in this destructor because the overrides of Receive and ReceiveFinishAlarm no longer
    // apply once the base destructor runs.
    UnregisterFromCenter();
}

// Holds copies, so the record can outlive the alarm it was made from. An alarm at 08:05:09 with
// the content "Motion" gives the text "08:05:09 Motion". OnCleanHotspotAlarm finds the text to
// remove by equality, so time and content must both match.
tagEmapAlarmInfo CEMapAlarmReceiver::RecordOf(const Kestrel::CAlarmInfo& alarm)
{
    tagEmapAlarmInfo info;
    info.deviceKey = alarm.GetDeviceLSH();
    info.channelKey = alarm.GetChannelLSH();
    const QString time = QDateTime::fromSecsSinceEpoch(alarm.GetAlarmTime()).toString(QStringLiteral("hh:mm:ss"));
    info.text = time + QLatin1Char(' ') + qKestrel::ConvertToUnicode(alarm.GetContent(), false);
    return info;
}

void CEMapAlarmReceiver::Receive(const Kestrel::CAlarmInfo* alarm)
{
    if (alarm != nullptr)
    {
        emit AlarmSignal(RecordOf(*alarm));
    }
}

void CEMapAlarmReceiver::ReceiveFinishAlarm(const Kestrel::CAlarmInfo* alarm)
{
    if (alarm != nullptr)
    {
        emit ClearAlarmSignal(RecordOf(*alarm));
    }
}

CEMapAlarm::CEMapAlarm(QObject* parent) : QObject(parent)
{
    // A queued connection copies its arguments and needs their type registered; the spelled-out
    // name serves signatures that use it instead of the type's own.
    qRegisterMetaType<tagEmapAlarmInfo>("EMAP_AlARM_INFO");
    qRegisterMetaType<tagEmapAlarmInfo>();
    m_pReceiver = std::make_unique<CEMapAlarmReceiver>();
    // Queued always: a replay on this thread still reaches the maps after the registration.
    connect(m_pReceiver.get(), &CEMapAlarmReceiver::AlarmSignal, this, &CEMapAlarm::SendAlarmSignal,
            Qt::QueuedConnection);
    connect(m_pReceiver.get(), &CEMapAlarmReceiver::ClearAlarmSignal, this, &CEMapAlarm::SendCleanAlarmSignal,
            Qt::QueuedConnection);
}

CEMapAlarm::~CEMapAlarm()
{
    // The manager was given the receiver's plain pointer, so it must let go of it before the
    // receiver is deleted below.
    if (m_bRegistered)
    {
        Kestrel::CSingleton<Kestrel::CAlarmMgr>::Instance()->UnregisterListener(m_pReceiver.get());
    }
    m_pReceiver->disconnect();
    m_pReceiver.reset();
}

void CEMapAlarm::Register()
{
    // The flag keeps a second call from registering the receiver twice and tells the destructor
    // whether there is something to undo.
    if (!m_bRegistered)
    {
        m_bRegistered = true;
        Kestrel::CSingleton<Kestrel::CAlarmMgr>::Instance()->RegisterListener(m_pReceiver.get());
    }
}

CEMapStreamAlarm::CEMapStreamAlarm(QObject* parent) : QObject(parent) {}

void CEMapStreamAlarm::InsertToNotifyList(CCameraNode* spot)
{
    // Null is dropped here, so the loops over the list use its pointers without a check.
    if (spot != nullptr)
    {
        m_listSpots << spot;
    }
}

void CEMapStreamAlarm::InsertHotRegionToList(CHotRegionNode* region)
{
    if (region != nullptr)
    {
        m_listRegions << region;
    }
}

namespace {
// The entry's key; false for an entry that went.
bool EntryKey(const CHandle<Kestrel::CStream>& stream, unsigned int& key)
{
    // An entry may go between the test and the read, so an exception counts as gone too. On false
    // the key is left unchanged.
    try
    {
        if (stream.IsEmpty())
        {
            return false;
        }
        key = stream->GetLSH();
        return true;
    }
    catch (...)
    {
        return false;
    }
}
}  // namespace

// m_keptAt gives the position of an entry's record in m_listKept. The handle is compared as well
// as the key, so a record is not used for a different entry with the same key; with make set, such
// an entry gets a record of its own and the key then points to it. A later append may move the
// records, so the pointer returned should not be held across one.
CEMapStreamAlarm::Kept* CEMapStreamAlarm::Find(const CHandle<Kestrel::CStream>& stream, bool make)
{
    unsigned int key = 0;
    if (!EntryKey(stream, key))
    {
        return nullptr;
    }
    const auto at = m_keptAt.constFind(key);
    if (at != m_keptAt.constEnd() && m_listKept[at.value()].stream == stream)
    {
        return &m_listKept[at.value()];
    }
    if (!make)
    {
        return nullptr;
    }
    // The size before the append is the index of the new record: with three records kept, the key
    // gets 3.
    m_keptAt.insert(key, static_cast<int>(m_listKept.size()));
    m_listKept.append(Kept{stream, {}});
    return &m_listKept.last();
}

// Leaves texts untouched when nothing is kept for the entry, which is why callers start with an
// empty list.
void CEMapStreamAlarm::GetAlarmInfo(const CHandle<Kestrel::CStream>& stream, QList<QString>& texts) const
{
    unsigned int key = 0;
    if (!EntryKey(stream, key))
    {
        return;
    }
    const auto at = m_keptAt.constFind(key);
    if (at != m_keptAt.constEnd() && m_listKept.at(at.value()).stream == stream)
    {
        texts = m_listKept.at(at.value()).texts;
    }
}

void CEMapStreamAlarm::ClearAlarm(const CHandle<Kestrel::CStream>& stream)
{
    if (stream.IsEmpty())
    {
        return;
    }
    // An entry without a record has nothing to clear, so none is made and no region is told.
    if (Kept* kept = Find(stream, false))
    {
        kept->texts.clear();
        TellRegions(stream, false);
    }
}

void CEMapStreamAlarm::ClearAlarm(const CHandle<Kestrel::CGroup>& group)
{
    if (group.IsEmpty())
    {
        return;
    }
    std::vector<CHandle<Kestrel::CStream>> streams;
    try
    {
        group->GetAllStreams(streams);
    }
    catch (...)
    {
        return;
    }
    for (const CHandle<Kestrel::CStream>& stream : streams)
    {
        if (Kept* kept = Find(stream, false))
        {
            kept->texts.clear();
            // TellSpot reads the kept texts anew, so the hot spot gets the list just emptied.
            TellSpot(stream);
        }
    }
}

void CEMapStreamAlarm::TellSpot(const CHandle<Kestrel::CStream>& stream)
{
    QList<QString> texts;
    GetAlarmInfo(stream, texts);
    // The loop does not stop at the first match, as several nodes may show the same entry.
    for (CCameraNode* spot : m_listSpots)
    {
        if (spot->GetHStream() == stream)
        {
            spot->SetAlarmInfo(texts);
        }
    }
}

// A region stands for the map it leads to, so the entry's place decides which regions hear of it.
// An entry placed as hot spot 7 on map 3 reaches the regions whose associated map is 3, and they
// are told key 7. An entry that is no hot spot reaches none.
void CEMapStreamAlarm::TellRegions(const CHandle<Kestrel::CStream>& stream, bool alarm)
{
    unsigned int key = 0;
    // With no region to tell, the walk over the groups is spared.
    if (m_listRegions.isEmpty() || !EntryKey(stream, key))
    {
        return;
    }
    KnowEntries();
    const auto placed = m_mapPlaces.find(key);
    if (placed == m_mapPlaces.end())
    {
        return;
    }
    const Place& place = placed->second;
    try
    {
        if (place.spot.IsEmpty())
        {
            return;  // the hot spot went since the walk
        }
        const unsigned int spotKey = place.spot->GetLSH();
        const QString name = qKestrel::ConvertToUnicode(place.spot->GetHotSpotData().Name, false);
        for (CHotRegionNode* region : m_listRegions)
        {
            if (region->GetAssociatedEMapLSH() != place.mapKey)
            {
                continue;
            }
            if (alarm)
            {
                region->SetAlarm(spotKey, name);
            }
            else
            {
                region->StopAlarm(spotKey);
            }
        }
    }
    catch (...)
    {
        // The hot spot went meanwhile.
    }
}

// Brings newly inserted nodes up to date from the kept texts, so it belongs after the insertions.
// It sets alarms and clears none.
void CEMapStreamAlarm::Refresh()
{
    for (CCameraNode* spot : m_listSpots)
    {
        QList<QString> texts;
        GetAlarmInfo(spot->GetHStream(), texts);
        if (!texts.isEmpty())
        {
            spot->SetAlarmInfo(texts);
        }
    }
    for (const Kept& kept : m_listKept)
    {
        if (!kept.texts.isEmpty())
        {
            TellRegions(kept.stream, true);
        }
    }
}

// Files each entry under its channel key and, when the group's map has a hot spot for it, notes
// the place under the entry's own key. An exception ends the walk of this group alone and keeps
// what was filed before it.
void CEMapStreamAlarm::WalkGroup(const CHandle<Kestrel::CGroup>& group)
{
    try
    {
        Place place;
        const CHandle<Kestrel::CEmap> map = Kestrel::CSingleton<Kestrel::CEmapMgr>::Instance()->FindEmap(group);
        if (!map.IsEmpty())
        {
            place.mapKey = map->GetLSH();
        }
        std::vector<CHandle<Kestrel::CStream>> streams;
        group->GetAllStreams(streams);
        for (const CHandle<Kestrel::CStream>& stream : streams)
        {
            if (stream.IsEmpty())
            {
                continue;
            }
            m_mapEntries[stream->GetChannelLSH()].push_back(stream);
            if (!map.IsEmpty())
            {
                // One record serves the whole loop: the map key holds for the group, while the hot
                // spot is set anew before each copy.
                place.spot = map->FindHotSpot(stream);
                if (!place.spot.IsEmpty())
                {
                    m_mapPlaces[stream->GetLSH()] = place;
                }
            }
        }
    }
    catch (...)
    {
        // A group, map or entry that went meanwhile.
    }
}

// The result of the walk stands for as long as the flag is set; an entry added after it is found
// once the flag has been cleared and the groups are walked again.
void CEMapStreamAlarm::KnowEntries()
{
    if (m_bEntriesKnown)
    {
        return;
    }
    // WalkGroup appends, so without clearing, a repeated walk would list entries twice.
    m_mapEntries.clear();
    m_mapPlaces.clear();
    std::vector<CHandle<Kestrel::CGroup>> groups;
    Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->GetAllGroups(groups);
    for (const CHandle<Kestrel::CGroup>& group : groups)
    {
        WalkGroup(group);
    }
    m_bEntriesKnown = true;
}

// Returns its own list of handles, empty for an unknown channel, so the caller's loop does not
// depend on the map staying unchanged.
std::vector<CHandle<Kestrel::CStream>> CEMapStreamAlarm::EntriesOf(unsigned int channelKey)
{
    KnowEntries();
    const auto found = m_mapEntries.find(channelKey);
    std::vector<CHandle<Kestrel::CStream>> entries;
    if (found != m_mapEntries.end())
    {
        for (const CHandle<Kestrel::CStream>& stream : found->second)
        {
            if (!stream.IsEmpty())  // an entry deleted since the walk
            {
                entries.push_back(stream);
            }
        }
    }
    return entries;
}

void CEMapStreamAlarm::ProcessAlarm(tagEmapAlarmInfo info)
{
    for (const CHandle<Kestrel::CStream>& stream : EntriesOf(info.channelKey))
    {
        Kept* kept = Find(stream, true);
        // At the limit the oldest text makes room, so the latest kMaxTexts stay in order of
        // arrival.
        if (kept->texts.size() >= kMaxTexts)
        {
            kept->texts.removeFirst();
        }
        kept->texts.append(info.text);
        TellSpot(stream);
        TellRegions(stream, true);
    }
}

void CEMapStreamAlarm::OnCleanHotspotAlarm(tagEmapAlarmInfo info)
{
    for (const CHandle<Kestrel::CStream>& stream : EntriesOf(info.channelKey))
    {
        Kept* kept = Find(stream, false);
        if (kept == nullptr)
        {
            continue;
        }
        // Takes out one equal text, so two alarms with the same text need two finishes.
        kept->texts.removeOne(info.text);
        TellSpot(stream);
        // The regions are told just when the last text is gone. With "08:05:09 Motion" and
        // "08:06:00 Motion" kept, the finish of the first leaves the second, and the region keeps
        // its alarm.
        if (kept->texts.isEmpty())
        {
            TellRegions(stream, false);
        }
    }
}

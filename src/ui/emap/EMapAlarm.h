#pragma once
// The e-map's alarm display. CEMapAlarmReceiver is an alarm listener for every device and channel:
// on the alarm thread it copies what the map needs of an alarm (device and channel keys, the text
// "hh:mm:ss <type name>") into a plain record and hands it to the GUI thread by a queued signal; it
// reads no map, group or camera entry there. CEMapAlarm owns the receiver and passes the records
// on. CEMapStreamAlarm, on the GUI thread, keeps at most three texts per camera entry (matched by
// handle identity, in every group) and tells the hot spots and hot regions of the shown map. Which
// entries a channel has, and where each is placed (its group's map and its hot spot there), it
// learns in one walk of the groups after each change of the e-map tree, not per alarm.
//
// Threads: the receiver's Receive and ReceiveFinishAlarm on the alarm threads; everything else on
// the GUI thread.

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

#include "AlarmListener.h"
#include "Emap.h"
#include "Group.h"
#include "Handle.h"
#include "Stream.h"

class CCameraNode;
class CHotRegionNode;

struct tagEmapAlarmInfo
{
    unsigned int deviceKey = 0;
    unsigned int channelKey = 0;
    QString text;
};
Q_DECLARE_METATYPE(tagEmapAlarmInfo)

class CEMapAlarmReceiver : public QObject, public Kestrel::CAlarmAppLog
{
    Q_OBJECT

public:
    CEMapAlarmReceiver();
    ~CEMapAlarmReceiver() override;

    void Receive(const Kestrel::CAlarmInfo* alarm) override;
    void ReceiveFinishAlarm(const Kestrel::CAlarmInfo* alarm) override;

    // The record of an alarm; the text in the interface's language.
    static tagEmapAlarmInfo RecordOf(const Kestrel::CAlarmInfo& alarm);

signals:
    void AlarmSignal(tagEmapAlarmInfo info);
    void ClearAlarmSignal(tagEmapAlarmInfo info);
};

class CEMapAlarm : public QObject
{
    Q_OBJECT

public:
    // Registers the record's type first: registering the receiver replays the active alarms.
    explicit CEMapAlarm(QObject* parent = nullptr);
    // Unregisters the receiver from the alarm manager and deletes it.
    ~CEMapAlarm() override;

    // Registers the receiver with the alarm manager.
    void Register();
    CEMapAlarmReceiver* Receiver() const { return m_pReceiver.get(); }

signals:
    void SendAlarmSignal(tagEmapAlarmInfo info);
    void SendCleanAlarmSignal(tagEmapAlarmInfo info);

private:
    std::unique_ptr<CEMapAlarmReceiver> m_pReceiver;
    bool m_bRegistered = false;
};

class CEMapStreamAlarm : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxTexts = 3;

    explicit CEMapStreamAlarm(QObject* parent = nullptr);

    void ClearNotifyList() { m_listSpots.clear(); }
    void ClearHotRegionList() { m_listRegions.clear(); }
    void InsertToNotifyList(CCameraNode* spot);
    void InsertHotRegionToList(CHotRegionNode* region);
    // Forgets the texts of every camera of the group, or of one camera entry.
    void ClearAlarm(const Kestrel::CHandle<Kestrel::CGroup>& group);
    void ClearAlarm(const Kestrel::CHandle<Kestrel::CStream>& stream);
    // The kept texts of the camera entry, oldest first; unchanged for one it does not know.
    void GetAlarmInfo(const Kestrel::CHandle<Kestrel::CStream>& stream, QList<QString>& texts) const;
    // Tells the shown items what is kept now (after the page filled its pool).
    void Refresh();

public slots:
    void ProcessAlarm(tagEmapAlarmInfo info);
    void OnCleanHotspotAlarm(tagEmapAlarmInfo info);
    // The groups, their cameras or their maps changed: the camera entries of each channel and
    // their places are looked up anew.
    void ForgetEntries() { m_bEntriesKnown = false; }

private:
    struct Kept
    {
        Kestrel::CHandle<Kestrel::CStream> stream;
        QList<QString> texts;
    };
    // The entry's record; null when it has none and make is false.
    Kept* Find(const Kestrel::CHandle<Kestrel::CStream>& stream, bool make);
    // Where an entry is shown on a map: its group's map and its hot spot there.
    struct Place
    {
        unsigned int mapKey = 0;
        Kestrel::CHandle<Kestrel::CHotSpot> spot;
    };
    // The hot spot of the camera on its group's map, told to the hot regions that lead there.
    void TellRegions(const Kestrel::CHandle<Kestrel::CStream>& stream, bool alarm);
    void TellSpot(const Kestrel::CHandle<Kestrel::CStream>& stream);

    // The walk of every group, once after a change: the entries of each channel and their places.
    void KnowEntries();
    void WalkGroup(const Kestrel::CHandle<Kestrel::CGroup>& group);
    // Every camera entry of the channel, in every group; from the walk made after the last change.
    std::vector<Kestrel::CHandle<Kestrel::CStream>> EntriesOf(unsigned int channelKey);

    QList<Kept> m_listKept;
    QHash<unsigned int, int> m_keptAt;  // an entry's key to its record in m_listKept
    std::unordered_map<unsigned int, std::vector<Kestrel::CHandle<Kestrel::CStream>>> m_mapEntries;
    std::unordered_map<unsigned int, Place> m_mapPlaces;  // an entry's key to its hot spot
    bool m_bEntriesKnown = false;
    QList<CCameraNode*> m_listSpots;
    QList<CHotRegionNode*> m_listRegions;
};

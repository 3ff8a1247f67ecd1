#pragma once
// The e-map page's alarms: the listener that takes the alarm centre's alarms for the map, the store
// that keeps each camera entry's alarm texts and tells the shown hot spots and hot regions, and the
// clearing of alarm displays (one hot spot, one hot region's map, every hot spot).
//
// Threads: GUI thread only; the listener copies an alarm on the alarm thread and queues it to the
// store on the GUI thread.

#include <QObject>

class CElectronicMap;
class CEMapAlarm;
class CEMapStreamAlarm;

class CElectronicMapAlarms : public QObject
{
    Q_OBJECT

public:
    // The listener and the store are children of the page; the listener registers at once.
    explicit CElectronicMapAlarms(CElectronicMap& page);
    // The listener leaves the alarm centre.
    ~CElectronicMapAlarms() override;

    CEMapAlarm* Alarms() const { return m_pEMapAlarm; }
    CEMapStreamAlarm* AlarmStore() const { return m_pEMapStreamAlarm; }

    // The current hot spot's alarm display ends.
    void ClearHotspotAlarm();
    // The map's hot regions and its group's kept texts end their alarm.
    void ClearHotRegionAlarm(unsigned int mapSerial);
    void OnClearAllHotspotAlarm();
    // A hot spot ended its alarm display: the kept texts of its camera go too.
    void OnSpotAlarmCleared(int listNo);

private:
    CElectronicMap& m_page;
    CEMapAlarm* m_pEMapAlarm = nullptr;
    CEMapStreamAlarm* m_pEMapStreamAlarm = nullptr;
};

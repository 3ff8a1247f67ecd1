/*
 * Joins an alarm listener to an alarm store by signals and clears alarms from either end, the
 * page's items or the store. A hot spot's SignalClearAlarm, connected when the page fills its item
 * pool, arrives in OnSpotAlarmCleared, which clears the store by the item's stream handle.
 */
#include "ElectronicMapAlarms.h"

#include "EMapAlarm.h"
#include "ElectronicMap.h"

CElectronicMapAlarms::CElectronicMapAlarms(CElectronicMap& page)
    : m_page(page), m_pEMapAlarm(new CEMapAlarm(&page)), m_pEMapStreamAlarm(new CEMapStreamAlarm(&page))
{
    connect(m_pEMapAlarm, &CEMapAlarm::SendAlarmSignal, m_pEMapStreamAlarm, &CEMapStreamAlarm::ProcessAlarm);
    connect(m_pEMapAlarm, &CEMapAlarm::SendCleanAlarmSignal, m_pEMapStreamAlarm,
            &CEMapStreamAlarm::OnCleanHotspotAlarm);
    // Registered last, so that both connections stand before the first alarm can arrive.
    m_pEMapAlarm->Register();
}

CElectronicMapAlarms::~CElectronicMapAlarms()
{
    // The page's members are destroyed before its QObject base deletes the children, so the
    // listener is off that list by then. The store is left to the page.
    delete m_pEMapAlarm;
    m_pEMapAlarm = nullptr;
}

void CElectronicMapAlarms::ClearHotspotAlarm()
{
    if (m_page.CurrentCameraNode() >= 0 && m_page.CurrentCameraNode() < m_page.CameraNodes().size())
    {
        m_page.CameraNodes().at(m_page.CurrentCameraNode())->ClearAlarm();
    }
}

void CElectronicMapAlarms::OnSpotAlarmCleared(int listNo)
{
    if (listNo >= 0 && listNo < m_page.CameraNodes().size())
    {
        m_pEMapStreamAlarm->ClearAlarm(m_page.CameraNodes().at(listNo)->GetHStream());
    }
}

void CElectronicMapAlarms::ClearHotRegionAlarm(unsigned int mapSerial)
{
    if (m_page.m_pEmapModel == nullptr)
    {
        return;
    }
    try
    {
        // A throw skips only the store's part; the loop below still clears the items linked to
        // this map.
        m_pEMapStreamAlarm->ClearAlarm(m_page.m_pEmapModel->GetGroupByMapLSH(mapSerial));
    }
    catch (...)
    {
        // The group went meanwhile.
    }
    for (int i = 0; i < m_page.HotRegionNodeCount(); ++i)
    {
        if (m_page.HotRegionNodes().at(i)->GetAssociatedEMapLSH() == mapSerial)
        {
            m_page.HotRegionNodes().at(i)->ClearAlarm();
        }
    }
}

void CElectronicMapAlarms::OnClearAllHotspotAlarm()
{
    for (CCameraNode* node : m_page.CameraNodes())
    {
        if (node->IsAlarm())
        {
            node->ClearAlarm();
        }
    }
}

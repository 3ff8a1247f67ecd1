// The e-map page's hot spot search over the group tree, and the clearing of alarm displays.
#include "ElectronicMap.h"

#include "ElectronicMapKeys.h"

using KestrelEmapPage::KindOf;

void CElectronicMap::OnClickSearch()
{
    const QString keywords = ui.m_pSearchLineEdit->GetCurrentFilterText();
    if (keywords.isEmpty() || m_pEmapModel == nullptr)
    {
        ui.m_pSearchLineEdit->SetFocusToLineEdit();
        return;
    }
    QModelIndex start = ui.m_pGroupsTree->currentIndex();
    if (!start.isValid())
    {
        start = m_pEmapModel->index(0, 0);
    }
    if (start.isValid())
    {
        QModelIndex p = start;
        do
        {
            p = ui.m_pGroupsTree->indexBelow(p);
            if (!p.isValid())
            {
                p = m_pEmapModel->index(0, 0);
            }
            if (KindOf(p) == qKestrel::ITEM_STREAM && m_pEmapModel->HasHotspotByStreamIndex(p))
            {
                const QString name = m_pEmapModel->GetHotspotNameByIndex(p);
                if (KestrelEmap::MatchesKeywords(keywords, name))
                {
                    ui.m_pGroupsTree->setCurrentIndex(p);
                    ClickedGroup(p);
                    for (int i = 0; i < m_nCameraNodeCount; ++i)
                    {
                        if (m_listCameraNode.at(i)->GetCameraText() == name &&
                            m_listCameraNode.at(i)->GetCameraRow() == p.row())
                        {
                            HotspotClicked(i, false);
                        }
                    }
                    return;
                }
            }
        } while (p != start);
    }
    if (m_curGroupIndex.isValid())
    {
        ui.m_pGroupsTree->setCurrentIndex(m_curGroupIndex);
        ClickedGroup(m_curGroupIndex);
    }
    ui.m_pSearchLineEdit->SetFocusToLineEdit();
}

void CElectronicMap::OnCameraSearch(const QModelIndex& index)
{
    ClickedGroup(index);
}

void CElectronicMap::ClearHotspotAlarm()
{
    if (m_nCurCameraNode >= 0 && m_nCurCameraNode < m_listCameraNode.size())
    {
        m_listCameraNode.at(m_nCurCameraNode)->ClearAlarm();
    }
}

void CElectronicMap::OnSpotAlarmCleared(int listNo)
{
    if (listNo >= 0 && listNo < m_listCameraNode.size())
    {
        m_pEMapStreamAlarm->ClearAlarm(m_listCameraNode.at(listNo)->GetHStream());
    }
}

void CElectronicMap::ClearHotRegionAlarm(unsigned int mapSerial)
{
    if (m_pEmapModel == nullptr)
    {
        return;
    }
    try
    {
        m_pEMapStreamAlarm->ClearAlarm(m_pEmapModel->GetGroupByMapLSH(mapSerial));
    }
    catch (...)
    {
        // The group went meanwhile.
    }
    for (int i = 0; i < m_nHotRegionNodeCount; ++i)
    {
        if (m_listHotRegionNode.at(i)->GetAssociatedEMapLSH() == mapSerial)
        {
            m_listHotRegionNode.at(i)->ClearAlarm();
        }
    }
}

void CElectronicMap::OnClearAllHotspotAlarm()
{
    for (CCameraNode* node : m_listCameraNode)
    {
        if (node->IsAlarm())
        {
            node->ClearAlarm();
        }
    }
}

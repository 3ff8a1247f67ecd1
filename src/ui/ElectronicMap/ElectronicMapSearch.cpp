// The e-map page's hot spot search over the group tree.
#include "ElectronicMap.h"

#include "ElectronicMapKeys.h"

using KestrelEmapPage::KindOf;

// Starts below the current row and wraps round to the first, so a repeated search moves on to the
// next match. With five rows and row 3 current, the order is 4, 0, 1, 2, 3: the start row is
// tested last. indexBelow steps through the rows on view, so children of collapsed groups are
// passed over.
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
                    // ClickedGroup has to come first, so that the node list belongs to the match's
                    // group. A row number is unique only within its group.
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
    // Without a match the tree goes back to the group being shown.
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

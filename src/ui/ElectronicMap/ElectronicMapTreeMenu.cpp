/*
 * Builds the group tree's menu once and, at each right click on a top-level row, reads from the
 * tree which entry gets the tick. A chosen entry comes back through SetAllExpand, which sets each
 * top-level row alike.
 */
#include "ElectronicMapTreeMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QIcon>
#include <QMenu>

#include "ElectronicMap.h"

CElectronicMapTreeMenu::CElectronicMapTreeMenu(CElectronicMap& page) : m_page(page), m_pTreeMenu(new QMenu(&page))
{
    const QIcon box(QStringLiteral(":/images/public/CheckBox/uncheckbox.png"));
    m_pActionAllExpand = m_pTreeMenu->addAction(box, QCoreApplication::translate("CElectronicMap", "All Expand"));
    m_pActionAllShrink = m_pTreeMenu->addAction(box, QCoreApplication::translate("CElectronicMap", "All Shrink"));
    // With the menu as context object the connections end when it is destroyed. The lambdas hold
    // this, so the object must live as long as the menu can trigger them.
    QObject::connect(m_pActionAllExpand, &QAction::triggered, m_pTreeMenu, [this] { SetAllExpand(true); });
    QObject::connect(m_pActionAllShrink, &QAction::triggered, m_pTreeMenu, [this] { SetAllExpand(false); });
}

void CElectronicMapTreeMenu::ItemRightClicked(const QModelIndex& index)
{
    if (!index.isValid() || index.parent().isValid() || m_page.m_pEmapModel == nullptr)
    {
        return;
    }
    // Both flags start true and each row clears one of them. With one group open and another
    // closed both end false, and neither entry is ticked.
    bool allExpanded = true;
    bool allCollapsed = true;
    for (int row = 0; row < m_page.m_pEmapModel->rowCount(); ++row)
    {
        if (m_page.Form().m_pGroupsTree->isExpanded(m_page.m_pEmapModel->index(row, 0)))
        {
            allCollapsed = false;
        }
        else
        {
            allExpanded = false;
        }
    }
    const QIcon ticked(QStringLiteral(":/images/public/CheckBox/checkbox.png"));
    const QIcon box(QStringLiteral(":/images/public/CheckBox/uncheckbox.png"));
    m_pActionAllExpand->setIcon(allExpanded ? ticked : box);
    m_pActionAllShrink->setIcon(!allExpanded && allCollapsed ? ticked : box);
    m_pTreeMenu->exec(QCursor::pos());
}

void CElectronicMapTreeMenu::SetAllExpand(bool expand)
{
    if (m_page.m_pEmapModel == nullptr)
    {
        return;
    }
    for (int row = 0; row < m_page.m_pEmapModel->rowCount(); ++row)
    {
        m_page.Form().m_pGroupsTree->setExpanded(m_page.m_pEmapModel->index(row, 0), expand);
    }
}

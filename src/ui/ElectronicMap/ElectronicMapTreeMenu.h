#pragma once
// The e-map page's group tree menu: on a group row, "All Expand" and "All Shrink" with a tick on
// the one that holds now; each expands or collapses every group of the tree.
//
// Threads: GUI thread only (every method and member).

class CElectronicMap;
class QAction;
class QMenu;
class QModelIndex;

class CElectronicMapTreeMenu
{
public:
    // The menu is a child of the page.
    explicit CElectronicMapTreeMenu(CElectronicMap& page);

    // Opens the menu at the cursor for a top-level row; nothing for other rows.
    void ItemRightClicked(const QModelIndex& index);
    void SetAllExpand(bool expand);

private:
    CElectronicMap& m_page;
    QMenu* m_pTreeMenu = nullptr;
    QAction* m_pActionAllExpand = nullptr;
    QAction* m_pActionAllShrink = nullptr;
};

#pragma once
// A read-only combo box for choosing one camera of the client's group tree: its popup is the
// group tree (the shared group model, key 1 of the registry) with a search box, 500 pixels high;
// the combo box shows only the chosen camera's name. The choice is a pair of rows (the group's
// top-level row, the camera's row in it), kept in step as groups and cameras are added, removed
// and reordered; groups are never chosen. A right click on a group offers "All Expand" and "All
// Shrink", each marked with a check-box picture when it describes the tree's state; the menu is
// built once.
//
// Threads: GUI thread only. The model is never changed.

#include <QModelIndex>

#include "LocationComboBox.h"

class QAction;
class QStandardItem;
class QMenu;
class CGroupTreeView;

class CGroupComboBox : public CLocationComboBox
{
    Q_OBJECT

public:
    explicit CGroupComboBox(QWidget* parent = nullptr);
    ~CGroupComboBox() override;

    // Chooses the camera of the index (a group or an index without a model changes nothing).
    void SetCurrentIndex(const QModelIndex& index);
    void SetCurrentIndex(int groupRow, int cameraRow);
    // The chosen camera's index; invalid when none is chosen.
    QModelIndex GetCurrentIndex() const;

    CGroupTreeView* TreeView() const { return m_pTree; }
    QMenu* ContextMenu() const { return m_pMenu; }
    QAction* ExpandAction() const { return m_pExpandAction; }
    QAction* ShrinkAction() const { return m_pShrinkAction; }

signals:
    void SignalPressed(const QModelIndex& index);
    void SignalCurrentIndexChanged(const QModelIndex& index);

public slots:
    void OnPressed(const QModelIndex& index);
    void OnRowsInserted(const QModelIndex& parent, int first, int last);
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnItemRightClicked(const QModelIndex& index);
    void OnExpandStateChanged();
    void OnRowsAboutToMove();
    void OnRowsMoved();

private:
    // Shows the text as the combo box's one item.
    void ShowText(const QString& text);

    int m_nGroupRow = -1;
    int m_nCameraRow = -1;
    // While the model reorders: the chosen camera's item, found again at its new place after.
    bool m_bMoving = false;
    QStandardItem* m_pMovingItem = nullptr;
    CGroupTreeView* m_pTree = nullptr;
    QAction* m_pExpandAction = nullptr;
    QAction* m_pShrinkAction = nullptr;
    QMenu* m_pMenu = nullptr;
};

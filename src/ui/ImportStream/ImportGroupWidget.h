#pragma once
// CImportGroupWidget: the camera-group panel of the camera import page. A tree of the shared group
// model (registry key 1) with Add, Modify and Remove buttons, a search bar, a camera menu and a
// group menu, and drag and drop: groups and cameras reorder, cameras move between groups (at most
// the group manager's camera limit in the target). Every editing action needs right 301. The widget keeps no
// rows of its own: each action looks its groups and cameras up through the model and holds their
// handles only while it works; the tree follows the core through the model.
//
// Removal takes exactly the selected rows: selected groups go with their cameras, selected cameras
// of other groups go alone, whatever the mix and order of the selection.
//
// Threads: GUI thread only.

#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <vector>

#include "Group.h"
#include "GroupMgr.h"
#include "Handle.h"
#include "Stream.h"
#include "ui_CImportGroupWidgetClass.h"

class CGroupModel;
class CGroupTreeView;
class QAction;
class QMenu;

class CImportGroupWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CImportGroupWidget(QWidget* parent = nullptr);
    ~CImportGroupWidget() override;

    void SetViewDragEnable(bool enable);
    void SetExpanded(const QModelIndex& index, bool expanded);
    QModelIndex CurrentGroupViewIndex() const;
    QList<QModelIndex> SelectedIndexes() const;
    void SetCurrentGroupViewIndex(const QModelIndex& index);
    // Creates, shows, selects and expands a group of that name; an empty handle when the limit or
    // the core refused it (the user has been told).
    Kestrel::CHandle<Kestrel::CGroup> CreatDeviceGroup(QString name);
    // Tells the user why no group was made: TooManyGroups or NotCreated.
    void TellCreateRefusal(Kestrel::ImportRefusal why);
    // Shows, logs, selects and expands a group just made; false when it went meanwhile.
    bool TakeCreatedGroup(const Kestrel::CHandle<Kestrel::CGroup>& group);
    // The page's permission check for right 301.
    void OnUpdate(bool enable);

    const KestrelUiForMac::Ui_CImportGroupWidgetClass& Form() const { return m_form; }
    CGroupTreeView* GroupView() const { return m_form.m_pGroupView; }
    CGroupModel* GroupModel() const { return m_pModel; }
    QMenu* CameraMenu() const { return m_pCameraMenu; }
    QMenu* GroupMenu() const { return m_pGroupMenu; }

public slots:
    void OnAddGroupBtnClicked();
    void OnDelSelectedRows();
    void OnSlotModifyGroup();
    void GroupDoubleClicked(const QModelIndex& index);
    void OnDrop(int position, int groupRow);
    void OnSlotSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void ItemRightClicked(const QModelIndex& index);
    void OnMenuTriggered(QAction* action);

private:
    struct MenuActions
    {
        QAction* modify = nullptr;
        QAction* remove = nullptr;
        QAction* updateName = nullptr;
    };

    void CreateMenu();
    void AddEditActions(QMenu* menu, MenuActions& actions);
    void EnableEditActions(const MenuActions& actions, int selectedRows);
    void ModifyGroup(const QModelIndex& index);
    void ModifyStream(const QModelIndex& index);
    void SetCurrentSelItem(const QList<QModelIndex>& sorted);
    void GetGroupExpandState(bool& allExpanded, bool& allFolded);
    void SetAllExpand(bool expand);
    QList<QModelIndex> SortedSelection() const;
    int SelectedRowCount() const;

    // Removal of cameras only, and of groups (with any cameras of other groups).
    void RemoveStreams(const QList<QModelIndex>& sorted);
    void RemoveGroups(const QList<QModelIndex>& sorted);
    void DeleteStream(const Kestrel::CHandle<Kestrel::CGroup>& group, const Kestrel::CHandle<Kestrel::CStream>& stream);
    void DeleteGroup(const Kestrel::CHandle<Kestrel::CGroup>& group);

    void DropGroups(const QList<QModelIndex>& sorted, int position);
    void DropStreams(const QList<QModelIndex>& sorted, int position, int groupRow,
                     const Kestrel::CHandle<Kestrel::CGroup>& target);
    void UpdateGroupStreamNames(const QList<QModelIndex>& sorted);
    void UpdateSelectedStreamNames(const QList<QModelIndex>& sorted);
    void RefreshStreamName(const Kestrel::CHandle<Kestrel::CGroup>& group,
                           const Kestrel::CHandle<Kestrel::CStream>& stream);

    KestrelUiForMac::Ui_CImportGroupWidgetClass m_form;
    CGroupModel* m_pModel = nullptr;  // the registry's
    QMenu* m_pCameraMenu = nullptr;
    QMenu* m_pGroupMenu = nullptr;
    QAction* m_pAllExpand = nullptr;
    QAction* m_pAllShrink = nullptr;
    MenuActions m_cameraActions;
    MenuActions m_groupActions;
};

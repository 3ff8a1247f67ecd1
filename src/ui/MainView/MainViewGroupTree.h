#pragma once
// The live view page's camera group tree: the group model it shows, the current group, the index of
// a window's camera, and what the tree does to the page: a double click starts a group or a camera,
// a camera dropped on a window starts there, a removed group or camera stops in the page's windows.
//
// Threads: GUI thread only (every method and member); the model's signals arrive there.

#include <QMetaObject>
#include <QModelIndex>
#include <QObject>

#include <vector>

#include "Group.h"
#include "Handle.h"
#include "Stream.h"

class CMainViewMulit;
class CMainviewGroupModel;
class CPreviewPlayWnd;
class QStandardItem;

class CMainViewGroupTree : public QObject
{
    Q_OBJECT

public:
    explicit CMainViewGroupTree(CMainViewMulit& page);
    ~CMainViewGroupTree() override;

    // The model the tree shows and the bottom bar reads (not owned); nullptr for none.
    void SetGroupModel(CMainviewGroupModel* model);
    CMainviewGroupModel* GroupModel() const { return m_pGroupModel; }

    // Empty handles and an invalid index without a model or a matching row.
    Kestrel::CHandle<Kestrel::CGroup> GetGroup(int groupRow) const;
    Kestrel::CHandle<Kestrel::CStream> GetStream(int groupRow, int streamRow) const;
    // The group of the tree's current row.
    Kestrel::CHandle<Kestrel::CGroup> CurrentGroup() const;
    QModelIndex GetModelIndexByWnd(CPreviewPlayWnd* wnd) const;
    void SelectFirstGroup();

    void OnGroupDoubleClicked(const QModelIndex& index);
    // source is the window the camera was dropped on.
    void OnGetDropSigFromGroup(int groupRow, int streamRow, void* source);
    void OnGroupRowsAboutToBeRemoved(const QModelIndex& parent, int row);
    void OnGroupRowsAdd(const QModelIndex& parent, int first, int last);
    void OnUpdateStreamIcon(QStandardItem* item);

private:
    CMainViewMulit& m_page;
    CMainviewGroupModel* m_pGroupModel = nullptr;
    std::vector<QMetaObject::Connection> m_vecModelConnections;  // to the model and the tree's selection
};

/*
 * Keeps the page's group tree and its preview windows in step. Gestures in the tree arrive as
 * rows, are turned into group or stream handles through the model, and go to the page or its cycle
 * control, which start or stop previews. Signals of the model run the other way: a removal stops
 * what was playing, an insertion may stop a cycle or select the first group, and an icon change is
 * passed to the page host. The methods share the model pointer set by SetGroupModel, which may be
 * null, so they test it before use.
 */
#include "MainViewGroupTree.h"

#include <QStandardItem>

#include "GroupMgr.h"
#include "MainViewBottomBar.h"
#include "MainViewCycleControl.h"
#include "MainViewMulit.h"
#include "MainViewPageBars.h"
#include "MainViewPageHost.h"
#include "MainviewGroupModel.h"
#include "MainviewStartButton.h"
#include "PreviewPlayWnd.h"

using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CStream;

CMainViewGroupTree::CMainViewGroupTree(CMainViewMulit& page) : m_page(page)
{
    connect(page.Form().m_pGroupTree, &CMainviewGroupView::doubleClicked, this,
            &CMainViewGroupTree::OnGroupDoubleClicked);
    connect(page.Form().m_pGroupTree, &CMainviewGroupView::DropSig, this, &CMainViewGroupTree::OnGetDropSigFromGroup);
}

CMainViewGroupTree::~CMainViewGroupTree() = default;

void CMainViewGroupTree::SetGroupModel(CMainviewGroupModel* model)
{
    if (model == m_pGroupModel)
    {
        return;
    }
    // The old model can live on after the switch, and its signals would still reach slots that
    // read m_pGroupModel, by then the new model. Its connections are therefore cut before the
    // pointer changes.
    for (const QMetaObject::Connection& connection : m_vecModelConnections)
    {
        disconnect(connection);
    }
    m_vecModelConnections.clear();
    m_pGroupModel = model;
    m_page.Form().m_pGroupTree->setModel(model);
    m_page.Bars()->BottomBar()->SetGroupModel(model);
    if (model == nullptr)
    {
        return;
    }
    // setModel gives the tree a new selection model, so this connection can only be made after it
    // and has to be made again for each model. It also comes before setCurrentIndex below, so that
    // the first selection already reaches the bottom bar.
    m_vecModelConnections.push_back(
        connect(m_page.Form().m_pGroupTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& current) { m_page.Bars()->BottomBar()->OnGroupSelectionChanged(current); }));
    m_page.Form().m_pGroupTree->setCurrentIndex(model->index(0, 0));
    m_vecModelConnections.push_back(
        connect(model, &CGroupModel::StreamsAboutToBeRemoved, this, &CMainViewGroupTree::OnGroupRowsAboutToBeRemoved));
    m_vecModelConnections.push_back(
        connect(model, &QAbstractItemModel::rowsInserted, this, &CMainViewGroupTree::OnGroupRowsAdd));
    m_vecModelConnections.push_back(
        connect(model, &CGroupModel::SignalUpdateStreamIcon, this, &CMainViewGroupTree::OnUpdateStreamIcon));
}

QModelIndex CMainViewGroupTree::GetModelIndexByWnd(CPreviewPlayWnd* wnd) const
{
    if (wnd == nullptr || m_pGroupModel == nullptr)
    {
        return QModelIndex();
    }
    return m_pGroupModel->GetStreamIndex(wnd->GetHStream());
}

CHandle<CGroup> CMainViewGroupTree::GetGroup(int groupRow) const
{
    if (groupRow < 0 || m_pGroupModel == nullptr)
    {
        return CHandle<CGroup>();
    }
    return m_pGroupModel->GetGroup(groupRow);
}

CHandle<CStream> CMainViewGroupTree::GetStream(int groupRow, int streamRow) const
{
    if (m_pGroupModel == nullptr)
    {
        return CHandle<CStream>();
    }
    const QModelIndex groupIndex = m_pGroupModel->index(groupRow, 0);
    // A row out of range at either level gives an invalid index, so both the group row and the
    // stream row are checked before a handle is asked for.
    if (!groupIndex.isValid() || !m_pGroupModel->index(streamRow, 0, groupIndex).isValid())
    {
        return CHandle<CStream>();
    }
    return m_pGroupModel->GetHStreamByIndex(m_pGroupModel->index(streamRow, 0, groupIndex));
}

CHandle<CGroup> CMainViewGroupTree::CurrentGroup() const
{
    if (m_pGroupModel == nullptr)
    {
        return CHandle<CGroup>();
    }
    const QModelIndex current = m_page.Form().m_pGroupTree->currentIndex();
    if (!current.isValid())
    {
        return CHandle<CGroup>();
    }
    // The current row may be a group or a stream below one, so it is mapped to the group's index
    // first.
    return m_pGroupModel->GetHGroupByIndex(m_pGroupModel->GetGroupIndex(current));
}

void CMainViewGroupTree::SelectFirstGroup()
{
    if (m_pGroupModel != nullptr)
    {
        m_page.Form().m_pGroupTree->setCurrentIndex(m_pGroupModel->index(0, 0));
    }
}

void CMainViewGroupTree::OnGroupDoubleClicked(const QModelIndex& index)
{
    if (m_pGroupModel == nullptr)
    {
        return;
    }
    // A row without a parent is a group. The whole page is stopped before the group starts, so
    // when the start fails the page stays stopped and the button is not set to playing.
    if (index.model() == nullptr || !index.parent().isValid())
    {
        m_page.StopAllPreview();
        CHandle<CGroup> group = m_pGroupModel->GetGroup(index.row());
        if (m_page.CycleControl()->UiStartGroupPreview(group, true))
        {
            m_page.Form().m_pBtnStartPreview->SetState(CMainviewStartButton::STATE_PLAYING);
        }
        return;
    }
    CHandle<CStream> stream = m_pGroupModel->GetStream(index.parent().row(), index.row());
    if (stream.IsEmpty())
    {
        return;
    }
    CPreviewPlayWnd* selected = m_page.GetSelectedPlayWnd();
    // With a host the question is whether the stream has a normal preview there. Without one, the
    // page looks through its own windows.
    const bool normal = GetMainViewPageHost() != nullptr ? GetMainViewPageHost()->IsStreamNormalPreview(stream)
                                                         : m_page.IsStreamPreviewAnywhere(stream);
    // A second double click works as a switch: if the selected window already shows this stream
    // outside a cycle, it stops. When the window is part of a cycle, or shows something else, the
    // code goes on to start the stream.
    if (selected != nullptr && normal && selected->GetHStream() == stream &&
        !m_page.IsPlayWndInCycle(selected->GetWndNOInMaiview()))
    {
        m_page.StopPlayWndPreview(selected);
        return;
    }
    if (m_page.UiStartStreamPreview(stream, selected))
    {
        m_page.Form().m_pBtnStartPreview->SetState(CMainviewStartButton::STATE_PLAYING);
    }
}

void CMainViewGroupTree::OnGetDropSigFromGroup(int groupRow, int streamRow, void* source)
{
    auto* object = static_cast<QObject*>(source);
    // The cast from void* is valid only if the sender passed a QObject pointer. The class is
    // compared exactly, so an object of a class derived from CPreviewPlayWnd is turned away as
    // well.
    if (object == nullptr || object->metaObject() != &CPreviewPlayWnd::staticMetaObject)
    {
        return;
    }
    auto* wnd = static_cast<CPreviewPlayWnd*>(object);
    CHandle<CStream> stream = GetStream(groupRow, streamRow);
    if (!stream.IsEmpty())
    {
        m_page.UiStartStreamPreview(stream, wnd);
        m_page.UpdateBottomState();
    }
}

void CMainViewGroupTree::OnGroupRowsAboutToBeRemoved(const QModelIndex& parent, int row)
{
    if (m_pGroupModel == nullptr)
    {
        return;
    }
    // When a stream goes, parent is its group; when a group goes, parent is invalid and row is the
    // group itself. In both cases that group's cycle is stopped before the single windows are.
    const QModelIndex groupIndex = parent.isValid() ? parent : m_pGroupModel->index(row, 0);
    m_page.CycleControl()->StopGroupCyclePreview(m_pGroupModel->GetHGroupByIndex(groupIndex));
    std::vector<CHandle<CStream>> removed;
    if (parent.isValid())
    {
        removed.push_back(m_pGroupModel->GetHStreamByIndex(m_pGroupModel->index(row, 0, parent)));
    }
    else
    {
        const int children = m_pGroupModel->rowCount(groupIndex);
        for (int child = 0; child < children - 2; ++child)
        {
            removed.push_back(m_pGroupModel->GetHStreamByIndex(m_pGroupModel->index(child, 0, groupIndex)));
        }
    }
    // One stream can be shown in several windows, so each stream is looked up and all the windows
    // found for it are stopped.
    for (const CHandle<CStream>& stream : removed)
    {
        std::vector<CPreviewPlayWnd*> windows;
        m_page.FindPreviewWndByStreamItem(windows, stream);
        for (CPreviewPlayWnd* wnd : windows)
        {
            m_page.StopPlayWndPreview(wnd);
        }
    }
    SelectFirstGroup();
}

void CMainViewGroupTree::OnGroupRowsAdd(const QModelIndex& parent, int first, int last)
{
    Q_UNUSED(first);
    Q_UNUSED(last);
    if (m_pGroupModel == nullptr)
    {
        return;
    }
    // A valid parent means that streams were added to a group, and a cycle running over that group
    // is stopped because its set of streams has changed.
    if (parent.isValid())
    {
        m_page.CycleControl()->StopGroupCyclePreview(m_pGroupModel->GetHGroupByIndex(parent));
    }
    else if (m_pGroupModel->rowCount() == 1)
    {
        // A row count of 1 means the first group has arrived in an empty tree. When a second one
        // makes it 2, the user's current row is left alone.
        SelectFirstGroup();
    }
}

void CMainViewGroupTree::OnUpdateStreamIcon(QStandardItem* item)
{
    if (m_pGroupModel == nullptr || item == nullptr)
    {
        return;
    }
    const QModelIndex index = m_pGroupModel->GetIndexFromItem(item);
    if (!index.isValid())
    {
        return;
    }
    if (IMainViewPageHost* host = GetMainViewPageHost())
    {
        host->UpdateStreamIcon(m_pGroupModel->GetHStreamByIndex(index));
    }
}

/*
 * Shows the groups and their cameras as a two-level tree and turns buttons, menus, double clicks
 * and drops into changes of the core objects. Each action checks the group management right, reads
 * the model rows into handles, then works on the handles, because rows move while entries are
 * added, deleted or reordered. Handles can lose their object at any time, so they are tested with
 * IsEmpty and used inside blocks that catch CHandleException. Most edits also write an operation
 * log entry.
 */
#include "ImportGroupWidget.h"

#include <QAction>
#include <QCursor>
#include <QIcon>
#include <QItemSelectionModel>
#include <QMenu>

#include <algorithm>

#include "BusinessInterfaceMgr.h"
#include "Channel.h"
#include "Device.h"
#include "DeviceMgr.h"
#include "GroupMgr.h"
#include "GroupModel.h"
#include "GroupTreeView.h"
#include "GroupInfoWnd.h"
#include "ScreenSupport.h"
#include "ModelManager.h"
#include "OperationLogRow.h"
#include "Singleton.h"
#include "StreamLookup.h"
#include "TextConvert.h"
#include "WarningDlg.h"
#include "WorkStateMgr.h"

using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CHandleException;
using Kestrel::CStream;

namespace {
constexpr int kModifyGroupLog = 101;
constexpr int kRemoveGroupLog = 102;
constexpr int kModifyStreamLog = 104;
constexpr int kRemoveStreamLog = 105;
const char* const kIconModify = ":/images/button/Modify.png";
const char* const kIconRemove = ":/images/button/Remove.png";
const char* const kIconChecked = ":/images/public/CheckBox/checkbox.png";
const char* const kIconUnchecked = ":/images/public/CheckBox/uncheckbox.png";

Kestrel::CGroupMgr* Groups()
{
    return Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance();
}

// Null when the registry has no model under the key or one of another class; m_pModel can
// therefore be null and is tested before use.
CGroupModel* RegistryGroupModel(int key)
{
    return qobject_cast<CGroupModel*>(Kestrel::CSingleton<CModelManager>::Instance()->GetModel(key));
}

// Groups are root rows and cameras their children, so a valid parent marks a camera. An invalid
// index is not a camera either and takes the group branch in the callers.
bool IsStreamRow(const QModelIndex& index)
{
    return index.isValid() && index.parent().isValid();
}

bool MayEdit()
{
    return ScreenSupport::HasRight(ScreenSupport::kRightGroupManagement);
}

QString Text(const std::string& text)
{
    return qKestrel::ConvertToUnicode(text.c_str(), false);
}

// Goes through the handle, so call it with a group known to be there and inside a try block for
// CHandleException, as the callers here do.
unsigned KeyOf(const CHandle<CGroup>& group)
{
    return group->GetLSH();
}
}  // namespace

CImportGroupWidget::CImportGroupWidget(QWidget* parent) : QWidget(parent)
{
    m_form.setupUi(this);
    CGroupTreeView* view = m_form.m_pGroupView;
    m_pModel = RegistryGroupModel(CModelManager::MODEL_GROUP);
    view->setModel(m_pModel);
    view->SetMultiSelectEnabled(true);
    view->SetDragRootItemEnable(true);
    // The view gets a new selection model with each setModel, so this connection has to follow the
    // call above and would be lost if the model were set again.
    if (QItemSelectionModel* selection = view->selectionModel())
    {
        connect(selection, &QItemSelectionModel::selectionChanged, this, &CImportGroupWidget::OnSlotSelectionChanged);
    }
    view->setAcceptDrops(true);
    view->SetMimeType(QStringLiteral("application/x-qstandarditemmodeldatalist"));
    view->setDragDropMode(QAbstractItemView::DragDrop);
    if (m_pModel != nullptr)
    {
        view->setCurrentIndex(m_pModel->index(0, 0));
    }
    connect(m_form.m_pAddGroupBtn, &QPushButton::clicked, this, &CImportGroupWidget::OnAddGroupBtnClicked);
    connect(m_form.m_pModifyGroupBtn, &QPushButton::clicked, this, &CImportGroupWidget::OnSlotModifyGroup);
    connect(m_form.m_pRemoveGroupBtn, &QPushButton::clicked, this, &CImportGroupWidget::OnDelSelectedRows);
    connect(view, &CGroupTreeView::ItemDoubleClicked, this, &CImportGroupWidget::GroupDoubleClicked);
    connect(view, &CGroupTreeView::SignalDrop, this, &CImportGroupWidget::OnDrop);
    // The menus must exist before a right click can arrive, since ItemRightClicked uses them and
    // their actions untested.
    CreateMenu();
    connect(view, &CGroupTreeView::ItemRightClicked, this, &CImportGroupWidget::ItemRightClicked);
    m_form.m_pLocationViewWidget->SetView(view);
}

CImportGroupWidget::~CImportGroupWidget() = default;

// Each menu gets its own three actions, kept in the given struct, so that OnMenuTriggered can tell
// from the action which menu it came from.
void CImportGroupWidget::AddEditActions(QMenu* menu, MenuActions& actions)
{
    actions.modify = menu->addAction(QIcon(QString::fromLatin1(kIconModify)), tr("Modify"));
    actions.remove = menu->addAction(QIcon(QString::fromLatin1(kIconRemove)), tr("Delete"));
    actions.updateName = menu->addAction(tr("Update Camera Name"));
    connect(actions.modify, &QAction::triggered, this, &CImportGroupWidget::OnSlotModifyGroup);
    connect(actions.remove, &QAction::triggered, this, &CImportGroupWidget::OnDelSelectedRows);
    QAction* update = actions.updateName;
    // The triggered signal does not carry its action, so the lambda captures it.
    connect(update, &QAction::triggered, this, [this, update] { OnMenuTriggered(update); });
}

void CImportGroupWidget::CreateMenu()
{
    // The null tests make a second call harmless: existing menus are neither replaced nor filled
    // twice.
    if (m_pCameraMenu == nullptr)
    {
        m_pCameraMenu = new QMenu(this);
        AddEditActions(m_pCameraMenu, m_cameraActions);
    }
    if (m_pGroupMenu == nullptr)
    {
        m_pGroupMenu = new QMenu(this);
        // The two expand actions are not checkable; their box icons are only pictures, which
        // ItemRightClicked chooses anew each time the menu opens.
        m_pAllExpand = m_pGroupMenu->addAction(QIcon(QString::fromLatin1(kIconUnchecked)), tr("All Expand"));
        m_pAllShrink = m_pGroupMenu->addAction(QIcon(QString::fromLatin1(kIconUnchecked)), tr("All Shrink"));
        m_pGroupMenu->addSeparator();
        AddEditActions(m_pGroupMenu, m_groupActions);
        for (QAction* action : {m_pAllExpand, m_pAllShrink})
        {
            connect(action, &QAction::triggered, this, [this, action] { OnMenuTriggered(action); });
        }
    }
}

void CImportGroupWidget::SetViewDragEnable(bool enable)
{
    m_form.m_pGroupView->SetViewDragEnable(enable);
}

void CImportGroupWidget::SetExpanded(const QModelIndex& index, bool expanded)
{
    m_form.m_pGroupView->setExpanded(index, expanded);
}

QModelIndex CImportGroupWidget::CurrentGroupViewIndex() const
{
    return m_form.m_pGroupView->currentIndex();
}

QList<QModelIndex> CImportGroupWidget::SelectedIndexes() const
{
    QItemSelectionModel* selection = m_form.m_pGroupView->selectionModel();
    return selection != nullptr ? selection->selectedIndexes() : QList<QModelIndex>();
}

void CImportGroupWidget::SetCurrentGroupViewIndex(const QModelIndex& index)
{
    m_form.m_pGroupView->setCurrentIndex(index);
}

QList<QModelIndex> CImportGroupWidget::SortedSelection() const
{
    QList<QModelIndex> sorted = SelectedIndexes();
    // QModelIndex compares the row first, then the column, and the parent does not come before
    // them. In a mixed selection, camera row 0 of group 3 therefore sorts ahead of group row 1.
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

int CImportGroupWidget::SelectedRowCount() const
{
    QItemSelectionModel* selection = m_form.m_pGroupView->selectionModel();
    // Counts rows and not cells, so a row with several selected columns counts once.
    return selection != nullptr ? static_cast<int>(selection->selectedRows(0).size()) : 0;
}

void CImportGroupWidget::OnUpdate(bool enable)
{
    m_form.m_pAddGroupBtn->setEnabled(enable);
    m_form.m_pRemoveGroupBtn->setEnabled(enable);
    m_form.m_pModifyGroupBtn->setEnabled(enable);
    // Applies the selection rule on top: with enable true and two rows selected, Modify ends up
    // disabled and Delete enabled. Without the right the call returns early and all three buttons
    // keep the given state.
    OnSlotSelectionChanged(QItemSelection(), QItemSelection());
}

void CImportGroupWidget::OnSlotSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    if (!MayEdit())
    {
        return;
    }
    const int rows = SelectedRowCount();
    // Modify opens a dialog for a single name and needs exactly one row, while Delete takes any
    // number from one up.
    m_form.m_pModifyGroupBtn->setEnabled(rows == 1);
    m_form.m_pRemoveGroupBtn->setEnabled(rows >= 1);
}

void CImportGroupWidget::OnAddGroupBtnClicked()
{
    if (!MayEdit())
    {
        ScreenSupport::Notice(tr("No add group privilege."), this);
        return;
    }
    // An early test that spares the operator the dialog. The limit is tested again when the group
    // is created, because groups can be added while the dialog is open.
    if (m_pModel == nullptr || m_pModel->rowCount() >= static_cast<int>(Kestrel::tagImportLimits::kGroups))
    {
        ScreenSupport::Notice(tr("Group number already achieved maximum."), this);
        return;
    }
    CGroupInfoWnd dialog(this, CGroupInfoWnd::ITEM_GROUP);
    dialog.SetTitle(tr("Add Group"));
    if (dialog.exec() == QDialog::Accepted)
    {
        CreatDeviceGroup(dialog.GetName());
    }
}

// Returns an empty handle when the manager refuses the group, after telling the operator why, and
// also when the new group vanishes before the tree has taken it.
CHandle<CGroup> CImportGroupWidget::CreatDeviceGroup(QString name)
{
    Kestrel::ImportRefusal why = Kestrel::ImportRefusal::None;
    CHandle<CGroup> group = Groups()->CreateGroupWithinLimit(qKestrel::ConvertFromUnicodeQString(name, false), &why);
    if (group.IsEmpty())
    {
        TellCreateRefusal(why);
        return group;
    }
    return TakeCreatedGroup(group) ? group : CHandle<CGroup>();
}

void CImportGroupWidget::TellCreateRefusal(Kestrel::ImportRefusal why)
{
    // Only the group limit has a message of its own; every other refusal gets the general failure
    // text.
    if (why == Kestrel::ImportRefusal::TooManyGroups)
    {
        ScreenSupport::Notice(tr("Group number already achieved maximum."), this);
        return;
    }
    ScreenSupport::NoticeWithEvent(tr("Create group failed!"), this);
}

bool CImportGroupWidget::TakeCreatedGroup(const CHandle<CGroup>& group)
{
    // This tree's model takes the group at once, to show it current; the other group models follow
    // the manager's notification.
    try
    {
        // The log entry is written only if the model really took the group. A false result still
        // goes on to the selection below and counts as success.
        if (m_pModel != nullptr && m_pModel->addGroup(group))
        {
            ScreenSupport::WriteLog(BusinessLog::kAddGroupLog, ScreenSupport::kNoKey, KeyOf(group),
                                    ScreenSupport::kNoKey, tr("Add Group"));
        }
    }
    catch (const CHandleException&)
    {
        return false;
    }
    if (m_pModel != nullptr && m_pModel->rowCount() > 0)
    {
        // Relies on the new group being the last root row.
        const QModelIndex last = m_pModel->index(m_pModel->rowCount() - 1, 0);
        SetCurrentGroupViewIndex(last);
        SetExpanded(last, true);
    }
    return true;
}

void CImportGroupWidget::OnSlotModifyGroup()
{
    // Works on the current row, not on the selection; the button and menu action are enabled only
    // for a single selected row.
    const QModelIndex current = CurrentGroupViewIndex();
    if (IsStreamRow(current))
    {
        ModifyStream(current);
    }
    else
    {
        ModifyGroup(current);
    }
}

void CImportGroupWidget::GroupDoubleClicked(const QModelIndex& index)
{
    // With Ctrl or Shift held, a double click can leave several rows or none selected, and then no
    // dialog opens.
    if (SelectedRowCount() != 1)
    {
        return;
    }
    if (IsStreamRow(index))
    {
        ModifyStream(index);
    }
    else
    {
        ModifyGroup(index);
    }
}

// Asks for a new name and writes it to the group. A cancelled dialog, an unchanged name or a group
// that has gone meanwhile ends without a change and without a log entry.
void CImportGroupWidget::ModifyGroup(const QModelIndex& index)
{
    if (!MayEdit())
    {
        ScreenSupport::Notice(tr("No modify group privilege."), this);
        return;
    }
    if (m_pModel == nullptr)
    {
        return;
    }
    const int row = index.row();
    try
    {
        CHandle<CGroup> group = m_pModel->GetGroup(row);
        if (group.IsEmpty())
        {
            return;
        }
        CGroupInfoWnd dialog(this, CGroupInfoWnd::ITEM_GROUP);
        dialog.SetTitle(tr("Modify Group"));
        dialog.SetName(Text(group->GetName()));
        if (dialog.exec() != QDialog::Accepted || dialog.GetName().isEmpty())
        {
            return;
        }
        // The dialog runs its own event loop, in which the group can be deleted, so the handle is
        // fetched again and tested before it is written.
        group = m_pModel->GetGroup(row);
        if (group.IsEmpty())
        {
            return;
        }
        group->SetGroupName(qKestrel::ConvertFromUnicodeQString(dialog.GetName(), false));
        ScreenSupport::WriteLog(kModifyGroupLog, ScreenSupport::kNoKey, KeyOf(group), ScreenSupport::kNoKey,
                                tr("Modify Group"));
    }
    catch (const CHandleException&)
    {
    }
}

void CImportGroupWidget::ModifyStream(const QModelIndex& index)
{
    if (!MayEdit())
    {
        ScreenSupport::Notice(tr("No modify stream privilege."), this);
        return;
    }
    if (m_pModel == nullptr)
    {
        return;
    }
    // Plain row numbers are kept here, because the index may no longer be valid once the dialog
    // has closed.
    const int groupRow = index.parent().row();
    const int row = index.row();
    try
    {
        CHandle<CStream> stream = m_pModel->GetStream(groupRow, row);
        if (stream.IsEmpty())
        {
            return;
        }
        CGroupInfoWnd dialog(this, CGroupInfoWnd::ITEM_CAMERA);
        dialog.SetTitle(tr("Modify Camera"));
        dialog.SetName(Text(stream->GetName()));
        if (dialog.exec() != QDialog::Accepted || dialog.GetName().isEmpty())
        {
            return;
        }
        const CHandle<CGroup> group = m_pModel->GetGroup(groupRow);
        stream = m_pModel->GetStream(groupRow, row);
        // The group is needed for the log entry only, but it is tested before the rename so that
        // no camera is renamed without being logged.
        if (group.IsEmpty() || stream.IsEmpty())
        {
            return;
        }
        stream->SetName(qKestrel::ConvertFromUnicodeQString(dialog.GetName(), false));
        ScreenSupport::WriteLog(kModifyStreamLog, ScreenSupport::kNoKey, KeyOf(group), stream->GetLSH(),
                                tr("Modify Camera"));
    }
    catch (const CHandleException&)
    {
    }
}

void CImportGroupWidget::OnDelSelectedRows()
{
    const QList<QModelIndex> sorted = SortedSelection();
    if (sorted.isEmpty() || m_pModel == nullptr)
    {
        return;
    }
    // A single group in the selection sends everything to RemoveGroups, which also handles
    // selected cameras. With group 0 and a camera of group 1 selected, both go that way.
    const bool anyGroup =
        std::any_of(sorted.begin(), sorted.end(), [](const QModelIndex& index) { return !IsStreamRow(index); });
    if (anyGroup)
    {
        RemoveGroups(sorted);
    }
    else
    {
        RemoveStreams(sorted);
    }
}

// Expects camera rows only. Cameras that are not in use go without a question; if at least one is
// in use, the operator is asked once for the whole selection.
void CImportGroupWidget::RemoveStreams(const QList<QModelIndex>& sorted)
{
    if (!MayEdit())
    {
        ScreenSupport::Notice(tr("No remove stream privilege."), this);
        return;
    }
    // Handles first: the rows move while entries go.
    std::vector<std::pair<CHandle<CGroup>, CHandle<CStream>>> doomed;
    for (const QModelIndex& index : sorted)
    {
        doomed.emplace_back(m_pModel->GetGroup(index.parent().row()), m_pModel->GetHStreamByIndex(index));
    }
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
    {
        if (!it->second.IsEmpty() && m_pModel->IsStreamWorking(it->second))
        {
            if (!CWarningDlg::CheckMessageInfo(
                    tr("Information"), tr("This camera is at preview or playback. Are you sure want to delete?"), this))
            {
                return;
            }
            // One confirmation covers the rest, so the search ends at the first camera in use.
            break;
        }
    }
    // Has to run while the rows still exist, since it looks for a neighbour of the selection. It
    // changes the selection, but the list is a copy and the handles are already collected.
    SetCurrentSelItem(sorted);
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
    {
        DeleteStream(it->first, it->second);
    }
}

// Expects at least one group row in the list, which OnDelSelectedRows has made sure of;
// groups.back() below depends on it. Nothing is removed until the operator has agreed.
void CImportGroupWidget::RemoveGroups(const QList<QModelIndex>& sorted)
{
    if (!MayEdit())
    {
        ScreenSupport::Notice(tr("No remove group privilege."), this);
        return;
    }
    std::vector<CHandle<CGroup>> groups;
    std::vector<int> groupRows;
    for (const QModelIndex& index : sorted)
    {
        if (!IsStreamRow(index))
        {
            groups.push_back(m_pModel->GetGroup(index.row()));
            groupRows.push_back(index.row());
        }
    }
    // Cameras of groups that stay; those of a removed group go with it.
    std::vector<std::pair<CHandle<CGroup>, CHandle<CStream>>> streams;
    for (const QModelIndex& index : sorted)
    {
        // With group 0, its camera 2 and camera 1 of group 3 selected, only the last is listed
        // here; camera 2 disappears with group 0.
        if (IsStreamRow(index) &&
            std::find(groupRows.begin(), groupRows.end(), index.parent().row()) == groupRows.end())
        {
            streams.emplace_back(m_pModel->GetGroup(index.parent().row()), m_pModel->GetHStreamByIndex(index));
        }
    }
    const CHandle<CGroup> last = groups.back();
    if (last.IsEmpty())
    {
        return;
    }
    const QString question = m_pModel->IsGroupWorking(last)
                                 ? tr("There is some camera at preview or playback in this group. Are you sure want to "
                                      "delete?")
                                 : tr("Are you sure want to delete?");
    if (!CWarningDlg::CheckMessageInfo(tr("Information"), question, this))
    {
        return;
    }
    SetCurrentSelItem(sorted);
    // The single cameras go before the groups. Both loops use handles, so it does not matter that
    // each deletion shifts the rows.
    for (auto it = streams.rbegin(); it != streams.rend(); ++it)
    {
        DeleteStream(it->first, it->second);
    }
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
    {
        DeleteGroup(*it);
    }
}

// An empty handle on either side means the entry has already gone, so a repeated or late call does
// nothing.
void CImportGroupWidget::DeleteStream(const CHandle<CGroup>& group, const CHandle<CStream>& stream)
{
    if (group.IsEmpty() || stream.IsEmpty())
    {
        return;
    }
    try
    {
        // Logged before the deletion, because both keys are read through handles that need the
        // objects alive.
        ScreenSupport::WriteLog(kRemoveStreamLog, ScreenSupport::kNoKey, KeyOf(group), stream->GetLSH(),
                                tr("Remove Camera"));
        group->Delete(stream);
    }
    catch (const CHandleException&)
    {
    }
}

void CImportGroupWidget::DeleteGroup(const CHandle<CGroup>& group)
{
    if (group.IsEmpty())
    {
        return;
    }
    try
    {
        // The key is read once while the group exists and serves both the log entry and the work
        // state manager.
        const unsigned key = KeyOf(group);
        ScreenSupport::WriteLog(kRemoveGroupLog, ScreenSupport::kNoKey, key, ScreenSupport::kNoKey, tr("Remove Group"));
        Kestrel::CWorkStateMgr::Instance()->ClearSpecifiedGroup(key);
        if (CGroupModel* live = RegistryGroupModel(CModelManager::MODEL_MAINVIEW_GROUP))
        {
            live->DeleteGroup(group);
        }
        // Comes last: the steps above still use the group through its handle or key.
        Groups()->Delete(group);
    }
    catch (const CHandleException&)
    {
    }
}

// Picks the row to be current after a deletion and must be called before it. The candidates are
// tried in order, and index() gives an invalid index for a row outside the model, so a neighbour
// that does not exist is passed over.
void CImportGroupWidget::SetCurrentSelItem(const QList<QModelIndex>& sorted)
{
    if (sorted.isEmpty() || m_pModel == nullptr)
    {
        return;
    }
    const QModelIndex first = sorted.first();
    const QModelIndex last = sorted.last();
    // With cameras 2 and 3 of one group selected, camera 4 is tried first, then camera 1, then the
    // group itself. Root rows have no parent, so for groups the last resort is root row 1.
    const QModelIndex candidates[] = {
        m_pModel->index(last.row() + 1, 0, last.parent()),
        first.row() > 0 ? m_pModel->index(first.row() - 1, 0, first.parent()) : QModelIndex(),
        first.parent(),
        m_pModel->index(1, 0),
    };
    for (const QModelIndex& candidate : candidates)
    {
        if (candidate.isValid())
        {
            SetCurrentGroupViewIndex(candidate);
            return;
        }
    }
}

void CImportGroupWidget::GetGroupExpandState(bool& allExpanded, bool& allFolded)
{
    // Both flags start true and each shown group clears one of them. One open and one closed group
    // give false for both; with no group at all both stay true.
    allExpanded = true;
    allFolded = true;
    std::vector<CHandle<CGroup>> groups;
    Groups()->GetAllGroups(groups);
    for (const CHandle<CGroup>& group : groups)
    {
        const QModelIndex row = m_pModel != nullptr ? m_pModel->GetGroupIndex(group) : QModelIndex();
        // The manager can list a group that this tree does not show; such a group has no say in
        // either flag.
        if (!row.isValid())
        {
            continue;
        }
        if (m_form.m_pGroupView->isExpanded(row))
        {
            allFolded = false;
        }
        else
        {
            allExpanded = false;
        }
    }
}

void CImportGroupWidget::SetAllExpand(bool expand)
{
    std::vector<CHandle<CGroup>> groups;
    // Uses the same list and the same row test as GetGroupExpandState, so the action covers
    // exactly the groups that the menu's tick is worked out from.
    Groups()->GetAllGroups(groups);
    for (const CHandle<CGroup>& group : groups)
    {
        const QModelIndex row = m_pModel != nullptr ? m_pModel->GetGroupIndex(group) : QModelIndex();
        if (row.isValid())
        {
            m_form.m_pGroupView->setExpanded(row, expand);
        }
    }
}

void CImportGroupWidget::EnableEditActions(const MenuActions& actions, int selectedRows)
{
    // Decided each time a menu opens, so the actions follow the rights and the selection of that
    // moment.
    const bool may = MayEdit();
    actions.modify->setEnabled(may && selectedRows == 1);
    actions.remove->setEnabled(may);
    actions.updateName->setEnabled(may);
}

void CImportGroupWidget::ItemRightClicked(const QModelIndex& index)
{
    const int rows = SelectedRowCount();
    if (IsStreamRow(index))
    {
        EnableEditActions(m_cameraActions, rows);
        // Blocks until the menu closes, so the actions have to be set up before it.
        m_pCameraMenu->exec(QCursor::pos());
        return;
    }
    bool allExpanded = true;
    bool allFolded = true;
    GetGroupExpandState(allExpanded, allFolded);
    const QIcon checked(QString::fromLatin1(kIconChecked));
    const QIcon unchecked(QString::fromLatin1(kIconUnchecked));
    m_pAllExpand->setIcon(allExpanded ? checked : unchecked);
    // Without groups both flags are true; the extra test then leaves only "All Expand" ticked.
    m_pAllShrink->setIcon(!allExpanded && allFolded ? checked : unchecked);
    EnableEditActions(m_groupActions, rows);
    m_pGroupMenu->exec(QCursor::pos());
}

void CImportGroupWidget::OnMenuTriggered(QAction* action)
{
    if (action == m_pAllExpand || action == m_pAllShrink)
    {
        // Expanding and shrinking change only the view and need no right, so they are handled
        // before the right is tested.
        SetAllExpand(action == m_pAllExpand);
        return;
    }
    // Modify and Delete have slots of their own; past this point only the two "Update Camera Name"
    // actions remain.
    if (action != m_groupActions.updateName && action != m_cameraActions.updateName)
    {
        return;
    }
    if (!MayEdit())
    {
        ScreenSupport::Notice(tr("No modify stream privilege."), this);
        return;
    }
    const QList<QModelIndex> sorted = SortedSelection();
    if (action == m_groupActions.updateName)
    {
        UpdateGroupStreamNames(sorted);
    }
    else
    {
        UpdateSelectedStreamNames(sorted);
    }
}

void CImportGroupWidget::UpdateGroupStreamNames(const QList<QModelIndex>& sorted)
{
    for (const QModelIndex& index : sorted)
    {
        const CHandle<CGroup> group = m_pModel->GetGroup(index.row());
        if (group.IsEmpty())
        {
            continue;
        }
        std::vector<CHandle<CStream>> streams;
        try
        {
            // The cameras are copied into a list first, so the loop below does not depend on the
            // model while names change.
            group->GetAllStreams(streams);
        }
        catch (const CHandleException&)
        {
            continue;
        }
        for (const CHandle<CStream>& stream : streams)
        {
            // The group can go while its cameras are being renamed; the rest of its list is then
            // left out.
            if (group.IsEmpty())
            {
                break;
            }
            RefreshStreamName(group, stream);
        }
    }
}

void CImportGroupWidget::UpdateSelectedStreamNames(const QList<QModelIndex>& sorted)
{
    // Looks at the first selected row only: an empty selection or one that starts with a group
    // does nothing.
    if (sorted.isEmpty() || !IsStreamRow(sorted.first()))
    {
        return;
    }
    const CHandle<CGroup> group = m_pModel->GetGroup(sorted.first().parent().row());
    std::vector<CHandle<CStream>> streams;
    // All handles are collected before the first rename, so the second loop no longer needs the
    // row numbers.
    for (const QModelIndex& index : sorted)
    {
        streams.push_back(m_pModel->GetHStreamByIndex(index));
    }
    for (const CHandle<CStream>& stream : streams)
    {
        RefreshStreamName(group, stream);
    }
}

// Has the channel refresh its name and then names the camera after device and channel. A camera
// without a channel, or one whose device is not found, keeps its name.
void CImportGroupWidget::RefreshStreamName(const CHandle<CGroup>& group, const CHandle<CStream>& stream)
{
    if (stream.IsEmpty())
    {
        return;
    }
    try
    {
        const CHandle<Kestrel::CChannel> channel = stream->GetChannel();
        if (channel.IsEmpty())
        {
            return;
        }
        const CHandle<Kestrel::CDevice> device =
            Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->FindDevice(channel);
        if (!channel->RefreshChannelName())
        {
            // The failed request left its error on the channel, not on the device.
            if (!device.IsEmpty())
            {
                // No message can be shown without the facade, so a failed refresh then ends
                // quietly with the old name kept.
                if (CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance)
                {
                    facade->ShowLastErrorInfo(channel, Text(stream->GetName()), tr("Update camera name failed!"), this);
                }
            }
            return;
        }
        if (device.IsEmpty())
        {
            return;
        }
        // The parts are joined by an underscore: device "Gate" with channel "Door" gives
        // "Gate_Door".
        stream->SetName(std::string(device->GetDeviceData().Name) + "_" + channel->GetName());
        // The rename does not need the group; if it has gone, the entry is written with kNoKey in
        // its place.
        ScreenSupport::WriteLog(kModifyStreamLog, ScreenSupport::kNoKey,
                                group.IsEmpty() ? ScreenSupport::kNoKey : KeyOf(group), stream->GetLSH(),
                                tr("Modify Camera"));
    }
    catch (const CHandleException&)
    {
    }
}

// A negative groupRow means a drop between groups, with position as a root row. Otherwise position
// is a camera row inside group groupRow. Nothing moves if the target, a dragged group or the
// source group is in use.
void CImportGroupWidget::OnDrop(int position, int groupRow)
{
    if (!MayEdit())
    {
        ScreenSupport::Notice(tr("No operate stream privilege."), this);
        return;
    }
    if (m_pModel == nullptr)
    {
        return;
    }
    // A drop below the last group has no group at its position: with 4 groups, position 4 is cut
    // to row 3. This row only picks the group for the tests here; DropGroups gets the uncut
    // position.
    const int targetRow = groupRow >= 0 ? groupRow : std::min(position, m_pModel->GroupCount() - 1);
    const CHandle<CGroup> target = m_pModel->GetGroup(targetRow);
    if (target.IsEmpty())
    {
        return;
    }
    const QString busy = tr("There is some camera at preview or playback in this group.");
    if (m_pModel->IsGroupWorking(target))
    {
        ScreenSupport::Notice(busy, this);
        return;
    }
    const QList<QModelIndex> sorted = SortedSelection();
    if (sorted.isEmpty())
    {
        return;
    }
    try
    {
        if (groupRow < 0)
        {
            // All dragged groups are tested before the first one moves, so a refusal leaves the
            // order untouched.
            for (const QModelIndex& index : sorted)
            {
                const CHandle<CGroup> dragged = m_pModel->GetHGroupByIndex(index);
                if (!dragged.IsEmpty() && m_pModel->IsGroupWorking(dragged))
                {
                    ScreenSupport::Notice(busy, this);
                    return;
                }
            }
            DropGroups(sorted, position);
            return;
        }
        // The first dragged row decides the source group for the whole drop.
        const CHandle<CGroup> source = m_pModel->GetGroup(sorted.first().parent().row());
        if (source.IsEmpty())
        {
            return;
        }
        if (m_pModel->IsGroupWorking(source))
        {
            ScreenSupport::Notice(busy, this);
            return;
        }
        DropStreams(sorted, position, groupRow, target);
    }
    catch (const CHandleException&)
    {
    }
}

// Moves the dragged groups one by one in front of the group at the drop row. Both are held as
// handles, since each move changes the row numbers.
void CImportGroupWidget::DropGroups(const QList<QModelIndex>& sorted, int position)
{
    std::vector<CHandle<CGroup>> dragged;
    for (const QModelIndex& index : sorted)
    {
        dragged.push_back(m_pModel->GetGroup(index.row()));
    }
    // Empty for a drop below the last group; the moved groups then go to the end.
    const CHandle<CGroup> anchor = m_pModel->GetGroup(position);
    for (const CHandle<CGroup>& group : dragged)
    {
        std::vector<CHandle<CGroup>> order;
        // Read again for each group, because the previous move has shifted the positions.
        Groups()->GetAllGroups(order);
        const auto at = std::find(order.begin(), order.end(), group);
        if (group.IsEmpty() || at == order.end())
        {
            break;
        }
        const auto anchorAt = anchor.IsEmpty() ? order.end() : std::find(order.begin(), order.end(), anchor);
        long index = static_cast<long>(anchorAt - order.begin());
        // The moved group leaves a gap before the anchor, so the anchor slides down by one. In A B
        // C D, moving A before C finds the anchor at 2 and passes 1, giving B A C D. Moving D
        // before B passes 1 unchanged. Without an anchor, A gets 4 - 1 = 3, the last place.
        if (at < anchorAt)
        {
            --index;
        }
        Groups()->ChangeOrder(group, static_cast<unsigned long>(index));
    }
    if (!dragged.empty() && !dragged.front().IsEmpty())
    {
        SetCurrentGroupViewIndex(m_pModel->GetGroupIndex(dragged.front()));
    }
}

// Within one group the cameras are reordered. Between groups each one is created anew in the
// target from its channel and deleted from the source. A CHandleException from here is caught in
// OnDrop and ends the move, with the cameras moved so far staying where they are.
void CImportGroupWidget::DropStreams(const QList<QModelIndex>& sorted, int position, int groupRow,
                                     const CHandle<CGroup>& target)
{
    const CHandle<CGroup> source = m_pModel->GetGroup(sorted.first().parent().row());
    std::vector<CHandle<CStream>> dragged;
    for (const QModelIndex& index : sorted)
    {
        dragged.push_back(m_pModel->GetHStreamByIndex(index));
    }
    // The camera now at the drop row, or empty for a drop behind the last one. It is fetched
    // before any move, so it still marks the place when the rows have shifted.
    const CHandle<CStream> anchor = m_pModel->GetStream(groupRow, position);
    const QModelIndex targetIndex = m_pModel->index(groupRow, 0);
    if (source == target)
    {
        for (const CHandle<CStream>& stream : dragged)
        {
            std::vector<CHandle<CStream>> order;
            target->GetAllStreams(order);
            const auto at = std::find(order.begin(), order.end(), stream);
            if (stream.IsEmpty() || at == order.end())
            {
                break;
            }
            const auto anchorAt = anchor.IsEmpty() ? order.end() : std::find(order.begin(), order.end(), anchor);
            long index = static_cast<long>(anchorAt - order.begin());
            // Same correction as in DropGroups: a camera that stood before the anchor frees a slot
            // there, so moving camera 0 before camera 3 passes 2.
            if (at < anchorAt)
            {
                --index;
            }
            target->ChangeOrder(stream, static_cast<unsigned long>(index));
        }
        // The lower bound keeps the row at 0 for a drop at the very top.
        SetCurrentGroupViewIndex(m_pModel->index(std::max(position - 1, 0), 0, targetIndex));
        return;
    }
    QStringList failed;
    long inserted = 0;
    for (const CHandle<CStream>& stream : dragged)
    {
        // Tested for each camera, since the creations and deletions of earlier passes may have
        // ended one of the objects.
        if (stream.IsEmpty() || source.IsEmpty() || target.IsEmpty())
        {
            return;
        }
        // Tested in every pass, because each created camera brings the target nearer to its limit.
        // The test comes before the one for a channel already present, so a full group reports
        // those cameras as failed too.
        if (target->GetStreamCount() >= Kestrel::tagImportLimits::kGroupCameras)
        {
            failed << Text(stream->GetName());
            continue;
        }
        const CHandle<Kestrel::CChannel> channel = stream->GetChannel();
        if (IsContainChannel(target, channel))
        {
            // The target already has this channel, so only the source entry is removed and the
            // target does not get it twice.
            source->Delete(stream);
            continue;
        }
        // Counts only cameras really created: dropped at row 2, the first goes to 2 and the next
        // to 3, and a skipped one leaves no gap.
        const unsigned long index =
            anchor.IsEmpty() ? static_cast<unsigned long>(-1) : static_cast<unsigned long>(position + inserted);
        if (!target->CreateStream(channel, index).IsEmpty())
        {
            ++inserted;
            // Deleted only after the new entry exists, so a camera that could not be created stays
            // in its source group.
            source->Delete(stream);
        }
    }
    SetCurrentGroupViewIndex(m_pModel->index(position, 0, targetIndex));
    if (!failed.isEmpty())
    {
        // One notice after the loop names all cameras that found no room, each on its own line, so
        // the operator is not stopped for each one.
        QString text = tr("Move cameras failed!") + tr("This group has maximum cameras.") + QLatin1Char(' ') +
                       tr("The failed cameras(s) are:");
        for (const QString& name : failed)
        {
            text += QLatin1Char('\n') + name;
        }
        ScreenSupport::NoticeWithEvent(text, this);
    }
}

/*
 * Runs the live-view tree's drags, drops and context menus. A left press records the point from
 * which startDrag later finds the dragged row, and a drop from a play window or another tree is
 * passed on as DropSig. A menu is built for the single selected row: its ticks and enabled entries
 * are set from the current state just before it pops up, and OnMenuTriggered acts on the choice
 * later. The first three camera entries use the key stored when the menu opened, while the others
 * read the selection or the groups again.
 */
#include "MainviewGroupView.h"

#include <QAction>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

#include <utility>

#include "BusinessInterfaceMgr.h"
#include "DragSource.h"
#include "GroupMgr.h"
#include "MainviewGroupModel.h"
#include "Singleton.h"
#include "StreamLookup.h"
#include "SystemCfgMgr.h"
#include "TabDragPayload.h"
#include "TreeViewDelegate.h"

using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CHandleException;
using Kestrel::CStream;
using Kestrel::tagStreamData;

namespace {
const char* const kMimeType = "Group/Stream";

CMainviewGroupView::PlayWindowTest& PlayWindowTestSlot()
{
    // One slot serves all views. Until SetPlayWindowTest fills it, dragEnterEvent finds it empty
    // and accepts no play window as a source.
    static CMainviewGroupView::PlayWindowTest test;
    return test;
}

bool AutoStreamSwitching()
{
    const Kestrel::CSystemCfg* config = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
    // Without a configuration, automatic switching counts as off and the stream entries stay
    // available.
    return config != nullptr && config->GetEnableAutoStream();
}

// The entry's stream type; -1 when it cannot be read.
int StreamTypeOf(const CHandle<CStream>& stream)
{
    // An entry may be deleted while its row is still shown, and access through the handle then
    // throws. Callers get -1 instead, which SetStreamTypeOfSelection checks before it changes
    // anything.
    try
    {
        return static_cast<int>(stream->GetStreamType());
    }
    catch (const CHandleException&)
    {
        return -1;
    }
}

void Notify(const QString& text, QWidget* parent)
{
    // Without a facade instance the message is dropped; the setting it reports has already been
    // made.
    if (CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance)
    {
        facade->ShowInformationAtScreenRightBottom(text, parent);
    }
}
}  // namespace

CMainTreeView::CMainTreeView(QWidget* parent) : CTreeView(parent)
{
    header()->hide();
    setIndentation(0);
    ShowGridLine(false);
    setItemDelegate(new CTreeViewDelegate(this));
}

void CMainviewGroupView::SetPlayWindowTest(PlayWindowTest test)
{
    PlayWindowTestSlot() = std::move(test);
}

CMainviewGroupView::CMainviewGroupView(QWidget* parent)
    : CMainTreeView(parent),
      m_tickedIcon(QStringLiteral(":/images/public/CheckBox/checkbox.png")),
      m_untickedIcon(QStringLiteral(":/images/public/CheckBox/uncheckbox.png"))
{
    setAcceptDrops(true);
    CreateMenus();
    // With this policy Qt emits customContextMenuRequested instead of calling contextMenuEvent,
    // which is how OnShowMenu gets its call.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CMainviewGroupView::OnShowMenu);
}

CMainviewGroupView::~CMainviewGroupView() = default;

void CMainviewGroupView::SetTalkState(bool /*on*/, unsigned int /*key*/) {}

QAction* CMainviewGroupView::AddAction(QMenu* menu, const QString& text, const QIcon& icon)
{
    QAction* action = menu->addAction(icon, text);
    // All entries share one handler, which tells them apart by the action pointer, so a new entry
    // also needs a branch in OnMenuTriggered.
    connect(action, &QAction::triggered, this, [this, action] { OnMenuTriggered(action); });
    return action;
}

void CMainviewGroupView::CreateMenus()
{
    m_pStreamMenu = new QMenu(this);
    m_pStateAction = AddAction(m_pStreamMenu, tr("Camera State"),
                               QIcon(QStringLiteral(":/images/MainView/Preview/StreamState.png")));
    m_pConfigAction = AddAction(m_pStreamMenu, tr("Camera Configure"),
                                QIcon(QStringLiteral(":/images/MainView/Preview/stream_configure.png")));
    m_pCheckTimeAction = AddAction(m_pStreamMenu, tr("Synchronize Time"),
                                   QIcon(QStringLiteral(":/images/MainView/Preview/Synchronization.png")));
    m_pStreamMenu->addSeparator();
    m_pMainStreamAction = AddAction(m_pStreamMenu, tr("Main Stream"), m_untickedIcon);
    m_pSubStreamAction = AddAction(m_pStreamMenu, tr("Sub Stream"), m_untickedIcon);
    m_pStateAction->setEnabled(false);
    m_pConfigAction->setEnabled(false);
    m_pCheckTimeAction->setEnabled(false);

    m_pGroupMenu = new QMenu(this);
    m_pExpandAction = AddAction(m_pGroupMenu, tr("All Expand"), m_untickedIcon);
    m_pShrinkAction = AddAction(m_pGroupMenu, tr("All Shrink"), m_untickedIcon);
    m_pGroupMenu->addSeparator();
    m_pAllMainAction = AddAction(m_pGroupMenu, tr("All Main Stream"), m_untickedIcon);
    m_pAllSubAction = AddAction(m_pGroupMenu, tr("All Sub Stream"), m_untickedIcon);
}

void CMainviewGroupView::ShowTicked(QAction* action, bool ticked)
{
    action->setIcon(ticked ? m_tickedIcon : m_untickedIcon);
}

bool CMainviewGroupView::IsShownTicked(const QAction* action) const
{
    // Copies of a QIcon share its cache key, so this holds only for an action whose icon was set
    // from m_tickedIcon itself, as ShowTicked does; the same image loaded again would have another
    // key.
    return action != nullptr && action->icon().cacheKey() == m_tickedIcon.cacheKey();
}

void CMainviewGroupView::mousePressEvent(QMouseEvent* event)
{
    CMainTreeView::mousePressEvent(event);
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
    {
        m_pressPoint = pos;
        m_bPressRecorded = true;
    }
    const QModelIndex index = indexAt(pos);
    if (index.isValid())
    {
        // Done for every button, so that a right click also makes its row current before the menu
        // looks at the selection.
        setCurrentIndex(index);
        emit PressedSig(index);
    }
}

void CMainviewGroupView::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressRecorded = false;
    m_pressPoint = QPoint();
    CMainTreeView::mouseReleaseEvent(event);
}

void CMainviewGroupView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bPressRecorded)
    {
        // The item view starts the drag (startDrag) once the start distance is passed.
        setState(DraggingState);
    }
    CMainTreeView::mouseMoveEvent(event);
}

void CMainviewGroupView::startDrag(Qt::DropActions /*supportedActions*/)
{
    auto* groups = qobject_cast<CMainviewGroupModel*>(model());
    if (groups == nullptr)
    {
        return;
    }
    // The row must be looked up before the point is reset. The record is cleared here because the
    // release that ends a drag goes to the drag and not to mouseReleaseEvent; a record left set
    // would start another drag on the next move.
    const QModelIndex index = indexAt(m_pressPoint);
    m_bPressRecorded = false;
    m_pressPoint = QPoint();
    QStandardItem* item = groups->itemFromIndex(index);
    // The item's class decides what can be dragged. The clips and snapshots nodes match neither
    // class, and an invalid index gives a null item, so both end here without a drag.
    const bool camera = dynamic_cast<CStreamItem*>(item) != nullptr;
    if (!camera && dynamic_cast<CGroupItem*>(item) == nullptr)
    {
        return;
    }
    QByteArray payload;
    if (camera)
    {
        // The camera at child row 0 of group 2 is sent as 2 and 0; group 2 itself is sent as 2
        // with -1 for no camera.
        ConvertIntToArray(index.parent().row(), index.row(), payload);
    }
    else
    {
        ConvertIntToArray(index.row(), -1, payload);
    }
    auto* data = new QMimeData();
    data->setData(QString::fromLatin1(kMimeType), payload);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(QPixmap(camera ? QStringLiteral(":/images/public/TreeView/camera.png")
                                   : QStringLiteral(":/images/Import/GroupList/group.png")));
    drag->exec(Qt::MoveAction);
}

void CMainviewGroupView::dragEnterEvent(QDragEnterEvent* event)
{
    QObject* source = qKestrel::DragEventSource(event);
    const PlayWindowTest& isPlayWindow = PlayWindowTestSlot();
    // Only a play window or another tree of this kind may enter. The tree's own drags are refused,
    // so rows cannot be rearranged by dropping them here.
    const bool fromPlayWindow = source != nullptr && isPlayWindow && isPlayWindow(source);
    const bool fromOtherTree = source != this && qobject_cast<CMainviewGroupView*>(source) != nullptr;
    if (fromPlayWindow || fromOtherTree)
    {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void CMainviewGroupView::dragMoveEvent(QDragMoveEvent* event)
{
    QObject* source = qKestrel::DragEventSource(event);
    // A weaker test than in dragEnterEvent is enough, since Qt sends moves and the drop only to a
    // widget that accepted the enter event.
    if (source != nullptr && source != this)
    {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void CMainviewGroupView::dropEvent(QDropEvent* event)
{
    QObject* source = qKestrel::DragEventSource(event);
    if (source == nullptr || source == this)
    {
        event->ignore();
        return;
    }
    if (event->mimeData()->hasFormat(QString::fromLatin1(kMimeType)))
    {
        const QModelIndex target = indexAt(event->position().toPoint());
        // Child row 3 of group 1 is reported as (1, 3), the row of group 1 itself as (-1, 1) and
        // empty space as (-1, -1). The base's dropEvent is not called, so the model gets no drop
        // to handle.
        emit DropSig(target.parent().isValid() ? target.parent().row() : -1, target.isValid() ? target.row() : -1,
                     source);
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

QModelIndex CMainviewGroupView::SingleSelected() const
{
    const QModelIndexList selected =
        selectionModel() != nullptr ? selectionModel()->selectedIndexes() : QModelIndexList();
    // With no selected index or more than one the result is invalid, and the menu functions stop
    // on that.
    return selected.size() == 1 ? selected.first() : QModelIndex();
}

void CMainviewGroupView::OnShowMenu(const QPoint& /*pos*/)
{
    const QModelIndex index = SingleSelected();
    // This check lets ShowStreamMenu and ShowGroupMenu, with the state functions they call, use
    // static_cast on the model.
    if (!index.isValid() || qobject_cast<CGroupModel*>(model()) == nullptr)
    {
        return;
    }
    if (index.parent().isValid())
    {
        ShowStreamMenu(index);
    }
    else
    {
        ShowGroupMenu(index);
    }
}

void CMainviewGroupView::ShowStreamMenu(const QModelIndex& index)
{
    const CHandle<CStream> stream = static_cast<CGroupModel*>(model())->GetHStreamByIndex(index);
    int type = -1;
    try
    {
        // The clips and snapshots nodes also have a parent and arrive here. In a group of three
        // cameras they are rows 3 and 4, beyond the camera list, so the handle is empty and no
        // menu opens.
        if (stream.IsEmpty())
        {
            return;
        }
        // popup returns at once, so the key is kept for OnMenuTriggered, which runs when the user
        // has chosen.
        m_uMenuStreamLsh = stream->GetLSH();
        type = static_cast<int>(stream->GetStreamType());
    }
    catch (const CHandleException&)
    {
        return;
    }
    const bool zero = StreamIsZeroChannel(stream);
    m_pStateAction->setEnabled(!zero);
    m_pConfigAction->setEnabled(true);
    m_pCheckTimeAction->setEnabled(true);
    // Every type other than main is shown as sub, so exactly one of the two is ticked.
    // SetStreamTypeOfSelection applies the same rule.
    ShowTicked(m_pMainStreamAction, type == tagStreamData::MAIN_STREAM);
    ShowTicked(m_pSubStreamAction, type != tagStreamData::MAIN_STREAM);
    const bool choosable = !AutoStreamSwitching() && !zero;
    m_pMainStreamAction->setEnabled(choosable);
    m_pSubStreamAction->setEnabled(choosable);
    m_pStreamMenu->popup(QCursor::pos());
}

int CMainviewGroupView::GroupsExpandState() const
{
    auto* groups = static_cast<CGroupModel*>(model());
    std::vector<CHandle<CGroup>> all;
    Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->GetAllGroups(all);
    // Each shown group rules out one of the two flags: one expanded and one collapsed group clear
    // both, which gives 1. Groups without a row are skipped, and with no shown group at all both
    // flags stay true and the result is 2.
    bool allExpanded = true;
    bool allCollapsed = true;
    for (const CHandle<CGroup>& group : all)
    {
        const QModelIndex row = groups->GetGroupIndex(group);
        if (!row.isValid())
        {
            continue;
        }
        (isExpanded(row) ? allCollapsed : allExpanded) = false;
    }
    if (allExpanded)
    {
        return 2;
    }
    return allCollapsed ? 0 : 1;
}

int CMainviewGroupView::GroupStreamState(const QModelIndex& group) const
{
    const std::vector<CHandle<CStream>> streams = static_cast<CGroupModel*>(model())->GetStreams(group.row());
    if (streams.empty())
    {
        return -1;
    }
    bool anyMain = false;
    bool anySub = false;
    for (const CHandle<CStream>& stream : streams)
    {
        if (StreamIsZeroChannel(stream))
        {
            continue;
        }
        const int type = StreamTypeOf(stream);
        anyMain = anyMain || type == tagStreamData::MAIN_STREAM;
        anySub = anySub || type == tagStreamData::SUB_STREAM;
    }
    // Cameras of types main and sub give -1, so neither entry is ticked; main with a zero channel
    // gives main, as zero channels do not count. Without any sub camera the answer is main, even
    // if no camera was read as main.
    if (!anySub)
    {
        return tagStreamData::MAIN_STREAM;
    }
    return anyMain ? -1 : tagStreamData::SUB_STREAM;
}

void CMainviewGroupView::ShowGroupMenu(const QModelIndex& index)
{
    // The expand state covers all groups, whichever was clicked, while the stream state covers the
    // clicked group only.
    const int expand = GroupsExpandState();
    ShowTicked(m_pExpandAction, expand == 2);
    ShowTicked(m_pShrinkAction, expand == 0);
    const int streams = GroupStreamState(index);
    ShowTicked(m_pAllMainAction, streams == tagStreamData::MAIN_STREAM);
    ShowTicked(m_pAllSubAction, streams == tagStreamData::SUB_STREAM);
    const bool choosable = !AutoStreamSwitching();
    m_pAllMainAction->setEnabled(choosable);
    m_pAllSubAction->setEnabled(choosable);
    m_pGroupMenu->popup(QCursor::pos());
}

void CMainviewGroupView::OnMenuTriggered(QAction* action)
{
    if (action == m_pStateAction)
    {
        emit SignalMenuShowState(m_uMenuStreamLsh);
    }
    else if (action == m_pConfigAction)
    {
        emit SignalMenuShowConfig(m_uMenuStreamLsh);
    }
    else if (action == m_pCheckTimeAction)
    {
        emit SignalMenuCheckTime(m_uMenuStreamLsh);
    }
    else if (action == m_pMainStreamAction || action == m_pSubStreamAction)
    {
        SetStreamTypeOfSelection(action == m_pMainStreamAction ? tagStreamData::MAIN_STREAM
                                                               : tagStreamData::SUB_STREAM);
    }
    else if (action == m_pExpandAction || action == m_pShrinkAction)
    {
        SetAllExpanded(action == m_pExpandAction);
    }
    else if (action == m_pAllMainAction || action == m_pAllSubAction)
    {
        SetStreamTypeOfGroup(action == m_pAllMainAction ? tagStreamData::MAIN_STREAM : tagStreamData::SUB_STREAM);
    }
}

void CMainviewGroupView::SetStreamTypeOfSelection(int type)
{
    auto* groups = qobject_cast<CGroupModel*>(model());
    const QModelIndex index = SingleSelected();
    if (groups == nullptr || !index.parent().isValid())
    {
        return;
    }
    const CHandle<CStream> stream = groups->GetHStreamByIndex(index);
    const int current = StreamTypeOf(stream);
    // The entry shown ticked changes nothing.
    const bool ticked = type == tagStreamData::MAIN_STREAM ? current == tagStreamData::MAIN_STREAM
                                                           : current != tagStreamData::MAIN_STREAM;
    // An unreadable type needs its own test: -1 differs from main, so a request for main would not
    // look ticked and would go on to the set call.
    if (current < 0 || ticked || StreamIsZeroChannel(stream))
    {
        return;
    }
    try
    {
        stream->SetStreamType(static_cast<enum tagStreamData::StreamType>(type));
    }
    catch (const CHandleException&)
    {
        return;
    }
    Notify(tr("Save successful. It will take effect after reconnecting."), this);
}

void CMainviewGroupView::SetStreamTypeOfGroup(int type)
{
    auto* groups = qobject_cast<CGroupModel*>(model());
    const QModelIndex index = SingleSelected();
    // GroupStreamState comes last because it casts the model unchecked and needs a group's row. A
    // group of mixed types matches neither request and goes on.
    if (groups == nullptr || !index.isValid() || index.parent().isValid() || GroupStreamState(index) == type)
    {
        return;
    }
    int changed = 0;
    // Cameras that already have the type are set again and counted too. With five cameras, one a
    // zero channel and one deleted meanwhile, changed ends at 3 and a single message follows.
    for (const CHandle<CStream>& stream : groups->GetStreams(index.row()))
    {
        if (StreamIsZeroChannel(stream))
        {
            continue;
        }
        try
        {
            stream->SetStreamType(static_cast<enum tagStreamData::StreamType>(type));
            ++changed;
        }
        catch (const CHandleException&)
        {
            // deleted meanwhile
        }
    }
    if (changed > 0)
    {
        Notify(tr("Setting succeed, it will take effect after reconnecting."), this);
    }
}

void CMainviewGroupView::SetAllExpanded(bool expanded)
{
    auto* groups = qobject_cast<CGroupModel*>(model());
    if (groups == nullptr)
    {
        return;
    }
    std::vector<CHandle<CGroup>> all;
    Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->GetAllGroups(all);
    for (const CHandle<CGroup>& group : all)
    {
        const QModelIndex row = groups->GetGroupIndex(group);
        // A group the manager lists may have no row in this model; its index is then invalid and
        // it is passed over.
        if (row.isValid())
        {
            setExpanded(row, expanded);
        }
    }
}

/*
 * Keeps one chosen camera as a pair of rows, group and camera, and makes it follow the group model
 * as that model changes. A choice comes in through SetCurrentIndex or a press in the popup; both
 * store the pair before they emit, so a slot that calls GetCurrentIndex gets the new camera. The
 * model's row signals then shift the pair, or replace it when its camera is removed. During a
 * reorder the row signals are ignored and the camera is followed by its item instead. The tree's
 * expand and collapse signals just refresh the two menu marks.
 */
#include "GroupComboBox.h"

#include <QAction>
#include <QCursor>
#include <QIcon>
#include <QMenu>

#include <algorithm>

#include "GroupModel.h"
#include "GroupTreeView.h"
#include "ModelManager.h"

namespace {
const char* const kTicked = ":/images/public/CheckBox/checkbox.png";
const char* const kUnticked = ":/images/public/CheckBox/uncheckbox.png";

QIcon Tick(bool ticked)
{
    return QIcon(QString::fromLatin1(ticked ? kTicked : kUnticked));
}
}  // namespace

CGroupComboBox::CGroupComboBox(QWidget* parent) : CLocationComboBox(parent, false)
{
    setEditable(false);
    m_pTree = new CGroupTreeView(nullptr);
    SetViewContainer(new CFilterViewContainer(m_pTree, true, this, Qt::Popup));
    SetViewSize(-1, 500);
    QAbstractItemModel* groups = Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP);
    setModel(groups);

    m_pExpandAction = new QAction(tr("All Expand"), this);
    m_pShrinkAction = new QAction(tr("All Shrink"), this);
    // Gives both actions their first icon. It reads the tree and writes to both actions, so all
    // three must exist by now.
    OnExpandStateChanged();
    connect(m_pExpandAction, &QAction::triggered, m_pTree, &QTreeView::expandAll);
    connect(m_pShrinkAction, &QAction::triggered, m_pTree, &QTreeView::collapseAll);
    m_pMenu = new QMenu(this);
    m_pMenu->addAction(m_pExpandAction);
    m_pMenu->addAction(m_pShrinkAction);
    connect(m_pMenu, &QMenu::triggered, this, &CGroupComboBox::OnExpandStateChanged);

    connect(ViewContainer(), &CFilterViewContainer::SignalPressed, this, &CGroupComboBox::OnPressed);
    if (groups != nullptr)
    {
        connect(groups, &QAbstractItemModel::rowsInserted, this, &CGroupComboBox::OnRowsInserted);
        connect(groups, &QAbstractItemModel::rowsRemoved, this, &CGroupComboBox::OnRowsRemoved);
        connect(groups, &QAbstractItemModel::dataChanged, this, &CGroupComboBox::OnDataChanged);
    }
    // The two reorder signals belong to CGroupModel, not to QAbstractItemModel, hence the cast.
    if (auto* groupModel = qobject_cast<CGroupModel*>(groups))
    {
        connect(groupModel, &CGroupModel::SignalRowsAboutToMove, this, &CGroupComboBox::OnRowsAboutToMove);
        connect(groupModel, &CGroupModel::SignalRowsMoved, this, &CGroupComboBox::OnRowsMoved);
    }
    connect(m_pTree, &CGroupTreeView::ItemRightClicked, this, &CGroupComboBox::OnItemRightClicked);
    connect(m_pTree, &QTreeView::expanded, this, &CGroupComboBox::OnExpandStateChanged);
    connect(m_pTree, &QTreeView::collapsed, this, &CGroupComboBox::OnExpandStateChanged);

    // With no groups, index(0, 0) is invalid and rowCount counts the top-level rows, which gives 0
    // as well. The signal sent from here finds no outside listener yet, so the creator reads the
    // first choice with GetCurrentIndex.
    if (groups != nullptr && groups->rowCount(groups->index(0, 0)) > 0)
    {
        SetCurrentIndex(groups->index(0, 0, groups->index(0, 0)));
    }
}

CGroupComboBox::~CGroupComboBox() = default;

void CGroupComboBox::ShowText(const QString& text)
{
    clear();
    addItem(text);
}

void CGroupComboBox::SetCurrentIndex(const QModelIndex& index)
{
    if (index.model() == nullptr)
    {
        return;
    }
    // A top-level index has an invalid parent, whose row is -1; that is how a group is told from a
    // camera.
    const int groupRow = index.parent().row();
    if (groupRow == -1 || (groupRow == m_nGroupRow && index.row() == m_nCameraRow))
    {
        return;
    }
    m_nGroupRow = groupRow;
    m_nCameraRow = index.row();
    ShowText(index.data().toString());
    m_pTree->setCurrentIndex(index);
    emit SignalCurrentIndexChanged(index);
}

// Rows out of range need no check of their own: a bad groupRow gives an invalid parent, so the
// final index is a group's or invalid, and the other overload ignores both.
void CGroupComboBox::SetCurrentIndex(int groupRow, int cameraRow)
{
    QAbstractItemModel* groups = model();
    if (groups == nullptr)
    {
        return;
    }
    const QModelIndex group = groups->index(groupRow, 0);
    if (groups->rowCount(group) == 0)
    {
        return;
    }
    SetCurrentIndex(groups->index(cameraRow, 0, group));
}

QModelIndex CGroupComboBox::GetCurrentIndex() const
{
    QAbstractItemModel* groups = model();
    if (groups == nullptr || m_nGroupRow == -1 || m_nCameraRow == -1)
    {
        return QModelIndex();
    }
    return groups->index(m_nCameraRow, 0, groups->index(m_nGroupRow, 0));
}

void CGroupComboBox::OnPressed(const QModelIndex& index)
{
    // A group only opens or closes; the popup stays.
    if (index.model() == nullptr || index.parent().row() == -1)
    {
        return;
    }
    hidePopup();
    // Text and rows are compared separately: if two cameras share a name the text stays as it is,
    // but the new pair is still stored and announced.
    const QString text = index.data().toString();
    if (currentText() != text)
    {
        ShowText(text);
    }
    if (index.parent().row() == m_nGroupRow && index.row() == m_nCameraRow)
    {
        return;
    }
    m_nGroupRow = index.parent().row();
    m_nCameraRow = index.row();
    emit SignalPressed(index);
    emit SignalCurrentIndexChanged(index);
}

// The model reorders by taking rows out and putting them back, which also fires the removed and
// inserted signals. m_bMoving keeps those from shifting the pair or choosing another camera. The
// item pointer stays good because a taken row's items are not deleted.
void CGroupComboBox::OnRowsAboutToMove()
{
    auto* groups = qobject_cast<CGroupModel*>(model());
    const QModelIndex chosen = GetCurrentIndex();
    m_bMoving = true;
    m_pMovingItem = groups != nullptr && chosen.isValid() ? groups->itemFromIndex(chosen) : nullptr;
}

// No change signal is sent, as the same camera is still chosen; just its rows and the tree's
// current index are renewed.
void CGroupComboBox::OnRowsMoved()
{
    auto* groups = qobject_cast<CGroupModel*>(model());
    m_bMoving = false;
    const QModelIndex chosen =
        groups != nullptr && m_pMovingItem != nullptr ? groups->indexFromItem(m_pMovingItem) : QModelIndex();
    m_pMovingItem = nullptr;
    if (chosen.isValid() && chosen.parent().isValid())
    {
        m_nGroupRow = chosen.parent().row();
        m_nCameraRow = chosen.row();
        m_pTree->setCurrentIndex(chosen);
    }
}

void CGroupComboBox::OnRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (m_bMoving)
    {
        return;
    }
    const int count = last - first + 1;
    if (!parent.isValid())
    {
        if (m_nGroupRow == -1)
        {
            m_nGroupRow = first;
        }
        else if (first <= m_nGroupRow)
        {
            // Rows put in at or above the chosen group push it down: group row 3 with rows 1 to 2
            // inserted becomes 5.
            m_nGroupRow += count;
        }
        return;
    }
    const int group = parent.row();
    if (parent.parent().isValid() || (m_nGroupRow != -1 && group != m_nGroupRow))
    {
        return;
    }
    if (m_nCameraRow == -1 || m_nGroupRow == -1)
    {
        // With no camera chosen, the first one inserted becomes the choice.
        m_nCameraRow = first;
        const QModelIndex camera = model()->index(first, 0, parent);
        addItem(camera.data().toString());
        m_nGroupRow = group;
        emit SignalCurrentIndexChanged(camera);
        return;
    }
    if (first <= m_nCameraRow)
    {
        m_nCameraRow += count;
    }
    m_nGroupRow = group;
}

void CGroupComboBox::OnRowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (m_bMoving)
    {
        return;
    }
    const int count = last - first + 1;
    QAbstractItemModel* groups = model();
    if (!parent.isValid())
    {
        // The signal comes after the rows have gone, so rowCount is the new count while first and
        // last are old rows. A group row of -1 also leaves here.
        if (m_nGroupRow < first)
        {
            return;
        }
        if (last < m_nGroupRow)
        {
            m_nGroupRow -= count;
            return;
        }
        // The chosen camera's group is gone: the first camera of the first group, if any.
        m_nGroupRow = std::min(first, groups->rowCount() - 1);
        // Without the -1, SetCurrentIndex would take the new first camera for the old choice when
        // both were at rows 0 and 0.
        m_nCameraRow = -1;
        clear();
        const QModelIndex top = groups->index(0, 0);
        if (groups->rowCount(top) == 0)
        {
            emit SignalCurrentIndexChanged(QModelIndex());
        }
        else
        {
            SetCurrentIndex(groups->index(0, 0, top));
        }
        return;
    }
    if (parent.parent().isValid() || parent.row() != m_nGroupRow || m_nCameraRow < first)
    {
        return;
    }
    if (last < m_nCameraRow)
    {
        m_nCameraRow -= count;
        return;
    }
    // The chosen camera is gone: the one now at its place, or the group's last.
    m_nGroupRow = -1;
    // The pair is cleared first because the next camera can have the very rows of the removed one,
    // and SetCurrentIndex would then do nothing.
    m_nCameraRow = -1;
    // Of four cameras, removing the last at row 3 gives min(3, 2) = 2; an emptied group gives -1.
    const int next = std::min(first, groups->rowCount(parent) - 1);
    if (next == -1)
    {
        clear();
        emit SignalCurrentIndexChanged(QModelIndex());
        return;
    }
    SetCurrentIndex(groups->index(next, 0, parent));
}

void CGroupComboBox::OnDataChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/)
{
    const QModelIndex chosen = GetCurrentIndex();
    if (!chosen.isValid() || topLeft != chosen)
    {
        return;
    }
    const QString text = topLeft.data().toString();
    if (text != currentText())
    {
        // ShowText leaves a single item, so its index is 0.
        setItemText(0, text);
    }
}

void CGroupComboBox::OnItemRightClicked(const QModelIndex& index)
{
    if (!index.isValid() || index.parent().isValid())
    {
        return;
    }
    // The marks are renewed just before the menu opens, as rows may have come or gone without an
    // expand or collapse signal.
    OnExpandStateChanged();
    m_pMenu->popup(QCursor::pos());
}

void CGroupComboBox::OnExpandStateChanged()
{
    // State 2 ticks the expand action and 0 the shrink action; another value leaves both unticked.
    const int state = m_pTree->GetExpandState();
    m_pExpandAction->setIcon(Tick(state == 2));
    m_pShrinkAction->setIcon(Tick(state == 0));
}

/*
 * Extends the group model with check boxes on camera rows and keeps the rules for them. Each
 * camera row is made uncheckable by the user when it is inserted, so checks arrive through
 * setData. OnCheckBoxChanged then looks at the state already stored and takes back a check the
 * rules refuse. Rows about to be removed are turned into a list of their cameras and sent out
 * while the rows still exist.
 */
#include "PlaybackGroupModel.h"

#include "Channel.h"
#include "ItemType.h"
#include "ModelManager.h"
#include "PlaybackSearchRules.h"

using Kestrel::CChannel;
using Kestrel::CHandle;
using Kestrel::CStream;

// While the base constructor runs, virtual calls don't reach this class, so rows made there missed
// InsertStreamItem below and are treated here.
CPlaybackGroupModel::CPlaybackGroupModel(QTreeView* view) : CGroupModel(view)
{
    // The base made its rows before this class existed.
    for (int g = 0; g < rowCount(); ++g)
    {
        QStandardItem* group = item(g);
        for (int r = 0; group != nullptr && r < group->rowCount(); ++r)
        {
            QStandardItem* child = group->child(r);
            if (child != nullptr && child->data(qKestrel::kItemTypeRole).toInt() == qKestrel::ITEM_STREAM)
            {
                MakeUncheckable(child);
            }
        }
    }
    connect(this, &QStandardItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex&) { OnCheckBoxChanged(topLeft); });
    connect(this, &QStandardItemModel::rowsAboutToBeRemoved, this, &CPlaybackGroupModel::OnRowsAboutToBeRemoved);
}

CPlaybackGroupModel::~CPlaybackGroupModel() = default;

void CPlaybackGroupModel::RegisterModelMaker()
{
    CModelManager::SetModelMaker(CModelManager::MODEL_PLAYBACK_GROUP, [] { return new CPlaybackGroupModel(nullptr); });
}

// Clearing the flag stops the view from toggling the box by itself. It is the stored check state
// that makes the box appear, so both lines are needed.
void CPlaybackGroupModel::MakeUncheckable(QStandardItem* item)
{
    item->setCheckable(false);
    item->setData(int(Qt::Unchecked), Qt::CheckStateRole);
}

QStandardItem* CPlaybackGroupModel::InsertStreamItem(const CHandle<CStream>& stream, int position,
                                                     const QModelIndex& groupIndex)
{
    QStandardItem* inserted = CGroupModel::InsertStreamItem(stream, position, groupIndex);
    if (inserted != nullptr)
    {
        MakeUncheckable(inserted);
    }
    return inserted;
}

// The parent test leaves out top-level rows, which are groups.
bool CPlaybackGroupModel::IsStreamRow(const QModelIndex& index)
{
    return index.isValid() && index.parent().isValid() &&
           index.data(qKestrel::kItemTypeRole).toInt() == qKestrel::ITEM_STREAM;
}

QList<QModelIndex> CPlaybackGroupModel::CheckedStreamIndexes() const
{
    QList<QModelIndex> checked;
    for (int g = 0; g < rowCount(); ++g)
    {
        const QModelIndex group = index(g, 0);
        for (int r = 0; r < rowCount(group); ++r)
        {
            const QModelIndex camera = index(r, 0, group);
            if (IsStreamRow(camera) && camera.data(Qt::CheckStateRole).toInt() == PlaybackRules::kChecked)
            {
                checked.append(camera);
            }
        }
    }
    return checked;
}

// The new check is already in the model and is counted with the others. With 16 cameras checked, a
// further one brings the count to 17 and is refused.
void CPlaybackGroupModel::OnCheckBoxChanged(const QModelIndex& index)
{
    if (!index.isValid() || index.data(Qt::CheckStateRole).toInt() != PlaybackRules::kChecked)
    {
        return;
    }
    int count = 0;
    for (const QModelIndex& camera : CheckedStreamIndexes())
    {
        ++count;
        const CHandle<CStream> stream = GetHStreamByIndex(camera);
        const CHandle<CChannel> channel = stream.IsEmpty() ? CHandle<CChannel>() : stream->GetChannel();
        const bool zero = !channel.IsEmpty() && channel->GetChannelType() == CChannel::CHANNEL_ZERO;
        if (!PlaybackRules::KeepsCheck(count, zero))
        {
            // The row just changed is undone, not the camera at which the loop stopped. This
            // setData calls the slot again, which returns at its first test because the row is no
            // longer checked.
            setData(index, int(Qt::Unchecked), Qt::CheckStateRole);
            return;
        }
    }
}

// With a valid parent the rows are cameras of one group. Without one they are whole groups, and
// the cameras are their children.
void CPlaybackGroupModel::OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    QList<CHandle<CStream>> leaving;
    auto take = [&](const QModelIndex& row) {
        if (IsStreamRow(row))
        {
            const CHandle<CStream> stream = GetHStreamByIndex(row);
            if (!stream.IsEmpty())
            {
                // Handles are collected instead of indexes, since indexes don't outlive the
                // removal.
                leaving.append(stream);
            }
        }
    };
    for (int r = first; r <= last; ++r)
    {
        const QModelIndex row = index(r, 0, parent);
        if (parent.isValid())
        {
            take(row);
            continue;
        }
        for (int c = 0; c < rowCount(row); ++c)
        {
            take(index(c, 0, row));
        }
    }
    if (!leaving.isEmpty())
    {
        emit SignalStreamsLeaving(leaving);
    }
}

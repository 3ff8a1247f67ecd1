/*
 * Turns left clicks and the Space key into check state changes on the camera tree. PlaybackRules
 * picks the new state, a negative one meaning no change, and the model may still take the check
 * back through its own rules. Shift works on the whole selection, other clicks on the row under
 * the pointer.
 */
#include "PlaybackGroupView.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <vector>

#include "PlaybackSearchRules.h"

CPlaybackGroupView::CPlaybackGroupView(QWidget* parent) : CGroupTreeView(parent)
{
    // A camera dragged onto a playback window is searched there; groups are not dragged.
    SetMimeType(QStringLiteral("Playback/Stream"));
    SetDragRootItemEnable(false);
    // The cameras of a device share its name at the start of theirs: a name cut to the column keeps
    // its end, which tells them apart.
    setTextElideMode(Qt::ElideLeft);
}

void CPlaybackGroupView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex index = currentIndex();
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier || model() == nullptr)
    {
        CGroupTreeView::keyPressEvent(event);
        return;
    }
    // Default keys stand for a plain click. Space isn't passed on to the base class even when
    // nothing changes, so it has no second effect.
    const int state =
        PlaybackRules::PlainClickState(PlaybackRules::ClickKeys(), index.isValid() && index.parent().isValid(),
                                       index.data(Qt::CheckStateRole).toInt());
    if (state >= 0)
    {
        model()->setData(index, state, Qt::CheckStateRole);
    }
}

void CPlaybackGroupView::contextMenuEvent(QContextMenuEvent* event)
{
    emit ItemRightClicked(indexAt(event->pos()));
}

void CPlaybackGroupView::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class handles the release first, so the selection read below is up to date.
    CGroupTreeView::mouseReleaseEvent(event);
    QAbstractItemModel* tree = model();
    if (event->button() != Qt::LeftButton || tree == nullptr || selectionModel() == nullptr)
    {
        return;
    }
    const Qt::KeyboardModifiers keys = event->modifiers();
    if (keys.testFlag(Qt::ShiftModifier))
    {
        const QModelIndexList selected = selectionModel()->selectedIndexes();
        // All states are read before the first one is written, so one common state is chosen from
        // the selection as the user saw it.
        std::vector<int> states;
        for (const QModelIndex& index : selected)
        {
            states.push_back(index.data(Qt::CheckStateRole).toInt());
        }
        const int state = PlaybackRules::ShiftClickState(states);
        for (const QModelIndex& index : selected)
        {
            tree->setData(index, state, Qt::CheckStateRole);
        }
        return;
    }
    PlaybackRules::ClickKeys click;
    click.control = keys.testFlag(Qt::ControlModifier);
    // Shift was dealt with above. Control+Alt sets both flags, and the rules decide which counts.
    click.other = (keys & ~(Qt::ShiftModifier | Qt::ControlModifier)) != Qt::NoModifier;
    // The row under the pointer counts, not the current one; empty space gives an invalid index.
    const QModelIndex index = indexAt(event->position().toPoint());
    const int state = PlaybackRules::PlainClickState(click, index.isValid() && index.parent().isValid(),
                                                     index.data(Qt::CheckStateRole).toInt());
    if (state >= 0)
    {
        tree->setData(index, state, Qt::CheckStateRole);
    }
}

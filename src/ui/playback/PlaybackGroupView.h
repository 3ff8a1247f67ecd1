#pragma once
// The playback page's camera tree: a group tree whose left clicks toggle the camera check boxes
// (Shift sets or clears the whole selection, Control toggles like a plain click, other modifiers
// do nothing); the model's rules undo what they refuse. Space toggles the current camera row as a
// plain click does, so that the keyboard can tick cameras too. Camera rows, not group rows, are
// dragged, as "Playback/Stream" data, which the playback windows take. A right click emits
// ItemRightClicked with the row under the pointer, an invalid index on empty space. A name too
// long for the column is cut in its middle, so that cameras of one device keep their own ends
// ("DVR-Lo…Camera02"); the whole name is the row's tool tip.
//
// Threads: GUI thread only.

#include "GroupTreeView.h"

class CPlaybackGroupView : public CGroupTreeView
{
    Q_OBJECT

public:
    explicit CPlaybackGroupView(QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

#pragma once
// Placement of a pop-up beside the window it belongs to.
//
// Threads: GUI thread.

class QWidget;

// Puts the pop-up's top-left corner at the anchor's top, 2 pixels right of the anchor, or 2
// pixels left of it when the anchor's screen has less room than that on the right (positions as
// the widgets give them, the screen from the toolkit's screen source). Nothing when either is null.
void MoveWndAtSuitedPos(QWidget* anchor, QWidget* popup);

#pragma once
// The cell delegate of the trees of groups and cameras: CTableDelegate's editors, with a frame and
// an expand arrow on group rows and a selection frame and up to two status images at the right end
// of camera rows. The frames are drawn with the painter; the arrows are the packaged pictures.
//
// Threads: GUI thread only.

#include "TableDelegate.h"

class CTreeViewDelegate : public CTableDelegate
{
    Q_OBJECT

public:
    // Gap between the status images and between the right one and the cell's right edge.
    static constexpr int kStatusGap = 4;
    // Gap between the group arrow's last pixel column and the cell's last one.
    static constexpr int kArrowGap = 3;

    explicit CTreeViewDelegate(CTableView* view);

    // Camera rows (with a valid parent): the selection frame when selected, the right status image
    // (role kRightStatusRole) at the right end and the left one (kLeftStatusRole) beside it, both
    // centred vertically. Group rows: the group frame and the up (expanded) or down arrow at the
    // right end, over the hover mark while the mouse is on the row. The styled delegate then paints
    // text, icon and check box on top; the frame stands for the selection, so the styled selection
    // fill is left out.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

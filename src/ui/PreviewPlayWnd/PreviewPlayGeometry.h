#pragma once
// Where a live play window puts its pieces for a window size: both video surfaces fitted to the
// picture's aspect inside the 1-pixel border and centred, the bottom tool bar along the bottom
// edge and the speed label at the top right (window coordinates; the window maps the bar and the
// label to the screen, as they are windows of their own).

#include <QRect>
#include <QSize>

struct SPreviewPlayGeometry
{
    QRect view;
    QRect bar;
    QRect speedLabel;
};

// Scale type 1 is 4:3, 2 is 16:9; any other value fills the inner area.
SPreviewPlayGeometry PreviewPlayGeometry(int scaleType, const QSize& window, int marginX = 1, int marginY = 1);

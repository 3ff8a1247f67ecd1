#pragma once
// The split layouts of a window layout file (WidgetLayout/Default.xml), read for the layout
// pictures: the cell rectangles of one split type.

#include <QRect>
#include <QString>

#include <vector>

// The cells of the entry whose Type is `type`, as (column, row, column span, row span) in grid
// units, in file order. Throws CPictureError when the file cannot be read or holds no such entry.
std::vector<QRect> ReadLayoutCells(const QString& path, int type);

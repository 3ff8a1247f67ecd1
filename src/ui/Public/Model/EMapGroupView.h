#pragma once
// The camera-group tree beside the e-map page's map. It tells the page which row was pressed or
// right-clicked (the page builds its own menu) and lets the user drag a camera that is not yet on
// its group's map onto that map while the map is being edited (its scale lock is off). The payload
// is the group's top-level row and the camera's row under it (the map row is row 0, so the first
// camera is row 1), 4 bytes each with the least significant byte first, under "Group/StreamMap".
//
// Threads: GUI thread only.

#include <QModelIndex>
#include <QPoint>

#include "MainviewGroupView.h"

class CEMapGroupView : public CMainTreeView
{
    Q_OBJECT

public:
    static constexpr const char* kMimeType = "Group/StreamMap";
    static constexpr const char* kDragPicture = ":/images/public/TreeView/camera.png";

    explicit CEMapGroupView(QWidget* parent = nullptr);
    ~CEMapGroupView() override;

    // Viewport coordinates of the last left-button press; (0, 0) before the first.
    QPoint DragStartPoint() const { return m_ptDragStart; }

signals:
    // A press with any button on a row, after the row was made current.
    void PressedSig(const QModelIndex& index);
    // A context-menu request on a row.
    void ItemRightClicked(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QPoint m_ptDragStart;
};

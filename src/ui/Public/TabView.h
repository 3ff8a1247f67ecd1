#pragma once
// The view that shows a tab strip's scene without scroll bars or frame, its scene as large as the
// view.
//
// Threads: GUI thread only.

#include <QGraphicsView>

class CTabView : public QGraphicsView
{
    Q_OBJECT

public:
    CTabView(QGraphicsScene* scene, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

#pragma once
// The icon list of the control panel, the NVR configuration and the window-layout editor: no
// keyboard, only the left button completes clicks, a signal when the pointer leaves, and a style
// that marks a hovered or selected item by filling only its icon area with the item's background.
//
// Threads: GUI thread only.

#include <QListWidget>

#include "KestrelStyle.h"

class CListWidgetStyle : public CKestrelStyle
{
    Q_OBJECT

public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    // A selected item's text in black: the item is marked by its background alone.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

class CListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit CListWidget(QWidget* parent = nullptr);

signals:
    void LeaveWidget();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

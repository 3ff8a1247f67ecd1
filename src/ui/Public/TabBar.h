#pragma once
// A tab bar that takes the wheel only while the pointer is inside it.
//
// Threads: GUI thread only.

#include <QTabBar>

class CTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit CTabBar(QWidget* parent = nullptr) : QTabBar(parent) {}

protected:
    void wheelEvent(QWheelEvent* event) override;
};

#pragma once
// The seek slider of the play windows: it jumps to the clicked position and reports the value
// under the mouse on press and release.
//
// Threads: GUI thread only.

#include <QSlider>

class CPlaySlider : public QSlider
{
    Q_OBJECT

public:
    explicit CPlaySlider(QWidget* parent = nullptr);

    // minimum + (maximum - minimum) * x / width, truncated.
    int ValueAt(int x) const;

signals:
    void SliderMousePress(int value);
    void SliderMouseRelease(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

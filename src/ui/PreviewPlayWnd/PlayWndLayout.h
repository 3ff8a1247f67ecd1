#pragma once
// Where a live-view play window puts its picture: inside a one-pixel border, fitted by the scale
// type the page chose.
//
// Threads: GUI thread only (every method and member); no lock.

#include <QRect>
#include <QSize>

class CPlayWndLayout
{
public:
    // The border around the picture.
    static constexpr int kMarginX = 1;
    static constexpr int kMarginY = 1;

    void SetScaleType(int scaleType) { m_nScaleType = scaleType; }
    // Fits the picture into a window of that size and returns its rectangle.
    QRect Fit(const QSize& window);
    // The picture's rectangle inside the window, as last fitted.
    QRect View() const { return m_view; }

private:
    int m_nScaleType = -1;
    QRect m_view{0, 0, 0, 0};
};

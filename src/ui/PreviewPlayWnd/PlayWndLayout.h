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
    // The inset of the picture inside the window's one-pixel border.
    static constexpr int m_nMarginX = 1;
    static constexpr int m_nMarginY = 1;

    void SetScaleType(int scaleType) { m_nScaleType = scaleType; }
    // Fits the picture into a window of that size and returns its rectangle.
    QRect Fit(const QSize& window);
    // The picture's rectangle inside the window, as last fitted.
    QRect View() const { return QRect(m_nViewX, m_nViewY, m_nViewWidth, m_nViewHeight); }

private:
    int m_nScaleType = -1;
    int m_nViewWidth = 0;
    int m_nViewHeight = 0;
    int m_nViewX = 0;
    int m_nViewY = 0;
};

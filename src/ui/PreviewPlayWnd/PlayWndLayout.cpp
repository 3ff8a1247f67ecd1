/*
 * Fit() stores the rectangle it computes, so a new scale type shows in View() only after the next
 * Fit().
 */
#include "PlayWndLayout.h"

#include "PlaySurfaceGeometry.h"

QRect CPlayWndLayout::Fit(const QSize& window)
{
    const QRect view = qKestrel::PlaySurfaceGeometry(window, m_nScaleType, m_nMarginX, m_nMarginY);
    m_nViewX = view.x();
    m_nViewY = view.y();
    m_nViewWidth = view.width();
    m_nViewHeight = view.height();
    return view;
}

#include "PlayWndLayout.h"

#include "PlaySurfaceGeometry.h"

QRect CPlayWndLayout::Fit(const QSize& window)
{
    m_view = qKestrel::PlaySurfaceGeometry(window, m_nScaleType, kMarginX, kMarginY);
    return m_view;
}

#include "BorderGeometry.h"

#include <QLayout>
#include <QWidget>

#include "UiHelper.h"

namespace qKestrel {
QRect GetBorderAvailableGeometry(const QRect& anchor, const QWidget* widget)
{
    if (widget->layout() != nullptr)
    {
        widget->layout()->activate();
    }
    // A window that was never sized takes its size from its contents when it is shown (before its
    // first showing it has a default size of no use here): it is given that size now, and stays
    // sized by its contents, as showing it would leave it.
    if (widget->isWindow() && !widget->testAttribute(Qt::WA_Resized))
    {
        auto* window = const_cast<QWidget*>(widget);
        window->adjustSize();
        window->setAttribute(Qt::WA_Resized, false);
    }
    const int w = widget->width();
    const int h = widget->height();

    const QPoint centre((anchor.left() + anchor.right()) / 2, (anchor.top() + anchor.bottom()) / 2);
    const QList<ScreenGeometry> screens = GetScreenGeometries();
    const QRect avail = screens.isEmpty() ? anchor : screens.at(GetScreenNumber(screens, centre)).available;

    int top = anchor.bottom();
    if (anchor.bottom() + h > avail.bottom() && anchor.top() - h >= avail.top())
    {
        top = anchor.top() - h;
    }
    int left = qMax(anchor.left(), avail.left());
    if (left + w > avail.right())
    {
        left = avail.right() - w;
    }
    return QRect(QPoint(left, top), QSize(w, h));
}
}  // namespace qKestrel

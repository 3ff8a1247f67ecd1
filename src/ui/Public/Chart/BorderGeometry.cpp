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
    // A window never shown nor sized takes its size when it is first shown; until then it has a
    // default size of no use here, so it is given that size now.
    if (widget->isWindow() && !widget->testAttribute(Qt::WA_Resized) &&
        !widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
    {
        const_cast<QWidget*>(widget)->adjustSize();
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

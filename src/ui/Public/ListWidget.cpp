#include "ListWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>

void CListWidgetStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    if (element != PE_PanelItemViewItem)
    {
        CKestrelStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Qt 6 merged the view-item option versions into one class (version 1): any view-item option
    // carries what the fourth version did.
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    if (item == nullptr || (item->state & (State_MouseOver | State_Selected)) == 0)
    {
        return;
    }
    painter->fillRect(subElementRect(SE_ItemViewItemDecoration, item, widget), item->backgroundBrush);
}

void CListWidgetStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    if (element != CE_ItemViewItem || item == nullptr)
    {
        CKestrelStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The light selection background would swallow the style's white selection text.
    QStyleOptionViewItem shown(*item);
    shown.palette.setColor(QPalette::HighlightedText, QColor(Qt::black));
    CKestrelStyle::drawControl(element, &shown, painter, widget);
}

CListWidget::CListWidget(QWidget* parent) : QListWidget(parent)
{
    auto* style = new CListWidgetStyle();
    style->setParent(this);
    setStyle(style);
}

bool CListWidget::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
    {
        return true;
    }
    return QListWidget::event(event);
}

bool CListWidget::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave)
    {
        emit LeaveWidget();
        return true;
    }
    return QListWidget::viewportEvent(event);
}

void CListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        QListWidget::mouseReleaseEvent(event);
    }
}

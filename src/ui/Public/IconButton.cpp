#include "IconButton.h"

#include <QPainter>
#include <QPropertyAnimation>

CIconButton::CIconButton(QWidget* parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void CIconButton::SetPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    update();
}

void CIconButton::SetIconOpacity(float opacity)
{
    m_fIconOpacity = opacity;
    update();
}

void CIconButton::AnimateShow(bool visible)
{
    auto* animation = new QPropertyAnimation(this, "iconOpacity", this);
    animation->setDuration(kFadeDurationMs);
    animation->setStartValue(m_fIconOpacity);
    animation->setEndValue(visible ? 1.0f : 0.0f);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect target(QPoint(0, 0), m_pixmap.deviceIndependentSize().toSize());
    target.moveCenter(QPoint((width() - 1) / 2, (height() - 1) / 2));
    if (m_bAutoHide)
    {
        painter.setOpacity(m_fIconOpacity);
    }
    painter.drawPixmap(target, m_pixmap);
}

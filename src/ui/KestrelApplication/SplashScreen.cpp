#include "SplashScreen.h"

#include <QCoreApplication>
#include <QPainter>

CSplashScreen::CSplashScreen(const QPixmap& picture) : QSplashScreen(picture) {}

void CSplashScreen::SetMessageInfo(const QString& text, int alignment, const QColor& color)
{
    m_strMessage = text;
    m_nAlignment = alignment;
    m_color = color;
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QRect CSplashScreen::MessageRect() const
{
    return QRect(QPoint(24, 235), QPoint(width() - 25, 274));
}

void CSplashScreen::mousePressEvent(QMouseEvent* event)
{
    (void)event;
}

void CSplashScreen::drawContents(QPainter* painter)
{
    painter->save();
    painter->setPen(m_color);
    painter->drawText(MessageRect(), m_nAlignment, m_strMessage);
    painter->restore();
}

/*
 * Shows a shortened copy of a text that is stored whole, and shortens it again when the width,
 * font or style changes.
 */
#include "ElidedLabel.h"

#include <QEvent>
#include <QResizeEvent>

#include "TextFit.h"

CElidedLabel::CElidedLabel(QWidget* parent, Qt::TextElideMode mode) : QLabel(parent), m_eMode(mode)
{
    qKestrel::MarkDataText(this);
}

void CElidedLabel::SetWholeText(const QString& text)
{
    m_strWhole = text;
    setToolTip(text.trimmed());
    Elide();
}

void CElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Elide();
}

void CElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
    {
        Elide();
    }
}

void CElidedLabel::Elide()
{
    const int room = contentsRect().width();
    // Cut from m_strWhole, not from text(), so that widening the label brings letters back.
    setText(fontMetrics().elidedText(m_strWhole, m_eMode, room));
}

/*
 * Paints a title in layers: background colour and picture first, then the picture strip at the
 * left, then the text on top. The setters store state that paintEvent reads at the next repaint,
 * and a changed title or alignment queues one. LayoutText works out the text, rectangle and flags
 * from font metrics and a rectangle, without a painter, and PaintText draws exactly what it
 * returns.
 */
#include "TitleWidget.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>

CTitleWidget::CTitleWidget(QWidget* parent)
    : QWidget(parent), m_byAlignment(static_cast<uint8_t>(Qt::AlignHCenter | Qt::AlignVCenter)), m_textColor(Qt::white)
{
}

CTitleWidget::~CTitleWidget() = default;

void CTitleWidget::SetTitle(const QString& title)
{
    if (title != m_strTitle)
    {
        m_strTitle = title;
        update();
    }
}

void CTitleWidget::SetAlignment(Qt::Alignment alignment)
{
    // The field is one byte. The horizontal flags, top, bottom and vertical centre fit in it,
    // while Qt::AlignBaseline (0x100) is dropped.
    const uint8_t bits = static_cast<uint8_t>(alignment.toInt() & 0xFF);
    if (bits != m_byAlignment)
    {
        m_byAlignment = bits;
        update();
    }
}

void CTitleWidget::SetTextMargins(int left, int top, int right, int bottom)
{
    m_nLeftMargin = static_cast<int16_t>(left);
    m_nTopMargin = static_cast<int16_t>(top);
    m_nRightMargin = static_cast<int16_t>(right);
    m_nBottomMargin = static_cast<int16_t>(bottom);
}

void CTitleWidget::SetTextMargins(const QMargins& margins)
{
    SetTextMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
}

void CTitleWidget::GetTextMargins(int* left, int* top, int* right, int* bottom) const
{
    if (left != nullptr)
    {
        *left = m_nLeftMargin;
    }
    if (top != nullptr)
    {
        *top = m_nTopMargin;
    }
    if (right != nullptr)
    {
        *right = m_nRightMargin;
    }
    if (bottom != nullptr)
    {
        *bottom = m_nBottomMargin;
    }
}

QMargins CTitleWidget::TextMargins() const
{
    return QMargins(m_nLeftMargin, m_nTopMargin, m_nRightMargin, m_nBottomMargin);
}

void CTitleWidget::PaintTitle(QPainter* painter)
{
    if (painter != nullptr && !m_titlePixmap.isNull())
    {
        // The picture is repeated from the top left corner: a lower one is stacked down the
        // height, a wider one is cut at the strip's edge.
        painter->drawTiledPixmap(QRect(0, 0, kTitlePixmapWidth, height()), m_titlePixmap, QPoint(0, 0));
    }
}

// Left is tested before centre, so it wins when both bits are set. A title with neither bit, such
// as a right-aligned one, comes back whole in the full contents rectangle.
CTitleWidget::TextLayout CTitleWidget::LayoutText(const QFontMetrics& metrics, const QRect& contents) const
{
    TextLayout layout{m_strTitle, contents, static_cast<int>(m_byAlignment)};
    if (m_strTitle.isEmpty())
    {
        return layout;
    }
    const int textWidth = metrics.horizontalAdvance(m_strTitle);
    const int barWidth = contents.width();
    const int room = barWidth - m_nLeftMargin - m_nRightMargin;
    const auto elide = [&] {
        layout.rect = contents.adjusted(m_nLeftMargin, m_nTopMargin, -m_nRightMargin, -m_nBottomMargin);
        layout.text = metrics.elidedText(m_strTitle, Qt::ElideRight, layout.rect.width());
    };
    if (m_byAlignment & Qt::AlignLeft)
    {
        if (textWidth > room)
        {
            elide();
        }
    }
    else if (m_byAlignment & Qt::AlignHCenter)
    {
        // Half the width a centred text may take before it runs into the right margin. With a bar
        // of 200, a left margin of 0 and a right margin of 40, the room is 160 and the limit 60: a
        // text of 150 fits the room, but centred it would end at 175, past 160, so it is
        // shortened.
        const int limit = barWidth / 2 - m_nRightMargin;
        if (textWidth > room)
        {
            elide();
            layout.flags |= Qt::AlignLeft;
        }
        else if (textWidth / 2 > limit)
        {
            const int length = m_strTitle.size();
            QStringList candidates;
            candidates << m_strTitle + QLatin1Char('.') << m_strTitle.left(length - 1) + QStringLiteral("..")
                       << m_strTitle.left(length - 2) + QStringLiteral("..");
            for (int cut = 3; cut <= length; ++cut)
            {
                candidates << m_strTitle.left(length - cut) + QLatin1Char('.');
            }
            // The candidates get shorter down to a lone dot, and the first one under the limit is
            // taken. If none is, the whole title stays.
            for (const QString& candidate : candidates)
            {
                if (metrics.horizontalAdvance(candidate) / 2 < limit)
                {
                    layout.text = candidate;
                    break;
                }
            }
        }
    }
    return layout;
}

void CTitleWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    PaintBackground(&painter);
    PaintTitle(&painter);
    PaintText(&painter, contentsRect());
}

void CTitleWidget::PaintText(QPainter* painter, const QRect& rect)
{
    if (m_strTitle.isEmpty())
    {
        return;
    }
    painter->save();
    painter->setPen(m_textColor);
    // A painter opened on a widget starts with the widget's font, so these metrics match what
    // drawText uses.
    const TextLayout layout = LayoutText(QFontMetrics(font()), rect);
    painter->drawText(layout.rect, layout.flags, layout.text);
    painter->restore();
}

void CTitleWidget::PaintBackground(QPainter* painter)
{
    if (m_backgroundColor.isValid())
    {
        // A default QColor is invalid, so nothing is filled until a colour is set. The picture is
        // stretched over the fill, which shows through its transparent parts.
        painter->fillRect(rect(), m_backgroundColor);
    }
    if (!m_backgroundPixmap.isNull() && painter->paintEngine() != nullptr)
    {
        painter->drawPixmap(rect(), m_backgroundPixmap);
    }
}

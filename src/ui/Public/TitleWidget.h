#pragma once
// A painted title: text with margins, alignment and shortening, a title picture at the left, a
// background colour and a background picture.
//
// Threads: GUI thread only.

#include <QColor>
#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>

class QFontMetrics;
class QPainter;

class CTitleWidget : public QWidget
{
    Q_OBJECT

public:
    // Width of the strip the title picture is tiled into.
    static constexpr int kTitlePixmapWidth = 34;

    // What PaintText draws: the text, the rectangle and the drawing flags.
    struct TextLayout
    {
        QString text;
        QRect rect;
        int flags = 0;
    };

    explicit CTitleWidget(QWidget* parent = nullptr);
    ~CTitleWidget() override;

    void SetTitle(const QString& title);
    QString GetTitle() const { return m_strTitle; }
    // Only the low 8 bits are kept.
    void SetAlignment(Qt::Alignment alignment);
    Qt::Alignment GetAlignment() const { return Qt::Alignment(m_byAlignment); }

    void SetTitlePixmap(const QPixmap& pixmap) { m_titlePixmap = pixmap; }
    void SetBackgroundPixmap(const QPixmap& pixmap) { m_backgroundPixmap = pixmap; }
    void SetBackgroundColor(const QColor& color) { m_backgroundColor = color; }
    void SetTextColor(const QColor& color) { m_textColor = color; }
    QColor TextColor() const { return m_textColor; }

    void SetTextMargins(int left, int top, int right, int bottom);
    void SetTextMargins(const QMargins& margins);
    // Null pointers are skipped.
    void GetTextMargins(int* left, int* top, int* right, int* bottom) const;
    QMargins TextMargins() const;

    // Draws the title picture into the strip at the left.
    void PaintTitle(QPainter* painter);

    // The text to draw into the contents rectangle with these metrics: elided when it is wider than
    // the room between the margins, shortened with dots when a centred title would run into the
    // right margin.
    TextLayout LayoutText(const QFontMetrics& metrics, const QRect& contents) const;

protected:
    void paintEvent(QPaintEvent* event) override;

    virtual void PaintText(QPainter* painter, const QRect& rect);
    virtual void PaintBackground(QPainter* painter);

private:
    QString m_strTitle;
    uint8_t m_byAlignment;
    QPixmap m_titlePixmap;
    QPixmap m_backgroundPixmap;
    QColor m_backgroundColor;
    QColor m_textColor;
    int16_t m_nLeftMargin = 0;
    int16_t m_nTopMargin = 0;
    int16_t m_nRightMargin = 0;
    int16_t m_nBottomMargin = 0;
};

/*
 * Draws the thumbnail strip into m_buffer and lets paintEvent merely copy it, so a change shows
 * only after RepaintPixmap. The scroll position is kept as the pixels hidden at the left and at
 * the right; the two Move slots shift pixels from one to the other. resizeEvent works out the
 * hidden part from the strip width that AddPhoto adds up. A press records its x, and RepaintPixmap
 * finds the thumbnail there, frames it and places the caption.
 */
#include "PhotoBrowser.h"

#include <QBitmap>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

#include "PushButton.h"
#include "UiHelper.h"
#include "UiPalette.h"

namespace {
const char* const kCameraImage = ":/images/MainView/Preview/Switchcamera.png";
constexpr int kCaptionTextLeft = 35;
}  // namespace

// ---- CTransparentLabel ----

CTransparentLabel::CTransparentLabel(QWidget* parent) : QLabel(parent, Qt::FramelessWindowHint | Qt::Dialog) {}

// Shared by painting and masking so that both cover the same pixels. Qt::color1 as the text colour
// selects the mask, where the picture becomes a filled rectangle of its size.
void CTransparentLabel::PaintContents(QPainter* painter, const QColor& textColour)
{
    const QPixmap image = qKestrel::QStringCovertPixmap(kCameraImage);
    if (textColour == Qt::color1)
    {
        painter->fillRect(QRect(QPoint(0, 0), image.size()), Qt::color1);
    }
    else
    {
        painter->drawPixmap(0, 0, image);
    }
    painter->setPen(textColour);
    painter->setFont(font());
    painter->drawText(QRect(kCaptionTextLeft, 0, width() - kCaptionTextLeft, height()), int(alignment()), text());
}

void CTransparentLabel::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter painter(this);
    PaintContents(&painter, QColor(88, 166, 220));
}

void CTransparentLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    QBitmap mask(size());
    // Pixels left at color0 are cut out of the window, those drawn in color1 stay visible.
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    PaintContents(&painter, Qt::color1);
    // The painter must let go of the bitmap before setMask uses it.
    painter.end();
    setMask(mask);
}

// ---- CPhotoBrowser ----

CPhotoBrowser::CPhotoBrowser(QWidget* parent) : QFrame(parent)
{
    setFixedHeight(43);
    m_pCaption = new CTransparentLabel(this);
    m_pCaption->setAlignment(Qt::AlignCenter);
    QFont captionFont(font().family(), 10);
    m_pCaption->setFont(captionFont);
    m_pLeftButton = new CPushButton(this);
    m_pLeftButton->setFixedSize(kButtonWidth, 42);
    m_pLeftButton->move(0, 2);
    m_pLeftButton->setStyleSheet(
        QStringLiteral("QPushButton{image:url(:/images/public/PhotoBrowser/Photo-left-btn.png); border: none;"
                       "border-radius: 0px; background: #3a4046; padding: 0px;}"
                       "QPushButton:hover{image:url(:/images/public/PhotoBrowser/Photo-left-btn_hover.png);"
                       "background: #4d5359;}"));
    m_pRightButton = new CPushButton(this);
    m_pRightButton->setFixedSize(kButtonWidth, 42);
    m_pRightButton->setStyleSheet(
        QStringLiteral("QPushButton{image:url(:/images/public/PhotoBrowser/Photo-right-btn.png); border: none;"
                       "border-radius: 0px; background: #3a4046; padding: 0px;}"
                       "QPushButton:hover{image:url(:/images/public/PhotoBrowser/Photo-right-btn_hover.png);"
                       "background: #4d5359;}"));
    connect(m_pLeftButton, &QPushButton::clicked, this, &CPhotoBrowser::MoveLeft);
    connect(m_pRightButton, &QPushButton::clicked, this, &CPhotoBrowser::MoveRight);
}

void CPhotoBrowser::AddPhoto(QPixmap& photo)
{
    m_listPhotos.append(photo.scaled(kThumbWidth, kThumbHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // The step is the 56 pixel thumbnail plus the 3 pixel gap that RepaintPixmap leaves; three
    // photos make 177.
    m_nStripWidth += kThumbStep;
}

void CPhotoBrowser::Clear()
{
    m_listPhotos.clear();
}

void CPhotoBrowser::SetLabelText(const QString& text)
{
    m_pCaption->setText(text);
}

void CPhotoBrowser::RepaintPixmap()
{
    const int w = width();
    const int h = height();
    // An empty size would give a null pixmap, on which no painter can start.
    if (w <= 0 || h <= 0)
    {
        return;
    }
    m_buffer = QPixmap(size());
    m_buffer.fill(Qt::transparent);
    QPainter painter(&m_buffer);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    // The strip: one dark band.
    QLinearGradient band(0, 0, 0, 43);
    band.setColorAt(0, QColor::fromRgba(qKestrel::Palette::kBarFace));
    band.setColorAt(1, QColor::fromRgba(qKestrel::Palette::kBarDark));
    painter.fillRect(QRect(0, 0, w, 43), band);

    // Keeps scrolled thumbnails from being drawn under the buttons. The corners are inclusive, so
    // w - 28 is the last column before the right button at w - 27.
    painter.setClipRect(QRect(QPoint(kButtonWidth, 0), QPoint(w - 28, 42)));
    // With 59 pixels hidden the first thumbnail starts at 27 - 59 = -32 and is clipped away, and
    // the second starts at 27.
    int x = kButtonWidth - m_nHiddenLeft;
    for (const QPixmap& photo : m_listPhotos)
    {
        painter.drawPixmap(x, 3, photo);
        // The gap between thumbnails is wider than the one extra pixel this test takes in, so at
        // most one matches.
        if (x <= m_nPressedX && m_nPressedX <= x + photo.width())
        {
            painter.save();
            painter.setPen(QPen(QBrush(Qt::yellow), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRect(QPoint(x, 3), QPoint(x + photo.width() - 1, photo.height() + 2)));
            painter.restore();
            // The caption is a window of its own and needs global coordinates; 40 + 7 puts it 4
            // pixels below the 43 pixel strip.
            m_pCaption->move(mapToGlobal(QPoint(x, photo.height() + 7)));
        }
        x += photo.width() + 3;
    }
    painter.end();
    update();
}

void CPhotoBrowser::MoveLeft()
{
    if (m_nHiddenLeft == 0)
    {
        return;
    }
    // The last step may be shorter: 100 hidden pixels go in steps of 59 and 41.
    const int step = std::min(m_nHiddenLeft, kThumbStep);
    m_nHiddenLeft -= step;
    m_nHiddenRight += step;
    // The pressed position travels with the thumbnails, so the frame stays on the same picture.
    m_nPressedX += step;
    RepaintPixmap();
}

void CPhotoBrowser::MoveRight()
{
    if (m_nHiddenRight == 0)
    {
        return;
    }
    const int step = std::min(m_nHiddenRight, kThumbStep);
    m_nHiddenRight -= step;
    m_nHiddenLeft += step;
    // Moves the other way than in MoveLeft, because the pictures now slide to the left.
    m_nPressedX -= step;
    RepaintPixmap();
}

void CPhotoBrowser::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int w = event->size().width();
    m_pRightButton->move(w - kButtonWidth, 2);
    m_nViewWidth = w - 2 * kButtonWidth;
    const QSize old = event->oldSize();
    // The first resize carries an invalid old size; it counts as no growth and takes the branch
    // that computes the hidden part afresh.
    const int grown = old.isValid() ? w - old.width() : 0;
    if (old.isValid() && grown > 0)
    {
        // New width first uncovers pixels at the right, and what remains uncovers the left. With
        // 100 hidden left, 30 hidden right and 100 gained, the right ends at 0 and the left at 30.
        m_nHiddenRight -= grown;
        if (m_nHiddenRight < 0)
        {
            m_nHiddenLeft = std::max(0, m_nHiddenLeft + m_nHiddenRight);
            m_nHiddenRight = 0;
        }
    }
    else if (m_nStripWidth > m_nHiddenLeft + m_nViewWidth)
    {
        // A strip of 590 in a view of 346 with nothing hidden at the left leaves 244 hidden at the
        // right.
        m_nHiddenRight = m_nStripWidth - m_nViewWidth - m_nHiddenLeft;
    }
    RepaintPixmap();
}

void CPhotoBrowser::mousePressEvent(QMouseEvent* event)
{
    // Set before the repaint, which uses it to choose the framed thumbnail and move the caption.
    m_nPressedX = event->pos().x();
    m_pCaption->show();
    RepaintPixmap();
}

void CPhotoBrowser::mouseReleaseEvent(QMouseEvent* event)
{
    (void)event;
    m_pCaption->hide();
}

void CPhotoBrowser::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_buffer);
}

/*
 * Two frames that show a time bar, one with a camera name and one with scrollable rows. Both
 * render in two stages: RepaintPixmap computes the plot geometry and draws background and series
 * into a pixmap, then update() leads to paintEvent, which copies the pixmap and adds the middle
 * line and time text on top. Resizing, custom events and, in the second frame, scrolling start the
 * first stage; an ordinary repaint runs only the second. The buttons change nothing here: they are
 * passed on as signals for the owner to act upon.
 */
#include "ChartView.h"

#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextOption>

#include "ChartSeriesKinds.h"
#include "PushButton.h"

namespace {
const char kZoomStyle[] =
    "QPushButton{border: none; background: transparent; border-radius: 3px;}"
    "QPushButton:hover{background: rgba(255, 255, 255, 40);}"
    "QPushButton:pressed{background: rgba(0, 0, 0, 90);}";
// The move buttons: a dark face with the arrow glyph.
const char kMoveStyle[] =
    "QPushButton{border: 1px solid #1b1e20; border-radius: 3px; background: #3a4046; padding: 0px; image: url(%1);}"
    "QPushButton:hover{background: #4d5359;}"
    "QPushButton:pressed{background: #2a2e32;}";

// A sample of full length gives a text box of fixed size, so the time does not shift sideways as
// its digits change. The constructors measure it once, in the font the widget has then.
QRect FullDateTimeRect(const QWidget* widget)
{
    return widget->fontMetrics().boundingRect(QRect(), Qt::AlignLeft, QStringLiteral("2010-07-29 00:00:00"));
}

CDelayButton* MakeMoveButton(QWidget* parent)
{
    auto* button = new CDelayButton(parent);
    // Holding the button repeats its pressed signal, which is what makes the bar keep moving.
    button->setAutoRepeat(true);
    button->setFixedSize(19, 19);
    return button;
}

CPushButton* MakeZoomButton(QWidget* parent, const QSize& size)
{
    auto* button = new CPushButton(parent);
    button->setAutoRepeat(true);
    button->setFixedSize(size);
    return button;
}
}  // namespace

CChartView::CChartView(QWidget* parent) : QFrame(parent)
{
    // Delivers mouse moves without a button held down.
    setAttribute(Qt::WA_MouseTracking);

    m_pMoveLeftBtn = MakeMoveButton(this);
    m_pMoveLeftBtn->setObjectName(QStringLiteral("m_pMoveLeftBtn"));
    m_pMoveLeftBtn->setStyleSheet(
        QString::fromLatin1(kMoveStyle).arg(QStringLiteral(":/images/public/Timeslider/move-left.png")));
    m_pMoveLeftBtn->move(3, 19);
    // Children appear together with their parent unless hidden explicitly, so the buttons stay
    // away until ShowMaxsize.
    m_pMoveLeftBtn->hide();

    m_pMoveRightBtn = MakeMoveButton(this);
    m_pMoveRightBtn->setObjectName(QStringLiteral("m_pMoveRightBtn"));
    m_pMoveRightBtn->setStyleSheet(
        QString::fromLatin1(kMoveStyle).arg(QStringLiteral(":/images/public/Timeslider/move-right.png")));
    m_pMoveRightBtn->hide();

    m_pZoomInBtn = MakeZoomButton(this, QSize(32, 26));
    m_pZoomInBtn->setIconSize(QSize(32, 26));
    m_pZoomInBtn->setObjectName(QStringLiteral("m_pZoomInBtn"));
    m_pZoomInBtn->setIcon(QIcon(QStringLiteral(":/images/public/Timeslider/zoomin.png")));
    m_pZoomInBtn->hide();

    m_pZoomOutBtn = MakeZoomButton(this, QSize(32, 26));
    m_pZoomOutBtn->setIconSize(QSize(32, 26));
    m_pZoomOutBtn->setObjectName(QStringLiteral("m_pZoomOutBtn"));
    m_pZoomOutBtn->setIcon(QIcon(QStringLiteral(":/images/public/Timeslider/zoomout.png")));
    m_pZoomOutBtn->hide();

    m_pZoomInBtn->setStyleSheet(QString::fromLatin1(kZoomStyle));
    m_pZoomOutBtn->setStyleSheet(QString::fromLatin1(kZoomStyle));

    // Connected to pressed and not to clicked, so the action starts on button down and repeats
    // while it is held.
    connect(m_pZoomInBtn, &QPushButton::pressed, this, &CChartView::SignalZoomIn);
    connect(m_pZoomOutBtn, &QPushButton::pressed, this, &CChartView::SignalZoomOut);
    connect(m_pMoveRightBtn, &QPushButton::pressed, this, &CChartView::SignalMoveRight);
    connect(m_pMoveLeftBtn, &QPushButton::pressed, this, &CChartView::SignalMoveLeft);
    connect(m_pMoveRightBtn, &CDelayButton::SignalDelayRelease, this, &CChartView::SignalDelayRelease);
    connect(m_pMoveLeftBtn, &CDelayButton::SignalDelayRelease, this, &CChartView::SignalDelayRelease);

    const QPixmap texture(QStringLiteral(":/images/public/Timeslider/timeslider_Background.png"));
    // Scaling a null pixmap makes Qt print a warning, so a picture that failed to load is passed
    // on unscaled.
    m_backgroundBrush = QBrush(
        texture.isNull() ? texture : texture.scaled(texture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_timeTextRect = FullDateTimeRect(this);
}

CChartView::~CChartView() = default;

// Widens the right margin to make room for three buttons. The plot takes up the new margins at the
// next RepaintPixmap, and the buttons move at the next resizeEvent; neither is started here.
void CChartView::ShowMaxsize()
{
    m_nLeftMargin = 24;
    m_nRightMargin = 100;
    m_pMoveLeftBtn->show();
    m_pMoveRightBtn->show();
    m_pZoomInBtn->show();
    m_pZoomOutBtn->show();
}

void CChartView::ShowNormalSize()
{
    m_nLeftMargin = 24;
    m_nRightMargin = 8;
    m_pMoveLeftBtn->hide();
    m_pMoveRightBtn->hide();
    m_pZoomInBtn->hide();
    m_pZoomOutBtn->hide();
}

void CChartView::RepaintPixmap()
{
    const int w = width();
    const int h = height();
    // A painter cannot be opened on an empty pixmap; the old buffer is kept until the widget has a
    // size.
    if (w <= 0 || h <= 0)
    {
        return;
    }
    m_buffer = QPixmap(w, h);
    // Set before drawing, because the series read the plot size from the panel. A width of 600
    // with margins 24 and 100 gives a plot of 476 pixels, from 24 to 499.
    m_nPlotWidth = w - m_nLeftMargin - m_nRightMargin;
    m_nPlotHeight = h;
    m_plotRect = QRect(QPoint(m_nLeftMargin, 0), QPoint(m_nLeftMargin + m_nPlotWidth - 1, h - 1));

    QPainter painter(&m_buffer);
    // A painter on a pixmap starts with default settings, so the widget's font and colours are
    // handed over.
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.setBrush(palette().brush(backgroundRole()));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundBrush);
    // A new pixmap has undefined content, so the background must cover all of it before the series
    // are drawn.
    painter.drawRect(0, 0, w, h);
    painter.restore();
    Draw(&painter);
    update();
}

void CChartView::Draw(QPainter* painter)
{
    CAxisPanel::Draw(painter);
}

void CChartView::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int w = width();
    // Each button is placed from the one before, so the order matters. At width 600 and right
    // margin 100 they start at 502, 524 and 559, and the last ends before 591.
    m_pMoveRightBtn->move(w - m_nRightMargin + 2, 19);
    m_pZoomOutBtn->move(m_pMoveRightBtn->x() + m_pMoveRightBtn->width() + 3, 17);
    m_pZoomInBtn->move(m_pZoomOutBtn->x() + m_pZoomOutBtn->width() + 3, 17);
    RepaintPixmap();
}

// Name, line and time are drawn on the widget and not into the buffer, so a change to them needs
// only update() and no new rendering.
void CChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_buffer);

    painter.save();
    QFont nameFont;
    nameFont.setPointSize(14);
    painter.setFont(nameFont);
    painter.drawText(QPoint(m_nLeftMargin, 16), m_cameraName);
    painter.restore();

    painter.setPen(QPen(QBrush(Qt::yellow), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The middle of the plot, not of the widget, as the margins differ: a plot from 24 to 499
    // gives 261.
    const int x = (m_plotRect.left() + m_plotRect.right()) / 2;
    painter.drawLine(x, 0, x, m_nPlotHeight);

    painter.setPen(Qt::white);
    QRect textRect = m_timeTextRect;
    textRect.moveCenter(QPoint(x, 5));
    painter.drawText(QRectF(textRect), m_midText, QTextOption());
}

void CChartView::customEvent(QEvent*)
{
    // Each queued event renders the buffer again, while Qt merges the update() calls that follow
    // into fewer paints.
    RepaintPixmap();
}

CMultiChartView::CMultiChartView(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_MouseTracking);

    m_pMoveLeftBtn = MakeMoveButton(this);
    m_pMoveLeftBtn->setIcon(QIcon(QStringLiteral(":/images/public/Timeslider/MultiMoveLeft.png")));
    m_pMoveLeftBtn->move(77, 4);
    m_pMoveRightBtn = MakeMoveButton(this);
    m_pMoveRightBtn->setIcon(QIcon(QStringLiteral(":/images/public/Timeslider/MultiMoveRight.png")));
    m_pZoomInBtn = MakeZoomButton(this, QSize(19, 19));
    m_pZoomInBtn->setIcon(QIcon(QStringLiteral(":/images/public/Timeslider/MultiZoomin.png")));
    m_pZoomOutBtn = MakeZoomButton(this, QSize(19, 19));
    m_pZoomOutBtn->setIcon(QIcon(QStringLiteral(":/images/public/Timeslider/MultiZoomout.png")));

    connect(m_pZoomInBtn, &QPushButton::pressed, this, &CMultiChartView::SignalZoomIn);
    connect(m_pZoomOutBtn, &QPushButton::pressed, this, &CMultiChartView::SignalZoomOut);
    connect(m_pMoveRightBtn, &QPushButton::pressed, this, &CMultiChartView::SignalMoveRight);
    connect(m_pMoveLeftBtn, &QPushButton::pressed, this, &CMultiChartView::SignalMoveLeft);
    connect(m_pMoveRightBtn, &CDelayButton::SignalDelayRelease, this, &CMultiChartView::SignalDelayRelease);
    connect(m_pMoveLeftBtn, &CDelayButton::SignalDelayRelease, this, &CMultiChartView::SignalDelayRelease);
    // Here clicked raises SignalDelayRelease too, and auto-repeat emits clicked at each repeat, so
    // receivers must cope with getting it several times during one hold.
    connect(m_pMoveRightBtn, &QPushButton::clicked, this, &CMultiChartView::SignalDelayRelease);
    connect(m_pMoveLeftBtn, &QPushButton::clicked, this, &CMultiChartView::SignalDelayRelease);

    m_pScrollBar = new QScrollBar(Qt::Vertical, this);
    m_pScrollBar->setSingleStep(kRowHeight);
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, &CMultiChartView::OnSlotValueChanged);
    m_pScrollBar->hide();

    m_timeTextRect = FullDateTimeRect(this);
}

CMultiChartView::~CMultiChartView() = default;

// The bar scrolls by the rows beyond four: 6 rows give a range of 2 row heights, 4 or fewer give
// 0.
void CMultiChartView::SetChartCount(int count)
{
    m_nChartCount = count;
    // Returns to the first row. This repaints through OnSlotValueChanged only if the value was not
    // 0 already.
    m_pScrollBar->setValue(0);
    // The range is set for every count: a bar too short for four rows may still show the scroll
    // bar, and must not scroll past the last row.
    m_pScrollBar->setRange(0, qMax(0, count * kRowHeight - 4 * kRowHeight));
    // Decides by count alone; the next resizeEvent decides again by the actual height.
    if (count < 5)
    {
        m_pScrollBar->hide();
    }
    else
    {
        m_pScrollBar->show();
    }
}

void CMultiChartView::OnSlotValueChanged(int value)
{
    // The window slides without changing its span: a value of 50 shows 50 to 174. Series mapped
    // through this axis move with it, hence the new rendering.
    m_verticalAxis.SetMinMax(value, value + 124);
    RepaintPixmap();
}

void CMultiChartView::RepaintPixmap()
{
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
    {
        return;
    }
    m_buffer = QPixmap(w, h);
    m_plotRect = QRect(QPoint(112, 0), QPoint(w - 102, h - 1));
    // The same width as the rectangle above, whose corners are inclusive: at 800 the plot runs
    // from 112 to 698, which is 587 pixels.
    m_nPlotWidth = w - 213;
    m_nPlotHeight = h;

    QPainter painter(&m_buffer);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.setBrush(palette().brush(backgroundRole()));
    DrawBackground(&painter);
    // The hour labels leave out those the current time covers.
    if (auto* axis = static_cast<CAxisSeries*>(GetSeries(CChartSeries::SERIES_AXIS)))
    {
        // Must be set after m_plotRect, which it is computed from, and before Draw, where the axis
        // reads it. The labels live in the buffer, so a time text that appears or disappears
        // affects them only at the next rendering.
        axis->m_keepClear = MidTextRect();
    }
    Draw(&painter);
    update();
}

// Has to give the same place as paintEvent, which computes it separately; a change to one must be
// made in the other. It is the box of a full date and time, even if the current text is shorter.
QRect CMultiChartView::MidTextRect() const
{
    if (m_midText.isEmpty())
    {
        return QRect();
    }
    QRect textRect = m_timeTextRect;
    textRect.moveCenter(QPoint((m_plotRect.left() + m_plotRect.right()) / 2, 5));
    return textRect;
}

void CMultiChartView::DrawBackground(QPainter* painter)
{
    // Leaves the painter without a pen and with this brush, replacing the palette colours set just
    // before.
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(QColor(31, 29, 30)));
    painter->drawRect(0, 0, width(), height());
}

void CMultiChartView::Draw(QPainter* painter)
{
    CAxisPanel::Draw(painter);
}

void CMultiChartView::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_pMoveRightBtn->move(w - 86, 4);
    m_pZoomOutBtn->move(w - 61, 4);
    m_pZoomInBtn->move(w - 36, 4);
    // Corners are inclusive, so the scroll bar is 13 pixels wide and begins below the header band.
    m_pScrollBar->setGeometry(QRect(QPoint(w - 13, 28), QPoint(w - 1, h - 1)));
    // Overrides the choice made by SetChartCount: a low bar shows the scroll bar even for few
    // rows. The scroll range stays as it was set there.
    m_pScrollBar->setVisible(m_nChartCount * kRowHeight + 26 > h);
    RepaintPixmap();
}

void CMultiChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_buffer);
    painter.setPen(QColor(213, 59, 57));
    const int x = (m_plotRect.left() + m_plotRect.right()) / 2;
    // The line below starts under this box, so the play head keeps its length even when the time
    // text is empty.
    QRect textRect = m_timeTextRect;
    textRect.moveCenter(QPoint(x, 5));
    painter.drawText(QRectF(textRect), m_midText, QTextOption());
    // The play head: the time of the red text, under it across the rows.
    painter.drawLine(x, textRect.bottom() + 1, x, height() - 1);
}

void CMultiChartView::customEvent(QEvent*)
{
    RepaintPixmap();
}

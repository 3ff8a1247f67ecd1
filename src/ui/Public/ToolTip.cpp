/*
 * Keeps a single tip window, reached through CToolLabel::instance, and drives it from the static
 * CToolTip calls. ShowText reuses the window while it is visible and otherwise builds a new one,
 * whose constructor deletes the old. Two timers end a tip: a short one started when the pointer
 * leaves, and a long one that limits its life. Both lead to hideTipImmediately, as does a window
 * being activated or deactivated. The palette is kept outside the window, so it outlasts each tip.
 */
#include "ToolTip.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QTextDocument>
#include <QTimerEvent>

#include <algorithm>

#include "UiHelper.h"

namespace {
// Built on first use rather than at program load, when no application object exists yet.
QPalette& TipPalette()
{
    static QPalette palette;
    return palette;
}
}  // namespace

CToolLabel* CToolLabel::instance = nullptr;

CToolLabel::CToolLabel(const QString& text, QWidget* w) : QLabel(w, Qt::ToolTip)
{
    // The old tip's destructor clears the pointer, so it must run before the new tip is stored.
    // Deleting a tip that already waits on deleteLater is fine, as Qt drops its pending events.
    delete instance;
    instance = this;

    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(CToolTip::palette());
    ensurePolished();
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setFrameStyle(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft);
    setIndent(1);
    // On the application the filter sees the events of every object in the GUI thread, so leaving
    // any widget starts the hide delay. Qt removes the filter when the tip is destroyed.
    qApp->installEventFilter(this);
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
    setMouseTracking(true);
    // Comes last because it sizes the window from sizeHint, which depends on the font, margin and
    // indent set above.
    reuseTip(text);
}

CToolLabel::~CToolLabel()
{
    if (instance == this)
    {
        instance = nullptr;
    }
}

void CToolLabel::reuseTip(const QString& text)
{
    // Only rich text is wrapped; plain text keeps the line breaks it came with.
    setWordWrap(Qt::mightBeRichText(text));
    setText(text);
    const QFontMetrics metrics(font());
    QSize extra(1, 0);
    if (metrics.descent() == 2 && metrics.ascent() > 10)
    {
        extra.setHeight(1);
    }
    resize(sizeHint() + extra);
    restartExpireTimer();
}

void CToolLabel::restartExpireTimer()
{
    const int length = int(text().size());
    // Eight seconds, plus 40 ms for each character beyond 100: a text of 250 characters stays for
    // 8000 + 40 * 150 = 14000 ms. Stopping the hide timer below lets new text rescue a tip that
    // was about to close.
    m_nExpireInterval = 8000 + 40 * std::max(0, length - 100);
    m_expireTimer.start(m_nExpireInterval, this);
    m_hideTimer.stop();
}

void CToolLabel::hideTip()
{
    // A running delay is not restarted, so a stream of Leave events cannot keep putting off the
    // close.
    if (!m_hideTimer.isActive())
    {
        m_hideTimer.start(kHideDelayMs, this);
    }
}

void CToolLabel::hideTipImmediately()
{
    close();
    // Deferred because this runs inside the tip's own event filter and timer handler. Until the
    // deletion, instance still points to the closed tip, which is why callers also test isVisible.
    deleteLater();
}

void CToolLabel::setTipRect(QWidget* w, const QRect& r)
{
    if (!m_rect.isNull() && w == nullptr)
    {
        qWarning("CToolTip::setTipRect: Cannot pass null widget if rect is set");
        return;
    }
    m_pWidget = w;
    m_rect = r;
}

// False means the tip on screen still serves: ShowText then neither moves it nor restarts its
// timers. With a rectangle set, leaving it counts as a change even when the text and widget are
// the same.
bool CToolLabel::tipChanged(const QPoint& localPos, const QString& text, QObject* o)
{
    if (text != this->text() || o != m_pWidget)
    {
        return true;
    }
    if (m_rect.isNull())
    {
        return false;
    }
    return !m_rect.contains(localPos);
}

int CToolLabel::getTipScreen(const QPoint& globalPos, QWidget*)
{
    return qKestrel::GetScreenNumber(qKestrel::GetScreenGeometries(), globalPos);
}

void CToolLabel::placeTip(const QPoint& globalPos, QWidget* w)
{
    const QList<qKestrel::ScreenGeometry> screens = qKestrel::GetScreenGeometries();
    // Below and right of the pointer. On a 1920 x 1080 screen, a 200 x 50 tip for the point (1900,
    // 1060) starts at (1902, 1076) and overflows both ways, so it flips to (1698, 1002), left of
    // and above the pointer.
    QPoint p = globalPos + QPoint(2, 16);
    if (!screens.isEmpty())
    {
        const QRect screen = screens[getTipScreen(globalPos, w)].available;
        const int right = screen.x() + screen.width();
        const int bottom = screen.y() + screen.height();
        if (p.x() + width() > right)
        {
            p.rx() -= 4 + width();
        }
        if (p.y() + height() > bottom)
        {
            p.ry() -= 24 + height();
        }
        // Clamps what the flips left outside. The order settles oversized tips: the left edge wins
        // over the right, and the bottom edge over the top.
        if (p.y() < screen.y())
        {
            p.setY(screen.y());
        }
        if (p.x() + width() > right)
        {
            p.setX(right - width());
        }
        if (p.x() < screen.x())
        {
            p.setX(screen.x());
        }
        if (p.y() + height() > bottom)
        {
            p.setY(bottom - height());
        }
    }
    move(p);
}

bool CToolLabel::eventFilter(QObject* o, QEvent* e)
{
    switch (e->type())
    {
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            hideTipImmediately();
            break;
        case QEvent::Leave:
            hideTip();
            break;
        default:
            break;
    }
    return QLabel::eventFilter(o, e);
}

void CToolLabel::timerEvent(QTimerEvent* e)
{
    if (e->timerId() == m_hideTimer.timerId() || e->timerId() == m_expireTimer.timerId())
    {
        // A QBasicTimer repeats until stopped, so both are stopped before the deferred deletion.
        m_hideTimer.stop();
        m_expireTimer.stop();
        hideTipImmediately();
    }
}

void CToolLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (m_rect.isNull())
    {
        return;
    }
    QPoint pos = e->globalPosition().toPoint();
    if (m_pWidget != nullptr)
    {
        // The rectangle is in the widget's coordinates, while the event is in the tip's, hence the
        // way through global ones.
        pos = m_pWidget->mapFromGlobal(pos);
    }
    if (!m_rect.contains(pos) && !m_hideTimer.isActive())
    {
        m_hideTimer.start(kHideDelayMs, this);
    }
    QLabel::mouseMoveEvent(e);
}

void CToolLabel::paintEvent(QPaintEvent* e)
{
    QStylePainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
    // Ended before the base class paints the text, since only one painter may be active on a
    // widget.
    painter.end();
    QLabel::paintEvent(e);
}

void CToolLabel::resizeEvent(QResizeEvent* e)
{
    QStyleHintReturnMask frameMask;
    QStyleOption option;
    option.initFrom(this);
    if (style()->styleHint(QStyle::SH_ToolTip_Mask, &option, this, &frameMask))
    {
        // The mask follows the window's size, so it is fetched again on each resize.
        setMask(frameMask.region);
    }
    QLabel::resizeEvent(e);
}

void CToolTip::showText(const QPoint& globalPos, const QString& text, QWidget* w)
{
    ShowText(globalPos, text, w, QRect(), QStringLiteral("ctooltip_label"));
}

void CToolTip::showText(const QPoint& globalPos, const QString& text, QWidget* w, const QRect& rect)
{
    ShowText(globalPos, text, w, rect, QStringLiteral("ctooltip_label"));
}

void CToolTip::ShowTextUpdatabel(const QPoint& globalPos, const QString& text, QWidget* w)
{
    ShowText(globalPos, text, w, QRect(), QStringLiteral("CTooltipLabel"));
}

void CToolTip::ShowText(const QPoint& globalPos, const QString& text, QWidget* w, const QRect& rect,
                        const QString& objectName)
{
    CToolLabel* tip = CToolLabel::instance;
    if (tip != nullptr && tip->isVisible())
    {
        if (text.isEmpty())
        {
            tip->hideTip();
            return;
        }
        const QPoint localPos = w != nullptr ? w->mapFromGlobal(globalPos) : globalPos;
        if (tip->tipChanged(localPos, text, w))
        {
            // The text goes first, because placeTip needs the new size to keep the tip on the
            // screen.
            tip->reuseTip(text);
            tip->setTipRect(w, rect);
            tip->placeTip(globalPos, w);
        }
        return;
    }
    if (text.isEmpty())
    {
        return;
    }
    tip = new CToolLabel(text, w);
    tip->setTipRect(w, rect);
    tip->placeTip(globalPos, w);
    tip->setObjectName(objectName);
    tip->show();
}

void CToolTip::HideTipImmediately()
{
    if (CToolLabel::instance != nullptr && CToolLabel::instance->isVisible())
    {
        CToolLabel::instance->setVisible(false);
    }
}

bool CToolTip::isVisible()
{
    return CToolLabel::instance != nullptr && CToolLabel::instance->isVisible();
}

// Also answers for a hidden tip that is not yet deleted, so the text can be non-empty while
// isVisible is false.
QString CToolTip::text()
{
    return CToolLabel::instance != nullptr ? CToolLabel::instance->text() : QString();
}

QPalette CToolTip::palette()
{
    return TipPalette();
}

void CToolTip::setPalette(const QPalette& palette)
{
    TipPalette() = palette;
    if (CToolLabel::instance != nullptr)
    {
        CToolLabel::instance->setPalette(palette);
    }
}

QFont CToolTip::font()
{
    // Qt looks the font up by class name, so this string and the one in setFont must match the
    // name of the label class.
    return QApplication::font("CToolLabel");
}

void CToolTip::setFont(const QFont& font)
{
    QApplication::setFont(font, "CToolLabel");
}

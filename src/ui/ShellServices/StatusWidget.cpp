/*
 * Shows clock, date and two load bars, and opens the user pop-up on hover or click. A timer drives
 * ShowStatus, which reads the clock and the sampler, stores the two bar levels and repaints;
 * paintEvent draws only from those levels and from the areas resizeEvent computed. Enter, leave
 * and the pop-up's own hide event share the flag m_bWaitForLeave, which keeps a dismissed pop-up
 * from reopening under a resting pointer.
 */
#include "StatusWidget.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include "BusinessInterfaceMgr.h"
#include "StatusFonts.h"
#include "StatusMoreWidget.h"

namespace {
const char* const kLabelSheet = "border: none; padding: 0px; background: transparent; color: rgb(255, 255, 255);";

constexpr QRgb kLitPen = 0xff050601;
constexpr QRgb kLitFill = 0xfff80809;
constexpr QRgb kUnlitPen = 0xff142606;
constexpr QRgb kUnlitFill = 0xff86b742;

QLabel* MakeLabel(QWidget* parent, const char* name, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QLatin1String(kLabelSheet));
    label->setFont(font);
    return label;
}

// The bar beside a caption: its rows, from 2 to 42 pixels right of its right edge.
QRect BarBeside(const QRect& caption)
{
    return QRect(QPoint(caption.right() + 2, caption.top()), QPoint(caption.right() + 42, caption.bottom()));
}

std::unique_ptr<Kestrel::SystemStatusOpr> MakeSampler(std::unique_ptr<Kestrel::ISystemFigures> figures)
{
    return figures != nullptr ? std::make_unique<Kestrel::SystemStatusOpr>(std::move(figures))
                              : std::make_unique<Kestrel::SystemStatusOpr>();
}
}  // namespace

StatusWidget::StatusWidget(QWidget* parent) : StatusWidget(parent, nullptr, Clock()) {}

// A null figures pointer selects the sampler's default source and an empty clock the system time,
// so callers replace only what they need.
StatusWidget::StatusWidget(QWidget* parent, std::unique_ptr<Kestrel::ISystemFigures> figures, Clock clock)
    : CStatusWidgetBase(parent), m_pSampler(MakeSampler(std::move(figures))), m_clock(std::move(clock))
{
    if (!m_clock)
    {
        m_clock = [] { return QDateTime::currentDateTime(); };
    }
    BuildLayout();
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &StatusWidget::ShowStatus);
    // The first timeout comes a full interval later, so the time and date labels stay empty until
    // then.
    m_pTimer->start(kTickMs);
    m_pSampler->BeginWatch();
}

StatusWidget::~StatusWidget()
{
    m_pSampler->EndWatch();
}

void StatusWidget::BuildLayout()
{
    setObjectName(QStringLiteral("StatueWidget"));
    // The style sheet draws the frame of a plain widget only with this attribute.
    setAttribute(Qt::WA_StyledBackground);

    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(14, 6, 8, 6);
    auto* column = new QVBoxLayout();
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 3, 0);

    m_pClockLabel = MakeLabel(this, "m_pTimeLabel", ShellServices::StatusFont(14, QFont::Bold));
    m_pClockLabel->setFixedSize(60, 17);
    m_pDateLabel = MakeLabel(this, "m_pDateLabel", ShellServices::StatusFont(11, QFont::DemiBold));
    m_pDateLabel->setFixedSize(60, 10);
    column->addWidget(m_pClockLabel);
    column->addWidget(m_pDateLabel);
    grid->addLayout(column, 0, 0, 2, 1);

    const QFont captionFont = ShellServices::StatusFont(11, QFont::DemiBold);
    m_pCpuCaption = MakeLabel(this, "m_pCpuLabel", captionFont);
    m_pCpuCaption->setText(tr("CPU"));
    m_pNetCaption = MakeLabel(this, "m_pNetLabel", captionFont);
    m_pNetCaption->setText(tr("Network"));
    for (QLabel* caption : {m_pCpuCaption, m_pNetCaption})
    {
        caption->setFixedWidth(43);
        caption->setLayoutDirection(Qt::RightToLeft);
        // Qt aligns a label's text by the text's own direction, not the widget's: against the bar.
        caption->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    }
    grid->addWidget(m_pCpuCaption, 0, 1);
    grid->addWidget(m_pNetCaption, 1, 1);
    // Reserves the space right of the captions where paintEvent draws the bars, which are not
    // widgets.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 2, 2, 1);

    m_pMoreWidget = new StatusMoreWidget(this);
    m_pMoreWidget->hide();
    m_pMoreWidget->installEventFilter(this);
}

void StatusWidget::SetMainWindow(QWidget* window)
{
    m_pMainWindow = window;
}

void StatusWidget::StopGetStatus()
{
    // Ends only the sampler's watch: the timer keeps running, so the clock goes on and the sampler
    // is still queried. The destructor then calls EndWatch a second time.
    m_pSampler->EndWatch();
}

// Rounds a percentage up to tenths and limits the result to 0 to 9. 0 gives 9 / 10 = 0, 1 gives 10
// / 10 = 1, 10 gives 19 / 10 = 1 and 11 gives 2; from 91 upwards the result stays 9.
int StatusWidget::LevelOf(int percent)
{
    // Widened before adding, so a percent near the int maximum cannot overflow.
    const long long value = static_cast<long long>(percent) + 9;
    if (value <= -10)
    {
        return 0;
    }
    if (value >= 100)
    {
        return 9;
    }
    return static_cast<int>(value / 10);
}

void StatusWidget::ShowStatus()
{
    // Read once, so time and date belong to the same instant even at midnight.
    const QDateTime now = m_clock();
    m_pClockLabel->setText(now.time().toString(QStringLiteral("hh:mm:ss")));
    m_pDateLabel->setText(now.date().toString(QStringLiteral("yyyy-MM-dd")));
    const qint64 day = now.date().toJulianDay();
    // Signals a change of day rather than each tick; a clock set back to an earlier day counts
    // too.
    if (day != m_nLastDay)
    {
        m_nLastDay = day;
        emit SignalCurrentDateChange(now.date());
    }
    m_nCpuLevel = LevelOf(m_pSampler->GetCPUUsage());
    m_nNetLevel = LevelOf(m_pSampler->GetNetUsage());
    if (IsMemoryShort(m_pSampler->GetMemUsage(), m_memoryLimit))
    {
        emit SignalMemNotEnough();
        CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance->ShowInfoAtRightBottomANDAddEvent(
            QCoreApplication::translate("QObject", "System resource not enough, all preview will stopped."), this);
    }
    repaint();
}

void StatusWidget::OnBtnDetailClick()
{
    if (m_pMoreWidget->isVisible())
    {
        m_pMoreWidget->hide();
        return;
    }
    ShowMoreWidget();
}

void StatusWidget::ShowMoreWidget()
{
    // Filled before it is shown, so it opens with current values; placing comes last because it
    // reads the pop-up's width.
    m_pMoreWidget->InitUser();
    m_pMoreWidget->show();
    PlaceMoreWidget();
}

void StatusWidget::PlaceMoreWidget()
{
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    // Right edge one pixel inside the bar's, top row on the bar's last row. A bar at (100, 50) of
    // 200 by 40 with a pop-up 120 wide gives (179, 89).
    m_pMoreWidget->move(topLeft.x() + width() - m_pMoreWidget->width() - 1, topLeft.y() + height() - 1);
}

void StatusWidget::paintEvent(QPaintEvent* event)
{
    (void)event;
    QPainter painter(this);
    const auto drawSegments = [&painter](const QRect& area, int from, int to, QRgb pen, QRgb fill) {
        // Integer division: pixels left over stay unpainted at the right end of the bar.
        const int width = (area.right() - area.left() + 1) / kSegments;
        painter.setPen(QColor::fromRgba(pen));
        painter.setBrush(QColor::fromRgba(fill));
        for (int i = from; i < to; ++i)
        {
            const int left = area.left() + i * width;
            // The outline reaches one pixel past the rectangle, so neighbouring segments share a
            // border column.
            painter.drawRect(QRect(QPoint(left, area.top() + 3), QPoint(left + width - 1, area.bottom() - 3)));
        }
    };
    // Level 3 lights segments 0 to 2 and leaves the rest, from 3 on, to the unlit calls; level 0
    // makes this range empty.
    drawSegments(m_cpuBarArea, 0, m_nCpuLevel, kLitPen, kLitFill);
    drawSegments(m_netBarArea, 0, m_nNetLevel, kLitPen, kLitFill);
    drawSegments(m_cpuBarArea, m_nCpuLevel, kSegments, kUnlitPen, kUnlitFill);
    drawSegments(m_netBarArea, m_nNetLevel, kSegments, kUnlitPen, kUnlitFill);
}

void StatusWidget::resizeEvent(QResizeEvent* event)
{
    (void)event;
    m_cpuCaptionRect = m_pCpuCaption->geometry();
    m_netCaptionRect = m_pNetCaption->geometry();
    // Recomputed here because the painted bars have no layout of their own and must follow their
    // captions.
    m_cpuBarArea = BarBeside(m_cpuCaptionRect);
    m_netBarArea = BarBeside(m_netCaptionRect);
}

void StatusWidget::enterEvent(QEnterEvent* event)
{
    (void)event;
    if (m_pMoreWidget->isVisible())
    {
        return;
    }
    if (m_pMainWindow != nullptr && m_pMainWindow->isMinimized())
    {
        return;
    }
    // The pop-up was dismissed with the pointer still on the bar, so it must leave once before
    // hovering opens it again.
    if (m_bWaitForLeave)
    {
        return;
    }
    ShowMoreWidget();
}

void StatusWidget::leaveEvent(QEvent* event)
{
    (void)event;
    m_bWaitForLeave = false;
    if (m_pMoreWidget->isVisible())
    {
        m_pMoreWidget->hide();
    }
}

bool StatusWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pMoreWidget && event->type() == QEvent::Hide)
    {
        // Hiding the pop-up under a resting pointer can bring a new enter event, which would
        // reopen it at once. With the pointer outside the bar the flag becomes false and the next
        // hover works.
        m_bWaitForLeave = rect().contains(mapFromGlobal(QCursor::pos()));
    }
    return CStatusWidgetBase::eventFilter(watched, event);
}

#include "CalendarLabel.h"

#include "CalendarWidget.h"

#include <QDateTime>
#include <QPainter>
#include <QTimer>

CCalendarLabel::CCalendarLabel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setLocale(qKestrel::CalendarLocale());
    m_date = QDate::currentDate();
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CCalendarLabel::updateDate);
    m_background = QPixmap(QStringLiteral(":/images/public/calendar-background.png"));
    setFixedSize(100, 50);
    m_pCalendar = new CCalendarWidget(this);
    m_pCalendar->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    connect(m_pCalendar, &CCalendarWidget::LeaveCalendar, this, &CCalendarLabel::HideCalender);
    connect(m_pCalendar, &CCalendarWidget::SignalDateChanged, this, &CCalendarLabel::setDate);
    connect(m_pCalendar, &CCalendarWidget::clicked, this, &CCalendarLabel::clicked);
}

CCalendarLabel::~CCalendarLabel()
{
    m_pTimer->stop();
    delete m_pTimer;
}

void CCalendarLabel::setDate(const QDate& date)
{
    m_date = date;
    RefreshPixmap();
}

void CCalendarLabel::HideCalender()
{
    m_pCalendar->hide();
}

void CCalendarLabel::updateDate()
{
    if (m_pTimer->isActive())
    {
        m_pTimer->stop();
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime endOfDay(now.date(), QTime(23, 59, 59, 0));
    m_pTimer->start(static_cast<int>(now.msecsTo(endOfDay)) + 2000);
    RefreshPixmap();
}

void CCalendarLabel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int u = (height() - 12) / 6;
    const int v = (width() - 15) / 3;
    m_monthRect = QRect(QPoint(5, 12), QPoint(2 * v + 4, 3 * u + 11));
    m_weekdayRect = QRect(QPoint(5, 3 * u + 12), QPoint(2 * v + 4, 6 * u + 11));
    m_dayRect = QRect(QPoint(2 * v + 10, 9), QPoint(3 * v + 9, 4 * u + 8));
    m_yearRect = QRect(QPoint(2 * v + 10, 4 * u + 9), QPoint(3 * v + 9, 6 * u + 8));
    RefreshPixmap();
}

void CCalendarLabel::RefreshPixmap()
{
    m_pixmap = QPixmap(size());
    m_pixmap.fill(QColor(52, 51, 52));
    QPainter painter(&m_pixmap);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    Draw(&painter);
    painter.end();
    update();
}

void CCalendarLabel::Draw(QPainter* painter)
{
    if (!m_background.isNull())
    {
        painter->drawPixmap(rect(), m_background);
    }
    painter->save();
    QFont bold = painter->font();
    bold.setWeight(QFont::Bold);

    bold.setPointSize(14);
    painter->setFont(bold);
    painter->setPen(QPen(QColor(72, 96, 21), 4));
    painter->drawText(m_monthRect, Qt::AlignCenter, locale().standaloneMonthName(m_date.month(), QLocale::ShortFormat));

    bold.setPointSize(12);
    painter->setFont(bold);
    painter->setPen(Qt::black);
    painter->drawText(m_weekdayRect, Qt::AlignCenter,
                      locale().standaloneDayName(m_date.dayOfWeek(), QLocale::ShortFormat));

    bold.setPointSize(10);
    painter->setFont(bold);
    painter->drawText(m_yearRect, Qt::AlignCenter, QString::number(m_date.year()));

    bold.setPointSize(20);
    painter->setFont(bold);
    painter->drawText(m_dayRect, Qt::AlignCenter, QString::number(m_date.day()));
    painter->restore();
}

void CCalendarLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}

void CCalendarLabel::enterEvent(QEnterEvent* event)
{
    QFrame::enterEvent(event);
    if (!m_bPopup)
    {
        return;
    }
    const QPoint bottomLeft = mapToGlobal(QPoint(0, height() - 1));
    m_pCalendar->move(bottomLeft.x() - 1, bottomLeft.y() - (m_pCalendar->height() - 1));
    m_pCalendar->show();
}

#pragma once
// A 100 x 50 date tile (month, weekday, day, year) with a pop-up calendar over it.
//
// Threads: GUI thread only.

#include <QDate>
#include <QFrame>
#include <QPixmap>
#include <QRect>

class CCalendarWidget;
class QTimer;

class CCalendarLabel : public QFrame
{
    Q_OBJECT

public:
    explicit CCalendarLabel(QWidget* parent = nullptr);
    ~CCalendarLabel() override;

    CCalendarWidget* GetCalendarWidget() const { return m_pCalendar; }
    QDate getDate() const { return m_date; }
    void SetDisplayCalenderWidget(bool display) { m_bPopup = display; }
    QTimer* DayTimer() const { return m_pTimer; }
    QRect MonthRect() const { return m_monthRect; }
    QRect WeekdayRect() const { return m_weekdayRect; }
    QRect DayRect() const { return m_dayRect; }
    QRect YearRect() const { return m_yearRect; }
    const QPixmap& Drawing() const { return m_pixmap; }

public slots:
    void updateDate();
    void HideCalender();
    void setDate(const QDate& date);

signals:
    void clicked(QDate date);

protected:
    void enterEvent(QEnterEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RefreshPixmap();
    void Draw(QPainter* painter);

    QDate m_date;
    QPixmap m_pixmap;
    QPixmap m_background;
    QTimer* m_pTimer = nullptr;
    QRect m_monthRect;
    QRect m_weekdayRect;
    QRect m_dayRect;
    QRect m_yearRect;
    CCalendarWidget* m_pCalendar = nullptr;
    bool m_bPopup = false;
};

#pragma once
// The month grid under the calendar widget: the model that maps cells to dates, the view that
// turns mouse, wheel and keys into date changes and ranges, and the typed-date navigator.
//
// Threads: GUI thread only; no locks.

#include <QAbstractTableModel>
#include <QBasicTimer>
#include <QDate>
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QTableView>
#include <QTextCharFormat>

class CCalendarView;
class CCalendarDateValidator;
class QFrame;
class QLabel;

namespace qKestrel {
// The header's day names in the single-letter format, Monday first: the locale's narrow names (a
// name that is no other than the narrow one cut to its first letter); where two days would read
// alike ("S M T W T F S"), the locale's short names cut to the fewest letters, two at least, that
// keep all seven apart ("Su Mo Tu We Th Fr Sa", "пн вт ср чт пт сб вс").
QStringList CalendarLetterDayNames(const QLocale& locale);
}  // namespace qKestrel

class CCalendarModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Same numbers as CCalendarWidget::HorizontalHeaderFormat.
    enum HeaderFormat
    {
        NoHorizontalHeader = 0,
        SingleLetterDayNames = 1,
        ShortDayNames = 2,
        LongDayNames = 3
    };

    explicit CCalendarModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void SetView(CCalendarView* view) { m_pView = view; }

    QDate DateForCell(int row, int column) const;
    void CellForDate(const QDate& date, int* row, int* column) const;
    Qt::DayOfWeek DayOfWeekForColumn(int column) const;
    int ColumnForDayOfWeek(Qt::DayOfWeek day) const;
    QDate ReferenceDate() const;
    int ColumnForFirstOfMonth(const QDate& date) const;
    QString DayName(Qt::DayOfWeek day) const;
    QTextCharFormat FormatForCell(int row, int column) const;
    // The font of the header row: the given one, made smaller (not under 8 pt) until the widest
    // day name fits its column.
    QFont DayNameFont(const QFont& font) const;
    static constexpr int kDayColumnWidth = 25;

    void SetDate(const QDate& date);
    QDate Date() const { return m_date; }
    void SetSelectDate(const QDate& begin, const QDate& end);
    QDate RangeBegin() const { return m_rangeBegin; }
    QDate RangeEnd() const { return m_rangeEnd; }
    void ShowMonth(int year, int month);
    int ShownYear() const { return m_shownYear; }
    int ShownMonth() const { return m_shownMonth; }
    void SetMinimumDate(const QDate& date);
    void SetMaximumDate(const QDate& date);
    QDate MinimumDate() const { return m_minimumDate; }
    QDate MaximumDate() const { return m_maximumDate; }
    void SetRange(const QDate& min, const QDate& max);
    void SetHorHeaderFormat(int format);
    int HorHeaderFormat() const { return m_horHeaderFormat; }
    void SetWeekNumbersShown(bool show);
    bool IsWeekNumbersShown() const { return m_bShowWeekNumbers; }
    void SetFirstColumnDay(Qt::DayOfWeek day);
    Qt::DayOfWeek FirstColumnDay() const { return m_firstDay; }
    void SetOtherDayShown(bool show) { m_bShowOtherDays = show; }
    bool IsOtherDayShown() const { return m_bShowOtherDays; }

    QMap<Qt::DayOfWeek, QTextCharFormat> m_dayFormats;
    QMap<QDate, QTextCharFormat> m_dateFormats;
    QTextCharFormat m_headerFormat;

signals:
    void SignalDateChanged(QDate date);

private:
    void InternalUpdate();

    int m_firstColumn = 1;
    int m_firstRow = 1;
    QDate m_date;
    QDate m_minimumDate;
    QDate m_maximumDate;
    int m_shownYear;
    int m_shownMonth;
    Qt::DayOfWeek m_firstDay = Qt::Sunday;
    int m_horHeaderFormat = ShortDayNames;
    bool m_bShowWeekNumbers = true;
    bool m_bShowOtherDays = true;
    CCalendarView* m_pView = nullptr;
    QDate m_rangeBegin;
    QDate m_rangeEnd;
};

class CCalendarView : public QTableView
{
    Q_OBJECT

public:
    explicit CCalendarView(QWidget* parent = nullptr);

    // The day under the pointer, or an invalid date.
    QDate handleMouseEvent(QMouseEvent* event);
    void keyboardSearch(const QString& search) override;

signals:
    void showDate(QDate date);
    void changeDate(QDate date, bool changeMonth, bool bChangeDate = false);
    void clicked(QDate date);
    void editingFinished();
    void focusout();
    void SignalSelectDate(QDate dtBegin, QDate dtEnd);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    CCalendarModel* CalendarModel() const;
    QDate DateOf(const QModelIndex& index) const;

    bool m_bValidMousePress = false;
    QPersistentModelIndex m_pressIndex;
    QPersistentModelIndex m_lastIndex;
    bool m_bShownMonthPress = false;
};

class CCalendarTextNavigator : public QObject
{
    Q_OBJECT

public:
    explicit CCalendarTextNavigator(QObject* parent = nullptr);
    ~CCalendarTextNavigator() override;

    QWidget* widget() const { return m_pWidget; }
    void setWidget(QWidget* widget) { m_pWidget = widget; }
    QDate date() const { return m_date; }
    void setDate(const QDate& date) { m_date = date; }
    int dateEditAcceptDelay() const { return m_editDelay; }
    void setDateEditAcceptDelay(int delay) { m_editDelay = delay; }
    // Whether a typed date is on screen.
    bool IsShowingDate() const { return m_pDateFrame != nullptr; }
    QString ShownText() const;

    void applyDate();
    void updateDateLabel();
    void createDateLabel();
    void removeDateLabel();

signals:
    void dateChanged(QDate date);
    void editingFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QLabel* m_pDateText = nullptr;
    QFrame* m_pDateFrame = nullptr;
    QBasicTimer m_acceptTimer;
    CCalendarDateValidator* m_pDateValidator = nullptr;
    QWidget* m_pWidget = nullptr;
    int m_editDelay = 1500;
    QDate m_date;
};

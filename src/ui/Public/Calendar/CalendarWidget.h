/*
 * Declares the month calendar widget and the item delegate that paints its day cells. The widget
 * keeps its model, view, delegate, selection model and text navigator as pointers, and the
 * delegate holds a pointer back to the widget, whose public getters it can read. Callers set
 * dates, limits, page and look through the setters and slots, and hear of changes through the
 * signals. The class has no field for the selected date, the limits or the page shown, so look for
 * those in the helper objects; the day ticks and two flags are held here directly.
 */
#pragma once
// The month calendar: navigation bar over a grid of day cells, marked days (day ticks), ranges
// of days and the leave report.
//
// Threads: GUI thread only; no locks.

#include <QColor>
#include <QDate>
#include <QItemDelegate>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QStyleOptionViewItem>
#include <QTextCharFormat>
#include <QWidget>

class CCalendarModel;
class CCalendarView;
class CCalendarTextNavigator;
class CCalendarWidget;
class QItemSelectionModel;
class QLabel;
class QToolButton;

namespace qKestrel {
// The locale of the client's current language, or the default locale when there is none.
QLocale CalendarLocale();
}  // namespace qKestrel

// The base has to be QItemDelegate: its paint calls the virtual drawDisplay and drawDecoration,
// which QStyledItemDelegate does not have, so the two overrides would not compile on that class.
class CCalendarDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    // The two arguments play different parts: parent is the QObject owner, while calendar is kept
    // as a plain pointer and must stay valid for as long as the delegate uses it. With the default
    // null parent the creator has to delete the delegate, since an item view does not take
    // ownership of it.
    CCalendarDelegate(CCalendarWidget* calendar, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const;

protected:
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override;
    void drawDecoration(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                        const QPixmap& pixmap) const override;

private:
    CCalendarWidget* m_pCalendarWidget;
    // Mutable because the painting methods are const and could not write it otherwise. paintCell
    // gets no style option of its own, so an option kept here is how it can see one. There is a
    // single copy per delegate, hence room for one cell's option at a time.
    mutable QStyleOptionViewItem m_storedOption;
};

// The property names below are looked up as strings at run time, for example
// setProperty("gridVisible", true). Renaming one still compiles, but such a call then just adds a
// dynamic property and returns false.
class CCalendarWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QDate SelectedDate READ SelectedDate WRITE SetSelectedDate)
    Q_PROPERTY(QDate MinimumDate READ MinimumDate WRITE SetMinimumDate)
    Q_PROPERTY(QDate MaximumDate READ MaximumDate WRITE SetMaximumDate)
    Q_PROPERTY(Qt::DayOfWeek FirstDayOfWeek READ FirstDayOfWeek WRITE SetFirstDayOfWeek)
    Q_PROPERTY(bool gridVisible READ IsGridVisible WRITE SetGridVisible)
    Q_PROPERTY(SelectionMode GetSelectionMode READ GetSelectionMode WRITE SetSelectionMode)
    Q_PROPERTY(
        HorizontalHeaderFormat GetHorizontalHeaderFormat READ GetHorizontalHeaderFormat WRITE SetHorizontalHeaderFormat)
    Q_PROPERTY(VerticalHeaderFormat GetVerticalHeaderFormat READ GetVerticalHeaderFormat WRITE SetVerticalHeaderFormat)
    Q_PROPERTY(bool headerVisible READ IsHeaderVisible WRITE SetHeaderVisible)
    Q_PROPERTY(bool navigationBarVisible READ IsHeaderVisible WRITE SetNavigationBarVisible)
    Q_PROPERTY(bool dateEditEnabled READ IsDateEditEnabled WRITE SetDateEditEnabled)
    Q_PROPERTY(int DateEditAcceptDelay READ DateEditAcceptDelay WRITE SetDateEditAcceptDelay)

public:
    enum SelectionMode
    {
        NoSelection = 0,
        SingleSelection = 1,
        MultiSelection = 2
    };
    // Q_ENUM puts the names into the meta-object, so the property can be set by key name as well
    // as by number; renaming a key breaks users of the name, renumbering it breaks users of the
    // number.
    Q_ENUM(SelectionMode)
    enum HorizontalHeaderFormat
    {
        NoHorizontalHeader = 0,
        SingleLetterDayNames = 1,
        ShortDayNames = 2,
        LongDayNames = 3
    };
    Q_ENUM(HorizontalHeaderFormat)
    enum VerticalHeaderFormat
    {
        NoVerticalHeader = 0,
        // ISO weeks start on Monday and belong to the year that holds their Thursday, so a 1
        // January that falls on a Friday still counts in the last week of the year before.
        ISOWeekNumbers = 1
    };
    Q_ENUM(VerticalHeaderFormat)
    using DayTickType = int;

    explicit CCalendarWidget(QWidget* parent = nullptr);
    ~CCalendarWidget() override;

    QDate SelectedDate() const;
    QDate GetCurrentDate() const;
    int YearShown() const;
    int MonthShown() const;
    QDate MinimumDate() const;
    void SetMinimumDate(const QDate& date);
    QDate MaximumDate() const;
    void SetMaximumDate(const QDate& date);
    // Qt::DayOfWeek runs from 1 (Monday) to 7 (Sunday), the same numbers QDate::dayOfWeek()
    // returns; there is no day 0.
    Qt::DayOfWeek FirstDayOfWeek() const;
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    // Serves as the READ function of both headerVisible and navigationBarVisible, so the two
    // properties report the same flag.
    bool IsHeaderVisible() const { return m_bHeaderVisible; }
    void SetHeaderVisible(bool show);
    bool IsGridVisible() const;
    SelectionMode GetSelectionMode() const;
    void SetSelectionMode(SelectionMode mode);
    HorizontalHeaderFormat GetHorizontalHeaderFormat() const;
    void SetHorizontalHeaderFormat(HorizontalHeaderFormat format);
    VerticalHeaderFormat GetVerticalHeaderFormat() const;
    void SetVerticalHeaderFormat(VerticalHeaderFormat format);
    void SetOtherDayShown(bool show);
    bool IsOtherDayShown() const;

    QTextCharFormat GetHeaderTextFormat() const;
    void SetHeaderTextFormat(const QTextCharFormat& format);
    QTextCharFormat WeekdayTextFormat(Qt::DayOfWeek dayOfWeek) const;
    void SetWeekdayTextFormat(Qt::DayOfWeek dayOfWeek, const QTextCharFormat& format);
    QMap<QDate, QTextCharFormat> DateTextFormat() const;
    QTextCharFormat DateTextFormat(const QDate& date) const;
    void SetDateTextFormat(const QDate& date, const QTextCharFormat& format);

    bool IsDateEditEnabled() const { return m_bDateEditEnabled; }
    void SetDateEditEnabled(bool enable);
    int DateEditAcceptDelay() const;
    void SetDateEditAcceptDelay(int delay);

    void GetSelectedDate(QDate& begin, QDate& end) const;
    // Overloads the one-date slot further down. A connection by member pointer therefore has to
    // name the version it wants, as in qOverload<const QDate&>(&CCalendarWidget::SetSelectedDate).
    void SetSelectedDate(const QDate& begin, const QDate& end);

    void SetDayTick(const QDate& date, DayTickType type);
    void RemoveAllDayTick(DayTickType type);
    void RemoveDayTick(const QDate& date);
    bool IsHasDayTick(const QDate& date) const;
    DayTickType GetDayTickType(const QDate& date) const;
    QColor GetColorByTickType(DayTickType type) const;
    // The ticks of one kind, in the order they were set.
    QList<QDate> DayTicks(DayTickType type) const { return m_mapDayTick.value(type); }

    void UpdateCell(const QDate& date);
    void UpdateCells();

    // These three hand out the widget's own objects, not copies. Their classes are only
    // forward-declared here, so a caller needs the full definitions before using the pointers.
    CCalendarModel* Model() const { return m_pModel; }
    CCalendarView* View() const { return m_pView; }
    CCalendarTextNavigator* Navigator() const { return m_pNavigator; }

    // Virtual so that a subclass can paint cells its own way. It is public because
    // CCalendarDelegate is neither a subclass nor a friend and could not call it otherwise.
    virtual void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const;

public slots:
    void SetSelectedDate(const QDate& date);
    void SetDateRange(const QDate& minDate, const QDate& maxDate);
    void SetCurrentPage(int year, int month);
    void SetGridVisible(bool bShow);
    void SetNavigationBarVisible(bool bVisible);
    void ShowNextMonth();
    void ShowPreviousMonth();
    void ShowNextYear();
    void ShowPreviousYear();
    void ShowSelectedDate();
    void ShowToDay();
    void OnCallJudgePos();

signals:
    void SelectionChanged();
    void clicked(const QDate& date);
    void activated(const QDate& date);
    void SignalDateChanged(const QDate& date);
    void SignalSelectDate(QDate dtBegin, QDate dtEnd);
    void CurrentPageChanged(int iYear, int iMonth);
    void LeaveCalendar();

protected:
    // Sees the widget's events ahead of the specialised handlers: an event not passed on to
    // QWidget::event reaches none of them.
    bool event(QEvent* event) override;

protected slots:
    void OnShowDate(QDate date);
    void OnChangeDate(QDate date);
    // Only the third parameter has a default. Giving changeMonth one too would make a call with
    // just a date ambiguous with the overload above.
    void OnChangeDate(QDate date, bool changeMonth, bool bChangeDate = false);
    void OnSlotSelectDate(QDate dtBegin, QDate dtEnd);
    void OnEditingFinished();
    void OnPrevMonthClicked();
    void OnNextMonthClicked();
    void OnPrevYearClicked();
    void OnNextYearClicked();

private:
    void CreateNavigationBar();
    void SetNavigatorEnabled(bool enable);
    void Update();
    void ShowMonth(int year, int month);
    void UpdateNavigationBar();
    // The month and year labels at the bar's widths, their fonts made smaller for a long name.
    void FitNavigationBar();
    void UpdateMenu();
    void UpdateCurrentPage(const QDate& date);
    // After the range of dates changed: where it moved the date (once oldDate), the new date is
    // shown and the change told.
    void FollowRange(const QDate& oldDate);

    // Keyed by tick type, each with its list of dates, so finding the type of a given date means
    // searching the lists. The container itself does not stop a date from standing in two of them.
    QMap<DayTickType, QList<QDate>> m_mapDayTick;
    CCalendarModel* m_pModel = nullptr;
    CCalendarView* m_pView = nullptr;
    CCalendarDelegate* m_pDelegate = nullptr;
    QItemSelectionModel* m_pSelectionModel = nullptr;
    CCalendarTextNavigator* m_pNavigator = nullptr;
    bool m_bDateEditEnabled = true;
    bool m_bHeaderVisible = true;
    QToolButton* m_pNextMonth = nullptr;
    QToolButton* m_pPrevMonth = nullptr;
    QLabel* m_pMonthLabel = nullptr;
    QToolButton* m_pNextYear = nullptr;
    QToolButton* m_pPrevYear = nullptr;
    QLabel* m_pYearLabel = nullptr;
    QWidget* m_pNavBarBackground = nullptr;
};

/*
 * Declares two date pop-up widgets that talk to their owner through Qt signals. The simpler one
 * works on a calendar handed to its constructor or set later, and reports plain dates. The fuller
 * one keeps its child widgets in a separate layout struct, adds an hour picker, a minute picker
 * and an item model for the quick entries, and reports date and time as one value.
 */
#pragma once
// The pop-ups of the date edits: a calendar alone, and a calendar beside quick-select times and a
// time edit with "Confirm".
//
// Threads: GUI thread only.

#include <QDate>
#include <QDateTime>
#include <QItemSelection>
#include <QWidget>

// Forward declarations suffice because the header holds these types by pointer; code that calls
// into them has to include their own headers.
class CCalendarWidget;
class CListView;
class CTimeEdit;
class CTimeEditPopup;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QStandardItemModel;
class QVBoxLayout;

class CCalendarTimePopup : public QWidget
{
    Q_OBJECT

public:
    // Both arguments have defaults, so a pop-up can be made without a calendar and given one
    // through SetCalendarWidget.
    CCalendarTimePopup(QWidget* parent = nullptr, CCalendarWidget* calendar = nullptr);

    CCalendarWidget* CalendarWidget() const { return m_pCalendar; }
    void SetCalendarWidget(CCalendarWidget* calendar);
    QDate SelectedDate() const;
    // Neither call reports a date: preparing the pop-up leaves the edit's date alone.
    void SetDate(const QDate& date);
    void SetDateRange(const QDate& min, const QDate& max);
    void SetFirstDayOfWeek(Qt::DayOfWeek day);

signals:
    void activated(const QDate& date);
    void newDateSelected(const QDate& newDate);
    void hidingCalendar(const QDate& oldDate);
    void resetButton();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void dateSelected(const QDate& date);
    void dateSelectionChanged();

private:
    CCalendarWidget* m_pCalendar = nullptr;
    QDate m_oldDate;
    bool m_bDateChanged = false;
    bool m_bPreparing = false;
};

namespace KestrelUiForMac {
// Bare pointers that start null, so setupUi has to run before a member is used. A copy of this
// struct would share the same widgets, not make new ones.
class Ui_CComplexCalendarTimePopupClass
{
public:
    QGridLayout* gridLayout_2 = nullptr;
    CCalendarWidget* m_pCalendarWidget = nullptr;
    QFrame* frame = nullptr;
    QGridLayout* gridLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label = nullptr;
    CListView* m_pListView = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    CTimeEdit* m_pTimeEdit = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QPushButton* m_pConfirmBtn = nullptr;

    void setupUi(QWidget* popup);
    void retranslateUi(QWidget* popup);
};
}  // namespace KestrelUiForMac

class CComplexCalendarTimePopup : public QWidget
{
    Q_OBJECT

public:
    explicit CComplexCalendarTimePopup(QWidget* parent = nullptr);

    void SetDateTime(const QDateTime& dateTime);
    void SetDateRange(const QDate& min, const QDate& max);

    // The reference is const, so a caller can't swap the pointers, but the widgets behind them can
    // still be changed through it.
    const KestrelUiForMac::Ui_CComplexCalendarTimePopupClass& Ui() const { return m_ui; }
    QStandardItemModel* QuickModel() const { return m_pModel; }
    CTimeEditPopup* HourPicker() const { return m_pHourPopup; }
    CTimeEditPopup* MinutePicker() const { return m_pMinutePopup; }

public slots:
    void OnClickedTimeEdit();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnClickedConfirmBtn();
    void OnHidePopupTimeWnd();

signals:
    // Carries date and time in one value, unlike the date-only signals of CCalendarTimePopup.
    void SignalNewDateSelected(const QDateTime& dtTime);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CTimeEditPopup* MakePicker(int section);

    KestrelUiForMac::Ui_CComplexCalendarTimePopupClass m_ui;
    QStandardItemModel* m_pModel = nullptr;
    QDateTime m_dateTime;
    CTimeEditPopup* m_pHourPopup = nullptr;
    CTimeEditPopup* m_pMinutePopup = nullptr;
};

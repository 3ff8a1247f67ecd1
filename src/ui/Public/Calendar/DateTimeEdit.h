#pragma once
// Date and time input fields and the number pickers of the time edit.
//
// Threads: GUI thread only.

#include <QDateTimeEdit>
#include <QFrame>

class CCalendarTimePopup;
class CComplexCalendarTimePopup;
class QGridLayout;
class QTableWidget;
class QTableWidgetItem;

namespace KestrelUiForMac {
class Ui_HourTimeEditPopupClass
{
public:
    QGridLayout* gridLayout = nullptr;
    QTableWidget* tableWidget = nullptr;
    void setupUi(QFrame* frame);
};

class Ui_MinuteTimeEditPopupClass
{
public:
    QGridLayout* gridLayout = nullptr;
    QTableWidget* tableWidget = nullptr;
    void setupUi(QFrame* frame);
};
}  // namespace KestrelUiForMac

// "yyyy-MM-dd hh:mm:ss"; its arrow opens the calendar-and-time pop-up.
class CDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit CDateTimeEdit(QWidget* parent = nullptr);
    ~CDateTimeEdit() override;

    void setCalendarPopup(bool enable);
    CComplexCalendarTimePopup* Popup() const { return m_pPopup; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    CComplexCalendarTimePopup* m_pPopup = nullptr;
};

// Its arrow opens the calendar pop-up.
class CDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit CDateEdit(QWidget* parent = nullptr);

    CCalendarTimePopup* Popup() const { return m_pPopup; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    CCalendarTimePopup* m_pPopup = nullptr;
};

// "hh:mm:ss"; reports releases over its text and takes a picked number for the section under the
// cursor.
class CTimeEdit : public QTimeEdit
{
    Q_OBJECT

public:
    explicit CTimeEdit(QWidget* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;
    QLineEdit* LineEdit() const { return lineEdit(); }

public slots:
    void OnChangeTime(int value);

signals:
    void SignalClicked();
};

// A grid of the hours 0..23 or the minutes 0, 5, ..., 55.
class CTimeEditPopup : public QFrame
{
    Q_OBJECT

public:
    CTimeEditPopup(QDateTimeEdit::Section section, QWidget* parent = nullptr);
    ~CTimeEditPopup() override;

    QTableWidget* Table() const { return m_pTable; }

public slots:
    void OnItemPressed(QTableWidgetItem* item);

signals:
    void SignalTimeChanged(int value);

private:
    KestrelUiForMac::Ui_HourTimeEditPopupClass m_hourUi;
    KestrelUiForMac::Ui_MinuteTimeEditPopupClass m_minuteUi;
    QTableWidget* m_pTable = nullptr;
};

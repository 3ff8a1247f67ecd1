/*
 * Implements the date and time input fields and the number grid for picking part of a time.
 * CDateTimeEdit and CDateEdit take over the mouse press: each creates its pop-up on the first
 * press and keeps it, and a press on the arrow passes it the edit's range and value, places it
 * beside the edit and shows it. The choice comes back through signals connected to the edit's own
 * setters. CTimeEdit and CTimeEditPopup know nothing of each other: the field reports a click, the
 * grid emits a number, and OnChangeTime writes a number into the current section.
 */
#include "DateTimeEdit.h"

#include "CalendarPopup.h"
#include "Chart/BorderGeometry.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>

namespace {
const char kPickerStyle[] =
    "QTableWidget\n{\n\tbackground: #fcfcfc;\n\tborder: 1px solid #b4b9bd;\n\tpadding: 4px;\n}\n"
    "QTableWidget::item:hover\n{\n\tbackground: #e3f1f9;\n\tborder: 1px solid #3daee9;\n"
    "    color:rgb(0,0,0);\n} ";

// Fills the frame with a table of 6 columns in which each cell shows step times its running index:
// with step 5, row 1, column 2 shows 5 * (6 + 2) = 40. The layout is returned through gridLayout
// and the table as the result; both are children of the frame and are deleted with it.
QTableWidget* SetUpPicker(QFrame* frame, QGridLayout*& gridLayout, const char* name, const QSize& frameSize,
                          const QSize& tableSize, int rows, int step)
{
    // A name the caller has already given is kept.
    if (frame->objectName().isEmpty())
    {
        frame->setObjectName(QString::fromLatin1(name));
    }
    frame->resize(frameSize);
    frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    frame->setWindowTitle(QStringLiteral("Frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Sunken);
    gridLayout = new QGridLayout(frame);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    auto* table = new QTableWidget(frame);
    table->setColumnCount(6);
    table->setRowCount(rows);
    for (int c = 0; c < 6; ++c)
    {
        table->setHorizontalHeaderItem(c, new QTableWidgetItem(QStringLiteral("New Column")));
    }
    for (int r = 0; r < rows; ++r)
    {
        table->setVerticalHeaderItem(r, new QTableWidgetItem(QStringLiteral("New Row")));
        for (int c = 0; c < 6; ++c)
        {
            auto* item = new QTableWidgetItem(QString::number(step * (6 * r + c)));
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(r, c, item);
        }
    }
    table->setObjectName(QStringLiteral("tableWidget"));
    table->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The size is fixed to fit the cells plus 1 px border and 4 px padding on each side from
    // kPickerStyle: 6 * 20 + 10 = 130 wide, 4 * 19 + 10 = 86 of the 88 px for hours, 2 * 19 + 10 =
    // 48 of the 49 px for minutes. With the scroll bars off, larger cells or padding would be cut
    // off, so change these numbers together.
    table->setMinimumSize(tableSize);
    table->setMaximumSize(tableSize);
    // A press on a cell leaves the keyboard focus where it was.
    table->setFocusPolicy(Qt::NoFocus);
    table->setStyleSheet(QString::fromLatin1(kPickerStyle));
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setAutoScroll(false);
    table->setShowGrid(false);
    // Two digits are about as wide as a 20 px column less the item margins: never "...".
    table->setTextElideMode(Qt::ElideNone);
    table->horizontalHeader()->setVisible(false);
    // The minimum first: it follows the font and would raise the 20 px columns out of the grid.
    table->horizontalHeader()->setMinimumSectionSize(2);
    table->horizontalHeader()->setDefaultSectionSize(20);
    table->horizontalHeader()->setHighlightSections(false);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setMinimumSectionSize(7);
    table->verticalHeader()->setDefaultSectionSize(19);
    table->verticalHeader()->setHighlightSections(false);
    table->setSortingEnabled(false);
    gridLayout->addWidget(table, 0, 0, 1, 1);
    return table;
}

// An edit with calendarPopup set is drawn by Qt as a combo box, so the style is asked where a
// combo box of the edit's size and state has its arrow. The event position must be in the edit's
// own coordinates.
bool PressOnArrow(QDateTimeEdit* edit, QMouseEvent* event)
{
    QStyleOptionComboBox option;
    option.initFrom(edit);
    const QStyle::SubControl control =
        edit->style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, event->position().toPoint(), edit);
    return control == QStyle::SC_ComboBoxArrow;
}
}  // namespace

namespace KestrelUiForMac {
void Ui_HourTimeEditPopupClass::setupUi(QFrame* frame)
{
    tableWidget =
        SetUpPicker(frame, gridLayout, "KestrelUiForMac__HourTimeEditPopupClass", QSize(132, 88), QSize(130, 88), 4, 1);
}

void Ui_MinuteTimeEditPopupClass::setupUi(QFrame* frame)
{
    tableWidget = SetUpPicker(frame, gridLayout, "KestrelUiForMac__MinuteTimeEditPopupClass", QSize(130, 49),
                              QSize(130, 49), 2, 5);
}
}  // namespace KestrelUiForMac

// ---------------------------------------------------------------------------------------------
// CDateTimeEdit

CDateTimeEdit::CDateTimeEdit(QWidget* parent) : QDateTimeEdit(parent)
{
    QDateTimeEdit::setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Replaces the date alone; the time stays at the 00:00:00 a new QDateTimeEdit starts with.
    setDate(QDate::currentDate());
}

CDateTimeEdit::~CDateTimeEdit() = default;

// Ignores its argument, so the arrow cannot be turned off through this class. The base method is
// not virtual: a call through a QDateTimeEdit pointer bypasses this one.
void CDateTimeEdit::setCalendarPopup(bool)
{
    QDateTimeEdit::setCalendarPopup(true);
}

// Does not call the base handler, which would open Qt's own calendar; the calendarPopup flag
// serves here to get the arrow drawn.
void CDateTimeEdit::mousePressEvent(QMouseEvent* event)
{
    if (calendarPopup())
    {
        // Happens on a press outside the arrow too. The display format begins with yyyy, so
        // position 0 lies in the year.
        lineEdit()->setCursorPosition(0);
    }
    // Created once, as a child of the edit, and reused; the connection is made in the same branch
    // so that a later press does not add a second one.
    if (m_pPopup == nullptr)
    {
        m_pPopup = new CComplexCalendarTimePopup(this);
        connect(m_pPopup, &CComplexCalendarTimePopup::SignalNewDateSelected, this, &QDateTimeEdit::setDateTime);
    }
    if (!PressOnArrow(this, event))
    {
        // Ignored, the press goes on to the parent widget.
        event->ignore();
        return;
    }
    // Passed again at each showing, because the pop-up is kept between showings while the edit's
    // range and value may change.
    m_pPopup->SetDateRange(minimumDate(), maximumDate());
    m_pPopup->SetDateTime(dateTime());
    // In global coordinates, with an inclusive bottom edge: an edit 24 px high at y 100 ends at
    // 123, and that is the pop-up's top when it fits below.
    const QRect anchor(mapToGlobal(QPoint(0, 0)), size());
    m_pPopup->move(qKestrel::GetBorderAvailableGeometry(anchor, m_pPopup).topLeft());
    m_pPopup->show();
}

// ---------------------------------------------------------------------------------------------
// CDateEdit

CDateEdit::CDateEdit(QWidget* parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
}

void CDateEdit::mousePressEvent(QMouseEvent* event)
{
    if (m_pPopup == nullptr)
    {
        m_pPopup = new CCalendarTimePopup(this, nullptr);
        // Several signals may deliver the same date; setting an unchanged date does not emit
        // dateChanged again.
        connect(m_pPopup, &CCalendarTimePopup::newDateSelected, this, &QDateEdit::setDate);
        connect(m_pPopup, &CCalendarTimePopup::hidingCalendar, this, &QDateEdit::setDate);
        connect(m_pPopup, &CCalendarTimePopup::activated, this, &QDateEdit::setDate);
        // Slots run in the order they were connected, so the date is already in the edit when the
        // pop-up closes.
        connect(m_pPopup, &CCalendarTimePopup::activated, m_pPopup, &QWidget::close);
        // The arrow is drawn up again.
        connect(m_pPopup, &CCalendarTimePopup::resetButton, this, qOverload<>(&QWidget::update));
    }
    if (!PressOnArrow(this, event))
    {
        event->ignore();
        return;
    }
    m_pPopup->SetDateRange(minimumDate(), maximumDate());
    m_pPopup->SetDate(date());
    // From the edit's bottom pixel down, or above the edit where the screen ends below it.
    const QRect anchor(mapToGlobal(QPoint(0, 0)), size());
    m_pPopup->move(qKestrel::GetBorderAvailableGeometry(anchor, m_pPopup).topLeft());
    m_pPopup->show();
}

// ---------------------------------------------------------------------------------------------
// CTimeEdit

CTimeEdit::CTimeEdit(QWidget* parent) : QTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("hh:mm:ss"));
    // The line edit is a child widget and receives the mouse events over the text itself, so the
    // field can see them only through a filter.
    lineEdit()->installEventFilter(this);
}

bool CTimeEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease)
    {
        emit SignalClicked();
    }
    // False lets the line edit handle the release as usual.
    return false;
}

// Replaces one part of the time and keeps the others, milliseconds included: with the cursor in
// the minutes of 10:15:30, the value 45 gives 10:45:30. A value outside the section's range makes
// an invalid QTime, which setTime ignores.
void CTimeEdit::OnChangeTime(int value)
{
    const QTime current = time();
    QTime changed;
    switch (sectionAt(currentSectionIndex()))
    {
        case QDateTimeEdit::SecondSection:
            changed = QTime(current.hour(), current.minute(), value, current.msec());
            break;
        case QDateTimeEdit::MinuteSection:
            changed = QTime(current.hour(), value, current.second(), current.msec());
            break;
        case QDateTimeEdit::HourSection:
            changed = QTime(value, current.minute(), current.second(), current.msec());
            break;
        default:
            // With no hour, minute or second section current, the number is dropped.
            return;
    }
    setTime(changed);
}

// ---------------------------------------------------------------------------------------------
// CTimeEditPopup

CTimeEditPopup::CTimeEditPopup(QDateTimeEdit::Section section, QWidget* parent) : QFrame(parent)
{
    // Any section other than the hours gets the minute grid, so seconds too would be picked in
    // steps of 5.
    if (section == QDateTimeEdit::HourSection)
    {
        m_hourUi.setupUi(this);
        m_pTable = m_hourUi.tableWidget;
    }
    else
    {
        m_minuteUi.setupUi(this);
        m_pTable = m_minuteUi.tableWidget;
    }
    // Connected before OnItemPressed so that the grid is already hidden when SignalTimeChanged
    // reaches its receivers.
    connect(m_pTable, &QTableWidget::itemPressed, this, &QWidget::hide);
    connect(m_pTable, &QTableWidget::itemPressed, this, &CTimeEditPopup::OnItemPressed);
}

CTimeEditPopup::~CTimeEditPopup() = default;

void CTimeEditPopup::OnItemPressed(QTableWidgetItem* item)
{
    if (item == nullptr)
    {
        return;
    }
    bool ok = false;
    const int value = item->text().toInt(&ok, 10);
    // Text that is not a number is reported as 0, not skipped.
    emit SignalTimeChanged(ok ? value : 0);
}

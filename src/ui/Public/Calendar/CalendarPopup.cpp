/*
 * Shows two pop-up windows for picking a date, or a date with a time. The first passes on changes
 * of its calendar's selection at once, closes on a click or activation, and on hiding hands back
 * the starting date if nothing was chosen. The second joins a calendar, a list of half-hour times
 * and a time edit, and reports a value only when its button is pressed. Both need their starting
 * value set before they are shown, because that value is what they fall back to or compare with.
 */
#include "CalendarPopup.h"

#include "CalendarWidget.h"
#include "DateTimeEdit.h"
#include "Table/TableView.h"
#include "UiHelper.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

namespace {
// The press lands on the arrow of the pop-up's date edit or inside the pop-up: it must not be
// replayed to the edit when it closes the pop-up.
void GuardMouseReplay(QWidget* popup, QMouseEvent* event)
{
    // The guard works only for a pop-up whose parent is a QDateTimeEdit; with another parent, or
    // none, the attribute is left as it was.
    auto* edit = qobject_cast<QDateTimeEdit*>(popup->parentWidget());
    if (edit == nullptr)
    {
        return;
    }
    QStyleOptionComboBox option;
    option.initFrom(edit);
    QRect arrow = edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, edit);
    // The style gives the arrow in the edit's coordinates. It is moved to screen coordinates
    // because the press is measured from the pop-up, a different window; the second test below
    // uses pop-up coordinates on both sides.
    arrow.moveTo(edit->mapToGlobal(arrow.topLeft()));
    if (arrow.contains(event->globalPosition().toPoint()) || popup->rect().contains(event->position().toPoint()))
    {
        popup->setAttribute(Qt::WA_NoMouseReplay);
    }
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// CCalendarTimePopup

CCalendarTimePopup::CCalendarTimePopup(QWidget* parent, CCalendarWidget* calendar) : QWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    if (calendar == nullptr)
    {
        calendar = new CCalendarWidget(this);
        SetCalendarWidget(calendar);
        // The mask is cut once, from the size the calendar has now. If the calendar grows later,
        // what lies outside the mask is clipped until a new one is set. A calendar passed in by
        // the caller gets no mask.
        setMask(qKestrel::RoundedTopRect(QRect(0, 0, calendar->width(), calendar->height()), 2));
    }
    else
    {
        SetCalendarWidget(calendar);
    }
}

void CCalendarTimePopup::SetCalendarWidget(CCalendarWidget* calendar)
{
    // The layout is made on the first call and reused afterwards, since a widget can have only
    // one.
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    if (layout == nullptr)
    {
        layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    // Deleting the former calendar also drops its connections and its place in the layout. Passing
    // the calendar already held must not delete it, hence the second test.
    if (m_pCalendar != nullptr && m_pCalendar != calendar)
    {
        delete m_pCalendar;
    }
    m_pCalendar = calendar;
    layout->addWidget(calendar);
    resize(calendar->size());
    connect(calendar, &CCalendarWidget::activated, this, &CCalendarTimePopup::dateSelected);
    connect(calendar, &CCalendarWidget::clicked, this, &CCalendarTimePopup::dateSelected);
    connect(calendar, &CCalendarWidget::SelectionChanged, this, &CCalendarTimePopup::dateSelectionChanged);
    calendar->setFocus();
}

QDate CCalendarTimePopup::SelectedDate() const
{
    return m_pCalendar->SelectedDate();
}

// Keeps the date for hideEvent to hand back. The flag is up while the calendar is set, so that
// dateSelectionChanged doesn't take the program's own change for the user's choice.
void CCalendarTimePopup::SetDate(const QDate& date)
{
    m_oldDate = date;
    m_bPreparing = true;
    m_pCalendar->SetSelectedDate(date);
    m_bPreparing = false;
}

void CCalendarTimePopup::SetDateRange(const QDate& min, const QDate& max)
{
    // New limits can move the selection, so they are set under the same flag as in SetDate.
    m_bPreparing = true;
    m_pCalendar->SetMinimumDate(min);
    m_pCalendar->SetMaximumDate(max);
    m_bPreparing = false;
}

void CCalendarTimePopup::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_pCalendar->SetFirstDayOfWeek(day);
}

void CCalendarTimePopup::dateSelected(const QDate& date)
{
    // Must be set before close(): closing runs hideEvent, which would otherwise send the old date
    // after the new one.
    m_bDateChanged = true;
    emit activated(date);
    close();
}

void CCalendarTimePopup::dateSelectionChanged()
{
    if (m_bPreparing)
    {
        return;
    }
    m_bDateChanged = true;
    emit newDateSelected(m_pCalendar->SelectedDate());
}

bool CCalendarTimePopup::event(QEvent* event)
{
    // Escape takes back changes already sent through newDateSelected: with the flag down,
    // hideEvent emits hidingCalendar with the date given to SetDate. The flag has to drop before
    // the base class handles the key, because that is what closes a pop-up.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
    {
        m_bDateChanged = false;
    }
    return QWidget::event(event);
}

void CCalendarTimePopup::mousePressEvent(QMouseEvent* event)
{
    // Comes before the base call, which closes a pop-up when the press is outside it; the
    // attribute has to be in place by then.
    GuardMouseReplay(this, event);
    QWidget::mousePressEvent(event);
}

void CCalendarTimePopup::mouseReleaseEvent(QMouseEvent*)
{
    emit resetButton();
}

void CCalendarTimePopup::hideEvent(QHideEvent*)
{
    emit resetButton();
    if (!m_bDateChanged)
    {
        emit hidingCalendar(m_oldDate);
    }
}

// ---------------------------------------------------------------------------------------------
// The date-time pop-up's form

namespace KestrelUiForMac {
void Ui_CComplexCalendarTimePopupClass::setupUi(QWidget* popup)
{
    // The style sheet below selects by this object name, so a pop-up that arrives with another
    // name keeps its own background.
    if (popup->objectName().isEmpty())
    {
        popup->setObjectName(QStringLiteral("KestrelUiForMac__CComplexCalendarTimePopupClass"));
    }
    popup->resize(237, 218);
    popup->setStyleSheet(
        QStringLiteral("QWidget#KestrelUiForMac__CComplexCalendarTimePopupClass\n{\n"
                       "\tbackground-color:rgb(186,186,186);\n}"));
    gridLayout_2 = new QGridLayout(popup);
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(5, 5, 5, 5);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    // These two replace the spacing of 6 set above: 2 between the columns, 4 between the rows.
    gridLayout_2->setHorizontalSpacing(2);
    gridLayout_2->setVerticalSpacing(4);

    m_pCalendarWidget = new CCalendarWidget(popup);
    gridLayout_2->addWidget(m_pCalendarWidget, 0, 0, 1, 1);

    frame = new QFrame(popup);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setStyleSheet(QStringLiteral("QFrame#frame\n{\n\tbackground-color:rgb(155,155,155);\n}"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    gridLayout = new QGridLayout(frame);
    gridLayout->setSpacing(6);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(3, 0, 4, 2);
    // Made without a parent; it gets its owner when it is added to gridLayout further down.
    verticalLayout = new QVBoxLayout();
    verticalLayout->setSpacing(0);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    label = new QLabel(frame);
    label->setObjectName(QStringLiteral("label"));
    label->setMinimumSize(QSize(0, 23));
    label->setStyleSheet(QStringLiteral("QLabel\n{\n\tbackground-color:rgb(96,95,93);\n}"));
    label->setIndent(4);
    verticalLayout->addWidget(label);

    m_pListView = new CListView(frame);
    m_pListView->setObjectName(QStringLiteral("m_pListView"));
    m_pListView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    verticalLayout->addWidget(m_pListView);

    verticalSpacer = new QSpacerItem(20, 3, QSizePolicy::Minimum, QSizePolicy::Fixed);
    verticalLayout->addItem(verticalSpacer);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setSpacing(6);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_pTimeEdit = new CTimeEdit(frame);
    m_pTimeEdit->setObjectName(QStringLiteral("m_pTimeEdit"));
    m_pTimeEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pTimeEdit->setMinimumSize(QSize(120, 0));
    horizontalLayout->addWidget(m_pTimeEdit);
    verticalLayout->addLayout(horizontalLayout);
    gridLayout->addLayout(verticalLayout, 0, 0, 1, 1);
    gridLayout_2->addWidget(frame, 0, 1, 1, 1);

    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setSpacing(6);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_3->addItem(horizontalSpacer);
    m_pConfirmBtn = new QPushButton(popup);
    m_pConfirmBtn->setObjectName(QStringLiteral("m_pConfirmBtn"));
    m_pConfirmBtn->setMinimumSize(QSize(85, 0));
    horizontalLayout_3->addWidget(m_pConfirmBtn);
    gridLayout_2->addLayout(horizontalLayout_3, 1, 0, 1, 2);

    // Runs last because it writes to the label and the button, which must exist by then.
    retranslateUi(popup);
}

void Ui_CComplexCalendarTimePopupClass::retranslateUi(QWidget* popup)
{
    popup->setWindowTitle(
        QCoreApplication::translate("KestrelUiForMac::CComplexCalendarTimePopupClass", "CComplexCalendarTimePopup"));
    label->setText(QCoreApplication::translate("KestrelUiForMac::CComplexCalendarTimePopupClass", "Quick select"));
    m_pConfirmBtn->setText(QCoreApplication::translate("KestrelUiForMac::CComplexCalendarTimePopupClass", "Confirm"));
}
}  // namespace KestrelUiForMac

// ---------------------------------------------------------------------------------------------
// CComplexCalendarTimePopup

CComplexCalendarTimePopup::CComplexCalendarTimePopup(QWidget* parent) : QWidget(parent, Qt::Popup)
{
    m_ui.setupUi(this);
    setAttribute(Qt::WA_WindowPropagation);
    m_pModel = new QStandardItemModel(this);
    // The model goes in before the connections below: setModel gives the view a new selection
    // model, and a connection to the earlier one would never fire.
    m_ui.m_pListView->setModel(m_pModel);

    connect(m_ui.m_pCalendarWidget, &CCalendarWidget::CurrentPageChanged, this,
            &CComplexCalendarTimePopup::OnHidePopupTimeWnd);
    connect(m_ui.m_pCalendarWidget, &CCalendarWidget::clicked, this, &CComplexCalendarTimePopup::OnHidePopupTimeWnd);
    connect(m_ui.m_pListView, &QAbstractItemView::clicked, this, &CComplexCalendarTimePopup::OnHidePopupTimeWnd);
    connect(m_ui.m_pListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CComplexCalendarTimePopup::OnSelectionChanged);
    connect(m_ui.m_pTimeEdit, &CTimeEdit::SignalClicked, this, &CComplexCalendarTimePopup::OnClickedTimeEdit);
    connect(m_ui.m_pConfirmBtn, &QPushButton::clicked, this, &CComplexCalendarTimePopup::OnClickedConfirmBtn);
}

// Fills the pop-up from one value and keeps it, so that the confirm button can tell whether
// anything changed.
void CComplexCalendarTimePopup::SetDateTime(const QDateTime& dateTime)
{
    m_dateTime = dateTime;
    m_ui.m_pCalendarWidget->SetSelectedDate(dateTime.date());
    m_pModel->clear();
    const QTime time = dateTime.time();
    m_ui.m_pTimeEdit->setTime(time);

    const int minute = time.minute();
    // Rounds to a half-hour mark, in minutes since midnight: up to :15 the full hour, :16 to :44
    // the half, from :45 the next hour. The list starts 90 minutes earlier, which puts the mark
    // fourth of seven. For 14:20 the mark is 870 and the start 780, so it runs from 13:00 to 16:00
    // with 14:30 in the middle.
    int mark = time.hour() * 60;
    if (minute >= 45)
    {
        mark += 60;
    }
    else if (minute >= 16)
    {
        mark += 30;
    }
    // A mark of 24:00 is no time of the day: the list then starts at midnight.
    const int first = (mark <= 90 || mark >= 24 * 60) ? 0 : mark - 90;
    for (int i = 0; i < 7; ++i)
    {
        // The remainder wraps times past midnight, as QTime has no 24:00. For 23:20 the mark is
        // 1410 and the start 1320: 22:00 to 23:30, then 00:00, 00:30 and 01:00.
        const int at = (first + 30 * i) % (24 * 60);
        auto* item = new QStandardItem(QTime(at / 60, at % 60).toString(QStringLiteral("hh:mm")));
        item->setEditable(false);
        m_pModel->appendRow(item);
    }
}

void CComplexCalendarTimePopup::SetDateRange(const QDate& min, const QDate& max)
{
    m_ui.m_pCalendarWidget->SetDateRange(min, max);
}

void CComplexCalendarTimePopup::OnSelectionChanged(const QItemSelection& selected, const QItemSelection&)
{
    // Clearing a selection also arrives here, with nothing newly selected; the time edit then
    // keeps its time.
    if (selected.isEmpty() || selected.indexes().isEmpty())
    {
        return;
    }
    const QTime picked = QTime::fromString(selected.indexes().first().data().toString(), QStringLiteral("hh:mm"));
    if (!picked.isValid())
    {
        return;
    }
    // The list holds only hours and minutes, so the seconds stay as they are in the edit: picking
    // 14:30 over 09:05:12 gives 14:30:12.
    m_ui.m_pTimeEdit->setTime(QTime(picked.hour(), picked.minute(), m_ui.m_pTimeEdit->time().second()));
}

CTimeEditPopup* CComplexCalendarTimePopup::MakePicker(int section)
{
    auto* picker = new CTimeEditPopup(static_cast<QDateTimeEdit::Section>(section), m_ui.frame);
    // Works in the frame's coordinates, and mapTo requires the time edit to sit somewhere inside
    // that frame. The picker's right edge meets the edit's right edge and its bottom meets the
    // edit's top: for an edit at (3, 150), 120 wide, a picker of 100 by 80 goes to (23, 70).
    const QPoint topLeft = m_ui.m_pTimeEdit->mapTo(m_ui.frame, QPoint(0, 0));
    picker->move(topLeft.x() + m_ui.m_pTimeEdit->width() - picker->width(), topLeft.y() - picker->height());
    connect(picker, &CTimeEditPopup::SignalTimeChanged, m_ui.m_pTimeEdit, &CTimeEdit::OnChangeTime);
    return picker;
}

// Shows the picker for the section in use and hides the other, so the two don't overlap. Each is
// created on first need and then reused, keeping the position it got at creation.
void CComplexCalendarTimePopup::OnClickedTimeEdit()
{
    switch (m_ui.m_pTimeEdit->currentSection())
    {
        case QDateTimeEdit::HourSection:
            if (m_pMinutePopup != nullptr)
            {
                m_pMinutePopup->hide();
            }
            if (m_pHourPopup == nullptr)
            {
                m_pHourPopup = MakePicker(QDateTimeEdit::HourSection);
            }
            m_pHourPopup->show();
            m_pHourPopup->raise();
            break;
        case QDateTimeEdit::MinuteSection:
        // Seconds share the minute picker, which is built for MinuteSection whichever of the two
        // sections was clicked.
        case QDateTimeEdit::SecondSection:
            if (m_pHourPopup != nullptr)
            {
                m_pHourPopup->hide();
            }
            if (m_pMinutePopup == nullptr)
            {
                m_pMinutePopup = MakePicker(QDateTimeEdit::MinuteSection);
            }
            m_pMinutePopup->show();
            m_pMinutePopup->raise();
            break;
        default:
            OnHidePopupTimeWnd();
            break;
    }
}

void CComplexCalendarTimePopup::OnHidePopupTimeWnd()
{
    // Either picker may still be null, as they are made only when their section is first clicked.
    if (m_pMinutePopup != nullptr)
    {
        m_pMinutePopup->hide();
    }
    if (m_pHourPopup != nullptr)
    {
        m_pHourPopup->hide();
    }
}

void CComplexCalendarTimePopup::OnClickedConfirmBtn()
{
    close();
    const QDateTime chosen(m_ui.m_pCalendarWidget->SelectedDate(), m_ui.m_pTimeEdit->time(), Qt::LocalTime);
    // Confirming an unchanged date and time closes the pop-up without a signal. No other method
    // here emits it, so closing the pop-up in another way discards the edits.
    if (chosen != m_dateTime)
    {
        emit SignalNewDateSelected(chosen);
    }
}

void CComplexCalendarTimePopup::mousePressEvent(QMouseEvent* event)
{
    GuardMouseReplay(this, event);
    OnHidePopupTimeWnd();
    QWidget::mousePressEvent(event);
}

void CComplexCalendarTimePopup::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Hides the pickers along with the pop-up, so that it doesn't reopen with one still showing.
    OnHidePopupTimeWnd();
}

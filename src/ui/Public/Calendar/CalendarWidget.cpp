/*
 * Builds a month calendar from a navigation bar and a table view, and keeps both in step with the
 * model, which holds the selected date, the allowed range and the month shown. Input from the
 * view, the typed-date navigator and the arrow buttons ends in slots that change the model first;
 * ShowMonth and Update then derive labels, arrows and selection from it. Two positions are kept
 * apart: the selected date in the model, and the view's current cell, which paging moves without
 * selecting. Painting runs from the delegate to the widget and back, so that the widget can lay
 * its day ticks over a finished cell.
 */
#include "CalendarWidget.h"

#include "CalendarModel.h"
#include "Config/ClientPropertyMgr.h"
#include "Singleton.h"
#include "TextFit.h"
#include "UiHelper.h"

#include <QCursor>
#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qKestrel {
// Falls back to the default QLocale when the client has no current language property.
QLocale CalendarLocale()
{
    ClientLanguageProperty* property =
        Kestrel::CSingleton<ClientPropertyMgr>::Instance()->GetClientCurLanguageProperty();
    return property != nullptr ? property->GetLocale() : QLocale();
}
}  // namespace qKestrel

namespace {
const char kWeekLeft[] = ":/images/public/Calendar/WeekLeft.png";
const char kWeekMiddle[] = ":/images/public/Calendar/WeekMiddle.png";
const char kWeekRight[] = ":/images/public/Calendar/WeekRight.png";
const char kCellNormal[] = ":/images/public/Calendar/CalendarNormal.png";
const char kCellHover[] = ":/images/public/Calendar/CalendarHover.png";
const char kCellFocus[] = ":/images/public/Calendar/CalendarFocus.png";
const char kArrowPre[] = ":/images/public/Calendar/CalendarPre.png";
const char kArrowNext[] = ":/images/public/Calendar/CalendarNext.png";

// Stretches the picture to the rectangle. A picture that can't be loaded draws nothing, so
// whatever was painted before stays visible.
void DrawScaled(QPainter* painter, const QRect& rect, const char* path)
{
    const QPixmap pixmap = qKestrel::QStringCovertPixmap(QString::fromLatin1(path));
    if (!pixmap.isNull())
    {
        painter->drawPixmap(rect, pixmap);
    }
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// CCalendarDelegate

CCalendarDelegate::CCalendarDelegate(CCalendarWidget* calendar, QObject* parent)
    : QItemDelegate(parent), m_pCalendarWidget(calendar)
{
}

// Sorts cells into three kinds: those with a date go through the widget's paintCell, row 0 without
// a date is the weekday strip, and other cells without a date get the default painting.
void CCalendarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QDate date = m_pCalendarWidget->Model()->DateForCell(index.row(), index.column());
    if (date.isValid())
    {
        // The widget's paintCell takes no style option, so it is kept here for the delegate's own
        // paintCell to pick up a moment later.
        m_storedOption = option;
        m_pCalendarWidget->paintCell(painter, option.rect, date);
        return;
    }
    if (index.row() != 0)
    {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    // The strip is put together from three pictures: column 0 gets the left end, column 6 the
    // right end, and column 3, for one, the middle piece.
    const char* picture = index.column() == 0 ? kWeekLeft : (index.column() == 6 ? kWeekRight : kWeekMiddle);
    DrawScaled(painter, option.rect, picture);
    const QVariant font = index.data(Qt::FontRole);
    painter->save();
    // Without a font from the model the variant doesn't convert, and the painter keeps the font it
    // has. The save and restore around this keep a weekday font from leaking into the next cell.
    if (font.canConvert<QFont>())
    {
        painter->setFont(font.value<QFont>());
    }
    painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

// Relies on the option stored by the latest paint() call, so it belongs inside that call: hover
// and selection state come from there, while the rectangle comes from the caller.
void CCalendarDelegate::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    QStyleOptionViewItem option = m_storedOption;
    option.rect = rect;
    int row = -1;
    int column = -1;
    CCalendarModel* model = m_pCalendarWidget->Model();
    model->CellForDate(date, &row, &column);
    QItemDelegate::paint(painter, option, model->index(row, column));
}

// Ignores the decoration rectangle and pixmap and fills the whole cell. QItemDelegate draws the
// decoration before the text, so this serves as the cell's background.
void CCalendarDelegate::drawDecoration(QPainter* painter, const QStyleOptionViewItem& option, const QRect&,
                                       const QPixmap&) const
{
    painter->fillRect(option.rect, QColor(155, 155, 155));
    DrawScaled(painter, option.rect, kCellNormal);
    if (option.state & QStyle::State_MouseOver)
    {
        DrawScaled(painter, option.rect, kCellHover);
    }
}

// A selected day returns before the base class is reached, which would otherwise fill the
// palette's highlight colour over the focus picture.
void CCalendarDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                    const QString& text) const
{
    if (option.state & QStyle::State_Selected)
    {
        DrawScaled(painter, rect, kCellFocus);
        painter->drawText(rect, Qt::AlignCenter, text);
        return;
    }
    QItemDelegate::drawDisplay(painter, option, rect, text);
}

// ---------------------------------------------------------------------------------------------
// CCalendarWidget

CCalendarWidget::CCalendarWidget(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    // The style sheet below selects by this name, so its rule applies to this widget and not to
    // its children. Changing one means changing the other.
    setObjectName(QStringLiteral("CCalendarWidget"));
    setStyleSheet(QStringLiteral("QWidget#CCalendarWidget{background:none;border:none;}"));
    // setLocale can raise a LocaleChange event at once, before the model exists; that is why
    // event() tests m_pModel.
    setLocale(qKestrel::CalendarLocale());

    auto* layoutV = new QVBoxLayout(this);
    layoutV->setContentsMargins(0, 0, 0, 0);
    layoutV->setSpacing(0);

    CreateNavigationBar();
    layoutV->addWidget(m_pNavBarBackground);

    auto* frameBack = new QFrame(this);
    frameBack->setObjectName(QStringLiteral("pFrameBack"));
    frameBack->setStyleSheet(QStringLiteral("QFrame#pFrameBack{background:none;background-color:rgb(155,155,155);}"));
    auto* grid = new QGridLayout(frameBack);
    grid->setContentsMargins(4, 0, 4, 2);

    m_pModel = new CCalendarModel(frameBack);
    QTextCharFormat weekend;
    weekend.setForeground(QBrush(Qt::red));
    // Saturday and Sunday are red whatever day the week starts on, because the formats are keyed
    // by weekday and not by column.
    m_pModel->m_dayFormats.insert(Qt::Saturday, weekend);
    m_pModel->m_dayFormats.insert(Qt::Sunday, weekend);

    m_pView = new CCalendarView(frameBack);
    m_pView->setObjectName(QStringLiteral("qt_calendar_calendarview"));
    m_pView->setModel(m_pModel);
    m_pModel->SetView(m_pView);
    m_pView->setFrameStyle(QFrame::NoFrame);
    m_pView->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_pView->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The header's own minimum follows the font and would widen the columns past the grid.
    m_pView->horizontalHeader()->setMinimumSectionSize(CCalendarModel::kDayColumnWidth);
    // Eight sections, room for seven days and a week-number column. QHeaderView ignores a section
    // number it doesn't have.
    for (int section = 0; section <= 7; ++section)
    {
        m_pView->horizontalHeader()->resizeSection(section, CCalendarModel::kDayColumnWidth);
    }
    m_pView->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Nor may a tall script's line make the rows taller than the grid: the last one would be cut.
    m_pView->verticalHeader()->setMinimumSectionSize(1);
    m_pView->horizontalHeader()->setSectionsClickable(false);
    m_pView->verticalHeader()->setSectionsClickable(false);
    // Without tracking, Qt sends mouse moves only while a button is held, and hovering over the
    // days would go unnoticed.
    m_pView->setMouseTracking(true);
    // Taken after setModel, which gives the view its selection model. Setting another model on the
    // view later would leave this pointer at the old one.
    m_pSelectionModel = m_pView->selectionModel();
    grid->addWidget(m_pView, 0, 0);
    layoutV->addWidget(frameBack);

    m_pDelegate = new CCalendarDelegate(this, this);
    m_pView->setItemDelegate(m_pDelegate);

    m_pModel->SetWeekNumbersShown(false);
    m_pModel->SetHorHeaderFormat(CCalendarModel::SingleLetterDayNames);
    m_pModel->SetOtherDayShown(true);
    // The week starts on the day the client's language starts it.
    if (Kestrel::CSingleton<ClientPropertyMgr>::Instance()->GetClientCurLanguageProperty() != nullptr)
    {
        m_pModel->SetFirstColumnDay(locale().firstDayOfWeek());
    }

    m_pNavigator = new CCalendarTextNavigator(this);

    setFocusPolicy(Qt::StrongFocus);
    // Keyboard focus lands on the view, so the navigator's event filter is installed there and not
    // on this widget.
    setFocusProxy(m_pView);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setFixedSize(183, 200);
    setMask(qKestrel::RoundedTopRect(QRect(0, 0, 187, 200), 2));

    connect(m_pModel, &CCalendarModel::SignalDateChanged, this, &CCalendarWidget::SignalDateChanged);
    // showDate only moves the page and the current cell, changeDate sets the model's date, and
    // SignalSelectDate sets a span of days.
    connect(m_pView, &CCalendarView::showDate, this, &CCalendarWidget::OnShowDate);
    connect(m_pView, &CCalendarView::changeDate, this, qOverload<QDate, bool, bool>(&CCalendarWidget::OnChangeDate));
    connect(m_pView, &CCalendarView::clicked, this, &CCalendarWidget::clicked);
    connect(m_pView, &CCalendarView::editingFinished, this, &CCalendarWidget::OnEditingFinished);
    connect(m_pView, &CCalendarView::SignalSelectDate, this, &CCalendarWidget::OnSlotSelectDate);
    connect(m_pPrevMonth, &QToolButton::clicked, this, &CCalendarWidget::OnPrevMonthClicked);
    connect(m_pNextMonth, &QToolButton::clicked, this, &CCalendarWidget::OnNextMonthClicked);
    connect(m_pPrevYear, &QToolButton::clicked, this, &CCalendarWidget::OnPrevYearClicked);
    connect(m_pNextYear, &QToolButton::clicked, this, &CCalendarWidget::OnNextYearClicked);

    m_pView->setSelectionMode(QAbstractItemView::SingleSelection);
    SetNavigatorEnabled(true);

    // These read the model and touch labels, arrows and selection, so they come last, when all of
    // that exists.
    UpdateNavigationBar();
    UpdateMenu();
    Update();
}

CCalendarWidget::~CCalendarWidget() = default;

// Runs before the model is created, so the labels stay empty here and UpdateNavigationBar fills
// them at the end of the constructor.
void CCalendarWidget::CreateNavigationBar()
{
    m_pNavBarBackground = new QWidget(this);
    m_pNavBarBackground->setObjectName(QStringLiteral("qt_calendar_navigationbar"));
    m_pNavBarBackground->setAutoFillBackground(true);
    m_pNavBarBackground->setFixedHeight(26);
    m_pNavBarBackground->setStyleSheet(QStringLiteral("border:none;background-color: rgb(96, 95, 93);"));

    // The buttons become children of the bar, so the bar has to exist first. Month and year
    // buttons share the two arrow pictures and differ only by object name.
    auto makeButton = [this](const char* name, const char* icon) {
        auto* button = new QToolButton(m_pNavBarBackground);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoRaise(true);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
        button->setIcon(QIcon(QString::fromLatin1(icon)));
        // The arrows are 12 px; narrow buttons leave the bar's width to the month and year.
        button->setIconSize(QSize(12, 12));
        button->setFixedWidth(16);
        return button;
    };
    m_pPrevMonth = makeButton("qt_calendar_prevmonth", kArrowPre);
    m_pNextMonth = makeButton("qt_calendar_nextmonth", kArrowNext);
    m_pPrevYear = makeButton("qt_calendar_prevyear", kArrowPre);
    m_pNextYear = makeButton("qt_calendar_nextyear", kArrowNext);

    QFont bold = font();
    bold.setWeight(QFont::Bold);
    m_pMonthLabel = new QLabel(m_pNavBarBackground);
    m_pMonthLabel->setObjectName(QStringLiteral("qt_calendar_m_monthlabel"));
    m_pMonthLabel->setStyleSheet(QStringLiteral("background:transparent;"));
    // The month takes what the bar leaves; a long name gets a smaller font (FitNavigationBar).
    m_pMonthLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    m_pMonthLabel->setAlignment(Qt::AlignCenter);
    m_pMonthLabel->setFont(bold);
    m_pYearLabel = new QLabel(m_pNavBarBackground);
    m_pYearLabel->setObjectName(QStringLiteral("qt_calendar_m_yearlabel"));
    // The calendar is 183 px wide. Four buttons of 16, this 30 and the 10 px gap below leave at
    // most 183 - 64 - 30 - 10 = 79 px for the month name.
    m_pYearLabel->setFixedWidth(30);
    m_pYearLabel->setAlignment(Qt::AlignCenter);
    m_pYearLabel->setFont(bold);

    auto* layout = new QHBoxLayout(m_pNavBarBackground);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pPrevMonth);
    layout->addWidget(m_pMonthLabel);
    layout->addWidget(m_pNextMonth);
    layout->addItem(new QSpacerItem(10, 0));
    layout->addWidget(m_pPrevYear);
    layout->addWidget(m_pYearLabel);
    layout->addWidget(m_pNextYear);
}

// The date held by the model. It stays the same while the user pages through other months.
QDate CCalendarWidget::SelectedDate() const
{
    return m_pModel->Date();
}

// The date under the view's current cell, which paging moves away from the selected date. The
// result can be invalid, so SetCurrentPage tests it before use.
QDate CCalendarWidget::GetCurrentDate() const
{
    const QModelIndex index = m_pView->currentIndex();
    return m_pModel->DateForCell(index.row(), index.column());
}

int CCalendarWidget::YearShown() const
{
    return m_pModel->ShownYear();
}

int CCalendarWidget::MonthShown() const
{
    return m_pModel->ShownMonth();
}

QDate CCalendarWidget::MinimumDate() const
{
    return m_pModel->MinimumDate();
}

QDate CCalendarWidget::MaximumDate() const
{
    return m_pModel->MaximumDate();
}

// An invalid date is ignored and doesn't lift the limit. The old date is read before the model
// changes, because FollowRange needs it to tell whether the new limit moved the selection.
void CCalendarWidget::SetMinimumDate(const QDate& date)
{
    if (!date.isValid() || date == m_pModel->MinimumDate())
    {
        return;
    }
    const QDate oldDate = m_pModel->Date();
    m_pModel->SetMinimumDate(date);
    FollowRange(oldDate);
}

void CCalendarWidget::SetMaximumDate(const QDate& date)
{
    if (!date.isValid() || date == m_pModel->MaximumDate())
    {
        return;
    }
    const QDate oldDate = m_pModel->Date();
    m_pModel->SetMaximumDate(date);
    FollowRange(oldDate);
}

// One invalid end is enough to drop the whole call; neither limit is changed then.
void CCalendarWidget::SetDateRange(const QDate& minDate, const QDate& maxDate)
{
    if (!minDate.isValid() || !maxDate.isValid() ||
        (m_pModel->MinimumDate() == minDate && m_pModel->MaximumDate() == maxDate))
    {
        return;
    }
    const QDate oldDate = m_pModel->Date();
    m_pModel->SetRange(minDate, maxDate);
    FollowRange(oldDate);
}

void CCalendarWidget::FollowRange(const QDate& oldDate)
{
    // Needed even if the selected date stays put, since a new limit may fall in the month shown
    // and turn an arrow on or off.
    UpdateMenu();
    const QDate newDate = m_pModel->Date();
    if (oldDate != newDate)
    {
        // ShowMonth returns early when the month is already on show, so the selection has to be
        // renewed separately.
        Update();
        ShowMonth(newDate.year(), newDate.month());
        m_pNavigator->setDate(newDate);
        emit SelectionChanged();
    }
}

Qt::DayOfWeek CCalendarWidget::FirstDayOfWeek() const
{
    return m_pModel->FirstColumnDay();
}

// Another first day shifts the dates to other cells. Going from Monday to Sunday, a Wednesday
// moves from the third day column to the fourth, and Update selects it again there.
void CCalendarWidget::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (m_pModel->FirstColumnDay() == day)
    {
        return;
    }
    m_pModel->SetFirstColumnDay(day);
    Update();
}

// The widget's size is fixed, so hiding the bar gives its height to the grid and doesn't make the
// calendar smaller.
void CCalendarWidget::SetHeaderVisible(bool show)
{
    m_bHeaderVisible = show;
    m_pNavBarBackground->setVisible(show);
    updateGeometry();
}

void CCalendarWidget::SetNavigationBarVisible(bool bVisible)
{
    SetHeaderVisible(bVisible);
}

bool CCalendarWidget::IsGridVisible() const
{
    return m_pView->showGrid();
}

void CCalendarWidget::SetGridVisible(bool bShow)
{
    m_pView->setShowGrid(bShow);
    m_pView->viewport()->update();
    m_pView->updateGeometry();
}

// The mode is cast in both directions, so the values of this enum have to match those of
// QAbstractItemView::SelectionMode.
CCalendarWidget::SelectionMode CCalendarWidget::GetSelectionMode() const
{
    return static_cast<SelectionMode>(m_pView->selectionMode());
}

void CCalendarWidget::SetSelectionMode(SelectionMode mode)
{
    m_pView->setSelectionMode(static_cast<QAbstractItemView::SelectionMode>(mode));
    // Typing a date needs both conditions: date editing switched on and a mode that can select.
    // SetDateEditEnabled applies the same pair from its side.
    SetNavigatorEnabled(m_bDateEditEnabled && mode != NoSelection);
    Update();
}

CCalendarWidget::HorizontalHeaderFormat CCalendarWidget::GetHorizontalHeaderFormat() const
{
    return static_cast<HorizontalHeaderFormat>(m_pModel->HorHeaderFormat());
}

void CCalendarWidget::SetHorizontalHeaderFormat(HorizontalHeaderFormat format)
{
    if (m_pModel->HorHeaderFormat() == format)
    {
        return;
    }
    m_pModel->SetHorHeaderFormat(format);
    // The day names are cells of the table, painted by the delegate, so the viewport has to be
    // repainted and not a header view.
    m_pView->viewport()->update();
    m_pView->updateGeometry();
}

CCalendarWidget::VerticalHeaderFormat CCalendarWidget::GetVerticalHeaderFormat() const
{
    return m_pModel->IsWeekNumbersShown() ? ISOWeekNumbers : NoVerticalHeader;
}

// Only two states reach the model: ISOWeekNumbers shows the numbers, and any other value hides
// them.
void CCalendarWidget::SetVerticalHeaderFormat(VerticalHeaderFormat format)
{
    const bool wanted = format == ISOWeekNumbers;
    if (m_pModel->IsWeekNumbersShown() == wanted)
    {
        return;
    }
    m_pModel->SetWeekNumbersShown(wanted);
    m_pView->viewport()->update();
    m_pView->updateGeometry();
}

void CCalendarWidget::SetOtherDayShown(bool show)
{
    if (m_pModel->IsOtherDayShown() == show)
    {
        return;
    }
    m_pModel->SetOtherDayShown(show);
    m_pView->viewport()->update();
}

bool CCalendarWidget::IsOtherDayShown() const
{
    return m_pModel->IsOtherDayShown();
}

QTextCharFormat CCalendarWidget::GetHeaderTextFormat() const
{
    return m_pModel->m_headerFormat;
}

void CCalendarWidget::SetHeaderTextFormat(const QTextCharFormat& format)
{
    // The format fields are written directly on the model, without a setter that could announce
    // the change, so the repaint is asked for here. The other format setters work the same way.
    m_pModel->m_headerFormat = format;
    m_pView->viewport()->update();
    m_pView->updateGeometry();
}

QTextCharFormat CCalendarWidget::WeekdayTextFormat(Qt::DayOfWeek dayOfWeek) const
{
    return m_pModel->m_dayFormats.value(dayOfWeek);
}

// Replaces the whole format of that weekday, including the red the constructor gives to Saturday
// and Sunday.
void CCalendarWidget::SetWeekdayTextFormat(Qt::DayOfWeek dayOfWeek, const QTextCharFormat& format)
{
    m_pModel->m_dayFormats[dayOfWeek] = format;
    m_pView->viewport()->update();
    m_pView->updateGeometry();
}

QMap<QDate, QTextCharFormat> CCalendarWidget::DateTextFormat() const
{
    return m_pModel->m_dateFormats;
}

// A date without a format of its own yields a default QTextCharFormat, and the lookup adds no
// entry.
QTextCharFormat CCalendarWidget::DateTextFormat(const QDate& date) const
{
    return m_pModel->m_dateFormats.value(date);
}

void CCalendarWidget::SetDateTextFormat(const QDate& date, const QTextCharFormat& format)
{
    // A null date is the way to drop the formats of all dates at once.
    if (date.isNull())
    {
        m_pModel->m_dateFormats.clear();
    }
    else
    {
        m_pModel->m_dateFormats[date] = format;
    }
    m_pView->viewport()->update();
    m_pView->updateGeometry();
}

void CCalendarWidget::SetDateEditEnabled(bool enable)
{
    if (m_bDateEditEnabled == enable)
    {
        return;
    }
    m_bDateEditEnabled = enable;
    SetNavigatorEnabled(enable && GetSelectionMode() != NoSelection);
}

int CCalendarWidget::DateEditAcceptDelay() const
{
    return m_pNavigator->dateEditAcceptDelay();
}

void CCalendarWidget::SetDateEditAcceptDelay(int delay)
{
    m_pNavigator->setDateEditAcceptDelay(delay);
}

// The navigator's widget doubles as the on/off state. Without the early return, enabling twice
// would connect twice, and each typed date would arrive two times.
void CCalendarWidget::SetNavigatorEnabled(bool enable)
{
    const bool on = m_pNavigator->widget() != nullptr;
    if (on == enable)
    {
        return;
    }
    if (enable)
    {
        m_pNavigator->setWidget(this);
        connect(m_pNavigator, &CCalendarTextNavigator::dateChanged, this,
                qOverload<QDate>(&CCalendarWidget::OnChangeDate));
        connect(m_pNavigator, &CCalendarTextNavigator::editingFinished, this, &CCalendarWidget::OnEditingFinished);
        m_pView->installEventFilter(m_pNavigator);
    }
    else
    {
        m_pNavigator->setWidget(nullptr);
        disconnect(m_pNavigator, &CCalendarTextNavigator::dateChanged, this,
                   qOverload<QDate>(&CCalendarWidget::OnChangeDate));
        disconnect(m_pNavigator, &CCalendarTextNavigator::editingFinished, this, &CCalendarWidget::OnEditingFinished);
        m_pView->removeEventFilter(m_pNavigator);
    }
}

// Gives the span set by a range selection, which the model keeps apart from the single date that
// SelectedDate() returns.
void CCalendarWidget::GetSelectedDate(QDate& begin, QDate& end) const
{
    begin = m_pModel->RangeBegin();
    end = m_pModel->RangeEnd();
}

void CCalendarWidget::SetSelectedDate(const QDate& date)
{
    // Both tests are needed. With 5 March selected and the page moved to April, the model's date
    // still matches but the current cell doesn't, so asking for 5 March again brings March back.
    if (!date.isValid() || (date == m_pModel->Date() && date == GetCurrentDate()))
    {
        return;
    }
    m_pModel->SetDate(date);
    Update();
    // Read back from the model because it may settle on another date than the one asked for.
    const QDate current = m_pModel->Date();
    ShowMonth(current.year(), current.month());
    // A typed date starts from the current date.
    m_pNavigator->setDate(current);
    emit SelectionChanged();
}

// Sets the span and makes its first day the selected date. Unlike the single-date overload it
// emits no SelectionChanged.
void CCalendarWidget::SetSelectedDate(const QDate& begin, const QDate& end)
{
    if (!begin.isValid() || !end.isValid() || (m_pModel->RangeBegin() == begin && m_pModel->RangeEnd() == end))
    {
        return;
    }
    m_pModel->SetSelectDate(begin, end);
    m_pModel->SetDate(begin);
    Update();
    const QDate current = m_pModel->Date();
    ShowMonth(current.year(), current.month());
    m_pNavigator->setDate(current);
}

// Rebuilds the view's selection from the model. Call it after a change to the date, the span, the
// month shown or the first weekday, since each can put a date in another cell.
void CCalendarWidget::Update()
{
    switch (GetSelectionMode())
    {
        case NoSelection:
        case SingleSelection:
        {
            // Clears the current cell along with the selection. If the date has no cell on this
            // page, no cell is current afterwards.
            m_pSelectionModel->clear();
            int row = -1;
            int column = -1;
            m_pModel->CellForDate(m_pModel->Date(), &row, &column);
            if (row != -1 && column != -1)
            {
                m_pSelectionModel->setCurrentIndex(m_pModel->index(row, column), QItemSelectionModel::ClearAndSelect);
            }
            break;
        }
        case MultiSelection:
        {
            m_pSelectionModel->clear();
            // Only the days inside the grid can have a cell.
            const QDate gridFirst = m_pModel->ReferenceDate().addDays(-14);
            // Limits the loop to 71 days, however long the span is. With a reference date of 1
            // May, the days tried run from 17 April to 26 June.
            const QDate gridLast = m_pModel->ReferenceDate().addDays(56);
            const QDate begin = std::max(m_pModel->RangeBegin(), gridFirst);
            const QDate end = std::min(m_pModel->RangeEnd(), gridLast);
            // A null end compares below every valid date, so the loop doesn't run and nothing is
            // selected.
            for (QDate day = begin; day.isValid() && day <= end; day = day.addDays(1))
            {
                int row = -1;
                int column = -1;
                m_pModel->CellForDate(day, &row, &column);
                if (row != -1 && column != -1)
                {
                    // Select adds to what is already marked, where ClearAndSelect would leave only
                    // the last day. The last day found also ends up as the current cell.
                    m_pSelectionModel->setCurrentIndex(m_pModel->index(row, column), QItemSelectionModel::Select);
                }
            }
            break;
        }
    }
}

void CCalendarWidget::ShowMonth(int year, int month)
{
    // Keeps CurrentPageChanged to real page changes. A caller that also changed the date must
    // therefore call Update itself.
    if (m_pModel->ShownYear() == year && m_pModel->ShownMonth() == month)
    {
        return;
    }
    // The model goes first, because everything below reads the year and month from it.
    m_pModel->ShowMonth(year, month);
    UpdateNavigationBar();
    // Listeners run with the new page and labels in place, but before the selection and the arrows
    // are renewed.
    emit CurrentPageChanged(year, month);
    m_pView->updateGeometry();
    Update();
    UpdateMenu();
}

void CCalendarWidget::UpdateNavigationBar()
{
    // The standalone form is the one for a month name without a day, which differs in languages
    // that inflect it inside a date.
    m_pMonthLabel->setText(locale().standaloneMonthName(m_pModel->ShownMonth(), QLocale::LongFormat));
    m_pYearLabel->setText(QString::number(m_pModel->ShownYear()));
    FitNavigationBar();
}

void CCalendarWidget::FitNavigationBar()
{
    // The labels need their final widths before the text is fitted. The outer layout sets the
    // bar's width, so it is activated before the bar's own.
    layout()->activate();
    m_pNavBarBackground->layout()->activate();
    qKestrel::FitText(m_pMonthLabel);
    qKestrel::FitText(m_pYearLabel);
}

// An arrow goes grey only in the very month of its limit. A year arrow stays usable less than a
// year away from it, and UpdateCurrentPage then stops at the limit.
void CCalendarWidget::UpdateMenu()
{
    const int year = m_pModel->ShownYear();
    const int month = m_pModel->ShownMonth();
    const QDate min = m_pModel->MinimumDate();
    const QDate max = m_pModel->MaximumDate();
    const bool atMin = min.year() == year && min.month() == month;
    const bool atMax = max.year() == year && max.month() == month;
    m_pPrevMonth->setEnabled(!atMin);
    m_pPrevYear->setEnabled(!atMin);
    m_pNextMonth->setEnabled(!atMax);
    m_pNextYear->setEnabled(!atMax);
}

// Moves page and current cell to a date held within the range, leaving the selected date alone.
// With a minimum of 10 March 2024, going back a year from 15 June 2024 gives 15 June 2023, which
// becomes 10 March 2024.
void CCalendarWidget::UpdateCurrentPage(const QDate& date)
{
    QDate newDate = date;
    const QDate min = m_pModel->MinimumDate();
    const QDate max = m_pModel->MaximumDate();
    if (min.isValid() && newDate < min)
    {
        newDate = min;
    }
    if (max.isValid() && newDate > max)
    {
        newDate = max;
    }
    // With no valid minimum to replace it, a null date ends here and the page stays as it is.
    if (!newDate.isValid())
    {
        return;
    }
    ShowMonth(newDate.year(), newDate.month());
    int row = -1;
    int column = -1;
    m_pModel->CellForDate(newDate, &row, &column);
    if (row != -1 && column != -1)
    {
        // NoUpdate moves the current cell without touching the selection, so the selected day
        // keeps its mark.
        m_pSelectionModel->setCurrentIndex(m_pModel->index(row, column), QItemSelectionModel::NoUpdate);
    }
}

void CCalendarWidget::SetCurrentPage(int year, int month)
{
    // Read before ShowMonth, whose Update moves the current cell back to the selected date or
    // clears it.
    QDate current = GetCurrentDate();
    if (!current.isValid())
    {
        current = m_pModel->Date();
    }
    int day = current.day();
    const int daysInMonth = QDate(year, month, 1).daysInMonth();
    // Keeps the day of the month where possible and shortens it otherwise: from 31 January,
    // February 2023 gets the 28th.
    if (day > daysInMonth)
    {
        day = daysInMonth;
    }
    ShowMonth(year, month);
    int row = -1;
    int column = -1;
    m_pModel->CellForDate(QDate(year, month, day), &row, &column);
    if (row != -1 && column != -1)
    {
        m_pSelectionModel->setCurrentIndex(m_pModel->index(row, column), QItemSelectionModel::NoUpdate);
    }
}

void CCalendarWidget::ShowNextMonth()
{
    int year = YearShown();
    int month = MonthShown();
    // December rolls over into January of the next year: 12/2023 becomes 1/2024.
    if (month == 12)
    {
        ++year;
        month = 1;
    }
    else
    {
        ++month;
    }
    SetCurrentPage(year, month);
}

void CCalendarWidget::ShowPreviousMonth()
{
    int year = YearShown();
    int month = MonthShown();
    if (month == 1)
    {
        --year;
        month = 12;
    }
    else
    {
        --month;
    }
    SetCurrentPage(year, month);
}

void CCalendarWidget::ShowNextYear()
{
    SetCurrentPage(YearShown() + 1, MonthShown());
}

void CCalendarWidget::ShowPreviousYear()
{
    SetCurrentPage(YearShown() - 1, MonthShown());
}

void CCalendarWidget::ShowSelectedDate()
{
    const QDate current = SelectedDate();
    SetCurrentPage(current.year(), current.month());
}

// Only today's year and month are passed on. With the current cell on the 20th, it goes to the
// 20th of this month, and the selected date isn't changed.
void CCalendarWidget::ShowToDay()
{
    const QDate today = QDate::currentDate();
    SetCurrentPage(today.year(), today.month());
}

void CCalendarWidget::OnShowDate(QDate date)
{
    UpdateCurrentPage(date);
}

// Takes dates from the navigator: the page follows the date, and a date equal to the old one isn't
// reported.
void CCalendarWidget::OnChangeDate(QDate date)
{
    OnChangeDate(date, true, false);
}

// changeMonth lets the page follow the date. bChangeDate forces the refresh and the signal even if
// the date is the same, as when the selected day is chosen again.
void CCalendarWidget::OnChangeDate(QDate date, bool changeMonth, bool bChangeDate)
{
    const QDate oldDate = m_pModel->Date();
    m_pModel->SetDate(date);
    // Compared after reading back, so a request that leaves the model's date as it was counts as
    // no change.
    const QDate newDate = m_pModel->Date();
    if (changeMonth)
    {
        ShowMonth(newDate.year(), newDate.month());
    }
    if (oldDate != newDate || bChangeDate)
    {
        Update();
        m_pNavigator->setDate(newDate);
        emit SelectionChanged();
    }
}

// Listeners get the span before the view shows it. Update marks all its days only in
// MultiSelection mode; the other modes mark the model's single date.
void CCalendarWidget::OnSlotSelectDate(QDate dtBegin, QDate dtEnd)
{
    m_pModel->SetSelectDate(dtBegin, dtEnd);
    emit SignalSelectDate(dtBegin, dtEnd);
    Update();
}

// Reports the selected date from the model, not the date of the current cell.
void CCalendarWidget::OnEditingFinished()
{
    emit activated(m_pModel->Date());
}

void CCalendarWidget::OnPrevMonthClicked()
{
    // Steps from the current cell, not from the first of the month. QDate shortens the day if
    // needed: 31 March 2024 goes to 29 February, and the next click to 29 January.
    UpdateCurrentPage(GetCurrentDate().addMonths(-1));
}

void CCalendarWidget::OnNextMonthClicked()
{
    UpdateCurrentPage(GetCurrentDate().addMonths(1));
}

void CCalendarWidget::OnPrevYearClicked()
{
    // From 29 February 2024 a year back is 28 February 2023, as QDate picks the last day that
    // exists.
    UpdateCurrentPage(GetCurrentDate().addYears(-1));
}

void CCalendarWidget::OnNextYearClicked()
{
    UpdateCurrentPage(GetCurrentDate().addYears(1));
}

void CCalendarWidget::SetDayTick(const QDate& date, DayTickType type)
{
    // Dates are appended without a check for duplicates, so one added twice needs two removals. A
    // type not used before gets its list here.
    m_mapDayTick[type].append(date);
    UpdateCell(date);
}

void CCalendarWidget::RemoveAllDayTick(DayTickType type)
{
    m_mapDayTick.remove(type);
    // The removed dates could be anywhere on the page, so the whole grid is repainted instead of
    // single cells.
    m_pView->viewport()->update();
}

// Takes out one entry, from the first type that has the date. A date ticked under two types keeps
// the second, and the repaint then shows that one.
void CCalendarWidget::RemoveDayTick(const QDate& date)
{
    for (auto it = m_mapDayTick.begin(); it != m_mapDayTick.end(); ++it)
    {
        if (it.value().removeOne(date))
        {
            break;
        }
    }
    UpdateCell(date);
}

bool CCalendarWidget::IsHasDayTick(const QDate& date) const
{
    return GetDayTickType(date) != -1;
}

// The first type found in map order wins if a date has several. -1 means no tick, so it can't
// serve as a type.
CCalendarWidget::DayTickType CCalendarWidget::GetDayTickType(const QDate& date) const
{
    for (auto it = m_mapDayTick.constBegin(); it != m_mapDayTick.constEnd(); ++it)
    {
        if (it.value().contains(date))
        {
            return it.key();
        }
    }
    return -1;
}

// Types 0 to 3 share one colour; any other gives an invalid QColor.
QColor CCalendarWidget::GetColorByTickType(DayTickType type) const
{
    if (type >= 0 && type <= 3)
    {
        return QColor(250, 90, 55, 255);
    }
    return QColor();
}

void CCalendarWidget::UpdateCell(const QDate& date)
{
    if (!date.isValid())
    {
        qWarning("CCalendarWidget::updateCell: Invalid date");
        return;
    }
    // A hidden calendar needs no update, since it is painted in full when it is shown again.
    if (!isVisible())
    {
        return;
    }
    int row = -1;
    int column = -1;
    m_pModel->CellForDate(date, &row, &column);
    // The date isn't on the page shown, so there is nothing to repaint.
    if (row == -1 || column == -1)
    {
        return;
    }
    m_pView->viewport()->update(m_pView->visualRect(m_pModel->index(row, column)));
}

void CCalendarWidget::UpdateCells()
{
    if (isVisible())
    {
        m_pView->viewport()->update();
    }
}

// Called by the delegate for each cell with a date. The cell is drawn first and the tick last, or
// the cell's background would cover it.
void CCalendarWidget::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    m_pDelegate->paintCell(painter, rect, date);
    const DayTickType type = GetDayTickType(date);
    if (type == -1)
    {
        return;
    }
    // The tick is a triangle in the lower right corner, a third of the shorter side. A 25 by 24
    // cell at the origin gives s = 8 and the corners (24,23), (24,15) and (16,23).
    const int s = std::min(rect.width(), rect.height()) / 3;
    const int right = rect.right();
    const int bottom = rect.bottom();
    const QPoint corners[3] = {QPoint(right, bottom), QPoint(right, bottom - s), QPoint(right - s, bottom)};
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(GetColorByTickType(type), Qt::SolidPattern));
    painter->drawPolygon(corners, 3);
    painter->restore();
}

bool CCalendarWidget::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
    {
        // A pointer that was outside from the start causes no Leave, so its place is checked once
        // after showing. Passing this as context drops the call if the calendar is destroyed
        // first.
        QTimer::singleShot(100, this, &CCalendarWidget::OnCallJudgePos);
    }
    else if (event->type() == QEvent::Leave)
    {
        // Goes by the pointer's real position, so a Leave that arrives with the pointer still
        // inside reports nothing.
        OnCallJudgePos();
    }
    else if (event->type() == QEvent::LocaleChange && m_pModel != nullptr)
    {
        // Another language: its first day of the week, its month names.
        SetFirstDayOfWeek(locale().firstDayOfWeek());
        UpdateNavigationBar();
        // Needed even if the week starts on the same day as before: SetFirstDayOfWeek then returns
        // early, but the day names may still differ.
        m_pView->viewport()->update();
    }
    return QWidget::event(event);
}

void CCalendarWidget::OnCallJudgePos()
{
    // The pointer's position is global, so it is mapped into the widget before being compared with
    // a rectangle that starts at 0,0.
    const QPoint pos = mapFromGlobal(QCursor::pos());
    if (!QRect(0, 0, width(), height()).contains(pos))
    {
        emit LeaveCalendar();
    }
}

#include "CalendarModel.h"

#include "CalendarDateValidator.h"
#include "TextFit.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {
int FloorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int MonthKey(const QDate& date)
{
    return date.year() * 12 + date.month();
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// CCalendarModel

CCalendarModel::CCalendarModel(QObject* parent)
    : QAbstractTableModel(parent),
      m_date(QDate::currentDate()),
      m_minimumDate(QDate::fromJulianDay(1)),
      m_maximumDate(7999, 12, 31),
      m_shownYear(m_date.year()),
      m_shownMonth(m_date.month()),
      m_rangeBegin(m_date),
      m_rangeEnd(m_date)
{
}

int CCalendarModel::rowCount(const QModelIndex&) const
{
    return m_firstRow + 6;
}

int CCalendarModel::columnCount(const QModelIndex&) const
{
    return m_firstColumn + 7;
}

Qt::DayOfWeek CCalendarModel::DayOfWeekForColumn(int column) const
{
    const int col = column - m_firstColumn;
    if (col < 0 || col > 6)
    {
        return Qt::Sunday;
    }
    int day = m_firstDay + col;
    if (day > 7)
    {
        day -= 7;
    }
    return static_cast<Qt::DayOfWeek>(day);
}

int CCalendarModel::ColumnForDayOfWeek(Qt::DayOfWeek day) const
{
    if (day < 1 || day > 7)
    {
        return -1;
    }
    int column = day - m_firstDay;
    if (day < m_firstDay)
    {
        column += 7;
    }
    return column + m_firstColumn;
}

QDate CCalendarModel::ReferenceDate() const
{
    for (int day = 1; day <= 31; ++day)
    {
        const QDate date(m_shownYear, m_shownMonth, day);
        if (date.isValid())
        {
            return date;
        }
    }
    return QDate();
}

int CCalendarModel::ColumnForFirstOfMonth(const QDate& date) const
{
    return (ColumnForDayOfWeek(static_cast<Qt::DayOfWeek>(date.dayOfWeek())) - (date.day() % 7) + 8) % 7;
}

QDate CCalendarModel::DateForCell(int row, int column) const
{
    if (row < m_firstRow || row > m_firstRow + 5 || column < m_firstColumn || column > m_firstColumn + 6)
    {
        return QDate();
    }
    const QDate reference = ReferenceDate();
    if (!reference.isValid())
    {
        return QDate();
    }
    const int k = ColumnForFirstOfMonth(reference);
    int week = row - m_firstRow;
    if (k - m_firstColumn < 1)
    {
        --week;
    }
    const QDate date = reference.addDays(7 * week + column - k - reference.day() + 1);
    if (!m_bShowOtherDays && date.month() != m_shownMonth)
    {
        return QDate();
    }
    return date;
}

void CCalendarModel::CellForDate(const QDate& date, int* row, int* column) const
{
    if (row == nullptr && column == nullptr)
    {
        return;
    }
    if (row != nullptr)
    {
        *row = -1;
    }
    if (column != nullptr)
    {
        *column = -1;
    }
    const QDate reference = ReferenceDate();
    if (!reference.isValid() || !date.isValid())
    {
        return;
    }
    const int k = ColumnForFirstOfMonth(reference);
    const qint64 p = reference.daysTo(date) - m_firstColumn + k + reference.day() - 1;
    if (p < -70 || p > 70)
    {
        return;
    }
    int r = FloorDiv(static_cast<int>(p), 7);
    const int c = static_cast<int>(p) - 7 * r;
    if (k - m_firstColumn < 1)
    {
        ++r;
    }
    if (r < 0 || r > 5)
    {
        return;
    }
    if (row != nullptr)
    {
        *row = r + m_firstRow;
    }
    if (column != nullptr)
    {
        *column = c + m_firstColumn;
    }
}

namespace qKestrel {
namespace {
// The first `count` letters of the name, a letter's marks kept with it.
QString Letters(const QString& name, int count)
{
    int end = 0;
    for (int letters = 0; end < name.size() && letters < count; ++letters)
    {
        ++end;
        while (end < name.size() && (name.at(end).isMark() || name.at(end).isLowSurrogate()))
        {
            ++end;
        }
    }
    return name.left(end);
}

bool AllApart(const QStringList& names)
{
    for (int a = 0; a < names.size(); ++a)
    {
        if (names.at(a).isEmpty() || names.indexOf(names.at(a), a + 1) > 0)
        {
            return false;
        }
    }
    return true;
}
}  // namespace

QStringList CalendarLetterDayNames(const QLocale& locale)
{
    QStringList letters;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
    {
        const QString standalone = locale.standaloneDayName(day, QLocale::NarrowFormat);
        letters << (standalone == locale.dayName(day, QLocale::NarrowFormat) ? Letters(standalone, 1) : standalone);
    }
    if (AllApart(letters))
    {
        return letters;
    }
    QStringList shortNames;
    int longest = 0;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
    {
        QString name = locale.standaloneDayName(day, QLocale::ShortFormat);
        while (name.endsWith(QLatin1Char('.')))
        {
            name.chop(1);
        }
        shortNames << name;
        longest = qMax(longest, int(name.size()));
    }
    for (int count = 2; count < longest; ++count)
    {
        QStringList cut;
        for (const QString& name : shortNames)
        {
            cut << Letters(name, count);
        }
        if (AllApart(cut))
        {
            return cut;
        }
    }
    return shortNames;
}
}  // namespace qKestrel

QString CCalendarModel::DayName(Qt::DayOfWeek day) const
{
    const QLocale locale = m_pView != nullptr ? m_pView->locale() : QLocale();
    switch (m_horHeaderFormat)
    {
        case LongDayNames:
            return locale.dayName(day, QLocale::LongFormat);
        case ShortDayNames:
            return locale.dayName(day, QLocale::ShortFormat);
        case SingleLetterDayNames:
            return qKestrel::CalendarLetterDayNames(locale).value(day - 1);
        default:
            return QString();
    }
}

QFont CCalendarModel::DayNameFont(const QFont& font) const
{
    // The column less the item's text margins on either side.
    const int room = (m_pView != nullptr ? m_pView->columnWidth(m_firstColumn) : kDayColumnWidth) - 6;
    QFont fitted = font;
    qreal points = fitted.pointSizeF() > 0 ? fitted.pointSizeF() : QFontInfo(fitted).pointSizeF();
    for (;;)
    {
        const QFontMetrics metrics(fitted);
        int widest = 0;
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        {
            widest = qMax(widest, metrics.horizontalAdvance(DayName(static_cast<Qt::DayOfWeek>(day))));
        }
        if (widest <= room || points <= qKestrel::kTextFitFloorPoints)
        {
            return fitted;
        }
        points = qMax(qKestrel::kTextFitFloorPoints, points - 0.5);
        fitted.setPointSizeF(points);
    }
}

QTextCharFormat CCalendarModel::FormatForCell(int row, int column) const
{
    QPalette palette;
    QPalette::ColorGroup group = QPalette::Active;
    QFont font;
    if (m_pView != nullptr)
    {
        palette = m_pView->palette();
        font = m_pView->font();
        if (!m_pView->isEnabled())
        {
            group = QPalette::Disabled;
        }
        else if (!m_pView->isActiveWindow())
        {
            group = QPalette::Inactive;
        }
    }
    QTextCharFormat format;
    format.setFont(font);
    const bool header = (m_bShowWeekNumbers && column == 0) || (m_firstRow == 1 && row == 0);
    format.setBackground(palette.brush(group, header ? QPalette::AlternateBase : QPalette::Base));
    format.setForeground(palette.brush(group, QPalette::Text));
    if (header)
    {
        format.merge(m_headerFormat);
        if (row == 0 && m_firstRow == 1)
        {
            format.setFont(DayNameFont(format.font()));
        }
    }
    if (column >= m_firstColumn && column < m_firstColumn + 7)
    {
        const auto it = m_dayFormats.constFind(DayOfWeekForColumn(column));
        if (it != m_dayFormats.constEnd())
        {
            format.merge(it.value());
        }
    }
    if (!header)
    {
        const QDate date = DateForCell(row, column);
        const auto it = m_dateFormats.constFind(date);
        if (it != m_dateFormats.constEnd())
        {
            format.merge(it.value());
        }
        if (date.isValid() && (date < m_minimumDate || date > m_maximumDate))
        {
            format.setBackground(palette.brush(group, QPalette::Window));
        }
        if (date.isValid() && date.month() != m_shownMonth)
        {
            format.setForeground(palette.brush(QPalette::Disabled, QPalette::Text));
        }
    }
    return format;
}

QVariant CCalendarModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
    {
        return QVariant();
    }
    const int row = index.row();
    const int column = index.column();
    if (role == Qt::TextAlignmentRole)
    {
        return static_cast<int>(Qt::AlignCenter);
    }
    if (role == Qt::DisplayRole)
    {
        if (m_bShowWeekNumbers && column == 0 && row >= m_firstRow && row < m_firstRow + 6)
        {
            const QDate date = DateForCell(row, ColumnForDayOfWeek(Qt::Monday));
            return date.isValid() ? QVariant(date.weekNumber()) : QVariant(QString());
        }
        if (m_horHeaderFormat != NoHorizontalHeader && row == 0 && column >= m_firstColumn &&
            column < m_firstColumn + 7)
        {
            return DayName(DayOfWeekForColumn(column));
        }
        const QDate date = DateForCell(row, column);
        return date.isValid() ? QVariant(date.day()) : QVariant(QString());
    }
    const QTextCharFormat format = FormatForCell(row, column);
    switch (role)
    {
        case Qt::ToolTipRole:
            return format.toolTip();
        case Qt::FontRole:
            return format.font();
        case Qt::BackgroundRole:
            return format.background().color();
        case Qt::ForegroundRole:
            return format.foreground().color();
        default:
            return QVariant();
    }
}

Qt::ItemFlags CCalendarModel::flags(const QModelIndex& index) const
{
    const QDate date = DateForCell(index.row(), index.column());
    if (date.isValid() && (date < m_minimumDate || date > m_maximumDate))
    {
        return Qt::NoItemFlags;
    }
    return QAbstractTableModel::flags(index);
}

bool CCalendarModel::insertRows(int row, int count, const QModelIndex& parent)
{
    beginInsertRows(parent, row, row + count - 1);
    endInsertRows();
    return true;
}

bool CCalendarModel::insertColumns(int column, int count, const QModelIndex& parent)
{
    beginInsertColumns(parent, column, column + count - 1);
    endInsertColumns();
    return true;
}

bool CCalendarModel::removeRows(int row, int count, const QModelIndex& parent)
{
    beginRemoveRows(parent, row, row + count - 1);
    endRemoveRows();
    return true;
}

bool CCalendarModel::removeColumns(int column, int count, const QModelIndex& parent)
{
    beginRemoveColumns(parent, column, column + count - 1);
    endRemoveColumns();
    return true;
}

void CCalendarModel::SetDate(const QDate& date)
{
    if (date == m_date)
    {
        return;
    }
    m_date = date;
    if (m_date < m_minimumDate)
    {
        m_date = m_minimumDate;
    }
    else if (m_date > m_maximumDate)
    {
        m_date = m_maximumDate;
    }
    emit SignalDateChanged(m_date);
}

void CCalendarModel::SetSelectDate(const QDate& begin, const QDate& end)
{
    m_rangeBegin = begin;
    m_rangeEnd = end;
}

void CCalendarModel::ShowMonth(int year, int month)
{
    if (m_shownYear == year && m_shownMonth == month)
    {
        return;
    }
    m_shownYear = year;
    m_shownMonth = month;
    InternalUpdate();
}

void CCalendarModel::SetMinimumDate(const QDate& date)
{
    if (!date.isValid() || date == m_minimumDate)
    {
        return;
    }
    m_minimumDate = date;
    if (m_maximumDate < m_minimumDate)
    {
        m_maximumDate = m_minimumDate;
    }
    if (m_date < m_minimumDate)
    {
        m_date = m_minimumDate;
    }
    InternalUpdate();
}

void CCalendarModel::SetMaximumDate(const QDate& date)
{
    if (!date.isValid() || date == m_maximumDate)
    {
        return;
    }
    m_maximumDate = date;
    if (m_minimumDate > m_maximumDate)
    {
        m_minimumDate = m_maximumDate;
    }
    if (m_date > m_maximumDate)
    {
        m_date = m_maximumDate;
    }
    InternalUpdate();
}

void CCalendarModel::SetRange(const QDate& min, const QDate& max)
{
    m_minimumDate = min;
    m_maximumDate = max;
    if (m_minimumDate > m_maximumDate)
    {
        std::swap(m_minimumDate, m_maximumDate);
    }
    if (m_date < m_minimumDate)
    {
        m_date = m_minimumDate;
    }
    if (m_date > m_maximumDate)
    {
        m_date = m_maximumDate;
    }
    InternalUpdate();
}

void CCalendarModel::SetHorHeaderFormat(int format)
{
    if (m_horHeaderFormat == format)
    {
        return;
    }
    const int oldFormat = m_horHeaderFormat;
    m_horHeaderFormat = format;
    if (oldFormat == NoHorizontalHeader)
    {
        m_firstRow = 1;
        insertRow(0);
    }
    else if (format == NoHorizontalHeader)
    {
        m_firstRow = 0;
        removeRow(0);
    }
    InternalUpdate();
}

void CCalendarModel::SetWeekNumbersShown(bool show)
{
    if (m_bShowWeekNumbers == show)
    {
        return;
    }
    m_bShowWeekNumbers = show;
    if (show)
    {
        m_firstColumn = 1;
        insertColumn(0);
    }
    else
    {
        m_firstColumn = 0;
        removeColumn(0);
    }
    InternalUpdate();
}

void CCalendarModel::SetFirstColumnDay(Qt::DayOfWeek day)
{
    if (m_firstDay == day)
    {
        return;
    }
    m_firstDay = day;
    InternalUpdate();
}

void CCalendarModel::InternalUpdate()
{
    emit dataChanged(index(0, 0), index(m_firstRow + 5, m_firstColumn + 6));
    emit headerDataChanged(Qt::Vertical, 0, m_firstRow + 5);
    emit headerDataChanged(Qt::Horizontal, 0, m_firstColumn + 6);
}

// ---------------------------------------------------------------------------------------------
// CCalendarView

CCalendarView::CCalendarView(QWidget* parent) : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setVisible(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CCalendarModel* CCalendarView::CalendarModel() const
{
    return qobject_cast<CCalendarModel*>(model());
}

QDate CCalendarView::DateOf(const QModelIndex& index) const
{
    CCalendarModel* calendar = CalendarModel();
    if (calendar == nullptr || !index.isValid())
    {
        return QDate();
    }
    return calendar->DateForCell(index.row(), index.column());
}

QDate CCalendarView::handleMouseEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (calendar == nullptr)
    {
        return QDate();
    }
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    const QDate date = calendar->DateForCell(index.row(), index.column());
    if (date.isValid() && date >= calendar->MinimumDate() && date <= calendar->MaximumDate())
    {
        return date;
    }
    return QDate();
}

void CCalendarView::keyboardSearch(const QString&) {}

bool CCalendarView::event(QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
    {
        emit focusout();
    }
    return QTableView::event(event);
}

void CCalendarView::mousePressEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (calendar == nullptr)
    {
        QTableView::mousePressEvent(event);
        return;
    }
    if (selectionMode() == QAbstractItemView::NoSelection || event->button() != Qt::LeftButton)
    {
        return;
    }
    m_bShownMonthPress = false;
    const QDate date = handleMouseEvent(event);
    if (date.isValid())
    {
        m_bValidMousePress = true;
        int row = -1;
        int column = -1;
        calendar->CellForDate(date, &row, &column);
        if (row != -1 && column != -1)
        {
            m_pressIndex = calendar->index(row, column);
            m_bShownMonthPress = date.year() == calendar->ShownYear() && date.month() == calendar->ShownMonth();
            selectionModel()->setCurrentIndex(m_pressIndex, QItemSelectionModel::NoUpdate);
        }
    }
    else
    {
        m_pressIndex = QModelIndex();
        m_bValidMousePress = false;
        event->ignore();
    }
    m_lastIndex = m_pressIndex;
}

void CCalendarView::mouseMoveEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (calendar == nullptr || selectionMode() == QAbstractItemView::NoSelection)
    {
        QTableView::mouseMoveEvent(event);
        return;
    }
    const QDate date = handleMouseEvent(event);
    if (!date.isValid() || date.year() != calendar->ShownYear() || date.month() != calendar->ShownMonth())
    {
        return;
    }
    int row = -1;
    int column = -1;
    calendar->CellForDate(date, &row, &column);
    if (row == -1 || column == -1)
    {
        return;
    }
    const QModelIndex cell = calendar->index(row, column);
    if (m_bShownMonthPress && m_pressIndex.isValid())
    {
        QItemSelectionModel* selection = selectionModel();
        selection->clear();
        QModelIndex first = m_pressIndex;
        QModelIndex second = cell;
        if (cell.row() < m_pressIndex.row())
        {
            std::swap(first, second);
        }
        const int lastColumn = calendar->columnCount() - 1;
        auto selectPart = [&](int r, int fromColumn, int toColumn) {
            selection->select(QItemSelection(calendar->index(r, fromColumn), calendar->index(r, toColumn)),
                              QItemSelectionModel::Select);
            m_lastIndex = calendar->index(r, toColumn);
        };
        if (first.row() == second.row())
        {
            selectPart(first.row(), std::min(first.column(), second.column()),
                       std::max(first.column(), second.column()));
            m_lastIndex = cell;
        }
        else
        {
            selectPart(first.row(), first.column(), lastColumn);
            for (int r = first.row() + 1; r < second.row(); ++r)
            {
                selectPart(r, 0, lastColumn);
            }
            selectPart(second.row(), 0, second.column());
        }
    }
    else
    {
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    }
    QAbstractItemView::mouseMoveEvent(event);
}

void CCalendarView::mouseReleaseEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (calendar == nullptr)
    {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    if (selectionMode() == QAbstractItemView::NoSelection || event->button() != Qt::LeftButton)
    {
        return;
    }
    if (m_bValidMousePress)
    {
        QDate date = handleMouseEvent(event);
        if (date.isValid())
        {
            const QDate pressed = DateOf(m_pressIndex);
            if (pressed.isValid() && MonthKey(date) != MonthKey(pressed))
            {
                date = DateOf(m_lastIndex);
            }
            if (date == pressed || !m_pressIndex.isValid())
            {
                emit changeDate(date, true, selectionModel()->selectedIndexes().size() > 1);
                emit SignalSelectDate(date, date);
            }
            else
            {
                emit SignalSelectDate(std::min(pressed, date), std::max(pressed, date));
            }
            emit clicked(date);
            if (style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, this))
            {
                emit editingFinished();
            }
        }
    }
    else
    {
        event->ignore();
    }
    m_bValidMousePress = false;
    m_pressIndex = QModelIndex();
}

void CCalendarView::mouseDoubleClickEvent(QMouseEvent* event)
{
    CCalendarModel* calendar = CalendarModel();
    if (calendar == nullptr)
    {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    if (selectionMode() == QAbstractItemView::NoSelection)
    {
        return;
    }
    m_bValidMousePress = false;
    const QDate date = handleMouseEvent(event);
    if (date.isValid() && date == calendar->Date() &&
        !style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, this))
    {
        emit editingFinished();
    }
}

void CCalendarView::wheelEvent(QWheelEvent* event)
{
    const int numMonths = -event->angleDelta().y() / 120;
    const QDate current = DateOf(currentIndex());
    emit showDate(current.addMonths(numMonths));
}

void CCalendarView::keyPressEvent(QKeyEvent* event)
{
    if (selectionMode() != QAbstractItemView::NoSelection)
    {
        switch (event->key())
        {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Select:
                emit editingFinished();
                return;
            default:
                break;
        }
    }
    QTableView::keyPressEvent(event);
}

QModelIndex CCalendarView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    CCalendarModel* calendar = CalendarModel();
    if (calendar == nullptr || selectionMode() == QAbstractItemView::NoSelection)
    {
        return QTableView::moveCursor(cursorAction, modifiers);
    }
    const QDate current = DateOf(currentIndex());
    if (!current.isValid())
    {
        return currentIndex();
    }
    const bool rtl = isRightToLeft();
    QDate date;
    switch (cursorAction)
    {
        case QAbstractItemView::MoveUp:
            date = current.addDays(-7);
            break;
        case QAbstractItemView::MoveDown:
            date = current.addDays(7);
            break;
        case QAbstractItemView::MoveLeft:
            date = current.addDays(rtl ? 1 : -1);
            break;
        case QAbstractItemView::MoveRight:
            date = current.addDays(rtl ? -1 : 1);
            break;
        case QAbstractItemView::MoveHome:
            date = QDate(current.year(), current.month(), 1);
            break;
        case QAbstractItemView::MoveEnd:
            date = QDate(current.year(), current.month(), current.daysInMonth());
            break;
        case QAbstractItemView::MovePageUp:
            date = current.addMonths(-1);
            break;
        case QAbstractItemView::MovePageDown:
            date = current.addMonths(1);
            break;
        default:
            return currentIndex();
    }
    emit changeDate(date, true, false);
    return currentIndex();
}

// ---------------------------------------------------------------------------------------------
// CCalendarTextNavigator

CCalendarTextNavigator::CCalendarTextNavigator(QObject* parent) : QObject(parent), m_date(QDate::currentDate()) {}

CCalendarTextNavigator::~CCalendarTextNavigator()
{
    delete m_pDateValidator;
}

QString CCalendarTextNavigator::ShownText() const
{
    return m_pDateText != nullptr ? m_pDateText->text() : QString();
}

void CCalendarTextNavigator::applyDate()
{
    if (m_pDateValidator == nullptr)
    {
        return;
    }
    const QDate date = m_pDateValidator->CurrentDate();
    if (date != m_date)
    {
        m_date = date;
        emit dateChanged(date);
    }
}

void CCalendarTextNavigator::createDateLabel()
{
    if (m_pDateFrame != nullptr || m_pWidget == nullptr)
    {
        return;
    }
    m_pDateFrame = new QFrame(m_pWidget);
    auto* layout = new QVBoxLayout(m_pDateFrame);
    m_pDateText = new QLabel(m_pDateFrame);
    layout->addWidget(m_pDateText);
    m_pDateFrame->setFrameShadow(QFrame::Plain);
    m_pDateFrame->setFrameShape(QFrame::Box);
    m_pDateFrame->setAutoFillBackground(true);
    m_pDateFrame->setBackgroundRole(QPalette::Window);

    delete m_pDateValidator;
    m_pDateValidator = new CCalendarDateValidator();
    m_pDateValidator->SetLocale(m_pWidget->locale());
    m_pDateValidator->SetFormat(m_pWidget->locale().dateFormat(QLocale::ShortFormat));
    m_pDateValidator->SetInitialDate(m_date);
    m_pDateValidator->SetCurrentDate(m_date);
}

void CCalendarTextNavigator::updateDateLabel()
{
    if (m_pDateFrame == nullptr || m_pWidget == nullptr)
    {
        return;
    }
    m_acceptTimer.start(m_editDelay, this);
    m_pDateText->setText(m_pDateValidator->CurrentText());
    const QSize hint = m_pDateFrame->sizeHint();
    const QRect rect((m_pWidget->width() - hint.width()) / 2, (m_pWidget->height() - hint.height()) / 2, hint.width(),
                     hint.height());
    m_pDateFrame->setGeometry(rect);
    QPalette palette = m_pDateFrame->palette();
    palette.setBrush(QPalette::Window, m_pWidget->window()->palette().brush(QPalette::Window));
    m_pDateFrame->setPalette(palette);
    m_pDateFrame->raise();
    m_pDateFrame->show();
}

void CCalendarTextNavigator::removeDateLabel()
{
    m_acceptTimer.stop();
    if (m_pDateFrame != nullptr)
    {
        m_pDateFrame->hide();
        m_pDateFrame->deleteLater();
        m_pDateFrame = nullptr;
        m_pDateText = nullptr;
    }
    delete m_pDateValidator;
    m_pDateValidator = nullptr;
}

bool CCalendarTextNavigator::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pWidget == nullptr || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
    {
        return QObject::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint();
    if (!printable && m_pDateFrame == nullptr)
    {
        return QObject::eventFilter(watched, event);
    }
    switch (key->key())
    {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            applyDate();
            emit editingFinished();
            removeDateLabel();
            break;
        case Qt::Key_Escape:
            removeDateLabel();
            break;
        default:
            if (event->type() == QEvent::KeyPress)
            {
                createDateLabel();
                if (m_pDateValidator != nullptr)
                {
                    m_pDateValidator->HandleKeyEvent(key);
                }
                updateDateLabel();
            }
            break;
    }
    key->accept();
    return true;
}

void CCalendarTextNavigator::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_acceptTimer.timerId())
    {
        applyDate();
        removeDateLabel();
        return;
    }
    QObject::timerEvent(event);
}

/*
 * Gives a combo box a tool tip that follows its text and a way to fit a popup list on the screen,
 * and builds on it one that filters while the user types. Edited text goes to the proxy model,
 * whose row count then sizes the popup. Keys pressed while the popup is open reach its event
 * filter first, which leaves movement to the list, completes a choice or forwards the key to the
 * edit. Popup rows are proxy rows and must be mapped before they reach the combo box.
 */
#include "ComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyleOptionComboBox>

#include "TableView.h"

CComboBox::CComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::editTextChanged, this, &CComboBox::OnTextChanged);
    connect(this, &QComboBox::currentTextChanged, this, &CComboBox::OnTextChanged);
}

void CComboBox::AddItem(const QString& text, QString toolTip, const QVariant& data)
{
    const int row = count();
    insertItem(row, QIcon(), text, data);
    setItemData(row, toolTip, Qt::ToolTipRole);
}

void CComboBox::OnTextChanged(const QString& text)
{
    setToolTip(text);
}

void CComboBox::mousePressEvent(QMouseEvent* event)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QPoint pos = event->position().toPoint();
    const QStyle::SubControl part = style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, pos, this);
    // The line edit receives its own presses, so what lands here beside the arrow is the frame,
    // and it is dropped.
    if (isEditable())
    {
        if (part == QStyle::SC_ComboBoxArrow)
        {
            QComboBox::mousePressEvent(event);
        }
        return;
    }
    if (rect().contains(pos))
    {
        QComboBox::mousePressEvent(event);
    }
}

QRect CComboBox::PopupGeometry(const QRect& rect, int rows, const QAbstractItemView* list, int minimumHeight) const
{
    if (rows == 0)
    {
        return QRect();
    }
    const QRect screen = this->screen() != nullptr ? this->screen()->availableGeometry() : QRect();
    // With 20 pixel rows and ten visible items, 50 rows give 20 * 10 + 6 = 206; the others are
    // reached by scrolling.
    int h = list->sizeHintForRow(0) * qMin(rows, maxVisibleItems()) + 6;
    const QScrollBar* horizontal = list->horizontalScrollBar();
    if (horizontal != nullptr && horizontal->isVisible())
    {
        h += horizontal->sizeHint().height();
    }
    int rh = 0;
    int w = 0;
    QPoint pos;
    if (!rect.isValid())
    {
        rh = height();
        pos = mapToGlobal(QPoint(0, height() - 2));
        w = width();
    }
    else
    {
        rh = rect.height();
        w = rect.width();
        pos = mapToGlobal(isRightToLeft() ? rect.bottomRight() : rect.bottomLeft());
    }
    w = qMin(w, screen.width());
    // The width is already cut to the screen's, so a list pushed left from the right edge still
    // starts on the screen.
    if (pos.x() + w > screen.x() + screen.width())
    {
        pos.setX(screen.x() + screen.width() - w);
    }
    if (pos.x() < screen.x())
    {
        pos.setX(screen.x());
    }
    // Room above and below the anchor. For a 24 high combo box at y 700 on a screen covering 0 to
    // 799, pos.y() is 722, so top is 722 - 24 - 0 + 2 = 700 and bottom is 799 - 722 = 77.
    const int top = pos.y() - rh - screen.top() + 2;
    const int bottom = screen.bottom() - pos.y();
    // The minimum is applied before the room is checked, so a cramped screen can still cut the
    // list below it.
    h = qMax(h, minimumHeight);
    if (h > bottom)
    {
        h = qMin(qMax(top, bottom), h);
        if (top > bottom)
        {
            // Puts the list's lower end at the anchor's top: a 206 high list in the example goes
            // to 722 - 206 - 24 + 2 = 494 and ends at 700.
            pos.setY(pos.y() - h - rh + 2);
        }
    }
    return QRect(pos.x(), pos.y(), w, h);
}

CFilterComboBox::CFilterComboBox(QWidget* parent) : CComboBox(parent)
{
    // Creates the line edit that the connections below need.
    setEditable(true);
    setCompleter(nullptr);
    m_pDropView = new CListView(this);
    m_pDropView->setAttribute(Qt::WA_SetStyle, true);
    setView(m_pDropView);

    m_pPopup = new CListView(nullptr);
    // A Qt::Popup window takes the keyboard while open, so keys meant for the edit arrive at the
    // popup and pass through eventFilter.
    m_pPopup->setWindowFlags(Qt::Popup);
    m_pPopup->setFocusPolicy(Qt::NoFocus);
    m_pPopup->setFocusProxy(this);
    m_pPopup->installEventFilter(this);
    m_pPopup->setAttribute(Qt::WA_SetStyle, true);

    m_pFilterModel = new QSortFilterProxyModel(this);
    m_pFilterModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_pFilterModel->setFilterKeyColumn(0);
    m_pFilterModel->setSourceModel(model());
    m_pPopup->setModel(m_pFilterModel);

    // The order of these two connections matters: the filter must change before
    // OnShowFilterCompletion reads its row count. textEdited fires for user edits only, so the
    // text set by choosing an item does not reopen the popup.
    connect(lineEdit(), &QLineEdit::textEdited, m_pFilterModel, &QSortFilterProxyModel::setFilterWildcard);
    connect(lineEdit(), &QLineEdit::textEdited, this, &CFilterComboBox::OnShowFilterCompletion);
    connect(m_pPopup, &QAbstractItemView::clicked, this, &CFilterComboBox::OnComplete);
    connect(this, &CFilterComboBox::SignalActivated, m_pPopup, &QWidget::hide);
}

CFilterComboBox::~CFilterComboBox()
{
    delete m_pPopup;
}

void CFilterComboBox::setModel(QAbstractItemModel* model)
{
    m_pFilterModel->setSourceModel(model);
    QComboBox::setModel(model);
}

void CFilterComboBox::OnShowFilterCompletion()
{
    ShowGeometry(QRect());
}

void CFilterComboBox::OnComplete(const QModelIndex& proxyIndex)
{
    if (!proxyIndex.isValid())
    {
        return;
    }
    // If the filter leaves source rows 3 and 7, a click on the second popup row maps proxy row 1
    // to source row 7.
    const QModelIndex source = m_pFilterModel->mapToSource(proxyIndex);
    setCurrentIndex(source.row());
    emit SignalActivated(source);
}

void CFilterComboBox::ShowGeometry(const QRect& rect)
{
    const QRect geometry = PopupGeometry(rect, m_pFilterModel->rowCount(), m_pPopup, m_pPopup->minimumHeight());
    if (geometry.isNull())
    {
        return;
    }
    m_pPopup->setGeometry(geometry);
    if (m_pPopup->isHidden())
    {
        m_pPopup->show();
    }
}

void CFilterComboBox::ForwardKey(QKeyEvent* event, bool reshow)
{
    QComboBox::event(event);
    // By now the edit has handled the key and the filter follows its text, so the popup is fitted
    // to the new row count.
    if (reshow && (event->isAccepted() || m_pPopup->isHidden()))
    {
        ShowGeometry(QRect());
    }
}

bool CFilterComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pPopup)
    {
        return CComboBox::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress)
    {
        // An open popup also receives presses outside it; such a press closes it and goes no
        // further.
        if (m_pPopup->testAttribute(Qt::WA_UnderMouse))
        {
            return false;
        }
        m_pPopup->hide();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
    {
        return false;
    }
    QKeyEvent* key = static_cast<QKeyEvent*>(event);
    const QModelIndex current = m_pPopup->currentIndex();
    const int rows = m_pFilterModel->rowCount();
    switch (key->key())
    {
        case Qt::Key_Escape:
        case Qt::Key_Backtab:
            // These keys leave the popup closed.
            m_pPopup->hide();
            ForwardKey(key, false);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            // The key is consumed even without a current row, when it merely closes the popup.
            m_pPopup->hide();
            if (current.isValid())
            {
                OnComplete(current);
            }
            return true;
        case Qt::Key_Home:
        case Qt::Key_End:
            // With Ctrl these keys move within the list; alone they go to the edit.
            if (key->modifiers() & Qt::ControlModifier)
            {
                return false;
            }
            break;
        case Qt::Key_Up:
            // Up enters the list from below, at row 4 of 5; on row 0 it is consumed, so the
            // selection stops there. Down mirrors this from the top.
            if (!current.isValid())
            {
                m_pPopup->setCurrentIndex(m_pFilterModel->index(rows - 1, 0));
                return true;
            }
            return current.row() == 0;
        case Qt::Key_Down:
            if (!current.isValid())
            {
                m_pPopup->setCurrentIndex(m_pFilterModel->index(0, 0));
                return true;
            }
            return current.row() == rows - 1;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return false;
        case Qt::Key_F4:
            if (key->modifiers() & Qt::AltModifier)
            {
                m_pPopup->hide();
                ForwardKey(key, false);
                return true;
            }
            break;
        default:
            break;
    }
    ForwardKey(key, true);
    return true;
}

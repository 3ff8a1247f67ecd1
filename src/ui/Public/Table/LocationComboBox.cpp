/*
 * Replaces QComboBox's own popup with a container window that the combo box owns and that holds a
 * search widget above an item view. showPopup, model, view and setView all work on that container,
 * and its view's presses and clicks come back as container signals. With m_bUseComboModel set, the
 * combo box shares the view's model and a clicked row becomes current; otherwise the model goes to
 * the view alone and a click selects nothing here. Changing the model, view or container is a
 * separate step each, and a new view does not inherit the old one's model.
 */
#include "LocationComboBox.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include "SearchLineEdit.h"

// Makes the tree look like a plain list: no branch marks at the root, no grid and no header.
CComboBoxTreeView::CComboBoxTreeView(QWidget* parent) : CTreeView(parent)
{
    setRootIsDecorated(false);
    ShowGridLine(false);
    header()->hide();
}

CFilterViewContainer::CFilterViewContainer(QAbstractItemView* view, bool showSearch, QWidget* parent,
                                           Qt::WindowFlags flags)
    : QWidget(parent, flags), m_bShowSearch(showSearch)
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    SetView(view);
}

CFilterViewContainer::~CFilterViewContainer() = default;

// Takes ownership of the view and deletes the one it replaces, so pointers to the old view end
// here. Null is ignored, and passing the current view again keeps it.
void CFilterViewContainer::SetView(QAbstractItemView* view)
{
    if (view == nullptr)
    {
        return;
    }
    if (m_pSearch == nullptr)
    {
        m_pSearch = new CLocationViewWidget(this);
        m_pLayout->insertWidget(0, m_pSearch);
    }
    // The search widget is pointed at the new view before the old one is deleted below.
    m_pSearch->SetView(view);
    m_pSearch->setVisible(m_bShowSearch);
    if (m_pView != nullptr && m_pView != view)
    {
        disconnect(m_pView, &QAbstractItemView::pressed, this, &CFilterViewContainer::SignalPressed);
        disconnect(m_pView, &QAbstractItemView::clicked, this, &CFilterViewContainer::SignalClicked);
        delete m_pView;
    }
    m_pView = view;
    view->setParent(this);
    view->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_pLayout->insertWidget(1, view);
    // With its size hint ignored, the view fills whatever size the container is given.
    view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A unique connection keeps one click from being reported twice when the same view is set
    // again.
    connect(view, &QAbstractItemView::pressed, this, &CFilterViewContainer::SignalPressed, Qt::UniqueConnection);
    connect(view, &QAbstractItemView::clicked, this, &CFilterViewContainer::SignalClicked, Qt::UniqueConnection);
}

void CFilterViewContainer::mousePressEvent(QMouseEvent* event)
{
    auto* combo = qobject_cast<QComboBox*>(parentWidget());
    if (combo == nullptr)
    {
        return;
    }
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_ComboBoxArrow;
    const QPoint pos = combo->mapFromGlobal(event->globalPosition().toPoint());
    const QStyle::SubControl part = combo->style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, pos, combo);
    // Qt can replay the press that closes a popup to the widget underneath. On the arrow, or
    // anywhere on a combo box that is not editable, that would open the list again at once, so the
    // replay is turned off.
    if ((combo->isEditable() && part == QStyle::SC_ComboBoxArrow) || (!combo->isEditable() && part != QStyle::SC_None))
    {
        setAttribute(Qt::WA_NoMouseReplay);
    }
    hide();
}

CLocationComboBox::CLocationComboBox(QWidget* parent, bool useComboModel)
    : CComboBox(parent), m_bUseComboModel(useComboModel)
{
    setEditable(true);
    // Qt does not close a Qt::ToolTip window on an outside press as it does a Qt::Popup, so hiding
    // the list is left to the handlers below.
    SetViewContainer(new CFilterViewContainer(new CComboBoxTreeView(nullptr), false, nullptr, Qt::ToolTip));
}

CLocationComboBox::~CLocationComboBox()
{
    // A parentless popup dies with its combo box.
    delete m_pContainer;
}

// Owns the container and deletes the previous one. Refusing null keeps m_pContainer set from
// construction on, which the other methods rely on when they use it unchecked.
void CLocationComboBox::SetViewContainer(CFilterViewContainer* container)
{
    if (container == nullptr)
    {
        return;
    }
    if (m_pContainer != nullptr)
    {
        m_pContainer->removeEventFilter(this);
        disconnect(m_pContainer, &CFilterViewContainer::SignalClicked, this, &CLocationComboBox::OnSetCurrentIndex);
        delete m_pContainer;
    }
    m_pContainer = container;
    m_pContainer->hide();
    if (m_bUseComboModel)
    {
        connect(m_pContainer, &CFilterViewContainer::SignalClicked, this, &CLocationComboBox::OnSetCurrentIndex);
    }
}

void CLocationComboBox::setModel(QAbstractItemModel* model)
{
    if (m_bUseComboModel)
    {
        QComboBox::setModel(model);
    }
    if (m_pContainer->View() != nullptr)
    {
        m_pContainer->View()->setModel(model);
    }
}

QAbstractItemModel* CLocationComboBox::model() const
{
    return m_pContainer->View() != nullptr ? m_pContainer->View()->model() : nullptr;
}

QAbstractItemView* CLocationComboBox::view() const
{
    return m_pContainer->View();
}

void CLocationComboBox::setView(QAbstractItemView* view)
{
    m_pContainer->SetView(view);
}

void CLocationComboBox::SetViewSize(int width, int height)
{
    m_nViewWidth = width;
    m_nViewHeight = height;
}

void CLocationComboBox::showPopup()
{
    ShowCompletionList();
}

void CLocationComboBox::hidePopup()
{
    m_pContainer->hide();
}

void CLocationComboBox::ShowCompletionList()
{
    QAbstractItemView* list = m_pContainer->View();
    if (list == nullptr || list->model() == nullptr)
    {
        return;
    }
    // Only top-level rows are counted, so expanded branches do not make the list taller.
    const QRect computed = PopupGeometry(QRect(), list->model()->rowCount(), list, m_pContainer->minimumHeight());
    if (computed.isNull())
    {
        return;
    }
    // -1 keeps the computed value, separately for each dimension: with a view size of 300 by -1, a
    // 120 wide combo box gets a 300 wide list of computed height.
    const int width = m_nViewWidth != -1 ? m_nViewWidth : computed.width();
    list->setFixedWidth(width);
    m_pContainer->setGeometry(computed.x(), computed.y(), width,
                              m_nViewHeight != -1 ? m_nViewHeight : computed.height());
    // Lays out the search widget and the view at once, so the list already fits when it is shown.
    m_pContainer->layout()->activate();
    if (m_pContainer->isHidden())
    {
        m_pContainer->show();
        m_pContainer->update();
    }
}

void CLocationComboBox::OnSetCurrentIndex(const QModelIndex& index)
{
    QComboBox::setCurrentIndex(index.row());
    m_pContainer->hide();
}

void CLocationComboBox::OnLocationViewItem()
{
    QAbstractItemView* list = m_pContainer->View();
    if (list == nullptr)
    {
        return;
    }
    const QString text = currentText();
    // Empty text clears the selection; ParseModel would match it to the first row, since every
    // string contains the empty one.
    list->setCurrentIndex(text.isEmpty() ? QModelIndex() : ParseModel(model(), QModelIndex(), text));
}

// Depth-first search of column 0 for the first item containing the text, with case respected. An
// item is tested before its children, and its whole branch before the next sibling: for "Log", a
// child "Logs" under the first row "Home" wins over a second row "Log".
QModelIndex CLocationComboBox::ParseModel(QAbstractItemModel* model, const QModelIndex& parent, QString text)
{
    if (model == nullptr)
    {
        return QModelIndex();
    }
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row)
    {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data(Qt::DisplayRole).toString().contains(text, Qt::CaseSensitive))
        {
            return index;
        }
        const QModelIndex below = ParseModel(model, index, text);
        if (below.isValid())
        {
            return below;
        }
    }
    return QModelIndex();
}

bool CLocationComboBox::IsAtValidRect() const
{
    const QPoint cursor = QCursor::pos();
    const QRect combo(mapToGlobal(QPoint(0, 0)), size());
    // The container is a window of its own, so its geometry is in screen coordinates like the
    // cursor's position.
    return combo.contains(cursor) || m_pContainer->geometry().contains(cursor);
}

bool CLocationComboBox::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Consumed even while the list is hidden, so these keys reach neither the edit nor a
        // surrounding dialog.
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
        {
            m_pContainer->hide();
            return true;
        }
    }
    return CComboBox::event(event);
}

void CLocationComboBox::mousePressEvent(QMouseEvent* event)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QStyle::SubControl part =
        style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, event->position().toPoint(), this);
    // Makes the arrow a toggle: passed on, the press would lead to showPopup instead of closing
    // the open list.
    if (part == QStyle::SC_ComboBoxArrow && m_pContainer->isVisible())
    {
        m_pContainer->hide();
        return;
    }
    CComboBox::mousePressEvent(event);
}

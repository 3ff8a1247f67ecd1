/*
 * Builds a search box from a line edit and a button, and lets it steer the current item of a view.
 * Each change of the text runs OnFilterChanged(), which looks for the first match from the top,
 * and each click runs OnSearchNext(), which goes on from the view's current item. Both report
 * through SignalSearchFinished, which SetView() connects to the view's setCurrentIndex(). No
 * search position is stored: the view's current item is the position, so a click by the user in
 * the view also moves the start of the next step. The model is fetched from the view for each
 * search, so a view may change its model between two of them.
 */
#include "SearchLineEdit.h"

#include <QCoreApplication>
#include <QGridLayout>

#include <algorithm>

#include "FancyLineEdit.h"
#include "PushButton.h"
#include "Validator.h"

namespace {
bool IsExcludedKind(const QModelIndex& index)
{
    // An item without this role gives an invalid value, which converts to 0, so it counts as an
    // allowed kind.
    const int kind = index.data(CLocationViewWidget::kItemKindRole).toInt();
    return kind == 2 || kind == 3 || kind == 4;
}

// Keywords before the index from are skipped, for a caller that has tested them already. An empty
// keyword is contained in every text, and with no keywords left the result is true.
bool ContainsAll(const QString& text, const QStringList& keywords, int from, Qt::CaseSensitivity cs)
{
    for (int i = from; i < keywords.size(); ++i)
    {
        if (!text.contains(keywords.at(i), cs))
        {
            return false;
        }
    }
    return true;
}
}  // namespace

namespace KestrelUiForMac {
void Ui_CSearchLineEditUi::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
    {
        form->setObjectName(QStringLiteral("KestrelUiForMac__CSearchLineEditUi"));
    }
    form->resize(311, 23);
    QSizePolicy formPolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    form->setSizePolicy(formPolicy);
    // Minimum and maximum are both 23 high, so a layout can stretch the box in width only.
    form->setMinimumSize(QSize(0, 23));
    form->setMaximumSize(QSize(QWIDGETSIZE_MAX, 23));
    gridLayout = new QGridLayout(form);
    gridLayout->setSpacing(0);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_pFilterLineEdit = new CFilterLineEdit(form);
    m_pFilterLineEdit->setObjectName(QStringLiteral("m_pFilterLineEdit"));
    m_pFilterLineEdit->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding));
    // The line edit has no right border and the button no left one; with the grid's spacing of 0
    // the two look like a single field. A change to one style needs its counterpart in the other.
    m_pFilterLineEdit->setStyleSheet(
        QStringLiteral("QLineEdit{background: #fcfcfc; border: 1px solid #b4b9bd; border-right: none;"
                       "border-top-left-radius: 2px; border-bottom-left-radius: 2px; padding: 0px 2px 0px 3px;}"
                       "QLineEdit:hover{border-color: #3daee9;}"
                       "QLineEdit:disabled{background: #e6e8ea; border-color: #ccd0d3;}"));
    gridLayout->addWidget(m_pFilterLineEdit, 0, 0, 1, 1);
    m_pSearchBtn = new CPushButton(form);
    m_pSearchBtn->setObjectName(QStringLiteral("m_pSearchBtn"));
    m_pSearchBtn->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding));
    m_pSearchBtn->setMinimumSize(QSize(23, 0));
    m_pSearchBtn->setMaximumSize(QSize(23, QWIDGETSIZE_MAX));
    m_pSearchBtn->setStyleSheet(QStringLiteral(
        "QPushButton{background: #fcfcfc; border: 1px solid #b4b9bd; border-left: none;"
        "border-radius: 0px; border-top-right-radius: 2px; border-bottom-right-radius: 2px; padding: 0px;"
        "image: url(:images/public/lineEdit/Search.png);}"
        "QPushButton:hover{border-color: #3daee9; image: url(:images/public/lineEdit/SearchHover.png);}"));
    m_pSearchBtn->setIconSize(QSize(23, 23));
    gridLayout->addWidget(m_pSearchBtn, 0, 1, 1, 1);
    // Needs both widgets to exist, as it sets the button's text.
    retranslateUi(form);
    // Slots are found by object name, so the names must be set before this call.
    QMetaObject::connectSlotsByName(form);
}

void Ui_CSearchLineEditUi::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("KestrelUiForMac::CSearchLineEditUi", "Form"));
    m_pSearchBtn->setText(QString());
}
}  // namespace KestrelUiForMac

CSearchLineEdit::CSearchLineEdit(QWidget* parent) : QWidget(parent)
{
    // Creates the widgets that the following lines use, so it has to come first.
    ui.setupUi(this);
    ui.m_pFilterLineEdit->setPlaceholderText(tr("Search..."));
    connect(ui.m_pFilterLineEdit, &CFilterLineEdit::SignalFilterChanged, this, &CSearchLineEdit::SignalFilterChanged);
    connect(ui.m_pSearchBtn, &QPushButton::clicked, this, &CSearchLineEdit::SignalSearch);
}

CSearchLineEdit::~CSearchLineEdit() = default;

void CSearchLineEdit::SetPlaceholderText(const QString& text)
{
    ui.m_pFilterLineEdit->setPlaceholderText(text);
}

QString CSearchLineEdit::GetCurrentFilterText() const
{
    return ui.m_pFilterLineEdit->text();
}

void CSearchLineEdit::SetFocusToLineEdit()
{
    ui.m_pFilterLineEdit->setFocus(Qt::OtherFocusReason);
}

bool CSearchLineEdit::LineEditHasFocus() const
{
    return ui.m_pFilterLineEdit->hasFocus();
}

void CSearchLineEdit::SetFocusToButton()
{
    ui.m_pSearchBtn->setFocus(Qt::OtherFocusReason);
}

void CSearchLineEdit::SetSelectContent(int start, int length)
{
    ui.m_pFilterLineEdit->setSelection(start, length);
}

void CSearchLineEdit::SetTooltipToLineEdit(const QString& tip)
{
    ui.m_pFilterLineEdit->setToolTip(tip);
}

void CSearchLineEdit::SetMaxLineEditLength(int limit, QObject* parent)
{
    // A line edit does not take ownership of its validator, so the limit lasts as long as the
    // given parent keeps the validator alive.
    ui.m_pFilterLineEdit->setValidator(new CRegExpValidator(limit, parent));
}

// Each setTabOrder() call places its second widget right after its first, so the chain is built
// from front to back. The line edit and the button are linked even when both ends are null.
void CSearchLineEdit::SetTabOrderWidget(QWidget* before, QWidget* after)
{
    if (before != nullptr)
    {
        QWidget::setTabOrder(before, ui.m_pFilterLineEdit);
    }
    QWidget::setTabOrder(ui.m_pFilterLineEdit, ui.m_pSearchBtn);
    if (after != nullptr)
    {
        QWidget::setTabOrder(ui.m_pSearchBtn, after);
    }
}

CLocationViewWidget::CLocationViewWidget(QWidget* parent) : CSearchLineEdit(parent)
{
    setToolTip(tr("Use space to separate the keywords."));
    connect(this, &CSearchLineEdit::SignalFilterChanged, this, &CLocationViewWidget::OnFilterChanged);
    connect(this, &CSearchLineEdit::SignalSearch, this, &CLocationViewWidget::OnSearchNext);
}

void CLocationViewWidget::SetView(QAbstractItemView* view)
{
    // Without this step the former view would go on following the results. It also keeps a second
    // call with the same view from connecting it twice. A deleted view has already reset the
    // pointer, and Qt has dropped its connection.
    if (m_pView != nullptr)
    {
        disconnect(this, &CLocationViewWidget::SignalSearchFinished, m_pView.data(),
                   &QAbstractItemView::setCurrentIndex);
    }
    m_pView = view;
    if (view != nullptr)
    {
        connect(this, &CLocationViewWidget::SignalSearchFinished, view, &QAbstractItemView::setCurrentIndex);
    }
}

void CLocationViewWidget::OnFilterChanged(const QString& text)
{
    if (m_pView == nullptr || m_pView->model() == nullptr)
    {
        return;
    }
    QAbstractItemModel* model = m_pView->model();
    const QString trimmed = text.trimmed();
    // In an empty model this index is invalid. The search is then skipped, and the invalid result
    // at the end clears the view's current item.
    const QModelIndex start = model->index(0, 0);
    const Qt::MatchFlags flags = Qt::MatchContains | Qt::MatchWrap | Qt::MatchRecursive;
    QModelIndexList hits;
    if (start.isValid())
    {
        if (!trimmed.contains(QLatin1Char(' ')))
        {
            // One hit is enough for a single keyword, so the search stops early. The flags hold no
            // case-sensitive match, so the letter case is ignored here.
            hits = model->match(start, Qt::DisplayRole, trimmed, 1, flags);
        }
        else
        {
            const QStringList keywords = trimmed.split(QLatin1Char(' '), Qt::KeepEmptyParts);
            // All hits of the first keyword are collected (-1 means no limit), since any of them
            // may lack one of the others. The text is trimmed, so this keyword is not empty.
            const QModelIndexList all = model->match(start, Qt::DisplayRole, keywords.first(), -1, flags);
            for (const QModelIndex& hit : all)
            {
                // Starts at 1 because match() has already tested keyword 0. Two spaces in a row
                // give an empty keyword, which excludes nothing.
                if (ContainsAll(hit.data(Qt::DisplayRole).toString(), keywords, 1, Qt::CaseSensitive))
                {
                    hits.append(hit);
                }
            }
        }
    }
    for (const QModelIndex& hit : std::as_const(hits))
    {
        if (!IsExcludedKind(hit))
        {
            emit SignalSearchFinished(hit);
            return;
        }
    }
    emit SignalSearchFinished(QModelIndex());
}

// The order of the candidates is the order in which the button visits them, so an item must be
// appended before its children are searched. The view and its model must not be null;
// OnSearchNext() checks both before the first call.
void CLocationViewWidget::MatchNext(const QModelIndex& parent, const QStringList& keywords, const QModelIndex& current,
                                    QModelIndexList& candidates) const
{
    const QAbstractItemModel* model = m_pView->model();
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row)
    {
        const QModelIndex item = model->index(row, 0, parent);
        if (!item.isValid())
        {
            continue;
        }
        // The current item is added even when its text does not match, to mark the place from
        // which the search goes on. An invalid current index equals no item.
        if (item == current || ContainsAll(item.data(Qt::DisplayRole).toString(), keywords, 0, Qt::CaseInsensitive))
        {
            candidates.append(item);
        }
        if (model->hasChildren(item))
        {
            MatchNext(item, keywords, current, candidates);
        }
    }
}

void CLocationViewWidget::OnSearchNext()
{
    if (m_pView == nullptr || m_pView->model() == nullptr)
    {
        return;
    }
    // An empty text gives one empty keyword, which each item contains, so the button then steps
    // through all items of an allowed kind.
    const QStringList keywords = GetCurrentFilterText().split(QLatin1Char(' '), Qt::KeepEmptyParts);
    // The current item is the row's column-0 item, whichever cell of the row is current.
    QModelIndex current = m_pView->currentIndex();
    // Candidates are column-0 indexes, so a current cell in another column would equal none of
    // them.
    if (current.isValid() && current.column() != 0)
    {
        current = current.sibling(current.row(), 0);
    }
    QModelIndexList candidates;
    MatchNext(QModelIndex(), keywords, current, candidates);
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(), IsExcludedKind), candidates.end());
    // Wraps around: with the candidates A, B and C and C current, A is next. Without a current
    // item the search also begins at A.
    if (candidates.size() > 1 && (!current.isValid() || current == candidates.last()))
    {
        emit SignalSearchFinished(candidates.first());
        return;
    }
    bool passed = false;
    for (const QModelIndex& candidate : std::as_const(candidates))
    {
        if (passed)
        {
            emit SignalSearchFinished(candidate);
            return;
        }
        // Set after the test above, so the candidate that follows the current item is reported and
        // not the current one itself. With A, B, C and B current, passed turns true at B and C is
        // emitted. If the current item is the sole candidate, nothing is emitted.
        passed = candidate == current;
    }
}

/*
 * Builds the header and the table that share one item model. CHeaderView refits its captions
 * whenever its sizes, font, style, visibility or header data change, and stores the result, which
 * its size hint and painting then read. It also keeps a tri-state check box in section 0 in step
 * with column 0 of the rows, in both directions. CTableView starts with a model it owns, turns
 * row-and-column calls into model indexes and roles, and reads those roles back when the mouse
 * moves, presses or releases. Rows added or changed there reach the header through the model's
 * signals.
 */
#include "TableView.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include "TableDelegate.h"
#include "TreeViewModel.h"

namespace {
const QColor kGridLineColour(229, 229, 229, 255);
constexpr int kBoxSize = 16;
// The label of a section is drawn this far right of its left edge.
constexpr int kLabelIndent = 4;
// Pixels of the section's room a caption leaves free on either side, beyond the style's padding.
constexpr int kCaptionSlack = 1;

// A check state read as an unsigned number; an invalid value reads 0.
uint StateOf(const QVariant& value)
{
    return value.isValid() ? value.toUInt() : 0U;
}

// An invalid index, as indexAt() gives for empty space, yields an invalid value and so counts as
// no button; callers need no check of their own.
bool IsButtonCell(const QModelIndex& index)
{
    const QVariant value = index.data(CTableView::kButtonRole);
    return value.isValid() && value.toBool();
}
}  // namespace

// The view is kept for its indentation as well as being the parent. Both lambdas drop the signals'
// arguments because a fit always covers all sections: one column's new width can change the room
// of the stretched last one.
CHeaderView::CHeaderView(Qt::Orientation orientation, QTreeView* view)
    : QHeaderView(orientation, view), m_rectCheckBox(), m_pTreeView(view)
{
    setStretchLastSection(true);
    setSectionsClickable(true);
    // FitCaptions() resizes sections itself and so raises this signal again; its m_bFitting flag
    // ends that recursion.
    connect(this, &QHeaderView::sectionResized, this, [this] { FitCaptions(); });
    connect(this, &QHeaderView::sectionCountChanged, this, [this] { FitCaptions(); });
}

bool CHeaderView::event(QEvent* event)
{
    // The base class goes first, so that the new font, style or size is in effect when the
    // captions are measured.
    const bool done = QHeaderView::event(event);
    switch (event->type())
    {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LanguageChange:
        case QEvent::Show:
        case QEvent::Resize:
            FitCaptions();
            break;
        default:
            break;
    }
    return done;
}

// Only ever raises the base height, and leaves the width alone. m_fitHeight is 0 while no caption
// needs fitting, so the plain hint stands. FitCaptions() must ask QHeaderView::sizeHint() for its
// padding and not this override, or the fitted height would feed back into itself.
QSize CHeaderView::sizeHint() const
{
    QSize hint = QHeaderView::sizeHint();
    if (orientation() == Qt::Horizontal && m_fitHeight > hint.height())
    {
        hint.setHeight(m_fitHeight);
    }
    return hint;
}

bool CHeaderView::IsStretchedLast(int section) const
{
    if (!stretchLastSection())
    {
        return false;
    }
    // Walks in visual order from the end and lets the first section not hidden decide. With
    // sections 0, 1, 2 in order and 2 hidden, section 1 is the stretched one.
    for (int visual = count() - 1; visual >= 0; --visual)
    {
        if (!isSectionHidden(logicalIndex(visual)))
        {
            return logicalIndex(visual) == section;
        }
    }
    return false;
}

// Needs a model; FitCaptions() checks for one before calling. The room is the smaller of two
// estimates, less the slack on both sides. For a section of 100 without box or sort mark, where
// the style asks for 8 and its label rectangle leaves 10: min(100 - 8, 100 - 4 - 10) - 2 = 84. The
// result can be negative for a very narrow section.
int CHeaderView::CaptionRoom(int logicalIndex, bool inSight) const
{
    // The style's padding around a caption: the larger of what it asks for and what its label
    // rectangle leaves.
    QStyleOptionHeaderV2 opt;
    initStyleOption(&opt);
    opt.section = logicalIndex;
    opt.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    opt.rect = QRect(0, 0, sectionSize(logicalIndex) - kLabelIndent, height());
    const int asked = style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), this).width() -
                      opt.fontMetrics.horizontalAdvance(opt.text);
    const int left = opt.rect.width() - style()->subElementRect(QStyle::SE_HeaderLabel, &opt, this).width();
    // The stretched last section shows only as far as the view's edge.
    int shown = sectionSize(logicalIndex);
    // A stretched section can be wider than what the viewport shows of it, so its part beyond the
    // viewport's right edge does not count here.
    if (inSight && IsStretchedLast(logicalIndex))
    {
        shown = qMin(shown, viewport()->width() - sectionViewportPosition(logicalIndex));
    }
    // The label begins right of the header's check box where section 0 has one (as painted).
    int labelStart = kLabelIndent;
    if (logicalIndex == 0 && model()->headerData(0, orientation(), Qt::CheckStateRole).isValid())
    {
        // With an indentation of 0 the label starts at 0 + 3 + 16 + 4 = 23. These distances follow
        // the box placement in paintSection(), so a change there has to be made here too.
        labelStart = (m_pTreeView != nullptr ? m_pTreeView->indentation() : 0) + 3 + kBoxSize + kLabelIndent;
    }
    int room = qMin(shown - asked, shown - labelStart - left) - 2 * kCaptionSlack;
    // The sort mark shares the section with the caption, so its size and margin come off the room
    // of the sorted section only.
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
    {
        room -= style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, this) +
                style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    }
    return room;
}

// Measures every visible caption, widens the columns that are still too narrow, and then publishes
// fonts, wrapping and height together. Results are gathered in locals and compared with the stored
// ones at the end, so a call that changes nothing causes no new layout.
void CHeaderView::FitCaptions()
{
    QAbstractItemModel* model = this->model();
    // The flag stops the nested calls that resizeSection() causes through sectionResized. Captions
    // are fitted for horizontal headers only.
    if (m_bFitting || model == nullptr || orientation() != Qt::Horizontal)
    {
        return;
    }
    m_bFitting = true;
    // A style sheet's font reaches font() only once the widget is polished; measuring earlier
    // would use the wrong font.
    ensurePolished();
    QHash<int, qKestrel::CSectionTextFit> fits;
    int tallest = 0;
    int lastShort = 0;
    // A widened column may narrow the stretched last one: its caption is fitted again.
    bool widened = true;
    // Each pass starts from empty results, since the widths of the previous one may be out of
    // date. It ends as soon as a pass widens nothing, and after three passes at the latest.
    for (int pass = 0; widened && pass < 3; ++pass)
    {
        widened = false;
        lastShort = 0;
        fits.clear();
        tallest = 0;
        for (int section = 0; section < count(); ++section)
        {
            const QString text = model->headerData(section, orientation(), Qt::DisplayRole).toString();
            // Hidden sections and blank captions take no part, so they neither raise the header
            // nor widen a column.
            if (isSectionHidden(section) || text.trimmed().isEmpty())
            {
                continue;
            }
            int room = CaptionRoom(section, true);
            qKestrel::CSectionTextFit fit = qKestrel::FitSectionText(font(), text, room);
            if (fit.needAcross > room && CaptionRoom(section, false) > room)
            {
                // Not within the part in sight: the view scrolls to the rest of the section.
                room = CaptionRoom(section, false);
                fit = qKestrel::FitSectionText(font(), text, room);
            }
            // A caption that keeps the header's own font on one line gets no entry in m_fits;
            // painting then takes the plain path for it.
            if (fit.font == font() && !fit.wrap)
            {
                continue;
            }
            // Resizing would not help a section whose width is set by the view's edge, so the
            // shortfall is kept and the window is asked to grow further down.
            if (fit.needAcross > room && IsStretchedLast(section))
            {
                // The stretched column grows with its window only.
                lastShort = fit.needAcross - room;
            }
            else if (fit.needAcross > room)
            {
                // Not even at the floor: the column grows to the caption.
                const int before = sectionSize(section);
                // Adds exactly what is missing: a section of 60 with room 40 and a caption needing
                // 55 becomes 75.
                resizeSection(section, before + fit.needAcross - room);
                // Counts what the section really gained, because the header may clamp the
                // requested size to its section limits. The sum runs on over later calls.
                m_widenedBy += sectionSize(section) - before;
                widened = true;
            }
            tallest = qMax(tallest, fit.needDown);
            fits.insert(section, fit);
        }
    }
    // The lines and the style's padding above and below.
    const int padding = qMax(0, QHeaderView::sizeHint().height() - fontMetrics().height());
    // Zero stands for "nothing fitted" and is what sizeHint() relies on. Otherwise a tallest
    // caption of 30 with a padding of 6 gives 36, and at least 2 pixels are added even if the
    // style has no padding.
    const int height = fits.isEmpty() ? 0 : tallest + qMax(padding, 2 * kCaptionSlack);
    // Widened columns that push the table past its view's edge widen its window by as much.
    const int overflow = m_widenedBy > 0 ? qMin(m_widenedBy, length() - viewport()->width()) : 0;
    // Only growth caused by captions counts: widened by 30 in all, with sections 420 long in a
    // viewport of 400, the overflow is 20. A table with room to spare gives a negative overflow,
    // which the comparison drops. A header not yet visible leaves the window alone; its Show event
    // fits again.
    if (qMax(overflow, lastShort) > 0 && isVisible())
    {
        qKestrel::GrowWindowAcross(this, qMax(overflow, lastShort));
    }
    const bool changed = fits != m_fits || height != m_fitHeight;
    m_fits = fits;
    m_fitHeight = height;
    // Cleared before the signals below, so that a resize they bring about can be fitted in its
    // turn. The comparison ends that exchange once the results stay the same.
    m_bFitting = false;
    if (changed)
    {
        // The new size hint takes effect only when the owning view lays itself out again, which
        // these two calls ask for; the repaint covers changes of font or wrapping at an unchanged
        // height.
        updateGeometry();
        emit geometriesChanged();
        viewport()->update();
    }
}

void CHeaderView::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    const auto fit = m_fits.constFind(logicalIndex);
    if (fit == m_fits.constEnd())
    {
        return;
    }
    // The metrics given to the style must belong to the font that paintSection() sets on the
    // painter, or the text would be laid out for one size and drawn in another.
    option->fontMetrics = QFontMetrics(fit->font);
    if (fit->wrap)
    {
        // The wrap flag is a Qt::TextFlag and not an alignment value, so it is merged as an
        // integer.
        option->textAlignment = Qt::Alignment(int(option->textAlignment) | Qt::TextWordWrap);
        // Only the V2 option has an elide mode; the cast gives null for a plain one. Without
        // ElideNone the style could shorten a caption that is meant to wrap.
        if (auto* wide = qstyleoption_cast<QStyleOptionHeaderV2*>(option))
        {
            wide->textElideMode = Qt::ElideNone;
        }
    }
}

void CHeaderView::setModel(QAbstractItemModel* model)
{
    // Setting the same model again must not connect its signals a second time.
    if (model == this->model())
    {
        return;
    }
    // Comes before the base call, since this->model() gives the old model only until then.
    DisconnectModel(this->model());
    ConnectModel(model);
    QHeaderView::setModel(model);
}

// A null model is accepted, for a header that is being left without one.
void CHeaderView::ConnectModel(QAbstractItemModel* model)
{
    if (model == nullptr)
    {
        return;
    }
    connect(model, &QAbstractItemModel::dataChanged, this, &CHeaderView::OnDataChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &CHeaderView::OnUpdateCheckState);
    connect(model, &QAbstractItemModel::rowsInserted, this, &CHeaderView::OnUpdateCheckState);
    connect(model, &QAbstractItemModel::headerDataChanged, this, &CHeaderView::FitCaptions);
}

// Undoes each connection made in ConnectModel(). The two lists must stay the same, or a replaced
// model that lives on would keep driving this header.
void CHeaderView::DisconnectModel(QAbstractItemModel* model)
{
    if (model == nullptr)
    {
        return;
    }
    disconnect(model, &QAbstractItemModel::dataChanged, this, &CHeaderView::OnDataChanged);
    disconnect(model, &QAbstractItemModel::rowsRemoved, this, &CHeaderView::OnUpdateCheckState);
    disconnect(model, &QAbstractItemModel::rowsInserted, this, &CHeaderView::OnUpdateCheckState);
    disconnect(model, &QAbstractItemModel::headerDataChanged, this, &CHeaderView::FitCaptions);
}

// Receives the first argument of dataChanged, the top-left cell. A change starting at a cell
// without a check state, such as one in a text column, is spared the scan over all rows.
void CHeaderView::OnDataChanged(const QModelIndex& index)
{
    if (index.model() != nullptr && index.model()->data(index, Qt::CheckStateRole).isValid())
    {
        OnUpdateCheckState();
    }
}

// Derives the header's state from column 0 of the top-level rows. Rows 2, 2, 2 give 2; rows 2, 0
// give 1; rows 0, 0 give 0, and so does an empty table. A header without a check state has no box
// and is left alone.
void CHeaderView::OnUpdateCheckState()
{
    QAbstractItemModel* model = this->model();
    if (model == nullptr)
    {
        return;
    }
    const QVariant current = model->headerData(0, Qt::Horizontal, Qt::CheckStateRole);
    if (!current.isValid())
    {
        return;
    }
    const int rows = model->rowCount();
    bool anyNotChecked = false;
    bool anyChecked = false;
    for (int row = 0; row < rows; ++row)
    {
        const uint state = StateOf(model->index(row, 0).data(Qt::CheckStateRole));
        // A partly checked row (1) counts as not checked: rows 2, 1 give 1, while rows 1, 1 give
        // 0.
        if (state < 2)
        {
            anyNotChecked = true;
        }
        else if (state == 2)
        {
            anyChecked = true;
        }
    }
    int state = 0;
    if (rows > 0)
    {
        state = !anyNotChecked ? 2 : (anyChecked ? 1 : 0);
    }
    if (state == current.toInt())
    {
        return;
    }
    // Silences the model so that this internal update raises no headerDataChanged and no caption
    // fit; the repaint is therefore asked for by hand. The earlier blocking state is put back, in
    // case a caller had already blocked the model.
    const bool wasBlocked = model->blockSignals(true);
    model->setHeaderData(0, Qt::Horizontal, state, Qt::CheckStateRole);
    model->blockSignals(wasBlocked);
    viewport()->update();
    emit SignalCheckStateChanged(state);
}

void CHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractItemModel* model = this->model();
    // The box is hit-tested against the rectangle of the last painting. Before the first painting
    // it is empty and contains no point.
    if (model != nullptr && sectionsClickable() && m_rectCheckBox.contains(event->position().toPoint()))
    {
        const QVariant current = model->headerData(0, Qt::Horizontal, Qt::CheckStateRole);
        if (current.isValid())
        {
            // Partly checked goes to checked: 0 and 1 ask for 2, and 2 asks for 0.
            const int requested = current.toInt() == 2 ? 0 : 2;
            emit SignalHeadClicked(requested);
            if (m_bAutoChange)
            {
                // While connected, each changed row would start a scan over all rows, so 1000 rows
                // could mean 1000 scans. The slot is detached for the loop and one update follows
                // it.
                disconnect(model, &QAbstractItemModel::dataChanged, this, &CHeaderView::OnDataChanged);
                const int rows = model->rowCount();
                for (int row = 0; row < rows; ++row)
                {
                    model->setData(model->index(row, 0), requested, Qt::CheckStateRole);
                }
                connect(model, &QAbstractItemModel::dataChanged, this, &CHeaderView::OnDataChanged);
                OnUpdateCheckState();
            }
        }
    }
    // Runs for clicks on the box as well, so the header's normal press and click handling is
    // completed.
    QHeaderView::mouseReleaseEvent(event);
}

void CHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QRect labelRect = rect.adjusted(4, 0, 0, 0);
    QAbstractItemModel* model = this->model();
    if (logicalIndex == 0 && model != nullptr)
    {
        const QVariant state = model->headerData(0, Qt::Horizontal, Qt::CheckStateRole);
        if (state.isValid())
        {
            const int indentation = m_pTreeView != nullptr ? m_pTreeView->indentation() : 0;
            const int left = rect.left() + indentation + 3;
            const int top = (rect.bottom() - rect.top() - 15) / 2;
            // Remembered for mouseReleaseEvent(), hence mutable in a const method. The box is
            // centred from the header's top: for a height of 30, bottom - top is 29 and (29 - 15)
            // / 2 puts it at 7.
            m_rectCheckBox = QRect(left, top, kBoxSize, kBoxSize);
            QString image;
            switch (state.toInt())
            {
                case 0:
                    image = QStringLiteral(":/images/public/CheckBox/uncheckbox.png");
                    break;
                case 2:
                    image = QStringLiteral(":/images/public/CheckBox/checkbox.png");
                    break;
                default:
                    image = QStringLiteral(":/images/public/CheckBox/PartiallyCheckBox.png");
                    break;
            }
            painter->save();
            painter->setClipRect(m_rectCheckBox);
            painter->drawPixmap(m_rectCheckBox, QPixmap(image));
            // Lifts the clip to the box; otherwise the caption painted next would be cut away.
            painter->restore();
            labelRect = QRect(QPoint(m_rectCheckBox.right() + 4, rect.top()),
                              QPoint(rect.right() - rect.left(), rect.bottom()));
        }
    }
    const auto fit = m_fits.constFind(logicalIndex);
    if (fit != m_fits.constEnd())
    {
        // Sets the font for drawing; wrapping and metrics come from initStyleOptionForIndex().
        painter->setFont(fit->font);
    }
    QHeaderView::paintSection(painter, labelRect, logicalIndex);
}

// The order matters: the header is in place before the model, so QTreeView hands the model to it,
// and the selection model connected last exists only once a model is set.
CTableView::CTableView(QWidget* parent) : QTreeView(parent)
{
    CHeaderView* header = new CHeaderView(Qt::Horizontal, this);
    setHeader(header);
    setItemDelegate(new CTableDelegate(this));
    setAllColumnsShowFocus(true);
    setIndentation(0);
    setExpandsOnDoubleClick(false);
    setRootIsDecorated(false);
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    CTreeViewModel* model = new CTreeViewModel(this);
    m_pOwnModel = model;
    QTreeView::setModel(model);
    connect(header, &CHeaderView::SignalCheckStateChanged, this, &CTableView::SignalHeaderCheckStateChanged);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &CTableView::currentItemChanged);
}

// Deletes the own model while the QTreeView part is still whole. The guarded pointer is null if
// setModel() has already deleted it, and deleting null does nothing.
CTableView::~CTableView()
{
    delete m_pOwnModel.data();
}

void CTableView::setModel(QAbstractItemModel* model)
{
    QAbstractItemModel* own = m_pOwnModel.data();
    // The view moves to the new model before the own one is deleted, so it never holds a deleted
    // model. A model given by the caller is not deleted here when it is replaced later.
    QTreeView::setModel(model);
    if (own != nullptr && own != model)
    {
        delete own;
    }
    expandAll();
}

void CTableView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QTreeView::drawRow(painter, option, index);
    if (!m_bGridLine)
    {
        return;
    }
    const QRect& rect = option.rect;
    painter->save();
    painter->setPen(kGridLineColour);
    // Drawn after the row, on its lowest pixel line, so the row's background cannot cover it.
    painter->drawLine(QPoint(rect.left() + 2, rect.bottom()), QPoint(rect.right(), rect.bottom()));
    painter->restore();
}

// Goes from left to right because each label can add one column at most. With one column present,
// a count of 3 blanks column 0 and adds 1 and 2.
void CTableView::SetColumnCount(int count)
{
    for (int column = 0; column < count; ++column)
    {
        SetHeaderLabel(column, QString());
    }
}

void CTableView::GrowColumns(int column)
{
    QAbstractItemModel* model = this->model();
    if (model != nullptr && column >= model->columnCount())
    {
        model->insertColumns(column, 1);
    }
}

void CTableView::SetHeaderLabel(int column, const QString& text)
{
    QAbstractItemModel* model = this->model();
    if (model == nullptr)
    {
        return;
    }
    GrowColumns(column);
    model->setHeaderData(column, Qt::Horizontal, text, Qt::DisplayRole);
}

void CTableView::SetHeaderLabels(const QStringList& labels)
{
    QAbstractItemModel* model = this->model();
    if (model == nullptr)
    {
        return;
    }
    for (int column = 0; column < labels.size(); ++column)
    {
        // Existing columns move right: labels A, B on a table with column X give A, B, X.
        model->insertColumns(column, 1);
        model->setHeaderData(column, Qt::Horizontal, labels.at(column), Qt::DisplayRole);
    }
}

void CTableView::SetHeaderCheckState(int column, bool checked)
{
    QAbstractItemModel* model = this->model();
    if (model == nullptr || column >= model->columnCount())
    {
        return;
    }
    // Giving column 0 a valid check state is what makes the header paint its box and follow the
    // rows.
    model->setHeaderData(column, Qt::Horizontal, checked ? int(Qt::Checked) : int(Qt::Unchecked), Qt::CheckStateRole);
    const QString label = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    if (label.startsWith(QLatin1String("  ")))
    {
        model->setHeaderData(column, Qt::Horizontal, label.mid(2), Qt::DisplayRole);
    }
}

int CTableView::GetRowCount() const
{
    QAbstractItemModel* model = this->model();
    return model != nullptr ? model->rowCount() : 0;
}

int CTableView::AddBottomLevelItem()
{
    QAbstractItemModel* model = this->model();
    if (model == nullptr)
    {
        return -1;
    }
    // The count before the insertion is the index of the new row: with 4 rows it is row 4.
    const int row = model->rowCount();
    return model->insertRows(row, 1) ? row : -1;
}

int CTableView::AddTopLevelItem()
{
    QAbstractItemModel* model = this->model();
    return model != nullptr && model->insertRows(0, 1) ? 0 : -1;
}

int CTableView::InsertItem(int row)
{
    QAbstractItemModel* model = this->model();
    // A row equal to the row count is refused; appending is done by AddBottomLevelItem().
    if (model == nullptr || row < 0 || row >= model->rowCount())
    {
        return -1;
    }
    return model->insertRows(row, 1) ? row : -1;
}

bool CTableView::RemoveItem(int row)
{
    QAbstractItemModel* model = this->model();
    if (model == nullptr || row < 0 || row >= model->rowCount())
    {
        return false;
    }
    return model->removeRows(row, 1);
}

bool CTableView::RemoveBottomRow()
{
    QAbstractItemModel* model = this->model();
    if (model == nullptr || model->rowCount() == 0)
    {
        return false;
    }
    return model->removeRows(model->rowCount() - 1, 1);
}

void CTableView::AddTopLevelItems(const QList<CTreeViewItem*>& items) const
{
    if (items.isEmpty())
    {
        return;
    }
    CTreeViewModel* model = qobject_cast<CTreeViewModel*>(this->model());
    if (model == nullptr)
    {
        // The caller gives the items up in either case: with no fitting model they are deleted
        // here, so their pointers must not be used after the call.
        qDeleteAll(items);
        return;
    }
    model->insertRows(model->rowCount(), items);
}

void CTableView::Clear()
{
    CTreeViewModel* model = qobject_cast<CTreeViewModel*>(this->model());
    if (model != nullptr)
    {
        model->Clear();
    }
}

void CTableView::SetText(int row, int column, const QString& text)
{
    QAbstractItemModel* model = this->model();
    if (model == nullptr)
    {
        return;
    }
    // The column is added even when the row turns out not to exist; only the cell's text is then
    // left out.
    GrowColumns(column);
    if (model->hasIndex(row, column))
    {
        const QModelIndex cell = model->index(row, column);
        model->setData(cell, text, Qt::EditRole);
        model->setData(cell, text, Qt::ToolTipRole);
    }
}

QString CTableView::GetText(int row, int column) const
{
    QAbstractItemModel* model = this->model();
    return model != nullptr ? model->index(row, column).data(Qt::DisplayRole).toString() : QString();
}

void CTableView::SetCheckState(int row, int column, bool checked)
{
    QAbstractItemModel* model = this->model();
    if (model != nullptr && model->hasIndex(row, column))
    {
        model->setData(model->index(row, column), checked ? int(Qt::Checked) : int(Qt::Unchecked), Qt::CheckStateRole);
    }
}

void CTableView::SetMaxLength(int row, int column, int length)
{
    QAbstractItemModel* model = this->model();
    if (model == nullptr)
    {
        return;
    }
    // Unlike the text and button setters, this adds no missing column; an absent cell is skipped.
    const QModelIndex cell = model->index(row, column);
    if (cell.isValid())
    {
        model->setData(cell, length, kMaxLengthRole);
    }
}

void CTableView::SetButtonState(int row, int column, const QString& text, const QIcon& icon)
{
    QAbstractItemModel* model = this->model();
    if (model == nullptr)
    {
        return;
    }
    GrowColumns(column);
    const QModelIndex cell = model->index(row, column);
    if (cell.isValid())
    {
        // This role is what makes the cell answer to the mouse as a button, in the press, release
        // and hover handling.
        model->setData(cell, true, kButtonRole);
        model->setData(cell, icon, Qt::DecorationRole);
        model->setData(cell, text, Qt::DisplayRole);
    }
}

void CTableView::SetButtonState(int row, int column, bool on)
{
    QAbstractItemModel* model = this->model();
    if (model == nullptr)
    {
        return;
    }
    GrowColumns(column);
    const QModelIndex cell = model->index(row, column);
    if (cell.isValid())
    {
        model->setData(cell, on, kButtonRole);
        // Replaces any icon whether the button is switched on or off; the cell's text is not
        // touched.
        model->setData(cell, 0, Qt::DecorationRole);
    }
}

void CTableView::SetItemWidget(int row, int column, QWidget* widget)
{
    QAbstractItemModel* model = this->model();
    if (model == nullptr)
    {
        return;
    }
    GrowColumns(column);
    const QModelIndex cell = model->index(row, column);
    if (cell.isValid())
    {
        // The view takes ownership of the widget here. If the cell does not exist the widget is
        // not touched and stays the caller's.
        setIndexWidget(cell, widget);
    }
}

bool CTableView::SetUserDefineData(int row, int column, const QVariant& value, int role)
{
    QAbstractItemModel* model = this->model();
    return model != nullptr && model->setData(model->index(row, column), value, role);
}

QVariant CTableView::GetUserDefineData(int row, int column, int role) const
{
    QAbstractItemModel* model = this->model();
    return model != nullptr ? model->data(model->index(row, column), role) : QVariant();
}

Qt::ItemFlags CTableView::GetFlags(int row, int column) const
{
    CTreeViewModel* model = qobject_cast<CTreeViewModel*>(this->model());
    if (model == nullptr || !model->hasIndex(row, column))
    {
        return Qt::ItemFlags();
    }
    return model->GetItem(model->index(row, column))->GetFlags(column);
}

void CTableView::SetFlags(int row, int column, Qt::ItemFlags flags)
{
    CTreeViewModel* model = qobject_cast<CTreeViewModel*>(this->model());
    if (model != nullptr && model->hasIndex(row, column))
    {
        model->GetItem(model->index(row, column))->SetFlags(column, flags);
    }
}

CTreeViewItem* CTableView::GetItemFromIndex(const QModelIndex& index) const
{
    CTreeViewModel* model = qobject_cast<CTreeViewModel*>(this->model());
    if (model == nullptr || !index.isValid())
    {
        return nullptr;
    }
    return model->GetItem(index);
}

QModelIndex CTableView::SetIndex(int row, int column, const QModelIndex& parent) const
{
    QAbstractItemModel* model = this->model();
    return model != nullptr ? model->index(row, column, parent) : QModelIndex();
}

void CTableView::SetOpenMouseState(bool on)
{
    // Without mouse tracking, move events arrive only while a button is held, and the hand cursor
    // could not follow a plain hover.
    setAttribute(Qt::WA_MouseTracking, on);
    m_bOpenMouse = on;
}

void CTableView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex cell = indexAt(event->position().toPoint());
    // Kept as a persistent index, so it follows its cell if rows are inserted or removed before
    // the release.
    m_pressedIndex = cell;
    if (event->button() == Qt::LeftButton && IsButtonCell(cell))
    {
        emit PressedBtn(cell);
    }
    QTreeView::mousePressEvent(event);
}

void CTableView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex cell = indexAt(pos);
    // A click needs press and release on the same cell; dragging from one button to another emits
    // nothing. If the pressed row was removed meanwhile, its index is invalid and cannot match.
    if (event->button() == Qt::LeftButton && cell.isValid() && cell == m_pressedIndex && IsButtonCell(cell))
    {
        emit ClickedBtn(cell);
    }
    // A receiver may have changed the rows: look the cell up again.
    QTreeView::mouseReleaseEvent(event);
    // Emitted for every mouse button, and with an invalid index when the release was over empty
    // space.
    emit SignalClickRelease(indexAt(pos));
}

bool CTableView::CheckMouseValid(const QModelIndex& index)
{
    const QVariant stored = index.data(CTreeViewItem::kFlagsRole);
    const int flags = stored.isValid() ? stored.toInt() : 0;
    if ((flags & Qt::ItemIsEditable) != 0)
    {
        return true;
    }
    return IsButtonCell(index);
}

void CTableView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bOpenMouse)
    {
        const bool clickable = CheckMouseValid(indexAt(event->position().toPoint()));
        setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    QTreeView::mouseMoveEvent(event);
}

bool CTableView::viewportEvent(QEvent* event)
{
    if (m_bOpenMouse && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
    {
        // Resets the cursor on the way in and out, so a hand shown over the last cell does not
        // linger.
        setCursor(Qt::ArrowCursor);
    }
    return QTreeView::viewportEvent(event);
}

bool CTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (m_bOpenMouse && event != nullptr && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && trigger == NoEditTriggers)
    {
        // QAbstractItemView passes a mouse press on with NoEditTriggers, which opens no editor.
        // Presenting it as a double click lets a single click open one, provided the view's edit
        // triggers include double clicks; the base class still checks that the cell is editable.
        trigger = CheckMouseValid(index) ? DoubleClicked : NoEditTriggers;
    }
    return QTreeView::edit(index, trigger, event);
}

CListView::CListView(QWidget* parent) : QListView(parent) {}

CListView::~CListView() = default;

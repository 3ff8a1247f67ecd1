/*
 * Builds the table of offered cameras or maps and turns its ticks, cell edits and colour choices
 * into records keyed by serial number. Build comes first, since it makes the model, the delegate
 * and the colour lists that the other methods use; AddRow then fills a table row and a record
 * together, and EnterModify looks for its key among those rows. Cell edits update the records as
 * they happen. OK checks the ticked names, reads their cells once more and drops the records of
 * unticked rows before it accepts, so a refusal leaves all records in place.
 */
#include "EMapPickDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyle>

#include "EMapRules.h"
#include "LineEdit.h"
#include "TableDelegate.h"
#include "TableView.h"
#include "ToolTip.h"
#include "UiHelper.h"
#include "Validator.h"

namespace {
constexpr int kHeaderAlignment = 0x81;  // left, vertically centred

// The two leading blanks belong to the text that the colour cells and m_listColorText share.
// Lookups compare the whole text, so a trimmed name would not be found; only tool tips are
// trimmed.
QString ColourText(const KestrelEmap::EmapColour& entry)
{
    return QStringLiteral("  ") + QCoreApplication::translate("CEMapPickDialog", entry.name);
}

}  // namespace

// Paints the two name columns cut by the e-map's rule for names, which keeps a camera's own name
// whole; the cells' texts, and their tool tips with the whole names, stay as they are.
class CPickNameDelegate : public CTableDelegate
{
public:
    using CTableDelegate::CTableDelegate;

    // The text the cell shows in its rectangle.
    QString ShownText(const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        // The option is copied because initStyleOption writes the cell's text, font and check
        // state into it.
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        return Cut(cell);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Column 2 holds a colour, not a name, and keeps the standard painting.
        if (index.column() > 1)
        {
            CTableDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        cell.text = Cut(cell);
        // The style draws the whole cell, tick included, from the changed option. The text already
        // fits its room, so the table's own eliding finds nothing left to cut.
        StyleOf(cell)->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    }

private:
    static QStyle* StyleOf(const QStyleOptionViewItem& cell)
    {
        return cell.widget != nullptr ? cell.widget->style() : QApplication::style();
    }
    // Returns the text cut to the width the style leaves for it. A text rectangle of 100 pixels
    // with a frame margin of 2 gives a margin of 3 on each side and so 94 pixels of room.
    static QString Cut(const QStyleOptionViewItem& cell)
    {
        QStyle* style = StyleOf(cell);
        // The style's own text margin on either side, as it lays the text out.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
        const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, cell.widget).width() - 2 * margin;
        return KestrelEmap::ElideEntryName(cell.text, cell.fontMetrics, room);
    }
};

CEMapPickDialog::CEMapPickDialog(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_color(KestrelEmap::SelectColor(0))
{
}

CEMapPickDialog::~CEMapPickDialog() = default;

void CEMapPickDialog::Build(const Widgets& widgets, const QStringList& headers)
{
    // A copy of the struct only; the widgets it points to must live as long as the dialog uses
    // them.
    m_widgets = widgets;
    SetShowCloseBtn(true);
    m_pModel = new QStandardItemModel(0, 3, this);
    for (int column = 0; column < 3; ++column)
    {
        m_pModel->setHeaderData(column, Qt::Horizontal, headers.value(column), Qt::DisplayRole);
        m_pModel->setHeaderData(column, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
    }
    m_pModel->setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    CTableView* table = m_widgets.table;
    table->setModel(m_pModel);
    table->SetOpenMouseState(true);
    // Camera and map names often share a long start ("DVR-Lobby_Camera01", "..._Camera02"): cut
    // in the middle, a name too long for its column keeps the end that tells it apart.
    table->setTextElideMode(Qt::ElideMiddle);
    // The view neither owns nor deletes a delegate that is replaced, so the old one is fetched
    // first and deleted only after the table has let go of it. The new one goes with the table,
    // its parent.
    QAbstractItemDelegate* standard = table->itemDelegate();
    m_pNameDelegate = new CPickNameDelegate(table);
    table->setItemDelegate(m_pNameDelegate);
    delete standard;
    // Bounded by both the list and the three columns: a shorter list leaves the remaining columns
    // at their default width.
    for (int column = 0; column < m_widgets.widths.size() && column < 3; ++column)
    {
        table->setColumnWidth(column, m_widgets.widths.at(column));
    }
    // The widths are given; a header longer than its column says itself whole in its tool tip.
    qKestrel::TipHeaders(table);
    connect(table, &CTableView::SignalEditingFinished, this, &CEMapPickDialog::OnEditingFinished);
    connect(table, &CTableView::SignalComboBoxTextChanged, this, &CEMapPickDialog::OnComboBoxTextChanged);
    connect(table, &CTableView::SignalClickRelease, this, &CEMapPickDialog::OnTableClicked);
    for (QWidget* widget : m_widgets.modifyOnly + m_widgets.neverShown)
    {
        widget->hide();
    }
    m_widgets.name->setValidator(new CRegExpValidator(KestrelEmap::kMaxNameBytes, this));
    // The colour list, m_listColorData and m_listColorText are filled in one order, so a position
    // in any of them means the same entry. OnColorChanged and OnComboBoxTextChanged rely on this
    // when they hand a position to SelectColor.
    for (const KestrelEmap::EmapColour& entry : KestrelEmap::EmapColours())
    {
        const QString text = ColourText(entry);
        const QIcon icon(QString::fromLatin1(entry.image));
        m_widgets.colours->addItem(icon, text);
        CUserDataInterface data;
        data.SetData(text, Qt::DisplayRole);
        data.SetData(icon, Qt::DecorationRole);
        m_listColorData << data;
        m_listColorText << text;
    }
    m_widgets.colours->setCurrentIndex(0);
    resize(460, 450);
    SetOKBtnBehavior(false);
    // The signals are connected after the list is filled, so filling it does not run
    // OnColorChanged. OnClickedOKBtn calls accept() itself once the names have passed.
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CEMapPickDialog::OnClickedOKBtn);
    connect(m_widgets.colours, &QComboBox::currentIndexChanged, this, &CEMapPickDialog::OnColorChanged);
    connect(m_widgets.name, &CValidateLineEdit::SignalTextChanged, this, &CEMapPickDialog::SignalNameChange);
}

// Rebuilds the option the table would paint this cell with, so that the delegate cuts the text for
// the same font and width. Call it after Build, which sets the table and the delegate.
QString CEMapPickDialog::ShownText(const QModelIndex& index) const
{
    CTableView* table = m_widgets.table;
    QStyleOptionViewItem cell;
    cell.initFrom(table->viewport());
    cell.widget = table;
    cell.rect = table->visualRect(index);
    cell.textElideMode = table->textElideMode();
    return m_pNameDelegate->ShownText(cell, index);
}

int CEMapPickDialog::RowCount() const
{
    return m_pModel->rowCount();
}

// The key sits on the first column's item. A row that does not exist yields 0, as an empty variant
// converts to it.
unsigned int CEMapPickDialog::KeyOf(int row) const
{
    return m_pModel->index(row, 0).data(kKeyRole).toUInt();
}

bool CEMapPickDialog::IsTicked(int row) const
{
    return m_pModel->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

// Adds an unticked row: the name as offered, an editable copy of it and the first colour of the
// list. Keys must differ between rows, because a repeated key would add a second row but replace
// the first one's record.
void CEMapPickDialog::AddRow(unsigned int key, const QModelIndex& index, const QString& name)
{
    auto* tick = new QStandardItem(name);
    tick->setCheckable(true);
    tick->setCheckState(Qt::Unchecked);
    // The first column keeps the offered name; only its tick changes. The name to be stored is
    // edited in the second column.
    tick->setEditable(false);
    tick->setData(key, kKeyRole);
    tick->setToolTip(name);  // the columns are narrower than long camera names
    // Rows as high in modify mode, where only this column shows, as beside the colour cells: the
    // names' descenders ("_") stay clear of the row's line.
    tick->setSizeHint(QSize(0, m_widgets.table->fontMetrics().height() + 5));
    auto* text = new QStandardItem(name);
    text->setToolTip(name);
    text->setData(KestrelEmap::ForbiddenNamePattern(), CTableDelegate::kForbiddenRole);
    text->setData(KestrelEmap::kMaxNameBytes, CTableDelegate::kMaxLengthRole);
    const KestrelEmap::EmapColour& green = KestrelEmap::EmapColours().at(0);
    auto* colour = new QStandardItem(QIcon(QString::fromLatin1(green.image)), ColourText(green));
    colour->setToolTip(colour->text().trimmed());
    colour->setData(QVariant::fromValue(m_listColorData), CTableDelegate::kComboListRole);
    m_pModel->appendRow({tick, text, colour});
    // The record keeps the caller's plain QModelIndex, which holds only until that model's rows
    // change. The picture number starts at 0.
    m_mapPicked.insert(key, tagEmapPick{index, name, green.colour, 0});
}

bool CEMapPickDialog::EnterModify(unsigned int key, const QString& name)
{
    for (int row = 0; row < RowCount(); ++row)
    {
        if (KeyOf(row) != key)
        {
            continue;
        }
        // Must be set before the call below, since OnTableClicked returns at once in add mode.
        m_bModify = true;
        OnTableClicked(m_pModel->index(row, 0));
        m_widgets.table->header()->hide();
        m_widgets.table->hideColumn(1);
        m_widgets.table->hideColumn(2);
        // The camera column alone: it takes the table's whole width.
        m_widgets.table->header()->setStretchLastSection(false);
        m_widgets.table->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        for (QWidget* widget : m_widgets.modifyOnly)
        {
            widget->show();
        }
        // Comes after OnTableClicked, which has put the row's offered name into the field; the
        // item's present name replaces it.
        m_widgets.name->setText(name);
        return true;
    }
    return false;
}

void CEMapPickDialog::SetColorAndIcon(const QColor& colour, int icon)
{
    m_color = colour;
    m_nIcon = icon;
    // If this changes the list's index, OnColorChanged runs, takes m_color from the list and, in
    // modify mode, signals it. An index that is already current does neither.
    m_widgets.colours->setCurrentIndex(KestrelEmap::SelectColor(colour));
}

QString CEMapPickDialog::NameText() const
{
    return m_widgets.name->text();
}

// Makes the ticks exclusive in modify mode. Each row's state is rewritten, so clicking row 2 of
// four unticks rows 0, 1 and 3, and a second click on row 2 leaves it ticked. The name field takes
// that row's offered name, replacing what was typed.
void CEMapPickDialog::OnTableClicked(const QModelIndex& index)
{
    if (!index.isValid() || !m_bModify)
    {
        return;  // add mode: the ticks work on their own
    }
    for (int row = 0; row < RowCount(); ++row)
    {
        const bool clicked = row == index.row();
        m_pModel->setData(m_pModel->index(row, 0), int(clicked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
        if (clicked)
        {
            m_widgets.name->setText(m_pModel->index(row, 0).data(Qt::DisplayRole).toString());
        }
    }
}

// Settles a name typed into a cell. The record still holds the last accepted name, which
// RowNameAfterEdit gets beside the typed one to decide what stays.
void CEMapPickDialog::OnEditingFinished(const QModelIndex& index)
{
    const int row = index.row();
    auto found = m_mapPicked.find(KeyOf(row));
    if (found == m_mapPicked.end())
    {
        return;
    }
    const QString typed = m_pModel->index(row, 1).data(Qt::DisplayRole).toString();
    found->strName = KestrelEmap::RowNameAfterEdit(typed, found->strName);
    // When the rule changed the text, the cell is set to the record's name so that both agree.
    if (found->strName != typed)
    {
        m_pModel->setData(m_pModel->index(row, 1), found->strName, Qt::DisplayRole);
    }
    m_pModel->setData(m_pModel->index(row, 1), found->strName, Qt::ToolTipRole);
}

// Carries a cell's new colour into its record by the position of its text: the third text of the
// list is position 2 and becomes SelectColor(2). A text not in the list gives -1 and leaves the
// record's colour alone.
void CEMapPickDialog::OnComboBoxTextChanged(const QModelIndex& index)
{
    const int row = index.row();
    auto found = m_mapPicked.find(KeyOf(row));
    const QModelIndex colour = m_pModel->index(row, 2);
    const int position = m_listColorText.indexOf(colour.data(Qt::DisplayRole).toString());
    m_pModel->setData(colour, colour.data(Qt::DisplayRole).toString().trimmed(), Qt::ToolTipRole);
    if (found != m_mapPicked.end() && position >= 0)
    {
        found->color = KestrelEmap::SelectColor(position);
    }
}

void CEMapPickDialog::OnColorChanged(int position)
{
    m_color = KestrelEmap::SelectColor(position);
    // In add mode every row has its own colour and no signal goes out; only m_color changes.
    if (m_bModify)
    {
        emit SignalColorChange(m_color);
    }
}

// Checks first and changes the records afterwards. In both modes ConfirmPick gets the name field
// and the ticked rows' names, and the mode tells it which case applies.
void CEMapPickDialog::OnClickedOKBtn()
{
    QList<QString> names;
    int firstRow = -1;
    for (int row = 0; row < RowCount(); ++row)
    {
        if (IsTicked(row))
        {
            names << m_pModel->index(row, 1).data(Qt::DisplayRole).toString();
            // Keeps the first ticked row: ticks in rows 2 and 5 leave 2.
            firstRow = firstRow < 0 ? row : firstRow;
        }
    }
    switch (KestrelEmap::ConfirmPick(m_bModify, NameText(), names))
    {
        case KestrelEmap::PickConfirm::RefuseEmptyName:
            CToolTip::showText(m_widgets.name->mapToGlobal(QPoint(0, 0)), tr("Name cannot be empty."), m_widgets.name);
            return;
        case KestrelEmap::PickConfirm::RefuseRowName:
        {
            QWidget* view = m_widgets.table->viewport();
            // The notice appears at the name cell of the first ticked row.
            const QRect at = m_widgets.table->visualRect(m_pModel->index(firstRow, 1));
            CToolTip::showText(view->mapToGlobal(at.topLeft()), tr("The name is not valid."), m_widgets.table);
            return;
        }
        case KestrelEmap::PickConfirm::Accept:
            break;
    }
    for (int row = 0; row < RowCount(); ++row)
    {
        if (!IsTicked(row))
        {
            // Removes the record only, so the row numbers of this loop stay valid. With keys 7, 9
            // and 12 and a tick on 9 alone, one record remains.
            m_mapPicked.remove(KeyOf(row));
            continue;
        }
        // The cells hold what the editors left; a colour text outside the list keeps the record's.
        tagEmapPick& record = m_mapPicked[KeyOf(row)];
        record.strName = m_pModel->index(row, 1).data(Qt::DisplayRole).toString();
        const int position = m_listColorText.indexOf(m_pModel->index(row, 2).data(Qt::DisplayRole).toString());
        if (position >= 0)
        {
            record.color = KestrelEmap::SelectColor(position);
        }
    }
    // In modify mode m_color stays as it is, because the item may have a colour that the list does
    // not offer and reading the list would replace it.
    if (!m_bModify)
    {
        m_color = KestrelEmap::SelectColor(m_widgets.colours->currentIndex());
    }
    // Last, so that the caller finds the finished records once the dialog reports acceptance.
    accept();
}

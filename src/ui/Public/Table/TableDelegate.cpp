/*
 * Chooses a cell's editor by the data roles the cell carries, and moves values between that editor
 * and the model. A combo list comes first, then a date-time, then a date, and a line edit serves
 * the rest. The view creates the editor with createEditor(), fills it with setEditorData() and
 * writes it back with setModelData(). The last two look at the roles again and also check the
 * editor's type, so a date cell that got a line edit is handled as plain text. Committing a combo
 * box or a plain editor ends in a signal, which the constructor passes on to the view.
 */
#include "TableDelegate.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QIcon>
#include <QLineEdit>
#include <QRegularExpression>

#include "TableView.h"
#include "UiEvent.h"
#include "Validator.h"

namespace {
const QString kDateText = QStringLiteral("yyyy-MM-dd");

CTableDelegate::DateEditorFactory& Factory()
{
    // One factory serves all delegates. It is empty until SetDateEditorFactory() is called, and
    // date cells get a line edit while it is.
    static CTableDelegate::DateEditorFactory factory;
    return factory;
}

QVariant RoleOf(const QModelIndex& index, int role)
{
    // An index without a model gives an invalid value, which callers read as "the cell does not
    // have this role".
    return index.model() != nullptr ? index.model()->data(index, role) : QVariant();
}

// The date role that chooses the cell's editor: date-time first; 0 for neither.
int DateRoleOf(const QModelIndex& index)
{
    // The order matters for a cell that holds both roles: its date-time is edited and its date
    // role is left alone.
    if (RoleOf(index, CTableDelegate::kDateTimeRole).isValid())
    {
        return CTableDelegate::kDateTimeRole;
    }
    if (RoleOf(index, CTableDelegate::kDateRole).isValid())
    {
        return CTableDelegate::kDateRole;
    }
    return 0;
}

QIcon IconOf(const QVariant& value)
{
    // Only a value that holds a QIcon is used; a pixmap or a colour in the same role gives an
    // empty icon.
    return value.metaType() == QMetaType::fromType<QIcon>() ? value.value<QIcon>() : QIcon();
}

int FindText(const QComboBox* combo, const QString& text)
{
    // Letter case counts, so "low" does not find "Low". The result is -1 when no entry is equal,
    // and the first match when several are.
    return combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

QWidget* CreateComboEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    QComboBox* combo = new QComboBox(parent);
    // This is a copy of the cell's list; a change to it reaches the model only through setData()
    // below.
    QList<CUserDataInterface> entries =
        RoleOf(index, CTableDelegate::kComboListRole).value<QList<CUserDataInterface>>();
    for (const CUserDataInterface& entry : entries)
    {
        combo->addItem(IconOf(entry.GetData(Qt::DecorationRole)), entry.GetData(Qt::DisplayRole).toString());
    }
    const QString text = RoleOf(index, Qt::DisplayRole).toString();
    const int found = FindText(combo, text);
    if (found >= 0)
    {
        combo->setCurrentIndex(found);
    }
    else
    {
        // The cell's own value stays among the choices from now on.
        combo->addItem(text);
        combo->setCurrentIndex(combo->count() - 1);
        CUserDataInterface entry;
        entry.SetData(text, Qt::DisplayRole);
        entries.append(entry);
        // With the choices "Low" and "High" and the cell text "Mid", the box shows "Mid" at index
        // 2 and the role now holds three entries. The model is written as soon as the editor
        // opens, even if the edit is cancelled later. The cast is needed because an index gives
        // only a const model.
        const_cast<QAbstractItemModel*>(index.model())
            ->setData(index, QVariant::fromValue(entries), CTableDelegate::kComboListRole);
    }
    // The size is the cell's at the moment of opening; later geometry calls can move the box but
    // not resize it.
    combo->setFixedSize(option.rect.width(), option.rect.height());
    return combo;
}

QWidget* CreateLineEditor(QWidget* parent, const QModelIndex& index)
{
    QLineEdit* editor = new QLineEdit(parent);
    const QVariant patternValue = RoleOf(index, CTableDelegate::kForbiddenRole);
    const QRegularExpression pattern =
        patternValue.isValid() ? patternValue.value<QRegularExpression>() : QRegularExpression();
    const QVariant limitValue = RoleOf(index, CTableDelegate::kMaxLengthRole);
    // A limit of -1 stands for none. A cell with neither a pattern nor a limit gets no validator.
    const int limit = limitValue.isValid() ? limitValue.toInt() : -1;
    if (!pattern.pattern().isEmpty())
    {
        // The editor is the validator's parent, so both go away together when the edit ends.
        editor->setValidator(new CRegExpValidator(limit, pattern, editor));
    }
    else if (limit != -1)
    {
        editor->setValidator(new CRegExpValidator(limit, editor));
    }
    editor->setText(RoleOf(index, Qt::DisplayRole).toString());
    return editor;
}
}  // namespace

void CTableDelegate::SetDateEditorFactory(DateEditorFactory factory)
{
    Factory() = std::move(factory);
}

CTableDelegate::CTableDelegate(CTableView* view) : QStyledItemDelegate(view), m_pView(view)
{
    qKestrel::RegisterUiEventTypes();
    if (view != nullptr)
    {
        // Listeners can connect to the view and need not know the delegate. Without a view the
        // signals are still emitted, but nothing passes them on.
        connect(this, &CTableDelegate::SignalComboBoxTextChanged, view, &CTableView::SignalComboBoxTextChanged);
        connect(this, &CTableDelegate::SignalEditingFinished, view, &CTableView::SignalEditingFinished);
    }
}

void CTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
}

QWidget* CTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    if (index.row() < 0 || index.column() < 0 || index.model() == nullptr)
    {
        // A null editor tells the view that the cell is not edited.
        return nullptr;
    }
    if (RoleOf(index, kComboListRole).isValid())
    {
        return CreateComboEditor(parent, option, index);
    }
    const int dateRole = DateRoleOf(index);
    if (dateRole != 0 && Factory())
    {
        // A factory may return null for a role; the cell then falls through to the line edit.
        if (QDateTimeEdit* editor = Factory()(dateRole, parent))
        {
            // This sets only the date. The time of a date-time cell comes from setEditorData(),
            // which the view calls after creating the editor.
            editor->setDate(RoleOf(index, dateRole).toDate());
            return editor;
        }
    }
    return CreateLineEditor(parent, index);
}

void CTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (RoleOf(index, kComboListRole).isValid())
    {
        if (QComboBox* combo = qobject_cast<QComboBox*>(editor))
        {
            // The view also calls this while the editor is open and the cell's data changes. A
            // text that is not among the choices gives -1, which leaves nothing selected.
            combo->setCurrentIndex(FindText(combo, RoleOf(index, Qt::DisplayRole).toString()));
            return;
        }
    }
    const int dateRole = DateRoleOf(index);
    if (QDateTimeEdit* dateEditor = qobject_cast<QDateTimeEdit*>(editor); dateEditor != nullptr && dateRole != 0)
    {
        if (dateRole == kDateTimeRole)
        {
            dateEditor->setDateTime(RoleOf(index, dateRole).toDateTime());
        }
        else
        {
            dateEditor->setDate(RoleOf(index, dateRole).toDate());
        }
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void CTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (RoleOf(index, kComboListRole).isValid())
    {
        if (QComboBox* combo = qobject_cast<QComboBox*>(editor))
        {
            model->setData(index, combo->currentText(), Qt::EditRole);
            // The icon of the chosen entry replaces the cell's icon, and an entry without one
            // writes an empty icon.
            model->setData(index, combo->itemIcon(combo->currentIndex()), Qt::DecorationRole);
            // Emitted after both writes, so a receiver finds the new text and icon in the model.
            // The cast is needed because this method is const and the signal is not.
            emit const_cast<CTableDelegate*>(this)->SignalComboBoxTextChanged(index);
            return;
        }
    }
    const int dateRole = DateRoleOf(index);
    if (QDateTimeEdit* dateEditor = qobject_cast<QDateTimeEdit*>(editor); dateEditor != nullptr && dateRole != 0)
    {
        if (dateRole == kDateTimeRole)
        {
            // The full value goes back to the role it came from, as the next edit reads it there.
            // After choosing 5 March 2024, 14:30, this role keeps the time while the cell's text
            // becomes "2024-03-05".
            model->setData(index, dateEditor->dateTime(), kDateTimeRole);
        }
        else
        {
            model->setData(index, dateEditor->date(), kDateRole);
        }
        // The cell shows the date only.
        model->setData(index, dateEditor->date().toString(kDateText), Qt::EditRole);
        return;
    }
    // The base class writes the editor's text to the edit role. The signal follows, so receivers
    // read the new value.
    QStyledItemDelegate::setModelData(editor, model, index);
    emit const_cast<CTableDelegate*>(this)->SignalEditingFinished(index);
}

void CTableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    if (qobject_cast<QLineEdit*>(editor) != nullptr && index.flags().testFlag(Qt::ItemIsUserCheckable))
    {
        // The cell's check box stays visible left of the editor.
        QRect rect = option.rect;
        // Only the left edge moves and the right one stays. With a cell starting at x 100 and a
        // decoration 16 wide, the editor starts at 120 and is 20 narrower than the cell.
        rect.setLeft(rect.left() + option.decorationSize.width() + 4);
        editor->setGeometry(rect);
        return;
    }
    if (qobject_cast<QComboBox*>(editor) != nullptr)
    {
        editor->setGeometry(option.rect);
        return;
    }
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

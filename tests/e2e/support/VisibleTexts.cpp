/*
 * Collects the texts shown in a window by walking its widget tree depth first. CReader::Walk()
 * decides which widgets are entered, Read() picks the texts by widget class, and Add() turns them
 * into readable form and appends them with the widget's path. Texts that are not plain children,
 * such as menus, headers and item view rows, come from their actions and models. The result keeps
 * the order of the walk, a parent ahead of its children.
 */
#include "VisibleTexts.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QTreeView>

#include "PseudoTexts.h"

namespace KestrelE2E {
namespace {
// A view's rows in sight, at most this many.
const int kMaxRows = 100;

// A caption cut with an ellipsis to its widget's fixed width whose tool tip holds it whole: the
// tool tip is where it is read.
bool CutWithWholeTip(const QWidget* widget, const QString& text, bool mnemonic)
{
    if (!text.endsWith(QChar(0x2026)))
    {
        return false;
    }
    // The tool tip has no shortcut letters, while the caption may have them, so the two are made
    // readable under different settings before they are compared.
    const QString tip = ReadableText(widget->toolTip(), false);
    const QString start = ReadableText(text.chopped(1), mnemonic);
    // An empty start would match whatever the tool tip says, hence the check. "Main Str" plus the
    // ellipsis is matched by the tip "Main Stream", but not by "Stream".
    return !tip.isEmpty() && !start.isEmpty() && tip.startsWith(start);
}

// Reader for one window. It borrows the window and gathers into m_texts, so a new object is made
// for each reading.
class CReader
{
public:
    explicit CReader(QWidget* window) : m_window(window) {}

    void Walk(QWidget* widget)
    {
        // Child widgets that are windows of their own, such as dialogs, are left out, but the
        // starting window has to be let through although it is a window too.
        if (!widget->isVisible() || (widget != m_window && widget->isWindow()) ||
            qobject_cast<QCalendarWidget*>(widget) != nullptr)
        {
            return;
        }
        if (widget == m_window)
        {
            Add(widget, QStringLiteral("window title"), widget->windowTitle(), false);
        }
        // Comes before the return below, so that a combo box still gives its items and tool tip
        // although its children are not entered.
        Read(widget);
        if (qobject_cast<QAbstractSpinBox*>(widget) != nullptr || qobject_cast<QComboBox*>(widget) != nullptr)
        {
            return;  // their line edits hold their values
        }
        for (QObject* child : widget->children())
        {
            // children() also lists layouts and other objects that are not widgets; the check
            // makes the cast valid.
            if (child->isWidgetType())
            {
                Walk(static_cast<QWidget*>(child));
            }
        }
    }

    QList<VisibleText> m_texts;

private:
    // Texts that come out empty are dropped here, so callers pass whatever the widget returns.
    void Add(const QWidget* widget, const QString& kind, const QString& text, bool mnemonic)
    {
        const QString readable = ReadableText(text, mnemonic);
        if (!readable.isEmpty())
        {
            m_texts.append({WidgetPath(widget, m_window), kind, readable});
        }
    }

    // The tool tip is read for every widget that gets here, then the first matching class decides
    // the rest. The order of the casts matters where one class derives from another.
    void Read(QWidget* widget)
    {
        Add(widget, QStringLiteral("tool tip"), widget->toolTip(), false);
        if (auto* label = qobject_cast<QLabel*>(widget))
        {
            // QLabel treats "&" as a shortcut mark only when it has a buddy, so the buddy decides
            // how the text is read.
            if (!CutWithWholeTip(widget, label->text(), label->buddy() != nullptr))
            {
                Add(widget, QStringLiteral("label"), label->text(), label->buddy() != nullptr);
            }
        }
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        {
            // Just the caption is skipped for a standard button; its tool tip has been read
            // already and its menu is read below.
            if (!ToolkitButton(button) && !CutWithWholeTip(widget, button->text(), true))
            {
                Add(widget, QStringLiteral("button"), button->text(), true);
            }
            auto* push = qobject_cast<QPushButton*>(widget);
            auto* tool = qobject_cast<QToolButton*>(widget);
            ReadMenu(widget, push != nullptr ? push->menu() : tool != nullptr ? tool->menu() : nullptr);
        }
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
        {
            Add(widget, QStringLiteral("group box"), group->title(), true);
        }
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
        {
            for (int i = 0; i < tabs->count(); ++i)
            {
                if (tabs->isTabVisible(i))
                {
                    Add(widget, QStringLiteral("tab"), tabs->tabText(i), true);
                    Add(widget, QStringLiteral("tab tool tip"), tabs->tabToolTip(i), false);
                }
            }
        }
        else if (auto* header = qobject_cast<QHeaderView*>(widget))
        {
            // QHeaderView derives from QAbstractItemView, so it is tested ahead of it; otherwise
            // its labels would be looked for as rows.
            ReadHeader(header);
        }
        else if (auto* view = qobject_cast<QAbstractItemView*>(widget))
        {
            ReadRows(view);
        }
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
        {
            for (int i = 0; i < combo->count(); ++i)
            {
                // The whole list is read, not just the current item, since opening the box shows
                // the others.
                Add(widget, QStringLiteral("combo item"), combo->itemText(i), false);
            }
            if (combo->lineEdit() != nullptr)
            {
                Add(widget, QStringLiteral("placeholder"), combo->lineEdit()->placeholderText(), false);
            }
        }
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        {
            // Reads the placeholder even while typed text covers it. The typed text is data and is
            // not read.
            Add(widget, QStringLiteral("placeholder"), edit->placeholderText(), false);
        }
        else if (auto* bar = qobject_cast<QMenuBar*>(widget))
        {
            for (QAction* action : bar->actions())
            {
                if (action->isVisible())
                {
                    Add(widget, QStringLiteral("menu"), action->text(), true);
                    ReadMenu(widget, action->menu());
                }
            }
        }
    }

    // Menus are windows of their own, which Walk() does not enter, so their entries are read from
    // the actions, open or not, and filed under the widget that owns them. Submenus are followed
    // by recursion.
    void ReadMenu(const QWidget* owner, const QMenu* menu)
    {
        if (menu == nullptr)
        {
            return;
        }
        for (QAction* action : menu->actions())
        {
            if (action->isVisible() && !action->isSeparator())
            {
                Add(owner, QStringLiteral("menu item"), action->text(), true);
                ReadMenu(owner, action->menu());
            }
        }
    }

    // The nearest button box above the button decides. It returns NoButton for a button the
    // program added itself, so that one counts as the program's own text.
    static bool ToolkitButton(QAbstractButton* button)
    {
        for (QWidget* up = button->parentWidget(); up != nullptr; up = up->parentWidget())
        {
            if (auto* box = qobject_cast<QDialogButtonBox*>(up))
            {
                return box->standardButton(button) != QDialogButtonBox::NoButton;
            }
        }
        return false;
    }

    void ReadHeader(QHeaderView* header)
    {
        const QAbstractItemModel* model = header->model();
        if (model == nullptr)
        {
            return;
        }
        const int sections = header->orientation() == Qt::Horizontal ? model->columnCount(header->rootIndex())
                                                                     : model->rowCount(header->rootIndex());
        for (int section = 0; section < sections; ++section)
        {
            // A section that is hidden or has no width shows no label.
            if (!header->isSectionHidden(section) && header->sectionSize(section) > 0)
            {
                Add(header, QStringLiteral("header"),
                    model->headerData(section, header->orientation(), Qt::DisplayRole).toString(), false);
            }
        }
    }

    void ReadRows(QAbstractItemView* view)
    {
        const QAbstractItemModel* model = view->model();
        if (model == nullptr)
        {
            return;
        }
        // visualRect() answers in viewport coordinates, so the visible area is taken from the
        // viewport as well.
        const QRect sight = view->viewport()->rect();
        auto readRow = [this, view, model, &sight](const QModelIndex& first) {
            for (int column = 0; column < model->columnCount(first.parent()); ++column)
            {
                const QModelIndex index = first.siblingAtColumn(column);
                // Tested per cell, because a row in sight can have columns scrolled out of it.
                if (view->visualRect(index).intersects(sight))
                {
                    Add(view, QStringLiteral("row"), index.data(Qt::DisplayRole).toString(), false);
                    Add(view, QStringLiteral("row tool tip"), index.data(Qt::ToolTipRole).toString(), false);
                }
            }
        };
        // Rows of a tree are nested, so it is followed from the top visible item downwards with
        // indexBelow(), which includes expanded children. The loop for other views would meet only
        // the rows directly under the root.
        if (auto* tree = qobject_cast<QTreeView*>(view))
        {
            // In an empty tree this index is invalid and the loop does not start.
            QModelIndex index = tree->indexAt(QPoint(1, 1));
            for (int n = 0; index.isValid() && n < kMaxRows && tree->visualRect(index).top() < sight.bottom(); ++n)
            {
                readRow(index.siblingAtColumn(0));
                index = tree->indexBelow(index);
            }
            return;
        }
        // The limit counts rows in sight, not rows passed: with 500 rows scrolled off above, row
        // 500 is still reached and counted as the first.
        for (int row = 0, n = 0; row < model->rowCount(view->rootIndex()) && n < kMaxRows; ++row)
        {
            const QModelIndex index = model->index(row, 0, view->rootIndex());
            const QRect at = view->visualRect(index);
            // A zero height means that the row has no place on the screen, as with a hidden row.
            if (at.height() > 0 && at.bottom() >= sight.top() && at.top() <= sight.bottom())
            {
                ++n;
                readRow(index);
            }
        }
    }

    QWidget* m_window;
};
}  // namespace

// The window must not be null. One that is not visible gives an empty list.
QList<VisibleText> ReadVisibleTexts(QWidget* window)
{
    CReader reader(window);
    reader.Walk(window);
    return reader.m_texts;
}
}  // namespace KestrelE2E

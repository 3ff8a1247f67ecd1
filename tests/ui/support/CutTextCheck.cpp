#include "CutTextCheck.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAbstractItemView>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QWidget>

#include "TextFit.h"
#include "WidgetTexts.h"

namespace KestrelUiTest {
namespace {
using KestrelTest::WidgetPath;
using KestrelTest::WithoutMnemonic;

// Reach the style options the widgets build for their own painting.
struct PushAccess : QPushButton
{
    using QPushButton::initStyleOption;
};
struct ToolAccess : QToolButton
{
    using QToolButton::initStyleOption;
};
struct CheckAccess : QCheckBox
{
    using QCheckBox::initStyleOption;
};
struct RadioAccess : QRadioButton
{
    using QRadioButton::initStyleOption;
};
struct ComboAccess : QComboBox
{
    using QComboBox::initStyleOption;
};
struct MenuAccess : QMenu
{
    using QMenu::initStyleOption;
};
struct MenuBarAccess : QMenuBar
{
    using QMenuBar::initStyleOption;
};
struct TabAccess : QTabBar
{
    using QTabBar::initStyleOption;
};
struct HeaderAccess : QHeaderView
{
    using QHeaderView::initStyleOptionForIndex;
};
struct ViewAccess : QAbstractItemView
{
    using QAbstractItemView::initViewItemOption;
};
struct DelegateAccess : QStyledItemDelegate
{
    using QStyledItemDelegate::initStyleOption;
};

const QChar kEllipsis(0x2026);

QString PlainOf(const QString& text)
{
    const QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    return plain.simplified();
}

// The tool tip shows the whole text: it holds it, or, for a text the program cut itself, it holds
// more than the part before the ellipsis.
bool TipHolds(const QString& tip, const QString& text)
{
    const QString whole = PlainOf(tip);
    const QString shown = PlainOf(text);
    if (whole.isEmpty())
    {
        return false;
    }
    if (whole.contains(shown))
    {
        return true;
    }
    const int cut = shown.indexOf(kEllipsis) >= 0 ? shown.indexOf(kEllipsis) : shown.indexOf(QLatin1String("..."));
    return cut >= 0 && whole.size() > cut && whole.startsWith(shown.left(cut).trimmed());
}

// Whether the widget shows data: the nearest data property on it or its parents within the
// window, else whether it is an item view (or the list of a combo box that shows data).
bool ShowsData(const QWidget* widget)
{
    for (const QWidget* w = widget; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget())
    {
        const QVariant data = w->property(qKestrel::kDataTextProperty);
        if (data.isValid())
        {
            return data.toBool();
        }
    }
    return qobject_cast<const QAbstractItemView*>(widget) != nullptr &&
           qobject_cast<const QHeaderView*>(widget) == nullptr;
}

// A cut text is excused only for data whose tool tip holds it whole.
bool Excused(const QWidget* widget, const QString& tip, const QString& text)
{
    return ShowsData(widget) && TipHolds(tip, text);
}

// Elided by the program: the toolkit's ellipsis ("Copy to ..." with three full stops is a whole text).
bool CutByProgram(const QString& text)
{
    return text.contains(kEllipsis);
}

// Pixels a parent may cut off a child, or two siblings share, before a user sees it: the
// anti-aliased edge of a frame.
constexpr int kSlackPixels = 1;

// The screen the check stands for: a menu larger than it cannot show all of its entries.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// The rows of a pop-up list that the check reads at most.
constexpr int kMaxPopupRows = 300;

// Whether the picture is of one colour (a bar or a swatch), with no detail a user must make out.
bool FlatColour(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            if (image.pixel(x, y) != first)
            {
                return false;
            }
        }
    }
    return true;
}

// Whether the widget lies in a scrolled area, where the viewport shows a part of it by design.
bool InScrolledArea(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (parent == nullptr)
    {
        return false;
    }
    const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
    return area != nullptr && area->viewport() == parent;
}

// What a user sees of a widget that may cover or be covered: its text or picture for a label
// (where its alignment puts them), the whole widget for a control; empty for a container.
QRect InkRect(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
    {
        QSize size;
        if (!label->pixmap().isNull())
        {
            size = label->hasScaledContents() ? label->contentsRect().size()
                                              : label->pixmap().deviceIndependentSize().toSize();
        }
        else if (!label->text().trimmed().isEmpty())
        {
            const QRect room = label->contentsRect();
            const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
            size = label->fontMetrics()
                       .boundingRect(QRect(0, 0, room.width(), 100000), flags, PlainOf(label->text()))
                       .size();
        }
        if (size.isEmpty())
        {
            return QRect();
        }
        const QRect room = label->contentsRect();
        const QRect drawn =
            QStyle::alignedRect(label->layoutDirection(), label->alignment(), size.boundedTo(room.size()), room);
        return drawn.translated(label->pos());
    }
    if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
        qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
        qobject_cast<const QAbstractSlider*>(widget))
    {
        return widget->geometry();
    }
    return QRect();
}

QString NameOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
    {
        return label->pixmap().isNull() ? PlainOf(label->text()) : QStringLiteral("picture");
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
    {
        const QString text = WithoutMnemonic(button->text());
        return text.isEmpty() ? QStringLiteral("button without text") : text;
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
    {
        return combo->currentText();
    }
    return QString::fromLatin1(widget->metaObject()->className());
}

class CWalker
{
public:
    explicit CWalker(QWidget* window) : m_window(window) {}

    void Walk(QWidget* widget)
    {
        if (!widget->isVisible() || widget->width() <= 0 || widget->height() <= 0)
        {
            return;
        }
        if (widget != m_window && widget->isWindow())
        {
            return;
        }
        if (widget != m_window)
        {
            CheckInsideParent(widget);
        }
        if (auto* menu = qobject_cast<QMenu*>(widget))
        {
            CheckMenu(menu);
            return;  // its entries are drawn, not widgets
        }
        if (auto* bar = qobject_cast<QMenuBar*>(widget))
        {
            CheckMenuBar(bar);
        }
        else if (auto* header = qobject_cast<QHeaderView*>(widget))
        {
            CheckHeader(header);
        }
        else if (auto* view = qobject_cast<QAbstractItemView*>(widget))
        {
            CheckView(view);
        }
        else if (auto* label = qobject_cast<QLabel*>(widget))
        {
            CheckLabel(label);
        }
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
        {
            CheckTabs(tabs);
        }
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        {
            CheckButton(button);
        }
        else if (auto* field = qobject_cast<QAbstractSpinBox*>(widget))
        {
            CheckField(field);
            return;  // its line edit is the field's own text
        }
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
        {
            CheckCombo(combo);
            return;  // its line edit and list are the combo box's own
        }
        for (QObject* child : widget->children())
        {
            if (child->isWidgetType())
            {
                Walk(static_cast<QWidget*>(child));
            }
        }
        CheckSiblings(widget);
    }

    QList<CCutText> m_found;

private:
    void Add(CCutText::Kind kind, const QWidget* widget, const QString& text, int need, int room, bool down = false)
    {
        m_found.append(CCutText{kind, WidgetPath(widget, m_window), PlainOf(text), need, room, down});
    }

    void CheckIcon(const QWidget* widget, const QIcon& icon, const QSize& size, const QString& what)
    {
        if (icon.isNull() || !size.isValid())
        {
            return;
        }
        const QSize drawn = icon.actualSize(size);
        const int least = qMin(drawn.width(), drawn.height());
        if (least > 0 && least < kMinIconPixels)
        {
            Add(CCutText::Icon, widget, what, kMinIconPixels, least);
        }
    }

    // A text laid into a room: across, and down for wrapped or several lines.
    void CheckRoom(CCutText::Kind kind, const QWidget* widget, const QString& text, const QFontMetrics& fm,
                   const QRect& room, bool wrap)
    {
        if (text.trimmed().isEmpty() || Excused(widget, widget->toolTip(), text))
        {
            return;
        }
        if (CutByProgram(text))
        {
            Add(kind, widget, text, -1, room.width());
            return;
        }
        const QRect need = wrap ? fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text)
                                : fm.boundingRect(QRect(0, 0, 100000, 100000), 0, text);
        if (need.width() > room.width())
        {
            Add(kind, widget, text, need.width(), room.width());
        }
        else if (need.height() > room.height())
        {
            Add(kind, widget, text, need.height(), room.height(), true);
        }
    }

    // The text a spin box or date-time field shows, in its line edit (the edit's own margins of 2
    // pixels a side left out).
    void CheckField(QAbstractSpinBox* field)
    {
        const QLineEdit* edit = field->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        if (edit == nullptr || !edit->isVisible())
        {
            return;
        }
        const QMargins margins = edit->textMargins();
        const QRect room = edit->contentsRect().adjusted(margins.left() + 2, 0, -margins.right() - 2, 0);
        const QString text = edit->text();
        if (text.trimmed().isEmpty() || Excused(field, field->toolTip(), text))
        {
            return;
        }
        // Across only: a styled field may be lower than its font's line and still show it whole.
        const int need = edit->fontMetrics().horizontalAdvance(text);
        if (need > room.width())
        {
            Add(CCutText::Field, field, text, need, room.width());
        }
    }

    // A widget its parent cuts: a part of its rectangle lies outside the parent's.
    void CheckInsideParent(const QWidget* widget)
    {
        const QWidget* parent = widget->parentWidget();
        if (parent == nullptr || InScrolledArea(widget))
        {
            return;
        }
        const QRect geometry = widget->geometry();
        const QRect shown = geometry & parent->rect();
        const int cutAcross = geometry.width() - shown.width();
        const int cutDown = geometry.height() - shown.height();
        if (cutAcross > kSlackPixels)
        {
            Add(CCutText::Clipped, widget, NameOf(widget), cutAcross, shown.width());
        }
        else if (cutDown > kSlackPixels)
        {
            Add(CCutText::Clipped, widget, NameOf(widget), cutDown, shown.height());
        }
    }

    // Visible children of one parent whose texts, pictures or controls lie over each other.
    void CheckSiblings(const QWidget* parent)
    {
        QList<QPair<const QWidget*, QRect>> shown;
        for (QObject* child : parent->children())
        {
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (widget == nullptr || widget->isWindow() || !widget->isVisible() || InScrolledArea(widget))
            {
                continue;
            }
            const QRect ink = InkRect(widget);
            if (!ink.isEmpty())
            {
                shown.append({widget, ink});
            }
        }
        for (int a = 0; a < shown.size(); ++a)
        {
            for (int b = a + 1; b < shown.size(); ++b)
            {
                const QRect both = shown[a].second & shown[b].second;
                if (both.width() > kSlackPixels && both.height() > kSlackPixels)
                {
                    m_found.append(CCutText{CCutText::Overlap,
                                            WidgetPath(shown[a].first, m_window) + QStringLiteral(" and ") +
                                                WidgetPath(shown[b].first, m_window),
                                            NameOf(shown[a].first) + QStringLiteral(" / ") + NameOf(shown[b].first),
                                            both.width(), both.height()});
                }
            }
        }
    }

    // The current text in the box's field, and each item of its list as the opened list shows it.
    void CheckCombo(QComboBox* combo)
    {
        QStyleOptionComboBox opt;
        (combo->*(&ComboAccess::initStyleOption))(&opt);
        QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        if (!opt.currentIcon.isNull())
        {
            CheckIcon(combo, opt.currentIcon, opt.iconSize, combo->currentText());
            room.setLeft(room.left() + opt.iconSize.width() + 4);
        }
        const QString text = combo->currentText();
        if (!text.trimmed().isEmpty() && !Excused(combo, combo->toolTip(), text))
        {
            // The style draws the label a pixel inside the field on either side.
            const int need = combo->fontMetrics().horizontalAdvance(text) + 2;
            if (CutByProgram(text) || need > room.width())
            {
                Add(CCutText::Combo, combo, text, CutByProgram(text) ? -1 : need, room.width());
            }
        }
        if (combo->count() == 0 || !combo->isEnabled())
        {
            return;
        }
        // The list as the box itself opens it (a box that opens another chooser keeps its list shut).
        combo->QComboBox::showPopup();
        QAbstractItemView* list = combo->view();
        if (list != nullptr && list->isVisible())
        {
            list->doItemsLayout();
            m_checkedColumns.clear();
            const QString where = WidgetPath(combo, m_window) + QStringLiteral("/popup");
            for (int row = 0; row < combo->count() && row < kMaxPopupRows; ++row)
            {
                const QModelIndex index = combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
                const QRect rect = list->visualRect(index);
                if (!rect.isEmpty())
                {
                    CheckCell(list, index, rect, where, combo);
                }
            }
        }
        combo->QComboBox::hidePopup();
    }

    // A menu's entries as it lays them out: each text with its shortcut within its entry's room as
    // the style measures it, each entry inside the menu, the menu within the screen; the sub-menus
    // opened beside their entries and checked alike.
    void CheckMenu(QMenu* menu)
    {
        m_menus.insert(menu);
        const QString where = WidgetPath(menu, m_window);
        const QSize size = menu->size();
        if (size.width() > kScreenWidth)
        {
            m_found.append(
                CCutText{CCutText::Menu, where, QStringLiteral("the whole menu"), size.width(), kScreenWidth});
        }
        else if (size.height() > kScreenHeight)
        {
            m_found.append(
                CCutText{CCutText::Menu, where, QStringLiteral("the whole menu"), size.height(), kScreenHeight, true});
        }
        QStyle* style = menu->style();
        const QList<QAction*> actions = menu->actions();
        for (int i = 0; i < actions.size(); ++i)
        {
            QAction* action = actions.at(i);
            if (!action->isVisible() || action->isSeparator())
            {
                continue;
            }
            const QRect rect = menu->actionGeometry(action);
            const QRect shown = rect & menu->rect();
            QString text = action->text();
            QString shortcut;
            const int tab = text.indexOf(QLatin1Char('\t'));
            if (tab >= 0)
            {
                shortcut = text.mid(tab + 1);
                text = text.left(tab);
            }
            const QString entry = QStringLiteral("%1[%2]").arg(where).arg(i);
            const QString plain = WithoutMnemonic(text);
            const QVariant data = action->property(qKestrel::kDataTextProperty);
            const bool isData = data.isValid() ? data.toBool() : ShowsData(menu);
            if (!plain.trimmed().isEmpty() && !(isData && TipHolds(action->toolTip(), plain)))
            {
                QStyleOptionMenuItem opt;
                (menu->*(&MenuAccess::initStyleOption))(&opt, action);
                const QFontMetrics fm = opt.fontMetrics;
                const QSize contents(fm.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, text).width(),
                                     qMax(fm.height(), menu->fontMetrics().height()));
                const QSize need = style->sizeFromContents(QStyle::CT_MenuItem, &opt, contents, menu) +
                                   QSize(shortcut.isEmpty() ? 0 : menu->fontMetrics().horizontalAdvance(shortcut), 0);
                if (CutByProgram(plain))
                {
                    m_found.append(CCutText{CCutText::Menu, entry, plain, -1, shown.width()});
                }
                else if (need.width() > shown.width())
                {
                    m_found.append(CCutText{CCutText::Menu, entry, plain, need.width(), shown.width()});
                }
                else if (rect.height() > shown.height() + kSlackPixels)
                {
                    m_found.append(CCutText{CCutText::Menu, entry, plain, rect.height(), shown.height(), true});
                }
            }
            // A disabled sub-menu is checked too: its entries are the ones it shows once the
            // screen enables it (a window that starts playing), and they must show whole then.
            if (action->menu() != nullptr)
            {
                OpenAndCheck(action->menu(), menu->mapToGlobal(rect.topRight()));
            }
        }
    }

    // A menu bar's entries: each inside the bar (the toolkit moves those past its end behind an
    // extension button), each text within its entry; the menus opened below them and checked.
    void CheckMenuBar(QMenuBar* bar)
    {
        // The entries' room: the bar up to its extension button where it shows one.
        QRect room = bar->rect();
        for (const QToolButton* extension : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        {
            if (extension->isVisible())
            {
                room = room & (bar->layoutDirection() == Qt::LeftToRight
                                   ? QRect(0, 0, extension->geometry().left(), bar->height())
                                   : QRect(extension->geometry().right() + 1, 0, bar->width(), bar->height()));
            }
        }
        for (QAction* action : bar->actions())
        {
            if (!action->isVisible() || action->isSeparator())
            {
                continue;
            }
            const QRect rect = bar->actionGeometry(action);
            const QRect shown = rect & room;
            const QString text = WithoutMnemonic(action->text());
            QStyleOptionMenuItem opt;
            (bar->*(&MenuBarAccess::initStyleOption))(&opt, action);
            const QSize need = bar->style()->sizeFromContents(
                QStyle::CT_MenuBarItem, &opt,
                bar->fontMetrics().size(Qt::TextShowMnemonic | Qt::TextSingleLine, action->text()), bar);
            if (rect.isEmpty() || shown.width() < rect.width() - kSlackPixels || need.width() > rect.width())
            {
                Add(CCutText::Menu, bar, text, qMax(need.width(), rect.width()), shown.width());
                continue;
            }
            if (action->menu() != nullptr && action->isEnabled())
            {
                OpenAndCheck(action->menu(), bar->mapToGlobal(rect.bottomLeft()));
            }
        }
    }

    // Opens the menu where its owner opens it, checks it and closes it again.
    void OpenAndCheck(QMenu* menu, const QPoint& at)
    {
        if (m_menus.contains(menu) || menu->isVisible())
        {
            return;
        }
        menu->popup(at);
        QApplication::sendPostedEvents(menu, QEvent::LayoutRequest);
        if (menu->isVisible())
        {
            CheckMenu(menu);
        }
        menu->hide();
    }

    void CheckLabel(QLabel* label)
    {
        const QPixmap pixmap = label->pixmap();
        if (!pixmap.isNull())
        {
            const QSize drawn =
                label->hasScaledContents() ? label->contentsRect().size() : pixmap.deviceIndependentSize().toSize();
            const int least = qMin(drawn.width(), drawn.height());
            if (least < kMinIconPixels && !FlatColour(pixmap))
            {
                Add(CCutText::Icon, label, QStringLiteral("picture"), kMinIconPixels, least);
            }
            return;
        }
        const QString text = label->text();
        if (text.trimmed().isEmpty())
        {
            return;
        }
        const QRect room =
            label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        const bool rich =
            label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (!rich)
        {
            CheckRoom(CCutText::Label, label, text, label->fontMetrics(), room, label->wordWrap());
            return;
        }
        if (Excused(label, label->toolTip(), text))
        {
            return;
        }
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (!label->wordWrap())
        {
            doc.setTextWidth(-1);
            const int need = qCeil(doc.idealWidth());
            if (need > room.width())
            {
                Add(CCutText::Label, label, text, need, room.width());
                return;
            }
        }
        doc.setTextWidth(room.width());
        const int needDown = qCeil(doc.size().height());
        if (needDown > room.height() + 1)
        {
            Add(CCutText::Label, label, text, needDown, room.height(), true);
        }
    }

    void CheckButton(QAbstractButton* button)
    {
        const QString text = WithoutMnemonic(button->text());
        QStyle* style = button->style();
        const QFontMetrics fm = button->fontMetrics();
        if (auto* push = qobject_cast<QPushButton*>(button))
        {
            QStyleOptionButton opt;
            (push->*(&PushAccess::initStyleOption))(&opt);
            CheckIcon(button, opt.icon, opt.iconSize, text.isEmpty() ? QStringLiteral("icon") : text);
            // The label is drawn centred in the contents the style leaves inside its border and the
            // style sheet's padding, and clipped at their edges.
            QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
            room.setHeight(push->height());
            if (!opt.icon.isNull() && !text.isEmpty())
            {
                room.setWidth(room.width() - opt.iconSize.width() - 4);
            }
            CheckRoom(CCutText::Button, button, text, fm, room, false);
            // The button's menu as the button drops it.
            if (push->menu() != nullptr && push->isEnabled())
            {
                OpenAndCheck(push->menu(), push->mapToGlobal(push->rect().bottomLeft()));
            }
            return;
        }
        if (auto* tool = qobject_cast<QToolButton*>(button))
        {
            QStyleOptionToolButton opt;
            (tool->*(&ToolAccess::initStyleOption))(&opt);
            const bool iconShown = !opt.icon.isNull() && tool->toolButtonStyle() != Qt::ToolButtonTextOnly;
            const bool textShown =
                !text.isEmpty() && (tool->toolButtonStyle() != Qt::ToolButtonIconOnly || opt.icon.isNull());
            if (iconShown)
            {
                CheckIcon(button, opt.icon, opt.iconSize, text.isEmpty() ? QStringLiteral("icon") : text);
            }
            if (textShown && !Excused(tool, tool->toolTip(), text))
            {
                const QSize need = style->sizeFromContents(
                    QStyle::CT_ToolButton, &opt,
                    QSize(
                        fm.size(0, text).width() + (iconShown && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon
                                                        ? opt.iconSize.width() + 4
                                                        : 0),
                        fm.size(0, text).height() + (iconShown && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon
                                                         ? opt.iconSize.height() + 4
                                                         : 0)),
                    tool);
                if (need.width() > tool->width())
                {
                    Add(CCutText::Button, button, text, need.width(), tool->width());
                }
                else if (tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon && need.height() > tool->height())
                {
                    Add(CCutText::Button, button, text, need.height(), tool->height());
                }
            }
            // The button's menu as the button drops it.
            if (tool->menu() != nullptr && tool->isEnabled())
            {
                OpenAndCheck(tool->menu(), tool->mapToGlobal(tool->rect().bottomLeft()));
            }
            return;
        }
        QStyleOptionButton opt;
        QStyle::SubElement contents = QStyle::SE_CheckBoxContents;
        if (auto* check = qobject_cast<QCheckBox*>(button))
        {
            (check->*(&CheckAccess::initStyleOption))(&opt);
        }
        else if (auto* radio = qobject_cast<QRadioButton*>(button))
        {
            (radio->*(&RadioAccess::initStyleOption))(&opt);
            contents = QStyle::SE_RadioButtonContents;
        }
        else
        {
            CheckRoom(CCutText::Button, button, text, fm, button->contentsRect(), false);
            return;
        }
        CheckIcon(button, opt.icon, opt.iconSize, text);
        QRect room = style->subElementRect(contents, &opt, button);
        if (!opt.icon.isNull())
        {
            room.setWidth(room.width() - opt.iconSize.width() - 4);
        }
        CheckRoom(CCutText::Button, button, text, fm, room, false);
    }

    // A tab bar's tabs: each text within its tab and each tab wholly in view, not past the bar's
    // edge or behind the scroll arrows a bar too narrow for its tabs shows (a user finds a tab
    // there only by scrolling the bar).
    void CheckTabs(QTabBar* bar)
    {
        const QRect inView = TabsInView(bar);
        for (int i = 0; i < bar->count(); ++i)
        {
            if (!bar->isTabVisible(i))
            {
                continue;
            }
            const QRect tab = bar->tabRect(i);
            if (!inView.adjusted(-kSlackPixels, -kSlackPixels, kSlackPixels, kSlackPixels).contains(tab))
            {
                const QString name = WithoutMnemonic(bar->tabText(i));
                Add(CCutText::Tab, bar, name.isEmpty() ? QStringLiteral("tab icon") : name, tab.width(),
                    (tab & inView).width());
                continue;
            }
            QStyleOptionTab opt;
            (bar->*(&TabAccess::initStyleOption))(&opt, i);
            const QString text = WithoutMnemonic(bar->tabText(i));
            CheckIcon(bar, opt.icon, opt.iconSize, text.isEmpty() ? QStringLiteral("tab icon") : text);
            if (text.isEmpty() || Excused(bar, bar->tabToolTip(i), text))
            {
                continue;
            }
            const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar);
            const int need = bar->fontMetrics().horizontalAdvance(text);
            if (WithoutMnemonic(opt.text) != text || need > room.width())
            {
                Add(CCutText::Tab, bar, text, need, room.width());
            }
        }
    }

    // The part of the bar its tabs show in: the bar less its shown scroll arrows.
    static QRect TabsInView(const QTabBar* bar)
    {
        QRect inView = bar->rect();
        const bool across = bar->shape() == QTabBar::RoundedNorth || bar->shape() == QTabBar::RoundedSouth ||
                            bar->shape() == QTabBar::TriangularNorth || bar->shape() == QTabBar::TriangularSouth;
        for (const QToolButton* arrow : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        {
            if (!arrow->isVisible())
            {
                continue;
            }
            const QRect at = arrow->geometry();
            if (across)
            {
                // The toolkit puts both arrows at one end (in a right-to-left bar, at the left).
                inView = at.center().x() > inView.center().x()
                             ? inView & QRect(0, 0, at.left(), bar->height())
                             : inView & QRect(at.right() + 1, 0, bar->width(), bar->height());
            }
            else
            {
                inView = at.center().y() > inView.center().y()
                             ? inView & QRect(0, 0, bar->width(), at.top())
                             : inView & QRect(0, at.bottom() + 1, bar->width(), bar->height());
            }
        }
        return inView;
    }

    void CheckHeader(QHeaderView* header)
    {
        QAbstractItemModel* model = header->model();
        if (model == nullptr)
        {
            return;
        }
        // The sections the header shows (a tree's model may count no columns below its root).
        const int count = header->count();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < count; ++section)
        {
            if (header->isSectionHidden(section) || header->sectionSize(section) <= 0)
            {
                continue;
            }
            const QString text = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
            const QString tip = model->headerData(section, header->orientation(), Qt::ToolTipRole).toString();
            if (text.trimmed().isEmpty() || Excused(header, tip, text))
            {
                continue;
            }
            // The section as the header draws it: its font, alignment and icon.
            QStyleOptionHeaderV2 opt;
            opt.initFrom(header);
            const QVariant sectionFont = model->headerData(section, header->orientation(), Qt::FontRole);
            if (sectionFont.canConvert<QFont>())
            {
                opt.fontMetrics = QFontMetrics(sectionFont.value<QFont>());
            }
            (header->*(&HeaderAccess::initStyleOptionForIndex))(&opt, section);
            opt.sortIndicator = QStyleOptionHeader::None;  // added below where it is drawn
            opt.text = text;
            opt.orientation = header->orientation();
            // The style's measure with its padding, and the sort mark where it is drawn.
            const QSize wanted = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), header);
            int need = header->orientation() == Qt::Horizontal ? wanted.width() : wanted.height();
            if (header->orientation() == Qt::Horizontal && header->isSortIndicatorShown() &&
                header->sortIndicatorSection() == section)
            {
                need += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
            }
            // A wrapped caption: its widest line within the section's text room, its lines within
            // the header's height less its border.
            if ((opt.textAlignment & Qt::TextWordWrap) != 0 && header->orientation() == Qt::Horizontal)
            {
                const int padding = need - opt.fontMetrics.horizontalAdvance(text);
                const int across = header->sectionSize(section) - padding;
                const QRect lines =
                    opt.fontMetrics.boundingRect(QRect(0, 0, qMax(across, 1), 100000), Qt::TextWordWrap, text);
                if (lines.height() > header->height() - 2)
                {
                    m_found.append(CCutText{CCutText::Header, WidgetPath(header, m_window), PlainOf(text),
                                            lines.height(), header->height() - 2, true});
                    continue;
                }
                // A word wider than the room is broken inside: it does not show whole.
                int widest = lines.width();
                for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                {
                    widest = qMax(widest, opt.fontMetrics.horizontalAdvance(word));
                }
                need = widest + padding;
            }
            // What the header shows of the section: a section past the view's edge is cut there,
            // unless the view's scroll bar is shown to bring the rest of it into sight.
            int room = header->sectionSize(section);
            if (header->orientation() == Qt::Horizontal)
            {
                const int left = header->sectionViewportPosition(section);
                const int shown = qMin(left + room, header->viewport()->width()) - qMax(left, 0);
                if (shown <= 0)
                {
                    continue;
                }
                const auto* area = qobject_cast<const QAbstractScrollArea*>(header->parentWidget());
                const bool scrolls = area != nullptr && area->horizontalScrollBar()->isVisible();
                room = scrolls ? room : qMin(room, shown);
            }
            if (need > room)
            {
                CCutText found{CCutText::Header, WidgetPath(header, m_window), PlainOf(text), need, room};
                m_found.append(found);
            }
        }
    }

    void CheckView(QAbstractItemView* view)
    {
        QAbstractItemModel* model = view->model();
        if (model == nullptr)
        {
            return;
        }
        m_checkedColumns.clear();
        int budget = 2000;
        CheckRows(view, model, view->rootIndex(), budget);
    }

    void CheckRows(QAbstractItemView* view, QAbstractItemModel* model, const QModelIndex& parent, int& budget)
    {
        const QRect viewport = view->viewport()->rect();
        const int rows = model->rowCount(parent);
        const int columns = model->columnCount(parent);
        for (int row = 0; row < rows && budget > 0; ++row)
        {
            for (int column = 0; column < columns && budget > 0; ++column)
            {
                --budget;
                const QModelIndex index = model->index(row, column, parent);
                const QRect rect = view->visualRect(index);
                if (!rect.isEmpty() && rect.intersects(viewport))
                {
                    CheckCell(view, index, rect, WidgetPath(view, m_window));
                }
                if (column == 0 && model->hasChildren(index))
                {
                    CheckRows(view, model, index, budget);
                }
            }
        }
    }

    // The cell's text is data by the view's say, or for a pop-up list by its combo box's.
    void CheckCell(QAbstractItemView* view, const QModelIndex& index, const QRect& rect, const QString& where,
                   const QWidget* owner = nullptr)
    {
        QStyleOptionViewItem opt;
        (view->*(&ViewAccess::initViewItemOption))(&opt);
        opt.rect = rect;
        auto* delegate = qobject_cast<QStyledItemDelegate*>(view->itemDelegateForIndex(index));
        if (delegate != nullptr)
        {
            (delegate->*(&DelegateAccess::initStyleOption))(&opt, index);
        }
        else
        {
            opt.text = index.data(Qt::DisplayRole).toString();
            const QVariant font = index.data(Qt::FontRole);
            if (font.canConvert<QFont>())
            {
                opt.font = font.value<QFont>();
            }
        }
        if ((opt.features & QStyleOptionViewItem::HasDecoration) && !m_checkedColumns.contains(index.column()))
        {
            const int least = qMin(opt.decorationSize.width(), opt.decorationSize.height());
            if (least > 0 && least < kMinIconPixels)
            {
                m_checkedColumns.insert(index.column());
                m_found.append(CCutText{CCutText::Icon, where,
                                        opt.text.isEmpty() ? QStringLiteral("row icon") : PlainOf(opt.text),
                                        kMinIconPixels, least});
            }
        }
        const QString text = index.data(Qt::DisplayRole).toString();
        const bool data = owner != nullptr ? ShowsData(owner) : ShowsData(view);
        if (text.trimmed().isEmpty() || (data && TipHolds(index.data(Qt::ToolTipRole).toString(), text)))
        {
            return;
        }
        QStyle* style = view->style();
        QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view);
        // A row may be laid out wider than its view: without a scroll bar to reach the rest, the
        // view's edge cuts it.
        if (!view->horizontalScrollBar()->isVisible())
        {
            room.setRight(qMin(room.right(), view->viewport()->rect().right()));
        }
        const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QFontMetrics fm(opt.font);
        const QString cell = where + QStringLiteral("[%1,%2]").arg(index.row()).arg(index.column());
        const auto* list = qobject_cast<const QListView*>(view);
        if ((opt.features & QStyleOptionViewItem::WrapText) || (list != nullptr && list->wordWrap()))
        {
            // A wrapped cell needs its widest word across and its lines down.
            int widest = 0;
            for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            {
                widest = qMax(widest, fm.horizontalAdvance(word) + 2 * textMargin);
            }
            // Lines as the view lays them out, each as high as the font.
            const QRect wrapped =
                fm.boundingRect(QRect(0, 0, qMax(1, room.width() - 2 * textMargin), 100000), Qt::TextWordWrap, text);
            const int down = qMax(1, (wrapped.height() + fm.leading()) / fm.lineSpacing()) * fm.height();
            if (CutByProgram(text) || widest > room.width())
            {
                m_found.append(
                    CCutText{CCutText::Row, cell, PlainOf(text), CutByProgram(text) ? -1 : widest, room.width()});
            }
            else if (down > room.height())
            {
                m_found.append(
                    CCutText{CCutText::Row, cell + QStringLiteral(" down"), PlainOf(text), down, room.height()});
            }
            return;
        }
        const int need = fm.horizontalAdvance(text) + 2 * textMargin;
        if (CutByProgram(text) || need > room.width())
        {
            CCutText found{CCutText::Row, cell, PlainOf(text), CutByProgram(text) ? -1 : need, room.width()};
            m_found.append(found);
        }
    }

    QWidget* m_window;
    QSet<int> m_checkedColumns;
    // The menus checked in this walk (a menu may be reached twice, through a sub-menu).
    QSet<const QMenu*> m_menus;
};

const char* KindName(CCutText::Kind kind)
{
    switch (kind)
    {
        case CCutText::Label:
            return "label";
        case CCutText::Button:
            return "button";
        case CCutText::Tab:
            return "tab";
        case CCutText::Header:
            return "header";
        case CCutText::Row:
            return "row";
        case CCutText::Field:
            return "field";
        case CCutText::Combo:
            return "combo box";
        case CCutText::Icon:
            return "icon";
        case CCutText::Clipped:
            return "widget";
        case CCutText::Overlap:
            return "overlap";
        case CCutText::Menu:
            return "menu entry";
        case CCutText::Window:
            return "window";
    }
    return "?";
}
}  // namespace

QString CCutText::Describe() const
{
    if (kind == Icon)
    {
        return QStringLiteral("icon %1 px (\"%2\") at %3").arg(room).arg(text, where);
    }
    if (kind == Clipped)
    {
        return QStringLiteral("widget \"%1\" cut by its parent's edge: %2 px of it outside, %3 px shown, at %4")
            .arg(text)
            .arg(need)
            .arg(room)
            .arg(where);
    }
    if (kind == Window)
    {
        return QStringLiteral("window \"%1\" larger than the screen: %2 %3 px, the screen %4, at %5")
            .arg(text, down ? QStringLiteral("down") : QStringLiteral("across"))
            .arg(need)
            .arg(room)
            .arg(where);
    }
    if (kind == Overlap)
    {
        return QStringLiteral("overlap \"%1\" over %2 x %3 px: %4").arg(text).arg(need).arg(room).arg(where);
    }
    if (need < 0)
    {
        return QStringLiteral("%1 \"%2\" cut without a tool tip at %3").arg(QLatin1String(KindName(kind)), text, where);
    }
    return QStringLiteral("%1 \"%2\" needs %3 px, has %4 at %5")
        .arg(QLatin1String(KindName(kind)), text)
        .arg(need)
        .arg(room)
        .arg(where);
}

int ContrastingPixels(const QImage& drawn, int minStep)
{
    const QImage image = drawn.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    {
        if (it.value() > most)
        {
            most = it.value();
            background = it.key();
        }
    }
    const int base = qGray(background);
    int standing = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    {
        if (qAbs(qGray(it.key()) - base) >= minStep)
        {
            standing += it.value();
        }
    }
    return standing;
}

namespace {
const QList<CCutTextException> kStyleSheetHeights = {
    {"QCheckBox", nullptr, "the style sheet's check boxes are at most 18 px high", 18},
};
}  // namespace

QList<CCutTextException> StyleSheetHeights()
{
    return kStyleSheetHeights;
}

namespace {
// A window (a menu has its own check) that cannot be shown whole on the screen: its smallest size
// (what its layout needs, or a minimum given to it) or its shown size is larger.
void CheckWindowSize(QWidget* window, QList<CCutText>& found)
{
    if (!window->isWindow() || qobject_cast<QMenu*>(window) != nullptr)
    {
        return;
    }
    QSize least = window->minimumSize();
    if (window->layout() != nullptr)
    {
        least = least.expandedTo(window->layout()->totalMinimumSize());
    }
    else if (window->minimumSizeHint().isValid())
    {
        least = least.expandedTo(window->minimumSizeHint());
    }
    const QSize size = least.expandedTo(window->size());
    const QString where = QString::fromLatin1(window->metaObject()->className());
    const QString what = least.width() > kScreenWidth || least.height() > kScreenHeight
                             ? QStringLiteral("its smallest size %1 x %2").arg(least.width()).arg(least.height())
                             : QStringLiteral("its size %1 x %2").arg(size.width()).arg(size.height());
    if (size.width() > kScreenWidth)
    {
        found.append(CCutText{CCutText::Window, where, what, size.width(), kScreenWidth});
    }
    if (size.height() > kScreenHeight)
    {
        found.append(CCutText{CCutText::Window, where, what, size.height(), kScreenHeight, true});
    }
}
}  // namespace

QList<CCutText> FindCutTexts(QWidget* window)
{
    CWalker walker(window);
    walker.Walk(window);
    CheckWindowSize(window, walker.m_found);
    return walker.m_found;
}

namespace {
bool Matches(const CCutText& item, const CCutTextException& exception)
{
    const QString where = QString::fromUtf8(exception.where ? exception.where : "");
    const QString text = QString::fromUtf8(exception.text ? exception.text : "");
    const bool height = exception.height == 0 || (item.down && item.room == exception.height);
    return (where.isEmpty() || item.where.contains(where)) && (text.isEmpty() || item.text.contains(text)) && height;
}

// An exception as the ledger knows it: by what it says, whatever list it stands in.
QString KeyOf(const CCutTextException& exception)
{
    return QStringLiteral("%1 | %2 | %3 | %4 | %5")
        .arg(QString::fromUtf8(exception.where ? exception.where : ""),
             QString::fromUtf8(exception.text ? exception.text : ""),
             QString::fromUtf8(exception.reason ? exception.reason : ""))
        .arg(exception.height)
        .arg(QString::fromUtf8(exception.languages ? exception.languages : "every language"));
}

struct CLedger
{
    bool open = false;
    QString language;
    QList<CCutTextException> caseExceptions;
    // Each exception given while open, in order, and whether it matched a finding.
    QList<QPair<QString, bool>> seen;

    void Note(const CCutTextException& exception, bool matched)
    {
        const QString key = KeyOf(exception);
        for (QPair<QString, bool>& entry : seen)
        {
            if (entry.first == key)
            {
                entry.second = entry.second || matched;
                return;
            }
        }
        seen.append({key, matched});
    }
};

CLedger& Ledger()
{
    static CLedger ledger;
    return ledger;
}

bool HoldsIn(const CCutTextException& exception, const QString& language)
{
    if (exception.languages == nullptr || language.isEmpty())
    {
        return true;
    }
    return QString::fromUtf8(exception.languages).split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(language);
}
}  // namespace

QList<CCutText> WithoutExceptions(const QList<CCutText>& found, const QList<CCutTextException>& exceptions)
{
    QList<CCutText> left;
    for (const CCutText& item : found)
    {
        bool known = false;
        for (const CCutTextException& exception : exceptions)
        {
            if (Matches(item, exception))
            {
                known = true;
                break;
            }
        }
        if (!known)
        {
            left.append(item);
        }
    }
    return left;
}

void StartExceptionLedger(const QString& language, const QList<CCutTextException>& caseExceptions)
{
    Ledger() = CLedger{true, language, caseExceptions, {}};
}

void FinishExceptionLedger()
{
    const CLedger ledger = Ledger();
    Ledger() = CLedger{};
    for (const QPair<QString, bool>& entry : ledger.seen)
    {
        if (!entry.second)
        {
            ADD_FAILURE() << "a known exception matches nothing any more (" << ledger.language.toStdString()
                          << "): " << entry.first.toStdString();
        }
    }
}

void ExpectNoCutTexts(QWidget* window, const QList<CCutTextException>& exceptions)
{
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible()) << "the window is not shown";
    // Laid out, and the texts fitted to the sizes the layouts give (a fit may ask for another round).
    for (int round = 0; round < 3; ++round)
    {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
    CLedger& ledger = Ledger();
    QList<CCutTextException> holding;
    for (const CCutTextException& exception : exceptions + ledger.caseExceptions)
    {
        if (!ledger.open || HoldsIn(exception, ledger.language))
        {
            holding.append(exception);
        }
    }
    const QList<CCutText> found = WithoutExceptions(FindCutTexts(window), kStyleSheetHeights);
    if (ledger.open)
    {
        for (const CCutTextException& exception : holding)
        {
            bool matched = false;
            for (const CCutText& item : found)
            {
                matched = matched || Matches(item, exception);
            }
            ledger.Note(exception, matched);
        }
    }
    for (const CCutText& item : WithoutExceptions(found, holding))
    {
        ADD_FAILURE() << item.Describe().toStdString();
    }
}
}  // namespace KestrelUiTest

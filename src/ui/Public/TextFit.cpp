#include "TextFit.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

#include <vector>

#include "UiHelper.h"

Q_LOGGING_CATEGORY(lcTextFit, "kestrel.textfit", QtWarningMsg)

namespace qKestrel {
namespace {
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
struct TabAccess : QTabBar
{
    using QTabBar::tabSizeHint;
};
struct ViewAccess : QAbstractItemView
{
    using QAbstractItemView::initViewItemOption;
};
struct DelegateAccess : QStyledItemDelegate
{
    using QStyledItemDelegate::initStyleOption;
};

// The font the widget had before it was fitted, and whether it was its own (set on it) or its
// parent's.
constexpr const char* kBaseFontProperty = "kestrelFitBaseFont";
constexpr const char* kOwnFontProperty = "kestrelFitOwnFont";
constexpr const char* kBaseWrapProperty = "kestrelFitBaseWrap";
// A combo box whose current text changes are followed.
constexpr const char* kFollowedProperty = "kestrelFitFollowed";
constexpr qreal kStep = 0.5;

// Pixels the widget's text needs and has, across and down; empty when the widget shows no text
// of its own that fitting can help.
struct CRoom
{
    int needAcross = 0;
    int hasAcross = 0;
    int needDown = 0;
    int hasDown = 0;
    // Its height is the style sheet's and holds a taller line centred (check boxes).
    bool acrossOnly = false;

    bool Fits() const { return needAcross <= hasAcross && (acrossOnly || needDown <= hasDown); }
};

QString WithoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xE000), QLatin1Char('&'));
    return text;
}

bool Shown(const QString& text)
{
    return !text.trimmed().isEmpty();
}

QRect LineNeed(const QFontMetrics& fm, const QString& text)
{
    return fm.boundingRect(QRect(0, 0, 100000, 100000), 0, text);
}

bool MeasureLabel(QLabel* label, CRoom& room)
{
    const QString text = label->text();
    if (!label->pixmap().isNull() || !Shown(text))
    {
        return false;
    }
    const QRect has =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    room.hasAcross = has.width();
    room.hasDown = has.height();
    const bool rich =
        label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich)
    {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        doc.setTextWidth(label->wordWrap() ? has.width() : -1);
        room.needAcross = label->wordWrap() ? qMin(has.width(), qCeil(doc.idealWidth())) : qCeil(doc.idealWidth());
        room.needDown = qCeil(doc.size().height()) - 1;
        return true;
    }
    const QRect need = label->wordWrap()
                           ? label->fontMetrics().boundingRect(QRect(0, 0, has.width(), 100000), Qt::TextWordWrap, text)
                           : LineNeed(label->fontMetrics(), text);
    room.needAcross = need.width();
    room.needDown = need.height();
    return true;
}

bool MeasurePushButton(QPushButton* button, CRoom& room)
{
    const QString text = WithoutMnemonic(button->text());
    if (!Shown(text))
    {
        return false;
    }
    // The label is drawn centred in the contents the style leaves inside its border and the style
    // sheet's padding, and clipped at their edges: they are the room across.
    QStyleOptionButton opt;
    (button->*(&PushAccess::initStyleOption))(&opt);
    QRect has = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
    has.setHeight(button->height());
    if (!button->icon().isNull())
    {
        has.setWidth(has.width() - button->iconSize().width() - 4);
    }
    const QRect need = LineNeed(button->fontMetrics(), text);
    room = CRoom{need.width(), has.width(), need.height(), has.height()};
    return true;
}

bool MeasureToolButton(QToolButton* tool, CRoom& room)
{
    const QString text = WithoutMnemonic(tool->text());
    QStyleOptionToolButton opt;
    (tool->*(&ToolAccess::initStyleOption))(&opt);
    const bool iconShown = !opt.icon.isNull() && tool->toolButtonStyle() != Qt::ToolButtonTextOnly;
    const bool textShown = Shown(text) && (tool->toolButtonStyle() != Qt::ToolButtonIconOnly || opt.icon.isNull());
    if (!textShown)
    {
        return false;
    }
    const QFontMetrics fm = tool->fontMetrics();
    const bool beside = iconShown && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
    const bool under = iconShown && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
    // A caption may run over lines: its widest line and all its lines.
    const QSize lines = fm.size(0, text);
    const QSize need = tool->style()->sizeFromContents(QStyle::CT_ToolButton, &opt,
                                                       QSize(lines.width() + (beside ? opt.iconSize.width() + 4 : 0),
                                                             lines.height() + (under ? opt.iconSize.height() + 4 : 0)),
                                                       tool);
    room = CRoom{need.width(), tool->width(), need.height(), tool->height()};
    room.acrossOnly = !under;
    return true;
}

bool MeasureCheck(QAbstractButton* button, CRoom& room)
{
    const QString text = WithoutMnemonic(button->text());
    if (!Shown(text))
    {
        return false;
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
        return false;
    }
    QRect has = button->style()->subElementRect(contents, &opt, button);
    if (!opt.icon.isNull())
    {
        has.setWidth(has.width() - opt.iconSize.width() - 4);
    }
    const QRect need = LineNeed(button->fontMetrics(), text);
    room = CRoom{need.width(), has.width(), need.height(), has.height()};
    room.acrossOnly = true;
    return true;
}

bool MeasureCombo(QComboBox* combo, CRoom& room)
{
    const QString text = combo->currentText();
    if (combo->isEditable() || !Shown(text))
    {
        return false;
    }
    QStyleOptionComboBox opt;
    (combo->*(&ComboAccess::initStyleOption))(&opt);
    QRect has = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    if (!opt.currentIcon.isNull())
    {
        has.setLeft(has.left() + opt.iconSize.width() + 4);
    }
    // The style draws the label a pixel inside the field on either side.
    room = CRoom{combo->fontMetrics().horizontalAdvance(text) + 2, has.width(), 0, 0};
    room.acrossOnly = true;
    return true;
}

// The field's own line edit (a calendar pop-up's fields lie deeper).
bool MeasureField(QAbstractSpinBox* field, CRoom& room)
{
    const QLineEdit* edit = field->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (edit == nullptr || !Shown(edit->text()))
    {
        return false;
    }
    const QMargins margins = edit->textMargins();
    const QRect has = edit->contentsRect().adjusted(margins.left() + 2, 0, -margins.right() - 2, 0);
    room = CRoom{edit->fontMetrics().horizontalAdvance(edit->text()), has.width(), 0, 0};
    room.acrossOnly = true;
    return true;
}

bool MeasureTabs(QTabBar* bar, CRoom& room)
{
    int need = 0;
    for (int i = 0; i < bar->count(); ++i)
    {
        if (bar->isTabVisible(i))
        {
            need += (bar->*(&TabAccess::tabSizeHint))(i).width();
        }
    }
    if (need == 0)
    {
        return false;
    }
    int has = bar->width();
    if (auto* tabs = qobject_cast<QTabWidget*>(bar->parentWidget()))
    {
        has = tabs->width();
        for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner})
        {
            const QWidget* widget = tabs->cornerWidget(corner);
            has -= widget != nullptr && widget->isVisible() ? widget->width() : 0;
        }
    }
    room = CRoom{need, has, 0, 0};
    room.acrossOnly = true;
    return true;
}

// The room of the widget's text at its present font; false for a widget fitting leaves alone.
bool Measure(QWidget* widget, CRoom& room)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
    {
        return MeasureLabel(label, room);
    }
    if (auto* push = qobject_cast<QPushButton*>(widget))
    {
        return MeasurePushButton(push, room);
    }
    if (auto* tool = qobject_cast<QToolButton*>(widget))
    {
        return MeasureToolButton(tool, room);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
    {
        return MeasureCheck(button, room);
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget))
    {
        return MeasureCombo(combo, room);
    }
    if (auto* field = qobject_cast<QAbstractSpinBox*>(widget))
    {
        return MeasureField(field, room);
    }
    if (auto* bar = qobject_cast<QTabBar*>(widget))
    {
        return MeasureTabs(bar, room);
    }
    return false;
}

bool Fitted(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QTabBar*>(widget);
}

bool LeftAlone(const QWidget* widget)
{
    return widget->isWindow() || IsDataText(widget);
}

qreal PointsOf(const QFont& font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

QFont AtPoints(const QFont& base, qreal points)
{
    QFont font = base;
    font.setPointSizeF(points);
    return font;
}

// A field's line edit does not follow its field's font under the style sheet: it is given the
// fitted font, or (null) the font it had before (its own, or its parent's again).
void SetEditFont(QWidget* widget, const QFont* font)
{
    auto* field = qobject_cast<QAbstractSpinBox*>(widget);
    QLineEdit* edit = field != nullptr ? field->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (edit == nullptr)
    {
        return;
    }
    if (!edit->property(kBaseFontProperty).isValid())
    {
        edit->setProperty(kOwnFontProperty, edit->testAttribute(Qt::WA_SetFont));
        edit->setProperty(kBaseFontProperty, edit->font());
    }
    if (font != nullptr)
    {
        if (edit->font() != *font)
        {
            edit->setFont(*font);
        }
    }
    else if (edit->property(kOwnFontProperty).toBool())
    {
        edit->setFont(edit->property(kBaseFontProperty).value<QFont>());
    }
    else if (edit->testAttribute(Qt::WA_SetFont))
    {
        edit->setFont(QFont());
    }
}

void SetFittedFont(QWidget* widget, const QFont& font)
{
    if (widget->font() != font)
    {
        widget->setFont(font);
    }
    SetEditFont(widget, &font);
}

// The widget's font as it was before fitting, remembered at the first fit.
QFont BaseFont(QWidget* widget, bool& own)
{
    const QVariant stored = widget->property(kBaseFontProperty);
    if (stored.isValid())
    {
        own = widget->property(kOwnFontProperty).toBool();
        return own ? stored.value<QFont>() : (widget->parentWidget() ? widget->parentWidget()->font() : QFont());
    }
    own = widget->testAttribute(Qt::WA_SetFont);
    widget->setProperty(kOwnFontProperty, own);
    widget->setProperty(kBaseFontProperty, widget->font());
    if (auto* label = qobject_cast<QLabel*>(widget))
    {
        widget->setProperty(kBaseWrapProperty, label->wordWrap());
    }
    return widget->font();
}

void RestoreBase(QWidget* widget, const QFont& base, bool own)
{
    if (own)
    {
        SetFittedFont(widget, base);
    }
    else if (widget->testAttribute(Qt::WA_SetFont))
    {
        widget->setFont(QFont());
    }
    SetEditFont(widget, nullptr);
    if (auto* label = qobject_cast<QLabel*>(widget))
    {
        const QVariant wrap = widget->property(kBaseWrapProperty);
        if (wrap.isValid() && label->wordWrap() != wrap.toBool())
        {
            label->setWordWrap(wrap.toBool());
        }
    }
}

QString NameOf(const QWidget* widget)
{
    const QString name = widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className()) +
           (name.isEmpty() ? QString() : QLatin1Char('#') + name);
}

// The combo box whose pop-up list the window is, or null.
QComboBox* ComboOfPopup(QWidget* window)
{
    auto* combo = qobject_cast<QComboBox*>(window->parentWidget());
    return combo != nullptr && combo->view() != nullptr && combo->view()->window() == window ? combo : nullptr;
}

// Pixels the widest entry of the box's list needs across its view's viewport: its text at its
// font, with the room the style keeps around an item's text.
int EntriesNeed(QComboBox* combo)
{
    QAbstractItemView* view = combo->view();
    QStyleOptionViewItem base;
    (view->*(&ViewAccess::initViewItemOption))(&base);
    const int textMargin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    int need = 0;
    for (int row = 0; row < combo->count(); ++row)
    {
        const QModelIndex index = combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
        {
            continue;
        }
        QStyleOptionViewItem opt = base;
        opt.rect = QRect(0, 0, 100000, qMax(1, view->sizeHintForRow(row)));
        if (auto* delegate = qobject_cast<QStyledItemDelegate*>(view->itemDelegateForIndex(index)))
        {
            (delegate->*(&DelegateAccess::initStyleOption))(&opt, index);
        }
        // What the style takes from an item's width besides its text (padding, decoration).
        const QRect room = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, view);
        const int besides = opt.rect.width() - room.width();
        need = qMax(need, QFontMetrics(opt.font).horizontalAdvance(text) + 2 * textMargin + besides);
    }
    return need;
}

// A pop-up list is at least as wide as its widest entry (a list may be wider than its box): the
// list's view and its window widen to it, the window kept on its screen.
void WidenPopup(QComboBox* combo, QWidget* popup)
{
    QAbstractItemView* view = combo->view();
    const int entries = EntriesNeed(combo);
    if (entries <= 0)
    {
        return;
    }
    const bool scrolls = combo->count() > combo->maxVisibleItems() || view->verticalScrollBar()->isVisibleTo(view);
    const int across = entries + 2 * view->frameWidth() +
                       (scrolls ? view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view) : 0);
    if (across <= view->width())
    {
        return;
    }
    qCInfo(lcTextFit) << NameOf(combo) << "list grows across from" << view->width() << "to" << across;
    const int more = across - view->width();
    view->setMaximumWidth(qMax(view->maximumWidth(), across));
    view->setMinimumWidth(across);
    QRect geometry = popup->geometry();
    geometry.setWidth(geometry.width() + more);
    if (popup->screen() != nullptr)
    {
        const QRect screen = popup->screen()->availableGeometry();
        geometry.setWidth(qMin(geometry.width(), screen.width()));
        if (geometry.right() > screen.right())
        {
            geometry.moveRight(screen.right());
        }
    }
    popup->setMaximumWidth(qMax(popup->maximumWidth(), geometry.width()));
    popup->setGeometry(geometry);
    if (popup->layout() != nullptr)
    {
        popup->layout()->activate();
    }
}

class CTextFitFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type())
        {
            case QEvent::Show:
            case QEvent::Resize:
            case QEvent::LanguageChange:
            case QEvent::StyleChange:
                break;
            default:
                return false;
        }
        if (!watched->isWidgetType())
        {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        // A pop-up list is widened as it opens, before the user sees it.
        if (event->type() == QEvent::Show && widget->isWindow())
        {
            if (QComboBox* combo = ComboOfPopup(widget))
            {
                WidenPopup(combo, widget);
            }
            return false;
        }
        if (Fitted(widget) && !LeftAlone(widget))
        {
            Queue(widget);
            FollowCurrentText(widget);
        }
        return false;
    }

private:
    // A combo box shows another text when its current item changes, without an event: it is
    // fitted again then.
    void FollowCurrentText(QWidget* widget)
    {
        auto* combo = qobject_cast<QComboBox*>(widget);
        if (combo == nullptr || combo->property(kFollowedProperty).toBool())
        {
            return;
        }
        combo->setProperty(kFollowedProperty, true);
        QPointer<QComboBox> followed(combo);
        connect(combo, &QComboBox::currentTextChanged, this, [this, followed] {
            if (followed != nullptr && followed->isVisible() && !LeftAlone(followed))
            {
                Queue(followed);
            }
        });
    }

    void Queue(QWidget* widget)
    {
        m_pending.emplace_back(widget);
        if (!m_queued)
        {
            m_queued = true;
            QMetaObject::invokeMethod(
                this, [this] { Flush(); }, Qt::QueuedConnection);
        }
    }

    void Flush()
    {
        m_queued = false;
        // The layouts first, so that each widget is measured at the size it is given.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        std::vector<QPointer<QWidget>> pending;
        pending.swap(m_pending);
        for (const QPointer<QWidget>& widget : pending)
        {
            if (widget != nullptr && widget->isVisible())
            {
                FitText(widget);
            }
        }
    }

    std::vector<QPointer<QWidget>> m_pending;
    bool m_queued = false;
};

CTextFitFilter* g_filter = nullptr;

// The room of the screen the window is on, as the program's placement sees it: a window grown for
// its texts stays within it.
QSize ScreenRoomOf(const QWidget* window)
{
    const QRect area = GetAvailableArea(window->frameGeometry().center());
    if (!area.isEmpty())
    {
        return area.size();
    }
    return window->screen() != nullptr ? window->screen()->availableSize() : QSize(100000, 100000);
}

// A window of a fixed size grows to what its layout needs once a widget in it grew, up to its
// screen's size.
void GrowWindowFor(QWidget* widget)
{
    QWidget* window = widget->window();
    if (window == widget || window->layout() == nullptr)
    {
        return;
    }
    // The window laid out first: a parent not yet given its place (a page just shown in a stack, or
    // a page shown before it is put into its window) still has a size it will not keep.
    window->layout()->invalidate();
    window->layout()->activate();
    // What each laid-out parent lacks (a parent's own minimum may hide its layout's from the window's).
    int moreAcross = 0;
    int moreDown = 0;
    for (QWidget* parent = widget->parentWidget(); parent != nullptr; parent = parent->parentWidget())
    {
        // A parent its window's layout has not given a size yet has none it keeps.
        if (parent->layout() != nullptr && (parent == window || parent->testAttribute(Qt::WA_Resized)))
        {
            parent->layout()->invalidate();
            const QSize need = parent->layout()->totalMinimumSize();
            moreAcross = qMax(moreAcross, need.width() - parent->width());
            moreDown = qMax(moreDown, need.height() - parent->height());
        }
        if (parent == window)
        {
            break;
        }
    }
    const QSize screen = ScreenRoomOf(window);
    const int across = qMin(window->width() + moreAcross, screen.width());
    const int down = qMin(window->height() + moreDown, screen.height());
    if (across > window->width())
    {
        qCInfo(lcTextFit) << NameOf(window) << "grows across from" << window->width() << "to" << across;
        window->setMaximumWidth(qMax(window->maximumWidth(), across));
        window->setMinimumWidth(qMax(window->minimumWidth(), across));
        window->resize(across, window->height());
    }
    if (down > window->height())
    {
        qCInfo(lcTextFit) << NameOf(window) << "grows down from" << window->height() << "to" << down;
        window->setMaximumHeight(qMax(window->maximumHeight(), down));
        window->setMinimumHeight(qMax(window->minimumHeight(), down));
        window->resize(window->width(), down);
    }
}

bool Fit(QWidget* widget);
}  // namespace

void MarkDataText(QWidget* widget, bool data)
{
    widget->setProperty(kDataTextProperty, data);
}

bool IsDataText(const QWidget* widget)
{
    return widget->property(kDataTextProperty).toBool();
}

void InstallTextFitting(QApplication* application)
{
    if (g_filter == nullptr)
    {
        g_filter = new CTextFitFilter(application);
        application->installEventFilter(g_filter);
    }
}

void RemoveTextFitting(QApplication* application)
{
    if (g_filter != nullptr)
    {
        application->removeEventFilter(g_filter);
        delete g_filter;
        g_filter = nullptr;
    }
}

bool FitText(QWidget* widget)
{
    // A widget's own handling of the font changes made here may ask for a fit again: not meanwhile.
    static QSet<const QWidget*> fitting;
    if (widget == nullptr || LeftAlone(widget) || !Fitted(widget) || fitting.contains(widget))
    {
        return false;
    }
    fitting.insert(widget);
    const bool changed = Fit(widget);
    fitting.remove(widget);
    return changed;
}

void GrowWindowAcross(QWidget* widget, int pixels)
{
    QWidget* window = widget->window();
    const int across = qMin(window->width() + pixels, ScreenRoomOf(window).width());
    if (across > window->width())
    {
        qCInfo(lcTextFit) << NameOf(window) << "grows across from" << window->width() << "to" << across;
        window->setMaximumWidth(qMax(window->maximumWidth(), across));
        window->setMinimumWidth(qMax(window->minimumWidth(), across));
        window->resize(across, window->height());
    }
}

CSectionTextFit FitSectionText(const QFont& base, const QString& text, int across)
{
    const auto oneLine = [&text](const QFont& font) {
        const QRect need = LineNeed(QFontMetrics(font), text);
        return CSectionTextFit{font, false, need.width(), need.height()};
    };
    const auto wrapped = [&text, across](const QFont& font) {
        const QFontMetrics fm(font);
        const QRect need = fm.boundingRect(QRect(0, 0, qMax(across, 1), 100000), Qt::TextWordWrap, text);
        // A word wider than the room would be broken inside.
        int widest = need.width();
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        {
            widest = qMax(widest, fm.horizontalAdvance(word));
        }
        return CSectionTextFit{font, true, widest, need.height()};
    };
    CSectionTextFit fit = oneLine(base);
    if (fit.needAcross <= across)
    {
        return fit;
    }
    const qreal points = PointsOf(base);
    for (qreal size = points - kStep; size >= kTextFitFloorPoints - 0.01; size -= kStep)
    {
        fit = oneLine(AtPoints(base, size));
        if (fit.needAcross <= across)
        {
            return fit;
        }
    }
    if (!text.trimmed().contains(QLatin1Char(' ')))
    {
        return fit;
    }
    for (qreal size = points; size >= kTextFitFloorPoints - 0.01; size -= kStep)
    {
        fit = wrapped(AtPoints(base, size));
        if (fit.needAcross <= across)
        {
            return fit;
        }
    }
    return fit;
}

namespace {
// Whether the text wrapped at its words within `across` breaks no word and takes at most `down`.
bool WrappedFits(const QFontMetrics& fm, const QString& text, int across, int down)
{
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
    {
        if (fm.horizontalAdvance(word) > across)
        {
            return false;
        }
    }
    return fm.boundingRect(QRect(0, 0, across, 100000), Qt::TextWordWrap, text).height() <= down;
}
}  // namespace

void FitRowTexts(QListWidget* list)
{
    list->ensurePolished();
    QStyle* style = list->style();
    const QFont base = list->font();
    // The rows span the list inside its frame (the list has no scroll bar across).
    const int across = list->width() - 2 * list->frameWidth();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    // An icon list wraps each caption under its icon within the grid's width, on the lines the grid
    // holds below the icon at the list's font.
    const bool wrapsUnderIcons =
        list->viewMode() == QListView::IconMode && list->wordWrap() && list->gridSize().isValid();
    const int captionAcross = list->gridSize().width() - 2 * margin;
    const int captionDown = list->gridSize().height() - list->iconSize().height() - 2 * margin;
    for (int row = 0; row < list->count(); ++row)
    {
        QListWidgetItem* item = list->item(row);
        QStyleOptionViewItem opt;
        opt.initFrom(list);
        opt.text = item->text();
        opt.icon = item->icon();
        opt.features = QStyleOptionViewItem::HasDisplay;
        if (!opt.icon.isNull())
        {
            opt.features |= QStyleOptionViewItem::HasDecoration;
        }
        opt.decorationSize = list->iconSize();
        opt.decorationPosition = QStyleOptionViewItem::Left;
        opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        const auto fits = [&](const QFont& font) {
            opt.font = font;
            opt.fontMetrics = QFontMetrics(font);
            if (wrapsUnderIcons)
            {
                return WrappedFits(opt.fontMetrics, opt.text, captionAcross, captionDown);
            }
            opt.rect = QRect(0, 0, across, list->sizeHintForRow(row));
            const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, list);
            return opt.fontMetrics.horizontalAdvance(opt.text) + 2 * margin <= room.width();
        };
        QFont font = base;
        for (qreal size = PointsOf(base); !fits(font) && size - kStep >= kTextFitFloorPoints - 0.01;)
        {
            size -= kStep;
            font = AtPoints(base, size);
        }
        if (font == base)
        {
            item->setData(Qt::FontRole, QVariant());
        }
        else
        {
            qCInfo(lcTextFit) << NameOf(list) << "row" << row << "takes" << PointsOf(font) << "pt";
            item->setFont(font);
        }
    }
}

namespace {
// A tab widget whose tabs need more room than it has widens by the pixels, and so does each of
// its parents up to the window whose width is held below that (a panel of a fixed width), and a
// window of a fixed size with them, so that every tab shows and the bar needs no scroll arrows.
void GrowTabRoom(QTabBar* bar, int pixels)
{
    auto* tabs = qobject_cast<QTabWidget*>(bar->parentWidget());
    if (tabs == nullptr || pixels <= 0)
    {
        return;
    }
    qCInfo(lcTextFit) << "the tab widget of" << NameOf(bar) << "grows across from" << tabs->width() << "by" << pixels;
    for (QWidget* widget = tabs; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget())
    {
        const int across = widget->width() + pixels;
        if (widget == tabs || widget->maximumWidth() < across)
        {
            widget->setMaximumWidth(qMax(widget->maximumWidth(), across));
            widget->setMinimumWidth(qMax(widget->minimumWidth(), across));
            if (widget->parentWidget() != nullptr && widget->parentWidget()->layout() == nullptr)
            {
                widget->resize(across, widget->height());
            }
        }
    }
    GrowWindowFor(tabs);
}

// A text that fits across in a widget lower than a line of the smallest font is squeezed by its
// layout, not by its length: a page its window has not laid out yet gets what room is left. Its
// layout gives it its height as it settles (the resize fits it again); a smaller font could not help
// and a larger minimum would only make the window larger than it will be.
bool SqueezedByItsLayout(const QWidget* widget, const CRoom& room, const QFont& base)
{
    return !room.acrossOnly && room.needAcross <= room.hasAcross &&
           room.hasDown < QFontMetrics(AtPoints(base, kTextFitFloorPoints)).height() &&
           widget->parentWidget() != nullptr && widget->parentWidget()->layout() != nullptr;
}

bool Fit(QWidget* widget)
{
    CRoom room;
    const bool fittedBefore = widget->property(kBaseFontProperty).isValid();
    if (!fittedBefore && (!Measure(widget, room) || room.Fits()))
    {
        return false;
    }
    bool own = false;
    const QFont base = BaseFont(widget, own);
    const QFont before = widget->font();
    RestoreBase(widget, base, own);
    if (!Measure(widget, room) || room.Fits() || SqueezedByItsLayout(widget, room, base))
    {
        return widget->font() != before;
    }
    // A smaller font, down to the floor.
    const qreal points = PointsOf(base);
    for (qreal size = points - kStep; size >= kTextFitFloorPoints - 0.01; size -= kStep)
    {
        SetFittedFont(widget, AtPoints(base, size));
        if (Measure(widget, room) && room.Fits())
        {
            return true;
        }
    }
    // Words wrapped where the label's height holds their lines.
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && label->text().contains(QLatin1Char(' ')))
    {
        label->setWordWrap(true);
        for (qreal size = points; size >= kTextFitFloorPoints - 0.01; size -= kStep)
        {
            SetFittedFont(widget, AtPoints(base, size));
            if (Measure(widget, room) && room.Fits())
            {
                return true;
            }
        }
        RestoreBase(widget, base, own);
    }
    // The widget grows to its text at the floor (a tab bar is as wide as its tab widget lets it be,
    // so the tab widget grows).
    if (auto* bar = qobject_cast<QTabBar*>(widget))
    {
        if (Measure(widget, room))
        {
            GrowTabRoom(bar, room.needAcross - room.hasAcross);
        }
        return true;
    }
    if (points > kTextFitFloorPoints)
    {
        SetFittedFont(widget, AtPoints(base, kTextFitFloorPoints));
    }
    Measure(widget, room);
    const int across = widget->width() + qMax(0, room.needAcross - room.hasAcross);
    const int down = widget->height() + (room.acrossOnly ? 0 : qMax(0, room.needDown - room.hasDown));
    if (across > widget->width())
    {
        qCInfo(lcTextFit) << NameOf(widget) << "grows across from" << widget->width() << "to" << across;
        widget->setMaximumWidth(qMax(widget->maximumWidth(), across));
        widget->setMinimumWidth(across);
        if (widget->parentWidget() != nullptr && widget->parentWidget()->layout() == nullptr)
        {
            widget->resize(across, widget->height());
        }
    }
    if (down > widget->height())
    {
        qCInfo(lcTextFit) << NameOf(widget) << "grows down from" << widget->height() << "to" << down;
        widget->setMaximumHeight(qMax(widget->maximumHeight(), down));
        widget->setMinimumHeight(down);
        if (widget->parentWidget() != nullptr && widget->parentWidget()->layout() == nullptr)
        {
            widget->resize(widget->width(), down);
        }
    }
    GrowWindowFor(widget);
    return true;
}
}  // namespace
}  // namespace qKestrel

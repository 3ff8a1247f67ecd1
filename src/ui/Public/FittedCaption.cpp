#include "FittedCaption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

namespace qKestrel {
namespace {
// A push button's frame, where the style sheet draws its border.
constexpr int kButtonFrame = 2;
// Pixels of a glyph's edge that a button's padding may cut before a user misses them.
constexpr int kGlyphEdge = 2;
// Pixels between a button's icon and its text.
constexpr int kIconGap = 4;
// Object names of the helpers a widget holds, so that each widget gets one.
const QString kCaptionFitter = QStringLiteral("qKestrelCaptionFitter");
const QString kComboTextTip = QStringLiteral("qKestrelComboTextTip");

struct ComboAccess : QComboBox
{
    using QComboBox::initStyleOption;
};
struct PushAccess : QPushButton
{
    using QPushButton::initStyleOption;
};

QString WithoutMnemonic(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i)
    {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
        {
            ++i;
        }
        plain += text[i];
    }
    return plain;
}

bool IsCaptionLabel(const QLabel* label)
{
    const QString text = label->text();
    const bool rich =
        label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    return !rich && !label->wordWrap() && label->pixmap().isNull() && !text.contains(QLatin1Char('\n'));
}

QString CaptionOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
    {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
    {
        return button->text();
    }
    return QString();
}

void SetCaption(QWidget* widget, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
    {
        label->setText(text);
    }
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
    {
        button->setText(text);
    }
}

// The pixels across that the widget gives its caption.
int RoomOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
    {
        return label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
    }
    if (const auto* push = qobject_cast<const QPushButton*>(widget))
    {
        // The style sheet's padding clips the label: the contents, and the slack of a glyph's edge on
        // either side, are the room.
        QStyleOptionButton opt;
        (push->*(&PushAccess::initStyleOption))(&opt);
        const QRect contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
        const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + kIconGap;
        return qMin(contents.width() + 2 * kGlyphEdge, push->width() - 2 * kButtonFrame) - icon;
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(widget))
    {
        QStyleOptionButton opt;
        opt.initFrom(check);
        opt.text = check->text();
        opt.icon = check->icon();
        opt.iconSize = check->iconSize();
        const int icon = check->icon().isNull() ? 0 : check->iconSize().width() + kIconGap;
        return check->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, check).width() - icon;
    }
    return 0;
}

// The caption without its closing colon (and the blank some languages put before it); the caption
// itself when it has none.
QString WithoutColon(const QString& caption)
{
    QString bare = caption.trimmed();
    if (!bare.endsWith(QLatin1Char(':')) && !bare.endsWith(QChar(0xFF1A)))
    {
        return caption;
    }
    bare.chop(1);
    while (!bare.isEmpty() && (bare.back().isSpace() || bare.back() == QChar(0x00A0) || bare.back() == QChar(0x202F)))
    {
        bare.chop(1);
    }
    return bare.isEmpty() ? caption : bare;
}

int NeedOf(const QFontMetrics& metrics, const QString& caption)
{
    return metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, WithoutMnemonic(caption)).width();
}

// Holds a widget's whole caption and shows as much of it as the widget's width allows.
class CCaptionFitter : public QObject
{
public:
    explicit CCaptionFitter(QWidget* widget) : QObject(widget), m_pWatched(widget), m_pWidget(widget)
    {
        setObjectName(kCaptionFitter);
        widget->installEventFilter(this);
        Fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Compared as objects: while the widget is being destroyed it is no longer of its class.
        if (watched == m_pWatched && !m_pWidget.isNull() && !m_bFitting)
        {
            switch (event->type())
            {
                case QEvent::Resize:
                case QEvent::Show:
                case QEvent::FontChange:
                case QEvent::StyleChange:
                case QEvent::Polish:
                case QEvent::ToolTipChange:
                    Fit();
                    break;
                case QEvent::Paint:
                    // A caption the program set since: it is the new whole caption.
                    if (CaptionOf(m_pWidget) != m_strShown)
                    {
                        Fit();
                    }
                    break;
                default:
                    break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Fit()
    {
        m_bFitting = true;
        const QString caption = CaptionOf(m_pWidget);
        if (caption != m_strShown)
        {
            m_strWhole = caption;
        }
        const QString tip = m_pWidget->toolTip();
        if (tip != m_strTipSet)
        {
            m_strOwnTip = tip;
        }
        const QFontMetrics metrics = m_pWidget->fontMetrics();
        const int room = RoomOf(m_pWidget);
        QString shown = m_strWhole;
        const QString bare = WithoutColon(m_strWhole);
        if (room > 0 && NeedOf(metrics, m_strWhole) > room && NeedOf(metrics, bare) <= room)
        {
            shown = bare;  // a caption column reads as well without its colon
        }
        else if (room > 0 && NeedOf(metrics, m_strWhole) > room)
        {
            // An ellipsis may draw a pixel beyond its advance: cut until the drawn text fits.
            for (int width = room; width > 0; --width)
            {
                shown = metrics.elidedText(m_strWhole, Qt::ElideRight, width, Qt::TextShowMnemonic);
                if (NeedOf(metrics, shown) <= room)
                {
                    break;
                }
            }
        }
        m_strShown = shown;
        if (caption != shown)
        {
            SetCaption(m_pWidget, shown);
        }
        const QString whole = WithoutMnemonic(m_strWhole);
        if (shown == m_strWhole || m_strOwnTip.contains(whole))
        {
            m_strTipSet = m_strOwnTip;
        }
        else
        {
            m_strTipSet = m_strOwnTip.isEmpty() ? whole : whole + QLatin1Char('\n') + m_strOwnTip;
        }
        if (m_pWidget->toolTip() != m_strTipSet)
        {
            m_pWidget->setToolTip(m_strTipSet);
        }
        m_bFitting = false;
    }

    const QObject* m_pWatched;
    QPointer<QWidget> m_pWidget;
    QString m_strWhole;
    QString m_strShown;
    QString m_strOwnTip;
    QString m_strTipSet;
    bool m_bFitting = false;
};

// Shows a combo box's current text in its tool tip while the field cuts it.
class CComboTextTip : public QObject
{
public:
    explicit CComboTextTip(QComboBox* combo) : QObject(combo), m_pWatched(combo), m_pCombo(combo)
    {
        setObjectName(kComboTextTip);
        combo->installEventFilter(this);
        connect(combo, &QComboBox::currentTextChanged, this, &CComboTextTip::Fit);
        Fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Compared as objects: while the box is being destroyed it is no longer of its class.
        if (watched == m_pWatched && !m_pCombo.isNull() &&
            (event->type() == QEvent::Resize || event->type() == QEvent::FontChange ||
             event->type() == QEvent::StyleChange || event->type() == QEvent::Show))
        {
            Fit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Fit()
    {
        const QString tip = m_pCombo->toolTip();
        if (m_bOwnTip || (!tip.isEmpty() && tip != m_strTipSet))
        {
            m_bOwnTip = true;  // the program keeps the box's tool tip itself
            return;
        }
        QStyleOptionComboBox opt;
        (m_pCombo->*(&ComboAccess::initStyleOption))(&opt);
        int room = m_pCombo->style()
                       ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, m_pCombo)
                       .width();
        if (!opt.currentIcon.isNull())
        {
            room -= opt.iconSize.width() + kIconGap;
        }
        const QString text = m_pCombo->currentText();
        // The style draws the text a pixel inside the field on either side.
        const bool cut = m_pCombo->fontMetrics().horizontalAdvance(text) + 2 > room;
        m_strTipSet = cut ? text.toHtmlEscaped() : QString();
        if (tip != m_strTipSet)
        {
            m_pCombo->setToolTip(m_strTipSet);
        }
    }

    const QObject* m_pWatched;
    QPointer<QComboBox> m_pCombo;
    QString m_strTipSet;
    bool m_bOwnTip = false;
};

bool HasFixedWidth(const QWidget* widget)
{
    return widget->minimumWidth() > 0 && widget->minimumWidth() >= widget->maximumWidth();
}
}  // namespace

void KeepCaptionFitted(QWidget* widget)
{
    if (widget == nullptr || widget->findChild<QObject*>(kCaptionFitter, Qt::FindDirectChildrenOnly) != nullptr)
    {
        return;
    }
    const auto* label = qobject_cast<const QLabel*>(widget);
    if ((label != nullptr && IsCaptionLabel(label)) || qobject_cast<QPushButton*>(widget) != nullptr ||
        qobject_cast<QCheckBox*>(widget) != nullptr)
    {
        new CCaptionFitter(widget);
    }
}

void KeepComboTextShown(QComboBox* combo)
{
    if (combo != nullptr && combo->findChild<QObject*>(kComboTextTip, Qt::FindDirectChildrenOnly) == nullptr)
    {
        new CComboTextTip(combo);
    }
}

void KeepFixedCaptionsFitted(QWidget* root)
{
    for (QWidget* widget : root->findChildren<QWidget*>())
    {
        if (!HasFixedWidth(widget))
        {
            continue;
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget))
        {
            KeepComboTextShown(combo);
        }
        else if (!CaptionOf(widget).trimmed().isEmpty())
        {
            KeepCaptionFitted(widget);
        }
    }
}
}  // namespace qKestrel

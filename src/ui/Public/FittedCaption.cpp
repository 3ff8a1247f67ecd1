#include "FittedCaption.h"

#include "TextFit.h"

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
// Pixels between an icon and its text.
constexpr int kIconGap = 4;
// Object names of the helpers a widget holds, so that each widget gets one.
const QString kCaptionFitter = QStringLiteral("qKestrelCaptionFitter");
const QString kComboTextTip = QStringLiteral("qKestrelComboTextTip");

struct ComboAccess : QComboBox
{
    using QComboBox::initStyleOption;
};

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

// Fits a widget's caption again whenever its size, style or text may have changed.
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
                case QEvent::StyleChange:
                case QEvent::Polish:
                    Fit();
                    break;
                case QEvent::Paint:
                    // A caption the program set since.
                    if (CaptionOf(m_pWidget) != m_strFitted)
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
        m_strFitted = CaptionOf(m_pWidget);
        FitText(m_pWidget);
        m_bFitting = false;
    }

    const QObject* m_pWatched;
    QPointer<QWidget> m_pWidget;
    QString m_strFitted;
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
            (event->type() == QEvent::Resize || (event->type() == QEvent::FontChange && IsDataText(m_pCombo)) ||
             event->type() == QEvent::StyleChange || event->type() == QEvent::Show))
        {
            Fit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Fit()
    {
        if (!IsDataText(m_pCombo))
        {
            FitText(m_pCombo);
            return;
        }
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
    if (qobject_cast<QLabel*>(widget) != nullptr || qobject_cast<QPushButton*>(widget) != nullptr ||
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

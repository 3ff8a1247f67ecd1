#include "FilterColumns.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>

#include "LocalLogRules.h"
#include "TextFit.h"

namespace {
// Pixels the label's widest word takes at the smallest font, with the label's margins: the least
// width at which its text, wrapped at its words, shows whole.
int LabelNeed(const QLabel* label)
{
    QFont floor = label->font();
    floor.setPointSizeF(qKestrel::kTextFitFloorPoints);
    const QFontMetrics fm(floor);
    int widest = 0;
    for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
    {
        widest = std::max(widest, fm.horizontalAdvance(word));
    }
    const QMargins margins = label->contentsMargins();
    // A pixel more, as the text is drawn from a rounded position.
    return widest + margins.left() + margins.right() + 2 * label->margin() + 1;
}

void SetWidth(QWidget* widget, int width)
{
    if (widget->minimumWidth() != width || widget->maximumWidth() != width)
    {
        widget->setFixedWidth(width);
    }
}
}  // namespace

CFilterColumns::CFilterColumns(QObject* parent, std::vector<Column> columns)
    : QObject(parent), m_columns(std::move(columns))
{
    for (const Column& column : m_columns)
    {
        for (QWidget* field : column.fields)
        {
            field->installEventFilter(this);
        }
    }
    Align();
}

void CFilterColumns::Align()
{
    m_bAligning = true;
    for (const Column& column : m_columns)
    {
        int widestField = 0;
        for (const QWidget* field : column.fields)
        {
            widestField = std::max(widestField, field->minimumWidth());
        }
        int labelNeed = 0;
        for (const QLabel* label : column.labels)
        {
            labelNeed = std::max(labelNeed, LabelNeed(label));
        }
        const LocalLogRules::FilterColumnWidths widths = LocalLogRules::FilterColumn(widestField, labelNeed);
        for (QWidget* field : column.fields)
        {
            SetWidth(field, widths.field);
        }
        for (QLabel* label : column.labels)
        {
            SetWidth(label, widths.label);
        }
    }
    m_bAligning = false;
}

bool CFilterColumns::eventFilter(QObject* watched, QEvent* event)
{
    // At once: the fitting that grew the field grows the window next by what its layout then needs.
    if (!m_bAligning && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
    {
        Align();
    }
    return QObject::eventFilter(watched, event);
}

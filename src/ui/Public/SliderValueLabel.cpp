/*
 * Places a label after a given widget and keeps its text and visibility in step with a slider. The
 * constructor finds the layout slot and sets the first text and visibility. From then on
 * valueChanged drives ShowValue, and an event filter on the slider follows showing and hiding.
 */
#include "SliderValueLabel.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>

#include "Slider.h"

namespace {
// The layout, nested or not, that holds the widget itself; null when none does.
QLayout* LayoutHolding(QLayout* layout, QWidget* widget)
{
    if (layout == nullptr || layout->indexOf(widget) >= 0)
    {
        return layout;
    }
    for (int i = 0; i < layout->count(); ++i)
    {
        // Items that hold a plain widget have no layout and pass null, which the first check
        // returns at once.
        if (QLayout* found = LayoutHolding(layout->itemAt(i)->layout(), widget))
        {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

CSliderValueLabel::CSliderValueLabel(CSlider* slider, QWidget* after)
    : QLabel(slider->parentWidget()), m_pSlider(slider)
{
    // Read once, so the slider's object name must already be set.
    setObjectName(slider->objectName() + QStringLiteral("Value"));
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QLayout* layout =
        after->parentWidget() != nullptr ? LayoutHolding(after->parentWidget()->layout(), after) : nullptr;
    const int index = layout != nullptr ? layout->indexOf(after) : -1;
    if (auto* grid = qobject_cast<QGridLayout*>(layout); grid != nullptr && index >= 0)
    {
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        // Skips the columns the widget spans: column 1 with a span of 2 puts the label in column
        // 3.
        grid->addWidget(this, row, column + columns);
    }
    else if (auto* box = qobject_cast<QBoxLayout*>(layout); box != nullptr && index >= 0)
    {
        box->insertWidget(index + 1, this);
    }
    connect(slider, &QSlider::valueChanged, this, &CSliderValueLabel::ShowValue);
    slider->installEventFilter(this);
    ShowValue(slider->value());
    // Uses isHidden rather than isVisible because a slider in a window not yet shown is not
    // visible, though it is not hidden either.
    setVisible(!slider->isHidden());
}

void CSliderValueLabel::ShowValue(int value)
{
    setText(m_pSlider->GetLevelText(value));
}

bool CSliderValueLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pSlider && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
    {
        setVisible(event->type() == QEvent::ShowToParent);
    }
    return QLabel::eventFilter(watched, event);
}

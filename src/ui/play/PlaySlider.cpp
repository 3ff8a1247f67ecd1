/*
 * Maps the x position of a press or release linearly to the slider's range and signals the result;
 * a press also moves the handle there.
 */
#include "PlaySlider.h"

#include <QMouseEvent>

CPlaySlider::CPlaySlider(QWidget* parent) : QSlider(parent) {}

int CPlaySlider::ValueAt(int x) const
{
    if (width() <= 0)
    {
        return minimum();
    }
    // With a range of 0 to 1000 and a width of 200, x = 50 gives 250. The result is not clamped:
    // releasing at x = 250 reports 1250.
    return int(minimum() + double(maximum() - minimum()) * (double(x) / double(width())));
}

void CPlaySlider::mousePressEvent(QMouseEvent* event)
{
    QSlider::mousePressEvent(event);
    const int value = ValueAt(int(event->position().x()));
    // Receivers should use the argument, since setValue has not run yet.
    emit SliderMousePress(value);
    setValue(value);
}

void CPlaySlider::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    emit SliderMouseRelease(ValueAt(int(event->position().x())));
}

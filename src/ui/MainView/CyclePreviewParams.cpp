/*
 * Maps a dwell time in seconds to a slider position and back through one table, and keeps the
 * cycle choice in the form's radio buttons and slider rather than in fields of its own. The panel
 * closes itself through its activation events.
 */
#include "CyclePreviewParams.h"

#include <QEvent>

#include "PopWndOwner.h"

namespace {
// Dwell time of each slider position, shortest first.
const unsigned int kDwellSeconds[] = {20, 40, 60, 180, 300};
const int kDwellPositions = int(sizeof(kDwellSeconds) / sizeof(kDwellSeconds[0]));
}  // namespace

CCyclePreviewParams::CCyclePreviewParams(QWidget* parent) : QFrame(parent)
{
    m_form.setupUi(this);
    m_form.m_pRadioMore->setChecked(true);
    m_form.m_pSliderTime->setValue(0);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

void CCyclePreviewParams::SetCycleType(bool multi)
{
    (multi ? m_form.m_pRadioMore : m_form.m_pRadioSingle)->setChecked(true);
}

void CCyclePreviewParams::SetCycleTime(unsigned int seconds)
{
    int position = 0;
    // Searched from the longest time down, so the first hit is the longest one not above the
    // request: 100 seconds passes over 300 and 180 and stops at 60, position 2.
    for (int i = kDwellPositions - 1; i > 0; --i)
    {
        if (seconds >= kDwellSeconds[i])
        {
            position = i;
            break;
        }
    }
    m_form.m_pSliderTime->setValue(position);
}

void CCyclePreviewParams::SetEnableConfig(bool enable)
{
    m_form.m_pRadioSingle->setEnabled(enable);
    m_form.m_pRadioMore->setEnabled(enable);
    m_form.m_pSliderTime->setEnabled(enable);
}

bool CCyclePreviewParams::IsMultiWindowCycle() const
{
    return m_form.m_pRadioMore->isChecked();
}

unsigned int CCyclePreviewParams::GetCycleTime() const
{
    const int position = m_form.m_pSliderTime->value();
    // A slider position outside the table reads as the longest time, so the table is not indexed
    // out of range.
    return position >= 0 && position < kDwellPositions ? kDwellSeconds[position] : kDwellSeconds[kDwellPositions - 1];
}

bool CCyclePreviewParams::event(QEvent* event)
{
    if (event->type() != QEvent::ActivationChange || isActiveWindow())
    {
        return QFrame::event(event);
    }
    // The owners are told before the panel is hidden.
    if (qKestrel::PopWndShouldHide(this))
    {
        qKestrel::TellPopWndOwners(this, true);
        hide();
    }
    return true;
}

#pragma once
// Repaint requests from a time bar to its chart view. The view re-renders its buffer for every
// custom event it receives, whatever the type.
//
// Threads: GUI thread only.

class QObject;

namespace qKestrel {
enum ChartUpdateType
{
    CHART_UPDATE_REPAINT = 1000,  // data, range, zoom or cursor changed
    CHART_UPDATE_HOVER = 3000,    // the hover time text changed
};

// Posts an update event of the type to the view; the event queue owns it. This is the one place
// that builds the event: it posts a plain QEvent of the type until the toolkit's update event
// class exists, which then takes its place here.
void PostChartUpdate(QObject* view, int type);
}  // namespace qKestrel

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

// Posts a CUpdateEvent of the type to the view; the event queue owns it.
void PostChartUpdate(QObject* view, int type);
}  // namespace qKestrel

#pragma once
// Start-up registration of the alarm and event panel: the event list model under key 9 of the
// model registry, the panel as page type 15 and its alarm preview window. Call before the registry
// and the pages are made.
//
// Threads: GUI thread, at start-up.

namespace qKestrel {
void RegisterAlarmEventPage();
}  // namespace qKestrel

#pragma once
// The calendar's date editors for table cells: registers with CTableDelegate the factory that
// gives a date-time cell a CDateTimeEdit and a date cell a CDateEdit. The client's start-up calls
// it once; tests call it where they need the editors.
//
// Threads: GUI thread only.

namespace qKestrel {
void RegisterCellDateEditors();
}  // namespace qKestrel

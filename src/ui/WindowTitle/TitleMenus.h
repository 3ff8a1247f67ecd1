#pragma once
// The menus of the main title bar as a table: menu titles, item texts (source texts of the
// "CWindowTitle" context), icon names and the numbers the dispatcher reads. The View menu's three
// size items are the title's own size actions; the table names where they go.
//
// Threads: GUI thread only.

#include <QString>

#include <vector>

namespace qKestrel {
struct TitleMenuItem
{
    // 0 for a separator.
    int number = 0;
    const char* text = nullptr;
    // A file name for CreateIconSet, a resource path (":/...") used as it stands, or null.
    const char* icon = nullptr;
};

struct TitleMenu
{
    const char* title = nullptr;
    std::vector<TitleMenuItem> items;
};

// File, System, View, Tools and Help, in order.
const std::vector<TitleMenu>& TitleMenuTable();
}  // namespace qKestrel

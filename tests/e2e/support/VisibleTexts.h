#pragma once
// Reads the texts a user can see on a shown window: labels, buttons, tabs, group box titles,
// header sections, the rows in sight of item views, combo box items, placeholder texts, tool tips,
// window titles, and the menus of the window's menu bars and buttons. Each comes with the path of
// its widget from the window ("CUserManage/QPushButton#m_pAddBtn") and is readable text
// (ReadableText). A caption the program cut with an ellipsis is read from its tool tip, which holds
// it whole.
//
// The toolkit's own texts are left out: the standard buttons of dialog button boxes and the
// calendar widgets' month and day names (the locale's); spin boxes show values only.
//
// Threads: GUI thread.

#include <QList>
#include <QString>

#include "WidgetTexts.h"

class QWidget;

namespace KestrelE2E {
struct VisibleText
{
    QString where;
    QString kind;
    QString text;
};

QList<VisibleText> ReadVisibleTexts(QWidget* window);
// The path of the widget from the window, class and object name of each widget on the way.
using KestrelTest::WidgetPath;
}  // namespace KestrelE2E

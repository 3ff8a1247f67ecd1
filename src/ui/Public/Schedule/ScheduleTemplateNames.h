#pragma once
// The names of the schedule templates as screens show them. The shipped database names its
// templates in English ("All-day Template", "Template 01", ...), and those stored names stay as they
// are; a screen shows a shipped name in the user's language and a name the user gave as stored.
//
// Threads: any thread that may translate (in practice the GUI thread); no state of its own.

#include <QString>

namespace ScheduleTemplateNames {
// The text shown for the stored template name: the translation of a shipped name, else the name.
QString Shown(const QString& stored);
}  // namespace ScheduleTemplateNames

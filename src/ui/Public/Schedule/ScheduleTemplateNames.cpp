#include "ScheduleTemplateNames.h"

#include <QCoreApplication>

namespace {
const char* const kContext = "ScheduleTemplateNames";

// The named templates of the shipped database, stored and shown as the same English text.
const char* const kNamed[] = {
    QT_TRANSLATE_NOOP("ScheduleTemplateNames", "All-day Template"),
    QT_TRANSLATE_NOOP("ScheduleTemplateNames", "Weekday Template"),
    QT_TRANSLATE_NOOP("ScheduleTemplateNames", "Event Template"),
};

// The numbered templates of the shipped database: "Template 01" to "Template 09".
const char* const kNumbered = QT_TRANSLATE_NOOP("ScheduleTemplateNames", "Template %1");
const QLatin1String kNumberedPrefix("Template 0");
}  // namespace

namespace ScheduleTemplateNames {
QString Shown(const QString& stored)
{
    for (const char* name : kNamed)
    {
        if (stored == QLatin1String(name))
        {
            return QCoreApplication::translate(kContext, name);
        }
    }
    if (stored.size() == kNumberedPrefix.size() + 1 && stored.startsWith(kNumberedPrefix) &&
        stored.back() >= QLatin1Char('1') && stored.back() <= QLatin1Char('9'))
    {
        return QCoreApplication::translate(kContext, kNumbered).arg(stored.right(2));
    }
    return stored;
}
}  // namespace ScheduleTemplateNames

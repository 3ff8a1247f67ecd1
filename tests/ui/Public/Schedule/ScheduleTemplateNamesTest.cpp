/*
 * Checks which stored template names go through translation before they are shown. The first test
 * installs a translator that puts brackets around texts of one context, so a bracketed result
 * proves the name was looked up and a plain one proves it was passed on untouched. The second test
 * installs no translator and expects the stored English back.
 */
#include "ScheduleTemplateNames.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

namespace {
// Translates the template names' texts into "[<source>]" and nothing else.
class BracketTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        // A null string is how a translator says it has no text; Qt then falls back to the source
        // text.
        return QLatin1String(context) == QLatin1String("ScheduleTemplateNames")
                   ? QLatin1Char('[') + QLatin1String(source) + QLatin1Char(']')
                   : QString();
    }
    // No catalogue file is loaded here, so the base class would report this translator as empty.
    bool isEmpty() const override { return false; }
};

TEST(ScheduleTemplateNames, ShippedNamesShowTranslatedAndOtherNamesAsStored)
{
    BracketTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const struct
    {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"All-day Template", "[All-day Template]"},
        {"Weekday Template", "[Weekday Template]"},
        {"Event Template", "[Event Template]"},
        {"Template 01", "[Template 01]"},
        {"Template 09", "[Template 09]"},
        // Not among the shipped names: a user's own name shows as the user wrote it.
        {"Template 00", "Template 00"},
        {"Template 10", "Template 10"},
        {"Template 1", "Template 1"},
        {"Template 011", "Template 011"},
        {"template 01", "template 01"},
        {"All-day Template ", "All-day Template "},
        {"Night shift", "Night shift"},
        {"", ""},
    };
    for (const auto& entry : cases)
    {
        EXPECT_EQ(ScheduleTemplateNames::Shown(QString::fromUtf8(entry.stored)).toStdString(), entry.shown)
            << '"' << entry.stored << '"';
    }
    // The checks above are EXPECT, so a failed one still reaches this removal.
    QCoreApplication::removeTranslator(&translator);
}

TEST(ScheduleTemplateNames, WithoutTranslationTheShippedNamesShowInEnglish)
{
    for (const char* name : {"All-day Template", "Weekday Template", "Event Template", "Template 04"})
    {
        EXPECT_EQ(ScheduleTemplateNames::Shown(QString::fromUtf8(name)).toStdString(), name);
    }
}
}  // namespace

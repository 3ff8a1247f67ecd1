#pragma once
// Typed-date entry of the calendar: day, month and year sections filled from key presses.
//
// Threads: GUI thread only.

#include <QDate>
#include <QLocale>
#include <QString>

#include <vector>

class QKeyEvent;

class CCalendarDateValidator
{
public:
    CCalendarDateValidator();

    void SetLocale(const QLocale& locale);
    // Takes the order of the day, month and year sections and the separators from a date format.
    void SetFormat(const QString& format);
    void SetInitialDate(const QDate& date);
    void SetCurrentDate(const QDate& date);
    // Digits fill the current section; a full section or any other printable key moves on;
    // Backspace removes the last typed digit.
    void HandleKeyEvent(QKeyEvent* event);
    QString CurrentText() const;
    // The typed date with its day limited to the month's length; clamped into 1..9999 years.
    QDate CurrentDate() const;

private:
    enum SectionKind
    {
        Day,
        Month,
        Year
    };
    struct Section
    {
        SectionKind kind;
        QString prefix;
        int width;
    };

    int& ValueOf(SectionKind kind);
    int ValueOf(SectionKind kind) const;

    QLocale m_locale;
    std::vector<Section> m_sections;
    QString m_suffix;
    QDate m_initialDate;
    int m_day = 1;
    int m_month = 1;
    int m_year = 2000;
    int m_currentSection = 0;
    QString m_typed;
};

#include "CalendarDateValidator.h"

#include <QKeyEvent>

#include <algorithm>

CCalendarDateValidator::CCalendarDateValidator()
{
    SetFormat(QStringLiteral("yyyy-MM-dd"));
    SetInitialDate(QDate::currentDate());
}

void CCalendarDateValidator::SetLocale(const QLocale& locale)
{
    m_locale = locale;
}

void CCalendarDateValidator::SetFormat(const QString& format)
{
    m_sections.clear();
    QString literal;
    int i = 0;
    while (i < format.size())
    {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
        {
            const int end = format.indexOf(QLatin1Char('\''), i + 1);
            literal += format.mid(i + 1, (end < 0 ? format.size() : end) - i - 1);
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        if (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y'))
        {
            int run = 1;
            while (i + run < format.size() && format.at(i + run) == c)
            {
                ++run;
            }
            i += run;
            // Weekday and month names are not typed: only the numeric sections count.
            if ((c == QLatin1Char('d') || c == QLatin1Char('M')) && run > 2)
            {
                continue;
            }
            const SectionKind kind = c == QLatin1Char('d') ? Day : (c == QLatin1Char('M') ? Month : Year);
            const bool known =
                std::any_of(m_sections.begin(), m_sections.end(), [kind](const Section& s) { return s.kind == kind; });
            if (!known)
            {
                m_sections.push_back({kind, literal, kind == Year ? (run >= 4 ? 4 : 2) : 2});
                literal.clear();
            }
            continue;
        }
        literal += c;
        ++i;
    }
    for (SectionKind kind : {Year, Month, Day})
    {
        const bool known =
            std::any_of(m_sections.begin(), m_sections.end(), [kind](const Section& s) { return s.kind == kind; });
        if (!known)
        {
            m_sections.push_back({kind, m_sections.empty() ? QString() : QStringLiteral("-"), kind == Year ? 4 : 2});
        }
    }
    m_suffix = literal;
    m_currentSection = 0;
    m_typed.clear();
}

void CCalendarDateValidator::SetInitialDate(const QDate& date)
{
    m_initialDate = date;
    SetCurrentDate(date);
}

void CCalendarDateValidator::SetCurrentDate(const QDate& date)
{
    const QDate d = date.isValid() ? date : QDate::currentDate();
    m_day = d.day();
    m_month = d.month();
    m_year = d.year();
    m_currentSection = 0;
    m_typed.clear();
}

int& CCalendarDateValidator::ValueOf(SectionKind kind)
{
    return kind == Day ? m_day : (kind == Month ? m_month : m_year);
}

int CCalendarDateValidator::ValueOf(SectionKind kind) const
{
    return kind == Day ? m_day : (kind == Month ? m_month : m_year);
}

void CCalendarDateValidator::HandleKeyEvent(QKeyEvent* event)
{
    if (event == nullptr || m_sections.empty())
    {
        return;
    }
    if (event->key() == Qt::Key_Backspace)
    {
        if (!m_typed.isEmpty())
        {
            m_typed.chop(1);
            if (!m_typed.isEmpty())
            {
                const Section& section = m_sections[m_currentSection];
                ValueOf(section.kind) = m_typed.toInt() + (section.kind == Year && section.width == 2 ? 2000 : 0);
            }
        }
        else if (m_currentSection > 0)
        {
            --m_currentSection;
        }
        return;
    }
    const QString text = event->text();
    if (text.isEmpty())
    {
        return;
    }
    const QChar c = text.at(0);
    const Section& section = m_sections[m_currentSection];
    if (c.isDigit())
    {
        m_typed += c;
        int value = m_typed.toInt();
        if (section.kind == Month)
        {
            value = std::clamp(value, m_typed.size() < 2 ? 0 : 1, 12);
        }
        else if (section.kind == Day)
        {
            value = std::clamp(value, m_typed.size() < 2 ? 0 : 1, 31);
        }
        if (section.kind == Year && section.width == 2)
        {
            // Two-digit years are years of this century.
            value += 2000;
        }
        ValueOf(section.kind) = value;
        if (m_typed.size() >= section.width)
        {
            m_typed.clear();
            m_currentSection = std::min<int>(m_currentSection + 1, static_cast<int>(m_sections.size()) - 1);
        }
        return;
    }
    if (c.isPrint())
    {
        m_typed.clear();
        m_currentSection = std::min<int>(m_currentSection + 1, static_cast<int>(m_sections.size()) - 1);
    }
}

QString CCalendarDateValidator::CurrentText() const
{
    QString text;
    for (const Section& section : m_sections)
    {
        text += section.prefix;
        const int value =
            section.kind == Year && section.width == 2 ? ValueOf(section.kind) % 100 : ValueOf(section.kind);
        text += QStringLiteral("%1").arg(value, section.width, 10, QLatin1Char('0'));
    }
    return text + m_suffix;
}

QDate CCalendarDateValidator::CurrentDate() const
{
    const int year = std::clamp(m_year, 1, 9999);
    const int month = std::clamp(m_month, 1, 12);
    const int days = QDate(year, month, 1).daysInMonth();
    return QDate(year, month, std::clamp(m_day, 1, days));
}

#pragma once
// One detail table: codes with their untranslated texts (marked for the "QObject" context).

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace ShellServices {
struct ErrorText
{
    uint32_t code;
    const char* text;
};

// The translated text of the code; empty when the table does not hold it.
template <std::size_t N>
QString LookUpErrorText(const ErrorText (&table)[N], uint32_t code)
{
    for (const ErrorText& entry : table)
    {
        if (entry.code == code)
        {
            return QCoreApplication::translate("QObject", entry.text);
        }
    }
    return QString();
}

// "(text)", or empty for an empty text.
inline QString InParentheses(const QString& text)
{
    return text.isEmpty() ? QString() : QLatin1Char('(') + text + QLatin1Char(')');
}
}  // namespace ShellServices

#include "InputCheck.h"

#include <QRegularExpression>
#include <QStringList>

namespace qKestrel {
namespace {
bool IsDecimalDigits(const QString& part)
{
    if (part.isEmpty())
    {
        return false;
    }
    for (QChar c : part)
    {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        {
            return false;
        }
    }
    return true;
}

bool IsHexDigits(const QString& part)
{
    if (part.isEmpty())
    {
        return false;
    }
    for (QChar c : part)
    {
        const char16_t u = c.unicode();
        const bool hex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!hex)
        {
            return false;
        }
    }
    return true;
}

// A decimal part of an IPv4 address; false for anything but plain digits (no blanks, signs).
bool ParseIpv4Part(const QString& part, uint& value)
{
    if (!IsDecimalDigits(part))
    {
        return false;
    }
    bool ok = false;
    value = part.toUInt(&ok, 10);
    return ok;
}

// Four decimal numbers separated by dots, the whole text; each converted with success.
bool ParseDottedQuad(const QString& text, uint values[4])
{
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]+)(\\.)([0-9]+)(\\.)([0-9]+)(\\.)([0-9]+)")));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
    {
        return false;
    }
    for (int i = 0; i < 4; ++i)
    {
        bool ok = false;
        values[i] = match.captured(1 + 2 * i).toUInt(&ok, 10);
        if (!ok)
        {
            return false;
        }
    }
    return true;
}

bool ContainsAny(const QString& text, const QString& characters)
{
    for (QChar c : characters)
    {
        if (text.contains(c))
        {
            return true;
        }
    }
    return false;
}
}  // namespace

bool ParseIp4(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() != 4)
    {
        return false;
    }
    for (int i = 0; i < 4; ++i)
    {
        uint value = 0;
        if (!ParseIpv4Part(parts[i], value) || value > 255)
        {
            return false;
        }
        if (i == 3 && value == 0)
        {
            return false;
        }
    }
    return true;
}

bool IsAvailableIpv4(const QString& text)
{
    if (!ParseIp4(text))
    {
        return false;
    }
    const uint first = text.section(QLatin1Char('.'), 0, 0).toUInt();
    return first >= 1 && first <= 223;
}

bool ParseIpv6(const QString& text)
{
    QString copy = text;
    const int zone = copy.lastIndexOf(QLatin1Char('%'));
    if (zone >= 0)
    {
        copy.truncate(zone);
    }

    const QStringList parts = copy.split(QLatin1Char(':'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    const int n = parts.size();
    if (n < 3 || n > 8)
    {
        return false;
    }

    int doubleColons = 0;
    for (int i = 0; i + 1 < copy.size(); ++i)
    {
        if (copy[i] == QLatin1Char(':') && copy[i + 1] == QLatin1Char(':'))
        {
            ++doubleColons;
        }
    }
    if (n == 8 && doubleColons > 1)
    {
        return false;
    }
    const int fullCount = copy.contains(QLatin1Char('.')) ? 7 : 8;
    if (doubleColons != 1 && n < fullCount)
    {
        return false;
    }

    for (int i = n - 1; i >= 0; --i)
    {
        const QString& part = parts[i];
        const bool last = i == n - 1;
        if (!part.isEmpty())
        {
            bool ok = false;
            const uint value = IsHexDigits(part) ? part.toUInt(&ok, 16) : 0;
            if (ok && value <= 0xFFFF)
            {
                continue;
            }
            if (last && ParseIp4(part))
            {
                continue;
            }
            return false;
        }
        if (last)
        {
            if (!parts[i - 1].isEmpty())
            {
                return false;
            }
            continue;
        }
        if (i == 0)
        {
            return parts[1].isEmpty();
        }
    }
    return true;
}

QString IPToFullString(const QString& text)
{
    if (!ParseIp4(text))
    {
        return QString();
    }
    QStringList out;
    for (const QString& part : text.split(QLatin1Char('.')))
    {
        out << QString::asprintf("%03d", part.toInt(nullptr, 10));
    }
    return out.join(QLatin1Char('.'));
}

QString FullStringToIP(const QString& text)
{
    QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
    {
        return text;
    }
    for (QString& part : parts)
    {
        int zeros = 0;
        while (zeros < part.size() && part[zeros] == QLatin1Char('0'))
        {
            ++zeros;
        }
        part = zeros == part.size() && !part.isEmpty() ? QStringLiteral("0") : part.mid(zeros);
    }
    return parts.join(QLatin1Char('.'));
}

bool IsNetMask(const QString& text)
{
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("(254|252|248|240|224|192|128|0)\\.0\\.0\\.0|"
                                                           "255\\.(254|252|248|240|224|192|128|0)\\.0\\.0|"
                                                           "255\\.255\\.(254|252|248|240|224|192|128|0)\\.0|"
                                                           "255\\.255\\.255\\.(252|248|240|224|192|128|0)")));
    return pattern.match(text).hasMatch();
}

bool ParseIpv4Multicast(const QString& text)
{
    uint values[4] = {};
    if (!ParseDottedQuad(text, values))
    {
        return false;
    }
    for (uint value : values)
    {
        if (value >= 256)
        {
            return false;
        }
    }
    return values[0] >= 224 && values[0] <= 239;
}

bool IsMulticast(const QString& text)
{
    return ParseIpv6(text) || ParseIpv4Multicast(text);
}

bool ParseIpv6Multicast(const QString& text)
{
    return ParseIpv6(text);
}

bool ParseMacAddress(const QString& text)
{
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}")));
    return pattern.match(text).hasMatch();
}

bool IsInputValid(const QString& text)
{
    return !ContainsAny(text, QStringLiteral("'\\/:*?\"<>|"));
}

bool IsInputValidV2(const QString& text)
{
    return !ContainsAny(text, QStringLiteral("\\/:*?\"<>|"));
}

QString ParseUrl(const QString& text)
{
    QString framed = QStringLiteral("&quot;%1&quot;").arg(text);
    framed.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    return framed;
}

bool ParseMonthValid(int month, int day)
{
    if (month == 2 && (day == 30 || day == 31))
    {
        return false;
    }
    if ((month == 4 || month == 6 || month == 9 || month == 11) && day == 31)
    {
        return false;
    }
    return true;
}
}  // namespace qKestrel

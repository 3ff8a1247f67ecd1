#include "PseudoTexts.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>

#include <algorithm>

#include "WidgetTexts.h"

namespace KestrelE2E {
namespace {
using KestrelTest::WithoutMnemonic;

// Month and day names of the locale, long, short and narrow, in lower case.
QSet<QString> CalendarWords(const QLocale& locale)
{
    QSet<QString> out;
    for (QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat})
    {
        for (int month = 1; month <= 12; ++month)
        {
            out << locale.monthName(month, format).toLower() << locale.standaloneMonthName(month, format).toLower();
        }
        for (int day = 1; day <= 7; ++day)
        {
            out << locale.dayName(day, format).toLower() << locale.standaloneDayName(day, format).toLower();
        }
    }
    // The calendar's header cuts the short day names to the fewest letters, at least two, that
    // still tell the days apart ("lu" of "lun.").
    for (int day = 1; day <= 7; ++day)
    {
        for (const QString& name : {locale.dayName(day, QLocale::ShortFormat).toLower(),
                                    locale.standaloneDayName(day, QLocale::ShortFormat).toLower()})
        {
            for (int letters = 2; letters < name.size(); ++letters)
            {
                out << name.left(letters);
            }
        }
    }
    out.remove(QString());
    return out;
}

bool HasLetter(const QString& word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
}
}  // namespace

QString ReadableText(const QString& text, bool mnemonic)
{
    QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    if (mnemonic)
    {
        plain = WithoutMnemonic(plain);
    }
    return plain.simplified();
}

QString UnmarkedPart(const QString& readable, const QStringList& names, const QLocale& locale)
{
    const QSet<QString> calendar = CalendarWords(locale);
    QString rest = readable;
    // Names first, the longest first: one may hold another, and a name the client made may hold a
    // marked part ("[~Camera~]01"). Whole names only: a user "admin" does not hide "administrator".
    QStringList sorted = names;
    sorted.removeAll(QString());
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& name : sorted)
    {
        rest.replace(
            QRegularExpression(
                QStringLiteral("(?<![\\p{L}\\p{N}])%1(?![\\p{L}\\p{N}])").arg(QRegularExpression::escape(name))),
            QStringLiteral(" "));
    }
    // Marked parts, innermost first: a translated text may hold another one ("[~Delete [~group~]?~]").
    static const QRegularExpression marked(QStringLiteral("\\[~((?:(?!\\[~|~\\]).)*)~\\]"),
                                           QRegularExpression::DotMatchesEverythingOption);
    for (QString before; before != rest;)
    {
        before = rest;
        rest.replace(marked, QStringLiteral(" "));
    }
    static const QRegularExpression path(QStringLiteral("(?:^|(?<=\\s))(?:[A-Za-z]:)?[/\\\\]\\S*"));
    static const QRegularExpression mac(QStringLiteral("\\b(?:[0-9A-Fa-f]{2}[:-]){5}[0-9A-Fa-f]{2}\\b"));
    static const QRegularExpression resolution(QStringLiteral("\\b\\w+\\(\\d+\\*\\d+\\)"));
    static const QRegularExpression amount(
        QStringLiteral("(?<![\\p{L}\\p{N}])\\d+(?:[.,]\\d+)?(?:[KMGT]i?B?|[kKM]?bps|fps)(?![\\p{L}\\p{N}])"));
    rest.replace(path, QStringLiteral(" "))
        .replace(mac, QStringLiteral(" "))
        .replace(resolution, QStringLiteral(" "))
        .replace(amount, QStringLiteral(" "));

    QStringList left;
    for (const QString& word :
         rest.split(QRegularExpression(QStringLiteral("[\\s,;:()\\[\\]|/_]+")), Qt::SkipEmptyParts))
    {
        static const QRegularExpression version(QStringLiteral("^[vV]\\d+(?:\\.\\d+)*$"));
        if (HasLetter(word) && !calendar.contains(word.toLower()) && !version.match(word).hasMatch())
        {
            left << word;
        }
    }
    return left.join(QLatin1Char(' '));
}
}  // namespace KestrelE2E

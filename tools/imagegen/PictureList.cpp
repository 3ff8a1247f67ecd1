/*
 * Turns the text of a picture list into CPictureSpec objects and gives typed access to their
 * values. ParsePictureList takes the text line by line: Tokens splits a line, IsSafeName checks
 * the name, and Substitute fills variables into the values. The values stay strings until a reader
 * such as Int or Colour converts them, so a bad value is reported only when it is read. Readers
 * also record the key, which CheckAllUsed relies on, so that call belongs after the last read.
 * Errors are thrown as CPictureError with the line number.
 */
#include "PictureList.h"

#include <QRegularExpression>

#include <utility>

namespace {
// Splits a line at blanks, keeping double-quoted runs together (quotes removed).
QStringList Tokens(const QString& line, int number)
{
    QStringList tokens;
    QString current;
    bool quoted = false;
    // Tells an empty quoted token from no token at all: "" gives an empty string, while a run of
    // blanks gives nothing.
    bool any = false;
    for (const QChar c : line)
    {
        if (c == QLatin1Char('"'))
        {
            // A quote may open inside a token, so text="two words" is the single token text=two
            // words. A quote character itself cannot be written in a value.
            quoted = !quoted;
            any = true;
        }
        else if (!quoted && c.isSpace())
        {
            if (any)
            {
                tokens << current;
            }
            current.clear();
            any = false;
        }
        else
        {
            current += c;
            any = true;
        }
    }
    if (quoted)
    {
        throw CPictureError(QStringLiteral("line %1: unclosed quote").arg(number));
    }
    if (any)
    {
        tokens << current;
    }
    return tokens;
}

QString Substitute(QString value, const QMap<QString, QString>& variables, int number)
{
    static const QRegularExpression variable(QStringLiteral("\\$\\{([a-z]+)\\}"));
    // The search starts over after each replacement, so a variable's value may itself contain
    // references. Names consist of small letters a to z; other text in ${} is left as it stands.
    for (auto match = variable.match(value); match.hasMatch(); match = variable.match(value))
    {
        const QString key = match.captured(1);
        if (!variables.contains(key))
        {
            throw CPictureError(QStringLiteral("line %1: unknown variable ${%2}").arg(number).arg(key));
        }
        value.replace(match.capturedStart(), match.capturedLength(), variables.value(key));
    }
    return value;
}

bool IsSafeName(const QString& name)
{
    // The first part of the name takes no dot, so "icons/a.b.png" passes while "a.b.png", "/a.png"
    // and "../a.png" do not.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]+(/[A-Za-z0-9_.-]+)*\\.(png|gif)$"));
    return pattern.match(name).hasMatch() && !name.contains(QStringLiteral(".."));
}
}  // namespace

CPictureSpec::CPictureSpec(QString name, QString kind, QMap<QString, QString> values, int line)
    : m_strName(std::move(name)), m_strKind(std::move(kind)), m_values(std::move(values)), m_nLine(line)
{
}

bool CPictureSpec::Has(const QString& key) const
{
    // Asking for a key counts as reading it, even when it is absent. The set is mutable so that
    // const readers can record this.
    m_used.insert(key);
    return m_values.contains(key);
}

QString CPictureSpec::Text(const QString& key, const QString& fallback) const
{
    m_used.insert(key);
    return m_values.value(key, fallback);
}

int CPictureSpec::Int(const QString& key, int fallback) const
{
    // The fallback covers only a missing key. A key that is present but empty or malformed, such
    // as "10px", is an error.
    if (!Has(key))
    {
        return fallback;
    }
    bool ok = false;
    const int value = m_values.value(key).toInt(&ok);
    if (!ok)
    {
        throw Error(QStringLiteral("%1 is not a whole number").arg(key));
    }
    return value;
}

double CPictureSpec::Number(const QString& key, double fallback) const
{
    if (!Has(key))
    {
        return fallback;
    }
    bool ok = false;
    const double value = m_values.value(key).toDouble(&ok);
    if (!ok)
    {
        throw Error(QStringLiteral("%1 is not a number").arg(key));
    }
    return value;
}

QSize CPictureSpec::Size(const QString& key, const QSize& fallback) const
{
    if (!Has(key))
    {
        return fallback;
    }
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)(?:x(\\d+))?$"));
    const auto match = pattern.match(m_values.value(key));
    if (!match.hasMatch())
    {
        throw Error(QStringLiteral("%1 is not a size (N or WxH)").arg(key));
    }
    const int width = match.captured(1).toInt();
    // A single number gives a square: "16" is 16 x 16, while "635x44" sets both sides.
    const int height = match.captured(2).isEmpty() ? width : match.captured(2).toInt();
    // A number too large for int is converted to 0 and so is refused here too. The fallback is not
    // checked against this range.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096)
    {
        throw Error(QStringLiteral("%1 is out of range").arg(key));
    }
    return QSize(width, height);
}

QColor CPictureSpec::Colour(const QString& key, const QColor& fallback) const
{
    if (!Has(key))
    {
        return fallback;
    }
    // QColor would also take colour names and other digit counts, so the pattern narrows the input
    // to the two documented forms. With eight digits the alpha comes first: #663daee9 has alpha
    // 0x66, which is 0.4.
    static const QRegularExpression pattern(QStringLiteral("^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
    const QString value = m_values.value(key);
    if (!pattern.match(value).hasMatch())
    {
        throw Error(QStringLiteral("%1 is not a colour (#rrggbb or #aarrggbb)").arg(key));
    }
    return QColor(value);
}

void CPictureSpec::CheckAllUsed() const
{
    // Keys come in sorted order, and the first unread one is reported.
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
    {
        if (!m_used.contains(it.key()))
        {
            throw Error(QStringLiteral("%1 means nothing to a picture of kind %2").arg(it.key(), m_strKind));
        }
    }
}

CPictureError CPictureSpec::Error(const QString& message) const
{
    // Name and message are filled in by one call, so a "%3" inside the name is not mistaken for a
    // placeholder. The error is returned, and the caller throws it.
    return CPictureError(QStringLiteral("line %1 (%2): %3").arg(m_nLine).arg(m_strName, message));
}

std::vector<CPictureSpec> ParsePictureList(const QString& text, const QMap<QString, QString>& variables)
{
    std::vector<CPictureSpec> pictures;
    QSet<QString> names;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i)
    {
        const int number = i + 1;
        const QString line = lines.at(i).trimmed();
        // Only a # at the start of the line makes a comment, so colour values can contain one.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
        {
            continue;
        }
        const QStringList tokens = Tokens(line, number);
        if (tokens.size() < 2)
        {
            throw CPictureError(QStringLiteral("line %1: a name and a kind are needed").arg(number));
        }
        const QString& name = tokens.at(0);
        if (!IsSafeName(name))
        {
            throw CPictureError(QStringLiteral("line %1: %2 is no relative .png or .gif name").arg(number).arg(name));
        }
        if (names.contains(name))
        {
            throw CPictureError(QStringLiteral("line %1: %2 is listed twice").arg(number).arg(name));
        }
        names.insert(name);
        QMap<QString, QString> values;
        for (int t = 2; t < tokens.size(); ++t)
        {
            const int equals = int(tokens.at(t).indexOf(QLatin1Char('=')));
            // This is -1 without an equals sign and 0 with an empty key. Splitting at the first
            // sign lets the value contain more of them.
            if (equals <= 0)
            {
                throw CPictureError(QStringLiteral("line %1: %2 is not key=value").arg(number).arg(tokens.at(t)));
            }
            const QString key = tokens.at(t).left(equals);
            if (values.contains(key))
            {
                throw CPictureError(QStringLiteral("line %1: %2 is given twice").arg(number).arg(key));
            }
            // Variables are filled in after the line was split, so blanks or quotes in a
            // variable's value cannot break it into several tokens.
            values.insert(key, Substitute(tokens.at(t).mid(equals + 1), variables, number));
        }
        pictures.emplace_back(name, tokens.at(1), values, number);
    }
    return pictures;
}

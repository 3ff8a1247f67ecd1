/*
 * Restricts what can be typed into line edits and spin boxes, and creates directories. The pattern
 * validators measure the encoded bytes first, then search for forbidden text; on either hit they
 * edit the text themselves, dropping one character through RemoveBeforeCursor. The integer classes
 * judge by state instead. MkPath builds on MkDir.
 */
#include "Validator.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include "ClientConfigMgr.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "UiHelper.h"

namespace {
// Means that nothing is forbidden. validate compares the pattern's text with it, because a search
// for .* matches any text and would refuse everything.
const QString kNoPattern = QStringLiteral(".*");

// Removes the character before the cursor (both halves of a surrogate pair); with the cursor
// at the start, the first character.
void RemoveBeforeCursor(QString& input, int& pos)
{
    if (input.isEmpty())
    {
        pos = 0;
        return;
    }
    pos = qBound(0, pos, int(input.size()));
    // With the cursor at 3 in abcd, at is 2: c goes and the cursor moves to 2.
    int at = pos > 0 ? pos - 1 : 0;
    int count = 1;
    if (pos > 0 && at > 0 && input[at].isLowSurrogate() && input[at - 1].isHighSurrogate())
    {
        --at;
        count = 2;
    }
    else if (pos == 0 && input.size() > 1 && input[0].isHighSurrogate() && input[1].isLowSurrogate())
    {
        count = 2;
    }
    input.remove(at, count);
    pos = at;
}
}  // namespace

CRegExpValidator::CRegExpValidator(int limit, QObject* parent)
    : QRegularExpressionValidator(QRegularExpression(kNoPattern), parent), m_nLimit(limit)
{
}

CRegExpValidator::CRegExpValidator(const QRegularExpression& pattern, QObject* parent)
    : QRegularExpressionValidator(pattern, parent)
{
}

CRegExpValidator::CRegExpValidator(int limit, const QRegularExpression& pattern, QObject* parent)
    : QRegularExpressionValidator(pattern, parent), m_nLimit(limit)
{
}

void CRegExpValidator::InitValidator()
{
    m_pTextCodec = qKestrel::GetGuiTextCodec();
}

QValidator::State CRegExpValidator::validate(QString& input, int& pos) const
{
    const QByteArray encoded = qKestrel::ConvertFromUnicodeByteArray(input, m_pTextCodec != nullptr);
    // With a limit of 4 and one byte per character, abcde with the cursor at its end becomes abcd;
    // one call removes at most one character.
    if (m_nLimit != -1 && encoded.size() > m_nLimit)
    {
        RemoveBeforeCursor(input, pos);
        return Intermediate;
    }
    const QRegularExpression pattern = regularExpression();
    if (pattern.pattern() == kNoPattern || pattern.pattern().isEmpty())
    {
        return QRegularExpressionValidator::validate(input, pos);
    }
    if (!pattern.match(input).hasMatch())
    {
        return Acceptable;
    }
    RemoveBeforeCursor(input, pos);
    return Intermediate;
}

CDeviceRegExpValidator::CDeviceRegExpValidator(int limit, QObject* parent) : CRegExpValidator(limit, parent)
{
    // A later InitValidator call would replace this codec.
    SetTextCodec(Kestrel::CSingleton<ClientConfigMgr>::Instance()->GetDeviceCodec());
}

CIntValidator::CIntValidator(QObject* parent) : QIntValidator(parent) {}

CIntValidator::CIntValidator(int bottom, int top, QObject* parent) : QIntValidator(bottom, top, parent) {}

// A number outside the range is Invalid even if more digits could bring it in: with 5 to 20, a
// lone 1 is refused.
QValidator::State CIntValidator::validate(QString& input, int&) const
{
    // toInt ignores blanks around a number, so they are refused first.
    if (input.contains(QLatin1Char(' ')))
    {
        return Invalid;
    }
    if (input.isEmpty())
    {
        return Intermediate;
    }
    if (bottom() < 0 && input == QLatin1String("-"))
    {
        return Intermediate;
    }
    bool ok = false;
    const int value = input.toInt(&ok, 10);
    if (!ok)
    {
        return Invalid;
    }
    return value >= bottom() && value <= top() ? Acceptable : Invalid;
}

CIntSpinBox::CIntSpinBox(QWidget* parent) : QSpinBox(parent) {}

void CIntSpinBox::SetInputReadOnly(bool readOnly)
{
    lineEdit()->setReadOnly(readOnly);
}

QValidator::State CIntSpinBox::validate(QString& text, int& pos) const
{
    if (text == QLatin1String("+") || text == QLatin1String("00"))
    {
        return QValidator::Invalid;
    }
    return QSpinBox::validate(text, pos);
}

bool CDir::MkDir(const QString& path)
{
    return QDir().mkdir(path);
}

bool CDir::MkPath(const QString& path)
{
    const QChar separator = QDir::separator();
    // For a/b/c with / as the separator the loop makes a and a/b, and the last level follows after
    // it. Levels made before a failure stay.
    for (int p = path.indexOf(separator); p >= 0; p = path.indexOf(separator, p + 1))
    {
        // A leading separator gives an empty prefix, which mkdir would refuse, so an absolute path
        // would fail at its first step.
        if (p == 0)
        {
            continue;
        }
        const QString prefix = path.left(p);
        if (!QFileInfo::exists(prefix) && !MkDir(prefix))
        {
            return false;
        }
    }
    if (!path.isEmpty() && !QFileInfo::exists(path) && !MkDir(path))
    {
        return false;
    }
    return true;
}

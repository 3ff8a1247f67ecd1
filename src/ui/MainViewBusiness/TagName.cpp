#include "TagName.h"

#include <QChar>

#include <cstring>

#include "TextConvert.h"

namespace qKestrel {
std::string TagNameToDevice(const QString& name)
{
    std::string out;
    for (qsizetype i = 0; i < name.size();)
    {
        // One code point at a time (a surrogate pair stays together).
        const qsizetype length = QChar::isHighSurrogate(name.at(i).unicode()) && i + 1 < name.size() ? 2 : 1;
        const QByteArray bytes = ConvertFromUnicodeByteArray(name.mid(i, length), true);
        const std::size_t cut = static_cast<std::size_t>(strnlen(bytes.constData(), std::size_t(bytes.size())));
        if (cut < std::size_t(bytes.size()) || out.size() + cut > kTagNameBytes)
        {
            break;
        }
        out.append(bytes.constData(), cut);
        i += length;
    }
    return out;
}

QString TagNameFromDevice(const std::string& name)
{
    const std::size_t size = strnlen(name.c_str(), std::min(name.size(), kTagNameBytes));
    const QChar replacement(QChar::ReplacementCharacter);
    // A field cut inside a multi-byte character decodes to a trailing replacement: drop up to three
    // bytes until the rest decodes whole.
    for (std::size_t drop = 0; drop < 4 && drop < size; ++drop)
    {
        const QString text = ConvertToUnicode(name.data(), size - drop, true);
        if (!text.endsWith(replacement))
        {
            return text;
        }
    }
    return ConvertToUnicode(name.data(), size, true);
}
}  // namespace qKestrel

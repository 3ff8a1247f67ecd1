#pragma once
// A code page for 8-bit texts, backed by iconv. Handles are made once per name and live until the
// process ends, so callers keep plain pointers to them.
//
// Threads: every method may be called from any thread; a conversion keeps no state between calls.

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace qKestrel {
class CTextCodec
{
public:
    // The codec of an iconv character-set name ("GBK", "GB2312", "UTF-8", ...), or "System" for the
    // character set of the user's locale (UTF-8 when the locale names plain ASCII). Null when iconv
    // does not know the name.
    static const CTextCodec* CodecForName(const QByteArray& name);

    // The character set iconv is given, e.g. "GBK" or "UTF-8".
    const QByteArray& Name() const { return m_name; }

    // Decodes size bytes (no terminator needed); a byte sequence that is not valid in the code page
    // becomes U+FFFD.
    QString ToUnicode(const char* data, std::size_t size) const;
    QString ToUnicode(const QByteArray& data) const { return ToUnicode(data.constData(), data.size()); }

    // What FromUnicode writes for a character the code page cannot hold.
    enum class Unmappable
    {
        Substitute,             // '?'
        XmlCharacterReference,  // "&#xHHHH;", for XML text and attribute values
    };

    QByteArray FromUnicode(const QString& text, Unmappable unmappable = Unmappable::Substitute) const;

    CTextCodec(const CTextCodec&) = delete;
    CTextCodec& operator=(const CTextCodec&) = delete;

private:
    explicit CTextCodec(const QByteArray& name);

    QByteArray m_name;
    bool m_bUtf8 = false;
};
}  // namespace qKestrel

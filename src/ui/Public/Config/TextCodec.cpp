#include "TextCodec.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <mutex>

namespace qKestrel {
namespace {
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// The character set of the user's locale, without touching the process's own locale.
QByteArray LocaleCharset()
{
    QByteArray charset;
    locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (locale != static_cast<locale_t>(nullptr))
    {
        charset = nl_langinfo_l(CODESET, locale);
        freelocale(locale);
    }
    // The C and POSIX locales name plain ASCII, of which UTF-8 is the superset the toolkit uses.
    if (charset.isEmpty() || charset == "ANSI_X3.4-1968" || charset.compare("ASCII", Qt::CaseInsensitive) == 0)
    {
        charset = "UTF-8";
    }
    return charset;
}

bool IsUtf8Name(const QByteArray& name)
{
    return name.compare("UTF-8", Qt::CaseInsensitive) == 0 || name.compare("UTF8", Qt::CaseInsensitive) == 0;
}

bool IconvKnows(const QByteArray& name)
{
    iconv_t to = iconv_open(name.constData(), "UTF-8");
    if (to == kNoConverter)
    {
        return false;
    }
    iconv_close(to);
    iconv_t from = iconv_open("UTF-8", name.constData());
    if (from == kNoConverter)
    {
        return false;
    }
    iconv_close(from);
    return true;
}

// Length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t Utf8SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF7)
    {
        return 4;
    }
    if (lead >= 0xE0)
    {
        return lead <= 0xEF ? 3 : 1;
    }
    if (lead >= 0xC0)
    {
        return 2;
    }
    return 1;
}

// The code point of a UTF-8 sequence of the given length.
char32_t Utf8CodePoint(const unsigned char* bytes, std::size_t length)
{
    static const unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = bytes[0] & kLeadMask[length];
    for (std::size_t i = 1; i < length; ++i)
    {
        code = (code << 6) | (bytes[i] & 0x3F);
    }
    return code;
}

// Converts with iconv. At an input sequence that cannot be converted, `fallback(in, inLeft, out)`
// appends its replacement and returns how many input bytes it stands for (at least 1).
template <typename Fallback>
QByteArray Convert(const char* to, const char* from, const char* data, std::size_t size, Fallback fallback)
{
    QByteArray out;
    iconv_t cd = iconv_open(to, from);
    if (cd == kNoConverter)
    {
        return out;
    }
    out.reserve(static_cast<qsizetype>(size * 2 + 16));
    char* in = const_cast<char*>(data);
    std::size_t inLeft = size;
    char buffer[1024];
    while (inLeft > 0)
    {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof(buffer);
        std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<qsizetype>(sizeof(buffer) - outLeft));
        if (result != static_cast<std::size_t>(-1))
        {
            break;
        }
        if (errno == E2BIG)
        {
            continue;
        }
        // EILSEQ or EINVAL (a sequence cut at the end of the input).
        std::size_t n = std::min(std::max<std::size_t>(fallback(in, inLeft, out), 1), inLeft);
        in += n;
        inLeft -= n;
    }
    char* outPtr = buffer;
    std::size_t outLeft = sizeof(buffer);
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);  // ends a stateful encoding's shift state
    out.append(buffer, static_cast<qsizetype>(sizeof(buffer) - outLeft));
    iconv_close(cd);
    return out;
}
}  // namespace

CTextCodec::CTextCodec(const QByteArray& name) : m_name(name), m_bUtf8(IsUtf8Name(name)) {}

const CTextCodec* CTextCodec::CodecForName(const QByteArray& name)
{
    static std::mutex s_mutex;
    // Kept for the whole process, also past static destruction.
    static auto* s_codecs = new std::map<QByteArray, std::unique_ptr<CTextCodec>>();

    const QByteArray key = name.toUpper();
    std::lock_guard<std::mutex> lock(s_mutex);
    auto it = s_codecs->find(key);
    if (it != s_codecs->end())
    {
        return it->second.get();
    }
    QByteArray charset = key == "SYSTEM" ? LocaleCharset() : name;
    CTextCodec* codec = nullptr;
    if (!charset.isEmpty() && (IsUtf8Name(charset) || IconvKnows(charset)))
    {
        codec = new CTextCodec(charset);
    }
    // Unknown names are remembered too, so a repeated lookup costs no iconv_open.
    (*s_codecs)[key].reset(codec);
    return codec;
}

QString CTextCodec::ToUnicode(const char* data, std::size_t size) const
{
    if (data == nullptr || size == 0)
    {
        return QString();
    }
    if (m_bUtf8)
    {
        return QString::fromUtf8(data, static_cast<qsizetype>(size));
    }
    return QString::fromUtf8(
        Convert("UTF-8", m_name.constData(), data, size, [](const char*, std::size_t, QByteArray& out) -> std::size_t {
            out.append("\xEF\xBF\xBD");
            return 1;
        }));
}

QByteArray CTextCodec::FromUnicode(const QString& text, Unmappable unmappable) const
{
    QByteArray utf8 = text.toUtf8();
    if (m_bUtf8 || utf8.isEmpty())
    {
        return utf8;
    }
    return Convert(
        m_name.constData(), "UTF-8", utf8.constData(), static_cast<std::size_t>(utf8.size()),
        [unmappable](const char* in, std::size_t inLeft, QByteArray& out) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(in);
            std::size_t length = Utf8SequenceLength(bytes[0]);
            if (unmappable == Unmappable::XmlCharacterReference && length > 1 && length <= inLeft)
            {
                out.append("&#x");
                out.append(QByteArray::number(static_cast<quint32>(Utf8CodePoint(bytes, length)), 16).toUpper());
                out.append(';');
            }
            else
            {
                out.append('?');
            }
            return length;
        });
}
}  // namespace qKestrel

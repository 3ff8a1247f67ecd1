#include "SmtpMessage.h"

#include <sys/stat.h>

#include <cstring>

namespace kxutils {
namespace {
constexpr size_t kWordBytes = 45;       // 60 base64 characters: an encoded-word of at most 75
constexpr size_t kParamBytes = 20;      // at most 60 characters of one RFC 2231 section
constexpr size_t kFileChunk = 57 * 64;  // 64 whole base64 lines
const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64(const unsigned char* data, size_t size)
{
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    for (size_t i = 0; i < size; i += 3)
    {
        const unsigned value =
            (data[i] << 16) | (i + 1 < size ? data[i + 1] << 8 : 0) | (i + 2 < size ? data[i + 2] : 0);
        out += kBase64[(value >> 18) & 63];
        out += kBase64[(value >> 12) & 63];
        out += i + 1 < size ? kBase64[(value >> 6) & 63] : '=';
        out += i + 2 < size ? kBase64[value & 63] : '=';
    }
    return out;
}

// Cuts text into pieces of at most limit bytes, each of whole characters.
std::vector<std::string> Pieces(const std::string& text, size_t limit)
{
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();)
    {
        size_t length = Utf8PrefixLength(text.data() + start, text.size() - start, limit);
        if (length == 0)
        {
            length = std::min(limit, text.size() - start);  // not UTF-8: bytes as they come
        }
        pieces.push_back(text.substr(start, length));
        start += length;
    }
    return pieces;
}

bool IsPlainParameter(const std::string& text)
{
    for (const unsigned char c : text)
    {
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\')
        {
            return false;
        }
    }
    return !text.empty();
}

std::string PercentEncoded(const std::string& bytes)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : bytes)
    {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
            std::strchr("!#$&+-.^_`|~", c) != nullptr)
        {
            out += static_cast<char>(c);
        }
        else
        {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Content-Type and Content-Disposition lines of an attachment named name.
std::string AttachmentHeader(const std::string& name)
{
    if (IsPlainParameter(name))
    {
        return "Content-Type: application/octet-stream; name=\"" + name +
               "\"\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=\"" + name +
               "\"\r\n";
    }
    std::string header = "Content-Type: application/octet-stream;\r\n name=\"" + EncodeWords(name) +
                         "\"\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment";
    const std::vector<std::string> pieces = Pieces(name, kParamBytes);
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        header += ";\r\n filename*" + std::to_string(i) + "*=" + (i == 0 ? "UTF-8''" : "") + PercentEncoded(pieces[i]);
    }
    return header + "\r\n";
}

std::string DateText(time_t date)
{
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    tm parts{};
    localtime_r(&date, &parts);
    const long offset = parts.tm_gmtoff / 60;
    const long absOffset = offset < 0 ? -offset : offset;
    char text[64];
    snprintf(text, sizeof(text), "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld", kDays[parts.tm_wday % 7],
             parts.tm_mday, kMonths[parts.tm_mon % 12], parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec,
             offset < 0 ? '-' : '+', absOffset / 60, absOffset % 60);
    return text;
}

std::string RecipientText(const tagMailRecipient& recipient)
{
    if (recipient.name.empty() || recipient.name == recipient.address)
    {
        return "<" + recipient.address + ">";
    }
    return EncodeWords(recipient.name) + " <" + recipient.address + ">";
}

// Lone line feeds become CR LF, the line end of MIME text.
std::string CanonicalText(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
        {
            out += '\r';
        }
        out += text[i];
    }
    return out;
}

std::string BaseName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

size_t Utf8PrefixLength(const char* text, size_t size, size_t limit)
{
    if (size <= limit)
    {
        return size;
    }
    size_t length = limit;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
    {
        --length;
    }
    return length;
}

std::string EncodeWords(const std::string& text)
{
    std::string out;
    for (const std::string& piece : Pieces(text, kWordBytes))
    {
        if (!out.empty())
        {
            out += "\r\n ";
        }
        out += "=?UTF-8?B?" + Base64(reinterpret_cast<const unsigned char*>(piece.data()), piece.size()) + "?=";
    }
    return out;
}

std::string EncodeBase64Lines(const unsigned char* data, size_t size)
{
    std::string out;
    for (size_t start = 0; start < size; start += 57)
    {
        out += Base64(data + start, std::min<size_t>(57, size - start));
        out += "\r\n";
    }
    return out;
}

std::string MailHeader(const tagMail& mail, time_t date, const std::string& boundary)
{
    std::string header = "Date: " + DateText(date) + "\r\nFrom: <" + mail.sender + ">\r\nTo: ";
    for (size_t i = 0; i < mail.recipients.size(); ++i)
    {
        header += (i == 0 ? "" : ",\r\n ") + RecipientText(mail.recipients[i]);
    }
    header += "\r\nSubject: " + EncodeWords(mail.subject) + "\r\nMIME-Version: 1.0\r\n";
    const std::string text = CanonicalText(mail.body);
    const std::string textPart =
        "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
        EncodeBase64Lines(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    if (mail.attachments.empty())
    {
        return header + textPart;
    }
    return header + "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n--" + boundary + "\r\n" +
           textPart;
}

CMailSource::CMailSource(const tagMail& mail, time_t date, const std::string& boundary)
{
    m_segments.push_back({MailHeader(mail, date, boundary), {}});
    for (const std::string& path : mail.attachments)
    {
        m_segments.push_back({"--" + boundary + "\r\n" + AttachmentHeader(BaseName(path)) + "\r\n", {}});
        m_segments.push_back({{}, path});
    }
    if (!mail.attachments.empty())
    {
        m_segments.push_back({"--" + boundary + "--\r\n", {}});
    }
}

CMailSource::~CMailSource()
{
    if (m_pFile != nullptr)
    {
        fclose(m_pFile);
    }
}

size_t CMailSource::Read(char* buffer, size_t size)
{
    if (m_pendingOffset == m_strPending.size() && !Refill())
    {
        return 0;
    }
    const size_t count = std::min(size, m_strPending.size() - m_pendingOffset);
    std::memcpy(buffer, m_strPending.data() + m_pendingOffset, count);
    m_pendingOffset += count;
    return count;
}

bool CMailSource::Refill()
{
    m_strPending.clear();
    m_pendingOffset = 0;
    while (m_strPending.empty() && !Failed())
    {
        if (m_pFile != nullptr)
        {
            unsigned char chunk[kFileChunk];
            const size_t count = fread(chunk, 1, sizeof(chunk), m_pFile);
            if (ferror(m_pFile) != 0)
            {
                m_strFailedFile = m_segments[m_nextSegment - 1].file;
                return false;
            }
            m_strPending = EncodeBase64Lines(chunk, count);
            if (count < sizeof(chunk))
            {
                fclose(m_pFile);
                m_pFile = nullptr;
            }
            continue;
        }
        if (m_nextSegment == m_segments.size())
        {
            return false;
        }
        const tagSegment& segment = m_segments[m_nextSegment++];
        if (segment.file.empty())
        {
            m_strPending = segment.text;
            continue;
        }
        m_pFile = fopen(segment.file.c_str(), "rb");
        struct stat info
        {
        };
        if (m_pFile == nullptr || fstat(fileno(m_pFile), &info) != 0 || !S_ISREG(info.st_mode))
        {
            m_strFailedFile = segment.file;
            return false;
        }
    }
    return !m_strPending.empty();
}
}  // namespace kxutils

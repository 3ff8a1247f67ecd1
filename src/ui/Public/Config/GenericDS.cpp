#include "GenericDS.h"

#include <QDomProcessingInstruction>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextStream>

#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileReplace.h"
#include "LogService.h"
#include "TextCodec.h"

CXMLManager CXMLManager::m_sInstance;

namespace {
// The encoding named by an XML declaration's text ("version=... encoding=..."); empty when none.
QString EncodingOf(const QString& declaration)
{
    static const QRegularExpression kEncoding(QStringLiteral("encoding\\s*=\\s*([\"'])([^\"']*)\\1"));
    QRegularExpressionMatch match = kEncoding.match(declaration);
    return match.hasMatch() ? match.captured(2).trimmed() : QString();
}

bool IsUtf8(const QString& encoding)
{
    return encoding.isEmpty() || encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0 ||
           encoding.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0;
}

// The text of the XML declaration of raw file bytes ("version=... encoding=..."); empty for a
// byte-order mark or no declaration, which the parser handles itself.
QString DeclarationOf(const QByteArray& bytes)
{
    if (!bytes.startsWith("<?xml"))
    {
        return QString();
    }
    qsizetype end = bytes.indexOf("?>");
    if (end < 0)
    {
        return QString();
    }
    return QString::fromLatin1(bytes.constData() + 5, end - 5).trimmed();
}

// The parser rewrites the declaration's quotes; the document keeps it as the file had it.
void KeepDeclaration(QDomDocument& document, const QString& declaration)
{
    QDomNode first = document.firstChild();
    if (!declaration.isEmpty() && first.isProcessingInstruction() &&
        first.toProcessingInstruction().target() == QLatin1String("xml"))
    {
        first.toProcessingInstruction().setData(declaration);
    }
}

// Depth first, in document order, without recursion: down to the first child, else on to the next
// sibling of the node or of its nearest ancestor below parent that has one.
QDomElement FirstDescendant(const QDomNode& parent, const QString& name)
{
    QDomNode node = parent.firstChild();
    while (!node.isNull())
    {
        if (node.isElement() && node.toElement().tagName() == name)
        {
            return node.toElement();
        }
        if (node.isElement() && node.hasChildNodes())
        {
            node = node.firstChild();
            continue;
        }
        while (!node.isNull() && node != parent && node.nextSibling().isNull())
        {
            node = node.parentNode();
        }
        if (node.isNull() || node == parent)
        {
            break;
        }
        node = node.nextSibling();
    }
    return QDomElement();
}

QDomElement NextElement(QDomNode node)
{
    while (!node.isNull() && !node.isElement())
    {
        node = node.nextSibling();
    }
    return node.toElement();
}

// How deep the elements of an XML text nest, found without building anything: one pass over the
// markup, skipping comments, CDATA, processing instructions, declarations and quoted attribute
// values. False when deeper than maxDepth; a text that does not parse is the parser's to refuse.
template <typename Char>
class CDepthScan
{
public:
    CDepthScan(const Char* text, qsizetype length) : m_text(text), m_length(length) {}

    bool WithinDepth(int maxDepth)
    {
        int depth = 0;
        qsizetype i = 0;
        while (i < m_length)
        {
            if (At(i) != '<')
            {
                ++i;
            }
            else if (StartsWith(i, "<!--"))
            {
                i = After(i + 4, "-->");
            }
            else if (StartsWith(i, "<![CDATA["))
            {
                i = After(i + 9, "]]>");
            }
            else if (StartsWith(i, "<?"))
            {
                i = After(i + 2, "?>");
            }
            else if (StartsWith(i, "<!"))
            {
                i = TagEnd(i + 2, true) + 1;
            }
            else if (StartsWith(i, "</"))
            {
                --depth;
                i = After(i + 2, ">");
            }
            else
            {
                const qsizetype end = TagEnd(i + 1, false);
                if (end < m_length && At(end - 1) != '/' && ++depth > maxDepth)
                {
                    return false;
                }
                i = end + 1;
            }
        }
        return true;
    }

private:
    char16_t At(qsizetype i) const { return i < m_length ? Code(m_text[i]) : 0; }
    static char16_t Code(char c) { return static_cast<unsigned char>(c); }
    static char16_t Code(char16_t c) { return c; }

    bool StartsWith(qsizetype i, const char* token) const
    {
        for (; *token != '\0'; ++token, ++i)
        {
            if (At(i) != static_cast<unsigned char>(*token))
            {
                return false;
            }
        }
        return true;
    }

    // The index after the first token at or after i; the length when there is none.
    qsizetype After(qsizetype i, const char* token) const
    {
        const qsizetype size = static_cast<qsizetype>(std::strlen(token));
        while (i < m_length && !StartsWith(i, token))
        {
            ++i;
        }
        return i < m_length ? i + size : m_length;
    }

    // The index of the '>' that ends a tag begun before i, outside quotes (and, in a declaration,
    // outside its bracketed internal part); the length when there is none.
    qsizetype TagEnd(qsizetype i, bool declaration) const
    {
        char16_t quote = 0;
        int brackets = 0;
        for (; i < m_length; ++i)
        {
            const char16_t c = At(i);
            if (quote != 0)
            {
                quote = c == quote ? 0 : quote;
            }
            else if (c == '"' || c == '\'')
            {
                quote = c;
            }
            else if (declaration && (c == '[' || c == ']'))
            {
                brackets += c == '[' ? 1 : -1;
            }
            else if (c == '>' && brackets <= 0)
            {
                return i;
            }
        }
        return m_length;
    }

    const Char* m_text;
    qsizetype m_length;
};

bool WithinDepth(const QString& text, int maxDepth)
{
    return CDepthScan<char16_t>(reinterpret_cast<const char16_t*>(text.constData()), text.size()).WithinDepth(maxDepth);
}

bool WithinDepth(const QByteArray& bytes, int maxDepth)
{
    // A UTF-16 file (byte-order mark, no declaration read above) is scanned as text.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
    {
        QStringDecoder decoder(QStringConverter::Utf16);
        const QString text = decoder(bytes);
        return WithinDepth(text, maxDepth);
    }
    return CDepthScan<char>(bytes.constData(), bytes.size()).WithinDepth(maxDepth);
}

void LogRefused(const QString& path, const std::string& reason)
{
    WriteLog(LOG_ERR, __FILE__, __LINE__, "[CXMLManager::LoadXML] %s refused: %s.", path.toLocal8Bit().constData(),
             reason.c_str());
}

std::string TooLarge()
{
    return "larger than " + std::to_string(CXMLManager::MaxFileBytes) + " bytes";
}

std::string TooDeep()
{
    return "elements nested deeper than " + std::to_string(CXMLManager::MaxDepth);
}

QDomElement ChildElementAt(const QDomElement& parent, int index)
{
    if (index < 0)
    {
        return QDomElement();
    }
    for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling())
    {
        if (node.isElement() && index-- == 0)
        {
            return node.toElement();
        }
    }
    return QDomElement();
}

std::string ToStd(const QByteArray& bytes)
{
    return std::string(bytes.constData(), bytes.size());
}

QString FromStd(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

CXMLManager::~CXMLManager()
{
    delete m_pDomDocument;
}

void CXMLManager::CreatDomDocument()
{
    delete m_pDomDocument;
    m_pDomDocument = new QDomDocument();
}

bool CXMLManager::LoadXML(const QString& path)
{
    CreatDomDocument();
    // Opened without waiting (a FIFO would block until a writer comes) and read only when it is a
    // regular file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
    {
        return false;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        ::close(fd);
        LogRefused(path, "not a regular file");
        return false;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
    {
        ::close(fd);
        return false;
    }
    if (file.size() > MaxFileBytes)
    {
        LogRefused(path, TooLarge());
        return false;
    }
    // Read up to the bound whatever size the file claims (a growing file).
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    file.close();
    return ParseXML(*m_pDomDocument, bytes, path);
}

bool CXMLManager::ParseXML(QDomDocument& document, const QByteArray& bytes, const QString& source)
{
    if (bytes.size() > MaxFileBytes)
    {
        LogRefused(source, TooLarge());
        return false;
    }
    const QString declaration = DeclarationOf(bytes);
    const QString encoding = EncodingOf(declaration);
    bool parsed = false;
    if (IsUtf8(encoding))
    {
        if (!WithinDepth(bytes, MaxDepth))
        {
            LogRefused(source, TooDeep());
            return false;
        }
        parsed = static_cast<bool>(document.setContent(bytes, false));
    }
    else
    {
        // Qt 6 decodes only Unicode and Latin-1 itself; other code pages go through iconv, and the
        // parser then ignores the declaration, which the document keeps.
        const qKestrel::CTextCodec* codec = qKestrel::CTextCodec::CodecForName(encoding.toLatin1());
        if (codec == nullptr)
        {
            return false;
        }
        const QString text = codec->ToUnicode(bytes);
        if (!WithinDepth(text, MaxDepth))
        {
            LogRefused(source, TooDeep());
            return false;
        }
        parsed = static_cast<bool>(document.setContent(text, false));
    }
    if (parsed)
    {
        KeepDeclaration(document, declaration);
    }
    return parsed;
}

bool CXMLManager::SaveXML(const QString& path, QString* reason)
{
    if (m_pDomDocument == nullptr)
    {
        return false;
    }
    // Written by hand around the declaration: QDom itself only encodes Unicode.
    QString text;
    QString encoding;
    {
        QTextStream stream(&text);
        for (QDomNode node = m_pDomDocument->firstChild(); !node.isNull(); node = node.nextSibling())
        {
            if (node.isProcessingInstruction() && node.toProcessingInstruction().target() == QLatin1String("xml"))
            {
                const QString declaration = node.toProcessingInstruction().data();
                encoding = EncodingOf(declaration);
                stream << "<?xml " << declaration << "?>\n";
                continue;
            }
            node.save(stream, 0);
        }
    }
    const qKestrel::CTextCodec* codec =
        qKestrel::CTextCodec::CodecForName(IsUtf8(encoding) ? QByteArray("UTF-8") : encoding.toLatin1());
    if (codec == nullptr)
    {
        return false;
    }
    const QByteArray bytes = codec->FromUnicode(text, qKestrel::CTextCodec::Unmappable::XmlCharacterReference);

    return qKestrel::ReplaceFileContent(path, bytes, reason);
}

CGenericDS::CGenericDS(const QDomElement& element)
{
    if (!element.isNull())
    {
        m_element = element;
    }
}

bool CGenericDS::LoadFromMemory(const QByteArray& bytes)
{
    QDomDocument document;
    if (!CXMLManager::ParseXML(document, bytes, QStringLiteral("(document in memory)")))
    {
        m_element = QDomElement();
        m_document = QDomDocument();
        return false;
    }
    m_document = document;
    m_element = m_document.documentElement();
    return true;
}

bool CGenericDS::LoadXML(const QString& path)
{
    if (!CXMLManager::m_sInstance.LoadXML(path))
    {
        return false;
    }
    m_element = CXMLManager::m_sInstance.GetDomDocument()->documentElement();
    return true;
}

bool CGenericDS::SaveXML(const QString& path, QString* reason)
{
    return CXMLManager::m_sInstance.SaveXML(path, reason);
}

bool CGenericDS::CreateASRoot(const std::string& name)
{
    CXMLManager::m_sInstance.CreatDomDocument();
    QDomDocument* document = CXMLManager::m_sInstance.GetDomDocument();
    document->appendChild(document->createProcessingInstruction(QStringLiteral("xml"),
                                                                QStringLiteral("version=\"1.0\" encoding=\"GB2312\"")));
    m_element = document->createElement(FromStd(name));
    document->appendChild(m_element);
    return true;
}

int CGenericDS::GetNumberOfChildren() const
{
    int count = 0;
    for (QDomNode node = m_element.firstChild(); !node.isNull(); node = node.nextSibling())
    {
        count += node.isElement() ? 1 : 0;
    }
    return count;
}

CGenericDS CGenericDS::GetChild(int index) const
{
    return CGenericDS(ChildElementAt(m_element, index));
}

CGenericDS CGenericDS::GetFirstChild() const
{
    return CGenericDS(NextElement(m_element.firstChild()));
}

CGenericDS CGenericDS::GetNextSibling() const
{
    return m_element.isNull() ? CGenericDS() : CGenericDS(NextElement(m_element.nextSibling()));
}

CGenericDS CGenericDS::GetChildByName(const std::string& name) const
{
    return CGenericDS(FirstDescendant(m_element, FromStd(name)));
}

std::string CGenericDS::GetName() const
{
    return m_element.isNull() ? std::string() : ToStd(m_element.tagName().toUtf8());
}

CGenericDS CGenericDS::CreateChild(const std::string& name)
{
    QDomDocument* document = CXMLManager::m_sInstance.GetDomDocument();
    if (m_element.isNull() || document == nullptr)
    {
        return CGenericDS();
    }
    QDomElement child = document->createElement(FromStd(name));
    m_element.appendChild(child);
    return CGenericDS(child);
}

bool CGenericDS::RemoveChild(const QString& name)
{
    if (m_element.hasChildNodes())
    {
        QDomElement found = FirstDescendant(m_element, name);
        if (!found.isNull() && found.parentNode() == m_element)
        {
            m_element.removeChild(found);
        }
    }
    return true;
}

bool CGenericDS::RemoveChild(int index)
{
    QDomElement child = ChildElementAt(m_element, index);
    if (child.isNull())
    {
        return false;
    }
    m_element.removeChild(child);
    return true;
}

bool CGenericDS::RemoveChild(const CGenericDS& child)
{
    if (m_element.isNull() || child.IsNull() || child.m_element.parentNode() != m_element)
    {
        return false;
    }
    m_element.removeChild(child.m_element);
    return true;
}

bool CGenericDS::SetAttribute(const QString& name, const QString& value)
{
    if (m_element.isNull())
    {
        return false;
    }
    m_element.setAttribute(name, value);
    return true;
}

QDomText CGenericDS::TextNode() const
{
    for (QDomNode node = m_element.firstChild(); !node.isNull(); node = node.nextSibling())
    {
        if (node.isText())
        {
            return node.toText();
        }
    }
    return QDomText();
}

bool CGenericDS::SetValue(const std::string& text)
{
    if (m_element.isNull())
    {
        return false;
    }
    QDomText node = TextNode();
    if (!node.isNull())
    {
        node.setData(FromStd(text));
        return true;
    }
    QDomDocument* document = CXMLManager::m_sInstance.GetDomDocument();
    QDomDocument owner = m_element.ownerDocument();
    m_element.appendChild(document != nullptr ? document->createTextNode(FromStd(text))
                                              : owner.createTextNode(FromStd(text)));
    return true;
}

bool CGenericDS::GetValue(std::string& value) const
{
    value.clear();
    QDomText node = TextNode();
    if (node.isNull())
    {
        return false;
    }
    value = ToStd(node.data().toUtf8());
    return true;
}

bool CGenericDS::GetValue(QString& value) const
{
    QDomText node = TextNode();
    if (node.isNull())
    {
        return false;
    }
    value = node.data();
    return true;
}

QString CGenericDS::GetValue() const
{
    QDomText node = TextNode();
    return node.isNull() ? QString() : node.data();
}

bool CGenericDS::GetValue(int& value) const
{
    QDomText node = TextNode();
    if (node.isNull())
    {
        value = -1;
        return false;
    }
    value = node.data().trimmed().toInt();
    return true;
}

bool CGenericDS::GetValue(bool& value) const
{
    QDomText node = TextNode();
    if (node.isNull())
    {
        value = false;
        return false;
    }
    value = node.data().trimmed().toInt() != 0;
    return true;
}

bool CGenericDS::GetValue(double& value) const
{
    QDomText node = TextNode();
    if (node.isNull())
    {
        value = -1.0;
        return false;
    }
    value = node.data().trimmed().toDouble();
    return true;
}

bool CGenericDS::GetValue(unsigned long& value) const
{
    QDomText node = TextNode();
    if (node.isNull())
    {
        value = static_cast<unsigned long>(-1L);
        return false;
    }
    value = static_cast<unsigned long>(static_cast<long>(node.data().trimmed().toInt()));
    return true;
}

bool CGenericDS::GetAttribute(const std::string& name, std::string& value) const
{
    if (m_element.isNull())
    {
        return false;
    }
    value = ToStd(m_element.attribute(FromStd(name)).toLocal8Bit());
    return !value.empty();
}

bool CGenericDS::GetAttribute(const std::string& name, int& value) const
{
    const QString text = m_element.isNull() ? QString() : m_element.attribute(FromStd(name));
    if (text.isEmpty())
    {
        return false;
    }
    value = text.trimmed().toInt();
    return true;
}

bool CGenericDS::GetAttribute(const std::string& name, double& value) const
{
    const QString text = m_element.isNull() ? QString() : m_element.attribute(FromStd(name));
    if (text.isEmpty())
    {
        return false;
    }
    value = text.trimmed().toDouble();
    return true;
}

QString CGenericDS::GetAttribute(const QString& name, const QString& defaultValue) const
{
    return m_element.isNull() ? defaultValue : m_element.attribute(name, defaultValue);
}

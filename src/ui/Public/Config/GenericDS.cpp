#include "GenericDS.h"

#include <QDomProcessingInstruction>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

#include "TextCodec.h"

CXMLManager CXMLManager::m_sInstance;

namespace
{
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

QDomElement FirstDescendant(const QDomNode& parent, const QString& name)
{
    for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling())
    {
        if (!node.isElement())
        {
            continue;
        }
        QDomElement element = node.toElement();
        if (element.tagName() == name)
        {
            return element;
        }
        QDomElement found = FirstDescendant(element, name);
        if (!found.isNull())
        {
            return found;
        }
    }
    return QDomElement();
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    const QString declaration = DeclarationOf(bytes);
    const QString encoding = EncodingOf(declaration);
    bool parsed = false;
    if (IsUtf8(encoding))
    {
        parsed = static_cast<bool>(m_pDomDocument->setContent(bytes, false));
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
        parsed = static_cast<bool>(m_pDomDocument->setContent(codec->ToUnicode(bytes), false));
    }
    if (parsed)
    {
        KeepDeclaration(*m_pDomDocument, declaration);
    }
    return parsed;
}

bool CXMLManager::SaveXML(const QString& path)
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
            if (node.isProcessingInstruction() &&
                node.toProcessingInstruction().target() == QLatin1String("xml"))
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
    const QByteArray bytes =
        codec->FromUnicode(text, qKestrel::CTextCodec::Unmappable::XmlCharacterReference);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
    {
        return false;
    }
    if (file.write(bytes) != bytes.size())
    {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

CGenericDS::CGenericDS(const QDomElement& element)
{
    if (!element.isNull())
    {
        m_element = element;
    }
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

bool CGenericDS::SaveXML(const QString& path)
{
    return CXMLManager::m_sInstance.SaveXML(path);
}

bool CGenericDS::CreateASRoot(const std::string& name)
{
    CXMLManager::m_sInstance.CreatDomDocument();
    QDomDocument* document = CXMLManager::m_sInstance.GetDomDocument();
    document->appendChild(document->createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"GB2312\"")));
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

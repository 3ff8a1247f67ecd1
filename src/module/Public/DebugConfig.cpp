/*
 * Loads the debug switches in two parsing passes. The constructor parses Module.xml, finds its
 * Debug element and turns the content of each section back into text; the section's Parse then
 * wraps that text in a new root and parses it again. SiblingCursor does the searching in both
 * passes, so the order of elements matters for sections as well as switches. Whatever is not found
 * keeps its default.
 */
#include "DebugConfig.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QString>
#include <QTextStream>

#include <vector>

#include "CoreHelper.h"
#include "LogService.h"
#include "osal.h"

namespace Kestrel {
namespace {
// The document without its declaration: the switches are plain ASCII whatever encoding it names.
QByteArray WithoutDeclaration(QByteArray data)
{
    int start = data.indexOf("<?xml");
    if (start >= 0)
    {
        int end = data.indexOf("?>", start);
        if (end >= 0)
        {
            // Removes from the very first byte, so anything before the declaration, such as a
            // byte-order mark, goes too. The 2 covers the closing "?>".
            data.remove(0, end + 2);
        }
    }
    return data;
}

// Walks the child elements of a parent in order; each Find continues after the element found
// last and leaves the position alone when it finds nothing.
class SiblingCursor
{
public:
    explicit SiblingCursor(const QDomElement& parent)
    {
        for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        {
            m_children.push_back(e);
        }
    }
    QDomElement Find(const QString& name)
    {
        for (size_t i = m_next; i < m_children.size(); ++i)
        {
            if (m_children[i].tagName() == name)
            {
                // Moving past the match means that a second element of the same name is never
                // returned for that name's single search.
                m_next = i + 1;
                return m_children[i];
            }
        }
        return QDomElement();
    }

private:
    std::vector<QDomElement> m_children;
    size_t m_next = 0;
};

std::string InnerMarkup(const QDomElement& element)
{
    QString text;
    QTextStream stream(&text);
    for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling())
    {
        // An indent of -1 adds no whitespace to the saved markup.
        n.save(stream, -1);
    }
    stream.flush();
    return text.toStdString();
}

// Sets each switch from the element of its name, searched in the given order.
void ParseSwitches(const std::string& content, const std::vector<std::pair<const char*, bool*>>& switches)
{
    QDomDocument document;
    // The content may hold several sibling elements, while an XML document needs exactly one root.
    QByteArray wrapped = "<Content>" + WithoutDeclaration(QByteArray::fromStdString(content)) + "</Content>";
    // Content that does not parse leaves all the switches as they were.
    if (!document.setContent(wrapped))
    {
        return;
    }
    SiblingCursor cursor(document.documentElement());
    for (const auto& entry : switches)
    {
        QDomElement element = cursor.Find(QString::fromLatin1(entry.first));
        if (!element.isNull())
        {
            // " 0 " gives off and "2" gives on; "true" or an empty element fails the conversion
            // and also gives off.
            bool ok = false;
            int value = element.text().trimmed().toInt(&ok);
            *entry.second = ok && value != 0;
        }
    }
}

// The format goes straight to WriteLog and must hold exactly one %s, for the path.
void Report(const char* format, const std::string& path)
{
    WriteLog(LOG_DBG, __FILE__, __LINE__, format, path.c_str());
}
}  // namespace

void CPreviewDebugConfig::Parse(const std::string& content)
{
    // The table order is the order expected in the file. With OnDraw, OnStream, OnDecode in the
    // file, the search for OnDecode ends at the last element, so OnDraw is not found and stays on.
    ParseSwitches(content, {{"OnStream", &m_bOnStream}, {"OnDecode", &m_bOnDecode}, {"OnDraw", &m_bOnDraw}});
}

void CAlarmDebugConfig::Parse(const std::string& content)
{
    ParseSwitches(content, {{"OnAlarm", &m_bOnAlarm}});
}

void CTemplateDebugConfig::Parse(const std::string& content)
{
    ParseSwitches(content, {{"OnTemp1", &m_bOnTemp1},
                            {"OnTemp2", &m_bOnTemp2},
                            {"OnTemp3", &m_bOnTemp3},
                            {"OnTemp4", &m_bOnTemp4},
                            {"OnTemp5", &m_bOnTemp5}});
}

CDebugConfig::CDebugConfig()
{
    const std::string path = GetCurExeDir() + "Module.xml";
    QFile file(QString::fromLocal8Bit(path.c_str()));
    QDomDocument document;
    // The && skips parsing when the file does not open; the document is then empty and its root
    // null.
    bool loaded = file.open(QIODevice::ReadOnly) && document.setContent(WithoutDeclaration(file.readAll()));
    QDomElement root = document.documentElement();
    if (!loaded || root.isNull() || root.tagName() != QLatin1String("Module"))
    {
        Report("Failed to load [%s]", path);
        return;
    }
    // Takes the first Debug element; further ones are ignored.
    QDomElement debug = root.firstChildElement(QStringLiteral("Debug"));
    if (debug.isNull())
    {
        Report("[%s] no Debug configuration", path);
        return;
    }
    Report("Load [%s] successful", path);
    // One cursor serves all three sections: if Template stands before Alarm, finding Alarm moves
    // past Template and its switches keep their defaults.
    SiblingCursor cursor(debug);
    QDomElement preview = cursor.Find(QStringLiteral("Preview"));
    if (!preview.isNull())
    {
        m_preview.Parse(InnerMarkup(preview));
    }
    QDomElement alarm = cursor.Find(QStringLiteral("Alarm"));
    if (!alarm.isNull())
    {
        m_alarm.Parse(InnerMarkup(alarm));
    }
    QDomElement templ = cursor.Find(QStringLiteral("Template"));
    if (!templ.isNull())
    {
        m_template.Parse(InnerMarkup(templ));
    }
}
}  // namespace Kestrel

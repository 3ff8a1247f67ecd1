#pragma once
// Reading helpers of the capability parsers over CGenericDS: direct children only (a name may recur
// deeper, as "VideoFrameRate" does), texts and attributes as UTF-8, code lists.
//
// Threads: any; each document belongs to one caller.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "GenericDS.h"

namespace Kestrel {
namespace CapabilityXml {
// Loads the document from memory; false when it does not parse or its root is not rootName.
inline bool Load(const QByteArray& document, const char* rootName, CGenericDS& root)
{
    if (!root.LoadFromMemory(document) || root.GetName() != rootName)
    {
        root = CGenericDS();
        return false;
    }
    return true;
}

// The first direct child element of that name; null when there is none (or element is null).
inline CGenericDS Child(const CGenericDS& element, const char* name)
{
    for (CGenericDS child = element.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling())
    {
        if (child.GetName() == name)
        {
            return child;
        }
    }
    return CGenericDS();
}

inline std::vector<CGenericDS> Children(const CGenericDS& element, const char* name)
{
    std::vector<CGenericDS> children;
    for (CGenericDS child = element.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling())
    {
        if (child.GetName() == name)
        {
            children.push_back(child);
        }
    }
    return children;
}

inline std::string TextOf(const CGenericDS& element)
{
    return element.IsNull() ? std::string() : element.GetValue().trimmed().toStdString();
}

// Empty when the attribute is missing.
inline std::string Attribute(const CGenericDS& element, const char* name)
{
    return element.IsNull() ? std::string()
                            : element.Element().attribute(QString::fromLatin1(name)).trimmed().toStdString();
}

// The decimal number of the text; fallback when it is empty or not a number.
inline int IntOf(const std::string& text, int fallback)
{
    bool ok = false;
    const int value = QString::fromStdString(text).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// Comma-separated decimal numbers; what is not a number is left out.
inline std::vector<int> CodesOf(const std::string& text)
{
    std::vector<int> codes;
    for (const QString& part : QString::fromStdString(text).split(QLatin1Char(','), Qt::SkipEmptyParts))
    {
        bool ok = false;
        const int code = part.trimmed().toInt(&ok);
        if (ok)
        {
            codes.push_back(code);
        }
    }
    return codes;
}

// A code list: the "opt" attribute when the element has one, else its text.
inline std::vector<int> Codes(const CGenericDS& element)
{
    if (element.IsNull())
    {
        return {};
    }
    if (element.Element().hasAttribute(QStringLiteral("opt")))
    {
        return CodesOf(Attribute(element, "opt"));
    }
    return CodesOf(TextOf(element));
}
}  // namespace CapabilityXml
}  // namespace Kestrel

/*
 * Reads the cells of one layout type from an XML file in a single forward pass. The loop tracks
 * the nesting depth and uses it with the element names to tell entries, their type and their cells
 * apart. Cells are gathered for each entry in turn, and the first entry whose type matches is
 * returned at once, so the rest of the file is not read.
 */
#include "LayoutFile.h"

#include "PictureList.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {
// A missing attribute and one that is not a whole number both give the fallback.
int Attribute(const QXmlStreamAttributes& attributes, const char* name, int fallback)
{
    bool ok = false;
    const int value = attributes.value(QLatin1String(name)).toInt(&ok);
    return ok ? value : fallback;
}
}  // namespace

std::vector<QRect> ReadLayoutCells(const QString& path, int type)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        throw CPictureError(QStringLiteral("cannot read the layout file %1").arg(path));
    }
    QXmlStreamReader xml(&file);
    // Depth 1 is the document element, 2 an ElementConfig, 4 a cell inside its ElementItems.
    int depth = 0;
    bool inItems = false;
    int entryType = -1;
    std::vector<QRect> cells;
    while (!xml.atEnd())
    {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement)
        {
            ++depth;
            const QStringView name = xml.name();
            if (depth == 2 && name == QLatin1String("ElementConfig"))
            {
                // Type and cells start afresh, so nothing of the previous entry leaks into this
                // one.
                entryType = -1;
                cells.clear();
            }
            else if (depth == 3 && name == QLatin1String("Type"))
            {
                entryType = xml.readElementText().trimmed().toInt();
                // readElementText has already consumed the end tag of Type, so the loop will not
                // see it and the depth must be lowered here.
                --depth;
            }
            else if (depth == 3 && name == QLatin1String("ElementItems"))
            {
                inItems = true;
            }
            else if (depth == 4 && inItems)
            {
                const QXmlStreamAttributes attributes = xml.attributes();
                cells.emplace_back(Attribute(attributes, "column", 0), Attribute(attributes, "row", 0),
                                   Attribute(attributes, "columnSpan", 1), Attribute(attributes, "rowSpan", 1));
            }
        }
        else if (token == QXmlStreamReader::EndElement)
        {
            if (depth == 3)
            {
                inItems = false;
            }
            // The type is compared only when the entry closes, so Type may stand before or after
            // ElementItems.
            if (depth == 2 && entryType == type)
            {
                return cells;
            }
            --depth;
        }
    }
    // The loop also stops at malformed XML, so that case is told apart from a file that merely
    // lacks the type.
    if (xml.hasError())
    {
        throw CPictureError(QStringLiteral("%1: %2").arg(path, xml.errorString()));
    }
    throw CPictureError(QStringLiteral("%1 has no layout of type %2").arg(path).arg(type));
}

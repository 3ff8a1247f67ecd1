/*
 * Looks up SVG icons in the folders of an installed theme and draws them as square pictures. Find
 * walks the category and size folders and returns a path, which is empty when nothing fits. Render
 * takes such a path, recolours the SVG as text in memory and then draws it. The object holds only
 * the root folder, so calls do not affect each other.
 */
#include "BreezeIcons.h"

#include "PictureList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <utility>

namespace {
const char* const kCategories[] = {"actions", "status", "devices",    "places",  "apps",       "mimetypes",
                                   "emblems", "emotes", "categories", "applets", "preferences"};
}

CBreezeIcons::CBreezeIcons(QString iconRoot) : m_strRoot(std::move(iconRoot)) {}

// A file replaces the best one so far only when it is strictly better, so of two equal sizes the
// one from the earlier category stays.
QString CBreezeIcons::Find(const QString& name, bool dark, int size) const
{
    const QString theme = m_strRoot + (dark ? QStringLiteral("/breeze-dark/") : QStringLiteral("/breeze/"));
    QString best;
    int bestSize = 0;
    for (const char* category : kCategories)
    {
        const QDir folder(theme + QLatin1String(category));
        const QStringList sizes = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& entry : sizes)
        {
            // Folder names that are neither "symbolic" nor a whole number, such as "16@2x", leave
            // ok false and are skipped.
            bool ok = entry == QLatin1String("symbolic");
            // The symbolic glyphs are drawn on a 16-pixel grid.
            const int drawn = ok ? 16 : entry.toInt(&ok);
            const QString file = folder.filePath(entry + QLatin1Char('/') + name + QStringLiteral(".svg"));
            if (!ok || !QFileInfo::exists(file))
            {
                continue;
            }
            // Prefer the smallest drawing that is not scaled up, else the largest one.
            const bool better =
                best.isEmpty() || (bestSize < size ? drawn > bestSize : (drawn >= size && drawn < bestSize));
            // With size 22 and drawings of 16, 22 and 24, 16 is taken first, 22 replaces it as the
            // larger one, and 24 is refused because 22 already suffices.
            if (better)
            {
                best = file;
                bestSize = drawn;
            }
        }
    }
    return best;
}

namespace {
// Replaces every use of the colour a colour-scheme class gives.
void ReplaceSchemeColour(QString& source, const char* scheme, const QColor& colour)
{
    if (!colour.isValid())
    {
        return;
    }
    const QRegularExpression pattern(
        QStringLiteral("\\.ColorScheme-%1\\s*\\{\\s*color\\s*:\\s*(#[0-9a-fA-F]{6})").arg(QLatin1String(scheme)));
    const auto match = pattern.match(source);
    if (match.hasMatch())
    {
        // The class rule only tells the old hex value; that value is then replaced wherever it
        // stands in the SVG. HexRgb leaves out the alpha, which Render applies at the end.
        source.replace(match.captured(1), colour.name(QColor::HexRgb), Qt::CaseInsensitive);
    }
}
}  // namespace

QImage CBreezeIcons::Render(const QString& file, int size, const QColor& text, const QColor& negative) const
{
    QFile svg(file);
    if (!svg.open(QIODevice::ReadOnly))
    {
        throw CPictureError(QStringLiteral("cannot read %1").arg(file));
    }
    QString source = QString::fromUtf8(svg.readAll());
    ReplaceSchemeColour(source, "Text", text);
    ReplaceSchemeColour(source, "NegativeText", negative);
    QSvgRenderer renderer(source.toUtf8());
    if (!renderer.isValid())
    {
        throw CPictureError(QStringLiteral("%1 is no SVG that Qt SVG can draw").arg(file));
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    // Fading the finished picture dims all its parts alike, even those whose colour was not
    // replaced. Only the alpha of `text` is looked at.
    if (text.isValid() && text.alpha() < 255)
    {
        QImage faded(image.size(), QImage::Format_ARGB32_Premultiplied);
        faded.fill(Qt::transparent);
        QPainter fader(&faded);
        fader.setOpacity(text.alphaF());
        fader.drawImage(0, 0, image);
        fader.end();
        return faded;
    }
    return image;
}

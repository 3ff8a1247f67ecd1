/*
 * Joins the player's word, camera and file name into a window title, skipping blank parts.
 */
#include "SmallPlayerTitle.h"

#include <QStringList>

#include <algorithm>

namespace KestrelPlay {
QString SmallPlayerTitle(const QString& player, const QString& camera, const QString& file)
{
    QStringList parts{player};
    for (const QString& part : {camera.trimmed(), FileNameOf(file).trimmed()})
    {
        if (!part.isEmpty())
        {
            parts << part;
        }
    }
    return parts.join(QStringLiteral(" - "));
}

QString FileNameOf(const QString& path)
{
    // Both separators count: "C:\rec/a.mp4" gives "a.mp4". With none, both searches return -1 and
    // mid(0) keeps the whole text.
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}
}  // namespace KestrelPlay

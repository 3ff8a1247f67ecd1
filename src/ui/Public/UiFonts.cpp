#include "UiFonts.h"

#include <QStringList>

namespace qKestrel {
QFont GetArialFont(int pointSize, int weight)
{
    QFont font;
    font.setFamilies(
        QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}
}  // namespace qKestrel

#include "UiFonts.h"

#include "ClientPropertyMgr.h"

namespace qKestrel {
namespace {
const QString kLiberation = QStringLiteral("Liberation Sans");
const QString kDejaVu = QStringLiteral("DejaVu Sans");
const QString kWenQuanYi = QStringLiteral("WenQuanYi Micro Hei");
const QString kNotoThai = QStringLiteral("Noto Sans Thai UI");
}  // namespace

QFont GetArialFont(int pointSize, int weight)
{
    QFont font;
    font.setFamilies(QStringList{kLiberation, QStringLiteral("Arial"), kDejaVu} + GetScriptFallbackFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

QStringList GetScriptFallbackFamilies()
{
    return {kWenQuanYi, kNotoThai};
}

void InstallScriptFallbacks()
{
    // A family that exists draws what it can and leaves the rest to its substitutes; one that is
    // missing takes the first substitute that exists: Arial, Batang and Tahoma the nearest
    // installed face.
    QFont::insertSubstitutions(kLiberation, {kWenQuanYi, kNotoThai});
    QFont::insertSubstitutions(kDejaVu, {kWenQuanYi, kNotoThai});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {kLiberation, kDejaVu, kWenQuanYi, kNotoThai});
    QFont::insertSubstitutions(QStringLiteral("Batang"), {kWenQuanYi, kLiberation, kNotoThai});
    // The Thai face has no Latin letters: digits and Latin words of the Thai interface are drawn by
    // Liberation Sans, in the Thai face's line.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {kNotoThai, kLiberation, kWenQuanYi});
}

QFont GetLanguageFont(int languageType)
{
    QString family = QStringLiteral("Arial");
    switch (languageType)
    {
        case ClientPropertyMgr::LANGUAGE_KOREAN:
        case ClientPropertyMgr::LANGUAGE_KOREAN_STANDARD:
            family = QStringLiteral("Batang");
            break;
        case ClientPropertyMgr::LANGUAGE_THAI:
        case ClientPropertyMgr::LANGUAGE_THAI_STANDARD:
            family = QStringLiteral("Tahoma");
            break;
        default:
            break;
    }
    QFont font(family, 12);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    return font;
}
}  // namespace qKestrel

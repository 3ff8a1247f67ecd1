#pragma once
// The interface's fonts. The artwork was laid out for Arial; Debian's metric-compatible Liberation
// Sans stands in for it, with any sans-serif face behind it. Liberation Sans draws Latin, Greek and
// Cyrillic; Chinese (simplified and traditional) and Korean fall back to WenQuanYi Micro Hei and
// Thai to Noto Sans Thai UI, whose line fits the interface's fixed-height buttons and fields
// (scripts/deps.sh installs both), so no text of a language shows as empty boxes.
// Weights are Qt 6's (400 = normal).
//
// Threads: GUI thread (QFont).

#include <QFont>
#include <QStringList>

namespace qKestrel {
QFont GetArialFont(int pointSize, int weight = QFont::Normal);

// The families a text falls back to for the scripts the interface's own faces lack.
QStringList GetScriptFallbackFamilies();
// Puts the script fallbacks behind every family the client asks for by name (Arial, Batang,
// Tahoma and their stand-ins). Called once at start, before the first font is made.
void InstallScriptFallbacks();
// The application font of a language type (ClientPropertyMgr::LanguageType): Batang for Korean,
// Tahoma for Thai, Arial for the others, 12 points.
QFont GetLanguageFont(int languageType);
}  // namespace qKestrel

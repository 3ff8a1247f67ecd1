#include "CutTextKnown.h"

#include <cstring>
#include <vector>

#include <QString>
#include <QStringList>

namespace CutTextTest {
namespace {
// An entry goes here as {"<fixture>.<case>", {where, text, reason, height, languages}}.
const std::vector<CKnownCut> kKnownCuts = {
    // The walks' cuts, in the pseudo-translation walk only: its markers make a text four characters
    // longer than the English one, wider than any catalogue's text of this widget.
    {"PseudoTranslationWalk",
     {"CRankButton#m_pRankBtn", "[~", "the three levels share a bar of a fixed width", 0, "pseudo"}},
    {"PseudoTranslationWalk",
     {"CMainWindow", "its smallest size",
      "the pages' rows of fixed fields and buttons, each text four characters longer, are wider than the screen", 0,
      "pseudo"}},
};
}  // namespace

QList<KestrelUiTest::CCutTextException> KnownCutsOf(const char* test)
{
    QList<KestrelUiTest::CCutTextException> exceptions;
    for (const CKnownCut& known : kKnownCuts)
    {
        if (std::strcmp(known.test, test) == 0)
        {
            exceptions.append(known.exception);
        }
    }
    return exceptions;
}

QList<KestrelUiTest::CCutTextException> KnownCutsIn(const char* language)
{
    QList<KestrelUiTest::CCutTextException> exceptions;
    for (const CKnownCut& known : kKnownCuts)
    {
        if (std::strchr(known.test, '.') == nullptr)
        {
            continue;  // a walk's own
        }
        const char* languages = known.exception.languages;
        if (languages == nullptr || QString::fromLatin1(languages)
                                        .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                        .contains(QLatin1String(language)))
        {
            exceptions.append(known.exception);
        }
    }
    return exceptions;
}
}  // namespace CutTextTest

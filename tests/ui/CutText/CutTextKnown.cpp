#include "CutTextKnown.h"

#include <cstring>

namespace CutTextTest {
namespace {
const CKnownCut kKnownCuts[] = {
    {"CutTextDialogs.FisheyeDialogs",
     {"QToolButton#btnHideCutWidget", "icon", "the form draws the picture under 12 px", 0,
      "en zh gr du cz sl fr it ru ko th zh_TW"}},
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
}  // namespace CutTextTest

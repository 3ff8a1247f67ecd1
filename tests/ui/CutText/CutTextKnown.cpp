#include "CutTextKnown.h"

#include <cstring>
#include <vector>

namespace CutTextTest {
namespace {
// None is left: an entry goes here as {"<fixture>.<case>", {where, text, reason, height, languages}}.
const std::vector<CKnownCut> kKnownCuts = {};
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

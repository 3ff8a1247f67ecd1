#pragma once
// The texts the screen check still finds cut, by case and language: each names its case, the widget
// and the languages in which it is cut, and why it stays. An entry that no longer matches anything
// in one of its languages fails that case, so the list only shrinks as the screens are fitted.
//
// Threads: any (constant data).

#include <QList>

#include "CutTextCheck.h"

namespace CutTextTest {
struct CKnownCut
{
    // The case: "<fixture>.<case>" without its language ("CutTextPages.CameraSettings"), or the
    // walk ("PseudoTranslationWalk", "AllPagesWalk"), whose own exceptions must each match a cut
    // found in the walk.
    const char* test;
    KestrelUiTest::CCutTextException exception;
};

// The exceptions of the case of that name.
QList<KestrelUiTest::CCutTextException> KnownCutsOf(const char* test);
// The exceptions of every case (not of the walks) that hold in the language (its short name,
// "en"), for a walk that shows the screens of several cases.
QList<KestrelUiTest::CCutTextException> KnownCutsIn(const char* language);
}  // namespace CutTextTest

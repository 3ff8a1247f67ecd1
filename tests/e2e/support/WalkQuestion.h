#pragma once
// A question of the client that a walk's user answers with Yes.

#include <QString>

namespace KestrelE2E {
class CWalk;

// The next question with exactly that text is answered Yes, once; every other message box and
// question still fails the walk. Until the client runs no longer.
void AnswerQuestionOnce(CWalk& walk, const QString& text);
}  // namespace KestrelE2E

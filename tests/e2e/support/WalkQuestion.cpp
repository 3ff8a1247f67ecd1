/*
 * Installs a provider for warning dialogs that accepts one expected question and turns anything
 * else, a repeat of that question included, into a walk failure.
 */
#include "WalkQuestion.h"

#include <memory>

#include "WalkDriver.h"
#include "WarningDlg.h"

namespace KestrelE2E {
void AnswerQuestionOnce(CWalk& walk, const QString& text)
{
    // Shared, so copies of the callable see one flag.
    auto answered = std::make_shared<bool>(false);
    CWarningDlg::SetAnswerProvider([&walk, text, answered](const QString& title, const QString& shown, bool question) {
        if (question && shown == text && !*answered)
        {
            *answered = true;
            return 1;
        }
        walk.Fail(
            QStringLiteral("unexpected %1 \"%2\": \"%3\"").arg(question ? "question" : "message box", title, shown));
        return 0;
    });
}
}  // namespace KestrelE2E

#pragma once
// Shared fixture of the dialog tests: no top-level window may outlive a test, and every seam that a
// test set (answer provider, viewer opener, screens) is reset.

#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>

#include "../../support/UiTestHelpers.h"

namespace DialogTest {
class DialogFixture : public testing::Test
{
protected:
    void TearDown() override;
};

using KestrelUiTest::WaitUntil;

// Answers the next modal dialog from the event loop: runs the action on it once it is shown. Past
// the deadline every modal window is rejected or closed, so a test that waits in exec() never hangs.
class ModalAnswer
{
public:
    explicit ModalAnswer(std::function<void(QWidget*)> action,
                         std::chrono::milliseconds deadline = std::chrono::milliseconds(30000));
    ~ModalAnswer();
    bool Answered() const { return m_bAnswered; }
    bool TimedOut() const { return m_bTimedOut; }

private:
    void Poll();

    std::function<void(QWidget*)> m_action;
    QTimer m_timer;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_bAnswered = false;
    bool m_bTimedOut = false;
};

// The number of top-level windows of the class (by qobject_cast).
template <typename T>
int CountWindows();
}  // namespace DialogTest

#include <QApplication>

template <typename T>
int DialogTest::CountWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (qobject_cast<T*>(widget) != nullptr)
        {
            ++count;
        }
    }
    return count;
}
